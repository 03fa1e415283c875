#include "records/cardflow.h"

#include <algorithm>

namespace {

CardMoveDecision showCard(qint64 index)
{
    return {CardMoveDecision::Show, index, false};
}

CardMoveDecision stay()
{
    return {CardMoveDecision::Stay, -1, false};
}

CardMoveDecision emptyArchive(bool clearPosition = false)
{
    return {CardMoveDecision::EmptyArchive, -1, clearPosition};
}

CardMoveDecision noSuchCard()
{
    return {CardMoveDecision::NoSuchCard, -1, false};
}

// The card at `index` when the file holds it.
CardMoveDecision showIfStored(qint64 index, qint64 count)
{
    return index < count ? showCard(index) : noSuchCard();
}

} // namespace

CardMoveDecision decideCardMove(CardMove move, const QString &positionLabel, qint64 count)
{
    // 0 for a new card. A label that names no position (the program never
    // writes one) counts as a new card too: it stands before the first card.
    const qint64 p = std::max<qint64>(cardPosition(positionLabel), 0);
    const bool newCard = p == 0;

    switch (move) {
    case CardMove::First:
        return count == 0 ? emptyArchive() : showCard(0);

    case CardMove::Last:
        return count == 0 ? emptyArchive() : showCard(count - 1);

    case CardMove::Next:
        if (count == 0)
            return emptyArchive(true);
        // A new card stands before the first card; from the last card, or
        // from beyond it, there is no next one.
        return p < count ? showCard(p) : stay();

    case CardMove::Previous:
        if (p == 1)
            return stay();
        if (count == 0)
            return emptyArchive();
        if (newCard)
            return showCard(0);
        // The card before the one shown: from card 2 the first card. A label
        // beyond the end names a card the file does not hold.
        return showIfStored(p - 2, count);
    }
    return stay();
}

QString cardInsertedMessage()
{
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
}

QString cardUpdatedMessage()
{
    return QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}

QString emptyArchiveMessage()
{
    return QStringLiteral("L'archivio non contiene nessuna scheda.");
}

CardBox archiveInUseBox()
{
    return {ui::BoxKind::Warning, archiveInUseMessage()};
}

/*
 * Decides whether a staff card may be saved and supplies the message boxes for its moves and
 * saves. The check works only on the card's trimmed texts and the given day, and stops at the
 * first failure, which comes back as a verdict with box kind, message and the input concerned.
 * Missing entries give a warning box, while bad dates and a reversed interval give a plain one.
 */
#include "staff/staffcard.h"

#include "records/recordfile.h"
#include "records/texthelpers.h"

namespace {

using namespace StaffField;

Verdict warningAbout(const QString &message, const QString &focusField)
{
    return {ui::BoxKind::Warning, message, focusField, {}};
}

QString missingDateMessage(const QString &which)
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di ")
        + which + QStringLiteral(" del contratto di assunzione.");
}

// The rejected text is quoted in the message as it was typed, without its outer blanks.
Verdict dateDoesNotExist(const QString &which, const QString &trimmedText,
                         const QString &focusField)
{
    return {ui::BoxKind::Plain,
            QStringLiteral("Attenzione: la data di ") + which + QStringLiteral(" del contratto ")
                + trimmedText + QStringLiteral(" non esiste.") + ParagraphBreak::LfCr
                + QStringLiteral("Per poter salvare la scheda è necessario indicare una data "
                                 "valida nel formato gg/mm/aaaa."),
            focusField,
            {}};
}

// Names no input to focus, since either of the two dates may be the wrong one.
Verdict intervalIsReversed(const QString &hiring, const QString &expiry)
{
    return {ui::BoxKind::Plain,
            QStringLiteral("Attenzione: la data di scadenza del contratto (") + expiry
                + QStringLiteral(") non può essere anteriore a quella di decorrenza (") + hiring
                + QStringLiteral(").") + ParagraphBreak::LfCr
                + QStringLiteral("Per poter salvare la scheda è necessario indicare un "
                                 "intervallo di tempo valido."),
            {},
            {}};
}

} // namespace

// Each check returns at once, so the order of the blocks is the order in which the user meets the
// messages. The caller passes today in, so the result doesn't depend on a clock read here.
std::optional<Verdict> checkStaffCardForSave(const StaffRecord &card, const QDate &today)
{
    const QString hiring = Trim(card.value(Decorrenza));
    const QString expiry = Trim(card.value(Scadenza));

    if (Trim(card.value(Cognome)).isEmpty())
        return warningAbout(QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare il cognome del lavoratore."),
                            QStringLiteral("txtCognome"));
    if (Trim(card.value(Nome)).isEmpty())
        return warningAbout(QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare il nome del lavoratore."),
                            QStringLiteral("txtNome"));
    if (hiring.isEmpty())
        return warningAbout(missingDateMessage(QStringLiteral("decorrenza")),
                            QStringLiteral("txtDecorrenza"));
    if (expiry.isEmpty())
        return warningAbout(missingDateMessage(QStringLiteral("scadenza")),
                            QStringLiteral("txtScadenza"));

    // Parsing starts only after both dates are known to be present. With "abc" as hiring date and
    // no expiry date, the user is first told about the missing expiry.
    const std::optional<QDate> hiringDate = parseDate(hiring, today);
    if (!hiringDate)
        return dateDoesNotExist(QStringLiteral("decorrenza"), hiring, QStringLiteral("txtDecorrenza"));
    const std::optional<QDate> expiryDate = parseDate(expiry, today);
    if (!expiryDate)
        return dateDoesNotExist(QStringLiteral("scadenza"), expiry, QStringLiteral("txtScadenza"));
    // Both optionals hold a value by now, because the returns above leave on a failed parse. The
    // comparison is strict: a contract that starts and ends on the same day passes, one that ends
    // the day before it starts doesn't.
    if (*hiringDate > *expiryDate)
        return intervalIsReversed(hiring, expiry);

    // Only presence is tested here, so "0" counts as filled in.
    if (Trim(card.value(Preavviso)).isEmpty())
        return warningAbout(QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare i giorni di preavviso."),
                            QStringLiteral("txtPreavviso"));
    return std::nullopt;
}

// Designated initializers must follow the order in which CardBoxes declares its members, so keep
// that order when adding a box.
CardBoxes staffCardBoxes()
{
    return {
        .emptyArchive = {ui::BoxKind::Information, emptyArchiveMessage()},
        .inserted = {ui::BoxKind::Information, cardInsertedMessage()},
        .updated = {ui::BoxKind::Information, cardUpdatedMessage()},
        .moveFailed = {ui::BoxKind::Error, archiveAccessMessage()},
        .saveFailed = {ui::BoxKind::Error, archiveAccessMessage()},
    };
}

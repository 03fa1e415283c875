#pragma once

#include "lists/resultlist.h"
#include "lists/screens/resultlistscreen.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

// The frame of the per-use search and listing screens: a dialog holding the
// result panel `panContainer`. A double-click on a line hands the index of
// the card the line was built from to pickCard(), then the screen closes;
// btnChiudi closes it; closing empties the list.
//
// The list is not refreshed while it shows, and another instance of the
// program may change a card meanwhile: a pick brings a card only while the
// card still gives the line it was listed with.
class ResultListDialog : public QDialog
{
    Q_OBJECT
protected:
    // `reportTitle` heads the printed list.
    ResultListDialog(const QString &objectName, const QString &windowTitle,
                     const QString &reportTitle, ResultListScreen::CountLine countLine,
                     QWidget *parent);

    ResultListScreen *results() const { return m_results; }

    // What a listing screen does as it shows: the list filled with what
    // `collect` finds, the find reset and the find entry focused. An archive
    // that cannot be read is reported with the access message, so that a
    // short or empty list never passes for a complete one; what was found
    // before the failure stays.
    void fillList(const std::function<void(ResultLines &found)> &collect);

    // A double-click on a line (-1: no line selected), through the handler
    // each screen connects to the list's pickRequested: the card of the line
    // goes to the caller through pickCard(), then the screen closes, also
    // when the card cannot be read. A card that changed since the list was
    // made is not brought, and the user is told to refresh the list.
    void pickLine(int row);

    enum class PickOutcome { Picked, CardChanged, CardGone };
    // Hands the card at a 0-based index of the screen's file to the caller,
    // provided it still gives `line` (see stillGivesLine); otherwise hands
    // nothing and answers CardChanged, or CardGone when the card can no
    // longer be read. May throw ArchiveAccessError.
    virtual PickOutcome pickCard(qint64 index, const QString &line) = 0;

    // The outcome of a pick, from the card of the line read again (none when
    // it can no longer be read) and the line it gives now: `use` gets the
    // card only when that line is still the listed one.
    template <class Card>
    static PickOutcome pickOutcome(const std::optional<Card> &card, const QString &listedLine,
                                   const std::type_identity_t<std::function<QString(const Card &)>> &lineOf,
                                   const std::type_identity_t<std::function<void(const Card &)>> &use)
    {
        if (!card)
            return PickOutcome::CardGone;
        if (!stillGivesLine(lineOf(*card), listedLine))
            return PickOutcome::CardChanged;
        use(*card);
        return PickOutcome::Picked;
    }

    void done(int result) override;

private:
    ResultListScreen *m_results = nullptr;
};

#pragma once

#include "records/cardsave.h"
#include "records/recordfile.h"
#include "records/boxkind.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <utility>

// The one flow of both card screens, the staff card and the project card:
// where the four arrows lead, and what a move and a save do with the
// archive. It decides and reads; the screen only puts the outcome on view.
//
// A screen's position label holds nothing for a new card and otherwise the
// 1-based position of the card shown. Every move reads the position from the
// label and the number of cards from the file at the time of the click; it
// keeps nothing of its own between clicks.

enum class CardMove { First, Previous, Next, Last };

// Where an arrow leads.
struct CardMoveDecision {
    enum Kind {
        Show,         // read the card at `index` and show it
        Stay,         // nothing happens, no message
        EmptyArchive, // the archive holds no card: say so
        NoSuchCard,   // the card to read is not in the file: an access failure
    };
    Kind kind = Stay;
    qint64 index = -1;          // Show: 0-based, always inside the file
    bool clearPosition = false; // EmptyArchive: the position label empties first

    bool operator==(const CardMoveDecision &) const = default;
};

// The move from the card the label names in a file of `count` cards:
//
//   first     card 1; on an empty archive, the empty-archive message
//   last      card n; likewise
//   next      card p + 1, from a new card card 1, from the last card (or
//             beyond it) nothing; on an empty archive the message, and the
//             label empties
//   previous  from card 1 nothing; on an empty archive the message; from a
//             new card or card 2 card 1; otherwise the card at p - 2, which a
//             label beyond the end of the file (another copy's shorter file)
//             does not find: an access failure
//
// A label that is neither empty nor a position (cardPosition() answers -1)
// counts as a new card, as an empty one does.
CardMoveDecision decideCardMove(CardMove move, const QString &positionLabel, qint64 count);

// A box as the screen shows it: plain boxes with OK, typed boxes with OK and
// Cancel (ui::Platform).
struct CardBox {
    ui::BoxKind kind = ui::BoxKind::Plain;
    QString text;

    bool operator==(const CardBox &) const = default;
};

// The boxes of one card screen, each in the kind its archive uses.
struct CardBoxes {
    CardBox emptyArchive;
    CardBox inserted;
    CardBox updated;
    CardBox moveFailed; // the archive could not be opened or read during a move
    CardBox saveFailed; // ... or written during a save
};

// The texts both cards show after a save and on an empty archive.
QString cardInsertedMessage();  // "La scheda corrente è stata inserita in archivio."
QString cardUpdatedMessage();   // "Le modifiche apportate alla scheda corrente ..."
QString emptyArchiveMessage();  // "L'archivio non contiene nessuna scheda."

// Said by both cards when another copy of the program kept the archive busy
// longer than an action waits.
CardBox archiveInUseBox();

// What the card screen does after a move or a save, in this order.
template <class Record>
struct CardOutcome {
    // The position label empties (next on an empty archive).
    bool clearPosition = false;
    // This stored card goes on screen at `position`, unsaved edits dropped;
    // the screen remembers it as the card it shows.
    std::optional<Record> show;
    // The card on screen was saved: it stays as it is, the screen remembers
    // it as this stored card and the label takes `position`.
    std::optional<Record> saved;
    qint64 position = 0; // 1-based
    // Then what the action found beside the archive and the user must know
    // (a journal set aside, a damaged end kept), each in a warning box.
    QStringList notices;
    qint64 count = 0;    // cards in the archive, when a move read it
    // Then this box, if any.
    std::optional<CardBox> box;
};

namespace cardflow_detail {

template <class OpenFile>
using FileOf = std::invoke_result_t<OpenFile>;

template <class OpenFile>
using RecordOf = std::remove_cvref_t<decltype(std::declval<FileOf<OpenFile> &>().ReadAt(0))>;

template <class Record>
CardOutcome<Record> failure(const ArchiveAccessError &error, const CardBox &accessBox)
{
    CardOutcome<Record> outcome;
    outcome.notices = takeArchiveNotices();
    if (error.inUse()) {
        outcome.box = archiveInUseBox();
    } else if (const QString cause = archiveCauseMessage(error); !cause.isEmpty()) {
        // A cause the user can mend is named, in the box of the access failure.
        outcome.box = CardBox{accessBox.kind, cause};
    } else {
        outcome.box = accessBox;
    }
    return outcome;
}

} // namespace cardflow_detail

// Moves the card screen whose label reads `positionLabel`. `openFile` makes
// the file object of the archive (StaffFile, ProjectFile); the file is
// opened (a missing one is created empty), read and closed before anything
// on screen changes, so a failed move leaves the card as it was.
template <class OpenFile, class Record = cardflow_detail::RecordOf<OpenFile>>
CardOutcome<Record> moveCard(OpenFile openFile, CardMove move, const QString &positionLabel,
                             const CardBoxes &boxes)
{
    CardOutcome<Record> outcome;
    try {
        auto file = openFile();
        file.Open();
        outcome.count = file.Count();
        const CardMoveDecision decision = decideCardMove(move, positionLabel, outcome.count);
        switch (decision.kind) {
        case CardMoveDecision::Show:
            outcome.show = file.ReadAt(decision.index);
            outcome.position = decision.index + 1;
            break;
        case CardMoveDecision::EmptyArchive:
            outcome.clearPosition = decision.clearPosition;
            outcome.box = boxes.emptyArchive;
            break;
        case CardMoveDecision::NoSuchCard:
            // As a read of that card would fail: the same box, nothing shown.
            outcome.box = boxes.moveFailed;
            break;
        case CardMoveDecision::Stay:
            break;
        }
        file.Close();
    } catch (const ArchiveAccessError &error) {
        return cardflow_detail::failure<Record>(error, boxes.moveFailed);
    }
    outcome.notices = takeArchiveNotices();
    return outcome;
}

// Saves `card`, the card on screen, at the position its label reads (a new
// card when empty). `shown` is the stored card as the screen showed it. When
// another person saved that card meanwhile, `saveOverTheirs` asks the user
// (saveCardOrAsk): no puts their card on screen, with no box. A failure
// changes nothing on screen.
template <class OpenFile, class Ask, class Record>
CardOutcome<Record> saveCardOnScreen(OpenFile openFile, const QString &positionLabel,
                                     const Record &card, const std::optional<Record> &shown,
                                     Ask saveOverTheirs, const CardBoxes &boxes)
{
    CardSave<Record> save;
    try {
        save = saveCardOrAsk(openFile, cardPosition(positionLabel), card, shown, saveOverTheirs);
    } catch (const ArchiveAccessError &error) {
        return cardflow_detail::failure<Record>(error, boxes.saveFailed);
    }

    CardOutcome<Record> outcome;
    outcome.notices = takeArchiveNotices();
    outcome.position = save.position;
    switch (save.outcome) {
    case CardSave<Record>::ChangedMeanwhile:
        outcome.show = std::move(save.inFile);
        break;
    case CardSave<Record>::Updated:
        outcome.saved = asStored(card);
        outcome.box = boxes.updated;
        break;
    case CardSave<Record>::Inserted:
        // From now on the card on screen is the stored one: saving again
        // overwrites it instead of adding a second one.
        outcome.saved = asStored(card);
        outcome.box = boxes.inserted;
        break;
    }
    return outcome;
}

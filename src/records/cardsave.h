#pragma once

#include "records/recordfile.h"

#include <optional>

// Saving the card on a screen into its archive, for both card screens.
//
// Several people may have the same card open from a shared folder. A screen
// remembers the card as it showed it; a save over a stored card first checks,
// under the file's write lock, that the file still holds that card. When
// another person saved it meanwhile nothing is written, and the screen learns
// which card the file holds now, to let its user choose.
template <class Record>
struct CardSave {
    enum Outcome {
        Inserted,         // appended as a new card
        Updated,          // written over the card at `position`
        ChangedMeanwhile, // not written: the file holds `inFile` there
    };
    Outcome outcome = Updated;
    qint64 position = 0; // 1-based
    Record inFile;
};

// Saves `card` at the 1-based `position`, or appends it when the position is
// 0; a position outside the file is an access error. `shown` is the stored card as the screen showed it; without one, the
// card is written whatever the file holds. Failures throw ArchiveAccessError.
template <class Record>
CardSave<Record> saveCard(TypedRecordFile<Record> &file, qint64 position, const Record &card,
                          const std::optional<Record> &shown)
{
    CardSave<Record> save;
    file.Open(RecordFile::Access::Write);
    if (position == 0) {
        save.outcome = CardSave<Record>::Inserted;
        save.position = file.Append(card);
    } else {
        save.position = position;
        if (shown) {
            Record inFile = file.ReadAt(position - 1);
            if (inFile != *shown) {
                file.Close();
                save.outcome = CardSave<Record>::ChangedMeanwhile;
                save.inFile = std::move(inFile);
                return save;
            }
        }
        file.WriteAt(position - 1, card);
        save.outcome = CardSave<Record>::Updated;
    }
    file.Close();
    return save;
}

// A save as the user meets it: when another person saved the card meanwhile,
// `saveOverTheirs(again)` asks the user; yes saves over the card they saved,
// no answers ChangedMeanwhile with their card. Should they have saved once
// more while the question was open, the user is asked again, with `again`
// true: the answer given was about a card that is no longer the stored one.
// `openFile` makes the file object of each attempt.
template <class Record, class OpenFile, class Ask>
CardSave<Record> saveCardOrAsk(OpenFile openFile, qint64 position, const Record &card,
                               std::optional<Record> shown, Ask saveOverTheirs)
{
    for (bool again = false;; again = true) {
        auto file = openFile();
        CardSave<Record> save = saveCard(file, position, card, shown);
        if (save.outcome != CardSave<Record>::ChangedMeanwhile || !saveOverTheirs(again))
            return save;
        shown = save.inFile;
    }
}

// The card as the file gives it back once it is saved: what a screen
// remembers as shown after its own save.
template <class Record>
Record asStored(const Record &card)
{
    return Record::decode(card.encode());
}

// The position a screen's position label names: 0 for a new card (an empty
// label), -1 for a text that is no position (a save there fails).
qint64 cardPosition(const QString &label);

// Said when another person saved the card on screen after it was shown. Yes
// saves the user's own card over theirs; No shows theirs, the user's edits
// dropped.
QString cardChangedMeanwhileQuestion();
// Said when the other person saved the card again while that question was
// open. Both questions answer No on Enter: No keeps the other person's card.
QString cardChangedAgainQuestion();
// The question a card screen asks before it shows another card, a new card
// or closes while the card on screen holds changes not saved.
QString unsavedChangesQuestion();

// Why a field of the card on screen cannot be saved as it shows, if it
// cannot: the archive would keep less of it than the field shows (a text
// longer than the record field, an amount lengthened when it was left), a
// letter the archive cannot hold, or (`isAmount`, for an amount the user
// changed) an amount the amount rule cannot read.
// `caption` names the field as its label does; `text` is what a save stores
// (trimmed where the card trims). The message asks for the change.
std::optional<QString> fieldStorageProblem(const QString &caption, const QString &text, int maxLength,
                                           bool isAmount);
// A field's label as a message names it: "Compenso totale: €" -> "Compenso totale".
QString fieldCaption(const QString &label);

// Whether the card on screen holds something a move would drop: it differs,
// as the archive would store it, from the card as it was put on screen.
template <class Record>
bool hasUnsavedChanges(const Record &onScreen, const Record &asPutOnScreen)
{
    return asStored(onScreen) != asStored(asPutOnScreen);
}

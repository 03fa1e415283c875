#pragma once

#include <QDate>

#include "lists/resultlist.h"
#include "lists/screens/resultlistdialog.h"
#include "records/staffrecord.h"

#include <functional>
#include <optional>
#include <vector>

// The line of a staff card in the list of contracts due: name, contact,
// expiry, total pay and instalment in fixed columns, then the kind of
// contract. Built from the card's stored bytes, one byte a character.
void AppendContractDueLine(StoredLine &line, const RecordBytes &card);
// The same line of a card as it is stored.
QString ContractDueLine(const StaffRecord &record);
// Whether the card's contract has reached its warning day (its expiry minus
// its days of notice) by `today`; nothing when the expiry is no date or the
// notice no whole number. The card's stored bytes must hold both fields.
std::optional<bool> IsContractDue(const RecordBytes &card, const QDate &today);
// Scans the staff file and adds the line of every card whose contract is due.
// A card whose expiry or notice cannot be read is passed over. Only the two
// fields are read for every card, and the line's fields for those listed.
// Throws ArchiveAccessError; the lines found before the failure stay in
// `found`.
void CollectContractsDue(const QDate &today, ResultLines &found);

// The contracts due for renewal or expired, listed when the screen shows; a
// picked line brings its card onto the staff card.
class TfrmDaRinnovare : public ResultListDialog
{
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget *parent = nullptr);

    // The picked card and its 1-based position.
    std::function<void(const StaffRecord &record, qint64 position)> onStaffPicked;

    void ListContractsDue();
    void PickContractLine(int row);

protected:
    void showEvent(QShowEvent *event) override;
    PickOutcome pickCard(qint64 index, const QString &line) override;
};

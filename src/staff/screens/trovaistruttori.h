#pragma once

#include "lists/resultlist.h"
#include "lists/screens/searchscreen.h"
#include "records/staffrecord.h"

#include <functional>
#include <optional>
#include <vector>

// The line of a staff card in the staff search: name, fiscal code, job and
// preferred contact in fixed columns, then the notes. Built from the card's
// stored bytes, one byte a character.
void AppendStaffSearchLine(StoredLine &line, const RecordBytes &card);
// The same line of a card as it is stored.
QString StaffSearchLine(const StaffRecord &record);
// "Cognome Nome" as a picked responsible person: both trimmed, one blank.
QString StaffFullName(const StaffRecord &record);
// Scans the staff file for the cards that meet the criteria and adds their
// lines to `found`. Only the fields compared and those of the line are
// looked at, as stored; a card is made into a line only when it is found.
// Throws ArchiveAccessError; the lines found before the failure stay in
// `found`.
void SearchStaffFile(const QStringList &entries, ResultLines &found);
// The card at a 0-based index of the staff file; nothing when no card is
// there. Throws ArchiveAccessError.
std::optional<StaffRecord> ReadStaffCard(qint64 index);

// The staff search: finds staff cards on up to ten criteria, lists them, and
// hands the picked card to the staff card (mode "istruttori") or the picked
// person to the project card (mode "referti").
class TfrmTrovaIstruttori : public CriteriaSearchScreen
{
    Q_OBJECT
public:
    explicit TfrmTrovaIstruttori(QWidget *parent = nullptr);

    // lblMemory: "istruttori" (opened by the staff card) or "referti"
    // (opened by the project card to import its responsible person).
    using CriteriaSearchScreen::setMemory;

    // "istruttori": the picked card and its 1-based position.
    std::function<void(const StaffRecord &record, qint64 position)> onStaffPicked;
    // "referti": the picked person as "Cognome Nome" and the preferred contact.
    std::function<void(const QString &name, const QString &contact)> onResponsiblePicked;

    // btnCerca: lists the cards that meet the criteria.
    void SearchStaff();
    // Double-click on a line: the card the line was built from goes to the
    // caller, then the screen closes.
    void PickStaffLine(int row);

    // The ten criteria: entry, label and the field it is compared with.
    struct Criterion {
        const char *entry;
        const char *label;
        StaffField::Id field;
    };
    static const std::vector<Criterion> &criteria();

protected:
    void scanArchive(const QStringList &entries, ResultLines &found) override;
    PickOutcome pickCard(qint64 index, const QString &line) override;
};

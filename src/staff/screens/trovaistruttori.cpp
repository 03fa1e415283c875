/*
 * Connects the staff search screen to the staff file and to the callbacks of its openers. A search
 * request from the criteria panel runs the inherited search, with scanArchive supplying the lines;
 * a picked line comes back through pickCard, which reads the card again and hands it on according
 * to the mode held in memory().
 */
#include "staff/screens/trovaistruttori.h"

#include "records/texthelpers.h"

namespace {

const QString ModeStaffCard = QStringLiteral("istruttori");
const QString ModeProjectCard = QStringLiteral("referti");

} // namespace

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget *parent)
    : CriteriaSearchScreen(QStringLiteral("TfrmTrovaIstruttori"),
                           QStringLiteral(" Trova lavoratori in archivio"),
                           panelEntries(criteria()),
                           QStringLiteral("Riepilogo lavoratori in archivio"), QString(), parent)
{
    connect(criteriaPanel(), &CriteriaPanel::searchRequested, this, &TfrmTrovaIstruttori::SearchStaff);
    connect(results(), &ResultListScreen::pickRequested, this, &TfrmTrovaIstruttori::PickStaffLine);
}

void TfrmTrovaIstruttori::SearchStaff()
{
    search();
}

void TfrmTrovaIstruttori::PickStaffLine(int row)
{
    pickLine(row);
}

void TfrmTrovaIstruttori::scanArchive(const QStringList &entries, ResultLines &found)
{
    searchStaffFile(entries, found);
}

ResultListDialog::PickOutcome TfrmTrovaIstruttori::pickCard(qint64 index, const QString &line)
{
    return pickOutcome<StaffRecord>(readStaffCard(index), line, staffSearchLine,
                                    [&](const StaffRecord &record) {
        const QString mode = memory();
        // The index is 0-based and the callback takes a 1-based position, so index 0 goes out as
        // 1. A mode whose callback is unset hands nothing over.
        if (mode == ModeStaffCard && onStaffPicked)
            onStaffPicked(record, index + 1);
        else if (mode == ModeProjectCard && onResponsiblePicked)
            onResponsiblePicked(staffFullName(record), Trim(record.value(StaffField::Recapito)));
    });
}

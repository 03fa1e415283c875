/*
 * Shows the contracts due in a result list that is filled again at each show of the dialog. A
 * picked row goes to the base dialog, and pickCard answers for one card by reading it anew and
 * comparing its line with the listed one.
 */
#include "staff/screens/darinnovare.h"

#include "staff/staffsearch.h"
#include "ui/platform.h"

TfrmDaRinnovare::TfrmDaRinnovare(QWidget *parent)
    : ResultListDialog(QStringLiteral("TfrmDaRinnovare"),
                       QStringLiteral(" Riepilogo contratti in scadenza o scaduti"),
                       QStringLiteral("Riepilogo contratti in scadenza o scaduti"),
                       ResultListScreen::WithoutCountLine, parent)
{
    connect(results(), &ResultListScreen::pickRequested, this, &TfrmDaRinnovare::PickContractLine);
}

void TfrmDaRinnovare::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ListContractsDue();
}

void TfrmDaRinnovare::ListContractsDue()
{
    fillList([](ResultLines &found) { collectContractsDue(ui::today(), found); });
}

void TfrmDaRinnovare::PickContractLine(int row)
{
    pickLine(row);
}

ResultListDialog::PickOutcome TfrmDaRinnovare::pickCard(qint64 index, const QString &line)
{
    return pickOutcome<StaffRecord>(readStaffCard(index), line, contractDueLine,
                                    [&](const StaffRecord &record) {
        // The callback may be unset. Index 0 is handed on as position 1.
        if (onStaffPicked)
            onStaffPicked(record, index + 1);
    });
}

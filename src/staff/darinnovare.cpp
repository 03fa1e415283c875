/*
 * Lists the staff cards whose contract has reached its warning day and hands a picked one to
 * onStaffPicked. Showing the dialog scans the staff file: each card goes through the due test, and
 * those that pass become one line of fixed columns. A pick reads the card again by its index and
 * compares a newly built line with the listed one, so a card that changed since the scan is
 * reported as changed and not handed on.
 */
#include "staff/darinnovare.h"

#include "records/texthelpers.h"
#include "staff/trovaistruttori.h"
#include "ui/platform.h"

QString ContractDueLine(const StaffRecord &record)
{
    const auto field = [&](StaffField::Id id) { return Trim(record.value(id)); };
    const QString name = field(StaffField::Cognome) + QLatin1Char(' ') + field(StaffField::Nome);
    return FitColumn(name, 30)
        + QStringLiteral("  Tel. ") + FitColumn(field(StaffField::Recapito), 12)
        + QStringLiteral("  Scad. ") + FitColumn(field(StaffField::Scadenza), 10)
        + QStringLiteral("  Tot. \u20ac ") + FitColumn(field(StaffField::Totale), 12)
        + QStringLiteral("  Rata: \u20ac ") + FitColumn(field(StaffField::Rata), 12)
        + QStringLiteral("  Tipo: ") + field(StaffField::Acquisto);
}

std::optional<bool> IsContractDue(const StaffRecord &record, const QDate &today)
{
    const std::optional<QDate> expiry = ParseDate(record.value(StaffField::Scadenza), today);
    bool isNumber = false;
    const int notice = Trim(record.value(StaffField::Preavviso)).toInt(&isNumber, 10);
    if (!expiry || !isNumber)
        return std::nullopt;
    // With an expiry of 31 March and 30 days of notice the warning day is 1 March: the contract is
    // due from that day on, and stays due after it has expired.
    const QDate warningDay = expiry->addDays(-notice);
    return warningDay <= today;
}

void CollectContractsDue(const QDate &today, std::vector<ResultLine> &found)
{
    StaffFile file;
    // A card stored with an unreadable expiry or notice hides no other card:
    // it is passed over and the listing goes on.
    CollectLines(
        file,
        [&](const StaffRecord &record) { return IsContractDue(record, today).value_or(false); },
        ContractDueLine, found);
}

TfrmDaRinnovare::TfrmDaRinnovare(QWidget *parent)
    : ResultListDialog(QStringLiteral("TfrmDaRinnovare"),
                       QStringLiteral(" Riepilogo contratti in scadenza o scaduti"),
                       QStringLiteral("Riepilogo contratti in scadenza o scaduti"),
                       ResultListScreen::WithoutCountLine, parent)
{
}

void TfrmDaRinnovare::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ListContractsDue();
}

void TfrmDaRinnovare::ListContractsDue()
{
    fillList([](std::vector<ResultLine> &found) { CollectContractsDue(ui::today(), found); });
}

void TfrmDaRinnovare::PickContractLine(int row)
{
    pickLine(row);
}

ResultListDialog::PickOutcome TfrmDaRinnovare::pickCard(qint64 index, const QString &line)
{
    const std::optional<StaffRecord> record = ReadStaffCard(index);
    // A card that can no longer be read ends the pick here, silently.
    if (!record)
        return PickOutcome::CardGone;
    if (!StillGivesLine(ContractDueLine(*record), line))
        return PickOutcome::CardChanged;
    // The index counts from zero and the position handed on from one, so index 0 becomes position
    // 1.
    if (onStaffPicked)
        onStaffPicked(*record, index + 1);
    return PickOutcome::Picked;
}

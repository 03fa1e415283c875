#include "staff/darinnovare.h"

#include "lists/resultlistscreen.h"
#include "records/texthelpers.h"
#include "staff/trovaistruttori.h"
#include "ui/platform.h"

#include <QVBoxLayout>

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
    const QDate warningDay = expiry->addDays(-notice);
    return warningDay <= today;
}

void CollectContractsDue(const QDate &today, std::vector<ResultLine> &found)
{
    StaffFile file;
    file.Open();
    file.Scan([&](qint64 index, const StaffRecord &record) {
        // A card stored with an unreadable expiry or notice hides no other
        // card: it is passed over and the listing goes on.
        if (IsContractDue(record, today).value_or(false))
            found.push_back({ContractDueLine(record), index});
        return true;
    });
    file.Close();
}

TfrmDaRinnovare::TfrmDaRinnovare(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmDaRinnovare"));
    setWindowTitle(QStringLiteral(" Riepilogo contratti in scadenza o scaduti"));
    m_results = new ResultListScreen(QStringLiteral("Riepilogo contratti in scadenza o scaduti"),
                                     ResultListScreen::WithoutCountLine, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_results);
    resize(900, 600);

    connect(m_results, &ResultListScreen::pickRequested, this, &TfrmDaRinnovare::PickContractLine);
    connect(m_results, &ResultListScreen::closeRequested, this, &QDialog::reject);
}

void TfrmDaRinnovare::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ListContractsDue();
}

void TfrmDaRinnovare::done(int result)
{
    m_results->clearLines();
    QDialog::done(result);
}

void TfrmDaRinnovare::ListContractsDue()
{
    m_results->resetFind();
    std::vector<ResultLine> found;
    try {
        CollectContractsDue(ui::today(), found);
    } catch (const ArchiveAccessError &) {
        // A list built while the screen opens stops silently; what was
        // found stays.
    }
    m_results->setLines(std::move(found));
    m_results->focusFindEntry();
}

void TfrmDaRinnovare::PickContractLine(int row)
{
    try {
        const qint64 index = row < 0 ? -1 : m_results->model().recordIndexAt(row);
        const std::optional<StaffRecord> record =
            index < 0 ? std::nullopt : ReadStaffCard(index);
        if (record && onStaffPicked)
            onStaffPicked(*record, index + 1);
    } catch (const ArchiveAccessError &) {
        // A failed pick only closes the screen.
    }
    accept();
}

#include "projects/progettiscaduti.h"

#include "lists/resultlistscreen.h"
#include "projects/trovaprogetti.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QVBoxLayout>

std::optional<bool> IsExpiredUnfinished(const ProjectRecord &record, const QDate &today)
{
    const std::optional<QDate> end = ParseDate(record.value(ProjectField::DataScade), today);
    if (!end)
        return std::nullopt;
    return today > *end
        && Trim(record.value(ProjectField::Terminato)) == ProjectRecord::NotFinished;
}

void CollectExpiredProjects(const QString &path, const QDate &today,
                            std::vector<ResultLine> &found)
{
    ProjectFile file(Trim(path));
    file.Open();
    file.Scan([&](qint64 index, const ProjectRecord &record) {
        // A card stored with an unreadable end date hides no other card: it
        // is passed over and the listing goes on.
        if (IsExpiredUnfinished(record, today).value_or(false))
            found.push_back({ProjectResultLine(record), index});
        return true;
    });
    file.Close();
}

TfrmProgettiScaduti::TfrmProgettiScaduti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmProgettiScaduti"));
    setWindowTitle(QStringLiteral(" Riepilogo progetti scaduti non ultimati"));
    m_results = new ResultListScreen(
        QStringLiteral("Riepilogo progetti non ultimati alla data di scadenza"),
        ResultListScreen::WithoutCountLine, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_results);
    resize(900, 600);

    connect(m_results, &ResultListScreen::pickRequested, this,
            &TfrmProgettiScaduti::PickExpiredLine);
    connect(m_results, &ResultListScreen::closeRequested, this, &QDialog::reject);
}

void TfrmProgettiScaduti::setFilePath(const QString &path)
{
    m_filePath = path;
}

void TfrmProgettiScaduti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ListExpiredProjects();
}

void TfrmProgettiScaduti::done(int result)
{
    m_results->clearLines();
    QDialog::done(result);
}

void TfrmProgettiScaduti::ListExpiredProjects()
{
    m_results->resetFind();
    std::vector<ResultLine> found;
    try {
        CollectExpiredProjects(m_filePath, ui::today(), found);
    } catch (const ArchiveAccessError &) {
        // A list built while the screen opens stops silently; what was
        // found stays.
    }
    m_results->setLines(std::move(found));
    m_results->focusFindEntry();
}

void TfrmProgettiScaduti::PickExpiredLine(int row)
{
    try {
        const qint64 index = row < 0 ? -1 : m_results->model().recordIndexAt(row);
        if (index >= 0 && ProjectCardExists(m_filePath, index) && onProjectPicked)
            onProjectPicked(index);
    } catch (const ArchiveAccessError &) {
        // A failed pick only closes the screen.
    }
    accept();
}

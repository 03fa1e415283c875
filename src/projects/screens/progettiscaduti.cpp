/*
 * Fills a result list with the open year's expired projects whenever it is shown, and hands a
 * picked one to its owner through onProjectPicked. The file path must be set before the dialog is
 * shown, since both the listing and the pick read from it.
 */
#include "projects/screens/progettiscaduti.h"

#include "projects/projectsearch.h"
#include "ui/platform.h"

#include <QShowEvent>

#include <algorithm>

TfrmProgettiScaduti::TfrmProgettiScaduti(QWidget *parent)
    : ResultListDialog(QStringLiteral("TfrmProgettiScaduti"),
                       QStringLiteral(" Riepilogo progetti scaduti non ultimati"),
                       QStringLiteral("Riepilogo progetti non ultimati alla data di scadenza"),
                       ResultListScreen::WithoutCountLine, parent)
{
    connect(results(), &ResultListScreen::pickRequested, this, &TfrmProgettiScaduti::PickExpiredLine);
}

void TfrmProgettiScaduti::setFilePath(const QString &path)
{
    m_filePath = path;
}

// The width only grows: a dialog 600 wide over a window of 1280 becomes 1240, while one already
// wider than that keeps its width.
void TfrmProgettiScaduti::showEvent(QShowEvent *event)
{
    // As wide as the card it opens over, less a margin: the due date, a
    // hundred characters into a line, shows without scrolling sideways.
    if (!event->spontaneous() && parentWidget())
        resize(std::max(width(), parentWidget()->window()->width() - 40), height());
    QDialog::showEvent(event);
    ListExpiredProjects();
}

void TfrmProgettiScaduti::ListExpiredProjects()
{
    fillList([this](ResultLines &found) {
        collectExpiredProjects(m_filePath, ui::today(), found);
    });
}

void TfrmProgettiScaduti::PickExpiredLine(int row)
{
    pickLine(row);
}

ResultListDialog::PickOutcome TfrmProgettiScaduti::pickCard(qint64 index, const QString &line)
{
    // The card is read from the file again at the moment of the pick. The callback is tested first
    // because calling an empty std::function throws.
    return pickOutcome<ProjectRecord>(readProjectCard(m_filePath, index), line, projectResultLine,
                                      [&](const ProjectRecord &record) {
        if (onProjectPicked)
            onProjectPicked(record, index);
    });
}

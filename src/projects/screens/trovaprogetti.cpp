/*
 * Runs the search of the open year's project file and passes the picked card on. Signals from the
 * criteria panel and the result list enter through two slots, which hand over to the base class's
 * search() and pickLine(); the overrides supply the reading of project cards. Both overrides read
 * m_filePath, so setFilePath must come before a search.
 */
#include "projects/screens/trovaprogetti.h"

#include "records/texthelpers.h"

namespace {

const QString ModeProjectCard = QStringLiteral("referti");

} // namespace

TfrmTrovaProgetti::TfrmTrovaProgetti(QWidget *parent)
    // The project card is the only caller.
    : CriteriaSearchScreen(QStringLiteral("TfrmTrovaProgetti"),
                           QStringLiteral(" Trova progetti in archivio"),
                           panelEntries(criteria()),
                           QStringLiteral("Riepilogo progetti in archivio"), ModeProjectCard,
                           parent)
{
    connect(criteriaPanel(), &CriteriaPanel::searchRequested, this, &TfrmTrovaProgetti::SearchProjects);
    connect(results(), &ResultListScreen::pickRequested, this, &TfrmTrovaProgetti::PickProjectLine);
}

void TfrmTrovaProgetti::setFilePath(const QString &path)
{
    m_filePath = path;
}

void TfrmTrovaProgetti::SearchProjects()
{
    search();
}

void TfrmTrovaProgetti::PickProjectLine(int row)
{
    pickLine(row);
}

void TfrmTrovaProgetti::scanArchive(const QStringList &entries, ResultLines &found)
{
    searchProjectFile(m_filePath, entries, found);
}

ResultListDialog::PickOutcome TfrmTrovaProgetti::pickCard(qint64 index, const QString &line)
{
    return pickOutcome<ProjectRecord>(readProjectCard(m_filePath, index), line, projectResultLine,
                                      [&](const ProjectRecord &record) {
        // A pick reaches the project card only while memory() holds its mode and a handler is set;
        // otherwise the record read goes nowhere.
        if (memory() == ModeProjectCard && onProjectPicked)
            onProjectPicked(record, index);
    });
}

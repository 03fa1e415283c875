#pragma once

#include "lists/screens/searchscreen.h"
#include "projects/projectsearch.h"

#include <functional>
#include <optional>
#include <vector>

// The project search: finds the cards of the open year on up to ten criteria,
// lists them, and brings the picked card onto the project card.
class TfrmTrovaProgetti : public CriteriaSearchScreen
{
    Q_OBJECT
public:
    explicit TfrmTrovaProgetti(QWidget *parent = nullptr);

    // The open year's file (lblFile of the project card).
    void setFilePath(const QString &path);
    // lblMemory: "referti", the project card, unless told otherwise.
    using CriteriaSearchScreen::setMemory;
    // The picked card, as read from that file, and its 0-based index there.
    std::function<void(const ProjectRecord &record, qint64 index)> onProjectPicked;

    // btnCerca: lists the cards that meet the criteria.
    void SearchProjects();
    // Double-click on a line: the card the line was built from goes onto
    // the project card, then the screen closes.
    void PickProjectLine(int row);

    using Criterion = ProjectSearchCriterion;
    static const std::vector<Criterion> &criteria() { return projectSearchCriteria(); }

protected:
    void scanArchive(const QStringList &entries, ResultLines &found) override;
    PickOutcome pickCard(qint64 index, const QString &line) override;

private:
    QString m_filePath;
};

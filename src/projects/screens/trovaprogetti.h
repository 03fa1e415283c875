#pragma once

#include "lists/resultlist.h"
#include "lists/screens/searchscreen.h"
#include "records/projectrecord.h"

#include <functional>
#include <optional>
#include <vector>

// The line of a project card in the project search and in the expired
// projects: name, code and the two dates in fixed columns, then the
// responsible person and the contact. Built from the card's stored bytes.
void AppendProjectResultLine(StoredLine &line, const RecordBytes &card);
// The fields the line is made of.
std::vector<ByteRange> ProjectResultLineRanges();
// The same line of a card as it is stored.
QString ProjectResultLine(const ProjectRecord &record);
// Scans a year's file for the cards that meet the criteria and adds their
// lines to `found`. Only the fields compared and those of the line are read.
// Throws ArchiveAccessError; the lines found before the failure stay in
// `found`.
void SearchProjectFile(const QString &path, const QStringList &entries, ResultLines &found);
// The card at a 0-based index of a year's file; nothing when no card is
// there. Throws ArchiveAccessError.
std::optional<ProjectRecord> ReadProjectCard(const QString &path, qint64 index);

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

    struct Criterion {
        const char *entry;
        const char *label;
        ProjectField::Id field;
    };
    static const std::vector<Criterion> &criteria();

protected:
    void scanArchive(const QStringList &entries, ResultLines &found) override;
    PickOutcome pickCard(qint64 index, const QString &line) override;

private:
    QString m_filePath;
};

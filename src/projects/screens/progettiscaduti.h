#pragma once

#include <QDate>

#include "lists/resultlist.h"
#include "lists/screens/resultlistdialog.h"
#include "records/projectrecord.h"

#include <functional>
#include <optional>
#include <vector>

// Whether the project's end date has passed by `today` while the card is not
// marked finished ("No"); nothing when its end date is no date. The card's
// stored bytes must hold both fields.
std::optional<bool> IsExpiredUnfinished(const RecordBytes &card, const QDate &today);
// Scans a year's file and adds the line of every expired unfinished project.
// A card whose end date cannot be read is passed over. Only the two fields
// and those of the line are read. Throws ArchiveAccessError; the lines found
// before the failure stay in `found`.
void CollectExpiredProjects(const QString &path, const QDate &today, ResultLines &found);

// The projects of the open year past their end date and not finished, listed
// when the screen shows; a picked line brings its card onto the project card.
class TfrmProgettiScaduti : public ResultListDialog
{
    Q_OBJECT
public:
    explicit TfrmProgettiScaduti(QWidget *parent = nullptr);

    // The open year's file (lblFile of the project card).
    void setFilePath(const QString &path);
    // The picked card, as read from that file, and its 0-based index there.
    std::function<void(const ProjectRecord &record, qint64 index)> onProjectPicked;

    void ListExpiredProjects();
    void PickExpiredLine(int row);

protected:
    void showEvent(QShowEvent *event) override;
    PickOutcome pickCard(qint64 index, const QString &line) override;

private:
    QString m_filePath;
};

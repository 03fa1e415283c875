#pragma once

#include "lists/screens/resultlistdialog.h"
#include "projects/expiredprojects.h"

#include <functional>
#include <optional>
#include <vector>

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

/*
 * Lists the projects of one file that are past their end date and not finished, and hands a picked
 * one on. The file path must be set before the dialog is shown, because each showing scans that
 * file again. A pick reads the card afresh instead of relying on the list.
 */
#include "projects/progettiscaduti.h"

#include "projects/trovaprogetti.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

// The end date itself does not count as expired: with an end of 10 March, the answer is false on
// 10 March and true on 11 March if the card is marked not finished.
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
    // A card stored with an unreadable end date hides no other card: it is
    // passed over and the listing goes on.
    CollectLines(
        file,
        [&](const ProjectRecord &record) {
            return IsExpiredUnfinished(record, today).value_or(false);
        },
        ProjectResultLine, found);
}

TfrmProgettiScaduti::TfrmProgettiScaduti(QWidget *parent)
    : ResultListDialog(QStringLiteral("TfrmProgettiScaduti"),
                       QStringLiteral(" Riepilogo progetti scaduti non ultimati"),
                       QStringLiteral("Riepilogo progetti non ultimati alla data di scadenza"),
                       ResultListScreen::WithoutCountLine, parent)
{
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

void TfrmProgettiScaduti::ListExpiredProjects()
{
    fillList([this](std::vector<ResultLine> &found) {
        CollectExpiredProjects(m_filePath, ui::today(), found);
    });
}

void TfrmProgettiScaduti::PickExpiredLine(int row)
{
    pickLine(row);
}

ResultListDialog::PickOutcome TfrmProgettiScaduti::pickCard(qint64 index, const QString &line)
{
    const std::optional<ProjectRecord> record = ReadProjectCard(m_filePath, index);
    // A card that can no longer be read ends the pick here, silently.
    if (!record)
        return PickOutcome::CardGone;
    // The line is rebuilt from the card as it is now and compared with the listed one, so a card
    // altered since the listing is not opened by mistake.
    if (!StillGivesLine(ProjectResultLine(*record), line))
        return PickOutcome::CardChanged;
    // The callback is optional; without it the pick still counts as made.
    if (onProjectPicked)
        onProjectPicked(*record, index);
    return PickOutcome::Picked;
}

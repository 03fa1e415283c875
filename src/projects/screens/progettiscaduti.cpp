#include "projects/screens/progettiscaduti.h"

#include "projects/screens/trovaprogetti.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

std::optional<bool> IsExpiredUnfinished(const RecordBytes &card, const QDate &today)
{
    const std::optional<QDate> end = ParseDate(
        ShortStoredText(ProjectRecord::storedText(ProjectField::DataScade, card)).view(), today);
    if (!end)
        return std::nullopt;
    // "No" is the same two bytes in the code page.
    return today > *end
        && TrimStored(ProjectRecord::storedText(ProjectField::Terminato, card)) == "No";
}

void CollectExpiredProjects(const QString &path, const QDate &today, ResultLines &found)
{
    std::vector<ByteRange> ranges = ProjectResultLineRanges();
    for (const ProjectField::Id id : {ProjectField::DataScade, ProjectField::Terminato})
        ranges.push_back(rangeOf(ProjectRecord::fields()[id]));
    RecordFile file(Trim(path), ProjectRecord::Size);
    // A card stored with an unreadable end date hides no other card: it is
    // passed over and the listing goes on.
    CollectLines(
        file, ranges,
        [&](const RecordBytes &card) { return IsExpiredUnfinished(card, today).value_or(false); },
        AppendProjectResultLine, found);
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
    fillList([this](ResultLines &found) {
        CollectExpiredProjects(m_filePath, ui::today(), found);
    });
}

void TfrmProgettiScaduti::PickExpiredLine(int row)
{
    pickLine(row);
}

ResultListDialog::PickOutcome TfrmProgettiScaduti::pickCard(qint64 index, const QString &line)
{
    return pickOutcome<ProjectRecord>(ReadProjectCard(m_filePath, index), line, ProjectResultLine,
                                      [&](const ProjectRecord &record) {
        if (onProjectPicked)
            onProjectPicked(record, index);
    });
}

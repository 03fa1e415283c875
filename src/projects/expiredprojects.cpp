#include "projects/expiredprojects.h"

#include "projects/projectsearch.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"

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

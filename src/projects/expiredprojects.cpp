#include "projects/expiredprojects.h"

#include "projects/projectsearch.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"

std::optional<bool> isExpiredUnfinished(const RecordBytes &card, const QDate &today)
{
    const std::optional<QDate> end = parseDate(
        ShortStoredText(ProjectRecord::storedText(ProjectField::DataScade, card)).view(), today);
    if (!end)
        return std::nullopt;
    // "No" is the same two bytes in the code page.
    return today > *end
        && trimStored(ProjectRecord::storedText(ProjectField::Terminato, card)) == "No";
}

void collectExpiredProjects(const QString &path, const QDate &today, ResultLines &found)
{
    std::vector<ByteRange> ranges = projectResultLineRanges();
    for (const ProjectField::Id id : {ProjectField::DataScade, ProjectField::Terminato})
        ranges.push_back(rangeOf(ProjectRecord::fields()[id]));
    RecordFile file(Trim(path), ProjectRecord::Size);
    // A card stored with an unreadable end date hides no other card: it is
    // passed over and the listing goes on.
    collectLines(
        file, ranges,
        [&](const RecordBytes &card) { return isExpiredUnfinished(card, today).value_or(false); },
        appendProjectResultLine, found);
}

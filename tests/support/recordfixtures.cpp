/*
 * Fills cards in memory from field and text pairs, and appends finished cards to a record file
 * that each call opens and closes itself.
 */
#include "recordfixtures.h"

StaffRecord staffCard(StaffValues values)
{
    StaffRecord record;
    for (const auto &[field, text] : values)
        record.setValue(field, text);
    return record;
}

ProjectRecord projectCard(ProjectValues values)
{
    ProjectRecord record;
    record.setFinished(false);
    for (const auto &[field, text] : values)
        record.setValue(field, text);
    return record;
}

void writeStaffCards(const QList<StaffRecord> &cards)
{
    StaffFile file;
    file.Open(StaffFile::Access::Write);
    // Append keeps the list's order; an empty list still opens and closes the file.
    for (const StaffRecord &record : cards)
        file.Append(record);
    file.Close();
}

void writeProjectCards(const QString &path, const QList<ProjectRecord> &cards)
{
    ProjectFile file(path);
    file.Open(ProjectFile::Access::Write);
    for (const ProjectRecord &record : cards)
        file.Append(record);
    file.Close();
}

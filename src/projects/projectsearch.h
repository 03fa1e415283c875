#pragma once

#include "lists/resultlist.h"
#include "records/projectrecord.h"

#include <optional>
#include <vector>

// The project search without its screen: the criteria it offers, the line
// each card found makes (shared with the expired projects), and the scan of
// a year's file.

using ProjectSearchCriterion = SearchCriterion<ProjectField::Id>;
// The ten criteria, in the order the screen shows them.
const std::vector<ProjectSearchCriterion> &projectSearchCriteria();

// The line of a project card in the project search and in the expired
// projects: name, code and the two dates in fixed columns, then the
// responsible person and the contact. Built from the card's stored bytes.
void appendProjectResultLine(StoredLine &line, const RecordBytes &card);
// The fields the line is made of.
std::vector<ByteRange> projectResultLineRanges();
// The same line of a card as it is stored.
QString projectResultLine(const ProjectRecord &record);
// Scans a year's file for the cards that meet the criteria and adds their
// lines to `found`. Only the fields compared and those of the line are read.
// Throws ArchiveAccessError; the lines found before the failure stay in
// `found`.
void searchProjectFile(const QString &path, const QStringList &entries, ResultLines &found);
// The card at a 0-based index of a year's file; nothing when no card is
// there. Throws ArchiveAccessError.
std::optional<ProjectRecord> readProjectCard(const QString &path, qint64 index);

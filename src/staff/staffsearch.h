#pragma once

#include "lists/resultlist.h"
#include "records/staffrecord.h"

#include <optional>
#include <vector>

// The staff search without its screen: the criteria it offers, the line each
// card found makes, and the scan of the staff file.

using StaffSearchCriterion = SearchCriterion<StaffField::Id>;
// The ten criteria, in the order the screen shows them.
const std::vector<StaffSearchCriterion> &staffSearchCriteria();

// The line of a staff card in the staff search: name, fiscal code, job and
// preferred contact in fixed columns, then the notes. Built from the card's
// stored bytes, one byte a character.
void appendStaffSearchLine(StoredLine &line, const RecordBytes &card);
// The same line of a card as it is stored.
QString staffSearchLine(const StaffRecord &record);
// "Cognome Nome" as a picked responsible person: both trimmed, one blank.
QString staffFullName(const StaffRecord &record);
// Scans the staff file for the cards that meet the criteria and adds their
// lines to `found`. Only the fields compared and those of the line are
// looked at, as stored; a card is made into a line only when it is found.
// Throws ArchiveAccessError; the lines found before the failure stay in
// `found`.
void searchStaffFile(const QStringList &entries, ResultLines &found);
// The card at a 0-based index of the staff file; nothing when no card is
// there. Throws ArchiveAccessError.
std::optional<StaffRecord> readStaffCard(qint64 index);

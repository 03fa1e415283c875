#pragma once

#include "lists/resultlist.h"
#include "records/projectrecord.h"

#include <QDate>

#include <optional>

// The expired unfinished projects without their screen: which card is
// expired, and the scan of a year's file.

// Whether the project's end date has passed by `today` while the card is not
// marked finished ("No"); nothing when its end date is no date. The card's
// stored bytes must hold both fields.
std::optional<bool> isExpiredUnfinished(const RecordBytes &card, const QDate &today);
// Scans a year's file and adds the line of every expired unfinished project.
// A card whose end date cannot be read is passed over. Only the two fields
// and those of the line are read. Throws ArchiveAccessError; the lines found
// before the failure stay in `found`.
void collectExpiredProjects(const QString &path, const QDate &today, ResultLines &found);

#pragma once

#include "lists/resultlist.h"
#include "records/staffrecord.h"

#include <QDate>

#include <optional>

// The contracts due for renewal without their screen: which card is due,
// the line it makes, and the scan of the staff file.

// The line of a staff card in the list of contracts due: name, contact,
// expiry, total pay and instalment in fixed columns, then the kind of
// contract. Built from the card's stored bytes, one byte a character.
void appendContractDueLine(StoredLine &line, const RecordBytes &card);
// The same line of a card as it is stored.
QString contractDueLine(const StaffRecord &record);
// Whether the card's contract has reached its warning day (its expiry minus
// its days of notice) by `today`; nothing when the expiry is no date or the
// notice no whole number. The card's stored bytes must hold both fields.
std::optional<bool> isContractDue(const RecordBytes &card, const QDate &today);
// Scans the staff file and adds the line of every card whose contract is due.
// A card whose expiry or notice cannot be read is passed over. Only the two
// fields are read for every card, and the line's fields for those listed.
// Throws ArchiveAccessError; the lines found before the failure stay in
// `found`.
void collectContractsDue(const QDate &today, ResultLines &found);

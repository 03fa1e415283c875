#pragma once

#include "records/cardflow.h"
#include "records/staffrecord.h"
#include "records/verdict.h"

#include <QDate>

#include <optional>

// The rules of the staff card that need no window: what a save checks before
// it touches the archive, and the boxes its moves and saves show (the moves
// and saves themselves are the card flow of both cards, records/cardflow.h).

// The first check a save of the card fails, in the order the user is told
// about them: surname, name, both contract dates present, both valid, the
// interval, the notice days. Nothing when the card may be saved.
std::optional<Verdict> checkStaffCardForSave(const StaffRecord &card, const QDate &today);

// The boxes of the staff card's moves and saves (CardBoxes): the archive's
// access failure in an error box for both.
CardBoxes staffCardBoxes();

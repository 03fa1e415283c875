#pragma once

// Cards that tell at a glance whether they were written whole: every field
// filled to its width from the card's own mark, so that a card made of half
// of one and half of another never equals any card the tests wrote. Used by
// the tests of a folder shared by several instances and by the worker program
// that plays the other instance.
#include "records/projectrecord.h"
#include "records/staffrecord.h"

#include <QString>

#include <optional>

// The card number `number` of the instance called `tag`.
StaffRecord markedStaffCard(const QString &tag, int number);
ProjectRecord markedProjectCard(const QString &tag, int number);

// Where a marked card came from; nothing when the card is no marked card,
// or a torn one.
struct CardMark {
    QString tag;
    int number = -1;
};
std::optional<CardMark> markOf(const StaffRecord &record);
std::optional<CardMark> markOf(const ProjectRecord &record);

#pragma once

#include "records/boxkind.h"
#include "records/cardflow.h"

#include <QDate>
#include <QString>

#include <optional>

// The rules of the staff card that need no window: what a save checks before
// it touches the archive, and the boxes its moves and saves show (the moves
// and saves themselves are the card flow of both cards, records/cardflow.h).

// The texts of the card that a save checks, as the fields hold them.
struct StaffCardEntries {
    QString cognome;
    QString nome;
    QString decorrenza;
    QString scadenza;
    QString preavviso;
};

// Why a save stops: the box that says so and the field that takes the focus
// (empty when the focus stays where it is).
struct StaffSaveProblem {
    ui::BoxKind kind = ui::BoxKind::Warning;
    QString message;
    QString focusField;

    bool operator==(const StaffSaveProblem &) const = default;
};

// The first check a save fails, in the order the user is told about them:
// surname, name, both contract dates present, both valid, the interval, the
// notice days. Nothing when the card may be saved.
std::optional<StaffSaveProblem> checkStaffCardForSave(const StaffCardEntries &entries,
                                                      const QDate &today);

// The boxes of the staff card's moves and saves (CardBoxes): the archive's
// access failure in an error box for both.
CardBoxes staffCardBoxes();

#pragma once

#include "ui/boxkind.h"

#include <QDate>
#include <QString>

#include <optional>

// The rules of the staff card that need no window: what a save checks before
// it touches the archive, and which card each navigation button shows.

// "Attenzione: il sistema non permette di accedere all'archivio." and the
// advice about write permissions, shown when the staff file fails.
QString staffArchiveAccessMessage();
// "La scheda corrente è stata inserita in archivio." and its siblings.
QString staffCardInsertedMessage();
QString staffCardUpdatedMessage();
QString staffArchiveEmptyMessage();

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

enum class StaffMove { First, Previous, Next, Last };

// What a navigation button does, decided from the position shown
// (lblPosizione: empty for a new card) and the number of cards in the archive.
struct StaffMovePlan {
    enum Action { ShowCard, ReportEmptyArchive, StayPut };
    Action action = StayPut;
    qint64 index = -1;          // ShowCard: the 0-based record to show
    bool clearPosition = false; // the position shown becomes empty

    bool operator==(const StaffMovePlan &) const = default;
};

StaffMovePlan planStaffMove(StaffMove move, const QString &position, qint64 count);

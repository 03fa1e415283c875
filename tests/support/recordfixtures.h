#pragma once

// Cards for the tests: built from a few (field, text) pairs and stored in the
// program folder's files as another session of the program would have left them.
#include "records/projectrecord.h"
#include "records/staffrecord.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

using StaffValues = std::initializer_list<std::pair<StaffField::Id, QString>>;
using ProjectValues = std::initializer_list<std::pair<ProjectField::Id, QString>>;

// A staff card holding the given texts, every other field empty.
StaffRecord staffCard(StaffValues values);

// An unfinished project card holding the given texts, every other field empty.
ProjectRecord projectCard(ProjectValues values);

// Appends the cards to Dipendenti.pro of the program folder.
void writeStaffCards(const QList<StaffRecord> &cards);

// Appends the cards to the year file at `path` (see ProjectFilePath).
void writeProjectCards(const QString &path, const QList<ProjectRecord> &cards);

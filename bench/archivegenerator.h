#pragma once

#include "records/projectrecord.h"
#include "records/staffrecord.h"

#include <QRandomGenerator>
#include <QString>

// Synthetic archives for measuring: cards filled the way users fill them
// (short header fields, some long multi-line texts, empty attachments), with
// the same content for the same seed.

ProjectRecord syntheticProjectRecord(int index, QRandomGenerator &random);
StaffRecord syntheticStaffRecord(int index, QRandomGenerator &random);

// Writes a new file of `count` cards at `path`, replacing any file there.
void writeSyntheticProjectArchive(const QString &path, int count, quint32 seed = 1);
void writeSyntheticStaffArchive(const QString &path, int count, quint32 seed = 1);

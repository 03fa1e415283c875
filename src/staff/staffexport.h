#pragma once

#include "lists/exportcolumns.h"
#include "records/staffrecord.h"

// The texts of a staff card in the exported columns: "Cognome e nome"
// (surname, one blank, name), then the 24 fields of the export, each trimmed.
QStringList staffExportCells(const RecordBytes &card);
// Reads the exported cells of the cards of the staff file from `first` on,
// `count` at most. Throws ArchiveAccessError.
void readStaffExportRows(qint64 first, qint64 count, std::vector<QStringList> &rows);
// The grid's exported columns, driven by the staff record's field table.
QList<ExportColumn> staffExportColumns();

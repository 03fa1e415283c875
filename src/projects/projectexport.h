#pragma once

#include "lists/exportcolumns.h"
#include "records/projectrecord.h"

// The texts of a project card in the exported columns: each field's stored
// text, trimmed; the finished flag as "Sì" or "No".
QStringList projectExportCells(const RecordBytes &card);
// Reads the exported cells of the cards of a year's file from `first` on,
// `count` at most. Throws ArchiveAccessError.
void readProjectExportRows(const QString &path, qint64 first, qint64 count,
                           std::vector<QStringList> &rows);
// The grid's exported columns, driven by the project record's field table.
QList<ExportColumn> projectExportColumns();

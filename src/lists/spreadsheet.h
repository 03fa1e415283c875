#pragma once

#include "records/regularfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The spreadsheet files of both archive exports: an HTML document with the
// Office spreadsheet extensions, which spreadsheet programs open as a
// workbook of one worksheet holding one table (a bold header row, then one
// row per card). The whole document is one line of Windows-1252 text. Every
// data cell is marked as text, so that the card's texts open as they stand
// and not as numbers, dates or formulas.

struct SpreadsheetColumn {
    QString title;
    int width = 0;
};

// What an export screen hands to the writer.
struct ExportTable {
    QString fileName;  // in the program's folder
    QString sheetName;
    QList<SpreadsheetColumn> columns;
    qsizetype rowCount = 0;
    // The texts of one row, one per column in column order; asked for once
    // per row while the file is written, so the rows need not be copied.
    std::function<QStringList(qsizetype row)> row;
};

// A cell's text as the document holds it: without leading and trailing
// blanks and control characters, and with &, <, > and " written as
// character references, so that a card's text can neither break the table
// nor add markup to it.
QString spreadsheetCellText(const QString &text);

// Writes the document to the device; false as soon as a write falls short.
bool writeSpreadsheet(QIODevice &device, const ExportTable &table);

// The file's full path: the program's folder plus the table's file name.
QString spreadsheetFilePath(const ExportTable &table);

// Writes the file anew. It takes the place of an existing file only once it
// is written whole: on failure the previous file, if any, is left as it was
// and no partial file remains. A link or a special file at the name is
// refused (NameRefused) and nothing is written.
regularfile::Rewrite WriteSpreadsheetFile(const ExportTable &table);

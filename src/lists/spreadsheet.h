#pragma once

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

namespace SpreadsheetTexts {
inline const QString ExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00f2 richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString OpenQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\n"
    "Si vuole aprire il file di Excel?");
inline const QString ExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\u00e0 aperto.");
} // namespace SpreadsheetTexts

// A cell's text as the document holds it: without leading and trailing
// blanks and control characters, and with &, <, > and " written as
// character references, so that a card's text can neither break the table
// nor add markup to it.
QString SpreadsheetCellText(const QString &text);

// Writes the document to the device; false as soon as a write falls short.
bool WriteSpreadsheet(QIODevice &device, const ExportTable &table);

// The file's full path: the program's folder plus the table's file name.
QString SpreadsheetFilePath(const ExportTable &table);

// Writes the file anew. It takes the place of an existing file only once it
// is written whole: on failure (false) the previous file, if any, is left as
// it was and no partial file remains.
bool WriteSpreadsheetFile(const ExportTable &table);

// The export dialogue: asks whether to export, writes the file, says so and
// offers to open it with the system's default application. A failed write
// shows the failure message and nothing more.
void ExportArchive(const ExportTable &table);

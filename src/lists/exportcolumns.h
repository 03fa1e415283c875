#pragma once

#include "records/recordranges.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

// The columns of an archive's export and the reading of its rows, without
// the grid that shows them.

// One exported column of an export grid. Every grid starts with the row
// number `colNum`, which is not exported; these columns follow it.
struct ExportColumn {
    QString name;   // "colIva"
    QString header; // the heading on screen and the column's title in the file
    int gridWidth = 0;
    bool editable = false;
    int exportWidth = 0;
};

// One exported column as a screen's table declares it: the record field that
// fills it, its heading and widths. The column is named "col" + the field's
// name unless the table gives another name.
struct FieldColumn {
    int field;
    const char *header; // also the column's title in the file
    int gridWidth;
    bool editable;
    int exportWidth;
    const char *name = nullptr;
};

// The columns of a table of field columns, named after the record's fields.
template <class Record, std::size_t N>
QList<ExportColumn> exportColumns(const FieldColumn (&table)[N])
{
    QList<ExportColumn> columns;
    for (const FieldColumn &column : table) {
        const std::string_view field = Record::fields()[column.field].name;
        const QString name = column.name
            ? QString::fromLatin1(column.name)
            : QStringLiteral("col") + QString::fromLatin1(field.data(), qsizetype(field.size()));
        columns.append({name, QString::fromUtf8(column.header), column.gridWidth, column.editable,
                        column.exportWidth});
    }
    return columns;
}

// Reads the exported cells of the cards from index `first` on, `count` of
// them at most, in file order, into `rows`. Throws ArchiveAccessError; the
// rows read before the failure stay in `rows`.
using ExportRowReader =
    std::function<void(qint64 first, qint64 count, std::vector<QStringList> &rows)>;

// An ExportRowReader's work on the record file at `path`: only `ranges` of
// each card are read, and `cells` makes the row of each card's bytes.
void readExportRows(const QString &path, qint64 recordSize, std::vector<ByteRange> ranges,
                    const std::function<QStringList(const RecordBytes &card)> &cells,
                    qint64 first, qint64 count, std::vector<QStringList> &rows);

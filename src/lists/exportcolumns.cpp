/*
 * Opens a record file, reads a span of its cards by byte ranges and appends one row of cells per
 * card.
 */
#include "lists/exportcolumns.h"

#include "records/recordfile.h"

void readExportRows(const QString &path, qint64 recordSize, std::vector<ByteRange> ranges,
                    const std::function<QStringList(const RecordBytes &card)> &cells,
                    qint64 first, qint64 count, std::vector<QStringList> &rows)
{
    RecordFile file(path, recordSize);
    file.Open();
    // The scan takes two indexes: first 200 with count 50 gives 200 and 250.
    RecordRangeReader(file, std::move(ranges)).scan([&](qint64, const RecordBytes &card) {
        rows.push_back(cells(card));
        return true;
    }, first, first + count);
    file.Close();
}

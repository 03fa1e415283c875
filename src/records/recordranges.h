#pragma once

#include "records/fieldtable.h"
#include "records/recordfile.h"

#include <QByteArrayView>

#include <functional>
#include <span>
#include <utility>
#include <vector>

// Scans that read only the bytes of the fields they look at, and hand those
// bytes over as they are stored, so that a card is decoded only when it
// makes a line.

// A span of bytes within a record.
struct ByteRange {
    int offset = 0;
    int length = 0;
    int end() const { return offset + length; }
    bool operator==(const ByteRange &) const = default;
};

// The bytes of a field of a record's field table.
inline ByteRange rangeOf(const FieldSpec &field)
{
    return {field.offset, field.width};
}

// The bytes read of one record, at their offsets within the record. Only
// the bytes of the ranges asked for may be looked at.
class RecordBytes
{
public:
    // A whole record in memory.
    explicit RecordBytes(const char *record) : m_start(record) {}

    // The record's bytes from `offset` on, within one range asked for.
    const char *at(int offset) const
    {
        if (!m_pieces)
            return m_start + offset;
        for (const Piece &piece : *m_pieces) {
            if (offset >= piece.range.offset && offset < piece.range.end())
                return m_start + piece.place + (offset - piece.range.offset);
        }
        return nullptr; // not read: a fault of the caller's ranges
    }
    const char *field(const FieldSpec &field) const { return at(field.offset); }

    // Where each range read lies in a buffer of several ranges.
    struct Piece {
        ByteRange range;
        int place = 0;
    };
    RecordBytes(const char *start, const std::vector<Piece> *pieces)
        : m_start(start), m_pieces(pieces)
    {
    }

private:
    const char *m_start;
    const std::vector<Piece> *m_pieces = nullptr;
};

// Reads chosen byte ranges of the records of an open record file, in file
// order. When the ranges cover much of each record, or the records are
// small, whole runs of records are read at once, like a plain read of the
// file. When they leave most of each record out (a few fields of a project
// card of 62 KB), only the ranges are read, many at a time, and the bytes in
// between are never read. The file is opened and closed by its owner, so the
// reader follows whatever its open and close do.
class RecordRangeReader
{
public:
    // Answers false to stop the reading.
    using Visit = std::function<bool(qint64 index, const RecordBytes &record)>;

    // How the records are read: whichever costs less, or one way by choice.
    enum class Strategy { Cheapest, WholeRecords, RangesOnly };

    RecordRangeReader(RecordFile &file, std::vector<ByteRange> ranges,
                      Strategy strategy = Strategy::Cheapest);

    // The records from index `from` up to `to` (excluded; -1: to the last
    // whole record), in file order. Throws ArchiveAccessError.
    void scan(const Visit &visit, qint64 from = 0, qint64 to = -1);
    // The records at the given indices, which must exist, in the given order
    // (ascending order reads best). Throws ArchiveAccessError.
    void read(const std::vector<qint64> &indices, const Visit &visit);

    // Scans and reads of many records can be made in parts at once, one a
    // core: a part is a run of records in file order, read and visited on a
    // thread of its own. A visit must then keep to what its own part owns.
    //
    // The parts worth making for the records from `from` to `to`: one for a
    // few records, else one a core (at most MostParts).
    int partsFor(qint64 from = 0, qint64 to = -1) const;
    static constexpr int MostParts = 4;
    // Scans the records from `from` to `to` in `parts` runs of about equal
    // length, at once: the records of part p are visited, in file order, by
    // `visitOf(p)`. When every part has ended, `endOf(p)` is called on the
    // calling thread for each part in file order, up to the first part whose
    // reading failed, and that part's failure is thrown: what was visited
    // before a failure, in file order, is all a caller keeps.
    void scanInParts(int parts, const std::function<Visit(int part)> &visitOf,
                     const std::function<void(int part)> &endOf, qint64 from = 0, qint64 to = -1);
    // The same for the records at the given indices, as read() takes them:
    // a part is a run of the indices.
    void readInParts(const std::vector<qint64> &indices, int parts,
                     const std::function<Visit(int part)> &visitOf,
                     const std::function<void(int part)> &endOf);

    // The ranges as they are read: sorted, and joined where they overlap or
    // the gap between them costs less to read than a read of its own.
    const std::vector<ByteRange> &readRanges() const { return m_ranges; }
    // True when whole runs of records are read.
    bool readsWholeRecords() const { return m_wholeRecords; }

private:
    void readRuns(const Visit &visit, qint64 from, qint64 to);
    void readPieces(std::span<const qint64> indices, const Visit &visit);
    std::pair<qint64, qint64> clampedToFile(qint64 from, qint64 to) const;
    void checkExist(const std::vector<qint64> &indices) const;
    void scanRecords(const Visit &visit, qint64 from, qint64 to);
    void readRecords(std::span<const qint64> indices, const Visit &visit);
    [[noreturn]] void fail(int error) const;
    void inParts(int parts, const std::function<void(int part)> &readPart,
                 const std::function<void(int part)> &endOf);

    RecordFile &m_file;
    std::vector<ByteRange> m_ranges;
    std::vector<RecordBytes::Piece> m_pieces;
    int m_bytesPerRecord = 0;
    bool m_wholeRecords = true;
};

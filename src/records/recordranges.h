#pragma once

#include "records/fieldtable.h"
#include "records/recordfile.h"

#include <QByteArrayView>

#include <functional>
#include <iterator>
#include <map>
#include <mutex>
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

    // Scans and reads of many records can be made on several threads at
    // once, one a core: the records are cut into runs in file order, and each
    // thread takes the next run no thread has taken yet, so that a thread
    // slowed by other work on its core takes fewer. A visit must then keep to
    // what its own thread owns.
    //
    // The threads worth using for `records` records: one for a few, else
    // one a core (at most MostThreads).
    int threadsFor(qint64 records) const;
    static constexpr int MostThreads = 4;
    // The visit of the records of one run, asked for on the thread (0 to
    // threads - 1) that reads the run; each thread takes its runs in file
    // order.
    using VisitOfRun = std::function<Visit(int thread, qint64 run)>;
    // Called on the calling thread once every thread has ended, for each run
    // in file order, up to the first run whose reading failed; that run's
    // failure is then thrown. What was visited before a failure, in file
    // order, is all a caller keeps.
    using EndOfRun = std::function<void(qint64 run)>;
    // Called on the thread that read a run, once every record of the run has
    // been visited; what it throws is the run's failure.
    using FinishRun = std::function<void(int thread, qint64 run)>;
    // The records from `from` to `to`, in runs on `threads` threads.
    void scanInRuns(int threads, const VisitOfRun &visitOf, const EndOfRun &endOf, qint64 from = 0,
                    qint64 to = -1);
    void scanInRuns(int threads, const VisitOfRun &visitOf, const FinishRun &finishRun,
                    const EndOfRun &endOf, qint64 from = 0, qint64 to = -1);
    // The records at the given indices, in the given order, which a scan of
    // the same file has just visited. Unlike read() it asks the file nothing,
    // so that the threads of a scan in runs may call it at once (a record
    // gone meanwhile fails the read). Throws ArchiveAccessError.
    void readVisited(std::span<const qint64> indices, const Visit &visit)
    {
        readRecords(indices, visit);
    }

    // The ranges as they are read: sorted, and joined where they overlap or
    // the gap between them costs less to read than a read of its own.
    const std::vector<ByteRange> &readRanges() const { return m_ranges; }
    // True when whole runs of records are read.
    bool readsWholeRecords() const { return m_wholeRecords; }

private:
    void readRuns(const Visit &visit, qint64 from, qint64 to);
    void readPieces(std::span<const qint64> indices, const Visit &visit);
    std::pair<qint64, qint64> clampedToFile(qint64 from, qint64 to) const;
    qint64 recordsInBatch() const;
    qint64 recordsInRun() const;
    // Throws unless every index is one of the records of the file.
    void checkExist(std::span<const qint64> indices) const;
    void scanRecords(const Visit &visit, qint64 from, qint64 to);
    void readRecords(std::span<const qint64> indices, const Visit &visit);
    [[noreturn]] void fail(int error) const;
    void inRuns(int threads, qint64 runs, const std::function<void(int thread, qint64 run)> &readRun,
                const EndOfRun &endOf);

    RecordFile &m_file;
    std::vector<ByteRange> m_ranges;
    std::vector<RecordBytes::Piece> m_pieces;
    int m_bytesPerRecord = 0;
    bool m_wholeRecords = true;
};

// The results a scan in runs gathers: each thread adds to a collection of
// its own (`Results`, which tells its size()), and each run's part of it can
// be taken again, in file order, once the scan has ended.
template <class Results>
class ResultsOfRuns
{
public:
    explicit ResultsOfRuns(int threads) : m_results(static_cast<size_t>(threads)) {}

    // The collection of `thread`, where `run` begins; called on that thread
    // as it starts the run.
    Results &startRun(int thread, qint64 run)
    {
        Results &results = m_results[size_t(thread)];
        const std::lock_guard lock(m_mutex);
        m_starts[run] = {thread, qsizetype(results.size())};
        return results;
    }

    // The results of one run: `first` to `end` of `results`.
    struct Part {
        const Results &results;
        qsizetype first;
        qsizetype end;
    };
    // What `run` gathered, once every thread has ended: from where the run
    // started to where the thread's next run started, or to its end.
    Part of(qint64 run) const
    {
        const auto at = m_starts.find(run);
        if (at == m_starts.end())
            return {m_results.front(), 0, 0};
        const auto [thread, first] = at->second;
        const Results &results = m_results[size_t(thread)];
        for (auto later = std::next(at); later != m_starts.end(); ++later) {
            if (later->second.thread == thread)
                return {results, first, later->second.first};
        }
        return {results, first, qsizetype(results.size())};
    }

    const std::vector<Results> &byThread() const { return m_results; }
    // The collection of `thread`, on that thread.
    Results &ofThread(int thread) { return m_results[size_t(thread)]; }

private:
    struct Start {
        int thread;
        qsizetype first;
    };
    std::vector<Results> m_results;
    std::mutex m_mutex;
    // Where each run begins among the results of the thread that read it.
    std::map<qint64, Start> m_starts;
};

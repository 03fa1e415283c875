#include "records/recordranges.h"

#include "records/readring.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>

namespace {

// Reads of whole records are made this many bytes at a time (whole records,
// at least one), as a plain read of the file would.
constexpr qint64 RunBytes = 1 << 20;
// Ranges read by themselves are read this many bytes of records at a time.
constexpr qint64 BatchBytes = 1 << 20;
constexpr qint64 MostRecordsInBatch = 256;
// A thread of a scan on several threads has at least this many records to
// read: starting it costs about as much as reading a few hundred small
// records.
constexpr qint64 LeastRecordsForAThread = 256;

// What one read of its own is taken to cost, in bytes of a plain read: a
// batched read through the ring, or a read call. Gaps between ranges smaller
// than this are read with the ranges around them, and records whose ranges
// would cost more than the whole record, counted this way, are read whole.
// Measured on a year of 10,000 project cards: reading the 5 KB between two
// fields of a card costs more than a batched read of its own.
qint64 costOfOneRead(bool ring)
{
    return ring ? 4 * 1024 : 40 * 1024;
}

std::vector<ByteRange> joined(std::vector<ByteRange> ranges, qint64 gapWorthSkipping)
{
    std::sort(ranges.begin(), ranges.end(),
              [](const ByteRange &a, const ByteRange &b) { return a.offset < b.offset; });
    std::vector<ByteRange> result;
    for (const ByteRange &range : ranges) {
        if (range.length <= 0)
            continue;
        if (!result.empty() && range.offset - result.back().end() < gapWorthSkipping) {
            ByteRange &last = result.back();
            last.length = std::max(last.end(), range.end()) - last.offset;
        } else {
            result.push_back(range);
        }
    }
    return result;
}

// The buffer reads go to, kept for the thread's next reads: memory that is
// written for the first time costs far more than reading into memory
// already there. A read made while another one holds it (from inside a
// visit) gets a buffer of its own.
class ReadBuffer
{
public:
    explicit ReadBuffer(size_t bytes)
    {
        thread_local std::vector<char> kept;
        thread_local bool keptInUse = false;
        if (!keptInUse) {
            keptInUse = true;
            m_release = &keptInUse;
            m_buffer = &kept;
        } else {
            m_buffer = &m_own;
        }
        if (m_buffer->size() < bytes)
            m_buffer->resize(bytes);
    }
    ~ReadBuffer()
    {
        if (m_release)
            *m_release = false;
    }
    ReadBuffer(const ReadBuffer &) = delete;
    ReadBuffer &operator=(const ReadBuffer &) = delete;

    char *data() { return m_buffer->data(); }

private:
    std::vector<char> m_own;
    std::vector<char> *m_buffer = nullptr;
    bool *m_release = nullptr;
};

// The threads that read the runs of a scan beside the calling thread. They
// stay for the next scan, and so do their read buffers and rings.
QThreadPool &runThreads()
{
    static QThreadPool *const pool = [] {
        auto *made = new QThreadPool; // lives as long as the program
        made->setMaxThreadCount(RecordRangeReader::MostThreads - 1);
        made->setExpiryTimeout(-1);
        return made;
    }();
    return *pool;
}

} // namespace

RecordRangeReader::RecordRangeReader(RecordFile &file, std::vector<ByteRange> ranges,
                                     Strategy strategy)
    : m_file(file)
{
    const qint64 recordSize = file.recordSize();
    for (ByteRange &range : ranges) {
        range.offset = std::clamp<int>(range.offset, 0, int(recordSize));
        range.length = std::clamp<int>(range.length, 0, int(recordSize) - range.offset);
    }
    const qint64 readCost = costOfOneRead(ReadRing::ofThisThread() != nullptr);
    m_ranges = joined(std::move(ranges), readCost);
    qint64 separateCost = 0;
    for (const ByteRange &range : m_ranges) {
        m_pieces.push_back({range, m_bytesPerRecord});
        m_bytesPerRecord += range.length;
        separateCost += readCost + range.length;
    }
    m_wholeRecords = strategy == Strategy::Cheapest ? separateCost >= recordSize
                                                    : strategy == Strategy::WholeRecords;
}

void RecordRangeReader::scan(const Visit &visit, qint64 from, qint64 to)
{
    const auto [first, end] = clampedToFile(from, to);
    scanRecords(visit, first, end);
}

void RecordRangeReader::read(const std::vector<qint64> &indices, const Visit &visit)
{
    checkExist(indices);
    readRecords(indices, visit);
}

std::pair<qint64, qint64> RecordRangeReader::clampedToFile(qint64 from, qint64 to) const
{
    const qint64 count = m_file.Count();
    from = std::clamp<qint64>(from, 0, count);
    to = to < 0 ? count : std::clamp(to, from, count);
    return {from, to};
}

void RecordRangeReader::checkExist(std::span<const qint64> indices) const
{
    const qint64 count = m_file.Count();
    for (const qint64 index : indices) {
        if (index < 0 || index >= count)
            throw ArchiveAccessError(m_file.path(),
                                     QStringLiteral("Record %1 does not exist").arg(index));
    }
}

// Neither this nor readRecords() asks the file anything: the threads of a
// scan in runs call them at once.
void RecordRangeReader::scanRecords(const Visit &visit, qint64 from, qint64 to)
{
    if (from >= to)
        return;
    if (m_wholeRecords) {
        readRuns(visit, from, to);
        return;
    }
    // The indices of one batch at a time, so that memory stays small.
    const qint64 batch = recordsInBatch();
    std::vector<qint64> indices;
    bool goOn = true;
    for (qint64 first = from; first < to && goOn; first += batch) {
        indices.clear();
        for (qint64 index = first; index < std::min(to, first + batch); ++index)
            indices.push_back(index);
        readPieces(indices, [&](qint64 index, const RecordBytes &record) {
            goOn = visit(index, record);
            return goOn;
        });
    }
}

void RecordRangeReader::readRecords(std::span<const qint64> indices, const Visit &visit)
{
    if (!m_wholeRecords) {
        const qint64 batch = recordsInBatch();
        bool goOn = true;
        for (size_t first = 0; first < indices.size() && goOn; first += size_t(batch)) {
            const size_t end = std::min(indices.size(), first + size_t(batch));
            readPieces(indices.subspan(first, end - first),
                       [&](qint64 index, const RecordBytes &record) {
                           goOn = visit(index, record);
                           return goOn;
                       });
        }
        return;
    }
    // Runs of consecutive indices are read at once.
    bool goOn = true;
    for (size_t first = 0; first < indices.size() && goOn;) {
        size_t end = first + 1;
        while (end < indices.size() && indices[end] == indices[end - 1] + 1)
            ++end;
        readRuns([&](qint64 index, const RecordBytes &record) {
            goOn = visit(index, record);
            return goOn;
        }, indices[first], indices[end - 1] + 1);
        first = end;
    }
}

void RecordRangeReader::readRuns(const Visit &visit, qint64 from, qint64 to)
{
    const qint64 recordSize = m_file.recordSize();
    const qint64 perRun = std::max<qint64>(1, RunBytes / recordSize);
    ReadBuffer held(size_t(std::min(perRun, to - from) * recordSize));
    char *buffer = held.data();
    const int fd = m_file.nativeHandle();
    for (qint64 first = from; first < to; first += perRun) {
        const qint64 records = std::min(perRun, to - first);
        const PositionedRead run{first * recordSize, int(records * recordSize), buffer};
        if (const int error = readEach(fd, {&run, 1}))
            fail(error);
        for (qint64 i = 0; i < records; ++i) {
            if (!visit(first + i, RecordBytes(buffer + i * recordSize)))
                return;
        }
    }
}

void RecordRangeReader::readPieces(std::span<const qint64> indices, const Visit &visit)
{
    const qint64 recordSize = m_file.recordSize();
    ReadBuffer held(indices.size() * size_t(m_bytesPerRecord));
    char *buffer = held.data();
    std::vector<PositionedRead> reads;
    reads.reserve(indices.size() * m_pieces.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        char *slot = buffer + i * size_t(m_bytesPerRecord);
        for (const RecordBytes::Piece &piece : m_pieces)
            reads.push_back({indices[i] * recordSize + piece.range.offset, piece.range.length,
                             slot + piece.place});
    }
    const int fd = m_file.nativeHandle();
    ReadRing *ring = ReadRing::ofThisThread();
    if (const int error = ring ? ring->readAll(fd, reads) : readEach(fd, reads))
        fail(error);
    for (size_t i = 0; i < indices.size(); ++i) {
        const RecordBytes record(buffer + i * size_t(m_bytesPerRecord), &m_pieces);
        if (!visit(indices[i], record))
            return;
    }
}

void RecordRangeReader::fail(int error) const
{
    const QString reason = error > 0 ? QString::fromLocal8Bit(std::strerror(error))
                                     : QStringLiteral("The read did not complete");
    throw ArchiveAccessError(m_file.path(), reason);
}

int RecordRangeReader::threadsFor(qint64 records) const
{
    const qint64 worthUsing = std::max<qint64>(1, records / LeastRecordsForAThread);
    return int(std::clamp<qint64>(std::min<qint64>(QThread::idealThreadCount(), worthUsing), 1,
                                  MostThreads));
}

qint64 RecordRangeReader::recordsInBatch() const
{
    return std::clamp<qint64>(BatchBytes / std::max(1, m_bytesPerRecord), 1, MostRecordsInBatch);
}

// A run of a scan on several threads is one read of whole records, or one
// batch of ranges: small enough for the threads to share the work evenly,
// large enough to cost nothing to hand out.
qint64 RecordRangeReader::recordsInRun() const
{
    return m_wholeRecords ? std::max<qint64>(1, RunBytes / m_file.recordSize()) : recordsInBatch();
}

void RecordRangeReader::scanInRuns(int threads, const VisitOfRun &visitOf, const EndOfRun &endOf,
                                   qint64 from, qint64 to)
{
    scanInRuns(threads, visitOf, FinishRun(), endOf, from, to);
}

void RecordRangeReader::scanInRuns(int threads, const VisitOfRun &visitOf,
                                   const FinishRun &finishRun, const EndOfRun &endOf, qint64 from,
                                   qint64 to)
{
    // Named, not bound: lambdas may not capture structured bindings in every
    // compiler the program is built with.
    const std::pair<qint64, qint64> bounds = clampedToFile(from, to);
    const qint64 first = bounds.first;
    const qint64 end = bounds.second;
    const qint64 perRun = recordsInRun();
    inRuns(threads, (end - first + perRun - 1) / perRun, [&](int thread, qint64 run) {
        const qint64 start = first + run * perRun;
        scanRecords(visitOf(thread, run), start, std::min(end, start + perRun));
        if (finishRun)
            finishRun(thread, run);
    }, endOf);
}

void RecordRangeReader::inRuns(int threads, qint64 runs,
                               const std::function<void(int thread, qint64 run)> &readRun,
                               const EndOfRun &endOf)
{
    threads = int(std::clamp<qint64>(std::min<qint64>(threads, runs), 1, MostThreads));
    std::atomic<qint64> nextRun = 0;
    // No run after a failed one is worth reading.
    std::atomic<qint64> firstFailed = runs;
    std::vector<std::exception_ptr> failures(static_cast<size_t>(runs));
    const auto readRuns = [&](int thread) {
        for (qint64 run = nextRun++; run < runs && run < firstFailed; run = nextRun++) {
            try {
                readRun(thread, run);
            } catch (...) {
                failures[size_t(run)] = std::current_exception();
                qint64 failed = firstFailed;
                while (run < failed && !firstFailed.compare_exchange_weak(failed, run)) {
                }
            }
        }
    };
    // A semaphore rather than std::latch, whose wait MinGW's C++ library of
    // GCC 12 can miss the last count of, hanging the scan on Windows.
    QSemaphore othersDone;
    for (int thread = 1; thread < threads; ++thread) {
        runThreads().start([&, thread] {
            readRuns(thread);
            othersDone.release();
        });
    }
    readRuns(0);
    othersDone.acquire(threads - 1);
    for (qint64 run = 0; run < runs; ++run) {
        endOf(run);
        if (failures[size_t(run)])
            std::rethrow_exception(failures[size_t(run)]);
    }
}

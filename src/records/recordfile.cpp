#include "records/recordfile.h"

#include "records/recordjournal.h"

#include <algorithm>
#include <cstring>

namespace {

// Scans read this many bytes at a time (whole records, at least one).
constexpr qint64 ScanBufferBytes = 1 << 20;

[[noreturn]] void failWith(const QString &path, const QString &reason)
{
    throw ArchiveAccessError(path, reason);
}

} // namespace

RecordFile::RecordFile(QString path, qint64 recordSize)
    : m_path(std::move(path)), m_recordSize(recordSize), m_file(m_path)
{
}

RecordFile::~RecordFile()
{
    // Failures were reported by Close() when the caller wanted to know. The
    // lock goes before the descriptor it was taken on.
    m_lock.release();
    m_file.close();
}

void RecordFile::Open(Access access)
{
    const FileLock::Mode mode =
        access == Access::Write ? FileLock::Mode::Exclusive : FileLock::Mode::Shared;
    if (m_file.isOpen()) {
        if (mode == FileLock::Mode::Exclusive && m_lock.mode() != mode)
            lock(mode);
        return;
    }
    // ReadWrite creates a missing file empty and never truncates an existing
    // one. Unbuffered: every write reaches the system at once, so its failure
    // belongs to the operation that caused it.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail();
    m_lock.attach(m_file.handle());
    try {
        lock(mode);
        recoverInterruptedWrite();
    } catch (const ArchiveAccessError &) {
        m_lock.release();
        m_file.close();
        throw;
    }
}

void RecordFile::lock(FileLock::Mode mode)
{
    if (!m_lock.acquire(mode))
        throw ArchiveAccessError(m_path, m_lock.failureReason(), m_lock.failedForAnother());
}

void RecordFile::recoverInterruptedWrite()
{
    RecordJournal journal(m_path);
    // A writer holds the exclusive lock for as long as its journal exists, so
    // a journal seen under any lock was left by a write that never finished.
    if (!journal.exists())
        return;
    const FileLock::Mode held = m_lock.mode();
    if (held != FileLock::Mode::Exclusive) {
        // Two readers that both wanted to turn their shared lock into an
        // exclusive one would wait for each other: let go first.
        m_lock.release();
        lock(FileLock::Mode::Exclusive);
    }
    journal.recover(m_file.handle());
    if (held != FileLock::Mode::Exclusive)
        lock(held);
}

void RecordFile::lockForWriting()
{
    // A file opened to read only: no other instance may use it from here on.
    if (m_lock.mode() != FileLock::Mode::Exclusive)
        lock(FileLock::Mode::Exclusive);
}

void RecordFile::writeThroughJournal(qint64 offset, const QByteArray &record)
{
    RecordJournal(m_path).write(m_file.handle(), offset, record);
}

qint64 RecordFile::Count() const
{
    if (!m_file.isOpen())
        failWith(m_path, QStringLiteral("The file is not open"));
    return m_file.size() / m_recordSize;
}

QByteArray RecordFile::ReadAt(qint64 index)
{
    if (index < 0 || index >= Count())
        failWith(m_path, QStringLiteral("Record %1 does not exist").arg(index));
    seekTo(index);
    QByteArray record = m_file.read(m_recordSize);
    if (record.size() != m_recordSize)
        fail();
    return record;
}

void RecordFile::WriteAt(qint64 index, const QByteArray &record)
{
    // Positions never change: only a record that exists is overwritten.
    if (index < 0 || index >= Count())
        failWith(m_path, QStringLiteral("Record %1 does not exist").arg(index));
    if (record.size() != m_recordSize)
        failWith(m_path, QStringLiteral("A record of %1 bytes does not fit").arg(record.size()));
    lockForWriting();
    writeThroughJournal(index * m_recordSize, record);
}

qint64 RecordFile::Append(const QByteArray &record)
{
    if (record.size() != m_recordSize)
        failWith(m_path, QStringLiteral("A record of %1 bytes does not fit").arg(record.size()));
    if (!m_file.isOpen())
        failWith(m_path, QStringLiteral("The file is not open"));
    lockForWriting();
    // Counted under the exclusive lock: no other instance appends in between.
    // A trailing partial record is shorter than a record, so the new one
    // covers it completely.
    const qint64 index = Count();
    writeThroughJournal(index * m_recordSize, record);
    return index + 1;
}

void RecordFile::Scan(const std::function<bool(qint64, const QByteArray &)> &visit, qint64 from)
{
    const qint64 count = Count();
    const qint64 recordsPerRead = std::max<qint64>(1, ScanBufferBytes / m_recordSize);
    QByteArray buffer(recordsPerRead * m_recordSize, Qt::Uninitialized);
    // One record buffer for the whole scan: a visitor that keeps a record
    // keeps its own copy, because writing into a shared array detaches it.
    QByteArray record(m_recordSize, Qt::Uninitialized);

    for (qint64 first = std::max<qint64>(0, from); first < count; first += recordsPerRead) {
        const qint64 inBuffer = std::min(recordsPerRead, count - first);
        const qint64 bytes = inBuffer * m_recordSize;
        // Seek each time: the visitor may have used the file in between.
        seekTo(first);
        if (m_file.read(buffer.data(), bytes) != bytes)
            fail();
        for (qint64 i = 0; i < inBuffer; ++i) {
            std::memcpy(record.data(), buffer.constData() + i * m_recordSize, m_recordSize);
            if (!visit(first + i, record))
                return;
        }
    }
}

void RecordFile::Close()
{
    if (!m_file.isOpen())
        return;
    m_lock.release();
    // close() clears the error state when flushing and closing succeed.
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        fail();
}

void RecordFile::fail() const
{
    QString reason = m_file.errorString();
    if (m_file.error() == QFileDevice::NoError || reason.isEmpty())
        reason = QStringLiteral("The read or write did not complete");
    throw ArchiveAccessError(m_path, reason);
}

void RecordFile::seekTo(qint64 index)
{
    if (!m_file.seek(index * m_recordSize))
        fail();
}

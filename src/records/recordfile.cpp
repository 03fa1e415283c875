#include "records/recordfile.h"

#include "records/recordjournal.h"
#include "records/regularfile.h"

#include <QFileInfo>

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
    : m_path(std::move(path)), m_recordSize(recordSize)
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
    if (isOpen()) {
        if (access == Access::Write)
            lockForWriting();
        return;
    }
    const bool toWrite = access == Access::Write;
    openFile(toWrite);
    if (m_missing)
        return;
    try {
        lock(toWrite ? FileLock::Mode::Exclusive : FileLock::Mode::Shared);
        recoverInterruptedWrite();
    } catch (const ArchiveAccessError &) {
        m_lock.release();
        m_file.close();
        m_writable = false;
        throw;
    }
}

void RecordFile::openFile(bool toWrite)
{
    m_lock.release();
    m_file.close();
    m_missing = false;
    m_writable = false;
    using regularfile::Refusal;
    Refusal refusal = Refusal::None;
    int error = 0;
    const int fd = regularfile::openRegular(
        m_path, toWrite ? regularfile::Use::ReadWriteCreate : regularfile::Use::Read, &refusal, &error);
    if (fd < 0) {
        // Nothing to read is an empty archive; only a save creates the file.
        if (!toWrite && refusal == Refusal::Missing) {
            m_missing = true;
            return;
        }
        const QString reason = qt_error_string(error);
        if (refusal == Refusal::Link)
            throw ArchiveAccessError(m_path, reason, ArchiveAccessError::Cause::NotRegular,
                                     QFileInfo(m_path).fileName());
        if (refusal == Refusal::DiskFull)
            throw ArchiveAccessError(m_path, reason, ArchiveAccessError::Cause::DiskFull);
        if (refusal == Refusal::InUse)
            throw ArchiveAccessError(m_path, reason, ArchiveAccessError::Cause::InUse);
        // A FIFO, a device or a folder at the name: as any file that cannot
        // be opened.
        failWith(m_path, refusal == Refusal::NotRegular ? QStringLiteral("Not a regular file") : reason);
    }
    // Unbuffered: every write reaches the system at once, so its failure
    // belongs to the operation that caused it.
    const QIODevice::OpenMode mode =
        (toWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered;
    if (!m_file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        regularfile::closeFile(fd);
        fail();
    }
    m_writable = toWrite;
}

void RecordFile::lock(FileLock::Mode mode)
{
    if (m_lock.mode() == FileLock::Mode::Unlocked)
        m_lock.attach(m_file.handle());
    if (m_lock.acquire(mode))
        return;
    const ArchiveAccessError::Cause cause = m_lock.failedForAnother()
        ? ArchiveAccessError::Cause::InUse
        : m_lock.failedForNoLocks() ? ArchiveAccessError::Cause::NoLocks
                                    : ArchiveAccessError::Cause::Access;
    throw ArchiveAccessError(m_path, m_lock.failureReason(), cause);
}

void RecordFile::recoverInterruptedWrite()
{
    RecordJournal journal(m_path, m_recordSize);
    // A writer holds the exclusive lock for as long as its journal exists, so
    // a journal seen under any lock was left by a write that never finished.
    if (!journal.exists())
        return;
    const FileLock::Mode held = m_lock.mode();
    if (held != FileLock::Mode::Exclusive) {
        // Two readers that both wanted to turn their shared lock into an
        // exclusive one would wait for each other: let go first. Playing the
        // journal back writes, so a file opened to read is opened again.
        m_lock.release();
        if (!m_writable)
            openFile(true);
        lock(FileLock::Mode::Exclusive);
    }
    journal.recover(m_file.handle());
    if (held != FileLock::Mode::Exclusive)
        lock(held);
}

void RecordFile::lockForWriting()
{
    // No other instance may use the file from here on. A shared lock is let
    // go before the exclusive one is asked for: waiting for it while keeping
    // the shared one would wait forever on another reader doing the same.
    if (m_lock.mode() == FileLock::Mode::Exclusive)
        return;
    m_lock.release();
    if (!m_writable)
        openFile(true);
    lock(FileLock::Mode::Exclusive);
    recoverInterruptedWrite();
}

QString RecordFile::keepDamagedEnd(qint64 wholeRecordsEnd)
{
    const qint64 size = m_file.size();
    const QString keptAs = regularfile::freeNameBeside(m_path, QStringLiteral("-fine-danneggiata"));
    if (!regularfile::copyIntoNewFile(m_file.handle(), wholeRecordsEnd, size - wholeRecordsEnd, keptAs)) {
        const int error = regularfile::lastError();
        const QString reason = QStringLiteral("Damaged end kept as %1: %2").arg(keptAs, qt_error_string(error));
        switch (regularfile::refusalOf(error)) {
        case regularfile::Refusal::DiskFull:
            throw ArchiveAccessError(m_path, reason, ArchiveAccessError::Cause::DiskFull);
        case regularfile::Refusal::NoRights:
            throw ArchiveAccessError(m_path, reason, ArchiveAccessError::Cause::FolderNoNewFiles);
        default:
            failWith(m_path, reason);
        }
    }
    return keptAs;
}

void RecordFile::writeThroughJournal(qint64 offset, const QByteArray &record)
{
    RecordJournal(m_path, m_recordSize).write(m_file.handle(), offset, record);
}

qint64 RecordFile::Count() const
{
    if (m_missing)
        return 0;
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
    if (!isOpen())
        failWith(m_path, QStringLiteral("The file is not open"));
    lockForWriting();
    // Counted under the exclusive lock: no other instance appends in between.
    // A trailing partial record is shorter than a record, so the new one
    // covers it completely; its bytes are kept aside first.
    const qint64 index = Count();
    if (m_file.size() == index * m_recordSize) {
        writeThroughJournal(index * m_recordSize, record);
        return index + 1;
    }
    const QString keptAs = keepDamagedEnd(index * m_recordSize);
    try {
        writeThroughJournal(index * m_recordSize, record);
    } catch (const ArchiveAccessError &) {
        // The damaged bytes are still in the archive, or in its journal.
        regularfile::removeName(keptAs);
        throw;
    }
    noteForUser(damagedEndMessage(QFileInfo(keptAs).fileName()));
    return index + 1;
}

void RecordFile::scan(const std::function<bool(qint64, const QByteArray &)> &visit, qint64 from)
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
    m_missing = false;
    m_writable = false;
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

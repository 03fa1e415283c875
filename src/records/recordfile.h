#pragma once

#include "records/archiveerror.h"
#include "records/filelock.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <stdexcept>

// A file of fixed-size records with no header. Record k (0-based) starts at
// byte k × recordSize; a trailing partial record is not counted and is
// overwritten by the next append. The file is closed on every path: by
// Close() or at the latest by the destructor.
//
// The folder may be shared by several instances of the program. From Open()
// to Close() the file is locked (FileLock): shared for an action that only
// reads, exclusive for one that writes. Every write goes through the file's
// rollback journal (RecordJournal), so a card is either written whole or left
// as it was, also when the program dies in the middle.
class RecordFile
{
public:
    // What the action that opens the file is going to do with it.
    enum class Access { Read, Write };

    RecordFile(QString path, qint64 recordSize);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens for what the action does: to read only, or to read and write.
    // Reading needs no write access; a missing file reads as an empty one
    // and is not created. Writing creates a missing file empty first. An
    // existing file is never recreated or truncated. A link or a special
    // file at the name is refused. A write that was cut short last time is
    // undone first. A lock that another instance keeps longer than
    // FileLock::patience() makes the opening fail, and so does a folder whose
    // file system keeps no locks when the action writes.
    //
    // A file opened to read becomes one opened to write at its first
    // WriteAt() or Append(), or at Open(Access::Write): the read lock is let
    // go before the write lock is asked for (two readers turning writers at
    // once would wait for each other), so another instance may write in
    // between. Append() counts again under the write lock; a caller that
    // compares a card before overwriting it reads it again after
    // Open(Access::Write), as the card save does.
    void Open(Access access = Access::Read);
    qint64 Count() const;
    QByteArray ReadAt(qint64 index);
    // Whole or not at all: a failure leaves every byte of the file as it was.
    void WriteAt(qint64 index, const QByteArray &record);
    // Writes at index Count() and answers the new record's 1-based position.
    // A failure leaves the file as it was: no card is added.
    qint64 Append(const QByteArray &record);
    // Reads the records in file order, one at a time, from `from` on; the
    // visitor answers false to stop early. Memory does not grow with the file.
    void scan(const std::function<bool(qint64 index, const QByteArray &record)> &visit,
              qint64 from = 0);
    void Close();

    QString path() const { return m_path; }
    qint64 recordSize() const { return m_recordSize; }
    bool isOpen() const { return m_file.isOpen() || m_missing; }
    // The open file's system handle, for the reads of chosen byte ranges
    // (RecordRangeReader) made between Open() and Close().
    int nativeHandle() const { return m_file.handle(); }

private:
    [[noreturn]] void fail() const;
    void seekTo(qint64 index);
    void openFile(bool toWrite);
    void lock(FileLock::Mode mode);
    void lockForWriting();
    void recoverInterruptedWrite();
    // Copies the bytes after the last whole record into a new file beside
    // the archive and answers its path.
    QString keepDamagedEnd(qint64 wholeRecordsEnd);
    void writeThroughJournal(qint64 offset, const QByteArray &record);

    QString m_path;
    qint64 m_recordSize;
    QFile m_file;
    FileLock m_lock;
    bool m_writable = false; // opened to read and write
    bool m_missing = false;  // opened to read a file that does not exist
};

// A record file whose records are decoded into a record type. Record supplies
// `static constexpr int Size`, `static Record decode(const QByteArray &)` and
// `QByteArray encode() const`.
template <class Record>
class TypedRecordFile
{
public:
    using Access = RecordFile::Access;

    explicit TypedRecordFile(QString path) : m_file(std::move(path), Record::Size) {}

    void Open(Access access = Access::Read) { m_file.Open(access); }
    qint64 Count() const { return m_file.Count(); }
    Record ReadAt(qint64 index) { return Record::decode(m_file.ReadAt(index)); }
    void WriteAt(qint64 index, const Record &record) { m_file.WriteAt(index, record.encode()); }
    qint64 Append(const Record &record) { return m_file.Append(record.encode()); }
    void scan(const std::function<bool(qint64 index, const Record &record)> &visit, qint64 from = 0)
    {
        m_file.scan([&](qint64 index, const QByteArray &bytes) {
            return visit(index, Record::decode(bytes));
        }, from);
    }
    void Close() { m_file.Close(); }
    QString path() const { return m_file.path(); }

private:
    RecordFile m_file;
};

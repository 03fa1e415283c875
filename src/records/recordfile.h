#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <stdexcept>

// The failure of any access to an archive file: open, create, position, read,
// write or close. It carries the system's own error text, which the screens do
// not show (they show their fixed access message).
class ArchiveAccessError : public std::runtime_error
{
public:
    ArchiveAccessError(const QString &path, const QString &systemError);
    QString path() const { return m_path; }
    QString systemError() const { return m_systemError; }

private:
    QString m_path;
    QString m_systemError;
};

// What the screens tell the user when an archive cannot be opened, read or
// written: the system's own reason stays inside the error.
QString archiveAccessMessage();

// A file of fixed-size records with no header. Record k (0-based) starts at
// byte k × recordSize; a trailing partial record is not counted and is
// overwritten by the next append. The file is closed on every path: by
// Close() or at the latest by the destructor.
class RecordFile
{
public:
    RecordFile(QString path, qint64 recordSize);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens for reading and writing; a missing file is created empty first.
    // An existing file is never recreated or truncated.
    void Open();
    qint64 Count() const;
    QByteArray ReadAt(qint64 index);
    void WriteAt(qint64 index, const QByteArray &record);
    // Writes at index Count() and answers the new record's 1-based position.
    qint64 Append(const QByteArray &record);
    // Reads the records in file order, one at a time, from `from` on; the
    // visitor answers false to stop early. Memory does not grow with the file.
    void Scan(const std::function<bool(qint64 index, const QByteArray &record)> &visit,
              qint64 from = 0);
    void Close();

    QString path() const { return m_path; }
    qint64 recordSize() const { return m_recordSize; }
    bool isOpen() const { return m_file.isOpen(); }
    // The open file's system handle, for the reads of chosen byte ranges
    // (RecordRangeReader) made between Open() and Close().
    int nativeHandle() const { return m_file.handle(); }

private:
    [[noreturn]] void fail() const;
    void seekTo(qint64 index);

    QString m_path;
    qint64 m_recordSize;
    QFile m_file;
};

// A record file whose records are decoded into a record type. Record supplies
// `static constexpr int Size`, `static Record decode(const QByteArray &)` and
// `QByteArray encode() const`.
template <class Record>
class TypedRecordFile
{
public:
    explicit TypedRecordFile(QString path) : m_file(std::move(path), Record::Size) {}

    void Open() { m_file.Open(); }
    qint64 Count() const { return m_file.Count(); }
    Record ReadAt(qint64 index) { return Record::decode(m_file.ReadAt(index)); }
    void WriteAt(qint64 index, const Record &record) { m_file.WriteAt(index, record.encode()); }
    qint64 Append(const Record &record) { return m_file.Append(record.encode()); }
    void Scan(const std::function<bool(qint64 index, const Record &record)> &visit, qint64 from = 0)
    {
        m_file.Scan([&](qint64 index, const QByteArray &bytes) {
            return visit(index, Record::decode(bytes));
        }, from);
    }
    void Close() { m_file.Close(); }
    QString path() const { return m_file.path(); }

private:
    RecordFile m_file;
};

#include "records/recordfile.h"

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

QString archiveAccessMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

ArchiveAccessError::ArchiveAccessError(const QString &path, const QString &systemError)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, systemError).toStdString()),
      m_path(path),
      m_systemError(systemError)
{
}

RecordFile::RecordFile(QString path, qint64 recordSize)
    : m_path(std::move(path)), m_recordSize(recordSize), m_file(m_path)
{
}

RecordFile::~RecordFile()
{
    // Failures were reported by Close() when the caller wanted to know.
    m_file.close();
}

void RecordFile::Open()
{
    if (m_file.isOpen())
        return;
    // ReadWrite creates a missing file empty and never truncates an existing
    // one. Unbuffered: every write reaches the system at once, so its failure
    // belongs to the operation that caused it.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail();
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
    seekTo(index);
    if (m_file.write(record) != m_recordSize)
        fail();
}

qint64 RecordFile::Append(const QByteArray &record)
{
    if (record.size() != m_recordSize)
        failWith(m_path, QStringLiteral("A record of %1 bytes does not fit").arg(record.size()));
    // A trailing partial record is shorter than a record, so the new one
    // covers it completely.
    const qint64 index = Count();
    seekTo(index);
    if (m_file.write(record) != m_recordSize)
        fail();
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

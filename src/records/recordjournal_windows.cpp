// The journal on Windows: positioned WriteFile, FlushFileBuffers for
// durability, SetFileInformationByHandle for the size, UTF-16 paths.
// Windows flushes a file's name with its metadata (NTFS journals it), and an
// application cannot flush a folder, so no folder is synced here.
#include "records/recordjournal.h"

#include "records/archiveerror.h"
#include "records/readring.h"
#include "records/windowserror.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include <io.h>
#include <windows.h>

namespace {

const QByteArray Mark = QByteArrayLiteral("TRVJRNL1");
constexpr qint64 HeaderBytes = 8 + 3 * 8;
constexpr qint64 ChecksumBytes = 32;
// Far more than a record; a larger file beside the archive is no journal of
// this program.
constexpr qint64 LargestJournal = 16 * 1024 * 1024;

QByteArray checksumOf(const char *data, qint64 size)
{
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha256);
}

void appendNumber(QByteArray &bytes, qint64 value)
{
    char buffer[8];
    qToLittleEndian<qint64>(value, buffer);
    bytes.append(buffer, 8);
}

qint64 numberAt(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<qint64>(bytes.constData() + at);
}

HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

const wchar_t *nativePath(const QString &path, std::wstring &storage)
{
    storage = QDir::toNativeSeparators(path).toStdWString();
    return storage.c_str();
}

// Writes all of `bytes` at `offset`; answers how many reached the file. On a
// shortfall GetLastError() tells why.
qint64 writeFully(int fd, const QByteArray &bytes, qint64 offset)
{
    const HANDLE handle = handleOf(fd);
    qint64 done = 0;
    while (done < bytes.size()) {
        const quint64 at = quint64(offset + done);
        OVERLAPPED where{};
        where.Offset = DWORD(at & 0xffffffffu);
        where.OffsetHigh = DWORD(at >> 32);
        DWORD written = 0;
        if (!WriteFile(handle, bytes.constData() + done, DWORD(bytes.size() - done), &written, &where))
            break;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            break;
        }
        done += written;
    }
    return done;
}

bool flush(int fd)
{
    return FlushFileBuffers(handleOf(fd));
}

std::optional<qint64> sizeOf(int fd)
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handleOf(fd), &size))
        return std::nullopt;
    return qint64(size.QuadPart);
}

// Sets the file's end without moving its pointer.
bool resize(int fd, qint64 size)
{
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    return SetFileInformationByHandle(handleOf(fd), FileEndOfFileInfo, &end, sizeof end);
}

QString systemReason()
{
    return windowsErrorText(GetLastError());
}

} // namespace

RecordJournal::RecordJournal(const QString &dataPath)
    : m_path(dataPath + QStringLiteral("-journal")), m_dataPath(dataPath)
{
}

bool RecordJournal::exists() const
{
    // Not QFileInfo: nothing cached, and a link counts whatever it names.
    std::wstring path;
    return GetFileAttributesW(nativePath(m_path, path)) != INVALID_FILE_ATTRIBUTES;
}

QByteArray RecordJournal::encode(const Entry &entry)
{
    QByteArray bytes = Mark;
    appendNumber(bytes, entry.offset);
    appendNumber(bytes, entry.oldSize);
    appendNumber(bytes, entry.kept.size());
    bytes += entry.kept;
    bytes += checksumOf(bytes.constData(), bytes.size());
    return bytes;
}

bool RecordJournal::decode(const QByteArray &bytes, Entry &entry)
{
    if (bytes.size() < HeaderBytes + ChecksumBytes || !bytes.startsWith(Mark))
        return false;
    const qint64 length = numberAt(bytes, 24);
    if (length < 0 || length != bytes.size() - HeaderBytes - ChecksumBytes)
        return false;
    const qint64 checked = HeaderBytes + length;
    if (checksumOf(bytes.constData(), checked) != bytes.mid(checked))
        return false;
    entry.offset = numberAt(bytes, 8);
    entry.oldSize = numberAt(bytes, 16);
    entry.kept = bytes.mid(HeaderBytes, length);
    return entry.offset >= 0 && entry.oldSize >= entry.offset + length;
}

void RecordJournal::keep(int dataFd, qint64 offset, qint64 length)
{
    const std::optional<qint64> size = sizeOf(dataFd);
    if (!size)
        fail(systemReason());
    m_entry.offset = offset;
    m_entry.oldSize = *size;
    m_entry.kept = QByteArray(std::clamp<qint64>(*size - offset, 0, length), Qt::Uninitialized);
    const PositionedRead kept{offset, int(m_entry.kept.size()), m_entry.kept.data()};
    if (const int error = readEach(dataFd, {&kept, 1})) {
        // A file that ends early is an I/O error here.
        fail(error > 0 ? QString::fromLocal8Bit(std::strerror(error))
                       : windowsErrorText(ERROR_HANDLE_EOF));
    }

    const QByteArray bytes = encode(m_entry);
    QFile journal(m_path);
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail(journal.errorString());
    const bool written = writeFully(journal.handle(), bytes, 0) == bytes.size()
        && flush(journal.handle());
    const QString reason = systemReason();
    journal.close();
    if (!written) {
        // The record file was not touched: nothing to undo.
        QFile::remove(m_path);
        fail(reason);
    }
}

void RecordJournal::write(int dataFd, qint64 offset, const QByteArray &bytes)
{
    keep(dataFd, offset, bytes.size());
    const qint64 written = writeFully(dataFd, bytes, offset);
    if (written != bytes.size() || !flush(dataFd)) {
        const QString reason = systemReason();
        rollBack(dataFd, written);
        fail(reason);
    }
    // The write is durable; from here on the file holds the new bytes.
    remove();
}

void RecordJournal::rollBack(int dataFd, qint64 touched)
{
    restore(dataFd, m_entry, touched);
    remove();
}

void RecordJournal::recover(int dataFd)
{
    QByteArray bytes;
    {
        QFile journal(m_path);
        if (!journal.open(QIODevice::ReadOnly)) {
            if (!exists())
                return;
            fail(journal.errorString());
        }
        if (journal.size() <= LargestJournal) {
            bytes = journal.readAll();
            if (journal.error() != QFileDevice::NoError)
                fail(journal.errorString());
        }
    }
    Entry entry;
    if (decode(bytes, entry))
        restore(dataFd, entry, entry.kept.size());
    remove();
}

void RecordJournal::restore(int dataFd, const Entry &entry, qint64 touched)
{
    const QByteArray back = entry.kept.left(std::clamp<qint64>(touched, 0, entry.kept.size()));
    if (writeFully(dataFd, back, entry.offset) != back.size())
        fail(systemReason());
    const std::optional<qint64> size = sizeOf(dataFd);
    if (!size)
        fail(systemReason());
    if (*size != entry.oldSize && !resize(dataFd, entry.oldSize))
        fail(systemReason());
    if (!flush(dataFd))
        fail(systemReason());
}

void RecordJournal::remove()
{
    // The folder is not synced here, as databases do not: should the removal
    // be lost with the power, the journal is played back at the next opening
    // and the card is the old one, whole.
    std::wstring path;
    if (!DeleteFileW(nativePath(m_path, path))) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            fail(windowsErrorText(error));
    }
}

void RecordJournal::fail(const QString &reason) const
{
    throw ArchiveAccessError(m_dataPath, QStringLiteral("Journal %1: %2").arg(m_path, reason));
}

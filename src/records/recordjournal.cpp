#include "records/recordjournal.h"

#include "records/archiveerror.h"
#include "records/readring.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Writes all of `bytes` at `offset`; answers how many reached the file. On a
// shortfall errno tells why.
qint64 writeFully(int fd, const QByteArray &bytes, qint64 offset)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                         off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            break;
        }
        done += written;
    }
    return done;
}

std::optional<qint64> sizeOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return qint64(status.st_size);
}

// The journal's name in its folder is durable only once the folder is; some
// file systems cannot sync a folder, and they need not.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

QString systemReason()
{
    return qt_error_string(errno);
}

} // namespace

RecordJournal::RecordJournal(const QString &dataPath)
    : m_path(dataPath + QStringLiteral("-journal")), m_dataPath(dataPath)
{
}

bool RecordJournal::exists() const
{
    // lstat, not QFileInfo: nothing cached, and a dangling link counts.
    struct stat status {};
    return ::lstat(QFile::encodeName(m_path).constData(), &status) == 0;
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
        errno = error > 0 ? error : EIO; // a file that ends early is an I/O error here
        fail(systemReason());
    }

    const QByteArray bytes = encode(m_entry);
    QFile journal(m_path);
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail(journal.errorString());
    const bool written = writeFully(journal.handle(), bytes, 0) == bytes.size()
        && ::fdatasync(journal.handle()) == 0;
    const QString reason = systemReason();
    journal.close();
    if (!written) {
        // The record file was not touched: nothing to undo.
        QFile::remove(m_path);
        fail(reason);
    }
    syncFolderOf(m_path);
}

void RecordJournal::write(int dataFd, qint64 offset, const QByteArray &bytes)
{
    keep(dataFd, offset, bytes.size());
    const qint64 written = writeFully(dataFd, bytes, offset);
    if (written != bytes.size() || ::fdatasync(dataFd) != 0) {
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
    if (*size != entry.oldSize && ::ftruncate(dataFd, off_t(entry.oldSize)) != 0)
        fail(systemReason());
    if (::fdatasync(dataFd) != 0)
        fail(systemReason());
}

void RecordJournal::remove()
{
    // The folder is not synced here, as databases do not: should the removal
    // be lost with the power, the journal is played back at the next opening
    // and the card is the old one, whole.
    if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT)
        fail(systemReason());
}

void RecordJournal::fail(const QString &reason) const
{
    throw ArchiveAccessError(m_dataPath, QStringLiteral("Journal %1: %2").arg(m_path, reason));
}

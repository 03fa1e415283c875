#include "records/recordjournal.h"

#include "records/archiveerror.h"
#include "records/readring.h"
#include "records/regularfile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {

using regularfile::Descriptor;
using regularfile::flushData;
using regularfile::sizeOf;
using regularfile::writeAt;

const QByteArray Mark = QByteArrayLiteral("TRVJRNL2");
// The journals of earlier versions: no new bytes, nothing to check them by.
const QByteArray OldMark = QByteArrayLiteral("TRVJRNL1");
constexpr qint64 HeaderBytes = 8 + 4 * 8;
constexpr qint64 OldHeaderBytes = 8 + 3 * 8;
constexpr qint64 ChecksumBytes = 32;
// Far more than a record; a larger file beside the archive is no journal of
// this program.
constexpr qint64 LargestJournal = 16 * 1024 * 1024;
// The journal is the user's data: nobody else reads it while it exists.
constexpr unsigned JournalMode = 0600;
// Where a journal that does not belong to its archive is kept.
const QString SetAsideSuffix = QStringLiteral("-non-applicato");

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

bool checksumHolds(const QByteArray &bytes)
{
    if (bytes.size() < ChecksumBytes)
        return false;
    const qint64 checked = bytes.size() - ChecksumBytes;
    return checksumOf(bytes.constData(), checked) == bytes.mid(checked);
}

// Reads `length` bytes at `offset`, fewer where the file ends sooner.
std::optional<QByteArray> readUpTo(int fd, qint64 offset, qint64 length)
{
    QByteArray bytes(std::max<qint64>(length, 0), Qt::Uninitialized);
    const PositionedRead read{offset, int(bytes.size()), bytes.data()};
    if (const int error = readEach(fd, {&read, 1})) {
        errno = error > 0 ? error : EIO;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

RecordJournal::RecordJournal(const QString &dataPath, qint64 recordSize)
    : m_path(dataPath + QStringLiteral("-journal")), m_dataPath(dataPath), m_recordSize(recordSize)
{
}

bool RecordJournal::exists() const
{
    return regularfile::whatIsAt(m_path) != regularfile::Refusal::Missing;
}

QByteArray RecordJournal::encode(const Entry &entry)
{
    QByteArray bytes = Mark;
    appendNumber(bytes, entry.offset);
    appendNumber(bytes, entry.oldSize);
    appendNumber(bytes, entry.kept.size());
    appendNumber(bytes, entry.written.size());
    bytes += entry.kept;
    bytes += entry.written;
    bytes += checksumOf(bytes.constData(), bytes.size());
    return bytes;
}

RecordJournal::Kind RecordJournal::decode(const QByteArray &bytes, Entry &entry)
{
    if (bytes.startsWith(OldMark) && bytes.size() >= OldHeaderBytes + ChecksumBytes
        && checksumHolds(bytes))
        return Kind::OldFormat;
    if (bytes.size() < HeaderBytes + ChecksumBytes || !bytes.startsWith(Mark) || !checksumHolds(bytes))
        return Kind::Incomplete;
    const qint64 keptLength = numberAt(bytes, 24);
    const qint64 newLength = numberAt(bytes, 32);
    const qint64 payload = bytes.size() - HeaderBytes - ChecksumBytes;
    if (keptLength < 0 || newLength < 0 || keptLength > payload || newLength != payload - keptLength)
        return Kind::Incomplete;
    entry.offset = numberAt(bytes, 8);
    entry.oldSize = numberAt(bytes, 16);
    entry.kept = bytes.mid(HeaderBytes, keptLength);
    entry.written = bytes.mid(HeaderBytes + keptLength, newLength);
    return Kind::Current;
}

bool RecordJournal::belongsTo(const Entry &entry, qint64 recordSize, qint64 size,
                              const QByteArray &covered)
{
    // What a write of this program leaves: one whole record at a record's
    // place, over a card of the file or at its end, and the bytes it
    // replaced, as many as the file had there.
    if (recordSize <= 0 || entry.written.size() != recordSize || entry.offset < 0
        || entry.offset % recordSize != 0 || entry.oldSize < entry.offset)
        return false;
    if (entry.kept.size() != std::min(recordSize, entry.oldSize - entry.offset))
        return false;
    // The file as the write left it: its old size, or longer by what the
    // write appended (all of it or the part written before the end came).
    const qint64 newEnd = std::max(entry.oldSize, entry.offset + recordSize);
    if (size < entry.oldSize || size > newEnd)
        return false;
    if (covered.size() != std::min(recordSize, size - entry.offset))
        return false;
    // Every byte where the write went is the one it replaced or the one it
    // put there: a card cut anywhere in the middle passes, another card does
    // not.
    for (qint64 i = 0; i < covered.size(); ++i) {
        const char now = covered[i];
        const bool isNew = now == entry.written[i];
        const bool isOld = i < entry.kept.size() && now == entry.kept[i];
        if (!isNew && !isOld)
            return false;
    }
    return true;
}

void RecordJournal::keep(int dataFd, qint64 offset, const QByteArray &bytes)
{
    const std::optional<qint64> size = sizeOf(dataFd);
    if (!size)
        fail(errno);
    m_entry.offset = offset;
    m_entry.oldSize = *size;
    const std::optional<QByteArray> kept =
        readUpTo(dataFd, offset, std::clamp<qint64>(*size - offset, 0, bytes.size()));
    if (!kept)
        fail(errno);
    m_entry.kept = *kept;
    m_entry.written = bytes;

    const QByteArray journalBytes = encode(m_entry);
    regularfile::Refusal refusal = regularfile::Refusal::None;
    int error = 0;
    Descriptor journal(regularfile::createExclusive(m_path, JournalMode, &refusal, &error));
    if (!journal.isOpen()) {
        if (refusal == regularfile::Refusal::Link || refusal == regularfile::Refusal::NotRegular)
            refuseName();
        if (refusal == regularfile::Refusal::FolderReadOnly)
            throw ArchiveAccessError(m_dataPath,
                                     QStringLiteral("Journal %1: %2").arg(m_path, qt_error_string(error)),
                                     ArchiveAccessError::Cause::FolderNoNewFiles);
        fail(error);
    }
    const bool written = writeAt(journal.fd(), journalBytes, 0) == journalBytes.size()
        && flushData(journal.fd());
    error = errno;
    journal.close();
    if (!written) {
        // The record file was not touched: nothing to undo.
        regularfile::removeName(m_path);
        fail(error);
    }
    regularfile::syncFolderOf(m_path);
}

void RecordJournal::write(int dataFd, qint64 offset, const QByteArray &bytes)
{
    keep(dataFd, offset, bytes);
    const qint64 written = writeAt(dataFd, bytes, offset);
    if (written != bytes.size() || !flushData(dataFd)) {
        const int error = errno;
        rollBack(dataFd, written);
        fail(error);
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
    regularfile::Refusal refusal = regularfile::Refusal::None;
    int error = 0;
    Descriptor journal(regularfile::openRegular(m_path, regularfile::Use::Read, &refusal, &error));
    if (!journal.isOpen()) {
        if (refusal == regularfile::Refusal::Missing)
            return;
        // Never played back, never removed: not a journal of this program.
        if (refusal == regularfile::Refusal::Link)
            refuseName();
        fail(error);
    }
    QByteArray bytes;
    const std::optional<qint64> journalSize = sizeOf(journal.fd());
    if (!journalSize)
        fail(errno);
    if (*journalSize <= LargestJournal) {
        const std::optional<QByteArray> read = readUpTo(journal.fd(), 0, *journalSize);
        if (!read)
            fail(errno);
        bytes = *read;
    }
    Entry entry;
    switch (decode(bytes, entry)) {
    case Kind::Incomplete:
        remove();
        return;
    case Kind::OldFormat:
        setAside(&oldJournalSetAsideMessage);
        return;
    case Kind::Current:
        break;
    }
    const std::optional<qint64> size = sizeOf(dataFd);
    if (!size)
        fail(errno);
    const qint64 coveredLength = std::clamp<qint64>(*size - entry.offset, 0, m_recordSize);
    std::optional<QByteArray> covered;
    if (entry.offset >= 0 && entry.offset <= *size)
        covered = readUpTo(dataFd, entry.offset, coveredLength);
    if (!covered || !belongsTo(entry, m_recordSize, *size, *covered)) {
        setAside(&journalSetAsideMessage);
        return;
    }
    restore(dataFd, entry, entry.kept.size());
    remove();
}

void RecordJournal::restore(int dataFd, const Entry &entry, qint64 touched)
{
    const QByteArray back = entry.kept.left(std::clamp<qint64>(touched, 0, entry.kept.size()));
    if (writeAt(dataFd, back, entry.offset) != back.size())
        fail(errno);
    const std::optional<qint64> size = sizeOf(dataFd);
    if (!size)
        fail(errno);
    if (*size > entry.oldSize && !regularfile::truncateTo(dataFd, entry.oldSize))
        fail(errno);
    if (!flushData(dataFd))
        fail(errno);
}

void RecordJournal::setAside(QString (*message)(const QString &keptAs))
{
    const QString keptAs = regularfile::freeNameBeside(m_path, SetAsideSuffix);
    if (!regularfile::renameToNewName(m_path, keptAs))
        fail(errno);
    noteForUser(message(QFileInfo(keptAs).fileName()));
}

void RecordJournal::remove()
{
    // The folder is not synced here, as databases do not: should the removal
    // be lost with the power, the journal is played back at the next opening
    // and the card is the old one, whole.
    if (!regularfile::removeName(m_path))
        fail(errno);
}

void RecordJournal::fail(int error) const
{
    using regularfile::Refusal;
    const QString reason = QStringLiteral("Journal %1: %2").arg(m_path, qt_error_string(error));
    switch (regularfile::refusalOf(error)) {
    case Refusal::DiskFull:
        throw ArchiveAccessError(m_dataPath, reason, ArchiveAccessError::Cause::DiskFull);
    case Refusal::InUse:
        throw ArchiveAccessError(m_dataPath, reason, ArchiveAccessError::Cause::InUse);
    default:
        break;
    }
    throw ArchiveAccessError(m_dataPath, reason);
}

void RecordJournal::refuseName() const
{
    throw ArchiveAccessError(m_dataPath, QStringLiteral("Journal %1 is no regular file").arg(m_path),
                             ArchiveAccessError::Cause::NotRegular, QFileInfo(m_path).fileName());
}

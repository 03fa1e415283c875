// The parts of the folder's file calls that make no system call of their
// own, the same on every system.
#include "records/regularfile.h"

#include "records/readring.h"

#include <QRandomGenerator>

#include <cerrno>

namespace regularfile {

// The error numbers are the C library's on every system: the Windows calls'
// own errors are turned into them where they are met.
Refusal refusalOf(int error)
{
    // EEXIST has no case and falls to Other: createExclusive() handles it before that, by asking
    // takenBy() what holds the name.
    switch (error) {
    case 0:
        return Refusal::None;
    case ENOENT:
        return Refusal::Missing;
    case ELOOP:
        return Refusal::Link;
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return Refusal::NotRegular;
    case ENOSPC:
#ifdef EDQUOT // no quotas in the Windows C library
    case EDQUOT:
#endif
    case EFBIG:
        return Refusal::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return Refusal::NoRights;
    case EBUSY: // a file another program holds open or locked against this use
        return Refusal::InUse;
    default:
        return Refusal::Other;
    }
}

bool copyIntoNewFile(int fd, qint64 offset, qint64 length, const QString &path)
{
    // The whole range is read into memory before the new file is made, so a failed read leaves
    // nothing to remove. The size is passed on as an int, which limits `length`.
    QByteArray bytes(length, Qt::Uninitialized);
    const PositionedRead read{offset, int(bytes.size()), bytes.data()};
    if (const int error = readEach(fd, {&read, 1})) {
        errno = error > 0 ? error : EIO;
        return false;
    }
    Descriptor copy(createExclusive(path, 0600, nullptr));
    if (!copy.isOpen())
        return false;
    keepRightsOfFile(fd, copy.fd());
    const bool written = writeAt(copy.fd(), bytes, 0) == length && flushData(copy.fd());
    // Saved because close and removal may change errno. The copy is closed first, since Windows
    // cannot delete it while this unshared handle is open.
    const int error = errno;
    copy.close();
    if (!written) {
        removeName(path);
        errno = error;
        return false;
    }
    return true;
}

Replacement::Replacement(QString path) : m_path(std::move(path)) {}

Replacement::~Replacement()
{
    // After commit() the file is closed, so nothing is cancelled then.
    if (m_file.isOpen())
        cancel();
}

bool Replacement::open()
{
    // A folder is let through here and makes the final rename in commit() fail instead.
    const Refusal there = whatIsAt(m_path);
    if (there == Refusal::Link || there == Refusal::NotRegular) {
        m_refusal = there;
        return false;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        // A random value of 0x1a2b gives "<path>.00001a2b.tmp"; only a name already taken leads to
        // another attempt.
        const QString name = m_path + QStringLiteral(".%1.tmp").arg(
                                 QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        Refusal why = Refusal::None;
        const int fd = createExclusive(name, 0666, &why);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_refusal = why;
            return false;
        }
        if (there == Refusal::None)
            keepRightsAt(m_path, fd);
        if (!m_file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            closeFile(fd);
            removeName(name);
            m_refusal = Refusal::Other;
            return false;
        }
        // Set only once the file is open, so cancel() cannot remove a name this object did not
        // create.
        m_temporary = name;
        return true;
    }
    m_refusal = Refusal::Other;
    return false;
}

void Replacement::cancel()
{
    m_file.close();
    if (!m_temporary.isEmpty())
        removeName(m_temporary);
    m_temporary.clear();
}

void report(Refusal *refusal, int *error, Refusal why, int code)
{
    if (refusal)
        *refusal = why;
    if (error)
        *error = code;
    // Set last, and to 0 on success; callers that clean up must do so before report(), or errno
    // may change again.
    errno = code;
}

Refusal takenBy(const QString &path)
{
    const Refusal there = whatIsAt(path);
    // The name may have been freed since, or hold a regular file; None would read as success, so
    // both become Other.
    return there == Refusal::None || there == Refusal::Missing ? Refusal::Other : there;
}

QString freeNameBeside(const QString &path, const QString &suffix)
{
    QString name = path + suffix;
    // For "a.db" and ".bak" this tries "a.db.bak", "a.db-2.bak", "a.db-3.bak" and so on up to
    // 9999. It reserves nothing, so the name can still be taken before the caller creates it.
    for (int number = 2; whatIsAt(name) != Refusal::Missing && number < 10000; ++number)
        name = path + QStringLiteral("-%1").arg(number) + suffix;
    return name;
}

Rewrite rewrite(const QString &path, const std::function<bool(QIODevice &device)> &write)
{
    Replacement file(path);
    // Run after a failure, so it also sees a link that appeared while the new file was being
    // written and that commit() refused.
    const auto outcome = [&] {
        return file.refusal() == Refusal::Link || file.refusal() == Refusal::NotRegular
            ? Rewrite::NameRefused
            : Rewrite::Failed;
    };
    if (!file.open())
        return outcome();
    if (!write(file.device())) {
        file.cancel();
        return Rewrite::Failed;
    }
    return file.commit() ? Rewrite::Done : outcome();
}

} // namespace regularfile

/*
 * Turns the folder's file calls into POSIX system calls on plain descriptors, with paths encoded
 * by systemName() on the way. The two calls that hand out a descriptor tell their outcome through
 * report(), which sets errno as well. Error numbers are copied before cleanup, since close() and
 * unlink() can overwrite errno. Replacement::commit() ends what Replacement::open() began: it
 * syncs the temporary file, closes it, looks at the name once more and renames.
 */
#include "records/regularfile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace regularfile {

namespace {

QByteArray systemName(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

int openRegular(const QString &path, Use use, Refusal *refusal, int *error)
{
    // O_NOFOLLOW guards the last part of the path; links among the folders before it are still
    // followed. O_NONBLOCK lets a FIFO opened for reading return at once, so the type check below
    // can refuse it.
    int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    switch (use) {
    case Use::Read:
        flags |= O_RDONLY;
        break;
    case Use::ReadWrite:
        flags |= O_RDWR;
        break;
    case Use::ReadWriteCreate:
        flags |= O_RDWR | O_CREAT;
        break;
    }
    const int fd = ::open(systemName(path).constData(), flags, 0666);
    if (fd < 0) {
        const int code = errno;
        // Where the system says ELOOP for a link, it may also say so for a
        // path with too many links on the way; either way it is refused.
        report(refusal, error, code == ELOOP ? Refusal::Link : refusalOf(code), code);
        return -1;
    }
    struct stat status {};
    // Asks the descriptor, not the path, so the answer holds for the file just opened even if the
    // name changes hands meanwhile.
    if (::fstat(fd, &status) != 0) {
        const int code = errno;
        ::close(fd);
        report(refusal, error, refusalOf(code), code);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        report(refusal, error, Refusal::NotRegular, S_ISDIR(status.st_mode) ? EISDIR : ENXIO);
        return -1;
    }
    // F_SETFL sets all the status flags together, so the current ones are read first and one bit
    // is cleared.
    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
        const int code = errno;
        ::close(fd);
        report(refusal, error, Refusal::Other, code);
        return -1;
    }
    report(refusal, error, Refusal::None, 0);
    return fd;
}

int createExclusive(const QString &path, unsigned mode, Refusal *refusal, int *error)
{
    const int fd = ::open(systemName(path).constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(mode));
    if (fd >= 0) {
        report(refusal, error, Refusal::None, 0);
        return fd;
    }
    const int code = errno;
    Refusal why = refusalOf(code);
    // O_EXCL gives EEXIST for a link too, so takenBy() looks at what stands there. The code
    // reported stays EEXIST, which Replacement::open() needs to try another name.
    if (code == EEXIST || code == ELOOP)
        why = takenBy(path);
    else if (why == Refusal::NoRights)
        why = Refusal::FolderReadOnly; // a new name is the folder's to give
    report(refusal, error, why, code);
    return -1;
}

Refusal whatIsAt(const QString &path)
{
    struct stat status {};
    if (::lstat(systemName(path).constData(), &status) != 0)
        return errno == ENOENT ? Refusal::Missing : Refusal::Other;
    if (S_ISLNK(status.st_mode))
        return Refusal::Link;
    if (S_ISDIR(status.st_mode))
        return Refusal::Folder;
    return S_ISREG(status.st_mode) ? Refusal::None : Refusal::NotRegular;
}

bool sameFile(int fd, const QString &path)
{
    struct stat opened {};
    struct stat named {};
    // Inode numbers are unique within one file system, hence the device too. A link at the name
    // has its own inode and does not match.
    return ::fstat(fd, &opened) == 0 && ::lstat(systemName(path).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool renameToNewName(const QString &from, const QString &to)
{
    const QByteArray source = systemName(from);
    const QByteArray target = systemName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that rename: link() never replaces what holds
    // the new name either.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

void closeFile(int fd)
{
    ::close(fd);
}

bool removeName(const QString &path)
{
    return ::unlink(systemName(path).constData()) == 0 || errno == ENOENT;
}

qint64 writeAt(int fd, const QByteArray &bytes, qint64 offset)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        // With 10 bytes for offset 100, a write that takes 4 leaves done at 4, and the next asks
        // for 6 bytes at 104.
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

bool flushData(int fd)
{
    return ::fdatasync(fd) == 0;
}

std::optional<qint64> sizeOf(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return qint64(status.st_size);
}

bool truncateTo(int fd, qint64 size)
{
    return ::ftruncate(fd, off_t(size)) == 0;
}

void syncFolderOf(const QString &path)
{
    const QByteArray folder = systemName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool putBackInterruptedReplacement(const QString &)
{
    return false;
}

int lastError()
{
    return errno;
}

void keepRightsOfFile(int source, int copy)
{
    struct stat status {};
    // A source of 0755 gives the copy 0644; if fstat() fails, the copy keeps the mode it was
    // created with.
    if (::fstat(source, &status) == 0)
        ::fchmod(copy, status.st_mode & 0666); // as readable as the archive, no more
}

void keepRightsAt(const QString &path, int fd)
{
    struct stat old {};
    // fchmod() ignores the umask: an old 0664 comes back even where a umask of 022 made the new
    // file 0644.
    if (::lstat(systemName(path).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777); // the new version keeps the old one's rights
}

bool Replacement::commit()
{
    if (!m_file.isOpen())
        return false;
    // A write that failed earlier is remembered by m_file and need not show in fsync(). Syncing
    // comes before the rename, or a crash could leave the name on a file whose data never reached
    // the disk.
    const bool durable = m_file.error() == QFileDevice::NoError && ::fsync(m_file.handle()) == 0;
    const int code = durable ? 0 : (errno != 0 ? errno : EIO);
    m_file.close();
    if (!durable) {
        // The file is closed by now, so the destructor will not call cancel(); each failure from
        // here on removes the temporary itself.
        m_refusal = refusalOf(code) == Refusal::DiskFull ? Refusal::DiskFull : Refusal::Other;
        ::unlink(systemName(m_temporary).constData());
        return false;
    }
    // Whatever came to stand at the name meanwhile, rename() replaces the
    // name itself and writes nothing through it; the check is for the user.
    const Refusal there = whatIsAt(m_path);
    if (there == Refusal::Link || there == Refusal::NotRegular) {
        m_refusal = there;
        ::unlink(systemName(m_temporary).constData());
        return false;
    }
    if (::rename(systemName(m_temporary).constData(), systemName(m_path).constData()) != 0) {
        // A folder at the name passes the check above and fails here with EISDIR, which ends as
        // Other.
        m_refusal = refusalOf(errno) == Refusal::DiskFull ? Refusal::DiskFull : Refusal::Other;
        ::unlink(systemName(m_temporary).constData());
        return false;
    }
    return true;
}

} // namespace regularfile

// The folder's file calls on Windows.
//
// - Names go to the system in UTF-16 (the W calls), so no letter of a folder
//   name is lost.
// - A file is opened with FILE_FLAG_OPEN_REPARSE_POINT, which opens a
//   symbolic link or a junction itself instead of what it points to; the
//   handle must then be a file on a disk (GetFileType) that is no reparse
//   point and no folder. Devices (NUL, COM1, a pipe) are refused the same way.
// - Every file is shared for reading, writing and deleting, as POSIX files
//   always are: the locks (FileLock) keep two instances apart, and a file
//   open elsewhere can still be renamed aside when it is replaced.
// - A new file is made with CREATE_NEW, which fails on any name already
//   taken, a link included, and is shared with nobody while it is written.
//   Windows has no mode bits: a new file takes the rights the folder hands
//   down to its files.
// - Durability is FlushFileBuffers. An application cannot flush a folder; NTFS
//   journals its names itself.
// - Windows replaces no file that is open, not even one opened with
//   FILE_SHARE_DELETE, but it renames one: a replacement moves the old file
//   aside to "<file>-replaced", moves the new one into its place and deletes
//   the old one (each move MOVEFILE_WRITE_THROUGH). A program that holds the
//   file open without sharing its deletion makes the replacement fail and
//   the file stays as it was; one cut short between the two moves leaves the
//   old file aside, which putBackInterruptedReplacement() restores.
// - Renames to a new name never replace anything (MoveFileExW without
//   MOVEFILE_REPLACE_EXISTING).
// - Windows errors become the C library's error numbers, which the callers
//   read as on POSIX: a full disk ENOSPC, a refusal of rights EACCES (on a
//   new name: the folder allows no new file), a file another program holds
//   open or locked against this use EBUSY.
#include "records/regularfile.h"

#include "records/readring.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <optional>
#include <string>

#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// Over the user's quota on the volume; MinGW's headers lack its name.
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif

namespace regularfile {

namespace {

constexpr DWORD ShareEverything = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

int errorNumberOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_QUOTA_EXCEEDED:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    default:
        return EIO;
    }
}

// errno from the last Windows error; answers it.
int setErrorFromSystem()
{
    errno = errorNumberOf(GetLastError());
    return errno;
}

struct FileIdentity {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> identityOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                        information.nFileIndexLow};
}

// Why an open handle is no regular file: None when it is one.
Refusal kindOf(HANDLE handle)
{
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return Refusal::NotRegular;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        return Refusal::Other;
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Refusal::Link;
    if (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return Refusal::NotRegular;
    return Refusal::None;
}

// A CRT descriptor owning `handle`, as QFile and the rest of the program take
// them; binary, since no _O_TEXT is asked for. -1 (the handle closed) on failure.
int descriptorOf(HANDLE handle, bool writes)
{
    const int fd = _open_osfhandle(intptr_t(handle), writes ? _O_RDWR : _O_RDONLY);
    if (fd < 0)
        CloseHandle(handle);
    return fd;
}

QString asidePath(const QString &path)
{
    return path + QStringLiteral("-replaced");
}

bool move(const QString &from, const QString &to, DWORD flags)
{
    if (MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), flags | MOVEFILE_WRITE_THROUGH))
        return true;
    setErrorFromSystem();
    return false;
}

} // namespace

int openRegular(const QString &path, Use use, Refusal *refusal, int *error)
{
    const bool writes = use != Use::Read;
    const HANDLE handle = CreateFileW(
        nativePath(path).c_str(), GENERIC_READ | (writes ? GENERIC_WRITE : 0), ShareEverything, nullptr,
        use == Use::ReadWriteCreate ? OPEN_ALWAYS : OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int code = setErrorFromSystem();
        Refusal why = refusalOf(code);
        // A folder, or a link to one, cannot be opened as a file at all:
        // Windows says access denied.
        if (why == Refusal::NoRights) {
            const Refusal there = whatIsAt(path);
            if (there == Refusal::Link)
                why = Refusal::Link;
            else if (there == Refusal::Folder || there == Refusal::NotRegular)
                why = Refusal::NotRegular;
        }
        report(refusal, error, why, code);
        return -1;
    }
    const Refusal kind = kindOf(handle);
    if (kind != Refusal::None) {
        CloseHandle(handle);
        report(refusal, error, kind, kind == Refusal::Link ? ELOOP : ENXIO);
        return -1;
    }
    const int fd = descriptorOf(handle, writes);
    if (fd < 0) {
        report(refusal, error, Refusal::Other, EMFILE);
        return -1;
    }
    report(refusal, error, Refusal::None, 0);
    return fd;
}

int createExclusive(const QString &path, unsigned, Refusal *refusal, int *error)
{
    const HANDLE handle = CreateFileW(nativePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int code = setErrorFromSystem();
        Refusal why = refusalOf(code);
        if (code == EEXIST) {
            why = takenBy(path);
        } else if (why == Refusal::NoRights) {
            // A folder or a file being deleted at the name also says access
            // denied; otherwise the folder allows no new file.
            why = whatIsAt(path) == Refusal::Missing ? Refusal::FolderReadOnly : takenBy(path);
        }
        report(refusal, error, why, code);
        return -1;
    }
    const int fd = descriptorOf(handle, true);
    if (fd < 0) {
        DeleteFileW(nativePath(path).c_str());
        report(refusal, error, Refusal::Other, EMFILE);
        return -1;
    }
    report(refusal, error, Refusal::None, 0);
    return fd;
}

Refusal whatIsAt(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(nativePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Refusal::Missing
                                                                              : Refusal::Other;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Refusal::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return Refusal::Folder;
    return attributes & FILE_ATTRIBUTE_DEVICE ? Refusal::NotRegular : Refusal::None;
}

bool sameFile(int fd, const QString &path)
{
    const HANDLE named = CreateFileW(nativePath(path).c_str(), 0, ShareEverything, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    const std::optional<FileIdentity> there = identityOf(named);
    CloseHandle(named);
    const std::optional<FileIdentity> here = identityOf(handleOf(fd));
    return there && here && *there == *here;
}

bool renameToNewName(const QString &from, const QString &to)
{
    return move(from, to, 0);
}

void closeFile(int fd)
{
    _close(fd);
}

bool removeName(const QString &path)
{
    if (DeleteFileW(nativePath(path).c_str()))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return true;
    errno = errorNumberOf(error);
    return false;
}

int lastError()
{
    return errno;
}

qint64 writeAt(int fd, const QByteArray &bytes, qint64 offset)
{
    const HANDLE handle = handleOf(fd);
    qint64 done = 0;
    while (done < bytes.size()) {
        const quint64 at = quint64(offset + done);
        OVERLAPPED where{};
        where.Offset = DWORD(at & 0xffffffffu);
        where.OffsetHigh = DWORD(at >> 32);
        DWORD written = 0;
        if (!WriteFile(handle, bytes.constData() + done, DWORD(bytes.size() - done), &written, &where)) {
            setErrorFromSystem();
            break;
        }
        if (written == 0) {
            errno = ENOSPC;
            break;
        }
        done += written;
    }
    return done;
}

bool flushData(int fd)
{
    if (FlushFileBuffers(handleOf(fd)))
        return true;
    setErrorFromSystem();
    return false;
}

std::optional<qint64> sizeOf(int fd)
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handleOf(fd), &size)) {
        setErrorFromSystem();
        return std::nullopt;
    }
    return qint64(size.QuadPart);
}

bool truncateTo(int fd, qint64 size)
{
    // SetEndOfFile cuts at the file pointer; the pointer is put back after.
    const HANDLE handle = handleOf(fd);
    LARGE_INTEGER here{};
    LARGE_INTEGER end{};
    end.QuadPart = size;
    const bool done = SetFilePointerEx(handle, LARGE_INTEGER{}, &here, FILE_CURRENT)
        && SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
    if (!done)
        setErrorFromSystem();
    SetFilePointerEx(handle, here, nullptr, FILE_BEGIN);
    return done;
}

void syncFolderOf(const QString &)
{
    // Nothing to do: see the top of this file.
}

bool putBackInterruptedReplacement(const QString &path)
{
    if (whatIsAt(path) != Refusal::Missing || whatIsAt(asidePath(path)) != Refusal::None)
        return false;
    return move(asidePath(path), path, 0);
}

// A new file takes the rights the folder hands down to its files.
void keepRightsOfFile(int, int) {}
void keepRightsAt(const QString &, int) {}

bool Replacement::commit()
{
    if (!m_file.isOpen())
        return false;
    const bool durable = m_file.error() == QFileDevice::NoError && flushData(m_file.handle());
    const int code = durable ? 0 : (errno != 0 ? errno : EIO);
    m_file.close();
    const auto failWith = [this](int error) {
        const Refusal why = refusalOf(error);
        m_refusal = why == Refusal::DiskFull || why == Refusal::InUse ? why : Refusal::Other;
        removeName(m_temporary);
        return false;
    };
    if (!durable)
        return failWith(code);
    const Refusal there = whatIsAt(m_path);
    if (there == Refusal::Link || there == Refusal::NotRegular) {
        m_refusal = there;
        removeName(m_temporary);
        return false;
    }
    const bool hadOld = there == Refusal::None;
    if (hadOld && !move(m_path, asidePath(m_path), MOVEFILE_REPLACE_EXISTING))
        return failWith(errno);
    if (!move(m_temporary, m_path, MOVEFILE_REPLACE_EXISTING)) {
        const int error = errno;
        if (hadOld)
            move(asidePath(m_path), m_path, 0);
        return failWith(error);
    }
    // Open here or in other instances, the old file goes when the last of
    // them closes it.
    if (hadOld)
        removeName(asidePath(m_path));
    return true;
}

} // namespace regularfile

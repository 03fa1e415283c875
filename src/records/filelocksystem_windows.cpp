// The file locks on Windows: LockFileEx byte-range locks on the file's handle.
//
// Windows locks differ from POSIX ones in ways FileLock follows:
// - they are mandatory: while one handle holds a range exclusively, a read of
//   it through any other handle fails, so every action takes its lock before
//   it reads, as everywhere in the program;
// - a lock belongs to the handle it was taken on (as open-file-description
//   locks do on Linux), and the handle closing lets it go;
// - a lock cannot be converted (convertsInPlace()), and every range locked
//   is unlocked with exactly the offset and length it was locked with;
// - a wait in LockFileEx on a handle opened for synchronous I/O cannot be
//   timed, so WakeUps are never armed and a lock another instance holds is
//   tried again every millisecond until the patience runs out.
#include "records/filelocksystem.h"

#include "records/windowserror.h"

#include <io.h>
#include <windows.h>

namespace filelocksystem {

namespace {

HANDLE handleOf(int fd)
{
    return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

OVERLAPPED at(quint64 offset)
{
    OVERLAPPED where{};
    where.Offset = DWORD(offset & 0xffffffffu);
    where.OffsetHigh = DWORD(offset >> 32);
    return where;
}

Outcome outcomeOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return Outcome::Taken;
    case ERROR_LOCK_VIOLATION:
    case ERROR_IO_PENDING:
        return Outcome::HeldByAnother;
    // A share whose server keeps no locks.
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return Outcome::NoLocks;
    case ERROR_INVALID_PARAMETER:
        return Outcome::OutOfRange;
    default:
        return Outcome::Failed;
    }
}

} // namespace

bool isLockable(int fd)
{
    return handleOf(fd) != INVALID_HANDLE_VALUE;
}

Attempt lock(int fd, Span span, Kind kind, bool)
{
    OVERLAPPED where = at(span.start);
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (kind == Kind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(handleOf(fd), flags, 0, DWORD(span.length & 0xffffffffu), DWORD(span.length >> 32),
                   &where))
        return {Outcome::Taken, 0};
    const DWORD error = GetLastError();
    return {outcomeOf(error), int(error)};
}

void unlock(int fd, Span span)
{
    OVERLAPPED where = at(span.start);
    UnlockFileEx(handleOf(fd), 0, DWORD(span.length & 0xffffffffu), DWORD(span.length >> 32), &where);
}

bool convertsInPlace()
{
    return false;
}

QString errorText(int error)
{
    return windowsErrorText(DWORD(error));
}

WakeUps::WakeUps() = default;
WakeUps::~WakeUps() = default;

} // namespace filelocksystem

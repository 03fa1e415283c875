// FileLock on Windows: LockFileEx byte-range locks on the file's handle.
//
// Windows locks differ from POSIX ones in ways the code below follows:
// - they are mandatory: while one handle holds a range exclusively, a read of
//   it through any other handle fails, so every action takes its lock before
//   it reads, as everywhere in the program;
// - a lock belongs to the handle it was taken on (as open-file-description
//   locks do on Linux), and the handle closing lets it go;
// - a lock cannot be converted: a shared lock turning exclusive is let go
//   and taken anew, and every region locked is unlocked with exactly the
//   offset and length it was locked with;
// - a wait in LockFileEx on a handle opened for synchronous I/O cannot be
//   timed, so a lock another instance holds is tried again every millisecond
//   until the patience runs out. The turn byte keeps writers in their order
//   of arrival as on POSIX.
#include "records/filelock.h"

#include "records/windowserror.h"

#include <atomic>
#include <thread>

#include <io.h>
#include <windows.h>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds DefaultPatience = 3s;
constexpr std::chrono::milliseconds PauseBetweenAttempts = 1ms;

std::atomic<long long> patienceMs{DefaultPatience.count()};

// Values of the `type` the class passes around, in Windows terms.
constexpr short SharedType = 1;
constexpr short ExclusiveType = 2;

// The data lock covers every byte a file of the program can have; the turn
// is the one byte after them.
constexpr quint64 TurnOffset = quint64(1) << 62;

struct Span {
    quint64 start;
    quint64 length;
};
constexpr Span DataSpan{0, TurnOffset};
constexpr Span TurnSpan{TurnOffset, 1};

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

// 0 when done, else the Windows error code.
int lockSpan(int fd, Span span, short type)
{
    OVERLAPPED where = at(span.start);
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (type == ExclusiveType ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(handleOf(fd), flags, 0, DWORD(span.length & 0xffffffffu), DWORD(span.length >> 32),
                   &where))
        return 0;
    return int(GetLastError());
}

void unlockSpan(int fd, Span span)
{
    OVERLAPPED where = at(span.start);
    UnlockFileEx(handleOf(fd), 0, DWORD(span.length & 0xffffffffu), DWORD(span.length >> 32), &where);
}

bool heldByAnother(int error)
{
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
}

// A share whose server keeps no locks would otherwise make the program
// unusable there.
bool noLocksHere(int error)
{
    return error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION;
}

} // namespace

std::chrono::milliseconds FileLock::patience()
{
    return std::chrono::milliseconds(patienceMs.load());
}

void FileLock::setPatience(std::chrono::milliseconds wait)
{
    patienceMs.store(wait.count() > 0 ? wait.count() : DefaultPatience.count());
}

void FileLock::attach(int fd)
{
    release();
    m_fd = fd;
}

int FileLock::tryLock(Region region, short type, bool)
{
    const int error = lockSpan(m_fd, region == Region::Turn ? TurnSpan : DataSpan, type);
    // A server that cannot lock so far out keeps no turns: writers there
    // simply exclude each other.
    if (region == Region::Turn && (error == ERROR_INVALID_PARAMETER || noLocksHere(error)))
        return 0;
    return error;
}

bool FileLock::lockBy(Region region, short type, std::chrono::steady_clock::time_point deadline)
{
    int error = tryLock(region, type, false);
    while (heldByAnother(error)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            m_failureReason = QStringLiteral("Another instance of the program keeps the file locked");
            m_failedForAnother = true;
            return false;
        }
        std::this_thread::sleep_for(PauseBetweenAttempts);
        error = tryLock(region, type, false);
    }
    if (noLocksHere(error)) {
        // A share without locks: reading goes on, since a reader changes
        // nothing; writing would go unprotected, so it is refused.
        if (type == SharedType)
            return true;
        m_failureReason = QStringLiteral("The folder's file system grants no locks: %1")
                              .arg(windowsErrorText(DWORD(error)));
        m_failedForNoLocks = true;
        return false;
    }
    if (error != 0) {
        m_failureReason = windowsErrorText(DWORD(error));
        return false;
    }
    return true;
}

bool FileLock::acquire(Mode mode)
{
    m_failureReason.clear();
    m_failedForAnother = false;
    m_failedForNoLocks = false;
    if (mode == Mode::Unlocked) {
        release();
        return true;
    }
    if (m_fd < 0 || handleOf(m_fd) == INVALID_HANDLE_VALUE) {
        m_failureReason = QStringLiteral("No file to lock");
        return false;
    }
    if (mode == m_mode)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + patience();
    const Mode before = m_mode;
    const bool queues = mode == Mode::Exclusive && before == Mode::Unlocked;
    if (queues && !lockBy(Region::Turn, ExclusiveType, deadline))
        return false;
    // Windows converts no lock: the one held goes first.
    if (before != Mode::Unlocked) {
        unlockSpan(m_fd, DataSpan);
        m_mode = Mode::Unlocked;
    }
    bool taken = lockBy(Region::Data, mode == Mode::Exclusive ? ExclusiveType : SharedType, deadline);
    if (!taken && before != Mode::Unlocked) {
        // The lock held before stays, as the caller expects; a shared lock
        // given up a moment ago is compatible with whatever kept us out.
        const QString reason = m_failureReason;
        const bool forAnother = m_failedForAnother;
        if (lockBy(Region::Data, before == Mode::Exclusive ? ExclusiveType : SharedType,
                   std::chrono::steady_clock::now() + patience()))
            m_mode = before;
        m_failureReason = reason;
        m_failedForAnother = forAnother;
    }
    if (queues)
        unlockSpan(m_fd, TurnSpan);
    if (taken)
        m_mode = mode;
    return taken;
}

void FileLock::release()
{
    if (m_mode == Mode::Unlocked || m_fd < 0)
        return;
    unlockSpan(m_fd, DataSpan);
    m_mode = Mode::Unlocked;
}

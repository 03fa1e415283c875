#include "records/filelock.h"

#include "records/filelocksystem.h"

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace filelocksystem;

constexpr std::chrono::milliseconds DefaultPatience = 3s;
// Where the system cannot end a wait for a lock: short pauses between attempts.
constexpr std::chrono::milliseconds PauseBetweenAttempts = 1ms;

std::atomic<long long> patienceMs{DefaultPatience.count()};

Kind kindOf(bool exclusive)
{
    return exclusive ? Kind::Exclusive : Kind::Shared;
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

bool FileLock::lockBy(Region region, bool exclusive, std::chrono::steady_clock::time_point deadline)
{
    const auto attempt = [&](bool wait) {
        const Attempt made = lock(m_fd, region == Region::Turn ? TurnSpan : DataSpan, kindOf(exclusive), wait);
        // Where the turn cannot be locked (a system that cannot lock so far
        // out, a share without locks) writers simply exclude each other; the
        // data lock says whether there are locks at all.
        if (region == Region::Turn && (made.outcome == Outcome::OutOfRange || made.outcome == Outcome::NoLocks))
            return Attempt{Outcome::Taken, 0};
        return made;
    };
    // Most of the time nobody else holds the file.
    Attempt made = attempt(false);
    if (made.outcome == Outcome::HeldByAnother) {
        const WakeUps wakeUps;
        while (made.outcome == Outcome::HeldByAnother || made.outcome == Outcome::Interrupted) {
            if (std::chrono::steady_clock::now() >= deadline) {
                m_failureReason = QStringLiteral("Another instance of the program keeps the file locked");
                m_failedForAnother = true;
                return false;
            }
            if (!wakeUps.armed())
                std::this_thread::sleep_for(PauseBetweenAttempts);
            made = attempt(wakeUps.armed());
        }
    }
    switch (made.outcome) {
    case Outcome::Taken:
        return true;
    case Outcome::NoLocks:
        // A share mounted without its lock service: reading goes on, since
        // a reader changes nothing; writing would go unprotected, so it is
        // refused.
        if (!exclusive)
            return true;
        m_failureReason =
            QStringLiteral("The folder's file system grants no locks: %1").arg(errorText(made.error));
        m_failedForNoLocks = true;
        return false;
    default:
        m_failureReason = errorText(made.error);
        return false;
    }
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
    if (!isLockable(m_fd)) {
        m_failureReason = QStringLiteral("No file to lock");
        return false;
    }
    if (mode == m_mode)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + patience();
    const Mode before = m_mode;
    // A reader turning writer within its action keeps its place: queueing
    // behind a writer that waits for this reader to finish would stop both.
    const bool queues = mode == Mode::Exclusive && before == Mode::Unlocked;
    if (queues && !lockBy(Region::Turn, true, deadline))
        return false;
    if (before != Mode::Unlocked && !convertsInPlace()) {
        unlock(m_fd, DataSpan);
        m_mode = Mode::Unlocked;
    }
    const bool taken = lockBy(Region::Data, mode == Mode::Exclusive, deadline);
    if (!taken && m_mode == Mode::Unlocked && before != Mode::Unlocked)
        takeBack(before);
    if (queues)
        unlock(m_fd, TurnSpan);
    if (taken)
        m_mode = mode;
    return taken;
}

// The lock given up to change it, taken again: the caller expects the lock
// held before a failure to stay, and a lock held a moment ago is compatible
// with whatever kept this one out. The first failure is the one told.
void FileLock::takeBack(Mode before)
{
    const QString reason = m_failureReason;
    const bool forAnother = m_failedForAnother;
    if (lockBy(Region::Data, before == Mode::Exclusive, std::chrono::steady_clock::now() + patience()))
        m_mode = before;
    m_failureReason = reason;
    m_failedForAnother = forAnother;
}

void FileLock::release()
{
    if (m_mode == Mode::Unlocked || !isLockable(m_fd))
        return;
    unlock(m_fd, DataSpan);
    m_mode = Mode::Unlocked;
}

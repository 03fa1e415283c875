#include "records/filelock.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds DefaultPatience = 3s;
// While it waits in the system, the waiting thread is woken this often to
// look at the time.
constexpr std::chrono::milliseconds WakeInterval = 50ms;
// Where the system offers no timed wake-up: short pauses between attempts.
constexpr std::chrono::milliseconds PauseBetweenAttempts = 1ms;

std::atomic<long long> patienceMs{DefaultPatience.count()};

// Open-file-description locks, until the system says it has none; then the
// classic process locks.
std::atomic<bool> useOpenFileLocks{true};

int lockCommand(bool wait)
{
#ifdef F_OFD_SETLK
    if (useOpenFileLocks.load())
        return wait ? F_OFD_SETLKW : F_OFD_SETLK;
#endif
    return wait ? F_SETLKW : F_SETLK;
}

short lockType(FileLock::Mode mode)
{
    switch (mode) {
    case FileLock::Mode::Shared:
        return F_RDLCK;
    case FileLock::Mode::Exclusive:
        return F_WRLCK;
    case FileLock::Mode::Unlocked:
        break;
    }
    return F_UNLCK;
}

// The data lock covers every byte a file of the program can have; the turn
// is the one byte after them. Unlocking covers both (a length of 0 runs to
// the end of all offsets).
constexpr off_t TurnOffset = off_t(1) << 62;

struct Span {
    off_t start;
    off_t length;
};
constexpr Span DataSpan{0, TurnOffset};
constexpr Span TurnSpan{TurnOffset, 1};
constexpr Span EverySpan{0, 0};

// Waiting, the call returns EINTR when a signal arrives.
int setLock(int fd, short type, Span span, bool wait = false)
{
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = span.start;
    region.l_len = span.length;
    region.l_pid = 0; // required by open-file-description locks
    for (;;) {
        if (fcntl(fd, lockCommand(wait), &region) == 0)
            return 0;
        const int error = errno;
        if (error == EINTR && !wait)
            continue;
#ifdef F_OFD_SETLK
        if (error == EINVAL && useOpenFileLocks.exchange(false))
            continue;
#endif
        return error;
    }
}

bool heldByAnother(int error)
{
    return error == EAGAIN || error == EACCES;
}

// A file system that keeps no locks at all: a share mounted without its lock
// service.
bool noLocksHere(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

// Wakes the calling thread with a signal every WakeInterval while it lives,
// so that a wait in the system for a lock ends in EINTR and the waiter can
// look at its deadline. Waiting in the system rather than polling matters:
// the system wakes the waiter the moment the lock is let go, before the
// instance that held it can take it again for its next action.
class WakeUpTimer
{
public:
    WakeUpTimer()
    {
        static std::once_flag installed;
        std::call_once(installed, [] {
            struct sigaction action {};
            action.sa_handler = [](int) {};
            sigemptyset(&action.sa_mask);
            action.sa_flags = 0; // no SA_RESTART: the wait must end
            sigaction(WakeSignal, &action, nullptr);
        });
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = WakeSignal;
        event._sigev_un._tid = gettid();
        m_armed = timer_create(CLOCK_MONOTONIC, &event, &m_timer) == 0;
        if (!m_armed)
            return;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(WakeInterval).count();
        itimerspec every{};
        every.it_interval.tv_sec = every.it_value.tv_sec = time_t(ns / 1000000000);
        every.it_interval.tv_nsec = every.it_value.tv_nsec = long(ns % 1000000000);
        if (timer_settime(m_timer, 0, &every, nullptr) != 0) {
            timer_delete(m_timer);
            m_armed = false;
        }
    }
    ~WakeUpTimer()
    {
        // A signal already sent arrives as this call returns, to the
        // handler that does nothing.
        if (m_armed)
            timer_delete(m_timer);
    }
    WakeUpTimer(const WakeUpTimer &) = delete;
    WakeUpTimer &operator=(const WakeUpTimer &) = delete;

    bool armed() const { return m_armed; }

private:
    // A real-time signal of its own, which nothing else in the program uses.
    static inline const int WakeSignal = SIGRTMIN + 7;

    timer_t m_timer{};
    bool m_armed = false;
};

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

int FileLock::tryLock(Region region, short type, bool wait)
{
    const int error = setLock(m_fd, type, region == Region::Turn ? TurnSpan : DataSpan, wait);
    // A system that cannot lock so far out (EINVAL, EOVERFLOW) keeps no
    // turns: writers there simply exclude each other.
    if (region == Region::Turn && (error == EINVAL || error == EOVERFLOW))
        return 0;
    // Without a lock service the turn means nothing; the data lock says.
    if (region == Region::Turn && noLocksHere(error))
        return 0;
    return error;
}

bool FileLock::lockBy(Region region, short type, std::chrono::steady_clock::time_point deadline)
{
    // Most of the time nobody else holds the file.
    int error = tryLock(region, type, false);
    if (heldByAnother(error)) {
        const WakeUpTimer timer;
        while (heldByAnother(error) || error == EINTR) {
            if (std::chrono::steady_clock::now() >= deadline) {
                m_failureReason =
                    QStringLiteral("Another instance of the program keeps the file locked");
                m_failedForAnother = true;
                return false;
            }
            if (timer.armed()) {
                error = tryLock(region, type, true);
            } else {
                std::this_thread::sleep_for(PauseBetweenAttempts);
                error = tryLock(region, type, false);
            }
        }
    }
    if (noLocksHere(error)) {
        // A share mounted without its lock service: reading goes on, since
        // a reader changes nothing; writing would go unprotected, so it is
        // refused.
        if (type == F_RDLCK)
            return true;
        m_failureReason = QStringLiteral("The folder's file system grants no locks: %1")
                              .arg(qt_error_string(error));
        m_failedForNoLocks = true;
        return false;
    }
    if (error != 0) {
        m_failureReason = qt_error_string(error);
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
    if (m_fd < 0) {
        m_failureReason = QStringLiteral("No file to lock");
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience();
    // A reader turning writer within its action keeps its place: queueing
    // behind a writer that waits for this reader to finish would stop both.
    const bool queues = mode == Mode::Exclusive && m_mode == Mode::Unlocked;
    if (queues && !lockBy(Region::Turn, F_WRLCK, deadline))
        return false;
    const bool taken = lockBy(Region::Data, lockType(mode), deadline);
    if (queues)
        setLock(m_fd, F_UNLCK, TurnSpan);
    if (taken)
        m_mode = mode;
    return taken;
}

void FileLock::release()
{
    if (m_mode == Mode::Unlocked || m_fd < 0)
        return;
    setLock(m_fd, F_UNLCK, EverySpan);
    m_mode = Mode::Unlocked;
}

// The file locks on POSIX: fcntl byte-range locks. Where the system has them
// they are open-file-description locks, which belong to the open file rather
// than to the process, so two files opened in one process exclude each other
// as two programs do; elsewhere the classic process locks.
#include "records/filelocksystem.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace filelocksystem {

namespace {

// Open-file-description locks, until the system says it has none.
std::atomic<bool> useOpenFileLocks{true};

int lockCommand(bool wait)
{
#ifdef F_OFD_SETLK
    if (useOpenFileLocks.load())
        return wait ? F_OFD_SETLKW : F_OFD_SETLK;
#endif
    return wait ? F_SETLKW : F_SETLK;
}

// 0 when done, else errno; waiting, EINTR when a signal arrives.
int setLock(int fd, short type, Span span, bool wait)
{
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = off_t(span.start);
    region.l_len = off_t(span.length);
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

Outcome outcomeOf(int error)
{
    switch (error) {
    case 0:
        return Outcome::Taken;
    case EAGAIN:
    case EACCES:
        return Outcome::HeldByAnother;
    case EINTR:
        return Outcome::Interrupted;
    case ENOLCK:
    case EOPNOTSUPP:
    case ENOSYS:
        return Outcome::NoLocks;
    case EINVAL:
    case EOVERFLOW:
        return Outcome::OutOfRange;
    default:
        return Outcome::Failed;
    }
}

// A real-time signal of its own, which nothing else in the program uses.
const int WakeSignal = SIGRTMIN + 7;
constexpr long WakeIntervalNs = 50'000'000; // 50 ms

static_assert(sizeof(timer_t) <= sizeof(void *));

} // namespace

bool isLockable(int fd)
{
    return fd >= 0;
}

Attempt lock(int fd, Span span, Kind kind, bool wait)
{
    const int error = setLock(fd, kind == Kind::Exclusive ? F_WRLCK : F_RDLCK, span, wait);
    return {outcomeOf(error), error};
}

void unlock(int fd, Span span)
{
    setLock(fd, F_UNLCK, span, false);
}

bool convertsInPlace()
{
    return true;
}

QString errorText(int error)
{
    return qt_error_string(error);
}

WakeUps::WakeUps()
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
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
        return;
    itimerspec every{};
    every.it_interval.tv_nsec = every.it_value.tv_nsec = WakeIntervalNs;
    if (timer_settime(timer, 0, &every, nullptr) != 0) {
        timer_delete(timer);
        return;
    }
    m_timer = reinterpret_cast<void *>(timer);
    m_armed = true;
}

WakeUps::~WakeUps()
{
    // A signal already sent arrives as this call returns, to the handler
    // that does nothing.
    if (m_armed)
        timer_delete(reinterpret_cast<timer_t>(m_timer));
}

} // namespace filelocksystem

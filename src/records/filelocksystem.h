#pragma once

// The system's byte-range locks, under FileLock: what one attempt to lock a
// range of an open file gives, on POSIX (fcntl) and on Windows (LockFileEx).
// FileLock's waiting, turns and failures are the same on both.
#include <QString>
#include <QtGlobal>

namespace filelocksystem {

enum class Kind { Shared, Exclusive };

struct Span {
    quint64 start;
    quint64 length;
};

// The data lock covers every byte a file of the program can have; the turn
// is the one byte after them. Another instance of the program, of an older
// or newer version, looks for the turn there.
inline constexpr quint64 TurnOffset = quint64(1) << 62;
inline constexpr Span DataSpan{0, TurnOffset};
inline constexpr Span TurnSpan{TurnOffset, 1};

enum class Outcome {
    Taken,
    HeldByAnother,
    // A wait in the system ended by a wake-up (WakeUps) before the lock came.
    Interrupted,
    // The file system keeps no locks at all: a share mounted without them.
    NoLocks,
    // The system cannot lock so far out.
    OutOfRange,
    Failed,
};

struct Attempt {
    Outcome outcome;
    int error; // the system's own code, for errorText()
};

// The descriptor stands for a file that can be locked.
bool isLockable(int fd);

// One attempt at `span`. With `wait`, waits in the system until the lock is
// free or a wake-up ends the wait; only asked for while WakeUps are armed.
// A lock already held on the span is changed to `kind` in place where the
// system can (convertsInPlace()), atomically: on failure it stays as it was.
Attempt lock(int fd, Span span, Kind kind, bool wait);

// Unlocks exactly the span locked before.
void unlock(int fd, Span span);

// POSIX changes a shared lock to an exclusive one and back; Windows cannot,
// and the lock held must go before the other is taken.
bool convertsInPlace();

QString errorText(int error);

// While it lives, wakes the thread that made it now and then, so that a wait
// in the system for a lock ends and the waiter can look at its deadline.
// Waiting in the system rather than trying again after pauses matters: the
// system hands the lock to the waiter the moment it is let go, before the
// instance that held it can take it again for its next action. Where the
// system cannot end a wait (Windows, or no timer to be had) it is not armed,
// and the lock is tried again every millisecond.
class WakeUps
{
public:
    WakeUps();
    ~WakeUps();
    WakeUps(const WakeUps &) = delete;
    WakeUps &operator=(const WakeUps &) = delete;

    bool armed() const { return m_armed; }

private:
    void *m_timer = nullptr;
    bool m_armed = false;
};

} // namespace filelocksystem

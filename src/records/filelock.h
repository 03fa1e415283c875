#pragma once

#include <QString>

#include <chrono>

// An operating-system lock on a whole open file, held for the length of one
// action: shared while the action only reads, exclusive while it writes.
// Every instance of the program that uses the same folder takes the same
// locks, so a reader never meets a card half written and two writers never
// append at the same place.
//
// The system's byte-range locks over the whole file (filelocksystem.h),
// which network shares that support locking pass on to the server. The locks
// belong to the open file rather than to the process where the system allows
// it, so two files opened in one process exclude each other as two programs
// do.
//
// Writers take their turns in order of arrival: a writer that has to wait
// holds the file's turn (a lock on one byte far beyond any data) while it
// waits, so the writer it waits for cannot take the file straight back for
// its next save; a copy of the program saving card after card never shuts
// another one out.
//
// The lock does not own the descriptor: the owner releases the lock (or lets
// the destructor do it) before it closes the file.
class FileLock
{
public:
    enum class Mode { Unlocked, Shared, Exclusive };

    explicit FileLock(int fd = -1) : m_fd(fd) {}
    ~FileLock() { release(); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // The file the lock is taken on; an earlier lock is released first.
    void attach(int fd);

    // Takes the lock in `mode`, or changes the lock held to it. While another
    // instance holds a lock that conflicts, tries again until patience() has
    // passed: a lock kept too long ends in failure, never in a hang. False on
    // failure, with failureReason() telling why; a lock held before stays.
    bool acquire(Mode mode);
    void release();
    Mode mode() const { return m_mode; }
    QString failureReason() const { return m_failureReason; }
    // The last failure was another instance keeping the file past patience().
    bool failedForAnother() const { return m_failedForAnother; }
    // The last failure was a file system that grants no locks at all. There
    // a shared lock is granted without one (reading changes nothing), an
    // exclusive one never.
    bool failedForNoLocks() const { return m_failedForNoLocks; }

    // How long an action waits for another instance before giving up.
    static std::chrono::milliseconds patience();
    // The tests shorten the wait; a zero or negative value restores it.
    static void setPatience(std::chrono::milliseconds wait);

private:
    enum class Region { Data, Turn };
    // Takes the region, waiting for other instances until the deadline.
    bool lockBy(Region region, bool exclusive, std::chrono::steady_clock::time_point deadline);
    void takeBack(Mode before);

    int m_fd = -1;
    Mode m_mode = Mode::Unlocked;
    QString m_failureReason;
    bool m_failedForAnother = false;
    bool m_failedForNoLocks = false;
};

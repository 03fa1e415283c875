#pragma once

#include <QtGlobal>

#include <memory>
#include <span>

// One positioned read: `length` bytes of the file at `offset` into `into`.
struct PositionedRead {
    qint64 offset = 0;
    int length = 0;
    char *into = nullptr;
};

// Positioned reads handed to the kernel in batches through its submission
// ring: one system call serves a whole batch, where one read call per range
// would cost a call each. Where the system offers no ring the reads are made
// one call each.
class ReadRing
{
public:
    ~ReadRing();
    ReadRing(const ReadRing &) = delete;
    ReadRing &operator=(const ReadRing &) = delete;

    // The ring of the calling thread, set up at its first use; nullptr when
    // the system offers none.
    static ReadRing *ofThisThread();

    // Makes every read of the file `fd`; each one is complete afterwards.
    // Answers 0, or the system's error number of the first read that failed
    // (-1 when a read ended before its length, at the end of the file).
    int readAll(int fd, std::span<const PositionedRead> reads);

    // The bytes read through rings so far by this process: the kernel's own
    // counters of read calls do not include them.
    static qint64 bytesRead();

private:
    ReadRing() = default;
    bool setUp(unsigned entries);

    struct Rings;
    std::unique_ptr<Rings> m_rings;
};

// The reads one call each; the same answer as ReadRing::readAll.
int readEach(int fd, std::span<const PositionedRead> reads);

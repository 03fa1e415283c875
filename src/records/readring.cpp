/*
 * Reads many ranges of a file by filling io_uring entries, submitting them as a batch and
 * collecting the completions. setUp() creates the ring and maps its memory; ofThisThread() keeps
 * one ring per thread, which is why readAll() moves the queue positions without a lock. What the
 * ring does not deliver in full goes through readOne(), the loop behind readEach() too. The only
 * state shared between threads is the count of bytes delivered by rings.
 */
#include "records/readring.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Bytes fetched by the plain read calls that finish or replace a ring read are not added here.
std::atomic<qint64> bytesReadThroughRings{0};

// One read call, repeated while the system hands back less than asked.
int readOne(int fd, const PositionedRead &read)
{
    // Bytes already in place. If 60 of 100 arrive, the next call asks for 40, placed 60 further on
    // in both file and buffer.
    qint64 done = 0;
    while (done < read.length) {
        const ssize_t got = ::pread(fd, read.into + done, size_t(read.length - done),
                                    off_t(read.offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return -1; // the file ends before the range
        done += got;
    }
    return 0;
}

// Pairs with the kernel's release of the completion tail: whoever sees the new tail also sees the
// completions written before it.
unsigned loadAcquire(const unsigned *value)
{
    return __atomic_load_n(value, __ATOMIC_ACQUIRE);
}

// Makes earlier memory accesses take effect before the new position shows: entries are filled
// before the kernel takes them, completions are read before it reuses their slots.
void storeRelease(unsigned *value, unsigned newValue)
{
    __atomic_store_n(value, newValue, __ATOMIC_RELEASE);
}

} // namespace

int readEach(int fd, std::span<const PositionedRead> reads)
{
    for (const PositionedRead &read : reads) {
        if (const int error = readOne(fd, read))
            return error;
    }
    return 0;
}

// The three shared areas of a ring: submission queue, completion queue and
// the submission entries.
struct ReadRing::Rings {
    // The starting values mean "not acquired yet", so the destructor can clean up after a setUp()
    // that stopped halfway.
    int fd = -1;
    void *queues = MAP_FAILED;
    size_t queuesSize = 0;
    void *completions = MAP_FAILED; // same as queues when the kernel maps both at once
    size_t completionsSize = 0;
    io_uring_sqe *entries = nullptr;
    size_t entriesSize = 0;

    unsigned capacity = 0;
    // These pointers lead into the mapped areas and are not freed on their own.
    unsigned *submitTail = nullptr;
    unsigned submitMask = 0;
    unsigned *submitArray = nullptr;
    unsigned *completeHead = nullptr;
    unsigned *completeTail = nullptr;
    unsigned completeMask = 0;
    io_uring_cqe *completed = nullptr;

    ~Rings()
    {
        if (entries)
            munmap(entries, entriesSize);
        // With a single mapping both pointers are equal, and it must be unmapped only once.
        if (completions != MAP_FAILED && completions != queues)
            munmap(completions, completionsSize);
        if (queues != MAP_FAILED)
            munmap(queues, queuesSize);
        if (fd >= 0)
            ::close(fd);
    }
};

// Defined here because unique_ptr needs the complete Rings type to delete it.
ReadRing::~ReadRing() = default;

ReadRing *ReadRing::ofThisThread()
{
    // Runs once per thread: a failed setup leaves nullptr for the rest of the thread's life and is
    // not tried again.
    thread_local std::unique_ptr<ReadRing> ring = [] {
        std::unique_ptr<ReadRing> made(new ReadRing);
        if (!made->setUp(256))
            made.reset();
        return made;
    }();
    return ring.get();
}

qint64 ReadRing::bytesRead()
{
    return bytesReadThroughRings.load();
}

bool ReadRing::setUp(unsigned entries)
{
    auto rings = std::make_unique<Rings>();
    io_uring_params params{};
    rings->fd = int(syscall(__NR_io_uring_setup, entries, &params));
    if (rings->fd < 0)
        return false;

    // Each area ends with its array, so the array's offset plus its length is the size to map.
    const size_t submitSize = params.sq_off.array + params.sq_entries * sizeof(unsigned);
    const size_t completeSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    const bool oneMap = params.features & IORING_FEAT_SINGLE_MMAP;
    rings->queuesSize = oneMap ? std::max(submitSize, completeSize) : submitSize;
    rings->queues = mmap(nullptr, rings->queuesSize, PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_POPULATE, rings->fd, IORING_OFF_SQ_RING);
    if (rings->queues == MAP_FAILED)
        return false;
    if (oneMap) {
        rings->completions = rings->queues;
    } else {
        rings->completionsSize = completeSize;
        rings->completions = mmap(nullptr, completeSize, PROT_READ | PROT_WRITE,
                                  MAP_SHARED | MAP_POPULATE, rings->fd, IORING_OFF_CQ_RING);
        if (rings->completions == MAP_FAILED)
            return false;
    }
    rings->entriesSize = params.sq_entries * sizeof(io_uring_sqe);
    void *entriesMap = mmap(nullptr, rings->entriesSize, PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_POPULATE, rings->fd, IORING_OFF_SQES);
    if (entriesMap == MAP_FAILED)
        return false;
    rings->entries = static_cast<io_uring_sqe *>(entriesMap);

    char *submit = static_cast<char *>(rings->queues);
    char *complete = static_cast<char *>(rings->completions);
    // A batch no larger than either queue always finds room for all its completions.
    rings->capacity = std::min(params.sq_entries, params.cq_entries);
    rings->submitTail = reinterpret_cast<unsigned *>(submit + params.sq_off.tail);
    rings->submitMask = *reinterpret_cast<unsigned *>(submit + params.sq_off.ring_mask);
    rings->submitArray = reinterpret_cast<unsigned *>(submit + params.sq_off.array);
    rings->completeHead = reinterpret_cast<unsigned *>(complete + params.cq_off.head);
    rings->completeTail = reinterpret_cast<unsigned *>(complete + params.cq_off.tail);
    rings->completeMask = *reinterpret_cast<unsigned *>(complete + params.cq_off.ring_mask);
    rings->completed = reinterpret_cast<io_uring_cqe *>(complete + params.cq_off.cqes);
    // Handed over only when everything is mapped; on an earlier return the local pointer releases
    // what was acquired.
    m_rings = std::move(rings);
    return true;
}

int ReadRing::readAll(int fd, std::span<const PositionedRead> reads)
{
    Rings &ring = *m_rings;
    int firstError = 0;
    // With a capacity of 256, 600 reads go in batches of 256, 256 and 88.
    for (size_t first = 0; first < reads.size(); first += ring.capacity) {
        const unsigned count = unsigned(std::min<size_t>(ring.capacity, reads.size() - first));
        const unsigned tail = *ring.submitTail;
        for (unsigned i = 0; i < count; ++i) {
            const PositionedRead &read = reads[first + i];
            // The tail keeps counting up and the mask wraps it: with mask 255, tail 510 and i = 3,
            // 513 falls on slot 1.
            const unsigned slot = (tail + i) & ring.submitMask;
            io_uring_sqe &entry = ring.entries[slot];
            // Slots are reused, and a field left from an earlier read would change the meaning of
            // this one.
            std::memset(&entry, 0, sizeof entry);
            entry.opcode = IORING_OP_READ;
            entry.fd = fd;
            entry.off = quint64(read.offset);
            entry.addr = quint64(reinterpret_cast<quintptr>(read.into));
            entry.len = unsigned(read.length);
            // Completions may arrive in any order; this index into the whole span leads back to
            // the read.
            entry.user_data = first + i;
            ring.submitArray[slot] = slot;
        }
        storeRelease(ring.submitTail, tail + count);

        unsigned toSubmit = count;
        unsigned reaped = 0;
        while (reaped < count) {
            // Submits what is left and waits for the completions still due. After an interruption
            // the loop simply comes round again.
            const long entered = syscall(__NR_io_uring_enter, ring.fd, toSubmit, count - reaped,
                                         IORING_ENTER_GETEVENTS, nullptr, 0);
            // Withdrawing is possible only while the kernel has taken none of the batch; a read it
            // has taken may still write into its buffer.
            if (entered < 0 && errno != EINTR && toSubmit == count) {
                // Nothing was taken: the entries are withdrawn and read one
                // call each.
                storeRelease(ring.submitTail, tail);
                if (const int error = readEach(fd, reads.subspan(first, count)))
                    return error;
                reaped = count;
                break;
            }
            if (entered > 0)
                toSubmit -= std::min<unsigned>(toSubmit, unsigned(entered));
            unsigned head = *ring.completeHead;
            const unsigned end = loadAcquire(ring.completeTail);
            for (; head != end; ++head, ++reaped) {
                const io_uring_cqe &done = ring.completed[head & ring.completeMask];
                const PositionedRead &read = reads[size_t(done.user_data)];
                if (done.res > 0)
                    bytesReadThroughRings += done.res;
                if (done.res == read.length)
                    continue;
                // A short or refused read is finished by plain read calls.
                const int already = done.res > 0 ? done.res : 0;
                // A negative result is an error code and counts as no bytes, so the whole range is
                // read again. With 1024 of 4096 bytes delivered, 3072 remain, from offset + 1024.
                const PositionedRead rest{read.offset + already, read.length - already,
                                          read.into + already};
                // The error is only noted: the rest of the batch must still be collected, since
                // the kernel may be writing into the caller's buffers.
                if (const int error = readOne(fd, rest); error && !firstError)
                    firstError = error;
            }
            storeRelease(ring.completeHead, head);
        }
        // The whole batch has been collected by now, so the ring is empty for the next call. Later
        // batches are not started.
        if (firstError)
            return firstError;
    }
    return 0;
}

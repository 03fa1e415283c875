// Positioned reads on Windows: ReadFile at the offset each read names. The
// program opens its files for synchronous I/O, where Windows has no batched
// submission, so there is no ring and every read is one call.
//
// On a handle opened for synchronous I/O ReadFile at an offset also moves the
// handle's file pointer; every user of these reads positions the file itself
// before its own sequential reads, as on POSIX.
#include "records/readring.h"

#include <cerrno>

#include <io.h>
#include <windows.h>

namespace {

// The C library's error numbers, which the callers report as on POSIX.
int errorNumberOf(DWORD error)
{
    switch (error) {
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EIO;
    }
}

// One read call, repeated while the system hands back less than asked.
// -1 when the file ends before the range.
int readOne(int fd, const PositionedRead &read)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE)
        return EBADF;
    qint64 done = 0;
    while (done < read.length) {
        const quint64 offset = quint64(read.offset + done);
        OVERLAPPED where{};
        where.Offset = DWORD(offset & 0xffffffffu);
        where.OffsetHigh = DWORD(offset >> 32);
        DWORD got = 0;
        if (!ReadFile(handle, read.into + done, DWORD(read.length - done), &got, &where)) {
            const DWORD error = GetLastError();
            return error == ERROR_HANDLE_EOF ? -1 : errorNumberOf(error);
        }
        if (got == 0)
            return -1;
        done += got;
    }
    return 0;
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

struct ReadRing::Rings {
};

ReadRing::~ReadRing() = default;

ReadRing *ReadRing::ofThisThread()
{
    return nullptr;
}

qint64 ReadRing::bytesRead()
{
    return 0;
}

bool ReadRing::setUp(unsigned)
{
    return false;
}

int ReadRing::readAll(int fd, std::span<const PositionedRead> reads)
{
    return readEach(fd, reads);
}

#pragma once

// Whether another open file holds the turn of the file open at `fd`: the one
// byte past every byte a record file can have, which a writer holds while it
// waits (records/filelocksystem.h). Windows cannot ask who holds a lock:
// the byte is taken and let go again at once when it is free.
#include <io.h>
#include <windows.h>

inline bool turnTakenByAnother(int fd)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    OVERLAPPED turn{};
    turn.OffsetHigh = DWORD(1) << 30; // 2^62
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &turn)) {
        UnlockFileEx(handle, 0, 1, 0, &turn);
        return false;
    }
    return GetLastError() == ERROR_LOCK_VIOLATION;
}

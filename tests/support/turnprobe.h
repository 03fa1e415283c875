#pragma once

// Whether another open file holds the turn of the file open at `fd`: the one
// byte past every byte a record file can have, which a writer holds while it
// waits (records/filelocksystem.h).
#include <fcntl.h>

inline bool turnTakenByAnother(int fd)
{
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = off_t(1) << 62;
    probe.l_len = 1;
#ifdef F_OFD_GETLK
    const int command = F_OFD_GETLK;
#else
    // The other instance is another process: a process lock sees it too.
    const int command = F_GETLK;
#endif
    return fcntl(fd, command, &probe) == 0 && probe.l_type != F_UNLCK;
}

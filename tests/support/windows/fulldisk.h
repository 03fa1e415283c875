#pragma once

// Windows has no limit on the size of a process's files, so neither a full
// disk nor a writer killed at a given byte can be made for one process: the
// tests that need them skip on Windows (FullDisk::Possible).
using rlim_t = unsigned long long;

class FullDisk
{
public:
    static constexpr bool Possible = false;

    explicit FullDisk(rlim_t = 16) {}
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
};

inline bool killAtFileSize(rlim_t)
{
    return false;
}

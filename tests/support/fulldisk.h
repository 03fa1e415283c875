#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, every write past the first few bytes of a file fails as on
// a full disk (the size limit applies to root too).
class FullDisk
{
public:
    static constexpr bool Possible = true;

    explicit FullDisk(rlim_t bytes = 16)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = m_saved;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

// From here on the system kills the process, as a crash would, the moment it
// writes at byte `cut` of any file or beyond; no core file is left behind.
inline bool killAtFileSize(rlim_t cut)
{
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = cut;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

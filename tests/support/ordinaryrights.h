#pragma once

// While it lives, the calling thread meets file modes as an ordinary user
// does, also when the tests run as root: the capabilities that let root pass
// over the modes are set aside, and given back at the end. Without root it
// changes nothing, since the modes apply anyway.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class OrdinaryRights
{
public:
    OrdinaryRights()
    {
        if (geteuid() != 0) {
            m_apply = true;
            return;
        }
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
        m_apply = m_lowered;
    }
    ~OrdinaryRights()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    OrdinaryRights(const OrdinaryRights &) = delete;
    OrdinaryRights &operator=(const OrdinaryRights &) = delete;

    // Whether file modes now apply to this thread.
    bool apply() const { return m_apply; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_lowered = false;
    bool m_apply = false;
};

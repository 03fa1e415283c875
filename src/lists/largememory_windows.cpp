// Large memory on Windows: VirtualAlloc's committed pages are zero and cost
// no physical memory until they are first written. Windows gives huge
// ("large") pages only to accounts holding the lock-pages privilege, which
// ordinary users lack, so ordinary pages serve every list.
#include "lists/largememory.h"

#include <windows.h>

namespace largememory {

void *map(std::size_t bytes)
{
    void *area = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!area)
        throw std::bad_alloc();
    return area;
}

void unmap(void *start, std::size_t) noexcept
{
    VirtualFree(start, 0, MEM_RELEASE);
}

} // namespace largememory

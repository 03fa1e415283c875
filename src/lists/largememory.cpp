#include "lists/largememory.h"

#include <cstdint>

#include <sys/mman.h>

namespace largememory {

namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
// The first bytes of a mapping, in ordinary pages: a short list touches a
// few of them and never a whole huge page.
constexpr std::uintptr_t OrdinaryPart = std::uintptr_t(16) << 10;

// The ordinary part, then whole huge pages.
std::size_t mappedSize(std::size_t bytes)
{
    const std::size_t rest = bytes > OrdinaryPart ? bytes - OrdinaryPart : 0;
    return OrdinaryPart + (rest + HugePage - 1) / HugePage * HugePage;
}

} // namespace

void *map(std::size_t bytes)
{
    const std::size_t size = mappedSize(bytes);
    // A huge page more than needed, so that the ordinary part can end on a
    // huge page boundary; what lies outside goes back at once.
    const std::size_t reserved = size + HugePage;
    void *area = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        throw std::bad_alloc();
    const auto first = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t huge = (first + OrdinaryPart + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t start = huge - OrdinaryPart;
    const std::uintptr_t end = start + size;
    if (start > first)
        munmap(area, start - first);
    if (first + reserved > end)
        munmap(reinterpret_cast<void *>(end), first + reserved - end);
    madvise(reinterpret_cast<void *>(huge), end - huge, MADV_HUGEPAGE);
    return reinterpret_cast<void *>(start);
}

void unmap(void *start, std::size_t bytes) noexcept
{
    munmap(start, mappedSize(bytes));
}

} // namespace largememory

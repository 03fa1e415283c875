#pragma once

#include <cstddef>
#include <new>

// Memory for the large lists of a scan, taken straight from the system.
//
// Writing a page of memory for the first time costs a fault, and on some
// machines (virtual ones above all) a fault costs far more than filling the
// page. So a large list's memory is mapped with its first part in ordinary
// pages, where a short list stays, and the rest aligned to huge pages and
// asked for in them: a hundred thousand lines then cost a handful of faults,
// wherever the system places the mapping. Where the system has no huge pages
// the same memory comes in ordinary pages.
namespace largememory {

// Maps at least `bytes` bytes, all zero, which cost no memory until they are
// written. Throws std::bad_alloc.
void *map(std::size_t bytes);
// Gives back what map(bytes) answered, with the same `bytes`.
void unmap(void *start, std::size_t bytes) noexcept;

// Requests below this are served by the ordinary heap.
constexpr std::size_t LeastBytes = std::size_t(1) << 20;

} // namespace largememory

// An allocator for the containers of large lists: small requests come from the
// heap, large ones from largememory::map.
template <class T>
struct LargeMemoryAllocator {
    using value_type = T;

    LargeMemoryAllocator() = default;
    template <class U>
    LargeMemoryAllocator(const LargeMemoryAllocator<U> &) noexcept
    {
    }

    T *allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < largememory::LeastBytes)
            return static_cast<T *>(::operator new(bytes));
        return static_cast<T *>(largememory::map(bytes));
    }
    void deallocate(T *start, std::size_t count) noexcept
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < largememory::LeastBytes)
            ::operator delete(start);
        else
            largememory::unmap(start, bytes);
    }

    friend bool operator==(const LargeMemoryAllocator &, const LargeMemoryAllocator &) = default;
};

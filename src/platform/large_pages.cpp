#include "platform/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace platform {

void prefer_large_pages(void* begin, std::size_t bytes) {
    // Only whole large pages inside the memory can be given; the system's size of them on x86-64 and ARM.
    constexpr std::uintptr_t large_page = std::uintptr_t{2} << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + large_page - 1) & ~(large_page - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(large_page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // refused: small pages, as before
}

} // namespace platform

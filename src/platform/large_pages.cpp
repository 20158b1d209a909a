#include "platform/large_pages.h"

#include <sys/mman.h>

#include <chrono>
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

PagesAhead::PagesAhead(void* begin, std::size_t bytes)
    : giver_([this, begin, bytes] { give(static_cast<char*>(begin), bytes); }) {}

PagesAhead::~PagesAhead() {
    done_.store(true, std::memory_order_relaxed);
    giver_.join();
}

void PagesAhead::give(char* begin, std::size_t bytes) {
    // Whole small pages inside the memory, a few large pages at a time, no further than this ahead of the
    // writer: far enough that the writer does not catch up, near enough that little is given that the writer
    // never fills.
    constexpr std::uintptr_t page = 4096;
    constexpr std::size_t step = std::size_t{4} << 20, ahead = std::size_t{64} << 20;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(begin);
    std::uintptr_t at = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    while (at < end && !done_.load(std::memory_order_relaxed)) {
        const std::uintptr_t wanted =
            std::min<std::uintptr_t>(end, start + written_.load(std::memory_order_relaxed) + ahead);
        if (at >= wanted) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const std::size_t length = std::min<std::uintptr_t>(step, wanted - at);
        // Refused (a system without it, or memory no longer the writer's): the writer is given the rest.
        if (madvise(reinterpret_cast<void*>(at), length, MADV_POPULATE_WRITE) != 0)
            return;
        at += length;
    }
}

} // namespace platform

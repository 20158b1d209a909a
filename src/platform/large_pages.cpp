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

namespace {

constexpr std::uintptr_t small_page = 4096;

std::uintptr_t page_up(std::uintptr_t at) { return (at + small_page - 1) & ~(small_page - 1); }
std::uintptr_t page_down(std::uintptr_t at) { return at & ~(small_page - 1); }

} // namespace

PagesAhead::PagesAhead(void* begin, std::size_t bytes, std::size_t lead)
    : begin_(static_cast<char*>(begin)), bytes_(bytes), giver_([this, lead] { give(lead); }) {}

PagesAhead::~PagesAhead() { stop(); }

void PagesAhead::stop() {
    done_.store(true, std::memory_order_relaxed);
    if (giver_.joinable())
        giver_.join();
}

void PagesAhead::finish(std::size_t bytes) {
    stop();
    const auto start = reinterpret_cast<std::uintptr_t>(begin_);
    const std::uintptr_t filled = page_up(start + std::min(bytes, bytes_));
    const std::uintptr_t given = page_up(start) + given_.load();
    if (given > filled)
        madvise(reinterpret_cast<void*>(filled), given - filled, MADV_DONTNEED);
}

void PagesAhead::give(std::size_t lead) {
    // Whole small pages inside the memory, a few large pages at a time, no further than this ahead of the
    // writer: far enough that the writer does not catch up, near enough that little is given that the writer
    // never fills.
    constexpr std::size_t step = std::size_t{4} << 20, ahead = std::size_t{64} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(begin_);
    const std::uintptr_t first = page_up(start), end = page_down(start + bytes_);
    std::uintptr_t at = first;
    while (at < end && !done_.load(std::memory_order_relaxed)) {
        const std::uintptr_t wanted = std::min<std::uintptr_t>(
            end, start + std::max(lead, written_.load(std::memory_order_relaxed) + ahead));
        if (at >= wanted) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const std::size_t length = std::min<std::uintptr_t>(step, wanted - at);
        // Refused (a system without it, or memory no longer the writer's): the writer is given the rest.
        if (madvise(reinterpret_cast<void*>(at), length, MADV_POPULATE_WRITE) != 0)
            return;
        at += length;
        given_.store(at - first, std::memory_order_relaxed);
    }
}

} // namespace platform

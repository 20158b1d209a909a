#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <thread>
#include <vector>

namespace platform {

/// Asks that the memory from `begin` for `bytes`, about to be written whole, be given in large pages where
/// the system offers them: a table of many wide rows then costs the system a few hundred faults instead of
/// one for each small page. Only a hint: the memory is the same to the program, whatever the answer.
void prefer_large_pages(void* begin, std::size_t bytes);

/// Has the system give, on a thread of its own, the pages of memory that a writer is about to fill from its
/// start, a little ahead of what the writer has written, and from the first the pages of `lead` bytes, which
/// the writer may be about to fill before it writes a row: the system clears each new page before it gives
/// it, which a table of many wide rows otherwise waits for row by row. Only the pages are given, the memory
/// is not written; where the system cannot, the writer is given them as it comes to them, as without this.
/// The pages given beyond what the writer last said it filled go back to the system at the end.
class PagesAhead {
public:
    PagesAhead(void* begin, std::size_t bytes, std::size_t lead = 0);
    PagesAhead(const PagesAhead&) = delete;
    PagesAhead& operator=(const PagesAhead&) = delete;
    ~PagesAhead();
    /// The writer has filled `bytes` from the start.
    void written(std::size_t bytes) { written_.store(bytes, std::memory_order_relaxed); }
    /// The writer filled `bytes` from the start and is done: no more pages are given, and those given past
    /// them go back. The memory must still be the writer's.
    void finish(std::size_t bytes);

private:
    void give(std::size_t lead);
    void stop();
    char* begin_;
    std::size_t bytes_;
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> given_{0}; ///< from the start of the first whole page
    std::atomic<bool> done_{false};
    std::thread giver_;
};

/// Gives `rows` room for `count` rows in all, the room not yet written in large pages where the system
/// offers them.
template <class Row>
void reserve_in_large_pages(std::vector<Row>& rows, std::size_t count) {
    rows.reserve(count);
    prefer_large_pages(rows.data() + rows.size(), (rows.capacity() - rows.size()) * sizeof(Row));
}

/// Makes room in `rows` for one more row whose number is not known beforehand: when it is full, its rows
/// move to twice the room, given as above, since a vector growing by itself would write its new room in
/// small pages.
template <class Row>
void make_room_in_large_pages(std::vector<Row>& rows) {
    if (rows.size() < rows.capacity())
        return;
    std::vector<Row> larger;
    reserve_in_large_pages(larger, std::max<std::size_t>(2 * rows.capacity(), 1024));
    std::move(rows.begin(), rows.end(), std::back_inserter(larger));
    rows.swap(larger);
}

} // namespace platform

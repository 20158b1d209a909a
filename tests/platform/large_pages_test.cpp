#include "platform/large_pages.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

/// A writer fills 20 MB less 100 bytes of 48 while the pages are given ahead of it, 16 MB from the first:
/// every byte it wrote stays as written, the last part-filled page too, when the pages past it go back.
TEST(LargePages, PagesGivenAheadKeepWhatTheWriterWrote) {
    constexpr std::size_t bytes = std::size_t{48} << 20, filled = (std::size_t{20} << 20) - 100;
    const std::unique_ptr<char[]> memory(new char[bytes]);
    char* const begin = memory.get();
    const auto pattern = [](std::size_t at) { return static_cast<char>(at * 7 + at / 4096); };
    {
        PagesAhead pages(begin, bytes, std::size_t{16} << 20);
        for (std::size_t at = 0; at < filled; ++at) {
            begin[at] = pattern(at);
            if (at % 65536 == 0)
                pages.written(at);
        }
        pages.finish(filled);
    }
    std::size_t changed = 0;
    for (std::size_t at = 0; at < filled; ++at)
        changed += begin[at] != pattern(at);
    EXPECT_EQ(changed, 0u);
}

#include "db/writing_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <vector>

namespace db {
namespace {

using namespace std::chrono_literals;

// The pieces run in the order given, and `wait` returns once all have run.
TEST(WritingThread, RunsThePiecesInTheirOrder) {
    std::vector<int> done;
    WritingThread writing;
    for (int piece = 1; piece <= 3; ++piece)
        writing.post([&done, piece] { done.push_back(piece); });
    writing.wait();
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
}

// A piece that fails while the caller already waits, with more given after it: those are passed over, and
// the wait ends with the failure, neither hanging on the pieces passed over nor saying that all went well.
TEST(WritingThread, AFailedPieceEndsTheWaitWithItsFailureAndPassesOverTheRest) {
    std::vector<int> done;
    WritingThread writing;
    writing.post([] {
        std::this_thread::sleep_for(100ms);
        throw std::runtime_error("the statement failed");
    });
    for (int piece = 2; piece <= 3; ++piece)
        writing.post([&done, piece] { done.push_back(piece); });
    std::future<std::string> waited = std::async(std::launch::async, [&]() -> std::string {
        try {
            writing.wait();
            return "no failure";
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
    });
    if (waited.wait_for(10s) != std::future_status::ready) {
        // The wait would hold the test for good.
        ADD_FAILURE() << "the wait did not end";
        std::_Exit(1);
    }
    EXPECT_EQ(waited.get(), "the statement failed");
    EXPECT_TRUE(done.empty());
}

} // namespace
} // namespace db

#pragma once

#include <iterator>
#include <random>

namespace samples {

/// Seeded chance. The standard distributions differ between libraries, so the engine's numbers are used raw.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class Range>
    auto& one_of(Range& range) {
        return range[between(0, static_cast<int>(std::size(range)) - 1)];
    }
    int one_of(std::initializer_list<int> numbers) {
        return numbers.begin()[between(0, static_cast<int>(numbers.size()) - 1)];
    }
    /// Like `one_of`, but the earlier an element the likelier: trade has its favourites.
    template <class Range>
    auto& favourite_of(Range& range) {
        auto& first = one_of(range);
        return *std::min(&first, &one_of(range));
    }

private:
    std::mt19937 engine_;
};

} // namespace samples

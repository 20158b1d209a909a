#pragma once

namespace samples {

/// How much a generated company has and does in a whole year.
struct Scale {
    int customers = 0;
    int suppliers = 0;
    int items = 0;
    int sales = 0;
    int lines_per_sale = 0;
    int purchases = 0;
    int lines_per_purchase = 0;
    /// Payments and receipts together.
    int drafts = 0;
    /// Vouchers of two lines each.
    int vouchers = 0;
    /// Returns and notes together.
    int returns = 0;
    /// Godown transfers and conversions together.
    int movements = 0;
    /// The share of the bills that has a side B copy.
    int billed_percent = 0;
};

inline constexpr Scale small_scale{8, 4, 12, 60, 3, 14, 3, 30, 16, 22, 4, 80};
inline constexpr Scale sample_scale{220, 24, 360, 2'400, 5, 300, 6, 1'500, 420, 176, 12, 95};
/// With the heads that every company has, its parties make some 5,000 accounts.
inline constexpr Scale busy_scale{4'600, 300, 10'000, 90'000, 10, 9'000, 10, 30'000, 10'000, 3'000, 100, 50};

} // namespace samples

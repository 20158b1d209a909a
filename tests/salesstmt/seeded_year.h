#pragma once

#include "samples/books.h"

namespace salesstmt {

/// A year of trade for the statements, the same at every run: sales by the pack and retail (by the strip)
/// over twelve months, items with aliases and case sizes, cash sales under the three cash codes, three
/// salesmen, two bill series and two branches, returns of every kind, purchases (one cancelled, one
/// transferred in) and a customer order.
///
/// One party, "HAND MEDICALS", trades in August alone, in lines whose stored amounts are given, so that its
/// figures are known by hand (formulas 1 to 5 of the build):
/// - a sale of 10 packs of ZINC: 500 + 30 + 30 - 50 - 10 - 5 + 10 x 1 = 505;
/// - a retail sale of 25 strips of ZINC, box size 10: 2.5 packs, worth 125;
/// - a sale return of 4 packs and 1 free: 5 packs, worth 80 + 4 + 4 - 8 - 2 - 3 = 75 under code B;
/// - a customer breakage of 2 packs worth 40, which the product sale statement takes only with the fifth
///   option.
struct SeededYear {
    explicit SeededYear(samples::Books& books);

    int hand_party = 0;
    int zinc = 0; ///< 10 strips to the pack, case size 10, alias "ZINC SULPHATE"
    int iron = 0; ///< case size 1/2
    int calcium = 0;
    int vitamin = 0; ///< of the second maker
    int first_maker = 0, second_maker = 0;
    std::vector<int> salesmen;
    std::vector<int> customers;
    int supplier = 0;

    // The hand party's August by hand, in the product sale statement with returns.
    static constexpr int hand_sold_value = 630;     ///< 505 + 125
    static constexpr double hand_sold_packs = 12.5; ///< 10 + 2.5
    static constexpr int hand_returned_packs = 5;
    static constexpr int hand_returned_value = 75;
};

} // namespace salesstmt

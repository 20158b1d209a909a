#pragma once

#include "core/decimal.h"
#include "session/codes.h"

#include <vector>

namespace posting {

/// An amount that a document puts on one side of an account.
struct Posting {
    int ledcode = 0;
    DrCr side = DrCr::Dr;
    Decimal amount{};

    bool operator==(const Posting&) const = default;
};

/// The postings of one document.
using Postings = std::vector<Posting>;

/// A positive amount on `side`; the magnitude of any other on the opposite side.
inline Posting by_sign(int ledcode, DrCr side, Decimal amount) {
    return amount > 0 ? Posting{ledcode, side, amount} : Posting{ledcode, opposite(side), -amount};
}

} // namespace posting

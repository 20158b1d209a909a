#pragma once

#include "ledger/builder/context.h"

namespace ledger {

/// The texts of the items of some bills, such as "Zinc 20/9.00 STRIP @ 10.00"; lines of one item and rate
/// make one. `lines` joins their lines as `l`, whose value is in column `price` and whose key in `line_key`.
/// It reads nothing unless the company shows items in its ledgers.
ByNumber<QStringList> read_item_lines(const Build& build, const Selection& bills, const std::string& lines,
                                      const std::string& price, const std::string& line_key);

} // namespace ledger

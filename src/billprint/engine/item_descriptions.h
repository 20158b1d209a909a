#pragma once

#include "core/decimal.h"
#include "platform/print_line.h"

#include <QString>

#include <map>
#include <vector>

namespace db {
class Connection;
}

namespace billprint {

struct PrintContext;

/// The description lines of the items of a document, by item code, read in one query.
using Descriptions = std::map<int, std::vector<QString>>;
Descriptions read_descriptions(db::Connection& db, const std::vector<int>& item_codes);

/// What the description lines need of the item line that they follow.
struct DescribedLine {
    int item_code = 0;
    Decimal quantity;
    Decimal free;
    Decimal deal;
    bool first_item_row = false; ///< the document's first item line, on its first pass
    platform::Codes line_start;  ///< the code that starts an item line (`SPC_CODE`)
};

/// Prints an item's description lines under its first line, each in the item-name column with every other
/// column kept in its place by blanks (`item_descr_prn`). Word gets none.
void item_descr_prn(PrintContext& context, const DescribedLine& line, const Descriptions& descriptions);

} // namespace billprint

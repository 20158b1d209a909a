#pragma once

#include "core/decimal.h"
#include "platform/print_line.h"

#include <QString>

#include <vector>

namespace billprint {

struct PrintContext;

/// A lower row that prints beside the totals: its text and the codes of its pitch.
struct SideText {
    QString text;
    platform::Codes before, after;
    Decimal factor = 1;
};

/// The side-wise rows of the format that may print now, in its order (`DSIDEPRINT`).
std::vector<SideText> side_wise_texts(PrintContext& context);

/// The lines of the tax summary in a style from 1 to 4 (`DGST_SUMMARY`), from the copy's rate tables; no
/// lines for another style.
std::vector<QString> tax_summary_lines(const PrintContext& context, int style);

} // namespace billprint

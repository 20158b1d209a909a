/*
 * Supplies the parts of a slip that hang on stored splits and on the printer: the bills a draft
 * settled, their heading and the closing rule.
 */
#include "drafts/slip_parts.h"

#include "platform/canvas.h"
#include "platform/printout.h"

#include <algorithm>

namespace drafts {

using namespace platform;

posting::AdjustmentTable draft_splits(const Year& year, int d_rec_no, int party) {
    posting::AdjustmentTable tadj;
    const DocumentKey key{DocumentKind::Draft, d_rec_no};
    posting::chk_adj(year, tadj, party, key);
    // Only this draft's own rows with an amount stay; the stable sort then leaves rows of equal
    // item in the order they came.
    std::erase_if(
        tadj, [&](const posting::AdjustmentRow& row) { return row.document != key || row.amount.is_zero(); });
    std::ranges::stable_sort(tadj, {}, &posting::AdjustmentRow::item);
    return tadj;
}

void bills_heading(Printout& out, int bills_width) {
    out.line("Against Following Bills...");
    out.blank();
    out.line(bold(PrintLine(cell("Bill No.", 15) + "  " + cell("Date", 8) + "  " + " Bill Amount" + "  " +
                            "  Adj.Amount")));
    out.rule(bills_width, {}, false);
}

void close_slip(Printout& out, int width) {
    if (out.is_text())
        out.line(QString(width, u'='));
    else
        out.rule(width);
    if (out.is_text()) {
        // With a page of 72 lines and 30 used, 42 blank lines follow; with 72 or more used, 5.
        const int page = out.setup().page_length > 0 ? out.setup().page_length : default_page_length;
        out.blank(out.lines_used() >= page ? 5 : page - out.lines_used());
    }
}

} // namespace drafts

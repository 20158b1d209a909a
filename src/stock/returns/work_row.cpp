/*
 * Turns a returned line into the column values to store, changing the signs and the expiry text on
 * the way.
 */
#include "stock/returns/work_row.h"

#include "stock/returns/line_saving.h"

namespace stock {

db::Assignments WorkRow::goods_columns() const {
    const auto [free, deal] = FreeDeal::split(freedeal);
    // An expiry of "12/2025" is stored as "122025". A typed quantity of -5 is stored as 5, while
    // one picked from history keeps its sign.
    return {{"item_code", item_code},
            {"batch", batch},
            {"exp_dt", QString(exp_dt).remove(2, 1)},
            {"mrp", mrp},
            {"boxsize", boxsize},
            {"casesize", casesize},
            {"quantity", source == LineSource::Typed ? quantity.abs() : quantity},
            {"free", free},
            {"deal", deal},
            {"gst", gst},
            {"vat_amt", vat_amt.abs()},
            {"cst_amt", cst_amt.abs().text(2)},
            {"igst_amt", igst_amt.abs()},
            {"vat_on", vat_on},
            {"tax_o_free", tax_o_free},
            {"calcode", calcode}};
}

} // namespace stock

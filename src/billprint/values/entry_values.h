#pragma once

#include "billprint/values/sale_line_values.h"
#include "db/connection.h"
#include "db/rows/c_order.h"
#include "db/rows/c_order1.h"

#include <vector>

/// Values that the entry windows of sales, returns and purchases work out for their lines.
namespace billprint {

/// A line of a sale or sales-return window as its scheme is added up.
struct SchemeEntry {
    bool is_return = false; ///< the return window's line: its returned quantity and free goods count
    Decimal quantity;       ///< `QUANTITY`, or `RET_QNT` on a return
    QString free;           ///< `FREEDEAL`, or `RET_FREE` on a return
    Decimal rate_scm;
    int rt_scm_typ = 0; ///< 2: the rate is per second unit
    int qnt_u_cd = 0, unit2_cd = 0;
    Decimal disc_scm;
    int ds_scm_typ = 0; ///< 2: on the amount less the first discount; 3: on the amount with its VAT
    char calcode = ' ';
};

/// What the window keeps for the line: its case-size parts, amount, first discount and VAT.
struct SchemeWorking {
    Decimal fir_part = 1, sec_part = 1;
    Decimal tamt, kdisc_amt, vat_amt;
};

/// The scheme of an entry line, by rate and by percent, which the window adds to its running total.
Decimal calc_scm(const SchemeEntry& line, const SchemeWorking& working);

/// The marker of a sale's lines whose stock was bought with VAT on the MRP: 'M', or a blank. The lines'
/// batch allocations are read in one query.
std::vector<char> pr_vat_on(db::Connection& db, bool cumulative_stock, const rows::COrder& header,
                            const std::vector<rows::COrder1>& lines);

/// The same marker for a purchase line, by its own and its header's VAT basis.
char pr_vat_on(char line_vat_on, char header_vat_on);

} // namespace billprint

#pragma once

#include "stock/returns/work_row.h"

class Session;

/// Where returned goods had been bought.
namespace stock {

/// A purchase line that goods may have come from.
struct BoughtLine {
    int p_rec_no = 0;
    int ccode = 0;
    char rec_type = 'P'; ///< 'Y' for a line carried into that year's opening stock.
    int prv_prec = 0;    ///< The line that it was carried from.
    int prv_ccode = 0;
    QString ledname = {};
    QString batch = {};
    QString exp_dt = {}; ///< "MM/YYYY"
    Decimal mrp = {};
    Decimal quantity = {}; ///< With the free goods.
    Decimal rate = {};     ///< The wholesale rate.
    char vat_on = ' ';
    char pvat_on = ' '; ///< The line's tax basis, or else its purchase's.
    char incl_tax = ' ';
    PurchaseTerms terms = {};
};

/// Every purchase of an item, in the open year and the years before. A carried batch is listed once.
std::vector<BoughtLine> pur_inv_list(const Session& session, int item_code);

/// Gives a return line the purchase terms of the first batch that a sale line of year `ccode` drew on.
/// Nothing changes when that year cannot be reached.
void purchase_detail_for_gr(const Session& session, SaleReturnRow& entry, int ccode, int s_rec_no);

} // namespace stock

#pragma once

#include "billprint/engine/bill_values.h"
#include "db/connection.h"

#include <vector>

namespace billprint {

/// A billed sale line as its HSN summary reads it.
struct HsnLine {
    int idhsn = 0;
    QString hsncode, hsn_descr;
    Decimal tot_qnt;
    QString casesize;
    Decimal gst;
    Decimal prd_amt, disc_per_amt, disc_amt, oth_chr_am; ///< kept as text on the line, read as numbers
    Decimal vat_amt, cst_amt, igst_amt;
    char tax_in_rt = ' ';
    Decimal scheme;     ///< the total of the line's scheme row
    Decimal tax_effect; ///< the line's extra taxable amount
};

/// The summary of a sale's lines by HSN row and GST rate, in the order in which each pair first occurs.
std::vector<HsnRow> summarise_hsn(const std::vector<HsnLine>& lines, char calcode, bool charges_taxed);

/// The HSN summary of a sale from its billed copy; empty when the sale has none.
std::vector<HsnRow> read_hsn_summary(db::Connection& db, int order_no);

} // namespace billprint

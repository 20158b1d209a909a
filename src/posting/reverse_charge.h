#pragma once

// Reverse-charge entries: the GST that the company owes on a supplier's behalf, and the part of it that it
// claims back as input tax.

#include "db/connection.h"
#include "db/row.h"
#include "posting/gst_postings.h"
#include "posting/tax_slabs.h"

namespace posting {

/// A line of a reverse-charge entry, with its entry's day, invoice and purchase.
struct ReverseChargeLine {
    int idrc = 0;
    QDate bdate;
    int pno = 0; ///< the purchase that it was made for, if any
    QString invno;
    Decimal gst, sgst_amt, cgst_amt, igst_amt;
    bool payable = false; ///< the tax is payable by the company (`YES_RCM` 'Y')
    bool claimed = false; ///< the tax is claimed as input (`INPUT_CLAIM` 'Y')

    GstAmounts tax() const { return {sgst_amt, cgst_amt, igst_amt}; }
};
DB_ROW(ReverseChargeLine, idrc, bdate, pno, invno, gst, sgst_amt, cgst_amt, igst_amt, payable, claimed)

/// The postings of one line, as every report takes them: tax payable goes to the credit of the output
/// accounts of its rate and to the debit of the account of tax on reverse charge (`rcm_account`), tax
/// claimed to the debit of the input accounts and the credit of that account; each of SGST, CGST and IGST
/// goes to its own account, and a line both payable and claimed leaves that account as it was.
Postings reverse_charge_postings(const ReverseChargeLine& line, const TaxSlabs& slabs, int rcm_account);

/// The lines of the entries dated on or before `to`, payable or claimed, by entry and line. An entry without
/// a day posts nothing. One dated before the year counts in its openings, as a voucher does.
std::vector<ReverseChargeLine> read_reverse_charges(db::Connection& db, QDate to);

} // namespace posting

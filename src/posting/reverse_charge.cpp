/*
 * Reads the reverse-charge lines up to a day and turns each into postings whose debits equal their
 * credits, with the tax accounts on one side and `rcm_account` on the other.
 */
#include "posting/reverse_charge.h"

namespace posting {

Postings reverse_charge_postings(const ReverseChargeLine& line, const TaxSlabs& slabs, int rcm_account) {
    Postings postings;
    const GstAmounts tax = line.tax();
    const Decimal whole = tax.sgst + tax.cgst + tax.igst;
    const rows::TaxSlab& slab = slabs.gst(line.gst);
    // The two cases are independent: with SGST 9 and CGST 9, a line that is both debits
    // `rcm_account` 18 here and credits it 18 below.
    if (line.payable) {
        add_each_gst(postings, slab, GstFlow::Output, DrCr::Cr, tax);
        postings.push_back({rcm_account, DrCr::Dr, whole});
    }
    if (line.claimed) {
        add_each_gst(postings, slab, GstFlow::Input, DrCr::Dr, tax);
        postings.push_back({rcm_account, DrCr::Cr, whole});
    }
    // Runs last, so it drops the zero amounts of both cases.
    std::erase_if(postings, [](const Posting& posting) { return posting.amount.is_zero(); });
    return postings;
}

std::vector<ReverseChargeLine> read_reverse_charges(db::Connection& db, QDate to) {
    return db.all<ReverseChargeLine>(
        "SELECT e.idrc, e.bdate, e.pno, e.invno, l.gst, l.sgst_amt, l.cgst_amt, l.igst_amt, "
        "l.yes_rcm = 'Y' AS payable, l.input_claim = 'Y' AS claimed "
        "FROM rev_charge e JOIN rev_charge1 l USING (idrc) "
        "WHERE e.bdate <> '' AND e.bdate <= ? AND (l.yes_rcm = 'Y' OR l.input_claim = 'Y') "
        "ORDER BY e.idrc, l.r_rec_no",
        {to});
}

} // namespace posting

/*
 * Adds up sale bills in memory, by bill number: one query brings their lines, a second their
 * charges, and both feed the same map. The returns kept on the bills come off in a separate step,
 * which changes the map that the first step filled and so has to run after it, for the same
 * selection.
 */
#include "ledger/builder/bill_totals.h"

#include "posting/return_value.h"
#include "posting/sales.h"

namespace ledger {
namespace {

struct SaleLine {
    int order_no = 0;
    bool is_gst = false;
    Decimal prd_amt, scm_amt, disc_per_amt, disc_amt;
    Decimal vat_amt, cst_amt, igst_amt;
    Decimal ad_chr_per_u, tot_qnt, oth_chr_am;
};
DB_ROW(SaleLine, order_no, is_gst, prd_amt, scm_amt, disc_per_amt, disc_amt, vat_amt, cst_amt, igst_amt,
       ad_chr_per_u, tot_qnt, oth_chr_am)

void add_line(BillTotal& total, const SaleLine& line) {
    total.value +=
        line.prd_amt - line.scm_amt - line.disc_per_amt - line.disc_amt + line.vat_amt + line.oth_chr_am;
    // vat_amt counts for every bill, cst_amt and igst_amt only under GST. A GST line of 1000 less
    // 100 discount, with 81 in vat_amt and 81 in cst_amt, comes to 900 + 81 + 81 = 1062.
    if (line.is_gst)
        total.value += line.cst_amt + line.igst_amt;
    if (!line.ad_chr_per_u.is_zero())
        total.value += line.ad_chr_per_u * line.tot_qnt;
    total.sgst += line.vat_amt;
    total.cgst += line.cst_amt;
    total.igst += line.igst_amt;
}

void add_charge(BillTotal& total, const BillCharge& charge) {
    total.charges.push_back(charge);
    // The charge is already in the list by now, so callers still see it, but it moves neither
    // value nor tax.
    if (charge.paid_beside)
        return;
    // A deduction with 50 owed and 4.50 sgst_amt lowers value by 50 and sgst by 4.50.
    const Decimal sign = charge.is_added ? 1 : -1;
    total.value += sign * charge.owed;
    total.sgst += sign * charge.sgst_amt;
    total.cgst += sign * charge.cgst_amt;
    total.igst += sign * charge.igst_amt;
}

} // namespace

ByNumber<BillTotal> read_bill_totals(const Build& build, const Selection& bills, const std::string& lines) {
    ByNumber<BillTotal> totals;
    build.db.each<SaleLine>("SELECT o.order_no, o.is_gst, l.prd_amt, l.scm_amt, l.disc_per_amt, l.disc_amt, "
                            "l.vat_amt, l.cst_amt, l.igst_amt, l.ad_chr_per_u, l.tot_qnt, l.oth_chr_am" +
                                bills.from(lines),
                            bills.where.values,
                            [&](const SaleLine& line) { add_line(totals[line.order_no], line); });
    // A bill with charges but no lines gets its entry here; one with neither has none in the map.
    build.db.each<BillCharge>(
        "SELECT o.order_no, c.ent_type = '+' AS is_added, c.data_code, c.amount, c.sgst_amt, c.cgst_amt, "
        "c.igst_amt, c.not_ef_vl = 'Y' AND c.gst = 0 AS paid_beside, " +
            posting::owed_for_sale_charge("c", build.oth.oth_charge_in_sl_aceff == '1') + " AS owed" +
            bills.from("JOIN oth_info c ON c.src_rec_no = o.order_no AND c.src_type = 'S' "
                       "AND c.ent_type IN ('+', '-')") +
            " ORDER BY c.auto_id",
        bills.where.values, [&](const BillCharge& charge) { add_charge(totals[charge.order_no], charge); });
    return totals;
}

void deduct_kept_returns(const Build& build, const Selection& bills, ByNumber<BillTotal>& totals) {
    db::Where kept;
    kept.add("r.salepur = 'J' AND r.with_bill = 'Y'")
        .add("r.order_no IN " + bills.numbers(), bills.where.values);
    for (const posting::ReturnDocument& document : posting::read_returns(build.year, kept)) {
        const auto returned = posting::chk_sl_retu(document, posting::rate_meaning(build.year));
        // A bill that is not in the map yet would start from zero here and go negative.
        BillTotal& total = totals[document.order_no];
        total.value -= posting::taken_off_their_bill(document, returned);
        total.sgst -= returned.g_vat_amt;
        total.cgst -= returned.g_cst_amt;
        total.igst -= returned.g_igst_amt;
    }
}

} // namespace ledger

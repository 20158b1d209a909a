#include "core/amounts.h"
#include "db/groups.h"
#include "posting/gst_postings.h"
#include "posting/purchases.h"
#include "posting/vat_accounts.h"
#include "session/codes.h"

namespace posting {
namespace {

using Row = PurchaseRow;

/// The invoice as its parts add up. A bill entered by control totals is no other: its lines are what its
/// accounts take, and the deduction that its totals state is a discount beside the cash discount, so that the
/// difference account takes what those leave unexplained, which is nothing where the totals agree with the
/// lines.
Decimal recomputed_total(const PurchaseBill& bill) {
    // The TCS account takes a bill's TCS in either era, and so it is part of what the bill adds up to; so
    // are the other charges and cess of its lines, which their accounts take in either era too.
    Decimal total =
        bill.round_off() + bill.untaxed_charges - bill.cash_discount() - bill.deduction() + bill.tcs_amt;
    for (const Row& row : bill.rows) {
        total += row.kbas_amt - row.kdisc_amt + row.oth_charge + row.pr_eql_amt + row.cess_amt;
        if (bill.is_gst)
            total += row.ksgst_amt + row.kcgst_amt + row.kigst_amt;
        else
            total += row.kcst_amt + row.kvat_amt + row.kic_amt + row.keff_exc;
    }
    return total;
}

/// The goods go to the purchase account of the supplier's side of the state; the supplier is charged every
/// tax that the line holds, as it was worked out on the day of the bill, and so each tax goes to its own
/// input account, even where the supplier's place has moved to the other side of the state since.
void add_gst_row(Postings& postings, const Row& row, bool out_state, const TaxSlabs& slabs) {
    const rows::TaxSlab& slab = slabs.gst(row.gst);
    postings.push_back({out_state ? slab.igst_pur : slab.scgst_pur, DrCr::Dr, row.purchase_amount()});
    add_each_gst(postings, slab, GstFlow::Input, DrCr::Dr, {row.ksgst_amt, row.kcgst_amt, row.kigst_amt});
}

/// The first VAT rate that fits a row's rate, basis and place.
const rows::TaxSlab& vat_slab(const TaxSlabs& slabs, const Row& row, bool out_state) {
    return slabs.vat(row.bst, [&](const rows::TaxSlab& candidate) {
        return (candidate.tax_on == on_rate) == (row.kvat_on == on_rate) &&
               (candidate.out_state == 'Y') == out_state;
    });
}

void add_vat_row(Postings& postings, const Row& row, bool out_state, const TaxSlabs& slabs, int vat_ac) {
    const rows::TaxSlab& slab = vat_slab(slabs, row, out_state);
    postings.push_back({slab.purchase_ac, DrCr::Dr, row.purchase_amount()});
    postings.push_back({vat_account(slab, vat_ac), DrCr::Dr, row.kvat_amt});
}

Postings merged(const Postings& postings) {
    Postings sums;
    for (const Posting& posting : postings) {
        const auto same = std::ranges::find_if(sums, [&](const Posting& sum) {
            return sum.ledcode == posting.ledcode && sum.side == posting.side;
        });
        if (same == sums.end())
            sums.push_back(posting);
        else
            same->amount += posting.amount;
    }
    std::erase_if(sums, [](const Posting& sum) { return sum.amount.is_zero(); });
    return sums;
}

} // namespace

int vat_purchase_account(const TaxSlabs& slabs, const PurchaseBill& bill, const PurchaseRow& row) {
    return vat_slab(slabs, row, bill.out_state).purchase_ac;
}

int purchase_vat_account(const TaxSlabs& slabs, const PurchaseBill& bill, const PurchaseRow& row,
                         int company_vat_ac) {
    return vat_account(vat_slab(slabs, row, bill.out_state), company_vat_ac);
}

Decimal PurchaseBill::sum(Decimal PurchaseRow::*amount) const {
    Decimal total;
    for (const Row& row : rows)
        total += row.*amount;
    return total;
}

Decimal PurchaseBill::cash_discount() const {
    if (cs_dis_amt != 0)
        return cs_dis_amt;
    if (cs_dis_on != 0)
        return percent_in_paise(cs_dis_on, cash_dis);
    const bool excise_on_top = !rows.empty() && rows.front().calcode == 'D';
    return percent_in_paise(sum(&Row::kbas_amt) - (excise_on_top ? 0 : sum(&Row::kexc_amt)), cash_dis);
}

Decimal PurchaseBill::discount_in_account() const {
    return sum(&Row::kdisc_amt) - sum(&Row::keff_dis) + cash_discount() + deduction();
}

Decimal PurchaseBill::round_off() const {
    return inv_type == PurchaseType::OpeningStock || inv_type == PurchaseType::Conversion ? 0 : rnd_amt;
}

Decimal PurchaseBill::difference() const { return invval - recomputed_total(*this); }

Postings purchase_postings(const PurchaseBill& bill, const YearSettings& settings, const TaxSlabs& slabs) {
    Postings postings{{bill.ledcode, DrCr::Cr, bill.invval}};
    for (const Row& row : bill.rows) {
        if (bill.is_gst)
            add_gst_row(postings, row, bill.out_state, slabs);
        else
            add_vat_row(postings, row, bill.out_state, slabs, settings.ac.vat_ac);
    }
    postings.insert(postings.end(), {{settings.oth.cess_ac, DrCr::Dr, bill.sum(&Row::cess_amt)},
                                     {settings.oth.othchr_pur_ac, DrCr::Dr, bill.sum(&Row::oth_charge)},
                                     {settings.oth.tcs_out_ac, DrCr::Dr, bill.tcs_amt},
                                     {settings.ac.pur_dis_ac, DrCr::Cr, bill.discount_in_account()},
                                     by_sign(settings.ac.sl_rnd_ac, DrCr::Dr, bill.round_off()),
                                     by_sign(settings.ac.pur_dif_ac, DrCr::Dr, bill.difference())});
    // The till pays a supplier the cash of the bill, even one of the cash group; paying itself, it
    // posts nothing.
    if (bill.ledcode != settings.ac.cash_ac) {
        postings.push_back({bill.ledcode, DrCr::Dr, bill.cash});
        postings.push_back({settings.ac.cash_ac, DrCr::Cr, bill.cash});
    }
    return merged(postings);
}

} // namespace posting

// The sale, tax, scheme and discount accounts. The bills before the period stand in their openings, as they
// do in the accounts of the parties and the till, so that every column of the trial balance balances.

#include "core/picture.h"
#include "db/by_code.h"
#include "posting/gst_postings.h"
#include "posting/steps.h"
#include "posting/vat_accounts.h"
#include "session/codes.h"

#include <map>

namespace posting {
namespace {

// The type numbers of missing accounts. The last three are added to a rate or a code.
constexpr int missing_scheme_account = 1;
constexpr int missing_cess_or_discount_account = 2;
constexpr int missing_vat_account = 600;
constexpr int missing_sale_account = 700;
constexpr int missing_mrp_sale_account = 800;

/// The sale rows that share their sale and tax accounts.
struct TaxGroup {
    Decimal ic;
    char pr_vat_on;
    char inv_type;
    bool out_state;
    Decimal gst;
    bool is_gst;

    auto operator<=>(const TaxGroup&) const = default;
};

/// The period's sale rows, summed for each account that takes a part of them.
struct SaleSums {
    Decimal line_charges;
    Decimal per_unit_charges;
    std::map<int, Decimal> services; ///< by item
    std::map<TaxGroup, SaleRow> goods;
    std::map<TaxGroup, SaleRow> taxed; ///< goods and services
    Decimal transfers;
    Decimal scheme;
    Decimal discount;
};

TaxGroup group_of(const SaleBill& bill, const SaleRow& row) {
    return {row.ic, row.pr_vat_on, bill.inv_type, row.out_state, row.gst, row.is_gst};
}

bool scheme_goes_to_account(const SaleBill& bill, const SaleRow& row, const YearSettings& settings) {
    return !is_any_of(row.calcode, "BD") || settings.oth.show_sep_schm == 'Y' || bill.sep_scm == 1 ||
           (bill.inv_type == mrp_invoice && settings.ac.mrp_sale_scm_eff == 'Y');
}

void add_row(SaleSums& sums, const SaleBill& bill, const SaleRow& row, const YearSettings& settings) {
    // Cash lent on a bill sells nothing, so nothing was given off a sale either: its party owes the bill and
    // the till paid it out.
    if (bill.sale_type == SaleType::CashOnCredit)
        return;
    sums.discount += row.eff_disc;
    if (scheme_goes_to_account(bill, row, settings))
        sums.scheme += row.scm_amt;
    // What the lines carry and the charge per unit are in every bill's total, of either era, a transfer's
    // too, so their accounts take them from every bill, as their ledgers do.
    sums.line_charges += row.is_return ? -row.oth_chr_am.abs() : row.oth_chr_am;
    sums.per_unit_charges += row.ad_chr;
    // A transfer's value goes to the transfer account alone; the tax charged on it is output tax like any
    // other bill's, as the tax accounts' ledgers have it, so that the party's debit is met in full.
    const TaxGroup group = group_of(bill, row);
    sums.taxed[group] += row;
    if (bill.sale_type == SaleType::Transfer) {
        sums.transfers += row.basic_amt + row.ic_amt;
        return;
    }

    // A service item's line goes to its income account; a goods item on a service bill, and a taxed charge
    // counted as sale value on it, go to the sale account of their rate, as on any other bill.
    if (bill.sale_type == SaleType::Service && row.item_code != 0)
        sums.services[row.item_code] += row.basic_amt;
    else
        sums.goods[group] += row;
}

/// The sale rows of the bills before the period, or of those within it.
SaleSums sum_bills(const Run& run, const std::vector<SaleBill>& bills, bool before_period) {
    SaleSums sums;
    for (const SaleBill& bill : bills)
        if ((bill.date < run.scope.period.from) == before_period)
            for (const SaleRow& row : bill.rows)
                add_row(sums, bill, row, run.year.settings);
    return sums;
}

/// One column of the postings: the openings, dated the day before the period, or the period itself.
struct Column {
    const Run& run;
    QDate date;

    void post(int ledcode, DrCr side, Decimal amount) const { run.trb.post(ledcode, side, date, amount); }
};

/// Posts to an account of the settings, which is listed as missing when it is not set.
void post_or_note(const Column& column, const Posting& posting, int type, const QString& text) {
    column.post(posting.ledcode, posting.side, posting.amount);
    if (posting.ledcode == 0 && posting.amount != 0)
        column.run.trb.addtonotfoundac(type, text);
}

int type_number(int base, Decimal rate) { return base + rate.round().to_int(); }

QString rate_text(Decimal rate) { return Picture("99.99").format(rate) + '%'; }

QString place_text(const TaxGroup& group) {
    return group.inv_type == out_of_state_invoice ? " Outstate " : "Inside State";
}

void post_line_charges(const Column& column, Decimal amount) {
    if (amount == 0)
        return;
    std::optional<ItemWiseHead> head;
    step("36A", [&] { head = sale_item_wise_head(column.run.year); });
    if (head)
        column.post(head->ledcode, DrCr::Cr, amount);
    else
        post_or_note(column, {column.run.year.settings.oth.cess_ac, DrCr::Cr, amount},
                     missing_cess_or_discount_account, "Cess A/c");
}

void post_services(const Column& column, const std::map<int, Decimal>& services) {
    if (services.empty())
        return;
    const Run& run = column.run;
    std::unordered_map<int, int> accounts;
    step("36", [&] {
        accounts = db::by_code<int>(
            run.year.db, "SELECT item_code AS code, under AS value FROM product1 WHERE item_code IN (?)",
            {db::list(std::views::keys(services))});
    });
    for (const auto& [item, amount] : services) {
        const int account = accounts[item];
        if (run.trb.account(account))
            column.post(account, DrCr::Cr, amount);
        else
            run.trb.addtonotfoundac(missing_sale_account + account, "GST-In " + fixed_width(account, 6));
    }
}

/// The TCS that the parties and the till are charged with: that of every bill but one that lends cash to no
/// party, which posts nothing.
void post_tcs(const Run& run, const std::vector<SaleBill>& bills) {
    Decimal before_period;
    Decimal within_period;
    for (const SaleBill& bill : bills)
        if (bill.sale_type != SaleType::CashOnCredit || bill.ledcode > 0)
            (bill.date < run.scope.period.from ? before_period : within_period) += bill.tcs_amt;
    const int account = run.year.settings.oth.tcs_in_sale_ac;
    run.trb.post(account, DrCr::Cr, run.scope.period.from.addDays(-1), before_period);
    run.trb.post_in_period(account, DrCr::Cr, within_period);
}

bool fits_vat_group(const rows::TaxSlab& slab, const TaxGroup& group) {
    if (group.out_state)
        return slab.sout_state == 'Y';
    if (group.pr_vat_on == as_out_of_state)
        return slab.out_state == 'Y';
    return slab.tax_on == group.pr_vat_on &&
           (slab.out_state == 'Y') == (group.inv_type == out_of_state_invoice);
}

void post_gst_sale(const Column& column, const TaxGroup& group, const SaleRow& sum) {
    const rows::TaxSlab& slab = column.run.slabs.gst(group.gst);
    post_or_note(column, {group.out_state ? slab.igst_sl : slab.scgst_sl, DrCr::Cr, sum.basic_amt},
                 type_number(missing_sale_account, group.gst),
                 "Gst Sale " + rate_text(group.gst) + (group.out_state ? " Outstate Sale" : " Within Sale"));
}

const rows::TaxSlab& vat_sale_slab(const TaxSlabs& slabs, const TaxGroup& group) {
    const bool needs_sale_account = !group.out_state && group.pr_vat_on == as_out_of_state;
    return slabs.vat(group.ic, [&](const rows::TaxSlab& candidate) {
        return fits_vat_group(candidate, group) && (!needs_sale_account || candidate.sale_ac != 0);
    });
}

void post_vat_sale(const Column& column, const TaxGroup& group, const SaleRow& sum) {
    const Run& run = column.run;
    const rows::TaxSlab& slab = vat_sale_slab(run.slabs, group);
    // An MRP bill's schemes are in the value as on any other bill: off it where they go to no account.
    const Decimal value = sum.basic_amt + sum.ic_amt;
    column.post(slab.sale_ac, DrCr::Cr, value);
    if (slab.sale_ac == 0 && value != 0)
        run.trb.addtonotfoundac(
            type_number(group.pr_vat_on == on_mrp ? missing_mrp_sale_account : missing_sale_account,
                        group.ic),
            QString("Sale") + (group.out_state ? 'Y' : 'N') + rate_text(group.ic) + ' ' + group.pr_vat_on +
                ' ' + place_text(group));
}

/// VAT or SGST: the valuation keeps that of the bills before the period apart.
Decimal first_tax(const SaleRow& sum) { return sum.vat_amt + sum.pvat_amt; }

void post_output_gst(const Column& column, const TaxGroup& group, const SaleRow& sum) {
    Postings postings;
    add_gst(postings, column.run.slabs.gst(group.gst), GstFlow::Output, group.out_state, DrCr::Cr,
            {first_tax(sum), sum.cst_amt, sum.igst_amt});
    column.run.trb.post(postings, column.date);
}

int vat_account_of(const TaxSlabs& slabs, const TaxGroup& group, int company_vat_ac) {
    return vat_account(
        slabs.vat(group.ic, [&](const rows::TaxSlab& candidate) { return fits_vat_group(candidate, group); }),
        company_vat_ac);
}

void post_output_vat(const Column& column, const TaxGroup& group, const SaleRow& sum) {
    post_or_note(column,
                 {vat_account_of(column.run.slabs, group, column.run.year.settings.ac.vat_ac), DrCr::Cr,
                  first_tax(sum)},
                 type_number(missing_vat_account, group.ic), rate_text(group.ic) + ' ' + place_text(group));
}

void post_sums(const Column& column, const SaleSums& sums) {
    const rows::AcDbf& ac = column.run.year.settings.ac;
    // The charge per unit has an account of its own, whose ledger lists it; without one it goes with what
    // the lines carry.
    const int per_unit_ac = column.run.year.settings.oth.ad_chr_u_ac;
    column.post(per_unit_ac, DrCr::Cr, per_unit_ac != 0 ? sums.per_unit_charges : Decimal());
    post_line_charges(column, sums.line_charges + (per_unit_ac != 0 ? Decimal() : sums.per_unit_charges));
    post_services(column, sums.services);
    for (const auto& [group, sum] : sums.goods)
        (group.is_gst ? post_gst_sale : post_vat_sale)(column, group, sum);
    column.post(ac.trnf_sl_ac, DrCr::Cr, sums.transfers);
    post_or_note(column, {ac.scheme_ac, DrCr::Dr, sums.scheme}, missing_scheme_account,
                 "Scheme A/c for Sale");
    post_or_note(column, {ac.disc_ac, DrCr::Dr, sums.discount}, missing_cess_or_discount_account,
                 "Discount A/c for Sale");
    for (const auto& [group, sum] : sums.taxed)
        (group.is_gst ? post_output_gst : post_output_vat)(column, group, sum);
}

} // namespace

int vat_sale_account(const TaxSlabs& slabs, const SaleBill& bill, const SaleRow& row) {
    return vat_sale_slab(slabs, group_of(bill, row)).sale_ac;
}

int sale_vat_account(const TaxSlabs& slabs, const SaleBill& bill, const SaleRow& row, int company_vat_ac) {
    return vat_account_of(slabs, group_of(bill, row), company_vat_ac);
}

void calc_sale2(const Run& run, const std::vector<SaleBill>& bills) {
    const QDate start = run.scope.period.from;
    post_sums({run, start.addDays(-1)}, sum_bills(run, bills, /*before_period=*/true));
    post_sums({run, start}, sum_bills(run, bills, /*before_period=*/false));
    post_tcs(run, bills);
}

} // namespace posting

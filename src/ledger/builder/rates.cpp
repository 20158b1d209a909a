#include "ledger/builder/rates.h"

#include "ledger/builder/sources.h"
#include "posting/tax_slabs.h"
#include "posting/vat_accounts.h"
#include "session/codes.h"
#include "session/document_key.h"

namespace ledger {
namespace {

using posting::PurchaseBill;
using posting::PurchaseRow;
using posting::SaleBill;
using posting::SaleRow;
using rows::TaxSlab;

/// What the slabs make of one account.
struct Roles {
    std::vector<SaleTest> sales, sale_tax;
    std::vector<PurchaseTest> purchases, purchase_tax;
    Reach reach;
    Rates rates;
    TaxType type = TaxType::Igst;
    bool is_gst = false;
    bool vat = false; ///< the trial balance may give it the VAT of some documents
    bool vat_sales = false;
    bool vat_purchases = false;
};

template <class Test>
Test any_of(const std::vector<Test>& tests) {
    return [tests](const auto& bill, const auto& row) {
        return std::ranges::any_of(tests, [&](const Test& test) { return test(bill, row); });
    };
}

SaleTest gst_sales(Decimal rate, bool outside) {
    return [=](const SaleBill&, const SaleRow& row) {
        return row.is_gst && row.gst == rate && row.out_state == outside;
    };
}

PurchaseTest gst_purchases(Decimal rate, bool outside) {
    return [=](const PurchaseBill& bill, const PurchaseRow& row) {
        return bill.is_gst && row.gst == rate && bill.out_state == outside;
    };
}

/// The purchase rows of a rate whose tax an input account takes: each holds its taxes as they were worked
/// out on the day of the bill, whichever side of the state its supplier's place lies on now.
PurchaseTest gst_purchase_taxes(Decimal rate) {
    return [=](const PurchaseBill& bill, const PurchaseRow& row) { return bill.is_gst && row.gst == rate; };
}

void widen(Reach& reach, bool outside) { (outside ? reach.outside : reach.within) = true; }

/// An account takes only the first role that a slab gives it.
bool add_gst_role(Roles& roles, const TaxSlab& slab, int account) {
    const Decimal rate = slab.tax_per;
    const auto input_tax = [&](TaxType type) {
        const bool outside = type == TaxType::Igst;
        roles.purchase_tax.push_back(gst_purchase_taxes(rate));
        roles.reach = outside ? out_of_state : within_state;
        roles.rates.list.push_back(rate);
        roles.type = type;
    };
    const auto output_tax = [&](TaxType type) {
        roles.sale_tax.push_back(gst_sales(rate, type == TaxType::Igst));
        roles.reach = type == TaxType::Igst ? out_of_state : within_state;
        roles.rates.list.push_back(rate);
        roles.type = type;
    };
    if (account == slab.scgst_sl || account == slab.igst_sl) {
        roles.sales.push_back(gst_sales(rate, account != slab.scgst_sl));
    } else if (account == slab.scgst_pur || account == slab.igst_pur) {
        roles.purchases.push_back(gst_purchases(rate, account != slab.scgst_pur));
        widen(roles.reach, account != slab.scgst_pur);
    } else if (account == slab.i_igst) {
        input_tax(TaxType::Igst);
    } else if (account == slab.o_igst) {
        output_tax(TaxType::Igst);
    } else if (account == slab.i_sgst || account == slab.i_cgst) {
        input_tax(account == slab.i_sgst ? TaxType::Sgst : TaxType::Cgst);
    } else if (account == slab.o_sgst || account == slab.o_cgst) {
        output_tax(account == slab.o_sgst ? TaxType::Sgst : TaxType::Cgst);
    } else {
        return false;
    }
    return true;
}

/// What a VAT rate makes of an account. A rate that names no tax account of its own leaves its tax to the
/// company's VAT account.
void add_vat_role(Roles& roles, const TaxSlab& slab, int account, int company_vat_ac) {
    if (account == slab.sale_ac)
        roles.vat_sales = true;
    else if (account == slab.purchase_ac)
        roles.vat_purchases = true;
    else if (slab.is_gst != 'Y' && account == posting::vat_account(slab, company_vat_ac))
        roles.vat = true;
}

Roles roles_of(int account, const posting::TaxSlabs& slabs, int company_vat_ac) {
    Roles roles;
    // The company's VAT account takes the tax of every rate that has no row, or no account, of its own.
    roles.vat = account != 0 && account == company_vat_ac;
    for (const TaxSlab& slab : slabs.all()) {
        if (add_gst_role(roles, slab, account))
            roles.is_gst = true;
        else
            add_vat_role(roles, slab, account, company_vat_ac);
    }
    // The rows of goods under VAT that the trial balance gives the account, whichever rate row names it.
    if (roles.vat_sales)
        roles.sales.push_back([&slabs, account](const SaleBill& bill, const SaleRow& row) {
            return !row.is_gst && posting::vat_sale_account(slabs, bill, row) == account;
        });
    if (roles.vat_purchases) {
        roles.purchases.push_back([&slabs, account](const PurchaseBill& bill, const PurchaseRow& row) {
            return !bill.is_gst && posting::vat_purchase_account(slabs, bill, row) == account;
        });
        roles.reach = anywhere;
    }
    return roles;
}

void write_roles(Build& build, Sheet& sheet, const Roles& roles) {
    if (roles.is_gst && !roles.purchase_tax.empty())
        chk_igst(build, sheet, any_of(roles.purchase_tax), roles.reach, roles.rates, roles.type);
    if (roles.is_gst && !roles.sale_tax.empty())
        chk_ogst(build, sheet, any_of(roles.sale_tax), roles.reach, roles.rates, roles.type);
    if (roles.vat)
        chk_vat(build, sheet);
    // The service items of a service bill name their own income accounts (its goods items and a taxed charge
    // counted as sale value on it stand here), cash lent on a bill is no sale, and a transfer stands in the
    // transfer sale account.
    if (!roles.sales.empty())
        chk_sl(build, sheet, [test = any_of(roles.sales)](const SaleBill& bill, const SaleRow& row) {
            return (bill.sale_type != SaleType::Service || row.item_code == 0) &&
                   bill.sale_type != SaleType::CashOnCredit && bill.sale_type != SaleType::Transfer &&
                   test(bill, row);
        });
    if (!roles.purchases.empty())
        chk_pur1(build, sheet, any_of(roles.purchases), roles.reach);
}

/// One of the combined ledgers of a single tax.
struct CombinedLedger {
    int TaxSlab::*account;
    TaxType type;
    bool is_input;
};

/// In the order of `GstLedger`.
constexpr CombinedLedger combined_ledgers[] = {
    {&TaxSlab::i_sgst, TaxType::Sgst, true}, {&TaxSlab::o_sgst, TaxType::Sgst, false},
    {&TaxSlab::i_cgst, TaxType::Cgst, true}, {&TaxSlab::o_cgst, TaxType::Cgst, false},
    {&TaxSlab::i_igst, TaxType::Igst, true}, {&TaxSlab::o_igst, TaxType::Igst, false},
};

} // namespace

std::map<QDate, std::vector<BillSum>> sales_by_day(Build& build, const SaleTest& test) {
    std::map<QDate, std::vector<BillSum>> days;
    for (const SaleBill& bill : build.sales()) {
        BillSum* sum = nullptr;
        for (const SaleRow& row : bill.rows) {
            if (!test(bill, row))
                continue;
            if (sum)
                *sum += row;
            else
                sum = &days[bill.date].emplace_back(BillSum{row, &bill});
        }
    }
    return days;
}

SaleTest without_loans(SaleTest test) {
    return [test = std::move(test)](const SaleBill& bill, const SaleRow& row) {
        return bill.sale_type != SaleType::CashOnCredit && test(bill, row);
    };
}

Line PurchasePart::tax_line() const {
    return {.date = bill->invrcvdt,
            .text = "Pur.Inv No. " + bill->invno,
            .key = purchase_key(bill->pno),
            .type = TranType::Purchase,
            .serial = Serial::None};
}

std::vector<PurchasePart> purchase_parts(Build& build, Sheet& sheet, const PurchaseTest& test, Reach reach) {
    std::vector<PurchasePart> parts;
    for (const PurchaseBill& bill : build.purchases(sheet)) {
        for (const PurchaseRow& row : bill.rows) {
            if (!reach.takes(bill.out_state) || !test(bill, row))
                continue;
            if (parts.empty() || parts.back().bill != &bill)
                parts.push_back({&bill});
            PurchasePart& part = parts.back();
            part.goods += row.purchase_amount();
            part.vat += row.kvat_amt;
            part.sgst += row.ksgst_amt;
            part.cgst += row.kcgst_amt;
            part.igst += row.kigst_amt;
        }
    }
    return parts;
}

void tax_rate_data(Build& build) {
    for (Sheet& sheet : build.sheets)
        write_roles(build, sheet, roles_of(sheet.account.ledcode, build.slabs(), build.ac.vat_ac));
}

std::vector<int> gst_accounts(const Year& year, GstLedger which) {
    const std::span<const CombinedLedger> all(combined_ledgers);
    const posting::TaxSlabs slabs(year.db);
    std::vector<int> accounts;
    for (const TaxSlab& slab : slabs.all())
        for (const CombinedLedger& tax :
             which == GstLedger::All ? all : all.subspan(static_cast<int>(which), 1))
            if (slab.is_gst == 'Y')
                accounts.push_back(slab.*tax.account);
    if (which == GstLedger::All)
        return accounts;
    const auto known =
        year.db.all<int>("SELECT ledcode FROM led_dbf WHERE ledcode IN (?)", {db::list(accounts)});
    std::erase_if(accounts, [&](int account) { return std::ranges::count(known, account) == 0; });
    return accounts;
}

void combined_gst_data(Build& build, Sheet& sheet, GstLedger which) {
    if (which == GstLedger::All) {
        chk_igst(
            build, sheet, [](const PurchaseBill&, const PurchaseRow&) { return true; }, anywhere, {},
            TaxType::All);
        chk_ogst(
            build, sheet, [](const SaleBill&, const SaleRow& row) { return row.is_gst; }, anywhere, {},
            TaxType::All);
        return;
    }
    const CombinedLedger& tax = combined_ledgers[static_cast<int>(which)];
    const Reach reach = tax.type == TaxType::Igst ? out_of_state : within_state;
    const auto is_sale_of_tax = [&](const SaleBill&, const SaleRow& row) {
        return row.is_gst && !row.unplaced && reach.takes(row.out_state);
    };
    if (tax.is_input)
        chk_igst(
            build, sheet, [](const PurchaseBill& bill, const PurchaseRow&) { return bill.is_gst; }, reach, {},
            tax.type);
    else
        chk_ogst(build, sheet, is_sale_of_tax, reach, {}, tax.type);
}

} // namespace ledger

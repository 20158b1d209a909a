#pragma once

// The accounts that stand for tax rates, and the lines of bills that belong to them.

#include "ledger/builder/context.h"
#include "posting/purchases.h"
#include "posting/sales.h"

#include <map>

namespace ledger {

/// Picks rows of valued sale bills.
using SaleTest = std::function<bool(const posting::SaleBill&, const posting::SaleRow&)>;
/// Picks rows of valued purchases.
using PurchaseTest = std::function<bool(const posting::PurchaseBill&, const posting::PurchaseRow&)>;

/// The trade that an account takes.
struct Reach {
    bool within = false;  ///< within the state
    bool outside = false; ///< out of it

    bool operator==(const Reach&) const = default;
    bool takes(bool out_state) const { return out_state ? outside : within; }
};

constexpr Reach within_state{true, false};
constexpr Reach out_of_state{false, true};
constexpr Reach anywhere{true, true};

/// The rates of a tax account; none stands for all.
struct Rates {
    std::vector<Decimal> list{};

    bool takes(Decimal rate) const { return list.empty() || std::ranges::find(list, rate) != list.end(); }
};

/// The tax that an output ledger holds.
enum class TaxType { Sgst, Cgst, Igst, All };

/// The picked rows of one sale bill, summed.
struct BillSum : posting::SaleRow {
    const posting::SaleBill* bill = nullptr;
};

/// The bills that have picked rows, by day and within it by number.
std::map<QDate, std::vector<BillSum>> sales_by_day(Build& build, const SaleTest& test);

/// Narrows a test to the bills that are sales: one that only lends cash to the party bears no tax.
SaleTest without_loans(SaleTest test);

/// The picked rows of one purchase.
struct PurchasePart {
    const posting::PurchaseBill* bill = nullptr;
    Decimal goods{};
    Decimal vat{};
    Decimal sgst{};
    Decimal cgst{};
    Decimal igst{};

    /// The line of its input tax.
    Line tax_line() const;
};

/// The purchases within reach that have picked rows, by number.
std::vector<PurchasePart> purchase_parts(Build& build, Sheet& sheet, const PurchaseTest& test, Reach reach);

/// A sale account: the picked goods, by bill or by day and series as the company has it.
void chk_sl(Build& build, Sheet& sheet, const SaleTest& test);
/// A purchase account.
void chk_pur1(Build& build, Sheet& sheet, const PurchaseTest& test, Reach reach);
/// Input GST: of purchases, returns, notes from companies and reverse charge.
void chk_igst(Build& build, Sheet& sheet, const PurchaseTest& test, Reach reach, const Rates& rates,
              TaxType type);
/// Output GST: of each day's sales, returns, notes to parties, labour bills and reverse charge.
void chk_ogst(Build& build, Sheet& sheet, const SaleTest& test, Reach reach, const Rates& rates,
              TaxType type);
/// A VAT account, which holds the input and the output tax that the trial balance gives it: of the rates
/// that name it, and for the company's VAT account of those that name no account or have no row.
void chk_vat(Build& build, Sheet& sheet);
/// The output GST of each day's labour bills: the half that the account holds, or both.
void job_card_gst(Build& build, Sheet& sheet, const Rates& rates, TaxType type);

/// The accounts that the slabs name for a combined GST ledger.
std::vector<int> gst_accounts(const Year& year, GstLedger which);
/// The tax of a combined GST ledger, over all rates.
void combined_gst_data(Build& build, Sheet& sheet, GstLedger which);

} // namespace ledger

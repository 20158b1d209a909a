#pragma once

#include "core/decimal.h"

#include <vector>

struct Year;

namespace stock {

/// A purchase's figures at one GST rate.
struct RateFigures {
    Decimal taxable;
    Decimal basic; ///< The goods, net of the discounts that are not posted to the purchase-discount account.
    Decimal sgst;
    Decimal cgst;
    Decimal igst;

    friend bool operator==(const RateFigures&, const RateFigures&) = default;
};

/// One purchase as a GST purchase statement shows it.
struct PurchaseTaxable {
    /// One entry for each of the statement's rates. What is taxed at another rate is only in the sums below.
    std::vector<RateFigures> by_rate;

    Decimal invval;
    Decimal prd_amt;  ///< The lines' product value, which is also their basic value.
    Decimal disc_amt; ///< The lines' discounts and the cash discount.
    Decimal eff_disc; ///< The discounts posted to the purchase-discount account.
    Decimal totamt;   ///< The lines with their taxes, less their discounts.
    Decimal sgst_amt; ///< Of the lines and the bill's charges, like the next two.
    Decimal cgst_amt;
    Decimal igst_amt;
    Decimal cess_amt; ///< With the item-wise charges that bear no tax.

    /// The rounding of a purchase entered as account postings, and its side.
    Decimal rnd_amt;
    char rnd_cr_dr = ' ';
};

/// The running totals of a statement.
struct PurchaseStatementTotals {
    Decimal invval;
    Decimal taxable;
    Decimal sgst_amt;
    Decimal cgst_amt;
    Decimal igst_amt;
    Decimal cess_amt;

    void add(const PurchaseTaxable& purchase);
};

/// Spreads purchase `pno` over the GST `rates` that a statement has as columns.
PurchaseTaxable get_pur_taxable(const Year& year, const std::vector<Decimal>& rates, int pno);

} // namespace stock

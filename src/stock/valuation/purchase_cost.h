#pragma once

#include "core/deal.h"

/// What a purchase line costs. These are pure functions; `stored_lines.h` reads their input from the books.
namespace stock {

/// `disc_mth` and `dis_pr_mth` of a line. The rules read the other values (0 on old lines) differently.
inline constexpr int on_the_same_base = 1;
inline constexpr int on_the_reduced_base = 2;

/// The terms of a purchase line, under the names of the `purch1` columns.
struct PurchaseLine {
    Decimal quantity;
    QString free;
    QString deal;
    Decimal pur_price; ///< The line's value before discounts, not a rate.
    Decimal discount;  ///< First trade discount, %.
    Decimal discount1; ///< Second trade discount, %.
    Decimal disc_amt;
    Decimal disc1_amt;
    int disc_mth = 0;   ///< Whether the second discount follows the first.
    int dis_pr_mth = 0; ///< Whether the discounts in % follow those given as amounts.
    Decimal exc_rate;   ///< Excise per unit.
    QString calcode;
    Decimal cst;     ///< CST, %.
    Decimal vat_amt; ///< VAT, or SGST on a GST line.
    Decimal cst_amt; ///< CGST.
    Decimal igst_amt;
    bool vat_on_mrp = false;
    bool tax_in_rt = false; ///< `pur_price` includes the taxes.
    Decimal cash_dis;       ///< The purchase's cash discount, %.
    Decimal extra_cost;     ///< See `vat_extra_cost` and `gst_extra_cost`.
};

/// The cost per unit received, and the figures met on the way to it.
struct PurchaseCost {
    Decimal flat_rate; ///< Nine decimals; 0 when nothing was received.
    Decimal units;     ///< Units received, the free ones included.
    Deal deal;
    Decimal paid_value; ///< The paid share of the line's value, before discounts.
    Decimal discount_base;
    Decimal disc_per_amt; ///< The first discount as an amount.
    Decimal exc_amt;      ///< VAT rule only.
    Decimal cst_amt;      ///< VAT rule only.
};

/// The cost of a line of the VAT era. Profit reports add `madj` points to the first discount.
PurchaseCost flat_rate_calc(const PurchaseLine& line, Decimal madj = 0);

/// The cost of a GST line, which knows no excise, CST, calculation code or cash discount.
PurchaseCost gst_flat_rate_calc(const PurchaseLine& line, Decimal madj = 0);

/// The taxes of a stored purchase line, and what says whether its cost per unit holds them.
struct LineTaxes {
    Decimal vat_amt; ///< VAT, or SGST on a GST line.
    Decimal cst_amt; ///< CST, or CGST on a GST line.
    Decimal igst_amt;
    bool vat_on_mrp = false; ///< By the line's own basis, or its bill's where the line names none.
    Decimal cst;             ///< CST, %.
};

/// What a value "with tax" adds to a purchase line's cost per unit times its quantity: the taxes that the
/// cost does not hold already. A line whose VAT is on the printed price keeps that VAT in its cost and
/// carries the cost alone; the CST that a line's CST percent charges is in its cost as well.
Decimal taxes_beside_cost(const LineTaxes& taxes);

/// The discounts of a purchase line as amounts.
struct PurchaseDiscounts {
    Decimal dis_on; ///< The base of the second discount.
    Decimal disc1_amt;
    Decimal disc2_amt;
    Decimal disc_amt; ///< All of them, those given as amounts too.
};

/// The discounts of `line`, whose deal the caller has read by its own rule.
PurchaseDiscounts cal_dis_amt(const PurchaseLine& line, const Deal& deal);

/// The terms of a self-breakage line.
struct BreakageLine {
    int return_no = 0; ///< A line outside any note is worth nothing.
    Decimal quantity;
    QString free;
    QString deal;
    Decimal rate; ///< Per unit.
    Decimal discount;
    Decimal disc_amt;
    Decimal discount1;
    Decimal exc_rate;
    QString calcode;
    Decimal cst;
    Decimal cst_suff; ///< CST surcharge per unit.
    Decimal vat_amt;
    Decimal cash_dis;
};

/// The value of a self-breakage line, and its parts.
struct BreakageValue {
    Decimal total;
    Decimal exc_amt;
    Decimal dis_amt; ///< The first discount and the discount amount.
    Decimal cst_amt;
    Decimal cst_sf_val; ///< The CST surcharge.
};

/// What goods written off had cost, taxes included.
BreakageValue self_brk_value(const BreakageLine& line);

} // namespace stock

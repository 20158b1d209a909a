#pragma once

#include "core/deal.h"
#include "session/codes.h"
#include "stock/valuation/line_terms.h"

/// What a sale line is worth. These are pure functions; `stored_lines.h` reads the schemes from the books.
namespace stock {

/// The terms of a sale line and of its bill, under the names of the `c_order1` and `c_order` columns.
struct SaleLine {
    Decimal quantity; ///< In the line's unit; loose units on a retail line.
    QString qnt_unit; ///< Blank or "P" for pieces, anything else for cases.
    Decimal case_qnt; ///< Counted cases; boxes on a retail line.
    QString casesize;
    Decimal boxsize;
    Decimal sale_price; ///< The line's value, not a rate.
    QString rate_of;    ///< "C" when the rate is per case, "P" when per piece.
    QString free;
    QString deal;
    QString freedeal; ///< `free` and `deal` as one text: "2" or "10+1".
    Decimal discount; ///< %.
    Decimal disc_amt;
    Decimal ic; ///< VAT, %.
    Decimal gst;
    Decimal mrp;
    bool incl_tax = false; ///< The MRP includes tax.
    Decimal exc_rate;
    Decimal cst; ///< CST, %.
    bool vat_on_mrp = false;
    bool tax_in_rt = false;  ///< `sale_price` includes the taxes.
    bool tax_o_free = false; ///< The line taxes its free goods.
    Decimal vat_amt;         ///< VAT, or SGST on a GST line.
    Decimal cst_amt;         ///< CGST.
    Decimal igst_amt;
    Decimal cess_amt;
    Decimal prd_amt;      ///< The stored product amount.
    Decimal disc_per_amt; ///< The stored amount of `discount`.
    Decimal vat_eff;      ///< An extra amount that bears tax.
    Decimal scm_amt;      ///< The line's scheme: see `sale_scheme`.

    QString calcode;
    SaleType sale_type = SaleType::Ordinary;
    bool case_eff = false;  ///< The bill counts cases in the quantity.
    bool vat_on_fr = false; ///< The bill taxes free goods.
};

/// The base of a sale's percentage discount: the setting `ac_dbf.disc_calc`.
enum class DiscountBase { Plain, LessScheme, LessSchemeWithTax };

/// Reads the stored setting.
DiscountBase discount_base(const QString& disc_calc);

/// The amounts of a sale line.
struct SaleValue {
    Decimal qnt;        ///< Pieces.
    Decimal sale_price; ///< The rate per piece, as entered.
    Decimal bas_rate;   ///< The rate without the tax it includes.
    Deal deal;
    CaseSize case_size;
    Decimal tamt;      ///< The paid pieces at the rate as entered.
    Decimal gross_amt; ///< All pieces at the rate without tax.
    Decimal deal_amt;  ///< The product amount: the paid share of `gross_amt`.
    Decimal disc_amt;  ///< The percentage discount as an amount.
    Decimal disc1_amt; ///< The discount given as an amount.
    Decimal scm_amt;   ///< The scheme.
    Decimal sc_amt;    ///< CST; VAT rule only.
    Decimal exc_amt;   ///< Excise; VAT rule only.
    Decimal vat_o_amt; ///< The amount on which VAT is charged; VAT rule only.

    /// The product amount with its CST.
    Decimal calc1() const { return deal_amt + sc_amt; }
};

/// The amounts of a line of the VAT era.
SaleValue sale_value_calc(const SaleLine& line, DiscountBase base);

/// The amounts of a GST line.
SaleValue gst_sale_value_calc(const SaleLine& line, DiscountBase base);

/// The amount on which VAT is charged.
Decimal chk_vat_on(const SaleLine& line);

/// The amount on which GST is charged. With `show_sep_schm` the scheme and the discount amount are shown
/// apart and stay in it, unless the rate includes the tax.
Decimal chk_gst_on(const SaleLine& line, bool show_sep_schm);

/// The line's quantity with its free pieces; boxes on a retail line.
Decimal sale_qnt(const SaleLine& line);

/// The line's free pieces, whether given on top or under a deal.
Decimal free_qnt(const SaleLine& line);

/// The running amounts of a bill in a ledger.
struct BillAmounts {
    Decimal prd_amt;
    Decimal vat_amt;
    Decimal sc_amt;  ///< CST.
    Decimal dis_amt; ///< Discounts and schemes.

    /// The bill before its charges and rounding.
    Decimal goods_value() const { return prd_amt + sc_amt + vat_amt - dis_amt; }
};

/// A line as a ledger shows it.
struct LedgerLineValue {
    Decimal qnt;
    Decimal tamt;
    Decimal prd_amt;
    Decimal exc_amt;
    Decimal disc_amt; ///< Both discounts, but not the scheme.
    Decimal sc_amt;
    Decimal vat_amt;

    /// The line's total.
    Decimal calc1() const { return prd_amt + sc_amt + vat_amt - disc_amt; }
};

/// Values `line` and adds it to `bill`. Without `maintain_stock` a line has an amount but no quantity to
/// price.
LedgerLineValue sale_value_for_ledger(const SaleLine& line, bool maintain_stock, BillAmounts& bill);

} // namespace stock

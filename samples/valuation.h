#pragma once

#include "samples/document.h"

/// The arithmetic of the entry screens. It is kept apart from the program's own calculators, so that tests
/// which compare the two can fail.
namespace samples {

/// The tax on one taxable value. VAT stands where SGST does, and CST where CGST does.
struct Tax {
    Decimal sgst{};
    Decimal cgst{};
    Decimal igst{};

    Decimal sum() const { return sgst + cgst + igst; }
};

/// What one line comes to.
struct LineValue {
    /// The paid share of the goods, without tax and before discounts.
    Decimal goods;
    Decimal percent_discount;
    /// All discounts and the scheme.
    Decimal deductions;
    Tax tax;
    /// The line's share of a charge that the bill spreads over its lines.
    Decimal spread{};
    /// The CST that a bought line's CST percent charges, to five places, which the line's cost keeps; its
    /// amount in `tax` is rounded to the paisa.
    Decimal cst_in_cost{};

    Decimal total() const { return goods - deductions + spread + tax.sum(); }
};

/// The tax at a rate, split as the document's era and place ask.
Tax tax_on(const Document& document, Decimal taxable, Decimal percent);

/// Values a line; `units_per_pack` matters only on a retail document. `spread` is the line's share of a
/// charge spread over the bill's lines, taxed with the line when `spread_taxed`.
LineValue value_of(const Document& document, const Line& line, int units_per_pack, Decimal spread = {},
                   bool spread_taxed = false);

/// The quantity that moves: free packs count, unless they are those of a deal.
Decimal quantity_with_free(const Line& line);

/// The quantity that a line's value and rate are reckoned on: its quantity, and on a retail sale or a retail
/// return or breakage from the customer's side also its whole boxes (`CASE_QNT`) in loose units, as the
/// entry screens value them. Goods sent back to a supplier are never in loose units.
Decimal valued_quantity(const Document& document, const Line& line, int units_per_pack);

} // namespace samples

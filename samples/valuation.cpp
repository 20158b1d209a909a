#include "samples/valuation.h"

namespace samples {
namespace {

Decimal paid_value(const Document& document, const Line& line, int units_per_pack) {
    const Decimal whole =
        (valued_quantity(document, line, units_per_pack) * line.rate / (document.retail ? units_per_pack : 1))
            .round(2);
    return line.deal.is_zero() ? whole : (whole * line.free / (line.free + line.deal)).round(2);
}

Decimal deducted_before_tax(char calcode, Decimal percent_discount, Decimal amounts) {
    return (calcode == 'B' || calcode == 'C' ? percent_discount : 0) +
           (calcode == 'B' || calcode == 'D' ? amounts : 0);
}

/// The CST of a bought line charged by its percent. Under calcode A (or none) it is taken on the paid value
/// before any discount, under the others after the first discount and the amount off; the goods bear no
/// excise here.
Decimal central_tax_by_percent(char calcode, const Line& line, Decimal paid) {
    const Decimal base = calcode == 'A' || calcode == ' ' || calcode == 0
                             ? paid
                             : paid - percent_of(paid, line.discount).round(5) - line.discount_amount;
    return percent_of(base, line.cst_percent).round(5);
}

} // namespace

Tax tax_on(const Document& document, Decimal taxable, Decimal percent) {
    const Decimal whole = percent_of(taxable, percent);
    if (!document.gst)
        return {.sgst = whole.round(2)};
    if (document.out_of_state.value_or(false))
        return {.igst = whole.round(2)};
    const Decimal half = (whole / 2).round(2);
    return {.sgst = half, .cgst = half};
}

LineValue value_of(const Document& document, const Line& line, int units_per_pack, Decimal spread,
                   bool spread_taxed) {
    const Decimal paid = paid_value(document, line, units_per_pack);
    const Decimal first = percent_of(paid, line.discount).round(2);
    const Decimal percent_discount = first + percent_of(paid - first, line.second_discount).round(2);
    const Decimal amounts = line.discount_amount + line.scheme;

    Decimal taxable = paid - deducted_before_tax(document.calcode, percent_discount, amounts);
    if (document.tax_in_rate)
        taxable = taxable * 100 / (100 + line.tax_percent);
    if (spread_taxed)
        taxable += spread;
    Tax tax = tax_on(document, taxable, line.tax_percent);
    Decimal cst_in_cost;
    if (!document.gst && !line.cst_percent.is_zero()) {
        cst_in_cost = central_tax_by_percent(document.calcode, line, paid);
        tax.cgst = cst_in_cost.round(2);
    } else if (!document.gst) {
        tax.cgst = line.cst;
    }
    // A rate with tax in it holds GST, or VAT alone: central sales tax comes on top.
    const Decimal goods =
        paid - (document.tax_in_rate ? tax.sum() - (document.gst ? Decimal() : tax.cgst) : 0);
    return {goods, percent_discount, percent_discount + amounts, tax, spread, cst_in_cost};
}

Decimal quantity_with_free(const Line& line) { return line.quantity + (line.deal.is_zero() ? line.free : 0); }

Decimal valued_quantity(const Document& document, const Line& line, int units_per_pack) {
    const bool to_supplier = document.kind == Kind::PurchaseReturn ||
                             document.kind == Kind::ReturnInPurchase || document.kind == Kind::DamageReturn;
    if (!document.retail || to_supplier)
        return line.quantity;
    return line.quantity + line.overrides.number("case_qnt") * units_per_pack;
}

} // namespace samples

#pragma once

#include "billprint/engine/context.h"
#include "core/decimal.h"
#include "db/rows/c_order1.h"

#include <QString>

#include <optional>

namespace billprint {

/// A sale line as the valuer reads it: a saved row, or a line of the sale window that is not saved yet.
/// Numbers kept as text are read as numbers, blank as zero; the free and deal texts stay texts, since a
/// blank deal and a deal of zero mean different things.
struct SaleLine {
    bool unsaved = false; ///< from the entry window: `SALE_PRICE` is the rate, discounts come together
    Decimal quantity, case_qnt, boxsize;
    QString casesize;
    char qnt_unit = ' ', rate_of = ' ';
    QString free, deal;
    Decimal sale_price;
    char tax_in_rt = ' ', tax_o_free = ' ', vat_on = ' ', incl_tax = ' ', mark_chr = ' ';
    Decimal exc_rate, mrp;
    Decimal vat_amt, cst_amt, igst_amt;
    Decimal ic, cst, gst;
    Decimal cess_per; ///< `OTH_CHR_PR`
    Decimal disc_per_amt, disc_amt, discount;
    Decimal prd_disc; ///< both discounts together, on an unsaved line
    Decimal prd_amt;  ///< the line's goods value, on an unsaved line
    Decimal scm_amt;
    QString oth_chr_am; ///< the cess or other charge; its blankness counts
    Decimal ad_chr_per_u;
    int qnt_u_cd = 0, unit2_cd = 0; ///< an unsaved line's unit of quantity and its item's second unit
    int s_rec_no = 0;

    static SaleLine from_row(const rows::COrder1& row);
};

/// A line's scheme, from its scheme row.
struct SaleScheme {
    Decimal per;    ///< percent
    Decimal amount; ///< rate
    bool per_second_unit = false;
    bool after_discounts = false;
    Decimal on_amt; ///< the scheme total
};

/// What is read for one line besides the line itself.
struct SaleLineTerms {
    std::optional<SaleScheme> scheme;
    Decimal tax_effect;                 ///< `VAT_EFF`
    std::optional<Decimal> adjustment;  ///< the extra discount percent of the line's adjustment
    int unit_code1 = 0, unit_code2 = 0; ///< the item's units
};

/// What a sale line is valued by that belongs to its document and company.
struct SaleValuing {
    bool gst = false;
    bool out_state = false;
    bool keeps_stock = true; ///< `MAINTAIN_STOCK`
    bool qunit_col = false;  ///< `QUNIT_COL_IN_SALE`
    QString disc_calc;       ///< `DISC_CALC`: "2" and "3" put the scheme first
    char sale_type = ' ';    ///< the sale type of the window asking, or of the header
    bool case_eff = false;
    bool vat_on_fr = false; ///< tax on the free goods of every line
    char calcode = ' ';
    bool item_in_one = false; ///< lines of one item come merged
    bool with_adjustment = false;
    bool charge_taxed = false; ///< the first item-wise sale charge head counts towards the taxable value
};

/// The taxable value of a sale line, with the MRP bases of its charged and free goods.
struct TaxableValue {
    Decimal value;
    Decimal charged_mrp_base, free_mrp_base;
};

/// The taxable value of a sale line, by the scheme total and tax effect given. With `actual_scheme` the
/// scheme reduces the value of codes B and D.
TaxableValue sale_taxable_value(const SaleLine& line, const SaleValuing& valuing, Decimal scheme_total,
                                Decimal tax_effect, bool actual_scheme);

/// The taxable value of an unsaved GST line, as the sale window works it out for itself: the tax effect
/// counts inside a tax-inclusive rate, and not at all with code A.
Decimal gst_taxable_value(const SaleLine& line, const SaleValuing& valuing, Decimal scheme_total,
                          Decimal tax_effect);

/// The taxes stored with a line. Before GST they are VAT; under GST its VAT and CST amounts are the SGST and
/// CGST of a supply within the state, and its IGST amount the tax of one outside it.
struct StoredTaxes {
    Decimal vat, sgst, cgst, igst;

    Decimal total() const { return vat + sgst + cgst + igst; }
};

StoredTaxes stored_taxes(bool gst, bool out_state, Decimal vat_amt, Decimal cst_amt, Decimal igst_amt);

/// The values of a sale line, and what it adds to the document's MRP totals.
struct SaleLineResult {
    LineValues values;
    Decimal gen_vat, genvat_on, free_vat, freevat_on;
};

SaleLineResult sale_line_values(const SaleLine& line, const SaleLineTerms& terms, const SaleValuing& valuing);

/// A sale line's quantity in its lowest unit, free goods on top included.
Decimal sale_line_quantity(const SaleLine& line, const SaleValuing& valuing);

/// The whole quantity of an entry line: by its case size, case effect, unit, quantity, free text and cases.
Decimal calc_qnt1(const QString& casesize, char case_eff, char qnt_unit, Decimal quantity,
                  const QString& freedeal, Decimal case_qnt);

} // namespace billprint

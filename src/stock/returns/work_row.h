#pragma once

#include "db/value.h"

/// The lines of a return as an entry screen holds them. Members have the names of the columns that they fill.
namespace stock {

/// Where a line came from.
enum class LineSource {
    Typed,   ///< a sale or purchase screen, where a returned line has negative figures
    History, ///< picked from the item's earlier documents
};

/// What every returned line has.
struct WorkRow {
    int rt_rec_no = 0; ///< 0 until the line is saved.
    LineSource source = LineSource::Typed;
    int item_code = 0;
    QString batch = {};
    QString exp_dt = {}; ///< "MM/YYYY", or on a sale return also "MM/YY".
    Decimal mrp = {};
    int boxsize = 0;
    QString casesize = {};
    Decimal quantity = {};
    QString freedeal = {};
    Decimal rate = {};
    Decimal discount = {};
    Decimal cst = {};
    Decimal ic = {}; ///< Tax rate.
    Decimal gst = {};
    Decimal exc_rate = {};
    Decimal vat_amt = {};
    Decimal cst_amt = {};
    Decimal igst_amt = {};
    char vat_on = ' ';
    char tax_o_free = ' ';
    char incl_tax = ' '; ///< A typed purchase line says 'I' for yes.
    char tax_in_rt = ' ';
    char calcode = ' ';
    QString reason = {};

    // The line that the goods were sold or bought on.
    int sp_rec_no = 0;
    int ccode = 0; ///< Its year.
    QString bill_no = {};
    QDate bill_date = {};
    Decimal org_qnt = {};

    /// The columns that both savers store alike.
    db::Assignments goods_columns() const;
};

/// The purchase from which sold goods had come.
struct PurchaseTerms {
    int ledcode = 0;
    QString inv_no = {};
    QDate inv_date = {};
    Decimal pur_price = {}; ///< Per unit.
    char pr_vat_on = ' ';
    char ptax_o_fre = ' ';
    Decimal p_disc = {};
    QString p_freedeal = {};
    Decimal p_exc_rate = {};
    Decimal p_bst = {};
    Decimal p_cst = {};
    QString p_calcode = {};
};

/// Goods back from a customer.
struct SaleReturnRow : WorkRow {
    Decimal case_qnt = {};
    char is_gst = ' ';
    bool eff_stk = true; ///< The line moves stock.
    QString barcode = {};
    QString item_descr = {};
    PurchaseTerms bought = {};
};

/// Goods back to a supplier.
struct PurchaseReturnRow : WorkRow {
    Decimal discount1 = {};
    int disc_mth = 0;
};

} // namespace stock

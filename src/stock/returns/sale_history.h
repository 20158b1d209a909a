#pragma once

#include "core/decimal.h"

#include <QDate>

#include <set>
#include <string>
#include <vector>

class Session;

/// When returned goods had been sold.
namespace stock {

/// The name of a counter sale's customer, as an expression over the column that holds the sale's key: the
/// first line of the narration that the sale keeps under 'SP', or null when it has none.
std::string counter_customer_name(std::string_view order_no);

/// A sale line that goods may be coming back from. Members have the names of the columns that they show.
struct SoldLine {
    int ccode = 0;
    int s_rec_no = 0;
    QDate date = {};
    QString bill_no = {};
    QString ledname = {}; ///< The customer of a counter sale.
    QString batch = {};
    QString exp_dt = {}; ///< "MM/YYYY"
    QString casesize = {};
    int boxsize = 0;
    Decimal quantity = {}; ///< What can still be returned.
    Decimal org_qnt = {};  ///< What was sold, with the free goods.
    QString org_free = {};
    QString org_deal = {};
    QString o_freedeal = {};
    Decimal rate = {};
    Decimal mrp = {};
    Decimal discount = {};
    Decimal disc_amt = {};
    Decimal adjustment = {};
    Decimal cst = {};
    Decimal ic = {};
    Decimal gst = {};
    Decimal exc_rate = {};
    char incl_tax = ' ';
    char tax_in_rt = ' ';
    char rate_of = ' ';
    char qnt_unit = ' ';
    char is_gst = ' ';
    char calcode = ' ';
    char vat_on = ' ';
    char tax_o_free = ' ';
    QString barcode = {};
    QString item_descr = {};
    Decimal disc_scm = {}; ///< The scheme in per cent.
    Decimal rate_scm = {}; ///< The scheme off the rate.
    int rt_scm_typ = 0;
    int ds_scm_typ = 0;
    bool retail = false;
    bool billing = true;
};

/// Whose purchases of which item are wanted.
struct SaleSearch {
    int item_code = 0;
    int mparty = 0;       ///< The document's party, whose branches count too; 0 for the salesmen's sales.
    int mtparty = 0;      ///< The party searched in its place, if any.
    QString mpgroup = {}; ///< The party's account group.
    bool retail = false;
    QString barcode = {}; ///< Only lines that drew on a batch with this barcode.
    /// The year code and key of each sale line that is on the return already.
    std::set<std::pair<int, int>> entered = {};
};

/// An item as the list of its sales shows it.
struct SoldItem {
    QString item_name;
    bool has_batch = false;
    bool has_expiry = false;
};

/// Whether it has batches and expiry dates follows from the company's options and its own marks.
SoldItem sold_item(const Session& session, int item_code);

/// The item's sales to the party in all years, newest first, and last a row for goods that match none of
/// them.
std::vector<SoldLine> product_detail(const Session& session, const SaleSearch& search);

} // namespace stock

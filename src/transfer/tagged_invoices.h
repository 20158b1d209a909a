#pragma once

#include "core/decimal.h"
#include "db/connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

enum class Side : char;

/// The purchase invoices of the tagged company, as the import window lists, narrows and orders them.
namespace transfer {

/// A purchase invoice of the tagged company.
struct TaggedInvoice {
    bool imported = false; ///< marked imported there, or imported (or its rates taken) in this window
    bool ticked = false;   ///< the "Import This" tick, which the import does not read
    QString chalno;        ///< of the side A header, cut to 15 characters
    QDate chaldate;
    QDate invsedt;
    QDate invrcvdt;
    QString invno;
    Decimal invval;
    QString ledname; ///< empty, with code 0, when the ledger is missing there
    int ledcode = 0;
    int pno = 0;
};

/// The invoices of the side's headers, of every kind but G, C, V and R, cancelled ones included, with their
/// party, the side A challan and the import mark. One query.
std::vector<TaggedInvoice> create_pur_list(db::Connection& tagged, Side side);

/// A party of the tagged company that the list can be narrowed to, under its name or its alias.
struct TaggedParty {
    QString ledname;
    QString city_name; ///< with one leading blank; a single blank without a city
    QString tin_vat;
    int ledcode = 0;
    int city_code = 0;
    QString address1;
    QString address2;
};

/// Suppliers and cash accounts, and customers too when `with_customers`, with an alias row each, by name.
std::vector<TaggedParty> tagged_parties(db::Connection& tagged, bool with_customers);

/// Which invoices the list shows by their import state. The names are those of the F5 tile.
enum class View { Pending, All, Imported };

/// The view that F5 moves to.
View next_view(View view);
/// The name that the F5 tile shows.
QString view_name(View view);
/// The message that tells of a new view.
QString view_message(View view);

/// The boxes that narrow the list; empty ones play no part.
struct InvoiceFilter {
    QString invno;    ///< the number begins with it, case ignored
    QString chalno;   ///< the challan begins with it, case kept
    int ledcode = -1; ///< the party picked; below 0 for any
    QDate rcv_from;
    QDate rcv_to;
    QDate inv_from;
    QDate inv_to;
    View view = View::Pending;
};

bool passes(const InvoiceFilter& filter, const TaggedInvoice& invoice);

/// The orders of the list, each used either way.
enum class InvoiceOrder { InvoiceDate, ReceiptDate, Party, Number, Value, Challan };

/// The key by which an invoice stands in an order.
QString order_key(InvoiceOrder order, const TaggedInvoice& invoice);

/// A line of an invoice as the item grid shows it.
struct TaggedLine {
    QString prod_code;
    QString item_name;
    QString packsize;
    QString batch;
    Decimal mrp;
    QString exp_dt; ///< MM/YY
    Decimal quantity;
    QString freedeal;
    Decimal pur_price; ///< the line's value over its quantity; 0 for no quantity
    Decimal wh_sl_rate;
};

/// The side A lines of an invoice whose item exists there, in the order of their keys.
std::vector<TaggedLine> invoice_lines(db::Connection& tagged, int pno);

/// The three pairs of sale rate and MRP of an item.
struct ItemRates {
    Decimal rate1, mrp1, rate2, mrp2, rate3, mrp3;
    friend bool operator==(const ItemRates&, const ItemRates&) = default;
};

/// The rates after a line's rate and MRP are taken as the first pair, a pair that repeats another being
/// cleared.
ItemRates take_rates(ItemRates rates, Decimal rate, Decimal mrp);

/// What taking an invoice's rates did.
struct RatesTaken {
    QStringList untagged;   ///< a line for each line whose item is not tagged there
    std::vector<int> items; ///< the items of the open company that were written
};

/// Takes the sale rates and MRPs of an invoice's lines into the open company's items, in one transaction.
/// Nothing is written when the invoice is gone there.
RatesTaken import_rates(db::Connection& company, db::Connection& tagged, int pno);

} // namespace transfer

#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <vector>

struct Year;

/// The transporter report: the purchase invoices or sale bills of a period with their transporter, transport
/// receipt, road permit and cases, and a day-wise summary of them.
namespace reports::transport {

/// Which documents the report lists.
enum class Kind { Purchases, Sales };

/// The report kind that a window argument names: "S" the sales, anything else the purchases.
Kind kind_of(const QString& argument);

/// A party of the pick list; a party with an alias comes again under it, with the same code.
struct PartyEntry {
    int ledcode = 0;
    QString name;
    QString city; ///< behind one blank; a blank alone without a city
};

/// The parties that the report offers, in name order. Sales: customers and cash, and suppliers when the
/// sale party lists offer them, hidden ones left out. Purchases: ledgers whose own group is the suppliers',
/// and the customers' and cash when the purchase party lists offer them, hidden ones included.
std::vector<PartyEntry> party_entries(const Year& year, Kind kind);

/// A transporter of the pick list, with the number of purchases of the year that name it.
struct TransporterEntry {
    int carrier_cd = 0;
    QString name;
    int invoices = 0;
};

/// Every transporter in name order.
std::vector<TransporterEntry> transporter_entries(const Year& year);

/// What the report is asked for.
struct Criteria {
    Kind kind = Kind::Purchases;
    QDate from;                    ///< null for the first day of the year
    QDate to;                      ///< null for its last day
    bool by_invoice_date = false;  ///< purchases: the period applies to the invoice date, not the receipt
    std::vector<int> parties;      ///< ticked; none lists every purchase and no sale
    std::vector<int> transporters; ///< ticked; none for every document, also those without one
};

/// One document of the report.
struct TransportRow {
    QDate invsedt;  ///< the invoice date, or the bill date of a sale
    QDate invrcvdt; ///< the receipt date, or the bill date again
    QString invno;  ///< the supplier's invoice number, or the bill number (its serial when it has none)
    int ledcode = 0;
    QString ledname;
    QString gstin;
    Decimal invval;
    QString no_of_case; ///< as typed
    Decimal noofcase;   ///< the number that it begins with, to two places
    QString lr_no;      ///< the transport receipt
    QDate lr_date;
    QString rd_per_no; ///< the road permit
    QString vehicle_no;
    Decimal freight; ///< no document records one, so always 0
    int pno = 0;     ///< the document's key: a purchase's `pno`, a sale's `order_no`
    int carrier_cd = 0;
    QString carrier_nm; ///< empty when the document names no transporter that exists
    QString item_name;  ///< purchases: the item of the purchase's first line, in 25 letters
    Decimal quantity;   ///< and that line's quantity
    int stored = 0;     ///< the place in which the report read it: by the date of the period, then the key

    /// The key that opens the document's entry.
    QString document_key(Kind kind) const;
};

/// The documents of the period that pass the criteria, by invoice (bill) date and then as read (`stored`
/// keeps the place in which each was read, by the date that the period applies to). Sales need a
/// dispatch row and a transporter that exists. Cancelled documents are listed too. One read, in a snapshot.
std::vector<TransportRow> build_report(const Year& year, const Criteria& criteria);

/// A day of the summary.
struct DayRow {
    QDate date; ///< null for the documents without a receipt date, which come first
    int no_of_inv = 0;
    Decimal freight;
    Decimal case_qnt;

    /// The day as dd/mm/yyyy; its two slashes alone without a date.
    QString shown_date() const;
};

/// The rows summed by receipt date (bill date for sales), in the order of the dates.
std::vector<DayRow> day_summary(const std::vector<TransportRow>& rows);

/// What the F3 tile lets through.
enum class TrFilter { All, WithTrNo, WithoutTrNo };

bool passes(TrFilter filter, const TransportRow& row);

/// The totals line under the list.
struct Totals {
    int count = 0;
    Decimal freight;
    Decimal invval;
    Decimal cases;
};

Totals totals_of(const std::vector<TransportRow>& rows, TrFilter filter);

} // namespace reports::transport

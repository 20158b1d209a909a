#include "billprint/engine/document_list.h"

#include "db/connection.h"
#include "db/rows/quotation.h"
#include "session/side_tables.h"

namespace billprint {

namespace {

struct Found {
    int doc_key = 0;
    QDate date;
    QString number;
    QString party;
    Decimal amount;
};
DB_ROW(Found, doc_key, date, number, party, amount)

/// The query of a kind's list: its key, date, number, party and amount, with the period's two dates to bind.
/// `round_up` is the company's style of rounding a total up to the next rupee.
std::string query_of(const Printable& printable, Side side, bool round_up) {
    switch (printable.kind) {
    case Kind::Purchase:
        // The goods that a sale return took back stand there too, as no purchase.
        return "SELECT p.pno AS doc_key, p.invrcvdt AS date, p.invno AS number, IFNULL(l.ledname, '') AS party, "
               "p.invval AS amount FROM " +
               purchase_table(side) +
               " p LEFT JOIN led_dbf l ON l.ledcode = p.ledcode WHERE p.invrcvdt BETWEEN ? AND ? "
               "AND p.inv_type <> 'G' ORDER BY p.invrcvdt, p.pno";
    case Kind::Return:
    case Kind::Breakage:
        return "SELECT r.return_no AS doc_key, r.date, r.ref_no AS number, IFNULL(l.ledname, 'Cash') AS party, "
               "r.amount FROM return1 r LEFT JOIN led_dbf l ON l.ledcode = r.ledcode "
               "WHERE r.date BETWEEN ? AND ? AND r.salepur = '" +
               std::string(1, printable.variety) + "' ORDER BY r.date, r.return_no";
    case Kind::Order:
        return "SELECT o.order_no AS doc_key, o.date, o.ref_no AS number, IFNULL(l.ledname, 'Cash') AS party, "
               "o.amount FROM order1 o LEFT JOIN led_dbf l ON l.ledcode = o.ledcode WHERE o.date BETWEEN ? AND ? "
               "ORDER BY o.date, o.order_no";
    case Kind::JobBill:
    case Kind::JobCard: {
        // A card of an account party holds a blank and the party's code in its customer text, a walk-in
        // card the customer's name. The amount is what the card or its bill prints: the lines of its own
        // kind, each less its discount on the amount with tax, rounded to the rupee when the card is (a
        // card up to the next one under that style, a bill to the nearest).
        const bool bill = printable.kind == Kind::JobBill;
        const std::string lines = "SUM(d.amt - ROUND(d.amt * d.discount / 100, 2))";
        const std::string whole = bill || !round_up ? "ROUND(" + lines + ")" : "CEILING(" + lines + ")";
        return "SELECT j.jcid AS doc_key, j.jdate AS date, j.jcno AS number, "
               "IF(LEFT(j.cname, 1) = ' ', IFNULL(MIN(l.ledname), ''), j.cname) AS party, "
               "IFNULL(IF(j.rounded = 'Y', " +
               whole + ", " + lines +
               "), 0) AS amount "
               "FROM jcard j LEFT JOIN jcard_det d ON d.jcid = j.jcid AND d.ttype = '" +
               std::string(bill ? "B" : "A") +
               "' LEFT JOIN led_dbf l ON LEFT(j.cname, 1) = ' ' "
               "AND l.ledcode = CAST(SUBSTRING(j.cname, 2, 6) AS SIGNED) "
               "WHERE j.jdate BETWEEN ? AND ? GROUP BY j.jcid ORDER BY j.jdate, j.jcid";
    }
    case Kind::OtherReceipt:
        return "SELECT v.vno AS doc_key, MIN(v.date) AS date, v.vno AS number, "
               "IFNULL(MIN(IF(v.cr_dr = 'D', l.ledname, NULL)), '') AS party, "
               "SUM(IF(v.cr_dr = 'D', v.amount, 0)) AS amount FROM vouchar v "
               "LEFT JOIN led_dbf l ON l.ledcode = v.ledcode WHERE v.nature = 5 AND v.date BETWEEN ? AND ? "
               "GROUP BY v.vno ORDER BY MIN(v.date), v.vno";
    default: break;
    }
    const std::string vehicles = printable.variety == 'V' ? " AND s.sale_type = 'V'" : "";
    // A challan not yet billed has no bill number; it goes by its own.
    return "SELECT s.order_no AS doc_key, s.date, IF(TRIM(s.bill_no) = '' AND TRIM(s.challan_no) <> '', "
           "CONCAT('Challan ', TRIM(s.challan_no)), CONCAT(TRIM(s.bill_no), IF(TRIM(s.bill_suffix) = '', '', "
           "CONCAT('/', TRIM(s.bill_suffix))))) AS number, IFNULL(l.ledname, 'Cash') AS party, "
           "s.total AS amount FROM " +
           sale_table(side) + " s LEFT JOIN led_dbf l ON l.ledcode = s.ledcode WHERE s.date BETWEEN ? AND ?" +
           vehicles + " ORDER BY s.date, s.order_no";
}

std::vector<Listed> quotations(const Year& year, Period period) {
    std::vector<Listed> listed;
    year.db.each<rows::Quotation>(
        "SELECT * FROM quotation WHERE date BETWEEN ? AND ? ORDER BY date, qid", {period.from, period.to},
        [&](const rows::Quotation& q) {
            listed.push_back({q.qid, q.date, q.ref_no, q.party, quotation_total(q)});
        });
    return listed;
}

} // namespace

const std::vector<Printable>& printables() {
    static const std::vector<Printable> kinds{
        {"Sale Bill", Kind::Sale},
        {"Vehicle Bill", Kind::VehicleBill, 'V'},
        {"Form 22", Kind::Form22, 'V'},
        {"Purchase", Kind::Purchase},
        {"Sales Return", Kind::Return, 'S'},
        {"Customer Breakage", Kind::Breakage, 'C'},
        {"Purchase Return", Kind::Return, 'P'},
        {"Damage to Company", Kind::Breakage, 'M'},
        {"Customer Order", Kind::Order},
        {"Job Card", Kind::JobCard},
        {"Job Card Bill", Kind::JobBill},
        {"Quotation", Kind::Quotation},
        {"Other Charge Receipt", Kind::OtherReceipt},
    };
    return kinds;
}

std::vector<Listed> documents_of(const Year& year, const Printable& printable, Period period) {
    if (printable.kind == Kind::Quotation)
        return quotations(year, period);
    const bool sided = printable.kind == Kind::Sale || printable.kind == Kind::VehicleBill ||
                       printable.kind == Kind::Form22 || printable.kind == Kind::Purchase;
    std::vector<Listed> listed;
    const bool round_up = year.settings.ask.round_style == 'U';
    year.db.each<Found>(query_of(printable, sided ? year.side : Side::A, round_up), {period.from, period.to},
                        [&](const Found& found) {
                            listed.push_back({found.doc_key, found.date, found.number.trimmed(),
                                              found.party.trimmed(), found.amount});
                        });
    return listed;
}

} // namespace billprint

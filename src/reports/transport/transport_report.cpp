/*
 * Reads the purchases or sale bills of a period and shapes them into the rows, day sums and totals
 * of the transporter report. build_report picks one of two queries by kind; both deliver the same
 * columns, so the later steps treat the rows alike. It then drops the transporters not ticked,
 * numbers and tidies the rows, and sorts them. day_summary and totals_of work on those finished
 * rows without the database and rely on the trimmed texts and parsed case counts. The two pick
 * lists come from queries of their own.
 */
#include "reports/transport/transport_report.h"

#include "core/dates.h"
#include "core/text.h"
#include "db/row.h"
#include "db/transaction.h"
#include "session/year.h"

#include <algorithm>
#include <map>

namespace reports::transport {

// A field added to TransportRow's list must be selected, under the same name, by both read_sales
// and read_purchases. Its list leaves out noofcase and stored, which build_report fills in, and
// freight, which keeps its default.
DB_ROW(PartyEntry, ledcode, name, city)
DB_ROW(TransporterEntry, carrier_cd, name, invoices)
DB_ROW(TransportRow, invsedt, invrcvdt, invno, ledcode, ledname, gstin, invval, no_of_case, lr_no, lr_date,
       rd_per_no, vehicle_no, pno, carrier_cd, carrier_nm, item_name, quantity)

namespace {

// The name is trimmed before it is cut, so leading blanks do not use up these places.
constexpr int item_name_width = 25;
// Longest part of s_no that stands in for a blank bill number.
constexpr int serial_width = 13;

struct CarrierCount {
    int carrier_cd = 0;
    int invoices = 0;
};
DB_ROW(CarrierCount, carrier_cd, invoices)

/// The groups of the parties offered, and whether the test is on the ledger's own group or its root.
std::pair<QStringList, const char*> party_groups(const Year& year, Kind kind) {
    // The column name goes into the SQL text of party_entries, because a column cannot be bound as
    // a value. It must stay one of these fixed literals.
    if (kind == Kind::Sales) {
        QStringList groups{"32", "14"};
        if (year.settings.ask.sl_party_list == 1)
            groups << "31";
        return {groups, "org_group"};
    }
    QStringList groups{"31"};
    if (year.settings.ask.pur_party_list == 1)
        groups << "32"
               << "14";
    return {groups, "group_code"};
}

std::vector<TransportRow> read_sales(const Year& year, const Criteria& criteria, QDate from, QDate to) {
    // Without ticked parties the sales report is empty and no query runs, whereas read_purchases
    // leaves out its party test.
    if (criteria.parties.empty())
        return {};
    // The values follow the placeholders as they stand in the text, so the serial width of the
    // SELECT part comes before the dates. The ledger is a LEFT JOIN: a bill whose ledger is
    // missing stays in the report with an empty name and GSTIN.
    return year.db.all<TransportRow>(
        "SELECT o.date AS invsedt, o.date AS invrcvdt, "
        "CASE WHEN TRIM(o.bill_no) = '' THEN LEFT(CAST(o.s_no AS CHAR), ?) ELSE o.bill_no END AS invno, "
        "o.ledcode, COALESCE(l.ledname, '') AS ledname, COALESCE(l.gstin, '') AS gstin, o.total AS invval, "
        "d.no_of_case, d.tr_no AS lr_no, d.tr_date AS lr_date, '' AS rd_per_no, '' AS vehicle_no, "
        "o.order_no AS pno, c.carrier_cd, c.carrier_nm, '' AS item_name, 0 AS quantity "
        "FROM c_order o JOIN c_order2 d ON d.order_no = o.order_no "
        "JOIN oth_info t ON t.src_rec_no = o.order_no AND t.ent_type = 'SLTR' "
        "JOIN carrier c ON c.carrier_cd = t.data_code LEFT JOIN led_dbf l ON l.ledcode = o.ledcode "
        "WHERE o.date BETWEEN ? AND ? AND o.ledcode IN (?) ORDER BY o.date, o.order_no",
        {serial_width, from, to, db::list(criteria.parties)});
}

std::vector<TransportRow> read_purchases(const Year& year, const Criteria& criteria, QDate from, QDate to) {
    // The same column limits the period and orders the rows. A purchase whose chosen date is null
    // fails BETWEEN and is not read; its other date may still be null, and the sorting and summing
    // below allow for that.
    const std::string date = criteria.by_invoice_date ? "p.invsedt" : "p.invrcvdt";
    // The first line is the one saved first; a line without an item gives no product and no quantity.
    std::string sql =
        "SELECT p.invsedt, p.invrcvdt, p.invno, p.ledcode, l.ledname, l.gstin, p.invval, p.no_of_case, "
        "p.lr_no, p.lr_date, p.rd_per_no, p.vehicle_no, p.pno, COALESCE(c.carrier_cd, 0) AS carrier_cd, "
        "COALESCE(c.carrier_nm, '') AS carrier_nm, COALESCE(i.item_name, '') AS item_name, "
        "CASE WHEN f.item_code <> 0 THEN f.quantity ELSE 0 END AS quantity "
        "FROM purchase p JOIN led_dbf l ON l.ledcode = p.ledcode "
        "LEFT JOIN carrier c ON c.carrier_cd = p.carrier_cd "
        "LEFT JOIN purch1 f ON f.p_rec_no = (SELECT MIN(x.p_rec_no) FROM purch1 x WHERE x.pno = p.pno) "
        "LEFT JOIN product1 i ON i.item_code = f.item_code AND f.item_code <> 0 "
        "WHERE " +
        date + " BETWEEN ? AND ?";
    // The party list is bound last because its condition is appended behind the two dates.
    // Condition and value must be added together.
    db::Values values{from, to};
    if (!criteria.parties.empty()) {
        sql += " AND p.ledcode IN (?)";
        values.push_back(db::list(criteria.parties));
    }
    return year.db.all<TransportRow>(sql + " ORDER BY " + date + ", p.pno", values);
}

} // namespace

Kind kind_of(const QString& argument) {
    // For example " s " gives Sales, while "SALES" or an empty argument gives Purchases.
    return argument.trimmed().toUpper() == "S" ? Kind::Sales : Kind::Purchases;
}

std::vector<PartyEntry> party_entries(const Year& year, Kind kind) {
    // The FROM part holds one placeholder and is used in both SELECTs, so the groups are bound
    // twice. The alias test can simply be appended because that part ends inside its WHERE clause.
    // The second SELECT needs no "AS name", as a UNION takes its column names from the first.
    const auto [groups, column] = party_groups(year, kind);
    const std::string hidden = kind == Kind::Sales ? " AND l.hidden <> 'Y'" : "";
    const std::string from = std::string(" FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code "
                                         "WHERE TRIM(l.") +
                             column + ") IN (?)" + hidden;
    const std::string city = "CASE WHEN l.city_code = 0 THEN '' ELSE COALESCE(c.city_name, '') END AS city";
    std::vector<PartyEntry> entries = year.db.all<PartyEntry>(
        "SELECT l.ledcode, l.ledname AS name, " + city + from + " UNION ALL SELECT l.ledcode, l.ledalias, " +
            city + from + " AND TRIM(l.ledalias) <> ''",
        {db::list(groups), db::list(groups)});
    for (PartyEntry& entry : entries) {
        entry.name = entry.name.trimmed();
        entry.city = ' ' + entry.city.trimmed();
    }
    // Sorting after the trimming, without regard to case, mixes names and aliases into one order.
    // Entries with equal names stay as the query returned them.
    std::ranges::stable_sort(entries, {}, [](const PartyEntry& entry) { return entry.name.toUpper(); });
    return entries;
}

std::vector<TransporterEntry> transporter_entries(const Year& year) {
    // Held until the return, so that the list and the counts are read from the same state of the
    // database.
    db::Snapshot snapshot(year.db);
    std::vector<TransporterEntry> entries = year.db.all<TransporterEntry>(
        "SELECT carrier_cd, carrier_nm AS name, 0 AS invoices FROM carrier ORDER BY carrier_nm, carrier_cd");
    // The grouped query gives no row for a transporter without purchases; such an entry gets 0
    // below.
    std::map<int, int> counts;
    year.db.each<CarrierCount>(
        "SELECT carrier_cd, COUNT(*) AS invoices FROM purchase WHERE carrier_cd > 0 GROUP BY carrier_cd", {},
        [&](const CarrierCount& count) { counts[count.carrier_cd] = count.invoices; });
    for (TransporterEntry& entry : entries) {
        entry.name = entry.name.trimmed();
        entry.invoices = counts.contains(entry.carrier_cd) ? counts[entry.carrier_cd] : 0;
    }
    return entries;
}

QString TransportRow::document_key(Kind kind) const {
    // A pno of 1234 gives "P1234" for a purchase and "S1234" for a sale.
    return (kind == Kind::Sales ? "S" : "P") + QString::number(pno);
}

std::vector<TransportRow> build_report(const Year& year, const Criteria& criteria) {
    const Period financial_year = year.settings.period();
    // Each missing end of the period is replaced on its own, so a from-date alone runs to the end
    // of the financial year.
    const QDate from = criteria.from.isValid() ? criteria.from : financial_year.from;
    const QDate to = criteria.to.isValid() ? criteria.to : financial_year.to;
    std::vector<TransportRow> rows;
    {
        // The inner block ends the snapshot before the work in memory starts.
        db::Snapshot snapshot(year.db);
        rows = criteria.kind == Kind::Sales ? read_sales(year, criteria, from, to)
                                            : read_purchases(year, criteria, from, to);
    }
    if (!criteria.transporters.empty())
        std::erase_if(rows, [&](const TransportRow& row) {
            // Once transporters are ticked, a document without one is dropped. In purchases
            // carrier_cd is 0 when the query found no matching carrier.
            return row.carrier_cd == 0 ||
                   std::ranges::find(criteria.transporters, row.carrier_cd) == criteria.transporters.end();
        });
    for (TransportRow& row : rows) {
        // The index is taken after the transporter filter and before the sort: numbered earlier it
        // would have gaps, numbered later the reading order would be lost.
        row.stored = static_cast<int>(&row - rows.data());
        row.noofcase = leading_number(row.no_of_case).round(2);
        row.item_name = row.item_name.trimmed().left(item_name_width);
        for (QString* text : {&row.invno, &row.ledname, &row.gstin, &row.no_of_case, &row.lr_no,
                              &row.rd_per_no, &row.vehicle_no, &row.carrier_nm})
            *text = text->trimmed();
    }
    // By invoice date, the rows of one date as they were read; an empty date sorts first.
    std::ranges::stable_sort(rows, {}, [](const TransportRow& row) {
        // If two invoices of 3 April were received on the 9th and the 5th and the period goes by
        // receipt date, the one received on the 5th stays first.
        return row.invsedt.isValid() ? row.invsedt.toJulianDay() : 0;
    });
    return rows;
}

std::vector<DayRow> day_summary(const std::vector<TransportRow>& rows) {
    std::map<qint64, DayRow> days;
    for (const TransportRow& row : rows) {
        // The map keeps the days in date order, and key 0 gathers the rows without a receipt date
        // ahead of them. Three rows of one day with 2, 3.5 and 0 cases become one DayRow with 3
        // invoices and 5.5 cases.
        DayRow& day = days[row.invrcvdt.isValid() ? row.invrcvdt.toJulianDay() : 0];
        day.date = row.invrcvdt;
        ++day.no_of_inv;
        day.freight += row.freight;
        day.case_qnt += row.noofcase;
    }
    std::vector<DayRow> summary;
    summary.reserve(days.size());
    for (auto& [key, day] : days)
        summary.push_back(day);
    return summary;
}

QString DayRow::shown_date() const { return date.isValid() ? dmy(date) : "//"; }

bool passes(TrFilter filter, const TransportRow& row) {
    switch (filter) {
    case TrFilter::All: return true;
    // A receipt number of blanks counts as missing, because build_report has trimmed it.
    case TrFilter::WithTrNo: return !row.lr_no.isEmpty();
    case TrFilter::WithoutTrNo: return row.lr_no.isEmpty();
    }
    return true;
}

Totals totals_of(const std::vector<TransportRow>& rows, TrFilter filter) {
    Totals totals;
    for (const TransportRow& row : rows) {
        // The list uses the same test, so the totals match the rows it lets through.
        if (!passes(filter, row))
            continue;
        ++totals.count;
        totals.freight += row.freight;
        totals.invval += row.invval;
        totals.cases += row.noofcase;
    }
    return totals;
}

} // namespace reports::transport

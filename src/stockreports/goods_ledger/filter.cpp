#include "stockreports/goods_ledger/filter.h"

#include "core/amounts.h"
#include "db/transaction.h"
#include "stockreports/goods_ledger/build.h"

#include <algorithm>
#include <map>

namespace goods_ledger {

namespace {

/// One column of an item's purchase, sale and return lines on the year's side, each value once, in order.
template <class Value>
std::vector<Value> distinct_of(const Year& year, const std::string& column, int item_code) {
    const std::string purchases = year.side == Side::A ? "purch1" : "bpurch1";
    const std::string sales = year.side == Side::A ? "c_order1" : "bsales1";
    return year.db.all<Value>("SELECT " + column + " FROM " + purchases +
                                  " WHERE item_code = ? UNION SELECT " + column + " FROM " + sales +
                                  " WHERE item_code = ? UNION SELECT " + column +
                                  " FROM return2 WHERE item_code = ? ORDER BY 1",
                              {item_code, item_code, item_code});
}

} // namespace

std::vector<QString> item_batches(const Year& year, int item_code) {
    std::vector<QString> batches;
    for (const QString& batch : distinct_of<QString>(year, "batch", item_code))
        if (!batch.trimmed().isEmpty())
            batches.push_back(batch.trimmed());
    return batches;
}

std::vector<Decimal> item_mrps(const Year& year, int item_code) {
    return distinct_of<Decimal>(year, "mrp", item_code);
}

bool Filter::has_nature() const {
    return !nature.isEmpty() && nature.compare("All", Qt::CaseInsensitive) != 0;
}

bool Filter::is_empty() const {
    return !has_party() && batch.isEmpty() && batch_part.isEmpty() && mrp == 0 && !has_dates() &&
           !has_nature();
}

QString Filter::description(Period year) const {
    QStringList parts;
    if (has_party())
        parts << "Party " + ledname.trimmed();
    if (has_dates())
        parts << dmy_short(period(year).from) + " To " + dmy_short(period(year).to);
    if (!batch_part.isEmpty())
        parts << "Batch " + batch_part;
    else if (!batch.isEmpty())
        parts << "Batch " + batch;
    if (mrp != 0)
        parts << "MRP " + mrp.text(4);
    return parts.join(", ");
}

bool passes(const Movement& row, const Filter& filter, Period year) {
    if (row.filter_opening)
        return true;
    if (filter.has_party() && row.ledcode != filter.ledcode)
        return false;
    if (!filter.batch.isEmpty()) {
        if (row.batch.left(12).trimmed() != filter.batch.left(12).trimmed())
            return false;
    } else if (!filter.batch_part.isEmpty() && !row.batch.contains(filter.batch_part.left(12).trimmed())) {
        return false;
    }
    if (filter.mrp != 0 && row.mrp != filter.mrp)
        return false;
    if (filter.has_dates() && (!row.tdate.isValid() || !filter.period(year).contains(row.tdate)))
        return false;
    if (filter.has_nature()) {
        const QString nature = row.tran_nat.trimmed();
        if (filter.nature.compare("Sale&Purchase", Qt::CaseInsensitive) == 0)
            return nature.startsWith("Sale") || nature.startsWith("Purchase");
        return nature == filter.nature.trimmed();
    }
    return true;
}

bool takes_openings(ReportType type) {
    return type != ReportType::BreakageLedger && type != ReportType::PrescriptionRegister &&
           type != ReportType::CategoryReport && type != ReportType::PurchaseTracking &&
           type != ReportType::PartySalePurchase;
}

namespace {

/// Opening rows made of the rows that `taken` names, one for each item, batch number, expiry and MRP that
/// they name and that the filter's batch and MRP conditions let through, at the balance those rows reach.
/// Each is worth what came in on them, at the average of its rows; one below nothing is worth nothing.
template <class Taken>
std::vector<Movement> openings_of_rows(const std::vector<Movement>& rows, const Filter& filter, Taken taken) {
    struct Opening {
        Movement row;
        Decimal in, in_value;
    };
    std::map<std::tuple<int, QString, QString, Decimal>, Opening> openings;
    for (const Movement& row : rows) {
        if (!row.counts() || !row.tdate.isValid() || !taken(row))
            continue;
        Movement batch;
        batch.batch = row.batch;
        batch.mrp = row.mrp;
        if (!passes(batch, {.batch = filter.batch, .batch_part = filter.batch_part, .mrp = filter.mrp}, {}))
            continue;
        Opening& opening = openings[{row.item_code, row.batch, row.exp_dt, row.mrp}];
        opening.row.filter_opening = true;
        opening.row.tran_nat = "OS";
        opening.row.batch = row.batch;
        opening.row.exp_dt = row.exp_dt;
        opening.row.mrp = row.mrp;
        opening.row.pur_qty += row.pur_qty - row.iss_qty;
        if (row.nature == nature::receipt) {
            // It shows the rate of the first of them, as a batch's opening shows its line's.
            if (opening.in == 0)
                opening.row.pur_price = row.pur_price;
            opening.in += row.pur_qty;
            opening.in_value += row.amount;
        }
    }
    std::vector<Movement> listed;
    for (auto& [key, opening] : openings) {
        if (opening.row.pur_qty == 0)
            continue;
        if (opening.row.pur_qty > 0)
            opening.row.amount = divided_or_zero(opening.in_value * opening.row.pur_qty, opening.in);
        listed.push_back(std::move(opening.row));
    }
    return listed;
}

/// A sale that drew on no batch, and moves the balance all the same where the company says so, is in no
/// batch's opening. Those before the filter's first day open as rows of their own, one for each batch number,
/// expiry and MRP that they were billed with.
std::vector<Movement> unbatched_openings(const std::vector<Movement>& rows, const Filter& filter,
                                         QDate start) {
    return openings_of_rows(rows, filter, [&](const Movement& row) {
        return row.tran_type == 2 && row.src_rec.startsWith('S') && row.p_rec_no == 0 && row.tdate < start;
    });
}

/// The breakage ledger's stock is the broken goods, which no batch keeps: it opens at the balance that its
/// own rows of the year reach before the filter's first day, by batch.
std::vector<Movement> breakage_openings(const std::vector<Movement>& rows, const Filter& filter,
                                        Period year) {
    return openings_of_rows(
        rows, filter, [&](const Movement& row) { return row.tdate >= year.from && row.tdate < filter.from; });
}

} // namespace

void ledger_filter(const Year& year, const Request& request, bool vehicle, const Filter& filter,
                   std::vector<Movement>& rows, const std::vector<Movement>* built) {
    const QDate first_day = year.settings.inf.finyr;
    const bool wants_openings =
        takes_openings(request.type) && !filter.has_nature() && (request.group || !filter.has_party());
    std::vector<Movement> unbatched;
    // The free goods ledger's openings come from its rows, those without a batch among them.
    if (wants_openings && filter.from.isValid() && !counts_free_goods(request.type))
        unbatched = unbatched_openings(rows, filter, filter.from);
    // So do the breakage ledger's, from a day after the year's first; it carries nothing into the year.
    std::vector<Movement> broken;
    if (request.type == ReportType::BreakageLedger && filter.from.isValid() && !filter.has_nature() &&
        (request.group || !filter.has_party()))
        broken = breakage_openings(rows, filter, year.settings.period());
    std::erase_if(rows, [&](const Movement& row) { return !row.tdate.isValid() || row.tdate < first_day; });
    if (!broken.empty()) {
        rows.insert(rows.begin(), std::make_move_iterator(broken.begin()),
                    std::make_move_iterator(broken.end()));
        sort_by_date_nature(rows);
        return;
    }
    if (wants_openings) {
        std::vector<Movement> openings = get_batchwise_os(year, request, vehicle, filter, built);
        openings.insert(openings.end(), std::make_move_iterator(unbatched.begin()),
                        std::make_move_iterator(unbatched.end()));
        if (vehicle)
            fill_vehicle_numbers(year.db, openings);
        rows.insert(rows.begin(), std::make_move_iterator(openings.begin()),
                    std::make_move_iterator(openings.end()));
    }
    sort_by_date_nature(rows);
}

} // namespace goods_ledger

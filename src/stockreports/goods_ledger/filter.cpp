#include "stockreports/goods_ledger/filter.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/transaction.h"
#include "stockreports/goods_ledger/build.h"

#include <algorithm>
#include <iterator>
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
    // A blank before a number makes another number to the server, which the list keeps apart.
    for (const QString& batch : distinct_of<QString>(year, "batch", item_code))
        if (!is_blank(batch))
            batches.push_back(trim_right(batch));
    return batches;
}

std::vector<Decimal> item_mrps(const Year& year, int item_code) {
    return distinct_of<Decimal>(year, "mrp", item_code);
}

std::vector<FilterParty> filter_parties(const std::vector<Movement>& rows) {
    std::set<FilterParty> parties;
    for (const Movement& row : rows)
        if (row.ledcode != 0)
            parties.insert(
                {row.ledname.trimmed().isEmpty() ? QString("Cash Sale") : row.ledname, row.ledcode});
    return {parties.begin(), parties.end()};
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

bool meets_batch(const QString& batch, Decimal mrp, const Filter& filter) {
    if (!filter.batch.isEmpty()) {
        // A batch number is the one the server takes it for, in whatever letters a line wrote it and with
        // blanks after it but not before; a part of one is found as typed.
        if (!same_as_stored(batch.left(12), filter.batch.left(12)))
            return false;
    } else if (!filter.batch_part.isEmpty() && !batch.contains(filter.batch_part.left(12).trimmed())) {
        return false;
    }
    return filter.mrp == 0 || mrp == filter.mrp;
}

bool passes(const Movement& row, const Filter& filter, Period year) {
    if (row.filter_opening)
        return true;
    if (filter.has_party() && row.ledcode != filter.ledcode)
        return false;
    if (row.listed_under_batches_only && !(row.drawn_apart && filter.names_batches()))
        return false;
    if (row.drawn_apart && filter.names_batches()) {
        if (std::ranges::none_of(row.drawn_apart->shares, [&](const BatchShare& share) {
                return meets_batch(share.batch, share.mrp, filter);
            }))
            return false;
    } else if (!meets_batch(row.batch_sought(), row.mrp, filter)) {
        return false;
    }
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

void show_shares(std::vector<Movement>& rows, const Filter& filter, const std::set<GodownMove>& uncounted) {
    for (Movement& row : rows) {
        if (!row.drawn_apart)
            continue;
        const DrawnApart& apart = *row.drawn_apart;
        BatchShare shown = apart.named;
        bool kept = false;
        if (filter.names_batches())
            for (const BatchShare& share : apart.shares) {
                if (!meets_batch(share.batch, share.mrp, filter) || uncounted.contains(share.move))
                    continue;
                if (!kept)
                    shown = {share.batch, share.exp_dt, share.mrp, {}, {}};
                kept = true;
                shown.quantity += share.quantity;
                shown.amount += share.amount;
            }
        shown.quantity = shown.quantity.round(3);
        row.batch = shown.batch;
        row.exp_dt = shown.exp_dt;
        row.mrp = shown.mrp;
        row.amount = shown.amount;
        if (apart.nature != nature::transfer) {
            (row.nature == nature::issue ? row.iss_qty : row.pur_qty) = shown.quantity;
            continue;
        }
        // A move stands as what it brought into the batches kept, or as another issue of what it took out
        // of them; between two of them, or with no condition, it moves nothing. It moved the goods whatever
        // became of the bill that they first came on, as the openings count it.
        const bool between = !kept || shown.quantity == 0;
        row.cancelled = between && apart.cancelled;
        const bool out = !between && shown.quantity < 0;
        row.nature = between ? nature::transfer : out ? nature::issue : nature::receipt;
        row.tran_type = out ? 5 : 1;
        row.pur_qty = between ? apart.named.quantity : std::max(shown.quantity, Decimal{});
        row.iss_qty = out ? -shown.quantity : Decimal{};
        row.amount = between ? apart.named.amount : shown.amount.abs();
    }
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
    // A batch number is one in whatever letters its rows wrote it, as the server compares it; the opening
    // shows the letters of the first.
    std::map<std::tuple<int, QString, QString, Decimal>, Opening> openings;
    for (const Movement& row : rows) {
        if (!row.counts() || !taken(row))
            continue;
        if (!meets_batch(row.batch_sought(), row.mrp, filter))
            continue;
        const auto [found, is_new] =
            openings.try_emplace({row.item_code, stored_key(row.batch), row.exp_dt, row.mrp});
        Opening& opening = found->second;
        if (is_new) {
            opening.row.filter_opening = true;
            opening.row.tran_nat = "OS";
            opening.row.batch = row.batch;
            opening.row.exp_dt = row.exp_dt;
            opening.row.mrp = row.mrp;
        }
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
/// batch's opening, nor are the goods brought back of it. Those before the filter's first day, or before
/// every day (a correction of stock that found no batch), open as rows of their own, one for each batch
/// number, expiry and MRP that they were billed with. The undated ones are read from `built` where given, as
/// a filter before this one dropped them from the rows.
std::vector<Movement> unbatched_openings(const std::vector<Movement>& rows,
                                         const std::vector<Movement>* built, const Filter& filter,
                                         QDate start) {
    const auto unbatched = [](const Movement& row) {
        const bool unbatched_sale = row.tran_type == 2 && row.src_rec.startsWith('S') && row.p_rec_no == 0;
        return unbatched_sale || row.waits_with_its_sale;
    };
    if (!built)
        return openings_of_rows(rows, filter, [&](const Movement& row) {
            return unbatched(row) && (!row.tdate.isValid() || (start.isValid() && row.tdate < start));
        });
    std::vector<Movement> taken;
    std::ranges::copy_if(*built, std::back_inserter(taken),
                         [&](const Movement& row) { return !row.tdate.isValid() && unbatched(row); });
    std::ranges::copy_if(rows, std::back_inserter(taken), [&](const Movement& row) {
        return row.tdate.isValid() && start.isValid() && row.tdate < start && unbatched(row);
    });
    return openings_of_rows(taken, filter, [](const Movement&) { return true; });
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
    if (wants_openings && !counts_free_goods(request.type))
        unbatched = unbatched_openings(rows, built, filter, filter.from);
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
    // The godown moves that some row counts under the condition, where the openings may not count them.
    MovesAsked moves;
    if (filter.names_batches())
        for (const Movement& row : rows)
            if (row.drawn_apart)
                for (const BatchShare& share : row.drawn_apart->shares)
                    if (share.move.made != 0)
                        moves.asked.push_back(share.move);
    if (!wants_openings)
        show_shares(rows, filter);
    if (wants_openings) {
        std::vector<Movement> openings = get_batchwise_os(year, request, vehicle, filter, built, &moves);
        show_shares(rows, filter, moves.uncounted);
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

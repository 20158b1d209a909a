/*
 * Turns a list of stock movements into register rows: one per day with a running balance, and a
 * total row closing each month. Both registers pass through by_days, which carries each day's
 * closing into the next day's opening and lets a callback finish the day before it is stored. It
 * groups neighbouring rows of equal date, so the movements must arrive in date order.
 * stock_register sorts its rows itself and adds placeholder rows to the caller's vector for days
 * without movement, while mines_register leaves its input untouched and relies on the order it is
 * given.
 */
#include "stockreports/goods_ledger/registers.h"

#include "core/text.h"

#include <algorithm>
#include <iterator>

namespace goods_ledger {
namespace {

struct LatestDate {
    QDate day;
};
DB_ROW(LatestDate, day)

QDate latest_document(db::Connection& db) {
    QDate latest;
    for (const char* sql : {"SELECT MAX(invrcvdt) AS day FROM purchase",
                            "SELECT MAX(date) AS day FROM c_order", "SELECT MAX(date) AS day FROM return1"}) {
        const QDate day = db.value<LatestDate>(sql).day;
        if (day.isValid() && (!latest.isValid() || day > latest))
            latest = day;
    }
    return latest;
}

/// The quantities of a movement that a register counts, by its class.
void count(const Movement& row, RegisterRow& day, bool mines) {
    // A row that does not count still gives its day a line, as by_days opens days by date alone;
    // just its quantities are left out.
    if (!row.counts())
        return;
    switch (row.tran_type) {
    case 1: day.received += row.pur_qty; break;
    case 2: day.sale += row.iss_qty; break;
    case 3:
    case 5:
        // With mines set, these types also stay out of the balance: an opening of 100 and 10 out
        // close at 100, not 90.
        if (!mines)
            day.stk_out += row.iss_qty;
        break;
    case 4:
        if (!mines)
            day.stk_in += row.pur_qty;
        break;
    default: break;
    }
}

/// Appends the month totals after the last day of each month.
std::vector<RegisterRow> with_month_totals(const std::vector<RegisterRow>& days) {
    std::vector<RegisterRow> rows;
    for (std::size_t at = 0; at < days.size();) {
        // The month row sums the flows alone; its opening, total and closing keep their defaults,
        // and its date ends as that of the month's last listed day.
        RegisterRow month{.show_date = false, .ent_type = 'B'};
        const QDate first = days[at].date;
        for (; at < days.size() && days[at].date.year() == first.year() &&
               days[at].date.month() == first.month();
             ++at) {
            rows.push_back(days[at]);
            month.date = days[at].date;
            month.received += days[at].received;
            month.sale += days[at].sale;
            month.stk_out += days[at].stk_out;
            month.stk_in += days[at].stk_in;
        }
        rows.push_back(month);
    }
    return rows;
}

/// The rows that a register lists: not the godown moves that the ledger lists only under a batch or MRP
/// condition.
std::vector<Movement> listed_rows(const std::vector<Movement>& rows) {
    std::vector<Movement> listed;
    std::ranges::copy_if(rows, std::back_inserter(listed),
                         [](const Movement& row) { return !row.listed_under_batches_only; });
    return listed;
}

bool holds_unlisted(const std::vector<Movement>& rows) {
    return std::ranges::any_of(rows, &Movement::listed_under_batches_only);
}

template <class EachDay>
std::vector<RegisterRow> by_days(const std::vector<Movement>& rows, bool mines, EachDay each_day) {
    Decimal running;
    std::vector<RegisterRow> days;
    for (std::size_t at = 0; at < rows.size();) {
        // Undated rows, the carried lines and their shortages, stand before the first day, each counted as a
        // day counts it.
        if (!rows[at].tdate.isValid()) {
            RegisterRow before;
            count(rows[at++], before, mines);
            running += before.received - before.sale - before.stk_out + before.stk_in;
            continue;
        }
        RegisterRow day{.date = rows[at].tdate, .opening = running};
        const std::size_t first = at;
        for (; at < rows.size() && rows[at].tdate == day.date; ++at)
            count(rows[at], day, mines);
        // The total holds the opening and receipts, while stock in enters at the closing: 95 + 20
        // received = 115, less 30 sold and plus 5 in closes at 90.
        day.total = day.opening + day.received;
        day.closing = day.total - day.sale - day.stk_out + day.stk_in;
        // Called once the closing is known, since mines_register values the day by it; first and
        // at bound the day's rows half-open.
        each_day(day, first, at);
        running = day.closing;
        days.push_back(day);
    }
    return with_month_totals(days);
}

} // namespace

std::vector<RegisterRow> stock_register(const Year& year, std::vector<Movement>& rows) {
    sort_by_date_nature(rows);
    const QDate latest = latest_document(year.db);
    const auto listed =
        std::ranges::find_if(rows, [](const Movement& row) { return !row.listed_under_batches_only; });
    // With nothing listed, or a carried or undated row in front, the days run from the start of
    // the financial year.
    const bool starts_with_year =
        listed == rows.end() || !listed->tdate.isValid() || listed->tran_nat == "OS";
    const QDate first = starts_with_year ? year.settings.inf.finyr : listed->tdate;
    if (latest.isValid() && first.isValid()) {
        std::vector<QDate> moved;
        for (const Movement& row : rows)
            if (row.tdate.isValid() && !row.listed_under_batches_only)
                moved.push_back(row.tdate);
        // A day whose sole movements are unlisted gets a placeholder too, because those rows are
        // dropped before the days are built.
        for (QDate day = first; day <= latest; day = day.addDays(1))
            if (!std::binary_search(moved.begin(), moved.end(), day)) {
                Movement empty;
                empty.tdate = day;
                empty.eff_stock = false;
                rows.push_back(empty);
            }
        // The placeholders were appended at the end and must move to their dates, or by_days would
        // open days out of order.
        sort_by_date_nature(rows);
    }
    const auto each_day = [](RegisterRow&, std::size_t, std::size_t) {};
    return holds_unlisted(rows) ? by_days(listed_rows(rows), false, each_day)
                                : by_days(rows, false, each_day);
}

std::vector<RegisterRow> mines_register(const std::vector<Movement>& rows) {
    // Filtering comes before by_days because the callback indexes rows by the positions it is
    // handed. The filtered copy holds no unlisted row, so this recurses once at most.
    if (holds_unlisted(rows))
        return mines_register(listed_rows(rows));
    return by_days(rows, true, [&](RegisterRow& day, std::size_t first, std::size_t end) {
        day.chal_cnt = static_cast<int>(end - first);
        // The day's first row alone sets the price for the whole closing stock.
        day.amount = rows[first].pur_price * day.closing;
        QString names;
        for (std::size_t at = first; at < end; ++at) {
            const QString name = rows[at].ledname.trimmed();
            names += (names.isEmpty() ? "" : ",") + name;
        }
        day.ledname = cut(names, 50);
    });
}

} // namespace goods_ledger

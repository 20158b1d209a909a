#include "shell/sale_summary.h"

#include "session/connections.h"
#include "session/reminders.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/side_tables.h"
#include "session/working_date.h"
#include "session/year.h"

#include <QRegularExpression>

namespace shell {

DB_ROW(SaleTotal, first_day, bills, amount)
DB_ROW(NewOrder, ref_no, ledname, amount)

namespace {

using Totals = std::vector<SaleTotal>;
/// The first day of the day, week or month in which a date lies.
using SpanStart = QDate (*)(QDate);

QDate same_day(QDate day) { return day; }
QDate monday_of(QDate day) { return day.addDays(1 - day.dayOfWeek()); }

Totals daily_sales(db::Connection& db, Side side) {
    return db.all<SaleTotal>("SELECT date AS first_day, COUNT(*) AS bills, SUM(total) AS amount FROM " +
                             sale_table(side) + " WHERE bil_status <> 'X' GROUP BY date");
}

/// The last `count` spans of a period.
Totals totals_by(SpanStart start_of, const Totals& days, Period period, int count) {
    std::map<QDate, SaleTotal> spans;
    for (QDate day = period.to; day >= period.from && std::ssize(spans) < count;
         day = start_of(day).addDays(-1))
        spans[start_of(day)].first_day = start_of(day);

    int bills = 0;
    for (const SaleTotal& day : days) {
        const auto span = period.contains(day.first_day) ? spans.find(start_of(day.first_day)) : spans.end();
        if (span != spans.end()) {
            span->second.bills += day.bills;
            span->second.amount += day.amount;
            bills += day.bills;
        }
    }
    Totals totals;
    if (bills > 0)
        std::ranges::copy(std::views::values(spans), std::back_inserter(totals));
    return totals;
}

/// A chart needs two bars at least.
Totals if_comparable(Totals totals) { return totals.size() > 1 ? totals : Totals{}; }

} // namespace

SaleSummary summarise_sales(const Session& session, const SalePanelCounts& counts) {
    const rows::Compinfo& inf = session.context().inf;
    const Period so_far{inf.finyr, std::min(working_date(session), inf.finyr1)};
    if (!so_far.from.isValid() || !so_far.to.isValid())
        return {};
    const Totals days = daily_sales(session.db(), session.side());
    SaleSummary summary{totals_by(same_day, days, so_far, counts.show_sale),
                        if_comparable(totals_by(same_day, days, so_far, counts.take_daily_sale)),
                        if_comparable(totals_by(monday_of, days, so_far, counts.take_weekly_sale)),
                        if_comparable(totals_by(month_start, days, so_far, counts.take_monthly_sale)),
                        totals_by(month_start, days, so_far, counts.take_lastyr_sale)};

    db::Connection* back =
        inf.backcode == 0 ? nullptr : session.connections().connect_to_backyr(inf.backcode);
    if (back && !summary.this_year.empty()) {
        summary.last_year =
            totals_by(month_start, daily_sales(*back, session.side()),
                      {so_far.from.addYears(-1), so_far.to.addYears(-1)}, counts.take_lastyr_sale);
    }
    return summary;
}

std::vector<NewOrder> new_orders(const Session& session) {
    return session.db().all<NewOrder>(
        "SELECT o.ref_no, l.ledname, o.amount FROM order1 o JOIN led_dbf l USING (ledcode) "
        "WHERE o.ent_type = 'O' AND o.online_status = 'I' AND o.date = ? ORDER BY o.order_no",
        {working_date(session)});
}

QStringList ticker_lines(const Session& session) {
    // A due reminder is stored with nothing between the party and the bill's number.
    static const QRegularExpression bill_number(R"(((Inv|Bill)\.No\.))");
    QStringList lines;
    for (const Reminder& reminder : read_reminders(session.settings().prog_path())) {
        const bool over = reminder.to_time.isValid() && reminder.to_time.date() < working_date(session);
        if (reminder.ccode == session.ccode() && !reminder.visited && !over)
            lines << QString(reminder.fld1).replace(bill_number, " - \\1");
    }
    return lines;
}

} // namespace shell

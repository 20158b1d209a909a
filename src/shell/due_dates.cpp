#include "shell/due_dates.h"

#include "core/failure.h"
#include "core/picture.h"
#include "dues/dueslist/dues.h"
#include "dues/outstanding/due_dates.h"
#include "posting/scope.h"
#include "session/connections.h"
#include "session/reminders.h"
#include "session/sale_due.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/side_tables.h"
#include "session/working_date.h"
#include "session/year.h"

#include <functional>
#include <map>
#include <optional>

namespace shell {
namespace {

/// Purchase bills or sale bills.
struct BillKind {
    const char* number_label;
    int snooze;
};

constexpr BillKind purchases{"Inv.No.", 60};
constexpr BillKind sales{"Bill.No.", 90};

struct DueBill {
    QString ledname;
    QString number;
    Decimal amount; ///< what the bill still owes
    const BillKind* kind = nullptr;
    bool paid_in_part = false;
};
DB_ROW(DueBill, ledname, number, amount)

struct DueSale {
    int order_no = 0;
    int ledcode = 0;
    QString ledname;
    QString number;
};
DB_ROW(DueSale, order_no, ledcode, ledname, number)

/// The purchases of one year that fall due on the day and still owe something, each as the due-date report
/// takes it. Of the year before, what the open year paid on the bill carried from it counts too.
void prep_due_purchases(db::Connection& db, db::Connection* carried_into, Side side, QDate day,
                        std::vector<DueBill>& bills) {
    for (const outstanding::DueBill& bill : outstanding::bills_due(db, day, day, carried_into, side)) {
        if (bill.rest_amt <= Decimal())
            continue;
        bills.push_back({.ledname = bill.ledname,
                         .number = bill.invno,
                         .amount = bill.rest_amt,
                         .kind = &purchases,
                         .paid_in_part = !bill.paid_amt.is_zero()});
    }
}

/// The sale bills of one year that fall due on the day and still owe something, each for what the dues list
/// leaves of it as on that day. A bill falls due as the dues lists read it: on a due date of its own, or
/// after its party's credit days. A cancelled bill, a stock issue and a replacement owe nothing. Of the year
/// before, what the open year set against the opening carried from it counts too.
void prep_due_sales(const Year& year, const Year* next_year, Side side, QDate day,
                    std::vector<DueBill>& bills) {
    const std::vector<DueSale> due = year.db.all<DueSale>(
        "SELECT s.order_no, s.ledcode, l.ledname, s.bill_no AS number FROM " + sale_table(side) +
            " s JOIN led_dbf l USING (ledcode) WHERE " + sale_falls_due_on("s", "l") +
            " AND s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P') ORDER BY s.order_no",
        {day});
    if (due.empty())
        return;
    std::vector<int> parties;
    for (const DueSale& sale : due)
        parties.push_back(sale.ledcode);
    const std::map<int, dues::DuesEntry> owed = dues::sales_owed(year, parties, day, next_year);
    for (const DueSale& sale : due) {
        const auto found = owed.find(sale.order_no);
        if (found == owed.end())
            continue;
        bills.push_back({.ledname = sale.ledname,
                         .number = sale.number,
                         .amount = found->second.amount,
                         .kind = &sales,
                         .paid_in_part = found->second.amount != found->second.bill_amt});
    }
}

/// Runs one search; one that fails yields no bills.
void search(const std::function<void()>& read) {
    try {
        read();
    } catch (const Failure& error) {
        // A reminder is a courtesy: the company opens without it, as without a year whose settings are gone.
        qWarning("Due bills could not be read: %s", error.what());
    }
}

/// The bills of `year` due on the day; `next_year` is the open year when `year` is the one before it.
void prep_due_dt(const Year& year, const Year* next_year, Side side, bool with_sales, QDate day,
                 std::vector<DueBill>& bills) {
    search([&] { prep_due_purchases(year.db, next_year ? &next_year->db : nullptr, side, day, bills); });
    if (with_sales)
        search([&] { prep_due_sales(year, next_year, side, day, bills); });
}

std::vector<DueBill> bills_due(Session& session, QDate day) {
    const YearSettings& company = session.context();
    const bool with_sales = company.ask.ask_pym_dt == 'Y';
    // The bills of the side in force, as the due-date report and the dues list take them. A company whose
    // options cannot be read computes no books, and so is reminded of nothing.
    std::optional<Year> open_year;
    Side side = Side::A;
    try {
        open_year.emplace(session.year());
        side = posting::book_side(*open_year);
    } catch (const Failure&) {
        return {};
    }
    std::vector<DueBill> bills;
    prep_due_dt(*open_year, nullptr, side, with_sales, day, bills);
    if (company.inf.backcode != 0)
        if (db::Connection* last_year = session.connections().connect_to_backyr(company.inf.backcode))
            search([&] { prep_due_dt(session.year(last_year), &*open_year, side, with_sales, day, bills); });
    return bills;
}

void put_on_ticker(Session& session, const std::vector<DueBill>& bills, QDate day) {
    const QString& folder = session.settings().prog_path();
    std::vector<Reminder> reminders = read_reminders(folder);
    std::erase_if(reminders, [](const Reminder& reminder) { return reminder.ent_type == "DUE"; });
    for (const DueBill& bill : bills) {
        reminders.push_back({.fld1 = bill.ledname + bill.kind->number_label + bill.number,
                             .ent_type = "DUE",
                             .ccode = session.ccode(),
                             .from_time = QDateTime(day, QTime::currentTime()),
                             .to_time = QDateTime(day, QTime(23, 59, 59)),
                             .snooze = bill.kind->snooze,
                             .for_date = day});
    }
    write_reminders(folder, reminders);
    emit session.reminders_changed();
}

void announce(Prompter& prompter, const std::vector<DueBill>& bills) {
    constexpr int bills_in_a_box = 5;
    constexpr Picture total_picture{"999999.99"};
    QStringList lines;
    Decimal total;
    for (const DueBill& bill : bills) {
        QString line = bill.ledname + " - " + bill.kind->number_label + bill.number.trimmed();
        if (bill.paid_in_part)
            line += " (Rest Amount " + bill.amount.text(2) + ")";
        lines << line;
        total += bill.amount;
        if (lines.size() == bills_in_a_box)
            prompter.inform(std::exchange(lines, {}).join('\n'));
    }
    if (bills.size() > 1) {
        // A total that is too large for the picture is written in full.
        const QString amount = total.text(total_picture.decimals()).rightJustified(total_picture.width());
        lines << "Total : " << QString::number(bills.size()) + " Invoices,  Total Amount " + amount;
    }
    if (!lines.isEmpty())
        prompter.inform(lines.join('\n'));
}

} // namespace

void chk_due_dt(Session& session) {
    if (session.context().ask.due_dt_in_pur != 'Y')
        return;
    const QDate day = working_date(session);
    const std::vector<DueBill> bills = day.isValid() ? bills_due(session, day) : std::vector<DueBill>{};
    put_on_ticker(session, bills, day);
    announce(session.prompter(), bills);
}

} // namespace shell

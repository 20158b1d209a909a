#include "shell/due_dates.h"

#include "core/picture.h"
#include "session/connections.h"
#include "session/reminders.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/working_date.h"
#include "session/year.h"

namespace shell {
namespace {

/// Purchase bills or sale bills.
struct BillKind {
    const char* unsettled_sql;
    const char* number_label;
    int snooze;
};

constexpr BillKind purchases{
    "SELECT l.ledname, p.invno AS number, p.invval AS amount FROM purchase p JOIN led_dbf l USING (ledcode) "
    "WHERE p.due_date = ? AND NOT EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = p.pno AND sorc_type = 'P') "
    "ORDER BY p.pno",
    "Inv.No.", 60};

constexpr BillKind sales{
    "SELECT l.ledname, s.bill_no AS number, s.total AS amount FROM c_order s JOIN led_dbf l USING (ledcode) "
    "WHERE s.due_on = ? AND NOT EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = s.order_no AND sorc_type = 'S') "
    "ORDER BY s.order_no",
    "Bill.No.", 90};

struct DueBill {
    QString ledname;
    QString number;
    Decimal amount;
    const BillKind* kind = nullptr;
};
DB_ROW(DueBill, ledname, number, amount)

void prep_due_dt(db::Connection& db, const BillKind& kind, QDate day, std::vector<DueBill>& bills) {
    try {
        db.each<DueBill>(kind.unsettled_sql, {day}, [&](DueBill& bill) {
            bill.kind = &kind;
            bills.push_back(bill);
        });
    } catch (const db::Error& error) {
        // A reminder is a courtesy: the company opens without it.
        qWarning("Due bills could not be read: %s", error.what());
    }
}

std::vector<DueBill> bills_due(Session& session, QDate day) {
    const YearSettings& company = session.context();
    db::Connection* last_year =
        company.inf.backcode == 0 ? nullptr : session.connections().connect_to_backyr(company.inf.backcode);
    std::vector<DueBill> bills;
    for (db::Connection* year : {&session.db(), last_year}) {
        if (year)
            prep_due_dt(*year, purchases, day, bills);
        if (year && company.ask.ask_pym_dt == 'Y')
            prep_due_dt(*year, sales, day, bills);
    }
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
        lines << bill.ledname + " - " + bill.kind->number_label + bill.number.trimmed();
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

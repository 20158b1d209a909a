#pragma once

#include "core/decimal.h"
#include "platform/printout.h"
#include "session/year.h"

#include <QDate>

#include <optional>

namespace outstanding {

/// A purchase bill that falls due in the range (TDD), of the open year or the one before.
struct DueBill {
    int ledcode = 0;
    QString ledname;
    Decimal amount;
    QDate invsedt, invrcvdt;
    QString invno;
    QString chq_dd_no;
    QDate due_date;
    Decimal paid_amt; ///< paid in cash on the bill and set against it since
    Decimal rest_amt;
    QString sorc_rec; ///< the key that opens it
    bool earlier_year = false;

    /// Not settled to the paisa, either way.
    bool is_pending() const { return amount != paid_amt; }
};

/// The bills of one year whose due date lies from `from` to `to` (no end when null), by due date. Cancelled
/// bills, and what cancelled documents set against a bill, are left out; on side B so are the bills not
/// billed, which that side's books do not hold. Of the year before the open one, given as `carried_into`, a
/// bill is also paid by what the open year set against the opening bill that the carry made of it.
std::vector<DueBill> bills_due(db::Connection& db, QDate from, QDate to,
                               db::Connection* carried_into = nullptr, Side side = Side::A);

/// A supplier's pending bills together (TDD_SMR). Suppliers of one name share a line.
struct DueSummary {
    QString ledname;
    int inv_cnt = 0;
    Decimal amount, paid_amt, rest_amt;
};

std::vector<DueSummary> due_summary(const std::vector<DueBill>& bills);

/// What a due-date print is asked for.
struct DueDatePrint {
    QString title = "Dues List";
    bool address_on_top = false; ///< the address also on pre-printed paper
    bool preprinted = false;     ///< the firm's name is on the paper already
    bool to_printer = true;      ///< else to a file, with the printer's name and title lines plain
    QString from, to;            ///< the dates as dd/mm/yyyy
    int top_margin = 0;
};

/// Lays the list out: a line each bill, no totals.
void print_due_bills(platform::Printout& out, const DueDatePrint& print, const std::vector<DueBill>& bills);

} // namespace outstanding

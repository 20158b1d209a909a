#pragma once

#include <QDate>

#include <string>

// When a sale bill or a voucher line falls due, read one way by the dues lists, the outstanding, the dues
// slip, the reminder of bills due, the year's carry and the bill-wise adjustment.

/// Whether a sale bill's stored due date (`due_on`) is one of its own: one that is empty or the bill's own
/// day stands for none, as the sale window stores the bill's day there when it is given none.
inline bool has_own_due_date(QDate date, QDate due_on) { return due_on.isValid() && due_on != date; }

/// The day a sale bill of `date` falls due: its own due date, or else its day plus the party's credit days.
inline QDate sale_falls_due(QDate date, QDate due_on, int cr_days) {
    return has_own_due_date(date, due_on) ? due_on : date.addDays(cr_days);
}

/// The due date that a bill's print shows, and that the year's carry gives it as an opening bill of the next
/// year: the day it falls due by `sale_falls_due`, or none (not valid) where the bill names no due date and
/// its party has no credit days.
inline QDate printed_due_date(QDate date, QDate due_on, int cr_days) {
    return due_on.isValid() || cr_days != 0 ? sale_falls_due(date, due_on, cr_days) : QDate();
}

/// The condition that a sale `sale`, of the party `party` (a row of `led_dbf`), falls due on the day bound to
/// its one parameter, by the rule of `sale_falls_due`, as SQL.
inline std::string sale_falls_due_on(const std::string& sale, const std::string& party) {
    const std::string date = sale + ".date", due_on = sale + ".due_on";
    return "IF(" + due_on + " <> '' AND " + due_on + " <> " + date + ", " + due_on +
           ", DATE_FORMAT(STR_TO_DATE(" + date + ", '%Y%m%d') + INTERVAL " + party +
           ".cr_days DAY, '%Y%m%d')) = ?";
}

/// A voucher line's due date: its second date (`sec_date`) where its type (`dt_type` '1') makes that a due
/// date, or none (not valid). A second date of another type, such as the day a cheque was cleared ('2'), is
/// no due date, and such a line falls due on its own day.
inline QDate line_due_date(QDate sec_date, char dt_type) { return dt_type == '1' ? sec_date : QDate(); }

/// The same of the voucher line `line` (a `vouchar` row, or its alias) as SQL: its second date where that is
/// its due date, else ''.
inline std::string line_due_date(const std::string& line) {
    return "IF(" + line + ".dt_type = '1', " + line + ".sec_date, '')";
}

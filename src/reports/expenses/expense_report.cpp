/*
 * Collects what was spent in a period, sums it by head, compares it with the year before and lays
 * the lines out as a sheet. expense_lines joins two sources, voucher lines and bank commissions,
 * into one list ordered by date. head_summary works on such lists alone, apart from a lookup of
 * last year's account codes, so the caller runs expense_lines once for each year and passes both
 * results in. Empty dates are replaced through filled, in both expense_lines and a_year_earlier.
 */
#include "reports/expenses/expense_report.h"

#include "db/row.h"
#include "db/transaction.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <algorithm>
#include <map>

namespace reports::expenses {

DB_ROW(ExpenseLine, ledcode, ledname, amount, date, narration)

namespace {

constexpr int name_width = 35;
constexpr int narration_width = 100;

Period filled(const Year& year, Period period) {
    const Period financial_year = year.settings.period();
    return {period.from.isValid() ? period.from : financial_year.from,
            period.to.isValid() ? period.to : financial_year.to};
}

struct Commission {
    QDate date;
    Decimal commission;
};
DB_ROW(Commission, date, commission)

struct Head {
    QString ledname;
};
DB_ROW(Head, ledname)

struct LastYearCode {
    int ledcode = 0;
    int l_y_code = 0;
};
DB_ROW(LastYearCode, ledcode, l_y_code)

} // namespace

std::vector<ExpenseLine> expense_lines(const Year& year, Period period, bool take_credit) {
    // What was paid after the year's last day is spent on that day, as the books count it.
    const Period days = year.settings.counted(filled(year, period));
    std::vector<ExpenseLine> lines;
    // Held to the end of the function, so the voucher, account and commission readings all run
    // under it.
    db::Snapshot snapshot(year.db);
    // The first narration of a line is its text; an empty one gives way to the remark. An item line names an
    // item, not an account, so it is no head's whatever its code.
    year.db.each<ExpenseLine>(
        "SELECT v.ledcode, l.ledname, CASE WHEN v.cr_dr = 'C' THEN -v.amount ELSE v.amount END AS amount, "
        "v.date, COALESCE(NULLIF(TRIM((SELECT n.narration FROM narration n WHERE n.ent_type = 'V1' "
        "AND n.s_no = v.v_rec_no ORDER BY n.auto_id LIMIT 1)), ''), v.remark) AS narration "
        "FROM vouchar v JOIN led_dbf l ON l.ledcode = v.ledcode "
        "WHERE v.date BETWEEN ? AND ? AND TRIM(l.org_group) IN ('19', '20') "
        "AND ((v.cr_dr = 'D' AND v.transact = 'P') OR (? AND v.cr_dr = 'C' AND v.transact NOT IN ('I', 'E'))) "
        "ORDER BY v.date, v.v_rec_no",
        {days.from, days.to, take_credit ? 1 : 0},
        [&](ExpenseLine& line) { lines.push_back(std::move(line)); });

    const int account = year.settings.ac.bnk_com_ac;
    // Looked up once for all the commissions; without such an account they are still listed, with
    // code 0 and an empty name.
    const auto head = year.db.first<Head>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {account});
    year.db.each<Commission>(
        "SELECT date, commission FROM draft WHERE dd_nature = 'O' AND date BETWEEN ? AND ? "
        "AND commission > 0 ORDER BY date, d_rec_no",
        {days.from, days.to}, [&](const Commission& paid) {
            lines.push_back({.ledcode = head ? account : 0,
                             .ledname = head ? head->ledname : QString(),
                             .amount = paid.commission,
                             .date = paid.date});
        });
    for (ExpenseLine& line : lines) {
        // Dates are moved before the sort, since a line counted on another day must be sorted by
        // that day.
        line.date = year.settings.counted_on(line.date);
        line.ledname = line.ledname.trimmed().left(name_width);
        line.narration = line.narration.trimmed().left(narration_width);
    }
    // The commissions were appended after the vouchers, and the stable sort keeps them there
    // within each day.
    std::ranges::stable_sort(lines, {}, &ExpenseLine::date);
    return lines;
}

std::vector<HeadRow> head_summary(const Year& year, const std::vector<ExpenseLine>& lines,
                                  const std::vector<ExpenseLine>* last_year) {
    // The name comes first in the key to give the order of the summary; the code keeps apart two
    // accounts whose names are the same, or became so when cut.
    std::map<std::pair<QString, int>, HeadRow> heads;
    for (const ExpenseLine& line : lines) {
        HeadRow& head = heads[{line.ledname, line.ledcode}];
        head.ledcode = line.ledcode;
        head.ledname = line.ledname;
        head.amount += line.amount;
    }
    std::vector<HeadRow> summary;
    for (auto& [key, head] : heads)
        summary.push_back(head);
    // Returning on an empty summary also spares the lookup below an empty list of codes.
    if (!last_year || summary.empty())
        return summary;

    std::map<int, Decimal> before;
    for (const ExpenseLine& line : *last_year)
        before[line.ledcode] += line.amount;
    std::vector<int> codes;
    for (const HeadRow& head : summary)
        codes.push_back(head.ledcode);
    std::map<int, int> code_before;
    year.db.each<LastYearCode>("SELECT ledcode, l_y_code FROM led_dbf WHERE ledcode IN (?)",
                               {db::list(codes)},
                               [&](const LastYearCode& code) { code_before[code.ledcode] = code.l_y_code; });
    for (HeadRow& head : summary) {
        // Code 0 means that the head has no counterpart last year. Such a head, or one without
        // lines last year, keeps 0 in both comparison fields.
        const int code = code_before.contains(head.ledcode) ? code_before[head.ledcode] : 0;
        if (code == 0 || !before.contains(code))
            continue;
        head.last_year = before[code];
        // Guards the division, as last year's debits and credits can cancel out. A rise from 1000
        // to 1150 gives 150 * 100 / 1000 = 15.00; a fall to 900 gives -10.00.
        if (!head.last_year.is_zero())
            head.increase = ((head.amount - head.last_year) * Decimal(100) / head.last_year).round(2);
    }
    return summary;
}

Period a_year_earlier(const Year& year, Period period) {
    // Filled first because an invalid date stays invalid when years are added. 29 February 2024
    // becomes 28 February 2023.
    const Period days = filled(year, period);
    return {days.from.addYears(-1), days.to.addYears(-1)};
}

platform::Workbook expense_workbook(const YearSettings& firm, const std::vector<ExpenseLine>& lines) {
    using namespace platform;
    Workbook book{.sheet_name = "Expense Report",
                  .title = firm.inf.cadd1.trimmed(),
                  .headings = {{"TIN(VAT) : " + firm.inf.tin_vat.trimmed(), true}, {"EXPENSE REPORT", true}},
                  .merge_width = 4,
                  .title_row_height = 25.5,
                  .font = "Courier New",
                  .points = 11,
                  .company_font = false,
                  .bold_totals = true};
    book.fill<ExpenseLine>(
        lines, {{"Date", [](const ExpenseLine& line) { return dmy(line.date); }},
                {"Name of The Party", [](const ExpenseLine& line) { return line.ledname; }},
                {"Amount", [](const ExpenseLine& line) { return line.amount; }, amount_format, Total::Sum},
                {"Remark", [](const ExpenseLine& line) { return line.narration; }}});
    // Without lines there is nothing to sum: the total reads 0.
    book.total_row = {{}, {}, Decimal{}};
    return book;
}

} // namespace reports::expenses

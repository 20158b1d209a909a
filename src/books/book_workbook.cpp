/*
 * Lays out the cash book or the journal as a workbook sheet. book_workbook takes the headings from
 * heading_of, then fills either one line per day from book.days or the lines that detail_rows
 * builds from the rows it is given. detail_rows carries a running balance from day to day, so
 * those rows must come grouped by date and with their balances already worked out. Cells and looks
 * are matched to columns by position.
 */
#include "books/book_workbook.h"

#include "core/picture.h"

namespace books {
namespace {

using platform::CellValue;
using platform::SheetRow;
using posting::CashRow;

constexpr int particular_width = 60;
constexpr int heading_columns = 4;
constexpr double heading_height = 25.5;
constexpr unsigned dark_red = 0xA80000;
constexpr int remark_points = 8;
constexpr Picture change_mask{"9,99,99,999.99"};
constexpr Picture balance_mask{"999,99,999.99"};

QString sheet_date(QDate date) { return date.isNull() ? QString() : ' ' + date.toString("dd/MM/yyyy"); }

// Zero becomes an empty cell, not a 0.
CellValue amount(Decimal value) { return value == 0 ? CellValue() : CellValue(value); }

platform::Workbook heading_of(const YearSettings& company, BookKind kind) {
    // The GSTIN takes precedence; the VAT number appears only when the GSTIN is blank.
    const QString tax = company.inf.gstn.trimmed().isEmpty() ? "TIN(VAT) : " + company.inf.tin_vat.trimmed()
                                                             : "GSTIN : " + company.inf.gstn.trimmed();
    return {.sheet_name = "Cash Book",
            .firm_name = company.inf.prn_cname.trimmed(),
            .title = dmy(company.inf.finyr) + " - " + dmy(company.inf.finyr1),
            .headings = {{tax, true}, {kind == BookKind::Cash ? "CASH BOOK" : "JOURNAL BOOK", true}},
            .merge_width = heading_columns,
            .title_row_height = heading_height};
}

/// The lines of the detail sheet: in the cash book each day opens with the balance brought in and ends with
/// its totals and closing balance.
std::vector<SheetRow> detail_rows(const std::vector<const CashRow*>& rows, const posting::CashBook& book,
                                  BookKind kind) {
    const SheetRow day_total{.looks = {{}, {}, {.rule_above = true}, {.rule_above = true}}};
    const SheetRow balanced{.looks = {{}, {}, {.rule_below = true}, {.rule_below = true}}};
    const SheetRow remark{.looks = {{}, {.points = remark_points}}};
    // Takes the look by value, so the three templates above stay unchanged and can be used for
    // every day.
    const auto with = [](SheetRow look, std::vector<CellValue> cells) {
        look.cells = std::move(cells);
        return look;
    };
    const bool cash = kind == BookKind::Cash;
    // Starts past the opening row, because its amount comes back as the balance brought into the
    // first day.
    size_t at = cash && book.r_op_bal != 0 && !rows.empty() && rows.front()->opening ? 1 : 0;
    // Works back from the balance after the first row to the one before it: 1,200 after a debit of
    // 200 gives 1,000. The journal keeps zero here.
    Decimal balance = at < rows.size() && cash ? rows[at]->balance + rows[at]->cr_amt - rows[at]->db_amt : 0;
    std::vector<SheetRow> lines;
    std::vector<size_t> after_totals;
    while (at < rows.size()) {
        const QDate day = rows[at]->date;
        // Fixed before the entries move the balance. When an opening line carries the date, the
        // day's entries leave it blank; otherwise each entry shows it.
        const bool opened = cash && balance != 0;
        if (opened)
            lines.push_back({{sheet_date(day), QString("Opening Balance"), amount(balance > 0 ? balance : 0),
                              amount(balance < 0 ? -balance : 0)}});
        // The day's totals start from the balance brought in, so their difference is the closing
        // balance. With 1,000 brought in, 200 received and 500 paid, they are 1,200 and 500, and
        // 700 goes on to the next day.
        Decimal debit = balance > 0 ? balance : Decimal();
        Decimal credit = balance < 0 ? -balance : Decimal();
        // The first row always matches its own date, so each pass of the outer loop moves at least
        // one row on.
        for (; at < rows.size() && rows[at]->date == day; ++at) {
            const CashRow& row = *rows[at];
            if (row.show_date) {
                lines.push_back({{opened ? QString() : sheet_date(day), row.particular.left(particular_width),
                                  amount(row.db_amt), amount(row.cr_amt)}});
                debit += row.db_amt;
                credit += row.cr_amt;
                balance += row.db_amt - row.cr_amt;
            } else if (!row.particular.trimmed().isEmpty()) {
                lines.push_back(with(remark, {QString(), row.particular.trimmed().left(particular_width)}));
            }
        }
        if (!cash)
            continue;
        lines.push_back(with(day_total, {QString(), QString(), amount(debit), amount(credit)}));
        // The size after the push is the index of the next line, which may not exist yet.
        after_totals.push_back(lines.size());
        // Equal totals mean a zero balance, so there is no closing line here and no opening line
        // on the next day.
        if (debit == credit)
            continue;
        const Decimal larger = std::max(debit, credit);
        // The closing balance goes on the smaller side, which brings both columns up to the larger
        // total: 500 + 700 = 1,200.
        if (debit > credit)
            lines.push_back(
                {{QString(), QString("Dr.  Closing Balance"), CellValue(), amount(debit - credit)}});
        else
            lines.push_back({{QString(), QString("Cr.  Closing Balance"), amount(credit - debit)}});
        lines.push_back(with(balanced, {QString(), QString(), amount(larger), amount(larger)}));
    }
    // The line after a day's totals stands at the right, whether it closes the day or opens the next.
    for (size_t line : after_totals) {
        // True when the last day balances exactly and nothing follows its totals.
        if (line >= lines.size())
            continue;
        SheetRow& after = lines[line];
        // Plain lines have no looks yet; growing only short lists keeps those already set.
        if (after.looks.size() < 2)
            after.looks.resize(2);
        after.looks[1].right = true;
        // Blanks at the end of the text would hold it off the right edge.
        if (auto* text = after.cells.size() > 1 ? std::get_if<QString>(&after.cells[1]) : nullptr)
            *text = text->trimmed();
    }
    return lines;
}

QString signed_change(Decimal change) {
    return (change > 0 ? "(+)" : change < 0 ? "(-)" : "   ") + change_mask.format(change.abs());
}

QString signed_balance(Decimal balance) {
    return (balance > 0 ? "(+) " : "(-) ") + balance_mask.format(balance.abs());
}

} // namespace

platform::Workbook book_workbook(const YearSettings& company, const std::vector<const CashRow*>& rows,
                                 const posting::CashBook& book, BookKind kind, BookView view) {
    platform::Workbook sheet = heading_of(company, kind);
    if (view == BookView::DayBalance) {
        // Set regardless of the company's font: the blanks that signed_change puts in for a sign
        // line up only in a fixed-pitch font.
        sheet.font = "Courier New";
        sheet.points = 11;
        sheet.columns = {{"Date"},
                         {"Dr.Transaction", platform::amount_format, platform::Total::Sum},
                         {"Cr.Transaction", platform::amount_format, platform::Total::Sum},
                         {"Cash Change"},
                         {"Balance"}};
        sheet.total_looks = {{},
                             {.bold = true, .rule_above = true, .rule_colour = dark_red},
                             {.bold = true, .right = true, .rule_above = true, .rule_colour = dark_red}};
        for (const posting::DayBalance& day : book.days)
            sheet.rows.push_back({{sheet_date(day.date), amount(day.db_amt), amount(day.cr_amt),
                                   signed_change(day.cash_chng), signed_balance(day.balance)}});
        return sheet;
    }
    const QString font = company.ac.excel_font.trimmed();
    sheet.font = font.isEmpty() ? "Courier New" : font;
    sheet.points = 11;
    // The amount columns ask for no sum, since the cash book's lines already include balances and
    // day totals that would be counted again.
    sheet.columns = {{"Date"},
                     {"Particular"},
                     {"Dr.Amount", platform::amount_format},
                     {"Cr.Amount", platform::amount_format}};
    sheet.rows = detail_rows(rows, book, kind);
    const platform::CellLook closing{.bold = true, .rule_above = true, .rule_colour = dark_red};
    sheet.total_looks = {closing, {}, {}, closing};
    sheet.total_looks.back().right = true;
    return sheet;
}

} // namespace books

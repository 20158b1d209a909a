/*
 * Lays the registers of cash paid and cash received out as fixed-width print lines and as
 * workbooks. Both prints first measure the cash column over all rows, then size the heading, the
 * rows and the closing rule by it, so that these keep in step when a large figure widens the
 * column. The grand total of a print is handed in by the caller, while a workbook has its amount
 * column summed. Rows that are themselves totals are kept in the prints, but must not reach the
 * sum of a workbook.
 */
#include "books/register_output.h"

#include "core/picture.h"
#include "platform/print_line.h"

#include <algorithm>

namespace books {
namespace {

using platform::cell;

constexpr unsigned dark_red = 0xA80000;
constexpr Picture cash_mask{"99,99,999.99"};
constexpr Picture total_mask{"9999,99,999.99"};
// The rule by date is six longer than the one by party: five places for the day and month, and one
// for the bar behind them.
constexpr int by_date_rule = 110;
constexpr int by_party_rule = 104;

// Eight places for the date, one for the bar and twelve for the cash mask.
constexpr int by_day_rule = 21;

/// The cash column of a print: as wide as its mask, or as its widest figure grouped in full, so that a
/// crore and more prints whole; `extra` is what it grows by.
struct CashColumn {
    int width = cash_mask.width();

    // Total rows are measured too, as they print in the same column. With no rows the width stays
    // that of the mask.
    explicit CashColumn(const std::vector<RegisterRow>& shown) {
        for (const RegisterRow& row : shown)
            width = std::max(width, static_cast<int>(cash_mask.whole(row.cash).size()));
    }
    // Never negative, since the width starts at the mask's and only grows. Headings and rules add
    // it to their usual size: with a figure two places wider than the mask, the rule by date
    // becomes 112.
    int extra() const { return width - cash_mask.width(); }
    QString figure(Decimal cash) const { return cash_mask.whole(cash).rightJustified(width); }
    /// A caption kept where it stands against the column's end.
    QString caption(const QString& text) const { return QString(extra(), ' ') + text; }
};

/// The heading of a register's rows, the names at the first columns of their fields.
QString by_date_heading(const QString& cash) {
    // Each cell is one wider than the field below it, to cover the bar: 36 over a name of 35. A
    // change of a field's width has to be made in both.
    return cell(" Date", 6) + cell("Name of The Party", 36) + cell("Address", 46) + cell("TIN VAT", 12) +
           cash;
}

QString by_party_heading(const QString& cash) {
    return cell("Name of The Party", 36) + cell("Address", 46) + cell("TIN VAT", 12) + cash;
}

QString by_date_line(const RegisterRow& row, const CashColumn& cash) {
    // A row that does not show its date still fills the five places, so the columns after it stay
    // in line.
    return cell(row.show_date ? row.date.toString("dd/MM") : QString(), 5) + QChar(0xA6) +
           cell(row.ledname, 35) + '|' + cell(row.address1, 45) + '|' + cell(row.tin_vat, 11) + '|' +
           cash.figure(row.cash);
}

QString by_party_line(const RegisterRow& row, const CashColumn& cash) {
    return cell(row.ledname, 35) + '|' + cell(row.address1, 45) + '|' + cell(row.tin_vat, 11) + '|' +
           cash.figure(row.cash);
}

QString total_line(Decimal total) {
    // A total longer than the mask is not cut, since rightJustified only pads; the line just grows
    // longer.
    return "Total :" + total_mask.in_full(total).rightJustified(total_mask.width());
}

} // namespace

RegisterPrint cash_paid_print(const std::vector<RegisterRow>& shown, bool by_party, Decimal total) {
    RegisterPrint print;
    // Must come before the heading, whose caption is shifted by what the column has grown.
    const CashColumn cash(shown);
    if (by_party) {
        print.qualifier = "Summary";
        print.columns = by_party_heading(cash.caption("   Cash Paid"));
    } else {
        print.columns = by_date_heading(cash.caption("   Cash Paid"));
    }
    // Total rows carry the same mark as the closing total, but only by date; by party no row is
    // marked.
    for (const RegisterRow& row : shown)
        print.lines.push_back(
            {by_party ? by_party_line(row, cash) : by_date_line(row, cash), !by_party && row.is_total});
    print.width = (by_party ? by_party_rule : by_date_rule) + cash.extra();
    print.lines.push_back({QString(print.width, '_')});
    print.lines.push_back({total_line(total), true});
    return print;
}

RegisterPrint cash_received_print(const std::vector<RegisterRow>& shown, ReceivedView view, Decimal total) {
    RegisterPrint print;
    const CashColumn cash(shown);
    // Starts as the rule by date, which that view leaves as it is; the other two replace it.
    int rule = by_date_rule;
    switch (view) {
    case ReceivedView::ByDate: print.columns = by_date_heading(cash.caption("Cash Rec.")); break;
    case ReceivedView::ByParty:
        print.qualifier = "Party Summary";
        print.columns = by_party_heading(cash.caption("Cash Rec."));
        rule = by_party_rule;
        break;
    case ReceivedView::ByDay:
        print.qualifier = "Date Summary";
        // The heading ends where the day's figures end, over them and within the rule.
        print.columns =
            cell("Date", 8) + QString("Cash Received").rightJustified(by_day_rule - 8 + cash.extra());
        rule = by_day_rule;
        break;
    }
    for (const RegisterRow& row : shown) {
        switch (view) {
        case ReceivedView::ByDate: print.lines.push_back({by_date_line(row, cash), row.is_total}); break;
        case ReceivedView::ByParty: print.lines.push_back({by_party_line(row, cash)}); break;
        case ReceivedView::ByDay:
            print.lines.push_back({row.date.toString("dd/MM/yy") + '|' + cash.figure(row.cash)});
            break;
        }
    }
    // The column's growth is added once here for all three views, so the rule constants must stay
    // those of the unwidened column.
    print.width = rule + cash.extra();
    print.lines.push_back({QString(print.width, '_')});
    print.lines.push_back({total_line(total), true});
    return print;
}

platform::Workbook cash_received_workbook(const YearSettings& company, const std::vector<RegisterRow>& rows,
                                          ReceivedView view, Period period) {
    const QString font = company.ac.excel_font.trimmed();
    const Period whole = company.period();
    // Each end of the period is filled in on its own: with only the last day given, the dates run
    // from the start of the company's period to that day.
    const QString dates = (period.from.isValid() ? period.from : whole.from).toString("dd/MM/yy") + " to " +
                          (period.to.isValid() ? period.to : whole.to).toString("dd/MM/yy");
    std::vector<RegisterRow> parties;
    // The amount column is summed in the sheet, so total rows have to go: rows of 100 and 200 with
    // their total of 300 would add up to 600. The count of parties is taken after this as well.
    std::ranges::copy_if(rows, std::back_inserter(parties),
                         [](const RegisterRow& row) { return !row.is_total; });
    platform::Workbook sheet{
        .sheet_name = "CASH RCVD.STATEMENT",
        .firm_name = company.inf.prn_cname.trimmed(),
        .title = company.inf.cadd1.trimmed(),
        .headings = {{"TIN(VAT) : " + company.inf.tin_vat.trimmed(), true}, {"Cash Received Register", true}},
        .merge_width = 4,
        .page_header = "Cash Received Register " + dates,
        .title_row_height = 25.5,
        .font = font.isEmpty() ? "Courier New" : font,
        .points = font.isEmpty() || company.ac.excel_size <= 0 ? 8 : company.ac.excel_size,
        .total_row = {QString::number(parties.size()) + " Parties"}};
    std::vector<platform::SheetField<RegisterRow>> fields{
        {"Name of The Party", [](const RegisterRow& row) { return row.ledname; }},
        {"Address of The Party", [](const RegisterRow& row) { return row.address1; }},
        {"TIN (VAT)", [](const RegisterRow& row) { return row.tin_vat; }},
        {"Amount", [](const RegisterRow& row) { return row.cash; }, platform::amount_format,
         platform::Total::Sum}};
    // The date goes in before the looks of the total row are sized, so these cover five columns by
    // date and four otherwise. The count then stands under the date instead of the name.
    if (view == ReceivedView::ByDate)
        fields.insert(fields.begin(),
                      {"Date", [](const RegisterRow& row) { return row.date.toString("dd/MM/yy"); }});
    sheet.fill<RegisterRow>(parties, fields);
    // The count and the sum are bold under a rule across the table.
    sheet.total_looks.assign(fields.size(), {.rule_above = true});
    sheet.total_looks.front().bold = true;
    sheet.total_looks.back().bold = true;
    sheet.total_looks.back().right = true;
    return sheet;
}

// The rows are counted and summed as they come, so the caller must pass none that is a total.
platform::Workbook cash_paid_workbook(const YearSettings& company, const std::vector<RegisterRow>& parties) {
    const QString font = company.ac.excel_font.trimmed();
    platform::Workbook sheet{
        .sheet_name = "CASH PAID STATEMENT",
        .firm_name = company.inf.prn_cname.trimmed(),
        .title = company.inf.cadd1.trimmed(),
        .headings = {{"TIN(VAT) : " + company.inf.tin_vat.trimmed(), true}, {"Cash Paid Register", true}},
        .merge_width = 4,
        .title_row_height = 25.5,
        .font = font.isEmpty() ? "Courier New" : font,
        .points = font.isEmpty() || company.ac.excel_size <= 0 ? 8 : company.ac.excel_size,
        .total_row = {QString::number(parties.size()) + " Parties"},
        .total_looks = {{.bold = true, .rule_above = true, .rule_colour = dark_red},
                        {},
                        {},
                        {.bold = true, .right = true, .rule_above = true, .rule_colour = dark_red}}};
    sheet.fill<RegisterRow>(parties,
                            {{"Name of The Party", [](const RegisterRow& row) { return row.ledname; }},
                             {"Address of The Party", [](const RegisterRow& row) { return row.address1; }},
                             {"TIN (VAT)", [](const RegisterRow& row) { return row.tin_vat; }},
                             {"Amount", [](const RegisterRow& row) { return row.cash; },
                              platform::amount_format, platform::Total::Sum}});
    return sheet;
}

} // namespace books

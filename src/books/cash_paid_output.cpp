/*
 * Turns cash paid rows into fixed-width text for printing and into a spreadsheet. Both take rows
 * already gathered and put in order, and keep that order. The printed grand total is the caller's
 * figure, while the workbook sums its own amount column.
 */
#include "books/cash_paid_output.h"

#include "core/picture.h"
#include "platform/print_line.h"

namespace books {
namespace {

using platform::cell;

constexpr Picture cash_mask{"99,99,999.99"};
constexpr Picture total_mask{"9999,99,999.99"};
// Six characters longer than the party rule, for the date cell of five and its separator.
constexpr int by_date_rule = 110;
constexpr int by_party_rule = 104;

QString by_date_line(const PaidRow& row) {
    // Rows not flagged to show their date get an empty cell, which keeps the later columns in
    // place.
    return cell(row.show_date ? row.date.toString("dd/MM") : QString(), 5) + QChar(0xA6) +
           cell(row.ledname, 35) + '|' + cell(row.address1, 45) + '|' + cell(row.tin_vat, 11) + '|' +
           cash_mask.format(row.cash);
}

QString by_party_line(const PaidRow& row) {
    return cell(row.ledname, 35) + '|' + cell(row.address1, 45) + '|' + cell(row.tin_vat, 11) + '|' +
           cash_mask.format(row.cash);
}

} // namespace

RegisterPrint cash_paid_print(const std::vector<PaidRow>& shown, bool by_party, Decimal total) {
    RegisterPrint print;
    if (by_party) {
        print.qualifier = "Summary";
        print.columns =
            cell("Name of The Party", 36) + cell("Address", 46) + cell("TIN VAT", 15) + "Cash Paid";
    } else {
        // Headings run one wider than their cells to cover the separator. The TIN heading has
        // three more (15 against 11 + 1), so the nine letters of Cash Paid end level with the
        // 12-character cash mask.
        print.columns = cell(" Date", 6) + cell("Name of The Party", 36) + cell("Address", 46) +
                        cell("TIN VAT", 15) + "Cash Paid";
    }
    // Day totals are flagged only in the date layout; party lines never are.
    for (const PaidRow& row : shown)
        print.lines.push_back({by_party ? by_party_line(row) : by_date_line(row), !by_party && row.is_total});
    print.lines.push_back({QString(by_party ? by_party_rule : by_date_rule, '_')});
    print.lines.push_back({"Total :" + total_mask.format(total), true});
    return print;
}

platform::Workbook cash_paid_workbook(const YearSettings& company, const std::vector<PaidRow>& parties) {
    // A blank font name also overrides the stored size: no font with size 12 gives Courier New at
    // 8 points.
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
        .bold_totals = true};
    sheet.fill<PaidRow>(parties, {{"Name of The Party", [](const PaidRow& row) { return row.ledname; }},
                                  {"Address of The Party", [](const PaidRow& row) { return row.address1; }},
                                  {"TIN (VAT)", [](const PaidRow& row) { return row.tin_vat; }},
                                  {"Amount", [](const PaidRow& row) { return row.cash; },
                                   platform::amount_format, platform::Total::Sum}});
    return sheet;
}

} // namespace books

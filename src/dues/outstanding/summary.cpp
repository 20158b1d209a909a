/*
 * Condenses outstanding rows into one line for each party, and lays out both the rows and those
 * lines as workbooks. The condensing relies on a party's rows standing together as heading, items
 * and total, while each workbook sorts a copy of its own, so the caller's order is kept.
 */
#include "dues/outstanding/summary.h"

#include <algorithm>

namespace outstanding {

namespace {

using platform::amount_format;
using platform::CellValue;
using platform::count_format;
using platform::text_format;
using platform::Total;

platform::Workbook headed(const SheetHeading& heading, const QString& kind) {
    const QString title =
        QString(heading.suppliers ? "Company Outstanding" : "Party Outstanding") + ' ' + kind;
    const QString as_on = "As on :" + heading.as_on;
    return {.title = title,
            .headings = {{as_on}, {heading.basis}},
            .merge_width = 4,
            .page_header = title + " (" + as_on + ")",
            .title_row_height = 25.5};
}

/// A figure of a bill. A party's heading and total rows hold none, so they show it only where they have one.
CellValue bill_figure(const OutstandingRow& row, Decimal amount) {
    // An item's zero is still written, as for a bill with nothing paid; only heading and total
    // rows turn zero into an empty cell.
    if (row.kind != RowKind::Item && amount == 0)
        return {};
    return amount;
}

} // namespace

// A heading, three items and a total of 750 give one line with a count of 3 and the amount 750.
// Rows before the first heading are passed over, so rows with no heading give an empty summary.
std::vector<SummaryRow> summary_of(const std::vector<OutstandingRow>& rows) {
    std::vector<SummaryRow> summary;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (row->kind != RowKind::Heading)
            continue;
        SummaryRow line{row->ledname};
        auto next = row + 1;
        for (; next != rows.end() && next->kind == RowKind::Item; ++next)
            ++line.inv_cnt;
        if (next != rows.end() && next->kind == RowKind::Total)
            line.amount = next->tot_dues;
        summary.push_back(line);
        // At the end of the rows this steps back one, so that the loop's increment lands on the
        // end and not past it.
        row = next == rows.end() ? next - 1 : next;
    }
    return summary;
}

// Amounts of 500, -200 and 300 give 800: a party in credit does not lower the total.
Decimal summary_total(const std::vector<SummaryRow>& summary) {
    Decimal total;
    for (const SummaryRow& row : summary)
        if (row.amount > 0)
            total += row.amount;
    return total;
}

platform::Workbook detail_workbook(const std::vector<OutstandingRow>& rows, const SheetHeading& heading) {
    std::vector<OutstandingRow> ordered = rows;
    // The rank keeps a party's heading first and its total last whatever their dates. An item
    // without a valid date counts as day 0 and so precedes those with present-day dates.
    std::ranges::stable_sort(ordered, {}, [](const OutstandingRow& row) {
        const int rank = row.kind == RowKind::Heading ? 0 : row.kind == RowKind::Item ? 1 : 2;
        return std::tuple(row.ledname1, row.ledcode, rank, row.date1.isValid() ? row.date1.toJulianDay() : 0,
                          row.bill_no1);
    });
    platform::Workbook book = headed(heading, "Detail");
    using Row = OutstandingRow;
    book.fill<Row>(
        ordered,
        {{"Name of The Party",
          [](const Row& row) -> platform::CellValue {
              return row.kind == RowKind::Heading ? row.ledname + "  " : "  " + row.ledname;
          },
          text_format},
         {"Bill Amount", [](const Row& row) { return bill_figure(row, row.bill_amt); }, amount_format,
          Total::Sum},
         {"Paid Amount", [](const Row& row) { return bill_figure(row, row.paid_amt); }, amount_format,
          Total::Sum},
         {"Dues Amount",
          [](const Row& row) {
              // Empty on a total row even if it holds dues, since its figure goes under Total
              // Dues.
              return row.kind == RowKind::Total ? CellValue{} : bill_figure(row, row.dues_amt);
          },
          amount_format, Total::Sum},
         {"Total Dues",
          [](const Row& row) { return row.kind == RowKind::Total ? CellValue{row.tot_dues} : CellValue{}; },
          amount_format, Total::Sum}});
    return book;
}

platform::Workbook summary_workbook(const std::vector<SummaryRow>& summary, const SheetHeading& heading) {
    std::vector<SummaryRow> ordered = summary;
    std::ranges::stable_sort(ordered, {}, &SummaryRow::ledname);
    platform::Workbook book = headed(heading, "Summary");
    // Raised at each call of the first column, so the numbers follow the name order as long as the
    // rows are filled in turn, once each.
    int serial = 0;
    book.fill<SummaryRow>(
        ordered, {{"S/N", [&](const SummaryRow&) { return ++serial; }, count_format},
                  {"Name of The Party", [](const SummaryRow& row) { return row.ledname; }},
                  {"No.of Inv", [](const SummaryRow& row) { return row.inv_cnt; }, count_format},
                  {"Amount", [](const SummaryRow& row) { return row.amount; }, amount_format, Total::Sum}});
    return book;
}

QString detail_stem(bool suppliers) {
    return suppliers ? "COMPANY OUTSTANDING DTL" : "PARTY OUTSTANDING DTL";
}

} // namespace outstanding

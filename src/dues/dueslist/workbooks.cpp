/*
 * Builds two workbooks from dues data: a detail sheet with city headings, party rows and city
 * totals, and a summary sheet with one numbered line for each party. Both take their title and
 * headings from the same helper, then describe their columns as a heading with a function that
 * gets the cell from a row. The detail sheet can gain a pair of columns for each period.
 */
#include "dues/dueslist/workbooks.h"

#include "core/dates.h"

namespace dues {

using namespace platform;

namespace {

QString title_of(const ExportTitles& titles, bool summary) {
    return QString(titles.suppliers ? "Company Outstanding" : "Dues List") +
           (summary ? " Summary" : " Detail");
}

Workbook headed(const ExportTitles& titles, bool summary) {
    const QString title = title_of(titles, summary);
    // The page header joins title and period without a space, as in "Dues List Detail(" followed
    // by the period and ")".
    return {.title = title,
            .headings = {{.text = titles.period}, {.text = titles.city}},
            .merge_width = 4,
            .page_header = title + "(" + titles.period + ")",
            .title_row_height = 25.5};
}

// Heading and city total rows give an empty cell, so a column summed with `Total::Sum` takes in
// party amounts only and counts nothing twice.
CellValue amount_or_blank(const DuesRow& row, Decimal amount) {
    return row.kind == RowKind::Party ? CellValue(amount) : CellValue();
}

} // namespace

QString workbook_stem(const ExportTitles& titles, bool summary) {
    // For suppliers with `summary` set this gives "COMPANY OUTSTANDING SUMM". The `QString` around
    // the first choice is what lets `+` join the two literals.
    return QString(titles.suppliers ? "COMPANY OUTSTANDING" : "DUES LIST") + (summary ? " SUMM" : " DTL");
}

Workbook dues_workbook(const ExportTitles& titles, const Dues& dues, QDate year_start) {
    Workbook book = headed(titles, false);
    std::vector<SheetField<DuesRow>> fields{
        {"Name of The Party",
         [](const DuesRow& row) -> CellValue {
             switch (row.kind) {
             case RowKind::City: return row.city_name;
             case RowKind::CityTotal: return QString(25, ' ') + "Total :";
             case RowKind::Party: break;
             }
             // Two spaces set a party in under its city heading.
             return "  " + row.show_name;
         }},
        {"Bill No.", [](const DuesRow& row) -> CellValue { return row.bill_no; }},
        {"Date",
         [year_start](const DuesRow& row) -> CellValue {
             if (row.kind != RowKind::Party)
                 return {};
             // The test is on `date` but the cell shows `bill_date`. With a year start of 1 April,
             // a row dated 31 March reads "Opening", while one dated 1 April shows its bill date.
             return row.date < year_start ? QString("Opening") : dmy(row.bill_date);
         }},
        {"Due Date", [](const DuesRow& row) -> CellValue { return dmy(row.due_date); }},
        {"Bill Amount", [](const DuesRow& row) { return amount_or_blank(row, row.bill_amt); }, amount_format,
         Total::Sum},
        {"Amount", [](const DuesRow& row) { return amount_or_blank(row, row.amount); }, amount_format,
         Total::Sum},
        {"Total",
         [](const DuesRow& row) -> CellValue {
             // City totals keep their figure here, unlike in the amount columns, and this column
             // asks for no sum.
             return row.kind == RowKind::City ? CellValue() : CellValue(row.tot_amt);
         },
         count_format},
        {"Over Days",
         [](const DuesRow& row) -> CellValue {
             return row.kind == RowKind::Party ? CellValue(QString::number(row.xdays)) : CellValue();
         }},
        {"Mobile #1", [](const DuesRow& row) -> CellValue { return row.mobile1; }},
        {"Mobile #2", [](const DuesRow& row) -> CellValue { return row.mobile2; }},
    };
    if (titles.with_add_less)
        for (int period = 0; period < periods; ++period) {
            // Period 0 gives the heading "Period1" with `op[0]`, and the "Add/Less" beside it
            // takes `adls[0]`. The lambdas capture `period` by value because they run in `fill`,
            // after the loop variable is gone.
            fields.push_back({QString("Period%1").arg(period + 1),
                              [period](const DuesRow& row) { return amount_or_blank(row, row.op[period]); },
                              amount_format});
            fields.push_back({"Add/Less",
                              [period](const DuesRow& row) { return amount_or_blank(row, row.adls[period]); },
                              amount_format});
        }
    book.fill(dues.rows, fields);
    return book;
}

Workbook summary_workbook(const ExportTitles& titles, const std::vector<PartyDues>& summary) {
    Workbook book = headed(titles, true);
    std::vector<PartyDues> ordered = summary;
    int serial = 0;
    std::vector<std::pair<int, const PartyDues*>> numbered;
    // The serial is raised before use, so the first party is 1, and parties keep the order they
    // came in. The pointers lead into `ordered`, which must not grow or be reordered before `fill`
    // has read them.
    for (const PartyDues& party : ordered)
        numbered.emplace_back(++serial, &party);
    using Line = std::pair<int, const PartyDues*>;
    book.fill(numbered,
              std::vector<SheetField<Line>>{
                  {"S/N", [](const Line& line) -> CellValue { return line.first; }, count_format},
                  {"Name of The Party", [](const Line& line) -> CellValue { return line.second->ledname; }},
                  {"Address1", [](const Line& line) -> CellValue { return line.second->address1; }},
                  {"City", [](const Line& line) -> CellValue { return line.second->city_name; }},
                  {"Amount", [](const Line& line) -> CellValue { return line.second->amount; }, amount_format,
                   Total::Sum},
                  {" Mobile #1", [](const Line& line) -> CellValue { return line.second->mobile1; }},
                  {"Mobile #2", [](const Line& line) -> CellValue { return line.second->mobile2; }},
              });
    return book;
}

} // namespace dues

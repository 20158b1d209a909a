/*
 * Builds the column lists of the outstanding's grids, each column pairing a heading with a member
 * or a small function that reads the row. The detail and filter views share the bill amount and
 * the hidden search column, so both show and find these alike. Bill and period figures pass
 * through bill_figure, which falls back to a wider form when the picture is too narrow. GridLayout
 * alone decides which detail columns appear, and their order here is the order in the grid.
 */
#include "dues/outstanding/ui/report_columns.h"

#include "dues/outstanding/rows.h"

namespace outstanding {

namespace {

using Row = OutstandingRow;
using ui::BlankWhenZero;
using ui::Chars;

constexpr Picture bill_picture{"99,99,999.99"};
constexpr Picture paid_picture{"9999999.99"};
constexpr Picture outstanding_picture{"99,99,99,999.99"};

// An invalid date, as on a row that has none, gives an empty text instead of a formatted one.
ui::Cell day_month(QDate day) { return day.isValid() ? ui::Cell(dd_mm(day)) : ui::Cell(QString()); }

/// A figure of a crore and more is too wide for the picture of a bill's columns: it keeps its grouping, as
/// the printed column that widens for it does (1,20,00,000.00 beside 12,34,567.89 and the outstanding's own
/// 1,20,00,000.00, where it showed 12000000.00).
ui::Cell bill_figure(const Decimal& figure) {
    // Asterisks in the formatted text are the sign that the figure did not fit. A figure that fits
    // is returned as a number and left to the column's own picture; only the others become text
    // here.
    if (!bill_picture.format(figure).contains(u'*'))
        return figure;
    return bill_picture.whole(figure);
}

// The index is captured by value because the function outlives this call. It must be below 5, the
// number of headings that period_headings gives.
ui::Column<Row> period_column(const QString& heading, std::size_t period) {
    return {heading + ' ', [period](const Row& row) { return bill_figure(row.periods[period]); },
            Chars{11},     bill_picture,
            BlankWhenZero, ui::AlignRight};
}

ui::Column<Row> bill_amount_column() {
    return {" Bill Amount", [](const Row& row) { return bill_figure(row.bill_amt); },
            Chars{12},      bill_picture,
            BlankWhenZero,  ui::AlignRight};
}

/// What a letter typed into the grid looks for: the row's text, but for the indented bill and total texts,
/// which no letter finds.
ui::Column<Row> search_column() {
    return {"", [](const Row& row) { return row.ledname.startsWith(' ') ? QString() : row.ledname; },
            ui::Hidden};
}

} // namespace

// Each period starts a day after the previous limit, so the limits must ascend. With 15, 30, 45
// and 60 the headings are "0 - 15", "16 - 30", "31 - 45", "46 - 60" and " > 60".
std::array<QString, 5> period_headings(const std::array<int, 4>& limits) {
    const auto text = [](int days) { return QString::number(days); };
    return {"0 - " + text(limits[0]), text(limits[0] + 1) + " - " + text(limits[1]),
            text(limits[1] + 1) + " - " + text(limits[2]), text(limits[2] + 1) + " - " + text(limits[3]),
            " > " + text(limits[3])};
}

ui::Columns<OutstandingRow> detail_columns(const GridLayout& layout) {
    ui::Columns<Row> columns;
    if (layout.several) {
        // With several parties the bill's number and date have no columns of their own: the
        // heading's second line names them inside the party column, and its leading blanks set
        // them to the right.
        const QString second = layout.suppliers ? QString(20, ' ') + "Inv.No. " + "Rcv.Dt."
                                                : QString(11, ' ') + "Bill Number " + "Bill Dt.";
        columns.push_back({"Name of The Party\n" + second, &Row::ledname, Chars{35}});
    } else {
        columns.push_back({"Invoice Number", &Row::bill_no1, Chars{15}});
        if (layout.suppliers)
            columns.push_back({"Inv.Dt", [](const Row& row) { return day_month(row.inv_date); }, Chars{6}});
        columns.push_back({layout.suppliers ? "Rcv.Dt" : "Bill Dt",
                           [](const Row& row) {
                               // Only the rows of bills show a date here; headings and totals stay
                               // blank.
                               return row.kind == RowKind::Item ? day_month(row.date) : ui::Cell(QString());
                           },
                           Chars{6}});
    }
    if (layout.due_dates)
        columns.push_back({"Due Date", [](const Row& row) { return day_month(row.due_on); }, Chars{6}});
    columns.push_back(bill_amount_column());
    columns.push_back({"Paid Amt", &Row::paid_amt, Chars{10}, paid_picture, BlankWhenZero});
    columns.push_back({"Outstanding ", [](const Row& row) { return row.outstanding(); }, Chars{15},
                       outstanding_picture, BlankWhenZero});
    columns.push_back({"Over Day", &Row::due_per, Chars{5}, BlankWhenZero});
    if (layout.cheques)
        columns.push_back({" Chq.No.", &Row::chq_no, Chars{10}});
    const auto headings = period_headings(layout.limits);
    // Runs over the same five periods as the headings, so heading and figure share one index.
    for (std::size_t period = 0; period < 5; ++period)
        columns.push_back(period_column(headings[period], period));
    columns.push_back(search_column());
    return columns;
}

ui::Columns<OutstandingRow> filter_columns() {
    return {{" Name of The Party",
             [](const Row& row) {
                 // The total's caption is made here, in place of the row's ledname. The search
                 // column still reads ledname itself.
                 return row.kind == RowKind::Total ? QString(22, ' ') + "Total :-" : row.ledname;
             },
             Chars{35}},
            bill_amount_column(),
            {"Dues Date", &Row::due_on, Chars{10}, ui::DateFormat{"dd/MM/yyyy"}},
            {" Outstanding", [](const Row& row) { return row.outstanding(); }, Chars{15}, outstanding_picture,
             BlankWhenZero},
            {" Crosd By",
             [](const Row& row) {
                 // A heading has no day count, and an empty cell keeps it from showing a 0. Other
                 // rows show their count even when it is zero.
                 return row.kind == RowKind::Heading ? ui::Cell() : ui::Cell(Decimal(row.due_per));
             },
             Chars{7}, ui::AlignRight},
            search_column()};
}

ui::Columns<SummaryRow> summary_columns() {
    return {{" Party Name", &SummaryRow::ledname, Chars{35}, ui::Squeezed},
            {"", &SummaryRow::inv_cnt, Chars{5}},
            {" Total Dues", &SummaryRow::amount, Chars{15}, outstanding_picture}};
}

} // namespace outstanding

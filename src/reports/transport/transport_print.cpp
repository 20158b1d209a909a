/*
 * Prints the transporter report as plain text or as drawn pages, and builds its detail and summary
 * workbooks. For a print, the chosen columns are matched by name against a fixed table that knows
 * how to take and align their values; headings, rows and the line width are then built from that
 * one matched list, so they stay in step. Text output counts its own lines to break pages, while
 * drawn pages ask the printout how many lines are left. The workbooks ignore the chosen columns
 * and have fixed ones.
 */
#include "reports/transport/transport_print.h"

#include "core/dates.h"
#include "core/picture.h"
#include "core/text.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "session/year.h"
#include "stock/printouts/firm_heading.h"

#include <functional>
#include <map>

namespace reports::transport {

using namespace platform;

namespace {

constexpr Picture freight_picture("99,999.99");
constexpr Picture value_picture("9,99,999.99");
constexpr Picture freight_total_picture("99,99,999.99");
constexpr Picture value_total_picture("9,99,99,999.99");
/// The longest line that a print keeps.
constexpr int longest_line = 200;
/// The lines that a page keeps free under the last row.
constexpr int foot_lines = 4;
/// The lines that a later page counts as used before its heading.
constexpr int later_page_top = 3;

/// How a printed column stands: its value, and its heading.
struct Printed {
    // Value and heading are aligned apart because they can differ: FREIGHT and NO_OF_CASE have
    // values on the left under headings on the right.
    Align value;
    Align heading;
    std::function<QString(const TransportRow&, Kind)> text;
};

// A null date gives an empty text, which the column then pads with spaces.
QString short_date(QDate day) { return day.isValid() ? day.toString("dd/MM/yy") : QString(); }
/// An invoice or receipt date; an empty one prints as its two slashes.
QString document_date(QDate day) { return day.isValid() ? short_date(day) : "//"; }
// A zero becomes as many spaces as the picture is wide, so the text has the same length with or
// without a number.
QString blank_when_zero(const Picture& picture, Decimal number) {
    return number.is_zero() ? QString(picture.width(), u' ') : picture.format(number);
}

/// The fifteen columns that the print knows, by `FLDNAME`.
const std::map<QString, Printed>& known_columns() {
    // Built at the first call and kept until the program ends. The columns returned by printed_of
    // point into this map, so its entries must stay where they are.
    static const std::map<QString, Printed> known{
        {"INV_DATE", {Align::Left, Align::Left, [](auto& row, Kind) { return document_date(row.invsedt); }}},
        {"RCV_DATE", {Align::Left, Align::Left, [](auto& row, Kind) { return document_date(row.invrcvdt); }}},
        {"INV_NO", {Align::Left, Align::Left, [](auto& row, Kind) { return row.invno; }}},
        {"PARTY_NAME", {Align::Left, Align::Left, [](auto& row, Kind) { return row.ledname; }}},
        {"TIN_VAT", {Align::Left, Align::Left, [](auto& row, Kind) { return row.gstin; }}},
        {"CARRIER_NAME", {Align::Left, Align::Left, [](auto& row, Kind) { return row.carrier_nm; }}},
        {"TR_NO", {Align::Left, Align::Left, [](auto& row, Kind) { return row.lr_no; }}},
        {"TR_DATE", {Align::Left, Align::Left, [](auto& row, Kind) { return short_date(row.lr_date); }}},
        {"RD_PER_NO", {Align::Left, Align::Left, [](auto& row, Kind) { return row.rd_per_no; }}},
        {"VEHICLE_NO", {Align::Left, Align::Left, [](auto& row, Kind) { return row.vehicle_no; }}},
        {"FREIGHT",
         {Align::Left, Align::Right, [](auto& row, Kind) { return freight_picture.format(row.freight); }}},
        {"NO_OF_CASE", {Align::Left, Align::Right, [](auto& row, Kind) { return row.no_of_case; }}},
        {"INVVAL",
         {Align::Right, Align::Right,
          [](auto& row, Kind) { return blank_when_zero(value_picture, row.invval); }}},
        // A sale has no product, so both print blank in the sales report.
        {"QUANTITY",
         {Align::Right, Align::Right,
          [](auto& row, Kind kind) {
              return kind == Kind::Sales ? QString() : blank_when_zero(value_picture, row.quantity);
          }}},
        {"ITEM_NAME",
         {Align::Left, Align::Left,
          [](auto& row, Kind kind) { return kind == Kind::Sales ? QString() : row.item_name; }}},
    };
    return known;
}

/// A text fitted to a column: a left one cut at its end, a right one at its start.
QString fitted(const QString& text, int width, Align align) {
    // The result is exactly `width` characters whichever branch is taken, and this is what keeps
    // the rows under their headings.
    if (text.size() > width)
        return align == Align::Right ? text.right(width) : text.left(width);
    return align == Align::Right ? text.rightJustified(width) : text.leftJustified(width);
}

// A column chosen for this print, with its width and caption from the report's settings and a
// pointer to its entry in known_columns.
struct PrintColumnOf {
    QString key;
    int width;
    QString caption;
    const Printed* printed;
};

// Keeps the order of the given columns. A column is left out without notice when it is not ticked
// or when known_columns has no such name, and a negative width counts as zero.
std::vector<PrintColumnOf> printed_of(const ReportColumns& columns) {
    std::vector<PrintColumnOf> printed;
    for (const ReportColumn& column : columns) {
        // The keys in known_columns are in capitals and unpadded, so the stored name is brought to
        // that form before the search.
        const QString key = column.fldname.trimmed().toUpper();
        const auto known = known_columns().find(key);
        if (column.print_this && known != known_columns().end())
            printed.push_back(
                {key, std::max(column.prn_width, 0), column.prn_caption.trimmed(), &known->second});
    }
    return printed;
}

// A column takes its width plus one space before it, so widths 8 and 12 make a line of 9 + 13 =
// 22. The caption is cut from its end first; otherwise a long caption over a right-aligned column
// would lose its beginning in fitted.
QString heading_of(const std::vector<PrintColumnOf>& printed) {
    QString line;
    for (const PrintColumnOf& column : printed)
        line += ' ' + fitted(column.caption.left(column.width), column.width, column.printed->heading);
    return line;
}

// Follows the same pattern of a space and a fitted text as heading_of. The two must change
// together, or the values move away from their captions.
QString row_of(const std::vector<PrintColumnOf>& printed, const TransportRow& row, Kind kind) {
    QString line;
    for (const PrintColumnOf& column : printed)
        line += ' ' + fitted(column.printed->text(row, kind), column.width, column.printed->value);
    return line.left(longest_line);
}

/// The start code that the width of the heading chooses: the pitch, and condensed letters or not.
PrintLine width_code(int width) {
    // Below 80 the line gets Pica and from 80 to 95 Elite, both uncondensed; from 96 to 132 it
    // gets condensed Pica, and above 132 condensed Elite. The columns ticked by default add up to
    // 111 characters and nine spaces, so their 120 print in condensed Pica.
    const Code pitch = width >= 80 && (width <= 95 || width > 132) ? Code::Elite : Code::Pica;
    return PrintLine(Codes{pitch, width > 95 ? Code::Condense : Code::CondenseEnd});
}
// Sent after the last line of a text print, to undo whichever pitch and condensing width_code
// chose.
const PrintLine end_code = PrintLine(Codes{Code::Pica, Code::CondenseEnd});

/// A heading line centred for a double-width, more condensed print on an 80-column page.
PrintLine centred_heading(const QString& text) {
    // The spaces inside the line shrink by 0.6 for each character of text: the 18 characters of
    // "Transporter Report" give 40 - 10.8 = 29.2, so 29 spaces. A text too long for this gets
    // none.
    const int inner = std::max(0, static_cast<int>(40 - 0.6 * static_cast<double>(text.size())));
    const PrintLine styled = PrintLine(QString(inner, u' ')) +
                             PrintLine(Codes{Code::UnderlineOn, Code::DoubleOn, Code::MoreCondensedOn}) +
                             text +
                             PrintLine(Codes{Code::UnderlineOff, Code::MoreCondensedOff, Code::DoubleOff});
    // The second margin is worked out from the width of the styled line, which already includes
    // the inner spaces.
    const int outer = std::max(0, static_cast<int>(40 - static_cast<double>(styled.width()) / 2));
    return PrintLine(QString(outer, u' ')) + styled;
}

// The figures for the closing line; one whose column is not printed stays at zero.
struct Sums {
    int count = 0;
    Decimal freight;
    Decimal value;
};

// A total is built up only while its column is among the printed ones. The count goes by the TR_NO
// column and not by its content, so a row with an empty number is counted too.
Sums sums_of(const std::vector<PrintColumnOf>& printed, const std::vector<TransportRow>& rows) {
    const auto printing = [&](const char* key) {
        return std::ranges::any_of(printed, [&](const PrintColumnOf& column) { return column.key == key; });
    };
    Sums sums;
    for (const TransportRow& row : rows) {
        sums.count += printing("TR_NO") ? 1 : 0;
        if (printing("FREIGHT"))
            sums.freight += row.freight;
        if (printing("INVVAL"))
            sums.value += row.invval;
    }
    return sums;
}

// The widths 12 and 14 are those of the two total pictures, and the count is set right in five
// places.
QString total_line(const Sums& sums) {
    return "Total " + QString::number(sums.count).rightJustified(5) +
           " Purchase    Freight :" + freight_total_picture.format(sums.freight).rightJustified(12) +
           "     Value :" + value_total_picture.format(sums.value).rightJustified(14);
}

// Prints the report line by line for a text printer. The page position is kept in `counter`, so
// lines that move it must go through the `line` lambda. An empty list still gets its headings, the
// closing rule and a total line of zeros.
void print_text(Printout& out, const std::vector<PrintColumnOf>& printed,
                const std::vector<TransportRow>& rows, const PrintHeading& heading, const QString& title) {
    const QString columns = heading_of(printed);
    const int width = static_cast<int>(columns.size());
    // A page length of zero or less in the setup gives way to the default.
    const int page_length = out.setup().page_length > 0 ? out.setup().page_length : default_page_length;
    stock::prnhead(out);
    // The firm's heading is printed outside the lambda, so the lines it took are brought into the
    // count here.
    int counter = out.lines_used();
    const auto line = [&](const PrintLine& text) {
        out.line(text.cut(longest_line));
        ++counter;
    };
    line(centred_heading(title));
    line(centred_heading(heading.period));
    line(width_code(width) + PrintLine(QString(width, u'-')));
    line(columns);
    line(QString(width, u'-'));
    for (const TransportRow& row : rows) {
        line(row_of(printed, row, heading.kind));
        // With 60 lines to a page, the break comes when the counter reaches 56. The rule makes it
        // 57 and three blank lines fill the page. The next page starts at 3, its heading brings it
        // to 6, and 50 rows follow before the next break.
        if (counter + foot_lines < page_length)
            continue;
        line(QString(width, u'-'));
        out.blank(std::max(0, page_length - counter));
        // The blank lines above did not pass through the lambda, so the counter is set by hand for
        // the new page.
        counter = later_page_top;
        line(centred_heading(title));
        line(width_code(width) + PrintLine(columns));
        line(QString(width, u'-'));
    }
    // There is no test for the last row in the loop, so when that row fills a page, the closing
    // lines come under a fresh heading.
    line(QString(width, u'_'));
    line(total_line(sums_of(printed, rows)));
    out.text_only(end_code);
}

// The drawn counterpart of print_text, with the same rows and totals but fonts in place of printer
// codes. The address is printed only together with the firm's name, and a blank period takes no
// line.
void print_pages(Printout& out, const std::vector<PrintColumnOf>& printed,
                 const std::vector<TransportRow>& rows, const PrintHeading& heading, const QString& title) {
    const Firm& firm = out.setup().firm;
    if (out.setup().heading.firm_name) {
        out.centred(firm.name, times(14, true));
        if (out.setup().heading.with_address)
            for (const QString& address : firm.address)
                out.centred(address, times(10, true));
    }
    out.centred(title, times(12, true));
    if (!heading.period.trimmed().isEmpty())
        out.centred(heading.period, times(10, true));
    const QString columns = heading_of(printed);
    const auto column_heading = [&] {
        // The dashes are as long as the visible heading, without the padding of the last caption.
        // The closing rule below uses the full width, up to the longest line.
        const QString shown = trim_right(columns);
        out.line(shown);
        out.line(QString(shown.size(), u'-'));
    };
    column_heading();
    for (const TransportRow& row : rows) {
        out.line(row_of(printed, row, heading.kind));
        // Two lines are what the closing rule and the totals need. The last row is recognised by
        // its address and does not break the page, so no column heading is left without rows under
        // it.
        if (out.lines_left() < 2 && &row != &rows.back()) {
            out.new_page();
            column_heading();
        }
    }
    out.line(QString(columns.size(), u'_').left(longest_line));
    out.line(total_line(sums_of(printed, rows)));
}

// The space in front is part of the cell's text, and summary_workbook writes its dates the same
// way. A null date leaves the cell empty.
QString sheet_date(QDate day) { return day.isValid() ? ' ' + short_date(day) : QString(); }

/// The totals row of both sheets: a dark red rule over each of its cells.
void rule_totals(Workbook& book) {
    constexpr CellLook ruled{.rule_above = true, .rule_colour = 0xA80000};
    // One look is made for each column, so this has to run after the book has been filled and its
    // columns are known.
    book.total_looks.assign(book.columns.size(), ruled);
}

} // namespace

// The columns are given here in their default order, with default captions, widths and ticks.
// Their names must match the keys in known_columns, because printed_of drops a name that it does
// not find there.
ReportColumns report_columns(db::Connection& db) {
    const auto column = [](const char* name, const char* caption, const char* printed, int width,
                           bool ticked) {
        return ReportColumn{.fldname = name,
                            .caption = caption,
                            .prn_caption = printed,
                            .prn_width = width,
                            .print_this = ticked};
    };
    return load_report_columns(db, columns_program,
                               {column("INV_DATE", "Invoice Date", "Inv.Date", 8, true),
                                column("RCV_DATE", "Receiving Date", "Rcv.Date", 8, true),
                                column("INV_NO", "Invoice No.", "Invoice No.", 12, true),
                                column("PARTY_NAME", "Party Name", "Party Name", 25, true),
                                column("TIN_VAT", "GSTIN", "GSTIN", 15, false),
                                column("CARRIER_NAME", "Transporter", "Transporter", 20, true),
                                column("TR_NO", "T.R. No.", "T.R.No.", 10, true),
                                column("TR_DATE", "T.R. Date", "T.R.Date", 8, true),
                                column("RD_PER_NO", "Road Permit No.", "R.P.No.", 10, false),
                                column("VEHICLE_NO", "Vehicle No.", "Veh.No.", 10, false),
                                column("FREIGHT", "Freight", "Freight", 9, false),
                                column("NO_OF_CASE", "No. of Cases", "No.of c/s", 9, true),
                                column("INVVAL", "Invoice Value", "Inv.Value", 11, true),
                                column("ITEM_NAME", "Product", "Product", 25, false),
                                column("QUANTITY", "Quantity", "Quantity", 11, false)});
}

// Leaves out the columns whose data the company's settings do not ask for; a name that has no
// setting here is offered. Order, widths and ticks are passed on unchanged.
ReportColumns offered_columns(const ReportColumns& columns, const YearSettings& settings) {
    const auto recorded = [&](const QString& key) {
        if (key == "PROD_CODE")
            return settings.ask.ask_prd_cd == 'Y';
        if (key == "VEHICLE_NO")
            return settings.ask.ask_vehicle_in_pur == 'Y';
        if (key == "NO_OF_CASE")
            return settings.ask.ask_no_of_case_pur == 'Y';
        return true;
    };
    ReportColumns offered;
    for (const ReportColumn& column : columns)
        if (recorded(column.fldname.trimmed().toUpper()))
            offered.push_back(column);
    return offered;
}

// The length of the heading line, including the space before each column. It is the figure from
// which print_text chooses its pitch, and unticked columns add nothing to it.
int line_width(const ReportColumns& columns) {
    return static_cast<int>(heading_of(printed_of(columns)).size());
}

void print_report(Printout& out, const std::vector<TransportRow>& rows, const ReportColumns& columns,
                  const PrintHeading& heading) {
    const std::vector<PrintColumnOf> printed = printed_of(columns);
    // A heading made only of spaces counts as missing and gives the standard title.
    const QString title =
        heading.heading.trimmed().isEmpty() ? "Transporter Report" : heading.heading.trimmed();
    if (out.is_text())
        print_text(out, printed, rows, heading, title);
    else
        print_pages(out, printed, rows, heading, title);
}

Workbook detail_workbook(const std::vector<TransportRow>& shown, const QString& period) {
    std::vector<TransportRow> rows = shown;
    // Sorting a copy by `stored` makes the sheet's order independent of the order in which the
    // rows were passed in, and leaves the caller's rows alone.
    std::ranges::sort(rows, {}, &TransportRow::stored);
    Workbook book{.title = "Transport Report",
                  .headings = {{period, false}},
                  .merge_width = 4,
                  .title_row_height = 25.5};
    // Freight and invoice value are the two summed columns. The case count is passed on as it is
    // held in the row and gets no total.
    book.fill<TransportRow>(
        rows, {{"Inv.Date", [](const TransportRow& row) { return sheet_date(row.invsedt); }},
               {"Rcv.Date", [](const TransportRow& row) { return sheet_date(row.invrcvdt); }},
               {"Invoice No.", [](const TransportRow& row) { return row.invno; }},
               {"Name of The Party", [](const TransportRow& row) { return row.ledname; }},
               {"GSTIN", [](const TransportRow& row) { return row.gstin; }},
               {"Name of The Transporter", [](const TransportRow& row) { return row.carrier_nm; }},
               {"T.R.No.", [](const TransportRow& row) { return row.lr_no; }},
               {"T.R.Date", [](const TransportRow& row) { return sheet_date(row.lr_date); }},
               {"R.P.No.", [](const TransportRow& row) { return row.rd_per_no; }},
               {"No.of Case", [](const TransportRow& row) { return row.no_of_case; }},
               {"Freight", [](const TransportRow& row) { return row.freight; }, amount_format, Total::Sum},
               {"Inv.Value", [](const TransportRow& row) { return row.invval; }, amount_format, Total::Sum}});
    // The rule is added last because it needs the columns that fill has just set.
    rule_totals(book);
    return book;
}

// One line for each day passed in, in the given order. Freight and cases are summed at the foot;
// the number of invoices is turned into a Decimal for the shared amount format and has no total.
Workbook summary_workbook(const std::vector<DayRow>& days, const QString& period) {
    Workbook book{.title = "Transport Report",
                  .headings = {{period, false}},
                  .merge_width = 4,
                  .title_row_height = 25.5};
    book.fill<DayRow>(
        days, {{"Date", [](const DayRow& day) { return ' ' + day.shown_date(); }},
               {"No.of Inv.", [](const DayRow& day) { return Decimal(day.no_of_inv); }, amount_format},
               {"Freight", [](const DayRow& day) { return day.freight; }, amount_format, Total::Sum},
               {"No.of Case", [](const DayRow& day) { return day.case_qnt; }, amount_format, Total::Sum}});
    rule_totals(book);
    return book;
}

} // namespace reports::transport

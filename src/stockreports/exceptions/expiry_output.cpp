#include "stockreports/exceptions/expiry_output.h"

#include "core/picture.h"
#include "platform/listing.h"
#include "platform/printout.h"

#include <algorithm>

namespace stockreports {
namespace {

constexpr Picture row_amount{"99,99,999.99"};
constexpr Picture total_amount{"99,99,99,999.99"};
constexpr int text_page_lines = 72;
constexpr int footing_lines = 4;
constexpr int top_lines = 3;

/// The columns whose values stand at the right of their room.
const QStringList right_values{"DAY_REMAIN", "STOCK", "TOT_STOCK", "INVSEDT", "AMOUNT"};
/// The columns whose printed headings stand at the right; the stock columns keep theirs at the left.
const QStringList right_headings{"DAY_REMAIN", "INVSEDT", "AMOUNT"};

QString blank_when_zero(Decimal number) { return number.is_zero() ? QString() : number.text(); }

QString cell_of(const ExpiryRow& row, const QString& key) {
    if (key == "PARTICULAR")
        return row.particular;
    if (key == "AMOUNT")
        return row.amount.is_zero() ? QString() : row_amount.whole(row.amount);
    if (!row.is_batch())
        return {};
    if (key == "PACKSIZE")
        return row.packsize;
    if (key == "MFG")
        return row.mfg;
    if (key == "BATCH")
        return row.batch.trimmed();
    if (key == "EXP_MN_DT")
        return row.exp_mn_dt;
    if (key == "DAY_REMAIN")
        return row.day_remain == 0 ? QString() : QString::number(row.day_remain);
    if (key == "STOCK")
        return blank_when_zero(row.stock.round());
    if (key == "TOT_STOCK")
        return blank_when_zero(row.tot_stock);
    if (key == "LEDNAME")
        return row.ledname;
    if (key == "INVNO")
        return row.invno;
    if (key == "INVSEDT")
        return row.invsedt.toString("dd/MM/yy");
    return {};
}

/// Each printed heading behind a blank, cut or filled to its column's width.
QString heads_line(const platform::PrintColumns& columns) {
    QString line;
    for (const platform::PrintColumn& column : columns)
        line += ' ' + platform::cell(column.caption.trimmed(), column.width,
                                     right_headings.contains(column.key) ? platform::Align::Right
                                                                         : platform::Align::Left);
    return line;
}

/// The code of the chosen pitch, and of bold when that is ticked, for a print that goes to the printer.
platform::PrintLine style_code(const platform::Printout& out) {
    if (!out.setup().to_printer)
        return {};
    platform::PrintLine codes = platform::code_of(out.setup().style);
    if (out.setup().font.bold)
        codes += platform::Code::BoldOn;
    return codes;
}

/// `text` behind the blanks that bring its middle to `middle`.
platform::PrintLine centred_at(double middle, const platform::PrintLine& text) {
    return platform::PrintLine(QString(std::max(0, static_cast<int>(middle - text.width() / 2.0)), ' ')) +
           text;
}

/// The rows in print order: each group's heading, its batches by product, pack and days left, its total.
/// Printed lines end at their last letter.
QString without_trailing_blanks(QString line) {
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

std::vector<const ExpiryRow*> print_order(const ExpiryList& list) {
    std::vector<const ExpiryRow*> rows;
    for (const ExpiryRow& row : list.rows)
        rows.push_back(&row);
    const auto rank = [](const ExpiryRow* row) {
        const int group = row->priority == ExpiryRowKind::Total ? row->pos_in_dim - 1 : row->pos_in_dim;
        return std::tuple(group, static_cast<int>(row->priority));
    };
    std::ranges::stable_sort(rows, [&](const ExpiryRow* a, const ExpiryRow* b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return std::tie(a->particular, a->packsize, a->day_remain) <
               std::tie(b->particular, b->packsize, b->day_remain);
    });
    return rows;
}

} // namespace

ReportColumns expiry_columns() {
    return {{"PARTICULAR", "Product Name", "Product Name", 25, true},
            {"PACKSIZE", "Packing", "Packing", 8, true},
            {"MFG", "Company", "Company", 8, false},
            {"BATCH", "Batch", "Batch", 10, true},
            {"EXP_MN_DT", "Expiry", "Expiry", 7, true},
            {"DAY_REMAIN", "Days Left", "Days", 7, false},
            {"STOCK", "Stock", "Stock", 7, true},
            {"TOT_STOCK", "Total Stock", "Total", 7, false},
            {"AMOUNT", "Amount", "Amount", 12, true},
            {"LEDNAME", "Purchase From", "Supplier", 25, false},
            {"INVNO", "Invoice No", "Inv.No.", 12, false},
            {"INVSEDT", "Invoice Date", "Inv.Date", 10, false}};
}

void print_expiry(platform::Printout& out, const ShownExpiry& shown, const ReportColumns& chosen,
                  const platform::HeadingOptions& heading) {
    using platform::Code;
    using platform::PrintLine;
    if (out.is_text())
        out.set_page_length(text_page_lines);
    ReportColumns columns = chosen;
    if (!shown.company.isEmpty())
        std::erase_if(columns, [](const ReportColumn& column) { return column.fldname == "MFG"; });
    platform::PrintColumns printed = printed_columns(columns, right_values);
    // A batch or a group worth a crore and more widens the amount's column rather than print asterisks.
    std::vector<QStringList> cells;
    for (const ExpiryRow& row : shown.list.rows) {
        QStringList texts;
        for (const platform::PrintColumn& column : printed)
            texts << (column.key == "AMOUNT" ? cell_of(row, column.key) : QString());
        cells.push_back(texts);
    }
    platform::widen_for_figures(printed, cells);
    int width = 0;
    for (const platform::PrintColumn& column : printed)
        width += column.width + 1;

    const QString heads = heads_line(printed);
    const PrintLine style = style_code(out);
    const platform::Font& font = out.setup().font;
    // Every page has the title lines, the column heads and a line of underscores under them; the firm's
    // name, when ticked, stands above them on the first page.
    const auto heading_block = [&] {
        const QString title = "EXPIRY REPORT";
        if (out.setup().to_printer)
            out.aligned(
                centred_at(40,
                           PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd, Code::WidenEnd}) + title),
                font, platform::Align::Centre);
        else
            out.aligned(centred_at(out.setup().page_width / 2.0, title), font, platform::Align::Centre);
        out.aligned(centred_at(40, "As On " + shown.as_on.toString("dd/MM/yyyy")), font,
                    platform::Align::Centre);
        if (!shown.company.isEmpty())
            out.aligned(centred_at(40, "For " + shown.company.trimmed()), font, platform::Align::Centre);
        out.line(style + without_trailing_blanks(heads));
        out.line(QString(heads.size(), '_'));
    };
    // A text page ends four lines short of its 72 with the printer set back to pica, and the next begins
    // three lines down.
    const auto break_if_full = [&] {
        if (out.is_text() ? out.lines_used() + footing_lines < text_page_lines : out.lines_left() > 0)
            return;
        if (out.is_text())
            out.text_only(PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd}));
        out.new_page();
        if (out.is_text())
            out.blank(top_lines);
        heading_block();
    };

    if (heading.firm_name)
        platform::firm_heading(out, platform::HeadingOptions{.firm_name = true});
    heading_block();
    for (const ExpiryRow* row : print_order(shown.list)) {
        out.line(without_trailing_blanks(platform::row_line(
            printed, [&](const platform::PrintColumn& column) { return cell_of(*row, column.key); },
            heading.line_between)));
        if (heading.row_line)
            out.line(QString(width, '-'));
        break_if_full();
    }
    if (shown.limits > 1) {
        // A text page keeps room for these; a drawn one may need a new page before the total.
        if (!heading.row_line)
            out.line(style + QString(width, '_'));
        if (!out.is_text())
            break_if_full();
        const QString count = "     " + QString::number(shown.list.count).rightJustified(7) + " Products";
        const QString amount = total_amount.format(shown.list.total);
        out.line(style + count.leftJustified(std::max<qsizetype>(0, width - amount.size())) + amount);
    } else {
        out.text_only(style);
    }
}

platform::Workbook expiry_workbook(const ShownExpiry& shown) {
    using platform::CellValue;
    std::vector<const ExpiryRow*> batches;
    for (const ExpiryRow& row : shown.list.rows)
        if (row.is_batch())
            batches.push_back(&row);
    std::ranges::stable_sort(batches, {}, &ExpiryRow::particular);

    platform::Workbook book{.title = "Expiry Report",
                            .headings = {{"As On " + shown.as_on.toString("dd/MM/yyyy"), false}},
                            .page_header = "Expiry Report As On " + shown.as_on.toString("dd/MM/yyyy"),
                            .fit_width = true,
                            .font = "Courier New",
                            .points = 10};
    book.fill<const ExpiryRow*>(
        batches, {{"Name of the Product", [](const ExpiryRow* row) -> CellValue { return row->particular; }},
                  {"PackSize", [](const ExpiryRow* row) -> CellValue { return row->packsize; }},
                  {"Company", [](const ExpiryRow* row) -> CellValue { return row->mfg; }},
                  {"Batch", [](const ExpiryRow* row) -> CellValue { return row->batch.trimmed(); }},
                  {"Expiry", [](const ExpiryRow* row) -> CellValue { return row->exp_mn_dt; }},
                  {"Stock", [](const ExpiryRow* row) -> CellValue { return row->stock; },
                   platform::amount_format, platform::Total::Sum},
                  {"Amount", [](const ExpiryRow* row) -> CellValue { return row->amount; },
                   platform::amount_format, platform::Total::Sum},
                  {"Name of The Party", [](const ExpiryRow* row) -> CellValue { return row->ledname; }},
                  {"Invoice No.", [](const ExpiryRow* row) -> CellValue { return row->invno; }},
                  {"Inv.Date",
                   [](const ExpiryRow* row) -> CellValue { return row->invsedt.toString("dd/MM/yyyy"); }}});
    return book;
}

} // namespace stockreports

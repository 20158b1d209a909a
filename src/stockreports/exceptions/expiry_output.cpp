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

const QStringList figures{"DAY_REMAIN", "STOCK", "TOT_STOCK", "AMOUNT"};

QString cell_of(const ExpiryRow& row, const QString& key) {
    if (key == "PARTICULAR")
        return row.particular;
    if (key == "AMOUNT")
        return row.amount.is_zero() ? QString() : row_amount.format(row.amount);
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
        return QString::number(row.day_remain);
    if (key == "STOCK")
        return row.stock.round().text();
    if (key == "TOT_STOCK")
        return row.tot_stock.text();
    if (key == "LEDNAME")
        return row.ledname;
    if (key == "INVNO")
        return row.invno;
    if (key == "INVSEDT")
        return row.invsedt.toString("dd/MM/yyyy");
    return {};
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
    if (out.is_text())
        out.set_page_length(text_page_lines);
    ReportColumns columns = chosen;
    if (!shown.company.isEmpty())
        std::erase_if(columns, [](const ReportColumn& column) { return column.fldname == "MFG"; });
    const platform::PrintColumns printed = printed_columns(columns, figures);
    int width = 0;
    for (const platform::PrintColumn& column : printed)
        width += column.width + 1;

    const QString heads = platform::heading_line(printed);
    // Every page has the title lines; the firm's name, when ticked, stands above them on the first.
    const auto heading_block = [&] {
        platform::title_line(out, "EXPIRY REPORT");
        out.centred("As On " + shown.as_on.toString("dd/MM/yyyy"), out.setup().font);
        if (!shown.company.isEmpty())
            out.centred("For " + shown.company.trimmed(), out.setup().font);
        platform::column_heading(out, heads);
    };
    // A text page ends four lines short of its 72 with the printer set back to plain letters; the next begins
    // three lines down.
    const auto page_is_full = [&] {
        return out.is_text() ? out.lines_used() + footing_lines >= text_page_lines : out.lines_left() <= 0;
    };
    const auto next_page = [&] {
        if (out.is_text())
            out.text_only(platform::Code::Normal);
        out.new_page();
        if (out.is_text())
            out.blank(top_lines);
        heading_block();
    };
    std::vector<platform::PrintLine> lines;
    for (const ExpiryRow* row : print_order(shown.list)) {
        lines.emplace_back(without_trailing_blanks(platform::row_line(
            printed, [&](const platform::PrintColumn& column) { return cell_of(*row, column.key); },
            heading.line_between)));
        if (heading.row_line)
            lines.emplace_back(QString(width, '-'));
    }
    if (shown.limits > 1) {
        if (!heading.row_line)
            lines.emplace_back(QString(width, '_'));
        const QString count = "     " + QString::number(shown.list.count).rightJustified(7) + " Products";
        const QString amount = total_amount.format(shown.list.total);
        lines.emplace_back(count.leftJustified(std::max<qsizetype>(0, width - amount.size())) + amount);
    }

    if (heading.firm_name)
        platform::firm_heading(out, platform::HeadingOptions{.firm_name = true});
    heading_block();
    for (std::size_t at = 0; at < lines.size(); ++at) {
        out.line(lines[at]);
        if (at + 1 < lines.size() && page_is_full())
            next_page();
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

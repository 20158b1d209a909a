/*
 * Lays a grid out as a printed list of text lines. The columns are worked out first, from the
 * shown grid columns, and their widths fix the length of rules, headings and rows alike. Headings
 * are handed over as callbacks, to be run per page, while the body lines are built beforehand. The
 * total row and closing lines follow once the listing is out.
 */
#include "framework/output/grid_print.h"

#include "core/dates.h"
#include "core/text.h"
#include "framework/grid_view.h"
#include "platform/listing.h"

namespace ui {

namespace {

using platform::PrintColumn;
using platform::PrintColumns;
using platform::PrintLine;

/// The grid's column behind each printed column.
std::vector<int> printed_indexes(const GridView& grid) {
    // Keeps grid indexes, since hidden and button columns leave gaps: with column 1 of four
    // hidden, the result is 0, 2, 3.
    std::vector<int> indexes;
    for (int index = 0; index < grid.column_count(); ++index)
        if (!grid.column(index).has(Hidden) && !grid.column(index).has(AsButton))
            indexes.push_back(index);
    return indexes;
}

QString one_line(const QString& heading) { return QString(heading).replace(u'\n', u' ').simplified(); }

platform::Align align_of(const ColumnFormat& format) {
    // Right is tested first, so it wins if a format carries both flags.
    if (format.has(AlignRight))
        return platform::Align::Right;
    if (format.has(AlignCentre))
        return platform::Align::Centre;
    return platform::Align::Left;
}

/// A cell as the list prints it: a tick as "Y", everything else as the grid shows it. In an outline a
/// left-aligned text keeps its indent.
QString printed_text(const GridView& grid, int line, int column, bool outline) {
    const Cell cell = grid.cell(line, column);
    // The test for a tick comes before the grid's own text is asked for; an unticked cell prints
    // blank.
    if (const auto* ticked = std::get_if<bool>(&cell))
        return *ticked ? "Y" : "";
    const QString text = grid.text(line, column);
    return outline && align_of(grid.column(column)) == platform::Align::Left ? trim_right(text)
                                                                             : text.trimmed();
}

/// Whether an outline prints the line in bold, as the grid shows its row.
bool is_bold(const GridView& grid, int line, int column) {
    const RowStyle style = grid.line_style(line, column);
    return style.bold || style.kind == RowStyle::GroupHeading || style.kind == RowStyle::GroupTotal;
}

QString period_of(const GridTitle& title) {
    // One missing end is enough to drop the whole period.
    if (title.from.isNull() || title.to.isNull())
        return {};
    return "From " + dmy(title.from) + " to " + dmy(title.to);
}

bool has_totals(const GridView& grid, const std::vector<int>& indexes) {
    return std::ranges::any_of(indexes,
                               [&](int index) { return !grid.total_text(index).trimmed().isEmpty(); });
}

} // namespace

PrintColumns grid_print_columns(const GridView& grid) {
    PrintColumns columns;
    for (const int index : printed_indexes(grid)) {
        const ColumnFormat& format = grid.column(index);
        const QString caption = one_line(format.heading);
        const platform::Align align = align_of(format);
        // The key carries the grid's index as text, from which `print_grid` finds the cell again.
        // A heading of 6 letters over a column of 4 gives a width of 6.
        columns.push_back({.key = QString::number(index),
                           .caption = caption,
                           .width = std::max(format.chars, static_cast<int>(caption.size())),
                           .align = align,
                           .figure = align == platform::Align::Right});
    }
    // A figure column is as wide as the widest figure that it shows on its lines or in its total.
    std::vector<QStringList> texts(static_cast<std::size_t>(grid.line_count()) + 1);
    for (const int index : printed_indexes(grid)) {
        // Entry 0 holds the totals and grid line n stands at n + 1, which is why there is one
        // entry more than lines. The columns are visited in the same order as above, so the texts
        // of each entry line up with `columns`.
        texts.front() << grid.total_text(index);
        for (int line = 0; line < grid.line_count(); ++line)
            texts[static_cast<std::size_t>(line) + 1] << grid.text(line, index);
    }
    platform::widen_for_figures(columns, texts, /*blanks_run_together=*/true);
    return columns;
}

int grid_print_width(const GridView& grid) {
    int width = 0;
    // Each column takes one letter besides its own width: widths 10, 20 and 8 make 41.
    for (const PrintColumn& column : grid_print_columns(grid))
        width += 1 + column.width;
    return width;
}

void print_grid(platform::Printout& out, const GridView& grid, const GridTitle& title) {
    const PrintColumns columns = grid_print_columns(grid);
    const bool line_between = out.setup().heading.line_between;
    const auto column_of = [](const PrintColumn& column) { return column.key.toInt(); };

    platform::Listing listing{.heading = platform::heading_line(columns)};
    const int width = static_cast<int>(listing.heading.size());
    // The rules are as long as the list, on drawn pages too.
    listing.rule_width = width;
    const QString period = period_of(title);
    const auto page_heading = [&](platform::Printout& page) {
        platform::title_line(page, title.title);
        const QString page_no = "Page No.: " + QString::number(page.page_no());
        // The number ends under the last column, or two blanks after the period where the list is narrower.
        const int end = std::max(width, static_cast<int>(period.size() + 2 + page_no.size()));
        // With a list 30 wide, a period of 28 letters and "Page No.: 1" of 11, the end is 28 + 2 +
        // 11 = 41, so the number runs past the list but not into the period.
        page.line(PrintLine{period}.ending_at(end, page_no));
    };
    // Only the first page gets the firm heading. The callbacks refer to local variables, so the
    // listing must be printed before this function returns.
    listing.first_heading = [&](platform::Printout& page) {
        platform::firm_heading(page);
        page_heading(page);
    };
    listing.later_heading = page_heading;

    listing.lines.reserve(static_cast<size_t>(grid.line_count()));
    for (int line = 0; line < grid.line_count(); ++line) {
        const PrintLine printed{platform::row_line(
            columns,
            [&](const PrintColumn& column) {
                return printed_text(grid, line, column_of(column), title.outline);
            },
            line_between)};
        // The first printed column decides for the whole line, and the test for no columns must
        // come before `front()`.
        const bool bold =
            title.outline && !columns.empty() && is_bold(grid, line, column_of(columns.front()));
        listing.lines.push_back(bold ? platform::bold(printed) : printed);
    }
    platform::print_listing(out, listing);

    // This rule closes the list even when there are no totals; the second one is drawn only under
    // a total row.
    out.rule(width, {}, false);
    if (has_totals(grid, printed_indexes(grid))) {
        out.line(platform::bold(platform::row_line(
            columns, [&](const PrintColumn& column) { return grid.total_text(column_of(column)).trimmed(); },
            line_between)));
        out.rule(width, {}, false);
    }
    for (const QString& line : title.closing)
        out.line(PrintLine{line});
}

std::optional<QString> print_grid(OutputDialog& dialog, Purpose purpose, const GridView& grid,
                                  const GridTitle& title) {
    // The width has to be proposed before `run` shows the dialog. The layout itself happens in the
    // callback, which reads the grid at that time.
    dialog.set_text_width(grid_print_width(grid));
    return dialog.run(purpose, [&](platform::Printout& out) {
        print_grid(out, grid, title);
        return true;
    });
}

} // namespace ui

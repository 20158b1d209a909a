#pragma once

#include "core/decimal.h"

#include <QString>

#include <functional>
#include <variant>
#include <vector>

namespace platform {

/// A formula of a cell, with the figure that it comes to for readers that do not calculate.
struct Formula {
    QString text; ///< such as "=SUM(C5:C9)+SUM(I5:I9)"
    Decimal result{};
    bool operator==(const Formula&) const = default;
};

/// What a cell holds. A text stays a text whatever it looks like; a Decimal or an int is a number.
using CellValue = std::variant<std::monostate, QString, Decimal, int, Formula>;

/// Number formats of columns.
inline constexpr char text_format[] = "@";
inline constexpr char amount_format[] = "0.00";
inline constexpr char count_format[] = "0";

/// What stands under a column in the total row.
enum class Total { None, Sum };

/// A column of a sheet.
struct SheetColumn {
    QString title;
    QString format = text_format;
    Total total = Total::None;
    double width = 0; ///< in the widths of a digit; 0 fits the column to its contents
};

/// A column together with its source: a member of `Row`, or a function of it.
template <class Row>
struct SheetField {
    QString title;
    std::function<CellValue(const Row&)> value;
    QString format = text_format;
    Total total = Total::None;
    double width = 0;
};

/// How one cell departs from the look of its column and row.
struct CellLook {
    int points = 0; ///< the size of its type; 0 for the book's
    bool bold = false;
    bool right = false; ///< aligned to the right, also a text
    bool rule_above = false;
    bool rule_below = false;
    unsigned rule_colour = 0; ///< of its rules, as 0xRRGGBB
    bool rule_left = false;
};

/// A row of data. It may be shorter than the columns.
struct SheetRow {
    std::vector<CellValue> cells;
    bool bold = false;
    std::vector<CellLook> looks = {}; ///< by column; the cells past its end look plain
};

/// A line of text above or below the table, merged across the first columns.
struct SheetLine {
    QString text;
    bool bold = false;
    QString font = "Arial";
    int points = 12;
    int across = 0; ///< the columns that it is merged across; 0 for the book's `merge_width`
};

/// A cell of a free row.
struct FreeCell {
    int column = 0; ///< counted from 0
    CellValue value = {};
    int across = 1; ///< the columns that it is merged across, from its own
    CellLook look = {};
    QString format = {}; ///< the number format; none for a text
    QString font = {};   ///< the book's when empty
    bool centred = false;
};

/// A row laid out cell by cell, as a form is, where a sheet has no columns of a table.
struct FreeRow {
    std::vector<FreeCell> cells = {}; ///< left to right
    bool page_break_before = false;   ///< a printed page begins with it
};

/// A report as a workbook of one sheet: the firm's name, heading lines, column titles, the rows and a total
/// row, ruled, with the titles frozen and repeated on every printed page, and zeros hidden.
///
///     Workbook book{.sheet_name = "AC BOOK", .title = address, .headings = {{name, true}}};
///     book.fill<Entry>(entries, {{"Particular", &Entry::particular},
///                                {"Debit Amount", &Entry::db_amt, amount_format, Total::Sum}});
struct Workbook {
    QString sheet_name = "STATEMENT";
    QString firm_name = {};               ///< the first row
    QString title = {};                   ///< the second row
    std::vector<SheetLine> headings = {}; ///< further rows; an empty one is skipped
    int merge_width = 0;                  ///< the columns that a line is merged across; 0 for all
    QString page_header = {};             ///< top left of the printed pages but the first
    bool landscape = true;
    /// Printed one page wide, scaled down where the columns are wider, and as many pages long as it runs; so
    /// the heading centred across all the columns stands over the table on the first page.
    bool fit_width = false;
    double title_row_height = 0; ///< of the column titles, in points; 0 for the usual
    QString font = {};           ///< of the rows; empty for the reader's own
    int points = 0;
    /// Whether the company's Excel font and size, when it names one, replace `font` and `points` on export.
    bool company_font = true;
    std::vector<SheetColumn> columns = {};
    std::vector<SheetRow> rows = {};
    std::vector<CellValue> total_row = {}; ///< labels or figures for the columns without a sum
    bool bold_totals = false;
    /// When given, the total row's cells take these looks by column, in place of a rule above every cell and
    /// one below each sum.
    std::vector<CellLook> total_looks = {};
    std::vector<SheetLine> notes = {}; ///< lines under the total row
    /// A sheet without columns holds these rows alone: no heading, titles or totals.
    std::vector<FreeRow> free_rows = {};

    /// Sets the columns, and adds a row for each of `records`.
    template <class Row, class Records>
    void fill(const Records& records, const std::vector<SheetField<Row>>& fields) {
        columns.clear();
        for (const auto& field : fields)
            columns.push_back({field.title, field.format, field.total, field.width});
        for (const Row& record : records) {
            auto& cells = rows.emplace_back().cells;
            cells.reserve(fields.size());
            for (const auto& field : fields)
                cells.push_back(field.value(record));
        }
    }
};

/// Writes an .xlsx file, encrypted unless `password` is empty. Throws FileError, and leaves no half-written
/// file.
void write_workbook(const Workbook& book, const QString& path, const QString& password = {});

} // namespace platform

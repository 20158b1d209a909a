#pragma once

#include "books/day_book.h"

#include <optional>

namespace books {

/// What a line of the day book is.
enum class LineKind {
    Date,    ///< "Date :" and the day
    Title,   ///< a section's title
    Heading, ///< its column headings
    Item,    ///< a document or line, or the remark under one
    Total,   ///< a section's totals
};

/// A line of the day book as shown and printed.
struct DayLine {
    QString fld1;
    Decimal cash;  ///< of a sale, purchase or labour bill, and of their sections' totals
    Decimal cash1; ///< the cash as last stored
    LineKind kind = LineKind::Item;
    std::optional<Section> section; ///< none on a date line
    QString src_rec;
    QDate tdate;
    Decimal amount;
    /// How many places its section's first figure column has grown by, to print a figure of a crore and more
    /// whole: 0 where every figure fits its mask.
    int widened = 0;
};

/// An entry of the list of transactions: a caption and the first section that brought it.
struct Transaction {
    QString caption;
    std::optional<Section> section; ///< none for "All"
};

/// The lines of a day book and the transactions that it holds.
struct DayLines {
    std::vector<DayLine> lines;
    std::vector<Transaction> transactions;
};

/// Lays the items out day by day and section by section, each section between its title and column
/// headings and its totals. `breakage` names broken goods in the titles.
DayLines fill_data(const DayBook& book, const QString& breakage);

/// Whether a line is shown when only `section` is: dates that hold none of it disappear. All are shown for
/// none.
std::vector<bool> shown_lines(const std::vector<DayLine>& lines, std::optional<Section> section);

/// Whether the cash of a line can be corrected: that of a sale's or a purchase's line.
bool takes_cash(const DayLine& line);

} // namespace books

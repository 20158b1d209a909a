#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/decimal.h"
#include "core/picture.h"

namespace ui {

/// The value of a grid cell. A `bool` shows as a tick box; `std::monostate` shows nothing.
using Cell = std::variant<std::monostate, QString, Decimal, QDate, bool>;

/// The width of a column, in digits. Text columns share out whatever the grid has more or less than it needs.
struct Chars {
    int count;
};
/// The format of a column's dates in place of "dd/MM/yy".
struct DateFormat {
    const char* text;
};
/// The column by which rows of equal value are ordered when a heading sorts by this one.
struct ThenBy {
    int column;
};
/// The tool tip of a column's heading.
struct HeadingTip {
    QString text;
};
/// The text by which a heading click orders the rows, in place of the cell: a key of several parts.
template <class Row>
struct SortKey {
    std::function<QString(const Row&)> key;
};
/// Options of a column.
enum ColumnFlag {
    BlankWhenZero = 1,
    Sortable = 2, ///< a click on the heading sorts by the column
    Summed = 4,   ///< the sum of the rows shown is pinned under the grid
    Hidden = 8,   ///< until `show_column`
    AlignLeft = 16,
    AlignRight = 32, ///< numbers are so anyway
    AlignCentre = 64,
    Wrapped = 128,  ///< a long text goes on in further lines, in rows that are high enough
    AsButton = 256, ///< the text is a button's caption; a click or the space bar activates the row
    Squeezed = 512, ///< a text a little too long for the column narrows its letters to show whole
};

/// The narrowest that a `Squeezed` text's letters become, as a part of their width; a text that would need
/// them narrower is cut short.
inline constexpr double squeeze_floor = 0.6;

/// How a column looks. A "\n" breaks its heading; a grid whose headings are all empty has no heading row.
struct ColumnFormat {
    QString heading;
    int chars = 10;
    std::optional<Picture> picture = {}; ///< without one a number shows the places that it has
    QString date_format = "dd/MM/yy";
    int flags = 0;
    int then_by = -1;         ///< see `ThenBy`; none when below 0
    QString heading_tip = {}; ///< see `HeadingTip`; none when empty
    bool keyed = false;       ///< it sorts by a `SortKey`

    bool has(ColumnFlag flag) const { return (flags & flag) != 0; }
    /// A cell as the column shows it.
    QString text(const Cell& cell) const;

protected:
    void take(Chars width) { chars = width.count; }
    void take(Picture numbers) { picture = numbers; }
    void take(DateFormat dates) { date_format = dates.text; }
    void take(ColumnFlag flag) { flags |= flag; }
    void take(ThenBy next) { then_by = next.column; }
    void take(HeadingTip tip) { heading_tip = std::move(tip.text); }
};

/// The cell for a text, a number, a date, a tick or an optional one.
template <class Value>
Cell to_cell(const Value& value) {
    if constexpr (requires { value.has_value(); })
        return value ? to_cell(*value) : Cell{};
    else if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool>)
        return Decimal(value);
    else
        return value;
}

/// A column: its heading, the member or function of the row that it shows, and options in any order.
template <class Row>
struct Column : ColumnFormat {
    template <class Source, class... Options>
    Column(QString title, Source source, Options... options)
        : ColumnFormat{std::move(title)},
          value([source](const Row& row) { return to_cell(std::invoke(source, row)); }) {
        using Value = std::decay_t<std::invoke_result_t<Source, const Row&>>;
        (take_option(options), ...);
        if (flags & (AlignLeft | AlignRight | AlignCentre))
            return;
        if (std::is_same_v<Value, bool>)
            take(AlignCentre);
        else if (picture || std::is_same_v<Value, Decimal> || std::is_integral_v<Value>)
            take(AlignRight);
    }

    std::function<Cell(const Row&)> value;
    std::function<QString(const Row&)> sort_key; ///< see `SortKey`

private:
    template <class Option>
    void take_option(Option option) {
        take(std::move(option));
    }
    void take_option(SortKey<Row> option) {
        sort_key = std::move(option.key);
        keyed = true;
    }
};

template <class Row>
using Columns = std::vector<Column<Row>>;

} // namespace ui

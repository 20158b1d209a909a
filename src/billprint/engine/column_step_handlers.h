#pragma once

#include "billprint/engine/column_step.h"
#include "billprint/engine/context.h"
#include "core/text.h"

#include <optional>
#include <unordered_map>

/// What the handlers of item columns share. A handler writes the value of the column of its stored name;
/// the handlers are kept by what they read: the line, its item, its batch and its document.
namespace billprint::column_handlers {

template <class Row>
const Row* as(const ItemLine& line) {
    const auto* row = std::get_if<const Row*>(&line.row);
    return row ? *row : nullptr;
}

/// A numeric field of the line's row, 0 on rows without it.
#define LINE_NUMBER(field)                                                                                   \
    [](const ItemLine& line) -> Decimal {                                                                    \
        return std::visit(                                                                                   \
            [](const auto* row) -> Decimal {                                                                 \
                if constexpr (requires { Decimal(row->field); })                                             \
                    return Decimal(row->field);                                                              \
                else if constexpr (requires { leading_number(row->field); })                                 \
                    return leading_number(row->field);                                                       \
                else                                                                                         \
                    return Decimal();                                                                        \
            },                                                                                               \
            line.row);                                                                                       \
    }

/// A text field of the line's row, empty on rows without it.
#define LINE_TEXT(field)                                                                                     \
    [](const ItemLine& line) -> QString {                                                                    \
        return std::visit(                                                                                   \
            [](const auto* row) -> QString {                                                                 \
                if constexpr (requires { QString(row->field); })                                             \
                    return row->field;                                                                       \
                else                                                                                         \
                    return {};                                                                               \
            },                                                                                               \
            line.row);                                                                                       \
    }

/// A one-letter field of the line's row, a blank on rows without it.
#define LINE_LETTER(field)                                                                                   \
    [](const ItemLine& line) -> char {                                                                       \
        return std::visit(                                                                                   \
            [](const auto* row) -> char {                                                                    \
                if constexpr (requires { row->field + 0; })                                                  \
                    return row->field;                                                                       \
                else                                                                                         \
                    return ' ';                                                                              \
            },                                                                                               \
            line.row);                                                                                       \
    }

using Handler = void (*)(ColumnStep&);

/// A stored date, 'YYYYMMDD', as DD/MM/YY; blank for a blank day.
QString short_date(const QDate& date);

/// A value under the column's picture, "9999.99" when it has none, or blanks for a zero not to be printed.
void number_column(ColumnStep& step, Decimal value);

/// Appends a text to the line and another to the column's drawn text.
void append_apart(ColumnStep& step, const QString& line_text, const QString& drawn);

/// The per-unit rate of a line from which rate columns start: a purchase's wholesale rate, the rate of a
/// return, an order's price per unit, or a sale's price per unit.
Decimal basic_line_rate(const ItemLine& line);

/// The name of one of the item's units: 1 its lower unit, 2 its case, 3 its third unit.
QString unit_name(ColumnStep& step, int which);

/// The scheme of a sale's own line or of a returned line; none for other documents.
TableState::Scheme scheme_of(ColumnStep& step);

/// Whether the document is of a kind whose lines have schemes: a sale, a return or a breakage.
bool scheme_kind(const PrintContext& context);

/// The batch of a sale's own line, when it has one.
std::optional<TableState::Batch> batch_of_sale(ColumnStep& step);

/// The columns of the line's own values: its amounts, rates, quantities, free goods, discounts,
/// schemes and taxes.
const std::unordered_map<QString, Handler>& line_handlers();

/// The columns of the line's item: its names and codes, its HSN code, its company, rack and
/// category, and the names of its units.
const std::unordered_map<QString, Handler>& item_handlers();

/// The columns of the stock that the line draws: its batch, expiry, make and second sale price, its
/// serial numbers and its cloth pieces.
const std::unordered_map<QString, Handler>& batch_handlers();

/// The columns of what the document tells of the line: its serial number in the copy, its godown,
/// its remark, and the bill and the rejection of a returned line.
const std::unordered_map<QString, Handler>& document_handlers();

} // namespace billprint::column_handlers

/*
 * Turns a cell into the text its column shows; a tick or an empty cell gives no text, as neither
 * holds a number.
 */
#include "framework/columns.h"

namespace ui {

QString ColumnFormat::text(const Cell& cell) const {
    if (const auto* words = std::get_if<QString>(&cell))
        return *words;
    if (const auto* day = std::get_if<QDate>(&cell))
        return day->toString(date_format);
    const auto* number = std::get_if<Decimal>(&cell);
    if (!number || (number->is_zero() && has(BlankWhenZero)))
        return {};
    return picture ? picture->in_full(*number) : number->text();
}

} // namespace ui

#include "samples/fields.h"

#include "core/dates.h"
#include "core/text.h"

#include <algorithm>
#include <stdexcept>

namespace samples {

Day::Day(const char* iso) : QDate(date_from_ymd(iso)) {
    if (!isValid())
        throw std::invalid_argument(std::string("Not a date: ") + iso);
}

Fields& Fields::set(std::string_view column, db::Value value) {
    const auto found = std::ranges::find(columns_, column, &db::Assignment::column);
    if (found == columns_.end())
        columns_.push_back({std::string(column), std::move(value)});
    else
        found->value = std::move(value);
    return *this;
}

Fields& Fields::set_all(const Fields& others) {
    for (const auto& [column, value] : others.columns_)
        set(column, value);
    return *this;
}

bool Fields::has(std::string_view column) const {
    return std::ranges::find(columns_, column, &db::Assignment::column) != columns_.end();
}

QString Fields::text(std::string_view column) const {
    const auto found = std::ranges::find(columns_, column, &db::Assignment::column);
    if (found == columns_.end())
        return {};
    const db::Value& value = found->value;
    return value.kind() == db::Value::Kind::Integer ? QString::number(value.integer())
                                                    : QString::fromStdString(value.bytes());
}

Decimal Fields::number(std::string_view column) const { return leading_number(text(column)); }

} // namespace samples

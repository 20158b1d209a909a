#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <concepts>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class QDateTime;

namespace db {

/// A value bound to a `?` of a statement.
///
/// A date travels as 'YYYYMMDD' ('' for no date), a bool as 'Y' or 'N', an enum as its letter or number.
class Value {
public:
    enum class Kind { Null, Integer, Number, Text, Bytes, List };

    Value() = default;
    Value(std::nullopt_t) {}
    template <std::integral Whole>
    requires(sizeof(Whole) > 1) Value(Whole whole)
        : kind_(Kind::Integer), integer_(static_cast<long long>(whole)) {}
    template <std::same_as<char> Letter>
    Value(Letter letter) : Value(std::string_view(&letter, letter == ' ' || letter == '\0' ? 0 : 1)) {}
    template <std::same_as<bool> Flag>
    Value(Flag flag) : Value(flag ? 'Y' : 'N') {}
    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum code) : Value(static_cast<std::underlying_type_t<Enum>>(code)) {}
    Value(Decimal number);
    Value(const char* text);
    Value(std::string_view text);
    Value(const std::string& text);
    Value(const QString& text);
    Value(const QByteArray& bytes);
    Value(QDate day);
    Value(const QDateTime& moment);
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value list(std::vector<Value> items);

    Kind kind() const { return kind_; }
    const long long& integer() const { return integer_; }
    const std::string& bytes() const { return bytes_; }
    const std::vector<Value>& items() const { return items_; }

    friend bool operator==(const Value&, const Value&);

private:
    Kind kind_ = Kind::Null;
    long long integer_ = 0;
    std::string bytes_;
    std::vector<Value> items_;
};

using Values = std::vector<Value>;

/// The values for `IN (?)`, up to some 65,000. No row is in an empty list, and every row is NOT IN it.
template <std::ranges::input_range Range>
Value list(const Range& range) {
    Values items;
    for (const auto& item : range)
        items.emplace_back(item);
    return Value::list(std::move(items));
}

/// A column and the value to store in it.
struct Assignment {
    std::string column;
    Value value;
};

using Assignments = std::vector<Assignment>;

/// A database, table or column name made safe to stand in a statement.
std::string quoted(std::string_view name);
std::string quoted_name(const QString& name);

/// A text made safe to stand in the pattern of a LIKE, so that its % and _ are plain characters.
QString like_literal(QString text);

} // namespace db

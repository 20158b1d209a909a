/*
 * Turns C++ values into one tagged form for binding: a kind, with its content in an integer, a
 * string or a list. Dates and decimals travel as text, though a decimal keeps its own kind. The
 * functions at the end escape names and LIKE patterns.
 */
#include "db/value.h"

#include "core/dates.h"

#include <QDateTime>

namespace db {

Value::Value(Decimal number) : kind_(Kind::Number), bytes_(number.std_text()) {}
Value::Value(const char* text) : Value(std::string_view(text)) {}
Value::Value(std::string_view text) : kind_(Kind::Text), bytes_(text) {}
Value::Value(const std::string& text) : Value(std::string_view(text)) {}
Value::Value(const QString& text) : kind_(Kind::Text), bytes_(text.toStdString()) {}
Value::Value(const QByteArray& bytes) : kind_(Kind::Bytes), bytes_(bytes.toStdString()) {}
Value::Value(QDate day) : Value(ymd(day)) {}
// An invalid moment becomes Null, and fractions of a second are dropped.
Value::Value(const QDateTime& moment)
    : Value(moment.isValid() ? Value(moment.toString("yyyy-MM-dd HH:mm:ss")) : Value()) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool operator==(const Value& a, const Value& b) {
    return a.kind_ == b.kind_ && a.integer_ == b.integer_ && a.bytes_ == b.bytes_ && a.items_ == b.items_;
}

Value Value::list(Values items) {
    Value value;
    value.kind_ = Kind::List;
    value.items_ = std::move(items);
    return value;
}

// A backtick within the name is doubled, so that it cannot end the quoting early.
std::string quoted(std::string_view name) {
    std::string result = "`";
    for (const char letter : name)
        result.append(letter == '`' ? 2 : 1, letter);
    return result + '`';
}

std::string quoted_name(const QString& name) { return db::quoted(name.toStdString()); }

// The backslash goes first: done last, it would double those just added, and 5% would become 5\\%
// instead of 5\%.
QString like_literal(QString text) {
    return text.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}

} // namespace db

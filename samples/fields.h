#pragma once

#include "db/value.h"

#include <initializer_list>

namespace samples {

/// A date that a test can write as "2025-04-10".
struct Day : QDate {
    Day(QDate date) : QDate(date) {}
    /// Throws when the text is no date.
    Day(const char* iso);
};

/// An amount that a test can write as 10, "12.50" or 12.50_d.
struct Number : Decimal {
    Number() = default;
    Number(Decimal value) : Decimal(value) {}
    Number(int whole) : Decimal(whole) {}
    Number(const char* text) : Decimal(std::string_view(text)) {}
    Number(double) = delete;
};

/// The columns of one row that are to be written: `{{"cr_days", 30}, {"hidden", 'Y'}}`.
class Fields {
public:
    Fields() = default;
    Fields(std::initializer_list<db::Assignment> columns) : columns_(columns) {}

    /// Sets a column, named in lower case, in place of any value that it had.
    Fields& set(std::string_view column, db::Value value);
    /// Sets every column of `others`.
    Fields& set_all(const Fields& others);

    /// Whether a column is set.
    bool has(std::string_view column) const;
    /// A column's text; empty when it is not set.
    QString text(std::string_view column) const;
    /// A column's leading number; 0 when it is not set.
    Decimal number(std::string_view column) const;

    const db::Assignments& columns() const { return columns_; }

private:
    db::Assignments columns_;
};

} // namespace samples

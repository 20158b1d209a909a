/*
 * Converts between the text of a result cell and the members of a row struct, in both directions.
 * The read overloads, one for each member type, parse a cell. In the other direction, assignments
 * walks a layout's fields and takes each column's value from stored_value, ready for an insert.
 */
#include "db/row.h"

#include "core/dates.h"
#include "core/text.h"

#include <QDateTime>

#include <charconv>

namespace db {

namespace {

template <class Whole>
bool read_plain_digits(std::string_view text, Whole& into) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, into);
    // The whole text must be digits with at most a leading minus: "12.50" stops at the point and
    // is refused, so the caller's slower parse overwrites the 12 already stored.
    return error == std::errc() && stop == end;
}

} // namespace

void read(Cell cell, int& into) {
    if (!read_plain_digits(cell.text, into))
        into = leading_number_utf8(cell.text).to_int();
}

void read(Cell cell, std::int64_t& into) {
    if (!read_plain_digits(cell.text, into))
        into = leading_number_utf8(cell.text).to_int64();
}

void read(Cell cell, Decimal& into) {
    const auto plain = Decimal::parse(cell.text);
    into = plain ? *plain : leading_number_utf8(cell.text);
}

void read(Cell cell, QString& into) { into = cell.text.empty() ? QString() : QString::fromUtf8(cell.text); }

void read(Cell cell, QByteArray& into) { into = QByteArray(cell.text.data(), std::ssize(cell.text)); }

// Cuts a time off first: "2024-03-31 10:15:00" gives "2024-03-31". Without a blank, find returns
// npos and the whole text is kept.
void read(Cell cell, QDate& into) { into = date_from_ymd(cell.text.substr(0, cell.text.find(' '))); }

void read(Cell cell, QDateTime& into) {
    into = QDateTime::fromString(QString::fromUtf8(cell.text), Qt::ISODate);
}

void read(Cell cell, char& into) {
    if (cell.text.empty())
        into = ' ';
    else
        into = static_cast<unsigned char>(cell.text.front()) < 0x80 ? cell.text.front() : '?';
}

void read(Cell cell, bool& into) { into = cell.text == "Y" || !leading_number_utf8(cell.text).is_zero(); }

Value stored_value(const Field& field, const void* row) {
    Value value = field.value(field.in(row));
    const bool is_empty = value.kind() == Value::Kind::Text && value.bytes().empty();
    // Empty text in a nullable column is replaced by a default Value; elsewhere it stays empty
    // text.
    return field.is_nullable && is_empty ? Value() : value;
}

Assignments assignments(const Layout& layout, const void* row) {
    Assignments result;
    result.reserve(layout.fields.size());
    for (const Field& field : layout.fields) {
        // A key of 0 is left out so that the server numbers the row; any other key is written as
        // given.
        if (field.is_auto && field.value(field.in(row)).integer() == 0)
            continue;
        result.push_back({std::string(field.name), stored_value(field, row)});
    }
    return result;
}

} // namespace db

#pragma once

#include "db/value.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <cstdint>
#include <span>

/// Lets a struct receive query rows, each column going to the member of its name. It stands right after the
/// struct, in the same namespace (not inside a function or class), and names at most 52 members:
///
///     struct VoucherLine { int ledcode = 0; QDate date; char cr_dr = ' '; Decimal amount; };
///     DB_ROW(VoucherLine, ledcode, date, cr_dr, amount)
///
/// A member that the query does not select keeps its start value; a column without a member is an error.
#define DB_ROW(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

namespace db {

/// One column of the row being read, as the server's text.
struct Cell {
    std::string_view text;
    bool is_null = false;
};

// NULL reads as the type's empty value. A text that is read as a number gives its leading number.
void read(Cell cell, int& into);
void read(Cell cell, std::int64_t& into);
void read(Cell cell, Decimal& into);
void read(Cell cell, QString& into);
void read(Cell cell, QByteArray& into);
void read(Cell cell, QDate& into);
void read(Cell cell, QDateTime& into);
/// The first letter, or a blank for an empty text.
void read(Cell cell, char& into);
/// True for 'Y' and for a number other than 0.
void read(Cell cell, bool& into);

template <class Enum>
requires std::is_enum_v<Enum>
void read(Cell cell, Enum& into) {
    std::underlying_type_t<Enum> code{};
    read(cell, code);
    into = static_cast<Enum>(code);
}

template <class T>
void read(Cell cell, std::optional<T>& into) {
    if (cell.is_null)
        into.reset();
    else
        read(cell, into.emplace());
}

/// A member of a row struct. The types are erased so that a query costs the compiler next to nothing.
struct Field {
    std::string_view name;
    std::size_t offset = 0;
    void (*read)(Cell cell, void* member) = nullptr;
    Value (*value)(const void* member) = nullptr;
    /// Part of the table's primary key.
    bool is_key = false;
    /// Numbered by the server.
    bool is_auto = false;
    /// Stored as NULL while it is empty.
    bool is_nullable = false;

    void* in(void* row) const { return static_cast<char*>(row) + offset; }
    const void* in(const void* row) const { return static_cast<const char*>(row) + offset; }
};

template <class Member>
constexpr Field field(std::string_view name, std::size_t offset, bool is_key = false, bool is_auto = false,
                      bool is_nullable = false) {
    return {name,
            offset,
            [](Cell cell, void* member) { read(cell, *static_cast<Member*>(member)); },
            [](const void* member) { return Value(*static_cast<const Member*>(member)); },
            is_key,
            is_auto,
            is_nullable};
}

/// How query rows go into one type.
struct Layout {
    enum class Kind {
        /// A plain value, which takes the query's only column.
        Single,
        /// A struct declared with DB_ROW.
        Declared,
        /// A generated record, which passes over columns that it does not know.
        Record,
    };
    Kind kind;
    std::span<const Field> fields;
    std::string_view table = {};
};

/// A whole row of a table: a struct of `db/rows/`, generated from the schema.
template <class T>
concept Record = requires {
    T::layout();
};

template <class Row>
std::vector<Field> declared_fields() {
    using Members = boost::describe::describe_members<Row, boost::describe::mod_public>;
    const Row sample{};
    std::vector<Field> fields;
    const auto add = [&]<class Member>(const char* name, const Member& member) {
        const auto offset = reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&sample);
        fields.push_back(field<Member>(name, offset));
    };
    [&]<template <class...> class List, class... Described>(List<Described...>) {
        (add(Described::name, sample.*Described::pointer), ...);
    }(Members{});
    return fields;
}

template <class Row>
Layout layout_of() {
    if constexpr (Record<Row>) {
        return Row::layout();
    } else if constexpr (boost::describe::has_describe_members<Row>::value) {
        static const std::vector<Field> fields = declared_fields<Row>();
        return {Layout::Kind::Declared, fields};
    } else {
        static constexpr Field only[] = {field<Row>("", 0)};
        return {Layout::Kind::Single, only};
    }
}

/// The value that a member of `row` stores: NULL for an empty text of a column that may be NULL.
Value stored_value(const Field& field, const void* row);

/// The columns of a row with their values, but for a server-numbered key that is still 0.
Assignments assignments(const Layout& layout, const void* row);

template <class Row>
Assignments assignments(const Row& row) {
    return assignments(layout_of<Row>(), &row);
}

} // namespace db

#pragma once

#include "db/connection.h"

#include <unordered_map>

namespace db {

/// A row of `by_code`.
template <class T>
struct Coded {
    int code = 0;
    T value{};
    BOOST_DESCRIBE_CLASS(Coded, (), (code, value), (), ())
};

/// What a query gives for each code, from its columns `code` and `value`. Of two rows the first holds.
template <class T>
std::unordered_map<int, T> by_code(Connection& db, std::string_view sql, const Values& values = {}) {
    std::unordered_map<int, T> result;
    db.each<Coded<T>>(sql, values,
                      [&](Coded<T>& row) { result.try_emplace(row.code, std::move(row.value)); });
    return result;
}

} // namespace db

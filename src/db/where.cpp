/*
 * Builds a WHERE clause by appending to TRUE, keeping the values in the order of their marks.
 */
#include "db/where.h"

namespace db {

Where& Where::add(std::string_view condition, const Values& bound) {
    // The brackets keep an OR inside one condition from escaping the ANDs.
    sql.append(" AND (").append(condition).append(")");
    values.insert(values.end(), bound.begin(), bound.end());
    return *this;
}

Where& Where::only(const std::string& column, int code) {
    return code == 0 ? *this : add(column + " = ?", {code});
}

Where& Where::within(const std::string& column, Period period) {
    return add(column + " BETWEEN ? AND ?", {period.from, period.to});
}

} // namespace db

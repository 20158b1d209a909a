#include "salesstmt/statement.h"

#include "core/text.h"

#include <optional>
#include <utility>

namespace salesstmt {

std::vector<QString> chosen_salesmen(const Statement& statement) {
    std::vector<QString> names;
    const auto& rows = statement.criteria.salesmen.rows;
    for (const SalesmanEntry& row : rows)
        if (row.marks.counted())
            names.push_back(row.mr_name);
    if (names.size() == rows.size())
        names.clear();
    return names;
}

Decimal case_size_number(const QString& casesize) {
    const Decimal number = leading_number(casesize);
    return number.is_zero() ? Decimal(1) : number;
}

namespace {

/// The two numbers of a case size "a/b", where both are numbers and the first is not 0.
std::optional<std::pair<Decimal, Decimal>> parts_of(const QString& casesize) {
    const auto slash = casesize.indexOf('/');
    if (slash < 0)
        return std::nullopt;
    const auto first = Decimal::parse(casesize.left(slash).trimmed().toStdString());
    const auto second = Decimal::parse(casesize.mid(slash + 1).trimmed().toStdString());
    if (!first || !second || first->is_zero())
        return std::nullopt;
    return std::pair{*first, *second};
}

} // namespace

QString rewritten_case_size(const QString& casesize) {
    const auto parts = parts_of(casesize);
    if (!parts)
        return casesize;
    return (parts->second / parts->first).round(2).text(2) + "/";
}

Decimal in_secondary_unit(Decimal quantity, const QString& casesize) {
    if (casesize.contains('/'))
        return quantity * leading_number(casesize);
    return quantity / case_size_number(casesize);
}

Decimal in_secondary_unit(Decimal quantity, const DetailRow& line) {
    // The rewritten text shows the factor to two places; the quantity takes it whole, so that 47 packs of six
    // to a case are the 7.83 cases that every other report counts, not 47 x 0.17.
    if (const auto parts = parts_of(line.written_casesize))
        return quantity * parts->second / parts->first;
    return in_secondary_unit(quantity, line.casesize);
}

void rewrite_case_size(DetailRow& line) {
    if (line.written_casesize.isEmpty() && parts_of(line.casesize))
        line.written_casesize = line.casesize;
    line.casesize = rewritten_case_size(line.casesize);
}

} // namespace salesstmt

#include "salesstmt/statement.h"

#include "core/text.h"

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

QString rewritten_case_size(const QString& casesize) {
    const auto slash = casesize.indexOf('/');
    if (slash < 0)
        return casesize;
    const auto first = Decimal::parse(casesize.left(slash).trimmed().toStdString());
    const auto second = Decimal::parse(casesize.mid(slash + 1).trimmed().toStdString());
    if (!first || !second || first->is_zero())
        return casesize;
    return (*second / *first).round(2).text(2) + "/";
}

Decimal in_secondary_unit(Decimal quantity, const QString& casesize) {
    if (casesize.contains('/'))
        return quantity * leading_number(casesize);
    return quantity / case_size_number(casesize);
}

} // namespace salesstmt

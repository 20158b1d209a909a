/*
 * Groups the rows of a period under a name and totals their debits, credits and count, using a
 * sorted map.
 */
#include "books/book_summary.h"

#include <map>

namespace books {

std::vector<SummaryLine> summary_of(const std::vector<posting::CashRow>& rows, BookKind kind, Period period) {
    std::map<QString, SummaryLine> groups;
    for (const posting::CashRow& row : rows) {
        if (row.yes_rem || !period.contains(row.date))
            continue;
        const QString& name = kind == BookKind::Cash ? row.ledname : row.particular;
        // The first row of a name creates its line with zero totals, so each line stands for at
        // least one row.
        SummaryLine& line = groups[name];
        line.particular = name;
        ++line.rcount;
        line.db_amt += row.db_amt;
        line.cr_amt += row.cr_amt;
    }
    std::vector<SummaryLine> lines;
    lines.reserve(groups.size());
    for (auto& [name, line] : groups)
        lines.push_back(std::move(line));
    return lines;
}

} // namespace books

/*
 * Makes tests for rows and finds the next row that passes one, wrapping round at the end.
 */
#include "ledger/search.h"

#include "core/text.h"

namespace ledger {

RowTest dated(QDate day) {
    return [day](const Row& row) { return row.date == day; };
}

RowTest beginning_with(const QString& text) {
    return [start = trim_right(text)](const Row& row) {
        return row.particular.startsWith(start, Qt::CaseInsensitive);
    };
}

// The column is settled here, once, from the rows given. Repeated searches with the returned test
// then stay with debits, credits or balances and do not mix them.
RowTest amounting_to(Decimal amount, std::span<const Row* const> rows) {
    for (const auto column : {&Row::db_amt, &Row::cr_amt}) {
        const RowTest test = [amount, column](const Row& row) { return row.*column == amount; };
        if (find_next(rows, test, -1))
            return test;
    }
    return [amount](const Row& row) { return row.balance() == amount; };
}

std::optional<int> find_next(std::span<const Row* const> rows, const RowTest& test, int after) {
    for (std::size_t step = 0; step < rows.size(); ++step) {
        // With 5 rows and a start after 3, the places tried are 4, 0, 1, 2 and 3, so the current
        // row comes last. Without rows the loop never reaches the division.
        const std::size_t place = (static_cast<std::size_t>(after + 1) + step) % rows.size();
        if (test(*rows[place]))
            return static_cast<int>(place);
    }
    return std::nullopt;
}

} // namespace ledger

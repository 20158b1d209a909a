#pragma once

#include "books/cash_paid_register.h"

namespace books {

/// What the cash received register lists.
struct ReceivedCriteria {
    Period period; ///< a null date stands for the first or last day of the year
    PartyType party = PartyType::All;
};

/// The cash that customers paid in a period: one row a day for each party with each day's total, by party,
/// and the days' totals alone.
struct ReceivedRegister {
    std::vector<RegisterRow> by_date;
    std::vector<RegisterRow> by_party; ///< by name
    Decimal total;
};

/// Gathers the cash of billed sales, the receipt vouchers whose first debit line is on a cash account, and
/// the receipts in cash. Cancelled bills and receipts are left out; those dated after the year's last day
/// stand on it. A failed read throws.
ReceivedRegister cash_received_register(const Year& year, const ReceivedCriteria& criteria);

/// Whether a row passes the amount filter; a day's total is tested by its own amount.
bool passes_received(const RegisterRow& row, Decimal amount, AmountTest test);

} // namespace books

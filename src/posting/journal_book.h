#pragma once

#include "posting/cash_book.h"

namespace posting {

/// The journal vouchers of a period as book rows: each voucher is one entry, whose lines stand in order with
/// their amounts, each followed by its remark, and the last by the voucher's narration. An empty date stands
/// for the first or last day of the year. Vouchers dated after the year's last day stand on it, as the books
/// count them. A failed read throws.
std::vector<CashRow> journal_book(const Year& year, Period period = {});

} // namespace posting

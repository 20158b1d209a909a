#pragma once

#include "stockreports/goods_ledger/movement.h"

namespace goods_ledger {

/// A day of a register, or the total of a month.
struct RegisterRow {
    QDate date; ///< of a month's total, that of its last day row
    Decimal opening, received, total, sale, stk_out, stk_in, closing, amount;
    bool show_date = true; ///< false on a month's total
    char ent_type = 'A';   ///< 'A' a day, 'B' a month's total
    QString ledname;       ///< the mines register's parties of the day
    int chal_cnt = 0;      ///< the mines register's movements of the day
};

/// The daily stock register, every day from the first movement to the company's latest document; adds an
/// empty movement row for each day without one. Only movements that count in the balance count here.
std::vector<RegisterRow> stock_register(const Year& year, std::vector<Movement>& rows);

/// The mines register: the days with movements, their parties, documents and closing value.
std::vector<RegisterRow> mines_register(const std::vector<Movement>& rows);

} // namespace goods_ledger

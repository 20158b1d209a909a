#pragma once

#include "stockreports/goods_ledger/balance.h"

namespace goods_ledger {

/// A kind of movement with its number of documents, net quantity and value.
struct StatisticsRow {
    QString nature;
    int documents = 0;
    Decimal quantity; ///< received less issued, without its sign
    Decimal amount;
};

/// The documents of the ledger by kind, whatever the filter shows: rows of one kind and number are one
/// document.
std::vector<StatisticsRow> statistics(const std::vector<Movement>& rows);

/// A run of consecutive movements of one day and class.
struct DaySummaryRow {
    QDate tdate;
    QString tran_nat;
    char nature = ' ';
    int tran_type = 0;
    Decimal pur_qty, iss_qty, amount, balance;
};

/// The day summary of the rows in view, in their order. Quantities and the balance count only movements
/// that count in the running balance; the amount leaves out cancelled bills, transfers and memo rows.
std::vector<DaySummaryRow> day_summary(const std::vector<Movement>& rows, const InView& in_view = {});

} // namespace goods_ledger

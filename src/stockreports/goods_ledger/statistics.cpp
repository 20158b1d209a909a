/*
 * Condenses ledger rows in two ways: statistics totals them by document and then by kind, while
 * day_summary walks them once in order and carries a running balance from run to run.
 */
#include "stockreports/goods_ledger/statistics.h"

#include <map>

namespace goods_ledger {

std::vector<StatisticsRow> statistics(const std::vector<Movement>& rows) {
    struct Document {
        Decimal received, issued, amount;
    };
    std::map<std::pair<QString, QString>, Document> documents;
    for (const Movement& row : rows) {
        // A cancelled document moved and sold nothing; the detail lists it, marked.
        if (row.cancelled)
            continue;
        Document& document = documents[{row.tran_nat, row.doc_no}];
        document.received += row.pur_qty;
        document.issued += row.iss_qty;
        document.amount += row.amount;
    }
    std::map<QString, StatisticsRow> natures;
    std::map<QString, Decimal> net;
    for (const auto& [key, document] : documents) {
        StatisticsRow& nature = natures[key.first];
        nature.nature = key.first;
        ++nature.documents;
        // The sign is kept until all documents of the kind are added, and dropped only at the end:
        // 10 received on one and 4 issued on another show as 6, not 14.
        net[key.first] += document.received - document.issued;
        nature.amount += document.amount;
    }
    std::vector<StatisticsRow> result;
    for (auto& [name, nature] : natures) {
        nature.quantity = net[name].abs();
        result.push_back(nature);
    }
    return result;
}

std::vector<DaySummaryRow> day_summary(const std::vector<Movement>& rows, const InView& in_view) {
    std::vector<DaySummaryRow> summary;
    Decimal balance;
    for (const Movement& row : rows) {
        if (in_view && !in_view(row))
            continue;
        // Only the last run is compared, so rows of one day with types 1, 1, 2, 1 give three runs.
        // The rows must come in already ordered.
        if (summary.empty() || summary.back().tdate != row.tdate || summary.back().tran_type != row.tran_type)
            summary.push_back({row.tdate, row.tran_nat, row.nature, row.tran_type});
        DaySummaryRow& run = summary.back();
        if (row.counts()) {
            run.pur_qty += row.pur_qty;
            run.iss_qty += row.iss_qty;
            balance += row.pur_qty - row.iss_qty;
        }
        if (row.is_listed_movement())
            run.amount += row.amount;
        // Overwritten by each row, so a run ends with the balance after its last row, and a run
        // where nothing counts repeats the one before.
        run.balance = balance;
    }
    return summary;
}

} // namespace goods_ledger

#pragma once

#include "core/text.h"
#include "session/year.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"

#include <map>
#include <string>
#include <vector>

namespace stock {

struct StoredBatchFigure {
    int p_rec_no = 0;
    Decimal stock;
};
DB_ROW(StoredBatchFigure, p_rec_no, stock)

/// Every batch whose stock as the books keep it (and the pick lists show it) parts from its closing stock in
/// the whole year's statement, on side A. Neither counts the goods that a line received short.
inline std::vector<std::string> batches_apart_from_statement(const Year& year) {
    std::map<int, StoredBatchFigure> stored;
    for (const StoredBatchFigure& batch :
         year.db.all<StoredBatchFigure>("SELECT p_rec_no, stock FROM purch1"))
        stored.emplace(batch.p_rec_no, batch);
    const StatementOptions options{.period = year.settings.period(), .companies = all_companies(year.db)};
    std::vector<std::string> faults;
    for (const BatchRow& batch : batch_stock(year, options)) {
        const auto found = stored.find(batch.p_rec_no);
        if (found == stored.end())
            continue;
        const StoredBatchFigure& kept = found->second;
        const Decimal closing = batch.cl_qnt;
        if ((kept.stock - closing).abs() > Decimal("0.002"))
            faults.push_back("batch " + std::to_string(batch.p_rec_no) + " holds " + kept.stock.std_text() +
                             ", the statement closes it at " + closing.std_text());
    }
    return faults;
}

} // namespace stock

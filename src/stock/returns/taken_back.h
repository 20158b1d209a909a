#pragma once

#include "db/rows/purch1.h"
#include "stock/returns/line_saving.h"
#include "stock/returns/work_row.h"

namespace stock {

/// The batch that a returned line became.
struct TakenBack {
    rows::Purch1 row; ///< As written.
    bool is_new = false;
    Decimal received; ///< In packs.
    /// False for a return on or beside a bill lending cash, whose goods never left and so hold no stock, and
    /// for one kept on a cancelled bill.
    bool brings_stock = true;
};

/// How returned goods are kept.
struct Keeping {
    bool retail = false; ///< They are counted in loose units.
    bool billed = false; ///< They have a side B twin.
    /// The line as its last save left it, whose item, number and MRP counted its goods in by batch number.
    const rows::Return2* counted_as = nullptr;
};

/// Makes or changes the batch of a line that has just been written, with its copies and its batch-wise total.
TakenBack take_back(const ReturnEntry& entry, const SaleReturnRow& row, const rows::Return2& line,
                    Keeping keeping);

/// Raises the batch-wise total of the batch's item, number and MRP by `packs`, making it where there is none.
void receive_by_batch_number(db::Connection& db, const rows::Purch1& batch, Decimal packs);

/// Raises what went out of the batch's item, number and MRP by `packs`, making its row where there is none.
void send_by_batch_number(db::Connection& db, const rows::Purch1& batch, Decimal packs);

/// Takes away the batch of a line saved again as moving no stock, with its copies and its batch-wise total,
/// as deleting the line would; the sales drawn on it wait for a batch. A later save that moves stock makes a
/// new one. `counted_as` is the line as its last save left it, the line itself where it is not given.
void give_back(const ReturnEntry& entry, const rows::Return2& line,
               const rows::Return2* counted_as = nullptr);

} // namespace stock

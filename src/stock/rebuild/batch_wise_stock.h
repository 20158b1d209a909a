#pragma once

#include "core/decimal.h"
#include "db/connection.h"
#include "stock/rebuild/listed_items.h"

#include <QDate>

#include <set>
#include <span>

namespace stock {

/// What came in and went out under one item, batch number and MRP, as a row of `batch_stock` holds it.
struct BatchStockRow {
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate, rcvd_qnt, sale_qnt;
};

/// A share of the goods that a customer's return line without a batch of its own brings back into a batch
/// that its sale line drew on, in the return line's units.
struct BroughtBack {
    int rt_rec_no = 0;
    int p_rec_no = 0; ///< 0 for the share of a draw that found no batch
    bool retail = false;
    int boxsize = 1;
    Decimal quantity;
    int item_code = 0; ///< the return line's
    QString casesize;  ///< the return line's
    int sp_rec_no = 0; ///< the sale line that it names
};

/// A customer's return line of the year without a batch of its own, which brings its goods back into the
/// batches that its sale line drew on (`brought_back`), on its day.
struct UnbatchedReturn {
    int rt_rec_no = 0;
    int sp_rec_no = 0;
    int item_code = 0;
    bool retail = false;
    int boxsize = 1;
    QString casesize;
    Decimal returned;
    QDate date;
};
DB_ROW(UnbatchedReturn, rt_rec_no, sp_rec_no, item_code, retail, boxsize, casesize, returned, date)

/// What a draw of a sale line takes: from which batch, 0 for none, and how much.
struct SaleDraw {
    int s_rec_no = 0;
    int p_rec_no = 0;
    Decimal quantity;
};
DB_ROW(SaleDraw, s_rec_no, p_rec_no, quantity)

/// The lines whose goods `brought_back` shares out, in no order.
std::vector<UnbatchedReturn> unbatched_returns(db::Connection& db, const ListedItems& items,
                                               int written_from = 0, const std::set<int>& batched = {});

/// Adds to `shares` the line's share of each of its sale line's draws, by what each took.
void share_out(const UnbatchedReturn& line, std::span<const SaleDraw> draws,
               std::vector<BroughtBack>& shares);

/// The goods that the year's live returns of customers of the items bring back on lines that keep no batch of
/// their own (only another program writes them): each batch that the line's sale line drew on gets its share,
/// by the draws as they stand, as the stock statement counts them, and the share of a draw that found no
/// batch comes with `p_rec_no` 0. Goods brought back broken, and a line of another year's sale or of another
/// item, come into no batch. With `written_from` above 0, the lines keyed from it on are left out. The lines
/// `batched` are taken as though they kept no batch of their own, whatever they name now.
std::vector<BroughtBack> brought_back(db::Connection& db, const ListedItems& items, int written_from = 0,
                                      const std::set<int>& batched = {});

/// The items' rows of `batch_stock` as their rebuild works them out from the documents, in the order in
/// which it writes them. Writes nothing.
std::vector<BatchStockRow> batch_stock_rows(db::Connection& db, const ListedItems& items);

/// The items, with every item whose batch a line of theirs drew on and every item whose line drew on a batch
/// of theirs (only another program writes such a draw), until no draw crosses from the list to an item
/// outside it, in ascending order. A rebuild of some items covers them all, so that the items on both sides
/// of such a draw stand where a rebuild of every item puts them.
std::vector<int> with_items_drawn_across(db::Connection& db, std::vector<int> codes);

/// In books kept by batch number, the items of the sale lines and lines sent back with a draw on a batch of
/// another item, number or MRP that the rules never give them (only another program writes one): a
/// correction draws such a line again on batches of its own label, or on none, and so moves its goods back
/// under its own label. Empty in other books.
std::vector<int> items_drawn_against_the_rules(db::Connection& db);

/// The session flag by which a writer that counts the items' stock by batch number afresh in its own
/// transaction (`rebuild_batch_stock`) keeps the triggers of sale lines and of lines sending goods out from
/// marking the books for the stock correction as it changes or removes such lines (`db::SessionFlag`, one
/// that nests).
inline constexpr const char* batch_stock_counted = "batch_stock_counted";

/// Replaces the items' rows of `batch_stock`: what came in and went out, by item, batch number and MRP. The
/// rows of the items that a draw crosses to (`with_items_drawn_across`) are replaced too.
void rebuild_batch_stock(db::Connection& db, const ListedItems& items);

} // namespace stock

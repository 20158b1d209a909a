#include "stock/returns/follow_ups.h"

#include "core/deal.h"
#include "db/transaction.h"
#include "stock/rebuild/line_draws.h"

namespace stock {
namespace {

struct WaitingDraw {
    int auto_id = 0;
    int s_rec_no = 0;
    Decimal quantity;
};
DB_ROW(WaitingDraw, auto_id, s_rec_no, quantity)

struct Component {
    int r_item_code = 0;
    Decimal r_qty;
    Decimal f_qty;
};
DB_ROW(Component, r_item_code, r_qty, f_qty)

struct ConversionRow {
    int c_rec_no = 0;
    int p_rec_no = 0;
};
DB_ROW(ConversionRow, c_rec_no, p_rec_no)

struct DrawnBatch {
    int p_rec_no = 0;
    Decimal quantity;
};
DB_ROW(DrawnBatch, p_rec_no, quantity)

const std::string waiting_draws_of_item =
    "SELECT d.auto_id, d.s_rec_no, d.quantity FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no "
    "WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND l.item_code = ? ";

/// Gives the batch to the draws in turn until `budget` is spent; the rest of the last one goes on waiting.
/// Gives the quantity served.
Decimal serve(const Year& year, const std::vector<WaitingDraw>& draws, int p_rec_no, Decimal budget) {
    Decimal given;
    for (const WaitingDraw& draw : draws) {
        if (given >= budget)
            break;
        const Decimal served = std::min(draw.quantity, budget - given);
        year.db.update("c_order3", {{"p_rec_no", p_rec_no}, {"quantity", served}}, "auto_id = ?",
                       {draw.auto_id});
        if (served < draw.quantity)
            write_draw(year, DrawKind::Sale, draw.s_rec_no, 0, draw.quantity - served);
        given += served;
    }
    return given;
}

Decimal corder3_effect(const Year& year, const TakenBack& taken, Decimal held) {
    const rows::Purch1& batch = taken.row;
    return serve(year,
                 year.db.all<WaitingDraw>(waiting_draws_of_item +
                                              "AND l.batch = ? AND l.mrp = ? ORDER BY d.auto_id FOR UPDATE",
                                          {batch.item_code, batch.batch, batch.mrp}),
                 batch.p_rec_no, taken.received - held);
}

void adjust_estimate(const Year& year, const rows::Purch1& batch, Decimal available) {
    serve(year,
          year.db.all<WaitingDraw>(waiting_draws_of_item + "ORDER BY d.auto_id LIMIT 1 FOR UPDATE",
                                   {batch.item_code}),
          batch.p_rec_no, available);
}

/// A part's batch stands in the godown into which the line took its goods back, on the return's branch.
int insert_component_batch(db::Connection& db, int godown_no, int br_code) {
    const db::Assignments placed{
        {"rec_type", DrawKind::Conversion}, {"godown_no", godown_no}, {"br_code", br_code}};
    const int key = db.insert("purch1", placed);
    db.insert("bpurch1", with(placed, {{"p_rec_no", key}}));
    return key;
}

/// Runs `write` while the triggers of batches, draws and conversions stand aside (@stock_posted), for a write
/// whose stock this saver works out itself; whatever the session had set before stands again after.
template <typename Write>
void with_stock_posted(db::Connection& db, Write write) {
    db.exec("SET @posted_before = @stock_posted, @stock_posted = 1");
    write();
    db.exec("SET @stock_posted = @posted_before, @posted_before = NULL");
}

/// Writes the line's conversion row for an item that goes out ('O') or comes in ('I'), on the return's
/// branch, so that the branch's stock takes the goods apart where it took them back. A row saved again takes
/// its new quantity without marking the books for the stock correction: the saver draws it again itself.
ConversionRow convert(const ReturnEntry& entry, const rows::Return2& line, char nature, int item_code,
                      Decimal quantity) {
    db::Connection& db = entry.year.db;
    if (const auto stored = db.first<ConversionRow>(
            "SELECT c_rec_no, p_rec_no FROM conv_stk WHERE etype = 'R' AND conv_id = ? AND s_rec_no = ? "
            "AND nature = ? AND item_code = ?",
            {line.return_no, line.rt_rec_no, nature, item_code})) {
        with_stock_posted(db, [&] {
            db.update("conv_stk", {{"quantity", quantity}, {"br_code", entry.header.br_code}}, "c_rec_no = ?",
                      {stored->c_rec_no});
        });
        return *stored;
    }
    const int batch = nature == 'I' ? insert_component_batch(db, line.godown_no, entry.header.br_code) : 0;
    return {db.insert("conv_stk", {{"etype", 'R'},
                                   {"conv_id", line.return_no},
                                   {"s_rec_no", line.rt_rec_no},
                                   {"nature", nature},
                                   {"item_code", item_code},
                                   {"date", entry.header.date},
                                   {"quantity", quantity},
                                   {"p_rec_no", batch},
                                   {"br_code", entry.header.br_code}}),
            batch};
}

/// Side B goes first: side A's trigger copies the stock to it. The batch's loose units follow its packs, as
/// every batch keeps both. A part that `moves` nothing keeps the stock it holds, and its new quantity moves
/// no item: the batches' triggers stand aside for it.
void resize_component_batch(db::Connection& db, int p_rec_no, int item_code, Decimal quantity, bool moves) {
    const Decimal grows_by = moves ? Decimal(1) : Decimal(0);
    const auto resize = [&] {
        for (const std::string table : {"bpurch1", "purch1"})
            db.exec("UPDATE " + table +
                        " SET stock1 = stock1 + ? * (? - quantity) * IF(boxsize = 0, 1, boxsize), "
                        "stock = stock + ? * (? - quantity), quantity = ?, item_code = ?, calcode = 'A' "
                        "WHERE p_rec_no = ?",
                    {grows_by, quantity, grows_by, quantity, quantity, item_code, p_rec_no});
    };
    if (moves)
        resize();
    else
        with_stock_posted(db, resize);
}

/// Moves what the conversion drew on batches out of their numbers (`sign` 1), or back into them (-1), as the
/// rebuild of the stock by batch number counts what a conversion took out.
void count_taken_apart(db::Connection& db, int conversion, int sign) {
    for (const DrawnBatch& draw : db.all<DrawnBatch>(
             "SELECT p_rec_no, quantity FROM c_order3 WHERE rec_type = ? AND s_rec_no = ? AND p_rec_no > 0",
             {DrawKind::Conversion, conversion}))
        if (const auto batch =
                db.first<rows::Purch1>("SELECT * FROM purch1 WHERE p_rec_no = ?", {draw.p_rec_no}))
            send_by_batch_number(db, *batch, sign * draw.quantity);
}

} // namespace

void serve_waiting_sales(const Year& year, const TakenBack& batch, Decimal held) {
    if (!batch.is_new || !batch.brings_stock)
        return;
    // The conversion draws the goods taken apart right after: a sale given them too would leave the batch
    // below nothing, the same goods both sold and made into their parts.
    Decimal available = batch.row.stock - held;
    if (year.settings.ac.stk_ded_mth == batch_wise_stock)
        available -= corder3_effect(year, batch, held);
    if (year.settings.ac.adj_est_sl_pur == 'Y')
        adjust_estimate(year, batch.row, available);
}

Decimal goods_taken_apart(const rows::Return2& line) {
    return line.quantity * units_per_returned(line.qnt_unit, line.casesize);
}

void break_up(const ReturnEntry& entry, const rows::Return2& line) {
    db::Connection& db = entry.year.db;
    // Goods kept on a cancelled document never came back: their conversion is written, and moves nothing
    // until the document is live again.
    const bool moves = !is_kept_on_a_cancelled_document(entry);
    const Decimal taken_apart = goods_taken_apart(line);
    const int conversion = convert(entry, line, 'O', line.item_code, taken_apart).c_rec_no;
    count_taken_apart(db, conversion, -1);
    db.exec("DELETE FROM c_order3 WHERE rec_type = ? AND s_rec_no = ?", {DrawKind::Conversion, conversion});
    if (moves) {
        write_draw(entry.year, DrawKind::Conversion, conversion, line.p_rec_no, taken_apart);
        count_taken_apart(db, conversion, 1);
    }

    for (const Component& part : db.all<Component>("SELECT r_item_code, r_qty, f_qty FROM itemformula "
                                                   "WHERE f_item_code = ? AND r_qty <> 0 AND f_qty <> 0",
                                                   {line.item_code})) {
        const Decimal quantity = (taken_apart * part.r_qty / part.f_qty).round(3);
        const int batch = convert(entry, line, 'I', part.r_item_code, quantity).p_rec_no;
        const Decimal before = db.value<Decimal>("SELECT quantity FROM purch1 WHERE p_rec_no = ?", {batch});
        resize_component_batch(db, batch, part.r_item_code, quantity, moves);
        // The part came in by batch number too, as the rebuild of that stock counts every batch made.
        if (const auto made = db.first<rows::Purch1>("SELECT * FROM purch1 WHERE p_rec_no = ?", {batch});
            made && moves)
            receive_by_batch_number(db, *made, quantity - before);
    }
}

void undo_break_up(const ReturnEntry& entry, const rows::Return2& line) {
    db::Connection& db = entry.year.db;
    // The parts leave the stock by batch number as `break_up` counted them into it; those of goods kept on a
    // cancelled document were never counted there.
    const bool counted = !is_kept_on_a_cancelled_document(entry);
    std::vector<int> parts_items;
    for (const rows::Purch1& part :
         db.all<rows::Purch1>("SELECT p.* FROM conv_stk c JOIN purch1 p ON p.p_rec_no = c.p_rec_no "
                              "WHERE c.etype = 'R' AND c.conv_id = ? AND c.s_rec_no = ? AND c.nature = 'I'",
                              {line.return_no, line.rt_rec_no})) {
        parts_items.push_back(part.item_code);
        if (counted)
            receive_by_batch_number(db, part, -part.quantity);
    }
    // The goods taken apart come back into the number of the batch that took them back.
    for (const int conversion :
         db.all<int>("SELECT c_rec_no FROM conv_stk WHERE etype = 'R' AND conv_id = ? AND "
                     "s_rec_no = ? AND nature = 'O'",
                     {line.return_no, line.rt_rec_no}))
        count_taken_apart(db, conversion, -1);
    // The triggers give back the draw of the goods taken apart and take the parts' batches out.
    db.exec("DELETE FROM conv_stk WHERE etype = 'R' AND conv_id = ? AND s_rec_no = ?",
            {line.return_no, line.rt_rec_no});
    // The parts' numbers may have borne their letters: the rows of those that counted them are counted
    // afresh, as a correction gives them the letters of the goods that stay.
    if (counted)
        count_by_batch_number(entry, std::move(parts_items));
}

} // namespace stock

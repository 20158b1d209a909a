#include "stock/rebuild/stock_rebuild.h"

#include "core/amounts.h"
#include "core/case_size.h"
#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/transaction.h"
#include "lookups/refresh.h"
#include "session/codes.h"
#include "session/session.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/replay.h"
#include "stock/rebuild/sole_correction.h"
#include "stock/rebuild/vehicles.h"

namespace stock {
namespace {

struct BatchlessDraw {
    int item_code = 0;
    int boxsize = 0;
    QString casesize;
    bool retail = false;
    Decimal quantity;
};
DB_ROW(BatchlessDraw, item_code, boxsize, casesize, retail, quantity)

bool keeps_batch_wise_stock(const Year& year) { return year.settings.ac.stk_ded_mth == batch_wise_stock; }

/// A batch without a case size takes its item's, on both sides, so that side B counts its cases as side A.
void fill_case_sizes(db::Connection& db, const ListedItems& items) {
    for (const char* table : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + table +
                    " p JOIN product1 i ON i.item_code = p.item_code SET p.casesize = i.casesize "
                    "WHERE p.casesize = '' AND i.casesize <> '' AND " +
                    items.has("p.item_code"),
                {items.value()});
}

/// Goods returned beside a bill count in the bill's unit: loose units beside a retail bill, packs beside any
/// other. Earlier versions let such a bill be saved over as not retail after the return, which was left
/// unmarked, so its goods came to be read as packs and the batch they came back as lost its loose units. A
/// return in loose units leaves loose units in the batch that it takes its goods back into, and one of whole
/// boxes alone leaves its boxes there as packs where its line holds no packs: such a return is marked retail,
/// as it was written. An ordinary return's batch holds the packs of its line and no loose units.
void mark_returns_in_loose_units(db::Connection& db, const ListedItems& items) {
    db.exec("UPDATE return1 r SET r.retail = 'Y' WHERE r.salepur = 'J' AND NOT r.retail <=> 'Y' "
            "AND NOT r.with_bill <=> 'Y' "
            "AND NOT EXISTS (SELECT 1 FROM c_order s WHERE s.order_no = r.order_no AND s.sale_type = 'R') "
            "AND EXISTS (SELECT 1 FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no "
            "WHERE l.return_no = r.return_no AND l.salepur = 'R' AND p.rec_type = 'G' AND (p.l_qnt <> 0 OR "
            "l.quantity = 0 AND l.case_qnt <> 0 AND p.quantity = l.case_qnt) AND " +
                items.has("l.item_code") + ")",
            {items.value()});
}

/// Broken stock is what came back or was broken here, less what was sent on to the maker, in packs: a retail
/// return's loose units are turned into packs as its line saver turns them. A line that a customer's return
/// brought back as broken goods is broken stock, inside a sale bill or on a return of its own of the year,
/// as its saver counts it; a broken line that a purchase return of the year sends back, on its own or inside
/// a purchase bill, leaves the broken stock as its saver takes it out. A cancelled return has none, nor has
/// one kept on a cancelled bill or purchase, and neither has a line that moves no stock, by its own mark or,
/// outside a sale bill, by its return's. The statement reads return lines `l` of returns `r`, with the
/// year's first day as its first parameter and `lines` after the rule.
std::string broken_stock_of_lines(const std::string& lines) {
    return " SELECT l.item_code, SUM(IF(r.salepur IN ('M', 'P', 'K'), -1, 1) * IF(r.retail = 'Y',"
           " ROUND((l.quantity + free_packs(l.free, l.deal) + " +
           boxed_units_sql("l") +
           ") / IF(l.boxsize = 0, 1, l.boxsize), 2), l.quantity + free_packs(l.free, l.deal))) AS broken"
           " FROM return2 l JOIN return1 r ON r.return_no = l.return_no"
           " WHERE ((r.salepur IN ('C', 'G', 'M') OR r.salepur IN ('S', 'P', 'K') AND l.salepur = 'B')"
           " AND r.date >= ? OR r.salepur = 'J' AND l.salepur = 'B')"
           " AND r.status <> 'X' AND NOT " +
           moves_no_stock("r", "l") + " AND NOT " + is_kept_on_a_cancelled_document("r") + " AND " + lines +
           " GROUP BY l.item_code";
}

void cor_brk_stk(const Year& year, const ListedItems& items) {
    year.db.exec("UPDATE product1 i LEFT JOIN (" + broken_stock_of_lines(items.has("l.item_code")) +
                     ") b ON b.item_code = i.item_code "
                     "SET i.brk_stock = COALESCE(b.broken, 0) WHERE " +
                     items.has("i.item_code"),
                 {year.settings.inf.finyr, items.value(), items.value()});
}

/// Sales that found no batch lower their items' packs and loose units on side A, each in the units of its
/// sale, and so does what a stock correction of another program took out on a line of no bill beyond what
/// the batches held, in packs, as the draws' trigger counts it; beside them what customers brought back of
/// such sales raises them, in the units of its return (`GoodsComingBack::finish`).
void count_batchless_sales(db::Connection& db, const ListedItems& items, std::span<const BroughtBack> back) {
    std::vector<BatchlessDraw> draws;
    for (const BroughtBack& share : back)
        draws.push_back({share.item_code, share.boxsize, share.casesize, share.retail, -share.quantity});
    std::ranges::move(
        db.all<BatchlessDraw>(
            "SELECT l.item_code, l.boxsize, l.casesize, COALESCE(o.sale_type IN ('R', 'J'), FALSE) AS retail, "
            "d.quantity FROM c_order3 d "
            "JOIN c_order1 l ON l.s_rec_no = d.s_rec_no LEFT JOIN c_order o ON o.order_no = l.order_no "
            "JOIN product1 i ON i.item_code = l.item_code WHERE d.rec_type = 'S' AND d.p_rec_no = 0 AND " +
                is_on_a_bill_or_corrects_stock("o", "l") + " AND " + items.has("l.item_code") + items.lock(),
            {items.value()}),
        std::back_inserter(draws));
    db::BulkInsert lowered(
        db, "product1", {"item_code", "stock_qnt", "stock1_qnt", "case_stk"},
        "ON DUPLICATE KEY UPDATE stock_qnt = stock_qnt - VALUES(stock_qnt), "
        "stock1_qnt = stock1_qnt - VALUES(stock1_qnt), case_stk = case_stk - VALUES(case_stk)");
    for (const BatchlessDraw& draw : draws) {
        const Decimal box = or_one(draw.boxsize);
        // As the draw's trigger lowers the item: loose units to packs at 3 places, and the cases too.
        const Decimal packs = draw.retail ? (draw.quantity / box).round(3) : draw.quantity;
        lowered.add({draw.item_code, packs, draw.retail ? draw.quantity : draw.quantity * box,
                     CaseSize::from_text(draw.casesize).cases_of(packs).round(7)});
    }
    lowered.finish();
}

/// Takes out of the stored batches the goods that the year's live returns of customers brought back into them
/// on lines that keep no batch of their own (`brought_back`), for a replay that brings them back as it goes
/// (`GoodsComingBack`). The lines that `left_out` names as new brought nothing yet.
void take_out_goods_brought_back(const Year& year, const ListedItems& items, WorkingSet& batches,
                                 const NewReturns& left_out) {
    for (const BroughtBack& back : brought_back(year.db, items, left_out.written_from, left_out.batched))
        if (OpenBatch* batch =
                left_out.named.contains(back.rt_rec_no) ? nullptr : batches.find_for_serial(back.p_rec_no))
            take_draw(*batch, {.retail = back.retail, .boxsize = back.boxsize}, back.quantity);
}

/// Tells the online copy to take all draws anew, in place of following their deletions.
void mark_regenerated(db::Connection& db) {
    db.exec("UPDATE compinfo SET regen_stk = 'Y'");
    db.exec("DELETE FROM delete_log WHERE table_name = 'c_order3'");
}

/// With a valid `from`, only the lines from that day on are drawn afresh (`regenerate_draws_from`); false
/// where those cross to items that are not listed, when nothing but the items' broken stock, marks and case
/// sizes is written yet.
bool cum_stk_chk(const Year& year, const ListedItems& items, bool regenerates, const Progress& progress,
                 const QDate& from = {}, const NewReturns& new_returns = {}, ReadAhead* ahead = nullptr) {
    db::Connection& db = year.db;
    // What the replay writes of the lines (the batch numbers given to waiting ones) is counted by batch
    // number below.
    const db::SessionFlag counted(db, batch_stock_counted, true);
    if (regenerates && !from.isValid())
        purge_draws(db, items, progress);
    progress("Update Product, Purchase File");
    mark_returns_in_loose_units(db, items);
    cor_brk_stk(year, items);
    if (year.settings.ask.ask_sec_unit == 'Y')
        fill_case_sizes(db, items);

    WorkingSet batches(year, items, progress);
    GoodsComingBack back(year, items, batches);
    if (from.isValid()) {
        // What vehicle sales took, and what returns without batches of their own brought back into the
        // batches that their sales drew on, stand in the stored stock; the caller's new lines brought
        // nothing. The replay brings those goods back on their days.
        batches.start_from_stored();
        take_out_goods_brought_back(year, items, batches, new_returns);
        if (!regenerate_draws_from(year, items, batches, back, from, ahead))
            return false;
    } else {
        cor_veh_data(db, batches);
        if (regenerates)
            regenerate_draws(year, items, batches, back, progress);
    }
    if ((regenerates || check_draws(year, batches, back, progress)) && items.are_all())
        mark_regenerated(db);
    const std::vector<BroughtBack> back_beside_waiting = back.finish();
    if (keeps_batch_wise_stock(year)) {
        progress("Correcting Batch Stock File");
        rebuild_batch_stock(db, items);
    }

    progress("Finalising Stock");
    batches.write_back();
    progress("CORRECTING v STOCK");
    cor_veh_stk(year, items, batches);
    if (year.settings.ac.adj_est_sl_pur == 'Y' || keeps_batch_wise_stock(year))
        count_batchless_sales(db, items, back_beside_waiting);
    return true;
}

} // namespace

Decimal broken_stock_moved_by(const Year& year, int rt_rec_no) {
    return year.db.value<Decimal>("SELECT COALESCE(SUM(b.broken), 0) FROM (" +
                                      broken_stock_of_lines("l.rt_rec_no = ?") + ") b",
                                  {year.settings.inf.finyr, rt_rec_no});
}

void count_broken_stock(const Year& year, std::vector<int> items) {
    std::erase(items, 0);
    if (items.empty())
        return;
    std::ranges::sort(items);
    const auto [first, last] = std::ranges::unique(items);
    items.erase(first, last);
    cor_brk_stk(year, {.codes = std::move(items)});
}

const QStringList& stock_trigger_tables() {
    static const QStringList tables{"PURCH1", "BPURCH1", "C_ORDER3"};
    return tables;
}

std::vector<int> cor_stk(const Year& year, const Rebuild& rebuild, const Progress& progress) {
    // A line drawn on another item's batch goes with both items, so that each stands where a rebuild of every
    // item puts it.
    const ListedItems items{.codes = rebuild.items.empty() ? rebuild.items
                                                           : with_items_drawn_across(year.db, rebuild.items),
                            .with_crossed = true};
    const Correction correction{stock_trigger_tables(),
                                items.are_all() ? QStringList{"C_ORDER3"} : QStringList{},
                                "The stock figures are unchanged."};
    progress("ReSetting Stock Balance");
    run_alone(year.db, correction,
              [&] { cum_stk_chk(year, items, rebuild.lregen || !items.are_all(), progress); });

    if (items.are_all() && rebuild.lregen)
        year.db.exec("ALTER TABLE c_order3 AUTO_INCREMENT = 1");
    if (items.are_all() && keeps_batch_wise_stock(year))
        year.db.exec("ALTER TABLE batch_stock AUTO_INCREMENT = 1");
    progress("Corrected");
    return items.codes;
}

ReadingAhead::ReadingAhead(const Year& year, std::vector<int> items, const QDate& from, bool reads_now)
    : db_(&year.db), settings_(&year.settings), items_(std::move(items)), from_(from) {
    last_sale_line_ = hold_sale_lines(year.db);
    hold_every_draw(year.db);
    if (reads_now)
        read();
}

void ReadingAhead::read() {
    if (reading_.valid())
        return;
    // The labels of the earlier lines, the most rows, come on a third connection beside the lines and draws,
    // in a snapshot taken as theirs is.
    labelling_ = std::async(std::launch::async, [endpoint = db_->endpoint(), database = db_->database(),
                                                 from = from_, items = items_]() {
        db::Connection reader(endpoint, database);
        const db::Snapshot snapshot(reader);
        Labels labels = read_labels_before(reader, {.codes = items}, from);
        put_by_line(labels);
        return labels;
    });
    reading_ =
        std::async(std::launch::async,
                   [endpoint = db_->endpoint(), database = db_->database(), &settings = *settings_,
                    from = from_, items = std::move(items_), last_sale_line = last_sale_line_]() mutable {
                       db::Connection reader(endpoint, database);
                       const db::Snapshot snapshot(reader);
                       ReadAhead ahead{.from = from};
                       ahead.draws = read_every_draw(reader, false);
                       put_by_line(ahead.draws);
                       ahead.lines = read_sale_lines({reader, settings, Side::A}, {.codes = items}, from);
                       ahead.lines.last_sale_line = last_sale_line;
                       ahead.lines.items = std::move(items);
                       return ahead;
                   });
}

ReadAhead ReadingAhead::take() {
    read();
    ReadAhead ahead = reading_.get();
    ahead.labels = labelling_.get();
    return ahead;
}

void regenerate_items_in_place(const Year& year, const std::vector<int>& items, const QDate& from,
                               const NewReturns& new_returns, ReadAhead* ahead) {
    if (items.empty())
        return;
    // As in a correction of the items, a line drawn on another item's batch goes with both items: its draw
    // comes off the batch that it stood on, which the replay holds only with that batch's item. A redraw from
    // a day finds such a line among the draws that it reads in any case, and only then seeks those items.
    const db::SessionFlag posting(year.db, "stock_posted");
    if (from.isValid() &&
        cum_stk_chk(year, ListedItems{.codes = items, .locks = true}, true, {}, from, new_returns, ahead))
        return;
    const ListedItems widened{
        .codes = with_items_drawn_across(year.db, items), .locks = true, .with_crossed = true};
    cum_stk_chk(year, widened, true, {}, from, new_returns, ahead);
}

bool correct_marked_stock(const Year& year, const Progress& progress) {
    // The mark seen turns to -1, still a mark, before the correction's transaction starts, so that the
    // correction reads every change that set it; a trigger marking the books meanwhile sets 1 again, which
    // the last write leaves standing.
    if (!year.db.exists("SELECT 1 FROM schema_version WHERE correct_stock <> 0"))
        return false;
    year.db.exec("UPDATE schema_version SET correct_stock = -1 WHERE correct_stock <> 0");
    cor_stk(year, {}, progress);
    year.db.exec("UPDATE schema_version SET correct_stock = 0 WHERE correct_stock = -1");
    return true;
}

void cor_stk(Session& session, const Rebuild& rebuild) {
    const std::vector<int> corrected = cor_stk(session.year(), rebuild, session.progress());
    session.create_master();
    for (const int item : corrected)
        emit session.item_changed({item});
    lookups::stock_corrected(session);
    session.prompter().notice("Done ! ");
}

} // namespace stock

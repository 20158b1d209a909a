/*
 * Writes the rows of documents to the database and reads back the terms, batches and accounts that
 * later rows draw on. A Table value steers the writes: whether a row must start as a placeholder,
 * and which side B table, if any, holds a twin under the same key. The last number of a series and
 * the main godown stay in memory once read, so rows written elsewhere afterwards do not change
 * them.
 */
#include "samples/store.h"

#include "db/transaction.h"

namespace samples {
namespace {

const std::string select_batches = "SELECT p_rec_no, pno, godown_no, batch, exp_dt, mrp, wh_sl_rate, "
                                   "flat_rate, gst, stock, stock1, boxsize FROM purch1 WHERE ";

std::string by_key(const Table& table) { return std::string(table.key) + " = ?"; }

} // namespace

// An exception from the work skips the commit. Numbers that next_number gave out meanwhile stay
// used, as its counters live outside the transaction.
void Store::atomically(const std::function<void()>& work) {
    db::Transaction transaction(db_);
    work();
    transaction.commit();
}

int Store::add(const Table& table, const Fields& row, bool billed) {
    // A placeholder carries only its key, as 0, for which MySQL gives out the next auto-increment
    // value.
    const int key =
        db_.insert(table.name, table.posts_on_update ? db::Assignments{{table.key, 0}} : row.columns());
    // The twin goes first: a batch's trigger hands its stock on to a twin that it expects to be posted.
    if (billed) {
        db_.insert(table.twin, {{table.key, key}});
        db_.update(table.twin, row.columns(), by_key(table), {key});
    }
    if (table.posts_on_update)
        db_.update(table.name, row.columns(), by_key(table), {key});
    return key;
}

void Store::rewrite(const Table& table, int key, const Fields& row, bool billed) {
    if (billed) {
        // Asked before the insert below, after which a twin exists in either case.
        const bool twin_is_new =
            !db_.exists(std::string("SELECT 1 FROM ") + table.twin + " WHERE " + by_key(table), {key});
        db_.exec(std::string("INSERT IGNORE INTO ") + table.twin + " (" + table.key + ") VALUES (?)", {key});
        db_.update(table.twin, row.columns(), by_key(table), {key});
        // A document billed now is paid on side B by what others have set against it already.
        if (twin_is_new && table.settled)
            db_.exec(std::string("UPDATE ") + table.twin + " t JOIN " + table.name + " m ON m." + table.key +
                         " = t." + table.key + " SET t." + table.settled + " = m." + table.settled +
                         " WHERE t." + table.key + " = ?",
                     {key});
    } else if (table.twin) {
        db_.exec(std::string("DELETE FROM ") + table.twin + " WHERE " + by_key(table), {key});
    }
    // The main row comes last, as in add, so the settled figure copied above is the one stored
    // before this change.
    db_.update(table.name, row.columns(), by_key(table), {key});
}

void Store::raise(const Table& table, int key, const std::string& column, Decimal amount) {
    const std::string change = " SET " + column + " = " + column + " + ? WHERE " + by_key(table);
    db_.exec("UPDATE " + (table.name + change), {amount, key});
    if (table.twin)
        db_.exec("UPDATE " + (table.twin + change), {amount, key});
}

void Store::draw(const DrawRow& draw) {
    add(tables::draws, {{"rec_type", draw.rec_type},
                        {"s_rec_no", draw.line},
                        {"p_rec_no", draw.batch},
                        {"quantity", draw.quantity}});
}

void send_transfers_nowhere(db::Connection& db, const std::vector<int>& batches) {
    if (batches.empty())
        return;
    // Transfers into a batch are found through gud_tran: with batch 7 and a transfer 31 whose
    // n_p_rec_no is 7, the draws with p_rec_no 7 or s_rec_no 31 are set to 0.
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE rec_type = 'T' AND p_rec_no > 0 AND (p_rec_no IN (?) "
            "OR s_rec_no IN (?))",
            {db::list(batches), db::list(db.all<int>("SELECT t_rec_no FROM gud_tran WHERE n_p_rec_no IN (?)",
                                                     {db::list(batches)}))});
}

ItemTerms Store::item(int code) {
    return db_.value<ItemTerms>("SELECT boxsize, casesize FROM product1 WHERE item_code = ?", {code});
}

// The left join keeps a party whose city is missing.
PartyTerms Store::party(int code) {
    return db_.value<PartyTerms>("SELECT c.out_state, c.idstate, l.cr_days, l.mr_code, l.balmthd, l.gstin "
                                 "FROM led_dbf l LEFT JOIN city c USING (city_code) WHERE l.ledcode = ?",
                                 {code});
}

Batch Store::batch(int key) { return db_.value<Batch>(select_batches + "p_rec_no = ?", {key}); }

std::vector<Batch> Store::batches_in_stock(int item) {
    return db_.all<Batch>(
        select_batches + "item_code = ? AND stock > 0 AND not_ef_stk <> 'Y' ORDER BY p_rec_no", {item});
}

bool Store::is_billed(int batch) { return db_.exists("SELECT 1 FROM bpurch1 WHERE p_rec_no = ?", {batch}); }

int Store::first_drawn(int sale_line) {
    return db_.value<int>(
        "SELECT p_rec_no FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = ? ORDER BY auto_id LIMIT 1",
        {sale_line});
}

int Store::control_account(const std::string& column) {
    return db_.value<int>("SELECT " + db::quoted(column) + " FROM ac_dbf");
}

int Store::next_number(const std::string& column, const std::string& from) {
    // Only the first call for a column and `from` asks the server: a highest number of 57 gives
    // 58, and the next call 59 from memory. The cast compares numbers kept as text by value, so 10
    // ranks above 9.
    const auto [last, is_new] = last_numbers_.try_emplace(column + ' ' + from);
    if (is_new)
        last->second = db_.value<int>("SELECT MAX(CAST(" + column + " AS SIGNED)) FROM " + from);
    return ++last->second;
}

int Store::main_godown() {
    // 0 also means not read yet, so while there is no godown each call asks again.
    if (main_godown_ == 0)
        main_godown_ = db_.value<int>("SELECT MIN(godown_no) FROM godown");
    return main_godown_;
}

} // namespace samples

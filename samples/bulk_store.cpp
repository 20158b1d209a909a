/*
 * Gathers rows in memory and writes them in bulk, standing in for the figures that triggers would
 * keep. Adding a row gives it a key at once and queues it by table and column list, while batches
 * are also remembered here, so that draws and stock lookups work on the remembered copies. Raised
 * amounts add up until the end. Finishing must come last and in its order: the queued rows go out
 * first, because stock and turnover are then worked out from the documents in the database.
 */
#include "samples/bulk_store.h"

#include "samples/audit.h"

namespace samples {
namespace {

// Calls `read` only when the key is new to the cache; a later request for it gets the stored
// value.
template <class Cache, class Read>
auto cached(Cache& cache, const typename Cache::key_type& key, Read read) {
    const auto [entry, is_new] = cache.try_emplace(key);
    if (is_new)
        entry->second = read();
    return entry->second;
}

/// Sets `columns` of many rows, each given as its key and its values, and hands them on to the twins.
void set_columns(db::Connection& db, const Table& table, std::vector<std::string> columns,
                 const std::vector<db::Values>& rows, bool on_top = false) {
    // Two lists grow side by side, one for the upsert and one for the twin. With `on_top`, a
    // column brk_stock gives "brk_stock = brk_stock + VALUES(brk_stock)", so the amount is added;
    // without it the value replaces the old one.
    std::string changes;
    std::string copies;
    for (const std::string& column : columns) {
        const std::string comma = changes.empty() ? "" : ", ";
        changes += comma + column + " = " + (on_top ? column + " + " : "") + "VALUES(" + column + ")";
        copies += comma + "b." + column + " = a." + column;
    }
    // The key goes in front, so each row must hold its key first and then its values in the order
    // of `columns`.
    columns.insert(columns.begin(), table.key);
    db::BulkInsert insert(db, table.name, columns, "ON DUPLICATE KEY UPDATE " + changes);
    for (const db::Values& row : rows)
        insert.add(row);
    insert.finish();
    // The twin copies finished values from the main table, so this must follow the last insert.
    // Running the additions on the twin as well would count them twice.
    if (table.twin)
        db.exec(std::string("UPDATE ") + table.twin + " b JOIN " + table.name + " a USING (" + table.key +
                ") SET " + copies);
}

// The order of values here must match the column lists in write_stock: packs, units, then cases if
// wanted.
std::vector<db::Values> stock_rows(const std::map<int, Stock>& stock, bool with_cases) {
    std::vector<db::Values> rows;
    for (const auto& [key, left] : stock) {
        rows.push_back({key, left.packs, left.units});
        if (with_cases)
            rows.back().emplace_back(left.cases);
    }
    return rows;
}

} // namespace

void BulkStore::finish() {
    for (auto& [columns, insert] : inserts_)
        insert.finish();
    write_raised_figures();
    write_stock();
    write_turnover();
}

int BulkStore::add(const Table& table, const Fields& row, bool billed) {
    const int key = next_number(table.key, table.name);
    queue(table.name, table.key, key, row);
    // The twin row carries the same key, which is what set_columns later joins the two tables on.
    if (billed)
        queue(table.twin, table.key, key, row);
    // Tables are told apart by address, so callers must pass the objects in `tables` themselves,
    // not copies.
    if (&table == &tables::batches)
        remember_batch(key, row);
    if (&table == &tables::batches && billed)
        billed_batches_.insert(key);
    if (&table == &tables::transfers)
        arrivals_[key] = {row.number("n_p_rec_no").to_int(),
                          Decimal(item(row.number("item_code").to_int()).units_per_pack())};
    return key;
}

void BulkStore::queue(const char* table, const char* key_column, int key, const Fields& row) {
    // A statement has one column list, so rows share an insert only if table, columns and column
    // order agree: columns a and b of table t give "t a b".
    std::string shape = table;
    db::Values values{key};
    values.reserve(row.columns().size() + 1);
    for (const auto& [column, value] : row.columns()) {
        (shape += ' ') += column;
        values.push_back(value);
    }
    auto insert = inserts_.find(shape);
    if (insert == inserts_.end()) {
        std::vector<std::string> columns{key_column};
        for (const db::Assignment& assignment : row.columns())
            columns.push_back(assignment.column);
        insert = inserts_.try_emplace(shape, db(), table, columns).first;
    }
    insert->second.add(std::move(values));
}

void BulkStore::remember_batch(int key, const Fields& row) {
    batches_[key] = {.p_rec_no = key,
                     .pno = row.number("pno").to_int(),
                     .godown_no = row.number("godown_no").to_int(),
                     .batch = row.text("batch"),
                     .exp_dt = row.text("exp_dt"),
                     .mrp = row.number("mrp"),
                     .wh_sl_rate = row.number("wh_sl_rate"),
                     .flat_rate = row.number("flat_rate"),
                     .gst = row.number("gst"),
                     .stock = row.number("stock"),
                     .stock1 = row.number("stock1"),
                     .boxsize = row.number("boxsize").to_int()};
    // A batch marked 'Y' can still be looked up by key, but is not offered by batches_in_stock.
    if (row.text("not_ef_stk") != "Y")
        batches_of_item_[row.number("item_code").to_int()].push_back(key);
}

void BulkStore::raise(const Table& table, int key, const std::string& column, Decimal amount) {
    // Amounts for one key add up, so raises of 2 and 3 become a single row of 5.
    raised_[{&table, column}][key] += amount;
}

void BulkStore::draw(const DrawRow& draw) {
    Store::draw(draw);
    // try_emplace leaves an existing entry alone, so later draws of the same line do not replace
    // its first batch.
    if (draw.rec_type == 'S')
        first_drawn_.try_emplace(draw.line, draw.batch);
    const auto batch = batches_.find(draw.batch);
    if (batch == batches_.end())
        return;
    batch->second.stock -= draw.packs;
    batch->second.stock1 -= draw.units;
    // What a transfer draws on a batch goes into the batch that it made.
    if (draw.rec_type != 'T')
        return;
    const auto made = arrivals_.find(draw.line);
    if (made == arrivals_.end() || made->second.first == draw.batch)
        return;
    if (const auto arrival = batches_.find(made->second.first); arrival != batches_.end()) {
        // The arrival gains whole packs and their units: a quantity of 3 at 10 units per pack adds
        // 3 to stock and 30 to stock1.
        arrival->second.stock += draw.quantity;
        arrival->second.stock1 += draw.quantity * made->second.second;
    }
}

ItemTerms BulkStore::item(int code) {
    // The qualified call reaches the base class lookup; a plain item(code) would come back here
    // without end.
    return cached(items_, code, [&] { return Store::item(code); });
}

PartyTerms BulkStore::party(int code) {
    return cached(parties_, code, [&] { return Store::party(code); });
}

int BulkStore::control_account(const std::string& column) {
    return cached(control_accounts_, column, [&] { return Store::control_account(column); });
}

// Key 0 means no batch and gives an empty one; another key that was never added here makes at()
// throw.
Batch BulkStore::batch(int key) { return key == 0 ? Batch{} : batches_.at(key); }

int BulkStore::first_drawn(int sale_line) {
    const auto found = first_drawn_.find(sale_line);
    return found == first_drawn_.end() ? 0 : found->second;
}

std::vector<Batch> BulkStore::batches_in_stock(int item) {
    std::vector<int>& keys = batches_of_item_[item];
    // Used-up batches leave the item's list itself, so later calls have fewer to look through. The
    // rest stay in the order they were added.
    std::erase_if(keys, [&](int key) { return batches_.at(key).stock <= 0; });
    std::vector<Batch> batches;
    for (const int key : keys)
        batches.push_back(batches_.at(key));
    return batches;
}

void BulkStore::write_raised_figures() {
    for (const auto& [figure, amounts] : raised_) {
        std::vector<db::Values> rows;
        for (const auto& [key, amount] : amounts)
            rows.push_back({key, amount});
        set_columns(db(), *figure.first, {figure.second}, rows, true);
    }
    // These amounts are added to what the table holds, so keeping them would count them again on
    // another call.
    raised_.clear();
}

void BulkStore::write_stock() {
    const StockFigures stock = stock_from_documents(db());
    set_columns(db(), tables::batches, {"stock", "stock1"}, stock_rows(stock.batches, false));
    set_columns(db(), tables::items, {"stock_qnt", "stock1_qnt", "case_stk"}, stock_rows(stock.side_a, true));
    set_columns(db(), tables::items, {"bstock_qnt", "bstock1_qn", "bcase_stk"},
                stock_rows(stock.side_b, true));
}

void BulkStore::write_turnover() {
    std::vector<db::Values> rows;
    for (const auto& [account, turnover] : turnover_from_documents(db())) {
        // Only positive account numbers are written, since the upsert would insert a row for a key
        // that the table lacks.
        if (account > 0)
            rows.push_back({account, turnover.debit, turnover.credit});
    }
    set_columns(db(), tables::accounts, {"cldr", "clcr"}, rows);
}

} // namespace samples

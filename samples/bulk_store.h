#pragma once

#include "db/bulk_insert.h"
#include "samples/store.h"

#include <unordered_map>
#include <unordered_set>

namespace samples {

/// Loads new documents many rows to a statement, into a company whose triggers are not installed yet.
/// It cannot edit, cancel or delete, nor settle a note. Masters must not change once a document used them.
class BulkStore : public Store {
public:
    using Store::Store;

    /// Writes the last rows, then the stock and ledger totals that the triggers would have kept.
    void finish();

    void atomically(const std::function<void()>& work) override { work(); }
    int add(const Table& table, const Fields& row, bool billed = false) override;
    void raise(const Table& table, int key, const std::string& column, Decimal amount) override;
    void draw(const DrawRow& draw) override;
    void keep_broken_stock(int item, Decimal packs) override {
        raise(tables::items, item, "brk_stock", packs);
    }

    ItemTerms item(int code) override;
    PartyTerms party(int code) override;
    Batch batch(int key) override;
    std::vector<Batch> batches_in_stock(int item) override;
    bool is_billed(int batch) override { return billed_batches_.contains(batch); }
    int first_drawn(int sale_line) override;
    int control_account(const std::string& column) override;

private:
    void queue(const char* table, const char* key_column, int key, const Fields& row);
    void remember_batch(int key, const Fields& row);
    void write_raised_figures();
    void write_stock();
    void write_turnover();

    /// One for each table and list of columns.
    std::map<std::string, db::BulkInsert> inserts_;
    std::map<std::pair<const Table*, std::string>, std::map<int, Decimal>> raised_;
    std::unordered_map<int, Batch> batches_;
    std::unordered_set<int> billed_batches_;
    /// The batch of each sale line's first draw.
    std::unordered_map<int, int> first_drawn_;
    /// The batch that each transfer line made, and its box size.
    std::unordered_map<int, std::pair<int, Decimal>> arrivals_;
    std::unordered_map<int, std::vector<int>> batches_of_item_;
    std::unordered_map<int, ItemTerms> items_;
    std::unordered_map<int, PartyTerms> parties_;
    std::unordered_map<std::string, int> control_accounts_;
};

} // namespace samples

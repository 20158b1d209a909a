#pragma once

#include "session/progress.h"
#include "session/year.h"
#include "stock/rebuild/stored_batches.h"

#include <unordered_map>
#include <unordered_set>

namespace db {
class WritingThread;
}

namespace stock {

struct TwinOfBatch;

/// The batches of a rebuild. Each starts with all that it brought in; the replay lowers those that are open.
/// A batch that a godown transfer made starts empty: it holds what the replay of its transfer moves into it.
class WorkingSet {
public:
    WorkingSet(const Year& year, const ListedItems& items, const Progress& progress);

    /// An item's open batches, in order of receipt.
    std::span<OpenBatch* const> batches_of(int item_code) const;
    /// Null for a batch that lines cannot draw on.
    OpenBatch* find(int p_rec_no) const;
    /// Null for a batch that a serial chosen on a line cannot take its pack of: the line takes the pack of an
    /// open batch, of one in transit, and of a batch here that brings nothing (a carried line the year before
    /// has emptied), which lines cannot draw on otherwise, whatever the batch holds; a customer's goods
    /// brought back of a sale's draw on a batch in transit come back into it.
    OpenBatch* find_for_serial(int p_rec_no) const;
    /// The item of a batch that `find` gave.
    static int item_of(const OpenBatch& batch) { return static_cast<const StoredBatch&>(batch).item_code; }
    /// Whether the batch is one of the items', open or not.
    bool holds(int p_rec_no) const { return listed_.are_all() || held_.contains(p_rec_no); }

    /// Starts the open batches, and those in transit, from what they hold as stored, in place of all that
    /// they brought in, for a replay of only the later lines, which first gives back what those drew.
    void start_from_stored();

    /// Stores what is left of every batch on both sides, and the items' totals. The triggers must be lifted.
    void write_back();

private:
    struct Remainder {
        Decimal packs;
        Decimal units;

        bool operator==(const Remainder&) const = default;
    };
    /// An item's stock on one side.
    struct Totals {
        Decimal packs;
        Decimal units;
        Decimal cases;

        /// Follows a batch as its trigger would.
        void move(const Remainder& from, const Remainder& to, const QString& casesize);
    };
    struct Item {
        Totals side_a;
        Totals side_b;
        std::vector<OpenBatch*> open;
    };
    struct Start {
        Remainder stored;
        Remainder gross;
    };

    Remainder gross_of(const StoredBatch& batch, bool is_returned_this_year) const;
    void count_gross(Totals& totals, const StoredBatch& batch) const;
    /// Gives the batches that their side B twins must follow.
    std::unordered_map<int, Remainder> write_side_a(db::WritingThread& writing);
    void write_side_b(std::span<const TwinOfBatch> twins, const std::unordered_map<int, Remainder>& copied,
                      db::WritingThread& writing);
    void write_totals(db::WritingThread& writing);

    const Year& year_;
    const ListedItems& listed_;
    const Progress& progress_;
    std::vector<StoredBatch> batches_;
    std::vector<Start> starts_; ///< One for each of `batches_`.
    std::unordered_map<int, OpenBatch*> open_;
    std::unordered_map<int, OpenBatch*> in_transit_;
    /// The batches here that lines cannot draw on, as they bring nothing: a serial's pack still leaves them.
    std::unordered_map<int, OpenBatch*> emptied_;
    std::unordered_set<int> held_; ///< Every batch of the items, where not all are.
    std::map<int, Item> items_;
};

} // namespace stock

#pragma once

#include "samples/store.h"
#include "samples/valuation.h"

#include <optional>

namespace samples {

/// Saves one document, new or in place of an old one. Its steps lie in the `write_*.cpp` files.
class Writer {
public:
    Writer(Store& store, Document document, const Saved* old);

    /// Each writes one family of documents. A writer serves for one call.
    Saved sale();
    Saved purchase();
    Saved opening_stock();
    Saved goods_return();
    Saved note();
    Saved transfer();
    Saved conversion();
    Saved draft();
    Saved voucher();

    /// What a return or note comes to.
    Decimal return_total() const { return rounded(document_.amount + bill_total() + document_.add_less); }

private:
    /// A line with what its item and the arithmetic add to it.
    struct Valued {
        const Line& line;
        ItemTerms item;
        LineValue value;
    };
    /// The batches that an outgoing line takes from, and the first of them.
    struct Allocation {
        std::vector<Draw> draws;
        Batch first;
    };

    // Headers and what hangs on them
    int write_header(const Table& table, Fields row);
    void write_narration(const char* ent_type);
    void write_charges(char src_type);
    void write_kept_return(Kind kind);
    /// `is_credit` tells of a return or note whether it is a credit note, whose own figure follows its
    /// splits.
    void write_splits(char vrec_type, int key, const std::vector<Split>& splits, bool is_credit = false);
    /// Whether the return or note is written as a credit note: as its kind says, unless a column is set.
    bool is_credited(bool by_kind) const;
    void write_scheme(char src_type, int line, Decimal amount);
    Decimal charges_total() const;
    Decimal bill_total() const;
    Decimal rounded(Decimal amount) const { return amount.round(document_.rounded ? 0 : 2); }
    Decimal cash_paid() const;

    // Lines
    std::vector<Valued> valued_lines(bool returned = false) const;
    Fields goods_columns(const Valued& valued) const;
    int old_line() const;
    int write_line(const Table& table, const Fields& row);
    void drop_leftover_lines(const Table& table);

    /// Shares the charges spread over a sale's lines out to them.
    void spread_charges();

    // Stock
    /// What a line takes out of stock or brings in, in its own unit.
    Decimal moved(const Valued& valued) const;
    Allocation allocate(const Valued& valued);
    static Fields label_of(const Line& line, const Batch& batch);
    void write_draws(char rec_type, int line_key, const Valued& valued, const Allocation& allocation);
    /// The columns of a batch that a line brings in; each of its quantity holds `per_quantity` packs.
    Fields batch_columns(const Valued& valued, int pno, char rec_type, const Decimal& per_quantity = 1) const;
    /// Writes a batch with the stock it brings in, or with none when `brings_stock` is false; with a side B
    /// twin where `billed` says so, by default where the document is billed.
    int write_batch(Fields row, int key = 0, bool brings_stock = true, std::optional<bool> billed = {});
    void write_batch_lines(int pno, char rec_type);

    // Sales and returns
    Fields sale_numbers();
    void write_sale_line(const Valued& valued);
    void clear_sale_details();
    Fields return_header();
    Fields return_line_columns(const Valued& valued) const;
    void write_return_line(const Valued& valued);
    /// Whether the return's lines are valued without their amount off: a customer's return of its own under
    /// calcode A.
    bool values_without_amount_off() const;
    int take_back(const Valued& valued);
    bool takes_back_billed(const Valued& valued);

    Store& store_;
    Document document_;
    const Saved* old_;
    PartyTerms party_;
    std::vector<Valued> lines_;
    Saved saved_;
    /// This is the return that its bill deducts.
    bool kept_on_bill_ = false;
};

/// Gives back what a document's splits settled, and deletes them.
void undo_splits(Store& store, char vrec_type, int key);

/// Undoes the splits of the returns of one SALEPUR inside a bill; the triggers take their broken goods out of
/// the broken stock as they go. With `only_kept` it takes just the return that the bill deducts, and deletes
/// it; the others go with the bill.
void remove_returns_inside(Store& store, char salepur, int bill, bool only_kept);

} // namespace samples

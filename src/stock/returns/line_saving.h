#pragma once

#include "db/rows/return1.h"
#include "db/rows/return2.h"
#include "posting/returns.h"
#include "session/year.h"

/// What the two savers of return lines share.
namespace stock {

/// The line types (`return2.salepur`) that the savers tell apart. Any other is a return of sound goods.
inline constexpr char breakage_line = 'B';
inline constexpr char broken_up_line = 'F';

/// The document whose lines are being saved.
struct ReturnEntry {
    Year year;
    rows::Return1 header; ///< As saved; its `tag_id` is the key of the twin's copy.
    bool is_bside = false;
    db::Connection* twin = nullptr; ///< The transfer company, if there is one.

    /// The company into which the lines are copied; null when they are not.
    db::Connection* mirror() const { return is_bside ? twin : nullptr; }
};

/// A free quantity ("2") or a deal ("10+1") as it is stored. A part that is worth 0 is empty.
struct FreeDeal {
    QString free;
    QString deal;

    static FreeDeal split(const QString& freedeal);
};

/// Runs the writes of one line, so that a failure undoes them in the company and in its twin.
void write_as_one(const ReturnEntry& entry, const std::function<void()>& writes);

/// Inserts the twin's copy of a local row and makes each point at the other. Gives the copy's key.
int insert_copy(const ReturnEntry& entry, const std::string& table, const std::string& key_column, int key,
                db::Assignments columns);

/// Inserts a line that holds only `columns`, and its copy. Gives its key.
int insert_line(const ReturnEntry& entry, db::Assignments columns = {});

/// A stored line, locked for the rest of the transaction; nothing when it is gone.
std::optional<rows::Return2> find_line(db::Connection& db, int rt_rec_no);

/// The same, but a line that is gone throws.
rows::Return2 stored_line(db::Connection& db, int rt_rec_no);

/// Deletes a line and its copy. The triggers undo its draws and its batch.
void delete_line(const ReturnEntry& entry, int rt_rec_no);

/// Whether the document's lines are returned on a sale bill or inside a purchase that is cancelled
/// (`::is_kept_on_a_cancelled_document`): they are part of it, and like it move no stock.
bool is_kept_on_a_cancelled_document(const ReturnEntry& entry);

/// Which books a move of broken stock reaches.
enum class BrokenStockIn { company_and_twin, twin_alone };

/// Moves an item's broken stock, in the twin too (or there alone, where the company's is counted afresh);
/// nothing for a line kept on a cancelled document.
void add_broken_stock(const ReturnEntry& entry, int item_code, Decimal packs,
                      BrokenStockIn books = BrokenStockIn::company_and_twin);

/// Sets the broken stock of a saved or removed line's items afresh from their documents, as its correction
/// counts it, whatever another program changed of the line or its return since its last save; the twin
/// moves by what the line moves there: `taken` (what it moves as it now stands, `broken_stock_moved_by`) less
/// `given_back` (what it moved at its last save on `earlier_item`). Item 0 is no item.
void recount_broken_stock(const ReturnEntry& entry, int earlier_item, Decimal given_back, int item,
                          Decimal taken);

/// In books kept by batch number, counts the items' stock by batch number afresh, as its rebuild counts it;
/// item 0 is no item. Nothing in other books.
void count_by_batch_number(const ReturnEntry& entry, std::vector<int> items);

/// What the calculators need of the header.
posting::ReturnHeader valuing_header(const ReturnEntry& entry, bool retail);

/// `columns` with further ones, which replace those of the same name.
db::Assignments with(db::Assignments columns, const db::Assignments& further);

} // namespace stock

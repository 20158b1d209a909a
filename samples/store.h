#pragma once

#include "db/connection.h"
#include "samples/fields.h"

#include <map>

namespace samples {

/// A table that documents are written to.
struct Table {
    const char* name;
    const char* key;
    /// The triggers post a row only when it is updated, so it starts as an empty placeholder.
    bool posts_on_update = false;
    /// Its side B table.
    const char* twin = nullptr;
    /// What the splits of other documents raise on it, which stands on its twin too.
    const char* settled = nullptr;
};

namespace tables {
inline constexpr Table sales{"c_order", "order_no", true, "bsales", "paid_amt"};
inline constexpr Table sale_lines{"c_order1", "s_rec_no", true, "bsales1"};
inline constexpr Table purchases{"purchase", "pno", false, "bpurchase", "paid_amt"};
inline constexpr Table batches{"purch1", "p_rec_no", true, "bpurch1"};
inline constexpr Table draws{"c_order3", "auto_id"};
inline constexpr Table returns{"return1", "return_no", true};
inline constexpr Table return_lines{"return2", "rt_rec_no"};
inline constexpr Table drafts{"draft", "d_rec_no", true};
inline constexpr Table voucher_lines{"vouchar", "v_rec_no"};
inline constexpr Table splits{"rct_det", "rct_rec_no"};
inline constexpr Table links{"oth_info", "auto_id"};
inline constexpr Table cards{"pymt_mode", "pid"};
inline constexpr Table narrations{"narration", "auto_id"};
inline constexpr Table transfers{"gud_tran", "t_rec_no"};
inline constexpr Table conversions{"conv_stk", "c_rec_no"};
inline constexpr Table accounts{"led_dbf", "ledcode"};
inline constexpr Table items{"product1", "item_code"};
} // namespace tables

/// What a line takes over from its item.
struct ItemTerms {
    int boxsize = 0;
    QString casesize;

    /// Loose units in a pack; never 0.
    int units_per_pack() const { return std::max(boxsize, 1); }
};
DB_ROW(ItemTerms, boxsize, casesize)

/// What a document takes over from its party.
struct PartyTerms {
    bool out_state = false;
    int idstate = 0;
    int cr_days = 0;
    int mr_code = 0;
    char balmthd = ' ';
    QString gstin;
};
DB_ROW(PartyTerms, out_state, idstate, cr_days, mr_code, balmthd, gstin)

/// A purchase line as an outgoing line sees it.
struct Batch {
    int p_rec_no = 0;
    int pno = 0;
    int godown_no = 0;
    QString batch;
    QString exp_dt;
    Decimal mrp;
    Decimal wh_sl_rate;
    Decimal flat_rate;
    Decimal gst;
    Decimal stock;
    Decimal stock1;
    int boxsize = 0; ///< The loose units of a pack of the batch; 0 as 1.
};
DB_ROW(Batch, p_rec_no, pno, godown_no, batch, exp_dt, mrp, wh_sl_rate, flat_rate, gst, stock, stock1,
       boxsize)

/// One row of C_ORDER3, with what it takes off its batch.
struct DrawRow {
    char rec_type = 'S';
    int line = 0;
    int batch = 0;
    Decimal quantity;
    Decimal packs;
    Decimal units;
};

/// Where the rows of documents go. This one sends each to the server at once, and the triggers post it.
class Store {
public:
    explicit Store(db::Connection& db) : db_(db) {}
    virtual ~Store() = default;

    db::Connection& db() { return db_; }

    /// Runs the writes of one document, all or none.
    virtual void atomically(const std::function<void()>& work);
    /// Adds a row, with its side B twin when `billed`, and gives its key.
    virtual int add(const Table& table, const Fields& row, bool billed = false);
    /// Changes a row, and makes, changes or deletes its twin.
    void rewrite(const Table& table, int key, const Fields& row, bool billed = false);
    /// Adds to a figure of a row and of its twin.
    virtual void raise(const Table& table, int key, const std::string& column, Decimal amount);
    /// Takes stock from a batch, or notes an estimate.
    virtual void draw(const DrawRow& draw);
    /// Broken goods that a return line just written brings into the item's broken stock (below 0: sends on
    /// from it). The server's triggers move the broken stock as the line is written, so this store does
    /// nothing; one without them keeps it.
    virtual void keep_broken_stock(int /*item*/, Decimal /*packs*/) {}

    /// What a master or batch holds; empty terms when there is no such row.
    virtual ItemTerms item(int code);
    virtual PartyTerms party(int code);
    virtual Batch batch(int key);
    /// The item's batches that have stock, oldest first.
    virtual std::vector<Batch> batches_in_stock(int item);
    /// Whether a batch has a side B twin.
    virtual bool is_billed(int batch);
    /// The batch that a sale line's first draw took from; 0 when it found none or has no draw.
    virtual int first_drawn(int sale_line);
    virtual int control_account(const std::string& column);

    /// The next number of a series: one above the highest `column` of the rows `from` a table.
    int next_number(const std::string& column, const std::string& from);
    /// The lowest godown; 0 when there is none.
    int main_godown();

private:
    db::Connection& db_;
    std::map<std::string, int> last_numbers_;
    int main_godown_ = 0;
};

/// A transfer moves goods only between two batches that hold stock. Before the batches go, or stop holding
/// stock, the transfers out of them and into them find no batch, and so give back what they moved.
void send_transfers_nowhere(db::Connection& db, const std::vector<int>& batches);

} // namespace samples

#include "transfer/export.h"

#include "core/case_size.h"
#include "core/deal.h"
#include "core/failure.h"
#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/bulk_update.h"
#include "db/error.h"
#include "db/row_copy.h"
#include "db/rows/bpurch1.h"
#include "db/rows/bpurchase.h"
#include "db/rows/bsales.h"
#include "db/rows/bsales1.h"
#include "db/rows/c_order.h"
#include "db/rows/c_order1.h"
#include "db/rows/c_order2.h"
#include "db/rows/oth_info.h"
#include "db/rows/purch1.h"
#include "db/rows/purchase.h"
#include "db/rows/return1.h"
#include "db/rows/return2.h"
#include "db/transaction.h"
#include "db/writing_thread.h"
#include "session/codes.h"
#include "session/year.h"
#include "stock/rebuild/outgoing_lines.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/rebuild/stored_batches.h"
#include "transfer/invoice_import.h"

#include <algorithm>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <tuple>

namespace transfer {
namespace {

using Names = std::vector<std::string>;

// The columns that each copy takes from its original, besides those that it is given.
const Names purchase_columns{
    "invno",     "invsedt",    "invrcvdt",  "totval",     "invval",     "inv_stat",  "carrier_cd",
    "lr_no",     "lr_date",    "lr_given",  "topay_paid", "rnd_amt",    "cash",      "pur_type",
    "vat_on",    "vat_on_fr",  "tax_in_rt", "cash_dis",   "vat_ic",     "rd_per_no", "no_of_case",
    "cs_dis_on", "cs_dis_amt", "dis_amt",   "chalno",     "chaldate",   "chq_dd_no", "vehicle_no",
    "due_date",  "inv_type",   "taxtype",   "prd_val1",   "prd_val2",   "prd_val3",  "tax1",
    "tax2",      "tax3",       "less",      "cntrl_box",  "not_ef_stk", "is_gst",    "cdper_on_prdamt",
    "exp_per",   "tcs_amt",    "tcs_per"};
const Names bpurchase_columns{"invno",           "invsedt",    "invrcvdt", "cash",       "totval",
                              "invval",          "lr_no",      "lr_date",  "lr_given",   "topay_paid",
                              "inv_stat",        "rnd_amt",    "pur_type", "vat_on",     "vat_on_fr",
                              "tax_in_rt",       "cash_dis",   "vat_ic",   "cs_dis_amt", "cs_dis_on",
                              "rd_per_no",       "no_of_case", "inv_type", "carrier_cd", "is_gst",
                              "cdper_on_prdamt", "exp_per",    "tcs_amt",  "tcs_per"};
const Names purchase_link_columns{"ent_type",  "per",      "on_amt",    "amount",  "eff_vat",
                                  "not_ef_vl", "trgt_ord", "data_type", "src_type"};
// The quantities of a batch are written by an update once the line and its twin stand, so that the
// triggers raise the item's stock on both sides.
const Names batch_columns{"batch",      "pur_price",  "wh_sl_rate", "sale_pri_2", "discount",   "bst",
                          "cst",        "exc_rate",   "mrp",        "calcode",    "exp_dt",     "godown_no",
                          "locked",     "mfg_code",   "adjustment", "boxsize",    "tax_o_free", "vat_amt",
                          "cst_amt",    "igst_amt",   "discount1",  "incl_tax",   "vat_on",     "case_rate",
                          "case_qnt",   "oth_charge", "disc_amt",   "tax_in_rt",  "margin_per", "in_transit",
                          "not_ef_stk", "flat_rate",  "rec_type",   "gst",        "oth_chr_am", "oth_chr_pr",
                          "out_state",  "casesize3",  "disc_mth",   "disc1_amt",  "net_rate"};
const Names twin_batch_columns{
    "batch",      "pur_price", "s_bonus",    "wh_sl_rate", "sale_pri_2", "discount",   "discount1",
    "bst",        "cst",       "exc_rate",   "mrp",        "calcode",    "godown_no",  "exp_dt",
    "mfg_code",   "boxsize",   "tax_o_free", "vat_amt",    "cst_amt",    "igst_amt",   "locked",
    "adjustment", "incl_tax",  "vat_on",     "case_rate",  "case_qnt",   "oth_charge", "disc_amt",
    "tax_in_rt",  "flat_rate", "rec_type",   "not_ef_stk", "gst",        "oth_chr_am", "oth_chr_pr",
    "out_state",  "casesize3", "disc_mth",   "disc1_amt",  "net_rate"};
// A sale is written with its amount, and posted with the others once they all stand.
const Names sale_columns{"date",       "time",      "total",   "bill_no",    "s_no",     "bil_status",
                         "vat_on",     "vat_on_fr", "rounded", "calcode",    "case_eff", "inv_type",
                         "challan_no", "sale_type", "app_no",  "not_ef_stk", "ser_code", "user_id",
                         "system_id",  "hypo_code", "oth_amt", "due_on",     "is_gst",   "bill_suffix",
                         "reg_unreg",  "idstate",   "tcs_amt", "tcs_per"};
const Names twin_sale_columns{"bill_no",    "date",      "total",      "time",     "rounded",     "tx_inv",
                              "bil_status", "vat_on",    "vat_on_fr",  "yes_tin",  "calcode",     "inv_type",
                              "case_eff",   "sale_type", "not_ef_stk", "ser_code", "user_id",     "system_id",
                              "hypo_code",  "oth_amt",   "due_on",     "is_gst",   "bill_suffix", "reg_unreg",
                              "idstate",    "tcs_amt",   "tcs_per"};
const Names dispatch_columns{"tr_no",   "tr_date", "no_of_case", "orderno",  "order_dt", "prv_mrk", "pymt_dt",
                             "book_no", "sl_no",   "rrcpt_no",   "rstation", "oth_doc",  "veh_no"};
const Names charge_columns{"ent_type",  "amount",   "per",       "on_amt",  "eff_vat",
                           "not_ef_vl", "trgt_ord", "data_type", "src_type"};
const Names salesman_columns{"ent_type",  "amount",   "per", "on_amt",   "eff_vat",  "not_ef_vl", "trgt_ord",
                             "data_type", "src_type", "gst", "sgst_amt", "cgst_amt", "igst_amt"};
const Names sale_line_columns{
    "quantity",   "discount",   "ic",           "cst",     "sale_price", "mrp",          "tax_o_free",
    "exc_rate",   "boxsize",    "incl_tax",     "vat_on",  "tax_in_rt",  "case_qnt",     "casesize",
    "rate_of",    "disc_amt",   "vat_amt",      "cst_amt", "igst_amt",   "porder",       "qnt_unit",
    "mark_chr",   "not_ef_stk", "pr_vat_on",    "prd_amt", "vat_eff",    "disc_per_amt", "godown_no",
    "scm_amt",    "free",       "deal",         "tot_qnt", "exp_dt",     "batch",        "gst",
    "oth_chr_am", "oth_chr_pr", "ad_chr_per_u", "net_rate"};
const Names scheme_columns{"ent_type", "data_code", "amount",   "per",       "on_amt",
                           "eff_vat",  "not_ef_vl", "trgt_ord", "data_type", "src_type"};
// A return takes its amounts by an update, which is what posts it.
const Names return_columns{"vno",        "date",       "salepur",   "ser_chr",    "ref_no",   "rnd_amt",
                           "rounded",    "vat_on",     "vat_on_fr", "cash_dis",   "cn_no",    "retail",
                           "cn_date",    "credit_nt",  "ser_code",  "status",     "against",  "tax",
                           "eff_tax_ac", "eff_amount", "doc_no",    "doc_date",   "order_no", "claim_ac",
                           "mr_code",    "with_bill",  "eff_ac",    "not_ef_stk", "case_eff", "is_gst"};
const Names return_line_columns{
    "batch",     "org_qnt",    "quantity",   "calcode",   "rate",      "sell_rate", "ic",
    "cst",       "discount",   "bill_no",    "bill_date", "vat_amt",   "cst_amt",   "igst_amt",
    "exc_rate",  "tax_o_free", "incl_tax",   "vat_on",    "discount1", "mrp",       "casesize",
    "pr_vat_on", "boxsize",    "exp_dt",     "reason",    "tax_in_rt", "salepur",   "rate_of",
    "disc_amt",  "inv_no",     "inv_date",   "ledcode",   "pur_price", "pvat_on",   "ptax_o_fre",
    "p_disc",    "p_freedeal", "p_exc_rate", "p_bst",     "p_cst",     "p_calcode", "not_ef_stk",
    "case_qnt",  "qnt_unit",   "vat_eff",    "godown_no", "scm_amt",   "prd_amt",   "disc_per_amt",
    "free",      "deal",       "gst"};

db::CopyColumns taking(const Names& columns) { return {.only = columns, .new_key = true}; }

/// A code of the open company with the tag that it has, or names nothing.
struct Tagged {
    int code = 0;
    QString name;
    int tag_id = 0;
    bool found = false;
};
DB_ROW(Tagged, code, name, tag_id, found)

/// Where a code is used: the document and, for a line, the line's key.
struct Use {
    int document = 0;
    int line = 0;
    int code = 0;
};
DB_ROW(Use, document, line, code)

/// The tags of the parties and ledgers, and of the items, that a run names, each read once.
class Tags {
public:
    Tags(db::Connection& company, const std::set<int>& ledgers, const std::set<int>& items) {
        read(company,
             "SELECT ledcode AS code, ledname AS name, tag_id, 1 AS found FROM led_dbf WHERE ledcode IN (?)",
             ledgers, ledgers_);
        read(
            company,
            "SELECT item_code AS code, item_name AS name, tag_id, 1 AS found FROM product1 WHERE item_code IN (?)",
            items, items_);
    }

    const Tagged& ledger(int code) const { return find(ledgers_, code); }
    const Tagged& item(int code) const { return find(items_, code); }
    /// What a party or ledger code becomes there: its tag, or itself when it names no ledger.
    int ledger_there(int code) const {
        const Tagged& ledger = this->ledger(code);
        return ledger.found ? ledger.tag_id : code;
    }
    /// The same for an item; the lines of a note by tax rate name none.
    int item_there(int code) const {
        const Tagged& item = this->item(code);
        return item.found ? item.tag_id : code;
    }

private:
    static void read(db::Connection& db, const std::string& sql, const std::set<int>& codes,
                     std::map<int, Tagged>& into) {
        db.each<Tagged>(sql, {db::list(codes)}, [&](const Tagged& tagged) { into[tagged.code] = tagged; });
    }
    static const Tagged& find(const std::map<int, Tagged>& tags, int code) {
        static const Tagged none;
        const auto found = tags.find(code);
        return found == tags.end() ? none : found->second;
    }

    std::map<int, Tagged> ledgers_;
    std::map<int, Tagged> items_;
};

/// The uses of codes by the documents of the period, of one kind, in the order of their keys.
struct Uses {
    std::vector<Use> parties;
    std::vector<Use> ledgers;
    std::vector<Use> items;
};

const std::string sale_range = "s.date BETWEEN ? AND ?";
const std::string purchase_range = "p.invrcvdt BETWEEN ? AND ?";
const std::string return_range = "r.date BETWEEN ? AND ? AND r.salepur NOT IN ('J', 'K')";

/// One kind of document: its heads (as `alias` in `range`, which picks those of the period) and its lines (as
/// `l`), which name their head by the same `key`.
struct Documents {
    std::string heads;
    std::string alias;
    std::string key;
    std::string lines;
    std::string line_no;
    const std::string& range;
};

/// The uses of one kind of document: each head's party, the given uses of ledgers, and each line's item.
Uses uses_of(db::Connection& db, const Documents& kind, const db::Values& period, std::vector<Use> ledgers) {
    const std::string key = kind.alias + "." + kind.key;
    const std::string line_no = "l." + kind.line_no;
    return {db.all<Use>("SELECT " + key + " AS document, " + kind.alias + ".ledcode AS code FROM " +
                            kind.heads + " " + kind.alias + " WHERE " + kind.range + " ORDER BY " + key,
                        period),
            std::move(ledgers),
            db.all<Use>("SELECT " + key + " AS document, " + line_no + " AS line, l.item_code AS code FROM " +
                            kind.lines + " l JOIN " + kind.heads + " " + kind.alias + " ON " + key + " = l." +
                            kind.key + " WHERE " + kind.range + " ORDER BY " + key + ", " + line_no,
                        period)};
}

Uses sale_uses(db::Connection& db, const db::Values& period) {
    // Of the salesman rows only the first of a sale is copied.
    return uses_of(
        db, {"c_order", "s", "order_no", "c_order1", "s_rec_no", sale_range}, period,
        db.all<Use>("SELECT o.src_rec_no AS document, o.data_code AS code FROM oth_info o JOIN c_order s ON "
                    "s.order_no = o.src_rec_no WHERE " +
                        sale_range +
                        " AND o.src_type = 'S' AND (o.ent_type IN ('+', '-') OR o.ent_type = 'SLMR' AND "
                        "o.auto_id = (SELECT MIN(f.auto_id) FROM oth_info f WHERE f.ent_type = 'SLMR' AND "
                        "f.src_type = 'S' AND f.src_rec_no = o.src_rec_no)) ORDER BY o.src_rec_no, o.auto_id",
                    period));
}

Uses purchase_uses(db::Connection& db, const db::Values& period) {
    return uses_of(
        db, {"purchase", "p", "pno", "purch1", "p_rec_no", purchase_range}, period,
        db.all<Use>("SELECT o.src_rec_no AS document, o.data_code AS code FROM oth_info o JOIN purchase p ON "
                    "p.pno = o.src_rec_no WHERE " +
                        purchase_range +
                        " AND o.src_type = 'P' AND o.ent_type <> 'PEXP' ORDER BY o.src_rec_no, o.auto_id",
                    period));
}

Uses return_uses(db::Connection& db, const db::Values& period) {
    return uses_of(db, {"return1", "r", "return_no", "return2", "rt_rec_no", return_range}, period, {});
}

db::Values period_values(const Period& period) { return {period.from, period.to}; }

/// The lines of the check for one kind of document: each document's party, ledgers and items in turn.
void list_untagged(const Uses& uses, const Tags& tags, QStringList& lines) {
    std::map<int, QStringList> by_document;
    for (const auto* ledger_uses : {&uses.parties, &uses.ledgers})
        for (const Use& use : *ledger_uses)
            if (const Tagged& ledger = tags.ledger(use.code); ledger.found && ledger.tag_id == 0)
                by_document[use.document] << ledger.name.trimmed() + " Not Tagged !";
    for (const Use& use : uses.items)
        if (const Tagged& item = tags.item(use.code); item.found && item.tag_id == 0)
            by_document[use.document] << item.name.trimmed() + " Not Tagged";
    for (const auto& [document, found] : by_document)
        lines << found;
}

struct Run {
    Uses sales, purchases, returns;
    Tags tags;
};

Run read_run(db::Connection& company, const Period& period) {
    const db::Values values = period_values(period);
    Uses sales = sale_uses(company, values);
    Uses purchases = purchase_uses(company, values);
    Uses returns = return_uses(company, values);
    std::set<int> ledgers, items;
    for (const Uses* uses : {&sales, &purchases, &returns}) {
        for (const auto* ledger_uses : {&uses->parties, &uses->ledgers})
            for (const Use& use : *ledger_uses)
                ledgers.insert(use.code);
        for (const Use& use : uses->items)
            items.insert(use.code);
    }
    Tags tags(company, ledgers, items);
    return {std::move(sales), std::move(purchases), std::move(returns), std::move(tags)};
}

template <class Key, class Row>
std::vector<const Row*> rows_of(const std::multimap<Key, Row>& rows, Key key) {
    std::vector<const Row*> found;
    for (auto [at, end] = rows.equal_range(key); at != end; ++at)
        found.push_back(&at->second);
    return found;
}

std::vector<int> documents_of(const std::vector<Use>& parties) {
    std::vector<int> keys;
    for (const Use& use : parties)
        keys.push_back(use.document);
    return keys;
}

/// Rows in the order of a column of theirs.
template <class Row, class Member>
std::vector<Row> sorted_by(std::vector<Row> rows, Member member) {
    std::ranges::sort(rows, {}, member);
    return rows;
}

/// Groups rows read in one query by a column of theirs.
template <class Row, class Member>
std::multimap<int, Row> grouped(std::vector<Row> rows, Member member) {
    std::multimap<int, Row> by;
    for (Row& row : rows) {
        const int key = row.*member;
        by.emplace(key, std::move(row));
    }
    return by;
}

/// Rows to copy into one table, with the values of the columns that each is given, written together.
template <class Row>
class Pending {
public:
    void add(const Row& row, db::Values given) { rows_.emplace_back(&row, std::move(given)); }
    /// Writes them all, a few thousand to a statement, each on the `writing` thread where one is given.
    void write(db::Connection& to, const db::CopyColumns& columns, const std::vector<std::string>& given,
               db::WritingThread* writing = nullptr) {
        db::BulkCopyOf<Row> copy(to, columns, given, writing);
        for (auto& [row, values] : rows_)
            copy.add(*row, std::move(values));
        copy.finish();
    }

private:
    std::vector<std::pair<const Row*, db::Values>> rows_;
};

/// Hands out the keys of a table's copies, above any that the table or the tables that share its keys hold.
/// Reading their last keys for update holds their ends until the commit, so that no other writer takes one of
/// them meanwhile; the copies are then written many to a statement, and their dependent rows with them.
class Keys {
public:
    Keys(db::Connection& to, const std::vector<std::string>& tables, const std::string& key) {
        for (const std::string& table : tables) {
            next_ = std::max(
                next_,
                to.value<int>("SELECT COALESCE(MAX(" + key + "), 0) FROM " + table + " FOR UPDATE") + 1);
            // Another user's row that waits for the copy's locks has its key already, though it is not in the
            // table yet: the copy's keys start above it.
            next_ = std::max(next_, to.value<int>("SELECT COALESCE(MAX(auto_increment), 0) FROM "
                                                  "information_schema.tables WHERE table_schema = DATABASE() "
                                                  "AND table_name = ?",
                                                  {table}));
        }
    }
    int take() { return next_++; }

private:
    int next_ = 1;
};

/// Sets columns of rows already written, a few thousand to a statement, so that their update triggers post
/// them as an entry screen's second write does. Nothing is sent before `write`, when the rows stand.
class LaterValues {
public:
    LaterValues(std::string table, std::vector<std::string> columns)
        : table_(std::move(table)), columns_(std::move(columns)) {}
    void add(db::Values row) { rows_.push_back(std::move(row)); }
    void write(db::Connection& to, db::WritingThread* writing = nullptr) {
        // Every column but the first, the key.
        std::string tail = "ON DUPLICATE KEY UPDATE ";
        for (size_t at = 1; at < columns_.size(); ++at)
            tail += (at > 1 ? ", " : "") + db::quoted(columns_[at]) + " = VALUES(" +
                    db::quoted(columns_[at]) + ")";
        db::BulkInsert insert(to, table_, columns_, tail, writing);
        for (db::Values& row : rows_)
            insert.add(std::move(row));
        insert.finish();
    }

private:
    std::string table_;
    std::vector<std::string> columns_;
    std::vector<db::Values> rows_;
};

/// Whether the settings there say that a draw on no batch, as every copied one is, moves no stock.
bool estimates_move_no_stock(db::Connection& to) {
    return !to.exists("SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1");
}

/// What the copy of a period has to pass on from one kind of document to the next.
/// A vehicle sale's line there, and the batch that the line drew on here.
struct VehicleDraw {
    int s_rec_no = 0;
    int p_rec_no = 0;
    Decimal quantity;
    int boxsize = 1;
};
DB_ROW(VehicleDraw, s_rec_no, p_rec_no, quantity, boxsize)

struct Copied {
    /// The batches of goods taken back, by their keys here and there.
    std::map<int, int> taken_back;
    /// Every batch copied, by its keys here and there.
    std::map<int, int> batches;
    /// Every sale line copied, by its keys here and there.
    std::map<int, int> sale_lines;
    /// The key there of the first return line copied; those after it are copies too.
    int first_return_line = 0;
    /// The batches of goods taken back that the run copied and that no live return of the period names,
    /// by their keys here and there: a return of another day may name them, which an earlier run copied.
    std::map<int, int> unreturned;
    /// The copies there, made by earlier runs, of batches of goods taken back that a live return of the
    /// run names, and whether that return was a retail one.
    std::map<int, bool> returned_into_earlier;
    /// A vehicle sale keeps the vehicles that it took, which no rebuild chooses again: its lines there and
    /// the batches here.
    std::vector<VehicleDraw> vehicles;
    std::set<int> vehicle_items;
};

/// A batch's packs and loose units.
struct BatchStock {
    Decimal packs;
    Decimal units;
};

struct ReturnedBatch {
    int p_rec_no = 0;
    bool retail = false;
};
DB_ROW(ReturnedBatch, p_rec_no, retail)

/// The batches of goods taken back that a live return of the period, dated in the year there, names, and
/// whether that return was a retail one, as a return inside a retail bill is. A return on or beside a bill
/// lending cash, or kept on a cancelled bill, brought nothing back, nor did a line that moves no stock, by
/// its own mark or its return's.
std::map<int, bool> returned_batches(db::Connection& from, const db::Values& period,
                                     const QDate& year_start) {
    db::Values values = period;
    values.push_back(year_start);
    std::map<int, bool> returned;
    from.each<ReturnedBatch>(
        "SELECT l.p_rec_no, r.retail = 'Y' OR r.salepur = 'J' AND EXISTS (SELECT 1 FROM "
        "c_order s WHERE s.order_no = r.order_no AND s.sale_type = 'R') AS retail FROM return2 l "
        "JOIN return1 r ON r.return_no = l.return_no WHERE " +
            return_range + " AND r.status <> 'X' AND NOT " + is_inside_cash_lent_or_cancelled("r") +
            " AND NOT " + moves_no_stock("r", "l") + " AND r.date >= ? AND l.p_rec_no > 0",
        values, [&](const ReturnedBatch& row) { returned[row.p_rec_no] = row.retail; });
    return returned;
}

/// What a copied batch holds before anything draws on it, as a rebuild counts it: nothing for a line that
/// moves no stock; goods taken back only while a live return names them, and their loose units only when it
/// was a retail one.
BatchStock starting_stock(const rows::Purch1& line, std::optional<bool> returned_retail) {
    const int box = line.boxsize == 0 ? 1 : line.boxsize;
    const Decimal free = free_on_top(line.free, line.deal);
    if (line.rec_type == taken_back_batch) {
        if (!returned_retail)
            return {};
        const stock::Received brought{line.quantity, free, 0, *returned_retail ? line.l_qnt : 0, box};
        return {brought.packs(), brought.units()};
    }
    if (line.not_ef_stk == 'Y')
        return {};
    const stock::Received brought{line.quantity, free, leading_number(line.short_qnt), line.l_qnt, box};
    return {brought.packs(), brought.units()};
}

/// The same for the twin, which is written with its line's quantities: goods taken back follow their line,
/// and a twin that moves no stock holds none.
BatchStock twin_starting_stock(const rows::Purch1& line, const rows::Bpurch1& twin,
                               const BatchStock& line_stock) {
    if (line.rec_type == taken_back_batch && line.not_ef_stk != 'Y')
        return line_stock;
    if (twin.rec_type == taken_back_batch || twin.not_ef_stk == 'Y')
        return {};
    const stock::Received brought{line.quantity, free_on_top(line.free, line.deal),
                                  leading_number(line.short_qnt), line.l_qnt,
                                  line.boxsize == 0 ? 1 : line.boxsize};
    return {brought.packs(), brought.units()};
}

struct ItemCases {
    int item_code = 0;
    QString casesize;
};
DB_ROW(ItemCases, item_code, casesize)

/// The case sizes of the items there that the purchases of the run name, where the books there ask for a
/// secondary unit and the item has one; none otherwise.
std::map<int, QString> case_sizes_there(db::Connection& to, const YearSettings& there, const Run& run) {
    std::map<int, QString> sizes;
    if (there.ask.ask_sec_unit != 'Y')
        return sizes;
    std::set<int> codes;
    for (const Use& use : run.purchases.items)
        codes.insert(run.tags.item_there(use.code));
    if (codes.empty())
        return sizes;
    to.each<ItemCases>("SELECT item_code, casesize FROM product1 WHERE casesize <> '' AND item_code IN (?)",
                       {db::list(codes)},
                       [&](const ItemCases& item) { sizes[item.item_code] = item.casesize; });
    return sizes;
}

/// What the copy of the purchases reads here: the batches that returns name (`returned`) once the year there
/// is known.
struct PurchaseRows {
    std::multimap<int, rows::Purchase> headers;
    std::multimap<int, rows::Bpurchase> twins;
    std::multimap<int, rows::OthInfo> links;
    std::multimap<int, rows::Purch1> lines;
    std::multimap<int, rows::Bpurch1> twin_lines;
    std::map<int, bool> returned;
};

PurchaseRows read_purchases(db::Connection& from, const db::Values& period) {
    PurchaseRows read;
    read.headers =
        grouped(from.all<rows::Purchase>("SELECT p.* FROM purchase p WHERE " + purchase_range, period),
                &rows::Purchase::pno);
    read.twins = grouped(
        from.all<rows::Bpurchase>(
            "SELECT t.* FROM bpurchase t JOIN purchase p ON p.pno = t.pno WHERE " + purchase_range, period),
        &rows::Bpurchase::pno);
    // The import mark names a purchase there, not a ledger, and is never copied.
    read.links = grouped(from.all<rows::OthInfo>("SELECT o.* FROM oth_info o JOIN purchase p ON p.pno = "
                                                 "o.src_rec_no WHERE " +
                                                     purchase_range +
                                                     " AND o.src_type = 'P' AND o.ent_type <> 'PEXP' ORDER "
                                                     "BY o.auto_id",
                                                 period),
                         &rows::OthInfo::src_rec_no);
    read.lines =
        grouped(from.all<rows::Purch1>("SELECT l.* FROM purch1 l JOIN purchase p ON p.pno = l.pno WHERE " +
                                           purchase_range + " ORDER BY l.p_rec_no",
                                       period),
                &rows::Purch1::pno);
    read.twin_lines =
        grouped(from.all<rows::Bpurch1>("SELECT t.* FROM bpurch1 t JOIN purch1 l ON l.p_rec_no = "
                                        "t.p_rec_no JOIN purchase p ON p.pno = l.pno WHERE " +
                                            purchase_range,
                                        period),
                &rows::Bpurch1::p_rec_no);
    return read;
}

void copy_purchases(db::Connection& to, const Run& run, const PurchaseRows& read, const YearSettings& there,
                    Copied& copied, Exported& done) {
    const std::vector<int> keys = documents_of(run.purchases.parties);
    const auto& [headers, twins, links, lines, twin_lines, returned] = read;

    Keys purchase_keys(to, {"purchase", "bpurchase"}, "pno"),
        line_keys(to, {"purch1", "bpurch1"}, "p_rec_no");
    Pending<rows::Purchase> new_headers;
    Pending<rows::Bpurchase> new_twins;
    Pending<rows::OthInfo> new_links;
    // Each batch is written with its quantities and the stock that a rebuild gives it before anything draws
    // on it, its twin likewise. Their items' totals are left as they stand: the redraw, which takes every
    // item of the run, writes each item's totals on both sides afresh from all its batches.
    Pending<rows::Purch1> new_lines;
    Pending<rows::Bpurch1> new_twin_lines;
    const auto case_sizes = case_sizes_there(to, there, run);
    for (const int key : keys) {
        const rows::Purchase& header = headers.find(key)->second;
        const int party = run.tags.ledger_there(header.ledcode);
        const int pno = purchase_keys.take();
        // The copy has no voucher rows, so it names none, and its deletion there takes no other's. The
        // payments that settled it stay here, so nothing is paid on it there beyond its cash.
        new_headers.add(header, {pno, party, 0, Decimal()});
        for (const rows::Bpurchase* twin : rows_of(twins, key))
            new_twins.add(*twin, {pno, party, 0, Decimal()});
        for (const rows::OthInfo* link : rows_of(links, key))
            if (const Tagged& ledger = run.tags.ledger(link->data_code); ledger.found)
                new_links.add(*link, {pno, ledger.tag_id});
        for (const rows::Purch1* line : rows_of(lines, key)) {
            // The batch that a godown move made stands under the purchase's number, but it is the move's,
            // which is not copied: there the goods are all in the purchase's own batch.
            if (line->rec_type == 'T')
                continue;
            const int item = run.tags.item_there(line->item_code);
            const int p_rec_no = line_keys.take();
            copied.batches[line->p_rec_no] = p_rec_no;
            const auto back = returned.find(line->p_rec_no);
            if (line->rec_type == taken_back_batch)
                (back != returned.end() ? copied.taken_back : copied.unreturned)[line->p_rec_no] = p_rec_no;
            const BatchStock stock =
                starting_stock(*line, back == returned.end() ? std::nullopt : std::optional(back->second));
            // Where the books there ask for a secondary unit, a line without a case size has its item's, as
            // their stock rebuild gives it; its twin the same, which stays a copy of its line.
            const auto item_cases = case_sizes.find(item);
            const bool takes_items_cases = is_blank(line->casesize) && item_cases != case_sizes.end();
            const QString casesize = takes_items_cases ? item_cases->second : line->casesize;
            const db::Values quantities{line->quantity, line->free,  line->deal,  line->short_qnt,
                                        line->l_qnt,    stock.packs, stock.units, casesize};
            db::Values given{p_rec_no, pno, item};
            given.insert(given.end(), quantities.begin(), quantities.end());
            new_lines.add(*line, given);
            for (const rows::Bpurch1* twin : rows_of(twin_lines, line->p_rec_no)) {
                const BatchStock twin_stock = twin_starting_stock(*line, *twin, stock);
                db::Values twin_given{p_rec_no,
                                      pno,
                                      item,
                                      line->boxsize,
                                      line->quantity,
                                      line->free,
                                      line->deal,
                                      line->short_qnt,
                                      line->l_qnt,
                                      twin_stock.packs,
                                      twin_stock.units,
                                      takes_items_cases && is_blank(twin->casesize) ? casesize
                                                                                    : twin->casesize};
                new_twin_lines.add(*twin, std::move(twin_given));
            }
        }
        ++done.purchases;
    }
    const std::vector<std::string> header_given{"pno", "ledcode", "vno", "paid_amt"},
        line_given{"p_rec_no",  "pno",   "item_code", "quantity", "free",    "deal",
                   "short_qnt", "l_qnt", "stock",     "stock1",   "casesize"},
        twin_given{"p_rec_no", "pno",       "item_code", "boxsize", "quantity", "free",
                   "deal",     "short_qnt", "l_qnt",     "stock",   "stock1",   "casesize"};
    // The server writes each statement while the next is made here. The lines come with their stock, which
    // the redraw posts: the insert triggers of batches and twins stand aside.
    const db::SessionFlag posting(to, "stock_posted", true);
    db::WritingThread writing;
    new_headers.write(to, {.only = purchase_columns}, header_given, &writing);
    new_twins.write(to, {.only = bpurchase_columns}, {"pno", "ledcode", "vno", "paid_amt"}, &writing);
    new_links.write(to, taking(purchase_link_columns), {"src_rec_no", "data_code"}, &writing);
    new_lines.write(to, {.only = batch_columns}, line_given, &writing);
    new_twin_lines.write(to, {.only = twin_batch_columns}, twin_given, &writing);
    writing.wait();
}

/// The columns that the copy of a sale line takes, each as a member of a line and of a twin.
struct LineColumn {
    const db::Field* line = nullptr;
    const db::Field* twin = nullptr;
};

std::vector<LineColumn> copied_line_columns() {
    const auto member = [](const db::Layout& layout, const std::string& name) {
        const auto found = std::ranges::find(layout.fields, name, &db::Field::name);
        if (found == layout.fields.end())
            throw std::logic_error("A sale line has no column " + name);
        return &*found;
    };
    std::vector<LineColumn> columns;
    for (const std::string& name : sale_line_columns)
        columns.push_back({member(rows::COrder1::layout(), name), member(rows::Bsales1::layout(), name)});
    return columns;
}

/// Whether a twin holds what its line holds in every column that the copy takes, value for value as the copy
/// would write them: then the copy of the line there is the copy of the twin too.
bool holds_its_line(const rows::Bsales1& twin, const rows::COrder1& line,
                    const std::vector<LineColumn>& columns) {
    return std::ranges::all_of(columns, [&](const LineColumn& column) {
        return db::stored_value(*column.twin, &twin) == db::stored_value(*column.line, &line);
    });
}

/// Writes the twins of the copied sale lines `keys` there as copies of those lines, which they match, a few
/// thousand to a statement: the server copies the rows across rather than their values being sent again.
void copy_lines_as_twins(db::Connection& to, const std::vector<int>& keys,
                         const std::vector<std::string>& given) {
    std::string columns;
    for (const auto* names : {&sale_line_columns, &given})
        for (const std::string& column : *names)
            columns += (columns.empty() ? "" : ", ") + db::quoted(column);
    constexpr std::size_t keys_per_statement = 4'000;
    for (std::size_t at = 0; at < keys.size(); at += keys_per_statement)
        to.exec("INSERT INTO bsales1 (" + columns + ") SELECT " + columns +
                    " FROM c_order1 WHERE s_rec_no IN (?)",
                {db::list(std::span(keys).subspan(at, std::min(keys_per_statement, keys.size() - at)))});
}

/// What the copy of the sales reads here of the bills themselves, which it writes while their lines are read.
struct SaleHeads {
    std::multimap<int, rows::COrder> headers;
    std::multimap<int, rows::Bsales> twins;
    std::multimap<int, rows::COrder2> dispatches;
    std::multimap<int, rows::OthInfo> links;
};

/// The lines of the sales, which the copy writes while what goes with them is read.
using SoldLines = std::multimap<int, rows::COrder1>;

/// What the copy of the sales reads here of what goes with their lines.
struct LineRows {
    std::multimap<int, rows::Bsales1> twin_lines;
    std::multimap<int, rows::OthInfo> schemes;
    std::multimap<int, VehicleDraw> vehicle_draws;
    /// The twins among `twin_lines` that hold what their lines hold (`holds_its_line`), told apart by the
    /// reader.
    std::set<const rows::Bsales1*> alike;
};

SaleHeads read_sale_heads(db::Connection& from, const db::Values& period) {
    SaleHeads read;
    read.headers = grouped(from.all<rows::COrder>("SELECT s.* FROM c_order s WHERE " + sale_range, period),
                           &rows::COrder::order_no);
    read.twins = grouped(
        from.all<rows::Bsales>(
            "SELECT t.* FROM bsales t JOIN c_order s ON s.order_no = t.order_no WHERE " + sale_range, period),
        &rows::Bsales::order_no);
    read.dispatches = grouped(
        from.all<rows::COrder2>(
            "SELECT d.* FROM c_order2 d JOIN c_order s ON s.order_no = d.order_no WHERE " + sale_range,
            period),
        &rows::COrder2::order_no);
    read.links = grouped(from.all<rows::OthInfo>("SELECT o.* FROM oth_info o JOIN c_order s ON s.order_no = "
                                                 "o.src_rec_no WHERE " +
                                                     sale_range +
                                                     " AND o.src_type = 'S' AND o.ent_type IN ('+', '-', "
                                                     "'SLMR') ORDER BY o.auto_id",
                                                 period),
                         &rows::OthInfo::src_rec_no);
    return read;
}

SoldLines read_sold_lines(db::Connection& from, const db::Values& period) {
    // Put in order here: the server would sort the whole rows, which costs it more than the read.
    return grouped(
        sorted_by(from.all<rows::COrder1>("SELECT c.* FROM c_order1 c JOIN c_order s ON s.order_no = "
                                          "c.order_no WHERE " +
                                              sale_range,
                                          period),
                  &rows::COrder1::s_rec_no),
        &rows::COrder1::order_no);
}

LineRows read_line_rows(db::Connection& from, const db::Values& period, const SoldLines& lines) {
    LineRows read;
    const std::string of_lines = " JOIN c_order1 c ON c.s_rec_no = x.s_rec_no JOIN c_order s ON s.order_no = "
                                 "c.order_no WHERE " +
                                 sale_range;
    const std::string of_vehicle_lines = " JOIN c_order1 c ON c.s_rec_no = d.s_rec_no JOIN c_order s ON "
                                         "s.order_no = c.order_no WHERE " +
                                         sale_range;
    read.twin_lines = grouped(from.all<rows::Bsales1>("SELECT x.* FROM bsales1 x" + of_lines, period),
                              &rows::Bsales1::s_rec_no);
    const std::vector<LineColumn> line_columns = copied_line_columns();
    for (const auto& [order_no, line] : lines)
        for (const rows::Bsales1* twin : rows_of(read.twin_lines, line.s_rec_no))
            if (holds_its_line(*twin, line, line_columns))
                read.alike.insert(twin);
    // Only the rows that belong to a sale line: others can carry the same number.
    read.schemes = grouped(from.all<rows::OthInfo>("SELECT o.* FROM oth_info o JOIN c_order1 c ON c.s_rec_no "
                                                   "= o.src_rec_no JOIN c_order s ON s.order_no = c.order_no "
                                                   "WHERE " +
                                                       sale_range +
                                                       " AND o.ent_type = 'SLSC' AND o.src_type = 'S' ORDER "
                                                       "BY o.auto_id",
                                                   period),
                           &rows::OthInfo::src_rec_no);

    read.vehicle_draws =
        grouped(from.all<VehicleDraw>(
                    "SELECT d.s_rec_no, d.p_rec_no, d.quantity, IF(c.boxsize = 0, 1, c.boxsize) AS "
                    "boxsize FROM c_order3 d" +
                        of_vehicle_lines + " AND s.sale_type = 'V' AND d.rec_type = 'S' ORDER BY d.auto_id",
                    period),
                &VehicleDraw::s_rec_no);

    return read;
}

/// Copies the sales: the bills, written while `lines_read` waits for their lines, and the lines, written
/// while `rest_read` waits for what goes with them.
void copy_sales(db::Connection& to, const Run& run, const SaleHeads& heads,
                const std::function<const SoldLines&()>& lines_read,
                const std::function<const LineRows&()>& rest_read, Copied& copied, Exported& done) {
    const std::vector<int> keys = documents_of(run.sales.parties);
    const auto& [headers, twins, dispatches, links] = heads;

    Keys sale_keys(to, {"c_order", "bsales", "c_order2"}, "order_no"),
        line_keys(to, {"c_order1", "bsales1"}, "s_rec_no");
    Pending<rows::COrder> new_headers;
    Pending<rows::Bsales> new_twins;
    Pending<rows::COrder2> new_dispatches;
    Pending<rows::OthInfo> new_charges, new_salesmen, new_schemes;
    Pending<rows::COrder1> new_lines;
    Pending<rows::Bsales1> new_twin_lines;
    // Most twins hold what their lines hold; those are copied there from their lines' copies.
    std::vector<int> twinned_alike;
    // The key there of each sale, in the order of `keys`.
    std::vector<int> order_nos;
    for (const int key : keys) {
        const rows::COrder& header = headers.find(key)->second;
        const int party = run.tags.ledger_there(header.ledcode);
        const int order_no = sale_keys.take();
        order_nos.push_back(order_no);
        // Copied as a credit sale: the cash stays with the books that took it, and so do the receipts that
        // settled it, so it stands unpaid there.
        new_headers.add(header, {order_no, party, Decimal(), 'C', Decimal()});
        for (const rows::Bsales* twin : rows_of(twins, key))
            new_twins.add(*twin, {order_no, party, Decimal(), 'C', Decimal()});
        for (const rows::COrder2* dispatch : rows_of(dispatches, key))
            new_dispatches.add(*dispatch, {order_no});
        bool salesman_copied = false;
        for (const rows::OthInfo* link : rows_of(links, key)) {
            const bool salesman = link->ent_type == "SLMR";
            if (salesman && std::exchange(salesman_copied, true))
                continue;
            (salesman ? new_salesmen : new_charges)
                .add(*link, {order_no, run.tags.ledger_there(link->data_code)});
        }
        ++done.sales;
    }
    const std::vector<std::string> header_given{"order_no", "ledcode", "cash", "cs_cr", "paid_amt"},
        line_given{"s_rec_no", "order_no", "item_code"}, link_given{"src_rec_no", "data_code"};
    // The server writes each statement while the next is made here, and the bills while their lines are
    // still being read.
    db::WritingThread writing;
    new_headers.write(to, {.only = sale_columns}, header_given, &writing);
    new_twins.write(to, {.only = twin_sale_columns}, header_given, &writing);
    new_dispatches.write(to, {.only = dispatch_columns}, {"order_no"}, &writing);
    new_charges.write(to, taking(charge_columns), link_given, &writing);
    new_salesmen.write(to, taking(salesman_columns), link_given, &writing);

    // Each line copied, with its key and its sale's there and its item.
    struct CopiedLine {
        const rows::COrder1* line;
        int s_rec_no, order_no, item;
    };
    std::vector<CopiedLine> copied_lines;
    const SoldLines& lines = lines_read();
    for (std::size_t at = 0; at < keys.size(); ++at)
        for (const rows::COrder1* line : rows_of(lines, keys[at])) {
            const CopiedLine& copy = copied_lines.emplace_back(line, line_keys.take(), order_nos[at],
                                                               run.tags.item_there(line->item_code));
            copied.sale_lines.emplace(line->s_rec_no, copy.s_rec_no);
            new_lines.add(*line, {copy.s_rec_no, copy.order_no, copy.item});
        }
    new_lines.write(to, {.only = sale_line_columns}, line_given, &writing);

    const auto& [twin_lines, schemes, vehicle_draws, alike] = rest_read();
    for (const auto& [line, s_rec_no, order_no, item] : copied_lines) {
        for (const rows::Bsales1* twin : rows_of(twin_lines, line->s_rec_no)) {
            if (alike.contains(twin))
                twinned_alike.push_back(s_rec_no);
            else
                new_twin_lines.add(*twin, {s_rec_no, order_no, item});
        }
        if (const auto scheme = rows_of(schemes, line->s_rec_no); !scheme.empty())
            new_schemes.add(*scheme.front(), {s_rec_no});
        for (const VehicleDraw* draw : rows_of(vehicle_draws, line->s_rec_no)) {
            copied.vehicles.push_back({s_rec_no, draw->p_rec_no, draw->quantity, draw->boxsize});
            copied.vehicle_items.insert(item);
        }
    }
    new_twin_lines.write(to, {.only = sale_line_columns}, line_given, &writing);
    writing.post([&] { copy_lines_as_twins(to, twinned_alike, line_given); });
    new_schemes.write(to, taking(scheme_columns), {"src_rec_no"}, &writing);
    // The sales post, as each would by the update of its amount, once their lines stand.
    if (!order_nos.empty())
        writing.post([&to, first = order_nos.front(), last = order_nos.back()] {
            to.exec("CALL post_new_sales(?, ?)", {first, last});
        });
    writing.wait();
}

/// What the copy of the returns reads here.
struct ReturnRows {
    std::multimap<int, rows::Return1> headers;
    std::multimap<int, rows::Return2> lines;
};

ReturnRows read_returns(db::Connection& from, const db::Values& period) {
    return {grouped(from.all<rows::Return1>("SELECT r.* FROM return1 r WHERE " + return_range, period),
                    &rows::Return1::return_no),
            grouped(from.all<rows::Return2>("SELECT l.* FROM return2 l JOIN return1 r ON r.return_no = "
                                            "l.return_no WHERE " +
                                                return_range + " ORDER BY l.rt_rec_no",
                                            period),
                    &rows::Return2::return_no)};
}

/// A line of a document and what its copy in another company is known by, there as here: the party, number
/// and day of its document, its item and batch number, and how many lines of that document with that item and
/// number come before it.
struct LineLabel {
    int line = 0;
    int document = 0;
    int party = 0;
    QString number;
    QDate day;
    int item = 0;
    QString batch;
    int place = 0;

    auto label() const { return std::tie(party, number, day, item, batch, place); }
};
DB_ROW(LineLabel, line, document, party, number, day, item, batch)

/// Where a kind of line stands and what labels it: its table and key, its document's table, key, number and
/// day, its batch number as it labels it, and the lines that a copy leaves out.
struct LabelledLines {
    std::string lines, key, heads, head_key, number, day, batch, copied;
};

/// Purchase lines: a godown move's batch stands under its purchase's number and is never copied.
const LabelledLines bought_lines{"purch1", "p_rec_no", "purchase", "pno",
                                 "invno",  "invrcvdt", "l.batch",  "l.rec_type <> 'T'"};
/// Sale lines, all copied, whose batch number a redraw may give there otherwise than here.
const LabelledLines sold_lines{"c_order1", "s_rec_no", "c_order", "order_no",
                               "bill_no",  "date",     "''",      "TRUE"};

/// Gives each line its place, of lines read in the order of their documents and keys. Carried lines, which
/// have no document (0), are placed among those of the same first purchase, item and number.
std::vector<LineLabel> placed(std::vector<LineLabel> lines) {
    std::map<std::tuple<int, int, QString, QDate, int, QString>, int> before;
    for (LineLabel& line : lines)
        line.place = before[{line.document, line.party, line.number, line.day, line.item, line.batch}]++;
    return lines;
}

/// What the labels of lines here ask of the lines there that may bear them.
struct Sought {
    std::set<int> parties, items;
    std::set<QDate> days;
    /// Documents here whose labels are met more than once there.
    std::set<int> documents;
};

/// The lines there that bear a line's label, by its key here, in the order of their documents there: where
/// one document was copied more than once, its latest copy's line comes last.
using Copies = std::map<int, std::vector<int>>;

/// The latest copy of each line.
std::map<int, int> latest(const Copies& copies) {
    std::map<int, int> found;
    for (const auto& [key, lines] : copies)
        found.emplace(key, lines.back());
    return found;
}

using Label = std::tuple<int, QString, QDate, int, QString, int>;

/// The lines there whose labels, read by `there` in the order of their documents, match those of the lines
/// `keys` among `here`, by their keys here. Documents here that bear the same label, as the purchases of the
/// goods that one return took back, one for each line, are copied in their order by every export: where a
/// label is met more than once there, `alike` reads the lines here of the documents that bear the labels of
/// the documents `Sought::documents`, and the lines here that bear one take those there in turn.
Copies matched(const std::vector<LineLabel>& here, const std::set<int>& keys,
               const std::function<std::vector<LineLabel>(const Sought&)>& there,
               const std::function<std::vector<LineLabel>(const Sought&)>& alike = {}) {
    Copies copies;
    std::map<Label, std::vector<int>> wanted;
    std::map<Label, int> documents;
    Sought sought;
    for (const LineLabel& line : placed(here))
        if (keys.contains(line.line) && line.day.isValid()) {
            wanted[line.label()].push_back(line.line);
            documents.emplace(line.label(), line.document);
            sought.parties.insert(line.party);
            sought.items.insert(line.item);
            sought.days.insert(line.day);
        }
    if (wanted.empty())
        return copies;
    std::map<Label, std::vector<int>> found;
    for (const LineLabel& line : placed(there(sought)))
        if (wanted.contains(line.label()))
            found[line.label()].push_back(line.line);
    Sought again;
    for (const auto& [label, lines] : found)
        if (alike && lines.size() > 1)
            again.documents.insert(documents.at(label));
    if (!again.documents.empty()) {
        std::map<Label, std::vector<int>> bearing;
        for (const LineLabel& line : placed(alike(again)))
            if (found.contains(line.label()))
                bearing[line.label()].push_back(line.line);
        for (auto& [label, lines] : bearing)
            if (lines.size() > 1)
                wanted[label] = std::move(lines);
    }
    for (const auto& [label, lines] : found) {
        const std::vector<int>& in_turn = wanted.at(label);
        for (std::size_t at = 0; at < lines.size(); ++at)
            if (keys.contains(in_turn[at % in_turn.size()]))
                copies[in_turn[at % in_turn.size()]].push_back(lines[at]);
    }
    return copies;
}

/// The copies there of the carried lines here `keys`, each a line that the year's carry made of a batch's
/// closing stock, made there by the carry of the copy of that batch: carried lines known by the terms of the
/// purchase that first brought their batch (`first_carry_rows`), their item and their batch number. A
/// carried line without those terms has none.
Copies carried_copies(db::Connection& from, db::Connection& to, const std::set<int>& keys) {
    const std::string columns = "SELECT l.p_rec_no AS line, 0 AS document, ";
    const std::string labels = " AS party, f.invno AS number, f.invrcvdt AS day, ";
    const std::string carried =
        std::string(" FROM purch1 l JOIN ") + first_carry_rows + " f ON f.t_p_rec_no = l.p_rec_no";
    const std::string order = " ORDER BY l.p_rec_no";
    return matched(
        from.all<LineLabel>(columns + "IF(a.ledcode IS NULL, f.ledcode, a.tag_id)" + labels +
                                "IF(i.item_code IS NULL, l.item_code, i.tag_id) AS item, l.batch AS batch" +
                                carried +
                                " LEFT JOIN product1 i ON i.item_code = l.item_code LEFT JOIN led_dbf a ON "
                                "a.ledcode = f.ledcode WHERE l.rec_type = 'O' AND (l.item_code, l.batch) IN "
                                "(SELECT n.item_code, n.batch FROM purch1 n WHERE n.p_rec_no IN (?))" +
                                order,
                            {db::list(keys)}),
        keys, [&](const Sought& sought) {
            return to.all<LineLabel>(
                columns + "f.ledcode" + labels + "l.item_code AS item, l.batch AS batch" + carried +
                    " WHERE l.rec_type = 'O' AND f.invrcvdt IN (?) AND f.ledcode IN (?) "
                    "AND l.item_code IN (?)" +
                    order,
                {db::list(sought.days), db::list(sought.parties), db::list(sought.items)});
        });
}

/// The copies there of the lines here `keys` of a kind, made by earlier exports, by their keys here: the
/// lines there that bear the same label, of every document that bears it, the latest last. A line whose copy
/// was changed there, or is gone, has none. Nothing else records which line there is the copy of one here,
/// and a label stands whichever export made the copy. Bought lines that the year's carry made are found by
/// the terms of their first purchase.
Copies earlier_copies(db::Connection& from, db::Connection& to, const LabelledLines& kind,
                      const std::set<int>& keys) {
    if (keys.empty())
        return {};
    const std::string columns = "SELECT l." + kind.key + " AS line, h." + kind.head_key + " AS document, ";
    const std::string labels = " AS party, h." + kind.number + " AS number, h." + kind.day + " AS day, ";
    const std::string joined = " FROM " + kind.lines + " l JOIN " + kind.heads + " h ON h." + kind.head_key +
                               " = l." + kind.head_key;
    const std::string order = " ORDER BY h." + kind.head_key + ", l." + kind.key;
    // Here every line of the same documents and items, so that each line's place is counted; there in the
    // order of the documents, so that a later copy of the same document is taken.
    const std::string here_columns = columns + "IF(a.ledcode IS NULL, h.ledcode, a.tag_id)" + labels +
                                     "IF(i.item_code IS NULL, l.item_code, i.tag_id) AS item, " + kind.batch +
                                     " AS batch" + joined +
                                     " LEFT JOIN product1 i ON i.item_code = l.item_code LEFT JOIN led_dbf a "
                                     "ON a.ledcode = h.ledcode WHERE ";
    Copies copies = matched(
        from.all<LineLabel>(here_columns + "(l." + kind.head_key + ", l.item_code) IN (SELECT n." +
                                kind.head_key + ", n.item_code FROM " + kind.lines + " n WHERE n." +
                                kind.key + " IN (?)) AND " + kind.copied + order,
                            {db::list(keys)}),
        keys,
        [&](const Sought& sought) {
            return to.all<LineLabel>(
                columns + "h.ledcode" + labels + "l.item_code AS item, " + kind.batch + " AS batch" + joined +
                    " WHERE h." + kind.day + " IN (?) AND h.ledcode IN (?) AND l.item_code IN (?) AND " +
                    kind.copied + order,
                {db::list(sought.days), db::list(sought.parties), db::list(sought.items)});
        },
        [&](const Sought& sought) {
            return from.all<LineLabel>(here_columns + "(h.ledcode, h." + kind.number + ", h." + kind.day +
                                           ", l.item_code) IN (SELECT x.ledcode, x." + kind.number + ", x." +
                                           kind.day + ", n.item_code FROM " + kind.lines + " n JOIN " +
                                           kind.heads + " x ON x." + kind.head_key + " = n." + kind.head_key +
                                           " WHERE n." + kind.head_key + " IN (?)) AND " + kind.copied +
                                           order,
                                       {db::list(sought.documents)});
        });
    if (&kind == &bought_lines)
        copies.merge(carried_copies(from, to, keys));
    return copies;
}

/// A draw of a godown move: the batch that the move made, the one that it drew on, and whether that one was
/// made by a move too.
struct MoveDraw {
    int made = 0;
    int drawn = 0;
    bool drawn_moved = false;
};
DB_ROW(MoveDraw, made, drawn, drawn_moved)

/// The batches from which godown moves took the goods of the batches among `keys` that they made, by the
/// batch that each made: the first batch that its first move drew on, followed back where that one holds
/// goods moved before. A move's batch is never copied: there its goods stand in the batch that they came
/// from, so a line that names a move's batch names there the copy of that one. A move that found no goods
/// gives none (0); keys of batches that no move made are left out.
std::map<int, int> moved_from(db::Connection& from, const std::set<int>& keys) {
    std::map<int, std::pair<int, bool>> drew;
    for (std::set<int> wanted = keys; !wanted.empty();) {
        std::set<int> further;
        for (
            const MoveDraw& draw : from.all<MoveDraw>(
                "SELECT t.n_p_rec_no AS made, d.p_rec_no AS drawn, COALESCE(b.rec_type = 'T', FALSE) AS "
                "drawn_moved FROM gud_tran t JOIN c_order3 d ON d.rec_type = 'T' AND d.s_rec_no = t.t_rec_no "
                "LEFT JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE t.n_p_rec_no IN (?) ORDER BY "
                "t.tran_date, t.t_rec_no, d.auto_id",
                {db::list(wanted)}))
            if (drew.emplace(draw.made, std::pair(draw.drawn, draw.drawn_moved)).second && draw.drawn_moved &&
                !drew.contains(draw.drawn))
                further.insert(draw.drawn);
        wanted = std::move(further);
    }
    std::map<int, int> origins;
    for (const int key : keys) {
        if (!drew.contains(key))
            continue;
        // Each step goes to a batch not met before, so the walk ends even on books that name moves in a ring.
        std::set<int> met{key};
        auto [origin, moved] = drew.at(key);
        while (moved) {
            const auto next = drew.find(origin);
            if (next == drew.end() || !met.insert(origin).second) {
                origin = 0;
                break;
            }
            std::tie(origin, moved) = next->second;
        }
        origins[key] = origin;
    }
    return origins;
}

/// The copies there of the lines here `keys` of a kind, by their keys here: the run's own (`by_run`), or the
/// latest that an earlier run made. A batch that a godown move made, which is never copied, stands for the
/// batch whose goods the move took.
std::map<int, int> copies_of(db::Connection& from, db::Connection& to, const LabelledLines& kind,
                             const std::map<int, int>& by_run, const std::set<int>& keys) {
    std::set<int> moved;
    if (&kind == &bought_lines)
        std::ranges::copy_if(keys, std::inserter(moved, moved.end()),
                             [&](int key) { return !by_run.contains(key); });
    const std::map<int, int> origins = moved_from(from, moved);
    const auto standing_for = [&](int key) {
        const auto origin = origins.find(key);
        return origin == origins.end() ? key : origin->second;
    };
    std::set<int> earlier;
    for (const int key : keys)
        if (!by_run.contains(standing_for(key)))
            earlier.insert(standing_for(key));
    const std::map<int, int> found = latest(earlier_copies(from, to, kind, earlier));
    std::map<int, int> copies;
    for (const int key : keys)
        for (const auto* copied : {&by_run, &found})
            if (const auto copy = copied->find(standing_for(key)); copy != copied->end()) {
                copies.emplace(key, copy->second);
                break;
            }
    return copies;
}

/// What a line of a return names here (`sp_rec_no`) of this year's lines, by the year's code or by none: a
/// write-off the batch that it writes off, goods sent back to a supplier the purchase line that they came on,
/// a customer's goods the sale line that they were sold on.
const LabelledLines* named_line(const rows::Return1& header, const rows::Return2& line, int ccode) {
    if (line.sp_rec_no <= 0 || (line.ccode != 0 && line.ccode != ccode))
        return nullptr;
    switch (static_cast<ReturnKind>(header.salepur)) {
    case ReturnKind::SelfBreakage:
    case ReturnKind::Purchase:
    case ReturnKind::Damage: return &bought_lines;
    case ReturnKind::Sale:
    case ReturnKind::CustomerBreakage: return &sold_lines;
    default: return nullptr;
    }
}

/// Lines of returns, which are all copied but for those inside bills; their number is the return's own.
const LabelledLines returned_lines{"return2", "rt_rec_no", "return1", "return_no",
                                   "vno",     "date",      "l.batch", "h.salepur NOT IN ('J', 'K')"};

/// A line of a return outside the run that names a line that the run copies.
struct WaitingLine {
    int rt_rec_no = 0;
    int sp_rec_no = 0;
    int ccode = 0;
    char salepur = ' ';
    QDate date;
};
DB_ROW(WaitingLine, rt_rec_no, sp_rec_no, ccode, salepur, date)

/// What the run made the copies of earlier runs name.
struct Named {
    /// The earliest day of a write-off there that now names the batch that it writes off.
    QDate first_write_off;
    /// The customers' lines there that now name their sale line.
    std::set<int> customers_lines;
};

/// The copies there of return lines, made by earlier runs, that name none of what their lines here name since
/// it was not copied then (bought after their day, or of a month exported later): the run copies it now, and
/// they name its copy there from now on, with the year there, as the run's own copies of such lines do. A
/// line that names a godown move's batch waits for the batch that the move took its goods from, and a return
/// exported more than once has each of its copies named, those of an earlier run among them where this run
/// copies the return again with what it names.
Named name_what_earlier_copies_wait_for(db::Connection& from, db::Connection& to, const Period& period,
                                        const YearSettings& there, const Copied& copied, int ccode) {
    Named named;
    if (copied.batches.empty() && copied.sale_lines.empty())
        return named;
    const auto sold = [](const WaitingLine& line) { return line.salepur == 'S' || line.salepur == 'C'; };
    // The period's own returns have copies of an earlier run only where it copied returns of these days.
    const bool copied_before = to.exists(
        "SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no WHERE r.date BETWEEN ? AND ? AND "
        "(? = 0 OR l.rt_rec_no < ?)",
        {period.from, period.to, copied.first_return_line, copied.first_return_line});
    // A move's batch keeps the number of the purchase whose batch the move first drew on when it was saved,
    // and the move may be drawn on another batch since: lines naming a move's batch are looked at whatever
    // its number.
    std::vector<WaitingLine> candidates = from.all<WaitingLine>(
        "SELECT l.rt_rec_no, l.sp_rec_no, l.ccode, r.salepur, r.date FROM return2 l JOIN return1 r ON "
        "r.return_no = l.return_no WHERE l.sp_rec_no > 0 AND l.ccode IN (0, ?) AND (? OR NOT r.date BETWEEN ? "
        "AND ?) AND (r.salepur IN ('G', 'P', 'M') AND (l.sp_rec_no IN (SELECT b.p_rec_no FROM purch1 b JOIN "
        "purchase p ON p.pno = b.pno WHERE p.invrcvdt BETWEEN ? AND ?) OR l.sp_rec_no IN (SELECT n_p_rec_no "
        "FROM gud_tran)) OR r.salepur IN ('S', 'C') AND "
        "l.sp_rec_no IN (SELECT c.s_rec_no FROM c_order1 c JOIN c_order s ON s.order_no = c.order_no WHERE "
        "s.date BETWEEN ? AND ?))",
        {ccode, copied_before ? 1 : 0, period.from, period.to, period.from, period.to, period.from,
         period.to});
    std::set<int> moved;
    for (const WaitingLine& line : candidates)
        if (!sold(line) && !copied.batches.contains(line.sp_rec_no))
            moved.insert(line.sp_rec_no);
    const std::map<int, int> origins = moved_from(from, moved);
    std::map<int, WaitingLine> waiting;
    std::set<int> keys;
    for (WaitingLine& line : candidates) {
        if (const auto origin = origins.find(line.sp_rec_no); !sold(line) && origin != origins.end())
            line.sp_rec_no = origin->second;
        if ((sold(line) ? copied.sale_lines : copied.batches).contains(line.sp_rec_no)) {
            keys.insert(line.rt_rec_no);
            waiting.emplace(line.rt_rec_no, line);
        }
    }
    const Copies copies = earlier_copies(from, to, returned_lines, keys);
    if (copies.empty())
        return named;
    std::vector<int> found;
    for (const auto& [key, lines] : copies)
        found.insert(found.end(), lines.begin(), lines.end());
    const auto naming_none =
        to.all<int>("SELECT rt_rec_no FROM return2 WHERE rt_rec_no IN (?) AND sp_rec_no = 0 FOR UPDATE",
                    {db::list(found)});
    const std::set<int> unnamed(naming_none.begin(), naming_none.end());
    db::BulkUpdate naming(to, "return2", {"rt_rec_no", "sp_rec_no", "ccode"});
    for (const auto& [key, lines] : copies)
        for (const int copy : lines) {
            if (!unnamed.contains(copy))
                continue;
            const WaitingLine& line = waiting.at(key);
            naming.add({copy, (sold(line) ? copied.sale_lines : copied.batches).at(line.sp_rec_no),
                        line.ccode != 0 ? there.inf.ccode : 0});
            if (line.salepur == 'G' &&
                (!named.first_write_off.isValid() || line.date < named.first_write_off))
                named.first_write_off = line.date;
            if (line.salepur == 'S')
                named.customers_lines.insert(copy);
        }
    naming.finish();
    return named;
}

/// Whether a return's line brings its goods back into the stock there, as the rebuild counts its batches: a
/// live return of the year there, the line moving stock. Returns inside bills are never copied.
bool takes_goods_back(const rows::Return1& header, const rows::Return2& line, const YearSettings& there) {
    return header.status != 'X' && header.date >= there.inf.finyr &&
           !moves_no_stock(header.salepur, header.not_ef_stk, line.not_ef_stk);
}

void copy_returns(db::Connection& from, db::Connection& to, const Run& run, const ReturnRows& read,
                  const YearSettings& there, int ccode, Copied& copied, Exported& done) {
    const std::vector<int> keys = documents_of(run.returns.parties);
    const auto& [headers, lines] = read;
    // The lines that the returns name, whose copies this run or earlier ones made.
    const auto copied_by_run = [&](const LabelledLines* kind) -> const std::map<int, int>& {
        return kind == &bought_lines ? copied.batches : copied.sale_lines;
    };
    std::map<const LabelledLines*, std::set<int>> named_lines;
    for (const auto& [key, line] : lines)
        if (const auto header = headers.find(key); header != headers.end())
            if (const LabelledLines* kind = named_line(header->second, line, ccode))
                named_lines[kind].insert(line.sp_rec_no);
    std::map<const LabelledLines*, std::map<int, int>> copies;
    for (const LabelledLines* kind : {&bought_lines, &sold_lines})
        copies[kind] = copies_of(from, to, *kind, copied_by_run(kind), named_lines[kind]);
    const auto copy_of = [&](const LabelledLines* kind, int key) {
        if (!kind)
            return 0;
        const auto found = copies[kind].find(key);
        return found == copies[kind].end() ? 0 : found->second;
    };
    // A live return may name goods taken back into a batch that an earlier run copied, where the return's
    // day and its batch's lie in different periods: its copy names that batch's copy.
    std::set<int> taken_back_before;
    for (const auto& [key, line] : lines)
        if (const auto header = headers.find(key); header != headers.end() && line.p_rec_no > 0 &&
                                                   !copied.batches.contains(line.p_rec_no) &&
                                                   takes_goods_back(header->second, line, there))
            taken_back_before.insert(line.p_rec_no);
    const std::map<int, int> earlier_batches =
        taken_back_before.empty() ? std::map<int, int>{}
                                  : copies_of(from, to, bought_lines, copied.batches, taken_back_before);
    // A batch holds the goods of one return: where an earlier copy of the same return holds the batch there,
    // a copy that names its sale line brings its own goods back into that line's batches instead.
    std::set<int> held;
    if (!earlier_batches.empty()) {
        std::vector<int> batches;
        for (const auto& [p_rec_no, copy] : earlier_batches)
            batches.push_back(copy);
        for (const int batch : to.all<int>("SELECT DISTINCT l.p_rec_no FROM return2 l JOIN return1 r ON "
                                           "r.return_no = l.return_no WHERE l.p_rec_no IN (?) AND r.status "
                                           "<> 'X' AND r.date >= ? AND NOT " +
                                               moves_no_stock("r", "l"),
                                           {db::list(batches), there.inf.finyr}))
            held.insert(batch);
    }
    Keys return_keys(to, {"return1"}, "return_no"), line_keys(to, {"return2"}, "rt_rec_no");
    Pending<rows::Return1> new_headers;
    Pending<rows::Return2> new_lines;
    LaterValues amounts("return1", {"return_no", "amount", "tax_amt", "add_less"});
    for (const int key : keys) {
        const rows::Return1& header = headers.find(key)->second;
        const int return_no = return_keys.take();
        // What a note set against bills here is not set against any there.
        new_headers.add(header, {return_no, run.tags.ledger_there(header.ledcode), Decimal()});
        for (const rows::Return2* line : rows_of(lines, key)) {
            const int rt_rec_no = line_keys.take();
            if (copied.first_return_line == 0)
                copied.first_return_line = rt_rec_no;
            // Goods taken back stand in a batch of their own, which the line names there too. A write-off
            // names the batch that it took, which a rebuild draws it on, goods sent back the purchase line
            // that they came on, and a customer's goods the sale line, into whose batches a line without a
            // batch of its own brings them back: there the line names that line's copy, made by this run or
            // an earlier one, and the year there; with none found it names none, and a write-off is drawn by
            // its batch number.
            const auto back = copied.taken_back.find(line->p_rec_no);
            const LabelledLines* kind = named_line(header, *line, ccode);
            const int named = copy_of(kind, line->sp_rec_no);
            const auto before = earlier_batches.find(line->p_rec_no);
            const bool into_earlier = back == copied.taken_back.end() && before != earlier_batches.end() &&
                                      takes_goods_back(header, *line, there) &&
                                      !(held.contains(before->second) && kind == &sold_lines && named != 0 &&
                                        header.salepur == 'S');
            if (into_earlier)
                copied.returned_into_earlier[before->second] = header.retail == 'Y';
            new_lines.add(*line, {rt_rec_no, return_no, run.tags.item_there(line->item_code), named,
                                  back != copied.taken_back.end() ? back->second
                                  : into_earlier                  ? before->second
                                                                  : 0,
                                  named != 0 && line->ccode != 0 ? there.inf.ccode : line->ccode});
        }
        amounts.add({return_no, header.amount, header.tax_amt, header.add_less});
        ++done.returns;
    }
    // The server writes each statement while the next is made here.
    db::WritingThread writing;
    new_headers.write(to, {.only = return_columns}, {"return_no", "ledcode", "adj_amt"}, &writing);
    // The lines post as they are written; the notes' own amounts post by the update that follows.
    new_lines.write(to, {.only = return_line_columns},
                    {"rt_rec_no", "return_no", "item_code", "sp_rec_no", "p_rec_no", "ccode"}, &writing);
    amounts.write(to, &writing);
    writing.wait();
}

/// A line here of a live return that names a batch of goods taken back, and whether the return was a retail
/// one.
struct TakenBackLine {
    int rt_rec_no = 0;
    int p_rec_no = 0;
    bool retail = false;
};
DB_ROW(TakenBackLine, rt_rec_no, p_rec_no, retail)

/// A batch there of goods taken back, as a rebuild reads what it brings.
struct TakenBackBatch {
    int p_rec_no = 0;
    int boxsize = 0;
    Decimal quantity;
    QString free, deal;
    Decimal l_qnt;
};
DB_ROW(TakenBackBatch, p_rec_no, boxsize, quantity, free, deal, l_qnt)

/// A copy there of a return's line that names no batch, and whether it names the sale line its goods left by.
struct UnbatchedCopy {
    int rt_rec_no = 0;
    bool names_sale = false;
};
DB_ROW(UnbatchedCopy, rt_rec_no, names_sale)

/// What `take_back_across_runs` leaves to the redraw: the day from which it draws, invalid for none, and the
/// earlier copies that brought their goods into their sale line's batches and now name a batch of their own.
struct TakenBackAcross {
    QDate from;
    std::set<int> batched;
};

/// Goods taken back whose return and batch came over in different runs, as where a return was dated anew
/// after its goods came back: a batch that an earlier run copied holds nothing there until a live return
/// names it, and a return that an earlier run copied named none while its batch stood here alone. The run's
/// returns name the earlier copies (`copy_returns`), the earlier copies of returns that name a batch that the
/// run copies name it now, and each such batch that no live return there named before holds its goods, as
/// the rebuild there starts it, before the redraw. An earlier copy that named the sale line its goods left
/// by brought them back there into that line's batches: they leave those in the redraw.
TakenBackAcross take_back_across_runs(db::Connection& from, db::Connection& to, const YearSettings& there,
                                      const Copied& copied) {
    TakenBackAcross taken;
    std::map<int, bool> filled = copied.returned_into_earlier;
    if (!filled.empty()) {
        std::set<int> keys;
        for (const auto& [p_rec_no, retail] : filled)
            keys.insert(p_rec_no);
        for (
            const int held : to.all<int>(
                "SELECT DISTINCT l.p_rec_no FROM return2 l JOIN return1 r ON r.return_no = l.return_no WHERE "
                "l.p_rec_no IN (?) AND r.status <> 'X' AND r.date >= ? AND NOT " +
                    moves_no_stock("r", "l") + " AND (? = 0 OR l.rt_rec_no < ?)",
                {db::list(keys), there.inf.finyr, copied.first_return_line, copied.first_return_line}))
            filled.erase(held);
    }
    if (!copied.unreturned.empty()) {
        std::set<int> batches;
        for (const auto& [p_rec_no, copy] : copied.unreturned)
            batches.insert(p_rec_no);
        std::map<int, TakenBackLine> lines;
        std::set<int> keys;
        for (const TakenBackLine& line : from.all<TakenBackLine>(
                 "SELECT l.rt_rec_no, l.p_rec_no, r.retail = 'Y' AS retail FROM return2 l JOIN return1 r ON "
                 "r.return_no = l.return_no WHERE l.p_rec_no IN (?) AND r.status <> 'X' AND r.date >= ? AND "
                 "r.salepur NOT IN ('J', 'K') AND NOT " +
                     moves_no_stock("r", "l"),
                 {db::list(batches), there.inf.finyr})) {
            lines.emplace(line.rt_rec_no, line);
            keys.insert(line.rt_rec_no);
        }
        const Copies copies = earlier_copies(from, to, returned_lines, keys);
        std::vector<int> found;
        for (const auto& [key, copy_lines] : copies)
            found.insert(found.end(), copy_lines.begin(), copy_lines.end());
        if (!found.empty()) {
            std::map<int, bool> unnamed;
            for (const UnbatchedCopy& copy : to.all<UnbatchedCopy>(
                     "SELECT l.rt_rec_no, l.sp_rec_no > 0 AS names_sale FROM return2 l JOIN "
                     "return1 r ON r.return_no = l.return_no WHERE l.rt_rec_no IN (?) AND "
                     "l.p_rec_no = 0 AND r.status <> 'X' FOR UPDATE",
                     {db::list(found)}))
                unnamed.emplace(copy.rt_rec_no, copy.names_sale);
            // A batch holds the goods of one return: where every copy of a return exported more than once
            // names its sale line, one of them takes the batch and the others keep bringing theirs back
            // into their sale lines' batches, so that each copy still brings its goods.
            db::BulkUpdate naming(to, "return2", {"rt_rec_no", "p_rec_no"});
            for (const auto& [key, copy_lines] : copies) {
                const TakenBackLine& line = lines.at(key);
                const int batch = copied.unreturned.at(line.p_rec_no);
                bool taken_by_one = std::ranges::any_of(copy_lines, [&](int copy) {
                    const auto waiting = unnamed.find(copy);
                    return waiting != unnamed.end() && !waiting->second;
                });
                for (const int copy : copy_lines)
                    if (const auto waiting = unnamed.find(copy);
                        waiting != unnamed.end() && (!waiting->second || !taken_by_one)) {
                        naming.add({copy, batch});
                        filled.emplace(batch, line.retail);
                        if (waiting->second) {
                            taken.batched.insert(copy);
                            taken_by_one = true;
                        }
                    }
            }
            naming.finish();
        }
    }
    if (filled.empty())
        return taken;
    std::set<int> keys;
    for (const auto& [p_rec_no, retail] : filled)
        keys.insert(p_rec_no);
    // The redraw that follows starts from the stored stock and writes the items' totals afresh.
    const db::SessionFlag posting(to, "stock_posted");
    db::BulkUpdate batches(to, "purch1", {"p_rec_no", "stock", "stock1"});
    for (const TakenBackBatch& batch : to.all<TakenBackBatch>(
             "SELECT p_rec_no, boxsize, quantity, free, deal, l_qnt FROM purch1 WHERE p_rec_no IN (?) AND "
             "rec_type = 'G' AND not_ef_stk <> 'Y' FOR UPDATE",
             {db::list(keys)})) {
        const int box = batch.boxsize == 0 ? 1 : batch.boxsize;
        const stock::Received brought{batch.quantity, free_on_top(batch.free, batch.deal), 0,
                                      filled.at(batch.p_rec_no) ? batch.l_qnt : 0, box};
        batches.add({batch.p_rec_no, brought.packs(), brought.units()});
    }
    batches.finish();
    // A twin follows its batch; goods taken back on side A alone have none.
    to.exec("UPDATE bpurch1 t JOIN purch1 p ON p.p_rec_no = t.p_rec_no SET t.stock = p.stock, t.stock1 = "
            "p.stock1 WHERE t.p_rec_no IN (?)",
            {db::list(keys)});
    // Lines of the days since the earliest of them may take those goods, as the rebuild there draws them, and
    // so may a write-off there that names one of them as the batch it writes off, which takes it first on
    // whatever day it came in, an earlier day of its own among them.
    taken.from =
        to.value<QDate>("SELECT MIN(h.invrcvdt) FROM purch1 l JOIN purchase h ON h.pno = l.pno WHERE "
                        "l.p_rec_no IN (?)",
                        {db::list(keys)});
    const auto written_off = to.value<QDate>(
        "SELECT MIN(r.date) FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN purch1 b ON "
        "b.p_rec_no = l.sp_rec_no AND b.item_code = l.item_code WHERE r.salepur = 'G' AND l.sp_rec_no IN (?) "
        "AND r.status <> 'X' AND r.date >= ? AND NOT " +
            moves_no_stock("r", "l"),
        {db::list(keys), there.inf.finyr});
    if (written_off.isValid() && (!taken.from.isValid() || written_off < taken.from))
        taken.from = written_off;
    return taken;
}

/// A draw that the copy writes.
struct NewDraw {
    stock::DrawKind kind{};
    int rec_no = 0;
    int p_rec_no = 0;
    Decimal quantity;
};

void write_draws(db::Connection& to, const std::vector<NewDraw>& draws) {
    db::BulkInsert insert(to, "c_order3", {"rec_type", "s_rec_no", "p_rec_no", "quantity"});
    for (const NewDraw& draw : draws)
        insert.add({draw.kind, draw.rec_no, draw.p_rec_no, draw.quantity});
    insert.finish();
}

/// An item's totals on both sides, or what moves them.
struct ItemTotals {
    Decimal packs, units, cases, b_packs, b_units, b_cases;
};

/// A twin as it stands.
struct StoredTwin {
    int p_rec_no = 0;
    int item_code = 0;
    QString casesize;
    Decimal stock;
    Decimal stock1;
};
DB_ROW(StoredTwin, p_rec_no, item_code, casesize, stock, stock1)

/// Moves totals from what was left of a batch or twin to what is left of it now, as its trigger would.
void move(Decimal& packs, Decimal& units, Decimal& cases, const BatchStock& from, const BatchStock& to,
          const QString& casesize) {
    const CaseSize size = CaseSize::from_text(casesize);
    packs += to.packs - from.packs;
    units += to.units - from.units;
    cases += size.cases_of(to.packs).round(7) - size.cases_of(from.packs).round(7);
}

/// Writes what is left of the batches that the draws lowered, and of those `touched` by deleted draws, their
/// twins the same, and moves the items' totals on both sides by the differences, each table in one write, as
/// the batches' triggers would post them one by one.
void lower_batches(db::Connection& to, const std::vector<stock::StoredBatch>& batches,
                   const std::vector<BatchStock>& stored, const std::set<int>& touched) {
    std::map<int, BatchStock> left;
    std::map<int, ItemTotals> moved;
    db::BulkUpdate lowered(to, "purch1", {"p_rec_no", "stock", "stock1"});
    for (std::size_t at = 0; at < batches.size(); ++at) {
        const stock::StoredBatch& batch = batches[at];
        const BatchStock now{batch.stock, batch.stock1};
        if (now.packs == stored[at].packs && now.units == stored[at].units &&
            !touched.contains(batch.p_rec_no))
            continue;
        lowered.add({batch.p_rec_no, now.packs, now.units});
        left[batch.p_rec_no] = now;
        if (!batch.not_ef_stk) {
            ItemTotals& item = moved[batch.item_code];
            move(item.packs, item.units, item.cases, stored[at], now, batch.casesize);
        }
    }
    lowered.finish();
    if (left.empty())
        return;
    std::vector<int> keys;
    for (const auto& [p_rec_no, stock] : left)
        keys.push_back(p_rec_no);
    std::vector<int> twin_keys;
    for (
        const StoredTwin& twin : to.all<StoredTwin>(
            "SELECT p_rec_no, item_code, casesize, stock, stock1 FROM bpurch1 WHERE p_rec_no IN (?) FOR UPDATE",
            {db::list(keys)})) {
        twin_keys.push_back(twin.p_rec_no);
        ItemTotals& item = moved[twin.item_code];
        move(item.b_packs, item.b_units, item.b_cases, {twin.stock, twin.stock1}, left.at(twin.p_rec_no),
             twin.casesize);
    }
    // Each twin takes what is left of its batch, which now stands written: the server copies it across, a few
    // thousand twins to a statement, rather than the figures being sent to it once more.
    constexpr std::size_t twins_per_statement = 4'000;
    for (std::size_t at = 0; at < twin_keys.size(); at += twins_per_statement)
        to.exec("UPDATE bpurch1 t JOIN purch1 p ON p.p_rec_no = t.p_rec_no SET t.stock = p.stock, "
                "t.stock1 = p.stock1 WHERE t.p_rec_no IN (?)",
                {db::list(
                    std::span(twin_keys).subspan(at, std::min(twins_per_statement, twin_keys.size() - at)))});
    if (moved.empty())
        return;
    std::vector<int> codes;
    for (const auto& [code, totals] : moved)
        codes.push_back(code);
    db::BulkInsert totals(
        to, "product1",
        {"item_code", "stock_qnt", "stock1_qnt", "case_stk", "bstock_qnt", "bstock1_qn", "bcase_stk"},
        "ON DUPLICATE KEY UPDATE stock_qnt = stock_qnt + VALUES(stock_qnt), "
        "stock1_qnt = stock1_qnt + VALUES(stock1_qnt), case_stk = case_stk + VALUES(case_stk), "
        "bstock_qnt = bstock_qnt + VALUES(bstock_qnt), "
        "bstock1_qn = bstock1_qn + VALUES(bstock1_qn), bcase_stk = bcase_stk + VALUES(bcase_stk)");
    // Only the items that stand there: a batch of an item that is gone moves no totals.
    for (const int code :
         to.all<int>("SELECT item_code FROM product1 WHERE item_code IN (?)", {db::list(codes)})) {
        const ItemTotals& item = moved.at(code);
        totals.add({code, item.packs, item.units, item.cases, item.b_packs, item.b_units, item.b_cases});
    }
    totals.finish();
}

/// The draws here of the vehicle sales that earlier runs copied while no copy of a vehicle that they took was
/// there, where this run copies that vehicle's purchase: by the sale's line there, each of the line's draws
/// here. Their copies there wait on no batch.
std::vector<VehicleDraw> vehicles_waiting_on_no_batch(db::Connection& from, db::Connection& to,
                                                      const Copied& copied) {
    if (copied.batches.empty() || !from.exists("SELECT 1 FROM product1 WHERE prd_type = 'V'"))
        return {};
    std::vector<int> batches;
    for (const auto& [here, there] : copied.batches)
        batches.push_back(here);
    const std::string of_vehicle_sales =
        "SELECT d.s_rec_no, d.p_rec_no, d.quantity, IF(c.boxsize = 0, 1, c.boxsize) AS boxsize FROM c_order3 d "
        "JOIN c_order1 c ON c.s_rec_no = d.s_rec_no JOIN c_order s ON s.order_no = c.order_no "
        "WHERE s.sale_type = 'V' AND d.rec_type = 'S' AND ";
    std::set<int> lines;
    for (const VehicleDraw& draw :
         from.all<VehicleDraw>(of_vehicle_sales + "d.p_rec_no IN (?)", {db::list(batches)}))
        if (!copied.sale_lines.contains(draw.s_rec_no))
            lines.insert(draw.s_rec_no);
    const std::map<int, int> copies = latest(earlier_copies(from, to, sold_lines, lines));
    std::vector<int> copied_lines;
    for (const auto& [here, there] : copies)
        copied_lines.push_back(there);
    if (copied_lines.empty())
        return {};
    const std::vector<int> on_no_batch =
        to.all<int>("SELECT DISTINCT s_rec_no FROM c_order3 WHERE rec_type = 'S' AND p_rec_no = 0 "
                    "AND s_rec_no IN (?)",
                    {db::list(copied_lines)});
    const std::set<int> waiting(on_no_batch.begin(), on_no_batch.end());
    std::vector<int> keys;
    for (const auto& [here, there] : copies)
        if (waiting.contains(there))
            keys.push_back(here);
    if (keys.empty())
        return {};
    std::vector<VehicleDraw> draws =
        from.all<VehicleDraw>(of_vehicle_sales + "d.s_rec_no IN (?) ORDER BY d.auto_id", {db::list(keys)});
    for (VehicleDraw& draw : draws)
        draw.s_rec_no = copies.at(draw.s_rec_no);
    return draws;
}

/// A vehicle sale keeps the draws of the vehicles that it took, which no rebuild chooses again, moved onto
/// the copies of their batches, whichever run made them: they take out the packs and the loose units that
/// they make, as the rebuild's vehicle pass does. The batches, their twins and the items' totals are written
/// as the draws leave them, and the draws without posting them again; a draw on no batch is an estimate,
/// which the triggers post as the settings there say.
void draw_vehicle_sales(db::Connection& from, db::Connection& to, const Copied& copied) {
    if (copied.vehicles.empty())
        return;
    // The copies of the vehicles, made by this run or an earlier one.
    std::set<int> taken;
    for (const VehicleDraw& draw : copied.vehicles)
        if (draw.p_rec_no != 0)
            taken.insert(draw.p_rec_no);
    const std::map<int, int> there = copies_of(from, to, bought_lines, copied.batches, taken);
    // Read as they stand and held to the commit, since their stock is written as the draws leave it.
    std::vector<stock::StoredBatch> batches = stock::read_batches(
        to, {.codes = {copied.vehicle_items.begin(), copied.vehicle_items.end()}, .locks = true});
    std::vector<BatchStock> stored;
    std::map<int, stock::OpenBatch*> by_key;
    for (stock::StoredBatch& batch : batches) {
        stored.push_back({batch.stock, batch.stock1});
        if (batch.is_here && (batch.is_bought || batch.stock > 0 || batch.rec_type == transferred_batch))
            by_key[batch.p_rec_no] = &batch;
    }
    std::vector<NewDraw> posted, estimates;
    for (const VehicleDraw& draw : copied.vehicles) {
        const auto copy = there.find(draw.p_rec_no);
        const int p_rec_no = copy == there.end() ? 0 : copy->second;
        if (const auto batch = by_key.find(p_rec_no); p_rec_no != 0 && batch != by_key.end()) {
            batch->second->stock -= draw.quantity;
            batch->second->stock1 -= draw.quantity * draw.boxsize;
        }
        (p_rec_no == 0 ? estimates : posted)
            .push_back({stock::DrawKind::Sale, draw.s_rec_no, p_rec_no, draw.quantity});
    }
    {
        const db::SessionFlag posting(to, "stock_posted");
        lower_batches(to, batches, stored, {});
        write_draws(to, posted);
    }
    std::optional<db::SessionFlag> idle;
    if (estimates_move_no_stock(to))
        idle.emplace(to, "estimates_move_no_stock");
    write_draws(to, estimates);
}

/// A draw there of a vehicle sale's line, on no batch.
struct WaitingDraw {
    int auto_id = 0;
    int s_rec_no = 0;
};
DB_ROW(WaitingDraw, auto_id, s_rec_no)

/// The vehicle sales there that earlier runs copied before the purchases of their vehicles, which this run
/// copied, take those copies now: each of their draws on no batch is given the copy of a vehicle that its
/// line took here and that its draws there do not take yet, by an update whose triggers move the stock, and
/// the goods brought back on the sale's line, as where a waiting draw is given a batch. This comes after the
/// redraw of the run's items, which reads such a sale's draws as they stood before the copy and takes no
/// vehicle sale's draws again.
void draw_vehicle_sales_that_waited(db::Connection& from, db::Connection& to, const Copied& copied) {
    const std::vector<VehicleDraw> waiting = vehicles_waiting_on_no_batch(from, to, copied);
    if (waiting.empty())
        return;
    std::set<int> taken;
    std::set<int> lines;
    for (const VehicleDraw& draw : waiting) {
        taken.insert(draw.p_rec_no);
        lines.insert(draw.s_rec_no);
    }
    const std::map<int, int> there = copies_of(from, to, bought_lines, copied.batches, taken);
    const std::vector<int> keys(lines.begin(), lines.end());
    std::set<std::pair<int, int>> drawn;
    for (const VehicleDraw& draw :
         to.all<VehicleDraw>("SELECT s_rec_no, p_rec_no, quantity, 1 AS boxsize FROM c_order3 "
                             "WHERE rec_type = 'S' AND s_rec_no IN (?) AND p_rec_no <> 0",
                             {db::list(keys)}))
        drawn.insert({draw.s_rec_no, draw.p_rec_no});
    std::multimap<int, int> on_no_batch;
    for (const WaitingDraw& draw : to.all<WaitingDraw>(
             "SELECT auto_id, s_rec_no FROM c_order3 WHERE rec_type = 'S' AND s_rec_no IN (?) "
             "AND p_rec_no = 0 ORDER BY auto_id",
             {db::list(keys)}))
        on_no_batch.emplace(draw.s_rec_no, draw.auto_id);
    for (const VehicleDraw& draw : waiting) {
        const auto copy = there.find(draw.p_rec_no);
        const auto estimate = on_no_batch.find(draw.s_rec_no);
        if (copy == there.end() || estimate == on_no_batch.end() ||
            !drawn.insert({draw.s_rec_no, copy->second}).second)
            continue;
        to.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?", {copy->second, estimate->second});
        on_no_batch.erase(estimate);
    }
}

/// The items there that the documents of the run name.
std::vector<int> items_there(const Run& run) {
    std::set<int> codes;
    for (const Uses* uses : {&run.sales, &run.purchases, &run.returns})
        for (const Use& use : uses->items)
            codes.insert(run.tags.item_there(use.code));
    return {codes.begin(), codes.end()};
}

/// Locks the rows there of the items that the copy names, whose totals the triggers of every line that
/// moves their stock update: from here until the commit such saves of other users wait. Taken before the
/// first plain read there, which takes the copy's snapshot, so that the snapshot holds all that they
/// committed: the copy, and the triggers that its writes fire, read those lines as they stand.
void hold_items_there(db::Connection& to, const std::vector<int>& codes) {
    if (!codes.empty())
        to.all<int>("SELECT item_code FROM product1 WHERE item_code IN (?) FOR UPDATE", {db::list(codes)});
}

/// The items there, besides the listed ones, of the batches that the sale lines named by returns of the
/// listed items drew on, where those returns bring their goods back by the draws: keeping no batch of their
/// own, or leaving their sale's batches now that they name one (`batched`). A sale line that another program
/// drew on another item's batch brought the goods back into that item's batch, and they come out of it there.
std::vector<int> with_items_brought_back_into(db::Connection& to, std::vector<int> codes,
                                              const std::set<int>& batched) {
    if (codes.empty())
        return codes;
    std::vector<int> more;
    for (
        const int code : to.all<int>(
            "SELECT DISTINCT b.item_code FROM return2 l JOIN c_order3 d ON d.rec_type = 'S' AND d.s_rec_no = "
            "l.sp_rec_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE l.sp_rec_no > 0 AND l.item_code IN (?) "
            "AND (l.p_rec_no = 0 OR l.rt_rec_no IN (?)) AND b.item_code <> l.item_code",
            {db::list(codes), db::list(batched)}))
        if (!std::ranges::binary_search(codes, code))
            more.push_back(code);
    if (more.empty())
        return codes;
    hold_items_there(to, more);
    codes.insert(codes.end(), more.begin(), more.end());
    std::ranges::sort(codes);
    return codes;
}

} // namespace

QStringList untagged_for_export(db::Connection& company, const Period& period) {
    db::Snapshot snapshot(company);
    const Run run = read_run(company, period);
    QStringList lines;
    for (const Uses* uses : {&run.sales, &run.purchases, &run.returns})
        list_untagged(*uses, run.tags, lines);
    return lines;
}

namespace {

/// Gives `promise` what `read` reads, or the failure that it throws, which it throws again.
template <class Value, class Read>
void hand_over(std::promise<Value>& promise, const Read& read) {
    try {
        if constexpr (std::is_void_v<Value>) {
            read();
            promise.set_value();
        } else {
            promise.set_value(read());
        }
    } catch (...) {
        promise.set_exception(std::current_exception());
        throw;
    }
}

Exported copy_period(db::Connection& company, db::Connection& tagged, const Period& period) {
    db::Snapshot snapshot(company);
    const Run run = read_run(company, period);
    Exported done;
    db::Transaction transaction(tagged);
    const std::vector<int> items = items_there(run);
    // The documents are read here while the copy works there, the two connections at once, and this one is
    // left to the reader until it is done: the purchases first, then, once the year there is known, the
    // batches that its returns name, the bills of the sales, their lines, what goes with those and the
    // returns.
    const db::Values values = period_values(period);
    std::promise<QDate> year_there;
    std::promise<PurchaseRows> purchases_read;
    std::promise<SaleHeads> sale_heads_read;
    // The sales' lines stand here for the copy and the reader both, once the reader has handed them over.
    SoldLines sold_lines;
    std::promise<void> sold_lines_read;
    std::future<std::pair<LineRows, ReturnRows>> reading =
        std::async(std::launch::async, [&, first_day = year_there.get_future()]() mutable {
            hand_over(purchases_read, [&] {
                PurchaseRows read = read_purchases(company, values);
                read.returned = returned_batches(company, values, first_day.get());
                return read;
            });
            hand_over(sale_heads_read, [&] { return read_sale_heads(company, values); });
            hand_over(sold_lines_read, [&] { sold_lines = read_sold_lines(company, values); });
            return std::pair(read_line_rows(company, values, sold_lines), read_returns(company, values));
        });
    // The reader waits for the year there, and stops where the copy stops before it is read.
    const YearSettings there = [&] {
        try {
            hold_items_there(tagged, items);
            YearSettings settings = YearSettings::read(tagged);
            // Copies dated outside the tagged company's year would stand in none of its reports as they
            // should.
            if (!settings.period().contains(period.from) || !settings.period().contains(period.to))
                throw Failure(outside_the_year);
            year_there.set_value(settings.inf.finyr);
            return settings;
        } catch (...) {
            year_there.set_exception(std::make_exception_ptr(std::runtime_error("The copy stopped.")));
            throw;
        }
    }();
    // What the redraw reads there of the lines of the period's days and after, and of the draws, is locked
    // now, before the copy writes anything: another user's sale of an item of the run then waits here for
    // the copy, where once its lines were in it would wait for the item while the copy waited for its lines.
    // Those rows are read on a connection of its own once the purchases are copied, while the sales are still
    // being read here: the copied purchases are none of them, the copy of the sales that follows takes keys
    // above every line locked, and the copy changes none of those lines and adds no draw to a line that the
    // redraw draws afresh (a vehicle sale keeps its own).
    const bool godowns_apart = stock::count_godowns_in_use(tagged) > 1;
    std::optional<stock::ReadingAhead> reading_ahead;
    if (!items.empty())
        reading_ahead.emplace(Year{tagged, there, Side::A}, items, period.from, false);
    Copied copied;
    // The redraw below brings back the goods of the copied returns that keep no batch of their own, which the
    // return triggers would otherwise leave to the stock correction at the next opening.
    const db::SessionFlag redrawn(tagged, "returns_stocked");
    const PurchaseRows purchases = purchases_read.get_future().get();
    copy_purchases(tagged, run, purchases, there, copied, done);
    if (reading_ahead)
        reading_ahead->read();
    // The bills are written there while their lines are still being read here, and the lines while what goes
    // with them is.
    std::optional<std::pair<LineRows, ReturnRows>> rest_read;
    copy_sales(
        tagged, run, sale_heads_read.get_future().get(),
        [&, lines_done = sold_lines_read.get_future().share()]() -> const SoldLines& {
            lines_done.get();
            return sold_lines;
        },
        [&]() -> const LineRows& { return rest_read.emplace(reading.get()).first; }, copied, done);
    const int ccode = company.value<int>("SELECT ccode FROM compinfo LIMIT 1");
    copy_returns(company, tagged, run, rest_read->second, there, ccode, copied, done);
    const TakenBackAcross taken = take_back_across_runs(company, tagged, there, copied);
    const Named named = name_what_earlier_copies_wait_for(company, tagged, period, there, copied, ccode);
    draw_vehicle_sales(company, tagged, copied);
    // The copied items' lines, the copies and the lines there of their days and after, are drawn as the
    // tagged company's own rebuild draws them, and their batches, twins, totals and broken stock written so;
    // from an earlier day where a write-off of that day now names the batch it writes off, or where goods
    // taken back now stand in a batch of that day.
    QDate redrawn_from = period.from;
    for (const QDate& earlier : {named.first_write_off, taken.from})
        if (earlier.isValid() && earlier < redrawn_from)
            redrawn_from = earlier;
    stock::ReadAhead ahead = reading_ahead ? reading_ahead->take() : stock::ReadAhead{};
    std::vector<int> drawn_again = with_items_brought_back_into(tagged, items, taken.batched);
    // Lines there are drawn within their own godown once the books hold batches in a second one: where the
    // copy brings the first such batch, every line there of every day was drawn without that condition, and
    // is drawn again as the rebuild now draws it.
    if (!godowns_apart && stock::count_godowns_in_use(tagged) > 1) {
        for (const int item : tagged.all<int>("SELECT DISTINCT item_code FROM purch1"))
            drawn_again.push_back(item);
        std::ranges::sort(drawn_again);
        drawn_again.erase(std::ranges::unique(drawn_again).begin(), drawn_again.end());
        redrawn_from = {};
    }
    stock::regenerate_items_in_place({tagged, there, Side::A}, drawn_again, redrawn_from,
                                     {copied.first_return_line, named.customers_lines, taken.batched},
                                     &ahead);
    draw_vehicle_sales_that_waited(company, tagged, copied);
    transaction.commit();
    return done;
}

} // namespace

Exported export_documents(db::Connection& company, db::Connection& tagged, const Period& period) {
    // The server ends a deadlock with another user's save by rolling back one whole transaction, and where
    // that is the copy's, nothing of it is left there: it is made once more, from the start.
    try {
        return copy_period(company, tagged, period);
    } catch (const db::Error& error) {
        if (!error.is_deadlock())
            throw;
    }
    return copy_period(company, tagged, period);
}

} // namespace transfer

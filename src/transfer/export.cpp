#include "transfer/export.h"

#include "db/row_copy.h"
#include "db/rows/bpurch1.h"
#include "db/rows/bpurchase.h"
#include "db/rows/bsales.h"
#include "db/rows/bsales1.h"
#include "db/rows/c_order.h"
#include "db/rows/c_order1.h"
#include "db/rows/c_order2.h"
#include "db/rows/c_order3.h"
#include "db/rows/oth_info.h"
#include "db/rows/purch1.h"
#include "db/rows/purchase.h"
#include "db/rows/return1.h"
#include "db/rows/return2.h"
#include "db/transaction.h"
#include "transfer/invoice_import.h"

#include <map>
#include <set>

namespace transfer {
namespace {

using Names = std::vector<std::string>;

// The columns that each copy takes from its original, besides those that it is given.
const Names purchase_columns{"invno",
                             "invsedt",
                             "invrcvdt",
                             "totval",
                             "invval",
                             "inv_stat",
                             "carrier_cd",
                             "lr_no",
                             "lr_date",
                             "lr_given",
                             "topay_paid",
                             "rnd_amt",
                             "cash",
                             "paid_amt",
                             "pur_type",
                             "vat_on",
                             "vat_on_fr",
                             "tax_in_rt",
                             "cash_dis",
                             "vat_ic",
                             "rd_per_no",
                             "no_of_case",
                             "cs_dis_on",
                             "cs_dis_amt",
                             "dis_amt",
                             "chalno",
                             "chaldate",
                             "chq_dd_no",
                             "vehicle_no",
                             "due_date",
                             "inv_type",
                             "taxtype",
                             "prd_val1",
                             "prd_val2",
                             "prd_val3",
                             "tax1",
                             "tax2",
                             "tax3",
                             "less",
                             "cntrl_box",
                             "not_ef_stk",
                             "is_gst",
                             "cdper_on_prdamt",
                             "exp_per",
                             "tcs_amt",
                             "tcs_per"};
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
                          "casesize",   "case_qnt",   "oth_charge", "disc_amt",   "tax_in_rt",  "margin_per",
                          "in_transit", "not_ef_stk", "flat_rate",  "rec_type",   "gst",        "oth_chr_am",
                          "oth_chr_pr", "out_state",  "casesize3",  "disc_mth",   "disc1_amt",  "net_rate"};
const Names twin_batch_columns{
    "batch",      "pur_price", "s_bonus",    "wh_sl_rate", "sale_pri_2", "discount",  "discount1",
    "bst",        "cst",       "exc_rate",   "mrp",        "calcode",    "godown_no", "exp_dt",
    "mfg_code",   "boxsize",   "tax_o_free", "vat_amt",    "cst_amt",    "igst_amt",  "locked",
    "adjustment", "incl_tax",  "vat_on",     "case_rate",  "casesize",   "case_qnt",  "oth_charge",
    "disc_amt",   "tax_in_rt", "flat_rate",  "rec_type",   "not_ef_stk", "gst",       "oth_chr_am",
    "oth_chr_pr", "out_state", "casesize3",  "disc_mth",   "disc1_amt",  "net_rate"};
// A sale takes its amount by an update, which is what posts it.
const Names sale_columns{"date",      "time",      "bill_no", "s_no",       "bil_status", "vat_on",
                         "vat_on_fr", "rounded",   "calcode", "case_eff",   "inv_type",   "challan_no",
                         "paid_amt",  "sale_type", "app_no",  "not_ef_stk", "ser_code",   "user_id",
                         "system_id", "hypo_code", "oth_amt", "due_on",     "is_gst",     "bill_suffix",
                         "reg_unreg", "idstate",   "tcs_amt", "tcs_per"};
const Names twin_sale_columns{"bill_no",    "date",      "total",     "time",       "rounded",  "tx_inv",
                              "bil_status", "vat_on",    "vat_on_fr", "yes_tin",    "paid_amt", "calcode",
                              "inv_type",   "case_eff",  "sale_type", "not_ef_stk", "ser_code", "user_id",
                              "system_id",  "hypo_code", "oth_amt",   "due_on",     "is_gst",   "bill_suffix",
                              "reg_unreg",  "idstate",   "tcs_amt",   "tcs_per"};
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
const Names return_columns{
    "vno",      "date",      "salepur",   "ser_chr",    "ref_no",     "rnd_amt",  "adj_amt",   "rounded",
    "vat_on",   "vat_on_fr", "cash_dis",  "cn_no",      "retail",     "cn_date",  "credit_nt", "ser_code",
    "status",   "against",   "tax",       "eff_tax_ac", "eff_amount", "doc_no",   "doc_date",  "order_no",
    "claim_ac", "mr_code",   "with_bill", "eff_ac",     "not_ef_stk", "case_eff", "is_gst"};
const Names return_line_columns{
    "batch",        "org_qnt",   "quantity",   "calcode",    "rate",      "sell_rate", "ic",
    "cst",          "discount",  "ccode",      "bill_no",    "bill_date", "vat_amt",   "cst_amt",
    "igst_amt",     "exc_rate",  "tax_o_free", "incl_tax",   "vat_on",    "discount1", "mrp",
    "casesize",     "pr_vat_on", "boxsize",    "exp_dt",     "reason",    "tax_in_rt", "salepur",
    "rate_of",      "disc_amt",  "inv_no",     "inv_date",   "ledcode",   "pur_price", "pvat_on",
    "ptax_o_fre",   "p_disc",    "p_freedeal", "p_exc_rate", "p_bst",     "p_cst",     "p_calcode",
    "not_ef_stk",   "case_qnt",  "qnt_unit",   "vat_eff",    "godown_no", "scm_amt",   "prd_amt",
    "disc_per_amt", "free",      "deal",       "gst"};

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

Uses sale_uses(db::Connection& db, const db::Values& period) {
    // Of the salesman rows only the first of a sale is copied.
    return {
        db.all<Use>("SELECT s.order_no AS document, s.ledcode AS code FROM c_order s WHERE " + sale_range +
                        " ORDER BY s.order_no",
                    period),
        db.all<Use>("SELECT o.src_rec_no AS document, o.data_code AS code FROM oth_info o JOIN c_order s ON "
                    "s.order_no = o.src_rec_no WHERE " +
                        sale_range +
                        " AND o.src_type = 'S' AND (o.ent_type IN ('+', '-') OR o.ent_type = 'SLMR' AND "
                        "o.auto_id = (SELECT MIN(f.auto_id) FROM oth_info f WHERE f.ent_type = 'SLMR' AND "
                        "f.src_type = 'S' AND f.src_rec_no = o.src_rec_no)) ORDER BY o.src_rec_no, o.auto_id",
                    period),
        db.all<Use>("SELECT s.order_no AS document, c.s_rec_no AS line, c.item_code AS code FROM c_order1 c "
                    "JOIN c_order s ON s.order_no = c.order_no WHERE " +
                        sale_range + " ORDER BY s.order_no, c.s_rec_no",
                    period)};
}

Uses purchase_uses(db::Connection& db, const db::Values& period) {
    return {
        db.all<Use>("SELECT p.pno AS document, p.ledcode AS code FROM purchase p WHERE " + purchase_range +
                        " ORDER BY p.pno",
                    period),
        db.all<Use>("SELECT o.src_rec_no AS document, o.data_code AS code FROM oth_info o JOIN purchase p ON "
                    "p.pno = o.src_rec_no WHERE " +
                        purchase_range +
                        " AND o.src_type = 'P' AND o.ent_type <> 'PEXP' ORDER BY o.src_rec_no, o.auto_id",
                    period),
        db.all<Use>("SELECT p.pno AS document, l.p_rec_no AS line, l.item_code AS code FROM purch1 l JOIN "
                    "purchase p ON p.pno = l.pno WHERE " +
                        purchase_range + " ORDER BY p.pno, l.p_rec_no",
                    period)};
}

Uses return_uses(db::Connection& db, const db::Values& period) {
    return {
        db.all<Use>("SELECT r.return_no AS document, r.ledcode AS code FROM return1 r WHERE " + return_range +
                        " ORDER BY r.return_no",
                    period),
        {},
        db.all<Use>("SELECT r.return_no AS document, l.rt_rec_no AS line, l.item_code AS code FROM return2 l "
                    "JOIN return1 r ON r.return_no = l.return_no WHERE " +
                        return_range + " ORDER BY r.return_no, l.rt_rec_no",
                    period)};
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

/// Writes a batch's quantities and the stock that they bring, which the triggers carry to its twin and to
/// the item's totals.
void stock_batch(db::Connection& to, int p_rec_no, const rows::Purch1& line) {
    const LineStock stock =
        bought_stock(line.quantity, line.free, line.deal, line.boxsize, line.short_qnt, line.l_qnt);
    to.update("purch1",
              {{"quantity", line.quantity},
               {"free", line.free},
               {"deal", line.deal},
               {"short_qnt", line.short_qnt},
               {"l_qnt", line.l_qnt},
               {"stock", stock.stock},
               {"stock1", stock.stock1}},
              "p_rec_no = ?", {p_rec_no});
}

void copy_purchases(db::Connection& from, db::Connection& to, const Run& run, const db::Values& period,
                    Exported& done) {
    const std::vector<int> keys = documents_of(run.purchases.parties);
    const auto headers =
        grouped(from.all<rows::Purchase>("SELECT p.* FROM purchase p WHERE " + purchase_range, period),
                &rows::Purchase::pno);
    const auto twins = grouped(
        from.all<rows::Bpurchase>(
            "SELECT t.* FROM bpurchase t JOIN purchase p ON p.pno = t.pno WHERE " + purchase_range, period),
        &rows::Bpurchase::pno);
    // The import mark names a purchase there, not a ledger, and is never copied.
    const auto links =
        grouped(from.all<rows::OthInfo>(
                    "SELECT o.* FROM oth_info o JOIN purchase p ON p.pno = o.src_rec_no WHERE " +
                        purchase_range + " AND o.src_type = 'P' AND o.ent_type <> 'PEXP' ORDER BY o.auto_id",
                    period),
                &rows::OthInfo::src_rec_no);
    const auto lines =
        grouped(from.all<rows::Purch1>("SELECT l.* FROM purch1 l JOIN purchase p ON p.pno = l.pno WHERE " +
                                           purchase_range + " ORDER BY l.p_rec_no",
                                       period),
                &rows::Purch1::pno);
    const auto twin_lines = grouped(
        from.all<rows::Bpurch1>("SELECT t.* FROM bpurch1 t JOIN purch1 l ON l.p_rec_no = t.p_rec_no JOIN "
                                "purchase p ON p.pno = l.pno WHERE " +
                                    purchase_range,
                                period),
        &rows::Bpurch1::p_rec_no);

    for (const int key : keys) {
        const rows::Purchase& header = headers.find(key)->second;
        const int party = run.tags.ledger_there(header.ledcode);
        // The copy has no voucher rows, so it names none, and its deletion there takes no other's.
        const int pno = db::copy_row(to, header, taking(purchase_columns), {{"ledcode", party}, {"vno", 0}});
        for (const rows::Bpurchase* twin : rows_of(twins, key))
            db::copy_twin(to, *twin, pno, {.only = bpurchase_columns}, {{"ledcode", party}, {"vno", 0}});
        for (const rows::OthInfo* link : rows_of(links, key))
            if (const Tagged& ledger = run.tags.ledger(link->data_code); ledger.found)
                db::copy_row(to, *link, taking(purchase_link_columns),
                             {{"src_rec_no", pno}, {"data_code", ledger.tag_id}});
        for (const rows::Purch1* line : rows_of(lines, key)) {
            const int item = run.tags.item_there(line->item_code);
            const int p_rec_no =
                db::copy_row(to, *line, taking(batch_columns), {{"pno", pno}, {"item_code", item}});
            for (const rows::Bpurch1* twin : rows_of(twin_lines, line->p_rec_no))
                db::copy_twin(to, *twin, p_rec_no, {.only = twin_batch_columns},
                              {{"pno", pno}, {"item_code", item}});
            stock_batch(to, p_rec_no, *line);
        }
        ++done.purchases;
    }
}

void copy_sales(db::Connection& from, db::Connection& to, const Run& run, const db::Values& period,
                Exported& done) {
    const std::vector<int> keys = documents_of(run.sales.parties);
    const auto headers =
        grouped(from.all<rows::COrder>("SELECT s.* FROM c_order s WHERE " + sale_range, period),
                &rows::COrder::order_no);
    const auto twins = grouped(
        from.all<rows::Bsales>(
            "SELECT t.* FROM bsales t JOIN c_order s ON s.order_no = t.order_no WHERE " + sale_range, period),
        &rows::Bsales::order_no);
    const auto dispatches = grouped(
        from.all<rows::COrder2>(
            "SELECT d.* FROM c_order2 d JOIN c_order s ON s.order_no = d.order_no WHERE " + sale_range,
            period),
        &rows::COrder2::order_no);
    const auto links = grouped(
        from.all<rows::OthInfo>(
            "SELECT o.* FROM oth_info o JOIN c_order s ON s.order_no = o.src_rec_no WHERE " + sale_range +
                " AND o.src_type = 'S' AND o.ent_type IN ('+', '-', 'SLMR') ORDER BY "
                "o.auto_id",
            period),
        &rows::OthInfo::src_rec_no);
    const auto lines =
        grouped(from.all<rows::COrder1>(
                    "SELECT c.* FROM c_order1 c JOIN c_order s ON s.order_no = c.order_no WHERE " +
                        sale_range + " ORDER BY c.s_rec_no",
                    period),
                &rows::COrder1::order_no);
    const std::string of_lines = " JOIN c_order1 c ON c.s_rec_no = x.s_rec_no JOIN c_order s ON s.order_no = "
                                 "c.order_no WHERE " +
                                 sale_range;
    const auto twin_lines = grouped(from.all<rows::Bsales1>("SELECT x.* FROM bsales1 x" + of_lines, period),
                                    &rows::Bsales1::s_rec_no);
    // Only the rows that belong to a sale line: others can carry the same number.
    const auto schemes =
        grouped(from.all<rows::OthInfo>(
                    "SELECT o.* FROM oth_info o JOIN c_order1 c ON c.s_rec_no = o.src_rec_no JOIN "
                    "c_order s ON s.order_no = c.order_no WHERE " +
                        sale_range + " AND o.ent_type = 'SLSC' AND o.src_type = 'S' ORDER BY o.auto_id",
                    period),
                &rows::OthInfo::src_rec_no);
    const auto draws = grouped(
        from.all<rows::COrder3>("SELECT x.* FROM c_order3 x" + of_lines + " AND x.rec_type = 'S'", period),
        &rows::COrder3::s_rec_no);

    for (const int key : keys) {
        const rows::COrder& header = headers.find(key)->second;
        const int party = run.tags.ledger_there(header.ledcode);
        const db::Assignments credit_sale{{"ledcode", party}, {"cash", Decimal()}, {"cs_cr", 'C'}};
        const int order_no = db::copy_row(to, header, taking(sale_columns), credit_sale);
        for (const rows::Bsales* twin : rows_of(twins, key))
            db::copy_twin(to, *twin, order_no, {.only = twin_sale_columns}, credit_sale);
        for (const rows::COrder2* dispatch : rows_of(dispatches, key))
            db::copy_row(to, *dispatch, taking(dispatch_columns), {{"order_no", order_no}});
        bool salesman_copied = false;
        for (const rows::OthInfo* link : rows_of(links, key)) {
            const bool salesman = link->ent_type == "SLMR";
            if (salesman && std::exchange(salesman_copied, true))
                continue;
            db::copy_row(to, *link, taking(salesman ? salesman_columns : charge_columns),
                         {{"src_rec_no", order_no}, {"data_code", run.tags.ledger_there(link->data_code)}});
        }
        for (const rows::COrder1* line : rows_of(lines, key)) {
            const int item = run.tags.item_there(line->item_code);
            const int s_rec_no = db::copy_row(to, *line, taking(sale_line_columns),
                                              {{"order_no", order_no}, {"item_code", item}});
            for (const rows::Bsales1* twin : rows_of(twin_lines, line->s_rec_no))
                db::copy_twin(to, *twin, s_rec_no, {.only = sale_line_columns},
                              {{"order_no", order_no}, {"item_code", item}});
            if (const auto scheme = rows_of(schemes, line->s_rec_no); !scheme.empty())
                db::copy_row(to, *scheme.front(), taking(scheme_columns), {{"src_rec_no", s_rec_no}});
            for (const rows::COrder3* draw : rows_of(draws, line->s_rec_no))
                db::copy_row(to, *draw, {.only = {"quantity", "rec_type"}, .new_key = true},
                             {{"s_rec_no", s_rec_no}, {"p_rec_no", 0}});
        }
        // The sale posts by the update of its amount, once its lines stand.
        to.update("c_order", {{"total", header.total}}, "order_no = ?", {order_no});
        ++done.sales;
    }
}

void copy_returns(db::Connection& from, db::Connection& to, const Run& run, const db::Values& period,
                  Exported& done) {
    const std::vector<int> keys = documents_of(run.returns.parties);
    const auto headers =
        grouped(from.all<rows::Return1>("SELECT r.* FROM return1 r WHERE " + return_range, period),
                &rows::Return1::return_no);
    const auto lines =
        grouped(from.all<rows::Return2>(
                    "SELECT l.* FROM return2 l JOIN return1 r ON r.return_no = l.return_no WHERE " +
                        return_range + " ORDER BY l.rt_rec_no",
                    period),
                &rows::Return2::return_no);
    for (const int key : keys) {
        const rows::Return1& header = headers.find(key)->second;
        const int return_no = db::copy_row(to, header, taking(return_columns),
                                           {{"ledcode", run.tags.ledger_there(header.ledcode)}});
        for (const rows::Return2* line : rows_of(lines, key))
            db::copy_row(to, *line, taking(return_line_columns),
                         {{"return_no", return_no},
                          {"item_code", run.tags.item_there(line->item_code)},
                          {"sp_rec_no", 0},
                          {"p_rec_no", 0}});
        // The note's own amounts post by this update; its lines posted as they were written.
        to.update("return1",
                  {{"amount", header.amount}, {"tax_amt", header.tax_amt}, {"add_less", header.add_less}},
                  "return_no = ?", {return_no});
        ++done.returns;
    }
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

Exported export_documents(db::Connection& company, db::Connection& tagged, const Period& period) {
    db::Snapshot snapshot(company);
    const Run run = read_run(company, period);
    Exported done;
    db::Transaction transaction(tagged);
    const db::Values values = period_values(period);
    copy_purchases(company, tagged, run, values, done);
    copy_sales(company, tagged, run, values, done);
    copy_returns(company, tagged, run, values, done);
    transaction.commit();
    return done;
}

} // namespace transfer

/*
 * Carries one purchase invoice from the tagged company into the open one. import_invoice first
 * reads what it needs from the tagged company under one snapshot, where untagged_in_invoice
 * refuses an invoice whose party or items have no code here; the tag_id of a ledger or item there
 * is its code here. It then writes the header, the lines and their side B twins in one transaction
 * on the open company, with write_purchase before write_line because the lines need the new pno.
 * Only after that commit does mark_invoice record the result in the tagged company, in a
 * transaction of its own.
 */
#include "transfer/invoice_import.h"

#include "core/deal.h"
#include "core/failure.h"
#include "core/text.h"
#include "db/row_copy.h"
#include "db/rows/purch1.h"
#include "db/rows/purchase.h"
#include "db/transaction.h"
#include "session/year.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stored_batches.h"

#include <map>

namespace transfer {
namespace {

using Names = std::vector<std::string>;

// Copied as they stand in the tagged company. The key, vno and ledcode are not here because
// write_purchase sets them for the open company.
const Names header_columns{"invno",      "invsedt",    "invrcvdt",   "totval",    "invval",     "inv_stat",
                           "carrier_cd", "lr_no",      "lr_date",    "lr_given",  "rnd_amt",    "cash",
                           "paid_amt",   "pur_type",   "vat_on",     "vat_on_fr", "tax_in_rt",  "cash_dis",
                           "vat_ic",     "rd_per_no",  "no_of_case", "cs_dis_on", "cs_dis_amt", "chalno",
                           "chaldate",   "chq_dd_no",  "vehicle_no", "due_date",  "inv_type",   "taxtype",
                           "prd_val1",   "prd_val2",   "prd_val3",   "tax1",      "tax2",       "tax3",
                           "less",       "not_ef_stk", "is_gst"};
// Holds pno as well, so that the twin stands under the same key as its side A row. The challan
// columns are not among them, so a reader has to take those from purchase.
const Names twin_header_columns{
    "vno",        "pno",       "ledcode",   "invno",      "invsedt",   "invrcvdt",   "cash",
    "totval",     "invval",    "lr_no",     "lr_date",    "lr_given",  "topay_paid", "inv_stat",
    "rnd_amt",    "pur_type",  "vat_on",    "vat_on_fr",  "tax_in_rt", "cash_dis",   "vat_ic",
    "cs_dis_amt", "cs_dis_on", "rd_per_no", "no_of_case", "inv_type",  "carrier_cd", "is_gst"};
// The quantities are written by an update once the line and its twin stand, so that the triggers raise the
// item's stock on both sides as a deletion of the line lowers it.
const Names line_columns{"pur_price", "wh_sl_rate", "sale_pri_2", "discount",   "bst",        "cst",
                         "exc_rate",  "mrp",        "calcode",    "exp_dt",     "godown_no",  "locked",
                         "mfg_code",  "adjustment", "boxsize",    "tax_o_free", "vat_amt",    "discount1",
                         "incl_tax",  "vat_on",     "case_rate",  "casesize",   "case_qnt",   "oth_charge",
                         "disc_amt",  "tax_in_rt",  "margin_per", "in_transit", "not_ef_stk", "flat_rate",
                         "rec_type",  "oth_chr_am", "oth_chr_pr", "out_state",  "casesize3",  "mfg_dt",
                         "igst_amt",  "gst",        "cst_amt"};
// Includes pno, p_rec_no, item_code and batch, which the twin takes from the stored line. The
// quantities are left out here too and follow in write_line.
const Names twin_line_columns{
    "pno",        "item_code", "batch",     "pur_price", "wh_sl_rate", "sale_pri_2", "discount",
    "discount1",  "bst",       "cst",       "exc_rate",  "mrp",        "calcode",    "p_rec_no",
    "godown_no",  "exp_dt",    "mfg_code",  "boxsize",   "tax_o_free", "vat_amt",    "locked",
    "adjustment", "incl_tax",  "vat_on",    "case_rate", "casesize",   "case_qnt",   "oth_charge",
    "disc_amt",   "tax_in_rt", "flat_rate", "rec_type",  "not_ef_stk", "oth_chr_am", "oth_chr_pr",
    "out_state",  "casesize3", "mfg_dt",    "igst_amt",  "gst",        "cst_amt"};

// A tag_id of 0 stands both for a ledger without a tag and for one that the join did not find.
struct TaggedCode {
    QString name;
    int tag_id = 0;
};
DB_ROW(TaggedCode, name, tag_id)

struct LineItem {
    // The line's key in the tagged company, by which import_invoice looks up the item's code.
    int p_rec_no = 0;
    QString name;
    int tag_id = 0;
};
DB_ROW(LineItem, p_rec_no, name, tag_id)

/// A record's layout under the name of another table of the same columns: a side B table.
template <class Row>
db::Layout in_table(std::string_view table) {
    // Works on a copy, so the record's own layout keeps its table name.
    db::Layout layout = Row::layout();
    layout.table = table;
    return layout;
}

// The left join keeps a line whose item record is missing, with an empty name and tag 0, so that
// the check reports it instead of passing over it. The order by p_rec_no makes the first untagged
// item the one on the earliest line.
std::vector<LineItem> line_items(db::Connection& tagged, int pno) {
    return tagged.all<LineItem>(
        "SELECT l.p_rec_no, COALESCE(p.item_name, '') AS name, COALESCE(p.tag_id, 0) AS tag_id FROM purch1 l "
        "LEFT JOIN product1 p ON p.item_code = l.item_code WHERE l.pno = ? ORDER BY l.p_rec_no",
        {pno});
}

int write_purchase(db::Connection& company, const rows::Purchase& invoice, int party) {
    const int pno = db::copy_row(company, invoice, {.only = header_columns, .new_key = true},
                                 {{"vno", 0}, {"ledcode", party}});
    // Read back so that the twin is made from the row as stored, with its new pno and party; the
    // record passed in still holds the tagged company's.
    const auto stored = company.first<rows::Purchase>("SELECT * FROM purchase WHERE pno = ?", {pno});
    db::copy_row(company, in_table<rows::Purchase>("bpurchase"), &*stored, {.only = twin_header_columns});
    return pno;
}

void write_line(db::Connection& company, int pno, const rows::Purch1& line, int item) {
    const QString batch = line.batch.trimmed(), free = line.free.trimmed(), deal = line.deal.trimmed();
    const int p_rec_no = db::copy_row(company, line, {.only = line_columns, .new_key = true},
                                      {{"pno", pno}, {"item_code", item}, {"batch", batch}});
    const auto stored = company.first<rows::Purch1>("SELECT * FROM purch1 WHERE p_rec_no = ?", {p_rec_no});
    db::copy_row(company, in_table<rows::Purch1>("bpurch1"), &*stored, {.only = twin_line_columns});
    // A line without stock effect brings none, on either side, as the rebuild counts it.
    const bool moves_stock = line.not_ef_stk != 'Y';
    // A line marked 'Y' is still stored with its quantities, but with an empty LineStock.
    const LineStock stock =
        moves_stock ? bought_stock(line.quantity, free, deal, line.boxsize, line.short_qnt, line.l_qnt)
                    : LineStock{};
    const db::Assignments quantities{
        {"quantity", line.quantity},   {"free", free},        {"deal", deal},
        {"short_qnt", line.short_qnt}, {"l_qnt", line.l_qnt}, {"stock", stock.stock},
        {"stock1", stock.stock1}};
    // Has to follow both copies: the trigger hands the quantities on to the twin, which must exist
    // by then.
    company.update("purch1", quantities, "p_rec_no = ?", {p_rec_no});
    // Its stock does not change, so the batch's trigger hands the quantities on to no twin.
    if (!moves_stock)
        company.update("bpurch1", quantities, "p_rec_no = ?", {p_rec_no});
}

/// Ties the invoice there to the purchase made from it here, or to its newest copy.
void mark_invoice(db::Connection& tagged, int invoice, int pno) {
    db::Transaction transaction(tagged);
    const char* const marks = "ent_type = 'PEXP' AND src_type = 'P' AND src_rec_no = ?";
    // The insert runs only when no mark was there to update, so a second import moves the existing
    // mark. If invoice 12 was first imported as 340 and then as 355, its mark ends with data_code
    // 355.
    if (tagged.update("oth_info", {{"data_code", pno}}, marks, {invoice}) == 0)
        tagged.insert("oth_info", {{"ent_type", "PEXP"},
                                   {"src_type", 'P'},
                                   {"src_rec_no", invoice},
                                   {"data_code", pno},
                                   {"data_type", 'P'}});
    transaction.commit();
}

} // namespace

LineStock bought_stock(Decimal quantity, const QString& free, const QString& deal, int boxsize,
                       const QString& short_qnt, Decimal l_qnt) {
    // A box size of 0 is replaced by 1 before packs and units are worked out. The free goods come
    // from the free and deal texts together, and short_qnt, held as text, counts by its leading
    // number.
    const stock::Received received{.quantity = quantity,
                                   .free = free_on_top(free, deal),
                                   .short_qnt = leading_number(short_qnt),
                                   .l_qnt = l_qnt,
                                   .boxsize = boxsize == 0 ? 1 : boxsize};
    return {received.packs(), received.units()};
}

QString untagged_in_invoice(db::Connection& tagged, int pno) {
    // No row means that there is no such invoice, while a missing ledger comes back as an empty
    // name with tag 0. Both are reported as an untagged party.
    const auto party =
        tagged.first<TaggedCode>("SELECT COALESCE(l.ledname, '') AS name, COALESCE(l.tag_id, 0) "
                                 "AS tag_id FROM purchase p LEFT JOIN led_dbf l ON l.ledcode = "
                                 "p.ledcode WHERE p.pno = ?",
                                 {pno});
    if (!party || party->tag_id == 0)
        return "\nParty " + (party ? party->name.trimmed() : QString()) + " Not Tagged ";
    for (const LineItem& item : line_items(tagged, pno))
        if (item.tag_id == 0)
            return "\nItem " + item.name.trimmed() + " Not Tagged ";
    return {};
}

Imported import_invoice(db::Connection& company, db::Connection& tagged, int pno) {
    Imported imported;
    rows::Purchase invoice;
    std::vector<rows::Purch1> lines;
    std::map<int, int> items_here;
    int party = 0;
    {
        // Keeps the check and the reads that rely on it on one state of the tagged company; the
        // block ends it before the writing starts.
        db::Snapshot snapshot(tagged);
        if (imported.untagged = untagged_in_invoice(tagged, pno); !imported.untagged.isEmpty())
            return imported;
        // An absent invoice has already been returned above as an untagged party, so there is a
        // row to take.
        invoice = *tagged.first<rows::Purchase>("SELECT * FROM purchase WHERE pno = ?", {pno});
        // The books take a purchase on the day it was received: one received outside the year would stand
        // in no year's books as every report reads them.
        if (!YearSettings::read(company).period().contains(invoice.invrcvdt))
            throw Failure(outside_the_year);
        party = tagged.value<int>("SELECT tag_id FROM led_dbf WHERE ledcode = ?", {invoice.ledcode});
        lines = tagged.all<rows::Purch1>("SELECT * FROM purch1 WHERE pno = ? ORDER BY p_rec_no", {pno});
        // Gives each line an entry, since line_items keeps lines without an item record too; the
        // lookup with at() below relies on that.
        for (const LineItem& item : line_items(tagged, pno))
            items_here[item.p_rec_no] = item.tag_id;
    }

    db::Transaction transaction(company);
    imported.pno = write_purchase(company, invoice, party);
    for (const rows::Purch1& line : lines)
        write_line(company, imported.pno, line, items_here.at(line.p_rec_no));
    // Books kept by batch number count the goods in at once, for the batches that the carry into the next
    // year finds short, as their rebuild counts the items' batches.
    if (company.value<int>("SELECT stk_ded_mth FROM ac_dbf LIMIT 1") == stock::batch_wise_stock) {
        // Codes of the open company; an item on two lines is listed twice.
        std::vector<int> items;
        for (const auto& [line, item] : items_here)
            items.push_back(item);
        // Runs before the commit, so it counts the lines just written, and its failure undoes the
        // purchase as well.
        stock::rebuild_batch_stock(company, {.codes = items, .locks = true});
    }
    transaction.commit();

    try {
        // The purchase is committed by now and stays. A database error here is therefore handed
        // back in the result; thrown, it would look as if nothing had been imported.
        mark_invoice(tagged, pno, imported.pno);
    } catch (const db::Error& error) {
        imported.marked = false;
        imported.mark_error = QString::fromUtf8(error.what());
    }
    return imported;
}

} // namespace transfer

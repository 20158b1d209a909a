#include "stockreports/exceptions/self_breakage.h"

#include "core/failure.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/bulk_update.h"
#include "db/transaction.h"
#include "posting/return_value.h"
#include "posting/returns.h"
#include "session/year.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/line_draws.h"
#include "stock/returns/line_saving.h"
#include "stock/statement/statement.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace stockreports {
namespace {

struct Counters {
    int s_brk_no = 0;
    int vno = 0;
};
DB_ROW(Counters, s_brk_no, vno)

/// What a note line takes from the purchase line of its batch.
struct Bought {
    int p_rec_no = 0;
    QString free, deal;
    Decimal quantity, discount, vat_amt, cst_amt, igst_amt, exc_rate, mrp, pur_price, bst, cst;
    QString casesize, flat_rate;
    int boxsize = 0;
    char vat_on = ' ', tax_o_free = ' ', calcode = ' ';
};
DB_ROW(Bought, p_rec_no, free, deal, quantity, discount, vat_amt, cst_amt, igst_amt, exc_rate, mrp, pur_price,
       bst, cst, casesize, flat_rate, boxsize, vat_on, tax_o_free, calcode)

constexpr Picture amount_picture{"9999999.99"};

/// The branch of each batch, by its key.
using Branches = std::unordered_map<int, int>;

/// Per unit of the purchase, for the quantity written off; 0 when the purchase has no quantity.
Decimal share_of(Decimal amount, const Bought& bought, Decimal quantity) {
    return bought.quantity.is_zero() ? Decimal() : amount * quantity / bought.quantity;
}

db::Assignments line_columns(const ExpiryRow& row, const Bought& bought) {
    const bool has_deal = !bought.deal.trimmed().isEmpty();
    return {
        {"bill_no", row.invno},
        {"inv_no", row.invno},
        {"bill_date", row.invsedt},
        {"inv_date", row.invsedt},
        {"ledcode", row.ledcode},
        {"item_code", row.icode},
        {"batch", row.batch},
        {"exp_dt", row.exp_dt},
        // The batch written off, which every rebuild draws the line on again.
        {"sp_rec_no", row.p_rec_no},
        {"quantity", row.stock},
        {"free", has_deal ? bought.free : QString()},
        {"deal", has_deal ? bought.deal : QString()},
        {"discount", bought.discount},
        {"p_disc", bought.discount},
        {"vat_amt", share_of(bought.vat_amt, bought, row.stock).round(2)},
        {"cst_amt", bought.quantity.is_zero()
                        ? QString()
                        : amount_picture.format(share_of(bought.cst_amt, bought, row.stock))},
        {"igst_amt", share_of(bought.igst_amt, bought, row.stock).round(2)},
        {"exc_rate", bought.exc_rate},
        {"p_exc_rate", bought.exc_rate},
        {"casesize", bought.casesize},
        {"boxsize", bought.boxsize},
        {"mrp", bought.mrp},
        {"pur_price", bought.quantity.is_zero() ? Decimal() : (bought.pur_price / bought.quantity).round(4)},
        {"pvat_on", bought.vat_on},
        {"ptax_o_fre", bought.tax_o_free},
        {"p_freedeal", has_deal ? bought.free.trimmed() + '+' + bought.deal.trimmed() : QString()},
        {"rate", leading_number(bought.flat_rate).text()},
        {"p_bst", bought.bst},
        {"p_cst", bought.cst},
        {"p_calcode", QString(bought.calcode).trimmed()}};
}

/// What each batch's purchase line gives its note line, by the batch's key, in one read. A batch that is gone
/// throws.
std::unordered_map<int, Bought> bought_lines(db::Connection& db, const std::vector<const ExpiryRow*>& rows) {
    std::set<int> keys;
    for (const ExpiryRow* row : rows)
        keys.insert(row->p_rec_no);
    std::unordered_map<int, Bought> bought;
    db.each<Bought>(
        "SELECT p_rec_no, free, deal, quantity, discount, vat_amt, cst_amt, igst_amt, exc_rate, mrp, pur_price, "
        "bst, cst, casesize, flat_rate, boxsize, vat_on, tax_o_free, calcode FROM purch1 WHERE p_rec_no IN (?)",
        {db::list(keys)}, [&](Bought& row) { bought.emplace(row.p_rec_no, std::move(row)); });
    for (const ExpiryRow* row : rows)
        if (!bought.contains(row->p_rec_no))
            throw Failure("The batch " + row->batch.trimmed() + " of " + row->particular.trimmed() +
                          " has been deleted meanwhile.");
    return bought;
}

/// The branch that received each batch of the rows' items, where the company keeps branches, as the stock
/// statement places each batch, so that its statement and goods ledger count what is written off. None where
/// it keeps none.
std::optional<Branches> receiving_branches(const Year& year, const std::vector<const ExpiryRow*>& rows) {
    if (year.settings.ac.ask_branch != 'Y')
        return std::nullopt;
    std::vector<int> items;
    for (const ExpiryRow* row : rows)
        items.push_back(row->icode);
    return stock::receiving_branches(year, items);
}

int branch_of(const std::optional<Branches>& branches, int p_rec_no) {
    if (!branches)
        return 0;
    const auto found = branches->find(p_rec_no);
    return found == branches->end() ? 0 : found->second;
}

/// The note's lines, one for each row in its order, by their keys. The note is new and copied nowhere, so its
/// lines go in together, and the keys that the server gave them in that order are read back.
std::vector<int> insert_lines(const stock::ReturnEntry& note, const std::vector<const ExpiryRow*>& rows,
                              const std::unordered_map<int, Bought>& bought) {
    db::Connection& db = note.year.db;
    std::optional<db::BulkInsert> lines;
    for (const ExpiryRow* row : rows) {
        db::Assignments columns = line_columns(*row, bought.at(row->p_rec_no));
        columns.push_back({"return_no", note.header.return_no});
        if (!lines) {
            std::vector<std::string> names;
            for (const db::Assignment& column : columns)
                names.push_back(column.column);
            lines.emplace(db, "return2", names);
        }
        db::Values values;
        for (db::Assignment& column : columns)
            values.push_back(std::move(column.value));
        lines->add(std::move(values));
    }
    if (lines)
        lines->finish();
    const std::vector<int> keys = db.all<int>(
        "SELECT rt_rec_no FROM return2 WHERE return_no = ? ORDER BY rt_rec_no", {note.header.return_no});
    if (keys.size() != rows.size())
        throw Failure("The lines of the note could not be read back.");
    return keys;
}

/// Writes the batches off as lines of the note: the lines, which bring what they write off into the broken
/// stock as the server counts them, then their values, then their draws, each step for all the lines with as
/// few statements as it takes. Each batch's listed stock leaves saleable stock.
void write_lines(const stock::ReturnEntry& note, const std::vector<const ExpiryRow*>& rows, int br_code,
                 const std::optional<Branches>& branches) {
    db::Connection& db = note.year.db;
    const std::unordered_map<int, Bought> bought = bought_lines(db, rows);
    const std::vector<int> keys = insert_lines(note, rows, bought);

    const std::vector<posting::ReturnDocument> stored =
        posting::read_returns(note.year, db::Where().only("r.return_no", note.header.return_no));
    if (stored.size() != 1 || stored.front().lines.size() != rows.size())
        throw Failure("The lines of the note could not be read back.");
    db::BulkUpdate values(db, "return2", {"rt_rec_no", "prd_amt", "disc_per_amt", "scm_amt"});
    for (const posting::ReturnLine& line : stored.front().lines) {
        posting::PurchaseReturnTotals totals;
        const auto value = posting::chk_pr_val(stock::valuing_header(note, false), line, totals);
        values.add(
            {line.rt_rec_no, amount_picture.format(value.kprd_amt), value.keff_dis.text(2), QString("0.00")});
    }
    values.finish();

    // The draws follow the lines, whose box sizes their trigger reads. A batch of an item kept by item takes
    // its stock from the item's batches after the draws before it, as one at a time would: those of the
    // note's branch, where the company keeps branches, since the note takes the goods out of that branch.
    std::vector<stock::PendingDraw> draws;
    std::set<int> items;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const ExpiryRow& row = *rows[at];
        // Free goods are copied only with their deal, so they never add to the listed stock.
        if (row.cum_stk == 'Y' && row.prd_type != 'V') {
            stock::write_draws(note.year, std::exchange(draws, {}));
            const Bought& from = bought.at(row.p_rec_no);
            stock::prec_in_c3(note.year,
                              {.rec_type = stock::DrawKind::Return,
                               .rec_no = keys[at],
                               .item_code = row.icode,
                               .date = note.header.date,
                               .s_qnt = row.stock,
                               // As stored: a blank before a number makes another number.
                               .batch = row.batch,
                               .mrp = from.mrp,
                               .rate = leading_number(from.flat_rate),
                               .boxsize = from.boxsize,
                               .br_code = branches ? br_code : 0},
                              branches ? &*branches : nullptr);
        } else {
            draws.push_back({stock::DrawKind::Return, keys[at], row.p_rec_no, row.stock});
        }
        items.insert(row.icode);
    }
    stock::write_draws(note.year, draws);
    // Books kept by batch number count what is written off as gone out of its batch number at once, as the
    // rebuild of that stock counts it, so that the next year's carry of short batches reads it.
    if (note.year.settings.ac.stk_ded_mth == stock::batch_wise_stock)
        stock::rebuild_batch_stock(db, {.codes = {items.begin(), items.end()}, .locks = true});
}

/// The ticked rows of each branch, the branches in the order of their first row.
std::vector<std::pair<int, std::vector<const ExpiryRow*>>>
by_branch(const std::optional<Branches>& branches, const std::vector<const ExpiryRow*>& rows) {
    std::vector<std::pair<int, std::vector<const ExpiryRow*>>> groups;
    for (const ExpiryRow* row : rows) {
        const int br_code = branch_of(branches, row->p_rec_no);
        auto group =
            std::ranges::find(groups, br_code, &std::pair<int, std::vector<const ExpiryRow*>>::first);
        if (group == groups.end())
            group = groups.insert(groups.end(), {br_code, {}});
        group->second.push_back(row);
    }
    return groups;
}

} // namespace

std::optional<WriteOff> write_off(const Year& year, const std::vector<ExpiryRow>& rows) {
    std::vector<const ExpiryRow*> ticked;
    for (const ExpiryRow& row : rows)
        if (row.is_batch() && row.ticked)
            ticked.push_back(&row);
    if (ticked.empty())
        return std::nullopt;

    db::Connection& db = year.db;
    db::Transaction transaction(db);
    const std::optional<Branches> branches = receiving_branches(year, ticked);
    const auto groups = by_branch(branches, ticked);
    const Counters counters = db.value<Counters>("SELECT s_brk_no, vno FROM compinfo LIMIT 1 FOR UPDATE");
    const int notes = static_cast<int>(groups.size());
    db.exec("UPDATE compinfo SET s_brk_no = s_brk_no + ?, vno = vno + ?", {notes, notes});

    WriteOff done;
    for (const auto& [br_code, rows] : groups) {
        stock::ReturnEntry note{year, {}};
        note.header.salepur = 'G';
        const int note_no = counters.s_brk_no + 1 + static_cast<int>(done.notes.size());
        note.header.ref_no = QString::number(note_no);
        note.header.date = year.settings.inf.currdate;
        note.header.return_no = db.insert("return1", {{"salepur", QString("G")},
                                                      {"ref_no", note.header.ref_no},
                                                      {"date", note.header.date},
                                                      {"status", QString()},
                                                      {"br_code", br_code}});
        write_lines(note, rows, br_code, branches);
        done.notes.push_back({note.header.return_no, note_no, br_code, static_cast<int>(rows.size())});
        done.lines += static_cast<int>(rows.size());
    }
    transaction.commit();
    return done;
}

} // namespace stockreports

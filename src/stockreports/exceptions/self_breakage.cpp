#include "stockreports/exceptions/self_breakage.h"

#include "core/failure.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/transaction.h"
#include "posting/return_value.h"
#include "posting/returns.h"
#include "session/year.h"
#include "stock/rebuild/line_draws.h"
#include "stock/returns/line_saving.h"

namespace stockreports {
namespace {

struct Counters {
    int s_brk_no = 0;
    int vno = 0;
};
DB_ROW(Counters, s_brk_no, vno)

/// What a note line takes from the purchase line of its batch.
struct Bought {
    QString free, deal;
    Decimal quantity, discount, vat_amt, cst_amt, igst_amt, exc_rate, mrp, pur_price, bst, cst;
    QString casesize, flat_rate;
    int boxsize = 0;
    char vat_on = ' ', tax_o_free = ' ', calcode = ' ';
};
DB_ROW(Bought, free, deal, quantity, discount, vat_amt, cst_amt, igst_amt, exc_rate, mrp, pur_price, bst, cst,
       casesize, flat_rate, boxsize, vat_on, tax_o_free, calcode)

constexpr Picture amount_picture{"9999999.99"};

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

/// Writes one batch off; gives the packs that left saleable stock.
Decimal write_line(const stock::ReturnEntry& note, const ExpiryRow& row) {
    db::Connection& db = note.year.db;
    const std::optional<Bought> bought = db.first<Bought>(
        "SELECT free, deal, quantity, discount, vat_amt, cst_amt, igst_amt, exc_rate, mrp, pur_price, bst, cst, "
        "casesize, flat_rate, boxsize, vat_on, tax_o_free, calcode FROM purch1 WHERE p_rec_no = ?",
        {row.p_rec_no});
    if (!bought)
        throw Failure("The batch " + row.batch.trimmed() + " of " + row.particular.trimmed() +
                      " has been deleted meanwhile.");
    // The line must be complete before its draws, whose trigger reads its box size.
    const int key = stock::insert_line(note, line_columns(row, *bought));
    posting::PurchaseReturnTotals totals;
    const auto value = posting::chk_pr_val(stock::valuing_header(note, false),
                                           posting::read_return_line(note.year, key), totals);
    db.update("return2",
              {{"prd_amt", amount_picture.format(value.kprd_amt)},
               {"disc_per_amt", value.keff_dis.text(2)},
               {"scm_amt", QString("0.00")}},
              "rt_rec_no = ?", {key});

    // Free goods are copied only with their deal, so they never add to the listed stock.
    const Decimal packs = row.stock;
    if (row.cum_stk == 'Y' && row.prd_type != 'V') {
        stock::prec_in_c3(note.year, {.rec_type = stock::DrawKind::Return,
                                      .rec_no = key,
                                      .item_code = row.icode,
                                      .date = note.header.date,
                                      .s_qnt = packs,
                                      .batch = row.batch.trimmed(),
                                      .mrp = bought->mrp,
                                      .rate = leading_number(bought->flat_rate),
                                      .boxsize = bought->boxsize});
    } else {
        stock::write_draw(note.year, stock::DrawKind::Return, key, row.p_rec_no, packs);
    }
    stock::add_broken_stock(note, row.icode, packs);
    return packs;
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
    const Counters counters = db.value<Counters>("SELECT s_brk_no, vno FROM compinfo LIMIT 1 FOR UPDATE");
    const int note_no = counters.s_brk_no + 1;
    db.exec("UPDATE compinfo SET s_brk_no = ?, vno = vno + 1", {note_no});

    stock::ReturnEntry note{year, {}};
    note.header.salepur = 'G';
    note.header.ref_no = QString::number(note_no);
    note.header.date = year.settings.inf.currdate;
    note.header.return_no = db.insert("return1", {{"salepur", QString("G")},
                                                  {"ref_no", note.header.ref_no},
                                                  {"date", note.header.date},
                                                  {"status", QString()}});
    for (const ExpiryRow* row : ticked)
        write_line(note, *row);
    transaction.commit();
    return WriteOff{note.header.return_no, note_no, static_cast<int>(ticked.size())};
}

} // namespace stockreports

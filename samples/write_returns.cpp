#include "samples/writer.h"

#include "core/deal.h"
#include "posting/adjustment/adjustment.h"
#include "session/codes.h"

#include <algorithm>
#include <array>

namespace samples {
namespace {

/// What a return does with its sound goods.
enum class Goods { Stay, ComeBack, GoOut };

struct ReturnRule {
    Kind kind;
    char salepur;
    Goods goods = Goods::Stay;
    /// Which way broken goods move the broken stock.
    int broken_sign = 0;
    bool always_broken = false;
};

constexpr std::array return_rules{
    ReturnRule{Kind::SaleReturn, 'S', Goods::ComeBack, 1},
    ReturnRule{Kind::ReturnInSale, 'J', Goods::ComeBack, 1},
    ReturnRule{Kind::CustomerBreakage, 'C', Goods::Stay, 1, true},
    ReturnRule{Kind::PurchaseReturn, 'P', Goods::GoOut, -1},
    ReturnRule{Kind::ReturnInPurchase, 'K', Goods::GoOut, -1},
    ReturnRule{Kind::DamageReturn, 'M', Goods::Stay, -1, true},
    ReturnRule{Kind::SelfBreakage, 'G', Goods::GoOut, 1, true},
    ReturnRule{Kind::CompanyNote, 'L'},
    ReturnRule{Kind::PartyNote, 'X'},
};

const ReturnRule& rule_of(Kind kind) { return *std::ranges::find(return_rules, kind, &ReturnRule::kind); }

Decimal broken_packs(Decimal quantity, bool retail, int units_per_pack) {
    return retail ? (quantity / units_per_pack).round(2) : quantity;
}

} // namespace

void remove_returns_inside(Store& store, char salepur, int bill, bool only_kept) {
    const auto returns = store.db().all<int>(
        "SELECT return_no FROM return1 WHERE salepur = ? AND order_no = ? AND (with_bill = 'Y' OR ? = 'N')",
        {salepur, bill, only_kept});
    // The triggers take their broken goods out of the broken stock as they go.
    for (const int return_no : returns)
        undo_splits(store, 'R', return_no);
    if (only_kept)
        store.db().exec("DELETE FROM return1 WHERE return_no IN (?)", {db::list(returns)});
}

Fields Writer::return_header() {
    const char salepur = rule_of(document_.kind).salepur;
    Fields header{{"salepur", salepur},
                  {"date", document_.date},
                  {"ledcode", document_.party},
                  {"status", ""},
                  {"is_gst", document_.gst},
                  {"out_state", *document_.out_of_state},
                  {"reg_unreg", party_.gstin.isEmpty() ? 'U' : 'R'},
                  {"tcs_amt", document_.tcs},
                  // Moves stock unless the document says otherwise, also when an edit changes its mind.
                  {"not_ef_stk", ""}};
    if (old_) {
        // The triggers take the lines' broken goods out of the broken stock as they go.
        undo_splits(store_, 'R', old_->key);
        store_.db().exec("DELETE FROM return2 WHERE return_no = ?", {old_->key});
    } else {
        const int number =
            store_.next_number("sno", std::string("return1 WHERE salepur = '") + salepur + "'");
        const bool numbered_by_us = salepur == 'S' || salepur == 'C' || salepur == 'X';
        header.set_all({{"sno", number}, {"ref_no", number}, {"cn_no", numbered_by_us ? number : 0}});
    }
    return header;
}

// A customer's return of its own under calcode A gives no amount off: its lines are valued without it, as
// the return window values them. Goods returned on a bill give theirs after tax, as the bill's lines do.
bool Writer::values_without_amount_off() const {
    return document_.calcode == 'A' && !kept_on_bill_ && is_any_of(rule_of(document_.kind).salepur, "SCJ");
}

Saved Writer::goods_return() {
    const ReturnRule& rule = rule_of(document_.kind);
    const bool inside_bill = rule.salepur == 'J' || rule.salepur == 'K';
    const bool has_note = !inside_bill && rule.salepur != 'G';
    Decimal exact = bill_total();
    if (values_without_amount_off())
        for (const Valued& valued : lines_)
            exact += valued.line.discount_amount;
    saved_.total = rounded(exact);
    // A purchase's invoice value is net of its return, which the triggers would take off the supplier again.
    const Decimal amount = rule.salepur == 'K' ? 0 : saved_.total;
    write_header(tables::returns,
                 return_header().set_all({{"amount", amount},
                                          {"credit_nt", has_note ? 1 : 0},
                                          {"cn_date", has_note ? document_.date : QDate()},
                                          {"eff_ac", 'Y'},
                                          {"order_no", document_.other},
                                          {"with_bill", inside_bill ? db::Value(kept_on_bill_) : ""},
                                          {"retail", document_.retail},
                                          {"rounded", document_.rounded},
                                          {"rnd_amt", saved_.total - exact},
                                          {"mr_code", party_.mr_code},
                                          {"vat_on", 'R'}}));
    for (const Valued& valued : lines_)
        write_return_line(valued);
    write_narration("RT");
    write_splits('R', saved_.key, document_.splits, is_credited(has_note));
    return saved_;
}

void Writer::write_kept_return(Kind kind) {
    Document kept{.kind = kind,
                  .party = document_.party,
                  .date = document_.date,
                  .branch = document_.branch,
                  .calcode = document_.calcode,
                  .gst = document_.gst,
                  .billed = document_.billed,
                  .retail = document_.retail,
                  .tax_in_rate = document_.tax_in_rate,
                  .out_of_state = document_.out_of_state,
                  .other = saved_.key};
    for (const Valued& valued : valued_lines(true))
        kept.lines.emplace_back(valued.line).returned = false;
    if (kept.lines.empty())
        return;
    Writer writer(store_, std::move(kept), nullptr);
    writer.kept_on_bill_ = true;
    saved_.kept_return = writer.goods_return().key;
}

Fields Writer::return_line_columns(const Valued& valued) const {
    const Line& line = valued.line;
    // The percent alone, or with the amount off where the line says so.
    const Decimal stored_discount =
        valued.value.percent_discount + (line.discount_holds_amount_off ? line.discount_amount : Decimal());
    return goods_columns(valued).set_all({{"return_no", saved_.key},
                                          {"rate", line.rate.text(line.rate == line.rate.round(2) ? 2 : 4)},
                                          {"prd_amt", valued.value.goods.text(2)},
                                          {"disc_per_amt", stored_discount.text(2)},
                                          {"scm_amt", line.scheme.text(2)},
                                          {"discount1", line.second_discount},
                                          {"disc_mth", 2},
                                          {"ic", document_.gst ? 0 : line.tax_percent},
                                          {"is_gst", document_.gst},
                                          {"calcode", document_.calcode}});
}

void Writer::write_return_line(const Valued& valued) {
    const ReturnRule& rule = rule_of(document_.kind);
    const Line& line = valued.line;
    const bool broken = line.broken || rule.always_broken;
    const Goods goods = line.moves_stock && (!broken || rule.always_broken) ? rule.goods : Goods::Stay;
    const Allocation allocation = goods == Goods::GoOut ? allocate(valued) : Allocation{};

    // A line that names its batch of goods taken back itself, none as another program writes it, keeps it:
    // goods that come back into no batch of their own go back into the batches that their sale drew on.
    const bool takes_back = goods == Goods::ComeBack && !line.overrides.has("p_rec_no");
    Fields row = return_line_columns(valued);
    row.set_all({{"salepur", broken ? 'B' : 'R'},
                 {"sell_rate", broken ? 0 : line.rate},
                 {"sp_rec_no", allocation.first.p_rec_no},
                 {"p_rec_no", takes_back ? take_back(valued) : 0}});
    const int key = store_.add(tables::return_lines,
                               row.set_all(label_of(line, allocation.first)).set_all(line.overrides));
    saved_.lines.push_back(key);

    write_draws('R', key, valued, allocation);
    write_scheme('R', key, line.scheme);
    // A retail line's whole boxes are broken beside its loose units.
    if (broken && line.moves_stock) {
        const int box = valued.item.units_per_pack();
        const Decimal boxes = document_.retail ? line.overrides.number("case_qnt") * box : Decimal{};
        store_.keep_broken_stock(line.item,
                                 broken_packs(quantity_with_free(line) + boxes, document_.retail, box) *
                                     rule.broken_sign);
    }
}

/// Whether goods taken back have a side B twin, as the return savers give one: goods returned on or beside a
/// bill when the batch that their sale line first drew on has one, or, where they name no line or it drew on
/// no batch, when the company's purchases are billed by default; those of a return of their own when the
/// return is billed.
bool Writer::takes_back_billed(const Valued& valued) {
    if (document_.kind != Kind::ReturnInSale)
        return document_.billed;
    const int sold = valued.line.overrides.number("sp_rec_no").to_int();
    const int batch = sold != 0 ? store_.first_drawn(sold) : 0;
    return batch > 0 ? store_.is_billed(batch)
                     : store_.db().value<QString>("SELECT defa_pur_t FROM compinfo") == "B";
}

int Writer::take_back(const Valued& valued) {
    const bool billed = takes_back_billed(valued);
    const int pno = store_.add(tables::purchases,
                               {{"ledcode", document_.party},
                                {"invsedt", document_.date},
                                {"invrcvdt", document_.date},
                                {"inv_type", 'G'},
                                {"br_code", document_.branch}},
                               billed);
    const QString bill_type = document_.kind == Kind::ReturnInSale
                                  ? store_.db().value<QString>(
                                        "SELECT sale_type FROM c_order WHERE order_no = ?", {document_.other})
                                  : QString();
    // The goods come back packed as their line is, which may be as the sale that they left was.
    const QString casesize = valued.line.overrides.has("casesize")
                                 ? valued.line.overrides.text("casesize")
                                 : batch_columns(valued, pno, 'G').text("casesize");
    // A line that counts its quantity in cases brings back its cases by their size, as the return window's
    // saving puts them, and its cost is spread over those packs.
    const bool in_cases =
        !document_.retail && bill_type != "R" && valued.line.overrides.text("qnt_unit") == "C";
    const Decimal per_quantity = in_cases ? units_per_returned('C', casesize) : Decimal(1);
    Fields batch = batch_columns(valued, pno, 'G', per_quantity).set("wh_sl_rate", valued.line.rate);
    if (valued.line.overrides.has("casesize"))
        batch.set("casesize", casesize);
    // A retail line's whole boxes come back beside its loose units, and another line keeps its fixed cases,
    // as the return screens keep them. A return inside a retail bill is in loose units, as its bill is.
    const Decimal cases = valued.line.overrides.number("case_qnt");
    if (document_.retail || bill_type == "R")
        batch.set_all({{"quantity", cases}, {"free", ""}, {"l_qnt", quantity_with_free(valued.line)}});
    else
        batch.set("case_qnt", cases);
    if (in_cases)
        batch.set("quantity", valued.line.quantity * per_quantity);
    // A bill that lends cash took no goods out, so what is returned on or beside it brings none back.
    return write_batch(std::move(batch), 0, bill_type != "C", billed);
}

bool Writer::is_credited(bool by_kind) const {
    const QString set = document_.overrides.text("credit_nt");
    return set.isEmpty() ? by_kind : set == "1";
}

Saved Writer::note() {
    saved_.total = return_total();
    // What other notes set against this one is kept across an edit, but whether it takes from the note
    // follows the note's side (`posting::takes_from_item`): a debit note set against a debit note takes
    // nothing, and against the same note made a credit note it takes what it set. Nor does anything take
    // from the note while it stands cancelled: one saved over its cancelled self is live again, and what
    // is set against it takes from it from now on.
    const auto taken_by_others = [&] {
        return store_.db().value<Decimal>(
            "SELECT COALESCE(SUM(s.amount), 0) FROM rct_det s WHERE s.sorc_type = "
            "'R' AND s.sorc_rec = ? AND NOT (s.vrec_type = 'R' AND s.v_rec_no = ?) "
            "AND " +
                posting::takes_from_item("s") + " AND NOT " + posting::against_an_item_off_the_books("s"),
            {old_->key, old_->key});
    };
    // What the note's own triggers do to its figure as the header is written (a note moved to another party
    // lets what others set against it go, and takes it off the figure) is already done.
    const auto figure = [&] {
        return store_.db().value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {old_->key});
    };
    const Decimal taken_before = old_ ? taken_by_others() : Decimal();
    const auto header = return_header().set_all({{"amount", document_.amount},
                                                 {"add_less", document_.add_less},
                                                 {"against", document_.other},
                                                 {"credit_nt", document_.credit_note ? 1 : 0},
                                                 {"cn_date", document_.date},
                                                 {"eff_amount", 'Y'},
                                                 {"eff_tax_ac", 'Y'}});
    const Decimal figure_before = old_ ? figure() : Decimal();
    write_header(tables::returns, header);
    for (const Valued& valued : lines_)
        saved_.lines.push_back(
            store_.add(tables::return_lines, return_line_columns(valued).set_all(valued.line.overrides)));
    write_narration("CN");
    if (old_) {
        if (const Decimal moved = taken_by_others() - taken_before - (figure() - figure_before);
            !moved.is_zero())
            store_.raise(tables::returns, saved_.key, "adj_amt", moved);
    }
    write_splits('R', saved_.key, document_.splits, is_credited(document_.credit_note));
    return saved_;
}

} // namespace samples

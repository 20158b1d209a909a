/*
 * Writes a sale, a purchase or opening stock as rows and hands back the keys and total in
 * `saved_`. Sales and purchases first work out the total, then write the header, whose key the
 * lines, charges and narration carry; opening stock has lines alone. Sale lines draw goods from
 * batches, while purchase and opening lines are themselves batches. When `old_` is set, details of
 * the earlier version are removed first, its lines are written over by position, and those left
 * over are dropped. The count of keys in `saved_.lines` picks the old line to write over next, so
 * a key is added only after its line is written.
 */
#include "samples/writer.h"

namespace samples {
namespace {

/// What an edit leaves as it is in a sale's header.
struct SaleNumbers {
    int s_no = 0;
    QString bill_no;
    QString challan_no;
    // Stays at zero for a new sale; an edit writes the stored amount back, since the document does
    // not supply it.
    Decimal paid_amt;
};
DB_ROW(SaleNumbers, s_no, bill_no, challan_no, paid_amt)

/// The free packs or the deal as the clerk types them: "2" or "10+1".
QString free_deal_text(const Line& line) {
    if (!line.deal.is_zero())
        return line.free.text() + '+' + line.deal.text();
    // No free packs give an empty text, not a zero.
    return line.free.is_zero() ? QString() : line.free.text();
}

} // namespace

Saved Writer::sale() {
    if (old_)
        clear_sale_details();
    // A rounded bill comes to the next rupee where the company rounds bills up.
    const bool up =
        document_.rounded && store_.db().exists("SELECT 1 FROM ask_field WHERE round_style = 'U'");
    // Set before `cash_paid()`, which takes the cards off this total when the document names no
    // cash or has no party. Rounding up turns 100.20 into 101.
    saved_.total = up ? bill_total().ceil() : rounded(bill_total());
    const Decimal cash = cash_paid();
    // A party's bill counts as cash only when the cash covers a total other than zero: 500 paid on
    // 500 gives 'S', 200 on 500 gives 'C', and so does 0 on 0.
    const bool cash_sale = document_.party <= 0 || (cash == saved_.total && !cash.is_zero());
    // This sets `saved_.key`, which the rows below refer to, so it precedes them. The document's
    // overrides are laid over these columns and win.
    write_header(tables::sales, sale_numbers().set_all({{"date", document_.date},
                                                        {"due_on", document_.date.addDays(party_.cr_days)},
                                                        {"ledcode", document_.party},
                                                        {"sale_type", document_.retail ? 'R' : ' '},
                                                        {"inv_type", document_.retail ? 'R' : 'T'},
                                                        {"cs_cr", cash_sale ? 'S' : 'C'},
                                                        {"bil_status", ""},
                                                        {"total", saved_.total},
                                                        {"cash", cash},
                                                        {"cash1", cash},
                                                        {"oth_amt", charges_total()},
                                                        {"tcs_amt", document_.tcs},
                                                        {"rounded", document_.rounded},
                                                        {"calcode", document_.calcode},
                                                        {"is_gst", document_.gst},
                                                        {"vat_on", 'R'},
                                                        {"out_state", *document_.out_of_state},
                                                        {"idstate", party_.idstate},
                                                        {"reg_unreg", party_.gstin.isEmpty() ? 'U' : 'R'}}));
    for (const Valued& valued : valued_lines())
        write_sale_line(valued);
    // Has to follow the last line written, because it compares the two counts: five old lines and
    // three new ones delete the last two.
    drop_leftover_lines(tables::sale_lines);

    for (Fields card : document_.cards)
        store_.add(tables::cards, card.set("order_no", saved_.key));
    // The party's own salesman stands in when the document names none; with neither, no link is
    // written.
    if (const int salesman = document_.salesman != 0 ? document_.salesman : party_.mr_code)
        store_.add(
            tables::links,
            {{"ent_type", "SLMR"}, {"src_type", 'S'}, {"src_rec_no", saved_.key}, {"data_code", salesman}});
    write_charges('S');
    write_narration("SL");
    write_kept_return(Kind::ReturnInSale);
    return saved_;
}

// An edit keeps its serial number and whichever document number it already has; only an empty one
// is drawn anew. A challan numbered 12 that is now billed keeps 12 and takes the next bill number
// beside it.
Fields Writer::sale_numbers() {
    SaleNumbers kept;
    if (old_)
        kept = store_.db().value<SaleNumbers>(
            "SELECT s_no, bill_no, challan_no, paid_amt FROM c_order WHERE order_no = ?", {old_->key});
    else
        kept.s_no = store_.next_number("s_no", "c_order");

    // An unbilled document gives up its stored bill number, so billing it again later draws a new
    // one.
    if (!document_.billed)
        kept.bill_no.clear();
    QString& number = document_.billed ? kept.bill_no : kept.challan_no;
    if (number.isEmpty())
        number = QString::number(store_.next_number(document_.billed ? "bill_no" : "challan_no", "c_order"));
    return {{"s_no", kept.s_no},
            {"bill_no", kept.bill_no},
            {"challan_no", kept.challan_no},
            {"paid_amt", kept.paid_amt}};
}

// Runs before the lines are written again, because they reuse their old keys: draws or links left
// behind would stand beside the new ones under the same line.
void Writer::clear_sale_details() {
    db::Connection& db = store_.db();
    // The draws go while their bill still says in which unit they were taken.
    db.exec("DELETE FROM c_order3 WHERE rec_type = 'S' AND s_rec_no IN (?)", {db::list(old_->lines)});
    // `write_scheme` writes nothing for a zero amount, so a scheme taken off the line would
    // otherwise remain.
    db.exec("DELETE FROM oth_info WHERE src_type = 'S' AND ent_type = 'SLSC' AND src_rec_no IN (?)",
            {db::list(old_->lines)});
    // The serials that the lines took go back in stock, until the lines take them again.
    for (const int line : old_->lines) {
        const QString marker = QString("*$%1").arg(line);
        db.exec(
            "UPDATE purch2 bought JOIN purch2 marker ON marker.p_rec_no = bought.pp_rec_no SET bought.stock "
            "= 'Y' WHERE marker.ent_type = 'S' AND LEFT(marker.serial_no, 8) = ?",
            {marker});
        // The markers go only after the update above, which finds the bought serials through them.
        db.exec("DELETE FROM purch2 WHERE ent_type = 'S' AND LEFT(serial_no, 8) = ?", {marker});
    }
    db.exec(
        "UPDATE purch2 bought JOIN oth_info link ON link.data_code = bought.pp_rec_no SET bought.stock = 'Y' "
        "WHERE link.ent_type = 'SLSR' AND link.src_rec_no IN (?)",
        {db::list(old_->lines)});
    // These links too are needed by the update before them, so they are deleted second.
    db.exec("DELETE FROM oth_info WHERE ent_type = 'SLSR' AND src_rec_no IN (?)", {db::list(old_->lines)});
    db.exec("DELETE FROM oth_info WHERE ent_type = 'SLMR' AND src_rec_no = ?", {old_->key});
    db.exec("DELETE FROM pymt_mode WHERE order_no = ?", {old_->key});
    remove_returns_inside(store_, 'J', old_->key, true);
}

void Writer::write_sale_line(const Valued& valued) {
    const Line& line = valued.line;
    // Worked out before the row is written, since the first batch drawn on supplies the label, and
    // even for a line that will draw nothing.
    const Allocation allocation = allocate(valued);
    Fields row = goods_columns(valued);
    row.set_all(
        {{"order_no", saved_.key},
         {"porder", saved_.lines.size() + 1},
         // A retail line's value is kept as its loose units, whole boxes counted in, at the rate of a pack.
         {"sale_price", valued_quantity(document_, line, valued.item.units_per_pack()) * line.rate},
         {"freedeal", free_deal_text(line)},
         {"tot_qnt", moved(valued)},
         // Written whole, so that a line saved over keeps no share of a charge that its earlier
         // version spread.
         {"oth_chr_am", valued.value.spread.is_zero() ? QString() : valued.value.spread.text(2)},
         // A bill's line holds its central sales tax in its value.
         {"prd_amt", (valued.value.goods + (document_.gst ? Decimal() : valued.value.tax.cgst)).text(2)},
         {"disc_per_amt", valued.value.percent_discount.text(2)},
         {"scm_amt", line.scheme.text(2)},
         {"ic", document_.gst ? 0 : line.tax_percent},
         {"pr_vat_on", 'R'},
         {"qnt_unit", 'P'},
         {"rate_of", 'P'}});
    // Later settings win: the batch's label gives way to the line's own label inside `label_of`,
    // and both give way to the line's overrides.
    row.set_all(label_of(line, allocation.first)).set_all(line.overrides);

    const int key = write_line(tables::sale_lines, row);
    saved_.lines.push_back(key);
    // Cash lent on a bill sells nothing: its lines describe the loan and take no goods out of stock.
    const bool lends_cash = document_.overrides.text("sale_type") == "C";
    // The flag is read from the finished row, not from the line, so an override of it also decides
    // whether goods are drawn.
    if (row.text("not_ef_stk") != "Y" && !lends_cash)
        write_draws('S', key, valued, allocation);
    write_scheme('S', key, line.scheme);
}

Saved Writer::purchase() {
    if (old_) {
        remove_returns_inside(store_, 'K', old_->key, true);
        undo_splits(store_, 'P', old_->key);
    }
    Decimal goods;
    for (const Valued& valued : valued_lines())
        goods += valued.value.goods;
    // Reckoned on the goods before discounts and tax, and taken off the finished bill, so the tax
    // on the lines stays as it was. Goods of 1000 at 2 percent give 20.00; a bill of 1120.40 then
    // comes to 1100.40, and if that is rounded to 1100, `rnd_amt` holds -0.40.
    const Decimal cash_discount = percent_of(goods, document_.cash_discount).round(2);
    const Decimal exact = bill_total() - cash_discount;
    saved_.total = rounded(exact);

    Fields header{{"ledcode", document_.party},
                  {"invsedt", document_.date},
                  {"invrcvdt", document_.date},
                  {"due_date", document_.date.addDays(party_.cr_days)},
                  {"inv_stat", ""},
                  {"inv_type", 'V'},
                  {"pur_type", 'T'},
                  {"totval", goods},
                  {"invval", saved_.total},
                  {"rnd_amt", saved_.total - exact},
                  {"cash", cash_paid()},
                  {"cash_dis", document_.cash_discount},
                  {"cs_dis_amt", cash_discount},
                  {"tcs_amt", document_.tcs},
                  {"calcode", document_.calcode},
                  {"is_gst", document_.gst},
                  {"tax_in_rt", document_.tax_in_rate},
                  {"vat_on", 'R'}};
    // Only a new purchase is numbered here, and an override in the document can still replace the
    // number.
    if (!old_)
        header.set("invno", QString("P%1").arg(store_.next_number("pno", "purchase")));
    // The header is written first, as its key is the `pno` that each batch stores.
    write_batch_lines(write_header(tables::purchases, header), ' ');
    write_charges('P');
    write_narration("PU");
    write_kept_return(Kind::ReturnInPurchase);
    write_splits('P', saved_.key, document_.splits);
    return saved_;
}

Saved Writer::opening_stock() {
    saved_.total = bill_total();
    // There is no header to point to, so the batches carry 0 as their `pno`.
    write_batch_lines(0, 'O');
    return saved_;
}

void Writer::write_batch_lines(int pno, char rec_type) {
    // `old_line()` is read before the new key is added, so the third line writes over the third
    // old batch; past the old lines it gives 0, which adds a batch. Keeping the key lets
    // `write_batch` take off what was already drawn on that batch.
    for (const Valued& valued : valued_lines())
        saved_.lines.push_back(
            write_batch(batch_columns(valued, pno, rec_type).set_all(valued.line.overrides), old_line()));
    drop_leftover_lines(tables::batches);
}

} // namespace samples

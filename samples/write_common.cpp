#include "samples/writer.h"

#include "core/deal.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/batch_wise_stock.h"

namespace samples {
namespace {

/// A free or deal number as it is stored: empty for none.
QString count_text(Decimal count) { return count.is_zero() ? QString() : count.text(); }

/// What a batch row brought in, in loose units.
Decimal units_received(const Fields& row, Decimal box) {
    const Decimal free = row.text("deal").isEmpty() ? row.number("free") : 0;
    return (row.number("quantity") + free - row.number("short_qnt")) * box + row.number("l_qnt");
}

/// What draws have taken from a stored batch.
struct Drawn {
    Decimal packs;
    Decimal units;
};
DB_ROW(Drawn, packs, units)

/// A batch that moves no stock started from nothing. A batch counts the loose units drawn on it by its own
/// box, so when it is given another box they are counted again by the new one, and so are the goods that
/// customers brought back into it on lines without a batch of their own, which its draws have taken less by.
Drawn drawn_from(db::Connection& db, int batch, const Decimal& new_box) {
    Drawn drawn = db.value<Drawn>(
        "SELECT ROUND(received / box, 4) - stock AS packs, received - stock1 AS units FROM ("
        "SELECT stock, stock1, GREATEST(boxsize, 1) AS box, IF(not_ef_stk = 'Y', 0, l_qnt + GREATEST(boxsize, 1) * "
        "(quantity + CAST(IF(deal = '', free, 0) AS DECIMAL(15,3)) "
        "- CAST(short_qnt AS DECIMAL(15,3)))) AS received FROM purch1 WHERE p_rec_no = ?) b",
        {batch});
    if (db.value<Decimal>("SELECT GREATEST(boxsize, 1) FROM purch1 WHERE p_rec_no = ?", {batch}) != new_box) {
        drawn.units = db.value<Decimal>(
            "SELECT COALESCE(SUM(IF(loose, ROUND(quantity * ? / box, 4), quantity * ?)), 0) FROM ("
            "SELECT d.quantity, GREATEST(l.boxsize, 1) AS box, COALESCE(o.sale_type IN ('R', 'J'), 0) AS loose "
            "FROM c_order3 d JOIN c_order1 l USING (s_rec_no) LEFT JOIN c_order o USING (order_no) "
            "WHERE d.rec_type = 'S' AND d.p_rec_no = ? UNION ALL SELECT d.quantity, GREATEST(l.boxsize, 1), "
            "COALESCE(r.retail = 'Y', 0) FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no "
            "LEFT JOIN return1 r USING (return_no) WHERE d.rec_type = 'R' AND d.p_rec_no = ? "
            "UNION ALL SELECT quantity, 1, 0 FROM c_order3 WHERE rec_type IN ('T', 'J') AND p_rec_no = ?) x",
            {new_box, new_box, batch, batch, batch});
        for (const stock::BroughtBack& share : stock::brought_back(db, {}))
            if (share.p_rec_no == batch)
                drawn.units -= share.retail ? (share.quantity * new_box / std::max(share.boxsize, 1)).round(4)
                                            : share.quantity * new_box;
    }
    return drawn;
}

/// Whether a line is stored by the savers of the return windows, which keep its taxes above nothing: goods
/// returned on a bill, or on a return of goods from a customer or to a supplier.
bool saved_as_a_return_line(Kind kind, const Line& line) {
    return line.returned || kind == Kind::SaleReturn || kind == Kind::CustomerBreakage ||
           kind == Kind::ReturnInSale || kind == Kind::PurchaseReturn || kind == Kind::DamageReturn ||
           kind == Kind::ReturnInPurchase;
}

} // namespace

Writer::Writer(Store& store, Document document, const Saved* old)
    : store_(store), document_(std::move(document)), old_(old), party_(store.party(document_.party)) {
    document_.out_of_state = document_.out_of_state.value_or(party_.out_state);
    // A bill written with a kind of its own (a transfer, cash lent, an issue) is retail only when that kind
    // is the retail one, and its lines count, draw and are valued as the stored kind says.
    if (const QString kind = document_.overrides.text("sale_type");
        document_.kind == Kind::Sale && !kind.isEmpty())
        document_.retail = kind == "R";
    // Goods returned on or beside a bill are entered in the bill's unit, so beside a retail bill in loose
    // units, and are valued so, as their goods come back so.
    if (document_.kind == Kind::ReturnInSale && !document_.retail && document_.other != 0)
        document_.retail = store.db().exists("SELECT 1 FROM c_order WHERE order_no = ? AND sale_type = 'R'",
                                             {document_.other});
    for (const Line& line : document_.lines) {
        const ItemTerms item = store_.item(line.item);
        LineValue value = value_of(document_, line, item.units_per_pack());
        // A line worth less than nothing has its tax worked out below nothing; the return windows store it
        // above, and the document comes to what its lines store.
        // At a rate with tax in it the goods are worth the paid value less the tax as stored.
        if (saved_as_a_return_line(document_.kind, line) && !line.taxes_below_nothing) {
            const Tax worked = value.tax;
            value.tax = {worked.sgst.abs(), worked.cgst.abs(), worked.igst.abs()};
            const auto in_rate = [&](const Tax& tax) {
                return tax.sum() - (document_.gst ? Decimal() : tax.cgst);
            };
            if (document_.tax_in_rate)
                value.goods += in_rate(worked) - in_rate(value.tax);
        }
        lines_.push_back({line, item, value});
    }
    spread_charges();
    saved_.kind = document_.kind;
}

void Writer::spread_charges() {
    Decimal charge;
    for (const Charge& spread : document_.charges)
        if (spread.spread)
            charge += spread.amount;
    std::vector<Valued*> sold;
    Decimal base;
    for (Valued& valued : lines_)
        if (!valued.line.returned) {
            sold.push_back(&valued);
            base += valued.value.goods - valued.value.deductions;
        }
    if (charge.is_zero() || sold.empty())
        return;
    // The company's first item-wise sale head says whether a line's share is taxed with it.
    const bool taxed = store_.db().exists(
        "SELECT 1 FROM (SELECT eff_vat FROM oth_charge WHERE ent_type = 'SLE' AND itemwise = 'Y' ORDER BY oth_id "
        "LIMIT 1) head WHERE head.eff_vat = 'Y'");
    Decimal rest = charge;
    for (Valued* valued : sold) {
        const Decimal share =
            valued == sold.back() || base.is_zero()
                ? rest
                : (charge * (valued->value.goods - valued->value.deductions) / base).round(2);
        rest -= share;
        valued->value = value_of(document_, valued->line, valued->item.units_per_pack(), share, taxed);
    }
}

int Writer::write_header(const Table& table, Fields row) {
    row.set("br_code", document_.branch).set_all(document_.overrides);
    const bool billed = table.twin && document_.billed;
    if (!old_)
        return saved_.key = store_.add(table, row, billed);
    store_.rewrite(table, old_->key, row, billed);
    return saved_.key = old_->key;
}

void Writer::write_narration(const char* ent_type) {
    if (old_)
        store_.db().exec("DELETE FROM narration WHERE ent_type = ? AND s_no = ?", {ent_type, saved_.key});
    if (!document_.narration.isEmpty())
        store_.add(tables::narrations,
                   {{"ent_type", ent_type}, {"s_no", saved_.key}, {"narration", document_.narration}});
}

void Writer::write_charges(char src_type) {
    if (old_)
        store_.db().exec(
            "DELETE FROM oth_info WHERE src_type = ? AND src_rec_no = ? AND ent_type IN ('+', '-')",
            {src_type, saved_.key});
    for (const Charge& charge : document_.charges) {
        const Tax tax = tax_on(document_, charge.amount.abs(), charge.gst);
        store_.add(tables::links, Fields{{"ent_type", charge.amount < 0 ? '-' : '+'},
                                         {"src_type", src_type},
                                         {"src_rec_no", saved_.key},
                                         {"data_code", charge.account},
                                         {"amount", charge.amount.abs()},
                                         {"gst", charge.gst},
                                         {"sgst_amt", tax.sgst},
                                         {"cgst_amt", tax.cgst},
                                         {"igst_amt", tax.igst},
                                         {"br_code", document_.branch}}
                                      .set_all(charge.overrides));
    }
}

void Writer::write_scheme(char src_type, int line, Decimal amount) {
    if (!amount.is_zero())
        store_.add(tables::links,
                   {{"ent_type", "SLSC"}, {"src_type", src_type}, {"src_rec_no", line}, {"on_amt", amount}});
}

Decimal Writer::charges_total() const {
    Decimal total;
    for (const Charge& charge : document_.charges) {
        if (charge.overrides.text("not_ef_vl") != "Y" && !charge.spread)
            total += charge.amount + tax_on(document_, charge.amount, charge.gst).sum();
    }
    return total;
}

Decimal Writer::bill_total() const {
    Decimal total = charges_total() + document_.tcs;
    for (const Valued& valued : lines_)
        total += valued.line.returned ? -valued.value.total() : valued.value.total();
    return total;
}

Decimal Writer::cash_paid() const {
    if (document_.cash && document_.party > 0)
        return *document_.cash;
    Decimal rest = saved_.total;
    for (const Fields& card : document_.cards)
        rest -= card.number("amount");
    return rest;
}

std::vector<Writer::Valued> Writer::valued_lines(bool returned) const {
    std::vector<Valued> chosen;
    for (const Valued& valued : lines_) {
        if (valued.line.returned == returned)
            chosen.push_back(valued);
    }
    return chosen;
}

Fields Writer::goods_columns(const Valued& valued) const {
    const Line& line = valued.line;
    return {{"item_code", line.item},
            {"quantity", line.quantity},
            {"free", count_text(line.free)},
            {"deal", count_text(line.deal)},
            {"boxsize", valued.item.units_per_pack()},
            {"casesize", valued.item.casesize},
            // Written whole, so that a line saved over keeps no fixed cases of its earlier version.
            {"case_qnt", 0},
            {"discount", line.discount},
            {"disc_amt", line.discount_amount},
            {"gst", document_.gst ? line.tax_percent : 0},
            {"vat_amt", valued.value.tax.sgst},
            {"cst_amt", valued.value.tax.cgst.text(2)},
            {"igst_amt", valued.value.tax.igst},
            {"tax_in_rt", document_.tax_in_rate},
            {"vat_on", 'R'},
            {"not_ef_stk", !line.moves_stock},
            {"godown_no", store_.main_godown()}};
}

int Writer::old_line() const {
    const std::size_t position = saved_.lines.size();
    return old_ && position < old_->lines.size() ? old_->lines[position] : 0;
}

int Writer::write_line(const Table& table, const Fields& row) {
    const bool billed = table.twin && document_.billed;
    const int key = old_line();
    if (key == 0)
        return store_.add(table, row, billed);
    store_.rewrite(table, key, row, billed);
    return key;
}

void Writer::drop_leftover_lines(const Table& table) {
    if (!old_ || old_->lines.size() <= saved_.lines.size())
        return;
    const std::vector leftover(old_->lines.begin() + std::ssize(saved_.lines), old_->lines.end());
    if (&table == &tables::batches)
        send_transfers_nowhere(store_.db(), leftover);
    store_.db().exec(std::string("DELETE FROM ") + table.name + " WHERE " + table.key + " IN (?)",
                     {db::list(leftover)});
}

Decimal Writer::moved(const Valued& valued) const {
    // A line sent back to a supplier that counts its quantity in cases sends back its cases by their size.
    const bool sent_back = document_.kind == Kind::PurchaseReturn || document_.kind == Kind::ReturnInPurchase;
    // A retail sale, breakage or line sent back gives whole boxes beside its loose units, and both leave
    // stock.
    const bool boxes = document_.retail &&
                       (document_.kind == Kind::Sale || document_.kind == Kind::SelfBreakage || sent_back);
    const Line& line = valued.line;
    const bool sold = document_.kind == Kind::Sale;
    if ((sent_back || sold) && !document_.retail && line.overrides.text("qnt_unit") == "C") {
        const QString casesize =
            line.overrides.has("casesize") ? line.overrides.text("casesize") : valued.item.casesize;
        // A sale line in cases moves its cases by their size, as its total quantity counts them, and the
        // quantity it counts is the one written.
        const Decimal cases =
            sold && line.overrides.has("quantity") ? line.overrides.number("quantity") : line.quantity;
        return quantity_with_free(line) + cases * units_per_returned('C', casesize) - line.quantity;
    }
    return quantity_with_free(line) +
           (boxes ? line.overrides.number("case_qnt") * valued.item.units_per_pack() : Decimal());
}

Writer::Allocation Writer::allocate(const Valued& valued) {
    Decimal wanted = moved(valued);
    Allocation allocation{valued.line.draws, {}};
    if (!allocation.draws.empty()) {
        allocation.first = store_.batch(allocation.draws.front().batch);
        return allocation;
    }
    // Batches of the line's number come first, as the stock correction takes them.
    std::vector<Batch> batches = store_.batches_in_stock(valued.line.item);
    if (const QString number = valued.line.label.text("batch"); !number.isEmpty())
        std::ranges::stable_partition(batches, [&](const Batch& batch) { return batch.batch == number; });
    // Each batch gives what the stock correction would let it give the line, to the places of a draw: loose
    // units of another box than the batch's count through its packs.
    stock::OutgoingLine drawing;
    drawing.retail = document_.retail;
    drawing.boxsize = valued.item.units_per_pack();
    for (const Batch& batch : batches) {
        stock::OpenBatch open;
        open.boxsize = std::max(batch.boxsize, 1);
        open.stock = batch.stock;
        open.stock1 = batch.stock1;
        const Decimal taken = std::min(wanted, stock::can_draw(open, drawing));
        if (taken <= 0)
            continue;
        if (allocation.draws.empty())
            allocation.first = batch;
        allocation.draws.push_back({batch.p_rec_no, taken});
        wanted -= taken;
    }
    if (wanted > 0)
        allocation.draws.push_back({0, wanted});
    return allocation;
}

Fields Writer::label_of(const Line& line, const Batch& batch) {
    Fields label{{"batch", batch.batch}, {"exp_dt", batch.exp_dt}, {"mrp", batch.mrp}};
    if (batch.p_rec_no != 0)
        label.set("godown_no", batch.godown_no);
    return label.set_all(line.label);
}

void Writer::write_draws(char rec_type, int line_key, const Valued& valued, const Allocation& allocation) {
    const int box = rec_type == 'T' || rec_type == 'J' ? 1 : valued.item.units_per_pack();
    for (const Draw& draw : allocation.draws) {
        const Decimal quantity = draw.quantity.value_or(moved(valued));
        store_.draw({rec_type, line_key, draw.batch, quantity,
                     document_.retail ? (quantity / box).round(3) : quantity,
                     document_.retail ? quantity : quantity * box});
    }
}

Fields Writer::batch_columns(const Valued& valued, int pno, char rec_type,
                             const Decimal& per_quantity) const {
    const Line& line = valued.line;
    const Decimal per_pack = document_.retail ? valued.item.units_per_pack() : 1;
    // Goods taken back in loose units are costed over their whole boxes too, as they are valued.
    const Decimal boxes = valued_quantity(document_, line, valued.item.units_per_pack()) - line.quantity;
    const Decimal received = quantity_with_free(line) + line.quantity * (per_quantity - 1) + boxes;
    // VAT on the printed price is paid to the supplier and not taken back as input tax, so a bought line's
    // cost keeps it, as the purchase window costs it; goods taken back are costed without it.
    const bool vat_in_cost = !document_.gst && rec_type != 'G' && line.overrides.text("vat_on") == "M";
    // Goods taken back cost what their return gives back for them, without an amount off that it does not
    // take.
    const Decimal off_not_taken =
        rec_type == 'G' && values_without_amount_off() ? valued.line.discount_amount : Decimal();
    // So does the CST that a bought line's CST percent charges.
    const Decimal cst_in_cost = !document_.gst && rec_type != 'G' ? valued.value.cst_in_cost : Decimal();
    const Decimal cost = (valued.value.goods - valued.value.deductions + off_not_taken +
                          (vat_in_cost ? valued.value.tax.sgst : Decimal()) + cst_in_cost) *
                         per_pack;
    Fields row = goods_columns(valued);
    row.set_all({{"pno", pno},
                 {"rec_type", rec_type},
                 {"pur_price", (line.quantity + boxes) * line.rate / per_pack},
                 {"discount1", line.second_discount},
                 {"disc_mth", 2},
                 {"dis_pr_mth", 1},
                 {"bst", document_.gst ? 0 : line.tax_percent},
                 {"cst", document_.gst ? Decimal() : line.cst_percent},
                 {"calcode", document_.calcode},
                 {"out_state", *document_.out_of_state},
                 {"br_code", document_.branch},
                 {"flat_rate", (received.is_zero() ? 0 : cost / received).text(7)},
                 {"short_qnt", ""},
                 {"l_qnt", 0}});
    if (document_.retail)
        row.set("quantity", 0).set("free", "").set("l_qnt", received);
    return row.set_all(line.label);
}

int Writer::write_batch(Fields row, int key, bool brings_stock, std::optional<bool> billed) {
    const bool twinned = billed.value_or(document_.billed);
    const Decimal box = std::max(row.number("boxsize"), Decimal(1));
    // A line that moves no stock brings none into its batch, on either side, as the entry screens and the
    // stock correction have it. A transfer's batch gets what the transfer's draws find.
    const Decimal units =
        row.text("not_ef_stk") == "Y" || row.text("rec_type") == "T" ? Decimal() : units_received(row, box);
    const Drawn drawn = key != 0 ? drawn_from(store_.db(), key, box) : Drawn{};
    row.set("stock", (units / box).round(4) - drawn.packs).set("stock1", units - drawn.units);
    // A batch written with new quantities and an unchanged remainder moves its item by the quantities, where
    // the item is to follow what the batch holds: a batch whose new box counts its draws again to what it
    // held is first written a pack and a unit above it, which the write of what it holds takes back.
    if (key != 0) {
        const Drawn held = store_.db().value<Drawn>(
            "SELECT stock AS packs, stock1 AS units FROM purch1 WHERE p_rec_no = ?", {key});
        if (row.number("stock") == held.packs && row.number("stock1") == held.units) {
            Fields above = row;
            above.set("stock", held.packs + 1).set("stock1", held.units + 1);
            store_.rewrite(tables::batches, key, above, twinned);
        }
        store_.rewrite(tables::batches, key, row, twinned);
    } else {
        key = store_.add(tables::batches, row, twinned);
    }
    // For the same reason one that brings nothing is first written as received and then emptied of what it
    // brought.
    if (!brings_stock)
        store_.db().update(tables::batches.name, {{"stock", -drawn.packs}, {"stock1", -drawn.units}},
                           "p_rec_no = ?", {key});
    saved_.batches.push_back(key);
    return key;
}

} // namespace samples

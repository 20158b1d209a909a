/*
 * Writes the goods documents of a trading day: sales, purchases, returns, breakage, transfers and
 * conversions. A document that takes goods out gets its item from pick_stock(), asks
 * room_under_label() what the batches can still give and has draw_from() spread the quantity over
 * them. What one bill has taken must be forgotten before the next document draws, while the
 * smallest lines of the day carry over from bill to bill and cap later ones. Remainders of the
 * serial number choose the variants and the dice fill in the rest, so moving a throw changes what
 * follows it. Totals go on to the open bills and to the cash balance.
 */
#include "samples/trader.h"

#include <algorithm>

namespace samples {
namespace {

constexpr int walk_in_customer = -1;
/// About what one sale line takes, in packs.
constexpr int usual_sale = 9;

/// The lines of a bill. Neighbouring bills lie equally far above and below the average, which so holds
/// exactly.
int line_count(int serial, int average) {
    // Integer division gives serials 2k and 2k + 1 the same spread, from 0 to average - 1, so a
    // bill has at least one line and a pair adds up to twice the average. With an average of 5,
    // serials 6 and 7 both get 3 * 7 % 5 = 1, hence 6 and 4 lines.
    const int spread = serial / 2 * 7 % average;
    return serial % 2 == 0 ? average + spread : average - spread;
}

bool has_expired(const Batch& batch, QDate day) {
    // The text parses to the first day of its month, so goods stay saleable through the month of
    // their expiry: 042024 still passes on 30 April and fails on 1 May. Text that does not parse
    // gives an invalid date, which sorts before valid ones and so counts as expired.
    return QDate::fromString(batch.exp_dt, "MMyyyy") < month_start(day);
}

Decimal packs_in(const std::vector<Batch>& batches) {
    Decimal packs;
    for (const Batch& batch : batches)
        packs += batch.stock;
    return packs;
}

/// Every so many sales, one is to a walk-in customer.
bool is_counter_sale(int serial) { return serial % 12 == 7; }

} // namespace

// Balances purchases against sales: the packs that the sales take, divided among the purchase
// lines, then cut down to tens and never below 10. With 20 sales of 5 lines against 4 purchases of
// 10 lines, 900 / 40 = 22 becomes 20. Both purchase figures of the scale must be above zero.
int Trader::usual_purchase() const {
    const int packs =
        usual_sale * scale_.sales * scale_.lines_per_sale / (scale_.purchases * scale_.lines_per_purchase);
    return std::max(packs / 10, 1) * 10;
}

// Draws up to eight items, from the positions in `among` or from the whole catalogue, and takes
// the first sound batch with at least one whole pack. When all tries fail, the last item drawn
// comes back with an empty batch; callers notice this by a p_rec_no of 0. That item may already be
// on the bill, and it is not added to items_on_this_bill_.
Trader::Pick Trader::pick_stock(const std::vector<int>* among) {
    constexpr int tries = 8;
    const Product* product = nullptr;
    for (int attempt = 0; attempt < tries; ++attempt) {
        product =
            among ? &catalogue_.products[dice_.one_of(*among)] : &dice_.favourite_of(catalogue_.products);
        // A bill lists each item once.
        if (items_on_this_bill_.contains(product->code))
            continue;
        for (Batch& batch : store_.batches_in_stock(product->code)) {
            if (batch.stock >= 1 && !has_expired(batch, today_)) {
                items_on_this_bill_.insert(product->code);
                return {product, std::move(batch)};
            }
        }
    }
    return {product};
}

// Labels the line just added to the entry. Item code 28 bought in April 2024 gets 28 % 26 = 2, so
// C, then 2404 and two random digits, as in C240457. The number is not checked against earlier
// ones. The sale rate stored here is what room_under_label() later compares with the item's rate.
void Trader::add_batch(Entry& entry, const Product& product, int shelf_months) {
    const QString number =
        QChar('A' + product.code % 26) + today_.toString("yyMM") + QString::number(dice_.between(10, 99));
    entry.batch(number, today_.addMonths(shelf_months).toString("MMyyyy"), product.mrp)
        .set_line("wh_sl_rate", product.rate);
}

// Batches share a label when number, MRP to the paisa and godown agree. Those at the item's
// current rate move to the front unless the sale is retail; the partition is stable, so the
// store's order survives within both groups. What this bill has already taken is subtracted, and
// batches with nothing left drop out.
std::vector<Trader::Share> Trader::room_under_label(const Product& product, const Batch& label, bool retail) {
    std::vector<Batch> batches = store_.batches_in_stock(product.code);
    std::erase_if(batches, [&](const Batch& other) {
        return other.batch != label.batch || other.mrp.round(2) != label.mrp.round(2) ||
               other.godown_no != label.godown_no;
    });
    if (!retail)
        std::ranges::stable_partition(batches,
                                      [&](const Batch& other) { return other.wh_sl_rate == product.rate; });
    std::vector<Share> room;
    for (const Batch& batch : batches)
        if (const Decimal free = batch.stock - taken_by_this_bill_[batch.p_rec_no]; free > 0)
            room.push_back({batch.p_rec_no, free});
    return room;
}

// Empties the batches in the order given: 6 packs from a room of 4 and 10 take 4 and then 2. Only
// the quantity written to the entry is in loose units, so half a pack of 10 is written as 5;
// taken_by_this_bill_ stays in packs, as room_under_label() expects. Any quantity beyond the room
// is dropped without notice, so callers check the room first.
void Trader::draw_from(Entry& entry, const std::vector<Share>& room, Decimal packs, Decimal units_per_pack) {
    for (const auto& [batch, free] : room) {
        if (packs <= 0)
            break;
        const Decimal taken = std::min(packs, free);
        entry.from(batch, units_per_pack == 1 ? taken : taken * units_per_pack);
        taken_by_this_bill_[batch] += taken;
        packs -= taken;
    }
}

void Trader::add_sale_line(Entry& entry, const Party& customer) {
    auto [product, batch] = pick_stock();
    // A line draws as the stock correction would choose: on the batches of its label, oldest first, and among
    // them first those of its rate. Lines of one bill may meet on a batch, and must not take more than it has
    // between them; when they have taken all of a label, another label of the item may serve.
    std::vector<Share> room;
    Decimal left;
    // The label picked is tried even if little is left of it, the others only if they are
    // unexpired and hold a whole pack. The search also runs when pick_stock() came back without a
    // batch, which happens too when the items drawn were on the bill already.
    for (const Batch& label : store_.batches_in_stock(product->code)) {
        if (label.p_rec_no != batch.p_rec_no && (label.stock < 1 || has_expired(label, today_)))
            continue;
        room = room_under_label(*product, label, false);
        left = 0;
        for (const Share& share : room)
            left += share.free;
        // Sale lines are in whole packs, so parts of packs left over in several batches count only
        // once they add up to one.
        left = left.floor();
        batch = label;
        if (left > 0)
            break;
    }
    // The correction takes a day's lines of one label by their quantities, the largest first, so a later line
    // takes no more than an earlier one did.
    const auto earlier = smallest_line_today_.find({product->code, batch.batch});
    if (earlier != smallest_line_today_.end())
        left = std::min(left, earlier->second);
    // A deal line is 11 packs with the free one included, 10 paid and 1 free, so it needs all 11
    // in the room.
    const bool under_deal = product->has_deal && left >= 11;
    const Decimal wanted = under_deal ? 11 : dice_.one_of({1, 2, 3, 5, 5, 6, 10, 10, 12, 20, 25});
    const Decimal quantity = left > 0 ? std::min(wanted, left) : 1;
    entry.line(product->code, quantity, product->rate, Gst{product->gst}).discount(customer.discount);
    // With no room the line still goes out, for one pack as an estimate. It draws no batch and
    // leaves the day's smallest quantity alone.
    if (left <= 0) {
        entry.estimate().batch("ESTIMATE", {}, product->mrp);
        return;
    }
    // Overwriting is enough to keep the minimum, because the quantity was capped by the earlier
    // value above.
    smallest_line_today_[{product->code, batch.batch}] = quantity;
    Decimal taken = quantity;
    if (under_deal) {
        entry.deal(10, 1);
    } else if (quantity >= 20 && left > quantity && dice_.chance(30)) {
        // Unlike the free pack of a deal, this one comes on top of the quantity. So it needs a
        // spare pack in the room and raises what is drawn: a line of 20 takes 21.
        entry.free(1);
        taken += 1;
    } else if (quantity >= 10 && dice_.chance(5)) {
        entry.scheme(percent_of(quantity * product->rate, 4).round(2));
    }
    draw_from(entry, room, taken, 1);
}

// Puts the label of the first batch in stock on the line, or a made-up one if the item has none.
// Nothing is drawn, since the goods come in.
void Trader::add_returned_line(Entry& entry, const Product& product) {
    const std::vector<Batch> batches = store_.batches_in_stock(product.code);
    entry.line(product.code, dice_.between(1, 3), product.rate, Gst{product.gst});
    if (batches.empty())
        entry.batch("OLD", today_.addMonths(4).toString("MMyyyy"), product.mrp);
    else
        entry.batch(batches.front().batch, batches.front().exp_dt, product.mrp);
}

// This and sell_at_the_counter() split the serials by the same test, so a serial passed to both is
// sold once.
void Trader::sell_on_account(int serial) {
    if (!is_counter_sale(serial))
        sell(serial);
}

void Trader::sell_at_the_counter(int serial) {
    if (is_counter_sale(serial))
        sell(serial);
}

void Trader::sell(int serial) {
    const int lines = line_count(serial, scale_.lines_per_sale);
    // Must come before the first line: leftovers of the last bill would shrink the room and bar
    // its items from this one.
    taken_by_this_bill_.clear();
    items_on_this_bill_.clear();
    if (is_counter_sale(serial))
        return sell_over_the_counter(lines);

    const Party& customer = dice_.favourite_of(catalogue_.customers);
    Entry entry = books_.sale(customer.code, today_).rounded();
    for (int line = 0; line < lines; ++line)
        add_sale_line(entry, customer);
    if (serial % 13 == 3)
        entry.charge(catalogue_.freight_out, dice_.one_of({30, 50, 80}), Gst{serial % 2 * 18})
            .narration("Sent by bus parcel");
    // An even serial has at least the average number of lines, so serial 12 qualifies. Serial 109
    // is odd and does so only when its spread is 0.
    if (serial % 97 == 12 && lines >= scale_.lines_per_sale) {
        // Goods given back on a bill come in after the day's purchases, which the stock correction would let
        // come first; so they are not of a batch that the day's sales draw on.
        const Product& product = dice_.favourite_of(catalogue_.products);
        entry.line(product.code, dice_.between(1, 3), product.rate, Gst{product.gst})
            .batch("OLD", today_.addMonths(4).toString("MMyyyy"), product.mrp)
            .returned();
    }
    if (!dice_.chance(scale_.billed_percent))
        entry.unbilled();

    const bool cash_sale = dice_.chance(8);
    const Decimal part = !cash_sale && lines > scale_.lines_per_sale && dice_.chance(8) ? 200 : 0;
    if (serial % 9 == 4)
        entry.set("vat_on_fr", "Y");
    // The bill is saved first because the form needs its key and the open bill its total. A cash
    // sale passes its full total as paid, so keep_open() keeps nothing of it.
    const Saved bill = (cash_sale ? entry.in_cash() : entry.cash(part)).save();
    dispatch_on_form(serial, bill);
    cash_ += cash_sale ? bill.total : part;
    keep_open(customer, bill, cash_sale ? bill.total : part);
}

// Quantities here are loose units and rates are MRP with tax inside. Half of a pack of 15 is 7
// units. No open bill is kept, as the sale is paid at once by card or in cash.
void Trader::sell_over_the_counter(int lines) {
    Entry entry = books_.sale(walk_in_customer, today_).retail().tax_in_rate().rounded();
    Decimal value;
    for (int line = 0; line < lines; ++line) {
        const auto [product, batch] = pick_stock();
        int units = product->boxsize > 1 && dice_.chance(50) ? product->boxsize / 2 : product->boxsize;
        // The correction compares loose units with the packs of the day's other lines as they stand.
        if (const auto earlier = smallest_line_today_.find({product->code, batch.batch});
            batch.p_rec_no != 0 && earlier != smallest_line_today_.end())
            units = std::min(units, std::max(earlier->second.floor().to_int(), 1));
        if (batch.p_rec_no != 0)
            smallest_line_today_[{product->code, batch.batch}] = units;
        entry.line(product->code, units, product->mrp, Gst{product->gst});
        const std::vector<Share> room =
            batch.p_rec_no == 0 ? std::vector<Share>() : room_under_label(*product, batch, true);
        Decimal left;
        for (const Share& share : room)
            left += share.free;
        const Decimal box = std::max(product->boxsize, 1);
        // The room is in packs and the line in units: half a pack of 10 covers 5 units, but not 6.
        // If the room falls short, the whole line becomes an estimate.
        if (left * box >= units) {
            draw_from(entry, room, Decimal(units) / box, box);
        } else {
            entry.estimate().batch("ESTIMATE", {}, product->mrp);
        }
        value += product->mrp * units / product->boxsize;
    }
    const Decimal by_card = dice_.chance(30) ? value.round() : 0;
    if (by_card > 0)
        entry.card(catalogue_.card, by_card,
                   {{"card_no", QString("XXXX %1").arg(dice_.between(1000, 9999))}});
    cash_ += entry.save().total - by_card;
}

void Trader::dispatch_on_form(int serial, const Saved& bill) {
    constexpr int forms_a_book = 25;
    if (serial % 11 != 5 && serial % 11 != 6)
        return;
    // The second of two sales close together goes on the form of the first.
    if (serial % 11 == 5 || dispatch_forms_ == 0)
        ++dispatch_forms_;
    // Counted from 0, so that form 0 is book 1, number 1 and form 25 is book 2, number 1.
    const int form = dispatch_forms_ - 1;
    store_.db().exec("INSERT INTO c_order2 (order_no, book_no, sl_no, no_of_case) VALUES (?, ?, ?, ?) "
                     "ON DUPLICATE KEY UPDATE book_no = VALUES(book_no), sl_no = VALUES(sl_no)",
                     {bill.key, QString::number(form / forms_a_book + 1),
                      QString::number(form % forms_a_book + 1), QString::number(serial % 4 + 1)});
}

void Trader::buy(int serial) {
    const Party& supplier = catalogue_.suppliers[serial % catalogue_.suppliers.size()];
    // The supplier's items are ranked by stock, lowest first, so that purchases refill what has
    // run down. If there are more lines than items, the list starts again; a supplier therefore
    // needs at least one item.
    std::vector<std::pair<Decimal, int>> by_stock;
    for (const int position : supplier.products)
        by_stock.emplace_back(packs_in(store_.batches_in_stock(catalogue_.products[position].code)),
                              position);
    std::ranges::sort(by_stock);

    Entry entry = books_.purchase(supplier.code, today_).rounded();
    const QDate invoiced = std::max(year_.from, today_.addDays(-dice_.between(1, 4)));
    entry.set("invno", QString("INV-%1").arg(++serial_number_)).set("invsedt", invoiced);
    for (int line = 0; line < scale_.lines_per_purchase; ++line) {
        const Product& product = catalogue_.products[by_stock[line % by_stock.size()].second];
        // Between 60 and 130 percent of the usual purchase, in tens of packs. A usual 50 gives 3
        // to 6 tens; with a deal each ten becomes 11 packs, one of them free.
        const int tens = std::max(usual_purchase() * dice_.between(6, 13) / 100, 1);
        entry.line(product.code, tens * (product.has_deal ? 11 : 10), product.cost, Gst{product.gst});
        entry.discount(supplier.discount);
        add_batch(entry, product, dice_.between(10, 30));
        if (product.has_deal)
            entry.deal(10, 1);
        else if (dice_.chance(10))
            entry.free(tens / 2).set_line("tax_o_free", (serial + line) % 3 == 0 ? "Y" : "");
    }
    if (serial % 6 == 2)
        entry.charge(catalogue_.freight_in, dice_.between(15, 60) * 10);
    if (!dice_.chance(scale_.billed_percent))
        entry.unbilled();
    keep_open(supplier, entry.save());
}

void Trader::return_or_note(int serial) {
    // Drawn for every serial, even where the case has no use for a customer, so the throws that
    // follow do not depend on the case.
    const Party& customer = dice_.favourite_of(catalogue_.customers);
    switch (serial % 11) {
    case 0:
    case 3:
    case 7: return take_back(customer);
    case 1: return take_breakage(customer);
    case 2: return send_back(dice_.one_of(catalogue_.suppliers));
    case 5: return write_off();
    case 9: return send_back_broken();
    default: return write_note(customer);
    }
}

void Trader::take_back(const Party& customer) {
    Entry entry = books_.sale_return(customer.code, today_);
    for (int lines = dice_.between(1, 3); lines > 0; --lines) {
        add_returned_line(entry, dice_.favourite_of(catalogue_.products));
        entry.discount(customer.discount);
    }
    save_against_bills(entry.rounded(), customer);
}

void Trader::take_breakage(const Party& customer) {
    const Product& product = dice_.favourite_of(catalogue_.products);
    const int packs = dice_.between(1, 4);
    Entry entry = books_.customer_breakage(customer.code, today_).rounded();
    entry.line(product.code, packs, product.rate, Gst{product.gst})
        .batch("OLD", today_.toString("MMyyyy"), product.mrp);
    // The key is the item's address in the catalogue, so the catalogue's items must stay where
    // they are while packs wait here.
    broken_[&product] += packs;
    save_against_bills(entry, customer);
}

void Trader::send_back(const Party& supplier) {
    const auto [product, batch] = pick_stock(&supplier.products);
    if (batch.p_rec_no == 0)
        return write_note(dice_.one_of(catalogue_.customers));
    Entry entry = books_.purchase_return(supplier.code, today_).rounded().narration("Slow moving");
    const Decimal packs = std::min(batch.stock.floor(), Decimal(10));
    entry.line(product->code, packs, product->cost, Gst{product->gst});
    // Clearing first lets the room show the full stock. It then includes the picked batch, which
    // alone covers the quantity.
    taken_by_this_bill_.clear();
    draw_from(entry, room_under_label(*product, batch, false), packs, 1);
    mark_answer(entry);
    save_against_bills(entry, supplier);
}

void Trader::mark_answer(Entry& entry) {
    // The case uses the count before this return and the document number the count after it: the
    // first return gets CN/1, the third GR/3, the fourth a part settlement, the second and fifth
    // no answer.
    switch (returns_sent_++ % 5) {
    case 0:
        entry.set("status", "1")
            .set("doc_no", "CN/" + QString::number(returns_sent_))
            .set("doc_date", today_);
        break;
    case 2: entry.set("status", "3").set("doc_no", "GR/" + QString::number(returns_sent_)); break;
    case 3: entry.set("status", "2"); break;
    default: break;
    }
}

void Trader::write_off() {
    const auto [product, batch] = pick_stock();
    if (batch.p_rec_no == 0)
        return write_note(dice_.one_of(catalogue_.customers));
    Entry entry = books_.self_breakage(today_).line(product->code, 1, product->cost, Gst{product->gst});
    taken_by_this_bill_.clear();
    draw_from(entry, room_under_label(*product, batch, false), 1, 1);
    entry.save();
    broken_[product] += 1;
}

void Trader::send_back_broken() {
    // The pair is copied, so item and quantity outlive the erase. broken_ must not be empty here:
    // with serials in order, the breakage of case 1 fills it before case 9.
    const auto [product, packs] = *broken_.begin();
    broken_.erase(product);
    const Party& supplier = catalogue_.suppliers[product->supplier];
    Entry entry = books_.damage_return(supplier.code, today_).rounded();
    entry.line(product->code, packs, product->cost, Gst{product->gst})
        .batch("OLD", today_.toString("MMyyyy"), product->mrp);
    mark_answer(entry);
    save_against_bills(entry, supplier);
}

void Trader::move_stock(int serial) {
    const auto [product, batch] = pick_stock();
    // The triggers count a moved pack as one loose unit, so only goods without strips are moved.
    if (batch.p_rec_no == 0 || product->boxsize > 1)
        return dice_.chance(90) ? move_stock(serial) : void();
    Decimal packs = std::min(batch.stock.floor(), Decimal(5));
    if (serial % 4 != 3) {
        // A transfer is drawn like a sale line, and after the day's sales takes no more than the smallest.
        const auto earlier = smallest_line_today_.find({product->code, batch.batch});
        if (earlier != smallest_line_today_.end())
            packs = std::min(packs, earlier->second.floor());
        if (packs < 1)
            return;
        taken_by_this_bill_.clear();
        Entry transfer = books_.transfer(catalogue_.branch_godown, today_).line(product->code, packs);
        draw_from(transfer, room_under_label(*product, batch, false), packs, 1);
        transfer.save();
        return;
    }
    // A conversion takes the packs from the picked batch itself and brings them back under a new
    // label with the same expiry and MRP: C240457 becomes C240457R.
    Entry relabelling = books_.conversion(today_);
    relabelling.line(product->code, packs, product->cost).from(batch.p_rec_no);
    relabelling.line(product->code, packs, product->cost)
        .produced()
        .batch(batch.batch + 'R', batch.exp_dt, batch.mrp);
    relabelling.save();
}

void Trader::convert_stock(int serial) {
    if (serial % 4 == 3)
        move_stock(serial);
}

// Takes the serials that convert_stock() leaves, three in four.
void Trader::transfer_stock(int serial) {
    if (serial % 4 != 3)
        move_stock(serial);
}

} // namespace samples

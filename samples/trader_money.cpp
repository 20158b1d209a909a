/*
 * Keeps track of who owes what and writes receipts, payments, notes and vouchers. Bills wait in
 * one queue per party code, oldest first; settlements, credit notes and returns use them up from
 * the front, and what is left over becomes an advance. Customers and suppliers share that map, so
 * their codes must differ. The cash balance decides when money is banked and whether an expense
 * can be paid in cash.
 */
#include "samples/trader.h"

namespace samples {
namespace {

/// No larger sum is taken or paid in cash.
constexpr int cash_limit = 10'000;
constexpr int clearing_days = 3;
/// About what one sale line comes to.
constexpr int usual_line_value = 900;

/// Every so many parties, one pays months late.
bool pays_late(const Party& party) { return party.code % 11 == 0; }

} // namespace

// Multiplying from a Decimal keeps a large scale from overflowing an int.
Decimal Trader::rough_turnover() const {
    return Decimal(scale_.sales) * scale_.lines_per_sale * usual_line_value;
}

void Trader::keep_open(const Party& party, const Saved& bill, Decimal paid) {
    if (bill.total > paid)
        open_bills_[party.code].push_back({bill, today_, bill.total - paid});
}

// With 300 and 500 open, an amount of 450 closes the first bill and leaves 350 on the second. Only
// the entry and the queue change here; the caller still has to save the entry.
void Trader::set_against_bills(Entry& entry, const Party& party, Decimal amount) {
    std::deque<OpenBill>& bills = open_bills_[party.code];
    while (amount > 0 && !bills.empty()) {
        const Decimal share = std::min(amount, bills.front().rest);
        entry.settles(bills.front().bill, share);
        amount -= share;
        if ((bills.front().rest -= share).is_zero())
            bills.pop_front();
    }
    if (amount > 0)
        entry.advance(amount);
}

// The total is read at this point, so lines, discounts and rounding must be complete.
void Trader::save_against_bills(Entry& entry, const Party& party) {
    set_against_bills(entry, party, entry.total());
    entry.save();
}

Decimal Trader::due_from(const Party& party) {
    // Bills count as due after half the credit period, or two and a half times it for late payers:
    // with 30 days, after 15 or 75.
    const QDate billed_by = today_.addDays(-party.credit_days * (pays_late(party) ? 5 : 1) / 2);
    Decimal due;
    for (const OpenBill& open : open_bills_[party.code])
        due += open.date <= billed_by ? open.rest : 0;
    return due;
}

// Goes round the parties from where the last call stopped, so that each gets a turn. If nobody has
// anything due, a favourite is returned, and settle() then makes up an amount.
const Party& Trader::next_to_pay(const std::vector<Party>& parties, std::size_t& turn) {
    for (std::size_t asked = 0; asked < parties.size(); ++asked) {
        if (due_from(parties[++turn % parties.size()]) > 0)
            return parties[turn % parties.size()];
    }
    return dice_.favourite_of(parties);
}

void Trader::settle(int serial) {
    const bool paying = serial % 6 == 5;
    const Party& party = paying ? next_to_pay(catalogue_.suppliers, supplier_turn_)
                                : next_to_pay(catalogue_.customers, customer_turn_);
    Decimal amount = due_from(party);
    if (amount.is_zero())
        amount = dice_.between(2, 8) * 250;
    else if (amount > 2'000 && dice_.chance(15))
        amount = (amount * 2 / 3).round(-2);

    Entry entry =
        paying ? books_.payment(party.code, today_, amount) : books_.receipt(party.code, today_, amount);
    if (!paying && amount < cash_limit && dice_.chance(35)) {
        cash_ += amount;
    } else {
        const QDate cleared = today_.addDays(clearing_days);
        // Payments fall on every sixth serial, so serials 5 and 11 give 400000 and 400001.
        // Receipts draw from below that range.
        entry.cheque(catalogue_.bank,
                     QString::number(paying ? 400'000 + serial / 6 : dice_.between(100'000, 399'999)));
        // A cheque that would clear after the last day traded stays without a clearing date.
        entry.set("clear_date", cleared <= last_day_ ? cleared : QDate());
        if (paying && dice_.chance(15))
            entry.commission(25)
                .set("cash_bank", 'N')
                .set("cheque", "")
                .set("dd_no", QString("UTR%1").arg(++serial_number_));
    }
    set_against_bills(entry, party, amount);
    entry.save();
}

void Trader::write_note(const Party& customer) {
    const Party& supplier = dice_.one_of(catalogue_.suppliers);
    const Decimal amount = dice_.between(8, 90) * 10;
    // The four kinds take turns. The two credit notes reduce open bills; the debit notes are saved
    // without touching them.
    switch (notes_written_++ % 4) {
    case 0:
        return save_against_bills(books_.credit_note_to(customer.code, today_, catalogue_.rate_difference)
                                      .amount(amount, Gst{12})
                                      .narration("Rate difference"),
                                  customer);
    case 1:
        return save_against_bills(books_.credit_note_from(supplier.code, today_, catalogue_.rate_difference)
                                      .amount(amount * 3, Gst{12})
                                      .narration("Quarterly scheme"),
                                  supplier);
    case 2:
        books_.debit_note_to(customer.code, today_, catalogue_.interest)
            .amount(amount)
            .narration("Interest on late payment")
            .save();
        return;
    default:
        books_.debit_note_from(supplier.code, today_, catalogue_.freight_in)
            .amount(amount, Gst{5})
            .add_less(-2)
            .save();
    }
}

void Trader::write_voucher(int serial) {
    const int cash = books_.control_account("cash_ac");
    // At least twice the cash limit stays in hand: of 47,650, 27,000 is banked and 20,650 remains.
    // With less cash the figure is not positive and the serial goes on to the tests below.
    const Decimal spare = (cash_ - 2 * cash_limit).trunc(-3);
    if (serial % 5 == 4 && spare > 0) {
        cash_ -= spare;
        books_.voucher(today_, Nature::Contra)
            .debit(catalogue_.bank, spare)
            .credit(cash, spare)
            .narration("Cash deposited")
            .save();
        return;
    }
    if (serial % 16 == 6) {
        const Party& customer = dice_.favourite_of(catalogue_.customers);
        const Decimal amount = dice_.between(5, 60);
        Entry entry = books_.voucher(today_).narration("Short payment written off");
        entry.debit(books_.control_account("disc_ac"), amount).credit(customer.code, amount);
        set_against_bills(entry, customer, amount);
        entry.save();
        return;
    }
    // Running the shop costs about a twentieth of its turnover.
    const Decimal amount = (percent_of(rough_turnover(), dice_.between(1, 9)) / scale_.vouchers).round(-1);
    // An amount must be below the cash in hand, so an expense cannot overdraw it.
    const bool in_cash = amount < std::min(cash_, Decimal(cash_limit)) && dice_.chance(60);
    cash_ -= in_cash ? amount : 0;
    books_.voucher(today_, Nature::Payment)
        .debit(dice_.favourite_of(catalogue_.expenses), amount)
        .credit(in_cash ? cash : catalogue_.bank, amount)
        .narration(today_.toString("'For' MMMM yyyy"))
        .save();
}

} // namespace samples

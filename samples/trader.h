#pragma once

#include "core/dates.h"
#include "samples/catalogue.h"
#include "samples/dice.h"
#include "samples/store.h"

#include <deque>
#include <set>

namespace samples {

/// Runs a generated distributor's business day by day, from a seed.
class Trader {
public:
    Trader(Store& store, const Catalogue& catalogue, const Scale& scale, Period year, unsigned seed);

    /// Gives a first year its opening stock, bills and balances, with the capital that they add up to.
    void open_first_year();
    /// Writes the documents from the year's first day to `last_day`, at the scale's pace.
    void trade_until(QDate last_day);

private:
    /// A bill that is not paid in full.
    struct OpenBill {
        Saved bill;
        QDate date;
        Decimal rest;
    };
    /// Goods that a line can take.
    struct Pick {
        const Product* product = nullptr;
        Batch batch{};
    };

    void read_openings();
    void trade_one_day(int day, int days);

    // Goods: trader_goods.cpp
    Pick pick_stock(const std::vector<int>* among = nullptr);
    /// What a batch has left for the bill being written, in packs.
    struct Share {
        int batch = 0;
        Decimal free;
    };
    /// The batches of the item that a line of this label draws on, in the order in which it takes them.
    std::vector<Share> room_under_label(const Product& product, const Batch& label, bool retail);
    /// Lets the line take `packs` from them, in loose units when a pack holds more than one.
    void draw_from(Entry& entry, const std::vector<Share>& room, Decimal packs, Decimal units_per_pack);
    void add_batch(Entry& entry, const Product& product, int shelf_months);
    void add_sale_line(Entry& entry, const Party& customer);
    void add_returned_line(Entry& entry, const Product& product);
    int usual_purchase() const;
    void sell(int serial);
    /// The bills of a day's sales, and then its sales over the counter.
    void sell_on_account(int serial);
    void sell_at_the_counter(int serial);
    /// A day's conversions, and its transfers.
    void convert_stock(int serial);
    void transfer_stock(int serial);
    void sell_over_the_counter(int lines);
    void buy(int serial);
    void return_or_note(int serial);
    void take_back(const Party& customer);
    void take_breakage(const Party& customer);
    void send_back(const Party& supplier);
    void write_off();
    void send_back_broken();
    /// What the company has answered to a return so far, in turn: settled by its note, goods received back,
    /// partly settled, or nothing yet.
    void mark_answer(Entry& entry);
    void move_stock(int serial);
    /// Some sales leave on a Form D VIII, which now and then carries the next bill as well.
    void dispatch_on_form(int serial, const Saved& bill);

    // Money: trader_money.cpp
    void keep_open(const Party& party, const Saved& bill, Decimal paid = {});
    void set_against_bills(Entry& entry, const Party& party, Decimal amount);
    Decimal due_from(const Party& party);
    void save_against_bills(Entry& entry, const Party& party);
    const Party& next_to_pay(const std::vector<Party>& parties, std::size_t& turn);
    void settle(int serial);
    void write_note(const Party& customer);
    void write_voucher(int serial);
    Decimal rough_turnover() const;

    Store& store_;
    Books books_;
    const Catalogue& catalogue_;
    Scale scale_;
    Period year_;
    Dice dice_;
    QDate today_;
    QDate last_day_;
    Decimal cash_;
    std::map<int, std::deque<OpenBill>> open_bills_;
    /// Broken packs that wait to go back.
    std::map<const Product*, Decimal> broken_;
    std::map<int, Decimal> taken_by_this_bill_; ///< packs, by batch
    std::set<int> items_on_this_bill_;
    /// The smallest quantity of a pack line of this day, by item and batch number.
    std::map<std::pair<int, QString>, Decimal> smallest_line_today_;
    int notes_written_ = 0;
    int returns_sent_ = 0;
    std::size_t customer_turn_ = 0;
    std::size_t supplier_turn_ = 0;
    int serial_number_ = 1000;
    int dispatch_forms_ = 0; ///< Form D VIII forms used so far
};

} // namespace samples

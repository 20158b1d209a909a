/*
 * Plays out a company's year of trade. open_first_year writes the opening stock, balances and
 * unpaid bills. trade_until loads the opening cash and bills from the database, so they must be
 * stored before it runs; it then moves today_ through the working days and has each kind of job do
 * its share of the year.
 */
#include "samples/trader.h"

#include "db/groups.h"

namespace samples {
namespace {

struct OpeningBill {
    int o_rec_no = 0;
    int ledcode = 0;
    QDate inv_date;
    Decimal amount;
};
DB_ROW(OpeningBill, o_rec_no, ledcode, inv_date, amount)

} // namespace

Trader::Trader(Store& store, const Catalogue& catalogue, const Scale& scale, Period year, unsigned seed)
    : store_(store), books_(store), catalogue_(catalogue), scale_(scale), year_(year), dice_(seed),
      today_(year.from) {}

void Trader::open_first_year() {
    Entry stock = books_.opening_stock();
    for (const Product& product : catalogue_.products) {
        stock.line(product.code, usual_purchase(), product.cost);
        add_batch(stock, product, dice_.between(8, 24));
        stock.set_line("gst", product.gst);
    }
    Decimal capital = 0;
    const auto open = [&](int account, Decimal amount) {
        books_.opening_balance(account, amount);
        capital += amount;
    };
    // Saving yields the stock's total, so it waits until the loop has added the lines.
    open(store_.db().value<int>("SELECT ledcode FROM led_dbf WHERE org_group = ?", {db::group::stock}),
         stock.save().total);
    open(books_.control_account("cash_ac"), 45'000);
    open(catalogue_.bank, (rough_turnover() / 5).round(-3));

    for (const auto& [parties, sign] : {std::pair{&catalogue_.customers, 1}, {&catalogue_.suppliers, -1}}) {
        // Every third party gets a bill, starting with the first: of 8 customers, those at 0, 3
        // and 6.
        for (std::size_t n = 0; n < parties->size(); n += 3) {
            const Decimal amount = dice_.between(1'500, 9'000) * sign;
            books_.opening_bill((*parties)[n].code, QString::number(++serial_number_),
                                year_.from.addDays(-dice_.between(1, 40)), amount);
            capital += amount;
        }
    }
    // Capital takes the opposite of the sum, which brings the openings to zero: 45,000 cash, 6,000
    // due from a customer and -4,000 for a supplier would give -47,000.
    books_.opening_balance(catalogue_.capital, -capital);
}

void Trader::read_openings() {
    cash_ = store_.db().value<Decimal>("SELECT opbal FROM led_dbf JOIN ac_dbf ON ledcode = cash_ac");
    for (
        const OpeningBill& row : store_.db().all<OpeningBill>(
            "SELECT o_rec_no, ledcode, inv_date, amount FROM op_date WHERE bill_no <> ? ORDER BY inv_date, o_rec_no",
            {unsettled_bill_no}))
        open_bills_[row.ledcode].push_back(
            {{Kind::OpeningBill, row.o_rec_no, row.amount}, row.inv_date, row.amount});
}

// Runs once for a Trader, since read_openings appends to open_bills_ and a second run would list
// each bill twice.
void Trader::trade_until(QDate last_day) {
    read_openings();
    last_day_ = last_day;
    std::vector<QDate> working_days;
    // The whole year is counted even when last_day comes earlier, as trade_one_day divides the
    // yearly figures by this count; a shorter run keeps the same daily shares.
    for (QDate day = year_.from; day <= year_.to; day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Sunday)
            working_days.push_back(day);
    }
    const int days = static_cast<int>(working_days.size());
    for (int day = 0; day < days && working_days[day] <= last_day; ++day) {
        today_ = working_days[day];
        trade_one_day(day, days);
    }
}

void Trader::trade_one_day(int day, int days) {
    smallest_line_today_.clear();
    // What comes in comes first, since every line of the day may draw on it, and goods taken back come before
    // purchases, as the stock correction takes them. Conversions, which name no batch, come before the sales,
    // and the counter's small sales and then the transfers after the bills, as the correction takes a day's
    // lines of one batch number by their quantities, the largest first and sales before transfers.
    const std::pair<int, void (Trader::*)(int)> jobs[] = {{scale_.returns, &Trader::return_or_note},
                                                          {scale_.purchases, &Trader::buy},
                                                          {scale_.movements, &Trader::convert_stock},
                                                          {scale_.sales, &Trader::sell_on_account},
                                                          {scale_.sales, &Trader::sell_at_the_counter},
                                                          {scale_.movements, &Trader::transfer_stock},
                                                          {scale_.drafts, &Trader::settle},
                                                          {scale_.vouchers, &Trader::write_voucher}};
    for (const auto& [in_a_year, job] : jobs) {
        // Each day starts at the serial where the day before ended, and the last day ends at the
        // yearly figure, so rounding loses none. With 60 a year over 313 days, day 5 runs from 300
        // / 313 = 0 to 360 / 313 = 1 and does serial 0, while days 0 to 4 do nothing.
        for (int serial = in_a_year * day / days; serial < in_a_year * (day + 1) / days; ++serial)
            (this->*job)(serial);
    }
}

} // namespace samples

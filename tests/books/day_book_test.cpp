#include "books/cash_paid_register.h"
#include "books/cash_received_register.h"
#include "books/day_book.h"
#include "posting/cash_book.h"
#include "posting/engine.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace books {
namespace {

using testing::ElementsAre;

class DayBooks : public testing::Test {
protected:
    DayBook book(const char* from, const char* to) {
        return day_book(company.year(),
                        {QDate::fromString(from, Qt::ISODate), QDate::fromString(to, Qt::ISODate)});
    }
    DayBook day(QDate date) { return day_book(company.year(), {date, date}); }
    /// The cash account's closing balance in the year's trial balance, debit above 0.
    Decimal cash_in_books() {
        const Year year = company.year();
        const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
        const posting::TrialRow* row = trb.account(cash);
        return row ? row->bal_dr - row->bal_cr : Decimal();
    }

    /// Each item as "code|ledname|amount|cash".
    static QStringList items(const DayBook& book) {
        QStringList lines;
        for (const DayItem& item : book.items)
            lines << code_of(item.section) + '|' + item.ledname.trimmed() + '|' + item.amount.text(2) + '|' +
                         item.cash.text(2);
        return lines;
    }

    void labour_bill(const char* date, const QString& cname, int amount, const char* number) {
        const int card = books.insert("jcard", {{"cname", cname}, {"del_date", date}, {"lab_blno", number}});
        books.insert("jcard_det", {{"jcid", card}, {"amt", amount}});
    }
    /// A walk-in GST card of one line that carries SGST and CGST of `half_tax` each and a discount.
    void taxed_labour_bill(const char* date, int amount, int half_tax, int discount, bool rounded) {
        const int card = books.insert("jcard", {{"cname", "Mohan"},
                                                {"del_date", date},
                                                {"lab_blno", "L/9"},
                                                {"is_gst", "Y"},
                                                {"rounded", rounded ? "Y" : "N"}});
        books.insert("jcard_det", {{"jcid", card},
                                   {"amt", amount},
                                   {"tax_amt", half_tax},
                                   {"cgst_amt", half_tax},
                                   {"discount", discount}});
    }

    /// A year of every kind of document that the day book reads, from 1 to 10 April.
    void seed_year() {
        books.opening_balance(cash, 1000);
        books.sale(-1, "2025-04-01").retail().line("Zinc", 1, 500).card(visa, 200).in_cash().save();
        books.sale(asha, "2025-04-01").line("Zinc", 1, 300).cash(100).save();
        books.sale(cash, "2025-04-01").line("Zinc", 1, 50).save();
        books.purchase(veda, "2025-04-02").line("Zinc", 1, 400).cash(150).save();
        books.purchase(veda, "2025-04-02").line("Zinc", 1, 80).cash(80).set("inv_type", 'R').save();
        books.sale_return(-1, "2025-04-03").line("Zinc", 1, 40).save();
        books.purchase_return(cash, "2025-04-03").line("Zinc", 1, 30).save();
        books.receipt(asha, "2025-04-04", 120).commission(2).save();
        books.payment(veda, "2025-04-04", 90).commission(1).save();
        books.receipt(asha, "2025-04-04", 70).cheque(bank, "7").save();
        books.payment(bank, "2025-04-05", 300).save(); // cash into the bank
        books.receipt(bank, "2025-04-05", 60).save();  // cash drawn from the bank
        books.voucher("2025-04-06", samples::Nature::Payment).debit(rent, 25).credit(cash, 25).save();
        books.voucher("2025-04-06", samples::Nature::Receipt).debit(cash, 15).credit(asha, 15).save();
        labour_bill("2025-04-07", "Mohan", 45, "L/3");
        labour_bill("2025-04-07", " " + QString::number(asha), 55, "L/4");
        books.cancel(books.sale(-1, "2025-04-08").retail().line("Zinc", 1, 900).in_cash().save());
        books.cancel(books.purchase(veda, "2025-04-08").line("Zinc", 1, 700).cash(700).save());
        books.cancel(books.receipt(asha, "2025-04-08", 800).save());
        books.cancel(books.payment(veda, "2025-04-08", 600).save());
        books.cancel(books.sale_return(-1, "2025-04-08").line("Zinc", 1, 500).save());
        books.sale(-1, "2025-04-09").retail().line("Zinc", 1, 10).in_cash().save();
        books.payment(veda, "2025-04-10", 5).save();
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int cash = books.control_account("cash_ac");
    const int bank = books.bank("Zenith Bank");
    const int visa = books.card("Visa", bank);
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int rent = books.expense("Rent");
};

TEST_F(DayBooks, EachDayOpensWithTheCashThatTheDayBeforeClosedWith) {
    seed_year();
    Decimal closing = 1000;
    for (QDate date(2025, 4, 1); date <= QDate(2025, 4, 12); date = date.addDays(1)) {
        const DayBook today = day(date);
        EXPECT_EQ(today.opening, closing) << date.toString().toStdString();
        closing = today.closing();
    }
    // 1000 + 300 + 100 + 50 - 150 - 40 + 30 + 120 - 91 - 300 + 60 - 25 + 15 + 45 + 10 - 5: the stock receipt
    // pays out nothing and the receipt's commission of 2 stays on it, as in the books.
    EXPECT_EQ(closing, 1119);
    EXPECT_EQ(book("2025-04-01", "2025-04-12").closing(), closing);
}

// Every day moves the cash as the cash book does: a stock receipt pays out nothing, a receipt's commission
// stays on it, a cash party's purchase return brings cash in, only the walk-in's labour bill is cash, and
// cancelled documents move none.
TEST_F(DayBooks, EveryDayMovesTheCashAsTheCashBookDoes) {
    seed_year();
    const posting::CashBook cash_book = posting::cashbook(company.year());
    for (int each_day = 1; each_day <= 10; ++each_day) {
        const QDate date(2025, 4, each_day);
        const auto balance = std::ranges::find(cash_book.days, date, &posting::DayBalance::date);
        ASSERT_NE(balance, cash_book.days.end());
        const DayBook today = day(date);
        EXPECT_EQ(today.closing() - today.opening, balance->cash_chng) << each_day;
    }
    EXPECT_EQ(day(QDate(2025, 4, 10)).closing(), cash_book.days[9].balance);
}

// The till takes what the books post to the cash account: cartage paid in cash beside a bill, and the
// commission of a cancelled payment, which its payer still bears.
TEST_F(DayBooks, ChargesPaidBesideBillsAndACancelledPaymentsCommissionMoveTheCash) {
    const int freight = books.expense("Freight");
    books.opening_balance(cash, 1000);
    books.purchase(veda, "2025-04-02")
        .line("Zinc", 1, 500)
        .cash(200)
        .charge(freight, 30, {}, {{"not_ef_vl", 'Y'}})
        .set("invval", 500)
        .save();
    books.sale(asha, "2025-04-03").line("Zinc", 1, 100).charge(freight, 6, {}, {{"not_ef_vl", 'Y'}}).save();
    books.cancel(books.payment(veda, "2025-04-04", 100).commission(8).save());

    // 1000 - 200 - 30 + 6 - 8
    const DayBook year = book("2025-04-01", "2025-04-30");
    EXPECT_EQ(year.closing(), 768);
    EXPECT_EQ(year.closing(), posting::cashbook(company.year()).days.back().balance);
    EXPECT_THAT(items(year), ElementsAre("B|Veda|500.00|230.00", "A0|Asha|100.00|6.00"));
    EXPECT_EQ(day(QDate(2025, 4, 4)).outward, 8);
}

// A bill that lends cash pays out its value without its TCS and takes in what was paid back at once, as the
// books post it; lent to no one it moves nothing, and lent to a cash account the till keeps the TCS and gives
// out what the card paid.
TEST_F(DayBooks, CashLentOnABillLeavesTheTillAsTheBooksPostIt) {
    books.opening_balance(cash, 1000);
    books.sale(asha, "2025-04-10").set("sale_type", 'C').line("Zinc", 1, 500).tcs(0.50_d).cash(120).save();
    books.sale(0, "2025-04-11").set("sale_type", 'C').line("Zinc", 1, 40).save();
    books.sale(-1, "2025-04-11").retail().set("sale_type", 'C').line("Zinc", 1, 60).in_cash().save();
    books.sale(cash, "2025-04-12")
        .set("sale_type", 'C')
        .line("Zinc", 1, 200)
        .tcs(0.20_d)
        .card(visa, 50)
        .save();

    const DayBook lent = day(QDate(2025, 4, 10));
    EXPECT_EQ(lent.inward, 120);
    EXPECT_EQ(lent.outward, 500);
    EXPECT_THAT(items(lent), ElementsAre("A0|Asha|500.50|-380.00"));
    const DayBook to_no_one = day(QDate(2025, 4, 11));
    EXPECT_EQ(to_no_one.inward, 0);
    EXPECT_EQ(to_no_one.outward, 0);
    EXPECT_THAT(items(to_no_one), ElementsAre("A0|CASH SALE|40.00|0.00", "A0|CASH A/C|60.00|0.00"));
    const DayBook to_cash = day(QDate(2025, 4, 12));
    EXPECT_EQ(to_cash.inward, 0.20_d);
    EXPECT_EQ(to_cash.outward, 50);
    // 1000 + 120 - 500 + 0.20 - 50
    const DayBook year = book("2025-04-01", "2025-04-30");
    EXPECT_EQ(year.closing(), 570.20_d);
    EXPECT_EQ(year.closing(), cash_in_books());
    EXPECT_EQ(year.closing(), posting::cashbook(company.year()).days.back().balance);
}

// A walk-in bill brings in its total less every card that paid on it, whatever the card account's address
// says, and cards beyond the bill give change out of the till; a stock issue to a walk-in customer, with
// cartage paid beside it, moves no cash, as the books post none.
TEST_F(DayBooks, AWalkInBillTakesItsTotalLessEveryCard) {
    const int freight = books.expense("Freight");
    const int diners = books.card("Diners");
    company.db().exec("UPDATE led_dbf SET address1 = 'MG Road' WHERE ledcode = ?", {diners});
    books.opening_balance(cash, 1000);
    books.sale(-1, "2025-04-10").retail().line("Zinc", 1, 100).card(diners, 30).in_cash().save();
    books.sale(0, "2025-04-11").retail().line("Zinc", 1, 90).card(visa, 150).in_cash().save();
    // A cash sale stored without its cash part.
    const int stale = books.sale(0, "2025-04-12").line("Zinc", 1, 80).save().key;
    company.db().exec("UPDATE c_order SET cash = 0 WHERE order_no = ?", {stale});
    books.sale(-1, "2025-04-13")
        .retail()
        .set("sale_type", 'I')
        .line("Zinc", 1, 300)
        .charge(freight, 25, {}, {{"not_ef_vl", 'Y'}})
        .in_cash()
        .save();

    EXPECT_EQ(day(QDate(2025, 4, 10)).inward, 70);
    const DayBook change = day(QDate(2025, 4, 11));
    EXPECT_EQ(change.inward, 0);
    EXPECT_EQ(change.outward, 60);
    EXPECT_THAT(items(day(QDate(2025, 4, 12))), ElementsAre("A0|CASH SALE|80.00|80.00"));
    EXPECT_EQ(day(QDate(2025, 4, 13)).closing(), day(QDate(2025, 4, 13)).opening);
    // 1000 + 70 - 60 + 80
    EXPECT_EQ(book("2025-04-01", "2025-04-30").closing(), 1090);
    EXPECT_EQ(cash_in_books(), 1090);
}

// Cartage paid in cash beside a stock receipt, or beside a purchase that is not booked by itself, leaves the
// till as the books credit it, though the purchase pays out nothing; the cash book pays it out too.
TEST_F(DayBooks, CartagePaidBesideAStockReceiptLeavesTheTill) {
    const int freight = books.expense("Freight");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    books.opening_balance(cash, 1000);
    books.purchase(veda, "2025-04-02")
        .line("Zinc", 1, 80)
        .cash(0)
        .set("inv_type", 'R')
        .set("invval", 80)
        .charge(freight, 30, {}, in_cash)
        .save();
    books.purchase(veda, "2025-04-03")
        .line("Zinc", 1, 90)
        .cash(0)
        .set("pur_type", 'A')
        .set("invval", 90)
        .charge(freight, 7, {}, in_cash)
        .save();

    const DayBook year = book("2025-04-01", "2025-04-30");
    EXPECT_THAT(items(year), ElementsAre("B|Veda|80.00|30.00", "B|Veda|90.00|7.00"));
    // 1000 - 30 - 7
    EXPECT_EQ(year.closing(), 963);
    EXPECT_EQ(cash_in_books(), 963);
    EXPECT_EQ(posting::cashbook(company.year()).days.back().balance, 963);
}

TEST_F(DayBooks, ListsTheDaysSectionsWithTheirCash) {
    seed_year();
    EXPECT_THAT(items(book("2025-04-01", "2025-04-01")),
                ElementsAre("A0|CASH A/C|500.00|300.00", "A0|Asha|300.00|100.00", "A0|CASH A/C|50.00|50.00",
                            "A1|Visa|200.00|0.00", "A2|Visa|200.00|0.00"));
    EXPECT_THAT(items(book("2025-04-07", "2025-04-07")),
                ElementsAre("R|Mohan|45.00|45.00", "R|Asha|55.00|0.00"));
    EXPECT_THAT(items(book("2025-04-08", "2025-04-08")), testing::IsEmpty());
    const DayBook drafts = book("2025-04-04", "2025-04-04");
    EXPECT_EQ(drafts.inward, 120);
    EXPECT_EQ(drafts.outward, 91);
}

// The listed amount takes the discount on the amount less its SGST, and the CGST stays in the net; the cash
// that comes in is the bill as the books value it, its discount on the whole amount.
TEST_F(DayBooks, ALabourBillTakesItsDiscountOnTheAmountLessItsTax) {
    books.opening_balance(cash, 1000);
    // Listed: 118 - 9 - 10% of 109 (10.90) = 98.10, and the tax 9: 107.10. Cash: 118 - 10% of 118 (11.80)
    // = 106.20.
    taxed_labour_bill("2025-04-07", 118, 9, 10, false);
    // Listed: 236 - 18 - 10% of 218 (21.80) = 196.20, and the tax 18: 214.20, rounded to 214. Cash: 236 -
    // 23.60 = 212.40, rounded to 212.
    taxed_labour_bill("2025-04-08", 236, 18, 10, true);
    EXPECT_THAT(items(day(QDate(2025, 4, 7))), ElementsAre("R|Mohan|107.10|106.20"));
    EXPECT_THAT(items(day(QDate(2025, 4, 8))), ElementsAre("R|Mohan|214.00|212.00"));
    const DayBook both = book("2025-04-07", "2025-04-08");
    EXPECT_EQ(both.inward, 106.20_d + 212);
    EXPECT_EQ(day(QDate(2025, 4, 8)).opening, 1106.20_d);
    EXPECT_EQ(day(QDate(2025, 4, 9)).opening, 1318.20_d);
    EXPECT_EQ(day(QDate(2025, 4, 9)).opening, posting::cashbook(company.year()).days.back().balance);
}

TEST_F(DayBooks, EachRegistersTotalIsTheSumOfItsDaysAndOfItsParties) {
    seed_year();
    const PaidRegister paid = cash_paid_register(company.year(), {});
    const ReceivedRegister received = cash_received_register(company.year(), {});
    for (const auto& [rows, parties, total] :
         {std::tuple(paid.by_date, paid.by_party, paid.total),
          std::tuple(received.by_date, received.by_party, received.total)}) {
        Decimal days;
        Decimal by_party;
        for (const RegisterRow& row : rows)
            if (row.is_total)
                days += row.cash;
        for (const RegisterRow& row : parties)
            by_party += row.cash;
        EXPECT_EQ(days, total);
        EXPECT_EQ(by_party, total);
    }
    // The stock receipt's 80 is no cash paid, as the cash account has it; the payments of 90 and 5 in cash
    // are, without the commission, which goes to no supplier.
    EXPECT_EQ(paid.total, 150 + 90 + 5);
    EXPECT_EQ(received.total, 100 + 120 + 15);
}

} // namespace
} // namespace books

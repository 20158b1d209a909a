#include "posting/cash_book.h"
#include "posting/posted_books.h"

namespace posting {
namespace {

class CashBooks : public PostedBooks {
protected:
    /// Each row's text; an entry's with its amount, debit positive, and its balance.
    QStringList lines(Period period = {}) {
        QStringList lines;
        for (const CashRow& row : cashbook(company.year(), period).rows) {
            lines << row.particular;
            if (row.show_date || row.opening)
                lines.back() += ' ' + (row.db_amt - row.cr_amt).text() + " = " + row.balance.text();
        }
        return lines;
    }
};

TEST_F(CashBooks, ListsEachDaysSalesReceiptsAndPayments) {
    books.opening_balance(cash, 1000);
    books.payment(veda, "2025-04-10", 300).commission(5).set("dd_no", "47").narration("March dues").save();
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100).in_cash().save();
    books.sale(-1, "2025-04-10").retail().line("Zinc", 1, 90).card(books.card("Card"), 40).in_cash().save();
    books.sale(asha, "2025-04-10").line("Zinc", 1, 500).cash(20).save();
    books.sale(asha, "2025-04-10").line("Zinc", 1, 700).save();
    books.purchase(veda, "2025-04-11").line("Zinc", 1, 70).cash(30).set("invno", "V9").save();
    books.voucher("2025-04-12")
        .debit(books.expense("Tea"), 4)
        .debit(books.expense("Post"), 6)
        .credit(cash, 10)
        .save();

    EXPECT_EQ(
        lines(),
        (QStringList{"OPENING BALANCE 1000 = 1000", "To Cash Sales 150 = 1150", "  Bill No. 1 Rs.100.00 Asha",
                     "  Bill No. 2 Rs.50.00", "To Asha 20 = 1170", "(Bill No. 3)", "By Veda -300 = 870",
                     "By BANK COMMISSION -5 = 865", "(Draft No.47)", "(March dues)", "By Veda -30 = 835",
                     "(Inv.No.V9)", "By Tea -4 = 831", "By Post -6 = 825"}));
    const auto rows = cashbook(company.year()).rows;
    EXPECT_EQ(rows[1].src_rec, "");
    EXPECT_EQ(rows[2].indx_fld.left(2), rows[1].indx_fld.left(2));
    EXPECT_FALSE(rows[2].show_it);
    EXPECT_EQ(rows[9].sno, rows[6].sno);
}

TEST_F(CashBooks, CreditBillsPassThroughUnlessTheBookIsOfCashBillsOnly) {
    run("UPDATE compinfo SET cb_only_cs = 'N'");
    books.sale(asha, "2025-04-10").line("Zinc", 1, 500).cash(20).save();
    EXPECT_EQ(lines(), (QStringList{"To Credit Sales 500 = 500", "  Bill No. 1 Rs.500.00 Asha",
                                    "By Asha -480 = 20", "(Bill No. 1)"}));
}

TEST_F(CashBooks, ClosesAtTheCashAccountsBalance) {
    const int freight = books.expense("Freight");
    books.sale(cash, "2025-04-10").line("Zinc", 1, 1000).save();
    // Cash lent leaves the till without the TCS charged on it; lent to no party, it leaves no account.
    books.sale(asha, "2025-04-10").set("sale_type", 'C').line("Zinc", 1, 200).tcs(0.20_d).save();
    books.sale(0, "2025-04-10").set("sale_type", 'C').line("Zinc", 1, 40).save();
    // Cartage of 6 paid in cash beside a bill comes into the till, not onto the party.
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100).charge(freight, 6, {}, {{"not_ef_vl", 'Y'}}).save();
    books.purchase(cash, "2025-04-10")
        .line("Zinc", 1, 100)
        .charge(freight, 7, {}, {{"not_ef_vl", 'Y'}})
        .set("invval", 100)
        .save();
    books.sale_return(cash, "2025-04-11").line("Zinc", 1, 50).save();
    books.credit_note_to(asha, "2025-04-11", cash).amount(9).save();
    books.cancel(books.receipt(asha, "2025-04-12", 5000).save());
    books.cancel(books.purchase(veda, "2025-04-12").line("Zinc", 1, 5000).in_cash().save());
    const int card =
        books.insert("jcard", {{"cname", "Mohan"}, {"del_date", "2025-04-13"}, {"lab_blno", "1"}});
    books.insert("jcard_det", {{"jcid", card}, {"amt", 30}});

    EXPECT_EQ(cashbook(company.year()).days.back().balance, 688);
    EXPECT_EQ(balances()["CASH A/C"], 688);
    // Asha owes the 200.20 lent with its TCS and the bill of 100 without its cartage, less the note of 9.
    EXPECT_EQ(balances()["Asha"], 291.20_d);
}

/// Our notes to a party raised against the till name their kind: a credit note of 300 to Asha debits the till
/// as "C.N.No. 1", a debit note of 120 to her credits it as "D.N.No. 1", debit notes being numbered apart.
TEST_F(CashBooks, ANoteToAPartyAgainstTheTillIsNamedByItsKind) {
    books.credit_note_to(asha, "2025-04-10", cash).amount(300).set("ref_no", "1").set("cn_no", 1).save();
    books.debit_note_to(asha, "2025-04-12", cash).amount(120).set("ref_no", "1").set("cn_no", 1).save();
    EXPECT_EQ(lines(),
              (QStringList{"To Asha 300 = 300", "(C.N.No. 1)", "By Asha -120 = 180", "(D.N.No. 1)"}));
}

TEST_F(CashBooks, StockIssuesTakeNoCashAndCardsBeyondABillTakeChangeOut) {
    const int card = books.card("Card");
    books.sale(-1, "2025-04-10").retail().set("sale_type", 'P').line("Zinc", 1, 700).in_cash().save();
    books.sale(asha, "2025-04-10").set("sale_type", 'P').line("Zinc", 1, 300).cash(300).save();
    // 90 paid with 150 by card gives 60 back; of 200 lent to Asha she paid 50 back by card.
    books.sale(0, "2025-04-11").retail().line("Zinc", 1, 90).card(card, 150).in_cash().save();
    books.sale(asha, "2025-04-12").set("sale_type", 'C').line("Zinc", 1, 200).card(card, 50).cash(0).save();

    EXPECT_EQ(cashbook(company.year()).days.back().balance, -260);
    const TrialBalance trb = trial_balance();
    const TrialRow sum = trb.totals();
    EXPECT_EQ(sum.dr_amt, sum.cr_amt);
    EXPECT_EQ(balances_of(trb),
              (Balances{{"CASH A/C", -260}, {"Card", 200}, {"Asha", 150}, {"SALES GST 0%", -90}}));
}

// The till takes a bill as the books post it: a counter bill at its whole total less its cards, whatever its
// stored cash part says or whichever account its counter record names, and a transfer like any other bill.
TEST_F(CashBooks, TakesEachSaleAsTheBooksPostIt) {
    const int card = books.card("Card");
    const int stale = books.sale(0, "2025-04-10").line("Zinc", 1, 80).in_cash().save().key;
    run("UPDATE c_order SET cash = 0 WHERE order_no = ?", {stale});
    const int booked_elsewhere =
        books.sale(-2, "2025-04-10").retail().line("Zinc", 1, 70).in_cash().save().key;
    books.insert("rtl_sale", {{"order_no", booked_elsewhere}, {"ac_eff", card}});
    books.sale(asha, "2025-04-10").set("sale_type", 'F').line("Zinc", 1, 60).in_cash().save();
    books.sale(-1, "2025-04-10")
        .retail()
        .set("sale_type", 'F')
        .line("Zinc", 1, 40)
        .card(card, 15)
        .in_cash()
        .save();

    // 80 + 70 + 60 + (40 - 15)
    EXPECT_EQ(cashbook(company.year()).days.back().balance, 235);
    EXPECT_EQ(balances()["CASH A/C"], 235);
    EXPECT_EQ(lines(),
              (QStringList{"To Cash Sales 235 = 235", "  Bill No. 1 Rs.80.00", "  Bill No. 2 Rs.70.00",
                           "  Bill No. 3 Rs.60.00 Asha", "  Bill No. 4 Rs.25.00"}));
}

TEST_F(CashBooks, CashPaidBackAtOnceOnCashLentComesIntoTheTill) {
    // 500 lent less 50 kept back on the bill, of which Asha paid 120 back at once.
    books.sale(asha, "2025-04-10")
        .set("sale_type", 'C')
        .line("Zinc", 1, 500)
        .line("Zinc", 1, 50)
        .returned()
        .cash(120)
        .save();

    EXPECT_EQ(cashbook(company.year()).days.back().balance, -330);
    EXPECT_EQ(balances(), (Balances{{"CASH A/C", -330}, {"Asha", 330}}));
}

TEST_F(CashBooks, ChargesPaidBesideAReplacementTakeNoCash) {
    const int freight = books.expense("Freight");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    books.sale(asha, "2025-04-10")
        .set("sale_type", 'P')
        .line("Zinc", 1, 300)
        .charge(freight, 25, {}, in_cash)
        .save();
    books.sale(asha, "2025-04-11").line("Zinc", 1, 100).charge(freight, 10, {}, in_cash).save();

    // Only the ordinary bill's freight of 10 came into the till.
    EXPECT_EQ(cashbook(company.year()).days.back().balance, 10);
    const TrialBalance trb = trial_balance();
    const TrialRow sum = trb.totals();
    EXPECT_EQ(sum.dr_amt, sum.cr_amt);
    EXPECT_EQ(balances_of(trb),
              (Balances{{"CASH A/C", 10}, {"Asha", 100}, {"SALES GST 0%", -100}, {"Freight", -10}}));
}

TEST_F(CashBooks, LaterPeriodOpensWithWhatWentBeforeAndEndsItsDaysWithIt) {
    books.opening_balance(cash, -500);
    books.receipt(asha, "2025-04-30", 100).save();
    books.receipt(asha, "2025-05-01", 30).save();
    books.payment(veda, "2025-05-31", 8).save();
    books.payment(veda, "2025-06-01", 9000).save();

    EXPECT_EQ(lines(may),
              (QStringList{"OPENING BALANCE -400 = -400", "To Asha 30 = -370", "By Veda -8 = -378"}));
    CashBook book = cashbook(company.year(), may);
    ASSERT_EQ(book.days.size(), 61U);
    EXPECT_EQ(book.days[29].balance, -400);
    EXPECT_EQ(book.days.back().cash_chng, -8);
    EXPECT_EQ(book.days.back().cum_db_amt, 30);

    book.rows.front().cr_amt = 100;
    book.r_op_bal = -100;
    cal_balance(book);
    EXPECT_EQ(book.rows.back().balance, -78);
    EXPECT_EQ(book.days.back().balance, -78);
}

TEST(Narration, BreaksAtALateBlankOrElseAtTheWidth) {
    const auto text = [](int length, int blank_at) {
        return QString(length, 'x').replace(blank_at - 1, 1, ' ');
    };
    const auto lengths = [](const QString& narration) {
        std::vector<qsizetype> found;
        for (const QString& line : brek_narr(narration, 50))
            found.push_back(line.size());
        return found;
    };
    EXPECT_THAT(lengths(text(50, 47)), testing::IsEmpty());
    EXPECT_THAT(lengths(text(60, 47)), testing::ElementsAre(48, 13));
    EXPECT_THAT(lengths(text(60, 30)), testing::ElementsAre(51, 10));
    EXPECT_THAT(lengths(text(170, 96)), testing::ElementsAre(51, 47, 74));
}

} // namespace
} // namespace posting

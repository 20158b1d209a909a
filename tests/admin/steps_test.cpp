#include "admin/next_year.h"
#include "db/schema.h"
#include "posting/return_postings.h"
#include "samples/books.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/build.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <tuple>

namespace admin {
namespace {

using testing::ElementsAre;

/// A small year of a few documents, carried into the next with the options that a test ticks.
class CarryStep : public testing::Test {
protected:
    YearRun run(int ccode = TestCompany::ccode) const {
        YearRun run{test_server(), company.base_name(), ccode, Side::A, true};
        run.free_goods_left = goods_ledger::free_goods_left;
        return run;
    }

    db::Connection& next_year(const CarryOptions& options, int from = TestCompany::ccode) {
        const int ccode = create_next_year(run(from), options).ccode;
        return next_.emplace_back(test_server(), db::company_database(company.base_name(), ccode));
    }

    void carry_again(const CarryOptions& options) { admin::carry_again(run(2), options); }

    /// The bills that a party of the old year opens the next year with, in their order, each as the columns
    /// of `op_date` that `columns` names joined by '|'.
    static std::vector<QString>
    bills_of(db::Connection& next, int party,
             const char* columns = "o.bill_no, o.amount, o.nature, LEFT(o.l_y_code, 1)") {
        return next.all<QString>(std::string("SELECT CONCAT_WS('|', ") + columns +
                                     ") FROM op_date o JOIN led_dbf l USING (ledcode) WHERE l.l_y_code = ?"
                                     " ORDER BY o.o_rec_no",
                                 {party});
    }

    /// A party's opening balance in the next year with its side, such as "454.00D".
    static QString opening_of(db::Connection& next, int party) {
        return next.value<QString>("SELECT CONCAT(opbal, opbalnat) FROM led_dbf WHERE l_y_code = ?", {party});
    }

    TestCompany company;
    db::Connection& old_year = company.db();
    samples::Books books{old_year};
    std::deque<db::Connection> next_;
};

TEST_F(CarryStep, ANewYearTakesTheNextFreeCodeAndStartsItsCountersAgain) {
    // Databases that the master does not list still hold their codes.
    db::Connection server(test_server());
    for (const int code : {2, 3})
        server.exec("CREATE DATABASE " + db::quoted_name(db::company_database(company.base_name(), code)));
    old_year.exec("UPDATE compinfo SET billno = 5, vno = 6, chal_no = 7, finyr1 = '20260331'");
    old_year.exec("UPDATE oth_setting SET gst_taxinv_no = 3, gst_serinv_no = 4, stk_iss_order_no = 9");
    old_year.exec("UPDATE ac_dbf SET rtl_inv_no = 4, dsno = 2, cash_ac = 1");
    old_year.insert("sl_type", {{"ser_name", "A"}, {"bill_no1", 8}, {"curr4_bill", 9}});
    old_year.insert("rt_slab", {{"item_code", 1}, {"date", "20250401"}, {"to_date", "20260331"}});

    db::Connection& next = next_year({.items = false, .heads = false, .stock = false});
    EXPECT_EQ(next.database(), db::company_database(company.base_name(), 4));
    EXPECT_EQ(
        next.value<QString>("SELECT CONCAT_WS(' ', ccode, backcode, finyr, finyr1, billno, vno, chal_no)"
                            " FROM compinfo"),
        "4 1 20260401 20270331 0 0 0");
    EXPECT_EQ(next.value<QString>("SELECT CONCAT_WS(' ', gst_taxinv_no, gst_serinv_no, stk_iss_order_no)"
                                  " FROM oth_setting"),
              "0 0 0");
    EXPECT_EQ(next.value<QString>("SELECT CONCAT_WS(' ', ccode, rtl_inv_no, dsno, cash_ac) FROM ac_dbf"),
              "4 0 0 1");
    EXPECT_EQ(next.value<QString>("SELECT CONCAT_WS(' ', ser_name, bill_no1, curr4_bill) FROM sl_type"),
              "A 0 0");
    EXPECT_EQ(next.value<QString>("SELECT CONCAT_WS(' ', item_code, date, to_date) FROM rt_slab"),
              "1 20260401 20270331");
    // Without heads and items the new year has neither, but it has the groups.
    EXPECT_FALSE(next.exists("SELECT 1 FROM product1"));
    EXPECT_FALSE(next.exists("SELECT 1 FROM led_dbf"));
    EXPECT_TRUE(next.exists("SELECT 1 FROM t_group"));
    EXPECT_EQ(old_year.value<QString>("SELECT GROUP_CONCAT(DISTINCT copied) FROM led_dbf"), "N");
}

TEST_F(CarryStep, ABillWisePartyOpensWithTheBillsThatItsSplitsLeaveOpen) {
    const samples::Fields bill_wise{{"balmthd", 'B'}};
    const char* const dated = "o.bill_no, o.amount, o.inv_date, LEFT(o.l_y_code, 1)";
    // 900 with 100 in cash, 300 received against it and 100 returned inside it: 400 open.
    const int cash_part = books.customer("Cash Part", bill_wise);
    const auto sale = books.sale(cash_part, "2025-06-01").line("Bill Gel", 9, "100.00").cash(100).save();
    books.receipt(cash_part, "2025-06-10", "300.00").settles(sale, "300.00").save();
    books.return_beside(sale, cash_part, "2025-06-01").line("Bill Gel", 1, "100.00").save();
    // A bill without its number is known by its serial.
    const int serial = books.customer("Serial Stores", bill_wise);
    const auto unnumbered = books.sale(serial, "2025-07-01").line("Bill Gel", 1, "50.00").save();
    old_year.exec("UPDATE c_order SET bill_no = '', s_no = 12 WHERE order_no = ?", {unnumbered.key});
    // An opening balance without opening bills is one bill, less what was settled of it.
    const int opening = books.customer("Opening Only", bill_wise);
    const auto balance = books.opening_balance(opening, "300.00");
    books.receipt(opening, "2025-05-01", "100.00").settles(balance, "100.00").save();
    // An opening bill settled beyond its amount stays, below 0.
    const int beyond = books.customer("Beyond Paid", bill_wise);
    const auto old_bill = books.opening_bill(beyond, "OB1", "2025-03-31", "100.00");
    books.receipt(beyond, "2025-05-01", "150.00").settles(old_bill, "150.00").save();
    const auto later = books.sale(beyond, "2025-08-01").line("Bill Gel", 5, "100.00").save();
    // A customer owed money opens without bills; a supplier that is owed money keeps its open bills.
    const int in_credit = books.customer("In Credit", bill_wise);
    const auto paid = books.sale(in_credit, "2025-06-01").line("Bill Gel", 1, "100.00").save();
    books.receipt(in_credit, "2025-06-02", "150.00").settles(paid, "100.00").advance("50.00").save();
    const int supplier = books.supplier("Overpaid Labs", bill_wise);
    const auto bought = books.purchase(supplier, "2025-04-05").line("Bill Gel", 20, "10.00").save();
    old_year.exec("UPDATE purchase SET invno = 'INV-7' WHERE pno = ?", {bought.key});
    books.payment(supplier, "2025-09-01", "300.00").advance("300.00").save();

    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    const auto number_of = [&](const samples::Saved& bill) {
        return old_year.value<QString>("SELECT bill_no FROM c_order WHERE order_no = ?", {bill.key});
    };
    EXPECT_THAT(bills_of(next, cash_part, dated), ElementsAre(number_of(sale) + "|400.00|20250601|S"));
    EXPECT_THAT(bills_of(next, serial, dated), ElementsAre("S.No.    12    |50.00|20250701|S"));
    EXPECT_THAT(bills_of(next, opening, dated), ElementsAre("|200.00|20260331|L"));
    EXPECT_THAT(bills_of(next, beyond, dated),
                ElementsAre(number_of(later) + "|500.00|20250801|S", "OB1|-50.00|20250331|O"));
    EXPECT_THAT(bills_of(next, in_credit, dated), testing::IsEmpty());
    // What the supplier was paid beyond its bill stands on account, so that its bills add up to its opening.
    EXPECT_THAT(bills_of(next, supplier, dated),
                ElementsAre("INV-7|200.00|20250405|P", "ON ACCOUNT|300.00|20260331|A"));
    EXPECT_EQ(next.value<QString>("SELECT MIN(o_rec_no) FROM op_date"), "10001");
}

TEST_F(CarryStep, EachOpenBillKeepsTheSideOfWhatItCameFrom) {
    const samples::Fields bill_wise{{"balmthd", 'B'}};
    const char* const sided = "o.bill_no, o.amount, o.nature";
    // A customer who came into the year with 46 on account and bought for 500 owes 454.
    const int customer = books.customer("Credit Chemists", bill_wise);
    books.opening_bill(customer, "ON ACCOUNT", "2025-03-31", "-46.00");
    const auto sale = books.sale(customer, "2025-06-01").line("Side Gel", 5, "100.00").save();
    // A supplier paid 300 ahead against a bill of 200 is owed nothing and owes 100: the bill stays its bill,
    // and the payment stands on account.
    const int supplier = books.supplier("Ahead Labs", bill_wise);
    const auto bought = books.purchase(supplier, "2025-04-05").line("Side Gel", 20, "10.00").save();
    books.payment(supplier, "2025-05-01", "300.00").advance("300.00").save();

    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    const QString sold =
        old_year.value<QString>("SELECT bill_no FROM c_order WHERE order_no = ?", {sale.key});
    EXPECT_THAT(bills_of(next, customer, sided), ElementsAre(sold + "|500.00|D", "ON ACCOUNT|46.00|C"));
    EXPECT_EQ(opening_of(next, customer), "454.00D");
    const QString invoice = old_year.value<QString>("SELECT invno FROM purchase WHERE pno = ?", {bought.key});
    EXPECT_THAT(bills_of(next, supplier, sided), ElementsAre(invoice + "|200.00|C", "ON ACCOUNT|300.00|D"));
    EXPECT_EQ(opening_of(next, supplier), "100.00D");
}

TEST_F(CarryStep, EveryDocumentStillOpenInAPartysAccountComesAsABillOfItsOwnSide) {
    const samples::Fields bill_wise{{"balmthd", 'B'}};
    const auto ref_of = [&](const samples::Saved& note) {
        return old_year.value<QString>("SELECT TRIM(ref_no) FROM return1 WHERE return_no = ?", {note.key});
    };
    const int charges = books.expense("Open Charges");
    // Each customer bought for 500 and has one document of another kind: 500 less 46 brought in on
    // account, plus a debit note of 710, less the 40 of goods returned with a credit note, less a credit
    // voucher line of 120, less a receipt of 300 set against nothing.
    struct Case {
        const char* name;
        std::function<std::optional<samples::Saved>(int party)> document;
        const char* opening;
        const char* note;  ///< how the second bill's number begins when it is a note's, before its reference
        const char* other; ///< the second bill, with a note's number left out
    };
    const std::vector<Case> cases{
        {"Credit Start",
         [&](int party) {
             books.opening_balance(party, "-46.00");
             return std::nullopt;
         },
         "454.00D", "", "|46.00|C|L"},
        {"Debited Chemists",
         [&](int party) { return books.debit_note_to(party, "2025-07-01", charges).amount("710.00").save(); },
         "1210.00D", "DN/", "|710.00|D|R"},
        {"Returning Chemists",
         [&](int party) {
             return books.sale_return(party, "2025-07-01").line("Open Gel", 1, "40.00").save();
         },
         "460.00D", "CN/", "|40.00|C|R"},
        {"Journal Chemists",
         [&](int party) {
             books.voucher("2025-07-01").credit(party, "120.00").debit(charges, "120.00").save();
             return std::nullopt;
         },
         "380.00D", "", "Vouchar|120.00|C|V"},
        {"Advance Chemists",
         [&](int party) {
             books.receipt(party, "2025-07-01", "300.00").advance("300.00").save();
             return std::nullopt;
         },
         "200.00D", "", "ON ACCOUNT|300.00|C|A"},
    };
    std::vector<std::tuple<int, QString, std::optional<samples::Saved>>> made;
    for (const Case& one : cases) {
        const int party = books.customer(one.name, bill_wise);
        const auto sale = books.sale(party, "2025-06-01").line("Open Gel", 5, "100.00").save();
        made.emplace_back(
            party, old_year.value<QString>("SELECT bill_no FROM c_order WHERE order_no = ?", {sale.key}),
            one.document(party));
    }
    // A supplier billed 200 and debited 80 by a journal is owed 120.
    const int supplier = books.supplier("Journal Labs", bill_wise);
    const auto bought = books.purchase(supplier, "2025-04-05").line("Open Gel", 20, "10.00").save();
    books.voucher("2025-07-01").debit(supplier, "80.00").credit(charges, "80.00").save();

    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const auto& [party, sold, note] = made[n];
        const QString other = (note ? cases[n].note + ref_of(*note) : QString()) + cases[n].other;
        EXPECT_THAT(bills_of(next, party), ElementsAre(sold + "|500.00|D|S", other)) << cases[n].name;
        EXPECT_EQ(opening_of(next, party), cases[n].opening) << cases[n].name;
    }
    const QString invoice = old_year.value<QString>("SELECT invno FROM purchase WHERE pno = ?", {bought.key});
    EXPECT_THAT(bills_of(next, supplier), ElementsAre(invoice + "|200.00|C|P", "Vouchar|80.00|D|V"));
    EXPECT_EQ(opening_of(next, supplier), "120.00C");
}

TEST_F(CarryStep, EveryVoucherLineThatAPartysLedgerPostsComesAsABill) {
    // A purchase of 200 booked through its voucher, which also owes a carrier 35, and a voucher written by
    // hand as a purchase's that credits the supplier 60: the supplier is owed 200 on the bill and 60 on the
    // line, the carrier 35 on his line.
    const samples::Fields bill_wise{{"balmthd", 'B'}};
    const int supplier = books.supplier("Booked Labs", bill_wise);
    const int carrier = books.supplier("Carrier Co", bill_wise);
    const int charges = books.expense("Open Charges");
    const auto bought =
        books.purchase(supplier, "2025-04-05").line("Open Gel", 20, "10.00").set("vno", 930).save();
    for (const auto& [vno, account, side, amount, from_other] :
         std::vector<std::tuple<int, int, char, int, char>>{{930, supplier, 'C', 200, 'P'},
                                                            {930, carrier, 'C', 35, 'P'},
                                                            {930, charges, 'D', 235, 'P'},
                                                            {931, supplier, 'C', 60, ' '},
                                                            {931, charges, 'D', 60, ' '}})
        books.insert("vouchar", {{"vno", vno},
                                 {"date", "20250705"},
                                 {"ledcode", account},
                                 {"cr_dr", side},
                                 {"amount", amount},
                                 {"transact", 'H'},
                                 {"nature", 8},
                                 {"from_other", from_other}});
    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    const QString invoice = old_year.value<QString>("SELECT invno FROM purchase WHERE pno = ?", {bought.key});
    EXPECT_THAT(bills_of(next, supplier), ElementsAre(invoice + "|200.00|C|P", "Vouchar|60.00|C|V"));
    EXPECT_THAT(bills_of(next, carrier), ElementsAre("Vouchar|35.00|C|V"));
}

TEST_F(CarryStep, TheLinesOfASaleVoucherComeAsBillsOfTheirParties) {
    // Sale vouchers of the voucher window: one charges a customer 500, one credits it 80 for goods it sent
    // back, and one charges a supplier 45 for goods sold to it. Each line stands in its party's ledger, so
    // each comes as a bill (the credit came on account, and the supplier's line not at all).
    const samples::Fields bill_wise{{"balmthd", 'B'}};
    const int customer = books.customer("Sold Stores", bill_wise);
    const int supplier = books.supplier("Sold Labs", bill_wise);
    const int sales = books.expense("Voucher Sales");
    for (const auto& [vno, account, side, amount] :
         std::vector<std::tuple<int, int, char, int>>{{940, customer, 'D', 500},
                                                      {940, sales, 'C', 500},
                                                      {941, sales, 'D', 80},
                                                      {941, customer, 'C', 80},
                                                      {942, supplier, 'D', 45},
                                                      {942, sales, 'C', 45}})
        books.insert("vouchar", {{"vno", vno},
                                 {"date", "20250705"},
                                 {"ledcode", account},
                                 {"cr_dr", side},
                                 {"amount", amount},
                                 {"transact", 'S'},
                                 {"nature", 2}});
    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    EXPECT_THAT(bills_of(next, customer), ElementsAre("Vouchar|500.00|D|V", "Vouchar|80.00|C|V"));
    EXPECT_THAT(bills_of(next, supplier), ElementsAre("Vouchar|45.00|D|V"));
}

TEST_F(CarryStep, AVouchersItemLineComesAsNoPartysBill) {
    // A sale voucher charges a customer 500; another voucher's item line debits 40 to an item whose code is
    // the customer's too. The item line is no party's: the customer opens at 500 with the one bill.
    const int customer = books.customer("Item Stores", {{"balmthd", 'B'}});
    const int sales = books.expense("Voucher Sales");
    for (const auto& [vno, account, side, amount, transact] :
         std::vector<std::tuple<int, int, char, int, char>>{{940, customer, 'D', 500, 'S'},
                                                            {940, sales, 'C', 500, 'S'},
                                                            {943, customer, 'D', 40, 'I'},
                                                            {943, sales, 'C', 40, 'S'}})
        books.insert("vouchar", {{"vno", vno},
                                 {"date", "20250705"},
                                 {"ledcode", account},
                                 {"cr_dr", side},
                                 {"amount", amount},
                                 {"transact", transact},
                                 {"nature", 2}});
    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    EXPECT_THAT(bills_of(next, customer), ElementsAre("Vouchar|500.00|D|V"));
    EXPECT_EQ(opening_of(next, customer), "500.00D");
}

TEST_F(CarryStep, AnAdvanceStandsOnAccountUnlessItComesAsADocumentOfItsOwn) {
    // Billed 1,000, paid 900 of which 200 ahead, credited 300 by a note set against nothing and 50 by a
    // return: the supplier is owed 300 on its bill and has been paid 250 beyond what it is owed.
    const int supplier = books.supplier("Ahead Pharma", {{"balmthd", 'B'}});
    const auto bought =
        books.purchase(supplier, "2025-04-05").line("Ahead Gel", 100, "10.00").batch("A1", "122027").save();
    const auto sent = books.purchase_return(supplier, "2025-09-01").line("Ahead Gel", 5, "10.00").save();
    books.payment(supplier, "2025-07-01", "900.00").settles(bought, "700.00").advance("200.00").save();
    books.credit_note_from(supplier, "2025-08-01", books.expense("Ahead Difference"))
        .amount("300.00")
        .advance("300.00")
        .save();
    CarryOptions options{.items = false, .balances = true, .heads = true, .stock = false};
    db::Connection& next = next_year(options);
    const QString invoice = old_year.value<QString>("SELECT invno FROM purchase WHERE pno = ?", {bought.key});
    const auto bills = [&] { return bills_of(next, supplier, "o.bill_no, o.amount, o.nature"); };
    const QString credited =
        "CN/" + old_year.value<QString>("SELECT TRIM(ref_no) FROM return1 WHERE return_no = ?", {sent.key});
    EXPECT_THAT(bills(), ElementsAre(invoice + "|300.00|C", credited + "|50.00|D", "ON ACCOUNT|500.00|D"));
    EXPECT_EQ(opening_of(next, supplier), "250.00D");

    // Carried as a payment of 200, a note of 300 and the return itself, they stand no longer among the bills.
    options.supplier_notes = true;
    options.purchase_returns = true;
    carry_again(options);
    EXPECT_THAT(bills(), ElementsAre(invoice + "|300.00|C"));
    EXPECT_EQ(next.value<QString>("SELECT SUM(amount) FROM rct_det WHERE sorc_type = 'A'"), "500.00");
}

TEST_F(CarryStep, ABillOpensLessWhatWasPaidOnItByCard) {
    const int customer = books.customer("Card Chemists", {{"balmthd", 'B'}});
    // 1,000 with 100 in cash and 300 by card, 200 received against it: 400 open.
    const auto sale = books.sale(customer, "2025-06-01")
                          .line("Card Gel", 10, "100.00")
                          .cash(100)
                          .card(books.card("Wallet", books.bank("City Bank")), 300)
                          .save();
    books.receipt(customer, "2025-06-10", "200.00").settles(sale, "200.00").save();
    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    EXPECT_EQ(next.value<QString>("SELECT CONCAT(o.amount, ' ', l.opbal, l.opbalnat) FROM op_date o"
                                  " JOIN led_dbf l USING (ledcode) WHERE l.l_y_code = ?",
                                  {customer}),
              "400.00 400.00D");
}

TEST_F(CarryStep, ADebitNotePaidToThePaisaOpensNoBill) {
    const int supplier = books.supplier("Paisa Labs", {{"balmthd", 'B'}});
    books.purchase(supplier, "2025-04-05").line("Paisa Gel", 10, "10.00").save();
    const int against = books.expense("Paisa Charges");
    // Line values of 100000.10 and 200000.20, kept as text, come to 300000.30 to the paisa: nothing is open.
    const auto note = books.debit_note_from(supplier, "2025-05-01", against)
                          .line("Paisa Gel", 1, "100000.10")
                          .line("Paisa Gel", 1, "200000.20")
                          .save();
    books.payment(supplier, "2025-05-02", "300000.30").settles(note, "300000.30").save();

    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    EXPECT_THAT(next.all<QString>("SELECT CONCAT_WS('|', o.bill_no, o.amount) FROM op_date o"
                                  " JOIN led_dbf l USING (ledcode) WHERE l.l_y_code = ? ORDER BY o.o_rec_no",
                                  {supplier}),
                ElementsAre("P1|100.00"));
}

TEST_F(CarryStep, ACancelledDebitNoteOpensNoBill) {
    const int supplier = books.supplier("Noted Labs", {{"balmthd", 'B'}});
    books.purchase(supplier, "2025-04-05").line("Noted Gel", 10, "10.00").save();
    const int against = books.expense("Noted Charges");
    books.debit_note_from(supplier, "2025-05-01", against).line("Noted Gel", 1, "40.00").save();
    books.cancel(books.debit_note_from(supplier, "2025-05-02", against).line("Noted Gel", 1, "25.00").save());

    db::Connection& next = next_year({.items = false, .balances = true, .heads = true, .stock = false});
    EXPECT_THAT(next.all<QString>("SELECT CONCAT_WS('|', LEFT(o.l_y_code, 1), o.amount) FROM op_date o"
                                  " JOIN led_dbf l USING (ledcode) WHERE l.l_y_code = ? ORDER BY o.o_rec_no",
                                  {supplier}),
                ElementsAre("P|100.00", "R|40.00"));
}

TEST_F(CarryStep, AdvancesKeepTheirNewSplitsUntilTheOldAdvanceChanges) {
    const int supplier = books.supplier("Advance Labs", {{"balmthd", 'B'}});
    const auto bought = books.purchase(supplier, "2025-04-05").line("Advance Gel", 100, "10.00").save();
    books.credit_note_from(supplier, "2025-08-01", books.expense("Rate Difference"))
        .amount("900.00")
        .settles(bought, "400.00")
        .advance("500.00")
        .save();
    books.payment(supplier, "2025-09-01", "900.00").settles(bought, "500.00").advance("200.00").save();
    const CarryOptions notes{.items = false, .heads = true, .stock = false, .supplier_notes = true};
    db::Connection& next = next_year(notes);
    const int party = next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {supplier});
    const int note = next.value<int>("SELECT return_no FROM return1 WHERE salepur = 'L'");
    const int payment = next.value<int>("SELECT d_rec_no FROM draft");
    const auto splits = [&](char kind, int copy) {
        return next.all<QString>(
            "SELECT CONCAT(sorc_type, sorc_rec, ' ', amount) FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?"
            " ORDER BY rct_rec_no",
            {kind, copy});
    };
    const auto ob_paid = [&] {
        return next.value<QString>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {party});
    };
    EXPECT_THAT(splits('R', note), ElementsAre("A0 500.00"));
    EXPECT_EQ(
        next.value<QString>(
            "SELECT CONCAT_WS(' ', amount, adj_amt, add_less) FROM return1 WHERE return_no = ?", {note}),
        "500.00 500.00 0.00");
    EXPECT_THAT(splits('D', payment), ElementsAre("A0 200.00"));

    // In the new year the note's advance is set against two bills, and the payment's against one, each a
    // bill that we owe him.
    for (const int bill : {501, 502, 503})
        next.insert(
            "op_date",
            {{"o_rec_no", bill}, {"ledcode", party}, {"bill_no", "N"}, {"amount", 300}, {"nature", 'C'}});
    next.exec("DELETE FROM rct_det WHERE sorc_type = 'A'");
    next.exec(
        "INSERT INTO rct_det (sorc_type, sorc_rec, vrec_type, v_rec_no, amount) VALUES ('O', 501, 'R', ?, 300),"
        " ('O', 502, 'R', ?, 200), ('O', 503, 'D', ?, 200)",
        {note, note, payment});
    next.exec("UPDATE led_dbf SET ob_paid = 700 WHERE ledcode = ?", {party});

    carry_again(notes);
    EXPECT_THAT(splits('R', note), ElementsAre("O501 300.00", "O502 200.00"));
    EXPECT_THAT(splits('D', payment), ElementsAre("O503 200.00"));
    EXPECT_EQ(ob_paid(), "700.00");

    // The old note's advance shrinks to 400, and the payment's is used up: the new year's splits are undone.
    const int old_note = old_year.value<int>("SELECT return_no FROM return1 WHERE salepur = 'L'");
    const int old_payment = old_year.value<int>("SELECT d_rec_no FROM draft WHERE dd_nature = 'O'");
    old_year.exec(
        "UPDATE rct_det SET amount = 400 WHERE vrec_type = 'R' AND v_rec_no = ? AND sorc_type = 'A'",
        {old_note});
    old_year.exec("UPDATE rct_det SET sorc_type = 'P', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?"
                  " AND sorc_type = 'A'",
                  {bought.key, old_payment});
    carry_again(notes);
    EXPECT_THAT(splits('R', note), ElementsAre("A0 400.00"));
    EXPECT_EQ(next.value<QString>("SELECT CONCAT_WS(' ', amount, adj_amt) FROM return1 WHERE return_no = ?",
                                  {note}),
              "400.00 400.00");
    EXPECT_FALSE(next.exists("SELECT 1 FROM draft"));
    EXPECT_THAT(splits('D', payment), testing::IsEmpty());
    EXPECT_FALSE(next.exists("SELECT 1 FROM l_y_file WHERE ent_type = 'DR'"));
    EXPECT_EQ(ob_paid(), "0.00");
}

TEST_F(CarryStep, ANotesAdvanceIsCarriedAtWhatIsLeftOfItWithItsTcsWithin) {
    // A note of 900 with 1 of TCS, 400 of it set against the bill: 501 is left, and the supplier's copy of
    // the note in the new year is worth 501 wherever it is valued. Dated in the year before, it adds nothing
    // to the new year's running totals, as it adds nothing to its ledgers.
    const int supplier = books.supplier("Tcs Labs", {{"balmthd", 'B'}});
    const auto bought = books.purchase(supplier, "2025-04-05").line("Tcs Gel", 100, "10.00").save();
    books.credit_note_from(supplier, "2025-08-01", books.expense("Tcs Difference"))
        .amount("900.00")
        .tcs("1.00")
        .settles(bought, "400.00")
        .advance("501.00")
        .save();
    db::Connection& next = next_year({.items = false, .heads = true, .stock = false, .supplier_notes = true});
    const int party = next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {supplier});

    EXPECT_EQ(next.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {party}), 0);
    const YearSettings settings = YearSettings::read(next);
    const Year year{next, settings};
    const auto copies = posting::read_returns(year, db::Where().only("r.ledcode", party));
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(posting::party_amount(copies.front(), year), 501);
}

TEST_F(CarryStep, CarryingAgainTakesOutThePendingDocumentsDeletedMeanwhile) {
    const int supplier = books.supplier("Deleting Labs", {{"balmthd", 'B'}});
    const int customer = books.customer("Deleting Chemists");
    books.purchase(supplier, "2025-04-05").line("Gone Syrup", 40, "30.00").batch("G1", "122027").save();
    books.sale(customer, "2025-05-01").line("Gone Syrup", 10, "40.00").save();
    const auto sent_back =
        books.purchase_return(supplier, "2025-06-01").line("Gone Syrup", 1, "30.00").save();
    const auto taken_back = books.sale_return(customer, "2025-06-02").line("Gone Syrup", 1, "40.00").save();
    old_year.exec("UPDATE return1 SET credit_nt = 0 WHERE return_no = ?",
                  {taken_back.key}); // no credit given yet
    const auto noted = books.credit_note_from(supplier, "2025-08-01", books.expense("Deleted Difference"))
                           .amount("300.00")
                           .advance("300.00")
                           .save();
    const auto paid = books.payment(supplier, "2025-09-01", "500.00").advance("500.00").save();
    const CarryOptions pending{.items = false,
                               .sale_notes = true,
                               .purchase_returns = true,
                               .heads = true,
                               .stock = false,
                               .supplier_notes = true};
    db::Connection& next = next_year(pending);
    const auto carried = [&] {
        return next.all<QString>(
            "SELECT CONCAT(ent_type, ' ', l_y_code) FROM l_y_file WHERE ent_type IN ('R1', 'DR')"
            " ORDER BY ent_type, l_y_code");
    };
    ASSERT_EQ(carried().size(), 4U);

    for (const samples::Saved* gone : {&sent_back, &taken_back, &noted, &paid})
        books.remove(*gone);
    carry_again(pending);
    EXPECT_THAT(carried(), testing::IsEmpty());
    EXPECT_FALSE(next.exists("SELECT 1 FROM return1"));
    EXPECT_FALSE(next.exists("SELECT 1 FROM draft"));
    EXPECT_FALSE(next.exists("SELECT 1 FROM rct_det"));
}

TEST_F(CarryStep, PurchaseReturnsComeWhileTheCompanyHasNotSettledThem) {
    const int supplier = books.supplier("Return Labs");
    books.purchase(supplier, "2025-04-05").line("Sent Gel", 40, "30.00").batch("S1", "122027").save();
    std::map<char, int> returns;
    for (const char status : {'1', '2', '3', 'X'}) {
        returns[status] =
            books.purchase_return(supplier, "2025-06-01").line("Sent Gel", 1, "30.00").save().key;
        old_year.exec("UPDATE return1 SET status = ? WHERE return_no = ?", {status, returns[status]});
    }
    const CarryOptions options{.items = false, .purchase_returns = true, .heads = true, .stock = false};
    db::Connection& next = next_year(options);
    const auto carried = [&] {
        return next.all<QString>("SELECT CONCAT(r.status, ' ', f.l_y_code) FROM return1 r JOIN l_y_file f"
                                 " ON f.ent_type = 'R1' AND f.curr_rec = r.return_no ORDER BY r.status");
    };
    const auto of = [&](char status) { return QString("%1 %2").arg(status).arg(returns[status]); };
    EXPECT_THAT(carried(), ElementsAre(of('2'), of('3'), of('X')));

    old_year.exec("UPDATE return1 SET status = '1' WHERE return_no = ?", {returns['3']});
    carry_again(options);
    EXPECT_THAT(carried(), ElementsAre(of('2'), of('X')));
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM l_y_file WHERE ent_type = 'R2'"), 2);
}

TEST_F(CarryStep, OpeningLinesFollowWhatTheBatchesHaveLeft) {
    const int supplier = books.supplier("Stock Labs");
    const int customer = books.customer("Stock Chemists");
    const auto bought = books.purchase(supplier, "2025-04-05")
                            .line("Free Gel", 10, "30.00")
                            .free(2)
                            .batch("F1", "122027")
                            .line("Gone Gel", 5, "30.00")
                            .batch("G1", "122027")
                            .line("Kept Gel", 5, "30.00")
                            .batch("K1", "122027")
                            .save();
    const auto [free_batch, gone_batch, kept_batch] =
        std::tuple{bought.batches[0], bought.batches[1], bought.batches[2]};
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const auto openings = [&] {
        return next.all<QString>(
            "SELECT CONCAT_WS(' ', p.batch, p.quantity, p.free = '', p.deal = '', b.quantity) FROM purch1 p"
            " JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no"
            " LEFT JOIN bpurch1 b USING (p_rec_no) ORDER BY p.batch");
    };
    // Free goods count in the quantity, on both sides; the line says how many of them came free.
    EXPECT_THAT(openings(), ElementsAre("F1 12.000 0 0 12.000", "G1 5.000 1 1 5.000", "K1 5.000 1 1 5.000"));

    // Two batches are sold out in the old year; the new year has already sold from one of them.
    books.sale(customer, "2026-03-30").line("Gone Gel", 5, "40.00").from(gone_batch).save();
    books.sale(customer, "2026-03-30").line("Kept Gel", 5, "40.00").from(kept_batch).save();
    samples::Books now(next);
    const int kept_line =
        next.value<int>("SELECT curr_rec FROM l_y_file WHERE ent_type = 'P1' AND l_y_code = ?", {kept_batch});
    now.sale(next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {customer}), "2026-04-02")
        .line("Kept Gel", 1, "40.00")
        .from(kept_line)
        .save();
    carry_again(stock);
    // The line that the new year draws on stays, carrying nothing of a batch sold out.
    EXPECT_THAT(openings(), ElementsAre("F1 12.000 0 0 12.000", "K1 0.000 1 1 0.000"));
    EXPECT_FALSE(next.exists("SELECT 1 FROM l_y_stk WHERE f_p_rec_no = ?", {gone_batch}));
    EXPECT_TRUE(next.exists("SELECT 1 FROM l_y_stk WHERE f_p_rec_no = ?", {free_batch}));
}

TEST_F(CarryStep, ABatchCarriesTheFreeGoodsItKeepsSoThatItsFreeLedgerOpensWhereItClosed) {
    const int supplier = books.supplier("Free Labs");
    const int customer = books.customer("Free Chemists");
    // A1: 100 + 10 free, 30 + 6 free sold: 74 left, 4 of them free. B1: 10 + 2 free, 5 + 3 free sold: 4 left,
    // its free goods 1 below nothing, so none are carried. C1: 10 + 10 free, 15 sold without free goods:
    // 5 left, and the free goods ledger holds 10, more than is left, so all 5 are free. D1: 20 + 4 free, 3 of
    // them short: 21 left, and the free goods ledger takes the 3 off its free goods, so 1 is free.
    const auto bought = books.purchase(supplier, "2025-04-05")
                            .line("Alpha Gel", 100, "20.00")
                            .free(10)
                            .batch("A1", "122027")
                            .line("Beta Gel", 10, "20.00")
                            .free(2)
                            .batch("B1", "122027")
                            .line("Gamma Gel", 10, "20.00")
                            .free(10)
                            .batch("C1", "122027")
                            .line("Delta Gel", 20, "20.00")
                            .free(4)
                            .batch("D1", "122027")
                            .set_line("short_qnt", "3")
                            .save();
    books.sale(customer, "2026-02-10")
        .line("Alpha Gel", 30, "25.00")
        .free(6)
        .from(bought.batches[0])
        .line("Beta Gel", 5, "25.00")
        .free(3)
        .from(bought.batches[1])
        .line("Gamma Gel", 15, "25.00")
        .from(bought.batches[2])
        .save();
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const auto openings = [&] {
        return next.all<QString>(
            "SELECT CONCAT_WS(' ', p.batch, p.quantity, p.free, p.deal, p.pur_price, b.quantity, b.free, b.deal)"
            " FROM purch1 p JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no"
            " LEFT JOIN bpurch1 b USING (p_rec_no) ORDER BY p.batch");
    };
    // The quantity is what is left, valued at cost: A1 74 × 2,000 / 110, B1 4 × 200 / 12, C1 5 × 200 / 20,
    // D1 21 × 400 / 24.
    // Its free and deal say how many packs were paid for and how many came free, as a deal is written; the
    // side B copy says the same.
    const auto carried = ElementsAre("A1 74.000 70 4 1345.4545 74.000 70 4", "B1 4.000   66.6667 4.000  ",
                                     "C1 5.000 0 5 50.0000 5.000 0 5", "D1 21.000 20 1 350.0000 21.000 20 1");
    EXPECT_THAT(openings(), carried);

    // The new year sells 2 + 1 free of A1: its free goods ledger opens at 4 and closes at 3, where it opened
    // at nothing and closed at 1 below; its goods ledger opens at 74 and closes at 71.
    const Year new_year{next, YearSettings::read(next), Side::A};
    const int alpha = next.value<int>("SELECT item_code FROM product1 WHERE item_name = 'Alpha Gel'");
    const int a1 = next.value<int>("SELECT curr_rec FROM l_y_file WHERE ent_type = 'P1' AND l_y_code = ?",
                                   {bought.batches[0]});
    samples::Books now(next);
    now.sale(next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {customer}), "2026-04-02")
        .line("Alpha Gel", 2, "25.00")
        .free(1)
        .from(a1)
        .save();
    const auto figures = [&](goods_ledger::ReportType type) {
        Decimal opening, balance;
        for (const goods_ledger::Movement& row :
             goods_ledger::get_data(new_year, {.type = type, .code = alpha}))
            if (row.counts()) {
                balance += row.pur_qty - row.iss_qty;
                if (!row.tdate.isValid())
                    opening = balance;
            }
        return opening.std_text() + " to " + balance.std_text();
    };
    EXPECT_EQ(figures(goods_ledger::ReportType::FreeLedger), "4 to 3");
    EXPECT_EQ(figures(goods_ledger::ReportType::GoodsLedger), "74 to 71");

    // Carrying again finds the lines as it wrote them.
    carry_again(stock);
    EXPECT_THAT(openings(), carried);
}

TEST_F(CarryStep, ACarriedBatchTypedInShortCarriesTheFreeGoodsItsFreeLedgerLeaves) {
    // E1 was typed in as 20 + 6 free, 2 of them short, and 5 + 1 free are sold: 18 left. Its free goods
    // ledger takes the 2 off its free goods as it does a bill's shortage: 6 − 2 − 1 = 3 free, so the new
    // line is 15 paid and 3 free, and the new year's free goods ledger opens at 3.
    const int batch = books.opening_stock()
                          .line("Epsilon Gel", 20, "20.00")
                          .free(6)
                          .batch("E1", "122027")
                          .set_line("short_qnt", "2")
                          .save()
                          .lines[0];
    books.sale(books.customer("Epsilon Chemists"), "2025-06-01")
        .line("Epsilon Gel", 5, "25.00")
        .free(1)
        .from(batch)
        .save();
    const auto free_goods = [](const Year& year, int item) {
        Decimal opening, balance;
        for (const goods_ledger::Movement& row :
             goods_ledger::get_data(year, {.type = goods_ledger::ReportType::FreeLedger, .code = item}))
            if (row.counts()) {
                balance += row.pur_qty - row.iss_qty;
                if (!row.tdate.isValid())
                    opening = balance;
            }
        return opening.std_text() + " to " + balance.std_text();
    };
    const int item = old_year.value<int>("SELECT item_code FROM purch1 WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(free_goods(company.year(), item), "4 to 3") << "the undated shortage stands before the sale";

    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const auto openings = [&] {
        return next.all<QString>(
            "SELECT CONCAT_WS(' ', p.batch, p.quantity, p.free, p.deal, p.short_qnt = '', b.quantity, b.free,"
            " b.deal) FROM purch1 p JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no"
            " LEFT JOIN bpurch1 b USING (p_rec_no) ORDER BY p.batch");
    };
    EXPECT_THAT(openings(), ElementsAre("E1 18.000 15 3 1 18.000 15 3"));
    const Year new_year{next, YearSettings::read(next), Side::A};
    EXPECT_EQ(
        free_goods(new_year, next.value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {item})),
        "3 to 3");
    carry_again(stock);
    EXPECT_THAT(openings(), ElementsAre("E1 18.000 15 3 1 18.000 15 3"));
}

TEST_F(CarryStep, GoodsReceivedShortDoNotOpenTheNextYear) {
    const int supplier = books.supplier("Short Labs");
    // 10 packs billed, 1 of them not received, 3 sold: 6 are left. 4 billed, 1 short, 3 sold: none.
    const auto bought = books.purchase(supplier, "2025-04-05")
                            .line("Short Gel", 10, "20.00")
                            .batch("S1", "122027")
                            .set_line("short_qnt", 1)
                            .line("Gone Gel", 4, "20.00")
                            .batch("G1", "122027")
                            .set_line("short_qnt", 1)
                            .save();
    const int customer = books.customer("Short Chemists");
    books.sale(customer, "2025-06-01").line("Short Gel", 3, "30.00").from(bought.batches[0]).save();
    books.sale(customer, "2025-06-01").line("Gone Gel", 3, "30.00").from(bought.batches[1]).save();
    const auto openings = [](db::Connection& next) {
        return next.all<QString>(
            "SELECT CONCAT_WS(' ', batch, quantity, short_qnt = '', pur_price, stock) FROM purch1"
            " WHERE rec_type = 'O' ORDER BY batch");
    };
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    EXPECT_THAT(openings(next), ElementsAre("S1 6.000 1 120.0000 6.0000"));
    EXPECT_EQ(next.value<Decimal>("SELECT stock_qnt FROM product1 WHERE l_y_code = ?",
                                  {old_year.value<int>("SELECT item_code FROM purch1 WHERE p_rec_no = ?",
                                                       {bought.batches[0]})}),
              6);
    carry_again(stock);
    EXPECT_THAT(openings(next), ElementsAre("S1 6.000 1 120.0000 6.0000"));
}

TEST_F(CarryStep, GoodsOfACancelledSaleReturnDoNotOpenTheNextYear) {
    const int customer = books.customer("Return Chemists");
    books.purchase(books.supplier("Return Labs"), "2025-04-05")
        .line("Back Gel", 10, "20.00")
        .batch("B1", "122027")
        .save();
    books.sale(customer, "2025-05-01").line("Back Gel", 6, "30.00").save();
    books.sale_return(customer, "2025-06-01").line("Back Gel", 2, "30.00").save();
    books.cancel(books.sale_return(customer, "2025-06-02").line("Back Gel", 3, "30.00").save());
    // 10 bought, 6 sold, 2 taken back: 4 in the batch bought and 2 in the live return's.
    db::Connection& next = next_year({.items = true, .heads = true, .stock = true});
    EXPECT_THAT(
        next.all<QString>("SELECT CONCAT_WS(' ', batch = '', quantity) FROM purch1 WHERE rec_type = 'O'"
                          " ORDER BY batch DESC"),
        ElementsAre("0 4.000", "1 2.000"));
    EXPECT_EQ(next.value<Decimal>("SELECT SUM(stock_qnt) FROM product1"), 6);
}

TEST_F(CarryStep, ABatchOfLooseUnitsIsCarriedAgainUnchanged) {
    const int capsule = books.item("Loose Capsule", {{"boxsize", 12}});
    // 10 packs of 12 and 5 loose capsules: 10 5/12 packs, held to the thousandth of a pack as the line is.
    books.purchase(books.supplier("Loose Labs"), "2025-04-05")
        .line(capsule, 10, "24.00")
        .batch("L1", "122027")
        .set_line("l_qnt", 5)
        .save();
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const auto stock_rows = [&] {
        return next.all<QString>(
            "SELECT CONCAT_WS(' ', p.quantity, p.stock, p.stock1, b.stock, b.stock1, i.stock_qnt, i.stock1_qnt)"
            " FROM purch1 p JOIN bpurch1 b USING (p_rec_no) JOIN product1 i ON i.item_code = p.item_code");
    };
    const auto first = stock_rows();
    ASSERT_EQ(first.size(), 1U);
    ASSERT_TRUE(first.front().startsWith("10.417 10.4170 ")) << first.front().toStdString();
    carry_again(stock);
    EXPECT_EQ(stock_rows(), first);
}

/// Goods taken back in loose units share their taxes over those units too, in the year that closes them and
/// in the year that opens them. A retail return of 3 boxes and 5 loose units, 7 to a box, at 70 a box with
/// GST 12%: 260 and 31.20 of tax over 26/7 boxes, 8.40 a box, 78.40 with tax, worth 291.20 at the close.
/// Carried at 3.714 boxes, they open at 78.40 a box, 291.18 (the tax shared over the 3 whole boxes
/// alone: 80.40 and 298.61); at cost 70 a box either way, and so again a year on.
TEST_F(CarryStep, GoodsTakenBackInLooseUnitsOpenAtTheWorthWithTaxThatTheYearClosedThemAt) {
    const int tabs = books.item("Strip Tabs", {{"boxsize", 7}});
    books.sale_return(books.customer("Strip Chemists"), "2025-06-05")
        .retail()
        .line(tabs, 5, "70.00", samples::Gst{12})
        .set_line("case_qnt", 3)
        .save();
    const auto worth = [](db::Connection& db) {
        const Year year{db, YearSettings::read(db), Side::A};
        std::vector<std::string> held;
        for (const bool with_tax : {false, true}) {
            stock::StatementOptions options{.period = year.settings.period(),
                                            .companies = stock::all_companies(db)};
            options.with_tax = with_tax;
            for (const stock::BatchRow& batch : stock::batch_stock(year, options))
                held.push_back(batch.flat_rate.round(2).std_text() + " " +
                               (batch.flat_rate * (batch.cl_qnt)).round(2).std_text());
        }
        return held;
    };
    EXPECT_THAT(worth(old_year), ElementsAre("70 260", "78.4 291.2"));
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    EXPECT_THAT(worth(next), ElementsAre("70 259.98", "78.4 291.18"));
    // A carry row as an earlier version wrote it, without the loose units, reads as it did then, until the
    // year is carried again.
    next.exec("UPDATE l_y_stk SET l_qnt = 0, boxsize = 0");
    EXPECT_THAT(worth(next), ElementsAre("70 259.98", "80.4 298.61"));
    carry_again(stock);
    EXPECT_THAT(worth(next), ElementsAre("70 259.98", "78.4 291.18"));
    // Carried on once more, the batch keeps the terms of the return that brought it, loose units with them.
    EXPECT_THAT(worth(next_year(stock, 2)), ElementsAre("70 259.98", "78.4 291.18"));
}

TEST_F(CarryStep, ABatchOpensWithTheFixedCasesItHasLeftAndKeepsItsThirdUnit) {
    const int gel = books.item("Case Gel", {{"casesize", "10"}, {"casesize3", "4"}});
    // 100 packs bought as 10 fixed cases, 2 of them short; 70 sold as 7 cases: 28 packs and 2.8 cases are
    // left (10 - 0.2 - 7). The line's relation to the third unit stays, by which its packs are counted there.
    const auto bought = books.purchase(books.supplier("Case Labs"), "2025-04-05")
                            .line(gel, 100, "20.00")
                            .batch("C1", "122027")
                            .set_line("casesize", "10")
                            .set_line("casesize3", "4")
                            .set_line("case_qnt", 10)
                            .set_line("short_qnt", 2)
                            .save();
    books.sale(books.customer("Case Chemists"), "2025-06-01")
        .line(gel, 70, "30.00")
        .from(bought.batches[0])
        .set_line("casesize", "10")
        .set_line("case_qnt", 7)
        .save();
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const auto openings = [&] {
        return next.all<QString>(
            "SELECT CONCAT_WS(' ', p.quantity, p.case_qnt, b.case_qnt, p.casesize3, b.casesize3) FROM purch1 p"
            " JOIN bpurch1 b USING (p_rec_no) WHERE p.rec_type = 'O'");
    };
    EXPECT_THAT(openings(), ElementsAre("28.000 2.800 2.800 4 4"));
    carry_again(stock);
    EXPECT_THAT(openings(), ElementsAre("28.000 2.800 2.800 4 4"));
}

/// A retail bill's fixed quantity holds its whole boxes, not cases: what it sold leaves the batch's fixed
/// cases in cases of its size. 100 packs of 10 units bought as 10 fixed cases of 10; a retail bill of 1 box
/// and 5 loose units sells 1.5 packs, 0.15 cases: 98.5 packs and 9.85 cases are left (9, where its box
/// counted as a case).
TEST_F(CarryStep, ARetailBillTakesItsBoxesAndLooseUnitsOffTheFixedCasesInCases) {
    const int gel = books.item("Boxed Gel", {{"casesize", "10"}, {"boxsize", 10}});
    const auto bought = books.purchase(books.supplier("Case Labs"), "2025-04-05")
                            .line(gel, 100, "20.00")
                            .batch("C1", "122027")
                            .set_line("casesize", "10")
                            .set_line("boxsize", 10)
                            .set_line("case_qnt", 10)
                            .save();
    books.sale(books.customer("Case Chemists"), "2025-06-01")
        .retail()
        .line(gel, 5, "3.00")
        .from(bought.batches[0])
        .set_line("casesize", "10")
        .set_line("boxsize", 10)
        .set_line("case_qnt", 1)
        .save();
    stock::cor_stk(company.year(), {.lregen = true});
    db::Connection& next = next_year({.items = true, .heads = true, .stock = true});
    EXPECT_THAT(
        next.all<QString>("SELECT CONCAT_WS(' ', quantity, case_qnt) FROM purch1 WHERE rec_type = 'O'"),
        ElementsAre("98.500 9.850"));
}

/// Goods taken back in loose units, on a retail return or inside a retail bill, come back as a batch of their
/// whole boxes and loose units, which keeps no fixed cases of its own; the year's goods ledger on "Fixed on
/// Secondary Unit" counts the return in cases of its size, and the new year opens the batch with what is left
/// of those. Items of 10 units to a box and 10 boxes to a case: 2 boxes and 5 loose units are 2.5 packs and
/// 0.25 cases. Gel: such a retail return, then a retail bill of 1 box drawn on what came back: 1.5 packs and
/// 0.15 cases (0, where the batch kept none). Balm: 100 packs bought as 10 fixed cases; a retail bill of 1
/// box with 2 boxes and 5 loose units returned inside it: the purchase keeps 99 packs and 9.9 cases, the
/// goods taken back 2.5 and 0.25 (0).
TEST_F(CarryStep, GoodsTakenBackInLooseUnitsOpenWithTheirPacksInCases) {
    const int customer = books.customer("Case Chemists");
    const auto boxed = [](samples::Entry& entry) -> samples::Entry& {
        return entry.set_line("casesize", "10").set_line("boxsize", 10);
    };
    const int gel = books.item("Boxed Gel", {{"casesize", "10"}, {"boxsize", 10}});
    samples::Entry back = books.sale_return(customer, "2025-06-01").retail().line(gel, 5, "3.00");
    const int came_back = boxed(back).set_line("case_qnt", 2).save().batches.at(0);
    samples::Entry sold =
        books.sale(customer, "2025-07-01").retail().line(gel, 0, "3.00").from(came_back, 10);
    boxed(sold).set_line("case_qnt", 1).save();

    const int balm = books.item("Boxed Balm", {{"casesize", "10"}, {"boxsize", 10}});
    samples::Entry bought = books.purchase(books.supplier("Case Labs"), "2025-04-05")
                                .line(balm, 100, "20.00")
                                .batch("B1", "122027");
    const int b1 = boxed(bought).set_line("case_qnt", 10).save().batches.at(0);
    samples::Entry bill = books.sale(customer, "2025-06-10").retail().line(balm, 0, "3.00").from(b1, 10);
    boxed(bill).set_line("case_qnt", 1);
    boxed(bill.line(balm, 5, "3.00").returned()).set_line("case_qnt", 2).save();

    stock::cor_stk(company.year(), {.lregen = true});
    db::Connection& next = next_year({.items = true, .heads = true, .stock = true});
    EXPECT_THAT(next.all<QString>("SELECT CONCAT_WS(' ', i.item_name, p.quantity, p.case_qnt) FROM purch1 p "
                                  "JOIN product1 i USING (item_code) WHERE p.rec_type = 'O' ORDER BY 1"),
                ElementsAre("Boxed Balm 2.500 0.250", "Boxed Balm 99.000 9.900", "Boxed Gel 1.500 0.150"));
}

TEST_F(CarryStep, CarryingAgainTakesOutTheStockOfAPurchaseDeletedMeanwhile) {
    const int supplier = books.supplier("Gone Labs");
    books.purchase(supplier, "2025-04-05").line("Kept Drops", 10, "20.00").batch("K1", "122027").save();
    const auto deleted =
        books.purchase(supplier, "2025-04-06").line("Kept Drops", 4, "20.00").batch("D1", "122027").save();
    const auto stopped =
        books.purchase(supplier, "2025-04-07").line("Kept Drops", 3, "20.00").batch("N1", "122027").save();
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const auto openings = [&] {
        return next.all<QString>(
            "SELECT CONCAT_WS(' ', batch, quantity) FROM purch1 WHERE rec_type = 'O' ORDER BY batch");
    };
    ASSERT_THAT(openings(), ElementsAre("D1 4.000", "K1 10.000", "N1 3.000"));

    // One purchase is deleted in the year before, and another's line no longer moves stock.
    books.remove(deleted);
    old_year.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {stopped.batches[0]});
    carry_again(stock);
    EXPECT_THAT(openings(), ElementsAre("K1 10.000"));
    EXPECT_EQ(next.value<Decimal>("SELECT SUM(stock_qnt) FROM product1"), 10);
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM l_y_file WHERE ent_type = 'P1'"), 1);
}

/// A carried line deleted in the new year without being given up (by another program's plain delete) is made
/// again under the number its link holds, and a batch that the year before gains meanwhile opens under a
/// number of its own. K1 of 10 and D1 of 4 are carried; the new year loses D1's line, the last number; the
/// year before then buys N1 of 3. Carried again: D1 4, K1 10 and N1 3 on three numbers, one link each, the
/// item at 17.
TEST_F(CarryStep, CarryingAgainMakesADeletedLineAgainBesideTheBatchesGainedMeanwhile) {
    const int supplier = books.supplier("Again Labs");
    books.purchase(supplier, "2025-04-05").line("Again Drops", 10, "20.00").batch("K1", "122027").save();
    books.purchase(supplier, "2025-04-06").line("Again Drops", 4, "20.00").batch("D1", "122027").save();
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const int last = next.value<int>("SELECT MAX(p_rec_no) FROM purch1");
    ASSERT_EQ(next.value<QString>("SELECT batch FROM purch1 WHERE p_rec_no = ?", {last}), "D1");
    next.exec("DELETE FROM bpurch1 WHERE p_rec_no = ?", {last});
    next.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {last});
    books.purchase(supplier, "2025-04-07").line("Again Drops", 3, "20.00").batch("N1", "122027").save();
    carry_again(stock);
    EXPECT_THAT(next.all<QString>("SELECT CONCAT_WS(' ', p.batch, ROUND(p.quantity), COUNT(f.auto_id)) FROM "
                                  "purch1 p JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no "
                                  "GROUP BY p.p_rec_no ORDER BY p.batch"),
                ElementsAre("D1 4 1", "K1 10 1", "N1 3 1"));
    EXPECT_EQ(next.value<QString>("SELECT batch FROM purch1 WHERE p_rec_no = ?", {last}), "D1");
    EXPECT_EQ(next.value<Decimal>("SELECT SUM(stock_qnt) FROM product1"), 17);
}

TEST_F(CarryStep, CarryingAgainOnSideBKeepsTheOpeningsOfBatchesThatSideBDoesNotHold) {
    const int supplier = books.supplier("Side Labs");
    books.purchase(supplier, "2025-04-05").line("Both Gel", 5, "30.00").batch("B1", "122027").save();
    const auto only_a =
        books.purchase(supplier, "2025-04-06").line("Only Gel", 7, "30.00").batch("A1", "122027").save();
    old_year.exec("DELETE FROM bpurch1 WHERE p_rec_no = ?", {only_a.batches[0]});
    const CarryOptions stock{.items = true, .heads = true, .stock = true};
    db::Connection& next = next_year(stock);
    const auto openings = [&] {
        return next.all<QString>("SELECT CONCAT_WS(' ', p.batch, p.quantity, p.stock, f.l_y_code IS NOT NULL,"
                                 " s.f_p_rec_no IS NOT NULL) FROM purch1 p"
                                 " LEFT JOIN l_y_file f ON f.ent_type = 'P1' AND f.curr_rec = p.p_rec_no"
                                 " LEFT JOIN l_y_stk s ON s.t_p_rec_no = p.p_rec_no"
                                 " WHERE p.rec_type = 'O' ORDER BY p.batch");
    };
    ASSERT_THAT(openings(), ElementsAre("A1 7.000 7.0000 1 1", "B1 5.000 5.0000 1 1"));

    // Side B sees only the batch that it holds; the other is still in the year before, with its 7 packs.
    YearRun on_side_b = run(2);
    on_side_b.side = Side::B;
    admin::carry_again(on_side_b, stock);
    EXPECT_THAT(openings(), ElementsAre("A1 7.000 7.0000 1 1", "B1 5.000 5.0000 1 1"));
    EXPECT_EQ(next.value<Decimal>("SELECT SUM(stock_qnt) FROM product1"), 12);
}

TEST_F(CarryStep, AChallanMovesWithWhatHangsOnItOrStaysWhenItCannot) {
    const int party = books.customer("Last Day Chemists");
    books.purchase(books.supplier("Challan Labs"), "2025-04-05")
        .line("Moved Balm", 20, "30.00")
        .batch("M1", "122027")
        .save();
    const auto moving = books.sale(party, "2026-03-31").line("Moved Balm", 2, "40.00").unbilled().save();
    const auto staying = books.sale(party, "2026-03-31").line("Moved Balm", 3, "40.00").unbilled().save();
    const int line = old_year.value<int>("SELECT s_rec_no FROM c_order1 WHERE order_no = ?", {moving.key});
    old_year.insert("ship_adr", {{"sorc_type", "S"}, {"sorc_rec", moving.key}, {"firm_name", "Depot"}});
    old_year.insert("pymt_mode", {{"order_no", moving.key}, {"amount", 10}, {"card_no", "4111"}});
    old_year.insert("than_detail", {{"s_rec_no", line}, {"than", 2}});
    // Its transporter and salesman, a charge on its line; the salesman's code happens to be the line's key.
    old_year.insert("oth_info", {{"ent_type", "SLTR"}, {"src_type", "S"}, {"src_rec_no", moving.key}});
    old_year.insert(
        "oth_info",
        {{"ent_type", "SLMR"}, {"src_type", "S"}, {"src_rec_no", moving.key}, {"data_code", line}});
    old_year.insert("oth_info",
                    {{"ent_type", "SLOT"}, {"src_type", "S"}, {"src_rec_no", line}, {"amount", 7}});
    old_year.insert("jcard", {{"order_no", staying.key}});

    db::Connection& next = next_year({.challans = true});
    const int moved = next.value<int>("SELECT order_no FROM c_order");
    const int moved_line = next.value<int>("SELECT s_rec_no FROM c_order1 WHERE order_no = ?", {moved});
    EXPECT_EQ(
        next.value<QString>("SELECT firm_name FROM ship_adr WHERE sorc_type = 'S' AND sorc_rec = ?", {moved}),
        "Depot");
    EXPECT_EQ(next.value<QString>("SELECT card_no FROM pymt_mode WHERE order_no = ?", {moved}), "4111");
    EXPECT_EQ(next.value<int>("SELECT than FROM than_detail WHERE s_rec_no = ?", {moved_line}), 2);
    EXPECT_THAT(
        next.all<QString>("SELECT CONCAT_WS(' ', ent_type, src_rec_no, data_code, amount) FROM oth_info"
                          " ORDER BY auto_id"),
        ElementsAre(QString("SLTR %1 0 0.0000").arg(moved), QString("SLMR %1 %2 0.0000").arg(moved).arg(line),
                    QString("SLOT %1 0 7.0000").arg(moved_line)));
    EXPECT_FALSE(old_year.exists("SELECT 1 FROM oth_info"));
    EXPECT_FALSE(old_year.exists("SELECT 1 FROM c_order WHERE order_no = ?", {moving.key}));
    EXPECT_FALSE(old_year.exists("SELECT 1 FROM ship_adr"));
    // The one with a job card stays where it is, with all that it has.
    EXPECT_TRUE(old_year.exists("SELECT 1 FROM c_order1 WHERE order_no = ?", {staying.key}));
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM c_order"), 1);
}

/// A challan of 2 at 40 of the last day, 30 of it received the same day: it moves with its paid figure of 30,
/// and the receipt stays set against it in the old year, turned into no advance there.
TEST_F(CarryStep, AChallanMovesWithWhatWasPaidOnItAndLeavesNoAdvanceBehind) {
    const int party = books.customer("Paid Ahead Chemists");
    books.purchase(books.supplier("Challan Labs"), "2025-04-05")
        .line("Moved Balm", 20, "30.00")
        .batch("M1", "122027")
        .save();
    const auto challan = books.sale(party, "2026-03-31").line("Moved Balm", 2, "40.00").unbilled().save();
    books.receipt(party, "2026-03-31", "30.00").settles(challan, "30.00").save();

    db::Connection& next = next_year({.challans = true});
    EXPECT_EQ(next.value<QString>("SELECT paid_amt FROM c_order"), "30.00");
    EXPECT_EQ(old_year.value<QString>("SELECT CONCAT_WS(' ', sorc_type, sorc_rec, amount) FROM rct_det"),
              QString("S %1 30.00").arg(challan.key));
}

TEST_F(CarryStep, ChallansThatMoveGiveBackTheirStockAndLeaveNothingOfTheirLines) {
    // 10 boxes of 3 units: a retail challan of 1 loose unit takes 0.333 of a pack, a pack challan 2 packs; a
    // third challan, held by a job card, stays with its 4 packs.
    const int tabs = books.item("Moved Tabs", {{"boxsize", 3}});
    const int party = books.customer("Last Day Stores");
    const int batch = books.purchase(books.supplier("Moved Labs"), "2025-04-05")
                          .line(tabs, 10, "30.00")
                          .batch("T1", "122027")
                          .save()
                          .batches[0];
    const auto loose = books.sale(party, "2026-03-31").line(tabs, 1, "12.00").retail().unbilled().save();
    const auto packs = books.sale(party, "2026-03-31").line(tabs, 2, "40.00").unbilled().save();
    const auto staying = books.sale(party, "2026-03-31").line(tabs, 4, "40.00").unbilled().save();
    old_year.insert("jcard", {{"order_no", staying.key}});
    const auto lines_of = [&](int order_no) {
        return old_year.all<int>("SELECT s_rec_no FROM c_order1 WHERE order_no = ?", {order_no});
    };
    const int loose_line = lines_of(loose.key).at(0), pack_line = lines_of(packs.key).at(0);
    for (const int line : {loose_line, pack_line}) {
        old_year.exec("INSERT INTO bsales1 SELECT * FROM c_order1 WHERE s_rec_no = ?", {line});
        old_year.insert("vat_eff", {{"sorc_rec", line}, {"data_type", "S"}});
        old_year.insert("narration", {{"s_no", line}, {"ent_type", "RS"}, {"narration", "Moved"}});
        old_year.insert("than_detail", {{"s_rec_no", line}, {"than", 1}});
    }
    const auto stock = [&] {
        return old_year.value<QString>(
            "SELECT CONCAT_WS(' ', p.stock, p.stock1, i.stock_qnt, i.stock1_qnt) FROM purch1 p"
            " JOIN product1 i ON i.item_code = p.item_code WHERE p.p_rec_no = ?",
            {batch});
    };
    ASSERT_EQ(stock(), "3.6670 11.0000 3.6670000 11.0000000");

    next_year({.challans = true});
    // 3.667 + 0.333 + 2 packs, and 11 + 1 + 6 units.
    EXPECT_EQ(stock(), "6.0000 18.0000 6.0000000 18.0000000");
    const db::Value moved = db::list(std::vector{loose_line, pack_line});
    for (const char* left :
         {"SELECT 1 FROM c_order1 WHERE s_rec_no IN (?)", "SELECT 1 FROM c_order3 WHERE s_rec_no IN (?)",
          "SELECT 1 FROM bsales1 WHERE s_rec_no IN (?)", "SELECT 1 FROM vat_eff WHERE sorc_rec IN (?)",
          "SELECT 1 FROM narration WHERE s_no IN (?)", "SELECT 1 FROM than_detail WHERE s_rec_no IN (?)"})
        EXPECT_FALSE(old_year.exists(left, {moved})) << left;
    EXPECT_TRUE(old_year.exists("SELECT 1 FROM c_order3 WHERE s_rec_no = ?", {lines_of(staying.key).at(0)}));
    // The lines and their challans are journalled for the online copy.
    EXPECT_THAT(old_year.all<QString>("SELECT CONCAT(table_name, ' ', key_value) FROM delete_log"
                                      " WHERE table_name IN ('c_order', 'c_order1') ORDER BY auto_id"),
                ElementsAre(QString("c_order1 %1").arg(loose_line), QString("c_order %1").arg(loose.key),
                            QString("c_order1 %1").arg(pack_line), QString("c_order %1").arg(packs.key)));
}

/// Books kept by batch number that bought `bought` of a batch of Short Syrup at a sale rate of 2.5 and sold
/// `sold` of it; gives the item's code.
struct ShortBatches : CarryStep {
    ShortBatches() { old_year.exec("UPDATE ac_dbf SET stk_ded_mth = -1"); }

    void bought(const char* batch, int quantity) {
        books.purchase(supplier, "2025-04-05")
            .line(item, quantity, "2.00")
            .batch(batch, "122027", 10)
            .set_line("wh_sl_rate", "2.5")
            .save();
    }
    void sold(const char* batch, int quantity) {
        books.sale(party, "2025-05-01").line(item, quantity, "3.00").batch(batch, "122027", 10).save();
    }

    /// Draws every sale line on S2, as another program may, and holds that the new year opens with
    /// `corrected` (its batches, then its issue sales' lines: batch, MRP, quantity and worth) both when the
    /// carry corrects the old year first and when it is carried again after a correction.
    void expect_the_carry_corrects_the_draws_on_s2(const std::vector<QString>& corrected) {
        old_year.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S'",
                      {old_year.value<int>("SELECT p_rec_no FROM purch1 WHERE batch = 'S2'")});
        ASSERT_EQ(old_year.value<Decimal>("SELECT stock FROM purch1 WHERE batch = 'S2'"), 4);
        db::Connection& next = next_year({});
        const auto carried = [&] {
            return next.all<QString>(
                "SELECT CONCAT_WS(' ', batch, quantity) FROM purch1 WHERE quantity <> 0 UNION ALL "
                "SELECT CONCAT_WS(' ', 'issue', l.batch, l.mrp, l.quantity, l.sale_price) FROM c_order o "
                "JOIN c_order1 l USING (order_no) WHERE o.sale_type = 'I'");
        };
        EXPECT_EQ(carried(), corrected);
        EXPECT_EQ(old_year.value<Decimal>("SELECT stock FROM purch1 WHERE batch = 'S2'"), 10);

        stock::cor_stk(company.year(), {true, {}});
        carry_again({.items = true, .heads = false, .stock = true});
        EXPECT_EQ(carried(), corrected);
    }

    const int supplier = books.supplier("Short Labs");
    const int party = books.customer("Short Chemists");
    const int item = books.item("Short Syrup");
};

// The carry counts each batch number as the stock correction would count it from the documents: a sale and
// a self breakage that another program wrote after the last correction count too. S1: 4 received, 3 + 5 sold
// and 2 broken, 6 short at 2.5; S2: 5 received and 5 sold.
TEST_F(ShortBatches, BatchesSoldBeyondWhatTheyReceivedBecomeOneIssueSale) {
    bought("S1", 4);
    bought("S2", 5);
    sold("S1", 3);
    sold("S2", 5);
    stock::cor_stk(company.year(), {true, {}});
    ASSERT_EQ(old_year.value<QString>(
                  "SELECT CONCAT_WS(' ', rcvd_qnt, sale_qnt) FROM batch_stock WHERE batch = 'S1'"),
              "4.000 3.000");
    // Written by another program, which leaves the stock by batch number as it stands.
    sold("S1", 5);
    books.self_breakage("2025-06-01").line(item, 2, "2.00").batch("S1", "122027", 10).save();

    db::Connection& next = next_year({});
    const auto issues = [&] {
        return next.all<QString>(
            "SELECT CONCAT(o.date, ' ', l.item_code, ' ', l.batch, ' ', l.quantity, ' ', l.tot_qnt, ' ',"
            " l.sale_price, ' ', o.order_no = s.stk_iss_order_no) FROM c_order o JOIN c_order1 l USING (order_no)"
            " JOIN oth_setting s WHERE o.sale_type = 'I'");
    };
    EXPECT_THAT(issues(), ElementsAre(QString("20260401 %1 S1 6.000 6.000 15.0000 1").arg(item)));

    carry_again({.items = true, .heads = false, .stock = true});
    EXPECT_THAT(issues(), ElementsAre(QString("20260401 %1 S1 6.000 6.000 15.0000 1").arg(item)));
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM c_order"), 1);
}

// Goods sent back inside a purchase bill leave their batch number as they leave their batch: S1 4 received,
// 3 sold and 2 sent back inside a bill of S2, which the correction draws 1 on S1 and finds no batch of S1
// for the other, 1 short at 2.5 (the carry found none short).
TEST_F(ShortBatches, GoodsSentBackInsideAPurchaseBillCanLeaveABatchShort) {
    bought("S1", 4);
    sold("S1", 3);
    books.purchase(supplier, "2025-06-01")
        .line(item, 5, "2.00")
        .batch("S2", "122027", 10)
        .line(item, 2, "2.00")
        .batch("S1", "122027", 10)
        .returned()
        .save();
    stock::cor_stk(company.year(), {true, {}});

    db::Connection& next = next_year({});
    EXPECT_THAT(next.all<QString>("SELECT CONCAT_WS(' ', l.batch, l.quantity, l.sale_price) FROM c_order o "
                                  "JOIN c_order1 l USING (order_no) WHERE o.sale_type = 'I'"),
                ElementsAre("S1 1.000 2.5000"));
}

// Another program drew a bill of 6 of S1, which was never received, on S2 (10 received): S2 holds 4. By
// the rules no line of S1 draws on S2, and a correction leaves S2 at 10 and the 6 waiting under S1. The
// carry corrects the item first, so that the new year opens S2 at 10 beside an issue of 6 of S1 at the
// bill's 3.00 (before, S2 opened at 4 with no issue, and at 10 beside the issue once the year was
// corrected), and carrying again after a correction changes nothing.
TEST_F(ShortBatches, DrawsThatTheRulesNeverMakeAreCorrectedBeforeTheCarry) {
    bought("S2", 10);
    sold("S1", 6);
    expect_the_carry_corrects_the_draws_on_s2({"S2 10.000", "issue S1 10.0000 6.000 18.0000"});
}

// Where MRPs are asked for, a line without a batch number still takes only batches of its own MRP. Another
// program drew a bill of 6 with no number at MRP 12 on S2 at MRP 10 (10 received): by the rules it finds
// nothing, so the carry corrects it first and the new year opens S2 at 10 beside an issue of the 6 at the
// bill's 3.00 (before, S2 opened at 4 with no issue), as a carry after a correction does.
TEST_F(ShortBatches, ALineWithoutANumberDrawnOnABatchOfAnotherMrpIsCorrectedBeforeTheCarry) {
    old_year.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    bought("S2", 10);
    books.sale(party, "2025-05-01").line(item, 6, "3.00").batch("", "122027", 12).save();
    expect_the_carry_corrects_the_draws_on_s2({"S2 10.000", "issue  12.0000 6.000 18.0000"});
}

TEST_F(ShortBatches, AYearWithoutOtherSettingsStillKeepsOneIssueSale) {
    // A company made from another has no row of other settings, and neither has the year made from it.
    old_year.exec("DELETE FROM oth_setting");
    bought("S1", 4);
    sold("S1", 10);
    db::Connection& next = next_year({});
    carry_again({.items = true, .heads = false, .stock = true});
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM c_order WHERE sale_type = 'I'"), 1);
    EXPECT_EQ(next.value<int>("SELECT stk_iss_order_no FROM oth_setting"),
              next.value<int>("SELECT order_no FROM c_order WHERE sale_type = 'I'"));
}

TEST_F(CarryStep, TheBatchListTakesEachPurchaseLineOnceAtItsUnitPrice) {
    const int supplier = books.supplier("List Labs");
    books.purchase(supplier, "2025-05-10")
        .line("Listed Drops", 10, "50.00")
        .free(2)
        .batch("L1", "122027")
        .save();
    books.opening_stock().line("Listed Drops", 3, "40.00").batch("L0", "122026").save();
    db::Connection& next = next_year({.batch_list = true});
    const std::string listed =
        "SELECT CONCAT(batch, ' ', quantity, ' ', free, ' ', pur_price) FROM batch_file";
    EXPECT_THAT(next.all<QString>(listed), ElementsAre("L1 10.000 2 50.0000"));

    carry_again({.items = true, .heads = false, .stock = false, .batch_list = true});
    EXPECT_THAT(next.all<QString>(listed), ElementsAre("L1 10.000 2 50.0000"));
}

// 1.0006 over 10.001 packs is 0.10004999..., which is 0.1000 a pack; a quotient first rounded at eight places
// (0.10005000) would round up again to 0.1001.
TEST_F(CarryStep, TheBatchListsUnitPriceIsRoundedOnceFromTheExactQuotient) {
    books.purchase(books.supplier("List Labs"), "2025-05-10")
        .line("Listed Drops", 10, "50.00")
        .batch("L1", "122027")
        .save();
    old_year.exec("UPDATE purch1 SET quantity = 10.001, pur_price = 1.0006 WHERE batch = 'L1'");
    db::Connection& next = next_year({.batch_list = true});
    EXPECT_THAT(next.all<QString>("SELECT CONCAT(batch, ' ', quantity, ' ', pur_price) FROM batch_file"),
                ElementsAre("L1 10.001 0.1000"));
}

TEST_F(CarryStep, APendingReturnComesWithItsLinesAndGoesWhenItIsCredited) {
    const int party = books.customer("Return Chemists");
    books.purchase(books.supplier("Return Labs"), "2025-04-05")
        .line("Returned Gel", 20, "30.00")
        .batch("R1", "122027")
        .save();
    books.sale(party, "2025-05-01").line("Returned Gel", 5, "40.00").save();
    const auto returned = books.sale_return(party, "2025-06-01").line("Returned Gel", 2, "40.00").save();
    old_year.exec("UPDATE return1 SET credit_nt = 0 WHERE return_no = ?", {returned.key});
    db::Connection& next = next_year({.sale_notes = true});
    const auto copies = [&] {
        return next.all<QString>(
            "SELECT CONCAT(r.date, ' ', COUNT(l.rt_rec_no), ' ', MAX(l.p_rec_no), ' ',"
            " MAX(l.sp_rec_no)) FROM return1 r JOIN return2 l USING (return_no) GROUP BY r.return_no");
    };
    EXPECT_THAT(copies(), ElementsAre("20250601 1 0 0"));
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM l_y_file WHERE ent_type IN ('R1', 'R2')"), 2);

    old_year.exec("UPDATE return1 SET credit_nt = 1 WHERE return_no = ?", {returned.key});
    carry_again({.items = false, .sale_notes = true, .heads = false, .stock = false});
    EXPECT_THAT(copies(), testing::IsEmpty());
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM l_y_file WHERE ent_type IN ('R1', 'R2')"), 0);
    EXPECT_TRUE(next.exists("SELECT 1 FROM purch1"));
}

// A carry run again that finds no batch short any more takes the earlier issue sale away and writes none: the
// triggers give back what its draws took, and the run counts the stock by batch number of its items afresh,
// so where no line of its items waits for goods that its draws gave back the correction has nothing to change
// and the books stay unmarked. S1: 4 received and 10 sold, 6 short, the issue sale drawn on no batch in the
// new year (Short Syrup −6 there); 4 more of S1 received, 2 short, the issue sale written again and marked
// for its draws (−2 once corrected); then 2 more received, none short: Short Syrup 0 in the new year, before
// and after a correction, the books unmarked. The old year is corrected before each run.
TEST_F(ShortBatches, AnIssueSaleTakenAwayWithoutAnotherLeavesTheBooksUnmarkedWhereNothingWaits) {
    bought("S1", 4);
    sold("S1", 10);
    db::Connection& next = next_year({});
    const int there = next.value<int>("SELECT item_code FROM product1 WHERE item_name = 'Short Syrup'");
    const auto stock_there = [&] {
        return next.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {there});
    };
    ASSERT_EQ(stock_there(), -6);
    const auto carried_again = [&] {
        stock::cor_stk(company.year(), {true, {}});
        next.exec("UPDATE schema_version SET correct_stock = 0");
        carry_again({.items = true, .heads = false, .stock = true});
        return next.value<int>("SELECT correct_stock FROM schema_version");
    };
    books.purchase(supplier, "2025-06-05")
        .line(item, 4, "2.00")
        .batch("S1", "122027", 10)
        .set_line("wh_sl_rate", "2.5")
        .save();
    EXPECT_EQ(carried_again(), 1) << "2 still short";
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM c_order WHERE sale_type = 'I'"), 1);
    stock::cor_stk(Year{next, YearSettings::read(next), Side::A}, {true, {}});
    ASSERT_EQ(stock_there(), -2);

    bought("S1", 2);
    EXPECT_EQ(carried_again(), 0) << "none short";
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM c_order WHERE sale_type = 'I'"), 0);
    EXPECT_EQ(stock_there(), 0);
    stock::cor_stk(Year{next, YearSettings::read(next), Side::A}, {true, {}});
    EXPECT_EQ(stock_there(), 0) << "after a correction";
    EXPECT_EQ(next.value<QString>(
                  "SELECT CONCAT_WS(' ', rcvd_qnt, sale_qnt) FROM batch_stock WHERE item_code = ?", {there}),
              QString());
}

} // namespace
} // namespace admin

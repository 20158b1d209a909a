// The cheques that a bank had not cleared when a year ended stand between that year's closing balance and
// what the bank held, so the next year's bank reconciliation and its list of cheques not in the bank take
// them from the books of the year before, at the whole cheque, whatever copy of a payment the carry brought
// over.

#include "admin/next_year.h"
#include "db/groups.h"
#include "db/schema.h"
#include "ledger/build.h"
#include "ledger/uncleared.h"
#include "samples/books.h"
#include "samples/company/sample_company.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <deque>

namespace admin {
namespace {

using Lines = std::vector<std::string>;

Lines listed(const std::vector<ledger::UnclearedCheque>& cheques) {
    Lines lines;
    for (const ledger::UnclearedCheque& cheque : cheques)
        lines.push_back(cheque.date.toString("dd/MM").toStdString() + " " + cheque.descr.toStdString() + " " +
                        cheque.cheque.toStdString() + " " + cheque.dr_amt.std_text() + " " +
                        cheque.cr_amt.std_text() + " " + cheque.balance.std_text());
    return lines;
}

Lines postings(const ledger::Ledger& built) {
    Lines lines;
    for (const ledger::Row& row : built.rows)
        if (!row.yes_rem)
            lines.push_back(row.date.toString("dd/MM").toStdString() + " " +
                            row.particular.trimmed().toStdString() + " " +
                            (row.db_amt - row.cr_amt).std_text());
    return lines;
}

/// The balance at which a ledger stands at the end of a day.
Decimal balance_on(const ledger::Ledger& built, QDate day) {
    Decimal balance = built.r_op_bal();
    for (const ledger::Row& row : built.rows)
        if (!row.yes_rem && row.date <= day)
            balance = row.balance();
    return balance;
}

/// A year's books with a bank, a customer and a supplier, and the years carried on from them.
class CarriedCheques : public testing::Test {
protected:
    /// The year carried on from the year `from`, with balances, heads and supplier notes.
    db::Connection& carry_on(int from = TestCompany::ccode) {
        const CarryResult made = create_next_year(
            {test_server(), company.base_name(), from, Side::A, true},
            {.items = false, .balances = true, .heads = true, .stock = false, .supplier_notes = true});
        ccodes_.push_back(made.ccode);
        return carried_.emplace_back(test_server(), db::company_database(company.base_name(), made.ccode));
    }
    int last_ccode() const { return ccodes_.back(); }
    /// Cash paid into the bank by a voucher, which the bank credits on its second date.
    void bank_cash(const char* date, int amount, const char* credited) {
        books.voucher(date)
            .debit(bank, amount)
            .credit(books.control_account("cash_ac"), amount)
            .set("dt_type", '2')
            .set("sec_date", day(credited))
            .save();
    }
    static int code_in(db::Connection& books_of, const char* name) {
        return books_of.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = ?", {name});
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int bank = books.bank("State Bank");
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");

private:
    std::deque<db::Connection> carried_;
    std::vector<int> ccodes_;
};

/// In March the bank takes 10,000 from Asha and pays six cheques to Veda, two of each kind: cleared in March
/// (500; 400 with 100 set against Veda's bill), cleared in April (150; 800 with 500 against the bill) and
/// never (300; 200 with 120 against it); Asha's cheques of 250, cleared in April, and of 90, never, are
/// banked at the end of March, and so is 600 of cash on 31/03, which the bank credits on 01/04 (a voucher's
/// second date). The books close the bank at 10,000 + 250 + 90 + 600 - 2,350 = 8,590, while the bank held
/// 10,000 - 500 - 400 = 9,100 on 31/03, the 1,450 paid and 940 banked still on their way, and 9,100 + 600 +
/// 250 - 150 - 800 = 9,000 once April's cheques cleared. The year's reconciliation ends there, with 300, 200
/// and 90 not in the bank: 9,000 - 500 + 90 = 8,590.
///
/// The carry brings the payments over at what is left of them on account (300, 150, 500, 300, 300 and 80),
/// still dated in March. The next year opens the bank at 8,590, and a cheque of 70 paid there on 07/05 is not
/// cleared. Its reconciliation opens at 9,100 and closes at 9,000 as the year before's did, and lists the
/// three cheques of the year before at 300, 200 and 90, each once, with the 70: 9,000 - 570 + 90 = 8,520, its
/// ledger. It opened at 8,590 and showed nothing of the year before, so it closed at 8,590 against the
/// list's 70.
TEST_F(CarriedCheques, TheNextYearsReconciliationTakesTheYearBeforesChequesAtWhatTheBankShows) {
    const auto bill = books.purchase(veda, "2026-03-01").line("Zinc", 10, 100).save();
    const auto cheque = [&](int party, const char* date, const char* amount, const char* number,
                            const char* cleared) {
        samples::Entry entry =
            party == asha ? books.receipt(party, date, amount) : books.payment(party, date, amount);
        entry.cheque(bank, number);
        if (*cleared)
            entry.set("clear_date", day(cleared));
        return entry;
    };
    cheque(asha, "2026-03-01", "10000", "R0", "2026-03-03").save();
    cheque(veda, "2026-03-10", "800", "111", "2026-04-10").settles(bill, 500).save();
    cheque(veda, "2026-03-11", "150", "112", "2026-04-05").save();
    cheque(veda, "2026-03-12", "500", "113", "2026-03-20").save();
    cheque(veda, "2026-03-13", "400", "114", "2026-03-21").settles(bill, 100).save();
    cheque(veda, "2026-03-15", "300", "115", "").save();
    cheque(veda, "2026-03-16", "200", "116", "").settles(bill, 120).save();
    cheque(asha, "2026-03-28", "250", "R1", "2026-04-02").save();
    cheque(asha, "2026-03-30", "90", "R2", "").save();
    bank_cash("2026-03-31", 600, "2026-04-01");

    const Year year = company.year();
    const ledger::Options reconciled{.is_brs = true};
    EXPECT_EQ(ledger::build_ledger(year, {bank}).closing_balance(), Decimal("8590"));
    const ledger::Ledger old_reconciliation = ledger::build_ledger(year, {bank}, reconciled);
    Decimal at_the_years_end = old_reconciliation.r_op_bal();
    for (const ledger::Row& row : old_reconciliation.rows)
        if (!row.yes_rem && row.date <= day("2026-03-31"))
            at_the_years_end = row.balance();
    EXPECT_EQ(at_the_years_end, Decimal("9100"));
    EXPECT_EQ(old_reconciliation.closing_balance(), Decimal("9000"));
    EXPECT_EQ(listed(ledger::not_in_brs(year, bank, 0)),
              (Lines{"15/03 Veda 115 0 300 -300", "16/03 Veda 116 0 200 -500", "30/03 Asha R2 90 0 -410"}));

    db::Connection& next = carry_on();
    const YearSettings settings = YearSettings::read(next);
    const Year new_year{next, settings};
    ASSERT_EQ(next.all<QString>("SELECT CONCAT(cheque, ' ', amount) FROM draft ORDER BY cheque"),
              (std::vector<QString>{"111 300.00", "112 150.00", "113 500.00", "114 300.00", "115 300.00",
                                    "116 80.00"}));
    const int next_bank = code_in(next, "State Bank");
    samples::Books(next).payment(code_in(next, "Veda"), "2026-05-07", "70").cheque(next_bank, "117").save();

    ledger::Options options = reconciled;
    options.years_before = {&company.db()};
    const ledger::Ledger reconciliation = ledger::build_ledger(new_year, {next_bank}, options);
    EXPECT_EQ(reconciliation.r_op_bal(), Decimal("9100"));
    EXPECT_EQ(postings(reconciliation), (Lines{"01/04 CASH A/C Dt.31/03/26 600", "02/04 Asha 250",
                                               "05/04 By Cheque No. 112 Dt.11/03/26 -150",
                                               "10/04 By Cheque No. 111 Dt.10/03/26 -800"}));
    EXPECT_EQ(reconciliation.closing_balance(), Decimal("9000"));
    EXPECT_EQ(ledger::build_ledger(new_year, {next_bank}).closing_balance(), Decimal("8520"));
    EXPECT_EQ(listed(ledger::not_in_brs(new_year, next_bank, 0, options.years_before)),
              (Lines{"15/03 Veda 115 0 300 -300", "16/03 Veda 116 0 200 -500", "30/03 Asha R2 90 0 -410",
                     "07/05 Veda 117 0 70 -480"}));
}

/// A cheque still out two years on is read from the books that wrote it. In 2025-26 the bank takes 10,000
/// from Asha (cleared 03/03/2026) and pays Veda 300 (cheque 115) and 200 (116) in March, and Asha's 90 is
/// banked on 30/03; none of the three clears in 2026-27, where a cheque of 70 to Veda stays out too, and the
/// 200 clears on 10/05/2027. The books close the bank at 10,000 - 300 - 200 + 90 - 70 = 9,520. The bank held
/// 10,000 on 01/04/2027, so 2027-28's reconciliation opens there and closes at 9,800 once the 200 clears,
/// and lists 300, 90 and 70 as not in the bank: 9,800 - 300 + 90 - 70 = 9,520. Reading only the year before
/// it opened at 9,590 and listed the 70 alone.
TEST_F(CarriedCheques, AChequeStillOutTwoYearsOnStandsInTheReconciliation) {
    books.receipt(asha, "2026-03-01", "10000").cheque(bank, "R0").set("clear_date", day("2026-03-03")).save();
    books.payment(veda, "2026-03-15", "300").cheque(bank, "115").save();
    const int cleared_late = books.payment(veda, "2026-03-16", "200").cheque(bank, "116").save().key;
    books.receipt(asha, "2026-03-30", "90").cheque(bank, "R2").save();

    db::Connection& middle = carry_on();
    samples::Books(middle)
        .payment(code_in(middle, "Veda"), "2026-05-07", "70")
        .cheque(code_in(middle, "State Bank"), "117")
        .save();
    db::Connection& last = carry_on(last_ccode());
    company.db().exec("UPDATE draft SET clear_date = '20270510' WHERE d_rec_no = ?", {cleared_late});

    const YearSettings settings = YearSettings::read(last);
    const Year year{last, settings};
    const int last_bank = code_in(last, "State Bank");
    EXPECT_EQ(ledger::build_ledger(year, {last_bank}).closing_balance(), Decimal("9520"));
    ledger::Options options{.is_brs = true, .years_before = {&middle, &company.db()}};
    const ledger::Ledger reconciliation = ledger::build_ledger(year, {last_bank}, options);
    EXPECT_EQ(reconciliation.r_op_bal(), Decimal("10000"));
    EXPECT_EQ(postings(reconciliation), (Lines{"10/05 By Cheque No. 116 Dt.16/03/26 -200"}));
    EXPECT_EQ(reconciliation.closing_balance(), Decimal("9800"));
    EXPECT_EQ(listed(ledger::not_in_brs(year, last_bank, 0, options.years_before)),
              (Lines{"15/03 Veda 115 0 300 -300", "30/03 Asha R2 90 0 -210", "07/05 Veda 117 0 70 -280"}));
}

/// Another program may date a cheque of a year after its last day; those books count it on that day, so the
/// bank's closing balance that the next year opens with holds it. In 2025-26 the bank takes 10,000 from Asha
/// (cleared 03/03/2026), and dated after the year it pays Veda 400 (cheque 118, 05/04, cleared 12/04) and
/// 300 (119, 06/04, never), takes Asha's 90 (R3, 07/04, never) and 600 of cash by a voucher of 08/04 that
/// the bank credits on 15/04. The books close the bank at 10,000 - 400 - 300 + 90 + 600 = 9,990; the bank
/// held 10,000 on 01/04/2026. So the next year's reconciliation opens at 10,000, takes the 400 on 12/04 and
/// the 600 on 15/04, closes at 10,200, and lists the 90 and the 300 on 31/03 as not in the bank:
/// 10,200 + 90 - 300 = 9,990. Read by that year's own dates alone, it opened at 9,990 and listed nothing.
TEST_F(CarriedCheques, AChequeDatedAfterTheYearBeforesLastDayStandsInTheReconciliation) {
    books.receipt(asha, "2026-03-01", "10000").cheque(bank, "R0").set("clear_date", day("2026-03-03")).save();
    books.payment(veda, "2026-04-05", "400").cheque(bank, "118").set("clear_date", day("2026-04-12")).save();
    books.payment(veda, "2026-04-06", "300").cheque(bank, "119").save();
    books.receipt(asha, "2026-04-07", "90").cheque(bank, "R3").save();
    bank_cash("2026-04-08", 600, "2026-04-15");
    EXPECT_EQ(ledger::build_ledger(company.year(), {bank}).closing_balance(), Decimal("9990"));

    db::Connection& next = carry_on();
    const YearSettings settings = YearSettings::read(next);
    const Year new_year{next, settings};
    const int next_bank = code_in(next, "State Bank");
    EXPECT_EQ(ledger::build_ledger(new_year, {next_bank}).closing_balance(), Decimal("9990"));

    const ledger::Options options{.is_brs = true, .years_before = {&company.db()}};
    const ledger::Ledger reconciliation = ledger::build_ledger(new_year, {next_bank}, options);
    EXPECT_EQ(reconciliation.r_op_bal(), Decimal("10000"));
    EXPECT_EQ(postings(reconciliation),
              (Lines{"12/04 By Cheque No. 118 Dt.31/03/26 -400", "15/04 CASH A/C Dt.31/03/26 600"}));
    EXPECT_EQ(reconciliation.closing_balance(), Decimal("10200"));
    EXPECT_EQ(listed(ledger::not_in_brs(new_year, next_bank, 0, options.years_before)),
              (Lines{"31/03 Asha R3 90 0 90", "31/03 Veda 119 0 300 -210"}));
}

/// Another program may date what moves a bank outside its year; those books count it all the same, before
/// the year in its opening and after it on its last day. In 2025-26 the bank takes 10,000 from Asha (cleared
/// 03/03/2026) and pays Veda 60 by cheque 99 dated 20/03/2025, which never clears. Dated after the year it
/// takes a walk-in bill of 250 paid by card (09/04/2026), 120 from Asha by NEFT (10/04) and gives 75 of cash
/// by a contra (11/04), none of which waits to clear. The books close the bank at -60 + 10,000 + 250 + 120 -
/// 75 = 10,235; the year's reconciliation holds 10,000 on 31/03 and takes the three on their days. So the
/// next year's reconciliation opens at 10,000, takes +250, +120 and -75 on their days, closes at 10,295, and
/// lists the 60 as not in the bank: 10,295 - 60 = 10,235, its ledger. It opened at 10,235, posted none of
/// the three, and listed nothing.
TEST_F(CarriedCheques, WhatAnotherProgramDatedOutsideTheYearBeforeStandsInTheReconciliation) {
    const int machine = books.card("Swipe", bank);
    books.receipt(asha, "2026-03-01", "10000").cheque(bank, "R0").set("clear_date", day("2026-03-03")).save();
    books.payment(veda, "2025-03-20", "60").cheque(bank, "99").save();
    books.sale(-1, "2026-04-09").line("Zinc", 1, 250).card(machine, 250).cash(0).save();
    books.receipt(asha, "2026-04-10", "120").cheque(bank, "N1").set("cash_bank", 'N').save();
    books.voucher("2026-04-11").credit(bank, 75).debit(books.control_account("cash_ac"), 75).save();
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {bank}).closing_balance(), Decimal("10235"));
    EXPECT_EQ(balance_on(ledger::build_ledger(year, {bank}, {.is_brs = true}), day("2026-03-31")),
              Decimal("10000"));

    db::Connection& next = carry_on();
    const YearSettings settings = YearSettings::read(next);
    const Year new_year{next, settings};
    const int next_bank = code_in(next, "State Bank");
    EXPECT_EQ(ledger::build_ledger(new_year, {next_bank}).closing_balance(), Decimal("10235"));

    const ledger::Options options{.is_brs = true, .years_before = {&company.db()}};
    const ledger::Ledger reconciliation = ledger::build_ledger(new_year, {next_bank}, options);
    EXPECT_EQ(reconciliation.r_op_bal(), Decimal("10000"));
    EXPECT_EQ(postings(reconciliation),
              (Lines{"09/04 Bill No.1 Dt.31/03/26 250", "10/04 Asha Dt.31/03/26 120",
                     "11/04 CASH A/C Dt.31/03/26 -75"}));
    EXPECT_EQ(reconciliation.closing_balance(), Decimal("10295"));
    EXPECT_EQ(listed(ledger::not_in_brs(new_year, next_bank, 0, options.years_before)),
              (Lines{"20/03 Veda 99 0 60 -60"}));
}

/// A cancelled cheque pays nothing, but the books still charge its commission. In 2025-26 the bank takes
/// 10,000 from Asha (cleared 03/03/2026) and pays Veda 500 by cheque 120 with 20 of commission on 20/03,
/// and, dated after the year, 300 by cheque 121 with 15 of commission (06/04/2026); both are cancelled and
/// never clear. On 25/03 cheque 122 pays Veda 200 and, cancelled, 100 with 5 of commission; it clears on
/// 08/04. The books close the bank at 10,000 - 20 - 15 - 205 = 9,760. The year's reconciliation charges
/// each commission of a cheque that never cleared on the cheque's day: it holds 9,980 on 31/03 (before:
/// 10,000, though no cheque of those days was still on its way), takes 122's 205 on 08/04 and closes at
/// 9,760 with nothing listed, its ledger. The next year's opens at 9,980 (before: 9,965), charges the 15 on
/// 06/04, takes the 205 on 08/04 and closes at 9,760, its ledger, with nothing listed.
TEST_F(CarriedCheques, ACancelledChequesCommissionStandsOnItsDay) {
    books.receipt(asha, "2026-03-01", "10000").cheque(bank, "R0").set("clear_date", day("2026-03-03")).save();
    books.cancel(books.payment(veda, "2026-03-20", "500").cheque(bank, "120").commission(20).save());
    books.cancel(books.payment(veda, "2026-04-06", "300").cheque(bank, "121").commission(15).save());
    books.payment(veda, "2026-03-25", "200").cheque(bank, "122").set("clear_date", day("2026-04-08")).save();
    books.cancel(books.payment(veda, "2026-03-25", "100")
                     .cheque(bank, "122")
                     .commission(5)
                     .set("clear_date", day("2026-04-08"))
                     .save());
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {bank}).closing_balance(), Decimal("9760"));
    const ledger::Ledger old_reconciliation = ledger::build_ledger(year, {bank}, {.is_brs = true});
    EXPECT_EQ(balance_on(old_reconciliation, day("2026-03-31")), Decimal("9980"));
    EXPECT_EQ(old_reconciliation.closing_balance(), Decimal("9760"));
    EXPECT_EQ(listed(ledger::not_in_brs(year, bank, 0)), (Lines{}));

    db::Connection& next = carry_on();
    const YearSettings settings = YearSettings::read(next);
    const Year new_year{next, settings};
    const int next_bank = code_in(next, "State Bank");
    const ledger::Options options{.is_brs = true, .years_before = {&company.db()}};
    const ledger::Ledger reconciliation = ledger::build_ledger(new_year, {next_bank}, options);
    EXPECT_EQ(reconciliation.r_op_bal(), Decimal("9980"));
    EXPECT_EQ(postings(reconciliation),
              (Lines{"06/04 By Cheque No. 121 Dt.31/03/26 -15", "08/04 By Cheque No. 122 Dt.25/03/26 -200",
                     "08/04 By Cheque No. 122 Dt.25/03/26 -5"}));
    EXPECT_EQ(reconciliation.closing_balance(), Decimal("9760"));
    EXPECT_EQ(ledger::build_ledger(new_year, {next_bank}).closing_balance(), Decimal("9760"));
    EXPECT_EQ(listed(ledger::not_in_brs(new_year, next_bank, 0, options.years_before)), (Lines{}));
}

/// Each branch's reconciliation opens at its ledger less what of that branch was on its way to the bank, and
/// a branch's ledger opens with the bank's whole balance. In 2025-26 branch 1 takes 10,000 from Asha (cleared
/// 03/03/2026) and 120 by NEFT dated 10/04/2026, after the year; branch 2 pays Veda 500 by cheque 100
/// (25/03, cleared 05/04) and 60 by cheque 99 (20/03, never cleared). The bank closes at 10,000 + 120 - 500 -
/// 60 = 9,560, branch 1's ledger at 10,120 and branch 2's at -560; on 31/03 the bank held 10,000, all of it
/// branch 1's. The next year every ledger of the bank opens at 9,560. Branch 1's reconciliation opens at
/// 9,560 - (10,120 - 10,000) = 9,440, takes the 120 on 10/04 and closes at 9,560 with nothing listed; branch
/// 2's opens at 9,560 - (-560 - 0) = 10,120, takes cheque 100 on 05/04 and closes at 9,620 with cheque 99
/// listed: 9,620 - 60 = 9,560. The company's opens at 10,000 and closes at 9,620, with cheque 99 listed.
TEST_F(CarriedCheques, EachBranchsReconciliationOpensAtItsLedgerLessWhatWasOnItsWay) {
    books.receipt(asha, "2026-03-01", "10000")
        .cheque(bank, "R0")
        .set("clear_date", day("2026-03-03"))
        .branch(1)
        .save();
    books.receipt(asha, "2026-04-10", "120").cheque(bank, "N1").set("cash_bank", 'N').branch(1).save();
    books.payment(veda, "2026-03-25", "500")
        .cheque(bank, "100")
        .set("clear_date", day("2026-04-05"))
        .branch(2)
        .save();
    books.payment(veda, "2026-03-20", "60").cheque(bank, "99").branch(2).save();
    const Year year = company.year();
    for (const auto& [branch, closes, on_31_03] :
         {std::tuple{0, 9560, 10000}, {1, 10120, 10000}, {2, -560, 0}}) {
        EXPECT_EQ(ledger::build_ledger(year, {bank}, {.branch = branch}).closing_balance(), Decimal(closes))
            << "branch " << branch;
        EXPECT_EQ(balance_on(ledger::build_ledger(year, {bank}, {.branch = branch, .is_brs = true}),
                             day("2026-03-31")),
                  Decimal(on_31_03))
            << "branch " << branch;
    }

    db::Connection& next = carry_on();
    const YearSettings settings = YearSettings::read(next);
    const Year new_year{next, settings};
    const int next_bank = code_in(next, "State Bank");
    const std::vector<db::Connection*> years_before{&company.db()};
    struct Case {
        int branch;
        int opens, closes;
        Lines postings, listed;
    };
    for (const Case& want : std::initializer_list<Case>{
             {0,
              10000,
              9620,
              {"05/04 By Cheque No. 100 Dt.25/03/26 -500", "10/04 Asha Dt.31/03/26 120"},
              {"20/03 Veda 99 0 60 -60"}},
             {1, 9440, 9560, {"10/04 Asha Dt.31/03/26 120"}, {}},
             {2, 10120, 9620, {"05/04 By Cheque No. 100 Dt.25/03/26 -500"}, {"20/03 Veda 99 0 60 -60"}}}) {
        EXPECT_EQ(ledger::build_ledger(new_year, {next_bank}, {.branch = want.branch}).closing_balance(),
                  Decimal(9560))
            << "branch " << want.branch;
        const ledger::Ledger reconciliation = ledger::build_ledger(
            new_year, {next_bank}, {.branch = want.branch, .is_brs = true, .years_before = years_before});
        EXPECT_EQ(reconciliation.r_op_bal(), Decimal(want.opens)) << "branch " << want.branch;
        EXPECT_EQ(postings(reconciliation), want.postings) << "branch " << want.branch;
        EXPECT_EQ(reconciliation.closing_balance(), Decimal(want.closes)) << "branch " << want.branch;
        EXPECT_EQ(listed(ledger::not_in_brs(new_year, next_bank, want.branch, years_before)), want.listed)
            << "branch " << want.branch;
    }
}

/// Every row, remarks among them, as "day particular amount", a remark's amount being 0.
Lines every_row(const ledger::Ledger& built) {
    Lines lines;
    for (const ledger::Row& row : built.rows)
        lines.push_back(row.date.toString("dd/MM").toStdString() + " " +
                        row.particular.trimmed().toStdString() + " " + (row.db_amt - row.cr_amt).std_text());
    return lines;
}

/// The rows that a reconciliation takes from the year before read as that year's own: a cheque lists its
/// payee at what it states and its commission under it, and a cancelled one is marked so (it listed its payee
/// at "Rs.0.00" and named no commission); a posting's name gives way to its date within the particulars'
/// width of 45 (a customer's name of 39 kept its whole and cut the date to "Dt.31"). Cheque 122 pays Veda 200
/// with 10 of commission and, cancelled, 100 with 5 on 25/03/2026, and clears on 08/04; a customer of a long
/// name pays 120 by NEFT on 10/04, after the year.
TEST_F(CarriedCheques, RowsOfTheYearBeforeReadAsInTheirOwnYear) {
    const QString long_name = "SHREE SIDDHIVINAYAK MEDICAL AND GENERAL";
    const int shree = books.customer(long_name);
    books.payment(veda, "2026-03-25", "200")
        .cheque(bank, "122")
        .commission(10)
        .set("clear_date", day("2026-04-08"))
        .save();
    books.cancel(books.payment(veda, "2026-03-25", "100")
                     .cheque(bank, "122")
                     .commission(5)
                     .set("clear_date", day("2026-04-08"))
                     .save());
    books.receipt(shree, "2026-04-10", "120").cheque(bank, "N1").set("cash_bank", 'N').save();

    db::Connection& next = carry_on();
    const YearSettings settings = YearSettings::read(next);
    const Year new_year{next, settings};
    const ledger::Options options{.is_brs = true, .years_before = {&company.db()}};
    const ledger::Ledger reconciliation =
        ledger::build_ledger(new_year, {code_in(next, "State Bank")}, options);
    EXPECT_EQ(every_row(reconciliation),
              (Lines{"08/04 By Cheque No. 122 Dt.25/03/26 -210", "08/04 Veda,Rs.200.00 0",
                     "08/04 BANK COMMISSION,Rs.10.00 0", "08/04 By Cheque No. 122 Dt.25/03/26 -5",
                     "08/04 Veda,Rs.100.00 0", "08/04 BANK COMMISSION,Rs.5.00 (Can.) 0",
                     "10/04 SHREE SIDDHIVINAYAK MEDICAL AND G Dt.31/03/26 120"}));
    for (const ledger::Row& row : reconciliation.rows)
        EXPECT_LE(row.particular.size(), ledger::particular_width) << row.particular.toStdString();
}

struct CarriedBank {
    int ledcode = 0;
    int l_y_code = 0; ///< its code in the year before
};
DB_ROW(CarriedBank, ledcode, l_y_code)

/// A bank's reconciliation, less the deposits not yet in the bank and with the payments not yet out of it,
/// comes to its ledger; a line for each bank where it does not.
std::string apart_from_the_ledger(const Year& year, int bank, const ledger::Ledger& reconciliation,
                                  const std::vector<db::Connection*>& years_before) {
    Decimal on_the_way;
    for (const ledger::UnclearedCheque& cheque : ledger::not_in_brs(year, bank, 0, years_before))
        on_the_way += cheque.dr_amt - cheque.cr_amt;
    const Decimal books = ledger::build_ledger(year, {bank}).closing_balance();
    if (reconciliation.closing_balance() + on_the_way == books)
        return {};
    return "bank " + std::to_string(bank) + ": reconciled " + reconciliation.closing_balance().std_text() +
           ", not in the bank " + on_the_way.std_text() + ", ledger " + books.std_text() + "\n";
}

/// On the sample company, whose cheques of the last days of its first year never clear, each bank's
/// reconciliation of the second year opens at what the first year's showed on its last day, and in each
/// year a bank's reconciliation and its cheques not in the bank come to its ledger.
TEST(CarriedSampleCheques, TheSampleCompanysReconciliationsCarryOnFromOneYearToTheNext) {
    samples::make_sample_company(test_server(), "carriedcheques", day("2026-06-15"));
    db::Connection first(test_server(), db::company_database("carriedcheques", samples::sample_last_year));
    db::Connection second(test_server(), db::company_database("carriedcheques", samples::sample_this_year));
    const YearSettings first_settings = YearSettings::read(first);
    const YearSettings second_settings = YearSettings::read(second);
    const Year before{first, first_settings};
    const Year year{second, second_settings};
    const ledger::Options reconciled{.is_brs = true};
    std::string apart;
    int banks = 0;
    for (
        const auto& [bank, old_bank] : second.all<CarriedBank>(
            "SELECT ledcode, l_y_code FROM led_dbf WHERE org_group IN (?, ?) AND l_y_code <> 0 ORDER BY ledcode",
            {db::group::bank, db::group::bank_overdraft})) {
        ++banks;
        const ledger::Ledger old_reconciliation = ledger::build_ledger(before, {old_bank}, reconciled);
        apart += apart_from_the_ledger(before, old_bank, old_reconciliation, {});
        ledger::Options options = reconciled;
        options.years_before = {&first};
        const ledger::Ledger reconciliation = ledger::build_ledger(year, {bank}, options);
        if (reconciliation.r_op_bal() != balance_on(old_reconciliation, first_settings.period().to))
            apart += "bank " + std::to_string(bank) + " opens at " + reconciliation.r_op_bal().std_text() +
                     ", the year before closed at " +
                     balance_on(old_reconciliation, first_settings.period().to).std_text() + "\n";
        apart += apart_from_the_ledger(year, bank, reconciliation, options.years_before);
    }
    EXPECT_GT(banks, 0);
    EXPECT_EQ(apart, "");
}

/// A cheque of the year before that the next year clears on the copy that the carry brought of its payment,
/// as the payment window there saves a carried payment with its clear date, clears on that day. In March the
/// bank takes 10,000 from Asha (cleared 03/03) and pays Veda 300 on account by cheque 115 on 15/03, which
/// that year's books never clear: they close the bank at 9,700 while the bank held 10,000. The carry brings
/// the payment over at the 300 left on account, and the next year clears that copy on 10/04. Its
/// reconciliation opens at 10,000, takes the 300 on 10/04 and closes at 9,700, its ledger, with nothing left
/// out of the bank; a clear date on the copy before the year's first day is no clearing of this year, and
/// leaves the cheque out. It closed at 10,000 and listed the 300 as not in the bank.
TEST_F(CarriedCheques, AChequeClearedOnItsCarriedCopyClearsOnThatDay) {
    books.receipt(asha, "2026-03-01", "10000").cheque(bank, "R0").set("clear_date", day("2026-03-03")).save();
    const int paid = books.payment(veda, "2026-03-15", "300").cheque(bank, "115").save().key;
    db::Connection& next = carry_on();
    const int copy =
        next.value<int>("SELECT curr_rec FROM l_y_file WHERE ent_type = 'DR' AND l_y_code = ?", {paid});
    ASSERT_NE(copy, 0);
    const YearSettings settings = YearSettings::read(next);
    const Year year{next, settings};
    const int next_bank = code_in(next, "State Bank");
    EXPECT_EQ(ledger::build_ledger(year, {next_bank}).closing_balance(), Decimal("9700"));
    const ledger::Options options{.is_brs = true, .years_before = {&company.db()}};
    struct Case {
        const char* cleared;
        Lines postings;
        const char* closing;
        Lines out;
    };
    for (const Case& c : {Case{"20260410", {"10/04 By Cheque No. 115 Dt.15/03/26 -300"}, "9700", {}},
                          Case{"20260325", {}, "10000", {"15/03 Veda 115 0 300 -300"}}}) {
        next.exec("UPDATE draft SET clear_date = ? WHERE d_rec_no = ?", {c.cleared, copy});
        const ledger::Ledger reconciliation = ledger::build_ledger(year, {next_bank}, options);
        EXPECT_EQ(reconciliation.r_op_bal(), Decimal("10000")) << c.cleared;
        EXPECT_EQ(postings(reconciliation), c.postings) << c.cleared;
        EXPECT_EQ(reconciliation.closing_balance(), Decimal(c.closing)) << c.cleared;
        EXPECT_EQ(listed(ledger::not_in_brs(year, next_bank, 0, options.years_before)), c.out) << c.cleared;
    }
}

/// A payment by another mode that bears a cheque's number stands in the year's reconciliation on its own day,
/// and where that is the day the cheque cleared the two show as one credit of that number; the next year
/// takes each once. On each of two banks, in 2025-26, the bank takes 10,000 from Asha (cleared 03/03/2026),
/// pays Veda 300 by cheque 130 on 20/03, cleared 10/04, and 200 by IMPS dated 10/04, after the year, its
/// cheque number also 130; on the first bank the IMPS is saved before the cheque, on the second after it.
/// The books close each bank at 10,000 - 300 - 200 = 9,500; the year's reconciliation holds 10,000 on 31/03
/// and takes one credit of 500 on 10/04. So the next year's reconciliation opens at 10,000, takes the
/// cheque's 300 and the IMPS's 200 on 10/04 and closes at 9,500, its ledger, with nothing listed. The first
/// bank's opened at 10,300, taking the cheque again within the credit of 500; the second's at 9,800, leaving
/// the IMPS out.
TEST_F(CarriedCheques, APaymentOfAnotherModeUnderAChequesNumberStandsOnceBesideIt) {
    const int other_bank = books.bank("City Bank");
    const auto by_imps = [&](int paying) {
        books.payment(veda, "2026-04-10", "200").cheque(paying, "130").set("cash_bank", 'I').save();
    };
    const auto cheque = [&](int paying) {
        books.payment(veda, "2026-03-20", "300")
            .cheque(paying, "130")
            .set("clear_date", day("2026-04-10"))
            .save();
    };
    for (const int paying : {bank, other_bank})
        books.receipt(asha, "2026-03-01", "10000")
            .cheque(paying, "R0")
            .set("clear_date", day("2026-03-03"))
            .save();
    by_imps(bank);
    cheque(bank);
    cheque(other_bank);
    by_imps(other_bank);
    const Year year = company.year();
    db::Connection& next = carry_on();
    const YearSettings settings = YearSettings::read(next);
    const Year new_year{next, settings};
    const ledger::Options options{.is_brs = true, .years_before = {&company.db()}};
    for (const char* name : {"State Bank", "City Bank"}) {
        const int paying = code_in(company.db(), name);
        const ledger::Ledger old_reconciliation = ledger::build_ledger(year, {paying}, {.is_brs = true});
        EXPECT_EQ(balance_on(old_reconciliation, day("2026-03-31")), Decimal("10000")) << name;
        EXPECT_EQ(postings(old_reconciliation), (Lines{"03/03 Asha 10000", "10/04 By Cheque No. 130 -500"}))
            << name;
        const int next_bank = code_in(next, name);
        EXPECT_EQ(ledger::build_ledger(new_year, {next_bank}).closing_balance(), Decimal("9500")) << name;
        const ledger::Ledger reconciliation = ledger::build_ledger(new_year, {next_bank}, options);
        EXPECT_EQ(reconciliation.r_op_bal(), Decimal("10000")) << name;
        EXPECT_EQ(postings(reconciliation), (Lines{"10/04 By Cheque No. 130 Dt.20/03/26 -300",
                                                   "10/04 By Cheque No. 130 Dt.31/03/26 -200"}))
            << name;
        EXPECT_EQ(reconciliation.closing_balance(), Decimal("9500")) << name;
        EXPECT_EQ(listed(ledger::not_in_brs(new_year, next_bank, 0, options.years_before)), (Lines{}))
            << name;
    }
}

} // namespace
} // namespace admin

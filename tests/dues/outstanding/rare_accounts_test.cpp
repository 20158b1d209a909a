// Hand-made books of rarer account documents, held through every account report on several days and periods.

#include "admin/next_year.h"
#include "books/cash_paid_register.h"
#include "books/cash_received_register.h"
#include "db/groups.h"
#include "db/schema.h"
#include "dues/dueslist/criteria.h"
#include "dues/dueslist/dues.h"
#include "dues/interest/interest.h"
#include "dues/outstanding/outstanding.h"
#include "ledger/build.h"
#include "masters/accounts/head/opening.h"
#include "notes/note.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "session/document_key.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>

namespace outstanding {
namespace {

using one_balance::carried_code;
using one_balance::carry_next_year;
using one_balance::disagreements;
using one_balance::expect_every_month_agrees;
using one_balance::expect_every_report_agrees;
using one_balance::ledger_on;
using one_balance::open_next_year;
using one_balance::owed_on;
using one_balance::with_documents;

/// Each account's ledger on 31/07, 31/08, 30/11 and 31/03, debit above 0.
struct Balances {
    const char* name;
    int account;
    std::array<Decimal, 4> on;
};

void expect_balances(const Year& year, std::initializer_list<Balances> accounts) {
    const std::array<const char*, 4> days{"2025-07-31", "2025-08-31", "2025-11-30", "2026-03-31"};
    for (const Balances& want : accounts)
        for (std::size_t place = 0; place < days.size(); ++place)
            EXPECT_EQ(ledger_on(year, want.account, day(days[place])), want.on[place])
                << want.name << " on " << days[place];
}

/// Money moved between banks and the till, a bill moved to an earlier month after it was paid, a discounted
/// bill rounded up to the next rupee, our return to a supplier with TCS beside his debit note, and a party
/// removed after its documents were cancelled. Bina is billed 500 on 15/09 in branch 1 and pays it on 20/09;
/// the bill is then saved again dated 20/06: 500 on 31/07 and 31/08, 0 after. Asha is billed 3,000 on 01/08
/// and pays it by a cheque into City Bank on 10/08; 2,000 goes from City Bank to Town Bank on 15/08; the till
/// takes a cash bill of 1,000 on 01/09 and pays 700 into City Bank on 31/03: City Bank 1,000 from 31/08,
/// 1,700 at the end; Town Bank 2,000. Cara is billed 7 at 142.86 (1,000.02) less 5% (50.00), with SGST and
/// CGST 2.5% of 950.02 (23.75 each), 997.52 rounded to 998 on 05/10, and pays 998 on 10/12. Veda sells us 10
/// at 100 with GST 12% on 05/05 (1,120); 2 go back to him on 20/05 with TCS 0.22 (224.22); his debit note of
/// 100 of 10/06 stands on account and we pay him 500 against the purchase on 15/06: owed 895.78 on 31/05,
/// 1,120 - 224.22 + 100 - 500 = 495.78 from June. Dina's bill of 400 of 10/06 and her receipt of 400 are
/// cancelled and her account removed: nothing stands for her anywhere. Bina's and Cara's money comes in cash
/// and Veda's goes out of it: the till -500 through 31/08, 1,000 on 30/11, 1,000 + 500 + 998 - 500 - 700 =
/// 1,298 at the end.
TEST(RareAccounts, MoneyBetweenBanksBillsMovedAndRoundedAndAReturnWithTcsAgreeOnEveryDay) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int town = books.bank("Town Bank");
    const int till = books.control_account("cash_ac");
    const int rebate = books.expense("Rebate");
    const auto binas = books.sale(bina, "2025-09-15").line("Zinc", 5, 100).branch(1).save();
    books.receipt(bina, "2025-09-20", 500).settles(binas, 500).branch(1).save();
    books.sale(bina, "2025-06-20").line("Zinc", 5, 100).branch(1).save_over(binas);
    const auto ashas = books.sale(asha, "2025-08-01").line("Zinc", 30, 100).branch(2).save();
    books.receipt(asha, "2025-08-10", 3000).cheque(city).settles(ashas, 3000).branch(2).save();
    books.voucher("2025-08-15", samples::Nature::Contra)
        .debit(town, 2000)
        .credit(city, 2000)
        .branch(1)
        .save();
    books.sale(till, "2025-09-01").line("Zinc", 10, 100).in_cash().branch(2).save();
    books.voucher("2026-03-31", samples::Nature::Contra).debit(city, 700).credit(till, 700).branch(2).save();
    const auto caras = books.sale(cara, "2025-10-05")
                           .line("Zinc", 7, 142.86_d, samples::Gst{5})
                           .discount(5)
                           .rounded()
                           .branch(1)
                           .save();
    EXPECT_EQ(caras.total, 998_d);
    books.receipt(cara, "2025-12-10", 998).settles(caras, 998).branch(1).save();
    const auto vedas =
        books.purchase(veda, "2025-05-05").line("Iron", 10, 100, samples::Gst{12}).branch(1).save();
    books.purchase_return(veda, "2025-05-20")
        .line("Iron", 2, 100, samples::Gst{12})
        .tcs(0.22_d)
        .branch(2)
        .save();
    books.debit_note_from(veda, "2025-06-10", rebate).amount(100).branch(1).save();
    books.payment(veda, "2025-06-15", 500).settles(vedas, 500).branch(2).save();
    const auto dinas = books.sale(dina, "2025-06-10").line("Zinc", 4, 100).save();
    const auto dina_paid = books.receipt(dina, "2025-06-12", 400).settles(dinas, 400).save();
    books.cancel(dina_paid);
    books.cancel(dinas);
    db.exec("DELETE FROM led_dbf WHERE ledcode = ?", {dina});

    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(year, {{"Bina", bina, {500_d, 500_d, 0_d, 0_d}},
                               {"Asha", asha, {0_d, 0_d, 0_d, 0_d}},
                               {"City Bank", city, {0_d, 1000_d, 1000_d, 1700_d}},
                               {"Town Bank", town, {0_d, 2000_d, 2000_d, 2000_d}},
                               {"cash", till, {-500_d, -500_d, 1000_d, 1298_d}},
                               {"Cara", cara, {0_d, 0_d, 998_d, 0_d}},
                               {"Veda", veda, {-495.78_d, -495.78_d, -495.78_d, -495.78_d}}});
        for (const auto& [party, on, owed] : {std::tuple(bina, "2025-07-31", 500_d),
                                              {bina, "2025-11-30", 0_d},
                                              {cara, "2025-11-30", 998_d},
                                              {cara, "2026-03-31", 0_d}})
            EXPECT_EQ(owed_on(year, party, false, day(on)), owed) << party << " on " << on;
        EXPECT_EQ(owed_on(year, veda, true, day("2025-05-31")), 895.78_d);
        EXPECT_EQ(owed_on(year, veda, true, day("2025-06-30")), 495.78_d);
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Money set against bills of two years, cheques bounced in the year before after the year was carried, one
/// of them after the next year had set what it left on account against a bill, and a sale on the year's first
/// day beside an opening advance. Asha is billed 1,000 on 10/03/2026. Kala is billed 800 on 01/03/2026 and
/// her cheque of 1,000 of 10/03/2026 pays it with 200 on account. Veda sells us 800 on 01/03/2026 and our
/// cheque of 1,000 of 12/03/2026 pays it with 200 on account. Mohan opens at 300 in his credit on an advance
/// of 20/03/2025 (the bank opens at 300) and is billed 500 on 01/04/2025: 200 on every day. In the next year
/// Asha is billed 500 on 05/04/2026 and her receipt of 1,200 of 10/04/2026 pays the carried bill and 200 of
/// the new one: she opens at 1,000 and closes at 300 (1,500 as on 07/04). Kala is billed 300 on 05/04/2026:
/// she opens at -200 and closes at 100. Veda sells us 300 on 05/04/2026 and the payment carried as its 200 on
/// account is set against it: he opens at 200 and closes at -100. Then both cheques come back and are
/// cancelled in the year before, which is carried again: Kala opens at 800 on her bill and closes at 1,100;
/// Veda opens at -800 and closes at -1,100, his bill of 300 unpaid.
TEST(RareAccounts, MoneyAgainstBillsOfTwoYearsAndChequesBouncedAfterTheCarryAgree) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int kala = books.customer("Kala", {{"balmthd", "B"}});
    const int mohan = books.customer("Mohan", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    books.opening_balance(bank, 300);
    books.sale(asha, "2026-03-10").line("Zinc", 10, 100).save();
    const auto kalas = books.sale(kala, "2026-03-01").line("Zinc", 8, 100).save();
    const auto kala_bounced =
        books.receipt(kala, "2026-03-10", 1000).cheque(bank).settles(kalas, 800).advance(200).save();
    const auto vedas = books.purchase(veda, "2026-03-01").line("Iron", 8, 100).save();
    const auto veda_bounced =
        books.payment(veda, "2026-03-12", 1000).cheque(bank).settles(vedas, 800).advance(200).save();
    books.opening_bill(mohan, "ADV", "2025-03-20", -300);
    books.sale(mohan, "2025-04-01").line("Zinc", 5, 100).save();
    expect_every_report_agrees(company);
    {
        const Year year = company.year();
        expect_every_month_agrees(year);
        expect_balances(year, {{"Mohan", mohan, {200_d, 200_d, 200_d, 200_d}},
                               {"Kala", kala, {0_d, 0_d, 0_d, -200_d}},
                               {"Veda", veda, {0_d, 0_d, 0_d, 200_d}}});
        EXPECT_EQ(owed_on(year, mohan, false, day("2025-04-01")), 200_d);
        EXPECT_EQ(owed_on(year, kala, false), -200_d);
        EXPECT_EQ(owed_on(year, veda, true), -200_d);
    }
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int next_asha = carried_code(next, asha);
    const int next_kala = carried_code(next, kala);
    const int next_mohan = carried_code(next, mohan);
    const int next_veda = carried_code(next, veda);
    samples::Books next_books(next);
    const samples::Saved carried_bill{
        .kind = samples::Kind::OpeningBill,
        .key = next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {next_asha}),
        .total = 1000};
    ASSERT_NE(carried_bill.key, 0);
    const auto new_bill = next_books.sale(next_asha, "2026-04-05").line("Zinc", 5, 100).save();
    next_books.receipt(next_asha, "2026-04-10", 1200)
        .settles(carried_bill, 1000)
        .settles(new_bill, 200)
        .save();
    next_books.sale(next_kala, "2026-04-05").line("Zinc", 3, 100).save();
    const auto his_bill = next_books.purchase(next_veda, "2026-04-05").line("Iron", 3, 100).save();
    const samples::Saved carried_payment{
        .kind = samples::Kind::Payment,
        .key = next.value<int>("SELECT d_rec_no FROM draft WHERE paid_to = ?", {next_veda}),
        .total = 200};
    ASSERT_NE(carried_payment.key, 0);
    next_books.payment(next_veda, "2026-03-12", 200)
        .cheque(carried_code(next, bank))
        .settles(his_bill, 200)
        .save_over(carried_payment);
    const auto held = [&](Decimal kala_opens, Decimal kala_closes, Decimal veda_opens, Decimal veda_closes,
                          Decimal his_bill_paid) {
        const YearSettings settings = YearSettings::read(next);
        const Year next_year(next, settings);
        for (const auto& [party, supplier, opens, closes, on_07_04] :
             {std::tuple(next_asha, false, 1000_d, 300_d, 1500_d),
              {next_kala, false, kala_opens, kala_closes, kala_closes},
              {next_mohan, false, 200_d, 200_d, 200_d},
              {next_veda, true, veda_opens, veda_closes, veda_closes}}) {
            const ledger::Ledger built = ledger::build_ledger(next_year, {party});
            EXPECT_EQ(built.r_op_bal(), opens) << party;
            EXPECT_EQ(built.closing_balance(), closes) << party;
            const Decimal sign = supplier ? -1_d : 1_d;
            EXPECT_EQ(owed_on(next_year, party, supplier), closes * sign) << party;
            EXPECT_EQ(owed_on(next_year, party, supplier, day("2026-04-07")), on_07_04 * sign) << party;
        }
        EXPECT_EQ(next.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {his_bill.key}),
                  his_bill_paid);
        EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
        one_balance::expect_correction_keeps_and_reports_agree(next, next_year);
    };
    held(-200, 100, 200, -100, 200);
    books.cancel(kala_bounced);
    books.cancel(veda_bounced);
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);
    held(800, 1100, -800, -1100, 0);
}

/// In books of two bill series: a salesman's bill moved to a later month after money of its series was set
/// against it, a bill not billed moved after it was paid, a note to a customer, and a bank and an expense
/// head moved to other groups in the middle of the year. Ravi bills Asha 600 in series A on 25/07, 400 of a
/// receipt of series A of 28/07 is set against it, and the bill is saved again dated 10/09: Asha -400 on
/// 31/07 and 31/08, 200 after, in series A as in all. Bina's bill of 300 of series B of 05/06, not billed, is
/// paid by cheque into City Bank on 10/06 and then saved again dated 15/08: all the books -300 on 31/07 and 0
/// after; the billed books -300 (her receipt alone). Cara is debited 500 by a note of series B of 01/06 for
/// the interest on her bill of 2,000 of series A of 01/04, and pays 1,000 of the bill into City Bank on
/// 10/10: series A 2,000 then 1,000, series B 500, all 2,500 then 1,500. City Bank (300 + 1,000 - 150 of
/// rebate paid from it on 20/08) is moved among the cash accounts, and Rebate among the incomes, on 01/09 of
/// the work.
TEST(RareAccounts, ASalesmansBillMovedAfterItsMoneyAndAccountsMovedToOtherGroupsAgreeInEachSeries) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    samples::Books books(db);
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int ravi = books.salesman("Ravi");
    const int city = books.bank("City Bank");
    const int rebate = books.expense("Rebate");
    const auto ashas =
        books.sale(asha, "2025-07-25").line("Zinc", 6, 100).salesman(ravi).set("ser_code", series_a).save();
    books.receipt(asha, "2025-07-28", 400).settles(ashas, 400).set("ser_code", series_a).save();
    books.sale(asha, "2025-09-10")
        .line("Zinc", 6, 100)
        .salesman(ravi)
        .set("ser_code", series_a)
        .save_over(ashas);
    const auto binas =
        books.sale(bina, "2025-06-05").line("Zinc", 3, 100).unbilled().set("ser_code", series_b).save();
    books.receipt(bina, "2025-06-10", 300).cheque(city).settles(binas, 300).save();
    books.sale(bina, "2025-08-15").line("Zinc", 3, 100).unbilled().set("ser_code", series_b).save_over(binas);
    const auto caras = books.sale(cara, "2025-04-01").line("Zinc", 20, 100).set("ser_code", series_a).save();
    books.debit_note_to(cara, "2025-06-01", rebate).amount(500).set("ser_code", series_b).save();
    books.receipt(cara, "2025-10-10", 1000)
        .cheque(city)
        .settles(caras, 1000)
        .set("ser_code", series_a)
        .save();
    books.voucher("2025-08-20", samples::Nature::Payment).debit(rebate, 150).credit(city, 150).save();
    const auto held = [&] {
        expect_every_report_agrees(company);
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            expect_every_month_agrees(year);
            const Decimal bina_after = side == Side::A ? 0_d : -300_d;
            expect_balances(year, {{"Asha", asha, {-400_d, -400_d, 200_d, 200_d}},
                                   {"Bina", bina, {-300_d, bina_after, bina_after, bina_after}},
                                   {"Cara", cara, {2500_d, 2500_d, 1500_d, 1500_d}},
                                   {"City Bank", city, {300_d, 150_d, 1150_d, 1150_d}},
                                   {"Rebate", rebate, {-500_d, -350_d, -350_d, -350_d}}});
            for (const auto& [party, on, series, owed] : {std::tuple(asha, "2025-07-31", series_a, -400_d),
                                                          {asha, "2025-08-31", 0, -400_d},
                                                          {asha, "2025-11-30", series_a, 200_d},
                                                          {cara, "2025-07-31", series_a, 2000_d},
                                                          {cara, "2025-07-31", series_b, 500_d},
                                                          {cara, "2025-11-30", series_a, 1000_d},
                                                          {cara, "2025-11-30", 0, 1500_d},
                                                          {bina, "2025-07-31", 0, -300_d},
                                                          {bina, "2025-11-30", 0, bina_after}})
                EXPECT_EQ(owed_on(year, party, false, day(on), series), owed) << party << " on " << on;
            // Ravi's own bills: none until the moved bill's day, then 600 less the 400 set against it.
            for (const auto& [on, his] :
                 {std::pair("2025-07-31", 0_d), {"2025-08-31", 0_d}, {"2025-11-30", 200_d}}) {
                dues::DuesCriteria run;
                run.salesman_bills = ravi;
                run.from = day(on);
                run.report_on = dues::ReportOn::BillDate;
                Decimal in_dues;
                for (const dues::PartyDues& party : dues::get_data(year, run).summary)
                    in_dues += party.amount;
                EXPECT_EQ(in_dues, his) << "dues on " << on;
                Decimal bills;
                for (const OutstandingRow& row :
                     customer_outstanding(
                         year, {.as_on = day(on), .parties = {{.ledcode = asha}}, .salesman = ravi})
                         .rows)
                    if (row.kind == RowKind::Item && row.sorc_id.startsWith(sale_key(0).left(1)))
                        bills += row.outstanding();
                EXPECT_EQ(bills, his) << "outstanding on " << on;
            }
        }
    };
    held();
    db.exec("UPDATE led_dbf SET group_code = '14', org_group = '14' WHERE ledcode = ?", {city});
    db.exec("UPDATE led_dbf SET group_code = '22', org_group = '22' WHERE ledcode = ?", {rebate});
    held();
    one_balance::expect_the_carry_agrees(company);
}

/// A purchase received in the month after its invoice's day with a charge on it and cartage paid in cash
/// beside it, paid between the two days, and a customer's return with TCS set against her bill under a credit
/// note of the next month. Veda's invoice of 28/07 for 10 at 100 with GST 12% and freight 45 (1,165) is
/// received on 05/08, with cartage of 20 paid in cash; 500 is paid against it in cash on 01/08: Veda 0 on
/// 31/07, -665 after; the till -520, freight 45 and cartage 20 from 31/08. Asha is billed 10 at 100 with GST
/// 12% and TCS 1.12 on 10/07 (1,121.12); 2 come back on 25/07 with TCS 0.22 (224.22) set against that bill,
/// under a credit note of 05/08: 1,121.12 on 31/07, 896.90 after; TCS collected -1.12, then -0.90.
TEST(RareAccounts, APurchaseReceivedAfterItsInvoicesMonthAndAReturnWithTcsCreditedLaterAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const int till = books.control_account("cash_ac");
    const auto vedas = books.purchase(veda, "2025-08-05")
                           .line("Iron", 10, 100, samples::Gst{12})
                           .charge(freight, 45)
                           .charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}})
                           .set("invsedt", day("2025-07-28"))
                           .save();
    EXPECT_EQ(vedas.total, 1165_d);
    books.payment(veda, "2025-08-01", 500).settles(vedas, 500).save();
    const auto ashas =
        books.sale(asha, "2025-07-10").line("Zinc", 10, 100, samples::Gst{12}).tcs(1.12_d).save();
    books.sale_return(asha, "2025-07-25")
        .line("Zinc", 2, 100, samples::Gst{12})
        .tcs(0.22_d)
        .set("cn_date", day("2025-08-05"))
        .save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        const int tcs = year.settings.oth.tcs_in_sale_ac;
        expect_balances(year, {{"Veda", veda, {0_d, -665_d, -665_d, -665_d}},
                               {"cash", till, {0_d, -520_d, -520_d, -520_d}},
                               {"Freight", freight, {0_d, 45_d, 45_d, 45_d}},
                               {"Cartage", cartage, {0_d, 20_d, 20_d, 20_d}},
                               {"Asha", asha, {1121.12_d, 896.90_d, 896.90_d, 896.90_d}},
                               {"TCS", tcs, {-1.12_d, -0.90_d, -0.90_d, -0.90_d}}});
        EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 0_d);
        EXPECT_EQ(owed_on(year, veda, true, day("2025-08-03")), -500_d);
        EXPECT_EQ(owed_on(year, veda, true, day("2025-08-31")), 665_d);
        EXPECT_EQ(owed_on(year, asha, false, day("2025-07-31")), 1121.12_d);
        EXPECT_EQ(owed_on(year, asha, false, day("2025-08-31")), 896.90_d);
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Notes with TCS to and from a supplier and a customer, beside a purchase that is not billed. Veda sells us
/// 10 at 100 with GST 12% and TCS 1.12 on 05/05 (1,121.12), not billed; our debit note of 200 with TCS 0.20
/// of 10/06 is set against it; his credit note of 100 with TCS 0.10 of 15/07 and his debit note of 50 with
/// TCS 0.05 of 15/08 stand on account: -920.92 on 30/06, -820.82 on 31/07, -870.87 after; on the billed side,
/// which holds no purchase, 200.20, 300.30 and 250.25, the debit note on account. Asha is billed 500 with
/// TCS 0.50 on 01/06; our credit note of 100 with TCS 0.10 of 20/07 is set against it and our debit note of
/// 40 with TCS 0.04 of 20/08 stands on account: 500.50, 400.40, 440.44. The TCS of our own notes goes to the
/// account of TCS collected and that of his notes to the account of TCS paid, each on the other side from
/// the party: TCS paid 1.12 - 0.10 = 1.02, then 1.07 (on the billed side -0.10, then -0.05); TCS collected
/// -0.50 - 0.20 + 0.10 = -0.60, then -0.64; Rebate -200, then -190.
TEST(RareAccounts, NotesWithTcsToAndFromASupplierBesideAPurchaseNotBilledAgreeOnEverySide) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto vedas = books.purchase(veda, "2025-05-05")
                           .line("Iron", 10, 100, samples::Gst{12})
                           .tcs(1.12_d)
                           .unbilled()
                           .save();
    books.debit_note_to(veda, "2025-06-10", rebate).amount(200).tcs(0.20_d).settles(vedas, 200).save();
    books.credit_note_from(veda, "2025-07-15", rebate).amount(100).tcs(0.10_d).save();
    books.debit_note_from(veda, "2025-08-15", rebate).amount(50).tcs(0.05_d).save();
    const auto ashas = books.sale(asha, "2025-06-01").line("Zinc", 5, 100).tcs(0.50_d).save();
    books.credit_note_to(asha, "2025-07-20", rebate).amount(100).tcs(0.10_d).settles(ashas, 100).save();
    books.debit_note_to(asha, "2025-08-20", rebate).amount(40).tcs(0.04_d).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    struct OfSide {
        Side side;
        std::array<Decimal, 3> veda; ///< on 30/06, 31/07 and 31/08
        Decimal tcs_paid_in_july, tcs_paid_after;
    };
    for (const OfSide& want : {OfSide{Side::A, {-920.92_d, -820.82_d, -870.87_d}, 1.02_d, 1.07_d},
                               OfSide{Side::B, {200.20_d, 300.30_d, 250.25_d}, -0.10_d, -0.05_d}}) {
        SCOPED_TRACE(want.side == Side::A ? "side A" : "side B");
        const Year year = company.year(want.side);
        expect_every_month_agrees(year);
        expect_balances(
            year,
            {{"Veda", veda, {want.veda[1], want.veda[2], want.veda[2], want.veda[2]}},
             {"Asha", asha, {400.40_d, 440.44_d, 440.44_d, 440.44_d}},
             {"Rebate", rebate, {-200_d, -190_d, -190_d, -190_d}},
             {"TCS paid",
              year.settings.oth.tcs_out_ac,
              {want.tcs_paid_in_july, want.tcs_paid_after, want.tcs_paid_after, want.tcs_paid_after}},
             {"TCS collected", year.settings.oth.tcs_in_sale_ac, {-0.60_d, -0.64_d, -0.64_d, -0.64_d}}});
        for (const auto& [on, veda_owed, asha_owes] : {std::tuple("2025-06-30", want.veda[0], 500.50_d),
                                                       {"2025-07-31", want.veda[1], 400.40_d},
                                                       {"2025-08-31", want.veda[2], 440.44_d}}) {
            EXPECT_EQ(owed_on(year, veda, true, day(on)), -veda_owed) << on;
            EXPECT_EQ(owed_on(year, asha, false, day(on)), asha_owes) << on;
        }
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Cheques that came back with the bank's commission on them, and a carried bill lowered in the year before
/// below what the next year set against it. City Bank opens at 5,000 beside a capital of 5,000. Asha's
/// cheque of 1,000 of 10/06, on account, with a commission of 10, and our cheque of 700 to Veda of 12/06,
/// on account, with a commission of 7, both come back and are cancelled: the bank keeps the commission of
/// the payment alone, 4,993, the commission account 7, Veda 0. Asha is billed 1,000 on 10/03/2026; in the
/// next year her receipt of 1,000 of 10/04/2026 pays the carried bill; the bill is then saved again at 600
/// in the year before, which is carried again: she opens at 600 and closes at -400, the receipt still set
/// 1,000 against the bill of 600, as against an opening bill lowered below its money.
TEST(RareAccounts, ChequesBackWithTheirCommissionAndACarriedBillLoweredBelowItsMoneyAgree) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    books.opening_balance(bank, 5000);
    books.opening_balance(books.account("Capital", "13"), -5000);
    const auto bounced =
        books.receipt(asha, "2025-06-10", 1000).cheque(bank).commission(10).advance(1000).save();
    const auto returned =
        books.payment(veda, "2025-06-12", 700).cheque(bank).commission(7).advance(700).save();
    const auto ashas = books.sale(asha, "2026-03-10").line("Zinc", 10, 100).save();
    books.cancel(bounced);
    books.cancel(returned);
    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_balances(year, {{"Asha", asha, {0_d, 0_d, 0_d, 1000_d}},
                           {"Veda", veda, {0_d, 0_d, 0_d, 0_d}},
                           {"City Bank", bank, {4993_d, 4993_d, 4993_d, 4993_d}},
                           {"commission", year.settings.ac.bnk_com_ac, {7_d, 7_d, 7_d, 7_d}}});
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int next_asha = carried_code(next, asha);
    samples::Books next_books(next);
    const samples::Saved carried_bill{
        .kind = samples::Kind::OpeningBill,
        .key = next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {next_asha}),
        .total = 1000};
    ASSERT_NE(carried_bill.key, 0);
    next_books.receipt(next_asha, "2026-04-10", 1000).settles(carried_bill, 1000).save();
    books.sale(asha, "2026-03-10").line("Zinc", 6, 100).save_over(ashas);
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year(next, settings);
    const ledger::Ledger built = ledger::build_ledger(next_year, {next_asha});
    EXPECT_EQ(built.r_op_bal(), 600_d);
    EXPECT_EQ(built.closing_balance(), -400_d);
    EXPECT_EQ(owed_on(next_year, next_asha, false), -400_d);
    EXPECT_EQ(next.value<Decimal>("SELECT amount FROM rct_det WHERE sorc_type = 'O' AND sorc_rec = ?",
                                  {carried_bill.key}),
              1000_d);
    EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
    one_balance::expect_correction_keeps_and_reports_agree(next, next_year);
}

/// A sale on the year's first day set against the party's opening advance by a journal of that day naming him
/// on both sides, then cancelled. Mohan opens at 300 in his credit on an advance of 20/03/2025 (the bank
/// opens at 300); he is billed 500 on 01/04/2025, and a journal of 01/04 debits him 300 against the advance
/// and credits him 300 against the bill: 200 on every day, in his outstanding as in his ledger, the bill paid
/// 300. The bill is then cancelled: the credit line's 300 stands on account, -300 on every day.
TEST(RareAccounts, ASaleOnTheFirstDaySetAgainstAnOpeningAdvanceByAJournalOfOnePartyAgrees) {
    TestCompany company;
    samples::Books books(company.db());
    const int mohan = books.customer("Mohan", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    books.opening_balance(bank, 300);
    const auto advance = books.opening_bill(mohan, "ADV", "2025-03-20", -300);
    const auto bill = books.sale(mohan, "2025-04-01").line("Zinc", 5, 100).save();
    books.voucher("2025-04-01")
        .debit(mohan, 300)
        .settles(advance, 300)
        .credit(mohan, 300)
        .settles(bill, 300)
        .save();
    for (const auto& [cancelled, owed, paid] : {std::tuple(false, 200_d, 300_d), {true, -300_d, 0_d}}) {
        SCOPED_TRACE(cancelled ? "the bill cancelled" : "the bill kept");
        if (cancelled)
            books.cancel(bill);
        expect_every_report_agrees(company);
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
        const Year year = company.year();
        expect_every_month_agrees(year);
        expect_balances(year, {{"Mohan", mohan, {owed, owed, owed, owed}}});
        for (const char* on : {"2025-04-01", "2025-07-31", "2026-03-31"})
            EXPECT_EQ(owed_on(year, mohan, false, day(on)), owed) << on;
        EXPECT_EQ(company.db().value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key}),
                  paid);
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Interest runs on notes as on bills, at the ledger's balance of each day. Cara is debited 1,000 by our note
/// of 01/10, credited 400 by our note of 01/11 and pays the 600 left on 31/12; at 12% a year of 365 days to
/// 31/03: 1,000 for the 31 days to 01/11, 1,000 x 31 x 12 / 36,500 = 10.19, and 600 for the 60 days to 31/12,
/// 11.84, both in her debit: -22.03, nothing after; rounded -10 and -12, -22.
TEST(RareAccounts, InterestRunsOnANotesDebitUntilItIsPaid) {
    TestCompany company;
    samples::Books books(company.db());
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.debit_note_to(cara, "2025-10-01", rebate).amount(1000).save();
    books.credit_note_to(cara, "2025-11-01", rebate).amount(400).save();
    books.receipt(cara, "2025-12-31", 600).advance(600).save();
    expect_every_report_agrees(company);
    const Year year = company.year();
    for (const auto& [rounded, total] : {std::pair(false, -22.03_d), {true, -22_d}}) {
        std::vector<interest::InterestEntry> entries = interest::copy_ledger(year, cara);
        EXPECT_EQ(interest::calculate(entries, {.to = day("2026-03-31"), .rate = 12, .rounded = rounded},
                                      year.settings),
                  total)
            << rounded;
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().balance, 0_d);
    }
}

/// A paid bill moved out of the year, after it and before it. Asha is billed 500 on 10/03/2026 and pays it on
/// 15/03/2026; the bill is saved again dated 05/04/2026, after the year, and counts on its last day: nothing
/// on 30/11, -500 on 20/03 (the receipt alone), 0 at the end. Then it is saved again dated 25/03/2025, before
/// the year, and counts in the openings: 500 on every day until the receipt, 0 from 15/03.
TEST(RareAccounts, APaidBillMovedOutOfTheYearCountsOnItsLastDayOrInItsOpenings) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    auto bill = books.sale(asha, "2026-03-10").line("Zinc", 5, 100).save();
    books.receipt(asha, "2026-03-15", 500).cheque(bank).settles(bill, 500).save();
    for (const auto& [moved_to, on_30_11, on_20_03] :
         {std::tuple("2026-04-05", 0_d, -500_d), {"2025-03-25", 500_d, 0_d}}) {
        SCOPED_TRACE(moved_to);
        bill = books.sale(asha, moved_to).line("Zinc", 5, 100).save_over(bill);
        expect_every_report_agrees(company);
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
        const Year year = company.year();
        expect_balances(year, {{"Asha", asha, {on_30_11, on_30_11, on_30_11, 0_d}}});
        EXPECT_EQ(owed_on(year, asha, false, day("2025-11-30")), on_30_11);
        EXPECT_EQ(owed_on(year, asha, false, day("2026-03-20")), on_20_03);
        EXPECT_EQ(owed_on(year, asha, false), 0_d);
        one_balance::expect_the_carry_agrees(company);
    }
}

/// An opening bill dated after the day of a run stands in the outstanding from the year's first day, as the
/// ledger holds it in the opening. A return credited after the year counts on that year's last day and the
/// carry brings it over as an opening bill of its credit note's day: Asha billed 1,000 on 10/05/2025 returns
/// 40 on 20/03/2026 under a credit note of 04/04/2026, and the next year opens her at 960 with CN/1 of 40
/// dated 04/04/2026; as on 01/04 and 03/04 her outstanding gave 1,000. Veda sells us 1,000 on 05/04/2025 and
/// 100 goes back on 20/03/2026 under his credit note of 04/04/2026: we owe him 900 from the next year's first
/// day (the outstanding gave 1,000). Kiran opens the year at 1,000 on OB/1, which the clerk dated 10/05/2025:
/// as on 30/04 he owes 1,000 (it gave nothing).
TEST(RareAccounts, AnOpeningBillDatedAfterTheRunsDayStandsFromTheYearsFirstDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int kiran = books.customer("Kiran", {{"balmthd", "B"}});
    books.opening_balance(books.account("Capital", "13"), -1000);
    books.opening_bill(kiran, "OB/1", "2025-05-10", 1000);
    books.sale(asha, "2025-05-10").line("Zinc", 2, 500).save();
    books.sale_return(asha, "2026-03-20").line("Zinc", 1, 40).set("cn_date", day("2026-04-04")).save();
    books.purchase(veda, "2025-04-05").line("Iron", 10, 100).save();
    books.purchase_return(veda, "2026-03-20").line("Iron", 1, 100).set("cn_date", day("2026-04-04")).save();
    expect_every_report_agrees(company);
    {
        const Year year = company.year();
        for (const char* on : {"2025-04-01", "2025-04-30", "2025-05-10"}) {
            EXPECT_EQ(ledger_on(year, kiran, day(on)), 1000_d) << on;
            EXPECT_EQ(owed_on(year, kiran, false, day(on)), 1000_d) << on;
        }
    }
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    EXPECT_EQ(next.value<QDate>("SELECT inv_date FROM op_date WHERE ledcode = ? AND nature = 'C'",
                                {carried_code(next, asha)}),
              day("2026-04-04"));
    const YearSettings settings = YearSettings::read(next);
    const Year next_year(next, settings);
    for (const auto& [party, supplier, stands] : {std::tuple(carried_code(next, asha), false, 960_d),
                                                  {carried_code(next, veda), true, -900_d},
                                                  {carried_code(next, kiran), false, 1000_d}})
        for (const char* on : {"2026-04-01", "2026-04-03", "2026-04-04", "2027-03-31"}) {
            EXPECT_EQ(ledger_on(next_year, party, day(on)), stands) << party << " on " << on;
            EXPECT_EQ(owed_on(next_year, party, supplier, day(on)), supplier ? -stands : stands)
                << party << " on " << on;
        }
    one_balance::expect_correction_keeps_and_reports_agree(next, next_year);
}

/// Owed by a salesman's own bills as on a day: of his dues list by bill date and of his outstanding.
struct SalesmansOwn {
    Decimal in_dues;
    Decimal in_outstanding;
};

/// What a cash register lists for a party over its period.
Decimal cash_of(const std::vector<books::RegisterRow>& rows, int party) {
    Decimal cash;
    for (const books::RegisterRow& row : rows)
        if (row.ledcode == party)
            cash += row.cash;
    return cash;
}

SalesmansOwn salesmans_own(const Year& year, int salesman, std::initializer_list<int> parties, QDate on) {
    dues::DuesCriteria run;
    run.salesman_bills = salesman;
    run.from = on;
    run.report_on = dues::ReportOn::BillDate;
    SalesmansOwn own;
    for (const dues::PartyDues& party : dues::get_data(year, run).summary)
        own.in_dues += party.amount;
    for (const int party : parties)
        for (const OutstandingRow& row :
             customer_outstanding(year, {.as_on = on, .parties = {{.ledcode = party}}, .salesman = salesman})
                 .rows)
            if (row.kind == RowKind::Item && row.sorc_id.startsWith(sale_key(0).left(1)))
                own.in_outstanding += row.outstanding();
    return own;
}

/// A journal of a cash line, a bank line and a party's, cheques of the year's last day not yet in the bank,
/// a bill cancelled and resumed after the receipt set against it went to another party, and a salesman's
/// bill given to another salesman after money was set against it. Asha is billed 12 at 100 on 01/06 by Ravi;
/// a journal of 10/06 takes 300 into the till and 700 into City Bank against 1,000 of her bill: 200 on every
/// day; the bill is then saved again under Mita: Mita's own bills 200, Ravi's nothing. A journal of 15/09
/// debits Bina 500 and pays 200 out of the till and 300 out of City Bank: 500 from 30/11. A journal of 20/09
/// debits Veda 800 out of City Bank 500 and the till 300, and a receipt voucher of 20/10 takes 400 into City
/// Bank and 100 into the till from Gita: the cash registers list 300 received from Asha (they gave 1,000),
/// 100 from Gita (they gave nothing) and 300 paid to Veda (they gave 800). Cara is billed 600
/// on 10/03/2026 and her cheque of 31/03/2026 into City Bank pays it; our cheque of 500 of 31/03/2026 out of
/// City Bank pays Veda's purchase of 20/03/2026; neither is cleared. Dina is billed 400 on 05/07 and pays it
/// in cash on 10/07; the bill is cancelled, another program gives the receipt to Esha, and the bill is
/// resumed: Dina 400, Esha -400. The till 700 through 31/08 and 700 - 200 - 300 + 100 = 300 after; City
/// Bank 700, 700, 700 - 300 - 500 + 400 = 300, then 300 + 600 - 500 = 400.
TEST(RareAccounts, AJournalOfCashBankAndAPartyChequesInTransitAndABillResumedAfterItsMoneyMovedAgree) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int esha = books.customer("Esha", {{"balmthd", "B"}});
    const int gita = books.customer("Gita", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ravi = books.salesman("Ravi");
    const int mita = books.salesman("Mita");
    const int city = books.bank("City Bank");
    const int till = books.control_account("cash_ac");
    const auto ashas = books.sale(asha, "2025-06-01").line("Zinc", 12, 100).salesman(ravi).save();
    books.voucher("2025-06-10")
        .debit(till, 300)
        .debit(city, 700)
        .credit(asha, 1000)
        .settles(ashas, 1000)
        .save();
    books.sale(asha, "2025-06-01").line("Zinc", 12, 100).salesman(mita).save_over(ashas);
    books.voucher("2025-09-15").debit(bina, 500).credit(till, 200).credit(city, 300).save();
    books.voucher("2025-09-20").debit(veda, 800).credit(city, 500).credit(till, 300).save();
    books.voucher("2025-10-20", samples::Nature::Receipt)
        .debit(city, 400)
        .debit(till, 100)
        .credit(gita, 500)
        .save();
    const auto caras = books.sale(cara, "2026-03-10").line("Zinc", 6, 100).save();
    books.receipt(cara, "2026-03-31", 600).cheque(city, "700001").settles(caras, 600).save();
    const auto vedas = books.purchase(veda, "2026-03-20").line("Iron", 5, 100).save();
    books.payment(veda, "2026-03-31", 500).cheque(city, "400001").settles(vedas, 500).save();
    const auto dinas = books.sale(dina, "2025-07-05").line("Zinc", 4, 100).save();
    const auto dina_paid = books.receipt(dina, "2025-07-10", 400).settles(dinas, 400).save();
    books.cancel(dinas);
    db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {esha, dina_paid.key});
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {dinas.key});

    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(year, {{"Asha", asha, {200_d, 200_d, 200_d, 200_d}},
                               {"Bina", bina, {0_d, 0_d, 500_d, 500_d}},
                               {"Cara", cara, {0_d, 0_d, 0_d, 0_d}},
                               {"Veda", veda, {0_d, 0_d, 800_d, 800_d}},
                               {"Dina", dina, {400_d, 400_d, 400_d, 400_d}},
                               {"Esha", esha, {-400_d, -400_d, -400_d, -400_d}},
                               {"Gita", gita, {0_d, 0_d, -500_d, -500_d}},
                               {"cash", till, {700_d, 700_d, 300_d, 300_d}},
                               {"City Bank", city, {700_d, 700_d, 300_d, 400_d}}});
        // The till took 300 of Asha's 1,000, 100 of Gita's 500 and 400 of Esha's receipt, and paid Veda
        // 300 of his 800.
        for (const auto& [party, cash] : {std::pair(asha, 300_d), {gita, 100_d}, {esha, 400_d}})
            EXPECT_EQ(cash_of(books::cash_received_register(year, {}).by_party, party), cash) << party;
        EXPECT_EQ(books::cash_received_register(year, {}).total, 800_d);
        EXPECT_EQ(cash_of(books::cash_paid_register(year, {}).by_party, veda), 300_d);
        EXPECT_EQ(books::cash_paid_register(year, {}).total, 300_d);
        for (const auto& [party, on, owed] : {std::tuple(asha, "2025-06-30", 200_d),
                                              {bina, "2025-11-30", 500_d},
                                              {cara, "2026-03-20", 600_d},
                                              {cara, "2026-03-31", 0_d},
                                              {dina, "2025-07-31", 400_d},
                                              {dina, "2026-03-31", 400_d},
                                              {esha, "2025-07-31", -400_d}})
            EXPECT_EQ(owed_on(year, party, false, day(on)), owed) << party << " on " << on;
        EXPECT_EQ(owed_on(year, veda, true, day("2026-03-25")), -300_d);
        EXPECT_EQ(owed_on(year, veda, true), -800_d);
        EXPECT_EQ(owed_on(year, gita, false), -500_d);
        for (const char* on : {"2025-06-30", "2025-11-30", "2026-03-31"}) {
            const SalesmansOwn hers = salesmans_own(year, mita, {asha, bina, cara, dina}, day(on));
            EXPECT_EQ(hers.in_dues, 200_d) << on;
            EXPECT_EQ(hers.in_outstanding, 200_d) << on;
            const SalesmansOwn his = salesmans_own(year, ravi, {asha, bina, cara, dina}, day(on));
            EXPECT_EQ(his.in_dues, 0_d) << on;
            EXPECT_EQ(his.in_outstanding, 0_d) << on;
        }
    }
    one_balance::expect_the_carry_agrees(company);
}

/// A customer's return with TCS beside a discount under a credit note of the next month, a purchase with TCS
/// whose return waits for the supplier's credit note, a supplier turned customer, and a bill of a series
/// moved to another branch after money was set against it, in books of bill series and branches. Asha is
/// billed 10 at 100 less 10% with GST 12% and TCS 1.01 in series A on 10/05 (900 + 108 + 1.01 = 1,009.01);
/// 2 come back on 20/05 less 10% with TCS 0.20 (180 + 21.60 + 0.20 = 201.80) under a
/// credit note of 05/06: 1,009.01 on 31/05, 807.21 after. Veda sells us 10 at 100 with GST 12% and TCS 1.12
/// on 05/06 (1,121.12); 2 go back on 15/06 with TCS 0.22 (224.22) under his credit note of 01/08, and we pay
/// him 500 on 20/08: owed 1,121.12 through 31/07, 396.90 after. Hema sells us 500 on 05/05 and is paid 200
/// against it on 10/05, then her account is turned into a customer's and she is billed 400 in series B on
/// 10/10: -300 through 31/08, 100 after, in series B too (a purchase and a payment stand in each series).
/// Bina is billed 600 in series A on 01/07 in branch 1 and pays 400 on
/// 10/07 there; the bill is saved again in branch 2: 200 from July, branch 1 -400, branch 2 600. TCS
/// collected -1.01 + 0.20 = -0.81 from June; TCS paid 1.12, 0.90 from August.
TEST(RareAccounts,
     ReturnsWithTcsBesideADiscountASupplierTurnedCustomerAndASeriesBillMovedToAnotherBranchAgree) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    samples::Books books(db);
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int hema = books.supplier("Hema", {{"balmthd", "B"}});
    const auto ashas = books.sale(asha, "2025-05-10")
                           .line("Zinc", 10, 100, samples::Gst{12})
                           .discount(10)
                           .tcs(1.01_d)
                           .set("ser_code", series_a)
                           .branch(1)
                           .save();
    EXPECT_EQ(ashas.total, 1009.01_d);
    const auto back = books.sale_return(asha, "2025-05-20")
                          .line("Zinc", 2, 100, samples::Gst{12})
                          .discount(10)
                          .tcs(0.20_d)
                          .set("cn_date", day("2025-06-05"))
                          .set("ser_code", series_a)
                          .branch(1)
                          .save();
    EXPECT_EQ(back.total, 201.80_d);
    const auto vedas = books.purchase(veda, "2025-06-05")
                           .line("Iron", 10, 100, samples::Gst{12})
                           .tcs(1.12_d)
                           .branch(2)
                           .save();
    books.purchase_return(veda, "2025-06-15")
        .line("Iron", 2, 100, samples::Gst{12})
        .tcs(0.22_d)
        .set("cn_date", day("2025-08-01"))
        .branch(2)
        .save();
    books.payment(veda, "2025-08-20", 500).settles(vedas, 500).branch(2).save();
    const auto hemas = books.purchase(hema, "2025-05-05").line("Iron", 5, 100).branch(1).save();
    books.payment(hema, "2025-05-10", 200).settles(hemas, 200).branch(1).save();
    db.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
            {db::group::customers, db::group::customers, hema});
    books.sale(hema, "2025-10-10").line("Zinc", 4, 100).set("ser_code", series_b).branch(2).save();
    const auto binas =
        books.sale(bina, "2025-07-01").line("Zinc", 6, 100).set("ser_code", series_a).branch(1).save();
    books.receipt(bina, "2025-07-10", 400).settles(binas, 400).set("ser_code", series_a).branch(1).save();
    books.sale(bina, "2025-07-01").line("Zinc", 6, 100).set("ser_code", series_a).branch(2).save_over(binas);

    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(
            year, {{"Asha", asha, {807.21_d, 807.21_d, 807.21_d, 807.21_d}},
                   {"Veda", veda, {-1121.12_d, -396.90_d, -396.90_d, -396.90_d}},
                   {"Hema", hema, {-300_d, -300_d, 100_d, 100_d}},
                   {"Bina", bina, {200_d, 200_d, 200_d, 200_d}},
                   {"TCS collected", year.settings.oth.tcs_in_sale_ac, {-0.81_d, -0.81_d, -0.81_d, -0.81_d}},
                   {"TCS paid", year.settings.oth.tcs_out_ac, {1.12_d, 0.90_d, 0.90_d, 0.90_d}}});
        EXPECT_EQ(ledger_on(year, asha, day("2025-05-31")), 1009.01_d);
        for (const auto& [party, on, series, owed] : {std::tuple(asha, "2025-05-31", 0, 1009.01_d),
                                                      {asha, "2025-06-30", series_a, 807.21_d},
                                                      {asha, "2025-06-30", series_b, 0_d},
                                                      {hema, "2025-07-31", 0, -300_d},
                                                      {hema, "2025-11-30", 0, 100_d},
                                                      {hema, "2025-11-30", series_b, 100_d},
                                                      {bina, "2025-07-31", series_a, 200_d},
                                                      {bina, "2026-03-31", 0, 200_d}})
            EXPECT_EQ(owed_on(year, party, false, day(on), series), owed) << party << " on " << on;
        EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 1121.12_d);
        EXPECT_EQ(owed_on(year, veda, true, day("2025-08-31")), 396.90_d);
        for (const auto& [branch, stands] : {std::pair(1, -400_d), {2, 600_d}})
            EXPECT_EQ(ledger::build_ledger(year, {bina}, {.branch = branch}).closing_balance(), stands)
                << branch;
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Payments to two suppliers made on one cheque, one of them cancelled, with the bank's commission, cleared
/// in the year or still in transit at its end, and a receipt voucher into the bank against bills of three
/// customers. City Bank opens at 5,000 beside a capital of 5,000. Veda sells us 500 and Hari 400 on 01/06;
/// cheque 000777 of 15/06, cleared on 20/06, pays Veda 300 with a commission of 5 and Hari 400 against their
/// purchases; cheque 000779 of 10/09 pays Veda 50 and Hari 50, and Hari's payment is cancelled; cheque
/// 000778 of 30/03/2026, not yet cleared, pays Veda the 150 left and Hari 100 on account. Veda -200 through
/// 31/08, -150 on 30/11, 0 at the end; Hari 0, then 100 at the end. Asha, Bina and Cara are billed 500, 600
/// and 700 on 01/10, and a receipt voucher of 10/10 takes 1,500 into City Bank, 500, 600 and 400 of it
/// against their bills: Cara 300 on 30/11, the others nothing; her cheque of 300 of 31/03/2026, not yet
/// cleared, pays the rest with a bank charge of 10, which stays on the receipt as the party's ledger and the
/// running totals have it. City Bank 5,000 - 705 = 4,295 through 31/08, 4,295 - 50 + 1,500 = 5,745 on
/// 30/11, 5,745 - 250 + 300 = 5,795 at the end; commission 5, bank charges nothing.
TEST(RareAccounts, PaymentsOnOneChequeOneCancelledAndAReceiptAgainstBillsOfThreePartiesAgree) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int hari = books.supplier("Hari", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    books.opening_balance(city, 5000);
    books.opening_balance(books.account("Capital", db::group::capital), -5000);
    const auto vedas = books.purchase(veda, "2025-06-01").line("Iron", 5, 100).save();
    const auto haris = books.purchase(hari, "2025-06-01").line("Iron", 4, 100).save();
    books.payment(veda, "2025-06-15", 300)
        .cheque(city, "000777")
        .commission(5)
        .settles(vedas, 300)
        .set("clear_date", day("2025-06-20"))
        .save();
    books.payment(hari, "2025-06-15", 400)
        .cheque(city, "000777")
        .settles(haris, 400)
        .set("clear_date", day("2025-06-20"))
        .save();
    books.payment(veda, "2025-09-10", 50).cheque(city, "000779").settles(vedas, 50).save();
    books.cancel(books.payment(hari, "2025-09-10", 50).cheque(city, "000779").advance(50).save());
    books.payment(veda, "2026-03-30", 150).cheque(city, "000778").settles(vedas, 150).save();
    books.payment(hari, "2026-03-30", 100).cheque(city, "000778").advance(100).save();
    const auto ashas = books.sale(asha, "2025-10-01").line("Zinc", 5, 100).save();
    const auto binas = books.sale(bina, "2025-10-01").line("Zinc", 6, 100).save();
    const auto caras = books.sale(cara, "2025-10-01").line("Zinc", 7, 100).save();
    books.voucher("2025-10-10", samples::Nature::Receipt)
        .debit(city, 1500)
        .credit(asha, 500)
        .settles(ashas, 500)
        .credit(bina, 600)
        .settles(binas, 600)
        .credit(cara, 400)
        .settles(caras, 400)
        .save();
    books.receipt(cara, "2026-03-31", 300).cheque(city, "900001").commission(10).settles(caras, 300).save();

    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        const int commission = year.settings.ac.bnk_com_ac;
        expect_balances(year, {{"Veda", veda, {-200_d, -200_d, -150_d, 0_d}},
                               {"Hari", hari, {0_d, 0_d, 0_d, 100_d}},
                               {"Asha", asha, {0_d, 0_d, 0_d, 0_d}},
                               {"Bina", bina, {0_d, 0_d, 0_d, 0_d}},
                               {"Cara", cara, {0_d, 0_d, 300_d, 0_d}},
                               {"City Bank", city, {4295_d, 4295_d, 5745_d, 5795_d}},
                               {"commission", commission, {5_d, 5_d, 5_d, 5_d}},
                               {"bank charges", year.settings.ac.bnk_chr_ac, {0_d, 0_d, 0_d, 0_d}}});
        for (const auto& [party, supplier, on, owed] : {std::tuple(veda, true, "2025-08-31", 200_d),
                                                        {veda, true, "2025-11-30", 150_d},
                                                        {veda, true, "2026-03-31", 0_d},
                                                        {hari, true, "2025-11-30", 0_d},
                                                        {hari, true, "2026-03-31", -100_d},
                                                        {cara, false, "2025-11-30", 300_d},
                                                        {cara, false, "2026-03-31", 0_d},
                                                        {bina, false, "2025-11-30", 0_d}})
            EXPECT_EQ(owed_on(year, party, supplier, day(on)), owed) << party << " on " << on;
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Bills with TCS paid in cash in part or whole, and a customer of another state with a return: what the
/// cash registers list, the taxes and every report. Veda sells us 10 at 100 with GST 12% and TCS 1.12 on
/// 05/07, all paid in cash (1,121.12), and 5 at 100 on 10/08, 200 of it in cash: -300 from 31/08. Ila, of
/// another state, is billed 10 at 100 with IGST 18% and TCS 1.18 on 01/09 (1,181.18), 500 of it in cash;
/// 2 come back on 15/09 with IGST and TCS 0.24 (236.24): 1,181.18 - 500 - 236.24 = 444.94 from 30/11, IGST
/// -180 + 36 = -144. Cash -1,121.12 on 31/07, -1,321.12 on 31/08, -821.12 after; the registers list
/// 1,121.12 and 200 paid to Veda and 500 received from Ila.
TEST(RareAccounts, BillsWithTcsPaidInCashAndACustomerOfAnotherStateAgree) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ila = books.customer("Ila", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    books.purchase(veda, "2025-07-05").line("Iron", 10, 100, samples::Gst{12}).tcs(1.12_d).in_cash().save();
    books.purchase(veda, "2025-08-10").line("Iron", 5, 100).cash(200).save();
    const auto ilas = books.sale(ila, "2025-09-01")
                          .line("Zinc", 10, 100, samples::Gst{18})
                          .out_of_state()
                          .tcs(1.18_d)
                          .cash(500)
                          .save();
    EXPECT_EQ(ilas.total, 1181.18_d);
    books.sale_return(ila, "2025-09-15")
        .line("Zinc", 2, 100, samples::Gst{18})
        .out_of_state()
        .tcs(0.24_d)
        .save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        const int igst = one_balance::gst_slab_account(company.db(), "o_igst", 18);
        expect_balances(year, {{"Veda", veda, {0_d, -300_d, -300_d, -300_d}},
                               {"Ila", ila, {0_d, 0_d, 444.94_d, 444.94_d}},
                               {"IGST", igst, {0_d, 0_d, -144_d, -144_d}},
                               {"cash", till, {-1121.12_d, -1321.12_d, -821.12_d, -821.12_d}}});
        EXPECT_EQ(owed_on(year, ila, false, day("2025-09-30")), 444.94_d);
        EXPECT_EQ(owed_on(year, veda, true), 300_d);
        EXPECT_EQ(cash_of(books::cash_paid_register(year, {}).by_party, veda), 1321.12_d);
        EXPECT_EQ(cash_of(books::cash_received_register(year, {}).by_party, ila), 500_d);
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Money taken or paid on account by a cheque not yet in the bank at the year's end, set later against a bill
/// that is then moved out of the year. Kala's cheque of 800 of 01/03/2026 into City Bank stands on account;
/// she is billed 800 on 10/03/2026, the receipt is saved again against the bill, and the bill is saved again
/// dated 05/04/2026, after the year, so that it counts on the year's last day: -800 as on 05/03 and 20/03, 0
/// at the end. Our cheque of 600 of 01/03/2026 to Veda stands on account; he sells us 600 on 10/03/2026, the
/// payment is saved again against the purchase, and the purchase is saved again dated 25/03/2025, before the
/// year, so that it counts in the openings: -600 on every day until the payment, 0 from 01/03. Neither cheque
/// is cleared: City Bank 800 - 600 = 200 at the end, and both stand in the next year's reconciliation.
TEST(RareAccounts, MoneyOnAccountSetAgainstABillMovedOutOfTheYearWithItsChequeInTransitAgrees) {
    TestCompany company;
    samples::Books books(company.db());
    const int kala = books.customer("Kala", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const auto taken = books.receipt(kala, "2026-03-01", 800).cheque(city, "300001").advance(800).save();
    auto bill = books.sale(kala, "2026-03-10").line("Zinc", 8, 100).save();
    books.receipt(kala, "2026-03-01", 800).cheque(city, "300001").settles(bill, 800).save_over(taken);
    bill = books.sale(kala, "2026-04-05").line("Zinc", 8, 100).save_over(bill);
    const auto paid = books.payment(veda, "2026-03-01", 600).cheque(city, "400001").advance(600).save();
    auto bought = books.purchase(veda, "2026-03-10").line("Iron", 6, 100).save();
    books.payment(veda, "2026-03-01", 600).cheque(city, "400001").settles(bought, 600).save_over(paid);
    bought = books.purchase(veda, "2025-03-25").line("Iron", 6, 100).save_over(bought);
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(year, {{"Kala", kala, {0_d, 0_d, 0_d, 0_d}},
                               {"Veda", veda, {-600_d, -600_d, -600_d, 0_d}},
                               {"City Bank", city, {0_d, 0_d, 0_d, 200_d}}});
        for (const auto& [on, hers, his] : {std::tuple("2025-11-30", 0_d, 600_d),
                                            {"2026-03-05", -800_d, 0_d},
                                            {"2026-03-20", -800_d, 0_d},
                                            {"2026-03-31", 0_d, 0_d}}) {
            EXPECT_EQ(ledger_on(year, kala, day(on)), hers) << on;
            EXPECT_EQ(owed_on(year, kala, false, day(on)), hers) << on;
            EXPECT_EQ(owed_on(year, veda, true, day(on)), his) << on;
        }
    }
    one_balance::expect_the_carry_agrees(company);
}

/// A receipt that another program set against bills of three parties of one group, the head office's and two
/// of its branches'. Asha, Bina and Cara, in a group of their own, are billed 500, 600 and 700 on 01/10;
/// Asha's receipt of 1,500 of 10/10 is set 500 against her bill, 600 against Bina's and 400 against Cara's.
/// The books credit Asha alone: Asha -1,000, Bina 600, Cara 700 from 30/11, and every report holds them so.
TEST(RareAccounts, AReceiptSetAgainstBillsOfThreePartiesOfOneGroupStandsOnItsOwnParty) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.insert("t_group", {{"group_code", "900"},
                             {"group_name", "Town Traders"},
                             {"under", db::group::customers},
                             {"org_group", db::group::customers},
                             {"depth", 1},
                             {"ent_type", 'A'}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}, {"group_code", "900"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}, {"group_code", "900"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}, {"group_code", "900"}});
    const int city = books.bank("City Bank");
    const auto ashas = books.sale(asha, "2025-10-01").line("Zinc", 5, 100).save();
    const auto binas = books.sale(bina, "2025-10-01").line("Zinc", 6, 100).save();
    const auto caras = books.sale(cara, "2025-10-01").line("Zinc", 7, 100).save();
    books.receipt(asha, "2025-10-10", 1500)
        .cheque(city)
        .settles(ashas, 500)
        .settles(binas, 600)
        .settles(caras, 400)
        .save();
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year, {{"Asha", asha, {0_d, 0_d, -1000_d, -1000_d}},
                               {"Bina", bina, {0_d, 0_d, 600_d, 600_d}},
                               {"Cara", cara, {0_d, 0_d, 700_d, 700_d}}});
        for (const auto& [party, owed] : {std::pair(asha, -1000_d), {bina, 600_d}, {cara, 700_d}})
            EXPECT_EQ(owed_on(year, party, false), owed) << party;
    }
    one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
    one_balance::expect_the_carry_agrees(company);
}

/// A payment, a credit note and a journal line that another program set against another party's purchase or
/// bill, each standing as its own document's advance. Veda and Hari sell us 1,000 and 800 on 01/06; our
/// payment of 700 to Veda of 10/06 is set 300 against his purchase and 400 against Hari's: Veda -300, Hari
/// -800, owed 300 and 800. Asha and Bina are billed 500 and 600 on 01/10; our credit note of 200 to Asha of
/// 05/10 and a receipt voucher of 20/10 that credits her 300 are set against Bina's bill: Asha 0, Bina 600.
/// Another program then deletes the payment: Veda is owed 1,000, Hari 800, and Hari's purchase stays unpaid.
TEST(RareAccounts, APaymentANoteAndAVoucherLineSetAgainstAnotherPartysItemsStandOnTheirOwnParty) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int hari = books.supplier("Hari", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int rebate = books.expense("Rebate");
    const auto vedas = books.purchase(veda, "2025-06-01").line("Iron", 10, 100).save();
    const auto haris = books.purchase(hari, "2025-06-01").line("Iron", 8, 100).save();
    const auto payment =
        books.payment(veda, "2025-06-10", 700).cheque(city).settles(vedas, 300).settles(haris, 400).save();
    books.sale(asha, "2025-10-01").line("Zinc", 5, 100).save();
    const auto binas = books.sale(bina, "2025-10-01").line("Zinc", 6, 100).save();
    books.credit_note_to(asha, "2025-10-05", rebate).amount(200).settles(binas, 200).save();
    books.voucher("2025-10-20", samples::Nature::Receipt)
        .debit(city, 300)
        .credit(asha, 300)
        .settles(binas, 300)
        .save();
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year, {{"Veda", veda, {-300_d, -300_d, -300_d, -300_d}},
                               {"Hari", hari, {-800_d, -800_d, -800_d, -800_d}},
                               {"Asha", asha, {0_d, 0_d, 0_d, 0_d}},
                               {"Bina", bina, {0_d, 0_d, 600_d, 600_d}}});
        for (const auto& [party, supplier, owed] :
             {std::tuple(veda, true, 300_d), {hari, true, 800_d}, {asha, false, 0_d}, {bina, false, 600_d}})
            EXPECT_EQ(owed_on(year, party, supplier), owed) << party;
    }
    one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
    one_balance::expect_the_carry_agrees(company);
    db.exec("DELETE FROM draft WHERE d_rec_no = ?", {payment.key});
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {haris.key}), 0_d);
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, veda, true), 1000_d);
    EXPECT_EQ(owed_on(year, hari, true), 800_d);
    one_balance::expect_correction_keeps_and_reports_agree(db, year);
}

/// Our debit note to one supplier that another program set against another supplier's purchase. Veda and Hari
/// sell us 1,000 and 800 on 01/06; our debit note of 200 to Veda of 05/06 is set 200 against Hari's purchase:
/// it pays nothing there, and stands open on Veda's account. Veda -800, Hari -800 from 31/07, owed 800 each,
/// and so in the next year.
TEST(RareAccounts, ADebitNoteSetAgainstAnotherSuppliersPurchaseStandsOpenOnItsOwnSupplier) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int hari = books.supplier("Hari", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(veda, "2025-06-01").line("Iron", 10, 100).save();
    const auto haris = books.purchase(hari, "2025-06-01").line("Iron", 8, 100).save();
    books.debit_note_to(veda, "2025-06-05", rebate).amount(200).settles(haris, 200).save();
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year, {{"Veda", veda, {-800_d, -800_d, -800_d, -800_d}},
                               {"Hari", hari, {-800_d, -800_d, -800_d, -800_d}}});
        for (const int party : {veda, hari})
            EXPECT_EQ(owed_on(year, party, true), 800_d) << party;
    }
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {haris.key}), 0_d);
    one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
    one_balance::expect_the_carry_agrees(company);
}

/// A bill cancelled or made live again by its mark alone, by another program, before or after that program
/// gave the receipt set against it to another party. Dina is billed 400 on 05/07 and pays it on 10/07; the
/// receipt then stands on Esha's account (-400) and the bill on Dina's: 400 while live, nothing cancelled.
TEST(RareAccounts, ABillMarkedCancelledOrLiveAroundItsReceiptMovedStandsOnItsOwnParty) {
    struct Case {
        const char* name;
        std::vector<char> steps; ///< 'M' moves the receipt, 'X' cancels the bill by its mark, 'L' resumes it
        Decimal dina;
    };
    for (const Case& c :
         {Case{"moved, then cancelled", {'M', 'X'}, 0_d}, Case{"cancelled, then moved", {'X', 'M'}, 0_d},
          Case{"moved, cancelled, resumed", {'M', 'X', 'L'}, 400_d},
          Case{"cancelled, moved, resumed", {'X', 'M', 'L'}, 400_d}}) {
        SCOPED_TRACE(c.name);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int dina = books.customer("Dina", {{"balmthd", "B"}});
        const int esha = books.customer("Esha", {{"balmthd", "B"}});
        const auto dinas = books.sale(dina, "2025-07-05").line("Zinc", 4, 100).save();
        const auto paid = books.receipt(dina, "2025-07-10", 400).settles(dinas, 400).save();
        for (const char step : c.steps)
            if (step == 'M')
                db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {esha, paid.key});
            else
                db.exec("UPDATE c_order SET bil_status = ? WHERE order_no = ?",
                        {step == 'X' ? "X" : "", dinas.key});
        expect_every_report_agrees(company);
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            expect_balances(year, {{"Dina", dina, {c.dina, c.dina, c.dina, c.dina}},
                                   {"Esha", esha, {-400_d, -400_d, -400_d, -400_d}}});
            EXPECT_EQ(owed_on(year, dina, false), c.dina);
            EXPECT_EQ(owed_on(year, esha, false), -400_d);
        }
        one_balance::expect_the_carry_agrees(company);
    }
}

/// The receipt of Asha set against bills of Bina and Cara as above, one of the bills then cancelled, removed
/// or made live again: what Asha's receipt set against another party's bill stands as her advance whatever
/// becomes of that bill, and her own bill cancelled puts its 500 on account too. Asha -1,000 but -1,500 with
/// her own bill cancelled or removed; Bina 600, nothing while her bill is cancelled or gone; Cara 700.
TEST(RareAccounts,
     ABillOfAnotherPartyWithAReceiptSetAgainstItCancelledRemovedOrResumedLeavesTheReceiptWhole) {
    struct Case {
        const char* name;
        char whose;              ///< 'A' Asha's own bill, 'B' Bina's
        std::vector<char> steps; ///< 'X' cancels it, 'M' cancels it by its mark alone, 'L' resumes it by its
                                 ///< mark, 'D' removes it, 'T' gives it to Dina and 'O' to Asha by its party,
                                 ///< 'W' saves it again under Dina
        std::array<Decimal, 3> owed;
        Decimal dina{};
    };
    for (const Case& c :
         {Case{"Bina's cancelled", 'B', {'X'}, {-1000_d, 0_d, 700_d}},
          Case{"Bina's cancelled by its mark", 'B', {'M'}, {-1000_d, 0_d, 700_d}},
          Case{"Bina's cancelled by its mark and resumed", 'B', {'M', 'L'}, {-1000_d, 600_d, 700_d}},
          Case{"Bina's cancelled and resumed", 'B', {'X', 'L'}, {-1000_d, 600_d, 700_d}},
          Case{"Bina's removed", 'B', {'D'}, {-1000_d, 0_d, 700_d}},
          Case{"Asha's cancelled by its mark", 'A', {'M'}, {-1500_d, 600_d, 700_d}},
          Case{"Asha's cancelled by its mark and resumed", 'A', {'M', 'L'}, {-1000_d, 600_d, 700_d}},
          Case{"Asha's removed", 'A', {'D'}, {-1500_d, 600_d, 700_d}},
          Case{"Bina's given to Dina", 'B', {'T'}, {-1000_d, 0_d, 700_d}, 600_d},
          Case{"Bina's given to Asha", 'B', {'O'}, {-400_d, 0_d, 700_d}},
          Case{"Bina's saved again under Dina", 'B', {'W'}, {-1000_d, 0_d, 700_d}, 600_d}}) {
        SCOPED_TRACE(c.name);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int bina = books.customer("Bina", {{"balmthd", "B"}});
        const int cara = books.customer("Cara", {{"balmthd", "B"}});
        const int dina = books.customer("Dina", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto ashas = books.sale(asha, "2025-10-01").line("Zinc", 5, 100).save();
        const auto binas = books.sale(bina, "2025-10-01").line("Zinc", 6, 100).save();
        const auto caras = books.sale(cara, "2025-10-01").line("Zinc", 7, 100).save();
        books.receipt(asha, "2025-10-10", 1500)
            .cheque(city)
            .settles(ashas, 500)
            .settles(binas, 600)
            .settles(caras, 400)
            .save();
        const samples::Saved& bill = c.whose == 'A' ? ashas : binas;
        for (const char step : c.steps)
            switch (step) {
            case 'X': books.cancel(bill); break;
            case 'M': books.cancel_by_its_mark(bill); break;
            case 'D': books.remove(bill); break;
            case 'W': books.sale(dina, "2025-10-01").line("Zinc", 6, 100).save_over(bill); break;
            case 'T':
            case 'O':
                for (const char* sales : {"c_order", "bsales"})
                    db.exec(std::string("UPDATE ") + sales + " SET ledcode = ? WHERE order_no = ?",
                            {step == 'T' ? dina : asha, bill.key});
                break;
            default: db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill.key});
            }
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            for (std::size_t place = 0; const int party : {asha, bina, cara}) {
                EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), c.owed[place]) << party;
                EXPECT_EQ(owed_on(year, party, false), c.owed[place]) << party;
                ++place;
            }
            EXPECT_EQ(owed_on(year, dina, false), c.dina);
        }
        one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
        one_balance::expect_the_carry_agrees(company);
    }
}

/// Our payment to Veda set by another program against Hari's purchase as well as his own, Hari's purchase
/// then cancelled by its mark alone, made live again, or given to Veda. Veda and Hari sell us 1,000 and 800
/// on 01/06; the payment of 700 of 10/06 is set 300 against Veda's purchase and 400 against Hari's: Veda owed
/// 300 whatever becomes of Hari's purchase, but 1,100 once it is his; Hari 800, nothing while it is cancelled
/// or Veda's. Hari's purchase is paid nothing on before and after (before, -400 once cancelled).
TEST(RareAccounts,
     APurchaseOfAnotherSupplierWithAPaymentSetAgainstItCancelledOrResumedLeavesThePaymentWhole) {
    struct Case {
        const char* name;
        std::vector<char>
            steps; ///< 'M' cancels it by its mark, 'L' makes it live again, 'V' gives it to Veda
        Decimal veda;
        Decimal hari;
    };
    for (const Case& c :
         {Case{"cancelled", {'M'}, 300_d, 0_d}, Case{"cancelled and resumed", {'M', 'L'}, 300_d, 800_d},
          Case{"given to Veda", {'V'}, 1100_d, 0_d}}) {
        SCOPED_TRACE(c.name);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int hari = books.supplier("Hari", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto vedas = books.purchase(veda, "2025-06-01").line("Iron", 10, 100).save();
        const auto haris = books.purchase(hari, "2025-06-01").line("Iron", 8, 100).save();
        books.payment(veda, "2025-06-10", 700).cheque(city).settles(vedas, 300).settles(haris, 400).save();
        for (const char step : c.steps)
            if (step == 'V')
                db.exec("UPDATE purchase SET ledcode = ? WHERE pno = ?", {veda, haris.key});
            else
                db.exec("UPDATE purchase SET inv_stat = ? WHERE pno = ?",
                        {step == 'M' ? "X" : "", haris.key});
        for (const char* table : {"purchase", "bpurchase"})
            EXPECT_EQ(db.value<Decimal>(std::string("SELECT paid_amt FROM ") + table + " WHERE pno = ?",
                                        {haris.key}),
                      0_d)
                << table;
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            EXPECT_EQ(ledger_on(year, veda, day("2026-03-31")), -c.veda);
            EXPECT_EQ(ledger_on(year, hari, day("2026-03-31")), -c.hari);
            EXPECT_EQ(owed_on(year, veda, true), c.veda);
            EXPECT_EQ(owed_on(year, hari, true), c.hari);
        }
        one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
        one_balance::expect_the_carry_agrees(company);
    }
}

/// A discounted bill with a scheme and TCS rounded to the rupee, paid by a receipt voucher less a bank charge
/// and a discount; a supplier's debit and credit notes of one day; and a journal of two parties, on two
/// branches. Asha is billed 10 at 100 less 10% and a scheme of 50, with GST 12% on the 850 left (51 + 51) and
/// TCS 0.95, 952.95 rounded to 953 on 10/06 in branch 1; a receipt voucher of branch 2 of 10/09 takes 900
/// into City Bank, 3 to bank charges and 50 to Discount against her bill: 953 through 31/08, 0 after. Veda
/// sells us 10 at 100 on 05/05 in branch 2; on 20/06 his debit note of 100 and his credit note of 40 stand on
/// account, and our cheque of 500 of 15/10 pays his purchase in part: he is owed 1,000 + 100 - 40 = 1,060
/// through 31/08, 560 after. Bina and Cara are billed 400 and 600 on 01/07; a journal of 15/08 moves Bina's
/// 400 to Cara, set against Bina's bill, and Cara pays her bill in cash on 10/12: Bina 400 on 31/07, 0 after;
/// Cara 600, 1,000, 1,000, 400. City Bank 900 - 500 = 400 from 30/11; the till 600 at the end.
TEST(RareAccounts, ADiscountedBillWithSchemeAndTcsNotesOfOneDayAndMoneyBetweenTwoPartiesAgree) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int till = books.control_account("cash_ac");
    const int charges = books.control_account("bnk_chr_ac");
    const int discount = books.expense("Discount");
    const int rebate = books.expense("Rebate");
    const auto ashas = books.sale(asha, "2025-06-10")
                           .line("Zinc", 10, 100, samples::Gst{12})
                           .discount(10)
                           .scheme(50)
                           .tcs(0.95_d)
                           .rounded()
                           .branch(1)
                           .save();
    EXPECT_EQ(ashas.total, 953_d);
    books.voucher("2025-09-10", samples::Nature::Receipt)
        .debit(city, 900)
        .debit(charges, 3)
        .debit(discount, 50)
        .credit(asha, 953)
        .settles(ashas, 953)
        .branch(2)
        .save();
    const auto vedas = books.purchase(veda, "2025-05-05").line("Iron", 10, 100).branch(2).save();
    books.debit_note_from(veda, "2025-06-20", rebate).amount(100).branch(1).save();
    books.credit_note_from(veda, "2025-06-20", rebate).amount(40).branch(1).save();
    books.payment(veda, "2025-10-15", 500).cheque(city).settles(vedas, 500).branch(1).save();
    const auto binas = books.sale(bina, "2025-07-01").line("Zinc", 4, 100).branch(2).save();
    const auto caras = books.sale(cara, "2025-07-01").line("Zinc", 6, 100).branch(2).save();
    books.voucher("2025-08-15").debit(cara, 400).credit(bina, 400).settles(binas, 400).branch(1).save();
    books.receipt(cara, "2025-12-10", 600).settles(caras, 600).branch(2).save();

    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(year, {{"Asha", asha, {953_d, 953_d, 0_d, 0_d}},
                               {"Veda", veda, {-1060_d, -1060_d, -560_d, -560_d}},
                               {"Bina", bina, {400_d, 0_d, 0_d, 0_d}},
                               {"Cara", cara, {600_d, 1000_d, 1000_d, 400_d}},
                               {"City Bank", city, {0_d, 0_d, 400_d, 400_d}},
                               {"bank charges", charges, {0_d, 0_d, 3_d, 3_d}},
                               {"Discount", discount, {0_d, 0_d, 50_d, 50_d}},
                               {"cash", till, {0_d, 0_d, 0_d, 600_d}}});
        for (const auto& [party, supplier, on, owed] : {std::tuple(asha, false, "2025-07-31", 953_d),
                                                        {asha, false, "2025-11-30", 0_d},
                                                        {veda, true, "2025-07-31", 1060_d},
                                                        {veda, true, "2025-11-30", 560_d},
                                                        {bina, false, "2025-07-31", 400_d},
                                                        {bina, false, "2025-08-31", 0_d},
                                                        {cara, false, "2025-08-31", 1000_d},
                                                        {cara, false, "2026-03-31", 400_d}})
            EXPECT_EQ(owed_on(year, party, supplier, day(on)), owed) << party << " on " << on;
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Money set by another program against an item on its own side of the party's account: a receipt, or a
/// receipt voucher's line crediting her, against a purchase from the customer who pays it; a payment, or a
/// payment voucher's line debiting her, against a bill of the customer it is paid to. Each is credited or
/// debited to the party as the item is, so it pays nothing there and stands on account beside it, as the
/// ledger holds both. Hema is billed 1,000 on 01/05 and sells us 3 at 100 on 10/05; her 200 of 20/05 is set
/// against that purchase: 1,000 - 300 - 200 = 500 from 20/05 (700 on 15/05). Asha is billed 1,000 on 01/06
/// and our 200 to her of 10/06 is set against the bill: 1,000 + 200 = 1,200. The purchase and the bill keep
/// nothing paid, and a balance correction changes nothing.
TEST(RareAccounts, MoneySetAgainstAnItemOnItsOwnSideOfThePartysAccountStandsOnAccount) {
    for (const bool by_voucher : {false, true}) {
        SCOPED_TRACE(by_voucher ? "voucher lines" : "a receipt and a payment");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int hema = books.customer("Hema", {{"balmthd", "B"}});
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        books.sale(hema, "2025-05-01").line("Zinc", 10, 100).save();
        const auto from_hema = books.purchase(hema, "2025-05-10").line("Iron", 3, 100).save();
        const auto ashas = books.sale(asha, "2025-06-01").line("Zinc", 10, 100).save();
        if (by_voucher) {
            books.voucher("2025-05-20", samples::Nature::Receipt)
                .debit(city, 200)
                .credit(hema, 200)
                .settles(from_hema, 200)
                .save();
            books.voucher("2025-06-10", samples::Nature::Payment)
                .debit(asha, 200)
                .settles(ashas, 200)
                .credit(city, 200)
                .save();
        } else {
            books.receipt(hema, "2025-05-20", 200).cheque(city).settles(from_hema, 200).save();
            books.payment(asha, "2025-06-10", 200).cheque(city).settles(ashas, 200).save();
        }
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {from_hema.key}), 0_d);
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {ashas.key}), 0_d);
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            expect_every_month_agrees(year);
            expect_balances(year, {{"Hema", hema, {500_d, 500_d, 500_d, 500_d}},
                                   {"Asha", asha, {1200_d, 1200_d, 1200_d, 1200_d}},
                                   {"City Bank", city, {0_d, 0_d, 0_d, 0_d}}});
            for (const auto& [party, on, owed] : {std::tuple(hema, "2025-05-15", 700_d),
                                                  {hema, "2025-05-31", 500_d},
                                                  {hema, "2026-03-31", 500_d},
                                                  {asha, "2025-06-05", 1000_d},
                                                  {asha, "2025-06-30", 1200_d},
                                                  {asha, "2026-03-31", 1200_d}})
                EXPECT_EQ(owed_on(year, party, false, day(on)), owed) << party << " on " << on;
        }
        one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
        one_balance::expect_the_carry_agrees(company);
    }
}

/// The same money moved afterwards by another program to another party lets the former party's item go
/// without taking from it what it never paid there. Hema's 200 against her purchase of 300 goes to Bina:
/// Hema 1,000 - 300 = 700, Bina -200, and the purchase keeps nothing paid (not -200). Our 200 against Asha's
/// bill of 1,000 goes to Cara: Asha owes 1,000, Cara 200, and the bill keeps nothing paid (not -200). A
/// receipt set against its payer's own bill took from it, and its move gives that back: 200, then 0.
TEST(RareAccounts, MoneyOnItsItemsSideMovedToAnotherPartyTakesNothingFromTheItem) {
    for (const bool by_voucher : {false, true}) {
        SCOPED_TRACE(by_voucher ? "voucher lines" : "a receipt and a payment");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int hema = books.customer("Hema", {{"balmthd", "B"}});
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int bina = books.customer("Bina", {{"balmthd", "B"}});
        const int cara = books.customer("Cara", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        books.sale(hema, "2025-05-01").line("Zinc", 10, 100).save();
        const auto from_hema = books.purchase(hema, "2025-05-10").line("Iron", 3, 100).save();
        const auto ashas = books.sale(asha, "2025-06-01").line("Zinc", 10, 100).save();
        if (by_voucher) {
            const auto received = books.voucher("2025-05-20", samples::Nature::Receipt)
                                      .debit(city, 200)
                                      .credit(hema, 200)
                                      .settles(from_hema, 200)
                                      .save();
            const auto paid = books.voucher("2025-06-10", samples::Nature::Payment)
                                  .debit(asha, 200)
                                  .settles(ashas, 200)
                                  .credit(city, 200)
                                  .save();
            db.exec("UPDATE vouchar SET ledcode = ? WHERE vno = ? AND ledcode = ?",
                    {bina, received.key, hema});
            db.exec("UPDATE vouchar SET ledcode = ? WHERE vno = ? AND ledcode = ?", {cara, paid.key, asha});
        } else {
            const auto received =
                books.receipt(hema, "2025-05-20", 200).cheque(city).settles(from_hema, 200).save();
            const auto paid = books.payment(asha, "2025-06-10", 200).cheque(city).settles(ashas, 200).save();
            db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {bina, received.key});
            db.exec("UPDATE draft SET paid_to = ? WHERE d_rec_no = ?", {cara, paid.key});
        }
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {from_hema.key}), 0_d);
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {ashas.key}), 0_d);
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        for (const auto& [party, balance] :
             {std::pair(hema, 700_d), {bina, -200_d}, {asha, 1000_d}, {cara, 200_d}, {city, 0_d}})
            EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), balance) << party;
        EXPECT_EQ(owed_on(year, hema, false, day("2026-03-31")), 700_d);
        EXPECT_EQ(owed_on(year, asha, false, day("2026-03-31")), 1000_d);
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
        one_balance::expect_the_carry_agrees(company);
    }
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int hema = books.customer("Hema", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const auto hemas = books.sale(hema, "2025-05-01").line("Zinc", 10, 100).save();
    const auto received = books.receipt(hema, "2025-05-20", 200).settles(hemas, 200).save();
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {hemas.key}), 200_d);
    db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {bina, received.key});
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {hemas.key}), 0_d);
    one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
}

/// Money turned by another program to the other side of the party it keeps, by a receipt's nature and parties
/// or a voucher's sides flipped: its splits stay, and what they take from their items follows the side it
/// stands on at once, as the readers take them. Asha is billed 1,000 on 01/05 and her 400 of 10/05 set
/// against the bill is turned into our payment to her, on the bill's own side: 1,000 + 400 = 1,400, the bill
/// paid 400 -> 0. Veda sells us 800 on 01/05 and our 300 of 10/05 set against it is turned into his receipt:
/// he is owed 800 + 300 = 1,100, the purchase paid 300 -> 0. Hema is billed 1,000 and sells us 300 on 01/05;
/// her 200 of 10/05 set against that purchase, on its own side, paid nothing there; turned into our payment
/// to her it pays it: 1,000 - (300 - 200) = 900, the purchase paid 0 -> 200. Turned back, each pays what it
/// paid. A balance correction then changes nothing.
TEST(RareAccounts, MoneyTurnedToTheOtherSideOfItsPartyTakesFromItsItemsAsItStands) {
    for (const bool by_voucher : {false, true}) {
        SCOPED_TRACE(by_voucher ? "voucher lines" : "receipts and payments");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int hema = books.customer("Hema", {{"balmthd", "B"}});
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
        const auto vedas = books.purchase(veda, "2025-05-01").line("Iron", 8, 100).save();
        books.sale(hema, "2025-05-01").line("Zinc", 10, 100).save();
        const auto from_hema = books.purchase(hema, "2025-05-01").line("Iron", 3, 100).save();
        std::function<void()> turn;
        if (by_voucher) {
            const std::array vouchers{books.voucher("2025-05-10", samples::Nature::Receipt)
                                          .debit(city, 400)
                                          .credit(asha, 400)
                                          .settles(ashas, 400)
                                          .save(),
                                      books.voucher("2025-05-10", samples::Nature::Payment)
                                          .debit(veda, 300)
                                          .settles(vedas, 300)
                                          .credit(city, 300)
                                          .save(),
                                      books.voucher("2025-05-10", samples::Nature::Receipt)
                                          .debit(city, 200)
                                          .credit(hema, 200)
                                          .settles(from_hema, 200)
                                          .save()};
            turn = [&db, vouchers] {
                for (const auto& voucher : vouchers)
                    db.exec("UPDATE vouchar SET cr_dr = IF(cr_dr = 'C', 'D', 'C') WHERE vno = ?",
                            {voucher.key});
            };
        } else {
            const std::array drafts{
                std::tuple(books.receipt(asha, "2025-05-10", 400).cheque(city).settles(ashas, 400).save().key,
                           asha),
                std::tuple(books.payment(veda, "2025-05-10", 300).cheque(city).settles(vedas, 300).save().key,
                           veda),
                std::tuple(
                    books.receipt(hema, "2025-05-10", 200).cheque(city).settles(from_hema, 200).save().key,
                    hema)};
            // A receipt from the party becomes our payment to him, and back, by each row's own columns.
            turn = [&db, drafts, city] {
                for (const auto& [draft, party] : drafts) {
                    const bool receipt =
                        db.value<QString>("SELECT dd_nature FROM draft WHERE d_rec_no = ?", {draft}) != "O";
                    db.exec("UPDATE draft SET dd_nature = ?, paid_by = ?, paid_to = ? WHERE d_rec_no = ?",
                            {receipt ? "O" : "I", receipt ? city : party, receipt ? party : city, draft});
                }
            };
        }
        const auto expect_paid = [&](Decimal sale, Decimal purchase, Decimal hemas) {
            for (const char* sales : {"c_order", "bsales"})
                EXPECT_EQ(
                    db.value<Decimal>(std::string("SELECT paid_amt FROM ") + sales + " WHERE order_no = ?",
                                      {ashas.key}),
                    sale)
                    << sales;
            for (const char* purchases : {"purchase", "bpurchase"})
                for (const auto& [pno, paid] : {std::pair(vedas.key, purchase), {from_hema.key, hemas}})
                    EXPECT_EQ(db.value<Decimal>(
                                  std::string("SELECT paid_amt FROM ") + purchases + " WHERE pno = ?", {pno}),
                              paid)
                        << purchases << " " << pno;
        };
        expect_paid(400_d, 300_d, 0_d);
        turn();
        expect_paid(0_d, 0_d, 200_d);
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            for (const auto& [party, balance] : {std::pair(asha, 1400_d), {veda, -1100_d}, {hema, 900_d}})
                EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), balance) << party;
            EXPECT_EQ(owed_on(year, asha, false), 1400_d);
            EXPECT_EQ(owed_on(year, veda, true), 1100_d);
            EXPECT_EQ(owed_on(year, hema, false), 900_d);
        }
        one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
        turn();
        expect_paid(400_d, 300_d, 0_d);
        one_balance::expect_correction_keeps_and_reports_agree(db, company.year());
    }
}

/// Money another program set against a third party's item, moved, deleted or cancelled by another program:
/// its splits come off their items as they took while it stood, by the party and side it stood on then.
/// Veda and Hari sell us 1,000 and 800; our 700 to Veda is set 300 against Veda's purchase and 400 against
/// Hari's, which pays nothing there (paid 300 and 0). Moved to Gita, Veda's purchase is paid 300 -> 0 and
/// Hari's stays at 0 (not -400): owed 1,000 and 800. Bina is billed 600 and Asha's credit note of 200 set
/// against that bill pays nothing there; moved to Cara, Bina's bill stays at 0 (not -200). Hema is billed
/// 1,000 and sells us 300; her 200 against that purchase, on its own side, paid nothing there: deleted, the
/// purchase stays at 0 (not -200). Asha's 400 against her own bill of 500, cancelled and turned into our
/// payment to her by one change (a voucher deleted), takes her bill's 400 back: paid 400 -> 0, she owes
/// 500.
TEST(RareAccounts, MoneyMovedDeletedOrCancelledGivesBackOnlyWhatItTookAsItStood) {
    for (const bool by_voucher : {false, true}) {
        SCOPED_TRACE(by_voucher ? "voucher lines" : "payments and receipts");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int hari = books.supplier("Hari", {{"balmthd", "B"}});
        const int gita = books.supplier("Gita", {{"balmthd", "B"}});
        const int hema = books.customer("Hema", {{"balmthd", "B"}});
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int bina = books.customer("Bina", {{"balmthd", "B"}});
        const int cara = books.customer("Cara", {{"balmthd", "B"}});
        const int city = books.bank("City Bank");
        const int rebate = books.expense("Rebate");
        const auto vedas = books.purchase(veda, "2025-06-01").line("Iron", 10, 100).save();
        const auto haris = books.purchase(hari, "2025-06-01").line("Iron", 8, 100).save();
        books.sale(hema, "2025-05-01").line("Zinc", 10, 100).save();
        const auto from_hema = books.purchase(hema, "2025-05-01").line("Iron", 3, 100).save();
        const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 5, 100).save();
        const auto binas = books.sale(bina, "2025-05-01").line("Zinc", 6, 100).save();
        const auto note =
            books.credit_note_to(asha, "2025-06-05", rebate).amount(200).settles(binas, 200).save();
        const auto paid_on = [&](const char* table, const char* key, int item) {
            return db.value<Decimal>(std::string("SELECT paid_amt FROM ") + table + " WHERE " + key + " = ?",
                                     {item});
        };
        if (by_voucher) {
            const auto paid = books.voucher("2025-06-10", samples::Nature::Payment)
                                  .debit(veda, 700)
                                  .settles(vedas, 300)
                                  .settles(haris, 400)
                                  .credit(city, 700)
                                  .save();
            const auto received = books.voucher("2025-05-20", samples::Nature::Receipt)
                                      .debit(city, 200)
                                      .credit(hema, 200)
                                      .settles(from_hema, 200)
                                      .save();
            const auto from_asha = books.voucher("2025-05-20", samples::Nature::Receipt)
                                       .debit(city, 400)
                                       .credit(asha, 400)
                                       .settles(ashas, 400)
                                       .save();
            EXPECT_EQ(paid_on("purchase", "pno", haris.key), 0_d);
            EXPECT_EQ(paid_on("c_order", "order_no", ashas.key), 400_d);
            db.exec("UPDATE vouchar SET ledcode = ? WHERE vno = ? AND ledcode = ?", {gita, paid.key, veda});
            for (const auto& voucher : {received, from_asha})
                db.exec("DELETE FROM vouchar WHERE vno = ?", {voucher.key});
        } else {
            const auto paid = books.payment(veda, "2025-06-10", 700)
                                  .cheque(city)
                                  .settles(vedas, 300)
                                  .settles(haris, 400)
                                  .save();
            const auto received =
                books.receipt(hema, "2025-05-20", 200).cheque(city).settles(from_hema, 200).save();
            const auto from_asha =
                books.receipt(asha, "2025-05-20", 400).cheque(city).settles(ashas, 400).save();
            EXPECT_EQ(paid_on("purchase", "pno", haris.key), 0_d);
            EXPECT_EQ(paid_on("c_order", "order_no", ashas.key), 400_d);
            db.exec("UPDATE draft SET paid_to = ? WHERE d_rec_no = ?", {gita, paid.key});
            db.exec("DELETE FROM draft WHERE d_rec_no = ?", {received.key});
            db.exec(
                "UPDATE draft SET dd_status = 'X', dd_nature = 'O', paid_by = ?, paid_to = ? WHERE d_rec_no = ?",
                {city, asha, from_asha.key});
        }
        db.exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?", {cara, note.key});
        for (const auto& [table, key, item, paid] : {std::tuple("purchase", "pno", vedas.key, 0_d),
                                                     {"bpurchase", "pno", vedas.key, 0_d},
                                                     {"purchase", "pno", haris.key, 0_d},
                                                     {"bpurchase", "pno", haris.key, 0_d},
                                                     {"purchase", "pno", from_hema.key, 0_d},
                                                     {"bpurchase", "pno", from_hema.key, 0_d},
                                                     {"c_order", "order_no", binas.key, 0_d},
                                                     {"bsales", "order_no", binas.key, 0_d},
                                                     {"c_order", "order_no", ashas.key, 0_d},
                                                     {"bsales", "order_no", ashas.key, 0_d}})
            EXPECT_EQ(paid_on(table, key, item), paid) << table << " " << item;
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        for (const auto& [party, supplier, owed] : {std::tuple(veda, true, 1000_d),
                                                    {hari, true, 800_d},
                                                    {bina, false, 600_d},
                                                    {asha, false, 500_d},
                                                    {hema, false, 700_d}})
            EXPECT_EQ(owed_on(year, party, supplier), owed) << party;
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
}

/// A note turned by another program into the other kind on the party it keeps. Asha is billed 500 and our
/// credit note of 200 to her is set against the bill: paid 200, she owes 300. Turned into a debit note to
/// her, it stands on the bill's own side and pays nothing there: she owes 500 + 200 = 700 at once, and the
/// bill's paid figure goes 200 -> 0 at once too; turned back, she owes 300 again and the figure goes back to
/// 200. The books are marked all the same, so that the next opening writes the note's own figure of what it
/// used (200, then 0, then 200), which no trigger of its own row can write; that correction changes no
/// bill. Veda's credit note of 100 to us against his purchase of 500 turns and pays it likewise.
TEST(RareAccounts, ANoteTurnedIntoTheOtherKindTakesFromItsItemsAsItStands) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 5, 100).save();
    const auto note = books.credit_note_to(asha, "2025-06-05", rebate).amount(200).settles(ashas, 200).save();
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const auto vedas = books.purchase(veda, "2025-05-01").line("Iron", 5, 100).save();
    const auto from_veda =
        books.credit_note_from(veda, "2025-06-05", rebate).amount(100).settles(vedas, 100).save();
    for (const auto& [credit_nt, owed, paid] : {std::tuple(0, 700_d, 0_d), {1, 300_d, 200_d}}) {
        SCOPED_TRACE(credit_nt);
        db.exec("UPDATE schema_version SET correct_balances = 0");
        db.exec("UPDATE return1 SET credit_nt = ? WHERE return_no IN (?, ?)",
                {credit_nt, note.key, from_veda.key});
        EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 1);
        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, asha, day("2026-03-31")), owed);
        EXPECT_EQ(owed_on(year, asha, false), owed);
        const auto expect_paid = [&](const char* when) {
            for (const char* sales : {"c_order", "bsales"})
                EXPECT_EQ(
                    db.value<Decimal>(std::string("SELECT paid_amt FROM ") + sales + " WHERE order_no = ?",
                                      {ashas.key}),
                    paid)
                    << sales << " " << when;
        };
        // Veda's credit note of 100 against his purchase of 500, turned into his debit note to us, stands on
        // the purchase's own side: owed 500 + 100 = 600, the purchase paid 100 -> 0; turned back, 400 and
        // 100.
        const Decimal paid_to_veda = paid / 2;
        EXPECT_EQ(owed_on(year, veda, true), credit_nt == 1 ? 400_d : 600_d);
        const auto expect_paid_to_veda = [&](const char* when) {
            for (const char* purchases : {"purchase", "bpurchase"})
                EXPECT_EQ(
                    db.value<Decimal>(std::string("SELECT paid_amt FROM ") + purchases + " WHERE pno = ?",
                                      {vedas.key}),
                    paid_to_veda)
                    << purchases << " " << when;
        };
        expect_paid("as turned");
        expect_paid_to_veda("as turned");
        stock::cor_bal(year, {});
        expect_paid("corrected");
        expect_paid_to_veda("corrected");
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note.key}), paid);
        EXPECT_EQ(disagreements(year), "");
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
}

/// A cancelled note made live again and turned into the other kind in one update by another program. Asha is
/// billed 500 and our credit note of 200 to her is set against the bill; cancelled by its mark, it keeps its
/// split and takes nothing: she owes 500, the bill paid 0 and the note's figure of what it used 0. Resumed
/// as a debit note to her, it stands on the bill's own side and pays nothing there: she owes 700, the bill
/// stays paid 0, and the note's own figure, which counts its own splits only as a credit note, stays 0 (it
/// went to 200 by the kind it had); the correction changes nothing. Bina's credit note, resumed as it was,
/// goes back to paid 200 and a figure of 200.
TEST(RareAccounts, ANoteMadeLiveAgainAsTheOtherKindUsesWhatItsKindNowTells) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    for (const auto& [name, credit_nt, owed, paid] :
         {std::tuple("Asha", 0, 700_d, 0_d), {"Bina", 1, 300_d, 200_d}}) {
        SCOPED_TRACE(name);
        const int party = books.customer(name, {{"balmthd", "B"}});
        const auto bill = books.sale(party, "2025-05-01").line("Zinc", 5, 100).save();
        const auto note =
            books.credit_note_to(party, "2025-06-05", rebate).amount(200).settles(bill, 200).save();
        books.cancel_by_its_mark(note);
        db.exec("UPDATE schema_version SET correct_balances = 0");
        db.exec("UPDATE return1 SET status = '', credit_nt = ? WHERE return_no = ?", {credit_nt, note.key});
        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), owed);
        EXPECT_EQ(owed_on(year, party, false), owed);
        for (const char* sales : {"c_order", "bsales"})
            EXPECT_EQ(db.value<Decimal>(std::string("SELECT paid_amt FROM ") + sales + " WHERE order_no = ?",
                                        {bill.key}),
                      paid)
                << sales;
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note.key}), paid);
        EXPECT_EQ(disagreements(year), "");
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
}

/// A labour bill unbilled after its money came in, and a purchase of one branch paid from another by a cheque
/// still in transit at the year's end, from a bank that opened with a balance; the year carried. City Bank
/// opens at 2,000 beside a capital of 2,000. Asha's job card of 01/06 is delivered on 05/06 and billed as
/// L/118: labour 100 with SGST and CGST 9 each, 118; she pays 118 in cash on 10/06, and on 20/06 the bill's
/// number is taken off, so that the card stands unbilled: her 118 stands on account, -118 from 20/06. Veda
/// sells us 10 at 100 on 01/07 in branch 2; our cheque of 700 of 31/03/2026 in branch 1, not cleared, pays
/// most of it: owed 1,000 until 30/03, 300 at the end. City Bank 2,000, then 1,300 at the end; the till 118.
TEST(RareAccounts, ALabourBillUnbilledAfterItsMoneyAndAPurchasePaidFromAnotherBranchAgree) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int till = books.control_account("cash_ac");
    books.opening_balance(city, 2000);
    books.opening_balance(books.account("Capital", db::group::capital), -2000);
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"jcno", 1},
                                            {"jdate", day("2025-06-01")},
                                            {"del_date", day("2025-06-05")},
                                            {"lab_blno", "L/118"},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert("jcard_det",
                 {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}, {"ttype", "B"}});
    books.receipt(asha, "2025-06-10", 118).save();
    {
        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, asha, day("2025-06-05")), 118_d);
        EXPECT_EQ(ledger_on(year, asha, day("2025-06-10")), 0_d);
        EXPECT_EQ(owed_on(year, asha, false, day("2025-06-15")), 0_d);
    }
    db.exec("UPDATE jcard SET lab_blno = '' WHERE jcid = ?", {card});
    const auto vedas = books.purchase(veda, "2025-07-01").line("Iron", 10, 100).branch(2).save();
    books.payment(veda, "2026-03-31", 700).cheque(city, "000901").settles(vedas, 700).branch(1).save();

    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(year, {{"Asha", asha, {-118_d, -118_d, -118_d, -118_d}},
                               {"Veda", veda, {-1000_d, -1000_d, -1000_d, -300_d}},
                               {"City Bank", city, {2000_d, 2000_d, 2000_d, 1300_d}},
                               {"cash", till, {118_d, 118_d, 118_d, 118_d}}});
        for (const auto& [party, supplier, on, owed] : {std::tuple(asha, false, "2025-06-30", -118_d),
                                                        {asha, false, "2026-03-31", -118_d},
                                                        {veda, true, "2026-03-30", 1000_d},
                                                        {veda, true, "2026-03-31", 300_d}})
            EXPECT_EQ(owed_on(year, party, supplier, day(on)), owed) << party << " on " << on;
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Money that another program set against a cancelled note or return, straight into the splits, takes nothing
/// from it until it is live again, and then takes what it sets. Each customer is billed 500 on 05/04. Asha
/// brings 100 back on 27/09 with its credit note, Bina has our credit note of 200 of 10/05, both cancelled by
/// their mark; we pay each 100 on 01/10 with 80 set against the note and 20 on account. Cara has our debit
/// note of 200 of 10/05, cancelled, and pays 100 on 01/10, 80 set against it. While cancelled: Asha and Bina
/// 500 + 100 = 600, Cara 500 - 100 = 400, each note's figure of what it used 0, the correction agreeing.
/// Made live again, by its mark or a note by its window: Asha 600 - 100 = 500, Bina 600 - 200 = 400, Cara
/// 400 + 200 = 600, and each note's figure 80.
TEST(RareAccounts, MoneyAnotherProgramSetAgainstACancelledNoteTakesFromItOnlyOnceItIsLive) {
    for (const bool by_window : {false, true}) {
        SCOPED_TRACE(by_window ? "made live by its window" : "made live by its mark");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int rebate = books.expense("Rebate");
        struct Case {
            const char* name;
            char kind;
            Decimal cancelled, live;
        };
        for (const Case& each : {Case{"Asha", 'R', 600_d, 500_d}, Case{"Bina", 'C', 600_d, 400_d},
                                 Case{"Cara", 'D', 400_d, 600_d}}) {
            SCOPED_TRACE(each.name);
            const int party = books.customer(each.name, {{"balmthd", "B"}});
            books.sale(party, "2025-04-05").line("Zinc", 5, 100).save();
            const auto note = each.kind == 'R'
                                  ? books.sale_return(party, "2025-09-27")
                                        .set("credit_nt", 1)
                                        .set("cn_date", day("2025-09-27"))
                                        .line("Zinc", 1, 100)
                                        .save()
                                  : (each.kind == 'C' ? books.credit_note_to(party, "2025-05-10", rebate)
                                                      : books.debit_note_to(party, "2025-05-10", rebate))
                                        .amount(200)
                                        .save();
            books.cancel_by_its_mark(note);
            const auto money = (each.kind == 'D' ? books.receipt(party, "2025-10-01", 100)
                                                 : books.payment(party, "2025-10-01", 100))
                                   .advance(100)
                                   .save();
            db.exec("UPDATE rct_det SET amount = 20 WHERE vrec_type = 'D' AND v_rec_no = ?", {money.key});
            db.insert("rct_det", {{"vrec_type", 'D'},
                                  {"v_rec_no", money.key},
                                  {"sorc_type", 'R'},
                                  {"sorc_rec", note.key},
                                  {"amount", 80}});
            const auto used = [&] {
                return db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note.key});
            };
            {
                const Year year = company.year();
                EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), each.cancelled);
                EXPECT_EQ(owed_on(year, party, false), each.cancelled);
                EXPECT_EQ(used(), 0_d);
                stock::cor_bal(year, {});
                EXPECT_EQ(used(), 0_d) << "corrected";
                EXPECT_EQ(disagreements(year), "");
            }
            // The note window resumes a note; a return has no cancel of its own window.
            if (by_window && each.kind != 'R')
                notes::set_cancelled(company.year(), note.key, false);
            else
                db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {note.key});
            const Year year = company.year();
            EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), each.live);
            EXPECT_EQ(owed_on(year, party, false), each.live);
            EXPECT_EQ(used(), 80_d);
            EXPECT_EQ(disagreements(year), "");
            one_balance::expect_correction_keeps_and_reports_agree(db, year);
        }
        expect_every_report_agrees(company);
        one_balance::expect_the_carry_agrees(company);
    }
}

} // namespace
} // namespace outstanding

namespace outstanding {
namespace {

/// A split of `amount` against a note that another program writes straight into the splits, as no window of
/// ours sets money against a cancelled note.
void split_against_note(db::Connection& db, char settler_kind, int settler, int note, int amount) {
    db.insert("rct_det", {{"vrec_type", settler_kind},
                          {"v_rec_no", settler},
                          {"sorc_type", 'R'},
                          {"sorc_rec", note},
                          {"amount", amount}});
}

/// The note's figure of what it used.
Decimal used_by_note(db::Connection& db, int note) {
    return db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note});
}

/// What another program set of a purchase against a cancelled debit note to its supplier takes nothing from
/// the note, nor pays the purchase, until the note is live again; then it does both, whichever resumes it.
/// Veda sells us goods of 1,000 on 05/05 and has our debit note of 200 of 10/05, cancelled by its mark,
/// against which another program sets 80 of the purchase. While cancelled: owed 1,000, the purchase's paid
/// figure and the note's used figure 0. Made live again, by its mark or by the note window: owed 1,000 - 200
/// = 800, the purchase open at 1,000 - 80 = 920 and the note at 200 - 80 = 120, each figure 80, the
/// correction agreeing.
TEST(RareAccounts, APurchaseSetAgainstACancelledDebitNoteIsPaidByItOnceItIsLive) {
    for (const bool by_window : {false, true}) {
        SCOPED_TRACE(by_window ? "made live by its window" : "made live by its mark");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int rebate = books.expense("Rebate");
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const samples::Saved bought =
            books.purchase(veda, "2025-05-05").line("Zinc", 10, 100).no_stock().cash(0).save();
        const auto note = books.debit_note_to(veda, "2025-05-10", rebate).amount(200).save();
        books.cancel_by_its_mark(note);
        split_against_note(db, 'P', bought.key, note.key, 80);
        const auto used = [&] { return used_by_note(db, note.key); };
        const auto paid = [&] {
            return db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key});
        };
        {
            const Year year = company.year();
            EXPECT_EQ(owed_on(year, veda, true), 1000_d);
            EXPECT_EQ(used(), 0_d);
            EXPECT_EQ(paid(), 0_d);
            EXPECT_EQ(disagreements(year), "");
        }
        if (by_window)
            notes::set_cancelled(company.year(), note.key, false);
        else
            db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {note.key});
        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, veda, day("2026-03-31")), -800_d);
        EXPECT_EQ(owed_on(year, veda, true), 800_d);
        EXPECT_EQ(used(), 80_d);
        EXPECT_EQ(paid(), 80_d);
        // The payment window offers the purchase at what stays open of it.
        posting::AdjustmentTable offered;
        posting::pymt_adj(year, offered, veda, {});
        const auto purchase = std::ranges::find_if(offered, [&](const posting::AdjustmentRow& row) {
            return row.item == posting::ItemKey{posting::ItemKind::purchase, bought.key};
        });
        ASSERT_NE(purchase, offered.end());
        EXPECT_EQ(purchase->rest_amt(), 920_d);
        EXPECT_EQ(disagreements(year), "");
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
        expect_every_report_agrees(company);
        one_balance::expect_the_carry_agrees(company);
    }
}

/// Bina is billed 500 on 05/04 and has our credit note of 200 of 10/05, cancelled by its mark; we pay her 100
/// on 01/10, 80 of it set against the note by another program and 20 on account.
struct MoneyOnACancelledNote {
    int bina = 0;
    samples::Saved note;
};
MoneyOnACancelledNote money_on_a_cancelled_note(db::Connection& db, samples::Books& books) {
    const int rebate = books.expense("Rebate");
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    books.sale(bina, "2025-04-05").line("Zinc", 5, 100).save();
    const auto note = books.credit_note_to(bina, "2025-05-10", rebate).amount(200).save();
    books.cancel_by_its_mark(note);
    const auto money = books.payment(bina, "2025-10-01", 100).advance(100).save();
    db.exec("UPDATE rct_det SET amount = 20 WHERE vrec_type = 'D' AND v_rec_no = ?", {money.key});
    split_against_note(db, 'D', money.key, note.key, 80);
    return {bina, note};
}

/// A cancel that finds its note cancelled already (a window opened before another user or program cancelled
/// it) changes nothing: what another program set against the note meanwhile still takes nothing from it, and
/// takes from it once it is live again. Nor does letting go of what is set against a cancelled note give back
/// anything, as nothing took from it: the money stands on account. On `money_on_a_cancelled_note`: the
/// window's cancel, or the note's settlements let go, leaves Bina at 500 + 100 = 600 and the note's figure at
/// 0, as the correction has it; resumed by the window, she stands at 600 - 200 = 400 and the note's figure at
/// 80 after the cancel, 0 where the 80 went on account.
TEST(RareAccounts, ACancelOfANoteCancelledAlreadyChangesNothing) {
    struct Case {
        const char* name;
        bool let_go;
        Decimal resumed;
    };
    for (const Case& each : {Case{"cancelled again", false, 80_d}, Case{"let go", true, 0_d}}) {
        SCOPED_TRACE(each.name);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const auto [bina, note] = money_on_a_cancelled_note(db, books);
        const auto used = [&, key = note.key] { return used_by_note(db, key); };
        const auto against_it = [&, key = note.key] {
            return db.value<int>("SELECT COUNT(*) FROM rct_det WHERE sorc_type = 'R' AND sorc_rec = ?",
                                 {key});
        };
        if (each.let_go)
            notes::release_settlements(db, note.key);
        else
            notes::set_cancelled(company.year(), note.key, true);
        EXPECT_EQ(against_it(), each.let_go ? 0 : 1);
        {
            const Year year = company.year();
            EXPECT_EQ(owed_on(year, bina, false), 600_d);
            EXPECT_EQ(used(), 0_d);
            EXPECT_EQ(disagreements(year), "");
            one_balance::expect_correction_keeps_and_reports_agree(db, year);
        }
        notes::set_cancelled(company.year(), note.key, false);
        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, bina, day("2026-03-31")), 400_d);
        EXPECT_EQ(owed_on(year, bina, false), 400_d);
        EXPECT_EQ(used(), each.resumed);
        EXPECT_EQ(disagreements(year), "");
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
}

} // namespace
} // namespace outstanding

namespace outstanding {
namespace {

/// What is paid on a bill or purchase, on both sides of the books.
std::pair<Decimal, Decimal> paid_on_both_sides(db::Connection& db, bool purchase, int key) {
    const std::string of = purchase ? " WHERE pno = ?" : " WHERE order_no = ?";
    return {db.value<Decimal>(std::string("SELECT paid_amt FROM ") + (purchase ? "purchase" : "c_order") + of,
                              {key}),
            db.value<Decimal>(std::string("SELECT paid_amt FROM ") + (purchase ? "bpurchase" : "bsales") + of,
                              {key})};
}

/// Money of 100 of 01/10 between us and `party` (a receipt where it pays us, a payment where we pay it), of
/// which another program sets 80 straight against the item and leaves 20 on account.
void money_set_straight_against(db::Connection& db, samples::Books& books, int party, bool receipt,
                                char item_kind, int item) {
    const auto money =
        (receipt ? books.receipt(party, "2025-10-01", 100) : books.payment(party, "2025-10-01", 100))
            .advance(100)
            .save();
    db.exec("UPDATE rct_det SET amount = 20 WHERE vrec_type = 'D' AND v_rec_no = ?", {money.key});
    db.insert("rct_det", {{"vrec_type", 'D'},
                          {"v_rec_no", money.key},
                          {"sorc_type", item_kind},
                          {"sorc_rec", item},
                          {"amount", 80}});
}

/// Money that another program set against a cancelled bill or purchase, straight into the splits, is paid on
/// it only once it is live again, as on a cancelled note. Asha is billed 500 on 05/04 and Veda sells us goods
/// of 1,000 on 05/05, each cancelled by its mark; on 01/10 Asha pays 100 and we pay Veda 100, each with 80
/// set against the cancelled bill or purchase and 20 on account. While cancelled: Asha stands at -100 and
/// Veda at -100 (our 100 in his debit), each paid figure 0 on both sides, the correction agreeing. Made live
/// again by its mark: Asha 500 - 100 = 400, Veda 1,000 - 100 = 900, each paid figure 80 on both sides, and
/// the windows offer the bill at 500 - 80 = 420 and the purchase at 1,000 - 80 = 920.
TEST(RareAccounts, MoneyAnotherProgramSetAgainstACancelledBillOrPurchaseIsPaidOnItOnlyOnceItIsLive) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    struct Case {
        const char* name;
        bool purchase;
        Decimal live;
    };
    for (const Case& each : {Case{"Asha", false, 400_d}, Case{"Veda", true, 900_d}}) {
        SCOPED_TRACE(each.name);
        const int party = each.purchase ? books.supplier(each.name, {{"balmthd", "B"}})
                                        : books.customer(each.name, {{"balmthd", "B"}});
        const samples::Saved item =
            each.purchase
                ? books.purchase(party, "2025-05-05").line("Zinc", 10, 100).no_stock().cash(0).save()
                : books.sale(party, "2025-04-05").line("Zinc", 5, 100).save();
        books.cancel_by_its_mark(item);
        money_set_straight_against(db, books, party, !each.purchase, each.purchase ? 'P' : 'S', item.key);
        const auto paid = [&] { return paid_on_both_sides(db, each.purchase, item.key); };
        const std::pair<Decimal, Decimal> nothing{0_d, 0_d};
        {
            const Year year = company.year();
            EXPECT_EQ(owed_on(year, party, each.purchase), -100_d);
            EXPECT_EQ(paid(), nothing);
            stock::cor_bal(year, {});
            EXPECT_EQ(paid(), nothing) << "corrected";
            EXPECT_EQ(disagreements(year), "");
        }
        db.exec(each.purchase ? "UPDATE purchase SET inv_stat = '' WHERE pno = ?"
                              : "UPDATE c_order SET bil_status = '' WHERE order_no = ?",
                {item.key});
        if (each.purchase)
            db.exec("UPDATE bpurchase SET inv_stat = '' WHERE pno = ?", {item.key});
        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), each.purchase ? -each.live : each.live);
        EXPECT_EQ(owed_on(year, party, each.purchase), each.live);
        EXPECT_EQ(paid(), std::pair(80_d, 80_d));
        posting::AdjustmentTable offered;
        if (each.purchase)
            posting::pymt_adj(year, offered, party, {});
        else
            posting::rcpt_adj(year, offered, party, {});
        const posting::ItemKey key{each.purchase ? posting::ItemKind::purchase : posting::ItemKind::sale,
                                   item.key};
        const auto found =
            std::ranges::find_if(offered, [&](const posting::AdjustmentRow& row) { return row.item == key; });
        ASSERT_NE(found, offered.end());
        EXPECT_EQ(found->rest_amt(), each.purchase ? 920_d : 420_d);
        EXPECT_EQ(disagreements(year), "");
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
    expect_every_report_agrees(company);
    one_balance::expect_the_carry_agrees(company);
}

/// The account window's save of an opening works out afresh what is paid on the items that the party's
/// opening bills were set against, and leaves a cancelled one at nothing, as every other writer does. Asha
/// opens with OB/1 of 200 in her credit and is billed 500 on 05/04, the bill cancelled by its mark; another
/// program sets 80 of OB/1 against it. Her opening saved again: the bill's paid figure stays 0 on both sides,
/// and she stands at -200; the bill made live again, she owes 500 - 200 = 300 and it is paid 80.
TEST(RareAccounts, AnOpeningSavedAgainLeavesACancelledBillItWasSetAgainstPaidNothing) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const samples::Saved opening = books.opening_bill(asha, "OB/1", "2025-03-10", -200);
    const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 5, 100).save();
    books.cancel_by_its_mark(bill);
    db.insert("rct_det", {{"vrec_type", 'O'},
                          {"v_rec_no", opening.key},
                          {"sorc_type", 'S'},
                          {"sorc_rec", bill.key},
                          {"amount", 80}});
    masters::store_opening_bills(db, asha, 0, masters::read_opening_bills(db, asha));
    const std::pair<Decimal, Decimal> nothing{0_d, 0_d};
    EXPECT_EQ(paid_on_both_sides(db, false, bill.key), nothing);
    {
        const Year year = company.year();
        EXPECT_EQ(owed_on(year, asha, false), -200_d);
        EXPECT_EQ(disagreements(year), "");
    }
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill.key});
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, asha, false), 300_d);
    EXPECT_EQ(paid_on_both_sides(db, false, bill.key), std::pair(80_d, 80_d));
    EXPECT_EQ(disagreements(year), "");
    one_balance::expect_correction_keeps_and_reports_agree(db, year);
}

/// Money that another program set against a return that reaches no account, straight into the splits, takes
/// nothing from it until the return reaches the account, as against a cancelled one: every reader keeps that
/// money on account meanwhile. Asha is billed 500 on 05/04 and brings 100 back on 27/09 without a credit
/// note; we pay her 100 on 01/10, 80 against the return and 20 on account: she stands at 500 + 100 = 600 and
/// the return's figure of what is set against it at 0, the correction agreeing. Given its credit note of
/// 05/10 by another program, she stands at 600 - 100 = 500 and the figure at 80. Vera sells us goods of 1,000
/// on 05/05 and we send 100 back on 27/09 with a credit note of no day; she pays us 100 on 01/10, 80 against
/// the return: we owe her 1,000 + 100 = 1,100, the figure 0; the credit note dated 05/10, 1,100 - 100 = 1,000
/// and 80.
TEST(RareAccounts, MoneyAnotherProgramSetAgainstAReturnReachingNoAccountTakesFromItOnlyOnceItDoes) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    struct Case {
        const char* name;
        bool supplier;
        Decimal off, on;
    };
    for (const Case& each : {Case{"Asha", false, 600_d, 500_d}, Case{"Vera", true, 1100_d, 1000_d}}) {
        SCOPED_TRACE(each.name);
        const int party = each.supplier ? books.supplier(each.name, {{"balmthd", "B"}})
                                        : books.customer(each.name, {{"balmthd", "B"}});
        const samples::Saved back =
            each.supplier
                ? (books.purchase(party, "2025-05-05").line("Zinc", 10, 100).no_stock().cash(0).save(),
                   books.purchase_return(party, "2025-09-27")
                       .line("Zinc", 1, 100)
                       .set("cn_date", QString())
                       .save())
                : (books.sale(party, "2025-04-05").line("Zinc", 5, 100).save(),
                   books.sale_return(party, "2025-09-27")
                       .line("Zinc", 1, 100)
                       .set("credit_nt", 0)
                       .set("cn_date", QString())
                       .save());
        money_set_straight_against(db, books, party, each.supplier, 'R', back.key);
        const auto used = [&] {
            return db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {back.key});
        };
        const Decimal sign = each.supplier ? -1_d : 1_d;
        {
            const Year year = company.year();
            EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), sign * each.off);
            EXPECT_EQ(owed_on(year, party, each.supplier), each.off);
            EXPECT_EQ(used(), 0_d);
            stock::cor_bal(year, {});
            EXPECT_EQ(used(), 0_d) << "corrected";
            EXPECT_EQ(disagreements(year), "");
        }
        db.exec("UPDATE return1 SET credit_nt = 1, eff_ac = 'Y', cn_date = '20251005' WHERE return_no = ?",
                {back.key});
        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), sign * each.on);
        EXPECT_EQ(owed_on(year, party, each.supplier), each.on);
        EXPECT_EQ(used(), 80_d);
        EXPECT_EQ(disagreements(year), "");
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
    expect_every_report_agrees(company);
    one_balance::expect_the_carry_agrees(company);
}

} // namespace
} // namespace outstanding

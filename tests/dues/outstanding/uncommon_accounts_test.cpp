// Hand-made books of uncommon account documents, held through every account report on several days and
// periods.

#include "admin/next_year.h"
#include "books/cash_paid_register.h"
#include "books/cash_received_register.h"
#include "db/groups.h"
#include "db/schema.h"
#include "db/upgrade.h"
#include "dues/dueslist/dues.h"
#include "dues/interest/interest.h"
#include "dues/outstanding/advances.h"
#include "dues/outstanding/outstanding.h"
#include "ledger/build.h"
#include "masters/accounts/head/opening.h"
#include "masters/accounts/head/save.h"
#include "posting/adjustment/adjustment.h"
#include "posting/adjustment/items.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "samples/company/sample_company.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/step_guards.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>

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

/// An account's ledger on each of the days named beside it, debit above 0.
struct Balances {
    const char* name;
    int account;
    std::vector<std::pair<const char*, Decimal>> on;
};

void expect_balances(const Year& year, std::initializer_list<Balances> accounts) {
    for (const Balances& want : accounts)
        for (const auto& [on, balance] : want.on)
            EXPECT_EQ(ledger_on(year, want.account, day(on)), balance) << want.name << " on " << on;
}

/// What a party's outstanding comes to on a day.
struct Owed {
    const char* name;
    int party;
    bool supplier;
    const char* on;
    Decimal owed;
};

void expect_owed(const Year& year, std::initializer_list<Owed> cases) {
    for (const Owed& want : cases)
        EXPECT_EQ(owed_on(year, want.party, want.supplier, day(want.on)), want.owed)
            << want.name << " on " << want.on;
}

/// What a salesman's own bills of one customer come to on a day, in his dues list and in the customer's
/// outstanding of his bills.
void expect_salesmans_bills(const Year& year, int salesman, int party, const char* on, Decimal owed) {
    dues::DuesCriteria run;
    run.salesman_bills = salesman;
    run.from = day(on);
    run.report_on = dues::ReportOn::BillDate;
    run.with_advance = true;
    Decimal his;
    for (const dues::PartyDues& dues : dues::get_data(year, run).summary)
        if (dues.ledcode == party)
            his += dues.amount;
    EXPECT_EQ(his, owed) << "dues list on " << on;
    Decimal bills;
    for (const OutstandingRow& row :
         customer_outstanding(year, {.as_on = day(on), .parties = {{.ledcode = party}}, .salesman = salesman})
             .rows)
        if (row.kind == RowKind::Item)
            bills += row.outstanding();
    EXPECT_EQ(bills, owed) << "outstanding on " << on;
}

/// What a party owes or is owed on each of the days named beside it.
struct Owing {
    const char* name;
    int party;
    bool supplier;
    std::vector<std::pair<const char*, Decimal>> on;
};

/// What a customer's ledger stands at on each of the days named beside it, or a supplier's turned: what
/// the party owes then.
Owing owing_by_ledger(const char* name, int party, bool supplier,
                      std::initializer_list<std::pair<const char*, int>> ledger) {
    Owing owing{name, party, supplier, {}};
    for (const auto& [day, figure] : ledger)
        owing.on.emplace_back(day, Decimal(supplier ? -figure : figure));
    return owing;
}

/// On both sides of the books, every month and report agrees, a correction changes no stored figure, each
/// party's ledger and outstanding come to what it owes on each of its days, and every paid figure is the sum
/// of what its splits take.
void expect_owing_on_both_sides(TestCompany& company, const std::vector<Owing>& parties) {
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        for (const Owing& want : parties)
            for (const auto& [on, owed] : want.on) {
                EXPECT_EQ(ledger_on(year, want.party, day(on)), want.supplier ? -owed : owed)
                    << want.name << " on " << on;
                EXPECT_EQ(owed_on(year, want.party, want.supplier, day(on)), owed)
                    << want.name << " on " << on;
            }
        one_balance::expect_correction_keeps_and_reports_agree(company.db(), year);
    }
    EXPECT_THAT(samples::settlement_faults(company.db()), testing::IsEmpty());
}

/// A party kept bill by bill, with a bill or purchase of 1,000 of 05/04 and 300 of it brought or sent back on
/// 20/04.
struct BilledAndBroughtBack {
    int party;
    samples::Saved bill, back;
};

BilledAndBroughtBack billed_and_brought_back(samples::Books& books, const char* name, bool supplier) {
    if (supplier) {
        const int party = books.supplier(name, {{"balmthd", "B"}});
        const samples::Saved bill = books.purchase(party, "2025-04-05").line("Zinc", 10, 100).save();
        return {party, bill, books.purchase_return(party, "2025-04-20").line("Zinc", 3, 100).save()};
    }
    const int party = books.customer(name, {{"balmthd", "B"}});
    books.purchase(books.supplier(QString("From ") + name), "2025-04-01").line("Zinc", 10, 100).save();
    const samples::Saved bill = books.sale(party, "2025-04-05").line("Zinc", 10, 100).save();
    return {party, bill, books.sale_return(party, "2025-04-20").line("Zinc", 3, 100).save()};
}

/// A receipt split over an opening bill, a bill and an advance, cancelled and made live again by its mark;
/// two receipts of one day paying a bill beyond its amount; a journal of an expense and a party set against
/// the party's bill; a cheque that came back after the bank had cleared it. Asha opens at OB/1 of 1,000 of
/// 10/03/2025 and is billed 1,000 on 01/05; her receipt of 1,800 of 10/06 pays OB/1, 500 of the bill and
/// 300 on account; it is cancelled and made live again: 2,000 on 31/05, 200 from 30/06. Bina is billed 500
/// on 01/07 and pays 300 and 400 against it on 15/07: 500 on 14/07, -200 from 15/07. Cara is billed 600 on
/// 01/08 and given a discount of 50 by a journal set against it on 20/08: 600 on 19/08, 550 from 20/08. Dina
/// is billed 800 on 01/09; her cheque of 800 of 10/09 into City Bank, cleared on 12/09, comes back and is
/// cancelled: 800 from 01/09. Cash 1,800 + 700 = 2,500 from 15/07; City Bank 0; Discount 50 from 20/08.
TEST(RareAccounts, AReceiptMadeLiveAgainMoneyBeyondABillAJournalOfAnExpenseAndABouncedChequeAgree) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int till = books.control_account("cash_ac");
    const int discount = books.expense("Discount");
    const auto opening = books.opening_bill(asha, "OB/1", "2025-03-10", 1000);
    books.opening_balance(books.account("Capital", db::group::capital), -1000);
    const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    const auto paid =
        books.receipt(asha, "2025-06-10", 1800).settles(opening, 1000).settles(ashas, 500).save();
    books.cancel_by_its_mark(paid);
    db.exec("UPDATE draft SET dd_status = '' WHERE d_rec_no = ?", {paid.key});
    const auto binas = books.sale(bina, "2025-07-01").line("Zinc", 5, 100).save();
    books.receipt(bina, "2025-07-15", 300).settles(binas, 300).save();
    books.receipt(bina, "2025-07-15", 400).settles(binas, 400).save();
    const auto caras = books.sale(cara, "2025-08-01").line("Zinc", 6, 100).save();
    books.voucher("2025-08-20").debit(discount, 50).credit(cara, 50).settles(caras, 50).save();
    const auto dinas = books.sale(dina, "2025-09-01").line("Zinc", 8, 100).save();
    const auto bounced = books.receipt(dina, "2025-09-10", 800).cheque(city).settles(dinas, 800).save();
    db.exec("UPDATE draft SET clear_date = ? WHERE d_rec_no = ?", {day("2025-09-12"), bounced.key});
    books.cancel(bounced);

    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(
            year, {{"Asha", asha, {{"2025-05-31", 2000_d}, {"2025-06-30", 200_d}, {"2026-03-31", 200_d}}},
                   {"Bina", bina, {{"2025-07-14", 500_d}, {"2025-07-15", -200_d}}},
                   {"Cara", cara, {{"2025-08-19", 600_d}, {"2025-08-20", 550_d}}},
                   {"Dina", dina, {{"2025-09-11", 800_d}, {"2025-09-30", 800_d}}},
                   {"City Bank", city, {{"2025-09-12", 0_d}, {"2026-03-31", 0_d}}},
                   {"cash", till, {{"2025-06-30", 1800_d}, {"2026-03-31", 2500_d}}},
                   {"Discount", discount, {{"2025-08-19", 0_d}, {"2026-03-31", 50_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-31", 2000_d},
                           {"Asha", asha, false, "2025-06-30", 200_d},
                           {"Bina", bina, false, "2025-07-14", 500_d},
                           {"Bina", bina, false, "2025-07-31", -200_d},
                           {"Cara", cara, false, "2025-08-31", 550_d},
                           {"Dina", dina, false, "2025-09-30", 800_d},
                           {"Dina", dina, false, "2026-03-31", 800_d}});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// A year of the company opened with its own settings.
struct Opened {
    explicit Opened(db::Connection& db) : settings(YearSettings::read(db)), year(db, settings) {}
    YearSettings settings;
    Year year;
};

/// The year's reports agree with one another, every month, and a correction keeps them.
void expect_year_agrees(db::Connection& db) {
    const Opened opened(db);
    const Year& year = opened.year;
    EXPECT_EQ(disagreements(year), "");
    EXPECT_THAT(samples::ledger_faults(db), testing::IsEmpty());
    expect_every_month_agrees(year);
    one_balance::expect_correction_keeps_and_reports_agree(db, year);
}

/// The carried bill of a party in a year, as an item to set money against.
samples::Saved carried_bill(db::Connection& db, int party, Decimal total) {
    return {.kind = samples::Kind::OpeningBill,
            .key = db.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {party}),
            .total = total};
}

/// A bill and a purchase partly paid in each of three years, carried from year to year, one of them carried
/// again after more money in the middle year; our debit note raised against a purchase of the year before
/// (to a claims account, so that no year closes at a profit, which no carry brings over).
/// Asha is billed 1,000 on 01/03/2026 and pays 300 of it on 10/03/2026: 700. Veda sells us 1,000 on
/// 15/02/2026 and is paid 400 of it on 05/03/2026: owed 600. In 2026-27 Asha opens at 700 on the carried
/// bill and pays 200 of it on 10/05/2026 (500); our debit note of 100 of 01/06/2026 to Veda is set against
/// his carried purchase (owed 500). In 2027-28 they open at 500 each; Asha pays 500 against the bill on
/// 15/04/2027 and Veda is paid 500 against his on 20/04/2027: nothing. Then Asha's receipt of 100 of
/// 01/12/2026 is set against the bill in 2026-27 and the year carried again: 2027-28 opens her at 400 on the
/// bill and closes her at -100, the bill paid beyond its amount.
TEST(RareAccounts, ABillPartlyPaidInEachOfThreeYearsAndANoteAgainstACarriedPurchaseAgree) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int claims = books.account("Claims due", db::group::current_assets);
    const auto ashas = books.sale(asha, "2026-03-01").line("Zinc", 10, 100).save();
    books.receipt(asha, "2026-03-10", 300).settles(ashas, 300).save();
    const auto vedas = books.purchase(veda, "2026-02-15").line("Iron", 10, 100).save();
    books.payment(veda, "2026-03-05", 400).settles(vedas, 400).save();
    expect_every_report_agrees(company);

    const admin::CarryResult second = carry_next_year(company);
    db::Connection middle = open_next_year(company, second);
    const int asha2 = carried_code(middle, asha);
    const int veda2 = carried_code(middle, veda);
    samples::Books middle_books(middle);
    middle_books.receipt(asha2, "2026-05-10", 200).settles(carried_bill(middle, asha2, 700), 200).save();
    middle_books.debit_note_to(veda2, "2026-06-01", carried_code(middle, claims))
        .amount(100)
        .settles(carried_bill(middle, veda2, 600), 100)
        .save();
    {
        SCOPED_TRACE("2026-27");
        expect_year_agrees(middle);
        const Opened opened(middle);
        const Year& year = opened.year;
        expect_balances(year, {{"Asha", asha2, {{"2026-04-01", 700_d}, {"2026-05-10", 500_d}}},
                               {"Veda", veda2, {{"2026-05-31", -600_d}, {"2026-06-01", -500_d}}}});
        expect_owed(year, {{"Asha", asha2, false, "2026-05-09", 700_d},
                           {"Asha", asha2, false, "2027-03-31", 500_d},
                           {"Veda", veda2, true, "2026-05-31", 600_d},
                           {"Veda", veda2, true, "2027-03-31", 500_d}});
    }

    const admin::CarryResult third = admin::create_next_year(
        {test_server(), company.base_name(), second.ccode, Side::A, true}, one_balance::with_documents);
    db::Connection last =
        db::Connection(test_server(), db::company_database(company.base_name(), third.ccode));
    const int asha3 = carried_code(last, asha2);
    const int veda3 = carried_code(last, veda2);
    samples::Books last_books(last);
    last_books.receipt(asha3, "2027-04-15", 500).settles(carried_bill(last, asha3, 500), 500).save();
    last_books.payment(veda3, "2027-04-20", 500).settles(carried_bill(last, veda3, 500), 500).save();
    const auto held = [&](Decimal asha_opens, Decimal asha_closes) {
        expect_year_agrees(last);
        const Opened opened(last);
        const Year& year = opened.year;
        expect_balances(year, {{"Asha", asha3, {{"2027-04-01", asha_opens}, {"2028-03-31", asha_closes}}},
                               {"Veda", veda3, {{"2027-04-01", -500_d}, {"2028-03-31", 0_d}}}});
        expect_owed(year, {{"Asha", asha3, false, "2027-04-14", asha_opens},
                           {"Asha", asha3, false, "2028-03-31", asha_closes},
                           {"Veda", veda3, true, "2027-04-19", 500_d},
                           {"Veda", veda3, true, "2028-03-31", 0_d}});
    };
    {
        SCOPED_TRACE("2027-28");
        held(500_d, 0_d);
    }
    middle_books.receipt(asha2, "2026-12-01", 100).settles(carried_bill(middle, asha2, 700), 100).save();
    admin::carry_again({test_server(), company.base_name(), third.ccode, Side::A, true},
                       one_balance::with_documents);
    {
        SCOPED_TRACE("2027-28 carried again");
        held(400_d, -100_d);
    }
}

/// In books of two bill series on two branches: a bill of series B of branch 2 partly paid from branch 2's
/// till, a bill of series A of branch 1 paid from branch 2's till, and a labour bill met by a credit note of
/// its amount. Asha is billed 500 in series B on branch 2 on 10/06 and pays 300 against it in cash on branch
/// 2 on 15/06; she is billed 400 in series A on branch 1 on 01/07 and pays it in cash on branch 2 on 05/07:
/// 500 on 10/06, 200 from 15/06, 600 on 01/07, 200 from 05/07; series B 200 from 15/06, series A 400 on
/// 01/07, 0 after; branch 1 400 from 01/07, branch 2 -200 from 05/07. Bina's job card delivered on 05/08
/// bills L/5 of 100 with 9 of each tax (118); our credit note of 118 of 10/08 stands on her account: 118 on
/// 05/08, 0 from 10/08. Cash 300 + 400 = 700 from 05/07, all on branch 2.
TEST(RareAccounts, BillsOfTwoSeriesPaidFromAnotherBranchsTillAndALabourBillMetByANoteAgree) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    samples::Books books(db);
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    const int rebate = books.expense("Rebate");
    const int labour = books.expense("Labour");
    db.exec("UPDATE ac_dbf SET ser_bil_ac = ?, ser_tax_ac = ?, sl_rnd_ac = ?",
            {labour, books.expense("Service tax"), books.expense("Round")});
    const auto in_b =
        books.sale(asha, "2025-06-10").line("Zinc", 5, 100).set("ser_code", series_b).branch(2).save();
    books.receipt(asha, "2025-06-15", 300).settles(in_b, 300).set("ser_code", series_b).branch(2).save();
    const auto in_a =
        books.sale(asha, "2025-07-01").line("Zinc", 4, 100).set("ser_code", series_a).branch(1).save();
    books.receipt(asha, "2025-07-05", 400).settles(in_a, 400).set("ser_code", series_a).branch(2).save();
    const int card = books.insert("jcard", {{"cname", " " + QString::number(bina)},
                                            {"jcno", 5},
                                            {"jdate", day("2025-08-01")},
                                            {"del_date", day("2025-08-05")},
                                            {"lab_blno", "L/5"},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert("jcard_det",
                 {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}, {"ttype", "B"}});
    books.credit_note_to(bina, "2025-08-10", rebate).amount(118).save();

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(year,
                        {{"Asha",
                          asha,
                          {{"2025-06-10", 500_d},
                           {"2025-06-15", 200_d},
                           {"2025-07-01", 600_d},
                           {"2025-07-05", 200_d},
                           {"2026-03-31", 200_d}}},
                         {"Bina", bina, {{"2025-08-04", 0_d}, {"2025-08-05", 118_d}, {"2025-08-10", 0_d}}},
                         {"cash", till, {{"2025-06-30", 300_d}, {"2026-03-31", 700_d}}},
                         {"Labour", labour, {{"2025-08-05", -100_d}}},
                         {"Rebate", rebate, {{"2025-08-10", 118_d}}}});
        for (const auto& [on, series, owed] : {std::tuple("2025-06-15", series_b, 200_d),
                                               {"2025-06-30", series_a, 0_d},
                                               {"2025-07-01", series_a, 400_d},
                                               {"2025-07-01", 0, 600_d},
                                               {"2025-07-05", series_a, 0_d},
                                               {"2025-07-31", series_b, 200_d},
                                               {"2026-03-31", 0, 200_d}})
            EXPECT_EQ(owed_on(year, asha, false, day(on), series), owed) << "Asha on " << on << " " << series;
        expect_owed(year,
                    {{"Bina", bina, false, "2025-08-05", 118_d}, {"Bina", bina, false, "2025-08-31", 0_d}});
        // Each branch's reports agree too; the job card is the company's alone.
        EXPECT_EQ(disagreements(year, {1, 2}), "");
        for (const auto& [branch, closes] : {std::pair(1, 400_d), {2, -200_d}})
            EXPECT_EQ(ledger::build_ledger(year, {asha}, {.branch = branch}).closing_balance(), closes)
                << "Asha on branch " << branch;
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Money that another program set against an opening bill or opening balance on its own side of the party's
/// account: a receipt, or a voucher line crediting her, against an opening in a customer's credit, and a
/// payment against an opening in a supplier's debit. No window offers such an opening; the ledger holds the
/// money and the opening on one side, and so does every report now, the split standing as its document's
/// advance and the opening's paid figure left alone. Each customer opens 500 in her credit (Asha and Cara on
/// advance bills of 10/03/2025, Fay on her balance alone), is billed 1,000 on 10/04 and pays 300 on 10/05 set
/// against that opening (Cara's by a receipt voucher into City Bank): 500 on 30/04, 200 from 10/05, where the
/// outstanding gave 800 (1,000 - 500 + 300). Veda opens 400 in his debit on DN/1, sells us 1,000 on 10/04
/// and our payment of 200 of 10/05 is set against DN/1: owed 600 on 30/04 and 400 after, where it gave 800.
/// Gita, opening and billed as Asha, pays 300 against her advance bill too, and another program then moves
/// the receipt to Hari: Gita 500 throughout, Hari -300 from 10/05, and no opening's paid figure moves.
TEST(RareAccounts, MoneySetAgainstAnOpeningOnItsOwnSideOfThePartysAccountStandsOnAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int fay = books.customer("Fay", {{"balmthd", "B"}});
    const int gita = books.customer("Gita", {{"balmthd", "B"}});
    const int hari = books.customer("Hari", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    books.opening_balance(books.account("Capital", db::group::capital), 1600);
    const auto ashas = books.opening_bill(asha, "ADV/1", "2025-03-10", -500);
    const auto caras = books.opening_bill(cara, "ADV/2", "2025-03-10", -500);
    const auto fays = books.opening_balance(fay, -500);
    const auto vedas = books.opening_bill(veda, "DN/1", "2025-03-10", 400);
    const auto gitas = books.opening_bill(gita, "ADV/3", "2025-03-10", -500);
    for (const int customer : {asha, cara, fay, gita})
        books.sale(customer, "2025-04-10").line("Zinc", 10, 100).save();
    books.purchase(veda, "2025-04-10").line("Iron", 10, 100).save();
    books.receipt(asha, "2025-05-10", 300).settles(ashas, 300).save();
    books.voucher("2025-05-10", samples::Nature::Receipt)
        .debit(city, 300)
        .credit(cara, 300)
        .settles(caras, 300)
        .save();
    books.receipt(fay, "2025-05-10", 300).settles(fays, 300).save();
    books.payment(veda, "2025-05-10", 200).settles(vedas, 200).save();
    const auto moved = books.receipt(gita, "2025-05-10", 300).settles(gitas, 300).save();
    db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {hari, moved.key});

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        for (const auto& [name, party, supplier, before, after] :
             {std::tuple("Asha", asha, false, 500_d, 200_d),
              {"Cara", cara, false, 500_d, 200_d},
              {"Fay", fay, false, 500_d, 200_d},
              {"Veda", veda, true, 600_d, 400_d},
              {"Gita", gita, false, 500_d, 500_d},
              {"Hari", hari, false, 0_d, -300_d}}) {
            const Decimal sign = supplier ? -1_d : 1_d;
            expect_balances(year, {{name,
                                    party,
                                    {{"2025-04-30", before * sign},
                                     {"2025-05-31", after * sign},
                                     {"2026-03-31", after * sign}}}});
            expect_owed(year, {{name, party, supplier, "2025-04-30", before},
                               {name, party, supplier, "2025-05-31", after},
                               {name, party, supplier, "2026-03-31", after}});
        }
    }
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(ob_paid) FROM led_dbf WHERE ledcode IN (?)",
                                {db::list(std::vector<int>{asha, cara, fay, gita, hari, veda})}),
              0_d);
    one_balance::expect_the_carry_agrees(company);
}

/// Money paid to a customer against an advance bill of her opening, in her credit, takes from that bill in a
/// salesman's own bills as in her outstanding. Bharat, Mohan's, opens with OE177 of 780 in his debit and OS/1
/// of 456.68 in his credit (323.32 Dr); we pay him 358.63 on 10/05 against OS/1, which leaves 98.05 of it:
/// his ledger, his outstanding and Mohan's own bills of him come to 780 - 98.05 = 681.95 from 10/05, 323.32
/// before. Chitra alike by a payment voucher's debit line of 100 against her advance bill ADV/9 of 300,
/// beside a bill of 500: 200 on 30/04, 300 from 10/05; and Dev, who opens with 250 in his credit and no
/// bills, billed 400 by Mohan on 05/04 and paid 100 against his opening: 150, then 250. Mohan's dues list
/// took what was set against an advance bill off the party as a credit, and what was set against a balance in
/// credit not at all: 780 - 456.68 - 358.63 = -35.31, 500 - 300 - 100 = 100 and 150.
TEST(RareAccounts, MoneySetAgainstAnAdvanceOpeningBillTakesFromItInASalesmansOwnBills) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int mohan = books.salesman("Mohan");
    const int bharat = books.customer("Bharat", {{"balmthd", "B"}, {"mr_code", mohan}});
    const int chitra = books.customer("Chitra", {{"balmthd", "B"}, {"mr_code", mohan}});
    const int dev = books.customer("Dev", {{"balmthd", "B"}, {"mr_code", mohan}});
    const int city = books.bank("City Bank");
    books.opening_balance(books.account("Capital", db::group::capital), "-273.32");
    books.opening_bill(bharat, "OE177", "2024-12-10", 780, {{"rep_code", mohan}});
    const auto advance = books.opening_bill(bharat, "OS/1", "2025-03-09", "-456.68", {{"rep_code", mohan}});
    books.opening_bill(chitra, "OE180", "2025-01-10", 500, {{"rep_code", mohan}});
    const auto hers = books.opening_bill(chitra, "ADV/9", "2025-03-10", -300, {{"rep_code", mohan}});
    books.payment(bharat, "2025-05-10", "358.63").settles(advance, "358.63").save();
    books.voucher("2025-05-10", samples::Nature::Payment)
        .credit(city, 100)
        .debit(chitra, 100)
        .settles(hers, 100)
        .save();
    const auto devs = books.opening_balance(dev, -250);
    books.sale(dev, "2025-04-05").line("Zinc", 4, 100).salesman(mohan).save();
    books.payment(dev, "2025-05-10", 100).settles(devs, 100).save();

    expect_every_report_agrees(company);
    const Year year = company.year();
    for (const auto& [name, party, before, after] : {std::tuple("Bharat", bharat, 323.32_d, 681.95_d),
                                                     {"Chitra", chitra, 200_d, 300_d},
                                                     {"Dev", dev, 150_d, 250_d}}) {
        SCOPED_TRACE(name);
        expect_balances(year, {{name, party, {{"2025-04-30", before}, {"2025-05-31", after}}}});
        for (const auto& [on, owed] : {std::pair("2025-04-30", before), {"2025-05-31", after}})
            expect_salesmans_bills(year, mohan, party, on, owed);
    }
}

/// A customer of no opening side (her opening counts in no book) holding an opening bill of credit nature:
/// her ledger opens at nothing, and so do her salesman's own bills of her, which take only what was set
/// against the bill, as a debit. Esha, Mohan's, has an opening of 300 of no side and ADV/2 of 300 of nature
/// 'C'; we pay her 100 on 10/05 against ADV/2: her ledger, her outstanding and Mohan's bills of her are 0 on
/// 30/04 and 100 from 10/05.
TEST(RareAccounts, AnOpeningBillOfCreditNatureOfAPartyOfNoSideCountsInASalesmansOwnBillsAsInHerLedger) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int mohan = books.salesman("Mohan");
    const int esha = books.customer("Esha", {{"balmthd", "B"}, {"mr_code", mohan}});
    const auto hers = books.opening_bill(esha, "ADV/2", "2025-03-10", -300, {{"rep_code", mohan}});
    db.exec("UPDATE led_dbf SET opbalnat = '' WHERE ledcode = ?", {esha});
    ASSERT_EQ(db.value<QString>("SELECT nature FROM op_date WHERE o_rec_no = ?", {hers.key}), "C");
    books.payment(esha, "2025-05-10", 100).settles(hers, 100).save();

    const Year year = company.year();
    EXPECT_EQ(disagreements(year), "");
    expect_balances(year, {{"Esha", esha, {{"2025-04-30", 0_d}, {"2025-05-31", 100_d}}}});
    expect_owed(year, {{"Esha", esha, false, "2025-04-30", 0_d}, {"Esha", esha, false, "2025-05-31", 100_d}});
    for (const auto& [on, owed] : {std::pair("2025-04-30", 0_d), {"2025-05-31", 100_d}})
        expect_salesmans_bills(year, mohan, esha, on, owed);
}

/// Money of one party that another program set against another party's opening bill or opening balance takes
/// nothing from it and stands on its document's account, as each party's ledger holds it. Asha opens at OB/1
/// of 1,000 and Bina is billed 1,000 on 01/05; Bina's receipt of 400 of 10/05 is stored against OB/1: Asha
/// 1,000 (the outstanding gave 600), Bina 600 (it gave 1,000). Cara opens at 500 on her balance alone, Dina
/// is billed 600 and her 200 of 10/05 is stored against Cara's balance: Cara 500 (it gave 300), Dina 400
/// (600). We owe Veda OP/1 of 800 and buy 1,000 from Zeta on 01/05; our 300 to Zeta of 10/05 is stored
/// against OP/1: owed to Veda 800 (it gave 500), to Zeta 700 (1,000). No opening is paid on, before or after
/// a correction.
TEST(RareAccounts, MoneySetAgainstAnotherPartysOpeningStandsOnItsDocumentsAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int zeta = books.supplier("Zeta", {{"balmthd", "B"}});
    books.opening_balance(books.account("Capital", db::group::capital), -700);
    const auto ashas = books.opening_bill(asha, "OB/1", "2025-03-10", 1000);
    books.opening_balance(cara, 500);
    const auto vedas = books.opening_bill(veda, "OP/1", "2025-03-10", -800);
    books.sale(bina, "2025-05-01").line("Zinc", 10, 100).save();
    books.sale(dina, "2025-05-01").line("Zinc", 6, 100).save();
    books.purchase(zeta, "2025-05-01").line("Iron", 10, 100).save();
    const auto from_bina = books.receipt(bina, "2025-05-10", 400).save();
    const auto from_dina = books.receipt(dina, "2025-05-10", 200).save();
    const auto to_zeta = books.payment(zeta, "2025-05-10", 300).save();
    for (const auto& [draft, kind, item, amount] : {std::tuple(from_bina.key, "O", ashas.key, 400),
                                                    {from_dina.key, "L", cara, 200},
                                                    {to_zeta.key, "O", vedas.key, 300}})
        db.exec(
            "UPDATE rct_det SET sorc_type = ?, sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ? AND amount = ?",
            {kind, item, draft, amount});

    const auto held = [&](const char* when) {
        SCOPED_TRACE(when);
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        for (const auto& [name, party, supplier, owed] : {std::tuple("Asha", asha, false, 1000_d),
                                                          {"Bina", bina, false, 600_d},
                                                          {"Cara", cara, false, 500_d},
                                                          {"Dina", dina, false, 400_d},
                                                          {"Veda", veda, true, 800_d},
                                                          {"Zeta", zeta, true, 700_d}}) {
            const Decimal sign = supplier ? -1_d : 1_d;
            expect_balances(year,
                            {{name, party, {{"2025-05-31", owed * sign}, {"2026-03-31", owed * sign}}}});
            expect_owed(year, {{name, party, supplier, "2025-05-31", owed},
                               {name, party, supplier, "2026-03-31", owed}});
        }
        EXPECT_EQ(db.value<Decimal>("SELECT SUM(ob_paid) FROM led_dbf WHERE ledcode IN (?)",
                                    {db::list(std::vector<int>{asha, cara, veda})}),
                  0_d);
    };
    held("as stored");
    stock::cor_bal(company.year());
    held("corrected");
}

/// The audit holds its reports on the days listed, each period running from the day after one to the next,
/// for as long as the object lives.
class AuditDays {
public:
    explicit AuditDays(const char* days) { setenv("ONE_BALANCE_AUDIT_DAYS", days, 1); }
    ~AuditDays() { unsetenv("ONE_BALANCE_AUDIT_DAYS"); }
    AuditDays(const AuditDays&) = delete;
    AuditDays& operator=(const AuditDays&) = delete;
};

/// A sale of three GST rates with a discount on one line, freight and TCS, partly paid and partly returned
/// on a later day; a purchase with TCS and our debit note with GST and TCS on its own day; held on the first
/// and last days of the year, on periods of one day and on periods that begin or end on a document's day.
/// Asha is billed on 10/06: 10 at 100 at 5% (1,000, 25 + 25), 5 at 200 at 12% less 10% (900, 54 + 54),
/// 2 at 500 at 18% (1,000, 90 + 90), freight 50 and TCS 3.29: 3,291.29. She pays 1,000 against it on 15/06
/// (2,291.29) and on 20/07 returns 2 of the 12% goods less 10% (360, 21.60 + 21.60) and 1 of the 5% (100,
/// 2.50 + 2.50) with TCS 0.51, which stands on her account: 508.71 off, 1,782.58. Output SGST and CGST of 5%
/// -25 then -22.50, of 12% -54 then -32.40, of 18% -90; Freight -50; TCS collected -3.29 then -2.78. Veda
/// sells us 10 at 100 at 12% with TCS 1.12 on 05/08 (1,121.12), and our debit note of 200 at 12% with TCS
/// 0.22 of the same day (224.22) is set against it: owed 896.90 from 05/08, nothing the day before.
TEST(RareAccounts, ASaleOfThreeRatesReturnedInPartAndAPurchaseWithItsDebitNoteOfOneDayAgree) {
    const AuditDays days("01/04,09/06,10/06,14/06,15/06,30/06,19/07,20/07,04/08,05/08,31/08,30/03,31/03");
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const int rebate = books.expense("Rebate");
    const auto ashas = books.sale(asha, "2025-06-10")
                           .line("Zinc", 10, 100, samples::Gst{5})
                           .line("Iron", 5, 200, samples::Gst{12})
                           .discount(10)
                           .line("Lead", 2, 500, samples::Gst{18})
                           .charge(freight, 50)
                           .tcs(3.29_d)
                           .save();
    EXPECT_EQ(ashas.total, 3291.29_d);
    books.receipt(asha, "2025-06-15", 1000).settles(ashas, 1000).save();
    const auto back = books.sale_return(asha, "2025-07-20")
                          .line("Iron", 2, 200, samples::Gst{12})
                          .discount(10)
                          .line("Zinc", 1, 100, samples::Gst{5})
                          .tcs(0.51_d)
                          .save();
    EXPECT_EQ(back.total, 508.71_d);
    const auto vedas =
        books.purchase(veda, "2025-08-05").line("Iron", 10, 100, samples::Gst{12}).tcs(1.12_d).save();
    books.debit_note_to(veda, "2025-08-05", rebate)
        .amount(200, samples::Gst{12})
        .tcs(0.22_d)
        .settles(vedas, 224.22_d)
        .save();

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        const auto slab = [&](const char* column, int rate) {
            return one_balance::gst_slab_account(year.db, column, rate);
        };
        expect_balances(
            year,
            {{"Asha",
              asha,
              {{"2025-06-09", 0_d},
               {"2025-06-10", 3291.29_d},
               {"2025-06-15", 2291.29_d},
               {"2025-07-19", 2291.29_d},
               {"2025-07-20", 1782.58_d},
               {"2026-03-31", 1782.58_d}}},
             {"SGST 5%", slab("o_sgst", 5), {{"2025-06-10", -25_d}, {"2025-07-20", -22.50_d}}},
             {"CGST 5%", slab("o_cgst", 5), {{"2025-06-10", -25_d}, {"2025-07-20", -22.50_d}}},
             {"SGST 12%", slab("o_sgst", 12), {{"2025-06-10", -54_d}, {"2025-07-20", -32.40_d}}},
             {"CGST 12%", slab("o_cgst", 12), {{"2025-06-10", -54_d}, {"2025-07-20", -32.40_d}}},
             {"SGST 18%", slab("o_sgst", 18), {{"2025-06-10", -90_d}, {"2026-03-31", -90_d}}},
             {"CGST 18%", slab("o_cgst", 18), {{"2025-06-10", -90_d}, {"2026-03-31", -90_d}}},
             {"Freight", freight, {{"2025-06-10", -50_d}, {"2026-03-31", -50_d}}},
             {"TCS collected",
              year.settings.oth.tcs_in_sale_ac,
              {{"2025-06-10", -3.29_d}, {"2025-07-20", -2.78_d}}},
             {"Veda", veda, {{"2025-08-04", 0_d}, {"2025-08-05", -896.90_d}, {"2026-03-31", -896.90_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-06-10", 3291.29_d},
                           {"Asha", asha, false, "2025-06-14", 3291.29_d},
                           {"Asha", asha, false, "2025-06-15", 2291.29_d},
                           {"Asha", asha, false, "2025-07-20", 1782.58_d},
                           {"Veda", veda, true, "2025-08-04", 0_d},
                           {"Veda", veda, true, "2025-08-05", 896.90_d}});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Bills turned between the billed side and the other after money was set against them, and a bill whose
/// day the window moves past the money set against it. Bina's sale of 500 of 01/09, not billed, is paid 300
/// against it on 10/09 and then saved again billed: 500 on 01/09, 200 from 10/09 on both sides. Cara's
/// billed sale of 600 of 01/09, paid 200 against it on 10/09, is saved again not billed: on the side of all
/// documents 600, then 400; on the billed side, which holds no bill, the 200 stands on account from 10/09.
/// Dina's bill of 800 of 01/10, paid 300 against it on 05/10, is saved again dated 20/10: -300 from 05/10,
/// 500 from 20/10, the 300 standing on account until the bill's new day.
TEST(RareAccounts, BillsTurnedBetweenTheSidesAndABillMovedPastItsMoneyAgree) {
    const AuditDays days("01/04,31/08,01/09,09/09,10/09,30/09,04/10,05/10,19/10,20/10,31/10,31/03");
    TestCompany company;
    samples::Books books(company.db());
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const auto binas = books.sale(bina, "2025-09-01").line("Zinc", 5, 100).unbilled().save();
    books.receipt(bina, "2025-09-10", 300).settles(binas, 300).save();
    books.sale(bina, "2025-09-01").line("Zinc", 5, 100).save_over(binas);
    const auto caras = books.sale(cara, "2025-09-01").line("Zinc", 6, 100).save();
    books.receipt(cara, "2025-09-10", 200).settles(caras, 200).save();
    books.sale(cara, "2025-09-01").line("Zinc", 6, 100).unbilled().save_over(caras);
    const auto dinas = books.sale(dina, "2025-10-01").line("Zinc", 8, 100).save();
    books.receipt(dina, "2025-10-05", 300).settles(dinas, 300).save();
    books.sale(dina, "2025-10-20").line("Zinc", 8, 100).save_over(dinas);

    expect_every_report_agrees(company);
    struct OfSide {
        Side side;
        Decimal cara_before, cara_after;
    };
    for (const OfSide& want : {OfSide{Side::A, 600_d, 400_d}, OfSide{Side::B, 0_d, -200_d}}) {
        SCOPED_TRACE(want.side == Side::A ? "side A" : "side B");
        const Year year = company.year(want.side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        expect_balances(
            year,
            {{"Bina", bina, {{"2025-09-01", 500_d}, {"2025-09-10", 200_d}}},
             {"Cara", cara, {{"2025-09-09", want.cara_before}, {"2025-09-10", want.cara_after}}},
             {"Dina",
              dina,
              {{"2025-10-01", 0_d}, {"2025-10-05", -300_d}, {"2025-10-19", -300_d}, {"2025-10-20", 500_d}}}});
        expect_owed(year, {{"Bina", bina, false, "2025-09-09", 500_d},
                           {"Bina", bina, false, "2025-09-10", 200_d},
                           {"Cara", cara, false, "2025-09-09", want.cara_before},
                           {"Cara", cara, false, "2025-09-10", want.cara_after},
                           {"Dina", dina, false, "2025-10-04", 0_d},
                           {"Dina", dina, false, "2025-10-05", -300_d},
                           {"Dina", dina, false, "2025-10-19", -300_d},
                           {"Dina", dina, false, "2025-10-20", 500_d}});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// A party billed at three rates with a card and freight taken off, who returns goods, sells to us and is
/// then moved to the expenses; a purchase at two rates with a cash discount, freight, cartage paid in cash
/// and TCS, with our debit note and goods sent back on its own day; a walk-in bill with TCS saved billed
/// after it was not; journals on the year's first and last days; held on those days and on periods of one
/// day. Eva is debited 100 by a journal of 01/04 that credits Gopi (billed 100 that day: 0). She is billed
/// on 10/06 10 at 100 at 5%, 5 at 200 at 12% and 2 at 500 at 28% (3,000 + 50 + 120 + 280), freight 30 off:
/// 3,420, 500 of it by card into City Bank: 3,020. On 11/06 she returns one at 500 at 28% (640) and sells us
/// one at 300 at 12% (336): 2,044; her cheque of 700 of 31/03 is set against the bill: 1,344. Veda sells us
/// on 05/08 10 at 100 at 12% and one at 100 at 18% (1,100 + 120 + 18) less 2% (22), freight 45 and TCS 1.25:
/// 1,262.25, cartage 20 paid in cash; our debit note of 100 at 18% with TCS 0.12 (118.12) and one at 100 at
/// 12% sent back (112) that day: owed 1,032.13. The walk-in bill of 01/09, 3 at 100 at 5% with TCS 0.32, is
/// 315.32 in the till. Gopi is debited 250 on 31/03 against City Bank. The till -20, then 295.32; City Bank
/// 500, then 950; Freight 30, then 75; Rebate -100; Cartage 20.
TEST(RareAccounts, AThreeRateBillWithACardANoteAndReturnOfAPurchasesDayAndAPartyMovedToExpensesAgree) {
    const AuditDays days("01/04,02/04,30/04,10/06,11/06,30/06,04/08,05/08,31/08,01/09,30/09,30/03,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int eva = books.customer("Eva", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int gopi = books.customer("Gopi", {{"balmthd", "B"}});
    const int ravi = books.salesman("Ravi");
    const int freight = books.expense("Freight");
    const int rebate = books.expense("Rebate");
    const int cartage = books.expense("Cartage");
    const int city = books.bank("City Bank");
    const int swipe = books.card("Swipe", city);
    const int till = books.control_account("cash_ac");
    books.sale(gopi, "2025-04-01").line("Zinc", 1, 100).save();
    books.voucher("2025-04-01").debit(eva, 100).credit(gopi, 100).save();
    const auto evas = books.sale(eva, "2025-06-10")
                          .line("Zinc", 10, 100, samples::Gst{5})
                          .line("Iron", 5, 200, samples::Gst{12})
                          .line("Lead", 2, 500, samples::Gst{28})
                          .charge(freight, -30)
                          .rounded()
                          .salesman(ravi)
                          .card(swipe, 500)
                          .save();
    EXPECT_EQ(evas.total, 3420_d);
    books.sale_return(eva, "2025-06-11").line("Lead", 1, 500, samples::Gst{28}).save();
    books.purchase(eva, "2025-06-11").line("Iron", 1, 300, samples::Gst{12}).save();
    const auto vedas = books.purchase(veda, "2025-08-05")
                           .line("Iron", 10, 100, samples::Gst{12})
                           .line("Lead", 1, 100, samples::Gst{18})
                           .cash_discount(2)
                           .charge(freight, 45)
                           .charge(cartage, 20, {}, {{"not_ef_vl", 'Y'}})
                           .tcs(1.25_d)
                           .save();
    EXPECT_EQ(vedas.total, 1262.25_d);
    books.debit_note_to(veda, "2025-08-05", rebate)
        .amount(100, samples::Gst{18})
        .tcs(0.12_d)
        .settles(vedas, 118.12_d)
        .save();
    books.purchase_return(veda, "2025-08-05")
        .line("Iron", 1, 100, samples::Gst{12})
        .set("cn_date", day("2025-08-05"))
        .save();
    const auto walk_in =
        books.sale(till, "2025-09-01").line("Zinc", 3, 100, samples::Gst{5}).tcs(0.32_d).unbilled().save();
    books.sale(till, "2025-09-01").line("Zinc", 3, 100, samples::Gst{5}).tcs(0.32_d).save_over(walk_in);
    books.voucher("2026-03-31").debit(gopi, 250).credit(city, 250).save();
    books.receipt(eva, "2026-03-31", 700).cheque(city).settles(evas, 700).save();

    const auto held = [&](bool eva_a_party) {
        expect_every_report_agrees(company);
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            expect_every_month_agrees(year);
            expect_balances(
                year,
                {{"Eva",
                  eva,
                  {{"2025-04-01", 100_d},
                   {"2025-06-10", 3020_d},
                   {"2025-06-11", 2044_d},
                   {"2026-03-30", 2044_d},
                   {"2026-03-31", 1344_d}}},
                 {"Gopi", gopi, {{"2025-04-01", 0_d}, {"2026-03-30", 0_d}, {"2026-03-31", 250_d}}},
                 {"Veda",
                  veda,
                  {{"2025-08-04", 0_d}, {"2025-08-05", -1032.13_d}, {"2026-03-31", -1032.13_d}}},
                 {"cash", till, {{"2025-08-05", -20_d}, {"2025-09-01", 295.32_d}}},
                 {"City Bank", city, {{"2025-06-10", 500_d}, {"2026-03-30", 500_d}, {"2026-03-31", 950_d}}},
                 {"Freight", freight, {{"2025-06-10", 30_d}, {"2025-08-05", 75_d}}},
                 {"Rebate", rebate, {{"2025-08-05", -100_d}}},
                 {"Cartage", cartage, {{"2025-08-05", 20_d}}}});
            expect_owed(year, {{"Veda", veda, true, "2025-08-04", 0_d},
                               {"Veda", veda, true, "2025-08-05", 1032.13_d}});
            if (eva_a_party)
                expect_owed(year, {{"Eva", eva, false, "2025-06-10", 3020_d},
                                   {"Eva", eva, false, "2025-06-11", 2044_d},
                                   {"Eva", eva, false, "2026-03-31", 1344_d}});
        }
    };
    held(true);
    db.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
            {db::group::indirect_expenses, db::group::indirect_expenses, eva});
    held(false);
    one_balance::expect_the_carry_agrees(company);
}

/// Parties merged into others after their money was set against their openings, which stay with them as
/// they keep their own rows: the money goes to the party merged into and stands there on account. Asha opens
/// at OB/1 of 1,000, is billed 500 on 01/05 and pays 700 on 10/05, 400 against OB/1 and 300 against the bill;
/// Bina is billed 200 on 01/05 and pays 100 against it on 12/05; Asha is merged into Bina: Asha 1,000 (the
/// outstanding gave 600), Bina 500 + 200 - 700 - 100 = -100 (it gave 300, the 400 taken off OB/1). Cara opens
/// at OB/2 of 600, is billed 300 on 01/06 and pays 500 on 10/06, 200 against OB/2 and 300 against the bill;
/// Veda sells us 400 on 15/06, and Cara is merged into him: Cara 600 (it gave 400), Veda owed 400 - 300 + 500
/// = 600 (it gave 400). Fay opens at 500 on her balance alone and pays 300 against it on 10/07; Gita is
/// billed 100 on 01/07, and Fay is merged into her: Fay 500 (it gave 200), Gita -200 (it gave 100). Mohan, a
/// supplier, opens with DN/1 of 400 that we paid him ahead, and his purchase of 1,000 of 01/08 sets 400
/// against it; he is merged into Ravi: Mohan 400 in his debit (it gave 0), Ravi owed the whole 1,000 (it gave
/// 600), the purchase keeping no advance. No opening is paid on any more.
TEST(RareAccounts, MoneySetAgainstTheOpeningsOfAPartyMergedIntoAnotherStandsOnAccount) {
    const AuditDays days("30/04,31/05,30/06,31/07,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int fay = books.customer("Fay", {{"balmthd", "B"}});
    const int gita = books.customer("Gita", {{"balmthd", "B"}});
    const int mohan = books.supplier("Mohan", {{"balmthd", "B"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}});
    books.opening_balance(books.account("Capital", db::group::capital), -2500);
    const auto ashas_opening = books.opening_bill(asha, "OB/1", "2025-03-10", 1000);
    const auto caras_opening = books.opening_bill(cara, "OB/2", "2025-03-10", 600);
    const auto fays_opening = books.opening_balance(fay, 500);
    const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 5, 100).save();
    books.receipt(asha, "2025-05-10", 700).settles(ashas_opening, 400).settles(ashas, 300).save();
    const auto binas = books.sale(bina, "2025-05-01").line("Zinc", 2, 100).save();
    books.receipt(bina, "2025-05-12", 100).settles(binas, 100).save();
    masters::merge_accounts(db, asha, bina);
    const auto caras = books.sale(cara, "2025-06-01").line("Zinc", 3, 100).save();
    books.receipt(cara, "2025-06-10", 500).settles(caras_opening, 200).settles(caras, 300).save();
    books.purchase(veda, "2025-06-15").line("Iron", 4, 100).save();
    masters::merge_accounts(db, cara, veda);
    books.sale(gita, "2025-07-01").line("Zinc", 1, 100).save();
    books.receipt(fay, "2025-07-10", 300).settles(fays_opening, 300).save();
    masters::merge_accounts(db, fay, gita);
    const auto mohans_opening = books.opening_bill(mohan, "DN/1", "2025-03-10", 400);
    books.purchase(mohan, "2025-08-01").line("Iron", 10, 100).settles(mohans_opening, 400).save();
    masters::merge_accounts(db, mohan, ravi);

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        for (const auto& [name, party, supplier, on, owed] :
             {std::tuple("Asha", asha, false, "2025-04-30", 1000_d),
              {"Asha", asha, false, "2026-03-31", 1000_d},
              {"Bina", bina, false, "2025-04-30", 0_d},
              {"Bina", bina, false, "2025-05-31", -100_d},
              {"Bina", bina, false, "2026-03-31", -100_d},
              {"Cara", cara, false, "2026-03-31", 600_d},
              {"Veda", veda, true, "2025-05-31", 0_d},
              {"Veda", veda, true, "2025-06-30", 600_d},
              {"Veda", veda, true, "2026-03-31", 600_d},
              {"Fay", fay, false, "2026-03-31", 500_d},
              {"Gita", gita, false, "2025-06-30", 0_d},
              {"Gita", gita, false, "2025-07-31", -200_d},
              {"Mohan", mohan, true, "2026-03-31", -400_d},
              {"Ravi", ravi, true, "2025-07-31", 0_d},
              {"Ravi", ravi, true, "2025-08-31", 1000_d}}) {
            EXPECT_EQ(ledger_on(year, party, day(on)), supplier ? -owed : owed) << name << " on " << on;
            EXPECT_EQ(owed_on(year, party, supplier, day(on)), owed) << name << " on " << on;
        }
    }
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(ob_paid) FROM led_dbf WHERE ledcode IN (?)",
                                {db::list(std::vector<int>{asha, cara, fay, mohan})}),
              0_d);
    one_balance::expect_the_carry_agrees(company);
}

/// Parties merged after another program set one's money against the other's opening or bill: apart, such a
/// split takes nothing and stands as its document's advance; merged, the two are one party and it takes, and
/// the stored paid figures say so at once. Lata opens at OB/1 of 500; Kavya is billed 400 on 01/05; Kavya's
/// receipt of 200 of 10/05 is set against OB/1 and Lata's of 100 of 12/05 against Kavya's bill. Kavya is
/// merged into Lata, who owes 500 + 400 - 200 - 100 = 600 from 12/05, OB/1 paid 200 (it stayed 0) and the
/// bill paid 100 (it stayed 0).
TEST(RareAccounts, MoneySetAgainstAnotherPartysItemTakesFromItOnceTheTwoAreMerged) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kavya = books.customer("Kavya", {{"balmthd", "B"}});
    const int lata = books.customer("Lata", {{"balmthd", "B"}});
    books.opening_balance(books.account("Capital", db::group::capital), -500);
    const auto latas_opening = books.opening_bill(lata, "OB/1", "2025-03-10", 500);
    const auto kavyas = books.sale(kavya, "2025-05-01").line("Zinc", 4, 100).save();
    // As another program stores them: each receipt's advance set against the other party's item.
    for (const auto& [money, kind, item] :
         {std::tuple(books.receipt(kavya, "2025-05-10", 200).save(), 'O', latas_opening.key),
          {books.receipt(lata, "2025-05-12", 100).save(), 'S', kavyas.key}})
        db.exec("UPDATE rct_det SET sorc_type = ?, sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {kind, item, money.key});
    masters::merge_accounts(db, kavya, lata);

    EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {lata}), 200_d);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {kavyas.key}), 100_d);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM bsales WHERE order_no = ?", {kavyas.key}), 100_d);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_balances(year, {{"Lata", lata, {{"2025-04-30", 500_d}, {"2025-05-31", 600_d}}}});
        expect_owed(year,
                    {{"Lata", lata, false, "2025-04-30", 500_d}, {"Lata", lata, false, "2025-05-31", 600_d}});
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
}

/// Parties merged in a year after its carry, and in the year before, which is then carried again (a
/// purchase of the bills' worth keeps the year before from closing at a profit, which no carry brings over).
/// Asha and Bina are billed 1,000 and 500 on 01/03/2026, Cara 600 and Dina 100 on 05/03/2026, and the year is
/// carried. In 2026-27 Asha pays 400 against her carried bill on 10/04 and Cara 200 against hers on 15/04;
/// Asha is merged into Bina: Asha 1,000 on her carried bill, Bina 500 - 400 = 100, Cara 400, Dina 100. Then
/// in 2025-26 Cara pays 100 against her bill on 20/03 and is merged into Dina, and the year is carried again:
/// Cara opens at nothing and her 200 stands on account, -200; Dina opens at 100 + 500 = 600; Asha and Bina
/// stay at 1,000 and 100.
TEST(RareAccounts, PartiesMergedInACarriedYearAndInTheYearBeforeCarriedAgainAgree) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.purchase(veda, "2026-02-01").line("Iron", 22, 100).save();
    books.sale(asha, "2026-03-01").line("Zinc", 10, 100).save();
    books.sale(bina, "2026-03-01").line("Zinc", 5, 100).save();
    const auto caras = books.sale(cara, "2026-03-05").line("Zinc", 6, 100).save();
    books.sale(dina, "2026-03-05").line("Zinc", 1, 100).save();
    const admin::CarryResult second = carry_next_year(company);
    db::Connection next = open_next_year(company, second);
    const int asha2 = carried_code(next, asha);
    const int bina2 = carried_code(next, bina);
    const int cara2 = carried_code(next, cara);
    const int dina2 = carried_code(next, dina);
    samples::Books next_books(next);
    next_books.receipt(asha2, "2026-04-10", 400).settles(carried_bill(next, asha2, 1000), 400).save();
    next_books.receipt(cara2, "2026-04-15", 200).settles(carried_bill(next, cara2, 600), 200).save();
    masters::merge_accounts(next, asha2, bina2);
    const auto held = [&](Decimal cara_closes, Decimal dina_closes) {
        expect_year_agrees(next);
        const Opened opened(next);
        for (const auto& [name, party, closes] : {std::tuple("Asha", asha2, 1000_d),
                                                  {"Bina", bina2, 100_d},
                                                  {"Cara", cara2, cara_closes},
                                                  {"Dina", dina2, dina_closes}}) {
            EXPECT_EQ(ledger_on(opened.year, party, day("2027-03-31")), closes) << name;
            EXPECT_EQ(owed_on(opened.year, party, false, day("2027-03-31")), closes) << name;
        }
    };
    {
        SCOPED_TRACE("merged in 2026-27");
        held(400_d, 100_d);
    }
    books.receipt(cara, "2026-03-20", 100).settles(caras, 100).save();
    masters::merge_accounts(company.db(), cara, dina);
    expect_every_report_agrees(company);
    admin::carry_again({test_server(), company.base_name(), second.ccode, Side::A, true},
                       one_balance::with_documents);
    {
        SCOPED_TRACE("carried again after a merge in 2025-26");
        held(-200_d, 600_d);
    }
}

/// A company's debit note to a customer set against her company credit note dated after it, as another
/// program sets notes against notes: until the credit note's day nothing stands to take the debit note, which
/// stands on account. Kavya is billed 500 on 05/04; her debit note of 30 of 07/06 is set against her credit
/// note of 100 of 13/02/2026. On 31/07 she owes 500 - 30 = 470 (the outstanding gave 500), and from 13/02
/// 470 + 100 = 570.
TEST(RareAccounts, ANoteSetAgainstALaterCreditNoteOfTheCompanyStandsOnAccountUntilItsDay) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kavya = books.customer("Kavya", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(kavya, "2025-04-05").line("Zinc", 1, 500).save();
    const auto credit = books.credit_note_from(kavya, "2026-02-13", rebate).amount(100).save();
    books.debit_note_from(kavya, "2025-06-07", rebate).amount(30).settles(credit, 30).save();

    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_balances(
        year, {{"Kavya", kavya, {{"2025-07-31", 470_d}, {"2026-02-12", 470_d}, {"2026-03-31", 570_d}}}});
    expect_owed(year, {{"Kavya", kavya, false, "2025-07-31", 470_d},
                       {"Kavya", kavya, false, "2026-02-12", 470_d},
                       {"Kavya", kavya, false, "2026-03-31", 570_d}});
}

/// Asha, billed 1,000 on 05/04, and Veda, who sells us 1,000 that day, each with 300 of it back on 20/04.
struct ReturnsOfBoth {
    int asha = 0;
    int veda = 0;
    samples::Saved hers;
    samples::Saved his;
};

ReturnsOfBoth returns_of_a_customer_and_a_supplier(samples::Books& books) {
    ReturnsOfBoth both{.asha = books.customer("Asha", {{"balmthd", "B"}}),
                       .veda = books.supplier("Veda", {{"balmthd", "B"}})};
    books.purchase(both.veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.sale(both.asha, "2025-04-05").line("Zinc", 10, 100).save();
    both.hers = books.sale_return(both.asha, "2025-04-20").line("Zinc", 3, 100).save();
    both.his = books.purchase_return(both.veda, "2025-04-20").line("Zinc", 3, 100).save();
    return both;
}

/// Money that another program set against a return on the return's own side of the party's account: a
/// receipt against a customer's return, a payment against goods sent back to a supplier. Asha is billed
/// 1,000 on 05/04 and returns 300 on 20/04; her receipt of 100 of 10/05 is set against the return: she owes
/// 1,000 - 300 - 100 = 600 from 10/05. Veda sells us 1,000 on 05/04 and takes back 300 on 20/04; our
/// payment of 100 of 10/05 is set against that return: we owe 600 from 10/05. Cara, billed and returning as
/// Asha, is given a discount of 100 on 10/05 by a journal whose line crediting her is set against the return:
/// 600 from 10/05 too. The outstanding gave 800 each, and the correction raised each return's figure by 100.
TEST(RareAccounts, MoneySetAgainstAReturnOnItsOwnSideOfThePartysAccountStandsOnAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const auto [asha, veda, hers, his] = returns_of_a_customer_and_a_supplier(books);
    // As another program stores it: the money's advance set against the return.
    for (const auto& [money, back] : {std::pair(books.receipt(asha, "2025-05-10", 100).save(), hers),
                                      {books.payment(veda, "2025-05-10", 100).save(), his}})
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {back.key, money.key});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    books.sale(cara, "2025-04-05").line("Zinc", 10, 100).save();
    const auto caras = books.sale_return(cara, "2025-04-20").line("Zinc", 3, 100).save();
    books.voucher("2025-05-10").debit(books.expense("Discount"), 100).credit(cara, 100).save();
    const int line = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {cara});
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'V' AND v_rec_no = ?", {line});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('V', ?, 'R', ?, 100)",
        {line, caras.key});

    // No window writes such a split, which the audit of the windows' shapes names; every report holds it.
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_every_month_agrees(year);
        expect_balances(year, {{"Asha", asha, {{"2025-04-30", 700_d}, {"2025-05-31", 600_d}}},
                               {"Cara", cara, {{"2025-04-30", 700_d}, {"2025-05-31", 600_d}}},
                               {"Veda", veda, {{"2025-04-30", -700_d}, {"2025-05-31", -600_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-04-30", 700_d},
                           {"Asha", asha, false, "2025-05-31", 600_d},
                           {"Cara", cara, false, "2025-04-30", 700_d},
                           {"Cara", cara, false, "2025-05-31", 600_d},
                           {"Veda", veda, true, "2025-04-30", 700_d},
                           {"Veda", veda, true, "2025-05-31", 600_d}});
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1"), 0_d);
}

/// A note of 100 of 10/05 to or from `party`, of either kind and either program, that another program set
/// against `back` whole, its figures written by the next correction.
void note_of_100_set_against(db::Connection& db, samples::Books& books, int party, bool credit, bool ours,
                             int against, const samples::Saved& back) {
    samples::Entry note = credit ? (ours ? books.credit_note_to(party, "2025-05-10", against)
                                         : books.credit_note_from(party, "2025-05-10", against))
                                 : (ours ? books.debit_note_to(party, "2025-05-10", against)
                                         : books.debit_note_from(party, "2025-05-10", against));
    const samples::Saved saved = note.amount(100).save();
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {saved.key});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('R', ?, 'R', ?, 100)",
        {saved.key, back.key});
}

/// A note that another program set against a return, of either kind and either program, on either side of
/// the books: a note against a return standing on the note's own side of the party's account takes nothing
/// from it and stays open whole; one against a return on the other side takes from it. Each supplier sells us
/// 1,000 on 05/04 and takes back 300 on 20/04 (his return debits him: we owe 700); each customer is billed
/// 1,000 on 05/04 and brings back 300 on 20/04 (her return credits her: she owes 700). On 10/05 a note of 100
/// is set against the return. Our debit note to Veda debits him, as his return does: we owe 700 - 100 = 600
/// (the outstanding gave 800, the note taking 100 off the return). His company's debit note to us, Wira's,
/// credits him: 700 + 100 = 800, the return paid 100. Our credit note to Vela credits him: 800 too, paid 100.
/// His company's credit note, Yash's, debits him, as the return does: 600, the return paid nothing. Our debit
/// note to Asha debits her: 700 + 100 = 800, paid 100; Bina's company's debit note to us credits her, as her
/// return does: 600, paid nothing; our credit note to Cara likewise 600; Dina's company's credit note debits
/// her: 800, paid 100.
TEST(RareAccounts, ANoteSetAgainstAReturnTakesFromItOnlyFromTheOtherSideOfThePartysAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    struct Shape {
        const char* name;
        bool supplier;
        bool credit;
        bool ours;
        Decimal owed;
        Decimal paid;
    };
    const std::array shapes{
        Shape{"Veda", true, false, true, 600_d, 0_d},    Shape{"Wira", true, false, false, 800_d, 100_d},
        Shape{"Vela", true, true, true, 800_d, 100_d},   Shape{"Yash", true, true, false, 600_d, 0_d},
        Shape{"Asha", false, false, true, 800_d, 100_d}, Shape{"Bina", false, false, false, 600_d, 0_d},
        Shape{"Cara", false, true, true, 600_d, 0_d},    Shape{"Dina", false, true, false, 800_d, 100_d}};
    std::vector<std::pair<int, int>> parties_and_returns;
    for (const Shape& shape : shapes) {
        const auto [party, bill, back] = billed_and_brought_back(books, shape.name, shape.supplier);
        note_of_100_set_against(db, books, party, shape.credit, shape.ours, rebate, back);
        parties_and_returns.emplace_back(party, back.key);
    }
    stock::cor_bal(company.year());
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?",
                                    {parties_and_returns[i].second}),
                  shapes[i].paid)
            << shapes[i].name;

    std::vector<Owing> owing;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        owing.push_back(
            {shapes[i].name,
             parties_and_returns[i].first,
             shapes[i].supplier,
             {{"2025-04-30", 700_d}, {"2025-05-31", shapes[i].owed}, {"2026-03-31", shapes[i].owed}}});
    expect_owing_on_both_sides(company, owing);
}

/// A note that another program set against a return that reaches no account (goods back from a customer not
/// yet credited to her, goods sent back to a supplier without his credit note): the books take the return on
/// no day while the ledger holds the note, so the note stands whole until the return is credited. Each
/// customer is billed 1,000 on 05/04 and brings back 300 on 20/04, each supplier sells us 1,000 and takes
/// back 300, no return credited; on 10/05 a note of 100 is set against the return. Our debit note to Asha
/// and Dina's company's credit note debit her: 1,100; Bina's company's debit note and our credit note to
/// Cara credit her: 900. We owe Veda (our debit note) and Yash (his company's credit note) 900, Wira (his
/// company's debit note) and Vela (our credit note) 1,100. The outstanding gave 1,000 for each. Credited on
/// 31/05, each return lowers what is owed by its 300 from then on: 800 and 600, and the note takes from it
/// where it stands on its other side, as it would from any return.
TEST(RareAccounts, ANoteSetAgainstAReturnThatReachesNoAccountStandsWholeUntilItDoes) {
    const AuditDays days("30/04,09/05,10/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    struct Shape {
        const char* name;
        bool supplier;
        bool credit;
        bool ours;
        Decimal owed;
    };
    const std::array shapes{
        Shape{"Veda", true, false, true, 900_d},   Shape{"Wira", true, false, false, 1100_d},
        Shape{"Vela", true, true, true, 1100_d},   Shape{"Yash", true, true, false, 900_d},
        Shape{"Asha", false, false, true, 1100_d}, Shape{"Bina", false, false, false, 900_d},
        Shape{"Cara", false, true, true, 900_d},   Shape{"Dina", false, true, false, 1100_d}};
    std::vector<Owing> owing;
    for (const Shape& shape : shapes) {
        const auto [party, bill, back] = billed_and_brought_back(books, shape.name, shape.supplier);
        db.exec("UPDATE return1 SET cn_date = '', credit_nt = 0 WHERE return_no = ?", {back.key});
        note_of_100_set_against(db, books, party, shape.credit, shape.ours, rebate, back);
        owing.push_back({shape.name,
                         party,
                         shape.supplier,
                         {{"2025-04-30", 1000_d}, {"2025-05-31", shape.owed}, {"2026-03-31", shape.owed}}});
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);

    for (Owing& party : owing) {
        db.exec("UPDATE return1 SET cn_date = '20250531', credit_nt = 1, eff_ac = 'Y' WHERE ledcode = ? AND "
                "salepur IN ('S', 'P')",
                {party.party});
        const Decimal before = party.on[1].second;
        party.on = {{"2025-05-30", before}, {"2025-05-31", before - 300_d}, {"2026-03-31", before - 300_d}};
    }
    // The books of another program that credits a return are corrected at their next opening.
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
}

/// A company's debit note to us that another program set against the supplier's debit item dated after it:
/// against a voucher line it stands on account until the line's day, as money from him does (a guard);
/// against his company's credit note it stays whole until the credit note's day, where it stood on account
/// beside that too, counted twice. Veda sells us 1,000 on 05/04; his debit note of 100 of 10/05 is set
/// against the line of a journal of 20/05 debiting him 200: we owe him 1,000, then 1,100, then 900. Wira
/// sells us 1,000 on 05/04; his debit note of 100 of 10/05 is set against his company's credit note of 300 of
/// 20/05: 1,000, 1,100 (it gave 1,200), then 800.
TEST(RareAccounts, ASuppliersDebitNoteSetAgainstHisLaterDebitItemCountsOnce) {
    const AuditDays days("09/05,10/05,19/05,20/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.voucher("2025-05-20").debit(veda, 200).credit(rebate, 200).save();
    const int line = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {veda});
    const samples::Saved note = books.debit_note_from(veda, "2025-05-10", rebate).amount(100).save();
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    books.purchase(wira, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved credit = books.credit_note_from(wira, "2025-05-20", rebate).amount(300).save();
    const samples::Saved debit = books.debit_note_from(wira, "2025-05-10", rebate).amount(100).save();
    // As another program stores them, their figures written by the next correction.
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no IN (?, ?)", {note.key, debit.key});
    for (const auto& [settler, kind, item] : {std::tuple(note.key, "V", line), {debit.key, "R", credit.key}})
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('R', ?, ?, ?, 100)",
            {settler, kind, item});
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company,
        {{"Veda", veda, true, {{"2025-05-09", 1000_d}, {"2025-05-19", 1100_d}, {"2025-05-20", 900_d}}},
         {"Wira", wira, true, {{"2025-05-09", 1000_d}, {"2025-05-19", 1100_d}, {"2025-05-20", 800_d}}}});
}

/// An opening bill of no nature whose party has no opening nature either counts in no book, and every report
/// lists it, and what is set against it, beside the party's bills: in a customer's debit, in a supplier's
/// credit. So a document on the other side takes from it and one on that same side takes nothing and stands
/// on account, as the ledger takes it. Each party opens with such a bill of 500 and on 10/05 one document of
/// 50 is set against it, as another program may write it (the payment window lists such a bill for either
/// party): the customer's ledger and outstanding are 0 on 30/04 and 50 Dr from 10/05 after our debit note, a
/// company's credit note or a payment to her, 50 Cr after her receipt, our credit note or her company's debit
/// note; the supplier's the other way round. The outstanding gave 50 Cr for every customer and 50 Dr for
/// every supplier. What is paid on the opening is 50 where the document takes from it, 0 where it stands on
/// account.
TEST(RareAccounts, WhatIsSetAgainstAnOpeningOfNoSideTakesFromItOnlyFromTheOtherSideOfItsPartysBills) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    enum class Money {
        our_debit_note,
        their_debit_note,
        our_credit_note,
        their_credit_note,
        receipt,
        payment
    };
    struct Shape {
        const char* name;
        bool supplier;
        Money money;
        Decimal owed; ///< from 10/05, what the party owes us or, a supplier, we owe him
        Decimal paid; ///< on the opening
    };
    const std::array shapes{Shape{"Asha", false, Money::our_debit_note, 50_d, 0_d},
                            Shape{"Bina", false, Money::their_debit_note, -50_d, 50_d},
                            Shape{"Cara", false, Money::our_credit_note, -50_d, 50_d},
                            Shape{"Dina", false, Money::their_credit_note, 50_d, 0_d},
                            Shape{"Esha", false, Money::receipt, -50_d, 50_d},
                            Shape{"Fay", false, Money::payment, 50_d, 0_d},
                            Shape{"Veda", true, Money::our_debit_note, -50_d, 50_d},
                            Shape{"Wira", true, Money::their_debit_note, 50_d, 0_d},
                            Shape{"Yash", true, Money::our_credit_note, 50_d, 0_d},
                            Shape{"Zeta", true, Money::their_credit_note, -50_d, 50_d},
                            Shape{"Ravi", true, Money::receipt, 50_d, 0_d},
                            Shape{"Mohan", true, Money::payment, -50_d, 50_d}};
    std::vector<Owing> owing;
    for (const Shape& shape : shapes) {
        const int party = shape.supplier ? books.supplier(shape.name, {{"balmthd", "B"}})
                                         : books.customer(shape.name, {{"balmthd", "B"}});
        const samples::Saved bill = books.opening_bill(party, "OB/1", "2025-03-10", 500);
        db.exec("UPDATE op_date SET nature = '' WHERE o_rec_no = ?", {bill.key});
        db.exec("UPDATE led_dbf SET opbalnat = '' WHERE ledcode = ?", {party});
        const auto entry = [&]() -> samples::Entry {
            switch (shape.money) {
            case Money::our_debit_note: return books.debit_note_to(party, "2025-05-10", rebate).amount(50);
            case Money::their_debit_note:
                return books.debit_note_from(party, "2025-05-10", rebate).amount(50);
            case Money::our_credit_note: return books.credit_note_to(party, "2025-05-10", rebate).amount(50);
            case Money::their_credit_note:
                return books.credit_note_from(party, "2025-05-10", rebate).amount(50);
            case Money::receipt: return books.receipt(party, "2025-05-10", 50);
            case Money::payment: return books.payment(party, "2025-05-10", 50);
            }
            throw std::logic_error("no such document");
        };
        const samples::Saved saved = entry().save();
        const QString letter = shape.money == Money::receipt || shape.money == Money::payment ? "D" : "R";
        // As another program stores it, its figures written by the next correction.
        db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {letter, saved.key});
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES (?, ?, 'O', ?, 50)",
            {letter, saved.key, bill.key});
        owing.push_back(
            {shape.name, party, shape.supplier, {{"2025-04-30", 0_d}, {"2025-05-31", shape.owed}}});
    }
    stock::cor_bal(company.year());
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {owing[i].party}),
                  shapes[i].paid)
            << shapes[i].name;
    expect_owing_on_both_sides(company, owing);
}

/// A return that another program set against an item of its party takes from one on the return's other side
/// and nothing from one on its own, where it posts its party, on both sides of the books. Asha and Bina open
/// with an advance of 500 in their credit, are billed 1,000 on 05/04 and bring back 300 on 20/04: each owes
/// -500 + 1,000 - 300 = 200. Asha's return is set against her advance, on its own side: the advance stays
/// open whole and the return stands on account (the outstanding gave 800, the advance taken down to 200);
/// Bina's against her bill: the bill is paid 300. Veda and Wira open with 400 that we paid them ahead, sell
/// us 1,000 on 05/04 and take back 300 on 20/04: we owe -400 + 1,000 - 300 = 300. Veda's return is set
/// against his opening, on its own side (it gave 900), Wira's against his purchase, paid 300.
TEST(RareAccounts, AReturnSetAgainstAnItemTakesFromItOnlyFromTheOtherSideOfThePartysAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), 200);
    struct Shape {
        const char* name;
        bool supplier;
        bool against_the_opening;
        Decimal bill_paid;
    };
    const std::array shapes{Shape{"Asha", false, true, 0_d}, Shape{"Bina", false, false, 300_d},
                            Shape{"Veda", true, true, 0_d}, Shape{"Wira", true, false, 300_d}};
    std::vector<std::pair<int, samples::Saved>> parties_and_bills;
    for (const Shape& shape : shapes) {
        const auto [party, bill, back] = billed_and_brought_back(books, shape.name, shape.supplier);
        const auto opening = books.opening_bill(party, "OB/1", "2025-03-10", shape.supplier ? 400 : -500);
        // As another program stores it, its figures written by the next correction.
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('R', ?, ?, ?, 300)",
            {back.key, shape.against_the_opening ? "O" : (shape.supplier ? "P" : "S"),
             shape.against_the_opening ? opening.key : bill.key});
        parties_and_bills.emplace_back(party, bill);
    }
    stock::cor_bal(company.year());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        const int party = parties_and_bills[i].first;
        EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {party}), 0_d)
            << shape.name;
        EXPECT_EQ(db.value<Decimal>(shape.supplier ? "SELECT paid_amt FROM purchase WHERE pno = ?"
                                                   : "SELECT paid_amt FROM c_order WHERE order_no = ?",
                                    {parties_and_bills[i].second.key}),
                  shape.bill_paid)
            << shape.name;
    }
    std::vector<Owing> owing;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        owing.push_back({shapes[i].name,
                         parties_and_bills[i].first,
                         shapes[i].supplier,
                         {{"2025-05-31", shapes[i].supplier ? 300_d : 200_d}}});
    expect_owing_on_both_sides(company, owing);
}

/// The same on a supplier's account, on either side of it: our debit note to Veda set against our credit
/// note to him dated after it, and Wira's refund set against his company's credit note dated after it. Each
/// sells us 500 on 05/04. Our debit note of 30 of 07/06 is set against our credit note to Veda of 100 of
/// 13/02/2026: on 31/07 we owe him 500 - 30 = 470 (the outstanding gave 500, what the debit note set
/// against the later note standing nowhere), and from 13/02 470 + 100 = 570. Wira's refund of 30 of 07/06
/// is set against his credit note of 100 of 13/02/2026: we owe him 500 + 30 = 530, and from 13/02 430.
TEST(RareAccounts, MoneyOrANoteSetAgainstALaterCreditNoteOnASuppliersAccountStandsOnAccountUntilItsDay) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(veda, "2025-04-05").line("Zinc", 1, 500).save();
    const auto credit = books.credit_note_to(veda, "2026-02-13", rebate).amount(100).save();
    books.debit_note_to(veda, "2025-06-07", rebate).amount(30).settles(credit, 30).save();
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    books.purchase(wira, "2025-04-05").line("Zinc", 1, 500).save();
    const auto his = books.credit_note_from(wira, "2026-02-13", rebate).amount(100).save();
    books.receipt(wira, "2025-06-07", 30).settles(his, 30).save();

    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_balances(
        year, {{"Veda", veda, {{"2025-07-31", -470_d}, {"2026-02-12", -470_d}, {"2026-03-31", -570_d}}},
               {"Wira", wira, {{"2025-07-31", -530_d}, {"2026-02-12", -530_d}, {"2026-03-31", -430_d}}}});
    expect_owed(year, {{"Veda", veda, true, "2025-07-31", 470_d},
                       {"Veda", veda, true, "2026-02-12", 470_d},
                       {"Veda", veda, true, "2026-03-31", 570_d},
                       {"Wira", wira, true, "2025-07-31", 530_d},
                       {"Wira", wira, true, "2026-02-12", 530_d},
                       {"Wira", wira, true, "2026-03-31", 430_d}});
}

/// The supplier's own debit note set against his credit note dated after it, as another program writes it:
/// Zeta sells us 500 on 05/04, sends his credit note of 100 of 13/02/2026 and his debit note of 30 of 07/06,
/// which is set against that credit note. His debit note stands whole until the credit note's day, as his
/// ledger has both: we owe him 500 + 30 = 530 on 31/07 and 12/02 (the outstanding gave 560, counting the
/// debit note whole and what it set against the later note on account beside it), and from 13/02 530 - 100 =
/// 430. The same across two branches in November: Tara sells us 1,000 on 26/11 on branch 2, and her debit
/// note of 31 of 24/11, on branch 2 too, is set against her credit note of 50 of 15/12 on branch 1: owed
/// 1,031 on 30/11 (it gave 1,062) and 981 from 15/12.
TEST(RareAccounts, ASuppliersDebitNoteSetAgainstHisLaterCreditNoteStandsWholeOnceUntilItsDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int zeta = books.supplier("Zeta", {{"balmthd", "B"}});
    const int tara = books.supplier("Tara", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(zeta, "2025-04-05").line("Zinc", 1, 500).save();
    const auto his = books.credit_note_from(zeta, "2026-02-13", rebate).amount(100).save();
    books.debit_note_from(zeta, "2025-06-07", rebate).amount(30).settles(his, 30).save();
    books.purchase(tara, "2025-11-26").line("Zinc", 1, 1000).branch(2).save();
    const auto hers = books.credit_note_from(tara, "2025-12-15", rebate).amount(50).branch(1).save();
    books.debit_note_from(tara, "2025-11-24", rebate).amount(31).branch(2).settles(hers, 31).save();

    const Year year = company.year();
    expect_balances(year,
                    {{"Zeta", zeta, {{"2025-07-31", -530_d}, {"2026-02-12", -530_d}, {"2026-03-31", -430_d}}},
                     {"Tara", tara, {{"2025-11-30", -1031_d}, {"2025-12-15", -981_d}}}});
    expect_owed(year, {{"Zeta", zeta, true, "2025-07-31", 530_d},
                       {"Zeta", zeta, true, "2026-02-12", 530_d},
                       {"Zeta", zeta, true, "2026-03-31", 430_d},
                       {"Tara", tara, true, "2025-11-30", 1031_d},
                       {"Tara", tara, true, "2025-12-15", 981_d}});
    expect_every_report_agrees(company, {1, 2});
}

/// A note on the side of the party's bills set against a note or return on the other side that the books take
/// later, as another program sets notes against notes: until that day the note stands whole in the ledger,
/// so what it set there stands on account beside what it leaves, and is counted once. Veda sells us 500 on
/// 05/04; his debit note of 50 of 09/08 sets 30 against his credit note of 100 of 25/02/2026: we owe 550 on
/// 30/09 and 24/02 (the outstanding gave 580, the debit note whole and its 30 on account as well), and
/// 550 - 100 = 450 from 25/02. Wira sells us 500 on 05/04 and takes back 100 of it on 01/08, credited by
/// the note of 15/10; his debit note of 50 of 09/08 sets 30 against those goods: 550 on 30/09, 450 from
/// 15/10. Kavya is billed 500 on 05/04; our debit note of 50 of 09/08 sets 30 against our credit note to her
/// of 100 of 25/02/2026: 550 and then 450. Tara, billed 500 on 05/04, returns 100 of it on 01/08 with the
/// credit note of 15/10, and our debit note of 50 of 09/08 sets 30 against the return: 550 on 30/09 and on
/// 14/10 (the outstanding gave 520 from the return's entry), 450 from 15/10.
TEST(RareAccounts, ANoteSetAgainstANoteTheBooksTakeLaterIsCountedOnceUntilThen) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    const int kavya = books.customer("Kavya", {{"balmthd", "B"}});
    const int tara = books.customer("Tara", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(veda, "2025-04-05").line("Zinc", 5, 100).save();
    const auto bought = books.purchase(wira, "2025-04-05").line("Zinc", 5, 100).save();
    books.sale(kavya, "2025-04-05").line("Zinc", 5, 100).save();
    const auto billed = books.sale(tara, "2025-04-05").line("Zinc", 5, 100).save();
    const auto his = books.credit_note_from(veda, "2026-02-25", rebate).amount(100).save();
    books.debit_note_from(veda, "2025-08-09", rebate).amount(50).settles(his, 30).save();
    const auto back = books.purchase_return(wira, "2025-08-01").line("Zinc", 1, 100).save();
    const auto ours = books.credit_note_to(kavya, "2026-02-25", rebate).amount(100).save();
    books.debit_note_to(kavya, "2025-08-09", rebate).amount(50).settles(ours, 30).save();
    const auto hers = books.sale_return(tara, "2025-08-01").line("Zinc", 1, 100).save();
    db.exec("UPDATE return1 SET cn_date = '20251015' WHERE return_no IN (?, ?)", {back.key, hers.key});
    // As another program stores it: the note's split moved onto the return, and the return's figure raised.
    for (const auto& [note, returned] :
         {std::pair(books.debit_note_from(wira, "2025-08-09", rebate).amount(50).settles(bought, 30).save(),
                    back),
          {books.debit_note_to(tara, "2025-08-09", rebate).amount(50).settles(billed, 30).save(), hers}}) {
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type IN ('R', 'B', 'C') AND "
                "v_rec_no = ? AND amount = 30",
                {returned.key, note.key});
        db.exec("UPDATE return1 SET adj_amt = adj_amt + 30 WHERE return_no = ?", {returned.key});
    }

    expect_every_report_agrees(company);
    expect_owing_on_both_sides(
        company,
        {{"Veda", veda, true, {{"2025-09-30", 550_d}, {"2026-02-24", 550_d}, {"2026-03-31", 450_d}}},
         {"Wira", wira, true, {{"2025-09-30", 550_d}, {"2025-10-14", 550_d}, {"2025-10-15", 450_d}}},
         {"Kavya", kavya, false, {{"2025-09-30", 550_d}, {"2026-02-24", 550_d}, {"2026-03-31", 450_d}}},
         {"Tara", tara, false, {{"2025-09-30", 550_d}, {"2025-10-14", 550_d}, {"2026-03-31", 450_d}}}});
}

/// A return carried into the next year has used only what that year sets against it: what the year before
/// set against it is in that year's items and in the balance carried. Veda sells us 1,000 on 05/02/2026 and
/// takes back 300 of it on 20/02, credited; our payment of 100 of 10/03 is set against those goods by another
/// program, which then takes the credit note away, so that the return reaches no account and the payment
/// takes nothing from it until it does (used 0): he closes at 1,000 - 100 = 900 Cr. Carried, he opens at 900
/// with the return waiting for its credit, used 0; carried again after our payment of 50 of 25/03 on account,
/// he opens at 850 and the copy stays at 0. Wira, as Veda but his return left credited, so that our payment
/// stands on its own side of his account and takes nothing (a guard): he closes at 1,000 - 300 - 100 = 600
/// Cr, and the payment, which holds no advance of its own to carry, comes over in the 600 he opens at. Asha
/// is billed 1,000 and Bina 700, so that the year closes at no profit.
TEST(RareAccounts, AReturnCarriedIntoTheNextYearHasUsedOnlyWhatThatYearSetsAgainstIt) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    books.sale(books.customer("Asha", {{"balmthd", "B"}}), "2026-02-06").line("Iron", 10, 100).save();
    books.sale(books.customer("Bina", {{"balmthd", "B"}}), "2026-02-06").line("Iron", 7, 100).save();
    std::vector<samples::Saved> sent_back;
    for (const int supplier : {veda, wira}) {
        books.purchase(supplier, "2026-02-05").line("Zinc", 10, 100).save();
        sent_back.push_back(books.purchase_return(supplier, "2026-02-20").line("Zinc", 3, 100).save());
        const auto paid = books.payment(supplier, "2026-03-10", 100).save();
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {sent_back.back().key, paid.key});
    }
    const samples::Saved back = sent_back.front();
    db.exec("UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no = ?", {back.key});
    stock::cor_bal(company.year());
    ASSERT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {back.key}), 0_d);
    expect_every_report_agrees(company);
    expect_balances(company.year(),
                    {{"Veda", veda, {{"2026-03-31", -900_d}}}, {"Wira", wira, {{"2026-03-31", -600_d}}}});

    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    const int veda2 = carried_code(next, veda);
    const int wira2 = carried_code(next, wira);
    const auto held = [&](Decimal owed) {
        expect_year_agrees(next);
        EXPECT_EQ(next.value<Decimal>("SELECT r.adj_amt FROM return1 r JOIN l_y_file f ON f.curr_rec = "
                                      "r.return_no AND f.ent_type = 'R1' WHERE f.l_y_code = ?",
                                      {back.key}),
                  0_d);
        const Opened opened(next);
        expect_balances(opened.year, {{"Veda", veda2, {{"2026-04-01", -owed}}},
                                      {"Wira", wira2, {{"2026-04-01", -600_d}}}});
        expect_owed(opened.year,
                    {{"Veda", veda2, true, "2026-04-01", owed}, {"Wira", wira2, true, "2026-04-01", 600_d}});
    };
    {
        SCOPED_TRACE("carried");
        held(900_d);
    }
    books.payment(veda, "2026-03-25", 50).save();
    admin::carry_again({test_server(), company.base_name(), carried.ccode, Side::A, true},
                       one_balance::with_documents);
    {
        SCOPED_TRACE("carried again");
        held(850_d);
    }
}

/// Money that another program set against a voucher line or a note standing on its own side of the party's
/// account: a receipt against a journal's credit to the customer or against our credit note to her, a receipt
/// voucher's credit line against such a journal line, and a payment against a journal's debit to the supplier
/// or against his credit note to us. No window offers such an item; the ledger holds the money and the item
/// on one side, and so does every report, the split standing as its document's advance and the item left open
/// whole. Dina is billed 1,000 on 10/04, a journal of 20/04 credits her 500 and her 200 of 10/05 is set
/// against that line: 500 on 30/04 and 300 from 10/05, where the outstanding gave 700 (1,000 - (500 - 200)).
/// Eva, billed as Dina, is given our credit note of 500 on 20/04 and her 200 is set against the note: 500 and
/// 300, the note's paid figure left at 0, where it rose to 200. Cara, billed as Dina and credited 500 by a
/// journal, pays 200 into City Bank by a receipt voucher whose line is set against the journal's: 500 and
/// 300. Veda sells us 1,000 on 10/04, a journal of 20/04 debits him 400 and our 100 of 10/05 is set against
/// that line: owed 600 and then 500, where it gave 700. Zeta sells us 1,000, gives us his credit note of 300
/// on 20/04 and our 100 is set against it: 700 and then 600, the note's paid figure left at 0.
TEST(RareAccounts, MoneySetAgainstALineOrANoteOnItsOwnSideOfThePartysAccountStandsOnAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int eva = books.customer("Eva", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int zeta = books.supplier("Zeta", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int rebate = books.expense("Rebate");
    for (const int customer : {dina, eva, cara})
        books.sale(customer, "2025-04-10").line("Zinc", 10, 100).save();
    for (const int supplier : {veda, zeta})
        books.purchase(supplier, "2025-04-10").line("Iron", 10, 100).save();
    const auto to_dina = books.voucher("2025-04-20").credit(dina, 500).debit(rebate, 500).save();
    const auto to_eva = books.credit_note_to(eva, "2025-04-20", rebate).amount(500).save();
    const auto to_cara = books.voucher("2025-04-20").credit(cara, 500).debit(rebate, 500).save();
    const auto to_veda = books.voucher("2025-04-20").debit(veda, 400).credit(rebate, 400).save();
    const auto from_zeta = books.credit_note_from(zeta, "2025-04-20", rebate).amount(300).save();
    books.receipt(dina, "2025-05-10", 200).settles(to_dina.line(0), 200).save();
    books.receipt(eva, "2025-05-10", 200).settles(to_eva, 200).save();
    books.voucher("2025-05-10", samples::Nature::Receipt)
        .debit(city, 200)
        .credit(cara, 200)
        .settles(to_cara.line(0), 200)
        .save();
    books.payment(veda, "2025-05-10", 100).settles(to_veda.line(0), 100).save();
    books.payment(zeta, "2025-05-10", 100).settles(from_zeta, 100).save();

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        for (const auto& [name, party, supplier, before, after] :
             {std::tuple("Dina", dina, false, 500_d, 300_d),
              {"Eva", eva, false, 500_d, 300_d},
              {"Cara", cara, false, 500_d, 300_d},
              {"Veda", veda, true, 600_d, 500_d},
              {"Zeta", zeta, true, 700_d, 600_d}}) {
            const Decimal sign = supplier ? -1_d : 1_d;
            expect_balances(year, {{name,
                                    party,
                                    {{"2025-04-30", before * sign},
                                     {"2025-05-31", after * sign},
                                     {"2026-03-31", after * sign}}}});
            expect_owed(year, {{name, party, supplier, "2025-04-30", before},
                               {name, party, supplier, "2025-05-31", after},
                               {name, party, supplier, "2026-03-31", after}});
        }
    }
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1 WHERE return_no IN (?)",
                                {db::list(std::vector<int>{to_eva.key, from_zeta.key})}),
              0_d);
    one_balance::expect_the_carry_agrees(company);
}

/// A cancelled receipt given a split by another program while it stands cancelled. The ledger holds the
/// cancelled receipt at nothing, and so does every report: its split takes nothing from the bill, and the
/// bill's paid figure stays at 0 through a correction, where it rose to 400. Made live again by its mark,
/// the split takes at once: paid 400, and 600 in the ledger and the outstanding; deleted while cancelled, it
/// gives nothing back. Asha is billed 1,000 on 01/05; her 400 of 10/05 is cancelled, and the split of 400
/// against the bill written: 1,000 throughout. Bina, billed the same, has her cancelled 300 given a split
/// too, and the receipt is then deleted: 1,000, paid 0.
TEST(RareAccounts, ACancelledReceiptGivenASplitByAnotherProgramTakesNothingUntilItIsLiveAgain) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    const auto binas = books.sale(bina, "2025-05-01").line("Zinc", 10, 100).save();
    const auto from_asha = books.receipt(asha, "2025-05-10", 400).save();
    const auto from_bina = books.receipt(bina, "2025-05-10", 300).save();
    books.cancel(from_asha);
    books.cancel(from_bina);
    const auto split = [&](int draft, int bill, int amount) {
        db.insert("rct_det", {{"vrec_type", 'D'},
                              {"v_rec_no", draft},
                              {"sorc_type", 'S'},
                              {"sorc_rec", bill},
                              {"amount", amount}});
    };
    split(from_asha.key, ashas.key, 400);
    split(from_bina.key, binas.key, 300);
    const auto paid = [&](int bill) {
        return db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill});
    };
    const auto expect_agrees = [&](Decimal asha_owes) {
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        expect_balances(
            year, {{"Asha", asha, {{"2025-05-31", asha_owes}}}, {"Bina", bina, {{"2025-05-31", 1000_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-31", asha_owes},
                           {"Bina", bina, false, "2025-05-31", 1000_d}});
        EXPECT_EQ(paid(ashas.key), 1000_d - asha_owes);
        EXPECT_EQ(paid(binas.key), 0_d);
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
        EXPECT_EQ(paid(ashas.key), 1000_d - asha_owes) << "corrected";
        EXPECT_EQ(paid(binas.key), 0_d) << "corrected";
    };
    expect_agrees(1000_d);
    db.exec("DELETE FROM draft WHERE d_rec_no = ?", {from_bina.key});
    expect_agrees(1000_d);
    db.exec("UPDATE draft SET dd_status = '' WHERE d_rec_no = ?", {from_asha.key});
    expect_agrees(600_d);
}

/// A credit note that another program set against an item on its own side of the party's account: our credit
/// note to a customer against a purchase from her, and a supplier's credit note against our bill to him. No
/// note window lists such an item; the ledger holds the note and the item on one side, and so does every
/// report, the split standing as the note's advance and the item left open whole. Asha sells us 200 on 12/04
/// and our credit note of 100 of 05/05 is set against that purchase: her ledger is 200 in her credit on 30/04
/// and 300 from 05/05, where the outstanding gave 100, and the purchase's paid figure stays at 0, where it
/// rose to 100. Veda is billed 300 on 15/04 and his credit note of 50 of 06/05 is set against the bill: 300
/// and then 350 in his debit, where the outstanding gave 250, the bill's paid figure 0, where it rose to 50.
/// Each note has used what it set, as its advance. The two other shapes stand alike: Zeta sells us 500 on
/// 12/04 and our credit note of 80 to him is set against that purchase (owed 500, then 580); Kavya is billed
/// 400 on 15/04 and her credit note of 60 to us is set against the bill (400, then 460).
TEST(RareAccounts, ACreditNoteSetAgainstAnItemOnItsOwnSideOfThePartysAccountStandsOnAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    db.exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int kavya = books.customer("Kavya", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int zeta = books.supplier("Zeta", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto from_asha = books.purchase(asha, "2025-04-12").line("Zinc", 2, 100).save();
    const auto to_veda = books.sale(veda, "2025-04-15").line("Zinc", 3, 100).save();
    const auto from_zeta = books.purchase(zeta, "2025-04-12").line("Zinc", 5, 100).save();
    const auto to_kavya = books.sale(kavya, "2025-04-15").line("Zinc", 4, 100).save();
    const auto to_asha =
        books.credit_note_to(asha, "2025-05-05", rebate).amount(100).settles(from_asha, 100).save();
    const auto of_veda =
        books.credit_note_from(veda, "2025-05-06", rebate).amount(50).settles(to_veda, 50).save();
    books.credit_note_to(zeta, "2025-05-05", rebate).amount(80).settles(from_zeta, 80).save();
    books.credit_note_from(kavya, "2025-05-06", rebate).amount(60).settles(to_kavya, 60).save();

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        // Each party's ledger before and after its note, debit above 0; a supplier's outstanding counts what
        // we owe him above 0.
        for (const auto& [name, party, supplier, before, after] :
             {std::tuple("Asha", asha, false, -200_d, -300_d),
              {"Veda", veda, true, 300_d, 350_d},
              {"Zeta", zeta, true, -500_d, -580_d},
              {"Kavya", kavya, false, 400_d, 460_d}}) {
            expect_balances(
                year,
                {{name, party, {{"2025-04-30", before}, {"2025-05-31", after}, {"2026-03-31", after}}}});
            const Decimal sign = supplier ? -1_d : 1_d;
            expect_owed(year, {{name, party, supplier, "2025-04-30", before * sign},
                               {name, party, supplier, "2025-05-31", after * sign},
                               {name, party, supplier, "2026-03-31", after * sign}});
        }
    }
    for (const int purchase : {from_asha.key, from_zeta.key})
        for (const char* purchases : {"purchase", "bpurchase"})
            EXPECT_EQ(db.value<Decimal>(std::string("SELECT paid_amt FROM ") + purchases + " WHERE pno = ?",
                                        {purchase}),
                      0_d)
                << purchases << " " << purchase;
    for (const int sale : {to_veda.key, to_kavya.key})
        for (const char* sales : {"c_order", "bsales"})
            EXPECT_EQ(db.value<Decimal>(std::string("SELECT paid_amt FROM ") + sales + " WHERE order_no = ?",
                                        {sale}),
                      0_d)
                << sales << " " << sale;
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {to_asha.key}), 100_d);
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {of_veda.key}), 50_d);
    one_balance::expect_the_carry_agrees(company);
}

/// A cancelled purchase given a split of its own by another program while it stands cancelled, as the
/// cancelled receipt above. Asha is billed 1,000 on 01/05 and sells us 400 on 05/05; the purchase is
/// cancelled and a split of 400 of it against her bill written: her ledger and outstanding are 1,000 (the
/// outstanding gave 600) and the bill's and the purchase's paid figures stay at 0 through a correction, where
/// they rose to 400. Made live again by its mark, the split takes at once: 600, both paid 400, on both sides.
/// Bina, billed the same, has her cancelled purchase of 300 given a split of 300 and then deleted: 1,000,
/// paid 0.
TEST(RareAccounts, ACancelledPurchaseGivenASplitByAnotherProgramTakesNothingUntilItIsLiveAgain) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    db.exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    const auto binas = books.sale(bina, "2025-05-01").line("Zinc", 10, 100).save();
    const auto from_asha = books.purchase(asha, "2025-05-05").line("Zinc", 4, 100).save();
    const auto from_bina = books.purchase(bina, "2025-05-05").line("Zinc", 3, 100).save();
    books.cancel(from_asha);
    books.cancel(from_bina);
    const auto split = [&](int purchase, int bill, int amount) {
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'S'},
                              {"sorc_rec", bill},
                              {"amount", amount}});
    };
    split(from_asha.key, ashas.key, 400);
    split(from_bina.key, binas.key, 300);
    const auto paid = [&](const char* table, const char* key, int number) {
        return db.value<Decimal>(std::string("SELECT paid_amt FROM ") + table + " WHERE " + key + " = ?",
                                 {number});
    };
    const auto expect_agrees = [&](Decimal asha_owes) {
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        expect_balances(
            year, {{"Asha", asha, {{"2025-05-31", asha_owes}}}, {"Bina", bina, {{"2025-05-31", 1000_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-31", asha_owes},
                           {"Bina", bina, false, "2025-05-31", 1000_d}});
        for (int corrected = 0; corrected < 2; ++corrected) {
            SCOPED_TRACE(corrected ? "corrected" : "as the triggers left them");
            for (const char* sales : {"c_order", "bsales"}) {
                EXPECT_EQ(paid(sales, "order_no", ashas.key), 1000_d - asha_owes) << sales;
                EXPECT_EQ(paid(sales, "order_no", binas.key), 0_d) << sales;
            }
            for (const char* purchases : {"purchase", "bpurchase"})
                EXPECT_EQ(paid(purchases, "pno", from_asha.key), 1000_d - asha_owes) << purchases;
            if (!corrected)
                one_balance::expect_correction_keeps_and_reports_agree(db, year);
        }
    };
    expect_agrees(1000_d);
    db.exec("DELETE FROM purchase WHERE pno = ?", {from_bina.key});
    expect_agrees(1000_d);
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {from_asha.key});
    expect_agrees(600_d);
}

/// A cancelled payment or receipt that another program gives splits short of its amount and then makes live
/// again: a party kept bill by bill has the whole of a live one set, on items or as its advance, so what the
/// splits leave becomes its advance, as a resume with no splits at all puts the whole on account. Asha is
/// billed 1,000 on 20/05; her receipt of 400 of 10/05 is cancelled by its mark, given a split of 250 against
/// the bill and made live: her ledger is -400 from 10/05 and 600 from 20/05, where the outstanding gave -250
/// and 750, and the receipt has used all 400 of itself. Veda sells us 1,000 on 20/05; our payment of 300 of
/// 10/05, cancelled, is given a split of 100 against the purchase and made live: we owe him -300 from 10/05
/// and 700 from 20/05, where the outstanding gave -100 and 900.
TEST(RareAccounts, MoneyMadeLiveAgainWithSplitsShortOfItsAmountStandsOnAccountForTheRest) {
    const AuditDays days("09/05,10/05,19/05,20/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const auto bill = books.sale(asha, "2025-05-20").line("Zinc", 10, 100).save();
    const auto bought = books.purchase(veda, "2025-05-20").line("Iron", 10, 100).save();
    const auto hers = books.receipt(asha, "2025-05-10", 400).save();
    const auto ours = books.payment(veda, "2025-05-10", 300).save();
    for (const auto& [money, kind, item, amount] :
         {std::tuple(hers, "S", bill.key, 250), {ours, "P", bought.key, 100}}) {
        books.cancel_by_its_mark(money);
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('D', ?, ?, ?, ?)",
            {money.key, kind, item, amount});
        db.exec("UPDATE draft SET dd_status = '' WHERE d_rec_no = ?", {money.key});
    }

    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year,
                        {{"Asha", asha, {{"2025-05-09", 0_d}, {"2025-05-10", -400_d}, {"2025-05-31", 600_d}}},
                         {"Veda", veda, {{"2025-05-10", 300_d}, {"2025-05-31", -700_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-10", -400_d},
                           {"Asha", asha, false, "2025-05-19", -400_d},
                           {"Asha", asha, false, "2025-05-20", 600_d},
                           {"Veda", veda, true, "2025-05-10", -300_d},
                           {"Veda", veda, true, "2025-05-20", 700_d}});
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {hers.key}), 400_d);
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {ours.key}), 300_d);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key}), 250_d);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), 100_d);
    one_balance::expect_the_carry_agrees(company);
}

/// Money that another program set against a return that reaches no account: goods back from a customer not
/// yet credited to her, goods sent back to a supplier without his credit note. The books take such a return
/// on no day, while the ledger holds the money, so what was set against it stands on account until the return
/// reaches the account, and takes from it from then on. Asha is billed 1,000 on 05/04 and returns 300 on
/// 20/04, waiting for its credit note; our 100 paid to her on 10/05 is set against the return: 1,000 on 30/04
/// and 1,100 from 10/05, where the outstanding gave 1,000. Veda sells us 1,000 on 05/04 and takes back 300 on
/// 20/04 without a credit note; his refund of 100 of 10/05 is set against that return: we owe him 1,000 and
/// then 1,100, where it gave 1,000. Cara, billed and returning as Asha, is debited 100 on 10/05 by a journal
/// whose line is set against her return: 1,000 and then 1,100 too. Each return is credited on 31/05: Asha and
/// Cara 1,100 - 300 = 800 and Veda owed 800 from then on, each return open by 200.
TEST(RareAccounts, MoneySetAgainstAReturnThatReachesNoAccountStandsOnAccountUntilItDoes) {
    const AuditDays days("30/04,09/05,10/05,30/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const auto [asha, veda, hers, his] = returns_of_a_customer_and_a_supplier(books);
    db.exec("UPDATE return1 SET cn_date = '', credit_nt = 0 WHERE return_no IN (?, ?)", {hers.key, his.key});
    // As another program stores it: the money's advance set against the return, which takes nothing of it
    // until it reaches the account.
    for (const auto& [money, back] : {std::pair(books.payment(asha, "2025-05-10", 100).save(), hers),
                                      {books.receipt(veda, "2025-05-10", 100).save(), his}})
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {back.key, money.key});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    books.sale(cara, "2025-04-05").line("Zinc", 10, 100).save();
    const auto caras = books.sale_return(cara, "2025-04-20").line("Zinc", 3, 100).save();
    db.exec("UPDATE return1 SET cn_date = '', credit_nt = 0 WHERE return_no = ?", {caras.key});
    books.voucher("2025-05-10").debit(cara, 100).credit(books.expense("Discount"), 100).save();
    const int line = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {cara});
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'V' AND v_rec_no = ?", {line});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('V', ?, 'R', ?, 100)",
        {line, caras.key});

    const auto expect_owed_by_day = [&](std::initializer_list<std::pair<const char*, Decimal>> owed) {
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            expect_every_month_agrees(year);
            for (const auto& [on, balance] : owed) {
                expect_balances(year, {{"Asha", asha, {{on, balance}}},
                                       {"Cara", cara, {{on, balance}}},
                                       {"Veda", veda, {{on, -balance}}}});
                expect_owed(year, {{"Asha", asha, false, on, balance},
                                   {"Cara", cara, false, on, balance},
                                   {"Veda", veda, true, on, balance}});
            }
            one_balance::expect_correction_keeps_and_reports_agree(db, year);
        }
    };
    expect_owed_by_day({{"2025-04-30", 1000_d}, {"2025-05-10", 1100_d}, {"2026-03-31", 1100_d}});
    db.exec(
        "UPDATE return1 SET cn_date = '20250531', credit_nt = 1, eff_ac = 'Y' WHERE return_no IN (?, ?, ?)",
        {hers.key, his.key, caras.key});
    expect_owed_by_day({{"2025-05-30", 1100_d}, {"2025-05-31", 800_d}, {"2026-03-31", 800_d}});
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1"), 300_d);
}

/// Documents on the first and last days of the year and of its months, with TCS, charges and the bank's
/// charges. Asha is billed on the year's first day, 01/04: 1,000 + SGST and CGST 60 each + freight 40 + TCS
/// 1.16 = 1,161.16; she returns 1 at 100 on 30/06 with TCS 0.11 under a credit note of 01/07 (112.11:
/// 1,049.05 from 01/07); our credit note of 200 + 24 of GST + TCS 0.22 of 31/07 is set against the bill
/// (224.22: 824.83); she pays 500 against it on the year's last day (324.83). Bina, billed 500 on 01/09,
/// pays by a cheque into City Bank on 15/09; it comes back on 30/09 and a journal debits her the 500 and 50
/// of the bank's charges, which the bank takes that day; she pays the 550 in cash against that line on
/// 01/10. Veda sells 1,000 + 120 of GST + TCS 1.12 on 31/03 with cartage of 30 paid in cash beside it, and
/// is paid 1,000 by cheque that day: -121.12. City Bank 500 on 15/09, -50 from 30/09, -1,050 at the end; the
/// till 550 from 01/10 and 550 + 500 - 30 = 1,020 at the end; the bank's charges 0; the TCS collected -1.16,
/// -1.05 from 01/07, -0.83 from 31/07; freight -40; cartage 30 and the rebate 200 at the end.
TEST(RareAccounts, DocumentsOnTheEdgesOfTheYearAndItsMonthsWithTcsAndTheBanksChargesAgree) {
    const AuditDays days(
        "01/04,02/04,29/06,30/06,01/07,30/07,31/07,14/09,15/09,29/09,30/09,01/10,30/03,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int till = books.control_account("cash_ac");
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const int charges = books.expense("Bank Charges");
    const int rebate = books.expense("Rebate");
    const auto first = books.sale(asha, "2025-04-01")
                           .line("Zinc", 10, 100, samples::Gst{12})
                           .charge(freight, 40)
                           .tcs(1.16_d)
                           .save();
    books.sale_return(asha, "2025-06-30")
        .line("Zinc", 1, 100, samples::Gst{12})
        .tcs(0.11_d)
        .set("cn_date", day("2025-07-01"))
        .save();
    books.credit_note_to(asha, "2025-07-31", rebate)
        .amount(200, samples::Gst{12})
        .tcs(0.22_d)
        .settles(first, 224.22_d)
        .save();
    books.receipt(asha, "2026-03-31", 500).settles(first, 500).save();
    const auto binas = books.sale(bina, "2025-09-01").line("Zinc", 5, 100).save();
    books.receipt(bina, "2025-09-15", 500).cheque(city).settles(binas, 500).save();
    const auto bounced =
        books.voucher("2025-09-30").debit(bina, 550).credit(city, 500).credit(charges, 50).save();
    books.voucher("2025-09-30").debit(charges, 50).credit(city, 50).save();
    books.receipt(bina, "2025-10-01", 550).settles(bounced.line(0), 550).save();
    books.purchase(veda, "2026-03-31")
        .line("Iron", 10, 100, samples::Gst{12})
        .charge(cartage, 30, {}, {{"not_ef_vl", 'Y'}})
        .tcs(1.12_d)
        .save();
    books.payment(veda, "2026-03-31", 1000).cheque(city, "000002").save();

    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    const int tcs = year.settings.oth.tcs_in_sale_ac;
    expect_balances(
        year, {{"Asha",
                asha,
                {{"2025-04-01", 1161.16_d},
                 {"2025-06-30", 1161.16_d},
                 {"2025-07-01", 1049.05_d},
                 {"2025-07-31", 824.83_d},
                 {"2026-03-30", 824.83_d},
                 {"2026-03-31", 324.83_d}}},
               {"Bina",
                bina,
                {{"2025-09-14", 500_d}, {"2025-09-15", 0_d}, {"2025-09-30", 550_d}, {"2025-10-01", 0_d}}},
               {"Veda", veda, {{"2026-03-30", 0_d}, {"2026-03-31", -121.12_d}}},
               {"City Bank", city, {{"2025-09-15", 500_d}, {"2025-09-30", -50_d}, {"2026-03-31", -1050_d}}},
               {"cash", till, {{"2025-10-01", 550_d}, {"2026-03-31", 1020_d}}},
               {"Bank Charges", charges, {{"2025-09-30", 0_d}, {"2026-03-31", 0_d}}},
               {"TCS",
                tcs,
                {{"2025-04-01", -1.16_d},
                 {"2025-06-30", -1.16_d},
                 {"2025-07-01", -1.05_d},
                 {"2025-07-31", -0.83_d}}},
               {"Freight", freight, {{"2025-04-01", -40_d}}},
               {"Cartage", cartage, {{"2026-03-30", 0_d}, {"2026-03-31", 30_d}}},
               {"Rebate", rebate, {{"2025-07-30", 0_d}, {"2025-07-31", 200_d}}}});
    expect_owed(year, {{"Asha", asha, false, "2025-06-30", 1161.16_d},
                       {"Asha", asha, false, "2025-07-01", 1049.05_d},
                       {"Asha", asha, false, "2025-07-31", 824.83_d},
                       {"Asha", asha, false, "2026-03-31", 324.83_d},
                       {"Bina", bina, false, "2025-09-30", 550_d},
                       {"Bina", bina, false, "2025-10-31", 0_d},
                       {"Veda", veda, true, "2026-03-31", 121.12_d}});
    one_balance::expect_the_carry_agrees(company);
}

/// A bill moved to another party after money was set against it and then cancelled, and a bill turned into
/// a replacement after it was paid in part and then cancelled by its mark. Asha is billed 1,000 + 120 of GST
/// + TCS 1.12 on 01/05 and pays 400 against it on 10/05; the bill is moved to Bina and cancelled: Asha -400
/// from 10/05 (her money on account), Bina nothing. Cara's bill of 500 of 01/06, paid 200 on 05/06, becomes
/// a replacement and is cancelled by its mark: Cara -200 from 05/06. The till 600 from 05/06; the sales, the
/// output taxes and the TCS account nothing.
TEST(RareAccounts, BillsMovedOrTurnedAfterMoneyWasSetAgainstThemAndThenCancelledTakeNothing) {
    const AuditDays days("30/04,01/05,09/05,10/05,31/05,01/06,04/06,05/06,30/06,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    const auto ashas =
        books.sale(asha, "2025-05-01").line("Zinc", 10, 100, samples::Gst{12}).tcs(1.12_d).save();
    books.receipt(asha, "2025-05-10", 400).settles(ashas, 400).save();
    const auto moved =
        books.sale(bina, "2025-05-01").line("Zinc", 10, 100, samples::Gst{12}).tcs(1.12_d).save_over(ashas);
    books.cancel(moved);
    const auto caras = books.sale(cara, "2025-06-01").line("Zinc", 5, 100).save();
    books.receipt(cara, "2025-06-05", 200).settles(caras, 200).save();
    const auto turned =
        books.sale(cara, "2025-06-01").line("Zinc", 5, 100).set("sale_type", "P").save_over(caras);
    books.cancel_by_its_mark(turned);

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        expect_balances(year, {{"Asha", asha, {{"2025-05-09", 0_d}, {"2025-05-10", -400_d}}},
                               {"Bina", bina, {{"2025-05-01", 0_d}, {"2026-03-31", 0_d}}},
                               {"Cara", cara, {{"2025-06-04", 0_d}, {"2025-06-05", -200_d}}},
                               {"cash", till, {{"2025-06-05", 600_d}}},
                               {"TCS", year.settings.oth.tcs_in_sale_ac, {{"2026-03-31", 0_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-31", -400_d},
                           {"Bina", bina, false, "2025-05-31", 0_d},
                           {"Cara", cara, false, "2025-06-30", -200_d}});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// A year carried again after its pending bills were paid in the new year and then, in the year before,
/// paid in full, cancelled or met by a note (a purchase of Ravi's paid in cash beside them, cancelled with
/// Bina's bill, so that no year closes at a profit, which no carry brings over). Asha is billed 1,000 on
/// 01/03/2026 and pays 300 of it on 10/03/2026; Bina is billed 600 on 05/03/2026; Veda sells us 1,000 on
/// 15/03/2026 and Ravi 600 for cash. Carried: Asha opens at 700, Bina at 600, Veda at 1,000 owed; in the new
/// year Asha pays 400 against her carried bill on 15/04/2026, Bina 600 against hers on 20/04/2026, and Veda
/// is paid 300 against his on 25/04/2026: 300, 0 and 700. Then, in the year before, Asha pays the 700 on
/// 25/03/2026, Bina's bill and Ravi's purchase are cancelled and our debit note of 200 of 31/03/2026 is set
/// against Veda's purchase, and the year is carried again: Asha and Bina open at nothing, their new year's
/// money on account (-400 and -600), and Veda at 800 owed, 500 after his payment.
TEST(RareAccounts, AYearCarriedAgainAfterItsCarriedBillsWerePaidInTheNewYearAndSettledInTheOldAgrees) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}});
    const int claims = books.account("Claims due", db::group::current_assets);
    const auto ashas = books.sale(asha, "2026-03-01").line("Zinc", 10, 100).save();
    books.receipt(asha, "2026-03-10", 300).settles(ashas, 300).save();
    const auto binas = books.sale(bina, "2026-03-05").line("Zinc", 6, 100).save();
    const auto vedas = books.purchase(veda, "2026-03-15").line("Iron", 10, 100).save();
    const auto ravis = books.purchase(ravi, "2026-03-15").line("Iron", 6, 100).in_cash().save();
    expect_every_report_agrees(company);

    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    const int asha2 = carried_code(next, asha);
    const int bina2 = carried_code(next, bina);
    const int veda2 = carried_code(next, veda);
    samples::Books next_books(next);
    next_books.receipt(asha2, "2026-04-15", 400).settles(carried_bill(next, asha2, 700), 400).save();
    next_books.receipt(bina2, "2026-04-20", 600).settles(carried_bill(next, bina2, 600), 600).save();
    next_books.payment(veda2, "2026-04-25", 300).settles(carried_bill(next, veda2, 1000), 300).save();
    const auto held = [&](Decimal asha_opens, Decimal bina_opens, Decimal veda_owed) {
        expect_year_agrees(next);
        const Opened opened(next);
        const Year& year = opened.year;
        expect_balances(year,
                        {{"Asha", asha2, {{"2026-04-01", asha_opens}, {"2027-03-31", asha_opens - 400}}},
                         {"Bina", bina2, {{"2026-04-01", bina_opens}, {"2027-03-31", bina_opens - 600}}},
                         {"Veda", veda2, {{"2026-04-01", -veda_owed}, {"2027-03-31", 300 - veda_owed}}}});
        expect_owed(year, {{"Asha", asha2, false, "2026-04-14", asha_opens},
                           {"Asha", asha2, false, "2027-03-31", asha_opens - 400},
                           {"Bina", bina2, false, "2026-04-19", bina_opens},
                           {"Bina", bina2, false, "2027-03-31", bina_opens - 600},
                           {"Veda", veda2, true, "2026-04-24", veda_owed},
                           {"Veda", veda2, true, "2027-03-31", veda_owed - 300}});
    };
    {
        SCOPED_TRACE("carried");
        held(700_d, 600_d, 1000_d);
    }
    books.receipt(asha, "2026-03-25", 700).settles(ashas, 700).save();
    books.cancel(binas);
    books.cancel(ravis);
    books.debit_note_to(veda, "2026-03-31", claims).amount(200).settles(vedas, 200).save();
    expect_every_report_agrees(company);
    admin::carry_again({test_server(), company.base_name(), carried.ccode, Side::A, true},
                       one_balance::with_documents);
    {
        SCOPED_TRACE("carried again");
        held(0_d, 0_d, 800_d);
    }
}

/// Labour bills of job cards, of a walk-in customer in cash and of a party on the year's last day, beside a
/// purchase whose cartage and a rebate were paid in cash apart from its bill. The walk-in card L/1 delivered
/// on 01/05 bills 200 with 10.50 of service tax, rounded to 211 (0.50 to the round-off account), paid into
/// the till; Dina's card L/2 delivered on 31/03 bills 236 with 18 of each GST at 18%, 10% off the whole:
/// 176.40 + 36 = 212.40; a card without a labour bill number (01/06) posts nothing, and her card L/4 of 118
/// (9 of each tax) delivered after the year, on 02/04/2026, counts on the year's last day, as every
/// document dated after the year does: Dina 330.40 on 31/03. Veda sells 1,000 on 10/08, with cartage of 30
/// paid beside it in cash and 20 taken off it in cash to a rebate account: he is owed 1,000; the till 211
/// from 01/05, 201 from 10/08; the service bills -200, then -476.40 on 31/03; the service tax -10.50; each
/// output tax of 18% -27 on 31/03; the round-off -0.50; cartage 30 and the rebate -20 from 10/08.
TEST(RareAccounts, LabourBillsOfJobCardsBesideAPurchasesChargesPaidInCashAgree) {
    const AuditDays days("30/04,01/05,31/05,01/06,09/08,10/08,31/08,30/03,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    const int labour = books.expense("Labour");
    const int service_tax = books.expense("Service tax");
    const int round = books.expense("Round");
    const int cartage = books.expense("Cartage");
    const int rebate = books.expense("Rebate");
    db.exec("UPDATE ac_dbf SET ser_bil_ac = ?, ser_tax_ac = ?, sl_rnd_ac = ?", {labour, service_tax, round});
    struct Card {
        QString cname;
        int number;
        const char* delivered;
        QString bill;
        bool gst;
        bool rounded;
        int amount, tax;
        Decimal cgst, discount;
    };
    for (const Card& card :
         {Card{"Walk-in Ravi", 1, "2025-05-01", "L/1", false, true, 0, 0, 0_d, 0_d},
          Card{" " + QString::number(dina), 2, "2026-03-31", "L/2", true, false, 236, 18, 18_d, 10_d},
          Card{" " + QString::number(dina), 3, "2025-06-01", "", true, false, 118, 9, 9_d, 0_d},
          Card{" " + QString::number(dina), 4, "2026-04-02", "L/4", true, false, 118, 9, 9_d, 0_d}}) {
        const int jcid = books.insert("jcard", {{"cname", card.cname},
                                                {"jcno", card.number},
                                                {"jdate", day(card.delivered).addDays(-2)},
                                                {"del_date", day(card.delivered)},
                                                {"lab_blno", card.bill},
                                                {"is_gst", card.gst ? 'Y' : 'N'},
                                                {"gst", card.gst ? 18 : 0},
                                                {"rounded", card.rounded ? 'Y' : 'N'}});
        if (card.number == 1)
            books.insert("jcard_det",
                         {{"jcid", jcid}, {"amt", 210.50_d}, {"tax_amt", 10.50_d}, {"ttype", "B"}});
        else
            books.insert("jcard_det", {{"jcid", jcid},
                                       {"amt", card.amount},
                                       {"tax_amt", card.tax},
                                       {"cgst_amt", card.cgst},
                                       {"discount", card.discount},
                                       {"ttype", "B"}});
    }
    books.purchase(veda, "2025-08-10")
        .line("Iron", 10, 100)
        .charge(cartage, 30, {}, {{"not_ef_vl", 'Y'}})
        .charge(rebate, -20, {}, {{"not_ef_vl", 'Y'}})
        .save();

    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    const int sgst = one_balance::gst_slab_account(db, "o_sgst", 18);
    const int cgst = one_balance::gst_slab_account(db, "o_cgst", 18);
    expect_balances(year,
                    {{"Dina", dina, {{"2026-03-30", 0_d}, {"2026-03-31", 330.40_d}}},
                     {"Veda", veda, {{"2025-08-10", -1000_d}}},
                     {"cash", till, {{"2025-04-30", 0_d}, {"2025-05-01", 211_d}, {"2025-08-10", 201_d}}},
                     {"Labour", labour, {{"2025-05-01", -200_d}, {"2026-03-31", -476.40_d}}},
                     {"Service tax", service_tax, {{"2026-03-31", -10.50_d}}},
                     {"SGST", sgst, {{"2026-03-30", 0_d}, {"2026-03-31", -27_d}}},
                     {"CGST", cgst, {{"2026-03-30", 0_d}, {"2026-03-31", -27_d}}},
                     {"Round", round, {{"2025-05-01", -0.50_d}}},
                     {"Cartage", cartage, {{"2025-08-09", 0_d}, {"2025-08-10", 30_d}}},
                     {"Rebate", rebate, {{"2025-08-10", -20_d}}}});
    expect_owed(year,
                {{"Dina", dina, false, "2026-03-31", 330.40_d}, {"Veda", veda, true, "2025-08-31", 1000_d}});
    one_balance::expect_the_carry_agrees(company);
}

/// Returns and notes with TCS on the year's last days, some credited only after the year, and a walk-in
/// bill with TCS taken back beside it. A return credited after the year counts on its last day, as every
/// document dated after the year does, and the next year opens with it counted. Asha is billed 1,000 + 120
/// of GST + TCS 1.12 on 10/03/2026 (1,121.12); our credit note of 100 + 12 + TCS 0.11 of 31/03 is set
/// against the bill, and she returns 1 at 100 with TCS 0.11 on 25/03 under a credit note of 04/04/2026
/// (112.11 each): 1,121.12 on 30/03, 896.90 from 31/03 and in the next year, 04/04 too. Veda sells us the
/// same on 01/03 (1,121.12 owed), and 1 at 100 with TCS 0.11 goes back on 20/03 under his credit note of
/// 02/04/2026: owed 1,121.12 through 30/03, 1,009.01 from 31/03 and in the next year. A walk-in customer
/// pays 200 + 24 + TCS 0.22 in cash on 31/03 and brings 1 back beside that bill the same day, paid out of
/// the till: the till 0. The TCS collected: -1.12 from 10/03, -0.90 from 31/03.
TEST(RareAccounts, ReturnsAndNotesWithTcsOnTheYearsLastDaysAndCreditedAfterItAgree) {
    const AuditDays days("28/02,01/03,09/03,10/03,24/03,25/03,30/03,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    const int rebate = books.account("Claims due", db::group::current_assets);
    const auto bill =
        books.sale(asha, "2026-03-10").line("Zinc", 10, 100, samples::Gst{12}).tcs(1.12_d).save();
    books.sale_return(asha, "2026-03-25")
        .line("Zinc", 1, 100, samples::Gst{12})
        .tcs(0.11_d)
        .set("cn_date", day("2026-04-04"))
        .save();
    books.credit_note_to(asha, "2026-03-31", rebate)
        .amount(100, samples::Gst{12})
        .tcs(0.11_d)
        .settles(bill, 112.11_d)
        .save();
    books.purchase(veda, "2026-03-01").line("Zinc", 10, 100, samples::Gst{12}).tcs(1.12_d).save();
    books.purchase_return(veda, "2026-03-20")
        .line("Zinc", 1, 100, samples::Gst{12})
        .tcs(0.11_d)
        .set("cn_date", day("2026-04-02"))
        .save();
    const auto walk_in =
        books.sale(-1, "2026-03-31").line("Zinc", 1, 200, samples::Gst{12}).tcs(0.22_d).in_cash().save();
    books.return_beside(walk_in, -1, "2026-03-31").line("Zinc", 1, 200, samples::Gst{12}).tcs(0.22_d).save();

    expect_every_report_agrees(company);
    {
        const Year year = company.year();
        expect_every_month_agrees(year);
        expect_balances(
            year,
            {{"Asha", asha, {{"2026-03-10", 1121.12_d}, {"2026-03-30", 1121.12_d}, {"2026-03-31", 896.90_d}}},
             {"Veda",
              veda,
              {{"2026-03-01", -1121.12_d}, {"2026-03-30", -1121.12_d}, {"2026-03-31", -1009.01_d}}},
             {"cash", till, {{"2026-03-31", 0_d}}},
             {"TCS",
              year.settings.oth.tcs_in_sale_ac,
              {{"2026-03-10", -1.12_d}, {"2026-03-30", -1.12_d}, {"2026-03-31", -0.90_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2026-03-30", 1121.12_d},
                           {"Asha", asha, false, "2026-03-31", 896.90_d},
                           {"Veda", veda, true, "2026-03-30", 1121.12_d},
                           {"Veda", veda, true, "2026-03-31", 1009.01_d}});
    }
    one_balance::expect_the_carry_agrees(company);
    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    expect_year_agrees(next);
    const Opened opened(next);
    const int asha2 = carried_code(next, asha);
    const int veda2 = carried_code(next, veda);
    expect_balances(opened.year, {{"Asha", asha2, {{"2026-04-01", 896.90_d}, {"2026-04-04", 896.90_d}}},
                                  {"Veda", veda2, {{"2026-04-01", -1009.01_d}, {"2026-04-02", -1009.01_d}}}});
    expect_owed(opened.year, {{"Asha", asha2, false, "2026-04-30", 896.90_d},
                              {"Veda", veda2, true, "2026-04-30", 1009.01_d}});
}

/// Interest on an account whose money was set against a bill dated after it: the principal is the ledger's
/// balance whatever the money was set against. Asha is billed 1,000 on 01/03/2026; her 1,000 of 16/03 pays
/// 500 of it and 500 of her bill of 500 of 20/03: 1,000 from 01/03, 0 from 16/03, 500 from 20/03, and her
/// outstanding the same (on 17/03 the 500 against the later bill stands on account). At 12% a year to
/// 31/03 of a year of 365 days: -1,000 × 15 × 12 / 36,500 = -4.93, 0 for 4 days, -500 × 12 × 12 / 36,500 =
/// -1.97: -6.90; with 10 days of grace after each sale, -1,000 × 5 = -1.64 and -500 × 2 = -0.33: -1.97.
TEST(RareAccounts, InterestOnAnAccountWithMoneySetAgainstALaterBillRunsOnItsLedger) {
    const AuditDays days("28/02,01/03,15/03,16/03,17/03,19/03,20/03,31/03");
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const auto first = books.sale(asha, "2026-03-01").line("Zinc", 10, 100).save();
    const auto later = books.sale(asha, "2026-03-20").line("Zinc", 5, 100).save();
    books.receipt(asha, "2026-03-16", 1000).settles(first, 500).settles(later, 500).save();

    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_balances(
        year, {{"Asha",
                asha,
                {{"2026-03-01", 1000_d}, {"2026-03-16", 0_d}, {"2026-03-19", 0_d}, {"2026-03-31", 500_d}}}});
    expect_owed(year, {{"Asha", asha, false, "2026-03-17", 0_d}, {"Asha", asha, false, "2026-03-31", 500_d}});
    for (const auto& [grace, total] : {std::pair(0, -6.90_d), {10, -1.97_d}}) {
        std::vector<interest::InterestEntry> entries = interest::copy_ledger(year, asha);
        EXPECT_EQ(interest::calculate(entries, {.to = day("2026-03-31"), .rate = 12_d, .grace = grace},
                                      year.settings),
                  total)
            << "grace " << grace;
        ASSERT_EQ(entries.size(), 3U);
        EXPECT_EQ(entries.back().balance, -500_d);
    }
}

/// Documents outside the state, with IGST and TCS, across the edges of months, and purchases whose supplier's
/// place later moved to the other side of the state. Asha, outside the state, is billed 1,000 + IGST 120 +
/// TCS 1.12 on 30/04 (1,121.12); she returns 1 at 100 with IGST 12 and TCS 0.11 on 31/05 under a credit note
/// of 01/06 (112.11: 1,009.01); our credit note of 100 + IGST 12 of 30/06 is set against the bill (897.01).
/// Veda, of Surat outside the state, sells us 1,000 + IGST 180 with freight of 50 + IGST 9 on 31/07 (1,239
/// owed), and 1 at 100 + IGST 18 goes back on 31/08 under his credit note of 01/09 (1,121); Ravi, of the
/// company's own town, sells us 500 + SGST and CGST 45 each on 31/07 (590). On 15/09 Veda moves to the
/// company's town and Ravi to Surat. The supplier was charged each tax that his lines hold, and so each goes
/// to its own account, as it went on the day of the bill: the output IGST of 12% -120 from 30/04, -108 from
/// 01/06, -96 from 30/06; the input IGST of 18% 189 from 31/07 and 171 from 01/09; the input SGST and CGST
/// of 18% 45 each from 31/07. (The trial balance put the input tax by the supplier's place alone, so that it
/// lost Veda's 189 and Ravi's 90 and did not balance.)
TEST(RareAccounts, DocumentsOutsideTheStateWithIgstAndTcsAcrossTheEdgesOfMonthsAgree) {
    const AuditDays days("29/04,30/04,31/05,01/06,29/06,30/06,30/07,31/07,31/08,01/09,30/09,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int surat = books.city("Surat", {{"out_state", 'Y'}});
    const int home = books.city("Home Town");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}, {"city_code", surat}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}, {"city_code", home}});
    const int freight = books.expense("Freight");
    const int rebate = books.expense("Rebate");
    const auto bill = books.sale(asha, "2025-04-30")
                          .line("Zinc", 10, 100, samples::Gst{12})
                          .out_of_state()
                          .tcs(1.12_d)
                          .save();
    books.sale_return(asha, "2025-05-31")
        .line("Zinc", 1, 100, samples::Gst{12})
        .out_of_state()
        .tcs(0.11_d)
        .set("cn_date", day("2025-06-01"))
        .save();
    books.credit_note_to(asha, "2025-06-30", rebate)
        .amount(100, samples::Gst{12})
        .out_of_state()
        .settles(bill, 112)
        .save();
    books.purchase(veda, "2025-07-31")
        .line("Iron", 10, 100, samples::Gst{18})
        .charge(freight, 50, samples::Gst{18})
        .save();
    books.purchase_return(veda, "2025-08-31")
        .line("Iron", 1, 100, samples::Gst{18})
        .set("cn_date", day("2025-09-01"))
        .save();
    books.purchase(ravi, "2025-07-31").line("Iron", 5, 100, samples::Gst{18}).save();
    const auto moved = [&] {
        db.exec("UPDATE led_dbf SET city_code = ? WHERE ledcode = ?", {home, veda});
        db.exec("UPDATE led_dbf SET city_code = ? WHERE ledcode = ?", {surat, ravi});
    };

    for (const bool moved_since : {false, true}) {
        SCOPED_TRACE(moved_since ? "the suppliers moved" : "the suppliers where they were");
        if (moved_since)
            moved();
        expect_every_report_agrees(company);
        const Year year = company.year();
        expect_every_month_agrees(year);
        const auto input = [&](const char* column) { return one_balance::gst_slab_account(db, column, 18); };
        expect_balances(
            year,
            {{"Asha",
              asha,
              {{"2025-04-30", 1121.12_d},
               {"2025-05-31", 1121.12_d},
               {"2025-06-01", 1009.01_d},
               {"2025-06-30", 897.01_d}}},
             {"Veda", veda, {{"2025-07-31", -1239_d}, {"2025-08-31", -1239_d}, {"2025-09-01", -1121_d}}},
             {"Ravi", ravi, {{"2025-07-31", -590_d}}},
             {"IGST out",
              one_balance::gst_slab_account(db, "o_igst", 12),
              {{"2025-04-30", -120_d},
               {"2025-05-31", -120_d},
               {"2025-06-01", -108_d},
               {"2025-06-30", -96_d}}},
             {"IGST in",
              input("i_igst"),
              {{"2025-07-31", 189_d}, {"2025-08-31", 189_d}, {"2025-09-01", 171_d}}},
             {"SGST in", input("i_sgst"), {{"2025-07-31", 45_d}, {"2026-03-31", 45_d}}},
             {"CGST in", input("i_cgst"), {{"2025-07-31", 45_d}, {"2026-03-31", 45_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-31", 1121.12_d},
                           {"Asha", asha, false, "2025-06-30", 897.01_d},
                           {"Veda", veda, true, "2025-08-31", 1239_d},
                           {"Veda", veda, true, "2025-09-30", 1121_d},
                           {"Ravi", ravi, true, "2025-09-30", 590_d}});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// The bill that a cancelled purchase's split of its own names goes while the purchase stands cancelled:
/// the split, which took nothing, gives nothing back. Asha is billed 1,000 on 01/05 and sells us 400 on
/// 05/05; the purchase is cancelled and another program writes a split of 400 of it against her bill; the
/// bill is then deleted, by a plain delete or by its writer. Her ledger and outstanding are 0, and the
/// purchase's paid figure stays at 0 on both sides, where it fell to -400, through a correction.
TEST(RareAccounts, ABillGoingFromUnderACancelledPurchasesSplitLeavesThePurchasePaidNothing) {
    for (const bool by_its_writer : {false, true}) {
        SCOPED_TRACE(by_its_writer ? "deleted by its writer" : "deleted by a plain delete");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        db.exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const auto bill = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
        const auto bought = books.purchase(asha, "2025-05-05").line("Zinc", 4, 100).save();
        books.cancel(bought);
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", bought.key},
                              {"sorc_type", 'S'},
                              {"sorc_rec", bill.key},
                              {"amount", 400}});
        if (by_its_writer)
            books.remove(bill);
        else
            db.exec("DELETE FROM c_order WHERE order_no = ?", {bill.key});
        const auto expect_paid_nothing = [&](const char* when) {
            for (const char* purchases : {"purchase", "bpurchase"})
                EXPECT_EQ(
                    db.value<Decimal>(std::string("SELECT paid_amt FROM ") + purchases + " WHERE pno = ?",
                                      {bought.key}),
                    0_d)
                    << purchases << " " << when;
        };
        expect_paid_nothing("as the triggers left it");
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year, {{"Asha", asha, {{"2025-05-31", 0_d}, {"2026-03-31", 0_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-31", 0_d}});
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
        expect_paid_nothing("corrected");
    }
}

/// Parties merged after another program set one's money against the other's note: apart, such a split takes
/// nothing from the note and stands as its money's advance; merged, the note is the party's own and the split
/// takes, and the note's used figure says so at once. Lata is billed 1,000 on 01/05 and Kavya 500 on 02/05;
/// our credit note of 100 to Lata of 05/05 has our payment of 100 to Kavya of 10/05 set against it, and our
/// credit note of 50 to Kavya of 06/05 our payment of 50 to Lata of 12/05. Kavya is merged into Lata, who
/// owes 1,000 + 500 - 100 + 100 - 50 + 50 = 1,500 from 12/05, each note used whole (both stayed at 0).
TEST(RareAccounts, MoneySetAgainstAnotherPartysNoteTakesFromItOnceTheTwoAreMerged) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kavya = books.customer("Kavya", {{"balmthd", "B"}});
    const int lata = books.customer("Lata", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(lata, "2025-05-01").line("Zinc", 10, 100).save();
    books.sale(kavya, "2025-05-02").line("Zinc", 5, 100).save();
    const auto to_lata = books.credit_note_to(lata, "2025-05-05", rebate).amount(100).save();
    const auto to_kavya = books.credit_note_to(kavya, "2025-05-06", rebate).amount(50).save();
    // As another program stores them: each payment's advance set against the other party's note.
    for (const auto& [money, note] : {std::pair(books.payment(kavya, "2025-05-10", 100).save(), to_lata.key),
                                      {books.payment(lata, "2025-05-12", 50).save(), to_kavya.key}})
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {note, money.key});
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1 WHERE return_no IN (?, ?)",
                                {to_lata.key, to_kavya.key}),
              0_d);
    masters::merge_accounts(db, kavya, lata);

    for (const auto& [note, used] : {std::pair(to_lata.key, 100_d), {to_kavya.key, 50_d}})
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note}), used);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        expect_balances(
            year, {{"Lata", lata, {{"2025-04-30", 0_d}, {"2025-05-06", 1350_d}, {"2025-05-31", 1500_d}}}});
        expect_owed(
            year, {{"Lata", lata, false, "2025-05-06", 1350_d}, {"Lata", lata, false, "2025-05-31", 1500_d}});
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
}

/// A note that another program cancels or moves to another party, holding money of its own party and of
/// another set against it: only its own party's took from it, and only that comes off its used figure. Lata
/// is billed 1,000 on 01/05; our credit note of 100 to her of 05/05 has our payment of 30 to her of 10/05 set
/// against it (used 30) and, as another program stores it, our payment of 40 to Kavya of 12/05, which takes
/// nothing. Cancelled, by its mark or by its window, the note posts nothing: Lata 1,000 + 30 = 1,030,
/// Kavya 40. Moved to Mina: Lata 1,030, Mina -100, Kavya 40. Either way the note is used 0 (it fell to -40).
TEST(RareAccounts, ANoteCancelledOrMovedGivesBackOnlyWhatItsOwnPartysMoneyTookFromIt) {
    enum class Change { cancelled_by_its_mark, cancelled_by_its_window, moved };
    for (const Change change :
         {Change::cancelled_by_its_mark, Change::cancelled_by_its_window, Change::moved}) {
        const bool moved = change == Change::moved;
        SCOPED_TRACE(moved                                     ? "moved to Mina"
                     : change == Change::cancelled_by_its_mark ? "cancelled"
                                                               : "cancelled by its window");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int kavya = books.customer("Kavya", {{"balmthd", "B"}});
        const int lata = books.customer("Lata", {{"balmthd", "B"}});
        const int mina = books.customer("Mina", {{"balmthd", "B"}});
        const int rebate = books.expense("Rebate");
        books.sale(lata, "2025-05-01").line("Zinc", 10, 100).save();
        const auto note = books.credit_note_to(lata, "2025-05-05", rebate).amount(100).save();
        books.payment(lata, "2025-05-10", 30).settles(note, 30).save();
        const auto kavyas = books.payment(kavya, "2025-05-12", 40).save();
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {note.key, kavyas.key});
        ASSERT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note.key}), 30_d);
        if (moved)
            db.exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?", {mina, note.key});
        else if (change == Change::cancelled_by_its_mark)
            db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {note.key});
        else
            books.cancel(note);

        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note.key}), 0_d);
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            expect_balances(year, {{"Lata", lata, {{"2025-05-09", 1000_d}, {"2025-05-31", 1030_d}}},
                                   {"Kavya", kavya, {{"2025-05-31", 40_d}}},
                                   {"Mina", mina, {{"2025-05-31", moved ? -100_d : 0_d}}}});
            expect_owed(year, {{"Lata", lata, false, "2025-05-31", 1030_d},
                               {"Kavya", kavya, false, "2025-05-31", 40_d},
                               {"Mina", mina, false, "2025-05-31", moved ? -100_d : 0_d}});
            one_balance::expect_correction_keeps_and_reports_agree(db, year);
        }
    }
}

/// The payment and receipt lists offer an opening bill to the documents that take from it, as the rule weighs
/// its side. One of no side stands beside its party's bills: a customer's in her debit, so her receipt list
/// offers it and her payment list does not (it offered it to a payment, which then took nothing, and not to
/// a receipt); a supplier's in his credit, offered to a payment and not to a receipt. A bill of no nature
/// of its own whose party's opening nature is stored in a small letter stands on that side, as the server
/// and the ledger read it (a guard). Fay, a customer, and Mohan, a supplier, each open with OB/1 of 500 of no
/// side; Gita, a customer, opens at 500 on "d" and Naren, a supplier, at 500 on "c", each on OB/1 of no
/// nature of its own. Each party's receipt of 50 of 10/05 (a payment to each supplier) set against OB/1 as
/// its list offers it takes 50 from it: Fay -50 from 10/05, Mohan owed -50; Gita 500 on 30/04 and 450 from
/// 10/05, Naren owed 500 and 450.
TEST(RareAccounts, TheMoneyListsOfferAnOpeningBillToTheDocumentsThatTakeFromIt) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const auto offered = [&](bool receipt, int party, int bill) {
        posting::AdjustmentTable listed;
        if (receipt)
            posting::rcpt_adj(company.year(), listed, party, {}, {});
        else
            posting::pymt_adj(company.year(), listed, party, {});
        return std::ranges::any_of(listed, [&](const posting::AdjustmentRow& row) {
            return row.item == posting::ItemKey{posting::ItemKind::opening_bill, bill};
        });
    };
    struct Shape {
        const char* name;
        bool supplier;
        const char* opbalnat;
        Decimal before, after; ///< what the party owes us or, a supplier, we owe him, on 30/04 and from 10/05
    };
    std::vector<Owing> owing;
    for (const Shape& shape : {Shape{"Fay", false, "", 0, -50}, Shape{"Mohan", true, "", 0, -50},
                               Shape{"Gita", false, "d", 500, 450}, Shape{"Naren", true, "c", 500, 450}}) {
        SCOPED_TRACE(shape.name);
        const int party = shape.supplier ? books.supplier(shape.name, {{"balmthd", "B"}})
                                         : books.customer(shape.name, {{"balmthd", "B"}});
        const samples::Saved bill =
            books.opening_bill(party, "OB/1", "2025-03-10", shape.supplier ? -500 : 500);
        db.exec("UPDATE op_date SET nature = '' WHERE o_rec_no = ?", {bill.key});
        db.exec("UPDATE led_dbf SET opbalnat = ? WHERE ledcode = ?", {shape.opbalnat, party});
        EXPECT_EQ(offered(/*receipt=*/true, party, bill.key), !shape.supplier);
        EXPECT_EQ(offered(/*receipt=*/false, party, bill.key), shape.supplier);
        (shape.supplier ? books.payment(party, "2025-05-10", 50) : books.receipt(party, "2025-05-10", 50))
            .settles(bill, 50)
            .save();
        owing.push_back(
            {shape.name, party, shape.supplier, {{"2025-04-30", shape.before}, {"2025-05-31", shape.after}}});
    }
    expect_owing_on_both_sides(company, owing);
}

/// A purchase credits its party, so one that another program set against an item in the party's credit takes
/// nothing from it and pays nothing of itself; against one in his debit it takes and is paid. Each party
/// sells us 1,000 on 10/05, the purchase set 50 against one item. Veda opens owed 500 on OB/1: owed 500 on
/// 30/04 and 1,500 from 10/05 (the outstanding gave 1,400, the 50 taken off both). Wira opens on OB/1 of 500
/// of no side, which stands beside his bills: 0, then 1,000 (it gave 900). Zeta was sent our credit note of
/// 500 on 10/04: 500, then 1,500. Ravi opens with OB/D of 500 that we paid him ahead, in his debit: -500,
/// then 500, OB/D and the purchase each paid 50 (a guard). Asha, a customer, opens with an advance of 500 in
/// her credit: -500, then -1,500 (it gave -1,400). Every paid figure stands at the sum of what its splits
/// take, and a correction keeps it: 0 on both sides of each item and purchase but Ravi's.
TEST(RareAccounts, APurchaseSetAgainstAnItemInItsPartysCreditTakesNothingOfItAndIsPaidNothing) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), 500);
    const int rebate = books.expense("Rebate");
    enum class Item { opening_owed, opening_of_no_side, credit_note, opening_paid_ahead, advance };
    struct Shape {
        const char* name;
        Item item;
        Decimal before, after; ///< what we owe the party on 30/04 and from 10/05
        Decimal paid;          ///< on the item and on the purchase
    };
    const std::array shapes{
        Shape{"Veda", Item::opening_owed, 500, 1500, 0}, Shape{"Wira", Item::opening_of_no_side, 0, 1000, 0},
        Shape{"Zeta", Item::credit_note, 500, 1500, 0},
        Shape{"Ravi", Item::opening_paid_ahead, -500, 500, 50}, Shape{"Asha", Item::advance, 500, 1500, 0}};
    std::vector<Owing> owing;
    std::vector<std::pair<std::string, std::string>>
        paid_figures; ///< of each shape: its item's, its purchase's
    for (const Shape& shape : shapes) {
        const bool customer = shape.item == Item::advance;
        const int party = customer ? books.customer(shape.name, {{"balmthd", "B"}})
                                   : books.supplier(shape.name, {{"balmthd", "B"}});
        samples::Saved item;
        std::string item_paid;
        switch (shape.item) {
        case Item::opening_owed:
        case Item::advance:
        case Item::opening_of_no_side:
        case Item::opening_paid_ahead:
            item = books.opening_bill(party, "OB/1", "2025-03-10",
                                      shape.item == Item::opening_paid_ahead ? 500 : -500);
            if (shape.item == Item::opening_of_no_side) {
                db.exec("UPDATE op_date SET nature = '' WHERE o_rec_no = ?", {item.key});
                db.exec("UPDATE led_dbf SET opbalnat = '' WHERE ledcode = ?", {party});
            }
            item_paid = "SELECT ob_paid FROM led_dbf WHERE ledcode = " + std::to_string(party);
            break;
        case Item::credit_note:
            item = books.credit_note_to(party, "2025-04-10", rebate).amount(500).save();
            item_paid = "SELECT adj_amt FROM return1 WHERE return_no = " + std::to_string(item.key);
            break;
        }
        const samples::Saved bought = books.purchase(party, "2025-05-10").line("Zinc", 10, 100).save();
        // As another program stores it, its figures written by the next correction.
        const char* letter = item.kind == samples::Kind::OpeningBill ? "O"
                             : item.kind == samples::Kind::Purchase  ? "P"
                                                                     : "R";
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('P', ?, ?, ?, 50)",
            {bought.key, letter, item.key});
        paid_figures.emplace_back(item_paid,
                                  "SELECT paid_amt FROM purchase WHERE pno = " + std::to_string(bought.key));
        const Decimal sign = customer ? Decimal(-1) : Decimal(1);
        owing.push_back({shape.name,
                         party,
                         !customer,
                         {{"2025-04-30", shape.before * sign}, {"2025-05-31", shape.after * sign}}});
    }
    stock::cor_bal(company.year());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(db.value<Decimal>(paid_figures[i].first), shapes[i].paid) << shapes[i].name << "'s item";
        EXPECT_EQ(db.value<Decimal>(paid_figures[i].second), shapes[i].paid)
            << shapes[i].name << "'s purchase";
    }
    expect_owing_on_both_sides(company, owing);
}

/// Customers and a supplier whose place moves across the state's border after their documents, one customer
/// selling to us too, held with the sale account shown by the day and bill by bill. Asha, of Surat outside
/// the state, is billed 10 at 100 at 12% on 30/04 (1,000 + IGST 120: 1,120); our credit note of 100 + IGST 12
/// of 31/05 is set against the bill (1,008), and she sells us 2 at 100 at 12% on 31/07 (200 + IGST 24: 784).
/// Mina, of the company's town, is billed 5 at 100 at 12% on 30/04 (500 + SGST and CGST 30 each: 560), our
/// debit note of 100 + 6 + 6 of 31/05 (672) and she returns one at 100 at 12% on 30/06 (112 off: 560). Veda,
/// of Surat, sells us 10 at 100 at 18% on 31/07 (1,000 + IGST 180: owed 1,180); our debit note of 100 + IGST
/// 18 of 31/08 (1,062) and his debit note of 50 + IGST 9 of 30/09 (1,121). On 15/10 Asha and Veda move to
/// the company's town and Mina to Surat. Each document keeps the taxes it was charged: the output IGST of 12%
/// -120 from 30/04 and -108 from 31/05; the output SGST and CGST of 12% -30, -36 from 31/05 and -30 from
/// 30/06; the input IGST of 12% 24 from 31/07; of 18% 180 from 31/07 and 189 from 30/09 (his note); our note
/// to him takes the output IGST of 18%, -18 from 31/08.
TEST(RareAccounts, PartiesMovedAcrossTheStatesBorderAfterTheirDocumentsKeepEachTaxTheyWereCharged) {
    const AuditDays days("29/04,30/04,30/05,31/05,30/06,30/07,31/07,31/08,30/09,14/10,15/10,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int surat = books.city("Surat", {{"out_state", 'Y'}});
    const int home = books.city("Home Town");
    const int asha = books.customer("Asha", {{"balmthd", "B"}, {"city_code", surat}});
    const int mina = books.customer("Mina", {{"balmthd", "B"}, {"city_code", home}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}, {"city_code", surat}});
    const int rebate = books.expense("Rebate");
    const auto ashas = books.sale(asha, "2025-04-30").line("Zinc", 10, 100, samples::Gst{12}).save();
    EXPECT_EQ(ashas.total, 1120_d);
    books.credit_note_to(asha, "2025-05-31", rebate).amount(100, samples::Gst{12}).settles(ashas, 112).save();
    books.purchase(asha, "2025-07-31").line("Iron", 2, 100, samples::Gst{12}).save();
    books.sale(mina, "2025-04-30").line("Zinc", 5, 100, samples::Gst{12}).save();
    books.debit_note_to(mina, "2025-05-31", rebate).amount(100, samples::Gst{12}).save();
    books.sale_return(mina, "2025-06-30")
        .line("Zinc", 1, 100, samples::Gst{12})
        .set("cn_date", day("2025-06-30"))
        .save();
    books.purchase(veda, "2025-07-31").line("Iron", 10, 100, samples::Gst{18}).save();
    books.debit_note_to(veda, "2025-08-31", rebate).amount(100, samples::Gst{18}).save();
    books.debit_note_from(veda, "2025-09-30", rebate).amount(50, samples::Gst{18}).save();
    const auto moved = [&] {
        db.exec("UPDATE led_dbf SET city_code = ? WHERE ledcode IN (?, ?)", {home, asha, veda});
        db.exec("UPDATE led_dbf SET city_code = ? WHERE ledcode = ?", {surat, mina});
    };

    for (const bool moved_since : {false, true}) {
        if (moved_since)
            moved();
        for (const int style : {0, 1}) {
            SCOPED_TRACE((moved_since ? "moved, " : "where they were, ") + std::to_string(style));
            db.exec("UPDATE ask_field SET sale_ac_style = ?", {style});
            expect_every_report_agrees(company);
            const Year year = company.year();
            expect_every_month_agrees(year);
            const auto slab = [&](const char* column, int rate) {
                return one_balance::gst_slab_account(db, column, rate);
            };
            expect_balances(
                year,
                {{"Asha", asha, {{"2025-04-30", 1120_d}, {"2025-05-31", 1008_d}, {"2025-07-31", 784_d}}},
                 {"Mina", mina, {{"2025-04-30", 560_d}, {"2025-05-31", 672_d}, {"2025-06-30", 560_d}}},
                 {"Veda",
                  veda,
                  {{"2025-07-31", -1180_d},
                   {"2025-08-31", -1062_d},
                   {"2025-09-30", -1121_d},
                   {"2026-03-31", -1121_d}}},
                 {"IGST out 12",
                  slab("o_igst", 12),
                  {{"2025-04-30", -120_d}, {"2025-05-31", -108_d}, {"2026-03-31", -108_d}}},
                 {"SGST out 12",
                  slab("o_sgst", 12),
                  {{"2025-04-30", -30_d},
                   {"2025-05-31", -36_d},
                   {"2025-06-30", -30_d},
                   {"2026-03-31", -30_d}}},
                 {"CGST out 12",
                  slab("o_cgst", 12),
                  {{"2025-04-30", -30_d},
                   {"2025-05-31", -36_d},
                   {"2025-06-30", -30_d},
                   {"2026-03-31", -30_d}}},
                 {"IGST in 12",
                  slab("i_igst", 12),
                  {{"2025-07-30", 0_d}, {"2025-07-31", 24_d}, {"2026-03-31", 24_d}}},
                 {"IGST in 18",
                  slab("i_igst", 18),
                  {{"2025-07-31", 180_d}, {"2025-08-31", 180_d}, {"2025-09-30", 189_d}}},
                 {"IGST out 18",
                  slab("o_igst", 18),
                  {{"2025-08-30", 0_d}, {"2025-08-31", -18_d}, {"2026-03-31", -18_d}}},
                 {"Rebate", rebate, {{"2025-05-31", 0_d}, {"2025-08-31", -100_d}, {"2025-09-30", -50_d}}}});
            expect_owed(year, {{"Asha", asha, false, "2025-05-31", 1008_d},
                               {"Asha", asha, false, "2026-03-31", 784_d},
                               {"Mina", mina, false, "2026-03-31", 560_d},
                               {"Veda", veda, true, "2026-03-31", 1121_d}});
        }
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Notes with an amount added or taken off and TCS, on the first and last days of the year and set against
/// bills of either side. Asha is billed 10 at 100 at 12% on 01/04 (1,120); our credit note of 100 + SGST and
/// CGST 6 each less 2 of 30/04 (110) is set against the bill (1,010), and our debit note of 200 at VAT 4%
/// (208) with 3 added and TCS 0.20 of 31/05 is 211.20 more (1,221.20). Veda sells us 10 at 100 at 18% on
/// 31/03 (1,180 owed); his debit note of 50 + 1.25 + 1.25 with 0.50 added of 15/06 (53) and his credit note
/// of 100 + 9 + 9 less 5 with TCS 1 of 31/03 (114), set against the purchase: owed 53 from 15/06 and 1,119
/// from 31/03. Rebate 100 from 30/04, -100 from 31/05, -50 from 15/06 and -150 from 31/03; the notes' amounts
/// added or taken off -2, -5, -4.50 and 0.50; VAT 4% -8 from 31/05; the TCS collected -0.20 from 31/05 and
/// the TCS paid -1 from 31/03; the output SGST and CGST of 12% -60 from 01/04 and -54 from 30/04; the input
/// SGST and CGST of 5% 1.25 from 15/06, of 18% 90 then 81 from 31/03.
TEST(RareAccounts, NotesWithAnAmountAddedOrTakenOffAndTcsOnTheYearsEdgesAgree) {
    const AuditDays days("01/04,02/04,29/04,30/04,31/05,14/06,15/06,30/09,30/03,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const int added = books.control_account("ret_ad_ls");
    const auto ashas = books.sale(asha, "2025-04-01").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.credit_note_to(asha, "2025-04-30", rebate)
        .amount(100, samples::Gst{12})
        .add_less(-2)
        .settles(ashas, 110)
        .save();
    books.debit_note_to(asha, "2025-05-31", rebate)
        .amount(200, samples::Vat{4})
        .add_less(3)
        .tcs(0.20_d)
        .save();
    books.debit_note_from(veda, "2025-06-15", rebate).amount(50, samples::Gst{5}).add_less(0.50_d).save();
    const auto vedas = books.purchase(veda, "2026-03-31").line("Iron", 10, 100, samples::Gst{18}).save();
    books.credit_note_from(veda, "2026-03-31", rebate)
        .amount(100, samples::Gst{18})
        .add_less(-5)
        .tcs(1)
        .settles(vedas, 114)
        .save();

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        const auto slab = [&](const char* column, int rate) {
            return one_balance::gst_slab_account(db, column, rate);
        };
        expect_balances(
            year,
            {{"Asha", asha, {{"2025-04-01", 1120_d}, {"2025-04-30", 1010_d}, {"2025-05-31", 1221.20_d}}},
             {"Veda", veda, {{"2025-06-15", -53_d}, {"2026-03-30", -53_d}, {"2026-03-31", -1119_d}}},
             {"Rebate",
              rebate,
              {{"2025-04-30", 100_d}, {"2025-05-31", -100_d}, {"2025-06-15", -50_d}, {"2026-03-31", -150_d}}},
             {"Added or taken off",
              added,
              {{"2025-04-30", -2_d}, {"2025-05-31", -5_d}, {"2025-06-15", -4.50_d}, {"2026-03-31", 0.50_d}}},
             {"VAT 4%", year.settings.ac.vat_ac, {{"2025-05-30", 0_d}, {"2025-05-31", -8_d}}},
             {"TCS collected", year.settings.oth.tcs_in_sale_ac, {{"2025-05-31", -0.20_d}}},
             {"TCS paid", year.settings.oth.tcs_out_ac, {{"2026-03-30", 0_d}, {"2026-03-31", -1_d}}},
             {"SGST out 12", slab("o_sgst", 12), {{"2025-04-01", -60_d}, {"2025-04-30", -54_d}}},
             {"CGST out 12", slab("o_cgst", 12), {{"2025-04-01", -60_d}, {"2025-04-30", -54_d}}},
             {"SGST in 5", slab("i_sgst", 5), {{"2025-06-15", 1.25_d}}},
             {"CGST in 5", slab("i_cgst", 5), {{"2025-06-15", 1.25_d}}},
             {"SGST in 18", slab("i_sgst", 18), {{"2026-03-30", 0_d}, {"2026-03-31", 81_d}}},
             {"CGST in 18", slab("i_cgst", 18), {{"2026-03-30", 0_d}, {"2026-03-31", 81_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-04-30", 1010_d},
                           {"Asha", asha, false, "2025-05-31", 1221.20_d},
                           {"Veda", veda, true, "2025-06-30", 53_d},
                           {"Veda", veda, true, "2026-03-31", 1119_d}});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Whether the books are marked for the balance correction at their next opening.
bool marked_for_correction(db::Connection& db) {
    return db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0");
}

/// Runs the balance correction that the books are marked for, as their next opening does, and clears the
/// mark.
void correct_as_the_next_opening_does(TestCompany& company) {
    stock::cor_bal(company.year());
    company.db().exec("UPDATE schema_version SET correct_balances = 0");
}

/// Parties whose bill-by-bill mark another program takes off or puts on in the middle of the year, with money
/// set against their bills before, and the next year carried from them; the books are marked for the balance
/// correction where money would otherwise stand nowhere, and corrected as the next opening does. Kiran, kept
/// bill by bill, opens at OB/1 of 500, is billed 1,000 on 10/04 and pays 700 on 20/04, 500 against OB/1 and
/// 200 against the bill; on 01/07 he is kept on his balance, is billed 300 on 10/08 and pays 100 on 20/08:
/// 500, 1,500, 800, 1,100 and 1,000. Lila, kept on her balance, is billed 800 on 10/04 and pays 300 on 20/04;
/// on 01/07 she is kept bill by bill, is billed 200 on 10/08 and pays 150 against it on 20/08: 800, 500, 700
/// and 550, her outstanding the bills' 800 + 50 less the 300 on account (it showed 850: the 300 had no
/// advance). Veda, a supplier kept bill by bill, sells us 600 on 10/04, is paid 400 against it on 20/04 and
/// is kept on his balance from 01/07: owed 200.
TEST(RareAccounts, PartiesWhoseBillByBillMarkChangesInTheYearAgreeAndCarry) {
    const AuditDays days("31/03,01/04,10/04,20/04,30/06,01/07,10/08,20/08,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kiran = books.customer("Kiran", {{"balmthd", "B"}});
    const int lila = books.customer("Lila", {{"balmthd", "O"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.opening_balance(books.account("Capital", db::group::capital), -500);
    const auto opening = books.opening_bill(kiran, "OB/1", "2025-03-10", 500);
    const auto kirans = books.sale(kiran, "2025-04-10").line("Zinc", 10, 100).save();
    books.receipt(kiran, "2025-04-20", 700).settles(opening, 500).settles(kirans, 200).save();
    books.sale(lila, "2025-04-10").line("Zinc", 8, 100).save();
    books.receipt(lila, "2025-04-20", 300).save();
    const auto vedas = books.purchase(veda, "2025-04-10").line("Iron", 6, 100).save();
    books.payment(veda, "2025-04-20", 400).settles(vedas, 400).save();
    ASSERT_FALSE(marked_for_correction(db));
    db.exec("UPDATE led_dbf SET balmthd = 'O' WHERE ledcode IN (?, ?)", {kiran, veda});
    EXPECT_FALSE(marked_for_correction(db));
    db.exec("UPDATE led_dbf SET balmthd = 'B' WHERE ledcode = ?", {lila});
    EXPECT_TRUE(marked_for_correction(db));
    books.sale(kiran, "2025-08-10").line("Zinc", 3, 100).save();
    books.receipt(kiran, "2025-08-20", 100).save();
    const auto lilas = books.sale(lila, "2025-08-10").line("Zinc", 2, 100).save();
    books.receipt(lila, "2025-08-20", 150).settles(lilas, 150).save();
    correct_as_the_next_opening_does(company);

    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        expect_balances(
            year,
            {{"Kiran",
              kiran,
              {{"2025-04-01", 500_d},
               {"2025-04-10", 1500_d},
               {"2025-04-20", 800_d},
               {"2025-08-10", 1100_d},
               {"2026-03-31", 1000_d}}},
             {"Lila",
              lila,
              {{"2025-04-10", 800_d}, {"2025-04-20", 500_d}, {"2025-08-10", 700_d}, {"2026-03-31", 550_d}}},
             {"Veda", veda, {{"2025-04-10", -600_d}, {"2026-03-31", -200_d}}}});
        expect_owed(year,
                    {{"Lila", lila, false, "2025-08-20", 550_d}, {"Lila", lila, false, "2026-03-31", 550_d}});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// Accounts whose receiver or group another program changes after bills were taken by them: the card
/// machine's bank, and a customer billed with cash moved among the cash accounts, who then takes the whole of
/// her bill. The change marks the books for the balance correction, which the next opening runs, as the
/// account window moves the running totals at once. Asha is billed 1,000 on 10/05, 400 of it by the card
/// machine Swipe of City Bank: 600; Swipe is given Town Bank: City Bank 0 and Town Bank 400 from 10/05 (the
/// running totals kept the 400 in City Bank). Mohan is billed 300 on 12/05, 100 of it in cash: 200, the till
/// 100; made a cash account, he takes the bill whole: 300, the till 0.
TEST(RareAccounts, AccountsWhoseReceiverOrGroupAnotherProgramChangesAgreeOnceCorrected) {
    const AuditDays days("09/05,10/05,11/05,12/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int mohan = books.customer("Mohan", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int town = books.bank("Town Bank");
    const int swipe = books.card("Swipe", city);
    const int till = books.control_account("cash_ac");
    books.sale(asha, "2025-05-10").line("Zinc", 10, 100).card(swipe, 400).save();
    books.sale(mohan, "2025-05-12").line("Zinc", 3, 100).cash(100).save();
    {
        const Year year = company.year();
        expect_balances(year,
                        {{"Mohan", mohan, {{"2025-05-12", 200_d}}}, {"cash", till, {{"2025-05-12", 100_d}}}});
    }
    ASSERT_FALSE(marked_for_correction(db));
    db.exec("UPDATE led_dbf SET cldr = cldr WHERE ledcode = ?", {swipe});
    db.exec("UPDATE led_dbf SET address1 = address1, city_code = 0 WHERE ledcode = ?", {swipe});
    EXPECT_FALSE(marked_for_correction(db));
    db.exec("UPDATE led_dbf SET address1 = ? WHERE ledcode = ?", {QString::number(town), swipe});
    EXPECT_TRUE(marked_for_correction(db));
    db.exec("UPDATE schema_version SET correct_balances = 0");
    db.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
            {db::group::cash, db::group::cash, mohan});
    EXPECT_TRUE(marked_for_correction(db));
    correct_as_the_next_opening_does(company);

    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_balances(year, {{"Asha", asha, {{"2025-05-10", 600_d}, {"2026-03-31", 600_d}}},
                           {"City Bank", city, {{"2025-05-10", 0_d}, {"2026-03-31", 0_d}}},
                           {"Town Bank", town, {{"2025-05-09", 0_d}, {"2025-05-10", 400_d}}},
                           {"Mohan", mohan, {{"2025-05-11", 0_d}, {"2025-05-12", 300_d}}},
                           {"cash", till, {{"2025-05-12", 0_d}, {"2026-03-31", 0_d}}}});
}

/// The accounts that the company names for its cash, the bank's commission on payments, what notes add or
/// take off and the TCS of notes to parties, which another program names anew after documents posted to
/// them: every report posts those documents to the accounts named now, and so do the running totals once the
/// balance correction that the change marks the books for has run. Asha is billed 1,000 on 10/05 and pays 500
/// of it in cash on the bill; our credit note to her of 100 less 2 with TCS 0.50 of 15/05 (98.50): 401.50.
/// (A payment or receipt names its own cash account, which stays.) Veda is paid 300 by
/// a cheque of City Bank with a commission of 10 on 12/05, on account: 300, City Bank -310. Then Till 2,
/// Bank Fees, Adjustments and TCS Taken are named: Till 2 500, Bank Fees 10, Adjustments -2 and TCS Taken
/// 0.50 from their days, the accounts named before 0.
TEST(RareAccounts, ControlAccountsNamedAnewByAnotherProgramTakeTheirDocumentsOnceCorrected) {
    const AuditDays days("09/05,10/05,12/05,15/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int city = books.bank("City Bank");
    const int rebate = books.expense("Rebate");
    const int till = books.control_account("cash_ac");
    const int commission = books.control_account("bnk_com_ac");
    const int added = books.control_account("ret_ad_ls");
    const int tcs = company.year().settings.oth.tcs_in_sale_ac;
    books.sale(asha, "2025-05-10").line("Zinc", 10, 100).cash(500).save();
    books.payment(veda, "2025-05-12", 300).cheque(city).commission(10).save();
    books.credit_note_to(asha, "2025-05-15", rebate).amount(100).add_less(-2).tcs(0.50_d).save();
    const int till_2 = books.account("Till 2", db::group::cash);
    const int fees = books.expense("Bank Fees");
    const int adjustments = books.expense("Adjustments");
    const int tcs_taken = books.account("TCS Taken", db::group::current_assets);
    ASSERT_FALSE(marked_for_correction(db));
    db.exec("UPDATE ac_dbf SET dsno = dsno + 1");
    db.exec("UPDATE oth_setting SET run_times = run_times + 1");
    EXPECT_FALSE(marked_for_correction(db));
    db.exec("UPDATE ac_dbf SET cash_ac = ?, bnk_com_ac = ?, ret_ad_ls = ?", {till_2, fees, adjustments});
    EXPECT_TRUE(marked_for_correction(db));
    db.exec("UPDATE schema_version SET correct_balances = 0");
    db.exec("UPDATE oth_setting SET tcs_in_sale_ac = ?", {tcs_taken});
    EXPECT_TRUE(marked_for_correction(db));
    correct_as_the_next_opening_does(company);

    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_balances(year, {{"Asha", asha, {{"2025-05-10", 500_d}, {"2025-05-15", 401.50_d}}},
                           {"Veda", veda, {{"2025-05-12", 300_d}, {"2026-03-31", 300_d}}},
                           {"City Bank", city, {{"2025-05-12", -310_d}}},
                           {"Till 2", till_2, {{"2025-05-09", 0_d}, {"2025-05-10", 500_d}}},
                           {"Bank Fees", fees, {{"2025-05-12", 10_d}}},
                           {"Adjustments", adjustments, {{"2025-05-15", -2_d}}},
                           {"TCS Taken", tcs_taken, {{"2025-05-14", 0_d}, {"2025-05-15", 0.50_d}}},
                           {"the former till", till, {{"2026-03-31", 0_d}}},
                           {"the former commission", commission, {{"2026-03-31", 0_d}}},
                           {"the former note account", added, {{"2026-03-31", 0_d}}},
                           {"the former TCS account", tcs, {{"2026-03-31", 0_d}}}});
}

/// A party's opening balance that another program lowers, takes away or turns to the other side after
/// money was set against it: what the opening no longer holds of that money stands on the party's account,
/// as her ledger has it. Asha opens at 500 on her balance alone (the capital -500) and pays 300 against it
/// on 10/05; the opening is then set to 200: 200, and -100 from 10/05; to 100 in her credit: -100, then -400;
/// to nothing: 0, then -300, where the outstanding kept the 300 against the opening that is none and gave 0.
/// The last two mark the books for the balance correction, which puts the 300 on account, as the account
/// window does when it saves an opening of nothing, and works out afresh the opening's paid figure, which
/// the money on the opening's own side no longer raises (it stayed at 300).
TEST(RareAccounts, AnOpeningBalanceChangedByAnotherProgramAfterMoneyWasSetAgainstItAgrees) {
    const AuditDays days("09/05,10/05,31/05,31/03");
    struct Case {
        Decimal opening;
        const char* nature;
        bool marks;
        Decimal before, after;
    };
    for (const Case& c :
         {Case{200, "D", false, 200, -100}, Case{100, "C", true, -100, -400}, Case{0, "D", true, 0, -300}}) {
        SCOPED_TRACE(c.opening.text().toStdString() + c.nature);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        books.opening_balance(books.account("Capital", db::group::capital), -500);
        const auto opening = books.opening_balance(asha, 500);
        books.receipt(asha, "2025-05-10", 300).settles(opening, 300).save();
        db.exec("UPDATE led_dbf SET opbal = ?, opbalnat = ? WHERE ledcode = ?", {c.opening, c.nature, asha});
        EXPECT_EQ(marked_for_correction(db), c.marks);
        if (c.marks)
            correct_as_the_next_opening_does(company);
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year = company.year(side);
            EXPECT_EQ(disagreements(year), "");
            expect_balances(year, {{"Asha", asha, {{"2025-05-09", c.before}, {"2025-05-10", c.after}}}});
            expect_owed(year, {{"Asha", asha, false, "2025-05-09", c.before},
                               {"Asha", asha, false, "2025-05-31", c.after}});
            one_balance::expect_correction_keeps_and_reports_agree(db, year);
        }
    }
}

/// What settles an item of one party, set against a voucher line of another.
enum class LineSettler {
    receipt,
    payment,
    our_debit_note,
    our_credit_note,
    companys_credit_note,
    companys_debit_note,
    debit_line,
    credit_line
};

/// A party kept bill by bill holding 1,000 on its side from `date`: a customer billed (Mohan's where
/// `salesman` names him), a supplier selling us.
int holding_a_thousand(samples::Books& books, const QString& name, bool supplier, const char* date,
                       int salesman = 0) {
    if (supplier) {
        const int party = books.supplier(name, {{"balmthd", "B"}});
        books.purchase(party, date).line("Iron", 10, 100).save();
        return party;
    }
    const int party = books.customer(name, {{"balmthd", "B"}, {"mr_code", salesman}});
    samples::Entry bill = books.sale(party, date).line("Zinc", 10, 100);
    if (salesman != 0)
        bill.salesman(salesman);
    bill.save();
    return party;
}

/// A document of 100 of `party` of `date` (a voucher: its second line), Rebate on its other side, set against
/// `line` as another program may store it: its own splits replaced by that one.
void set_against_line(db::Connection& db, samples::Books& books, LineSettler settler, int party, int rebate,
                      const char* date, const samples::Saved& line) {
    const samples::Saved made = [&] {
        switch (settler) {
        case LineSettler::receipt: return books.receipt(party, date, 100).save();
        case LineSettler::payment: return books.payment(party, date, 100).save();
        case LineSettler::our_debit_note: return books.debit_note_to(party, date, rebate).amount(100).save();
        case LineSettler::our_credit_note:
            return books.credit_note_to(party, date, rebate).amount(100).save();
        case LineSettler::companys_credit_note:
            return books.credit_note_from(party, date, rebate).amount(100).save();
        case LineSettler::companys_debit_note:
            return books.debit_note_from(party, date, rebate).amount(100).save();
        case LineSettler::debit_line: return books.voucher(date).credit(rebate, 100).debit(party, 100).save();
        case LineSettler::credit_line:
            return books.voucher(date).debit(rebate, 100).credit(party, 100).save();
        }
        return samples::Saved{};
    }();
    const bool by_line = settler == LineSettler::debit_line || settler == LineSettler::credit_line;
    const bool by_money = settler == LineSettler::receipt || settler == LineSettler::payment;
    const char* letter = by_line ? "V" : by_money ? "D" : "R";
    const int key = by_line ? made.line(1).key : made.key;
    db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ?", {letter, key});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES (?, ?, 'V', ?, 100)",
        {letter, key, line.key});
}

/// A document of 100 of 12/05 of one party set against the voucher line of 200 of 10/05 of another, as
/// another program may store it: the line is the other party's item, and settles nothing of the first.
struct LineOfAnother {
    const char* name;
    LineSettler settler;
    bool own_supplier;
    bool other_supplier;
    bool other_credited;
    Decimal own_ledger;
    Decimal other_ledger;
};

// Each party holds 1,000 on its side first (debit above 0): a customer is billed 1,000 on 01/05, a
// supplier sells us 1,000 that day. The other's journal of 10/05 moves it by 200, Rebate on its other side.
const LineOfAnother lines_of_another[] = {
    {"a payment to a customer, against another's credit line", LineSettler::payment, false, false, true,
     1100_d, 800_d},
    {"a receipt from a customer, against another's debit line", LineSettler::receipt, false, false, false,
     900_d, 1200_d},
    {"our debit note to a customer, against another's credit line", LineSettler::our_debit_note, false, false,
     true, 1100_d, 800_d},
    {"our credit note to a customer, against a supplier's debit line", LineSettler::our_credit_note, false,
     true, false, 900_d, -800_d},
    {"a supplier's debit line, against another's credit line", LineSettler::debit_line, true, true, true,
     -900_d, -1200_d},
    {"a supplier's credit line, against another's debit line", LineSettler::credit_line, true, true, false,
     -1100_d, -800_d},
    {"a company's credit note, against another supplier's credit line", LineSettler::companys_credit_note,
     true, true, true, -900_d, -1200_d},
    {"a company's debit note, against a customer's debit line", LineSettler::companys_debit_note, true, false,
     false, -1100_d, 1200_d},
    {"a payment to a supplier, against another's credit line", LineSettler::payment, true, true, true, -900_d,
     -1200_d},
    {"a receipt from a supplier, against a customer's debit line", LineSettler::receipt, true, false, false,
     -1100_d, 1200_d},
    // A guard: on the line's own side, it stood on account already.
    {"a receipt from a customer, against another's credit line", LineSettler::receipt, false, false, true,
     900_d, 800_d},
};

/// Money, a note or a voucher line of one party set against another party's voucher line, as another
/// program may store it, settles nothing of that line: it stands as its document's advance (a debit note,
/// which keeps none, stays whole), and the line stays open whole. Every shape of the table in one company,
/// each with its own two parties: on 09/05 each party at its 1,000, on 10/05 the other moved by its line,
/// from 12/05 both as the ledgers give them; corrected, as another program's figures are, and carried.
TEST(RareAccounts, WhatOnePartySetsAgainstAnotherPartysVoucherLineSettlesNothingOfIt) {
    const AuditDays days("09/05,10/05,12/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    const int mohan = books.salesman("Mohan");
    std::vector<Owing> owing;
    int n = 0;
    for (const LineOfAnother& shape : lines_of_another) {
        ++n;
        const int own =
            holding_a_thousand(books, QString("Own %1").arg(n), shape.own_supplier, "2025-05-01", mohan);
        const int other =
            holding_a_thousand(books, QString("Other %1").arg(n), shape.other_supplier, "2025-05-01", mohan);
        samples::Entry journal = books.voucher("2025-05-10");
        if (shape.other_credited)
            journal.credit(other, 200).debit(rebate, 200);
        else
            journal.debit(other, 200).credit(rebate, 200);
        const samples::Saved line = journal.save().line(0);
        set_against_line(db, books, shape.settler, own, rebate, "2025-05-12", line);
        const Decimal own_sign = shape.own_supplier ? -1_d : 1_d;
        const Decimal other_sign = shape.other_supplier ? -1_d : 1_d;
        owing.push_back({shape.name,
                         own,
                         shape.own_supplier,
                         {{"2025-05-09", 1000_d},
                          {"2025-05-10", 1000_d},
                          {"2025-05-12", shape.own_ledger * own_sign},
                          {"2026-03-31", shape.own_ledger * own_sign}}});
        owing.push_back({shape.name,
                         other,
                         shape.other_supplier,
                         {{"2025-05-09", 1000_d},
                          {"2025-05-10", shape.other_ledger * other_sign},
                          {"2025-05-12", shape.other_ledger * other_sign},
                          {"2026-03-31", shape.other_ledger * other_sign}}});
    }
    // The figures another program leaves are written by the next correction: a live credit note has used
    // the 100 it set, the rest nothing, and no bill is paid on.
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1 WHERE credit_nt = 1"), 200_d);
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1 WHERE credit_nt <> 1"), 0_d);
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(paid_amt) FROM c_order") +
                  db.value<Decimal>("SELECT SUM(paid_amt) FROM purchase"),
              0_d);
    one_balance::expect_the_carry_agrees(company);
}

/// A party's document of 100 of 10/05 set against its own voucher line of 200 of 20/05, on the other side.
struct LaterLine {
    const char* name;
    LineSettler settler;
    bool supplier;
    bool line_credits;
    /// What the party owes, or is owed, from 10/05 and from 20/05.
    Decimal settled, lined;
};

// Each party holds 1,000 on its side from 05/04 (a customer billed, a supplier selling us).
const LaterLine later_lines[] = {
    {"our debit note to a customer", LineSettler::our_debit_note, false, true, 1100_d, 900_d},
    {"a payment to a customer", LineSettler::payment, false, true, 1100_d, 900_d},
    {"a customer's debit line", LineSettler::debit_line, false, true, 1100_d, 900_d},
    {"her company's credit note", LineSettler::companys_credit_note, false, true, 1100_d, 900_d},
    {"a receipt from a customer", LineSettler::receipt, false, false, 900_d, 1100_d},
    {"our credit note to a customer", LineSettler::our_credit_note, false, false, 900_d, 1100_d},
    {"a customer's credit line", LineSettler::credit_line, false, false, 900_d, 1100_d},
    {"our debit note to a supplier", LineSettler::our_debit_note, true, true, 900_d, 1100_d},
    {"a payment to a supplier", LineSettler::payment, true, true, 900_d, 1100_d},
    {"his company's credit note", LineSettler::companys_credit_note, true, true, 900_d, 1100_d},
    {"a supplier's debit line", LineSettler::debit_line, true, true, 900_d, 1100_d},
    {"a receipt from a supplier", LineSettler::receipt, true, false, 1100_d, 900_d},
    {"his company's debit note", LineSettler::companys_debit_note, true, false, 1100_d, 900_d},
    {"our credit note to a supplier", LineSettler::our_credit_note, true, false, 1100_d, 900_d},
};

/// Money, a note or a voucher line set against a voucher line of the party dated after it, on the other
/// side of the party's account, takes from the line from the line's day only, as against a later bill: until
/// then it stands as the ledger holds it (money or a credit note as its advance, a debit note whole). Each
/// party of the table holds 1,000 on 09/05, what its document of 10/05 leaves on 10/05 and 19/05, and what
/// the line of 20/05 leaves from that day to the year's end; corrected, as another program's figures are,
/// and carried.
TEST(RareAccounts, WhatIsSetAgainstALaterVoucherLineOfThePartyTakesFromItFromTheLinesDay) {
    const AuditDays days("09/05,10/05,19/05,20/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    const int mohan = books.salesman("Mohan");
    std::vector<Owing> owing;
    int n = 0;
    for (const LaterLine& shape : later_lines) {
        const int party =
            holding_a_thousand(books, QString("Party %1").arg(++n), shape.supplier, "2025-04-05", mohan);
        samples::Entry journal = books.voucher("2025-05-20");
        if (shape.line_credits)
            journal.credit(party, 200).debit(rebate, 200);
        else
            journal.debit(party, 200).credit(rebate, 200);
        set_against_line(db, books, shape.settler, party, rebate, "2025-05-10", journal.save().line(0));
        owing.push_back({shape.name,
                         party,
                         shape.supplier,
                         {{"2025-05-09", 1000_d},
                          {"2025-05-10", shape.settled},
                          {"2025-05-19", shape.settled},
                          {"2025-05-20", shape.lined},
                          {"2026-03-31", shape.lined}}});
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
}

/// A party's document of 100 of 10/05 set against its own voucher line of 200 of 05/05 that another
/// program then left on no side, with the voucher's other line (their marks neither debit nor credit): such a
/// line reaches no account, and
/// what is set against it takes nothing, as against a return that reaches none: money, a credit note or a
/// line stands as its document's advance, a debit note whole. Each party holds 1,000 on its side from 05/04
/// and what its document leaves from 10/05: `settled`, what it owes or is owed.
TEST(RareAccounts, WhatIsSetAgainstAVoucherLineOfNoSideTakesNothingFromIt) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    struct NoSide {
        const char* name;
        LineSettler settler;
        bool supplier;
        Decimal settled;
    };
    const NoSide shapes[] = {
        {"our debit note to a customer", LineSettler::our_debit_note, false, 1100_d},
        {"a payment to a customer", LineSettler::payment, false, 1100_d},
        {"a receipt from a customer", LineSettler::receipt, false, 900_d},
        {"our credit note to a customer", LineSettler::our_credit_note, false, 900_d},
        {"a customer's credit line", LineSettler::credit_line, false, 900_d},
        {"her company's credit note", LineSettler::companys_credit_note, false, 1100_d},
        {"our debit note to a supplier", LineSettler::our_debit_note, true, 900_d},
        {"a payment to a supplier", LineSettler::payment, true, 900_d},
        {"a receipt from a supplier", LineSettler::receipt, true, 1100_d},
        {"his company's debit note", LineSettler::companys_debit_note, true, 1100_d},
        {"a supplier's debit line", LineSettler::debit_line, true, 900_d},
    };
    std::vector<Owing> owing;
    int n = 0;
    for (const NoSide& shape : shapes) {
        const int party =
            holding_a_thousand(books, QString("Party %1").arg(++n), shape.supplier, "2025-04-05");
        const samples::Saved journal =
            books.voucher("2025-05-05").credit(party, 200).debit(rebate, 200).save();
        const samples::Saved line = journal.line(0);
        db.exec("UPDATE vouchar SET cr_dr = '' WHERE v_rec_no IN (?, ?)", {line.key, journal.line(1).key});
        set_against_line(db, books, shape.settler, party, rebate, "2025-05-10", line);
        owing.push_back(
            {shape.name,
             party,
             shape.supplier,
             {{"2025-05-09", 1000_d}, {"2025-05-10", shape.settled}, {"2026-03-31", shape.settled}}});
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
}

/// A voucher line that another program moves to another party after a document of its first party was set
/// against it: the line is now the other party's item, and the document's split stands as its advance. Asha
/// and Bina are billed 1,000 on 01/05; a journal of 10/05 credits Asha 200, and our payment of 100 to her of
/// 12/05 is set against that line, which is then moved to Bina. Veda and Wira sell us 1,000 each; a journal
/// of 10/05 debits Veda 200, his receipt of 100 of 12/05 is set against it, and the line is moved to Wira.
/// Before the move Asha and Veda stand at 900 from 12/05; after it Bina and Wira at 800 from 10/05, Asha and
/// Veda at 1,000 until their money of 12/05 and 1,100 from then on, the money on account (the line's update
/// trigger releases what was set against it, and the rule takes it so too).
TEST(RareAccounts, AVoucherLineMovedToAnotherPartyIsSettledByNoneOfItsFormerPartysDocuments) {
    const AuditDays days("09/05,10/05,12/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    for (const int customer : {asha, bina})
        books.sale(customer, "2025-05-01").line("Zinc", 10, 100).save();
    for (const int supplier : {veda, wira})
        books.purchase(supplier, "2025-05-01").line("Iron", 10, 100).save();
    const samples::Saved to_asha =
        books.voucher("2025-05-10").credit(asha, 200).debit(rebate, 200).save().line(0);
    const samples::Saved to_veda =
        books.voucher("2025-05-10").debit(veda, 200).credit(rebate, 200).save().line(0);
    books.payment(asha, "2025-05-12", 100).settles(to_asha, 100).save();
    books.receipt(veda, "2025-05-12", 100).settles(to_veda, 100).save();
    {
        SCOPED_TRACE("before the move");
        expect_owing_on_both_sides(company, {{"Asha", asha, false, {{"2025-05-12", 900_d}}},
                                             {"Veda", veda, true, {{"2025-05-12", 900_d}}}});
    }
    // As another program moves them: each line stands on its new party from its own day.
    db.exec("UPDATE vouchar SET ledcode = ? WHERE v_rec_no = ?", {bina, to_asha.key});
    db.exec("UPDATE vouchar SET ledcode = ? WHERE v_rec_no = ?", {wira, to_veda.key});
    expect_owing_on_both_sides(
        company,
        {{"Asha", asha, false, {{"2025-05-10", 1000_d}, {"2025-05-12", 1100_d}, {"2026-03-31", 1100_d}}},
         {"Bina", bina, false, {{"2025-05-09", 1000_d}, {"2025-05-10", 800_d}, {"2026-03-31", 800_d}}},
         {"Veda", veda, true, {{"2025-05-10", 1000_d}, {"2025-05-12", 1100_d}, {"2026-03-31", 1100_d}}},
         {"Wira", wira, true, {{"2025-05-09", 1000_d}, {"2025-05-10", 800_d}, {"2026-03-31", 800_d}}}});
    one_balance::expect_the_carry_agrees(company);
}

/// Money that another program set against a return of goods, by a payment, a receipt or a journal's line, and
/// the return, one of each party, billed or bought on 05/04 at 1,000 with 300 of it back on 20/04, credited
/// or taken back without a credit note.
struct MoneyOnAReturn {
    int party = 0;
    samples::Saved back;
};

MoneyOnAReturn money_set_against_a_return(db::Connection& db, samples::Books& books, const char* name,
                                          bool supplier, Decimal amount, bool by_line, bool credited = true) {
    MoneyOnAReturn made{.party = supplier ? books.supplier(name, {{"balmthd", "B"}})
                                          : books.customer(name, {{"balmthd", "B"}})};
    if (supplier) {
        books.purchase(made.party, "2025-04-05").line("Zinc", 10, 100).save();
        made.back = books.purchase_return(made.party, "2025-04-20").line("Zinc", 3, 100).save();
    } else {
        books.sale(made.party, "2025-04-05").line("Zinc", 10, 100).save();
        made.back = books.sale_return(made.party, "2025-04-20").line("Zinc", 3, 100).save();
    }
    if (!credited)
        db.exec("UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no = ?", {made.back.key});
    if (by_line) {
        // A journal of 10/05 debiting the supplier, or crediting the customer, against a rebate.
        samples::Entry journal = books.voucher("2025-05-10");
        const int rebate = books.expense(QString(name) + " Rebate");
        (supplier ? journal.debit(made.party, amount).credit(rebate, amount)
                  : journal.debit(rebate, amount).credit(made.party, amount))
            .save();
        const int line = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {made.party});
        db.exec("DELETE FROM rct_det WHERE vrec_type = 'V' AND v_rec_no = ?", {line});
        db.insert("rct_det", {{"vrec_type", 'V'},
                              {"v_rec_no", line},
                              {"sorc_type", 'R'},
                              {"sorc_rec", made.back.key},
                              {"amount", amount}});
    } else {
        const samples::Saved money = supplier ? books.payment(made.party, "2025-05-10", amount).save()
                                              : books.receipt(made.party, "2025-05-10", amount).save();
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {made.back.key, money.key});
    }
    return made;
}

Decimal used_by(db::Connection& db, const samples::Saved& back) {
    return db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {back.key});
}

/// A return whose credit note another program takes away reaches no account, and the money set against it on
/// what was its own side of the party's account stands on account, the return's stored figure taking nothing
/// of it until the return reaches the account again, as the correction writes it. Veda
/// sells us 1,000 on 05/04 and takes back 300 on 20/04, credited; a journal of 10/05 debits him 24.32 and its
/// line is set against the return, where it takes nothing: owed 700 on 30/04 and 675.68 from 10/05. Once the
/// credit note is taken away (no credit mark, no day), he is owed 1,000 on 30/04 and 975.68 from 10/05, and
/// the return's figure stays 0. Wira, as Veda, is paid 100 against his return: 1,000 and 900, the figure 0.
/// Asha, billed 1,000 and bringing 300 back, pays 100 against her return: she owed 600 from 10/05, and with
/// the credit note taken away 1,000 on 30/04 and 900 from 10/05, the figure 0. Cara, as Asha, keeps her
/// credit note, but another program keeps it from the accounts: 1,000 and 900 too.
TEST(RareAccounts, MoneySetAgainstAReturnWhoseCreditNoteIsTakenAwayTakesFromIt) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const MoneyOnAReturn veda = money_set_against_a_return(db, books, "Veda", true, Decimal("24.32"), true);
    const MoneyOnAReturn wira = money_set_against_a_return(db, books, "Wira", true, 100_d, false);
    const MoneyOnAReturn asha = money_set_against_a_return(db, books, "Asha", false, 100_d, false);
    const MoneyOnAReturn cara = money_set_against_a_return(db, books, "Cara", false, 100_d, false);
    {
        SCOPED_TRACE("credited");
        const Year year = company.year();
        expect_owed(year, {{"Veda", veda.party, true, "2025-04-30", 700_d},
                           {"Veda", veda.party, true, "2025-05-31", Decimal("675.68")},
                           {"Asha", asha.party, false, "2025-05-31", 600_d}});
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
    db.exec("UPDATE schema_version SET correct_balances = 0");
    for (const MoneyOnAReturn* taken : {&veda, &wira, &asha})
        db.exec("UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no = ?", {taken->back.key});
    db.exec("UPDATE return1 SET eff_ac = 'N' WHERE return_no = ?", {cara.back.key});
    // Every figure that the turns move stands right at once, so the books wait for no correction.
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 0);

    for (const MoneyOnAReturn* taken : {&veda, &wira, &asha, &cara})
        EXPECT_EQ(used_by(db, taken->back), 0_d);
    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_balances(year,
                    {{"Veda", veda.party, {{"2025-04-30", -1000_d}, {"2025-05-31", Decimal("-975.68")}}},
                     {"Wira", wira.party, {{"2025-04-30", -1000_d}, {"2025-05-31", -900_d}}},
                     {"Asha", asha.party, {{"2025-04-30", 1000_d}, {"2025-05-31", 900_d}}},
                     {"Cara", cara.party, {{"2025-04-30", 1000_d}, {"2026-03-31", 900_d}}}});
    expect_owed(year, {{"Veda", veda.party, true, "2025-04-30", 1000_d},
                       {"Veda", veda.party, true, "2025-05-31", Decimal("975.68")},
                       {"Wira", wira.party, true, "2025-05-31", 900_d},
                       {"Asha", asha.party, false, "2025-04-30", 1000_d},
                       {"Asha", asha.party, false, "2025-05-31", 900_d},
                       {"Cara", cara.party, false, "2026-03-31", 900_d}});
    EXPECT_EQ(used_by(db, veda.back), 0_d);
    one_balance::expect_the_carry_agrees(company);
}

/// The other way round: a return that another program credits after money was set against it while it
/// reached no account. Veda sells us 1,000 on 05/04 and takes back 300 on 20/04 without his credit note; a
/// journal of 10/05 debits him 24.32 against the return, which stands on account: owed 975.68 on 31/05, the
/// return's figure 0, as the correction writes it. Another program then gives the return his credit note of
/// 15/06: the line stands on the return's own side of his account and takes nothing, the figure stays 0, and
/// he is owed 975.68 on 14/06 and 675.68 from 15/06. Asha, billed 1,000 with 300 brought back uncredited,
/// pays 100 against her return on 10/05: 900 on 14/06, and with her credit note of 15/06 600 from then on,
/// the figure 0 throughout.
TEST(RareAccounts, MoneySetAgainstAReturnCreditedLaterStandsOnAccountFromThen) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const std::vector<MoneyOnAReturn> given{
        money_set_against_a_return(db, books, "Veda", true, Decimal("24.32"), true, /*credited=*/false),
        money_set_against_a_return(db, books, "Asha", false, 100_d, false, /*credited=*/false)};
    // A return that reaches no account takes nothing of what is set against it, as the correction writes it.
    stock::cor_bal(company.year());
    ASSERT_EQ(used_by(db, given[0].back), 0_d);
    ASSERT_EQ(used_by(db, given[1].back), 0_d);
    {
        SCOPED_TRACE("without the credit note");
        const Year year = company.year();
        expect_owed(year, {{"Veda", given[0].party, true, "2025-05-31", Decimal("975.68")},
                           {"Asha", given[1].party, false, "2025-05-31", 900_d}});
    }
    for (const MoneyOnAReturn& made : given)
        db.exec("UPDATE return1 SET credit_nt = 1, cn_date = '20250615' WHERE return_no = ?",
                {made.back.key});

    for (const MoneyOnAReturn& made : given)
        EXPECT_EQ(used_by(db, made.back), 0_d);
    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_balances(
        year,
        {{"Veda", given[0].party, {{"2025-06-14", Decimal("-975.68")}, {"2025-06-15", Decimal("-675.68")}}},
         {"Asha", given[1].party, {{"2025-06-14", 900_d}, {"2025-06-15", 600_d}}}});
    expect_owed(year, {{"Veda", given[0].party, true, "2025-06-14", Decimal("975.68")},
                       {"Veda", given[0].party, true, "2025-06-30", Decimal("675.68")},
                       {"Asha", given[1].party, false, "2025-06-14", 900_d},
                       {"Asha", given[1].party, false, "2025-06-30", 600_d}});
    one_balance::expect_the_carry_agrees(company);
}

/// Goods sent back to `supplier` on 20/04 (300) with his credit note, that another program set for 100
/// against his `item` of kind `item_type`, the figures written by a correction.
samples::Saved sent_back_and_set_against(TestCompany& company, samples::Books& books, int supplier,
                                         char item_type, const samples::Saved& item) {
    const samples::Saved back = books.purchase_return(supplier, "2025-04-20").line("Zinc", 3, 100).save();
    company.db().insert("rct_det", {{"vrec_type", 'R'},
                                    {"v_rec_no", back.key},
                                    {"sorc_type", item_type},
                                    {"sorc_rec", item.key},
                                    {"amount", 100}});
    stock::cor_bal(company.year());
    return back;
}

/// A return that another program set against an item, turned by another program: what it takes from the item
/// follows where it now posts its party, at once. Veda sells us 1,000 on 05/04 and is billed 400 on 06/04;
/// his goods sent back on 20/04 with his credit note (300) are set for 100 against our bill to him, where the
/// return stands on the bill's side of his account and takes nothing: the bill is paid 0 and the return, a
/// credit note, has used its 100. Once another program takes the credit note away, the return reaches no
/// account and takes nothing from the bill either, and it is no credit note that uses its splits: paid 0,
/// used 0, as the correction has them (before, the return stayed at 100). Given back, paid 0 and used 100.
TEST(RareAccounts, AReturnSetAgainstABillTakesFromItAsItsCreditNoteComesAndGoes) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved bill = books.sale(veda, "2025-04-06").line("Zinc", 4, 100).save();
    const samples::Saved back = sent_back_and_set_against(company, books, veda, 'S', bill);
    const auto figure = [&](const char* sql, int key) { return db.value<Decimal>(sql, {key}); };
    for (const auto& [credit, cn_date, paid, used] :
         {std::tuple(0, "", 0_d, 0_d), {1, "20250420", 0_d, 100_d}}) {
        SCOPED_TRACE(credit ? "credited again" : "its credit note taken away");
        db.exec("UPDATE return1 SET credit_nt = ?, cn_date = ? WHERE return_no = ?",
                {credit, cn_date, back.key});
        EXPECT_EQ(figure("SELECT paid_amt FROM c_order WHERE order_no = ?", bill.key), paid);
        EXPECT_EQ(figure("SELECT adj_amt FROM return1 WHERE return_no = ?", back.key), used);
        const samples::Figures kept = samples::stored_figures(db);
        stock::cor_bal(company.year());
        EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), testing::IsEmpty());
    }
}

/// A return turned by another program while it is set against a note: the note's figure is one that the
/// return's trigger cannot write, so the books are marked for the balance correction, which writes it. Asha
/// is billed 1,000 on 05/04 and given our debit note of 200 on 10/04, which debits her; her goods brought
/// back on 20/04 with her credit note (300), which credit her, are set for 100 against the note, which they
/// take from: the note used 100. Once another program takes the credit note away, the return reaches no
/// account and takes nothing from the note: the books are marked, and the correction gives the note 0.
TEST(RareAccounts, AReturnTurnedWhileSetAgainstANoteLeavesTheNotesFigureToTheCorrection) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved note =
        books.debit_note_to(asha, "2025-04-10", books.expense("Rebate")).amount(200).save();
    const samples::Saved back = books.sale_return(asha, "2025-04-20").line("Zinc", 3, 100).save();
    db.insert("rct_det", {{"vrec_type", 'R'},
                          {"v_rec_no", back.key},
                          {"sorc_type", 'R'},
                          {"sorc_rec", note.key},
                          {"amount", 100}});
    stock::cor_bal(company.year());
    const auto used = [&] {
        return db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note.key});
    };
    ASSERT_EQ(used(), 100_d);
    db.exec("UPDATE schema_version SET correct_balances = 0");
    db.exec("UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no = ?", {back.key});
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 1);
    stock::cor_bal(company.year());
    EXPECT_EQ(used(), 0_d);
}

/// A split of 100 of the return `back` against the item `item` of kind `kind`, as another program stores it.
void return_set_against(db::Connection& db, const samples::Saved& back, char kind,
                        const samples::Saved& item) {
    db.insert("rct_det", {{"vrec_type", 'R'},
                          {"v_rec_no", back.key},
                          {"sorc_type", kind},
                          {"sorc_rec", item.key},
                          {"amount", 100}});
}

/// On a day, what Veda, a supplier, is owed and what Asha, a customer, owes.
using OwedBoth = std::tuple<const char*, Decimal, Decimal>;

/// Veda's and Asha's ledgers and outstanding on each day given, on both sides of the books, with the audit,
/// every month and the balance correction, which keeps every figure.
void expect_veda_and_asha_by_day(TestCompany& company, int veda, int asha,
                                 std::initializer_list<OwedBoth> owed) {
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_every_month_agrees(year);
        for (const auto& [on, his_owed, her_owed] : owed) {
            expect_balances(year, {{"Veda", veda, {{on, -his_owed}}}, {"Asha", asha, {{on, her_owed}}}});
            expect_owed(year, {{"Veda", veda, true, on, his_owed}, {"Asha", asha, false, on, her_owed}});
        }
        one_balance::expect_correction_keeps_and_reports_agree(company.db(), year);
    }
}

/// A return that reaches no account, set by another program against a bill of its party, takes nothing from
/// it: the books hold nothing of the return, and the balance correction counts a return's split against a
/// bill only once the return is a credit note. Veda sells us 1,000 on 05/04 and is billed 400 on 06/04; his
/// goods sent back on 20/04 without his credit note (300) are set for 100 against the bill: owed 600 on 30/04
/// and 31/05, the bill paid 0 (the outstanding gave 700 and the bill 100). Asha, billed 1,000 on 05/04 and
/// bringing 300 back on 20/04 not credited, has her return set for 100 against that bill: 1,000 owed (it
/// gave 900). Both returns credited on 31/05 (Veda's then stands on the bill's side of his account, and
/// takes nothing): Veda owed 300 and Asha 700 from 31/05, her bill paid 100 at once and each return, a
/// credit note, having used its 100.
TEST(RareAccounts, AReturnThatReachesNoAccountSetAgainstABillTakesNothingFromItUntilItDoes) {
    const AuditDays days("30/04,30/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved his_bill = books.sale(veda, "2025-04-06").line("Zinc", 4, 100).save();
    const samples::Saved her_bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved his = books.purchase_return(veda, "2025-04-20").line("Zinc", 3, 100).save();
    const samples::Saved hers = books.sale_return(asha, "2025-04-20").line("Zinc", 3, 100).save();
    db.exec("UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no IN (?, ?)", {his.key, hers.key});
    for (const auto& [back, bill] : {std::pair(his, his_bill), {hers, her_bill}})
        return_set_against(db, back, 'S', bill);
    const auto paid = [&](const samples::Saved& bill) {
        return db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key});
    };
    const auto expect_owed_by_day = [&](std::initializer_list<OwedBoth> owed) {
        expect_veda_and_asha_by_day(company, veda, asha, owed);
    };
    EXPECT_EQ(paid(his_bill), 0_d);
    EXPECT_EQ(paid(her_bill), 0_d);
    expect_owed_by_day({{"2025-04-30", 600_d, 1000_d}, {"2026-03-31", 600_d, 1000_d}});
    db.exec("UPDATE return1 SET credit_nt = 1, cn_date = '20250531', eff_ac = 'Y' WHERE return_no IN (?, ?)",
            {his.key, hers.key});
    EXPECT_EQ(paid(his_bill), 0_d);
    EXPECT_EQ(paid(her_bill), 100_d);
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(adj_amt) FROM return1"), 200_d);
    expect_owed_by_day(
        {{"2025-05-30", 600_d, 1000_d}, {"2025-05-31", 300_d, 700_d}, {"2026-03-31", 300_d, 700_d}});
    one_balance::expect_the_carry_agrees(company);
}

/// The same for a return of one party that another program set against another party's bill: it reaches no
/// account, so it keeps no advance on its party's account either. Cara and Dina are each billed 1,000 on
/// 05/04; Cara brings 300 back on 20/04 with a credit note that another program keeps from the accounts, and
/// sets it for 100 against Dina's bill: both owe 1,000 on every day (Cara's outstanding gave 900).
TEST(RareAccounts, AReturnThatReachesNoAccountSetAgainstAnotherPartysBillKeepsNoAdvance) {
    const AuditDays days("30/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    books.sale(cara, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved hers = books.sale(dina, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved back = books.sale_return(cara, "2025-04-20").line("Zinc", 3, 100).save();
    db.exec("UPDATE return1 SET eff_ac = 'N' WHERE return_no = ?", {back.key});
    return_set_against(db, back, 'S', hers);
    // As that program keeps it: a credit note has used what it set.
    db.exec("UPDATE return1 SET adj_amt = 100 WHERE return_no = ?", {back.key});
    const Year year = company.year();
    EXPECT_EQ(disagreements(year), "");
    for (const char* on : {"2025-04-30", "2026-03-31"}) {
        expect_balances(year, {{"Cara", cara, {{on, 1000_d}}}, {"Dina", dina, {{on, 1000_d}}}});
        expect_owed(year, {{"Cara", cara, false, on, 1000_d}, {"Dina", dina, false, on, 1000_d}});
    }
    one_balance::expect_correction_keeps_and_reports_agree(db, year);
}

/// A return of goods credited without a day for its credit note posts nothing, as the ledger has it, so what
/// another program set of it against an item takes nothing until the day is given. Asha, billed 1,000 on
/// 05/04, brings 300 back on 20/04 credited to her, the credit note without a day, set for 100 against the
/// bill: she owes 1,000 (the outstanding gave 900) and the bill is paid 0 (it was 100). Veda sells us 1,000
/// on 05/04 and takes 300 back on 20/04 likewise, set for 100 against the purchase: owed 1,000 (it gave 900).
/// Each credit note dated 31/05: Asha owes 700 and Veda is owed 700 from then, her bill and his purchase paid
/// 100 at once.
TEST(RareAccounts, AReturnCreditedWithoutItsCreditNotesDayTakesNothingFromItsItemUntilTheDay) {
    const AuditDays days("30/04,30/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const samples::Saved bought = books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved billed = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved his = books.purchase_return(veda, "2025-04-20").line("Zinc", 3, 100).save();
    const samples::Saved hers = books.sale_return(asha, "2025-04-20").line("Zinc", 3, 100).save();
    db.exec("UPDATE return1 SET credit_nt = 1, eff_ac = 'Y', cn_date = '' WHERE return_no IN (?, ?)",
            {his.key, hers.key});
    for (const auto& [back, kind, item] : {std::tuple(his, 'P', bought), {hers, 'S', billed}})
        return_set_against(db, back, kind, item);
    db.exec("UPDATE return1 SET adj_amt = 100 WHERE return_no IN (?, ?)", {his.key, hers.key});
    const auto paid = [&] {
        return std::pair(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}),
                         db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {billed.key}));
    };
    const auto expect_owed_by_day = [&](std::initializer_list<OwedBoth> owed) {
        expect_veda_and_asha_by_day(company, veda, asha, owed);
    };
    EXPECT_EQ(paid(), std::pair(0_d, 0_d));
    expect_owed_by_day({{"2025-04-30", 1000_d, 1000_d}, {"2026-03-31", 1000_d, 1000_d}});
    db.exec("UPDATE return1 SET cn_date = '20250531' WHERE return_no IN (?, ?)", {his.key, hers.key});
    EXPECT_EQ(paid(), std::pair(100_d, 100_d));
    expect_owed_by_day(
        {{"2025-05-30", 1000_d, 1000_d}, {"2025-05-31", 700_d, 700_d}, {"2026-03-31", 700_d, 700_d}});
    one_balance::expect_the_carry_agrees(company);
}

/// The same return set against an item on its own side of the party's account keeps no advance while its
/// credit note has no day. Wira sells us 1,000 on 05/04 and is billed 400 on 06/04; his goods sent back on
/// 20/04 are credited, the credit note without a day, and set for 100 against the bill: he is owed 600 on
/// 30/04 and 31/03.
TEST(RareAccounts, AReturnCreditedWithoutItsCreditNotesDayKeepsNoAdvanceBesideAnItemOnItsOwnSide) {
    const AuditDays days("30/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    books.purchase(wira, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved bill = books.sale(wira, "2025-04-06").line("Zinc", 4, 100).save();
    const samples::Saved back = books.purchase_return(wira, "2025-04-20").line("Zinc", 3, 100).save();
    db.exec("UPDATE return1 SET credit_nt = 1, cn_date = '' WHERE return_no = ?", {back.key});
    return_set_against(db, back, 'S', bill);
    db.exec("UPDATE return1 SET adj_amt = 100 WHERE return_no = ?", {back.key});
    const Year year = company.year();
    EXPECT_EQ(disagreements(year), "");
    for (const char* on : {"2025-04-30", "2026-03-31"}) {
        expect_balances(year, {{"Wira", wira, {{on, -600_d}}}});
        expect_owed(year, {{"Wira", wira, true, on, 600_d}});
    }
    one_balance::expect_correction_keeps_and_reports_agree(db, year);
}

/// A stored paid figure, read when asked, and what it should hold.
struct Paid {
    std::string name;
    std::function<Decimal()> figure;
    Decimal want;
};

/// What `column` holds in the row of `table` whose `key` is `number`.
Decimal stored_figure(db::Connection& db, const char* table, const char* key, int number,
                      const char* column = "paid_amt") {
    return db.value<Decimal>(std::string("SELECT ") + column + " FROM " + table + " WHERE " + key + " = ?",
                             {number});
}

/// No window sets a purchase against another purchase or a sale against anything, and the ledger holds each
/// document whole, so a split that another program wrote of a document against an item on its own side of
/// the party's account takes nothing of it and pays nothing of the document; one against an item on the
/// other side takes and, a purchase's, pays the purchase (guards). A sale, which no reader counts paid by
/// what it set, takes nothing of any item. Every item is of 05/04 and every settling document of 10/05.
/// - Veda sells us V-1 of 1,000, then V-2 of 500 that sets 100 against V-1: we owe him 1,000 on 30/04 and
///   1,500 from 10/05 (the outstanding gave 1,300: 100 taken off each).
/// - Asha opens on OB/1 of 500 of no side, beside her bills, which counts in no book; our bill A/1 of 1,000
///   sets 50 against it: 0, then 1,000 (it gave 950).
/// - Bina is billed A/1 of 1,000, then A/2 of 500 that sets 100 against A/1: 1,000, then 1,500 (1,400).
/// - Cara opens with an advance of 500 on OB/1, in her credit; A/1 of 1,000 sets 50 against it: -500, then
///   500 (it gave 550, the advance lowered and the bill not paid).
/// - Mohan, a supplier, is billed A/1 of 400; his purchase of 1,000 sets 100 against it, each paid 100: we
///   owe him -400, then 600 (a guard).
/// - Dina opens with an advance of 500 on OB/1; our credit note of 100 sets 100 against it, its own side,
///   and so stands on account: -500, then -600 (a guard).
/// On 04/04, before any document, each owes its opening (Cara and Dina -500, the rest nothing); the paid
/// figures stand so as stored and as corrected.
TEST(RareAccounts, APurchaseOrSaleSetAgainstAnItemOnItsOwnSideTakesNothingOfItAndIsPaidNothing) {
    const AuditDays days("04/04,05/04,30/04,09/05,10/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    // Against the advances of Cara and Dina.
    books.opening_balance(books.account("Capital", db::group::capital), 1000);
    const int rebate = books.expense("Rebate");
    const auto paid = [&](auto... where) { return stored_figure(db, where...); };
    const auto store_split = [&](char settler, int document, char item, int number, Decimal amount) {
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES (?, ?, ?, ?, ?)",
            {QString(QChar::fromLatin1(settler)), document, QString(QChar::fromLatin1(item)), number,
             amount});
    };
    std::vector<Paid> figures;
    std::vector<Owing> owing;
    const auto owes = [&](const char* name, int party, bool supplier, Decimal opening, Decimal before,
                          Decimal after) {
        owing.push_back({name,
                         party,
                         supplier,
                         {{"2025-04-04", opening}, {"2025-04-30", before}, {"2025-05-31", after}}});
    };

    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const samples::Saved v1 = books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved v2 = books.purchase(veda, "2025-05-10").line("Zinc", 5, 100).settles(v1, 100).save();
    figures.push_back({"Veda's V-1", [&] { return paid("purchase", "pno", v1.key); }, 0});
    figures.push_back({"Veda's V-2", [&] { return paid("purchase", "pno", v2.key); }, 0});
    owes("Veda", veda, true, 0, 1000, 1500);

    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const samples::Saved asha_opening = books.opening_bill(asha, "OB/1", "2025-03-10", 500);
    db.exec("UPDATE op_date SET nature = '' WHERE o_rec_no = ?", {asha_opening.key});
    db.exec("UPDATE led_dbf SET opbalnat = '' WHERE ledcode = ?", {asha});
    const samples::Saved asha_bill = books.sale(asha, "2025-05-10").line("Zinc", 10, 100).save();
    store_split('S', asha_bill.key, 'O', asha_opening.key, 50);
    figures.push_back({"Asha's OB/1", [&] { return paid("led_dbf", "ledcode", asha, "ob_paid"); }, 0});
    figures.push_back({"Asha's A/1", [&] { return paid("c_order", "order_no", asha_bill.key); }, 0});
    owes("Asha", asha, false, 0, 0, 1000);

    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const samples::Saved bina_a1 = books.sale(bina, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved bina_a2 = books.sale(bina, "2025-05-10").line("Zinc", 5, 100).save();
    store_split('S', bina_a2.key, 'S', bina_a1.key, 100);
    figures.push_back({"Bina's A/1", [&] { return paid("c_order", "order_no", bina_a1.key); }, 0});
    figures.push_back({"Bina's A/1 on side B", [&] { return paid("bsales", "order_no", bina_a1.key); }, 0});
    owes("Bina", bina, false, 0, 1000, 1500);

    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const samples::Saved cara_opening = books.opening_bill(cara, "OB/1", "2025-03-10", -500);
    const samples::Saved cara_bill = books.sale(cara, "2025-05-10").line("Zinc", 10, 100).save();
    store_split('S', cara_bill.key, 'O', cara_opening.key, 50);
    figures.push_back({"Cara's OB/1", [&] { return paid("led_dbf", "ledcode", cara, "ob_paid"); }, 0});
    owes("Cara", cara, false, -500, -500, 500);

    const int mohan = books.supplier("Mohan", {{"balmthd", "B"}});
    const samples::Saved mohan_bill = books.sale(mohan, "2025-04-05").line("Zinc", 4, 100).save();
    const samples::Saved mohan_bought =
        books.purchase(mohan, "2025-05-10").line("Zinc", 10, 100).settles(mohan_bill, 100).save();
    figures.push_back({"Mohan's A/1", [&] { return paid("c_order", "order_no", mohan_bill.key); }, 100});
    figures.push_back({"Mohan's purchase", [&] { return paid("purchase", "pno", mohan_bought.key); }, 100});
    figures.push_back(
        {"Mohan's purchase on side B", [&] { return paid("bpurchase", "pno", mohan_bought.key); }, 100});
    owes("Mohan", mohan, true, 0, -400, 600);

    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const samples::Saved dina_opening = books.opening_bill(dina, "OB/1", "2025-03-10", -500);
    books.credit_note_to(dina, "2025-05-10", rebate).amount(100).settles(dina_opening, 100).save();
    figures.push_back({"Dina's OB/1", [&] { return paid("led_dbf", "ledcode", dina, "ob_paid"); }, 0});
    owes("Dina", dina, false, -500, -500, -600);

    for (const bool corrected : {false, true}) {
        SCOPED_TRACE(corrected ? "as corrected" : "as stored");
        if (corrected)
            stock::cor_bal(company.year());
        for (const Paid& figure : figures)
            EXPECT_EQ(figure.figure(), figure.want) << figure.name;
    }
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
}

/// Opening bills that stand beside an opening balance of nothing, as the account window saves them when the
/// clerk sets the opening to nothing and keeps the bills, or as another program leaves them: the ledger opens
/// the party at nothing, so what the bills come to stands against what the opening leaves, as it does for an
/// opening short of its bills. Asha, a customer opening at nothing, holds OB/13 of 772.44 of no nature and
/// pays 300 against it on 10/05: 0, then -300 (the outstanding gave 772.44 and 472.44). Veda, a supplier
/// opening at nothing in his credit, holds OB/7 of 500 of no nature and is paid 200 against it: owed 0, then
/// -200 (it gave 500 and 300).
TEST(RareAccounts, OpeningBillsBesideAnOpeningOfNothingCountAsTheLedgerHoldsIt) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const samples::Saved her_bill =
        books.opening_bill(asha, "OB/13", "2025-03-10", 772.44_d, {{"nature", ""}});
    const samples::Saved his_bill = books.opening_bill(veda, "OB/7", "2025-03-12", -500_d, {{"nature", ""}});
    db.exec("UPDATE led_dbf SET opbal = 0 WHERE ledcode IN (?, ?)", {asha, veda});
    books.receipt(asha, "2025-05-10", 300).settles(her_bill, 300).save();
    books.payment(veda, "2025-05-10", 200).settles(his_bill, 200).save();
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year = company.year(side);
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year, {{"Asha", asha, {{"2025-05-09", 0_d}, {"2025-05-10", -300_d}}},
                               {"Veda", veda, {{"2025-05-09", 0_d}, {"2025-05-10", 200_d}}}});
        expect_owed(year, {{"Asha", asha, false, "2025-05-09", 0_d},
                           {"Asha", asha, false, "2026-03-31", -300_d},
                           {"Veda", veda, true, "2025-05-09", 0_d},
                           {"Veda", veda, true, "2026-03-31", -200_d}});
        one_balance::expect_correction_keeps_and_reports_agree(db, year);
    }
}

/// A party's opening nature or group that another program changes decides the side of its opening bills of
/// no nature, and with it what money set against them takes: the books are marked for the balance
/// correction, which works out the opening's paid figure afresh. Each customer opens at 500 on OB/1 and pays
/// 300 against it on 10/05. Asha's bill has no nature and her opening is turned to her credit: -500, then
/// -800 (her receipt now stands beside the bill, on account), the paid figure 300 -> 0. Kavi opens with no
/// side, so OB/1 stands beside his bills and counts in no book (0, then -300), and is moved to the suppliers'
/// group, where the bill stands in his credit: paid 300 -> 0. Mira opens at 500 in her debit, her bill's
/// nature 'X' naming neither side, so OB/1 too stands beside her bills: moved to the suppliers' group, it
/// stands in her credit and her receipt on account, paid 300 -> 0, while her ledger holds 500, then 200 (her
/// opening nature did not change, and the books were left unmarked). Lata's bill is of debit nature, so
/// turning her opening moves nothing (-500 then -800, the bill still paid 300), a guard.
TEST(RareAccounts, AnOpeningBillOfNoNatureTurnedByAnotherProgramAgreesOnceCorrected) {
    const AuditDays days("09/05,10/05,31/03");
    struct Case {
        const char* name;
        const char* nature;
        const char* opening_side;
        const char* change;
        bool marks;
        Decimal before, after, paid;
    };
    for (const Case& c : {Case{"Asha", "", "D", "opbalnat = 'C'", true, -500, -800, 0},
                          Case{"Kavi", "", "", "org_group = '31'", true, 0, -300, 0},
                          Case{"Mira", "X", "D", "org_group = '31'", true, 500, 200, 0},
                          Case{"Lata", "D", "D", "opbalnat = 'C'", false, -500, -800, 300}}) {
        SCOPED_TRACE(c.name);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int party = books.customer(c.name, {{"balmthd", "B"}});
        const samples::Saved bill =
            books.opening_bill(party, "OB/1", "2025-03-10", 500, {{"nature", c.nature}});
        db.exec("UPDATE led_dbf SET opbalnat = ? WHERE ledcode = ?", {c.opening_side, party});
        books.receipt(party, "2025-05-10", 300).settles(bill, 300).save();
        EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {party}), 300_d);
        db.exec("UPDATE led_dbf SET " + std::string(c.change) + " WHERE ledcode = ?", {party});
        EXPECT_EQ(marked_for_correction(db), c.marks);
        if (c.marks)
            correct_as_the_next_opening_does(company);
        EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {party}), c.paid);
        const bool supplier = std::string(c.change).starts_with("org_group");
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year, {{c.name, party, {{"2025-05-09", c.before}, {"2025-05-10", c.after}}}});
        expect_owed(year, {{c.name, party, supplier, "2025-05-09", supplier ? -c.before : c.before},
                           {c.name, party, supplier, "2026-03-31", supplier ? -c.after : c.after}});
    }
}

/// The accounts of a tax slab, which take the taxes of notes at its rate, named anew by another program after
/// a note posted to them (no window of the program changes a slab once the company is made): every report
/// posts the note's taxes to the accounts named now, and so do the running totals once the balance
/// correction that the change marks the books for has run. Our credit note to Asha of 100 with GST 18% of
/// 15/05: Asha -118, the output SGST and CGST of 18% each 9 until "SGST Out 2" and "CGST Out 2" are named for
/// them: those 9 each from 15/05, the accounts named before 0.
TEST(RareAccounts, TaxSlabAccountsNamedAnewByAnotherProgramTakeTheirNotesTaxesOnceCorrected) {
    const AuditDays days("14/05,15/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.credit_note_to(asha, "2025-05-15", rebate).amount(100, samples::Gst{18}).save();
    const int sgst = one_balance::gst_slab_account(db, "o_sgst", 18);
    const int cgst = one_balance::gst_slab_account(db, "o_cgst", 18);
    const int sgst_2 = books.account("SGST Out 2", db::group::current_liabilities);
    const int cgst_2 = books.account("CGST Out 2", db::group::current_liabilities);
    ASSERT_FALSE(marked_for_correction(db));
    db.exec("UPDATE tax_slab SET o_sgst = ?, o_cgst = ? WHERE is_gst = 'Y' AND tax_per = 18",
            {sgst_2, cgst_2});
    EXPECT_TRUE(marked_for_correction(db));
    correct_as_the_next_opening_does(company);
    expect_every_report_agrees(company);
    const Year year = company.year();
    expect_balances(year, {{"Asha", asha, {{"2025-05-14", 0_d}, {"2025-05-15", -118_d}}},
                           {"SGST Out 2", sgst_2, {{"2025-05-14", 0_d}, {"2025-05-15", 9_d}}},
                           {"CGST Out 2", cgst_2, {{"2025-05-15", 9_d}}},
                           {"the former SGST account", sgst, {{"2026-03-31", 0_d}}},
                           {"the former CGST account", cgst, {{"2026-03-31", 0_d}}}});
}

/// A guard: the steps that mark earlier books holding money of a party marked bill by bill by another
/// program, money against openings whose party's nature or group turns them, opening bills set against
/// items on their own side, purchases paid apart from their splits against turned openings, voucher lines of
/// no side set against items, or purchases set against such lines, against returns that reach no account or
/// against notes and returns of no side or cancelled, or against cancelled bills, stock issues or
/// replacements, or against other parties' items that came to pay them, or splits of or against opening
/// bills deleted, or purchases owing nothing by themselves that hold splits, or an opening bill's split on
/// account whose bill is gone, or money set against cancelled bills and purchases or returns that reach no
/// account, or against bills of no account made live again, or purchases of no account paid in cash, or
/// cancelled bills and purchases paid below 0, notes of no account, or bills of no party on credit, or
/// purchases with charges paid beside them whose number an ordinary voucher bears, mark neither year of the
/// sample company, whose documents its windows made.
TEST(RareAccounts, TheStepsForAccountsChangedByAnotherProgramMarkNothingInTheSampleCompany) {
    samples::make_sample_company(test_server(), "changedaccounts", day("2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        SCOPED_TRACE(code);
        db::Connection db(test_server(), db::company_database("changedaccounts", code));
        expect_steps_mark_nothing(db,
                                  {"marked_bill_by_bill_by_another_program",
                                   "openings_turned_by_their_partys_nature_or_group",
                                   "opening_bills_set_against_their_own_side",
                                   "purchases_paid_by_splits_against_turned_openings",
                                   "voucher_lines_of_no_side_set_against_items",
                                   "purchases_set_against_voucher_lines_of_no_side",
                                   "purchases_set_against_returns_off_the_books",
                                   "purchases_set_against_returns_of_no_side",
                                   "opening_bills_and_purchases_set_against_other_parties_items",
                                   "purchases_set_against_cancelled_bills",
                                   "splits_of_opening_bills_deleted_by_another_program",
                                   "purchases_set_against_stock_issues",
                                   "purchases_set_against_other_parties_items_that_came_to_pay",
                                   "purchases_owing_nothing_holding_their_splits",
                                   "notes_resumed_or_cancelled_again_by_their_window",
                                   "splits_on_account_of_opening_bills_gone",
                                   "money_set_against_cancelled_bills_and_purchases",
                                   "money_set_against_returns_reaching_no_account",
                                   "money_set_against_bills_of_no_account_made_live",
                                   "paid_figures_of_copies_cancelled_apart",
                                   "party_money_set_against_bills_of_no_account",
                                   "purchases_of_no_account_pay_no_cash",
                                   "cancelled_documents_paid_below_nothing",
                                   "notes_of_no_account_post_nothing",
                                   "bills_of_no_party_are_the_tills_whole",
                                   "charges_go_with_their_purchase",
                                   "voucher_lines_of_no_account_are_the_tills",
                                   "sales_of_a_code_gone_are_the_tills",
                                   "money_of_no_account_is_the_tills",
                                   "job_cards_of_no_account_are_the_tills",
                                   "notes_raised_against_no_account_are_the_tills",
                                   "cards_paid_into_no_account_are_the_tills",
                                   "charges_of_no_account_are_the_tills",
                                   "cards_of_a_bank_that_is_gone_keep_their_takings"},
                                  CorrectionMark::balances);
    }
}

/// No window sets an opening bill against anything, but another program may: such a split takes from an item
/// on the other side of the party's account and leaves the opening bill used by what it took, and one against
/// an item on the bill's own side takes nothing, as the ledger holds both whole. What an opening bill set
/// against a later bill stands on account until that bill's day, as money set against it does. Every bill of
/// the year is of 10/05; another program writes each split, and the paid figures stand so once the balance
/// correction has run.
/// - Asha opens at 800 on OB/1 of 1,000 in her debit and OB/2 of 200 in her credit, which sets 200 against
///   her bill A/1 of 1,000: 800, then 1,800, the bill paid 200 (the outstanding gave 1,000 before 10/05).
/// - Bina opens at 700 on OB/1 of 500 and OB/2 of 200, both in her debit; OB/2 sets 200 against OB/1: 700
///   (it gave 500, OB/1 paid 200).
/// - Cara opens at 500 on OB/1, which sets 100 against her bill A/1 of 1,000: 500, then 1,500 (1,400).
/// - Dina opens at 300 on OB/1 of 500 in her debit and OB/2 of 200 in her credit set against it: 300, OB/1
///   paid 200 (a guard).
/// - Veda, a supplier, is owed 800 on OB/1 of 1,000 in his credit and OB/2 of 200 in his debit, which sets
///   200 against his purchase of 1,000: 800, then 1,800, the purchase paid 200.
/// - Wira is owed 700 on OB/1 of 500 and OB/2 of 200, both in his credit, OB/2 set against OB/1: 700.
/// - Zeta is owed 500 on OB/1, set for 100 against his purchase of 1,000: 500, then 1,500.
/// - Kavi, a customer, opens at 300 in her credit on OB/1 of 100 and OB/2 of 200, OB/2 set against OB/1: -300
///   (it gave 100, OB/1 paid and OB/2 used). Mohan, a supplier paid 300 ahead on OB/1 of 100 and OB/2 of 200
///   in his debit, OB/2 set against OB/1: owed -300.
TEST(RareAccounts, AnOpeningBillSetAgainstAnItemTakesFromItOnlyFromTheOtherSideOfThePartysAccount) {
    const AuditDays days("04/04,09/05,10/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    // Against the openings of the parties below: 2,000 in the customers' debit, 1,700 in the suppliers'
    // credit.
    books.opening_balance(books.account("Capital", db::group::capital), -300);
    const auto store_split = [&](const samples::Saved& opening, char item, int number, Decimal amount) {
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, ?, ?, ?)",
            {opening.key, QString(QChar::fromLatin1(item)), number, amount});
    };
    const auto paid = [&](auto... where) { return stored_figure(db, where...); };
    std::vector<Paid> figures;
    std::vector<Owing> owing;
    const auto owes = [&](const char* name, int party, bool supplier, Decimal before, Decimal after) {
        owing.push_back(
            {name,
             party,
             supplier,
             {{"2025-04-04", before}, {"2025-05-09", before}, {"2025-05-10", after}, {"2026-03-31", after}}});
    };
    const auto ob_paid = [&](int party) {
        return [&, party] { return paid("led_dbf", "ledcode", party, "ob_paid"); };
    };
    // A party opening on OB/1 and OB/2, the second set for 200 against the first.
    const auto one_against_the_other = [&](const char* name, bool supplier, Decimal first, Decimal second,
                                           Decimal paid_on_opening, Decimal owed) {
        const int party =
            supplier ? books.supplier(name, {{"balmthd", "B"}}) : books.customer(name, {{"balmthd", "B"}});
        const samples::Saved ob1 = books.opening_bill(party, "OB/1", "2025-03-10", first);
        const samples::Saved ob2 = books.opening_bill(party, "OB/2", "2025-03-11", second);
        store_split(ob2, 'O', ob1.key, 200);
        figures.push_back({std::string(name) + "'s openings", ob_paid(party), paid_on_opening});
        owes(name, party, supplier, owed, owed);
        return party;
    };

    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    books.opening_bill(asha, "OB/1", "2025-03-10", 1000);
    const samples::Saved asha_ob2 = books.opening_bill(asha, "OB/2", "2025-03-11", -200);
    const samples::Saved asha_a1 = books.sale(asha, "2025-05-10").line("Zinc", 10, 100).save();
    store_split(asha_ob2, 'S', asha_a1.key, 200);
    figures.push_back({"Asha's A/1", [&] { return paid("c_order", "order_no", asha_a1.key); }, 200});
    figures.push_back({"Asha's openings", ob_paid(asha), 0});
    owes("Asha", asha, false, 800, 1800);

    one_against_the_other("Bina", false, 500, 200, 0, 700);

    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const samples::Saved cara_ob1 = books.opening_bill(cara, "OB/1", "2025-03-10", 500);
    const samples::Saved cara_a1 = books.sale(cara, "2025-05-10").line("Zinc", 10, 100).save();
    store_split(cara_ob1, 'S', cara_a1.key, 100);
    figures.push_back({"Cara's A/1", [&] { return paid("c_order", "order_no", cara_a1.key); }, 0});
    owes("Cara", cara, false, 500, 1500);

    const int dina = one_against_the_other("Dina", false, 500, -200, 200, 300);

    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.opening_bill(veda, "OB/1", "2025-03-10", -1000);
    const samples::Saved veda_ob2 = books.opening_bill(veda, "OB/2", "2025-03-11", 200);
    const samples::Saved veda_p = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
    store_split(veda_ob2, 'P', veda_p.key, 200);
    figures.push_back({"Veda's purchase", [&] { return paid("purchase", "pno", veda_p.key); }, 200});
    owes("Veda", veda, true, 800, 1800);

    one_against_the_other("Wira", true, -500, -200, 0, 700);

    const int zeta = books.supplier("Zeta", {{"balmthd", "B"}});
    const samples::Saved zeta_ob1 = books.opening_bill(zeta, "OB/1", "2025-03-10", -500);
    const samples::Saved zeta_p = books.purchase(zeta, "2025-05-10").line("Zinc", 10, 100).save();
    store_split(zeta_ob1, 'P', zeta_p.key, 100);
    figures.push_back({"Zeta's purchase", [&] { return paid("purchase", "pno", zeta_p.key); }, 0});
    owes("Zeta", zeta, true, 500, 1500);

    one_against_the_other("Kavi", false, -100, -200, 0, -300);

    one_against_the_other("Mohan", true, 100, 200, 0, -300);

    stock::cor_bal(company.year());
    for (const Paid& figure : figures)
        EXPECT_EQ(figure.figure(), figure.want) << figure.name;
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
    // An opening bill that set all of itself against items is used up: the next year opens Asha on OB/1 of
    // 1,000 and A/1 of 800, and Dina on OB/1 of 300, with nothing in their credit nor on account.
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    for (const auto& [name, party, bills] :
         {std::tuple{"Asha", asha, "1000.00 D|800.00 D"}, std::tuple{"Dina", dina, "300.00 D"}}) {
        EXPECT_EQ(next.value<QString>("SELECT GROUP_CONCAT(CONCAT(amount, ' ', nature) ORDER BY amount DESC"
                                      " SEPARATOR '|') FROM op_date WHERE ledcode = ?",
                                      {carried_code(next, party)}),
                  QString(bills))
            << name;
    }
}

/// An opening bill numbered "ADVANCE" that stands on the side of its party's bills (a customer's in her
/// debit, a supplier's in his credit, or one of no side, which stands there) is a bill like any other: the
/// ledger holds the opening whole, so the outstanding lists it with what is set against it, as the dues list
/// does; one on the other side is the party's money on account (guards elsewhere). Each pays or is paid
/// against it on 10/05.
/// - Gita, Ravi's, opens at 500 on ADVANCE of 500 in her debit, his bill, and pays 200 against it: 500,
///   then 300, in her outstanding and his own bills of her (the outstanding gave 0 on both days).
/// - Naren, a supplier, is owed 500 on ADVANCE in his credit and is paid 200 against it: 500, then 300.
/// - Fay, a customer of no side, holds ADVANCE of 500 of no nature and pays 50 against it: 0, then -50 (it
///   gave 0).
/// - Mohan, a supplier of no side, holds ADVANCE of 500 of no nature and is paid 50 against it: 0, then -50.
TEST(RareAccounts, AnOpeningBillNumberedAdvanceOnTheSideOfItsPartysBillsIsABillLikeAnyOther) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), 0);
    const int ravi = books.salesman("Ravi");
    const int gita = books.customer("Gita", {{"balmthd", "B"}, {"mr_code", ravi}});
    const int naren = books.supplier("Naren", {{"balmthd", "B"}});
    const int fay = books.customer("Fay", {{"balmthd", "B"}});
    const int mohan = books.supplier("Mohan", {{"balmthd", "B"}});
    const samples::Saved hers = books.opening_bill(gita, "ADVANCE", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved his = books.opening_bill(naren, "ADVANCE", "2025-03-10", -500);
    const samples::Saved fays = books.opening_bill(fay, "ADVANCE", "2025-03-10", 500, {{"nature", ""}});
    const samples::Saved mohans = books.opening_bill(mohan, "ADVANCE", "2025-03-10", -500, {{"nature", ""}});
    db.exec("UPDATE led_dbf SET opbalnat = '' WHERE ledcode IN (?, ?)", {fay, mohan});
    books.receipt(gita, "2025-05-10", 200).settles(hers, 200).save();
    books.payment(naren, "2025-05-10", 200).settles(his, 200).save();
    books.receipt(fay, "2025-05-10", 50).settles(fays, 50).save();
    books.payment(mohan, "2025-05-10", 50).settles(mohans, 50).save();
    const auto owes = [](const char* name, int party, bool supplier, Decimal before, Decimal after) {
        return Owing{
            name, party, supplier, {{"2025-05-09", before}, {"2025-05-10", after}, {"2026-03-31", after}}};
    };
    expect_owing_on_both_sides(company,
                               {owes("Gita", gita, false, 500, 300), owes("Naren", naren, true, 500, 300),
                                owes("Fay", fay, false, 0, -50), owes("Mohan", mohan, true, 0, -50)});
    // Ravi's own bills of Gita take the bill too, in his dues list and her outstanding of his bills.
    for (const auto& [on, owed] : {std::pair("2025-05-09", 500_d), {"2026-03-31", 300_d}})
        expect_salesmans_bills(company.year(), ravi, gita, on, owed);
    one_balance::expect_the_carry_agrees(company);
}

/// One account on both sides of the books, bill by bill: a supplier whom we also bill and a customer whom we
/// also buy from, each with goods brought back and sent back, our notes each way and money each way. For
/// Wira, a supplier, and Rita, a customer, alike: bought 1,000 on 05/04, billed 400 on 06/04, 100 of the bill
/// brought back on 20/04 and 200 of the purchase sent back on 21/04, each with its credit note that day; our
/// credit note of 50 on 10/05 and our debit note of 30 on 11/05; the party's company's credit note of 40 on
/// 15/05 and its debit note of 20 on 16/05; paid 300 against the purchase on 20/05 and 100 received against
/// the bill on 25/05. The ledger, debit above 0: -1,000, -600, -700, -500, -550, -520, -480, -500, -200 and
/// -300 from 25/05.
TEST(RareAccounts, AnAccountOnBothSidesWithReturnsNotesAndMoneyEachWayAgrees) {
    const AuditDays days("04/04,05/04,06/04,20/04,21/04,10/05,11/05,15/05,16/05,20/05,25/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    std::vector<Owing> owing;
    for (const auto& [name, supplier] : {std::pair{"Wira", true}, {"Rita", false}}) {
        const int party =
            supplier ? books.supplier(name, {{"balmthd", "B"}}) : books.customer(name, {{"balmthd", "B"}});
        const samples::Saved bought = books.purchase(party, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved billed = books.sale(party, "2025-04-06").line("Zinc", 4, 100).save();
        books.sale_return(party, "2025-04-20").line("Zinc", 1, 100).save();
        books.purchase_return(party, "2025-04-21").line("Zinc", 2, 100).save();
        books.credit_note_to(party, "2025-05-10", rebate).amount(50).save();
        books.debit_note_to(party, "2025-05-11", rebate).amount(30).save();
        books.credit_note_from(party, "2025-05-15", rebate).amount(40).save();
        books.debit_note_from(party, "2025-05-16", rebate).amount(20).save();
        books.payment(party, "2025-05-20", 300).settles(bought, 300).save();
        books.receipt(party, "2025-05-25", 100).settles(billed, 100).save();
        owing.push_back(owing_by_ledger(name, party, supplier,
                                        {{"2025-04-04", 0},
                                         {"2025-04-05", -1000},
                                         {"2025-04-06", -600},
                                         {"2025-04-20", -700},
                                         {"2025-04-21", -500},
                                         {"2025-05-10", -550},
                                         {"2025-05-11", -520},
                                         {"2025-05-15", -480},
                                         {"2025-05-16", -500},
                                         {"2025-05-20", -200},
                                         {"2025-05-25", -300},
                                         {"2026-03-31", -300}}));
    }
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
}

/// A party's opening bills changed in the account window after the year was carried, and the year carried
/// again. Asha opens 2025-26 at 1,000 on OB/1 of 600 and OB/2 of 400 and pays 200 against OB/1 on 10/05/2025;
/// Veda, a supplier, is owed 800 on OB/7 of 500 and OB/8 of 300 and is paid 100 against OB/7 on 12/05/2025.
/// Carried, 2026-27 opens them at 800 and 700; Asha pays 300 against OB/2 on
/// 10/04/2026 and Veda is paid 200 against OB/8 on 12/04/2026. Then the clerk drops Asha's OB/2 and enters
/// OB/3 of 150 (her opening 750), and lowers Veda's OB/8 to 100 (his 600), and the year is carried again:
/// 2026-27 opens Asha at 750 - 200 = 550 on OB/1 of 400 and OB/3 of 150, and her 300 stands on account (250
/// from 10/04); Veda at 500 owed on OB/7 of 400 and OB/8 of 100, which his 200
/// now pays beyond it (300 from 12/04).
TEST(RareAccounts, OpeningBillsChangedInTheAccountWindowAfterTheCarryAreCarriedAgainAsTheyStand) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -200);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const samples::Saved ob1 = books.opening_bill(asha, "OB/1", "2025-02-10", 600);
    books.opening_bill(asha, "OB/2", "2025-03-05", 400);
    const samples::Saved ob7 = books.opening_bill(veda, "OB/7", "2025-02-12", -500);
    books.opening_bill(veda, "OB/8", "2025-03-07", -300);
    books.receipt(asha, "2025-05-10", 200).settles(ob1, 200).save();
    books.payment(veda, "2025-05-12", 100).settles(ob7, 100).save();
    expect_every_report_agrees(company);

    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int asha2 = carried_code(next, asha);
    const int veda2 = carried_code(next, veda);
    const auto carried = [&](int party, const char* number, Decimal total) {
        return samples::Saved{
            .kind = samples::Kind::OpeningBill,
            .key = next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ? AND bill_no = ?",
                                   {party, number}),
            .total = total};
    };
    samples::Books next_books(next);
    next_books.receipt(asha2, "2026-04-10", 300).settles(carried(asha2, "OB/2", 400), 300).save();
    next_books.payment(veda2, "2026-04-12", 200).settles(carried(veda2, "OB/8", 300), 200).save();
    const auto held = [&](Decimal asha_opens, Decimal asha_after, Decimal veda_opens, Decimal veda_after) {
        expect_year_agrees(next);
        const Opened opened(next);
        const Year& year = opened.year;
        expect_balances(year, {{"Asha", asha2, {{"2026-04-01", asha_opens}, {"2027-03-31", asha_after}}},
                               {"Veda", veda2, {{"2026-04-01", -veda_opens}, {"2027-03-31", -veda_after}}}});
        expect_owed(year, {{"Asha", asha2, false, "2026-04-09", asha_opens},
                           {"Asha", asha2, false, "2027-03-31", asha_after},
                           {"Veda", veda2, true, "2026-04-11", veda_opens},
                           {"Veda", veda2, true, "2027-03-31", veda_after}});
    };
    {
        SCOPED_TRACE("2026-27");
        held(800, 500, 700, 500);
    }

    std::vector<masters::OpeningBill> hers = masters::read_opening_bills(db, asha);
    ASSERT_EQ(hers.size(), 2u);
    hers[1].amount = 0;
    hers.push_back({0, "OB/3", day("2025-03-20"), day("2025-03-20"), 'D', 150});
    std::vector<masters::OpeningBill> his = masters::read_opening_bills(db, veda);
    ASSERT_EQ(his.size(), 2u);
    his[1].amount = 100;
    db.exec("UPDATE led_dbf SET opbal = 750 WHERE ledcode = ?", {asha});
    db.exec("UPDATE led_dbf SET opbal = 600 WHERE ledcode = ?", {veda});
    db.exec("UPDATE led_dbf SET opbal = 150 WHERE ledname = 'Capital'");
    masters::store_opening_bills(db, asha, 0, hers);
    masters::store_opening_bills(db, veda, 0, his);
    expect_every_report_agrees(company);
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true},
                       one_balance::with_documents);
    {
        SCOPED_TRACE("2026-27 carried again");
        held(550, 250, 500, 300);
        EXPECT_EQ(next.value<QString>(
                      "SELECT GROUP_CONCAT(CONCAT(bill_no, ' ', amount) ORDER BY bill_no SEPARATOR '|')"
                      " FROM op_date WHERE ledcode = ? AND bill_no LIKE 'OB/%'",
                      {asha2}),
                  QString("OB/1 400.00|OB/3 150.00"));
    }
}

/// A guard: an opening bill whose nature another program stored in small letters stands on the side its
/// letter names in every report, as the server's rule of what is set against it reads it. Asha opens at 300
/// on OB/1 of 500 in her debit and OB/2 of 200 marked "c", and we pay her 50 against OB/2 on 10/05: 300, then
/// 350. Veda, a supplier, is owed 300 on OB/1 of 500 and OB/2 of 200 marked
/// "d", and pays us back 50 against OB/2: owed 300, then 350.
TEST(RareAccounts, AnOpeningBillOfANatureInSmallLettersStandsOnTheSideItNames) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.opening_bill(asha, "OB/1", "2025-03-10", 500);
    const samples::Saved hers = books.opening_bill(asha, "OB/2", "2025-03-11", -200, {{"nature", "c"}});
    books.opening_bill(veda, "OB/1", "2025-03-10", -500);
    const samples::Saved his = books.opening_bill(veda, "OB/2", "2025-03-11", 200, {{"nature", "d"}});
    books.payment(asha, "2025-05-10", 50).settles(hers, 50).save();
    books.receipt(veda, "2025-05-10", 50).settles(his, 50).save();
    expect_owing_on_both_sides(
        company,
        {{"Asha", asha, false, {{"2025-05-09", 300_d}, {"2025-05-10", 350_d}, {"2026-03-31", 350_d}}},
         {"Veda", veda, true, {{"2025-05-09", 300_d}, {"2025-05-10", 350_d}, {"2026-03-31", 350_d}}}});
    one_balance::expect_the_carry_agrees(company);
}

/// Money set against a return credited with no credit note's day: the return is not yet in the books, so the
/// money stands on the party's account whatever its side, and from the credit note's day it settles the note
/// where it stands on the note's other side. Each party is billed or sells us 1,000 on 05/04 and 300 of it
/// comes or goes back on 20/04, credited (a customer's credit note reaching the accounts) with no day; money
/// of 100 of 10/05 is set against the return; on 31/05 the credit note is given that day. Until then each
/// return's figure of what is set against it stays 0, as the correction writes it.
/// - Asha, paid 100 against her return: 1,000 on 30/04, 1,100 from 10/05; from 31/05 800, the return used
/// 100.
/// - Bina, paying 100 against hers: 1,000, then 900; from 31/05 600 (the receipt on account, used 0).
/// - Veda, a supplier who pays us 100 against his return: owed 1,000, then 1,100; from 31/05 800, used 100.
/// - Wira, paid 100 against his: owed 1,000, then 900; from 31/05 600, used 0.
TEST(RareAccounts, MoneySetAgainstAReturnCreditedWithoutItsCreditNotesDayStandsOnAccountUntilTheDay) {
    const AuditDays days("30/04,09/05,10/05,30/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    struct Party {
        const char* name;
        bool supplier, pays_us;
        Decimal used, before, after;
        int code = 0;
        samples::Saved back;
    };
    std::vector<Party> parties{{"Asha", false, false, 100_d, 1100_d, 800_d},
                               {"Bina", false, true, 0_d, 900_d, 600_d},
                               {"Veda", true, true, 100_d, 1100_d, 800_d},
                               {"Wira", true, false, 0_d, 900_d, 600_d}};
    for (Party& party : parties) {
        const BilledAndBroughtBack made = billed_and_brought_back(books, party.name, party.supplier);
        party.code = made.party;
        party.back = made.back;
        db.exec("UPDATE return1 SET credit_nt = 1, eff_ac = 'Y', cn_date = '' WHERE return_no = ?",
                {party.back.key});
        const samples::Saved money = party.pays_us ? books.receipt(party.code, "2025-05-10", 100).save()
                                                   : books.payment(party.code, "2025-05-10", 100).save();
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {party.back.key, money.key});
        ASSERT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ? AND "
                                "sorc_type = 'R'",
                                {money.key}),
                  1)
            << party.name;
    }
    // What the splits take from the returns, nothing while they reach no account, as the correction writes
    // it.
    stock::cor_bal(company.year());
    const auto expect_owing = [&](const char* stage, const std::vector<const char*>& before,
                                  const std::vector<const char*>& after) {
        SCOPED_TRACE(stage);
        std::vector<Owing> owing;
        for (const Party& party : parties) {
            Owing its{party.name, party.code, party.supplier, {}};
            for (const char* on : before)
                its.on.emplace_back(on, std::string_view(on) < "2025-05-10" ? 1000_d : party.before);
            for (const char* on : after)
                its.on.emplace_back(on, party.after);
            owing.push_back(its);
            EXPECT_EQ(used_by(db, party.back), after.empty() ? 0_d : party.used) << party.name;
        }
        expect_owing_on_both_sides(company, owing);
        expect_every_report_agrees(company);
    };
    expect_owing("with no day", {"2025-04-30", "2025-05-09", "2025-05-10", "2025-05-30", "2026-03-31"}, {});
    db.exec("UPDATE return1 SET cn_date = '20250531' WHERE return_no IN (?, ?, ?, ?)",
            {parties[0].back.key, parties[1].back.key, parties[2].back.key, parties[3].back.key});
    expect_owing("given its day", {"2025-04-30", "2025-05-10", "2025-05-30"}, {"2025-05-31", "2026-03-31"});
    one_balance::expect_the_carry_agrees(company);
}

/// A return that reaches no account, set by another program against another such return of its party: the
/// books hold neither, so neither takes nor keeps anything. Asha is billed 1,000 on 05/04 and brings back
/// 300 on 20/04 and 200 on 21/04, neither credited to her; the second is set for 100 against the first. Veda
/// sells us 1,000 and is sent back 300 and 200 alike without his credit notes. Each owes or is owed 1,000
/// from 05/04 to 31/03.
TEST(RareAccounts, AReturnThatReachesNoAccountSetAgainstAnotherKeepsNoAdvance) {
    const AuditDays days("04/04,05/04,20/04,21/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    std::vector<Owing> owing;
    for (const bool supplier : {false, true}) {
        const char* name = supplier ? "Veda" : "Asha";
        const BilledAndBroughtBack made = billed_and_brought_back(books, name, supplier);
        const samples::Saved second =
            supplier ? books.purchase_return(made.party, "2025-04-21").line("Zinc", 2, 100).save()
                     : books.sale_return(made.party, "2025-04-21").line("Zinc", 2, 100).save();
        db.exec("UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no IN (?, ?)",
                {made.back.key, second.key});
        db.insert("rct_det", {{"vrec_type", 'R'},
                              {"v_rec_no", second.key},
                              {"sorc_type", 'R'},
                              {"sorc_rec", made.back.key},
                              {"amount", 100}});
        owing.push_back(
            {name,
             made.party,
             supplier,
             {{"2025-04-04", 0_d}, {"2025-04-05", 1000_d}, {"2025-04-21", 1000_d}, {"2026-03-31", 1000_d}}});
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
}

/// A voucher line that another program puts on neither side posts nothing, so what it was set against is
/// paid nothing by it, nor does it keep an advance. Asha is billed 1,000 on 05/04; a journal of 10/05 credits
/// her 200 against a rebate and is set against the bill. Veda sells us 1,000 and a journal of 10/05 debits
/// him 200 against the purchase. Another program then puts both journals' lines on no side: each owes or is
/// owed 1,000 on 09/05, 10/05 and 31/03, the bill and the purchase paid nothing at once (200 before).
TEST(RareAccounts, AVoucherLineOfNoSideSetAgainstAnItemPaysNothingOfIt) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    std::vector<Owing> owing;
    std::vector<int> items;
    for (const bool supplier : {false, true}) {
        const char* name = supplier ? "Veda" : "Asha";
        const BilledAndBroughtBack made = billed_and_brought_back(books, name, supplier);
        db.exec("DELETE FROM return1 WHERE return_no = ?", {made.back.key});
        const samples::Saved journal = supplier ? books.voucher("2025-05-10")
                                                      .credit(rebate, 200)
                                                      .debit(made.party, 200)
                                                      .settles(made.bill, 200)
                                                      .save()
                                                : books.voucher("2025-05-10")
                                                      .debit(rebate, 200)
                                                      .credit(made.party, 200)
                                                      .settles(made.bill, 200)
                                                      .save();
        db.exec("UPDATE vouchar SET cr_dr = '' WHERE v_rec_no IN (?, ?)",
                {journal.line(0).key, journal.line(1).key});
        items.push_back(made.bill.key);
        owing.push_back({name,
                         made.party,
                         supplier,
                         {{"2025-05-09", 1000_d}, {"2025-05-10", 1000_d}, {"2026-03-31", 1000_d}}});
    }
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {items[0]}), 0_d);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {items[1]}), 0_d);
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
}

/// An opening bill that another program set against a bill or purchase of its party: the ledger holds the
/// opening and the bill whole. Each party opens on OB/1 of 500 of 10/03/2025 and is billed, or sells us,
/// 1,000 on 10/05; OB/1 is set for 300 against that bill or purchase. Asha opens with an advance of 500 in
/// her credit: -500, then 500; Bina owes 500 on OB/1: 500, then 1,500. Veda is owed 500 on OB/1: 500, then
/// 1,500; Wira was paid 500 ahead on OB/1: -500, then 500.
TEST(RareAccounts, AnOpeningBillSetAgainstABillOrPurchaseOfItsPartyAgrees) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stockist"), "2025-04-01").line("Zinc", 20, 100).save();
    struct Party {
        const char* name;
        bool supplier;
        int opening;
        Decimal before, after;
    };
    std::vector<Owing> owing;
    for (const Party& party : {Party{"Asha", false, -500, -500, 500}, Party{"Bina", false, 500, 500, 1500},
                               Party{"Veda", true, -500, 500, 1500}, Party{"Wira", true, 500, -500, 500}}) {
        const int code = party.supplier ? books.supplier(party.name, {{"balmthd", "B"}})
                                        : books.customer(party.name, {{"balmthd", "B"}});
        const samples::Saved bill = books.opening_bill(code, "OB/1", "2025-03-10", party.opening);
        const samples::Saved item = party.supplier
                                        ? books.purchase(code, "2025-05-10").line("Zinc", 10, 100).save()
                                        : books.sale(code, "2025-05-10").line("Zinc", 10, 100).save();
        db.insert("rct_det", {{"vrec_type", 'O'},
                              {"v_rec_no", bill.key},
                              {"sorc_type", party.supplier ? 'P' : 'S'},
                              {"sorc_rec", item.key},
                              {"amount", 300}});
        owing.push_back(
            {party.name,
             code,
             party.supplier,
             {{"2025-05-09", party.before}, {"2025-05-10", party.after}, {"2026-03-31", party.after}}});
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
}

/// An opening bill of no nature of its own, set by another program against a bill of its party, turns with
/// its party's opening nature, and with it what it takes: the books are marked for the correction. Bina
/// opens at 500 in her debit on OB/1 of no nature and is billed 1,000 on 10/05; OB/1 is set for 300 against
/// the bill, on its own side, and takes nothing: 500, then 1,500. Another program turns her opening to her
/// credit: OB/1 is an advance that pays 300 of the bill, -500 and then 500, the bill paid 300.
TEST(RareAccounts, AnOpeningBillSetAgainstABillTurnedByItsPartysNatureAgreesOnceCorrected) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stockist"), "2025-04-01").line("Zinc", 20, 100).save();
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const samples::Saved opening = books.opening_bill(bina, "OB/1", "2025-03-10", 500, {{"nature", ""}});
    const samples::Saved bill = books.sale(bina, "2025-05-10").line("Zinc", 10, 100).save();
    db.insert("rct_det", {{"vrec_type", 'O'},
                          {"v_rec_no", opening.key},
                          {"sorc_type", 'S'},
                          {"sorc_rec", bill.key},
                          {"amount", 300}});
    stock::cor_bal(company.year());
    const auto paid = [&] {
        return db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key});
    };
    // Her opening alone stands on one side of the trial balance; the ledger and the outstanding are held.
    const auto expect_bina = [&](Decimal before, Decimal after) {
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        expect_balances(year, {{"Bina", bina, {{"2025-05-09", before}, {"2025-05-10", after}}}});
        expect_owed(
            year, {{"Bina", bina, false, "2025-05-09", before}, {"Bina", bina, false, "2026-03-31", after}});
    };
    EXPECT_EQ(paid(), 0_d);
    expect_bina(500_d, 1500_d);
    db.exec("UPDATE led_dbf SET opbalnat = 'C' WHERE ledcode = ?", {bina});
    EXPECT_TRUE(marked_for_correction(db));
    correct_as_the_next_opening_does(company);
    EXPECT_EQ(paid(), 300_d);
    expect_bina(-500_d, 500_d);
}

/// Goods sent back to a customer we bought them from, with her credit note, charge her in the outstanding as
/// her ledger has them, like the purchase they came from; so too for a supplier that another program moves
/// into the customers' group. Each sells us 1,000 on 10/05 and is sent 200 back with a credit note on 20/08;
/// Asha, a customer, is then paid 50 on 21/08, which another program sets against the return: owed 1,000 to
/// her on 19/08, 800 from 20/08 and 750 from 21/08 (the outstanding gave 1,000 and 950: the return was not
/// listed). Veda, a supplier, is moved into the customers' group after his return: 1,000 and 800 (it gave
/// 1,000 on both days).
TEST(RareAccounts, GoodsSentBackToACustomerWeBoughtFromChargeHerAsHerLedgerHasThem) {
    const AuditDays days("19/08,20/08,21/08,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    db.exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    for (const int party : {asha, veda}) {
        books.purchase(party, "2025-05-10").line("Zinc", 10, 100).save();
        books.purchase_return(party, "2025-08-20").set("credit_nt", 1).line("Zinc", 2, 100).save();
    }
    const samples::Saved back = {
        .kind = samples::Kind::PurchaseReturn,
        .key = db.value<int>("SELECT MIN(return_no) FROM return1 WHERE ledcode = ?", {asha})};
    const samples::Saved paid = books.payment(asha, "2025-08-21", 50).save();
    db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
            {back.key, paid.key});
    db.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
            {db::group::customers, db::group::customers, veda});
    ASSERT_FALSE(marked_for_correction(db));
    expect_owing_on_both_sides(
        company,
        {{"Asha", asha, false, {{"2025-08-19", -1000_d}, {"2025-08-20", -800_d}, {"2026-03-31", -750_d}}},
         {"Veda", veda, false, {{"2025-08-19", -1000_d}, {"2025-08-20", -800_d}, {"2026-03-31", -800_d}}}});
}

/// A purchase that another program set against a debit voucher line of its supplier is paid by it only while
/// the line stays on his debit side: the line turned to his credit stands on the purchase's own side, and one
/// put on neither side posts nothing. Veda and Wira each sell us 1,000 on 05/04, a journal of 10/05 debits
/// each 200 against a rebate, and each purchase is set for 200 against his journal's line: owed 1,000 on
/// 09/05 and 800 from 10/05, each purchase paid 200. Another program then turns Veda's journal:
/// - both lines on no side: owed 1,000 on every day, paid 0;
/// - back as they were: 800 from 10/05, paid 200;
/// - the other way round, crediting him 200: 1,200 from 10/05, paid 0;
/// - deleted: 1,000 on every day, paid 0.
/// With Veda's journal turned round, Wira's line is moved to Zeta and turned to his credit in one statement:
/// Wira is owed 1,000 on every day, his purchase paid 0, and Zeta 200 from 10/05.
TEST(RareAccounts, APurchaseSetAgainstAVoucherLineIsPaidByItOnlyWhileTheLineStandsInItsSuppliersDebit) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    const int zeta = books.supplier("Zeta", {{"balmthd", "B"}});
    struct Supplier {
        BilledAndBroughtBack made;
        int rebate_line = 0, line = 0;
    };
    std::vector<Supplier> suppliers;
    for (const char* name : {"Veda", "Wira"}) {
        Supplier supplier{billed_and_brought_back(books, name, true)};
        db.exec("DELETE FROM return1 WHERE return_no = ?", {supplier.made.back.key});
        const samples::Saved journal =
            books.voucher("2025-05-10").credit(rebate, 200).debit(supplier.made.party, 200).save();
        supplier.rebate_line = journal.line(0).key;
        supplier.line = journal.line(1).key;
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", supplier.made.bill.key},
                              {"sorc_type", 'V'},
                              {"sorc_rec", supplier.line},
                              {"amount", 200}});
        suppliers.push_back(supplier);
    }
    stock::cor_bal(company.year());
    const Supplier& veda = suppliers[0];
    const Supplier& wira = suppliers[1];
    const auto paid = [&](const Supplier& supplier) {
        return db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {supplier.made.bill.key});
    };
    const auto expect = [&](const char* stage, Decimal veda_paid, Decimal veda_owed, bool wira_moved) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(paid(veda), veda_paid);
        EXPECT_EQ(paid(wira), wira_moved ? 0_d : 200_d);
        const Decimal wira_owed = wira_moved ? 1000_d : 800_d;
        expect_owing_on_both_sides(
            company, {{"Veda",
                       veda.made.party,
                       true,
                       {{"2025-05-09", 1000_d}, {"2025-05-10", veda_owed}, {"2026-03-31", veda_owed}}},
                      {"Wira",
                       wira.made.party,
                       true,
                       {{"2025-05-09", 1000_d}, {"2025-05-10", wira_owed}, {"2026-03-31", wira_owed}}},
                      {"Zeta", zeta, true, {{"2025-05-09", 0_d}, {"2026-03-31", wira_moved ? 200_d : 0_d}}}});
    };
    expect("as set", 200_d, 800_d, false);
    const auto turn = [&](const char* his, const char* rebates) {
        db.exec("UPDATE vouchar SET cr_dr = IF(v_rec_no = ?, ?, ?) WHERE v_rec_no IN (?, ?)",
                {veda.line, his, rebates, veda.line, veda.rebate_line});
    };
    turn("", "");
    expect("on no side", 0_d, 1000_d, false);
    turn("D", "C");
    expect("back as they were", 200_d, 800_d, false);
    turn("C", "D");
    db.exec("UPDATE vouchar SET ledcode = IF(v_rec_no = ?, ?, ledcode), cr_dr = IF(v_rec_no = ?, 'C', 'D')"
            " WHERE v_rec_no IN (?, ?)",
            {wira.line, zeta, wira.line, wira.line, wira.rebate_line});
    expect("crediting him", 0_d, 1200_d, true);
    db.exec("DELETE FROM vouchar WHERE v_rec_no IN (?, ?)", {veda.line, veda.rebate_line});
    expect("deleted", 0_d, 1000_d, true);
    one_balance::expect_the_carry_agrees(company);
}

/// Another program sets an opening bill of no nature of its own against an item on its side of the party's
/// account, where it takes nothing, and then turns the party's opening to the other side: the bill stands
/// there now and takes what it set, so the books wait for the balance correction, which leaves the item paid
/// by it. Every item is of 10/05.
/// - Cara opens at 500 on OB/1, set for 100 against her bill A/1 of 1,000 (paid 0); her opening turned into
///   her credit: A/1 paid 100, and she owes 1,000 - 500 = 500 (OB/1 on account at -400, A/1 at 900).
/// - Veda, a supplier, is owed 300 on OB/1, set for 100 against his purchase of 1,000 (paid 0); his opening
///   turned into his debit: the purchase paid 100, and we owe him 1,000 - 300 = 700.
TEST(RareAccounts, AnOpeningTurnedByAnotherProgramWaitsForTheCorrectionOfWhatItsBillsSet) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    // Capital turns with them, so that the openings balance either way.
    const int capital = books.account("Capital", db::group::capital);
    books.opening_balance(capital, -200);
    const auto set_against = [&](const samples::Saved& opening, char item, int number) {
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, ?, ?, 100)",
            {opening.key, QString(QChar::fromLatin1(item)), number});
    };
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const samples::Saved hers = books.opening_bill(cara, "OB/1", "2025-03-10", 500, {{"nature", ""}});
    const samples::Saved bill = books.sale(cara, "2025-05-10").line("Zinc", 10, 100).save();
    set_against(hers, 'S', bill.key);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const samples::Saved his = books.opening_bill(veda, "OB/1", "2025-03-10", -300, {{"nature", ""}});
    const samples::Saved bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
    set_against(his, 'P', bought.key);
    ASSERT_THAT(samples::settlement_faults(db), testing::IsEmpty());
    ASSERT_FALSE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));

    // Their running totals move with them (the server's assignments read the columns set before them).
    db.exec("UPDATE led_dbf SET cldr = cldr - IF(opbalnat = 'D', opbal, -opbal),"
            " clcr = clcr + IF(opbalnat = 'D', opbal, -opbal), opbalnat = IF(opbalnat = 'D', 'C', 'D')"
            " WHERE ledcode IN (?, ?, ?)",
            {cara, veda, capital});
    EXPECT_TRUE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
    stock::cor_bal(company.year());
    EXPECT_EQ(stored_figure(db, "c_order", "order_no", bill.key), 100_d);
    EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 100_d);
    expect_owing_on_both_sides(company,
                               {{"Cara", cara, false, {{"2025-05-10", 500_d}, {"2026-03-31", 500_d}}},
                                {"Veda", veda, true, {{"2025-05-10", 700_d}, {"2026-03-31", 700_d}}}});
}

/// Goods sent back to a party we bought from and billed, where another program set the return against her
/// bill: both debit her, so the split takes nothing and the ledger holds both whole. Rita, a customer, and
/// Wira, a supplier, each sell us 1,000 on 05/04, are billed 400 on 06/04 and are sent 200 back on 21/04 with
/// its credit note that day, 100 of it set against the bill: -1,000, -600, then -400.
TEST(RareAccounts, GoodsSentBackSetAgainstTheBillOfThePartyWeSentThemToStandWhole) {
    const AuditDays days("04/04,05/04,06/04,20/04,21/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    std::vector<Owing> owing;
    for (const auto& [name, supplier] : {std::pair{"Wira", true}, {"Rita", false}}) {
        const int party =
            supplier ? books.supplier(name, {{"balmthd", "B"}}) : books.customer(name, {{"balmthd", "B"}});
        books.purchase(party, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved billed = books.sale(party, "2025-04-06").line("Zinc", 4, 100).save();
        const samples::Saved back = books.purchase_return(party, "2025-04-21").line("Zinc", 2, 100).save();
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('R', ?, 'S', ?, 100)",
            {back.key, billed.key});
        db.exec("UPDATE return1 SET adj_amt = adj_amt + 100 WHERE return_no = ?", {back.key});
        owing.push_back(owing_by_ledger(name, party, supplier,
                                        {{"2025-04-04", 0},
                                         {"2025-04-05", -1000},
                                         {"2025-04-06", -600},
                                         {"2025-04-20", -600},
                                         {"2025-04-21", -400},
                                         {"2026-03-31", -400}}));
    }
    expect_owing_on_both_sides(company, owing);
}

/// An opening bill on the other side of its party's account, set by another program for 100 against a bill or
/// purchase of 1,000 of 10/05 that is then cancelled or given to another party: the document counts in no
/// book of the bill's party on any day, and the opening bill stands whole again (guards).
/// - Kavi, Lila and Nina, customers, each open at 300 in her credit on OB/1, set against her bill A/1:
///   Kavi's cancelled by the clerk, Lila's by another program's mark alone, Nina's then Bina's.
/// - Mohan and Omar, suppliers, have each paid us 300 ahead on OB/1 in his debit, set against his purchase:
///   Mohan's cancelled by the clerk, Omar's then Hari's.
/// Each of them stands at -300 on every day, Bina and Hari at nothing until 10/05 and 1,000 from then, and
/// the next year opens them so.
TEST(RareAccounts, AnOpeningBillSetAgainstADocumentCancelledOrGivenToAnotherPartyStandsWhole) {
    const AuditDays days("04/04,09/05,10/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), 300);
    enum class Then { cancelled, cancelled_by_its_mark, given };
    struct Case {
        const char* name;
        bool supplier;
        Then then;
        const char* given_to;
    };
    std::vector<Owing> owing;
    std::vector<std::function<void()>> changes;
    for (const Case& c :
         {Case{"Kavi", false, Then::cancelled, {}}, Case{"Lila", false, Then::cancelled_by_its_mark, {}},
          Case{"Nina", false, Then::given, "Bina"}, Case{"Mohan", true, Then::cancelled, {}},
          Case{"Omar", true, Then::given, "Hari"}}) {
        const auto party_named = [&](const char* called) {
            return c.supplier ? books.supplier(called, {{"balmthd", "B"}})
                              : books.customer(called, {{"balmthd", "B"}});
        };
        const int party = party_named(c.name);
        const samples::Saved opening =
            books.opening_bill(party, "OB/1", "2025-03-10", c.supplier ? 300 : -300);
        const samples::Saved item = c.supplier
                                        ? books.purchase(party, "2025-05-10").line("Zinc", 10, 100).save()
                                        : books.sale(party, "2025-05-10").line("Zinc", 10, 100).save();
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, ?, ?, 100)",
            {opening.key, c.supplier ? "P" : "S", item.key});
        owing.push_back({c.name,
                         party,
                         c.supplier,
                         {{"2025-04-04", -300_d}, {"2025-05-10", -300_d}, {"2026-03-31", -300_d}}});
        if (c.then == Then::cancelled)
            changes.push_back([&books, item] { books.cancel(item); });
        else if (c.then == Then::cancelled_by_its_mark)
            changes.push_back([&books, item] { books.cancel_by_its_mark(item); });
        else {
            const int given_to = party_named(c.given_to);
            owing.push_back({c.given_to,
                             given_to,
                             c.supplier,
                             {{"2025-05-09", 0_d}, {"2025-05-10", 1000_d}, {"2026-03-31", 1000_d}}});
            changes.push_back([&db, item, given_to, supplier = c.supplier] {
                for (const char* table :
                     supplier ? std::vector{"purchase", "bpurchase"} : std::vector{"c_order", "bsales"})
                    db.exec(std::string("UPDATE ") + table + " SET ledcode = ? WHERE " +
                                (supplier ? "pno" : "order_no") + " = ?",
                            {given_to, item.key});
            });
        }
    }
    // The paid figures stand as the splits take before the change.
    stock::cor_bal(company.year());
    for (const auto& change : changes)
        change();
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
    one_balance::expect_the_carry_agrees(company);
}

/// An opening bill on the side of its party's bills, set by another program against an item on the other
/// side, takes from it and has used what it set, as the ledger holds both whole. Every item is of 12/05.
/// - Bina opens at 500 on OB/1 in her debit, Ravi's bill, set for 150 against our credit note of 150 to her:
///   500, then 350, in her outstanding and in his own bills of her.
/// - Veda, a supplier, is owed 300 on OB/1 in his credit, set for 100 against our bill of 1,000 to him: owed
///   300, then -700.
TEST(RareAccounts, AnOpeningBillOfThePartysBillsSetAgainstAnItemOfTheOtherSideHasUsedWhatItSet) {
    const AuditDays days("04/04,11/05,12/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -200);
    const int ravi = books.salesman("Ravi");
    const int bina = books.customer("Bina", {{"balmthd", "B"}, {"mr_code", ravi}});
    const samples::Saved hers = books.opening_bill(bina, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved note =
        books.credit_note_to(bina, "2025-05-12", books.expense("Rebate")).amount(150).save();
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const samples::Saved his = books.opening_bill(veda, "OB/1", "2025-03-10", -300);
    const samples::Saved billed = books.sale(veda, "2025-05-12").line("Zinc", 10, 100).save();
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'R', ?, 150),"
        " ('O', ?, 'S', ?, 100)",
        {hers.key, note.key, his.key, billed.key});
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company,
        {{"Bina", bina, false, {{"2025-05-11", 500_d}, {"2025-05-12", 350_d}, {"2026-03-31", 350_d}}},
         {"Veda", veda, true, {{"2025-05-11", 300_d}, {"2025-05-12", -700_d}, {"2026-03-31", -700_d}}}});
    one_balance::expect_the_carry_agrees(company);
    // Ravi's own bills of Bina take the bill so too, in his dues list and her outstanding of his bills.
    for (const auto& [on, owed] :
         {std::pair("2025-05-11", 500_d), {"2025-05-12", 350_d}, {"2026-03-31", 350_d}})
        expect_salesmans_bills(company.year(), ravi, bina, on, owed);
    // The receipt and payment lists offer each at what it leaves: 350 of Bina's, 200 of Veda's.
    for (const auto& [party, paid] : {std::pair{bina, 150_d}, {veda, 100_d}}) {
        const auto bills = posting::PartyItems(company.year(), party).opening_bills();
        ASSERT_EQ(bills.size(), 1u);
        EXPECT_EQ(bills[0].row.paid_amt, paid);
    }
}

/// Another program sets the purchase `bought` for `amount` against the note or return `item`, and the
/// balance correction follows.
void set_purchase_against(TestCompany& company, int bought, int item, int amount) {
    company.db().insert("rct_det", {{"vrec_type", 'P'},
                                    {"v_rec_no", bought},
                                    {"sorc_type", 'R'},
                                    {"sorc_rec", item},
                                    {"amount", amount}});
    stock::cor_bal(company.year());
}

/// The return `back` robbed of its credit note and the purchase `bought` set for 100 against it by another
/// program, with the balance correction after it.
void purchase_set_against_uncredited(TestCompany& company, const samples::Saved& bought,
                                     const samples::Saved& back) {
    company.db().exec("UPDATE return1 SET credit_nt = 0, cn_date = '' WHERE return_no = ?", {back.key});
    set_purchase_against(company, bought.key, back.key, 100);
}

/// A purchase that another program set against its supplier's return is paid by it only while the return
/// reaches his account: goods sent back without his credit note, or credited without the credit note's day,
/// post nothing, and the ledger holds the purchase whole. Veda sells us 1,000 on 05/04 and is sent 300 back
/// on 20/04 without his credit note; the purchase is set for 100 against the return:
/// - not credited: owed 1,000 on every day, the purchase paid 0 (it was paid 100, the outstanding 900);
/// - credited on 31/05: 1,000 on 30/05, 700 from 31/05 (900 less the 200 left of the return), paid 100 at
///   once and after the correction;
/// - the credit note robbed of its day: 1,000 on every day, paid 0;
/// - dated again and then robbed of the credit note: 1,000, paid 0.
TEST(RareAccounts, APurchaseSetAgainstAReturnIsPaidByItOnlyWhileTheReturnReachesTheAccount) {
    const AuditDays days("30/04,30/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const auto [veda, bought, back] = billed_and_brought_back(books, "Veda", true);
    purchase_set_against_uncredited(company, bought, back);
    const auto expect = [&](const char* stage, Decimal paid, Decimal owed_from_31_05) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), paid);
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {back.key}), paid);
        expect_owing_on_both_sides(company, {{"Veda",
                                              veda,
                                              true,
                                              {{"2025-04-30", 1000_d},
                                               {"2025-05-30", 1000_d},
                                               {"2025-05-31", owed_from_31_05},
                                               {"2026-03-31", owed_from_31_05}}}});
    };
    expect("not credited", 0_d, 1000_d);
    const auto credit = [&](int credit_nt, const char* on) {
        db.exec("UPDATE return1 SET credit_nt = ?, cn_date = ? WHERE return_no = ?",
                {credit_nt, on, back.key});
    };
    credit(1, "20250531");
    expect("credited on 31/05", 100_d, 700_d);
    credit(1, "");
    expect("credited without a day", 0_d, 1000_d);
    credit(1, "20250531");
    expect("dated again", 100_d, 700_d);
    credit(0, "");
    expect("robbed of its credit note", 0_d, 1000_d);
    one_balance::expect_the_carry_agrees(company);
}

/// The same on a customer's account: her goods brought back without a credit note post nothing, and once
/// credited they stand in her credit, on the side of a purchase from her, so a purchase set against them is
/// paid by them on no day. Asha is billed 1,000 on 05/04 and brings 300 back on 20/04 without a credit note;
/// she sells us 500 on 06/04, set for 100 against the return: she owes 500 on every day, the purchase paid 0
/// (it was paid 100, the outstanding 600); her credit note of 31/05: 200 from then, the purchase paid 0.
TEST(RareAccounts, APurchaseSetAgainstACustomersReturnIsPaidByItOnNoDay) {
    const AuditDays days("30/04,30/05,31/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const auto [asha, billed, back] = billed_and_brought_back(books, "Asha", false);
    const samples::Saved bought = books.purchase(asha, "2025-04-06").line("Zinc", 5, 100).save();
    purchase_set_against_uncredited(company, bought, back);
    const auto expect = [&](const char* stage, Decimal owed_from_31_05) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), 0_d);
        expect_owing_on_both_sides(company, {{"Asha",
                                              asha,
                                              false,
                                              {{"2025-04-30", 500_d},
                                               {"2025-05-30", 500_d},
                                               {"2025-05-31", owed_from_31_05},
                                               {"2026-03-31", owed_from_31_05}}}});
    };
    expect("not credited", 500_d);
    db.exec("UPDATE return1 SET credit_nt = 1, eff_ac = 'Y', cn_date = '20250531' WHERE return_no = ?",
            {back.key});
    expect("credited on 31/05", 200_d);
}

/// Goods sent back to a customer we bought from, in books of bill series, stand in every series in their
/// year; carried into the next year, the copy stands in none, as each series' ledger opens at its own opening
/// bills alone. Asha sells us goods of 1,000 on 10/05 and gets 200 back with her credit note on 20/08: she is
/// owed 1,000, then 800 from 20/08, in each series too; the next year opens her at 800 in credit, and the
/// outstanding of series A at nothing, as the ledger of that series opens.
TEST(RareAccounts, GoodsSentBackToACustomerStandInNoSeriesOnceCarried) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ask_field SET maintain_bill_series = 'Y', sl_party_list = 1, pur_party_list = 1");
    samples::Books books(db);
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    books.purchase(asha, "2025-05-10").line("Zinc", 10, 100).save();
    books.purchase_return(asha, "2025-08-20").set("credit_nt", 1).line("Zinc", 2, 100).save();
    for (const auto& [on, series, owed] : {std::tuple("2025-08-19", series_a, -1000_d),
                                           {"2025-08-20", series_a, -800_d},
                                           {"2026-03-31", 0, -800_d}})
        EXPECT_EQ(owed_on(company.year(), asha, false, day(on), series), owed)
            << "on " << on << " " << series;
    expect_every_report_agrees(company);

    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    const int asha2 = carried_code(next, asha);
    const Opened opened(next);
    EXPECT_EQ(ledger::build_ledger(opened.year, {asha2}, {}).closing_balance(), -800_d);
    EXPECT_EQ(ledger::build_ledger(opened.year, {asha2}, {.series = series_a}).closing_balance(), 0_d);
    EXPECT_EQ(owed_on(opened.year, asha2, false), -800_d);
    EXPECT_EQ(owed_on(opened.year, asha2, false, {}, series_a), 0_d);
    one_balance::expect_the_carry_agrees(company);
}

/// A note that another program turns to the other side of its party's account pays the purchases set against
/// it, or no longer does, at once, as the correction would have it. Veda and Wira each sell us 1,000 on 05/04
/// and are each debited 200 on 10/05, Veda by our debit note and Wira by his company's credit note; each
/// purchase is set for 100 against that note: we owe each 1,000 on 09/05 and 800 from 10/05, the purchase
/// paid and the note used 100. Turned (ours into a credit note, the company's into a debit note) the note
/// credits its party 200: 1,200 from 10/05, the purchase paid 0 and the note used 0; turned back, 800 and 100
/// again.
TEST(RareAccounts, APurchaseSetAgainstANoteTurnedByAnotherProgramIsPaidAsTheNoteNowStands) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int rebate = books.expense("Rebate");
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    const samples::Saved vedas = books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved wiras = books.purchase(wira, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved ours = books.debit_note_to(veda, "2025-05-10", rebate).amount(200).save();
    const samples::Saved theirs = books.credit_note_from(wira, "2025-05-10", rebate).amount(200).save();
    for (const auto& [bought, note] : {std::pair{vedas, ours}, {wiras, theirs}})
        set_purchase_against(company, bought.key, note.key, 100);
    const auto expect = [&](const char* stage, Decimal paid, Decimal owed_from_10_05) {
        SCOPED_TRACE(stage);
        for (const auto& [bought, note] : {std::pair{vedas, ours}, {wiras, theirs}}) {
            EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), paid);
            EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {note.key}), paid);
        }
        std::vector<Owing> parties;
        for (const auto& [name, party] : {std::pair{"Veda", veda}, {"Wira", wira}})
            parties.push_back(
                {name,
                 party,
                 true,
                 {{"2025-05-09", 1000_d}, {"2025-05-10", owed_from_10_05}, {"2026-03-31", owed_from_10_05}}});
        expect_owing_on_both_sides(company, parties);
    };
    expect("as saved", 100_d, 800_d);
    const auto turn = [&](bool credit_notes) {
        db.exec("UPDATE return1 SET credit_nt = ? WHERE return_no = ?", {credit_notes ? 1 : 0, ours.key});
        db.exec("UPDATE return1 SET credit_nt = ? WHERE return_no = ?", {credit_notes ? 0 : 1, theirs.key});
    };
    turn(true);
    expect("turned to credit each party", 0_d, 1200_d);
    turn(false);
    expect("turned back", 100_d, 800_d);
}

/// A purchase set against goods taken back on their bill, which post nothing of themselves (the bill is
/// posted less them), is paid by them on no day. Asha is billed 1,000 on 05/04, less 300 of it taken back on
/// the bill, and sells us 500 on 06/04; another program sets the purchase for 100 against the return on the
/// bill: she owes 700 on 05/04 and 200 from 06/04, and the purchase is paid 0 (it was paid 100, and the
/// outstanding gave 300).
TEST(RareAccounts, APurchaseSetAgainstGoodsTakenBackOnTheirBillIsPaidByThemOnNoDay) {
    const AuditDays days("05/04,06/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    books.purchase(books.supplier("From Asha"), "2025-04-01").line("Zinc", 10, 100).save();
    const samples::Saved billed =
        books.sale(asha, "2025-04-05").line("Zinc", 10, 100).line("Zinc", 3, 100).returned().save();
    const samples::Saved bought = books.purchase(asha, "2025-04-06").line("Zinc", 5, 100).save();
    const int back =
        db.value<int>("SELECT return_no FROM return1 WHERE salepur = 'J' AND with_bill = 'Y' AND "
                      "order_no = ?",
                      {billed.key});
    set_purchase_against(company, bought.key, back, 100);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), 0_d);
    expect_owing_on_both_sides(
        company,
        {{"Asha", asha, false, {{"2025-04-05", 700_d}, {"2025-04-06", 200_d}, {"2026-03-31", 200_d}}}});
    one_balance::expect_the_carry_agrees(company);
}

/// A purchase that another program set against a cancelled return of goods sent back is paid by it on no
/// day, as the return posts nothing, and by it once it is live again. Veda sells us 1,000 on 05/04 and is
/// sent 300 back with his credit note on 20/04, cancelled by its mark; the purchase is then set for 100
/// against it: we owe him 1,000 on every day, the purchase paid 0 (it was paid 100, the outstanding 900).
/// Made live again by its mark: 1,000 on 19/04 and 700 from 20/04, the purchase paid and the return used 100.
TEST(RareAccounts, APurchaseSetAgainstACancelledReturnIsPaidByItOnNoDay) {
    const AuditDays days("19/04,20/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const auto [veda, bought, back] = billed_and_brought_back(books, "Veda", true);
    books.cancel_by_its_mark(back);
    set_purchase_against(company, bought.key, back.key, 100);
    const auto expect = [&](const char* stage, Decimal paid, Decimal owed_from_20_04) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), paid);
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {back.key}), paid);
        expect_owing_on_both_sides(
            company,
            {{"Veda",
              veda,
              true,
              {{"2025-04-19", 1000_d}, {"2025-04-20", owed_from_20_04}, {"2026-03-31", owed_from_20_04}}}});
    };
    expect("cancelled", 0_d, 1000_d);
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back.key});
    expect("live again", 100_d, 700_d);
}

/// A purchase set against goods sent back to its party stands paid by them, as on a day, only from the day
/// the return reaches the books. Each party sells us 1,000 on 20/08 and is sent 200 back on 05/09 with a
/// credit note of that day; the purchase is set for 100 against the return. Veda, a supplier: we owe him
/// 1,000 on 31/08 (the ledger holds the purchase alone), 800 from 05/09 (900 left of the purchase, 100 of the
/// return against it). Wira, a supplier moved into the customers' group, and Asha, a customer: owed 1,000 on
/// 31/08, then 800 (the outstanding gave 900 on 31/08 and 04/09). So for a receipt: Bina, a customer, sells
/// us 1,000 on 20/08 and pays us 50 on 25/08, set against the goods sent back to her on 05/09: owed 1,050 on
/// 31/08 (it gave 1,000), then 850.
TEST(RareAccounts, APurchaseSetAgainstGoodsSentBackLaterIsPaidByThemFromTheirDay) {
    const AuditDays days("31/08,04/09,05/09,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    db.exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 10, 100).save();
    for (const int party : {veda, wira, asha}) {
        const samples::Saved back =
            books.purchase_return(party, "2025-09-05").line("Zinc", 2, 100).no_stock().save();
        books.purchase(party, "2025-08-20")
            .line("Zinc", 10, 100)
            .no_stock()
            .settles({.kind = samples::Kind::PartyNote, .key = back.key}, 100)
            .cash(0)
            .save();
    }
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    books.purchase(bina, "2025-08-20").line("Zinc", 10, 100).no_stock().cash(0).save();
    const samples::Saved hers =
        books.purchase_return(bina, "2025-09-05").line("Zinc", 2, 100).no_stock().save();
    const samples::Saved paid = books.receipt(bina, "2025-08-25", 50).save();
    db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
            {hers.key, paid.key});
    stock::cor_bal(company.year());
    db.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
            {db::group::customers, db::group::customers, wira});
    const std::vector<std::pair<const char*, Decimal>> owed{
        {"2025-08-31", 1000_d}, {"2025-09-04", 1000_d}, {"2025-09-05", 800_d}, {"2026-03-31", 800_d}};
    std::vector<std::pair<const char*, Decimal>> owed_to_her;
    for (const auto& [on, figure] : owed)
        owed_to_her.emplace_back(on, -figure);
    expect_owing_on_both_sides(company, {{"Veda", veda, true, owed},
                                         {"Wira", wira, false, owed_to_her},
                                         {"Asha", asha, false, owed_to_her},
                                         {"Bina",
                                          bina,
                                          false,
                                          {{"2025-08-31", -1050_d},
                                           {"2025-09-04", -1050_d},
                                           {"2025-09-05", -850_d},
                                           {"2026-03-31", -850_d}}}});
}

/// Cash lent on a bill to a cash account other than the company's cash: what was paid back on the bill, in
/// cash and by card, is credited to that account, as the trial balance and the running totals credit it, and
/// the cash paid back comes into the company's cash. On branch 1, 1,000 is lent on 10/05 and 300 paid back in
/// cash and 100 by the wallet: the account owes 1,000 - 300 - 100 = 600 from 10/05 (its ledger gave 900), the
/// company's cash stands at -1,000 + 300 = -700 and the wallet at 100. Lent to a second till, and lent to
/// the company's cash, which another program then gives the second till's place: the former till owes the
/// 600 and the second till holds the -700.
TEST(RareAccounts, CashLentToACashAccountOtherThanTheCompanysIsPaidBackIntoTheCompanysCash) {
    const AuditDays days("09/05,10/05,31/05,31/03");
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "lent to the till, then another named the cash" : "lent to a second till");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int till = books.control_account("cash_ac");
        const int till_2 = books.account("Till 2", db::group::cash);
        const int wallet = books.card("Wallet");
        books.sale(renamed ? till : till_2, "2025-05-10")
            .line("Zinc", 1, 1000)
            .cash(300)
            .card(wallet, 100)
            .set("sale_type", 'C')
            .branch(1)
            .save();
        if (renamed) {
            db.exec("UPDATE ac_dbf SET cash_ac = ?", {till_2});
            correct_as_the_next_opening_does(company);
        }
        const int borrower = renamed ? till : till_2;
        const int cash = renamed ? till_2 : till;
        expect_every_report_agrees(company, {1});
        const Year year = company.year();
        for (const auto& [account, owes] : {std::pair(borrower, 600_d), {cash, -700_d}, {wallet, 100_d}}) {
            EXPECT_EQ(ledger_on(year, account, day("2025-05-09")), 0_d) << account;
            EXPECT_EQ(ledger_on(year, account, day("2025-05-10")), owes) << account;
            EXPECT_EQ(one_balance::trial_line(year, account), owes) << account;
        }
    }
}

/// A purchase from a cash account booked through a voucher that also owes a customer the carriage: the
/// customer's line is the purchase's carriage, posted against the purchase's party, and brings in no cash.
/// Counter Cash, of the cash group, sells us goods of 1,000 on 10/05, booked by a voucher crediting it 1,000
/// against Rent, paying it 100 out of the till, and crediting Veda, a customer, 35 against Freight: the cash
/// received register lists nothing (it gave Veda 35, as the voucher holds a debit line of a cash account).
TEST(RareAccounts, ACustomersLineOnAPurchasesVoucherBringsInNoCash) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int counter = books.account("Counter Cash", db::group::cash);
    const int veda = books.customer("Veda");
    const int rent = books.expense("Rent");
    const int freight = books.expense("Freight");
    const int till = books.control_account("cash_ac");
    const samples::Saved bought = books.purchase(counter, "2025-05-10").line("Zinc", 1, 1000).cash(0).save();
    const int voucher = books.voucher("2025-05-10")
                            .credit(counter, 1000)
                            .debit(rent, 1000)
                            .debit(counter, 100)
                            .credit(till, 100)
                            .credit(veda, 35)
                            .debit(freight, 35)
                            .save()
                            .key;
    for (const char* table : {"purchase", "bpurchase"})
        db.exec(std::string("UPDATE ") + table + " SET vno = ? WHERE pno = ?", {voucher, bought.key});
    db.exec("UPDATE vouchar SET transact = 'H', from_other = 'P' WHERE vno = ?", {voucher});
    expect_every_report_agrees(company);
    const Year year = company.year();
    EXPECT_EQ(books::cash_received_register(year, {}).total, 0_d);
    EXPECT_EQ(ledger_on(year, veda, day("2025-05-10")), -35_d);
}

/// An opening bill or a purchase set by another program against an item of another party: each party's
/// ledger holds its own document whole, so the split takes nothing from the item and uses or pays nothing of
/// the document, as a payment's against another party's bill stands as its advance. Every bill is of 10/05.
/// - Asha opens at 800 on OB/1 of 1,000 in her debit and OB/2 of 200 in her credit, which sets 200 against
///   Bina's bill of 1,000: Asha 800 on every day, Bina 0, then 1,000 (the outstanding gave Asha 1,000 and
///   Bina -200, then 800).
/// - Dina opens at 500 on OB/1, set for 100 against Kavi's OB/1 of 200 in his credit: Dina 500 and Kavi -200
///   (it gave 400 and -100).
/// - Veda sells us 1,000 and his purchase sets 300 against Cara's bill of 1,000: we owe Veda 1,000 and Cara
///   owes 1,000 from 10/05 (it gave -700 and 700), the purchase paid 0.
/// Bina merged into Asha and Cara into Veda, the bills are one account's: OB/2 takes its 200 from the bill
/// and the purchase is paid 300 by Cara's, now Veda's.
TEST(RareAccounts, AnOpeningBillOrPurchaseSetAgainstAnotherPartysItemTakesNothingFromIt) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -1100);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int kavi = books.customer("Kavi", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.opening_bill(asha, "OB/1", "2025-03-10", 1000);
    const samples::Saved asha_ob2 = books.opening_bill(asha, "OB/2", "2025-03-11", -200);
    const samples::Saved dina_ob1 = books.opening_bill(dina, "OB/1", "2025-03-10", 500);
    const samples::Saved kavi_ob1 = books.opening_bill(kavi, "OB/1", "2025-03-10", -200);
    const samples::Saved bina_a1 = books.sale(bina, "2025-05-10").line("Zinc", 10, 100).save();
    const samples::Saved cara_a1 = books.sale(cara, "2025-05-10").line("Zinc", 10, 100).save();
    const samples::Saved veda_p = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
    const auto store_split = [&](char kind, int settler, char item, int number, Decimal amount) {
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES (?, ?, ?, ?, ?)",
            {QString(QChar::fromLatin1(kind)), settler, QString(QChar::fromLatin1(item)), number, amount});
    };
    store_split('O', asha_ob2.key, 'S', bina_a1.key, 200);
    store_split('O', dina_ob1.key, 'O', kavi_ob1.key, 100);
    store_split('P', veda_p.key, 'S', cara_a1.key, 300);
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company, {owing_by_ledger("Asha", asha, false, {{"2025-05-09", 800}, {"2026-03-31", 800}}),
                  owing_by_ledger("Bina", bina, false, {{"2025-05-09", 0}, {"2025-05-10", 1000}}),
                  owing_by_ledger("Dina", dina, false, {{"2025-05-09", 500}, {"2026-03-31", 500}}),
                  owing_by_ledger("Kavi", kavi, false, {{"2025-05-09", -200}, {"2026-03-31", -200}}),
                  owing_by_ledger("Cara", cara, false, {{"2025-05-09", 0}, {"2026-03-31", 1000}}),
                  owing_by_ledger("Veda", veda, true, {{"2025-05-09", 0}, {"2026-03-31", -1000}})});
    for (const auto& [what, table, key, number] :
         {std::tuple{"Bina's bill", "c_order", "order_no", bina_a1.key},
          {"Cara's bill", "c_order", "order_no", cara_a1.key},
          {"Veda's purchase", "purchase", "pno", veda_p.key}})
        EXPECT_EQ(stored_figure(db, table, key, number), 0_d) << what;
    one_balance::expect_the_carry_agrees(company);

    masters::merge_accounts(db, bina, asha);
    masters::merge_accounts(db, cara, veda);
    for (const auto& [what, table, key, number, paid] :
         {std::tuple{"Bina's bill", "c_order", "order_no", bina_a1.key, 200_d},
          {"Cara's bill", "c_order", "order_no", cara_a1.key, 300_d},
          {"Veda's purchase", "purchase", "pno", veda_p.key, 300_d}})
        EXPECT_EQ(stored_figure(db, table, key, number), paid) << what;
    const Year year = company.year();
    EXPECT_EQ(disagreements(year), "");
    expect_owed(year, {{"Asha", asha, false, "2025-05-09", 800_d},
                       {"Asha", asha, false, "2026-03-31", 1800_d},
                       {"Veda", veda, true, "2026-03-31", 0_d}});
    EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
    one_balance::expect_correction_keeps_and_reports_agree(db, year);
}

/// Cara's opening bills of 10/03 and 11/03 as another program sets one against her bill: OB/1 of 600 in her
/// debit and OB/2 of 100 in her credit, set against her bill of 1,000 of 10/05, paid 100 once corrected. It
/// gives OB/2 and the bill.
std::pair<samples::Saved, samples::Saved>
opening_bill_set_against_her_bill(TestCompany& company, samples::Books& books, int party) {
    db::Connection& db = company.db();
    books.opening_bill(party, "OB/1", "2025-03-10", 600);
    const samples::Saved bill = books.opening_bill(party, "OB/2", "2025-03-11", -100);
    const samples::Saved set_against = books.sale(party, "2025-05-10").line("Zinc", 10, 100).save();
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 100)",
        {bill.key, set_against.key});
    correct_as_the_next_opening_does(company);
    EXPECT_EQ(stored_figure(db, "c_order", "order_no", set_against.key), 100_d);
    return {bill, set_against};
}

/// An opening bill that another program turns to the other side of its party's account, or gives to another
/// party, changes what it and the money set against it take: the books are marked for the balance correction,
/// which works the paid figures out afresh (unmarked, they stood at 100 and 300). Each bill is of 10/05.
/// - Cara opens at 500 on OB/1 of 600 in her debit and OB/2 of 100 in her credit, set against her bill of
///   1,000, paid 100; OB/2 turned into her debit with her opening made 700: the bill paid 0, 700 then 1,700.
/// - Asha opens at 500 on OB/1 and pays 300 against it; OB/1 and her opening turned to her credit: -500, then
///   -800 (her money stands on account), the opening paid 0.
/// - Bina opens at 500 on OB/1 and pays 300 against it; OB/1 given to Kavi with the 500 of her opening: Bina
///   0, then -300, Kavi 500, the opening paid 0.
/// - Lata's OB/1 of no nature given her own debit nature, and Mira's renumbered OB/9 for 550, mark nothing
///   and move no paid figure (guards).
TEST(RareAccounts, AnOpeningBillTurnedOrMovedByAnotherProgramIsCorrected) {
    const AuditDays days("09/05,10/05,31/03");
    struct Case {
        const char* name;
        bool marks;
        Decimal before, after, paid;
    };
    for (const Case& c :
         {Case{"Cara", true, 700, 1700, 0}, Case{"Asha", true, -500, -800, 0}, Case{"Bina", true, 0, -300, 0},
          Case{"Lata", false, 500, 200, 300}, Case{"Mira", false, 500, 200, 300}}) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int party = books.customer(c.name, {{"balmthd", "B"}});
        const int kavi = books.customer("Kavi", {{"balmthd", "B"}});
        samples::Saved bill;
        samples::Saved set_against;
        if (name == "Cara") {
            std::tie(bill, set_against) = opening_bill_set_against_her_bill(company, books, party);
        } else {
            bill =
                books.opening_bill(party, "OB/1", "2025-03-10", 500, {{"nature", name == "Lata" ? "" : "D"}});
            books.receipt(party, "2025-05-10", 300).settles(bill, 300).save();
            EXPECT_EQ(stored_figure(db, "led_dbf", "ledcode", party, "ob_paid"), 300_d);
        }
        ASSERT_FALSE(marked_for_correction(db));
        if (name == "Cara") {
            db.exec("UPDATE op_date SET nature = 'D' WHERE o_rec_no = ?", {bill.key});
            db.exec("UPDATE led_dbf SET opbal = 700 WHERE ledcode = ?", {party});
        } else if (name == "Asha") {
            db.exec("UPDATE op_date SET nature = 'C' WHERE o_rec_no = ?", {bill.key});
            db.exec("UPDATE led_dbf SET opbalnat = 'C' WHERE ledcode = ?", {party});
        } else if (name == "Bina") {
            db.exec("UPDATE op_date SET ledcode = ? WHERE o_rec_no = ?", {kavi, bill.key});
            db.exec("UPDATE led_dbf SET opbal = IF(ledcode = ?, 0, 500) WHERE ledcode IN (?, ?)",
                    {party, party, kavi});
        } else if (name == "Lata") {
            db.exec("UPDATE op_date SET nature = 'D' WHERE o_rec_no = ?", {bill.key});
        } else {
            db.exec("UPDATE op_date SET bill_no = 'OB/9', amount = 550 WHERE o_rec_no = ?", {bill.key});
            db.exec("UPDATE led_dbf SET opbal = 550 WHERE ledcode = ?", {party});
        }
        EXPECT_EQ(marked_for_correction(db), c.marks);
        if (marked_for_correction(db))
            correct_as_the_next_opening_does(company);
        if (name == "Cara")
            EXPECT_EQ(stored_figure(db, "c_order", "order_no", set_against.key), c.paid);
        else
            EXPECT_EQ(stored_figure(db, "led_dbf", "ledcode", party, "ob_paid"), c.paid);
        const Decimal shift = name == "Mira" ? Decimal(50) : Decimal();
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
        expect_balances(
            year, {{c.name, party, {{"2025-05-09", c.before + shift}, {"2025-05-10", c.after + shift}}}});
        expect_owed(year, {{c.name, party, false, "2025-05-09", c.before + shift},
                           {c.name, party, false, "2026-03-31", c.after + shift}});
        if (name == "Bina")
            expect_owed(year, {{"Kavi", kavi, false, "2026-03-31", 500_d}});
    }
}

/// A salesman's own bills of a customer take what her opening bills of his set against her other items, as
/// her outstanding does. Every item is of 10/05; another program writes each split.
/// - Gita, Ravi's, opens at 300 on OB/1 of 500 in her debit and OB/2 of 200 in her credit, both his, OB/2 set
///   for 200 against his bill to her of 1,000: 300, then 1,300 (OB/2 used whole, the bill paid 200).
/// - Hema, Ravi's, opens at 500 on OB/1, his, set for 100 against her later purchase of 400 from her: her
///   ledger 500, then 100; his bills of her 400 on both days, OB/1 less what it set, while her outstanding
///   holds the 100 on account until the purchase's day (the purchase is no bill of his; a guard).
TEST(RareAccounts, ASalesmansOpeningBillsSetAgainstHisCustomersItemsCountInHisBills) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -800);
    const int ravi = books.salesman("Ravi");
    const int gita = books.customer("Gita", {{"balmthd", "B"}, {"mr_code", ravi}});
    const int hema = books.customer("Hema", {{"balmthd", "B"}, {"mr_code", ravi}});
    books.opening_bill(gita, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved gita_ob2 =
        books.opening_bill(gita, "OB/2", "2025-03-11", -200, {{"rep_code", ravi}});
    const samples::Saved hema_ob1 = books.opening_bill(hema, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved gita_a1 = books.sale(gita, "2025-05-10").line("Zinc", 10, 100).save();
    const samples::Saved hema_p = books.purchase(hema, "2025-05-10").line("Zinc", 4, 100).save();
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 200),"
        " ('O', ?, 'P', ?, 100)",
        {gita_ob2.key, gita_a1.key, hema_ob1.key, hema_p.key});
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company, {owing_by_ledger("Gita", gita, false, {{"2025-05-09", 300}, {"2025-05-10", 1300}}),
                  owing_by_ledger("Hema", hema, false, {{"2025-05-09", 500}, {"2025-05-10", 100}})});
    for (const auto& [name, party, on, owed] : {std::tuple("Gita", gita, "2025-05-09", 300_d),
                                                {"Gita", gita, "2026-03-31", 1300_d},
                                                {"Hema", hema, "2025-05-09", 400_d},
                                                {"Hema", hema, "2026-03-31", 400_d}}) {
        SCOPED_TRACE(name);
        expect_salesmans_bills(company.year(), ravi, party, on, owed);
    }
}

/// What settles against an item that owes nothing in the fixtures below: money of 500 (450 against the
/// party's bill or purchase), a note of 100, a journal line of 100 crediting the party, or a purchase of 500
/// from her (set against the item before it stops owing, or after).
enum class ItemSettler { money, note, line, purchase, purchase_before };

/// Saves on 10/04 the settler of a party's item beside `billed`, and gives the kind it is set by as a split
/// (`kind`).
samples::Saved save_settler(db::Connection& db, samples::Books& books, int party, bool supplier,
                            ItemSettler settler, const samples::Saved& billed, int rebate, char& kind) {
    kind = 'D';
    switch (settler) {
    case ItemSettler::money:
        return supplier ? books.payment(party, "2025-04-10", 500).settles(billed, 450).save()
                        : books.receipt(party, "2025-04-10", 500).settles(billed, 450).save();
    case ItemSettler::note:
        kind = 'R';
        return (supplier ? books.debit_note_to(party, "2025-04-10", rebate)
                         : books.credit_note_to(party, "2025-04-10", rebate))
            .line("Zinc", 1, 100)
            .save();
    case ItemSettler::line: {
        kind = 'V';
        books.voucher("2025-04-10").debit(rebate, 100).credit(party, 100).save();
        samples::Saved line;
        line.key = db.value<int>("SELECT MAX(v_rec_no) FROM vouchar WHERE ledcode = ?", {party});
        return line;
    }
    case ItemSettler::purchase:
    case ItemSettler::purchase_before:
        kind = 'P';
        return books.purchase(party, "2025-04-10").line("Zinc", 5, 100).save();
    }
    return {};
}

/// Another program sets 50 of the settler against the item of kind `item_kind`: of money, what stood on
/// account.
void set_fifty_against(db::Connection& db, char kind, const samples::Saved& settler, char item_kind,
                       const samples::Saved& item) {
    db.exec("DELETE FROM rct_det WHERE vrec_type = ? AND v_rec_no = ? AND sorc_type = 'A'",
            {std::string(1, kind), settler.key});
    db.insert("rct_det", {{"vrec_type", kind},
                          {"v_rec_no", settler.key},
                          {"sorc_type", item_kind},
                          {"sorc_rec", item.key},
                          {"amount", 50}});
}

/// Checks the parties of a fixture where another program set 50 against an item of 100 of 08/04 that owes
/// nothing (`counts` false) or that owes again (`counts` true), beside a bill of 1,000 of 05/04: what each
/// owes on 07/04, 08/04, 10/04 and 31/03, `left` of the 1,000 from 10/04 and the item's 100 where it counts,
/// on both sides and by the ledger audit, and the 50 of each party that set money among the advances while
/// the item owes nothing.
template <class Party>
void expect_owing_beside_an_item(TestCompany& company, const std::vector<Party>& parties, bool counts) {
    std::vector<Owing> owing;
    const Decimal item = counts ? 100_d : 0_d;
    for (const Party& party : parties)
        owing.push_back({party.name,
                         party.code,
                         party.supplier,
                         {{"2025-04-07", 1000_d},
                          {"2025-04-08", 1000_d + item},
                          {"2025-04-10", party.left + item},
                          {"2026-03-31", party.left + item}}});
    std::map<int, Decimal> advances;
    for (const AdvanceRow& row : unadjusted_advances(company.db()))
        advances[row.ledcode] += row.amount;
    for (const Party& party : parties) {
        if (party.settler == decltype(party.settler)::money) {
            EXPECT_EQ(advances[party.code], counts ? 0_d : 50_d) << party.name;
        }
    }
    expect_owing_on_both_sides(company, owing);
    EXPECT_THAT(samples::ledger_faults(company.db()), testing::IsEmpty());
}

/// Money, notes, voucher lines and purchases that another program set against a cancelled bill, purchase or
/// note, which posts nothing, take nothing from it: money, a credit note and a line keep it as their advance,
/// a debit note stands open by it and a purchase is paid nothing by it; once the item is live again by its
/// mark, it takes what they set. Each party is billed 1,000 on 05/04 (a supplier sells us 1,000) and has an
/// item of 100 of 08/04, cancelled by its mark: Asha and Veda a bill or purchase, Bina our debit note, Wira
/// our credit note. Asha, Bina, Veda and Wira pay or are paid 500 on 10/04, 450 against the first bill or
/// purchase and 50 on account, which another program then sets against the cancelled item; Cara has our
/// credit note of 100, Xena our debit note of 100 and Gita a journal crediting her 100, each of 10/04, set
/// for 50 against a cancelled bill or purchase; Dina sells us 500 on 10/04, set for 50 against her cancelled
/// bill; Ella sells us 500 on 10/04, set for 50 against her bill of 08/04 while it was live, and the bill is
/// then cancelled (the split goes with the cancel). Cancelled: 1,000 on 07/04 and 08/04; 500 from 10/04 for
/// the money and the purchases, 900 for the notes and the journal; Dina's and Ella's purchases paid 0 (Dina's
/// was paid 50; the outstanding gave 550 for the money and Dina, 950 for the notes and the journal, as the
/// 50 was taken from the cancelled item). The money's 50 is among the advances. Live again: 1,100 on 08/04,
/// 600 and 1,000 from 10/04; Dina's purchase paid 50, Ella's 0, and no advance is left.
TEST(RareAccounts, WhatIsSetAgainstACancelledItemTakesNothingFromItUntilItIsLiveAgain) {
    const AuditDays days("07/04,08/04,10/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int rebate = books.expense("Rebate");
    struct Party {
        const char* name;
        bool supplier;
        ItemSettler settler;
        bool note_item;
        Decimal left; ///< of the 1,000 once the settler stands, 500 or 900
        int code = 0;
        samples::Saved item, settler_saved;
    };
    std::vector<Party> parties{{"Asha", false, ItemSettler::money, false, 500_d},
                               {"Bina", false, ItemSettler::money, true, 500_d},
                               {"Cara", false, ItemSettler::note, false, 900_d},
                               {"Dina", false, ItemSettler::purchase, false, 500_d},
                               {"Ella", false, ItemSettler::purchase_before, false, 500_d},
                               {"Gita", false, ItemSettler::line, false, 900_d},
                               {"Veda", true, ItemSettler::money, false, 500_d},
                               {"Wira", true, ItemSettler::money, true, 500_d},
                               {"Xena", true, ItemSettler::note, false, 900_d}};
    for (Party& party : parties) {
        party.code = party.supplier ? books.supplier(party.name, {{"balmthd", "B"}})
                                    : books.customer(party.name, {{"balmthd", "B"}});
        const samples::Saved billed =
            party.supplier ? books.purchase(party.code, "2025-04-05").line("Zinc", 10, 100).save()
                           : books.sale(party.code, "2025-04-05").line("Zinc", 10, 100).save();
        party.item = party.note_item
                         ? (party.supplier ? books.credit_note_to(party.code, "2025-04-08", rebate)
                                           : books.debit_note_to(party.code, "2025-04-08", rebate))
                               .line("Zinc", 1, 100)
                               .save()
                     : party.supplier ? books.purchase(party.code, "2025-04-08").line("Zinc", 1, 100).save()
                                      : books.sale(party.code, "2025-04-08").line("Zinc", 1, 100).save();
        char kind = 'D';
        party.settler_saved =
            save_settler(db, books, party.code, party.supplier, party.settler, billed, rebate, kind);
        if (party.settler != ItemSettler::purchase_before)
            books.cancel_by_its_mark(party.item);
        set_fifty_against(db, kind, party.settler_saved,
                          party.note_item  ? 'R'
                          : party.supplier ? 'P'
                                           : 'S',
                          party.item);
    }
    stock::cor_bal(company.year());
    books.cancel_by_its_mark(parties[4].item);
    const auto paid = [&](const Party& party) {
        return db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {party.settler_saved.key});
    };
    const auto expect = [&](const char* stage, bool live) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(paid(parties[3]), live ? 50_d : 0_d);
        EXPECT_EQ(paid(parties[4]), 0_d);
        expect_owing_beside_an_item(company, parties, live);
    };
    expect("cancelled", false);
    for (const Party& party : parties)
        if (party.note_item)
            db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {party.item.key});
        else if (party.supplier)
            db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {party.item.key});
        else
            db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {party.item.key});
    expect("live again", true);
    one_balance::expect_the_carry_agrees(company);
}

/// A purchase of `value` from `party` on `date`, booked through the voucher it made, whose lines `lines`
/// writes, as another program books one.
void book_through_its_voucher(db::Connection& db, samples::Books& books, int party, const char* date,
                              Decimal value, const std::function<void(samples::Entry&)>& lines) {
    const samples::Saved bought = books.purchase(party, date).line("Zinc", 1, value).cash(0).save();
    samples::Entry voucher = books.voucher(date);
    lines(voucher);
    const int vno = voucher.save().key;
    for (const char* table : {"purchase", "bpurchase"})
        db.exec(std::string("UPDATE ") + table + " SET vno = ? WHERE pno = ?", {vno, bought.key});
    db.exec("UPDATE vouchar SET transact = 'H', from_other = 'P' WHERE vno = ?", {vno});
}

/// Purchases from customers booked through the vouchers they made, each on its own day: the cash account's
/// ledger names the purchase's party on each cash line of the voucher, so the cash received register takes
/// from her what the voucher debits to cash, not her credit for the goods.
/// - Asha sells us 1,000 on 10/05; the voucher credits her 1,000 and debits Rent 900, then the till 100:
///   100 received, she is owed 1,000.
/// - Bina sells us 500 on 12/05; the voucher's first debit line is the till's 50, then Rent 450: 50 received.
/// - Cara sells us 400 on 14/05 and is paid 100 in cash on the voucher (her debit 100, the till's credit
///   100): nothing received, she is owed 300.
/// Each voucher's first debit line on cash or not, the register holds 150 in all and the till 50 on 14/05.
/// So the cash paid register pays a supplier what the voucher credits to cash: Veda sells us 1,000 on 16/05
/// and is paid 100 on the voucher, 40 out of the till and 60 from the bank: 40 paid (it gave 100), the till
/// at 10 from 16/05.
TEST(RareAccounts, APurchaseBookedThroughItsVoucherBringsInOrPaysOutWhatTheVoucherHoldsInCash) {
    const AuditDays days("11/05,13/05,14/05,16/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha");
    const int bina = books.customer("Bina");
    const int cara = books.customer("Cara");
    const int rent = books.expense("Rent");
    const int till = books.control_account("cash_ac");
    book_through_its_voucher(db, books, asha, "2025-05-10", 1000, [&](samples::Entry& v) {
        v.credit(asha, 1000).debit(rent, 900).debit(till, 100);
    });
    book_through_its_voucher(db, books, bina, "2025-05-12", 500, [&](samples::Entry& v) {
        v.debit(till, 50).credit(bina, 500).debit(rent, 450);
    });
    book_through_its_voucher(db, books, cara, "2025-05-14", 400, [&](samples::Entry& v) {
        v.credit(cara, 400).debit(rent, 400).debit(cara, 100).credit(till, 100);
    });
    const int veda = books.supplier("Veda");
    const int bank = books.bank("City Bank");
    book_through_its_voucher(db, books, veda, "2025-05-16", 1000, [&](samples::Entry& v) {
        v.credit(veda, 1000).debit(rent, 1000).debit(veda, 100).credit(till, 40).credit(bank, 60);
    });
    expect_every_report_agrees(company);
    const Year year = company.year();
    const books::ReceivedRegister received = books::cash_received_register(year, {});
    std::map<int, Decimal> by_party;
    for (const books::RegisterRow& row : received.by_party)
        by_party[row.ledcode] = row.cash;
    EXPECT_EQ(by_party[asha], 100_d);
    EXPECT_EQ(by_party[bina], 50_d);
    EXPECT_FALSE(by_party.contains(cara));
    EXPECT_EQ(received.total, 150_d);
    EXPECT_EQ(books::cash_received_register(year, {.period = {day("2025-05-11"), day("2025-05-31")}}).total,
              50_d);
    for (const auto& [party, owed] :
         {std::pair(asha, -1000_d), {bina, -500_d}, {cara, -300_d}, {veda, -900_d}})
        EXPECT_EQ(ledger_on(year, party, day("2025-05-31")), owed) << party;
    EXPECT_EQ(ledger_on(year, till, day("2025-05-14")), 50_d);
    EXPECT_EQ(ledger_on(year, till, day("2025-05-16")), 10_d);
    const books::PaidRegister paid = books::cash_paid_register(year, {});
    ASSERT_EQ(paid.by_party.size(), 1U);
    EXPECT_EQ(paid.by_party.front().ledcode, veda);
    EXPECT_EQ(paid.total, 40_d);
}

/// Cash lent on bills to the company's cash, a second till and a customer, each on branches 1 and 2, paid
/// back in cash (300), by a card settled at a bank (200), by the wallet (100), by all three, and not at all;
/// then a third till, or the second, named the company's cash. Every report agrees on every day, of each
/// branch too. Before any renaming the second till and the customer each owe 2 x (700 + 800 + 900 + 400 +
/// 1,000) = 7,600, and the company's cash stands at -2 x (200 + 100 + 300) - 20 x 1,000 + 4 x 600 = -18,800.
/// A guard.
TEST(RareAccounts, CashLentOnBillsPaidBackEachWayAgreesOnEveryBranchWhicheverTillIsTheCompanysCash) {
    const AuditDays days("09/05,10/05,14/05,20/05,31/05,03/06,08/06,31/03");
    for (const int renamed : {0, 1, 2}) {
        SCOPED_TRACE(renamed);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int till = books.control_account("cash_ac");
        const int till_2 = books.account("Till 2", db::group::cash);
        const int till_3 = books.account("Till 3", db::group::cash);
        const int asha = books.customer("Asha");
        const int wallet = books.card("Wallet");
        const int visa = books.card("Visa", books.bank("City Bank"));
        int next_day = 0;
        for (const int party : {till, till_2, asha})
            for (int paid_back = 0; paid_back < 5; ++paid_back)
                for (const int branch : {1, 2}) {
                    samples::Entry bill = books.sale(party, QDate(2025, 5, 10).addDays(next_day++))
                                              .line("Zinc", 1, 1000)
                                              .set("sale_type", 'C')
                                              .branch(branch);
                    bill.cash(paid_back == 0 || paid_back == 3 ? 300 : 0);
                    if (paid_back == 1 || paid_back == 3)
                        bill.card(visa, 200);
                    if (paid_back == 2 || paid_back == 3)
                        bill.card(wallet, 100);
                    bill.save();
                }
        if (renamed != 0) {
            db.exec("UPDATE ac_dbf SET cash_ac = ?", {renamed == 1 ? till_3 : till_2});
            correct_as_the_next_opening_does(company);
        }
        expect_every_report_agrees(company, {1, 2});
        if (renamed == 0) {
            for (const auto& [account, owes] : {std::pair(till_2, 7600_d), {asha, 7600_d}, {till, -18800_d}})
                EXPECT_EQ(ledger_on(company.year(), account, day("2026-03-31")), owes) << account;
        }
    }
}

/// Goods sent back on 05/09 to Veda and Wira (suppliers, Wira then moved into the customers' group) and to
/// Asha and Bina (customers we bought from), 200 each, credited by a credit note of 01/09, 05/09 or 12/09;
/// each sold us 1,000 on 20/08 set for 40 against the return and 100 on 16/09 set for 30 against it, and
/// each customer pays us 20 on 25/08 and 20 on 10/09, both set against it. Every report agrees on every
/// day. Veda stands at -800 / -1,000 / -1,000 on 04/09 and -800 / -800 / -1,000 on 11/09 by the credit
/// note's day, -900 at the year's end; Asha 20 and then 40 lower by her receipts. A guard.
TEST(RareAccounts, GoodsSentBackCreditedBeforeOnOrAfterTheirDayAgreeOnBothSides) {
    const AuditDays days("31/08,01/09,04/09,05/09,09/09,10/09,11/09,12/09,16/09,31/03");
    for (const auto& [credited, on_04_09, on_11_09] : {std::tuple("2025-09-01", -800_d, -800_d),
                                                       {"2025-09-05", -1000_d, -800_d},
                                                       {"2025-09-12", -1000_d, -1000_d}}) {
        SCOPED_TRACE(credited);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        db.exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int wira = books.supplier("Wira", {{"balmthd", "B"}});
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int bina = books.customer("Bina", {{"balmthd", "B"}});
        books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 10, 100).save();
        for (const int party : {veda, wira, asha, bina}) {
            const samples::Saved back =
                books.purchase_return(party, "2025-09-05").line("Zinc", 2, 100).no_stock().save();
            db.exec("UPDATE return1 SET cn_date = ? WHERE return_no = ?", {day(credited), back.key});
            for (const auto& [on, quantity, set] : {std::tuple("2025-08-20", 10, 40), {"2025-09-16", 1, 30}})
                books.purchase(party, on)
                    .line("Zinc", quantity, 100)
                    .no_stock()
                    .settles({.kind = samples::Kind::PartyNote, .key = back.key}, set)
                    .cash(0)
                    .save();
            if (party == asha || party == bina)
                for (const char* on : {"2025-08-25", "2025-09-10"}) {
                    const samples::Saved paid = books.receipt(party, on, 20).save();
                    db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND "
                            "v_rec_no = ?",
                            {back.key, paid.key});
                }
        }
        stock::cor_bal(company.year());
        db.exec("UPDATE led_dbf SET group_code = ?, org_group = ? WHERE ledcode = ?",
                {db::group::customers, db::group::customers, wira});
        correct_as_the_next_opening_does(company);
        expect_every_report_agrees(company);
        const Year year = company.year();
        for (const auto& [on, figure] :
             {std::pair("2025-09-04", on_04_09), {"2025-09-11", on_11_09}, {"2026-03-31", -900_d}}) {
            EXPECT_EQ(ledger_on(year, veda, day(on)), figure) << on;
            EXPECT_EQ(ledger_on(year, asha, day(on)), figure - (on == std::string("2025-09-04") ? 20 : 40))
                << on;
        }
    }
}

/// A salesman's opening bill of a party whose opening is set to nothing afterwards, by the clerk or by
/// another program: the ledger opens her at nothing, and the dues list reads no opening bill of a party whose
/// opening is nothing, so his own bills of her in the outstanding leave her opening bills out too. Each
/// customer, Ravi's, opens at 1,300 on OB/1 of 900, his, and OB/2 of 400 of no salesman, is billed 500 by
/// Ravi on 05/05 and pays 300 against OB/1 on 10/05.
/// - Asha's opening is then set to nothing in her debit: she owes 500, then 200, and Ravi's bills of her come
///   to 500 on both days (the outstanding of his bills gave 1,400 and 1,100).
/// - Cara's is set to nothing in her credit: the same figures.
/// - Bina's stays at 1,300: she owes 1,800, then 1,500, and his bills of her come to 1,400, then 1,100 (a
///   guard).
TEST(RareAccounts, ASalesmansOpeningBillsOfAPartyWhoseOpeningIsNothingAreNoneOfHisBills) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int capital = books.account("Capital", db::group::capital);
    const int ravi = books.salesman("Ravi");
    struct Case {
        const char* name;
        const char* opening; ///< the side of the opening set to nothing, or none to keep it
        Decimal before, after, his_before, his_after;
    };
    std::vector<Owing> owing;
    std::vector<std::pair<int, Case>> parties;
    for (const Case& c : {Case{"Asha", "D", 500, 200, 500, 500}, Case{"Cara", "C", 500, 200, 500, 500},
                          Case{"Bina", nullptr, 1800, 1500, 1400, 1100}}) {
        const int party = books.customer(c.name, {{"balmthd", "B"}, {"mr_code", ravi}});
        const samples::Saved his = books.opening_bill(party, "OB/1", "2025-03-10", 900, {{"rep_code", ravi}});
        books.opening_bill(party, "OB/2", "2025-03-12", 400);
        books.sale(party, "2025-05-05").line("Zinc", 5, 100).salesman(ravi).save();
        books.receipt(party, "2025-05-10", 300).settles(his, 300).save();
        if (c.opening)
            db.exec("UPDATE led_dbf SET opbal = 0, opbalnat = ? WHERE ledcode = ?", {c.opening, party});
        owing.push_back({c.name, party, false, {{"2025-05-09", c.before}, {"2025-05-10", c.after}}});
        parties.emplace_back(party, c);
    }
    // Bina's opening is the capital's.
    books.opening_balance(capital, -1300);
    expect_owing_on_both_sides(company, owing);
    for (const auto& [party, c] : parties) {
        SCOPED_TRACE(c.name);
        expect_salesmans_bills(company.year(), ravi, party, "2025-05-09", c.his_before);
        expect_salesmans_bills(company.year(), ravi, party, "2026-03-31", c.his_after);
    }
}

/// An opening bill that another program deletes while splits stand against it or of it leaves the paid
/// figures of the other items standing: the books are marked for the balance correction, which works them out
/// afresh (unmarked, they stood at 100 and 300). Each other item is of 10/05.
/// - Cara opens at 500 on OB/1 of 600 in her debit and OB/2 of 100 in her credit, set against her bill of
///   1,000, paid 100; OB/2 deleted with her opening made 600: the bill paid 0, 600 then 1,600.
/// - Asha opens at 500 on OB/1 and pays 300 against it; OB/1 deleted: the opening paid 0, 500 then 200.
/// - Lata opens at 500 on OB/1 and pays 300 on account; OB/1 deleted: nothing marked (a guard).
TEST(RareAccounts, AnOpeningBillDeletedByAnotherProgramIsCorrected) {
    const AuditDays days("09/05,10/05,31/03");
    struct Case {
        const char* name;
        bool marks;
        Decimal before, after, paid;
    };
    for (const Case& c : {Case{"Cara", true, 600, 1600, 0}, Case{"Asha", true, 500, 200, 0},
                          Case{"Lata", false, 500, 200, 0}}) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int party = books.customer(c.name, {{"balmthd", "B"}});
        samples::Saved bill;
        samples::Saved set_against;
        if (name == "Cara") {
            std::tie(bill, set_against) = opening_bill_set_against_her_bill(company, books, party);
        } else {
            bill = books.opening_bill(party, "OB/1", "2025-03-10", 500, {{"nature", "D"}});
            if (name == "Asha") {
                books.receipt(party, "2025-05-10", 300).settles(bill, 300).save();
                EXPECT_EQ(stored_figure(db, "led_dbf", "ledcode", party, "ob_paid"), 300_d);
            } else {
                books.receipt(party, "2025-05-10", 300).save();
            }
        }
        ASSERT_FALSE(marked_for_correction(db));
        db.exec("DELETE FROM op_date WHERE o_rec_no = ?", {bill.key});
        if (name == "Cara")
            db.exec("UPDATE led_dbf SET opbal = 600 WHERE ledcode = ?", {party});
        EXPECT_EQ(marked_for_correction(db), c.marks);
        if (marked_for_correction(db))
            correct_as_the_next_opening_does(company);
        if (name == "Cara")
            EXPECT_EQ(stored_figure(db, "c_order", "order_no", set_against.key), c.paid);
        else
            EXPECT_EQ(stored_figure(db, "led_dbf", "ledcode", party, "ob_paid"), c.paid);
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
        expect_balances(year, {{c.name, party, {{"2025-05-09", c.before}, {"2025-05-10", c.after}}}});
        expect_owed(year, {{c.name, party, false, "2025-05-09", c.before},
                           {c.name, party, false, "2026-03-31", c.after}});
    }
}

/// A bill that another program gives to another party lets go what a purchase set against it, weighed by the
/// party the bill stood on: the purchase is paid by it only while the bill is its own supplier's. Veda's
/// purchase of 1,000 of 10/05 sets 300 against a bill of 1,000 of 10/05.
/// - The bill Cara's, given to Veda: the purchase paid 0 before and after (it gave -300).
/// - The bill Veda's, paid 300 by the purchase, given to Cara: both paid 0 (the purchase kept 300).
TEST(RareAccounts, ABillMovedToAnotherPartyLetsGoAPurchasesSplitAsItStood) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "Veda's bill" : "Cara's bill");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int cara = books.customer("Cara", {{"balmthd", "B"}});
        const samples::Saved bill = books.sale(own ? veda : cara, "2025-05-10").line("Zinc", 10, 100).save();
        const samples::Saved bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
        db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)"
                " VALUES ('P', ?, 'S', ?, 300)",
                {bought.key, bill.key});
        correct_as_the_next_opening_does(company);
        const Decimal paid_before = own ? Decimal(300) : Decimal();
        EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), paid_before);
        EXPECT_EQ(stored_figure(db, "c_order", "order_no", bill.key), paid_before);
        db.exec("UPDATE c_order SET ledcode = ? WHERE order_no = ?", {own ? cara : veda, bill.key});
        if (marked_for_correction(db))
            correct_as_the_next_opening_does(company);
        EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 0_d);
        EXPECT_EQ(stored_figure(db, "bpurchase", "pno", bought.key), 0_d);
        EXPECT_EQ(stored_figure(db, "c_order", "order_no", bill.key), 0_d);
        EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
        EXPECT_EQ(disagreements(company.year()), "");
    }
}

/// A merge that gives a voucher line to the account whose purchase was set against it makes the purchase paid
/// by it: Veda's purchase of 1,000 of 10/05 sets 300 against a line of 10/05 debiting Vena 300, paid 0 while
/// the two stand apart; Vena merged into Veda: the purchase paid 300, Veda owed 700 from 10/05.
TEST(RareAccounts, AMergeGivingAVoucherLineToThePurchasesSupplierPaysThePurchase) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int vena = books.supplier("Vena", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const samples::Saved bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
    books.voucher("2025-05-10").debit(vena, 300).credit(rebate, 300).save();
    const int line = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {vena});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('P', ?, 'V', ?, 300)",
        {bought.key, line});
    correct_as_the_next_opening_does(company);
    EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 0_d);
    masters::merge_accounts(db, vena, veda);
    EXPECT_FALSE(marked_for_correction(db));
    EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 300_d);
    EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
    const Year year = company.year();
    EXPECT_EQ(disagreements(year), "");
    expect_owed(year, {{"Veda", veda, true, "2025-05-09", 0_d}, {"Veda", veda, true, "2026-03-31", 700_d}});
}

/// A voucher line that another program gives to another account lets go what a purchase set against it,
/// weighed by the account the line stood on. Veda's purchase of 1,000 of 10/05 sets 300 against a line of
/// 10/05 debiting 300:
/// - Vena's line, given to Veda: the purchase paid 0 before and after (it gave -300), Veda owed 700.
/// - Veda's line, paid 300 by the purchase, given to Vena: the purchase paid 0, Veda owed 1,000.
TEST(RareAccounts, AVoucherLineMovedToAnotherAccountLetsGoAPurchasesSplitAsItStood) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "Veda's line" : "Vena's line");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int vena = books.supplier("Vena", {{"balmthd", "B"}});
        const int rebate = books.expense("Rebate");
        const samples::Saved bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
        books.voucher("2025-05-10").debit(own ? veda : vena, 300).credit(rebate, 300).save();
        const int line = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {own ? veda : vena});
        db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)"
                " VALUES ('P', ?, 'V', ?, 300)",
                {bought.key, line});
        correct_as_the_next_opening_does(company);
        EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), own ? Decimal(300) : Decimal());
        db.exec("UPDATE vouchar SET ledcode = ? WHERE v_rec_no = ?", {own ? vena : veda, line});
        if (marked_for_correction(db))
            correct_as_the_next_opening_does(company);
        EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 0_d);
        EXPECT_EQ(stored_figure(db, "bpurchase", "pno", bought.key), 0_d);
        EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        expect_owed(year, {{"Veda", veda, true, "2026-03-31", own ? Decimal(1000) : Decimal(700)}});
    }
}

/// Money, notes, voucher lines and purchases that another program set against a stock issue or a replacement,
/// which owes nothing and posts nothing on its party, take nothing from it: money, a credit note and a line
/// keep it as their advance and a purchase is paid nothing by it; once the bill is made an ordinary one, it
/// takes what they set. Each customer is billed 1,000 on 05/04 and has a stock issue (Asha, Cara, Dina, Ella,
/// Fara, Hana) or a replacement (Bina, Gita) of 100 of 08/04. Asha and Bina pay 500 on 10/04, 450 against the
/// bill and 50 on account, which another program then sets against the stock issue or replacement; Cara has
/// our credit note of 100 and Gita a journal crediting her 100, each of 10/04, set for 50 against it; Dina
/// sells us 500 on 10/04, set for 50 against her stock issue; Ella sells us 500 on 10/04, set for 50 against
/// her bill of 08/04 while it was an ordinary one, and the bill is then made a stock issue (the split goes
/// with it); Fara sells us 500 on 10/04, set for 50 against her stock issue while it stands cancelled, and it
/// is then made live again, a stock issue still; Hana likewise against her live stock issue, which is then
/// cancelled (the split goes with the cancel) and made live again. Owing nothing: 1,000 on 07/04 and 08/04;
/// from 10/04 500 for the money and the purchases, 900 for the note and the journal; the four purchases paid
/// 0 (the outstanding gave 550 for the money and Dina, 950 for the note and the journal, as the 50 was taken
/// from the stock issue; Dina's purchase was paid 50). The money's 50 is among the advances. Made ordinary
/// bills: 1,100 on 08/04, 600 and 1,000 from 10/04; Dina's and Fara's purchases paid 50, Ella's and Hana's 0,
/// and no advance is left.
TEST(RareAccounts, WhatIsSetAgainstAStockIssueTakesNothingFromItUntilItIsAnOrdinaryBill) {
    const AuditDays days("07/04,08/04,10/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int rebate = books.expense("Rebate");
    struct Party {
        const char* name;
        char kind; ///< of the item: 'I' a stock issue, 'P' a replacement
        ItemSettler settler;
        Decimal left; ///< of the 1,000 once the settler stands, 500 or 900
        int code = 0;
        samples::Saved item, settler_saved;
        bool supplier = false;
    };
    std::vector<Party> parties{{"Asha", 'I', ItemSettler::money, 500_d},
                               {"Bina", 'P', ItemSettler::money, 500_d},
                               {"Cara", 'I', ItemSettler::note, 900_d},
                               {"Dina", 'I', ItemSettler::purchase, 500_d},
                               {"Ella", 'I', ItemSettler::purchase_before, 500_d},
                               {"Gita", 'P', ItemSettler::line, 900_d},
                               {"Fara", 'I', ItemSettler::purchase, 500_d},
                               {"Hana", 'I', ItemSettler::purchase, 500_d}};
    const auto make = [&](const Party& party, const char* kind) {
        for (const char* table : {"c_order", "bsales"})
            db.exec(std::string("UPDATE ") + table + " SET sale_type = ? WHERE order_no = ?",
                    {kind, party.item.key});
    };
    for (Party& party : parties) {
        party.code = books.customer(party.name, {{"balmthd", "B"}});
        const samples::Saved billed = books.sale(party.code, "2025-04-05").line("Zinc", 10, 100).save();
        party.item = party.settler == ItemSettler::purchase_before
                         ? books.sale(party.code, "2025-04-08").line("Zinc", 1, 100).save()
                         : books.sale(party.code, "2025-04-08")
                               .set("sale_type", party.kind)
                               .line("Zinc", 1, 100)
                               .save();
        char kind = 'D';
        party.settler_saved = save_settler(db, books, party.code, false, party.settler, billed, rebate, kind);
        if (std::string_view(party.name) == "Fara")
            books.cancel_by_its_mark(party.item);
        set_fifty_against(db, kind, party.settler_saved, 'S', party.item);
    }
    stock::cor_bal(company.year());
    make(parties[4], "I");
    // Fara's stock issue, cancelled when her purchase was set against it, is made live again, a stock issue
    // still, which pays the purchase nothing; Hana's is cancelled, which lets her purchase's split go, and
    // made live again.
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {parties[6].item.key});
    books.cancel_by_its_mark(parties[7].item);
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {parties[7].item.key});
    const auto paid = [&](const Party& party) {
        return db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {party.settler_saved.key});
    };
    const auto expect = [&](const char* stage, bool owed) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(paid(parties[3]), owed ? 50_d : 0_d);
        EXPECT_EQ(paid(parties[4]), 0_d);
        EXPECT_EQ(paid(parties[6]), owed ? 50_d : 0_d);
        EXPECT_EQ(paid(parties[7]), 0_d);
        expect_owing_beside_an_item(company, parties, owed);
    };
    expect("owing nothing", false);
    for (const Party& party : parties)
        make(party, "");
    expect("made ordinary bills", true);
    one_balance::expect_the_carry_agrees(company);
}

/// A bill of 100 of 08/04 to `party` that owes nothing: a stock issue, or a bill cancelled by its mark.
samples::Saved bill_owing_nothing(samples::Books& books, int party, bool stock_issue) {
    if (stock_issue)
        return books.sale(party, "2025-04-08").set("sale_type", 'I').line("Zinc", 1, 100).save();
    const samples::Saved bill = books.sale(party, "2025-04-08").line("Zinc", 1, 100).save();
    books.cancel_by_its_mark(bill);
    return bill;
}

/// Another program makes a bill live and an ordinary one on both sides, and gives it to `party` where that
/// is not 0.
void make_owe_again(db::Connection& db, const samples::Saved& bill, int party = 0) {
    for (const char* table : {"c_order", "bsales"})
        db.exec(
            std::string("UPDATE ") + table +
                " SET bil_status = '', sale_type = '', ledcode = IF(? > 0, ?, ledcode) WHERE order_no = ?",
            {party, party, bill.key});
}

/// A bill that comes to owe again (made live by its mark, or a stock issue made an ordinary bill) pays the
/// purchases that another program set against it while it owed nothing only where the purchase is of the
/// party it now stands on, as a purchase set against another party's live bill takes nothing and is paid
/// nothing (each party's ledger holds its own document whole). Each bill is of 100 of 08/04 and each purchase
/// of 500 of 10/04, set for 50 against the bill while it owes nothing.
/// - Asha's bill, cancelled, and Veda's purchase: made live, Asha owes 100 from 08/04 and Veda is owed 500
/// from
///   10/04, the bill and the purchase paid 0 (the purchase was paid 50, and the bill 50 on one side).
/// - Bina's stock issue and Wira's purchase: made an ordinary bill, likewise 100 and 500, both paid 0.
/// - Cara's bill, cancelled, and Xena's purchase: made live on Xena, who is then owed 500 - 100 = 400 from
///   10/04 (100 on 08/04 and 09/04), the bill and the purchase paid 50; Cara owes nothing.
/// - Yara's bill, cancelled, and her own purchase: made live on Dina, Dina owes 100 from 08/04 and Yara is
/// owed
///   500 from 10/04, both paid 0 (the purchase was paid 50).
/// While the bills owe nothing, each customer owes nothing and each supplier is owed 500 from 10/04.
TEST(RareAccounts, ABillThatComesToOweAgainPaysOnlyItsOwnPartysPurchasesSetAgainstIt) {
    const AuditDays days("07/04,08/04,10/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    const int xena = books.supplier("Xena", {{"balmthd", "B"}});
    const int yara = books.supplier("Yara", {{"balmthd", "B"}});
    struct Case {
        int billed, seller, made_on;
        bool stock_issue;
        Decimal paid; ///< of the bill and the purchase once it owes again
        samples::Saved bill, bought;
    };
    std::vector<Case> cases{{asha, veda, asha, false, 0_d},
                            {bina, wira, bina, true, 0_d},
                            {cara, xena, xena, false, 50_d},
                            {yara, yara, dina, false, 0_d}};
    for (Case& c : cases) {
        c.bill = bill_owing_nothing(books, c.billed, c.stock_issue);
        c.bought = books.purchase(c.seller, "2025-04-10").line("Zinc", 5, 100).save();
        set_fifty_against(db, 'P', c.bought, 'S', c.bill);
    }
    stock::cor_bal(company.year());
    const auto expect_paid = [&](bool owing) {
        for (const Case& c : cases) {
            const Decimal paid = owing ? c.paid : 0_d;
            EXPECT_EQ(stored_figure(db, "purchase", "pno", c.bought.key), paid) << c.bought.key;
            EXPECT_EQ(stored_figure(db, "bpurchase", "pno", c.bought.key), paid) << c.bought.key;
            EXPECT_EQ(stored_figure(db, "c_order", "order_no", c.bill.key), paid) << c.bill.key;
            EXPECT_EQ(stored_figure(db, "bsales", "order_no", c.bill.key), paid) << c.bill.key;
        }
    };
    {
        SCOPED_TRACE("owing nothing");
        expect_paid(false);
        std::vector<Owing> owing;
        for (const int party : {asha, bina, cara, dina})
            owing.push_back(
                owing_by_ledger("customer", party, false, {{"2025-04-08", 0}, {"2026-03-31", 0}}));
        for (const int party : {veda, wira, xena, yara})
            owing.push_back(owing_by_ledger("supplier", party, true,
                                            {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}}));
        expect_owing_on_both_sides(company, owing);
    }
    for (const Case& c : cases)
        make_owe_again(db, c.bill, c.made_on);
    {
        SCOPED_TRACE("owing again");
        EXPECT_FALSE(marked_for_correction(db));
        expect_paid(true);
        expect_owing_on_both_sides(
            company,
            {owing_by_ledger("Asha", asha, false,
                             {{"2025-04-07", 0}, {"2025-04-08", 100}, {"2026-03-31", 100}}),
             owing_by_ledger("Bina", bina, false,
                             {{"2025-04-07", 0}, {"2025-04-08", 100}, {"2026-03-31", 100}}),
             owing_by_ledger("Cara", cara, false, {{"2025-04-08", 0}, {"2026-03-31", 0}}),
             owing_by_ledger("Dina", dina, false,
                             {{"2025-04-07", 0}, {"2025-04-08", 100}, {"2026-03-31", 100}}),
             owing_by_ledger("Veda", veda, true,
                             {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}}),
             owing_by_ledger("Wira", wira, true,
                             {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}}),
             owing_by_ledger(
                 "Xena", xena, true,
                 {{"2025-04-07", 0}, {"2025-04-08", 100}, {"2025-04-10", -400}, {"2026-03-31", -400}}),
             owing_by_ledger("Yara", yara, true,
                             {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}})});
    }
    one_balance::expect_the_carry_agrees(company);
}

/// So a voucher line or a note that comes to pay purchases pays only its own party's: each purchase is of
/// 500 of 10/04 and set for 50, by another program, against another supplier's item of 100.
/// - Vena's line crediting her (a journal of 10/04 debiting Rebate), with Veda's purchase set against it,
/// turned
///   by another program to debit her: Vena owes 100 from 10/04, Veda is owed 500, the purchase paid 0 (it was
///   paid 50).
/// - Vina's line debiting her, with Vera's purchase set against it, deleted with its journal: Vina 0, Vera
/// 500,
///   paid 0.
/// - Our debit note of 100 to Wira of 08/04, cancelled, with Vida's purchase set against it, made live again:
///   Wira owes 100 from 08/04, Vida is owed 500, the purchase paid 0 and the note used 0 (each was 50).
TEST(RareAccounts, ALineOrNoteThatComesToPayPurchasesPaysOnlyItsOwnPartys) {
    const AuditDays days("07/04,08/04,10/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int rebate = books.expense("Rebate");
    const int vena = books.supplier("Vena", {{"balmthd", "B"}});
    const int vina = books.supplier("Vina", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int vera = books.supplier("Vera", {{"balmthd", "B"}});
    const int vida = books.supplier("Vida", {{"balmthd", "B"}});
    books.voucher("2025-04-10").debit(rebate, 100).credit(vena, 100).save();
    books.voucher("2025-04-10").debit(vina, 100).credit(rebate, 100).save();
    const auto line_of = [&](int party) {
        samples::Saved line;
        line.key = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {party});
        return line;
    };
    const samples::Saved vena_line = line_of(vena);
    const samples::Saved vina_line = line_of(vina);
    const samples::Saved note = books.debit_note_to(wira, "2025-04-08", rebate).line("Zinc", 1, 100).save();
    books.cancel_by_its_mark(note);
    const samples::Saved veda_bought = books.purchase(veda, "2025-04-10").line("Zinc", 5, 100).save();
    const samples::Saved vera_bought = books.purchase(vera, "2025-04-10").line("Zinc", 5, 100).save();
    const samples::Saved vida_bought = books.purchase(vida, "2025-04-10").line("Zinc", 5, 100).save();
    set_fifty_against(db, 'P', veda_bought, 'V', vena_line);
    set_fifty_against(db, 'P', vera_bought, 'V', vina_line);
    set_fifty_against(db, 'P', vida_bought, 'R', note);
    stock::cor_bal(company.year());
    const int journal = db.value<int>("SELECT vno FROM vouchar WHERE v_rec_no = ?", {vena_line.key});
    db.exec("UPDATE vouchar SET cr_dr = IF(cr_dr = 'C', 'D', 'C') WHERE vno = ?", {journal});
    db.exec(
        "DELETE FROM vouchar WHERE vno = (SELECT vno FROM (SELECT vno FROM vouchar WHERE v_rec_no = ?) v)",
        {vina_line.key});
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {note.key});
    EXPECT_FALSE(marked_for_correction(db));
    for (const samples::Saved& bought : {veda_bought, vera_bought, vida_bought}) {
        EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 0_d) << bought.key;
        EXPECT_EQ(stored_figure(db, "bpurchase", "pno", bought.key), 0_d) << bought.key;
    }
    EXPECT_EQ(stored_figure(db, "return1", "return_no", note.key, "adj_amt"), 0_d);
    expect_owing_on_both_sides(
        company,
        {owing_by_ledger("Vena", vena, true, {{"2025-04-09", 0}, {"2025-04-10", 100}, {"2026-03-31", 100}}),
         owing_by_ledger("Vina", vina, true, {{"2025-04-10", 0}, {"2026-03-31", 0}}),
         owing_by_ledger("Wira", wira, true, {{"2025-04-07", 0}, {"2025-04-08", 100}, {"2026-03-31", 100}}),
         owing_by_ledger("Veda", veda, true, {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}}),
         owing_by_ledger("Vera", vera, true, {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}}),
         owing_by_ledger("Vida", vida, true,
                         {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}})});
}

/// A salesman's own bills take nothing of his stock issues or cancelled bills, nor of what another program
/// set against them, and take it once the item owes again. Each of Ravi's customers is billed 1,000 on 05/04
/// by him and has an item of his of 100 of 08/04 that owes nothing, and 50 is set against it on 10/04.
/// - Gita's stock issue and Hema's cancelled bill, against which their purchases of 500 set 50: his bills
///   1,000 on 09/04 and 31/03; made an ordinary bill or live again, 1,100 and 1,050.
/// - Ira's stock issue and Juhi's cancelled bill, against which their receipts of 500 (450 against the bill)
///   set 50, which stands on account while the item owes nothing: made an ordinary bill or live again, his
///   bills 1,100 on 09/04 and 600 on 31/03.
TEST(RareAccounts, ASalesmansBillsTakeWhatIsSetAgainstHisItemsOnceTheyOweAgain) {
    const AuditDays days("07/04,08/04,10/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int ravi = books.salesman("Ravi");
    struct Case {
        const char* name;
        bool cancelled, purchase;
        Decimal after;
        int code = 0;
        samples::Saved bill, item;
    };
    std::vector<Case> cases{{"Gita", false, true, 1050_d},
                            {"Hema", true, true, 1050_d},
                            {"Ira", false, false, 600_d},
                            {"Juhi", true, false, 600_d}};
    for (Case& c : cases) {
        c.code = books.customer(c.name, {{"balmthd", "B"}, {"mr_code", ravi}});
        c.bill = books.sale(c.code, "2025-04-05").line("Zinc", 10, 100).save();
        c.item = bill_owing_nothing(books, c.code, !c.cancelled);
        if (c.purchase)
            set_fifty_against(db, 'P', books.purchase(c.code, "2025-04-10").line("Zinc", 5, 100).save(), 'S',
                              c.item);
        else
            set_fifty_against(db, 'D', books.receipt(c.code, "2025-04-10", 500).settles(c.bill, 450).save(),
                              'S', c.item);
    }
    stock::cor_bal(company.year());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.purchase) {
            expect_salesmans_bills(company.year(), ravi, c.code, "2025-04-09", 1000_d);
            expect_salesmans_bills(company.year(), ravi, c.code, "2026-03-31", 1000_d);
        }
        make_owe_again(db, c.item);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_salesmans_bills(company.year(), ravi, c.code, "2025-04-09", 1100_d);
        expect_salesmans_bills(company.year(), ravi, c.code, "2026-03-31", c.after);
    }
    EXPECT_EQ(disagreements(company.year()), "");
}

/// Another program sets 200 of an opening bill against an item of kind `item_kind`.
void set_opening_bill_against(db::Connection& db, const samples::Saved& opening_bill, char item_kind,
                              const samples::Saved& item) {
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, ?, ?, 200)",
        {opening_bill.key, std::string(1, item_kind), item.key});
}

/// An opening bill that another program set against a bill owing nothing has used nothing of itself until the
/// bill owes again, as it keeps no advance. Each customer, Ravi's, opens at 300 on OB/1 of 500 in her debit
/// and OB/2 of 200 in her credit, both his, and is billed 1,000 by him on 10/05 on a bill that owes nothing,
/// against which OB/2 is set for 200: Asha's cancelled, Bina's a stock issue. Veda, a supplier, is owed 300
/// on OB/1 of 500 in his credit and OB/2 of 200 in his debit, set for 200 against his cancelled purchase of
/// 1,000 of 10/05. Owing nothing: 300 on every day, in each ledger, outstanding and his bills (the
/// outstanding gave 500). Made live or an ordinary bill: 300 on 09/05 and 1,300 from 10/05, OB/2 used 200 and
/// the bill or purchase paid 200. Each stage in its books, carried into the next year.
TEST(RareAccounts, AnOpeningBillSetAgainstABillOwingNothingHasUsedNothingUntilItOwes) {
    const AuditDays days("09/05,10/05,31/03");
    for (const bool owe_again : {false, true}) {
        SCOPED_TRACE(owe_again ? "owing again" : "owing nothing");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        books.opening_balance(books.account("Capital", db::group::capital), -300);
        books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
        const int ravi = books.salesman("Ravi");
        const int from = owe_again ? 1300 : 300;
        std::vector<Owing> owing;
        for (const auto& [name, stock_issue] : {std::pair("Asha", false), {"Bina", true}}) {
            const int code = books.customer(name, {{"balmthd", "B"}, {"mr_code", ravi}});
            books.opening_bill(code, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
            const samples::Saved ob2 =
                books.opening_bill(code, "OB/2", "2025-03-11", -200, {{"rep_code", ravi}});
            const samples::Saved bill =
                stock_issue
                    ? books.sale(code, "2025-05-10").set("sale_type", 'I').line("Zinc", 10, 100).save()
                    : books.sale(code, "2025-05-10").line("Zinc", 10, 100).save();
            if (!stock_issue)
                books.cancel_by_its_mark(bill);
            set_opening_bill_against(db, ob2, 'S', bill);
            stock::cor_bal(company.year());
            if (owe_again) {
                make_owe_again(db, bill);
                EXPECT_EQ(stored_figure(db, "c_order", "order_no", bill.key), 200_d) << name;
            }
            owing.push_back(owing_by_ledger(
                name, code, false, {{"2025-05-09", 300}, {"2025-05-10", from}, {"2026-03-31", from}}));
            SCOPED_TRACE(name);
            expect_salesmans_bills(company.year(), ravi, code, "2025-05-09", 300_d);
            expect_salesmans_bills(company.year(), ravi, code, "2026-03-31", Decimal(from));
        }
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        books.opening_bill(veda, "OB/1", "2025-03-10", -500);
        const samples::Saved ob2 = books.opening_bill(veda, "OB/2", "2025-03-11", 200);
        const samples::Saved bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
        books.cancel_by_its_mark(bought);
        set_opening_bill_against(db, ob2, 'P', bought);
        stock::cor_bal(company.year());
        if (owe_again) {
            db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
            EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 200_d);
        }
        owing.push_back(owing_by_ledger(
            "Veda", veda, true, {{"2025-05-09", -300}, {"2025-05-10", -from}, {"2026-03-31", -from}}));
        expect_owing_on_both_sides(company, owing);
        one_balance::expect_the_carry_agrees(company);
    }
}

/// Cash paid out on the voucher that a purchase made, for something other than the supplier (freight), is no
/// payment of his: his ledger shows none, and the cash paid register lists none, though the cash account's
/// ledger names him on it as on every line of that voucher.
/// - Veda sells us 1,000 on 10/05, booked by a voucher crediting him 1,000 against Rent and paying Freight 75
///   out of the till: nothing paid to him, he is owed 1,000, the till stands at -75.
/// - Wira sells us 500 on 12/05, booked by a voucher crediting him 500 against Rent, debiting him 100 and
///   Freight 40, paid 140 out of the till: 100 paid to him, he is owed 400, the till at -215.
/// The register holds 100 in all, and each report agrees (the audit took the 75 and 140 as paid to them).
TEST(RareAccounts, CashPaidOnAPurchasesVoucherForFreightPaysNothingToTheSupplier) {
    const AuditDays days("09/05,10/05,12/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda");
    const int wira = books.supplier("Wira");
    const int rent = books.expense("Rent");
    const int freight = books.expense("Freight");
    const int till = books.control_account("cash_ac");
    book_through_its_voucher(db, books, veda, "2025-05-10", 1000, [&](samples::Entry& v) {
        v.credit(veda, 1000).debit(rent, 1000).debit(freight, 75).credit(till, 75);
    });
    book_through_its_voucher(db, books, wira, "2025-05-12", 500, [&](samples::Entry& v) {
        v.credit(wira, 500).debit(rent, 500).debit(wira, 100).debit(freight, 40).credit(till, 140);
    });
    expect_every_report_agrees(company);
    const Year year = company.year();
    const books::PaidRegister paid = books::cash_paid_register(year, {});
    ASSERT_EQ(paid.by_party.size(), 1U);
    EXPECT_EQ(paid.by_party.front().ledcode, wira);
    EXPECT_EQ(paid.total, 100_d);
    EXPECT_EQ(books::cash_paid_register(year, {.period = {day("2025-05-10"), day("2025-05-11")}}).total, 0_d);
    expect_balances(year, {{"Veda", veda, {{"2025-05-10", -1000_d}}},
                           {"Wira", wira, {{"2025-05-12", -400_d}}},
                           {"till", till, {{"2025-05-10", -75_d}, {"2025-05-12", -215_d}}},
                           {"Freight", freight, {{"2026-03-31", 115_d}}}});
}

/// A salesman's opening bill in the credit of a customer of no opening side (her opening counts in no book),
/// set by another program against her bill: it counts nothing itself, but what it set still comes off the
/// bill, so his bills of her stand as her ledger does. Esha, Ravi's, holds OB/1 of 500 in her debit and OB/2
/// of 200 in her credit, both his; he bills her 1,000 on 10/05, OB/2 is set for 200 against that bill, and
/// she pays 100 against OB/1 on 20/05. Her ledger, her outstanding and his bills of her, in his dues list and
/// in the outstanding of his bills: 0 on 09/05, 1,000 on 10/05 and 19/05, 900 from 20/05 (his dues list gave
/// 800 and 700, leaving out what OB/2 used).
TEST(RareAccounts, ASalesmansCreditOpeningBillOfAPartyOfNoSideStandsByWhatItSetInHisBills) {
    const AuditDays days("09/05,10/05,19/05,20/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int ravi = books.salesman("Ravi");
    const int esha = books.customer("Esha", {{"balmthd", "B"}, {"mr_code", ravi}});
    const samples::Saved ob1 = books.opening_bill(esha, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved ob2 = books.opening_bill(esha, "OB/2", "2025-03-11", -200, {{"rep_code", ravi}});
    db.exec("UPDATE led_dbf SET opbalnat = '' WHERE ledcode = ?", {esha});
    const samples::Saved bill = books.sale(esha, "2025-05-10").line("Zinc", 10, 100).salesman(ravi).save();
    books.receipt(esha, "2025-05-20", 100).settles(ob1, 100).save();
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 200)",
        {ob2.key, bill.key});
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company, {owing_by_ledger(
                     "Esha", esha, false,
                     {{"2025-05-09", 0}, {"2025-05-10", 1000}, {"2025-05-19", 1000}, {"2025-05-20", 900}})});
    for (const auto& [on, owed] : {std::pair("2025-05-09", 0_d),
                                   {"2025-05-10", 1000_d},
                                   {"2025-05-19", 1000_d},
                                   {"2026-03-31", 900_d}})
        expect_salesmans_bills(company.year(), ravi, esha, on, owed);
}

/// What an opening bill that is none of a salesman's bills set against his bill dated after the day stands on
/// account in none of his bills until then, as the bill itself stands in none: in his dues list and in the
/// outstanding of his bills alike (the outstanding gave it as an advance). Ravi bills each customer, his,
/// 1,000 on 10/05, and OB/2 of 200 in her credit is set for 200 against that bill.
/// - Esha opens at nothing (another program set her opening to 0) beside OB/1 of 500 in her debit and OB/2,
///   both his: his bills of her 0 on 09/05 (the outstanding gave -200), and from 10/05 800, the bill less
///   what OB/2 set, as his list reads no opening bill of an opening of nothing; her ledger 0, then 1,000.
/// - Gita opens at 300 on OB/1 of 500 in her debit, his, and OB/2, Mohan's: his bills of her 500 on 09/05 (it
///   gave 300) and 1,300 from 10/05; her ledger 300, then 1,300. Mohan's bills of her hold OB/2 by what it
///   has not used by the day: -200 on 09/05 (the outstanding of his bills gave 0, as it took the bill's split
///   whatever its day), 0 from 10/05.
TEST(RareAccounts, WhatAnOpeningBillOfNoneOfHisBillsSetAgainstHisLaterBillStandsInNoneOfThem) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int capital = books.account("Capital", db::group::capital);
    const int ravi = books.salesman("Ravi");
    const int mohan = books.salesman("Mohan");
    struct Case {
        const char* name;
        int their_salesman; ///< of OB/2
        bool opens_at_nothing;
        Decimal before, after, his_before, his_after;
    };
    std::vector<Owing> owing;
    std::vector<std::pair<int, Case>> parties;
    for (const Case& c :
         {Case{"Esha", ravi, true, 0, 1000, 0, 800}, Case{"Gita", mohan, false, 300, 1300, 500, 1300}}) {
        const int party = books.customer(c.name, {{"balmthd", "B"}, {"mr_code", ravi}});
        books.opening_bill(party, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
        const samples::Saved ob2 =
            books.opening_bill(party, "OB/2", "2025-03-11", -200, {{"rep_code", c.their_salesman}});
        if (c.opens_at_nothing)
            db.exec("UPDATE led_dbf SET opbal = 0, opbalnat = 'D' WHERE ledcode = ?", {party});
        const samples::Saved bill =
            books.sale(party, "2025-05-10").line("Zinc", 10, 100).salesman(ravi).save();
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 200)",
            {ob2.key, bill.key});
        owing.push_back({c.name, party, false, {{"2025-05-09", c.before}, {"2025-05-10", c.after}}});
        parties.emplace_back(party, c);
    }
    // Gita's opening is the capital's.
    books.opening_balance(capital, -300);
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
    for (const auto& [party, c] : parties) {
        SCOPED_TRACE(c.name);
        expect_salesmans_bills(company.year(), ravi, party, "2025-05-09", c.his_before);
        expect_salesmans_bills(company.year(), ravi, party, "2026-03-31", c.his_after);
        if (c.their_salesman == mohan) {
            expect_salesmans_bills(company.year(), mohan, party, "2025-05-09", -200_d);
            expect_salesmans_bills(company.year(), mohan, party, "2026-03-31", 0_d);
        }
    }
}

/// A customer of `salesman` who opens at 300 on OB/1 of 500 in her debit and OB/2 of 200 in her credit, both
/// his, and OB/2.
std::pair<int, samples::Saved> salesmans_customer_owing_300(samples::Books& books, const char* name,
                                                            int salesman) {
    const int party = books.customer(name, {{"balmthd", "B"}, {"mr_code", salesman}});
    books.opening_bill(party, "OB/1", "2025-03-10", 500, {{"rep_code", salesman}});
    return {party, books.opening_bill(party, "OB/2", "2025-03-11", -200, {{"rep_code", salesman}})};
}

/// A salesman's opening bill in her credit that another program set against her stock issue or her cancelled
/// bill, which owe nothing, takes nothing from it, in his bills as in her outstanding. Each customer is
/// Ravi's and opens at 300 on OB/1 of 500 in her debit and OB/2 of 200 in her credit, both his; her bill of
/// 1,000 of 10/05, his, is a stock issue (Gita) or cancelled (Hema), and OB/2 is set for 200 against it: she
/// owes 300 on 09/05 and on 31/03 (OB/2 stands whole; the outstanding gave 500, OB/2 used on an item that
/// owes nothing), and so do his bills of her; Mohan's bills of her are nothing. Made an ordinary bill, or
/// live again, the bill takes the 200: 300, then 1,100.
TEST(RareAccounts, ASalesmansOpeningBillSetAgainstAnItemOwingNothingTakesNothingInHisBills) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -600);
    const int ravi = books.salesman("Ravi");
    const int mohan = books.salesman("Mohan");
    std::vector<int> parties;
    for (const char* name : {"Gita", "Hema"}) {
        const auto [party, ob2] = salesmans_customer_owing_300(books, name, ravi);
        parties.push_back(party);
        samples::Entry bill = books.sale(party, "2025-05-10").line("Zinc", 10, 100).salesman(ravi);
        if (std::string_view(name) == "Gita")
            bill.set("sale_type", "I");
        const samples::Saved billed = bill.save();
        if (std::string_view(name) == "Hema")
            books.cancel_by_its_mark(billed);
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 200)",
            {ob2.key, billed.key});
    }
    stock::cor_bal(company.year());
    const auto expect = [&](const char* stage, int from_the_bill) {
        SCOPED_TRACE(stage);
        expect_owing_on_both_sides(
            company,
            {owing_by_ledger("Gita", parties[0], false, {{"2025-05-09", 300}, {"2025-05-10", from_the_bill}}),
             owing_by_ledger("Hema", parties[1], false,
                             {{"2025-05-09", 300}, {"2025-05-10", from_the_bill}})});
        for (const int party : parties)
            for (const auto& [on, owed] :
                 {std::pair{"2025-05-09", 300_d}, {"2026-03-31", Decimal(from_the_bill)}}) {
                SCOPED_TRACE(on);
                expect_salesmans_bills(company.year(), ravi, party, on, owed);
                expect_salesmans_bills(company.year(), mohan, party, on, 0_d);
            }
    };
    expect("owing nothing", 300);
    // Made an ordinary bill and live again by another program: the bill takes the 200 of OB/2, which is used
    // whole: 500 + 1,000 - 200.
    for (const char* table : {"c_order", "bsales"})
        db.exec(std::string("UPDATE ") + table + " SET sale_type = '' WHERE ledcode = ? AND sale_type = 'I'",
                {parties[0]});
    db.exec("UPDATE c_order SET bil_status = '' WHERE ledcode = ?", {parties[1]});
    expect("owing again", 1300);
}

/// An opening bill as the next year holds it: its number, its amount on its side (credit negative) and its
/// salesman.
struct CarriedOpeningBill {
    QString bill_no;
    Decimal amount;
    int rep_code = 0;
};
DB_ROW(CarriedOpeningBill, bill_no, amount, rep_code)

/// The opening bills that the carry gave the party of code `party` in the year before, by their numbers.
std::vector<CarriedOpeningBill> carried_opening_bills(db::Connection& next, int party) {
    return next.all<CarriedOpeningBill>(
        "SELECT TRIM(o.bill_no) AS bill_no, IF(IF(o.nature = '', l.opbalnat, o.nature) = 'C', -o.amount,"
        " o.amount) AS amount, o.rep_code FROM op_date o JOIN led_dbf l USING (ledcode)"
        " WHERE o.ledcode = ? ORDER BY o.bill_no",
        {carried_code(next, party)});
}

/// What an opening bill that another program set against an item reaching no account has set there still
/// stands in the bill, in every reader: the payment and receipt windows offer it whole, and the carry brings
/// it into the next year as the bill it is. Asha, Ravi's, opens at 300 on OB/1 of 500 in her debit and OB/2
/// of 200 in her credit, both his, OB/2 set for 200 against her cancelled bill of 1,000 of 10/05; Bina
/// likewise against her stock issue. Veda, a supplier, is owed 300 on OB/1 of 500 in his credit and OB/2 of
/// 200 in his debit, set for 200 against his cancelled purchase of 1,000. A payment to Asha or Bina offers
/// OB/2 at 200, a receipt from Veda his OB/2 at 200 (neither offered it, as used); the next year opens each
/// on OB/1 of 500 and OB/2 of 200, OB/2 still Ravi's (it brought OB/1 and 200 on account, of no salesman).
TEST(RareAccounts, AnOpeningBillSetAgainstAnItemOwingNothingIsOfferedAndCarriedWhole) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -300);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int ravi = books.salesman("Ravi");
    struct Party {
        const char* name;
        int code = 0;
        bool supplier = false;
        samples::Saved ob2;
    };
    std::vector<Party> parties;
    for (const auto& [name, stock_issue] : {std::pair("Asha", false), {"Bina", true}}) {
        const int code = books.customer(name, {{"balmthd", "B"}, {"mr_code", ravi}});
        books.opening_bill(code, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
        const samples::Saved ob2 = books.opening_bill(code, "OB/2", "2025-03-11", -200, {{"rep_code", ravi}});
        const samples::Saved bill =
            stock_issue ? books.sale(code, "2025-05-10").set("sale_type", 'I').line("Zinc", 10, 100).save()
                        : books.sale(code, "2025-05-10").line("Zinc", 10, 100).save();
        if (!stock_issue)
            books.cancel_by_its_mark(bill);
        set_opening_bill_against(db, ob2, 'S', bill);
        parties.push_back({name, code, false, ob2});
    }
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.opening_bill(veda, "OB/1", "2025-03-10", -500);
    const samples::Saved ob2 = books.opening_bill(veda, "OB/2", "2025-03-11", 200);
    const samples::Saved bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
    books.cancel_by_its_mark(bought);
    set_opening_bill_against(db, ob2, 'P', bought);
    parties.push_back({"Veda", veda, true, ob2});
    stock::cor_bal(company.year());

    for (const Party& party : parties) {
        SCOPED_TRACE(party.name);
        posting::AdjustmentTable tadj;
        if (party.supplier)
            posting::rcpt_adj(company.year(), tadj, party.code, {});
        else
            posting::pymt_adj(company.year(), tadj, party.code, {});
        const auto offered = std::ranges::find_if(tadj, [&](const posting::AdjustmentRow& row) {
            return row.item == posting::ItemKey{posting::ItemKind::opening_bill, party.ob2.key};
        });
        if (offered == tadj.end())
            ADD_FAILURE() << "OB/2 is not offered";
        else
            EXPECT_EQ(offered->rest_amt(), 200_d);
    }

    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    for (const Party& party : parties) {
        SCOPED_TRACE(party.name);
        const std::vector<CarriedOpeningBill> bills = carried_opening_bills(next, party.code);
        ASSERT_EQ(bills.size(), 2U);
        const int sign = party.supplier ? -1 : 1;
        EXPECT_EQ(bills[0].bill_no, "OB/1");
        EXPECT_EQ(bills[0].amount, Decimal(500 * sign));
        EXPECT_EQ(bills[1].bill_no, "OB/2");
        EXPECT_EQ(bills[1].amount, Decimal(-200 * sign));
        EXPECT_EQ(bills[1].rep_code, bills[0].rep_code);
    }
}

/// A debit note that another program set against an item reaching no account stays open by it, and the carry
/// brings it into the next year whole, as the outstanding and the payment windows hold it. Asha sells us 500
/// on 10/05, a purchase cancelled by its mark, and our debit note to her of 100 of 20/05 is set for 50
/// against it; Veda is billed 500 on 10/05, a bill cancelled by its mark, and his company's debit note of 100
/// of 20/05 is set for 50 against it. Each opens the next year on the note alone, 100 in Asha's debit and in
/// Veda's credit (the carry brought the note at 50 and 50 on account).
TEST(RareAccounts, ADebitNoteSetAgainstAnItemOwingNothingIsCarriedWhole) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int rebate = books.expense("Rebate");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const samples::Saved bought = books.purchase(asha, "2025-05-10").line("Zinc", 5, 100).save();
    books.cancel_by_its_mark(bought);
    const samples::Saved billed = books.sale(veda, "2025-05-10").line("Zinc", 5, 100).save();
    books.cancel_by_its_mark(billed);
    const samples::Saved to_asha = books.debit_note_to(asha, "2025-05-20", rebate).amount(100).save();
    const samples::Saved from_veda = books.debit_note_from(veda, "2025-05-20", rebate).amount(100).save();
    for (const auto& [note, kind, item] : {std::tuple(to_asha, 'P', bought), {from_veda, 'S', billed}})
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('R', ?, ?, ?, 50)",
            {note.key, std::string(1, kind), item.key});
    stock::cor_bal(company.year());
    expect_balances(company.year(),
                    {{"Asha", asha, {{"2026-03-31", 100_d}}}, {"Veda", veda, {{"2026-03-31", -100_d}}}});
    EXPECT_EQ(disagreements(company.year()), "");

    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    for (const auto& [name, party, owed] : {std::tuple("Asha", asha, 100), {"Veda", veda, -100}}) {
        SCOPED_TRACE(name);
        const std::vector<CarriedOpeningBill> bills = carried_opening_bills(next, party);
        std::string held;
        for (const CarriedOpeningBill& bill : bills)
            held += bill.bill_no.left(3).toStdString() + " " + bill.amount.std_text() + "; ";
        EXPECT_EQ(held, "DN/ " + Decimal(owed).std_text() + "; ");
    }
}

/// A note or voucher line that another program turns off the side that pays purchases and gives to another
/// party in one change lets go what its own party's purchase set against it, as it stood. Our debit note to
/// Veda of 100 of 08/04, against which his purchase of 500 of 10/04 is set for 50, is made a credit note to
/// Wira; a journal debiting Vena 100 on 10/04, against whose line her purchase of 500 is set for 50, is
/// turned to credit her line and the line given to Xena. Both purchases are paid 0 at once and after the
/// correction: Veda and Vena are owed 500 from 10/04, Wira 100 from 08/04 and Xena 100 from 10/04.
TEST(RareAccounts, ANoteOrLineTurnedAndMovedAtOnceLetsGoWhatItPaid) {
    const AuditDays days("07/04,08/04,09/04,10/04,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int rebate = books.expense("Rebate");
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int wira = books.supplier("Wira", {{"balmthd", "B"}});
    const int vena = books.supplier("Vena", {{"balmthd", "B"}});
    const int xena = books.supplier("Xena", {{"balmthd", "B"}});
    const samples::Saved note = books.debit_note_to(veda, "2025-04-08", rebate).amount(100).save();
    books.voucher("2025-04-10").debit(vena, 100).credit(rebate, 100).save();
    samples::Saved line;
    line.key = db.value<int>("SELECT v_rec_no FROM vouchar WHERE ledcode = ?", {vena});
    const samples::Saved veda_bought = books.purchase(veda, "2025-04-10").line("Zinc", 5, 100).save();
    const samples::Saved vena_bought = books.purchase(vena, "2025-04-10").line("Zinc", 5, 100).save();
    set_fifty_against(db, 'P', veda_bought, 'R', note);
    set_fifty_against(db, 'P', vena_bought, 'V', line);
    stock::cor_bal(company.year());
    for (const samples::Saved& bought : {veda_bought, vena_bought})
        ASSERT_EQ(stored_figure(db, "purchase", "pno", bought.key), 50_d) << bought.key;
    db.exec("UPDATE return1 SET ledcode = ?, credit_nt = 1 WHERE return_no = ?", {wira, note.key});
    const int journal = db.value<int>("SELECT vno FROM vouchar WHERE v_rec_no = ?", {line.key});
    db.exec("UPDATE vouchar SET cr_dr = IF(cr_dr = 'C', 'D', 'C'), ledcode = IF(v_rec_no = ?, ?, ledcode)"
            " WHERE vno = ?",
            {line.key, xena, journal});
    for (const bool corrected : {false, true}) {
        SCOPED_TRACE(corrected ? "corrected" : "as the triggers left it");
        if (corrected)
            stock::cor_bal(company.year());
        for (const samples::Saved& bought : {veda_bought, vena_bought}) {
            EXPECT_EQ(stored_figure(db, "purchase", "pno", bought.key), 0_d) << bought.key;
            EXPECT_EQ(stored_figure(db, "bpurchase", "pno", bought.key), 0_d) << bought.key;
        }
        expect_owing_on_both_sides(
            company, {owing_by_ledger("Veda", veda, true,
                                      {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}}),
                      owing_by_ledger("Wira", wira, true,
                                      {{"2025-04-07", 0}, {"2025-04-08", -100}, {"2026-03-31", -100}}),
                      owing_by_ledger("Vena", vena, true,
                                      {{"2025-04-09", 0}, {"2025-04-10", -500}, {"2026-03-31", -500}}),
                      owing_by_ledger("Xena", xena, true,
                                      {{"2025-04-09", 0}, {"2025-04-10", -100}, {"2026-03-31", -100}})});
    }
}

/// A salesman's opening bill in her credit set against her bill of another salesman, or of none, while it
/// was an ordinary bill, which another program then made a stock issue: the bill owes nothing, so OB/2 has
/// used nothing. Each customer is Ravi's and opens at 300 on OB/1 of 500 in her debit and OB/2 of 200 in her
/// credit, both his, and OB/2 is set for 200 against her bill of 1,000 of 10/05, of no salesman (Asha) or
/// Mohan's (Bina). The bill's change leaves the split on account. She owes 300 on 09/05 and on 31/03, and so
/// do his bills of her, 500 - 200 (his dues list and the outstanding of his bills gave 500: OB/2 counted as
/// used, and its 200 on account in none of his bills); Mohan's bills of Bina are nothing (a guard).
TEST(RareAccounts, ASalesmansOpeningBillSetAgainstAnotherSalesmansBillLaterMadeAStockIssueStandsWhole) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -600);
    const int ravi = books.salesman("Ravi");
    const int mohan = books.salesman("Mohan");
    std::vector<int> parties;
    for (const auto& [name, billed_by] : {std::pair("Asha", 0), {"Bina", mohan}}) {
        const auto [party, ob2] = salesmans_customer_owing_300(books, name, ravi);
        parties.push_back(party);
        samples::Entry bill = books.sale(party, "2025-05-10").line("Zinc", 10, 100);
        if (billed_by != 0)
            bill.salesman(billed_by);
        const samples::Saved billed = bill.save();
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 200)",
            {ob2.key, billed.key});
    }
    stock::cor_bal(company.year());
    for (const char* table : {"c_order", "bsales"})
        db.exec(std::string("UPDATE ") + table + " SET sale_type = 'I' WHERE ledcode IN (?)",
                {db::list(parties)});
    if (marked_for_correction(db))
        correct_as_the_next_opening_does(company);
    expect_owing_on_both_sides(
        company, {owing_by_ledger("Asha", parties[0], false, {{"2025-05-09", 300}, {"2025-05-10", 300}}),
                  owing_by_ledger("Bina", parties[1], false, {{"2025-05-09", 300}, {"2025-05-10", 300}})});
    for (const int party : parties)
        for (const char* on : {"2025-05-09", "2026-03-31"}) {
            SCOPED_TRACE(on);
            expect_salesmans_bills(company.year(), ravi, party, on, 300_d);
            expect_salesmans_bills(company.year(), mohan, party, on, 0_d);
        }
}

/// The same of a salesman's opening bill in her debit: Cara, Ravi's, opens at 500 on OB/1, his, set for 200
/// against our credit note to her of 200 of 10/05, of no salesman, which another program then cancels by its
/// mark. Before the cancel she owes 500, then 300; after it 500 on every day, and so do his bills of her
/// (OB/1 stands whole: the note it was set against reaches no account).
TEST(RareAccounts, ASalesmansOpeningBillInHerDebitSetAgainstANoteLaterCancelledStandsWhole) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -500);
    const int rebate = books.expense("Rebate");
    const int ravi = books.salesman("Ravi");
    const int cara = books.customer("Cara", {{"balmthd", "B"}, {"mr_code", ravi}});
    const samples::Saved ob1 = books.opening_bill(cara, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved note = books.credit_note_to(cara, "2025-05-10", rebate).amount(200).save();
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {note.key});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'R', ?, 200)",
        {ob1.key, note.key});
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company, {owing_by_ledger("Cara", cara, false, {{"2025-05-09", 500}, {"2025-05-10", 300}})});
    expect_salesmans_bills(company.year(), ravi, cara, "2026-03-31", 300_d);
    books.cancel_by_its_mark(note);
    if (marked_for_correction(db))
        correct_as_the_next_opening_does(company);
    expect_owing_on_both_sides(
        company, {owing_by_ledger("Cara", cara, false, {{"2025-05-09", 500}, {"2025-05-10", 500}})});
    for (const char* on : {"2025-05-09", "2026-03-31"}) {
        SCOPED_TRACE(on);
        expect_salesmans_bills(company.year(), ravi, cara, on, 500_d);
    }
}

/// An opening bill that another program set against a purchase that posts nothing on its supplier, a stock
/// receipt or a purchase of type A, has used nothing of itself, as against a cancelled purchase: the ledger
/// holds the opening whole. Veda and Wira, suppliers, are each owed 300 on OB/1 of 500 in their credit and
/// OB/2 of 200 in their debit; OB/2 is set for 200 against Veda's stock receipt of 1,000 of 10/05 and
/// against Wira's purchase of type A of 1,000 of 10/05. Each is owed 300 on 09/05, 10/05 and 31/03 in his
/// ledger and his outstanding (which gave 500, OB/2 used), a receipt from him offers OB/2 at 200, and the
/// next year opens him on OB/1 of 500 and OB/2 of 200.
TEST(RareAccounts, AnOpeningBillSetAgainstAPurchasePostingNothingHasUsedNothing) {
    const AuditDays days("09/05,10/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), 600);
    std::vector<std::pair<int, samples::Saved>> parties;
    for (const auto& [name, column, letter] :
         {std::tuple("Veda", "inv_type", 'R'), {"Wira", "pur_type", 'A'}}) {
        const int code = books.supplier(name, {{"balmthd", "B"}});
        books.opening_bill(code, "OB/1", "2025-03-10", -500);
        const samples::Saved ob2 = books.opening_bill(code, "OB/2", "2025-03-11", 200);
        const samples::Saved bought =
            books.purchase(code, "2025-05-10").set(column, letter).line("Zinc", 10, 100).save();
        set_opening_bill_against(db, ob2, 'P', bought);
        parties.emplace_back(code, ob2);
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company, {owing_by_ledger("Veda", parties[0].first, true,
                                  {{"2025-05-09", -300}, {"2025-05-10", -300}, {"2026-03-31", -300}}),
                  owing_by_ledger("Wira", parties[1].first, true,
                                  {{"2025-05-09", -300}, {"2025-05-10", -300}, {"2026-03-31", -300}})});
    for (const auto& [code, ob2] : parties) {
        SCOPED_TRACE(code);
        posting::AdjustmentTable tadj;
        posting::rcpt_adj(company.year(), tadj, code, {});
        const auto offered = std::ranges::find_if(tadj, [&](const posting::AdjustmentRow& row) {
            return row.item == posting::ItemKey{posting::ItemKind::opening_bill, ob2.key};
        });
        if (offered == tadj.end())
            ADD_FAILURE() << "OB/2 is not offered";
        else
            EXPECT_EQ(offered->rest_amt(), 200_d);
    }
    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    for (const auto& [code, ob2] : parties) {
        SCOPED_TRACE(code);
        const std::vector<CarriedOpeningBill> bills = carried_opening_bills(next, code);
        ASSERT_EQ(bills.size(), 2U);
        EXPECT_EQ(bills[0].bill_no, "OB/1");
        EXPECT_EQ(bills[0].amount, -500_d);
        EXPECT_EQ(bills[1].bill_no, "OB/2");
        EXPECT_EQ(bills[1].amount, 200_d);
    }
}

/// Money that another program set against a purchase that posts nothing on its supplier stands on account,
/// as against a cancelled purchase. Veda sells us a stock receipt of 1,000 on 10/05 and Wira a purchase of
/// type A of 1,000 on 10/05; each is paid 300 on 20/05, set whole against it. Each ledger stands at 0 on
/// 19/05 and 300 in his debit from 20/05, and so does his outstanding (which gave 0, the payment used); the
/// unadjusted advances list the 300, and the next year opens him on 300 in his debit.
TEST(RareAccounts, MoneySetAgainstAPurchasePostingNothingStandsOnAccount) {
    const AuditDays days("19/05,20/05,31/03");
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    std::vector<int> parties;
    for (const auto& [name, column, letter] :
         {std::tuple("Veda", "inv_type", 'R'), {"Wira", "pur_type", 'A'}}) {
        const int code = books.supplier(name, {{"balmthd", "B"}});
        const samples::Saved bought =
            books.purchase(code, "2025-05-10").set(column, letter).line("Zinc", 10, 100).save();
        const samples::Saved paid = books.payment(code, "2025-05-20", 300).save();
        db.exec("DELETE FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {paid.key});
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('D', ?, 'P', ?, 300)",
            {paid.key, bought.key});
        parties.push_back(code);
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(
        company, {owing_by_ledger("Veda", parties[0], true,
                                  {{"2025-05-19", 0}, {"2025-05-20", 300}, {"2026-03-31", 300}}),
                  owing_by_ledger("Wira", parties[1], true,
                                  {{"2025-05-19", 0}, {"2025-05-20", 300}, {"2026-03-31", 300}})});
    std::map<int, Decimal> advances;
    for (const AdvanceRow& row : unadjusted_advances(company.db()))
        advances[row.ledcode] += row.amount;
    for (const int code : parties)
        EXPECT_EQ(advances[code], 300_d) << code;
    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    const Opened opened(next);
    for (const int code : parties) {
        SCOPED_TRACE(code);
        const int copy = carried_code(next, code);
        EXPECT_EQ(ledger::build_ledger(opened.year, {copy}, {}).closing_balance(), 300_d);
        EXPECT_EQ(owed_on(opened.year, copy, true), -300_d);
    }
    one_balance::expect_the_carry_agrees(company);
}

/// A salesman's opening bill whose split went on account as its item stopped owing is carried whole, his as
/// it was, as his bills hold it. Asha, Ravi's, opens at 300 on OB/1 of 500 in her debit and OB/2 of 200 in
/// her credit, both his, OB/2 set for 200 against her bill of 1,000 of 10/05, of no salesman, that another
/// program then makes a stock issue; Dina likewise, her bill deleted by another program; Cara, Ravi's, opens
/// at 500 on OB/1, his, set for 200 against our credit note to her of 200 of 10/05, which another program
/// cancels by its mark. The next year opens Asha on OB/1 of 500 and OB/2 of 200, Dina too, and Cara on OB/1
/// of 500, each Ravi's, and his bills of each stand at 300 and 500 there as on 31/03 (it brought OB/1 at 500
/// and "ON ACCOUNT" 200 in Asha's credit, and OB/1 at 300 and "ON ACCOUNT" 200 in Cara's debit, of no
/// salesman, so that his bills of them gave 500 and 300).
TEST(RareAccounts, ASalesmansOpeningBillWhoseSplitWentOnAccountIsCarriedWhole) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.opening_balance(books.account("Capital", db::group::capital), -1100);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const int rebate = books.expense("Rebate");
    const int ravi = books.salesman("Ravi");
    const auto [asha, ob2] = salesmans_customer_owing_300(books, "Asha", ravi);
    const samples::Saved billed = books.sale(asha, "2025-05-10").line("Zinc", 10, 100).save();
    set_opening_bill_against(db, ob2, 'S', billed);
    const auto [dina, dinas_ob2] = salesmans_customer_owing_300(books, "Dina", ravi);
    const samples::Saved dinas = books.sale(dina, "2025-05-10").line("Zinc", 10, 100).save();
    set_opening_bill_against(db, dinas_ob2, 'S', dinas);
    const int cara = books.customer("Cara", {{"balmthd", "B"}, {"mr_code", ravi}});
    const samples::Saved ob1 = books.opening_bill(cara, "OB/1", "2025-03-10", 500, {{"rep_code", ravi}});
    const samples::Saved note = books.credit_note_to(cara, "2025-05-10", rebate).amount(200).save();
    db.exec("DELETE FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {note.key});
    set_opening_bill_against(db, ob1, 'R', note);
    stock::cor_bal(company.year());
    for (const char* table : {"c_order", "bsales"})
        db.exec(std::string("UPDATE ") + table + " SET sale_type = 'I' WHERE order_no = ?", {billed.key});
    books.cancel_by_its_mark(note);
    db.exec("DELETE FROM c_order WHERE order_no = ?", {dinas.key});
    if (marked_for_correction(db))
        correct_as_the_next_opening_does(company);
    expect_balances(company.year(), {{"Asha", asha, {{"2026-03-31", 300_d}}},
                                     {"Cara", cara, {{"2026-03-31", 500_d}}},
                                     {"Dina", dina, {{"2026-03-31", 300_d}}}});
    expect_salesmans_bills(company.year(), ravi, asha, "2026-03-31", 300_d);
    expect_salesmans_bills(company.year(), ravi, dina, "2026-03-31", 300_d);
    expect_salesmans_bills(company.year(), ravi, cara, "2026-03-31", 500_d);

    const admin::CarryResult carried = carry_next_year(company);
    db::Connection next = open_next_year(company, carried);
    const int ravi2 = carried_code(next, ravi);
    const auto held = [&](int party) {
        std::string bills;
        for (const CarriedOpeningBill& bill : carried_opening_bills(next, party))
            bills += bill.bill_no.toStdString() + " " + bill.amount.std_text() +
                     (bill.rep_code == ravi2 ? " his" : "") + "; ";
        return bills;
    };
    EXPECT_EQ(held(asha), "OB/1 500 his; OB/2 -200 his; ");
    EXPECT_EQ(held(dina), "OB/1 500 his; OB/2 -200 his; ");
    EXPECT_EQ(held(cara), "OB/1 500 his; ");
    const Opened opened(next);
    expect_salesmans_bills(opened.year, ravi2, carried_code(next, asha), "2026-04-01", 300_d);
    expect_salesmans_bills(opened.year, ravi2, carried_code(next, dina), "2026-04-01", 300_d);
    expect_salesmans_bills(opened.year, ravi2, carried_code(next, cara), "2026-04-01", 500_d);
    one_balance::expect_the_carry_agrees(company);
}

/// Our purchase of 1,000 of 10/05 from `party`, made one that owes nothing by itself by `letter` in `column`,
/// set for 200 against `bill` as another program stores it.
samples::Saved set_owing_nothing_against(db::Connection& db, samples::Books& books, int party,
                                         const char* column, char letter, const samples::Saved& bill) {
    const samples::Saved bought = books.purchase(party, "2025-05-10")
                                      .set(column, letter)
                                      .line("Zinc", 10, 100)
                                      .no_stock()
                                      .cash(0)
                                      .save();
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('P', ?, 'S', ?, 200)",
        {bought.key, bill.key});
    return bought;
}

/// A purchase that owes its supplier nothing by itself pays nothing by what another program set of it
/// against the party's items: the books post it on no side of his account, as they post a cancelled one.
/// Asha, kept bill by bill, is billed 500 on 05/05; our stock receipt from her of 1,000 of 10/05 is set for
/// 200 against that bill; Bina likewise with a purchase of type A, Cara with goods taken back: each owes 500
/// on 09/05, 10/05 and 31/03, her bill open whole.
TEST(RareAccounts, APurchaseOwingNothingPaysNothingOfItsPartysBill) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    std::vector<Owing> owing;
    for (const auto& [name, column, letter] :
         {std::tuple("Asha", "inv_type", 'R'), {"Bina", "pur_type", 'A'}, {"Cara", "inv_type", 'G'}}) {
        const int code = books.customer(name, {{"balmthd", "B"}});
        const samples::Saved bill = books.sale(code, "2025-05-05").line("Zinc", 5, 100).cash(0).save();
        set_owing_nothing_against(db, books, code, column, letter, bill);
        owing.push_back(owing_by_ledger(name, code, false,
                                        {{"2025-05-09", 500}, {"2025-05-10", 500}, {"2026-03-31", 500}}));
    }
    stock::cor_bal(company.year());
    expect_owing_on_both_sides(company, owing);
}

/// What another program does to such a purchase moves the bill's paid figure as the rule tells before and
/// after. Dina is billed 500 on 05/05 and our purchase from her of 1,000 of 10/05 is set for 200 against it,
/// which another program then turns into a stock receipt: the books are marked for the balance correction,
/// and she is owed 500 on 10/05 before it (the bill's 300 open less the purchase's 800) and owes 500 after
/// it, her bill open whole and the stock receipt posting nothing. Eva's bill of 500 likewise has 200 of our
/// stock receipt from her of 10/05 set against it, which another program deletes, and Fina's 200 of a
/// purchase of type A, which another program cancels by its mark: each owes 500 on 09/05, 10/05 and 31/03,
/// the paid figures kept as the correction works them out.
TEST(RareAccounts, APurchaseTurnedToOweNothingOrGoneByAnotherProgramPaysNothingOfItsPartysBill) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    books.purchase(books.supplier("Stock"), "2025-04-01").line("Zinc", 100, 100).save();
    const auto billed = [&](const char* name) {
        const int code = books.customer(name, {{"balmthd", "B"}});
        return std::pair(code, books.sale(code, "2025-05-05").line("Zinc", 5, 100).cash(0).save());
    };
    const auto [dina, dinas] = billed("Dina");
    const samples::Saved bought = books.purchase(dina, "2025-05-10")
                                      .line("Zinc", 10, 100)
                                      .no_stock()
                                      .cash(0)
                                      .settles(dinas, 200)
                                      .save();
    EXPECT_EQ(owed_on(company.year(), dina, false, day("2025-05-10")), -500_d);
    db.exec("UPDATE schema_version SET correct_balances = 0");
    for (const char* table : {"purchase", "bpurchase"})
        db.exec(std::string("UPDATE ") + table + " SET inv_type = 'R' WHERE pno = ?", {bought.key});
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 1);
    stock::cor_bal(company.year());
    std::vector<Owing> owing{
        owing_by_ledger("Dina", dina, false, {{"2025-05-10", 500}, {"2026-03-31", 500}})};
    for (const auto& [name, column, letter] :
         {std::tuple("Eva", "inv_type", 'R'), {"Fina", "pur_type", 'A'}}) {
        const auto [code, bill] = billed(name);
        const samples::Saved owing_nothing = set_owing_nothing_against(db, books, code, column, letter, bill);
        stock::cor_bal(company.year());
        if (letter == 'R')
            db.exec("DELETE FROM purchase WHERE pno = ?", {owing_nothing.key});
        else
            for (const char* table : {"purchase", "bpurchase"})
                db.exec(std::string("UPDATE ") + table + " SET inv_stat = 'X' WHERE pno = ?",
                        {owing_nothing.key});
        owing.push_back(owing_by_ledger(name, code, false,
                                        {{"2025-05-09", 500}, {"2025-05-10", 500}, {"2026-03-31", 500}}));
    }
    expect_owing_on_both_sides(company, owing);
}

/// Dina's OB/2 of 100 in her credit beside OB/1 of 600 in her debit, set for 100 against her bill of 1,000 of
/// 10/05, which another program deletes: the split goes on account.
samples::Saved opening_bill_with_its_split_on_account(TestCompany& company, samples::Books& books, int dina) {
    db::Connection& db = company.db();
    const auto [bill, sale] = opening_bill_set_against_her_bill(company, books, dina);
    db.exec("DELETE FROM c_order WHERE order_no = ?", {sale.key});
    if (marked_for_correction(db))
        correct_as_the_next_opening_does(company);
    EXPECT_EQ(db.value<int>(
                  "SELECT COUNT(*) FROM rct_det WHERE vrec_type = 'O' AND v_rec_no = ? AND sorc_type = 'A'",
                  {bill.key}),
              1);
    return bill;
}

/// An opening bill that another program deletes takes its own split on account with it, as the account
/// window's delete does, so that no split of a bill that is gone stays for the balance correction to find; so
/// does one that it renumbers, gone under the number its splits name. On
/// `opening_bill_with_its_split_on_account`, OB/2 deleted with Dina's opening made 600 leaves her at 600 on
/// 09/05, 10/05 and 31/03; OB/2 renumbered, at 600 - 100 = 500, marking nothing. No split names OB/2's number
/// and the correction changes nothing (it took the split on account away).
TEST(RareAccounts, AnOpeningBillDeletedByAnotherProgramTakesItsSplitOnAccountWithIt) {
    const AuditDays days("09/05,10/05,31/03");
    struct Case {
        const char* name;
        bool renumbered;
        Decimal owed;
    };
    for (const Case& each : {Case{"deleted", false, 600_d}, Case{"renumbered", true, 500_d}}) {
        SCOPED_TRACE(each.name);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int dina = books.customer("Dina", {{"balmthd", "B"}});
        const samples::Saved bill = opening_bill_with_its_split_on_account(company, books, dina);
        if (each.renumbered) {
            db.exec("UPDATE op_date SET o_rec_no = o_rec_no + 1000 WHERE o_rec_no = ?", {bill.key});
            EXPECT_FALSE(marked_for_correction(db));
        } else {
            db.exec("DELETE FROM op_date WHERE o_rec_no = ?", {bill.key});
            db.exec("UPDATE led_dbf SET opbal = 600 WHERE ledcode = ?", {dina});
        }
        EXPECT_EQ(
            db.value<int>("SELECT COUNT(*) FROM rct_det WHERE vrec_type = 'O' AND v_rec_no = ?", {bill.key}),
            0);
        const samples::Figures kept = samples::stored_figures(db);
        stock::cor_bal(company.year());
        EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), testing::IsEmpty());
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "");
        expect_balances(
            year, {{"Dina",
                    dina,
                    {{"2025-05-09", each.owed}, {"2025-05-10", each.owed}, {"2026-03-31", each.owed}}}});
        expect_owed(year, {{"Dina", dina, false, "2025-05-09", each.owed},
                           {"Dina", dina, false, "2026-03-31", each.owed}});
    }
}

} // namespace
} // namespace outstanding

// Hand-made books of rarer account documents, held through every account report on several days and periods.

#include "ledger/build.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <array>

namespace outstanding {
namespace {

using one_balance::disagreements;
using one_balance::expect_every_month_agrees;
using one_balance::expect_every_report_agrees;
using one_balance::ledger_on;
using one_balance::owed_on;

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

} // namespace
} // namespace outstanding

#include "ledger/account_list.h"
#include "ledger/build.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace ledger {
namespace {

bool marked(db::Connection& db, int ledcode) {
    for (const ListedAccount& line : account_list(db, ListOf::Accounts))
        if (line.ledcode == ledcode)
            return line.has_transactions;
    ADD_FAILURE() << "account " << ledcode << " is not listed";
    return false;
}

/// The list's filter keeps the accounts that the year posts to, also those that only bills post to by the
/// company's settings or by what the bill names, and leaves out an account that nothing posts to. Asha buys
/// 1 zinc at 100.30 with GST 12% on a rounded bill with a freight charge of 40, and pays 50 of it by wallet:
/// the round-off account (the company's setting), the freight account (the charge's) and the wallet (the
/// card's) were left out, as Rent is; only Asha and the accounts of sales and taxes stood.
TEST(AccountMarks, AnAccountThatOnlyBillsPostToHasTransactionsAndOneThatNothingPostsToHasNone) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int freight = books.expense("Freight Outward");
    const int wallet = books.card("Wallet");
    const int rent = books.expense("Rent");
    const int round_off = books.control_account("sl_rnd_ac");
    db::Connection& db = company.db();
    // Before any document, nothing posts to the settings' accounts either.
    EXPECT_FALSE(marked(db, round_off));

    books.sale(asha, "2025-05-10")
        .rounded()
        .line("Zinc", 1, "100.30", samples::Gst{12})
        .charge(freight, 40)
        .card(wallet, 50)
        .save();
    for (const int account : {asha, freight, wallet, round_off})
        EXPECT_TRUE(marked(db, account)) << account;
    EXPECT_FALSE(marked(db, rent));
}

/// A party whose only document is a job card billed to it has a ledger with a row, so the list's filter keeps
/// it. Asha's card of 200 is billed as labour bill L/7 on 12/05: her ledger closes at 200, and the filter
/// left her out. Veda's card, delivered with no labour bill, and a walk-in customer's billed card name
/// nobody.
TEST(AccountMarks, APartyBilledOnlyOnAJobCardHasTransactions) {
    TestCompany company;
    samples::Books books(company.db());
    db::Connection& db = company.db();
    const int asha = books.customer("Asha");
    const int veda = books.customer("Veda");
    const auto card = [&](const QString& cname, int number, const QString& bill) {
        const int jcid = books.insert("jcard", {{"cname", cname},
                                                {"jcno", number},
                                                {"jdate", QDate(2025, 5, 10)},
                                                {"del_date", QDate(2025, 5, 12)},
                                                {"lab_blno", bill},
                                                {"is_gst", 'N'},
                                                {"rounded", 'N'}});
        books.insert("jcard_det", {{"jcid", jcid}, {"amt", Decimal(200)}, {"ttype", "B"}});
    };
    card(" " + QString::number(asha), 7, "L/7");
    card(" " + QString::number(veda), 8, "");
    card("Walk-in", 9, "L/9");

    EXPECT_EQ(build_ledger(company.year(), {asha}).closing_balance(), Decimal(200));
    EXPECT_TRUE(marked(db, asha));
    EXPECT_FALSE(marked(db, veda));
}

} // namespace
} // namespace ledger

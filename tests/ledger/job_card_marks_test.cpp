#include "ledger/account_list.h"
#include "ledger/build.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace ledger {
namespace {

bool has_transactions(db::Connection& db, int ledcode) {
    for (const ListedAccount& line : account_list(db, ListOf::Accounts))
        if (line.ledcode == ledcode)
            return line.has_transactions;
    ADD_FAILURE() << "account " << ledcode << " is not listed";
    return false;
}

/// A party whose only document is a job card billed to it has a ledger with a row, so the list's filter keeps
/// it. Asha's card of 200 is billed as labour bill L/7 on 12/05: her ledger closes at 200, and the filter
/// left her out. Veda's card, delivered with no labour bill, and a walk-in customer's billed card name
/// nobody.
TEST(JobCardMarks, APartyBilledOnlyOnAJobCardHasTransactions) {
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
    EXPECT_TRUE(has_transactions(db, asha));
    EXPECT_FALSE(has_transactions(db, veda));
}

} // namespace
} // namespace ledger

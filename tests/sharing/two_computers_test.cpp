/*
 * Checks that two copies of the program on one server stay in step: while both save and report,
 * when one needs the books to itself, when the server is killed, and when a first company cannot
 * be completed. The crash tests use a fully durable server that restarts by itself. Several checks
 * go through the other copy or a root connection, so that they show what the server holds and not
 * what one session remembers.
 */
#include "db/schema.h"
#include "db/transaction.h"
#include "dbupkeep/triggers.h"
#include "lookups/refresh.h"
#include "samples/books.h"
#include "sharing/two_computers.h"
#include "stock/rebuild/stock_rebuild.h"

#include <future>

namespace {

using sharing::Computer;
using sharing::SharedServer;
using sharing::TwoComputers;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Ten units at 100.00 with 18% tax make 1180 in April, and one unit makes 118 in May. Each copy
// reports its own month while the other saves.
TEST_F(TwoComputers, SaveAndReportAtOnceAndSeeEachOthersMasters) {
    constexpr int rounds = 10;
    const int party = counter.add_party("Asha Medicals", "order password");
    samples::Books books{counter.session.db()};
    books.sale(party, "2025-04-10").line("Zinc 20", 10, "100.00", samples::Gst{18}).save();
    books.sale(party, "2025-05-10").line("Zinc 20", 1, "100.00", samples::Gst{18}).save();
    // Both copies read the item list before the work, so the later count shows that a list already
    // read takes in the other's items: 1 + 2 * 10 = 21.
    for (Computer* computer : {&counter, &office})
        ASSERT_EQ(lookups::mslprdsl(computer->session).size(), 1);

    const auto work = [&](Computer& computer, const QString& name, Period month, Decimal sold) {
        for (int round = 0; round < rounds; ++round) {
            computer.add_item(name + QString::number(round));
            computer.add_party(name + QString::number(round));
            EXPECT_EQ(computer.debit_of(party, month), sold);
        }
    };
    auto in_the_office = std::async(std::launch::async, [&] {
        work(office, "Office ", {day("2025-05-01"), day("2025-05-31")}, 118);
    });
    work(counter, "Counter ", {day("2025-04-01"), day("2025-04-30")}, 1180);
    // Waits for the office's thread and rethrows what it threw, so the checks below run after both
    // have finished.
    in_the_office.get();

    for (Computer* computer : {&counter, &office}) {
        EXPECT_EQ(lookups::mslprdsl(computer->session).size(), 1 + 2 * rounds);
        EXPECT_THAT(computer->prompter.messages(), IsEmpty());
    }
    EXPECT_EQ(masters::load_account(office.session, party).password, "order password");
}

// The rebuild refuses while the office has the company open. The last opening shows that the
// rebuild has given up its sole hold.
TEST_F(TwoComputers, TheStockIsRebuiltOnlyOnceTheOtherHasLeft) {
    EXPECT_THAT([&] { stock::cor_stk(counter.session); }, ThrowsMessage<Failure>(HasSubstr("Another copy")));
    office.session.close_company();
    stock::cor_stk(counter.session);
    office.open_company();
}

struct ACrashingServer : TwoComputers {
    ACrashingServer() : TwoComputers(SharedServer::Durability::Full) {}

    std::vector<QString> parties_seen_by(Computer& computer) {
        return computer.session.db().all<QString>(
            "SELECT ledname FROM led_dbf WHERE ledname IN ('Asha Medicals', 'Half Saved', 'Bala Stores') "
            "ORDER BY ledname");
    }
};

TEST_F(ACrashingServer, ComesBackWithEveryCommittedSaveAndBothCopiesGoOn) {
    counter.add_party("Asha Medicals");
    {
        // Never committed: the server dies with the insert pending, so Half Saved must be absent
        // afterwards.
        const db::Transaction unfinished(office.session.db());
        office.session.db().exec("INSERT INTO led_dbf (ledname) VALUES ('Half Saved')");
        shared.crash();
    }
    ASSERT_TRUE(shared.came_back());

    // Both sessions lost their connections in the crash, so these saves succeed only if each
    // connects again by itself.
    office.add_item("Zinc 20");
    counter.add_party("Bala Stores");
    EXPECT_THAT(parties_seen_by(office), ElementsAre("Asha Medicals", "Bala Stores"));
    EXPECT_EQ(lookups::mslprdsl(counter.session).size(), 1);
}

TEST_F(ACrashingServer, ARebuildThatItCutShortGivesBackItsTriggersOnceItIsBack) {
    office.session.close_company();
    // The hook runs before the statement is sent, so the server dies with the rebuild's work
    // uncommitted and its triggers still removed.
    counter.session.db().before_statement = [&](std::string_view sql) {
        if (sql == "COMMIT")
            shared.crash();
    };
    EXPECT_THAT([&] { stock::cor_stk(counter.session); },
                ThrowsMessage<Failure>(HasSubstr("The stock figures are unchanged.")));
    // Without this the next COMMIT would kill the server again.
    counter.session.db().before_statement = {};
    ASSERT_TRUE(shared.came_back());
    // The root connection finds triggers missing; the same question over the counter's own
    // connection then finds none, so its reconnecting is what restores them.
    db::Connection root(shared.server.endpoint(), counter.session.db().database());
    ASSERT_THAT(dbupkeep::missing_triggers(root), testing::Not(IsEmpty()));

    EXPECT_THAT(dbupkeep::missing_triggers(counter.session.db()), IsEmpty());
    office.open_company();
}

// The clerk may do everything here but create triggers. The refused attempt must leave neither the
// dunmarrow1 database nor a row in compinfo, so that the same call succeeds after the grant and
// the company gets code 1.
TEST(FirstStartOnASharedServer, ACompanyWhoseTriggersAreRefusedIsNotLeftBehind) {
    const SharedServer shared;
    db::Connection root(shared.server.endpoint());
    root.exec_script("CREATE USER 'clerk'@'%' IDENTIFIED BY 'a good password';\n"
                     "GRANT ALL ON `dunmarrow%`.* TO 'clerk'@'%';\n"
                     "REVOKE TRIGGER ON `dunmarrow%`.* FROM 'clerk'@'%';\n");
    Computer clerk(scratch_folder(), shared.port, "clerk");
    const Period year = financial_year_of(day("2025-04-01"));

    EXPECT_THAT([&] { shell::create_first_company(clerk.session, "Test Traders", year); },
                ThrowsMessage<db::Error>(HasSubstr("TRIGGER command denied")));
    EXPECT_FALSE(db::database_exists(shared.server.endpoint(), "dunmarrow1"));
    EXPECT_THAT(root.all<int>("SELECT ccode FROM dunmarrow.compinfo"), IsEmpty());

    root.exec("GRANT TRIGGER ON `dunmarrow%`.* TO 'clerk'@'%'");
    shell::create_first_company(clerk.session, "Test Traders", year);
    EXPECT_THAT(root.all<int>("SELECT ccode FROM dunmarrow.compinfo"), ElementsAre(1));
    db::Connection company(shared.server.endpoint(), "dunmarrow1");
    EXPECT_THAT(dbupkeep::missing_triggers(company), IsEmpty());
}

} // namespace

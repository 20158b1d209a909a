/*
 * Checks which years an open session offers, how it hands out connections to other years, what it
 * lets go when another company is opened, and what is left after an open or a log entry fails. The
 * fixture joins the test company with a session that starts with company 1 open.
 */
#include "session/connections.h"
#include "support/test_session.h"

#include <gtest/gtest.h>

namespace {

struct OpenSession : testing::Test, TestSession {};

TEST_F(OpenSession, YearChooserFollowsTheChainForFiveYearsAtMost) {
    EXPECT_EQ(session.create_cmb_year(), (std::vector<YearChoice>{{"25-26", 1}}));

    company.master().exec("UPDATE compinfo SET backcode = 24");
    // Seven years are added behind company 1, each pointing to the one before it, so the chain has
    // eight links. The chooser has to stop after five, at 21-22.
    for (int year = 24; year >= 18; --year) {
        const Period days = financial_year_of(QDate(2000 + year, 4, 1));
        company.master().insert(
            "compinfo", {{"ccode", year}, {"backcode", year - 1}, {"finyr", days.from}, {"finyr1", days.to}});
    }
    EXPECT_EQ(
        session.create_cmb_year(),
        (std::vector<YearChoice>{{"25-26", 1}, {"24-25", 24}, {"23-24", 23}, {"22-23", 22}, {"21-22", 21}}));
}

TEST_F(OpenSession, WindowsShareAnEarlierYearsConnectionAlsoAfterItWasDropped) {
    EXPECT_EQ(session.make_public_conn(1), &session.db());
    // Company 2 does not exist yet, which gives a null pointer. The same call succeeds once the
    // company is added, so the miss must not be remembered.
    EXPECT_EQ(session.make_public_conn(2), nullptr);

    company.add_company(2, financial_year_of(day("2024-04-01")));
    db::Connection* last_year = session.make_public_conn(2);
    ASSERT_NE(last_year, nullptr);
    EXPECT_EQ(session.year(last_year).settings.inf.finyr, day("2024-04-01"));

    // KILL ends the connection on the server while the session's object lives on. The pointer must
    // stay the same, because windows that already hold it go on using it.
    company.db().exec("KILL " + std::to_string(last_year->id()));
    EXPECT_EQ(session.make_public_conn(2), last_year);
}

TEST_F(OpenSession, AnotherCompanyDoesNotInheritTheTwins) {
    company.add_company(2, financial_year_of(day("2025-04-01")));
    company.db().exec("UPDATE compinfo SET tag_with = 2, trnf_code = 2");
    Setting row = settings.row();
    row.trnf_dir = company.base_name();
    settings.save(row);
    const Connections& connections = session.connections();

    // The reload makes the session take up the changed row and settings. All three connections
    // must exist here, or their absence after company 2 is opened would prove nothing.
    reload();
    ASSERT_TRUE(connections.tagged() && connections.transfer() && connections.transfer_master());
    EXPECT_EQ(connections.tagged()->database(), company.base_name() + "2");

    session.open_company(2);
    EXPECT_FALSE(connections.tagged() || connections.transfer() || connections.transfer_master());
}

TEST_F(OpenSession, AFailedOpenLeavesNoCompany) {
    // There is no company 7. The failed open also gives up company 1, which was open before.
    EXPECT_THROW(session.open_company(7), db::Error);

    EXPECT_FALSE(session.is_company_open());
    EXPECT_EQ(session.context().inf.cname, "");
    EXPECT_FALSE(guarded(session, [&] { session.db(); }));
    EXPECT_EQ(prompter.messages(), QStringList{"No Company Selected"});
}

TEST_F(OpenSession, ALoggedActionNamesCompanyAndUserAndNeverFails) {
    session.save_in_logfile("PARTY", "Deleted 'Asha'");
    EXPECT_EQ(company.master().value<QString>(
                  "SELECT CONCAT_WS('|', ccode, user_id, prog_name, action) FROM tessalylog"),
              "1|1|PARTY|Deleted 'Asha'");

    // With the table gone the log entry cannot be written, and the caller must not notice.
    company.master().exec("DROP TABLE tessalylog");
    EXPECT_NO_THROW(session.save_in_logfile("PARTY", "Saved"));
}

} // namespace

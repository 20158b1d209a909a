#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "samples/audit.h"
#include "samples/random_run.h"
#include "session/year.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"
#include "support/test_server.h"

namespace samples {
namespace {

using testing::IsEmpty;

/// The small year that the sample generator made before versions were recorded, brought up to date as an
/// opening does it, and with its balances corrected once.
class EarlierCompany : public testing::Test {
protected:
    static QString loaded(const QString& name) {
        load_earlier(name, "small_year.sql");
        return name;
    }

    EarlierCompany() {
        EXPECT_GT(db::upgrade(db, db::Structure::company), 0);
        dbupkeep::equip_company(db);
        ScriptedPrompter user;
        dbupkeep::sql_triger(db, user);
        EXPECT_EQ(user.messages(), QStringList());
        // Its running totals were kept by the earlier rules, by which card takings, note lines and the
        // settled figures of drafts and notes did not count; the balance correction works them out once.
        const YearSettings settings = YearSettings::read(db);
        stock::cor_bal({db, settings});
    }

    TestCompany company;
    const QString name = loaded(company.base_name() + "earlier");
    db::Connection db{test_server(), name};
};

TEST_F(EarlierCompany, KeepsTrueFiguresAfterTheUpgradeAndThroughRandomWork) {
    ASSERT_GT(db.value<int>("SELECT COUNT(*) FROM c_order"), 0);
    EXPECT_THAT(stock_faults(db), IsEmpty());
    EXPECT_THAT(ledger_faults(db), IsEmpty());
    EXPECT_THAT(serial_faults(db), IsEmpty());

    constexpr int steps = 400;
    RandomRun run(db, 1);
    for (int step = 1; step <= steps; ++step) {
        const std::string done = "step " + std::to_string(step) + ": " + run.step();
        ASSERT_THAT(stock_faults(db), IsEmpty()) << done;
        ASSERT_THAT(ledger_faults(db), IsEmpty()) << done;
        ASSERT_THAT(serial_faults(db), IsEmpty()) << done;
    }
}

} // namespace
} // namespace samples

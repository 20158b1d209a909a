#include "samples/audit.h"
#include "samples/random_run.h"
#include "samples/years.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
#include "support/test_company.h"
#include "transfer/batch_wise_figures.h"
#include "transfer/export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace transfer {
namespace {

using testing::IsEmpty;

int from_environment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Books of every kind of document, and a tagged company that has their parties and items under the same
/// codes, tagged both ways, and nothing else.
struct ExportedBooks : ::testing::Test {
    TestCompany company;
    db::Connection& here = company.db();
    db::Connection& there = company.add_company(2, financial_year_of(day("2025-04-01")));

    void tag_the_masters() {
        const std::string source = "`" + here.database().toStdString() + "`.";
        for (const std::string table : {"led_dbf", "product1"}) {
            there.exec("DELETE FROM " + table);
            there.exec("INSERT INTO " + table + " SELECT * FROM " + source + table);
        }
        there.exec("UPDATE product1 SET stock_qnt = 0, stock1_qnt = 0, case_stk = 0, bstock_qnt = 0, "
                   "bstock1_qn = 0, bcase_stk = 0, brk_stock = 0");
        there.exec("UPDATE led_dbf SET cldr = 0, clcr = 0, ob_paid = 0");
        there.exec("UPDATE ac_dbf t JOIN " + source +
                   "ac_dbf s SET t.adj_est_sl_pur = s.adj_est_sl_pur, t.stk_ded_mth = s.stk_ded_mth");
        for (db::Connection* db : {&here, &there}) {
            db->exec("UPDATE led_dbf SET tag_id = ledcode");
            db->exec("UPDATE product1 SET tag_id = item_code");
        }
    }

    /// Copies the period, then gives what a full stock rebuild of the tagged company and the balance
    /// correction change of the figures that the copy wrote.
    std::vector<std::string> exported_and_rebuilt(const Period& period) {
        tag_the_masters();
        if (!untagged_for_export(here, period).isEmpty())
            return {"untagged names"};
        export_documents(here, there, period);
        const Year year{there, YearSettings::read(there), Side::A};
        const samples::Figures copied = written_figures(there);
        // The rebuild that keeps the draws that fit, then the one that draws everything afresh.
        stock::cor_stk(year, {.lregen = false});
        std::vector<std::string> changes = samples::changed_figures(copied, written_figures(there));
        stock::cor_stk(year, {.lregen = true});
        stock::cor_bal(year);
        for (std::string& change : samples::changed_figures(copied, written_figures(there)))
            changes.push_back("after a regenerate: " + std::move(change));
        return changes;
    }

    /// Every figure that the corrections write, the amounts paid and set against documents among them, and
    /// what the batch-wise stock table holds.
    static samples::Figures written_figures(db::Connection& db) {
        samples::Figures figures = samples::stored_figures(db);
        figures.merge(batch_wise_figures(db));
        return figures;
    }
};

TEST_F(ExportedBooks, AMonthOfTheSampleBooksHoldsWhatTheTaggedCompanysRebuildMakes) {
    samples::load_year(here, samples::sample_scale);
    const QDate first = company.year().settings.period().from.addMonths(5);
    EXPECT_THAT(exported_and_rebuilt({first, first.addMonths(1).addDays(-1)}), IsEmpty());
    // Some lines found their batches among the copies, and some found none.
    EXPECT_GT(there.value<int>("SELECT COUNT(*) FROM c_order3 WHERE p_rec_no > 0"), 0);
    EXPECT_GT(there.value<int>("SELECT COUNT(*) FROM c_order3 WHERE p_rec_no = 0"), 0);
}

/// A seeded random run of every kind of document; even seeds count estimates in the stock.
struct RandomExport : ExportedBooks, testing::WithParamInterface<unsigned> {};

TEST_P(RandomExport, AMonthHoldsWhatTheTaggedCompanysRebuildMakes) {
    if (GetParam() % 2 == 0)
        here.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    samples::RandomRun run(here, GetParam(), samples::RandomRun::Reach::documents);
    for (int step = from_environment("RANDOM_RUN_STEPS", 400); step > 0; --step)
        run.step();
    const QDate first = company.year().settings.period().from.addMonths(GetParam() % 12);
    EXPECT_THAT(exported_and_rebuilt({first, first.addMonths(1).addDays(-1)}), IsEmpty());
}

TEST_F(ExportedBooks, AWholeYearOfRandomBooksHoldsWhatTheTaggedCompanysRebuildMakes) {
    samples::RandomRun run(here, 5, samples::RandomRun::Reach::documents);
    for (int step = 600; step > 0; --step)
        run.step();
    EXPECT_THAT(exported_and_rebuilt(company.year().settings.period()), IsEmpty());
}

TEST_F(ExportedBooks, AMonthOfBooksKeptByBatchNumberHoldsWhatTheTaggedCompanysRebuildMakes) {
    here.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    samples::RandomRun run(here, 4, samples::RandomRun::Reach::documents);
    for (int step = 400; step > 0; --step)
        run.step();
    const QDate first = company.year().settings.period().from.addMonths(4);
    EXPECT_THAT(exported_and_rebuilt({first, first.addMonths(1).addDays(-1)}), IsEmpty());
    EXPECT_GT(there.value<int>("SELECT COUNT(*) FROM batch_stock"), 0);
}

// Retail draws of odd loose units.
INSTANTIATE_TEST_SUITE_P(LooseUnits, RandomExport, testing::Values(12U));
INSTANTIATE_TEST_SUITE_P(Seeds, RandomExport,
                         testing::Range(1U,
                                        static_cast<unsigned>(from_environment("RANDOM_RUN_SEEDS", 3)) + 1));

} // namespace
} // namespace transfer

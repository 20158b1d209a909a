#include "db/schema.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "samples/random_run.h"
#include "samples/years.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stockreports/goods_ledger/rare_books.h"
#include "stockreports/goods_ledger/transit_books.h"
#include "support/test_company.h"
#include "support/test_server.h"
#include "transfer/batch_wise_figures.h"
#include "transfer/export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace transfer {
namespace {

using testing::IsEmpty;

void write_edits(TestCompany& company) { goods_ledger::write_rare_edits(company); }
void write_books(TestCompany& company) { goods_ledger::write_rare_books(company); }
void write_returns(TestCompany& company) { goods_ledger::write_rare_returns(company); }
void write_kinds(TestCompany& company) { goods_ledger::write_rare_kinds(company); }
void write_numbers(TestCompany& company) { goods_ledger::write_rare_numbers(company); }
void write_moves(TestCompany& company) { goods_ledger::write_rare_moves(company); }
void write_issues(TestCompany& company) { goods_ledger::write_rare_issues(company); }
void write_cases(TestCompany& company) { goods_ledger::write_rare_cases(company); }
void write_turns(TestCompany& company) { goods_ledger::write_rare_turns(company); }
void write_crossings(TestCompany& company) { goods_ledger::write_rare_crossings(company); }
/// Vehicles, one a batch: V1 bought on 01/04 and V2 on 02/04, then V2 sold on a vehicle sale of 10/04 drawn
/// on its batch, as the clerk picks it rather than the earliest; Scooter holds V1 alone, 1.
void write_vehicles(TestCompany& company) {
    samples::Books books{company.db()};
    const int scooter = books.item("Scooter", {{"prd_type", 'V'}});
    const int supplier = books.supplier("Veda Motors");
    for (const auto& [number, day] : {std::pair{"V1", "2025-04-01"}, {"V2", "2025-04-02"}})
        books.purchase(supplier, day).line(scooter, 1, 50000).batch(number).save();
    const int v2 = company.db().value<int>("SELECT p_rec_no FROM purch1 WHERE batch = 'V2'");
    books.sale(books.customer("Asha"), "2025-04-10")
        .line(scooter, 1, 60000)
        .from(v2)
        .set("sale_type", 'V')
        .save();
    // V3 bought in April and sold in June: a copy of June before April's takes the vehicle when April's
    // brings it, so that it stands sold, 1 − 1 = 0, and the scooters at V1's 1.
    const int v3 = books.purchase(supplier, "2025-04-25").line(scooter, 1, 50000).batch("V3").save().lines[0];
    books.sale(books.customer("Bina"), "2025-06-10")
        .line(scooter, 1, 60000)
        .from(v3)
        .set("sale_type", 'V')
        .save();
}
void write_godowns(TestCompany& company) { goods_ledger::write_rare_godowns(company); }
void write_edges(TestCompany& company) { goods_ledger::write_rare_edges(company); }
void write_edges_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_edges(company);
}
void write_edges_where_estimates_count(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    goods_ledger::write_rare_edges(company);
}
void write_godowns_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_godowns(company);
}
void write_crossings_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_crossings(company);
}
void write_turns_where_estimates_count(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    goods_ledger::write_rare_turns(company);
}
void write_turns_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_turns(company);
}
void write_cases_where_estimates_count(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    goods_ledger::write_rare_cases(company);
}
void write_cases_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_cases(company);
}
void write_issues_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_issues(company);
}
void write_issues_where_estimates_count(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    goods_ledger::write_rare_issues(company);
}
void write_numbers_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_numbers(company);
}
void write_numbers_where_estimates_count(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    goods_ledger::write_rare_numbers(company);
}

int from_environment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// Gives the tagged company the parties and items of the books under the same codes, tagged both ways, and
/// nothing else.
void tag_the_masters(db::Connection& here, db::Connection& there) {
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

/// Every figure that the corrections write, the amounts paid and set against documents among them, and what
/// the batch-wise stock table holds.
samples::Figures written_figures(db::Connection& db) {
    samples::Figures figures = samples::stored_figures(db);
    figures.merge(batch_wise_figures(db));
    return figures;
}

/// How a period goes over: in one run, a run for each month in turn, or a run for each month in an order
/// that the seed shuffles.
enum class Runs { one, month_by_month, shuffled };

/// The months of the period, each whole but for the ends, in their order or shuffled by the seed.
std::vector<Period> months_of(const Period& period, Runs runs, unsigned seed) {
    std::vector<Period> months;
    for (QDate from = period.from; from <= period.to; from = from.addMonths(1))
        months.push_back({from, std::min(period.to, from.addMonths(1).addDays(-1))});
    if (runs == Runs::shuffled) {
        std::mt19937 order(seed);
        std::ranges::shuffle(months, order);
    }
    return months;
}

/// What the tagged company's stock audit from its documents, then its rebuild that keeps the draws that fit,
/// then the one that draws everything afresh, and the balance correction change of its figures.
std::vector<std::string> rebuilt_changes(db::Connection& there) {
    const Year year{there, YearSettings::read(there), Side::A};
    const samples::Figures copied = written_figures(there);
    std::vector<std::string> changes;
    for (std::string& fault : samples::stock_faults(there, {.unbatched_returns = true}))
        changes.push_back("from the documents: " + std::move(fault));
    stock::cor_stk(year, {.lregen = false});
    std::ranges::move(samples::changed_figures(copied, written_figures(there)), std::back_inserter(changes));
    stock::cor_stk(year, {.lregen = true});
    stock::cor_bal(year);
    for (std::string& change : samples::changed_figures(copied, written_figures(there)))
        changes.push_back("after a regenerate: " + std::move(change));
    return changes;
}

/// Copies the period, in one run or a run for each month, then gives what a full stock rebuild of the tagged
/// company and the balance correction change of the figures that the copy wrote.
std::vector<std::string> exported_and_rebuilt(db::Connection& here, db::Connection& there,
                                              const Period& period, Runs runs = Runs::one,
                                              unsigned seed = 0) {
    tag_the_masters(here, there);
    if (!untagged_for_export(here, period).isEmpty())
        return {"untagged names"};
    if (runs == Runs::one)
        export_documents(here, there, period);
    else
        for (const Period& month : months_of(period, runs, seed))
            export_documents(here, there, month);
    // The stock worked out from the documents alone agrees, lines without stock effect, goods taken back by
    // returns that were not copied and goods brought back into the batches of their sale among them; then the
    // rebuild that keeps the draws that fit, and the one that draws everything afresh.
    return rebuilt_changes(there);
}

/// Books of every kind of document, and a tagged company of the same year.
struct ExportedBooks : ::testing::Test {
    TestCompany company;
    db::Connection& here = company.db();
    db::Connection& there = company.add_company(2, financial_year_of(day("2025-04-01")));

    std::vector<std::string> exported_and_rebuilt(const Period& period, Runs runs = Runs::one,
                                                  unsigned seed = 0) {
        return transfer::exported_and_rebuilt(here, there, period, runs, seed);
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

/// A seeded random run that also makes every kind of document and of goods row that the accounts and the
/// stock reports may part on; each seed takes a deduction method in turn, and even seeds count estimates.
struct RandomExportOfEveryKind : ExportedBooks, testing::WithParamInterface<unsigned> {
    void SetUp() override {
        if (GetParam() % 2 == 0)
            here.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
        here.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {static_cast<int>(GetParam() % 8) - 1});
        samples::RandomRun run(here, GetParam(), samples::RandomRun::Reach::documents);
        run.make_every_kind();
        run.vary_goods();
        run.send_back_broken_goods();
        run.vary_stock_work();
        run.keep_items_by_item();
        run.move_moved_goods();
        run.correct_strip_sizes();
        run.return_goods_packed_anew();
        run.bring_goods_back_into_their_batches();
        run.send_goods_back_as_other_programs();
        run.date_returns_after_their_goods();
        run.cancel_bills_holding_kept_goods();
        run.draw_across_items();
        run.take_goods_apart_on_bills_later_cancelled();
        run.edit_sold_batches();
        run.resize_drawn_moves_as_other_programs();
        run.resume_purchases_moved_out_of();
        run.delete_purchase_lines_moved_out_of();
        run.write_batch_numbers_in_other_letters();
        run.delete_broken_goods_sent_back();
        run.price_numbered_batches_anew();
        run.make_cancelled_bills_live_again();
        run.insert_moves_and_conversions_again();
        run.change_purchase_lines_as_other_programs();
        run.insert_and_delete_purchase_lines_as_other_programs();
        run.change_stock_settings_as_other_programs();
        run.bring_goods_through_transit_as_other_programs();
        run.write_off_items_kept_by_item_in_godowns_and_branches();
        run.move_serial_goods();
        run.cancel_returns_by_their_mark();
        run.delete_return_lines_as_other_programs();
        run.buy_goods_that_never_came();
        run.change_conversions_as_other_programs();
        run.redate_stock_documents_as_other_programs();
        run.change_stock_in_place_as_other_programs();
        run.change_more_stock_as_other_programs();
        run.move_purchase_headers_on_side_a_alone_as_other_programs();
        run.redate_purchases_on_side_a_alone_as_other_programs();
        run.sell_whole_boxes_of_no_size();
        run.buy_and_sell_vehicles();
        for (int step = from_environment("RANDOM_RUN_STEPS", 400); step > 0; --step)
            run.step();
    }
};

TEST_P(RandomExportOfEveryKind, AMonthHoldsWhatTheTaggedCompanysRebuildMakes) {
    const QDate first = company.year().settings.period().from.addMonths(GetParam() % 12);
    EXPECT_THAT(exported_and_rebuilt({first, first.addMonths(1).addDays(-1)}), IsEmpty());
}

TEST_P(RandomExportOfEveryKind, AYearExportedMonthByMonthHoldsWhatTheTaggedCompanysRebuildMakes) {
    EXPECT_THAT(exported_and_rebuilt(company.year().settings.period(), Runs::month_by_month), IsEmpty());
}

// Copies of earlier days than lines already there come before those lines, which are drawn again after them
// as the tagged company's own rebuild draws them.
TEST_P(RandomExportOfEveryKind, AYearExportedInShuffledMonthsHoldsWhatTheTaggedCompanysRebuildMakes) {
    EXPECT_THAT(exported_and_rebuilt(company.year().settings.period(), Runs::shuffled, GetParam()),
                IsEmpty());
}

/// Every item's stock there on both sides, its cases and its broken stock, by its code.
std::vector<QString> item_stock(db::Connection& db) {
    return db.all<QString>("SELECT CONCAT_WS(' ', item_code, stock_qnt, stock1_qnt, case_stk, bstock_qnt, "
                           "bstock1_qn, bcase_stk, brk_stock) FROM product1 ORDER BY item_code");
}

// However the months go over, the goods come to stand as one copy of the whole year puts them: a return and
// the batch that its goods came back into may lie in different months.
TEST_P(RandomExportOfEveryKind, AYearExportedInShuffledMonthsHoldsTheStockOfOneCopyOfIt) {
    const Period year = company.year().settings.period();
    db::Connection& whole = company.add_company(3, year);
    tag_the_masters(here, whole);
    export_documents(here, whole, year);
    EXPECT_THAT(exported_and_rebuilt(year, Runs::shuffled, GetParam()), IsEmpty());
    EXPECT_EQ(item_stock(there), item_stock(whole));
}

/// A hand-figured year of one kind, and how its months go over.
struct HandFigured {
    const char* name;
    void (*write)(TestCompany&);
    Runs runs;
};
void PrintTo(const HandFigured& year, std::ostream* out) { *out << year.name; }

struct HandFiguredExport : ExportedBooks, testing::WithParamInterface<HandFigured> {};

// The hand-figured years of rare documents, however their months go over, hold there what the tagged
// company's rebuild makes of them and what one copy of the whole year holds; the year of edited and deleted
// documents, which carries no stock from a year before, holds there its hand figures of what is copied.
TEST_P(HandFiguredExport, HoldsWhatTheTaggedCompanysRebuildMakes) {
    GetParam().write(company);
    const Period year = company.year().settings.period();
    db::Connection& whole = company.add_company(3, year);
    tag_the_masters(here, whole);
    export_documents(here, whole, year);
    EXPECT_THAT(exported_and_rebuilt(year, GetParam().runs, 7), IsEmpty());
    EXPECT_EQ(item_stock(there), item_stock(whole));
    if (GetParam().write == write_vehicles) {
        // V1 stands, V2 and V3 are sold.
        EXPECT_EQ(there.all<QString>("SELECT CONCAT_WS(' ', batch, ROUND(stock), ROUND(stock1)) FROM purch1 "
                                     "ORDER BY batch"),
                  (std::vector<QString>{"V1 1 1", "V2 0 0", "V3 0 0"}));
    }
    if (GetParam().write != write_edits)
        return;
    // Conversions and another program's stock corrections, which are no documents, stay behind: talc keeps
    // the 4 made into quartz and the 3 that a correction took out, and quartz, never made there, is not
    // lowered by its sale, which waits for a batch. Amber's 3 sold beyond its batch wait too. Opal's edits
    // and deletions come over as they stand.
    const std::vector<QString> wanted{"Mica 15.0 15.0", "Talc 25.0 25.0", "Quartz 0.0 0.0", "Onyx 14.0 14.0",
                                      "Amber 0.0 0.0",  "Jade 18.8 18.8", "Opal 19.0 19.0"};
    EXPECT_EQ(
        there.all<QString>("SELECT CONCAT_WS(' ', item_name, ROUND(stock_qnt, 1), ROUND(bstock_qnt, 1)) "
                           "FROM product1 WHERE grp_prod = 'P' ORDER BY item_code"),
        wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Years, HandFiguredExport,
    testing::Values(
        HandFigured{"EditsInOneRun", write_edits, Runs::one},
        HandFigured{"EditsMonthByMonth", write_edits, Runs::month_by_month},
        HandFigured{"EditsShuffled", write_edits, Runs::shuffled},
        HandFigured{"BooksShuffled", write_books, Runs::shuffled},
        HandFigured{"VehiclesInOneRun", write_vehicles, Runs::one},
        HandFigured{"VehiclesMonthByMonth", write_vehicles, Runs::month_by_month},
        HandFigured{"VehiclesShuffled", write_vehicles, Runs::shuffled},
        HandFigured{"ReturnsShuffled", write_returns, Runs::shuffled},
        HandFigured{"KindsShuffled", write_kinds, Runs::shuffled},
        HandFigured{"NumbersInOneRun", write_numbers, Runs::one},
        HandFigured{"NumbersShuffled", write_numbers, Runs::shuffled},
        HandFigured{"NumbersWhereEstimatesCount", write_numbers_where_estimates_count, Runs::month_by_month},
        HandFigured{"NumbersByBatchAndGodown", write_numbers_by_batch_and_godown, Runs::shuffled},
        HandFigured{"MovesInOneRun", write_moves, Runs::one},
        HandFigured{"MovesShuffled", write_moves, Runs::shuffled},
        HandFigured{"IssuesInOneRun", write_issues, Runs::one},
        HandFigured{"IssuesShuffled", write_issues, Runs::shuffled},
        HandFigured{"IssuesWhereEstimatesCount", write_issues_where_estimates_count, Runs::month_by_month},
        HandFigured{"IssuesByBatchAndGodown", write_issues_by_batch_and_godown, Runs::shuffled},
        HandFigured{"CasesInOneRun", write_cases, Runs::one},
        HandFigured{"CasesShuffled", write_cases, Runs::shuffled},
        HandFigured{"CasesWhereEstimatesCount", write_cases_where_estimates_count, Runs::month_by_month},
        HandFigured{"CasesByBatchAndGodown", write_cases_by_batch_and_godown, Runs::shuffled},
        HandFigured{"TurnsInOneRun", write_turns, Runs::one},
        HandFigured{"TurnsShuffled", write_turns, Runs::shuffled},
        HandFigured{"TurnsWhereEstimatesCount", write_turns_where_estimates_count, Runs::month_by_month},
        HandFigured{"TurnsByBatchAndGodown", write_turns_by_batch_and_godown, Runs::shuffled},
        HandFigured{"CrossingsInOneRun", write_crossings, Runs::one},
        HandFigured{"CrossingsMonthByMonth", write_crossings, Runs::month_by_month},
        HandFigured{"CrossingsByBatchAndGodown", write_crossings_by_batch_and_godown, Runs::shuffled},
        HandFigured{"GodownsInOneRun", write_godowns, Runs::one},
        HandFigured{"GodownsMonthByMonth", write_godowns, Runs::month_by_month},
        HandFigured{"GodownsByBatchAndGodown", write_godowns_by_batch_and_godown, Runs::shuffled},
        HandFigured{"EdgesInOneRun", write_edges, Runs::one},
        HandFigured{"EdgesMonthByMonth", write_edges, Runs::month_by_month},
        HandFigured{"EdgesWhereEstimatesCount", write_edges_where_estimates_count, Runs::month_by_month},
        HandFigured{"EdgesByBatchAndGodown", write_edges_by_batch_and_godown, Runs::shuffled}),
    [](const testing::TestParamInfo<HandFigured>& info) { return std::string(info.param.name); });

/// Puts the books where their own rebuild puts them, then copies two months of them into themselves,
/// reached by a second connection, as one firm's books may be tagged to a second firm's that already holds
/// the same goods: each copy then comes among documents of its own of every kind, before and after it. Gives
/// what a full rebuild and the balance correction then change.
std::vector<std::string> exported_into_their_own_books(db::Connection& here, unsigned seed) {
    db::Connection there(test_server(), here.database());
    for (db::Connection* db : {&here, &there}) {
        db->exec("UPDATE led_dbf SET tag_id = ledcode");
        db->exec("UPDATE product1 SET tag_id = item_code");
    }
    const Year year{here, YearSettings::read(here), Side::A};
    stock::cor_stk(year, {.lregen = true});
    stock::cor_bal(year);
    if (std::vector<std::string> before = rebuilt_changes(here); !before.empty())
        return before;
    const std::vector<Period> months = months_of(year.settings.period(), Runs::shuffled, seed);
    for (std::size_t at = 0; at < 2; ++at) {
        if (!untagged_for_export(here, months[at]).isEmpty())
            return {"untagged names"};
        export_documents(here, there, months[at]);
    }
    return rebuilt_changes(there);
}

TEST_P(RandomExportOfEveryKind, MonthsExportedIntoBooksOfTheirOwnHoldWhatTheirRebuildMakes) {
    EXPECT_THAT(exported_into_their_own_books(here, GetParam()), IsEmpty());
}

TEST_F(ExportedBooks, MonthsOfTheSampleBooksExportedIntoThemselvesHoldWhatTheirRebuildMakes) {
    samples::load_year(here, samples::sample_scale);
    EXPECT_THAT(exported_into_their_own_books(here, 5), IsEmpty());
}

/// A hand-figured year, and the seed that picks the two months copied into it.
struct HandFiguredIntoItself : ExportedBooks,
                               testing::WithParamInterface<std::tuple<HandFigured, unsigned>> {};

// Each hand-figured year of rare documents, two of its months copied into itself: the copies come among its
// own documents of every kind, and its rebuild and the balance correction change nothing.
TEST_P(HandFiguredIntoItself, HoldsWhatItsRebuildMakes) {
    std::get<0>(GetParam()).write(company);
    EXPECT_THAT(exported_into_their_own_books(here, std::get<1>(GetParam())), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Years, HandFiguredIntoItself,
    testing::Combine(testing::Values(HandFigured{"Books", write_books, Runs::shuffled},
                                     HandFigured{"Returns", write_returns, Runs::shuffled},
                                     HandFigured{"Kinds", write_kinds, Runs::shuffled},
                                     HandFigured{"Edits", write_edits, Runs::shuffled},
                                     HandFigured{"Numbers", write_numbers, Runs::shuffled},
                                     HandFigured{"Moves", write_moves, Runs::shuffled},
                                     HandFigured{"Issues", write_issues, Runs::shuffled},
                                     HandFigured{"Cases", write_cases, Runs::shuffled},
                                     HandFigured{"Turns", write_turns, Runs::shuffled},
                                     HandFigured{"Crossings", write_crossings, Runs::shuffled},
                                     HandFigured{"Godowns", write_godowns, Runs::shuffled},
                                     HandFigured{"Edges", write_edges, Runs::shuffled}),
                     testing::Values(1u, 2u, 3u)),
    [](const testing::TestParamInfo<std::tuple<HandFigured, unsigned>>& info) {
        return std::string(std::get<0>(info.param).name) + std::to_string(std::get<1>(info.param));
    });

/// The same books with the rest of what the random run does besides documents: serials, stock corrections,
/// switched lines, items whose box size changes between their documents, and items given other strip sizes.
struct RandomExportOfEverything : ExportedBooks, testing::WithParamInterface<unsigned> {
    void SetUp() override {
        samples::RandomRun run(here, GetParam(), samples::RandomRun::Reach::everything);
        run.make_every_kind();
        run.vary_goods();
        run.move_moved_goods();
        run.correct_strip_sizes();
        for (int step = from_environment("RANDOM_RUN_STEPS", 400); step > 0; --step)
            run.step();
    }
};

TEST_P(RandomExportOfEverything, AYearExportedMonthByMonthHoldsWhatTheTaggedCompanysRebuildMakes) {
    EXPECT_THAT(exported_and_rebuilt(company.year().settings.period(), Runs::month_by_month), IsEmpty());
}

TEST_P(RandomExportOfEverything, AYearExportedInShuffledMonthsHoldsWhatTheTaggedCompanysRebuildMakes) {
    EXPECT_THAT(exported_and_rebuilt(company.year().settings.period(), Runs::shuffled, GetParam()),
                IsEmpty());
}

/// The sample company that a new installation is given: its first year, which is whole, and the start of
/// its second, which sells goods carried from the first.
TEST(SampleCompanyExport, EachYearExportedMonthByMonthHoldsWhatTheTaggedCompanysRebuildMakes) {
    TestCompany company;
    const QString base = company.base_name() + "sample";
    samples::make_sample_company(test_server(), base, day("2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        db::Connection here{test_server(), db::company_database(base, code)};
        const Period year = YearSettings::read(here).period();
        db::Connection& there = company.add_company(10 + code, year);
        EXPECT_THAT(exported_and_rebuilt(here, there, {year.from, std::min(year.to, day("2026-06-15"))},
                                         Runs::month_by_month),
                    IsEmpty())
            << "year " << code;
    }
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

/// Books whose writing, at a write-off on its 58th step, the server's sampled statistics led most times to
/// look up the goods brought back without a batch by a prefiltered range per row, which fails on rows that
/// are there ("Can't find record in 'return2'").
struct RandomExportOfAReturnLookedUpRowByRow : RandomExportOfEveryKind {};

TEST_P(RandomExportOfAReturnLookedUpRowByRow, AMonthHoldsWhatTheTaggedCompanysRebuildMakes) {
    const QDate first = company.year().settings.period().from.addMonths(GetParam() % 12);
    EXPECT_THAT(exported_and_rebuilt({first, first.addMonths(1).addDays(-1)}), IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(ReturnLookedUpRowByRow, RandomExportOfAReturnLookedUpRowByRow,
                         testing::Values(1176U));
/// RANDOM_RUN_SEEDS seeds (3), from RANDOM_RUN_FIRST_SEED (1), so that a sweep may start further on.
auto seeds() {
    const auto first = static_cast<unsigned>(std::max(from_environment("RANDOM_RUN_FIRST_SEED", 1), 1));
    return testing::Range(first, first + static_cast<unsigned>(from_environment("RANDOM_RUN_SEEDS", 3)));
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomExport, seeds());
INSTANTIATE_TEST_SUITE_P(Seeds, RandomExportOfEverything, seeds());
INSTANTIATE_TEST_SUITE_P(Seeds, RandomExportOfEveryKind, seeds());

void write_transits(TestCompany& company) { goods_ledger::write_rare_transits(company); }
void write_transits_by_batch_and_godown(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    goods_ledger::write_rare_transits(company);
}
void write_transits_where_estimates_count(TestCompany& company) {
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    goods_ledger::write_rare_transits(company);
}

// The year of goods in transit and of carried batches moved, exported in one run and month by month.
INSTANTIATE_TEST_SUITE_P(
    TransitYears, HandFiguredExport,
    testing::Values(HandFigured{"TransitsInOneRun", write_transits, Runs::one},
                    HandFigured{"TransitsMonthByMonth", write_transits, Runs::month_by_month},
                    HandFigured{"TransitsWhereEstimatesCount", write_transits_where_estimates_count,
                                Runs::month_by_month},
                    HandFigured{"TransitsByBatchAndGodown", write_transits_by_batch_and_godown,
                                Runs::shuffled}),
    [](const testing::TestParamInfo<HandFigured>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    TransitYears, HandFiguredIntoItself,
    testing::Combine(testing::Values(HandFigured{"Transits", write_transits, Runs::shuffled}),
                     testing::Values(1u, 2u, 3u)),
    [](const testing::TestParamInfo<std::tuple<HandFigured, unsigned>>& info) {
        return std::string(std::get<0>(info.param).name) + std::to_string(std::get<1>(info.param));
    });

} // namespace
} // namespace transfer

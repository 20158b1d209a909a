/*
 * Tests how bill series are stored, with their lists of companies or second groups, and how a
 * series is kept in step with its twin in a transfer company. The chosen codes go into one text
 * column in blocks of five characters, which code_list writes and listed_codes reads. save_series
 * takes the entry and a mode that says which of the two list columns it may write. The expected
 * rows are built with code_list too, so the first test pins that format down by itself.
 */
#include "masters/bill_series/bill_series.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace masters {
namespace {

using testing::ElementsAre;

TEST(CodeLists, AreBlocksOfFiveRightAlignedAndReadBackWithoutNoughts) {
    EXPECT_EQ(code_list({7, 1234}), "    7 1234");
    EXPECT_EQ(code_list({}), "");
    const struct {
        const char* stored;
        std::vector<int> codes;
    } lists[] = {
        {"    7 1234", {7, 1234}},
        {"    0   12", {12}},
        {"   12", {12}},
        {"99999    3    3", {99999, 3, 3}},
        {"", {}},
        {"     ", {}},
    };
    for (const auto& [stored, codes] : lists)
        EXPECT_EQ(listed_codes(stored), codes) << stored;
}

struct BillSeries : testing::Test {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};

    db::Connection& add_twin() { return company.add_company(2, company.year().settings.period()); }
    // The row is compared as one text. CONCAT_WS skips NULL, so a NULL column would shift the
    // parts after it, and the expected bars also prove that unused columns hold empty values. The
    // last part is the twin's code.
    QString stored(db::Connection& in, int code) {
        return in.value<QString>("SELECT CONCAT_WS('|', ser_name, bill_no1, bill_no2, bill_no4, tax_format, "
                                 "rtl_format, tf_format, mrp_format, item_code, sec_grp, topline, tag_id) "
                                 "FROM sl_type WHERE ser_code = ?",
                                 {code});
    }
};

TEST_F(BillSeries, WritesOnlyTheListOfItsModeAndKeepsTheTopLine) {
    const int yogi = books.company("YOGI");
    const int alpha = books.company("ALPHA", {{"alias_name", "AAA"}});
    // A company with an alias is offered under both names, so ALPHA appears twice and can be
    // chosen twice. The save below keeps such a repeat, and trims the name " A ".
    EXPECT_THAT(series_choices(db, SeriesList::companies),
                ElementsAre(testing::Field(&ListedRecord::name, "AAA"),
                            testing::Field(&ListedRecord::name, "ALPHA"),
                            testing::Field(&ListedRecord::name, "YOGI")));
    const int code = save_series(db, nullptr,
                                 {.ser_name = " A ",
                                  .bill_no1 = 5,
                                  .bill_no2 = 6,
                                  .bill_no4 = 7,
                                  .tax_format = "GST Invoice",
                                  .chosen = {alpha, alpha, yogi}},
                                 SeriesList::companies);
    const QString companies = code_list({alpha, alpha, yogi});
    EXPECT_EQ(stored(db, code), "A|5|6|7|GST Invoice||||" + companies + "|||0");

    // Neither text comes from the entry. A save in companies mode must leave both alone while it
    // replaces the company list and sets the numbers and formats not given to 0 or empty.
    db.exec("UPDATE sl_type SET topline = 'THANK YOU', sec_grp = '    9'");
    save_series(db, nullptr, {.ser_code = code, .ser_name = "A", .mrp_format = "MRP", .chosen = {yogi}},
                SeriesList::companies);
    EXPECT_EQ(stored(db, code), "A|0|0|0||||MRP|" + code_list({yogi}) + "|    9|THANK YOU|0");
    // In the other mode the roles change: the empty choice clears sec_grp, and the company list
    // keeps YOGI.
    save_series(db, nullptr, {.ser_code = code, .ser_name = "A"}, SeriesList::second_groups);
    EXPECT_EQ(stored(db, code), "A|0|0|0|||||" + code_list({yogi}) + "||THANK YOU|0");

    db.exec("DELETE FROM sl_type");
    // Saving a series that has been deleted fails instead of adding it again.
    EXPECT_THROW(save_series(db, nullptr, {.ser_code = code, .ser_name = "A"}, SeriesList::companies),
                 Failure);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM sl_type"), 0);
}

// Only rows of type G are offered, after an entry with code 0 for no group. The name is cut to its
// first 15 characters.
TEST_F(BillSeries, SecondGroupsComeAfterAnEmptyEntryAndAreCut) {
    db.insert("mfg", {{"ent_type", "G"}, {"mfg_name", "OINTMENTS AND CREAMS"}});
    db.insert("mfg", {{"ent_type", "C"}, {"mfg_name", "CATEGORY"}});
    const auto groups = series_choices(db, SeriesList::second_groups);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].code, 0);
    EXPECT_EQ(groups[1].name, "OINTMENTS AND C");
}

TEST_F(BillSeries, TwinListsTheTransferCompanysCodes) {
    db::Connection& twin = add_twin();
    twin.exec("ALTER TABLE sl_type AUTO_INCREMENT = 501");
    const int yogi = books.company("YOGI");
    const int alpha = books.company("ALPHA");
    // The tag is the company's code in the twin. YOGI therefore appears there as 77, while ALPHA
    // has no tag and is written as 0, which readers of the list skip.
    db.exec("UPDATE product1 SET tag_id = 77 WHERE item_code = ?", {yogi});
    db.exec("UPDATE sl_type SET topline = 'X'");
    const int code = save_series(db, &twin, {.ser_name = "B", .bill_no1 = 3, .chosen = {yogi, alpha}},
                                 SeriesList::companies);
    EXPECT_EQ(stored(db, code), "B|3|0|0|||||" + code_list({yogi, alpha}) + "|||501");
    EXPECT_EQ(stored(twin, 501), "B|3|0|0|||||" + code_list({77, 0}) + "|||" + QString::number(code));

    // The top line is set directly in this company's row. The next save carries it over to the
    // twin, though the entry itself has no such field.
    db.exec("UPDATE sl_type SET topline = 'OURS'");
    save_series(db, &twin, {.ser_code = code, .ser_name = "C", .chosen = {yogi}}, SeriesList::companies);
    EXPECT_EQ(stored(twin, 501), "C|0|0|0|||||" + code_list({77}) + "||OURS|" + QString::number(code));

    // A series made before the transfer company began has no twin, and gets none.
    const int older = save_series(db, nullptr, {.ser_name = "OLD"}, SeriesList::companies);
    save_series(db, &twin, {.ser_code = older, .ser_name = "OLD"}, SeriesList::companies);
    EXPECT_EQ(twin.value<int>("SELECT COUNT(*) FROM sl_type"), 1);
}

TEST_F(BillSeries, FailureInEitherCompanyWritesNothing) {
    db::Connection& twin = add_twin();
    const int yogi = books.company("YOGI");
    const SeriesEntry entry{.ser_name = "B", .chosen = {yogi}};
    // After each failure here the twin must still be empty. The last run goes through, which
    // leaves exactly one series for the query below.
    fail_each_statement(
        db, [&] { save_series(db, &twin, entry, SeriesList::companies); },
        [&] { EXPECT_EQ(twin.value<int>("SELECT COUNT(*) FROM sl_type"), 0); });
    const int code = db.value<int>("SELECT ser_code FROM sl_type");
    // Now the twin's statements fail, up to its commit, while an existing series is renamed. The
    // final run succeeds, so the twin ends with the name C.
    fail_each_statement(
        twin, [&] { save_series(db, &twin, {.ser_code = code, .ser_name = "C"}, SeriesList::companies); }, {},
        Faults::until_commit);
    EXPECT_EQ(twin.value<QString>("SELECT ser_name FROM sl_type"), "C");
}

} // namespace
} // namespace masters

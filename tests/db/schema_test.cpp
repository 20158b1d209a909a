#include "core/case_size.h"
#include "db/groups.h"
#include "db/schema.h"
#include "db/upgrade.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Schema : public testing::Test {
protected:
    std::vector<QString> columns_where(const std::string& condition) {
        return db.all<QString>("SELECT CONCAT(table_name, '.', column_name) FROM information_schema.columns"
                               " WHERE table_schema IN (DATABASE(), ?) AND " +
                                   condition + " ORDER BY 1",
                               {company.base_name()});
    }

    /// The value of each integer setting that meets `condition`, by "table.column".
    std::map<QString, int> settings_where(const std::string& condition) {
        std::map<QString, int> values;
        for (const QString& column :
             columns_where("data_type = 'int' AND column_key <> 'PRI' AND " + condition))
            values[column] =
                db.value<int>(("SELECT " + column + " FROM " + column.section('.', 0, 0)).toStdString());
        return values;
    }

    TestCompany company;
    db::Connection& db = company.db();
};

/// Relative luminance as the web's accessibility guidelines define it.
double luminance(int colour) {
    const auto linear = [&](int shift) {
        return std::pow((((colour >> shift) & 255) / 255.0 + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(0) + 0.7152 * linear(8) + 0.0722 * linear(16);
}

TEST_F(Schema, APlaceholderRowCanBeInsertedAnywhereAndHoldsNoNeedlessNull) {
    EXPECT_THAT(columns_where("column_default IS NULL AND extra <> 'auto_increment'"), IsEmpty());
    EXPECT_THAT(columns_where(
                    "is_nullable = 'YES' AND column_name <> 'online_status' AND data_type NOT LIKE 'date%'"),
                ElementsAre("bil_form.bcolor", "definedformat.bcolor"));
    EXPECT_THAT(db.all<QString>("SELECT table_name FROM information_schema.tables"
                                " WHERE table_schema = DATABASE() AND engine <> 'InnoDB' ORDER BY 1"),
                ElementsAre("tproduct1", "tsl", "xtsl"));
}

TEST_F(Schema, ANewCompanyHasOneRowOfEachSettingAndAccountsInTheRightGroups) {
    for (const std::string table : {"compinfo", "ask_field", "ac_dbf", "oth_setting", "back_color",
                                    "fore_color", "rpt_back_color", "rpt_fore_color"})
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM " + table), 1) << table;

    const auto group_of = [&](int account) {
        return db.value<QString>(
            "SELECT g.group_code FROM led_dbf a JOIN t_group g ON g.group_code = a.org_group"
            " WHERE a.ledcode = ?",
            {account});
    };
    const auto control =
        settings_where("table_name IN ('ac_dbf', 'oth_setting') AND column_name REGEXP '_ac$'"
                       " AND column_name NOT IN ('ioc_ac', 'sr_eff_ac')");
    EXPECT_EQ(group_of(control.at("ac_dbf.cash_ac")), db::group::cash);
    for (const auto& [setting, account] : control)
        EXPECT_NE(group_of(account), "") << setting.toStdString();

    const std::pair<std::string, const char*> slab_accounts[] = {
        {"scgst_sl", db::group::sales},      {"igst_sl", db::group::sales},
        {"scgst_pur", db::group::purchases}, {"igst_pur", db::group::purchases},
        {"o_cgst", db::group::taxes},        {"i_igst", db::group::taxes}};
    for (const auto& [column, group] : slab_accounts)
        for (const int account : db.all<int>("SELECT " + column + " FROM tax_slab"))
            EXPECT_EQ(group_of(account), group) << column;
    EXPECT_EQ(
        db.value<QString>("SELECT ledname FROM led_dbf JOIN tax_slab ON ledcode = o_sgst WHERE tax_per = 5"),
        "OUTPUT SGST 2.5%");
    EXPECT_EQ(db.value<int>("SELECT tax_cd FROM state WHERE statename = 'Bihar'"), 10);
}

TEST_F(Schema, AnyTextColourIsEasyToReadOnAnyBackground) {
    const std::string fills = " AND column_name NOT REGEXP 'line_|top_clr|font_size'";
    const auto texts = settings_where("table_name LIKE '%fore_color'" + fills);
    const auto backgrounds = settings_where("table_name LIKE '%back_color'" + fills);
    const auto by_luminance = [](const auto& setting) { return luminance(setting.second); };
    ASSERT_GT(std::min(texts.size(), backgrounds.size()), 100u);

    const auto palest_text = std::ranges::max_element(texts, {}, by_luminance);
    const auto darkest_back = std::ranges::min_element(backgrounds, {}, by_luminance);
    EXPECT_GT((by_luminance(*darkest_back) + 0.05) / (by_luminance(*palest_text) + 0.05), 6)
        << palest_text->first.toStdString() << " on " << darkest_back->first.toStdString();
    for (const auto& [setting, colour] : texts)
        EXPECT_NE(colour, 0) << setting.toStdString() << " is not set";
}

} // namespace

namespace {

bool has_table(db::Connection& db, const std::string& table) {
    return db.exists(
        "SELECT 1 FROM information_schema.tables WHERE table_schema = DATABASE() AND table_name = ?",
        {table});
}

/// The triggers and the program count 10 packs in cases of every size alike, as a / b packs to a case: a size
/// whose first number reads as nothing is one pack, and a second number of nothing counts as 1.
TEST_F(Schema, TheTriggersCountCasesOfEverySizeAsTheProgramDoes) {
    const struct {
        const char* casesize;
        const char* cases;
    } sizes[] = {{"", "10"},     {"5", "2"},    {"5/2", "4"},    {"/2", "10"},   {"5/", "2"},
                 {"0/3", "10"},  {"5/0", "2"},  {" 5 / 2", "4"}, {"5/2/3", "4"}, {"10/10", "10"},
                 {"2.5", "4"},   {"x/2", "10"}, {"1/2", "20"},   {"10/3", "3"},  {"3", "3.3333333"},
                 {"4/3", "7.5"}, {"5.", "2"},   {".5/2", "40"}};
    for (const auto& size : sizes) {
        EXPECT_EQ(db.value<Decimal>("SELECT packs_in_cases(10, ?)", {QString(size.casesize)}).std_text(),
                  size.cases)
            << '"' << size.casesize << '"';
        EXPECT_EQ(CaseSize::from_text(size.casesize).cases_of(10).round(7).std_text(), size.cases)
            << '"' << size.casesize << '"';
    }
}

TEST(CompanyDatabase, AMadeDatabaseCountsAsAbsentUntilItsRunFinishesIt) {
    TestCompany company;
    const QString name = db::company_database(company.base_name(), 5);
    db::make_company_database(test_server(), name);
    db::Connection made(test_server(), name);
    EXPECT_TRUE(has_table(made, "led_dbf"));
    EXPECT_EQ(made.value<int>("SELECT COUNT(*) FROM led_dbf"), 0);
    EXPECT_EQ(db::structure_version(made), db::newest_version(db::Structure::company));
    EXPECT_FALSE(db::database_exists(test_server(), name));

    // A run that was cut off leaves it so; the next use of the name starts afresh.
    made.exec("INSERT INTO led_dbf (ledname) VALUES ('LEFT BEHIND')");
    db::make_company_database(test_server(), name);
    EXPECT_EQ(made.value<int>("SELECT COUNT(*) FROM led_dbf"), 0);

    db::seed_company(made, {5, "Fifth Traders", financial_year_of(day("2026-04-01"))});
    db::finish_database(made);
    EXPECT_TRUE(db::database_exists(test_server(), name));
    EXPECT_FALSE(has_table(made, "unfinished"));
    EXPECT_EQ(made.value<QString>("SELECT CONCAT(ccode, ' ', cname, ' ', finyr) FROM compinfo"),
              "5 Fifth Traders 20260401");
    EXPECT_GT(made.value<int>("SELECT COUNT(*) FROM led_dbf"), 0);

    // A finished database is never made over.
    EXPECT_THROW(db::make_company_database(test_server(), name), db::Error);
    EXPECT_TRUE(has_table(made, "compinfo"));
    EXPECT_TRUE(db::database_exists(test_server(), name));
}

TEST(CompanyDatabase, ACompanyWhoseMakingFailsLeavesNothingBehind) {
    TestCompany company;
    const QString name = db::company_database(company.base_name(), 2);
    EXPECT_THROW(db::create_company(test_server(), company.base_name(),
                                    {2, "Second", company.year().settings.period()},
                                    [](db::Connection& db) { db.exec("SELECT * FROM no_such_table"); }),
                 db::Error);
    EXPECT_FALSE(db::Connection(test_server())
                     .exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?", {name}));
    EXPECT_EQ(company.master().value<int>("SELECT COUNT(*) FROM compinfo WHERE ccode = 2"), 0);

    db::create_company(test_server(), company.base_name(), {2, "Second", company.year().settings.period()});
    EXPECT_TRUE(db::database_exists(test_server(), name));
    EXPECT_EQ(company.master().value<int>("SELECT COUNT(*) FROM compinfo WHERE ccode = 2"), 1);
}

} // namespace

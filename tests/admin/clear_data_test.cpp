/*
 * Checks which tables are offered for clearing, how they are ticked at first, and what clearing
 * them does to a company. Two tests call clearable_tables and clear_tables directly, while the
 * others go through the frmcleardata window, where Alt+P starts the clearing and the prompter's
 * queued answer confirms or declines it. The window stays open after a run, so the steps end with
 * Esc.
 */
#include "admin/clear_data.h"

#include "admin/ui/screens.h"
#include "support/windows/window_test.h"

#include <QComboBox>
#include <QRegularExpression>

namespace admin {
namespace {

struct ClearData : WindowTest {
    ClearData() { add_screens(screens); }
    int count(const char* table) {
        return company.db().value<int>("SELECT COUNT(*) FROM " + std::string(table));
    }
    // Returns a pointer into the given vector, so that vector must outlive it; nullptr means that
    // the table is not offered at all, which differs from being offered unticked.
    const ClearableTable* listed(const std::vector<ClearableTable>& tables, const QString& name) {
        const auto found = std::ranges::find(tables, name, &ClearableTable::name);
        return found == tables.end() ? nullptr : &*found;
    }
};

TEST_F(ClearData, OffersAllButTheSettingsAndTicksAllButAccountsUsersAndPlaces) {
    // These two names only begin like known ones: compinfo_old is left out as compinfo is, and
    // city_extra is offered unticked as city is.
    company.db().exec("CREATE TABLE compinfo_old (x INT)");
    company.db().exec("CREATE TABLE city_extra (x INT)");
    const auto tables = clearable_tables(company.db());

    for (const char* name : {"compinfo", "compinfo_old", "ac_dbf", "t_group", "bil_form", "schema_version"})
        EXPECT_FALSE(listed(tables, name)) << name;
    for (const char* name : {"led_dbf", "city", "city_extra"})
        EXPECT_FALSE(listed(tables, name)->ticked) << name;
    for (const char* name : {"munit", "c_order", "oth_setting", "delete_log"})
        EXPECT_TRUE(listed(tables, name)->ticked) << name;
    EXPECT_TRUE(std::ranges::is_sorted(tables, {}, &ClearableTable::fid));
}

TEST_F(ClearData, TheWindowEmptiesTheTickedTablesAndTheCompanyStillOpens) {
    // With an empty munit the later count of 0 would prove nothing.
    ASSERT_GT(count("munit"), 0);
    const int accounts = count("led_dbf");
    prompter.answers = {Answer::yes};

    on_dialog([&] {
        // The choice of a company is locked while one is open.
        EXPECT_FALSE(find("cboCode").isEnabled());
        press("Alt+P");
        press("Esc");
    });
    session.open_window("frmcleardata");

    EXPECT_EQ(count("munit"), 0);
    EXPECT_EQ(count("oth_setting"), 0);
    EXPECT_EQ(count("led_dbf"), accounts);
    EXPECT_EQ(prompter.messages().last(), "Data cleared\nRestart the application to take effect.");
    // Opening the company again from its emptied database shows that the tables it needs were
    // spared.
    reload();
    EXPECT_EQ(session.ccode(), TestCompany::ccode);
}

TEST_F(ClearData, TheHeadingTicksAllOrNoneAndNoOnlyAsks) {
    // Answers are taken in order, so the first Alt+P is declined and the second goes ahead.
    prompter.answers = {Answer::no, Answer::yes};
    on_dialog([&] {
        // Row -1 is the heading. Its first click clears a mixed list, and its second ticks every
        // line, including led_dbf, which starts unticked.
        click_cell("grdFiles", -1, 0);
        EXPECT_EQ(lines_of("grdFiles").filter(QRegularExpression("^x\\|")).size(), 0);
        click_cell("grdFiles", -1, 0);
        EXPECT_EQ(lines_of("grdFiles").filter(QRegularExpression("^\\|")).size(), 0);
        press("Alt+P");
        EXPECT_GT(count("led_dbf"), 0);
        press("Alt+P");
        press("Esc");
    });
    session.open_window("frmcleardata");

    EXPECT_EQ(count("led_dbf"), 0);
}

TEST_F(ClearData, ARefusedDeleteUndoesTheWholeClearingAndNamesItsTable) {
    // The trigger fires for each deleted row, so mfg needs at least one row for the delete to be
    // refused.
    company.db().exec("INSERT INTO mfg (mfg_name) VALUES ('Apex')");
    company.db().exec("CREATE TRIGGER kept BEFORE DELETE ON mfg FOR EACH ROW "
                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'");
    const int units = count("munit");

    try {
        clear_tables(company.db(), {"munit", "mfg"});
        ADD_FAILURE();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "mfg: kept");
    }
    // munit is named ahead of mfg, and its unchanged count shows that the clearing is all or
    // nothing.
    EXPECT_EQ(count("munit"), units);
}

TEST_F(ClearData, WithNoCompanyOpenTheChosenCompanyIsListedAndCleared) {
    // Without munit, the table list of company 7 can be told from that of company 1.
    company.add_company(7, financial_year_of(day("2024-04-01"))).exec("DROP TABLE munit");
    session.close_company();
    prompter.answers = {Answer::yes};
    QStringList codes;

    on_dialog([&] {
        const auto& box = find<QComboBox>("cboCode");
        for (int at = 0; at < box.count(); ++at)
            codes << box.itemText(at);
        // Down moves from company 1 to company 7, and the grid must then list the tables of the
        // latter.
        press("Down");
        press("Tab");
        EXPECT_EQ(lines_of("grdFiles").filter("munit").size(), 0);
        press("Alt+P");
        press("Esc");
    });
    session.open_window("frmcleardata");

    EXPECT_EQ(codes, QStringList({"         1", "         7"}));
    EXPECT_GT(count("munit"), 0);
    // No company is open in the session, so company 7 is reached by its database name: the base
    // name followed by the code.
    EXPECT_EQ(db::Connection(company.db().endpoint(), company.base_name() + "7")
                  .value<int>("SELECT COUNT(*) FROM oth_setting"),
              0);
}

} // namespace
} // namespace admin

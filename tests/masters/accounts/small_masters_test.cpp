/*
 * Tests the saving, deleting and use checks of places, doctors and groups directly on the
 * database, without windows. A save may take a second company as twin, whose rows carry codes of
 * their own and are tied to the first company's by tag_id. fail_each_statement repeats an action
 * with its statements failing and ends with a run that goes through, so later checks can count on
 * the saved result. Two tests run a second user in a thread with its own connection to show that
 * saves wait for each other.
 */
#include "masters/accounts/small_masters/cities.h"
#include "masters/accounts/small_masters/doctors.h"
#include "masters/accounts/small_masters/groups.h"
#include "masters/common/mirrored_save.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <future>
#include <gmock/gmock.h>

namespace masters {
namespace {

using testing::ElementsAre;

struct SmallMasters : testing::Test {
    TestCompany company;
    db::Connection& db = company.db();

    db::Connection& add_twin() { return company.add_company(2, company.year().settings.period()); }
    // Saving takes a group's auto_id as the parent, while the table keeps the parent's group_code
    // in "under". This turns the one into the other.
    int group_id(const char* code) {
        return db.value<int>("SELECT auto_id FROM t_group WHERE group_code = ?", {code});
    }
    int add_group(const QString& name, int parent) {
        return save_group(db, GroupKind::account, {0, name, parent});
    }
    // Groups the company already had carry an empty ent_type and are left out, so the expected
    // lists hold just what a test added.
    std::vector<QString> own_groups() {
        return db.all<QString>("SELECT CONCAT_WS('|', group_code, group_name, under, depth, ent_type) "
                               "FROM t_group WHERE ent_type <> '' ORDER BY auto_id");
    }
};

TEST_F(SmallMasters, PlaceMarksOnlyTheDocumentsOfItsParties) {
    db.exec("UPDATE compinfo SET idstate = 1");
    const Year year = company.year();
    CityRecord city{.city_name = "PUNE", .idstate = 1};
    city.city_code = save_city(year, nullptr, city);
    samples::Books books(db);
    // Two parties get the same three documents, one in PUNE and one with no place. If the change
    // of state marked documents regardless of party, the counts below would be doubled.
    for (const int place : {city.city_code, 0}) {
        const int party = books.customer(QString::number(place), {{"city_code", place}});
        books.purchase(party, "2025-04-02").line("Zinc", 10, "80.00").save();
        books.sale(party, "2025-04-03").line("Zinc", 2, "100.00").save();
        books.sale_return(party, "2025-04-04").line("Zinc", 1, "100.00").save();
    }
    const auto marked = [&] {
        std::vector<int> counts;
        for (const std::string table : {"city", "c_order", "bsales", "return1", "purch1", "bpurch1"})
            counts.push_back(db.value<int>("SELECT COUNT(*) FROM " + table + " WHERE out_state = 'Y'"));
        return counts;
    };

    // The company's own state is 1, so moving the place to state 2 puts it out of state. The
    // documents already stored for its party must follow, and go back when the state does.
    city.idstate = 2;
    fail_each_statement(db, [&] { save_city(year, nullptr, city); });
    // The returned goods came in as a second batch from the party.
    EXPECT_THAT(marked(), ElementsAre(1, 1, 1, 1, 2, 2));
    city.idstate = 1;
    save_city(year, nullptr, city);
    EXPECT_THAT(marked(), testing::Each(0));
}

TEST_F(SmallMasters, PlacesAndTheirTwinsNameEachOther) {
    db::Connection& twin = add_twin();
    const Year year = company.year();
    // The companies count from 501 and 101, so a code written to the wrong company shows up at
    // once in the expected rows.
    twin.exec("ALTER TABLE city AUTO_INCREMENT = 501");
    db.exec("ALTER TABLE city AUTO_INCREMENT = 101");
    const int pune = save_city(year, nullptr, {0, "PUNE"});
    // PUNE was first saved without a twin. Saving it again with one creates the missing row there
    // and links the two.
    save_city(year, &twin, {pune, "PUNE"});
    // The parent is given as this company's code 101, but the twin has to store its own code for
    // PUNE, 501.
    const int camp = save_city(year, &twin, {0, "CAMP", "Area", pune});
    save_city(year, &twin, {camp, "D'SOUZA \\ 5%", "Beat", pune});

    const auto places =
        "SELECT CONCAT_WS('|', city_code, city_name, under, tag_id) FROM city WHERE tag_id > 0";
    EXPECT_THAT(db.all<QString>(places), ElementsAre("101|PUNE|0|501", "102|D'SOUZA \\ 5%|101|502"));
    EXPECT_THAT(twin.all<QString>(places), ElementsAre("501|PUNE|0|101", "502|D'SOUZA \\ 5%|501|102"));
    // CAMP's row already stands under PUNE, so placing PUNE under it would close a circle.
    EXPECT_THROW(save_city(year, &twin, {pune, "PUNE", "City", camp}), RefusedRecord);
}

TEST_F(SmallMasters, FailureInEitherCompanyWritesNothingUnlessOnlyTheTwinsCommitFails) {
    db::Connection& twin = add_twin();
    const Year year = company.year();
    const auto save = [&] { save_city(year, &twin, {0, "PUNE"}); };
    const auto count = [](db::Connection& in) {
        return in.value<int>("SELECT COUNT(*) FROM city WHERE city_name = 'PUNE'");
    };
    fail_each_statement(db, save, [&] { EXPECT_EQ(count(twin), 0); });

    // Without the column the twin's own write fails before anything is committed, so the first
    // company must stay at the one PUNE left by the run that went through above.
    twin.exec("ALTER TABLE city DROP COLUMN idstate");
    EXPECT_THROW(save(), db::Error);
    EXPECT_EQ(count(db), 1);

    twin.exec("ALTER TABLE city ADD COLUMN idstate INT");
    // The failing query throws just as the twin is about to commit. By then this company has
    // committed, so its count rises to 2 while the twin stays at 1, and TwinNotSaved tells the
    // caller about this half-done state.
    twin.before_statement = [&](std::string_view sql) {
        if (sql.starts_with("COMMIT"))
            db.exec("SELECT no_such_column");
    };
    EXPECT_THROW(save(), TwinNotSaved);
    EXPECT_EQ(count(db), 2);
    EXPECT_EQ(count(twin), 1);
}

TEST_F(SmallMasters, DoctorNamedOnASaleStays) {
    const int doctor = save_doctor(db, {0, "DR RAO"});
    // An entry of type SLMR with the doctor's code does not count as use, while one of type SLRF
    // does and blocks the deletion.
    db.insert("oth_info", {{"ent_type", "SLMR"}, {"data_code", doctor}});
    EXPECT_FALSE(is_in_use(db, doctor_master, doctor));
    db.insert("oth_info", {{"ent_type", "SLRF"}, {"data_code", doctor}});
    EXPECT_THROW(delete_record(db, doctor_master, doctor), Failure);

    db.exec("DELETE FROM oth_info");
    fail_each_statement(db, [&] { delete_record(db, doctor_master, doctor); });
    // Editing a doctor who has been deleted meanwhile must fail and must not bring the record back
    // as a new one.
    EXPECT_THROW(save_doctor(db, {doctor, "DR RAO"}), Failure);
    EXPECT_EQ(count_records(db, doctor_master), 0);
}

TEST_F(SmallMasters, MovedGroupTakesItsSubTreeToTheNewDepth) {
    const int retail = add_group("RETAIL", group_id("32"));
    const int town = add_group("TOWN", retail);
    const int trade = add_group("TRADE", group_id("32"));
    // RETAIL moves from depth 1 to 2 under TRADE and is renamed, and TOWN below it goes from 2 to
    // 3. TOWN still names 34 as its parent, since codes do not change.
    fail_each_statement(db, [&] { save_group(db, GroupKind::account, {retail, "SHOPS", trade}); });
    save_group(db, GroupKind::party, {0, "MONDAY", trade});

    // TRADE is refused under itself, under its child, under its grandchild, with no parent, and
    // under an id that no group has.
    for (const int parent : {trade, retail, town, 0, 9999})
        EXPECT_THROW(save_group(db, GroupKind::account, {trade, "TRADE", parent}), RefusedRecord) << parent;
    EXPECT_THAT(own_groups(),
                ElementsAre("34|SHOPS|36|2|A", "35|TOWN|34|3|A", "36|TRADE|32|1|A", "37|MONDAY||0|B"));
}

TEST_F(SmallMasters, GroupIsInUseThroughSubGroupsAccountsOrParties) {
    const int group = add_group("RETAIL", group_id("32"));
    const std::pair<const char*, const char*> uses[] = {
        {"t_group", "under"}, {"led_dbf", "group_code"}, {"group_led", "group_code"}};
    for (const auto& [table, column] : uses) {
        // Never committed, so the inserted row is gone when the round ends. The first check of the
        // next round relies on that.
        const db::Transaction undone(db);
        EXPECT_FALSE(is_in_use(db, group_master(GroupKind::account), group));
        db.insert(table, {{column, "34"}});
        EXPECT_TRUE(is_in_use(db, group_master(GroupKind::account), group)) << table;
    }
}

// Each save would be valid alone, but together they would put EAST and WEST under each other. The
// first save holds its locks until the outer transaction commits, so the second has to wait and
// then judges by the committed row.
TEST_F(SmallMasters, TwoUsersCannotPutTwoPlacesUnderEachOther) {
    const Year year = company.year();
    const int east = save_city(year, nullptr, {.city_name = "EAST"});
    const int west = save_city(year, nullptr, {.city_name = "WEST"});
    db::Transaction first_user(db);
    save_city(year, nullptr, {.city_code = east, .city_name = "EAST", .under = west});
    auto second_user = std::async(std::launch::async, [&] {
        // A transaction belongs to its connection, so the second user needs one of their own to be
        // held up by the first.
        db::Connection own(db.endpoint(), db.database());
        save_city({own, year.settings}, nullptr, {.city_code = west, .city_name = "WEST", .under = east});
    });
    // A timeout is the wanted result: the second save is still waiting. The commit has to come
    // before get(), which would otherwise wait for a save that cannot go on.
    EXPECT_EQ(second_user.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    first_user.commit();
    EXPECT_THROW(second_user.get(), RefusedRecord);
    EXPECT_EQ(db.value<int>("SELECT under FROM city WHERE city_code = ?", {west}), 0);
}

TEST_F(SmallMasters, TwoUsersAddingGroupsGetDifferentCodes) {
    db::Transaction first_user(db);
    add_group("FIRST", group_id("32"));
    auto second_user = std::async(std::launch::async, [&] {
        db::Connection own(db.endpoint(), db.database());
        save_group(own, GroupKind::party, {0, "SECOND"});
    });
    EXPECT_EQ(second_user.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    first_user.commit();
    second_user.get();
    // The second save waited and so took 35 after 34. Account and party groups draw their codes
    // from the same run of numbers.
    EXPECT_THAT(own_groups(), ElementsAre("34|FIRST|32|1|A", "35|SECOND||0|B"));
}

} // namespace
} // namespace masters

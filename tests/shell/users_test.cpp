/*
 * Adds, changes, deletes and logs in users against a test company's master database, and checks
 * the menus they receive. The fixture starts each test with an empty user table, nobody logged in
 * and a menu template of two entries. The tests act through the shell's functions and judge them
 * by the returned next step, the messages gathered by the prompter and the rows left in the
 * tables. Results depend on who is logged in when a call is made, so the place of each log_in
 * matters.
 */
#include "shell/users.h"

#include "shell/menu.h"
#include "support/faults.h"
#include "support/test_session.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

const MenuEntry ledger{"Reports", "Ledger", "ACLEDGER"}, items{"Masters", "Items", "PRODUCT_ENTRY"};

struct Users : testing::Test, TestSession {
    Users() {
        company.master().exec("DELETE FROM `user`");
        session.set_user({});
        update_menu_template(company.master(), {items, ledger});
    }
    AfterSave add(const QString& id, const QString& password) {
        return save_user(session, UserMode::new_user, {id, password, password});
    }
    // The owner goes in while the table is empty, which needs no administrator; the clerk needs
    // one, so the owner must log in between. Leaves the owner logged in and the message list
    // empty.
    void given_owner_and_clerk() {
        add("owner", "secret");
        log_in(session, "owner", "secret");
        add("clerk", "till");
        prompter.take_messages();
    }
    int users() { return company.master().value<int>("SELECT COUNT(*) FROM `user`"); }
    int uid_of(const QString& id) {
        return company.master().value<int>("SELECT uid FROM `user` WHERE uname = ?", {id});
    }
};

TEST_F(Users, OnlyTheFirstUserNeedsNoAdministrator) {
    EXPECT_EQ(add("owner", "secret"), AfterSave::close);
    EXPECT_EQ(company.master().value<int>("SELECT COUNT(*) FROM open_prg WHERE uid = ?", {uid_of("owner")}),
              2);
    add("intruder", "x");
    EXPECT_EQ(prompter.take_messages(), (QStringList{"Saved...", "You Are Not Authorized"}));

    ASSERT_TRUE(log_in(session, "owner", " secret "));
    EXPECT_TRUE(session.user().is_admin);
    // Takes the ledger from the owner. The clerk added next gets items alone, so a new user's menu
    // follows what is left there and not the full list given to the fixture.
    company.master().exec("DELETE FROM open_prg WHERE uid > 0 AND prog_name = 'ACLEDGER'");
    add("clerk", "till");
    EXPECT_EQ(menu_of(company.master(), uid_of("clerk")), std::vector{items});

    ASSERT_TRUE(log_in(session, "clerk", "till"));
    EXPECT_FALSE(session.user().is_admin);
    add("friend", "x");
    EXPECT_EQ(users(), 2);
    EXPECT_EQ(company.master().all<QString>("SELECT CONCAT(uname, admin) FROM `user` ORDER BY uid"),
              (std::vector<QString>{"ownerY", "clerkN"}));
    EXPECT_FALSE(company.master().exists("SELECT 1 FROM `user` WHERE upass NOT LIKE '$argon2id$%'"));
}

TEST_F(Users, LetterCaseTellsUsersApart) {
    given_owner_and_clerk();
    // The trailing blank does not count, so this is the clerk again and the next step is the ID
    // box.
    EXPECT_EQ(add("clerk ", "x"), AfterSave::user_id);
    add("Clerk", "other");
    EXPECT_EQ(prompter.take_messages(), (QStringList{"Duplicate User", "Saved..."}));

    EXPECT_FALSE(log_in(session, "CLERK", "till"));
    EXPECT_FALSE(log_in(session, "Clerk", "till"));
    EXPECT_FALSE(log_in(session, "clerk", "til"));
    EXPECT_EQ(prompter.notices, QStringList(3, "Not Sucess...."));
    EXPECT_EQ(session.user().uname, "owner");
    EXPECT_TRUE(log_in(session, "Clerk", "other"));
}

TEST_F(Users, LoginSetsTheSide) {
    given_owner_and_clerk();
    session.set_side(Side::B);
    log_in(session, "clerk", "till");
    EXPECT_EQ(session.side(), Side::B);

    company.master().exec("UPDATE `user` SET show_bside_data = 'Y'");
    // The flag is now Y for both users, yet the owner lands on A and the clerk on B. Each login
    // starts from the other side, so neither check can pass on a left-over value.
    log_in(session, "owner", "secret");
    EXPECT_EQ(session.side(), Side::A);
    log_in(session, "clerk", "till");
    EXPECT_EQ(session.side(), Side::B);
}

TEST_F(Users, AnIncompleteChangeNamesItsBox) {
    given_owner_and_clerk();
    // An entry holds ID, new password, confirmation and old password. Each row gets one check
    // further than the row before it, which fixes the order of the checks. The last row really
    // replaces till by new, and the login after the loop relies on that.
    const std::tuple<UserEntry, QString, AfterSave> cases[] = {
        {{" ", "", ""}, "Must Input User ID", AfterSave::user_id},
        {{"clerk", "", "new"}, "Password is Empty", AfterSave::password},
        {{"clerk", "new", ""}, "Must Input Confirm Password", AfterSave::confirmation},
        {{"clerk", "new", "ne"}, "Password and Confirmation Must be Same", AfterSave::confirmation},
        {{"clerk", "new", "new"}, "Input Old Password", AfterSave::old_password},
        {{"Clerk", "new", "new", "till"}, "Wrong ID", AfterSave::user_id},
        {{"clerk", "new", "new", "til"}, "Wrong Old Password", AfterSave::close},
        {{"clerk", "new", "new", "till"}, "Saved...", AfterSave::close},
    };
    for (const auto& [entry, message, next] : cases) {
        EXPECT_EQ(save_user(session, UserMode::change_password, entry), next);
        EXPECT_EQ(prompter.take_messages(), QStringList{message});
    }

    ASSERT_TRUE(log_in(session, "clerk", "new"));
    // The clerk is refused although the old password is right; the guess for the owner below adds
    // a message of its own.
    save_user(session, UserMode::change_password, {"clerk", "mine", "mine", "new"});
    save_user(session, UserMode::change_password, {"owner", "mine", "mine", "guess"});
    EXPECT_EQ(prompter.messages(),
              (QStringList{"You Are Not Authorized", "You Are Not Authorized", "Wrong Old Password"}));
    EXPECT_FALSE(log_in(session, "clerk", "mine"));
}

TEST_F(Users, TheAdministratorDeletesAndGoesLast) {
    given_owner_and_clerk();
    log_in(session, "clerk", "till");
    EXPECT_FALSE(delete_user(session, "clerk"));
    log_in(session, "owner", "secret");
    EXPECT_FALSE(delete_user(session, ""));
    EXPECT_FALSE(delete_user(session, "owner"));
    EXPECT_TRUE(delete_user(session, "clerk"));
    EXPECT_TRUE(delete_user(session, "owner"));

    // Five calls give four messages: the deletion with an empty ID fails without a word.
    EXPECT_EQ(prompter.messages(),
              (QStringList{"You are not Authorized", "Delete User First, Then Delete Administrator",
                           "User Deleted", "User Deleted"}));
    EXPECT_FALSE(company.master().exists("SELECT 1 FROM open_prg WHERE uid > 0"));
}

TEST_F(Users, ARefusedStatementWritesNothingAndClaimsNothing) {
    given_owner_and_clerk();
    const auto nothing_claimed = [&] { EXPECT_EQ(prompter.take_messages(), QStringList()); };
    fail_each_statement(
        session.master(), [&] { add("third", "x"); }, nothing_claimed);
    // The action does get through in the end, as the count of two below shows: owner and third,
    // with the clerk gone. Its message is cleared so that the next check starts from an empty
    // list.
    prompter.take_messages();
    fail_each_statement(
        session.master(), [&] { delete_user(session, "clerk"); }, nothing_claimed);
    EXPECT_EQ(users(), 2);
    prompter.take_messages();
    fail_each_statement(
        session.master(),
        [&] {
            save_user(session, UserMode::change_password, {"third", "y", "y", "x"});
        },
        nothing_claimed);
    EXPECT_TRUE(log_in(session, "third", "y"));
}

TEST_F(Users, ANewScreenReachesEveryMenuButAWithdrawnEntryStaysAway) {
    given_owner_and_clerk();
    company.master().exec("DELETE FROM open_prg WHERE uid = ? AND prog_name = 'ACLEDGER'", {uid_of("clerk")});
    const MenuEntry book{"Reports", "Cash Book", "CASHBOOK"};

    update_menu_template(company.master(), {book, ledger, items});

    EXPECT_EQ(menu_of(company.master(), uid_of("owner")), (std::vector{book, ledger, items}));
    EXPECT_EQ(menu_of(company.master(), uid_of("clerk")), (std::vector{book, items}));
}

TEST_F(Users, ACommandStandsTwiceInTheMenuWithTwoArguments) {
    given_owner_and_clerk();
    const MenuEntry new_year{"Company", "New Year", "CARY_DATA", {}, for_administrator};
    const MenuEntry again{"Company", "Carry Again", "CARY_DATA", {}, for_administrator, "D"};

    update_menu_template(company.master(), {new_year, again, items});
    // Caption and argument tell the two entries apart, so the shared command does not merge them.
    // The clerk's list holds them too, although they are marked for_administrator.
    EXPECT_EQ(menu_of(company.master(), uid_of("clerk")), (std::vector{new_year, again, items}));

    update_menu_template(company.master(), {again, items});
    EXPECT_EQ(menu_of(company.master(), uid_of("owner")), (std::vector{again, items}));
}

} // namespace
} // namespace shell

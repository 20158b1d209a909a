#include "db/groups.h"
#include "masters/accounts/head/account_list.h"
#include "masters/accounts/head/checks.h"
#include "masters/accounts/head/order_logins.h"
#include "masters/accounts/head/save.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "session/codes.h"
#include "session/connections.h"
#include "support/faults.h"
#include "support/peer.h"
#include "support/test_session.h"

#include "messaging/installation_keys.h"

#include <gmock/gmock.h>

namespace {

using namespace masters;
using testing::ElementsAre;

struct AccountRules : testing::Test, TestSession {
    static AccountEntry entry(const QString& name, const QString& group) {
        AccountEntry fresh = first_entry(true);
        fresh.ledname = name;
        fresh.group_code = group;
        return fresh;
    }
    rows::LedDbf saved(const AccountEntry& account, bool only_entry = false) {
        return stored_account(db, save_account(session, account, only_entry));
    }
    db::Connection& add_transfer_company() {
        company.add_company(2, session.context().period());
        Setting row = settings.row();
        row.trnf_dir = company.base_name();
        settings.save(row);
        session.connections().connect_twins(0, 2);
        return *session.connections().transfer();
    }
    /// Runs an action with its failure shown, as a window does.
    std::function<void()> shown(std::function<void()> action) {
        return [this, action] { guarded(session, action); };
    }
    void expect_trap() {
        EXPECT_TRUE(prompter.take_messages().value(0).startsWith("Data Server Not Responding"));
    }

    db::Connection& db = session.db();
    samples::Books books{db};
};

TEST(AccountKinds, TheRootIsFoundThroughTheParentsUnlessTheyBreakOffOrLoop) {
    const std::vector<lookups::GroupRow> groups{{"", "32", "", ""},   {"", "40", "", "32"},
                                                {"", "41", "", "40"}, {"", "50", "", "51"},
                                                {"", "51", "", "50"}, {"", "60", "", "99"}};
    for (const auto& [group, root] : {std::pair{"32", "32"}, {"41", "32"}, {"50", ""}, {"60", ""}})
        EXPECT_EQ(AccountKind::of(group, groups).root, root) << group;
}

TEST_F(AccountRules, AGstinShowsTheLastRuleThatItFails) {
    for (const auto& [gstin, fault] : {std::pair{"", ""},
                                       {"27ABCDE1234#1##", ""},
                                       {"27ABCDE1234F1Z", "Wrong GSTIN, length less than 15"},
                                       {"88ABCDE1234F1Z", "Wrong GSTIN, State code is not valid"},
                                       {"88ABCD51234F1Z5", "Wrong GSTIN, Wrong characters after state code"},
                                       {"27ABCDEFGHIF1Z", "Wrong GSTIN"},
                                       {"27ABCDE12", "Wrong GSTIN"}})
        EXPECT_EQ(gstin_fault(db, gstin), fault) << gstin;
    EXPECT_EQ(gstin_registrations("27ABCDE1234FBZ5"), "This company/person has 11 registrations");
    EXPECT_EQ(gstin_registrations("27ABCDE1234F1Z5"), "");
}

TEST_F(AccountRules, ANameClashesWithOtherAccountsOnlyAndNamesGoBeforeAliases) {
    db.exec(
        "UPDATE ask_field SET chk_dup_lednm = 'Y', force_dup_lednm = 'N', chk_dup_ledalias = 'Y', force_dup_ledalias = 'Y'");
    const int asha = books.customer("ASHA", {{"ledalias", "AM"}});
    books.customer("BALA", {{"ledalias", "ASHA"}});
    const Year year = company.year();

    EXPECT_EQ(name_clash(year, "ASHA", 0).value().message, "Duplicate Ledger ");
    EXPECT_FALSE(name_clash(year, "ASHA", 0).value().holds_field);
    EXPECT_EQ(name_clash(year, "AM", 0).value().message, "Duplicate (Alias) ");
    EXPECT_TRUE(name_clash(year, "AM", 0).value().holds_field);
    EXPECT_FALSE(name_clash(year, "ASHA", asha) || name_clash(year, "AM", asha) || name_clash(year, "A%", 0));
}

TEST_F(AccountRules, APartyThatBecomesAnExpenseLosesSomeColumnsAndKeepsOthers) {
    AccountEntry party = entry("O'NEIL 100% \\ आशा", "31");
    party.opbal = 50;
    party.opbalnat = 'C';
    party.address1 = party.address3 = party.inv_prefix = party.gstin = "X";
    party.email1 = "a@b.in";
    party.password = "secret";
    party.iss_tx_inv = party.input_claim = 'Y';
    party.achead_gst = 18;
    const rows::LedDbf supplier = saved(party);
    EXPECT_EQ(supplier.ledname, party.ledname);
    EXPECT_EQ(supplier.userid + supplier.inv_prefix, "a@b.inX");
    EXPECT_THAT(
        (std::vector{supplier.iss_tx_inv, supplier.input_claim, supplier.ext_lic_typ, supplier.gstn_type}),
        ElementsAre('N', 'N', ' ', 'G'));
    EXPECT_EQ(supplier.achead_gst, 0);
    EXPECT_FALSE(supplier.userpass.contains("secret"));

    AccountEntry edit = load_account(session, supplier.ledcode);
    EXPECT_EQ(edit.password, "secret");
    edit.password.clear();
    EXPECT_EQ(saved(edit).userpass, "");
    edit.group_code = "20";
    edit.opbal = 0;
    edit.opbalnat = 'D';
    edit.address3 = "IGNORED";
    edit.achead_gst = 12;
    const rows::LedDbf head = saved(edit);
    EXPECT_EQ(head.address1 + head.inv_prefix + head.gstin, "");
    EXPECT_EQ(head.address3 + head.email1 + head.org_group, "Xa@b.in20");
    EXPECT_THAT((std::vector{head.balmthd, head.opbalnat, head.rev_charge}), ElementsAre(' ', 'C', '1'));
    EXPECT_EQ(head.achead_gst, 12);
}

TEST_F(AccountRules, TheIdentityDocumentIsStoredAsItWasChosenAndNoneWhenNoneWas) {
    for (const char chosen : {' ', 'A', 'V'}) {
        AccountEntry party = entry(QString("PARTY %1").arg(chosen), "31");
        party.ext_lic_typ = chosen;
        const rows::LedDbf row = saved(party);
        EXPECT_EQ(row.ext_lic_typ, chosen);
        EXPECT_EQ(load_account(session, row.ledcode).ext_lic_typ, chosen);
    }
    const int old = saved(entry("OLD LETTER", "31")).ledcode;
    db.exec("UPDATE led_dbf SET ext_lic_typ = 'X' WHERE ledcode = ?", {old});
    EXPECT_EQ(load_account(session, old).ext_lic_typ, 'V') << "any other letter reads as a voter card";
}

TEST_F(AccountRules, EditingKeepsTheClosingStockOfASubGroupAndTheBankOfACard) {
    books.insert("t_group", {{"group_code", "40"}, {"under", "30"}, {"ent_type", 'A'}});
    AccountEntry stock = entry("GODOWN STOCK", "40");
    stock.closing_stock = 12.5_d;
    EXPECT_EQ(saved(load_account(session, saved(stock).ledcode)).address1, "       12.50");

    const int bank = books.bank("BANK");
    const rows::LedDbf card = saved(load_account(session, books.card("CARD", bank)));
    EXPECT_EQ(card.address1.toInt(), bank);
    EXPECT_EQ(card.balmthd, 'S');
}

TEST_F(AccountRules, WhatACardTookMovesToTheAccountThatNowReceivesIt) {
    const int bank = books.bank("BANK");
    const int card = books.card("CARD", bank);
    const int party = books.customer("ASHA");
    books.sale(party, "2025-04-10").line(books.item("ZINC"), 1, 500).card(card, 150).save();
    books.cancel(books.sale(party, "2025-04-11").line(books.item("ZINC"), 1, 90).card(card, 90).save());
    const auto debits = [&] {
        return db.value<QString>("SELECT CONCAT_WS(' ', (SELECT cldr FROM led_dbf WHERE ledcode = ?), "
                                 "(SELECT cldr FROM led_dbf WHERE ledcode = ?))",
                                 {bank, card});
    };

    // Kept among the current assets, the card account takes the money itself; back under the banks, its bank
    // does. The cancelled bill's 90 goes nowhere.
    for (const auto& [group, bank_and_card] :
         {std::pair{db::group::current_assets, "0.00 150.00"}, std::pair{db::group::bank, "150.00 0.00"}}) {
        AccountEntry moved = load_account(session, card);
        moved.group_code = group;
        save_account(session, moved);
        EXPECT_EQ(debits(), bank_and_card);
        EXPECT_THAT(samples::ledger_faults(db), testing::IsEmpty()) << group;
    }
}

TEST_F(AccountRules, TheTwinsCardNamesTheTwinsBankAndItsTakingsMoveWithIt) {
    db::Connection& transfer = add_transfer_company();
    transfer.exec("ALTER TABLE led_dbf AUTO_INCREMENT = 5001");
    const rows::LedDbf bank = saved(entry("BANK", db::group::bank));
    const rows::LedDbf card = saved(load_account(session, books.card("CARD", bank.ledcode)));
    ASSERT_NE(bank.tag_id, bank.ledcode);
    EXPECT_EQ(stored_account(transfer, card.tag_id).address1, QString::number(bank.tag_id));

    samples::Books twin_books{transfer};
    twin_books.sale(twin_books.customer("ASHA"), "2025-04-10")
        .line(twin_books.item("ZINC"), 1, 500)
        .card(card.tag_id, 150)
        .save();
    const auto twin_debits = [&] {
        return transfer.value<QString>("SELECT CONCAT_WS(' ', (SELECT cldr FROM led_dbf WHERE ledcode = ?), "
                                       "(SELECT cldr FROM led_dbf WHERE ledcode = ?))",
                                       {bank.tag_id, card.tag_id});
    };
    EXPECT_EQ(twin_debits(), "150.00 0.00");

    // Moved out of the banks, the card account takes the money itself in the twin as well.
    AccountEntry moved = load_account(session, card.ledcode);
    moved.group_code = db::group::current_assets;
    save_account(session, moved);
    EXPECT_EQ(twin_debits(), "0.00 150.00");
    EXPECT_THAT(samples::ledger_faults(transfer), testing::IsEmpty());
}

TEST_F(AccountRules, OpeningBillsAreAddedChangedAndDropped) {
    db.exec("DELETE FROM sl_type");
    db.exec("INSERT INTO sl_type (ser_code, ser_name) VALUES (7, 'A'), (8, '1234')");
    const auto stored = [&] {
        return db.all<QString>(
            "SELECT CONCAT_WS('|', bill_no, amount, inv_date, ser_code) FROM op_date ORDER BY o_rec_no");
    };
    AccountEntry party = entry("ASHA", "32");
    party.balmthd = 'B';
    party.bills = {{0, "A/123", day("2025-03-01"), {}, 'D', 100},
                   {0, "12345", {}, {}, 'D', 20},
                   {0, "NIL", {}, {}, 'D', 0}};
    party = load_account(session, saved(party).ledcode);
    EXPECT_THAT(stored(), ElementsAre("A/123|100.00|20250301|7", "12345|20.00||8"));

    party.bills[0].amount = 0;
    party.bills[1].ref_no = "Z/1";
    EXPECT_TRUE(bills_agree(party, {"32"}));
    party.opbalnat = 'C';
    EXPECT_FALSE(bills_agree(party, {"32"}));
    EXPECT_TRUE(bills_agree(party, {"31"}));
    saved(party);
    EXPECT_THAT(stored(), ElementsAre("Z/1|20.00||0"));

    party.balmthd = 'O';
    saved(party);
    EXPECT_THAT(stored(), ElementsAre());
}

/// The year's carry opens a party whose carried payment and return hold its whole balance with a bill of
/// nothing on account beside them (300 Dr of a payment of 200 and goods sent back of 100). A save of the
/// account that leaves its bills alone keeps that bill, and the party keeps opening by its documents; a bill
/// the clerk sets to nothing still goes.
TEST_F(AccountRules, ASaveKeepsTheCarrysBillOfNothing) {
    AccountEntry party = entry("RAVI", "31");
    party.balmthd = 'B';
    party.opbal = 300;
    party.opbalnat = 'D';
    party.bills = {{0, "B/7", day("2025-03-01"), {}, 'C', 50}};
    const int ledcode = saved(party).ledcode;
    db.exec("INSERT INTO op_date (ledcode, bill_no, inv_date, due_date, amount, l_y_code, nature) "
            "VALUES (?, 'ON ACCOUNT', '20250331', '20250331', 0, ?, 'C')",
            {ledcode, "A" + QString::number(ledcode)});
    const auto stored = [&] {
        return db.all<QString>("SELECT CONCAT_WS('|', bill_no, amount) FROM op_date ORDER BY o_rec_no");
    };

    party = load_account(session, ledcode);
    party.address1 = "12 Station Road";
    saved(party);
    EXPECT_THAT(stored(), ElementsAre("B/7|50.00", "ON ACCOUNT|0.00"));

    party = load_account(session, ledcode);
    party.bills[0].amount = 0;
    saved(party);
    EXPECT_THAT(stored(), ElementsAre("ON ACCOUNT|0.00"));
}

TEST_F(AccountRules, ASaveMarksThePurchasesAndTellsTheOpenWindows) {
    const int supplier = books.supplier("VEDA", {{"opbal", 1000}, {"opbalnat", 'D'}});
    books.purchase(supplier, "2025-04-02").line("Zinc", 5, "80.00").save();
    AccountChange told;
    QObject::connect(&session, &Session::account_changed,
                     [&](const AccountChange& change) { told = change; });

    AccountEntry edit = load_account(session, supplier);
    edit.city_code = books.city("DELHI", {{"out_state", 'Y'}});
    edit.opbal = 400;
    edit.opbalnat = 'C';
    saved(edit);
    EXPECT_THAT(db.all<char>("SELECT out_state FROM purch1 UNION ALL SELECT out_state FROM bpurch1"),
                ElementsAre('Y', 'Y'));
    EXPECT_EQ(told.ledcode, supplier);
    EXPECT_EQ(told.old_opening.signed_amount(), 1000);
    EXPECT_EQ(told.new_opening.signed_amount(), -400);
}

/// An opening that another program stored with no side ('X' or blank) loads with no side, as every book opens
/// the account at nothing, and a save keeps it so until a side is chosen; the windows are told of an opening
/// of nothing. It loaded as "Dr." and was saved 'D', so the account opened at 700 Dr after a save of its
/// name. With no amount the side is the usual "Dr.", ready for an amount typed.
TEST_F(AccountRules, AnOpeningOfNoSideKeepsNoSideUntilOneIsChosen) {
    for (const char side : {'X', ' '}) {
        SCOPED_TRACE(std::string(1, side));
        const int supplier =
            books.supplier(QString("VEDA %1").arg(side), {{"opbal", 700}, {"opbalnat", side}});
        AccountChange told;
        const auto connection = QObject::connect(&session, &Session::account_changed,
                                                 [&](const AccountChange& change) { told = change; });
        AccountEntry edit = load_account(session, supplier);
        EXPECT_EQ(edit.opbalnat, side);
        edit.ledname += " LABS";
        EXPECT_EQ(saved(edit).opbalnat, side);
        EXPECT_EQ(told.old_opening.signed_amount(), 0);
        EXPECT_EQ(told.new_opening.signed_amount(), 0);
        edit.opbalnat = 'C';
        EXPECT_EQ(saved(edit).opbalnat, 'C');
        EXPECT_EQ(told.new_opening.signed_amount(), -700);
        QObject::disconnect(connection);
    }
    const int empty = books.supplier("NIL", {{"opbal", 0}, {"opbalnat", 'X'}});
    EXPECT_EQ(load_account(session, empty).opbalnat, 'D');
}

TEST_F(AccountRules, TheTwinFollowsWithItsOwnCodesAndOpening) {
    const int older = books.customer("OLDER");
    db::Connection& transfer = add_transfer_company();
    AccountEntry party = entry("ASHA", "32");
    party.opbal = 500;
    party.city_code = books.city("PUNE", {{"tag_id", 77}});
    const rows::LedDbf own = saved(party);
    rows::LedDbf twin = stored_account(transfer, own.tag_id);
    EXPECT_THAT((std::vector{twin.tag_id, twin.city_code, twin.opbal.to_int()}),
                ElementsAre(own.ledcode, 77, 0));

    transfer.exec("UPDATE led_dbf SET opbal = 9 WHERE ledcode = ?", {own.tag_id});
    party = load_account(session, own.ledcode);
    party.ledname = "ASHA MEDICALS";
    saved(party);
    twin = stored_account(transfer, own.tag_id);
    EXPECT_EQ(twin.ledname + twin.opbal.text(), "ASHA MEDICALS9");

    const int count = account_count(transfer);
    saved(load_account(session, older));
    saved(load_account(session, older));
    const rows::LedDbf in_passing = saved(entry("VEDA", "31"), true);
    EXPECT_EQ(account_count(transfer), count + 1);
    EXPECT_EQ(in_passing.nature, -1);
}

TEST_F(AccountRules, AFailedSaveWritesNothingInEitherCompany) {
    db::Connection& transfer = add_transfer_company();
    AccountEntry party = entry("ASHA", "32");
    party.balmthd = 'B';
    party.bills = {{0, "1", {}, {}, 'D', 100}};
    const auto before = table_checksums(transfer);
    fail_each_statement(db, shown([&] { save_account(session, party); }), [&] {
        expect_trap();
        EXPECT_EQ(table_checksums(transfer), before);
    });
    // A failure in the transfer company takes the save back in the company too, unless only its commit
    // failed, which comes after the company's.
    const auto company_before = table_checksums(db);
    fail_each_statement(transfer, shown([&] { save_account(session, party); }), [&] {
        const QString told = prompter.take_messages().value(0);
        if (!told.contains("not in the transfer company")) {
            EXPECT_EQ(table_checksums(db), company_before) << told.toStdString();
        }
    });

    transfer.before_statement = [](std::string_view sql) {
        if (sql == "COMMIT")
            throw db::Error(0, "gone");
    };
    EXPECT_EQ(saved(entry("BALA", "32")).ledname, "BALA");
    EXPECT_TRUE(prompter.take_messages().value(0).contains("not in the transfer company"));
}

TEST_F(AccountRules, OnlyAnUnusedAccountIsDeletedAndThenWhole) {
    const int used = books.customer("USED");
    books.receipt(used, "2025-04-20", "10.00").save();
    EXPECT_FALSE(delete_account(session, used));
    const int card = books.card("CARD", books.bank("BANK"));
    books.sale(books.customer("ASHA"), "2025-04-21").line(books.item("ZINC"), 1, 90).card(card, 90).save();
    EXPECT_FALSE(delete_account(session, card));

    const int unused = books.customer("UNUSED");
    books.opening_bill(unused, "1", "2025-03-01", "10.00");
    fail_each_statement(db, shown([&] { delete_account(session, unused); }), [&] { expect_trap(); });
    EXPECT_FALSE(db.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? UNION SELECT 1 FROM op_date", {unused}));
}

TEST_F(AccountRules, AMergeMovesAllTheDocumentsOrNone) {
    const int source = books.customer("ASHA"), target = books.customer("ASHA MEDICALS");
    books.opening_bill(source, "1", "2025-03-01", "10.00");
    books.sale(source, "2025-04-10").line("Zinc", 10, "100.00").save();
    books.receipt(source, "2025-04-20", "300.00").save();

    fail_each_statement(db, shown([&] { merge_accounts(db, source, target); }), [&] { expect_trap(); });
    const rows::LedDbf left = stored_account(db, source), kept = stored_account(db, target);
    EXPECT_THAT((std::vector{left.cldr, left.clcr, kept.cldr, kept.clcr}), ElementsAre(0, 0, 1000, 300));
    EXPECT_EQ(read_opening_bills(db, source).size(), 1);
}

TEST_F(AccountRules, TheListHasAliasesAndShowsAnAddressOnlyWithItsCity) {
    db.exec("DELETE FROM led_dbf");
    const int pune = books.city("PUNE");
    books.customer("B", {{"ledalias", "A"}, {"address1", "MG ROAD"}, {"city_code", pune}});
    books.customer("C", {{"ledalias", "C"}, {"address1", "MG ROAD"}, {"hidden", 'Y'}});
    books.customer("D", {{"city_code", pune}});
    QStringList lines;
    for (const ListedAccount& account : account_list(db))
        lines << account.ledname + '|' + account.city_name;
    EXPECT_THAT(lines, ElementsAre("A|MG ROAD,PUNE", "B|MG ROAD,PUNE", "C|", "D|PUNE"));
}

TEST_F(AccountRules, SyncSendsCustomersAndSalesmenInBatches) {
    sync_parties(session);
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Please Check Setting"));

    Peer web{"web"};
    settings.installation().set_value(messaging::keys::web_service.key, web.address());
    settings.installation().set_value(messaging::keys::ca_file.key, web.ca_file());
    db.exec("UPDATE oth_setting SET orderuid = 'shop', orderupass = ?", {settings.conceal("pw")});
    session.create_master();
    web.reply("chk_order_user.php", "0");
    sync_parties(session);
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Invalid Access"));

    books.supplier("NOT SENT");
    books.salesman("A&B=C", {{"userpass", settings.conceal("open")}});
    for (int number = 0; number < 11; ++number)
        books.customer("PARTY " + QString::number(number));
    web.reply("chk_order_user.php", "42");
    web.reply("order/push_data.php", "");
    sync_parties(session);

    const QString post = "POST /order/push_data.php ";
    const QStringList batches = web.requests().filter(post).replaceInStrings(post, "");
    ASSERT_GT(batches.size(), 1);
    for (const QString& batch : batches)
        EXPECT_TRUE(batch.size() <= 2000 && batch.startsWith("table=led_dbf&partyof=42&ledname") &&
                    batch.endsWith('='));
    EXPECT_EQ(batches.join("").count("ledname"), 12);
    EXPECT_TRUE(batches[0].contains("=A%26B%3DC&") && batches[0].contains("=open&"));
    EXPECT_THAT(prompter.messages(), ElementsAre());

    db.before_statement = [](std::string_view sql) {
        if (sql.find("led_dbf") != std::string_view::npos)
            throw db::Error(0, ": gone");
    };
    shown([&] { sync_parties(session); })();
    db.before_statement = {};
    expect_trap();
    EXPECT_EQ(web.requests().filter(post).size(), batches.size());
}

/// A party kept by its balance alone and saved bill by bill has what its receipt set against nothing put on
/// its account by the save itself, and the books wait for no correction of it.
TEST_F(AccountRules, APartySavedBillByBillHasItsUnsplitMoneyOnAccountWithNoCorrectionAwaited) {
    AccountEntry party = entry("LILA", "32");
    party.balmthd = 'O';
    const int lila = saved(party).ledcode;
    const auto received = books.receipt(lila, "2025-04-20", 300).save();
    party = load_account(session, lila);
    party.balmthd = 'B';
    saved(party);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', sorc_type, amount) FROM rct_det WHERE vrec_type = 'D' "
                                "AND v_rec_no = ?",
                                {received.key}),
              "A|300.00");
    EXPECT_FALSE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
}

/// A clerk turns a bill-wise party's opening balance, which money or a purchase's own split is set against,
/// to the other side or to nothing and saves: what the save leaves paid on every item is what the splits
/// against it take, so the books wait for no correction. Veda, a supplier paid 300 ahead at the opening,
/// sells us 1,000 on 05/05, the purchase setting 300 against that opening: turned to 300 owed to him, it
/// stands in his credit beside the purchase, and the purchase and the opening are paid nothing (300 each
/// before); set to nothing, likewise. Kiran opens owing 500 and pays 300 against it: turned to 500 in her
/// credit, nothing is paid on it (300 before).
TEST_F(AccountRules,
       AnOpeningTurnedAfterMoneyOrAPurchaseWasSetAgainstItLeavesEachItemPaidByWhatItsSplitsTake) {
    struct Case {
        const char* turn;
        const char* name;
        const char* group;
        char from, to;
        Decimal to_amount;
    };
    for (const Case& c : {Case{"Veda's opening to his credit", "VEDA", "31", 'D', 'C', 300},
                          Case{"Veda's opening to nothing", "VEDA 2", "31", 'D', 'D', 0},
                          Case{"Kiran's opening to her credit", "KIRAN", "32", 'D', 'C', 500}}) {
        SCOPED_TRACE(c.turn);
        AccountEntry party = entry(c.name, c.group);
        const bool supplier = std::string(c.group) == "31";
        party.balmthd = 'B';
        party.opbal = supplier ? 300 : 500;
        party.opbalnat = c.from;
        const int code = saved(party).ledcode;
        const samples::Saved opening{
            .kind = samples::Kind::OpeningBalance, .key = code, .total = party.opbal};
        int bought = 0;
        if (supplier)
            bought =
                books.purchase(code, "2025-05-05").line("Zinc", 10, 100).settles(opening, 300).save().key;
        else
            books.receipt(code, "2025-05-10", 300).settles(opening, 300).save();
        ASSERT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {code}), 300_d);
        party = load_account(session, code);
        party.opbal = c.to_amount;
        party.opbalnat = c.to;
        saved(party);
        EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {code}), 0_d);
        if (supplier) {
            EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought}), 0_d);
        }
        EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
        EXPECT_FALSE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
    }
}

/// The payment list offers a supplier's opening itself where none of his opening bills stands in his credit,
/// and a save of his account that changes nothing of it keeps what is set against it there. Veda opens owed
/// 600 beside OB/D of 300 that he owes us, and is paid 250 against his opening; the clerk saves his account
/// again as it stands: 250 is still paid on the opening, where the save had put it on account.
TEST_F(AccountRules, ASaveThatKeepsAnOpeningTheListsOfferKeepsWhatIsSetAgainstIt) {
    AccountEntry party = entry("VEDA", "31");
    party.balmthd = 'B';
    party.opbal = 600;
    party.opbalnat = 'C';
    party.bills = {{0, "OB/D", day("2025-03-01"), day("2025-03-01"), 'D', 300}};
    const int veda = saved(party).ledcode;
    const samples::Saved opening{.kind = samples::Kind::OpeningBalance, .key = veda, .total = 600};
    const auto paid = books.payment(veda, "2025-05-12", 250).settles(opening, 250).save();
    const auto splits = [&] {
        return db.value<QString>("SELECT GROUP_CONCAT(CONCAT(sorc_type, ' ', amount)) FROM rct_det"
                                 " WHERE vrec_type = 'D' AND v_rec_no = ?",
                                 {paid.key});
    };
    ASSERT_EQ(splits(), "L 250.00");
    saved(load_account(session, veda));
    EXPECT_EQ(splits(), "L 250.00");
    EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {veda}), 250_d);
    EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
}

/// Another program may set an opening bill against the party's items (no window does): such a split takes
/// from an item on the other side of the party's account and nothing from one on the bill's own side. The
/// clerk then turns the bill to the other side in the account window, and each item it was set against is
/// left paid by what the split takes now. Every item is of 10/05 or 12/05.
/// - Asha opens at 800 on OB/1 of 1,000 in her debit and OB/2 of 200 in her credit, which is set for 200
///   against her bill A/1 of 1,000 (paid 200); OB/2 turned into her debit (1,200): A/1 paid 0.
/// - Bina opens at 500 on OB/1 in her debit, set for 150 against our credit note of 150 to her (used 150);
///   OB/1 turned into her credit: the note, in her credit too, 0.
/// - Cara opens at 500 on OB/1 in her debit, set for 100 against her bill A/1 of 1,000 (paid 0, both in her
///   debit); OB/1 turned into her credit: A/1 paid 100.
/// - Veda, a supplier, is owed 800 on OB/1 of 1,000 in his credit and OB/2 of 200 in his debit, which is set
///   for 200 against his purchase of 1,000 (paid 200); OB/2 turned into his credit (1,200): paid 0.
TEST_F(AccountRules, AnOpeningBillTurnedAfterItWasSetAgainstItemsLeavesEachPaidByWhatItTakesNow) {
    const auto party_of = [&](const char* name, const char* group, char nature, Decimal opening,
                              std::vector<OpeningBill> bills) {
        AccountEntry party = entry(name, group);
        party.balmthd = 'B';
        party.opbal = opening;
        party.opbalnat = nature;
        party.bills = std::move(bills);
        const int code = saved(party).ledcode;
        return std::pair{
            code, db.all<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ? ORDER BY o_rec_no", {code})};
    };
    const auto bill = [](const char* number, char nature, Decimal amount) {
        return OpeningBill{0, number, day("2025-03-10"), day("2025-03-10"), nature, amount};
    };
    // Another program's split, with the paid figure it stores beside it (in each table that holds the item).
    const auto set_against = [&](int opening_bill, char kind, int item, Decimal amount,
                                 std::vector<std::string> tables, const char* key, const char* column,
                                 Decimal stored) {
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, ?, ?, ?)",
            {opening_bill, QString(QChar::fromLatin1(kind)), item, amount});
        for (const std::string& table : tables)
            db.exec("UPDATE " + table + " SET " + column + " = ? WHERE " + key + " = ?", {stored, item});
    };
    const auto turn = [&](int code, std::size_t place, char nature, Decimal opening, char opening_nature) {
        AccountEntry party = load_account(session, code);
        party.bills.at(place).nature = nature;
        party.opbal = opening;
        party.opbalnat = opening_nature;
        saved(party);
    };
    const auto [asha, asha_bills] =
        party_of("ASHA", "32", 'D', 800, {bill("OB/1", 'D', 1000), bill("OB/2", 'C', 200)});
    const int asha_a1 = books.sale(asha, "2025-05-10").line("Zinc", 10, 100).save().key;
    set_against(asha_bills.at(1), 'S', asha_a1, 200, {"c_order", "bsales"}, "order_no", "paid_amt", 200);

    const auto [bina, bina_bills] = party_of("BINA", "32", 'D', 500, {bill("OB/1", 'D', 500)});
    const int note = books.credit_note_to(bina, "2025-05-12", books.expense("Rebate")).amount(150).save().key;
    set_against(bina_bills.at(0), 'R', note, 150, {"return1"}, "return_no", "adj_amt", 150);

    const auto [cara, cara_bills] = party_of("CARA", "32", 'D', 500, {bill("OB/1", 'D', 500)});
    const int cara_a1 = books.sale(cara, "2025-05-10").line("Zinc", 10, 100).save().key;
    set_against(cara_bills.at(0), 'S', cara_a1, 100, {"c_order", "bsales"}, "order_no", "paid_amt", 0);

    const auto [veda, veda_bills] =
        party_of("VEDA", "31", 'C', 800, {bill("OB/1", 'C', 1000), bill("OB/2", 'D', 200)});
    const int bought = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save().key;
    set_against(veda_bills.at(1), 'P', bought, 200, {"purchase", "bpurchase"}, "pno", "paid_amt", 200);
    ASSERT_THAT(samples::settlement_faults(db), testing::IsEmpty());

    turn(asha, 1, 'D', 1200, 'D');
    turn(bina, 0, 'C', 500, 'C');
    turn(cara, 0, 'C', 500, 'C');
    turn(veda, 1, 'C', 1200, 'C');
    const auto figure = [&](const char* table, const char* key, const char* column, int item) {
        return db.value<Decimal>(
            std::string("SELECT ") + column + " FROM " + table + " WHERE " + key + " = ?", {item});
    };
    EXPECT_EQ(figure("c_order", "order_no", "paid_amt", asha_a1), 0_d);
    EXPECT_EQ(figure("return1", "return_no", "adj_amt", note), 0_d);
    EXPECT_EQ(figure("c_order", "order_no", "paid_amt", cara_a1), 100_d);
    EXPECT_EQ(figure("purchase", "pno", "paid_amt", bought), 0_d);
    EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
    EXPECT_FALSE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
}

} // namespace

/// A clerk turns a party's opening, whose opening bill of no nature of its own another program set against a
/// bill of hers, and saves: the opening bill turns with it, and what it set takes from the bill as it now
/// stands, with no correction awaited. Bina opens at 500 in her debit on OB/1 of no nature, is billed 1,000
/// on 10/05, and OB/1 is set for 300 against the bill: on her debit side, it takes nothing (paid 0). Her
/// opening turned to her credit, OB/1 is an advance that pays 300 of the bill; turned back, 0 again. Cara's
/// OB/1 of the same is given its own debit nature by the clerk in the bill detail, and her opening turned to
/// her credit: it stays in her debit and takes nothing (paid 0).
TEST_F(AccountRules, AnOpeningTurnedByTheClerkTurnsWhatItsOpeningBillsSetAgainstOtherItemsTake) {
    books.purchase(books.supplier("STOCKIST"), "2025-04-01").line("Zinc", 20, 100).save();
    const auto opened = [&](const char* name) {
        AccountEntry party = entry(name, "32");
        party.balmthd = 'B';
        party.opbal = 500;
        party.opbalnat = 'D';
        party.bills = {{0, "OB/1", day("2025-03-10"), day("2025-03-10"), ' ', 500}};
        const int code = saved(party).ledcode;
        const int bill = books.sale(code, "2025-05-10").line("Zinc", 10, 100).save().key;
        db.insert("rct_det",
                  {{"vrec_type", 'O'},
                   {"v_rec_no", db.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {code})},
                   {"sorc_type", 'S'},
                   {"sorc_rec", bill},
                   {"amount", 300}});
        return std::pair{code, bill};
    };
    const auto paid = [&](int bill) {
        return db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill});
    };
    const auto turned = [&](int code, char nature, char bills_nature) {
        AccountEntry party = load_account(session, code);
        party.opbalnat = nature;
        if (bills_nature != 0)
            party.bills.front().nature = bills_nature;
        saved(party);
        EXPECT_THAT(samples::settlement_faults(db), testing::IsEmpty());
        EXPECT_FALSE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
    };
    const auto [bina, her_bill] = opened("BINA");
    ASSERT_EQ(paid(her_bill), 0_d);
    turned(bina, 'C', 0);
    EXPECT_EQ(paid(her_bill), 300_d);
    turned(bina, 'D', 0);
    EXPECT_EQ(paid(her_bill), 0_d);
    const auto [cara, cara_bill] = opened("CARA");
    turned(cara, 'C', 'D');
    EXPECT_EQ(paid(cara_bill), 0_d);
}

/// The account window's save writes the twin's group but none of the twin's opening bills, which keep their
/// own natures and splits: where the new group turns the side of a twin opening bill that money was set
/// against (one of no nature beside a twin opening of no side), the twin's own trigger marks the twin's books
/// for the balance correction, and the company's stay unmarked, as the save follows its own change. ASHA's
/// twin opens at nothing on OB/1 of 500 of no nature, with 300 received against it; moved to the suppliers'
/// group, the twin is marked (a guard).
TEST_F(AccountRules, ASaveThatTurnsTheTwinsOpeningBillsMarksTheTwinForCorrection) {
    db::Connection& transfer = add_transfer_company();
    transfer.exec("ALTER TABLE led_dbf AUTO_INCREMENT = 5001");
    AccountEntry fresh = entry("ASHA", db::group::customers);
    fresh.balmthd = balancing::bill_by_bill;
    const rows::LedDbf asha = saved(fresh);
    ASSERT_NE(asha.tag_id, 0);
    samples::Books twin_books{transfer};
    const samples::Saved bill =
        twin_books.opening_bill(asha.tag_id, "OB/1", "2025-03-10", 500, {{"nature", ""}});
    transfer.exec("UPDATE led_dbf SET balmthd = 'B', opbalnat = '' WHERE ledcode = ?", {asha.tag_id});
    twin_books.receipt(asha.tag_id, "2025-05-10", 300).settles(bill, 300).save();
    const auto marked = [](db::Connection& books) {
        return books.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0");
    };
    ASSERT_FALSE(marked(transfer));
    AccountEntry moved = load_account(session, asha.ledcode);
    moved.group_code = db::group::suppliers;
    save_account(session, moved);
    EXPECT_EQ(stored_account(transfer, asha.tag_id).org_group, QString(db::group::suppliers));
    EXPECT_TRUE(marked(transfer));
    EXPECT_FALSE(marked(db));
}

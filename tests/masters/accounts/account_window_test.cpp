/*
 * Drives the account head window by keyboard and mouse against a test company, then checks both
 * what the window shows and what reached the tables. A test fills the books, opens the window
 * through the fixture, types, and reads the row back with account(). A function passed to press()
 * does its typing and checks in the dialog which that key opens. Questions are answered from
 * prompter.answers, which has to be filled before the key that raises them, and take_messages()
 * hands over what was said since it was last called.
 */
#include "lookups/refresh.h"
#include "masters/accounts/account_window.h"
#include "platform/secrets.h"

#include <QApplication>
#include <QClipboard>

namespace {

using testing::ElementsAre;

struct AccountWindow : AccountWindowTest {};

// One entry goes through the whole form. The opening is 1000 on the debit side, and the bills must
// add up to it: 1200 for A/1 leaves a rest of 1000 - 1200 = -200, and a credit of 200 for CN
// brings the net back to 1000. Only then does the focus reach cmdContinue.
TEST_F(AccountWindow, ACustomerIsEnteredWithItsBillsAndTheChoicesCarryOver) {
    books.city("AGRA");
    const int pune = books.city("PUNE");
    start_new("asha", "sundry d");
    type("1000\n\n");
    EXPECT_EQ(text_of("lbldiff") + text_of("lbldrcr"), "1,000.00Dr.");
    press("Right Enter", [&] {
        type("A/1\n010325\n\n\n1200\n");
        EXPECT_THAT(prompter.notices, ElementsAre("Wrong amount"));
        press("Alt+C");
        EXPECT_EQ(text_of("txtRest"), "-200.00");
        click_cell("grdBillDetail", 1, 0);
        press("Left Left Left Left");
        type("CN\n\n\n \n200\n");
        EXPECT_EQ(focused(), "cmdContinue");
        press("Enter");
    });
    type("\n");
    EXPECT_EQ(focused(), "TxtAdd3");
    // The typing "px" still ends at PUNE, as the city code checked below shows, though neither
    // place made here begins with those two letters. The refused "asha" stays in its field, so the
    // next typing only adds the missing part of the address.
    type("\npx\n411001\n\n\nasha\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Invalid ID"));
    type("@x.in");
    walk_to("LstGst_type");
    // These are 14 characters, one short of a GSTIN. The field keeps them after the message, and
    // the single "5" typed next makes the 15.
    type("C\n27ABCDE1234F1Z\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Wrong GSTIN, length less than 15"));
    type("5");
    walk_to("cmdAccept");
    press("Enter");

    const rows::LedDbf asha = account("ASHA");
    EXPECT_THAT((std::vector{asha.city_code, asha.rpt_area, asha.opbal.to_int()}),
                ElementsAre(pune, pune, 1000));
    EXPECT_THAT((std::vector{asha.opbalnat, asha.balmthd, asha.gstn_type}), ElementsAre('D', 'B', 'C'));
    EXPECT_EQ(asha.gstin + asha.email1 + asha.org_group, "27ABCDE1234F1Z5asha@x.in32");
    // CONCAT_WS leaves out NULL together with its separator, so the two bars after CN show that
    // the missing date is stored as an empty value and not as NULL.
    EXPECT_THAT(db.all<QString>("SELECT CONCAT_WS('|', bill_no, inv_date, nature, amount) FROM op_date"),
                ElementsAre("A/1|20250301|D|1200.00", "CN||C|200.00"));
    // The texts are joined in one check: the message is "Created", the name and the GSTIN are
    // empty for the next account, and the chosen GST type stays for it.
    EXPECT_EQ(text_of("LblMessage") + text_of("txtachead") + text_of("TxtGSTN") + text_of("LstGst_type"),
              "CreatedComposition");
    EXPECT_EQ(focused(), "txtachead");
}

// Amounts group the last three digits and then pairs. The debit opening of 72,05,911.34 and the
// credit one of 1,23,45,678.90 differ by 51,39,767.56 on the credit side.
TEST_F(AccountWindow, TheOpeningTotalsAreGroupedInLakhsAndCrores) {
    books.customer("ASHA", {{"opbal", Decimal("7205911.34")}, {"opbalnat", 'D'}});
    books.supplier("VEDA", {{"opbal", Decimal("12345678.90")}, {"opbalnat", 'C'}});
    const auto panel = [&] {
        return QStringList{text_of("lbldramount"), text_of("lblcramount"), text_of("lbldrcr"),
                           text_of("lbldiff")};
    };
    start_new("MEHTA", "sundry d");
    EXPECT_THAT(panel(), ElementsAre("72,05,911.34", "1,23,45,678.90", "Cr.", "51,39,767.56"));
    // A debtor opens on the debit side, so this amount lifts the debit total to 72,05,911.34 +
    // 51,39,767.56 = 1,23,45,678.90. With both totals equal the panel names no single side.
    type("5139767.56\n\n");
    EXPECT_THAT(panel(), ElementsAre("1,23,45,678.90", "1,23,45,678.90", "Dr./Cr.", "Net"));
}

// Each case gives the start of a group's name, the fields that must show for it and the side it
// proposes. All cases run through the same unsaved entry, so a field left over from the group
// before fails the next case.
TEST_F(AccountWindow, TheGroupDecidesTheFieldsAndTheSide) {
    const struct {
        const char *group, *fields, *side;
    } cases[] = {{"BANK O", "TxtGSTN", "Cr."},
                 {"INDIRECT", "TxtGST", "Dr."},
                 {"STOCK", "TXTCLBAL", "Dr."},
                 {"DUTIES", "", "Cr."},
                 {"SUNDRY C", "TxtGSTN txtAdd1 hotCtrl+X", "Cr."}};
    start_new("X", "");
    for (const auto& one : cases) {
        press("Esc");
        type(one.group + QString("\n"));
        QStringList shown;
        // The order of this list is the order of the names in the expected text. No case expects
        // txtvat or hotCtrl+T, so either one showing is a failure.
        for (const char* field :
             {"TxtGSTN", "TxtGST", "TXTCLBAL", "txtAdd1", "txtvat", "hotCtrl+X", "hotCtrl+T"})
            if (shows(field))
                shown << field;
        EXPECT_EQ(shown.join(' '), one.fields);
        EXPECT_EQ(text_of("TXTOPDC"), one.side);
    }
}

TEST_F(AccountWindow, ArrowKeysPassTheSideAndTheMethodWithoutChangingThem) {
    books.customer("ASHA", {{"opbal", 100}, {"opbalnat", 'D'}, {"balmthd", 'B'}});
    edit("ASHA");
    walk_to("TXTOPDC");
    press("Down");
    EXPECT_EQ(focused(), "optbill2");
    press("Down");
    EXPECT_EQ(focused(), "txtAdd1");
    // Two steps up lead back from the address to the side, where Space turns 'D' into 'C'. The
    // further Up and the save must leave both that new side and the method 'B' alone.
    press("Up Up Space Up Alt+A");
    EXPECT_THAT((std::vector{account("ASHA").opbalnat, account("ASHA").balmthd}), ElementsAre('C', 'B'));
}

/// An opening that another program stored with no side shows no side, as every book opens the account at
/// nothing, and a save by keyboard keeps it so; the space bar then gives it "Dr.". It showed "Dr." and the
/// save stored 'D'.
TEST_F(AccountWindow, AnOpeningOfNoSideShowsNoSideUntilOneIsChosen) {
    books.customer("ASHA", {{"opbal", 100}, {"opbalnat", 'X'}, {"balmthd", 'B'}});
    edit("ASHA");
    walk_to("TXTOPDC");
    EXPECT_EQ(text_of("TXTOPDC"), "");
    press("Alt+A");
    EXPECT_EQ(account("ASHA").opbalnat, 'X');
    // The save above ended the edit, so the account is opened again. It still holds 'X', and the
    // first Space therefore starts from no side and not from "Cr.".
    edit("ASHA");
    walk_to("TXTOPDC");
    press("Space");
    EXPECT_EQ(text_of("TXTOPDC"), "Dr.");
    press("Alt+A");
    EXPECT_EQ(account("ASHA").opbalnat, 'D');
}

// Neither the group nor the carrier is chosen outright. The group's typing is removed again before
// Esc, and the walk to cmdAccept passes the carrier with Enter alone, yet both end up with a
// value.
TEST_F(AccountWindow, AnEmptiedGroupAndAnEmptyCarrierTakeTheHighlightedRow) {
    const int carrier = books.insert("carrier", {{"carrier_nm", "FAST"}});
    start_new("ASHA", "");
    press("Esc");
    type("S");
    press("End Up Down Backspace Esc");
    EXPECT_EQ(text_of("cboACGroup"), "SUNDRY DEBTORS");
    walk_to("cmdAccept");
    press("Enter");
    EXPECT_EQ(account("ASHA").carrier_cd, carrier);

    type("HALF TYPED");
    press("F3 Esc");
    EXPECT_EQ(focused() + text_of("txtachead"), "CmdNew");
}

TEST_F(AccountWindow, AnOfferOfEarlierValuesSwallowsNoKey) {
    open("AC_HEAD_ENT");
    press("Enter");
    // In the first round no earlier address exists. In the second, ASHA's "MG ROAD" can be offered
    // to BALA while the same words are typed, and Enter must still lead on to txtAdd2 instead of
    // being used up by the offer.
    for (const QString name : {"ASHA", "BALA"}) {
        type(name);
        walk_to("txtAdd1");
        type("MG ROAD\n");
        EXPECT_EQ(focused(), "txtAdd2");
        type("CAMP");
        press("Alt+A");
        EXPECT_EQ(account(name).address2, "CAMP");
    }
    type("CHITRA");
    walk_to("txtAdd1");
    type("M");
    // Here the offer is wanted: Down goes to it, and one Enter both takes "MG ROAD" and moves to
    // the next field.
    press("Down Enter");
    EXPECT_EQ(text_of("txtAdd1") + focused(), "MG ROADtxtAdd2");
}

TEST_F(AccountWindow, AnEditKeepsAForeignPasswordAndASalesmanOfAnotherGroup) {
    // The password is enciphered under a different phrase, and the salesman is a supplier's
    // account. An edit that changes nothing must write both back exactly as they were.
    const QString foreign = platform::Cipher("another pass phrase").encipher("secret");
    const int salesman = books.supplier("RAVI");
    books.customer("ASHA", {{"userpass", foreign}, {"mr_code", salesman}});
    edit("ASHA");
    press("Alt+A");
    EXPECT_EQ(text_of("LblMessage"), "Updated");
    EXPECT_EQ(account("ASHA").userpass, foreign);
    EXPECT_EQ(account("ASHA").mr_code, salesman);
}

TEST_F(AccountWindow, PasteReplacesAnAddressAndF9LeadsToThePlaces) {
    start_new("ASHA", "");
    walk_to("txtCity");
    press("F9");
    EXPECT_EQ(commands.back().code, "CITY_ENT");
    press("Esc");
    EXPECT_EQ(focused(), "txtCity");
    walk_to("txtemail1");
    // The copied text ends with a line break, as text from other programs often does. The paste
    // must drop it and replace "old" rather than add to it.
    QApplication::clipboard()->setText("a@b.in\n");
    type("old");
    press("Ctrl+V");
    EXPECT_EQ(text_of("txtemail1"), "a@b.in");
}

TEST_F(AccountWindow, WithoutGstAShortTinWarnsAndTicksTheTaxInvoice) {
    // The mode has to change before the window opens. configure() also renews the session's master
    // data, which would otherwise still hold the 'Y' set by the fixture.
    configure("UPDATE oth_setting SET gst_mode = 'N'");
    start_new("ASHA", "");
    walk_to("txtvat");
    type("1234567890\n");
    press("Alt+A");
    // The message is a warning only: the account is stored all the same, with its tax invoice mark
    // set.
    EXPECT_THAT(prompter.take_messages(), ElementsAre("INVALID TIN(VAT)"));
    EXPECT_EQ(account("ASHA").iss_tx_inv, 'Y');
}

TEST_F(AccountWindow, EscOnExitDoesNothingButEnterThereLeaves) {
    open("AC_HEAD_ENT");
    press("Tab Tab");
    ASSERT_EQ(focused(), "cmdExit");
    press("Esc");
    EXPECT_TRUE(window());
    press("Enter");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(AccountWindow, ARefusedOrFailedSaveKeepsTheEntry) {
    open("AC_HEAD_ENT");
    press("Enter Enter Alt+A");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Blank Name !", "Input account head"));
    type("ASHA");
    // Only the closing COMMIT fails, after the statements of the save have run. The name must
    // still stand in the window and no success message may appear.
    db.before_statement = [](std::string_view sql) {
        if (sql == "COMMIT")
            throw db::Error(0, "gone");
    };
    press("Alt+A");
    db.before_statement = {};
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Data Server Not Responding\ngone"));
    EXPECT_EQ(text_of("txtachead") + text_of("LblMessage"), "ASHA");

    // Answers are used in the order of the questions: cancel for "Reject", then no for "Exit".
    // Together they drop the entry but keep the window, and the next Esc closes it.
    prompter.answers = {Answer::cancel, Answer::no};
    press("Esc");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Reject", "Exit"));
    EXPECT_EQ(focused() + text_of("txtachead"), "CmdNew");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(AccountWindow, AnAccountIsFoundByAliasEditedHiddenAndDeleted) {
    const int salesman = books.salesman("RAVI");
    books.customer("ASHA", {{"ledalias", "ZED"}, {"mr_code", salesman}});
    edit("ZE");
    press("Ctrl+X", [&] {
        type("meena");
        press("Esc");
    });
    press("Ctrl+H", [&] { press("Space Enter Enter"); });
    EXPECT_EQ(text_of("hotCtrl+H"), "Show");
    press("F6");
    // The dialog's typing is set up before the click, since the click opens the dialog and would
    // otherwise find nothing to do in it.
    on_dialog([&] { type("9800000000\n\n"); });
    click("hotF6");
    prompter.answers = {Answer::yes};
    press("Ctrl+O Alt+A");
    const rows::LedDbf asha = account("ASHA");
    // The joined text reads MEENA for the contact, Y for hidden, 1 for not in order, then the ten
    // digits of the number.
    EXPECT_EQ(asha.contact1 + asha.hidden + asha.not_in_order + asha.whatsapp, "MEENAY19800000000");
    EXPECT_EQ(asha.mr_code, salesman);
    EXPECT_EQ(text_of("LblMessage"), "Updated");

    type("ASHA\n");
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    EXPECT_EQ(prompter.messages().last(), "A/C Head\nASHA\nHas Been Deleted");
    EXPECT_THAT(lines_of("lstachead").filter("ASHA"), ElementsAre());
}

TEST_F(AccountWindow, ACallerGetsOneAccountAndNewPlacesAreOffered) {
    open({"AC_HEAD_ENT", {}, "FRMSALE1"});
    type("ASHA\n\n\n");
    EXPECT_EQ(focused(), "txtobal");
    const int agra = books.city("AGRA");
    // AGRA is added while the window is already open. The refresh makes it known there, so that
    // passing the city field with Enter can pick it.
    lookups::upd_tbl(session, MasterList::city);
    walk_to("txtpin");
    press("Alt+A");
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(account("ASHA").org_group, "32");
    EXPECT_EQ(account("ASHA").city_code, agra);

    // With a caller and an account code the window opens on that account. Alt+R takes back the
    // typed "X", and Alt+B returns to the caller.
    open({"AC_HEAD_ENT", {}, "LEDGER", account("ASHA").ledcode});
    type("X");
    press("Alt+R");
    EXPECT_EQ(text_of("txtachead"), "ASHA");
    press("Alt+B");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(AccountWindow, TheListNarrowsToAGroupSetsOrderRightsAndMerges) {
    const int source = books.customer("ASHA"), target = books.customer("BALA");
    // This sale gives ASHA an order, which the merge at the end must move to BALA.
    books.sale(source, "2025-04-10").line("Zinc", 1, "100.00").save();
    open("AC_HEAD_ENT");
    press("Alt+E Shift+Tab");
    type("SU");
    press("Down Enter");
    EXPECT_THAT(lines_of("lstachead"), ElementsAre("ASHA|", "BALA|"));

    // Esc drops the change, so the stored mark stays blank. Leaving through Image2 further down
    // saves instead, and then even the untouched first mark is written, as 'N'.
    press("Alt+T Space Esc");
    EXPECT_EQ(account("ASHA").allow_order, ' ');
    db.before_statement = [](std::string_view) { throw db::Error(0, "gone"); };
    press("Alt+T");
    db.before_statement = {};
    EXPECT_FALSE(shows("cnrOrderSetting"));
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Data Server Not Responding\ngone"));
    press("Alt+T Enter Space");
    click("Image2");
    EXPECT_FALSE(shows("cnrOrderSetting"));
    EXPECT_THAT((std::vector{account("ASHA").allow_order, account("ASHA").allow_col}), ElementsAre('N', 'Y'));

    prompter.answers = {Answer::yes};
    press("Ctrl+M", [&] {
        press("Down Down Down");
        EXPECT_EQ(text_of("Edit1"), "Merge \nASHA\n to \nBALA");
        press("Alt+O");
    });
    EXPECT_EQ(db.value<int>("SELECT ledcode FROM c_order"), target);
}

} // namespace

/*
 * Runs the small windows for doctors, places, groups and receipt books by keyboard and checks
 * messages, focus, lists and stored rows. A window is opened by its code, an Enter typed on the
 * opening button starts a new record, Alt+E turns to editing and Alt+S saves. Company settings are
 * changed in the table first and taken in by reload() before the window opens. The cases share one
 * fixture, whose said() empties the messages, so each check covers just what was said since the
 * last one.
 */
#include "masters/accounts/small_masters/doctors.h"
#include "masters/accounts/ui/screens.h"
#include "samples/books.h"
#include "session/registry.h"
#include "support/windows/window_test.h"

namespace masters {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The screens are registered in the constructor, as open() finds a window by its code. The
// connection must stay declared before the books, which are built on it.
struct SmallMasterWindows : WindowTest {
    SmallMasterWindows() { add_account_screens(screens); }

    QStringList said() { return prompter.take_messages(); }

    db::Connection& db = company.db();
    samples::Books books{db};
};

TEST_F(SmallMasterWindows, DoctorIsEnteredEditedAndDeletedByKeyboard) {
    books.customer("ASHA");
    open("DOC_ENT");
    EXPECT_EQ(text_of("lblHeading"), "DOCTOR ENTRY/EDITING");
    // The first Enter starts a new doctor and the second leaves the name blank, which gives the
    // first message. Doctors share led_dbf with the other accounts, so the customer ASHA makes
    // "asha" a duplicate, once on Enter and again on Alt+S. The text stays, and " rao" then
    // completes it to a free name.
    type("\n\nasha\n");
    press("Alt+S");
    EXPECT_THAT(said(), ElementsAre("Input Doctor Name ! ", "Duplicate Entry !", "Duplicate Entry !"));
    type(" rao\nmg road\n555\nmd\nr-1\n\n");
    EXPECT_THAT(said(), ElementsAre("Saved"));
    EXPECT_EQ(text_of("lblSerial"), "2");
    EXPECT_EQ(focused(), "txtName");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', ledname, address1, phone, address2, dlno, group_code) "
                                "FROM led_dbf WHERE org_group = 'DR'"),
              "ASHA RAO|MG ROAD|555|MD|R-1|DR");

    press("Esc Alt+E");
    EXPECT_EQ(text_of("lblTot"), "1 Doctors");
    EXPECT_THAT(window()->registry_row()->bar_caption().toStdString(), testing::HasSubstr("EDIT"));
    press("Enter");
    EXPECT_EQ(text_of("txtRegNo"), "R-1");
    EXPECT_FALSE(shows("lblSerial"));
    press("Alt+S Enter");
    // The first Ctrl+T is answered no and leaves the doctor, so the second can ask again and
    // delete it.
    prompter.answers = {Answer::no, Answer::yes};
    press("Ctrl+T Ctrl+T");
    EXPECT_THAT(said(), ElementsAre("Updated", "DELETE\n\nASHA RAO", "DELETE\n\nASHA RAO"));
    EXPECT_THAT(lines_of("lstName"), IsEmpty());
    press("Enter Esc");
    EXPECT_EQ(focused(), "cmdNew");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(SmallMasterWindows, LookingAtTheListKeepsTheTyping) {
    for (int number = 10; number < 60; ++number)
        save_doctor(db, {0, "DR " + QString::number(number)});
    open("DOC_ENT");
    type("\nnew one");
    press("F3");
    EXPECT_FALSE(shows("cmdSelect"));
    press("Down Down PgUp");
    EXPECT_EQ(text_of("txtSrch_name"), "DR 10");
    // The list holds DR 10 to DR 59 in order. Going from DR 10 to DR 33 is 23 rows, one for Down
    // and 22 for PgDown, so the expected name depends on how many rows a page has.
    press("Down PgDown");
    EXPECT_EQ(text_of("txtSrch_name"), "DR 33");
    // The "x" fits no name and is dropped, which leaves DR 42. Esc returns to the unsaved "NEW
    // ONE", while F3 and Tab afterwards load the doctor that was found, and only then can a record
    // be deleted.
    type("dr 4x2");
    press("Esc");
    EXPECT_EQ(text_of("txtName"), "NEW ONE");
    EXPECT_FALSE(shows("hotCtrl+T"));
    press("F3 Tab");
    EXPECT_EQ(text_of("txtName"), "DR 42");
    EXPECT_TRUE(shows("hotCtrl+T"));
}

TEST_F(SmallMasterWindows, FailedSaveKeepsTheEntryAndTellsNoWindow) {
    int changes = 0;
    // Other windows learn of a change through this signal. Counting it shows that it is sent after
    // a commit that went through, and not by the failed save.
    QObject::connect(&session, &Session::master_changed, this, [&] { ++changes; });
    open("DOC_ENT");
    type("\nrao");
    session.db().before_statement = [&](std::string_view sql) {
        if (sql.starts_with("COMMIT"))
            throw Failure("Lost");
    };
    press("Alt+S");
    EXPECT_THAT(said(), ElementsAre("Lost"));
    EXPECT_EQ(text_of("txtName"), "RAO");
    EXPECT_EQ(changes, 0);

    session.db().before_statement = {};
    press("Alt+S");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(count_records(db, doctor_master), 1);
}

TEST_F(SmallMasterWindows, PlacesNeedTheCompanysState) {
    db.exec("UPDATE compinfo SET idstate = 0");
    // The session took in the company's settings earlier, so it has to read them again to see that
    // no state is set.
    reload();
    open("CITY_ENT");
    EXPECT_THAT(said(), ElementsAre("Please First Assign State in Company Setting."));
    EXPECT_FALSE(find("cmdNew").isEnabled());
    EXPECT_EQ(focused(), "cmdEdit");
}

TEST_F(SmallMasterWindows, PlaceMayRepeatANameButNotStandUnderItself) {
    db.exec("UPDATE compinfo SET idstate = 2");
    db.exec("DELETE FROM city");
    reload();
    books.customer("ASHA", {{"city_code", books.city("PUNE", {{"city_type", "Taluka"}})}});
    open("CITY_ENT");
    // Home takes the first place for the "under" field. The table was emptied and PUNE is the only
    // row, so it would stand under itself and Alt+S refuses. Deleting is refused because ASHA
    // lives there. Once the field is emptied the record can be saved.
    press("Alt+E Enter Enter Home Enter");
    EXPECT_EQ(focused(), "txtUnder");
    press("Alt+S Ctrl+T Backspace Alt+S");
    EXPECT_THAT(said(), ElementsAre("Can't Save", "Can't Be Deleted\nEntry Found !", "Updated"));

    press("Esc Alt+N");
    type("z\npune\np\n\n\n");
    // The repeated name brings a message but does not stop the save. The new Zone stands under the
    // old PUNE, and both get the company's state 2, so neither is marked as out of state.
    EXPECT_THAT(said(), ElementsAre("DUPLICATE CITY", "Saved"));
    EXPECT_EQ(text_of("cboCType"), "Zone");
    EXPECT_THAT(db.all<QString>("SELECT CONCAT_WS('|', city_type, under > 0, idstate, out_state) FROM city"),
                ElementsAre("Taluka|0|2|N", "Zone|1|2|N"));
}

TEST_F(SmallMasterWindows, EachKindOfGroupHasItsOwnList) {
    open("GRUP_ENT");
    type("\nbranch\n\nbank o\n\n");
    EXPECT_THAT(said(), ElementsAre(" Can't Be Blank ! ", "Saved"));
    press("F3");
    EXPECT_THAT(lines_of("lstName"), ElementsAre("BRANCH|BANK OVERDRAFTS"));
    press("Esc Alt+C Alt+E");
    const RegistryRow& bar = *window()->registry_row();
    EXPECT_EQ(bar.bar_caption(), "E-GROUP EDIT-" + QString::number(bar.xbar()));
    press("Esc Esc");

    open("GRUP2_ENT");
    EXPECT_EQ(text_of("lblHeading"), "Party Group");
    // The two kinds of group share one set of names, so the account group BRANCH blocks a party
    // group of that name until " 2" is added. The list below still shows party groups only.
    type("\nbranch\n 2\n\n");
    EXPECT_THAT(said(), ElementsAre("Duplicate Entry !", "Saved"));
    press("F3");
    EXPECT_THAT(lines_of("lstName"), ElementsAre("BRANCH 2|"));
}

TEST_F(SmallMasterWindows, OddNamesAreStoredAndFoundAgainAsTyped) {
    db.exec("UPDATE compinfo SET idstate = 2");
    reload();
    // Each master needs its own keys: what to type after the name to fill the required fields, how
    // to read the stored name, and how to get back from the save to the opening buttons.
    const struct {
        const char *code, *after_name, *query, *back;
    } masters[] = {
        {"DOC_ENT", "", "SELECT ledname FROM led_dbf WHERE org_group = 'DR'", "Esc"},
        {"GRUP_ENT", "\nbank o\n", "SELECT group_name FROM t_group WHERE ent_type = 'A'", "Esc"},
        // After a save the type's list stands open, and the first Esc closes it.
        {"CITY_ENT", "\n", "SELECT city_name FROM city WHERE city_name LIKE 'D%'", "Esc Esc"},
    };
    // The name holds quotes and a backslash, which matter inside an SQL string, a percent sign,
    // which LIKE takes as a wildcard, and letters outside Latin script. It must come back
    // unchanged.
    const QString name = QString::fromUtf8("D'SOUZA \"5%\" \\ नगर");
    for (const auto& master : masters) {
        SCOPED_TRACE(master.code);
        open(master.code);
        type(QString(master.code) == "CITY_ENT" ? "\n\n" : "\n");
        type(name + master.after_name);
        press("Alt+S");
        EXPECT_THAT(said(), ElementsAre("Saved"));
        EXPECT_THAT(db.all<QString>(master.query), ElementsAre(name));

        press(master.back + QString(" Alt+E"));
        // Only the first letter of the last word is typed, so the search has to match a beginning
        // that contains all the special characters.
        type(QString::fromUtf8("d'souza \"5%\" \\ न"));
        EXPECT_EQ(text_of("txtSrch_name"), QString::fromUtf8("D'SOUZA \"5%\" \\ न"));
        press("Enter");
        EXPECT_EQ(text_of("txtName"), name);
        press("Alt+C Esc");
        ASSERT_EQ(window(), nullptr);
    }
}

} // namespace
} // namespace masters

namespace masters {
namespace {

TEST_F(SmallMasterWindows, AReceiptBookNamesItsSalesmanAndNumbersAndStaysWhileAReceiptUsesIt) {
    const int ravi = books.salesman("RAVI");
    open("SMAN_RCPT_BOOK_ENT");
    type("\n");
    EXPECT_EQ(focused(), "TxtMr_name");
    // "RA" is enough to find RAVI. A book from 11 to 5 is refused and the focus stays on the last
    // number, where the 5 is removed and 50 typed instead.
    type("RA\na\n11\n5\n");
    EXPECT_THAT(said(), ElementsAre("Last No. can't be less than First No."));
    EXPECT_EQ(focused(), "txtVol2");
    press("End Backspace");
    type("50\n01/05/25\n");
    press("Alt+S");
    EXPECT_THAT(said(), ElementsAre("Saved"));
    EXPECT_EQ(
        db.value<QString>(
            "SELECT CONCAT_WS('|', mr_code = ?, series, vol1, vol2, iss_date) FROM mr_rcpt_book", {ravi}),
        "1|A|11|50|20250501");

    const int book = db.value<int>("SELECT book_id FROM mr_rcpt_book");
    const int used = db.insert("draft", {{"dd_nature", 'I'}});
    // A receipt numbered 11 from this book now exists among the drafts, and that alone must keep
    // the book from being deleted.
    db.update("draft", {{"mr_book_id", book}, {"mr_no", "11"}}, "d_rec_no = ?", {used});
    press("Esc Alt+E Enter");
    press("Ctrl+T");
    EXPECT_THAT(said(), ElementsAre("Can't Be Deleted\nEntry Found !"));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM mr_rcpt_book"), 1);
}

} // namespace
} // namespace masters

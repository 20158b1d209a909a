/*
 * Drives the account window by keyboard, as a clerk would, and checks where the focus goes, which
 * captions show and what is stored. The account's group decides which fields are visited, so most
 * tests start a new account under a group and then walk on from its first field. Stored values are
 * read back from the database or by opening the account again.
 */
#include "masters/accounts/account_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace {

using testing::ElementsAre;

struct AccountPaths : AccountWindowTest {
    /// The fields that the key leads through, from the one that has the focus.
    QStringList trail(const QString& key, int steps) {
        // The starting field is included, so the list is one longer than the number of steps.
        QStringList fields{focused()};
        for (int step = 0; step < steps; ++step) {
            press(key);
            fields << focused();
        }
        return fields;
    }
    QStringList shown_captions() {
        QStringList texts;
        // Visibility is judged relative to the window, so a label counts even if the window itself
        // is not on screen.
        for (const QLabel* label : window()->findChildren<QLabel*>())
            if (label->isVisibleTo(window()))
                texts << label->text();
        return texts;
    }
};

TEST_F(AccountPaths, EachKindOfHeadLeadsThroughItsOwnFieldsToAccept) {
    const struct {
        const char* group;
        QStringList forward;
    } cases[] = {
        {"INDIRECT", {"txtobal", "TxtGST", "ChkInputTaxClaim", "LstRevCharge", "CboHsn", "cmdAccept"}},
        {"DIRECT", {"txtobal", "TxtGST", "ChkInputTaxClaim", "LstRevCharge", "CboHsn", "cmdAccept"}},
        {"BANK A", {"txtobal", "TxtGSTN", "cmdAccept"}},
        {"STOCK", {"txtobal", "TXTCLBAL", "cmdAccept"}},
        {"CASH", {"txtobal", "cmdAccept"}},
        {"DUTIES", {"txtobal", "cmdAccept"}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.group);
        start_new("HEAD", one.group);
        // One press fewer than the fields listed, as the first already has the focus.
        EXPECT_EQ(trail("Enter", static_cast<int>(one.forward.size()) - 1), one.forward);
        press("Esc");
        prompter.answers = {Answer::cancel, Answer::yes};
        press("Esc");
        ASSERT_EQ(window(), nullptr);
    }

    start_new("RENT", "INDIRECT");
    // Four Enters lead from the opening balance to CboHsn, where the way back begins.
    type("\n\n\n\n");
    EXPECT_THAT(trail("Shift+Tab", 3), ElementsAre("CboHsn", "LstRevCharge", "ChkInputTaxClaim", "TxtGST"));
}

TEST_F(AccountPaths, GoingBackFromTheFoodLicenceLeadsToTheKindOfDrugLicence) {
    configure("UPDATE ask_field SET ask_dl_no = 'Y'");
    start_new("ASHA", "SUNDRY D");
    walk_to("txtFoodLicNo");
    for (const char* key : {"Esc", "Up", "Shift+Tab"}) {
        press(key);
        EXPECT_EQ(focused(), "LstDlType") << key;
        walk_to("txtFoodLicNo");
    }
    // From the field after it, going back leads to the food licence again, not past it.
    press("Enter Shift+Tab");
    EXPECT_EQ(focused(), "txtFoodLicNo");
}

TEST_F(AccountPaths, ABankBeforeGstKeepsItsNumberInTheBoxOfTheSecondTaxNumber) {
    configure("UPDATE oth_setting SET gst_mode = 'N'");
    start_new("HDFC", "BANK A");
    press("Enter");
    EXPECT_EQ(focused(), "TxtGSTN");
    EXPECT_TRUE(shown_captions().contains("TIN CST"));
    EXPECT_FALSE(shown_captions().contains("GSTIN"));
    type("27AAACH2702H1Z5");
    press("Alt+A");
    // The box is captioned TIN CST in this mode, yet its text is stored as the GSTIN.
    EXPECT_EQ(account("HDFC").gstin, "27AAACH2702H1Z5");
}

TEST_F(AccountPaths, OddTextIsStoredAndFoundAgainAsTypedAndAPasteStaysOnOneLine) {
    const QString name = QString::fromUtf8("O'NEIL 50% \\ राम"),
                  address = QString::fromUtf8("\"A\" _% \\' मार्ग");
    start_new(name, "SUNDRY D");
    walk_to("txtAdd1");
    type(address + '\n');
    QApplication::clipboard()->setText("a'b%\\c@x.in\r\nsecond line\n");
    walk_to("txtemail1");
    press("Ctrl+V");
    // The carriage return and the line feed each become a blank, hence two of them, and the final
    // line break is dropped.
    EXPECT_EQ(text_of("txtemail1"), "a'b%\\c@x.in  second line");
    press("Alt+A");

    open("AC_HEAD_ENT");
    press("Alt+E");
    // Only the start of the name is typed, with its quote, percent sign and backslash; these have
    // to match as plain characters for the account to be found.
    type(QString::fromUtf8("O'NEIL 50% \\ र"));
    EXPECT_EQ(text_of("TXTACHEAD"), QString::fromUtf8("O'NEIL 50% \\ र"));
    press("Enter");
    EXPECT_EQ(text_of("txtachead") + '|' + text_of("txtAdd1"), name + '|' + address);

    QApplication::clipboard()->setText("SHREE\nGANESH\tSTORES");
    find<QLineEdit>("txtachead").selectAll();
    press("Ctrl+V");
    press("Alt+A");
    const rows::LedDbf stored = account("SHREE GANESH STORES");
    EXPECT_EQ(stored.address1 + '|' + stored.email1, address + "|a'b%\\c@x.in  second line");

    QApplication::clipboard()->setText(QString(80, 'W'));
    press("Esc Alt+N Ctrl+V");
    // A paste is cut to the 75 characters that the name can hold.
    EXPECT_EQ(text_of("txtachead"), QString(75, 'W'));
}

} // namespace

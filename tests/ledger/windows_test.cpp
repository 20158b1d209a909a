/*
 * Drives the ledger screens by typed text, key presses and clicks, and compares the text of their
 * grids and labels with figures worked out by hand. The fixture first writes a small set of books,
 * then a test adds its own documents or alters tables by SQL, opens a screen and reads it back.
 * Where a test turns on a setting such as ask_branch or led_w_item, reload() must come between the
 * change and open(). Once a window is open, changes are announced to it by the session's signals.
 * Notices and messages gather in the prompter, and requests for other screens in `unbuilt`.
 */
#include "db/connection.h"
#include "framework/fields.h"
#include "ledger/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Asha opens at 100 Dr., buys for 500 in April and 200 in May, and pays 500 by cheque in May.
struct LedgerWindow : WindowTest {
    // The expected figures below rest on these entries. Asha stands at 100 + 500 = 600 Dr. after
    // April, at 800 after the sale of 05/05 and at 300 after the cheque of 20/05, which leaves the
    // bank at 500 Dr. A change to any amount or date here shifts the expected text of many tests.
    LedgerWindow() {
        ledger::add_screens(screens);
        books.opening_balance(asha, 100);
        april_bill = books.sale(asha, "2025-04-10").line("Zinc", 5, 100).save();
        books.sale(asha, "2025-05-05").line("Zinc", 2, 100).save();
        cheque = books.receipt(asha, "2025-05-20", 500).cheque(bank, "111").save();
    }

    void run(const std::string& sql, const db::Values& values = {}) { company.db().exec(sql, values); }
    // An index outside the list gives an empty string through value(), so a grid without a current
    // line fails a comparison and does not crash the test.
    QString current(const QString& grid) const {
        return lines_of(grid).value(find<ui::GridView>(grid).current_line());
    }
    std::string current_row() const { return current("grdLedger").toStdString(); }
    /// The detail view's dated rows, without their particulars.
    QStringList postings() const {
        // A row without a date starts with '|' and is left out, as item lines are. Of the others
        // the second field is cut: "05/05|particulars|Sale|200.00||Dr 800.00" becomes
        // "05/05|Sale|200.00||Dr 800.00".
        QStringList lines;
        for (const QString& line : lines_of("grdLedger"))
            if (!line.startsWith('|'))
                lines << line.section('|', 0, 0) + '|' + line.section('|', 2);
        return lines;
    }
    /// The names on the account list that are ticked for printing.
    QStringList print_ticks() const {
        QStringList names;
        for (const QString& line : lines_of("grdParty"))
            if (line.startsWith("x|"))
                names << line.section('|', 1, 1);
        return names;
    }
    /// Opens the current row's menu and gives its entries; the one at `choice` is taken.
    QStringList use_menu(int choice) {
        // The event is sent as a keyboard request, so the menu belongs to the current row and not
        // to a mouse position. sendEvent() returns only after the window has handled it, so a menu
        // that is shown without blocking is already open on the next line.
        QContextMenuEvent click(QContextMenuEvent::Keyboard, {}, {});
        QApplication::sendEvent(find<ui::GridView>("grdLedger").viewport(), &click);
        QStringList entries;
        // Where no menu opens, the list stays empty and `choice` is not used. Otherwise `choice`
        // must be a valid index, because at() does not check it in release builds.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // The texts are read before the action runs, since its effect may be to rebuild the
            // rows and the menu with them.
            for (const QAction* action : menu->actions())
                entries << action->text();
            // trigger() runs the action but leaves the popup open; without close() it would still
            // be the active popup at the next call.
            menu->actions().at(choice)->trigger();
            menu->close();
        }
        return entries;
    }

    // Must stay above `asha` and `bank`: members are initialised in the order they are declared,
    // and both accounts are created through `books`, before the constructor's body runs.
    samples::Books books{company.db()};
    const int asha =
        books.customer("Asha", {{"balmthd", 'O'}, {"address1", "1 Fort"}, {"city_code", books.city("Pune")}});
    const int bank = books.bank("Zenith Bank", {{"address1", "2 Mint"}});
    samples::Saved april_bill;
    samples::Saved cheque;
};

TEST_F(LedgerWindow, TheListHasAliasesAndAddressesAndFindsByTyping) {
    // An alias gets a row of its own, except where it differs from the name only in case, as "ZY"
    // does. The account whose group is set to 'NO' is not listed; it would otherwise stand between
    // ZENITH BANK and ZY.
    books.customer("Ashok", {{"ledalias", "Zz Stores"}});
    books.customer("Zy", {{"ledalias", "ZY"}});
    run("UPDATE led_dbf SET group_code = 'NO' WHERE ledcode = ?", {books.customer("Zx Lost")});
    open("ACLEDGER");
    EXPECT_THAT(lines_of("grdParty").last(3),
                ElementsAre("ZENITH BANK||BANK ACCOUNTS", "ZY||SUNDRY DEBTORS", "ZZ STORES||SUNDRY DEBTORS"));

    // No name goes on with "ashq", so the q is refused and the text stays at "ASH", on ASHA and
    // not on ASHOK.
    type("ashq");
    EXPECT_EQ(text_of("txtParty"), "ASH");
    EXPECT_EQ(current("grdParty"), "ASHA|1 Fort, Pune|SUNDRY DEBTORS");
    EXPECT_EQ(text_of("lblAddress"), "1 Fort");
    press("Home Left");
    EXPECT_EQ(text_of("txtParty"), "ZZ STORES");
    press("Right PgDown");
    EXPECT_EQ(find<ui::GridView>("grdParty").current_line(), 20);
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(LedgerWindow, MonthsLeadToTheirRowsWithTheBalanceBroughtForward) {
    open("ACLEDGER");
    type("asha\n");
    EXPECT_EQ(text_of("label2"), "ASHA, Pune");
    EXPECT_THAT(
        lines_of("grdMonLedger").first(3),
        ElementsAre("Opening Balance|100.00||", "April|500.00||Dr. 600.00", "May|200.00|500.00|Dr. 300.00"));
    EXPECT_EQ(text_of("lblBal"), "Dr. 300.00");

    // The letter goes to May, not March. Its rows start from the 600 brought forward: 600 + 200 =
    // 800, then 800 - 500 = 300.
    press("M Enter");
    EXPECT_THAT(postings(), ElementsAre("05/05|Sale|200.00||Dr 800.00", "20/05|Rcpt||500.00|Dr 300.00"));
    EXPECT_EQ(text_of("lblOpBalCaption") + text_of("lblOpBal"), "Dr.Opening :600.00");
    EXPECT_EQ(text_of("lblRecCnt"), "2 Records");
    // F6 on the first row gives that row's 200 alone, not the month's 200 and 500.
    press("Home F6");
    EXPECT_EQ(prompter.notices.last().simplified(), "Debit 200.00 Credit 0.00");

    // F3 splits the months into halves. The first half of May holds just the sale of 05/05, as the
    // cheque is of 20/05.
    press("Esc F3 M Enter");
    EXPECT_EQ(postings().size(), 1) << "the first half of May";
    press("F5 Down Enter");
    EXPECT_EQ(postings().size(), 2) << "the second half opens the whole month";
    press("Esc J Enter");
    EXPECT_EQ(text_of("lblRecCnt"), "0 Records");
    EXPECT_EQ(text_of("lblOpBalCaption") + text_of("lblOpBal"), "Dr.Opening :300.00")
        << "a month without entries still shows what is brought forward to it";
    press("Esc Esc");
    EXPECT_EQ(focused(), "txtParty");
}

TEST_F(LedgerWindow, TwoTicksMakeAJointLedgerAndOneDoesNot) {
    open("ACLEDGER");
    // With one account ticked, Enter opens the row under the cursor, here the bank on the last
    // line, and not the ticked Asha.
    type("asha");
    press("F11 End Enter");
    EXPECT_EQ(text_of("label2"), "ZENITH BANK");
    press("Esc");

    type("asha");
    press("F11 End F11 Home Enter");
    EXPECT_EQ(text_of("label2"), "ASHA + ZENITH BANK");
    // Asha's 300 Dr. and the bank's 500 Dr. F8 and F9, which show the cheques and the daily
    // balances of a single bank, leave the months of a joint ledger in place.
    EXPECT_EQ(text_of("lblBal"), "Dr. 800.00");
    press("F8 F9");
    EXPECT_TRUE(shows("grdMonLedger"));
}

TEST_F(LedgerWindow, PrintTicksFollowTheGroupsAndTheFilter) {
    books.bank("Idle Bank");
    open("ACLEDGER");
    press("F12 F8 Space Esc");
    EXPECT_THAT(print_ticks(), ElementsAre("IDLE BANK", "ZENITH BANK"));
    press("F5");
    EXPECT_THAT(print_ticks(), IsEmpty());

    click("hotF5");
    press("Ctrl+A");
    click("hotF5");
    EXPECT_TRUE(print_ticks().contains("ASHA"));
    // Idle Bank has neither an opening nor an entry, which sets it apart from Asha. print_ticks()
    // reads the lines the grid shows, so a name is absent if it is unticked or not listed.
    EXPECT_FALSE(print_ticks().contains("IDLE BANK"));
    press("Esc");
    EXPECT_EQ(text_of("lblTitle"), "Accounts Ledger");
}

TEST_F(LedgerWindow, TheBranchAndTheUnbilledViewReachTheBuild) {
    run("UPDATE ac_dbf SET ask_branch = 'Y'");
    const int branch = books.insert("branch", {{"br_name", "Camp"}});
    books.sale(asha, "2025-06-01").line("Zinc", 1, 30).branch(branch).unbilled().save();
    books.sale(asha, "2025-06-02").line("Zinc", 1, 40).branch(branch).save();
    reload();
    open("ACLEDGER");
    type("asha\t\tc");
    press("Ctrl+Enter");
    // The opening of 100 is included with the branch's own 30 + 40, while the fixture's sales,
    // which have no branch, are left out. The unbilled view below keeps the opening and the 30:
    // 130.
    EXPECT_EQ(text_of("lblDr"), "170.00");
    press("Esc Alt+F12 Enter");
    EXPECT_THAT(prompter.notices, ElementsAre("Kc"));
    EXPECT_EQ(text_of("lblDr"), "130.00");
}

TEST_F(LedgerWindow, AnEarlierYearIsShownUnderItsOwnCodeAndDays) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    company.master().exec("UPDATE compinfo SET backcode = 2 WHERE ccode = 1");
    // The bank's code in the year before is 900, so the earlier ledger is found by l_y_code and
    // not by this year's code.
    run("UPDATE led_dbf SET l_y_code = 900 WHERE ledcode = ?", {bank});
    samples::Books old(last);
    old.receipt(old.customer("Old"), "2024-04-02", 70)
        .cheque(old.bank("Zenith", {{"ledcode", 900}}), "7")
        .save();
    open("ACLEDGER");
    type("zen\t");
    press("Down Ctrl+Enter F8");
    EXPECT_THAT(lines_of("LstNotinBrs"), ElementsAre("02/04/24|Old|70.00||7|70.00"));
    press("Esc F9");
    EXPECT_EQ(text_of("label4").simplified(), "BANK ACCOUNTS [24-25]");
    EXPECT_EQ(lines_of("grdDailyBal").at(1), "02/04|(+) 70.00|(+) 70.00|70.00||70.00|");

    press("F9 Esc");
    // The earlier year is still chosen when its database goes. The first Enter reports that and
    // opens nothing; the second opens this year's ledger, at 500 Dr.
    last.exec("DROP DATABASE " + db::quoted_name(last.database()));
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Data for Financial Year 24-25 Does Not Exist"));
    press("Enter");
    EXPECT_EQ(text_of("lblBal"), "Dr. 500.00");
}

TEST_F(LedgerWindow, AFailedBuildShowsItsErrorAndNoLedger) {
    open("ACLEDGER");
    // Renamed only after the screen is open, so that the account list has loaded and it is the
    // ledger's build that fails. The criteria form must stay in front, after a single message.
    run("RENAME TABLE vouchar TO gone");
    type("asha\n");
    EXPECT_EQ(prompter.take_messages().size(), 1);
    EXPECT_EQ(form().objectName(), "frmCriteria");
}

TEST_F(LedgerWindow, OpenedOnAnAccountItDrillsDownAndEndsWithoutAList) {
    open({"ACLEDGER", asha});
    press("F5 Home Enter");
    ASSERT_EQ(unbuilt.size(), 1u);
    EXPECT_EQ(unbuilt[0].argument(0).number(), april_bill.key);
    unbuilt.clear();
    // The first Alt+B leaves the detail view for the months. The second closes the window, because
    // a ledger opened straight on an account has no list to return to.
    press("Alt+B Alt+B");
    EXPECT_EQ(window(), nullptr);

    open({"BANK_RECON", asha});
    EXPECT_EQ(text_of("lblBal"), "Net.");
    press("Alt+T");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("No Statistics Found"));
}

TEST_F(LedgerWindow, ItemLinesOpenFromTheMenuAndOutliveARebuild) {
    run("UPDATE compinfo SET led_w_item = 'Y'");
    reload();
    open({"ACLEDGER", asha});
    const auto item_lines = [&] { return lines_of("grdLedger").filter("Zinc", Qt::CaseInsensitive).size(); };
    press("F5");
    // F5 leaves the cursor on the last row, the cheque receipt, which has no products and so no
    // menu.
    EXPECT_THAT(use_menu(0), IsEmpty());
    press("Home");
    EXPECT_THAT(use_menu(0), ElementsAre("Show Products of this Bill", "Show Products of All Bill"));
    // The signal rebuilds the ledger, and the April bill's item line must still be open
    // afterwards. With one bill of two open the menu has three entries; with both open it offers
    // only to hide them.
    emit session.document_changed({});
    EXPECT_EQ(item_lines(), 1);
    EXPECT_EQ(use_menu(1).size(), 3);
    EXPECT_EQ(item_lines(), 2);
    EXPECT_THAT(use_menu(1), ElementsAre("Hide Products of this Bill", "Hide Products of All Bill"));
    EXPECT_EQ(item_lines(), 0);
}

TEST_F(LedgerWindow, AnOpenLedgerFollowsOpeningsAndDocumentsAndKeepsItsPlace) {
    open({"ACLEDGER", asha});
    press("F5 S S");
    // The flag is true for a debit opening and false for a credit one. At the sale of 200 the
    // balance is -400 + 500 + 200 = 300 Dr., and after the cheque 200 Cr.
    emit session.account_changed({asha, {100, true}, {400, false}});
    EXPECT_THAT(current_row(), testing::EndsWith("|200.00||Dr 300.00"));
    EXPECT_EQ(text_of("lblBalCaption") + text_of("lblBal"), "Cr.Balance :200.00");

    open("GST_LEDGER");
    books.sale(asha, "2025-04-01").line("Zinc", 1, 7).save();
    // This signal makes the ledger read the books again. The 400 Cr. was only announced and never
    // saved, so the opening is 100 once more: 100 + 7 + 500 + 200 = 807. The cursor stays on the
    // sale of 200 though a row has come in above it.
    emit session.document_changed({'S'});
    press("Esc");
    EXPECT_THAT(current_row(), testing::EndsWith("|200.00||Dr 807.00"));
}

/// A sale of 50 dated before the year counts in Asha's opening, as the trial balance counts it: 100 + 50 =
/// 150 Dr. When her opening becomes 400 Cr. while her ledger is open, it opens at 350 Cr. (-400 + 50), not at
/// 400 Cr., and closes at 150 Cr. (-350 + 500 + 200 - 500).
TEST_F(LedgerWindow, AChangedOpeningKeepsWhatDocumentsBeforeTheYearAddToIt) {
    books.sale(asha, "2025-03-20").line("Zinc", 1, 50).save();
    open({"ACLEDGER", asha});
    EXPECT_EQ(lines_of("grdMonLedger").value(0), "Opening Balance|150.00||");
    emit session.account_changed({asha, {100, true}, {400, false}});
    EXPECT_EQ(lines_of("grdMonLedger").value(0), "Opening Balance||350.00|");
    press("F5");
    EXPECT_EQ(text_of("lblBalCaption") + text_of("lblBal"), "Cr.Balance :150.00");
}

/// Asha stands at 300 Dr. at the end of May and pays it off in June: June's detail view closes at "Nett"
/// under no caption, not under the "Dr.Balance" that May's left there.
TEST_F(LedgerWindow, ANilBalanceStandsUnderNoCaption) {
    books.receipt(asha, "2025-06-01", 300).save();
    open({"ACLEDGER", asha});
    // May is opened first so that there is a "Dr.Balance" caption for June to clear.
    press("Home Down Down Enter");
    EXPECT_EQ(text_of("lblBalCaption") + '|' + text_of("lblBal"), "Dr.Balance|300.00");
    press("Esc Down Enter");
    EXPECT_EQ(text_of("lblBalCaption") + '|' + text_of("lblBal"), "|Nett");
}

TEST_F(LedgerWindow, FindGoesRoundAndKeepsToTheColumnThatMatchedFirst) {
    books.sale(asha, "2025-06-01").line("Zinc", 5, 100).save();
    open({"ACLEDGER", asha});
    press("F5");
    for (const char* refused : {"05052024", "0505"}) {
        press("F7");
        type(QString(refused) + '\n');
        press("Esc");
    }
    EXPECT_THAT(prompter.notices, ElementsAre("Invalid Date", "Invalid Date"))
        << "out of the year, or a part";
    press("F7");
    type("05052025\n");
    EXPECT_THAT(current_row(), StartsWith("05/05"));

    press("Shift+Tab Right Enter");
    type("500");
    // The credit of 500 on 20/05 is passed over, as the first match was a debit. After 01/06 the
    // search goes round to 10/04.
    for (const char* debit : {"10/04", "01/06", "10/04"}) {
        press("Enter");
        EXPECT_THAT(current_row(), StartsWith(debit));
    }
    press("Esc F7");
    type("300\n");
    EXPECT_THAT(current_row(), StartsWith("20/05")) << "a balance";

    press("Shift+Tab Right Enter");
    type("bank\n");
    EXPECT_EQ(prompter.notices.last(), " No Record Found ! ");
    press("Esc F7");
    type("sale bill no\n");
    press("Esc");
    EXPECT_THAT(current_row(), StartsWith("10/04"));
}

TEST_F(LedgerWindow, StatisticsCoverTheYearAndNarrowTheDetailViewToAType) {
    open({"ACLEDGER", asha});
    press("Alt+T Enter");
    EXPECT_THAT(lines_of("lstStat"), ElementsAre("Rcpt|1||500.00", "Sale|2|700.00|"));
    EXPECT_EQ(focused(), "lstStat");

    // Started from one month's detail view, the choice of a type still covers the year: both
    // sales, 500 + 200 = 700. Esc then gives all three rows of the year.
    press("Esc A Enter Alt+T Enter");
    EXPECT_EQ(text_of("lblRecCnt") + text_of("lblDr"), "2 Records700.00");
    press("Esc");
    EXPECT_EQ(postings().size(), 3);
}

TEST_F(LedgerWindow, StatisticsCountAChequeOnceAndNotItsPayee) {
    books.payment(books.supplier("Veda"), "2025-05-21", 80).cheque(bank, "222").save();
    open({"ACLEDGER", bank});
    press("Alt+T");
    EXPECT_THAT(lines_of("lstStat"), ElementsAre("Pymt|1||80.00", "Rcpt|1|500.00|"));
}

TEST_F(LedgerWindow, BalancesOfAHundredCroreKeepTheirFigures) {
    open({"ACLEDGER", bank});
    emit session.account_changed({bank, {0, true}, {1'000'000'000, true}});
    EXPECT_EQ(text_of("lblBal"), "Dr. 1000000500.00");
    press("F5");
    // filter() takes "*" as plain text, not as a wildcard, so this finds cells that hold
    // asterisks.
    for (const char* grid : {"grdMonLedger", "grdLedger", "grdDailyBal"})
        EXPECT_THAT(lines_of(grid).filter("*"), IsEmpty()) << grid;
    EXPECT_EQ(text_of("lblOpBal") + '|' + text_of("lblBal"), "1000000000.00|1000000500.00");
}

/// A crore is grouped as lakhs and a crore wherever the window shows it: 1,00,10,000.00, never 100,10,000.00.
TEST_F(LedgerWindow, ACroreIsGroupedAlikeInEveryColumn) {
    books.receipt(asha, "2025-06-02", "10010000").cheque(bank, "333").save();
    open({"ACLEDGER", bank});
    press("F5");
    EXPECT_EQ(postings().last(), "02/06|Rcpt|1,00,10,000.00||+ 1,00,10,500.00");
    // The daily grid has a line for each day from 01/04, at index 0. April's 30 days and May's 31
    // put 01/06 at 61 and 02/06 at 62.
    press("F9");
    // 500 on 20/05 and the crore on 02/06: the balance, its change and the running debits of that day.
    EXPECT_EQ(lines_of("grdDailyBal").at(62),
              "02/06|(+) 1,00,10,500.00|(+) 1,00,10,000.00|1,00,10,000.00||1,00,10,500.00|");
}

TEST_F(LedgerWindow, TheSeriesReachesTheBuildAndAClickOutsideClosesTheCheques) {
    run("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series = books.insert("sl_type", {{"ser_name", "W"}});
    books.sale(asha, "2025-06-01").line("Zinc", 1, 30).set("ser_code", series).save();
    reload();
    open("ACLEDGER");
    type("asha\t\tw");
    press("Ctrl+Enter");
    // Only the sale of series W counts; the opening of 100 is not added, unlike in a branch's
    // ledger.
    EXPECT_EQ(text_of("lblDr"), "30.00");

    open({"ACLEDGER", bank});
    press("F8");
    ASSERT_TRUE(shows("LstNotinBrs"));
    QTest::mouseClick(window()->childAt(5, 300), Qt::LeftButton);
    EXPECT_FALSE(shows("LstNotinBrs"));
}

/// The year before left a deposit of 70 in the bank's hands and a cheque of 40 that it cleared on 02/04: the
/// reconciliation opens at what the bank held, -70 + 40 = -30, takes the 40 off on its day, and lists the 70
/// as not yet in the bank, ahead of this year's 500.
TEST_F(LedgerWindow, AReconciliationTakesTheChequesThatTheYearBeforeLeftOut) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    company.master().exec("UPDATE compinfo SET backcode = 2 WHERE ccode = 1");
    run("UPDATE led_dbf SET l_y_code = 900 WHERE ledcode = ?", {bank});
    samples::Books old(last);
    const int zenith = old.bank("Zenith", {{"ledcode", 900}});
    old.receipt(old.customer("Old"), "2025-03-30", 70).cheque(zenith, "7").save();
    old.payment(old.supplier("Oldco"), "2025-03-28", 40)
        .cheque(zenith, "9")
        .set("clear_date", day("2025-04-02"))
        .save();
    open("BANK_RECON");
    type("zen\n");
    press("F8 Enter");
    EXPECT_THAT(lines_of("LstNotinBrs"),
                ElementsAre("30/03/25|Old|70.00||7|70.00", "20/05/25|Asha|500.00||111|570.00"));
    press("Shift+Tab F5");
    // The opening of -30 less the cheque of 40 cleared that day gives -70.
    EXPECT_THAT(postings(), testing::Contains("02/04|Pymt||40.00|- 70.00"));

    // The bank's own ledger lists the same cheques.
    open({"ACLEDGER", bank});
    EXPECT_EQ(text_of("lblTitle"), "Accounts Ledger");
    press("F8");
    EXPECT_THAT(lines_of("LstNotinBrs"),
                ElementsAre("30/03/25|Old|70.00||7|70.00", "20/05/25|Asha|500.00||111|570.00"));
}

TEST_F(LedgerWindow, DayWiseBalancesStartWithTheOpening) {
    books.opening_balance(bank, -40);
    open({"ACLEDGER", bank});
    press("F9");
    const QStringList days = lines_of("grdDailyBal");
    // The year from 01/04/2025 to 31/03/2026 has no leap day. The opening counts as a movement of
    // the first day, here a credit of 40, and 20/05 is at index 30 + 19 = 49, where the balance is
    // -40 + 500 = 460.
    ASSERT_EQ(days.size(), 365);
    EXPECT_THAT(days.first(2),
                ElementsAre("01/04|(-) 40.00|(-) 40.00||40.00||40.00", "02/04|(-) 40.00|0.00||||40.00"));
    EXPECT_EQ(days.at(49), "20/05|(+) 460.00|(+) 500.00|500.00||500.00|40.00");
    press("Esc");
    EXPECT_THAT(postings(), ElementsAre("20/05|Rcpt|500.00||+ 460.00"));
}

TEST_F(LedgerWindow, OnlyLiveUnclearedChequesAreNotInTheBank) {
    const int veda = books.supplier("Veda");
    books.payment(veda, "2025-05-20", 80).cheque(bank, "222").save();
    books.receipt(asha, "2025-05-20", 5).cheque(bank, "333").save();
    // Three payments that must stay off the list: one cancelled, one already given a clearing
    // date, though after the year's end, and one whose cash_bank is 'N'.
    books.cancel(books.payment(veda, "2025-05-01", 1).cheque(bank).save());
    books.payment(veda, "2025-05-01", 2).cheque(bank).set("clear_date", day("2026-04-03")).save();
    books.payment(veda, "2025-05-01", 3).cheque(bank).set("cash_bank", 'N').save();
    open("BANK_RECON");
    EXPECT_FALSE(lines_of("grdParty").join(' ').contains("ASHA"));
    type("zen\n");
    press("F8 Enter");
    // On one day receipts come before payments, although the payment of 80 was saved before the
    // receipt of 5: 500 + 5 = 505, then 505 - 80 = 425.
    EXPECT_THAT(lines_of("LstNotinBrs"),
                ElementsAre("20/05/25|Asha|500.00||111|500.00", "20/05/25|Asha|5.00||333|505.00",
                            "20/05/25|Veda||80.00|222|425.00"));
    ASSERT_EQ(unbuilt.size(), 1u);
    EXPECT_EQ(unbuilt[0].argument(0).number(), cheque.key);

    press("Shift+Tab F5");
    // The balance of -5 is the 2 cleared on 03/04 and the 3 marked 'N', which counts as through
    // the bank. The cancelled 1 is in neither.
    EXPECT_THAT(postings(), testing::Contains("03/04|Pymt||2.00|- 5.00")) << "cleared after the year's end";
    // Gives every cheque a clearing date without any signal to the window, so the message shows
    // that F8 reads the cheques afresh.
    run("UPDATE draft SET clear_date = date");
    press("F8");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("No Entry Found"));
}

TEST_F(LedgerWindow, EveryWayOutOpensItsDialog) {
    QStringList dialogs;
    // Passed to press() to note the name of the form in front while a dialog is up; names are put
    // in lower case to match the list below.
    const auto note = [&] { dialogs << form().objectName().toLower(); };
    open("ACLEDGER");
    press("Ctrl+P", note);
    press("Alt+X", note);
    press("F12 Ctrl+A Enter", note);
    press("Esc");
    type("asha\n");
    for (const char* key : {"Ctrl+P", "Alt+M", "Alt+X"})
        press(key, note);
    EXPECT_THAT(dialogs, ElementsAre("frmrptcriteria", "frmexcelcriteria", "frmprncriteria", "frmprncriteria",
                                     "frmprncriteria", "frmexport"));
    click("cmdWhatsApp");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Whatsapp number not found"));
}

TEST_F(LedgerWindow, TheCombinedGstListHasNoModes) {
    books.sale(asha, "2025-06-01").line("Zinc", 1, 100, samples::Gst{18}).save();
    open("GST_LEDGER");
    // On the ordinary account list F12 leads to ticking for print, and Enter then to the print
    // dialog. Here Enter must open the ledger of the row below. The tax of 18 on 100 is split in
    // two halves, so SGST stands at 9 Cr.
    press("F12 F5 Down Enter");
    EXPECT_EQ(text_of("label2"), "SGST OUTPUT A/C");
    EXPECT_EQ(text_of("lblBal"), "Cr. 9.00");
}

} // namespace

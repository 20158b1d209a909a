/*
 * Works the voucher windows through typed keys, clicks and focus, then compares both the boxes on
 * screen and the rows in the database. The fixture brings a purchase and three sales to settle,
 * and the tests open a screen by its command name. A key that opens a further window is pressed
 * with a lambda that works that window. The focus is checked along the way because the following
 * keys go to whichever box has it, so one box more or fewer would shift the rest of a typed run.
 */
#include "framework/date_box.h"
#include "framework/line_rows.h"
#include "ledger/build.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/windows/window_test.h"
#include "vouchers/ui/screens.h"
#include "vouchers/ui/voucher_window.h"

#include <QScrollArea>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// add_screens has to run before a test opens a voucher screen by name. The sales are saved in a
// fixed order that the expected splits rely on: S1 is A/1, S2 is A/2 and S3 is B/1.
struct VoucherWindow : WindowTest {
    VoucherWindow() {
        vouchers::add_screens(screens);
        books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 400).set("invno", "P-1").save();
        books.sale(customer, "2025-05-03").line("Zinc 20", 1, 400).set("bill_no", "A/1").save();
        books.sale(customer, "2025-05-04").line("Zinc 20", 1, 200).set("bill_no", "A/2").save();
        books.sale(other_customer, "2025-05-05").line("Zinc 20", 1, 600).set("bill_no", "B/1").save();
        // The narrations that F3 offers; their first letters differ, so one typed letter picks
        // one.
        db.exec(
            "INSERT INTO narr_set (user_code, narration) VALUES ('BP', 'BEING PAID'), ('CR', 'CREDITED')");
    }

    std::vector<int> paid() {
        return db.all<int>("SELECT paid_amt FROM purchase UNION ALL SELECT paid_amt FROM c_order ORDER BY 1");
    }
    std::vector<int> totals() {
        return db.all<int>("SELECT SUM(cldr) FROM led_dbf UNION ALL SELECT SUM(clcr) FROM led_dbf");
    }
    std::vector<QString> splits() {
        return db.all<QString>(
            "SELECT CONCAT(v_rec_no, ' ', sorc_type, sorc_rec, ' ', amount) FROM rct_det ORDER BY rct_rec_no");
    }
    std::vector<int> lines() { return db.all<int>("SELECT v_rec_no FROM vouchar ORDER BY v_rec_no"); }
    /// The rows of an account's ledger: the other account of each voucher line and its two amounts.
    QStringList ledger_of(int account) {
        QStringList shown;
        // Keeps the rows whose src_rec starts with V, so sales and purchases drop out. The loop
        // may run over a member of the returned object, because binding the range to it keeps the
        // whole temporary alive.
        for (const ledger::Row& row : ledger::build_ledger(company.year(), {account}).rows)
            if (row.show_date && row.src_rec.startsWith('V'))
                shown << QString::number(row.ledcode) + ' ' + row.db_amt.text() + '/' + row.cr_amt.text();
        return shown;
    }

    /// The journal that matters most: typed as a clerk types it.
    void type_the_journal() {
        // Enters debits of 400 to the supplier and 200 to the expense and a credit of 600 to the
        // customer, sets bills against the first and the last, and stops at the save button. An
        // account is picked by its first letters, and Enter leads from box to box.
        open("VOUCHAR");
        EXPECT_THAT(prompter.messages(), IsEmpty());
        EXPECT_EQ(focused(), "cmbVchType");
        type("\n01/06/25\n\n");
        EXPECT_EQ(focused(), "TXTDRCR0");
        type("\nVE\n");
        EXPECT_EQ(focused(), "TXTDRCRAMT0");
        // Enter on the amount opens the supplier's bills, so the lambda runs while that window is
        // up: it gives P-1 its 400 and leaves by the continue button.
        press("4 0 0 Enter", [&] {
            EXPECT_THAT(lines_of("grdAdjustment").value(1).toStdString(), testing::StartsWith("P-1"));
            type("400\n");
            EXPECT_EQ(focused(), "cmdContinue");
            press("Enter");
        });
        EXPECT_EQ(focused(), "TXTDRCRCMNT0");
        type("\n");
        EXPECT_EQ(text_of("TXTDRCR1"), "Cr.");
        press("Space Enter");
        type("FR\n");
        // Space has turned the proposed credit into a debit, which would not reduce the
        // difference, so no amount is offered. The credit row further down is offered 400 + 200 =
        // 600.
        EXPECT_EQ(text_of("TXTDRCRAMT1"), "0.00");
        type("200\n\n");
        EXPECT_EQ(text_of("TXTDRCR2"), "Cr.");
        type("\n");
        EXPECT_EQ(text_of("TXTDRCRAMT2"), "600.00");
        type("AS\n");
        press("Enter", [&] {
            type("400\n200\n");
            press("Enter");
        });
        type("\n");
        // The voucher balances after this row, so Enter goes on to the narration and adds no
        // fourth row.
        EXPECT_EQ(focused(), "EDtComment");
        EXPECT_EQ(text_of("TXTDRAMT"), "600.00");
        EXPECT_EQ(text_of("TXTCRAMT"), "600.00");
        type("SETTLED\n");
        EXPECT_EQ(focused(), "cmdSave");
    }

    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("VEDA LABS");
    const int customer = books.customer("ASHA MEDICALS");
    const int other_customer = books.customer("BINA STORES");
    const int expense = books.expense("FREIGHT");
};

TEST_F(VoucherWindow, AJournalTypedWithKeysSettlesBillsAndIsChangedAndDeletedWholly) {
    const std::vector<int> paid_before = paid(), totals_before = totals();
    type_the_journal();
    fail_each_statement(db, [&] { press("Alt+S"); });
    // Takes away the messages that the failing runs left behind, so that later checks start
    // without them.
    prompter.take_messages();
    const std::vector<int> keys = lines();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(focused(), "cmbVchType") << "the next voucher starts";
    EXPECT_EQ(text_of("LBLMESSAGE"), "Saved: Voucher No. 1");
    EXPECT_EQ(text_of("TXTDATE"), "01/06/25");

    const auto split = [](int line, const char* rest) { return QString::number(line) + rest; };
    EXPECT_THAT(splits(), ElementsAre(split(keys[0], " P1 400.00"), split(keys[2], " S1 400.00"),
                                      split(keys[2], " S2 200.00")));
    EXPECT_THAT(paid(), ElementsAre(0, 200, 400, 400));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    const posting::TrialRow trial =
        posting::compute_trial_balance(company.year(), posting::Scope::whole(company.year())).totals();
    EXPECT_EQ(trial.bal_dr, trial.bal_cr);
    // Each line stands against the lines of the other side that it meets, in their order.
    const auto against = [](int account, const char* amounts) { return QString::number(account) + amounts; };
    // The customer's credit of 600 meets the supplier's debit of 400 first and then the expense's
    // 200, so his ledger shows it as two rows, while the debits have one row each.
    EXPECT_THAT(ledger_of(supplier), ElementsAre(against(customer, " 400/0")));
    EXPECT_THAT(ledger_of(expense), ElementsAre(against(customer, " 200/0")));
    EXPECT_THAT(ledger_of(customer), ElementsAre(against(supplier, " 0/400"), against(expense, " 0/200")));
    press("Alt+X");
    EXPECT_EQ(window(), nullptr);

    // Open it again: the customer row moves to another customer, the expense falls to 150, the supplier
    // rises to 450.
    open(Command{"VOUCHAR", {1}});
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. 1");
    EXPECT_EQ(text_of("EDtComment"), "SETTLED");
    find<QWidget>("TXTDRCRAMT0").setFocus();
    type("450");
    // Its 400 set against the purchase stay; the rest is not spread.
    press("Tab", [&] { press("Esc"); });
    EXPECT_EQ(focused(), "TXTDRCRCMNT0");
    press("Tab Tab Tab");
    EXPECT_EQ(focused(), "TXTDRCRAMT1");
    type("150\n\n\n");
    EXPECT_EQ(focused(), "TXTPARTY2");
    type("BI\n");
    // The row now belongs to the other customer, so the window lists B/1, which takes the full
    // 600.
    press("Enter", [&] {
        type("600\n");
        press("Enter");
    });
    fail_each_statement(db, [&] { press("Alt+S"); });
    prompter.take_messages();
    EXPECT_EQ(window(), nullptr) << "it was opened for this voucher";
    // The changed lines keep their keys, and the splits on them are exchanged: S1 and S2 go, S3
    // comes.
    EXPECT_EQ(lines(), keys);
    EXPECT_THAT(db.all<int>("SELECT amount FROM vouchar ORDER BY v_rec_no"), ElementsAre(450, 150, 600));
    EXPECT_THAT(splits(), ElementsAre(split(keys[0], " P1 400.00"), split(keys[2], " S3 600.00")));
    EXPECT_THAT(paid(), ElementsAre(0, 0, 400, 600));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());

    open(Command{"VOUCHAR", {1}});
    prompter.answers = {Answer::yes};
    // The delete asks for confirmation and uses up the answer. As the lambda is run repeatedly, it
    // puts a new answer in place for the next run; the one left at the end is cleared below.
    fail_each_statement(db, [&] {
        press("Alt+D");
        prompter.answers = {Answer::yes};
    });
    prompter.answers.clear();
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_EQ(paid(), paid_before);
    EXPECT_EQ(totals(), totals_before);
}

} // namespace

namespace {

// Opens the window and types the heading, so a test starts in the side box of the first row. The
// further expenses can be told apart by their first two letters.
struct VoucherRows : VoucherWindow {
    VoucherRows() {
        books.expense("RENT");
        books.expense("SALARY");
        books.expense("TAX");
        open("VOUCHAR");
        type("\n01/06/25\n\n");
    }
};

// Three credits of 100, 200 and 300 are followed by one debit for the difference of 600. As the
// last row is alone on its side, it follows a later change: with 250 in place of 200 it becomes
// 650.
TEST_F(VoucherRows, FinishingARowAddsTheNextOnTheSideThatBalancesAndKeepsASingleLastRowBalanced) {
    press("Space Enter");
    type("FR\n100\n");
    // Maps to window coordinates, so that widgets with different parents can be compared.
    const auto right_edge = [&](const char* name) {
        const QWidget& widget = find(name);
        return widget.mapTo(window(), QPoint(widget.width(), 0)).x();
    };
    EXPECT_EQ(right_edge("TXTDRCRAMT0"), right_edge("LABEL4"));
    EXPECT_EQ(right_edge("TXTDRCRCMNT0"), right_edge("LABEL4")) << "the comment stands under its side too";
    type("\n");
    EXPECT_EQ(text_of("TXTDRCR1"), "Dr.") << "the side that reduces the difference";
    press("Space Enter");
    EXPECT_EQ(text_of("TXTDRCRAMT1"), "0.00");
    type("RE\n200\n\n");
    press("Space Enter");
    type("SA\n300\n\n");
    EXPECT_EQ(text_of("TXTCRAMT"), "600.00");
    type("\n");
    EXPECT_EQ(text_of("TXTDRCRAMT3"), "600.00") << "the difference is offered";
    type("TA\n\n");
    // The sides are already equal, but the narration appears when the row is finished, at the
    // Enter on its comment.
    EXPECT_FALSE(shows("EDtComment"));
    type("\n");
    EXPECT_EQ(focused(), "EDtComment");
    EXPECT_FALSE(shows("TXTDRCR4"));

    find<QWidget>("TXTDRCRAMT1").setFocus();
    type("250\n\n");
    EXPECT_EQ(text_of("TXTDRCRAMT3"), "650.00");
    EXPECT_EQ(text_of("TXTDRAMT"), "650.00");
    EXPECT_EQ(text_of("TXTCRAMT"), "650.00");
    EXPECT_FALSE(shows("TXTDRCR4")) << "finishing an earlier row adds none";
}

TEST_F(VoucherRows, AnAccountOnBothSidesIsRefusedAndAnAmountIsNeeded) {
    type("\nAS\n");
    // The customer's two sales, 400 + 200. The debit of 50 typed below makes it 650, with the
    // row's own label Dr.
    EXPECT_EQ(text_of("LBLCURBAL0"), "(Cur. Bal :600.00 Dr )");
    type("\n");
    EXPECT_THAT(prompter.notices, ElementsAre("Empty Amount         0"));
    EXPECT_EQ(focused(), "TXTDRCRAMT0");
    type("50\n");
    EXPECT_EQ(text_of("LBLCURBAL0"), "(Cur. Bal :650.00 Dr. )");
    // The second row is a credit and gets the customer already debited in the first; the notice
    // comes when the account is taken, before an amount is asked for.
    type("\n\nAS\n");
    EXPECT_EQ(prompter.notices.back(), "Same head both side not allowed");
    EXPECT_EQ(focused(), "TXTPARTY1");
}

// Letters typed into an account box count once Enter takes an entry. Leaving with Esc drops them
// and puts back what the box held: nothing in the second row, FREIGHT in the first.
TEST_F(VoucherRows, ALedgerLeftWithoutTakingAnEntryShowsWhatItHeld) {
    type("\nFR\n100\n\n\n");
    EXPECT_EQ(focused(), "TXTPARTY1");
    type("RE");
    press("Esc");
    EXPECT_EQ(focused(), "TXTDRCR1");
    EXPECT_EQ(text_of("TXTPARTY1"), "");
    press("Enter");
    press("Backspace");
    EXPECT_EQ(focused(), "TXTDRCR1") << "Backspace in an empty account box";
    press("Enter");
    // The first Esc goes from the amount to the account, the second to the side. The 60 stays in
    // the row, so the difference of 100 must not overwrite it when the side is passed again.
    type("RE\n60");
    press("Esc Esc");
    EXPECT_EQ(focused(), "TXTDRCR1");
    press("Enter");
    EXPECT_EQ(text_of("TXTDRCRAMT1"), "60.00") << "a side reached back by Esc offers no amount";
    press("Esc Esc");
    EXPECT_EQ(focused(), "TXTDRCRCMNT0");
    press("Shift+Tab Shift+Tab");
    EXPECT_EQ(focused(), "TXTPARTY0");
    type("SA");
    press("Esc");
    EXPECT_EQ(focused(), "TXTDATE") << "the first row leads back to the heading";
    EXPECT_EQ(text_of("TXTPARTY0"), "FREIGHT");
}

// The text picked goes into the comment box, which gets the focus back; leaving the list with Esc
// changes nothing.
TEST_F(VoucherRows, F3PutsAReadyMadeNarrationIntoTheComment) {
    type("\nFR\n100\n");
    press("F3", [&] { type("C\n"); });
    EXPECT_EQ(text_of("TXTDRCRCMNT0"), "CREDITED");
    EXPECT_EQ(focused(), "TXTDRCRCMNT0");
    press("F3", [&] { press("Esc"); });
    EXPECT_EQ(text_of("TXTDRCRCMNT0"), "CREDITED");
}

// from_other marks a voucher as made by another document, and the window then hides the save
// button. The highest vno is the voucher just written.
TEST_F(VoucherWindow, AVoucherThatAPurchaseMadeIsOnlyShown) {
    books.voucher("2025-06-02").debit(expense, 10).credit(supplier, 10).set("from_other", "P").save();
    const int vno = db.value<int>("SELECT MAX(vno) FROM vouchar");
    open(Command{"VOUCHAR", {vno}});
    EXPECT_EQ(text_of("lblMode"), "View Only: Made by Another Document");
    EXPECT_FALSE(shows("cmdSave"));
    EXPECT_EQ(text_of("TXTPARTY0"), "FREIGHT");
}

} // namespace

namespace {

// The account and reference in the heading serve for both rows. A finished row proposes the next
// day with the same account and side, and becomes a voucher of two lines: its own account as
// debit, the supplier as credit.
TEST_F(VoucherWindow, DatedRowsAreEachAVoucherOfTheirOwnDayAgainstTheOtherAccount) {
    const int rent = books.expense("RENT");
    open("SINGLE_VOUCHAR");
    type("\n\nVE\nR1\n\n");
    EXPECT_EQ(focused(), "TXT_S_DATE0");
    type("01/06/25");
    press("Home");
    click("TXTREF_No");
    EXPECT_EQ(focused(), "TXT_S_DATE0") << "a click straight after a key that moves within the date";
    click("TXTREF_No");
    EXPECT_EQ(focused(), "TXTREF_No");
    click("TXT_S_DATE0");
    type("\n");
    EXPECT_EQ(focused(), "TXT_S_PARTY0");
    type("FR\n");
    EXPECT_EQ(focused(), "TXT_S_DRCRAMT0");
    type("100\n");
    EXPECT_EQ(focused(), "TXT_S_DRCRCMNT0");
    type("\n");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(text_of("TXT_S_DATE1"), "02/06/25");
    EXPECT_EQ(text_of("TXT_S_PARTY1"), "FREIGHT") << "the account of the row before";
    EXPECT_EQ(text_of("TXT_S_DRCR1"), "Dr.");
    type("\nRE\n50\n\n");
    EXPECT_EQ(text_of("TXT_S_DRCRAMT0"), "150.00");
    EXPECT_EQ(focused(), "TXT_S_DATE2");
    // The third row stays unfinished: Enter on an empty date is refused, and 1 April 2026 is the
    // first day past the year.
    find<ui::DateBox>("TXT_S_DATE2").clear();
    type("\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Empty Not allowed"));
    type("01/04/26\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is out of financial Year."));
    EXPECT_EQ(focused(), "TXT_S_DATE2");
    // Esc leads to the narration. The third row has no amount and does not become a voucher, so
    // two are saved, both with the narration PAID.
    press("Esc");
    EXPECT_EQ(focused(), "EDtComment");
    type("PAID\n");
    press("Enter");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    const auto line = [](int vno, const char* date, int ledcode, const char* rest) {
        return QString("%1 %2 %3 %4").arg(vno).arg(date).arg(ledcode).arg(rest);
    };
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT(vno, ' ', date, ' ', ledcode, ' ', cr_dr, amount, ref) FROM vouchar "
                        "ORDER BY v_rec_no"),
        ElementsAre(line(1, "20250601", expense, "D100.00R1"), line(1, "20250601", supplier, "C100.00R1"),
                    line(2, "20250602", rent, "D50.00R1"), line(2, "20250602", supplier, "C50.00R1")));
    EXPECT_THAT(db.all<QString>("SELECT narration FROM narration WHERE ent_type = 'VO' ORDER BY s_no"),
                ElementsAre("PAID", "PAID"));
    EXPECT_EQ(text_of("LBLMESSAGE"), "Saved: Voucher No. 1 to 2");
    EXPECT_EQ(text_of("TXT_S_DRCRAMT0"), "") << "the rows start again";
    EXPECT_FALSE(shows("TXT_S_DATE1"));
}

// In this window a voucher is finished as soon as its rows balance: the expense of 300 against 300
// from the bank leads on to the narration at the second row.
TEST_F(VoucherWindow, AnExpenseVoucherEndsAtTheFirstRowUpToWhichItBalances) {
    const int bank = books.bank("SBI BANK");
    // Gives the bank a debit of 1,000 to start from, so the credit of 300 is seen to bring it to
    // 700 before the voucher is saved.
    db.exec("UPDATE led_dbf SET opbal = 1000, opbalnat = 'D' WHERE ledcode = ?", {bank});
    open("PROD_VOUCHAR");
    EXPECT_EQ(text_of("cmbVchType"), "Expense");
    type("\n01/06/25\n\n\nFR");
    EXPECT_EQ(focused(), "TXTPARTY0");
    EXPECT_EQ(text_of("TXTPARTY0"), "FR");
    // Esc would put back what the box held; Shift+Tab takes the entry that FR leads to and then
    // moves back to the heading.
    press("Shift+Tab");
    EXPECT_EQ(focused(), "TXTDATE");
    EXPECT_EQ(text_of("TXTPARTY0"), "FREIGHT") << "Shift+Tab takes the account here";
    type("\n\n\n\n");
    EXPECT_EQ(focused(), "TXTDRCRAMT0");
    EXPECT_EQ(text_of("LBLCURBAL0"), "(Cur. Bal :0.00 Nett )");
    type("300\n\n\nSB\n");
    EXPECT_EQ(text_of("LBLCURBAL1"), "(Cur. Bal :1,000.00 Dr )");
    type("\n");
    EXPECT_EQ(text_of("LBLCURBAL1"), "(Cur. Bal :700.00 Dr )");
    type("\n");
    EXPECT_EQ(focused(), "EDtComment");
    EXPECT_FALSE(shows("TXTDRCR2"));
    press("Alt+S");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT(nature, transact, cr_dr, amount) FROM vouchar ORDER BY v_rec_no"),
        ElementsAre("4PD300.00", "4PC300.00"));
    EXPECT_FALSE(shows("cmdList")) << "saved vouchers are changed in the voucher window";
}

} // namespace

namespace {

// The preset's nature 5 appears as Receipt in a locked type box, and its debit list offers an
// expense. Ctrl+P hands the preset's print action the number of the voucher shown, which is
// recorded here in place of printing.
TEST_F(VoucherWindow, APresetFixesTheTypeAndTheListsAndPrintsTheSavedVoucher) {
    books.voucher("2025-06-02", samples::Nature::Receipt).debit(expense, 10).credit(customer, 10).save();
    std::vector<int> printed;
    screens.add("frmPreset", [&](const dispatch::Opening& opening) {
        vouchers::open_voucher_window(opening, {.nature = 5,
                                                .debit = vouchers::SideAccounts::Every,
                                                .print = [&](Session&, int vno) { printed.push_back(vno); }});
    });
    session.open_window("frmPreset", 1);
    EXPECT_EQ(text_of("cmbVchType"), "Receipt");
    EXPECT_FALSE(find<QWidget>("cmbVchType").isEnabled());
    EXPECT_EQ(text_of("TXTPARTY0"), "FREIGHT") << "an expense, which only the preset's debit list offers";
    press("Ctrl+P");
    EXPECT_THAT(printed, ElementsAre(1));
}

} // namespace

namespace {

// The setting has to be written before reload() and the window opened after it. Closing the window
// at the end of a round lets the next one open with the other setting.
TEST_F(VoucherWindow, TheSideAccountAndAmountAreBoldAsTheSettingSays) {
    for (const char setting : {'Y', 'N'}) {
        db.exec("UPDATE ac_dbf SET pur_ent_font_bold = ?", {setting});
        reload();
        open("VOUCHAR");
        for (const char* box : {"TXTDRCR0", "TXTPARTY0", "TXTDRCRAMT0"})
            EXPECT_EQ(find(box).font().bold(), setting == 'Y') << box;
        EXPECT_FALSE(find("TXTDRCRCMNT0").font().bold());
        press("Alt+X");
    }
}

} // namespace

namespace {

// The filters add up: Payment leaves vouchers 2 and 3, and the supplier then leaves 2. Voucher 1
// has the supplier as well but is a journal, so it stays out. A line of the list shows the debit
// account and its amount.
TEST_F(VoucherWindow, TheListOfVouchersIsNarrowedByTypeAndAccount) {
    const int bank = books.bank("SBI BANK");
    books.voucher("2025-06-02").debit(expense, 10).credit(supplier, 10).set("ref", "J-1").save();
    books.voucher("2025-06-03", samples::Nature::Payment).debit(supplier, 25).credit(bank, 25).save();
    books.voucher("2025-06-04", samples::Nature::Payment).debit(expense, 40).credit(bank, 40).save();
    open("VOUCHAR");
    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"),
                ElementsAre("02/06/2025|Journal|1|J-1|FREIGHT|10.00", "03/06/2025|Payment|2||VEDA LABS|25.00",
                            "04/06/2025|Payment|3||FREIGHT|40.00"));
    find<QWidget>("cmbType").setFocus();
    type("PA");
    EXPECT_EQ(text_of("cmbType"), "Payment");
    EXPECT_EQ(lines_of("grdList").size(), 2);
    find<QWidget>("txtAccount").setFocus();
    type("VE\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("03/06/2025|Payment|2||VEDA LABS|25.00"));
    find<QWidget>("grdList").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. 2");
    EXPECT_EQ(text_of("TXTPARTY1"), "SBI BANK");
}

/// A voucher that another program dated after the year's last day counts on that day in every report, so the
/// list of the year offers it, and the user can open it and put it in the year.
TEST_F(VoucherWindow, AVoucherDatedAfterTheYearIsListedAndCanBeDatedWithinIt) {
    books.voucher("2026-03-30").debit(expense, 10).credit(supplier, 10).save();
    const int late = books.voucher("2026-04-02").debit(expense, 30).credit(supplier, 30).save().key;
    open("VOUCHAR");
    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"),
                ElementsAre("30/03/2026|Journal|1||FREIGHT|10.00", "02/04/2026|Journal|2||FREIGHT|30.00"));
    find<QWidget>("txtSDate").setFocus();
    type("01/03/26\t30/03/26\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("30/03/2026|Journal|1||FREIGHT|10.00"))
        << "a list that ends before the year's last day leaves it out";
    find<QWidget>("txtSDate").setFocus();
    // With 31 March as its end the list counts the voucher of 2 April on that day and has two
    // lines again, so Down reaches the second.
    type("01/03/26\t31/03/26\n");
    find<QWidget>("grdList").setFocus();
    press("Down Enter");
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. 2");
    find<QWidget>("TXTDATE").setFocus();
    type("31/03/26\n");
    press("Alt+S");
    // DISTINCT gives one date for the whole voucher, so both its lines were moved.
    EXPECT_EQ(db.value<QString>("SELECT DISTINCT date FROM vouchar WHERE vno = ?", {late}), "20260331");
}

} // namespace

namespace {

// With the branch box hidden there is no choice to read, so the voucher must keep its stored 8;
// with the box shown it starts at PUNE, which is 8.
TEST_F(VoucherWindow, AChangedVoucherKeepsItsBranchAndADatedOneTakesTheChosenBranch) {
    db.exec("INSERT INTO branch (br_code, br_name) VALUES (7, 'SATARA'), (8, 'PUNE')");
    books.voucher("2025-06-02").debit(expense, 10).credit(supplier, 10).set("br_code", 8).save();
    for (const char setting : {'N', 'Y'}) {
        db.exec("UPDATE ac_dbf SET ask_branch = ?", {setting});
        reload();
        open(Command{"VOUCHAR", {1}});
        EXPECT_EQ(shows("cboBranch"), setting == 'Y');
        if (setting == 'Y') {
            EXPECT_EQ(text_of("cboBranch"), "PUNE");
        }
        find<QWidget>("EDtComment").setFocus();
        type("FREIGHT PAID");
        press("Alt+S");
        EXPECT_THAT(prompter.take_messages(), IsEmpty()) << setting;
        EXPECT_THAT(db.all<int>("SELECT br_code FROM vouchar WHERE vno = 1"), ElementsAre(8, 8)) << setting;
        press("Alt+X");
    }

    // Relies on the loop having ended with the setting Y, under which the branch box is shown. The
    // chosen 7 must reach both lines of voucher 2.
    open("SINGLE_VOUCHAR");
    find<ui::ChoiceField>("cboBranch").set_value(7);
    type("\n\nVE\nR1\n");
    find<QWidget>("TXT_S_DATE0").setFocus();
    type("01/06/25\nFR\n100\n\n");
    press("Esc");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_THAT(db.all<int>("SELECT br_code FROM vouchar WHERE vno = 2"), ElementsAre(7, 7));
}

} // namespace
namespace {

// The debit is 100 and the ten credits are 1 each, so the voucher stays out of balance and a
// finished row keeps adding another.
TEST_F(VoucherRows, ARowAddedBelowTheViewIsScrolledIntoSight) {
    type("\nFR\n100\n\n");
    for (int row = 1; row <= 10; ++row) {
        type("\nRE\n1\n\n");
        const QString side = QString("TXTDRCR%1").arg(row + 1);
        ASSERT_EQ(focused(), side);
        const QWidget& box = find(side);
        // Box and viewport are both mapped to screen coordinates, and contains() asks for the
        // whole box to lie in view, not just an edge.
        const QWidget* view = find<ui::LineRows>("FRMVCH").view().viewport();
        const QRect seen(view->mapToGlobal(QPoint()), view->size());
        EXPECT_TRUE(seen.contains(QRect(box.mapToGlobal(QPoint()), box.size()))) << side.toStdString();
    }
}

} // namespace

namespace {

// Freight of 100 against the bank's 150 calls for a third row of 50, which is given an allocation.
// Lowering the bank to 100 balances the voucher at the second row and drops the third; raising it
// again makes a new third row of 50. If the old allocation outlived its row, a split would be
// saved with the new one.
TEST_F(VoucherWindow, ARowThatAnExpenseVoucherDropsTakesItsAllocationsAlong) {
    books.bank("SBI BANK");
    open("PROD_VOUCHAR");
    type("\n01/06/25\n\n\nFR\n100\n\n\nSB\n150\n\n\nVE\n");
    EXPECT_EQ(focused(), "TXTDRCRAMT2");
    press("Enter", [&] {
        type("50\n");
        press("Enter");
    });
    type("\n");
    EXPECT_EQ(focused(), "EDtComment");
    // Balanced at the second row, the third goes; made again, it is given no allocation.
    find<QWidget>("TXTDRCRAMT1").setFocus();
    type("100\n\n");
    EXPECT_FALSE(shows("TXTDRCR2"));
    find<QWidget>("TXTDRCRAMT1").setFocus();
    type("150\n\n\nVE\n");
    EXPECT_EQ(text_of("TXTDRCRAMT2"), "50.00");
    // Leaves the amount by Esc and not by Enter, which would open the window for allocations.
    press("Esc");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_THAT(db.all<int>("SELECT amount FROM vouchar ORDER BY v_rec_no"), ElementsAre(100, 150, 50));
    EXPECT_THAT(splits(), IsEmpty());
}

} // namespace

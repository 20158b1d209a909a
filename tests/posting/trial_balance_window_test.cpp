#include "framework/fields.h"
#include "posting/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QPlainTextEdit>

namespace posting {
namespace {

struct TrialBalanceScreen : WindowTest {
    TrialBalanceScreen() { add_screens(screens); }

    void show_whole_year() {
        open("TRIAL_BALANCE");
        press("Enter Enter Enter");
    }

    /// The lines of the trial balance's text print, as its preview shows them.
    QStringList printed() {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(0);
            find<ui::CheckField>("ChkPreview").setChecked(true);
            click("cmdOk");
        });
        return find<QPlainTextEdit>("txtLines").toPlainText().split('\n');
    }

    QStringList lines() const {
        QStringList lines;
        for (const QString& line : lines_of("grdTrailBal"))
            lines << line.simplified().replace("| ", "|");
        return lines;
    }

    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
};

struct TrialBalanceWindow : TrialBalanceScreen {
    TrialBalanceWindow() {
        books.opening_balance(asha, 1000);
        books.receipt(asha, "2025-04-10", 100).save();
        books.receipt(asha, "2025-05-10", 30).save();
    }
};

TEST_F(TrialBalanceWindow, ShowsAPeriodAndOpensTheLedgerOfAnAccount) {
    show_whole_year();
    press("F2");
    find("txtSDate").setFocus();
    type("010525\n\n\n");

    EXPECT_EQ(lines(),
              (QStringList{"CASH IN HAND|100.00 Dr.|30.00||130.00|", "CASH A/C|100.00 Dr.|30.00||130.00|",
                           "SUNDRY DEBTORS|900.00 Dr.||30.00|870.00|", "Asha|900.00 Dr.||30.00|870.00|"}));
    EXPECT_EQ(text_of("lblDifference"), "Difference 1,000.00 Dr.");
    EXPECT_FALSE(shows("grdNotFoundAc"));

    press("Enter Down Down Down Enter");
    ASSERT_EQ(unbuilt.size(), 1U);
    EXPECT_EQ(unbuilt[0].code, "ACLEDGER");
    EXPECT_EQ(unbuilt[0].argument(0).number(), asha);
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

/// An account whose documents before the period come to nothing and which moves nothing in it has no figure
/// to show: Bina, billed 100 on 05/04 and paying the 100 on 20/04, stands in the year's trial balance (debit
/// 100, credit 100) and not in one from 01/05, whose every column would be blank.
TEST_F(TrialBalanceWindow, LeavesOutAnAccountWithNoFigureInThePeriod) {
    const int bina = books.customer("Bina");
    books.sale(bina, "2025-04-05").line("Zinc", 1, 100).save();
    books.receipt(bina, "2025-04-20", 100).save();
    const auto binas = [&] {
        QStringList found;
        for (const QString& line : lines())
            if (line.startsWith("Bina|"))
                found << line;
        return found;
    };
    show_whole_year();
    EXPECT_THAT(binas(), testing::ElementsAre("Bina||100.00|100.00||"));
    press("F2");
    find("txtSDate").setFocus();
    type("010525\n\n\n");
    EXPECT_THAT(binas(), testing::IsEmpty());
}

TEST_F(TrialBalanceWindow, PrintsTheAccountsItShowsWithTheirTotalsAndDifference) {
    show_whole_year();
    const QStringList printed = this->printed();
    const auto has = [&](const QString& text) {
        return std::ranges::any_of(printed, [&](const QString& line) { return line.simplified() == text; });
    };
    EXPECT_TRUE(has("Trial Balance")) << printed.join('\n').toStdString();
    // Asha opens at 1,000 and pays 100 and 30 into the till: 870 left, 130 in cash.
    EXPECT_TRUE(has("Asha 1,000.00 Dr. 130.00 870.00"));
    EXPECT_TRUE(has("CASH A/C 130.00 130.00"));
    EXPECT_TRUE(has("Total 1,000.00 Dr. 130.00 130.00 1,000.00"));
    EXPECT_TRUE(has("Difference 1,000.00 Dr."));
    // An account stands in from its group, as on the screen.
    const auto indent_of = [&](const QString& name) {
        const auto found =
            std::ranges::find_if(printed, [&](const QString& line) { return line.contains(name); });
        return found == printed.end() ? -1 : static_cast<int>(found->indexOf(name));
    };
    EXPECT_GT(indent_of("Asha"), indent_of("SUNDRY DEBTORS"));
    EXPECT_GT(indent_of("SUNDRY DEBTORS"), -1);
}

TEST_F(TrialBalanceWindow, PrintsFiguresOfHundredsOfCroresWholeInColumnsThatBalance) {
    // Veda owes 1,23,45,67,890.12 and we owe Mohan as much: figures wider than the grid's columns.
    books.opening_balance(books.customer("Veda"), "1234567890.12");
    books.opening_balance(books.supplier("Mohan"), "-1234567890.12");
    show_whole_year();
    const QStringList printed = this->printed();
    const auto has = [&](const QString& text) {
        return std::ranges::any_of(printed, [&](const QString& line) { return line.simplified() == text; });
    };
    const QString all = printed.join('\n');
    EXPECT_FALSE(all.contains('*')) << all.toStdString();
    EXPECT_TRUE(has("Veda 1,23,45,67,890.12 Dr. 1,23,45,67,890.12")) << all.toStdString();
    EXPECT_TRUE(has("Mohan 1,23,45,67,890.12 Cr. 1,23,45,67,890.12"));
    EXPECT_TRUE(has("SUNDRY DEBTORS 1,23,45,68,890.12 Dr. 130.00 1,23,45,68,760.12"));
    // Closing: 870 + 130 + 1,23,45,67,890.12 debit against 1,23,45,67,890.12 credit, 1,000 apart as opened.
    EXPECT_TRUE(has("Total 1,000.00 Dr. 130.00 130.00 1,23,45,68,890.12 1,23,45,67,890.12"));
    EXPECT_TRUE(has("Difference 1,000.00 Dr."));
}

using RareDocumentsTrialBalance = TrialBalanceScreen;

/// Asha's bill of 20/04: 1,000 + SGST 60 + CGST 60, freight 40, TCS 1.10; a purchase of 15/07 with freight
/// 45 and cartage paid beside it, cancelled; Veda's bill of 10/08: 1,000 + freight 15, with cartage of 75
/// paid in cash beside it; a walk-in bill of 20/08: 500 + 60 of GST + 0.56 of TCS, in cash. From 01/05 to
/// 31/08 the April bill stands in the openings alone (net nil), 1,650.56 is posted on each side, and the
/// closing columns both come to 2,721.66: Asha 1,161.10 + purchases 1,000 + cartage 75 + cash 485.56
/// against sales 1,500 + SGST 90 + CGST 90 + freight 25 + TCS 1.66 + Veda 1,015.
TEST_F(RareDocumentsTrialBalance, EachColumnOfThePrintOfAPeriodBalances) {
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    books.charges_beside_and_tcs(asha, veda, freight, cartage);

    open("TRIAL_BALANCE");
    type("010525");
    press("Enter");
    type("310825");
    press("Enter Enter");
    const QStringList printed = this->printed();
    const auto has = [&](const QString& text) {
        return std::ranges::any_of(printed, [&](const QString& line) { return line.simplified() == text; });
    };
    const QString all = printed.join('\n');
    EXPECT_TRUE(has("From 01/05/2025 to 31/08/2025 Page No.: 1")) << all.toStdString();
    EXPECT_TRUE(has("Total 1,650.56 1,650.56 2,721.66 2,721.66")) << all.toStdString();
    EXPECT_TRUE(has("Asha 1,161.10 Dr. 1,161.10"));
    EXPECT_TRUE(has("Freight 40.00 Cr. 15.00 25.00"));
    EXPECT_TRUE(has("Cartage 75.00 75.00"));
    EXPECT_FALSE(all.contains("Difference"));
}

TEST_F(TrialBalanceWindow, TakesAChangedOpeningInPlaceAndSavedDocumentsOnItsReturn) {
    show_whole_year();
    press("A F2 Esc");
    emit session.account_changed({asha, {1000, true}, {400, false}});
    EXPECT_EQ(lines().back(), "Asha|400.00 Cr.||130.00||530.00");
    EXPECT_EQ(find<ui::GridView>("grdTrailBal").current_line(), 3);

    emit session.document_changed({'D', books.receipt(asha, "2025-06-10", 5).save().key});
    window()->activate();
    EXPECT_EQ(lines().front(), "CASH IN HAND||135.00||135.00|");
}

TEST_F(TrialBalanceWindow, ListsMissingAccountsAndShowsNoFiguresAfterAFailure) {
    books.sale(asha, "2025-04-10").line("Zinc", 1, 100, samples::Gst{3}).save();
    show_whole_year();
    EXPECT_EQ(lines_of("grdNotFoundAc"), QStringList{"Gst Sale  3.00% Within Sale"});

    press("Esc");
    company.db().exec("DROP TABLE c_order1");
    show_whole_year();
    EXPECT_THAT(prompter.messages().join('\n').toStdString(), testing::EndsWith(" /26"));
    EXPECT_FALSE(shows("grdTrailBal"));
}

} // namespace
} // namespace posting

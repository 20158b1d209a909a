/*
 * Drives the free goods tax ledger through its window: dates are typed, keys pressed, and the
 * grids, labels and printed file read back. The fixture stores one sale in May and one in June, so
 * the date range decides which rows appear. Settings and sales are in place before a test opens
 * the window.
 */
#include "support/windows/window_test.h"
#include "platform/files.h"
#include "reports/free_goods_tax/ui/screens.h"
#include "samples/books.h"

#include <QDir>

namespace {

using samples::Gst;
using testing::ElementsAre;

struct FreeGoodsWindow : WindowTest {
    FreeGoodsWindow() {
        reports::add_free_goods_tax_screens(screens);
        company.db().exec("UPDATE compinfo SET is_dmp = 'Y', paper_back = 0");
        print_to(QDir(settings.rep_path()).filePath("printer"));
        reload();
        // Worth 10.00 in the ledger: 30.00 * 5 / 15. The June sale below gives 60.00 * 5 / 15 =
        // 20.00 and has an empty bill number, so its row must fall back on the party's name.
        books.sale(asha, "2025-05-04")
            .line("Zinc", 10, "100.00", Gst{12})
            .free(5)
            .set("vat_on_fr", "Y")
            .set("bill_no", "A/9")
            .set_line("vat_amt", "30.00")
            .save();
        books.sale(asha, "2025-06-04")
            .line("Balm", 10, "100.00", Gst{12})
            .free(5)
            .set("vat_on_fr", "Y")
            .set("bill_no", "")
            .set_line("vat_amt", "60.00")
            .save();
    }

    samples::Books books{company.db()};
    const int asha = books.customer("ASHA MEDICALS");
};

TEST_F(FreeGoodsWindow, LeavingTheFromDateEndsTheRangeAtItsMonthAndBuildsTheLedger) {
    open("FREEVATLEDGER");
    EXPECT_THAT(lines_of("grdDetail"), ElementsAre()) << "nothing is read before a date is left";
    type("010525\n");
    EXPECT_EQ(text_of("txtLDate"), "31/05/25");
    EXPECT_THAT(lines_of("grdDetail"), ElementsAre("04/05/2025|A/9||10.00"));
    EXPECT_EQ(text_of("lblBalance"), "Balance :Cr.10.00");
    // The Enter above moved on to the To box, so this date replaces the proposed month end and
    // lets the June sale in.
    type("300625\n");
    EXPECT_THAT(lines_of("grdDetail"),
                ElementsAre("04/05/2025|A/9||10.00", "04/06/2025|ASHA MEDICALS||20.00"))
        << "a sale without a bill number shows its party";
    // Summary rows come by item name, Balm before Zinc, though Zinc was sold first. The caption
    // names the view just switched to.
    press("F6");
    EXPECT_THAT(lines_of("grdSummary"), ElementsAre("Balm||20.00", "Zinc||10.00"));
    EXPECT_EQ(text_of("hotF6"), "Summary");
    press("F6");
    EXPECT_EQ(text_of("hotF6"), "Detail");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(FreeGoodsWindow, ThePrintEndsWithTheTotalsAndTheBalanceThatTheWindowShows) {
    const int supplier = books.supplier("ZEN PHARMA");
    // A free offer of 2 on 10 bought, tax charged on the free goods: 12.00 of VAT, 2.00 of it on the free
    // ones.
    books.purchase(supplier, "2025-05-10")
        .line("Zinc", 10, "50.00", Gst{12})
        .free(2)
        .set("vat_on_fr", "Y")
        .set_line("vat_amt", "12.00")
        .save();
    open("FREEVATLEDGER");
    type("010525\n");
    type("300625\n");
    // Debit 2.00; credit 10.00 (30.00 on 5 free of 15) and 20.00 (60.00 on 5 of 15): 30.00, the balance
    // Cr.28.00.
    EXPECT_EQ(text_of("lblTotal"), "Total Dr.:2.00  Cr.:30.00");
    EXPECT_EQ(text_of("lblBalance"), "Balance :Cr.28.00");
    for (const char* view : {"detail", "summary"}) {
        press("Ctrl+P", [&] {
            click("ChkPreview");
            press("Alt+O");
        });
        const QString printed =
            QString::fromLatin1(platform::read_file(QDir(settings.rep_path()).filePath("printer")));
        EXPECT_TRUE(printed.contains("Total Dr.:2.00  Cr.:30.00")) << view << "\n" << printed.toStdString();
        EXPECT_TRUE(printed.contains("Balance :Cr.28.00")) << view;
        // Switches to the summary, so that the second pass prints the other view.
        press("F6");
    }
}

TEST_F(FreeGoodsWindow, EscapeInEitherDateBoxClosesTheWindow) {
    for (const bool in_to_box : {false, true}) {
        open("FREEVATLEDGER");
        if (in_to_box) {
            press("Tab");
            // Without this check, a Tab that did not move would test the From box twice.
            ASSERT_EQ(focused(), "txtLDate");
        }
        press("Esc");
        EXPECT_EQ(window(), nullptr) << in_to_box;
    }
}

} // namespace

#include "db/transaction.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

#include <QDir>
#include <QFile>

namespace {

TEST_F(Tour, Estimates) {
    open("EST_RPT");
    shot("stockreports-estimates-day");
    press("R");
    find<ui::DateRange>("dateRange").set_dates(session.context().inf.finyr, session.context().inf.finyr1);
    press("Down");
    shot("stockreports-estimates-year");
    // The batches offered are those received by the first day shown.
    find<ui::DateRange>("dateRange").set_dates(QDate(2026, 12, 24), session.context().inf.finyr1);
    press("Ctrl+C");
    shot("stockreports-estimates-batches");
    press("Esc");
}

/// A line billed today without a batch, which the list offers, and the batches that the window offers it.
TEST_F(Tour, EstimateGivenABatch) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    books.sale(books.customer("ANANTHA MEDICAL AND GENERAL STORES"), session.context().inf.currdate)
        .line("ALACIN 250 TAB", 400, 95)
        .free(20)
        .estimate()
        .save();
    open("EST_RPT");
    shot("stockreports-estimates-today");
    press("Ctrl+C");
    shot("stockreports-estimates-stock-detail");
    press("Enter", [&] { shot("stockreports-estimates-short-batch"); });
    press("Esc");
}

TEST_F(Tour, Expiry) {
    open("EXP_RPT");
    type("30\n90\n");
    shot("stockreports-expiry-limits");
    type("180\n\n");
    shot("stockreports-expiry-list");
    press("F3");
    shot("stockreports-expiry-summary");
    press("F3");
    print_preview("stockreports-expiry-page", Output::drawn, "stockreports-expiry-print");
    press("End");
    shot("stockreports-expiry-page-last");
    press("Esc");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        click("cmdOk");
    });
    shot("stockreports-expiry-text");
}

/// The list of three limits sent to a workbook, kept beside the pictures to read its cells, and to a text
/// file through the export chooser.
TEST_F(Tour, ExpiryExported) {
    open("EXP_RPT");
    type("30\n90\n180\n\n");
    press("Alt+X", [&] {
        shot("stockreports-expiry-export");
        on_dialog([&] {
            shot("stockreports-expiry-workbook-message");
            press("Enter");
        });
        press("Alt+O");
    });
    const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", "."));
    QFile::remove(pictures.filePath("stockreports-expiry-workbook.xlsx"));
    EXPECT_TRUE(QFile::copy(QDir(session.settings().rep_path()).filePath("ExpiryReport.xlsx"),
                            pictures.filePath("stockreports-expiry-workbook.xlsx")));
    press("Alt+X", [&] {
        find<ui::ChoiceField>("cboFormat").setCurrentIndex(3);
        on_dialog([&] {
            shot("stockreports-expiry-text-criteria");
            on_dialog([&] {
                shot("stockreports-expiry-text-file");
                on_dialog([&] {
                    shot("stockreports-expiry-text-file-message");
                    press("Enter");
                });
                press("Enter");
            });
            click("cmdOk");
        });
        press("Alt+O");
    });
    shot("stockreports-expiry-after-export");
}

/// An item kept by item bought as B1, 10 on 01/12 expiring 12/2028, and as " B1", 5 on 02/12 expiring
/// 01/2027: a blank before a number makes another number to the server. The list of 30 days shows the " B1"
/// row of 5 alone; ticked by the space bar and written off by "Self Damange >>", it leaves " B1" at 0 and B1
/// at 10 and breaks 5 (the write-off once took them from B1: 5 and 5), which the breakage ledger shows under
/// " B1".
TEST_F(Tour, ExpiryWriteOffOfABatchNumberAfterABlank) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int item = books.item("FERRUM DROPS 30ML", {{"under", books.company("Veda")}, {"cum_stk", "Y"}});
    const int supplier = books.supplier("LOTUS PHARMA AGENCIES");
    const int plain =
        books.purchase(supplier, "2026-12-01").line(item, 10, 20).batch("B1", "122028", 40).save().lines[0];
    const int blank_first =
        books.purchase(supplier, "2026-12-02").line(item, 5, 20).batch(" B1", "012027", 40).save().lines[0];
    session.create_master();
    open("EXP_RPT");
    type("30\n90\n180\n\n");
    // The cells as shown, without the blanks around them: the batch is " B1".
    EXPECT_THAT(cells_of("grdExpiry", "FERRUM", {0, 3, 5, 12}),
                testing::ElementsAre("FERRUM DROPS 30ML|5|B1|"));
    press("F");
    press("Space");
    shot("stockreports-expiry-write-off-ticked");
    EXPECT_THAT(cells_of("grdExpiry", "FERRUM", {0, 3, 5, 12}),
                testing::ElementsAre("FERRUM DROPS 30ML|5|B1|x"));
    press("Alt+S");
    shot("stockreports-expiry-write-off-done");
    const auto stock_of = [&](int batch) {
        return db.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch});
    };
    EXPECT_EQ(stock_of(plain), 10);
    EXPECT_EQ(stock_of(blank_first), 0);
    EXPECT_EQ(db.value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {item}), 5);
    EXPECT_THAT(cells_of("grdExpiry", "FERRUM", {0}), testing::IsEmpty());
    press("Esc Esc Esc");
    open("BRK_LEDGER");
    type("FERRUM DROPS");
    press("Enter");
    shot("stockreports-expiry-write-off-breakage");
    EXPECT_THAT(cells_of("grdLedger", "", {1, 3, 5, 6, 7}), testing::ElementsAre("Self.Brk.|B1|5||5"));
    print_preview("stockreports-expiry-write-off-breakage-text-preview", Output::text);
}

TEST_F(Tour, ImmovableStock) {
    open("IMMV_STOCK");
    press("Ctrl+A");
    shot("stockreports-immovable-companies");
    press("Enter Enter");
    type("90\n");
    shot("stockreports-immovable-list");
    press("Esc");
    press("Esc");
}

TEST_F(Tour, OverStock) {
    open("OVER_STK");
    press("Ctrl+A Enter Enter");
    type("60\n");
    shot("stockreports-overstock-list");
}

} // namespace

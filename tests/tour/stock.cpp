#include "db/connection.h"
#include "db/transaction.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "session/year.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/ui/sale_history_pick.h"
#include "tour/fixture/tour.h"

#include <QPlainTextEdit>

namespace {

/// Each of the statement's drawn layouts in preview, saved as PREFIX and its name; with `dialog`, a picture
/// of the print dialog first.
void print_every_layout(Tour& tour, const QString& prefix, const QString& dialog = {},
                        Tour::Output output = Tour::Output::drawn) {
    int printout = 0;
    for (const char* name : {"summary", "detail", "company-wise", "profit"}) {
        tour.press("Ctrl+P", [&] {
            if (printout == 0)
                tour.find<ui::OptionField>("OptPrintType").set_index(output == Tour::Output::drawn ? 1 : 0);
            tour.find<ui::CheckField>("ChkPreview").setChecked(true);
            auto& layouts = tour.find<ui::ChoiceField>("cmbLayout");
            layouts.setCurrentIndex(printout);
            emit layouts.activated(printout++);
            if (!dialog.isEmpty())
                tour.shot(dialog + name);
            tour.click("cmdOk");
        });
        if (!dialog.isEmpty())
            tour.shot(prefix + name);
        tour.save_previewed(prefix + name);
        tour.press("Esc");
    }
}

TEST_F(Tour, StockStatement) {
    open("STOCK_REPORT");
    press("Ctrl+A");
    shot("stock-criteria");
    press("Ctrl+Enter Down");
    shot("stock-items");
    press("Enter");
    shot("stock-batches");
    press("F8");
    shot("stock-companies");

    print_every_layout(*this, "stock-page-", "stock-print-");
    print_every_layout(*this, "stock-text-page-", {}, Output::text);

    press("F6");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::ChoiceField>("cmbNoOfCol").set_value(2);
        for (const char* appendix : {"chkInvDetail", "chkExpiredProd", "chkImmovableProd"})
            find<ui::CheckField>(appendix).setChecked(true);
        click("cmdOk");
    });
    shot("stock-text-summary");
    save_previewed("stock-text-summary");
    find<QPlainTextEdit>("txtLines").moveCursor(QTextCursor::End);
    shot("stock-text-appendices");
}

/// Stock of a crore, bought from a supplier of a long name, in the statement and its printouts.
TEST_F(Tour, StockStatementOfACrore) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    books.purchase(books.supplier("MAHALAXMI PHARMACEUTICAL DISTRIBUTORS AND AGENCIES"), "2026-12-10")
        .line("Vat Syrup", 40000, 2500)
        .save();
    open("STOCK_REPORT");
    press("Ctrl+A");
    press("Ctrl+Enter Down");
    shot("stock-crore-items");
    print_every_layout(*this, "stock-crore-");
    press("F6");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        click("cmdOk");
    });
    save_previewed("stock-crore-text-summary");
}

/// Books kept by batch number, of an item bought under one batch number in two spellings and under the same
/// letters after a blank, " B1" (4, 03/12), which the server takes for another number: the statement's item
/// and its batches, on screen and printed in every layout. B1 and "b1 " are one row B1, 15 received, 3 sold,
/// closing 12 at 20 (240.00); " B1" its own row, 4 and 80.00; the item 16 and 320.00.
TEST_F(Tour, StockStatementOfABatchNumberInOtherLetters) {
    const db::Transaction undone(session.db());
    const int ferrum = keep_a_batch_number_in_other_letters();
    samples::Books books(session.db());
    books.purchase(books.supplier("LOTUS PHARMA AGENCIES"), "2026-12-03")
        .line(ferrum, 4, 20)
        .batch(" B1", "122028", 40)
        .save();
    stock::rebuild_batch_stock(session.db(), {.codes = {ferrum}});
    open("STOCK_REPORT");
    // The company of the item alone: the list's current one, with none ticked.
    press("F5");
    click("txtComp");
    type("Veda");
    press("Ctrl+Enter");
    shot("stock-batch-letters-items");
    // Product, opening, purchased, sold, closing, sale value (3 at 30) and closing value; nothing issued
    // shows blank.
    EXPECT_THAT(cells_of("grdItems", "FERRUM", {0, 2, 3, 5, 8, 9, 10}),
                testing::ElementsAre("FERRUM DROPS 30ML|0.00|19.00|3.00|16.00|90.00|320.00"));
    press("Enter");
    shot("stock-batch-letters-batches");
    // Batch, opening, received, issued, closing and closing value, " B1" first; then the item's own row.
    EXPECT_THAT(cells_of("grdBatches", "FERRUM", {2, 5, 6, 7, 8, 9}),
                testing::ElementsAre("B1|0.00|4.00||4.00|80.00", "B1|0.00|15.00|3.00|12.00|240.00",
                                     "All batches|0.00|19.00|3.00|16.00|320.00"));
    print_every_layout(*this, "stock-batch-letters-");
    print_every_layout(*this, "stock-batch-letters-text-", {}, Output::text);
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        auto& layouts = find<ui::ChoiceField>("cmbLayout");
        layouts.setCurrentIndex(1);
        emit layouts.activated(1);
        click("cmdOk");
    });
    const QString printed = find<QPlainTextEdit>("txtLines").toPlainText();
    QStringList rows;
    for (const QString& line : printed.split('\n'))
        if (line.contains("FERRUM") || line.trimmed().startsWith("Total"))
            rows << line.simplified();
    EXPECT_THAT(rows, testing::ElementsAre("FERRUM DROPS 30ML B1 12/2028 40.00 0.00 4.00 4.00 80.00",
                                           "FERRUM DROPS 30ML B1 12/2028 40.00 0.00 15.00 3.00 12.00 240.00",
                                           "FERRUM DROPS 30ML All batches 0.00 19.00 3.00 16.00 320.00",
                                           "Total 320.00"))
        << printed.toStdString();
}

TEST_F(Tour, StockSaleHistory) {
    db::Connection& db = session.db();
    const int line =
        db.value<int>("SELECT MIN(s_rec_no) FROM c_order1 JOIN c_order USING (order_no) WHERE ledcode > 0 "
                      "GROUP BY ledcode, item_code ORDER BY COUNT(*) DESC");
    const int item = db.value<int>("SELECT item_code FROM c_order1 WHERE s_rec_no = ?", {line});
    const int party = db.value<int>(
        "SELECT ledcode FROM c_order JOIN c_order1 USING (order_no) WHERE s_rec_no = ?", {line});
    on_dialog([&] { shot("stock-sale-history"); });
    stock::frmstkdetail(session, {item, party});
}

TEST_F(Tour, BalanceCorrection) {
    session.db().exec("UPDATE rct_det SET sorc_type = 'O', sorc_rec = -1 WHERE vrec_type = 'D' LIMIT 6");
    on_dialog([&] { press("Alt+Y"); });
    on_dialog([&] { shot("stock-parties-to-check"); });
    open("COR_BAL");
}

/// Another program's correction of stock takes 8 of 50 LOT1 bought on 01/12 out on a line of no bill: the
/// statement's item and its batch close at 42, on the screen and printed in every layout, on both sides.
TEST_F(Tour, StockStatementOfAStockCorrection) {
    const db::Transaction undone(session.db());
    take_eight_out_of_a_batch_by_correction();
    open("STOCK_REPORT");
    press("F5");
    click("txtComp");
    type("Veda");
    press("Ctrl+Enter");
    shot("stock-corrected-items");
    press("Enter");
    shot("stock-corrected-batches");
    print_every_layout(*this, "stock-corrected-");
    print_every_layout(*this, "stock-corrected-text-", {}, Output::text);
    // On side B, which takes the correction alike.
    press("Esc Esc Esc");
    session.set_side(Side::B);
    open("STOCK_REPORT");
    press("F5");
    click("txtComp");
    type("Veda");
    press("Ctrl+Enter");
    shot("stock-corrected-side-b-items");
    press("Enter");
    shot("stock-corrected-side-b-batches");
    print_every_layout(*this, "stock-corrected-side-b-text-", {}, Output::text);
    session.set_side(Side::A);
}

} // namespace

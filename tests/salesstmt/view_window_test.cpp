/*
 * Drives the statement windows by keystrokes and checks what the grids, labels, hot-key tiles and
 * written files then show. The fixture records a few sales, and open_may opens the sale statement
 * on them. From there the tests go down from products to parties to bills, or across to the
 * invoice, month-wise and product summaries, and come back with Escape. A key press acts on the
 * window and row that the one before it left, so the order of the steps in a test is part of what
 * it checks.
 */
#include "framework/fields.h"
#include "framework/hot_keys.h"
#include "framework/window.h"
#include "platform/files.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "salesstmt/ui/product_summary.h"
#include "salesstmt/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using testing::ElementsAre;

/// Zinc sold to two parties and Iron to one, in May.
struct StatementView : WindowTest {
    // The member initialisers below have run before this body, so the customers and items already
    // have their codes when the sales use them. Zinc comes to 8 x 30 + 2 x 30 = 300.00 and Iron to
    // 3 x 10 = 30.00, the figures behind the 330.00 that the tests look for.
    StatementView() {
        salesstmt::add_screens(screens);
        bill = books.sale(asha, "2025-05-06").line(zinc, 8, 30).line(iron, 3, 10).save().key;
        books.sale(bindu, "2025-05-07").line(zinc, 2, 30).save();
    }

    /// The first cells of each line of a grid.
    QStringList first_cells(const QString& grid, int cell = 0) const {
        // Cells are cut at the '|' marks and counted from 0; a line with too few cells gives an
        // empty text.
        QStringList texts;
        for (const QString& line : lines_of(grid))
            texts << line.section('|', cell, cell).trimmed();
        return texts;
    }

    void click_heading(const QString& grid, int column) { find<ui::GridView>(grid).click_heading(column); }

    QString in_reports(const QString& name) const { return QDir(settings.rep_path()).filePath(name); }

    /// The lines of a text file of the report folder, their blanks run together.
    QStringList printed(const QString& file) const {
        QStringList lines;
        // The split needs lines that end in \r\n. simplified() then turns the padding between
        // columns into single blanks, so a test can match a row without knowing the column widths.
        for (const QString& line : QString::fromUtf8(platform::read_file(in_reports(file))).split("\r\n"))
            lines << line.simplified();
        return lines;
    }

    // Only the first date is typed; the period still ends on 31 May, as the file names in the
    // export test show.
    void open_may() {
        open("PROD_SL_STMT");
        type("01/05/25\t");
        press("Ctrl+Return");
    }

    // Declared ahead of the codes because their initialisers call it, and members are built in the
    // order of declaration.
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const int bindu = books.customer("Bindu Stores");
    const int veda = books.company("Veda", {{"packsize", "VED"}});
    const int zinc = books.item("Zinc", {{"under", veda}});
    const int iron = books.item("Iron", {{"under", veda}});
    int bill = 0;
};

TEST_F(StatementView, EnterDrillsToThePartiesTheirBillsAndTheDocumentAndEscWalksBackToTheSameRows) {
    open_may();
    EXPECT_THAT(first_cells("grdReport"), ElementsAre("Iron", "Zinc"));
    EXPECT_EQ(text_of("LBLTOTAL"), "330.00");
    // Iron is on the first row, so one step down reaches Zinc.
    press("Down");
    press("Return");
    ASSERT_TRUE(shows("grdReportParties"));
    EXPECT_THAT(first_cells("grdReportParties"), ElementsAre("All Parties", "Asha Medicals", "Bindu Stores"));
    // 240.00 + 60.00; with the All Parties row added in, it would read 600.00.
    EXPECT_EQ(text_of("LBLTOTAL"), "300.00") << "the summary row is not counted";
    EXPECT_EQ(text_of("label4"), "Zinc") << "the product line names what was drilled into";

    press("Down");
    press("Return");
    ASSERT_TRUE(shows("grdReportBills"));
    EXPECT_THAT(first_cells("grdReportBills"), ElementsAre("Sale"));
    EXPECT_EQ(text_of("label6"), "Asha Medicals");
    press("Return");
    // Calling back() on an empty list is undefined, so the test must stop here if Enter sent no
    // command.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().code, "SALE_ENTRY");
    EXPECT_EQ(commands.back().argument.number(), bill);

    press("Escape");
    ASSERT_TRUE(shows("grdReportParties"));
    // No Down comes before this Enter, so the bills are those of Asha Medicals only if the grid
    // kept its row.
    press("Return");
    EXPECT_EQ(text_of("label6"), "Asha Medicals") << "the party level came back on the same row";
    press("Escape");
    for (const bool descending : {false, true}) {
        auto& parties = find<ui::GridView>("grdReportParties");
        // Clicks until the wanted column and direction are reached, so the check does not depend
        // on which way the first click sorts.
        while (parties.sort_order()->column != 3 || parties.sort_order()->descending != descending)
            click_heading("grdReportParties", 3);
        // Ascending puts Bindu Stores (2 for 60.00) ahead of Asha Medicals (8 for 240.00). Both
        // branches pass three string literals, which gives the two matchers one type, as the
        // conditional operator needs here.
        EXPECT_THAT(first_cells("grdReportParties"),
                    descending ? ElementsAre("All Parties", "Asha Medicals", "Bindu Stores")
                               : ElementsAre("All Parties", "Bindu Stores", "Asha Medicals"))
            << "the summary row stays first in either order";
    }
    press("Escape");
    ASSERT_TRUE(shows("grdReport"));
    press("Return");
    EXPECT_EQ(text_of("label4"), "Zinc") << "the product level came back on the same row";
    press("Escape");
    // The first click on this column sorts downwards, 10 of Zinc before 3 of Iron, and the second
    // turns the order round.
    click_heading("grdReport", 3);
    EXPECT_THAT(first_cells("grdReport"), ElementsAre("Zinc", "Iron")) << "by the quantities, highest first";
    click_heading("grdReport", 3);
    EXPECT_THAT(first_cells("grdReport"), ElementsAre("Iron", "Zinc"));
    press("Escape");
    press("Escape");
    EXPECT_TRUE(shows("grdComp")) << "Esc at the product level goes back to the criteria";
}

TEST_F(StatementView, F8ShowsTheInvoicesOfTheStatementAndBackShowsTheViewAsItWas) {
    open_may();
    press("Down");
    // The cursor stands on Zinc, yet the list covers the whole statement: the first bill counts 2
    // lines, its Zinc and its Iron.
    press("F8");
    ASSERT_TRUE(shows("grdinv"));
    EXPECT_THAT(first_cells("grdinv", 2), ElementsAre("Asha Medicals", "Bindu Stores"));
    EXPECT_THAT(first_cells("grdinv", 3), ElementsAre("2", "1")) << "the lines of each bill";
    press("Escape");
    ASSERT_TRUE(shows("grdReport"));
    press("Return");
    EXPECT_EQ(text_of("label4"), "Zinc");
}

TEST_F(StatementView, TheProductSummaryTogglesToTheMrpWiseKindAndOpensAgainOnItsOwnKind) {
    open_may();
    salesstmt::Criteria criteria;
    // The summary gets a statement built here, not the one in the open window, so the criteria are
    // given their product list by hand.
    criteria.products.rows = salesstmt::product_list(company.db(), session.year().settings);
    const auto statement =
        std::make_shared<salesstmt::Statement>(salesstmt::build_statement(session.year(), criteria, {}));
    using salesstmt::SummaryKind;
    salesstmt::open_product_summary(*window(), statement, SummaryKind::PartyProduct);
    ASSERT_TRUE(shows("grdProdSumm"));
    EXPECT_THAT(first_cells("grdProdSumm"), ElementsAre("Asha Medicals", "Iron", "Zinc", "Party Total :",
                                                        "Bindu Stores", "Zinc", "Party Total :"));
    EXPECT_EQ(text_of("LBLTOTAL"), "330.00");
    // This reference is kept across Escape and the second opening, so the last tile check relies
    // on the same HotKey object still being in use.
    auto& tile = find<ui::HotKey>("hotF7");
    press("F7");
    EXPECT_EQ(tile.description(), "Summary");
    // Two party headings, three product rows and two totals make 7. A product sold to one party at
    // several MRPs would add rows.
    EXPECT_EQ(lines_of("grdProdSumm").size(), 7u) << "the MRP-wise kind, one MRP for each product";
    press("Escape");
    EXPECT_TRUE(shows("grdReport")) << "Back shows the window that opened it";
    salesstmt::open_product_summary(*window(), statement, SummaryKind::CityProduct);
    EXPECT_EQ(tile.description(), "MRP Wise") << "opening resets the tile";
    EXPECT_EQ(first_cells("grdProdSumm").front(), "") << "the parties have no city";
}

TEST_F(StatementView, TheLooseFormOfTheQuantityLastsWhileTheProductLevelIsShown) {
    // At 10 to the box, 25 loose units make 2.50 in the default form. The product is also listed
    // ahead of Iron and Zinc, which is why the lambda below can read the first line.
    const int calcium = books.item("Calcium", {{"under", veda}, {"boxsize", 10}});
    books.sale(asha, "2025-05-08").retail().line(calcium, 25, 2).set_line("tot_qnt", "25").save();
    open_may();
    ASSERT_TRUE(shows("CboQntCol")) << "the statement holds a retail line";
    const auto quantity = [this] { return lines_of("grdReport").front().section('|', 3, 3).trimmed(); };
    EXPECT_EQ(quantity(), "2.50");
    auto& form = find<ui::ChoiceField>("CboQntCol");
    form.setCurrentIndex(1);
    // A Qt combo box emits activated only when a user picks an entry, so after setCurrentIndex the
    // signal is sent by hand.
    emit form.activated(1);
    EXPECT_EQ(quantity(), "25") << "the loose units";
    press("Return");
    press("Escape");
    EXPECT_EQ(quantity(), "2.50") << "the product level comes back in its default form";
}

TEST_F(StatementView, AnOrderStatementStaysAtItsProductsWithItsTilesHiddenAndItsKeysAtWork) {
    // The order goes straight into its two tables, header and line joined by order_no 1, with a
    // date after the 1 May typed below.
    books.insert("order1", {{"order_no", 1}, {"ent_type", "O"}, {"ledcode", asha}, {"date", "20250510"}});
    books.insert("order2", {{"order_no", 1}, {"item_code", zinc}, {"quantity", 4}, {"casesize", "1"}});
    open("LIST_ORDER");
    type("01/05/25\t");
    press("Ctrl+Return");
    ASSERT_TRUE(shows("grdReport"));
    EXPECT_FALSE(shows("hotF5"));
    press("Return");
    EXPECT_TRUE(shows("grdReport")) << "Enter does not drill";
    press("F8");
    EXPECT_TRUE(shows("grdinv"));
}

TEST_F(StatementView, F5OpensTheMonthWiseSummaryWhoseTilesOpenTheProductSummaries) {
    open_may();
    press("F5");
    ASSERT_TRUE(shows("grdCompSumm"));
    press("F9");
    ASSERT_TRUE(shows("grdProdSumm"));
    EXPECT_EQ(text_of("LBLTOTAL"), "330.00");
    press("F7");
    EXPECT_EQ(find<ui::HotKey>("hotF7").description(), "Summary") << "the product summary's own F7";
    // Escape leads back to the window that opened the summary, so it passes through the month-wise
    // one before the products.
    press("Escape");
    EXPECT_TRUE(shows("grdCompSumm"));
    press("Escape");
    EXPECT_TRUE(shows("grdReport"));
}

TEST_F(StatementView, EachLevelWritesItsOwnRowsToAFileOrAWorkbook) {
    open_may();
    // The answer to the dialog is set up before Alt+X brings it up. Choice 1 gives a workbook;
    // choice 4 gives a text file and takes a second answer.
    on_dialog([&] { press("1 Alt+O"); });
    press("Alt+X");
    EXPECT_THAT(prompter.opened, ElementsAre(in_reports("ProductSummary01-05 to 31-05.xlsx")));

    press("Down Return");
    // The name is queued without an extension, and the file is read back as zinc.TXT.
    prompter.files.push_back(in_reports("zinc"));
    on_dialog([&] { press("4 Alt+O"); });
    on_dialog([&] { press("Alt+O"); });
    press("Alt+X");
    const QStringList parties = printed("zinc.TXT");
    EXPECT_TRUE(parties.contains("Product : Zinc")) << parties.join('\n').toStdString();
    EXPECT_TRUE(parties.filter("All Parties").isEmpty()) << "the summary row is not printed";
    // The anchors tie the whole line down to name, quantity and value, while the quantity may be
    // printed with or without its decimals.
    EXPECT_EQ(parties.filter(QRegularExpression("^Asha Medicals 8(\\.00)? 240\\.00$")).size(), 1);
    EXPECT_EQ(parties.filter(QRegularExpression("^Bindu Stores 2(\\.00)? 60\\.00$")).size(), 1);

    on_dialog([&] { press("1 Alt+O"); });
    press("Alt+X");
    EXPECT_EQ(prompter.opened.back(), in_reports("ProductDetail01-05 to 31-05.xlsx"));

    // The cursor has not moved since the parties opened, so it is on the All Parties row and Enter
    // lists the bills of both.
    press("Return");
    prompter.files.push_back(in_reports("bills"));
    on_dialog([&] { press("4 Alt+O"); });
    on_dialog([&] { press("Alt+O"); });
    press("Alt+X");
    const QStringList bills = printed("bills.TXT");
    EXPECT_TRUE(bills.contains("All Party")) << "the lines of two parties";
    EXPECT_EQ(bills.filter("Asha Medicals").size(), 1);
    EXPECT_EQ(bills.filter("Bindu Stores").size(), 1);
    EXPECT_TRUE(shows("grdReportBills")) << "the view stays where it was";
}

TEST_F(StatementView, ThePurchaseStatementOffersNoSalesmenAndItsF8ListsItsInvoices) {
    books.purchase(books.supplier("Veda Labs"), "2025-05-09").line(zinc, 10, 12).save();
    open("PROD_PUR_STMT");
    type("01/05/25\t");
    press("Ctrl+Return");
    ASSERT_TRUE(shows("grdReport"));
    EXPECT_TRUE(shows("hotF8"));
    EXPECT_FALSE(shows("hotF9"));
    press("F9");
    EXPECT_TRUE(shows("grdReport")) << "no salesman summary of purchases";
    press("F8");
    ASSERT_TRUE(shows("grdinv"));
    // The party stands in column 3 here, against column 2 in the invoices of a sale statement. The
    // two sales of the fixture must not appear.
    EXPECT_THAT(first_cells("grdinv", 3), ElementsAre("Veda Labs"));
    EXPECT_THAT(first_cells("grdinv", 6), ElementsAre("120.00")) << "the line's value, 10 at 12";
}

} // namespace

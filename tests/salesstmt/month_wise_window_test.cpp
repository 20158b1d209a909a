/*
 * Drives the month-wise sales summary through key presses and clicks, and checks its grids,
 * headings, totals, dialogs and exports. The tests on the first fixture hand the summary a
 * statement built in memory, so the figures they expect follow from a few known rows, while the
 * second fixture reaches it by F5 from the statement view. Drilling goes from a first level of
 * parties, companies or cities down through companies and products to bills, and Esc climbs back
 * one level at a time. Position and sort order carry over from one key press to the next, so the
 * order of presses within a test matters.
 */
#include "salesstmt/statement.h"
#include "salesstmt/ui/month_wise.h"
#include "salesstmt/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QAbstractButton>
#include <QDir>

#include "platform/files.h"

namespace {

using salesstmt::DetailRow;
using salesstmt::MonthWiseKind;
using salesstmt::ProductSummaryKind;
using testing::ElementsAre;

/// A statement of two parties over two makers, one of them the parent of another, on the statement view.
struct MonthWiseWindow : WindowTest {
    // The screens are registered before one is opened by its code, and the sale is saved first so
    // that its key is at hand for the rows that line() makes. Ctrl+Return brings up the statement
    // view, the one that the last Esc of a walk must uncover.
    MonthWiseWindow() {
        salesstmt::add_screens(screens);
        bill = books.sale(asha, "2025-05-06").line(zinc, 8, 30).save().key;
        open("PROD_SL_STMT");
        press("Ctrl+Return");
    }

    // Makes one detail row dated the 6th of the given month of 2025. Months 4 to 12 fall inside
    // the period that open_summary sets; 1 to 3 would fall before it. A return gets order number 0
    // and its amount goes to ret_val and ret_qnt, leaving the sale fields alone, so levels that
    // net returns can be told from those that add them.
    DetailRow line(int month, int party, const QString& party_name, int company, int under, int item,
                   const char* value, bool ret = false) {
        DetailRow row;
        // Sales share the key of the one saved bill, so opening any of them asks for a sale that
        // exists.
        row.order_no = ret ? 0 : bill;
        row.date = QDate(2025, month, 6);
        row.ledcode = party;
        row.ledname = party_name;
        row.comp_code = company;
        // Any code other than 70 or 50 is named PLAIN NINE, so a new company needs its own case
        // here.
        row.comp_name = company == 70 ? "DIVISION SEVEN" : company == 50 ? "GROUP FIVE" : "PLAIN NINE";
        row.under = under;
        row.item_code = item;
        row.item_name = "ITEM " + QString::number(item);
        row.tran_type = ret ? 'R' : 'S';
        row.sorc_rec = ret ? "R/1" : "S/1";
        (ret ? row.ret_val : row.value) = Decimal(std::string_view(value));
        (ret ? row.ret_qnt : row.qnt) = Decimal(1);
        return row;
    }

    // Opens the summary over four fixed rows. ASHA has 100 less a return of 25 from company 70,
    // and 40 from company 90, which nets to 115. BINA has 300 from company 90, so the whole comes
    // to 415. Changing a row changes the totals and orders expected in several tests.
    void open_summary(MonthWiseKind kind, salesstmt::MonthWiseLinks links = {},
                      salesstmt::Mode mode = salesstmt::Mode::Sale) {
        auto statement = std::make_shared<salesstmt::Statement>();
        statement->criteria.mode = mode;
        statement->period = {QDate(2025, 4, 1), QDate(2026, 3, 31)};
        // Company 70 lies under 50, which has no rows of its own: GROUP FIVE appears in the
        // company list only through its division.
        statement->criteria.companies.rows = {{.compname = "GROUP FIVE", .packsize = "G5", .compcode = 50},
                                              {.compname = "DIVISION SEVEN", .compcode = 70, .under = 50},
                                              {.compname = "PLAIN NINE", .compcode = 90}};
        statement->tsldtl = {line(5, 1, "ASHA", 70, 50, 701, "100"), line(6, 1, "ASHA", 90, 0, 901, "40"),
                             line(6, 1, "ASHA", 70, 50, 701, "25", true),
                             line(7, 2, "BINA", 90, 0, 902, "300")};
        salesstmt::open_month_wise(*window(), statement, kind, std::move(links));
    }

    // Reads the first cell of each line of the summary grid in the order shown, so it checks
    // sorting as well as content. The same grid serves the first level, the company level and the
    // division list.
    QStringList names() const {
        QStringList found;
        for (const QString& shown : lines_of("grdCompSumm"))
            found << shown.section('|', 0, 0).trimmed();
        return found;
    }

    // Members are initialised in the order declared, and the customer and the item are made
    // through books, so books must stay above them.
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const int zinc = books.item("Zinc");
    int bill = 0;
};

TEST_F(MonthWiseWindow, WalksThePartyOpeningDownToABillAndBackToItsPlaces) {
    open_summary(MonthWiseKind::Party);
    EXPECT_THAT(names(), ElementsAre("ASHA", "BINA"));
    EXPECT_EQ(form().band().title(), "Party Wise Sale Summary");
    EXPECT_EQ(text_of("LBLTOTAL"), "415.00");
    EXPECT_TRUE(shows("chkWithQnt"));

    press("Down");
    press("Up Enter");
    EXPECT_EQ(form().band().title(), "Sale Statement For A Party (Company Wise)");
    EXPECT_THAT(names(), ElementsAre("All Companies", "DIVISION SEVEN", "PLAIN NINE"));
    EXPECT_EQ(text_of("LBLTOTAL"), "115.00");

    press("Down Enter");
    EXPECT_TRUE(shows("grdProducts"));
    EXPECT_EQ(lines_of("grdProducts").size(), 1);
    // Products net their returns, 100 - 25 = 75, while the bills below show the same two rows as
    // 100 + 25 = 125.
    EXPECT_EQ(text_of("LBLTOTAL"), "75.00");

    press("Enter");
    ASSERT_TRUE(shows("grdBills"));
    const QStringList bills = lines_of("grdBills");
    ASSERT_EQ(bills.size(), 2);
    EXPECT_TRUE(bills[0].startsWith("Sale") && bills[1].startsWith("Return"))
        << bills.join(" / ").toStdString();
    EXPECT_EQ(text_of("LBLTOTAL"), "125.00") << "the bills add their returns";
    press("Enter");
    EXPECT_EQ(unbuilt.size(), 1u) << "the sale is asked for in its entry screen";
    // The count stays at 1 because the return row was made with order number 0.
    press("Down Enter");
    EXPECT_EQ(unbuilt.size(), 1u) << "a return without a number opens nothing";

    press("Esc Esc");
    EXPECT_THAT(names(), ElementsAre("All Companies", "DIVISION SEVEN", "PLAIN NINE"));
    EXPECT_EQ(find<ui::GridView>("grdCompSumm").current_line(), 1) << "back on the company it left";
    press("Esc");
    EXPECT_EQ(form().band().title(), "Party Wise Sale Summary");
    press("Esc");
    EXPECT_TRUE(shows("grdReport")) << "the statement view comes back";
}

TEST_F(MonthWiseWindow, APartysCompaniesKeepTheOrderInForceAndEachLevelLaysOutItsQuantities) {
    open_summary(MonthWiseKind::Party);
    // This reference is used again after drilling, since the company level is shown in the same
    // grid.
    auto& sums = find<ui::GridView>("grdCompSumm");
    // Name, city, a quantity and an amount for each of the twelve months, then the total.
    ASSERT_EQ(sums.column(26).heading, "Total");
    // Columns 0 and 1 hold name and city, and 2 to 25 hold twelve pairs of quantity and amount,
    // which puts the total at 26.
    sums.click_heading(26);
    EXPECT_THAT(names(), ElementsAre("ASHA", "BINA")) << "115.00 before 300.00";

    click("chkWithQnt");
    EXPECT_FALSE(sums.column(2).has(ui::Hidden)) << "April's quantity";
    click("chkWithQnt");
    EXPECT_TRUE(sums.column(2).has(ui::Hidden));

    press("Enter");
    EXPECT_THAT(names(), ElementsAre("All Companies", "PLAIN NINE", "DIVISION SEVEN"))
        << "40.00 before 75.00, as the parties were ordered by their totals";
    press("Down Down Enter");
    const auto& products = find<ui::GridView>("grdProducts");
    // Products have no city column, so April's quantity is at 1 here and not at 2. It shows
    // although chkWithQnt was left off on the level above.
    ASSERT_EQ(products.column(1).heading, "Apr Qnt");
    EXPECT_FALSE(products.column(1).has(ui::Hidden)) << "the products lay out their own quantities";
}

TEST_F(MonthWiseWindow, ADrillIntoTheBillsListsThemByDateWhateverOrderTheyHadBefore) {
    open_summary(MonthWiseKind::Party);
    // Goes from ASHA to DIVISION SEVEN, its one product 701, and then its two bills.
    press("Enter Down Enter Enter");
    auto& bills = find<ui::GridView>("grdBills");
    // Column 4 is the amount and column 2 the date. Sorting by amount puts the return first, which
    // makes the fall back to date order visible after the list is left and entered again.
    bills.click_heading(4);
    ASSERT_TRUE(lines_of("grdBills")[0].startsWith("Return")) << "25.00 before 100.00";
    press("Esc Enter");
    ASSERT_TRUE(shows("grdBills"));
    EXPECT_TRUE(lines_of("grdBills")[0].startsWith("Sale")) << "06/05 before 06/06";
    ASSERT_TRUE(bills.sort_order());
    EXPECT_EQ(bills.sort_order()->column, 2);
}

TEST_F(MonthWiseWindow, ListsAParentsDivisionsAndKeepsTheTotalsFirstInEveryOrder) {
    open_summary(MonthWiseKind::Company);
    EXPECT_THAT(names(), ElementsAre("All Companies", "GROUP FIVE", "PLAIN NINE"));
    // Row -1 is the heading. The names already stand in ascending order, so the click turns them
    // to descending, and All Companies keeps its place on top.
    click_cell("grdCompSumm", -1, 0);
    EXPECT_THAT(names(), ElementsAre("All Companies", "PLAIN NINE", "GROUP FIVE"));

    press("Down Down Enter");
    EXPECT_THAT(names(), ElementsAre("All Companies", "DIVISION SEVEN")) << "the group's divisions";
    press("Down Enter");
    EXPECT_EQ(form().band().title(), "Sale Statement (For A Company)");
    press("Esc");
    EXPECT_THAT(names(), ElementsAre("All Companies", "DIVISION SEVEN"));
    EXPECT_EQ(find<ui::GridView>("grdCompSumm").current_line(), 1);
    press("Esc");
    // The list was descending when it was left and comes back ascending, like the divisions.
    EXPECT_THAT(names(), ElementsAre("All Companies", "GROUP FIVE", "PLAIN NINE"))
        << "the company list takes the order that its division list left";
    // The handler is set before the click, because the dialog it answers is raised by that click.
    on_dialog([&] { press("1 Alt+O"); });
    click("CmdExcel");
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("CompanySummary01-04 to 06-05.xlsx"))
        << "to the last sale, for the period has no end";
    EXPECT_EQ(find<ui::GridView>("grdCompSumm").current_line(), 2) << "and its first record, PLAIN NINE";
}

/// The rows of a level keep 30 letters of a name, but the headings of the levels below name the party and
/// the product drilled into in full, as their masters do.
TEST_F(MonthWiseWindow, HeadingsNameWhatWasDrilledIntoInFull) {
    const QString party = "ASHA MEDICAL AND SURGICAL DISTRIBUTORS";     // 38 letters
    const QString product = "CALCIUM WITH VITAMIN D3 AND ZINC TABLETS"; // 40 letters
    auto statement = std::make_shared<salesstmt::Statement>();
    statement->criteria.mode = salesstmt::Mode::Sale;
    statement->period = {QDate(2025, 4, 1), QDate(2026, 3, 31)};
    statement->tsldtl = {line(5, 1, party, 90, 0, 901, "40")};
    // line() names items by number, so the long product name is put in afterwards.
    statement->tsldtl[0].item_name = product;

    salesstmt::open_month_wise(*window(), statement, MonthWiseKind::Party, {});
    EXPECT_THAT(names(), ElementsAre(party.left(30)));
    press("Enter Down Enter");
    ASSERT_TRUE(shows("grdProducts"));
    // The caption and the name sit in two labels, joined here to compare the whole heading.
    EXPECT_EQ(text_of("label3") + text_of("label4"), "Party : " + party);
    press("Enter");
    ASSERT_TRUE(shows("grdBills"));
    EXPECT_EQ(text_of("label3") + text_of("label4"), "Party : " + party);
    EXPECT_EQ(text_of("label7") + text_of("label8"), "Product : " + product);
    // Four levels are open, so four presses return to the statement view before the summary is
    // opened again by company.
    press("Esc Esc Esc Esc");

    salesstmt::open_month_wise(*window(), statement, MonthWiseKind::Company, {});
    // PLAIN NINE has no divisions, so Enter goes straight to its products, and the next Enter
    // leads to the parties that took the product, not to bills.
    press("Down Enter Enter");
    ASSERT_TRUE(find<ui::GridView>("grdParties").isVisible());
    EXPECT_EQ(text_of("label5") + text_of("label6"), "Product : " + product);
}

TEST_F(MonthWiseWindow, TicksRowsAndOpensTheProductSummariesWhichLeadBackToTheFirstLevel) {
    std::vector<ProductSummaryKind> asked;
    open_summary(MonthWiseKind::City,
                 {.product_summary = [&](ProductSummaryKind kind) { asked.push_back(kind); }});
    press("Space");
    EXPECT_TRUE(lines_of("grdCompSumm").front().endsWith("x"));
    press("Enter");
    EXPECT_EQ(form().band().title(), "Sale Statement For A City (Company Wise)");
    press("F9");
    EXPECT_THAT(asked, ElementsAre(ProductSummaryKind::PartyProduct));

    // Both flags start opposite to what is expected and the caption starts empty, so the checks
    // fail if the dialog never opens.
    bool monthly = false, rows = true;
    QString caption;
    on_dialog([&] {
        monthly = find<QAbstractButton>("cmdMonthly").isEnabled();
        rows = find<QAbstractButton>("cmdPartyWise").isEnabled();
        caption = text_of("lblChartOf");
        press("Esc");
    });
    click("cmdGraph");
    EXPECT_TRUE(monthly) << "the months of the current company";
    EXPECT_FALSE(rows);
    EXPECT_TRUE(caption.startsWith("The months of ")) << caption.toStdString();
}

TEST_F(MonthWiseWindow, APurchaseAndAReturnOpenTheirOwnEntryScreens) {
    const int bought =
        books.purchase(books.supplier("Veda Labs"), "2025-05-02").line(zinc, 10, 20).save().key;
    const int returned = books.sale_return(asha, "2025-05-09").line(zinc, 1, 30).save().key;
    auto statement = std::make_shared<salesstmt::Statement>();
    statement->criteria.mode = salesstmt::Mode::Purchase;
    statement->period = {QDate(2025, 4, 1), QDate(2026, 3, 31)};
    DetailRow purchase = line(5, 1, "ASHA", 90, 0, 901, "200");
    purchase.tran_type = 'P';
    purchase.order_no = bought;
    DetailRow ret = line(5, 1, "ASHA", 90, 0, 901, "30", true);
    // Replaces the 0 that line() gives a return. With a real key the return opens its own screen,
    // unlike the one in the first walk.
    ret.order_no = returned;
    ret.date = QDate(2025, 5, 9);
    statement->tsldtl = {purchase, ret};
    salesstmt::open_month_wise(*window(), statement, MonthWiseKind::Party);
    press("Enter Down Enter Enter");
    ASSERT_TRUE(shows("grdBills"));
    ASSERT_EQ(lines_of("grdBills").size(), 2);
    // The purchase row is dated 6 May and the return 9 May, so date order puts the purchase first.
    EXPECT_TRUE(lines_of("grdBills")[0].startsWith("Purchase"));
    press("Enter Down Enter");
    ASSERT_EQ(unbuilt.size(), 2u);
    EXPECT_EQ(unbuilt[0].code, "PURCHASE_ENTRY");
    EXPECT_EQ(unbuilt[1].code, "SALES RETURN");
}

TEST_F(MonthWiseWindow, PrintsMailsAndWritesTheBillsOnScreenAsText) {
    // The settings are written before reload() and the summary is opened after it, so that the
    // text export works with them.
    company.db().exec("UPDATE compinfo SET page_len = 0");
    company.db().exec("UPDATE ac_dbf SET firm_nm_rpt = 'N', ver_line_rpt = 'N', hor_line_rpt = 'N'");
    reload();
    open_summary(MonthWiseKind::Party);
    press("Enter Down Enter Enter");
    ASSERT_TRUE(shows("grdBills"));
    press("Ctrl+P", [&] {
        EXPECT_EQ(form().objectName(), "frmPrint");
        EXPECT_THAT(lines_of("lstPrnOrder"),
                    ElementsAre("x|Type", "x|Bill No.", "x|Date", "x|Qnt.", "x|Amount"));
        EXPECT_FALSE(shows("mailcontrol"));
        press("Esc");
    });
    on_dialog([&] {
        EXPECT_EQ(form().objectName(), "frmPrint");
        EXPECT_TRUE(shows("mailcontrol")) << "Mail asks for the address and the message";
        press("Esc");
    });
    click("CMDSEND");

    const QString file = QDir(settings.rep_path()).filePath("bills");
    prompter.files = {file};
    // One click on CmdExcel is answered by two dialogs, so both handlers are queued beforehand, in
    // the order they are needed.
    on_dialog([&] { press("4 Alt+O"); });
    on_dialog([&] { press("Alt+O"); });
    click("CmdExcel");
    const QStringList lines = QString::fromUtf8(platform::read_file(file + ".TXT")).split("\r\n");
    // Runs of spaces are collapsed before comparing, so the checks don't depend on column widths.
    const auto holds = [&](const QString& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& text) { return text.simplified().startsWith(start); });
    };
    EXPECT_TRUE(holds("Sale Statement For A Party (For A Product)")) << lines.join("\n").toStdString();
    EXPECT_TRUE(holds("S S/1 06/05/2025 1.00 100.00"));
    EXPECT_TRUE(holds("R R/1 06/06/2025 1.00 25.00")) << "a return's value as it stands";
    // This would be ASHA's sale of 40.00, which belongs to product 901 and not to 701.
    EXPECT_FALSE(holds("S S/1 06/06/2025")) << "only the bills of the product on screen";
    EXPECT_TRUE(holds("2.00 125.00")) << "the bills add their returns";
}

TEST_F(MonthWiseWindow, AnOrderStatementsBillsOpenNothing) {
    open_summary(MonthWiseKind::Party, {}, salesstmt::Mode::Order);
    EXPECT_EQ(text_of("Label1"), "Total Order :");
    press("Enter Down Enter Enter");
    ASSERT_TRUE(shows("grdBills"));
    // The row carries the key of a saved sale, so the mode alone keeps it from opening.
    press("Enter");
    EXPECT_TRUE(unbuilt.empty()) << "an order's number is not a sale's";
}

} // namespace

namespace {

/// The month-wise summary that F5 opens on a statement of May 2025, which holds one sale.
struct StatementMonthWise : WindowTest {
    // The sale and the item's company are saved before the statement is run, since here the
    // summary gets its rows from the books. The typed date starts the statement at 1 May 2025,
    // ahead of the sale on the 6th.
    StatementMonthWise() {
        salesstmt::add_screens(screens);
        const int veda = books.company("Veda", {{"packsize", "VED"}});
        books.sale(books.customer("Asha Medicals"), "2025-05-06")
            .line(books.item("Zinc", {{"under", veda}}), 8, 30)
            .save();
        open("PROD_SL_STMT");
        type("01/05/25\t");
        press("Ctrl+Return");
    }

    samples::Books books{company.db()};
};

TEST_F(StatementMonthWise, TheProductSummaryLeadsBackToAFreshFirstLevelAndTheViewsKeysAreSilent) {
    press("F5");
    ASSERT_TRUE(shows("grdCompSumm"));
    press("F6");
    EXPECT_EQ(form().band().title(), "Party Wise Sale Summary") << "the statement view's F6 is not heard";

    // Quantities are switched on and a party is entered first, so that the return from the product
    // summary has both a level and a setting to reset.
    click("chkWithQnt");
    press("Enter");
    EXPECT_EQ(form().band().title(), "Sale Statement For A Party (Company Wise)");
    press("F9");
    ASSERT_TRUE(shows("grdProdSumm"));
    press("Escape");
    ASSERT_TRUE(shows("grdCompSumm"));
    EXPECT_EQ(form().band().title(), "Party Wise Sale Summary") << "the first level, wherever the tile was";
    EXPECT_FALSE(find<QAbstractButton>("chkWithQnt").isChecked());
    EXPECT_TRUE(find<ui::GridView>("grdCompSumm").column(2).has(ui::Hidden)) << "no quantities";
}

} // namespace

/*
 * Runs the transport report windows for purchases and sales through keys, clicks and typed text,
 * and compares what the grids, labels and printed file show. The usual path is to open a screen,
 * tick parties or transporters where needed, run the report with Alt+O, then filter, sort, sum,
 * print or export it. Esc leads back from the report to the choices. A test that changes a company
 * setting calls reload() before it opens the window.
 */
#include "reports/transport/ui/transport_window.h"

#include "framework/grid_view.h"
#include "platform/files.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QDir>
#include <QTest>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two purchases and a sale with their transporters, in a session that prints into a file.
struct TransportWindow : WindowTest {
    TransportWindow() {
        reports::transport::add_screens(screens);
        db::Connection& db = company.db();
        db.exec("UPDATE ask_field SET ask_no_of_case_pur = 'Y', ask_vehicle_in_pur = 'Y'");
        db.exec("UPDATE compinfo SET is_dmp = 'Y', paper_back = 0, line_feed = 0");
        // Empties the stored heading, which the print test reads later to prove that the typed one
        // was not saved.
        db.exec("UPDATE ac_dbf SET firm_nm_rpt = 'N', firm_add_rpt = 'N', jrnl_reg_head = ''");
        swift = db.insert("carrier", {{"carrier_nm", "SWIFT CARRIERS"}});
        db.insert("carrier", {{"carrier_nm", "BLUE ROADWAYS"}});
        purchase(veda, "2025-05-10", swift, "LR9", "MH12", "590");
        purchase(zeta, "2025-05-12", 0, "", "", "80");
        // A sale shows in the report only with both rows that follow, the dispatch row and the
        // transporter row.
        const int order_no = books.sale(asha, "2025-05-11").line("Zinc 20", 1, "100.00").save().key;
        db.insert(
            "c_order2",
            {{"order_no", order_no}, {"tr_no", "T1"}, {"tr_date", day("2025-05-11")}, {"no_of_case", "3"}});
        db.insert("oth_info",
                  {{"ent_type", "SLTR"}, {"src_type", 'S'}, {"src_rec_no", order_no}, {"data_code", swift}});
        print_to(QDir(settings.rep_path()).filePath("printer"));
        reload();
    }

    // Received and invoiced on the same day. Each purchase has "2 boxes", which the report counts
    // as 2 cases, so the two of the fixture total 4.00.
    void purchase(int supplier, const char* date, int carrier, const char* lr_no, const char* vehicle,
                  const char* value) {
        books.purchase(supplier, date)
            .line("Zinc 20", 10, "50.00")
            .set("invsedt", day(date))
            .set("invrcvdt", day(date))
            .set("invno", QString("B-") + date)
            .set("carrier_cd", carrier)
            .set("lr_no", lr_no)
            .set("vehicle_no", vehicle)
            .set("no_of_case", "2 boxes")
            .set("invval", Decimal(value))
            .save();
    }

    samples::Books books{company.db()};
    const int veda = books.supplier("VEDA LABS");
    const int zeta = books.supplier("ZETA PHARMA");
    const int asha = books.customer("ASHA MEDICALS");
    int swift = 0;
};

} // namespace

TEST_F(TransportWindow, ListsThePurchasesFiltersThemByTrNumberAndSumsThemByDay) {
    open("CARR_RPT_P");
    EXPECT_EQ(text_of("txtSDate") + " " + text_of("txtLDate"), "01/04/25 31/03/26");
    press("Alt+O");

    EXPECT_THAT(
        lines_of("grdReport"),
        ElementsAre(
            "10/05|10/05|B-2025-05-10|VEDA LABS|SWIFT CARRIERS|LR9|||MH12|2 boxes||590.00|Zinc 20|10.00",
            "12/05|12/05|B-2025-05-12|ZETA PHARMA||||||2 boxes||80.00|Zinc 20|10.00"))
        << "the vehicle shows, since the company records it";
    EXPECT_EQ(text_of("lblCount") + " " + text_of("lblTotVal") + " " + text_of("lblNoofcase"),
              "2 670.00 4.00");

    // F3 goes round three states: with a T.R. number (590.00), without one (80.00), then both
    // again. The caption names the next state, here the one without.
    press("F3");
    EXPECT_EQ(lines_of("grdReport").size(), 1);
    EXPECT_EQ(text_of("hotF3"), "Without Tr.No.");
    EXPECT_EQ(text_of("lblTotVal"), "590.00");
    press("F3");
    EXPECT_EQ(text_of("lblTotVal"), "80.00");
    press("F3 F5");
    EXPECT_THAT(lines_of("GrdSummary"), ElementsAre("10/05/2025|1||2.00", "12/05/2025|1||2.00"));
    EXPECT_EQ(text_of("hotF5"), "Detail");
    // The answer is set up before the click, because the click opens the dialog that these keys go
    // to.
    on_dialog([&] { press("1 Alt+O"); });
    click("cmdExport");
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("TRANSPORT REPORT.xlsx"));
    find("GrdSummary").setFocus();
    press("Enter");
    ASSERT_EQ(unbuilt.size(), 1U) << "the summary opens the detail's current document";
    EXPECT_EQ(unbuilt[0].code.left(1), "P");

    press("Esc");
    find("txtTransport").setFocus();
    type("SW");
    // SWIFT CARRIERS is the last of two names, so Down and Up cross the end of the list and must
    // still cancel out.
    press("PgUp Down Up");
    EXPECT_EQ(text_of("txtTransport"), "SWIFT CARRIERS") << "paging stays, and Up from the first row wraps";
    press("F12 Ctrl+Return");
    EXPECT_EQ(lines_of("grdReport").size(), 1) << "a ticked transporter leaves out purchases without one";
    EXPECT_EQ(text_of("hotF5"), "Summary");
}

TEST_F(TransportWindow, TheSalesReportListsOnlyTheTickedParties) {
    open("CARR_RPT_S");
    EXPECT_FALSE(shows("cboOn"));
    press("Alt+O");
    EXPECT_THAT(lines_of("grdReport"), IsEmpty());
    press("Esc");
    find("txtParty").setFocus();
    type("ASHA");
    press("F12 Alt+O");
    ASSERT_EQ(lines_of("grdReport").size(), 1);
    EXPECT_TRUE(lines_of("grdReport")[0].contains("ASHA MEDICALS|SWIFT CARRIERS|T1"));
    // A sales row leaves out the item that a purchase row ends with.
    EXPECT_FALSE(shows("grdReport") && lines_of("grdReport")[0].contains("Zinc"));
}

TEST_F(TransportWindow, PrintsTheListAsShownUnderAHeadingKeptForTheSession) {
    open("CARR_RPT_P");
    // One F3 keeps the purchases with a T.R. number, which leaves out ZETA PHARMA.
    press("Alt+O F3");
    press("Ctrl+P", [&] {
        click("ChkPreview");
        find("txtHeading").setFocus();
        type("Inward Freight");
        press("Alt+H Space Alt+O");
    });

    const QString text =
        QString::fromLatin1(platform::read_file(QDir(settings.rep_path()).filePath("printer")));
    EXPECT_TRUE(text.contains("Inward Freight"));
    EXPECT_TRUE(text.contains("VEDA LABS"));
    EXPECT_FALSE(text.contains("ZETA PHARMA")) << "the filter holds for the print";
    EXPECT_TRUE(text.contains("Total     1 Purchase"));
    EXPECT_EQ(session.context().ac.jrnl_reg_head, "Inward Freight");
    // Both fields are read as one text: N and an empty heading give N, so a change to either would
    // show.
    EXPECT_EQ(company.db().value<QString>("SELECT CONCAT(firm_nm_rpt, jrnl_reg_head) FROM ac_dbf"), "N")
        << "the heading stays in the session";
}

TEST_F(TransportWindow, TheVehicleShowsOnlyForACompanyThatRecordsIt) {
    company.db().exec("UPDATE ask_field SET ask_vehicle_in_pur = 'N'");
    // The constructor had already loaded the company with the vehicle switched on, so the changed
    // setting is loaded again.
    reload();
    open("CARR_RPT_P");
    press("Alt+O");
    ASSERT_FALSE(lines_of("grdReport").isEmpty());
    EXPECT_FALSE(lines_of("grdReport")[0].contains("MH12"));
}

TEST_F(TransportWindow, TheCasesSortByTheirNumberAndAHeadingClickTurnsTheLastOrder) {
    // As text, "10 boxes" would come before "2 boxes"; the stored value is changed so that the two
    // orders differ.
    company.db().exec("UPDATE purchase SET no_of_case = '10 boxes' WHERE invno = 'B-2025-05-10'");
    open("CARR_RPT_P");
    press("Alt+O");
    auto& grid = find<ui::GridView>("grdReport");
    const auto first_party = [&] { return lines_of("grdReport")[0].section('|', 3, 3); };
    grid.click_heading(9);
    EXPECT_EQ(first_party(), "ZETA PHARMA") << "2 boxes before 10 boxes: a figure, ascending first";
    grid.click_heading(9);
    EXPECT_EQ(first_party(), "VEDA LABS");
    grid.click_heading(3);
    EXPECT_EQ(first_party(), "VEDA LABS") << "the order of the last click turned: ascending";
    // One direction serves the clicked columns together and turns at each click, so the cases come
    // back descending, 10 before 2. If a newly clicked column started ascending, ZETA PHARMA would
    // be first here.
    grid.click_heading(9);
    EXPECT_EQ(first_party(), "VEDA LABS") << "and turned again: the cases descending";
}

namespace {

TEST_F(TransportWindow, ADoubleClickOnAPartyTicksItAndShowsTheReportWhereEnterMovesOn) {
    open("CARR_RPT_S");
    click_cell("grdParty", 0, 1);
    press("Enter");
    EXPECT_FALSE(shows("grdReport"));
    EXPECT_EQ(lines_of("grdParty")[0], "|ASHA MEDICALS|") << "Enter ticks nothing";

    auto& parties = find<ui::GridView>("grdParty");
    // Without a tick the sales grid would be empty, so the one row below shows the order: tick,
    // then run.
    QTest::mouseDClick(parties.viewport(), Qt::LeftButton, {}, parties.cell_rect(0, 1).center());
    settle();
    ASSERT_TRUE(shows("grdReport"));
    EXPECT_EQ(lines_of("grdReport").size(), 1) << "the party was ticked first";
}

} // namespace

namespace {

TEST_F(TransportWindow, AClickPicksAPrintColumnAndASecondClickTicksIt) {
    open("CARR_RPT_P");
    press("Alt+O");
    press("Ctrl+P", [&] {
        ASSERT_EQ(lines_of("lstPrnOrder")[1], "x|Receiving Date");
        click_cell("lstPrnOrder", 1, 1);
        EXPECT_EQ(lines_of("lstPrnOrder")[1], "x|Receiving Date") << "the first click only picks it";
        click_cell("lstPrnOrder", 1, 1);
        EXPECT_EQ(lines_of("lstPrnOrder")[1], "|Receiving Date");
        // Down leaves the row just clicked for the next, so the tick removed here is that of
        // Invoice No.
        press("Down Space");
        EXPECT_EQ(lines_of("lstPrnOrder")[2], "|Invoice No.") << "Space ticks the picked one";
        press("Esc");
    });
}

} // namespace

#include "dues/outstanding/ui/screens.h"
#include "framework/fields.h"
#include "platform/files.h"
#include "samples/books.h"
#include "session/settings.h"

#include "support/windows/window_test.h"
#include <QDir>

namespace outstanding {
namespace {

struct OutstandingWindow : WindowTest {
    OutstandingWindow() { add_screens(screens); }

    QStringList lines() const {
        QStringList lines;
        for (const QString& line : lines_of("grdOutStand"))
            lines << line.simplified().replace("| ", "|");
        return lines;
    }

    samples::Books books{company.db()};
};

TEST_F(OutstandingWindow, ListsTheChosenSuppliersAgedAndGoesBackToTheList) {
    const int arun = books.supplier("Arun Pharma");
    const int veda = books.supplier("Veda Labs");
    books.purchase(arun, "2025-04-02").line("Zinc 20", 1, 100).set("invno", "A-1").save();
    const auto bill = books.purchase(veda, "2025-04-05").line("Zinc 20", 1, 300).set("invno", "V-1").save();

    open("MINV_PAYABLE");
    find("txtSDate").setFocus();
    type("300425\n");
    find("txtParty").setFocus();
    press("F12 Down F12 Alt+O");
    // Name, due date, bill, paid, outstanding, days and the five periods.
    EXPECT_THAT(lines(), testing::ElementsAre("Arun Pharma||||||||||",
                                              "A-1 02/04 02/04|02/04|100.00||100.00|28|100.00||||",
                                              "Total :- 1 Inv.||||100.00||100.00||||", "Veda Labs||||||||||",
                                              "V-1 05/04 05/04|05/04|300.00||300.00|25|300.00||||",
                                              "Total :- 1 Inv.||||300.00||300.00||||"));
    EXPECT_EQ(text_of("Label5"), "Total Dues :         400.00");
    // A letter finds the parties' names, never the indented bill and total texts.
    auto& report = find<ui::GridView>("grdOutStand");
    EXPECT_EQ(report.display().frozen_columns, 1) << "the names stay in view while the periods scroll";
    press("V");
    EXPECT_EQ(report.current_line(), 3);
    press("V T");
    EXPECT_EQ(report.current_line(), 3);
    press("Home");

    prompter.inputs.push_back("26");
    press("F4");
    EXPECT_THAT(lines(),
                testing::ElementsAre("Arun Pharma||||", "A-1 02/04 02/04|100.00|02/04/2025|100.00|28",
                                     "Veda Labs||||"));
    EXPECT_EQ(text_of("Label5"), "Rs. 100.00");
    // More days than any count holds leave only the parties.
    press("F4");
    prompter.inputs.push_back("99999999999");
    press("F4");
    EXPECT_THAT(lines(), testing::ElementsAre("Arun Pharma||||", "Veda Labs||||"));

    press("F4 Down Down Down Down Return");
    EXPECT_EQ(find<ui::GridView>("grdOutStand").current_line(), 4);
    ASSERT_EQ(unbuilt.size(), 1U);
    EXPECT_EQ(unbuilt[0].code, "PURCHASE_ENTRY");
    EXPECT_EQ(unbuilt[0].argument(0).number(), bill.key);

    press("Esc");
    EXPECT_TRUE(shows("grdParty"));
    EXPECT_EQ(focused(), "txtParty");
    // Esc steps back from the list to the search box, and from there to the criteria, which it leaves.
    find("grdParty").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "txtParty");
    press("Esc");
    EXPECT_EQ(focused(), "chkunadjusted");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

/// A bill of a crore is wider than the bill's picture, 99,99,999.99: it keeps its grouping in the bill and
/// period columns, as the outstanding column and the print show it (it showed 12000000.00 there); a bill of
/// lakhs is as the picture gives it.
TEST_F(OutstandingWindow, ABillOfACroreKeepsItsGroupingInTheBillAndPeriodColumns) {
    const int veda = books.supplier("Veda Labs");
    books.purchase(veda, "2025-04-05").line("Zinc 20", 1, 12000000).set("invno", "V-1").save();
    books.purchase(veda, "2025-04-06").line("Zinc 20", 1, Decimal("1234567.89")).set("invno", "V-2").save();

    open("MINV_PAYABLE");
    find("txtSDate").setFocus();
    type("300425\n");
    find("txtParty").setFocus();
    press("F12 Alt+O");
    EXPECT_THAT(lines(), testing::ElementsAre(
                             "V-1|05/04|05/04|05/04|1,20,00,000.00||1,20,00,000.00|25|1,20,00,000.00||||",
                             "V-2|06/04|06/04|06/04|12,34,567.89||12,34,567.89|24|12,34,567.89||||"));
}

TEST_F(OutstandingWindow, ReportsTheEntryFoundAloneUnderItsNameUnlessTabTickedIt) {
    const int arun = books.supplier("Arun Pharma");
    const int veda = books.supplier("Veda Labs");
    books.purchase(arun, "2025-04-02").line("Zinc 20", 1, 100).set("invno", "A-1").save();
    books.purchase(veda, "2025-04-05").line("Zinc 20", 1, 300).set("invno", "V-1").save();

    open("MINV_PAYABLE");
    find("txtSDate").setFocus();
    type("300425\n");
    find("txtParty").setFocus();
    type("VE");
    press("Alt+O");
    // One supplier: its bill alone, and the heading names it.
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(text_of("label4"), "Veda Labs");

    press("Esc");
    type("VE");
    press("Tab Alt+O");
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(text_of("label4"), "All Company");
}

TEST_F(OutstandingWindow, TakesTheCurrentCityWithThePlacesUnderItAndSumsEachCustomer) {
    const int salem = books.city("Salem");
    const int attur = books.city("Attur", {{"under", salem}, {"city_type", "Station"}});
    books.city("Erode");
    books.city("Shelf 4", {{"city_type", "RACK"}});
    const int asha = books.customer("Asha Medicals", {{"city_code", attur}, {"ledalias", "AM"}});
    const int zeta = books.customer("Zeta Chemists", {{"city_code", salem}});
    books.customer("Erode Drugs");
    books.sale(asha, "2025-04-10").line("Zinc 20", 1, 100).set("bill_no", "A/1").save();
    books.sale(zeta, "2025-04-12").line("Zinc 20", 1, 250).set("bill_no", "Z/1").save();

    open("MBILL_RCVBLE");
    // Racks are no places to list; each place shows its kind.
    EXPECT_THAT(lines_of("grdCity"), testing::ElementsAre("|Attur|Station", "|Erode|City", "|Salem|City"));
    type("SA");
    press("Return");
    EXPECT_THAT(lines_of("grdParty"),
                testing::ElementsAre("x|AM|Attur", "x|Asha Medicals|Attur", "x|Zeta Chemists|Salem"));
    // A print order typed for Zeta puts it first, and is kept in its ledger.
    type("Z");
    press("F4");
    type("7\n");
    EXPECT_THAT(lines_of("grdParty").back(), "x|Zeta Chemists|Salem|7");
    find("TxtDueAfter").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "txtSDate");
    type("300425\n");
    press("Alt+O");

    // A customer's total carries no period figures; Erode lies under neither place.
    EXPECT_THAT(lines(), testing::ElementsAre("Zeta Chemists||||||||||",
                                              "Z/1 12/04|12/04|250.00||250.00|18|250.00||||",
                                              "Total :- 1 Inv.||||250.00||||||", "Asha Medicals||||||||||",
                                              "A/1 10/04|10/04|100.00||100.00|20|100.00||||",
                                              "Total :- 1 Inv.||||100.00||||||"));
    EXPECT_EQ(company.db().value<int>("SELECT prn_order FROM led_dbf WHERE ledcode = ?", {zeta}), 7);
    press("F5");
    EXPECT_EQ(lines_of("GRDSumm"), (QStringList{"Zeta Chemists|1|250.00", "Asha Medicals|1|100.00"}));
    EXPECT_EQ(text_of("lblSummary"), "Party : 2 Rs.:         350.00");
    // The summary's export is the summary workbook, the report's the detail one.
    press("Alt+X", [&] { press("Alt+O"); });
    press("Esc Alt+X", [&] { press("Alt+O"); });
    const QDir reports(settings.rep_path());
    EXPECT_THAT(prompter.opened, testing::ElementsAre(reports.filePath("COMPANY OUTSTANDING SUMM.xlsx"),
                                                      reports.filePath("PARTY OUTSTANDING DTL.xlsx")));
}

/// Every city ticked takes every customer: Bala of no city and Chitra of a rack, which the city list leaves
/// out, stood in the dues list but not in the outstanding of all cities, which listed Asha alone (100 where
/// the three owe 100 + 200 + 300 = 600).
TEST_F(OutstandingWindow, EveryCityTickedTakesEveryCustomerThoseOfNoCityToo) {
    const int salem = books.city("Salem");
    books.city("Erode");
    const int shelf = books.city("Shelf 4", {{"city_type", "RACK"}});
    const int asha = books.customer("Asha", {{"city_code", salem}});
    const int bala = books.customer("Bala");
    const int chitra = books.customer("Chitra", {{"city_code", shelf}});
    books.sale(asha, "2025-04-10").line("Zinc 20", 1, 100).set("bill_no", "A/1").save();
    books.sale(bala, "2025-04-11").line("Zinc 20", 1, 200).set("bill_no", "B/1").save();
    books.sale(chitra, "2025-04-12").line("Zinc 20", 1, 300).set("bill_no", "C/1").save();

    open("MBILL_RCVBLE");
    press("Ctrl+A Return");
    EXPECT_THAT(lines_of("grdParty"), testing::ElementsAre("x|Asha|Salem", "x|Bala|", "x|Chitra|Shelf 4"));
    find("txtSDate").setFocus();
    type("300425\n");
    press("Alt+O");
    EXPECT_EQ(text_of("Label5"), "Total Dues :         600.00");
}

TEST_F(OutstandingWindow, EveryPrintStartsWithTheChequeColumnAsTheCompanyKeepsIt) {
    company.db().exec("UPDATE ask_field SET ask_pur_ddno = 'Y'");
    session.create_master();
    const int veda = books.supplier("Veda Labs");
    books.purchase(veda, "2025-04-02").line("Zinc 20", 1, 100).set("invno", "V-1").save();

    open("MINV_PAYABLE");
    press("Alt+O");
    press("Ctrl+P", [&] {
        EXPECT_TRUE(find<ui::CheckField>("chqno").isChecked());
        find<ui::CheckField>("chqno").setChecked(false);
        press("Esc");
    });
    press("Ctrl+P", [&] {
        EXPECT_TRUE(find<ui::CheckField>("chqno").isChecked());
        press("Esc");
    });
}

TEST_F(OutstandingWindow, PrintsToTheTextPrinterAndKeepsTheHeadingTicksForTheSessionOnly) {
    const QString printer = QDir(settings.rep_path()).filePath("printer");
    print_to(printer);
    const int veda = books.supplier("Veda Labs");
    books.purchase(veda, "2025-04-02").line("Zinc 20", 1, 100).set("invno", "V-1").save();

    open("MINV_PAYABLE");
    find("txtSDate").setFocus();
    type("300425\n");
    press("Alt+O");
    press("Ctrl+P", [&] {
        EXPECT_FALSE(shows("ChkTINVAT"));
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(false);
        press("Alt+H");
        find<ui::CheckField>("chkRowLine").setChecked(true);
        press("Alt+O");
    });

    const QString printed = QString::fromLatin1(platform::read_file(printer));
    EXPECT_TRUE(printed.contains("V-1             02/04 02/04       100.00 02/04   28" + QString(23, ' ') +
                                 "100.00\r\n" + QString(80, '-')));
    EXPECT_TRUE(printed.contains("\033MInvoice Number"));
    EXPECT_EQ(session.context().ac.hor_line_rpt, 'Y');
    EXPECT_EQ(company.db().value<QString>("SELECT hor_line_rpt FROM ac_dbf"), "N");
}

} // namespace
} // namespace outstanding

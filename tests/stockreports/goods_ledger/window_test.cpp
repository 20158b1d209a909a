#include "support/windows/window_test.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid_view.h"
#include "samples/books.h"
#include "stockreports/goods_ledger/ui/screens.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

using testing::ElementsAre;

/// Zinc opens with 10, is bought and sold once in May; Iron has never moved.
struct GoodsLedgerWindow : WindowTest {
    GoodsLedgerWindow() {
        goods_ledger::add_screens(screens);
        books.opening_stock().line(zinc, 10, 20).batch("OLD", "122027", 50).save();
        bought = books.purchase(veda, "2025-05-02").line(zinc, 5, 20).batch("NEW", "122027", 50).save();
        books.sale(asha, "2025-05-06").line(zinc, 8, 30).save();
        books.item("Iron", {{"under", maker}});
    }

    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const int veda = books.supplier("Veda Labs");
    const int maker = books.company("Veda", {{"packsize", "VED"}});
    const int zinc = books.item("Zinc", {{"under", maker}});
    samples::Saved bought;
};

TEST_F(GoodsLedgerWindow, TypingFindsTheItemAndOkShowsItsMovementsWithTheBalance) {
    open("GOODS_LEDGER");
    type("ZIQ");
    EXPECT_EQ(text_of("txtProduct"), "ZI") << "a letter that no name goes on with is dropped";
    press("Return");
    const QStringList lines = lines_of("grdLedger");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains("|OS|")) << lines[0].toStdString();
    EXPECT_TRUE(lines.last().contains("|Sale|")) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().contains("|7.0|") || lines.last().contains("|7|")) << lines.last().toStdString();
    EXPECT_EQ(text_of("lblBalance"), "7");
    EXPECT_EQ(text_of("lblOpening"), "10");

    press("Escape");
    EXPECT_TRUE(shows("grdProduct")) << "Back leads to the criteria";
}

TEST_F(GoodsLedgerWindow, TheStatisticsStandUnderOneFixedHeadingLine) {
    open("GOODS_LEDGER");
    type("ZINC");
    press("Return");
    click("CmdSummary");
    EXPECT_EQ(text_of("lblStatHeading"), "Nature     No.of Doc.   Quantity        Amount   ");
    EXPECT_THAT(lines_of("lstStat"),
                ElementsAre("OS|1|10.00|200.00", "Purchase|1|5.00|100.00", "Sale|1|8.00|240.00"));
    press("Escape");
    EXPECT_TRUE(shows("grdLedger"));
}

TEST_F(GoodsLedgerWindow, AnItemWithoutMovementsSaysSoAndStaysOnTheCriteria) {
    open("GOODS_LEDGER");
    type("IRON");
    press("Return");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("No Transaction Found..."));
    EXPECT_TRUE(shows("grdProduct"));
}

TEST_F(GoodsLedgerWindow, TheFilterNarrowsToAPartyAndHidesItsColumns) {
    open("GOODS_LEDGER");
    type("ZINC");
    press("Return");
    press("Alt+L");
    auto& party = find<ui::ChoiceField>("CBOPARTY");
    party.setCurrentIndex(party.findText("Asha Medicals"));
    click("CmdOk");
    const QStringList lines = lines_of("grdLedger");
    ASSERT_EQ(lines.size(), 1) << "one item under a party condition has no openings";
    EXPECT_TRUE(text_of("Label2").startsWith("Party Asha Medicals"));
    // The band shows no opening or balance of one party's rows, nor the opening's value under no caption.
    for (const char* label : {"lblHeadOB", "lblOpening", "lblOpeningValue", "lblHeadBalance", "lblBalance"})
        EXPECT_FALSE(shows(label)) << label;
    EXPECT_TRUE(shows("lblSaleValue"));

    // Nor does the print: Asha's sale of 8 with no balance after it, and the received, sold and issued
    // totals alone.
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<QCheckBox>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    const QStringList printed = find<QPlainTextEdit>("txtLines").toPlainText().split('\n');
    EXPECT_THAT(printed.filter("Qnty."), ElementsAre("Received Qnty.:        0", "Sold Qnty.    :        8",
                                                     "Issued Qnty.  :        0"));
    EXPECT_TRUE(printed.filter("Balance").isEmpty());
}

/// A counter bill that names no customer stands in the party list as a cash sale, and narrows the ledger
/// to itself: the list holds one empty entry, for no condition, and no other.
TEST_F(GoodsLedgerWindow, ACounterBillIsListedAsACashSale) {
    books.sale(-1, "2025-05-07").line(zinc, 2, 30).save();
    open("GOODS_LEDGER");
    type("ZINC");
    press("Return");
    press("Alt+L");
    auto& party = find<ui::ChoiceField>("CBOPARTY");
    QStringList entries;
    for (int at = 0; at < party.count(); ++at)
        entries << party.itemText(at);
    EXPECT_THAT(entries, ElementsAre("", "Asha Medicals", "Cash Sale", "Veda Labs"));
    party.setCurrentIndex(party.findText("Cash Sale"));
    click("CmdOk");
    const QStringList lines = lines_of("grdLedger");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("|Sale|")) << lines[0].toStdString();
    EXPECT_TRUE(text_of("Label2").startsWith("Party Cash Sale"));
}

/// Find Next goes down from the current row to the next invoice that begins with the text, wraps to the first
/// row in view after the last, and never finds a row that the filter hides.
TEST_F(GoodsLedgerWindow, FindGoesDownTheRowsInViewAndWrapsToTheFirst) {
    for (const auto& [date, number] :
         {std::pair{"2025-05-08", "12"}, {"2025-05-09", "5"}, {"2025-05-10", "123"}, {"2025-05-11", "12/A"}})
        books.sale(asha, date).line(zinc, 1, 30).set("bill_no", number).save();
    open("GOODS_LEDGER");
    type("ZINC");
    press("Return");
    const auto& grid = find<ui::GridView>("grdLedger");
    // OS, the purchase, the sale of 06/05, then the bills 12, 5, 123 and 12/A.
    ASSERT_EQ(grid.line_count(), 7);
    const auto found = [&] {
        return grid.current_line() < 0 ? QString() : grid.text(grid.current_line(), 2);
    };

    press("Ctrl+F");
    find<ui::OptionField>("OptFindOption").set_index(0);
    type("12");
    QStringList seen;
    for (int time = 0; time < 4; ++time) {
        press("Return");
        seen << found();
    }
    EXPECT_THAT(seen, ElementsAre("12", "123", "12/A", "12")) << "the fourth search wraps to the first";

    // A new search starts at the current row, the bill 12, and goes down: the supplier's purchase stands
    // above it. The next one starts again at the first row.
    find<ui::OptionField>("OptFindOption").set_index(1);
    type("VEDA");
    press("Return");
    EXPECT_EQ(grid.current_line(), -1);
    EXPECT_THAT(prompter.notices, ElementsAre(" No Record Found ! "));
    press("Return");
    ASSERT_EQ(grid.current_line(), 1);
    EXPECT_TRUE(lines_of("grdLedger")[1].contains("|Veda Labs|"));
    type(" LABS X");
    press("Return");
    EXPECT_EQ(grid.current_line(), -1);
    EXPECT_EQ(prompter.notices.size(), 2);
    press("Escape");

    // Under a filter from 10/05 the bill 12 of 08/05 is out of view.
    press("Alt+L");
    find<ui::DateBox>("txtSDate").set_date(QDate(2025, 5, 10));
    find<ui::DateBox>("txtLDate").set_date(QDate(2025, 5, 31));
    click("CmdOk");
    press("Ctrl+F");
    find<ui::OptionField>("OptFindOption").set_index(0);
    type("12");
    seen.clear();
    for (int time = 0; time < 3; ++time) {
        press("Return");
        seen << found();
    }
    EXPECT_THAT(seen, ElementsAre("123", "12/A", "123"));
}

TEST_F(GoodsLedgerWindow, EnterOnAPurchaseOpensItAndAnOpeningOpensNothing) {
    open("GOODS_LEDGER");
    type("ZINC");
    press("Return");
    const std::size_t before = commands.size();
    press("Home");
    press("Return");
    EXPECT_EQ(commands.size(), before) << "an opening row has no document";
    press("Down");
    press("Return");
    ASSERT_EQ(commands.size(), before + 1);
    EXPECT_EQ(commands.back().argument.number(), bought.key);
}

TEST_F(GoodsLedgerWindow, TheStockRegisterListsEveryDayAndTheMonthTotal) {
    open("STOCK_REG");
    type("ZINC");
    press("Return");
    const QStringList lines = lines_of("grdRegister");
    EXPECT_EQ(lines.size(), 36 + 2) << "every day of April and May up to the last document, and two totals";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& line) { return line.startsWith("Total:-"); }));
}

TEST_F(GoodsLedgerWindow, ACompanyRowRunsOverAllItsItemsInTwoDecimals) {
    open("GOODS_LEDGER");
    press("F6");
    type("VEDA");
    press("Ctrl+Return");
    const QStringList lines = lines_of("grdLedger");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].contains("|5.00|")) << lines[1].toStdString();
}

TEST_F(GoodsLedgerWindow, EnterInTheBoxOpensACompanysProductsAndEnterThereRunsTheItem) {
    open("GOODS_LEDGER");
    press("F6");
    type("VEDA");
    press("Return");
    EXPECT_TRUE(shows("grdProduct")) << "Enter in the box on the company list runs nothing";
    EXPECT_EQ(text_of("lblCount"), "2 Records");
    EXPECT_THAT(lines_of("grdProduct"), ElementsAre("Iron||Veda|", "Zinc||Veda|7.00"));
    EXPECT_TRUE(shows("cmdContinue"));
    EXPECT_FALSE(shows("CMDBACK"));

    type("Z");
    press("Return");
    const QStringList lines = lines_of("grdLedger");
    ASSERT_EQ(lines.size(), 3) << "the chosen item of the company runs on its own";
    EXPECT_EQ(text_of("lblBalance"), "7");
}

TEST_F(GoodsLedgerWindow, EveryRowOfAnItemListsItsStockWithoutWhatOpenSaleWindowsHold) {
    company.db().exec("UPDATE product1 SET alias_name = 'Zn' WHERE item_code = ?", {zinc});
    // An open sale window holds 2 of the 7 packs; the shared item list counts them out of the name row.
    company.db().exec("INSERT INTO xtsl (item_code, stock_qnt) VALUES (?, -2)", {zinc});
    open("GOODS_LEDGER");
    EXPECT_THAT(lines_of("grdProduct"), ElementsAre("Iron||Veda|", "Zinc||Veda|7.00", "Zn||Veda|7.00"));
    press("F6");
    type("VEDA");
    press("Return");
    EXPECT_THAT(lines_of("grdProduct"), ElementsAre("Iron||Veda|", "Zinc||Veda|7.00", "Zn||Veda|7.00"));
}

TEST_F(GoodsLedgerWindow, AVehicleShowsItsEngineAndChassisInColumnsAsWideAsTheLongest) {
    const int scooter = books.item("Scooter", {{"under", maker}, {"prd_type", "V"}});
    const int line =
        books.purchase(veda, "2025-05-03").line(scooter, 1, 50000).batch("S1", "", 0).save().lines[0];
    const QString engine = "EN-2025-000123", chassis = "CHASSIS-77-ABCDEFGHIJ";
    company.db().exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('P3', ?, ?)",
                      {line, engine.leftJustified(25) + chassis});
    books.sale(asha, "2025-05-07").line(scooter, 1, 60000).from(line).save();
    open("GOODS_LEDGER");
    type("SCO");
    press("Return");
    const auto& grid = find<ui::GridView>("grdLedger");
    ASSERT_EQ(grid.line_count(), 2);
    for (int at = 0; at < 2; ++at) {
        EXPECT_EQ(grid.text(at, 5), engine);
        EXPECT_EQ(grid.text(at, 6), chassis);
    }
    EXPECT_EQ(grid.column(5).chars, 14);
    EXPECT_EQ(grid.column(6).chars, 21);
    EXPECT_FALSE(grid.column(5).has(ui::Hidden));

    press("Escape");
    type("ZI");
    press("Return");
    EXPECT_TRUE(find<ui::GridView>("grdLedger").column(5).has(ui::Hidden)) << "other items have no engine";
}

/// The company free ledger sums the free goods of each item: 20 + 4 free bought and 5 + 1 free sold leave 3;
/// the 10 carried, the 5 bought and the 8 sold without free goods are no part of it, nor is Iron, nor Copper,
/// whose one return brought no free goods back.
TEST_F(GoodsLedgerWindow, ThePrintIsProposedForItsLinesAsWideAsTheyArePrinted) {
    open("STOCK_REG");
    type("ZINC");
    press("Return");
    // The date in 8 and seven figures in 11, each behind a blank: 9 + 7 x 12 = 93, which a style and size
    // for 85 characters would carry past the page's right edge.
    press("Ctrl+P", [&] {
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :93");
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<QCheckBox>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    const QStringList printed = find<QPlainTextEdit>("txtLines").toPlainText().split('\n');
    const auto heading =
        std::ranges::find_if(printed, [](const QString& line) { return line.contains("Closing"); });
    ASSERT_NE(heading, printed.end());
    EXPECT_EQ(heading->size(), 93);
}

TEST_F(GoodsLedgerWindow, TheDaySummaryIsProposedForTheColumnsThatADayHas) {
    open("GOODS_LEDGER");
    type("ZINC");
    press("Return F5");
    // Date 8, nature 10, received, issued and balance 11, amount 12, each behind a blank: 69.
    press("Ctrl+P", [&] { EXPECT_EQ(text_of("lblCharCount"), "Total Characters :69"); });
}

TEST_F(GoodsLedgerWindow, TheCompanyFreeLedgerSumsTheFreeGoodsOfEachItem) {
    books.sale_return(asha, "2025-05-04").line(books.item("Copper", {{"under", maker}}), 1, 20).save();
    const int batch = books.purchase(veda, "2025-05-03")
                          .line(zinc, 20, 20)
                          .free(4)
                          .batch("FREE", "122027", 50)
                          .save()
                          .lines[0];
    books.sale(asha, "2025-05-07").line(zinc, 5, 30).free(1).from(batch).save();
    open("COMP_FREE_LEDGER");
    type("VEDA");
    press("Return");
    EXPECT_THAT(lines_of("grdFreeLedger"), ElementsAre("Zinc||4.000|1.000|3.000"));

    // Its print lists the movements that it sums.
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<QCheckBox>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    const QStringList printed = find<QPlainTextEdit>("txtLines").toPlainText().split('\n');
    const auto line_of = [&](const QString& kind) {
        const auto found =
            std::ranges::find_if(printed, [&](const QString& line) { return line.contains(kind); });
        return found == printed.end() ? QString() : found->simplified();
    };
    EXPECT_TRUE(line_of("Purchase").contains("FREE 4.00 4.00")) << line_of("Purchase").toStdString();
    EXPECT_TRUE(line_of("Sale").contains("FREE 1.00 3.00")) << line_of("Sale").toStdString();
    EXPECT_EQ(line_of("Balance Qnty."), "Balance Qnty. : 3");
    press("Esc");
}

/// A category counts in cases: 10 packs bought and 8 sold from cases of 10 are 1 case and 0.8 of one, which
/// the grid shows to two places, as the print and the sheet do, though the Decimal box asks for none.
TEST_F(GoodsLedgerWindow, ACategoryShowsItsCasesToTwoPlaces) {
    const int category = books.insert("mfg", {{"mfg_name", "Antibiotics"}, {"ent_type", "C"}});
    const int amox = books.item("Amox", {{"under", maker}, {"type_code", category}});
    const int batch = books.purchase(veda, "2025-05-02")
                          .line(amox, 10, 20)
                          .batch("A1", "122027", 50)
                          .set_line("casesize", "10")
                          .save()
                          .lines[0];
    books.sale(asha, "2025-05-06").line(amox, 8, 30).from(batch).set_line("casesize", "10").save();
    open("CAT_W_RPT");
    find<ui::NumberField>("spnStkDeci").set_value(0);
    find<ui::ChoiceField>("CboSalePurchase").set_value(1);
    press("Return");
    const QStringList lines = lines_of("grdLedger");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("|1.00|")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("|0.80|")) << lines[1].toStdString();
}

/// A party's drug licences show whole in the category report, as a customer of two licences keeps them:
/// Asha's "20B/41187, 21B/52187" of 20 characters widens the D.L.No. column to 20, and a category whose
/// parties hold none keeps it at 10.
TEST_F(GoodsLedgerWindow, ACategoryShowsAPartysDrugLicencesWhole) {
    const int category = books.insert("mfg", {{"mfg_name", "Antibiotics"}, {"ent_type", "C"}});
    const int amox = books.item("Amox", {{"under", maker}, {"type_code", category}});
    const int batch =
        books.purchase(veda, "2025-05-02").line(amox, 10, 20).batch("A1", "122027", 50).save().lines[0];
    for (const auto& [licences, chars] : {std::pair{QString(), 10}, {QString("20B/41187, 21B/52187"), 20}}) {
        company.db().exec("UPDATE led_dbf SET dlno = ? WHERE ledcode = ?", {licences, asha});
        books.sale(asha, "2025-05-06").line(amox, 1, 30).from(batch).save();
        open("CAT_W_RPT");
        press("Return");
        const auto& grid = find<ui::GridView>("grdLedger");
        ASSERT_GE(grid.line_count(), 1);
        EXPECT_EQ(grid.text(0, 6), licences);
        EXPECT_EQ(grid.column(6).chars, chars) << licences.toStdString();
        press("Escape Escape");
    }
}

} // namespace

namespace {

TEST_F(GoodsLedgerWindow, TheMovementsKeepTheirDateNatureAndNumberInViewWhenTheyScrollSideways) {
    open("GOODS_LEDGER");
    type("ZI");
    press("Return");
    EXPECT_EQ(find<ui::GridView>("grdLedger").display().frozen_columns, 3);
}

} // namespace

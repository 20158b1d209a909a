/*
 * Works the invoice import window over an open and a tagged company, and checks the list, the
 * buttons and the stored rows after keys and clicks. The fixture saves two purchases in the tagged
 * company and reloads, and each test then opens the window itself, some after changing the data.
 * List rows are compared as text with bars between the cells: the tick stands first and the
 * imported mark last.
 */
#include "samples/books.h"
#include "session/connections.h"
#include "session/settings.h"
#include "support/windows/window_test.h"
#include "transfer/ui/screens.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using testing::ElementsAre;

/// The import window over a tagged company that holds two invoices of a supplier that is tagged here.
struct ImportWindow : WindowTest {
    // The members below are built before this body runs, so their books and codes can already be
    // used here.
    ImportWindow() {
        transfer::add_screens(screens);
        company.db().exec("UPDATE compinfo SET tag_with = 2");
        Setting row = settings.row();
        row.trnf_dir = company.base_name();
        settings.save(row);
        // Both invoices come to 10 x 80.00 = 800.00, so only number and dates tell their rows
        // apart.
        for (const auto& [number, date] : {std::pair{"AB123", "2025-05-02"}, std::pair{"XY9", "2025-05-20"}})
            books_there.purchase(supplier_there, date)
                .line(zinc_there, 10, "80.00")
                .set("invno", number)
                .set("inv_type", 'T')
                .save();
        reload();
    }

    // Declaration order matters from here on: the codes of this company must exist before the rows
    // of the tagged one can name them in tag_id.
    samples::Books books_here{company.db()};
    int supplier = books_here.supplier("Veda Labs");
    int zinc = books_here.item("Zinc 20");
    db::Connection& there = company.add_company(2, financial_year_of(day("2025-04-01")));
    samples::Books books_there{there};
    int supplier_there = books_there.supplier("Veda Labs", {{"tag_id", supplier}});
    int zinc_there = books_there.item("Zinc 20", {{"tag_id", zinc}});
};

TEST_F(ImportWindow, ImportsTheCurrentInvoiceAndAsksBeforeDoingSoAgain) {
    open("INV_IMPORT");
    // The latest receipt first.
    EXPECT_THAT(lines_of("grdPurEdit"), ElementsAre("|20/05/25|20/05/25|XY9|Veda Labs|800.00|",
                                                    "|02/05/25|02/05/25|AB123|Veda Labs|800.00|"));
    EXPECT_EQ(text_of("LBLINVCNT").trimmed(), "2 Inv.");
    EXPECT_EQ(text_of("lblnoofprod").trimmed(), "1 Items");

    click("txtInvNo");
    // Lower case finds AB123 all the same, and XY9 drops out.
    type("ab");
    EXPECT_THAT(lines_of("grdPurEdit"), ElementsAre("|02/05/25|02/05/25|AB123|Veda Labs|800.00|"));
    click("grdPurEdit");
    press("Enter");
    // Asking for this company's supplier code shows that the party was translated through its tag.
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM purchase WHERE invno = 'AB123' AND ledcode = ?",
                                      {supplier}),
              1);
    // Marked at once, and still in the pending view until the list is narrowed again.
    EXPECT_THAT(lines_of("grdPurEdit"), ElementsAre("|02/05/25|02/05/25|AB123|Veda Labs|800.00|x"));

    // The answer is laid ready first, because the question comes up while the key is being
    // handled.
    prompter.answers = {Answer::no};
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Already Imported! Import Again", "Not Imported"));
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM purchase WHERE invno = 'AB123'"), 1);

    press("F5");
    press("F5");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("All purchase Invoice", "Imported Invoice"));
    EXPECT_EQ(text_of("hotF5"), "Imported");
    click("txtInvNo");
    // Taking out both letters lifts the number filter, so XY9 is now missing only because it was
    // not imported.
    press("Backspace Backspace");
    EXPECT_THAT(lines_of("grdPurEdit"), ElementsAre("|02/05/25|02/05/25|AB123|Veda Labs|800.00|x"));
}

TEST_F(ImportWindow, AFromDateSetsTheEndOfItsMonthAndAReceiptDateStartsTheInvoiceDatesAfresh) {
    open("INV_IMPORT");
    find<QWidget>("TXTINVDTFROM").setFocus();
    type("01/05/25\t");
    EXPECT_EQ(text_of("TXTINVDTTO"), "31/05/25");
    find<QWidget>("txtDtFrom").setFocus();
    // The year is left out and filled in as 2026, since February of the year that starts in April
    // 2025 falls there. The end of the month follows as 28/02/26.
    type("15/02\t");
    EXPECT_EQ(text_of("txtDtFrom"), "15/02/26");
    EXPECT_EQ(text_of("txtDtTo"), "28/02/26");
    // The emptied box may still hold its slashes, so they are removed before comparing. Only the
    // first invoice date is cleared; the last one keeps 31/05/25.
    EXPECT_EQ(find<QLineEdit>("TXTINVDTFROM").text().remove('/').trimmed(), "");
    EXPECT_EQ(text_of("TXTINVDTTO"), "31/05/25");
    EXPECT_THAT(lines_of("grdPurEdit"), ElementsAre());
}

TEST_F(ImportWindow, TakesTheRatesOfTheCurrentInvoiceAndMarksItInTheListOnly) {
    there.exec("UPDATE purch1 SET wh_sl_rate = 95, mrp = 120");
    open("INV_IMPORT");
    click("Command1");
    // One sum checks both rates: 95 + 120 = 215.
    EXPECT_EQ(company.db().value<Decimal>("SELECT rate1 + mrp1 FROM product1 WHERE item_code = ?", {zinc}),
              Decimal(215));
    EXPECT_TRUE(lines_of("grdPurEdit")[0].endsWith("|x"));
    EXPECT_EQ(focused(), "grdPurEdit");
    // Taking rates writes no mark in the tagged company, so the x in the list is not a stored
    // import.
    EXPECT_FALSE(there.exists("SELECT 1 FROM oth_info WHERE ent_type = 'PEXP'"));
}

TEST_F(ImportWindow, TurnsTheOpeningOrderOnTheFirstClickAndStartsOthersAscending) {
    open("INV_IMPORT");
    // Row -1 reaches the heading. The list opens with the latest receipt first, so one click here
    // turns it round and brings up AB123.
    click_cell("grdPurEdit", -1, 2);
    EXPECT_TRUE(lines_of("grdPurEdit")[0].contains("AB123"));
    // Column 3 holds the invoice number. As a newly chosen column it starts ascending, AB123
    // before XY9, and only the second click turns it.
    click_cell("grdPurEdit", -1, 3);
    EXPECT_TRUE(lines_of("grdPurEdit")[0].contains("AB123"));
    click_cell("grdPurEdit", -1, 3);
    EXPECT_TRUE(lines_of("grdPurEdit")[0].contains("XY9"));
}

TEST_F(ImportWindow, WithoutATaggedCompanyOffersNothingToImport) {
    company.db().exec("UPDATE compinfo SET tag_with = 0");
    // The fixture has already loaded the session with the tag, so the change has to be loaded
    // again before the window opens.
    reload();
    open("INV_IMPORT");
    EXPECT_THAT(lines_of("grdPurEdit"), ElementsAre());
    EXPECT_FALSE(find<QPushButton>("cmdOpen").isEnabled());
    EXPECT_FALSE(find<QPushButton>("Command1").isEnabled());
    EXPECT_EQ(text_of("LBLINVCNT"), "");
    // Esc steps back from the dates to the party box, and there closes the window.
    click("txtDtTo");
    press("Esc");
    EXPECT_EQ(focused(), "txtDtFrom");
    click("txtParty");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ImportWindow, OnlyTheFirstColumnTicksARow) {
    open("INV_IMPORT");
    for (const int column : {4, 7})
        click_cell("grdPurEdit", 0, column);
    EXPECT_TRUE(lines_of("grdPurEdit")[0].startsWith("|")) << lines_of("grdPurEdit")[0].toStdString();
    click_cell("grdPurEdit", 0, 0);
    EXPECT_TRUE(lines_of("grdPurEdit")[0].startsWith("x|"));
    EXPECT_TRUE(lines_of("grdPurEdit")[0].endsWith("|")) << "the tick does not mark the invoice imported";
}

TEST_F(ImportWindow, EscapeOnAButtonOrInThePartyBoxExits) {
    // Esc closes the window, so each turn opens a new one.
    for (const char* where : {"txtParty", "cmdOpen", "cmdBack"}) {
        open("INV_IMPORT");
        find<QWidget>(where).setFocus();
        press("Esc");
        EXPECT_EQ(window(), nullptr) << where;
    }
}

} // namespace

/*
 * Drives the document printing window by its keys and fields: a kind is chosen, Alt+O lists its
 * documents, Space ticks lines and Alt+P brings up the print options and then prints. One fixture
 * swaps in fixed values and a marking composer, so its tests look at the listing, the ticks and
 * the file rather than at bill contents. The other runs the same window on the parts that read the
 * books, and checks the text of a real bill. File choices are queued in the prompter before the
 * key press that needs them, and the files opened are recorded there.
 */
#include "billprint/engine/bill_print.h"
#include "billprint/engine_fixture.h"
#include "billprint/ui/screens.h"
#include "framework/fields.h"
#include "framework/grid_view.h"
#include "support/windows/window_test.h"

#include <QDir>
#include <QFile>

namespace billprint {
namespace {

using fixtures::setting;
using ::testing::ElementsAre;

struct PrintWindow : WindowTest {
    PrintWindow() {
        add_screens(
            screens,
            {.values = [](Session&, const Year&) { return std::make_unique<fixtures::FixedValues>(); },
             .composer = [](Session&, const Year&,
                            BillValues&) { return std::make_unique<fixtures::MarkingComposer>(); }});
        // Ready-made formats would otherwise compete with Plain for the codes assigned below.
        company.db().exec("DELETE FROM bil_form");
        for (const auto& row : {setting("DOS_WINDOW", "T")}) {
            auto stored = row;
            stored.for_name = "Plain";
            company.db().insert(stored);
        }
        for (const char* code : {"GST_SALE_ST", "TAXINV"}) {
            // An assignment is a format row too: the code stands in fld_name and the format's name
            // in descr.
            format::Row assignment;
            assignment.fld_name = code;
            assignment.descr = "Plain";
            assignment.prn_order = 1;
            company.db().insert(assignment);
        }
    }

    samples::Books books{company.db()};
    int asha = books.customer("Asha Medicals");
};

TEST_F(PrintWindow, ListsTheKindsDocumentsAndPrintsTheTickedOnesIntoOneFile) {
    books.sale(asha, "2025-04-10").line("Zinc", 1, 10).set("bill_no", "7").save();
    books.sale(asha, "2025-04-11").line("Zinc", 2, 10).set("bill_no", "8").save();
    books.sale(asha, "2025-05-11").line("Zinc", 2, 10).set("bill_no", "9").save();
    books.sale(asha, "2025-05-12").line("Zinc", 1, 10).set("bill_no", "").set("challan_no", "74").save();
    open("DOC_PRINT");
    // The tests choose a kind by its position in the list: 0 is sales, 3 purchases, 9 and 10 the
    // job and labour sides of a job card, 11 quotations.
    find<ui::ChoiceField>("cmbDocument").setCurrentIndex(3);
    press("Alt+O");
    // Nothing was purchased yet, so the window answers with a notice that names the kind.
    EXPECT_THAT(prompter.notices, ElementsAre("No Purchase in these dates"));
    find<ui::ChoiceField>("cmbDocument").setCurrentIndex(0);
    press("Alt+O");
    ASSERT_EQ(lines_of("grdDocuments").size(), 4);
    EXPECT_EQ(lines_of("grdDocuments")[0], "|10/04/25|7|Asha Medicals|10.00");
    // A sale without a bill number is listed by its challan number. The empty first column is the
    // tick.
    EXPECT_EQ(lines_of("grdDocuments")[3], "|12/05/25|Challan 74|Asha Medicals|10.00");
    press("Space");
    press("Down");
    press("Space");
    press("Down");
    const QString chosen = QDir(settings.rep_path()).filePath("bills.txt");
    prompter.files = {chosen};
    // The function passed along works the options window while it is open; its own Alt+P confirms
    // the printing, and only then does the outer press return.
    press("Alt+P", [&] {
        for (const char* box : {"chkWithAdj", "chkTotal", "chkTogether"})
            EXPECT_TRUE(shows(box)) << box;
        press("End");
        press("Alt+P");
    });
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The composer marks each document with its copy title, so two marks stand for the two ticked
    // sales and leave out the other two.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).count("Original For Recipient"), 2);
    EXPECT_THAT(prompter.opened, ElementsAre(chosen));
    EXPECT_EQ(find<ui::GridView>("grdDocuments").current_line(), 1) << "on the last document printed";
}

// A card of an account party keeps a blank and the party's code in its customer text; the list names the
// party.
TEST_F(PrintWindow, ListsAJobCardUnderItsPartysName) {
    // Stores a card with one labour line (ttype B) of 100.00, which is the amount that the list
    // shows for it.
    const auto card = [&](const QString& customer, int number) {
        const int jcid = books.insert("jcard", {{"cname", customer},
                                                {"jcno", number},
                                                {"jdate", "20250410"},
                                                {"del_date", "2025-04-10"},
                                                {"lab_blno", "L/" + QString::number(number)}});
        books.insert("jcard_det", {{"jcid", jcid}, {"amt", 100}, {"ttype", "B"}});
    };
    // Pads the party's code to six digits behind the blank: a code of 12 becomes " 000012".
    card(" " + QString::number(asha).rightJustified(6, '0'), 1);
    card("MOHAN", 2);
    // No party has this code, so the card is still listed, but with an empty name.
    card(" 999999", 3);
    open("DOC_PRINT");
    find<ui::ChoiceField>("cmbDocument").setCurrentIndex(10);
    press("Alt+O");
    EXPECT_THAT(lines_of("grdDocuments"), ElementsAre("|10/04/25|1|Asha Medicals|100.00",
                                                      "|10/04/25|2|MOHAN|100.00", "|10/04/25|3||100.00"));
}

// Each document is listed at the amount that it prints.
TEST_F(PrintWindow, ListsAQuotationAndAJobCardAtWhatTheyPrint) {
    // A line without a quantity is priced once; a slot without a description does not print.
    books.insert("quotation", {{"date", "20250410"},
                               {"ref_no", "Q/1"},
                               {"party", "MOHAN"},
                               {"cmnt1", "Service"},
                               {"qnt1", 0},
                               {"price1", 250},
                               {"cmnt2", "Parts"},
                               {"qnt2", 2},
                               {"price2", 100},
                               {"qnt3", 3},
                               {"price3", 50}});
    // A labour line of 118.00 with 9.00 and 9.00 of tax and 10 per cent off comes to 118.00 - 11.80, a job
    // line of 50.00 to 50.00; the second card is rounded.
    for (const char* rounded : {"N", "Y"}) {
        const int jcid = books.insert("jcard", {{"cname", "MOHAN"},
                                                {"jcno", 1},
                                                {"jdate", "20250410"},
                                                {"del_date", "2025-04-10"},
                                                {"rounded", rounded}});
        books.insert("jcard_det", {{"jcid", jcid},
                                   {"amt", 118},
                                   {"tax_amt", 9},
                                   {"cgst_amt", 9},
                                   {"discount", 10},
                                   {"ttype", "B"}});
        books.insert("jcard_det", {{"jcid", jcid}, {"amt", 50}, {"ttype", "A"}});
    }
    open("DOC_PRINT");
    find<ui::ChoiceField>("cmbDocument").setCurrentIndex(11);
    press("Alt+O");
    // 250 for the line without a quantity and 2 × 100 for the parts make 450.00; the third slot's
    // 3 × 50 is left out.
    EXPECT_THAT(lines_of("grdDocuments"), ElementsAre("|10/04/25|Q/1|MOHAN|450.00"));
    find<ui::ChoiceField>("cmbDocument").setCurrentIndex(10);
    press("Alt+O");
    // The tax is already within the 118.00 and is not added again. The rounded card drops from
    // 106.20 to 106.00.
    EXPECT_THAT(lines_of("grdDocuments"),
                ElementsAre("|10/04/25|1|MOHAN|106.20", "|10/04/25|1|MOHAN|106.00"));
    find<ui::ChoiceField>("cmbDocument").setCurrentIndex(9);
    press("Alt+O");
    // The same two cards, seen from the job side: only the line of ttype A counts here, and the
    // labour line does not.
    EXPECT_THAT(lines_of("grdDocuments"), ElementsAre("|10/04/25|1|MOHAN|50.00", "|10/04/25|1|MOHAN|50.00"));
}

// Goods that a sale return took back stand in the purchase table under the customer, with no invoice: they
// are no purchase to print.
TEST_F(PrintWindow, ListsThePurchasesWithoutTheGoodsTakenBack) {
    const int supplier = books.supplier("Sun Pharma");
    books.purchase(supplier, "2025-04-05").line("Zinc", 10, "8.00").set("invno", "INV-7").save();
    books.insert("purchase",
                 {{"ledcode", asha}, {"invsedt", "20250410"}, {"invrcvdt", "20250410"}, {"inv_type", "G"}});
    open("DOC_PRINT");
    find<ui::ChoiceField>("cmbDocument").setCurrentIndex(3);
    press("Alt+O");
    // 10 × 8.00 from the supplier. The row entered for Asha falls within the dates, yet is missing
    // from the list.
    EXPECT_THAT(lines_of("grdDocuments"), ElementsAre("|05/04/25|INV-7|Sun Pharma|80.00"));
}

struct PrintWindowOfTheBooks : WindowTest {
    // Uses the parts that read the books and leaves the stored formats alone, so a ready-made
    // format is found without any assignment.
    PrintWindowOfTheBooks() { add_screens(screens, books_engine_parts()); }
    samples::Books books{company.db()};
};

TEST_F(PrintWindowOfTheBooks, ASaleBillPrintsWithItsItemsInTheReadyMadeFormat) {
    const int asha = books.customer("Asha Medicals");
    books.sale(asha, "2025-04-10").line("Zinc 20", 10, "100.00", samples::Gst{18}).set("bill_no", "7").save();
    open("DOC_PRINT");
    press("Alt+O");
    const QString chosen = QDir(settings.rep_path()).filePath("bill.txt");
    prompter.files = {chosen};
    // No line was ticked, so the bill under the cursor is printed.
    press("Alt+P", [&] {
        EXPECT_TRUE(shows("chkWithAdj"));
        EXPECT_FALSE(shows("chkTotal") || shows("chkTogether")) << "a single bill is no run of several";
        // Position 5 is the text file; position 3, used further down, puts the pages into a file.
        find<ui::ChoiceField>("cmbOutput").setCurrentIndex(5);
        press("Alt+P");
    });
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("Zinc 20")) << text.toStdString();
    // 10 × 100.00 is 1,000.00, and 18 per cent GST brings it to 1,180.00.
    EXPECT_TRUE(text.contains("FINAL AMOUNT       1,180.00")) << text.toStdString();

    // On pages, into a file of the user's choosing, which then opens as a report's does.
    const QString pages = QDir(settings.rep_path()).filePath("bill.pdf");
    prompter.files = {pages};
    press("Alt+P", [&] {
        EXPECT_EQ(text_of("cmbOutput"), "Text File") << "the window's last choice";
        find<ui::ChoiceField>("cmbOutput").setCurrentIndex(3);
        press("Alt+P");
    });
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
    EXPECT_TRUE(QFile::exists(pages));
    // The prompter keeps both openings, in the order of the two printings.
    EXPECT_THAT(prompter.opened, ElementsAre(chosen, pages));
}

} // namespace
} // namespace billprint

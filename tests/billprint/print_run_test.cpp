/*
 * Checks which code a sale or a return gets from its header, and how one call of print_documents
 * turns a list of documents into output. A code leads to a format through the assignments that a
 * test stores beforehand, so formats and assignments have to stand before the printing starts. The
 * document at the head of a run settles the code for those behind it, even where their own code
 * would differ. Results are read from the outputs that the fixture records, the prompter's
 * messages and the run state left in the engine's context.
 */
#include "billprint/engine/loaders.h"
#include "billprint/engine/print_run.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::setting;
using ::testing::ElementsAre;

struct PrintRun : fixtures::EngineTest {
    int asha = books.customer("Asha Medicals");

    // Saves a one-line return for Asha and loads it back by its key. The flag settles the code: 1
    // gives SRETCN and 0 gives SRETMEMO, so a test that assigns a format to SRETCN alone has a
    // second sort of return at hand that has no format of its own.
    Document sale_return(int credit_note) {
        const auto saved =
            books.sale_return(asha, "2025-04-12").line("Zinc", 1, 10).set("credit_nt", credit_note).save();
        return load_document(year, Kind::Return, saved.key);
    }
};

TEST(DocumentCodes, SalesTakeTheCodeOfTheirKind) {
    struct Case {
        char sale_type;
        const char* bill_no;
        int ledcode;
        char gst, out_state, inv_type;
        const char* code;
    };
    // The rows show which field wins. Sale types P and S decide before the rest: the first row has
    // a bill number and GST, yet is a REPLACEMENT. Next comes the bill number, where a single
    // blank counts as none. A negative ledcode then gives the CONS codes, with or without GST.
    // Only after these do out_state, for a GST bill, and inv_type, for one without GST, make a
    // difference.
    const Case cases[] = {
        {'P', "1", 5, 'Y', 'N', 'T', "REPLACEMENT"},  {' ', "", 5, 'Y', 'N', 'T', "CHALLAN"},
        {' ', " ", -1, 'N', 'N', 'T', "CONS_CHAL"},   {'S', "1", 5, 'Y', 'N', 'T', "SER_BILL"},
        {' ', "1", 5, 'Y', 'Y', 'T', "GST_SALE_OUT"}, {' ', "1", -2, 'Y', 'N', 'T', "GST_CONS_INV"},
        {' ', "1", 5, 'Y', 'N', 'T', "GST_SALE_ST"},  {' ', "1", -1, 'N', 'N', 'T', "CONS_INV"},
        {' ', "1", 5, 'N', 'N', 'F', "TFINV"},        {' ', "1", 5, 'N', 'N', 'N', "MRPINV"},
        {' ', "1", 5, 'N', 'N', 'T', "TAXINV"},
    };
    for (const auto& c : cases) {
        rows::COrder header;
        header.sale_type = c.sale_type;
        header.bill_no = c.bill_no;
        header.ledcode = c.ledcode;
        header.is_gst = c.gst;
        header.out_state = c.out_state;
        header.inv_type = c.inv_type;
        EXPECT_EQ(sale_code(header), c.code) << c.code;
    }
    // For a broken-goods return of kind C just the value 1 makes a credit note: 2 gives the memo
    // code. Kind M gets a CN code even with 0.
    const std::tuple<char, int, const char*> notes[] = {{'S', 1, "SRETCN"},  {'S', 0, "SRETMEMO"},
                                                        {'C', 1, "CBREKCN"}, {'C', 2, "CBREKMEMO"},
                                                        {'P', 1, "PRETCN"},  {'M', 0, "PBREKCN"}};
    for (const auto& [kind, credit_note, code] : notes) {
        rows::Return1 header;
        header.salepur = kind;
        header.credit_nt = credit_note;
        EXPECT_EQ(return_code(header), code) << code;
    }
}

TEST_F(PrintRun, ReturnsTakeTheCodeOfTheFirstAndMakeOneFile) {
    format("Note", {setting("MLINE_FEED", "2")});
    assign("SRETCN", "Note");
    // The middle return would be an SRETMEMO, which has no format here. It prints all the same
    // because the first return's SRETCN holds for the run.
    const std::vector documents{sale_return(1), sale_return(0), sale_return(1)};
    print_documents(engine, prompter, documents, {.type = PrintType::TextFile, .ticked = 3});
    EXPECT_TRUE(prompter.messages().isEmpty());
    ASSERT_EQ(outputs.saved.size(), 1u);
    EXPECT_EQ(outputs.saved.front().lines.size(), 3u);
    // The stem depends on the output too: sale returns are Sale_RET in a text file and SR_RET on
    // the text printer.
    EXPECT_EQ(outputs.saved.front().stem, "Sale_RET");
    EXPECT_EQ(engine.context().run.mbill_prn_cnt, 3);
}

TEST_F(PrintRun, ARunOfSeveralGoesToTheInstallationsPrinterWhateverPortItsFormatNames) {
    format("Note", {setting("DOS_WINDOW", "D"), setting("PORT", "/dev/usb/lp9")});
    assign("SRETCN", "Note");
    print_documents(engine, prompter, {sale_return(1), sale_return(1)},
                    {.type = PrintType::TextPrinter, .ticked = 2});
    ASSERT_EQ(outputs.printed.size(), 1u);
    EXPECT_EQ(outputs.printed.front().printer, "/dev/usb/lp0");
    EXPECT_EQ(outputs.printed.front().stem, "SR_RET");
    // One document alone goes to its format's port.
    print_documents(engine, prompter, {sale_return(1)}, {.type = PrintType::TextPrinter});
    ASSERT_EQ(outputs.printed.size(), 2u);
    EXPECT_EQ(outputs.printed.back().printer, "/dev/usb/lp9");
}

TEST_F(PrintRun, ADocumentWithoutAFormatIsLeftOut) {
    format("Note", {setting("MLINE_FEED", "2")});
    assign("SRETCN", "Note");
    // The memo return comes first on purpose. Its code has no format, and since that code holds
    // for the run, the second return is refused as well, though alone it would find Note: hence
    // two messages.
    const std::vector documents{sale_return(0), sale_return(1)};
    print_documents(engine, prompter, documents, {.type = PrintType::TextPrinter, .ticked = 2});
    EXPECT_THAT(prompter.messages(), ElementsAre("Can't Print", "Can't Print"));
    EXPECT_TRUE(outputs.printed.empty());
    // Nor is an empty file offered to be saved.
    print_documents(engine, prompter, documents, {.type = PrintType::TextFile, .ticked = 2});
    EXPECT_TRUE(outputs.saved.empty());
}

TEST_F(PrintRun, TheFirstFormatsOutputHoldsForTheRun) {
    format("Drawn", {setting("DOS_WINDOW", "W"), setting("MPAGE_WIDTH", "50")});
    // Both codes lead to the same format, so the test does not depend on which of them the sales
    // resolve to.
    assign("TAXINV", "Drawn");
    assign("GST_SALE_ST", "Drawn");
    const auto first = books.sale(asha, "2025-04-10").line("Zinc", 1, 10).set("bill_no", "1").save();
    const auto second = books.sale(asha, "2025-04-11").line("Zinc", 1, 10).set("bill_no", "2").save();
    print_documents(engine, prompter,
                    {load_document(year, Kind::Sale, first.key), load_document(year, Kind::Sale, second.key)},
                    {.type = PrintType::TextPrinter, .ticked = 2});
    // The text printer was asked for, but a format with DOS_WINDOW set to W draws pages, so the
    // run is switched to the page printer and no text is sent.
    EXPECT_EQ(engine.context().run.kprint_type, PrintType::Printer);
    EXPECT_TRUE(outputs.printed.empty());
    EXPECT_EQ(outputs.pages_printed, 1);
    // Stops the test here if no canvas was kept, as the lines below dereference it.
    ASSERT_TRUE(engine.context().ors);
    EXPECT_EQ(engine.context().ors->canvas().format().paper, platform::Paper::A5);
    EXPECT_EQ(engine.context().ors->canvas().pages().size(), 1u)
        << "nothing drawn on the page after the eject";
}

TEST_F(PrintRun, AFailedPageOfATextPrintSaysThatTheFormatDrawsPages) {
    format("Drawn", {setting("DOS_WINDOW", "W")});
    assign("TAXINV", "Drawn");
    assign("GST_SALE_ST", "Drawn");
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 1, 10).set("bill_no", "1").save();
    outputs.pages_fail = true;
    for (const PrintType type : {PrintType::TextPrinter, PrintType::Printer}) {
        print_documents(engine, prompter, {load_document(year, Kind::Sale, sale.key)}, {.type = type});
        // Taking the messages empties the list, so the second round counts its own message alone.
        const QStringList messages = prompter.take_messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("BILL: No printer is installed.")) << messages[0].toStdString();
        // Only the one who asked for the text printer is told why the pages went elsewhere.
        EXPECT_EQ(messages[0].contains("The format \"Drawn\" draws pages"), type == PrintType::TextPrinter)
            << messages[0].toStdString();
    }
}

TEST_F(PrintRun, DocumentsPrintedTogetherEndInOneOutput) {
    format("Plain", {setting("DOS_WINDOW", "D")});
    assign("GST_SALE_ST", "Plain");
    assign("TAXINV", "Plain");
    const auto first = books.sale(asha, "2025-04-10").line("Zinc", 1, 10).set("bill_no", "1").save();
    const auto second = books.sale(asha, "2025-04-11").line("Zinc", 1, 10).set("bill_no", "2").save();
    print_documents(engine, prompter,
                    {load_document(year, Kind::Sale, first.key), load_document(year, Kind::Sale, second.key)},
                    {.type = PrintType::TextPrinter, .ticked = 2, .together = true});
    ASSERT_EQ(outputs.printed.size(), 1u);
    // One line from each sale, in a single job.
    EXPECT_EQ(outputs.printed.front().lines.size(), 2u);
    // Each document of the run leaves its own row in print_rpt, although the output is one.
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM print_rpt"), 2);
}

TEST_F(PrintRun, ABillSeriesOffersItsOwnFormatBesideTheCodes) {
    format("Series", {setting("DOS_WINDOW", "D")});
    format("Plain", {setting("DOS_WINDOW", "D")});
    assign("TAXINV", "Plain");
    assign("GST_SALE_ST", "Plain");
    // The sale below carries ser_code 3, which ties it to this series and so to the format named
    // in tax_format.
    books.insert("sl_type", {{"ser_code", 3}, {"ser_name", "DEL"}, {"tax_format", "Series"}});
    const auto sale = books.sale(asha, "2025-04-10")
                          .line("Zinc", 1, 10)
                          .set("bill_no", "1")
                          .set("ser_code", 3)
                          .set("inv_type", "T")
                          .save();
    // Picks count from 0: the menu is Series, Plain, so 1 takes Plain, the format of the code and
    // not that of the series.
    prompter.picks = {1};
    print_documents(engine, prompter, {load_document(year, Kind::Sale, sale.key)},
                    {.type = PrintType::TextPrinter});
    ASSERT_EQ(prompter.menus.size(), 1u);
    EXPECT_THAT(prompter.menus.front(), ElementsAre("Series", "Plain"));
    EXPECT_EQ(engine.context().run.mfor_name, "Plain");
    EXPECT_EQ(outputs.printed.size(), 1u);
}

} // namespace
} // namespace billprint

// The final amount of a bill with goods returned under calculation code A, held to what the books take: goods
// returned on the bill come off it at their value with tax less the amount off, as its stored total has
// them; a credit note beside the bill comes off at what the return credits.

#include "billprint/engine/composer.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/print_run.h"
#include "billprint/engine_fixture.h"
#include "billprint/values/printed_values.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

struct ReturnedAmountOff : ::testing::Test {
    TestCompany company;
    samples::Books books{company.db()};
    ScriptedPrompter prompter;
    fixtures::RecordingOutputs outputs;
    Year year = company.year();
    PrintedValues values{year, prompter};
    DocumentComposer composer{year, values, prompter};
    BillPrint engine{
        {year, company.master(), prompter, outputs, values, composer, "/dev/null", 10, "DESK1", 7}};
    int asha = books.customer("Asha Medicals", {{"gstin", "27ASHAM1234F1Z5"}});

    /// The last "FINAL AMOUNT" of the bill printed as text, and what follows it on its line.
    QString final_amount(int sale) {
        const Document document = load_document(year, Kind::Sale, sale);
        print_documents(engine, prompter, {document}, {.type = PrintType::TextFile});
        EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
        QString last;
        if (!outputs.saved.empty())
            for (const auto& line : outputs.saved.back().lines)
                if (line.text().contains("FINAL AMOUNT"))
                    last = line.text().mid(line.text().indexOf("FINAL AMOUNT")).simplified();
        return last;
    }
};

/// Asha buys 5 zinc at 100 with a tax of 12% (560) and returns 1 at 100 with 2 off, the tax 12 on the whole
/// 100. Kept on the bill the return is 100 + 12 - 2 = 110 and the bill stands at 450, as its stored total and
/// her ledger have it. Beside the bill as a credit note under A the return's lines are valued without the
/// amount off, 112, as the note credits her: the final amount is 560 - 112 = 448, where the print took the
/// amount off the note too (450). So with GST and before it.
TEST_F(ReturnedAmountOff, TheFinalAmountTakesAReturnedLineAsTheBooksTakeIt) {
    for (const bool gst : {true, false}) {
        SCOPED_TRACE(gst ? "GST" : "VAT");
        const auto taxed = [&](samples::Entry entry) -> samples::Entry {
            return gst ? entry.line("Zinc", 1, 100, samples::Gst{12})
                       : entry.line("Zinc", 1, 100, samples::Vat{12});
        };
        const auto bill = [&](const char* day) {
            samples::Entry entry = books.sale(asha, day).calcode('A');
            return gst ? entry.line("Zinc", 5, 100, samples::Gst{12})
                       : entry.line("Zinc", 5, 100, samples::Vat{12});
        };
        const auto kept = taxed(bill(gst ? "2025-05-10" : "2025-05-12")).returned().discount_amount(2).save();
        EXPECT_EQ(company.db().value<Decimal>("SELECT total FROM c_order WHERE order_no = ?", {kept.key}),
                  Decimal(450));
        EXPECT_EQ(final_amount(kept.key), "FINAL AMOUNT 450.00");

        const auto sale = bill(gst ? "2025-05-11" : "2025-05-13").save();
        const auto note =
            taxed(books.return_beside(sale, asha, gst ? "2025-05-11" : "2025-05-13").calcode('A'))
                .discount_amount(2)
                .save();
        EXPECT_EQ(company.db().value<Decimal>("SELECT amount FROM return1 WHERE return_no = ?", {note.key}),
                  Decimal(112));
        EXPECT_EQ(final_amount(sale.key), "FINAL AMOUNT 448.00");
    }
}

} // namespace
} // namespace billprint

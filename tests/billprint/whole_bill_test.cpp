#include "billprint/composer.h"
#include "billprint/engine_fixture.h"
#include "billprint/loaders.h"
#include "billprint/print_run.h"
#include "billprint/printed_values.h"
#include "platform/page_output.h"

#include <gmock/gmock.h>

#include <iostream>

namespace billprint {
namespace {

/// The values of the books, for documents that all have an item table.
struct BooksValues : PrintedValues {
    using PrintedValues::PrintedValues;
    void othrcpt_middle(PrintContext&, const Document&) override {}
    void quotation_middle(PrintContext&, const Document&) override {}
    void dues_slip_middle(PrintContext&, const Document&) override {}
    void ack_middle(PrintContext&, const Document&) override {}
    void form22_prn(PrintContext&, const Document&) override {}
};

/// Keeps the drawn pages that the engine saves.
struct KeepingOutputs : fixtures::RecordingOutputs {
    std::vector<platform::Canvas> canvases;
    std::optional<QString> save_pages(const platform::Canvas& canvas, PageFile kind, const QString& stem,
                                      bool mail) override {
        canvases.push_back(canvas);
        return RecordingOutputs::save_pages(canvas, kind, stem, mail);
    }
};

/// A company with its ready-made formats, printing through the real values and composition.
struct WholeBill : ::testing::Test {
    TestCompany company;
    samples::Books books{company.db()};
    ScriptedPrompter prompter;
    KeepingOutputs outputs;
    Year year = company.year();
    BooksValues values{year};
    DocumentComposer composer{year, values, prompter};
    BillPrint engine{
        {year, company.master(), prompter, outputs, values, composer, "/dev/null", 10, "DESK1", 7}};

    int asha = books.customer("Asha Medicals", {{"address1", "MG Road"}, {"gstin", "27ASHAM1234F1Z5"}});

    void print(const std::vector<Document>& documents, PrintType type, const QString& pages = {}) {
        print_documents(engine, prompter, documents, {.type = type, .pages = pages});
    }
    std::vector<QString> text_lines() const {
        std::vector<QString> lines;
        for (const auto& line : outputs.saved.back().lines)
            lines.push_back(line.text());
        return lines;
    }
    std::vector<QString> drawn_texts() const {
        std::vector<QString> texts;
        for (const auto& page : outputs.canvases.back().pages())
            for (const auto& mark : page)
                if (const auto* text = std::get_if<platform::TextMark>(&mark))
                    texts.push_back(text->text.trimmed());
        return texts;
    }
};

bool has_line(const std::vector<QString>& lines, const QString& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(part); });
}

TEST_F(WholeBill, ASaleBillPrintsItsLinesTaxesAndFinalAmountToTextAndToPages) {
    // Ten at 100 with 18% GST and five at 20 with 12%: taxable 1000 and 100, GST 180 and 12, 1292 in all.
    const auto sale = books.sale(asha, "2025-04-10")
                          .line("Zinc 20", 10, "100.00", samples::Gst{18})
                          .line("Paracip 500", 5, "20.00", samples::Gst{12})
                          .set("bill_no", "41")
                          .save();
    const Document document = load_document(year, Kind::Sale, sale.key, "41");
    print({document}, PrintType::TextFile);
    ASSERT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
    ASSERT_EQ(outputs.saved.size(), 1u);
    const auto lines = text_lines();
    const auto item_line = [&](const QString& name) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const QString& line) { return line.contains(name); });
        return found == lines.end() ? QString() : *found;
    };
    if (qEnvironmentVariableIsSet("BILL_PDF"))
        for (const auto& line : lines)
            std::cout << line.toStdString() << "\n";
    EXPECT_THAT(item_line("Zinc 20").simplified().toStdString(), ::testing::EndsWith("1000.00 1180.00"));
    EXPECT_THAT(item_line("Paracip 500").simplified().toStdString(), ::testing::EndsWith("100.00 112.00"));
    EXPECT_TRUE(has_line(lines, "1,292.00"));
    EXPECT_TRUE(has_line(lines, "ONE THOUSAND TWO HUNDRED NINETY TWO")) << lines.size();

    print({document}, PrintType::Pdf);
    ASSERT_EQ(outputs.canvases.size(), 1u);
    const auto texts = drawn_texts();
    for (const char* amount : {"1000.00", "1180.00", "100.00", "112.00", "1,292.00"})
        EXPECT_TRUE(has_line(texts, amount)) << amount;
    if (const QString keep = qEnvironmentVariable("BILL_PDF"); !keep.isEmpty())
        platform::write_pdf(outputs.canvases.back(), keep);
}

} // namespace
} // namespace billprint

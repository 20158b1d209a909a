#include "billprint/engine/loaders.h"
#include "billprint/engine/print_run.h"
#include "billprint/engine_fixture.h"
#include "billprint/values/document_printer.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

namespace billprint {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// A company with its ready-made formats, printing through the whole engine into a text file.
struct DocumentFormats : ::testing::Test {
    TestCompany company;
    samples::Books books{company.db()};
    ScriptedPrompter prompter;
    /// Keeps the drawn pages too.
    struct KeepingPages : fixtures::RecordingOutputs {
        std::vector<platform::Canvas> canvases;
        std::optional<QString> save_pages(const platform::Canvas& canvas, PageFile kind, const QString& stem,
                                          bool mail) override {
            canvases.push_back(canvas);
            return RecordingOutputs::save_pages(canvas, kind, stem, mail);
        }
        QString word; ///< the body of the last Word document
        QString save_word(const platform::WordDocument& document, const QString& stem) override {
            word = document.body();
            return RecordingOutputs::save_word(document, stem);
        }
    } outputs;
    bool named = name_firm(company);
    Year year = company.year();
    DocumentPrinter printer{year, prompter};
    BillPrint engine{{year, company.master(), prompter, outputs, printer.values(), printer.composer(),
                      "/dev/usb/lp0", 10, "DESK1", 7}};
    int asha = books.customer("Asha Medicals", {{"address1", "MG Road"}, {"cr_days", 15}});

    static bool name_firm(TestCompany& company) {
        company.db().exec("UPDATE compinfo SET prn_cname = 'Dunmarrow Pharma', cadd1 = 'Station Road'");
        return true;
    }

    /// The text lines of the document, trimmed, the empty ones left out.
    std::vector<std::string> print(const Document& document) {
        print_documents(engine, prompter, {document}, {.type = PrintType::TextFile});
        EXPECT_EQ(outputs.saved.size(), 1u);
        std::vector<std::string> lines;
        if (!outputs.saved.empty())
            for (const auto& line : outputs.saved.back().lines)
                if (!line.text().trimmed().isEmpty())
                    lines.push_back(line.text().trimmed().toStdString());
        return lines;
    }
};

TEST_F(DocumentFormats, AQuotationPrintsItsLinesTotalAndComments) {
    const int id = books.insert("quotation", {{"party", "Ravi Kumar"},
                                              {"ref_no", "Q/7"},
                                              {"date", "20250410"},
                                              {"cmnt1", "Splendor Plus"},
                                              {"qnt1", 1},
                                              {"price1", Decimal("72500")},
                                              {"cmnt2", "Helmet"},
                                              {"qnt2", 2},
                                              {"price2", Decimal("750")},
                                              {"qcmnt1", "Prices hold for 15 days."}});
    const auto lines = print(load_document(year, Kind::Quotation, id));
    // The number stands beside the title and the date beside the party, whose block has no gap where a
    // father's name is not given.
    EXPECT_THAT(lines, Contains(::testing::MatchesRegex("QUOTATION +Ref\\. No\\. : Q/7")));
    EXPECT_THAT(lines, Contains(::testing::MatchesRegex("To, Ravi Kumar +Date     : 10/04/2025")));
    EXPECT_THAT(lines, Contains(HasSubstr("1 Splendor Plus")));
    EXPECT_THAT(lines, Contains(HasSubstr("2 Helmet")));
    // 72,500 and two helmets at 750.
    EXPECT_THAT(lines, Contains(HasSubstr("74,000.00")));
    EXPECT_THAT(lines, Contains(HasSubstr("Rs.SEVENTY FOUR THOUSAND")));
    EXPECT_THAT(lines, Contains("Prices hold for 15 days."));
}

TEST_F(DocumentFormats, ADuesSlipEndsAtWhatIsStillOwed) {
    const auto bill = books.sale(asha, "2025-04-01").line("Zinc", 5, "100.00").set("bill_no", "A/1").save();
    const int back = books.insert("return1", {{"ledcode", asha},
                                              {"salepur", "S"},
                                              {"credit_nt", 1},
                                              {"cn_date", QDate(2025, 4, 5)},
                                              {"eff_ac", "Y"},
                                              {"amount", 120}});
    books.set_return_against_sale(back, bill.key, Decimal("120.00"));
    PartyBillsDocument slip{asha, QDate(2025, 5, 10), 3, {}};
    slip.bills.push_back({bill.key, "A/1", QDate(2025, 4, 1), {}, asha, bill.total, true});
    const auto lines = print({Kind::DuesSlip, asha, "3", Source::Saved, slip});
    EXPECT_THAT(lines, Contains("DUES SLIP"));
    EXPECT_THAT(lines, Contains(HasSubstr("Slip No. : 3")));
    EXPECT_THAT(lines, Contains(HasSubstr("Asha Medicals")));
    // Fifteen credit days from 1 April; the sale of 500.00 less the return's 120.00.
    EXPECT_THAT(lines, Contains(HasSubstr("A/1            01/04/25 16/04/2025")));
    EXPECT_THAT(lines, Contains(HasSubstr("380.00")));
    EXPECT_THAT(lines, Contains(HasSubstr("Rs.THREE HUNDRED EIGHTY")));
}

TEST_F(DocumentFormats, AnAcknowledgementTotalsItsTickedBills) {
    const auto first = books.sale(asha, "2025-04-01").line("Zinc", 1, "100.00").set("bill_no", "A/1").save();
    const auto second = books.sale(asha, "2025-04-02").line("Zinc", 2, "100.00").set("bill_no", "A/2").save();
    PartyBillsDocument bills{asha, {}, 0, {}};
    bills.bills.push_back({first.key, "A/1", QDate(2025, 4, 1), {}, asha, first.total, true});
    bills.bills.push_back({second.key, "A/2", QDate(2025, 4, 2), {}, asha, second.total, false});
    const auto lines = print({Kind::Acknowledgement, asha, {}, Source::Saved, bills});
    EXPECT_THAT(lines, Contains("ACKNOWLEDGEMENT"));
    // Bill No. in 22 characters, the date in 18, no cases in 18 and the amount at the end of its 14: the
    // table's 72 characters are the page's width.
    EXPECT_THAT(lines, Contains("A/1" + std::string(19, ' ') + "01/04/2025" + std::string(8 + 18 + 8, ' ') +
                                "100.00"));
    EXPECT_THAT(lines, ::testing::Not(Contains(HasSubstr("A/2"))));
    EXPECT_THAT(lines, Contains(HasSubstr("Rs.ONE HUNDRED")));
}

TEST_F(DocumentFormats, AReceiptOfOtherChargesNamesWhatItIsFor) {
    const int freight = books.expense("Freight Inward");
    const auto saved = books.voucher("2025-04-15", samples::Nature::Receipt)
                           .debit(asha, "250.00")
                           .credit(freight, "250.00")
                           .save();
    const auto lines = print(load_document(year, Kind::OtherReceipt, saved.key));
    EXPECT_THAT(lines, Contains("RECEIPT"));
    EXPECT_THAT(lines, Contains(HasSubstr("Received from Asha Medicals")));
    EXPECT_THAT(lines, Contains(HasSubstr("1 Freight Inward")));
    EXPECT_THAT(lines, Contains(HasSubstr("Rs.TWO HUNDRED FIFTY")));
}

TEST_F(DocumentFormats, Form22OfAVehicleSale) {
    const auto sale = books.sale(asha, "2025-04-01")
                          .line("Hero Splendor", 1, "70000.00")
                          .set("bill_no", "V/9")
                          .set("sale_type", "V")
                          .save();
    const auto lines = print(load_document(year, Kind::Form22, sale.key, "V/9"));
    EXPECT_THAT(lines, Contains("FORM 22"));
    EXPECT_THAT(lines, Contains(HasSubstr("Bill No. : V/9")));
    EXPECT_THAT(lines, Contains(QString("Brand name of the vehicle").leftJustified(45).toStdString() +
                                ":-Hero Splendor"));
    // Drawn, the certificate reads in the format's Courier New, the family of the heading above it.
    print_documents(engine, prompter, {load_document(year, Kind::Form22, sale.key, "V/9")},
                    {.type = PrintType::Pdf});
    int certificate = 0;
    for (const auto& mark : outputs.canvases.back().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark)) {
            EXPECT_EQ(text->font.family.toUpper(), "COURIER NEW") << text->text.toStdString();
            certificate += text->text.startsWith("Brand name") || text->text.startsWith("Emission") ? 1 : 0;
        }
    EXPECT_EQ(certificate, 2);
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DocumentFormats, EachDocumentIsDrawnOnPagesAndWrittenToWord) {
    const int freight = books.expense("Freight Inward");
    const auto receipt = books.voucher("2025-04-15", samples::Nature::Receipt)
                             .debit(asha, "250.00")
                             .credit(freight, "250.00")
                             .save();
    const auto bill = books.sale(asha, "2025-04-01").line("Zinc", 5, "100.00").set("bill_no", "A/1").save();
    const int quotation =
        books.insert("quotation", {{"party", "Ravi Kumar"}, {"cmnt1", "Helmet"}, {"price1", 750}});
    PartyBillsDocument bills{asha, QDate(2025, 5, 10), 3, {}};
    bills.bills.push_back({bill.key, "A/1", QDate(2025, 4, 1), {}, asha, bill.total, true});
    const std::vector<Document> documents{load_document(year, Kind::OtherReceipt, receipt.key),
                                          load_document(year, Kind::Quotation, quotation),
                                          {Kind::DuesSlip, asha, "3", Source::Saved, bills},
                                          {Kind::Acknowledgement, asha, {}, Source::Saved, bills},
                                          load_document(year, Kind::Form22, bill.key, "A/1")};
    for (const auto& document : documents) {
        outputs.pages_saved.clear();
        print_documents(engine, prompter, {document}, {.type = PrintType::Pdf});
        EXPECT_EQ(outputs.pages_saved.size(), 1u) << static_cast<char>(document.kind);
        // No part paints a ground across its line, which would hide what stands beside it, as the party's
        // signature beside the authorised signatory of an acknowledgement.
        for (const auto& page : outputs.canvases.back().pages()) {
            for (const auto& mark : page) {
                if (const auto* box = std::get_if<platform::BoxMark>(&mark)) {
                    EXPECT_FALSE(box->filled) << static_cast<char>(document.kind);
                }
            }
        }
        print_documents(engine, prompter, {document}, {.type = PrintType::Word});
        EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
        // The lines of the body are typed in too: the bill of the slip and of the acknowledgement.
        if (document.kind == Kind::DuesSlip || document.kind == Kind::Acknowledgement) {
            EXPECT_TRUE(outputs.word.contains("A/1")) << static_cast<char>(document.kind);
        }
    }
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

/// The texts drawn on a page, trimmed.
std::vector<std::string> texts_on(const platform::Page& page) {
    std::vector<std::string> texts;
    for (const auto& mark : page)
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            texts.push_back(text->text.trimmed().toStdString());
    return texts;
}

/// A party's list of 70 bills does not fit one page: it goes on to a new page with its heading and captions,
/// on drawn pages and on the text printer alike, and the foot of the first page keeps its closing rule and
/// "Continued...." on the sheet.
TEST_F(DocumentFormats, ALongListOfBillsGoesOnToANewPageWithItsHeadingAndCaptions) {
    const auto bill = books.sale(asha, "2025-04-01").line("Zinc", 5, "100.00").set("bill_no", "A/1").save();
    PartyBillsDocument bills{asha, QDate(2025, 5, 10), 3, {}};
    bills.bills.assign(70, {bill.key, "A/1", QDate(2025, 4, 1), {}, asha, bill.total, true});
    const struct {
        Kind kind;
        QString number;
        std::string heading, caption;
    } documents[] = {{Kind::Acknowledgement, {}, "ACKNOWLEDGEMENT", "Cases"},
                     {Kind::DuesSlip, "3", "DUES SLIP", "Due Date"}};
    for (const auto& document : documents) {
        SCOPED_TRACE(document.heading);
        const Document printed{document.kind, asha, document.number, Source::Saved, bills};
        print_documents(engine, prompter, {printed}, {.type = PrintType::Pdf});
        const auto& canvas = outputs.canvases.back();
        // 70 lines of 10 points below the heading run past the 1,123 units of an A4 page, not past two.
        ASSERT_EQ(canvas.pages().size(), 2u);
        const double foot = canvas.format().size().height();
        for (const auto& mark : canvas.pages()[0])
            if (const auto* text = std::get_if<platform::TextMark>(&mark)) {
                EXPECT_LE(text->at.y() + text->font.line_height(), foot) << text->text.toStdString();
            }
        EXPECT_THAT(texts_on(canvas.pages()[0]), Contains("Continued...."));
        // The closing rule ends with the table, where the rules around its captions end, not at the page's
        // edge.
        std::vector<double> ends;
        for (const auto& mark : canvas.pages()[0])
            if (const auto* line = std::get_if<platform::LineMark>(&mark); line && line->line.dy() == 0)
                ends.push_back(line->line.x2());
        ASSERT_GE(ends.size(), 3u);
        EXPECT_THAT(ends, ::testing::Each(ends.front()));
        const auto second = texts_on(canvas.pages()[1]);
        EXPECT_THAT(second, Contains(document.heading));
        EXPECT_THAT(second, Contains(HasSubstr("Asha Medicals")));
        EXPECT_THAT(second, Contains(document.caption));
        if (!document.number.isEmpty()) {
            EXPECT_THAT(second, Contains("No.3 Continued"));
        }

        // On the text printer the page of 72 lines breaks before its foot, and the next one opens alike.
        const auto lines = print(printed);
        const auto at = std::find(lines.begin(), lines.end(), "Continued on Page 2");
        ASSERT_NE(at, lines.end());
        EXPECT_THAT(std::vector(at, lines.end()), Contains(document.heading));
        EXPECT_THAT(std::vector(at, lines.end()), Contains(HasSubstr("Asha Medicals")));
        EXPECT_THAT(std::vector(at, lines.end()), Contains(HasSubstr(document.caption)));
        outputs.saved.clear();

        // In Word the page of 63 lines turns before its foot too, and the next one opens alike.
        print_documents(engine, prompter, {printed}, {.type = PrintType::Word});
        const auto pages = outputs.word.split(R"(<w:br w:type="page"/>)");
        ASSERT_EQ(pages.size(), 2);
        EXPECT_THAT(pages[0].toStdString(), HasSubstr("Continued...."));
        for (const std::string& text : {document.heading, std::string("Asha Medicals"), document.caption})
            EXPECT_THAT(pages[1].toStdString(), HasSubstr(text));
    }
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

/// An acknowledgement of 48 bills takes 64 lines in Word: eight of the heading and captions, the 48 bills and
/// eight of the foot (the rule, the total, the amount in words, "Received the above bills.", the firm, two
/// blank lines and the signatures), one more than the 63 of an A4 page. The last bill goes on to the next
/// page with the foot, under the heading, rather than the foot alone without one.
TEST_F(DocumentFormats, InWordTheFootOfAnAcknowledgementGoesOnWithItsLastBill) {
    const auto bill = books.sale(asha, "2025-04-01").line("Zinc", 5, "100.00").set("bill_no", "A/1").save();
    PartyBillsDocument bills{asha, QDate(2025, 5, 10), 3, {}};
    bills.bills.assign(48, {bill.key, "A/1", QDate(2025, 4, 1), {}, asha, bill.total, true});
    print_documents(engine, prompter, {{Kind::Acknowledgement, asha, {}, Source::Saved, bills}},
                    {.type = PrintType::Word});
    const auto pages = outputs.word.split(R"(<w:br w:type="page"/>)");
    ASSERT_EQ(pages.size(), 2);
    for (qsizetype at = 0; at < pages.size(); ++at) {
        // A one-row table is a line; the paragraph of the page break, a point high, is not.
        static const QRegularExpression table(R"(<w:tbl>.*?</w:tbl>)");
        QString page = pages[at];
        const auto tables = page.count("<w:tbl>");
        page.replace(table, "");
        EXPECT_LE(page.count("<w:p>") + tables - (at + 1 < pages.size() ? 1 : 0), 63) << at + 1;
    }
    EXPECT_THAT(pages[1].toStdString(), HasSubstr("ACKNOWLEDGEMENT"));
    EXPECT_THAT(pages[1].toStdString(), HasSubstr("A/1"));
    EXPECT_THAT(pages[1].toStdString(), HasSubstr("Received the above bills."));
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

/// The dues slip's lines of the heading and the foot span its table of 65 characters: in text none runs past
/// them, as "Date     : 10/05/2025" did to the page's 72; in Word, where the table's 65 characters of
/// 10-point Courier New are 65 x 6 = 390 points (7,800 twentieths), not the 65 x 7.2 = 468 of the page's
/// width at ten characters an inch.
TEST_F(DocumentFormats, TheLinesOfADuesSlipSpanItsTableInTextAndInWord) {
    const auto bill = books.sale(asha, "2025-04-01").line("Zinc", 5, "100.00").set("bill_no", "A/1").save();
    PartyBillsDocument bills{asha, QDate(2025, 5, 10), 3, {}};
    bills.bills.push_back({bill.key, "A/1", QDate(2025, 4, 1), {}, asha, bill.total, true});
    const Document slip{Kind::DuesSlip, asha, "3", Source::Saved, bills};
    EXPECT_THAT(print(slip), Contains(HasSubstr("Date     : 10/05/2025")));
    for (const auto& line : outputs.saved.back().lines)
        EXPECT_LE(line.text().trimmed().size(), 65) << line.text().toStdString();
    print_documents(engine, prompter, {slip}, {.type = PrintType::Word});
    static const QRegularExpression grid("<w:tblGrid>(.*?)</w:tblGrid>"), column("w:w=\"(\\d+)\"");
    int tables = 0;
    for (auto found = grid.globalMatch(outputs.word); found.hasNext(); ++tables) {
        int width = 0;
        for (auto each = column.globalMatch(found.next().captured(1)); each.hasNext();)
            width += each.next().captured(1).toInt();
        EXPECT_NEAR(width, 7800, 2);
    }
    EXPECT_GE(tables, 5);
}

/// Where a drawn text ends on the right, and where its middle stands.
double right_end(const platform::TextMark& text) {
    switch (text.align) {
    case platform::Align::Right: return text.at.x() + text.width;
    case platform::Align::Centre: return text.at.x() + (text.width + text.font.width_of(text.text)) / 2;
    case platform::Align::Left: break;
    }
    return text.at.x() + text.font.width_of(text.text);
}

/// Drawn, a ready-made format lays its page out over its table: the rows set to the right end where the
/// table's rules end, and its headings stand over the table's middle, however much narrower than the page's
/// width the table is (the dues slip's 65 characters of 8 units against the page's 72 of 10).
TEST_F(DocumentFormats, OnDrawnPagesTheRowsOfAReadyMadeFormatStandOverItsTable) {
    const auto bill = books.sale(asha, "2025-04-01").line("Zinc", 5, "100.00").set("bill_no", "A/1").save();
    PartyBillsDocument bills{asha, QDate(2025, 5, 10), 3, {}};
    bills.bills.push_back({bill.key, "A/1", QDate(2025, 4, 1), {}, asha, bill.total, true});
    const int quotation = books.insert(
        "quotation", {{"party", "Ravi Kumar"}, {"ref_no", "Q/7"}, {"cmnt1", "Helmet"}, {"price1", 750}});
    const struct {
        Document document;
        std::vector<QString> right, centred;
    } cases[] = {
        {{Kind::DuesSlip, asha, "3", Source::Saved, bills},
         {"Date     : 10/05/2025", "For, Dunmarrow Pharma", "Authorised Signatory"},
         {"DUES SLIP", "Dunmarrow Pharma"}},
        {{Kind::Acknowledgement, asha, {}, Source::Saved, bills},
         {"For, Dunmarrow Pharma", "Authorised Signatory"},
         {"ACKNOWLEDGEMENT"}},
        {load_document(year, Kind::Quotation, quotation),
         {"For, Dunmarrow Pharma", "Authorised Signatory"},
         {}},
    };
    for (const auto& [document, right, centred] : cases) {
        SCOPED_TRACE(static_cast<char>(document.kind));
        print_documents(engine, prompter, {document}, {.type = PrintType::Pdf});
        const auto& page = outputs.canvases.back().pages().front();
        double left = 1e9, end = 0;
        for (const auto& mark : page)
            if (const auto* line = std::get_if<platform::LineMark>(&mark); line && line->line.dy() == 0) {
                left = std::min(left, line->line.x1());
                end = std::max(end, line->line.x2());
            }
        ASSERT_GT(end, left);
        int found = 0;
        for (const auto& mark : page) {
            const auto* text = std::get_if<platform::TextMark>(&mark);
            if (!text)
                continue;
            if (std::find(right.begin(), right.end(), text->text.trimmed()) != right.end()) {
                ++found;
                EXPECT_NEAR(right_end(*text), end, 1.0) << text->text.toStdString();
            }
            if (std::find(centred.begin(), centred.end(), text->text.trimmed()) != centred.end()) {
                ++found;
                const double middle = right_end(*text) - text->font.width_of(text->text.trimmed()) / 2;
                EXPECT_NEAR(middle, (left + end) / 2, 1.0) << text->text.toStdString();
            }
        }
        EXPECT_EQ(found, static_cast<int>(right.size() + centred.size()));
    }
}

} // namespace
} // namespace billprint

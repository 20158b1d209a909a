#include "billprint/engine/composer.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/lower_portion.h"
#include "billprint/engine/print_run.h"
#include "billprint/engine/totals_block.h"
#include "billprint/engine_fixture.h"
#include "billprint/values/printed_values.h"
#include "platform/text_printing.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

namespace billprint {
namespace {

using ::testing::ElementsAreArray;

/// Keeps the drawn pages that the engine saves.
struct KeepingOutputs : fixtures::RecordingOutputs {
    std::vector<platform::Canvas> canvases;
    std::optional<QString> save_pages(const platform::Canvas& canvas, PageFile kind, const QString& stem,
                                      bool mail) override {
        canvases.push_back(canvas);
        return RecordingOutputs::save_pages(canvas, kind, stem, mail);
    }
    QString word;
    platform::WordDocument::Page word_page;
    QString save_word(const platform::WordDocument& document, const QString& stem) override {
        word = document.body();
        word_page = document.page();
        return RecordingOutputs::save_word(document, stem);
    }
};

/// A company with its ready-made formats, printing through the real values, composition and item table.
struct WholeBill : ::testing::Test {
    TestCompany company;
    samples::Books books{company.db()};
    ScriptedPrompter prompter;
    KeepingOutputs outputs;
    Year year = company.year();
    PrintedValues values{year, prompter};
    DocumentComposer composer{year, values, prompter};
    BillPrint engine{
        {year, company.master(), prompter, outputs, values, composer, "/dev/null", 10, "DESK1", 7}};

    int asha = books.customer("Asha Medicals", {{"address1", "MG Road"}, {"gstin", "27ASHAM1234F1Z5"}});

    /// Ten at 100 with 18% GST and five at 20 with 12%: taxable 1000 and 100, GST 180 and 12, 1292 in all.
    samples::Saved two_rate_sale(const QString& bill_no) {
        return books.sale(asha, "2025-04-10")
            .line("Zinc 20", 10, "100.00", samples::Gst{18})
            .line("Paracip 500", 5, "20.00", samples::Gst{12})
            .set("bill_no", bill_no)
            .save();
    }

    /// Prints into a text file, giving its lines.
    std::vector<QString> text_of(const Document& document, const QString& pages = {}) {
        print_documents(engine, prompter, {document}, {.type = PrintType::TextFile, .pages = pages});
        EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
        std::vector<QString> lines;
        if (!outputs.saved.empty())
            for (const auto& line : outputs.saved.back().lines)
                lines.push_back(line.text());
        return lines;
    }
    /// Draws on pages, giving every text drawn.
    std::vector<QString> drawn_of(const Document& document) {
        print_documents(engine, prompter, {document}, {.type = PrintType::Pdf});
        std::vector<QString> texts;
        if (!outputs.canvases.empty())
            for (const auto& page : outputs.canvases.back().pages())
                for (const auto& mark : page)
                    if (const auto* text = std::get_if<platform::TextMark>(&mark))
                        texts.push_back(text->text.trimmed());
        return texts;
    }
    /// Gives the ready-made formats text pages of `lines` lines.
    void short_pages(int lines) {
        company.db().exec("UPDATE bil_form SET descr = ? WHERE fld_name = 'MPAGE_LENGTH'",
                          {QString::number(lines)});
    }
};

bool has_line(const std::vector<QString>& lines, const QString& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(part); });
}

QString line_with(const std::vector<QString>& lines, const QString& part) {
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(part); });
    return found == lines.end() ? QString() : found->simplified();
}

TEST_F(WholeBill, ASaleBillPrintsItsLinesTaxesAndFinalAmountToTextAndToPages) {
    const auto sale = two_rate_sale("41");
    const Document document = load_document(year, Kind::Sale, sale.key, "41");
    const auto lines = text_of(document);
    EXPECT_THAT(line_with(lines, "Zinc 20").toStdString(), ::testing::EndsWith("1000.00 1180.00"));
    EXPECT_THAT(line_with(lines, "Paracip 500").toStdString(), ::testing::EndsWith("100.00 112.00"));
    // The summary by rate: taxable value, SGST and CGST of each.
    EXPECT_TRUE(line_with(lines, "18.00%").startsWith("18.00% 1000.00 90.00 90.00"));
    EXPECT_TRUE(line_with(lines, "12.00%").startsWith("12.00% 100.00 6.00 6.00"));
    EXPECT_TRUE(has_line(lines, "FINAL AMOUNT       1,292.00"));
    EXPECT_TRUE(has_line(lines, "ONE THOUSAND TWO HUNDRED NINETY TWO"));
    EXPECT_TRUE(has_line(lines, "For, Test Traders"));
    EXPECT_TRUE(has_line(lines, "E.&O.E."));

    // The same amounts stand on the drawn pages and in the Word document.
    const auto texts = drawn_of(document);
    print_documents(engine, prompter, {document}, {.type = PrintType::Word});
    for (const char* amount : {"1000.00", "1180.00", "100.00", "112.00", "1,292.00"}) {
        EXPECT_TRUE(has_line(texts, amount)) << amount;
        EXPECT_TRUE(outputs.word.contains(amount)) << amount;
    }
    for (const char* text : {"E.&O.E.", "For, Test Traders", "Authorised Signatory"})
        EXPECT_TRUE(has_line(texts, text)) << text;
    // Nothing is painted over the parts beside a right-aligned one.
    for (const auto& mark : outputs.canvases.back().pages().front()) {
        if (const auto* text = std::get_if<platform::TextMark>(&mark)) {
            EXPECT_FALSE(text->background.isValid()) << text->text.toStdString();
        }
        EXPECT_FALSE(std::holds_alternative<platform::BoxMark>(mark) &&
                     std::get<platform::BoxMark>(mark).filled);
    }
}

TEST_F(WholeBill, AReturnBesideARoundedBillComesOffAtWhatTheBooksCreditForIt) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc 20", 2, "635.90").rounded().save();
    const auto returned = books.return_beside(sale, asha, "2025-04-10").line("Zinc 20", 1, "127.19").save();
    const Document document = load_document(year, Kind::Sale, sale.key);
    const auto after_credit_note = [&] {
        const auto lines = text_of(document);
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                       [](const QString& line) { return line.contains("FINAL AMOUNT"); });
        return last == lines.rend() ? QString() : last->simplified();
    };
    // 1,271.80 is billed as 1,272.00; the return is not rounded, and its 127.19 comes off whole.
    EXPECT_EQ(after_credit_note(), "FINAL AMOUNT 1144.81");
    company.db().exec("UPDATE return1 SET rounded = 'Y', amount = 127 WHERE return_no = ?", {returned.key});
    EXPECT_EQ(after_credit_note(), "FINAL AMOUNT 1145.00");
}

TEST_F(WholeBill, APageRangeGivesTheFullPrintsLinesOfThosePagesAndEachPageNamesTheNext) {
    short_pages(30);
    auto bill = books.sale(asha, "2025-04-10").set("bill_no", "42");
    for (int n = 1; n <= 40; ++n)
        bill.line("Item " + QString::number(n), 1, "10.00", samples::Gst{12});
    const Document document = load_document(year, Kind::Sale, bill.save().key, "42");
    const auto full = text_of(document);
    ASSERT_GT(full.size(), 60u);
    // Each page is filled to its 30 lines and says which page follows.
    int continued = 0;
    for (std::size_t at = 0; at < full.size(); ++at)
        if (full[at].contains("Continued on Page ")) {
            ++continued;
            EXPECT_EQ(full[at].trimmed(), "Continued on Page " + QString::number(continued + 1));
            EXPECT_EQ(at / 30, static_cast<std::size_t>(continued - 1)) << at;
        }
    ASSERT_GE(continued, 2);
    for (int page = 1; page <= continued + 1; ++page) {
        const std::vector<QString> expected(full.begin() + (page - 1) * 30,
                                            full.begin() + std::min<std::size_t>(page * 30, full.size()));
        EXPECT_THAT(text_of(document, QString::number(page)), ElementsAreArray(expected)) << "page " << page;
    }
    EXPECT_THAT(text_of(document, "2-"), ElementsAreArray(full.begin() + 30, full.end()));
    // Every page but the last totals itself; the last ends in the bill's total: 40 x 10 with 12% GST.
    EXPECT_TRUE(has_line(full, "FINAL AMOUNT         448.00"));
    const auto texts = drawn_of(document);
    EXPECT_TRUE(has_line(texts, "448.00"));
}

TEST_F(WholeBill, ALongBillRunsOnToAFreshPageWithItsHeaderAndEndsWithItsTotals) {
    auto bill = books.sale(asha, "2025-04-10").set("bill_no", "43");
    for (int n = 1; n <= 90; ++n)
        bill.line("Item " + QString::number(n), 1, "10.00", samples::Gst{12});
    const Document document = load_document(year, Kind::Sale, bill.save().key, "43");
    const auto texts = drawn_of(document);
    ASSERT_EQ(outputs.canvases.back().pages().size(), 2u);
    const auto& second = outputs.canvases.back().pages()[1];
    std::vector<QString> on_second;
    for (const auto& mark : second)
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            on_second.push_back(text->text.trimmed());
    EXPECT_TRUE(has_line(on_second, "43 Continued"));
    EXPECT_TRUE(has_line(on_second, "TAX INVOICE"));
    EXPECT_TRUE(has_line(on_second, "1,008.00")); // 90 x 10 and 12% GST
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Item " + QString::number(n)), 1) << n;

    // The foot of the first page keeps its closing rule and "Continued...." on the sheet, 1,123 units of A4
    // high, above a bottom margin of four lines; both end where the rule under the captions ends, with the
    // Amount column, not at the page's right edge beyond it.
    const auto& first = outputs.canvases.back().pages()[0];
    const double foot = outputs.canvases.back().format().size().height();
    std::vector<QLineF> rules;
    const platform::TextMark* continued = nullptr;
    for (const auto& mark : first) {
        if (const auto* line = std::get_if<platform::LineMark>(&mark); line && line->line.dy() == 0)
            rules.push_back(line->line);
        if (const auto* text = std::get_if<platform::TextMark>(&mark)) {
            EXPECT_LE(text->at.y() + text->font.line_height(), foot - 40) << text->text.toStdString();
            if (text->text.trimmed() == "Continued....")
                continued = text;
        }
    }
    ASSERT_GE(rules.size(), 3u);
    for (const auto& rule : rules)
        EXPECT_DOUBLE_EQ(rule.x2(), rules.front().x2());
    ASSERT_NE(continued, nullptr);
    EXPECT_DOUBLE_EQ(continued->at.x() + continued->width, rules.front().x2());
}

TEST_F(WholeBill, TheTotalsAndTheLowerPortionTakeTheLinesThatTheirMeasureCounted) {
    const auto sale = two_rate_sale("44");
    text_of(load_document(year, Kind::Sale, sale.key, "44"));
    // Again on the state that the print left, on a fresh page: the measure of each block, then its print.
    auto& context = engine.context();
    for (const bool totals : {true, false}) {
        const auto run = [&](Pass pass) {
            if (totals)
                final_amt_print(context, pass, TotalsMode::Full, company.db(), prompter);
            else
                lower_print(context, pass, values, prompter);
        };
        context.copy.mto_prn = 0;
        context.copy.mline_printed = 0;
        run(Pass::Measure);
        const int measured = context.copy.mto_prn;
        const std::size_t before = context.tprn1.lines().size();
        run(Pass::Print);
        EXPECT_GT(measured, 1) << totals;
        EXPECT_EQ(context.tprn1.lines().size() - before, static_cast<std::size_t>(measured)) << totals;
    }
    // On pages the measure is the height that the print moves down.
    drawn_of(load_document(year, Kind::Sale, sale.key, "44"));
    for (const bool totals : {true, false}) {
        const auto run = [&](Pass pass) {
            // Each pass of the totals starts from the line height that the composition gives it.
            if (totals) {
                context.copy.mlf = 12;
                final_amt_print(context, pass, TotalsMode::Full, company.db(), prompter);
            } else {
                lower_print(context, pass, values, prompter);
            }
        };
        context.ors->cur_top = 100;
        context.copy.xtheight = 0;
        run(Pass::Measure);
        const double measured = context.copy.xtheight;
        const double top = context.ors->cur_top;
        run(Pass::Print);
        EXPECT_GT(measured, 10) << totals;
        EXPECT_NEAR(context.ors->cur_top - top, measured, 0.01) << totals;
    }
}

TEST_F(WholeBill, OnHalfPagesALongBillRunsOnHalfByHalfWithEachItemOnce) {
    company.db().exec("DELETE FROM bil_form WHERE fld_name = 'BILL_ON_FULL_PG'");
    company.db().exec("UPDATE bil_form SET descr = '3' WHERE fld_name = 'FULL_PG_STYLE'");
    auto bill = books.sale(asha, "2025-04-10").set("bill_no", "45");
    for (int n = 1; n <= 100; ++n)
        bill.line("Item " + QString::number(n), 1, "10.00", samples::Gst{12});
    const auto texts = drawn_of(load_document(year, Kind::Sale, bill.save().key, "45"));
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Item " + QString::number(n)), 1) << n;
    EXPECT_GE(std::count_if(texts.begin(), texts.end(),
                            [](const QString& text) { return text.contains("45 Continued"); }),
              2);
    // Two halves of the first sheet, the upper half of the second; no text below the foot of its A4 page.
    EXPECT_EQ(outputs.canvases.back().pages().size(), 2u);
    for (const auto& page : outputs.canvases.back().pages())
        for (const auto& mark : page) {
            if (const auto* text = std::get_if<platform::TextMark>(&mark)) {
                EXPECT_LT(text->at.y(), 1123) << text->text.toStdString();
            }
        }
    EXPECT_TRUE(has_line(texts, "1,120.00")); // 100 x 10 and 12% GST
}

const platform::TextMark* mark_with(const platform::Page& page, const QString& part) {
    for (const auto& mark : page)
        if (const auto* text = std::get_if<platform::TextMark>(&mark); text && text->text.contains(part))
            return text;
    return nullptr;
}

/// The horizontal lines of a page, as their height and their two ends.
std::vector<QLineF> rules_of(const platform::Page& page, bool horizontal) {
    std::vector<QLineF> rules;
    for (const auto& mark : page)
        if (const auto* line = std::get_if<platform::LineMark>(&mark))
            if ((line->line.y1() == line->line.y2()) == horizontal)
                rules.push_back(line->line);
    return rules;
}

TEST_F(WholeBill, OnAPageTheTaxSummaryStandsBelowARuleInAClosedBoxOfThePagesOwnFont) {
    print_documents(engine, prompter, {load_document(year, Kind::Sale, two_rate_sale("41").key, "41")},
                    {.type = PrintType::Pdf});
    ASSERT_FALSE(outputs.canvases.empty());
    const auto& page = outputs.canvases.back().pages().front();
    const auto* last_item = mark_with(page, "Paracip 500");
    const auto* heading = mark_with(page, "TAXABLE");
    const auto* last_rate = mark_with(page, "12.00%");
    const auto* words = mark_with(page, "Rs.ONE THOUSAND");
    const auto* firm = mark_with(page, "For, Test Traders");
    const auto* signatory = mark_with(page, "Authorised Signatory");
    ASSERT_TRUE(last_item && heading && last_rate && words && firm && signatory);
    // The format's own font: Courier New of 7 points, as the item table and the totals beside it.
    EXPECT_EQ(heading->font.family.toUpper(), "COURIER NEW");
    EXPECT_EQ(heading->font.points, 7);
    EXPECT_EQ(last_rate->font, heading->font);
    EXPECT_EQ(last_item->font.points, 7);
    EXPECT_EQ(mark_with(page, "Goods Value")->font.points, 7);

    const double item_bottom = last_item->at.y() + last_item->font.line_height();
    const auto across = rules_of(page, true);
    const auto down = rules_of(page, false);
    // A rule across the item table closes it, and the summary's box begins under it, on all four sides.
    const auto under_items = std::find_if(across.begin(), across.end(), [&](const QLineF& rule) {
        return rule.y1() >= item_bottom && rule.y1() < heading->at.y() && rule.length() > 600;
    });
    EXPECT_NE(under_items, across.end());
    const auto top = std::find_if(across.begin(), across.end(), [&](const QLineF& rule) {
        return rule.y1() >= item_bottom && rule.y1() < heading->at.y() && rule.length() < 600;
    });
    const auto bottom = std::find_if(across.begin(), across.end(), [&](const QLineF& rule) {
        return rule.y1() >= last_rate->at.y() + heading->font.line_height() - 1;
    });
    ASSERT_NE(top, across.end());
    ASSERT_NE(bottom, across.end());
    const double right = heading->at.x() + heading->font.width_of(heading->text);
    int sides = 0;
    for (const QLineF& side : down)
        if (std::min(side.y1(), side.y2()) <= top->y1() && std::max(side.y1(), side.y2()) >= bottom->y1() &&
            (side.x1() <= heading->at.x() || side.x1() >= right))
            ++sides;
    EXPECT_EQ(sides, 2);
    // The words stand below the box, and the signatory leaves room to sign under the firm.
    EXPECT_GT(words->at.y(), bottom->y1());
    EXPECT_GE(signatory->at.y() - firm->at.y(), 3 * firm->font.line_height());
}

/// A page in a font of varying widths keeps the summary's figures in columns: its size, in a face of one
/// width.
TEST_F(WholeBill, OnAPageInAFontOfVaryingWidthsTheTaxSummaryKeepsItsColumns) {
    company.db().exec(
        "UPDATE bil_form SET descr = 'ARIAL' WHERE for_name = 'GST Invoice' AND fld_name = 'FONTNAME'");
    print_documents(engine, prompter, {load_document(year, Kind::Sale, two_rate_sale("42").key, "42")},
                    {.type = PrintType::Pdf});
    ASSERT_FALSE(outputs.canvases.empty());
    const auto& page = outputs.canvases.back().pages().front();
    const auto* heading = mark_with(page, "TAXABLE");
    const auto* first = mark_with(page, "18.00%");
    const auto* second = mark_with(page, "12.00%");
    ASSERT_TRUE(heading && first && second);
    EXPECT_EQ(first->font.points, 7);
    // "  18.00%      1000.00" over "  12.00%       100.00": the taxable amounts end one under the other.
    const auto end_of = [](const platform::TextMark& line, const QString& amount) {
        return line.at.x() + line.font.width_of(line.text.left(line.text.indexOf(amount) + amount.size()));
    };
    EXPECT_DOUBLE_EQ(end_of(*first, "1000.00"), end_of(*second, "100.00"));
}

/// Prints to the text printer, giving the lines that it took.
std::vector<platform::PrintLine> printed_on_text_printer(WholeBill& bill, const Document& document) {
    bill.company.db().exec("UPDATE ask_field SET dmp_installed = 'Y'");
    Year text_year = bill.company.year();
    PrintedValues text_values{text_year, bill.prompter};
    DocumentComposer text_composer{text_year, text_values, bill.prompter};
    BillPrint printer{{text_year, bill.company.master(), bill.prompter, bill.outputs, text_values,
                       text_composer, "/dev/null", 10, "DESK1", 7}};
    print_documents(printer, bill.prompter, {document}, {.type = PrintType::TextPrinter});
    return bill.outputs.printed.empty() ? std::vector<platform::PrintLine>{}
                                        : bill.outputs.printed.back().lines;
}

/// The width in inches of the widest line that a dot-matrix printer sets from `bytes`: ten characters to the
/// inch in pica, twelve in elite, 17.14 and 20 condensed, half as many in double width.
double widest_inches(const QByteArray& bytes) {
    double widest = 0, x = 0;
    int pitch = 10;
    bool condensed = false, doubled = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == 27 && i + 1 < bytes.size()) {
            const char code = bytes[++i];
            if (code == 'P' || code == 'M')
                pitch = code == 'P' ? 10 : 12;
            else if (code == 'W' && i + 1 < bytes.size())
                doubled = bytes[++i] == '1' || bytes[i] == 1;
            else if (code == '-' || code == 'x' || code == 'k')
                ++i;
        } else if (c == 15 || c == 18) {
            condensed = c == 15;
        } else if (c == '\n') {
            x = 0;
        } else if (c >= 32) {
            const double per_inch = (condensed ? (pitch == 10 ? 17.14 : 20.0) : pitch) / (doubled ? 2 : 1);
            x += 1 / per_inch;
            widest = std::max(widest, x);
        }
    }
    return widest;
}

TEST_F(WholeBill, OnTheTextPrinterEveryLineOfALongBillKeepsWithinEightyColumns) {
    auto bill = books.sale(asha, "2025-04-10").set("bill_no", "45");
    for (int n = 1; n <= 75; ++n)
        bill.line("Item " + QString::number(n), 1, "10.00", samples::Gst{12});
    const auto lines = printed_on_text_printer(*this, load_document(year, Kind::Sale, bill.save().key, "45"));
    ASSERT_FALSE(lines.empty());
    std::vector<QString> texts;
    for (const auto& line : lines)
        texts.push_back(line.text());
    // Seventy-two lines a page: the bill runs on to a second, whose captions stand between their rules again.
    EXPECT_TRUE(has_line(texts, "Continued on Page 2"));
    EXPECT_TRUE(has_line(texts, "Item 75"));
    // Eight inches of an 80-column carriage hold every line, the rules of the second page among them.
    EXPECT_LE(widest_inches(platform::printer_bytes(lines)), 8.0);
}

/// On the text printer the ready-made invoice prints its totals condensed, as its item table, blanks and all:
/// FINAL AMOUNT and its figure, and every other total, end with the Amount column, 129 condensed characters
/// or 7.53 inches from the left, where at pica they ended at 7.56 inches and stood 1.5 times as large, and
/// with pica blanks before condensed figures between 7.43 and 7.66.
TEST_F(WholeBill, OnTheTextPrinterTheTotalsStandCondensedAndEndWithTheAmountColumn) {
    const auto lines =
        printed_on_text_printer(*this, load_document(year, Kind::Sale, two_rate_sale("41").key, "41"));
    const auto line_of = [&](const QString& part) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const platform::PrintLine& line) {
            return line.text().contains(part);
        });
        return found == lines.end() ? platform::PrintLine() : *found;
    };
    const auto item = line_of("Zinc 20"), final_amount = line_of("FINAL AMOUNT");
    ASSERT_FALSE(final_amount.text().isEmpty());
    const double table = widest_inches(platform::printer_bytes({item}));
    EXPECT_NEAR(table, 129 / 17.14, 0.01);
    EXPECT_NEAR(widest_inches(platform::printer_bytes({final_amount})), table, 0.01);
    for (const char* total : {"Goods Value", "SGST   ", "CGST   "}) {
        ASSERT_FALSE(line_of(total).text().isEmpty()) << total;
        EXPECT_NEAR(widest_inches(platform::printer_bytes({line_of(total)})), table, 0.01) << total;
    }
    const QByteArray bytes = platform::printer_bytes({final_amount});
    const auto at = bytes.indexOf("FINAL AMOUNT");
    EXPECT_GT(bytes.lastIndexOf('\x0f', at), bytes.lastIndexOf('\x12', at));
}

/// A bill of 110 lines on text pages of 72: the totals go on to the last page with the amount in words and
/// the signature below them, which no page holds alone, and each further page names the bill as "Contd...46
/// Continued", without the mark of the part that turned the page. A designed format, which the program did
/// not bring, keeps the marks.
TEST_F(WholeBill, OnTheTextPrinterALongBillKeepsItsTotalsWithItsFootAndNamesItselfPlainly) {
    auto bill = books.sale(asha, "2025-04-10").set("bill_no", "46");
    for (int n = 1; n <= 110; ++n)
        bill.line("Item " + QString::number(n), 1, "10.00", samples::Gst{12});
    const Document document = load_document(year, Kind::Sale, bill.save().key, "46");
    const auto pages_of = [&] {
        std::vector<std::vector<QString>> pages(1);
        for (const auto& line : printed_on_text_printer(*this, document)) {
            if (pages.back().size() == 72)
                pages.emplace_back();
            pages.back().push_back(line.text().trimmed());
        }
        return pages;
    };
    const auto pages = pages_of();
    ASSERT_GE(pages.size(), 3u);
    for (const auto& page : pages) {
        EXPECT_EQ(has_line(page, "Rs.ONE THOUSAND"), has_line(page, "FINAL AMOUNT"));
        for (const QString& text : page)
            if (text.contains("Continued") && !text.startsWith("Continued on Page")) {
                EXPECT_THAT(text.toStdString(),
                            ::testing::MatchesRegex("Contd\\.\\.\\.46 Continued( from Page [0-9])?"));
            }
    }
    company.db().exec("DELETE FROM definedformat WHERE for_name = 'GST Invoice'");
    EXPECT_TRUE(has_line(pages_of()[1], "Contd.../J46 Continued"));
}

/// Bills of 20 to 34 lines on text pages of 40: some run on by their items, some by their totals. Every
/// page's header stands as the first page's, the bill's number beside the party, whichever part turned it,
/// though the firm's name at the foot is wider than the number's block, and no rule is wider than the table.
TEST_F(WholeBill, OnTheTextPrinterEveryPageHeaderStandsAsTheFirst) {
    short_pages(40);
    company.db().exec("UPDATE compinfo SET prn_cname = 'Test Pharmaceutical Distributors'");
    auto bill = books.sale(asha, "2025-04-10").set("bill_no", "47");
    for (int n = 1; n <= 34; ++n) {
        bill.line("Item " + QString::number(n), 1, "10.00", samples::Gst{12});
        if (n < 20)
            continue;
        auto copy = bill;
        const auto lines = printed_on_text_printer(*this, load_document(year, Kind::Sale, copy.save().key));
        std::vector<qsizetype> number_at;
        for (const auto& line : lines)
            if (const auto at = line.text().indexOf("No.   : 47"); at >= 0)
                number_at.push_back(at);
        ASSERT_FALSE(number_at.empty()) << n;
        EXPECT_THAT(number_at, ::testing::Each(number_at.front())) << n << " lines";
        // The rule that closes a page is the table's, of 129 condensed characters, 7.53 inches.
        for (const auto& line : lines)
            if (line.text().startsWith("-----")) {
                EXPECT_LE(widest_inches(platform::printer_bytes({line})), 129 / 17.14 + 0.01) << n;
            }
    }
}

TEST_F(WholeBill, OnTheTextPrinterTheSummaryIsBoxedAndTheLowerPortionGoesBackToItsPitch) {
    const auto lines =
        printed_on_text_printer(*this, load_document(year, Kind::Sale, two_rate_sale("41").key, "41"));
    ASSERT_FALSE(lines.empty());
    std::vector<QString> texts;
    for (const auto& line : lines)
        texts.push_back(line.text());
    const auto heading = std::find_if(texts.begin(), texts.end(),
                                      [](const QString& text) { return text.contains("|   TAXABLE  |"); });
    ASSERT_NE(heading, texts.begin());
    ASSERT_NE(heading, texts.end());
    // Two rates: the heading and their lines between bars, a rule of 49 dashes above and below.
    EXPECT_TRUE((heading - 1)->contains(QString(49, '-'))) << (heading - 1)->toStdString();
    EXPECT_TRUE((heading + 3)->startsWith(QString(49, '-'))) << (heading + 3)->toStdString();
    // The rule under the items comes before the totals, a line of the table's width.
    const auto rule =
        std::find_if(texts.begin(), heading, [](const QString& text) { return text == QString(129, '-'); });
    EXPECT_NE(
        std::find_if(rule + 1, heading, [](const QString& text) { return text.contains("Goods Value"); }),
        heading);
    // After the summary's lines, condensed pitch ends before the amount in words.
    const QByteArray bytes = platform::printer_bytes(lines);
    const auto words = bytes.indexOf("Rs.ONE THOUSAND");
    ASSERT_GT(words, 0);
    EXPECT_GT(bytes.lastIndexOf('\x12', words), bytes.lastIndexOf('\x0f', words));
}

/// The texts of the paragraphs and cells of a Word document's body, in their order.
std::vector<QString> word_texts(const QString& body) {
    std::vector<QString> texts;
    static const QRegularExpression paragraph(R"(<w:p>(.*?)</w:p>)"),
        text(R"(<w:t xml:space="preserve">([^<]*)</w:t>)");
    for (auto each = paragraph.globalMatch(body); each.hasNext();) {
        QString line;
        for (auto match = text.globalMatch(each.next().captured(1)); match.hasNext();)
            line += match.next().captured(1).replace("&amp;", "&");
        texts.push_back(line);
    }
    return texts;
}

/// The Word document's pages, each as the texts of its lines: a paragraph's, or a one-row table's cells.
std::vector<std::vector<QString>> word_pages(const QString& body) {
    std::vector<std::vector<QString>> pages;
    static const QRegularExpression table(R"(<w:tbl>.*?</w:tbl>)");
    for (QString page : body.split(R"(<w:br w:type="page"/>)")) {
        for (auto match = table.match(page); match.hasMatch(); match = table.match(page)) {
            QString cells;
            for (const QString& cell : word_texts(match.captured()))
                cells += cell + " ";
            page.replace(match.capturedStart(), match.capturedLength(),
                         R"(<w:p><w:t xml:space="preserve">)" + cells.toHtmlEscaped() + "</w:t></w:p>");
        }
        pages.push_back(word_texts(page));
    }
    return pages;
}

/// Word gives a bill the look of its drawn page: the A4 sheet that the ready-made format names, 210 by 297
/// millimetres or 595 by 842 points; the final amount in bold, as its row says; the tax summary in a box; and
/// rules as wide as the item table's 129 characters, not the 135 of the page's width.
TEST_F(WholeBill, InWordABillTakesTheSheetBoldBoxAndRulesOfItsDrawnPage) {
    print_documents(engine, prompter, {load_document(year, Kind::Sale, two_rate_sale("41").key, "41")},
                    {.type = PrintType::Word});
    EXPECT_EQ(outputs.word_page.width, 595);
    EXPECT_EQ(outputs.word_page.height, 842);
    static const QRegularExpression bold_final(
        R"(<w:r><w:rPr>(?:(?!</w:rPr>).)*<w:b/>(?:(?!</w:rPr>).)*</w:rPr><w:t xml:space="preserve">FINAL AMOUNT)");
    EXPECT_TRUE(bold_final.match(outputs.word).hasMatch());
    const auto texts = word_texts(outputs.word);
    EXPECT_THAT(line_with(texts, "18.00%").toStdString(), ::testing::StartsWith("| 18.00% |"));
    EXPECT_THAT(line_with(texts, "TAXABLE").toStdString(), ::testing::StartsWith("| GST | TAXABLE |"));
    int rules = 0;
    for (const QString& text : texts)
        if (!text.isEmpty() && text.count('_') == text.size()) {
            ++rules;
            EXPECT_EQ(text.size(), 129);
        }
    EXPECT_GE(rules, 3);
}

/// A bill of 110 lines in Word fills its A4 pages of 63 lines and goes on to further pages, each opening as
/// the drawn pages do: the continuation line, the firm, the title and the captions; each page but the last
/// closes with a rule and "Continued....", and every item stands once.
TEST_F(WholeBill, InWordALongBillGoesOnToPagesThatOpenWithItsHeaderAndCaptions) {
    auto bill = books.sale(asha, "2025-04-10").set("bill_no", "44");
    for (int n = 1; n <= 110; ++n)
        bill.line("Item " + QString::number(n), 1, "10.00", samples::Gst{12});
    print_documents(engine, prompter, {load_document(year, Kind::Sale, bill.save().key, "44")},
                    {.type = PrintType::Word});
    const auto pages = word_pages(outputs.word);
    ASSERT_GE(pages.size(), 2u);
    int items = 0;
    for (std::size_t at = 0; at < pages.size(); ++at) {
        SCOPED_TRACE(at + 1);
        const auto& page = pages[at];
        EXPECT_LE(page.size(), 63u);
        EXPECT_TRUE(has_line(page, "Taxable"));
        if (at > 0) {
            EXPECT_EQ(page.front(), "Contd...44 Continued");
            EXPECT_TRUE(has_line(page, "Test Traders"));
            EXPECT_TRUE(has_line(page, "TAX INVOICE"));
        }
        if (at + 1 < pages.size()) {
            EXPECT_EQ(page.back().trimmed(), "Continued....");
            EXPECT_EQ(page.back().size(), 129);
        }
        for (const QString& text : page)
            items += text.contains(QRegularExpression("Item \\d+ ")) ? 1 : 0;
    }
    EXPECT_EQ(items, 110);
    EXPECT_TRUE(has_line(pages.back(), "FINAL AMOUNT"));
}

/// The column after the last letter of the first text that holds `part`; -1 when none does.
int end_in(const std::vector<QString>& texts, const QString& part) {
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(part); });
    return found == texts.end()
               ? -1
               : static_cast<int>(found->trimmed().size() + found->indexOf(found->trimmed()));
}

TEST_F(WholeBill, InWordTheCaptionsAndTheTotalsEndWithTheirColumns) {
    print_documents(engine, prompter, {load_document(year, Kind::Sale, two_rate_sale("41").key, "41")},
                    {.type = PrintType::Word});
    const auto texts = word_texts(outputs.word);
    const QString item = line_with(texts, "Zinc 20"), captions = line_with(texts, "Taxable");
    const auto end_of = [&](const QString& part) { return end_in(texts, part); };
    // The item line, its caption and the totals under the amount column end in the same column, all in
    // one font of 7 points.
    const int amount_end = end_of("Zinc 20");
    EXPECT_GT(amount_end, 100);
    EXPECT_EQ(end_of("Amount"), amount_end) << captions.toStdString();
    EXPECT_EQ(end_of("Goods Value"), amount_end);
    EXPECT_EQ(end_of("FINAL AMOUNT"), amount_end);
    EXPECT_FALSE(item.isEmpty());
}

/// The widths of the cells of each one-row table of a Word document's body, in twentieths of a point.
std::vector<int> word_table_widths(const QString& body) {
    std::vector<int> widths;
    static const QRegularExpression table(R"(<w:tblGrid>(.*?)</w:tblGrid>)"),
        column(R"x(<w:gridCol w:w="(\d+)")x");
    for (auto grid = table.globalMatch(body); grid.hasNext();) {
        int width = 0;
        for (auto cell = column.globalMatch(grid.next().captured(1)); cell.hasNext();)
            width += cell.next().captured(1).toInt();
        widths.push_back(width);
    }
    return widths;
}

TEST_F(WholeBill, InWordTheHeadingAndTheFootEndWithTheItemTable) {
    print_documents(engine, prompter, {load_document(year, Kind::Sale, two_rate_sale("41").key, "41")},
                    {.type = PrintType::Word});
    // The item line of 129 characters of 7 points (4.2 points each) ends at 541.8 points (10,836 twentieths),
    // and so does every line of the heading and the foot, within the format's page of 76 characters at ten
    // an inch (547.2 points) and an A4 page of 595 points whose margins of 18 leave 559 for them.
    const auto widths = word_table_widths(outputs.word);
    ASSERT_GE(widths.size(), 5u);
    for (const int width : widths)
        EXPECT_NEAR(width, 10836, 1);
}

TEST_F(WholeBill, ACreditNotePrintsInItsReadyMadeFormat) {
    const auto note = books.sale_return(asha, "2025-04-12")
                          .line("Zinc 20", 2, "100.00", samples::Gst{18})
                          .set_line("bill_no", "41")
                          .set_line("bill_date", "20250410")
                          .save();
    Document document = load_document(year, Kind::Return, note.key);
    document.kind = return_kind(std::get<ReturnDocument>(document.rows).header);
    const auto lines = text_of(document);
    EXPECT_TRUE(has_line(lines, "CREDIT NOTE"));
    EXPECT_THAT(line_with(lines, "Zinc 20").toStdString(), ::testing::EndsWith("200.00 236.00"));
    // The line names the sale bill that it was returned from, under its captions.
    EXPECT_TRUE(has_line(lines, "Bill No.  Bill Dt."));
    EXPECT_THAT(line_with(lines, "Zinc 20").toStdString(), ::testing::HasSubstr(" 41 10/04/25 2 "));
    EXPECT_TRUE(has_line(lines, "NET AMOUNT         236.00")) << line_with(lines, "AMOUNT").toStdString();
    const auto texts = drawn_of(document);
    EXPECT_TRUE(has_line(texts, "236.00"));
}

TEST_F(WholeBill, APurchasePrintsItsOwnLinesAndNotItsGoodsMovedToAnotherGodown) {
    format::Row assignment;
    assignment.fld_name = "PURCHASE";
    assignment.descr = "GST Invoice";
    assignment.prn_order = 1;
    company.db().insert(assignment);
    const int supplier = books.supplier("Sun Pharma", {{"gstin", "27SUNPH1234F1Z5"}});
    const auto bought =
        books.purchase(supplier, "2025-04-05").line("Zinc 20", 10, "80.00", samples::Gst{18}).save();
    // Four of the ten go to another godown: the batch moved there keeps the purchase's number.
    books.transfer(books.godown("Annex"), "2025-04-08").line("Zinc 20", 4).from(bought.batches[0]).save();
    const auto lines = text_of(load_document(year, Kind::Purchase, bought.key));
    // Ten at 80.00 with 18% GST: 800.00 and 144.00 of tax, 944.00 in all, on one line (the moved four
    // added a second line of 320.00).
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& line) { return line.contains("Zinc 20"); }),
              1);
    EXPECT_EQ(line_with(lines, "Zinc 20"), "1 Zinc 20 10 0 18 944.00");
    EXPECT_EQ(line_with(lines, "FINAL AMOUNT"), "FINAL AMOUNT 944.00");
}

TEST_F(WholeBill, ADeductionWithGstComesOffWithItsTaxAsTheBillWasStored) {
    const int discount = books.expense("Trade Discount");
    const auto sale = books.sale(asha, "2025-04-10")
                          .line("Zinc 20", 10, "100.00", samples::Gst{18})
                          .charge(discount, "-100.00", samples::Gst{18})
                          .set("bill_no", "42")
                          .save();
    // 1000.00 and 180.00 of GST, less 100.00 and its 18.00: 1062.00, as stored.
    ASSERT_EQ(sale.total, Decimal("1062.00"));
    const auto lines = text_of(load_document(year, Kind::Sale, sale.key, "42"));
    EXPECT_EQ(line_with(lines, "FINAL AMOUNT"), "FINAL AMOUNT 1,062.00");
    EXPECT_TRUE(line_with(lines, "18.00%").startsWith("18.00% 900.00 81.00 81.00"))
        << line_with(lines, "18.00%").toStdString();
}

TEST_F(WholeBill, AnOrderSlipTotalsTheGstOfItsLines) {
    format::Row assignment;
    assignment.fld_name = "ORD_FROM_PARTY";
    assignment.descr = "GST Invoice";
    assignment.prn_order = 1;
    company.db().insert(assignment);
    const int zinc = books.item_code("Zinc 20");
    const int order = books.insert(
        "order1", {{"date", "20250410"}, {"ledcode", asha}, {"ref_no", "OR/5"}, {"ent_type", "O"}});
    // 11 for 110.00 with 13.20 of GST and 5.00 off: 118.20; 11 with a deal of 10 + 1, 110.00 and 12.25 of
    // GST: 100.00 + 12.25 = 112.25.
    books.insert("order2", {{"order_no", order},
                            {"item_code", zinc},
                            {"quantity", 11},
                            {"pur_price", 110},
                            {"vat_amt", "13.20"},
                            {"gst", 12},
                            {"disc_per_amt", "5.00"}});
    books.insert("order2", {{"order_no", order},
                            {"item_code", zinc},
                            {"quantity", 11},
                            {"pur_price", 110},
                            {"free", "10"},
                            {"deal", "1"},
                            {"vat_amt", "12.25"},
                            {"gst", 12}});
    const auto lines = text_of(load_document(year, Kind::Order, order));
    EXPECT_THAT(line_with(lines, "FINAL AMOUNT").toStdString(), ::testing::EndsWith("FINAL AMOUNT 230.45"));
    // Both lines at 12%: 210.00 taxable in all, 12.725 of SGST and of CGST.
    EXPECT_TRUE(line_with(lines, "12.00%").startsWith("12.00%")) << line_with(lines, "%").toStdString();
}

/// A bill T/1 of 400 at 25,000 (1,00,00,000) with a credit note CN/905 of 6 at 25,000 (1,50,000) set against
/// it, whose notes the ready-made invoice deducts; gives the bill as printed.
Document crore_less_a_note(WholeBill& bill) {
    const auto sale = bill.books.sale(bill.asha, "2025-04-10")
                          .line("Zinc 20", 400, "25000.00")
                          .set("bill_no", "T/1")
                          .save();
    const auto note = bill.books.sale_return(bill.asha, "2025-04-12")
                          .line("Zinc 20", 6, "25000.00")
                          .set("credit_nt", 1)
                          .set("cn_no", 905)
                          .save();
    bill.books.set_return_against_sale(note.key, sale.key, note.total);
    bill.company.db().exec("INSERT INTO bil_form (for_name, fld_name, descr, `portion`, print_it) "
                           "VALUES ('GST Invoice', 'ADJDETONBILL', '1', 'M', 'Y')");
    return load_document(bill.year, Kind::Sale, sale.key, "T/1");
}

/// A bill of a crore less a credit note of 1,50,000 set against it, in the ready-made invoice: each total
/// stands a blank from its caption, and the note's line and the amount then payable take the final amount
/// row's picture, grouped as the bill's other figures: 1,00,00,000 - 1,50,000 = 98,50,000.
TEST_F(WholeBill, ACreditNoteOffABillOfACroreTakesTheFinalAmountRowsPicture) {
    const auto lines = text_of(crore_less_a_note(*this));
    EXPECT_EQ(line_with(lines, "Goods Value"), "Goods Value 1,00,00,000.00");
    EXPECT_EQ(line_with(lines, "Less Credit Note"), "Less Credit Note CN/905 dated 12/04/25 1,50,000.00");
    EXPECT_EQ(line_with(lines, "FINAL AMOUNT"), "FINAL AMOUNT 98,50,000.00");
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

/// The same bill in Word: the note's line and the amount then payable end where the goods value and the item
/// table's amount column end, the payable in bold, grouped in lakhs: 1,00,00,000 - 1,50,000 = 98,50,000.
TEST_F(WholeBill, InWordACreditNoteOffABillOfACroreEndsWithTheAmountColumn) {
    print_documents(engine, prompter, {crore_less_a_note(*this)}, {.type = PrintType::Word});
    const auto texts = word_texts(outputs.word);
    EXPECT_EQ(line_with(texts, "Goods Value"), "Goods Value 1,00,00,000.00");
    EXPECT_EQ(line_with(texts, "Less Credit Note"), "Less Credit Note CN/905 dated 12/04/25 1,50,000.00");
    EXPECT_EQ(line_with(texts, "FINAL AMOUNT"), "FINAL AMOUNT 98,50,000.00");
    // The item table is 129 characters wide; each of the three lines ends at its last.
    for (const char* text : {"Goods Value", "Less Credit Note", "FINAL AMOUNT"})
        EXPECT_EQ(end_in(texts, text), 129) << text;
    static const QRegularExpression bold_payable(
        R"(<w:b/>(?:(?!</w:rPr>).)*</w:rPr><w:t xml:space="preserve">FINAL AMOUNT  98,50,000.00)");
    EXPECT_TRUE(bold_payable.match(outputs.word).hasMatch());
    EXPECT_TRUE(has_line(texts, "Rs.NINETY EIGHT LAKH FIFTY THOUSAND"));
}

} // namespace
} // namespace billprint

/*
 * Checks how the heading rows of a bill become text lines, drawn marks or Word tables. The fixture
 * puts the rows into context.form and calls upper_print, which picks the rows of the wanted block
 * and joins those of one line; heading_text, tested directly as well, makes the text of a single
 * row. Text lines land in context.tprn1, drawn output on the canvas in context.ors, and Word
 * output in the document that context.word points to. State such as the start code and the width
 * of the right-hand block lives in context.copy and is used or changed by the print.
 */
#include "billprint/engine/context.h"
#include "billprint/engine/upper_portion.h"
#include "billprint/format_rows.h"
#include "platform/word_document.h"
#include "support/scripted_prompter.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using platform::Code;
using ::testing::ElementsAre;

/// A heading row that shows a value after its caption.
format::Row value_row(int line, const QString& name, const QString& caption = {}, char align = 'L') {
    // The value is shown only with chk_fld at 'Y'; without it the row prints its caption alone.
    auto row = RowBuilder('U', name, line).printed().text(caption).aligned_to(align);
    row.row.chk_fld = 'Y';
    return row;
}

// The defaults give "Asha Medicals", 13 letters, "S/12", 4 letters, and a page 40 wide, from which
// the expected blanks are worked out. The date is left unset, so MDATE serves throughout as the
// field with no value.
struct Heading : ::testing::Test {
    PrintContext context;
    ScriptedPrompter prompter;

    Heading() {
        context.header.party.party_name = "Asha Medicals";
        context.header.document.mbill_no = "S/12";
        context.frame.mpage_wid = 40;
    }
    std::vector<QString> print(std::vector<format::Row> rows, Block block = Block::Upper) {
        context.form = format::Format("F", std::move(rows));
        upper_print(context, block, prompter);
        std::vector<QString> texts;
        for (const auto& line : context.tprn1.lines())
            texts.push_back(line.line.text());
        return texts;
    }
};

// The caption is trimmed and the row's own counts supply the blanks: 2 before it, 1 between
// caption and value, 1 at the end. A field without a value drops its caption too. Amounts print
// without decimals, 12.5 as 13, and one of six digits shows five stars instead of a cut number.
TEST_F(Heading, RowTextsTakeTheirValuesOrNothing) {
    PrintContext& c = context;
    c.amounts.gprd_amt = Decimal("12.5");
    c.amounts.gnet_amt = Decimal("123456");
    auto caption = value_row(1, "MBILL_NO", " No. ");
    caption.trail_spc = 1;
    caption.lead_spc = 2;
    caption.last_spc = 1;
    EXPECT_EQ(heading_text(c, caption), "  No. S/12 ");
    EXPECT_EQ(heading_text(c, value_row(1, "MDATE", "Date")), "");
    EXPECT_EQ(heading_text(c, value_row(1, "GPRD_AMT")), "13");
    EXPECT_EQ(heading_text(c, value_row(1, "GNET_AMT")), "*****");
    EXPECT_EQ(heading_text(c, RowBuilder('U', "", 1).printed().text(" TAX INVOICE ")), "TAX INVOICE");
    auto unchecked = value_row(1, "MBILL_NO", "No.");
    unchecked.chk_fld = ' ';
    EXPECT_EQ(heading_text(c, unchecked), "No.");
    // The last argument asks for the value even though chk_fld does not.
    EXPECT_EQ(heading_text(c, unchecked, true), "No.S/12");
}

// Centred, 13 letters on 40 columns leave 27 blanks, of which 13 go before the text. The
// right-hand text of 7 letters follows 32 blanks and so ends at 39, one short of the page.
TEST_F(Heading, LinesAlignAndTheRightBlockEndsOneColumnEarly) {
    auto right = value_row(2, "MBILL_NO", "No:", 'R');
    right.sub_align = ' ';
    auto hidden = value_row(3, "MBILL_NO", "Hidden wide caption", 'R');
    hidden.print_it = 'N';
    EXPECT_THAT(print({value_row(1, "PARTY_NAME", "", 'C'), right, hidden}),
                ElementsAre(QString(13, ' ') + "Asha Medicals", QString(32, ' ') + "No:S/12"));
    // The hidden row has the longer text but does not widen the block: 7 is the length of
    // "No:S/12".
    EXPECT_EQ(context.copy.max_width, 7);
}

TEST_F(Heading, LeftAndRightPartsOfOneLine) {
    auto right = value_row(1, "MBILL_NO", "", 'R');
    right.sub_align = 'R';
    // The line is filled up to 39 columns, so 39 - 13 - 4 = 22 blanks part the two texts.
    EXPECT_THAT(print({value_row(1, "PARTY_NAME"), right}),
                ElementsAre("Asha Medicals" + QString(39 - 13 - 4, ' ') + "S/12"));
}

/// The blanks before a row part it from the row before it on its line: after a row that printed nothing, as
/// an empty post office before " Dist.", the row opens the line without them; the first row of a line keeps
/// its blanks, which indent it.
TEST_F(Heading, ARowAfterAnEmptyOneOfItsLineOpensItWithoutTheBlanksBetweenThem) {
    // Two rows on one line: the first may be empty and may be indented, the second has one blank
    // before it. The three calls cover an empty first row, a filled one, and a filled one with an
    // indent of 3.
    const auto line_of = [](int order, const QString& first_name, int indent) {
        auto first = value_row(order, first_name, "P.O.");
        first.sub_order = 1;
        first.lead_spc = indent;
        auto second = value_row(order, "PARTY_NAME", "Dist.");
        second.sub_order = 2;
        second.lead_spc = 1;
        return std::vector{first, second};
    };
    auto rows = line_of(1, "MDATE", 0);
    for (auto row : line_of(2, "MBILL_NO", 0))
        rows.push_back(row);
    for (auto row : line_of(3, "MBILL_NO", 3))
        rows.push_back(row);
    EXPECT_THAT(print(rows), ElementsAre("Dist.Asha Medicals", "P.O.S/12 Dist.Asha Medicals",
                                         "   P.O.S/12 Dist.Asha Medicals"));
}

// The second row asks for a rule before it but has no value, so neither its text nor its rule
// appears. A rule that belonged to an empty line would otherwise stand directly under the first
// line's closing one.
TEST_F(Heading, HiddenLinesWriteNothingAndRulesFrameTheOthers) {
    auto ruled = value_row(1, "PARTY_NAME");
    ruled.line_bef = 'Y';
    ruled.line_after = 'Y';
    auto empty = value_row(2, "MDATE");
    empty.line_bef = 'Y';
    context.frame.mpage_wid = 80;
    context.frame.is_preview = true;
    EXPECT_THAT(print({ruled, empty}), ElementsAre(QString(95, '-'), "Asha Medicals", QString(95, '-')));
}

// Codes at one position keep their order: the start code comes first, then the width, then bold.
// The closing codes stand at 13, right after the last letter, where the width goes back to Pica.
// The start code is used up by the first line, so the second has no codes.
TEST_F(Heading, CodesOnlyOnTheTextPrinterAndTheStartCodeOnce) {
    auto bold = value_row(1, "PARTY_NAME");
    bold.bold = 'Y';
    bold.text_wid = "96(C)";
    context.copy.kstart_code = {Code::Pica};
    print({bold, value_row(2, "MBILL_NO")});
    const auto& first = context.tprn1.lines()[0].line;
    EXPECT_EQ(
        first.codes(),
        (std::vector<platform::PrintLine::PlacedCode>{
            {0, Code::Pica}, {0, Code::Elite}, {0, Code::BoldOn}, {13, Code::Pica}, {13, Code::BoldOff}}));
    EXPECT_TRUE(context.tprn1.lines()[1].line.codes().empty());
    EXPECT_EQ(context.tprn1.lines()[0].portion, 'U');

    context.tprn1.clear();
    context.frame.is_preview = true;
    context.copy.kstart_code.clear();
    // The page header block takes its rows by portion 'V', and its lines carry that letter in
    // tprn1.
    bold.portion = 'V';
    print({bold}, Block::PageHeader);
    ASSERT_EQ(context.tprn1.lines().size(), 1u);
    EXPECT_TRUE(context.tprn1.lines()[0].line.codes().empty());
    EXPECT_EQ(context.tprn1.lines()[0].portion, 'V');
}

// Printing starts with page 2 and this is page 1. Its lines must still be counted, or the page
// would end in the wrong place, and the start code counts as used although nothing was written.
TEST_F(Heading, PagesOutsideTheRangeCountTheirLinesAndUseTheStartCode) {
    context.frame.mpage_no = 1;
    context.frame.mstart_pg = 2;
    context.copy.kstart_code = {Code::Pica};
    print({value_row(1, "PARTY_NAME"), value_row(2, "MBILL_NO")});
    EXPECT_TRUE(context.tprn1.empty());
    EXPECT_EQ(context.copy.mline_printed, 2);
    EXPECT_TRUE(context.copy.kstart_code.empty());
}

// A row with xcord starts at that column whatever stands there: of "Asha Medicals" only the first
// 10 letters remain. With nothing before it, the row is brought to its column by 10 blanks.
TEST_F(Heading, AFixedColumnCutsTheTextBeforeIt) {
    auto fixed = value_row(1, "MBILL_NO");
    fixed.xcord = "10";
    auto late = value_row(2, "MBILL_NO");
    late.xcord = "3";
    EXPECT_THAT(print({value_row(1, "PARTY_NAME"), fixed}), ElementsAre("Asha MedicS/12"));
    context.tprn1.clear();
    EXPECT_THAT(print({fixed}), ElementsAre(QString(10, ' ') + "S/12"));
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

// Turns the same fixture to drawn pages. It runs after the base constructor, so the values set
// there still hold unless replaced here.
struct DrawnHeading : Heading {
    DrawnHeading() {
        context.run.mdos_wind = OutputKind::Pages;
        context.ors.emplace(platform::PageFormat{});
        context.frame.mleft_margin = 20;
        context.frame.mrspg_wid = 707;
        context.copy.max_width = 100;
    }
    // Gives copies of the marks of one kind, in the order drawn and from the first page only; a
    // mark that moved to a later page is not found.
    template <class Mark>
    std::vector<Mark> marks() const {
        std::vector<Mark> found;
        for (const auto& mark : context.ors->canvas().pages().front())
            if (const auto* wanted = std::get_if<Mark>(&mark))
                found.push_back(*wanted);
        return found;
    }
};

// A row that describes a box or a vertical rule rather than text. Its measures travel in the
// value, and print_it is left blank.
format::Row special(const QString& name, int order, int sub_order, const QString& descr = {}) {
    auto row = fixtures::RowBuilder('U', name, order, sub_order).value(descr);
    row.row.print_it = ' ';
    return row;
}

TEST_F(DrawnHeading, PartsOfALineShareARowAndTheRightBlockStartsAtOneEdge) {
    auto right = value_row(1, "MBILL_NO", "", 'R');
    print({value_row(1, "PARTY_NAME"), right, value_row(2, "MBILL_NO", "", 'C')});
    const auto texts = marks<platform::TextMark>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].at, QPointF(20, 0));
    // The right-hand block starts at 700 less the max_width of 100, so at 600, and not where the
    // short "S/12" would have to start to end at the edge.
    EXPECT_EQ(texts[1].at, QPointF(700 - 100, 0));
    EXPECT_GT(texts[2].at.y(), 0);
    const double width = platform::Font{.family = "COURIER NEW"}.width_of("S/12");
    EXPECT_DOUBLE_EQ(texts[2].at.x(), (700 - width) / 2);
}

// The number does not fit in a 32-bit int. The first line comes before the space and must stay
// where it is; where the second ends up is left open, so only the first is checked.
TEST_F(DrawnHeading, SpaceAfterALineIsBoundedWhateverTheDesignerHolds) {
    format::Row spaced = value_row(1, "PARTY_NAME");
    spaced.below_fld = "99999999999";
    print({spaced, value_row(2, "MBILL_NO")});
    const auto texts = marks<platform::TextMark>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].at, QPointF(20, 0));
}

// The boxes share one edge at (707 - 20) / 2 = 343.5, with no gap or overlap between them. The two
// vertical rules differ in the letter that ends their value, which ties them to certain pages, so
// on page 2 just one of them is drawn.
TEST_F(DrawnHeading, BoxesOverTheSameLinesMeetHalfWayAndRulesKeepToTheirPages) {
    context.frame.mpage_no = 2;
    context.ors->cur_top = 50;
    print({special("BOX1", 1, 2), special("BOX2", 1, 2), value_row(1, "PARTY_NAME"), value_row(2, "MBILL_NO"),
           special("U_VER_LINE1", 0, 0, "  10  20 300F"), special("U_VER_LINE2", 0, 0, "  10  40 300X")});
    const auto boxes = marks<platform::BoxMark>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].box.left(), 20);
    EXPECT_EQ(boxes[0].box.right(), (707 - 20) / 2.0);
    EXPECT_EQ(boxes[1].box.left(), (707 - 20) / 2.0);
    EXPECT_EQ(boxes[1].box.right(), 707);
    const auto lines = marks<platform::LineMark>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line.x1(), 40);
}

TEST_F(DrawnHeading, WordTypesEachLineAsATableRow) {
    platform::WordDocument word;
    context.run.mdos_wind = OutputKind::Pages;
    context.run.word = true;
    context.word = &word;
    // Word output goes to the document instead of the canvas, so the print has to manage without
    // context.ors.
    context.ors.reset();
    print({value_row(1, "PARTY_NAME"), value_row(1, "MBILL_NO", "", 'C'),
           value_row(1, "MBILL_NO", "No.", 'R'), value_row(2, "PARTY_NAME"),
           value_row(2, "MBILL_NO", "", 'R')});
    // Each line is a table of its own: three cells for the first and two for the second.
    EXPECT_EQ(word.body().count("<w:tbl>"), 2);
    EXPECT_EQ(word.body().count("<w:tc>"), 5);
    // The right-hand parts of the two lines are one block, as on drawn pages: cells of the width of its wider
    // line, in which both texts start together.
    std::vector<int> widths;
    // The pattern holds a bracket followed by a quote, which would end a plain raw string, hence
    // the x in the delimiter.
    static const QRegularExpression cell(R"x(<w:tcW w:w="(\d+)")x");
    for (auto match = cell.globalMatch(word.body()); match.hasNext();)
        widths.push_back(match.next().captured(1).toInt());
    ASSERT_EQ(widths.size(), 5u);
    // Cells come in document order, so 2 and 4 are the right-hand cells of the first and second
    // line. Four of the five texts are set left; the centred one is the exception.
    EXPECT_EQ(widths[2], widths[4]);
    EXPECT_EQ(word.body().count(R"(<w:jc w:val="left"/></w:pPr><w:r><w:rPr><w:rFonts w:ascii="COURIER NEW")"),
              4);
}

TEST_F(DrawnHeading, AWordRowTakesTheRuleBelowAsItsLineStandsWhenItsFirstPartPrints) {
    platform::WordDocument word;
    context.run.mdos_wind = OutputKind::Pages;
    context.run.word = true;
    context.word = &word;
    context.ors.reset();
    // Works on a copy of the row, so the rule is set without touching the row handed in.
    auto ruled = [](format::Row row, char rule) {
        row.line_after = rule;
        return row;
    };
    // The two lines are mirror images: in the first the left part asks for the rule, in the second
    // the right part does. Only the first line gets one, because the part printed first decides
    // for the whole table row.
    print({ruled(value_row(1, "PARTY_NAME"), 'Y'), ruled(value_row(1, "MBILL_NO", "", 'R'), 'N'),
           ruled(value_row(2, "PARTY_NAME"), 'N'), ruled(value_row(2, "MBILL_NO", "", 'R'), 'Y')});
    const QString& body = word.body();
    ASSERT_EQ(body.count("<w:tbl>"), 2);
    EXPECT_EQ(body.count("<w:bottom "), 1);
    // The border must come before the start of the second table, which puts it in the first.
    EXPECT_LT(body.indexOf("<w:bottom "), body.indexOf("<w:tbl>", body.indexOf("<w:tbl>") + 1));
}

} // namespace
} // namespace billprint

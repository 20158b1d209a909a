/*
 * Checks the heading above a bill's item table, both as text lines and on drawn pages. The
 * fixture's print puts caption rows ('H') and column rows ('M') into a Format, runs
 * print_prod_header on the shared PrintContext and returns the texts gathered in tprn1. The
 * context lasts for the whole test, so lines, counts and rules from one print are still there at
 * the next unless the test clears them.
 */
#include "billprint/engine/column_header.h"
#include "billprint/engine/context.h"
#include "billprint/engine/width_codes.h"
#include "billprint/format_rows.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;
using platform::Code;
using ::testing::ElementsAre;

// A sub_order of 2 puts the caption on the heading's second line, at the column given by place.
format::Row caption(int place, const QString& text, int width, int sub_order = 0) {
    return RowBuilder('H', "COL", place, sub_order).printed().text(text).column(width);
}

struct Header : ::testing::Test {
    PrintContext context;

    // Without det_fnd the heading prints no lines, as the test of a note without lines shows.
    Header() { context.copy.det_fnd = true; }
    std::vector<QString> print(std::vector<format::Row> rows) {
        context.form = format::Format("F", std::move(rows));
        print_prod_header(context);
        std::vector<QString> texts;
        for (const auto& line : context.tprn1.lines())
            texts.push_back(line.line.text());
        return texts;
    }
};

TEST_F(Header, CaptionsOnTwoLinesBetweenRules) {
    auto first = caption(1, "Item", 6);
    first.trail_spc = 3;
    auto quantity = RowBuilder('M', "QUANTITY", 2).column(5).blanks(0, 2);
    // The rules span the columns with their blanks: 6 + 3 + 5 + 2 = 16. "Quantity" is cut to its 5
    // places, and "in packs" starts after 9 blanks, the first column's 6 + 3.
    EXPECT_THAT(
        print({setting("LINE_BEF_HD", "1"), setting("LINE_AFT_HD", "1"), first, caption(2, "Quantity", 5),
               caption(2, "in packs", 8, 2), RowBuilder('M', "ITEM_NAME", 1).column(6).blanks(0, 3),
               quantity}),
        ElementsAre(QString(16, '-'), "Item     Quant", QString(9, ' ') + "in packs", QString(16, '-')));
    EXPECT_THAT(context.tprn1.lines(), ::testing::Each(::testing::Field(&PrintedLine::portion, 'D')));
}

TEST_F(Header, BoldCaptionsOnlyOnTheTextPrinter) {
    context.copy.m_headerinbold = 1;
    auto condensed = caption(1, "Item", 4);
    condensed.text_wid = "96(C)";
    print({condensed});
    const auto& codes = context.tprn1.lines().front().line.codes();
    ASSERT_FALSE(codes.empty());
    // Bold opens before the width code and closes last, so it encloses everything else on the
    // line.
    EXPECT_EQ(codes.front().code, Code::BoldOn);
    EXPECT_EQ(codes.back().code, Code::BoldOff);
    EXPECT_EQ(codes[1].code, Code::Elite);

    // The earlier line must go first, or front() would find it again with its codes.
    context.tprn1.clear();
    context.frame.is_preview = true;
    print({condensed});
    EXPECT_TRUE(context.tprn1.lines().front().line.codes().empty());
}

TEST_F(Header, LinesOfSkippedPagesAreCountedAndANoteWithoutLinesGetsNoHeader) {
    context.frame.mstart_pg = 2;
    print({setting("LINE_BEF_HD", "1"), caption(1, "Item", 4), RowBuilder('M', "ITEM_NAME", 1).column(4)});
    EXPECT_TRUE(context.tprn1.empty());
    // The rule and the caption line make 2, counted though neither was stored.
    EXPECT_EQ(context.copy.mline_printed, 2);

    context.copy.det_fnd = false;
    // Emptied so that the four dashes below can come only from the second print: the rule is built
    // even when no heading prints.
    context.columns.mhor1_line = {};
    print({caption(1, "Item", 4), RowBuilder('M', "ITEM_NAME", 1).column(4)});
    EXPECT_EQ(context.copy.mline_printed, 2);
    EXPECT_EQ(context.columns.mhor1_line.text(), "----");
}

TEST_F(Header, OnPagesTheSecondLineStartsAtTheMargin) {
    context.run.mdos_wind = OutputKind::Pages;
    context.ors.emplace(platform::PageFormat{});
    context.frame.mleft_margin = 20;
    context.frame.mrspg_wid = 700;
    context.copy.mlf = 12;
    auto wide = caption(1, "Item", 10);
    wide.gwid = 150;
    // The second column starts at 20 + 150 = 170, yet "packs" goes back to the margin at 20,
    // unlike the text printer's indented second line.
    print({setting("LINE_BEF_HD", "1"), wide, caption(2, "Qty", 5), caption(2, "packs", 5, 2)});
    std::vector<QPointF> places;
    for (const auto& mark : context.ors->canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            places.push_back(text->at);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].x(), 20);
    EXPECT_EQ(places[1].x(), 170);
    EXPECT_EQ(places[2].x(), 20);
    EXPECT_GT(places[2].y(), places[0].y());
    // The table's rules start two units below the first rule.
    EXPECT_EQ(context.copy.mvline_top, 14);
}

} // namespace
} // namespace billprint

/*
 * Checks the parts that the print engine rests on: finding a context field by its stored name,
 * turning a pitch into printer codes and a width factor, measuring text, and collecting the
 * printed lines. Each works on a PrintContext or a TextLines made in the test, so no database is
 * needed. A pitch leaves its codes and factor in context.copy, where later steps find them.
 */
#include "billprint/engine/context.h"
#include "billprint/engine/names.h"
#include "billprint/engine/width_codes.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using platform::Code;
using platform::Codes;

TEST(Names, StoredNamesReachTheirFieldsBlindToCase) {
    PrintContext context;
    context.header.document.mbill_no = "S/12";
    context.amounts.gprd_amt = Decimal("1250.50");
    context.frame.mpage_no = 3;
    const Names& names = print_names();
    // The lookup ignores case and surrounding blanks. It yields a pointer to the field inside a
    // variant, and text_of and number_of convert from there, so the whole number 3 comes out as
    // the text "3".
    EXPECT_EQ(text_of(names.find(context, u" mBill_No ")), "S/12");
    EXPECT_EQ(number_of(names.find(context, u"GPRD_AMT")), Decimal("1250.50"));
    EXPECT_EQ(text_of(names.find(context, u"MPAGE_NO")), "3");
    EXPECT_EQ(text_of(names.find(context, u"NO_SUCH_VALUE")), "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(names.find(context, u"")));

    // A name reaches the field itself, so whatever sets it is what prints.
    *std::get<QString*>(names.find(context, u"party_name")) = "Asha Medicals";
    EXPECT_EQ(context.header.party.party_name, "Asha Medicals");
}

TEST(WidthCodes, EachCodeGivesItsCodesAndFactor) {
    struct Case {
        const char* stored;
        Codes before, after;
        const char* factor;
    };
    // The codes are compared in sequence, so their order counts: for 66 the condensing that began
    // last ends first. The blanks behind 160(MC) show that trailing blanks do not matter.
    const Case cases[] = {
        {"80(N)", {Code::Pica, Code::CondenseEnd}, {}, "1"},
        {"96(C)", {Code::Elite}, {Code::Pica}, "0.83"},
        {"133(MRC)", {Code::Condense}, {Code::CondenseEnd}, "0.60"},
        {"160(MC)  ", {Code::Elite, Code::Condense}, {Code::Pica, Code::CondenseEnd}, "0.5"},
        {"40(B)", {Code::Widen}, {Code::WidenEnd}, "2"},
        {"48", {Code::Elite, Code::Widen}, {Code::Pica, Code::WidenEnd}, "1.66"},
        {"66", {Code::Widen, Code::Condense}, {Code::CondenseEnd, Code::WidenEnd}, "1.2"},
    };
    for (const auto& c : cases) {
        PrintContext context;
        txt_wid_calc(context, QString(c.stored));
        EXPECT_EQ(context.copy.mprn1_cd, c.before) << c.stored;
        EXPECT_EQ(context.copy.mprn2_cd, c.after) << c.stored;
        EXPECT_EQ(context.copy.xfactor, Decimal(c.factor)) << c.stored;
    }
    // A part of a column counts as a whole one: 8.3 becomes 9, where rounding to the nearest would
    // give 8, and 16.6 becomes 17.
    EXPECT_EQ(columns_taken(10, Decimal("0.83")), 9);
    EXPECT_EQ(columns_taken(10, Decimal("1.66")), 17);
}

TEST(WidthCodes, PreviewTextFileAndUnknownCodes) {
    PrintContext preview;
    preview.frame.is_preview = true;
    preview.copy.mprn1_cd = {Code::BoldOn};
    txt_wid_calc(preview, u"96(C)");
    // A preview does not merely skip the new codes, it also drops those left by an earlier pitch.
    EXPECT_TRUE(preview.copy.mprn1_cd.empty());
    EXPECT_EQ(preview.copy.xfactor, 1);

    PrintContext file;
    file.run.mdos_wind = OutputKind::TextFile;
    txt_wid_calc(file, u"40(B)");
    EXPECT_EQ(file.copy.xfactor, 1);

    PrintContext unknown;
    unknown.copy.xfactor = Decimal("0.5");
    unknown.copy.mprn1_cd = {Code::Elite};
    for (const char* stored : {"", "  ", "72(X)"})
        txt_wid_calc(unknown, QString(stored));
    // An unknown or blank pitch changes nothing, so the one set before it stays in force.
    EXPECT_EQ(unknown.copy.xfactor, Decimal("0.5"));
    EXPECT_EQ(unknown.copy.mprn1_cd, Codes{Code::Elite});
}

TEST(WidthCodes, MeasuringCountsLettersAlike) {
    PrintContext context;
    context.copy.mfont_name = "ARIAL";
    context.copy.mfont_size = 12;
    const double letter = measuring_font("ARIAL", 12, false).width_of("A");
    EXPECT_DOUBLE_EQ(get_text_length(context, 3), 3 * letter);
    context.copy.mstyle = 1;
    // With mstyle at 1 the text is measured in the bold font.
    EXPECT_DOUBLE_EQ(get_text_length(context, 1), measuring_font("ARIAL", 12, true).width_of("A"));
}

TEST(TextLines, LinesOutsideThePageRangeAreCountedNotWritten) {
    PrintContext context;
    context.frame.mstart_pg = 2;
    context.frame.mend_pg = 3;
    for (int page : {1, 2, 3, 4}) {
        context.frame.mpage_no = page;
        context.put_line(QString("page %1").arg(page), 'I', 70 + page);
    }
    // mline_printed counts all four pages, though only pages 2 and 3 are stored; both ends of the
    // range belong to it. The second stored line is from page 3, so its item code is 70 + 3.
    EXPECT_EQ(context.copy.mline_printed, 4);
    ASSERT_EQ(context.tprn1.lines().size(), 2u);
    EXPECT_EQ(context.tprn1.lines()[0].line.text(), "page 2");
    EXPECT_EQ(context.tprn1.lines()[1].portion, 'I');
    EXPECT_EQ(context.tprn1.lines()[1].item_code, 73);
}

TEST(TextLines, ALongLineLosesCharactersButNoCode) {
    TextLines lines;
    lines.append(Code::CondensedOn + platform::PrintLine(QString(260, 'x')) + Code::CondensedOff +
                 Code::BoldOff);
    const auto& line = lines.lines().front().line;
    EXPECT_EQ(line.width(), TextLines::longest);
    // The last two codes stood behind character 260. They move to the new end of the line, so that
    // no print mode stays switched on.
    ASSERT_EQ(line.codes().size(), 3u);
    EXPECT_EQ(line.codes()[2], (platform::PrintLine::PlacedCode{TextLines::longest, Code::BoldOff}));
}

} // namespace
} // namespace billprint

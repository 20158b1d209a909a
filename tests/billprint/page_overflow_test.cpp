/*
 * Drives the print engine at the foot of a page: chk_eject decides whether the bill moves on to a
 * new page, and page_total_values and each_page_total settle and print a page's net amount. The
 * Overflow tests fill a PrintContext by hand, without a database, and count the marks left on its
 * canvas. The PageTotals tests save a document, load it back and point the context at it, so
 * whether it is rounded and what cash was paid come from the stored record, while the page's
 * amounts are set by hand.
 */
#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/page_overflow.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;

struct Overflow : ::testing::Test {
    PrintContext context;
    ScriptedPrompter prompter;

    Overflow() {
        context.run.mdos_wind = OutputKind::Pages;
        // The output has to be emplaced first, because the footer position is written through it.
        context.ors.emplace(platform::PageFormat{});
        context.ors->footer_at = 1000;
        context.frame.mbot_margin_height = 20;
        context.frame.mrspg_wid = 700;
        context.frame.mdoc_no = "S/12";
        context.copy.xtheight = 200;
        context.copy.mlf = 12;
        context.form = format::Format("F", {setting("BILL_ON_FULL_PG", "1")});
    }
    int texts() const {
        int count = 0;
        for (const auto& page : context.ors->canvas().pages())
            for (const auto& mark : page)
                count += std::holds_alternative<platform::TextMark>(mark);
        return count;
    }
};

TEST_F(Overflow, ThePageBreaksWhenTheLastItemsLeaveNoRoomForWhatFollows) {
    // The first call stands lower on the page yet breaks nothing, as three items are still to
    // come. With one left, 850 plus the xtheight of 200 passes the footer at 1000, and page 2
    // starts.
    context.copy.mrest_prod = 3;
    context.ors->cur_top = 900;
    chk_eject(context, prompter, true);
    EXPECT_EQ(context.frame.mpage_no, 1);
    context.copy.mrest_prod = 1;
    context.ors->cur_top = 850;
    chk_eject(context, prompter, true);
    EXPECT_EQ(context.frame.mpage_no, 2);
    EXPECT_EQ(context.ors->canvas().pages().size(), 2u);
    EXPECT_EQ(texts(), 2) << "Continued.... and the continuation line";
}

TEST_F(Overflow, HalfSheetsShareAPage) {
    // This form lacks the BILL_ON_FULL_PG that the fixture sets, so the bill may continue on the
    // second half of a sheet.
    context.form = format::Format("F", {setting("CONTD_TEXT", "")});
    context.copy.mrest_prod = 3;
    // 520 is just past the middle of 1000: mpage_no moves to 2 while the canvas still has one
    // page. At 990 a second canvas page opens and rest_half clears, so mpage_no counts halves
    // here, not sheets.
    context.ors->cur_top = 520;
    chk_eject(context, prompter, true);
    EXPECT_TRUE(context.frame.rest_half);
    EXPECT_EQ(context.ors->canvas().pages().size(), 1u);
    EXPECT_EQ(context.frame.mpage_no, 2);
    context.ors->cur_top = 990;
    chk_eject(context, prompter, true);
    EXPECT_FALSE(context.frame.rest_half);
    EXPECT_EQ(context.ors->canvas().pages().size(), 2u);
    EXPECT_EQ(context.frame.mpage_no, 3);
}

TEST_F(Overflow, EndlessPaperDrawsRulesButNeverBreaks) {
    context.frame.mpage_len = 999;
    // The 0 in the middle draws no rule, which leaves two from the columns; the three L_VER_LINE
    // settings together add just one more.
    context.copy.mvline_aft = {100, 0, 200};
    context.form = format::Format(
        "F", {setting("BILL_ON_FULL_PG", "1"), setting("L_VER_LINE1", "  10  20 300X"),
              setting("L_VER_LINE2", "  10  40 300L"), setting("L_VER_LINE3", "   0  40 300A")});
    context.ors->cur_top = 900;
    chk_eject(context, prompter);
    EXPECT_EQ(context.frame.mpage_no, 1);
    EXPECT_EQ(texts(), 0);
    int lines = 0;
    for (const auto& mark : context.ors->canvas().pages().front())
        lines += std::holds_alternative<platform::LineMark>(mark);
    EXPECT_EQ(lines, 3) << "two column rules and one frame line";
}

TEST(PageTotals, ARoundedSaleRoundsItsPageUp) {
    TestCompany company;
    // Written before the year is taken, since page_total_values gets its rounding style from that
    // year's settings.
    company.db().exec("UPDATE ask_field SET round_style = 'U'");
    const Year year = company.year();
    samples::Books books{company.db()};
    const auto sale =
        books.sale(books.customer("Asha"), "2025-04-10").line("Zinc", 1, 10).rounded().cash(20).save();
    const Document document = load_document(year, Kind::Sale, sale.key);
    PrintContext context;
    // The context holds only a pointer, so the document must outlive every call that uses the
    // context.
    context.document = &document;
    // 120.10 goes up to 121, where the nearest rupee would be 120; mrnd_amt is the 0.90 between
    // them, and 121 less the 20 in cash leaves 101. The 5 below is not added on top: 125.10 would
    // have ended at 126.
    context.amounts.gprd_amt = Decimal("120.10");
    context.amounts.goth_pr_am = 5;
    page_total_values(context, year.settings);
    EXPECT_EQ(context.amounts.mamt_a_rnd, 121);
    EXPECT_EQ(context.settlement.mrnd_amt, Decimal("0.90"));
    EXPECT_EQ(context.settlement.mdues_amt, 101);

    // At a page break the page's net total prints under its column.
    context.form = format::Format("F", {RowBuilder('M', "FIN_AMT", 1).column(10).picture("9999999.99")});
    const format::Row net =
        RowBuilder('L', "MAMT_A_ADLS", 1).printed().text("Page").picture("99999.99").total_under("FIN_AMT");
    auto rows = context.form.rows();
    std::vector<format::Row> all(rows.begin(), rows.end());
    all.push_back(net);
    context.form = format::Format("F", all);
    context.frame.is_preview = true;
    // Runs once the form is complete, because the total row is placed under the FIN_AMT column.
    build_item_columns(context);
    ScriptedPrompter prompter;
    each_page_total(context, year, prompter);
    ASSERT_EQ(context.tprn1.lines().size(), 1u);
    // The picture is eight characters wide, so 121.00 brings two leading spaces of its own.
    EXPECT_EQ(context.tprn1.lines()[0].line.text(), "Page  121.00");
}

TEST(PageTotals, ARoundedReturnRoundsItsPageAsItsFinalAmount) {
    TestCompany company;
    const Year year = company.year();
    samples::Books books{company.db()};
    const auto note =
        books.sale_return(books.customer("Asha"), "2025-04-12").line("Zinc", 1, 10).rounded().save();
    const Document document = load_document(year, Kind::Return, note.key);
    PrintContext context;
    context.document = &document;
    // The kind is set apart from the document, and the two have to agree.
    context.frame.mprog = Kind::Return;
    context.amounts.gprd_amt = Decimal("120.60");
    page_total_values(context, year.settings);
    EXPECT_EQ(context.amounts.mamt_a_rnd, 121) << "to the nearest rupee";
    EXPECT_EQ(context.settlement.mrnd_amt, Decimal("0.40"));
    EXPECT_EQ(context.settlement.mdues_amt, 121) << "a return pays no cash";
}

TEST(PageTotals, ALabourBillRoundsItsPagesOnlyWhenItsCardIsRounded) {
    TestCompany company;
    const Year year = company.year();
    samples::Books books{company.db()};
    // Each pass stores its own card, and the flag is all that differs: 'N' keeps 120.60 as it is,
    // 'Y' makes it 121.
    for (const char rounded : {'N', 'Y'}) {
        const int card =
            books.insert("jcard", {{"cname", "Ravi"}, {"lab_blno", "L/4"}, {"rounded", rounded}});
        const Document document = load_document(year, Kind::JobBill, card);
        PrintContext context;
        context.document = &document;
        context.frame.mprog = Kind::JobBill;
        context.amounts.gprd_amt = Decimal("120.60");
        page_total_values(context, year.settings);
        EXPECT_EQ(context.amounts.mamt_a_rnd, rounded == 'Y' ? Decimal(121) : Decimal("120.60")) << rounded;
    }
}

} // namespace
} // namespace billprint

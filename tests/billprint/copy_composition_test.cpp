/*
 * Runs the composition of one copy of a document against a test company and reads the finished
 * lines. The item table is replaced by a recorder, so the tests see when the table is walked and
 * for which return, and know the amount that it adds. The fixture puts the form and the document's
 * key and kind into the engine's context, calls chal_bill_print, and hands back the texts. That
 * context lives through the whole test, so frame values set before compose take effect, and the
 * saved and running totals can be read after it.
 */
#include "billprint/engine/copy_composition.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/lower_portion.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;
using ::testing::ElementsAre;

/// Records the walks of the item table, and prints a line for each of the document's own.
struct RecordingSteps : ItemTable {
    // One entry for each walk, in the order of the calls.
    std::vector<std::string> calls;

    void middle_print(PrintContext& context, const Document&, TablePass pass,
                      const ReturnDocument* returned) override {
        // A return is recognised before the pass is looked at, so its entry bears its number but
        // does not tell measuring from printing.
        calls.push_back(returned                     ? "return " + std::to_string(returned->header.return_no)
                        : pass == TablePass::Measure ? "measure"
                                                     : "print");
        // The amount is fixed and does not come from the document's lines, so expected totals
        // start from 1234.50 whatever the sale contains. Only the print pass adds it, or measuring
        // would count it twice.
        if (pass == TablePass::Print && !returned) {
            context.put_line("item line", 'I');
            context.amounts.gprd_amt += Decimal("1234.50");
        }
    }
};

struct Composition : fixtures::EngineTest {
    // Declared before the composition, which is constructed with it.
    RecordingSteps steps;
    CopyComposition composition{year, values, steps, prompter};
    int asha = books.customer("Asha Medicals");

    // Composes the first copy of the document with the given rows as its whole format. It replaces
    // the form, kind, key and copy number, and leaves the other frame values as the test set them.
    std::vector<QString> compose(const Document& document, std::vector<format::Row> rows) {
        auto& context = engine.context();
        context.form = format::Format("F", std::move(rows));
        context.frame.mprog = document.kind;
        context.frame.msorc_val = document.key;
        // The total over several bills grows only on the first copy.
        context.frame.mno_of_loop = 1;
        composition.chal_bill_print(context, document);
        std::vector<QString> texts;
        for (const auto& line : context.tprn1.lines())
            texts.push_back(line.line.text());
        return texts;
    }
};

TEST_F(Composition, ACopyRunsItsStepsInOrderAndEndsInWords) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).set("bill_no", "12").save();
    // The amount holds a date as year, month and day: 250410 is printed as 10/04/25.
    books.insert("oth_info",
                 {{"ent_type", "RSDT"}, {"src_rec_no", sale.key}, {"src_type", "S"}, {"amount", 250410}});
    engine.context().frame.mamtwordbracket = "[";
    engine.context().header.party.party_name = "Asha Medicals";
    auto party = RowBuilder('U', "PARTY_NAME", 1).printed();
    party.row.chk_fld = 'Y';
    const auto lines = compose(load_document(year, Kind::Sale, sale.key),
                               {setting("MTOP_MARGIN", "2"), party, RowBuilder('L', "MINWORD", 1).printed()});
    EXPECT_THAT(steps.calls, ElementsAre("measure", "print"));
    // The two blank lines are the top margin. The amount in words comes from the 1234.50 that the
    // recorder added, and the opening bracket in the frame brings its closing partner.
    EXPECT_THAT(lines, ElementsAre("", "", "Asha Medicals", "item line",
                                   "[Rs.ONE THOUSAND TWO HUNDRED THIRTY FOUR & FIFTY PAISE ONLY]"));
    const auto& context = engine.context();
    EXPECT_EQ(context.copy.mprice_date, "10/04/25");
    EXPECT_EQ(context.saved_amounts.gprd_amt, Decimal("1234.50"));
    EXPECT_EQ(context.together.mtotal_bill_value, Decimal("1234.50"));
    // The start code went with the first line of the heading.
    EXPECT_EQ(context.tprn1.lines()[2].line.codes().size(), 3u);
}

TEST_F(Composition, AnOrderIsNoSaleOfTheSameNumber) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();
    // The coupon of 40 belongs to the sale, and the order inserted next gets the same number. A
    // lookup by number alone would print 40.00 on the order.
    books.insert("oth_info",
                 {{"ent_type", "CUPN"}, {"src_rec_no", sale.key}, {"src_type", "S"}, {"amount", 40}});
    books.insert("order1", {{"order_no", sale.key}, {"ledcode", asha}, {"date", "20250410"}});
    const auto lines =
        compose(load_document(year, Kind::Order, sale.key), {RowBuilder('L', "MCOUPON", 1).printed()});
    EXPECT_EQ(engine.context().copy.mcoupon, 0);
    EXPECT_TRUE(steps.calls.empty());
    EXPECT_THAT(lines, ElementsAre("     0.00"));
}

TEST_F(Composition, ReturnsKeptOnTheBillFollowItsLines) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();
    // Both returns are marked with_bill, but only the one made beside the sale is walked with the
    // bill. The other, a separate return that names the sale in order_no, leaves no entry.
    const auto kept =
        books.return_beside(sale, asha, "2025-04-10").line("Zinc", 1, 10).set("with_bill", "Y").save();
    books.sale_return(asha, "2025-04-11")
        .line("Zinc", 1, 10)
        .set("order_no", sale.key)
        .set("with_bill", "Y")
        .save();
    compose(load_document(year, Kind::Sale, sale.key), {setting("GR_PRN_LINE", "Goods Returned")});
    EXPECT_THAT(steps.calls, ElementsAre("measure", "print", "return " + std::to_string(kept.key)));
    EXPECT_TRUE(engine.context().copy.yes_return);
}

TEST_F(Composition, TheChallansOfAJoinedBill) {
    // The joined bill carries -9999 in jorder_no, while each of its challans carries the key of
    // the bill there.
    const auto bill =
        books.sale(asha, "2025-04-12").line("Zinc", 1, 10).set("bill_no", "9").set("jorder_no", -9999).save();
    books.sale(asha, "2025-04-10")
        .line("Zinc", 2, 10)
        .free(1)
        .set("challan_no", "C1")
        .set("jorder_no", bill.key)
        .save();
    books.sale(asha, "2025-04-11")
        .line("Zinc", 3, 10)
        .set("challan_no", "C2")
        .set("jorder_no", bill.key)
        .save();
    const auto lines = compose(load_document(year, Kind::Sale, bill.key), {setting("CHL_DETAIL", "1")});
    ASSERT_GE(lines.size(), 6u);
    // The list ends the copy, so the last six lines are compared. The quantity includes free
    // pieces: C1 shows 2 + 1 = 3.00.
    EXPECT_THAT(std::vector(lines.end() - 6, lines.end()),
                ElementsAre("Challan Details", "---------------", "Ch.No. Date       Quantity",
                            QString(27, '-'), "C1 10/04/2025         3.00", "C2 11/04/2025         3.00"));
}

TEST_F(Composition, APurchaseListsNoChallanOfTheSaleOfItsNumber) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).set("challan_no", "C1").save();
    const auto purchase = books.purchase(books.supplier("Veda Labs"), "2025-04-02").line("Zinc", 5, 8).save();
    // The test means something only if both documents have the same key. The challan C1 hangs on
    // the sale and must not appear under the purchase.
    ASSERT_EQ(purchase.key, sale.key);
    const auto lines =
        compose(load_document(year, Kind::Purchase, purchase.key), {setting("CHL_DETAIL", "1")});
    ASSERT_GE(lines.size(), 4u);
    // The list ends with the rule beneath its headings, so no challan follows.
    EXPECT_EQ(lines.back(), QString(27, '-'));
}

TEST_F(Composition, TheLastBillOfARunPrintsTheTotalOfAllBillsAlsoWhenPrintedTogether) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();
    const Document document = load_document(year, Kind::Sale, sale.key);
    auto& context = engine.context();
    context.frame.mwith_total = true;
    context.together.mtotal_bill_value = Decimal("100000");
    const QString total = "Total of All Bills :  1,00,000.00";
    struct Situation {
        int count, printed;
        bool from_other, next;
        bool prints;
    };
    // In a counted run the total prints when the bills printed reach the count, 3 of 3 but not 2
    // of 3. Without a count it depends on whether another document follows.
    for (const Situation s : {Situation{3, 3, false, false, true}, Situation{3, 2, false, false, false},
                              Situation{0, 2, true, false, true}, Situation{0, 1, false, true, false}}) {
        // The context is used for all four situations, so the lines of the one before must go
        // first.
        context.tprn1.clear();
        context.run.mcount = s.count;
        context.run.mbill_prn_cnt = s.printed;
        context.frame.mfrom_oth = s.from_other;
        context.frame.next_document = s.next;
        context.frame.mno_of_loop = 2; // a later copy adds nothing more to the total
        context.form = format::Format("F", {});
        composition.chal_bill_print(context, document);
        const auto& lines = context.tprn1.lines();
        EXPECT_EQ(!lines.empty() && lines.back().line.text() == total, s.prints)
            << s.count << " " << s.printed;
    }
}

TEST_F(Composition, TheTotalsAndTheLowerPortionGoToTheFootOfAFullPage) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();
    std::vector<format::Row> rows{setting("BILL_ON_FULL_PG", "1"), setting("FULL_PG_STYLE", "3")};
    for (int line = 1; line <= 12; ++line)
        rows.push_back(RowBuilder('L', "", line).printed().text(QString("foot %1").arg(line)));
    // compose calls the composition directly, so the page values are put into the frame here,
    // beside the settings in the rows.
    auto& frame = engine.context().frame;
    frame.mpage_len = 66;
    frame.mbot_margin = 3;
    frame.mfull_pg_style = 3;
    frame.mnoof_copy = 1;
    // Nineteen lines of the table and the one that the steps print make twenty before the foot.
    for (int line = 0; line < 19; ++line)
        rows.push_back(RowBuilder('U', "", line + 1).printed().text("heading"));
    const auto lines = compose(load_document(year, Kind::Sale, sale.key), rows);
    // 31 blank item lines bring the twelve lines of the foot to line 63, above the bottom margin of three.
    ASSERT_EQ(lines.size(), 20u + 31 + 12 + 3);
    // Indexes start at 0: 66 lines less the margin of 3 and the foot of 12 leave 51, so the foot
    // begins at index 51 and ends at 62.
    EXPECT_EQ(lines[20 + 31], "foot 1");
    EXPECT_EQ(lines[62], "foot 12");
}

TEST_F(Composition, AReturnNotTakenIntoTheBillPrintsAsACreditNoteAfterItsTotals) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();
    const auto note = books.sale_return(asha, "2025-04-11")
                          .line("Zinc", 1, 10)
                          .set("order_no", sale.key)
                          .set("salepur", "J")
                          .set("cn_no", 8)
                          .save();
    engine.context().frame.mpage_wid = 40;
    engine.context().frame.mpage_len = 999;
    const auto lines = compose(load_document(year, Kind::Sale, sale.key), {setting("FULL_PG_STYLE", "2")});
    // The return is walked twice after the bill's own table, and the recorder prints nothing for
    // it, so the lines that follow the item line are the note's own.
    EXPECT_THAT(steps.calls, ElementsAre("measure", "print", "return " + std::to_string(note.key),
                                         "return " + std::to_string(note.key)));
    ASSERT_GE(lines.size(), 4u);
    // The title of 12 characters is centred on a page of 40: (40 - 12) / 2 = 14 blanks.
    EXPECT_EQ(lines[1], QString(14, ' ') + "GOODS RETURN");
    EXPECT_EQ(lines[2], "C.N.No.8");
    EXPECT_TRUE(lines[3].trimmed().startsWith("FINAL AMOUNT")) << lines[3].toStdString();
}

TEST_F(Composition, TotalsThatDoNotFitWhereTheBillEndedGoToTheNextTextPage) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();
    std::vector<format::Row> rows{setting("FULL_PG_STYLE", "2"), RowBuilder('M', "FIN_AMT", 1).column(10)};
    for (const char* name : {"GPRD_AMT", "GAMT_MIN_SCH", "GAMT_MSCH_PVAT", "MAMT_A_ADLS"}) {
        // The two rows already in the list give the totals the orders 2 to 5, so they print in the
        // order of their names here, and the foot at 90 comes after them.
        rows.push_back(RowBuilder('L', name, static_cast<int>(rows.size()))
                           .printed()
                           .text(name)
                           .picture("9999.99")
                           .total_under("FIN_AMT"));
    }
    rows.push_back(RowBuilder('L', "", 90).printed().text("foot"));
    for (int line = 0; line < 16; ++line)
        rows.push_back(RowBuilder('U', "", line + 1).printed().text("heading"));
    auto& frame = engine.context().frame;
    frame.mpage_len = 20;
    frame.mnoof_copy = 1;
    frame.mdoc_no = "7";
    // Sixteen lines of heading and the item line leave three lines on the page for four totals.
    const auto lines = compose(load_document(year, Kind::Sale, sale.key), rows);
    // Gives the index of the first line that contains the text, or the number of lines if none
    // does.
    const auto at = [&](const QString& text) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const QString& line) { return line.contains(text); }) -
               lines.begin();
    };
    ASSERT_EQ(at("item line"), 16);
    EXPECT_EQ(at("Continued on Page 2"), 18);
    // A page has 20 lines and indexes start at 0, so page 2 begins at index 20. The remainder by
    // 20 is the place within a page.
    EXPECT_GE(at("GPRD_AMT"), 20) << "the totals begin the next page";
    EXPECT_LT(at("MAMT_A_ADLS") % 20, at("GPRD_AMT") % 20 + 4) << "and end on it";
}

TEST_F(Composition, TheCreditNoteOfABillShowsNoneOfTheBillsTcs) {
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).set("tcs_amt", "5.00").save();
    books.sale_return(asha, "2025-04-11")
        .line("Zinc", 1, 10)
        .set("order_no", sale.key)
        .set("salepur", "J")
        .save();
    auto& context = engine.context();
    context.frame.mpage_wid = 40;
    context.frame.mpage_len = 999;
    context.frame.mgst_bill = true;
    // The bill's TCS lies in the totals that the bill and its credit note share. It must be out of
    // the way while the note prints its totals and be back afterwards, which the last check
    // confirms.
    context.together.gtcs_amt = 5;
    const format::Row tcs =
        RowBuilder('L', "GTCS_AMT", 1).printed().text("Add TCS :").picture("999.99").total_under("FIN_AMT");
    const auto lines =
        compose(load_document(year, Kind::Sale, sale.key),
                {setting("FULL_PG_STYLE", "2"), RowBuilder('M', "FIN_AMT", 1).column(10), tcs});
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const QString& line) { return line.contains("TCS"); }),
        1)
        << "the bill's own totals only";
    EXPECT_EQ(context.together.gtcs_amt, 5) << "the bill's TCS again after its credit note";
}

} // namespace
} // namespace billprint

/*
 * Values the lines of saved sales and counts the database statements this takes. A sale and its
 * side rows are written, loaded as a document and passed line by line to one LineValuers, which
 * leaves each result in context.line. The counter shows which reads are shared by the lines of a
 * document and which by all documents, so both documents must go through the same valuers object.
 */
#include "billprint/engine/loaders.h"
#include "billprint/engine_fixture.h"
#include "billprint/values/line_valuers.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

struct LineValuersTest : fixtures::EngineTest {
    int asha = books.customer("Asha Medicals");
    LineValuers valuers{year};
    PrintContext context;
    int statements = 0;

    void count_statements() {
        // The hook is set after the first document is loaded, so that loading stays out of the
        // count.
        company.db().before_statement = [this](std::string_view) { ++statements; };
    }
};

TEST_F(LineValuersTest, ReadsWhatTheLinesNeedOnceForTheDocument) {
    const auto sale = books.sale(asha, "2025-04-10")
                          .line("Zinc", 10, "100.00")
                          .line("Iron", 4, "50.00")
                          .set("calcode", "A")
                          .save();
    books.insert(
        "oth_info",
        {{"ent_type", "SLSC"}, {"src_type", "S"}, {"src_rec_no", sale.lines[0]}, {"per", 2}, {"on_amt", 20}});
    books.insert("vat_eff", {{"data_type", "S"}, {"sorc_rec", sale.lines[0]}, {"amount", 5}});
    books.insert("adjustment", {{"src_type", "S"}, {"src_rec_no", sale.lines[1]}, {"adjustment", 10}});
    const Document document = load_document(year, Kind::Sale, sale.key);
    const auto& rows = std::get<SaleDocument>(document.rows);
    ASSERT_EQ(rows.lines.size(), 2u);

    count_statements();
    valuers.sale(context, rows, rows.lines[0].row, true);
    // 10 at 100.00 make 1000; the vat_eff row of 5 lifts the later amounts to 1005.
    EXPECT_EQ(context.line.prop_prod_amt, 1000);
    EXPECT_EQ(context.line.prop_vat_on, 1005); // the tax effect counts; code A keeps the scheme in
    EXPECT_EQ(context.line.prop_final_amt, 1005);
    EXPECT_EQ(context.line.prop_scm_per_and_amt, 20);
    EXPECT_EQ(context.line.prop_scm_per_amt, 20);
    const int first_line = statements;
    EXPECT_EQ(first_line, 5); // the schemes, tax effects, adjustments, units, and the charge heads

    valuers.sale(context, rows, rows.lines[1].row, true);
    EXPECT_EQ(statements, first_line);
    EXPECT_EQ(context.line.prop_disc_amt, 20); // the adjustment's 10 percent of 200
    // The scheme row names the first line's record, so the 20 left in context.line by the first
    // call must give way to 0.
    EXPECT_EQ(context.line.prop_scm_per_and_amt, 0);

    // Another document reads its own rows; the charge heads are not read again.
    const auto other = books.sale(asha, "2025-04-11").line("Zinc", 1, "100.00").set("calcode", "A").save();
    const Document again = load_document(year, Kind::Sale, other.key);
    // Loading the second document ran through the hook too, so the count goes back before the
    // valuer is called.
    statements = first_line;
    const auto& other_rows = std::get<SaleDocument>(again.rows);
    valuers.sale(context, other_rows, other_rows.lines[0].row, false);
    EXPECT_EQ(statements, first_line + 4);
    EXPECT_EQ(context.line.prop_vat_on, 100);
}

} // namespace
} // namespace billprint

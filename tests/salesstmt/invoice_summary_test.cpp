/*
 * Saves small sets of documents through the fixture, builds a statement over them and checks the
 * summaries by document, salesman and party. The first test carries one sale and one return from
 * their stored line amounts down to the finished sheet. The second takes a purchase, whose amount
 * comes from the values of the statement's lines. Documents have to be saved before build, since
 * the summaries take the database and the statement together.
 */
#include "salesstmt/invoice_summary.h"
#include "salesstmt/product_summaries.h"
#include "salesstmt/view_sheets.h"
#include "tests/salesstmt/statement_fixture.h"

namespace salesstmt {
namespace {

using testing::ElementsAre;
using InvoiceSummary = StatementFixture;

/// A line whose stored amounts give, by hand: product 200, discount 20 + 3 + 5 = 28, taxes 10.80 + 10.80,
/// net 200 - 3 - 20 - 5 + 21.60 = 193.60.
samples::Entry& with_amounts(samples::Entry& entry) {
    // The amounts go to the line added just before, so the sale below calls this once after each
    // of its two lines and totals 2 x 200 = 400.
    return entry.set_line("prd_amt", "200.00")
        .set_line("disc_per_amt", "20.00")
        .set_line("scm_amt", "5.00")
        .set_line("disc_amt", "3")
        .set_line("vat_amt", "10.80")
        .set_line("cst_amt", "10.80")
        .set_line("igst_amt", "0");
}

TEST_F(InvoiceSummary, EachDocumentSumsItsLinesStoredAmountsAndASaleAndAReturnOfOneNumberStandApart) {
    auto sale = books.sale(party, "2025-05-10").line(iron, 11, 20);
    with_amounts(sale);
    sale.line(zinc, 2, 10);
    with_amounts(sale).salesman(salesman).save();
    auto returned = books.sale_return(party, "2025-05-12").line(iron, 1, 20);
    with_amounts(returned).save();

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    const Statement statement = build(criteria);
    const auto rows = invoice_summary(company.db(), statement);
    ASSERT_EQ(rows.size(), 2u);
    // Both documents carry number 1, so the letter in ttype tells them apart; the rows may come in
    // either order.
    const InvoiceRow& bill = rows[0].ttype == 'S' ? rows[0] : rows[1];
    const InvoiceRow& back = rows[0].ttype == 'S' ? rows[1] : rows[0];
    EXPECT_EQ(bill.order_no, back.order_no) << "both documents are numbered 1";
    EXPECT_EQ(bill.no_of_item, 2);
    EXPECT_EQ(bill.amount, 400);
    EXPECT_EQ(bill.disc_amt, 56);
    // Two lines at 10.80 + 10.80 give 43.20 tax, and the net is 2 x 193.60 = 387.20. The return
    // has one such line and stays positive here.
    EXPECT_EQ(bill.tax(), 43.20_d);
    EXPECT_EQ(bill.net_amt, 387.20_d);
    EXPECT_EQ(bill.ledname, "Asha Medicals");
    EXPECT_EQ(back.no_of_item, 1) << "a return sums its lines from the return lines";
    EXPECT_EQ(back.net_amt, 193.60_d);
    EXPECT_EQ(document_of(back, Mode::Sale).text(), "R" + back.order_no);
    EXPECT_TRUE(document_of(bill, Mode::Order).is_blank());

    const auto salesmen = salesman_summary(company.db(), statement);
    ASSERT_EQ(salesmen.size(), 2u);
    // The return was saved without a salesman, so its one item forms a row with a blank name,
    // which stands before Ravi.
    EXPECT_EQ(salesmen[0].ledname, "") << "the return counts under no salesman";
    EXPECT_EQ(salesmen[0].no_of_item, 1);
    EXPECT_EQ(salesmen[0].amount, 0);
    EXPECT_EQ(salesmen[1].ledname, "Ravi");
    EXPECT_EQ(salesmen[1].no_of_item, 2);

    const auto mrp_wise = product_summary(company.db(), statement, SummaryKind::PartyProductMrp);
    ASSERT_FALSE(mrp_wise.empty());
    EXPECT_EQ(mrp_wise.front().mr_name, "Ravi") << "the salesman of the party's first bill";
    EXPECT_EQ(mrp_wise.front().city_name, "Main Road,Kollam");

    const SheetPeriod period = sheet_period(company.db(), statement);
    EXPECT_EQ(period.to, day("2025-05-12")) << "the later of the last sale and the last return";
    EXPECT_EQ(period.file_part(), period.from.toString("dd-MM") + " to 12-05");
    const Sheet sheet =
        invoice_sheet(statement, company.year().settings, period, SummaryOf::Salesmen, salesmen);
    EXPECT_EQ(sheet.book.columns.size(), 2u) << "the salesmen's sheet has a name and an amount";
    EXPECT_EQ(sheet.book.merge_width, 0) << "its heading lines span its own columns, not four";
    EXPECT_EQ(sheet.stem, "InvSummary" + period.file_part());
}

TEST_F(InvoiceSummary, APurchaseSumsItsLinesValues) {
    books.purchase(supplier, "2025-05-03").line(iron, 10, 12).line(zinc, 5, 4).save();
    const Statement statement = build(criteria_of(Mode::Purchase));
    const auto rows = invoice_summary(company.db(), statement);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].no_of_item, 2);
    // The expected total is added up from the statement's own detail lines, so the check ties the
    // summary to them and does not repeat how a line's value is worked out.
    Decimal values;
    for (const DetailRow& line : statement.tsldtl)
        values += line.value;
    EXPECT_EQ(rows[0].amount, values);
    EXPECT_EQ(document_of(rows[0], Mode::Purchase).text(), "P" + rows[0].order_no);
}

} // namespace
} // namespace salesstmt

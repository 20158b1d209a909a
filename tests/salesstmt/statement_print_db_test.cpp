/*
 * Runs the bill detail reader and the statement printer over rows seeded in the company's
 * database. The first test inserts orders and the tables that name their buyers, then reads them
 * back by order number. The second builds a statement, turns it into a printable view and composes
 * it, so that sums taken from the statement can be compared with the text of the last line
 * printed.
 */
#include "salesstmt/print_columns.h"
#include "salesstmt/statement_print.h"
#include "tests/salesstmt/product_level_view.h"
#include "tests/salesstmt/seeded_year.h"
#include "tests/salesstmt/statement_fixture.h"

namespace salesstmt {
namespace {

using testing::ElementsAre;

struct BillDetail : StatementFixture {
    void sale(int order_no, int ledcode, const char* bill_no, const char* cs_cr, const char* total) {
        company.db().exec(
            "INSERT INTO c_order (order_no, ledcode, bill_no, cs_cr, total) VALUES (?, ?, ?, ?, ?)",
            {order_no, ledcode, QString(bill_no), QString(cs_cr), Decimal(std::string_view(total))});
    }
};

// The ledcode decides where the name comes from: the customer for order 11, the consumer joined
// through rtl_sale for the -2 of 12, the narration for the -1 of 13, and nowhere for the 0 of 14,
// which leaves name and address blank.
TEST_F(BillDetail, NamesThePartyTheCounterBuyerOrTheSalesRemark) {
    sale(11, party, "A/11", "C", "250.50");
    sale(12, -2, "A/12", "S", "100");
    sale(13, -1, "A/13", "S", "40");
    sale(14, 0, "A/14", "S", "10");
    run("INSERT INTO consumer (ledcode, name, address1) VALUES (5, 'Mini', 'Beach Road')");
    run("INSERT INTO rtl_sale (order_no, ledcode) VALUES (12, 5)");
    // One text holds both parts: the name is padded to 50 characters so that the address starts at
    // the 51st.
    run("INSERT INTO narration (ent_type, s_no, narration) VALUES ('SP', 13, CONCAT(RPAD('Walk In', 50, ' '), "
        "'Pier Street'))");
    // For order 11 the '+' and '-' rows of source 'S' give 50 - 20 = 30.00; the 7 of source 'P'
    // and the 9 of 'SLMR' stay out.
    run("INSERT INTO oth_info (src_type, ent_type, src_rec_no, amount) VALUES ('S', '+', 11, 50), "
        "('S', '-', 11, 20), ('P', '+', 11, 7), ('S', 'SLMR', 11, 9)");

    // Order 99 has no row and is passed over; the rest come back in the order asked, not by
    // number.
    const auto bills = read_bill_detail(company.db(), Side::A, {13, 99, 11, 12, 14});

    const auto shown = [](const BillDetailLine& bill) {
        return bill.bill_no + "|" + bill.name + "|" + bill.address + "|" + (bill.cash ? "cash" : "credit") +
               "|" + bill.total.text(2) + "|" + bill.other_add_less.text(2);
    };
    std::vector<QString> lines;
    for (const BillDetailLine& bill : bills)
        lines.push_back(shown(bill));
    EXPECT_THAT(lines, ElementsAre("A/13|Walk In|Pier Street|cash|40.00|0.00",
                                   "A/11|Asha Medicals|Main Road|credit|250.50|30.00",
                                   "A/12|Mini|Beach Road|cash|100.00|0.00", "A/14|||cash|10.00|0.00"));
    EXPECT_TRUE(read_bill_detail(company.db(), Side::A, {}).empty());
}

/// Sums of the figures on the total line of a printed product level.
struct PrintedTotal : StatementFixture {
    SeededYear year{books};
};

TEST_F(PrintedTotal, TheProductLevelsTotalLineIsTheStatementsSumsAlsoAfterADescendingSort) {
    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    const Statement statement = build(criteria);
    Decimal value, ret_val;
    for (const ProductRow& row : statement.tprsmr) {
        value += row.value;
        ret_val += row.ret_val;
    }
    ASSERT_GT(value, Decimal{});
    ASSERT_GT(ret_val, Decimal{});

    PrintableView view = product_level_view(statement);
    // A totals row at the top, which a descending sort would carry to the end.
    view.rows.insert(view.rows.begin(), ViewRow{view.rows.front().cells, true});
    // Puts the flagged row last. Taken for a product, it would add the first product's amounts
    // twice and raise the count by one.
    std::ranges::reverse(view.rows);
    const ReportColumns columns{{"ITEM_NAME", "", "", 30}, {"_VALUE", "", "", 14}, {"RET_VAL", "", "", 12}};
    platform::Printout out({.type = platform::PrintType::Text});
    compose_statement(out, view, {.columns = columns}, company.year().settings);

    // The offsets follow the widths: 1 + 30 for the name make 31, two blanks put the value at 33
    // to 46, and two more start the returns at 49.
    const QString total = out.lines().back().text();
    EXPECT_EQ(total.mid(33, 14).trimmed(), value.text(2));
    EXPECT_EQ(total.mid(49).trimmed(), ret_val.text(2));
    EXPECT_EQ(total.left(31).trimmed(), QString("Total :%1 Products").arg(statement.tprsmr.size(), 5));
}

} // namespace
} // namespace salesstmt

// Cancel marks, kinds and flags that another program stored in small letters: the server's statements take
// them as capitals, and so does every figure of stock.

#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/ledger_fixture.h"

#include <algorithm>

namespace goods_ledger {
namespace {

/// A document of the books whose letters another program wrote in small letters.
struct SmallLetterCase {
    const char* name;
    const char* lowered; ///< the statement that stores the letters in small letters
    Decimal closing;     ///< Zinc's stock at the close
};

class SmallLetters : public LedgerFixture, public testing::WithParamInterface<SmallLetterCase> {};

/// 50 Zinc bought on 01/04, 5 sold on 10/05; beside them one document whose letters are stored small:
/// - a sale of 3 on 12/05 cancelled and then stored as 'x' with its lines' 'y', or marked 'x' on its header
///   alone: 50 - 5 = 45;
/// - 2 sent back to the supplier on 20/05 on a return 'p' whose line is 'r': 50 - 5 - 2 = 43;
/// - a sale of 4 on 15/05 whose line moves no stock, 'y': 50 - 5 = 45.
/// Read letter for letter, the goods ledger left the return out (45), where the stock statement took it as
/// its statement compares it.
TEST_P(SmallLetters, StockOfADocumentInSmallLettersIsOneFigure) {
    const SmallLetterCase& c = GetParam();
    const int batch = buy(zinc, "2025-04-01", 50, 60);
    books.sale(party, "2025-05-10").line(zinc, 5, 100).from(batch, 5).save();
    const std::string name = c.name;
    if (name == "cancelled sale")
        books.cancel(books.sale(party, "2025-05-12").line(zinc, 3, 100).from(batch, 3).save());
    else if (name == "sale marked on its header")
        books.sale(party, "2025-05-12").line(zinc, 3, 100).from(batch, 3).save();
    else if (name == "purchase return")
        books.purchase_return(supplier, "2025-05-20").line(zinc, 2, 60).from(batch, 2).save();
    else
        books.sale(party, "2025-05-15").line(zinc, 4, 100).from(batch, 4).set_line("not_ef_stk", "Y").save();
    company.db().exec(c.lowered);

    const Year year = company.year();
    const stock::Statement statement = stock::stock_statement(
        year, {.period = year.settings.period(), .companies = stock::all_companies(year.db)});
    Decimal stated;
    for (const stock::StatementRow& row : statement.items)
        if (row.item_code == zinc && row.data_type == stock::DataType::Goods)
            stated += row.cl_qnt;
    EXPECT_EQ(stated, c.closing) << "the stock statement";
    shown({.code = zinc});
    EXPECT_EQ(totals.balance, c.closing) << "the goods ledger";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallLetters,
    testing::Values(
        SmallLetterCase{
            "cancelled sale",
            "UPDATE c_order h JOIN c_order1 l USING (order_no) SET h.bil_status = LOWER(h.bil_status), "
            "l.not_ef_stk = LOWER(l.not_ef_stk)",
            45},
        SmallLetterCase{"sale marked on its header",
                        "UPDATE c_order SET bil_status = 'x' ORDER BY order_no DESC LIMIT 1", 45},
        SmallLetterCase{"purchase return",
                        "UPDATE return1 r JOIN return2 l USING (return_no) SET r.salepur = LOWER(r.salepur), "
                        "l.salepur = LOWER(l.salepur)",
                        43},
        SmallLetterCase{"line of no stock effect", "UPDATE c_order1 SET not_ef_stk = LOWER(not_ef_stk)", 45}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

} // namespace
} // namespace goods_ledger

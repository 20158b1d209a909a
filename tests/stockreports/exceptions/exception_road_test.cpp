// Lines given batches and batches written off, then checked against the stock rebuild and the statement.

#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/exceptions/estimates.h"
#include "stockreports/exceptions/self_breakage.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace stockreports {
namespace {

// Holds a company whose stock can be read in three ways: the figures stored with batches and
// items, the closing stock of the statement, and the sums of the bills. The test changes the stock
// through conversions and a write-off and checks that these readings still agree.
class ExceptionRoad : public testing::Test {
protected:
    // Returns the record number of the new purchase line, which is what convert and from take as
    // the batch. The purchase date lies before every sale in the test.
    int buy(int item, Decimal quantity, const QString& batch, const QString& expiry) {
        return books.purchase(supplier, "2025-04-05")
            .line(item, quantity, 20)
            .batch(batch, expiry, 50)
            .save()
            .lines[0];
    }
    // Reads the waiting lines afresh on each call, so a conversion starts from what earlier ones
    // left. It throws when the line is not among them, which ends the test there and not with a
    // made-up line.
    Estimate waiting(int s_rec_no) {
        for (const Estimate& line : unbatched_lines(db))
            if (line.s_rec_no == s_rec_no)
                return line;
        throw std::runtime_error("the line waits for no batch");
    }
    /// Each bill's units and amounts summed over its lines, on both sides.
    QStringList bills() {
        QStringList sums;
        // Free units are added only where no deal is set, as the quantity of a deal line already
        // includes them. Dividing a line changes how many rows a bill has but must not change
        // these sums.
        for (const char* table : {"c_order1", "bsales1"})
            for (const QString& sum : db.all<QString>(
                     std::string("SELECT CONCAT_WS('|', order_no, SUM(quantity + IF(deal = '' OR deal = '0', "
                                 "free + 0, 0)), SUM(prd_amt + 0), SUM(sale_price), SUM(disc_amt), "
                                 "SUM(vat_amt), SUM(cst_amt + 0), SUM(igst_amt), SUM(tot_qnt)) FROM ") +
                     table + " GROUP BY order_no ORDER BY order_no"))
                sums << QString(table) + '|' + sum;
        return sums;
    }
    // Both lists are ordered by their key, so two readings can be compared as plain text.
    QString stored_stock() {
        return db.value<QString>(
            "SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(CONCAT(p_rec_no, ':', stock, '/', stock1) ORDER BY p_rec_no) "
            "FROM purch1), (SELECT GROUP_CONCAT(CONCAT(item_code, ':', stock_qnt, '/', bstock_qnt, '/', brk_stock) "
            "ORDER BY item_code) FROM product1))");
    }
    std::map<int, Decimal> closing() {
        const stock::StatementOptions options{.period = company.year().settings.period(),
                                              .companies = stock::all_companies(db)};
        std::map<int, Decimal> stock;
        for (const stock::StatementRow& row : stock::item_statement(company.year(), options).items)
            stock[row.item_code] = row.cl_qnt;
        return stock;
    }

    TestCompany company;
    // Members are initialised in the order they are declared: the connection needs the company,
    // the books need the connection, and the ids below need the books.
    db::Connection& db = company.db();
    samples::Books books{db};
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
    const int veda = books.company("Veda");
    const int zinc = books.item("Zinc", {{"under", veda}});
    const int syrup = books.item("Syrup", {{"under", veda}, {"cum_stk", "Y"}});
    const int balm = books.item("Balm", {{"under", veda}});
};

TEST_F(ExceptionRoad, ConversionsAndAWriteOffKeepBillsStockAndStatementInStep) {
    const int short_batch = buy(zinc, 7, "B7", "082025");
    const int long_batch = buy(zinc, 20, "B20", "122027");
    buy(syrup, 6, "S1", "082025");
    buy(syrup, 10, "S2", "122027");
    buy(balm, 5, "BA", "092025");
    const int free_line =
        books.sale(party, "2025-05-03").line(zinc, 10, 30).free(2).estimate().save().lines[0];
    const int deal_line =
        books.sale(party, "2025-05-04").line(zinc, 10, 30).deal(10, 1).estimate().save().lines[0];
    // Takes 2 units from the long batch at once and leaves 4 without a batch, which is what the 0
    // stands for. Only those 4 go through convert later.
    const int shared_line = books.sale(party, "2025-05-05")
                                .line(zinc, 6, 30)
                                .discount(5)
                                .from(long_batch, 2)
                                .from(0, 4)
                                .save()
                                .lines[0];
    const QStringList sums = bills();

    const ConversionResult divided = convert(db, waiting(free_line), short_batch);
    ASSERT_EQ(divided.outcome, Conversion::Divided);
    // The rest of a divided line can go straight into the next convert. It is read only after the
    // assertion above has confirmed the division.
    ASSERT_EQ(convert(db, *divided.rest, long_batch).outcome, Conversion::Converted);
    ASSERT_EQ(convert(db, waiting(deal_line), long_batch).outcome, Conversion::Converted);
    const ConversionResult rest_of_shared = convert(db, waiting(shared_line), long_batch);
    ASSERT_EQ(rest_of_shared.outcome, Conversion::Divided);
    // The long batch starts with 20 units. The shared line took 2, the rest of the free line takes
    // 12 - 7 = 5 and the deal line takes 10, so 3 are left for the 4 that wait, and 1 remains.
    EXPECT_EQ(rest_of_shared.rest->quantity, 1);
    EXPECT_EQ(bills(), sums) << "every bill bills what it billed";

    ExpiryList list = expiring_batches(db, {.limits = {200}, .as_on = QDate(2025, 6, 1)});
    Decimal syrup_off, balm_off;
    // The rows are taken by reference because the tick must land in the list that write_off
    // receives. Rows that are not batches are passed over, and Zinc is left without a tick.
    for (ExpiryRow& row : list.rows)
        if (row.is_batch() && (row.icode == syrup || row.icode == balm)) {
            row.ticked = true;
            (row.icode == syrup ? syrup_off : balm_off) += row.stock;
        }
    // The 6 units are batch S1 alone, so the 10 of S2, which expire in 12/2027, are not in the
    // list.
    EXPECT_EQ(syrup_off, 6);
    EXPECT_EQ(balm_off, 5);
    // Taken after the conversions and just before the write-off, so the differences below come
    // from the write-off alone.
    const std::map<int, Decimal> before = closing();
    ASSERT_TRUE(write_off(company.year(), list.rows));

    const std::map<int, Decimal> after = closing();
    EXPECT_EQ(after.at(syrup), before.at(syrup) - syrup_off);
    EXPECT_EQ(after.at(balm), before.at(balm) - balm_off);
    // Zinc had no tick, so its closing stock must not move.
    EXPECT_EQ(after.at(zinc), before.at(zinc));

    // Must be read before cor_stk, which works the stock out anew. Equal text before and after
    // means that the conversions and the write-off kept the stored figures right as they went.
    const QString stored = stored_stock();
    stock::cor_stk(company.year());
    EXPECT_EQ(stored_stock(), stored) << "the rebuild finds the stock that the writes left";
    EXPECT_EQ(bills(), sums);

    const ExpiryList again = expiring_batches(db, {.limits = {200}, .as_on = QDate(2025, 6, 1)});
    EXPECT_FALSE(write_off(company.year(), again.rows)) << "a list built afresh has no ticks";
}

} // namespace
} // namespace stockreports

#include "db/row_copy.h"
#include "db/rows/bsales.h"
#include "db/rows/c_order.h"
#include "db/rows/compinfo.h"
#include "db/rows/einvoice.h"
#include "db/rows/jcard.h"
#include "db/rows/led_dbf.h"
#include "db/rows/tax_slab.h"
#include "db/schema.h"
#include "support/faults.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A seeded company and, beside it, a database made from the schema alone, as a new year starts.
class RowCopy : public testing::Test {
protected:
    /// Makes the database and gives its name.
    static QString made(const QString& name) {
        db::make_company_database(test_server(), name);
        return name;
    }

    /// The number of a table's rows and a digest of all their columns.
    QString digest(db::Connection& db, const QString& table) {
        return row_digests(db, {{table, columns.at(table)}}).at(table);
    }

    template <db::Record Row>
    void copy_whole_table() {
        const std::string table(Row::layout().table);
        target.exec("DELETE FROM " + table);
        db::copy_rows<Row>(source, target, "TRUE", {});
        const QString name = QString::fromStdString(table);
        EXPECT_EQ(digest(target, name), digest(source, name)) << table;
        EXPECT_NE(digest(source, name).left(7), "0 rows,") << table;
    }

    TestCompany company;
    db::Connection& source = company.db();
    db::Connection target{test_server(), made(company.base_name() + "copy")};
    const std::map<QString, QStringList> columns = columns_of(source);
};

TEST_F(RowCopy, AWholeTableArrivesAsItIsStoredWithItsKeys) {
    source.exec("INSERT INTO einvoice (ack_date, ack_no, irn, order_no) VALUES"
                " ('2025-06-30 18:45:07', 'A1', 'IRN ''quoted'' ₹', 7), (NULL, '', '', 8)");
    source.exec("INSERT INTO jcard (add1, del_date, gst, is_gst, chasisno)"
                " VALUES ('Ward 5, Patna', '2025-05-01', 12.50, 'Y', ''), ('', NULL, 0, '', 'CH-9')");
    source.exec("UPDATE led_dbf SET opbal = 1234567.89, tag_id = 4 WHERE ledcode = 1");

    copy_whole_table<rows::LedDbf>();
    copy_whole_table<rows::Compinfo>();
    copy_whole_table<rows::TaxSlab>();
    copy_whole_table<rows::Einvoice>();
    copy_whole_table<rows::Jcard>();
}

TEST_F(RowCopy, CopiesGiveTheKeysOfTheOriginalsAndTheServerNumbersOnAfterThem) {
    source.exec("INSERT INTO einvoice (auto_id, irn) VALUES (40, 'first'), (45, 'second')");
    source.exec("DELETE FROM einvoice WHERE auto_id < 40");
    EXPECT_EQ(db::copy_rows<rows::Einvoice>(source, target, "irn <> ?", {"none"}),
              (std::vector<db::CopiedKey>{{40, 40}, {45, 45}}));

    const auto second = source.first<rows::Einvoice>("SELECT * FROM einvoice WHERE auto_id = 45");
    EXPECT_EQ(db::copy_row(target, *second, {.new_key = true}), 46);
    EXPECT_THAT(target.all<QString>("SELECT irn FROM einvoice ORDER BY auto_id"),
                ElementsAre("first", "second", "second"));
}

TEST_F(RowCopy, ACopyLeavesOutTakesOnlyOrOverridesColumnsByName) {
    auto account = *source.first<rows::LedDbf>("SELECT * FROM led_dbf ORDER BY ledcode LIMIT 1");
    account.tag_id = 9;
    account.address1 = "Main Road";
    account.opbal = Decimal("250.50");
    const int kept = target.value<int>("SELECT COALESCE(MAX(ledcode), 0) FROM led_dbf");

    const int renamed =
        db::copy_row(target, account, {.leave_out = {"TAG_ID"}, .new_key = true}, {{"ledname", "RENAMED"}});
    EXPECT_EQ(renamed, kept + 1);
    const auto copy = *target.first<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {renamed});
    EXPECT_EQ(copy.ledname, "RENAMED");
    EXPECT_EQ(copy.tag_id, 0);
    EXPECT_EQ(copy.address1, "Main Road");
    EXPECT_EQ(copy.opbal, Decimal("250.50"));

    const int named_only = db::copy_row(target, account, {.only = {"ledname", "address1"}}, {{"opbal", 7}});
    const auto partial = *target.first<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {named_only});
    EXPECT_EQ(named_only, renamed + 1);
    EXPECT_EQ(partial.ledname, account.ledname);
    EXPECT_EQ(partial.address1, "Main Road");
    EXPECT_EQ(partial.opbal, Decimal(7));
    EXPECT_EQ(partial.tag_id, 0);
    EXPECT_EQ(partial.org_group, rows::LedDbf{}.org_group);
}

TEST_F(RowCopy, ASideBCopyTakesTheKeyOfItsSideACopy) {
    source.exec("INSERT INTO c_order (order_no, bill_no, total) VALUES (5, 'A/5', 100), (6, 'A/6', 200)");
    source.exec("INSERT INTO bsales (order_no, bill_no, total) VALUES (6, 'B/1', 150)");
    target.exec("INSERT INTO c_order (order_no) VALUES (30)");

    const auto sale = *source.first<rows::COrder>("SELECT * FROM c_order WHERE order_no = 6");
    const auto billed = *source.first<rows::Bsales>("SELECT * FROM bsales WHERE order_no = 6");
    const int side_a = db::copy_row(target, sale, {.new_key = true});
    EXPECT_EQ(side_a, 31);
    EXPECT_EQ(db::copy_twin(target, billed, side_a, {}, {{"order_no", 99}}), 31);
    EXPECT_THAT(target.all<QString>("SELECT CONCAT(order_no, ' ', bill_no, ' ', total) FROM bsales"),
                ElementsAre("31 B/1 150.00"));
    EXPECT_THROW(db::copy_twin(target, billed, 0), std::logic_error);
}

TEST_F(RowCopy, ABulkCopyWritesManyRowsWithTheirGivenValues) {
    std::vector<rows::COrder> sales(2'500);
    for (int index = 0; index < std::ssize(sales); ++index) {
        sales[index].order_no = index + 1;
        sales[index].tag_id = 3;
        sales[index].bill_no = QString::number(index + 1);
        sales[index].total = Decimal(index);
    }
    db::BulkCopyOf<rows::COrder> side_a(target, {.without_tag = true});
    db::BulkCopyOf<rows::Bsales> side_b(target, {}, {"order_no", "bill_no"});
    for (const rows::COrder& sale : sales) {
        side_a.add(sale);
        rows::Bsales billed;
        billed.total = sale.total;
        side_b.add(billed, {sale.order_no + 1'000, "B" + sale.bill_no});
    }
    side_a.finish();
    side_b.finish();

    EXPECT_EQ(
        target.value<QString>(
            "SELECT CONCAT(COUNT(*), ' ', SUM(total), ' ', MAX(order_no), ' ', MAX(tag_id)) FROM c_order"),
        "2500 3123750.00 2500 0");
    EXPECT_EQ(target.value<QString>("SELECT CONCAT(bill_no, ' ', total) FROM bsales WHERE order_no = 1100"),
              "B100 99.00");
    EXPECT_THROW(side_b.add(rows::Bsales{}), std::logic_error);
}

TEST_F(RowCopy, ANameThatIsNoColumnIsRefused) {
    const rows::LedDbf account;
    EXPECT_THROW(db::copy_row(target, account, {.leave_out = {"tagid"}}), std::logic_error);
    EXPECT_THROW(db::copy_row(target, account, {.only = {"ledname", "name"}}), std::logic_error);
    EXPECT_THROW(db::copy_row(target, account, {}, {{"led_name", "X"}}), std::logic_error);
    EXPECT_THROW(db::BulkCopyOf<rows::LedDbf>(target, {}, {"nocolumn"}), std::logic_error);
    EXPECT_EQ(target.value<int>("SELECT COUNT(*) FROM led_dbf"), 0);
}

} // namespace

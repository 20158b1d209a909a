/*
 * Writes purchases, sales and returns into a test company, builds the idle stock report from them
 * and compares its rows with figures worked by hand. A purchase gives back the key of its batch, a
 * sale draws on that key, and the batch-to-item map between them must hold the key before the sale
 * is made. Reports are built for a day 200 days into the year unless a test leaves the day out.
 * The workbook test at the end needs no books: it fills one row by hand and reads the cells made
 * from it.
 */
#include "stockreports/exceptions/idle_stock.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace stockreports {
namespace {

using testing::ElementsAre;

class IdleStock : public testing::Test {
protected:
    // Every batch comes in at a rate of 20, so a value expected below is 20 times the packs left,
    // as 9 packs give 180. The result is the key of the saved purchase line, which sales draw on.
    int buy(int item, Decimal quantity, const QString& batch, QDate date) {
        return books.purchase(supplier, date)
            .line(item, quantity, 20)
            .batch(batch, "122030", 50)
            .save()
            .lines[0];
    }
    // The item is looked up with at(), which throws when the batch was not entered in batch_item
    // first.
    void sell(int batch, Decimal quantity, QDate date) {
        books.sale(party, date).line(batch_item.at(batch), quantity, 30).from(batch).save();
    }
    // The choices are read anew on each call, so companies and items that a test adds before it
    // are among them.
    IdleReport report(IdleKind kind, int days, QDate day) {
        return build_idle_report(company.year(), {kind, day, days, false, idle_choices(db)});
    }

    // Members are initialised in the order they stand: the connection needs the company, the books
    // need the connection, and each item needs the code of the company it is under.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
    const int veda = books.company("Veda", {{"alias_name", "VEDA PHARMA"}});
    const int derma = books.company("Veda Derma", {{"under", veda}});
    const int zinc = books.item("Zinc", {{"under", veda}});
    const int cream = books.item("Cream", {{"under", derma}});
    const QDate first = company.year().settings.inf.finyr;
    const QDate as_on = first.addDays(200);
    std::map<int, int> batch_item;
};

// Zinc, Cream and Veda Derma are missing from the list because each is under a company, and the
// hidden item is left out too. The star marks the entry whose code is the loose item's own, so the
// code is checked along with the name.
TEST_F(IdleStock, ChoicesAreTheMainCompaniesUnderBothNamesAndLooseItems) {
    const int loose = books.item("Loose Item");
    books.item("Hidden Item", {{"hidden", "Y"}});
    QStringList names;
    for (const IdleChoice& choice : idle_choices(db))
        names << choice.name + (choice.code == loose ? "*" : "");
    EXPECT_THAT(names, ElementsAre("Loose Item*", "Veda", "VEDA PHARMA"));
}

TEST_F(IdleStock, ABatchIsImmovableWhenNeitherSoldNorReceivedForMoreThanThePeriod) {
    // The last figure is how many days before the report the batch was sold, 0 for no sale. B90
    // stands exactly on the limit of 90 and is not listed, while C60 was never sold but came in
    // only 60 days before.
    for (const auto& [name, received, sold] :
         {std::tuple("A91", first.addDays(1), 91), std::tuple("B90", first.addDays(1), 90),
          std::tuple("C60", as_on.addDays(-60), 0), std::tuple("D", first.addDays(2), 0)}) {
        // The name is a plain character pointer, so it is compared through QString to compare the
        // text and not the addresses.
        const int batch = buy(name == QString("D") ? cream : zinc, 10, name, received);
        batch_item[batch] = name == QString("D") ? cream : zinc;
        if (sold != 0)
            sell(batch, 1, as_on.addDays(-sold));
    }

    QStringList rows;
    for (const stock::ImmovableRow& row : report(IdleKind::Immovable, 90, as_on).immovable)
        rows << QString("%1|%2|%3|%4|%5")
                    .arg(row.batch, row.cl_qnt.text(), row.cl_value.text(),
                         row.last_sale.toString("yyyy-MM-dd"), QString::number(row.lock_days));
    // D was never sold, so its last sale stands at the day before the year begins and it is locked
    // 200 + 1 = 201 days, though it came in on a later day.
    EXPECT_THAT(rows, ElementsAre(QString("A91|9|180|%1|91").arg(as_on.addDays(-91).toString("yyyy-MM-dd")),
                                  QString("D|10|200|%1|201").arg(first.addDays(-1).toString("yyyy-MM-dd"))));
}

TEST_F(IdleStock, OverStockIsTheClosingStockBeyondTheNetSalesOfThePeriod) {
    const int held = buy(zinc, 70, "Z", first.addDays(1));
    const int short_batch = buy(cream, 22, "C", first.addDays(1));
    batch_item = {{held, zinc}, {short_batch, cream}};
    // This sale is older than the 30 days: it lowers the closing stock but not the sales of the
    // period. Closing is 70 - 5 - 20 + 5 = 50, net sales are 20 - 5 = 15, and 50 - 15 = 35 are
    // over.
    sell(held, 5, as_on.addDays(-100));
    sell(held, 20, as_on.addDays(-10));
    books.sale_return(party, as_on.addDays(-5)).line(zinc, 5, 30).save();
    // Leaves 22 - 12 = 10 of the cream against 12 sold in the period, so nothing is over and it
    // gets no row.
    sell(short_batch, 12, as_on.addDays(-20));

    const IdleReport built = report(IdleKind::OverStock, 30, as_on);

    ASSERT_EQ(built.over_stock.size(), 1U) << "the cream sold more than it holds";
    const stock::StatementRow& row = built.over_stock.front();
    EXPECT_EQ(row.item_code, zinc);
    EXPECT_EQ(row.cl_qnt, 50);
    EXPECT_EQ(row.sl_qnt, 20);
    EXPECT_EQ(row.s_ret_qnt, 5);
    EXPECT_EQ(row.over_stock, 35);
    // 45 packs at 20 and the 5 taken back at 30 make 1,050 for 50 packs.
    EXPECT_EQ(row.ov_st_val, 735);
}

/// A sale that found too little stock by its day draws on goods that came in later; it still took its goods
/// out on its own day, so a report of a day between the two counts it.
TEST_F(IdleStock, ASaleDrawnOnGoodsThatCameLaterCountsOnItsOwnDay) {
    const int held = buy(zinc, 40, "Z", first.addDays(1));
    // Comes in ten days after the report's day, so its 10 packs are not in the closing stock,
    // although the sale drawn on them is counted.
    const int later = buy(zinc, 10, "Y", as_on.addDays(10));
    batch_item = {{held, zinc}, {later, zinc}};
    sell(held, 10, as_on.addDays(-5));
    sell(later, 5, as_on.addDays(-5));

    // 40 bought less the 15 sold leave 25, of which 10 are beyond the month's sales of 15.
    const IdleReport built = report(IdleKind::OverStock, 30, as_on);
    ASSERT_EQ(built.over_stock.size(), 1U);
    const stock::StatementRow& row = built.over_stock.front();
    EXPECT_EQ(row.cl_qnt, 25);
    EXPECT_EQ(row.sl_qnt, 15);
    EXPECT_EQ(row.over_stock, 10);
}

TEST_F(IdleStock, TheGoodsOfACancelledSaleReturnAreNotInStock) {
    const int held = buy(zinc, 10, "Z", first.addDays(1));
    batch_item = {{held, zinc}};
    sell(held, 6, first.addDays(2));
    // Had the cancelled return counted, 10 - 6 + 4 = 8 would be held instead of 4.
    books.cancel(books.sale_return(party, first.addDays(3)).line(zinc, 4, 30).save());

    QStringList rows;
    for (const stock::ImmovableRow& row : report(IdleKind::Immovable, 90, as_on).immovable)
        rows << row.batch.trimmed() + "|" + row.cl_qnt.text();
    EXPECT_THAT(rows, ElementsAre("Z|4")) << "the cancelled return took nothing back";
}

/// Goods received short never came in. Z: 10 bought, 1 short, 9 sold: nothing is held. C: 10 bought, 2 short,
/// 3 sold: 5 are held, worth 100 at 20.
TEST_F(IdleStock, GoodsReceivedShortAreNotHeld) {
    for (const auto& [item, name, short_qnt, sold] :
         {std::tuple(zinc, "Z", "1", 9), std::tuple(cream, "C", "2", 3)}) {
        // Written out instead of calling buy(), because the short quantity has to be set on the
        // line before the purchase is saved.
        const int batch = books.purchase(supplier, first.addDays(1))
                              .line(item, 10, 20)
                              .batch(name, "122030", 50)
                              .set_line("short_qnt", short_qnt)
                              .save()
                              .lines[0];
        batch_item[batch] = item;
        sell(batch, sold, as_on.addDays(-100));
    }

    QStringList rows;
    for (const stock::ImmovableRow& row : report(IdleKind::Immovable, 90, as_on).immovable)
        rows << row.batch.trimmed() + "|" + row.cl_qnt.text() + "|" + row.cl_value.text();
    EXPECT_THAT(rows, ElementsAre("C|5|100"));
}

TEST_F(IdleStock, WithoutADateTheBuildRunsToTheLatestDocument) {
    buy(zinc, 10, "Z", first.addDays(3));
    // The empty date is what makes the build look for the latest document, here the single
    // purchase.
    EXPECT_EQ(build_idle_report(company.year(), {IdleKind::Immovable, {}, 1, false, idle_choices(db)}).to,
              first.addDays(3));
}

} // namespace
} // namespace stockreports

namespace stockreports {
namespace {

TEST(IdleWorkbook, DatesStandABlankOffTheAmountBeforeThem) {
    stock::ImmovableRow row;
    row.item_name = "Zinc";
    row.compname = "Veda";
    row.cl_value = Decimal("11625.00");
    row.last_sale = QDate(2026, 3, 31);
    row.pur_date = QDate(2025, 4, 2);
    row.batch = "B1";
    row.exp_dt = "09/2027";
    const platform::Workbook book = immovable_workbook({row}, QDate(2026, 12, 30), YearSettings{});
    QStringList titles;
    for (const platform::SheetColumn& column : book.columns)
        titles << column.title;
    // The cells below are read by position, so the test stops here if the columns are not in this
    // order.
    ASSERT_EQ(titles,
              (QStringList{"Name of The Product", "Company", "Cl.Qnty.", "Cl.Value", "Last Sale", "Locked",
                           "Date of Purchase", "Name of The Party", "Batch", "Expiry", "M.R.P."}));
    const auto& cells = book.rows.at(0).cells;
    // std::get throws if the cell holds something other than text, so this also checks that the
    // date is written as text.
    EXPECT_EQ(std::get<QString>(cells[4]), " 31/03/2026");
    EXPECT_EQ(std::get<QString>(cells[6]), " 02/04/2025");
    EXPECT_EQ(std::get<QString>(cells[8]), " B1");
    // Its eleven columns are printed on one page wide, the figures beside their items.
    EXPECT_TRUE(book.fit_width);
}

} // namespace
} // namespace stockreports

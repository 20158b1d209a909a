#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/exceptions/self_breakage.h"

#include "db/transaction.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace stockreports {
namespace {

using testing::ElementsAre;

class Expiry : public testing::Test {
protected:
    int buy(int item, Decimal quantity, const QString& batch, const QString& expiry,
            const char* date = "2025-04-05") {
        return books.purchase(supplier, date)
            .line(item, quantity, 20)
            .batch(batch, expiry, 50)
            .save()
            .lines[0];
    }
    /// "kind|text|days|stock|amount|total stock" of each row.
    static QStringList shown(const ExpiryList& list) {
        QStringList rows;
        for (const ExpiryRow& row : list.rows)
            rows << QString("%1|%2|%3|%4|%5|%6")
                        .arg(static_cast<int>(row.priority))
                        .arg(row.is_batch() ? row.batch : row.particular)
                        .arg(row.day_remain)
                        .arg(row.stock.text())
                        .arg(row.amount.text())
                        .arg(row.tot_stock.text());
        return rows;
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("Veda Labs");
    const int veda = books.company("Veda", {{"packsize", "VED"}});
    const int zinc = books.item("Zinc", {{"under", veda}});
    const int balm = books.item("Balm", {{"under", books.company("Ayur")}});
};

TEST(ExpiryDay, IsTheLastDayOfTheMonthOrNone) {
    EXPECT_EQ(expiry_day("022024"), QDate(2024, 2, 29));
    EXPECT_EQ(expiry_day("022023"), QDate(2023, 2, 28));
    EXPECT_EQ(expiry_day("112025"), QDate(2025, 11, 30));
    for (const char* none : {"022100", "132025", "002025", "12ABCD", ""})
        EXPECT_FALSE(expiry_day(none)) << none;
    EXPECT_EQ(conv_exp("092026"), "Sep.");
}

TEST_F(Expiry, GroupsBatchesByTheSmallestLimitThatTheyReachInTheOrderTyped) {
    buy(zinc, 10, "Z9", "062025");
    buy(zinc, 4, "Z40", "072025");
    buy(balm, 3, "B71", "082025");
    buy(balm, 5, "B101", "092025");
    buy(balm, 2, "GONE", "052025");

    const ExpiryList list = expiring_batches(db, {.limits = {90, 30, 30}, .as_on = QDate(2025, 6, 21)});

    EXPECT_THAT(shown(list),
                ElementsAre("1|To Expire Within  90 Days|0|0|140|0", "2|Z40|40|4|80|14", "2|B71|71|3|60|10",
                            "3|     Total   2 Products|0|0|140|0", "1|To Expire Within  30 Days|0|0|200|0",
                            "2|Z9|9|10|200|14", "3|     Total   1 Products|0|0|200|0"));
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.total, 340);
    EXPECT_EQ(list.rows[1].mfg, "VED");
    EXPECT_EQ(list.rows[1].exp_mn_dt, "July-25");
    EXPECT_EQ(list.rows[1].ledname, "Veda Labs");
    EXPECT_EQ(list.groups.size(), 4U);

    const ExpiryList of_veda =
        expiring_batches(db, {.limits = {90, 30}, .as_on = QDate(2025, 6, 21), .company = veda});
    EXPECT_EQ(of_veda.count, 2);
}

TEST_F(Expiry, ExpiredBatchesComeLatestFirstWithoutCancelledPurchases) {
    buy(zinc, 10, "ON", "062025");
    buy(zinc, 5, "M30", "052025");
    buy(zinc, 6, "M61", "042025");
    const int cancelled = buy(zinc, 5, "X", "042025");
    buy(zinc, 7, "NODATE", "022100");
    const int negative = buy(zinc, 1, "NEG", "122027");
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {cancelled});
    db.exec("UPDATE purch1 SET stock = -2 WHERE p_rec_no = ?", {negative});

    const ExpiryList list = expiring_batches(db, {.expired = true, .as_on = QDate(2025, 6, 30)});

    EXPECT_THAT(shown(list),
                ElementsAre("1|Expired Products|0|0|420|0", "2|ON|0|10|200|26", "2|M30|-30|5|100|26",
                            "2|M61|-61|6|120|26", "3|     Total   3 Products|0|0|420|0"));
    EXPECT_TRUE(expiring_batches(db, {.limits = {30}, .as_on = QDate(2025, 6, 30)}).rows.empty())
        << "a batch that expires on the day has no days left";
}

/// A bought batch shows its bill's supplier and invoice, carried opening stock those of its first purchase,
/// and a line without a bill none; batches of one item and expiry stand in the order of their lines. The
/// item's total stock is 10 + 4 + 8 + 3, with the cancelled 5 and the 2 kept out of stock left out. A carried
/// batch that two carry rows name (only another program writes them) is listed once, with the supplier of
/// the first, so that its 8 at 20 count 160 in the list's total once: 4 batches worth 200 + 80 + 160 + 60.
TEST_F(Expiry, EachBatchShowsTheSupplierOfItsFirstPurchaseAndStandsInTheOrderOfItsLine) {
    const int bought = buy(zinc, 10, "BOUGHT", "082025");
    const int later = buy(zinc, 4, "LATER", "082025", "2025-04-09");
    const int carried =
        books.opening_stock().line(zinc, 8, 20).batch("CARRIED", "082025", 50).save().lines[0];
    const int loose = books.opening_stock().line(zinc, 3, 20).batch("LOOSE", "082025", 50).save().lines[0];
    const int cancelled = buy(zinc, 5, "X", "082025");
    const int kept_out = buy(zinc, 2, "KEPT", "082025");
    const int negative = buy(zinc, 1, "NEGATIVE", "082025");
    buy(zinc, 6, "UNDATED", "");
    db.exec("UPDATE purch1 SET stock = -1 WHERE p_rec_no = ?", {negative});
    db.exec("UPDATE purch1 SET rec_type = 'T', pno = 999 WHERE p_rec_no = ?", {loose});
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {cancelled});
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {kept_out});
    const int earlier_supplier = books.supplier("Ayur Traders");
    db.exec("INSERT INTO l_y_stk (f_p_rec_no, t_p_rec_no, ledcode, invno, invsedt) VALUES "
            "(70, ?, ?, 'OLD/7', '20240310'), (71, ?, ?, 'OLD/8', '20240311')",
            {carried, earlier_supplier, carried, books.supplier("Other Traders")});
    for (const auto& [line, invno, date] :
         {std::tuple(bought, "V/12", "20250405"), {later, "V/13", "20250409"}})
        db.exec(
            "UPDATE purchase SET invno = ?, invsedt = ? WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {invno, date, line});

    const ExpiryList list = expiring_batches(db, {.limits = {90}, .as_on = QDate(2025, 6, 21)});
    QStringList batches;
    for (const ExpiryRow& row : list.rows)
        if (row.is_batch())
            batches << QString("%1|%2|%3|%4|%5")
                           .arg(row.batch, row.ledname, row.invno, row.invsedt.toString(Qt::ISODate),
                                row.tot_stock.text());
    EXPECT_THAT(batches,
                ElementsAre("BOUGHT|Veda Labs|V/12|2025-04-05|30", "LATER|Veda Labs|V/13|2025-04-09|30",
                            "CARRIED|Ayur Traders|OLD/7|2024-03-10|30", "LOOSE||||30"));
    EXPECT_EQ(std::tie(list.count, list.total), std::tuple(4, 500));
}

class SelfBreakage : public Expiry {
protected:
    QString counters(int raised = 0) {
        return db.value<QString>("SELECT CONCAT(s_brk_no + ?, '|', vno + ?) FROM compinfo", {raised, raised});
    }
    Decimal stock_of(int batch) {
        return db.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch});
    }
    Decimal broken(int item) {
        return db.value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {item});
    }
    Decimal closing(int item, int br_code = 0) {
        stock::StatementOptions options{.period = company.year().settings.period(),
                                        .companies = stock::all_companies(db),
                                        .br_code = br_code};
        for (const stock::StatementRow& row : stock::item_statement(company.year(), options).items)
            if (row.item_code == item)
                return row.cl_qnt;
        return {};
    }
    ExpiryList ticked_list() {
        ExpiryList list = expiring_batches(db, {.limits = {400}, .as_on = QDate(2025, 6, 1)});
        for (ExpiryRow& row : list.rows)
            row.ticked = true;
        return list;
    }
};

TEST_F(SelfBreakage, WritesTheTickedBatchesOffInOneNote) {
    const int first = buy(zinc, 10, "Z1", "082025");
    const int second = buy(zinc, 4.5_d, "Z2", "092025");
    const int other = buy(balm, 3, "B1", "102025");
    books.sale(books.customer("Asha"), "2025-05-02").line(zinc, 2, 30).from(first).save();
    const QString before = counters(1);
    const Decimal zinc_closing = closing(zinc);

    const std::optional<WriteOff> done = write_off(company.year(), ticked_list().rows);

    ASSERT_TRUE(done);
    EXPECT_EQ(done->lines, 3);
    EXPECT_EQ(counters(), before) << "each counter is raised by one";
    EXPECT_EQ(
        db.value<QString>("SELECT ref_no FROM return1 WHERE return_no = ?", {done->notes.at(0).return_no}),
        before.section('|', 0, 0));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(salepur, '|', date) FROM return1 WHERE return_no = ?",
                                {done->notes.at(0).return_no}),
              "G|" + company.year().settings.inf.currdate.toString("yyyyMMdd"));
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(quantity) FROM return2 WHERE return_no = ?",
                                {done->notes.at(0).return_no}),
              15.5_d);
    for (const int batch : {first, second, other})
        EXPECT_EQ(stock_of(batch), 0);
    EXPECT_EQ(broken(zinc), 12.5_d);
    EXPECT_EQ(broken(balm), 3);
    EXPECT_EQ(closing(zinc), zinc_closing - 12.5_d);
    EXPECT_EQ(db.value<QString>("SELECT prd_amt FROM return2 WHERE item_code = ? AND batch = 'Z2'", {zinc}),
              "     90.00");

    const QString stored = db.value<QString>(
        "SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(CONCAT(stock, '/', stock1)) FROM purch1), "
        "(SELECT GROUP_CONCAT(CONCAT(stock_qnt, '/', brk_stock)) FROM product1))");
    stock::cor_stk(company.year());
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(CONCAT(stock, '/', stock1)) FROM "
                          "purch1), (SELECT GROUP_CONCAT(CONCAT(stock_qnt, '/', brk_stock)) FROM product1))"),
        stored);
}

/// Where the company keeps branches, the note names the branch that received every batch written off, so
/// that its statement counts the breakage: zinc 10 and balm 3 bought in branch 2 close there at 0 (they stood
/// at 10 and 3 while the whole closed at 0). Batches of two branches are written off in a note for each,
/// numbered one after the other: zinc 4 of branch 1 and 5 of branch 2 close at 0 in each branch (they stood
/// at 4 and 5 under one note of no branch).
TEST_F(SelfBreakage, EachNoteNamesTheBranchThatReceivedItsBatches) {
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    const auto bought = [&](int item, Decimal quantity, const char* batch, int branch) {
        return books.purchase(supplier, "2025-04-05")
            .branch(branch)
            .line(item, quantity, 20)
            .batch(batch, "082025", 50)
            .save()
            .lines[0];
    };
    bought(zinc, 10, "Z1", 2);
    bought(balm, 3, "B1", 2);
    const std::optional<WriteOff> one = write_off(company.year(), ticked_list().rows);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->notes.size(), 1u);
    EXPECT_EQ(db.value<int>("SELECT br_code FROM return1 WHERE return_no = ?", {one->notes.at(0).return_no}),
              2);
    EXPECT_EQ(closing(zinc, 2), 0);
    EXPECT_EQ(closing(balm, 2), 0);
    EXPECT_EQ(closing(zinc), 0);

    bought(zinc, 4, "Z2", 1);
    bought(zinc, 5, "Z3", 2);
    const QString before = counters(2);
    const std::optional<WriteOff> two = write_off(company.year(), ticked_list().rows);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->notes.size(), 2u);
    EXPECT_EQ(two->lines, 2);
    EXPECT_EQ(counters(), before) << "each counter is raised by one a note";
    EXPECT_EQ(db.value<QString>("SELECT GROUP_CONCAT(CONCAT(r.br_code, ':', l.batch, ':', l.quantity + 0) "
                                "ORDER BY r.br_code SEPARATOR ' ') FROM return1 r JOIN return2 l "
                                "ON l.return_no = r.return_no WHERE r.return_no IN (?, ?)",
                                {two->notes[0].return_no, two->notes[1].return_no}),
              "1:Z2:4.000 2:Z3:5.000");
    EXPECT_EQ(two->notes[1].note_no, two->notes[0].note_no + 1);
    EXPECT_EQ(db.value<QString>("SELECT ref_no FROM return1 WHERE return_no = ?", {two->notes[1].return_no}),
              before.section('|', 0, 0));
    EXPECT_EQ(closing(zinc, 1), 0);
    EXPECT_EQ(closing(zinc, 2), 0);
    EXPECT_EQ(closing(zinc), 0);
}

TEST_F(SelfBreakage, AnItemKeptByItemTakesTheStockFromItsOtherBatches) {
    const int item = books.item("Syrup", {{"under", veda}, {"cum_stk", "Y"}});
    const int listed = buy(item, 5, "S1", "082025");
    const int other = buy(item, 10, "S2", "122027");
    const ExpiryList list = ticked_list();
    books.sale(books.customer("Asha"), "2025-05-02").line(item, 5, 30).from(listed).save();

    ASSERT_TRUE(write_off(company.year(), list.rows));

    EXPECT_EQ(stock_of(listed), 0);
    EXPECT_EQ(stock_of(other), 5) << "the listed batch was sold meanwhile";
    EXPECT_EQ(broken(item), 5);
}

/// An item kept by item takes what is written off from the batches of the number that the row names, as
/// the server compares numbers: a blank before the number makes another one. B1 10 is bought on 02/04 and
/// " B1" 5, expiring, on 05/04; the " B1" row written off takes its 5 from " B1", which goes to 0, and B1
/// keeps its 10 (the note took them from B1: 5 and 5); a regenerate changes no stored figure.
TEST_F(SelfBreakage, AnItemKeptByItemDrawsOnTheBatchNumberOfItsRowAsStored) {
    const int item = books.item("Syrup", {{"under", veda}, {"cum_stk", "Y"}});
    const int plain = buy(item, 10, "B1", "122027", "2025-04-02");
    const int blank_first = buy(item, 5, " B1", "082025");
    ASSERT_TRUE(write_off(company.year(), ticked_list().rows));

    EXPECT_EQ(stock_of(plain), 10);
    EXPECT_EQ(stock_of(blank_first), 0);
    EXPECT_EQ(broken(item), 5);
    const samples::Figures stored = samples::stored_figures(db);
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_THAT(samples::changed_figures(stored, samples::stored_figures(db)), testing::IsEmpty());
}

/// Where the company keeps branches, an item kept by item takes what a note writes off from the batches of
/// the note's branch alone: branch 1 buys S1 10 on 02/04 and branch 2 S1 5, expiring, on 05/04; branch 2's
/// batch is written off. Branch 1's batch keeps its 10 and branch 2's goes to 0, so that each branch's
/// stored stock stands at its statement's closing, 10 and 0 (the note took the 5 from branch 1's older
/// batch: 5 and 5, the expired goods still in stock).
TEST_F(SelfBreakage, AnItemKeptByItemTakesTheStockFromTheBatchesOfItsNotesBranch) {
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    const int item = books.item("Syrup", {{"under", veda}, {"cum_stk", "Y"}});
    std::map<int, int> batch_of;
    for (const auto& [branch, date, quantity, expiry] :
         {std::tuple(1, "2025-04-02", 10, "122027"), std::tuple(2, "2025-04-05", 5, "082025")})
        batch_of[branch] = books.purchase(supplier, date)
                               .branch(branch)
                               .line(item, quantity, 20)
                               .batch("S1", expiry, 50)
                               .save()
                               .lines[0];

    const std::optional<WriteOff> done = write_off(company.year(), ticked_list().rows);

    ASSERT_TRUE(done);
    ASSERT_EQ(done->notes.size(), 1u);
    EXPECT_EQ(done->notes[0].br_code, 2);
    for (const auto& [branch, held] : {std::pair(1, 10), std::pair(2, 0)}) {
        SCOPED_TRACE("branch " + std::to_string(branch));
        EXPECT_EQ(stock_of(batch_of[branch]), held);
        EXPECT_EQ(db.value<Decimal>("SELECT SUM(stock) FROM purch1 WHERE item_code = ? AND br_code = ?",
                                    {item, branch}),
                  closing(item, branch));
    }
    EXPECT_EQ(closing(item), 10);
    EXPECT_EQ(broken(item), 5);
}

/// Every rebuild draws a write-off's line on the batches that the write-off took. S1 10 is bought on 02/04
/// and S1 5, expiring, on 05/04, by branches 1 and 2 or by the one branch; the expiring batch is written
/// off. Kept by batch the note takes the 5 from that batch; kept by item it takes them by the rules from its
/// branch's batches, which is that batch again where each branch bought one, and the older batch of the
/// number where one branch bought both. The batches stand at 10 and 0 after the write-off (5 and 5 kept by
/// item in one branch), and a regenerate, the item's correction, a check and a redraw from 01/04, as an
/// export makes, change no stored figure (where they stood at 10 and 0, each made them 5 and 5). Each
/// branch's statement closes at its batches' stock.
TEST_F(SelfBreakage, EveryRebuildDrawsTheBatchesThatAWriteOffTook) {
    struct Case {
        const char* name;
        bool branches;
        bool by_item;
        Decimal older, expiring;
    };
    // The company keeps branches from the third case on, which leaves the items of one branch as they were.
    const Case cases[] = {
        {"one branch, kept by batch", false, false, 10, 0},
        {"one branch, kept by item", false, true, 5, 5},
        {"two branches, kept by batch", true, false, 10, 0},
        {"two branches, kept by item", true, true, 10, 0},
    };
    int made = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        db.exec("UPDATE ac_dbf SET ask_branch = ?", {test.branches ? "Y" : ""});
        const int item = books.item("Syrup " + QString::number(++made),
                                    {{"under", veda}, {"cum_stk", test.by_item ? "Y" : ""}});
        std::vector<int> batches;
        for (const auto& [branch, date, quantity, expiry] :
             {std::tuple(1, "2025-04-02", 10, "122027"), std::tuple(2, "2025-04-05", 5, "082025")})
            batches.push_back(books.purchase(supplier, date)
                                  .branch(test.branches ? branch : 0)
                                  .line(item, quantity, 20)
                                  .batch("S1", expiry, 50)
                                  .save()
                                  .lines[0]);
        ExpiryList list = expiring_batches(db, {.limits = {400}, .as_on = QDate(2025, 6, 1)});
        for (ExpiryRow& row : list.rows)
            row.ticked = row.is_batch() && row.icode == item;
        ASSERT_TRUE(write_off(company.year(), list.rows));
        EXPECT_EQ(stock_of(batches[0]), test.older);
        EXPECT_EQ(stock_of(batches[1]), test.expiring);
        EXPECT_EQ(broken(item), 5);
        if (test.branches) {
            for (const int branch : {1, 2})
                EXPECT_EQ(
                    db.value<Decimal>("SELECT SUM(stock) FROM purch1 WHERE item_code = ? AND br_code = ?",
                                      {item, branch}),
                    closing(item, branch))
                    << "branch " << branch;
        }

        const samples::Figures stored = samples::stored_figures(db);
        const auto unchanged_by = [&](const char* road, const std::function<void(const Year&)>& rebuild) {
            const Year year = company.year();
            rebuild(year);
            EXPECT_THAT(samples::changed_figures(stored, samples::stored_figures(db)), testing::IsEmpty())
                << road;
        };
        unchanged_by("a regenerate", [](const Year& year) { stock::cor_stk(year, {.lregen = true}); });
        unchanged_by("the item's correction",
                     [&](const Year& year) { stock::cor_stk(year, {.items = {item}}); });
        unchanged_by("a check", [](const Year& year) { stock::cor_stk(year); });
        unchanged_by("a redraw from a day", [&](const Year& year) {
            db::Transaction transaction(db);
            stock::regenerate_items_in_place(year, {item}, QDate(2025, 4, 1));
            transaction.commit();
        });
    }
}

/// Books kept by batch number count what a write-off takes as gone out of its batch number at once, as the
/// rebuild of that stock counts it: Z1 10 bought, 4 sold, the 6 left written off: received 10, gone out 4 + 6
/// = 10 (it stood at 4 until a rebuild), and a rebuild changes no row.
TEST_F(SelfBreakage, BooksKeptByBatchNumberCountWhatIsWrittenOffAtOnce) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int bought = buy(zinc, 10, "Z1", "082025");
    books.sale(books.customer("Asha"), "2025-05-02").line(zinc, 4, 30).from(bought).save();
    stock::cor_stk(company.year(), {.lregen = true});
    const auto by_batch_number = [&] {
        return db.value<QString>(
            "SELECT GROUP_CONCAT(CONCAT_WS('|', batch, rcvd_qnt + 0, sale_qnt + 0)) FROM "
            "batch_stock WHERE item_code = ?",
            {zinc});
    };
    ASSERT_EQ(by_batch_number(), "Z1|10.000|4.000");

    ASSERT_TRUE(write_off(company.year(), ticked_list().rows));
    EXPECT_EQ(by_batch_number(), "Z1|10.000|10.000");
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(by_batch_number(), "Z1|10.000|10.000");
}

TEST_F(SelfBreakage, NothingTickedWritesNothing) {
    buy(zinc, 10, "Z1", "082025");
    ExpiryList list = expiring_batches(db, {.limits = {400}, .as_on = QDate(2025, 6, 1)});
    list.rows.front().ticked = true; // a heading only
    const QString before = counters();
    EXPECT_FALSE(write_off(company.year(), list.rows));
    EXPECT_EQ(counters(), before);
}

TEST_F(SelfBreakage, AFailureAnywhereWritesNothing) {
    buy(zinc, 10, "Z1", "082025");
    buy(balm, 3, "B1", "102025");
    const ExpiryList list = ticked_list();
    const QString after = counters(1);
    fail_each_statement(db, [&] { write_off(company.year(), list.rows); });
    EXPECT_EQ(counters(), after);
}

} // namespace
} // namespace stockreports

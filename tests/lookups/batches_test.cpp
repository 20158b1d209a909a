/*
 * Checks which batches of one item a sale is offered and which batches are known for it, on books
 * that each test fills for itself. The first three tests call plain functions for deals, expiry
 * dates and loose stock; the others share the Batches fixture. There a test enters purchases,
 * sales or returns, alters single columns by direct updates, and reads the outcome through
 * prepare_stock() or batch_list(), mostly as one joined text in which the order of rows counts
 * too. Settings change between expectations, so a later expectation rests on the updates made
 * before it in the same test.
 */
#include "core/expiry.h"
#include "lookup_books.h"
#include "lookups/batch_stock.h"
#include "lookups/deal.h"
#include "lookups/known_batches.h"

namespace {

using namespace lookups;

TEST(Deal, IsReducedToSmallNumbers) {
    const std::array<const char*, 3> cases[]{{"100", "10", "10+1"},
                                             {"1000", "50", "20+1"},
                                             {"7.5", "2.5", "3+1"},
                                             {"10.25", "1", "41+4"},
                                             {"3.75", "1", "15+4"},
                                             {"2.5", "0.75", "5+1.5"},
                                             {"2.2", "1", "2.2+1"},
                                             {"46", "23", "46+23"},
                                             {"0", "12", "0+1"},
                                             {"10", "5pcs", "2+1"},
                                             {"1000000", "1", "1000000+1"},
                                             {"10", " ", ""},
                                             {"123456.789", "1", "123456.8+1"}};
    for (const auto& [quantity, free, text] : cases)
        EXPECT_EQ(deal_chk(Decimal(quantity), free), text);
}

// Six digits are read in two ways: "022027" as month and year, "050827" as day, month and short
// year. Both give the first of the month, so the 5th of August 2027 becomes 2027-08-01. A batch
// without an expiry never counts as begun.
TEST(Expiry, IsReadByMonthOrByDay) {
    EXPECT_EQ(expiry_month("022027"), day("2027-02-01"));
    EXPECT_EQ(expiry_month("050827"), day("2027-08-01"));
    EXPECT_FALSE(expiry_has_begun("", day("2025-04-01")));
}

// After the slash stand the full packs and, behind the point, the loose rest, padded to as many
// digits as the pack size has: 25 in tens is 2 packs and 5, "2.05", and 205 in hundreds is
// "2.005". A pack size of 0 must not divide; the quantity is then shown unsplit.
TEST(LooseStock, ShowsPacksAndTheRest) {
    EXPECT_EQ(loose_stock_text(25, 10), "   25.00/2.05");
    EXPECT_EQ(loose_stock_text(205, 100), "  205.00/2.005");
    EXPECT_EQ(loose_stock_text(3, 0), "    3.00/3.00");
}

struct Batches : LookupBooks {
    Batches() {
        // The starting point for the tests below: empty and later lines are held back, and the
        // oldest purchase comes first. Tests that need other settings overwrite these after the
        // fixture is built.
        db.exec("UPDATE ask_field SET all_stk_sl = 'N', sh_all_bat_in_sale = 'N', stk_order_in_sl = 1");
    }

    /// Ten packs at 80, to be sold at 90.
    samples::Entry purchase(const char* date, const char* batch, const char* expiry = "122027",
                            int mrp = 100) {
        // The entry is returned unsaved, so that a test can still add a free quantity, an invoice
        // number or unbilled() before it calls save().
        return books.purchase(veda, date)
            .line(zinc, 10, 80)
            .batch(batch, expiry, mrp)
            .set_line("wh_sl_rate", 90);
    }
    // Returns the key of the saved stock line, the value that set_line() matches with p_rec_no and
    // that a sale or transfer names in from().
    int buy(const char* date, const char* batch, const char* expiry = "122027", int mrp = 100) {
        return purchase(date, batch, expiry, mrp).save().batches.at(0);
    }
    int take_back(const char* date, int batch) {
        return books.sale_return(books.customer("Asha"), date)
            .line(zinc, 2, 70)
            .from(batch)
            .save()
            .batches.at(0);
    }
    // Writes to the stock line directly, past the entry that made it, to reach states such as a
    // locked line or a stock that no document explains.
    void set_line(int line, const db::Assignments& columns) {
        db.update("purch1", columns, "p_rec_no = ?", {line});
    }
    void set_item(const db::Assignments& columns) { db.update("product1", columns, "item_code = ?", {zinc}); }

    std::vector<StockRow> rows(StockRequest request = {}, Side side = Side::A) {
        // Item and date are set here whatever the request holds. The day matters to the tests: a
        // purchase of 2025-09-16 is one day too late, and a batch with expiry 092025 is already in
        // its expiry month.
        request.item_code = zinc;
        request.date = day("2025-09-15");
        return prepare_stock(company.year(side), request).rows;
    }
    QString stock(const StockRequest& request = {}, Side side = Side::A) {
        return listed(rows(request, side),
                      [](const StockRow& row) { return row.batch + ' ' + row.stock.text(); });
    }

    // Both are initialised before the constructor body runs. Zinc has 10 loose units to a pack,
    // which the retail figures below depend on.
    const int veda = books.supplier("Veda");
    const int zinc = books.item("Zinc", {{"boxsize", 10}});
};

TEST_F(Batches, KnownBatchesComeFromThreeSources) {
    db.exec("INSERT INTO batch_stock (item_code, batch, mrp, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt) "
            "VALUES (?, 'A', 100, '122027', 90, 8, 3)",
            {zinc});
    // The first row repeats batch A, which the other sources know as well and which must not
    // appear once more; the second is a batch found in this table alone.
    db.exec(
        "INSERT INTO batch_file (item_code, batch, mrp, exp_dt, quantity, free, deal, invno, ledcode) "
        "VALUES (?, 'A', 100, '122027', 50, '5', '', 'X', 0), (?, 'OLD', 60, '022024', 50, '10', '1', 'Y', ?)",
        {zinc, zinc, veda});
    purchase("2025-05-01", "A").set("invno", "P1").save();
    purchase("2025-05-02", "A").set("invno", "P2").save();
    purchase("2025-05-03", "A").set_line("wh_sl_rate", 95).free(2).set("invno", "P3").save();
    purchase("2025-05-04", "NOW", "092025").set("invno", "P4").save();
    // Of the methods these tests set, -1 is the one under which the batch_stock figures count.
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");

    auto known = batch_list(db, zinc, day("2025-09-01"));
    // P1 and P2 share the rate 90 and make one row of 20 that shows the later invoice; the 5 left
    // in batch_stock (8 less 3) are not added. P3 has the rate 95 and stays apart with 10 + 2 free
    // = 12, a deal of 5+1. OLD shows its free and deal columns joined, 10+1, not 50 to 10 reduced.
    // NOW is expired from the first day of its expiry month.
    EXPECT_EQ(listed(known,
                     [](const KnownBatch& row) {
                         return QStringList{row.batch,
                                            row.stock.text(),
                                            row.invno,
                                            row.ledname,
                                            row.freedeal,
                                            row.pur_price.text(),
                                            row.expired ? "expired" : ""}
                             .join(',');
                     }),
              "A,20,P2,Veda,,0,|A,12,P3,Veda,5+1,80,|NOW,10,P4,Veda,,80,expired|OLD,0,Y,Veda,10+1,0,expired");
    // The original expiry is the last day of the month, here in a leap year.
    EXPECT_EQ(known.back().org_exp_dt, day("2024-02-29"));
    // Newest invoice first, but expired batches go last: P4 of 4 May comes after P3 and P2.
    sort_batches(known, BatchOrder::invdate);
    EXPECT_EQ(listed(known, &KnownBatch::invno), "P3|P2|P4|Y");
}

/// The batch-wise stock that a rebuild writes counts this year's lines of a batch, received less gone out: a
/// batch with such lines shows what is left on them, and the batch-wise figure only where it has none.
TEST_F(Batches, AKnownBatchCountsItsStockOnce) {
    const int a = buy("2025-05-01", "A");
    books.sale(books.customer("Asha"), "2025-05-10").line(zinc, 4, 90).from(a).save();
    // As the rebuild writes it: A received 10 and 4 went out; GONE was sold (3) and never bought.
    db.exec("INSERT INTO batch_stock (item_code, batch, mrp, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt) "
            "VALUES (?, 'A', 100, '122027', 90, 10, 4), (?, 'GONE', 100, '122027', 90, 0, 3)",
            {zinc, zinc});
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");

    EXPECT_EQ(listed(batch_list(db, zinc, day("2025-09-01")),
                     [](const KnownBatch& row) { return row.batch + ' ' + row.stock.text(); }),
              "A 6|GONE -3")
        << "10 bought less 4 sold, not that again beside the line's 6";
}

/// The batch-wise figure counted a batch by the MRP and expiry it had then; another program that gives its
/// line another MRP or expiry later leaves it standing for those lines all the same: A, 10 bought at MRP 100
/// and 4 sold, then given MRP 110, or expiry 06/2028, or both, shows 6 (it showed the line's 6 and the
/// figure's 6 beside it, 12).
TEST_F(Batches, AKnownBatchGivenAnotherMrpOrExpiryCountsItsStockOnce) {
    const int a = buy("2025-05-01", "A");
    books.sale(books.customer("Asha"), "2025-05-10").line(zinc, 4, 90).from(a).save();
    db.exec("INSERT INTO batch_stock (item_code, batch, mrp, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt) "
            "VALUES (?, 'A', 100, '122027', 90, 10, 4)",
            {zinc});
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    for (const auto& [mrp, expiry] :
         {std::pair(110, "122027"), std::pair(100, "062028"), std::pair(110, "062028")}) {
        // Each pass sets both columns, so nothing is left over from the pass before.
        set_line(a, {{"mrp", mrp}, {"exp_dt", expiry}});
        Decimal known;
        // The rows are summed because the total is what must hold, however many rows the changed
        // line and the old figure come out as.
        for (const KnownBatch& row : batch_list(db, zinc, day("2025-09-01")))
            known += row.stock;
        EXPECT_EQ(known, 6) << "MRP " << mrp << " expiry " << expiry;
    }
}

/// A batch number compares as the server compares it, blind to letter case and trailing blanks: the
/// batch-wise figure of "A" (10 received, 4 out) goes for this year's line "a  " of 10 bought and 4 sold,
/// which shows 6 and is one batch with it (it showed "A 6" beside "a 6", 12 in all).
TEST_F(Batches, AKnownBatchInOtherLettersIsOneBatch) {
    const int a = buy("2025-05-01", "A");
    books.sale(books.customer("Asha"), "2025-05-10").line(zinc, 4, 90).from(a).save();
    db.exec("INSERT INTO batch_stock (item_code, batch, mrp, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt) "
            "VALUES (?, 'A', 100, '122027', 90, 10, 4)",
            {zinc});
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    set_line(a, {{"batch", "a  "}});
    EXPECT_EQ(listed(batch_list(db, zinc, day("2025-09-01")),
                     [](const KnownBatch& row) { return row.batch + ' ' + row.stock.text(); }),
              "A 6");
}

TEST_F(Batches, OnlyLinesThatMayBeDrawnOnAreOffered) {
    buy("2025-05-01", "OK");
    purchase("2025-05-02", "UNBILLED").unbilled().save();
    buy("2025-09-16", "LATER");
    set_line(buy("2025-05-03", "EMPTY"), {{"stock", 0}});
    // The flag's name serves both as the column to set and as the batch number, so a line wrongly
    // offered names its own cause.
    for (const char* flag : {"locked", "in_transit", "not_ef_stk"})
        set_line(buy("2025-05-01", flag), {{flag, 'Y'}});
    // Cancelling is marked on the purchase itself, not on its stock line, hence the update by the
    // entry's key.
    db.update("purchase", {{"inv_stat", 'X'}}, "pno = ?", {purchase("2025-05-01", "CANCELLED").save().key});

    EXPECT_EQ(stock(), "OK 10");
    EXPECT_EQ(stock({.bill_level = 1}), "OK 10|UNBILLED 10");
    // Side B does not offer the unbilled line even at the level that shows it on side A.
    EXPECT_EQ(stock({.bill_level = 1}, Side::B), "OK 10");
    EXPECT_EQ(stock({.br_code = 9}), "");
    db.exec("UPDATE compinfo SET albk_dt_sl = 'Y'");
    db.exec("UPDATE ask_field SET sh_all_bat_in_sale = 'Y', all_stk_sl = 'Y'");
    // Together the three switches let in the unbilled, the empty and the later line. Locked,
    // in-transit, not-in-stock and cancelled lines stay out all the same.
    EXPECT_EQ(stock(), "OK 10|UNBILLED 10|EMPTY 0|LATER 10");
}

TEST_F(Batches, EachKindOfLineTellsWhereItCameFrom) {
    const int carried = books.opening_stock().line(zinc, 400, 80).batch("OLD").save().batches.at(0);
    set_line(carried, {{"casesize", "200"}, {"stock", 400}});
    // Clears the table so that the rows inserted below are the only ones to tell where the carried
    // batch came from.
    db.exec("DELETE FROM l_y_stk");
    books.insert("l_y_stk", {{"t_p_rec_no", carried},
                             {"ledcode", veda},
                             {"invno", "LY1"},
                             {"invrcvdt", day("2025-01-05")},
                             {"quantity", 500},
                             {"free", "100000"}});
    // A second carry row of the batch, such as another program may write, names no second batch.
    books.insert("l_y_stk", {{"t_p_rec_no", carried}, {"ledcode", veda}, {"invno", "LY2"}});
    const int shed = books.godown("Shed");
    db.exec("UPDATE godown SET alow_sale = 'N', user_code = 'SH' WHERE godown_no = ?", {shed});
    db.exec("UPDATE ask_field SET ask_godown = 'Y'");
    // Moves half of the 400 to a godown closed to sales. The batch then has two lines of 200, and
    // the one in the shed is listed but marked as locked.
    books.transfer(shed, "2025-06-01").line(zinc, 200).from(carried).save();
    books.conversion("2025-07-01").line(zinc, 3, 50).batch("MADE").produced().save();

    const auto found = rows({.bill_level = 1});
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].invno, "LY1");
    // The 500 bought and the 100000 free are added up. The case count beneath comes from what is
    // left: 200 at 200 to a case is 1.
    EXPECT_EQ(found[0].pur_qty, 100500);
    EXPECT_EQ(found[0].bcase_stk, 1);
    EXPECT_EQ(found[0].pur_rate, 80);
    EXPECT_FALSE(found[0].god_lock);
    EXPECT_EQ(found[1].invrcvdt, day("2025-06-01"));
    EXPECT_EQ(found[1].god_us_cd, "SH");
    EXPECT_TRUE(found[1].god_lock);
    EXPECT_EQ(found[2].invsedt, day("2025-07-01"));
    // With a supplier given, one of the two OLD lines drops out, while the goods made by the
    // conversion stay.
    EXPECT_EQ(stock({.bill_level = 1, .ledcode = veda}), "OLD 200|MADE 3");
    EXPECT_EQ(listed(batch_list(db, zinc, day("2025-09-01")),
                     [](const KnownBatch& row) { return row.batch + ' ' + row.invno; }),
              "OLD LY1|MADE ");
}

TEST_F(Batches, TheCompanyChoosesTheOrder) {
    buy("2025-06-01", "DEAR", "122027", 120);
    buy("2025-05-01", "FIRST");
    buy("2025-07-01", "LAST");
    EXPECT_EQ(stock(), "FIRST 10|DEAR 10|LAST 10");
    db.exec("UPDATE ask_field SET stk_order_in_sl = 2");
    EXPECT_EQ(stock(), "LAST 10|DEAR 10|FIRST 10");
    db.exec("UPDATE ask_field SET stk_order_in_sl = 3");
    // Order 3 puts the highest MRP first, 120 before 100, and the newer purchase first among
    // equals.
    EXPECT_EQ(stock(), "DEAR 10|LAST 10|FIRST 10");
}

TEST_F(Batches, RetailCountsWholeLooseUnitsLessWhatIsHeld) {
    set_line(buy("2025-05-01", "DUST"), {{"stock", 0.05_d}, {"stock1", 0.5_d}});
    set_line(buy("2025-05-02", "LOOSE"), {{"stock", 1.27_d}, {"stock1", 12.7_d}});
    const int held = buy("2025-05-03", "HELD");
    books.insert("tsl", {{"p_rec_no", held}, {"quantity", 75}, {"boxsize", 10}});

    // DUST has half a loose unit and is left out; LOOSE drops from 12.7 to 12, one pack and 2.
    // HELD has 10 packs, 100 loose units, less the 75 held, which leaves 25.
    EXPECT_EQ(listed(rows({.sale_type = SaleType::Retail}), &StockRow::stock2),
              "   12.00/1.02|   25.00/2.05");
    // Outside retail the same hold of 75 is taken off in packs, which leaves nothing of HELD's 10.
    EXPECT_EQ(stock(), "DUST 0.05|LOOSE 1.27");
    db.exec("UPDATE tsl SET quantity = 1, old_quantity = 3");
    // The old quantity of a hold is given back: 10 - 1 + 3 = 12 packs, or 120 loose units.
    EXPECT_EQ(rows().back().stock1, 120);
}

TEST_F(Batches, CumulativeLinesMergeByBatchRateAndBilling) {
    set_item({{"cum_stk", 'Y'}});
    buy("2025-05-01", "A");
    const int latest = buy("2025-05-02", "A");
    purchase("2025-05-03", "A").unbilled().save();
    buy("2025-05-04", "B");
    purchase("2025-05-05", "B").set_line("wh_sl_rate", 95).save();

    // The two billed A lines at one rate merge to 20. The unbilled A and the B at 95 keep rows of
    // their own.
    EXPECT_EQ(stock({.bill_level = 1}), "A 20|A 10|B 10|B 10");
    // Retail and the second rate merge across the wholesale rate, so both B lines become 20;
    // jewellery does not merge at all.
    EXPECT_EQ(stock({.sale_type = SaleType::Retail}), "A 20|B 20");
    EXPECT_EQ(stock({.second_rate = true}), "A 20|B 20");
    EXPECT_EQ(stock({.sale_type = SaleType::Jewellery}), "A 10|A 10|B 10|B 10");
    // A merged row stands for several lines and so carries no line key of its own. What is held of
    // it is found through p1_rec_no, here the latest A line: 20 - 4 = 16.
    EXPECT_EQ(rows()[0].p_rec_no, 0);
    books.insert("tsl", {{"p1_rec_no", latest}, {"quantity", 4}});
    EXPECT_EQ(stock(), "A 16|B 10|B 10");
    db.exec("UPDATE ac_dbf SET bat_to_qnt = 'Y'");
    // Now the rate alone divides the lines: both A lines and the B at 90 make 30 under the first
    // name, and the B at 95 stays at 10. The 4 held on the second A line do not lower this row.
    EXPECT_EQ(stock(), "A 30|B 10");
}

TEST_F(Batches, TakenBackGoodsJoinTheirBatchAtItsRateAndComeFirst) {
    set_item({{"cum_stk", 'Y'}});
    const int first = buy("2025-05-01", "A");
    const int second = buy("2025-05-02", "A");
    buy("2025-05-03", "EXPIRED", "092025");
    buy("2025-05-04", "NONE", "");
    buy("2025-05-05", "GOOD");
    // The returned line gets another rate, 70, on purpose: it must still join its batch, which
    // sells at 90.
    set_line(take_back("2025-06-01", first),
             {{"wh_sl_rate", 70}, {"batch", "A"}, {"mrp", 100}, {"exp_dt", "122027"}});

    // By line, the 2 returned units go to the latest A line, 10 + 2 = 12, though they were sold
    // from the first, and that row moves to the top.
    EXPECT_EQ(stock({.bill_level = 1, .by_line = true}), "A 12|A 10|EXPIRED 10|NONE 10|GOOD 10");
    EXPECT_EQ(rows({.bill_level = 1, .by_line = true})[0].p1_rec_no, second);
    db.exec("UPDATE ask_field SET stk_order_in_sl = 2");
    // D marks a row with returned goods, B a batch in its expiry month, A one still good, and a
    // blank one without an expiry. The rows follow these letters downwards here, not the purchase
    // dates.
    EXPECT_EQ(
        listed(rows({.bill_level = 1}), [](const StockRow& row) { return row.batch + ':' + row.ent_type; }),
        "A:D|EXPIRED:B|GOOD:A|NONE: ");
}

TEST_F(Batches, SerialsAreListedOneByOne) {
    const int line = buy("2025-05-01", "A");
    const auto serial = [&](const char* number, char in_stock) {
        return books.insert(
            "purch2", {{"p_rec_no", line}, {"ent_type", 'P'}, {"serial_no", number}, {"stock", in_stock}});
    };
    serial("SOLD", 'N');
    const int taken = serial("S2", 'Y');
    serial("S3", 'Y');
    // Without serial keeping there is one row for the line, and it shows the first serial entered
    // even though that one is sold.
    EXPECT_EQ(listed(rows(), &StockRow::serial_no), "SOLD");

    set_item({{"ask_serial", 'Y'}, {"serial_mth", 1}});
    // One row of quantity 1 for each serial still in stock, S2 and S3, whatever the line's own
    // stock of 10 says.
    EXPECT_EQ(stock(), "A 1|A 1");
    EXPECT_EQ(listed(rows({.serials_taken = {taken}}), &StockRow::serial_no), "S3");
    set_line(line, {{"locked", 'Y'}});
    EXPECT_EQ(stock(), "");
}

TEST_F(Batches, VehiclesJewelsAndVansShowTheirOwnDetails) {
    const int line = buy("2025-05-01", "A");
    const int unbilled = purchase("2025-05-02", "B").unbilled().save().batches.at(0);
    // The vehicle's details sit in one text at fixed places: engine in the first 25 characters,
    // chassis in the next 25, battery in 20, and the colour in the rest. The negative widths pad
    // on the right to keep these places.
    books.insert("narration",
                 {{"ent_type", "P3"},
                  {"s_no", line},
                  {"narration", QString("%1%2%3RED").arg("E1", -25).arg("C1", -25).arg("B1", -20)}});
    books.insert("purch_jewel", {{"rec_type", 'P'}, {"p_rec_no", line}, {"barcode", "RING7"}});

    const StockRow vehicle = rows({.sale_type = SaleType::Vehicle}).at(0);
    EXPECT_EQ(vehicle.engine_no + vehicle.chasis_no + vehicle.battery + vehicle.colour, "E1C1B1RED");
    EXPECT_EQ(stock({.sale_type = SaleType::Jewellery}), "RING7 10");
    // For a van the quantity is the 4 it carries, not the line's 10. B stays out although the van
    // has it, as it is unbilled.
    EXPECT_EQ(stock({.van = std::vector<VanStock>{{line, 1, 4}, {unbilled, 2, 5}}}), "A 4");
}

/// Books that no longer keep stock by batch number (another program set them back to the first batch) keep
/// the batch-wise figures of that time, which count no document since: A, 10 bought and 4 sold on A, shows 6
/// and no GONE, a sale of 3 that found no batch back then; kept by batch number again, GONE shows -3 beside
/// it.
TEST_F(Batches, KnownBatchesLeaveTheBatchWiseFiguresOfBooksThatNoLongerKeepThem) {
    const int a = buy("2025-05-01", "A");
    books.sale(books.customer("Asha"), "2025-05-10").line(zinc, 4, 90).from(a).save();
    db.exec("INSERT INTO batch_stock (item_code, batch, mrp, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt) "
            "VALUES (?, 'GONE', 100, '122027', 90, 0, 3)",
            {zinc});
    // Reads the list afresh at each call, so that it sees the method set just before.
    const auto known = [&] {
        return listed(batch_list(db, zinc, day("2025-09-01")),
                      [](const KnownBatch& row) { return row.batch + ' ' + row.stock.text(); });
    };
    for (const int method : {0, 1, 6}) {
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        EXPECT_EQ(known(), "A 6") << "method " << method;
    }
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    EXPECT_EQ(known(), "GONE -3|A 6");
}

} // namespace

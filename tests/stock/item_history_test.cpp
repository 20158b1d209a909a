/*
 * Checks, against real databases of two financial years, what can still be returned of an item's
 * sales, what was bought of it, and which purchase terms a sold line takes from its batch. The
 * fixture links this year's books to last year's, and each test writes bills and returns through
 * the sample books, adding raw rows or column values where it needs them. The tests then call the
 * listing and lookup functions with the shared session and compare short text lines or tuples. One
 * test drives the picking dialog over the same kind of listing.
 */
#include "samples/books.h"
#include "session/connections.h"
#include "stock/returns/purchase_history.h"
#include "stock/ui/sale_history_pick.h"
#include "support/windows/window_test.h"

namespace stock {
namespace {

using testing::ElementsAre;

/// Two years in which the same item and party have different codes.
struct ItemHistory : WindowTest {
    // The members below are initialised before this body runs, so company 2 already exists when it
    // is named as the back year.
    ItemHistory() {
        company.master().exec("UPDATE compinfo SET backcode = 2 WHERE ccode = 1");
        db.exec(
            "UPDATE ask_field SET ask_batch = 3, ask_expiry = 3, ask_mrp = 'N', ask_sl_deal = 'Y', qnt_deci = 0");
        // Comes after both updates, so that what is reloaded already holds them.
        reload();
    }

    // Writes a sold line as year:left/sold, so "2:5/7" is a sale of company 2 with 5 of its 7
    // units still returnable. The listing ends with a blank row, which is why the expectations
    // close with "0:0/0".
    QStringList listed(const SaleSearch& search) {
        QStringList lines;
        for (const SoldLine& line : product_detail(session, search))
            lines << QString("%1:%2/%3").arg(line.ccode).arg(line.quantity.text(), line.org_qnt.text());
        return lines;
    }

    // Members are initialised in the order they stand, and the later ones rely on it: books is
    // built on db, party needs old_party, and zinc needs old_zinc.
    db::Connection& db = company.db();
    samples::Books books{db};
    samples::Books last_year{company.add_company(2, financial_year_of(day("2024-04-01")))};
    // Entered ahead of Asha and Zinc, so that those two get other codes in last year's books than
    // in this year's.
    const int stranger = last_year.customer("Stranger"), other_item = last_year.item("Iron");
    const int old_party = last_year.customer("Asha"), old_zinc = last_year.item("Zinc");
    // The l_y_code of the party and of the item is the link by which a search with this year's
    // codes reaches last year's sales.
    const int party = books.customer("Asha", {{"l_y_code", old_party}});
    const int zinc = books.item("Zinc", {{"l_y_code", old_zinc}});
};

TEST_F(ItemHistory, ACarriedBatchIsListedOnceAndLendsItsTerms) {
    const int old_batch = last_year.purchase(last_year.supplier("Veda"), "2024-06-01")
                              .line(old_zinc, 100, 8)
                              .free(10)
                              .save()
                              .lines[0];
    // Another item's purchase in the old year, which the list for zinc must leave out.
    last_year.purchase(stranger, "2024-06-01").line(other_item, 1, 1).save();
    const int supplier = books.supplier("Veda");
    const int carried = books.opening_stock().line(zinc, 40, 8).save().lines[0];
    // Clears the carry rows, so that the batch's history rests only on the two rows inserted next.
    db.exec("DELETE FROM l_y_stk");
    // The price is for the whole quantity: 800 for 100 is the 8 a unit expected of the carried
    // batch further down.
    db.insert("l_y_stk", {{"f_p_rec_no", old_batch},
                          {"t_p_rec_no", carried},
                          {"ledcode", supplier},
                          {"invno", "OLD"},
                          {"quantity", 100},
                          {"pur_price", 800}});
    // A second carry row of the batch, such as another program may write, lists it no second time.
    db.insert("l_y_stk", {{"f_p_rec_no", old_batch + 1000}, {"t_p_rec_no", carried}, {"ledcode", supplier}});
    // The bill's vat_on is M and the line's is blank, so the M expected in pr_vat_on must come
    // from the bill.
    const int bought = books.purchase(supplier, "2025-04-02")
                           .line(zinc, 11, 9)
                           .deal(10, 1)
                           .set("invno", "NEW")
                           .set("vat_on", 'M')
                           .set_line("vat_on", "")
                           .save()
                           .lines[0];
    // A sale return makes a batch as well, but it is no purchase and must appear in neither list
    // below.
    books.sale_return(party, "2025-04-03").line(zinc, 1, 30).save();
    const auto purchases = [&] {
        QStringList lines;
        for (const BoughtLine& line : pur_inv_list(session, zinc))
            lines << QString("%1%2 %3 at %4 %5")
                         .arg(line.rec_type)
                         .arg(line.ccode)
                         .arg(line.quantity.text(), line.terms.pur_price.text(), line.terms.p_freedeal);
        return lines;
    };
    // With the back year in reach, the carried batch is shown by its original purchase: 100 and 10
    // free make 110, and 100+10 reduces to the deal 10+1. The opening stock of 40 is not listed
    // beside it.
    EXPECT_THAT(purchases(), ElementsAre("P1 11 at 9 10+1", "P2 110 at 8 10+1"));
    // No company 77 is set up here, so the old purchase is out of reach and the batch falls back
    // to its opening row, Y1, with 40 and no deal.
    company.master().exec("UPDATE compinfo SET backcode = 77 WHERE ccode = 1");
    EXPECT_THAT(purchases(), ElementsAre("P1 11 at 9 10+1", "Y1 40 at 8 "));

    const int of_old = books.sale(party, "2025-04-05").line(zinc, 1, 30).from(carried).save().lines[0];
    // A transfer's row can bear the same number as a sale's line. This one points at the NEW
    // purchase, so the lookup of of_old gives OLD only if it passes over rows of type T.
    db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", of_old}, {"p_rec_no", bought}});
    const int of_new = books.sale(party, "2025-04-05").line(zinc, 1, 30).from(bought).save().lines[0];
    SaleReturnRow row;
    purchase_detail_for_gr(session, row, 1, of_old);
    EXPECT_EQ(std::tuple(row.bought.inv_no, row.bought.pur_price, row.boxsize), std::tuple("OLD", 8, 1));
    purchase_detail_for_gr(session, row, 1, of_new);
    EXPECT_EQ(std::tuple(row.bought.inv_no, row.bought.pr_vat_on, row.bought.p_freedeal),
              std::tuple("NEW", 'M', "10+1"));
}

/// A carried batch of goods taken back in loose units lends the price of a pack of them: its carry row's 260
/// paid for 3 boxes and 5 loose units of 7, 26/7 boxes, so 70 a box (not 260 / 3, 86.67, as if the loose
/// units had come free).
TEST_F(ItemHistory, ACarriedBatchOfLooseUnitsLendsThePriceOfAPack) {
    const int carried = books.opening_stock().line(zinc, 4, 70).save().lines[0];
    db.exec("DELETE FROM l_y_stk");
    // Batch 9 is never saved in last year's books by this test, so the invoice number GR can come
    // only from this row.
    db.insert("l_y_stk", {{"f_p_rec_no", 9},
                          {"t_p_rec_no", carried},
                          {"invno", "GR"},
                          {"quantity", 3},
                          {"l_qnt", 5},
                          {"boxsize", 7},
                          {"pur_price", 260}});
    const int sold = books.sale(party, "2025-04-05").line(zinc, 1, 90).from(carried).save().lines[0];
    SaleReturnRow row;
    purchase_detail_for_gr(session, row, 1, sold);
    EXPECT_EQ(std::tuple(row.bought.inv_no, row.bought.pur_price), std::tuple("GR", 70));
}

TEST_F(ItemHistory, SalesOfAllYearsAreNetOfWhatCameBack) {
    const auto sold = [&](int to, const char* date) {
        return books.sale(to, date).line(zinc, 10, 30).save().lines[0];
    };
    // The return is always entered in this year's books, while ccode says which year's sale the
    // line number belongs to.
    const auto came_back = [&](int ccode, int line, int quantity) {
        books.customer_breakage(party, "2025-06-01")
            .line(zinc, quantity, 30)
            .set_line("ccode", ccode)
            .set_line("sp_rec_no", line)
            .save();
    };
    came_back(2, last_year.sale(old_party, "2024-07-01").line(old_zinc, 7, 30).save().lines[0], 2);
    last_year.sale(stranger, "2024-07-01").line(old_zinc, 1, 30).save();
    // The three returns try the limits on sales of 10: 4 back leaves 6, 10 back leaves 0 and the
    // sale is still listed, and 11 back leaves -1 and the sale drops out.
    came_back(1, sold(party, "2025-04-01"), 4);
    came_back(1, sold(party, "2025-04-02"), 10);
    came_back(1, sold(party, "2025-04-03"), 11);
    // Passed to the search as already entered, so this sale is missing from the first list
    // although nothing of it came back.
    const int entered = sold(party, "2025-04-04");
    const int branch = books.customer("Asha, Station Road");
    // Ties the branch to the party, so that the branch's sale of 3 is listed under the party.
    db.insert("oth_info", {{"ent_type", "BRTG"}, {"src_rec_no", party}, {"data_code", branch}});
    // Only the branch's sale draws on this batch, so the search by barcode finds that sale alone.
    const int batch = books.opening_stock().line(zinc, 10, 8).set_line("barcode", "890").save().lines[0];
    books.sale(branch, "2025-04-05").line(zinc, 3, 30).from(batch).save();
    const int cash = books.control_account("cash_ac");
    // A search for the cash account takes in the sales under code -1 too, giving 2 and 1, while
    // the 4 sold under -2 show only in a retail search.
    for (const auto& [code, quantity] : {std::pair(-1, 1), {cash, 2}, {-2, 4}})
        books.sale(code, "2025-04-06").line(zinc, quantity, 30).estimate().save();

    EXPECT_THAT(listed({.item_code = zinc, .mparty = party, .entered = {{1, entered}}}),
                ElementsAre("1:3/3", "1:0/10", "1:6/10", "2:5/7", "0:0/0"));
    EXPECT_THAT(listed({.item_code = zinc, .mparty = party, .barcode = "890"}),
                ElementsAre("1:3/3", "0:0/0"));
    EXPECT_THAT(listed({.item_code = zinc, .mparty = cash}), ElementsAre("1:2/2", "1:1/1", "0:0/0"));
    EXPECT_THAT(listed({.item_code = zinc, .mparty = cash, .retail = true}), ElementsAre("1:4/4", "0:0/0"));
}

// The first sale counts 10 + 2 free = 12, and its returns take 3 + 1 free = 4 and then 3, as a
// deal adds nothing to the quantity: 12 - 4 - 3 = 5. The second sale stays 11, its 10+1 deal being
// within the 11.
TEST_F(ItemHistory, FreeGoodsCountOnlyOutsideADeal) {
    const int line = books.sale(party, "2025-04-01").line(zinc, 10, 30).free(2).save().lines[0];
    books.sale(party, "2025-04-02").line(zinc, 11, 30).deal(10, 1).save();
    const auto came_back = [&](const char* date) {
        return books.customer_breakage(party, date)
            .line(zinc, 3, 30)
            .set_line("ccode", 1)
            .set_line("sp_rec_no", line);
    };
    came_back("2025-06-01").free(1).save();
    came_back("2025-06-02").deal(5, 1).save();
    EXPECT_THAT(listed({.item_code = zinc, .mparty = party}), ElementsAre("1:11/11", "1:5/12", "0:0/0"));
}

/// 2 cases of 12 that came back on a line counting cases leave 30 - 24 = 6 of a sale of 30 (28 before).
TEST_F(ItemHistory, CasesThatCameBackCountByTheirSize) {
    const int line = books.sale(party, "2025-04-01").line(zinc, 30, 30).save().lines[0];
    books.customer_breakage(party, "2025-06-01")
        .line(zinc, 2, 360)
        .set_line("ccode", 1)
        .set_line("sp_rec_no", line)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "12")
        .save();
    EXPECT_THAT(listed({.item_code = zinc, .mparty = party}), ElementsAre("1:6/30", "0:0/0"));
}

TEST_F(ItemHistory, BoxesSoldAtTheCounterStayReturnableByTheUnit) {
    const int line = books.sale(-2, "2025-04-01").line(zinc, 1, 30).estimate().retail().save().lines[0];
    // Turns the line into 2 boxes of 10 and 1 loose unit, 21 in all, of which the 5 units returned
    // leave 16.
    db.exec("UPDATE c_order1 SET boxsize = 10, case_qnt = 2");
    books.customer_breakage(party, "2025-06-01")
        .line(zinc, 5, 30)
        .set_line("ccode", 1)
        .set_line("sp_rec_no", line)
        .save();
    EXPECT_THAT(listed({.item_code = zinc, .retail = true}), ElementsAre("1:16/21", "0:0/0"));
}

TEST_F(ItemHistory, ACancelledReturnTakesNothingBackAndACancelledSaleIsNotReturnable) {
    // 2 boxes and 6 units sold at the counter, 10 to a box: 26 units. A retail return of 1 box and 4 units
    // leaves 12; one of 3 units that was cancelled leaves them. Cash lent at the counter on a bill of 7
    // units took no goods, so none of them can come back.
    const int line = books.sale(-2, "2025-04-01").line(zinc, 6, 30).estimate().retail().save().lines[0];
    // This changes all the sale lines of the year, so it must run before the later sales are
    // entered, or they would get boxes too.
    db.exec("UPDATE c_order1 SET boxsize = 10, case_qnt = 2");
    // Returns the entry unsaved, so that one caller can add a box to it and the other can save and
    // cancel it.
    const auto came_back = [&](int units) {
        return books.sale_return(-2, "2025-06-01")
            .retail()
            .line(zinc, units, 30)
            .set_line("boxsize", 10)
            .set_line("ccode", 1)
            .set_line("sp_rec_no", line);
    };
    came_back(4).set_line("case_qnt", 1).save();
    books.cancel(came_back(3).save());
    books.cancel(books.sale(-2, "2025-04-02").line(zinc, 5, 30).estimate().retail().save());
    books.sale(-2, "2025-04-03").set("sale_type", 'C').line(zinc, 7, 30).retail().save();
    EXPECT_THAT(listed({.item_code = zinc, .retail = true}), ElementsAre("1:12/26", "0:0/0"));
}

TEST_F(ItemHistory, AYearThatCannotBeReadIsReportedAndTheLaterSalesStay) {
    books.sale(party, "2025-04-01").line(zinc, 10, 30).save();
    // The hook is set on the session's own connection to the back year and must be in place before
    // the listing runs. It fails only statements that name c_order1, so the sales of last year
    // cannot be read while this year's are.
    session.connections().connect_to_backyr(2)->before_statement = [](std::string_view sql) {
        if (sql.find("c_order1") != sql.npos)
            throw db::Error(1, "Crashed");
    };
    EXPECT_THAT(listed({.item_code = zinc, .mparty = party}), ElementsAre("1:10/10", "0:0/0"));
    EXPECT_THAT(prompter.messages(),
                ElementsAre("Crashed Error in Class:prod_detail of gr_damage_from_party"));
}

TEST_F(ItemHistory, TheUserPicksASale) {
    // With the bill and challan numbers blank, the serial number 7 stands in for them, in the grid
    // and, padded to five characters, in the picked line.
    const int line = books.sale(party, "2025-04-10")
                         .line(zinc, 10, 30)
                         .free(2)
                         .batch("B1", "122027")
                         .set("bill_no", "")
                         .set("challan_no", "")
                         .set("s_no", 7)
                         .save()
                         .lines[0];
    db.insert("oth_info", {{"ent_type", "SLSC"}, {"src_type", 'R'}, {"src_rec_no", line}, {"per", 5}});
    // The handler has to be registered before frmstkdetail is called, since it does its checks and
    // presses Enter while that call is waiting on the dialog.
    on_dialog([&] {
        // Spaces are stripped before comparing, so column padding does not matter. The row shows
        // 10 + 2 free as 12 units and as the reduced deal 5+1, and the blank last row is not
        // counted as an invoice in the total.
        EXPECT_THAT(lines_of("grdStkDetail"),
                    ElementsAre(testing::Truly([](QString row) {
                                    return row.remove(' ') == "10/04/25|7|B1|12/2027|12|30.00|5+1";
                                }),
                                testing::Truly([](QString row) { return row.remove(' ') == "||||||"; })));
        EXPECT_EQ(text_of("lblInv"), "TOTAL : 12 Units in 1 Invoice");
        press("Enter");
    });
    const SoldLine picked = frmstkdetail(session, {zinc, party}).value();
    EXPECT_EQ(std::tuple(picked.bill_no, picked.disc_scm, picked.rt_scm_typ, picked.ds_scm_typ),
              std::tuple("    7", 0, 2, 0));
}

} // namespace
} // namespace stock

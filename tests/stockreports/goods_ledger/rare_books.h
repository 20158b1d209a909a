#pragma once

#include "masters/items/item_corrections.h"
#include "samples/books.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stockreports/exceptions/estimates.h"
#include "support/test_company.h"

#include <algorithm>

namespace goods_ledger {

/// The parties and maker of a hand-figured year.
struct RareParties {
    int party = 0, supplier = 0, maker = 0;
};

/// Makes a company that works with branches ready for a hand-figured year: its main godown, a customer, a
/// supplier and a maker.
inline RareParties open_rare_books(db::Connection& db, samples::Books& books) {
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    books.godown("MAIN");
    return {.party = books.customer("Asha Medicals"),
            .supplier = books.supplier("Veda Labs"),
            .maker = books.company("Veda")};
}

/// Gives the last line of an entry the box and case sizes of an item packed so.
inline auto packed_as(int boxsize, const char* casesize) {
    return [boxsize, casesize](samples::Entry& entry) -> samples::Entry& {
        return entry.set_line("boxsize", boxsize).set_line("casesize", casesize);
    };
}

/// Gives the last line of an entry the case size of an item packed so.
inline auto cased_as(const char* casesize) {
    return
        [casesize](samples::Entry& entry) -> samples::Entry& { return entry.set_line("casesize", casesize); };
}

/// Gives the last line of an entry the box size of an item packed so.
inline auto boxed_as(int boxsize) {
    return [boxsize](samples::Entry& entry) -> samples::Entry& { return entry.set_line("boxsize", boxsize); };
}

/// Moves `quantity` of `item` from the purchase line or batch `from` into the godown `godown` on branch
/// `branch`; gives the batch the move made.
inline int moved_batch(samples::Books& books, const char* godown, samples::Day date, int branch, int item,
                       int quantity, int from) {
    return books.transfer(books.godown(godown), date)
        .branch(branch)
        .line(item, quantity)
        .from(from)
        .save()
        .batches.at(0);
}

/// The last line of a return brings back goods of the sale line `sold`, into the batches that it drew on.
inline samples::Entry& of_sold_line(samples::Entry& entry, int sold) {
    return entry.set_line("sp_rec_no", sold).set_line("p_rec_no", 0);
}

/// A return on branch 1 of one case of `casesize` of the sale line `sold`.
inline void bring_back_a_case(samples::Books& books, int party, samples::Day date, int item, int rate,
                              int sold, const char* casesize) {
    samples::Entry back = books.sale_return(party, date).branch(1).line(item, 1, rate);
    of_sold_line(back, sold).set_line("qnt_unit", "C").set_line("casesize", casesize).save();
}

/// On branch 1, takes 4 of `from`, drawn on its batch `batch`, apart into 2 of `made` (10 to a box) in a
/// batch `name` of its own at MRP 90 on `made_on`, and sells `loose` loose units of that batch on a retail
/// bill on `sold_on`; gives the made batch.
inline int make_and_sell_loose(samples::Books& books, int party, samples::Day made_on, int from, int batch,
                               int made, const char* name, samples::Day sold_on, int loose) {
    samples::Entry made_entry = books.conversion(made_on).branch(1).line(from, 4, 20).from(batch);
    const int into = made_entry.line(made, 2, 40).produced().batch(name, "122027", 90).save().batches.at(0);
    books.sale(party, sold_on)
        .branch(1)
        .retail()
        .line(made, loose, 6)
        .from(into)
        .set_line("boxsize", 10)
        .save();
    return into;
}

/// The items of `write_rare_books`.
struct RareItems {
    int zinc = 0;   ///< 10 to a box, 12 boxes to a case
    int kit = 0;    ///< made out of zinc
    int iron = 0;   ///< packed anew, from cases of 10 into cases of 20
    int cobalt = 0; ///< 10 to a box, 5 boxes to a case
    int nickel = 0; ///< sold and never bought
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {zinc, kit, iron, cobalt, nickel}; }
};

/// A small year of the documents that random books make few of, on two branches and both sides, whose
/// figures are worked by hand:
///
/// Zinc (side A | side B), in packs:
///     carried OLD 20 and 5 loose (20.5) on branch 2 with no carry row, OLD2 7 with a carry row of no branch
///     04/04 branch 1 bought 96 + 12 free in 8 cases of 12 (B1)                      +108    135.5
///     10/04 branch 1 a bill of 10 with 3 of B1 sent back inside it (B2)           +10 −3    142.5
///     15/04 sold 12 of B1 with 2 off                                                 −12    130.5
///     20/04 a bill of 6 from B1 taking 2 back inside it                            −6 +2    126.5
///     25/04 a challan of 5 from B1, side A alone                               −5 | 0   121.5 | 126.5
///     01/05 a retail bill of 25 loose units from B1                                 −2.5    119 | 124
///     05/05 4 brought back; a return of 1 cancelled                        +4    123 | 128
///     06/05 a retail return of 1 box and 6 loose units                              +1.6    124.6 | 129.6
///     07/05 self breakage of 1 from B1; one of 2 cancelled                            −1    123.6 | 128.6
///     08/05 a customer's breakage of 3, which goes to the broken stock                 0
///     10/05 20 of B1 moved to the depot                                                0
///     20/05 sold 5 of the moved batch                                                 −5    118.6 | 123.6
///     01/06 4 of B2 made into 2 kits                                                  −4    114.6 | 119.6
///     10/06 2 cases of 12 of B1 sent back to the supplier                            −24    90.6 | 95.6
/// Kit: 2 made on 01/06, 1 sold on 15/06: 1.
/// Iron: 50 bought on 04/04 in cases of 10, then packed in cases of 20; 40 bought so on 10/05, 2 cases of
/// 20 sold on 20/05 from the first batch and 1 case of 20 brought back on 25/05: 50 + 40 − 40 + 20 = 70.
/// Cobalt: a stock receipt of 30 and 5 loose units on 05/04 (30.5), a bill of 20 sending 1 case of 5 back
/// inside it on 12/04, a stock issue of 3 on 18/04, a sale of 4 typed on no batch on 22/04 (which the rebuild
/// draws on C1), a retail bill of 15 loose units taking 1 box and 3 loose units back inside it on 28/04, and
/// a bill of 2 taking 2 back broken on 03/05: 30.5 + 20 − 5 − 3 − 4 − 1.5 + 1.3 − 2 = 36.3.
/// Nickel: 3 sold on 15/04 and never bought, a line that waits for a batch: −3 where sales without a batch
/// count, nothing where they do not.
inline RareItems write_rare_books(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    RareItems items{.party = party, .supplier = supplier};
    items.zinc = books.item("Zinc", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    items.kit = books.item("Kit", {{"under", maker}});
    items.iron = books.item("Iron", {{"under", maker}, {"casesize", "10"}});
    const int zinc = items.zinc;
    const auto packed = packed_as(10, "12");

    samples::Entry old = books.opening_stock().branch(2).line(zinc, 20, 15).batch("OLD", "122027", 50);
    packed(old).set_line("l_qnt", 5).save();
    samples::Entry old2 = books.opening_stock().branch(2).line(zinc, 7, 15).batch("OLD2", "122027", 50);
    const int carried = packed(old2).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", carried}, {"f_p_rec_no", 900}, {"item_code", zinc}, {"br_code", 0}});

    samples::Entry bought = books.purchase(supplier, "2025-04-04")
                                .branch(1)
                                .line(zinc, 96, 20)
                                .free(12)
                                .batch("B1", "122027", 50);
    const int b1 = packed(bought).set_line("case_qnt", 8).save().lines[0];
    samples::Entry with_return = books.purchase(supplier, "2025-04-10").branch(1).line(zinc, 10, 20);
    packed(with_return).batch("B2", "122027", 50).line(zinc, 3, 20).from(b1).returned();
    const int b2 = packed(with_return).save().lines[0];

    samples::Entry sold =
        books.sale(party, "2025-04-15").branch(1).line(zinc, 12, 30).from(b1).discount_amount(2);
    packed(sold).save();
    samples::Entry taking_back = books.sale(party, "2025-04-20").branch(1).line(zinc, 6, 30).from(b1);
    packed(taking_back).line(zinc, 2, 30).returned();
    packed(taking_back).save();
    samples::Entry challan = books.sale(party, "2025-04-25").branch(1).line(zinc, 5, 30).from(b1).unbilled();
    packed(challan).save();
    samples::Entry retail = books.sale(party, "2025-05-01").branch(1).retail().line(zinc, 25, 3).from(b1);
    packed(retail).save();

    samples::Entry back = books.sale_return(party, "2025-05-05").branch(1).line(zinc, 4, 30);
    packed(back).save();
    samples::Entry undone = books.sale_return(party, "2025-05-05").branch(1).line(zinc, 1, 30);
    books.cancel(packed(undone).save());
    samples::Entry loose = books.sale_return(party, "2025-05-06").branch(1).retail().line(zinc, 6, 3);
    packed(loose).set_line("case_qnt", 1).save();

    samples::Entry broken = books.self_breakage("2025-05-07").branch(1).line(zinc, 1, 20).from(b1);
    packed(broken).save();
    samples::Entry unbroken = books.self_breakage("2025-05-07").branch(1).line(zinc, 2, 20).from(b1);
    books.cancel(packed(unbroken).save());
    samples::Entry brought_broken = books.customer_breakage(party, "2025-05-08").branch(1).line(zinc, 3, 20);
    packed(brought_broken).save();

    samples::Entry move =
        books.transfer(books.godown("DEPOT"), "2025-05-10").branch(1).line(zinc, 20).from(b1);
    const int moved = move.save().batches.at(0);
    samples::Entry from_depot = books.sale(party, "2025-05-20").branch(1).line(zinc, 5, 30).from(moved);
    packed(from_depot).save();

    samples::Entry made = books.conversion("2025-06-01").branch(1).line(zinc, 4, 20).from(b2);
    const int kits = made.line(items.kit, 2, 40).produced().batch("K1", "122027", 90).save().batches.at(0);
    books.sale(party, "2025-06-15").branch(1).line(items.kit, 1, 60).from(kits).save();

    samples::Entry sent_back =
        books.purchase_return(supplier, "2025-06-10").branch(1).line(zinc, 2, 240).from(b1);
    packed(sent_back).set_line("qnt_unit", "C").save();

    const int iron = items.iron;
    const int first = books.purchase(supplier, "2025-04-04")
                          .branch(1)
                          .line(iron, 50, 10)
                          .batch("I1", "122027", 20)
                          .set_line("casesize", "10")
                          .set_line("case_qnt", 5)
                          .save()
                          .lines[0];
    db.exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {iron});
    books.purchase(supplier, "2025-05-10")
        .branch(1)
        .line(iron, 40, 10)
        .batch("I2", "122027", 20)
        .set_line("casesize", "20")
        .set_line("case_qnt", 2)
        .save();
    const samples::Saved iron_sale = books.sale(party, "2025-05-20")
                                         .branch(1)
                                         .line(iron, 40, 15)
                                         .from(first)
                                         .set_line("casesize", "20")
                                         .set_line("case_qnt", 2)
                                         .save();
    bring_back_a_case(books, party, "2025-05-25", iron, 300, iron_sale.lines[0], "20");

    const int cobalt = items.cobalt =
        books.item("Cobalt", {{"under", maker}, {"boxsize", 10}, {"casesize", "5"}});
    const auto boxed = packed_as(10, "5");
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    samples::Entry received = books.purchase(supplier, "2025-04-05")
                                  .branch(1)
                                  .set("inv_type", "R")
                                  .line(cobalt, 30, 20)
                                  .batch("C1", "122027", 50);
    const int c1 = boxed(received).set_line("l_qnt", 5).save().lines[0];
    samples::Entry sending_back =
        books.purchase(supplier, "2025-04-12").branch(1).line(cobalt, 20, 20).batch("C2", "122027", 50);
    boxed(sending_back).line(cobalt, 1, 100).from(c1).returned();
    boxed(sending_back).set_line("qnt_unit", "C").save();
    samples::Entry issued =
        books.sale(party, "2025-04-18").branch(1).set("sale_type", "I").line(cobalt, 3, 20).from(c1);
    boxed(issued).save();
    samples::Entry waiting = books.sale(party, "2025-04-22").branch(1).line(cobalt, 4, 30).estimate();
    boxed(waiting).save();
    samples::Entry loose_bill =
        books.sale(party, "2025-04-28").branch(1).retail().line(cobalt, 15, 3).from(c1);
    boxed(loose_bill).line(cobalt, 3, 3).returned();
    boxed(loose_bill).set_line("case_qnt", 1).save();
    samples::Entry broken_back = books.sale(party, "2025-05-03").branch(1).line(cobalt, 2, 30).from(c1);
    boxed(broken_back).line(cobalt, 2, 30).returned().broken();
    boxed(broken_back).save();

    items.nickel = books.item("Nickel", {{"under", maker}});
    books.sale(party, "2025-04-15").branch(1).line(items.nickel, 3, 30).estimate().save();
    stock::cor_stk(company.year(), {.lregen = true});
    return items;
}

/// The items of `write_rare_returns`.
struct ReturnItems {
    int tin = 0;    ///< 10 to a box, 12 boxes to a case
    int solder = 0; ///< made out of tin
    int lead = 0;   ///< sold in cases of 10, then packed in cases of 20, and taken back after
    int copper = 0; ///< 10 to a box, 5 boxes to a case; free goods on lines in cases and on retail lines
    int brass = 0;  ///< 10 to a box, 6 boxes to a case; received short, sent back in cases inside a bill
    int pewter = 0; ///< sold and never bought, and part of the sale brought back
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {tin, solder, lead, copper, brass, pewter}; }
};

/// A second small year of the documents that random books make few of: goods that come back and go out
/// again, on the year's first and last days, moved batches that are sold, returned and sent back, and
/// returns and breakage cancelled and resumed, figured by hand (both sides alike):
///
/// Tin on branch 1, in packs:
///     carried OLD4 4 and 3 loose units, with no carry row                                4.3
///     01/04 bought 60 + 12 free in 6 cases of 12 and 4 loose units (T1)           +72.4   76.7
///     05/04 sold 24 + 2 free from T1 with 5 off                                      −26   50.7
///     10/04 a bill of 12 from T1 taking 6 + 1 free back inside it                  −12 +7   45.7
///     12/04 a retail bill of 15 loose units from T1 taking 1 box and 3 back         −1.5 +1.3   45.5
///     20/04 a retail return of 2 boxes and 3 loose units                            +2.3   47.8
///     22/04 a retail return to the supplier of 1 box and 4 loose units from T1      −1.4   46.4
///     25/04 a return of 3, cancelled and resumed                                      +3   49.4
///     25/04 self breakage of 2 from T1, cancelled and resumed                          −2   47.4
///     01/05 20 of T1 moved to the depot (M)                                             0
///     05/05 sold 10 from M; 10/05 4 of that sale brought back                     −10 +4   41.4
///     15/05 3 of M sent back to the supplier; 20/05 1 of M broken                  −3 −1   37.4
///     25/05 2 of M made into 1 solder                                                  −2   35.4
///     31/03 sold 5 from T1                                                             −5   30.4
/// Tin on branch 2: carried OLD3 10 with a carry row of that branch; 02/04 4 of it sold there and 03/04 1
/// brought back into it; 04/04 2 of it moved to the depot and 06/04 moved back: 10 − 4 + 1 = 7; in all 37.4.
/// Solder: 1 made, sold on 30/05 and brought back on 05/06: 1.
/// Lead: 50 bought on 04/04 in cases of 10, 2 cases sold on 10/04, the item packed in cases of 20, and on
/// 10/05 1 case of the sale (of 10) brought back: 50 − 20 + 10 = 40.
/// Copper: 50.5 bought in 10 cases of 5 with 5 loose units; a retail bill of 2 boxes taking back 1 box, 2
/// loose units and 1 free (+1.3); 10 + 1 free sold and 1 case of 5 + 1 free of it brought back (+6); a retail
/// return to the supplier of 2 boxes, 5 loose units and 1 free (−2.6); a customer's breakage cancelled and
/// resumed (0): 50.5 + 1.3 − 2 − 11 + 6 − 2.6 = 42.2.
/// Brass: on the year's first day 30 + 6 free bought in 6 cases of 6, 2 short and 3 loose units (34.3); a
/// retail bill of 1 box and 5 loose units (−1.5); a bill of 6 taking 1 + 1 free back broken (−6, 2 to the
/// broken stock); a bill of 12 sending 1 case of 6 + 1 free back inside it (+12 − 7); on the year's last
/// day 2 of the bill of 6 brought back (+2): 33.8.
/// Pewter: 5 sold on 02/04 and never bought, a line that waits for a batch, and 2 of it brought back on
/// 10/04. Goods brought back go into the batches that their sale drew on, and this sale drew on none, so they
/// come back beside its waiting part, and go with it into the batch it finds: −3 where sales without a batch
/// count; where they do not, the sale and the return are listed and move nothing.
inline ReturnItems write_rare_returns(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    ReturnItems items{.party = party, .supplier = supplier};
    const int tin = items.tin = books.item("Tin", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    items.solder = books.item("Solder", {{"under", maker}});
    const auto packed = packed_as(10, "12");
    // Cancels a return or breakage as the window does, and resumes it by its mark, as another program does.
    const auto cancelled_and_resumed = [&](const samples::Saved& saved) {
        books.cancel(saved);
        db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {saved.key});
    };

    samples::Entry old4 = books.opening_stock().branch(1).line(tin, 4, 15).batch("OLD4", "122027", 50);
    packed(old4).set_line("l_qnt", 3).save();
    samples::Entry old3 = books.opening_stock().branch(2).line(tin, 10, 15).batch("OLD3", "122027", 50);
    const int carried = packed(old3).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", carried}, {"f_p_rec_no", 901}, {"item_code", tin}, {"br_code", 2}});

    samples::Entry old3_sold = books.sale(party, "2025-04-02").branch(2).line(tin, 4, 30).from(carried);
    const int old3_line = packed(old3_sold).save().lines[0];
    samples::Entry old3_back = books.sale_return(party, "2025-04-03").branch(2).line(tin, 1, 30);
    of_sold_line(packed(old3_back), old3_line).save();
    const int away = moved_batch(books, "DEPOT", "2025-04-04", 2, tin, 2, carried);
    books.transfer(books.godown("MAIN"), "2025-04-06").branch(2).line(tin, 2).from(away).save();

    samples::Entry bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(tin, 60, 20).free(12).batch("T1", "122027", 50);
    const int t1 = packed(bought).set_line("case_qnt", 6).set_line("l_qnt", 4).save().lines[0];
    samples::Entry sold =
        books.sale(party, "2025-04-05").branch(1).line(tin, 24, 30).free(2).from(t1).discount_amount(5);
    packed(sold).save();
    samples::Entry taking_back = books.sale(party, "2025-04-10").branch(1).line(tin, 12, 30).from(t1);
    packed(taking_back).line(tin, 6, 30).free(1).returned();
    packed(taking_back).save();
    samples::Entry loose_bill = books.sale(party, "2025-04-12").branch(1).retail().line(tin, 15, 3).from(t1);
    packed(loose_bill).line(tin, 3, 3).returned();
    packed(loose_bill).set_line("case_qnt", 1).save();
    samples::Entry loose = books.sale_return(party, "2025-04-20").branch(1).retail().line(tin, 3, 3);
    packed(loose).set_line("case_qnt", 2).save();
    samples::Entry loose_back =
        books.purchase_return(supplier, "2025-04-22").branch(1).retail().line(tin, 4, 2).from(t1);
    packed(loose_back).set_line("case_qnt", 1).save();
    samples::Entry back = books.sale_return(party, "2025-04-25").branch(1).line(tin, 3, 30);
    cancelled_and_resumed(packed(back).save());
    samples::Entry broken = books.self_breakage("2025-04-25").branch(1).line(tin, 2, 20).from(t1);
    cancelled_and_resumed(packed(broken).save());

    const int moved = moved_batch(books, "DEPOT", "2025-05-01", 1, tin, 20, t1);
    samples::Entry from_depot = books.sale(party, "2025-05-05").branch(1).line(tin, 10, 30).from(moved);
    const int depot_line = packed(from_depot).save().lines[0];
    samples::Entry to_depot = books.sale_return(party, "2025-05-10").branch(1).line(tin, 4, 30);
    of_sold_line(packed(to_depot), depot_line).save();
    samples::Entry sent_back =
        books.purchase_return(supplier, "2025-05-15").branch(1).line(tin, 3, 20).from(moved);
    packed(sent_back).save();
    samples::Entry broken_there = books.self_breakage("2025-05-20").branch(1).line(tin, 1, 20).from(moved);
    packed(broken_there).save();
    samples::Entry made = books.conversion("2025-05-25").branch(1).line(tin, 2, 20).from(moved);
    const int solder =
        made.line(items.solder, 1, 40).produced().batch("S1", "122027", 90).save().batches.at(0);
    const int solder_line =
        books.sale(party, "2025-05-30").branch(1).line(items.solder, 1, 60).from(solder).save().lines[0];
    samples::Entry solder_back = books.sale_return(party, "2025-06-05").branch(1).line(items.solder, 1, 60);
    of_sold_line(solder_back, solder_line).save();
    samples::Entry last = books.sale(party, "2026-03-31").branch(1).line(tin, 5, 30).from(t1);
    packed(last).save();

    const int lead = items.lead = books.item("Lead", {{"under", maker}, {"casesize", "10"}});
    const int l1 = books.purchase(supplier, "2025-04-04")
                       .branch(1)
                       .line(lead, 50, 10)
                       .batch("L1", "122027", 20)
                       .set_line("casesize", "10")
                       .set_line("case_qnt", 5)
                       .save()
                       .lines[0];
    const samples::Saved lead_sale = books.sale(party, "2025-04-10")
                                         .branch(1)
                                         .line(lead, 20, 15)
                                         .from(l1)
                                         .set_line("casesize", "10")
                                         .set_line("case_qnt", 2)
                                         .save();
    db.exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {lead});
    bring_back_a_case(books, party, "2025-05-10", lead, 150, lead_sale.lines[0], "10");

    const int copper = items.copper =
        books.item("Copper", {{"under", maker}, {"boxsize", 10}, {"casesize", "5"}});
    const auto boxed = packed_as(10, "5");
    samples::Entry copper_bought = books.purchase(supplier, "2025-04-02")
                                       .branch(1)
                                       .line(copper, 40, 20)
                                       .free(10)
                                       .batch("C1", "122027", 50);
    const int c1 = boxed(copper_bought).set_line("case_qnt", 10).set_line("l_qnt", 5).save().lines[0];
    samples::Entry copper_loose =
        books.sale(party, "2025-04-06").branch(1).retail().line(copper, 20, 3).from(c1);
    boxed(copper_loose).line(copper, 2, 3).free(1).returned();
    boxed(copper_loose).set_line("case_qnt", 1).save();
    samples::Entry copper_sold =
        books.sale(party, "2025-04-08").branch(1).line(copper, 10, 30).free(1).from(c1).discount_amount(3);
    const int copper_line = boxed(copper_sold).set_line("case_qnt", 2).save().lines[0];
    samples::Entry copper_back =
        books.sale_return(party, "2025-04-15").branch(1).line(copper, 1, 150).free(1);
    of_sold_line(boxed(copper_back), copper_line).set_line("qnt_unit", "C").save();
    samples::Entry copper_sent =
        books.purchase_return(supplier, "2025-04-20").branch(1).retail().line(copper, 5, 2).free(1).from(c1);
    boxed(copper_sent).set_line("case_qnt", 2).save();
    samples::Entry copper_broken = books.customer_breakage(party, "2025-04-25").branch(1).line(copper, 2, 20);
    cancelled_and_resumed(boxed(copper_broken).save());

    const int brass = items.brass =
        books.item("Brass", {{"under", maker}, {"boxsize", 10}, {"casesize", "6"}});
    const auto sixes = packed_as(10, "6");
    samples::Entry brass_bought = books.purchase(supplier, "2025-04-01")
                                      .branch(1)
                                      .line(brass, 30, 20)
                                      .free(6)
                                      .batch("BR1", "122027", 50);
    const int br1 = sixes(brass_bought)
                        .set_line("case_qnt", 6)
                        .set_line("short_qnt", "2")
                        .set_line("l_qnt", 3)
                        .save()
                        .lines[0];
    samples::Entry brass_loose =
        books.sale(party, "2025-04-03").branch(1).retail().line(brass, 5, 3).from(br1);
    sixes(brass_loose).set_line("case_qnt", 1).save();
    samples::Entry brass_sold = books.sale(party, "2025-04-05").branch(1).line(brass, 6, 30).from(br1);
    sixes(brass_sold).line(brass, 1, 30).free(1).returned().broken();
    const int brass_line = sixes(brass_sold).save().lines[0];
    samples::Entry brass_again =
        books.purchase(supplier, "2025-04-08").branch(1).line(brass, 12, 20).batch("BR2", "122027", 50);
    sixes(brass_again).line(brass, 1, 120).free(1).from(br1).returned();
    sixes(brass_again).set_line("qnt_unit", "C").save();
    samples::Entry brass_back = books.sale_return(party, "2026-03-31").branch(1).line(brass, 2, 30);
    of_sold_line(sixes(brass_back), brass_line).save();

    items.pewter = books.item("Pewter", {{"under", maker}});
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    const int waiting =
        books.sale(party, "2025-04-02").branch(1).line(items.pewter, 5, 30).estimate().save().lines[0];
    samples::Entry pewter_back = books.sale_return(party, "2025-04-10").branch(1).line(items.pewter, 2, 30);
    of_sold_line(pewter_back, waiting).save();
    stock::cor_stk(company.year(), {.lregen = true});
    return items;
}

/// The items of `write_rare_kinds`.
struct KindItems {
    int gauze = 0;  ///< 1 to a box, 1 box to a case: a second unit of factor 1
    int bronze = 0; ///< 10 to a box, cases of 5/2 boxes and a third unit of 25
    int silver = 0; ///< 10 to a box, then 15: strips that hold no whole number of the old ones
    int gold = 0;   ///< cases of 10, bought on branch 2 and moved to a godown of branch 1
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {gauze, bronze, silver, gold}; }
};

/// A third small year of rare kinds, on branch 1 but where named:
/// Gauze (1 to a box, 1 box to a case): 20 + 2 free in 20 cases, 1 short; 5 + 1 free sold in 5 cases; a
/// retail bill of 3 loose units; a retail return of 2 whole boxes; 2 sent back to the supplier. Bronze (10 to
/// a box, cases of 5/2 boxes, third unit of 25): 50 + 5 free and 5 loose units in 20 cases; 10 sold in 4
/// cases; a retail bill of 1 box and 15 loose units; a bill of 10 sending 5 back inside it; 2 cases of the
/// sale brought back; 20 + 2 free in 8 cases, 3 short; 5 made into gold; a retail self breakage of 1 box and
/// 12 loose units. Silver (10 to a box): 30 bought; a retail bill of 25 loose units; the strips made 15,
/// which hold no whole number of the old ones; a retail bill of 20 loose units; a retail return of 1 box and
/// 7 loose units. Gold (cases of 10): 40 bought on branch 2; 10 of it moved to a godown by branch 1 and 4
/// sold there; on branch 2 a replacement of 2, a sale of 3 to a salesman and a break-up sale of 1; a bill of
/// 3 taking 1 back inside it and a purchase of 10 sending 2 back inside it, both cancelled; a cancelled
/// purchase return; a customer's breakage and goods sent back broken, live and cancelled.
inline KindItems write_rare_kinds(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    KindItems items{.party = party, .supplier = supplier};

    const int gauze = items.gauze =
        books.item("Gauze", {{"under", maker}, {"boxsize", 1}, {"casesize", "1"}});
    const auto ones = packed_as(1, "1");
    samples::Entry gauze_bought = books.purchase(supplier, "2025-04-02")
                                      .branch(1)
                                      .line(gauze, 20, 10)
                                      .free(2)
                                      .batch("G1", "122027", 20);
    const int g1 = ones(gauze_bought).set_line("case_qnt", 20).set_line("short_qnt", "1").save().lines[0];
    samples::Entry gauze_sold = books.sale(party, "2025-04-05").branch(1).line(gauze, 5, 15).free(1).from(g1);
    ones(gauze_sold).set_line("case_qnt", 5).save();
    samples::Entry gauze_loose =
        books.sale(party, "2025-04-08").branch(1).retail().line(gauze, 3, 15).from(g1);
    ones(gauze_loose).save();
    samples::Entry gauze_back = books.sale_return(party, "2025-04-12").branch(1).retail().line(gauze, 0, 15);
    ones(gauze_back).set_line("case_qnt", 2).save();
    samples::Entry gauze_sent =
        books.purchase_return(supplier, "2025-04-15").branch(1).line(gauze, 2, 10).from(g1);
    ones(gauze_sent).set_line("case_qnt", 2).save();

    const int bronze = items.bronze =
        books.item("Bronze", {{"under", maker}, {"boxsize", 10}, {"casesize", "5/2"}, {"casesize3", "25"}});
    const auto halves = [](samples::Entry& entry) -> samples::Entry& {
        return entry.set_line("boxsize", 10).set_line("casesize", "5/2").set_line("casesize3", "25");
    };
    samples::Entry bronze_bought = books.purchase(supplier, "2025-04-03")
                                       .branch(1)
                                       .line(bronze, 50, 20)
                                       .free(5)
                                       .batch("Z1", "122027", 50);
    const int z1 = halves(bronze_bought).set_line("case_qnt", 20).set_line("l_qnt", 5).save().lines[0];
    samples::Entry bronze_sold = books.sale(party, "2025-04-06").branch(1).line(bronze, 10, 30).from(z1);
    const int bronze_line = halves(bronze_sold).set_line("case_qnt", 4).save().lines[0];
    samples::Entry bronze_loose =
        books.sale(party, "2025-04-09").branch(1).retail().line(bronze, 15, 3).from(z1);
    halves(bronze_loose).set_line("case_qnt", 1).save();
    samples::Entry bronze_again =
        books.purchase(supplier, "2025-04-11").branch(1).line(bronze, 10, 20).batch("Z2", "122027", 50);
    halves(bronze_again).set_line("case_qnt", 4).line(bronze, 5, 20).from(z1).returned();
    halves(bronze_again).set_line("case_qnt", 2).save();
    samples::Entry bronze_back = books.sale_return(party, "2025-04-14").branch(1).line(bronze, 2, 75);
    of_sold_line(halves(bronze_back), bronze_line).set_line("qnt_unit", "C").set_line("case_qnt", 2).save();

    const int silver = items.silver =
        books.item("Silver", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto dozens = packed_as(10, "12");
    samples::Entry silver_bought =
        books.purchase(supplier, "2025-04-04").branch(1).line(silver, 30, 20).batch("S1", "122027", 50);
    const int s1 = dozens(silver_bought).set_line("case_qnt", 3).save().lines[0];
    samples::Entry silver_loose =
        books.sale(party, "2025-04-07").branch(1).retail().line(silver, 25, 3).from(s1);
    dozens(silver_loose).save();
    masters::cor_strip_size(db, silver, 15);
    const auto fifteens = packed_as(15, "12");
    samples::Entry silver_later =
        books.sale(party, "2025-05-07").branch(1).retail().line(silver, 20, 3).from(s1);
    fifteens(silver_later).save();
    samples::Entry silver_back = books.sale_return(party, "2025-05-12").branch(1).retail().line(silver, 7, 3);
    fifteens(silver_back).set_line("case_qnt", 1).save();

    const int gold = items.gold = books.item("Gold", {{"under", maker}, {"casesize", "10"}});
    const auto tens = cased_as("10");
    samples::Entry gold_bought =
        books.purchase(supplier, "2025-04-05").branch(2).line(gold, 40, 20).batch("AU2", "122027", 50);
    const int au2 = tens(gold_bought).set_line("case_qnt", 4).save().lines[0];
    const int across = moved_batch(books, "DEPOT", "2025-04-10", 1, gold, 10, au2);
    tens(books.sale(party, "2025-04-20").branch(1).line(gold, 4, 30).from(across))
        .set_line("case_qnt", 0)
        .save();
    tens(books.sale(party, "2025-04-22").branch(2).set("sale_type", 'P').line(gold, 2, 30).from(au2)).save();
    tens(books.sale(party, "2025-04-24").branch(2).set("sale_type", 'T').line(gold, 3, 30).from(au2)).save();
    tens(books.sale(party, "2025-04-26").branch(2).set("sale_type", 'B').line(gold, 1, 30).from(au2)).save();
    samples::Entry gold_taking_back = books.sale(party, "2025-05-02").branch(2).line(gold, 3, 30).from(au2);
    tens(gold_taking_back).line(gold, 1, 30).returned();
    books.cancel(tens(gold_taking_back).save());
    samples::Entry gold_sending_back =
        books.purchase(supplier, "2025-05-04").branch(2).line(gold, 10, 20).batch("AU3", "122027", 50);
    tens(gold_sending_back).line(gold, 2, 20).from(au2).returned();
    books.cancel(tens(gold_sending_back).save());
    books.cancel(
        tens(books.purchase_return(supplier, "2025-05-06").branch(2).line(gold, 2, 20).from(au2)).save());
    tens(books.customer_breakage(party, "2025-05-08").branch(2).line(gold, 4, 20)).save();
    tens(books.damage_return(supplier, "2025-05-10").branch(2).line(gold, 1, 20)).save();
    books.cancel(tens(books.damage_return(supplier, "2025-05-12").branch(2).line(gold, 2, 20)).save());
    books.cancel(tens(books.customer_breakage(party, "2025-05-14").branch(2).line(gold, 3, 20)).save());

    samples::Entry bronze_short = books.purchase(supplier, "2025-05-01")
                                      .branch(1)
                                      .line(bronze, 20, 20)
                                      .free(2)
                                      .batch("Z3", "122027", 50);
    const int z3 = halves(bronze_short).set_line("case_qnt", 8).set_line("short_qnt", "3").save().lines[0];
    samples::Entry bronze_made = books.conversion("2025-05-05").branch(1).line(bronze, 5, 20).from(z3);
    bronze_made.line(gold, 1, 90).produced().batch("AU9", "122027", 90).save();
    samples::Entry bronze_broken =
        books.self_breakage("2025-05-09").branch(1).retail().line(bronze, 12, 2).from(z3);
    halves(bronze_broken).set_line("case_qnt", 1).save();
    stock::cor_stk(company.year(), {.lregen = true});
    return items;
}

/// The items of `write_rare_edits`.
struct EditItems {
    int mica = 0;   ///< 10 to a box, 12 boxes to a case: one batch number bought three times, at two MRPs
    int talc = 0;   ///< 10 to a box, 10 boxes to a case: moved away and back on one day
    int quartz = 0; ///< 10 to a box, made out of talc and sold in loose units
    int onyx = 0;   ///< 10 to a box: a sale that waited for a batch, given one two months later
    int amber = 0;  ///< sold beyond its batch
    int jade = 0;   ///< 10 to a box, then 20
    int opal = 0; ///< 10 to a box: purchases, sales and returns edited and deleted after others drew on them
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {mica, talc, quartz, onyx, amber, jade, opal}; }
};

/// A fourth small year, of documents edited, deleted and redrawn after other documents drew on them, on
/// branch 1 and both sides alike:
///
/// Mica (10 to a box, 12 boxes to a case), in packs:
///     01/04 bought 40 + 4 free, batch M1 at MRP 50 (P1)                                +44    44
///     05/04 bought 20 of M1 at MRP 50 again (P2)                                       +20    64
///     08/04 bought 10 of M1 at MRP 55 (P3)                                             +10    74
///     10/04 sold 30 from P1                                                            −30    44
///     12/04 P1 edited to 20 + 4 free, below the 30 drawn on it                         −20    24
///     14/04 sold 5 from P2; 16/04 2 of it brought back into a batch of their own; 20/04 the sale
///           deleted                                                                     +2    26
///     22/04 4 brought back into M1 at MRP 55, which no sale drew on                    +4    30
///     25/04 sold 10 + 2 free from P2; 28/04 2 + 1 free of that sale brought back      −12 +3  21
///     30/04 2 + 1 free sent back to the supplier from P2                               −3    18
///     31/03 sold 3 from P3                                                             −3    15
/// Talc: 30 bought on 02/04; on 03/05 10 moved to the depot and moved back, and 5 sold from the batch moved
/// back; on 05/05 4 made into 2 quartz; another program's correction takes 3 out of the first batch on a line
/// of no bill, which stands before every document of the year: 30 − 5 − 4 − 3 = 18 (−3 before 02/04).
/// Quartz: 2 made on 05/05; a retail bill of 15 loose units on 07/05: 0.5.
/// Onyx: a sale of 6 on 10/04 that waits for a batch; 20 bought on 05/06 and the sale given that batch on
/// 06/06: 14 (and −6 from 10/04 to 05/06, where sales without a batch count).
/// Amber: 5 bought on 15/04 and 8 sold from that batch on 20/04: −3.
/// Jade: 20 and 5 loose units bought on 01/04 (20.5); a retail bill of 12 loose units on 10/04 (−1.2); the
/// strips made 20; a retail bill of 10 loose units on 15/05 (−0.5): 18.8.
/// Opal: 30 bought as OP1 at MRP 40 on 02/04 and 10 as OP2 on 03/04; 8 sold from OP1 on 06/04; OP1's number
/// and MRP edited to OP9 and 45 on 09/04; 4 sold from OP2 on 11/04 and OP2's purchase deleted on 12/04; 3 of
/// the sale of 06/04 brought back on 15/04 at 30, above its cost of 20, and 3 sold from their batch on 20/04,
/// the return then edited to 1; the sale of 06/04 edited to 5 on 28/04: 30 − 5 − 4 + 1 − 3 = 19. From 20/04
/// the item opens at 21 x 20 + 1 x 30 = 450, the goods taken back at the rate they came back at.
inline EditItems write_rare_edits(TestCompany& company, bool corrected = true) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    EditItems items{.party = party, .supplier = supplier};
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    const auto packed = packed_as(10, "12");

    const int mica = items.mica = books.item("Mica", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto mica_bought = [&](samples::Day date, int quantity, int free, int mrp) {
        samples::Entry entry =
            books.purchase(supplier, date).branch(1).line(mica, quantity, 20).batch("M1", "122027", mrp);
        if (free > 0)
            entry.free(free);
        return entry;
    };
    samples::Entry first_entry = mica_bought("2025-04-01", 40, 4, 50);
    const samples::Saved first = packed(first_entry).save();
    const int p1 = first.lines[0];
    samples::Entry second_entry = mica_bought("2025-04-05", 20, 0, 50);
    const int p2 = packed(second_entry).save().lines[0];
    samples::Entry third_entry = mica_bought("2025-04-08", 10, 0, 55);
    const int p3 = packed(third_entry).save().lines[0];
    samples::Entry sold = books.sale(party, "2025-04-10").branch(1).line(mica, 30, 30).from(p1);
    packed(sold).save();
    samples::Entry lowered = mica_bought("2025-04-01", 20, 4, 50);
    packed(lowered).save_over(first);
    samples::Entry deleted_entry = books.sale(party, "2025-04-14").branch(1).line(mica, 5, 30).from(p2);
    const samples::Saved deleted = packed(deleted_entry).save();
    samples::Entry back_of_deleted = books.sale_return(party, "2025-04-16").branch(1).line(mica, 2, 30);
    packed(back_of_deleted).set_line("sp_rec_no", deleted.lines[0]).save();
    books.remove(deleted);
    samples::Entry never_sold =
        books.sale_return(party, "2025-04-22").branch(1).line(mica, 4, 30).batch("M1", "122027", 55);
    packed(never_sold).save();
    samples::Entry with_free = books.sale(party, "2025-04-25").branch(1).line(mica, 10, 30).free(2).from(p2);
    const int with_free_line = packed(with_free).save().lines[0];
    samples::Entry free_back = books.sale_return(party, "2025-04-28").branch(1).line(mica, 2, 30).free(1);
    packed(free_back).set_line("sp_rec_no", with_free_line).save();
    samples::Entry free_sent =
        books.purchase_return(supplier, "2025-04-30").branch(1).line(mica, 2, 20).free(1).from(p2);
    packed(free_sent).save();
    samples::Entry last = books.sale(party, "2026-03-31").branch(1).line(mica, 3, 30).from(p3);
    packed(last).save();

    const auto tens = packed_as(10, "10");
    const int talc = items.talc = books.item("Talc", {{"under", maker}, {"boxsize", 10}, {"casesize", "10"}});
    samples::Entry talc_bought =
        books.purchase(supplier, "2025-04-02").branch(1).line(talc, 30, 20).batch("T1", "122027", 50);
    const int t1 = tens(talc_bought).save().lines[0];
    const int away = moved_batch(books, "DEPOT", "2025-05-03", 1, talc, 10, t1);
    const int home = moved_batch(books, "MAIN", "2025-05-03", 1, talc, 10, away);
    samples::Entry talc_sold = books.sale(party, "2025-05-03").branch(1).line(talc, 5, 30).from(home);
    tens(talc_sold).save();
    const int quartz = items.quartz = books.item("Quartz", {{"under", maker}, {"boxsize", 10}});
    make_and_sell_loose(books, party, "2025-05-05", talc, t1, quartz, "Q1", "2025-05-07", 15);
    // Another program's correction takes 3 of T1 out on a line of no bill, which its correction row names.
    books.take_out_by_correction(t1, 3,
                                 {{"item_code", talc}, {"batch", "T1"}, {"boxsize", 10}, {"casesize", "10"}});

    const int onyx = items.onyx = books.item("Onyx", {{"under", maker}, {"boxsize", 10}});
    books.sale(party, "2025-04-10").branch(1).line(onyx, 6, 30).estimate().save();
    const int o1 = books.purchase(supplier, "2025-06-05")
                       .branch(1)
                       .line(onyx, 20, 20)
                       .batch("O1", "122027", 50)
                       .save()
                       .lines[0];
    for (const stockreports::Estimate& waiting : stockreports::unbatched_lines(db))
        if (waiting.item_code == onyx)
            stockreports::convert(db, waiting, o1);

    const int amber = items.amber = books.item("Amber", {{"under", maker}});
    const int a1 = books.purchase(supplier, "2025-04-15")
                       .branch(1)
                       .line(amber, 5, 20)
                       .batch("A1", "122027", 50)
                       .save()
                       .lines[0];
    books.sale(party, "2025-04-20").branch(1).line(amber, 8, 30).from(a1).save();

    const int jade = items.jade = books.item("Jade", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    samples::Entry jade_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(jade, 20, 20).batch("J1", "122027", 50);
    const int j1 = packed(jade_bought).set_line("l_qnt", 5).save().lines[0];
    samples::Entry jade_loose = books.sale(party, "2025-04-10").branch(1).retail().line(jade, 12, 3).from(j1);
    packed(jade_loose).save();
    masters::cor_strip_size(db, jade, 20);
    samples::Entry jade_later = books.sale(party, "2025-05-15").branch(1).retail().line(jade, 10, 3).from(j1);
    packed_as(20, "12")(jade_later).save();

    const int opal = items.opal = books.item("Opal", {{"under", maker}, {"boxsize", 10}});
    const samples::Saved op1 =
        books.purchase(supplier, "2025-04-02").branch(1).line(opal, 30, 20).batch("OP1", "122027", 40).save();
    const samples::Saved op2 =
        books.purchase(supplier, "2025-04-03").branch(1).line(opal, 10, 20).batch("OP2", "122027", 40).save();
    const samples::Saved opal_sold =
        books.sale(party, "2025-04-06").branch(1).line(opal, 8, 30).from(op1.lines[0]).save();
    books.purchase(supplier, "2025-04-02")
        .branch(1)
        .line(opal, 30, 20)
        .batch("OP9", "122027", 45)
        .save_over(op1);
    books.sale(party, "2025-04-11").branch(1).line(opal, 4, 30).from(op2.lines[0]).save();
    books.remove(op2);
    const samples::Saved opal_back = books.sale_return(party, "2025-04-15")
                                         .branch(1)
                                         .line(opal, 3, 30)
                                         .set_line("sp_rec_no", opal_sold.lines[0])
                                         .save();
    books.sale(party, "2025-04-20").branch(1).line(opal, 3, 30).from(opal_back.batches.at(0)).save();
    books.sale_return(party, "2025-04-15")
        .branch(1)
        .line(opal, 1, 30)
        .set_line("sp_rec_no", opal_sold.lines[0])
        .save_over(opal_back);
    books.sale(party, "2025-04-06").branch(1).line(opal, 5, 30).from(op1.lines[0]).save_over(opal_sold);
    if (corrected)
        stock::cor_stk(company.year(), {.lregen = true});
    return items;
}

/// The items of `write_rare_numbers`.
struct NumberItems {
    int agate = 0;  ///< 10 to a box, 12 boxes to a case: one batch number on two branches and two godowns
    int beryl = 0;  ///< 10 to a box: free goods sold and sent back, the purchase's rate edited after sales
    int coral = 0;  ///< 10 to a box, 10 boxes to a case: made into pearl on the year's last day
    int pearl = 0;  ///< 10 to a box: made out of coral and sold in loose units on the year's last day
    int jasper = 0; ///< a challan and a bill on branch 2 that wait, given a batch of branch 1
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {agate, beryl, coral, pearl, jasper}; }
};

/// A fifth small year, of one batch number in many places and of purchases edited after sales drew on them:
///
/// Agate (side A | side B), in packs:
///     04/04 branch 1 bought 30 as S1 at MRP 50 (A1)                                      +30    30
///     05/04 branch 2 bought 20 as S1 at MRP 50 (A2)                                      +20    50
///     08/04 branch 1 moved 10 of A1 to the depot (M1); 09/04 branch 2 moved 5 of A2 there (M2)  50
///     12/04 branch 1 a retail bill of 15 loose units from M1                             −1.5   48.5
///     15/04 branch 1 sold 6 from A1                                                        −6   42.5
///     18/04 branch 2 sold 4 from M2                                                        −4   38.5
///     20/04 branch 2 2 brought back of the sale of 15/04, into a batch S1 of their own     +2   40.5
///     22/04 branch 2 a challan of 3 from A2, side A alone                             −3 | 0   37.5 | 40.5
/// that is branch 1 22.5, branch 2 15 | 18; by batch A1 14, A2 15 | 18, M1 8.5, M2 1, the goods taken back 2.
/// Beryl: 40 + 10 free bought at 20 on 01/04 (B1), 15 sold on 10/04, the purchase's rate made 25 on 12/04,
/// 30 sold on 22/04 and 2 + 2 free sent back to the supplier on 25/04: 50 − 15 − 30 − 4 = 1.
/// Coral: 20 bought on 01/04; on 31/03 4 made into 2 pearl: 16. Pearl: 2 made on 31/03, a retail bill of 5
/// loose units and a challan of 1 (side A alone) that day: 0.5 | 1.5.
/// Jasper: on branch 2 a challan of 6 on 10/04 and a bill of 4 on 12/04, both waiting for a batch; 20 bought
/// on branch 1 on 05/06 (J1) and both given it on 06/06: 10 | 16 (from 10/04 to 05/06 −10 | −4 where sales
/// without a batch count). Regenerated, the draws of one number go first in, first out whatever the branch:
/// branch 2's move and sale take branch 1's A1 and M1.
inline NumberItems write_rare_numbers(TestCompany& company, bool regenerated = false) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    NumberItems items{.party = party, .supplier = supplier};
    const auto packed = packed_as(10, "12");
    const int depot = books.godown("DEPOT");

    const int agate = items.agate =
        books.item("Agate", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    samples::Entry first = books.purchase(supplier, "2025-04-04").branch(1).line(agate, 30, 20);
    const int a1 = packed(first).batch("S1", "122027", 50).save().lines[0];
    samples::Entry second = books.purchase(supplier, "2025-04-05").branch(2).line(agate, 20, 20);
    const int a2 = packed(second).batch("S1", "122027", 50).save().lines[0];
    const int m1 =
        books.transfer(depot, "2025-04-08").branch(1).line(agate, 10).from(a1).save().batches.at(0);
    const int m2 = books.transfer(depot, "2025-04-09").branch(2).line(agate, 5).from(a2).save().batches.at(0);
    samples::Entry loose = books.sale(party, "2025-04-12").branch(1).retail().line(agate, 15, 3).from(m1);
    packed(loose).save();
    samples::Entry sold = books.sale(party, "2025-04-15").branch(1).line(agate, 6, 30).from(a1);
    const int sold_line = packed(sold).save().lines[0];
    samples::Entry there = books.sale(party, "2025-04-18").branch(2).line(agate, 4, 30).from(m2);
    packed(there).save();
    samples::Entry back = books.sale_return(party, "2025-04-20").branch(2).line(agate, 2, 30);
    packed(back).batch("S1", "122027", 50).set_line("sp_rec_no", sold_line).save();
    samples::Entry challan = books.sale(party, "2025-04-22").branch(2).line(agate, 3, 30).from(a2).unbilled();
    packed(challan).save();

    const int beryl = items.beryl = books.item("Beryl", {{"under", maker}, {"boxsize", 10}});
    const auto beryl_bought = [&](int rate) {
        return books.purchase(supplier, "2025-04-01")
            .branch(1)
            .line(beryl, 40, rate)
            .free(10)
            .batch("B1", "122027", 50)
            .set_line("boxsize", 10);
    };
    const samples::Saved bought = beryl_bought(20).save();
    const int b1 = bought.lines[0];
    books.sale(party, "2025-04-10").branch(1).line(beryl, 15, 30).from(b1).set_line("boxsize", 10).save();
    beryl_bought(25).save_over(bought);
    books.sale(party, "2025-04-22").branch(1).line(beryl, 30, 30).from(b1).set_line("boxsize", 10).save();
    books.purchase_return(supplier, "2025-04-25")
        .branch(1)
        .line(beryl, 2, 25)
        .free(2)
        .from(b1)
        .set_line("boxsize", 10)
        .save();

    const auto tens = packed_as(10, "10");
    const int coral = items.coral =
        books.item("Coral", {{"under", maker}, {"boxsize", 10}, {"casesize", "10"}});
    samples::Entry coral_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(coral, 20, 20).batch("C1", "122027", 50);
    const int c1 = tens(coral_bought).save().lines[0];
    const int pearl = items.pearl = books.item("Pearl", {{"under", maker}, {"boxsize", 10}});
    const int p1 = make_and_sell_loose(books, party, "2026-03-31", coral, c1, pearl, "P1", "2026-03-31", 5);
    books.sale(party, "2026-03-31")
        .branch(1)
        .line(pearl, 1, 60)
        .from(p1)
        .set_line("boxsize", 10)
        .unbilled()
        .save();

    const int jasper = items.jasper = books.item("Jasper", {{"under", maker}});
    books.sale(party, "2025-04-10").branch(2).line(jasper, 6, 30).estimate().unbilled().save();
    books.sale(party, "2025-04-12").branch(2).line(jasper, 4, 30).estimate().save();
    const int j1 = books.purchase(supplier, "2025-06-05")
                       .branch(1)
                       .line(jasper, 20, 20)
                       .batch("J1", "122027", 50)
                       .save()
                       .lines[0];
    std::vector<stockreports::Estimate> waiting = stockreports::unbatched_lines(db);
    std::ranges::sort(waiting, {}, &stockreports::Estimate::order_no);
    for (const stockreports::Estimate& line : waiting)
        if (line.item_code == jasper)
            stockreports::convert(db, line, j1);
    if (regenerated)
        stock::cor_stk(company.year(), {.lregen = true});
    return items;
}

/// The items of `write_rare_moves`.
struct MoveItems {
    int ruby = 0;  ///< 10 to a box, 12 boxes to a case: carried goods moved and sold, a batch's expiry edited
    int topaz = 0; ///< 10 to a box: made into garnet from two batches; spinel merged into it
    int garnet = 0; ///< 10 to a box: made out of two batches of topaz
    int spinel = 0; ///< 10 to a box: merged into topaz after its documents
    int lapis = 0;  ///< 10 to a box: one purchase of goods still in transit
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {ruby, topaz, garnet, spinel, lapis}; }
};

/// A sixth small year, of goods moved between godowns, batches and items after they came, on branch 1 and
/// both sides alike:
///
/// Ruby (10 to a box, 12 boxes to a case), in packs:
///     carried OLD 20 with a carry row of branch 1                                         20
///     02/04 bought 30 as R1, expiring 12/2027, in 2 cases and 6 boxes                  +30    50
///     05/04 10 of OLD moved to the depot (M)                                               0
///     06/04 sold 5 from R1; then R1's expiry made 06/2027                                  −5    45
///     08/04 sold 6 from M; 12/04 2 of that sale brought back into M                     −6 +2    41
///     20/04 sold 17 from R1, 1 case and 5 boxes; 25/04 5 of that sale brought back     −17 +5    29
/// that is OLD 10, M 6, R1 13.
/// Topaz: T1 20 bought on 01/04, T2 15 on 03/04; on 10/05 4 of T1 and 6 of T2 made into 5 garnet (−10); 6 +
/// 2 free sold from T1 on 15/05 (−8); 18/05 a retail return of 5 loose units and 2 free of that sale
/// (+0.7): 17.7.
/// Spinel (10 to a box, 6 boxes to a case): carried SP0 8 with a carry row of branch 1, 12 bought as SP1 in
/// 2 cases on 01/04, 3 of SP1 moved to the depot on 05/04 and 1 sold there on 07/04, 2 sold from SP1 on
/// 20/04, 2 of SP0 made into 1 garnet on 25/04, 1 of SP1 broken on 28/04: 8 + 12 − 1 − 2 − 2 − 1 = 14, 1
/// broken; then merged into topaz: topaz 31.7 with 1 broken, spinel 0.
/// Garnet: 1 made of spinel on 25/04, 5 made on 10/05, 2 sold on 20/05: 4.
/// Lapis: 15 bought on 05/04 still in transit (L1), 10 bought on 06/04 (L2), 4 sold from L2 on 10/04: 21, the
/// goods in transit among them.
inline MoveItems write_rare_moves(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    MoveItems items{.party = party, .supplier = supplier};
    const auto packed = packed_as(10, "12");
    const auto boxed = boxed_as(10);

    const int ruby = items.ruby = books.item("Ruby", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    samples::Entry old = books.opening_stock().branch(1).line(ruby, 20, 15).batch("OLD", "122027", 50);
    const int carried = packed(old).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", carried}, {"f_p_rec_no", 902}, {"item_code", ruby}, {"br_code", 1}});
    const auto ruby_bought = [&](const char* expiry) {
        samples::Entry entry =
            books.purchase(supplier, "2025-04-02").branch(1).line(ruby, 30, 20).batch("R1", expiry, 50);
        return packed(entry).set_line("case_qnt", 2);
    };
    const samples::Saved r1_bought = ruby_bought("122027").save();
    const int r1 = r1_bought.lines[0];
    const int moved = moved_batch(books, "DEPOT", "2025-04-05", 1, ruby, 10, carried);
    samples::Entry first_sale = books.sale(party, "2025-04-06").branch(1).line(ruby, 5, 30).from(r1);
    packed(first_sale).save();
    ruby_bought("062027").save_over(r1_bought);
    samples::Entry from_depot = books.sale(party, "2025-04-08").branch(1).line(ruby, 6, 30).from(moved);
    const int depot_line = packed(from_depot).save().lines[0];
    samples::Entry to_depot = books.sale_return(party, "2025-04-12").branch(1).line(ruby, 2, 30);
    of_sold_line(packed(to_depot), depot_line).save();
    samples::Entry in_cases = books.sale(party, "2025-04-20").branch(1).line(ruby, 17, 30).from(r1);
    const int cases_line = packed(in_cases).set_line("case_qnt", 1).save().lines[0];
    samples::Entry cases_back = books.sale_return(party, "2025-04-25").branch(1).line(ruby, 5, 30);
    of_sold_line(packed(cases_back), cases_line).save();

    const int topaz = items.topaz = books.item("Topaz", {{"under", maker}, {"boxsize", 10}});
    const int garnet = items.garnet = books.item("Garnet", {{"under", maker}, {"boxsize", 10}});
    samples::Entry t1_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(topaz, 20, 20).batch("T1", "122027", 50);
    const int t1 = boxed(t1_bought).save().lines[0];
    samples::Entry t2_bought =
        books.purchase(supplier, "2025-04-03").branch(1).line(topaz, 15, 22).batch("T2", "122027", 50);
    const int t2 = boxed(t2_bought).save().lines[0];
    samples::Entry made = books.conversion("2025-05-10").branch(1).line(topaz, 4, 20).from(t1);
    made.line(topaz, 6, 22).from(t2);
    const int ga1 = made.line(garnet, 5, 40).produced().batch("GA1", "122027", 90).save().batches.at(0);
    books.sale(party, "2025-05-20").branch(1).line(garnet, 2, 60).from(ga1).set_line("boxsize", 10).save();
    samples::Entry with_free = books.sale(party, "2025-05-15").branch(1).line(topaz, 6, 30).free(2).from(t1);
    const int free_line = boxed(with_free).save().lines[0];
    samples::Entry free_back =
        books.sale_return(party, "2025-05-18").branch(1).retail().line(topaz, 5, 3).free(2);
    of_sold_line(boxed(free_back), free_line).save();

    const int spinel = items.spinel =
        books.item("Spinel", {{"under", maker}, {"boxsize", 10}, {"casesize", "6"}});
    const auto sixes = packed_as(10, "6");
    samples::Entry sp0_carried =
        books.opening_stock().branch(1).line(spinel, 8, 15).batch("SP0", "122027", 50);
    const int sp0 = sixes(sp0_carried).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", sp0}, {"f_p_rec_no", 903}, {"item_code", spinel}, {"br_code", 1}});
    samples::Entry sp_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(spinel, 12, 20).batch("SP1", "122027", 50);
    const int sp1 = sixes(sp_bought).set_line("case_qnt", 2).save().lines[0];
    const int sp_moved = moved_batch(books, "DEPOT", "2025-04-05", 1, spinel, 3, sp1);
    samples::Entry sp_from_depot =
        books.sale(party, "2025-04-07").branch(1).line(spinel, 1, 30).from(sp_moved);
    sixes(sp_from_depot).save();
    samples::Entry sp_sold = books.sale(party, "2025-04-20").branch(1).line(spinel, 2, 30).from(sp1);
    sixes(sp_sold).save();
    samples::Entry sp_made = books.conversion("2025-04-25").branch(1).line(spinel, 2, 20).from(sp0);
    sp_made.line(garnet, 1, 40).produced().batch("GA2", "122027", 90).save();
    samples::Entry sp_broken = books.self_breakage("2025-04-28").branch(1).line(spinel, 1, 20).from(sp1);
    sixes(sp_broken).save();

    const int lapis = items.lapis = books.item("Lapis", {{"under", maker}, {"boxsize", 10}});
    samples::Entry in_transit =
        books.purchase(supplier, "2025-04-05").branch(1).line(lapis, 15, 20).batch("L1", "122027", 50);
    boxed(in_transit).set_line("in_transit", "Y").save();
    samples::Entry l2_bought =
        books.purchase(supplier, "2025-04-06").branch(1).line(lapis, 10, 20).batch("L2", "122027", 50);
    const int l2 = boxed(l2_bought).save().lines[0];
    books.sale(party, "2025-04-10").branch(1).line(lapis, 4, 30).from(l2).set_line("boxsize", 10).save();

    // The goods brought back of ruby's sales come into the batches that the sales drew on at a correction;
    // the merge then takes spinel's totals and broken stock to topaz.
    stock::cor_stk(company.year(), {.lregen = false});
    masters::merge_items(db, spinel, topaz);
    return items;
}

/// The items of `write_rare_issues`.
struct IssueItems {
    int zircon = 0;  ///< 10 to a box: a stock issue and a replacement brought back in part, a challan billed
    int citrine = 0; ///< 10 to a box, 6 to a case: bills with free goods cancelled, in the window and by mark
    int peridot = 0; ///< 10 to a box: carried with loose units, bought short, sent back whole and loose
    int amethyst = 0;   ///< 10 to a box: moved, taken apart and sold loose on the year's last day
    int emerald = 0;    ///< 10 to a box: made of amethyst on the year's last day
    int sapphire = 0;   ///< 10 to a box, 12 to a case: challans billed, moved goods sent back loose
    int tourmaline = 0; ///< 10 to a box, 5 to a case: a replacement taking goods back, a bill live again
    int jet = 0;        ///< 10 to a box, then 20: carried loose units, moved goods sold and taken back loose
    int moonstone = 0;  ///< 1 to a box: its MRP edited after a sale, goods brought back at the old MRP
    int party = 0, supplier = 0;
    std::vector<int> all() const {
        return {zircon, citrine, peridot, amethyst, emerald, sapphire, tourmaline, jet, moonstone};
    }
};

/// A seventh small year, of goods that leave without a bill of sale and come back, of free goods on bills
/// that are cancelled, of goods sent back from a short purchase and from a carried batch's loose units, and
/// of a move and a conversion on the year's last day, on branch 1:
///
/// Zircon (10 to a box), in packs (side A | side B):
///     01/04 bought 40 (Z1)                                                               +40    40
///     05/04 a stock issue of 6 from Z1; 08/04 3 of it brought back                     −6 +3    37
///     10/04 a replacement of 4 from Z1; 12/04 2 of it brought back                     −4 +2    35
/// (each return naming its line and coming back into a batch of its own, as the return window saves it)
///     20/04 a challan of 5 from Z1, side A alone, later saved again as a bill         −5 | 0   30 | 35
/// once billed 30 on both sides.
/// Citrine (10 to a box, 6 boxes to a case): 60 + 12 free bought as C1 on 01/04 in 12 cases (72); a bill of
/// 12 + 2 free on 06/04, cancelled in the window; a bill of 6 + 1 free on 09/04 (−7); a bill of 12 + 2 free
/// on 14/04 cancelled by its mark alone: 65.
/// Peridot (10 to a box): carried PO 10 and 5 loose units (10.5) with a carry row of branch 1; 30 + 5 free
/// bought as P1 on 02/04, 3 received short (+32); 4 of P1 sent back on 10/04 (−4); a retail return to the
/// supplier of 5 loose units of PO on 15/04 (−0.5): 38, PO 10, P1 28.
/// Amethyst (10 to a box): 20 bought as A1 on 01/04; on 31/03 10 of it moved to the depot (M), 4 of M made
/// into 2 emerald and a retail bill of 15 loose units from M: 20 − 4 − 1.5 = 14.5, A1 10, M 4.5.
/// Emerald: 2 made on 31/03.
/// Sapphire (10 to a box, 12 boxes to a case): 24 bought as S1 in 2 cases on 01/04; a challan of 6 on 03/04
/// waiting for a batch, saved again on 05/04 as a bill drawn on S1 (−6); a challan of 4 from S1 on 07/04
/// taking 1 back inside it, billed on 09/04 (−4 +1); 2 of S1 moved to the depot on 12/04 and 15 loose units
/// of the moved goods sent back to the supplier on 13/04 (−1.5); a stock issue of 1 from the moved goods on
/// 15/04, cancelled by its mark alone: 24 − 6 − 4 + 1 − 1.5 = 13.5, S1 12, the moved goods 0.5, the goods
/// taken back 1.
/// Tourmaline (10 to a box, 5 boxes to a case): carried TO 8 and 4 loose units (8.4) with no carry row; 20 +
/// 4 free bought as T1 on 01/04 (+24); a replacement of 3 from T1 on 04/04 taking 1 back inside it (−3 +1); a
/// bill of 5 + 1 free from T1 on 10/04, cancelled in the window and made live again by its mark alone (−6); a
/// stock issue of 2 from TO on 12/04, cancelled in the window: 24.4, TO 8.4, T1 15, the goods taken back 1.
/// Jet (10 to a box, 12 boxes to a case): carried JO 10 and 5 loose units (10.5) with a carry row of branch
/// 1; 20 bought as J1 on 01/04; 5 of J1 moved to the depot on 03/04 (M); a retail bill of 15 loose units from
/// M on 05/04 (−1.5) and a retail return of 1 box and 3 loose units of it on 06/04 (+1.3); the strips made 20
/// on 08/04, which keeps every batch's packs; a retail bill of 10 loose units from M on 12/04 (−0.5) and a
/// retail return to the supplier of 10 loose units of JO on 15/04 (−0.5): 10.5 + 20 − 1.5 + 1.3 − 1 = 29.3.
/// Moonstone: 20 bought as M1 at MRP 50 on 01/04; 6 sold from M1 on 05/04; the purchase's MRP made 60 on
/// 07/04; 2 brought back on 09/04 as M1 at MRP 50 and 1 more of the sale on 11/04: 20 − 6 + 2 + 1 = 17.
/// Tourmaline is written first, and the bill made live again is drawn by the correction that its mark asks
/// for, as at the next opening.
inline IssueItems write_rare_issues(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    IssueItems items{.party = party, .supplier = supplier};
    const auto boxed = boxed_as(10);

    const int tourmaline = items.tourmaline =
        books.item("Tourmaline", {{"under", maker}, {"boxsize", 10}, {"casesize", "5"}});
    const auto fives = packed_as(10, "5");
    samples::Entry to_carried =
        books.opening_stock().branch(1).line(tourmaline, 8, 15).batch("TO", "122027", 50);
    const int to = fives(to_carried).set_line("l_qnt", 4).save().lines[0];
    samples::Entry t_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(tourmaline, 20, 20)
                                  .free(4)
                                  .batch("T1", "122027", 50);
    const int t1 = fives(t_bought).save().lines[0];
    samples::Entry replaced =
        books.sale(party, "2025-04-04").branch(1).set("sale_type", "P").line(tourmaline, 3, 30).from(t1);
    fives(replaced).line(tourmaline, 1, 30).returned();
    fives(replaced).save();
    samples::Entry live_again =
        books.sale(party, "2025-04-10").branch(1).line(tourmaline, 5, 30).free(1).from(t1);
    const samples::Saved live_bill = fives(live_again).save();
    books.cancel(live_bill);
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {live_bill.key});
    // A bill made live by its mark alone has no draws until the stock correction at the next opening,
    // which draws it by the rules; it runs here, before the other items are written.
    stock::cor_stk(company.year(), {.lregen = false});
    samples::Entry t_issue =
        books.sale(party, "2025-04-12").branch(1).set("sale_type", "I").line(tourmaline, 2, 20).from(to);
    books.cancel(fives(t_issue).save());

    const int zircon = items.zircon = books.item("Zircon", {{"under", maker}, {"boxsize", 10}});
    samples::Entry z_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(zircon, 40, 20).batch("Z1", "122027", 50);
    const int z1 = boxed(z_bought).save().lines[0];
    samples::Entry issue =
        books.sale(party, "2025-04-05").branch(1).set("sale_type", "I").line(zircon, 6, 20).from(z1);
    const int issue_line = boxed(issue).save().lines[0];
    samples::Entry issue_back = books.sale_return(party, "2025-04-08").branch(1).line(zircon, 3, 20);
    boxed(issue_back).set_line("sp_rec_no", issue_line).save();
    samples::Entry replacement =
        books.sale(party, "2025-04-10").branch(1).set("sale_type", "P").line(zircon, 4, 30).from(z1);
    const int replacement_line = boxed(replacement).save().lines[0];
    samples::Entry replacement_back = books.sale_return(party, "2025-04-12").branch(1).line(zircon, 2, 30);
    boxed(replacement_back).set_line("sp_rec_no", replacement_line).save();
    const auto challan = [&](bool billed) {
        samples::Entry entry = books.sale(party, "2025-04-20").branch(1).line(zircon, 5, 30).from(z1);
        if (!billed)
            entry.unbilled();
        return boxed(entry);
    };
    const samples::Saved unbilled = challan(false).save();
    challan(true).save_over(unbilled);

    const int citrine = items.citrine =
        books.item("Citrine", {{"under", maker}, {"boxsize", 10}, {"casesize", "6"}});
    const auto sixes = packed_as(10, "6");
    samples::Entry c_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(citrine, 60, 20)
                                  .free(12)
                                  .batch("C1", "122027", 50);
    const int c1 = sixes(c_bought).set_line("case_qnt", 12).save().lines[0];
    samples::Entry c_cancelled =
        books.sale(party, "2025-04-06").branch(1).line(citrine, 12, 30).free(2).from(c1);
    books.cancel(sixes(c_cancelled).save());
    samples::Entry c_sold = books.sale(party, "2025-04-09").branch(1).line(citrine, 6, 30).free(1).from(c1);
    sixes(c_sold).save();
    samples::Entry c_marked =
        books.sale(party, "2025-04-14").branch(1).line(citrine, 12, 30).free(2).from(c1);
    books.cancel_by_its_mark(sixes(c_marked).save());

    const int peridot = items.peridot = books.item("Peridot", {{"under", maker}, {"boxsize", 10}});
    samples::Entry po_carried =
        books.opening_stock().branch(1).line(peridot, 10, 15).batch("PO", "122027", 50);
    const int po = boxed(po_carried).set_line("l_qnt", 5).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", po}, {"f_p_rec_no", 904}, {"item_code", peridot}, {"br_code", 1}});
    samples::Entry p_bought = books.purchase(supplier, "2025-04-02")
                                  .branch(1)
                                  .line(peridot, 30, 20)
                                  .free(5)
                                  .batch("P1", "122027", 50);
    const int p1 = boxed(p_bought).set_line("short_qnt", "3").save().lines[0];
    boxed(books.purchase_return(supplier, "2025-04-10").branch(1).line(peridot, 4, 20).from(p1)).save();
    samples::Entry loose_back =
        books.purchase_return(supplier, "2025-04-15").branch(1).retail().line(peridot, 5, 2).from(po);
    boxed(loose_back).save();

    const int amethyst = items.amethyst = books.item("Amethyst", {{"under", maker}, {"boxsize", 10}});
    const int emerald = items.emerald = books.item("Emerald", {{"under", maker}, {"boxsize", 10}});
    samples::Entry a_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(amethyst, 20, 20).batch("A1", "122027", 50);
    const int a1 = boxed(a_bought).save().lines[0];
    const int moved = moved_batch(books, "DEPOT", "2026-03-31", 1, amethyst, 10, a1);
    samples::Entry made = books.conversion("2026-03-31").branch(1).line(amethyst, 4, 20).from(moved);
    made.line(emerald, 2, 40).produced().batch("E1", "122027", 90).save();
    samples::Entry loose_bill =
        books.sale(party, "2026-03-31").branch(1).retail().line(amethyst, 15, 3).from(moved);
    boxed(loose_bill).save();

    const int sapphire = items.sapphire =
        books.item("Sapphire", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto twelves = packed_as(10, "12");
    samples::Entry s_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(sapphire, 24, 20).batch("S1", "122027", 50);
    const int s1 = twelves(s_bought).set_line("case_qnt", 2).save().lines[0];
    samples::Entry waiting =
        books.sale(party, "2025-04-03").branch(1).line(sapphire, 6, 30).estimate().unbilled();
    const samples::Saved waiting_challan = twelves(waiting).save();
    twelves(books.sale(party, "2025-04-05").branch(1).line(sapphire, 6, 30).from(s1))
        .save_over(waiting_challan);
    const auto taking_back = [&](bool billed) {
        samples::Entry entry =
            books.sale(party, billed ? "2025-04-09" : "2025-04-07").branch(1).line(sapphire, 4, 30).from(s1);
        twelves(entry).line(sapphire, 1, 30).returned();
        if (!billed)
            entry.unbilled();
        return twelves(entry);
    };
    const samples::Saved challan_back = taking_back(false).save();
    taking_back(true).save_over(challan_back);
    const int s_moved = moved_batch(books, "DEPOT", "2025-04-12", 1, sapphire, 2, s1);
    samples::Entry s_loose_back =
        books.purchase_return(supplier, "2025-04-13").branch(1).retail().line(sapphire, 15, 2).from(s_moved);
    twelves(s_loose_back).save();
    samples::Entry s_issue =
        books.sale(party, "2025-04-15").branch(1).set("sale_type", "I").line(sapphire, 1, 20).from(s_moved);
    books.cancel_by_its_mark(twelves(s_issue).save());

    const int jet = items.jet = books.item("Jet", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto jets = packed_as(10, "12");
    samples::Entry jo_carried = books.opening_stock().branch(1).line(jet, 10, 15).batch("JO", "122027", 50);
    const int jo = jets(jo_carried).set_line("l_qnt", 5).save().lines[0];
    books.insert("l_y_stk", {{"t_p_rec_no", jo}, {"f_p_rec_no", 905}, {"item_code", jet}, {"br_code", 1}});
    samples::Entry j_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(jet, 20, 20).batch("J1", "122027", 50);
    const int j1 = jets(j_bought).save().lines[0];
    const int j_moved = moved_batch(books, "DEPOT", "2025-04-03", 1, jet, 5, j1);
    samples::Entry j_loose =
        books.sale(party, "2025-04-05").branch(1).retail().line(jet, 15, 3).from(j_moved);
    const int j_loose_line = jets(j_loose).save().lines[0];
    samples::Entry j_back = books.sale_return(party, "2025-04-06").branch(1).retail().line(jet, 3, 3);
    jets(j_back).set_line("case_qnt", 1).set_line("sp_rec_no", j_loose_line).save();
    masters::cor_strip_size(db, jet, 20);
    const auto twenties = packed_as(20, "12");
    samples::Entry j_later =
        books.sale(party, "2025-04-12").branch(1).retail().line(jet, 10, 3).from(j_moved);
    twenties(j_later).save();
    samples::Entry jo_back =
        books.purchase_return(supplier, "2025-04-15").branch(1).retail().line(jet, 10, 2).from(jo);
    twenties(jo_back).save();

    const int moonstone = items.moonstone = books.item("Moonstone", {{"under", maker}});
    const auto moon_bought = [&](int mrp) {
        return books.purchase(supplier, "2025-04-01")
            .branch(1)
            .line(moonstone, 20, 20)
            .batch("M1", "122027", mrp);
    };
    const samples::Saved m_bought = moon_bought(50).save();
    const int m_sold_line = books.sale(party, "2025-04-05")
                                .branch(1)
                                .line(moonstone, 6, 30)
                                .from(m_bought.lines[0])
                                .save()
                                .lines[0];
    moon_bought(60).save_over(m_bought);
    books.sale_return(party, "2025-04-09").branch(1).line(moonstone, 2, 30).batch("M1", "122027", 50).save();
    books.sale_return(party, "2025-04-11")
        .branch(1)
        .line(moonstone, 1, 30)
        .set_line("sp_rec_no", m_sold_line)
        .save();
    return items;
}

/// The items of `write_rare_cases`.
struct CaseItems {
    int topaz =
        0; ///< 10 to a box, 12 to a case: bought in cases with loose, free and short goods on one line
    int garnet = 0; ///< 10 to a box: goods sent back inside purchase bills, live and cancelled
    int spinel = 0; ///< 10 to a box: goods taken back and taken apart
    int flint = 0;  ///< 10 to a box: made of spinel taken back, sold loose
    int basalt = 0; ///< cases of 10: bought on branch 1, moved by branch 2, sold and brought back there
    int marble = 0; ///< 10 to a box: carried on branch 2 with and without its carry row, moved by branch 1
    int slate = 0;  ///< 10 to a box: sold before it was first bought
    int pumice =
        0; ///< 10 to a box, 12 to a case: cases with free goods brought back, loose units inside a bill
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {topaz, garnet, spinel, flint, basalt, marble, slate, pumice}; }
};

/// An eighth small year, of goods bought and sent back in cases and loose units, goods taken back and taken
/// apart, moves between branches and carried goods of a second branch, figured by hand on both sides:
///
/// Topaz (10 to a box, 12 to a case), on branch 1: 2 cases of 12, 5 loose units and 3 free bought as T1 on
/// 02/04, 2 received short (24 + 0.5 + 3 − 2 = 25.5); a case of 12 sold on 05/04 (13.5); a retail bill of 25
/// loose units on 06/04 (11) and a retail return of 1 box and 6 loose units of it on 08/04 (12.6); a cash
/// bill of 2 on 10/04 taking 1 back broken inside it (10.6, the broken one in the broken stock alone).
/// Garnet, on branch 1: 20 bought as G1 on 01/04; 5 sold on 03/04 (15); 10 bought as G2 on 06/04 with 3 of
/// G1 sent back inside the bill (22); on 09/04 6 bought as G3 with 2 of G2 sent back inside it, cancelled:
/// 22, G1 12, G2 10.
/// Spinel, on branch 1: 10 bought as S1 on 01/04; 6 sold on 04/04 (4); 3 brought back on 07/04 into SR, a
/// batch of their own (7); 2 of SR taken apart into 4 flint on 10/04 (5); 1 more of the sale brought back on
/// 12/04 into S1 (6): S1 5, SR 1.
/// Flint: 4 made on 10/04; a retail bill of 15 loose units on 15/04: 2.5.
/// Basalt (cases of 10): 30 bought as B1 on branch 1 on 01/04; 10 moved by branch 2 to its godown ANNEX on
/// 05/04, which counts on branch 2 alone at both ends; 4 sold there on branch 2 on 08/04 and 2 of them
/// brought back into the moved batch on 10/04: 28, branch 1 30, branch 2 −2; B1 20, the moved batch 8.
/// Marble: carried on branch 2 M0 12 with no carry row and M9 6 with a carry row of branch 2 (18); on 04/04
/// a retail bill of 14 loose units of M9 on branch 2 (16.6) and on 06/04 a retail return of 1 box and 2 loose
/// units of it (17.8); 10 of M0 moved by branch 1 to its godown DEPOT on 08/04 and 3 sold there on branch 1
/// on 11/04: 14.8, branch 2 17.8, branch 1 −3; M0 2, M9 4.6, the goods taken back 1.2, the moved batch 7.
/// Slate: 5 sold on 03/04 on no batch, where it waits; 20 bought as L1 on 06/04, on which the correction at
/// the next opening draws that sale: −5 from 03/04, 15 from 06/04.
/// Pumice (10 to a box, 12 to a case), on branch 1: 3 cases of 12 and 2 free bought as P1 on 01/04 (38); 2
/// cases and 1 free sold on 03/04 (13); 2 cases of 12 and 1 free brought back on 05/04 into PR, a batch of
/// their own (38); a retail bill of 15 loose units on 07/04 taking 1 box and 4 loose units back inside it
/// (38 − 1.5 + 1.4 = 37.9); in fixed cases 3 − 2 + 2 − 1.5 / 12 + 1.4 / 12 = 2.992.
/// The returns of spinel and basalt that bring goods back into the batches their sale drew on are set in the
/// stored stock by that correction, which they mark.
inline CaseItems write_rare_cases(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    CaseItems items{.party = party, .supplier = supplier};
    const auto boxed = boxed_as(10);

    const int topaz = items.topaz =
        books.item("Topaz", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto dozens = packed_as(10, "12");
    samples::Entry t_bought = books.purchase(supplier, "2025-04-02")
                                  .branch(1)
                                  .line(topaz, 24, 20)
                                  .free(3)
                                  .batch("T1", "122027", 50);
    const int t1 = dozens(t_bought)
                       .set_line("case_qnt", 2)
                       .set_line("l_qnt", 5)
                       .set_line("short_qnt", "2")
                       .save()
                       .lines[0];
    dozens(books.sale(party, "2025-04-05").branch(1).line(topaz, 12, 30).from(t1))
        .set_line("case_qnt", 1)
        .save();
    samples::Entry t_loose = books.sale(party, "2025-04-06").branch(1).retail().line(topaz, 25, 3).from(t1);
    const int t_loose_line = dozens(t_loose).save().lines[0];
    samples::Entry t_back = books.sale_return(party, "2025-04-08").branch(1).retail().line(topaz, 6, 3);
    dozens(t_back).set_line("case_qnt", 1).set_line("sp_rec_no", t_loose_line).save();
    samples::Entry t_cash = books.sale(0, "2025-04-10").branch(1).line(topaz, 2, 30).from(t1);
    dozens(t_cash).line(topaz, 1, 30).returned().broken();
    dozens(t_cash).in_cash().save();

    const int garnet = items.garnet = books.item("Garnet", {{"under", maker}, {"boxsize", 10}});
    samples::Entry g_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(garnet, 20, 20).batch("G1", "122027", 50);
    const int g1 = boxed(g_bought).save().lines[0];
    boxed(books.sale(party, "2025-04-03").branch(1).line(garnet, 5, 30).from(g1)).save();
    samples::Entry g_again =
        books.purchase(supplier, "2025-04-06").branch(1).line(garnet, 10, 20).batch("G2", "122027", 50);
    boxed(g_again).line(garnet, 3, 20).from(g1).returned();
    const int g2 = boxed(g_again).save().lines[0];
    samples::Entry g_cancelled =
        books.purchase(supplier, "2025-04-09").branch(1).line(garnet, 6, 20).batch("G3", "122027", 50);
    boxed(g_cancelled).line(garnet, 2, 20).from(g2).returned();
    books.cancel(boxed(g_cancelled).save());

    const int spinel = items.spinel = books.item("Spinel", {{"under", maker}, {"boxsize", 10}});
    const int flint = items.flint = books.item("Flint", {{"under", maker}, {"boxsize", 10}});
    samples::Entry s_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(spinel, 10, 20).batch("S1", "122027", 50);
    const int s1 = boxed(s_bought).save().lines[0];
    const int s_sold_line =
        boxed(books.sale(party, "2025-04-04").branch(1).line(spinel, 6, 30).from(s1)).save().lines[0];
    samples::Entry s_back =
        books.sale_return(party, "2025-04-07").branch(1).line(spinel, 3, 30).batch("SR", "122027", 50);
    const int sr = boxed(s_back).save().batches.at(0);
    samples::Entry taken_apart = books.conversion("2025-04-10").branch(1).line(spinel, 2, 20).from(sr);
    const int f1 = taken_apart.line(flint, 4, 10).produced().batch("F1", "122027", 30).save().batches.at(0);
    samples::Entry s_more = books.sale_return(party, "2025-04-12").branch(1).line(spinel, 1, 30);
    of_sold_line(boxed(s_more), s_sold_line).save();
    boxed(books.sale(party, "2025-04-15").branch(1).retail().line(flint, 15, 3).from(f1)).save();

    const int basalt = items.basalt = books.item("Basalt", {{"under", maker}, {"casesize", "10"}});
    const auto tens = cased_as("10");
    samples::Entry b_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(basalt, 30, 20).batch("B1", "122027", 50);
    const int b1 = tens(b_bought).set_line("case_qnt", 3).save().lines[0];
    const int annexed = moved_batch(books, "ANNEX", "2025-04-05", 2, basalt, 10, b1);
    samples::Entry b_sold = books.sale(party, "2025-04-08").branch(2).line(basalt, 4, 30).from(annexed);
    const int b_sold_line = tens(b_sold).set_line("case_qnt", 0).save().lines[0];
    samples::Entry b_back = books.sale_return(party, "2025-04-10").branch(2).line(basalt, 2, 30);
    of_sold_line(tens(b_back), b_sold_line).save();

    const int marble = items.marble = books.item("Marble", {{"under", maker}, {"boxsize", 10}});
    const int m0 =
        boxed(books.opening_stock().branch(2).line(marble, 12, 15).batch("M0", "122027", 50)).save().lines[0];
    const int m9 =
        boxed(books.opening_stock().branch(2).line(marble, 6, 15).batch("M9", "122027", 50)).save().lines[0];
    books.insert("l_y_stk", {{"t_p_rec_no", m9}, {"f_p_rec_no", 906}, {"item_code", marble}, {"br_code", 2}});
    samples::Entry m_loose = books.sale(party, "2025-04-04").branch(2).retail().line(marble, 14, 3).from(m9);
    const int m_loose_line = boxed(m_loose).save().lines[0];
    samples::Entry m_back = books.sale_return(party, "2025-04-06").branch(2).retail().line(marble, 2, 3);
    boxed(m_back).set_line("case_qnt", 1).set_line("sp_rec_no", m_loose_line).save();
    const int m_moved = moved_batch(books, "DEPOT", "2025-04-08", 1, marble, 10, m0);
    boxed(books.sale(party, "2025-04-11").branch(1).line(marble, 3, 30).from(m_moved)).save();

    const int slate = items.slate = books.item("Slate", {{"under", maker}, {"boxsize", 10}});
    boxed(books.sale(party, "2025-04-03").branch(1).line(slate, 5, 30).estimate()).save();
    boxed(books.purchase(supplier, "2025-04-06").branch(1).line(slate, 20, 20).batch("L1", "122027", 50))
        .save();
    const int pumice = items.pumice =
        books.item("Pumice", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    samples::Entry p_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(pumice, 36, 20)
                                  .free(2)
                                  .batch("P1", "122027", 50);
    const int p1 = dozens(p_bought).set_line("case_qnt", 3).save().lines[0];
    dozens(books.sale(party, "2025-04-03").branch(1).line(pumice, 24, 30).free(1).from(p1))
        .set_line("case_qnt", 2)
        .save();
    samples::Entry p_back = books.sale_return(party, "2025-04-05")
                                .branch(1)
                                .line(pumice, 2, 360)
                                .free(1)
                                .batch("PR", "122027", 50);
    dozens(p_back).set_line("qnt_unit", "C").set_line("rate_of", "C").set_line("case_qnt", 2).save();
    samples::Entry p_loose = books.sale(party, "2025-04-07").branch(1).retail().line(pumice, 15, 3).from(p1);
    dozens(p_loose).line(pumice, 4, 3).returned();
    dozens(p_loose).set_line("case_qnt", 1).save();

    // The returns that bring goods back into the batches their sale drew on mark the books for the stock
    // correction at the next opening, which also draws the sale waiting for a batch; it runs here.
    stock::cor_stk(company.year(), {.lregen = false});
    return items;
}

/// The items of `write_rare_turns`.
struct TurnItems {
    int teak = 0;  ///< 10 to a box: broken goods and free goods sent back
    int cedar = 0; ///< 10 to a box: goods taken back, moved and given another printed price
    int maple = 0; ///< 10 to a box, 12 to a case: carried with loose units, sold loose, strips made 20
    int birch = 0; ///< 10 to a box: taken apart, once by a conversion later deleted
    int bower = 0; ///< made of birch, sold on no batch
    int pine = 0;  ///< 10 to a box: moved by branch 2, challans there saved as bills
    int ash = 0;   ///< 10 to a box: a bill saved again on another branch
    int party = 0, supplier = 0;
    std::vector<int> all() const { return {teak, cedar, maple, birch, bower, pine, ash}; }
};

/// A ninth small year, of goods that turn from one kind of document or batch into another after they came,
/// on two branches and both sides, figured by hand:
///
/// Teak, on branch 1: 40 and 4 free bought as K1 on 01/04 (44); a customer's breakage of 3 on 03/04, which
/// goes to the broken stock alone; 20 bought as K2 on 05/04 with 2 of K1 and 2 broken ones sent back inside
/// the bill (62, broken 1); 5 and 1 free of K1 sent back on 08/04 (56): K1 44 − 2 − 6 = 36, K2 20.
/// Cedar, on branch 1: 30 bought as C1 at MRP 50 on 01/04; 10 sold on 03/04 (20); 4 brought back on 05/04
/// into CR, a batch of their own (24); 3 of CR moved to the depot on 07/04; 2 sold from the moved batch on
/// 09/04 (22); the purchase's MRP made 60 on 10/04; 2 of the first sale brought back into C1 on 12/04 (24):
/// C1 22, CR 1, the moved batch 1.
/// Maple (10 to a box, 12 to a case), on branch 1: carried MO 10 and 5 loose units (10.5) with a carry row
/// of branch 1; a retail bill of 25 loose units of it on 02/04 (8); the strips made 20 on 04/04; a retail
/// bill of 10 loose units on 06/04 (7.5); 4 loose units of the first bill brought back in strips of 20 on
/// 08/04 (7.7).
/// Birch, on branch 1: 20 bought as B1 on 01/04; 4 made into 2 bower on 03/04 (16); 6 made into 3 bower on
/// 05/04 and that conversion deleted on 06/04 (16).
/// Bower: 2 made on 03/04; 1 sold on 07/04 on no batch, drawn on the goods made by the correction at the
/// next opening: 1.
/// Pine: 20 bought as P1 on branch 1 on 01/04; 10 moved by branch 2 to its godown ANNEX on 03/04, which
/// counts on branch 2 alone at both ends; on branch 2 a challan of 4 from the moved batch on 05/04 (side A
/// alone) saved as a bill the same day, and a challan of 3 on no batch on 06/04 saved as a bill from the
/// moved batch on 08/04: 13, branch 1 20, branch 2 −7; P1 10, the moved batch 3. The goods of cedar brought
/// back into the batch their sale drew on are set in the stored stock by that correction, which they mark.
inline TurnItems write_rare_turns(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    TurnItems items{.party = party, .supplier = supplier};
    const auto boxed = boxed_as(10);

    const int teak = items.teak = books.item("Teak", {{"under", maker}, {"boxsize", 10}});
    samples::Entry k_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(teak, 40, 20).free(4).batch("K1", "122027", 50);
    const int k1 = boxed(k_bought).save().lines[0];
    boxed(books.customer_breakage(party, "2025-04-03").branch(1).line(teak, 3, 20)).save();
    samples::Entry k_again =
        books.purchase(supplier, "2025-04-05").branch(1).line(teak, 20, 20).batch("K2", "122027", 50);
    boxed(k_again).line(teak, 2, 20).from(k1).returned();
    boxed(k_again).line(teak, 2, 20).returned().broken();
    boxed(k_again).save();
    boxed(books.purchase_return(supplier, "2025-04-08").branch(1).line(teak, 5, 20).free(1).from(k1)).save();

    const int cedar = items.cedar = books.item("Cedar", {{"under", maker}, {"boxsize", 10}});
    const auto cedar_bought = [&](int mrp) {
        return books.purchase(supplier, "2025-04-01")
            .branch(1)
            .line(cedar, 30, 20)
            .batch("C1", "122027", mrp)
            .set_line("boxsize", 10);
    };
    const samples::Saved c_bought = cedar_bought(50).save();
    const int c_sold_line =
        boxed(books.sale(party, "2025-04-03").branch(1).line(cedar, 10, 30).from(c_bought.lines[0]))
            .save()
            .lines[0];
    samples::Entry c_back =
        books.sale_return(party, "2025-04-05").branch(1).line(cedar, 4, 30).batch("CR", "122027", 50);
    const int cr = boxed(c_back).save().batches.at(0);
    const int c_moved = moved_batch(books, "DEPOT", "2025-04-07", 1, cedar, 3, cr);
    boxed(books.sale(party, "2025-04-09").branch(1).line(cedar, 2, 30).from(c_moved)).save();
    cedar_bought(60).save_over(c_bought);
    samples::Entry c_again = books.sale_return(party, "2025-04-12").branch(1).line(cedar, 2, 30);
    of_sold_line(boxed(c_again), c_sold_line).save();

    const int maple = items.maple =
        books.item("Maple", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto dozens = packed_as(10, "12");
    samples::Entry mo_carried = books.opening_stock().branch(1).line(maple, 10, 15).batch("MO", "122027", 50);
    const int mo = dozens(mo_carried).set_line("l_qnt", 5).save().lines[0];
    books.insert("l_y_stk", {{"t_p_rec_no", mo}, {"f_p_rec_no", 909}, {"item_code", maple}, {"br_code", 1}});
    samples::Entry m_loose = books.sale(party, "2025-04-02").branch(1).retail().line(maple, 25, 3).from(mo);
    const int m_loose_line = dozens(m_loose).save().lines[0];
    masters::cor_strip_size(db, maple, 20);
    const auto twenties = packed_as(20, "12");
    twenties(books.sale(party, "2025-04-06").branch(1).retail().line(maple, 10, 3).from(mo)).save();
    samples::Entry m_back = books.sale_return(party, "2025-04-08").branch(1).retail().line(maple, 4, 3);
    twenties(m_back).set_line("sp_rec_no", m_loose_line).save();

    const int birch = items.birch = books.item("Birch", {{"under", maker}, {"boxsize", 10}});
    const int bower = items.bower = books.item("Bower", {{"under", maker}, {"boxsize", 10}});
    samples::Entry b_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(birch, 20, 20).batch("B1", "122027", 50);
    const int b1 = boxed(b_bought).save().lines[0];
    samples::Entry made = books.conversion("2025-04-03").branch(1).line(birch, 4, 20).from(b1);
    made.line(bower, 2, 40).produced().batch("W1", "122027", 90).save();
    samples::Entry unmade = books.conversion("2025-04-05").branch(1).line(birch, 6, 20).from(b1);
    books.remove(unmade.line(bower, 3, 40).produced().batch("W2", "122027", 90).save());
    boxed(books.sale(party, "2025-04-07").branch(1).line(bower, 1, 60).estimate()).save();

    const int pine = items.pine = books.item("Pine", {{"under", maker}, {"boxsize", 10}});
    samples::Entry p_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(pine, 20, 20).batch("P1", "122027", 50);
    const int p1 = boxed(p_bought).save().lines[0];
    const int annexed = moved_batch(books, "ANNEX", "2025-04-03", 2, pine, 10, p1);
    const auto challan = [&](bool billed) {
        samples::Entry entry = books.sale(party, "2025-04-05").branch(2).line(pine, 4, 30).from(annexed);
        if (!billed)
            entry.unbilled();
        return boxed(entry);
    };
    const samples::Saved unbilled = challan(false).save();
    challan(true).save_over(unbilled);
    samples::Entry waiting =
        books.sale(party, "2025-04-06").branch(2).line(pine, 3, 30).estimate().unbilled();
    const samples::Saved waiting_challan = boxed(waiting).save();
    boxed(books.sale(party, "2025-04-08").branch(2).line(pine, 3, 30).from(annexed))
        .save_over(waiting_challan);

    const int ash = items.ash = books.item("Ash", {{"under", maker}, {"boxsize", 10}});
    samples::Entry a_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(ash, 10, 20).batch("A1", "122027", 50);
    const int a1 = boxed(a_bought).save().lines[0];
    const samples::Saved a_bill =
        boxed(books.sale(party, "2025-04-10").branch(1).line(ash, 4, 30).from(a1)).save();
    boxed(books.sale(party, "2025-04-10").branch(2).line(ash, 4, 30).from(a1)).save_over(a_bill);

    // The goods brought back into the batch their sale drew on mark the books for the stock correction at
    // the next opening, which also draws the sale waiting for a batch; it runs here.
    stock::cor_stk(company.year(), {.lregen = false});
    return items;
}

/// The items of `write_rare_crossings`.
struct CrossItems {
    int oak = 0;    ///< 10 to a box: sold from the depot and taken back into the main godown the same day
    int yew = 0;    ///< 10 to a box: moved on from godown to godown, one line drawn on every part
    int elm = 0;    ///< 10 to a box: sent back, then sold
    int fir = 0;    ///< 10 to a box: free goods given on a sale and brought back
    int larch = 0;  ///< 10 to a box: taken apart into resin
    int resin = 0;  ///< made of larch, sold and brought back
    int poplar = 0; ///< 10 to a box: sold on a day before the purchase that the sale drew on
    int willow = 0; ///< 10 to a box: sold after its batch expired
    int alder = 0;  ///< 10 to a box: bought on a deal of 10 + 1 with a discount
    int spruce = 0; ///< 10 to a box: carried, partly broken, then sold
    int hazel = 0;  ///< 10 to a box: moved on a day before the purchase that the move drew on
    int rowan = 0;  ///< 10 to a box: taken apart into resin on a day before its purchase
    int teal = 0;   ///< 10 to a box: loose units sold from two godowns on one line and brought back
    int moss = 0;   ///< 10 to a box, then 20: moved, resized, and sold loose from the moved goods
    int party = 0, supplier = 0;
    std::vector<int> all() const {
        return {oak, yew, elm, fir, larch, resin, poplar, willow, alder, spruce, hazel, rowan, teal, moss};
    }
};

/// A tenth small year, of goods whose documents cross one another in godown, day or kind, on branch 1 and
/// both sides, figured by hand:
///
/// Oak: 20 bought as O1 on 01/04; 8 moved to the depot on 02/04; 6 sold from the moved batch on 05/04 and 4
/// of them brought back the same day into OR, a batch of their own in the main godown (18); 1 of the moved
/// batch broken on 06/04: 17; O1 12, the moved batch 1, OR 4, 1 broken.
/// Yew: 30 bought as Y1 on 01/04; 12 moved to the depot on 03/04, 4 of those moved on to the annex on 04/04;
/// one line of 15 sold on 06/04 drawn 8 on Y1, 5 on the depot's batch and 2 on the annex's; 3 of it brought
/// back on 08/04 into the batches it drew on, 1.6, 1 and 0.4 (18); 2 of Y1 moved to the depot on the year's
/// last day: Y1 30 − 12 − 8 + 1.6 − 2 = 9.6, the depot's batch 12 − 4 − 5 + 1 = 4, the annex's 4 − 2 + 0.4 =
/// 2.4, the last move's 2.
/// Elm: 30 bought as E1 on 01/04; 10 sent back on 03/04; 18 sold on 05/04: 2.
/// Fir: 40 and 4 free bought as F1 on 01/04 (44); 10 and 2 free sold on 03/04 (32); 5 and 1 free of that sale
/// brought back into F1 on 06/04: 38.
/// Larch: 20 bought as L1 on 01/04; 6 made into 3 resin on 03/04: 14.
/// Resin: 3 made on 03/04 as RS; 2 more made of rowan on 04/04 as RS2 (5); 2 sold from RS on 05/04 (3); 1 of
/// them brought back into RS on 07/04: 4; RS 2, RS2 2.
/// Poplar: 20 bought as Q1 on 10/04; a sale of 5 dated 05/04 drawn on Q1 and 2 of it brought back into Q1 on
/// 07/04, both typed after the purchase: −5 from 05/04, −3 from 07/04, 17 from 10/04.
/// Willow: 20 bought as W1 on 01/04, expiring in 05/2025; 5 sold from it on 10/06 and 2 of them brought back
/// into it on 15/06: 17.
/// Alder: 55 bought as A1 on 01/04 on a deal of 10 + 1 (50 paid, 5 free) less 10 per cent; 11 sold on 04/04:
/// 44.
/// Spruce: carried SO 10 with a carry row of branch 1; 2 of it broken on 04/04 (8, 2 broken); 3 sold on
/// 06/04: 5.
/// Hazel: 20 bought as H1 on 08/04; 6 of it moved to the depot by a move dated 03/04, typed after the
/// purchase; 2 sold from the moved batch on 09/04: 0 until 08/04, 20, then 18; H1 14, the moved batch 4.
/// Rowan: 20 bought as R1 on 06/04; 4 of it made into 2 resin by a conversion dated 04/04, typed after the
/// purchase: −4 from 04/04, 16 from 06/04.
/// Teal: 30 and 3 free bought as T1 on 01/04 (33); 10 moved to the depot on 02/04; a retail bill of 25 loose
/// units on 05/04 drawn 15 on T1 and 10 on the depot's batch (30.5); 12 loose units of it brought back the
/// same day, 7.2 into T1 and 4.8 into the depot's batch: 31.7; T1 23 − 1.5 + 0.72 = 22.22, the depot's
/// batch 10 − 1 + 0.48 = 9.48.
/// Moss: 20 bought as M1 on 01/04 in strips of 10; 10 moved to the depot on 02/04; the strips made 20; a
/// retail bill of 10 loose units from the moved batch on 04/04 (19.5) and 4 loose units of it brought back
/// into that batch on 06/04: 19.7; M1 10, the moved batch 9.7.
inline CrossItems write_rare_crossings(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    CrossItems items{.party = party, .supplier = supplier};
    const auto boxed = boxed_as(10);
    const auto bought = [&](const char* name, int& code, samples::Day date, int quantity, const char* batch,
                            const char* expiry = "122027") {
        code = books.item(name, {{"under", maker}, {"boxsize", 10}});
        samples::Entry entry =
            books.purchase(supplier, date).branch(1).line(code, quantity, 20).batch(batch, expiry, 50);
        return boxed(entry).save().lines[0];
    };
    const auto sold = [&](int item, samples::Day date, int quantity, int batch) {
        return boxed(books.sale(party, date).branch(1).line(item, quantity, 30).from(batch)).save().lines[0];
    };

    const int o1 = bought("Oak", items.oak, "2025-04-01", 20, "O1");
    const int o_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.oak, 8, o1);
    sold(items.oak, "2025-04-05", 6, o_moved);
    samples::Entry o_back =
        books.sale_return(party, "2025-04-05").branch(1).line(items.oak, 4, 30).batch("OR", "122027", 50);
    boxed(o_back).save();
    boxed(books.self_breakage("2025-04-06").branch(1).line(items.oak, 1, 20).from(o_moved)).save();

    const int y1 = bought("Yew", items.yew, "2025-04-01", 30, "Y1");
    const int y_depot = moved_batch(books, "DEPOT", "2025-04-03", 1, items.yew, 12, y1);
    const int y_annex = moved_batch(books, "ANNEX", "2025-04-04", 1, items.yew, 4, y_depot);
    samples::Entry y_sale = books.sale(party, "2025-04-06").branch(1).line(items.yew, 15, 30);
    const int y_sold = boxed(y_sale).from(y1, 8).from(y_depot, 5).from(y_annex, 2).save().lines[0];
    samples::Entry y_back = books.sale_return(party, "2025-04-08").branch(1).line(items.yew, 3, 30);
    of_sold_line(boxed(y_back), y_sold).save();
    moved_batch(books, "DEPOT", "2026-03-31", 1, items.yew, 2, y1);

    const int e1 = bought("Elm", items.elm, "2025-04-01", 30, "E1");
    boxed(books.purchase_return(supplier, "2025-04-03").branch(1).line(items.elm, 10, 20).from(e1)).save();
    sold(items.elm, "2025-04-05", 18, e1);

    items.fir = books.item("Fir", {{"under", maker}, {"boxsize", 10}});
    samples::Entry f_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(items.fir, 40, 20)
                                  .free(4)
                                  .batch("F1", "122027", 50);
    const int f1 = boxed(f_bought).save().lines[0];
    samples::Entry f_sale =
        books.sale(party, "2025-04-03").branch(1).line(items.fir, 10, 30).free(2).from(f1);
    const int f_sold = boxed(f_sale).save().lines[0];
    samples::Entry f_back = books.sale_return(party, "2025-04-06").branch(1).line(items.fir, 5, 30).free(1);
    of_sold_line(boxed(f_back), f_sold).save();

    const int l1 = bought("Larch", items.larch, "2025-04-01", 20, "L1");
    items.resin = books.item("Resin", {{"under", maker}, {"boxsize", 10}});
    samples::Entry made = books.conversion("2025-04-03").branch(1).line(items.larch, 6, 20).from(l1);
    const int rs = made.line(items.resin, 3, 40).produced().batch("RS", "122027", 90).save().batches.at(0);
    const int r_sold = sold(items.resin, "2025-04-05", 2, rs);
    samples::Entry r_back = books.sale_return(party, "2025-04-07").branch(1).line(items.resin, 1, 60);
    of_sold_line(boxed(r_back), r_sold).save();

    const int q1 = bought("Poplar", items.poplar, "2025-04-10", 20, "Q1");
    const int q_sold = sold(items.poplar, "2025-04-05", 5, q1);
    samples::Entry q_back = books.sale_return(party, "2025-04-07").branch(1).line(items.poplar, 2, 30);
    of_sold_line(boxed(q_back), q_sold).save();

    const int w1 = bought("Willow", items.willow, "2025-04-01", 20, "W1", "052025");
    const int w_sold = sold(items.willow, "2025-06-10", 5, w1);
    samples::Entry w_back = books.sale_return(party, "2025-06-15").branch(1).line(items.willow, 2, 30);
    of_sold_line(boxed(w_back), w_sold).save();

    items.alder = books.item("Alder", {{"under", maker}, {"boxsize", 10}});
    samples::Entry a_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(items.alder, 55, 20).deal(10, 1).discount(10);
    const int a1 = boxed(a_bought.batch("A1", "122027", 50)).save().lines[0];
    sold(items.alder, "2025-04-04", 11, a1);

    items.spruce = books.item("Spruce", {{"under", maker}, {"boxsize", 10}});
    samples::Entry so_carried =
        books.opening_stock().branch(1).line(items.spruce, 10, 15).batch("SO", "122027", 50);
    const int so = boxed(so_carried).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", so}, {"f_p_rec_no", 919}, {"item_code", items.spruce}, {"br_code", 1}});
    boxed(books.self_breakage("2025-04-04").branch(1).line(items.spruce, 2, 15).from(so)).save();
    sold(items.spruce, "2025-04-06", 3, so);

    const int h1 = bought("Hazel", items.hazel, "2025-04-08", 20, "H1");
    const int h_moved = moved_batch(books, "DEPOT", "2025-04-03", 1, items.hazel, 6, h1);
    sold(items.hazel, "2025-04-09", 2, h_moved);

    const int r1 = bought("Rowan", items.rowan, "2025-04-06", 20, "R1");
    samples::Entry r_made = books.conversion("2025-04-04").branch(1).line(items.rowan, 4, 20).from(r1);
    r_made.line(items.resin, 2, 40).produced().batch("RS2", "122027", 90).save();

    items.teal = books.item("Teal", {{"under", maker}, {"boxsize", 10}});
    samples::Entry t_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(items.teal, 30, 20)
                                  .free(3)
                                  .batch("T1", "122027", 50);
    const int t1 = boxed(t_bought).save().lines[0];
    const int t_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.teal, 10, t1);
    samples::Entry t_loose = books.sale(party, "2025-04-05").branch(1).retail().line(items.teal, 25, 30);
    const int t_sold = boxed(t_loose).from(t1, 15).from(t_moved, 10).save().lines[0];
    samples::Entry t_back =
        books.sale_return(party, "2025-04-05").branch(1).retail().line(items.teal, 12, 30);
    of_sold_line(boxed(t_back), t_sold).save();

    const int m1 = bought("Moss", items.moss, "2025-04-01", 20, "M1");
    const int m_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.moss, 10, m1);
    masters::cor_strip_size(db, items.moss, 20);
    const auto twenties = boxed_as(20);
    samples::Entry m_loose = books.sale(party, "2025-04-04").branch(1).retail().line(items.moss, 10, 30);
    const int m_sold = twenties(m_loose.from(m_moved)).save().lines[0];
    samples::Entry m_back = books.sale_return(party, "2025-04-06").branch(1).retail().line(items.moss, 4, 30);
    of_sold_line(twenties(m_back), m_sold).save();

    // The goods brought back into the batches their sale drew on mark the books for the stock correction at
    // the next opening; it runs here.
    stock::cor_stk(company.year(), {.lregen = false});
    return items;
}

/// The items of `write_rare_godowns`.
struct GodownItems {
    int sandal =
        0;       ///< 10 to a box: bought with free goods and loose units, moved, taken apart and sold loose
    int gum = 0; ///< 10 to a box: made of the moved sandal and sold loose
    int myrtle = 0;  ///< 10 to a box, 12 boxes to a case: sent back by the case inside a purchase bill
    int cypress = 0; ///< 10 to a box: sold on no batch, its first purchase cancelled
    int cherry = 0;  ///< 10 to a box: sold from the depot, brought back broken and broken there
    int walnut = 0;  ///< 10 to a box: bought on branch 1, moved and sold on branch 2
    int aspen = 0;   ///< 10 to a box: carried with loose units on branch 2, sold loose and brought back
    int fig = 0;     ///< 10 to a box: sold on no batch, drawn on a batch whose purchase is then cancelled
    int lime = 0;    ///< 10 to a box: moved and sold, its purchase then cancelled
    int olive =
        0; ///< 10 to a box, 12 to a case: free goods moved, taken apart, sold and brought back by the case
    int kit = 0; ///< made of the moved olive
    int quince =
        0; ///< 10 to a box, 12 to a case: free goods sent back inside a bill by the case, moved and sold
    int elder =
        0; ///< 10 to a box, 12 to a case: moved on branch 2, sold on branch 1, brought back on branch 2
    int holly =
        0; ///< 10 to a box, 12 to a case: carried with a carry row of no branch, moved, sold loose, broken
    int ivy = 0; ///< 10 to a box, 12 to a case: carried with loose units and no carry row, moved and broken
    int juniper = 0; ///< 10 to a box, 12 to a case: received short, moved, sold and brought back by the case
    int party = 0, supplier = 0;
    std::vector<int> all() const {
        return {sandal, gum,   myrtle, cypress, cherry, walnut, aspen, fig,
                lime,   olive, kit,    quince,  elder,  holly,  ivy,   juniper};
    }
};

/// An eleventh small year, of goods that cross godowns, branches and units, on both sides, figured by hand:
///
/// Sandal: 30 and 2 free and 5 loose units bought as S1 on branch 1 on 01/04 (32.5); 12 of it moved to the
/// depot on 02/04; 4 of the moved batch made into 2 gum on 03/04 (28.5); a retail bill of 15 loose units
/// from the moved batch on 04/04: 27; S1 20.5, the moved batch 12 − 4 − 1.5 = 6.5.
/// Gum: 2 made as GM on 03/04; a retail bill of 5 loose units from it on 05/04: 1.5.
/// Myrtle: 48 bought as Y1 in 4 cases of 12 on 01/04; a purchase bill of 10 as Y2 on 05/04 sending 1 case of
/// Y1 back inside it (46); 6 of Y2 sold on 07/04: 40; Y1 36, Y2 4.
/// Cypress: 10 bought as C1 on 01/04 and that purchase cancelled; a sale of 4 on no batch on 03/04; 20
/// bought as C2 on 05/04: 0, −4 from 03/04, 16 from 05/04.
/// Cherry: 20 bought as H1 on 01/04; 10 moved to the depot on 02/04; 6 sold from the moved batch on 03/04
/// (14); 2 of that sale brought back broken on 04/04, which go to the broken stock; 1 of the moved batch
/// broken on 05/04 (13); 3 more sold from it on 06/04: 10; H1 10, the moved batch 0, 3 broken.
/// Walnut: 20 bought as W1 on branch 1 on 01/04; 8 of it moved to the depot on branch 2 on 02/04; 3 of the
/// moved batch sold on branch 2 on 03/04: 17; W1 12, the moved batch 5.
/// Aspen: carried AS 10 and 5 loose units (10.5) on branch 2 with a carry row of that branch; a retail bill
/// of 12 loose units from it on branch 2 on 03/04 (9.3); 4 loose units of it brought back into AS on 05/04:
/// 9.7.
/// Fig: 10 bought as F1 on 01/04; a sale of 3 on no batch on 02/04, which the correction draws on F1; F1's
/// purchase then cancelled by its mark alone; 20 bought as F2 on 04/04: 0, −3 from 02/04, 17 from 04/04.
/// Lime: 20 bought as L1 on 01/04; 8 of it moved to the depot on 02/04; 2 of the moved batch sold on 03/04;
/// L1's purchase then cancelled: it brought nothing, so the move moved nothing and the sale waits for goods,
/// which sales without a batch do not take off the item (the company's way): 0.
/// Olive (cases of 12): 96 and 12 free bought as O1 in 8 cases on 01/04 (108); 24 moved to the depot on
/// 02/04; 6 of the moved batch made into 3 kits on 03/04 (102); 1 case of it sold on 04/04 (90); a retail
/// bill of 15 loose units from it on 05/04 (88.5); the case brought back into it on 06/04 (100.5); 2 of it
/// broken on 07/04: 98.5; O1 84, the moved batch 24 − 6 − 12 − 1.5 + 12 − 2 = 14.5, 2 broken. Quince (cases
/// of 12): 48 and 4 free bought as Q1 in 4 cases on 01/04 (52); a purchase bill of 12 as Q2 on 05/04 sending
/// 1 case and 1 free of Q1 back inside it (51); 12 of Q1 moved to the depot on 06/04; 6 and 1 free sold from
/// the moved batch on 07/04 (44); 3 and 1 free of that sale brought back on 08/04: 48; Q1 52 − 13 − 12 = 27,
/// Q2 12, the moved batch 12 − 7 + 4 = 9. Elder (cases of 12): 20 bought as E1 on branch 1 on 01/04; 8 of it
/// moved to the depot on branch 2 on 02/04; 3 of the moved batch sold on branch 1 on 03/04 (17); 1 of that
/// sale brought back on branch 2 on 04/04: 18; E1 12, the moved batch 6. Holly (cases of 12): carried HO 10
/// and 4 loose units (10.4) on branch 2 with a carry row of no branch; 5 of it moved to the depot on branch 2
/// on 02/04; a retail bill of 12 loose units from the moved batch on 03/04 (9.2); 1 of it broken on
/// 04/04: 8.2; HO 5.4, the moved batch 2.8, 1 broken. Ivy (cases of 12): carried IV 6 and 5 loose units (6.5)
/// on branch 1 with no carry row; 3 of it moved to the depot on 02/04; 1 of the moved batch broken on
/// 04/04: 5.5; IV 3.5, the moved batch 2, 1 broken. Juniper (cases of 12): 36 bought as J1 on 01/04, 4 of
/// them received short (32); 10 moved to the depot on 02/04; 1 case of J1 sold on 03/04 (20); the case
/// brought back into J1 on 05/04 (32); a retail return on branch 2 of 1 box and 3 loose units on 06/04, into
/// a batch of its own: 33.3; J1 22, the moved batch 10, the batch taken back 1.3.
inline GodownItems write_rare_godowns(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    GodownItems items{.party = party, .supplier = supplier};
    const auto boxed = boxed_as(10);
    const auto item = [&](const char* name, int& code) {
        code = books.item(name, {{"under", maker}, {"boxsize", 10}});
    };
    const auto bought = [&](int code, samples::Day date, int quantity, const char* batch) {
        samples::Entry entry =
            books.purchase(supplier, date).branch(1).line(code, quantity, 20).batch(batch, "122027", 50);
        return boxed(entry).save();
    };

    item("Sandal", items.sandal);
    item("Gum", items.gum);
    samples::Entry s_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(items.sandal, 30, 20)
                                  .free(2)
                                  .batch("S1", "122027", 50);
    const int s1 = boxed(s_bought).set_line("l_qnt", 5).save().lines[0];
    const int s_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.sandal, 12, s1);
    make_and_sell_loose(books, party, "2025-04-03", items.sandal, s_moved, items.gum, "GM", "2025-04-05", 5);
    samples::Entry s_loose = books.sale(party, "2025-04-04").branch(1).retail().line(items.sandal, 15, 3);
    boxed(s_loose.from(s_moved)).save();

    items.myrtle = books.item("Myrtle", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    const auto packed = packed_as(10, "12");
    samples::Entry y_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(items.myrtle, 48, 20).batch("Y1", "122027", 50);
    const int y1 = packed(y_bought).set_line("case_qnt", 4).save().lines[0];
    samples::Entry y_bill = books.purchase(supplier, "2025-04-05").branch(1).line(items.myrtle, 10, 20);
    packed(y_bill).batch("Y2", "122027", 50).line(items.myrtle, 1, 240).from(y1).returned();
    const int y2 = packed(y_bill).set_line("qnt_unit", "C").save().lines[0];
    packed(books.sale(party, "2025-04-07").branch(1).line(items.myrtle, 6, 30).from(y2)).save();

    item("Cypress", items.cypress);
    books.cancel(bought(items.cypress, "2025-04-01", 10, "C1"));
    boxed(books.sale(party, "2025-04-03").branch(1).line(items.cypress, 4, 30).estimate()).save();
    bought(items.cypress, "2025-04-05", 20, "C2");

    item("Cherry", items.cherry);
    const int h1 = bought(items.cherry, "2025-04-01", 20, "H1").lines[0];
    const int h_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.cherry, 10, h1);
    samples::Entry h_sale = books.sale(party, "2025-04-03").branch(1).line(items.cherry, 6, 30);
    const int h_sold = boxed(h_sale.from(h_moved)).save().lines[0];
    samples::Entry h_broken =
        books.customer_breakage(party, "2025-04-04").branch(1).line(items.cherry, 2, 30);
    of_sold_line(boxed(h_broken), h_sold).save();
    boxed(books.self_breakage("2025-04-05").branch(1).line(items.cherry, 1, 20).from(h_moved)).save();
    boxed(books.sale(party, "2025-04-06").branch(1).line(items.cherry, 3, 30).from(h_moved)).save();

    item("Walnut", items.walnut);
    const int w1 = bought(items.walnut, "2025-04-01", 20, "W1").lines[0];
    const int w_moved = moved_batch(books, "DEPOT", "2025-04-02", 2, items.walnut, 8, w1);
    boxed(books.sale(party, "2025-04-03").branch(2).line(items.walnut, 3, 30).from(w_moved)).save();

    item("Aspen", items.aspen);
    samples::Entry as_carried =
        books.opening_stock().branch(2).line(items.aspen, 10, 15).batch("AS", "122027", 50);
    const int as = boxed(as_carried).set_line("l_qnt", 5).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", as}, {"f_p_rec_no", 929}, {"item_code", items.aspen}, {"br_code", 2}});
    samples::Entry as_loose = books.sale(party, "2025-04-03").branch(2).retail().line(items.aspen, 12, 3);
    const int as_sold = boxed(as_loose.from(as)).save().lines[0];
    samples::Entry as_back =
        books.sale_return(party, "2025-04-05").branch(2).retail().line(items.aspen, 4, 3);
    of_sold_line(boxed(as_back), as_sold).save();

    item("Fig", items.fig);
    const samples::Saved f1 = bought(items.fig, "2025-04-01", 10, "F1");
    boxed(books.sale(party, "2025-04-02").branch(1).line(items.fig, 3, 30).estimate()).save();
    stock::cor_stk(company.year(), {.lregen = false});
    books.cancel_by_its_mark(f1);
    bought(items.fig, "2025-04-04", 20, "F2");

    item("Lime", items.lime);
    const samples::Saved l1 = bought(items.lime, "2025-04-01", 20, "L1");
    const int l_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.lime, 8, l1.lines[0]);
    boxed(books.sale(party, "2025-04-03").branch(1).line(items.lime, 2, 30).from(l_moved)).save();
    books.cancel(l1);

    const auto cased = [&](const char* name, int& code) {
        code = books.item(name, {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    };
    cased("Olive", items.olive);
    items.kit = books.item("Kit", {{"under", maker}});
    samples::Entry o_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(items.olive, 96, 20)
                                  .free(12)
                                  .batch("O1", "122027", 50);
    const int o1 = packed(o_bought).set_line("case_qnt", 8).save().lines[0];
    const int o_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.olive, 24, o1);
    samples::Entry o_made = books.conversion("2025-04-03").branch(1).line(items.olive, 6, 20).from(o_moved);
    o_made.line(items.kit, 3, 40).produced().batch("OK", "122027", 90).save();
    samples::Entry o_case = books.sale(party, "2025-04-04").branch(1).line(items.olive, 1, 360).from(o_moved);
    const int o_sold = packed(o_case).set_line("qnt_unit", "C").save().lines[0];
    packed(books.sale(party, "2025-04-05").branch(1).retail().line(items.olive, 15, 3).from(o_moved)).save();
    bring_back_a_case(books, party, "2025-04-06", items.olive, 360, o_sold, "12");
    packed(books.self_breakage("2025-04-07").branch(1).line(items.olive, 2, 20).from(o_moved)).save();

    cased("Quince", items.quince);
    samples::Entry q_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(items.quince, 48, 20)
                                  .free(4)
                                  .batch("Q1", "122027", 50);
    const int q1 = packed(q_bought).set_line("case_qnt", 4).save().lines[0];
    samples::Entry q_bill = books.purchase(supplier, "2025-04-05").branch(1).line(items.quince, 12, 20);
    packed(q_bill).batch("Q2", "122027", 50).set_line("case_qnt", 1);
    packed(q_bill.line(items.quince, 1, 240).free(1).from(q1).returned()).set_line("qnt_unit", "C").save();
    const int q_moved = moved_batch(books, "DEPOT", "2025-04-06", 1, items.quince, 12, q1);
    samples::Entry q_sale = books.sale(party, "2025-04-07").branch(1).line(items.quince, 6, 30).free(1);
    const int q_sold = packed(q_sale.from(q_moved)).save().lines[0];
    samples::Entry q_back =
        books.sale_return(party, "2025-04-08").branch(1).line(items.quince, 3, 30).free(1);
    of_sold_line(packed(q_back), q_sold).save();

    cased("Elder", items.elder);
    samples::Entry e_bought =
        books.purchase(supplier, "2025-04-01").branch(1).line(items.elder, 20, 20).batch("E1", "122027", 50);
    const int e1 = packed(e_bought).save().lines[0];
    const int e_moved = moved_batch(books, "DEPOT", "2025-04-02", 2, items.elder, 8, e1);
    samples::Entry e_sale = books.sale(party, "2025-04-03").branch(1).line(items.elder, 3, 30).from(e_moved);
    const int e_sold = packed(e_sale).save().lines[0];
    samples::Entry e_back = books.sale_return(party, "2025-04-04").branch(2).line(items.elder, 1, 30);
    of_sold_line(packed(e_back), e_sold).save();

    cased("Holly", items.holly);
    samples::Entry h_old =
        books.opening_stock().branch(2).line(items.holly, 10, 15).batch("HO", "122027", 50);
    const int ho = packed(h_old).set_line("l_qnt", 4).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", ho}, {"f_p_rec_no", 931}, {"item_code", items.holly}, {"br_code", 0}});
    const int ho_moved = moved_batch(books, "DEPOT", "2025-04-02", 2, items.holly, 5, ho);
    packed(books.sale(party, "2025-04-03").branch(2).retail().line(items.holly, 12, 3).from(ho_moved)).save();
    packed(books.self_breakage("2025-04-04").branch(2).line(items.holly, 1, 20).from(ho_moved)).save();

    cased("Ivy", items.ivy);
    samples::Entry i_old = books.opening_stock().branch(1).line(items.ivy, 6, 15).batch("IV", "122027", 50);
    const int iv = packed(i_old).set_line("l_qnt", 5).save().lines[0];
    const int i_moved = moved_batch(books, "DEPOT", "2025-04-02", 1, items.ivy, 3, iv);
    packed(books.self_breakage("2025-04-04").branch(1).line(items.ivy, 1, 20).from(i_moved)).save();

    cased("Juniper", items.juniper);
    samples::Entry j_bought = books.purchase(supplier, "2025-04-01")
                                  .branch(1)
                                  .line(items.juniper, 36, 20)
                                  .batch("J1", "122027", 50);
    const int j1 = packed(j_bought).set_line("short_qnt", 4).save().lines[0];
    moved_batch(books, "DEPOT", "2025-04-02", 1, items.juniper, 10, j1);
    samples::Entry j_case = books.sale(party, "2025-04-03").branch(1).line(items.juniper, 1, 360).from(j1);
    const int j_sold = packed(j_case).set_line("qnt_unit", "C").save().lines[0];
    bring_back_a_case(books, party, "2025-04-05", items.juniper, 360, j_sold, "12");
    samples::Entry j_loose =
        books.sale_return(party, "2025-04-06").branch(2).retail().line(items.juniper, 3, 3);
    packed(j_loose).set_line("case_qnt", 1).save();

    // The goods brought back into the batches their sale drew on and the sale on no batch mark the books for
    // the stock correction at the next opening; it runs here.
    stock::cor_stk(company.year(), {.lregen = false});
    return items;
}

/// The items of `write_rare_edges`.
struct EdgeItems {
    int rue = 0; ///< 10 to a box: sold on no batch, drawn on a batch whose purchase is cancelled, regenerated
    int basil =
        0; ///< 10 to a box, 12 to a case: bought with free goods in cases and converted from that batch
    int pesto = 0;   ///< made of basil, sold on the year's last day
    int clove = 0;   ///< 10 to a box: moved to the depot and part of it back to the main godown
    int dill = 0;    ///< 10 to a box: bought on side A alone and sent back on a bill of both sides
    int sage = 0;    ///< 10 to a box: carried, sold and brought back into the depot
    int mint = 0;    ///< 10 to a box: a batch whose expiry and printed price another program changes
    int tansy = 0;   ///< 10 to a box: bought on the year's first day, sold and brought back on its last
    int fennel = 0;  ///< 10 to a box: sold on no batch beyond one batch, the other's purchase cancelled
    int caraway = 0; ///< 10 to a box, 12 to a case: loose units moved away and back, sold and brought back
    int anise = 0;   ///< 10 to a box, then 20: carried with loose units, moved, sold and brought back
    int party = 0, supplier = 0;
    std::vector<int> all() const {
        return {rue, basil, pesto, clove, dill, sage, mint, tansy, fennel, caraway, anise};
    }
};

/// A twelfth small year, of goods at the edges of the year and of their batches, figured by hand:
///
/// Rue: 20 bought as R1 on 01/04 and 10 as R2 on 03/04; a sale of 4 on no batch on 05/04, which the
/// correction draws on R1; R1's purchase then cancelled and the draws made afresh: 0, 10 from 03/04, 6 from
/// 05/04; R2 6.
/// Basil (cases of 12): 96 and 12 free bought as BA1 in 8 cases on 01/04 (108); 12 of BA1 made into 4 pesto
/// on 02/04 (96); 1 case of BA1 sold on 04/04: 84.
/// Pesto: 4 made as PS on 02/04; 1 sold on 31/03: 3.
/// Clove: 30 bought as CL1 on 01/04; 10 of it moved to the depot on 03/04; 6 of the moved batch moved back to
/// the main godown on 06/04; 2 of that batch sold on 08/04: 30, then 28; CL1 20, the depot's batch 4, the
/// batch moved back 4.
/// Dill: 20 bought as D1 on 01/04 on side A alone, 20 as D2 on 01/04 on both sides; 5 of D1 sent back on
/// 04/04 on both sides: side A 40 − 5 = 35.
/// Sage: carried SG 10 on branch 1 with a carry row of that branch; 4 sold from it on 02/04 (6); 3 of that
/// sale brought back on 05/04 into a batch of their own in the depot: 9; SG 6, the batch taken back 3.
/// Mint: 20 bought as M1 on 01/04, expiring 12/2027 at MRP 50; 5 sold on 10/04; another program then gives
/// M1 the expiry 05/2025 and MRP 60: 15.
/// Tansy: 10 bought as TN on 01/04; 4 sold on 31/03 and 1 of them brought back that day: 7.
/// Fennel: 20 bought as F1 on 01/04 and 10 as F2 on 03/04; a sale of 25 on no batch on 05/04, which the
/// correction draws 20 on F1 and 5 on F2; F1's purchase then cancelled and the draws made afresh: 10 of the
/// sale on F2, 15 waiting: 0, 10 from 03/04, −15 from 05/04 where sales without a batch count.
/// Caraway (cases of 12): 24 and 6 loose units bought as CA1 in 2 cases on branch 2 on 01/04 (24.6); 12 of it
/// moved to the depot on 03/04; 6 of the moved batch moved back to the main godown on 06/04; a retail bill of
/// 15 loose units from the batch moved back on 07/04 (23.1); 5 loose units of it brought back into that batch
/// on 09/04: 23.6; CA1 12.6, the depot's batch 6, the batch moved back 6 − 1.5 + 0.5 = 5.
/// Anise: carried AN 10 and 4 loose units (10.4) on branch 2 with no carry row; 5 of it moved to the depot on
/// 02/04; 3 of the moved batch sold on 04/04 (7.4); the item then packed 20 to a box, and 10 and 10 loose
/// units bought as AN2 on 10/04 (17.9); a retail bill of 10 loose units from AN2 on 12/04 (17.4); 2 of the
/// sale of 04/04 brought back into the moved batch on 31/03: 19.4; AN 5.4, the moved batch 4, AN2 10.
inline EdgeItems write_rare_edges(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    EdgeItems items{.party = party, .supplier = supplier};
    const auto boxed = boxed_as(10);
    const auto packed = packed_as(10, "12");
    const auto item = [&](const char* name, int& code) {
        code = books.item(name, {{"under", maker}, {"boxsize", 10}});
    };
    const auto bought = [&](int code, samples::Day date, int quantity, const char* batch) {
        samples::Entry entry =
            books.purchase(supplier, date).branch(1).line(code, quantity, 20).batch(batch, "122027", 50);
        return boxed(entry).save();
    };
    const auto sold = [&](int code, samples::Day date, int quantity, int batch) {
        return boxed(books.sale(party, date).branch(1).line(code, quantity, 30).from(batch)).save().lines[0];
    };

    // 20 bought on 01/04 and 10 on 03/04, `sold` on no batch on 05/04 drawn by the correction, and the first
    // purchase then cancelled.
    const auto drawn_on_a_cancelled_purchase = [&](const char* name, int& code, int sold, const char* first,
                                                   const char* second) {
        item(name, code);
        const samples::Saved cancelled = bought(code, "2025-04-01", 20, first);
        bought(code, "2025-04-03", 10, second);
        boxed(books.sale(party, "2025-04-05").branch(1).line(code, sold, 30).estimate()).save();
        stock::cor_stk(company.year(), {.lregen = false});
        books.cancel(cancelled);
    };
    drawn_on_a_cancelled_purchase("Rue", items.rue, 4, "R1", "R2");

    items.basil = books.item("Basil", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    item("Pesto", items.pesto);
    samples::Entry ba_bought = books.purchase(supplier, "2025-04-01")
                                   .branch(1)
                                   .line(items.basil, 96, 20)
                                   .free(12)
                                   .batch("BA1", "122027", 50);
    const int ba1 = packed(ba_bought).set_line("case_qnt", 8).save().lines[0];
    samples::Entry ba_made = books.conversion("2025-04-02").branch(1).line(items.basil, 12, 20).from(ba1);
    const int ps = ba_made.line(items.pesto, 4, 60).produced().batch("PS", "122027", 90).save().batches.at(0);
    samples::Entry ba_case = books.sale(party, "2025-04-04").branch(1).line(items.basil, 1, 360).from(ba1);
    packed(ba_case).set_line("qnt_unit", "C").save();
    sold(items.pesto, "2026-03-31", 1, ps);

    item("Clove", items.clove);
    const int cl1 = bought(items.clove, "2025-04-01", 30, "CL1").lines[0];
    const int cl_depot = moved_batch(books, "DEPOT", "2025-04-03", 1, items.clove, 10, cl1);
    const int cl_back = moved_batch(books, "MAIN", "2025-04-06", 1, items.clove, 6, cl_depot);
    sold(items.clove, "2025-04-08", 2, cl_back);

    item("Dill", items.dill);
    samples::Entry d_alone =
        books.purchase(supplier, "2025-04-01").branch(1).unbilled().line(items.dill, 20, 20);
    const int d1 = boxed(d_alone.batch("D1", "122027", 50)).save().lines[0];
    bought(items.dill, "2025-04-01", 20, "D2");
    boxed(books.purchase_return(supplier, "2025-04-04").branch(1).line(items.dill, 5, 20).from(d1)).save();

    item("Sage", items.sage);
    samples::Entry sg_carried =
        books.opening_stock().branch(1).line(items.sage, 10, 15).batch("SG", "122027", 50);
    const int sg = boxed(sg_carried).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", sg}, {"f_p_rec_no", 941}, {"item_code", items.sage}, {"br_code", 1}});
    const int sg_sold = sold(items.sage, "2025-04-02", 4, sg);
    samples::Entry sg_back = books.sale_return(party, "2025-04-05").branch(1).line(items.sage, 3, 30);
    const int sg_taken =
        boxed(sg_back.set_line("sp_rec_no", sg_sold).batch("SG", "122027", 50)).save().batches.at(0);
    const int depot = db.value<int>("SELECT godown_no FROM godown WHERE godown_nm = 'DEPOT'");
    for (const char* batches : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + batches + " SET godown_no = ? WHERE p_rec_no = ?",
                {depot, sg_taken});

    item("Mint", items.mint);
    const int m1 = bought(items.mint, "2025-04-01", 20, "M1").lines[0];
    sold(items.mint, "2025-04-10", 5, m1);
    for (const char* batches : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + batches + " SET exp_dt = '052025', mrp = 60 WHERE p_rec_no = ?",
                {m1});

    item("Tansy", items.tansy);
    const int tn = bought(items.tansy, "2025-04-01", 10, "TN").lines[0];
    const int tn_sold = sold(items.tansy, "2026-03-31", 4, tn);
    samples::Entry tn_back = books.sale_return(party, "2026-03-31").branch(1).line(items.tansy, 1, 30);
    of_sold_line(boxed(tn_back), tn_sold).save();

    drawn_on_a_cancelled_purchase("Fennel", items.fennel, 25, "F1", "F2");

    items.caraway = books.item("Caraway", {{"under", maker}, {"boxsize", 10}, {"casesize", "12"}});
    samples::Entry ca_bought = books.purchase(supplier, "2025-04-01")
                                   .branch(2)
                                   .line(items.caraway, 24, 20)
                                   .batch("CA1", "122027", 50);
    const int ca1 = packed(ca_bought).set_line("case_qnt", 2).set_line("l_qnt", 6).save().lines[0];
    const int ca_depot = moved_batch(books, "DEPOT", "2025-04-03", 2, items.caraway, 12, ca1);
    const int ca_back = moved_batch(books, "MAIN", "2025-04-06", 2, items.caraway, 6, ca_depot);
    samples::Entry ca_loose =
        books.sale(party, "2025-04-07").branch(2).retail().line(items.caraway, 15, 3).from(ca_back);
    const int ca_sold = packed(ca_loose).save().lines[0];
    samples::Entry ca_return =
        books.sale_return(party, "2025-04-09").branch(2).retail().line(items.caraway, 5, 3);
    of_sold_line(packed(ca_return), ca_sold).save();

    item("Anise", items.anise);
    samples::Entry an_carried =
        books.opening_stock().branch(2).line(items.anise, 10, 15).batch("AN", "122027", 50);
    const int an = boxed(an_carried).set_line("l_qnt", 4).save().lines[0];
    const int an_moved = moved_batch(books, "DEPOT", "2025-04-02", 2, items.anise, 5, an);
    samples::Entry an_sale =
        books.sale(party, "2025-04-04").branch(2).line(items.anise, 3, 30).from(an_moved);
    const int an_sold = boxed(an_sale).save().lines[0];
    db.exec("UPDATE product1 SET boxsize = 20 WHERE item_code = ?", {items.anise});
    const auto twenties = boxed_as(20);
    samples::Entry an_bought =
        books.purchase(supplier, "2025-04-10").branch(2).line(items.anise, 10, 20).batch("AN2", "122027", 50);
    const int an2 = twenties(an_bought).set_line("l_qnt", 10).save().lines[0];
    samples::Entry an_loose =
        books.sale(party, "2025-04-12").branch(2).retail().line(items.anise, 10, 3).from(an2);
    twenties(an_loose).save();
    samples::Entry an_back = books.sale_return(party, "2026-03-31").branch(2).line(items.anise, 2, 30);
    of_sold_line(boxed(an_back), an_sold).save();

    // The sale on no batch is drawn afresh without the cancelled purchase, and the goods brought back into
    // the batches their sale drew on are put there, as the next opening's correction would.
    stock::cor_stk(company.year(), {.lregen = true});
    return items;
}

/// Goods in transit that the ledger's rows alone do not place, on branch 1. Opal: on 05/04 one bill brings 10
/// at 20 as O1 in transit, 1 of them short, and 6 more of O1 to hand, 2 of them short: 9 in transit and 4
/// received; on 06/04 a stock receipt takes in 5 at 20 as O2; on 08/04 2 of O2 go to the depot, and another
/// program puts the batch the move made in transit. The ledger's two shortage rows name no line, and it lists
/// no row for a move of a stock receipt's goods between batches of one number. Gives opal's code.
inline int write_goods_in_transit_apart(TestCompany& company) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    const int opal = books.item("Opal", {{"under", maker}});
    books.purchase(supplier, "2025-04-05")
        .branch(1)
        .line(opal, 10, 20)
        .batch("O1", "122027", 50)
        .set_line("in_transit", "Y")
        .set_line("short_qnt", "1")
        .line(opal, 6, 20)
        .batch("O1", "122027", 50)
        .set_line("short_qnt", "2")
        .save();
    const int o2 = books.purchase(supplier, "2025-04-06")
                       .branch(1)
                       .set("inv_type", "R")
                       .line(opal, 5, 20)
                       .batch("O2", "122027", 50)
                       .save()
                       .lines[0];
    const int moved = moved_batch(books, "DEPOT", "2025-04-08", 1, opal, 2, o2);
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {moved});
    stock::cor_stk(company.year(), {.lregen = true});
    return opal;
}

} // namespace goods_ledger

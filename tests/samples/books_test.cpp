#include "posting/return_value.h"
#include "posting/returns.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/valuation/sale_value.h"
#include "support/test_company.h"

namespace samples {
namespace {

class Builder : public testing::Test {
protected:
    /// The first row of a query whose columns are given as one list, as text with blanks between.
    std::string row(const std::string& columns, const std::string& from) {
        return company.db()
            .value<QString>("SELECT CONCAT_WS(' ', " + columns + ") FROM " + from)
            .toStdString();
    }

    TestCompany company;
    Books books{company.db()};
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
};

TEST_F(Builder, SaleAddsUpItsLinesChargesAndKeptReturn) {
    const Saved bill = books.sale(party, "2025-04-10")
                           .line("Zinc 20", 11, "100.00", Gst{18})
                           .deal(10, 1)
                           .discount(10)
                           .scheme(30)
                           .line("Zinc 20", 2, "50.00", Gst{12})
                           .returned()
                           .charge(books.expense("Freight"), "100.00", Gst{5})
                           .rounded()
                           .save();

    // 1,000 less 130 bears 156.60 of tax; the return is 112 and the freight 105.
    EXPECT_EQ(bill.total, 1020);
    EXPECT_EQ(row("prd_amt, disc_per_amt, scm_amt, cst_amt, tot_qnt", "bsales1"),
              "1000.00 100.00 30.00 78.30 11.000");
    EXPECT_EQ(row("salepur, with_bill, amount", "return1"), "J Y 112.00");
    EXPECT_EQ(row("rec_type, stock", "purch1"), "G 2.0000");
}

// Two strips of ten and three loose tablets leave stock as 23 tablets.
TEST_F(Builder, ARetailLineGivesItsWholeBoxesBesideItsLooseUnits) {
    const int strip = books.item("Strip", {{"boxsize", 10}});
    books.purchase(supplier, "2025-04-02").line(strip, 5, 90).save();
    books.sale(party, "2025-04-10").retail().line(strip, 3, 100).set_line("case_qnt", 2).save();

    EXPECT_EQ(row("tot_qnt, case_qnt", "c_order1"), "23.000 2.000");
    EXPECT_EQ(row("quantity", "c_order3"), "23.000");
    EXPECT_EQ(row("stock1", "purch1"), "27.0000");
}

// A retail line is worth its whole boxes beside its loose units, as its stock counts them, and the program's
// own valuers read the stored line to the same figures. Two boxes of ten and three loose units at 100 a pack,
// GST 12%: 23 units, 2.3 packs, 230.00 with 13.80 each of SGST and CGST, 257.60 in all.
TEST_F(Builder, ARetailLineIsWorthItsWholeBoxesBesideItsLooseUnits) {
    const int strip = books.item("Strip", {{"boxsize", 10}});
    books.purchase(supplier, "2025-04-02").line(strip, 50, 90).save();
    const Year year = company.year();

    const Saved bill =
        books.sale(party, "2025-04-10").retail().line(strip, 3, 100, Gst{12}).set_line("case_qnt", 2).save();
    EXPECT_EQ(bill.total, Decimal("257.60"));
    EXPECT_EQ(row("sale_price, prd_amt, vat_amt, cst_amt, tot_qnt", "c_order1"),
              "2300.0000 230.00 13.8000 13.80 23.000");
    const stock::SaleLine stored{.quantity = 3,
                                 .case_qnt = 2,
                                 .boxsize = 10,
                                 .sale_price = 2300,
                                 .gst = 12,
                                 .vat_amt = Decimal("13.80"),
                                 .cst_amt = Decimal("13.80"),
                                 .prd_amt = 230,
                                 .calcode = "B",
                                 .sale_type = SaleType::Retail};
    EXPECT_EQ(stock::gst_sale_value_calc(stored, stock::DiscountBase::Plain).deal_amt, 230);
    EXPECT_EQ(stock::chk_gst_on(stored, false), 230);

    // A return taken back in loose units, and a breakage of the shop's own, each of the same goods.
    const Saved taken_back = books.sale_return(party, "2025-04-12")
                                 .retail()
                                 .line(strip, 3, 100, Gst{12})
                                 .set_line("case_qnt", 2)
                                 .save();
    const Saved broken = books.self_breakage("2025-04-14")
                             .retail()
                             .line(strip, 3, 100, Gst{12})
                             .set_line("case_qnt", 2)
                             .save();
    EXPECT_EQ(taken_back.total, Decimal("257.60"));
    EXPECT_EQ(row("pur_price, flat_rate, stock, stock1", "purch1 WHERE rec_type = 'G'"),
              "230.0000 100.0000000 2.3000 23.0000");
    for (const int note : {taken_back.key, broken.key}) {
        SCOPED_TRACE(note);
        EXPECT_EQ(row("prd_amt", "return2 WHERE return_no = " + std::to_string(note)), "230.00");
        const std::vector<posting::ReturnDocument> read =
            posting::read_returns(year, db::Where().only("r.return_no", note));
        ASSERT_EQ(read.size(), 1U);
        const posting::SaleReturnTotals valued = posting::chk_sl_retu(read[0], posting::rate_meaning(year));
        EXPECT_EQ(valued.gprd_amt, 230);
        EXPECT_EQ(valued.totamt, Decimal("257.60"));
    }
}

// Goods returned beside a retail bill are entered in its unit: loose units, whole boxes beside them. Two
// boxes of ten and three loose units at 100 a pack come back as 23 units worth 230 and cost 100 a pack, and
// the return is stored as one in loose units, which the program values at the same 230.
TEST_F(Builder, AReturnBesideARetailBillIsInItsLooseUnits) {
    const int strip = books.item("Strip", {{"boxsize", 10}});
    books.purchase(supplier, "2025-04-02").line(strip, 50, 90).save();
    const Saved bill = books.sale(party, "2025-04-10").retail().line(strip, 30, 100).save();
    const Saved beside =
        books.return_beside(bill, party, "2025-04-12").line(strip, 3, 100).set_line("case_qnt", 2).save();

    EXPECT_EQ(beside.total, 230);
    EXPECT_EQ(row("r.retail, l.prd_amt", "return1 r JOIN return2 l USING (return_no)"), "Y 230.00");
    EXPECT_EQ(row("flat_rate, stock1", "purch1 WHERE rec_type = 'G'"), "100.0000000 23.0000");
    const Year year = company.year();
    const std::vector<posting::ReturnDocument> read =
        posting::read_returns(year, db::Where().only("r.return_no", beside.key));
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(posting::chk_sl_retu(read[0], posting::rate_meaning(year)).gprd_amt, 230);
}

// A bill stored with a kind of its own is retail only when that kind is: a transfer asked for in loose units
// still counts, draws and is valued in packs. 3 packs and 2 fixed cases of boxes of 10 at 100 a pack: 3 leave
// stock (47 of 50 left), worth 300.
TEST_F(Builder, ABillOfAKindOfItsOwnIsWrittenAsThatKindStoresIt) {
    const int strip = books.item("Strip", {{"boxsize", 10}});
    books.purchase(supplier, "2025-04-02").line(strip, 50, 90).save();
    books.sale(party, "2025-04-10")
        .retail()
        .set("sale_type", 'F')
        .line(strip, 3, 100)
        .set_line("case_qnt", 2)
        .save();

    EXPECT_EQ(row("sale_type, tot_qnt, prd_amt", "c_order JOIN c_order1 USING (order_no)"), "F 3.000 300.00");
    EXPECT_EQ(row("quantity", "c_order3"), "3.000");
    EXPECT_EQ(row("stock", "purch1"), "47.0000");
}

// A charge of 40 spread over lines of 100 and 300 gives them 10 and 30, beside their value or, under a taxed
// head, within it.
TEST_F(Builder, AChargeSpreadOverTheLinesIsSharedByTheirValue) {
    const auto bill = [&] {
        return books.sale(party, "2025-04-10")
            .line("Zinc 20", 1, 100, Gst{12})
            .line("Zinc 20", 3, 100, Gst{12})
            .spread(books.expense("Cartage"), 40)
            .save();
    };
    // 100 + 12 + 10 and 300 + 36 + 30.
    EXPECT_EQ(bill().total, 488);
    EXPECT_EQ(row("GROUP_CONCAT(oth_chr_am, '/', cst_amt ORDER BY s_rec_no)", "c_order1"),
              "10.00/6.00,30.00/18.00");
    EXPECT_EQ(row("ent_type, amount, eff_vat, gst", "oth_info WHERE src_type = 'S'"), "+ 40.0000 Y 0.00");
    EXPECT_EQ(row("oth_amt", "c_order"), "0.00");

    books.insert("oth_charge", {{"ent_type", "SLE"}, {"itemwise", 'Y'}, {"eff_vat", 'Y'}});
    // 110 + 13.20 and 330 + 39.60.
    EXPECT_EQ(bill().total, Decimal("492.80"));
    EXPECT_EQ(row("GROUP_CONCAT(oth_chr_am, '/', cst_amt ORDER BY s_rec_no)", "c_order1 WHERE order_no = 2"),
              "10.00/6.60,30.00/19.80");
}

TEST_F(Builder, TaxInsideTheRateOfAnOutOfStateBillIsIgst) {
    const int far =
        books.customer("Far Chemists", {{"city_code", books.city("Surat", {{"out_state", 'Y'}})}});

    EXPECT_EQ(books.sale(far, "2025-04-10").line("Zinc 20", 10, 118, Gst{18}).tax_in_rate().save().total,
              1180);
    EXPECT_EQ(row("prd_amt, cst_amt, igst_amt", "c_order1"), "1000.00 0.00 180.00");
}

TEST_F(Builder, LineTakesTheOldestBatchesAndLeavesTheRestAsAnEstimate) {
    const Saved stock = books.purchase(supplier, "2025-04-02")
                            .line("Zinc 20", 4, 90)
                            .free(2)
                            .batch("Z1", "122027", 120)
                            .line("Zinc 20", 3, 90)
                            .save();
    books.sale(party, "2025-04-10").line("Zinc 20", 10, 100).save();

    EXPECT_THAT(stock.batches, testing::ElementsAre(1, 2));
    EXPECT_EQ(row("flat_rate", "purch1 ORDER BY p_rec_no"), "60.0000000");
    EXPECT_EQ(row("GROUP_CONCAT(p_rec_no, ':', quantity ORDER BY auto_id)", "c_order3"),
              "1:6.000,2:3.000,0:1.000");
    EXPECT_EQ(row("batch, exp_dt", "c_order1"), "Z1 122027");
}

// A line takes from each batch what the stock correction would give it there, so that a regenerate of the
// books draws it alike. Two packs bought in boxes of 12, then boxes of 10: a retail sale of 25 loose units
// finds 2 x 10 = 20 in the batch, and 5 wait on no batch (it took the batch's 24 units of 12, and left 1).
TEST_F(Builder, ALineTakesFromEachBatchWhatTheStockCorrectionGivesIt) {
    const int strip = books.item("Strip", {{"boxsize", 12}});
    books.purchase(supplier, "2025-04-02").line(strip, 2, 90).batch("S1", "122027", 120).save();
    company.db().exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {strip});
    books.sale(party, "2025-04-10").retail().line(strip, 25, 10).save();

    EXPECT_EQ(row("GROUP_CONCAT(p_rec_no, ':', quantity ORDER BY auto_id)", "c_order3"), "1:20.000,0:5.000");
    const Figures written = stored_figures(company.db());
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_THAT(changed_figures(written, stored_figures(company.db())), testing::IsEmpty());
}

// A cancelled purchase's draws are drawn again on the batches still in stock by the same rule: 2 packs and
// then 1 bought in boxes of 12, then boxes of 10, and 11 loose units sold from the first; cancelled, the
// second gives 1 x 10 = 10 and 1 waits on no batch (it gave 11 and stood at -0.1 packs).
TEST_F(Builder, ACancelledPurchasesDrawsAreDrawnAgainAsTheStockCorrectionWould) {
    const int strip = books.item("Strip", {{"boxsize", 12}});
    const Saved first =
        books.purchase(supplier, "2025-04-02").line(strip, 2, 90).batch("S1", "122027", 120).save();
    const int second =
        books.purchase(supplier, "2025-04-03").line(strip, 1, 90).batch("S2", "122027", 120).save().lines[0];
    company.db().exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {strip});
    books.sale(party, "2025-04-10").retail().line(strip, 11, 10).from(first.lines[0]).save();
    books.cancel(first);

    EXPECT_EQ(row("GROUP_CONCAT(p_rec_no, ':', quantity ORDER BY p_rec_no)", "c_order3"),
              "0:1.000," + std::to_string(second) + ":10.000");
    const Figures written = stored_figures(company.db());
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_THAT(changed_figures(written, stored_figures(company.db())), testing::IsEmpty());
}

// An item's totals are the sum of what its batches hold, also after a batch was given the item's new box on
// a purchase saved over. 38 packs bought in boxes of 1 and all sold leave nothing; boxes of 10 then, and the
// purchase saved over as it was: the batch holds 0 packs and 0 units, and so does the item (it counted the
// 38 packs again as 380 units in place of 38, and held 342 units of a batch sold out).
TEST_F(Builder, ABatchGivenANewBoxOnAPurchaseSavedOverMovesItsItemByWhatItHolds) {
    const int strip = books.item("Strip", {{"boxsize", 1}});
    const auto purchase = [&] { return books.purchase(supplier, "2025-04-02").line(strip, 38, 90); };
    const Saved bought = purchase().save();
    books.sale(party, "2025-04-10").line(strip, 38, 100).save();
    company.db().exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {strip});
    purchase().save_over(bought);

    EXPECT_EQ(row("boxsize, stock, stock1", "purch1"), "10 0.0000 0.0000");
    EXPECT_EQ(row("stock_qnt, stock1_qnt", "product1 WHERE item_code = " + std::to_string(strip)),
              "0.0000000 0.0000000");
    EXPECT_THAT(stock_faults(company.db()), testing::IsEmpty());
}

TEST_F(Builder, SettlementsFollowEditsAndCancellations) {
    const Saved bill = books.sale(party, "2025-04-10").line("Zinc 20", 10, 100).save();
    const Saved receipt = books.receipt(party, "2025-04-20", 700).settles(bill, 600).save();
    EXPECT_EQ(row("GROUP_CONCAT(sorc_type, amount ORDER BY rct_rec_no)", "rct_det"), "S600.00,A100.00");

    books.receipt(party, "2025-04-20", 250).settles(bill, 250).save_over(receipt);
    books.sale(party, "2025-04-10").line("Zinc 20", 9, 100).save_over(bill);
    EXPECT_EQ(row("bill_no, total, paid_amt", "bsales"), "1 900.00 250.00");

    books.cancel(receipt);
    EXPECT_EQ(row("paid_amt, (SELECT COUNT(*) FROM rct_det)", "c_order"), "0.00 0");
}

// A godown move takes the serial it names, as a sale line does: zinc's A of 10 bought, its serial moved to
// the annexe in a move of one pack, is sold by that move alone; once the move's row is gone, its marker is
// left of nothing and the serial sold by no line. The audit counted a move's marker as no taker.
TEST_F(Builder, TheSerialAuditCountsAGodownMovesMarkerAsItsTaker) {
    db::Connection& db = company.db();
    const int zinc = books.item("Zinc");
    const int a = books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).save().lines[0];
    const int serial = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    const int move =
        books.transfer(books.godown("Annexe"), "2025-04-05").line(zinc, 1).from(a).save().lines[0];
    books.take_serial(serial, 'T', move);
    EXPECT_THAT(serial_faults(db), testing::IsEmpty());

    const int marker = db.value<int>("SELECT pp_rec_no FROM purch2 WHERE ent_type = 'T'");
    db.exec("DELETE FROM gud_tran WHERE t_rec_no = ?", {move});
    EXPECT_THAT(
        serial_faults(db),
        testing::ElementsAre("serial " + std::to_string(serial) + " is sold with 0 lines that took it",
                             "marker " + std::to_string(marker) + " is left of a line that is gone"));
}

// A cancelled note took nothing of what was set against it, so the writer's save of it, which makes it live,
// counts all that takes from it now as new. Asha is billed 500 on 05/04 and has our debit note of 200 of
// 10/05, cancelled by its mark; she pays 80 on 01/10, which another program sets against the note. Saved
// again as the same debit note, it has used the 80; saved again as a credit note of 200 with 50 set against
// the bill, it has used its own 50, the 80 taking nothing from a note on the side of her account that her
// money stands on. Before, the writer took the 80 off the figure as if the note had used it while cancelled:
// 0 and -30.
TEST_F(Builder, ACancelledNoteSavedAgainUsesWhatTakesFromItNow) {
    db::Connection& db = company.db();
    const int rebate = books.expense("Rebate");
    for (const bool to_credit_note : {false, true}) {
        SCOPED_TRACE(to_credit_note ? "saved again as a credit note" : "saved again as it was");
        const Saved bill = books.sale(party, "2025-04-05").line("Zinc 20", 5, 100).save();
        const Saved note = books.debit_note_to(party, "2025-05-10", rebate).amount(200).save();
        books.cancel_by_its_mark(note);
        const Saved money = books.receipt(party, "2025-10-01", 80).advance(80).save();
        db.exec("UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {note.key, money.key});
        if (to_credit_note)
            books.credit_note_to(party, "2025-05-10", rebate).amount(200).settles(bill, 50).save_over(note);
        else
            books.debit_note_to(party, "2025-05-10", rebate).amount(200).save_over(note);
        EXPECT_EQ(row("status, adj_amt", "return1 WHERE return_no = " + std::to_string(note.key)),
                  to_credit_note ? " 50.00" : " 80.00");
        EXPECT_THAT(settlement_faults(db), testing::IsEmpty());
        for (const char* table : {"rct_det", "draft", "return1", "c_order1", "c_order"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

// A note saved again over its cancelled self is live again, and what another program set against it while
// it stood cancelled takes from it from then on: our debit note of 200 to Asha, cancelled by its mark; her
// receipt of 300 set 200 against it and 100 on account, which uses nothing of the cancelled note; saved
// again, the note has used the 200. The edit took the 200 off as though the cancelled note had used it.
TEST_F(Builder, ANoteSavedOverItsCancelledSelfTakesWhatWasSetAgainstItMeanwhile) {
    const int rebate = books.expense("Rebate");
    const auto note = [&] { return books.debit_note_to(party, "2025-04-10", rebate).amount(200); };
    const Saved to_asha = note().save();
    books.cancel_by_its_mark(to_asha);
    books.receipt(party, "2025-04-20", 300).settles(to_asha, 200).save();
    EXPECT_EQ(row("status, adj_amt", "return1"), "X 0.00");
    EXPECT_THAT(settlement_faults(company.db()), testing::IsEmpty());

    note().save_over(to_asha);
    EXPECT_EQ(row("status, adj_amt", "return1"), " 200.00");
    EXPECT_THAT(settlement_faults(company.db()), testing::IsEmpty());
}

// Goods that a customer brought back on a line without a batch of its own, naming the sale line, stand in the
// batch that the line drew on, and a purchase saved over with the item's new box counts them by it as it
// counts the batch's draws. Strips of 10: A 10 bought, 2 sold from it, and brought back on such a line 1
// pack, or 5 loose units: corrected, A holds 9 packs, 90 units, or 8.5 packs, 85 units. Strips of 5 then, and
// the purchase saved over as it was: 50 units bought, 10 drawn, 5 or 2.5 back, so A holds 9 packs, 45 units,
// or 8.5 packs, 42.5 units, and so does the item, as a regenerate puts them. (The goods brought back were
// lost from the loose units: 40 each.)
TEST_F(Builder, APurchaseSavedOverWithANewBoxCountsTheGoodsBroughtBackIntoItsBatchByIt) {
    db::Connection& db = company.db();
    for (const auto& [retail, back, corrected, resized] :
         {std::tuple{false, 1, "9.000 90.000", "9.000 45.000"}, {true, 5, "8.500 85.000", "8.500 42.500"}}) {
        SCOPED_TRACE(retail ? "loose units" : "a pack");
        const int strip = books.item(retail ? "Strip loose" : "Strip", {{"boxsize", 10}});
        const auto purchase = [&] {
            return books.purchase(supplier, "2025-04-02").line(strip, 10, "8.00").batch("A", "122027", 50);
        };
        const Saved bought = purchase().save();
        const int sold = books.sale(party, "2025-04-05").line(strip, 2, 12).save().lines[0];
        Entry brought = books.sale_return(party, "2025-04-08");
        if (retail)
            brought.retail();
        brought.line(strip, back, 12)
            .set_line("sp_rec_no", sold)
            .set_line("ccode", company.year().settings.inf.ccode)
            .set_line("p_rec_no", 0)
            .save();
        db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
        stock::cor_stk(company.year(), {.lregen = true});
        const auto figures = [&] {
            return db.all<QString>(
                "SELECT CONCAT_WS(' ', ROUND(stock, 3), ROUND(stock1, 3)) FROM purch1 WHERE p_rec_no = ? "
                "UNION ALL SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(stock1_qnt, 3)) FROM product1 "
                "WHERE item_code = ?",
                {bought.lines[0], strip});
        };
        ASSERT_THAT(figures(), testing::ElementsAre(corrected, corrected));

        db.exec("UPDATE product1 SET boxsize = 5 WHERE item_code = ?", {strip});
        purchase().save_over(bought);
        EXPECT_THAT(figures(), testing::ElementsAre(resized, resized));
        EXPECT_THAT(stock_faults(db, {.unbatched_returns = true}), testing::IsEmpty());
        stock::cor_stk(company.year(), {.lregen = true});
        EXPECT_THAT(figures(), testing::ElementsAre(resized, resized)) << "as a regenerate puts them";
    }
}

} // namespace
} // namespace samples

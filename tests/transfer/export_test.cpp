#include "transfer/export.h"

#include "transfer/batch_wise_figures.h"

#include "core/failure.h"

#include "db/bulk_insert.h"
#include "db/transaction.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <tuple>

namespace transfer {
namespace {

using samples::Gst;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Copied {
    int ledcode = 0;
    int vno = 0;
    Decimal amount;
    Decimal cash;
    char cs_cr = ' ';

    friend bool operator==(const Copied&, const Copied&) = default;
};
DB_ROW(Copied, ledcode, vno, amount, cash, cs_cr)

struct Link {
    QString ent_type;
    int data_code = 0;
};
DB_ROW(Link, ent_type, data_code)

/// The open company and a tagged one, whose masters name each other's codes.
struct Export : ::testing::Test {
    TestCompany company;
    db::Connection& here = company.db();
    db::Connection& there = company.add_company(2, financial_year_of(day("2025-04-01")));
    samples::Books books_here{here};
    samples::Books books_there{there};
    const Period april{day("2025-04-01"), day("2025-04-30")};
    const Period may{day("2025-05-01"), day("2025-05-31")};

    /// A party or account in both, tagged both ways.
    int twin_ledger(const QString& name, bool supplier) {
        const int there_code = supplier ? books_there.supplier(name) : books_there.customer(name);
        const int code = supplier ? books_here.supplier(name, {{"tag_id", there_code}})
                                  : books_here.customer(name, {{"tag_id", there_code}});
        there.exec("UPDATE led_dbf SET tag_id = ? WHERE ledcode = ?", {code, there_code});
        return code;
    }
    int twin_item(const QString& name, samples::Fields columns = {}) {
        const int there_code = books_there.item(name, columns);
        columns.set("tag_id", there_code);
        return books_here.item(name, columns);
    }
    int there_of(const std::string& table, const std::string& key, int code) {
        return here.value<int>("SELECT tag_id FROM " + table + " WHERE " + key + " = ?", {code});
    }

    /// Dates the batches of goods taken back here, on both sides, as where their return was dated anew.
    void date_goods_taken_back(const QDate& on) {
        for (const char* table : {"purchase", "bpurchase"})
            here.exec(std::string("UPDATE ") + table + " SET invsedt = ?, invrcvdt = ? WHERE inv_type = 'G'",
                      {on, on});
    }

    /// What a full stock rebuild of the tagged company and the balance correction change there, the
    /// batch-wise stock table among it.
    std::vector<std::string> corrected_there() {
        const Year year{there, YearSettings::read(there), Side::A};
        const auto figures = [&] {
            samples::Figures figures = samples::stored_figures(there);
            figures.merge(batch_wise_figures(there));
            return figures;
        };
        const samples::Figures before = figures();
        stock::cor_stk(year, {.lregen = true});
        stock::cor_bal(year);
        return samples::changed_figures(before, figures());
    }
    /// An item's figures there.
    Decimal there_item(int item, const std::string& column) {
        return there.value<Decimal>("SELECT " + column + " FROM product1 WHERE item_code = ?",
                                    {there_of("product1", "item_code", item)});
    }
    /// The stock of each batch of an item there on one side, in the order of the batches.
    std::vector<Decimal> there_batches(int item, const std::string& table) {
        return there.all<Decimal>("SELECT stock FROM " + table + " WHERE item_code = ? ORDER BY p_rec_no",
                                  {there_of("product1", "item_code", item)});
    }

    /// Each draw there: its kind, whether it takes from a batch that a godown move made, a bought one or
    /// none, and its quantity; by kind and quantity.
    std::vector<QString> draws_there() {
        return there.all<QString>("SELECT CONCAT(d.rec_type, '|', CASE WHEN p.rec_type = 'T' THEN 'moved' "
                                  "WHEN d.p_rec_no > 0 THEN 'bought' ELSE 'none' END, '|', d.quantity) "
                                  "FROM c_order3 d LEFT JOIN purch1 p ON p.p_rec_no = d.p_rec_no "
                                  "ORDER BY d.rec_type, d.quantity, d.s_rec_no");
    }
    /// 5 packs of Zinc bought there on 2 April, which a move of 10 to `godown` on 20 May took, waiting for 5:
    /// the batch that the move made.
    int moved_short_there(int godown) {
        const int zinc_there = there_of("product1", "item_code", zinc);
        books_there.purchase(there_of("led_dbf", "ledcode", supplier), "2025-04-02")
            .line(zinc_there, 5, "80.00", Gst{12})
            .batch("Z1", "122027", "120.00")
            .save();
        books_there.transfer(godown, "2025-05-20").line(zinc_there, 10).save();
        return there.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE to_cd = ?", {godown});
    }

    /// 10 packs of Zinc bought there on 1 June as Z2, and 5 of them sold on 20 June on no batch named.
    void sold_in_june_there() {
        const int zinc_there = there_of("product1", "item_code", zinc);
        books_there.purchase(there_of("led_dbf", "ledcode", supplier), "2025-06-01")
            .line(zinc_there, 10, "80.00", Gst{12})
            .batch("Z2")
            .save();
        books_there.sale(there_of("led_dbf", "ledcode", customer), "2025-06-20")
            .line(zinc_there, 5, "100.00", Gst{12})
            .set_line("batch", "")
            .save();
    }

    /// 50 packs of Zinc bought there on 2 April: their batch.
    int fifty_bought_there() {
        return books_there.purchase(there_of("led_dbf", "ledcode", supplier), "2025-04-02")
            .line(there_of("product1", "item_code", zinc), 50, "80.00", Gst{12})
            .batch("Z1", "122027")
            .save()
            .lines.front();
    }

    /// Exports May while another user there saves what `save` writes in a transaction of their own, which
    /// commits only once the copy has begun.
    void export_while_another_user_saves(const std::function<void(samples::Books&)>& save) {
        db::Connection other(there.endpoint(), there.database());
        samples::Books books_other{other};
        std::optional<db::Transaction> saving(std::in_place, other);
        save(books_other);
        std::exception_ptr failed;
        std::thread copy([&] {
            try {
                export_documents(here, there, may);
            } catch (...) {
                failed = std::current_exception();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        saving->commit();
        copy.join();
        ASSERT_FALSE(failed);
    }

    int supplier = twin_ledger("Veda Labs", true);
    int customer = twin_ledger("Asha Medicals", false);
    int zinc = twin_item("Zinc 20");
};

TEST_F(Export, CopiesThePeriodUnderTheTaggedCodesAndKeepsItsTotalsAndStockTrue) {
    const auto bought = books_here.purchase(supplier, "2025-05-02")
                            .line(zinc, 50, "80.00", Gst{12})
                            .free(5)
                            .batch("Z1", "122027", "120.00")
                            .cash("100.00")
                            .save();
    // A mark of an import that names a purchase, whose number is also a ledger's code.
    books_here.insert("oth_info", {{"ent_type", "PEXP"},
                                   {"src_type", "P"},
                                   {"src_rec_no", bought.key},
                                   {"data_code", customer},
                                   {"data_type", "P"}});
    books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).cash("200.00").save();
    books_here.sale_return(customer, "2025-05-20").line(zinc, 2, "100.00", Gst{12}).save();
    books_here.purchase(supplier, "2025-06-02").line(zinc, 5, "80.00", Gst{12}).save();

    // Side B rows left behind by documents deleted there hold keys that the copies must pass over.
    there.exec("INSERT INTO bsales (order_no) VALUES (500)");
    there.exec("INSERT INTO bpurchase (pno) VALUES (600)");

    ASSERT_EQ(untagged_for_export(here, may), QStringList{});
    const Exported done = export_documents(here, there, may);
    EXPECT_EQ(done.purchases, 2); // the goods taken back by the return stand on a purchase of their own
    EXPECT_EQ(done.sales, 1);
    EXPECT_EQ(done.returns, 1);

    const int supplier_there = there_of("led_dbf", "ledcode", supplier);
    const int customer_there = there_of("led_dbf", "ledcode", customer);
    const std::string bought_there = " WHERE inv_type <> 'G' AND pno <> 600";
    EXPECT_GT(there.value<int>("SELECT MIN(pno) FROM purchase"), 600);
    EXPECT_GT(there.value<int>("SELECT MIN(order_no) FROM c_order"), 500);
    EXPECT_EQ(there.all<Copied>("SELECT ledcode, vno, invval AS amount, cash FROM purchase" + bought_there),
              (std::vector<Copied>{{supplier_there, 0, bought.total, Decimal("100.00")}}));
    EXPECT_EQ(
        there.all<Copied>("SELECT ledcode, vno, invval AS amount, cash FROM bpurchase" + bought_there).size(),
        1u);
    EXPECT_FALSE(there.exists("SELECT 1 FROM oth_info WHERE ent_type = 'PEXP'"));
    const auto sale = there.first<Copied>("SELECT ledcode, total AS amount, cash, cs_cr FROM c_order");
    EXPECT_EQ(sale->ledcode, customer_there);
    EXPECT_EQ(sale->cash, Decimal());
    EXPECT_EQ(sale->cs_cr, 'C');
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM c_order1 WHERE item_code = ?",
                               {there_of("product1", "item_code", zinc)}),
              1);
    // The sale draws its 10 on the batch copied with it.
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no "
                               "WHERE p.batch = 'Z1' AND d.quantity = 10"),
              1);
    EXPECT_EQ(there.value<int>("SELECT ledcode FROM return1"), customer_there);

    // The copies were written as the entry screens write, so the triggers posted them and kept the stock.
    EXPECT_EQ(samples::stock_faults(there), std::vector<std::string>{});
    EXPECT_EQ(samples::ledger_faults(there), std::vector<std::string>{});

    // A second run copies the documents again.
    export_documents(here, there, may);
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM c_order"), 2);
}

/// A period that runs out of the tagged company's year, at either end, would write copies dated outside it:
/// it is refused with the date boxes' message, and nothing is written there.
TEST_F(Export, APeriodOutsideTheTaggedCompanysYearIsRefusedAndWritesNothing) {
    books_here.sale(customer, "2025-05-10").line(zinc, 1, "100.00").save();
    const auto before = table_checksums(there);
    for (const Period& period :
         {Period{day("2025-03-01"), day("2025-05-31")}, Period{day("2025-05-01"), day("2026-04-30")}}) {
        try {
            export_documents(here, there, period);
            ADD_FAILURE() << "exported to " << period.to.toString("dd/MM/yyyy").toStdString();
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), "Date is outside Financial Year");
        }
        EXPECT_EQ(table_checksums(there), before);
    }
}

TEST_F(Export, EachSaleLineAndItsTwinComeOverWithAllThatTheyHold) {
    books_here.purchase(supplier, "2025-05-02").line(zinc, 50, "80.00", Gst{12}).batch("Z1", "122027").save();
    const auto sold = books_here.sale(customer, "2025-05-10")
                          .line(zinc, 10, "100.00", Gst{12})
                          .set_line("mrp", "150.00")
                          .set_line("discount", "2.5")
                          .set_line("mark_chr", "M")
                          .set_line("free", "1")
                          .set_line("net_rate", "97.5")
                          .line(zinc, 4, "90.00", Gst{12})
                          .set_line("disc_per_amt", "3.60")
                          .save();
    // The twin of the first line holds other figures than its line, and a batch that differs from the
    // line's only by its letters' case and a trailing space.
    here.exec("UPDATE bsales1 SET quantity = 8, prd_amt = '800.00', batch = 'z1 ' WHERE s_rec_no = "
              "(SELECT MIN(s_rec_no) FROM c_order1 WHERE order_no = ?)",
              {sold.key});

    export_documents(here, there, may);
    // Every column that a copy takes, in the order of the lines.
    const std::string held =
        "SELECT CONCAT_WS('|', quantity, discount, ic, cst, sale_price, mrp, tax_o_free, exc_rate, boxsize, "
        "incl_tax, vat_on, tax_in_rt, case_qnt, casesize, rate_of, disc_amt, vat_amt, cst_amt, igst_amt, porder, "
        "qnt_unit, mark_chr, not_ef_stk, pr_vat_on, prd_amt, vat_eff, disc_per_amt, godown_no, scm_amt, free, "
        "deal, tot_qnt, exp_dt, HEX(batch), gst, oth_chr_am, oth_chr_pr, ad_chr_per_u, net_rate) FROM ";
    for (const std::string table : {"c_order1", "bsales1"}) {
        SCOPED_TRACE(table);
        const auto lines_here = here.all<QString>(held + table + " ORDER BY s_rec_no");
        ASSERT_EQ(lines_here.size(), 2u);
        EXPECT_EQ(there.all<QString>(held + table + " ORDER BY s_rec_no"), lines_here);
    }
    EXPECT_TRUE(there.exists("SELECT 1 FROM bsales1 WHERE quantity = 8 AND batch = BINARY 'z1 '"));
}

struct Batch {
    Decimal quantity;
    QString free;
    int boxsize = 0;
    Decimal stock;
    Decimal stock1;

    friend bool operator==(const Batch&, const Batch&) = default;
};
DB_ROW(Batch, quantity, free, boxsize, stock, stock1)

struct ItemStock {
    Decimal stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk;

    friend bool operator==(const ItemStock&, const ItemStock&) = default;
};
DB_ROW(ItemStock, stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk)

TEST_F(Export, BringsEachBatchInWithItsStockOnBothSidesAndTheItemsTotals) {
    books_here.purchase(supplier, "2025-05-02")
        .line(zinc, 20, "80.00", Gst{12})
        .free(2)
        .set_line("boxsize", 10)
        .set_line("casesize", "4")
        .line(zinc, 6, "80.00", Gst{12})
        .set_line("boxsize", 10)
        .set_line("casesize", "4")
        .no_stock()
        .line(zinc, 0, "80.00", Gst{12})
        .set_line("boxsize", 10)
        .save();

    export_documents(here, there, may);
    // The batches and their twins hold what they bring: 20 packs and 2 free of 10 units; the line that moves
    // no stock brings none, nor does the empty one.
    const std::vector<Batch> batches{{Decimal("20"), "2", 10, Decimal("22"), Decimal("220")},
                                     {Decimal("6"), "", 10, Decimal(), Decimal()},
                                     {Decimal(), "", 10, Decimal(), Decimal()}};
    const std::string columns = "SELECT quantity, free, boxsize, stock, stock1 FROM ";
    EXPECT_EQ(there.all<Batch>(columns + "purch1 ORDER BY p_rec_no"), batches);
    EXPECT_EQ(there.all<Batch>(columns + "bpurch1 ORDER BY p_rec_no"), batches);
    // Both sides count only the batch that moves stock, 22 packs in cases of 4.
    EXPECT_EQ(
        there.first<ItemStock>("SELECT stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk "
                               "FROM product1 WHERE item_code = ?",
                               {there_of("product1", "item_code", zinc)}),
        (ItemStock{Decimal("22"), Decimal("220"), Decimal("5.5"), Decimal("22"), Decimal("220"),
                   Decimal("5.5")}));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// The settings there by which a quantity sold on no batch moves the stock or leaves it alone.
struct ExportUnderSettings : Export, testing::WithParamInterface<const char*> {
    /// Copies April, May and June, each in a run of its own.
    void export_april_to_june() {
        for (const Period& month : {april, may, Period{day("2025-06-01"), day("2025-06-30")}})
            export_documents(here, there, month);
    }
    /// Zinc's batches there on both sides, in their order, and its stock on both sides.
    void expect_zinc_there(const std::vector<Decimal>& batches, const Decimal& stock) {
        EXPECT_EQ(there_batches(zinc, "purch1"), batches);
        EXPECT_EQ(there_batches(zinc, "bpurch1"), batches);
        EXPECT_EQ(there_item(zinc, "stock_qnt"), stock);
        EXPECT_EQ(there_item(zinc, "bstock_qnt"), stock);
    }
};

TEST_P(ExportUnderSettings, SalesDrawOnTheBatchesCopiedWithThemInPacksOrLooseUnits) {
    there.exec(std::string("UPDATE ac_dbf SET ") + GetParam());
    const int tablet = twin_item("Tablet", {{"boxsize", 10}});
    books_here.purchase(supplier, "2025-05-02")
        .line(zinc, 50, "80.00", Gst{12})
        .batch("Z1", "122027")
        .line(tablet, 20, "50.00", Gst{12})
        .batch("T1", "122027")
        .save();
    books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).save();
    books_here.sale(customer, "2025-05-11").retail().line(tablet, 25, "6.00", Gst{12}).save();

    export_documents(here, there, may);
    // 50 packs bought less 10 sold; 20 packs of 10 less 25 loose units, 2.5 packs.
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("40")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("40")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("40"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("40"));
    EXPECT_THAT(there_batches(tablet, "purch1"), ElementsAre(Decimal("17.5")));
    EXPECT_EQ(there_item(tablet, "stock_qnt"), Decimal("17.5"));
    EXPECT_EQ(there_item(tablet, "stock1_qnt"), Decimal("175"));
    EXPECT_EQ(there_item(tablet, "bstock_qnt"), Decimal("17.5"));
    // Books kept by batch number list each batch with what came in and went out: 25 loose units are 2.5
    // packs.
    if (there.exists("SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1")) {
        EXPECT_THAT(there.all<QString>("SELECT CONCAT_WS(' ', batch, rcvd_qnt, sale_qnt) FROM batch_stock "
                                       "ORDER BY batch"),
                    ElementsAre("T1 20.000 2.500", "Z1 50.000 10.000"));
    }
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_P(ExportUnderSettings, LinesOfAnEarlierExportTakeTheGoodsThatALaterOneBrings) {
    there.exec(std::string("UPDATE ac_dbf SET ") + GetParam());
    books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).set_line("batch", "").save();
    books_here.purchase_return(supplier, "2025-05-12").line(zinc, 3, "80.00", Gst{12}).save();
    books_here.purchase(supplier, "2025-06-02").line(zinc, 50, "80.00", Gst{12}).batch("Z1", "122027").save();

    export_documents(here, there, may);
    export_documents(here, there, {day("2025-06-01"), day("2025-06-30")});
    // The sale and the goods sent back in May found nothing there then; the batch of June gives them their
    // goods, as a rebuild gives them: 50 less 10 and 3.
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("37")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("37")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("37"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("37"));
    EXPECT_FALSE(there.exists("SELECT 1 FROM c_order3 WHERE p_rec_no = 0"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_P(ExportUnderSettings, ALineThereThatCopiesOfEarlierDaysLeaveShortIsDrawnAgainFromWhatIsLeft) {
    there.exec(std::string("UPDATE ac_dbf SET ") + GetParam());
    const int capsule = twin_item("Capsule", {{"boxsize", 12}});
    books_here.purchase(supplier, "2025-06-02")
        .line(capsule, 2, "80.00", Gst{12})
        .batch("C1", "122027")
        .save();
    books_here.sale(customer, "2025-06-05")
        .retail()
        .line(capsule, 5, "8.00", Gst{12})
        .set_line("batch", "")
        .save();
    books_here.sale(customer, "2025-06-20").line(capsule, 1, "90.00", Gst{12}).set_line("batch", "").save();
    books_here.sale(customer, "2025-05-10")
        .retail()
        .line(capsule, 5, "8.00", Gst{12})
        .set_line("batch", "")
        .save();
    books_here.sale(customer, "2025-05-11")
        .retail()
        .line(capsule, 2, "8.00", Gst{12})
        .set_line("batch", "")
        .save();

    export_documents(here, there, {day("2025-06-01"), day("2025-06-30")});
    export_documents(here, there, may);
    // By date, 5, 2 and 5 loose units take 0.417, 0.167 and 0.417 of the 2 packs, which leaves 0.999 packs
    // and the 12 loose units of a whole pack: the pack sold on 20 June takes all of it, as the rebuild draws
    // it, and the batch keeps 2 - 1.001 - 1 = -0.001 packs and 24 - 12 - 12 = 0 loose units. Drawn as the
    // runs came, the pack took the batch's last whole pack first and the loose units of May then left it
    // below nothing.
    EXPECT_THAT(there.all<QString>("SELECT CONCAT(d.p_rec_no > 0, '|', d.quantity) FROM c_order3 d JOIN "
                                   "c_order1 l ON l.s_rec_no = d.s_rec_no WHERE l.quantity = 1 ORDER BY "
                                   "d.p_rec_no DESC"),
                ElementsAre("1|1.000"));
    EXPECT_THAT(there_batches(capsule, "purch1"), ElementsAre(Decimal("-0.001")));
    EXPECT_THAT(there_batches(capsule, "bpurch1"), ElementsAre(Decimal("-0.001")));
    EXPECT_EQ(there.value<Decimal>("SELECT stock1 FROM purch1"), Decimal("0"));
    EXPECT_EQ(there_item(capsule, "stock_qnt"), Decimal("-0.001"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// Lines there of later days than the copies, which drew before the copies came.
struct LaterLines {
    const char* name;
    bool estimates_count;
    std::vector<Decimal> batches;
    Decimal item;
    std::vector<QString> draws;
};
void PrintTo(const LaterLines& lines, std::ostream* out) { *out << lines.name; }

struct LinesOfLaterDaysThere : Export, testing::WithParamInterface<LaterLines> {};

// Copies of earlier days than lines there come before those lines in the order of receipt and of the day, and
// the later lines are drawn again after them, as the tagged company's own rebuild draws them: so a check, the
// corrections and a regenerate change nothing.
TEST_P(LinesOfLaterDaysThere, DrawAgainAsTheTaggedCompanysRebuildDrawsThemAfterTheCopies) {
    const LaterLines& later = GetParam();
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int seller_there = there_of("led_dbf", "ledcode", supplier);
    if (later.estimates_count) {
        there.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
        // 5 bought on 1 June and sent back on 20 June; a sale of 5 on 10 May, which finds nothing here.
        books_there.purchase(seller_there, "2025-06-01")
            .line(zinc_there, 5, "80.00", Gst{12})
            .batch("Z2")
            .save();
        books_there.purchase_return(seller_there, "2025-06-20").line(zinc_there, 5, "80.00", Gst{12}).save();
        books_here.sale(customer, "2025-05-10").line(zinc, 5, "100.00", Gst{12}).set_line("batch", "").save();
    } else {
        // 10 bought on 1 June, 5 of them sold on 20 June; a purchase of 10 on 2 May.
        sold_in_june_there();
        books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z2").save();
    }

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(zinc, "purch1"), testing::ElementsAreArray(later.batches));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), testing::ElementsAreArray(later.batches));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), later.item);
    EXPECT_THAT(draws_there(), testing::ElementsAreArray(later.draws));
    const Year year{there, YearSettings::read(there), Side::A};
    const samples::Figures exported = samples::stored_figures(there);
    stock::cor_stk(year, {.lregen = false});
    EXPECT_THAT(samples::changed_figures(exported, samples::stored_figures(there)), IsEmpty());
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// The sale of 20 June takes the copy of 2 May, the earlier batch: 10 - 5 = 5, and the batch of 1 June keeps
// its 10; the item 15. Where estimates count, the copied sale of 10 May takes the 5 bought on 1 June, which
// leaves the goods sent back on 20 June without goods, and that lowers no item: 5 - 5 = 0. (Drawn as the
// documents came, the batches stood at 10 and 5, or the sale waited and the item stood at -5.)
INSTANTIATE_TEST_SUITE_P(
    Draws, LinesOfLaterDaysThere,
    testing::Values(
        LaterLines{"AnotherBatch", false, {Decimal("10"), Decimal("5")}, Decimal("15"), {"S|bought|5.000"}},
        LaterLines{
            "AnotherLineWithoutGoods", true, {Decimal()}, Decimal(), {"R|none|5.000", "S|bought|5.000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A draw there that the copies move is written over in its own row, which the online copy, having taken it
// before, then finds edited: one change in place of a deletion in the journal and a new row. There: 10 bought
// on 1 June and 5 of them sold on 20 June, all taken by the online copy; the copy of 2 May brings 10, which
// the sale takes. Its draw keeps its key, now on the copy's batch and marked 'E', and nothing is journalled.
TEST_F(Export, ADrawThereThatTheCopiesMoveIsOneEditForTheOnlineCopy) {
    sold_in_june_there();
    there.exec("UPDATE c_order3 SET online_status = 'I'");
    const int draw = there.value<int>("SELECT auto_id FROM c_order3");
    books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z2").save();

    export_documents(here, there, may);
    const int copied_batch = there.value<int>("SELECT MAX(p_rec_no) FROM purch1");
    EXPECT_THAT(there.all<QString>("SELECT CONCAT_WS('|', auto_id, p_rec_no, quantity, online_status) "
                                   "FROM c_order3"),
                ElementsAre(QString("%1|%2|5.000|E").arg(draw).arg(copied_batch)));
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM delete_log WHERE table_name = 'c_order3'"), 0);
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("10"), Decimal("5")));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// The draws that the copies move are written over on a thread of their own while the lines are replayed: a
// statement of theirs that fails fails the copy, which leaves nothing there, as any other statement of it
// does. The draw of June's sale moved onto the copy's batch (above), each statement failing in turn; once it
// runs through, the copy's batch holds 10 - 5 = 5 and June's its 10.
TEST_F(Export, AFailedWriteOfADrawThatTheCopiesMoveLeavesTheTaggedCompanyAsItWas) {
    sold_in_june_there();
    books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z2").save();
    fail_each_statement(there, [&] { export_documents(here, there, may); });
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("10"), Decimal("5")));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A line there whose draws the copies move keeps its rows: its new draw is written over the first of its own,
// and the row that it no longer needs takes a copy's draw, so that no row is journalled or added. There: 5 of
// Zinc bought on 1 April as Z1 and 10 on 1 June as Z2, and a sale of 8 on 20 June, which takes Z1's 5 and 3
// of Z2 on two rows, all taken by the online copy. The copied sale of 5 on 10 May takes Z1's 5, and June's
// sale then takes 8 of Z2: its first row holds Z2 8, its second the copy's Z1 5, both edited; Z1 5 - 5 = 0
// and Z2 10 - 8 = 2. (Written over in the order of the replay, the copy's draw took the first row and June's
// the second.)
TEST_F(Export, ALineThereWhoseDrawsTheCopiesMoveKeepsItsOwnRows) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int seller_there = there_of("led_dbf", "ledcode", supplier);
    const int z1 = books_there.purchase(seller_there, "2025-04-01")
                       .line(zinc_there, 5, "80.00", Gst{12})
                       .batch("Z1")
                       .save()
                       .lines.front();
    const int z2 = books_there.purchase(seller_there, "2025-06-01")
                       .line(zinc_there, 10, "80.00", Gst{12})
                       .batch("Z2")
                       .save()
                       .lines.front();
    const int june = books_there.sale(there_of("led_dbf", "ledcode", customer), "2025-06-20")
                         .line(zinc_there, 8, "100.00", Gst{12})
                         .set_line("batch", "")
                         .save()
                         .lines.front();
    const std::string draws =
        "SELECT CONCAT_WS('|', s_rec_no, p_rec_no, quantity, online_status) FROM c_order3 "
        "ORDER BY auto_id";
    ASSERT_THAT(there.all<QString>(draws), ElementsAre(QString("%1|%2|5.000").arg(june).arg(z1),
                                                       QString("%1|%2|3.000").arg(june).arg(z2)));
    const std::vector<int> rows = there.all<int>("SELECT auto_id FROM c_order3 ORDER BY auto_id");
    there.exec("UPDATE c_order3 SET online_status = 'I'");
    books_here.sale(customer, "2025-05-10").line(zinc, 5, "100.00", Gst{12}).set_line("batch", "").save();

    export_documents(here, there, may);
    const int copy = there.value<int>("SELECT MAX(s_rec_no) FROM c_order1");
    EXPECT_THAT(there.all<QString>(draws), ElementsAre(QString("%1|%2|8.000|E").arg(june).arg(z2),
                                                       QString("%1|%2|5.000|E").arg(copy).arg(z1)));
    EXPECT_EQ(there.all<int>("SELECT auto_id FROM c_order3 ORDER BY auto_id"), rows);
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM delete_log WHERE table_name = 'c_order3'"), 0);
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("0"), Decimal("2")));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A line there of an earlier day than the copies that found no goods takes the goods that they bring, as the
// last pass of a rebuild's allocation reaches goods of any later day, and the lines after it find what it
// leaves. There: a sale of 4 on 10 April that found nothing, and a sale of 5 on 20 May. The copy of 2 May
// brings 10: April's sale takes 4 of them and May's 5, and the batch keeps 10 - 4 - 5 = 1, the item 1. (The
// sale of April went on waiting before, and the batch kept 5.)
TEST_F(Export, ALineOfAnEarlierDayThereThatFoundNoGoodsTakesThoseOfTheCopies) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int buyer_there = there_of("led_dbf", "ledcode", customer);
    books_there.sale(buyer_there, "2025-04-10")
        .line(zinc_there, 4, "100.00", Gst{12})
        .set_line("batch", "")
        .save();
    books_there.sale(buyer_there, "2025-05-20")
        .line(zinc_there, 5, "100.00", Gst{12})
        .set_line("batch", "")
        .save();
    books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z1").save();

    export_documents(here, there, may);
    EXPECT_THAT(draws_there(), ElementsAre("S|bought|4.000", "S|bought|5.000"));
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("1")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("1")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("1"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Goods brought back there on a return line without a batch of its own (only another program writes one)
// stand in the batch that their sale drew on, and stay there through the copy's redraw: 50 bought there on 2
// April, 10 sold on 20 April, 4 of them brought back on 25 April; the copy sells 5 on 10 May, which takes the
// same batch: 50 - 10 + 4 - 5 = 39.
TEST_F(Export, GoodsBroughtBackThereWithoutABatchOfTheirOwnStayInTheBatchTheyLeft) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int buyer_there = there_of("led_dbf", "ledcode", customer);
    const int batch = fifty_bought_there();
    const int sold =
        books_there.sale(buyer_there, "2025-04-20").line(zinc_there, 10, "100.00", Gst{12}).save().lines[0];
    books_there.sale_return(buyer_there, "2025-04-25")
        .line(zinc_there, 4, "100.00", Gst{12})
        .set_line("sp_rec_no", sold)
        .set_line("ccode", YearSettings::read(there).inf.ccode)
        .set_line("p_rec_no", 0)
        .save();
    there.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    stock::cor_stk({there, YearSettings::read(there), Side::A}, {.lregen = true});
    ASSERT_EQ(there.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), Decimal("44"));
    books_here.sale(customer, "2025-05-10").line(zinc, 5, "100.00", Gst{12}).save();

    export_documents(here, there, may);
    EXPECT_EQ(there.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), Decimal("39"));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("39"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A line there of an earlier day that took, in the last pass of its allocation, goods of its own day that
// match it loosely takes the copies' goods of its batch number first, as a rebuild reaches the goods of every
// later day by its closer steps before its loosest. Batch by batch number (method 3) and MRP: there 10 of B5
// at MRP 120 bought on 1 April, and a sale of 5 of B7 at MRP 150 on 10 April, which only the loosest step
// lets take B5; the copy brings 10 of B7 on 2 May. The sale takes B7: B5 keeps 10, B7 10 - 5 = 5. (It kept B5
// before: 5 and 10.)
TEST_F(Export, ALineOfAnEarlierDayThereThatTookGoodsOfAnotherBatchTakesTheCopiesOfItsOwn) {
    there.exec("UPDATE ac_dbf SET stk_ded_mth = 3");
    const int zinc_there = there_of("product1", "item_code", zinc);
    books_there.purchase(there_of("led_dbf", "ledcode", supplier), "2025-04-01")
        .line(zinc_there, 10, "80.00", Gst{12})
        .batch("B5", "122027", "120.00")
        .save();
    books_there.sale(there_of("led_dbf", "ledcode", customer), "2025-04-10")
        .line(zinc_there, 5, "100.00", Gst{12})
        .batch("B7", "122027", "150.00")
        .save();
    // The books there stand where their rebuild puts them.
    stock::cor_stk({there, YearSettings::read(there), Side::A}, {.lregen = true});
    books_here.purchase(supplier, "2025-05-02")
        .line(zinc, 10, "80.00", Gst{12})
        .batch("B7", "122027", "150.00")
        .save();

    export_documents(here, there, may);
    EXPECT_THAT(there.all<QString>("SELECT CONCAT(p.batch, '|', d.quantity) FROM c_order3 d JOIN purch1 p "
                                   "ON p.p_rec_no = d.p_rec_no"),
                ElementsAre("B7|5.000"));
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("10"), Decimal("5")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("10"), Decimal("5")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("15"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A line there of a day before the copies that another program drew on another item's batch goes back onto
// its own item's batches, as a rebuild there puts it, and so does one left on the batch of a purchase there
// that was cancelled. There zinc's Z1 of 50 came on 1 April and iron's I1 of 20 on 2 April, and a bill of 6
// of zinc of 10 April stands on I1 (Z1 50, I1 14, or -6 cancelled); the copy brings 10 of zinc on 2 May. Z1
// keeps 50 - 6 = 44, the copy's batch 10, zinc 54, and I1 20, or 0 cancelled. (The bill stayed on I1 before:
// zinc 60, iron 14.)
struct ExportOfALineDrawnAcross : Export, testing::WithParamInterface<bool> {};

TEST_P(ExportOfALineDrawnAcross, ALineOfAnEarlierDayThereDrawnOnAnotherItemsBatchGoesBackToItsOwnItem) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int supplier_there = there_of("led_dbf", "ledcode", supplier);
    const int iron_there = books_there.item("Iron 20");
    const int z1 = books_there.purchase(supplier_there, "2025-04-01")
                       .line(zinc_there, 50, "80.00", Gst{12})
                       .batch("Z1", "122027")
                       .save()
                       .lines.front();
    const auto iron_bought = books_there.purchase(supplier_there, "2025-04-02")
                                 .line(iron_there, 20, "80.00", Gst{12})
                                 .batch("I1", "122027")
                                 .save();
    const int i1 = iron_bought.lines.front();
    const int bill = books_there.sale(there_of("led_dbf", "ledcode", customer), "2025-04-10")
                         .line(zinc_there, 6, "100.00", Gst{12})
                         .save()
                         .lines.front();
    const bool cancelled = GetParam();
    if (cancelled)
        books_there.cancel(iron_bought);
    there.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {i1, bill});
    const auto stock_of = [&](int batch) {
        return there.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch});
    };
    ASSERT_EQ(stock_of(z1), Decimal("50"));
    ASSERT_EQ(stock_of(i1), Decimal(cancelled ? "-6" : "14")) << "the draw as another program left it";
    books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z2").save();

    export_documents(here, there, may);
    const Decimal iron = cancelled ? Decimal("0") : Decimal("20");
    EXPECT_EQ(stock_of(z1), Decimal("44"));
    EXPECT_EQ(stock_of(i1), iron);
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("54"));
    EXPECT_EQ(there.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {iron_there}), iron);
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OnAnOpenOrACancelledBatch, ExportOfALineDrawnAcross, testing::Bool());

// A conversion there that found too little stock waits for the rest, and a rebuild draws it again after the
// lines of earlier days: a copied sale of 10 May takes the 2 packs that the conversion of 20 May held, and
// the conversion then waits for all 5 it takes out.
TEST_F(Export, ACopyOfAnEarlierDayTakesTheGoodsThatAConversionWaitingThereHeld) {
    books_here.purchase(supplier, "2025-04-02")
        .line(zinc, 10, "80.00", Gst{12})
        .batch("Z1", "122027", "120.00")
        .save();
    books_here.sale(customer, "2025-05-10").line(zinc, 2, "100.00", Gst{12}).save();
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int batch = books_there.purchase(there_of("led_dbf", "ledcode", supplier), "2025-04-03")
                          .line(zinc_there, 2, "80.00", Gst{12})
                          .batch("Z1", "122027", "120.00")
                          .save()
                          .batches.at(0);
    books_there.conversion("2025-05-20").line(zinc_there, 5, 10).from(batch, 2).from(0, 3).save();

    export_documents(here, there, may);
    EXPECT_THAT(there.all<QString>("SELECT CONCAT(rec_type, '|', p_rec_no = ?, '|', quantity) FROM c_order3 "
                                   "ORDER BY rec_type, p_rec_no",
                                   {batch}),
                ElementsAre("J|0|5.000", "S|1|2.000"));
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("0")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("0")));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Goods broken there that found no stock wait for it, and the batch copied in for an earlier day gives them
// their goods, as a rebuild draws them: of 10 packs of 10, 5 packs broken leave 5, and a retail breakage of
// a box and 5 loose units leaves 8.5.
TEST_F(Export, GoodsBrokenThereThatWaitForStockTakeTheGoodsACopyBrings) {
    const struct {
        bool retail;
        const char* drawn;
        const char* left;
    } cases[] = {{false, "R|1|5.000", "5"}, {true, "R|1|15.000", "8.5"}};
    for (const auto& [retail, drawn, left] : cases) {
        SCOPED_TRACE(retail ? "retail" : "in packs");
        const int item = twin_item(retail ? "Tablet" : "Capsule", {{"boxsize", 10}});
        const int item_there = there_of("product1", "item_code", item);
        books_here.purchase(supplier, "2025-05-02")
            .line(item, 10, "80.00", Gst{12})
            .batch("B1", "122027")
            .save();
        books_there.self_breakage("2025-05-20")
            .retail(retail)
            .line(item_there, 5, "8.00", Gst{12})
            .set_line("case_qnt", retail ? 1 : 0)
            .estimate()
            .save();

        export_documents(here, there, {day("2025-05-02"), day("2025-05-02")});
        EXPECT_THAT(
            there.all<QString>("SELECT CONCAT(d.rec_type, '|', d.p_rec_no > 0, '|', d.quantity) FROM "
                               "c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no WHERE l.item_code = ?",
                               {item_there}),
            ElementsAre(drawn));
        EXPECT_THAT(there_batches(item, "purch1"), ElementsAre(Decimal(left)));
        EXPECT_THAT(there_batches(item, "bpurch1"), ElementsAre(Decimal(left)));
        EXPECT_EQ(there_item(item, "stock_qnt"), Decimal(left));
        EXPECT_THAT(corrected_there(), IsEmpty());
    }
}

// A godown transfer there that found no stock waits for it, and the batch copied in for an earlier day gives
// it its goods, as a rebuild draws it again: the 10 packs move into the batch that it made, and a sale of 4
// in the other godown, waiting after it, takes them from there. The copied batch keeps 50 - 10 = 40, the
// moved one 10 - 4 = 6, and the item 46 on both sides.
TEST_F(Export, AGodownTransferThereThatWaitsForStockMovesTheGoodsACopyBrings) {
    books_here.purchase(supplier, "2025-05-02")
        .line(zinc, 50, "80.00", Gst{12})
        .batch("Z1", "122027", "120.00")
        .save();
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int depot = books_there.godown("DEPOT");
    books_there.transfer(depot, "2025-05-20").line(zinc_there, 10).estimate().save();
    books_there.sale(there_of("led_dbf", "ledcode", customer), "2025-05-25")
        .line(zinc_there, 4, "100.00", Gst{12})
        .set_line("godown_no", depot)
        .estimate()
        .save();

    export_documents(here, there, may);
    EXPECT_THAT(draws_there(), ElementsAre("S|moved|4.000", "T|bought|10.000"));
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("6"), Decimal("40")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("6"), Decimal("40")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("46"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("46"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Drawn again, a transfer there may find less than it moved before, and a line of the other godown that
// took what it moved then no longer fits: 5 packs there on 2 April, a transfer of 10 on 20 May that took
// them and waits for 5, and a sale of 5 in the other godown on 25 May that took those. A copied sale of 10
// May takes the 5 packs first; the transfer then finds none, and the sale of 25 May, which no longer fits,
// waits for its 5 as the rebuild's check draws it. Every batch stands at 0.
TEST_F(Export, ALineTakingWhatAWaitingTransferMovedWaitsWhenTheTransferFindsLess) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int depot = books_there.godown("DEPOT");
    moved_short_there(depot);
    books_there.sale(there_of("led_dbf", "ledcode", customer), "2025-05-25")
        .line(zinc_there, 5, "100.00", Gst{12})
        .set_line("godown_no", depot)
        .save();
    books_here.sale(customer, "2025-05-10").line(zinc, 5, "100.00", Gst{12}).set_line("batch", "").save();

    export_documents(here, there, may);
    EXPECT_THAT(draws_there(), ElementsAre("S|none|5.000", "S|bought|5.000", "T|none|10.000"));
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("0"), Decimal("0")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("0"), Decimal("0")));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// What a line there does with the goods that a waiting transfer moved into the depot, their batch given.
struct Onward {
    const char* name;
    void (*take)(Export& books, int moved);
    std::vector<const char*> draws;
    std::size_t batches; ///< How many there are, each at 0 after the export.
};

void PrintTo(const Onward& onward, std::ostream* out) { *out << onward.name; }

struct WhatAWaitingTransferMoved : Export, testing::WithParamInterface<Onward> {};

// What a waiting transfer there brought and a fully drawn line took no longer fits once the copies leave
// that transfer short: 5 packs there on 2 April, and a transfer of 10 to the depot on 20 May that took them
// and waits for 5. On 22 May those 5 go on to the store by a second transfer, after which a sale of 3 in the
// store on 25 May takes 3 of them, or a conversion in the depot uses them up. A copied sale of 10 May takes
// the 5 packs first, and the transfer of 20 May then finds none. The rebuild's check draws the transfer of 22
// May again at its own place, where it finds none, so the sale after it waits; the conversion waits too, as
// the check draws it again after all else. Every batch stands at 0: the depot's was left at 0 - 5 = -5, and
// the store's at 5 - 3 = 2.
TEST_P(WhatAWaitingTransferMoved, AndALineTookWaitsWhenThatTransferFindsLess) {
    const int moved = moved_short_there(books_there.godown("DEPOT"));
    GetParam().take(*this, moved);
    ASSERT_EQ(there.value<Decimal>("SELECT SUM(quantity) FROM c_order3 WHERE p_rec_no = ?", {moved}),
              Decimal("5"));
    books_here.sale(customer, "2025-05-10").line(zinc, 5, "100.00", Gst{12}).set_line("batch", "").save();

    export_documents(here, there, may);
    EXPECT_THAT(draws_there(), testing::ElementsAreArray(GetParam().draws));
    for (const std::string table : {"purch1", "bpurch1"})
        EXPECT_THAT(there_batches(zinc, table),
                    testing::AllOf(testing::Each(Decimal("0")), testing::SizeIs(GetParam().batches)));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("0"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("0"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WhatAWaitingTransferMoved,
    testing::Values(
        Onward{"MovedOnToTheStore",
               [](Export& books, int moved) {
                   const int zinc_there = books.there_of("product1", "item_code", books.zinc);
                   const int store = books.books_there.godown("STORE");
                   books.books_there.transfer(store, "2025-05-22").line(zinc_there, 5).from(moved).save();
                   books.books_there.sale(books.there_of("led_dbf", "ledcode", books.customer), "2025-05-25")
                       .line(zinc_there, 3, "100.00", Gst{12})
                       .set_line("godown_no", store)
                       .save();
               },
               {"S|none|3.000", "S|bought|5.000", "T|none|5.000", "T|none|10.000"},
               3},
        Onward{"ConvertedInTheDepot",
               [](Export& books, int moved) {
                   const int zinc_there = books.there_of("product1", "item_code", books.zinc);
                   books.books_there.conversion("2025-05-22").line(zinc_there, 5, 10).from(moved, 5).save();
               },
               {"J|none|5.000", "S|bought|5.000", "T|none|10.000"},
               2}),
    [](const testing::TestParamInfo<Onward>& info) { return std::string(info.param.name); });

// Goods that a transfer moves into a godown are there for the transfers of its day that the replay meets
// after it, not for those before it. Kept by batch number, Z1: 5 packs bought there on 2 April; on 20 May a
// transfer of 3 sends them to the depot, and a transfer of 10 back from the depot, which comes first, waits
// for all it moves. A copied purchase of 4 for the depot gives it those 4, and it waits for 6: the 3 packs
// that stand moved into the depot now came after it.
TEST_F(Export, AWaitingTransferDrawnAgainTakesNothingMovedInAfterItOnItsDay) {
    there.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int shop = books_there.godown("SHOP");
    const int depot = books_there.godown("DEPOT");
    const auto bought = books_there.purchase(there_of("led_dbf", "ledcode", supplier), "2025-04-02")
                            .line(zinc_there, 5, "80.00", Gst{12})
                            .batch("Z1", "122027", "120.00")
                            .save();
    books_there.transfer(depot, "2025-05-20").line(zinc_there, 3).from(bought.batches.at(0)).save();
    books_there.transfer(shop, "2025-05-20")
        .line(zinc_there, 10)
        .estimate()
        .set_line("batch", "Z1")
        .set_line("mrp", "120.00")
        .set_line("from_cd", depot)
        .save();
    books_here.purchase(supplier, "2025-05-02")
        .line(zinc, 4, "80.00", Gst{12})
        .batch("Z1", "122027", "120.00")
        .set_line("godown_no", depot)
        .save();

    export_documents(here, there, may);
    EXPECT_THAT(
        there.all<QString>("SELECT CONCAT(l.quantity, '|', CASE WHEN p.rec_type = 'T' THEN 'moved' "
                           "WHEN d.p_rec_no > 0 THEN 'bought' ELSE 'none' END, '|', d.quantity) "
                           "FROM c_order3 d JOIN gud_tran l ON l.t_rec_no = d.s_rec_no LEFT JOIN purch1 p "
                           "ON p.p_rec_no = d.p_rec_no ORDER BY l.quantity, d.quantity"),
        ElementsAre("3.000|bought|3.000", "10.000|bought|4.000", "10.000|none|6.000"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Goods sold from a batch that a godown move made come there out of the purchase's own batch, which holds
// the moved goods too, under every setting. 50 bought on 2 May, 20 moved to another godown on 5 May and 5 of
// those sold on 10 May: here 30 and 15, there 50 - 5 = 45, the item 45 on both sides.
TEST_P(ExportUnderSettings, GoodsSoldFromAMovedBatchComeThereOutOfThePurchasesBatch) {
    there.exec(std::string("UPDATE ac_dbf SET ") + GetParam());
    books_here.godown("MAIN");
    const int depot = books_here.godown("DEPOT");
    const auto bought = books_here.purchase(supplier, "2025-05-02")
                            .line(zinc, 50, "80.00", Gst{12})
                            .batch("Z1", "122027")
                            .save();
    books_here.transfer(depot, "2025-05-05").line(zinc, 20).from(bought.lines.front()).save();
    const int moved = here.value<int>("SELECT n_p_rec_no FROM gud_tran");
    books_here.sale(customer, "2025-05-10")
        .line(zinc, 5, "100.00", Gst{12})
        .set_line("godown_no", depot)
        .from(moved)
        .save();
    ASSERT_THAT(here.all<Decimal>("SELECT stock FROM purch1 ORDER BY p_rec_no"),
                ElementsAre(Decimal("30"), Decimal("15")));

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("45")));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("45")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("45"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("45"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Lines are drawn within their own godown only while the books hold batches in more than one, so the copy
// that brings the first batch of a second godown there changes how every earlier line draws, of every item.
// Sales of 20 April in the depot: 4 Zinc and 3 Tablet. Bought into the main godown on 2 May: 10 Zinc as Z1
// and 10 Tablet as T1; into the depot on 2 June: 10 Zinc as Z2. April, May and June go over in turn: in
// May, with one godown there, both sales take the goods of 2 May. Once June brings the depot's batch, the
// rebuild draws the Zinc sale on Z2, the depot's, so Z1 keeps 10 and Z2 10 - 4 = 6, the item 16; the Tablet
// sale, by batch number, takes no batch of another godown and waits, so T1 keeps 10 and the item 10 - 3 = 7,
// while by item it takes T1 as any batch in the last step, 10 - 3 = 7.
TEST_P(ExportUnderSettings, TheCopyThatBringsASecondGodownDrawsEveryLineThereWithinItsOwn) {
    there.exec(std::string("UPDATE ac_dbf SET ") + GetParam());
    const int main = books_here.godown("MAIN");
    const int depot = books_here.godown("DEPOT");
    const int tablet = twin_item("Tablet");
    samples::Entry sold = books_here.sale(customer, "2025-04-20");
    samples::Entry bought = books_here.purchase(supplier, "2025-05-02");
    for (const auto& [item, quantity, number] : {std::tuple{zinc, 4, "Z1"}, {tablet, 3, "T1"}}) {
        sold.line(item, quantity, "100.00", Gst{12}).set_line("batch", "").set_line("godown_no", depot);
        bought.line(item, 10, "80.00", Gst{12}).batch(number, "122027").set_line("godown_no", main);
    }
    sold.save();
    bought.save();
    books_here.purchase(supplier, "2025-06-02")
        .line(zinc, 10, "80.00", Gst{12})
        .batch("Z2", "122027")
        .set_line("godown_no", depot)
        .save();

    export_april_to_june();
    const bool by_batch_number = there.exists("SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1");
    expect_zinc_there({Decimal("10"), Decimal("6")}, Decimal("16"));
    EXPECT_THAT(there_batches(tablet, "purch1"), ElementsAre(Decimal(by_batch_number ? "10" : "7")));
    EXPECT_THAT(there_batches(tablet, "bpurch1"), ElementsAre(Decimal(by_batch_number ? "10" : "7")));
    EXPECT_EQ(there_item(tablet, "stock_qnt"), Decimal("7"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// The last pass of a line's allocation walks the goods of every day for a batch of its godown before it
// takes any batch, so a line there that took another godown's goods in that pass takes first a batch of its
// own godown that a later copy brings. A sale of 4 Zinc in the main godown on 10 April; bought on 2 May 10
// Zinc into the depot as D1 and 10 Tablet into the main godown; on 2 June 10 Zinc into the main godown as
// M1. April, May and June go over in turn: in May the sale takes 4 of D1, the only Zinc; once June brings
// M1 it takes M1's, as the rebuild draws it, so D1 keeps 10 and M1 10 - 4 = 6, the item 16. By batch number
// the sale never takes D1, and takes M1 once it comes.
TEST_P(ExportUnderSettings, ALineThatTookAnotherGodownsGoodsTakesThoseOfItsOwnThatALaterCopyBrings) {
    there.exec(std::string("UPDATE ac_dbf SET ") + GetParam());
    const int main = books_here.godown("MAIN");
    const int depot = books_here.godown("DEPOT");
    const int tablet = twin_item("Tablet");
    books_here.sale(customer, "2025-04-10")
        .line(zinc, 4, "100.00", Gst{12})
        .set_line("batch", "")
        .set_line("godown_no", main)
        .save();
    for (const auto& [date, item, number, godown] : {std::tuple{"2025-05-02", zinc, "D1", depot},
                                                     {"2025-05-02", tablet, "T1", main},
                                                     {"2025-06-02", zinc, "M1", main}})
        books_here.purchase(supplier, date)
            .line(item, 10, "80.00", Gst{12})
            .batch(number, "122027")
            .set_line("godown_no", godown)
            .save();

    export_april_to_june();
    expect_zinc_there({Decimal("10"), Decimal("6")}, Decimal("16"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Estimates, ExportUnderSettings,
                         testing::Values("adj_est_sl_pur = 'N', stk_ded_mth = 0",
                                         "adj_est_sl_pur = 'Y', stk_ded_mth = 0", "stk_ded_mth = -1"));

TEST_F(Export, CopiesStandUnsettledThereSinceWhatSettledThemStaysHere) {
    const auto bought =
        books_here.purchase(supplier, "2025-05-02").line(zinc, 50, "80.00", Gst{12}).cash("100.00").save();
    books_here.payment(supplier, "2025-05-03", "500.00").settles(bought, "500.00").save();
    const auto sold =
        books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).cash("200.00").save();
    books_here.receipt(customer, "2025-05-11", "300.00").settles(sold, "300.00").save();
    const auto later = books_here.sale(customer, "2025-05-19").line(zinc, 5, "100.00", Gst{12}).save();
    books_here.sale_return(customer, "2025-05-20")
        .line(zinc, 2, "100.00", Gst{12})
        .settles(later, "224.00")
        .save();
    ASSERT_GE(here.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}),
              Decimal("500.00"));
    ASSERT_EQ(here.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {sold.key}),
              Decimal("300.00"));
    ASSERT_EQ(here.value<Decimal>("SELECT adj_amt FROM return1"), Decimal("224.00"));

    export_documents(here, there, may);
    // The payments, receipts and settlements stay here: nothing is paid on the purchase beyond the 100 cash
    // that it keeps, the sales are credit sales that nothing has settled, and the note is set against
    // nothing.
    EXPECT_EQ(there.value<Decimal>("SELECT cash FROM purchase WHERE inv_type <> 'G'"), Decimal("100.00"));
    EXPECT_THAT(there.all<Decimal>("SELECT paid_amt FROM purchase UNION ALL SELECT paid_amt FROM c_order "
                                   "UNION ALL SELECT paid_amt FROM bsales"),
                testing::Each(Decimal()));
    EXPECT_EQ(there.value<Decimal>("SELECT adj_amt FROM return1"), Decimal());
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_F(Export, ASaleOnNoBatchThereLowersTheStockWhereEstimatesCount) {
    books_here.purchase(supplier, "2025-04-02").line(zinc, 50, "80.00", Gst{12}).batch("Z1", "122027").save();
    books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).save();
    there.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");

    export_documents(here, there, may);
    // The purchase of April is not copied, so the 10 sold find no batch there.
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("-10"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal());
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_F(Export, ReturnsTakeBackOrOutWhatTheirKindAndStateSay) {
    const int salt = twin_item("Salt 1");
    books_here.purchase(supplier, "2025-05-02")
        .line(zinc, 50, "80.00", Gst{12})
        .batch("Z1", "122027")
        .line(salt, 50, "20.00", Gst{12})
        .batch("S1", "122027")
        .save();
    books_here.sale_return(customer, "2025-05-20").line(zinc, 2, "100.00", Gst{12}).save();
    books_here.cancel(books_here.sale_return(customer, "2025-05-21").line(zinc, 1, "100.00", Gst{12}).save());
    books_here.purchase_return(supplier, "2025-05-22").line(salt, 2, "20.00", Gst{12}).save();
    books_here.self_breakage("2025-05-23").line(salt, 4, "20.00", Gst{12}).save();

    export_documents(here, there, may);
    // 50 bought and 2 taken back: the return there names the batch that holds them. The cancelled return
    // took nothing back.
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("52"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("52"));
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM return2 l JOIN purch1 p ON p.p_rec_no = l.p_rec_no "
                               "WHERE p.rec_type = 'G' AND p.stock = 2"),
              1);
    // 50 less 2 sent back and 4 broken, which are broken stock.
    EXPECT_THAT(there_batches(salt, "purch1"), ElementsAre(Decimal("44")));
    EXPECT_EQ(there_item(salt, "stock_qnt"), Decimal("44"));
    EXPECT_EQ(there_item(salt, "brk_stock"), Decimal("4"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A write-off names the batch it takes, and its copy names that batch's copy, so that the tagged company
// draws it there and not on an older batch of the same number. Two purchases bring S1 10 on 2 May and S1 5,
// expiring, on 5 May; the 5 are written off on 10 May. There, as here after a regenerate: 10 and 5 - 5 = 0,
// broken stock 5. (Named by number alone the copy took the older batch: 5 and 5.)
TEST_F(Export, AWriteOffTakesThereTheCopyOfTheBatchItTookHere) {
    const int salt = twin_item("Salt 1");
    books_here.purchase(supplier, "2025-05-02").line(salt, 10, "20.00", Gst{12}).batch("S1", "122027").save();
    const int expiring = books_here.purchase(supplier, "2025-05-05")
                             .line(salt, 5, "20.00", Gst{12})
                             .batch("S1", "062025")
                             .save()
                             .lines.front();
    books_here.self_breakage("2025-05-10").line(salt, 5, "20.00", Gst{12}).from(expiring).save();
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {expiring}), Decimal());

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(salt, "purch1"), ElementsAre(Decimal("10"), Decimal()));
    EXPECT_EQ(there_item(salt, "stock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(salt, "brk_stock"), Decimal("5"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A batch copied by the export of an earlier month is known there by its purchase and place: a write-off of
// it in a later month takes that copy, not the older batch of its number. S1 10 bought on 2 April and S1 5,
// expiring, on 5 April, April exported; the 5 written off on 10 May, May exported. There: 10 and 5 - 5 = 0,
// the item 10, broken stock 5. (Named by number alone the copy took the older batch: 5 and 5.)
TEST_F(Export, AWriteOffOfABatchThatAnEarlierExportCopiedTakesThereThatCopy) {
    const int salt = twin_item("Salt 1");
    books_here.purchase(supplier, "2025-04-02").line(salt, 10, "20.00", Gst{12}).batch("S1", "122027").save();
    const int expiring = books_here.purchase(supplier, "2025-04-05")
                             .line(salt, 5, "20.00", Gst{12})
                             .batch("S1", "062025")
                             .save()
                             .lines.front();
    export_documents(here, there, april);
    books_here.self_breakage("2025-05-10").line(salt, 5, "20.00", Gst{12}).from(expiring).save();

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(salt, "purch1"), ElementsAre(Decimal("10"), Decimal()));
    EXPECT_THAT(there_batches(salt, "bpurch1"), ElementsAre(Decimal("10"), Decimal()));
    EXPECT_EQ(there_item(salt, "stock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(salt, "brk_stock"), Decimal("5"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A write-off of a batch bought after its own day, with the months exported in order: its copy, made when its
// batch was not there yet, names that batch's copy once a later export brings it, and is drawn there as here.
// S1 10 bought on 2 May, S1 5 (expiring) bought on 5 June, and those 5 written off on 20 May; May exported,
// then June. There, as here: 10 and 5 - 5 = 0, the item 10, broken stock 5. (The copy went on naming none and
// took the batch of May: 5 and 5.)
TEST_F(Export, AWriteOffOfABatchThatALaterExportBringsTakesThereThatCopy) {
    const int salt = twin_item("Salt 1");
    books_here.purchase(supplier, "2025-05-02").line(salt, 10, "20.00", Gst{12}).batch("S1", "122027").save();
    const int expiring = books_here.purchase(supplier, "2025-06-05")
                             .line(salt, 5, "20.00", Gst{12})
                             .batch("S1", "062026")
                             .save()
                             .lines.front();
    books_here.self_breakage("2025-05-20").line(salt, 5, "20.00", Gst{12}).from(expiring).save();
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {expiring}), Decimal());

    export_documents(here, there, may);
    export_documents(here, there, {day("2025-06-01"), day("2025-06-30")});
    EXPECT_THAT(there_batches(salt, "purch1"), ElementsAre(Decimal("10"), Decimal()));
    EXPECT_THAT(there_batches(salt, "bpurch1"), ElementsAre(Decimal("10"), Decimal()));
    EXPECT_EQ(there_item(salt, "stock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(salt, "brk_stock"), Decimal("5"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A customer's goods brought back, without a batch of their own, from a sale of a month exported after the
// return's: the return's copy names the sale line's copy once that is made, and the goods come there into its
// batches; a return exported twice stands twice there, and each copy is named. Z1 20 bought on 2 April, 10
// sold on 10 May and 4 of them back on 3 June; June exported first, once or twice, then April and May, or
// April to June, which copies the return again with its sale. There, as here, 20 - 10 + 4 = 14, and with the
// return copied twice 20 - 10 + 4 + 4 = 18. (The copy went on naming none: 10; exported twice, only the later
// copy was named: 14; copied again with its sale, only the new copy was named: 14.)
struct JuneExported {
    const char* name;
    int times;
    int left;
    int copies;                         ///< Of the return there, each naming the sale line's copy.
    const char* then_to = "2025-05-31"; ///< The last day of the run from April that follows.
};
void PrintTo(const JuneExported& june, std::ostream* out) { *out << june.name; }

struct GoodsBroughtBackFromASaleThatALaterExportBrings : Export,
                                                         ::testing::WithParamInterface<JuneExported> {};

TEST_P(GoodsBroughtBackFromASaleThatALaterExportBrings, ComeThereIntoItsBatches) {
    books_here.purchase(supplier, "2025-04-02").line(zinc, 20, "80.00", Gst{12}).batch("Z1", "122027").save();
    const int sold =
        books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).save().lines.front();
    books_here.sale_return(customer, "2025-06-03")
        .line(zinc, 4, "100.00", Gst{12})
        .set_line("sp_rec_no", sold)
        .set_line("ccode", here.value<int>("SELECT ccode FROM compinfo"))
        .set_line("p_rec_no", 0)
        .save();
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}),
              Decimal("14"));

    for (int run = 0; run < GetParam().times; ++run)
        export_documents(here, there, {day("2025-06-01"), day("2025-06-30")});
    export_documents(here, there, {day("2025-04-01"), day(GetParam().then_to)});
    const Decimal left(GetParam().left);
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(left));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), left);
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), left);
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM return2 l JOIN c_order1 c ON c.s_rec_no = l.sp_rec_no "
                               "AND c.quantity = 10 WHERE l.ccode = (SELECT ccode FROM compinfo)"),
              GetParam().copies);
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Export, GoodsBroughtBackFromASaleThatALaterExportBrings,
                         testing::Values(JuneExported{"once", 1, 14, 1}, JuneExported{"twice", 2, 18, 2},
                                         JuneExported{"again_with_its_sale", 1, 18, 2, "2025-06-30"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A write-off of a batch that the year's carry brought names there the batch that the carry there made of the
// batch's copy, known by the terms of the purchase that first brought it. Here S1 10 carried, first bought on
// invoice V-7 of 20 February; there S1 5 carried of its own (invoice T-1 of 10 January), then S1 10 carried
// of the copy of V-7. 4 written off here on 10 May, May exported. There: 5 and 10 - 4 = 6, broken stock 4.
// (The copy named none and took the older batch of its number: 1 and 10.)
TEST_F(Export, AWriteOffOfACarriedBatchTakesThereTheBatchCarriedOfItsCopy) {
    const int salt = twin_item("Salt 1");
    const int salt_there = there_of("product1", "item_code", salt);
    const auto carried = [](samples::Books& books, db::Connection& db, int item, int quantity, int party,
                            const char* invoice, const char* bought) {
        const int line = books.opening_stock()
                             .line(item, quantity, "20.00", Gst{12})
                             .batch("S1", "122027")
                             .save()
                             .lines.front();
        db.exec("INSERT INTO l_y_stk (f_p_rec_no, t_p_rec_no, item_code, ledcode, invno, invrcvdt, invsedt) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {900 + line, line, item, party, invoice, day(bought), day(bought)});
        return line;
    };
    const int seller_there = there_of("led_dbf", "ledcode", supplier);
    carried(books_there, there, salt_there, 5, seller_there, "T-1", "2025-01-10");
    carried(books_there, there, salt_there, 10, seller_there, "V-7", "2025-02-20");
    const int batch = carried(books_here, here, salt, 10, supplier, "V-7", "2025-02-20");
    books_here.self_breakage("2025-05-10").line(salt, 4, "20.00", Gst{12}).from(batch).save();

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(salt, "purch1"), ElementsAre(Decimal("5"), Decimal("6")));
    EXPECT_THAT(there_batches(salt, "bpurch1"), ElementsAre(Decimal("5"), Decimal("6")));
    EXPECT_EQ(there_item(salt, "stock_qnt"), Decimal("11"));
    EXPECT_EQ(there_item(salt, "brk_stock"), Decimal("4"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A line that names the batch that a godown move made names there the copy of the batch whose goods the move
// took: the move is not copied, and there its goods stand in that batch. Here S1 10 bought on 2 April and S1
// 10 (another expiry) on 5 April, 6 of the second moved to another godown on 6 April; 3 of the moved goods
// written off on 10 May and 1 sent back broken on 12 May, both naming the moved batch. Whichever order the
// months are exported in, here as saved 10, 4 and 6 - 3 = 3, there: 10 and 10 - 3 = 7, the item 17, broken
// stock 3 - 1 = 2, and the broken goods sent back name the line of 5 April. (Both copies named none: the
// write-off took the older batch, 7 and 10.)
struct MovedOrder {
    const char* name;
    std::vector<Period> runs;
};
void PrintTo(const MovedOrder& order, std::ostream* out) { *out << order.name; }

struct GoodsOfAMovedBatch : Export, ::testing::WithParamInterface<MovedOrder> {};

TEST_P(GoodsOfAMovedBatch, NameThereTheCopyOfTheBatchThatTheyWereMovedFrom) {
    const int salt = twin_item("Salt 1");
    books_here.godown("MAIN");
    const int depot = books_here.godown("DEPOT");
    books_here.purchase(supplier, "2025-04-02").line(salt, 10, "20.00", Gst{12}).batch("S1", "122027").save();
    const int later = books_here.purchase(supplier, "2025-04-05")
                          .line(salt, 10, "20.00", Gst{12})
                          .batch("S1", "062027")
                          .save()
                          .lines.front();
    books_here.transfer(depot, "2025-04-06").line(salt, 6).from(later).save();
    const int moved = here.value<int>("SELECT n_p_rec_no FROM gud_tran");
    books_here.self_breakage("2025-05-10").line(salt, 3, "20.00", Gst{12}).from(moved).save();
    books_here.damage_return(supplier, "2025-05-12")
        .line(salt, 1, "20.00", Gst{12})
        .set_line("sp_rec_no", moved)
        .save();
    ASSERT_THAT(here.all<Decimal>("SELECT stock FROM purch1 ORDER BY p_rec_no"),
                ElementsAre(Decimal("10"), Decimal("4"), Decimal("3")));

    for (const Period& run : GetParam().runs)
        export_documents(here, there, run);
    EXPECT_THAT(there_batches(salt, "purch1"), ElementsAre(Decimal("10"), Decimal("7")));
    EXPECT_THAT(there_batches(salt, "bpurch1"), ElementsAre(Decimal("10"), Decimal("7")));
    EXPECT_EQ(there_item(salt, "stock_qnt"), Decimal("17"));
    EXPECT_EQ(there_item(salt, "brk_stock"), Decimal("2"));
    EXPECT_THAT(
        there.all<QString>("SELECT CONCAT(r.salepur, '|', COALESCE(h.invrcvdt, 'none')) FROM return2 l "
                           "JOIN return1 r ON r.return_no = l.return_no LEFT JOIN purch1 b ON "
                           "b.p_rec_no = l.sp_rec_no LEFT JOIN purchase h ON h.pno = b.pno ORDER BY "
                           "r.date"),
        ElementsAre("G|20250405", "M|20250405"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Export, GoodsOfAMovedBatch,
                         testing::Values(MovedOrder{"in_one_run", {{day("2025-04-01"), day("2025-05-31")}}},
                                         MovedOrder{"april_first",
                                                    {{day("2025-04-01"), day("2025-04-30")},
                                                     {day("2025-05-01"), day("2025-05-31")}}},
                                         MovedOrder{"may_first",
                                                    {{day("2025-05-01"), day("2025-05-31")},
                                                     {day("2025-04-01"), day("2025-04-30")}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A move's batch keeps the number of the purchase whose batch the move first drew on when it was saved, and a
// later correction may draw the move on an older batch. Here S1 10 bought on 28 April and S1 10 on 2 May; 6
// moved on 3 May from the second, then drawn on the first; 3 of the moved goods written off on 10 June. June
// exported first, then April, then May. There, beside S1 5 carried of its own, the write-off names the copy
// of the line of 28 April, which holds the moved goods: 5, 10 - 3 = 7 and 10. (It named none and took the
// carried batch: 2, 10 and 10.)
TEST_F(Export, GoodsOfABatchMovedFromAnotherPurchaseNameThereTheBatchThatTheMoveDrewOn) {
    const int salt = twin_item("Salt 1");
    const int salt_there = there_of("product1", "item_code", salt);
    books_here.godown("MAIN");
    const int depot = books_here.godown("DEPOT");
    const int first = books_here.purchase(supplier, "2025-04-28")
                          .line(salt, 10, "20.00", Gst{12})
                          .batch("S1", "122027")
                          .save()
                          .lines.front();
    const int second = books_here.purchase(supplier, "2025-05-02")
                           .line(salt, 10, "20.00", Gst{12})
                           .batch("S1", "062027")
                           .save()
                           .lines.front();
    books_here.transfer(depot, "2025-05-03").line(salt, 6).from(second).save();
    const int moved = here.value<int>("SELECT n_p_rec_no FROM gud_tran");
    here.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'T'", {first});
    books_here.self_breakage("2025-06-10").line(salt, 3, "20.00", Gst{12}).from(moved).save();
    stock::cor_stk(company.year(), {.lregen = false});
    ASSERT_THAT(here.all<Decimal>("SELECT stock FROM purch1 ORDER BY p_rec_no"),
                ElementsAre(Decimal("4"), Decimal("10"), Decimal("3")));
    books_there.opening_stock().line(salt_there, 5, "20.00", Gst{12}).batch("S1", "122027").save();

    for (const Period& run : {Period{day("2025-06-01"), day("2025-06-30")}, april, may})
        export_documents(here, there, run);
    EXPECT_THAT(there_batches(salt, "purch1"), ElementsAre(Decimal("5"), Decimal("7"), Decimal("10")));
    EXPECT_EQ(there_item(salt, "stock_qnt"), Decimal("22"));
    EXPECT_EQ(there.value<QString>("SELECT COALESCE(h.invrcvdt, 'none') FROM return2 l LEFT JOIN purch1 b ON "
                                   "b.p_rec_no = l.sp_rec_no LEFT JOIN purchase h ON h.pno = b.pno"),
              "20250428");
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Goods sent back to a supplier name there the copy of the purchase line that they came on, whichever export
// copied it, and the year there. Zinc bought on 2 April (copied in April) and on 5 May: the April line named
// by a return, the May one by a return and by a breakage sent back. (Copied, they named none.)
TEST_F(Export, GoodsSentBackNameThereTheCopyOfTheirPurchaseLine) {
    const int april_line = books_here.purchase(supplier, "2025-04-02")
                               .line(zinc, 20, "80.00", Gst{12})
                               .batch("Z1", "122027")
                               .save()
                               .lines.front();
    export_documents(here, there, april);
    const int may_line = books_here.purchase(supplier, "2025-05-05")
                             .line(zinc, 20, "80.00", Gst{12})
                             .batch("Z1")
                             .save()
                             .lines.front();
    const int ccode_here = here.value<int>("SELECT ccode FROM compinfo");
    const auto send_back = [&](samples::Entry entry, int line) {
        entry.line(zinc, 2, "80.00", Gst{12})
            .from(line)
            .set_line("sp_rec_no", line)
            .set_line("ccode", ccode_here)
            .save();
    };
    send_back(books_here.purchase_return(supplier, "2025-05-10"), april_line);
    send_back(books_here.purchase_return(supplier, "2025-05-11"), may_line);
    send_back(books_here.damage_return(supplier, "2025-05-12"), may_line);

    export_documents(here, there, may);
    const int ccode_there = there.value<int>("SELECT ccode FROM compinfo");
    EXPECT_THAT(
        there.all<QString>("SELECT CONCAT(r.date, '|', COALESCE(h.invrcvdt, 'none'), '|', l.ccode) FROM "
                           "return2 l JOIN return1 r ON r.return_no = l.return_no LEFT JOIN purch1 b "
                           "ON b.p_rec_no = l.sp_rec_no AND b.item_code = l.item_code LEFT JOIN "
                           "purchase h ON h.pno = b.pno ORDER BY r.date"),
        ElementsAre(QString("20250510|20250402|%1").arg(ccode_there),
                    QString("20250511|20250505|%1").arg(ccode_there),
                    QString("20250512|20250505|%1").arg(ccode_there)));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A customer's goods brought back on a line without a batch of its own come there into the batches of the
// copy of the sale line that they name, whichever export copied it. Z1 20 bought on 2 April and 10 sold on 10
// April, April exported; 4 of those back on 3 May, 5 sold on 5 May and 1 of them back on 20 May, May
// exported. There, as here: 20 - 10 + 4 - 5 + 1 = 10. (Copied, the lines named no sale: 5.)
TEST_F(Export, GoodsBroughtBackWithoutABatchComeThereIntoTheBatchesOfTheirSale) {
    books_here.purchase(supplier, "2025-04-02").line(zinc, 20, "80.00", Gst{12}).batch("Z1", "122027").save();
    const auto sold = [&](const char* date, int quantity) {
        return books_here.sale(customer, date).line(zinc, quantity, "100.00", Gst{12}).save().lines.front();
    };
    const int ccode_here = here.value<int>("SELECT ccode FROM compinfo");
    const auto bring_back = [&](const char* date, int sale_line, int quantity) {
        books_here.sale_return(customer, date)
            .line(zinc, quantity, "100.00", Gst{12})
            .set_line("sp_rec_no", sale_line)
            .set_line("ccode", ccode_here)
            .set_line("p_rec_no", 0)
            .save();
    };
    const int in_april = sold("2025-04-10", 10);
    export_documents(here, there, april);
    bring_back("2025-05-03", in_april, 4);
    bring_back("2025-05-20", sold("2025-05-05", 5), 1);
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}),
              Decimal("10"));

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("10")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("10"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_F(Export, ACancelledPurchaseAndALineWithoutStockBringNoneOnEitherSide) {
    books_here.purchase(supplier, "2025-05-02").line(zinc, 20, "80.00", Gst{12}).save();
    books_here.cancel(books_here.purchase(supplier, "2025-05-03").line(zinc, 9, "80.00", Gst{12}).save());
    books_here.purchase(supplier, "2025-05-04").line(zinc, 6, "80.00", Gst{12}).no_stock().save();

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("20"), Decimal(), Decimal()));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal("20"), Decimal(), Decimal()));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("20"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("20"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_F(Export, ALineWithoutACaseSizeTakesItsItemsWhereTheBooksThereAskForOne) {
    there.exec("UPDATE ask_field SET ask_sec_unit = 'Y'");
    const int tablet = twin_item("Tablet", {{"boxsize", 10}, {"casesize", "4"}});
    books_here.purchase(supplier, "2025-05-02")
        .line(tablet, 20, "80.00", Gst{12})
        .set_line("casesize", "")
        .line(zinc, 6, "80.00", Gst{12})
        .set_line("casesize", "")
        .save();

    export_documents(here, there, may);
    // 20 packs in cases of 4 are 5 cases on both sides; an item without a case size counts packs.
    EXPECT_THAT(there.all<QString>("SELECT CONCAT(l.casesize, '|', t.casesize) FROM purch1 l JOIN bpurch1 t "
                                   "USING (p_rec_no) ORDER BY p_rec_no"),
                ElementsAre("4|4", "|"));
    EXPECT_EQ(there_item(tablet, "case_stk"), Decimal("5"));
    EXPECT_EQ(there_item(tablet, "bcase_stk"), Decimal("5"));
    EXPECT_EQ(there_item(zinc, "case_stk"), Decimal("6"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_F(Export, GoodsMovedToAnotherGodownAreCountedOnce) {
    const auto bought = books_here.purchase(supplier, "2025-05-02")
                            .line(zinc, 50, "80.00", Gst{12})
                            .batch("Z1", "122027")
                            .save();
    books_here.transfer(books_here.godown("DEPOT"), "2025-05-05")
        .line(zinc, 20)
        .from(bought.lines.front())
        .save();

    export_documents(here, there, may);
    // The purchase's own batch holds all 50 there: the move is not copied, nor the batch that it made.
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("50")));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("50"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("50"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

TEST_F(Export, ASaleSavedThereWhileTheCopyRunsKeepsItsDrawOnTheBatchesThatTheCopyLowers) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int batch = fifty_bought_there();
    books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).save();

    // Another user there saves a sale of 5 on the same batch, and commits it only once the copy has begun.
    export_while_another_user_saves([&](samples::Books& other) {
        other.sale(there_of("led_dbf", "ledcode", customer), "2025-04-20")
            .line(zinc_there, 5, "100.00", Gst{12})
            .save();
    });

    // 50 bought there, less the 5 that the other user sold and the 10 copied: neither overwrote the other.
    EXPECT_EQ(there.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), Decimal("35"));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("35"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("35"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Another user there saves a sale that holds a draw the copy must read, and then waits for the item that the
// copy holds: the server ends the deadlock by rolling back the copy, which has written less, and the copy is
// made once more, whole, once that user is done. 50 bought there and 5 sold on them; the copy brings 10 on
// 2 May and sells 4: the item holds 50 - 5 + 10 - 4 = 51, and the copy stands there once.
TEST_F(Export, ACopyRolledBackByADeadlockWithAnotherUsersSaveIsMadeOnceMore) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    fifty_bought_there();
    books_there.sale(there_of("led_dbf", "ledcode", customer), "2025-04-20")
        .line(zinc_there, 5, "100.00", Gst{12})
        .save();
    books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z2", "122027").save();
    books_here.sale(customer, "2025-05-10").line(zinc, 4, "100.00", Gst{12}).save();

    db::Connection other(there.endpoint(), there.database());
    std::optional<db::Transaction> saving(std::in_place, other);
    db::BulkInsert much(other, "delete_log", {"table_name", "p_key", "key_value"});
    for (int row = 1; row <= 2'000; ++row)
        much.add({"c_order1", "S_REC_NO", row});
    much.finish();
    other.all<int>("SELECT auto_id FROM c_order3 FOR UPDATE");
    std::string failed;
    std::thread copy([&] {
        try {
            export_documents(here, there, may);
        } catch (const std::exception& failure) {
            failed = failure.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    other.all<int>("SELECT item_code FROM product1 WHERE item_code = ? FOR UPDATE", {zinc_there});
    saving.reset();
    copy.join();
    ASSERT_EQ(failed, "");

    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM purchase WHERE invrcvdt = '20250502'"), 1);
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM c_order WHERE date = '20250510'"), 1);
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("51"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Another user there starts to save a sale of Zinc while the copy is still writing the purchases: the sale's
// lines wait for the copy, which holds every sale line, and go in once it is done; neither save is rolled
// back. 50 bought there; the copy brings 10 on 2 May and sells 4; the other user sells 5: 51. (The other
// user's lines went in first and its draw then waited for the item, while the copy waited for those lines:
// the server ended the deadlock by rolling back one of the two saves.)
TEST_F(Export, ASaleSavedThereWhileThePurchasesAreCopiedWaitsForTheCopy) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int customer_there = there_of("led_dbf", "ledcode", customer);
    fifty_bought_there();
    books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z2", "122027").save();
    books_here.sale(customer, "2025-05-10").line(zinc, 4, "100.00", Gst{12}).save();

    // A third user holds the purchases there, so that the copy stops while it writes its own.
    db::Connection holder(there.endpoint(), there.database());
    const auto deadlocks = [&] {
        return holder.value<int>(
            "SELECT variable_value FROM information_schema.global_status WHERE variable_name = 'INNODB_DEADLOCKS'");
    };
    const int deadlocks_before = deadlocks();
    std::optional<db::Transaction> holding(std::in_place, holder);
    holder.all<int>("SELECT pno FROM purchase FOR UPDATE");
    std::string copy_failed, save_failed;
    std::thread copy([&] {
        try {
            export_documents(here, there, may);
        } catch (const std::exception& failure) {
            copy_failed = failure.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    std::thread save([&] {
        db::Connection other(there.endpoint(), there.database());
        samples::Books books_other{other};
        try {
            db::Transaction saving(other);
            books_other.sale(customer_there, "2025-05-20").line(zinc_there, 5, "100.00", Gst{12}).save();
            saving.commit();
        } catch (const std::exception& failure) {
            save_failed = failure.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    holding.reset();
    copy.join();
    save.join();
    ASSERT_EQ(copy_failed, "");
    ASSERT_EQ(save_failed, "");
    EXPECT_EQ(deadlocks(), deadlocks_before) << "a save was rolled back to end a deadlock";

    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM c_order WHERE date = '20250520'"), 1);
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("51"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A copy that waits too long for another user's save is told so and leaves nothing there.
TEST_F(Export, ACopyThatWaitsTooLongForAnotherUsersSaveSaysSoAndWritesNothing) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    fifty_bought_there();
    books_here.purchase(supplier, "2025-05-02").line(zinc, 10, "80.00", Gst{12}).batch("Z2", "122027").save();
    const samples::Figures before = samples::stored_figures(there);

    db::Connection other(there.endpoint(), there.database());
    db::Transaction saving(other);
    other.all<int>("SELECT item_code FROM purch1 WHERE item_code = ? FOR UPDATE", {zinc_there});
    there.exec("SET SESSION innodb_lock_wait_timeout = 1");
    try {
        export_documents(here, there, may);
        ADD_FAILURE() << "The copy did not wait";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().startsWith("Another user was saving the same records. Try again."))
            << failure.message().toStdString();
    }
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM purchase WHERE invrcvdt = '20250502'"), 0);
    EXPECT_THAT(samples::changed_figures(before, samples::stored_figures(there)), IsEmpty());
}

/// A sale there of Zinc on 20 May, which finds no goods there, that another user saves while the copy runs:
/// as a new sale of 10, or as an edit of a sale of 10 saved before, which waits for goods, to 4; in books
/// kept by batch number too.
struct WaitingMeanwhile {
    const char* name;
    const char* settings;
    bool edits;
    const char* left;
    const char* drawn;
};
void PrintTo(const WaitingMeanwhile& sale, std::ostream* out) { *out << sale.name; }

struct AWaitingSaleSavedMeanwhile : Export, testing::WithParamInterface<WaitingMeanwhile> {};

// The copy has taken its snapshot of the books there when the other user commits; the lines that wait for
// goods are read as they stand, so the sale takes the goods that the copied purchase of 2 May brings, by
// the quantity that it now has, as a rebuild draws it.
TEST_P(AWaitingSaleSavedMeanwhile, TakesTheGoodsThatTheCopyBrings) {
    there.exec(std::string("UPDATE ac_dbf SET ") + GetParam().settings);
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int customer_there = there_of("led_dbf", "ledcode", customer);
    const auto sale_there = [&](samples::Books& books, int quantity) {
        return books.sale(customer_there, "2025-05-20").line(zinc_there, quantity, "100.00", Gst{12});
    };
    const std::optional<samples::Saved> waiting =
        GetParam().edits ? std::optional(sale_there(books_there, 10).save()) : std::nullopt;
    books_here.purchase(supplier, "2025-05-02").line(zinc, 50, "80.00", Gst{12}).batch("Z1", "122027").save();

    export_while_another_user_saves([&](samples::Books& other) {
        if (waiting)
            sale_there(other, 4).save_over(*waiting);
        else
            sale_there(other, 10).save();
    });

    // 50 bought, less the 10 of the new sale or the 4 of the edited one.
    EXPECT_THAT(draws_there(), ElementsAre(GetParam().drawn));
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal(GetParam().left)));
    EXPECT_THAT(there_batches(zinc, "bpurch1"), ElementsAre(Decimal(GetParam().left)));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal(GetParam().left));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal(GetParam().left));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sales, AWaitingSaleSavedMeanwhile,
    testing::Values(WaitingMeanwhile{"New", "stk_ded_mth = 0", false, "40", "S|bought|10.000"},
                    WaitingMeanwhile{"Edited", "stk_ded_mth = 0", true, "46", "S|bought|4.000"},
                    WaitingMeanwhile{"NewByBatchNumber", "stk_ded_mth = -1", false, "40", "S|bought|10.000"},
                    WaitingMeanwhile{"EditedByBatchNumber", "stk_ded_mth = -1", true, "46",
                                     "S|bought|4.000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Export, AnItemDrawnAfreshInsideTheCopyReplaysWhatAnotherUserSavedSinceTheCopyBegan) {
    const int zinc_there = there_of("product1", "item_code", zinc);
    const int batch = fifty_bought_there();
    // The copy's transaction has read the books there, as the export reads their settings first; then another
    // user saves a sale of 10 on the batch, before the copy draws Zinc afresh in its transaction.
    std::optional<db::Transaction> copying(std::in_place, there);
    const YearSettings settings = YearSettings::read(there);
    db::Connection other(there.endpoint(), there.database());
    samples::Books(other)
        .sale(there_of("led_dbf", "ledcode", customer), "2025-04-20")
        .line(zinc_there, 10, "100.00", Gst{12})
        .save();
    stock::regenerate_items_in_place({there, settings, Side::A}, {zinc_there});
    copying->commit();

    // 50 bought, less the 10 sold on it: the sale is replayed, and keeps its draw on the batch.
    EXPECT_THAT(draws_there(), ElementsAre("S|bought|10.000"));
    EXPECT_EQ(there.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), Decimal("40"));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("40"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("40"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// A vehicle sale keeps the vehicle that it took, whichever export copied it. V1 and V2 bought on the 2nd and
// 3rd of a month, May or April (exported first); V1 sold as a vehicle on 10 May and one sold on no batch
// named on 12 May, May exported. There, as here: the vehicle sale takes V1 and the other V2, 0 and 0, the
// item 0. (Bought in April, the vehicle's draw found no copy and took none, the other sale took V1 and V2
// stayed: 0 and 1, the item 1.)
struct VehiclesBought {
    const char* name;
    const char* first;
    const char* second;
};
void PrintTo(const VehiclesBought& bought, std::ostream* out) { *out << bought.name; }

struct AVehicleSoldHere : Export, ::testing::WithParamInterface<VehiclesBought> {};

TEST_P(AVehicleSoldHere, IsTheOneSoldThere) {
    const int scooter = twin_item("Scooter", {{"prd_type", 'V'}});
    const int first = books_here.purchase(supplier, GetParam().first)
                          .line(scooter, 1, "500.00", Gst{12})
                          .batch("V1", "122027")
                          .save()
                          .lines.front();
    books_here.purchase(supplier, GetParam().second)
        .line(scooter, 1, "500.00", Gst{12})
        .batch("V2", "122027")
        .save();
    if (!may.contains(day(GetParam().first)))
        export_documents(here, there, april);
    books_here.sale(customer, "2025-05-10")
        .set("sale_type", 'V')
        .line(scooter, 1, "700.00", Gst{12})
        .from(first)
        .save();
    // An ordinary sale of one later on finds the other vehicle.
    books_here.sale(customer, "2025-05-12").line(scooter, 1, "700.00", Gst{12}).set_line("batch", "").save();

    export_documents(here, there, may);
    // The vehicle sale took V1 here, and takes the copy of V1 there, before any other line draws; the other
    // sale then finds V2.
    const std::string batch_of = "SELECT p.batch FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no "
                                 "JOIN c_order1 l ON l.s_rec_no = d.s_rec_no JOIN c_order o ON o.order_no = "
                                 "l.order_no WHERE d.rec_type = 'S' AND d.quantity = 1 AND o.sale_type ";
    EXPECT_THAT(there.all<QString>(batch_of + "= 'V'"), ElementsAre("V1"));
    EXPECT_THAT(there.all<QString>(batch_of + "<> 'V'"), ElementsAre("V2"));
    EXPECT_THAT(there_batches(scooter, "purch1"), ElementsAre(Decimal(), Decimal()));
    EXPECT_EQ(there_item(scooter, "stock_qnt"), Decimal());
    EXPECT_EQ(there_item(scooter, "stock1_qnt"), Decimal());
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Export, AVehicleSoldHere,
                         testing::Values(VehiclesBought{"in_the_same_run", "2025-05-02", "2025-05-03"},
                                         VehiclesBought{"by_an_earlier_export", "2025-04-02", "2025-04-03"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Export, ListsEveryUntaggedPartyItemAndLedgerEachTimeItIsMet) {
    const int walk_in = books_here.customer("Walk In");
    const int salt = books_here.item("Salt 1");
    for (const char* date : {"2025-05-03", "2025-05-04", "2025-05-05"})
        books_here.sale(walk_in, date).line(zinc, 1, "10.00").save();
    books_here.sale(customer, "2025-05-06").line(salt, 1, "10.00").line(salt, 2, "10.00").save();
    books_here.purchase(books_here.supplier("New Pharma"), "2025-05-07").line(salt, 1, "5.00").save();
    // A cash sale's party code names no ledger, and is copied as it stands.
    books_here.sale(-1, "2025-05-08").line(zinc, 1, "10.00").save();

    EXPECT_EQ(untagged_for_export(here, may),
              (QStringList{"Walk In Not Tagged !", "Walk In Not Tagged !", "Walk In Not Tagged !",
                           "Salt 1 Not Tagged", "Salt 1 Not Tagged", "New Pharma Not Tagged !",
                           "Salt 1 Not Tagged"}));
    EXPECT_EQ(untagged_for_export(here, {day("2025-06-01"), day("2025-05-01")}), QStringList{});
}

TEST_F(Export, AFailedStatementLeavesTheTaggedCompanyAsItWas) {
    books_here.purchase(supplier, "2025-05-02").line(zinc, 50, "80.00", Gst{12}).batch("Z1", "122027").save();
    books_here.sale(customer, "2025-05-10").line(zinc, 10, "100.00", Gst{12}).save();
    books_here.sale_return(customer, "2025-05-20").line(zinc, 2, "100.00", Gst{12}).save();
    fail_each_statement(there, [&] { export_documents(here, there, may); });
}

/// A customer's return dated in another month than the batch that its goods came back into, as where its day
/// was changed after they came back, the months exported one at a time.
struct TakenBackApart {
    const char* name;
    const char* returned_on;
    const char* batch_day;
    bool retail = false;
    bool cancelled = false;
    bool may_first = false;
    const char* back;
    const char* item;
};
void PrintTo(const TakenBackApart& apart, std::ostream* out) { *out << apart.name; }

struct GoodsTakenBackApart : Export, testing::WithParamInterface<TakenBackApart> {};

// Whichever run copies the return and whichever its batch, the return there names that batch's copy, which
// holds what it brought back, as when both come over in one run: 50 bought on 2 April and 2 taken back make
// 52, a retail return of a box of 10 and 5 loose units 51.5, and a cancelled return took nothing back. (The
// copies named nothing, and the batch held nothing: 50.)
TEST_P(GoodsTakenBackApart, ComeThereIntoTheCopyOfTheirBatch) {
    const TakenBackApart& apart = GetParam();
    const int item = twin_item("Tablet", {{"boxsize", 10}});
    books_here.purchase(supplier, "2025-04-02").line(item, 50, "80.00", Gst{12}).batch("T1", "122027").save();
    const auto back = books_here.sale_return(customer, apart.returned_on)
                          .retail(apart.retail)
                          .line(item, apart.retail ? 5 : 2, apart.retail ? "8.00" : "80.00", Gst{12})
                          .set_line("case_qnt", apart.retail ? 1 : 0)
                          .save();
    if (apart.cancelled)
        books_here.cancel(back);
    date_goods_taken_back(day(apart.batch_day));
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}),
              Decimal(apart.item));

    for (const Period& month : apart.may_first ? std::vector{may, april} : std::vector{april, may})
        export_documents(here, there, month);
    EXPECT_THAT(there_batches(item, "purch1"), UnorderedElementsAre(Decimal("50"), Decimal(apart.back)));
    EXPECT_THAT(there_batches(item, "bpurch1"), UnorderedElementsAre(Decimal("50"), Decimal(apart.back)));
    EXPECT_EQ(there_item(item, "stock_qnt"), Decimal(apart.item));
    EXPECT_EQ(there_item(item, "bstock_qnt"), Decimal(apart.item));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, GoodsTakenBackApart,
                         testing::Values(TakenBackApart{.name = "BatchOfAnEarlierMonth",
                                                        .returned_on = "2025-05-05",
                                                        .batch_day = "2025-04-28",
                                                        .back = "2",
                                                        .item = "52"},
                                         TakenBackApart{.name = "BatchOfAnEarlierMonthExportedLast",
                                                        .returned_on = "2025-05-05",
                                                        .batch_day = "2025-04-28",
                                                        .may_first = true,
                                                        .back = "2",
                                                        .item = "52"},
                                         TakenBackApart{.name = "BatchOfALaterMonth",
                                                        .returned_on = "2025-04-25",
                                                        .batch_day = "2025-05-03",
                                                        .back = "2",
                                                        .item = "52"},
                                         TakenBackApart{.name = "RetailBatchOfALaterMonthExportedFirst",
                                                        .returned_on = "2025-04-25",
                                                        .batch_day = "2025-05-03",
                                                        .retail = true,
                                                        .may_first = true,
                                                        .back = "1.5",
                                                        .item = "51.5"},
                                         TakenBackApart{.name = "CancelledReturn",
                                                        .returned_on = "2025-05-05",
                                                        .batch_day = "2025-04-28",
                                                        .cancelled = true,
                                                        .back = "0",
                                                        .item = "50"}));

// One return brings back goods of one item on two lines, each into a batch of its own under a purchase of its
// own, which bear the same label: the lines there name the copies in turn. A retail return of 2 loose units
// and of 2 boxes and 15 loose units of 10, its batches dated in April, April and May exported one at a time:
// 0.2 and 3.5 packs, the item 50 + 3.7 = 53.7. (Both lines named the second batch: 0 and 3.7.)
TEST_F(Export, GoodsTakenBackOnTwoLinesComeThereEachIntoTheCopyOfItsOwnBatch) {
    const int item = twin_item("Tablet", {{"boxsize", 10}});
    books_here.purchase(supplier, "2025-04-02").line(item, 50, "80.00", Gst{12}).batch("T1", "122027").save();
    books_here.sale_return(customer, "2025-05-05")
        .retail()
        .line(item, 2, "8.00", Gst{12})
        .line(item, 15, "8.00", Gst{12})
        .set_line("case_qnt", 2)
        .save();
    date_goods_taken_back(day("2025-04-28"));
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}),
              Decimal("53.7"));

    export_documents(here, there, april);
    export_documents(here, there, may);
    EXPECT_THAT(there_batches(item, "purch1"), ElementsAre(Decimal("50"), Decimal("0.2"), Decimal("3.5")));
    EXPECT_THAT(there_batches(item, "bpurch1"), ElementsAre(Decimal("50"), Decimal("0.2"), Decimal("3.5")));
    EXPECT_EQ(there_item(item, "stock_qnt"), Decimal("53.7"));
    EXPECT_EQ(there.value<int>("SELECT COUNT(DISTINCT p_rec_no) FROM return2"), 2);
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// The same two batches, copied in April, and 3 of the first written off in May: the write-off's copy names
// the copy of the first. Of 3 and 5 taken back: 0 and 5, the item 50 + 8 - 3 = 55, broken stock 3. (It named
// the second: 3 and 2.)
TEST_F(Export, AWriteOffOfOneOfTwoBatchesOfAReturnTakesThereTheCopyOfThatOne) {
    const int item = twin_item("Tablet", {{"boxsize", 10}});
    books_here.purchase(supplier, "2025-04-02").line(item, 50, "80.00", Gst{12}).batch("T1", "122027").save();
    const auto back = books_here.sale_return(customer, "2025-04-20")
                          .line(item, 3, "80.00", Gst{12})
                          .line(item, 5, "80.00", Gst{12})
                          .save();
    ASSERT_EQ(back.batches.size(), 2U);
    export_documents(here, there, april);
    books_here.self_breakage("2025-05-10").line(item, 3, "80.00", Gst{12}).from(back.batches.front()).save();

    export_documents(here, there, may);
    EXPECT_THAT(there_batches(item, "purch1"), ElementsAre(Decimal("50"), Decimal("0"), Decimal("5")));
    EXPECT_THAT(there_batches(item, "bpurch1"), ElementsAre(Decimal("50"), Decimal("0"), Decimal("5")));
    EXPECT_EQ(there_item(item, "stock_qnt"), Decimal("55"));
    EXPECT_EQ(there_item(item, "brk_stock"), Decimal("3"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Goods taken back into a batch of an earlier day than the run's are there from that day on: a sale there of
// a day between takes them first, as the rebuild there draws it, from the older batch. 10 bought on 20 April,
// 2 taken back on 5 May into a batch of 10 April, 2 sold on 25 April; April exported, then May: the batch of
// 10 April 2 - 2 = 0, that of 20 April 10, the item 10. (The sale kept its draw on the batch of 20 April:
// 2 and 8.)
TEST_F(Export, GoodsTakenBackIntoABatchOfAnEarlierDayGoFirstToTheLinesOfTheDaysBetween) {
    books_here.purchase(supplier, "2025-04-20").line(zinc, 10, "80.00", Gst{12}).batch("Z1", "122027").save();
    books_here.sale_return(customer, "2025-05-05").line(zinc, 2, "80.00", Gst{12}).save();
    date_goods_taken_back(day("2025-04-10"));
    books_here.sale(customer, "2025-04-25").line(zinc, 2, "100.00", Gst{12}).set_line("batch", "").save();
    stock::cor_stk(company.year(), {.lregen = true});

    export_documents(here, there, april);
    export_documents(here, there, may);
    EXPECT_EQ(there.value<Decimal>("SELECT l.stock FROM purch1 l JOIN purchase h ON h.pno = l.pno WHERE "
                                   "h.invrcvdt = ?",
                                   {day("2025-04-10")}),
              Decimal("0"));
    EXPECT_EQ(there.value<Decimal>("SELECT l.stock FROM purch1 l JOIN purchase h ON h.pno = l.pno WHERE "
                                   "h.invrcvdt = ?",
                                   {day("2025-04-20")}),
              Decimal("10"));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("10"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// A customer's return that names the sale line its goods left by, and the batch that they came back into,
/// dated in the month before the return's, the two months exported in an order.
struct NamedSaleApart {
    const char* name;
    bool retail = false;
    const char* months = "MA"; ///< The runs in turn, of May (M) or April (A).
    const char* sold_from;     ///< What the batch bought is left with.
    const char* back;          ///< What the batch of goods taken back holds.
    const char* item;
};
void PrintTo(const NamedSaleApart& apart, std::ostream* out) { *out << apart.name; }

struct GoodsTakenBackFromANamedSaleApart : Export, testing::WithParamInterface<NamedSaleApart> {};

// However the months go over, the goods stand in the batch they came back into, as one export of both months
// puts them: 50 bought on 2 April, 10 sold on 3 May, 2 brought back on 5 May into a batch of 28 April leave
// 40 and 2; a retail return of a box of 10 and 5 loose units 40 and 1.5. (May first, the copy of the return
// kept naming the sale line alone once April brought its batch, and its goods stood in the sale's batch:
// 42 and 0, and 41.5 and 0.) May exported twice makes two live copies of the sale and of the return, each
// bringing its goods back: one takes the batch of 28 April, the other's come into its sale's batch: 50 - 20
// + 2 = 32 and 2, the item 34. (Both stood in the sale's batch: 34 and 0.)
TEST_P(GoodsTakenBackFromANamedSaleApart, StandThereInTheirOwnBatch) {
    const NamedSaleApart& apart = GetParam();
    const int item = twin_item("Tablet", {{"boxsize", 10}});
    books_here.purchase(supplier, "2025-04-02").line(item, 50, "80.00", Gst{12}).batch("T1", "122027").save();
    const int sold =
        books_here.sale(customer, "2025-05-03").line(item, 10, "100.00", Gst{12}).save().lines.front();
    books_here.sale_return(customer, "2025-05-05")
        .retail(apart.retail)
        .line(item, apart.retail ? 5 : 2, apart.retail ? "10.00" : "100.00", Gst{12})
        .set_line("case_qnt", apart.retail ? 1 : 0)
        .set_line("sp_rec_no", sold)
        .set_line("ccode", here.value<int>("SELECT ccode FROM compinfo"))
        .save();
    date_goods_taken_back(day("2025-04-28"));
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}),
              Decimal(apart.retail ? "41.5" : "42"));

    for (const char* month = apart.months; *month != 0; ++month)
        export_documents(here, there, *month == 'M' ? may : april);
    for (const char* table : {"purch1", "bpurch1"})
        EXPECT_THAT(there_batches(item, table), ElementsAre(Decimal(apart.sold_from), Decimal(apart.back)))
            << table;
    EXPECT_EQ(there_item(item, "stock_qnt"), Decimal(apart.item));
    EXPECT_EQ(there_item(item, "bstock_qnt"), Decimal(apart.item));
    EXPECT_EQ(there.value<int>("SELECT COUNT(*) FROM return2 WHERE p_rec_no > 0 AND sp_rec_no > 0"), 1);
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoodsTakenBackFromANamedSaleApart,
    testing::Values(
        NamedSaleApart{.name = "ReturnsMonthFirst", .sold_from = "40", .back = "2", .item = "42"},
        NamedSaleApart{.name = "RetailReturnsMonthFirst",
                       .retail = true,
                       .sold_from = "40",
                       .back = "1.5",
                       .item = "41.5"},
        NamedSaleApart{
            .name = "BatchsMonthFirst", .months = "AM", .sold_from = "40", .back = "2", .item = "42"},
        NamedSaleApart{
            .name = "ReturnsMonthTwice", .months = "MMA", .sold_from = "32", .back = "2", .item = "34"},
        NamedSaleApart{.name = "ReturnsMonthAgainAfterTheBatch",
                       .months = "MAM",
                       .sold_from = "32",
                       .back = "2",
                       .item = "34"}));

// A sale there that another program drew on another item's batch: what a return of it brought back stood in
// that batch, and leaves it when the return's own batch comes over. 50 of Tablet bought here on 2 April and
// 20 of Capsule, batch T1 too, there; 10 of Tablet sold on 3 May and 2 brought back on 5 May naming the sale,
// into a batch of 28 April. May exported; there the sale's draw is moved onto Capsule's T1 and a check keeps
// it: Capsule 20 - 10 + 2 = 12. April exported: the sale is drawn anew on Tablet's T1 and the 2 stand in
// their own batch, Tablet 40 and 2, item 42, and Capsule holds its 20 again.
TEST_F(Export, GoodsTakenBackOfASaleDrawnOnAnotherItemsBatchLeaveThatBatch) {
    const int item = twin_item("Tablet", {{"boxsize", 10}});
    const int capsule = books_there.item("Capsule", {{"boxsize", 10}});
    books_here.purchase(supplier, "2025-04-02").line(item, 50, "80.00", Gst{12}).batch("T1", "122027").save();
    const int capsules = books_there.purchase(there_of("led_dbf", "ledcode", supplier), "2025-04-02")
                             .line(capsule, 20, "80.00", Gst{12})
                             .batch("T1", "122027")
                             .save()
                             .batches.front();
    const int sold =
        books_here.sale(customer, "2025-05-03").line(item, 10, "100.00", Gst{12}).save().lines.front();
    books_here.sale_return(customer, "2025-05-05")
        .line(item, 2, "100.00", Gst{12})
        .set_line("sp_rec_no", sold)
        .set_line("ccode", here.value<int>("SELECT ccode FROM compinfo"))
        .save();
    date_goods_taken_back(day("2025-04-28"));
    stock::cor_stk(company.year(), {.lregen = true});

    export_documents(here, there, may);
    const int tablet = there_of("product1", "item_code", item);
    there.exec("UPDATE c_order3 d JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no SET "
               "d.p_rec_no = ? WHERE l.item_code = ?",
               {capsules, tablet});
    stock::cor_stk({there, YearSettings::read(there), Side::A}, {.lregen = false});
    const auto capsule_stock = [&](const std::string& table) {
        return there.value<Decimal>("SELECT stock" + std::string(table == "product1" ? "_qnt" : "") +
                                        " FROM " + table + " WHERE item_code = ?",
                                    {capsule});
    };
    ASSERT_EQ(capsule_stock("product1"), Decimal("12")) << "the draw as another program left it";

    export_documents(here, there, april);
    for (const char* table : {"purch1", "bpurch1"}) {
        EXPECT_THAT(there_batches(item, table), ElementsAre(Decimal("40"), Decimal("2"))) << table;
        EXPECT_EQ(capsule_stock(table), Decimal("20")) << table;
    }
    EXPECT_EQ(there_item(item, "stock_qnt"), Decimal("42"));
    EXPECT_EQ(capsule_stock("product1"), Decimal("20"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// Gold: 10 bought on 2 May, a bill of 3 with 1 returned on it on 10 May, which another program then cancels
/// by its mark, and a live bill of 2 with 1 returned on it. The cancelled bill and the return kept on it move
/// nothing, here and there: the tagged company holds 10 - 2 = 8 (its own rebuild's figure), and 9 here.
TEST_F(Export, AReturnKeptOnABillCancelledElsewhereBringsNothingThere) {
    const int gold = twin_item("Gold");
    books_here.purchase(supplier, "2025-05-02").line(gold, 10, "80.00", Gst{12}).batch("G1", "122027").save();
    const auto cancelled = books_here.sale(customer, "2025-05-10")
                               .line(gold, 3, "100.00", Gst{12})
                               .line(gold, 1, "100.00", Gst{12})
                               .returned()
                               .save();
    books_here.sale(customer, "2025-05-11")
        .line(gold, 2, "100.00", Gst{12})
        .line(gold, 1, "100.00", Gst{12})
        .returned()
        .save();
    here.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {cancelled.key});
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {gold}),
              Decimal("9"));

    export_documents(here, there, may);
    EXPECT_EQ(there_item(gold, "stock_qnt"), Decimal("8"));
    EXPECT_EQ(there_item(gold, "bstock_qnt"), Decimal("8"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// Gold: 10 bought on 2 May and 3 brought back broken by a customer on 3 May; a bill of 2 with 1 brought back
/// broken on it on 5 May, which another program then cancels by its mark; a purchase of 5 on 8 May sending 2
/// back inside it and 2 broken, cancelled. Goods kept on a cancelled document move nothing, here and there:
/// 10 in stock and 3 broken on both sides, and the tagged company's rebuild changes nothing.
TEST_F(Export, GoodsKeptOnCancelledDocumentsMoveNothingThere) {
    const int gold = twin_item("Gold");
    books_here.purchase(supplier, "2025-05-02").line(gold, 10, "80.00", Gst{12}).batch("G1", "122027").save();
    books_here.customer_breakage(customer, "2025-05-03").line(gold, 3, "80.00", Gst{12}).save();
    const auto bill = books_here.sale(customer, "2025-05-05")
                          .line(gold, 2, "100.00", Gst{12})
                          .line(gold, 1, "100.00", Gst{12})
                          .returned()
                          .broken()
                          .save();
    here.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
    books_here.cancel(books_here.purchase(supplier, "2025-05-08")
                          .line(gold, 5, "80.00", Gst{12})
                          .batch("G2", "122027")
                          .line(gold, 2, "80.00", Gst{12})
                          .batch("G1", "122027")
                          .returned()
                          .line(gold, 2, "80.00", Gst{12})
                          .returned()
                          .broken()
                          .save());
    ASSERT_EQ(here.value<QString>("SELECT CONCAT_WS('|', ROUND(stock_qnt), ROUND(brk_stock)) FROM product1 "
                                  "WHERE item_code = ?",
                                  {gold}),
              "10|3");

    export_documents(here, there, may);
    EXPECT_EQ(there_item(gold, "stock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(gold, "bstock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(gold, "brk_stock"), Decimal("3"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// A sale drawn on a batch of a purchase that another program then cancels by its mark, or on goods that a
/// godown move brought before the move was saved again too small to hold it, is drawn again by the stock
/// correction here, which the books are marked for; the tagged company then takes the documents where they
/// stand. Gold: 10 bought, 5 more, 4 sold from the 5, that purchase cancelled: 6. Syrup: 30 bought, 10 moved,
/// 4 of them sold, the move saved again as 3: 26.
TEST_F(Export, SalesDrawnOnGoodsACancelOrAMoveTookAwayStandThereAsCorrectedHere) {
    books_here.godown("MAIN");
    const int depot = books_here.godown("DEPOT");
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "a purchase cancelled by its mark" : "a move saved again");
        const int item = twin_item(cancelled ? "Gold" : "Syrup");
        if (cancelled) {
            books_here.purchase(supplier, "2025-05-02")
                .line(item, 10, "80.00", Gst{12})
                .batch("G1", "122027")
                .save();
            const auto bought = books_here.purchase(supplier, "2025-05-03")
                                    .line(item, 5, "80.00", Gst{12})
                                    .batch("G2", "122027")
                                    .save();
            books_here.sale(customer, "2025-05-05")
                .line(item, 4, "100.00", Gst{12})
                .from(bought.lines[0])
                .save();
            here.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
        } else {
            const int source = books_here.purchase(supplier, "2025-05-02")
                                   .line(item, 30, "80.00", Gst{12})
                                   .batch("S1", "122027")
                                   .save()
                                   .lines[0];
            const auto moved = books_here.transfer(depot, "2025-05-05").line(item, 10).from(source).save();
            const int into =
                here.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved.lines[0]});
            books_here.sale(customer, "2025-05-10")
                .line(item, 4, "100.00", Gst{12})
                .set_line("godown_no", depot)
                .from(into)
                .save();
            books_here.transfer(depot, "2025-05-05").line(item, 3).from(source).save_over(moved);
        }
        EXPECT_EQ(here.value<int>("SELECT correct_stock FROM schema_version"), 1);
        stock::cor_stk({here, YearSettings::read(here), Side::A}, {.lregen = false});
        const Decimal stands = cancelled ? Decimal(6) : Decimal(26);
        EXPECT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}), stands);
        here.exec("UPDATE schema_version SET correct_stock = 0");

        export_documents(here, there, may);
        EXPECT_EQ(there_item(item, "stock_qnt"), stands);
        EXPECT_EQ(there_item(item, "bstock_qnt"), stands);
        EXPECT_THAT(corrected_there(), IsEmpty());
    }
}

/// A customer's return of 2 whose line, or the return itself, is marked to move no stock, and the months that
/// go over: April and May in one run (B), or May and then April.
struct NoStockTakenBack {
    const char* name;
    const char* marked; ///< The table that bears the mark.
    const char* months;
};
void PrintTo(const NoStockTakenBack& taken, std::ostream* out) { *out << taken.name; }

struct GoodsTakenBackMovingNoStock : Export, testing::WithParamInterface<NoStockTakenBack> {};

// The batch of goods taken back holds nothing there, as its rebuild counts it and as the return moved
// nothing here: 50 bought, 10 sold, the item 40 and the batch 0. (In one run the batch's copy came in with
// the 2: 42.)
TEST_P(GoodsTakenBackMovingNoStock, HoldNothingThere) {
    const NoStockTakenBack& taken = GetParam();
    const int item = twin_item("Tablet", {{"boxsize", 10}});
    books_here.purchase(supplier, "2025-04-02").line(item, 50, "80.00", Gst{12}).batch("T1", "122027").save();
    books_here.sale(customer, "2025-05-03").line(item, 10, "100.00", Gst{12}).save();
    books_here.sale_return(customer, "2025-05-05").line(item, 2, "100.00", Gst{12}).save();
    here.exec(std::string("UPDATE ") + taken.marked + " SET not_ef_stk = 'Y'");
    date_goods_taken_back(day("2025-04-28"));
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}),
              Decimal("40"));

    for (const char* month = taken.months; *month != 0; ++month)
        export_documents(here, there,
                         *month == 'M'   ? may
                         : *month == 'A' ? april
                                         : Period{april.from, may.to});
    for (const char* table : {"purch1", "bpurch1"})
        EXPECT_THAT(there_batches(item, table), ElementsAre(Decimal("40"), Decimal("0"))) << table;
    EXPECT_EQ(there_item(item, "stock_qnt"), Decimal("40"));
    EXPECT_EQ(there_item(item, "bstock_qnt"), Decimal("40"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, GoodsTakenBackMovingNoStock,
                         testing::Values(NoStockTakenBack{"LineMarkedInOneRun", "return2", "B"},
                                         NoStockTakenBack{"ReturnMarkedInOneRun", "return1", "B"},
                                         NoStockTakenBack{"LineMarkedApart", "return2", "MA"},
                                         NoStockTakenBack{"ReturnMarkedApart", "return1", "MA"}));

/// How the item is made in the tagged company: with the box size it has here, or anew there with none or
/// another.
struct AnItemMadeThere : Export, testing::WithParamInterface<const char*> {};

// Goods bought here with loose units and sold in loose units count there by the box size their lines carry,
// whatever the item made there says: 20 packs and 5 loose units of 10 bought on 2 May (20.5), a retail bill
// of 25 loose units on 10 May (2.5) and a retail return of 1 box and 3 loose units of it on 15 May (1.3):
// 20.5 - 2.5 + 1.3 = 19.3 packs, 193 loose units, on both sides, and a rebuild there changes nothing.
TEST_P(AnItemMadeThere, CountsTheLooseUnitsOfTheLinesCopiedToIt) {
    samples::Fields there_columns;
    if (*GetParam())
        there_columns.set("boxsize", QString(GetParam()).toInt());
    const int there_code = books_there.item("Tablet", there_columns);
    const int tablet = books_here.item("Tablet", {{"boxsize", 10}, {"tag_id", there_code}});
    there.exec("UPDATE product1 SET tag_id = ? WHERE item_code = ?", {tablet, there_code});
    const int t1 = books_here.purchase(supplier, "2025-05-02")
                       .line(tablet, 20, "50.00", Gst{12})
                       .batch("T1", "122027")
                       .set_line("boxsize", 10)
                       .set_line("l_qnt", 5)
                       .save()
                       .lines.front();
    const int sold = books_here.sale(customer, "2025-05-10")
                         .retail()
                         .line(tablet, 25, "6.00", Gst{12})
                         .from(t1)
                         .set_line("boxsize", 10)
                         .save()
                         .lines.front();
    books_here.sale_return(customer, "2025-05-15")
        .retail()
        .line(tablet, 3, "6.00", Gst{12})
        .set_line("boxsize", 10)
        .set_line("case_qnt", 1)
        .set_line("sp_rec_no", sold)
        .save();
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {tablet}),
              Decimal("19.3"));

    export_documents(here, there, may);
    EXPECT_EQ(there_item(tablet, "stock_qnt"), Decimal("19.3"));
    EXPECT_EQ(there_item(tablet, "bstock_qnt"), Decimal("19.3"));
    EXPECT_EQ(there_item(tablet, "stock1_qnt"), Decimal("193"));
    EXPECT_EQ(there_item(tablet, "bstock1_qn"), Decimal("193"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BoxSizes, AnItemMadeThere, testing::Values("10", "", "20"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return *info.param ? std::string("Box") + info.param : std::string("NoBox");
                         });

// A month exported, then edited here and exported again, stands there twice, each copy as it was when it went
// over, and the stock there is what its rebuild makes of both: 50 of Z1 bought at 80 on 2 May and 10 sold on
// 10 May, May exported; the purchase made 40 at 90 and the sale 12, May exported again. Here 40 - 12 = 28;
// there 50 - 10 + 40 - 12 = 68 on both sides, both sales drawing first on the earlier copy of Z1 as the
// rebuild's first in, first out does (50 - 22 = 28, and 40), and a rebuild there changes nothing.
TEST_F(Export, AMonthEditedAfterItsExportAndExportedAgainHoldsBothCopies) {
    const auto bought = [&](int quantity, const char* rate) {
        return books_here.purchase(supplier, "2025-05-02")
            .line(zinc, quantity, rate, Gst{12})
            .batch("Z1", "122027");
    };
    const samples::Saved purchase = bought(50, "80.00").save();
    const auto sold = [&](int quantity) {
        return books_here.sale(customer, "2025-05-10")
            .line(zinc, quantity, "100.00", Gst{12})
            .from(purchase.lines.front());
    };
    const samples::Saved sale = sold(10).save();
    export_documents(here, there, may);
    bought(40, "90.00").save_over(purchase);
    sold(12).save_over(sale);
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}),
              Decimal("28"));

    export_documents(here, there, may);
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("68"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("68"));
    EXPECT_THAT(there_batches(zinc, "purch1"), ElementsAre(Decimal("28"), Decimal("40")));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

// Goods sold from a batch that a godown move made, whose purchase's number and MRP were then edited, come
// there out of the copy of the purchase's batch, under its new number, as the move is not copied: 30 of Z1 at
// MRP 50 bought on 2 May, 10 moved to the depot on 5 May, a retail bill of 15 loose units of 10 and a bill of
// 4 from the moved batch on 8 May, the purchase made Z9 at MRP 55. There Z9 holds 30 - 1.5 - 4 = 24.5 on both
// sides, and a rebuild there changes nothing.
TEST_F(Export, GoodsSoldFromAMovedBatchOfAPurchaseNumberedAnewComeThereOutOfItsCopy) {
    const auto bought = [&](const char* number, const char* mrp) {
        return books_here.purchase(supplier, "2025-05-02")
            .line(zinc, 30, "80.00", Gst{12})
            .batch(number, "122027", mrp)
            .set_line("boxsize", 10);
    };
    const samples::Saved purchase = bought("Z1", "50.00").save();
    const int moved = books_here.transfer(books_here.godown("DEPOT"), "2025-05-05")
                          .line(zinc, 10)
                          .from(purchase.lines.front())
                          .save()
                          .batches.at(0);
    books_here.sale(customer, "2025-05-08")
        .retail()
        .line(zinc, 15, "10.00", Gst{12})
        .from(moved)
        .set_line("boxsize", 10)
        .save();
    books_here.sale(customer, "2025-05-08")
        .line(zinc, 4, "100.00", Gst{12})
        .from(moved)
        .set_line("boxsize", 10)
        .save();
    bought("Z9", "55.00").save_over(purchase);
    ASSERT_EQ(here.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}),
              Decimal("24.5"));

    export_documents(here, there, may);
    EXPECT_THAT(
        there.all<QString>("SELECT CONCAT_WS(' ', batch, ROUND(mrp), stock) FROM purch1 ORDER BY p_rec_no"),
        ElementsAre("Z9 55 24.5000"));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("24.5"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("24.5"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

/// The months in the order of their runs.
struct MonthsInTurn {
    const char* name;
    bool may_first = false;
};
void PrintTo(const MonthsInTurn& months, std::ostream* out) { *out << months.name; }

struct AWriteOffOfGoodsTakenBackApart : Export, testing::WithParamInterface<MonthsInTurn> {};

// A write-off of goods taken back, whose batch is dated before the return that fills it and after the
// write-off's own day: the write-off takes that batch first, on whatever day it came in, as here, whichever
// month goes over first. Z1 10 bought on 2 April; 2 taken back on 5 May into a batch of 20 April; those 2
// written off on 10 April. April first: the batch comes over empty, the write-off takes Z1's copy, and May's
// return fills the batch. There, as here: Z1 10, the batch 2 - 2 = 0, the item 10, broken stock 2. (With
// April first the write-off kept its draw on Z1: 8 and 2, until a rebuild there moved it.)
TEST_P(AWriteOffOfGoodsTakenBackApart, TakesTheirBatchThere) {
    books_here.purchase(supplier, "2025-04-02").line(zinc, 10, "80.00", Gst{12}).batch("Z1", "122027").save();
    books_here.sale_return(customer, "2025-05-05").line(zinc, 2, "80.00", Gst{12}).save();
    date_goods_taken_back(day("2025-04-20"));
    const int taken_back = here.value<int>("SELECT p_rec_no FROM purch1 WHERE rec_type = 'G'");
    books_here.self_breakage("2025-04-10").line(zinc, 2, "80.00", Gst{12}).from(taken_back).save();
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(here.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {taken_back}), Decimal());

    for (const Period& month : GetParam().may_first ? std::vector{may, april} : std::vector{april, may})
        export_documents(here, there, month);
    const std::string batch_of = "SELECT l.stock FROM purch1 l JOIN purchase h ON h.pno = l.pno WHERE "
                                 "h.invrcvdt = ?";
    EXPECT_EQ(there.value<Decimal>(batch_of, {day("2025-04-02")}), Decimal("10"));
    EXPECT_EQ(there.value<Decimal>(batch_of, {day("2025-04-20")}), Decimal("0"));
    EXPECT_EQ(there_item(zinc, "stock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(zinc, "bstock_qnt"), Decimal("10"));
    EXPECT_EQ(there_item(zinc, "brk_stock"), Decimal("2"));
    EXPECT_THAT(corrected_there(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Export, AWriteOffOfGoodsTakenBackApart,
                         testing::Values(MonthsInTurn{"AprilFirst"}, MonthsInTurn{"MayFirst", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace transfer

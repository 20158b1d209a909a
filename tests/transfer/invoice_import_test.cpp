/*
 * Imports purchase invoices from a tagged company into the open one and checks the rows written
 * here, the mark left there, and the stock and ledger audits. The fixture links the two companies
 * through tag_id, invoice() saves a two-line purchase in the tagged one, and import_invoice()
 * takes its key and returns the number of the new purchase. Small row types read the results back
 * for comparison. Later tests cover what refuses an import and what a failure leaves behind. The
 * stock arithmetic is tested first, without a database.
 */
#include "stock/rebuild/stock_rebuild.h"
#include "transfer/batch_wise_figures.h"
#include "transfer/invoice_import.h"

#include "core/failure.h"

#include "samples/audit.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace transfer {
namespace {

TEST(BoughtStock, CountsFreeGoodsOnlyWithoutADealAndTakesShortAndLooseUnits) {
    struct Case {
        int quantity;
        const char *free, *deal;
        int boxsize;
        const char* short_qnt;
        int l_qnt;
        const char *stock, *stock1;
    };
    // The last case uses the most terms: 10 + 2 free - 1 short + 5 loose out of a box of 10 gives
    // 11.5, and 11.5 x 10 gives 115. Free goods count by the number they start with, so " 2 free"
    // adds 2 and "x" adds nothing, while a deal leaves them out. A boxsize of 0 leaves stock1
    // equal to stock.
    for (const Case& c : std::vector<Case>{
             {10, "2", "", 10, "", 0, "12", "120"},
             {10, "2", "10", 10, "", 0, "10", "100"},
             {10, " 2 free", "", 0, "", 0, "12", "12"},
             {10, "x", "", 10, "", 0, "10", "100"},
             {10, "2", "", 10, "1", 5, "11.5", "115"},
         }) {
        const LineStock stock = bought_stock(c.quantity, c.free, c.deal, c.boxsize, c.short_qnt, c.l_qnt);
        EXPECT_EQ(stock.stock, Decimal(c.stock)) << c.free << "/" << c.deal;
        EXPECT_EQ(stock.stock1, Decimal(c.stock1)) << c.free << "/" << c.deal;
    }
}

// Holds the columns read alike from purch1 and bpurch1, so one query serves the source lines and
// both copies. free and deal are text, as they can hold more than a number.
struct Line {
    int item_code = 0;
    QString batch;
    Decimal quantity;
    QString free;
    QString deal;
    int boxsize = 0;
    Decimal stock;
    Decimal stock1;
    Decimal pur_price;
    Decimal vat_amt;
    QString exp_dt;
};
DB_ROW(Line, item_code, batch, quantity, free, deal, boxsize, stock, stock1, pur_price, vat_amt, exp_dt)

struct Header {
    int pno = 0;
    int ledcode = 0;
    int vno = 0;
    QString invno;
    Decimal invval;
    Decimal cash;
    char inv_stat = ' ';
};
DB_ROW(Header, pno, ledcode, vno, invno, invval, cash, inv_stat)

struct Mark {
    // The number of the invoice in the tagged company, where the mark itself is kept. data_code
    // holds the number that the purchase got here.
    int src_rec_no = 0;
    int data_code = 0;
    char data_type = ' ';

    // Lets whole vectors of marks be compared, so a surplus mark fails a test as surely as a wrong
    // one.
    friend bool operator==(const Mark&, const Mark&) = default;
};
DB_ROW(Mark, src_rec_no, data_code, data_type)

/// The open company and a tagged one, whose masters name each other's codes.
struct ImportInvoice : ::testing::Test {
    // Must stay first: the connections, books and codes below are built from it in order, and it
    // is destroyed after them.
    TestCompany company;
    db::Connection& here = company.db();
    db::Connection& there = company.add_company(2, financial_year_of(day("2025-04-01")));
    samples::Books books_here{here};
    samples::Books books_there{there};
    int supplier_here = books_here.supplier("Veda Labs");
    int supplier_there = books_there.supplier("Veda Labs", {{"tag_id", supplier_here}});
    int zinc_here = books_here.item("Zinc 20");
    int zinc_there = books_there.item("Zinc 20", {{"tag_id", zinc_here}});
    int iron_here = books_here.item("Iron 10");
    int iron_there = books_there.item("Iron 10", {{"tag_id", iron_here}});

    // The two lines take different paths through the stock rules: zinc has free goods and no deal,
    // iron has a deal and one short. The blanks around Z1 are there to be trimmed by the import.
    // Each call saves another purchase, whose key is its pno.
    samples::Saved invoice() {
        return books_there.purchase(supplier_there, "2025-05-02")
            .line(zinc_there, 10, "80.00", samples::Gst{12})
            .free(2)
            .batch("  Z1 ", "122027", "120.00")
            .set_line("boxsize", 10)
            .line(iron_there, 20, "40.00", samples::Gst{5})
            .deal(10, 1)
            .batch("I7", "062026", "60.00")
            .set_line("short_qnt", "1")
            .save();
    }

    // The table name is joined into the text because a placeholder can stand only for a value.
    // Ordering by p_rec_no lets the tests pair a copied line with its source by position.
    std::vector<Line> lines(db::Connection& db, const std::string& table, int pno) {
        return db.all<Line>(
            "SELECT item_code, batch, quantity, free, deal, boxsize, stock, stock1, pur_price, vat_amt, "
            "exp_dt FROM " +
                table + " WHERE pno = ? ORDER BY p_rec_no",
            {pno});
    }
};

TEST_F(ImportInvoice, WritesBothSidesLineByLineUnderTheCodesOfThisCompany) {
    const samples::Saved source = invoice();
    const Imported imported = import_invoice(here, there, source.key);
    // An untagged name would mean that nothing was written, so the test stops here rather than
    // look for a purchase that does not exist.
    ASSERT_TRUE(imported.untagged.isEmpty());
    ASSERT_TRUE(imported.marked);

    const auto from = there.first<Header>(
        "SELECT pno, ledcode, vno, invno, invval, cash, inv_stat FROM purchase WHERE pno = ?", {source.key});
    for (const std::string table : {"purchase", "bpurchase"}) {
        const auto header = here.first<Header>(
            "SELECT pno, ledcode, vno, invno, invval, cash, inv_stat FROM " + table + " WHERE pno = ?",
            {imported.pno});
        ASSERT_TRUE(header) << table;
        EXPECT_EQ(header->ledcode, supplier_here);
        EXPECT_EQ(header->vno, 0);
        EXPECT_EQ(header->invno, from->invno);
        EXPECT_EQ(header->invval, from->invval);
    }
    const std::vector<Line> source_lines = lines(there, "purch1", source.key);
    for (const std::string table : {"purch1", "bpurch1"}) {
        const std::vector<Line> copied = lines(here, table, imported.pno);
        ASSERT_EQ(copied.size(), 2u) << table;
        EXPECT_EQ(copied[0].item_code, zinc_here);
        EXPECT_EQ(copied[1].item_code, iron_here);
        EXPECT_EQ(copied[0].batch, "Z1");
        // 10 and 2 free in boxes of 10; 20 under a deal, one short.
        EXPECT_EQ(copied[0].stock, Decimal(12));
        // Only zinc was given a boxsize, so stock1 is checked for it alone: 12 x 10 = 120.
        EXPECT_EQ(copied[0].stock1, Decimal(120));
        EXPECT_EQ(copied[1].stock, Decimal(19));
        for (size_t at = 0; at < copied.size(); ++at) {
            EXPECT_EQ(copied[at].quantity, source_lines[at].quantity);
            EXPECT_EQ(copied[at].free, source_lines[at].free.trimmed());
            EXPECT_EQ(copied[at].deal, source_lines[at].deal.trimmed());
            EXPECT_EQ(copied[at].pur_price, source_lines[at].pur_price);
            EXPECT_EQ(copied[at].vat_amt, source_lines[at].vat_amt);
            EXPECT_EQ(copied[at].exp_dt, source_lines[at].exp_dt);
        }
    }
    // The triggers posted the invoice and raised the items as a deletion of its lines lowers them.
    EXPECT_EQ(samples::stock_faults(here), std::vector<std::string>{});
    EXPECT_EQ(samples::ledger_faults(here), std::vector<std::string>{});
    // Deleting takes the lines out of stock again. Had the import raised an item by anything but
    // what its lines hold, the difference would show up in the next audit.
    here.exec("DELETE FROM purchase WHERE pno = ?", {imported.pno});
    EXPECT_EQ(samples::stock_faults(here), std::vector<std::string>{});

    EXPECT_EQ(
        there.all<Mark>("SELECT src_rec_no, data_code, data_type FROM oth_info WHERE ent_type = 'PEXP'"),
        (std::vector<Mark>{{source.key, imported.pno, 'P'}}));
}

TEST_F(ImportInvoice, ALineWithoutStockEffectBringsNoneOnEitherSide) {
    // no_stock() applies to the line just before it, so the 6 are copied as a quantity but with a
    // stock of zero, and the item rises by 10 and not by 16.
    const samples::Saved source = books_there.purchase(supplier_there, "2025-05-02")
                                      .line(zinc_there, 10, "80.00", samples::Gst{12})
                                      .line(zinc_there, 6, "80.00", samples::Gst{12})
                                      .no_stock()
                                      .save();
    const Imported imported = import_invoice(here, there, source.key);
    for (const std::string table : {"purch1", "bpurch1"}) {
        const std::vector<Line> copied = lines(here, table, imported.pno);
        ASSERT_EQ(copied.size(), 2u) << table;
        EXPECT_EQ(copied[1].quantity, Decimal(6)) << table;
        EXPECT_EQ(copied[1].stock, Decimal()) << table;
    }
    // Only the 10 count, on both sides.
    for (const std::string column : {"stock_qnt", "bstock_qnt"})
        EXPECT_EQ(here.value<Decimal>("SELECT " + column + " FROM product1 WHERE item_code = ?", {zinc_here}),
                  Decimal(10))
            << column;
    EXPECT_EQ(samples::stock_faults(here), std::vector<std::string>{});
}

/// Books kept by batch number count an imported purchase in their stock by batch number at once, as its
/// rebuild counts it: Z1 12 (10 and 2 free), I7 19 (20 under a deal, one short), beside the 3 of Z1 already
/// sold, which had come in as nothing.
TEST_F(ImportInvoice, BooksKeptByBatchNumberCountTheGoodsInAtOnce) {
    here.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    books_here.sale(books_here.customer("Asha Medicals"), "2025-04-20")
        .line(zinc_here, 3, "90.00")
        .estimate()
        .batch("Z1", "122027", "120.00")
        .save();
    // Settles the batch figures with the sale already in them, so that what changes afterwards
    // comes from the import alone.
    stock::cor_stk(company.year(), {.lregen = true});
    import_invoice(here, there, invoice().key);

    const samples::Figures imported = batch_wise_figures(here);
    // The key is made of the item, the trimmed batch and the line's 120.00 written to four places.
    // The figures start with the 12 that came in and the 3 sold.
    EXPECT_EQ(imported.at("batch_stock " + std::to_string(zinc_here) + " Z1 120.0000"),
              "12.000 3.000 0.0000");
    EXPECT_EQ(imported.at("batch_stock " + std::to_string(iron_here) + " I7 60.0000"), "19.000 0.000 0.0000");
    // Rebuilding must change nothing. If the import counted a batch differently from the rebuild,
    // the figures taken before and after would part here.
    stock::cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(batch_wise_figures(here), imported);
}

TEST_F(ImportInvoice, AgainMakesASecondPurchaseWhichTheMarkThenNames) {
    const samples::Saved source = invoice();
    const int first = import_invoice(here, there, source.key).pno;
    const int second = import_invoice(here, there, source.key).pno;
    EXPECT_NE(first, second);
    // Two lines from each import make 4, so the first purchase stays whole beside the second.
    EXPECT_EQ(here.value<int>("SELECT COUNT(*) FROM purch1 WHERE pno IN (?, ?)", {first, second}), 4);
    // A source invoice has one mark. The second import puts its own number there, and the first
    // purchase is no longer named in the tagged company.
    EXPECT_EQ(
        there.all<Mark>("SELECT src_rec_no, data_code, data_type FROM oth_info WHERE ent_type = 'PEXP'"),
        (std::vector<Mark>{{source.key, second, 'P'}}));
}

TEST_F(ImportInvoice, NamesTheUntaggedPartyOrElseTheFirstUntaggedItemAndWritesNothing) {
    const samples::Saved source = invoice();
    const auto before = table_checksums(here);
    // Both items lose their tags, yet only zinc is reported, as the check stops at the first line
    // that fails.
    there.exec("UPDATE product1 SET tag_id = 0");
    EXPECT_EQ(import_invoice(here, there, source.key).untagged, "\nItem Zinc 20 Not Tagged ");
    // Now party and items are all untagged, and the party is the one named, so it is checked
    // before the lines.
    there.exec("UPDATE led_dbf SET tag_id = 0 WHERE ledcode = ?", {supplier_there});
    EXPECT_EQ(import_invoice(here, there, source.key).untagged, "\nParty Veda Labs Not Tagged ");
    // With the invoice gone there is no party to name. The import still refuses in the same way,
    // with an empty name between the two blanks.
    there.exec("DELETE FROM purchase WHERE pno = ?", {source.key});
    EXPECT_EQ(import_invoice(here, there, source.key).untagged, "\nParty  Not Tagged ");
    // One comparison at the end covers all three refusals.
    EXPECT_EQ(table_checksums(here), before);
    EXPECT_FALSE(there.exists("SELECT 1 FROM oth_info WHERE ent_type = 'PEXP'"));
}

/// The books take a purchase on the day it was received, so an invoice received before the year's first day
/// or after its last is refused with the date boxes' message, and nothing is written here or marked there.
/// One made out before the year but received in it comes in.
TEST_F(ImportInvoice, AnInvoiceReceivedOutsideTheYearIsRefusedAndWritesNothing) {
    const samples::Saved source = invoice();
    const auto before = table_checksums(here);
    // These are the days just outside a year that runs from 2025-04-01 to 2026-03-31.
    for (const char* received : {"20250331", "20260401"}) {
        there.exec("UPDATE purchase SET invsedt = ?, invrcvdt = ? WHERE pno = ?",
                   {received, received, source.key});
        try {
            import_invoice(here, there, source.key);
            // Records the failure without leaving the loop, so the checksums and the other date
            // are still checked.
            ADD_FAILURE() << received << " was imported";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), "Date is outside Financial Year") << received;
        }
        EXPECT_EQ(table_checksums(here), before) << received;
    }
    EXPECT_FALSE(there.exists("SELECT 1 FROM oth_info WHERE ent_type = 'PEXP'"));
    // Made out on 28 March and received on 1 April: the receipt date decides, and the first day of
    // the year is within it.
    there.exec("UPDATE purchase SET invsedt = '20250328', invrcvdt = '20250401' WHERE pno = ?", {source.key});
    const int pno = import_invoice(here, there, source.key).pno;
    EXPECT_EQ(here.value<QDate>("SELECT invrcvdt FROM purchase WHERE pno = ?", {pno}), day("2025-04-01"));
}

TEST_F(ImportInvoice, AFailureBeforeTheCommitLeavesBothCompaniesAsTheyWere) {
    const samples::Saved source = invoice();
    const auto tagged_before = table_checksums(there);
    // The faults are put on this company's connection and only up to its commit. After that the
    // purchase stands even when its mark fails, as the next test shows, so the tagged company
    // could no longer be expected to be unchanged.
    fail_each_statement(
        here, [&] { import_invoice(here, there, source.key); },
        [&] { EXPECT_EQ(table_checksums(there), tagged_before); }, Faults::until_commit);
}

TEST_F(ImportInvoice, SaysSoWhenTheMarkCannotBeWritten) {
    const samples::Saved source = invoice();
    // Only statements that name oth_info fail, so the invoice can still be read over the same
    // connection.
    there.before_statement = [](std::string_view sql) {
        if (sql.find("oth_info") != std::string_view::npos)
            throw db::Error(0, "no marks today");
    };
    const Imported imported = import_invoice(here, there, source.key);
    there.before_statement = {};
    EXPECT_FALSE(imported.marked);
    EXPECT_EQ(imported.mark_error, "no marks today");
    // The purchase is kept although its mark is missing. A caller has to look at marked and
    // mark_error, and must not take the error as a reason to import again, since that would make a
    // second purchase.
    EXPECT_TRUE(here.exists("SELECT 1 FROM purchase WHERE pno = ?", {imported.pno}));
}

} // namespace
} // namespace transfer

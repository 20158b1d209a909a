#include "lookups/products.h"
#include "lookups/sale_items.h"
#include "samples/audit.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/rare_books.h"

#include <algorithm>
#include <functional>

namespace goods_ledger {
namespace {

/// Side B holds two figures of an item's stock. Its batches are copies of side A's and hold what those hold,
/// whatever side drew on them, so the item's side-B total, the pick list of a billed bill and the stock
/// statement that reads side A's sales (the company's default) give what the billed batches still hold.
/// The goods ledger, its register and the statement that reads side B's own sales give the movement of the
/// billed documents, which a challan does not touch.
/// The item's totals in `columns` of its row, and the sum of its side-B batches.
QString held(db::Connection& db, int item, std::vector<std::string> columns) {
    QStringList figures;
    const auto add = [&](const std::string& sql) {
        figures << db.value<Decimal>(sql, {item}).round(3).text();
    };
    columns.push_back("bstock_qnt");
    for (const std::string& column : columns)
        add("SELECT " + column + " FROM product1 WHERE item_code = ?");
    add("SELECT COALESCE(SUM(stock), 0) FROM bpurch1 WHERE item_code = ?");
    return figures.join(' ');
}

struct BilledSide {
    TestCompany company;
    samples::Books books{company.db()};
    db::Connection& db = company.db();
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    /// 100 billed on 10/04 and 20 on a purchase that is not billed on 11/04.
    const int billed =
        books.purchase(supplier, "2025-04-10").line(zinc, 100, 20).batch("B1", "122027", 50).save().lines[0];
    const int unbilled = books.purchase(supplier, "2025-04-11")
                             .line(zinc, 20, 20)
                             .batch("U1", "122027", 50)
                             .unbilled()
                             .save()
                             .lines[0];

    samples::Entry challan() { return books.sale(party, "2025-05-10").line(zinc, 10, 30).unbilled(); }

    /// The statement's closing on a side, reading side B's own sales there or side A's.
    Decimal stated(Side side, bool own_sales) {
        db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = ?", {own_sales ? "Y" : "N"});
        const Year year = company.year(side);
        Decimal closing;
        for (const stock::StatementRow& row :
             stock::stock_statement(year,
                                    {.period = year.settings.period(), .companies = stock::all_companies(db)})
                 .items)
            if (row.item_code == zinc && row.data_type == stock::DataType::Goods)
                closing += row.cl_qnt;
        return closing;
    }
    /// The goods ledger of side B from 01/06: its opening and its closing, and the closing of the whole year.
    QString ledger() {
        const Year year = company.year(Side::B);
        const Request request{.code = zinc};
        std::vector<Movement> whole = get_data(year, request);
        std::vector<Movement> rows = whole;
        const Filter filter{.from = day("2025-06-01")};
        ledger_filter(year, request, false, filter, rows);
        const Totals from =
            get_bal(rows, [&](const Movement& row) { return passes(row, filter, year.settings.period()); });
        return QString("%1..%2 of %3")
            .arg(from.opening.text(), from.balance.text(), get_bal(whole).balance.text());
    }
    /// The stock that the pick list offers to a bill of each level on side A, and on side B.
    QString offered() {
        QStringList figures;
        for (const auto& [side, level] :
             {std::pair(Side::A, 1), std::pair(Side::A, 2), std::pair(Side::B, 1)}) {
            const Year year = company.year(side);
            const lookups::SaleItems items = lookups::create_item_sale(year);
            const auto item = std::ranges::find(items, zinc, &lookups::SaleItem::item_code);
            figures << (*item.*lookups::stock_on_offer(year, {.is_sale = true, .bill_level = level})).text();
        }
        return figures.join(' ');
    }
    /// Side A's total; side B's total and the sum of its batches; the statement of side B reading side A's
    /// sales and its own; side B's ledger; the pick list.
    std::string figures() {
        return QString("items %1; statement %2 | %3; ledger %4; offered %5")
            .arg(held(db, zinc, {"stock_qnt"}), stated(Side::B, false).text(), stated(Side::B, true).text(),
                 ledger(), offered())
            .toStdString();
    }
};

/// Each document that moves stock on one side only, with its hand figures, for 100 billed and 20 not:
/// - a challan of 10 from the billed batch: side A 110, the billed batch 90, so side B's total, its
///   statement on side A's sales and the billed bill's pick list 90; side B's documents leave 100;
/// - a billed sale of 10 from the batch not billed: the billed batch keeps 100, side B's documents sold 10
///   of it (90), and its statement on its own sales counts the sale against that batch, which it keeps at
///   nothing received (90);
/// - a challan or a bill of 10 that waits for a batch, the company taking such lines off its items: side A
///   110, and side B's batches and total, which no waiting line touches, 100;
/// - 2 of a challan's 10 returned beside it come back into a batch of side B, as they came out of one:
///   side A 112, the billed batches 92, side B's documents 102; 2 of the billed sale's 10 from the batch not
///   billed come back into a batch without a twin: the billed batches 100, side B's documents 92;
/// - 5 sent back from the billed batch: 95 everywhere on side B; from the batch not billed: side B's
///   batches 100, its documents 95 (the return has one table for both sides), its statement on them too;
/// - 3 broken or 4 made into a kit from the batch not billed: side B's batches 100, its documents and its
///   statement on them 97 and 96;
/// - a cancelled challan moves nothing: 120 and 100.
TEST(BilledSide, EachDocumentOfOneSideMovesTheFiguresOfTheBilledBatchesOrOfTheBilledBooks) {
    struct Case {
        const char* name;
        std::function<void(BilledSide&)> write;
        /// The corrections keep what the saving left; a correction gives a waiting line a batch where one
        /// holds stock, and draws a conversion on the batch received first.
        bool kept;
        const char* figures;
    };
    const Case cases[] = {
        {"a challan", [](BilledSide& s) { s.challan().from(s.billed).save(); }, true,
         "items 110 90 90; statement 90 | 100; ledger 100..100 of 100; offered 110 90 90"},
        {"a billed sale from goods not billed",
         [](BilledSide& s) {
             s.books.sale(s.party, "2025-05-10").line(s.zinc, 10, 30).from(s.unbilled).save();
         },
         true, "items 110 100 100; statement 100 | 90; ledger 90..90 of 90; offered 110 100 100"},
        {"a challan that waits",
         [](BilledSide& s) {
             s.db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
             s.challan().estimate().save();
         },
         false, "items 110 100 100; statement 100 | 100; ledger 100..100 of 100; offered 110 100 100"},
        {"a billed sale that waits",
         [](BilledSide& s) {
             s.db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
             s.books.sale(s.party, "2025-05-10").line(s.zinc, 10, 30).estimate().save();
         },
         false, "items 110 100 100; statement 100 | 100; ledger 100..100 of 100; offered 110 100 100"},
        {"goods returned beside a challan",
         [](BilledSide& s) {
             const samples::Saved sold = s.challan().from(s.billed).save();
             s.books.return_beside(sold, s.party, "2025-05-12").line(s.zinc, 2, 30).save();
         },
         true, "items 112 92 92; statement 92 | 102; ledger 102..102 of 102; offered 112 92 92"},
        {"goods returned beside a billed sale from goods not billed",
         [](BilledSide& s) {
             const samples::Saved sold =
                 s.books.sale(s.party, "2025-05-10").line(s.zinc, 10, 30).from(s.unbilled).save();
             s.books.return_beside(sold, s.party, "2025-05-12")
                 .line(s.zinc, 2, 30)
                 .set_line("sp_rec_no", sold.lines[0])
                 .save();
         },
         true, "items 112 100 100; statement 100 | 92; ledger 92..92 of 92; offered 112 100 100"},
        {"goods sent back from the billed batch",
         [](BilledSide& s) {
             s.books.purchase_return(s.supplier, "2025-05-10").line(s.zinc, 5, 20).from(s.billed).save();
         },
         true, "items 115 95 95; statement 95 | 95; ledger 95..95 of 95; offered 115 95 95"},
        {"goods sent back from the batch not billed",
         [](BilledSide& s) {
             s.books.purchase_return(s.supplier, "2025-05-10").line(s.zinc, 5, 20).from(s.unbilled).save();
         },
         true, "items 115 100 100; statement 100 | 95; ledger 95..95 of 95; offered 115 100 100"},
        {"goods broken from the batch not billed",
         [](BilledSide& s) {
             s.books.self_breakage("2025-05-10").line(s.zinc, 3, 20).from(s.unbilled).save();
         },
         true, "items 117 100 100; statement 100 | 97; ledger 97..97 of 97; offered 117 100 100"},
        {"goods converted from the batch not billed",
         [](BilledSide& s) {
             const int kit = s.books.item("Kit", {{"under", s.books.company("Veda")}});
             s.books.conversion("2025-05-10")
                 .line(s.zinc, 4, 20)
                 .from(s.unbilled)
                 .line(kit, 1, 80)
                 .produced()
                 .save();
         },
         false, "items 116 100 100; statement 100 | 96; ledger 96..96 of 96; offered 116 100 100"},
        {"a cancelled challan", [](BilledSide& s) { s.books.cancel(s.challan().from(s.billed).save()); },
         true, "items 120 100 100; statement 100 | 100; ledger 100..100 of 100; offered 120 100 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BilledSide books;
        c.write(books);
        EXPECT_EQ(books.figures(), c.figures);
        EXPECT_THAT(samples::stock_faults(books.db), testing::IsEmpty());
        if (!c.kept)
            continue;
        const samples::Figures saved = samples::stored_figures(books.db);
        stock::cor_stk(books.company.year(), {.lregen = false});
        stock::cor_stk(books.company.year(), {.lregen = true, .items = {books.zinc}});
        stock::cor_stk(books.company.year(), {.lregen = true});
        EXPECT_THAT(samples::changed_figures(saved, samples::stored_figures(books.db)), testing::IsEmpty());
    }
}

/// Each of `items` on side B: its loose units, its total and what its batches hold, the statement's closing
/// on side A's sales and on side B's own, and the goods ledger's closing.
QStringList side_b_closings(TestCompany& company, const std::vector<int>& items) {
    db::Connection& db = company.db();
    QStringList seen;
    for (const int item : items) {
        QStringList line{held(db, item, {"bstock1_qn"})};
        for (const char* own_sales : {"N", "Y"}) {
            db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = ?", {own_sales});
            const Year year = company.year(Side::B);
            Decimal closing;
            for (const stock::StatementRow& row :
                 stock::stock_statement(
                     year, {.period = year.settings.period(), .companies = stock::all_companies(db)})
                     .items)
                if (row.item_code == item && row.data_type == stock::DataType::Goods)
                    closing += row.cl_qnt;
            line << closing.text();
        }
        std::vector<Movement> rows = get_data(company.year(Side::B), {.code = item});
        line << get_bal(rows).balance.text();
        seen << line.join(' ');
    }
    return seen;
}

/// Side B's closings of `items` are `hand`, before and after the stock is regenerated.
void expect_side_b_closings_through_a_regenerate(TestCompany& company, const std::vector<int>& items,
                                                 const QStringList& hand) {
    EXPECT_EQ(side_b_closings(company, items), hand);
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(side_b_closings(company, items), hand) << "regenerated";
}

/// The fifth hand-figured year on side B: each item's total is what its batches hold (in loose units too: ten
/// to a box but jasper's one), and the statement
/// closes there on side A's sales (agate 37.5, beryl 1, coral 16, pearl 0.5, jasper 10) and where the
/// ledger closes on side B's own (agate 40.5 and pearl 1.5 without their challans, jasper 16 without its
/// challan of 6), before and after the stock is regenerated.
TEST(BilledSide, TheFifthYearsItemsCloseAtTheirBatchesOrAtTheirBilledDocuments) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    const QStringList hand{"375 37.5 37.5 37.5 40.5 40.5", "10 1 1 1 1 1", "160 16 16 16 16 16",
                           "5 0.5 0.5 0.5 1.5 1.5", "10 10 10 10 16 16"};
    expect_side_b_closings_through_a_regenerate(company, items.all(), hand);
}

/// The seventh hand-figured year on side B, where every challan was billed in the end and the bills
/// cancelled move nothing: each item stands at one figure on every road, on side A's sales and on its own
/// (zircon 30, citrine 65, peridot 38, amethyst 14.5, emerald 2, sapphire 13.5, tourmaline 24.4, jet 29.3,
/// moonstone 17), before and after the stock is regenerated.
TEST(BilledSide, TheSeventhYearsChallansBilledCloseAtOneFigure) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    const QStringList hand{"300 30 30 30 30 30",
                           "650 65 65 65 65 65",
                           "380 38 38 38 38 38",
                           "145 14.5 14.5 14.5 14.5 14.5",
                           "20 2 2 2 2 2",
                           "135 13.5 13.5 13.5 13.5 13.5",
                           "244 24.4 24.4 24.4 24.4 24.4",
                           "586 29.3 29.3 29.3 29.3 29.3",
                           "17 17 17 17 17 17"};
    expect_side_b_closings_through_a_regenerate(company, items.all(), hand);
}

/// The eighth hand-figured year on side B, where every document moves stock on both sides: each item stands
/// at one figure on every road, on side A's sales and on its own (topaz 10.6, garnet 22, spinel 6, flint 2.5,
/// basalt 28, marble 14.8, slate 15, pumice 37.9), before and after the stock is regenerated.
TEST(BilledSide, TheEighthYearsItemsCloseAtOneFigure) {
    TestCompany company;
    const CaseItems items = write_rare_cases(company);
    const QStringList hand{
        "106 10.6 10.6 10.6 10.6 10.6", "220 22 22 22 22 22",          "60 6 6 6 6 6",
        "25 2.5 2.5 2.5 2.5 2.5",       "28 28 28 28 28 28",           "148 14.8 14.8 14.8 14.8 14.8",
        "150 15 15 15 15 15",           "379 37.9 37.9 37.9 37.9 37.9"};
    expect_side_b_closings_through_a_regenerate(company, items.all(), hand);
}

/// The ninth hand-figured year on side B, where every document moves stock on both sides and the challans
/// are saved as bills: each item stands at one figure on every road, on side A's sales and on its own (teak
/// 56, cedar 24, maple 7.7 in strips of 20, birch 16, bower 1, pine 13, ash 6), before and after the stock is
/// regenerated.
TEST(BilledSide, TheNinthYearsItemsCloseAtOneFigure) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    const QStringList hand{"560 56 56 56 56 56", "240 24 24 24 24 24", "154 7.7 7.7 7.7 7.7 7.7",
                           "160 16 16 16 16 16", "10 1 1 1 1 1",       "130 13 13 13 13 13",
                           "60 6 6 6 6 6"};
    expect_side_b_closings_through_a_regenerate(company, items.all(), hand);
}

/// The tenth hand-figured year on side B: each item stands at one figure on every road, on side A's sales and
/// on its own, before and after the stock is regenerated.
TEST(BilledSide, TheTenthYearsItemsCloseAtOneFigure) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    const QStringList hand{"170 17 17 17 17 17",
                           "180 18 18 18 18 18",
                           "20 2 2 2 2 2",
                           "380 38 38 38 38 38",
                           "140 14 14 14 14 14",
                           "40 4 4 4 4 4",
                           "170 17 17 17 17 17",
                           "170 17 17 17 17 17",
                           "440 44 44 44 44 44",
                           "50 5 5 5 5 5",
                           "180 18 18 18 18 18",
                           "160 16 16 16 16 16",
                           "317 31.7 31.7 31.7 31.7 31.7",
                           "394 19.7 19.7 19.7 19.7 19.7"};
    expect_side_b_closings_through_a_regenerate(company, items.all(), hand);
}

/// The eleventh hand-figured year on side B, where every document moves stock on both sides: each item stands
/// at one figure on every road (sandal 27, gum 1.5, myrtle 40, cypress 16, cherry 10, walnut 17, aspen 9.7,
/// fig 17, lime 0, olive 98.5, kit 3 of one to a box, quince 48, elder 18, holly 8.2, ivy 5.5, juniper 33.3),
/// before and after the stock is regenerated.
TEST(BilledSide, TheEleventhYearsItemsCloseAtOneFigure) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    const QStringList hand{"270 27 27 27 27 27",
                           "15 1.5 1.5 1.5 1.5 1.5",
                           "400 40 40 40 40 40",
                           "160 16 16 16 16 16",
                           "100 10 10 10 10 10",
                           "170 17 17 17 17 17",
                           "97 9.7 9.7 9.7 9.7 9.7",
                           "170 17 17 17 17 17",
                           "0 0 0 0 0 0",
                           "985 98.5 98.5 98.5 98.5 98.5",
                           "3 3 3 3 3 3",
                           "480 48 48 48 48 48",
                           "180 18 18 18 18 18",
                           "82 8.2 8.2 8.2 8.2 8.2",
                           "55 5.5 5.5 5.5 5.5 5.5",
                           "333 33.3 33.3 33.3 33.3 33.3"};
    expect_side_b_closings_through_a_regenerate(company, items.all(), hand);
}

} // namespace
} // namespace goods_ledger

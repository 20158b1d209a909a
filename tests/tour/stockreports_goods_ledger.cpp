#include "db/connection.h"
#include "db/transaction.h"
#include "framework/choices.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "stock/rebuild/line_draws.h"
#include "stock/returns/purchase_return_lines.h"
#include "stockreports/goods_ledger/movement.h"
#include "tour/fixture/tour.h"

#include <QDir>
#include <QFile>

namespace {

struct GoodsLedgerTour : Tour {
    /// Types the name of the item that has been sold most often.
    void type_busiest_item() {
        type(session.db().value<QString>(
            "SELECT p.item_name FROM c_order1 s JOIN product1 p USING (item_code) "
            "GROUP BY s.item_code, p.item_name ORDER BY COUNT(*) DESC LIMIT 1"));
    }

    /// Ferrum drops bought as LOT1, 50 on 01/12, 6 of them brought back broken by a customer on 03/12, and
    /// a purchase return of 05/12 numbered `ref_no` to their supplier, ready for its lines.
    struct BrokenGoodsSentBack {
        int item;
        stock::ReturnEntry entry;

        /// A line of the return sending back `quantity` of LOT1, with `free` free.
        stock::PurchaseReturnRow line(Decimal quantity, const QString& free) const {
            stock::PurchaseReturnRow row;
            static_cast<stock::WorkRow&>(row) = {.source = stock::LineSource::History,
                                                 .item_code = item,
                                                 .batch = "LOT1",
                                                 .exp_dt = "12/2028",
                                                 .mrp = 40,
                                                 .boxsize = 10,
                                                 .quantity = quantity,
                                                 .freedeal = free,
                                                 .rate = 20,
                                                 .calcode = 'B'};
            return row;
        }
    };

    /// QUANTITY of `item` bought from LOTUS PHARMA AGENCIES at 20 on 01/12 as BATCH (12/2028, M.R.P. 40), on
    /// `branch` where one is given; gives the purchase line.
    static int buy_on_the_first(samples::Books& books, int item, const QString& batch, int quantity,
                                int branch = 0) {
        samples::Entry purchase = books.purchase(books.supplier("LOTUS PHARMA AGENCIES"), "2026-12-01");
        if (branch != 0)
            purchase.branch(branch);
        return purchase.line(item, quantity, 20).batch(batch, "122028", 40).save().lines[0];
    }

    /// The godown DEPOT, whose code "DEPO" its rows show.
    int depot(samples::Books& books) {
        const int depot = books.godown("DEPOT");
        session.db().exec("UPDATE godown SET user_code = 'DEPO' WHERE godown_no = ?", {depot});
        return depot;
    }

    /// Exports the ledger in view to a workbook by the Export button, kept beside the pictures as NAME.xlsx
    /// to read its cells.
    void keep_workbook(const QString& name) {
        press("Alt+X", [&] {
            find<ui::ChoiceField>("cboFormat").setCurrentIndex(0);
            on_dialog([&] {
                shot(name + "-message");
                press("Enter");
            });
            press("Alt+O");
        });
        const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", "."));
        QFile::remove(pictures.filePath(name + ".xlsx"));
        EXPECT_TRUE(QFile::copy(QDir(session.settings().rep_path()).filePath("GOODS LEDGER.xlsx"),
                                pictures.filePath(name + ".xlsx")));
    }

    /// The ledger in view as the picture NAME, on both kinds of page and in its workbook.
    void show_in_every_output(const QString& name) {
        shot(name);
        print_preview(name + "-preview");
        press("Esc");
        print_preview(name + "-text-preview", Output::text);
        press("Esc");
        keep_workbook(name + "-workbook");
    }

    /// Branches CAMP and KOTHRUD asked for, and ZINC ACETATE TABLETS of the category TONICS AND VITAMINS, of
    /// which B1 of 10 is bought on KOTHRUD on 01/12 and 4 sold there on 05/12; `branches_apart` puts the
    /// branch setting back.
    struct ZincOnKothrud {
        QString asked;
        int camp = 0, kothrud = 0, item = 0, b1 = 0;
    };
    ZincOnKothrud sell_four_of_zinc_bought_on_kothrud(samples::Books& books) {
        db::Connection& db = session.db();
        ZincOnKothrud zinc{.asked = db.value<QString>("SELECT ask_branch FROM ac_dbf")};
        db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
        db.exec("INSERT INTO branch (br_name) VALUES ('CAMP'), ('KOTHRUD')");
        zinc.camp = db.value<int>("SELECT br_code FROM branch WHERE br_name = 'CAMP'");
        zinc.kothrud = db.value<int>("SELECT br_code FROM branch WHERE br_name = 'KOTHRUD'");
        session.create_master();
        const int category = books.insert("mfg", {{"mfg_name", "TONICS AND VITAMINS"}, {"ent_type", "C"}});
        zinc.item =
            books.item("ZINC ACETATE TABLETS", {{"under", books.company("Veda")}, {"type_code", category}});
        zinc.b1 = buy_on_the_first(books, zinc.item, "B1", 10, zinc.kothrud);
        books.sale(books.customer("ASHA MEDICAL STORES"), "2026-12-05")
            .branch(zinc.kothrud)
            .line(zinc.item, 4, 30)
            .batch("B1", "122028", 40)
            .from(zinc.b1, 4)
            .save();
        return zinc;
    }
    void branches_apart(const ZincOnKothrud& zinc) {
        session.db().exec("UPDATE ac_dbf SET ask_branch = ?", {zinc.asked});
        session.create_master();
    }

    /// The category report of TONICS AND VITAMINS of both sale and purchase on `branch`, from the day typed
    /// as `from` where one is given, as STOP on the screen, on both kinds of page and in its workbook; gives
    /// the cells of its rows at `columns`.
    QStringList show_category(int branch, const QString& stop, const QString& from,
                              const std::vector<int>& columns) {
        open("CAT_W_RPT");
        find<ui::ChoiceField>("CboSalePurchase")
            .set_value(static_cast<int>(goods_ledger::SalePurchase::Both));
        find<ui::ChoiceField>("cboBranch").set_value(branch);
        const int place = static_cast<int>(lines_of("grdProduct").indexOf("TONICS AND VITAMINS"));
        EXPECT_GE(place, 0);
        for (int down = 0; down < place; ++down)
            press("Down");
        press("Enter");
        if (!from.isEmpty()) {
            click("CmdFilter");
            shot(stop + "-category-filter");
            type(from);
            press("Tab");
            click("CmdOk");
        }
        const QStringList rows = cells_of("grdLedger", "", columns);
        shot(stop + "-category");
        print_preview(stop + "-category-preview");
        press("Esc");
        print_preview(stop + "-category-text-preview", Output::text);
        press("Esc");
        keep_exported_workbook("CATEGORYWISEREPORT", stop + "-category");
        return rows;
    }

    /// Runs each report of `screens` on the item typed as `item`, each kept as the picture of its name, on
    /// the screen and on both kinds of page.
    void show_each(const QString& item, std::initializer_list<std::pair<const char*, const char*>> screens) {
        for (const auto& [screen, picture] : screens) {
            const QString name = picture;
            open(screen);
            type(item);
            press("Enter");
            shot(name);
            print_preview(name + "-preview");
            press("Esc");
            print_preview(name + "-text-preview", Output::text);
            press("Esc Esc");
        }
    }

    BrokenGoodsSentBack send_broken_goods_back(const QString& ref_no) {
        samples::Books books(session.db());
        const int item = books.item("FERRUM DROPS 30ML", {{"under", books.company("Veda")}});
        const int supplier = books.supplier("LOTUS PHARMA AGENCIES");
        books.purchase(supplier, "2026-12-01").line(item, 50, 20).batch("LOT1", "122028", 40).save();
        books.customer_breakage(books.customer("ASHA MEDICAL STORES"), "2026-12-03")
            .line(item, 6, 20)
            .batch("LOT1", "122028", 40)
            .save();
        const int key = session.db().insert("return1", {{"salepur", 'P'},
                                                        {"ref_no", ref_no},
                                                        {"date", QDate(2026, 12, 5)},
                                                        {"ledcode", supplier},
                                                        {"is_gst", 'Y'}});
        return {item,
                {session.year(),
                 session.db().value<rows::Return1>("SELECT * FROM return1 WHERE return_no = ?", {key}),
                 true}};
    }
};

TEST_F(GoodsLedgerTour, ItemLedger) {
    open("GOODS_LEDGER");
    type_busiest_item();
    shot("stockreports-goods-criteria");
    press("Enter");
    shot("stockreports-goods-movements");
    press("F5");
    shot("stockreports-goods-day-summary");
    press("F5");
    click("CmdSummary");
    shot("stockreports-goods-statistics");
    press("Esc");
    click("CmdFilter");
    type("0110");
    press("Tab");
    shot("stockreports-goods-filter");
    click("CmdOk");
    shot("stockreports-goods-filtered");
    print_preview("stockreports-goods-preview", Output::drawn, "stockreports-goods-print-criteria");
}

/// The find window over the ledger, on the row of the first party typed as a clerk types it, in capitals.
TEST_F(GoodsLedgerTour, Find) {
    open("GOODS_LEDGER");
    type_busiest_item();
    press("Enter");
    press("Ctrl+F");
    shot("stockreports-goods-find");
    find<ui::OptionField>("OptFindOption").set_index(1);
    type(
        session.db()
            .value<QString>("SELECT l.ledname FROM c_order s JOIN led_dbf l USING (ledcode) "
                            "JOIN c_order1 s1 USING (order_no) JOIN product1 p ON p.item_code = s1.item_code "
                            "WHERE l.ledcode > 0 GROUP BY s1.item_code, l.ledname "
                            "ORDER BY COUNT(*) DESC, l.ledname LIMIT 1")
            .left(4)
            .toUpper());
    press("Enter");
    press("Enter");
    shot("stockreports-goods-found");
}

/// The filter by a party, which hides the opening and the balance, and by a kind of document.
TEST_F(GoodsLedgerTour, FilteredByPartyAndNature) {
    open("GOODS_LEDGER");
    type_busiest_item();
    press("Enter");
    click("CmdFilter");
    // The first party with a name: walk-in bills name none.
    auto& parties = find<ui::ChoiceField>("CBOPARTY");
    for (int at = 1; at < parties.count() && parties.currentIndex() < 1; ++at)
        if (!parties.itemText(at).trimmed().isEmpty())
            parties.setCurrentIndex(at);
    shot("stockreports-goods-filter-party");
    click("CmdOk");
    shot("stockreports-goods-filtered-party");
    print_preview("stockreports-goods-filtered-party-preview");
    press("Esc");
    click("CmdFilter");
    find<ui::ChoiceField>("CBOPARTY").setCurrentIndex(0);
    find<ui::ChoiceField>("CBOTRAN_NAT").set_value("Sale");
    click("CmdOk");
    shot("stockreports-goods-filtered-sales");
    print_preview("stockreports-goods-filtered-sales-preview");
}

TEST_F(GoodsLedgerTour, DaySummaryPrint) {
    open("GOODS_LEDGER");
    type_busiest_item();
    press("Enter F5");
    print_preview("stockreports-goods-day-summary-preview");
    press("Esc");
    print_preview("stockreports-goods-day-summary-text-preview", Output::text);
}

TEST_F(GoodsLedgerTour, TextPrint) {
    open("GOODS_LEDGER");
    type_busiest_item();
    press("Enter");
    print_preview("stockreports-goods-text-preview", Output::text);
}

TEST_F(GoodsLedgerTour, Registers) {
    open("STOCK_REG");
    type_busiest_item();
    press("Enter");
    shot("stockreports-goods-stock-register");
    print_preview("stockreports-goods-stock-register-preview");
    press("Esc");
    print_preview("stockreports-goods-stock-register-text-preview", Output::text);
    press("Esc");
    open("MINES_REG");
    type_busiest_item();
    press("Enter");
    shot("stockreports-goods-mines-register");
    print_preview("stockreports-goods-mines-register-preview");
    press("Esc");
    open("PUR_ANALYSIS");
    type_busiest_item();
    press("Enter");
    shot("stockreports-goods-purchase-tracking");
}

TEST_F(GoodsLedgerTour, PartyAndCompanies) {
    open("PARTY_SL_PUR");
    type(session.db().value<QString>("SELECT l.ledname FROM c_order s JOIN led_dbf l USING (ledcode) "
                                     "GROUP BY s.ledcode, l.ledname ORDER BY COUNT(*) DESC LIMIT 1"));
    shot("stockreports-goods-parties");
    press("Enter");
    shot("stockreports-goods-party-detail");
    click("CmdSummary");
    shot("stockreports-goods-party-summary");
    open("COMP_FREE_LEDGER");
    shot("stockreports-goods-companies");
    press("Enter");
    shot("stockreports-goods-company-free");
}

TEST_F(GoodsLedgerTour, FreeLedgers) {
    open("FREE_LEDGER");
    type(session.db().value<QString>(
        "SELECT p.item_name FROM purch1 l JOIN product1 p USING (item_code) WHERE l.free NOT IN ('', '0') "
        "GROUP BY l.item_code, p.item_name ORDER BY COUNT(*) DESC LIMIT 1"));
    press("Enter");
    shot("stockreports-goods-free-ledger");
    click("CmdFilter");
    type("0110");
    press("Tab");
    click("CmdOk");
    shot("stockreports-goods-free-filtered");
    print_preview("stockreports-goods-free-preview");
    press("Esc");
    print_preview("stockreports-goods-free-text-preview", Output::text);
    press("Esc");
    open("COMP_FREE_LEDGER");
    press("Enter");
    print_preview("stockreports-goods-company-free-preview");
    press("Esc");
    print_preview("stockreports-goods-company-free-text-preview", Output::text);
}

/// A party of a long name that buys goods worth a crore, in the ledger of the item and its print.
TEST_F(GoodsLedgerTour, LongNamesAndLargeFigures) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int customer = books.customer("SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES PVT LTD");
    books.purchase(books.supplier("MAHALAXMI PHARMACEUTICAL DISTRIBUTORS AND AGENCIES"), "2026-12-10")
        .line("Vat Syrup", 40000, 2200)
        .save();
    books.sale(customer, "2026-12-11").line("Vat Syrup", 40000, 2500).set("bill_no", "T/1").save();
    open("GOODS_LEDGER");
    type("Vat Syrup");
    press("Enter");
    shot("stockreports-goods-large-figures");
    print_preview("stockreports-goods-large-figures-preview");
    press("Esc");
    print_preview("stockreports-goods-large-figures-text-preview", Output::text);
    press("Esc");
    press("Esc");
    open("STOCK_REG");
    type("Vat Syrup");
    press("Enter");
    shot("stockreports-goods-large-figures-register");
    print_preview("stockreports-goods-large-figures-register-preview");
    press("Esc");
    print_preview("stockreports-goods-large-figures-register-text-preview", Output::text);
    press("Esc");
    open("PARTY_SL_PUR");
    type("SHREE SIDDHI");
    shot("stockreports-goods-large-figures-parties");
    press("Enter");
    shot("stockreports-goods-large-figures-party-detail");
    click_cell("grdLedger", -1, 1);
    shot("stockreports-goods-large-figures-party-detail-by-nature");
    click("CmdSummary");
    shot("stockreports-goods-large-figures-party-summary");
}

/// An item whose sale drew on two batches of other numbers and MRPs, with goods brought back and sent back
/// drawn on both, filtered on one batch and then on the other MRP, in the window and its prints.
TEST_F(GoodsLedgerTour, FilteredOnABatchAndAnMrp) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int item = books.item("FERRUM DROPS 30ML", {{"under", books.company("Veda")}});
    const int supplier = books.supplier("LOTUS PHARMA AGENCIES");
    const int customer = books.customer("ASHA MEDICAL STORES");
    const int lot1 =
        books.purchase(supplier, "2026-12-01").line(item, 50, 20).batch("LOT1", "122028", 40).save().lines[0];
    const int lot2 =
        books.purchase(supplier, "2026-12-02").line(item, 50, 20).batch("LOT2", "122028", 50).save().lines[0];
    const int sold = books.sale(customer, "2026-12-10")
                         .line(item, 80, 30)
                         .batch("LOT2", "122028", 50)
                         .from(lot2, 50)
                         .from(lot1, 30)
                         .set("bill_no", "T/1")
                         .save()
                         .lines[0];
    books.sale_return(customer, "2026-12-20")
        .line(item, 40, 30)
        .batch("LOT2", "122028", 50)
        .set_line("sp_rec_no", sold)
        .set_line("ccode", session.db().value<int>("SELECT ccode FROM compinfo"))
        .save();
    books.purchase_return(supplier, "2026-12-24")
        .line(item, 20, 20)
        .batch("LOT2", "122028", 50)
        .from(lot2, 10)
        .from(lot1, 10)
        .save();
    open("GOODS_LEDGER");
    type("FERRUM DROPS");
    press("Enter");
    shot("stockreports-goods-drawn-apart");
    click("CmdFilter");
    find<ui::ChoiceField>("cboBatch").set_value("LOT1");
    shot("stockreports-goods-filter-batch");
    click("CmdOk");
    shot("stockreports-goods-filtered-batch");
    print_preview("stockreports-goods-filtered-batch-preview");
    press("Esc");
    print_preview("stockreports-goods-filtered-batch-text-preview", Output::text);
    press("Esc");
    click("CmdFilter");
    find<ui::ChoiceField>("cboBatch").setCurrentIndex(0);
    auto& prices = find<ui::ChoiceField>("CboMRP");
    for (int at = 1; at < prices.count(); ++at)
        if (Decimal::parse(prices.itemText(at).trimmed().toStdString()) == Decimal(50))
            prices.setCurrentIndex(at);
    click("CmdOk");
    shot("stockreports-goods-filtered-mrp");
    print_preview("stockreports-goods-filtered-mrp-preview");
}

/// Of 50 bought on 01/12 and 6 brought back broken by a customer on 03/12, a purchase return of 05/12 sends
/// back 3 good and 5 broken with 1 free; the broken line is then taken out of the return by its saver, so
/// that the goods ledger and the stock register hold the 50 bought and the 3 sent back (47 in stock), and
/// the breakage ledger the 6 brought back alone.
TEST_F(GoodsLedgerTour, ABrokenLineTakenOutOfAReturn) {
    const db::Transaction undone(session.db());
    const BrokenGoodsSentBack sent = send_broken_goods_back("PR/5");
    const stock::ReturnEntry& entry = sent.entry;
    const auto line = [&](Decimal quantity, const QString& free) { return sent.line(quantity, free); };
    stock::PurchaseReturnRow good = line(3, {});
    stock::pr_br_save::add_record(entry, good, 'R');
    stock::PurchaseReturnRow broken = line(5, "1");
    broken.rt_rec_no = stock::pr_br_save::add_record(entry, broken, 'B').rt_rec_no;
    stock::pr_br_save::del_record(entry, broken, 'B');
    show_each("FERRUM DROPS", {{"GOODS_LEDGER", "stockreports-goods-broken-line-out"},
                               {"STOCK_REG", "stockreports-goods-broken-line-out-register"},
                               {"BRK_LEDGER", "stockreports-goods-broken-line-out-breakage"}});
}

/// Of 50 bought as LOT1 on 01/12 and 6 brought back broken by a customer on 03/12, a purchase return of 05/12
/// sends back 5 broken with 1 free; the line is then saved again as goods sent back from stock, drawn on
/// LOT1: the breakage ledger's list and the ledger hold the 6 brought back (the line takes no broken goods
/// any more), the goods ledger's list, the goods ledger and the stock register 50 - 6 = 44.
TEST_F(GoodsLedgerTour, ABrokenLineSavedAgainAsGoodsFromStock) {
    const db::Transaction undone(session.db());
    const BrokenGoodsSentBack sent = send_broken_goods_back("PR/6");
    const stock::ReturnEntry& entry = sent.entry;
    const int item = sent.item;
    stock::PurchaseReturnRow line = sent.line(5, "1");
    line.rt_rec_no = stock::pr_br_save::add_record(entry, line, 'B').rt_rec_no;
    line.rt_rec_no = stock::pr_br_save::add_record(entry, line, 'R').rt_rec_no;
    // As the window does, goods sent back from stock are drawn after their save.
    stock::prec_in_c3(session.year(), {.rec_type = stock::DrawKind::Return,
                                       .rec_no = line.rt_rec_no,
                                       .item_code = item,
                                       .date = QDate(2026, 12, 5),
                                       .s_qnt = 6,
                                       .batch = "LOT1",
                                       .mrp = 40,
                                       .rate = 20});
    struct Stop {
        const char* screen;
        QString name;
        QString listed; ///< the item's stock in the list, and the last row's balance
    };
    for (const Stop& stop : {Stop{"BRK_LEDGER", "stockreports-goods-resaved-line-breakage", "6.00 / 6"},
                             Stop{"GOODS_LEDGER", "stockreports-goods-resaved-line", "44.00 / 44"}}) {
        open(stop.screen);
        type("FERRUM DROPS");
        shot(stop.name + "-list");
        const QStringList listed = cells_of("grdProduct", "FERRUM", {3});
        QString balance;
        press("Enter");
        for (const QString& row : lines_of("grdLedger"))
            balance = row.split('|').value(7);
        EXPECT_EQ(listed.join(',') + " / " + balance, stop.listed) << stop.screen;
        shot(stop.name);
        print_preview(stop.name + "-text-preview", Output::text);
        press("Esc Esc Esc");
    }
    open("STOCK_REG");
    type("FERRUM DROPS");
    press("Enter");
    shot("stockreports-goods-resaved-line-register");
    print_preview("stockreports-goods-resaved-line-register-text-preview", Output::text);
}

/// The three items sold most often, put in one category: its category report with sales and purchases, on
/// screen and on both kinds of page, and its prescription register of sales alone.
TEST_F(GoodsLedgerTour, CategoryReportAndPrescriptionRegister) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int category =
        books.insert("mfg", {{"mfg_name", "ANTIBIOTICS AND ANTI INFECTIVES"}, {"ent_type", "C"}});
    session.db().exec("UPDATE product1 SET type_code = ? WHERE item_code IN (SELECT item_code FROM (SELECT "
                      "item_code FROM c_order1 GROUP BY item_code ORDER BY COUNT(*) DESC LIMIT 3) busiest)",
                      {category});
    open("CAT_W_RPT");
    find<ui::ChoiceField>("CboSalePurchase").set_value(1);
    shot("stockreports-goods-categories");
    press("Enter");
    shot("stockreports-goods-category-report");
    print_preview("stockreports-goods-category-preview");
    press("Esc");
    print_preview("stockreports-goods-category-text-preview", Output::text);
    press("Esc");
    press("Esc");
    open("PRES_REG");
    press("Enter");
    shot("stockreports-goods-prescription-register");
    print_preview("stockreports-goods-prescription-preview");
}

TEST_F(GoodsLedgerTour, BreakageLedger) {
    open("BRK_LEDGER");
    type(session.db().value<QString>(
        "SELECT item_name FROM product1 WHERE brk_stock <> 0 ORDER BY brk_stock DESC, item_code LIMIT 1"));
    press("Enter");
    shot("stockreports-goods-breakage-ledger");
    click("CmdFilter");
    type("0110");
    press("Tab");
    click("CmdOk");
    shot("stockreports-goods-breakage-filtered");
    print_preview("stockreports-goods-breakage-preview");
    press("Esc");
    print_preview("stockreports-goods-breakage-text-preview", Output::text);
}

/// Goods brought back broken on a cash bill, in boxes of 10 and cases of 12 and worth more than a crore: the
/// breakage ledger's row under "CASH" and the goods ledger with breakage, in units and in cases, on screen
/// and in their prints.
TEST_F(GoodsLedgerTour, BreakageOnACashBill) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    db.exec("UPDATE ask_field SET ask_sec_unit = 'Y'");
    session.create_master();
    samples::Books books(db);
    const int item = books.item("CASHBREAK SYRUP 100ML",
                                {{"under", books.company("Veda")}, {"boxsize", 10}, {"casesize", "12"}});
    const int batch =
        books.purchase(books.supplier("MAHALAXMI PHARMACEUTICAL DISTRIBUTORS AND AGENCIES"), "2026-12-10")
            .line(item, 123457, 1000)
            .batch("CB1", "122028")
            .save()
            .lines[0];
    books.sale(0, "2026-12-11")
        .line(item, 23455, 1000)
        .from(batch)
        .line(item, 1002, 1000)
        .returned()
        .line(item, 12345, 1000)
        .returned()
        .broken()
        .in_cash()
        .set("bill_no", "T/1")
        .save();
    struct Run {
        const char* code;
        goods_ledger::QuantityOn unit;
        const char* name;
    };
    for (const Run& run :
         {Run{"BRK_LEDGER", goods_ledger::QuantityOn::Primary, "ledger"},
          Run{"GOODS_LEDGER", goods_ledger::QuantityOn::Primary, "with-breakage"},
          Run{"BRK_LEDGER", goods_ledger::QuantityOn::Secondary, "ledger-in-cases"},
          Run{"GOODS_LEDGER", goods_ledger::QuantityOn::Secondary, "with-breakage-in-cases"}}) {
        open(run.code);
        type("CASHBREAK SYRUP");
        find<ui::EnumField<goods_ledger::QuantityOn>>("cboQntOn").choose(run.unit);
        if (run.unit != goods_ledger::QuantityOn::Primary)
            find<ui::NumberField>("spnStkDeci").set_value(3);
        if (QString(run.code) == "GOODS_LEDGER")
            find<ui::CheckField>("chkWithBreakage").setChecked(true);
        press("Enter");
        const QString name = QString("stockreports-goods-cash-breakage-%1").arg(run.name);
        shot(name);
        print_preview(name + "-preview");
        press("Esc");
        print_preview(name + "-text-preview", Output::text);
        press("Esc");
        press("Esc");
    }
    db.exec("UPDATE ask_field SET ask_sec_unit = 'N'");
    session.create_master();
}

/// One batch number in other letters and the same letters after a blank, which the server takes for another
/// number: B1 10 bought on 01/12, " B1" 4 on 02/12 and "b1 " 5 on 03/12, 3 sold from B1 on 10/12. The filter
/// offers " B1" and B1 once each; from 05/12 B1 opens at 15 and closes at 12, " B1" opens and closes at 4.
/// Where sales without a batch count, 3 sold waiting as NEW on 11/12 and 2 as "new " on 12/12 open the
/// ledger from 13/12 on one row NEW -5 beside B1 12 and " B1" 4 (11 in all); 3 brought back broken as C9 on
/// 20/12 and 2 as "c9 " on 22/12 open the breakage ledger from 23/12 on one row, C9 5.
TEST_F(GoodsLedgerTour, ABatchNumberInOtherLetters) {
    const db::Transaction undone(session.db());
    session.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    session.create_master();
    samples::Books books(session.db());
    const int item = books.item("FERRUM DROPS 30ML", {{"under", books.company("Veda")}});
    const int supplier = books.supplier("LOTUS PHARMA AGENCIES");
    const int customer = books.customer("ASHA MEDICAL STORES");
    const int b1 =
        books.purchase(supplier, "2026-12-01").line(item, 10, 20).batch("B1", "122028", 40).save().lines[0];
    books.purchase(supplier, "2026-12-02").line(item, 4, 20).batch(" B1", "122028", 40).save();
    books.purchase(supplier, "2026-12-03").line(item, 5, 20).batch("b1 ", "122028", 40).save();
    books.sale(customer, "2026-12-10").line(item, 3, 30).from(b1, 3).set("bill_no", "T/1").save();
    books.sale(customer, "2026-12-11").line(item, 3, 30).batch("NEW").estimate().set("bill_no", "T/2").save();
    books.sale(customer, "2026-12-12")
        .line(item, 2, 30)
        .batch("new ")
        .estimate()
        .set("bill_no", "T/3")
        .save();
    books.customer_breakage(customer, "2026-12-20").line(item, 3, 20).batch("C9", "122028", 40).save();
    books.customer_breakage(customer, "2026-12-22").line(item, 2, 20).batch("c9 ", "122028", 40).save();

    // The opening rows, each as its batch and quantity, sorted, and the balance of the last row in view.
    const auto openings = [&] {
        QStringList shown;
        QString balance;
        for (const QString& line : lines_of("grdLedger")) {
            const QStringList cells = line.split('|');
            if (cells.value(1) == "OS")
                shown << cells.value(3) + ' ' + cells.value(5);
            balance = cells.value(7);
        }
        shown.sort();
        return shown.join(", ") + " / " + balance;
    };
    const auto filter = [&](const QString& from, const QString& batch, const QString& name) {
        click("CmdFilter");
        type(from);
        press("Tab");
        find<ui::ChoiceField>("cboBatch").set_value(batch);
        if (!name.isEmpty())
            shot(name + "-filter");
        click("CmdOk");
    };
    open("GOODS_LEDGER");
    type("FERRUM DROPS");
    press("Enter");
    shot("stockreports-goods-batch-letters");
    EXPECT_EQ(openings(), " / 11");
    click("CmdFilter");
    auto& batches = find<ui::ChoiceField>("cboBatch");
    QStringList offered;
    for (int at = 0; at < batches.count(); ++at)
        offered << batches.itemText(at);
    // Every batch of the item's lines, the returns' C9 among them, "b1 " and "new " under B1 and NEW.
    EXPECT_THAT(offered, testing::ElementsAre("", " B1", "B1", "C9", "NEW"));
    press("Esc");
    filter("0512", "B1", "stockreports-goods-batch-letters-b1");
    shot("stockreports-goods-batch-letters-b1");
    EXPECT_EQ(openings(), "B1 15 / 12");
    print_preview("stockreports-goods-batch-letters-b1-preview");
    press("Esc");
    print_preview("stockreports-goods-batch-letters-b1-text-preview", Output::text);
    press("Esc");
    filter("0512", " B1", {});
    shot("stockreports-goods-batch-letters-blank-b1");
    EXPECT_EQ(openings(), "B1 4 / 4");
    filter("1312", "", {});
    shot("stockreports-goods-batch-letters-unbatched");
    EXPECT_EQ(openings(), "B1 12, B1 4, NEW -5 / 11");
    print_preview("stockreports-goods-batch-letters-unbatched-text-preview", Output::text);
    press("Esc Esc Esc");

    open("BRK_LEDGER");
    type("FERRUM DROPS");
    press("Enter");
    filter("2312", "", {});
    shot("stockreports-goods-batch-letters-breakage");
    EXPECT_EQ(openings(), "C9 5 / 5");
    print_preview("stockreports-goods-batch-letters-breakage-preview");
    press("Esc");
    print_preview("stockreports-goods-batch-letters-breakage-text-preview", Output::text);
}

} // namespace

namespace {

/// The rows of the goods ledger in view, each as its nature, batch, received, issued and balance, and with
/// `godown` its godown too.
QStringList ledger_rows(Tour& tour, bool godown = false) {
    return tour.cells_of("grdLedger", "",
                         godown ? std::vector<int>{1, 3, 5, 6, 7, 13} : std::vector<int>{1, 3, 5, 6, 7});
}

/// A bill of two lines drawn on one batch, each naming it in other letters: FERRUM DROPS bought as B1, 10 on
/// 01/12; T/1 of 10/12 sells 3 on a line naming "b1" and 2 on one naming "B1 ", both drawn on B1, which is
/// one number as the server compares them. Each line stands on its own row, drawn on its own batch (not
/// apart), and the ledger closes at 10 - 3 - 2 = 5, unfiltered and on B1; the prints give the bill one line
/// of 5 closing at 5.
TEST_F(GoodsLedgerTour, ALineNamingItsBatchInOtherLetters) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int item = books.item("FERRUM DROPS 30ML", {{"under", books.company("Veda")}});
    const int b1 = books.purchase(books.supplier("LOTUS PHARMA AGENCIES"), "2026-12-01")
                       .line(item, 10, 20)
                       .batch("B1", "122028", 40)
                       .save()
                       .lines[0];
    books.sale(books.customer("ASHA MEDICAL STORES"), "2026-12-10")
        .line(item, 3, 30)
        .batch("b1", "122028", 40)
        .from(b1, 3)
        .line(item, 2, 30)
        .batch("B1 ", "122028", 40)
        .from(b1, 2)
        .set("bill_no", "T/1")
        .save();
    open("GOODS_LEDGER");
    type("FERRUM DROPS");
    press("Enter");
    shot("stockreports-goods-line-batch-letters");
    const QStringList rows{"Purchase|B1|10||10", "Sale|b1||3|7", "Sale|B1||2|5"};
    EXPECT_EQ(ledger_rows(*this), rows);
    print_preview("stockreports-goods-line-batch-letters-preview");
    press("Esc");
    print_preview("stockreports-goods-line-batch-letters-text-preview", Output::text);
    press("Esc");
    // The bill's two rows print as one line of 5 worth 3 x 30 + 2 x 30 = 150, closing at 5.
    QFile text(QDir(qEnvironmentVariable("TOUR_PICTURES", "."))
                   .filePath("stockreports-goods-line-batch-letters-text-preview.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    QStringList bill;
    for (const QString& line : QString::fromUtf8(text.readAll()).split('\n'))
        if (line.contains("T/1"))
            bill << line.simplified();
    EXPECT_THAT(bill, testing::ElementsAre("10/12/26 Sale T/1 b1 5 5 150.00 ASHA MEDICAL STORES"));
    keep_workbook("stockreports-goods-line-batch-letters-workbook");
    click("CmdFilter");
    find<ui::ChoiceField>("cboBatch").set_value("B1");
    click("CmdOk");
    shot("stockreports-goods-line-batch-letters-b1");
    EXPECT_EQ(ledger_rows(*this), rows);
}

/// Goods broken in a godown other than the main one: CALCIUM SYRUP bought as D1, 20 on 01/12 into the main
/// godown; 8 of it moved to the depot on 02/12; 1 of the moved batch broken there on 04/12. The goods ledger
/// with breakage and its godown column closes at 20 - 1 = 19; the breakage ledger holds the 1; the stock
/// register takes the 1 out on 04/12 and closes at 19, the move changing no day. Each keeps its workbook.
TEST_F(GoodsLedgerTour, GoodsBrokenInTheDepot) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    const QString asked = db.value<QString>("SELECT ask_godown FROM ask_field");
    db.exec("UPDATE ask_field SET ask_godown = 'Y'");
    session.create_master();
    samples::Books books(db);
    const int item = books.item("CALCIUM SYRUP 200ML", {{"under", books.company("Veda")}});
    const int d1 = buy_on_the_first(books, item, "D1", 20);
    const int moved = books.transfer(depot(books), "2026-12-02").line(item, 8).from(d1).save().batches.at(0);
    books.self_breakage("2026-12-04").line(item, 1, 20).from(moved).save();
    struct Run {
        const char* code;
        QString name;
        QStringList rows;
    };
    // The move brings the 8 into the depot and changes no balance.
    for (const auto& [code, name, rows] :
         {Run{"GOODS_LEDGER",
              "ledger",
              {"Purchase|D1|20||20|", "God.Tran|D1|8|||DEPO", "Self.Brk.|D1||1|19|"}},
          Run{"STOCK_REG",
              "register",
              {"01/12/26||20|20||||20", "04/12/26|20||20|||1|19", "Total:-||20||||1|"}},
          Run{"BRK_LEDGER", "breakage", {"Self.Brk.|D1|1||1|"}}}) {
        open(code);
        type("CALCIUM SYRUP");
        if (QString(code) == "GOODS_LEDGER")
            find<ui::CheckField>("chkWithBreakage").setChecked(true);
        press("Enter");
        const QString shown = "stockreports-goods-depot-breakage-" + name;
        shot(shown);
        if (QString(code) == "STOCK_REG") {
            // The days on which something moved, each as its date, opening, received, total, sale, stock in,
            // stock out and closing, then the totals.
            QStringList moved;
            for (const QString& day : cells_of("grdRegister", "", {0, 1, 2, 3, 4, 5, 6, 7}))
                if (day.section('|', 2, 6) != QString("|%1|||").arg(day.section('|', 1, 1)))
                    moved << day;
            EXPECT_EQ(moved, rows) << code;
        } else {
            EXPECT_EQ(ledger_rows(*this, true), rows) << code;
        }
        print_preview(shown + "-preview");
        press("Esc");
        print_preview(shown + "-text-preview", Output::text);
        press("Esc");
        keep_workbook(shown + "-workbook");
        press("Esc");
    }
    db.exec("UPDATE ask_field SET ask_godown = ?", {asked});
    session.create_master();
}

/// Another program's stock correction takes 8 of 50 LOT1 bought on 01/12 out on a line of no bill: the goods
/// ledger opens the year at -8 and closes at 42, and the stock and mines registers open the year's first day
/// at -8 and close at 42 from 01/12, on the screen and on both kinds of page.
TEST_F(GoodsLedgerTour, AStockCorrectionOfAnotherProgram) {
    const db::Transaction undone(session.db());
    take_eight_out_of_a_batch_by_correction();
    show_each("ZINC ACETATE", {{"GOODS_LEDGER", "stockreports-goods-corrected"},
                               {"STOCK_REG", "stockreports-goods-corrected-register"},
                               {"MINES_REG", "stockreports-goods-corrected-mines"}});
    for (const char* screen : {"GOODS_LEDGER", "STOCK_REG"}) {
        open(screen);
        type("ZINC ACETATE");
        press("Enter");
        keep_workbook(QString("stockreports-goods-corrected-%1-workbook")
                          .arg(screen == std::string_view("STOCK_REG") ? "register" : "ledger"));
        press("Esc Esc");
    }
    // The day summary and the statistics of the ledger, whose opening row has no day.
    open("GOODS_LEDGER");
    type("ZINC ACETATE");
    press("Enter F5");
    shot("stockreports-goods-corrected-day-summary");
    print_preview("stockreports-goods-corrected-day-summary-preview");
    press("Esc");
    print_preview("stockreports-goods-corrected-day-summary-text-preview", Output::text);
    press("Esc F5");
    click("CmdSummary");
    shot("stockreports-goods-corrected-statistics");
    press("Esc Esc Esc");
    // The ledger of the item's company, in cases.
    open("GOODS_LEDGER");
    press("F6");
    type("VEDA");
    press("Ctrl+Return");
    shot("stockreports-goods-corrected-company");
    print_preview("stockreports-goods-corrected-company-text-preview", Output::text);
    press("Esc Esc");
    // On side B, which takes the correction alike.
    session.set_side(Side::B);
    show_each("ZINC ACETATE", {{"GOODS_LEDGER", "stockreports-goods-corrected-side-b"},
                               {"STOCK_REG", "stockreports-goods-corrected-side-b-register"}});
    session.set_side(Side::A);
}

/// The same correction with 5 of LOT1 sold on 10/12, the goods ledger from 15/12: it opens LOT1 at 37 on a
/// row of no date, on the screen, on both kinds of page and in the workbook; the stock register from the same
/// day keeps its rows from the year's first day and changes its band alone.
TEST_F(GoodsLedgerTour, AStockCorrectionBeforeTheLedgersFirstDay) {
    const db::Transaction undone(session.db());
    const int batch = take_eight_out_of_a_batch_by_correction();
    samples::Books books(session.db());
    books.sale(books.customer("ASHA MEDICAL STORES"), "2026-12-10")
        .line("ZINC ACETATE TABLETS", 5, 30)
        .batch("LOT1", "122028", 40)
        .from(batch, 5)
        .save();
    // Each report from 15/12, as the filter window takes the day typed.
    const auto from_the_15th = [&](const char* screen) {
        open(screen);
        type("ZINC ACETATE");
        press("Enter");
        click("CmdFilter");
        type("1512");
        press("Tab");
        click("CmdOk");
    };
    const QString name = "stockreports-goods-corrected-from-a-day";
    from_the_15th("GOODS_LEDGER");
    show_in_every_output(name);
    press("Esc Esc");
    from_the_15th("STOCK_REG");
    shot(name + "-register");
    print_preview(name + "-register-text-preview", Output::text);
}

/// The party report of the busiest customer, its rows and its summary, as a workbook and as a text file.
TEST_F(GoodsLedgerTour, PartyReportExported) {
    open("PARTY_SL_PUR");
    type(session.db().value<QString>("SELECT l.ledname FROM c_order s JOIN led_dbf l USING (ledcode) "
                                     "GROUP BY s.ledcode, l.ledname ORDER BY COUNT(*) DESC LIMIT 1"));
    press("Enter");
    keep_workbook("stockreports-goods-party-workbook");
    const auto export_text = [&](const QString& name) {
        press("Alt+X", [&] {
            find<ui::ChoiceField>("cboFormat").setCurrentIndex(3);
            on_dialog([&] {
                shot(name + "-criteria");
                on_dialog([&] {
                    shot(name + "-file");
                    on_dialog([&] {
                        shot(name + "-message");
                        press("Enter");
                    });
                    press("Enter");
                });
                click("cmdOk");
            });
            press("Alt+O");
        });
        const QDir reports(session.settings().rep_path());
        const QStringList texts = reports.entryList({"*.txt", "*.TXT"}, QDir::Files, QDir::Time);
        ASSERT_FALSE(texts.isEmpty());
        const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", "."));
        QFile::remove(pictures.filePath(name + ".txt"));
        EXPECT_TRUE(QFile::copy(reports.filePath(texts[0]), pictures.filePath(name + ".txt")));
    };
    export_text("stockreports-goods-party-text");
    click("CmdSummary");
    shot("stockreports-goods-party-exported-summary");
    export_text("stockreports-goods-party-summary-text");
}

/// Goods a customer brought back into a batch of their own that another program then deletes: ZINC ACETATE
/// TABLETS, LOT1 of 10 bought on 01/12, 4 sold on 05/12 and 2 brought back on 10/12, their batch deleted.
/// The ledger lists the return moving nothing and closes at 10 - 4 = 6, whole and from 08/12 (opening at
/// 6), as the stock register does, on the screen, on both kinds of page and in the workbook.
TEST_F(GoodsLedgerTour, GoodsBroughtBackIntoADeletedBatch) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int item = books.item("ZINC ACETATE TABLETS", {{"under", books.company("Veda")}});
    const int lot = buy_on_the_first(books, item, "LOT1", 10);
    const int asha = books.customer("ASHA MEDICAL STORES");
    books.sale(asha, "2026-12-05").line(item, 4, 30).batch("LOT1", "122028", 40).from(lot, 4).save();
    const samples::Saved returned = books.sale_return(asha, "2026-12-10").line(item, 2, 30).save();
    const int taken_back = db.value<int>("SELECT l.p_rec_no FROM return2 l JOIN purch1 p USING (p_rec_no) "
                                         "WHERE l.return_no = ? AND p.rec_type = 'G'",
                                         {returned.key});
    ASSERT_NE(taken_back, 0);
    for (const char* table : {"purch1", "bpurch1"})
        db.exec(std::string("DELETE FROM ") + table + " WHERE p_rec_no = ?", {taken_back});
    const QString name = "stockreports-goods-deleted-batch";
    open("GOODS_LEDGER");
    type("ZINC ACETATE");
    press("Enter");
    // Each row's nature, batch, received, issued and balance; the return, listed as moving nothing, shows
    // what it brought back beside a balance it leaves as it was.
    EXPECT_EQ(ledger_rows(*this), (QStringList{"Purchase|LOT1|10||10", "Sale|LOT1||4|6", "Sl.Ret.||2||6"}));
    show_in_every_output(name);
    press("F5");
    shot(name + "-day-summary");
    press("F5");
    click("CmdFilter");
    type("0812");
    press("Tab");
    click("CmdOk");
    shot(name + "-from-a-day");
    EXPECT_EQ(ledger_rows(*this), (QStringList{"OS|LOT1|6||6", "Sl.Ret.||2||6"}));
    print_preview(name + "-from-a-day-text-preview", Output::text);
    press("Esc Esc Esc");
    open("STOCK_REG");
    type("ZINC ACETATE");
    press("Enter");
    shot(name + "-register");
    print_preview(name + "-register-text-preview", Output::text);
}

/// Goods moved between godowns on one branch of goods bought on another: ZINC ACETATE TABLETS, B1 of 10
/// bought on the second branch on 01/12, 4 moved to the depot on the first on 05/12. The goods stay where
/// their purchase stands: the second branch's ledger lists the purchase and the move and closes at 10, on the
/// screen, on both kinds of page and in the workbook, as its stock register does; the first's lists nothing.
TEST_F(GoodsLedgerTour, GoodsMovedOnAnotherBranchThanTheirPurchase) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    const QString branches = db.value<QString>("SELECT ask_branch FROM ac_dbf");
    const QString godowns = db.value<QString>("SELECT ask_godown FROM ask_field");
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    db.exec("UPDATE ask_field SET ask_godown = 'Y'");
    db.exec("INSERT INTO branch (br_name) VALUES ('CAMP'), ('KOTHRUD')");
    const int camp = db.value<int>("SELECT br_code FROM branch WHERE br_name = 'CAMP'");
    const int kothrud = db.value<int>("SELECT br_code FROM branch WHERE br_name = 'KOTHRUD'");
    session.create_master();
    samples::Books books(db);
    const int item = books.item("ZINC ACETATE TABLETS", {{"under", books.company("Veda")}});
    const int b1 = buy_on_the_first(books, item, "B1", 10, kothrud);
    books.transfer(depot(books), "2026-12-05").branch(camp).line(item, 4).from(b1).save();
    const QString name = "stockreports-goods-moved-purchase-branch";
    open("GOODS_LEDGER");
    type("ZINC ACETATE");
    find<ui::ChoiceField>("cboBranch").set_value(kothrud);
    shot(name + "-criteria");
    press("Enter");
    // Each row's nature, batch, received, issued, balance and godown.
    EXPECT_EQ(ledger_rows(*this, true), (QStringList{"Purchase|B1|10||10|", "God.Tran|B1|4|||DEPO"}));
    show_in_every_output(name);
    press("Esc Esc");
    // The move's own branch holds none of the goods, and its ledger has nothing to show.
    open("GOODS_LEDGER");
    type("ZINC ACETATE");
    find<ui::ChoiceField>("cboBranch").set_value(camp);
    on_dialog([&] {
        shot("stockreports-goods-moved-move-branch-message");
        press("Enter");
    });
    press("Enter");
    EXPECT_FALSE(shows("grdLedger"));
    press("Esc");
    // The stock register of the purchase's branch takes the 10 in on 01/12 and keeps them, the move changing
    // no day: each day as its date, opening, received, total, sale, stock in, stock out and closing.
    open("STOCK_REG");
    type("ZINC ACETATE");
    find<ui::ChoiceField>("cboBranch").set_value(kothrud);
    press("Enter");
    shot(name + "-register");
    EXPECT_THAT(cells_of("grdRegister", "", {0, 1, 2, 3, 4, 5, 6, 7}),
                testing::Contains("05/12/26|10||10||||10"));
    print_preview(name + "-register-text-preview", Output::text);
    press("Esc Esc Esc");
    db.exec("UPDATE ac_dbf SET ask_branch = ?", {branches});
    db.exec("UPDATE ask_field SET ask_godown = ?", {godowns});
    session.create_master();
}

} // namespace

namespace {

/// A purchase whose header alone another program moves onto another branch: ZINC ACETATE TABLETS of the
/// category TONICS AND VITAMINS, B1 of 10 bought on KOTHRUD on 01/12 and 4 of it sold there on 05/12, then
/// the purchase's header put on CAMP on both sides, its line left naming KOTHRUD. The goods stand where the
/// header stands, as the stock statement takes them: CAMP's ledger lists the purchase of 10 and closes at 10,
/// KOTHRUD's lists the sale of 4 and closes at -4, and the category report of each branch lists the same;
/// on the screen, on both kinds of page and in the workbook.
TEST_F(GoodsLedgerTour, APurchaseWhoseHeaderAloneMovedToAnotherBranch) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const ZincOnKothrud zinc = sell_four_of_zinc_bought_on_kothrud(books);
    for (const char* headers : {"purchase", "bpurchase"})
        db.exec(std::string("UPDATE ") + headers +
                    " SET br_code = ? WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
                {zinc.camp, zinc.b1});
    const QString name = "stockreports-goods-header-moved";
    for (const auto& [branch, stop, rows, categorised] :
         {std::tuple{zinc.camp, name + "-camp", QStringList{"Purchase|B1|10||10"},
                     QStringList{"Pur.|ZINC ACETATE TABLETS|10.00"}},
          std::tuple{zinc.kothrud, name + "-kothrud", QStringList{"Sale|B1||4|-4"},
                     QStringList{"Sale|ZINC ACETATE TABLETS|4.00"}}}) {
        open("GOODS_LEDGER");
        type("ZINC ACETATE");
        find<ui::ChoiceField>("cboBranch").set_value(branch);
        press("Enter");
        EXPECT_EQ(ledger_rows(*this), rows) << stop.toStdString();
        show_in_every_output(stop);
        press("Esc Esc");
        // Each row's nature, item and quantity.
        EXPECT_EQ(show_category(branch, stop, {}, {0, 6, 7}), categorised) << stop.toStdString();
        EXPECT_TRUE(
            kept_document_text(stop + "-category-workbook.xlsx", "xl/worksheets/sheet1.xml")
                .contains("|ZINC ACETATE TABLETS|" + categorised[0].section('|', 2, 2).remove(".00") + "|"))
            << kept_document_text(stop + "-category-workbook.xlsx", "xl/worksheets/sheet1.xml").toStdString();
        press("F5");
        shot(stop + "-category-summary");
        press("Esc Esc Esc");
    }
    branches_apart(zinc);
}

} // namespace

namespace {

/// On side B, purchases whose header another program changed on side A alone, their copies left as they were:
/// ZINC ACETATE TABLETS of the category TONICS AND VITAMINS, B1 of 10 bought on KOTHRUD on 01/12 with side
/// A's header then put on CAMP, B2 of 6 bought on KOTHRUD on 02/12 with side A's header then dated 12/12, and
/// 4 of B1 sold on KOTHRUD on 05/12. Side B takes a purchase's goods where and when side A's header puts
/// them, as the stock statement does: CAMP's ledger lists the 10 of B1 and closes at 10; KOTHRUD's lists the
/// sale of 4 on 05/12 and the 6 of B2 on 12/12, closing at -4 + 6 = 2, and from 10/12 opens at -4; the
/// category report of each branch lists the same; on the screen, on both kinds of page and in the workbook.
TEST_F(GoodsLedgerTour, SideBOfPurchasesWhoseHeaderWasMovedOrRedatedOnSideAAlone) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const ZincOnKothrud zinc = sell_four_of_zinc_bought_on_kothrud(books);
    const int b2 = books.purchase(books.supplier("LOTUS PHARMA AGENCIES"), "2026-12-02")
                       .branch(zinc.kothrud)
                       .line(zinc.item, 6, 20)
                       .batch("B2", "122028", 40)
                       .save()
                       .lines[0];
    db.exec("UPDATE purchase SET br_code = ? WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {zinc.camp, zinc.b1});
    db.exec("UPDATE purchase SET invrcvdt = '20261212', invsedt = '20261212' "
            "WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {b2});
    session.set_side(Side::B);
    const QString name = "stockreports-goods-side-b-header-apart";
    struct Run {
        int branch;
        QString stop, from;
        QStringList rows, categorised;
    };
    // Each ledger row's date, nature, batch, received, issued and balance; each category row's nature, date,
    // item and quantity.
    for (const Run& run :
         {Run{zinc.camp,
              name + "-camp",
              {},
              {"01/12/26|Purchase|B1|10||10"},
              {"Pur.|01/12/26|ZINC ACETATE TABLETS|10.00"}},
          Run{zinc.kothrud,
              name + "-kothrud",
              {},
              {"05/12/26|Sale|B1||4|-4", "12/12/26|Purchase|B2|6||2"},
              {"Sale|05/12/26|ZINC ACETATE TABLETS|4.00", "Pur.|12/12/26|ZINC ACETATE TABLETS|6.00"}},
          Run{zinc.kothrud,
              name + "-kothrud-from",
              "1012",
              {"|OS|B1|-4||-4", "12/12/26|Purchase|B2|6||2"},
              {"Pur.|12/12/26|ZINC ACETATE TABLETS|6.00"}}}) {
        open("GOODS_LEDGER");
        type("ZINC ACETATE");
        find<ui::ChoiceField>("cboBranch").set_value(run.branch);
        press("Enter");
        if (!run.from.isEmpty()) {
            click("CmdFilter");
            type(run.from);
            press("Tab");
            click("CmdOk");
        }
        EXPECT_EQ(cells_of("grdLedger", "", {0, 1, 3, 5, 6, 7}), run.rows) << run.stop.toStdString();
        show_in_every_output(run.stop);
        press("Esc Esc");
        EXPECT_EQ(show_category(run.branch, run.stop, run.from, {0, 1, 6, 7}), run.categorised)
            << run.stop.toStdString();
        EXPECT_TRUE(kept_document_text(run.stop + "-category-workbook.xlsx", "xl/worksheets/sheet1.xml")
                        .contains("|" + run.categorised.back().section('|', 1, 1) + "|"))
            << run.stop.toStdString();
        press("Esc Esc");
    }
    session.set_side(Side::A);
    branches_apart(zinc);
}

} // namespace

namespace {

/// Side B of two purchases from NOVA SURGICALS on KOTHRUD that another program changed on side A's header
/// alone: B2 of 6 bought on 02/12, cancelled there, and B3 of 3 bought on 03/12, redated there to 08/12. Side
/// B takes them as side A's header says, as its stock statement does, and as side A lists them: ZINC ACETATE
/// TABLETS holds B1's 10 less the 4 sold, and B3's 3 from 08/12, so 9, B2 listed on 02/12 and counted in no
/// balance; the goods ledger, the category report and the party report of NOVA SURGICALS list B3 on 08/12, on
/// the screen, on both kinds of page and in the workbook.
TEST_F(GoodsLedgerTour, SideBOfPurchasesCancelledOrRedatedOnSideAAlone) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const ZincOnKothrud zinc = sell_four_of_zinc_bought_on_kothrud(books);
    const int nova = books.supplier("NOVA SURGICALS");
    const auto bought = [&](const char* day, const char* batch, int quantity) {
        return books.purchase(nova, day)
            .branch(zinc.kothrud)
            .line(zinc.item, quantity, 20)
            .batch(batch, "122028", 40)
            .save()
            .key;
    };
    const int cancelled = bought("2026-12-02", "B2", 6);
    const int redated = bought("2026-12-03", "B3", 3);
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {cancelled});
    db.exec("UPDATE purchase SET invrcvdt = '20261208', invsedt = '20261208' WHERE pno = ?", {redated});
    session.set_side(Side::B);
    const QString name = "stockreports-goods-side-b-cancelled-apart";
    open("GOODS_LEDGER");
    type("ZINC ACETATE");
    find<ui::ChoiceField>("cboBranch").set_value(zinc.kothrud);
    press("Enter");
    EXPECT_EQ(cells_of("grdLedger", "", {0, 1, 3, 5, 6, 7}),
              (QStringList{"01/12/26|Purchase|B1|10||10", "02/12/26|Purchase|B2|6||", "05/12/26|Sale|B1||4|6",
                           "08/12/26|Purchase|B3|3||9"}));
    show_in_every_output(name);
    press("Esc Esc");
    const QStringList categorised = show_category(zinc.kothrud, name, {}, {0, 1, 6, 7});
    EXPECT_EQ(
        categorised,
        (QStringList{"Pur.|01/12/26|ZINC ACETATE TABLETS|10.00", "Pur.|02/12/26|ZINC ACETATE TABLETS|6.00",
                     "Sale|05/12/26|ZINC ACETATE TABLETS|4.00", "Pur.|08/12/26|ZINC ACETATE TABLETS|3.00"}));
    EXPECT_TRUE(
        kept_document_text(name + "-category-workbook.xlsx", "xl/worksheets/sheet1.xml").contains("|3|"));
    press("Esc Esc");
    open("PARTY_SL_PUR");
    type("NOVA SURGICALS");
    press("Enter");
    // Each row's date, nature, item, batch and quantity.
    EXPECT_EQ(cells_of("grdLedger", "", {0, 1, 3, 4, 5}),
              (QStringList{"02/12/26|Purchase|ZINC ACETATE TABLETS|B2|6",
                           "08/12/26|Purchase|ZINC ACETATE TABLETS|B3|3"}));
    shot(name + "-party");
    keep_workbook(name + "-party-workbook");
    session.set_side(Side::A);
    branches_apart(zinc);
}

} // namespace

#include "core/case_size.h"
#include "core/text.h"
#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "lookups/batch_stock.h"
#include "lookups/known_batches.h"
#include "lookups/purchase_items.h"
#include "lookups/sale_items.h"
#include "lookups/stock_lines.h"
#include "salesstmt/build.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "session/codes.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/exceptions/estimates.h"
#include "stockreports/exceptions/expiry_list.h"
#include "stockreports/exceptions/idle_stock.h"
#include "stockreports/exceptions/self_breakage.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/random_books.h"
#include "stockreports/goods_ledger/rare_books.h"
#include "stockreports/goods_ledger/transit_books.h"
#include "support/scripted_prompter.h"
#include "support/test_server.h"

#include <map>
#include <set>

namespace goods_ledger {
namespace {

// The reports and lists that show a figure of stock beside the goods ledger show the ledger's: the stock
// statement that its printouts lay out, on any day, by branch, by item and by company; the over stock of a
// day; the item lists, the known batches and the batch pick list of the entry windows; the stock of each
// product in the sales statements; the expiry list's item totals; and a
// write-off of expiring batches, which moves their stock into the broken stock. Goods received short count
// nowhere: the ledger takes them off by rows of their own, and every other figure leaves them out. (The
// immovable stock lists the statement's lines one by one, which the ledger's rows do not tell apart.)

/// What an item's ledger gives up to the end of a day.
struct LedgerDay {
    Decimal balance;
    Decimal sold, returned; ///< from the day given as the start of a period
};

LedgerDay ledger_to(const std::vector<Movement>& rows, QDate day, QDate from = {}) {
    LedgerDay figures;
    for (const Movement& row : rows) {
        if (!row.counts() || (row.tdate.isValid() && row.tdate > day))
            continue;
        const Decimal moved = row.pur_qty - row.iss_qty;
        figures.balance += moved;
        if (row.nature == nature::shortage)
            continue;
        if (!from.isValid() || !row.tdate.isValid() || row.tdate < from)
            continue;
        const QString kind = row.tran_nat.trimmed();
        // The statement counts goods converted into others among the sales.
        if (kind == "Sale" || kind == "Sale(E)" || row.src_rec.startsWith('J'))
            figures.sold += row.iss_qty;
        if (kind == "Sl.Ret.")
            figures.returned += row.pur_qty;
    }
    return figures;
}

/// Puts every item under one company, as the lists of companies to tick need.
int listed_under_one_company(db::Connection& db) {
    samples::Books books(db);
    const int maker = books.company("Listed");
    db.exec(
        "UPDATE product1 SET under = ?, hidden = 'N', prd_type = IF(prd_type IN ('A', 'B'), '', prd_type) "
        "WHERE grp_prod = 'P'",
        {maker});
    return maker;
}

struct Books {
    std::vector<int> items;
    std::vector<int> branches;
};

/// An item's rows, of every branch or of one, in a unit.
using Ledgers = std::map<std::tuple<int, int, QuantityOn>, std::vector<Movement>>;

const std::vector<Movement>& rows_of(const Year& year, Ledgers& ledgers, int item, int branch = 0,
                                     QuantityOn unit = QuantityOn::Primary) {
    auto found = ledgers.find({item, branch, unit});
    if (found == ledgers.end())
        found = ledgers
                    .emplace(std::tuple(item, branch, unit),
                             get_data(year, {.code = item, .unit = unit, .br_code = branch}))
                    .first;
    return found->second;
}

/// The stock statement of a period that ends on a day, as its window and printouts take it: each item's
/// closing on every branch and on each one, and its company's closing. (Its counted cases are the cases that
/// lines fix, which lines without them leave out, where the ledger's fixed unit takes their packs by the
/// case size: another figure.)
void check_statement(const Year& year, int maker, const Books& books, QDate day, Ledgers& ledgers,
                     std::vector<std::string>& faults, const std::string& on) {
    for (const int branch : books.branches) {
        const stock::Statement statement =
            stock::stock_statement(year, {.period = {year.settings.inf.finyr, day},
                                          .companies = stock::all_companies(year.db),
                                          .br_code = branch});
        std::map<int, Decimal> closing;
        for (const stock::StatementRow& row : statement.items)
            if (row.data_type == stock::DataType::Goods)
                closing[row.item_code] += row.cl_qnt;
        Decimal company;
        const std::string at = on + " branch " + std::to_string(branch);
        for (const int item : books.items) {
            const LedgerDay ledger = ledger_to(rows_of(year, ledgers, item, branch), day);
            company += ledger.balance;
            expect_near(faults, at + " item " + std::to_string(item) + " closes in the statement",
                        closing[item], ledger.balance);
        }
        if (books.items.size() < closing.size())
            continue;
        // An item adds up its batch rows each rounded to the paisa, as the company adds up its items: the
        // total may part from the ledger's rows of three places by half a thousandth a batch row.
        const auto batch_rows = std::ranges::count_if(statement.batches, [](const stock::StatementRow& row) {
            return row.data_type == stock::DataType::Goods && row.prd_type == stock::PrdType::Batch;
        });
        const Decimal slack =
            std::max(Decimal("0.02"), Decimal("0.005") * Decimal(static_cast<int>(batch_rows)));
        for (const stock::CompanyTotal& total : statement.companies)
            if (total.item_code == maker)
                expect_near(faults, at + " the company's total closes", total.cl_qnt, company, slack);
    }
}

/// The over stock of the month up to a day, every item shown with its closing and its sales.
void check_over_stock(const Year& year, const Books& books, QDate day, Ledgers& ledgers,
                      std::vector<std::string>& faults, const std::string& on) {
    const stockreports::IdleReport report =
        stockreports::build_idle_report(year, {.kind = stockreports::IdleKind::OverStock,
                                               .as_on = day,
                                               .days = 30,
                                               .with_expired = true,
                                               .chosen = stockreports::idle_choices(year.db)});
    const QDate from = std::max(day.addDays(-30), year.settings.inf.finyr);
    for (const stock::StatementRow& row : report.over_stock) {
        if (std::ranges::find(books.items, row.item_code) == books.items.end())
            continue;
        const LedgerDay ledger = ledger_to(rows_of(year, ledgers, row.item_code), day, from);
        const std::string what = on + " item " + std::to_string(row.item_code) + " over stock";
        expect_near(faults, what + " closing", row.cl_qnt, ledger.balance);
        expect_near(faults, what + " sold", row.sl_qnt, ledger.sold);
        expect_near(faults, what + " taken back", row.s_ret_qnt, ledger.returned);
    }
}

/// The sizes of a batch.
struct BatchSize {
    int p_rec_no = 0;
    Decimal boxsize;
    QString casesize;
};
DB_ROW(BatchSize, p_rec_no, boxsize, casesize)

/// A draw of a sale that found no batch.
struct UnbatchedDraw {
    int item_code = 0;
    Decimal quantity, boxsize;
    QString casesize;
    bool retail = false;
};
DB_ROW(UnbatchedDraw, item_code, quantity, boxsize, casesize, retail)

/// A customer's return, on a line without a batch of its own, of a sale that drew some of its goods on no
/// batch: what it brought back, and the sale's draws on no batch and on all.
struct ReturnOfUnbatched {
    int item_code = 0;
    Decimal returned, unbatched, drawn, boxsize;
    QString casesize;
    bool retail = false;
};
DB_ROW(ReturnOfUnbatched, item_code, returned, unbatched, drawn, boxsize, casesize, retail)

/// An item merged with one packed otherwise holds batches and lines of several sizes. Packs are the measure
/// that every batch and line shares; the item's loose units and cases are each batch's packs by its own box
/// and case size, summed, less what the sales that found no batch took in their own, where they count, and
/// what another program's correction of stock took out on a line of no bill beyond what its batches held,
/// which lowers the item alike, and plus what customers brought back of those parts, in the return line's own
/// (the ledger's rows count each line by its own): the items so held apart, with those figures at the year's
/// end.
struct PackedApart {
    std::map<int, Decimal> units, cases;
};

PackedApart packed_apart(const Year& year) {
    PackedApart apart;
    const auto items = year.db.all<int>(
        "SELECT p1.item_code FROM purch1 p1 JOIN product1 i USING (item_code) "
        "WHERE GREATEST(p1.boxsize, 1) <> GREATEST(i.boxsize, 1) OR p1.casesize <> i.casesize UNION "
        "SELECT l.item_code FROM c_order1 l JOIN product1 i USING (item_code) "
        "WHERE GREATEST(l.boxsize, 1) <> GREATEST(i.boxsize, 1) OR l.casesize <> i.casesize UNION "
        "SELECT l.item_code FROM return2 l JOIN product1 i USING (item_code) "
        "WHERE GREATEST(l.boxsize, 1) <> GREATEST(i.boxsize, 1) OR l.casesize <> i.casesize");
    if (items.empty())
        return apart;
    const auto in_cases = [](Decimal packs, const QString& casesize) {
        return CaseSize::from_text(casesize).cases_of(packs);
    };
    std::map<int, BatchSize> sizes;
    for (const BatchSize& size : year.db.all<BatchSize>(
             "SELECT p_rec_no, GREATEST(boxsize, 1) AS boxsize, casesize FROM purch1 WHERE item_code IN (?)",
             {db::list(items)}))
        sizes[size.p_rec_no] = size;
    for (const int item : items)
        apart.units[item] = apart.cases[item] = 0;
    for (const stock::BatchRow& batch : stock::batch_stock(
             year, {.period = year.settings.period(), .companies = stock::all_companies(year.db)})) {
        const auto size = sizes.find(batch.p_rec_no);
        if (size == sizes.end())
            continue;
        apart.units[batch.item_code] += batch.cl_qnt * size->second.boxsize;
        apart.cases[batch.item_code] += in_cases(batch.cl_qnt, size->second.casesize);
    }
    if (year.db.value<QString>("SELECT adj_est_sl_pur FROM ac_dbf") != "Y")
        return apart;
    for (
        const UnbatchedDraw& draw : year.db.all<UnbatchedDraw>(
            "SELECT l.item_code, d.quantity, GREATEST(l.boxsize, 1) AS boxsize, l.casesize, "
            "COALESCE(o.sale_type IN ('R', 'J'), FALSE) AS retail FROM c_order3 d JOIN c_order1 l USING "
            "(s_rec_no) LEFT JOIN c_order o ON o.order_no = l.order_no WHERE d.rec_type = 'S' AND d.p_rec_no = 0 "
            "AND " +
                is_on_a_bill_or_corrects_stock("o", "l") + " AND l.item_code IN (?)",
            {db::list(items)})) {
        const Decimal packs = draw.retail ? draw.quantity / draw.boxsize : draw.quantity;
        apart.units[draw.item_code] -= draw.retail ? draw.quantity : draw.quantity * draw.boxsize;
        apart.cases[draw.item_code] -= in_cases(packs, draw.casesize);
    }
    // A return without a batch of its own that names such a sale brings back into the batches that the sale
    // drew on their share of its goods, which the batches above hold; the share of the part that found no
    // batch stands beside that part. A retail return counts loose units; another counts packs, or a case's
    // leading number of packs where it was typed in cases.
    for (const ReturnOfUnbatched& back : year.db.all<ReturnOfUnbatched>(
             "SELECT l.item_code, l.quantity * " + units_per_returned("r", "l") +
                 " + free_packs(l.free, l.deal) + IF(r.retail = 'Y', l.case_qnt * GREATEST(l.boxsize, 1), 0) "
                 "AS returned, (SELECT SUM(d.quantity) FROM c_order3 d WHERE d.rec_type = 'S' AND "
                 "d.s_rec_no = l.sp_rec_no AND d.p_rec_no = 0) AS unbatched, (SELECT SUM(d.quantity) FROM "
                 "c_order3 d WHERE d.rec_type = 'S' AND d.s_rec_no = l.sp_rec_no) AS drawn, "
                 "GREATEST(l.boxsize, 1) AS boxsize, l.casesize, r.retail = 'Y' AS retail "
                 "FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN compinfo c "
                 "WHERE r.salepur = 'S' AND l.salepur <> 'B' AND l.p_rec_no = 0 AND l.sp_rec_no > 0 AND "
                 "r.status <> 'X' AND r.date BETWEEN c.finyr AND c.finyr1 AND NOT " +
                 moves_no_stock("r", "l") + " AND " + names_this_years_sale("l") + " AND " +
                 names_a_sale_of_its_item("l") + " AND l.item_code IN (?)",
             {year.settings.inf.ccode, db::list(items)})) {
        if (back.unbatched <= 0)
            continue;
        const Decimal share = (back.returned * back.unbatched / back.drawn).round(3);
        const Decimal packs = back.retail ? (share / back.boxsize).round(3) : share;
        apart.units[back.item_code] += back.retail ? share : share * back.boxsize;
        apart.cases[back.item_code] += in_cases(packs, back.casesize);
    }
    return apart;
}

/// The entry windows' item lists, known batches and batch pick list at the year's end, the sales statement's
/// stock of each product, and the expiry list's figures.
void check_lists(const Year& year, const Books& books, Ledgers& ledgers, std::vector<std::string>& faults,
                 const std::string& on) {
    const QDate end = year.settings.period().to;
    const bool side_a = year.side == Side::A;
    // Side B's totals are those of the batches that side B knows, each at the stock that side A leaves it,
    // which is not side B's own figure.
    if (!side_a)
        return;
    const PackedApart apart = packed_apart(year);
    std::map<int, const lookups::SaleItem*> listed;
    const lookups::SaleItems items = lookups::create_item_sale(year);
    for (const lookups::SaleItem& item : items)
        if (!item.is_alias && !item.is_profile())
            listed.try_emplace(item.item_code, &item);
    for (const int code : books.items) {
        const std::string what = on + " item " + std::to_string(code);
        const auto found = listed.find(code);
        if (found == listed.end()) {
            faults.push_back(what + " is not in the item list");
            continue;
        }
        const lookups::SaleItem& item = *found->second;
        expect_near(faults, what + " in the item list", item.stock_qnt,
                    ledger_to(rows_of(year, ledgers, code), end).balance);
        const auto cases = apart.cases.find(code);
        expect_near(faults, what + " in cases in the item list", item.case_stk,
                    cases != apart.cases.end()
                        ? cases->second
                        : ledger_to(rows_of(year, ledgers, code, 0, QuantityOn::Secondary), end).balance);
    }
    // The purchase windows' item list (vehicles in the vehicle purchase's own), and the loose units of the
    // sale item list by the item's box.
    std::map<int, Decimal> bought_list;
    for (const lookups::Goods goods : {lookups::Goods::ordinary, lookups::Goods::vehicles})
        for (const lookups::PurchaseItem& item : lookups::create_item_pur(year.db, goods))
            bought_list.try_emplace(item.item_code, item.stock_qnt);
    // A sale, self breakage or return sent back that found no batch still counts by its batch's label
    // where stock is kept batch-wise, as that table counts every line that went out.
    const auto unbatched = year.db.all<int>(
        "SELECT item_code FROM c_order3 d JOIN c_order1 l USING (s_rec_no) WHERE d.rec_type = 'S' "
        "AND d.p_rec_no = 0 UNION SELECT l.item_code FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no "
        "WHERE d.rec_type = 'R' AND d.p_rec_no = 0");
    std::vector<salesstmt::ProductRow> summary;
    for (const int code : books.items) {
        const auto found = listed.find(code);
        if (found == listed.end())
            continue;
        const std::string what = on + " item " + std::to_string(code);
        const Decimal balance = ledger_to(rows_of(year, ledgers, code), end).balance;
        const Decimal box = std::max(found->second->boxsize, 1);
        const auto units = apart.units.find(code);
        expect_near(faults, what + " in loose units in the item list", found->second->stock1_qnt,
                    units != apart.units.end() ? units->second : balance * box, Decimal("0.02") * box);
        expect_near(faults, what + " in the purchase item list", bought_list[code], balance);
        summary.push_back({});
        summary.back().item_code = code;
        // The known batches count the item's batches, which leave out what found no batch.
        if (std::ranges::find(unbatched, code) != unbatched.end())
            continue;
        Decimal known;
        for (const lookups::KnownBatch& batch : lookups::batch_list(year.db, code, end))
            known += batch.stock;
        expect_near(faults, what + " in its known batches", known, balance);
    }
    // The sales statement's product summary, in whole packs: the item's stock, as its item lists show it,
    // within the rounding that they may stand apart from the ledger by (89.49 packs show as 89 where the
    // ledger gives 89.502).
    salesstmt::fill_stock(year.db, summary, year.side);
    for (const salesstmt::ProductRow& row : summary)
        expect_near(faults, on + " item " + std::to_string(row.item_code) + " in the sales statement",
                    row.stock, ledger_to(rows_of(year, ledgers, row.item_code), end).balance,
                    Decimal("0.52"));
    // Every line with a figure, whatever its date, on a window that sees every line, stands where the whole
    // year's statement closes its batch.
    std::map<int, Decimal> closing;
    for (const stock::BatchRow& batch : stock::batch_stock(
             year, {.period = year.settings.period(), .companies = stock::all_companies(year.db)}))
        closing[batch.p_rec_no] += batch.cl_qnt;
    for (const int code : books.items)
        for (const lookups::StockRow& row :
             lookups::prepare_stock(year, {.item_code = code, .date = end, .bill_level = 1}).rows) {
            if (row.p_rec_no == 0)
                continue;
            expect_near(faults,
                        on + " item " + std::to_string(code) + " line " + std::to_string(row.p_rec_no) +
                            " in the batch pick list",
                        row.stock, closing[row.p_rec_no]);
        }
    // The expiry list of everything that expires within a hundred years: each batch and its item's total.
    const stockreports::ExpiryList expiring =
        stockreports::expiring_batches(year.db, {.limits = {36'500}, .as_on = year.settings.inf.finyr});
    // Its total is that of the item's batches, which leaves out what found no batch, in whole packs within
    // the rounding that the batches may stand apart from the ledger by (477.49 shown as 477 where the ledger
    // gives 477.502).
    for (const stockreports::ExpiryRow& row : expiring.rows) {
        if (!row.is_batch() || std::ranges::find(unbatched, row.icode) != unbatched.end() ||
            std::ranges::find(books.items, row.icode) == books.items.end())
            continue;
        const LedgerDay ledger = ledger_to(rows_of(year, ledgers, row.icode), end);
        const std::string what = on + " item " + std::to_string(row.icode) + " in the expiry list";
        expect_near(faults, what + " in all", row.tot_stock, ledger.balance, Decimal("0.52"));
    }
}

std::vector<std::string> listed_faults(db::Connection& db, std::vector<int> items,
                                       const std::vector<int>& days, const std::vector<int>& branches = {0},
                                       bool estimates_count = true) {
    const int maker = listed_under_one_company(db);
    // Sales without a batch move the rows as they move the statement, or neither; side B counts its own
    // sales. The item totals take off what found no batch where the ledger's rows count it.
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = ?, adj_est_sl_pur = ?",
            {estimates_count ? "Y" : "N", estimates_count ? "Y" : "N"});
    stock::cor_stk({db, YearSettings::read(db)}, {.lregen = false});
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    db.exec("UPDATE ask_field SET sh_all_bat_in_sale = 'Y'");
    db.exec("UPDATE compinfo SET albk_dt_sl = 'Y'");
    const YearSettings settings = YearSettings::read(db);
    std::vector<std::string> faults;
    for (const Side side : {Side::A, Side::B}) {
        const Year year{db, settings, side};
        const std::string on = side == Side::A ? "side A" : "side B";
        Ledgers ledgers;
        const Books books{items, branches};
        for (const int offset : days) {
            const QDate day = settings.inf.finyr.addDays(offset);
            const std::string at = on + " on " + day.toString(Qt::ISODate).toStdString();
            check_statement(year, maker, books, day, ledgers, faults, at);
            check_over_stock(year, books, day, ledgers, faults, at);
        }
        check_lists(year, books, ledgers, faults, on);
    }
    return faults;
}

class RandomListedStock : public testing::TestWithParam<unsigned> {};

TEST_P(RandomListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();
    expect_none(listed_faults(db, goods_items(db), {45, 160, 300}, {0, 1, 2}));
}

/// A company that keeps batch-wise stock, whose rebuild writes that table beside the batches.
TEST_P(RandomListedStock, EveryListShowsTheLedgersStockWhereStockIsKeptBatchWise) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, goods_items(db), {160}));
}

/// A company that counts sales without a batch neither in its item totals nor in its stock reports.
TEST_P(RandomListedStock, EveryListShowsTheLedgersStockWhereSalesWithoutABatchDoNotCount) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();
    expect_none(listed_faults(db, goods_items(db), {45, 300}, {0, 1}, false));
}

/// Items packed anew, and goods brought back without a batch of their own on lines naming their sale, which
/// every rebuild brings back into the batches that the sale drew on, as the statement and the ledger count
/// them.
TEST_P(RandomListedStock, EveryListShowsTheLedgersStockWhereGoodsComeBackIntoTheBatchesTheirSaleDrew) {
    TestCompany company;
    write_random_books(company, GetParam(), {.packed_anew = true});
    db::Connection& db = company.db();
    expect_none(listed_faults(db, goods_items(db), {45, 300}, {0, 2}));
}

/// Gives every sale line of the estimate report a batch as its window does: the first batch that its pick
/// list offers on the bill's day holding stock, over and over while a divided line's rest still finds one.
/// Gives the number of draws that were given a batch.
int give_batches_to_estimates(const Year& year) {
    int given = 0;
    for (int round = 0; round < 4; ++round) {
        bool any = false;
        for (const stockreports::Estimate& estimate : stockreports::unbatched_lines(year.db)) {
            const lookups::BatchStock offered =
                lookups::prepare_stock(year, {.item_code = estimate.item_code, .date = estimate.date});
            const auto chosen = std::ranges::find_if(
                offered.rows, [](const lookups::StockRow& row) { return row.stock > 0 && !row.locked; });
            if (chosen == offered.rows.end())
                continue;
            const stockreports::ConversionResult result = stockreports::convert(
                year.db, estimate, chosen->p_rec_no != 0 ? chosen->p_rec_no : chosen->p1_rec_no);
            if (result.outcome != stockreports::Conversion::AlreadyTaken &&
                result.outcome != stockreports::Conversion::NoStock) {
                ++given;
                any = true;
            }
        }
        if (!any)
            break;
    }
    return given;
}

/// Giving batches to the sales that found none keeps every batch, twin and item at what its documents give,
/// takes from no batch more than it holds, and every list still shows the ledger's stock.
void expect_estimates_given_batches_agree(db::Connection& db, const std::vector<int>& items,
                                          const std::vector<int>& days, const std::vector<int>& branches) {
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y', adj_est_sl_pur = 'Y'");
    const YearSettings settings = YearSettings::read(db);
    stock::cor_stk({db, settings}, {.lregen = false});
    // Some sales were billed without a batch while their goods stood in stock.
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE rec_type = 'S' AND p_rec_no > 0 AND auto_id % 3 = 0");
    const Year year{db, settings, Side::A};
    const auto batches_below_nothing = [&] {
        // A line of packs may take the last packs of a batch whose loose units make a rounding less, which
        // leaves the loose units below nothing by up to that rounding of packs in units (the last 0.004 packs
        // of a box of 12 where 0.04 units are left: -0.008 units); a loose line that takes the last loose
        // units lowers the packs by their share kept to three places, which leaves the packs below nothing by
        // the roundings of the loose draws before it, each up to half a thousandth (two: -0.001), as far as
        // the stock correction takes packs and loose units for one figure (a hundredth of a pack).
        return db.all<int>("SELECT p_rec_no FROM purch1 WHERE stock <= -0.01 "
                           "OR stock1 <= -0.01 * GREATEST(boxsize, 1) ORDER BY 1");
    };
    const std::vector<int> below_before = batches_below_nothing();
    // Books whose sales without a batch all wait for goods that no batch holds (their batches written off or
    // sold) have nothing to give, and their lists are held all the same.
    give_batches_to_estimates(year);
    // The books were corrected before the sales lost their batches, and goods that customers brought back on
    // lines naming a sale line, without a batch of their own, go with its draws, beside them while a draw
    // waits and into the batch it is given.
    expect_none(samples::stock_faults(db, {.unbatched_returns = true}));
    std::vector<std::string> faults;
    for (const int batch : batches_below_nothing())
        if (std::ranges::find(below_before, batch) == below_before.end())
            faults.push_back(
                "batch " + std::to_string(batch) + " was given more than it held: " +
                db.value<QString>("SELECT CONCAT(stock, '/', stock1) FROM purch1 WHERE p_rec_no = ?", {batch})
                    .toStdString());
    expect_none(faults);
    expect_none(listed_faults(db, items, days, branches));
}

TEST_P(RandomListedStock, EveryListShowsTheLedgersStockOnceSalesWithoutABatchAreGivenOne) {
    TestCompany company;
    write_random_books(company, GetParam(), {.saved_as_the_windows_do = true});
    db::Connection& db = company.db();
    expect_estimates_given_batches_agree(db, goods_items(db), {45, 300}, {0, 1, 2});
}

/// A guard: goods that a customer brings back on a line without a batch of its own, naming a sale drawn whole
/// on a batch, come back into that batch, also once the sales that found no batch are given one. Zinc's A of
/// 10 bought on 01/04, 9 sold on 05/04, 1 of them brought back on 10/04 and 2 sold on 15/04: A stands at
/// 10 − 9 + 1 − 2 = 0 and zinc at 0, where an audit that left the goods brought back out gives −1.
TEST(ListedGoodsBroughtBack, OfASaleDrawnWholeComeBackIntoItsBatchOnceEstimatesAreGivenBatches) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int party = books.customer("Asha Medicals"), supplier = books.supplier("Veda Labs");
    const int zinc = books.item("Zinc");
    const int a =
        books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).batch("A", "122027", 50).save().lines[0];
    const int sold = books.sale(party, "2025-04-05").line(zinc, 9, 30).from(a).save().lines[0];
    samples::Entry back = books.sale_return(party, "2025-04-10").line(zinc, 1, 30);
    of_sold_line(back, sold).save();
    books.sale(party, "2025-04-15").line(zinc, 2, 30).from(a).save();
    stock::cor_stk(company.year(), {.lregen = true});
    const auto stock = [&] {
        return db.all<QString>("SELECT ROUND(stock, 3) FROM purch1 WHERE p_rec_no = ? UNION ALL SELECT "
                               "ROUND(stock_qnt, 3) FROM product1 WHERE item_code = ?",
                               {a, zinc});
    };
    EXPECT_EQ(stock(), (std::vector<QString>{"0.000", "0.000"}));
    expect_estimates_given_batches_agree(db, {zinc}, {5, 30}, {0});
    EXPECT_EQ(stock(), (std::vector<QString>{"0.000", "0.000"}));
}

/// Items merged into others packed in strips and cases of other sizes, whose loose units and cases are their
/// batches' own.
TEST_P(RandomListedStock, EveryListShowsTheLedgersStockAfterItemsPackedApartAreMerged) {
    TestCompany company;
    write_random_books(company, GetParam(), {.merged_apart = true, .saved_as_the_windows_do = true});
    db::Connection& db = company.db();
    expect_none(listed_faults(db, goods_items(db), {45, 300}, {0, 2}));
    // And once the sales that found no batch are given one, a line of one size drawing on a batch of another.
    expect_estimates_given_batches_agree(db, goods_items(db), {300}, {0});
}

/// A godown's stock statement holds each of its batches at the stock that the whole statement gives it, on
/// both sides and on several days, also where goods were sent between it and a batch that the whole
/// statement does not count (one that moves no stock, or that side B lacks).
std::vector<std::string> godown_faults(db::Connection& db, const std::vector<int>& days,
                                       stock::DateType date_type = stock::DateType::Received) {
    const YearSettings settings = YearSettings::read(db);
    std::map<int, int> godown_of;
    for (const int batch : db.all<int>("SELECT p_rec_no FROM purch1"))
        godown_of[batch] = db.value<int>("SELECT godown_no FROM purch1 WHERE p_rec_no = ?", {batch});
    const std::vector<int> godowns = db.all<int>("SELECT DISTINCT godown_no FROM purch1 WHERE godown_no > 0");
    std::vector<std::string> faults;
    for (const Side side : {Side::A, Side::B}) {
        const Year year{db, settings, side};
        for (const int offset : days) {
            const Period period{settings.inf.finyr, settings.inf.finyr.addDays(offset)};
            const std::string on = std::string(side == Side::A ? "side A" : "side B") + " on " +
                                   period.to.toString(Qt::ISODate).toStdString();
            std::map<int, Decimal> whole;
            stock::StatementOptions options{.period = period, .companies = stock::all_companies(db)};
            options.date_type = date_type;
            for (const stock::BatchRow& batch : stock::batch_stock(year, options))
                whole[batch.p_rec_no] += batch.cl_qnt;
            for (const int godown : godowns) {
                std::map<int, Decimal> there;
                stock::StatementOptions of_godown = options;
                of_godown.godown_no = godown;
                for (const stock::BatchRow& batch : stock::batch_stock(year, of_godown))
                    there[batch.p_rec_no] += batch.cl_qnt;
                for (const auto& [batch, closing] : whole) {
                    if (godown_of[batch] != godown)
                        continue;
                    expect_near(faults,
                                on + " godown " + std::to_string(godown) + " batch " + std::to_string(batch),
                                there[batch], closing, Decimal("0.002"));
                }
            }
        }
    }
    return faults;
}

TEST_P(RandomListedStock, EachGodownHoldsItsBatchesAtTheirStock) {
    TestCompany company;
    write_random_books(company, GetParam());
    expect_none(godown_faults(company.db(), {45, 160, 364}));
}

/// The same by invoice date, the bills dated apart from their goods: a bill's goods and what it received
/// short stand in its godown from the bill's day.
TEST_P(RandomListedStock, EachGodownHoldsItsBatchesAtTheirStockByInvoiceDate) {
    TestCompany company;
    write_random_books(company, GetParam());
    date_bills_apart_from_their_goods(company);
    expect_none(godown_faults(company.db(), {45, 160, 364}, stock::DateType::Invoiced));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomListedStock, testing::Range(first_seed(), seed_count() + 1));

/// The documents that random books make few of, worked by hand: every list shows the ledger's stock.
TEST(RareListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    expect_none(listed_faults(company.db(), items.all(), {9, 30, 40, 70}, {0, 1, 2}));
}

/// The same where stock is kept by batch number, whose rebuild writes that table beside the batches. (There a
/// line left waiting lowers the item's totals whatever the company says of its stock reports, so the item
/// lists part from a ledger that leaves such lines out.)
TEST(RareListedStock, EveryListShowsTheLedgersStockWhereStockIsKeptBatchWise) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(company.db(), items.all(), {30, 70}, {0, 1, 2}));
}

/// The immovable stock of the hand-figured year, six weeks after its last document, lists every batch that
/// holds stock at its closing: each item's batches add up to its hand figure, goods taken back into batches
/// of their own among them.
TEST(RareListedStock, TheImmovableStockHoldsEachBatchAtItsClosing) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    db::Connection& db = company.db();
    const Year year = company.year();
    std::map<int, Decimal> held;
    for (const stock::ImmovableRow& row :
         stockreports::build_idle_report(year, {.kind = stockreports::IdleKind::Immovable,
                                               .as_on = day("2025-07-31"),
                                               .days = 30,
                                               .with_expired = true,
                                               .chosen = stockreports::idle_choices(db)})
             .immovable)
        held[row.item_code] += row.cl_qnt;
    EXPECT_EQ(held[items.zinc], Decimal("90.6"));
    EXPECT_EQ(held[items.kit], 1);
    EXPECT_EQ(held[items.iron], 70);
    EXPECT_EQ(held[items.cobalt], Decimal("36.3"));
}

/// The third hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number.
TEST(RareKindsListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const KindItems items = write_rare_kinds(company);
    expect_none(listed_faults(company.db(), items.all(), {0, 5, 13, 25, 40}, {0, 1, 2}));
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(company.db(), items.all(), {13, 40}, {0, 1, 2}));
}

/// An item's stock in cases counts a case size a/b as a packs to b cases, as the ledger's secondary unit
/// does, on both sides, as its lines are saved and after a stock correction: 50 + 5 free and 5 loose units of
/// 10 in cases of 5/2 are 55.5 packs, 55.5 × 2 / 5 = 22.2 cases (it held 11.1, by 5 alone); 10 sold
/// leave 45.5 packs, 18.2 cases (9.1), as the batch pick list shows the batch; where sales without a batch
/// lower the item (on side A), 50 more sold on none leave −4.5 packs, −1.8 cases (−0.9), and so after a
/// correction, which draws 45.5 of them on the batch and leaves 4.5 on none. A case size of 12 divides by 12
/// as before, and one of none counts packs.
TEST(CasesOfAFraction, TheItemsStockInCasesTakesBothNumbers) {
    struct Case {
        const char* casesize;
        Decimal bought, sold, waiting;
    };
    for (const Case& c : {Case{"5/2", Decimal("22.2"), Decimal("18.2"), Decimal("-1.8")},
                          Case{"12", Decimal("4.625"), Decimal("3.7916667"), Decimal("-0.375")},
                          Case{"", Decimal("55.5"), Decimal("45.5"), Decimal("-4.5")}}) {
        TestCompany company;
        db::Connection& db = company.db();
        db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
        samples::Books books{db};
        const int party = books.customer("Asha Medicals"), supplier = books.supplier("Veda Labs");
        const int item = books.item("Bronze", {{"boxsize", 10}, {"casesize", c.casesize}});
        const auto cases = [&] {
            return std::pair{db.value<Decimal>("SELECT case_stk FROM product1 WHERE item_code = ?", {item}),
                             db.value<Decimal>("SELECT bcase_stk FROM product1 WHERE item_code = ?", {item})};
        };
        const auto sized = [&](samples::Entry& entry) -> samples::Entry& {
            return entry.set_line("boxsize", 10).set_line("casesize", c.casesize);
        };
        samples::Entry purchase =
            books.purchase(supplier, "2025-04-03").line(item, 50, 20).free(5).batch("Z1", "122027", 50);
        const int bought = sized(purchase).set_line("l_qnt", 5).save().lines[0];
        EXPECT_EQ(cases(), std::pair(c.bought, c.bought)) << c.casesize;
        samples::Entry sale = books.sale(party, "2025-04-06").line(item, 10, 30).from(bought);
        sized(sale).save();
        EXPECT_EQ(cases(), std::pair(c.sold, c.sold)) << c.casesize << " sold";
        const std::vector<lookups::StockRow> batches =
            lookups::general_stock(company.year(), {.item_code = item, .date = day("2025-04-30")});
        ASSERT_EQ(batches.size(), 1u) << c.casesize;
        EXPECT_EQ(batches[0].bcase_stk.round(7), c.sold) << c.casesize << " in the batch list";
        samples::Entry waiting = books.sale(party, "2025-04-08").line(item, 50, 30).estimate();
        sized(waiting).save();
        EXPECT_EQ(cases().first, c.waiting) << c.casesize << " sold on no batch";
        stock::cor_stk(company.year(), {.lregen = true});
        EXPECT_EQ(cases().first, c.waiting) << c.casesize << " corrected";
    }
}

/// The item's packs, loose units and cases, as its totals store them.
std::vector<Decimal> stored_totals(db::Connection& db, int item) {
    return db.all<Decimal>(
        "SELECT stock_qnt FROM product1 WHERE item_code = ? UNION ALL SELECT stock1_qnt FROM product1 WHERE "
        "item_code = ? UNION ALL SELECT case_stk FROM product1 WHERE item_code = ?",
        {item, item, item});
}

/// Goods that a customer brings back of a sale that found no batch for some of its goods count, beside that
/// part, in the return line's own box and case size. 10 bought in cases of 10/3 (3 cases); 40 sold in cases
/// of 15/4 draw 10 on the batch and 30 on none; one case of 15/4 brought back is 15 packs, 15 × 10 / 40 =
/// 3.75 into the batch (3.75 × 3 / 10 = 1.125 cases, 37.5 units) and 11.25 beside the part on no batch
/// (−30 + 11.25 = −18.75 packs, −187.5 units, −18.75 × 4 / 15 = −5 cases): the item stands at −15 packs,
/// −150 units and −3.875 cases (by the sale alone −6.875 cases and −262.5 units), and every list shows the
/// ledger's stock.
TEST(CasesOfAFraction, GoodsBroughtBackOfASaleOnNoBatchCountInTheReturnsCases) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    samples::Books books{db};
    const int party = books.customer("Asha Medicals"), supplier = books.supplier("Veda Labs");
    const int item = books.item("Bronze", {{"boxsize", 10}, {"casesize", "10/3"}});
    samples::Entry purchase =
        books.purchase(supplier, "2025-04-03").line(item, 10, 20).batch("Z1", "122027", 50);
    packed_as(10, "10/3")(purchase).save();
    samples::Entry sale = books.sale(party, "2025-04-06").line(item, 40, 30).estimate();
    const int sold = packed_as(10, "15/4")(sale).save().lines[0];
    stock::cor_stk(company.year(), {.lregen = true});
    samples::Entry back = books.sale_return(party, "2025-04-08").line(item, 1, 30);
    of_sold_line(packed_as(10, "15/4")(back), sold).set_line("qnt_unit", "C").save();
    stock::cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(stored_totals(db, item),
              (std::vector<Decimal>{Decimal(-15), Decimal(-150), Decimal("-3.875")}));
    expect_none(listed_faults(db, {item}, {5, 30}, {0}));
}

/// A guard of the lists' audit on an item that holds a batch packed otherwise: another program's correction
/// of stock that takes out more than its batch holds, on a line of no bill, lowers the item by what found no
/// batch, in its own line's units, as a sale's part on no batch does. Bronze in strips of 10 and cases of 20:
/// Z1 of 5 bought on 03/04 in cases of 10; the correction takes 8 out in cases of 20, drawn 5 on Z1 and 3 on
/// none: the item stands at 5 - 8 = -3 packs, -3 x 10 = -30 units and -3 / 20 = -0.15 cases (Z1 holding
/// nothing), and every list shows the ledger's stock. The audit left the correction out (0 units, 0 cases).
TEST(CasesOfAFraction, ACorrectionBeyondItsBatchOfAnotherPackingLowersTheItemInItsOwnCases) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    samples::Books books{db};
    const int supplier = books.supplier("Veda Labs");
    const int item = books.item("Bronze", {{"boxsize", 10}, {"casesize", "20"}});
    samples::Entry purchase =
        books.purchase(supplier, "2025-04-03").line(item, 5, 20).batch("Z1", "122027", 50);
    const int z1 = packed_as(10, "10")(purchase).save().lines[0];
    const int line = db.insert("c_order1", {{"order_no", 0}});
    db.update("c_order1", {{"item_code", item}, {"quantity", 8}, {"boxsize", 10}, {"casesize", "20"}},
              "s_rec_no = ?", {line});
    for (const auto& [batch, quantity] : {std::pair{z1, 5}, std::pair{0, 3}})
        db.insert("c_order3",
                  {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", quantity}});
    db.insert("stockedit", {{"change_by", -8}, {"sp_rec_no", line}});
    stock::cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(stored_totals(db, item), (std::vector<Decimal>{Decimal(-3), Decimal(-30), Decimal("-0.15")}));
    expect_none(listed_faults(db, {item}, {5, 30}, {0}));
}

/// The second hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number. The immovable stock on the year's last day lists every batch that holds stock at its closing but
/// T1, sold that day: tin 37.4 less T1's 72.4 − 26 − 12 − 1.5 − 1.4 − 2 − 20 − 5 = 4.5 (the goods taken back
/// stand in batches of their own) = 32.9, solder 1, lead 40.
TEST(RareReturnsListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const ReturnItems items = write_rare_returns(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 24, 40, 364}, {0, 1, 2}));

    std::map<int, Decimal> held;
    for (const stock::ImmovableRow& row :
         stockreports::build_idle_report(company.year(), {.kind = stockreports::IdleKind::Immovable,
                                                         .as_on = day("2026-03-31"),
                                                         .days = 0,
                                                         .with_expired = true,
                                                         .chosen = stockreports::idle_choices(db)})
             .immovable)
        held[row.item_code] += row.cl_qnt;
    EXPECT_EQ(held[items.tin], Decimal("32.9"));
    EXPECT_EQ(held[items.solder], 1);
    EXPECT_EQ(held[items.lead], 40);

    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {24, 364}, {0, 1, 2}));
}

/// The fourth hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number.
TEST(RareEditsListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const EditItems items = write_rare_edits(company);
    expect_none(listed_faults(company.db(), items.all(), {0, 11, 19, 32, 65, 364}, {0, 1}));
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(company.db(), items.all(), {19, 364}, {0, 1}));
}

/// The fifth hand-figured year: one batch number on two branches and in two godowns, and a purchase edited
/// after sales drew on it: every list shows the ledger's stock, also where stock is kept by batch number.
TEST(RareNumbersListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    expect_none(listed_faults(company.db(), items.all(), {0, 8, 11, 19, 24, 364}, {0, 1, 2}));
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(company.db(), items.all(), {19, 364}, {0, 1, 2}));
}

/// What writing off an item's batches from the expiry list shows: the stock each batch held, from the least,
/// the broken stock the item then stands at, and what is left of it in batches the list passes over.
struct WrittenOff {
    int item;
    std::vector<Decimal> batches;
    Decimal broken;
    Decimal left = {};
};

/// Ticks every batch of the items of `cases` on the year's expiry list and writes them off: each item's
/// batches held their figures, and its breakage ledger, its goods ledger, its stored stock and its broken
/// stock stand where its case says.
void expect_every_batch_written_off(db::Connection& db, const Year& year,
                                    const std::vector<WrittenOff>& cases) {
    stockreports::ExpiryList listed =
        stockreports::expiring_batches(db, {.limits = {36'500}, .as_on = year.settings.inf.finyr});
    std::map<int, std::vector<Decimal>> held;
    for (stockreports::ExpiryRow& row : listed.rows)
        if (row.is_batch() &&
            std::ranges::any_of(cases, [&](const WrittenOff& c) { return c.item == row.icode; })) {
            row.ticked = true;
            held[row.icode].push_back(row.stock);
        }
    for (auto& [item, batches] : held)
        std::ranges::sort(batches);
    ASSERT_TRUE(stockreports::write_off(year, listed.rows));
    for (const WrittenOff& c : cases) {
        EXPECT_EQ(held[c.item], c.batches) << c.item;
        std::vector<Movement> rows = get_data(year, {.type = ReportType::BreakageLedger, .code = c.item});
        ledger_filter(year, {.type = ReportType::BreakageLedger, .code = c.item}, false, {}, rows);
        EXPECT_EQ(get_bal(rows).balance, c.broken) << c.item;
        EXPECT_EQ(ledger_to(get_data(year, {.code = c.item}), year.settings.period().to).balance, c.left)
            << c.item;
        EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {c.item}), c.left);
        EXPECT_EQ(db.value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {c.item}),
                  c.broken);
    }
}

/// Writing off from the expiry list every batch of agate, one number in two branches and two godowns with
/// goods taken back beside them, breaks what each batch holds: the list gives A1 14, A2 12, M1 8.5, M2 1 and
/// the goods taken back 2, so agate falls from 37.5 to 0 and its broken stock rises by 37.5, and every list
/// still shows the ledger's stock.
TEST(RareNumbersListedStock, WritingEveryBatchOffBreaksWhatEachHolds) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    db::Connection& db = company.db();
    const Year year = company.year();
    expect_every_batch_written_off(
        db, year,
        {{items.agate, {Decimal(1), Decimal(2), Decimal("8.5"), Decimal(12), Decimal(14)}, Decimal("37.5")}});
    expect_none(listed_faults(db, items.all(), {0, 364}, {0, 1, 2}));
    // The breakage drew each batch as a rebuild that keeps the draws that fit counts it.
    const samples::Figures written = samples::stored_figures(db);
    stock::cor_stk(year, {.lregen = false});
    EXPECT_THAT(samples::changed_figures(written, samples::stored_figures(db)), testing::IsEmpty());
}

/// The sixth hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number; the expiry list gives ruby's R1 the expiry it was edited to after sales drew on it, with what it
/// still holds, beside the carried OLD and its moved part.
TEST(RareMovesListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const MoveItems items = write_rare_moves(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 4, 6, 19, 24, 39, 47, 364}, {0, 1}));
    const stockreports::ExpiryList listed =
        stockreports::expiring_batches(db, {.limits = {36'500}, .as_on = company.year().settings.inf.finyr});
    std::vector<std::string> rubies;
    for (const stockreports::ExpiryRow& row : listed.rows)
        if (row.is_batch() && row.icode == items.ruby)
            rubies.push_back(row.batch.trimmed().toStdString() + " " + row.exp_dt.toStdString() + " " +
                             row.stock.text(1).toStdString());
    std::ranges::sort(rubies);
    EXPECT_THAT(rubies, testing::ElementsAre("OLD 122027 10.0", "OLD 122027 6.0", "R1 062027 13.0"));
    expect_none(godown_faults(db, {4, 6, 47, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {19, 364}, {0, 1}));
}

/// The seventh hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number, with goods of a stock issue and a replacement brought back, cancelled bills with free goods, goods
/// sent back of a short purchase and of a carried batch's loose units, and a move, a conversion and a loose
/// bill on the year's last day.
TEST(RareIssuesListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 4, 7, 9, 13, 19, 364}, {0, 1}));
    expect_none(godown_faults(db, {7, 13, 363, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {9, 364}, {0, 1}));
}

/// Writing off from the expiry list every batch of the seventh year's peridot, sapphire and amethyst breaks
/// what each holds: peridot's carried PO 10 (its loose units sent back) and the short purchase's P1 28 (38);
/// sapphire's moved 0.5 and S1 12 (12.5; the 1 taken back inside the billed challan came into a batch of its
/// own with no expiry, which the list passes over, so it stays); amethyst's moved 4.5 and A1 10 (14.5).
TEST(RareIssuesListedStock, WritingEveryBatchOffBreaksWhatEachHolds) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    db::Connection& db = company.db();
    const Year year = company.year();
    expect_every_batch_written_off(
        db, year,
        {{items.peridot, {Decimal(10), Decimal(28)}, Decimal(38)},
         {items.sapphire, {Decimal("0.5"), Decimal(12)}, Decimal("12.5"), Decimal(1)},
         {items.amethyst, {Decimal("4.5"), Decimal(10)}, Decimal("14.5")}});
}

/// Writing off from the expiry list every batch of ruby and of topaz, into which spinel was merged, breaks
/// what each holds: ruby's carried OLD 10, its moved part 6 and R1 13 (29), topaz's T1 8.7, T2 9 and
/// spinel's former SP0 6, SP1 6 and moved part 2 (31.7, beside spinel's 1 broken before): ruby 0 and 29
/// broken, topaz 0 and 32.7 broken.
TEST(RareMovesListedStock, WritingEveryBatchOffBreaksWhatEachHolds) {
    TestCompany company;
    const MoveItems items = write_rare_moves(company);
    db::Connection& db = company.db();
    const Year year = company.year();
    expect_every_batch_written_off(
        db, year,
        {{items.ruby, {Decimal(6), Decimal(10), Decimal(13)}, Decimal(29)},
         {items.topaz, {Decimal(2), Decimal(6), Decimal(6), Decimal("8.7"), Decimal(9)}, Decimal("32.7")}});
}

/// Writing off from the expiry list every batch of the ninth year's teak, cedar and pine breaks what each
/// holds: teak's K1 36 and K2 20, beside the 1 broken left of the customer's breakage once 2 broken were sent
/// back inside a purchase bill (57); cedar's goods taken back 1, their moved part 1 and C1 22 at its new MRP
/// (24); pine's moved batch of branch 2 3 and P1 10 (13). Each item is then at 0.
TEST(RareTurnsListedStock, WritingEveryBatchOffBreaksWhatEachHolds) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    db::Connection& db = company.db();
    const Year year = company.year();
    expect_every_batch_written_off(db, year,
                                   {{items.teak, {Decimal(20), Decimal(36)}, Decimal(57)},
                                    {items.cedar, {Decimal(1), Decimal(1), Decimal(22)}, Decimal(24)},
                                    {items.pine, {Decimal(3), Decimal(10)}, Decimal(13)}});
    expect_none(listed_faults(db, items.all(), {0, 364}, {0, 1, 2}));
}

/// The small year that an earlier version made, brought up to date as an opening does it.
TEST(EarlierListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    db::Connection db{test_server(), earlier_small_year(company)};
    expect_none(listed_faults(db, goods_items(db, 12), {60, 200}));
}

/// The sample company that a new installation is given, in its second year.
TEST(SampleListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    db::Connection db{test_server(), sample_second_year(company)};
    expect_none(listed_faults(db, db.all<int>("SELECT DISTINCT item_code FROM c_order1 ORDER BY 1 LIMIT 8"),
                              {30, 70}));
}

/// Writing every batch of some items off from the expiry list takes each batch's listed stock out of saleable
/// stock and into the broken stock, and every list still shows the ledger's figure. The sample company's
/// second year, whose batches carry expiry dates.
TEST(SampleListedStock, WritingBatchesOffMovesTheirStockToBreakage) {
    TestCompany company;
    db::Connection db{test_server(), sample_second_year(company)};
    const std::vector<int> items = db.all<int>("SELECT DISTINCT item_code FROM c_order1 ORDER BY 1 LIMIT 8");
    expect_none(listed_faults(db, items, {30}));

    const YearSettings settings = YearSettings::read(db);
    const Year year{db, settings};
    const auto figures = [&] {
        std::map<int, std::pair<Decimal, Decimal>> held;
        for (const int item : items) {
            std::vector<Movement> broken = get_data(year, {.type = ReportType::BreakageLedger, .code = item});
            ledger_filter(year, {.type = ReportType::BreakageLedger, .code = item}, false, {}, broken);
            held[item] = {ledger_to(get_data(year, {.code = item}), year.settings.period().to).balance,
                          get_bal(broken).balance};
        }
        return held;
    };
    const auto before = figures();
    stockreports::ExpiryList listed =
        stockreports::expiring_batches(db, {.limits = {36'500}, .as_on = year.settings.inf.finyr});
    std::map<int, Decimal> written;
    for (stockreports::ExpiryRow& row : listed.rows)
        if (row.is_batch() && std::ranges::find(items, row.icode) != items.end()) {
            row.ticked = true;
            written[row.icode] += row.stock;
        }
    ASSERT_FALSE(written.empty());
    ASSERT_TRUE(stockreports::write_off(year, listed.rows));

    std::vector<std::string> faults;
    const auto after = figures();
    for (const auto& [item, packs] : written) {
        const std::string what = "item " + std::to_string(item);
        expect_near(faults, what + " in stock", after.at(item).first, before.at(item).first - packs,
                    Decimal("0.05"));
        expect_near(faults, what + " broken", after.at(item).second, before.at(item).second + packs,
                    Decimal("0.05"));
    }
    expect_none(faults);
    expect_none(listed_faults(db, items, {30}));
}

/// The eighth hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number, with goods bought in cases with loose, free and short goods on one line, loose units brought back
/// beside whole boxes, goods sent back inside purchase bills, goods taken back and taken apart, moves between
/// branches and carried goods of a second branch.
TEST(RareCasesListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const CaseItems items = write_rare_cases(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 3, 5, 7, 9, 10, 364}, {0, 1, 2}));
    expect_none(godown_faults(db, {4, 7, 10, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {7, 364}, {0, 1, 2}));
}

/// The ninth hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number, with broken and free goods sent back, goods taken back, moved and given another MRP, a carried
/// batch with loose units sold loose before and after its strips are resized, a deleted conversion, and
/// challans of another branch saved as bills after a move.
TEST(RareTurnsListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 2, 4, 5, 7, 8, 11, 364}, {0, 1, 2}));
    expect_none(godown_faults(db, {2, 6, 8, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {6, 364}, {0, 1, 2}));
}

/// The tenth hand-figured year: every list shows the ledger's stock, also where stock is kept by batch
/// number, with a line drawn on three godowns, a sale dated before its purchase and an expired batch sold.
TEST(RareCrossingsListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 2, 4, 5, 7, 9, 71, 364}, {0, 1, 2}));
    expect_none(godown_faults(db, {1, 3, 4, 5, 7, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {4, 364}, {0, 1, 2}));
}

/// Writing off from the expiry list every batch of the tenth year's yew, willow and oak breaks what each
/// holds, in whichever godown it lies: yew's Y1 9.6 in the main godown, 4 in the depot, 2.4 in the annex and
/// the 2 moved on the year's last day (18); willow's expired W1 17, with the 2 brought back into it; oak's O1
/// 12, OR 4 and the depot's 1, beside the 1 broken there before (18). Each item is then at 0.
TEST(RareCrossingsListedStock, WritingEveryBatchOffBreaksWhatEachHolds) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    db::Connection& db = company.db();
    const Year year = company.year();
    expect_every_batch_written_off(
        db, year,
        {{items.yew, {Decimal(2), Decimal("2.4"), Decimal(4), Decimal("9.6")}, Decimal(18)},
         {items.willow, {Decimal(17)}, Decimal(17)},
         {items.oak, {Decimal(1), Decimal(4), Decimal(12)}, Decimal(18)}});
    EXPECT_EQ(db.value<Decimal>("SELECT COALESCE(SUM(stock), 0) FROM purch1 WHERE item_code IN (?, ?, ?)",
                                {items.yew, items.willow, items.oak}),
              Decimal());
    expect_none(listed_faults(db, items.all(), {0, 364}, {0, 1}));
    expect_none(godown_faults(db, {4, 364}));
}

/// The eleventh hand-figured year: every list and godown shows the ledger's stock, also where stock is kept
/// by batch number, with goods moved to the depot on either branch and broken there.
TEST(RareGodownsListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 1, 2, 3, 4, 5, 6, 364}, {0, 1, 2}));
    expect_none(godown_faults(db, {0, 1, 2, 3, 4, 5, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {3, 364}, {0, 1, 2}));
}

/// The same with the eleventh year's purchases billed apart from their goods: each godown holds its batches
/// by invoice date.
TEST(RareGodownsListedStock, EachGodownHoldsItsBatchesByInvoiceDate) {
    TestCompany company;
    write_rare_godowns(company);
    date_bills_apart_from_their_goods(company);
    expect_none(godown_faults(company.db(), {0, 1, 2, 3, 4, 5, 364}, stock::DateType::Invoiced));
}

/// The twelfth hand-figured year: every list and godown shows the ledger's stock, also where stock is kept
/// by batch number, with goods moved to the depot and back across the days, brought back into the depot and
/// a batch given another expiry and MRP by another program.
TEST(RareEdgesListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const EdgeItems items = write_rare_edges(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 1, 2, 3, 4, 5, 7, 9, 363, 364}, {0, 1}));
    expect_none(godown_faults(db, {0, 2, 3, 4, 5, 7, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {4, 364}, {0, 1}));
}

/// The thirteenth year: every list and godown shows the ledger's stock, goods in transit and a carried batch
/// moved to the depot among it, also where stock is kept by batch number.
TEST(RareTransitsListedStock, EveryListShowsTheLedgersStock) {
    TestCompany company;
    const TransitItems items = write_rare_transits(company);
    db::Connection& db = company.db();
    expect_none(listed_faults(db, items.all(), {0, 1, 2, 4, 5, 7, 9, 364}, {0, 1}));
    expect_none(godown_faults(db, {0, 2, 3, 4, 5, 7, 364}));
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_none(listed_faults(db, items.all(), {4, 364}, {0, 1}));
}

} // namespace
} // namespace goods_ledger

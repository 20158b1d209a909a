#include "admin/next_year.h"
#include "core/text.h"
#include "db/by_code.h"
#include "db/schema.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stock/valuation/line_terms.h"
#include "stockreports/exceptions/estimates.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/random_books.h"
#include "stockreports/goods_ledger/rare_books.h"
#include "stockreports/goods_ledger/transit_books.h"
#include "support/test_server.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace goods_ledger {
namespace {

// The other roads to a figure of stock give the goods ledger's figure: the sales statements count each
// item's sale, return and purchase rows of the period, on both sides; the category report counts side B's
// purchases and sales as the ledger does; the breakage ledger closes at the broken stock that its item list
// shows; and a new year opens each item, in every unit, at what its batches held at the close.

/// Puts every item under one company and in one category, as the statements' and the category's lists need.
void listed_items(db::Connection& db) {
    samples::Books books(db);
    const int maker = books.company("Roads");
    db.exec("UPDATE product1 SET under = ?, type_code = 1 WHERE grp_prod = 'P'", {maker});
}

/// The quantities that a product sale statement with its returns, or a purchase statement, gives each item
/// over a period.
struct Sold {
    std::map<int, Decimal> sold, returned, bought;
    /// Of a purchase statement: what came in at cost, and with the taxes beside the cost.
    std::map<int, Decimal> bought_at_cost, taxes_beside_cost;
    /// Of a purchase statement with tax: each line's packs and value, by its key.
    std::map<int, std::pair<Decimal, Decimal>> line_with_tax;
    std::map<int, int> rows; ///< the ledger's rows of each item that counted, each rounded on its own
    std::map<int, int> bought_rows;
};

salesstmt::Criteria criteria_of(const Year& year, Period period, salesstmt::Mode mode) {
    salesstmt::Criteria criteria;
    criteria.mode = mode;
    criteria.from = period.from;
    criteria.to = period.to;
    criteria.areas.rows = salesstmt::area_list(year.db);
    criteria.parties.rows = salesstmt::party_list(year.db, criteria.mode, year.settings);
    criteria.companies.rows = salesstmt::company_list(year.db);
    criteria.products.rows = salesstmt::product_list(year.db, year.settings);
    criteria.salesmen.rows = salesstmt::mr_list(year.db);
    criteria.options.with_return = true;
    return criteria;
}

Sold sales_statement(const Year& year, Period period, salesstmt::Mode mode = salesstmt::Mode::Sale) {
    Sold figures;
    if (mode == salesstmt::Mode::Purchase) {
        // The random books keep in a bought line's cost the VAT of a bill of the VAT era on the printed
        // price, and the CST that its CST percent charges, and no CST stated as an amount alone: the rest of
        // its taxes stands beside the cost.
        const std::string lines = year.side == Side::A ? "purch1" : "bpurch1";
        const std::string bills = year.side == Side::A ? "purchase" : "bpurchase";
        const auto beside = db::by_code<Decimal>(
            year.db,
            "SELECT l.p_rec_no AS code, l.vat_amt + l.cst_amt + l.igst_amt - IF(UPPER(p.is_gst) <> 'Y' "
            "AND UPPER(l.vat_on) = 'M', l.vat_amt, 0) - IF(UPPER(p.is_gst) <> 'Y' AND l.cst <> 0, l.cst_amt, 0) "
            "AS value FROM " +
                lines + " l JOIN " + bills + " p ON p.pno = l.pno");
        salesstmt::Criteria criteria = criteria_of(year, period, mode);
        criteria.options.without_tax = true;
        std::map<int, Decimal> at_cost;
        for (const salesstmt::DetailRow& row : salesstmt::build_statement(year, criteria, {}).tsldtl)
            if (row.tran_type == 'P') {
                at_cost[row.rec_no] = row.value;
                figures.bought_at_cost[row.item_code] += row.value;
            }
        for (const salesstmt::DetailRow& row :
             salesstmt::build_statement(year, criteria_of(year, period, mode), {}).tsldtl)
            if (row.tran_type == 'P') {
                const auto found = beside.find(row.rec_no);
                const Decimal expected = found == beside.end() ? Decimal{} : found->second;
                figures.taxes_beside_cost[row.item_code] += row.value - at_cost[row.rec_no] - expected;
                figures.line_with_tax[row.rec_no] = {row.qnt, row.value};
            }
    }
    for (const salesstmt::DetailRow& row :
         salesstmt::build_statement(year, criteria_of(year, period, mode), {}).tsldtl) {
        if (row.tran_type == 'S')
            figures.sold[row.item_code] += row.qnt;
        else if (row.tran_type == 'P')
            figures.bought[row.item_code] += row.qnt;
        else
            figures.returned[row.item_code] += row.ret_qnt;
    }
    return figures;
}

/// The product summary of a sale statement on the secondary unit: each item's cases sold and taken back.
Sold sales_in_cases(const Year& year, Period period) {
    salesstmt::Criteria criteria = criteria_of(year, period, salesstmt::Mode::Sale);
    criteria.unit = salesstmt::QuantityOn::Secondary;
    Sold figures;
    for (const salesstmt::ProductRow& row : salesstmt::build_statement(year, criteria, {}).tprsmr) {
        figures.sold[row.item_code] += row.qnt;
        figures.returned[row.item_code] += row.ret_qnt;
    }
    return figures;
}

/// A statement counts every sale line that moves stock, and every return line and purchase line, whatever its
/// stock effect. The purchases stand among the sales.
/// Goods that a customer brought back broken, on a sale return or inside a bill, are breakage in the ledger
/// and returns in the statements.
Sold ledger_rows(const Year& year, int item, Period period, QuantityOn unit = QuantityOn::Primary) {
    std::set<QString> broken_returns;
    for (const int key :
         year.db.all<int>("SELECT DISTINCT r.return_no FROM return1 r JOIN return2 l USING (return_no) "
                          "WHERE r.salepur IN ('S', 'J') AND l.salepur = 'B' AND l.item_code = ?",
                          {item}))
        broken_returns.insert("R" + QString::number(key));
    Sold figures;
    for (const Movement& row : get_data(year, {.code = item, .unit = unit, .with_breakage = true})) {
        if (!row.tdate.isValid() || row.tdate < period.from || row.tdate > period.to)
            continue;
        const QString kind = row.tran_nat.trimmed();
        if ((kind == "Sale" || kind == "Sale(E)") && row.counts())
            figures.sold[item] += row.iss_qty, ++figures.rows[item];
        if (kind == "Sl.Ret." && row.is_listed_movement())
            figures.returned[item] += row.pur_qty, ++figures.rows[item];
        if (broken_returns.contains(row.src_rec) && !row.cancelled && row.nature == nature::memo)
            figures.returned[item] += row.iss_qty, ++figures.rows[item];
        if ((kind == "Purchase" || kind == "Receipt") && row.is_listed_movement())
            figures.bought[item] += row.pur_qty, figures.bought_at_cost[item] += row.amount,
                ++figures.bought_rows[item];
    }
    return figures;
}

/// A line bought within the period is worth in the stock statement with tax what the purchase statement with
/// tax gives it: its cost and the taxes that the cost does not hold. A line with loose units shares its taxes
/// over its packs alone in the stock statement, and is left out.
void stock_with_tax_faults(const Year& year, const Period& period, const Sold& purchased,
                           const std::string& at, std::vector<std::string>& faults) {
    const auto loose = year.db.all<int>(std::string("SELECT p_rec_no FROM ") +
                                        (year.side == Side::A ? "purch1" : "bpurch1") + " WHERE l_qnt <> 0");
    const std::set<int> with_loose(loose.begin(), loose.end());
    stock::StatementOptions with_tax{.period = period, .companies = stock::all_companies(year.db)};
    with_tax.with_tax = true;
    for (const stock::BatchRow& batch : stock::batch_stock(year, with_tax)) {
        const auto found = purchased.line_with_tax.find(batch.p_rec_no);
        const Decimal bought = batch.pur_qnt + batch.rcvd_qnt;
        if (found == purchased.line_with_tax.end() || with_loose.contains(batch.p_rec_no) ||
            bought != found->second.first)
            continue;
        expect_near(faults, at + " line " + std::to_string(batch.p_rec_no) + " bought, with tax",
                    bought * batch.flat_rate, found->second.second, Decimal("0.01"));
    }
}

/// Where the sales statements, the category report and the breakage ledger part from the ledger's rows of
/// the items, on both sides, over the periods from each of the days.
std::vector<std::string> road_faults(db::Connection& db, const std::vector<int>& items,
                                     const std::vector<int>& from_days) {
    listed_items(db);
    // Sales without a batch move the rows as they count in the statements.
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    const YearSettings settings = YearSettings::read(db);
    const Period year_long = settings.period();
    std::vector<Period> periods = {year_long};
    for (const int day : from_days)
        periods.push_back({year_long.from.addDays(day), year_long.to});
    std::vector<std::string> faults;
    for (const Side side : {Side::A, Side::B}) {
        const Year year{db, settings, side};
        const std::string on = side == Side::A ? "side A " : "side B ";
        for (const Period& period : periods) {
            const std::string in = " from " + period.from.toString(Qt::ISODate).toStdString();
            const Sold stated = sales_statement(year, period);
            const Sold purchased = sales_statement(year, period, salesstmt::Mode::Purchase);
            const Sold in_cases = sales_in_cases(year, period);
            stock_with_tax_faults(year, period, purchased, on + in, faults);
            for (const int item : items) {
                // On the secondary unit each line converts by its own case size, "6/1" by a sixth.
                const Sold cases = ledger_rows(year, item, period, QuantityOn::Secondary);
                const std::string as_cases = on + "item " + std::to_string(item) + in + " in cases";
                const auto of = [&](const std::map<int, Decimal>& figures) {
                    return figures.contains(item) ? figures.at(item) : Decimal{};
                };
                const Decimal slack =
                    Decimal("0.0005") * (cases.rows.contains(item) ? cases.rows.at(item) : 0);
                if ((of(in_cases.sold) - of(cases.sold)).abs() > Decimal("0.02") + slack)
                    faults.push_back(as_cases + " sold: " + of(in_cases.sold).std_text() + " where " +
                                     of(cases.sold).std_text());
                if ((of(in_cases.returned) - of(cases.returned)).abs() > Decimal("0.02") + slack)
                    faults.push_back(as_cases + " taken back: " + of(in_cases.returned).std_text() +
                                     " where " + of(cases.returned).std_text());
                Sold rows = ledger_rows(year, item, period);
                const std::string what = on + "item " + std::to_string(item) + in;
                expect_near(faults, what + " bought",
                            purchased.bought.contains(item) ? purchased.bought.at(item) : Decimal{},
                            rows.bought[item]);
                // Each line's value is rounded to two places in the statement.
                expect_near(
                    faults, what + " bought at cost",
                    purchased.bought_at_cost.contains(item) ? purchased.bought_at_cost.at(item) : Decimal{},
                    rows.bought_at_cost[item], Decimal("0.01") + Decimal("0.005") * rows.bought_rows[item]);
                expect_near(faults,
                            what + " taxes beside the cost, as the statement adds them over what they are",
                            purchased.taxes_beside_cost.contains(item) ? purchased.taxes_beside_cost.at(item)
                                                                       : Decimal{},
                            Decimal{});
                expect_near(faults, what + " sold",
                            stated.sold.contains(item) ? stated.sold.at(item) : Decimal{}, rows.sold[item]);
                expect_near(faults, what + " taken back",
                            stated.returned.contains(item) ? stated.returned.at(item) : Decimal{},
                            rows.returned[item]);
            }
        }
        // The category report counts in the secondary unit, each row on the day the ledger lists it: so over
        // each period its rows of that period move as the ledger's.
        const std::vector<Movement> category_rows = get_data(
            year, {.type = ReportType::CategoryReport, .code = 1, .sale_purchase = SalePurchase::Both});
        for (const int item : items) {
            const std::vector<Movement> ledger =
                get_data(year, {.code = item, .unit = QuantityOn::Secondary});
            for (const Period& period : periods) {
                const auto within = [&](const Movement& row) {
                    return row.counts() && row.item_code == item &&
                           (period.from == year_long.from ||
                            (row.tdate.isValid() && row.tdate >= period.from));
                };
                Decimal bought, sold, bought_listed, sold_listed;
                for (const Movement& row : ledger) {
                    if (!within(row))
                        continue;
                    if (row.tran_nat.trimmed() == "Purchase")
                        bought += row.pur_qty;
                    // The category report lists a stock issue among the sales.
                    if (row.tran_nat.trimmed().startsWith("Sale") || row.tran_nat.trimmed() == "Issue")
                        sold += row.iss_qty;
                }
                for (const Movement& row : category_rows)
                    if (within(row))
                        bought_listed += row.pur_qty, sold_listed += row.iss_qty;
                const std::string what = on + "item " + std::to_string(item) + " from " +
                                         period.from.toString(Qt::ISODate).toStdString();
                // The category report reads side B's documents whatever the side.
                if (side == Side::B) {
                    expect_near(faults, what + " bought in its category", bought_listed, bought);
                    expect_near(faults, what + " sold in its category", sold_listed, sold);
                }
            }
            const std::string what = on + "item " + std::to_string(item);
            const Request breakage{.type = ReportType::BreakageLedger, .code = item};
            std::vector<Movement> rows = get_data(year, breakage);
            ledger_filter(year, breakage, false, {}, rows);
            expect_near(faults, what + " broken", get_bal(rows).balance,
                        db.value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {item}));
        }
    }
    return faults;
}

/// A purchase whose header another program redates on side A alone, its copy on side B left on the day it
/// named: zinc's 10 bought on 01/04 and 4 of it sold on 25/04, then side A's header given 20/04 as both its
/// dates. The purchase statement of either side buys the 10 on 20/04, as the ledger and the stock statement
/// date them: from 11/04 it buys 10, from 21/04 nothing, and every road agrees with the ledger's rows.
TEST(RoadsOfAPurchaseRedatedOnSideAAlone, BuyOnTheDayOfItsSideAHeader) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    const samples::Saved bought = books.purchase(books.supplier("Veda Labs"), "2025-04-01")
                                      .line(zinc, 10, 20)
                                      .batch("A", "122027", 50)
                                      .save();
    books.sale(books.customer("Asha"), "2025-04-25").line(zinc, 4, 30).from(bought.lines[0]).save();
    db.exec("UPDATE purchase SET invrcvdt = '20250420', invsedt = '20250420' WHERE pno = ?", {bought.key});
    stock::cor_stk(company.year(), {.lregen = true});
    listed_items(db);
    const Period year_long = company.year().settings.period();
    for (const Side side : {Side::A, Side::B}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        const Year year{db, company.year().settings, side};
        for (const auto& [from, wanted] : {std::pair{"2025-04-11", 10}, std::pair{"2025-04-21", 0}})
            EXPECT_EQ(
                sales_statement(year, {day(from), year_long.to}, salesstmt::Mode::Purchase).bought[zinc],
                wanted)
                << from;
    }
    expect_none(road_faults(db, {zinc}, {10, 20}));
}

class RandomRoads : public testing::TestWithParam<unsigned> {};

TEST_P(RandomRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    write_random_books(company, GetParam(), {.saved_as_the_windows_do = true});
    db::Connection& db = company.db();
    expect_none(road_faults(db, goods_items(db), {45, 160}));
}

/// Books of the VAT era, where a bought line's cost may hold its VAT on the printed price.
TEST_P(RandomRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFiguresBeforeGst) {
    TestCompany company;
    write_random_books(company, GetParam(), {.before_gst = true, .saved_as_the_windows_do = true});
    db::Connection& db = company.db();
    expect_none(road_faults(db, goods_items(db), {45, 160}));
}

/// Items packed anew, and goods brought back without a batch of their own on lines naming their sale, which
/// come back into the batches that the sale drew on.
TEST_P(RandomRoads,
       SalesStatementsCategoryAndBreakageGiveTheLedgersFiguresWhereGoodsComeBackIntoTheirBatches) {
    TestCompany company;
    write_random_books(company, GetParam(), {.packed_anew = true});
    db::Connection& db = company.db();
    expect_none(road_faults(db, goods_items(db), {45, 160}));
}

/// A billed line given a batch that holds less than it waits for is divided on both sides alike.
class DividedSales : public LedgerFixture {
protected:
    stockreports::Estimate waiting(int s_rec_no) {
        for (const stockreports::Estimate& line : stockreports::unbatched_lines(company.db()))
            if (line.s_rec_no == s_rec_no)
                return line;
        ADD_FAILURE() << "line " << s_rec_no << " does not wait";
        return {};
    }
    /// On each side what the ledger, the stock statement and the sales statement sell of the item over the
    /// year, and where the ledger and the statement close it.
    std::vector<std::string> sold_and_closing(int item) {
        db::Connection& db = company.db();
        std::vector<std::string> seen;
        for (const Side side : {Side::A, Side::B}) {
            const Year year{db, YearSettings::read(db), side};
            const Period period = year.settings.period();
            std::vector<Movement> rows = get_data(year, {.code = item});
            const Decimal ledger_closing = get_bal(rows).balance;
            Decimal stated, stated_closing;
            for (const stock::StatementRow& row :
                 stock::stock_statement(year, {.period = period, .companies = stock::all_companies(db)})
                     .items)
                if (row.item_code == item && row.data_type == stock::DataType::Goods) {
                    stated += row.sl_qnt;
                    stated_closing += row.cl_qnt;
                }
            const Sold in_sales_statement = sales_statement(year, period);
            seen.push_back(QString("%1: ledger %2, statement %3, sales statement %4; closing %5 and %6")
                               .arg(side == Side::A ? "A" : "B",
                                    ledger_rows(year, item, period).sold[item].text(), stated.text(),
                                    in_sales_statement.sold.at(item).text(), ledger_closing.text(),
                                    stated_closing.text())
                               .toStdString());
        }
        return seen;
    }
};

/// 6 bought in W1 and 10 in W2 on both sides; a billed line of 10 waits. W1 takes 6 and the rest of 4 waits,
/// then W2 takes it: at each stage every report of each side sells 10, and the item closes at 16 - 10 = 6.
TEST_F(DividedSales, EachSideSellsTheWholeLineOnceItIsDivided) {
    db::Connection& db = company.db();
    listed_items(db);
    // Sales that wait for a batch count in the reports, and side B's statement reads side B's sales.
    db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    const int first = buy(zinc, "2025-05-02", 6, 20, "W1");
    const int second = buy(zinc, "2025-05-03", 10, 20, "W2");
    const auto sale = books.sale(party, "2025-06-03").line(zinc, 10, 30).estimate().save();
    const std::vector<std::string> whole = {
        "A: ledger 10, statement 10, sales statement 10; closing 6 and 6",
        "B: ledger 10, statement 10, sales statement 10; closing 6 and 6"};

    const stockreports::ConversionResult divided = stockreports::convert(db, waiting(sale.lines[0]), first);
    ASSERT_EQ(divided.outcome, stockreports::Conversion::Divided);
    EXPECT_EQ(sold_and_closing(zinc), whole) << "the rest waiting";
    ASSERT_EQ(stockreports::convert(db, *divided.rest, second).outcome, stockreports::Conversion::Converted);
    EXPECT_EQ(sold_and_closing(zinc), whole) << "the rest given W2";
    EXPECT_EQ(
        db.value<QString>("SELECT GROUP_CONCAT(CONCAT(s_rec_no, ':', batch, ' ', quantity + 0) ORDER BY "
                          "s_rec_no) FROM bsales1 WHERE order_no = ?",
                          {sale.key}),
        QString("%1:W1 6.000,%2:W2 4.000").arg(sale.lines[0]).arg(divided.rest->s_rec_no))
        << "the bill's side-B copy holds both lines";
}

/// Goods brought back of a sale that waits for a batch, on a line that names the sale and keeps no batch of
/// its own (as another program writes it), where sales without a batch count.
class GoodsBackOfAWaitingSale : public DividedSales {
protected:
    /// On each side where the ledger and the statement close the item over the year, and on side A its
    /// stored stock: the item's total and, once bought, its batch.
    std::vector<std::string> closing(int item, int batch = 0) {
        db::Connection& db = company.db();
        std::vector<std::string> seen;
        for (const Side side : {Side::A, Side::B}) {
            const Year year{db, YearSettings::read(db), side};
            Decimal stated;
            for (const stock::StatementRow& row :
                 stock::stock_statement(
                     year, {.period = year.settings.period(), .companies = stock::all_companies(db)})
                     .items)
                if (row.item_code == item && row.data_type == stock::DataType::Goods)
                    stated += row.cl_qnt;
            std::vector<Movement> rows = get_data(year, {.code = item});
            seen.push_back(QString("%1: ledger %2, statement %3")
                               .arg(side == Side::A ? "A" : "B", get_bal(rows).balance.text(), stated.text())
                               .toStdString());
        }
        // The party report counts a sale's part drawn on no batch as no stock, and so what came back of it.
        Decimal taken, brought;
        for (const Movement& row : get_data(Year{db, YearSettings::read(db)},
                                            {.type = ReportType::PartySalePurchase, .code = party}))
            if (row.ledcode == item && row.counts()) {
                taken += row.iss_qty;
                brought += row.pur_qty;
            }
        seen.push_back("party " + taken.std_text() + " taken, " + brought.std_text() + " back");
        seen.push_back(
            "item " +
            db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}).std_text());
        if (batch != 0)
            seen.push_back(
                "batch " +
                db.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}).std_text());
        return seen;
    }
    void correct() {
        db::Connection& db = company.db();
        stock::cor_stk({db, YearSettings::read(db)}, {.lregen = false});
    }
    /// 5 of zinc sold on 03/06, waiting for a batch, and 2 of them brought back on 10/06 on a line naming the
    /// sale's, the books corrected; gives the sale.
    samples::Saved sell_five_and_take_two_back() {
        db::Connection& db = company.db();
        listed_items(db);
        db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y', adj_est_sl_pur = 'Y'");
        db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
        const auto sale = books.sale(party, "2025-06-03").line(zinc, 5, 30).estimate().save();
        samples::Entry back = books.sale_return(party, "2025-06-10").line(zinc, 2, 30);
        of_sold_line(back, sale.lines[0]).save();
        correct();
        return sale;
    }
    /// The books stand where their documents put them, and a rebuild and the corrections keep them so.
    void expect_kept(int batch, const std::vector<std::string>& figures) {
        db::Connection& db = company.db();
        expect_none(samples::stock_faults(db, {.unbatched_returns = true}));
        const samples::Figures stored = samples::stored_figures(db);
        const Year year{db, YearSettings::read(db)};
        stock::cor_stk(year, {.lregen = false});
        stock::cor_stk(year, {.lregen = true});
        stock::cor_bal(year);
        EXPECT_THAT(samples::changed_figures(stored, samples::stored_figures(db)), testing::IsEmpty());
        EXPECT_EQ(closing(zinc, batch), figures);
    }
};

/// 5 of zinc sold on 03/06 wait for a batch, and 2 of them come back on 10/06: the goods in hand are
/// −5 + 2 = −3 on every road (each said −5 before). Then 10 are bought on 15/06 and the sale is given that
/// batch: it draws the whole 5 and the 2 come back into it, 10 − 5 + 2 = 7, counted once; a second rebuild
/// and the corrections change nothing.
TEST_F(GoodsBackOfAWaitingSale, ComeBackBesideItAndGoWithItIntoItsBatch) {
    db::Connection& db = company.db();
    const auto sale = sell_five_and_take_two_back();
    EXPECT_THAT(closing(zinc),
                testing::ElementsAre("A: ledger -3, statement -3", "B: ledger -3, statement -3",
                                     "party 0 taken, 0 back", "item -3"));

    const int bought = buy(zinc, "2025-06-15", 10, 20, "W1");
    ASSERT_EQ(stockreports::convert(db, waiting(sale.lines[0]), bought).outcome,
              stockreports::Conversion::Converted);
    correct();
    const std::vector<std::string> healed = {"A: ledger 7, statement 7", "B: ledger 7, statement 7",
                                             "party 5 taken, 2 back", "item 7", "batch 7"};
    EXPECT_EQ(closing(zinc, bought), healed);
    expect_kept(bought, healed);
}

/// The sample company that a new installation is given, in its second year.
TEST(SampleRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    db::Connection db{test_server(), sample_second_year(company)};
    expect_none(
        road_faults(db, db.all<int>("SELECT DISTINCT item_code FROM c_order1 ORDER BY 1 LIMIT 8"), {30}));
}

/// What the batches of each item held at the close, less their goods received short: in packs, in fixed
/// cases and in the third unit of each batch's line.
struct Held {
    Decimal packs, cases, third;
};

struct BatchLine {
    int p_rec_no = 0, item_code = 0, br_code = 0;
    char rec_type = ' ';
    bool billed = false;
    QString casesize, casesize3, batch, exp_dt;
    Decimal mrp;
};
DB_ROW(BatchLine, p_rec_no, item_code, br_code, rec_type, billed, casesize, casesize3, batch, exp_dt, mrp)

Decimal by_size(Decimal packs, const QString& casesize) {
    const stock::CaseSize size = stock::CaseSize::from_text(casesize);
    return size.fir_part == 0 || size.fir_part == size.sec_part ? packs
                                                                : packs * size.sec_part / size.fir_part;
}

/// A batch as the free goods ledger and its openings tell it: item, batch number (as the server compares it),
/// expiry and price.
using LedgerBatch = std::tuple<int, QString, QString, Decimal>;

std::string name_of(const LedgerBatch& batch) {
    return "item " + std::to_string(std::get<0>(batch)) + " batch " + std::get<1>(batch).toStdString() + " " +
           std::get<2>(batch).toStdString() + " at " + std::get<3>(batch).std_text();
}

/// What a year holds at its close, as the year after it must open: each item's batches in every unit, each
/// of its batches as the ledger groups them, each branch's part and side B's part.
struct Closing {
    std::map<int, Held> items;
    std::map<LedgerBatch, Decimal> batches;
    std::map<std::pair<int, int>, Decimal>
        by_branch;                 ///< by item and the branch where the statement holds the batch
    std::map<int, Decimal> side_b; ///< the batches that have a side B copy
};

Closing held_at_close(const Year& year) {
    std::map<int, BatchLine> lines;
    for (const BatchLine& line : year.db.all<BatchLine>(
             "SELECT p1.p_rec_no, p1.item_code, IF(ly.br_code > 0, ly.br_code, p1.br_code) AS br_code, "
             "p1.rec_type, b.p_rec_no IS NOT NULL AS billed, p1.casesize, p1.casesize3, "
             "TRIM(p1.batch) AS batch, p1.exp_dt, p1.mrp FROM purch1 p1 LEFT JOIN bpurch1 b USING (p_rec_no) "
             "LEFT JOIN l_y_stk ly ON p1.pno = 0 AND ly.t_p_rec_no = p1.p_rec_no"))
        lines.emplace(line.p_rec_no, line);
    Closing held;
    const stock::StatementOptions options{.period = year.settings.period(),
                                          .companies = stock::all_companies(year.db)};
    for (const stock::BatchRow& batch : stock::batch_stock(year, options)) {
        const auto found = lines.find(batch.p_rec_no);
        if (found == lines.end())
            continue;
        const BatchLine& line = found->second;
        const Decimal packs = batch.cl_qnt.round(3);
        if (packs <= 0)
            continue;
        Held& item = held.items[batch.item_code];
        item.packs += packs;
        item.cases += batch.cl_qnt2.round(3);
        item.third += by_size(packs, line.casesize3).round(3);
        const QString expiry = line.exp_dt.trimmed().isEmpty()
                                   ? QString()
                                   : line.exp_dt.trimmed().left(2) + "/" + line.exp_dt.trimmed().mid(2);
        held.batches[{batch.item_code, stored_key(line.batch), expiry, line.mrp}] += packs;
        held.by_branch[{batch.item_code, batch.br_code}] += packs;
        if (line.billed)
            held.side_b[batch.item_code] += packs;
    }
    return held;
}

struct ShortLine {
    int p_rec_no = 0;
    QString short_qnt;
};
DB_ROW(ShortLine, p_rec_no, short_qnt)

/// Where each batch's free goods ledger closes the year. An item's free goods ledger takes the shortages of
/// its bills and carried lines off its free goods on rows of no batch; each is the shortage of a line that
/// the goods ledger counts, and so of that line's batch. The shortages so placed must be those rows.
std::map<LedgerBatch, Decimal> free_at_close(const Year& year, const std::map<int, Held>& items,
                                             std::vector<std::string>& faults) {
    std::map<int, Decimal> short_of;
    for (const ShortLine& line :
         year.db.all<ShortLine>("SELECT p_rec_no, short_qnt FROM purch1 WHERE short_qnt NOT IN ('', '0')"))
        short_of[line.p_rec_no] = leading_number(line.short_qnt);
    std::map<LedgerBatch, Decimal> free;
    for (const auto& [item, held] : items) {
        Decimal short_rows, placed;
        for (const Movement& row : get_data(year, {.type = ReportType::FreeLedger, .code = item})) {
            if (!row.counts())
                continue;
            if (row.tran_nat.trimmed() == "Shortage")
                short_rows += row.iss_qty;
            else
                free[{item, stored_key(row.batch), row.exp_dt, row.mrp}] += row.pur_qty - row.iss_qty;
        }
        for (const Movement& row : get_data(year, {.code = item}))
            if (row.counts() && (row.src_rec.startsWith('P') || row.tran_nat == "OS") &&
                row.nature == nature::receipt && short_of.contains(row.p_rec_no)) {
                free[{item, stored_key(row.batch), row.exp_dt, row.mrp}] -= short_of.at(row.p_rec_no);
                placed += short_of.at(row.p_rec_no);
            }
        expect_near(faults, "item " + std::to_string(item) + " shortages placed on batches", placed,
                    short_rows);
    }
    return free;
}

/// Where the undated rows of an item's run open it, summed, and by batch under the item's code of the year
/// before.
struct Opened {
    Decimal whole;
    std::map<LedgerBatch, Decimal> batches;
};

Opened opened(const Year& year, int item, int earlier_code, const Request& request) {
    Request of_item = request;
    of_item.code = item;
    Opened opening;
    for (const Movement& row : get_data(year, of_item))
        if (!row.tdate.isValid() && row.counts()) {
            opening.whole += row.pur_qty - row.iss_qty;
            opening.batches[{earlier_code, stored_key(row.batch), row.exp_dt, row.mrp}] +=
                row.pur_qty - row.iss_qty;
        }
    return opening;
}

/// The year's books carried into a new year on side A, and every figure of stock of the new year's first day
/// against the year's close: each item in packs, fixed cases and the third unit, each batch as the goods
/// ledger and the free goods ledger tell it, each branch, side B, and the stock statement.
std::vector<std::string> new_year_faults(const QString& base_name, int ccode_now, db::Connection& old_db,
                                         std::optional<std::set<int>> only = std::nullopt,
                                         int* made_ccode = nullptr) {
    const Year old_year{old_db, YearSettings::read(old_db), Side::A};
    Closing held = held_at_close(old_year);
    if (only) {
        std::erase_if(held.items, [&](const auto& item) { return !only->contains(item.first); });
        std::erase_if(held.batches,
                      [&](const auto& batch) { return !only->contains(std::get<0>(batch.first)); });
    }
    std::vector<std::string> faults;
    const std::map<LedgerBatch, Decimal> free = free_at_close(old_year, held.items, faults);
    // A year whose goods were all sold, sent back or broken carries nothing, and that is held too; but the
    // statement must find the stock that the batches hold, to the three places that it is held to: loose
    // draws may leave a batch a rounding above nothing in packs, with no loose unit.
    if (held.items.empty() && !only &&
        old_db.exists("SELECT 1 FROM purch1 WHERE ROUND(stock, 3) > 0 LIMIT 1"))
        faults.emplace_back("the year holds no stock by the statement, where its batches hold some");
    admin::YearRun run{test_server(), base_name, ccode_now, Side::A, true};
    run.free_goods_left = free_goods_left;
    const int ccode =
        admin::create_next_year(run, {.items = true, .balances = true, .heads = true, .stock = true}).ccode;
    if (made_ccode)
        *made_ccode = ccode;
    db::Connection next(test_server(), db::company_database(base_name, ccode));
    const Year new_year{next, YearSettings::read(next), Side::A};
    const Year new_side_b{next, YearSettings::read(next), Side::B};

    std::map<LedgerBatch, Decimal> carried_free, free_wanted;
    std::map<int, Decimal> in_statement;
    const stock::StatementOptions options{.period = new_year.settings.period(),
                                          .companies = stock::all_companies(next)};
    for (const stock::BatchRow& batch : stock::batch_stock(new_year, options))
        in_statement[batch.item_code] += batch.op_qnt;
    // The stock that the year closes at is worth what the new year opens at, at cost and with the taxes
    // beside the cost, which a carried batch takes from the purchase that first brought it, shared over the
    // loose units of goods taken back as the year shared them.
    for (const bool with_tax : {false, true}) {
        std::map<int, Decimal> closed_at, opened_at, slack;
        stock::StatementOptions closing{.period = old_year.settings.period(),
                                        .companies = stock::all_companies(old_db)};
        closing.with_tax = with_tax;
        for (const stock::BatchRow& batch : stock::batch_stock(old_year, closing))
            if (held.items.contains(batch.item_code)) {
                closed_at[batch.item_code] += std::max(batch.flat_rate * batch.cl_qnt, Decimal{});
                // A batch is carried at its stock to three places.
                slack[batch.item_code] += batch.flat_rate.abs() * Decimal("0.001");
            }
        stock::StatementOptions opening = options;
        opening.with_tax = with_tax;
        for (const stock::BatchRow& batch : stock::batch_stock(new_year, opening))
            opened_at[next.value<int>("SELECT l_y_code FROM product1 WHERE item_code = ?",
                                      {batch.item_code})] +=
                std::max(batch.flat_rate * batch.op_qnt, Decimal{});
        for (const auto& [item, value] : closed_at)
            expect_near(faults,
                        "item " + std::to_string(item) + (with_tax ? " worth with tax" : " worth at cost"),
                        opened_at[item], value, Decimal("0.05") + slack[item]);
    }
    std::set<int> branches;
    for (const auto& [key, packs] : held.by_branch)
        if (key.second != 0)
            branches.insert(key.second);
    for (const auto& [item, figures] : held.items) {
        const int carried = next.value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {item});
        const std::string what = "item " + std::to_string(item);
        for (const auto& [unit, wanted] : {std::pair(QuantityOn::Primary, figures.packs),
                                           std::pair(QuantityOn::FixedSecondary, figures.cases),
                                           std::pair(QuantityOn::Third, figures.third)})
            expect_near(faults, what + " unit " + std::to_string(static_cast<int>(unit)),
                        opened(new_year, carried, item, {.unit = unit}).whole, wanted);
        expect_near(faults, what + " in the stock statement", in_statement[carried], figures.packs);
        for (const int branch : branches) {
            const auto part = held.by_branch.find({item, branch});
            expect_near(faults, what + " of branch " + std::to_string(branch),
                        opened(new_year, carried, item, {.br_code = branch}).whole,
                        part == held.by_branch.end() ? Decimal{} : part->second);
        }
        expect_near(faults, what + " on side B", opened(new_side_b, carried, item, {}).whole,
                    held.side_b.contains(item) ? held.side_b.at(item) : Decimal{});
        for (const auto& [batch, packs] : opened(new_year, carried, item, {}).batches)
            expect_near(faults, name_of(batch), packs,
                        held.batches.contains(batch) ? held.batches.at(batch) : 0);
        for (const auto& [batch, packs] :
             opened(new_year, carried, item, {.type = ReportType::FreeLedger}).batches)
            carried_free[batch] += packs;
    }
    // A batch's free goods ledger opens where it closed, as far as the batch holds them: free goods below
    // nothing, or beyond what is left, cannot be carried.
    for (const auto& [batch, packs] : held.batches) {
        const Decimal closed = free.contains(batch) ? free.at(batch) : Decimal{};
        free_wanted[batch] = std::clamp(closed, Decimal{}, packs);
    }
    for (const auto& [batch, wanted] : free_wanted)
        expect_near(faults, name_of(batch) + " free",
                    carried_free.contains(batch) ? carried_free.at(batch) : Decimal{}, wanted);
    for (const auto& [batch, packs] : carried_free)
        if (!free_wanted.contains(batch))
            expect_near(faults, name_of(batch) + " free, of no batch held", packs, 0);
    return faults;
}

TEST_P(RandomRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_random_books(company, GetParam());
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// Books of the VAT era, where a carried batch's cost may hold its VAT on the printed price or its CST.
TEST_P(RandomRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosedBeforeGst) {
    TestCompany company;
    write_random_books(company, GetParam(), {.before_gst = true});
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

TEST_P(RandomRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosedWhereGoodsComeBackIntoTheirBatches) {
    TestCompany company;
    write_random_books(company, GetParam(), {.packed_anew = true});
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The documents that random books make few of, worked by hand.
TEST(RareRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    expect_none(road_faults(company.db(), items.all(), {9, 30, 40, 70}));
}

TEST(RareRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_books(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The second hand-figured year: goods that come back and go out again, from the year's first to its last
/// day.
TEST(RareReturnsRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const ReturnItems items = write_rare_returns(company);
    expect_none(road_faults(company.db(), items.all(), {0, 24, 40, 364}));
}

TEST(RareReturnsRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_returns(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The third hand-figured year: units of factor 1, cases of a fraction and a third unit, strips changed to
/// another size, goods moved across branches, bills of the rarer kinds and cancelled bills holding returns.
TEST(RareKindsRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const KindItems items = write_rare_kinds(company);
    expect_none(road_faults(company.db(), items.all(), {0, 5, 13, 25, 40}));
}

TEST(RareKindsRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_kinds(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The fourth hand-figured year: documents edited, deleted and redrawn after others drew on them.
TEST(RareEditsRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const EditItems items = write_rare_edits(company);
    expect_none(road_faults(company.db(), items.all(), {0, 11, 19, 32, 65, 364}));
}

/// Each goods item's name and its stock on side A and side B, to one place, in the order of their codes.
std::vector<QString> item_stocks(db::Connection& db) {
    return db.all<QString>("SELECT CONCAT_WS(' ', item_name, ROUND(stock_qnt, 1), ROUND(bstock_qnt, 1)) "
                           "FROM product1 WHERE grp_prod = 'P' ORDER BY item_code");
}

/// The stored figures, which a correction that keeps the draws that fit must leave as they stand.
samples::Figures as_a_correction_keeping_the_draws_leaves_them(TestCompany& company) {
    const samples::Figures stood = samples::stored_figures(company.db());
    stock::cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(samples::changed_figures(stood, samples::stored_figures(company.db())), testing::IsEmpty());
    return stood;
}

/// Nothing is drawn otherwise by a correction that keeps the draws that fit; a regenerate draws afresh, and a
/// correction and the balance correction after it change nothing; each item holds its `stocks` on both sides.
void expect_regenerated_to_stand(TestCompany& company, const std::vector<QString>& stocks) {
    db::Connection& db = company.db();
    as_a_correction_keeping_the_draws_leaves_them(company);
    stock::cor_stk(company.year(), {.lregen = true});
    const samples::Figures regenerated = samples::stored_figures(db);
    stock::cor_stk(company.year(), {.lregen = false});
    stock::cor_bal(company.year());
    EXPECT_THAT(samples::changed_figures(regenerated, samples::stored_figures(db)), testing::IsEmpty());
    EXPECT_EQ(item_stocks(db), stocks);
}

/// Once corrected, the year of edits stands: a correction that keeps the draws that fit, a regenerate that
/// draws everything afresh and the balance correction change no figure, and each item's stock on both sides
/// is its hand figure where sales without a batch do not lower the items: mica 15, talc 18, quartz 0.5, onyx
/// 14, amber 0 (its 3 sold beyond the batch wait), jade 18.8, opal 19.
TEST(RareEditsRoads, CorrectionsChangeNothing) {
    TestCompany company;
    write_rare_edits(company);
    db::Connection& db = company.db();
    const samples::Figures corrected = as_a_correction_keeping_the_draws_leaves_them(company);
    stock::cor_stk(company.year(), {.lregen = true});
    stock::cor_bal(company.year());
    EXPECT_THAT(samples::changed_figures(corrected, samples::stored_figures(db)), testing::IsEmpty());
    EXPECT_THAT(item_stocks(db),
                testing::ElementsAre("Mica 15.0 15.0", "Talc 18.0 18.0", "Quartz 0.5 0.5", "Onyx 14.0 14.0",
                                     "Amber 0.0 0.0", "Jade 18.8 18.8", "Opal 19.0 19.0"));
}

TEST(RareEditsRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_edits(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The fifth hand-figured year: one batch number in many places, free goods sold and sent back, a purchase's
/// rate edited after sales drew on it, and a conversion on the year's last day.
TEST(RareNumbersRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    expect_none(road_faults(company.db(), items.all(), {0, 8, 11, 19, 24, 364}));
}

/// As its documents' saving left them, the year stands: a correction that keeps the draws that fit changes
/// no figure; a regenerate draws afresh, and then a correction and the balance correction change nothing.
/// Each item's stock on both sides (side B's batches follow side A's draws) is its hand figure: agate 37.5,
/// beryl 1, coral 16, pearl 0.5, jasper 10.
TEST(RareNumbersRoads, CorrectionsChangeNothing) {
    TestCompany company;
    write_rare_numbers(company);
    expect_regenerated_to_stand(company, {"Agate 37.5 37.5", "Beryl 1.0 1.0", "Coral 16.0 16.0",
                                          "Pearl 0.5 0.5", "Jasper 10.0 10.0"});
}

TEST(RareNumbersRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_numbers(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The sixth hand-figured year: carried goods moved and brought back, a batch's expiry edited after sales, a
/// conversion from two batches, free goods brought back in loose units, an item merged into another and
/// goods in transit.
TEST(RareMovesRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const MoveItems items = write_rare_moves(company);
    expect_none(road_faults(company.db(), items.all(), {0, 4, 6, 19, 24, 39, 47, 364}));
}

/// As saved, merged and corrected, the year stands: a correction that keeps the draws that fit changes no
/// figure; a regenerate draws afresh (spinel's carried batch, now topaz's, goes first), and a correction and
/// the balance correction after it change nothing. Each item holds its hand figure on both sides: ruby 29,
/// topaz 31.7, garnet 4, spinel 0, lapis 21.
TEST(RareMovesRoads, CorrectionsChangeNothing) {
    TestCompany company;
    write_rare_moves(company);
    expect_regenerated_to_stand(company, {"Ruby 29.0 29.0", "Topaz 31.7 31.7", "Garnet 4.0 4.0",
                                          "Spinel 0.0 0.0", "Lapis 21.0 21.0"});
}

TEST(RareMovesRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_moves(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The seventh hand-figured year: a stock issue and a replacement brought back in part, a challan billed,
/// bills with free goods cancelled in the window and by their mark, a short purchase and a carried batch's
/// loose units sent back, and a move, a conversion and a loose bill on the year's last day.
TEST(RareIssuesRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    expect_none(road_faults(company.db(), items.all(), {0, 2, 4, 6, 7, 9, 12, 13, 19, 364}));
}

/// As saved, the year stands: a correction that keeps the draws changes no figure, a regenerate draws
/// afresh, and a correction and the balance correction after it change nothing; each item holds its hand
/// figure on both sides: zircon 30, citrine 65, peridot 38, amethyst 14.5, emerald 2, sapphire 13.5,
/// tourmaline 24.4, jet 29.3, moonstone 17.
TEST(RareIssuesRoads, CorrectionsChangeNothing) {
    TestCompany company;
    write_rare_issues(company);
    expect_regenerated_to_stand(company, {"Tourmaline 24.4 24.4", "Zircon 30.0 30.0", "Citrine 65.0 65.0",
                                          "Peridot 38.0 38.0", "Amethyst 14.5 14.5", "Emerald 2.0 2.0",
                                          "Sapphire 13.5 13.5", "Jet 29.3 29.3", "Moonstone 17.0 17.0"});
}

TEST(RareIssuesRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_issues(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// A batch carried into the new year opens on the branch where the statement holds it at the close. Zinc's A
/// of 10 is bought on branch 1 on 01/04, and then either its purchase's header alone is moved onto branch 2
/// (on both sides), so that the statement holds A on branch 2, or 4 of it are moved on 10/04 into the godown
/// DEPOT by a move of branch 2, whose batch the statement holds on the purchase's branch 1. The year closes
/// at 10 on the whole, 0 on branch 1 and 10 on branch 2 in the first shape, 10 and 0 in the second; the new
/// year's statement of each branch opens there, and so does every other figure of its first day.
TEST(RareRoads, ACarriedBatchOpensOnTheBranchWhereTheStatementHeldIt) {
    for (const bool header_moved : {true, false}) {
        SCOPED_TRACE(header_moved ? "the purchase's header alone moved"
                                  : "goods moved by a move of branch 2");
        TestCompany company;
        db::Connection& db = company.db();
        db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
        samples::Books books{db};
        const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
        const samples::Saved bought = books.purchase(books.supplier("Veda Labs"), "2025-04-01")
                                          .branch(1)
                                          .line(zinc, 10, 20)
                                          .batch("A", "122027", 50)
                                          .save();
        if (header_moved)
            for (const char* headers : {"purchase", "bpurchase"})
                db.exec(std::string("UPDATE ") + headers + " SET br_code = 2 WHERE pno = ?", {bought.key});
        else
            books.transfer(books.godown("DEPOT"), "2025-04-10")
                .branch(2)
                .line(zinc, 4)
                .from(bought.lines[0])
                .save();
        stock::cor_stk(company.year(), {.lregen = true});
        const auto opening_of = [](const Year& year, int item, int branch, bool at_close) {
            const stock::StatementOptions options{.period = year.settings.period(),
                                                  .companies = stock::all_companies(year.db),
                                                  .br_code = branch};
            Decimal held;
            for (const stock::BatchRow& batch : stock::batch_stock(year, options))
                if (batch.item_code == item)
                    held += at_close ? batch.cl_qnt : batch.op_qnt;
            return held.std_text();
        };
        const std::string wanted = header_moved ? "10 0 10" : "10 10 0";
        const Year& year = company.year();
        EXPECT_EQ(opening_of(year, zinc, 0, true) + " " + opening_of(year, zinc, 1, true) + " " +
                      opening_of(year, zinc, 2, true),
                  wanted);
        int ccode = 0;
        expect_none(new_year_faults(company.base_name(), TestCompany::ccode, db, std::nullopt, &ccode));
        db::Connection next(test_server(), db::company_database(company.base_name(), ccode));
        const Year new_year{next, YearSettings::read(next), Side::A};
        const int carried = next.value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {zinc});
        EXPECT_EQ(opening_of(new_year, carried, 0, false) + " " + opening_of(new_year, carried, 1, false) +
                      " " + opening_of(new_year, carried, 2, false),
                  wanted);
    }
}

struct LeftBatch {
    int item_code = 0;
    QString batch, exp_dt;
    Decimal mrp, stock;
};
DB_ROW(LeftBatch, item_code, batch, exp_dt, mrp, stock)

/// The sample company that a new installation is given opens its second year with each batch's free goods
/// where its first year closed them, and a year carried from the second opens every figure where it closed.
TEST(SampleRoads, EachYearOpensItsStockAndFreeGoodsWhereTheYearBeforeClosed) {
    TestCompany company;
    const QString base = company.base_name() + "sample";
    samples::make_sample_company(test_server(), base, day("2026-06-15"));
    db::Connection last(test_server(), db::company_database(base, samples::sample_last_year));
    db::Connection now(test_server(), db::company_database(base, samples::sample_this_year));
    const Year last_year{last, YearSettings::read(last), Side::A};
    const Year this_year{now, YearSettings::read(now), Side::A};

    // The items that received free goods, under the same codes in both years.
    const auto with_free = last.all<int>(
        "SELECT DISTINCT item_code FROM purch1 WHERE free <> '' OR deal <> '' ORDER BY 1 LIMIT 40");
    const std::set<int> items(with_free.begin(), with_free.end());
    std::map<int, Held> of_items;
    for (const int item : items)
        of_items[item];
    std::vector<std::string> faults;
    const std::map<LedgerBatch, Decimal> closed = free_at_close(last_year, of_items, faults);
    std::map<LedgerBatch, Decimal> left;
    for (const LeftBatch& batch : last.all<LeftBatch>(
             "SELECT item_code, TRIM(batch) AS batch, exp_dt, mrp, stock FROM purch1 WHERE stock > 0"))
        if (items.contains(batch.item_code))
            left[{batch.item_code, stored_key(batch.batch),
                  batch.exp_dt.trimmed().isEmpty() ? QString()
                                                   : batch.exp_dt.left(2) + "/" + batch.exp_dt.mid(2),
                  batch.mrp}] += batch.stock;
    std::map<LedgerBatch, Decimal> opened_free;
    for (const int item : items)
        for (const auto& [batch, packs] :
             opened(this_year, item, item, {.type = ReportType::FreeLedger}).batches)
            opened_free[batch] += packs;
    int kept = 0;
    for (const auto& [batch, packs] : left) {
        const Decimal wanted =
            std::clamp(closed.contains(batch) ? closed.at(batch) : Decimal{}, Decimal{}, packs);
        kept += wanted > 0;
        expect_near(faults, name_of(batch) + " free in the second year",
                    opened_free.contains(batch) ? opened_free.at(batch) : Decimal{}, wanted);
    }
    EXPECT_GT(kept, 0) << "some batch keeps free goods";
    expect_none(faults);

    expect_none(new_year_faults(base, samples::sample_this_year, now, items));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRoads, testing::Range(first_seed(), seed_count() + 1));

/// The eighth hand-figured year: purchases in cases with loose, free and short goods, loose units brought
/// back beside whole boxes, a cash bill taking goods back broken, goods sent back inside purchase bills,
/// goods taken back and taken apart, moves between branches and carried goods of a second branch.
TEST(RareCasesRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const CaseItems items = write_rare_cases(company);
    expect_none(road_faults(company.db(), items.all(), {0, 1, 3, 4, 5, 7, 9, 10, 364}));
}

/// As saved, the year stands: a correction that keeps the draws changes no figure, a regenerate draws
/// afresh, and a correction and the balance correction after it change nothing; each item holds its hand
/// figure on both sides: topaz 10.6, garnet 22, spinel 6, flint 2.5, basalt 28, marble 14.8, slate 15 and
/// pumice 37.9.
TEST(RareCasesRoads, CorrectionsChangeNothing) {
    TestCompany company;
    write_rare_cases(company);
    expect_regenerated_to_stand(company, {"Topaz 10.6 10.6", "Garnet 22.0 22.0", "Spinel 6.0 6.0",
                                          "Flint 2.5 2.5", "Basalt 28.0 28.0", "Marble 14.8 14.8",
                                          "Slate 15.0 15.0", "Pumice 37.9 37.9"});
}

/// Each batch of the eighth year that holds goods, in the order it came in, at its hand figure: topaz T1 25.5
/// − 12 − 2.5 − 2 = 9 and the 1 box and 6 loose units taken back 1.6 (the goods taken back broken on the cash
/// bill in none); garnet G1 20 − 5 − 3 = 12 and G2 10; spinel S1 10 − 6 + 1 = 5 and SR 3 − 2 = 1; flint 2.5;
/// basalt B1 30 − 10 = 20 and the moved batch 10 − 4 + 2 = 8; marble M0 12 − 10 = 2, M9 6 − 1.4 = 4.6, the
/// goods taken back 1.2 and the moved batch 10 − 3 = 7; slate 20 − 5 = 15; pumice P1 38 − 25 − 1.5 = 11.5,
/// PR 25 and the goods taken back inside the retail bill 1.4.
TEST(RareCasesRoads, EachBatchHoldsItsHandFigure) {
    TestCompany company;
    write_rare_cases(company);
    EXPECT_THAT(company.db().all<QString>(
                    "SELECT CONCAT_WS(' ', i.item_name, ROUND(p.stock, 3)) FROM purch1 p JOIN product1 i "
                    "ON i.item_code = p.item_code WHERE p.stock <> 0 ORDER BY p.item_code, p.p_rec_no"),
                testing::ElementsAre("Topaz 9.000", "Topaz 1.600", "Garnet 12.000", "Garnet 10.000",
                                     "Spinel 5.000", "Spinel 1.000", "Flint 2.500", "Basalt 20.000",
                                     "Basalt 8.000", "Marble 2.000", "Marble 4.600", "Marble 1.200",
                                     "Marble 7.000", "Slate 15.000", "Pumice 11.500", "Pumice 25.000",
                                     "Pumice 1.400"));
}

TEST(RareCasesRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_cases(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The eighth year written where sales without a batch lower the stock at once and waiting sales are given
/// the batches that come in stands as saved and at its hand figures, and its sales statements, category and
/// breakage ledgers give the ledger's figures.
TEST(RareCasesRoads, WhereEstimatesAreAdjustedCorrectionsChangeNothing) {
    TestCompany company;
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const CaseItems items = write_rare_cases(company);
    expect_none(road_faults(company.db(), items.all(), {0, 4, 364}));
    expect_regenerated_to_stand(company, {"Topaz 10.6 10.6", "Garnet 22.0 22.0", "Spinel 6.0 6.0",
                                          "Flint 2.5 2.5", "Basalt 28.0 28.0", "Marble 14.8 14.8",
                                          "Slate 15.0 15.0", "Pumice 37.9 37.9"});
}

/// The eighth year written in books kept by batch number stands as saved, and its sales statements, category
/// and breakage ledgers give the ledger's figures: spinel's conversion takes apart 2 of the goods taken back
/// (spinel 6, as in the usual books). Slate's sale waiting for its batch number finds none, since by batch
/// number a line keeps to its number: it lowers side A's total alone, as the correction leaves such sales
/// (15 and 20).
TEST(RareCasesRoads, WhereStockIsKeptByBatchNumberCorrectionsChangeNothing) {
    TestCompany company;
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const CaseItems items = write_rare_cases(company);
    expect_none(road_faults(company.db(), items.all(), {0, 4, 364}));
    expect_regenerated_to_stand(company, {"Topaz 10.6 10.6", "Garnet 22.0 22.0", "Spinel 6.0 6.0",
                                          "Flint 2.5 2.5", "Basalt 28.0 28.0", "Marble 14.8 14.8",
                                          "Slate 15.0 20.0", "Pumice 37.9 37.9"});
}

/// The ninth hand-figured year: broken and free goods sent back, goods taken back, moved and given another
/// MRP, a carried batch with loose units sold loose before and after its strips are resized, a conversion
/// deleted, a made good sold on no batch, challans of another branch saved as bills after a move, and a bill
/// saved again on another branch.
TEST(RareTurnsRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    expect_none(road_faults(company.db(), items.all(), {0, 2, 4, 5, 7, 8, 11, 364}));
}

/// As saved, the year stands: a correction that keeps the draws changes no figure, a regenerate draws
/// afresh, and a correction and the balance correction after it change nothing; each item holds its hand
/// figure on both sides: teak 56, cedar 24, maple 7.7, birch 16, bower 1, pine 13 and ash 6.
TEST(RareTurnsRoads, CorrectionsChangeNothing) {
    TestCompany company;
    write_rare_turns(company);
    expect_regenerated_to_stand(company,
                                {"Teak 56.0 56.0", "Cedar 24.0 24.0", "Maple 7.7 7.7", "Birch 16.0 16.0",
                                 "Bower 1.0 1.0", "Pine 13.0 13.0", "Ash 6.0 6.0"});
}

/// Each batch of the ninth year that holds goods, in the order it came in, at its hand figure: teak K1 44 −
/// 2 − 6 = 36 and K2 20; cedar C1 30 − 10 + 2 = 22, CR 4 − 3 = 1 and the moved batch 3 − 2 = 1; maple MO
/// 10.5 − 2.5 − 0.5 = 7.5 and the loose units taken back 0.2; birch B1 20 − 4 = 16; bower W1 2 − 1 = 1 (the
/// deleted conversion's batch gone with it); pine P1 20 − 10 = 10 and the moved batch 10 − 4 − 3 = 3; ash A1
/// 10 − 4 = 6.
TEST(RareTurnsRoads, EachBatchHoldsItsHandFigure) {
    TestCompany company;
    write_rare_turns(company);
    EXPECT_THAT(company.db().all<QString>(
                    "SELECT CONCAT_WS(' ', i.item_name, ROUND(p.stock, 3)) FROM purch1 p JOIN product1 i "
                    "ON i.item_code = p.item_code WHERE p.stock <> 0 ORDER BY p.item_code, p.p_rec_no"),
                testing::ElementsAre("Teak 36.000", "Teak 20.000", "Cedar 22.000", "Cedar 1.000",
                                     "Cedar 1.000", "Maple 7.500", "Maple 0.200", "Birch 16.000",
                                     "Bower 1.000", "Pine 10.000", "Pine 3.000", "Ash 6.000"));
}

TEST(RareTurnsRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_turns(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The ninth year written in books kept by batch number stands as saved, its sales statements, category and
/// breakage ledgers give the ledger's figures, and a correction, a regenerate and a correction after it
/// change nothing: cedar's first sale stays on C1, which its purchase gave MRP 60 after the sale, and the 2
/// of it brought back come into C1 (cedar 24 on both sides). Bower's sale on no batch finds no batch of its
/// number, since by batch number a line keeps to its number: it lowers side A's total alone (1 and 2).
TEST(RareTurnsRoads, WhereStockIsKeptByBatchNumberCorrectionsChangeNothing) {
    TestCompany company;
    company.db().exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const TurnItems items = write_rare_turns(company);
    expect_none(road_faults(company.db(), items.all(), {0, 2, 4, 5, 7, 8, 11, 364}));
    expect_regenerated_to_stand(company,
                                {"Teak 56.0 56.0", "Cedar 24.0 24.0", "Maple 7.7 7.7", "Birch 16.0 16.0",
                                 "Bower 1.0 2.0", "Pine 13.0 13.0", "Ash 6.0 6.0"});
    // By number, C1 at 60 takes its purchase of 30 and the 2 brought back, less the sale; CR at 50 the 4
    // taken back, less the 2 sold from the depot, the move between them counting in neither.
    EXPECT_THAT(company.db().all<QString>("SELECT CONCAT_WS(' ', batch, ROUND(mrp), ROUND(rcvd_qnt, 2), "
                                          "ROUND(sale_qnt, 2)) FROM batch_stock WHERE item_code = ? "
                                          "ORDER BY batch",
                                          {items.cedar}),
                testing::ElementsAre("C1 60 32.00 10.00", "CR 50 4.00 2.00"));
}

/// The ninth year written where sales without a batch lower the stock at once and waiting sales are given
/// the batches that come in stands as saved and at its hand figures, and its sales statements, category and
/// breakage ledgers give the ledger's figures.
TEST(RareTurnsRoads, WhereEstimatesAreAdjustedCorrectionsChangeNothing) {
    TestCompany company;
    company.db().exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const TurnItems items = write_rare_turns(company);
    expect_none(road_faults(company.db(), items.all(), {0, 4, 364}));
    expect_regenerated_to_stand(company,
                                {"Teak 56.0 56.0", "Cedar 24.0 24.0", "Maple 7.7 7.7", "Birch 16.0 16.0",
                                 "Bower 1.0 1.0", "Pine 13.0 13.0", "Ash 6.0 6.0"});
}

/// The tenth hand-figured year: a sale from the depot taken back into the main godown the same day, a line
/// drawn on three godowns and brought back, goods sent back then sold, free goods sold and brought back, made
/// goods sold and brought back, a sale dated before the purchase it drew on, an expired batch sold, a deal
/// with a discount and a carried batch broken in part.
TEST(RareCrossingsRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    expect_none(road_faults(company.db(), items.all(), {0, 2, 4, 5, 7, 9, 71, 364}));
}

/// As saved, the tenth year stands: a correction that keeps the draws changes no figure, a regenerate draws
/// afresh, and a correction and the balance correction after it change nothing; each item holds its hand
/// figure on both sides, under every way of keeping stock.
TEST(RareCrossingsRoads, CorrectionsChangeNothing) {
    for (const char* setting : {"stk_ded_mth = 0", "stk_ded_mth = -1", "adj_est_sl_pur = 'Y'"}) {
        SCOPED_TRACE(setting);
        TestCompany company;
        company.db().exec(std::string("UPDATE ac_dbf SET ") + setting);
        write_rare_crossings(company);
        expect_regenerated_to_stand(company, {"Oak 17.0 17.0", "Yew 18.0 18.0", "Elm 2.0 2.0",
                                              "Fir 38.0 38.0", "Larch 14.0 14.0", "Resin 4.0 4.0",
                                              "Poplar 17.0 17.0", "Willow 17.0 17.0", "Alder 44.0 44.0",
                                              "Spruce 5.0 5.0", "Hazel 18.0 18.0", "Rowan 16.0 16.0",
                                              "Teal 31.7 31.7", "Moss 19.7 19.7"});
    }
}

/// Each batch of the tenth year that holds goods, in the order it came in, at its hand figure: oak O1 20 − 8
/// = 12, the depot's 8 − 6 = 2 and OR 4; yew Y1 30 − 12 − 8 + 1.6 − 2 = 9.6, the depot's 12 − 4 − 5 + 1 = 4,
/// the annex's 4 − 2 + 0.4 = 2.4 and the last day's move 2; elm E1 30 − 10 − 18 = 2; fir F1 44 − 12 + 6 =
/// 38; larch L1 14; resin RS 3 − 2 + 1 = 2; poplar Q1 20 − 5 = 15; willow W1 15; alder A1 55 − 11 = 44;
/// spruce SO 10 − 2 − 3 = 5.
TEST(RareCrossingsRoads, EachBatchHoldsItsHandFigure) {
    TestCompany company;
    write_rare_crossings(company);
    EXPECT_THAT(company.db().all<QString>(
                    "SELECT CONCAT_WS(' ', i.item_name, ROUND(p.stock, 3)) FROM purch1 p JOIN product1 i "
                    "ON i.item_code = p.item_code WHERE p.stock <> 0 ORDER BY p.item_code, p.p_rec_no"),
                testing::ElementsAre(
                    "Oak 12.000", "Oak 1.000", "Oak 4.000", "Yew 9.600", "Yew 4.000", "Yew 2.400",
                    "Yew 2.000", "Elm 2.000", "Fir 38.000", "Larch 14.000", "Resin 2.000", "Resin 2.000",
                    "Poplar 17.000", "Willow 17.000", "Alder 44.000", "Spruce 5.000", "Hazel 14.000",
                    "Hazel 4.000", "Rowan 16.000", "Teal 22.220", "Teal 9.480", "Moss 10.000", "Moss 9.700"));
}

TEST(RareCrossingsRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_crossings(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The eleventh hand-figured year: goods bought with free goods and loose units moved and taken apart, a
/// return by the case inside a purchase bill, a sale on no batch whose first purchase is cancelled, goods
/// broken in the depot, a move and sale on another branch and a carried batch sold loose and brought back.
TEST(RareGodownsRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    expect_none(road_faults(company.db(), items.all(), {0, 1, 2, 3, 4, 5, 6, 364}));
}

/// As saved, the eleventh year stands through every correction, under every way of keeping stock. Where stock
/// is kept by batch number, cypress's sale on no batch matches no batch's number and waits: it lowers side A
/// (20 − 4 = 16), and side B's total is what its batches hold (20), which no waiting line touches.
TEST(RareGodownsRoads, CorrectionsChangeNothing) {
    struct Setting {
        const char* setting;
        const char *cypress, *fig, *lime;
    };
    const Setting settings[] = {
        {"stk_ded_mth = 0", "Cypress 16.0 16.0", "Fig 17.0 17.0", "Lime 0.0 0.0"},
        {"stk_ded_mth = -1", "Cypress 16.0 20.0", "Fig 17.0 20.0", "Lime -2.0 0.0"},
        {"adj_est_sl_pur = 'Y'", "Cypress 16.0 16.0", "Fig 17.0 17.0", "Lime -2.0 0.0"},
    };
    for (const auto& [setting, cypress, fig, lime] : settings) {
        SCOPED_TRACE(setting);
        TestCompany company;
        company.db().exec(std::string("UPDATE ac_dbf SET ") + setting);
        write_rare_godowns(company);
        expect_regenerated_to_stand(company,
                                    {"Sandal 27.0 27.0", "Gum 1.5 1.5", "Myrtle 40.0 40.0", cypress,
                                     "Cherry 10.0 10.0", "Walnut 17.0 17.0", "Aspen 9.7 9.7", fig, lime,
                                     "Olive 98.5 98.5", "Kit 3.0 3.0", "Quince 48.0 48.0", "Elder 18.0 18.0",
                                     "Holly 8.2 8.2", "Ivy 5.5 5.5", "Juniper 33.3 33.3"});
    }
}

/// Each batch of `batches` (the batch table of a side) that holds goods, as its item's name and its stock, in
/// the order of the items and of the batches.
std::vector<QString> batches_holding_stock(db::Connection& db, const char* batches) {
    return db.all<QString>(std::string("SELECT CONCAT_WS(' ', i.item_name, ROUND(p.stock, 3)) FROM ") +
                           batches +
                           " p JOIN product1 i ON i.item_code = p.item_code WHERE p.stock <> 0 "
                           "ORDER BY p.item_code, p.p_rec_no");
}

/// Each batch of the eleventh year that holds goods, and its twin on side B, in the order it came in: sandal
/// S1 32.5 − 12 = 20.5 and the moved batch 12 − 4 − 1.5 = 6.5; gum GM 2 − 0.5 = 1.5; myrtle Y1 48 − 12 = 36
/// and Y2 10 − 6 = 4; cypress C2 20 − 4 = 16 (the cancelled C1 holds nothing); cherry H1 20 − 10 = 10 (the
/// moved batch 10 − 6 − 1 − 3 = 0); walnut W1 20 − 8 = 12 and the moved batch 8 − 3 = 5; aspen AS 10.5 − 1.2
/// + 0.4 = 9.7; fig F2 20 − 3 = 17; lime none; olive O1 108 − 24 = 84 and the moved batch 14.5; kit OK 3;
/// quince Q1 27, Q2 12 and the moved batch 9; elder E1 12 and the moved batch 6; holly HO 10.4 − 5 = 5.4 and
/// the moved batch 5 − 1.2 − 1 = 2.8; ivy IV 6.5 − 3 = 3.5 and the moved batch 3 − 1 = 2; juniper J1 32 − 10
/// − 12 + 12 = 22, the moved batch 10 and the batch taken back 1.3.
TEST(RareGodownsRoads, EachBatchHoldsItsHandFigure) {
    TestCompany company;
    write_rare_godowns(company);
    const std::vector<QString> hand{
        "Sandal 20.500",  "Sandal 6.500",  "Gum 1.500",     "Myrtle 36.000", "Myrtle 4.000", "Cypress 16.000",
        "Cherry 10.000",  "Walnut 12.000", "Walnut 5.000",  "Aspen 9.700",   "Fig 17.000",   "Olive 84.000",
        "Olive 14.500",   "Kit 3.000",     "Quince 27.000", "Quince 12.000", "Quince 9.000", "Elder 12.000",
        "Elder 6.000",    "Holly 5.400",   "Holly 2.800",   "Ivy 3.500",     "Ivy 2.000",    "Juniper 22.000",
        "Juniper 10.000", "Juniper 1.300"};
    for (const char* batches : {"purch1", "bpurch1"})
        EXPECT_EQ(batches_holding_stock(company.db(), batches), hand) << batches;
}

TEST(RareGodownsRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_godowns(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

TEST(RareEdgesRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const EdgeItems items = write_rare_edges(company);
    expect_none(road_faults(company.db(), items.all(), {0, 1, 2, 3, 4, 5, 7, 9, 363, 364}));
}

/// As saved, the twelfth year stands through every correction, under every way of keeping stock: dill on
/// side B holds what its batches hold (D2's 20; the 5 sent back came off D1, which side B never bought).
/// Where stock is kept by batch number, the sales on no batch match no batch's number and wait: they lower
/// side A (rue 10 − 4 = 6, fennel 10 − 25 = −15), and side B's totals are what their batches hold (10 and
/// 10). Elsewhere rue's 4 are drawn on R2, and fennel's 25 take R2's 10, the 15 left waiting lowering side A
/// only where estimates are adjusted.
TEST(RareEdgesRoads, CorrectionsChangeNothing) {
    struct Setting {
        const char *setting, *rue, *fennel;
    };
    const Setting settings[] = {
        {"stk_ded_mth = 0", "Rue 6.0 6.0", "Fennel 0.0 0.0"},
        {"stk_ded_mth = -1", "Rue 6.0 10.0", "Fennel -15.0 10.0"},
        {"adj_est_sl_pur = 'Y'", "Rue 6.0 6.0", "Fennel -15.0 0.0"},
    };
    for (const auto& [setting, rue, fennel] : settings) {
        SCOPED_TRACE(setting);
        TestCompany company;
        company.db().exec(std::string("UPDATE ac_dbf SET ") + setting);
        write_rare_edges(company);
        expect_regenerated_to_stand(company,
                                    {rue, "Basil 84.0 84.0", "Pesto 3.0 3.0", "Clove 28.0 28.0",
                                     "Dill 35.0 20.0", "Sage 9.0 9.0", "Mint 15.0 15.0", "Tansy 7.0 7.0",
                                     fennel, "Caraway 23.6 23.6", "Anise 19.4 19.4"});
    }
}

/// Each batch of the twelfth year that holds goods, in the order it came in, on side A: rue R2 10 − 4 = 6
/// (the cancelled R1 holds nothing); basil BA1 108 − 12 − 12 = 84; pesto PS 4 − 1 = 3; clove CL1 30 − 10 =
/// 20, the depot's batch 10 − 6 = 4, the batch moved back 6 − 2 = 4; dill D1 20 − 5 = 15 and D2 20; sage SG
/// 10 − 4 = 6 and the batch taken back into the depot 3; mint M1 20 − 5 = 15; tansy TN 10 − 4 + 1 = 7; fennel
/// F2 nothing; caraway CA1 24.6 − 12 = 12.6, the depot's batch 12 − 6 = 6, the batch moved back 5; anise AN
/// 10.4 − 5 = 5.4, the moved batch 5 − 3 + 2 = 4, AN2 10.5 − 0.5 = 10. Side B holds the same but for D1,
/// which it never bought.
TEST(RareEdgesRoads, EachBatchHoldsItsHandFigure) {
    TestCompany company;
    write_rare_edges(company);
    const std::vector<QString> side_a{
        "Rue 6.000",      "Basil 84.000",  "Pesto 3.000",   "Clove 20.000", "Clove 4.000", "Clove 4.000",
        "Dill 15.000",    "Dill 20.000",   "Sage 6.000",    "Sage 3.000",   "Mint 15.000", "Tansy 7.000",
        "Caraway 12.600", "Caraway 6.000", "Caraway 5.000", "Anise 5.400",  "Anise 4.000", "Anise 10.000"};
    std::vector<QString> side_b = side_a;
    side_b.erase(std::ranges::find(side_b, QString("Dill 15.000")));
    for (const auto& [batches, hand] : {std::pair{"purch1", side_a}, std::pair{"bpurch1", side_b}})
        EXPECT_EQ(batches_holding_stock(company.db(), batches), hand) << batches;
}

TEST(RareEdgesRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_edges(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// The thirteenth year: the sales statements, the category report and the breakage reports give the ledgers'
/// figures, goods in transit among them.
TEST(RareTransitsRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const TransitItems items = write_rare_transits(company);
    expect_none(road_faults(company.db(), items.all(), {0, 1, 4, 5, 7, 9, 364}));
}

/// Each batch of the thirteenth year that holds goods, in the order it came in, on both sides: quince Q2 15 −
/// 4 = 11 (Q1's 10 all drawn); sorrel S1 20 − 5 = 15 and S2 12, in transit; lovage LO 10 − 4 = 6 and the
/// depot's batch 4 − 1 = 3; chervil CH 8.5.
TEST(RareTransitsRoads, EachBatchHoldsItsHandFigure) {
    TestCompany company;
    write_rare_transits(company);
    const std::vector<QString> hand{"Quince 11.000", "Sorrel 15.000", "Sorrel 12.000",
                                    "Lovage 6.000",  "Lovage 3.000",  "Chervil 8.500"};
    for (const char* batches : {"purch1", "bpurch1"})
        EXPECT_EQ(batches_holding_stock(company.db(), batches), hand) << batches;
}

TEST(RareTransitsRoads, ANewYearOpensEveryFigureOfStockWhereTheYearClosed) {
    TestCompany company;
    write_rare_transits(company);
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, company.db()));
}

/// Holds a small year of rue to its hand figures: each batch holding goods, on both sides, rue's totals on
/// both sides, every road and the new year.
void expect_rue_stands(TestCompany& company, int rue, const std::vector<QString>& hand, const char* totals) {
    db::Connection& db = company.db();
    for (const char* batches : {"purch1", "bpurch1"})
        EXPECT_EQ(batches_holding_stock(db, batches), hand) << batches;
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', ROUND(stock_qnt, 3), ROUND(bstock_qnt, 3)) FROM product1 "
                          "WHERE item_code = ?",
                          {rue}),
        totals);
    expect_none(road_faults(db, {rue}, {0, 4, 7, 9, 364}));
    expect_none(new_year_faults(company.base_name(), TestCompany::ccode, db));
}

/// A small year of serials taken out of a batch put in transit, figured by hand, on branch 1: rue, 10 to a
/// box, R1 10 bought on 01/04 and R2 10 on 02/04; SN1 of R1 sold on 05/04 and brought back on 08/04 on a line
/// with no batch of its own; SN2 of R1 moved to the depot on 10/04; R1 then put in transit by another
/// program, and the books corrected as the next opening does: R1 10 - 1 + 1 - 1 = 9, R2 10, the depot's
/// batch 1, rue 20, on both sides, and every road and the new year reach those figures.
TEST(SerialsOutOfTransitRoads, EveryRoadAndTheNewYearReachTheHandFigures) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    const auto boxed = boxed_as(10);
    const int rue = books.item("Rue", {{"under", maker}, {"boxsize", 10}});
    const auto bought = [&](samples::Day date, const char* batch) {
        return boxed(books.purchase(supplier, date).branch(1).line(rue, 10, 20).batch(batch, "122027", 50))
            .save()
            .lines[0];
    };
    const int r1 = bought("2025-04-01", "R1");
    bought("2025-04-02", "R2");
    const auto serial_of_r1 = [&](char kind, int line) {
        const int serial = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", r1}, {"stock", 'Y'}});
        books.insert("purch2",
                     {{"ent_type", kind}, {"p_rec_no", serial}, {"serial_no", QString("*$%1").arg(line)}});
    };
    const int sold =
        boxed(books.sale(party, "2025-04-05").branch(1).line(rue, 1, 30).from(r1)).save().lines[0];
    serial_of_r1('S', sold);
    samples::Entry back = books.sale_return(party, "2025-04-08").branch(1).line(rue, 1, 30);
    of_sold_line(boxed(back), sold).save();
    // Another program writes no batch for the goods brought back.
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    const int move =
        books.transfer(books.godown("DEPOT"), "2025-04-10").branch(1).line(rue, 1).from(r1).save().lines[0];
    serial_of_r1('T', move);
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {r1});
    stock::cor_stk(company.year(), {.lregen = true});

    expect_rue_stands(company, rue, {"Rue 9.000", "Rue 10.000", "Rue 1.000"}, "20.000|20.000");
}

/// A small year of a serial moved out of R1, figured by hand, on branch 1: rue, 10 to a box, R1 10 bought on
/// 01/04; SN1 of R1 moved to the depot on 05/04; SN2 of R1 sold at the counter on 06/04, one loose unit; then
/// another program marks the depot's batch (`mark`, given it), and the books are corrected as the next
/// opening does. Gives rue.
int write_serial_moved_to_the_depot(TestCompany& company, const std::function<void(int depots)>& mark) {
    db::Connection& db = company.db();
    samples::Books books{db};
    const auto [party, supplier, maker] = open_rare_books(db, books);
    const int rue = books.item("Rue", {{"under", maker}, {"boxsize", 10}});
    const int r1 =
        boxed_as(10)(
            books.purchase(supplier, "2025-04-01").branch(1).line(rue, 10, 20).batch("R1", "122027", 50))
            .save()
            .lines[0];
    const int move =
        books.transfer(books.godown("DEPOT"), "2025-04-05").branch(1).line(rue, 1).from(r1).save().lines[0];
    const auto serial_of_r1 = [&](char kind, int line) {
        const int serial = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", r1}, {"stock", 'Y'}});
        books.insert("purch2",
                     {{"ent_type", kind}, {"p_rec_no", serial}, {"serial_no", QString("*$%1").arg(line)}});
    };
    serial_of_r1('T', move);
    const int sold = boxed_as(10)(books.sale(party, "2025-04-06").branch(1).retail().line(rue, 1, 3).from(r1))
                         .save()
                         .lines[0];
    serial_of_r1('S', sold);
    mark(db.value<int>("SELECT n_p_rec_no FROM gud_tran"));
    stock::cor_stk(company.year(), {.lregen = true});
    return rue;
}

/// The depot's batch put in transit: R1 10 - 1 - 1 / 10 = 8.9, the depot's batch 1 in transit, rue
/// 8.9 + 1 = 9.9, on both sides, and every road and the new year reach those figures.
TEST(SerialsIntoTransitRoads, EveryRoadAndTheNewYearReachTheHandFigures) {
    TestCompany company;
    const int rue = write_serial_moved_to_the_depot(company, [&](int depots) {
        company.db().exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {depots});
    });
    expect_rue_stands(company, rue, {"Rue 8.900", "Rue 1.000"}, "9.900|9.900");
}

/// The depot's batch and its twin marked as moving no stock: the move moves nothing, so R1 holds
/// 10 - 1 / 10 = 9.9, the depot's batch nothing, rue 9.9, on both sides, and every road and the new year
/// reach those figures.
TEST(SerialsIntoBatchesMovingNoStockRoads, EveryRoadAndTheNewYearReachTheHandFigures) {
    TestCompany company;
    const int rue = write_serial_moved_to_the_depot(company, [&](int depots) {
        for (const char* batches : {"purch1", "bpurch1"})
            company.db().exec(std::string("UPDATE ") + batches + " SET not_ef_stk = 'Y' WHERE p_rec_no = ?",
                              {depots});
    });
    expect_rue_stands(company, rue, {"Rue 9.900"}, "9.900|9.900");
}

/// The move to the depot made larger than its serial by another program, 1 to 3: the move takes SN1's pack
/// of R1 and finds no stock for the other 2, so R1 holds 10 - 1 - 1 / 10 = 8.9, the depot's batch 3 - 2 = 1,
/// rue 9.9, on both sides, in the depot and with its batch put in transit; every road and the new year reach
/// those figures.
TEST(SerialsMovedBeyondThemRoads, EveryRoadAndTheNewYearReachTheHandFigures) {
    for (const bool in_transit : {false, true}) {
        SCOPED_TRACE(in_transit ? "in transit" : "in the depot");
        TestCompany company;
        const int rue = write_serial_moved_to_the_depot(company, [&](int depots) {
            company.db().exec("UPDATE gud_tran SET quantity = 3");
            if (in_transit)
                company.db().exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {depots});
        });
        expect_rue_stands(company, rue, {"Rue 8.900", "Rue 1.000"}, "9.900|9.900");
    }
}

/// The move to the depot deleted and written again as it stood by another program, which takes its batch
/// away: the move moves nothing, so R1 holds 10 - 1 / 10 = 9.9 and rue 9.9, on both sides; every road and the
/// new year reach those figures.
TEST(SerialsMovedIntoNothingRoads, EveryRoadAndTheNewYearReachTheHandFigures) {
    TestCompany company;
    const int rue = write_serial_moved_to_the_depot(company, [&](int) {
        db::Connection& db = company.db();
        db.exec("CREATE TEMPORARY TABLE rewritten_move SELECT * FROM gud_tran");
        db.exec("DELETE FROM gud_tran");
        db.exec("INSERT INTO gud_tran SELECT * FROM rewritten_move");
        db.exec("DROP TEMPORARY TABLE rewritten_move");
    });
    expect_rue_stands(company, rue, {"Rue 9.900"}, "9.900|9.900");
}

/// A guard: 5 of zinc sold on 03/06 wait for a batch and 2 come back on 10/06, as above; then only 3 are
/// bought on 15/06, and the sale given that batch is divided: its line keeps the 3 drawn on it and a new line
/// waits for 2. The 2 that came back of the line come into the batch with its draw, 3 − 3 + 2 = 2, and the
/// item stands at 3 − 5 + 2 = 0 on every road; a rebuild and the corrections change nothing.
TEST_F(GoodsBackOfAWaitingSale, ComeIntoTheBatchWithThePartOfTheirSaleThatItGives) {
    db::Connection& db = company.db();
    const auto sale = sell_five_and_take_two_back();

    const int bought = buy(zinc, "2025-06-15", 3, 20, "W1");
    ASSERT_EQ(stockreports::convert(db, waiting(sale.lines[0]), bought).outcome,
              stockreports::Conversion::Divided);
    const std::vector<std::string> divided = {"A: ledger 0, statement 0", "B: ledger 0, statement 0",
                                              "party 3 taken, 2 back", "item 0", "batch 2"};
    EXPECT_EQ(closing(zinc, bought), divided);
    expect_kept(bought, divided);
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

// A retail line of an item of no box size, as the windows save it: its whole boxes beside its loose units and
// a total that counts those boxes at nothing, where its draws count each box as one unit. Every road counts
// it as it goes out. Loose, of box size 0: 10 bought at 20 on 01/04; on 05/04 a retail bill of 2 whole boxes
// and 5 loose units at 30, 210.00, its total stored as 2 x 0 + 5 = 5. By hand it takes 2 + 5 = 7 out: the
// batch holds 10 - 7 = 3, by batch number B1 received 10 and sent out 7, the goods ledger sells 7 for 210.00
// and closes at 3, the stock statement sells 7 worth 210.00 and closes at 3, and the sales statement sells 7
// packs for 210.00, on both sides, kept by item and by batch number.
class LooseLineOfNoBoxSize : public LedgerFixture {};

TEST_F(LooseLineOfNoBoxSize, GoesOutOnEveryRoadAsItsDrawsTakeIt) {
    db::Connection& db = company.db();
    listed_items(db);
    db.exec("UPDATE ask_field SET ask_mrp = 'N'");
    int made = 0;
    for (const int method : {6, -1}) {
        SCOPED_TRACE("method " + std::to_string(method));
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int loose = books.item(QString("Loose %1").arg(++made), {{"under", maker}});
        db.exec("UPDATE product1 SET boxsize = 0, type_code = 1 WHERE item_code = ?", {loose});
        const int batch = buy(loose, "2025-04-01", 10, 20);
        const int line = books.sale(party, "2025-04-05")
                             .retail()
                             .line(loose, 5, 30)
                             .set_line("case_qnt", 2)
                             .save()
                             .lines[0];
        for (const char* lines : {"c_order1", "bsales1"})
            db.exec(std::string("UPDATE ") + lines + " SET boxsize = 0, tot_qnt = 5 WHERE s_rec_no = ?",
                    {line});
        stock::cor_stk(company.year(), {.lregen = true});
        EXPECT_EQ(
            db.value<QString>("SELECT CONCAT_WS('|', stock, stock1) FROM purch1 WHERE p_rec_no = ?", {batch}),
            "3.0000|3.0000");
        if (method == -1) {
            EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', rcvd_qnt, sale_qnt) FROM batch_stock WHERE "
                                        "item_code = ?",
                                        {loose}),
                      "10.000|7.000");
        }
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(side == Side::A ? "side A" : "side B");
            const Year year{db, company.year().settings, side};
            std::vector<std::string> sold;
            for (const Movement& row : get_data(year, {.code = loose}))
                if (row.tran_nat.trimmed() == "Sale")
                    sold.push_back((row.iss_qty.text() + " for " + row.amount.text(2)).toStdString());
            EXPECT_THAT(sold, testing::ElementsAre("7 for 210.00"));
            const stock::StatementOptions options{.period = year.settings.period(),
                                                  .companies = stock::all_companies(db)};
            for (const stock::BatchRow& row : stock::batch_stock(year, options))
                if (row.item_code == loose) {
                    EXPECT_EQ(row.sl_qnt.text() + " for " + row.sl_value.text(2) + ", " + row.cl_qnt.text(),
                              "7 for 210.00, 3");
                }
            Decimal packs, value;
            for (const salesstmt::DetailRow& row :
                 salesstmt::build_statement(
                     year, criteria_of(year, year.settings.period(), salesstmt::Mode::Sale), {})
                     .tsldtl)
                if (row.item_code == loose && row.tran_type == 'S')
                    packs += row.qnt, value += row.value;
            EXPECT_EQ(packs.text() + " for " + value.text(2), "7 for 210.00");
        }
        EXPECT_THAT(road_faults(db, {loose}, {10}), testing::IsEmpty());
    }
}

} // namespace
} // namespace goods_ledger

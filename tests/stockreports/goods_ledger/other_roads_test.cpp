#include "admin/next_year.h"
#include "core/text.h"
#include "db/schema.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "samples/company/sample_company.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stock/valuation/line_terms.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/random_books.h"
#include "support/test_server.h"

#include <map>

namespace goods_ledger {
namespace {

// The other roads to a figure of stock give the goods ledger's figure: the sales statements count each
// item's sale, return and purchase rows of the period, on both sides; the category report counts side B's
// purchases and sales as the ledger does; the breakage ledger closes at the broken stock that its item list
// shows; and a new year opens each item, in every unit, at what its batches held at the close.

/// Quantities are rounded to three places on each row; the sums of many rows of loose units may part by that.
void expect_near(std::vector<std::string>& faults, const std::string& what, Decimal got, Decimal wanted) {
    if ((got - wanted).abs() > Decimal("0.02"))
        faults.push_back(what + ": " + got.std_text() + " where " + wanted.std_text());
}

void expect_none(const std::vector<std::string>& faults) {
    std::string listed;
    for (std::size_t at = 0; at < faults.size() && at < 60; ++at)
        listed += faults[at] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed;
}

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
};

Sold sales_statement(const Year& year, Period period, salesstmt::Mode mode = salesstmt::Mode::Sale) {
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
    Sold figures;
    for (const salesstmt::DetailRow& row : salesstmt::build_statement(year, criteria, {}).tsldtl) {
        if (row.tran_type == 'S')
            figures.sold[row.item_code] += row.qnt;
        else if (row.tran_type == 'P')
            figures.bought[row.item_code] += row.qnt;
        else
            figures.returned[row.item_code] += row.ret_qnt;
    }
    return figures;
}

/// A statement counts every sale line that moves stock, and every return line and purchase line, whatever its
/// stock effect. The purchases stand among the sales.
Sold ledger_rows(const Year& year, int item, Period period) {
    Sold figures;
    for (const Movement& row : get_data(year, {.code = item})) {
        if (!row.tdate.isValid() || row.tdate < period.from || row.tdate > period.to)
            continue;
        const QString kind = row.tran_nat.trimmed();
        if ((kind == "Sale" || kind == "Sale(E)") && row.counts())
            figures.sold[item] += row.iss_qty;
        if (kind == "Sl.Ret." && row.is_listed_movement())
            figures.returned[item] += row.pur_qty;
        if ((kind == "Purchase" || kind == "Receipt") && row.is_listed_movement())
            figures.bought[item] += row.pur_qty;
    }
    return figures;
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
            for (const int item : items) {
                Sold rows = ledger_rows(year, item, period);
                const std::string what = on + "item " + std::to_string(item) + in;
                expect_near(faults, what + " bought",
                            purchased.bought.contains(item) ? purchased.bought.at(item) : Decimal{},
                            rows.bought[item]);
                expect_near(faults, what + " sold",
                            stated.sold.contains(item) ? stated.sold.at(item) : Decimal{}, rows.sold[item]);
                expect_near(faults, what + " taken back",
                            stated.returned.contains(item) ? stated.returned.at(item) : Decimal{},
                            rows.returned[item]);
            }
        }
        // The category report counts in the secondary unit.
        std::map<int, std::pair<Decimal, Decimal>> category;
        for (const Movement& row : get_data(
                 year, {.type = ReportType::CategoryReport, .code = 1, .sale_purchase = SalePurchase::Both}))
            if (row.counts()) {
                category[row.item_code].first += row.pur_qty;
                category[row.item_code].second += row.iss_qty;
            }
        for (const int item : items) {
            Decimal bought, sold;
            for (const Movement& row : get_data(year, {.code = item, .unit = QuantityOn::Secondary})) {
                if (!row.counts())
                    continue;
                if (row.tran_nat.trimmed() == "Purchase")
                    bought += row.pur_qty;
                if (row.tran_nat.trimmed().startsWith("Sale"))
                    sold += row.iss_qty;
            }
            const std::string what = on + "item " + std::to_string(item);
            // The category report reads side B's documents whatever the side.
            if (side == Side::B) {
                expect_near(faults, what + " bought in its category", category[item].first, bought);
                expect_near(faults, what + " sold in its category", category[item].second, sold);
            }
            const Request breakage{.type = ReportType::BreakageLedger, .code = item};
            std::vector<Movement> rows = get_data(year, breakage);
            ledger_filter(year, breakage, false, {}, rows);
            expect_near(faults, what + " broken", get_bal(rows).balance,
                        db.value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {item}));
        }
    }
    return faults;
}

class RandomRoads : public testing::TestWithParam<unsigned> {};

TEST_P(RandomRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    write_random_books(company, GetParam());
    db::Connection& db = company.db();
    expect_none(road_faults(db, db.all<int>("SELECT item_code FROM product1 WHERE grp_prod = 'P' ORDER BY 1"),
                            {45, 160}));
}

/// The sample company that a new installation is given, in its second year.
TEST(SampleRoads, SalesStatementsCategoryAndBreakageGiveTheLedgersFigures) {
    TestCompany company;
    const QString base = company.base_name() + "sample";
    samples::make_sample_company(test_server(), base, day("2026-06-15"));
    db::Connection db{test_server(), db::company_database(base, samples::sample_this_year)};
    expect_none(
        road_faults(db, db.all<int>("SELECT DISTINCT item_code FROM c_order1 ORDER BY 1 LIMIT 8"), {30}));
}

/// What the batches of each item held at the close, less their goods received short: in packs, in fixed
/// cases and in the third unit of each batch's line.
struct Held {
    Decimal packs, cases, third;
};

struct BatchLine {
    int p_rec_no = 0;
    char rec_type = ' ';
    QString short_qnt, casesize, casesize3;
};
DB_ROW(BatchLine, p_rec_no, rec_type, short_qnt, casesize, casesize3)

Decimal by_size(Decimal packs, const QString& casesize) {
    const stock::CaseSize size = stock::CaseSize::from_text(casesize);
    return size.fir_part == 0 || size.fir_part == size.sec_part ? packs
                                                                : packs * size.sec_part / size.fir_part;
}

std::map<int, Held> held_at_close(const Year& year) {
    std::map<int, BatchLine> lines;
    for (const BatchLine& line :
         year.db.all<BatchLine>("SELECT p_rec_no, rec_type, short_qnt, casesize, casesize3 FROM purch1"))
        lines.emplace(line.p_rec_no, line);
    std::map<int, Held> held;
    const stock::StatementOptions options{.period = year.settings.period(),
                                          .companies = stock::all_companies(year.db)};
    for (const stock::BatchRow& batch : stock::batch_stock(year, options)) {
        const auto line = lines.find(batch.p_rec_no);
        if (line == lines.end())
            continue;
        const Decimal short_qnt =
            line->second.rec_type == 'G' ? Decimal{} : leading_number(line->second.short_qnt);
        const Decimal packs = (batch.cl_qnt - short_qnt).round(3);
        if (packs <= 0)
            continue;
        Held& item = held[batch.item_code];
        item.packs += packs;
        item.cases += (batch.cl_qnt2 - by_size(short_qnt, line->second.casesize)).round(3);
        item.third += by_size(packs, line->second.casesize3).round(3);
    }
    return held;
}

TEST_P(RandomRoads, ANewYearOpensEachItemAtWhatItsBatchesHeldInEveryUnit) {
    TestCompany company;
    write_random_books(company, GetParam());
    const std::map<int, Held> held = held_at_close(company.year());
    ASSERT_FALSE(held.empty());
    const admin::YearRun run{test_server(), company.base_name(), TestCompany::ccode, Side::A, true};
    const int ccode =
        admin::create_next_year(run, {.items = true, .balances = true, .heads = true, .stock = true}).ccode;
    db::Connection next(test_server(), db::company_database(company.base_name(), ccode));
    const Year new_year{next, YearSettings::read(next), Side::A};

    std::vector<std::string> faults;
    for (const auto& [item, figures] : held) {
        const int carried = next.value<int>("SELECT item_code FROM product1 WHERE l_y_code = ?", {item});
        for (const auto& [unit, wanted] : {std::pair(QuantityOn::Primary, figures.packs),
                                           std::pair(QuantityOn::FixedSecondary, figures.cases),
                                           std::pair(QuantityOn::Third, figures.third)}) {
            Decimal opening;
            for (const Movement& row : get_data(new_year, {.code = carried, .unit = unit}))
                if (!row.tdate.isValid() && row.counts())
                    opening += row.pur_qty - row.iss_qty;
            expect_near(faults,
                        "item " + std::to_string(item) + " unit " + std::to_string(static_cast<int>(unit)),
                        opening, wanted);
        }
    }
    expect_none(faults);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRoads, testing::Range(1U, seed_count() + 1));

} // namespace
} // namespace goods_ledger

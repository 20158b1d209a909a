#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/exceptions/expiry_list.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/random_books.h"
#include "stockreports/goods_ledger/rare_books.h"

#include <map>
#include <set>

namespace goods_ledger {
namespace {

// A value of stock is the same whichever report reaches it. Over a period, the rows of an item's goods ledger
// are worth what the stock statement of that period gives for the same movements, on every branch and each
// one and on both sides: what came in at cost, and the sales, the goods taken back and the goods sent back at
// what their documents hold, taxes in. Each batch of the expiry list is worth what the statement's closing
// stock of that batch is at cost. The goods in transit at the period's end, whatever day they were bought,
// are worth in the statement's column of them what the ledger's rows of their lines are worth.

/// Values are summed from rows rounded to two places.
const Decimal value_slack("0.05");

struct Worth {
    Decimal received, sold, taken_back, sent_back, in_transit;
};

std::map<int, Worth> statement_worth(const Year& year, const Period& period, int branch,
                                     const std::set<int>& in_transit) {
    std::map<int, Worth> worth;
    const stock::StatementOptions at_cost{
        .period = period, .companies = stock::all_companies(year.db), .br_code = branch};
    // A bill's row in the ledger is worth all that the line billed, and its shortage row nothing; the
    // statement counts what came in, and so the goods received short within the period are added back at
    // cost, even where the line brought nothing at all.
    for (const stock::BatchRow& batch : stock::batch_stock(year, at_cost)) {
        // So are the goods in transit, of whatever day, beside the statement's own value of them.
        if (in_transit.contains(batch.p_rec_no)) {
            worth[batch.item_code].in_transit += batch.flat_rate * batch.shortage;
            continue;
        }
        const Decimal bought = batch.pur_qnt + batch.rcvd_qnt;
        const bool received_in_period =
            bought != 0 || (batch.invrcvdt >= period.from && batch.invrcvdt <= period.to);
        worth[batch.item_code].received +=
            batch.flat_rate * (bought + (received_in_period ? batch.shortage : Decimal{}));
    }
    for (const stock::StatementRow& row : stock::item_statement(year, at_cost).batches)
        worth[row.item_code].in_transit += row.trnsit_val;
    stock::StatementOptions with_tax = at_cost;
    with_tax.with_tax = true;
    for (const stock::BatchRow& batch : stock::batch_stock(year, with_tax))
        worth[batch.item_code].sent_back += batch.p_ret_val;
    // What was sold and taken back is read off the statement's rows, which hold the sales that found no batch
    // as well, and the goods brought back of them.
    for (const stock::StatementRow& row : stock::item_statement(year, with_tax).batches) {
        worth[row.item_code].sold += row.sl_value;
        worth[row.item_code].taken_back += row.s_ret_val;
    }
    return worth;
}

/// What the item's ledger rows `rows` are worth over the period on the side and branch; goods moved into a
/// batch in transit by the period's end are worth what their batch costs (`MoveIntoTransit`), though the move
/// leaves the item's balance as it was.
Worth ledger_worth(const std::vector<Movement>& rows, const Period& period, const std::set<int>& in_transit,
                   const std::vector<MoveIntoTransit>& moved, Side side, int branch) {
    Worth worth;
    for (const MoveIntoTransit& move : moved)
        if (move.stands_by(period.to, side, branch))
            worth.in_transit += move.worth(side);
    for (const Movement& row : rows) {
        if (!row.tdate.isValid() || row.tdate > period.to)
            continue;
        if (!row.counts())
            continue;
        const QString kind = row.tran_nat.trimmed();
        // Openings and moves between godowns bring nothing new in; goods in transit are valued in the
        // statement's column of their own, not among its purchases, whatever day they were bought.
        if (row.tran_type == 1 && kind != "God.Tran" && in_transit.contains(row.p_rec_no)) {
            worth.in_transit += row.amount;
            continue;
        }
        if (row.tdate < period.from)
            continue;
        if (row.tran_type == 1 && kind != "God.Tran")
            worth.received += row.amount;
        else if (kind == "Sale" || kind == "Sale(E)")
            worth.sold += row.amount;
        else if (kind == "Sl.Ret.")
            worth.taken_back += row.amount;
        else if (kind == "Pr.Ret.")
            worth.sent_back += row.amount;
    }
    return worth;
}

/// The rows of every branch and of each one asked for, from each day, and the expiry list.
std::vector<std::string> value_faults(db::Connection& db, const std::vector<int>& items,
                                      const std::vector<int>& days, const std::vector<int>& branches = {0}) {
    // Side B's statement counts side B's own sales, as its ledger does.
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    const YearSettings settings = YearSettings::read(db);
    const std::set<int> in_transit = lines_in_transit(db);
    const std::map<int, std::vector<MoveIntoTransit>> moved = moves_into_transit(db);
    std::vector<std::string> faults;
    for (const Side side : {Side::A, Side::B})
        for (const int branch : branches) {
            const Year year{db, settings, side};
            std::map<int, std::vector<Movement>> ledgers;
            for (const int item : items)
                ledgers[item] = get_data(year, {.code = item, .br_code = branch});
            for (const int offset : days) {
                const Period period{settings.inf.finyr.addDays(offset), settings.period().to};
                const std::map<int, Worth> statement = statement_worth(year, period, branch, in_transit);
                for (const int item : items) {
                    const std::string at = std::string(side == Side::A ? "side A" : "side B") + " branch " +
                                           std::to_string(branch) + " from " +
                                           period.from.toString(Qt::ISODate).toStdString() + " item " +
                                           std::to_string(item);
                    const auto moves = moved.find(item);
                    const Worth ledger = ledger_worth(
                        ledgers[item], period, in_transit,
                        moves == moved.end() ? std::vector<MoveIntoTransit>{} : moves->second, side, branch);
                    const auto found = statement.find(item);
                    const Worth stated = found == statement.end() ? Worth{} : found->second;
                    expect_near(faults, at + " received", ledger.received, stated.received, value_slack);
                    expect_near(faults, at + " sold", ledger.sold, stated.sold, value_slack);
                    expect_near(faults, at + " taken back", ledger.taken_back, stated.taken_back,
                                value_slack);
                    expect_near(faults, at + " sent back", ledger.sent_back, stated.sent_back, value_slack);
                    expect_near(faults, at + " in transit", ledger.in_transit, stated.in_transit,
                                value_slack);
                }
            }
        }
    const Year year{db, settings};
    std::map<int, const stock::BatchRow*> closing;
    const std::vector<stock::BatchRow> batches =
        stock::batch_stock(year, {.period = settings.period(), .companies = stock::all_companies(db)});
    for (const stock::BatchRow& batch : batches)
        closing[batch.p_rec_no] = &batch;
    // A batch listed more than once would count its worth more than once in the list's total.
    std::map<int, Decimal> listed;
    for (const stockreports::ExpiryRow& row :
         stockreports::expiring_batches(db, {.limits = {36'500}, .as_on = settings.inf.finyr}).rows)
        if (row.is_batch())
            listed[row.p_rec_no] += row.amount;
    for (const auto& [p_rec_no, amount] : listed) {
        // The list values a batch at the stock it shows, to two places (0.0067 packs at 333.55 are 0.01 packs
        // worth 3.34), so it may stand a hundredth of a pack's worth from the closing's value.
        const auto found = closing.find(p_rec_no);
        const Decimal worth =
            found == closing.end() ? Decimal{} : (found->second->flat_rate * found->second->cl_qnt).round(2);
        const Decimal slack = found == closing.end()
                                  ? value_slack
                                  : found->second->flat_rate.abs() * Decimal("0.01") + value_slack;
        expect_near(faults, "line " + std::to_string(p_rec_no) + " in the expiry list", amount, worth, slack);
    }
    return faults;
}

class RandomStockValues : public testing::TestWithParam<unsigned> {};

TEST_P(RandomStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    write_random_books(company, GetParam(), {.saved_as_the_windows_do = true, .schemes_on_bills = true});
    db::Connection& db = company.db();
    expect_none(value_faults(db, goods_items(db), {0, 45, 160, 300}, {0, 1, 2}));
}

/// Another program may name a carried batch in two carry rows, as if two purchases had first brought it.
/// Every batch is given an expiry, so that the expiry list holds them all.
TEST_P(RandomStockValues, EveryReportValuesTheSameMovementsAlikeWhereACarriedBatchHasTwoCarryRows) {
    TestCompany company;
    write_random_books(company, GetParam(), {.saved_as_the_windows_do = true, .schemes_on_bills = true});
    db::Connection& db = company.db();
    for (const char* lines : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + lines + " SET exp_dt = '122099' WHERE TRIM(exp_dt) = ''");
    db.exec("INSERT INTO l_y_stk (t_p_rec_no, item_code, ledcode, br_code, invno, invrcvdt, invsedt) "
            "SELECT t_p_rec_no, item_code, ledcode, br_code, 'AGAIN', invrcvdt, invsedt FROM l_y_stk");
    expect_none(value_faults(db, goods_items(db), {0, 45, 160, 300}, {0, 1, 2}));
}

/// The same books in a year taxed with VAT, where a line's VAT may stand on its printed price.
TEST_P(RandomStockValues, EveryReportValuesTheSameMovementsAlikeInAYearTaxedWithVat) {
    TestCompany company;
    write_random_books(company, GetParam(),
                       {.before_gst = true, .saved_as_the_windows_do = true, .schemes_on_bills = true});
    db::Connection& db = company.db();
    expect_none(value_faults(db, goods_items(db), {0, 45, 160, 300}, {0, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStockValues, testing::Range(first_seed(), seed_count() + 1));

/// On side B a batch costs what its side-B copy says, whichever report values it. 10 bought at 100, whose
/// side-B copy another program costed at 90, and 4 sold: side B's statement takes 900 in, opens from 01/06 at
/// 6 worth 540 and closes at 540, and the goods ledger's row of the purchase is 900 and its opening from
/// 01/06 540, and the expiry list shows the batch's 6 worth 6 × 90 = 540; side A 1,000, 600 and 600, and the
/// list 6 × 100 = 600. The statement took side A's cost on side B: 1,000, 600 and 600; so did the list: 600.
using CostOnSideB = LedgerFixture;
TEST_F(CostOnSideB, ABatchCostsWhatItsSideBCopySays) {
    const int batch = buy(zinc, "2025-04-10", 10, 100);
    books.sale(party, "2025-05-10").line(zinc, 4, 150).from(batch).save();
    company.db().exec("UPDATE bpurch1 SET flat_rate = '90.0000000' WHERE p_rec_no = ?", {batch});
    const QDate june(2025, 6, 1);
    for (const auto& [side, received, held] : {std::tuple(Side::A, Decimal(1'000), Decimal(600)),
                                               std::tuple(Side::B, Decimal(900), Decimal(540))}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        request_side = side;
        const Year year = company.year(side);
        const stock::StatementOptions whole{.period = year.settings.period(),
                                            .companies = stock::all_companies(company.db())};
        for (const stock::StatementRow& row : stock::item_statement(year, whole).items) {
            if (row.item_code == zinc) {
                EXPECT_EQ(row.pur_value, received);
                EXPECT_EQ(row.cl_value, held);
            }
        }
        stock::StatementOptions from_june = whole;
        from_june.period.from = june;
        for (const stock::StatementRow& row : stock::item_statement(year, from_june).items) {
            if (row.item_code == zinc) {
                EXPECT_EQ(row.op_value, held);
            }
        }
        Decimal bought, opening;
        for (const Movement& row : shown({.code = zinc}))
            if (row.tran_type == 1)
                bought += row.amount;
        for (const Movement& row : shown({.code = zinc}, {.from = june}))
            if (row.tran_nat.trimmed() == "OS")
                opening += row.amount;
        EXPECT_EQ(bought, received);
        EXPECT_EQ(opening, held);
        Decimal listed;
        for (const stockreports::ExpiryRow& row :
             stockreports::expiring_batches(company.db(), {.limits = {36'500}, .as_on = june, .side = side})
                 .rows)
            if (row.is_batch() && row.p_rec_no == batch)
                listed += row.amount;
        EXPECT_EQ(listed, held);
    }
    expect_none(value_faults(company.db(), {zinc}, {0, 61}));
}

/// A customer's return of its own under calcode A gives no amount off, whether its stored discount holds it
/// or not: 1 at 100 with VAT 5% and 2 off comes back worth 100 + 5 = 105, in the goods ledger and in the
/// statement's goods taken back, whose batch costs 100. The sample books had costed the batch with the 2 off,
/// so that the statement took it back at 98 + 5 = 103.
TEST(ValueTakenBack, AReturnUnderCalcodeAIsTakenBackWithoutItsAmountOff) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "the discount holds the amount off" : "the amount off apart");
        TestCompany fresh;
        samples::Books written{fresh.db()};
        const int customer = written.customer("Asha Medicals");
        const int item = written.item("Zinc");
        samples::Entry taken = written.sale_return(customer, "2025-05-10")
                                   .line(item, 1, 100, samples::Vat{5})
                                   .calcode('A')
                                   .discount_amount(2);
        if (held)
            taken.discounts_holding_amount_off();
        const int line = taken.save().lines[0];
        const int batch = fresh.db().value<int>("SELECT p_rec_no FROM return2 WHERE rt_rec_no = ?", {line});
        EXPECT_EQ(fresh.db().value<Decimal>("SELECT flat_rate FROM purch1 WHERE p_rec_no = ?", {batch}), 100);
        const Year year = fresh.year();
        Decimal ledger;
        for (const Movement& row : get_data(year, {.code = item}))
            if (row.tran_nat.trimmed() == "Sl.Ret.")
                ledger += row.amount;
        EXPECT_EQ(ledger, 105);
        const stock::StatementOptions with_tax{.period = year.settings.period(),
                                               .companies = stock::all_companies(fresh.db()),
                                               .with_tax = true};
        Decimal stated;
        for (const stock::BatchRow& row : stock::batch_stock(year, with_tax))
            stated += row.s_ret_val;
        EXPECT_EQ(stated, 105);
        expect_none(value_faults(fresh.db(), {item}, {0}));
    }
}

/// The documents that random books make few of, worked by hand.
TEST(RareStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const RareItems items = write_rare_books(company);
    // Nickel's line that waits for a batch is worth its bill, 3 at 30 = 90, in the ledger's sales and the
    // statement's alike.
    expect_none(value_faults(company.db(), items.all(), {0, 9, 30, 40, 70}, {0, 1, 2}));
}

/// The second hand-figured year: goods that come back and go out again, from the year's first to its last
/// day.
TEST(RareReturnsStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const ReturnItems items = write_rare_returns(company);
    expect_none(value_faults(company.db(), items.all(), {0, 24, 40, 364}, {0, 1, 2}));
}

/// The third hand-figured year of rare kinds.
TEST(RareKindsStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const KindItems items = write_rare_kinds(company);
    expect_none(value_faults(company.db(), items.all(), {0, 5, 13, 25, 40}, {0, 1, 2}));
}

/// The fourth hand-figured year: documents edited, deleted and redrawn after others drew on them.
TEST(RareEditsStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const EditItems items = write_rare_edits(company);
    expect_none(value_faults(company.db(), items.all(), {0, 11, 19, 32, 65, 364}, {0, 1}));
}

/// The fifth hand-figured year: one batch number in many places, free goods sold and sent back, and a
/// purchase's rate edited after sales drew on it.
TEST(RareNumbersStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const NumberItems items = write_rare_numbers(company);
    expect_none(value_faults(company.db(), items.all(), {0, 8, 11, 19, 24, 364}, {0, 1, 2}));
}

/// The sixth hand-figured year: goods moved between godowns, batches and items after they came (lapis's goods
/// in transit are valued in a column of their own, held with its statement columns).
TEST(RareMovesStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const MoveItems items = write_rare_moves(company);
    expect_none(value_faults(company.db(), {items.ruby, items.topaz, items.garnet, items.spinel},
                             {0, 4, 6, 19, 24, 39, 47, 364}, {0, 1}));
}

/// The seventh hand-figured year: goods that leave without a bill of sale and come back, cancelled bills with
/// free goods, goods sent back of a short purchase and loose, and the year's last day's move and conversion.
TEST(RareIssuesStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const IssueItems items = write_rare_issues(company);
    expect_none(value_faults(company.db(), items.all(), {0, 4, 7, 9, 13, 19, 364}, {0, 1}));
}

/// The eighth hand-figured year: goods bought in cases with loose, free and short goods, loose units brought
/// back, a cash bill taking goods back broken, goods sent back inside purchase bills and goods taken apart.
TEST(RareCasesStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const CaseItems items = write_rare_cases(company);
    expect_none(value_faults(company.db(), items.all(), {0, 3, 5, 7, 9, 10, 364}, {0, 1, 2}));
}

/// The ninth hand-figured year: free goods sent back, goods taken back and moved, a batch given another MRP,
/// loose units before and after a resize, a deleted conversion and challans billed after a move.
TEST(RareTurnsStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const TurnItems items = write_rare_turns(company);
    expect_none(value_faults(company.db(), items.all(), {0, 2, 4, 5, 7, 8, 11, 364}, {0, 1, 2}));
}

/// The small year that an earlier version made, brought up to date as an opening does it.
TEST(EarlierStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    db::Connection db{test_server(), earlier_small_year(company)};
    expect_none(value_faults(db, goods_items(db, 12), {0, 60, 200}));
}

/// The sample company that a new installation is given, in its second year.
TEST(SampleStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    db::Connection db{test_server(), sample_second_year(company)};
    expect_none(value_faults(db, db.all<int>("SELECT DISTINCT item_code FROM c_order1 ORDER BY 1 LIMIT 12"),
                             {0, 30, 70}));
}

/// The tenth hand-figured year: a deal of 10 + 1 bought less a discount, free goods sold and brought back,
/// made goods brought back and a carried batch broken in part.
TEST(RareCrossingsStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const CrossItems items = write_rare_crossings(company);
    expect_none(value_faults(company.db(), items.all(), {0, 2, 4, 5, 7, 9, 71, 364}, {0, 1, 2}));
}

/// The eleventh hand-figured year: free goods with loose units and in cases moved and taken apart, goods sent
/// back by the case inside a bill and carried batches sold loose.
TEST(RareGodownsStockValues, EveryReportValuesTheSameMovementsAlike) {
    TestCompany company;
    const GodownItems items = write_rare_godowns(company);
    expect_none(value_faults(company.db(), items.all(), {0, 1, 2, 3, 4, 5, 6, 364}, {0, 1, 2}));
}

/// Goods in transit are worth on side B what its copy of their line costs, in the statement and in the goods
/// ledger alike: zinc, 10 bought at 100 with 5 loose units in boxes of 10 and 3 of them received short, in
/// transit, its side B copy costing 90 a pack. On side B the statement holds 10 + 0.5 − 3 = 7.5 in transit
/// worth 7.5 × 90 = 675 and nothing in hand; the ledger's row of the line is worth (10 + 0.5) × 90 = 945, the
/// shortage's 3 × 90 = 270 more than the statement's column. Side A: 7.5 × 100 = 750, and 1,050.
TEST_F(CostOnSideB, GoodsInTransitAreWorthWhatTheirSideBCopyCosts) {
    const int batch = books.purchase(supplier, "2025-04-10")
                          .line(zinc, 10, 100)
                          .batch("B1", "122027", 50)
                          .set_line("l_qnt", 5)
                          .set_line("boxsize", 10)
                          .set_line("short_qnt", "3")
                          .set_line("in_transit", 'Y')
                          .save()
                          .lines[0];
    company.db().exec("UPDATE purch1 SET flat_rate = '100.0000000' WHERE p_rec_no = ?", {batch});
    company.db().exec("UPDATE bpurch1 SET flat_rate = '90.0000000' WHERE p_rec_no = ?", {batch});
    for (const auto& [side, in_transit, on_the_line] : {std::tuple(Side::A, Decimal(750), Decimal(1'050)),
                                                        std::tuple(Side::B, Decimal(675), Decimal(945))}) {
        SCOPED_TRACE(side == Side::A ? "side A" : "side B");
        request_side = side;
        const Year year = company.year(side);
        const stock::StatementOptions whole{.period = year.settings.period(),
                                            .companies = stock::all_companies(company.db())};
        bool found = false;
        for (const stock::StatementRow& row : stock::item_statement(year, whole).items) {
            if (row.item_code == zinc) {
                found = true;
                EXPECT_EQ(std::tie(row.trnsit_qnt, row.cl_qnt), std::tuple(7.5_d, 7.5_d));
                EXPECT_EQ(row.trnsit_val, in_transit);
                EXPECT_EQ(row.phys_val(), 0);
            }
        }
        EXPECT_TRUE(found);
        Decimal bought;
        for (const Movement& row : shown({.code = zinc}))
            if (row.tran_type == 1)
                bought += row.amount;
        EXPECT_EQ(bought, on_the_line);
    }
    expect_none(value_faults(company.db(), {zinc}, {0}));
}

/// A line received wholly short brought nothing, yet its bill's row in the ledger is worth all it billed: 3
/// at 100 bought on 10/05 and all 3 short are worth 300 in the ledger's receipts, and in the statement
/// nothing bought beside 3 short at a cost of 100, 300; 2 at 50 bought on 10/06, all short and still in
/// transit, are worth 100 in the ledger and nothing in transit in the statement beside 2 short at 50, 100.
/// From 01/06 the first line lies before the period and neither report counts it among what came in.
using ReceivedWhollyShort = LedgerFixture;
TEST_F(ReceivedWhollyShort, ALineThatBroughtNothingIsWorthWhatItBilledInEveryReport) {
    const int short_line = books.purchase(supplier, "2025-05-10")
                               .line(zinc, 3, 100)
                               .batch("B1", "122027", 150)
                               .set_line("short_qnt", "3")
                               .save()
                               .lines[0];
    const int in_transit = books.purchase(supplier, "2025-06-10")
                               .line(zinc, 2, 50)
                               .batch("B2", "122027", 80)
                               .set_line("short_qnt", "2")
                               .set_line("in_transit", "Y")
                               .save()
                               .lines[0];
    std::map<int, Decimal> billed;
    for (const Movement& row : ledger_of(zinc))
        if (row.tran_type == 1)
            billed[row.p_rec_no] += row.amount;
    EXPECT_EQ(billed, (std::map<int, Decimal>{{short_line, 300}, {in_transit, 100}}));
    const Year year = company.year();
    for (const stock::BatchRow& batch : stock::batch_stock(
             year, {.period = year.settings.period(), .companies = stock::all_companies(company.db())}))
        if (batch.p_rec_no == short_line || batch.p_rec_no == in_transit) {
            EXPECT_EQ(batch.pur_qnt + batch.trnsit_qnt, 0) << batch.p_rec_no;
        }
    expect_none(value_faults(company.db(), {zinc}, {0, 61}));
}

/// Goods in transit that the ledger's rows alone do not place (`write_goods_in_transit_apart`) are worth the
/// same in the ledger and the statement: at the year's end O1's line in transit 9 × 20 = 180.00 in the
/// statement's column, beside the 1 short at 20 that the ledger's row of the line holds; the batch moved into
/// transit holds nothing, as the correction moved nothing into it.
TEST(RareStockValues, GoodsInTransitApartFromTheLedgersRowsAreWorthTheSame) {
    TestCompany company;
    const int opal = write_goods_in_transit_apart(company);
    const Year year = company.year();
    Decimal in_transit;
    for (const stock::StatementRow& row :
         stock::item_statement(
             year, {.period = year.settings.period(), .companies = stock::all_companies(company.db())})
             .batches)
        if (row.item_code == opal)
            in_transit += row.trnsit_val;
    EXPECT_EQ(in_transit.round(2).text(2), "180.00");
    expect_none(value_faults(company.db(), {opal}, {0, 6, 8}, {0, 1}));
}

} // namespace
} // namespace goods_ledger

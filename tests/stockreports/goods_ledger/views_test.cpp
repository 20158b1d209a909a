#include "core/dates.h"
#include "db/transaction.h"
#include "platform/printout.h"
#include "samples/years.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/registers.h"
#include "stockreports/goods_ledger/run.h"
#include "stockreports/goods_ledger/statistics.h"
#include "stockreports/goods_ledger/tracking.h"

#include <QCryptographicHash>

namespace goods_ledger {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Views = LedgerFixture;

TEST_F(Views, TheStockRegisterCountsEachClassInItsColumnAndTotalsTheMonth) {
    books.opening_stock().line(zinc, 100, 20).batch("OLD", "122027", 50).save();
    const int batch = buy(zinc, "2025-05-10", 10, 20);
    const auto bill =
        books.sale(party, "2025-05-12").line(zinc, 20, 30).from(batch, 10).from(batch, 10).save();
    books.sale_return(party, "2025-05-12").line(zinc, 5, 30).from(bill.lines[0]).save();
    books.self_breakage("2025-05-12").line(zinc, 2, 20).from(batch).save();
    std::vector<Movement> rows = ledger_of(zinc, ReportType::StockRegister);

    const auto days = stock_register(company.year(), rows);
    const auto may12 = std::find_if(days.begin(), days.end(), [](const RegisterRow& row) {
        return row.show_date && row.date == day("2025-05-12");
    });
    ASSERT_NE(may12, days.end());
    EXPECT_EQ(may12->opening, 110);
    EXPECT_EQ(may12->sale, 20);
    EXPECT_EQ(may12->stk_in, 5);
    EXPECT_EQ(may12->stk_out, 2);
    EXPECT_EQ(may12->closing, 93);
    EXPECT_EQ(days.front().date, company.year().settings.inf.finyr) << "an opening starts it with the year";
    const RegisterRow& may =
        *std::find_if(may12, days.end(), [](const RegisterRow& row) { return !row.show_date; });
    EXPECT_EQ(may.date, day("2025-05-12"));
    EXPECT_EQ(may.received, 10);
    EXPECT_EQ(may.sale, 20);
}

/// The party report, mailed or saved as text, lists a party's rows of many items: no running balance and no
/// opening or closing stock stand beside them, as its grid shows none, and its closing lines say what the
/// rows moved. Asha buys 5 and 3 and brings 2 back: received 2, sold 8.
TEST_F(Views, ThePartyReportPrintsWhatItsRowsMovedAndNoBalance) {
    const int batch = buy(zinc, "2025-05-03", 50, 20);
    const auto bill = books.sale(party, "2025-05-10").line(zinc, 5, 30).from(batch).save();
    books.sale(party, "2025-05-11").line(zinc, 3, 30).from(batch).save();
    books.sale_return(party, "2025-05-12").line(zinc, 2, 30).from(bill.lines[0]).save();
    const goods_ledger::Run run =
        run_report(company.year(), {.type = ReportType::PartySalePurchase, .code = party}, {}, 0);
    ASSERT_EQ(run.rows.size(), 3u);
    const std::vector<Movement> in_view = run.rows_in_view(company.year().settings.period());
    platform::Printout out;
    print_ledger(out, shown_report(run, company.year().settings, in_view, nullptr),
                 printed_columns(default_columns(ReportType::PartySalePurchase), figure_columns()));
    std::vector<QString> lines;
    for (const platform::PrintLine& line : out.lines())
        lines.push_back(line.text());
    EXPECT_THAT(lines, Contains(QString("Received Qnty.:        2")));
    EXPECT_THAT(lines, Contains(QString("Sold Qnty.    :        8")));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains("Balance")) << line.toStdString();
        EXPECT_FALSE(line.contains("Opening")) << line.toStdString();
    }
}

TEST_F(Views, TheMinesRegisterListsTheDaysPartiesAndLeavesReturnsOut) {
    const int batch = buy(zinc, "2025-05-03", 50, 20);
    books.sale(party, "2025-05-17").line(zinc, 5, 30).from(batch).save();
    books.purchase_return(supplier, "2025-05-17").line(zinc, 10, 20).from(batch).save();

    const auto days = mines_register(ledger_of(zinc, ReportType::MinesRegister));
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[1].closing, 45);
    EXPECT_EQ(days[1].chal_cnt, 2);
    EXPECT_EQ(days[1].ledname, "Veda Labs,Asha Medicals") << "a return stands before a sale";
    EXPECT_EQ(days[1].amount, 45 * 20) << "at the rate of the day's first row";
    EXPECT_FALSE(days[2].show_date);
    EXPECT_EQ(days[2].date, day("2025-05-17"));
}

/// A cancelled bill, which the detail lists marked, moved and sold nothing: as in the party summary and the
/// day summary, it is no document of its nature and adds neither quantity nor amount.
TEST_F(Views, StatisticsKeepAPurchaseAndASaleOfOneNumberApartAndLeaveOutCancelledDocuments) {
    std::vector<Movement> rows(4);
    rows[0].tran_nat = "Purchase", rows[0].doc_no = "12", rows[0].pur_qty = 10, rows[0].amount = 100;
    rows[1].tran_nat = "Sale", rows[1].doc_no = "12", rows[1].iss_qty = 4, rows[1].amount = 60;
    rows[2].tran_nat = "Sale", rows[2].doc_no = "12", rows[2].iss_qty = 1, rows[2].amount = 15;
    rows[3].tran_nat = "Sale", rows[3].doc_no = "13", rows[3].iss_qty = 6, rows[3].amount = 90;
    rows[3].cancelled = true;

    const auto natures = statistics(rows);
    ASSERT_EQ(natures.size(), 2u);
    EXPECT_EQ(natures[0].nature, "Purchase");
    EXPECT_EQ(natures[1].documents, 1);
    EXPECT_EQ(natures[1].quantity, 5);
    EXPECT_EQ(natures[1].amount, 75);
}

TEST_F(Views, TheDaySummaryRunsOverConsecutiveClassesAndCountsOnlyWhatMovesStock) {
    std::vector<Movement> rows(4);
    for (Movement& row : rows)
        row.tdate = day("2025-05-02");
    rows[0].tran_type = 1, rows[0].pur_qty = 10, rows[0].nature = 'A', rows[0].amount = 100;
    rows[1].tran_type = 4, rows[1].pur_qty = 2, rows[1].nature = 'A';
    rows[2].tran_type = 1, rows[2].pur_qty = 5, rows[2].nature = 'A', rows[2].cancelled = true,
    rows[2].amount = 50;
    rows[3].tran_type = 1, rows[3].pur_qty = 3, rows[3].nature = 'X';

    const auto summary = day_summary(rows);
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[1].balance, 12);
    EXPECT_EQ(summary[2].pur_qty, 0);
    EXPECT_EQ(summary[2].amount, 0);
    EXPECT_EQ(summary[2].balance, 12);
}

TEST_F(Views, PurchaseTrackingComparesEachPurchaseWithTheOneBefore) {
    books.purchase(supplier, "2025-05-01").line(zinc, 10, 40).discount(10).batch("B1").save();
    books.purchase(supplier, "2025-06-01").line(zinc, 10, 40).discount(Decimal("12.5")).batch("B2").save();
    const auto rows = get_pur_comp(company.db(), zinc);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].dis_cmp, 0);
    EXPECT_EQ(rows[1].dis_cmp, 25);
    EXPECT_EQ(rows[1].rate, 40);
    EXPECT_EQ(rows[1].ledname, "Veda Labs");

    EXPECT_EQ(change_percent(0, 40), 100);
    EXPECT_EQ(change_percent(50, 0), -100);
    EXPECT_EQ(deal_change("10+1", "10+2"), Decimal("83.33"));
    EXPECT_EQ(deal_change("10+1", ""), -100);
    EXPECT_EQ(deal_change("", "5"), 100);
    EXPECT_EQ(deal_change("5", "10"), 0);
}

TEST_F(Views, TheFilterKeepsTheConditionsAsData) {
    const Period year = company.year().settings.period();
    Movement row;
    row.tdate = day("2025-05-02"), row.batch = "AB12x", row.ledcode = 7, row.tran_nat = "Sale(E)";
    EXPECT_TRUE(passes(row, {.batch_part = "12x"}, year));
    EXPECT_FALSE(passes(row, {.batch_part = "12X"}, year)) << "letters compare as typed";
    EXPECT_FALSE(passes(row, {.batch_part = "' OR 1"}, year));
    EXPECT_TRUE(passes(row, {.nature = "Sale&Purchase"}, year));
    EXPECT_FALSE(passes(row, {.nature = "Sale"}, year));
    EXPECT_FALSE(passes(row, {.ledcode = 8}, year));
    EXPECT_FALSE(passes(row, {.from = day("2025-05-03")}, year));
    Movement undated;
    EXPECT_FALSE(passes(undated, {.to = day("2025-05-03")}, year));
    undated.filter_opening = true;
    EXPECT_TRUE(passes(undated, {.ledcode = 8, .to = day("2025-05-03")}, year));
}

TEST_F(Views, AFilterFromMidMonthOpensEachBatchAtItsStockOnThatDay) {
    books.opening_stock().line(zinc, 10, 20).batch("OLD", "122027", 50).save();
    const int batch = buy(zinc, "2025-05-01", 30, 20, "NEW");
    books.sale(party, "2025-05-05").line(zinc, 8, 30).from(batch).save();
    books.sale(party, "2025-05-20").line(zinc, 4, 30).from(batch).save();

    const auto rows = shown({.code = zinc}, {.from = day("2025-05-10")});
    std::vector<std::string> openings;
    for (const Movement& row : rows)
        if (row.filter_opening)
            openings.push_back(row.batch.toStdString() + " " + row.exp_dt.toStdString() + " " +
                               row.pur_qty.std_text() + " " + row.amount.std_text());
    EXPECT_THAT(openings, testing::UnorderedElementsAre("OLD 12/2027 10 200", "NEW 12/2027 22 440"))
        << "an opening shows its expiry as the movements do";
    EXPECT_EQ(totals.opening, 32);
    EXPECT_EQ(totals.balance, 28);
    EXPECT_EQ(shown({.code = zinc}, {.ledcode = party}).front().filter_opening, false)
        << "a party's rows of one item run without openings";
}

/// Goods that a sale return takes back are kept as a batch without a number. At a filter's date they are
/// counted in the batches that the returned line drew on, by what each gave, at the rate they came back at,
/// as the statement values their batch: the ledger opens at 260, as the statement does (240 before, at the
/// batches' cost).
TEST_F(Views, AReturnsGoodsOpenInTheBatchesThatItsSaleDrewOn) {
    const int first = buy(zinc, "2025-05-01", 10, 20, "B1");
    const int second = buy(zinc, "2025-05-01", 10, 20, "B2");
    const auto bill =
        books.sale(party, "2025-05-02").line(zinc, 10, 30).from(first, 7).from(second, 3).save();
    books.sale_return(party, "2025-05-03").line(zinc, 2, 30).set_line("sp_rec_no", bill.lines[0]).save();

    const auto rows = shown({.code = zinc}, {.from = day("2025-05-10")});
    std::vector<std::string> openings;
    for (const Movement& row : rows)
        if (row.filter_opening)
            openings.push_back(row.batch.toStdString() + " " + row.pur_qty.std_text() + " " +
                               row.amount.std_text());
    // B1: 10 - 7 + 2 x 7/10 = 4.4, 3 x 20 + 1.4 x 30 = 102; B2: 10 - 3 + 2 x 3/10 = 7.6, 7 x 20 + 0.6 x 30 =
    // 158.
    EXPECT_THAT(openings, testing::ElementsAre("B1 4.4 102", "B2 7.6 158"));
    EXPECT_EQ(totals.opening, 12);
    EXPECT_EQ(totals.opening_value, 260);
}

/// With "Inv. Date" a purchase stands on its bill's date, and its opening follows: a bill of the 5th received
/// on the 12th opens a ledger from the 10th, one of the 15th received on the 8th is a row after the opening.
/// A stock receipt of the 5th received on the 12th stands on its invoice's date too, as the stock statement
/// on that date type counts it: the ledger from the 10th opens at 10 + 3 = 13.
TEST_F(Views, OnTheInvoiceDateTheOpeningTakesAPurchaseByTheDateItsRowShows) {
    books.purchase(supplier, "2025-05-12")
        .line(zinc, 10, 20)
        .batch("B1", "122027", 50)
        .set("invsedt", day("2025-05-05"))
        .save();
    books.purchase(supplier, "2025-05-08")
        .line(zinc, 4, 20)
        .batch("B2", "122027", 50)
        .set("invsedt", day("2025-05-15"))
        .save();
    books.purchase(supplier, "2025-05-12")
        .line(zinc, 3, 20)
        .batch("B3", "122027", 50)
        .set("invsedt", day("2025-05-05"))
        .set("inv_type", "R")
        .save();

    const Filter from_10th{.from = day("2025-05-10")};
    std::vector<Movement> in_view;
    std::ranges::copy_if(
        shown({.code = zinc, .by_invoice_date = true}, from_10th), std::back_inserter(in_view),
        [&](const Movement& row) { return passes(row, from_10th, company.year().settings.period()); });
    EXPECT_THAT(outline(in_view), ElementsAre("OS 10 0 10", "OS 3 0 13", "Purchase 4 0 17"));
    EXPECT_EQ(totals.opening, 13);
}

/// A single item's ledger takes a bill's shortage off by a row of its own, on the day its bill's row stands;
/// the opening at a filter's date takes off those that stand before it. 100 bought with 10 short and 30 sold
/// before the 10th open at 60, valued 60 x 20 = 1,200, or 6 cases of 10; a bill of the 5th received on the
/// 12th with 2 of its 20 short opens on the invoice date at the 18 that came, worth 18 x 20 = 360, as the
/// stock statement by invoice date takes the 2 off on the 5th. A company's run, in cases, opens at the same
/// 60 packs: 6 cases, worth 1,200.
TEST_F(Views, TheOpeningTakesOffTheShortagesThatStandBeforeIt) {
    const auto in_cases = [](samples::Entry& entry) -> samples::Entry& {
        return entry.set_line("casesize", "10");
    };
    samples::Entry bought =
        books.purchase(supplier, "2025-05-01").line(zinc, 100, 20).batch("B1").set_line("short_qnt", "10");
    const int batch = in_cases(bought).save().lines[0];
    samples::Entry sold = books.sale(party, "2025-05-02").line(zinc, 30, 30).from(batch);
    in_cases(sold).save();
    samples::Entry late = books.purchase(supplier, "2025-05-12")
                              .line(zinc, 20, 20)
                              .batch("B2")
                              .set_line("short_qnt", "2")
                              .set("invsedt", day("2025-05-05"));
    in_cases(late).save();

    const Filter from_10th{.from = day("2025-05-10")};
    const auto openings = [&](Request request) {
        std::vector<std::string> rows;
        for (const Movement& row : shown(request, from_10th))
            if (row.filter_opening)
                rows.push_back(row.batch.toStdString() + " " + row.pur_qty.std_text() + " " +
                               row.amount.std_text());
        return rows;
    };
    EXPECT_THAT(openings({.code = zinc}), ElementsAre("B1 60 1200"));
    EXPECT_THAT(openings({.code = zinc, .unit = QuantityOn::Secondary}), ElementsAre("B1 6 1200"));
    EXPECT_THAT(openings({.code = zinc, .by_invoice_date = true}), ElementsAre("B1 60 1200", "B2 18 360"));
    std::vector<Movement> in_view;
    std::ranges::copy_if(
        shown({.code = zinc, .by_invoice_date = true}, from_10th), std::back_inserter(in_view),
        [&](const Movement& row) { return passes(row, from_10th, company.year().settings.period()); });
    EXPECT_THAT(outline(in_view), ElementsAre("OS 60 0 60", "OS 18 0 78"));
    EXPECT_THAT(openings({.code = maker, .group = true, .items = {zinc}}), ElementsAre("B1 6 1200"))
        << "100 less 10 short and 30 sold, in cases";
}

/// Over a generated year, every item's ledger ends where the stock statement ends. The statement takes sales
/// without a batch off the stock, which the ledger does only where the company says so; and a batch's
/// opening knows nothing of the sales without a batch before it, so a filtered ledger ends above the
/// statement by those.
TEST(WholeYear, EveryLedgerClosesOnTheStockStatement) {
    TestCompany company;
    samples::make_small_year(company.db());
    company.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    const Year year = company.year();
    const Period whole = year.settings.period();
    const QDate mid_year = day("2025-10-01");
    const stock::Statement statement =
        stock::item_statement(year, {.period = whole, .companies = stock::all_companies(company.db())});
    const stock::Statement from_mid = stock::item_statement(
        year, {.period = {mid_year, whole.to}, .companies = stock::all_companies(company.db())});
    std::map<int, Decimal> opening_mid;
    for (const stock::StatementRow& item : from_mid.items)
        opening_mid[item.item_code] = item.op_qnt;

    const auto check = [&](QuantityOn unit, Decimal per_unit) {
        int checked = 0;
        for (const stock::StatementRow& item : statement.items) {
            const Request request{.code = item.item_code, .unit = unit};
            const std::string name = item.item_name.toStdString();
            std::vector<Movement> rows = get_data(year, request);
            if (rows.empty())
                continue;
            const Decimal closing = (item.cl_qnt / per_unit).round(2);
            std::vector<Movement> whole_rows = rows;
            ledger_filter(year, request, false, {}, whole_rows);
            EXPECT_EQ(get_bal(whole_rows).balance.round(2), closing) << name;

            std::vector<Movement> later = rows;
            const Filter filter{.from = mid_year};
            ledger_filter(year, request, false, filter, later);
            const Totals totals =
                get_bal(later, [&](const Movement& row) { return passes(row, filter, whole); });
            EXPECT_EQ(totals.opening.round(2), (opening_mid[item.item_code] / per_unit).round(2)) << name;
            Decimal unbatched_before;
            for (const Movement& row : rows)
                if (row.tran_nat == "Sale" && row.p_rec_no == 0 && row.tdate < mid_year)
                    unbatched_before += row.iss_qty;
            EXPECT_EQ(totals.balance.round(2), (closing + unbatched_before).round(2)) << name;

            std::vector<Movement> register_rows = rows;
            const auto days = stock_register(year, register_rows);
            EXPECT_EQ(std::prev(days.end(), 2)->closing.round(2), closing) << name;
            ++checked;
        }
        return checked;
    };
    EXPECT_GT(check(QuantityOn::Primary, 1), 5);

    // Ten to a case on every line: the secondary unit divides both sides by ten.
    for (const char* table : {"purch1", "bpurch1", "c_order1", "bsales1", "return2"})
        company.db().exec(std::string("UPDATE ") + table + " SET casesize = '10'");
    EXPECT_GT(check(QuantityOn::Secondary, 10), 5);
}

/// The category report reads a category that holds most items in one way and a smaller one in another; both
/// must list exactly the rows of the category's items. With every item of a generated year in one category,
/// a category of two items in three (read the first way) and one of a third (the second way) must each list
/// the whole category's rows of their own items, in the same order.
TEST(WholeYear, TheCategoryReportGivesTheSameRowsHoweverItReadsThem) {
    TestCompany company;
    samples::make_small_year(company.db());
    samples::Books books{company.db()};
    const Year year = company.year();
    const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    const auto shown = [&](ReportType type) {
        std::vector<QStringList> lines;
        for (const Movement& row :
             get_data(year, {.type = type, .code = category, .sale_purchase = SalePurchase::Both}))
            lines.push_back({row.tran_nat, row.tdate.toString(Qt::ISODate), row.doc_no, row.name_addr,
                             row.dlno, row.item_name, row.batch, row.exp_dt, row.mfg_name, row.doc_name,
                             row.quantity.std_text().c_str(), row.amount.std_text().c_str(),
                             QString::number(row.p_rec_no), row.eff_stock ? "Y" : "N",
                             row.cancelled ? "X" : ""});
        return lines;
    };
    company.db().exec("UPDATE product1 SET type_code = ? WHERE grp_prod = 'P'", {category});
    const std::vector<QStringList> whole = shown(ReportType::CategoryReport);
    ASSERT_GT(whole.size(), 20U);
    EXPECT_EQ(shown(ReportType::PrescriptionRegister), whole);

    for (const char* kept_items : {"item_code % 3 <> 0", "item_code % 3 = 0"}) {
        company.db().exec("UPDATE product1 SET type_code = IF(" + std::string(kept_items) +
                              ", ?, 0) WHERE grp_prod = 'P'",
                          {category});
        const std::vector<QString> kept =
            company.db().all<QString>("SELECT item_name FROM product1 WHERE type_code = ?", {category});
        std::vector<QStringList> of_kept;
        std::ranges::copy_if(whole, std::back_inserter(of_kept),
                             [&](const QStringList& line) { return std::ranges::count(kept, line[5]) > 0; });
        ASSERT_FALSE(of_kept.empty()) << kept_items;
        ASSERT_LT(of_kept.size(), whole.size()) << kept_items;
        EXPECT_EQ(shown(ReportType::CategoryReport), of_kept) << kept_items;
    }
}

/// Asha bought 6 and 4 more on bills since cancelled, and sent back 2 and 1 more on a return since cancelled:
/// the summary sells 6 on one bill and takes back 2 on one return, as the detail's live rows do (it sold 10
/// on two and took back 3 on two, the cancelled documents counted).
TEST_F(Views, ThePartySummaryLeavesCancelledDocumentsOut) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    const auto bill = books.sale(party, "2025-05-02").line(zinc, 6, 30).from(batch).save();
    books.cancel(books.sale(party, "2025-05-03").line(zinc, 4, 30).from(batch).save());
    books.sale_return(party, "2025-05-04").line(zinc, 2, 30).from(bill.lines[0]).save();
    books.cancel(books.sale_return(party, "2025-05-05").line(zinc, 1, 30).from(bill.lines[0]).save());

    const auto rows = ledger({.type = ReportType::PartySalePurchase, .code = party});
    ASSERT_EQ(rows.size(), 4u) << "the detail lists every document";
    std::vector<std::string> lines;
    for (const PartySummary& group : summarise_by_party(rows))
        lines.push_back(QString("%1 %2 %3 %4")
                            .arg(group.tran_nat.trimmed())
                            .arg(group.no_of_rec)
                            .arg(group.pur_qty.text(), group.iss_qty.text())
                            .toStdString());
    EXPECT_THAT(lines, testing::UnorderedElementsAre("Sale 1 0 6", "Sl.Ret. 1 2 0"));
}

/// Goods returned on a bill or inside a purchase are part of it: once the document is cancelled (the bill by
/// another program's mark) they are cancelled with it, in the summary and the statistics as in the rows.
/// Asha buys 6 and 4 with 1 returned on the second bill, which is cancelled, and returns 2 on a return of
/// their own; the supplier sells 20, and 5 more with 2 sent back inside, cancelled.
TEST_F(Views, ThePartySummaryLeavesOutGoodsKeptOnCancelledDocuments) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    const auto bill = books.sale(party, "2025-05-02").line(zinc, 6, 30).from(batch).save();
    const auto second =
        books.sale(party, "2025-05-03").line(zinc, 4, 30).from(batch).line(zinc, 1, 30).returned().save();
    books.sale_return(party, "2025-05-04").line(zinc, 2, 30).from(bill.lines[0]).save();
    company.db().exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {second.key});
    books.cancel(
        books.purchase(supplier, "2025-05-05").line(zinc, 5, 20).line(zinc, 2, 20).returned().save());

    const auto summed = [&](int code) {
        std::vector<std::string> lines;
        for (const PartySummary& group :
             summarise_by_party(ledger({.type = ReportType::PartySalePurchase, .code = code})))
            lines.push_back(QString("%1 %2 %3 %4")
                                .arg(group.tran_nat.trimmed())
                                .arg(group.no_of_rec)
                                .arg(group.pur_qty.text(), group.iss_qty.text())
                                .toStdString());
        return lines;
    };
    EXPECT_THAT(summed(party), testing::UnorderedElementsAre("Sale 1 0 6", "Sl.Ret. 1 2 0"));
    EXPECT_THAT(summed(supplier), testing::UnorderedElementsAre("Purchase 1 20 0"));
    std::vector<std::string> natures;
    for (const StatisticsRow& nature : statistics(ledger_of(zinc)))
        natures.push_back(QString("%1 %2 %3")
                              .arg(nature.nature.trimmed())
                              .arg(nature.documents)
                              .arg(nature.quantity.text())
                              .toStdString());
    EXPECT_THAT(natures, testing::UnorderedElementsAre("Purchase 1 20", "Sale 1 6", "Sl.Ret. 1 2"));
}

/// Zinc opens with 10 of OLD, 5 of NEW come on 02/05 and 8 go on 06/05. Filtered from 03/05 the ledger opens
/// with the two batches, 10 and 5, and sells 8: the sheet lists those three rows, receives 15, issues 8 and
/// closes at 7, as the grid does. The purchase of 02/05 stands in the openings, not beside them as well.
TEST_F(Views, TheSheetListsTheRowsInViewUnderTheirOpenings) {
    books.opening_stock().line(zinc, 10, 20).batch("OLD", "122027", 50).save();
    buy(zinc, "2025-05-02", 5, 20, "NEW");
    books.sale(party, "2025-05-06").line(zinc, 8, 30).save();
    const Year year = company.year();
    goods_ledger::Run run = run_report(year, {.code = zinc}, {.item_name = "Zinc", .item_code = zinc}, 0);
    apply_filter(year, run, {.from = day("2025-05-03")});

    const platform::Workbook book = workbook_of(run, year.settings).book;
    const auto column = [&](const char* title) {
        const auto found = std::ranges::find(book.columns, QString(title), &platform::SheetColumn::title);
        return static_cast<std::size_t>(found - book.columns.begin());
    };
    const auto figure = [](const platform::CellValue& cell) {
        return std::holds_alternative<Decimal>(cell) ? std::get<Decimal>(cell) : Decimal{};
    };
    std::vector<QString> natures;
    Decimal received, issued;
    for (const platform::SheetRow& row : book.rows) {
        natures.push_back(std::get<QString>(row.cells[column("Nature")]).trimmed());
        received += figure(row.cells[column("Received")]);
        issued += figure(row.cells[column("Issued")]);
    }
    EXPECT_THAT(natures, ElementsAre("OS", "OS", "Sale"));
    EXPECT_EQ(received, 15);
    EXPECT_EQ(issued, 8);
    ASSERT_FALSE(book.rows.empty());
    EXPECT_EQ(figure(book.rows.back().cells[column("Balance")]), 7);
}

/// Under a party's condition, or a nature's, the rows reach no stock balance, which the grid and the print
/// leave out: Asha's sale of 8 stands on the sheet with no balance, where it stood at -8, and so do the two
/// purchase rows of 10 and 5 under the nature "Purchase", where they stood at 10 and 15.
TEST_F(Views, TheSheetShowsNoBalanceOfOnePartysOrOneNaturesRows) {
    books.opening_stock().line(zinc, 10, 20).batch("OLD", "122027", 50).save();
    buy(zinc, "2025-05-02", 10, 20, "NEW");
    buy(zinc, "2025-05-04", 5, 20, "NEW");
    books.sale(party, "2025-05-06").line(zinc, 8, 30).save();
    const Year year = company.year();
    goods_ledger::Run run = run_report(year, {.code = zinc}, {.item_name = "Zinc", .item_code = zinc}, 0);
    for (const Filter& filter : {Filter{.ledcode = party}, Filter{.nature = "Purchase"}}) {
        apply_filter(year, run, filter);
        const platform::Workbook book = workbook_of(run, year.settings).book;
        const auto balance = static_cast<std::size_t>(
            std::ranges::find(book.columns, QString("Balance"), &platform::SheetColumn::title) -
            book.columns.begin());
        ASSERT_EQ(book.rows.size(), filter.has_party() ? 1u : 2u);
        for (const platform::SheetRow& row : book.rows)
            EXPECT_TRUE(std::holds_alternative<std::monostate>(row.cells[balance]));
    }
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

TEST_F(Views, TheCategoryReportListsTheBilledSalesWithTheDoctorAndTheMaker) {
    const int category = books.insert("mfg", {{"mfg_name", "Antibiotics"}, {"ent_type", "C"}});
    const int tablet = books.item("Amox", {{"under", maker}, {"type_code", category}});
    const int doctor = books.customer("Dr Rao");
    const int batch = buy(tablet, "2025-05-01", 10, 20);
    const auto bill = books.sale(party, "2025-05-02").line(tablet, 4, 30).from(batch).save();
    books.insert("oth_info",
                 {{"src_type", "S"}, {"ent_type", "SLRF"}, {"src_rec_no", bill.key}, {"data_code", doctor}});
    buy(zinc, "2025-05-03", 5, 20);

    const auto sales = ledger({.type = ReportType::PrescriptionRegister, .code = category});
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].tran_nat, "Sale");
    EXPECT_EQ(sales[0].quantity, 4);
    EXPECT_EQ(sales[0].doc_name, "Dr Rao");
    EXPECT_EQ(sales[0].item_name, "Amox");
    EXPECT_EQ(sales[0].mfg_name, "Veda") << "a batch without a maker shows the item's company";
    EXPECT_EQ(sales[0].name_addr, "Asha Medicals");

    const auto both =
        ledger({.type = ReportType::CategoryReport, .code = category, .sale_purchase = SalePurchase::Both});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].tran_nat, "Pur.");
    EXPECT_EQ(both[1].doc_name, "") << "the category report names no doctor";
}

/// The rows of a category stand by date, side and bill, in whatever order their lines were saved.
TEST_F(Views, ACategorysRowsStandByDateHoweverTheirLinesWereSaved) {
    const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    company.db().exec("UPDATE product1 SET type_code = ? WHERE item_code = ?", {category, zinc});
    const int batch = buy(zinc, "2025-05-01", 50, 20);
    books.sale(party, "2025-05-05").line(zinc, 5, 30).from(batch).set("bill_no", "A/9").save();
    books.sale(party, "2025-05-03").line(zinc, 3, 30).from(batch).set("bill_no", "A/12").save();
    books.sale(party, "2025-05-03").line(zinc, 2, 30).from(batch).set("bill_no", "A/4").save();
    buy(zinc, "2025-05-04", 10, 20);

    std::vector<std::string> order;
    for (const Movement& row :
         ledger({.type = ReportType::CategoryReport, .code = category, .sale_purchase = SalePurchase::Both}))
        order.push_back(row.tran_nat.toStdString() + " " + row.tdate.toString("dd").toStdString() + " " +
                        row.quantity.std_text());
    EXPECT_THAT(order, ElementsAre("Pur. 01 50", "Sale 03 2", "Sale 03 3", "Pur. 04 10", "Sale 05 5"));
}

/// A category read while its connection holds work not yet committed lists that work as it stands: zinc put
/// in the category, bought 50 on 01/05 and sold 5 on 05/05 inside one transaction gives both rows, as the
/// same books committed do.
TEST_F(Views, ACategoryReadInsideATransactionListsWhatItHolds) {
    const db::Transaction open(company.db());
    const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    company.db().exec("UPDATE product1 SET type_code = ? WHERE item_code = ?", {category, zinc});
    const int batch = buy(zinc, "2025-05-01", 50, 20);
    books.sale(party, "2025-05-05").line(zinc, 5, 30).from(batch).save();

    std::vector<std::string> order;
    for (const Movement& row :
         ledger({.type = ReportType::CategoryReport, .code = category, .sale_purchase = SalePurchase::Both}))
        order.push_back(row.tran_nat.toStdString() + " " + row.tdate.toString("dd").toStdString() + " " +
                        row.quantity.std_text());
    EXPECT_THAT(order, ElementsAre("Pur. 01 50", "Sale 05 5"));
}

/// A sale line that drew first without a batch, then on two batches, is one row of all it drew, under the
/// first batch that it drew on.
TEST_F(Views, ACategorySaleRowTakesTheFirstBatchItsLineDrewOn) {
    const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    company.db().exec("UPDATE product1 SET type_code = ? WHERE item_code = ?", {category, zinc});
    const int first = buy(zinc, "2025-05-01", 10, 20, "B1");
    const int second = buy(zinc, "2025-05-01", 10, 20, "B2");
    const auto bill = books.sale(party, "2025-05-02").line(zinc, 4, 30).from(first).save();
    const int line = bill.lines[0];
    company.db().exec("UPDATE bsales1 SET batch = '', exp_dt = '' WHERE s_rec_no = ?", {line});
    company.db().exec("DELETE FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = ?", {line});
    company.db().exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', ?, 0, 1), "
                      "('S', ?, ?, 1), ('S', ?, ?, 2)",
                      {line, line, second, line, first});
    const auto rows = ledger({.type = ReportType::CategoryReport, .code = category});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].quantity, 4);
    EXPECT_EQ(rows[0].p_rec_no, second);
    EXPECT_EQ(rows[0].batch, "B2");
}

/// A category of two items lists each billed purchase line under its bill and each billed sale line with all
/// that it drew, and nothing of another category, a purchase return bill or a sale on one side only: cough
/// syrup bought 10 and sold 4 and 3, cold syrup bought 20 (and 2 on a cancelled bill) and sold 6 in two
/// draws.
TEST_F(Views, ACategoryListsEachLineOfItsItemsWithItsBillAndAllItDrew) {
    const int category = books.insert("mfg", {{"mfg_name", "Syrups"}, {"ent_type", "C"}});
    const int cough = books.item("Cough Syrup", {{"under", maker}, {"type_code", category}});
    const int cold = books.item("Cold Syrup", {{"under", maker}, {"type_code", category}});
    const auto bought = books.purchase(supplier, "2025-05-01")
                            .line(cough, 10, 20)
                            .batch("C1", "122027", 50)
                            .line(cold, 20, 20)
                            .batch("K1", "082026", 40)
                            .set("invno", "V/101")
                            .save();
    const int c1 = bought.lines[0], k1 = bought.lines[1];
    const int zinc_batch = buy(zinc, "2025-05-01", 30, 20);
    const auto returned = books.purchase(supplier, "2025-05-04")
                              .line(cough, 5, 20)
                              .batch("C2", "122027", 50)
                              .set("invno", "V/102")
                              .save();
    const auto cancelled = books.purchase(supplier, "2025-05-04")
                               .line(cold, 2, 20)
                               .batch("K2", "082026", 40)
                               .set("invno", "V/103")
                               .save();
    company.db().exec("UPDATE bpurchase SET inv_type = 'R' WHERE pno = ?", {returned.key});
    for (const char* header : {"purchase", "bpurchase"})
        company.db().exec(std::string("UPDATE ") + header + " SET inv_stat = 'X' WHERE pno = ?",
                          {cancelled.key});
    books.sale(party, "2025-05-02")
        .line(cough, 4, 30)
        .from(c1)
        .line(cold, 6, 30)
        .from(k1, 2)
        .from(k1, 4)
        .line(zinc, 3, 30)
        .from(zinc_batch)
        .set("bill_no", "A/1")
        .save();
    books.sale(party, "2025-05-03").line(cough, 3, 30).from(c1).set("bill_no", "A/2").save();
    books.sale(party, "2025-05-03").line(cough, 1, 30).from(c1).unbilled().save();

    const auto rows =
        ledger({.type = ReportType::CategoryReport, .code = category, .sale_purchase = SalePurchase::Both});
    std::vector<std::string> listed;
    std::map<QString, std::pair<Decimal, Decimal>> by_item; // bought, sold
    for (const Movement& row : rows) {
        listed.push_back(QString("%1 %2 %3 %4 %5 %6 %7 %8%9")
                             .arg(row.tran_nat, row.tdate.toString("dd"), row.doc_no, row.ledname,
                                  row.item_name, row.quantity.text(), row.batch, row.exp_dt,
                                  row.cancelled ? " X" : "")
                             .toStdString());
        (row.tran_type == 1 ? by_item[row.item_name].first : by_item[row.item_name].second) += row.quantity;
    }
    EXPECT_THAT(listed, ElementsAre("Pur. 01 V/101 Veda Labs Cough Syrup 10 C1 12/2027",
                                    "Pur. 01 V/101 Veda Labs Cold Syrup 20 K1 08/2026",
                                    "Sale 02 A/1 Asha Medicals Cough Syrup 4 C1 12/2027",
                                    "Sale 02 A/1 Asha Medicals Cold Syrup 6 K1 08/2026",
                                    "Sale 03 A/2 Asha Medicals Cough Syrup 3 C1 12/2027",
                                    "Pur. 04 V/103 Veda Labs Cold Syrup 2 K2 08/2026 X"));
    EXPECT_EQ(by_item["Cough Syrup"], std::pair(Decimal(10), Decimal(7)));
    EXPECT_EQ(by_item["Cold Syrup"], std::pair(Decimal(22), Decimal(6)));
    EXPECT_EQ(by_item.size(), 2u);
}

/// The net value's texts are rounded to two places and its number columns added as they stand: 100.01 less
/// 10.00 and 1.2345, with 5.5555, less 0.01, with 2.25 and 3.33, is 99.901; half the line drawn carries half.
TEST_F(Views, ASaleRowCarriesItsLinesNetValueInTheCategoryReportAsInTheLedger) {
    const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    company.db().exec("UPDATE product1 SET type_code = ? WHERE item_code = ?", {category, zinc});
    const int batch = buy(zinc, "2025-05-01", 10, 20);
    const auto bill = books.sale(party, "2025-05-02").line(zinc, 4, 30).from(batch).save();
    company.db().exec(
        "UPDATE bsales1 SET prd_amt = '100.005', disc_per_amt = '10.004', disc_amt = 1.2345, "
        "vat_amt = 5.5555, scm_amt = '0.005', cst_amt = '2.25', igst_amt = 3.33 WHERE s_rec_no = ?",
        {bill.lines[0]});
    const auto rows = ledger({.type = ReportType::CategoryReport, .code = category});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].amount, Decimal("99.901"));

    request_side = Side::B;
    const auto sales = ledger_of(zinc);
    const auto sale = std::ranges::find(sales, QString("Sale"), &Movement::tran_nat);
    ASSERT_NE(sale, sales.end());
    EXPECT_EQ(sale->amount, Decimal("99.901"));

    company.db().exec("UPDATE c_order3 SET quantity = 2 WHERE s_rec_no = ?", {bill.lines[0]});
    EXPECT_EQ(ledger({.type = ReportType::CategoryReport, .code = category})[0].amount, Decimal("49.9505"));
}

/// Loose units count as packs by their box size in the party report and the category report, as in the
/// ledger: 10 packs, 2 free and 5 loose units of 10 to a pack are 12.5; a retail sale of 24 units of 12 is 2.
TEST_F(Views, LooseUnitsArePacksInThePartyAndCategoryReports) {
    const int category = books.insert("mfg", {{"mfg_name", "Tonics"}, {"ent_type", "C"}});
    company.db().exec("UPDATE product1 SET type_code = ? WHERE item_code = ?", {category, zinc});
    const int batch = books.purchase(supplier, "2025-05-01")
                          .line(zinc, 10, 20)
                          .free(2)
                          .batch("B1")
                          .set_line("l_qnt", 5)
                          .set_line("boxsize", 10)
                          .save()
                          .lines[0];
    books.sale(party, "2025-05-02").retail().line(zinc, 24, 20).from(batch).set_line("boxsize", 12).save();

    const auto bought = ledger({.type = ReportType::PartySalePurchase, .code = supplier});
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].pur_qty, Decimal("12.5"));
    const auto sold = ledger({.type = ReportType::PartySalePurchase, .code = party});
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].iss_qty, 2);
    const auto listed = ledger({.type = ReportType::CategoryReport,
                                .code = category,
                                .unit = QuantityOn::Secondary,
                                .sale_purchase = SalePurchase::PurchaseOnly});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].quantity, Decimal("12.5")) << "an empty case size counts one";
}

TEST_F(Views, ThePartyReportNamesTheItemWhereTheLedgerNamesTheParty) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    const auto bill = books.sale(party, "2025-05-02").line(zinc, 6, 30).from(batch).save();
    books.sale_return(party, "2025-05-03").line(zinc, 2, 30).from(bill.lines[0]).save();
    books.sale(party, "2025-05-04").line(zinc, 1, 30).estimate().unbilled().save();

    const auto rows = ledger({.type = ReportType::PartySalePurchase, .code = party});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].ledname, "Zinc");
    EXPECT_EQ(rows[0].ledcode, zinc);
    EXPECT_EQ(rows[1].tran_nat, "Sl.Ret.");
    EXPECT_EQ(rows[1].pur_qty, 2);
    EXPECT_TRUE(rows[2].doc_no.startsWith("S.No.")) << rows[2].doc_no.toStdString();
    EXPECT_TRUE(rows[2].doc_no.endsWith("(E)"));
    EXPECT_FALSE(rows[2].eff_stock);
    const auto summary = summarise_by_party(rows);
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].no_of_rec + summary[1].no_of_rec, 3);
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

/// Another program corrects stock by taking 30 of zinc's A out on a line of no bill, which its correction row
/// names; A, 100 in cases of 10, was bought by branch 2 on 01/04 and sold 20 of on 10/04. The correction
/// stands before every document of the year, so every register opens the year's first day at -30 (-3 cases),
/// receives 100 (10) to close it at 70 (7), and closes at 70 - 20 = 50 (5) from 10/04, where the ledger and
/// the statement close; a company's run counts in cases, and branch 1 holds none of it. Its month's total
/// holds the receipt and the sale alone. Side B counts the correction too, as the batch's twin and the item's
/// side B stock do, and so does its statement of its own sales. The registers took the correction for nothing
/// and closed at 80 (8), and so did side B's ledger and its statement of its own sales.
TEST_F(Views, TheRegistersCountACorrectionOfNoBillWhereTheLedgerAndTheStatementCountIt) {
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    const int a = books.purchase(supplier, "2025-04-01")
                      .branch(2)
                      .line(zinc, 100, 20)
                      .batch("A", "122027", 50)
                      .set_line("casesize", "10")
                      .set_line("case_qnt", 10)
                      .save()
                      .lines[0];
    books.sale(party, "2025-04-10")
        .branch(2)
        .line(zinc, 20, 30)
        .from(a)
        .set_line("casesize", "10")
        .set_line("case_qnt", 2)
        .save();
    books.take_out_by_correction(
        a, 30, {{"item_code", zinc}, {"batch", "A"}, {"boxsize", 1}, {"casesize", "10"}, {"case_qnt", 3}});
    const QDate first = day("2025-04-01");
    ASSERT_EQ(company.year().settings.inf.finyr, first);

    struct Case {
        const char* what;
        Request request;
        Decimal opening, first_closing, closing;
        Side side = Side::A;
    };
    const Case cases[] = {
        {"packs", {.code = zinc}, -30, 70, 50},
        {"cases", {.code = zinc, .unit = QuantityOn::Secondary}, -3, 7, 5},
        {"fixed cases", {.code = zinc, .unit = QuantityOn::FixedSecondary}, -3, 7, 5},
        {"branch 2", {.code = zinc, .br_code = 2}, -30, 70, 50},
        {"branch 1", {.code = zinc, .br_code = 1}, 0, 0, 0},
        {"the maker's items", {.code = maker, .group = true, .items = {zinc}}, -3, 7, 5},
        {"side B", {.code = zinc}, -30, 70, 50, Side::B},
        {"side B in cases", {.code = zinc, .unit = QuantityOn::Secondary}, -3, 7, 5, Side::B},
    };
    for (const Case& c : cases)
        for (const ReportType type : {ReportType::StockRegister, ReportType::MinesRegister}) {
            const bool mines = type == ReportType::MinesRegister;
            SCOPED_TRACE(std::string(c.what) + (mines ? " mines" : " stock"));
            Request request = c.request;
            const Year year = company.year(c.side);
            const goods_ledger::Run ledger_run = run_report(year, request, {.item_code = zinc}, 3);
            request.type = type;
            const goods_ledger::Run run = run_report(year, request, {.item_code = zinc}, 3);
            const auto day_row = [&](QDate date) {
                return std::ranges::find_if(
                    run.registers, [&](const RegisterRow& row) { return row.show_date && row.date == date; });
            };
            const auto first_day = day_row(first);
            if (c.request.br_code == 1 && mines) {
                EXPECT_TRUE(run.registers.empty());
                continue;
            }
            ASSERT_NE(first_day, run.registers.end());
            EXPECT_EQ(first_day->opening, c.opening);
            EXPECT_EQ(first_day->closing, c.first_closing);
            const auto last_day = std::find_if(run.registers.rbegin(), run.registers.rend(),
                                               [](const RegisterRow& row) { return row.show_date; });
            EXPECT_EQ(last_day->closing, c.closing);
            EXPECT_EQ(ledger_run.totals.balance, c.closing) << "the ledger";
            const auto april = std::ranges::find_if(run.registers, [](const RegisterRow& row) {
                return !row.show_date && row.date.month() == 4;
            });
            ASSERT_NE(april, run.registers.end());
            EXPECT_EQ(april->received, c.first_closing - c.opening);
            EXPECT_EQ(april->sale, c.first_closing - c.closing);
            if (c.opening == 0)
                continue;
            // The print lists the first day as the grid does.
            platform::Printout out;
            print_ledger(out,
                         shown_report(run, year.settings, run.rows_in_view(year.settings.period()), nullptr),
                         printed_columns(default_columns(type), figure_columns()));
            const QString date = dmy_short(first);
            const auto printed = std::ranges::find_if(out.lines(), [&](const platform::PrintLine& row) {
                return row.text().trimmed().startsWith(date);
            });
            ASSERT_NE(printed, out.lines().end());
            const QStringList figures = printed->text().trimmed().split(' ', Qt::SkipEmptyParts);
            ASSERT_GE(figures.size(), 2);
            EXPECT_EQ(Decimal::parse(figures[1].toStdString()).value_or(Decimal(999)), c.opening)
                << printed->text().toStdString();
        }
    const stock::Statement statement = stock::item_statement(
        company.year(), {.period = company.year().settings.period(), .companies = stock::all_companies(db)});
    ASSERT_EQ(statement.items.size(), 1u);
    EXPECT_EQ(statement.items[0].cl_qnt, 50) << "the statement";
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    const Year side_b = company.year(Side::B);
    EXPECT_EQ(stock::item_statement(
                  side_b, {.period = side_b.settings.period(), .companies = stock::all_companies(db)})
                  .items.at(0)
                  .cl_qnt,
              50)
        << "side B's statement of its own sales";
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

/// Another program's correction that found no batch takes 4 of zinc out on a line of no bill, which its
/// correction row names: where sales without a batch count, it stands before every document of the year, so
/// that with A's 10 bought on 10/04 the ledger opens the year at -4, as NEW -4, and from 01/05 at 6, and the
/// ledger, the statement and the register close at 6; where they do not count, every one of them stands at
/// 10. The ledger left the correction out, opening at 0 and closing at 10, and from 01/05 opened without it.
TEST_F(Views, ACorrectionThatFoundNoBatchCountsWhereSalesWithoutABatchCount) {
    db::Connection& db = company.db();
    buy(zinc, "2025-04-10", 10, 20, "A");
    books.take_out_by_correction(0, 4, {{"item_code", zinc}, {"batch", "NEW"}, {"boxsize", 1}});
    for (const bool counted : {true, false}) {
        SCOPED_TRACE(counted ? "counted" : "not counted");
        db.exec("UPDATE ac_dbf SET est_eff_stk_rpt = ?", {counted ? 'Y' : 'N'});
        const Decimal closing = counted ? 6 : 10;
        const goods_ledger::Run whole = run_report(company.year(), {.code = zinc}, {.item_code = zinc}, 3);
        EXPECT_EQ(whole.totals.opening, counted ? -4 : 0);
        EXPECT_EQ(whole.totals.balance, closing);
        goods_ledger::Run from_may = whole;
        apply_filter(company.year(), from_may, {.from = day("2025-05-01")});
        EXPECT_EQ(from_may.totals.opening, closing);
        EXPECT_EQ(from_may.totals.balance, closing);
        const goods_ledger::Run registered = run_report(
            company.year(), {.type = ReportType::StockRegister, .code = zinc}, {.item_code = zinc}, 3);
        ASSERT_FALSE(registered.registers.empty());
        EXPECT_EQ(registered.registers.front().opening, counted ? -4 : 0);
        EXPECT_EQ(registered.registers.end()[-2].closing, closing);
        const stock::Statement statement =
            stock::item_statement(company.year(), {.period = company.year().settings.period(),
                                                   .companies = stock::all_companies(db)});
        ASSERT_EQ(statement.items.size(), 1u);
        EXPECT_EQ(statement.items[0].cl_qnt, closing);
    }
}

} // namespace
} // namespace goods_ledger

#include "admin/next_year.h"
#include "core/failure.h"
#include "db/schema.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "samples/years.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stockreports/goods_ledger/build.h"
#include "support/faults.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <atomic>
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace admin {
namespace {

using testing::IsEmpty;

struct Closing {
    int ledcode = 0;
    QString org_group;
    Decimal balance; ///< debit above 0
};
DB_ROW(Closing, ledcode, org_group, balance)

/// An account's closing balance worked out from its opening and the documents alone, debit above 0.
std::map<int, Decimal> closing_balances(db::Connection& db, const std::string& groups) {
    const auto turnover = samples::turnover_from_documents(db);
    std::map<int, Decimal> balances;
    for (
        const Closing& account : db.all<Closing>(
            "SELECT ledcode, org_group, IF(opbalnat = 'D', opbal, -opbal) AS balance FROM led_dbf WHERE org_group IN (" +
            groups + ")")) {
        Decimal balance = account.balance;
        if (const auto moved = turnover.find(account.ledcode); moved != turnover.end())
            balance += moved->second.debit - moved->second.credit;
        balances[account.ledcode] = balance;
    }
    return balances;
}

std::map<int, Decimal> openings(db::Connection& db) {
    std::map<int, Decimal> balances;
    for (
        const Closing& account : db.all<Closing>(
            "SELECT l_y_code AS ledcode, org_group, IF(opbalnat = 'D', opbal, -opbal) AS balance FROM led_dbf"
            " WHERE org_group IN ('11', '12', '14', '31', '32')"))
        balances[account.ledcode] = account.balance;
    return balances;
}

struct CarriedLine {
    int l_y_code = 0;
    Decimal quantity;
};
DB_ROW(CarriedLine, l_y_code, quantity)

/// The tables whose rows differ.
std::vector<QString> changed(const std::map<QString, QString>& before,
                             const std::map<QString, QString>& after) {
    std::vector<QString> tables;
    for (const auto& [table, digest] : after)
        if (before.at(table) != digest)
            tables.push_back(table);
    return tables;
}

class NewYear : public testing::Test {
protected:
    NewYear() {
        samples::make_small_year(old_year);
        // What the generated year lacks: a challan on the last day, and a payment and a note from a company
        // of which parts stay unset against bills.
        samples::Books books(old_year);
        supplier = books.supplier("Orbit Pharma");
        const auto bought = books.purchase(supplier, "2025-06-02")
                                .line("Carried Syrup", 40, "50.00", samples::Gst{12})
                                .batch("CS1", "122028")
                                .save();
        batch = bought.batches.front();
        challan = books.sale(books.customer("Last Day Chemists"), "2026-03-31")
                      .line("Carried Syrup", 6, "60.00", samples::Gst{12})
                      .from(batch)
                      .unbilled()
                      .save();
        books.payment(supplier, "2025-07-01", "900.00").settles(bought, "700.00").advance("200.00").save();
        books.credit_note_from(supplier, "2025-08-01", books.expense("Rate Difference"))
            .amount("300.00")
            .advance("300.00")
            .save();
    }

    YearRun run() const {
        YearRun run{test_server(), company.base_name(), TestCompany::ccode, Side::A, true};
        run.free_goods_left = goods_ledger::free_goods_left;
        return run;
    }

    static CarryOptions every_option() {
        return {.challans = true,
                .items = true,
                .balances = true,
                .sale_notes = true,
                .purchase_returns = true,
                .heads = true,
                .stock = true,
                .supplier_notes = true,
                .breakage_returns = true,
                .batch_list = true};
    }

    /// The rows of both years but for the delete journal and the change marks.
    std::map<QString, QString> rows_of(db::Connection& db) {
        auto columns = columns_of(db);
        columns.erase("delete_log");
        for (auto& [table, names] : columns)
            names.removeAll("online_status");
        return row_digests(db, columns);
    }

    TestCompany company;
    db::Connection& old_year = company.db();
    int supplier = 0;
    int batch = 0;
    samples::Saved challan;
};

TEST_F(NewYear, OpensWithTheClosingBalancesAndStockOfTheYearBefore) {
    const CarryResult result = create_next_year(run(), every_option());
    ASSERT_EQ(result.ccode, 2);
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    EXPECT_TRUE(db::database_exists(test_server(), db::company_database(company.base_name(), 2)));
    EXPECT_EQ(company.master().value<QString>("SELECT CONCAT(backcode, ' ', finyr, ' ', finyr1) FROM compinfo"
                                              " WHERE ccode = 2"),
              "1 20260401 20270331");
    EXPECT_EQ(company.master().value<int>("SELECT nextcode FROM compinfo WHERE ccode = 1"), 2);
    EXPECT_EQ(old_year.value<int>("SELECT nextcode FROM compinfo"), 2);

    // Parties, banks and cash open at what their documents leave them.
    const auto expected = closing_balances(old_year, "'11', '12', '14', '31', '32'");
    EXPECT_EQ(openings(next), expected);
    // Every account of the groups that carry a balance opens at its closing balance in the old year's trial
    // balance, and the others open at nothing.
    const Year before = company.year();
    const posting::TrialBalance trial = posting::compute_trial_balance(before, posting::Scope::whole(before));
    const std::string carrying =
        "'11', '12', '13', '14', '15', '16', '17', '18', '21', '23', '24', '25', '31',"
        " '32', '33'";
    int compared = 0;
    for (
        const Closing& account : next.all<Closing>(
            "SELECT l_y_code AS ledcode, org_group, IF(opbalnat = 'D', opbal, -opbal) AS balance FROM led_dbf")) {
        const posting::TrialRow* row = trial.account(account.ledcode);
        const bool carries = carrying.find("'" + account.org_group.toStdString() + "'") != std::string::npos;
        if (!carries || !row) {
            EXPECT_TRUE(account.balance.is_zero()) << account.ledcode;
            continue;
        }
        EXPECT_EQ(account.balance, row->final_dr - row->final_cr) << account.ledcode;
        ++compared;
    }
    EXPECT_GT(compared, 5);

    // A bill-wise party's opening bills are what its splits of the old year leave open of its sales and
    // purchases.
    const std::string open_sales =
        "SELECT CONCAT('S', o.order_no, ' ', o.total - o.cash - COALESCE((SELECT SUM(s.amount) FROM rct_det s"
        " WHERE s.sorc_type = 'S' AND s.sorc_rec = o.order_no), 0) - COALESCE((SELECT SUM(r.amount) FROM return1 r"
        " WHERE r.salepur = 'J' AND r.with_bill <> 'Y' AND r.status <> 'X' AND r.ledcode = o.ledcode"
        " AND r.order_no = o.order_no), 0)) AS bill"
        " FROM c_order o JOIN led_dbf l USING (ledcode) WHERE l.balmthd = 'B' AND l.org_group = '32'"
        " AND o.bil_status <> 'X' AND l.opbalnat <> 'C' HAVING bill NOT LIKE '% 0.00' AND bill NOT LIKE '% -%'"
        " UNION ALL SELECT CONCAT('P', p.pno, ' ', p.invval - p.cash - COALESCE((SELECT SUM(s.amount) FROM rct_det s"
        " WHERE s.sorc_type = 'P' AND s.sorc_rec = p.pno), 0)) AS bill FROM purchase p JOIN led_dbf l"
        " USING (ledcode) WHERE l.balmthd = 'B' AND l.org_group = '31' AND p.inv_type <> 'G' AND p.inv_stat <> 'X'"
        " HAVING bill NOT LIKE '% 0.00' AND bill NOT LIKE '% -%' ORDER BY 1";
    const auto carried_bills = next.all<QString>(
        "SELECT CONCAT(l_y_code, ' ', amount) FROM op_date WHERE l_y_code REGEXP '^[SP]' ORDER BY 1");
    EXPECT_FALSE(carried_bills.empty());
    EXPECT_EQ(carried_bills, old_year.all<QString>(open_sales));

    // Each batch opens with what the year before left of it.
    EXPECT_THAT(samples::stock_faults(next), IsEmpty());
    EXPECT_THAT(samples::ledger_faults(next), IsEmpty());
    // Every figure of what is settled agrees with the new year's splits, a carried return's among them: what
    // the old year set against it stays in that year.
    EXPECT_THAT(samples::settlement_faults(next), IsEmpty());
    EXPECT_THAT(samples::serial_faults(next), IsEmpty());
    const auto closing = samples::stock_from_documents(old_year).batches;
    std::map<int, Decimal> carried;
    for (const CarriedLine& line : next.all<CarriedLine>(
             "SELECT f.l_y_code, p.quantity FROM l_y_file f JOIN purch1 p ON p.p_rec_no = f.curr_rec"
             " WHERE f.ent_type = 'P1'"))
        carried[line.l_y_code] = line.quantity;
    std::map<int, Decimal> left;
    for (const auto& [line, stock] : closing)
        if (stock.packs > Decimal())
            left[line] = stock.packs;
    EXPECT_EQ(carried, left);

    // The challan has left the old year and draws again, on the opening line of its batch.
    EXPECT_FALSE(old_year.exists("SELECT 1 FROM c_order WHERE order_no = ?", {challan.key}));
    EXPECT_EQ(next.value<QString>(
                  "SELECT CONCAT(o.date, ' ', o.s_no, ' ', d.quantity, ' ', d.p_rec_no = f.curr_rec)"
                  " FROM c_order o JOIN c_order1 l USING (order_no) JOIN c_order3 d"
                  " ON d.s_rec_no = l.s_rec_no JOIN l_y_file f ON f.ent_type = 'P1' AND"
                  " f.l_y_code = ?",
                  {batch}),
              "20260401 1 6.000 1");
    EXPECT_EQ(carried.at(batch), Decimal(40));

    // The payment and the note come over at what is left of them, as documents of the old year.
    EXPECT_EQ(
        next.all<QString>("SELECT CONCAT(d.date, ' ', d.amount, ' ', s.sorc_type, ' ', s.amount) FROM draft d"
                          " JOIN rct_det s ON s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no"),
        std::vector<QString>{"20250701 200.00 A 200.00"});
    EXPECT_EQ(next.all<QString>("SELECT CONCAT(r.amount, ' ', r.adj_amt, ' ', s.amount) FROM return1 r"
                                " JOIN rct_det s ON s.vrec_type = 'R' AND s.v_rec_no = r.return_no"
                                " WHERE r.salepur = 'L'"),
              std::vector<QString>{"300.00 300.00 300.00"});
}

TEST_F(NewYear, CarryingAgainWithNothingChangedChangesNoRow) {
    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    const auto old_rows = rows_of(old_year);
    const auto new_rows = rows_of(next);

    YearRun again = run();
    again.ccode = 2;
    carry_again(again, every_option());
    EXPECT_THAT(changed(old_rows, rows_of(old_year)), IsEmpty());
    EXPECT_THAT(changed(new_rows, rows_of(next)), IsEmpty());
}

} // namespace
} // namespace admin

namespace admin {
namespace {

TEST_F(NewYear, ARunThatFailsAtItsEndLeavesBothYearsAsTheyWere) {
    const auto before = rows_of(old_year);
    const auto master_before = row_digests(company.master(), columns_of(company.master()));
    // The master database no longer lists the open year, which the last step needs.
    company.master().exec("UPDATE compinfo SET ccode = 9 WHERE ccode = 1");

    EXPECT_THROW(create_next_year(run(), every_option()), Failure);
    company.master().exec("UPDATE compinfo SET ccode = 1 WHERE ccode = 9");
    EXPECT_FALSE(db::Connection(test_server())
                     .exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?",
                             {db::company_database(company.base_name(), 2)}));
    EXPECT_THAT(changed(before, rows_of(old_year)), IsEmpty());
    EXPECT_EQ(row_digests(company.master(), columns_of(company.master())), master_before);
    EXPECT_TRUE(old_year.exists("SELECT 1 FROM c_order WHERE order_no = ?", {challan.key}));
}

/// How a run in a process of its own ended.
enum class Ending { cut_off, failed, ran_through };

/// Runs a new year (or carrying again) in a process of its own which, before the statement numbered `victim`
/// (counted from 0 over the run's connections), ends at once as if killed, or has that statement fail. With
/// no victim the process ends before the commit that decides the run, and tells the number of that statement
/// in `last`: the old year's for a new year (its second connection), the receiving year's for carrying again
/// (its first).
Ending run_apart(const YearRun& run, const CarryOptions& options, int victim, bool kill, int* last = nullptr,
                 CarryResult (*work)(const YearRun&, const CarryOptions&) = create_next_year) {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The run may work on two connections at once, each on a thread of its own, so the count is shared
        // safely and each statement takes its number once.
        std::atomic<int> count = 0;
        std::atomic<bool> told = false;
        int made = 0;
        YearRun watched = run;
        watched.watch = [&](db::Connection& db) {
            const bool is_decisive = made++ == (work == create_next_year ? 1 : 0);
            db.before_statement = [&, is_decisive](std::string_view sql) {
                const bool last_commit = victim < 0 && is_decisive && sql == "COMMIT";
                const int number = last_commit ? count.load() : count++;
                // From the victim on every statement fails, as they would on a broken connection.
                if ((victim >= 0 && number >= victim) || last_commit) {
                    const int reached = last_commit ? number : victim;
                    if (!told.exchange(true) &&
                        (write(channel[1], &reached, sizeof reached) != sizeof reached || kill ||
                         last_commit))
                        _exit(0);
                    throw db::Error(0, injected_fault);
                }
            };
        };
        try {
            work(watched, options);
        } catch (const db::Error&) {
            _exit(1);
        }
        _exit(2);
    }
    close(channel[1]);
    int reached = -1;
    const bool told = read(channel[0], &reached, sizeof reached) == sizeof reached;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (last)
        *last = reached;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 2)
        return Ending::ran_through;
    EXPECT_TRUE(told);
    return code == 1 ? Ending::failed : Ending::cut_off;
}

TEST_F(NewYear, ARunKilledOrFailingAtAnyPointLeavesNoHalfYear) {
    const auto before = rows_of(old_year);
    const auto master_before = row_digests(company.master(), columns_of(company.master()));
    const QString name = db::company_database(company.base_name(), 2);
    const auto left_as_it_was = [&](const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_THAT(changed(before, rows_of(old_year)), IsEmpty());
        EXPECT_EQ(row_digests(company.master(), columns_of(company.master())), master_before);
        EXPECT_FALSE(db::database_exists(test_server(), name));
    };

    int last = 0;
    ASSERT_EQ(run_apart(run(), every_option(), -1, true, &last), Ending::cut_off);
    left_as_it_was("cut off before the last commit");
    ASSERT_GT(last, 20);
    // Points all along the run, and each of the statements that end it.
    std::vector<int> victims;
    for (int step = 1; step <= 8; ++step)
        victims.push_back(last * step / 9);
    for (int before_last = 3; before_last >= 1; --before_last)
        victims.push_back(last - before_last);
    for (const int victim : victims)
        for (const bool kill : {true, false}) {
            if (!kill && victim % 2 == 1 && victim < last - 3)
                continue;
            const Ending ending = run_apart(run(), every_option(), victim, kill);
            EXPECT_EQ(ending, kill ? Ending::cut_off : Ending::failed) << victim;
            left_as_it_was((kill ? "killed before statement " : "failed at statement ") +
                           std::to_string(victim));
            if (!kill) {
                EXPECT_FALSE(
                    db::Connection(test_server())
                        .exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?", {name}));
            }
        }

    // A run through after all that makes the whole year.
    ASSERT_EQ(run_apart(run(), every_option(), last + 1, true), Ending::ran_through);
    EXPECT_TRUE(db::database_exists(test_server(), name));
    EXPECT_EQ(company.master().value<int>("SELECT backcode FROM compinfo WHERE ccode = 2"), 1);
    EXPECT_EQ(old_year.value<int>("SELECT nextcode FROM compinfo"), 2);
    EXPECT_FALSE(old_year.exists("SELECT 1 FROM c_order WHERE order_no = ?", {challan.key}));
}

/// The old year with a twin in the transfer family, which shares its base name: the twin holds the old year's
/// items and accounts under the same keys, and every row names its copy on the other side.
struct NewYearWithTwin : NewYear {
    NewYearWithTwin() {
        const std::string old_name = db::quoted_name(company.base_name() + "1");
        for (const char* table : {"product1", "led_dbf"}) {
            twin.exec(std::string("DELETE FROM ") + table);
            twin.exec(std::string("INSERT INTO ") + table + " SELECT * FROM " + old_name + "." + table);
        }
        for (db::Connection* db : {&old_year, &twin}) {
            db->exec("UPDATE product1 SET tag_id = item_code");
            db->exec("UPDATE led_dbf SET tag_id = ledcode");
        }
        old_year.exec("UPDATE purch1 SET tag_id = p_rec_no");
        old_year.exec("UPDATE compinfo SET trnf_code = 7");
    }

    YearRun twin_run() const {
        YearRun with_twin = run();
        with_twin.transfer_base = company.base_name();
        return with_twin;
    }

    db::Connection& twin = company.add_company(7, {day("2025-04-01"), day("2026-03-31")}, "Twin Traders");
};

TEST_F(NewYearWithTwin, GetsATwinThatHoldsWhatTheStepsCarry) {
    // Cut off before its last commit, the run leaves neither the year nor its twin.
    const auto twin_before = rows_of(twin);
    ASSERT_EQ(run_apart(twin_run(), every_option(), -1, true), Ending::cut_off);
    EXPECT_FALSE(db::database_exists(test_server(), db::company_database(company.base_name(), 9)));
    EXPECT_THAT(changed(twin_before, rows_of(twin)), IsEmpty());

    const CarryResult result = create_next_year(twin_run(), every_option());
    // The new code is above those listed, and the twin's follows it, as both families are one.
    ASSERT_EQ(result.ccode, 8);
    db::Connection next(test_server(), db::company_database(company.base_name(), 8));
    db::Connection next_twin(test_server(), db::company_database(company.base_name(), 9));
    EXPECT_EQ(next.value<int>("SELECT trnf_code FROM compinfo"), 9);
    EXPECT_EQ(
        company.master().value<QString>(
            "SELECT GROUP_CONCAT(CONCAT(ccode, ':', backcode, ':', nextcode, ':', trnf_code) ORDER BY ccode)"
            " FROM compinfo"),
        "1:0:8:0,7:0:9:0,8:1:0:9,9:7:0:0");
    EXPECT_EQ(twin.value<int>("SELECT nextcode FROM compinfo"), 9);
    EXPECT_EQ(next_twin.value<QString>("SELECT CONCAT(ccode, ' ', backcode, ' ', finyr) FROM compinfo"),
              "9 7 20260401");
    EXPECT_EQ(next_twin.value<int>("SELECT COUNT(*) FROM product1"),
              twin.value<int>("SELECT COUNT(*) FROM product1"));
    EXPECT_EQ(twin.value<QString>("SELECT GROUP_CONCAT(DISTINCT copied) FROM product1"), "Y");

    // Each opening line with a side B copy has its copy in the twin, on the twin's item, and the two name
    // each other.
    const auto mirrored = next.all<QString>(
        "SELECT CONCAT(p.p_rec_no, ' ', p.quantity, ' ', i.tag_id, ' ', p.tag_id, ' ', b.tag_id) FROM purch1 p"
        " JOIN bpurch1 b USING (p_rec_no) JOIN product1 i ON i.item_code = p.item_code WHERE p.rec_type = 'O'"
        " ORDER BY p.p_rec_no");
    ASSERT_FALSE(mirrored.empty());
    EXPECT_EQ(
        next_twin.all<QString>(
            "SELECT CONCAT(p.tag_id, ' ', p.quantity, ' ', p.item_code, ' ', p.p_rec_no, ' ', b.p_rec_no)"
            " FROM purch1 p JOIN bpurch1 b USING (p_rec_no) ORDER BY p.tag_id"),
        mirrored);
    // Their links lead from the batches of the old twin, whose keys the old year's lines hold.
    EXPECT_EQ(next_twin.value<int>("SELECT COUNT(*) FROM l_y_file f JOIN purch1 p ON p.p_rec_no = f.curr_rec"
                                   " WHERE f.ent_type = 'P1'"),
              static_cast<int>(mirrored.size()));

    // The payment's and the note's advances come over to the twin as they come to the new year.
    EXPECT_EQ(
        next_twin.all<QString>(
            "SELECT CONCAT(d.amount, ' ', d.adj_amt, ' ', s.sorc_type, ' ', s.amount) FROM draft d JOIN rct_det s"
            " ON s.vrec_type = 'D' AND s.v_rec_no = d.d_rec_no"),
        std::vector<QString>{"200.00 200.00 A 200.00"});
    EXPECT_EQ(next.value<int>("SELECT t.d_rec_no FROM draft d JOIN " +
                              db::quoted_name(company.base_name() + "9") +
                              ".draft t ON t.tag_id = d.d_rec_no"
                              " AND d.tag_id = t.d_rec_no"),
              next_twin.value<int>("SELECT d_rec_no FROM draft"));
    EXPECT_EQ(next_twin.value<int>("SELECT COUNT(*) FROM return1 WHERE salepur IN ('P', 'M', 'L')"),
              next.value<int>("SELECT COUNT(*) FROM return1 WHERE salepur IN ('P', 'M', 'L')"));
    EXPECT_FALSE(next_twin.exists("SELECT 1 FROM return1 WHERE salepur IN ('S', 'C')"));
    // The twin's batch list counts the free goods in the quantity.
    const std::string of_the_old_year = " FROM batch_file WHERE invdate BETWEEN '20250401' AND '20260331'";
    EXPECT_EQ(
        next_twin.value<QString>("SELECT CONCAT(COUNT(*), ' ', SUM(quantity))" + of_the_old_year),
        next.value<QString>(
            "SELECT CONCAT(COUNT(*), ' ', CAST(SUM(quantity + IF(TRIM(deal) = '', free, 0)) AS DECIMAL(12, 3)))" +
            of_the_old_year));

    // The twin's copies of the opening lines that have a side B copy say as those do how many of their packs
    // came free.
    const auto free_kept = [](const std::string& lines) {
        return "SELECT GROUP_CONCAT(CONCAT(p.quantity, ' ', p.free, '+', p.deal) ORDER BY p.quantity, p.free) FROM " +
               lines + " WHERE p.rec_type = 'O' AND p.deal <> ''";
    };
    EXPECT_FALSE(next.value<QString>(free_kept("purch1 p")).isEmpty()) << "some batch keeps free goods";
    EXPECT_EQ(next_twin.value<QString>(free_kept("purch1 p")),
              next.value<QString>(free_kept("purch1 p JOIN bpurch1 b USING (p_rec_no)")));

    // Carrying again with nothing changed changes no row of the twin either.
    const auto twin_rows = rows_of(next_twin);
    YearRun again = twin_run();
    again.ccode = 8;
    carry_again(again, every_option());
    EXPECT_THAT(changed(twin_rows, rows_of(next_twin)), IsEmpty());
}

TEST_F(NewYearWithTwin, CarryingAgainBringsTheTwinWhatTheOldYearGained) {
    ASSERT_EQ(create_next_year(twin_run(), every_option()).ccode, 8);
    db::Connection next(test_server(), db::company_database(company.base_name(), 8));
    db::Connection next_twin(test_server(), db::company_database(company.base_name(), 9));
    samples::Books books(old_year);
    books.city("LATE TOWN");
    books.purchase(supplier, "2026-03-25").line("Late Tonic", 10, "30.00").batch("LT1", "122028").save();
    YearRun again = twin_run();
    again.ccode = 8;
    carry_again(again, every_option());

    // The item and the place have their copies in the twin, each naming the other.
    for (const auto& [table, key, name] : {std::tuple{"product1", "item_code", "item_name = 'Late Tonic'"},
                                           std::tuple{"city", "city_code", "city_name = 'LATE TOWN'"}}) {
        SCOPED_TRACE(table);
        const std::string select =
            std::string("SELECT CONCAT(") + key + ", ' ', tag_id) FROM " + table + " WHERE " + name;
        const QStringList here = next.value<QString>(select).split(' ');
        const QStringList there = next_twin.value<QString>(select).split(' ');
        ASSERT_EQ(here.size(), 2);
        ASSERT_EQ(there.size(), 2);
        EXPECT_EQ(here[1], there[0]);
        EXPECT_EQ(there[1], here[0]);
    }
    // The batch opens in the twin too, on the twin's item.
    EXPECT_EQ(
        next_twin.value<QString>("SELECT CONCAT(p.quantity, ' ', i.item_name) FROM purch1 p JOIN product1 i"
                                 " USING (item_code) WHERE p.batch = 'LT1'"),
        "10.000 Late Tonic");
    // The twin's opening lines come with their goods, which no trigger posts: its books are marked, and the
    // correction at its next opening gives its items what their batches hold (Late Tonic 10; it stood at 0).
    EXPECT_EQ(next_twin.value<int>("SELECT correct_stock FROM schema_version"), 1);
    const YearSettings twin_settings = YearSettings::read(next_twin);
    EXPECT_TRUE(stock::correct_marked_stock(Year{next_twin, twin_settings, Side::A}));
    EXPECT_EQ(
        next_twin.value<QString>(
            "SELECT CONCAT_WS(' ', CAST(stock_qnt AS DECIMAL(10,1)), CAST(bstock_qnt AS DECIMAL(10,1))) "
            "FROM product1 WHERE item_name = 'Late Tonic'"),
        "10.0 10.0");
}

TEST_F(NewYear, CarryingAgainKilledAtAnyPointLeavesBothYearsAsTheyWere) {
    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    samples::Books books(old_year);
    books.sale(books.customer("Late Comer Stores"), "2026-03-20")
        .line("Late Balm", 2, "60.00", samples::Gst{12})
        .save();
    books.purchase(supplier, "2026-03-25").line("Late Tonic", 10, "30.00").batch("LT1", "122028").save();
    const auto old_before = rows_of(old_year);
    const auto new_before = rows_of(next);
    YearRun again = run();
    again.ccode = 2;

    int last = 0;
    ASSERT_EQ(run_apart(again, every_option(), -1, true, &last, carry_again), Ending::cut_off);
    ASSERT_GT(last, 10);
    for (int step = 0; step <= 6; ++step) {
        const int victim = step == 6 ? last - 1 : last * step / 6;
        SCOPED_TRACE("killed before statement " + std::to_string(victim));
        EXPECT_EQ(run_apart(again, every_option(), victim, true, nullptr, carry_again), Ending::cut_off);
        EXPECT_THAT(changed(old_before, rows_of(old_year)), IsEmpty());
        EXPECT_THAT(changed(new_before, rows_of(next)), IsEmpty());
    }
    EXPECT_EQ(run_apart(again, every_option(), 1 << 30, true, nullptr, carry_again), Ending::ran_through);
    EXPECT_TRUE(next.exists("SELECT 1 FROM product1 WHERE item_name = 'Late Tonic'"));
    EXPECT_EQ(old_year.value<QString>("SELECT copied FROM product1 WHERE item_name = 'Late Tonic'"), "Y");
}

TEST_F(NewYear, ABillOpensLessTheReturnsCreditedApartFromItButNotThoseDeductedOnIt) {
    samples::Books books(old_year);
    const int party = books.customer("Return Chemists");
    const auto netted = books.sale(party, "2026-03-10")
                            .line("Carried Syrup", 10, "100.00")
                            .line("Carried Syrup", 1, "100.00")
                            .returned()
                            .save();
    const auto apart = books.sale(party, "2026-03-11").line("Carried Syrup", 5, "100.00").save();
    books.return_beside(apart, party, "2026-03-12").line("Carried Syrup", 1, "50.00").save();
    books.return_beside(apart, party, "2026-03-13").line("Carried Syrup", 1, "30.00").save();
    books.cancel(books.return_beside(apart, party, "2026-03-14").line("Carried Syrup", 1, "20.00").save());

    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    // 1,000 less the 100 returned on the bill, which its total holds already; 500 less 50 and 30.
    EXPECT_THAT(next.all<QString>("SELECT CONCAT(o.l_y_code, ' ', o.amount) FROM op_date o JOIN led_dbf l"
                                  " USING (ledcode) WHERE l.l_y_code = ? ORDER BY o.l_y_code",
                                  {party}),
                testing::ElementsAre("S" + QString::number(netted.key) + " 900.00",
                                     "S" + QString::number(apart.key) + " 420.00"));
}

TEST_F(NewYear, AStockIssueOrAReplacementOpensNoBill) {
    samples::Books books(old_year);
    const int party = books.customer("Issue Chemists");
    const auto sold = books.sale(party, "2026-03-10").line("Carried Syrup", 10, "100.00").save();
    books.sale(party, "2026-03-11").line("Carried Syrup", 3, "100.00").set("sale_type", "I").save();
    books.sale(party, "2026-03-12").line("Carried Syrup", 2, "100.00").set("sale_type", "P").save();

    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    // The party owes the bill of 1,000 alone, as its ledger and outstanding have it: the issue of 300 and
    // the replacement of 200 are no debts, and nothing stands on account against them.
    EXPECT_THAT(
        next.all<QString>("SELECT CONCAT(o.l_y_code, ' ', o.amount, ' ', o.nature) FROM op_date o JOIN"
                          " led_dbf l USING (ledcode) WHERE l.l_y_code = ? ORDER BY o.o_rec_no",
                          {party}),
        testing::ElementsAre("S" + QString::number(sold.key) + " 1000.00 D"));
}

/// An open bill is carried due on the day that it falls due by in the year before, as the dues lists, the
/// outstanding and the bill's own print read it there: a bill whose stored due date is its own day, or none,
/// falls due after its party's credit days, and a voucher line in a customer's debit that bears a due date of
/// its own (a second date of type '1') on that date, as is one in a supplier's credit. Credit Chemists, of 30
/// days, owes bills of 10/03/2026 stored due on 10/03 (due 09/04/2026), of 11/03 due 20/03 (20/03) and of
/// 12/03 with none (11/04), a journal's 500 of 15/03 due 25/04 (25/04) and one's 40 of 16/03 with a second
/// date of another type (16/03); Cash Chemists, of no credit days, owes bills of 13/03 stored due on 13/03
/// (13/03) and of 14/03 with none (none). We owe Credit Labs a journal's 600 of 17/03 due 25/04 (25/04) and
/// one's 60 of 18/03 with a second date of another type (18/03).
TEST_F(NewYear, AnOpenBillIsCarriedDueOnTheDayItFallsDueByInTheYearBefore) {
    samples::Books books(old_year);
    const int credit = books.customer("Credit Chemists", {{"cr_days", 30}});
    const int cash = books.customer("Cash Chemists");
    const int rebate = books.expense("Rebate");
    const auto bill = [&](int party, const char* date, const char* due_on) {
        books.sale(party, date).line("Carried Syrup", 1, "100.00").set("due_on", due_on).save();
    };
    bill(credit, "2026-03-10", "20260310");
    bill(credit, "2026-03-11", "20260320");
    bill(credit, "2026-03-12", "");
    bill(cash, "2026-03-13", "20260313");
    bill(cash, "2026-03-14", "");
    const int labs = books.supplier("Credit Labs", {{"balmthd", "B"}});
    // Each line on the side of its party's bills, bearing its second date, against the rebate.
    for (const auto& [party, date, amount, type] :
         {std::tuple{credit, "2026-03-15", 500, "1"}, std::tuple{credit, "2026-03-16", 40, "2"},
          std::tuple{labs, "2026-03-17", 600, "1"}, std::tuple{labs, "2026-03-18", 60, "2"}}) {
        auto voucher = books.voucher(date);
        (party == labs ? voucher.credit(party, amount) : voucher.debit(party, amount))
            .set_line("dt_type", type)
            .set_line("sec_date", day("2026-04-25"));
        (party == labs ? voucher.debit(rebate, amount) : voucher.credit(rebate, amount)).save();
    }

    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    const auto carried = [&](int party) {
        return next.all<QString>(
            "SELECT CONCAT(LEFT(o.l_y_code, 1), ' ', o.inv_date, ' ', o.due_date) FROM op_date o "
            "JOIN led_dbf l USING (ledcode) WHERE l.l_y_code = ? ORDER BY o.inv_date",
            {party});
    };
    EXPECT_THAT(carried(credit),
                testing::ElementsAre("S 20260310 20260409", "S 20260311 20260320", "S 20260312 20260411",
                                     "V 20260315 20260425", "V 20260316 20260316"));
    EXPECT_THAT(carried(cash), testing::ElementsAre("S 20260313 20260313", "S 20260314 "));
    EXPECT_THAT(carried(labs), testing::ElementsAre("V 20260317 20260425", "V 20260318 20260318"));
}

/// Documents dated after the year's last day, which only another program writes, are counted on that day,
/// so the new year opens with them and counts them no more. Late Chemists is billed 1,000 on 10/03/2026 and
/// 500 on 05/04/2026, and pays 300 on 10/04/2026: it opens at 1,200 with both bills. Late Pharma sells for
/// 1,000 on 05/03/2026 and is paid 250 on account on 08/04/2026: it opens at 750 Cr, and the copy of that
/// payment, brought to be set against its bills, is dated 31/03/2026, so the new year posts nothing for it
/// (it opened at 1,000 Cr with the bill alone, and the copy of 08/04/2026 took the 250 off again).
TEST_F(NewYear, DocumentsDatedAfterTheYearAreCarriedAsCountedOnItsLastDay) {
    samples::Books books(old_year);
    const int chemists = books.customer("Late Chemists", {{"balmthd", "B"}});
    const int pharma = books.supplier("Late Pharma", {{"balmthd", "B"}});
    const auto first = books.sale(chemists, "2026-03-10").line("Carried Syrup", 10, "100.00").save();
    const auto late = books.sale(chemists, "2026-04-05").line("Carried Syrup", 5, "100.00").save();
    books.receipt(chemists, "2026-04-10", "300.00").save();
    books.purchase(pharma, "2026-03-05").line("Carried Syrup", 10, "100.00").save();
    const auto paid = books.payment(pharma, "2026-04-08", "250.00").advance("250.00").save();

    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    EXPECT_EQ(openings(next)[chemists], 1200);
    EXPECT_EQ(openings(next)[pharma], -750);
    EXPECT_THAT(next.all<QString>("SELECT CONCAT(o.l_y_code, ' ', o.amount) FROM op_date o JOIN led_dbf l"
                                  " USING (ledcode) WHERE l.l_y_code = ? AND o.l_y_code LIKE 'S%' ORDER BY "
                                  "o.l_y_code",
                                  {chemists}),
                testing::ElementsAre("S" + QString::number(first.key) + " 1000.00",
                                     "S" + QString::number(late.key) + " 500.00"));
    EXPECT_EQ(next.value<QDate>("SELECT d.date FROM draft d JOIN l_y_file f ON f.curr_rec = d.d_rec_no AND "
                                "f.ent_type = 'DR' WHERE f.l_y_code = ?",
                                {paid.key}),
              QDate(2026, 3, 31));
    EXPECT_EQ(next.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE l_y_code = ?", {pharma}), 0);
}

TEST_F(NewYear, OnlyAComputerThatRunsTheServerMakesAYear) {
    YearRun elsewhere = run();
    elsewhere.is_server = false;
    EXPECT_THROW(create_next_year(elsewhere, every_option()), Failure);
    EXPECT_EQ(company.master().value<int>("SELECT COUNT(*) FROM compinfo"), 1);
}

TEST_F(NewYear, CarryingAgainBringsOverOnlyWhatTheOldYearGainedSince) {
    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    const int payment_copy = next.value<int>("SELECT curr_rec FROM l_y_file WHERE ent_type = 'DR'");
    const int bill = next.value<int>(
        "SELECT o_rec_no FROM op_date WHERE ledcode = ? ORDER BY o_rec_no LIMIT 1", {supplier});
    ASSERT_NE(bill, 0);
    // The carried advance is set against a bill in the new year.
    next.exec("UPDATE rct_det SET sorc_type = 'O', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
              {bill, payment_copy});
    const auto supplier_bills = next.all<QString>(
        "SELECT CONCAT(o_rec_no, ' ', l_y_code, ' ', amount) FROM op_date WHERE ledcode = ? ORDER BY o_rec_no",
        {supplier});
    const auto items_before = next.value<int>("SELECT COUNT(*) FROM product1");

    samples::Books books(old_year);
    const int late = books.customer("Late Comer Stores");
    const auto sale =
        books.sale(late, "2026-03-20").line("Carried Syrup", 2, "60.00", samples::Gst{12}).from(batch).save();
    const auto late_purchase = books.purchase(supplier, "2026-03-25")
                                   .line("Late Tonic", 10, "30.00", samples::Gst{12})
                                   .batch("LT1", "122028")
                                   .save();
    books.payment(supplier, "2026-03-26", "100.00").advance("100.00").save();

    YearRun again = run();
    again.ccode = 2;
    carry_again(again, every_option());

    const int late_copy = next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {late});
    EXPECT_NE(late_copy, 0);
    EXPECT_EQ(next.value<QString>("SELECT CONCAT(opbalnat, ' ', opbal) FROM led_dbf WHERE ledcode = ?",
                                  {late_copy}),
              "D " + sale.total.text(2));
    EXPECT_EQ(
        next.all<QString>("SELECT CONCAT(l_y_code, ' ', amount) FROM op_date WHERE ledcode = ?", {late_copy}),
        std::vector<QString>{"S" + QString::number(sale.key) + " " + sale.total.text(2)});
    EXPECT_EQ(next.value<int>("SELECT COUNT(*) FROM product1"), items_before + 1);
    EXPECT_TRUE(next.exists(
        "SELECT 1 FROM purch1 p JOIN product1 i USING (item_code) WHERE i.item_name = 'Late Tonic'"
        " AND p.rec_type = 'O' AND p.quantity = 10"));
    EXPECT_EQ(next.all<QString>("SELECT CONCAT(amount) FROM draft ORDER BY d_rec_no"),
              (std::vector<QString>{"200.00", "100.00"}));
    EXPECT_EQ(next.value<QString>("SELECT CONCAT(sorc_type, ' ', sorc_rec, ' ', amount) FROM rct_det"
                                  " WHERE vrec_type = 'D' AND v_rec_no = ?",
                                  {payment_copy}),
              "O " + QString::number(bill) + " 200.00");
    // The supplier's carried bill keeps its number, and the new purchase comes under a new one.
    const auto now_open = next.all<QString>(
        "SELECT CONCAT(o_rec_no, ' ', l_y_code, ' ', amount) FROM op_date WHERE ledcode = ? ORDER BY o_rec_no",
        {supplier});
    ASSERT_EQ(now_open.size(), 2u);
    EXPECT_EQ(now_open.front(), supplier_bills.front());
    EXPECT_TRUE(now_open.back().endsWith(QString(" P%1 336.00").arg(late_purchase.key)))
        << now_open.back().toStdString();
}

/// The new year pays 200 of the supplier's carried bill; the old year then pays the rest of the purchase it
/// carries, so that carrying again brings that bill over no more. The 200 stands on the payment's account,
/// and nothing is paid on the supplier's opening any more: 200 before, 0 after.
TEST_F(NewYear, CarryingAgainTakesOffTheOpeningWhatWasPaidOnABillNoLongerOpen) {
    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    const int copy = next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {supplier});
    const auto carried = next.value<int>(
        "SELECT o_rec_no FROM op_date WHERE ledcode = ? AND l_y_code LIKE 'P%' ORDER BY o_rec_no LIMIT 1",
        {copy});
    ASSERT_NE(carried, 0);
    samples::Books next_books(next);
    const samples::Saved bill{.kind = samples::Kind::OpeningBill, .key = carried, .total = 200};
    const auto paid = next_books.payment(copy, "2026-04-20", "200.00").settles(bill, "200.00").save();
    const auto paid_on_opening = [&] {
        return next.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {copy});
    };
    ASSERT_EQ(paid_on_opening(), 200_d);

    samples::Books books(old_year);
    const auto bought = old_year.value<Decimal>("SELECT invval - paid_amt FROM purchase WHERE ledcode = ?"
                                                " AND inv_stat <> 'X' ORDER BY pno LIMIT 1",
                                                {supplier});
    const int pno =
        old_year.value<int>("SELECT pno FROM purchase WHERE ledcode = ? ORDER BY pno LIMIT 1", {supplier});
    books.payment(supplier, "2026-03-30", bought)
        .settles({.kind = samples::Kind::Purchase, .key = pno, .total = bought}, bought)
        .save();
    YearRun again = run();
    again.ccode = 2;
    carry_again(again, every_option());

    EXPECT_FALSE(next.exists("SELECT 1 FROM op_date WHERE o_rec_no = ?", {carried}));
    EXPECT_EQ(next.value<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det WHERE vrec_type = 'D'"
                                  " AND v_rec_no = ?",
                                  {paid.key}),
              "A 200.00");
    EXPECT_EQ(paid_on_opening(), 0_d);
    // The carry deletes the bills with the payment's split still against one, and works out the rest itself.
    EXPECT_EQ(next.value<int>("SELECT correct_balances FROM schema_version"), 0);
}

TEST_F(NewYear, ACardAccountCarriedUnderANewCodeNamesItsBankByTheNewYearsCode) {
    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    // An account of the new year's own takes the code that the old year gives next.
    samples::Books(next).expense("New Year Only");
    samples::Books books(old_year);
    const int bank = books.bank("Late Bank");
    const int card = books.card("Late Visa", bank);
    const int carried_bank = old_year.value<int>("SELECT MIN(ledcode) FROM led_dbf WHERE org_group = '11'");
    const int old_card = books.card("Old Bank Visa", carried_bank);

    YearRun again = run();
    again.ccode = 2;
    carry_again(again, every_option());

    const auto copy_of = [&](int code) {
        return next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {code});
    };
    const auto bank_of = [&](int code) {
        return next.value<QString>("SELECT address1 FROM led_dbf WHERE ledcode = ?", {copy_of(code)});
    };
    ASSERT_NE(copy_of(bank), bank);
    EXPECT_EQ(bank_of(card), QString::number(copy_of(bank)));
    // A bank that the new year had already keeps its code there.
    EXPECT_EQ(bank_of(old_card), QString::number(carried_bank));
}

TEST_F(NewYear, CarryingAgainNeedsAPreviousYear) {
    EXPECT_THROW(carry_again(run(), every_option()), Failure);
}

// After the year is made the year before buys 10 of Late Tonic, a new item, on 25/03 and takes 2 of it back
// broken from a customer on 28/03. Carried again, the new year's copy of the item opens with its 10 and no
// broken goods, as the new year holds no breakage of its own and a rebuild counts it: 10 and 0. Before, the
// copy came with the 2 broken of the year before.
TEST_F(NewYear, AnItemCarriedAgainBringsNoBrokenGoodsOfTheYearBefore) {
    create_next_year(run(), every_option());
    db::Connection next(test_server(), db::company_database(company.base_name(), 2));
    samples::Books books(old_year);
    books.purchase(supplier, "2026-03-25").line("Late Tonic", 10, "30.00").batch("LT1", "122028").save();
    books.customer_breakage(books.customer("Late Comer Stores"), "2026-03-28")
        .line("Late Tonic", 2, "30.00")
        .save();
    ASSERT_EQ(old_year.value<QString>("SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(brk_stock, 3)) FROM "
                                      "product1 WHERE item_name = 'Late Tonic'"),
              "10.000 2.000");
    YearRun again = run();
    again.ccode = 2;
    carry_again(again, every_option());
    const auto late_tonic = [&] {
        return next.value<QString>("SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(brk_stock, 3)) FROM "
                                   "product1 WHERE item_name = 'Late Tonic'");
    };
    EXPECT_EQ(late_tonic(), "10.000 0.000");
    stock::cor_stk(Year{next, YearSettings::read(next), Side::A});
    EXPECT_EQ(late_tonic(), "10.000 0.000");
}

} // namespace
} // namespace admin

#pragma once

#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "samples/company/sample_company.h"
#include "samples/random_run.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/rows.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace goods_ledger {

/// Lists the faults, many to a failure.
inline void expect_none(const std::vector<std::string>& faults) {
    std::string listed;
    for (std::size_t at = 0; at < faults.size() && at < 60; ++at)
        listed += faults[at] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed;
}

/// A transfer whose goods' arrival in the other godown was deleted with the purchase lines of their bill
/// takes them out of stock for good; the ledger, which counts no transfer, cannot follow it there.
inline void forget_lost_transfers(db::Connection& db) {
    const auto lost = db.all<int>("SELECT t_rec_no FROM gud_tran gt WHERE NOT EXISTS "
                                  "(SELECT 1 FROM purch1 p1 WHERE p1.p_rec_no = gt.n_p_rec_no)");
    if (lost.empty())
        return;
    db.exec("DELETE FROM c_order3 WHERE rec_type = 'T' AND s_rec_no IN (?)", {db::list(lost)});
    db.exec("DELETE FROM gud_tran WHERE t_rec_no IN (?)", {db::list(lost)});
}

/// Gives each item a third unit, written on all its lines as the entry screens copy it.
inline void give_third_units(db::Connection& db) {
    db.exec(
        "UPDATE product1 SET casesize3 = ELT(1 + item_code % 4, '', '4', '1/5', '2') WHERE grp_prod = 'P'");
    for (const char* lines : {"purch1", "bpurch1", "c_order1", "bsales1", "return2"})
        db.exec(std::string("UPDATE ") + lines +
                " l JOIN product1 i USING (item_code) SET l.casesize3 = i.casesize3");
}

/// What the random books hold besides the kinds that every run makes.
struct BookOptions {
    /// Every document on one of two branches, as a company that keeps branches names one on each, and
    /// write-offs that take batches of both, some of items kept by item, now and then of such an item's goods
    /// in another godown or on a branch.
    bool on_branches = false;
    /// Taxed with VAT, as in the years before GST.
    bool before_gst = false;
    /// Items merged into others packed in strips or cases of other sizes.
    bool merged_apart = false;
    /// Items packed anew in cases of other sizes, some of a fraction, and sale returns that take goods back
    /// from their sale, some into the batches that it drew on.
    bool packed_anew = false;
    /// Returns and breakage marked as moving no stock on their header alone.
    bool marked_on_header = false;
    /// Goods bought with batch numbers, expiries and MRPs, a few of each per item.
    bool numbered_batches = false;
    /// Return lines saved through their savers, saved again and deleted, and sale lines given a batch as the
    /// estimate report gives one.
    bool saved_as_the_windows_do = false;
    /// Bills and returns with schemes and amounts off, some returned lines' stored discount holding theirs.
    bool schemes_on_bills = false;
    /// Bought lines given serials, serials sold on bills of one pack of their batch, and such bills deleted.
    bool serial_goods = false;
};

/// Seeded random work makes every kind of goods row: purchases with free, loose and short goods, retail sales
/// and returns in boxes and loose units, returns inside bills, cancelled returns and breakage, goods sent
/// back broken, conversions, godown moves, carried batches with and without their carry row, and two
/// branches; with every other kind of document besides (stock issues and replacements, bills lending cash,
/// stock receipts, transfers to and from branches), returns that move no stock, merged items, batches
/// written off, goods sent back inside a purchase bill (some of them cancelled), purchase returns in loose
/// units, items given other strip sizes, and sale bills cancelled by their mark with the goods returned on
/// them left live, purchases cancelled with goods sent back inside them, and serials moved between godowns,
/// the batches their moves made put in transit, sold, taken back and moved on, returns cancelled by their
/// mark and made live again so, return lines deleted, goods bought that never came, conversions' parts
/// changed and deleted, stock documents given another day, write-offs deleted, purchases moved into other
/// godowns or onto other branches (with their lines or their headers alone), sale lines and sales moved,
/// parts made given another item, batches of goods taken back changed or deleted, goods moved into batches
/// put in transit, and stock corrected beside the documents, by other programs, purchases given other days on
/// side A alone, and retail bills of whole boxes of an item of no box size. Its draws are then chosen
/// afresh, as a stock rebuild leaves them. Some of its letters are stored in small letters. 250 steps, or as
/// many as RANDOM_RUN_STEPS says.
inline void write_random_books(TestCompany& company, unsigned seed, const BookOptions& wanted = {}) {
    db::Connection& db = company.db();
    samples::RandomRun run(db, seed, samples::RandomRun::Reach::documents);
    run.vary_goods();
    run.make_every_kind();
    run.send_back_broken_goods();
    run.vary_stock_work();
    run.correct_strip_sizes();
    if (wanted.saved_as_the_windows_do)
        run.save_lines_as_the_windows_do();
    if (wanted.numbered_batches)
        run.number_batches();
    if (wanted.schemes_on_bills)
        run.give_schemes_on_bills();
    if (wanted.on_branches) {
        // A company that keeps branches says so, and its expiry list's write-offs then name theirs, a note
        // for each branch whose batches one write-off takes; an item kept by item takes what its note writes
        // off from that branch's batches.
        db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
        run.put_on_two_branches();
        run.write_off_several_batches();
        run.keep_items_by_item();
        run.write_off_items_kept_by_item_in_godowns_and_branches();
    }
    if (wanted.before_gst)
        run.make_vat_era();
    if (wanted.merged_apart)
        run.merge_items_packed_apart();
    if (wanted.packed_anew) {
        run.return_goods_packed_anew();
        run.pack_in_cases_of_fractions();
        run.bring_goods_back_into_their_batches();
        run.return_goods_in_cases();
        run.sell_goods_in_cases();
    }
    if (wanted.marked_on_header)
        run.mark_returns_on_their_header();
    if (wanted.serial_goods)
        run.sell_serial_goods();
    // Cancel marks, kinds and flags written in small letters, as another program may.
    run.store_letters_as_other_programs();
    // Goods sent back inside purchase bills, and purchase returns in loose units, as another program may.
    run.send_goods_back_as_other_programs();
    // Bills cancelled with goods kept on them, some broken: a sale by its mark, its return left live.
    run.cancel_bills_holding_kept_goods();
    // Batches given another expiry or printed price after sales drew on them, as another program saves a
    // purchase again.
    run.edit_sold_batches();
    // Goods taken apart on a return kept on a bill that is cancelled later.
    run.take_goods_apart_on_bills_later_cancelled();
    // Batch numbers typed in other letters, broken goods sent back deleted by their saver, a purchase's
    // numbered lines given another printed price, cancelled bills made live again by their mark, and moves
    // and conversions deleted and inserted again, purchase lines changed, written and deleted by plain
    // statements, the stock settings changed for a document and set back, and purchase lines put in transit
    // and brought in, as other programs may.
    run.write_batch_numbers_in_other_letters();
    run.delete_broken_goods_sent_back();
    run.price_numbered_batches_anew();
    run.make_cancelled_bills_live_again();
    run.insert_moves_and_conversions_again();
    run.change_purchase_lines_as_other_programs();
    run.insert_and_delete_purchase_lines_as_other_programs();
    run.change_stock_settings_as_other_programs();
    run.bring_goods_through_transit_as_other_programs();
    // Serials moved between godowns, and the batches their moves made put in transit, sold, taken back and
    // moved on.
    run.move_serial_goods();
    // Returns of goods cancelled by their mark and made live again so, return lines deleted, goods bought
    // that never came, conversions' parts changed and deleted, and purchases, returns, moves and conversions
    // given another day, as other programs may.
    run.cancel_returns_by_their_mark();
    run.delete_return_lines_as_other_programs();
    run.buy_goods_that_never_came();
    run.change_conversions_as_other_programs();
    run.redate_stock_documents_as_other_programs();
    // Moves, conversions, sale and return lines and write-offs changed in place, goods moved into batches put
    // in transit, and returns dated before the year, as other programs may.
    run.change_stock_in_place_as_other_programs();
    // Write-offs and their lines deleted, purchase lines moved into other godowns and purchases with their
    // lines, or their headers alone, onto other branches, sale lines moved onto other bills and sales to
    // other days, parts made given another item, batches of goods taken back given another number, expiry or
    // price or deleted, and stock corrected beside the documents, as other programs may.
    run.change_more_stock_as_other_programs();
    run.move_purchase_headers_alone_as_other_programs();
    run.move_purchase_headers_on_side_a_alone_as_other_programs();
    // Purchases given other days on side A alone, and retail bills of whole boxes of an item of no box size
    // counted at nothing in their lines' totals, as the sale window saves them.
    run.redate_purchases_on_side_a_alone_as_other_programs();
    run.sell_whole_boxes_of_no_size();
    run.buy_and_sell_vehicles();
    const char* steps = std::getenv("RANDOM_RUN_STEPS");
    for (int step = steps ? std::max(std::atoi(steps), 1) : 250; step > 0; --step)
        run.step();
    forget_lost_transfers(db);
    give_third_units(db);
    stock::cor_stk(company.year(), {.lregen = true});
}

/// Dates the bills up to twenty days either side of the goods' arrival, within the year; the documents that
/// hold goods taken back or made keep their own day.
inline void date_bills_apart_from_their_goods(TestCompany& company) {
    const Period year = company.year().settings.period();
    for (const char* bills : {"purchase", "bpurchase"})
        company.db().exec(
            std::string("UPDATE ") + bills +
                " SET invsedt = LEAST(?, GREATEST(?, DATE_FORMAT(STR_TO_DATE(invrcvdt, '%Y%m%d') + "
                "INTERVAL (CAST(pno AS SIGNED) % 41) - 20 DAY, '%Y%m%d'))) "
                "WHERE invrcvdt > '' AND inv_type NOT IN ('G', 'C', 'O')",
            {year.to.toString("yyyyMMdd"), year.from.toString("yyyyMMdd")});
}

/// Loads the small year that an earlier version made beside the company and brings it up to date as an
/// opening does; gives the name of its database.
inline QString earlier_small_year(const TestCompany& company) {
    const QString name = company.base_name() + "earlier";
    load_earlier(name, "small_year.sql");
    db::Connection db{test_server(), name};
    db::upgrade(db, db::Structure::company);
    dbupkeep::equip_company(db);
    ScriptedPrompter user;
    dbupkeep::sql_triger(db, user);
    return name;
}

/// The purchase lines in transit. The ledger counts their goods as received on their day, as its receipt rows
/// ask nothing of transit; the stock statement holds them apart from its purchases, in a column of their own,
/// and in its closing (and in its opening where they came before the period).
inline std::set<int> lines_in_transit(db::Connection& db) {
    const std::vector<int> lines = db.all<int>("SELECT p_rec_no FROM purch1 WHERE in_transit = 'Y'");
    return {lines.begin(), lines.end()};
}

/// A move of goods between godowns into a batch in transit, as the stock statement holds it: in its column of
/// goods in transit on the move's day, worth what the batch made costs on each side, on the branch of the
/// purchase the goods came on (of the move, for carried goods), on side B where the batch made has its twin,
/// whether or not that purchase stands. The ledger's balance counts no move, and it lists one of goods that
/// came on no listed bill (a stock receipt, carried goods), or in a branch's run one into a batch of another
/// branch, only under a batch condition: so the audits read these from the moves themselves.
struct MoveIntoTransit {
    int item_code = 0;
    QDate day;
    Decimal quantity;
    Decimal cost, cost_b; ///< the made batch's cost on side A and on side B
    int br_code = 0;
    bool on_side_b = false;

    /// Whether its goods stand in transit by the day `last` in the run of the side and branch.
    bool stands_by(const QDate& last, Side side, int branch) const {
        return day <= last && (side == Side::A || on_side_b) && (branch == 0 || br_code == branch);
    }
    /// Whether it moved within the period in the run of the side and branch.
    bool counts_in(const Period& period, Side side, int branch) const {
        return day >= period.from && stands_by(period.to, side, branch);
    }
    Decimal worth(Side side) const { return (side == Side::A ? cost : cost_b).round(7) * quantity; }
};

/// The live moves into batches in transit, by item, each with what it brought into its batch: what it drew
/// on no batch the stock correction brings nothing of, and the statement holds none of it in transit.
inline std::map<int, std::vector<MoveIntoTransit>> moves_into_transit(db::Connection& db) {
    std::map<int, std::vector<MoveIntoTransit>> moves;
    for (
        const QString& move : db.all<QString>(
            "SELECT CONCAT_WS('|', p1.item_code, gt.tran_date, p1.quantity - COALESCE((SELECT SUM(c3.quantity) "
            "FROM c_order3 c3 WHERE c3.rec_type = 'T' AND c3.s_rec_no = gt.t_rec_no AND c3.p_rec_no = 0), 0), "
            "p1.flat_rate, "
            "COALESCE(b.flat_rate, 0), IF(p1.pno = 0, gt.br_code, p.br_code), b.p_rec_no IS NOT NULL) "
            "FROM purch1 p1 JOIN gud_tran gt ON gt.n_p_rec_no = p1.p_rec_no "
            "LEFT JOIN bpurch1 b ON b.p_rec_no = p1.p_rec_no "
            "LEFT JOIN purchase p ON p1.pno <> 0 AND p.pno = p1.pno "
            "WHERE p1.rec_type = 'T' AND p1.in_transit = 'Y' AND p1.not_ef_stk <> 'Y' "
            "AND (p1.pno = 0 OR p.pno IS NOT NULL)")) {
        const QStringList cells = move.split('|');
        moves[cells[0].toInt()].push_back({.item_code = cells[0].toInt(),
                                           .day = QDate::fromString(cells[1], "yyyyMMdd"),
                                           .quantity = Decimal(cells[2].toStdString()),
                                           .cost = Decimal(cells[3].toStdString()),
                                           .cost_b = Decimal(cells[4].toStdString()),
                                           .br_code = cells[5].toInt(),
                                           .on_side_b = cells[6] == "1"});
    }
    return moves;
}

/// Whether anything came into or went out of the batch within the statement's period.
inline bool moved_in_period(const stock::BatchRow& batch) {
    for (const Decimal figure :
         {batch.sl_qnt, batch.iss_qnt, batch.pur_qnt, batch.rcvd_qnt, batch.trnsit_qnt, batch.s_ret_qnt,
          batch.p_ret_qnt, batch.s_brk_qnt, batch.stk_in, batch.stk_out})
        if (figure != 0)
            return true;
    return false;
}

/// Makes the sample company that a new installation is given beside the company; gives the name of the
/// database of its second year.
inline QString sample_second_year(const TestCompany& company) {
    const QString base = company.base_name() + "sample";
    samples::make_sample_company(test_server(), base, day("2026-06-15"));
    return db::company_database(base, samples::sample_this_year);
}

/// Lists a fault where a figure parts from the one it must equal by more than `slack`. Quantities are
/// rounded to three places on each row; the sums of many rows of loose units may part by that.
inline void expect_near(std::vector<std::string>& faults, const std::string& what, Decimal got,
                        Decimal wanted, Decimal slack = Decimal("0.02")) {
    if ((got - wanted).abs() > slack)
        faults.push_back(what + ": " + got.std_text() + " where " + wanted.std_text());
}

/// The goods of the books, by their codes; the first `at_most` of them when it is given.
inline std::vector<int> goods_items(db::Connection& db, int at_most = 0) {
    return db.all<int>("SELECT item_code FROM product1 WHERE grp_prod = 'P' ORDER BY 1" +
                       (at_most > 0 ? " LIMIT " + std::to_string(at_most) : std::string()));
}

/// Three seeds by default; RANDOM_RUN_SEEDS=50 attacks longer, and RANDOM_RUN_STEPS makes longer books.
inline unsigned seed_count() {
    const char* wanted = std::getenv("RANDOM_RUN_SEEDS");
    return wanted ? static_cast<unsigned>(std::max(std::atoi(wanted), 1)) : 3;
}
/// The first seed: 1, or RANDOM_RUN_FIRST_SEED, so that a sweep may start further on.
inline unsigned first_seed() {
    const char* first = std::getenv("RANDOM_RUN_FIRST_SEED");
    return first ? static_cast<unsigned>(std::max(std::atoi(first), 1)) : 1;
}

} // namespace goods_ledger

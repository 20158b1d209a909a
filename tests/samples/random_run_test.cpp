#include "samples/audit.h"
#include "samples/random_run.h"
#include "support/test_company.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace samples {
namespace {

/// 400 steps, or as many as RANDOM_RUN_STEPS says.
int step_count() {
    const char* wanted = std::getenv("RANDOM_RUN_STEPS");
    return wanted ? std::max(std::atoi(wanted), 1) : 400;
}

/// By its seed a run has estimates that do not count, or that count under either setting. Goods that
/// customers bring back on lines without a batch of their own into the batches that their sale drew on stand
/// there once the stock is corrected, which the serial goods moved between godowns do after such a line, as
/// the next opening does; the draws' triggers carry them along as the draws change.
class RandomWork : public testing::TestWithParam<unsigned> {};

TEST_P(RandomWork, LeavesStockLedgerAndSettledFiguresTrueAfterEveryStep) {
    constexpr std::array settings{"adj_est_sl_pur = 'N'", "adj_est_sl_pur = 'Y'", "stk_ded_mth = -1"};
    TestCompany company;
    db::Connection& db = company.db();
    db.exec(std::string("UPDATE ac_dbf SET ") + settings[GetParam() % settings.size()]);

    RandomRun run(db, GetParam());
    run.correct_strip_sizes();
    run.edit_openings_as_the_account_window_does();
    run.write_figures_of_a_crore();
    run.leave_openings_short_and_keep_bills_again();
    run.move_documents_as_other_programs();
    run.edit_sold_batches();
    run.take_goods_apart_on_bills_later_cancelled();
    run.move_serial_goods();
    run.write_documents_of_no_account();
    for (int step = 1; step <= step_count(); ++step) {
        const std::string done = "step " + std::to_string(step) + ": " + run.step();
        ASSERT_THAT(stock_faults(db, {.unbatched_returns = true}), testing::IsEmpty()) << done;
        ASSERT_THAT(ledger_faults(db), testing::IsEmpty()) << done;
        ASSERT_THAT(serial_faults(db), testing::IsEmpty()) << done;
        ASSERT_THAT(settlement_faults(db), testing::IsEmpty()) << done;
    }
}

/// The rare kinds that the run writes by dice of their own come about within a bounded run, each checked in
/// the rows as a reader finds it: a live return kept on a sale bill cancelled by its mark, with goods taken
/// back into a batch of their own and with goods kept broken; goods sent back inside a cancelled purchase; a
/// sale's draw on another item's batch of the same number; a payment to a customer and a journal line
/// debiting her, each set against her credit dated after it; our debit note of a series to a customer set
/// against a purchase from her; a bill, a purchase and a journal of a crore and more, with money set against
/// the bills. The edits of openings after money was set against them leave nothing in the rows to tell them
/// from other work, so the steps that made them are read: an opening bill set to nothing or lowered below
/// what was set against it, a party saved as "Balance Only", opening bills entered for a party, bills left
/// short of the opening, and a party saved "Bill by Bill" again after money, a note or a journal line was
/// saved for it meanwhile; so are the documents moved to another party or turned into a stock issue by a
/// plain update, whose splits the server then lets go, the sold batches given another expiry or price, the
/// godown moves whose quantity alone another program changed after a sale drew on their batch, and the
/// purchases made live again by their mark, or one of their lines deleted, after goods were moved out of
/// them; the batch numbers of bought, sold and returned lines typed in other letters, broken goods sent back
/// deleted by their saver, a purchase's numbered lines given another printed price, cancelled bills made live
/// again by their mark, and moves and conversions deleted and inserted again; money set against an opening
/// bill, a bill entered for it (one of no nature among them) or an opening balance on its own side of the
/// party's account, notes turned into the other kind by a plain update, and credit notes set against an item
/// on its own side, in all four shapes; purchases cancelled by their mark or their saver holding splits of
/// their own and money set against them, a split of its own given to a cancelled purchase and the purchase
/// made live again by its mark; money set against a return on its own side and against another party's
/// opening or voucher line. Goods taken apart on a return kept on a sale bill cancelled later are read in the
/// rows.
TEST(RandomKindsWritten, EachRareKindComesAboutInABoundedRun) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    RandomRun run(db, 1, RandomRun::Reach::documents);
    run.make_every_kind();
    run.vary_goods();
    run.send_back_broken_goods();
    run.number_batches();
    run.settle_as_their_windows_list();
    run.sell_to_suppliers_and_buy_from_customers();
    run.write_other_programs_kinds();
    run.keep_bill_series();
    run.cancel_bills_holding_kept_goods();
    run.draw_across_items();
    run.edit_openings_as_the_account_window_does();
    run.write_figures_of_a_crore();
    run.leave_openings_short_and_keep_bills_again();
    run.move_documents_as_other_programs();
    run.edit_sold_batches();
    run.take_goods_apart_on_bills_later_cancelled();
    run.resize_drawn_moves_as_other_programs();
    run.resume_purchases_moved_out_of();
    run.delete_purchase_lines_moved_out_of();
    run.set_money_on_its_items_side();
    run.realise_blank_cheques_as_other_programs();
    run.write_vouchers_of_several_parties_and_tills();
    run.make_bills_live_after_other_parties_money();
    run.set_money_on_its_openings_side();
    run.turn_notes_as_other_programs();
    run.set_credit_notes_on_their_items_side();
    run.turn_drafts_for_their_party();
    run.move_suppliers_across_the_state();
    run.cancel_purchases_holding_their_splits();
    run.set_money_on_its_returns_side();
    run.set_money_on_other_parties_openings();
    run.set_money_on_other_parties_lines();
    run.set_credit_notes_of_the_other_shapes();
    run.write_batch_numbers_in_other_letters();
    run.delete_broken_goods_sent_back();
    run.price_numbered_batches_anew();
    run.make_cancelled_bills_live_again();
    run.insert_moves_and_conversions_again();
    const std::string kept_on_cancelled_sale =
        "SELECT 1 FROM return1 r JOIN c_order o ON o.order_no = r.order_no JOIN return2 l USING (return_no) "
        "WHERE r.salepur = 'J' AND r.with_bill = 'Y' AND r.status <> 'X' AND o.bil_status = 'X' AND ";
    const std::string set_against_later_credit =
        " LEFT JOIN return1 r ON s.sorc_type = 'R' AND r.return_no = s.sorc_rec LEFT JOIN purchase p ON "
        "s.sorc_type = 'P' AND p.pno = s.sorc_rec LEFT JOIN vouchar c ON s.sorc_type = 'V' AND c.v_rec_no = "
        "s.sorc_rec WHERE a.ledname IN ('Asha', 'Bharat', 'Chetan') AND COALESCE(r.date, p.invrcvdt, c.date) > ";
    const std::vector<std::pair<const char*, std::string>> kinds{
        {"a return kept on a cancelled sale, its goods in a batch of their own",
         kept_on_cancelled_sale + "l.salepur = 'R' AND l.p_rec_no > 0"},
        {"broken goods kept on a cancelled sale", kept_on_cancelled_sale + "l.salepur = 'B'"},
        {"goods sent back inside a cancelled purchase",
         "SELECT 1 FROM return1 r JOIN purchase p ON p.pno = r.order_no WHERE r.salepur = 'K' AND "
         "r.status <> 'X' AND p.inv_stat = 'X'"},
        {"a sale's draw on another item's batch",
         "SELECT 1 FROM c_order3 d JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no JOIN purch1 "
         "b ON b.p_rec_no = d.p_rec_no WHERE b.item_code <> l.item_code"},
        {"a payment to a customer against her later credit",
         "SELECT 1 FROM rct_det s JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no JOIN led_dbf a "
         "ON a.ledcode = d.paid_to" +
             set_against_later_credit + "d.date"},
        {"a journal line debiting a customer against her later credit",
         "SELECT 1 FROM rct_det s JOIN vouchar v ON s.vrec_type = 'V' AND v.v_rec_no = s.v_rec_no AND v.cr_dr "
         "= 'D' JOIN led_dbf a ON a.ledcode = v.ledcode" +
             set_against_later_credit + "v.date"},
        {"a debit note of a series to a customer against a purchase from her",
         "SELECT 1 FROM rct_det s JOIN return1 r ON s.vrec_type = 'R' AND r.return_no = s.v_rec_no JOIN "
         "purchase p ON s.sorc_type = 'P' AND p.pno = s.sorc_rec AND p.ledcode = r.ledcode JOIN led_dbf a ON "
         "a.ledcode = r.ledcode WHERE a.ledname IN ('Asha', 'Bharat') AND r.salepur = 'X' AND r.credit_nt <> 1 "
         "AND r.ser_code <> 0"},
        {"a sale bill of a crore with a receipt set against it",
         "SELECT 1 FROM c_order o JOIN rct_det s ON s.sorc_type = 'S' AND s.sorc_rec = o.order_no AND "
         "s.vrec_type = 'D' WHERE o.total >= 10000000 AND s.amount >= 10000000"},
        {"a purchase of a crore with a payment set against it",
         "SELECT 1 FROM purchase p JOIN rct_det s ON s.sorc_type = 'P' AND s.sorc_rec = p.pno AND "
         "s.vrec_type = 'D' WHERE p.invval >= 10000000 AND s.amount >= 10000000"},
        {"a journal of a crore", "SELECT 1 FROM vouchar WHERE amount >= 10000000"},
        {"goods taken apart on a return kept on a cancelled sale",
         kept_on_cancelled_sale + "l.salepur = 'F'"}};
    // What a step says it did, where the rows keep nothing of it.
    const std::vector<std::pair<const char*, std::string>> steps{
        {"an opening bill set to nothing after money was set against it", " to nothing after "},
        {"an opening bill lowered below what was set against it", ", below the "},
        {"a party saved as Balance Only after money was set against its bills", " as Balance Only after "},
        {"opening bills entered after money was set against the opening balance", "entered opening bills"},
        {"opening bills entered short of the opening", " short of its opening"},
        {"an opening bill edited, the bills left short of the opening", ", the bills short of the opening"},
        {"a party saved Bill by Bill again after money was saved meanwhile", "Bill by Bill again after a re"},
        {"a party saved Bill by Bill again after a note was saved meanwhile",
         "Bill by Bill again after a note"},
        {"a party saved Bill by Bill again after a journal line was saved meanwhile",
         "Bill by Bill again after a journal line"},
        {"a sale moved to another party after money was set against it", "moved the settled sale "},
        {"a purchase moved to another party after money was set against it", "moved the settled purchase "},
        {"a note moved to another party after it was set against an item", "moved the settled note "},
        {"a payment moved to another party after it was set against an item", "moved the settled payment "},
        {"a receipt moved to another party after it was set against an item", "moved the settled receipt "},
        {"a sale that money was set against turned into a stock issue or a replacement",
         ", which money was set against, into a"},
        {"a sold batch given another expiry", "gave another expiry of batch"},
        {"a sold batch given another printed price", "raised the printed price of batch"},
        {"a godown move's quantity alone changed after a sale drew on its batch",
         "changed the quantity alone of drawn move line"},
        {"a purchase made live again by its mark after goods were moved out of it",
         " live again by its mark after it was cancelled so with goods"},
        {"a purchase line deleted after goods were moved out of it", "deleted purchase line "},
        {"a payment against a bill on its own side", "set a payment of "},
        {"a receipt against a purchase on its own side", "set a receipt of "},
        {"a voucher's debit line against a bill on its own side", "set a voucher's debit line "},
        {"a voucher's credit line against a purchase on its own side", "set a voucher's credit line "},
        {"a debit note against her bill", "set a debit note "},
        {"a blank cheque realised by a plain update", "realised blank cheque "},
        {"a blank cheque realised for another payee", " by a plain update for party "},
        {"a voucher receiving from two parties by cash and bank", " of two parties by cash and bank"},
        {"a voucher of two parties by two cash lines", " of two parties by two cash lines"},
        {"a bill made live again after another party's money was set against it", "made bill "},
        {"a supplier moved outside the state", " outside the state"},
        {"a supplier moved within the state", " within the state"},
        {"a purchase made live again after another party's money was set against it", "made purchase "},
        {"a bill made live again by its saver after another party's money", "live again by its saver under"},
        {"a bill made live again by its mark after another party's money", "live again by its mark under"},
        {"a payment against an opening on its own side", "set a payment against "},
        {"a receipt against an opening on its own side", "set a receipt against "},
        {"a voucher's debit line against an opening on its own side", "debit line against opening"},
        {"a voucher's credit line against an opening on its own side", "credit line against opening"},
        {"money against a new advance bill on its own side", "against new opening bill "},
        {"money against an opening bill of no nature on its own side",
         "against new opening bill of no nature "},
        {"money against an opening balance on its own side", "against the opening balance on its own side"},
        {"a credit note turned into a debit note", "into a debit note by a plain update"},
        {"a debit note turned into a credit note", "into a credit note by a plain update"},
        {"our credit note against a purchase on its own side", "set our credit note "},
        {"a payment or receipt turned for its party", " to the other side of its party by a plain update"},
        {"a supplier's credit note against our bill on its own side", "set a supplier's credit note "},
        {"a bought line's batch number in other letters", "wrote the batch number of bought line"},
        {"a sold line's batch number in other letters", "wrote the batch number of sold line"},
        {"a returned line's batch number in other letters", "wrote the batch number of returned line"},
        {"broken goods sent back deleted by their saver", "deleted the broken goods sent back on line"},
        {"a purchase's numbered lines given another printed price", "gave batch number "},
        {"a cancelled bill made live again by its mark", "made cancelled bill "},
        {"a move deleted and inserted again", "deleted and inserted again move row"},
        {"a conversion deleted and inserted again", "deleted and inserted again conversion row"},
        {"a purchase cancelled by its mark holding its splits and a payment",
         " by its mark holding a split of its own and a payment "},
        {"a purchase cancelled by its saver holding its splits and a voucher line",
         " by its saver holding a split of its own and a voucher's debit line "},
        {"a cancelled purchase given a split of its own", "gave it a split of its own of "},
        {"a cancelled purchase given a split and made live by its mark",
         " while cancelled and made it live again by its mark"},
        {"a receipt against a return on its own side", "stored a receipt against return "},
        {"a payment against a return on its own side", "stored a payment against return "},
        {"a voucher's credit line against a return on its own side",
         "stored a voucher's credit line against r"},
        {"a voucher's debit line against a return on its own side",
         "stored a voucher's debit line against r"},
        {"a receipt against another party's opening bill", "stored a receipt of party "},
        {"a payment against another party's opening bill", "stored a payment of party "},
        {"a voucher line against another party's opening balance", "against the opening balance of party "},
        {"a voucher's credit line against another party's opening",
         "stored a voucher's credit line of party "},
        {"a voucher's debit line against another party's opening", "stored a voucher's debit line of party "},
        {"money against another party's voucher line", "put a "},
        {"our credit note to a supplier against his purchase", "gave our credit note to a supplier "},
        {"a customer's credit note against our bill to her", "gave a customer's credit note "}};
    std::set<std::string> done;
    std::vector<std::string> missing;
    for (int step = 0; step < 4000; ++step) {
        const std::string said = run.step();
        for (const auto& [kind, words] : steps)
            if (said.find(words) != std::string::npos && said.find(" after 0 was ") == std::string::npos)
                done.insert(kind);
        if (step % 50 != 49)
            continue;
        missing.clear();
        for (const auto& [kind, query] : kinds)
            if (!db.exists(query))
                missing.push_back(kind);
        for (const auto& [kind, words] : steps)
            if (!done.contains(kind))
                missing.push_back(kind);
        if (missing.empty())
            break;
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

/// Works `run` for at most `limit` steps, until each kind of `steps` came about, as a step says in its words;
/// gives the kinds that none said.
std::vector<std::string>
kinds_not_said(RandomRun& run, const std::vector<std::pair<const char*, std::string>>& steps, int limit) {
    std::set<std::string> done;
    for (int step = 0; step < limit && done.size() < steps.size(); ++step) {
        const std::string said = run.step();
        for (const auto& [kind, words] : steps)
            if (said.find(words) != std::string::npos)
                done.insert(kind);
    }
    std::vector<std::string> missing;
    for (const auto& [kind, words] : steps)
        if (!done.contains(kind))
            missing.push_back(kind);
    return missing;
}

/// The kinds of `steps` that a run of documents of every kind with varied goods, given more kinds by
/// `turn_on`, takes no step of within `limit` steps.
std::vector<std::string> kinds_not_come_about(const std::function<void(RandomRun&)>& turn_on,
                                              const std::vector<std::pair<const char*, std::string>>& steps,
                                              int limit) {
    TestCompany company;
    RandomRun run(company.db(), 1, RandomRun::Reach::documents);
    run.make_every_kind();
    run.vary_goods();
    turn_on(run);
    return kinds_not_said(run, steps, limit);
}

/// The changes that other programs make to purchase lines by plain statements come about within a bounded
/// run, each read in what its step says, since the rows keep nothing of them: a line's quantity, free goods
/// and goods received short changed, on the line and its twin by one statement reading their item among
/// them, and the stock corrected after such a change as the next opening does; lines written with their
/// twin and on side A alone, and lines removed.
TEST(RandomKindsWritten, PurchaseLinesChangedByOtherProgramsComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a line's quantity changed", "set quantity = "},
        {"a line given free goods", "set free = "},
        {"a line received short", "set short_qnt = "},
        {"a line and its twin changed by one statement reading their item",
         " and its twin by a plain update reading its item"},
        {"a line changed, the stock corrected after it",
         " by a plain update, and corrected the stock as the "},
        {"a line written with its twin", " with its twin by a plain insert"},
        {"a line written on side A alone", " on side A alone by a plain insert"},
        {"a line removed", " by a plain delete, and corrected the stock"}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.change_purchase_lines_as_other_programs();
                        run.insert_and_delete_purchase_lines_as_other_programs();
                    },
                    steps, 2000),
                testing::IsEmpty());
}

/// The changes of stock settings and the goods taken through transit that other programs make come about
/// within a bounded run, each read in what its step says: the deduction method set to keep stock by batch
/// number and to another method, sales on no batch made to lower their items, each set back after a
/// document, the stock corrected after such a change as the next opening does; a purchase line put in
/// transit and one brought in.
TEST(RandomKindsWritten, StockSettingsAndGoodsInTransitOfOtherProgramsComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"stock kept by batch number", "set stk_ded_mth = -1 by a plain update"},
        {"another deduction method", "set stk_ded_mth = 3 by a plain update"},
        {"sales on no batch lowering their items", "set adj_est_sl_pur = 'Y' by a plain update"},
        {"a setting changed, the stock corrected after it",
         " by a plain update, and corrected the stock as the "},
        {"a line put in transit", "put in transit purchase line "},
        {"a line brought in", "brought in purchase line "}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.change_stock_settings_as_other_programs();
                        run.bring_goods_through_transit_as_other_programs();
                    },
                    steps, 3000),
                testing::IsEmpty());
}

/// The write-offs from the expiry list of goods of items kept by item that stand in another godown than the
/// first, in the godown that moved goods go on to, and on a branch come about within a bounded run, each read
/// in what its step says.
TEST(RandomKindsWritten, WriteOffsOfItemsKeptByItemInGodownsAndOnBranchesComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"goods of an item kept by item written off in another godown",
         " of an item kept by item in godown "},
        {"goods of an item kept by item written off on a branch", " of an item kept by item on branch "}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.vary_stock_work();
                        run.keep_items_by_item();
                        run.put_on_two_branches();
                        run.write_off_items_kept_by_item_in_godowns_and_branches();
                    },
                    steps, 3000),
                testing::IsEmpty());
}

/// The serial goods of `sell_serial_goods` come about within a bounded run, each read in what its step says:
/// a bought line given serials, a serial sold on a bill of its batch, and such a bill deleted.
TEST(RandomKindsWritten, SerialGoodsBoughtSoldAndTheirBillsDeletedComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a bought line given serials", "gave purchase line "},
        {"a serial sold on a bill of its batch", "sold serial "},
        {"a bill that sold a serial deleted", ", which sold a serial"}};
    EXPECT_THAT(kinds_not_come_about([](RandomRun& run) { run.sell_serial_goods(); }, steps, 1000),
                testing::IsEmpty());
}

/// The serial goods of `move_serial_goods` come about within a bounded run, each read in what its step says:
/// a serial moved to another godown, the batch its move made put in transit and brought in, a pack of it
/// sold, taken back into a batch of its own and into the batches the sale drew on, and moved on.
TEST(RandomKindsWritten, SerialGoodsMovedBetweenGodownsComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a serial moved to another godown", "moved serial "},
        {"a serial's moved batch put in transit", "put in transit batch "},
        {"a serial's moved batch brought in", "brought in batch "},
        {"a pack of a serial's moved batch sold", "sold a pack of batch "},
        {"such a pack taken back into a batch of its own", "took back a pack of sale line "},
        {"such a pack taken back into the batches its sale drew on", " into the batches it drew on"},
        {"a pack of a serial's moved batch moved on", "moved on a pack of batch "}};
    EXPECT_THAT(kinds_not_come_about([](RandomRun& run) { run.move_serial_goods(); }, steps, 3000),
                testing::IsEmpty());
}

/// The purchases and sales set against items on their own side, and the changes that other programs make to
/// accounts and settings by plain statements, come about within a bounded run, each read in what its step
/// says: a purchase against another purchase and a sale against a bill, an opening bill and an opening
/// balance of its customer; a party's bill-by-bill mark, opening and group changed; the card machine given
/// another bank and the second cash account taken out of the cash group and put back; the company's cash,
/// another account of its settings and a tax slab's account named anew; and the balances corrected after
/// such a change as the next opening does.
TEST(RandomKindsWritten, AccountsChangedByOtherProgramsComeAboutInABoundedRun) {
    TestCompany company;
    db::Connection& db = company.db();
    RandomRun run(db, 1, RandomRun::Reach::documents);
    run.make_every_kind();
    run.set_bills_on_their_own_side();
    run.change_parties_as_other_programs();
    run.change_receivers_as_other_programs();
    run.name_control_accounts_as_other_programs();
    run.move_parties_across_groups();
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a purchase against another purchase", " on its own side against purchase "},
        {"a sale against a bill", " on its own side against bill "},
        {"a sale against an opening bill", " on its own side against opening bill "},
        {"a sale against an opening balance", " on its own side against the opening balance "},
        {"a party's bill-by-bill mark turned", "turned the bill-by-bill mark of party "},
        {"a party's opening changed", " an opening of "},
        {"a party moved into the suppliers' group", " into the suppliers' group"},
        {"a party moved into the customers' group", " into the customers' group"},
        {"a change corrected after it as the next opening does",
         " by a plain update, and corrected the balances as the next opening does"},
        {"a card machine given another bank", "gave card machine "},
        {"a cash account taken out of the cash group", " out of the cash group"},
        {"a cash account put into the cash group", " into the cash group"},
        {"the company's cash named anew", " the company's cash"},
        {"another account of the settings named anew", "_ac by a plain update"},
        {"a tax slab's account named anew", " of the slabs of "}};
    EXPECT_THAT(kinds_not_said(run, steps, 4000), testing::IsEmpty());
}

/// The purchases set against returns and notes, and the changes of those returns after them, come about
/// within a bounded run, each read in what its step says: against goods sent back and a customer's return,
/// one of the run's and ones made for it credited, not credited, credited with its credit note reaching no
/// account, without its credit note's day and on a day after the purchase; against our credit and debit
/// notes and a company's; then such a return credited later, its credit note's day taken away and given
/// back, cancelled by its window and by its mark, and moved to another party.
TEST(RandomKindsWritten, PurchasesSetAgainstReturnsAndNotesComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"against goods sent back", " against goods sent back "},
        {"against a customer's return", " against a customer's return "},
        {"against our debit note", " against our debit note "},
        {"against our credit note", " against our credit note "},
        {"against a company's credit note", " against a company's credit note "},
        {"against a company's debit note", " against a company's debit note "},
        {"against a return of the run's", " (of the run's) "},
        {"against a return credited", ", credited) "},
        {"against a return not credited", ", not credited) "},
        {"against a return whose credit note reaches no account", ", its credit note reaching no account) "},
        {"against a return credited without its day", ", credited without its credit note's day) "},
        {"against a return credited after the purchase", ", credited on "},
        {"a return credited later", " later, on "},
        {"a credit note's day taken away", "took the day of the credit note of return "},
        {"a credit note's day given back", " its day back, "},
        {"a return cancelled by its window", " which a purchase was set against, by its window"},
        {"a return cancelled by its mark", " which a purchase was set against, by its mark"},
        {"a return moved to another party", " which a purchase was set against, to party "}};
    EXPECT_THAT(kinds_not_come_about([](RandomRun& run) { run.set_purchases_against_returns_and_notes(); },
                                     steps, 4000),
                testing::IsEmpty());
}

/// The money, notes and purchases set against items that are cancelled and made live again, or that are
/// stock issues and replacements, and the opening bills that other programs change with money set against
/// them, come about within a bounded run, each read in what its step says: a receipt, a payment, our credit
/// and debit notes, journal lines of either side and a purchase, its party's or another's, set against a
/// bill, a purchase, a note, her return and goods sent back, some a salesman's bills; each set while the item
/// stood cancelled by its mark or its window, or before it was so cancelled; such an item made live again,
/// now and then on another party, and cancelled later; a stock issue and a replacement set against, one set
/// while it stood cancelled, one while it was an ordinary bill; such a bill made an ordinary one, a stock
/// issue, a replacement, cancelled and made live again; opening bills of either side set against, turned,
/// given to another party and deleted, the balances corrected.
TEST(RandomKindsWritten, MoneyAgainstCancelledItemsStockIssuesAndChangedOpeningBillsComesAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a receipt set against an item", "set a receipt of "},
        {"a payment set against an item", "set a payment of "},
        {"our credit note set against an item", "set our credit note of "},
        {"our debit note set against an item", "set our debit note of "},
        {"a journal crediting the party", "set a journal crediting the party "},
        {"a journal debiting the party", "set a journal debiting the party "},
        {"a purchase set against an item", "set a purchase from the party, "},
        {"another party's purchase set against an item", "set a purchase from another party, "},
        {"against a bill", " against bill "},
        {"against a purchase", " against purchase "},
        {"against a note", " against note "},
        {"against her return", " against her return "},
        {"against goods sent back", " against goods sent back "},
        {"a salesman's bill", " of salesman "},
        {"set while the item stood cancelled by its mark", " while it stood cancelled by its mark"},
        {"set while the item stood cancelled by its window", " while it stood cancelled by its window"},
        {"the item cancelled by its mark after", ", then cancelled it by its mark"},
        {"the item cancelled by its window after", ", then cancelled it by its window"},
        {"an item made live again", ", which something was set against, live again by its mark"},
        {"an item made live again on another party", " live again by its mark on party "},
        {"an item cancelled later by its mark", ", which something was set against, by its mark"},
        {"an item cancelled later by its window", ", which something was set against, by its window"},
        {"against a stock issue", " against stock issue "},
        {"against a replacement", " against replacement "},
        {"set while the stock issue stood cancelled", ", set while it stood cancelled and then made live"},
        {"set while the stock issue was an ordinary bill",
         ", set while it was an ordinary bill and then made"},
        {"a stock issue made an ordinary bill", " into an ordinary bill by a plain update"},
        {"a bill made a stock issue", " into a stock issue by a plain update"},
        {"a bill made a replacement", " into a replacement by a plain update"},
        {"a stock issue cancelled", "cancelled issued bill "},
        {"a stock issue made live again", "made issued bill "},
        {"against an opening bill in the party's debit", " in its debit"},
        {"against an opening bill in the party's credit", " in its credit"},
        {"an opening bill set against a bill of its party", " in its credit against bill "},
        {"an opening bill set against a purchase from its party", " in its debit against purchase "},
        {"an opening bill turned", ", which a split stands of or against, to the other side"},
        {"an opening bill given to another party", ", which a split stands of or against, to party "},
        {"an opening bill deleted", "deleted opening bill "},
        {"an opening bill changed, the balances corrected after it",
         " with the openings, and corrected the balances as the next opening does"}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.book_to_areas_and_salesmen();
                        run.set_money_against_items_later_cancelled();
                        run.set_money_against_stock_issues();
                        run.change_opening_bills_with_splits_as_other_programs();
                    },
                    steps, 3000),
                testing::IsEmpty());
}

/// The returns, conversions and purchases that other programs change by plain statements come about within a
/// bounded run, each read in what its step says, since the rows keep nothing of how they came: a return of
/// goods cancelled by its mark and made live again so, a return's line deleted, a purchase whose goods all
/// came short, a conversion's part used given another quantity or deleted, a part it made deleted, and a
/// purchase, a return, a godown move and a conversion given another day; and vehicles bought and sold.
TEST(RandomKindsWritten, ReturnsConversionsAndGoodsNeverReceivedOfOtherProgramsComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a return cancelled by its mark", " of goods by its mark"},
        {"a return made live again by its mark", " of goods live again by its mark"},
        {"a return's line deleted", " of goods by a plain delete"},
        {"goods that never came bought", ", all received short, in purchase "},
        {"a conversion's part used given another quantity", "changed the quantity of the part used "},
        {"a conversion's part used deleted", "deleted the part used "},
        {"a conversion's part made deleted", "deleted the part made "},
        {"a purchase given another day", "dated purchase "},
        {"a return given another day", "dated return1 "},
        {"a godown move given another day", "dated gud_tran "},
        {"a conversion given another day", "dated conv_stk "},
        {"a vehicle bought", "bought vehicle "},
        {"a vehicle sold", " on vehicle sale "}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.buy_and_sell_vehicles();
                        run.cancel_returns_by_their_mark();
                        run.delete_return_lines_as_other_programs();
                        run.buy_goods_that_never_came();
                        run.change_conversions_as_other_programs();
                        run.redate_stock_documents_as_other_programs();
                    },
                    steps, 2000),
                testing::IsEmpty());
}

/// A vehicle sale keeps the vehicle that its clerk picked, whatever the run's other kinds do to draws: no
/// rebuild draws a vehicle sale again, so a draw moved onto another batch or quantity would stand as no
/// writer leaves it.
TEST(RandomVehicles, EveryVehicleSaleKeepsTheVehicleItsClerkPicked) {
    TestCompany company;
    db::Connection& db = company.db();
    RandomRun run(db, 12, RandomRun::Reach::documents);
    run.make_every_kind();
    run.vary_goods();
    run.buy_and_sell_vehicles();
    const std::string sold = "sold the vehicle of batch line ";
    std::map<int, std::string> picked;
    for (int step = 0; step < 600; ++step) {
        const std::string said = run.step();
        if (const std::size_t at = said.find(sold); at != std::string::npos) {
            const std::size_t sale = said.find(" on vehicle sale ");
            picked[std::stoi(said.substr(sale + 17))] =
                said.substr(at + sold.size(), sale - at - sold.size()) + "|1.000";
        }
    }
    ASSERT_THAT(picked, testing::SizeIs(testing::Ge(3u)));
    std::map<int, std::string> drawn;
    for (const auto& [sale, vehicle] : picked)
        drawn[sale] =
            db.value<QString>("SELECT GROUP_CONCAT(CONCAT(d.p_rec_no, '|', d.quantity)) FROM c_order1 l "
                              "JOIN c_order3 d ON d.s_rec_no = l.s_rec_no AND d.rec_type = 'S' "
                              "WHERE l.order_no = ?",
                              {sale})
                .toStdString();
    EXPECT_EQ(drawn, picked);
}

/// The changes that other programs make in place of godown moves, conversions, sale and return lines and
/// write-offs, the goods moved into batches put in transit and the returns dated before the year come about
/// within a bounded run, each read in what its step says.
TEST(RandomKindsWritten,
     MovesConversionsLinesAndWriteOffsChangedInPlaceByOtherProgramsComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a godown move given another source", " from_cd "},
        {"a godown move given another target", " to_cd "},
        {"a godown move given another item", " item_code "},
        {"a conversion's part given another item", "gave the part "},
        {"a conversion's part made turned into a part used", " into a part used"},
        {"a conversion's part used turned into a part made", " into a part made"},
        {"a sale line changed", "gave sale line "},
        {"a return line changed", "gave return line "},
        {"a line given another quantity", " its quantity "},
        {"a line given another batch number", " its batch number "},
        {"a line given another item", " its item "},
        {"a write-off cancelled by its mark", "cancelled write-off "},
        {"a write-off made live again by its mark", "made write-off "},
        {"a write-off's line moved onto another batch", " of write-off "},
        {"goods moved into a batch put in transit", " it made in transit by a plain update"},
        {"such a batch brought in", " that a move of goods without serials made"},
        {"a return dated before the year", ", before the year, by a plain update"}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.vary_stock_work();
                        run.number_batches();
                        run.change_stock_in_place_as_other_programs();
                    },
                    steps, 2000),
                testing::IsEmpty());
}

/// The documents and changes of `date_some_on_the_edges`, `move_documents_between_years_as_other_programs`,
/// `change_set_vouchers_as_other_programs`, `set_money_on_account_later`, `name_salesmen_on_voucher_lines`
/// and `move_the_bank_into_overdraft` come about within a bounded run: documents dated on the year's first
/// and last days, and voucher lines naming a salesman, with a due date of their own or without, read in the
/// books; each kind of document moved before the year, after it and within it; a set voucher moved, and a
/// set line raised and lowered; receipts and payments kept on account and set later by their window; the
/// bank moved into the overdrawn banks' group and back, each read in what its step says.
TEST(RandomKindsWritten, DocumentsOnTheEdgesMovedAcrossTheYearSetLaterOrWhoseSetLinesChangeComeAbout) {
    TestCompany company;
    RandomRun run(company.db(), 1, RandomRun::Reach::documents);
    run.make_every_kind();
    run.vary_goods();
    run.settle_voucher_lines();
    run.settle_as_their_windows_list();
    run.date_some_on_the_edges();
    run.move_documents_between_years_as_other_programs();
    run.change_set_vouchers_as_other_programs();
    run.set_money_on_account_later();
    run.book_to_areas_and_salesmen();
    run.name_salesmen_on_voucher_lines();
    run.move_the_bank_into_overdraft();
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a sale moved", "moved sale "},
        {"a payment moved", "moved payment "},
        {"a receipt moved", "moved receipt "},
        {"a voucher moved", "moved voucher "},
        {"a note moved", "moved note "},
        {"a document moved before the year", ", before the year, by a plain update"},
        {"a document moved after the year", ", after the year, by a plain update"},
        {"a document moved within the year", ", within the year, by a plain update"},
        {"a set voucher moved", " was set, to "},
        {"a set line raised", "raised set line "},
        {"a set line lowered", "lowered set line "},
        {"a receipt kept on account", "kept receipt "},
        {"a payment kept on account", "kept payment "},
        {"a receipt kept on account set later", "set receipt "},
        {"a payment kept on account set later", "set payment "},
        {"the bank moved into the overdrawn banks' group",
         " into the overdrawn banks' group by a plain update"},
        {"the bank moved back", " back into the banks' group by a plain update"}};
    EXPECT_THAT(kinds_not_said(run, steps, 3000), testing::IsEmpty());
    // Every day of the year's edges bears documents of the run.
    const QDate first = company.db().value<QDate>("SELECT finyr FROM compinfo");
    for (const QDate day : {first, first.addYears(1).addDays(-1)}) {
        SCOPED_TRACE(day.toString("dd/MM/yyyy").toStdString());
        EXPECT_TRUE(company.db().exists(
            "SELECT 1 FROM c_order WHERE date = ? UNION ALL SELECT 1 FROM purchase WHERE invrcvdt = ? UNION "
            "ALL SELECT 1 FROM draft WHERE date = ? UNION ALL SELECT 1 FROM vouchar WHERE date = ? UNION ALL "
            "SELECT 1 FROM return1 WHERE date = ?",
            {day, day, day, day, day}));
    }
    // Voucher lines name a salesman, some of them with a due date of their own.
    EXPECT_TRUE(company.db().exists("SELECT 1 FROM vouchar WHERE rep_code <> 0 AND dt_type <> '1'"));
    EXPECT_TRUE(company.db().exists("SELECT 1 FROM vouchar WHERE rep_code <> 0 AND dt_type = '1'"));
}

/// Three seeds by default. To attack longer: RANDOM_RUN_SEEDS=100 RANDOM_RUN_STEPS=2000
/// build/dev/bin/samples_tests --gtest_filter='Seeds*'
unsigned seed_count() {
    const char* wanted = std::getenv("RANDOM_RUN_SEEDS");
    return wanted ? static_cast<unsigned>(std::max(std::atoi(wanted), 1)) : 3;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWork, testing::Range(1U, seed_count() + 1));

/// The money, notes and opening bills set against purchases that owe their supplier nothing by themselves
/// come about within a bounded run, each read in what its step says: a payment, our debit note, a journal
/// debiting the party and an opening bill in his debit set against a stock receipt, a purchase of type A and
/// goods taken back; one set while the purchase stood cancelled, one while it was an ordinary purchase; such
/// a purchase turned into an ordinary one and back, cancelled and made live again; one bought from a customer
/// set against her bill itself.
TEST(RandomKindsWritten, MoneyAgainstPurchasesOwingNothingComesAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a payment set against one", "set a payment of "},
        {"our debit note set against one", "set our debit note of "},
        {"a journal debiting the party", "set a journal debiting the party "},
        {"an opening bill set against one", " by a plain insert and corrected the balances"},
        {"against a stock receipt", " against stock receipt "},
        {"against a purchase of type A", " against purchase of type A "},
        {"against goods taken back", " against goods taken back "},
        {"set while it stood cancelled", ", set while it stood cancelled and then made live"},
        {"set while it was an ordinary purchase", ", set while it was an ordinary purchase and then made"},
        {"one made an ordinary purchase", " into an ordinary purchase by a plain update"},
        {"one made a stock receipt", " into a stock receipt by a plain update"},
        {"one made of type A", " into a purchase of type A by a plain update"},
        {"one made goods taken back", " into goods taken back by a plain update"},
        {"one cancelled", ", which something was set against, by its mark"},
        {"one made live again", ", which something was set against, live again by its mark"},
        {"one set against its party's bill", " against bill "}};
    EXPECT_THAT(kinds_not_come_about([](RandomRun& run) { run.set_money_against_purchases_owing_nothing(); },
                                     steps, 3000),
                testing::IsEmpty());
}

/// The changes of `clear_cheques_at_the_bank`, `date_instruments_apart`, `pay_through_loans_and_parties`,
/// `move_purchases_and_returns_between_years_as_other_programs`, `change_set_voucher_lines_as_other_programs`
/// and `date_company_notes_apart` come about within a bounded run, each read in what its step says: cheques
/// cleared on each kind of day and their clearing taken off; instrument dates given and taken off; money
/// paid through a loan account, a customer and a supplier, taken into one, cancelled and deleted; purchases,
/// with their bill dates and without, returns of goods and sales with goods returned on them moved before
/// the year, after it and within it; set voucher lines moved to another party, turned to the other side and
/// lowered below their splits; notes from a company given a date of their own, and that date taken off; and a
/// card machine moved into the overdrawn banks' group and back by `move_card_machines_into_overdraft`.
TEST(RandomKindsWritten, ClearedChequesMoneyThroughLoansGoodsMovedAcrossTheYearAndTurnedSetLinesComeAbout) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a cheque cleared some days after its day", " some days after its day, "},
        {"a cheque cleared on its day", " on its day, "},
        {"a cheque cleared after the year", " after the year's last day, "},
        {"a cheque cleared on an edge day", " on an edge day, "},
        {"a cheque cleared before its day", " before its own day, "},
        {"a clearing taken off", "took the clearing off money "},
        {"an instrument date given", " the instrument date "},
        {"an instrument date taken off", "took the instrument date off money "},
        {"money paid through a loan account", " through loan account "},
        {"money paid through a customer", " through customer "},
        {"money paid through a supplier", " through supplier "},
        {"money taken into a loan account", " into loan account "},
        {"money taken into a customer", " into customer "},
        {"money taken into a supplier", " into supplier "},
        {"money paid in cash", " in mode C"},
        {"money taken by transfer", " in mode T"},
        {"such money cancelled", ", taken through another account"},
        {"a purchase moved with its bill date", " and its bill date to "},
        {"a purchase moved without its bill date", ", its bill date left, to "},
        {"a return of goods moved", "moved goods return "},
        {"a sale moved with the goods returned on it", " with the goods returned on it to "},
        {"a goods document moved before the year", ", before the year, by a plain update"},
        {"a goods document moved after the year", ", after the year, by a plain update"},
        {"a set line moved to another party", "moved set line "},
        {"a set line turned", " to the other side by a plain update"},
        {"a set line lowered below its splits", " its splits set, and line "},
        {"a company's date given", " the company's date "},
        {"a company's date taken off", "took the company's date off note "},
        {"a card machine moved into the overdrawn banks' group", "moved card machine "},
        {"a card machine moved back", " back into the banks' group by a plain update"}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.settle_voucher_lines();
                        run.settle_as_their_windows_list();
                        run.clear_cheques_at_the_bank();
                        run.date_instruments_apart();
                        run.pay_through_loans_and_parties();
                        run.move_purchases_and_returns_between_years_as_other_programs();
                        run.change_set_voucher_lines_as_other_programs();
                        run.date_company_notes_apart();
                        run.move_card_machines_into_overdraft();
                    },
                    steps, 3000),
                testing::IsEmpty());
}

/// The write-offs, purchases (their headers alone among them, on both sides or on side A alone), sale lines,
/// conversions' parts made and batches of goods taken back that other programs delete, move or change by
/// plain statements, the stock corrections beside the documents, purchases given other days on side A alone
/// and retail bills of whole boxes of an item of no box size counted at nothing in their lines' totals, come
/// about within a bounded run, each read in what its step says.
TEST(RandomKindsWritten,
     WriteOffsPurchasesSaleLinesMadePartsAndTakenBackBatchesChangedByOtherProgramsComeAbout) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"a write-off deleted", "deleted write-off "},
        {"a cancelled write-off deleted", "deleted cancelled write-off "},
        {"a write-off's line deleted", "deleted from write-off "},
        {"a purchase line moved into another godown", " into godown "},
        {"a purchase moved onto another branch", " with its lines onto branch "},
        {"a sale line moved onto another sale", "moved sale line "},
        {"a sale moved to another day", " of goods to "},
        {"a part made given another item with its batch", " with its batch "},
        {"a part made given another item alone", " alone by a plain update"},
        {"a taken-back batch deleted", "deleted the batch "},
        {"a taken-back batch given another number", " another batch number "},
        {"a taken-back batch given another expiry", " another expiry "},
        {"a taken-back batch given another printed price", " printed price raised by "},
        {"stock added beside the documents", "beside the documents, added "},
        {"stock taken out beside the documents", "beside the documents, took out "},
        {"a correction undone beside the documents", "beside the documents, undid "},
        {"a purchase's header alone moved onto another branch", " alone onto branch "},
        {"a purchase's header moved onto another branch on side A alone",
         " on side A, its copy on side B left "},
        {"a purchase given another day on side A alone", " on side A alone, by a plain update"},
        {"a purchase given another day and bill date on side A alone",
         " on side A alone, its bill date too,"},
        {"whole boxes of an item of no box size sold at nothing in their total",
         ", their total counting them at nothing"}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.vary_stock_work();
                        run.number_batches();
                        run.change_write_offs_as_other_programs();
                        run.change_more_stock_as_other_programs();
                        run.move_purchase_headers_alone_as_other_programs();
                        run.move_purchase_headers_on_side_a_alone_as_other_programs();
                        run.redate_purchases_on_side_a_alone_as_other_programs();
                        run.sell_whole_boxes_of_no_size();
                    },
                    steps, 2000),
                testing::IsEmpty());
}

/// The changes of `take_cash_into_other_accounts_as_other_programs`,
/// `move_sales_without_their_returns_as_other_programs`, `clear_blank_cheques_as_other_programs`,
/// `deal_with_loans_as_parties` and `give_credit_days_and_due_dates` come about within a bounded run, each
/// read in what its step says: cash taken into another account, and such money cancelled; a sale moved before
/// the year, after it and within it, its returns left; a blank cheque and another cheque cleared, and a
/// clearing taken off; money paid to and taken from a loan account, vouchers debiting and crediting one, and
/// such a document cancelled or deleted; credit days, due dates of sales and purchases and second dates of
/// voucher lines given, and a due date taken off; a card machine's money moved; an opening bill given a due
/// date and one taken off; the books frozen for every entry, payments or receipts with money written before
/// the day, and a freeze taken off; a loan kept bill by bill and no longer; a purchase of no account and a
/// walk-in's booked through their vouchers; a customer and a supplier deleted while their documents stood; a
/// party line given a day of clearing as its second date, and one taken off.
TEST(RandomKindsWritten, CashIntoOtherAccountsSalesMovedAloneBlankChequesClearedLoansAndDueDatesComeAbout) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"cash taken into another account", ", cash taken into that account by another program"},
        {"cash taken into a loan account", " into loan account "},
        {"such money cancelled", ", taken through another account"},
        {"a sale moved before the year", ", before the year, by a plain update, the goods returned"},
        {"a sale moved after the year", ", after the year, by a plain update, the goods returned"},
        {"a sale moved within the year", ", within the year, by a plain update, the goods returned"},
        {"a blank cheque cleared", "cleared the cheque of blank cheque "},
        {"another cheque cleared", "cleared the cheque of cheque "},
        {"a clearing taken off", "took the clearing off "},
        {"money paid to a loan account", " to loan account "},
        {"money taken from a loan account", " from loan account "},
        {"a voucher debiting a loan", " debiting loan account "},
        {"a voucher crediting a loan", " crediting loan account "},
        {"a loan document cancelled", "cancelled loan document "},
        {"a loan document deleted", "deleted loan document "},
        {"credit days given", " credit days"},
        {"a sale given a due date", "gave sale "},
        {"a purchase given a due date", "gave purchase "},
        {"a voucher line given a second date", "gave voucher line "},
        {"a due date after the year", ", after the year, as its window stores it"},
        {"a due date taken off", "took the due date off "},
        {"a card machine's money moved into a bank", " into bank "},
        {"a card machine's money kept in the machine", " into the machine itself by a plain update"},
        {"an opening bill given a due date", "gave opening bill "},
        {"an opening bill's due date taken off", "took the due date off opening bill "},
        {"the books frozen for every entry", "froze the books by all_freez_date through "},
        {"the books frozen for payments", "froze the books by payment_freez_date through "},
        {"the books frozen for receipts", "froze the books by rec_freez_date through "},
        {"a freeze taken off", "took the freeze off "},
        {"a loan kept bill by bill", " bill by bill by a plain update"},
        {"a loan kept bill by bill no longer", " bill by bill no longer by a plain update"},
        {"a purchase of no account booked through its voucher", " of no account (0) through voucher "},
        {"a walk-in's purchase booked through its voucher", " of no account (-1) through voucher "},
        {"a customer deleted while his documents stood", "deleted customer "},
        {"a supplier deleted while his documents stood", "deleted supplier "},
        {"a deleted customer's cheque", ", his cheque into the bank"},
        {"a deleted supplier's cheque", ", a cheque paid to him"},
        {"a party line given a day of clearing", " a day of clearing "},
        {"a day of clearing taken off", "took the day of clearing off party line "}};
    EXPECT_THAT(kinds_not_come_about(
                    [](RandomRun& run) {
                        run.settle_as_their_windows_list();
                        run.realise_blank_cheques_as_other_programs();
                        run.deal_with_money_as_other_programs();
                    },
                    steps, 3000),
                testing::IsEmpty());
}

/// The documents of no account of `write_documents_of_no_account` come about within a bounded run, each read
/// in what its step says: goods sent back to no account in a purchase return and a damage return, credited
/// and not; our notes and a company's, credit and debit, of no account; a bill of no party written with a
/// cash figure of its own, a kept one given another, and a party's bill given to no party; purchases of no
/// account paid in cash and otherwise; and such documents cancelled by their window and their mark, made live
/// again, given to a party, and a party's own given to no account; job cards of no name and of a customer
/// deleted while they stand.
TEST(RandomKindsWritten, DocumentsOfNoAccountComeAboutInABoundedRun) {
    const std::vector<std::pair<const char*, std::string>> steps{
        {"goods sent back to no account", " in purchase return "},
        {"damaged goods sent back to no account", " in damage return "},
        {"a return of no account credited", ", credited"},
        {"a return of no account not credited", ", not credited"},
        {"our credit note of no account", "wrote our credit note "},
        {"our debit note of no account", "wrote our debit note "},
        {"a company's credit note of no account", "wrote a company's credit note "},
        {"a company's debit note of no account", "wrote a company's debit note "},
        {"a bill of no party with a cash figure of its own", " by another program"},
        {"a kept bill of no party given another cash figure", " of no party by a plain update"},
        {"a party's bill given to no party", " on credit to no party "},
        {"a purchase of no account paid in cash", ", in cash"},
        {"a purchase of no account paid otherwise", ", paid "},
        {"a document of no account cancelled by its mark", " of no account by its mark"},
        {"a document of no account cancelled by its window", " of no account by its window"},
        {"a document of no account made live again", " of no account live again by its mark"},
        {"a document of no account given to a party", " of no account to party "},
        {"a party's return or note given to no account", "gave document "},
        {"a party's purchase given to no account", " of a party to no account "},
        {"a job card of no name", " of no name"},
        {"a job card of a customer deleted while it stood", " and deleted him while it stood"}};
    EXPECT_THAT(
        kinds_not_come_about([](RandomRun& run) { run.write_documents_of_no_account(); }, steps, 3000),
        testing::IsEmpty());
}

} // namespace
} // namespace samples

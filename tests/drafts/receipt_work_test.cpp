// Seeded random work on receipts over a generated year, each step audited, some under failing statements; at
// the end the registers, the list and a rebuild of the balances agree with the receipts.

#include "drafts/draft.h"
#include "drafts/receipts/receipt_list.h"
#include "drafts/registers/register.h"

#include "core/failure.h"
#include "drafts/spread.h"
#include "samples/audit.h"
#include "samples/years.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using testing::IsEmpty;

// The members build the books as they are initialised, so their order counts: the connection, the
// generated year, the account lists read from it, and last the table of adjustments that receipt()
// fills and save_draft() is given.
struct ReceiptWork : testing::TestWithParam<unsigned> {
    /// What should hold after every step.
    void audit(const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
        EXPECT_THAT(samples::settlement_faults(db), IsEmpty());
        // A sale's paid amount is what its splits give.
        EXPECT_THAT(
            db.all<int>("SELECT c.order_no FROM c_order c LEFT JOIN (SELECT sorc_rec, SUM(amount) AS paid "
                        "FROM rct_det WHERE sorc_type = 'S' GROUP BY sorc_rec) r ON r.sorc_rec = c.order_no "
                        "WHERE c.paid_amt <> COALESCE(r.paid, 0)"),
            IsEmpty());
        // A live receipt of a bill-wise party with splits is split to exactly its amount; a cancelled one has
        // none.
        EXPECT_THAT(db.all<int>("SELECT d.d_rec_no FROM draft d JOIN rct_det r ON r.vrec_type = 'D' "
                                "AND r.v_rec_no = d.d_rec_no WHERE d.dd_nature = 'I' "
                                "GROUP BY d.d_rec_no, d.amount, d.dd_status "
                                "HAVING SUM(r.amount) <> d.amount OR d.dd_status = 'X'"),
                    IsEmpty());
    }

    /// A receipt from a party, a bill-wise one's spread over its open items oldest first with the rest as an
    /// advance.
    drafts::Draft receipt(int d_rec_no, Decimal amount) {
        const bool bill_wise = pick_index(3) != 0;
        const int party = pick(bill_wise ? bill_wise_parties : balance_parties);
        const DocumentKey key{DocumentKind::Draft, d_rec_no};
        // The table outlives the step, so rows of the previous receipt would otherwise go to
        // save_draft() with this one. For a party kept by balance it stays empty and split_party
        // is 0.
        tadj.clear();
        if (bill_wise) {
            // Number 0 stands for a receipt not saved yet; an edited one goes through chk_adj
            // under its own key before rcpt_adj works on the same table.
            if (d_rec_no != 0)
                posting::chk_adj(year, tadj, party, key);
            posting::rcpt_adj(year, tadj, party, key);
            drafts_tests::spread_oldest_first(tadj, key, amount);
        }
        // The array holds seven characters with its closing null, and picking among 6 keeps to
        // places 0 to 5, so the null is never a mode.
        const char modes[] = "CQDTNR";
        drafts::Draft draft{.nature = DraftNature::Receipt,
                            .d_rec_no = d_rec_no,
                            .date = year.settings.period().from.addDays(pick_index(300)),
                            .paid_to = pick(banks),
                            .paid_by = party,
                            .amount = amount,
                            .mode = modes[pick_index(6)],
                            .dd_no = QString::number(5000 + pick_index(500)),
                            .remark = pick_index(2) == 0 ? QString("STEP") : QString(),
                            .listed = key,
                            .split_party = bill_wise ? party : 0};
        draft.bank = "STATE BANK";
        return draft;
    }

    // Both ends of the distribution are included, hence count - 1: a count of 3 gives 0, 1 or 2.
    // The count must be at least 1.
    int pick_index(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    int pick(const std::vector<int>& codes) {
        return codes.at(static_cast<size_t>(pick_index(static_cast<int>(codes.size()))));
    }
    std::vector<int> receipts() { return db.all<int>("SELECT d_rec_no FROM draft WHERE dd_nature = 'I'"); }

    TestCompany company;
    db::Connection& db = company.db();
    // The seed is the test's parameter, which also shapes the generated year, so a failing run can
    // be repeated with the same books and steps.
    std::mt19937 random{GetParam()};
    // The comma has the year's data generated before company.year() is called; the account lists
    // below read what it wrote.
    Year year = (samples::make_small_year(db, GetParam()), company.year());
    std::vector<int> bill_wise_parties = db.all<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '32' AND balmthd = 'B' ORDER BY ledcode LIMIT 6");
    // The two highest codes of the group are switched to 'S' here, after the bill-wise list has
    // been read from the low end. Changing the order of these members could change which accounts
    // that list finds.
    std::vector<int> balance_parties = [this] {
        const std::vector<int> codes = db.all<int>(
            "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '32' ORDER BY ledcode DESC LIMIT 2");
        db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode IN (?)", {db::list(codes)});
        return codes;
    }();
    std::vector<int> banks =
        db.all<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) IN ('11', '14') ORDER BY ledcode");
    posting::AdjustmentTable tadj;
};

TEST_P(ReceiptWork, LeavesTheBooksWholeAndTheRegistersAndListAddUp) {
    ASSERT_FALSE(bill_wise_parties.empty());
    ASSERT_GE(banks.size(), 2u);
    audit("the generated year");
    int done = 0;
    for (int step = 0; step < 40; ++step) {
        const std::vector<int> saved = receipts();
        // Of 0 to 4, 0 makes a new receipt, 1 and 2 edit one, 3 cancels or resumes and 4 deletes.
        // With nothing saved there is nothing to choose, so the step makes a new one.
        const int kind = saved.empty() ? 0 : pick_index(5);
        const int chosen = saved.empty() ? 0 : pick(saved);
        std::function<void()> work;
        std::string name;
        if (kind <= 2) {
            // A cancelled receipt is not edited; the step is passed over without an audit and does
            // not count as done.
            if (kind != 0 &&
                db.value<QString>("SELECT dd_status FROM draft WHERE d_rec_no = ?", {chosen}) == "X")
                continue;
            const drafts::Draft draft = receipt(kind == 0 ? 0 : chosen, Decimal(100 + pick_index(5000)));
            name = kind == 0 ? "new receipt" : "edited receipt";
            // The draft is copied into the lambda, while the splits are read from the fixture's
            // tadj, so the work must run before receipt() is called again.
            work = [this, draft] { drafts::save_draft(year, draft, tadj); };
        } else if (kind == 3) {
            name = "cancel or resume";
            work = [this, chosen] { drafts::cancel_or_resume(year, chosen, DraftNature::Receipt); };
        } else {
            name = "delete";
            work = [this, chosen] { drafts::delete_draft(year, chosen, DraftNature::Receipt); };
        }
        try {
            if (step % 5 == 0)
                fail_each_statement(db, work);
            else
                work();
            ++done;
        } catch (const Failure&) {
            // A refusal, such as a frozen date, writes nothing.
        }
        // The audit runs after a refused step too, so a refusal that left the books half written
        // would show here.
        audit(std::to_string(step) + " " + name);
        if (testing::Test::HasFailure())
            return;
    }
    // Passed-over edits and refusals both count against this, so at least 26 of the 40 steps must
    // really have gone through.
    EXPECT_GT(done, 25) << "most steps are not refused";

    // The register and the list count every receipt of the year, cancelled ones too.
    const Decimal total = db.value<Decimal>(
        "SELECT COALESCE(SUM(amount), 0) FROM draft WHERE dd_nature = 'I' AND date BETWEEN ? AND ?",
        {year.settings.period().from, year.settings.period().to});
    const int count =
        db.value<int>("SELECT COUNT(*) FROM draft WHERE dd_nature = 'I' AND date BETWEEN ? AND ?",
                      {year.settings.period().from, year.settings.period().to});
    const std::vector<drafts::registers::RegisterRow> rows =
        drafts::registers::read_register(year, DraftNature::Receipt);
    const drafts::registers::RegisterTotals totals = drafts::registers::totals_of(rows);
    EXPECT_EQ(totals.count, count);
    EXPECT_EQ(totals.amount, total);
    // The summary's groups are added up again, so a receipt dropped from them or put in two would
    // change the sum or the count.
    Decimal summed;
    int summed_count = 0;
    for (const drafts::registers::SummaryRow& row : drafts::registers::party_summary(rows, false)) {
        summed += row.amount;
        summed_count += row.count;
    }
    EXPECT_EQ(summed, total);
    EXPECT_EQ(summed_count, count);
    Decimal listed;
    for (const drafts::ListedReceipt& row :
         drafts::read_receipts(year, year.settings.period().from, year.settings.period().to))
        listed += row.amount;
    EXPECT_EQ(listed, total);

    // A rebuild of the balances finds nothing to correct.
    const samples::Figures before = samples::stored_figures(db);
    // The stored figures are taken before and after, so a balance that the postings had let drift
    // shows as a changed figure.
    stock::cor_bal(year);
    EXPECT_THAT(samples::changed_figures(before, samples::stored_figures(db)), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ReceiptWork, testing::Values(1u, 2u));

} // namespace

// Seeded random work on payments over a generated year, each step audited, some under failing statements.

#include "drafts/draft.h"

#include "core/failure.h"
#include "drafts/spread.h"
#include "samples/audit.h"
#include "samples/years.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using testing::IsEmpty;

// The test parameter seeds both the generated year and the steps drawn on it, so a failing seed
// and step number can be run again with the same choices. Each step is drawn from the payments
// that the steps before it left behind.
struct Work : testing::TestWithParam<unsigned> {
    /// What should hold after every step.
    void audit(const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
        // A bill's paid amount is what its splits give.
        EXPECT_THAT(
            db.all<int>("SELECT p.pno FROM purchase p LEFT JOIN (SELECT sorc_rec, SUM(amount) AS paid "
                        "FROM rct_det WHERE sorc_type = 'P' GROUP BY sorc_rec) r ON r.sorc_rec = p.pno "
                        "WHERE p.paid_amt <> COALESCE(r.paid, 0)"),
            IsEmpty());
        // A live payment of a bill-wise party with splits is split to exactly its amount; a cancelled one has
        // none, and no split or remark outlives its payment.
        EXPECT_THAT(db.all<int>("SELECT d.d_rec_no FROM draft d JOIN led_dbf l ON l.ledcode = d.paid_to "
                                "JOIN rct_det r ON r.vrec_type = 'D' AND r.v_rec_no = d.d_rec_no "
                                "WHERE d.dd_nature = 'O' GROUP BY d.d_rec_no, d.amount, d.dd_status "
                                "HAVING SUM(r.amount) <> d.amount OR d.dd_status = 'X'"),
                    IsEmpty());
        // Two searches for orphans in one result: the left join leaves d.d_rec_no NULL where a
        // split or a remark points at a payment that is gone.
        EXPECT_THAT(
            db.all<int>("SELECT r.v_rec_no FROM rct_det r LEFT JOIN draft d ON d.d_rec_no = r.v_rec_no "
                        "WHERE r.vrec_type = 'D' AND d.d_rec_no IS NULL UNION ALL "
                        "SELECT n.s_no FROM narration n LEFT JOIN draft d ON d.d_rec_no = n.s_no "
                        "WHERE n.ent_type = 'DR' AND d.d_rec_no IS NULL"),
            IsEmpty());
    }

    /// A payment to a supplier spread over its open items oldest first, the rest as an advance.
    drafts::Draft payment(int d_rec_no, Decimal amount) {
        const int party = pick(suppliers);
        const DocumentKey key{DocumentKind::Draft, d_rec_no};
        tadj.clear();
        // A new payment has number 0 and nothing saved under its key, so chk_adj is called for
        // edits alone, and before pymt_adj.
        if (d_rec_no != 0)
            posting::chk_adj(year, tadj, party, key);
        posting::pymt_adj(year, tadj, party, key);
        drafts_tests::spread_oldest_first(tadj, key, amount);
        // Nine letters and the closing null: pick_index(9) gives 0 to 8 and so never picks the
        // null.
        const char modes[] = "CQDRNTIBG";
        // Initialisers in braces run in the order written, which keeps the random draws in a fixed
        // order for a seed.
        return {.d_rec_no = d_rec_no,
                .date = year.settings.period().from.addDays(pick_index(300)),
                .paid_to = party,
                .paid_by = pick(banks),
                .amount = amount,
                .commission = pick_index(3) == 0 ? Decimal(10) : Decimal(),
                .mode = modes[pick_index(9)],
                .cheque = QString::number(1000 + pick_index(50)),
                .clear_date = year.settings.period().from.addDays(pick_index(300)),
                .remark = pick_index(2) == 0 ? QString("STEP") : QString(),
                .listed = key,
                .split_party = party};
    }

    // Both bounds of the distribution are inclusive, hence count - 1; count must be at least 1, so
    // callers may not pass an empty list through pick.
    int pick_index(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    int pick(const std::vector<int>& codes) {
        return codes.at(static_cast<size_t>(pick_index(static_cast<int>(codes.size()))));
    }
    // Cancelled payments are included, which lets cancel_or_resume work in both directions.
    std::vector<int> payments() { return db.all<int>("SELECT d_rec_no FROM draft WHERE dd_nature = 'O'"); }

    TestCompany company;
    db::Connection& db = company.db();
    std::mt19937 random{GetParam()};
    // The comma makes the sample year first and only then reads it. The party lists below are
    // queried after that, because members are initialised in the order they are declared.
    Year year = (samples::make_small_year(db, GetParam()), company.year());
    std::vector<int> suppliers = db.all<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '31' AND balmthd = 'B' ORDER BY ledcode LIMIT 6");
    std::vector<int> banks =
        db.all<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) IN ('11', '14') ORDER BY ledcode");
    // Filled by payment() and read by save_draft when the step runs, so no other payment may be
    // built in between.
    posting::AdjustmentTable tadj;
};

TEST_P(Work, LeavesTheBooksWholeAfterEveryStepAndEveryFailedOne) {
    ASSERT_FALSE(suppliers.empty());
    ASSERT_FALSE(banks.empty());
    audit("the generated year");
    int done = 0;
    for (int step = 0; step < 40; ++step) {
        const std::vector<int> saved = payments();
        // With nothing saved yet the step has to be a new payment, since the other kinds need one
        // to work on.
        const int kind = saved.empty() ? 0 : pick_index(6);
        const int chosen = saved.empty() ? 0 : pick(saved);
        const Decimal amount(100 + pick_index(5000));
        std::function<void()> work;
        std::string name;
        switch (kind) {
        case 0:
        case 1: {
            const drafts::Draft draft = payment(kind == 0 ? 0 : chosen, amount);
            const bool cancelled =
                db.value<QString>("SELECT dd_status FROM draft WHERE d_rec_no = ?", {chosen}) == "X";
            // A cancelled payment is not edited; the step is skipped without an audit and does not
            // count as done.
            if (kind == 1 && cancelled)
                continue;
            name = kind == 0 ? "new payment" : "edited payment";
            work = [this, draft] { drafts::save_draft(year, draft, tadj); };
            break;
        }
        case 2:
            name = "cancel or resume";
            work = [this, chosen] { drafts::cancel_or_resume(year, chosen); };
            break;
        case 3:
            name = "delete";
            work = [this, chosen] { drafts::delete_draft(year, chosen); };
            break;
        // Kinds 4 and 5 both come here, so blank cheques are about a third of the steps.
        default: {
            drafts::Draft blank = payment(0, {});
            blank.split_party = 0;
            // Ten numbers apart, so the three cheques of one step never meet those of another:
            // step 7 takes 2070 to 2072. Ordinary payments stay within 1000 to 1049.
            const QString first = QString::number(2000 + step * 10);
            name = "blank cheques";
            work = [this, blank, first] {
                drafts::save_blank_cheques(year, blank,
                                           drafts::cheque_range(first, QString::number(first.toInt() + 2)));
            };
        }
        }
        try {
            // Steps 0, 5, 10 and so on to 35 run under failing statements, eight of the 40.
            if (step % 5 == 0)
                fail_each_statement(db, work);
            else
                work();
            // Reached only when the work returned; an exception other than Failure leaves the loop
            // and fails the test.
            ++done;
        } catch (const Failure&) {
            // A refusal, such as a frozen date, writes nothing.
        }
        audit(std::to_string(step) + " " + name);
        // Stops at the first step that breaks a rule, so the trace names the step that did it and
        // not the later ones that inherit it.
        if (testing::Test::HasFailure())
            return;
    }
    // Refused and skipped steps both lower the count; at least 26 of the 40 must go through, or
    // the audits would prove little.
    EXPECT_GT(done, 25) << "most steps are not refused";
}

INSTANTIATE_TEST_SUITE_P(, Work, testing::Values(1u, 2u));

} // namespace

// Every report of an account takes each document as the trial balance posts it: the ledgers close at the
// trial balance and add up to nothing, and a party owes the same in its ledger, its outstanding, its dues
// list and the dues that its bills and messages give.

#include "billprint/documents/outstanding.h"
#include "billprint/values/party_dues.h"
#include "db/groups.h"
#include "db/schema.h"
#include "dues/dueslist/dues.h"
#include "dues/interest/interest.h"
#include "dues/outstanding/outstanding.h"
#include "ledger/build.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "samples/random_run.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <map>

namespace outstanding {
namespace {

struct Account {
    int ledcode = 0;
    QString ledname;
    QString org_group;
    char balmthd = ' ';
};
DB_ROW(Account, ledcode, ledname, org_group, balmthd)

std::string money(Decimal amount) { return amount.std_text(); }

/// What each report says that each account holds, and where they part.
std::vector<std::string> disagreements(const Year& year) {
    std::vector<std::string> found;
    const auto accounts = year.db.all<Account>(
        "SELECT ledcode, ledname, org_group, balmthd FROM led_dbf WHERE org_group NOT IN ('DR', 'SR') ORDER BY "
        "ledcode");
    std::vector<int> codes;
    for (const Account& account : accounts)
        codes.push_back(account.ledcode);

    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    std::map<int, Decimal> ledgers, openings_of, ledgers_before_later;
    // A day later in the year, from which a period runs and before which an as-on run stops.
    const QDate later = year.settings.inf.finyr.addMonths(5);
    Decimal all_ledgers;
    ledger::each_ledger(year, codes, {}, [&](std::size_t place, const ledger::Ledger& built) {
        const Account& account = accounts[place];
        const Decimal closing = built.closing_balance();
        ledgers[account.ledcode] = closing;
        openings_of[account.ledcode] = built.r_op_bal();
        Decimal before_later = built.r_op_bal();
        for (const ledger::Row& row : built.rows)
            if (row.date.isValid() && row.date < later)
                before_later += row.db_amt - row.cr_amt;
        ledgers_before_later[account.ledcode] = before_later;
        all_ledgers += closing;
        const posting::TrialRow* row = trb.account(account.ledcode);
        const Decimal trial = row ? row->bal_dr - row->bal_cr : Decimal();
        if (closing != trial)
            found.push_back(account.ledname.trimmed().toStdString() + ": ledger " + money(closing) +
                            ", trial balance " + money(trial));
    });
    // What the openings leave unbalanced, which documents cannot change.
    const Decimal openings = year.db.value<Decimal>(
        "SELECT COALESCE(SUM(IF(opbalnat = 'C', -opbal, opbal)), 0) FROM led_dbf WHERE org_group NOT IN ('DR', 'SR')");
    if (all_ledgers != openings)
        found.push_back("the ledgers add up to " + money(all_ledgers) + ", the openings to " +
                        money(openings));

    for (const bool suppliers : {false, true}) {
        const char* group = suppliers ? db::group::suppliers : db::group::customers;
        // Suppliers are owed: their ledgers stand on the credit side, and their reports count what is owed.
        const int sign = suppliers ? -1 : 1;
        std::vector<int> parties, bill_wise;
        std::vector<ChosenParty> chosen;
        for (const Account& account : accounts)
            if (account.org_group == group) {
                parties.push_back(account.ledcode);
                if (account.balmthd == 'B') {
                    bill_wise.push_back(account.ledcode);
                    chosen.push_back({.ledcode = account.ledcode});
                }
            }

        // A trial balance of a later period opens each party at its ledger's balance before it.
        const posting::TrialBalance later_trb = posting::compute_trial_balance(
            year, posting::Scope{{later, year.settings.inf.finyr1}, year.settings.inf.finyr});
        for (const int party : parties) {
            const posting::TrialRow* row = later_trb.account(party);
            const Decimal opening = row ? row->op_dr - row->op_cr : Decimal();
            const Decimal closing = row ? row->bal_dr - row->bal_cr : Decimal();
            if (opening != ledgers_before_later[party] || closing != ledgers[party])
                found.push_back((suppliers ? "supplier " : "customer ") + std::to_string(party) +
                                ": ledger " + money(ledgers_before_later[party]) + " to " +
                                money(ledgers[party]) + ", trial balance from " +
                                later.toString("dd/MM").toStdString() + " " + money(opening) + " to " +
                                money(closing));
        }

        // The dues list run by bill date with the advances, held to the ledger it should equal.
        const std::string who = suppliers ? "supplier " : "customer ";
        const auto hold_dues_list = [&](dues::DuesCriteria criteria, const std::map<int, Decimal>& ledger,
                                        const std::string& ledger_words, const std::string& list_words) {
            criteria.suppliers = suppliers;
            criteria.report_on = dues::ReportOn::BillDate;
            criteria.with_advance = true;
            criteria.parties = parties;
            std::map<int, Decimal> listed;
            for (const dues::PartyDues& party : dues::get_data(year, criteria).summary)
                listed[party.ledcode] += party.amount;
            for (const int party : parties)
                if (listed[party] * sign != ledger.at(party))
                    found.push_back(who + std::to_string(party) + ": ledger " + money(ledger.at(party)) +
                                    ledger_words + ", dues list" + list_words + " " +
                                    money(listed[party] * sign));
        };
        const std::string day_later = later.toString("dd/MM").toStdString();
        hold_dues_list({.from = year.settings.inf.finyr1}, ledgers, "", "");
        // A period that starts later in the year carries in what came before it, and a run as on the day
        // before takes nothing of what came after.
        hold_dues_list({.from = later, .period = true, .to = year.settings.inf.finyr1}, ledgers, "",
                       " from " + day_later);
        hold_dues_list({.from = later.addDays(-1)}, ledgers_before_later, " before " + day_later, "");

        // The dues that a bill and an SMS give: what the party owes, nothing when it is owed.
        for (const int party : parties)
            if (const Decimal owed = billprint::party_dues(year.db, party);
                owed != std::max(ledgers[party], Decimal()))
                found.push_back((suppliers ? "supplier " : "customer ") + std::to_string(party) +
                                ": ledger " + money(ledgers[party]) + ", dues on a bill " + money(owed));
        // The bills that a party's credits leave open, matched first in, first out, without its opening.
        for (const int party : parties) {
            Decimal open;
            for (const billprint::OpenDebit& debit : billprint::check_outstanding(year.db, party, 0).dues)
                open += debit.amount;
            if (openings_of[party].is_zero() && open != std::max(ledgers[party], Decimal()))
                found.push_back((suppliers ? "supplier " : "customer ") + std::to_string(party) +
                                ": ledger " + money(ledgers[party]) + ", open bills " + money(open));
        }

        // The interest's last balance is the principal, for a party whose documents are all of the kinds that
        // the interest copies.
        if (!suppliers)
            for (const int party : parties) {
                if (year.db.exists(
                        "SELECT 1 FROM return1 WHERE (ledcode = ? OR against = ?) AND status <> 'X' "
                        "AND salepur <> 'J' UNION ALL SELECT 1 FROM draft WHERE paid_to = ? "
                        "UNION ALL SELECT 1 FROM purchase WHERE ledcode = ?",
                        {party, party, party, party}))
                    continue;
                std::vector<interest::InterestEntry> entries = interest::copy_ledger(year, party);
                interest::calculate(entries, {.to = year.settings.inf.finyr1}, year.settings);
                if (-entries.back().balance != ledgers[party])
                    found.push_back("customer " + std::to_string(party) + ": ledger " +
                                    money(ledgers[party]) + ", interest's principal " +
                                    money(-entries.back().balance));
            }

        std::map<int, Decimal> open;
        const OutstandingRequest request{.parties = chosen, .with_unadjusted = true};
        for (const OutstandingRow& row :
             (suppliers ? supplier_outstanding : customer_outstanding)(year, request).rows)
            if (row.kind == RowKind::Item)
                open[row.ledcode] += row.outstanding();
        for (const int party : bill_wise)
            if (open[party] * sign != ledgers[party])
                found.push_back((suppliers ? "supplier " : "customer ") + std::to_string(party) +
                                ": ledger " + money(ledgers[party]) + ", outstanding " +
                                money(open[party] * sign));
    }
    return found;
}

Year year_of(db::Connection& db, const YearSettings& settings) { return {db, settings}; }

TEST(OneBalance, TheSampleCompanysReportsAgreeInBothYears) {
    samples::make_sample_company(test_server(), "onebalance", day("2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        db::Connection db(test_server(), db::company_database("onebalance", code));
        const YearSettings settings = YearSettings::read(db);
        const samples::Figures before = samples::stored_figures(db);
        EXPECT_THAT(disagreements(year_of(db, settings)), testing::IsEmpty()) << "year " << code;
        EXPECT_THAT(samples::changed_figures(before, samples::stored_figures(db)), testing::IsEmpty());
    }
}

/// The run's own impossible documents, brought to what an entry window would have saved.
void set_aside_impossible_splits(const Year& year) {
    year.db.exec_script(
        // The run sets amounts against any item of the party, even one on its own side or a cancelled one,
        // which no entry window offers. Unset, every item stands whole, and each payment and receipt is an
        // advance of its whole amount, as an entry window saves one that settles nothing.
        "DELETE FROM rct_det;\n"
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount)"
        " SELECT 'D', d_rec_no, 'A', 0, amount FROM draft WHERE dd_status <> 'X';\n");
}

class OneBalanceAfterRandomWork : public testing::TestWithParam<unsigned> {};

TEST_P(OneBalanceAfterRandomWork, EveryReportAgrees) {
    TestCompany company;
    // Documents only: a payment turned into a receipt names the bank as the payer, which no window does.
    samples::RandomRun run(company.db(), GetParam(), samples::RandomRun::Reach::documents);
    for (int step = 0; step < 400; ++step)
        run.step();
    ASSERT_THAT(samples::ledger_faults(company.db()), testing::IsEmpty());
    set_aside_impossible_splits(company.year());
    EXPECT_THAT(disagreements(company.year()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, OneBalanceAfterRandomWork, testing::Values(1U, 2U, 3U, 5U, 16U));

} // namespace
} // namespace outstanding

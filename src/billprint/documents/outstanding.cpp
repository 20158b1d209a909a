#include "billprint/documents/outstanding.h"

#include "billprint/values/party_dues.h"
#include "db/row.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/scope.h"
#include "session/sale_due.h"
#include "session/side_tables.h"

#include <algorithm>

namespace billprint {
namespace {

struct Entry {
    QDate date;
    Decimal amount;
    QDate due_date;
    int order_no = 0;
};
DB_ROW(Entry, date, amount, due_date, order_no)

void by_date(std::vector<DuesEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DuesEntry& a, const DuesEntry& b) { return a.date < b.date; });
}

} // namespace

std::vector<OpenDebit> match_first_in_first_out(std::vector<DuesEntry>& debits,
                                                std::vector<DuesEntry>& credits) {
    // A debit below nothing, such as a bill of goods taken back, settles the earliest debits as a credit of
    // its day does, and is not listed.
    for (DuesEntry& debit : debits)
        if (debit.amount < 0) {
            credits.push_back({debit.date, -debit.amount, -debit.amount, debit.due_date, 0});
            debit.balance = 0;
        }
    // So a credit below nothing, such as a purchase paid more in cash than its value, is owed by the party
    // from its day, as its ledger charges it, and falls due on that day.
    for (DuesEntry& credit : credits)
        if (credit.amount < 0) {
            debits.push_back({credit.date, -credit.amount, -credit.amount, credit.date, 0});
            credit.amount = credit.balance = 0;
        }
    by_date(debits);
    by_date(credits);
    std::vector<OpenDebit> open;
    std::size_t pointer = 0;
    Decimal running;
    for (DuesEntry& debit : debits) {
        Decimal remaining = debit.amount;
        if (remaining < 0)
            continue;
        while (remaining > 0 && pointer < credits.size()) {
            DuesEntry& credit = credits[pointer];
            if (credit.amount > remaining) {
                credit.amount -= remaining;
                remaining = 0;
                break;
            }
            remaining -= credit.amount;
            credit.amount = credit.balance = 0;
            if (remaining.is_zero())
                break;
            ++pointer;
        }
        if (remaining > 0) {
            running += remaining;
            open.push_back({debit.date, debit.due_date, remaining, running, debit.order_no});
        }
        debit.balance = remaining;
    }
    return open;
}

Outstanding check_outstanding(const Year& year, int ledcode, int credit_days) {
    db::Connection& db = year.db;
    Outstanding result;
    const auto gather = [&](std::vector<DuesEntry>& into, std::string_view sql, const db::Values& values) {
        db.each<Entry>(sql, values, [&](const Entry& row) {
            into.push_back({row.date, row.amount, row.amount, row.due_date, row.order_no});
        });
    };
    auto& debits = result.debits;
    auto& credits = result.credits;
    // The side that the books are kept on: a company's fixed side, else the user's.
    const Side side = posting::book_side(year);
    // What was paid on a bill by card or other modes comes off it as its cash does, as in the party's ledger.
    // A stock issue or a replacement is owed by no one. The bills are those of the side the books are kept
    // on, on side B their copies, which the list of the party's bills shows and that side's ledger posts.
    db.each<Entry>("SELECT s.date, s.total - s.cash - COALESCE((SELECT SUM(m.amount) FROM pymt_mode m WHERE "
                   "m.order_no = s.order_no), 0) AS amount, s.due_on AS due_date, s.order_no FROM " +
                       sale_table(side) +
                       " s WHERE s.ledcode = ? AND s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P') "
                       "ORDER BY s.date, s.order_no",
                   {ledcode}, [&](const Entry& row) {
                       debits.push_back({row.date, row.amount, row.amount,
                                         sale_falls_due(row.date, row.due_date, credit_days), row.order_no});
                   });
    // A purchase booked through the voucher that it made is owed by that voucher's lines, gathered below. On
    // side B only the purchases billed there count, as that side's ledger posts them, and the lines of a
    // purchase not billed post nowhere.
    gather(credits,
           "SELECT invrcvdt AS date, invval - cash AS amount, due_date, 0 AS order_no FROM purchase "
           "WHERE ledcode = ? AND inv_type NOT IN ('G', 'R') AND pur_type <> 'A' AND inv_stat <> 'X' "
           "AND vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P') AND " +
               posting::held_on(side, "purchase") + " ORDER BY invrcvdt, pno",
           {ledcode});
    // A voucher's item lines hold an item's code, which is no party's.
    const std::string vouchers =
        "SELECT date, amount, " + line_due_date("v") +
        " AS due_date, 0 AS order_no FROM vouchar v WHERE ledcode = ? AND cr_dr = ? AND "
        "transact NOT IN ('I', 'E') AND NOT " +
        posting::of_purchase_off_side(side, "v") + " ORDER BY date, v_rec_no";
    gather(credits, vouchers, {ledcode, QString("C")});
    gather(debits, vouchers, {ledcode, QString("D")});
    // A payment, return or note that the year's carry brought over is in the party's opening already.
    const std::string drafts = "SELECT date, amount, '' AS due_date, 0 AS order_no FROM draft d WHERE " +
                               std::string("d.dd_status <> 'X' AND NOT ") + posting::carried_draft() +
                               " AND d.";
    gather(credits, drafts + "paid_by = ? ORDER BY date, d_rec_no", {ledcode});
    gather(debits, drafts + "paid_to = ? ORDER BY date, d_rec_no", {ledcode});
    // Returns and notes count as the party's ledger takes them, those of other parties raised against it too.
    for (const auto& documents : {party_returns(year, ledcode), notes_raised_against(year, ledcode)})
        for (const PartyReturn& document : documents)
            if (!document.carried(year.settings.inf.finyr))
                (document.side == DrCr::Dr ? debits : credits)
                    .push_back({document.date, document.amount, document.amount, {}, 0});

    // A job card billed to the party is owed from its day of delivery.
    for (const posting::JobCard& card : party_job_cards(db, ledcode)) {
        const Decimal amount = posting::jcard_amt(card).mtotamt;
        debits.push_back({card.del_date, amount, amount, card.del_date, 0});
    }
    result.dues = match_first_in_first_out(debits, credits);
    return result;
}

} // namespace billprint

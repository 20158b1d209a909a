// The accounts with their openings, and the documents that name their accounts themselves: vouchers,
// payments and receipts.

#include "core/picture.h"
#include "core/text.h"
#include "db/groups.h"
#include "db/where.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/engine.h"
#include "posting/reverse_charge.h"
#include "posting/steps.h"
#include "session/codes.h"
#include "session/prompter.h"

namespace posting {

DB_ROW(Group, group_code, group_name, under, depth, has_row)

namespace {

constexpr int missing_commission_account = 6;

// One ledger account as prepare_tb1 reads it. org_group is text, and the number it starts with
// must be above zero for the account to enter the trial balance.
struct Account {
    int ledcode = 0;
    QString ledname, address1, city_name;
    int group_code = 0;
    QString org_group;
    int depth = 0;
    Decimal opbal;
    char opbalnat = ' ';
};
DB_ROW(Account, ledcode, ledname, address1, city_name, group_code, org_group, depth, opbal, opbalnat)

struct VoucherLine {
    int ledcode = 0;
    QDate date;
    DrCr cr_dr = DrCr::Dr;
    char transact = ' ';
    Decimal amount;
};
// Two queries fill this row, each in part: chk_vch selects no transact, and warn_of_false_accounts
// selects neither ledcode nor cr_dr. Code after either query must not rely on a column it leaves
// out.
DB_ROW(VoucherLine, ledcode, date, cr_dr, transact, amount)

TrialRow row_of(const Account& account) {
    TrialRow row;
    row.ledcode = account.ledcode;
    row.ledname = account.ledname;
    row.address1 = account.address1;
    row.city_name = account.city_name;
    row.under = account.group_code;
    row.org_group = account.org_group;
    row.depth = account.depth;
    // An opening whose nature gives no side goes in neither column. Otherwise the closing figure
    // starts at the opening: 500 in debit sets op_dr and final_dr to 500 and leaves the credit
    // pair alone.
    if (const std::optional<char> side = opening_side(account.opbalnat)) {
        if (*side == debit_side)
            row.op_dr = row.final_dr = account.opbal;
        else
            row.op_cr = row.final_cr = account.opbal;
    }
    return row;
}

void note_missing_commission_account(const Run& run, int account, DraftNature nature, int type,
                                     const char* text) {
    // The account is tested first, so the sum is queried only when no commission account is set.
    // It takes in the drafts of this nature whatever the run's period.
    if (account == 0 &&
        run.year.db.value<Decimal>(
            "SELECT SUM(commission) FROM draft WHERE dd_nature = ? AND dd_status <> 'X'", {nature}) != 0)
        run.trb.addtonotfoundac(type, text);
}

QString blank_account_text(const VoucherLine& line) {
    static const QHash<char, QString> kinds{{'H', "Purchase"}, {'R', "Receipt"}, {'P', "Payment"}};
    const QString text = "Blank A/c Code found in Vouchar file Amount " +
                         Picture("99,99,999.99").format(line.amount) + " date " + dmy_short(line.date);
    // A kind outside the table adds no ending, while 'R' adds " for Receipt".
    return kinds.contains(line.transact) ? text + " for " + kinds[line.transact] : text;
}

} // namespace

std::vector<Group> read_groups(const Year& year) {
    std::vector<Group> groups;
    step("11", [&] {
        groups = year.db.all<Group>(
            "SELECT group_code, group_name, under, depth, ent_type IN ('', 'A') AS has_row "
            "FROM t_group ORDER BY auto_id");
    });
    // The groups of doctors and salesmen have letters for a code, and no accounts in the books.
    std::erase_if(groups, [](const Group& group) { return group.group_code == 0; });
    return groups;
}

// The LEFT JOIN keeps an account whose city_code matches no city; an inner join would drop its
// opening from the trial balance.
void prepare_tb1(const Year& year, TrialBalance& trb) {
    step("12", [&] {
        year.db.each<Account>(
            "SELECT a.ledcode, a.ledname, a.address1, c.city_name, a.group_code, a.org_group, "
            "a.depth, a.opbal, a.opbalnat FROM led_dbf a "
            "LEFT JOIN city c ON c.city_code = a.city_code",
            {}, [&](const Account& account) {
                if (leading_number(account.org_group) > 0)
                    trb.add(row_of(account));
            });
    });
}

// Posts each line to one account, on the line's own side. Unlike chk_draft, it makes no balancing
// entry for the line.
void chk_vch(const Run& run) {
    const db::Where where = posted_voucher_lines(run.scope, book_side(run.year));
    step("13", [&] {
        run.year.db.each<VoucherLine>(
            "SELECT " + voucher_line_account() + " AS ledcode, date, cr_dr, amount FROM vouchar v WHERE " +
                where.sql,
            where.values,
            [&](const VoucherLine& line) { run.trb.post(line.ledcode, line.cr_dr, line.date, line.amount); });
    });
}

void chk_draft(const Run& run) {
    const rows::AcDbf& ac = run.year.settings.ac;
    // Those dated before the year that the carry did not bring over go to the openings.
    const db::Where where = posted_drafts(run.scope);
    step("14", [&] {
        run.year.db.each<Draft>(
            "SELECT d.date, " + account_or_till("d.paid_by") + " AS paid_by, " +
                account_or_till("d.paid_to") +
                " AS paid_to, d.amount, d.commission, d.dd_nature, d.dd_status FROM draft d "
                "WHERE " +
                where.sql,
            where.values, [&](const Draft& draft) {
                // The payer's credit must equal the two debits, so the same commission goes into
                // both sides. With 1000 counted and a commission of 20, paid_by is credited 1020,
                // paid_to debited 1000 and the commission account 20.
                const Decimal commission = draft.posted_commission();
                run.trb.post(draft.paid_by, DrCr::Cr, draft.date, draft.counted_amount() + commission);
                run.trb.post(draft.paid_to, DrCr::Dr, draft.date, draft.counted_amount());
                run.trb.post(draft.commission_account(ac), DrCr::Dr, draft.date, commission);
            });
        note_missing_commission_account(run, ac.bnk_com_ac, DraftNature::Payment, missing_commission_account,
                                        "Bank Commission A/c");
    });
}

void chk_rev_charge(const Run& run) {
    // The read below takes an end date but no branch, so a run limited to one branch posts no
    // reverse charge at all.
    if (run.scope.branch != 0)
        return;
    step("25", [&] {
        for (const ReverseChargeLine& line : read_reverse_charges(run.year.db, run.scope.period.to))
            run.trb.post(reverse_charge_postings(line, run.slabs, run.year.settings.oth.tax_on_rev_charg_ac),
                         line.bdate);
    });
}

// Takes the closing stock from the number that address1 starts with. It replaces final_dr instead
// of adding to it, so it has to follow whatever else sets that figure: with an opening debit of
// 80000 and an address1 of "95000", final_dr ends at 95000 and op_dr stays 80000. A zero leaves
// the row as it was.
void chk_stk_ac(TrialBalance& trb) {
    for (TrialRow& row : trb.rows()) {
        if (row.org_group != db::group::stock)
            continue;
        if (const Decimal closing = leading_number(row.address1); closing != 0)
            row.final_dr = closing;
    }
}

void warn_of_false_accounts(const Year& year, const Scope& scope, Prompter& prompter) {
    step("13", [&] {
        // Only the first such line by v_rec_no is shown, however many the period holds.
        if (const auto line = year.db.first<VoucherLine>(
                "SELECT date, transact, amount FROM vouchar WHERE ledcode = 0 AND date BETWEEN ? AND ? "
                "ORDER BY v_rec_no LIMIT 1",
                {scope.year_start, scope.period.to}))
            prompter.inform(blank_account_text(*line));
    });
    step("14", [&] {
        // The column name is joined into the SQL, as a placeholder can stand only for a value. No
        // date limits this search, and a draft with both accounts unknown is reported twice, once
        // for each column.
        for (const std::string account : {"paid_by", "paid_to"})
            for (const int key : year.db.all<int>("SELECT d_rec_no FROM draft WHERE " + account +
                                                  " NOT IN (SELECT ledcode FROM led_dbf) ORDER BY d_rec_no"))
                prompter.message("Party Code in Payment file is false " + QString::number(key),
                                 Icon::warning);
    });
}

} // namespace posting

/*
 * Reads vouchers, their splits and the ledger balances around them from the database. A voucher is
 * put together from its lines in vouchar, with item lines ('I' and 'E') left out of its rows and a
 * reason given when it may only be viewed. Balances are worked out as one signed number, debit
 * above zero, and turned into an amount with a nature at the end. For an entry being typed,
 * balance_before gives the balance without the voucher's saved lines, and balance_after adds a
 * line to such a balance.
 */
#include "core/failure.h"
#include "core/picture.h"
#include "db/transaction.h"
#include "session/document_save.h"
#include "session/year.h"
#include "vouchers/voucher.h"

#include <map>
#include <set>

namespace vouchers {

namespace {

struct Line {
    int v_rec_no = 0;
    QDate date;
    int nature = 0;
    char transact = ' ';
    int ledcode = 0;
    char cr_dr = ' ';
    Decimal amount;
    QString ref;
    QString remark;
    int br_code = 0;
    int s_no = 0;
    char from_other = ' ';
};
// The SELECT in load_voucher names these same columns; a field added here has to be added there
// too.
DB_ROW(Line, v_rec_no, date, nature, transact, ledcode, cr_dr, amount, ref, remark, br_code, s_no, from_other)

struct Listed {
    int vno = 0;
    QDate date;
    int nature = 0;
    QString ref;
    int ledcode = 0;
    char cr_dr = ' ';
    Decimal amount;
    QString ledname;
};
DB_ROW(Listed, vno, date, nature, ref, ledcode, cr_dr, amount, ledname)

struct Ledger {
    int ledcode = 0;
    Decimal opbal;
    char opbalnat = ' ';
    Decimal cldr, clcr;
};
DB_ROW(Ledger, ledcode, opbal, opbalnat, cldr, clcr)

Decimal signed_balance(const Ledger& ledger) {
    // Debit counts as positive: an opening debit of 100 with cldr 50 and clcr 200 gives -50, which
    // balance_of turns into 50 Cr.
    return opening_as_debit(ledger.opbal, ledger.opbalnat) + ledger.cldr - ledger.clcr;
}

// The amount is never negative, as the nature carries the sign. Zero gets a nature of its own,
// "Nett", which balance_after tells apart by its first letter.
Balance balance_of(Decimal balance) {
    if (balance > 0)
        return {balance, "Dr"};
    if (balance < 0)
        return {-balance, "Cr"};
    return {Decimal(), "Nett"};
}

// Whatever is not 'C' counts as a debit, a blank included; list_vouchers splits its lines in the
// same way.
DrCr side_of(char cr_dr) { return cr_dr == 'C' ? DrCr::Cr : DrCr::Dr; }

} // namespace

LoadedVoucher load_voucher(const Year& year, int vno, bool of_open_year) {
    db::Connection& db = year.db;
    const db::Snapshot snapshot(db);
    const auto lines =
        db.all<Line>("SELECT v_rec_no, date, nature, transact, ledcode, cr_dr, amount, ref, remark, "
                     "br_code, s_no, from_other FROM vouchar WHERE vno = ? ORDER BY v_rec_no",
                     {vno});
    // A voucher without lines does not exist, and the throw also ensures that front() below has a
    // line to take.
    if (lines.empty())
        throw Failure("Voucher Not Found");
    LoadedVoucher loaded;
    Voucher& voucher = loaded.voucher;
    // The voucher's own fields are repeated on its lines; those of the lowest v_rec_no are used,
    // even if that is an item line.
    const Line& first = lines.front();
    voucher.vno = vno;
    voucher.s_no = first.s_no;
    voucher.date = first.date;
    voucher.ref = first.ref.trimmed();
    voucher.br_code = first.br_code;
    // An unknown nature is shown as a journal, but the null is kept in mind below and makes the
    // voucher view-only.
    const VoucherType* type = type_of_nature(first.nature);
    voucher.type = type ? type : &journal();
    // For entries of type 'VO' the s_no column is matched with the voucher number, not with
    // voucher.s_no.
    voucher.narration = db.value<QString>(
        "SELECT narration FROM narration WHERE ent_type = 'VO' AND s_no = ? LIMIT 1", {vno});
    bool by_other = false;
    for (const Line& line : lines) {
        // Worked out before item lines are skipped, so that they still make the voucher view-only
        // although they give no row.
        by_other = by_other || line.from_other != ' ' || line.transact == 'I' || line.transact == 'E';
        if (line.transact == 'I' || line.transact == 'E')
            continue;
        voucher.rows.push_back({line.v_rec_no,
                                side_of(line.cr_dr),
                                line.ledcode,
                                line.amount,
                                line.remark.trimmed(),
                                {DocumentKind::Voucher, line.v_rec_no}});
    }
    // The first reason that holds is the one given; when none does, view_only keeps its initial
    // value.
    if (!of_open_year)
        loaded.view_only = "Of Another Year";
    else if (by_other || !type)
        loaded.view_only = "Made by Another Document";
    else if (is_locked(year.settings, voucher.date))
        loaded.view_only = "Dated on or Before the Lock Date";
    return loaded;
}

void load_splits(const Year& year, posting::AdjustmentTable& tadj, const Voucher& voucher) {
    db::Connection& db = year.db;
    std::vector<int> lines;
    for (const VoucherRow& row : voucher.rows)
        if (row.v_rec_no != 0)
            lines.push_back(row.v_rec_no);
    // Ends here because an empty list would leave the IN below with nothing to hold.
    if (lines.empty())
        return;
    // Only the lines that have splits are looked up, each with its party's items.
    const auto split = db.all<int>(
        "SELECT DISTINCT v_rec_no FROM rct_det WHERE vrec_type = 'V' AND v_rec_no IN (?)", {db::list(lines)});
    // Goes through the voucher's rows rather than the numbers found, since chk_adj also needs the
    // row's ledger and document.
    for (const VoucherRow& row : voucher.rows)
        if (std::ranges::find(split, row.v_rec_no) != split.end())
            posting::chk_adj(year, tadj, row.ledcode, row.listed);
}

std::vector<ListedVoucher> list_vouchers(const Year& year, QDate from, QDate to) {
    // A voucher dated after the year's last day stands on that day, as the books count it.
    to = year.settings.counts_up_to(to);
    std::vector<ListedVoucher> listed;
    // Maps a voucher number to its index in the list. An index stays right when push_back moves
    // the vector's storage, where a pointer would not.
    std::map<int, size_t> place;
    // The subquery drops a voucher if one of its lines in the period has from_other 'P'. Debits of
    // 100 and 50 against a credit of 150 give one entry with amount 150, three accounts and the
    // name of the first debit.
    year.db.each<Listed>(
        "SELECT v.vno, v.date, v.nature, v.ref, v.ledcode, v.cr_dr, v.amount, COALESCE(l.ledname, '') AS ledname "
        "FROM vouchar v LEFT JOIN led_dbf l USING (ledcode) WHERE v.date BETWEEN ? AND ? AND v.vno IN "
        "(SELECT vno FROM vouchar WHERE date BETWEEN ? AND ? GROUP BY vno HAVING MAX(from_other = 'P') = 0) "
        "AND v.transact NOT IN ('I', 'E') ORDER BY v.date, v.vno, v.v_rec_no",
        {from, to, from, to}, [&](const Listed& line) {
            auto [at, is_new] = place.try_emplace(line.vno, listed.size());
            if (is_new)
                listed.push_back({line.vno, line.date, line.nature, line.ref.trimmed()});
            ListedVoucher& voucher = listed[at->second];
            voucher.accounts.push_back(line.ledcode);
            if (line.cr_dr != 'C') {
                voucher.amount += line.amount;
                // A debit whose ledger has no name leaves this empty, so the next named debit
                // fills it.
                if (voucher.first_debit.isEmpty())
                    voucher.first_debit = line.ledname.trimmed();
            }
        });
    return listed;
}

// A vno of 0 means no saved voucher to leave out. With a balance of 500 Dr that includes a saved
// debit of 200 by this voucher, the result is 300 Dr.
Balance balance_before(db::Connection& db, int ledcode, int vno) {
    const Ledger ledger = db.value<Ledger>(
        "SELECT ledcode, opbal, opbalnat, cldr, clcr FROM led_dbf WHERE ledcode = ?", {ledcode});
    Decimal balance = signed_balance(ledger);
    // The running totals already hold the saved lines of a voucher that is being changed, but for its item
    // lines.
    if (vno != 0)
        balance -= db.value<Decimal>(
            "SELECT COALESCE(SUM(IF(cr_dr = 'C', -amount, amount)), 0) FROM vouchar "
            "WHERE vno = ? AND ledcode = ? AND cr_dr IN ('D', 'C') AND transact NOT IN ('I', 'E')",
            {vno, ledcode});
    return balance_of(balance);
}

// A ledger code not found in led_dbf gets no entry in the map, so a caller has to allow for its
// absence.
std::map<int, Balance> balances_of(db::Connection& db, const std::vector<int>& accounts) {
    std::map<int, Balance> balances;
    if (accounts.empty())
        return balances;
    db.each<Ledger>(
        "SELECT ledcode, opbal, opbalnat, cldr, clcr FROM led_dbf WHERE ledcode IN (?)", {db::list(accounts)},
        [&](const Ledger& ledger) { balances[ledger.ledcode] = balance_of(signed_balance(ledger)); });
    return balances;
}

// Expects an unsigned amount. On the balance's own side the two add up; on the other side the
// difference remains, under the nature of the larger. A debit of 150 on 100 Cr leaves 50 under
// side_text, and equal amounts leave 0 under side_text as well.
Balance balance_after(const Balance& before, DrCr side, const QString& side_text, Decimal amount) {
    // The first letter alone decides, so "Dr" and "Dr." count as the same. An empty nature matches
    // no case and gives an empty balance.
    const QChar nature = before.nature.isEmpty() ? QChar() : before.nature.front();
    const bool credit = side == DrCr::Cr;
    const Decimal sum = before.amount + amount;
    const Decimal difference = (before.amount - amount).abs();
    if (nature == 'C')
        return credit ? Balance{sum, "Cr"} : Balance{difference, before.amount > amount ? "Cr" : side_text};
    if (nature == 'N')
        return {sum, credit ? "Cr" : "Dr"};
    if (nature == 'D')
        return credit ? Balance{difference, before.amount > amount ? "Dr" : side_text} : Balance{sum, "Dr."};
    return {};
}

QString balance_text(const Balance& balance) {
    return "(Cur. Bal :" + Picture("999,99,99,999.99").trimmed(balance.amount) + ' ' + balance.nature + " )";
}

DB_ROW(Narration, user_code, narration)
DB_ROW(StoredLedger, org_group, balmthd)

std::vector<Narration> stored_narrations(db::Connection& db) {
    return db.all<Narration>("SELECT user_code, narration FROM narr_set ORDER BY user_code");
}

// Item lines and those made by other documents count too, as neither transact nor from_other is
// tested.
bool has_line_on(db::Connection& db, const QDate& date, int ledcode) {
    return db.exists("SELECT 1 FROM vouchar WHERE date = ? AND ledcode = ?", {date, ledcode});
}

// The alias gives the trimmed column the same name as the field in DB_ROW.
StoredLedger stored_ledger(db::Connection& db, int ledcode) {
    return db.value<StoredLedger>(
        "SELECT TRIM(org_group) AS org_group, balmthd FROM led_dbf WHERE ledcode = ?", {ledcode});
}

} // namespace vouchers

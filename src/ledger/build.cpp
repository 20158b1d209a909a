#include "ledger/build.h"

#include "core/failure.h"
#include "db/by_code.h"
#include "db/groups.h"
#include "db/transaction.h"
#include "ledger/builder/rates.h"
#include "ledger/builder/sources.h"
#include "posting/engine.h"
#include "session/document_key.h"
#include "session/session.h"

#include <set>

namespace ledger {
namespace {

const QString please_wait = "Please Wait ...";

/// An account that the settings name, and the source of its postings.
struct ControlAccount {
    int ledcode;
    void (*write)(Build&, Sheet&);
};

void write_all(Build& build, std::initializer_list<ControlAccount> accounts) {
    for (const ControlAccount& account : accounts)
        if (Sheet* sheet = build.sheet(account.ledcode))
            account.write(build, *sheet);
}

/// An account that has several of these roles plays only the first.
void exclusive_accounts(Build& build) {
    const rows::AcDbf& ac = build.ac;
    std::set<int> written;
    for (const ControlAccount& account : {ControlAccount{ac.brk_exp_cd, chk_br_exp},
                                          {ac.cash_ac, chk_cash},
                                          {ac.pur_dif_ac, c_pur_diff},
                                          {ac.bnk_com_ac, chk_bnk_com}})
        if (written.insert(account.ledcode).second)
            write_all(build, {account});
}

void accounts_before_rates(Build& build) {
    const rows::AcDbf& ac = build.ac;
    const rows::OthSetting& oth = build.oth;
    write_all(build, {{ac.cst_ac, chk_cst},
                      {ac.ser_bil_ac, chk_ser_bill},
                      {ac.ser_tax_ac, chk_ser_tax},
                      {ac.sl_rnd_ac, chk_rnd},
                      {ac.disc_ac, chk_disc},
                      {ac.claim_ac, chk_claim},
                      {ac.pur_dis_ac, c_pur_disc},
                      {ac.sl_ret_ac, chk_sl_ret},
                      {ac.ret_ad_ls, ret_ad_ls},
                      {oth.cess_ac, chk_cess_ac},
                      {oth.ad_chr_u_ac, chk_ad_chr_u},
                      {oth.othchr_pur_ac, chk_othchr_pur},
                      {oth.tax_on_rev_charg_ac, tax_on_rev_charg_chk}});
}

void accounts_after_rates(Build& build) {
    const posting::ItemWiseHead head =
        posting::sale_item_wise_head(build.year).value_or(posting::ItemWiseHead{});
    write_all(build, {{build.ac.trnf_sl_ac, chk_sl_transfers},
                      {build.ac.pur_ret_ac, chk_pur_ret},
                      {build.ac.scheme_ac, chk_sl_scheme},
                      {build.oth.tcs_out_ac, tcs_out},
                      {build.oth.tcs_in_sale_ac, tcs_in_sale},
                      {head.ledcode, item_wise_oth_charge}});
}

using Source = void (*)(Build&);

/// In the order in which the rows of one day stand.
// A sale's bank is not among them: the books post nothing to it, and the party owes what the bill's cash and
// cards leave, so the bank's ledger takes no part of the bill.
constexpr Source sources[] = {
    sale_data,       vouchar_data,  draft_data,           swipe_mac_sale,     jobcard,
    chk_party_purch, return_data,   charge_data,          exclusive_accounts, accounts_before_rates,
    chk_gst_out,     tax_rate_data, accounts_after_rates,
};

/// Writes the rows of every source but `left_out` on the sheets of a build.
void get_data(Build& build, const Progress& progress, Source left_out = nullptr) {
    for (qint64 done = 0; const Source source : sources) {
        progress(please_wait, done++, std::ssize(sources));
        if (source != left_out)
            source(build);
    }
}

/// The last day of a ledger's months: the year's, and in a bank reconciliation the last day on which anything
/// cleared, in this year's books or in those of the years before (`enter` takes them on to its last row).
QDate months_to(const Build& build) {
    constexpr char last_cleared[] = "SELECT GREATEST(IFNULL((SELECT MAX(sec_date) FROM vouchar), ''), "
                                    "IFNULL((SELECT MAX(clear_date) FROM draft), ''))";
    if (!build.options.is_brs)
        return build.period.to;
    QDate last = build.db.value<QDate>(last_cleared);
    for (db::Connection* earlier : build.options.years_before)
        last = std::max(last, earlier->value<QDate>(last_cleared));
    return last;
}

/// A ledger without accounts, its months running to `last`.
Ledger blank_ledger(const Build& build, QDate last) {
    return {.year = build.period,
            .months = create_tmon(build.period.from, last),
            .of_one_series = build.options.series != 0};
}

/// The keys of the returns posted before the year that count in its openings all the same, as a bill of
/// those days does: goods taken back beside a sale bill, which the carry never brings, goods returned on a
/// bill (whose rows stand on their bill's day), and a sale or purchase return credited then or a note of
/// those days that the carry did not copy (it links each copy that it makes to its original).
std::set<QString> counted_before_the_year(const Build& build) {
    std::set<QString> keys;
    for (
        const int number : build.db.all<int>(
            "SELECT return_no FROM return1 r WHERE r.status <> 'X' AND (r.salepur = 'J' AND r.with_bill = 'Y' OR "
            "r.salepur = 'J' AND r.with_bill <> 'Y' "
            "AND r.date <> '' AND r.date < ? OR (r.salepur IN ('S', 'C', 'P', 'M') AND r.credit_nt = 1 AND "
            "r.cn_date <> '' AND r.cn_date < ? OR r.salepur IN ('L', 'X') AND r.date <> '' AND r.date < ?) "
            "AND NOT EXISTS (SELECT 1 FROM l_y_file f WHERE f.ent_type = 'R1' AND f.curr_rec = r.return_no))",
            {build.period.from, build.period.from, build.period.from}))
        keys.insert(return_key(number));
    return keys;
}

/// Whether a row belongs to a return or note: such a document posted before the year is taken to be one that
/// the year's carry brings over only to be settled here, and counts in the year before, unless it is one of
/// the returns `counted` in the openings. The payments and receipts that the carry brought are not read.
bool of_carried_kind(const Row& row, const std::set<QString>& counted) {
    return row.src_rec.startsWith(QChar(static_cast<char>(DocumentKind::Return))) &&
           !counted.contains(row.src_rec);
}

/// Enters sheets into a ledger, each numbered on from the one before, and balances it. A row dated before the
/// year is no row of its own: a return or note of the year before, whose closing balance the year opens
/// with, is left out, and any other document (a sale, purchase, voucher, payment, receipt or job card that
/// the carry never brings or did not copy, goods taken back beside a sale bill, and a sale or purchase
/// return or a note that it did not copy) counts in the opening balance, as the trial balance and the
/// running totals count it. A return beside a bill stands in its party's ledger under the bill's key. A row
/// dated after the year's last day stands on that day, where the trial balance of the year counts it; in a
/// reconciliation (`by_clearing`) rows stand on the days the bank cleared them, which may be later. The
/// ledger's months run to `months_to`.
Ledger enter(Ledger ledger, std::span<const Sheet> sheets, const std::set<QString>& counted, bool by_clearing,
             QDate months_to) {
    Decimal undated_opening;
    for (int msno = 0; const Sheet& sheet : sheets) {
        Decimal before_the_year;
        for (const Row& row : sheet.rows) {
            if (!row.date.isValid() || row.date >= ledger.year.from) {
                Row& entered = ledger.rows.emplace_back(row);
                entered.sno += row.sno == 0 ? 0 : msno;
                if (!by_clearing && entered.date > ledger.year.to)
                    entered.date = ledger.year.to;
            } else if (!of_carried_kind(row, counted)) {
                before_the_year += row.db_amt - row.cr_amt;
            }
        }
        if (sheet.account.ledcode != 0) {
            ledger.accounts.push_back(sheet.account);
            ledger.accounts.back().opening += before_the_year;
            ledger.accounts.back().before_the_year += before_the_year;
        } else {
            undated_opening += before_the_year;
        }
        msno += sheet.msno();
        ledger.values_purchases = ledger.values_purchases || sheet.values_purchases;
    }
    // A posting that no bank clears (a transfer, a card, a contra) stands in a reconciliation on its own day,
    // which may come after the last clearing: the months go on to it, so that they hold every row.
    if (by_clearing) {
        QDate last_row;
        for (const Row& row : ledger.rows)
            last_row = std::max(last_row, row.date);
        if (last_row > months_to)
            ledger.months = create_tmon(ledger.year.from, last_row);
    }
    // A sheet of no one account (the combined tax ledger's own rows) opens with the first account.
    if (!undated_opening.is_zero()) {
        if (ledger.accounts.empty())
            ledger.accounts.push_back({});
        ledger.accounts.front().opening += undated_opening;
        ledger.accounts.front().before_the_year += undated_opening;
    }
    get_bal(ledger);
    return ledger;
}

void go_back_a_year(db::Connection& year, std::vector<int>& accounts) {
    const ByNumber<int> codes =
        db::by_code<int>(year, "SELECT ledcode AS code, l_y_code AS value FROM led_dbf WHERE ledcode IN (?)",
                         {db::list(accounts)});
    for (int& account : accounts)
        if (codes.of(account) != 0)
            account = codes.of(account);
}

} // namespace

Ledger build_ledger(const Year& year, const std::vector<int>& accounts, const Options& options,
                    const Progress& progress) {
    const db::Snapshot snapshot(year.db);
    Build build(year, options, accounts);
    get_data(build, progress);
    const QDate last = months_to(build);
    return enter(blank_ledger(build, last), build.sheets, counted_before_the_year(build), options.is_brs,
                 last);
}

Ledger build_ledger(const Year& year, GstLedger which, const Options& options, const Progress& progress) {
    const db::Snapshot snapshot(year.db);
    Build build(year, options, gst_accounts(year, which));
    progress(please_wait);
    std::vector<Sheet> sheets{Sheet({})};
    combined_gst_data(build, sheets.front(), which);

    for (Sheet& sheet : build.sheets) {
        sheet.account.org_group = db::group::taxes;
        sheet.account.opening_bills_differ = false;
    }
    get_data(build, progress, tax_rate_data);
    std::ranges::move(build.sheets, std::back_inserter(sheets));
    const QDate last = months_to(build);
    return enter(blank_ledger(build, last), sheets, counted_before_the_year(build), options.is_brs, last);
}

void each_ledger(const Year& year, const std::vector<int>& accounts, const Options& options,
                 const std::function<void(std::size_t place, Ledger& ledger)>& visit,
                 const Progress& progress) {
    std::optional<db::Snapshot> snapshot(year.db);
    Build build(year, options, accounts);
    get_data(build, progress);
    const QDate last = months_to(build);
    const Ledger blank = blank_ledger(build, last);
    const std::set<QString> counted = counted_before_the_year(build);
    snapshot.reset();

    for (std::size_t place = 0; place < accounts.size(); ++place) {
        const Sheet* sheet = build.sheet(accounts[place]);
        Ledger ledger = enter(blank, std::span(sheet, sheet ? 1 : 0), counted, options.is_brs, last);
        visit(place, ledger);
    }
}

std::vector<int> codes_in_year(const Session& session, std::vector<int> accounts, int ccode) {
    for (const YearChoice& year : session.create_cmb_year()) {
        if (year.ccode == ccode)
            break;
        db::Connection* books = session.make_public_conn(year.ccode);
        if (!books)
            throw Failure("Data for Financial Year " + year.text + " Does Not Exist");
        go_back_a_year(*books, accounts);
    }
    return accounts;
}

void show_warnings(const Session& session, const Year& year, const Ledger& ledger) {
    for (const Account& account : ledger.accounts)
        if (account.opening_bills_differ)
            session.prompter().show(
                {.text = "Opening Balance and Bill Wise Detail Doesn't Mismatch", .title = {}});
    if (ledger.values_purchases)
        posting::warn_of_false_accounts(year, posting::Scope::whole(year), session.prompter());
}

} // namespace ledger

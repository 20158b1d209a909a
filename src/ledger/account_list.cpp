/*
 * Turns the stored accounts into list lines and marks those that the year's documents post to.
 * `read_lines` gives an account one line for its name and a second for a differing alias;
 * `mark_transactions` then looks up each line's code among the codes that `posted_accounts`
 * collects. `account_list` runs both steps, while `listed_account` reads a single account and
 * leaves the mark unset. The combined GST names and the groups are plain lists apart from this.
 */
#include "ledger/account_list.h"

#include "core/phrases.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/groups.h"
#include "ledger/build.h"
#include "session/year.h"

#include <algorithm>
#include <iterator>

namespace ledger {

DB_ROW(ListedGroup, group_code, group_name)

namespace {

constexpr int address_width = 40;

// Its fields follow the columns of the SELECT in `read_lines`, in name and order; change both
// together.
struct StoredAccount {
    int ledcode = 0;
    QString ledname, ledalias, org_group, group_code, group_name, city_name, address1;
};
DB_ROW(StoredAccount, ledcode, ledname, ledalias, org_group, group_code, group_name, city_name, address1)

ListedAccount line_of(const StoredAccount& stored, const QString& name) {
    ListedAccount line{stored.ledcode,    name.toUpper(),   stored.org_group, stored.group_code,
                       stored.group_name, stored.city_name, stored.address1};

    // `is_bank` reads `org_group`, so the line must be filled before this test.
    if (!line.is_bank())
        line.fuladr = cut(joined({stored.address1.trimmed(), stored.city_name.trimmed()}), address_width);
    return line;
}

// `condition` is empty or a whole WHERE clause, put into the statement as text, with `values`
// bound to its question marks. The inner join leaves out accounts whose group does not exist; the
// left join keeps those without a city, with an empty city name.
std::vector<ListedAccount> read_lines(db::Connection& db, ListOf which, const std::string& condition,
                                      const db::Values& values) {
    std::vector<ListedAccount> lines;
    db.each<StoredAccount>(
        "SELECT l.ledcode, l.ledname, l.ledalias, l.org_group, l.group_code, g.group_name, "
        "IFNULL(c.city_name, '') AS city_name, l.address1 FROM led_dbf l "
        "JOIN t_group g ON g.group_code = l.group_code LEFT JOIN city c ON c.city_code = l.city_code " +
            condition + " ORDER BY l.ledcode",
        values, [&](const StoredAccount& stored) {
            lines.push_back(line_of(stored, stored.ledname));
            // The name's line is already in capitals, so the alias is compared in capitals too:
            // "Ram Stores" with the alias "RAM STORES" gives one line, with the alias "RS" two
            // lines of the same `ledcode`.
            if (!is_blank(stored.ledalias) && stored.ledalias.toUpper() != lines.back().ledname)
                lines.push_back(line_of(stored, stored.ledalias));
        });
    if (which == ListOf::Banks)
        std::erase_if(lines, [](const ListedAccount& line) { return !line.is_bank(); });
    // Lines of the same name keep the order of their codes, which the query set.
    std::ranges::stable_sort(lines, {}, &ListedAccount::ledname);
    return lines;
}

/// A job card that a labour bill has billed, and the party it is billed to: `cname` holds a leading blank and
/// the party's code in six characters, or a cash customer's name, which names none.
const std::string billed_job_card = "lab_blno <> '' AND del_date IS NOT NULL";
// " 000123" gives 123. From a name such as "CASH SALE" the cast reads "ASH SA" and gives 0.
const std::string billed_job_card_party = "CAST(SUBSTRING(cname, 2, 6) AS UNSIGNED)";

/// The accounts that the year's documents post to on either side: those they name (their parties, a bill's
/// copy on the billed side too, which that side's books read, job cards' too, the banks
/// and cards that bills are paid into, the banks that those cards settle into, the accounts of charges, of
/// note lines and of claims), and, where the year holds any document, those that the company's settings, tax
/// rates and services name for their postings.
std::vector<int> posted_accounts(db::Connection& db) {
    auto used =
        db.all<int>("SELECT DISTINCT ledcode FROM c_order UNION SELECT DISTINCT bank FROM c_order "
                    "UNION SELECT DISTINCT ledcode FROM bsales UNION SELECT DISTINCT bank FROM bsales "
                    "UNION SELECT DISTINCT ledcode FROM purchase UNION SELECT DISTINCT ledcode FROM vouchar "
                    "UNION SELECT DISTINCT ledcode FROM return1 UNION SELECT DISTINCT against FROM return1 "
                    "UNION SELECT DISTINCT claim_ac FROM return1 UNION SELECT DISTINCT ledcode FROM return2 "
                    "UNION SELECT DISTINCT paid_to FROM draft UNION SELECT DISTINCT paid_by FROM draft "
                    "UNION SELECT DISTINCT ledcode FROM pymt_mode "
                    "UNION SELECT DISTINCT card_receiver(ledcode) FROM pymt_mode "
                    "UNION SELECT DISTINCT data_code FROM oth_info WHERE ent_type IN ('+', '-') "
                    "UNION SELECT DISTINCT " +
                    billed_job_card_party + " FROM jcard WHERE " + billed_job_card);
    // The limit applies to the whole union, so a single row from any of these tables settles it.
    // Job cards count just when billed, as in the query above.
    const bool holds_documents = db.exists(
        "SELECT 1 FROM c_order UNION ALL SELECT 1 FROM purchase UNION ALL SELECT 1 FROM return1 "
        "UNION ALL SELECT 1 FROM draft UNION ALL SELECT 1 FROM vouchar UNION ALL SELECT 1 FROM jcard WHERE " +
        billed_job_card + " LIMIT 1");
    // In a year without documents the accounts of the settings would otherwise be marked although
    // nothing posts to them.
    if (holds_documents) {
        std::ranges::copy(YearSettings::read(db).posting_accounts(), std::back_inserter(used));
        std::ranges::copy(
            db.all<int>("SELECT under FROM product1 WHERE grp_prod = 'N' AND under <> 0 "
                        "UNION SELECT sale_ac FROM tax_slab UNION SELECT purchase_ac FROM tax_slab "
                        "UNION SELECT vat_ac FROM tax_slab UNION SELECT tax_ac FROM tax_slab "
                        "UNION SELECT o_sgst FROM tax_slab UNION SELECT o_cgst FROM tax_slab "
                        "UNION SELECT o_igst FROM tax_slab UNION SELECT i_sgst FROM tax_slab "
                        "UNION SELECT i_cgst FROM tax_slab UNION SELECT i_igst FROM tax_slab "
                        "UNION SELECT scgst_sl FROM tax_slab UNION SELECT igst_sl FROM tax_slab "
                        "UNION SELECT scgst_pur FROM tax_slab UNION SELECT igst_pur FROM tax_slab"),
            std::back_inserter(used));
    }
    // `mark_transactions` searches by halving, which needs sorted codes. Codes found by more than
    // one query stay in twice, which does not disturb the search.
    std::ranges::sort(used);
    return used;
}

void mark_transactions(db::Connection& db, std::vector<ListedAccount>& lines) {
    const std::vector<int> used = posted_accounts(db);
    const QStringList posted_by_bills{db::group::purchases, db::group::sales, db::group::taxes};
    // The mark goes by code, so a name and its alias get the same one. Accounts of the three
    // groups are marked even when no query has found them.
    for (ListedAccount& line : lines)
        line.has_transactions =
            std::ranges::binary_search(used, line.ledcode) || posted_by_bills.contains(line.org_group);
}

} // namespace

bool ListedAccount::is_bank() const { return db::group::is_bank(org_group); }

bool ListedAccount::is_cash() const { return org_group == db::group::cash; }

std::vector<ListedAccount> account_list(db::Connection& db, ListOf which) {
    std::vector<ListedAccount> lines = read_lines(db, which, {}, {});
    mark_transactions(db, lines);
    return lines;
}

std::vector<ListedAccount> listed_account(db::Connection& db, ListOf which, int ledcode) {
    std::vector<ListedAccount> lines = read_lines(db, which, "WHERE l.ledcode = ?", {ledcode});
    // The name and the alias both match the code, and the lines are sorted by name: an account
    // "SHARMA" with the alias "BABU" comes back as "BABU". Asking for banks with the code of
    // another account gives no line.
    if (lines.size() > 1)
        lines.resize(1);
    return lines;
}

std::vector<ListedAccount> combined_gst_list() {
    std::vector<ListedAccount> lines;
    for (const char* name : gst_ledger_names)
        lines.push_back({.ledname = name});
    return lines;
}

std::vector<ListedGroup> create_t_group(db::Connection& db) {
    return db.all<ListedGroup>("SELECT group_code, group_name FROM t_group ORDER BY group_name");
}

} // namespace ledger

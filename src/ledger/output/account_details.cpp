/*
 * Reads accounts with the names of their group and city in one query, and hands them out by code,
 * singly or in the order of a caller's list. Both forms of details_of go through details_by_code,
 * and differ in how they treat a code that was not found.
 */
#include "ledger/output/account_details.h"

#include "db/connection.h"

namespace ledger {

// The SELECT below lists its columns in this same order; a new field belongs in both.
DB_ROW(AccountDetails, ledcode, ledname, user_code, group_code, group_name, org_group, address1, address2,
       city_code, city_name, pin, tin_vat, gstin, it_pan, opbal, opbalnat, dlno, dl_upto, fd_lic_no,
       fdlic_upto, ext_lic_typ, ext_lic_no, email1, email2, phone, mobile1, mobile2, whatsapp)

QString AccountDetails::extra_licence() const {
    // Kinds other than 'A' and 'V' give the bare number. No space is put between: 'A' with 1234
    // gives "Adhar1234".
    return (ext_lic_typ == 'A' ? "Adhar" : ext_lic_typ == 'V' ? "Voter" : "") + ext_lic_no;
}

std::unordered_map<int, AccountDetails> details_by_code(db::Connection& db, const std::vector<int>& codes) {
    std::unordered_map<int, AccountDetails> accounts;
    // The left joins keep an account whose group or city is not on file, with an empty name for
    // it.
    db.each<AccountDetails>(
        "SELECT l.ledcode, l.ledname, l.user_code, l.group_code, IFNULL(g.group_name, '') AS group_name, "
        "l.org_group, l.address1, l.address2, l.city_code, IFNULL(c.city_name, '') AS city_name, l.pin, "
        "l.tin_vat, l.gstin, l.it_pan, l.opbal, l.opbalnat, l.dlno, l.dl_upto, l.fd_lic_no, l.fdlic_upto, "
        "l.ext_lic_typ, l.ext_lic_no, l.email1, l.email2, l.phone, l.mobile1, l.mobile2, l.whatsapp "
        "FROM led_dbf l LEFT JOIN t_group g ON g.group_code = l.group_code "
        "LEFT JOIN city c ON c.city_code = l.city_code WHERE l.ledcode IN (?)",
        {db::list(codes)}, [&](const AccountDetails& account) { accounts[account.ledcode] = account; });
    return accounts;
}

// Indexing the map adds an empty entry for a code that was not found.
AccountDetails details_of(db::Connection& db, int ledcode) { return details_by_code(db, {ledcode})[ledcode]; }

std::vector<AccountDetails> details_of(db::Connection& db, const std::vector<ListedAccount>& names) {
    std::vector<int> codes;
    for (const ListedAccount& name : names)
        codes.push_back(name.ledcode);
    const auto by_code = details_by_code(db, codes);
    std::vector<AccountDetails> accounts;
    // A code listed under two names yields two entries; the name is set on the copy, not in the
    // map.
    for (const ListedAccount& name : names)
        if (const auto found = by_code.find(name.ledcode); found != by_code.end())
            accounts.emplace_back(found->second).ledname = name.ledname;
    return accounts;
}

} // namespace ledger

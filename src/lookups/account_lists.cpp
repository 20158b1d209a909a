/*
 * Reads the accounts that sales, purchases, vouchers and drafts can choose from out of led_dbf,
 * with their cities. Each list function settles a condition, often a set of account groups that
 * the year's settings widen, and names_and_aliases turns it into one query that gives an account
 * under its name and again under its alias. Some lists then drop blank names or rework the address
 * and city text. Both rows of an account carry the same ledcode, so that code, not the name shown,
 * tells which account was chosen.
 */
#include "lookups/account_lists.h"

#include "core/phrases.h"
#include "core/text.h"
#include "db/groups.h"
#include "session/year.h"

namespace lookups {

DB_ROW(SaleParty, ledname, user_code, city_name, mobile1, dlno, tin_vat, ledcode, city_code, address1,
       address2, cr_days, balmthd, cr_limit, dl_type, dl_type1, fd_lic_no, group_code)
DB_ROW(PurchaseParty, ledname, tax_no, ledcode, city_code, city_name, address1, address2, dlno)
DB_ROW(VoucherAccount, ledname, address, city_name, ledcode, city_code, address1, address2)
DB_ROW(DraftAccount, ledname, city_name, ledcode, city_code, address1, address2, dlno, tin_vat, clcr, cldr,
       opbal, opbalnat, org_group, own_name)

namespace {

using Groups = std::vector<std::string_view>;

/// The value of `sl_party_list` and `pur_party_list` that offers both suppliers and customers.
constexpr int both_kinds_of_party = 1;
constexpr int missing_city_width = 15;

/// The accounts that meet the condition, with their cities: under their names and again under their aliases.
template <class Row>
std::vector<Row> names_and_aliases(db::Connection& db, const std::string& columns, const db::Where& condition,
                                   const std::string& order, const std::string& joined_by = "UNION ALL") {
    // The condition is applied inside the subquery, where only led_dbf is in scope, so its bare
    // column names cannot clash with those of city.
    const std::string rest = ", " + columns + " FROM (SELECT * FROM led_dbf WHERE " + condition.sql +
                             ") l LEFT JOIN city USING (city_code)";
    // The condition's text stands in both halves of the union, so its values must be bound twice,
    // in the same order.
    db::Values values = condition.values;
    values.insert(values.end(), condition.values.begin(), condition.values.end());
    // A union takes its column names from the first half, so an alias arrives in ledname, and the
    // order given last sorts names and aliases together. With "UNION" an alias that equals the
    // name gives one row; with "UNION ALL" it gives two.
    return db.all<Row>("SELECT ledname" + rest + ' ' + joined_by + " SELECT ledalias" + rest +
                           " WHERE ledalias <> '' " + order,
                       values);
}

constexpr auto by_name = "ORDER BY ledname, ledcode";

// With sl_party_list at 1, CashOnCredit gives customers and suppliers, and other types but
// ToSalesman add cash; ToSalesman ignores the setting.
Groups sale_groups(const Year& year, SaleType sale_type) {
    if (sale_type == SaleType::ToSalesman)
        return {db::group::salesmen};
    Groups groups{db::group::customers};
    if (year.settings.ask.sl_party_list == both_kinds_of_party)
        groups.push_back(db::group::suppliers);
    if (sale_type != SaleType::CashOnCredit)
        groups.push_back(db::group::cash);
    return groups;
}

std::string tax_column(bool gst_mode) { return gst_mode ? "gstin" : "tin_vat"; }

std::vector<VoucherAccount> voucher_accounts(db::Connection& db, const db::Where& condition,
                                             const std::string& joined_by) {
    auto accounts = names_and_aliases<VoucherAccount>(db,
                                                      "TRIM(" + first_address_line() +
                                                          ") AS address, city_name, ledcode, city_code, " +
                                                          first_address_line() + " AS address1, address2",
                                                      condition, by_name, joined_by);
    // The city is joined to the street for display: "12 Mill Road" and "Leeds" give "12 Mill
    // Road,Leeds", and without a street just "Leeds". The left join leaves the city empty for an
    // unknown code, and then 15 spaces are added instead.
    for (VoucherAccount& account : accounts) {
        if (is_blank(account.city_name))
            account.address += QString(missing_city_width, u' ');
        else
            account.address += (account.address.isEmpty() ? "" : ",") + account.city_name;
    }
    return accounts;
}

} // namespace

// An SQL expression, not a value: it blanks address1 for every stock account, but for a bank or
// overdraft account only when its balmthd is balancing::card.
std::string first_address_line() {
    return std::string("IF((balmthd = '") + balancing::card + "' AND TRIM(org_group) IN ('" +
           db::group::bank + "', '" + db::group::bank_overdraft + "')) OR TRIM(org_group) = '" +
           db::group::stock + "', '', address1)";
}

// The tax number comes back as tin_vat in either mode, read from gstin when the books' gst_mode is
// 'Y'. No order is requested, so the rows come as the database returns them.
std::vector<SaleParty> create_party_sale(const Year& year, SaleType sale_type) {
    return names_and_aliases<SaleParty>(
        year.db,
        "user_code, city_name, mobile1, dlno, " + tax_column(year.settings.oth.gst_mode == 'Y') +
            " AS tin_vat, ledcode, city_code, address1, address2, cr_days, balmthd, cr_limit, dl_type, "
            "CASE dl_type1 WHEN '' THEN '' WHEN 'T' THEN 'Patient' ELSE 'Pharma' END AS dl_type1, "
            "fd_lic_no, group_code",
        {"hidden <> 'Y' AND org_group IN (?)", {db::list(sale_groups(year, sale_type))}}, {});
}

// Here the caller decides which tax column is read, whatever the year's own gst_mode says.
std::vector<PurchaseParty> create_party_purch(const Year& year, bool gst_mode, bool with_banks) {
    Groups groups{db::group::suppliers, db::group::cash};
    if (year.settings.ask.pur_party_list == both_kinds_of_party)
        groups.push_back(db::group::customers);
    if (with_banks)
        groups.insert(groups.end(), {db::group::bank, db::group::bank_overdraft});

    auto parties = names_and_aliases<PurchaseParty>(
        year.db,
        tax_column(gst_mode) + " AS tax_no, ledcode, city_code, city_name, " + first_address_line() +
            " AS address1, address2, dlno",
        {"hidden <> 'Y' AND org_group IN (?)", {db::list(groups)}}, by_name);
    std::erase_if(parties, [](const PurchaseParty& party) { return is_blank(party.ledname); });
    // The query does not supply fuladd; it is put together here from the trimmed street and city.
    // The city then gets one leading space, which is all that remains when there is none.
    for (PurchaseParty& party : parties) {
        const QString street = party.address1.trimmed();
        const QString city = party.city_name.trimmed();
        party.fuladd = joined({street, city});
        party.city_name = ' ' + city;
    }
    return parties;
}

std::vector<VoucherAccount> create_party_vch(db::Connection& db, const db::Where& condition) {
    auto accounts = voucher_accounts(
        db, db::Where{"hidden <> 'Y' AND org_group <> ''"}.add(condition.sql, condition.values), "UNION ALL");
    // An account with a blank name but a filled alias stays in the list through its alias row.
    std::erase_if(accounts, [](const VoucherAccount& account) { return is_blank(account.ledname); });
    return accounts;
}

// Nothing is added to the caller's condition, so hidden accounts and those without a group appear
// unless it excludes them.
std::vector<VoucherAccount> accounts_also_hidden(db::Connection& db, const db::Where& condition) {
    auto accounts = voucher_accounts(db, condition, "UNION ALL");
    std::erase_if(accounts, [](const VoucherAccount& account) { return is_blank(account.ledname); });
    return accounts;
}

// The pattern skips leading spaces and zeros and then needs a digit from 1 to 9: " 07" passes, "0"
// and "S1" do not. Hidden accounts are not filtered out.
std::vector<VoucherAccount> create_party_vch(db::Connection& db) {
    // The groups of the books have numbers; salesmen and doctors have letters.
    return voucher_accounts(db, {"org_group REGEXP '^ *0*[1-9]'"}, "UNION");
}

std::vector<DraftAccount> create_party_draft(const Year& year, DraftList list) {
    const auto& ask = year.settings.ask;
    Groups groups;
    switch (list) {
    case DraftList::PaidTo:
        groups = {db::group::suppliers};
        if (ask.pur_party_list == both_kinds_of_party)
            groups.push_back(db::group::customers);
        break;
    case DraftList::PaidThru:
    case DraftList::ReceivedIn:
        groups = {db::group::bank, db::group::bank_overdraft, db::group::cash};
        // Each direction has its own setting: odraft_prt_list widens PaidThru and idraft_prt_list
        // widens ReceivedIn.
        if ((list == DraftList::PaidThru ? ask.odraft_prt_list : ask.idraft_prt_list) == 1)
            groups.insert(groups.end(), {db::group::suppliers, db::group::customers, db::group::loans});
        break;
    case DraftList::ReceivedFrom:
        groups = {db::group::customers, db::group::cash};
        if (ask.sl_party_list == 1)
            groups.push_back(db::group::suppliers);
        break;
    }
    // In an alias row ledname holds the alias, so own_name carries the account's real name in both
    // rows.
    auto accounts = names_and_aliases<DraftAccount>(
        year.db,
        "city_name, ledcode, city_code, " + first_address_line() +
            " AS address1, address2, dlno, tin_vat, clcr, cldr, opbal, opbalnat, "
            "TRIM(org_group) AS org_group, ledname AS own_name",
        {"hidden <> 'Y' AND TRIM(org_group) IN (?)", {db::list(groups)}}, by_name, "UNION");
    std::erase_if(accounts, [](const DraftAccount& account) { return is_blank(account.ledname); });
    // An account with city_code 0 gets a single space, even if the city table has a row for that
    // code.
    for (DraftAccount& account : accounts)
        account.city_name = ' ' + (account.city_code == 0 ? QString() : account.city_name.trimmed());
    return accounts;
}

} // namespace lookups

#include "admin/carry.h"
#include "core/text.h"
#include "db/groups.h"
#include "db/row_copy.h"
#include "db/rows/city.h"
#include "db/rows/led_dbf.h"
#include "db/rows/product1.h"
#include "db/rows/t_group.h"
#include "session/codes.h"

namespace admin {

namespace {

// Marks a row of the year before as carried. Carrying again writes the mark through the receiving year's
// connection, so that the commit which keeps the copy keeps the mark with it; a new year's marks go in with
// the old year's own commit, which ends its run.
void mark_copied(Carry& carry, const std::string& table, const std::string& key, int code) {
    if (carry.mode == CarryMode::Again)
        carry.to.exec("UPDATE " + db::quoted_name(carry.from.database()) + "." + table +
                          " SET copied = 'Y' WHERE " + key + " = ?",
                      {code});
    else
        carry.from.exec("UPDATE " + table + " SET copied = 'Y' WHERE " + key + " = ?", {code});
}

} // namespace

namespace {

/// The twin's key of a receiving year's item, 0 when it has none.
int twin_item(db::Connection& db, int item_code) {
    return item_code == 0 ? 0 : db.value<int>("SELECT tag_id FROM product1 WHERE item_code = ?", {item_code});
}

// The twin gets a copy of an item just carried, which names the twin's copies of its company and group.
void copy_item_to_twin(Carry& carry, int code) {
    const auto item = carry.to.first<rows::Product1>("SELECT * FROM product1 WHERE item_code = ?", {code});
    const int twin_code = db::copy_row(*carry.twin, *item, {.new_key = true},
                                       {{"tag_id", code},
                                        {"under", twin_item(carry.to, item->under)},
                                        {"under2", twin_item(carry.to, item->under2)}});
    carry.to.update("product1", {{"tag_id", twin_code}}, "item_code = ?", {code});
}

} // namespace

// The items that the receiving year lacks: first the companies, then the items, so that an item finds its
// company's new code. They arrive without stock; their opening lines give them stock. Broken goods are
// each year's own, counted from its breakage: an item carried into a year in use, which no rebuild follows,
// brings none of the year before's.
void cary_items(Carry& carry) {
    carry.progress("Carrying Products");
    CodeMap items = carry.items();
    for (const char grp_prod : {'G', 'P'}) {
        for (const rows::Product1& item : carry.from.all<rows::Product1>(
                 "SELECT * FROM product1 WHERE copied <> 'Y' AND grp_prod = ? ORDER BY item_code",
                 {grp_prod})) {
            if (items.contains(item.item_code))
                continue;
            carry.progress("Carrying Products " + item.item_name);
            const int under =
                item.under != 0 && items.contains(item.under) ? items.at(item.under) : item.under;
            const int code = db::copy_row(
                carry.to, item, {.leave_out = {"l_y_code", "copied"}, .new_key = true, .without_tag = true},
                {{"l_y_code", item.item_code},
                 {"under", under},
                 {"stock_qnt", 0},
                 {"stock1_qnt", 0},
                 {"case_stk", 0},
                 {"bstock_qnt", 0},
                 {"bstock1_qn", 0},
                 {"bcase_stk", 0},
                 {"brk_stock", 0}});
            items[item.item_code] = code;
            mark_copied(carry, "product1", "item_code", item.item_code);
            if (carry.twin)
                copy_item_to_twin(carry, code);
        }
    }
}

namespace {

// Places that the receiving year lacks, under new codes, each under its parent's copy.
void cary_city(Carry& carry) {
    CodeMap places = carry.places();
    std::vector<std::pair<int, int>> parent_later; // a copy's code and its parent's code in the year before
    for (const rows::City& city :
         carry.from.all<rows::City>("SELECT * FROM city WHERE copied <> 'Y' ORDER BY city_code")) {
        if (places.contains(city.city_code))
            continue;
        const bool parent_known = city.under == 0 || places.contains(city.under);
        const int code = db::copy_row(
            carry.to, city, {.leave_out = {"l_y_code", "copied"}, .new_key = true, .without_tag = true},
            {{"l_y_code", city.city_code}, {"under", translated(places, city.under)}});
        places[city.city_code] = code;
        if (!parent_known)
            parent_later.emplace_back(code, city.under);
        mark_copied(carry, "city", "city_code", city.city_code);
        if (carry.twin) {
            // The twin's copy names the twin's copy of the parent.
            const auto copy = carry.to.first<rows::City>("SELECT * FROM city WHERE city_code = ?", {code});
            const int parent =
                copy->under == 0
                    ? 0
                    : carry.to.value<int>("SELECT tag_id FROM city WHERE city_code = ?", {copy->under});
            const int twin_code =
                db::copy_row(*carry.twin, *copy, {.new_key = true}, {{"tag_id", code}, {"under", parent}});
            carry.to.update("city", {{"tag_id", twin_code}}, "city_code = ?", {code});
        }
    }
    for (const auto& [code, under] : parent_later)
        if (places.contains(under))
            carry.to.update("city", {{"under", places.at(under)}}, "city_code = ?", {code});
}

struct GroupLink {
    QString l_y_code;
    QString group_code;
};
DB_ROW(GroupLink, l_y_code, group_code)

std::map<QString, QString> group_links(db::Connection& db) {
    std::map<QString, QString> map;
    db.each<GroupLink>("SELECT l_y_code, group_code FROM t_group WHERE l_y_code <> '' ORDER BY auto_id DESC",
                       {}, [&](const GroupLink& link) { map[link.l_y_code] = link.group_code; });
    return map;
}

// Groups that the receiving year lacks, each under the next free number.
void cary_group(Carry& carry) {
    std::map<QString, QString> groups = group_links(carry.to);
    int next = carry.to.value<int>("SELECT COALESCE(MAX(CAST(group_code AS SIGNED)), 11) FROM t_group");
    std::vector<int> carried;
    std::vector<std::pair<QString, QString>> parent_later; // a copy's code and its parent's code before
    for (const rows::TGroup& group :
         carry.from.all<rows::TGroup>("SELECT * FROM t_group WHERE copied <> 'Y' ORDER BY auto_id")) {
        if (groups.contains(group.group_code))
            continue;
        const QString code = QString::number(++next);
        const auto parent = groups.find(group.under);
        db::copy_row(carry.to, group, {.leave_out = {"l_y_code", "copied"}, .new_key = true},
                     {{"group_code", code},
                      {"under", parent == groups.end() ? group.under : parent->second},
                      {"l_y_code", group.group_code}});
        if (!group.under.isEmpty() && parent == groups.end())
            parent_later.emplace_back(code, group.under);
        groups[group.group_code] = code;
        carried.push_back(group.auto_id);
        if (carry.twin) {
            const auto copy =
                carry.to.first<rows::TGroup>("SELECT * FROM t_group WHERE group_code = ?", {code});
            db::copy_row(*carry.twin, *copy,
                         {.only = {"group_name", "group_code", "under", "dbamt", "cramt", "opdb", "opcr",
                                   "final_db", "final_cr", "depth", "org_group", "l_y_code", "ent_type"},
                          .new_key = true});
        }
    }
    for (const int auto_id : carried)
        mark_copied(carry, "t_group", "auto_id", auto_id);
    for (const auto& [code, under] : parent_later)
        if (groups.contains(under))
            carry.to.update("t_group", {{"under", groups.at(under)}}, "group_code = ?", {code});
}

// Accounts that the receiving year lacks, under the next codes, with their group, place and the accounts
// that they name translated. They arrive without opening or totals.
void cary_accounts(Carry& carry) {
    const std::map<QString, QString> groups = group_links(carry.to);
    const CodeMap places = carry.places();
    CodeMap accounts = carry.accounts();
    int next = carry.to.value<int>("SELECT COALESCE(MAX(ledcode), 10000) FROM led_dbf");
    std::vector<int> fresh;
    for (const rows::LedDbf& account :
         carry.from.all<rows::LedDbf>("SELECT * FROM led_dbf WHERE copied <> 'Y' ORDER BY ledcode")) {
        if (accounts.contains(account.ledcode))
            continue;
        const auto group = groups.find(account.group_code);
        const auto place = places.find(account.city_code);
        db::copy_row(carry.to, account,
                     {.leave_out = {"l_y_code", "copied", "opbal", "opbalnat", "ob_paid", "cldr", "clcr"},
                      .without_tag = true},
                     {{"ledcode", ++next},
                      {"group_code", group == groups.end() ? QString() : group->second},
                      {"city_code", place == places.end() ? 0 : place->second},
                      {"l_y_code", account.ledcode}});
        accounts[account.ledcode] = next;
        fresh.push_back(next);
        mark_copied(carry, "led_dbf", "ledcode", account.ledcode);
    }
    // The accounts that a carried account names, now that all of them have their codes: a card account
    // names the bank that it settles into by its code in `address1`.
    for (const int code : fresh) {
        const auto row = carry.to.first<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {code});
        const int under = row->under ? translated(accounts, row->under) : 0;
        const int mr_code = row->mr_code ? translated(accounts, row->mr_code) : 0;
        QString address1 = row->address1;
        if (row->balmthd == balancing::card && db::group::is_bank(row->org_group))
            if (const int bank = leading_number(row->address1).to_int(); bank != 0)
                address1 = QString::number(translated(accounts, bank));
        if (under != row->under || mr_code != row->mr_code || address1 != row->address1)
            carry.to.update("led_dbf", {{"under", under}, {"mr_code", mr_code}, {"address1", address1}},
                            "ledcode = ?", {code});
    }
}

} // namespace

void carry_masters_of_accounts(Carry& carry) {
    cary_city(carry);
    cary_group(carry);
    cary_accounts(carry);
}

} // namespace admin

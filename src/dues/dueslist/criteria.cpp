/*
 * Reads what the criteria window can offer and narrows it to what the user picks. The queries
 * fetch the areas or salesmen, the parties and the group tree for one mode; the filtering then
 * works on those lists in memory, without the database. The two halves meet in the codes: a party
 * stays when its group is ticked and its area or salesman is chosen. The parties and the tree take
 * their roots from the same settings, so a change to one condition needs the same change in the
 * other.
 */
#include "dues/dueslist/criteria.h"

#include "db/row.h"

#include <deque>
#include <map>

namespace dues {

DB_ROW(OfferedParty, ledcode, name, city_name, city_code, group_code, mr_code)
DB_ROW(Area, code, name, under)

namespace {

struct Group {
    int group_code = 0;
    QString group_name{};
    int under = 0;
};
DB_ROW(Group, group_code, group_name, under)

constexpr int suppliers_root = 31;
constexpr int customers_root = 32;

std::vector<OfferedParty> offered_parties(const Year& year, const DuesMode& mode) {
    const auto& ask = year.settings.ask;
    std::vector<int> roots{mode.suppliers ? suppliers_root : customers_root};
    // With the setting at 1, the supplier mode reads roots 31 and 32; otherwise it reads 31 alone.
    // The customer mode mirrors this with its own setting.
    if (mode.suppliers ? ask.pur_party_list == 1 : ask.sl_party_list == 1)
        roots.push_back(mode.suppliers ? customers_root : suppliers_root);
    const int excluded = mode.suppliers ? 0 : year.settings.ac.pur_dif_ac;
    const std::string columns = "l.ledcode, %1 AS name, COALESCE(c.city_name, '') AS city_name, l.city_code, "
                                "CAST(l.group_code AS SIGNED) AS group_code, l.mr_code FROM led_dbf l "
                                "LEFT JOIN city c ON c.city_code = l.city_code "
                                "WHERE l.org_group IN (?) AND l.ledcode <> ?";
    const QString sql = QString::fromStdString("SELECT " + columns).arg("l.ledname") + " UNION ALL SELECT " +
                        QString::fromStdString(columns).arg("l.ledalias") +
                        " AND l.ledalias <> '' ORDER BY name, ledcode";
    std::vector<QString> texts;
    for (int root : roots)
        texts.push_back(QString::number(root));
    // Each half of the union has the same two placeholders, so the pair of values is given twice.
    return year.db.all<OfferedParty>(sql.toStdString(),
                                     {db::list(texts), excluded, db::list(texts), excluded});
}

std::vector<Area> areas_of(const Year& year, const DuesMode& mode) {
    // Salesmen get 0 in `under`, so they form a flat list, and `party_list` takes the chosen codes
    // without widening them.
    if (mode.salesmanwise)
        return year.db.all<Area>("SELECT ledcode AS code, ledname AS name, 0 AS under FROM led_dbf "
                                 "WHERE group_code = 'SR' ORDER BY ledname, ledcode");
    return year.db.all<Area>("SELECT city_code AS code, city_name AS name, under FROM city "
                             "WHERE city_type <> 'RACK' ORDER BY city_name, city_code");
}

/// The roots of the mode, then every group under a node breadth first, each once.
std::vector<GroupNode> group_tree(const Year& year, const DuesMode& mode) {
    const std::vector<Group> groups = year.db.all<Group>(
        "SELECT CAST(group_code AS SIGNED) AS group_code, group_name, "
        "CAST(IF(under = '', '0', under) AS SIGNED) AS under FROM t_group ORDER BY auto_id");
    std::map<int, QString> names;
    for (const Group& group : groups)
        names.try_emplace(group.group_code, group.group_name);
    const auto& ask = year.settings.ask;
    std::vector<GroupNode> nodes;
    if (mode.suppliers) {
        nodes.push_back({suppliers_root, names[suppliers_root], 0, true});
        if (ask.pur_party_list == 1)
            nodes.push_back({customers_root, names[customers_root], 0, true});
    } else {
        nodes.push_back({customers_root, names[customers_root], 0, true});
        if (ask.sl_party_list == 1)
            nodes.push_back({suppliers_root, names[suppliers_root], 0, false});
    }
    // The roots count as placed from the start, so a root that lies under another group is not
    // listed again. Groups that lie under each other in a circle cannot loop for the same reason.
    std::set<int> placed;
    for (const GroupNode& node : nodes)
        placed.insert(node.code);
    // The list grows while it is walked, which would invalidate iterators, hence the index and the
    // copied parent code.
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        const int parent = nodes[at].code;
        for (const Group& group : groups)
            if (group.under == parent && placed.insert(group.group_code).second)
                nodes.push_back({group.group_code, group.group_name, parent, true});
    }
    return nodes;
}

} // namespace

CriteriaLists read_criteria_lists(const Year& year, const DuesMode& mode) {
    return {areas_of(year, mode), offered_parties(year, mode), group_tree(year, mode)};
}

std::set<int> with_sub_areas(const std::vector<Area>& areas, const std::set<int>& chosen) {
    std::set<int> all = chosen;
    // Passes repeat until one adds nothing, since a child may be listed before its parent. With 5
    // under 2, 2 under 1, and 5 listed first, choosing 1 adds 2, then 5, and a third pass ends it.
    for (std::size_t known = 0; known != all.size();) {
        known = all.size();
        for (const Area& area : areas)
            if (area.under != 0 && all.contains(area.under))
                all.insert(area.code);
    }
    return all;
}

std::vector<OfferedParty> party_list(const CriteriaLists& lists, const DuesMode& mode,
                                     const std::set<int>& groups, const std::set<int>* areas) {
    // A null `areas` sets no limit, while an empty set lets no party through.
    std::set<int> places;
    if (areas)
        places = mode.salesmanwise ? *areas : with_sub_areas(lists.areas, *areas);
    std::vector<OfferedParty> parties;
    for (const OfferedParty& party : lists.parties) {
        if (!groups.contains(party.group_code))
            continue;
        if (areas && !places.contains(mode.salesmanwise ? party.mr_code : party.city_code))
            continue;
        parties.push_back(party);
    }
    return parties;
}

} // namespace dues

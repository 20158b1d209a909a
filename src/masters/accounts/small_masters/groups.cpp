/*
 * Keeps the groups of accounts and the groups of parties, which share the table `t_group`. The
 * table links a group to its parent by the text `group_code`, held in `under`, while callers name
 * both by `auto_id`; the helpers here translate between the two. A save locks the table's rows,
 * works out the parents, the next code and the depths from that one reading, and writes inside the
 * same transaction.
 */
#include "masters/accounts/small_masters/groups.h"

#include "core/tree.h"
#include "db/transaction.h"

#include <algorithm>

namespace masters {

DB_ROW(GroupRecord, auto_id, group_name, parent_id)

namespace {

// The two kinds differ only in the conditions passed in. The detail column shows the parent's
// name, blank for a root, and each query in `uses` finds rows that still point to the group:
// subgroups, accounts or `group_led` entries.
MasterTable groups_where(std::string counted, const std::string& listed) {
    return {
        .list = MasterList::group,
        .table = "t_group",
        .key = "auto_id",
        .name = "group_name",
        .counted = std::move(counted),
        .listed = "SELECT g.auto_id AS code, g.group_name AS name, IFNULL(p.group_name, '') AS detail "
                  "FROM t_group g LEFT JOIN t_group p ON p.group_code = g.under WHERE " +
                  listed,
        .parents = "SELECT auto_id AS code, group_name AS name, '' AS detail FROM t_group",
        .uses = {"SELECT 1 FROM t_group g JOIN t_group sub ON sub.under = g.group_code WHERE g.auto_id = ?",
                 "SELECT 1 FROM t_group g JOIN led_dbf USING (group_code) WHERE g.auto_id = ?",
                 "SELECT 1 FROM t_group g JOIN group_led USING (group_code) WHERE g.auto_id = ?"},
    };
}

// A group as the table links it: `under` is the parent's `group_code`, blank for a root.
struct StoredGroup {
    int auto_id = 0;
    QString group_code;
    QString under;
};
DB_ROW(StoredGroup, auto_id, group_code, under)

using StoredGroups = std::vector<StoredGroup>;

/// Other users' saves wait for this lock, so two of them can neither take one code nor close a loop.
StoredGroups lock_groups(db::Connection& db) {
    return db.all<StoredGroup>("SELECT auto_id, group_code, under FROM t_group ORDER BY auto_id FOR UPDATE");
}

// Takes two passes, because a parent may have a higher `auto_id` than its child. With group 5
// under code "12" and group 9 having `under` "12", the result maps 9 to 5. A blank `under`, or one
// that matches no group, gives 0.
ParentCodes parents_of(const StoredGroups& groups) {
    std::map<QString, int> ids;
    for (const StoredGroup& group : groups)
        ids[group.group_code] = group.auto_id;
    ParentCodes parents;
    for (const StoredGroup& group : groups)
        parents[group.auto_id] = group.under.isEmpty() ? 0 : ids[group.under];
    return parents;
}

QString code_of(const StoredGroups& groups, int auto_id) {
    const auto found = std::ranges::find(groups, auto_id, &StoredGroup::auto_id);
    return found == groups.end() ? QString() : found->group_code;
}

// Codes are texts but are compared as numbers: "9" and "10" give "11". A code that is no number
// counts as 0, and an empty table gives "1".
QString next_code(const StoredGroups& groups) {
    int largest = 0;
    for (const StoredGroup& group : groups)
        largest = std::max(largest, group.group_code.toInt());
    return QString::number(largest + 1);
}

// Touches only the groups that have `top` in their line of ancestry. The depth is the length of
// that line less one, so a line of three entries gives 2. Ids are gathered by depth to need one
// update per depth, and rows that already have it are skipped.
void set_depths(db::Connection& db, const ParentCodes& parents, int top) {
    std::map<int, std::vector<int>> by_depth;
    for (const auto& [id, parent] : parents) {
        const std::vector<int> line = ancestry(parents, id);
        if (std::ranges::count(line, top) > 0)
            by_depth[static_cast<int>(line.size()) - 1].push_back(id);
    }
    for (const auto& [depth, ids] : by_depth)
        db.update("t_group", {{"depth", depth}}, "auto_id IN (?) AND depth <> ?", {db::list(ids), depth});
}

} // namespace

// Both masters are built on the first call and live until the program ends, so the reference stays
// valid. The account list leaves out the roots by their blank `under`; party groups are saved with
// a blank one, so they are picked by `ent_type` instead.
const MasterTable& group_master(GroupKind kind) {
    static const MasterTable account_groups = groups_where("ent_type <> 'B'", "g.under <> ''");
    static const MasterTable party_groups = groups_where("ent_type = 'B'", "g.ent_type = 'B'");
    return kind == GroupKind::party ? party_groups : account_groups;
}

// Serves both kinds, as they share table and key. `MIN` makes the subquery give one row even when
// no parent matches, and `IFNULL` turns that into 0.
GroupRecord read_group(db::Connection& db, int auto_id) {
    return read_record<GroupRecord>(db, group_master(GroupKind::account),
                                    "auto_id, group_name, (SELECT IFNULL(MIN(p.auto_id), 0) FROM t_group p "
                                    "WHERE p.group_code = t_group.under) AS parent_id",
                                    auto_id);
}

int save_group(db::Connection& db, GroupKind kind, const GroupRecord& group) {
    const int parent = kind == GroupKind::party ? 0 : group.parent_id;
    if (kind == GroupKind::account && parent == 0)
        throw RefusedRecord(parent_is_blank);

    db::Transaction transaction(db);
    const StoredGroups groups = lock_groups(db);
    ParentCodes parents = parents_of(groups);
    check_parent(parents, group.auto_id, parent);

    db::Assignments columns{
        {"group_name", group.group_name}, {"under", code_of(groups, parent)}, {"ent_type", kind}};
    // Only a new group gets a code. An existing one keeps its own, since subgroups and accounts
    // refer to it by that text.
    if (group.auto_id == 0)
        columns.push_back({"group_code", next_code(groups)});
    const int id = write_record(db, group_master(kind), group.auto_id, columns);
    // The map was read before the write, so the new place must go in before the depths are worked
    // out from it.
    parents[id] = parent;
    set_depths(db, parents, id);
    transaction.commit();
    return id;
}

} // namespace masters

#pragma once

#include "masters/common/master_table.h"

namespace masters {

/// The groups that users make: those of the tree of accounts, and the flat list that parties are assigned to.
enum class GroupKind : char { account = 'A', party = 'B' };

/// The groups of one kind. They are known by `auto_id`, since a `group_code` is a text.
const MasterTable& group_master(GroupKind kind);

/// A group as the group master edits it.
struct GroupRecord {
    int auto_id = 0;
    QString group_name;
    int parent_id = 0; ///< the parent's `auto_id`
};

GroupRecord read_group(db::Connection& db, int auto_id);

/// The refusal of an account group without a parent, which would drop out of the list and become a root.
inline constexpr char parent_is_blank[] = " Can't Be Blank ! ";

/// Saves a group, a new one under the next free code, and sets the depth of all that lies beneath it.
/// Gives its `auto_id`.
int save_group(db::Connection& db, GroupKind kind, const GroupRecord& group);

} // namespace masters

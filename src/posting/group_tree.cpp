/*
 * Turns a flat list of posted accounts into a tree of groups. It adds a row for each group that is
 * to be shown, sorts pointers to the rows by name, numbers them from the roots downwards, and adds
 * each account's totals to the groups above it. The helpers share those pointers and the
 * `Contents` lists built from them, so the rows must all be in before the pointers are taken, and
 * the final sort comes after their last use.
 */
#include "posting/group_tree.h"

#include "core/tree.h"

#include <algorithm>
#include <deque>
#include <map>

namespace posting {
namespace {

constexpr int last_unused_id = 1111;
constexpr int id_digits = 7;

constexpr QChar vertical_line{u'│'};
constexpr QChar tee{u'├'};
constexpr QChar horizontal_line{u'─'};

using Groups = std::map<int, const Group*>;
using Rows = std::vector<TrialRow*>;
/// The rows directly under each group: its accounts by name, then its groups by name.
using Contents = std::map<int, Rows>;

// The code that a group's row keeps in `org_group`. Where the chain of parents ends at a group
// that is under 0, that group is the root; where it ends short of one, the group's own parent
// stands in.
int root_of(const Groups& groups, const Group& group) {
    const Group& top = *groups.at(ancestry(groups, group.group_code, &Group::under).back());
    return top.under == 0 ? top.group_code : group.under;
}

void add_group_rows(const Groups& groups, TrialBalance& trb) {
    for (const auto& [code, group] : groups) {
        if (!group->has_row)
            continue;
        TrialRow row;
        row.gr_ledger = RowKind::Group;
        row.ledcode = code;
        row.ledname = group->group_name;
        row.under = group->under;
        row.org_group = QString::number(root_of(groups, *group));
        row.depth = group->depth;
        trb.add(std::move(row));
    }
}

bool is_group(const TrialRow* row) { return row->gr_ledger == RowKind::Group; }

bool is_root(const TrialRow* row) { return is_group(row) && row->ledcode == row->org_group.toInt(); }

Rows accounts_then_groups_by_name(TrialBalance& trb) {
    Rows rows;
    for (TrialRow& row : trb.rows())
        rows.push_back(&row);
    // Accounts sort ahead of groups, which `mark_last_accounts` relies on. Names that differ only
    // in case fall back on the code, so that the order is fixed.
    std::ranges::sort(rows, [](const TrialRow* a, const TrialRow* b) {
        if (is_group(a) != is_group(b))
            return is_group(b);
        const int order = a->ledname.compare(b->ledname, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a->ledcode < b->ledcode;
    });
    return rows;
}

// `parent` holds the whole path down to the row, its own id included. Number 1113 under the root
// `_0001112` gets the id `_0001113` and the path `_0001112_0001113`. The zeros keep ids of equal
// width, so that they compare as text in the order of their numbers.
void give_id(TrialRow& row, int number, const QString& path_above) {
    row.id = QString("_%1").arg(number, id_digits, 10, QChar('0'));
    row.parent = path_above + row.id;
}

/// Numbers the rows under a group on from `counter`, and queues the groups among them.
void number_contents(const TrialRow& group, Contents& contents, int& counter,
                     std::deque<TrialRow*>& waiting) {
    for (TrialRow* row : contents[group.ledcode]) {
        // `number_tree` numbers the roots itself; a second number here would overwrite the path
        // that their contents were built on.
        if (is_root(row))
            continue;
        give_id(*row, ++counter, group.parent);
        if (is_group(row))
            waiting.push_back(row);
    }
}

// The roots and their direct contents share one running counter: a root with two rows under it
// takes 1112 to 1114, and the next root 1115. Below that the counter starts afresh for each group,
// so an id alone can repeat and only the path tells rows apart. The queue takes groups level by
// level, each with its path already set. A row that no root leads to gets no number.
void number_tree(const Rows& by_name, Contents& contents) {
    std::deque<TrialRow*> waiting;
    int counter = last_unused_id;
    for (TrialRow* row : by_name) {
        if (!is_root(row))
            continue;
        give_id(*row, ++counter, {});
        number_contents(*row, contents, counter, waiting);
    }
    for (; !waiting.empty(); waiting.pop_front()) {
        counter = last_unused_id;
        number_contents(*waiting.front(), contents, counter, waiting);
    }
}

void mark_last_accounts(const Contents& contents) {
    for (const auto& [code, rows] : contents) {
        const auto after_accounts = std::ranges::find_if(rows, is_group);
        // A list that is empty or starts with a group has no account to mark, and stepping back
        // from its beginning would be invalid.
        if (after_accounts != rows.begin())
            (*std::prev(after_accounts))->yes_last = true;
    }
}

// Adds an account straight to each group above it. Group rows are never rolled up themselves,
// which would count an account twice higher up. A group without a row is passed over, while those
// above it still receive the amount.
void roll_up(const Groups& groups, const TrialRow& account, TrialBalance& trb) {
    for (const int above : ancestry(groups, account.under, &Group::under))
        if (TrialRow* row = trb.group(above))
            row->add_totals(account);
}

// Draws the branch in front of a group's name. With contents, depth 1 gives `+Name` and depth 3
// gives ` │├+Name`; an empty group of depth 2 gives ` ├─Name`.
QString group_caption(const TrialRow& row, bool has_contents) {
    if (row.depth <= 0)
        return row.ledname;
    const QChar empty_marker = row.depth == 1 ? QChar(' ') : horizontal_line;
    const QString marked = (has_contents ? QChar('+') : empty_marker) + row.ledname.trimmed();
    return row.depth == 1 ? marked : ' ' + QString(row.depth - 2, vertical_line) + tee + marked;
}

} // namespace

void final_tb(const std::vector<Group>& all_groups, TrialBalance& trb) {
    Groups groups;
    for (const Group& group : all_groups)
        groups.emplace(group.group_code, &group);
    add_group_rows(groups, trb);

    const Rows by_name = accounts_then_groups_by_name(trb);
    Contents contents;
    for (TrialRow* row : by_name) {
        row->strike_opening();
        contents[row->under].push_back(row);
    }
    number_tree(by_name, contents);
    mark_last_accounts(contents);

    for (TrialRow* row : by_name) {
        if (const auto root = groups.find(row->org_group.toInt()); root != groups.end())
            row->o_grp_nm = root->second->group_name;
        if (is_group(row)) {
            row->ledname1 = group_caption(*row, !contents[row->ledcode].empty());
        } else {
            row->ledname1 = ' ' + row->ledname.trimmed();
            roll_up(groups, *row, trb);
        }
    }
    // Only now, when the last account has been rolled up, are the totals of the groups complete.
    for (TrialRow& row : trb.rows())
        row.strike_balance();
    trb.sort_as_tree();
}

} // namespace posting

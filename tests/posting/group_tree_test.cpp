/*
 * Runs `final_tb` on groups and account rows made by hand and checks the order, captions and sums
 * it leaves. `finished` adds the accounts first and then completes the balance, so the tests read
 * only its result, by code or in row order. No company database is involved.
 */
#include "posting/group_tree.h"

namespace posting {
namespace {

TrialRow account(int code, const QString& name, int group, Decimal debit, Decimal credit = 0) {
    TrialRow row{.ledcode = code, .ledname = name, .under = group, .org_group = "15", .depth = 1};
    // The amounts go to opening and closing alike; the period columns are not set.
    row.op_dr = row.final_dr = debit;
    row.op_cr = row.final_cr = credit;
    return row;
}

TrialBalance finished(const std::vector<Group>& groups, const std::vector<TrialRow>& accounts) {
    TrialBalance trb;
    for (const TrialRow& row : accounts)
        trb.add(row);
    final_tb(groups, trb);
    return trb;
}

TEST(GroupTree, OrdersCaptionsAndSumsTheGroups) {
    const TrialBalance trb = finished({{20, "Expenses"},
                                       {15, "Assets"},
                                       {1001, "Deposits", 15, 1},
                                       {100, "Bare", 15, 1},
                                       {1002, "Banks", 1001, 2},
                                       {1003, "Old", 1002, 3},
                                       {60, "North Zone", 15, 1, false}},
                                      {account(1, "Till", 15, 500, 200), account(2, "Float", 15, 1),
                                       account(15, "Term", 1002, 0, 40), account(4, "Zonal", 60, 6000)});

    QStringList captions;
    for (const TrialRow& row : trb.rows())
        captions << row.ledname1;
    // North Zone, whose last field is false, gets no row. Its account Zonal comes first, yet its
    // 6,000 still counts in Assets.
    EXPECT_EQ(captions, (QStringList{" Zonal", "Assets", " Float", " Till", " Bare", "+Deposits", " ├+Banks",
                                     " Term", " │├─Old", "Expenses"}));
    EXPECT_EQ(trb.group(15)->final_dr, 6501);
    // A group's balance is net: debits of 6,501 less credits of 200 and 40 leave 6,261.
    EXPECT_EQ(trb.group(15)->bal_dr, 6261);
    EXPECT_EQ(trb.group(1001)->bal_cr, 40);
    EXPECT_EQ(trb.group(100)->final_cr, 0);
    EXPECT_EQ(trb.group(1003)->o_grp_nm, "Assets");
    EXPECT_EQ(trb.account(1)->opening, 300);
    EXPECT_EQ(trb.account(1)->op_nature, 'D');
    // Till is the last account directly under Assets, although the group Bare follows it.
    EXPECT_TRUE(trb.account(1)->yes_last);
    EXPECT_FALSE(trb.account(2)->yes_last);
}

TEST(GroupTree, KeepsItsOrderBeyondTenThousandRows) {
    std::vector<TrialRow> accounts;
    for (int code = 1; code <= 10'000; ++code)
        accounts.push_back(account(code, QString::number(100'000 + code), 15, 1));
    const TrialBalance trb = finished({{15, "Assets"}}, accounts);
    // All names have six digits, so name order is code order. The first row is the group's.
    EXPECT_TRUE(std::is_sorted(trb.rows().begin() + 1, trb.rows().end(),
                               [](const TrialRow& a, const TrialRow& b) { return a.ledcode < b.ledcode; }));
}

TEST(GroupTree, GroupsInACircleReceiveAnAccountOnce) {
    const TrialBalance trb = finished({{40, "Egg", 41, 1}, {41, "Hen", 40, 1}, {42, "Self", 42, 1}},
                                      {account(1, "Nest", 40, 10), account(2, "Mirror", 42, 3)});
    // The way up from Nest leads from 40 to 41 and back to 40, where it must end or the 10 would
    // count twice.
    EXPECT_EQ(trb.group(40)->bal_dr, 10);
    EXPECT_EQ(trb.group(41)->bal_dr, 10);
    EXPECT_EQ(trb.group(42)->bal_dr, 3);
}

} // namespace
} // namespace posting

/*
 * Classifies an account by the top group above it. AccountKind::of climbs the parents to that
 * root, and the other methods only compare the stored root with the fixed codes of db::group. They
 * need no database, so a kind can be kept and asked repeatedly, but it must be made again when the
 * account's group changes.
 */
#include "masters/accounts/head/account_kind.h"

#include "core/tree.h"
#include "db/groups.h"
#include "masters/accounts/head/opening.h"
#include "session/codes.h"

#include <algorithm>

namespace masters {

using namespace db::group;

namespace {

bool is_among(const QString& root, std::initializer_list<const char*> roots) {
    return std::ranges::any_of(roots, [&](const char* code) { return root == code; });
}

} // namespace

AccountKind AccountKind::of(const QString& group_code, const std::vector<lookups::GroupRow>& groups) {
    std::map<QString, QString> parents;
    // A parent made of blanks is trimmed to empty and so marks a top group.
    for (const lookups::GroupRow& group : groups)
        parents.emplace(group.group_code, group.under.trimmed());
    // With A under B and B under nothing, A's parent is not empty, so the climb goes on and B
    // becomes the root.
    for (const QString& code : ancestry(parents, group_code))
        if (parents[code].isEmpty())
            return {code};
    return {};
}

bool AccountKind::is_supplier() const { return root == suppliers; }

bool AccountKind::is_customer() const { return root == customers; }

bool AccountKind::is_party() const { return is_among(root, {suppliers, customers, loans}); }

// Qualified, as the plain name would find this member function instead.
bool AccountKind::is_bank() const { return db::group::is_bank(root); }

bool AccountKind::is_stock() const { return root == stock; }

bool AccountKind::is_gst_head() const {
    return is_among(root, {direct_expenses, indirect_expenses, fixed_assets});
}

bool AccountKind::keeps_gst_terms() const { return is_gst_head() || root == taxes; }

// Roots outside this list, such as suppliers, loans, taxes and sales, fall to the credit side.
char AccountKind::usual_side() const {
    const bool debit = is_among(root, {bank, cash, current_assets, deposits, direct_expenses,
                                       indirect_expenses, fixed_assets, investments, deferred_expenses,
                                       manufacturing_expenses, profit_and_loss, purchases, stock, customers});
    return debit ? debit_side : credit_side;
}

QString AccountKind::category() const {
    if (is_among(root, {bank, cash, deposits, stock, customers}))
        return "(Current Assets)";
    if (is_among(root, {bank_overdraft, loans}))
        return "(Loans(Liability))";
    if (is_among(root, {taxes, suppliers}))
        return "(Current Liabilities)";
    if (is_among(root, {direct_expenses, income, deferred_expenses, purchases, sales}))
        return "(Revenue Accounts)";
    return {};
}

} // namespace masters

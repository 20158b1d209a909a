#pragma once

#include "lookups/master_lists.h"

namespace masters {

/// What an account is, and so which fields it has, as told by the root of its group.
struct AccountKind {
    /// The built-in group at the top; empty when the chain of parents is broken or loops.
    QString root = {};

    /// The kind of the accounts in a group.
    static AccountKind of(const QString& group_code, const std::vector<lookups::GroupRow>& groups);

    bool is_supplier() const;
    bool is_customer() const;
    /// A supplier, a customer or a lender.
    bool is_party() const;
    bool is_bank() const;
    bool is_stock() const;
    /// Its entry asks for a GST rate, the input claim, the reverse charge and an HSN code.
    bool is_gst_head() const;
    /// It stores those four, as a tax head does too.
    bool keeps_gst_terms() const;
    /// The side on which a new account's opening balance is proposed.
    char usual_side() const;
    /// As in "(Current Assets)"; empty for some roots.
    QString category() const;
};

} // namespace masters

#pragma once

#include "masters/accounts/head/account.h"
#include "masters/accounts/head/account_kind.h"

#include <optional>

struct Year;

namespace masters {

/// Another account bears the text as its name or alias.
struct NameClash {
    QString message;
    bool holds_field = false;
};

/// Tests a name or alias typed for an account, as far as the company wants duplicates tested.
std::optional<NameClash> name_clash(const Year& year, const QString& text, int ledcode);

/// The last rule that a GSTIN fails; empty for a good or an empty one.
QString gstin_fault(db::Connection& db, const QString& gstin);

/// What a good GSTIN says about further registrations of its holder; empty when it is the first.
QString gstin_registrations(const QString& gstin);

/// The characters of a whole VAT or CST number.
inline constexpr int tin_length = 11;

/// Whether an address is empty or has the "@" and the point that every address has.
bool passes_as_email(const QString& address);

/// Whether the opening bills lie on the side of the opening balance. Only a customer's must.
bool bills_agree(const AccountEntry& entry, const AccountKind& kind);

} // namespace masters

#pragma once

#include "db/rows/led_dbf.h"
#include "masters/accounts/head/opening.h"
#include "session/changes.h"

class Session;

namespace masters {

// The stored letters of an account's choices.

namespace gstin_type {
inline constexpr char regular = 'G', uin = 'N', composition = 'C', unregistered = 'U', consumer = 'S';
}

namespace licence {
inline constexpr char none = ' ', drug_licence = 'D', registration = 'R';
inline constexpr char pharmacy = 'P', patient = 'T';
} // namespace licence

namespace identity {
inline constexpr char aadhaar = 'A', voter_card = 'V';
}

namespace reverse_charge {
inline constexpr char not_applicable = '1', applicable = '2', compulsory = '3';
}

/// An account as it is being entered or edited. It holds whatever was typed, also into fields that its
/// present group does not have; the save decides what is stored. `ledcode` is 0 for a new one.
struct AccountEntry : rows::LedDbf {
    /// For the order service, in the clear. `userpass` keeps only a stored one that could not be read.
    QString password;
    Decimal closing_stock;
    std::vector<OpeningBill> bills;

    bool is_new() const { return ledcode == 0; }
};

/// The first entry of a window, without a group.
AccountEntry first_entry(bool asks_drug_licence);

/// An empty entry with the choices that carry over from the one before.
AccountEntry clearall(const AccountEntry& before);

/// An account's row as it is stored now. Throws when it has been deleted.
rows::LedDbf stored_account(db::Connection& db, int ledcode);

/// A saved account, for editing.
AccountEntry load_account(const Session& session, int ledcode);

/// Whether a party of this GSTIN type has a GSTIN.
bool has_gstin(char gstn_type);

OpeningBalance opening_of(const rows::LedDbf& account);

} // namespace masters

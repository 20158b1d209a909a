#pragma once

#include "core/decimal.h"

#include <vector>

/// An account's opening balance.
struct OpeningBalance {
    Decimal amount = {};
    bool is_debit = false;

    /// Debit positive, credit negative.
    Decimal signed_amount() const { return is_debit ? amount : -amount; }
};

/// An account was saved or deleted.
struct AccountChange {
    int ledcode = 0;
    /// Zero for a new account.
    OpeningBalance old_opening = {};
    /// Zero after a deletion.
    OpeningBalance new_opening = {};
    bool deleted = false;
};

/// An item was saved or deleted.
struct ItemChange {
    int item_code = 0;
    bool deleted = false;
};

/// The lists that entry windows pick from.
enum class MasterList {
    second_group,
    hsn,
    company,
    unit,
    group,
    city,
    reason,
    manufacturer,
    party,
    item,
    purchase,
    rate_control,
    godown,
    bill_series,
    doctor,
    receipt_book,
};

/// A document was saved or deleted.
struct DocumentChange {
    /// The letter of its document key: 'S' sale, 'P' purchase, 'D' payment or receipt, 'V' voucher...
    char kind = 0;
    int number = 0;
    /// The accounts that it touched, before or after the change; empty when any may have been.
    std::vector<int> accounts = {};
    bool deleted = false;
};

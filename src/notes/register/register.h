#pragma once

#include "core/decimal.h"
#include "lookups/account_lists.h"

#include <QDate>
#include <QString>

#include <vector>

struct Year;

/// The register of goods sent back to supplier companies: purchase and damage returns by settlement status.
namespace notes::returns_register {

/// The choices of the register's type, in their order.
enum class Type {
    All = 1,
    Settled,
    Pending, ///< neither settled, partly settled nor received; cancelled returns too
    Partial, ///< partly settled, valued by the lines not yet settled
    Received,
    NotSettled,
};

struct Criteria {
    Type type = Type::All;
    QDate from;      ///< empty: from the first of April 2000
    QDate to;        ///< empty: to the end of the year
    int ledcode = 0; ///< 0 for every party
};

/// One listed return.
struct Listed {
    int return_no = 0;
    QDate date;
    QString ledname;
    int ledcode = 0;
    QString address; ///< the two address lines and the city, joined
    Decimal amount;
    QString doc_no;
    QDate doc_date;
    QString status; ///< "Settled", "Partial", "Received" or "Pending"
    QString ref_no;
    QString prg_from; ///< "Pur.Ret." or "Breakage"
};

/// What one party returned of one item.
struct ItemTotal {
    int ledcode = 0;
    QString ledname;
    int item_code = 0;
    QString item_name;
    QString packsize;
    Decimal quantity;
};

struct Register {
    std::vector<Listed> rows;
    std::vector<ItemTotal> items; ///< by party name, then item name
    /// A party was chosen and has returns listed.
    bool single_party = false;
    Decimal total;

    /// "Total : Records 3 Amount 1,20,500.00", with the amount in full.
    QString total_label() const;
};

/// Reads the register. A failed statement throws, and nothing is listed.
Register read_register(const Year& year, const Criteria& criteria);

/// The parties that the register may be narrowed to, by name and alias, hidden ones too: suppliers, and
/// customers as well where the company buys from them.
std::vector<lookups::VoucherAccount> register_parties(const Year& year);

} // namespace notes::returns_register

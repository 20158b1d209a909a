#pragma once

#include "books/cash_paid_register.h"

#include "db/value.h"

#include <map>
#include <set>
#include <span>
#include <string>

namespace books {

/// The ledger group whose accounts a cash register lists.
enum class RegisterGroup { Suppliers, Customers };
/// The codes of those groups: a supplier's own group, and the group that a customer's account is under.
inline constexpr char supplier_group[] = "31";
inline constexpr char customer_group[] = "32";

/// The period asked for, with a null date taken as the first or last day of the year.
Period register_period(const Year& year, const Period& asked);

/// The accounts of the group that the party type takes, by ledger code: each a row with its code, TIN, name,
/// and address joined with its city, and no cash yet. A failed read throws.
std::map<int, RegisterRow> register_parties(const Year& year, RegisterGroup group, PartyType type);

/// Adds a day's rows to a register, followed by the day's total.
void append_day(std::vector<RegisterRow>& register_rows, std::span<const RegisterRow> day);

/// A party's voucher line and what of it the cash accounts take.
struct VoucherCash {
    int ledcode = 0;
    QDate date;
    Decimal cash;
    QString remark;
    int vno = 0;
};

/// What each of some voucher lines takes of the cash lines of its voucher, on the cash accounts `cash`, as
/// the cash account's ledger shows each cash line: against the lines of the voucher on the other side, in
/// their order, each giving as much as it holds of what the cash line still lacks, then against lines of
/// neither side (a cash line of neither side gives nothing, as that ledger leaves it out); of the voucher
/// that a purchase made, a line of the purchase's party takes its whole amount, as that ledger posts it
/// whole, and a line of another account nothing, as its ledger posts it against the purchase's party.
/// `lines` is the rest of a query that
/// selects the lines as `x` ("FROM vouchar x ... WHERE ..."), with its `values`; the lines come in the
/// order of their day and key, those that take no cash left out. A failed read throws.
std::vector<VoucherCash> voucher_cash(const Year& year, const std::string& lines, const db::Values& values,
                                      const std::set<int>& cash);

/// The parties that have cash in the register, by name.
std::vector<RegisterRow> parties_with_cash(const std::map<int, RegisterRow>& parties);

} // namespace books

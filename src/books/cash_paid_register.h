#pragma once

#include "session/year.h"

#include <QStringList>
#include <vector>

namespace books {

/// Which parties a register takes, by their VAT TIN.
enum class PartyType { All, WithTin, WithoutTin };

/// Whether an account has a VAT TIN: eleven characters whose leading digits are not zero.
bool has_tin(const QString& tin_vat);

/// What the register lists.
struct PaidCriteria {
    Period period; ///< a null date stands for the first or last day of the year
    PartyType party = PartyType::All;
    QStringList excluded; ///< narrations whose vouchers are left out, by their beginning
};

/// A line of a cash register.
struct RegisterRow {
    QDate date;
    int ledcode = 0; ///< 0 on a day's total
    QString tin_vat;
    QString ledname;
    QString address1; ///< the address with the city
    Decimal cash;
    bool is_total = false;
    bool show_date = false; ///< the first row of its day
};

/// The cash paid to suppliers in a period: day by day with each day's total, and by party.
struct PaidRegister {
    std::vector<RegisterRow> by_date;
    std::vector<RegisterRow> by_party; ///< by name
    Decimal total;
};

/// Whether a voucher whose narration is that is left out: it begins with one of the excluded texts, case
/// and blanks around them ignored. A blank narration never is.
bool is_excluded(const QString& narration, const QStringList& excluded);

/// Gathers the cash part of the suppliers' purchase bills, the voucher lines that debit a supplier in a
/// voucher with a line on the cash account, and the payments made to a supplier out of the cash account.
/// Cancelled bills and payments are left out. A failed read throws.
PaidRegister cash_paid_register(const Year& year, const PaidCriteria& criteria);

/// How the amount filter tests a row.
enum class AmountTest { GreaterThan, LessThan };

/// Whether a row passes the amount filter. A day's total passes "Less Than" always.
bool passes(const RegisterRow& row, Decimal amount, AmountTest test);

} // namespace books

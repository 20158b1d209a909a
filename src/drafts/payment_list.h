#pragma once

#include "core/dates.h"
#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}
struct Year;

namespace drafts {

/// A payment as the list of payments shows it, with what its party had received up to it.
struct ListedPayment {
    int d_rec_no = 0;
    QDate date;
    int paid_to = 0;
    int paid_by = 0;
    QString ledname;
    char cash_bank = ' ';
    QString mode; ///< the mode's word; empty for an unknown letter
    QString cheque;
    QString dd_no;
    Decimal amount;
    int br_code = 0;
    char dd_status = ' ';
    /// How many payments the party had received up to this one, and what they came to; 0 for a
    /// cancelled one, which does not count.
    int tot_entry = 0;
    Decimal total_paid;

    bool is_cancelled() const { return dd_status == 'X'; }
};

/// The payments of the year, those dated after its last day too, or with `blank_cheques` the blank cheques
/// dated within the open year `open_period`, of parties that exist. Each party's payments are counted and
/// summed in date order over the whole year, whatever part of it is then shown. In date order, the oldest
/// first.
std::vector<ListedPayment> create_dd_list(const Year& year, bool blank_cheques, const Period& open_period);

/// The number that a new payment or blank cheque is shown under before it is saved: one more than those
/// stored.
int serial_preview(db::Connection& db, bool blank_cheques);

/// Whether the account is settled bill by bill.
bool is_bill_wise(db::Connection& db, int ledcode);

/// The latest cheque number written on the account; empty for none.
QString last_cheque(db::Connection& db, int paid_by);

/// The other payments by a cheque of this number from this account.
struct ChequeUses {
    int count = 0;
    Decimal amount;
};
ChequeUses cheque_uses(db::Connection& db, const QString& cheque, int paid_by, int except);

/// The commission that a new draft payment of this amount through the account is offered: that of the
/// first draft payment of the same amount, else the first one's scaled to the amount; none without one.
std::optional<Decimal> suggested_commission(db::Connection& db, int paid_by, Decimal amount);

/// The cheque format of a bank account; empty for none.
QString cheque_format(db::Connection& db, int bank);

/// A purchase that names a cheque or draft number as its payment.
struct PurchaseOnCheque {
    int ledcode = 0;
    QString ledname;
    QDate invsedt;
    QString invno;
    Decimal invval;
};
/// The purchases that name this cheque number, whatever its letter case, by invoice number.
std::vector<PurchaseOnCheque> purchases_on_cheque(db::Connection& db, const QString& cheque);

/// What the party owes at the end of the year, as a bill prints it.
Decimal dues_at_year_end(const Year& year, int party);

} // namespace drafts

#pragma once

#include "core/decimal.h"

#include <QStringList>

namespace db {
class Connection;
}

namespace drafts {

/// The template of a kind of message ('C' payments, 'P' receipts): the first active one; empty for none.
QString sms_template(db::Connection& db, char kind);

/// How a message names the way a draft was paid: the mode's word, then " No." and the draft or else the
/// cheque number when there is one.
QString mode_text(char cash_bank, const QString& dd_no, const QString& cheque);

/// A payment's message to its party.
struct PaymentSms {
    QString text;
    /// The party's first mobile number, and the second with it; none when the first is empty.
    QStringList mobiles;
};

/// Fills the payment template for a stored payment, read through the connection of its year, with the
/// party's dues as they stand at the year's end.
PaymentSms payment_sms(db::Connection& db, const QString& stored, int d_rec_no, Decimal dues,
                       const QString& firm);

} // namespace drafts

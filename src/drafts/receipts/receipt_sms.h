#pragma once

#include "core/decimal.h"

#include <QString>

namespace db {
class Connection;
}
struct Year;

namespace drafts {

/// The receipts' message template: that of the first row of kind 'P'; empty for none.
QString receipt_template(db::Connection& db);

/// How a receipt's message names its mode, without the instrument's number; empty for another letter.
QString receipt_mode_text(char cash_bank);

/// A receipt's message to its party.
struct ReceiptSms {
    QString text;
    QString mobile; ///< the party's first mobile number; empty for none
};

/// Fills the receipt template for a stored receipt, read through the connection of its year, with the
/// party's dues at that year's end.
ReceiptSms receipt_sms(const Year& year, const QString& stored, int d_rec_no, const QString& firm);

} // namespace drafts

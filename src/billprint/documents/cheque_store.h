#pragma once

#include "billprint/documents/cheque.h"
#include "core/choice.h"
#include "db/connection.h"
#include "db/rows/chqformat.h"

#include <optional>
#include <vector>

namespace billprint {

/// The names of the stored cheque formats, in order, each keyed by its first row.
std::vector<Choice> cheque_format_names(db::Connection& db);

/// The rows of one cheque format, in the order in which they were saved; none when it is not stored.
std::vector<rows::Chqformat> cheque_format(db::Connection& db, const QString& name);

/// Replaces the rows of a format by `elements`, saved under `name`, in one transaction.
void save_cheque_format(db::Connection& db, const QString& name,
                        const std::vector<rows::Chqformat>& elements);

/// Whether a format of this name is stored.
bool cheque_format_exists(db::Connection& db, const QString& name);

/// Whether a bank's leaves are laid out by this format.
bool cheque_format_in_use(db::Connection& db, const QString& name);

/// Deletes the rows of a format, in one transaction.
void delete_cheque_format(db::Connection& db, const QString& name);

/// A bank account and the cheque format that its leaves take; empty when none is chosen.
struct BankChequeFormat {
    int bank_code = 0;
    QString bank;
    QString format;
};

/// Every bank and overdraft account by name, each with its format.
std::vector<BankChequeFormat> bank_cheque_formats(db::Connection& db);

/// Stores the format of each bank, in place of every earlier choice, in one transaction.
void save_bank_cheque_formats(db::Connection& db, const std::vector<BankChequeFormat>& banks);

/// A saved cheque payment as it goes onto the paying bank's leaf.
struct PaymentCheque {
    QString format; ///< the paying bank's format; empty when it has none
    Cheque cheque;  ///< crossed A/C Payee Only until the caller says otherwise
};

/// The cheque of the payment draft `d_rec_no`; none when the draft is not stored.
std::optional<PaymentCheque> payment_cheque(db::Connection& db, int d_rec_no);

} // namespace billprint

#pragma once

#include "posting/posting.h"
#include "posting/scope.h"
#include "session/codes.h"
#include "session/progress.h"

namespace posting {

/// Where a movement stands among those of its day. The first two gather their bills under one heading.
enum class CashSection { CashSales = 1, CreditSales, Receipts, Payments };

/// Cash that one document brought in or took out.
struct CashMovement {
    QDate date{};
    DrCr side = DrCr::Dr; ///< the cash account's side: a debit is a receipt
    Decimal amount{};
    int ledcode = 0;   ///< the account on the other side
    QString src_rec{}; ///< the document's key
    QString numbers{}; ///< its bill, draft or cheque numbers
    QString narration{};
    std::optional<CashSection> heading{}; ///< the heading that it is gathered under, if any
    bool is_commission = false;           ///< the bank's commission on a draft
    bool is_charge = false;               ///< an untaxed charge paid in cash beside a bill
};

/// Every movement of the cash account up to a day, source by source, each source told to `progress`.
std::vector<CashMovement> cash_movements(const Year& year, QDate up_to, const Progress& progress = {});

/// Of those, the untaxed charges paid in cash beside live bills, such as cartage beside a purchase, each
/// under its bill's key.
std::vector<CashMovement> cash_for_charges(const Year& year, QDate up_to);

} // namespace posting

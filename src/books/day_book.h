#pragma once

#include "session/progress.h"
#include "session/year.h"

#include <vector>

namespace books {

/// The sections of a day, in the order in which a day lists them.
enum class Section {
    Sales,           ///< A0
    CardReceipts,    ///< A1, the card lines of the listed sales
    CardSummary,     ///< A2, by day and card account
    Purchases,       ///< B
    SaleReturns,     ///< C
    PurchaseReturns, ///< D
    Breakage,        ///< E, received from customers
    SelfBreakage,    ///< F
    Contra,          ///< H
    PaymentVouchers, ///< I
    ReceiptVouchers, ///< J
    Journal,         ///< K
    CreditNotes,     ///< L
    DebitNotes,      ///< M
    CompanyNotes,    ///< N
    DamageToCompany, ///< O
    DraftsIn,        ///< P
    DraftsOut,       ///< Q
    LabourBills,     ///< R
};

/// The section's stored code, "A0" to "R".
QString code_of(Section section);

/// One document or line of the day book.
struct DayItem {
    QDate date;
    Section section = Section::Sales;
    QString date1;    ///< a purchase's invoice date as dd/mm/yy
    char cr_dr = ' '; ///< a voucher line's side; 'C' on a breakage or note that issued a credit note
    QString ref;      ///< serial, invoice, return, card or mode
    QString bill_no;  ///< bill, labour bill or cheque number
    QString ledname;  ///< party, account or card account
    QString city;     ///< the address, or a card's number
    Decimal amount;
    Decimal comiss;     ///< of a payment or receipt
    Decimal cash;       ///< of a sale, purchase or labour bill
    QString src_rec;    ///< the document's key
    qint64 ref_val = 0; ///< the order within the section
};

/// The day book of a period: its items by day, section and number, and its cash.
struct DayBook {
    std::vector<DayItem> items;
    Decimal opening; ///< the cash before the first day
    Decimal inward;
    Decimal outward;

    Decimal closing() const { return opening + inward - outward; }
};

/// Gathers the day book from one snapshot. The opening cash is the cash accounts' opening balances moved by
/// every document before the period as the period's own documents move the cash, each as the trial balance
/// posts it to them; cancelled documents are left out everywhere, but for the commission of a cancelled
/// payment, which its payer still bears. A failed read throws.
DayBook day_book(const Year& year, Period period, const Progress& progress = {});

/// Stores a corrected cash part of a sale ("S" and its number) or a purchase ("P") on both sides, in one
/// transaction; a sale's billed copy takes no more than its own total. A failed statement throws and leaves
/// both as they were.
void correct_cash(db::Connection& db, const QString& src_rec, Decimal cash);

} // namespace books

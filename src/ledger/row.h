#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace ledger {

/// The nature of an entry. The numbers 1 to 9 are those of a voucher line's `NATURE`.
enum class TranType : signed char {
    Shortage = -1, ///< a claim for goods received short
    None = 0,
    Contra,
    Sale,
    Purchase,
    Payment,
    Receipt,
    CreditNote,
    DebitNote,
    Journal,
    Service,
};

/// The type of a voucher line's nature; none for a number that is no nature.
TranType tran_type_of(int nature);

/// The word that stands for a type in the ledger, such as "Pymt"; empty for none.
QString conv_tran(TranType type);

/// The class of a row. It orders rows of one serial; beyond that only `Detail` is treated apart.
enum class DataType : char {
    Plain = ' ',
    Entry = 'A',  ///< the main posting of a document
    Detail = 'B', ///< an item or charge of the bill above, shown only while that is expanded
    Money = 'C',  ///< money that comes with a document
};

/// The most characters that a row's text holds.
constexpr int particular_width = 45;
/// The most characters of a narration that is not wrapped.
constexpr int narration_width = 53;

/// One line of a ledger: a posting, or a remark or detail under a posting.
struct Row {
    int id = 0;      ///< place in the ledger's order, from 2
    int sno = 0;     ///< orders the rows of a day; a bill shares it with its details; 0 comes first
    int ledcode = 0; ///< the other account of a voucher row, or the account of a note row
    QDate date{};
    QString particular{};
    QString src_rec{}; ///< document key, such as "S123"; empty for none
    TranType tran_type = TranType::None;
    DataType data_type = DataType::Plain;
    bool show_date = false; ///< a posting: its date and amounts are shown
    bool yes_rem = false;   ///< a remark or detail: it shows no balance and is no record
    bool can_grow = false;  ///< a bill that has details
    bool expanded = false;  ///< a bill whose details are shown; for the window to set
    bool show_it = false;   ///< a detail that is shown; for the window to set
    Decimal db_amt{};
    Decimal cr_amt{};
    Decimal g_db_amt{};       ///< all debits up to here, with the opening balance; 0 on a row without a date
    Decimal g_cr_amt{};       ///< the same of the credits
    bool in_register = false; ///< a remark of a register kept beside the account, printed with the ledger

    /// The running balance, debit positive.
    Decimal balance() const { return g_db_amt - g_cr_amt; }
};

/// Wraps a text of more than 53 characters into two or three pieces, all but the last ending in "-".
/// A shorter text is its own only piece.
std::vector<QString> brek_narr(const QString& text);

} // namespace ledger

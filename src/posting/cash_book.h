#pragma once

#include "session/progress.h"
#include "session/year.h"

#include <QStringList>

namespace posting {

/// The side of a cash book entry (`TRAN_TYPE`).
enum class CashSide : char { Receipt = '1', Payment = '2' };

/// What a row adds to its entry (`CMNT_TYPE`), in the order of the rows.
enum class CashRemark : char { None = ' ', Commission = 'B', Numbers = 'C', Narration = 'D' };

/// One line of the cash book.
struct CashRow {
    QDate date{}; ///< none on the opening row
    QString particular{};
    Decimal db_amt{};  ///< received
    Decimal cr_amt{};  ///< paid
    Decimal balance{}; ///< after the row, debit positive; on entries and the first row only
    CashSide tran_type = CashSide::Receipt;
    bool show_date = false; ///< an entry, which shows its date and amounts
    bool yes_rem = false;   ///< a remark under an entry
    bool opening = false;
    QString src_rec{}; ///< the document's key; empty on a heading
    int ledcode = 0;   ///< the account on the other side
    QString ledname{};
    bool is_detail = false; ///< a bill under a heading, shown while that is expanded
    bool show_it = true;
    bool expand = false;
    CashRemark cmnt_type = CashRemark::None;
    int sno = 0;        ///< serial of the entry, which its remarks and details share
    QString indx_fld{}; ///< the order within the day; its first two characters tie a heading to its details
};

/// The cash of one day.
struct DayBalance {
    QDate date{};
    Decimal db_amt{};
    Decimal cr_amt{};
    Decimal balance{};   ///< at the day's close
    Decimal cash_chng{}; ///< since the day before
    Decimal cum_db_amt{};
    Decimal cum_cr_amt{};
};

/// The cash book of a period.
struct CashBook {
    std::vector<CashRow> rows;    ///< the opening row, unless there is no opening balance, then day by day
    std::vector<DayBalance> days; ///< from the first day of the year to the last of the period
    Decimal r_op_bal;             ///< the balance brought into the period, debit positive
};

/// The serial of the opening row.
constexpr int opening_sno = 100'000;

/// Builds the cash book from one snapshot of the documents. An empty date stands for the first or last day of
/// the year. A failed read throws, with the code of its step. Each source read, and the arranging of the
/// rows, is told to `progress`.
CashBook cashbook(const Year& year, Period period = {}, const Progress& progress = {});

/// Puts the rows in order and works out the running and day balances again, after rows or the opening
/// balance were changed. The days keep their receipts and payments.
void cal_balance(CashBook& book);

/// Works out the day balances from the opening balance and each day's receipts and payments.
void dl_cl_bal(CashBook& book);

/// Breaks a narration that is longer than `width` into two or three lines, all but the last ending in "-".
/// One that fits gives none.
QStringList brek_narr(const QString& narration, int width);

} // namespace posting

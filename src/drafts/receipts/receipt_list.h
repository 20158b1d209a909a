#pragma once

#include "core/decimal.h"
#include "session/report_columns.h"

#include <QDate>
#include <QString>

#include <vector>

namespace platform {
class Printout;
struct Workbook;
struct HeadingOptions;
} // namespace platform
struct Year;
struct YearSettings;

namespace drafts {

/// A receipt as its list shows it.
struct ListedReceipt {
    int d_rec_no = 0;
    QDate date;
    int paid_by = 0; ///< the party
    int paid_to = 0; ///< the cash or bank account
    QString ledname;
    QString address1;
    QString city_name;
    char cash_bank = ' ';
    QString dd_no;
    QString cheque;
    Decimal amount;
    char dd_status = ' ';
    int br_code = 0;
    QString mr_no;
    QString series; ///< of the receipt book; empty for none

    /// The mode word: "Cash", "Cheque", "Draft", "Transfer", "NEFT" or "RTGS".
    QString mode() const;
    /// The receipt book's series and "/" before the number, cut at 10 places.
    QString rcpt_no() const;
    /// The first 25 places of the address, then the place.
    QString fuladd() const;
    /// What the list's reference column shows: a cancelled mark, the mode, the instrument and the receipt
    /// number.
    QString reference() const;
};

/// The receipts of the year's books dated between the two days, newest first, in one query; a null day bounds
/// nothing, so that with neither every receipt of the books is listed, and a last day on or after the year's
/// takes those dated after the year too. A receipt whose party is gone is not
/// listed.
std::vector<ListedReceipt> read_receipts(const Year& year, QDate from, QDate to);

/// The line under the list: the count ("9999") + " Records", and their total while it is above nothing.
QString receipt_list_total(int count, Decimal total);

/// How the printed list is ordered.
enum class CollectionOrder { Date, Party, Bank };

/// The columns that the printed list of receipts offers, as the user last ordered and ticked them.
ReportColumns collection_list_columns(db::Connection& db);

/// The order proposed for the printed list: by bank when the bank is printed, else by date.
CollectionOrder proposed_order(const ReportColumns& columns);

/// The line that names what the printed list was narrowed to: "Date : " with the first day as the date boxes
/// show it, dd/mm/yy ("Starting" for none), then " - " with the last when it differs, or " - End" for none,
/// while either day is set; then " Bank : " with the cash or bank account when one is chosen. Empty when
/// neither narrows the list.
QString collection_criteria(QDate from, QDate to, const QString& bank);

/// Prints the receipts with the ticked columns, their count and their total, in the order chosen: by date,
/// party and bank; by party and date; or by bank, date and party. Read through the connection of their year.
/// Each page heading carries `criteria` under the title when it is not empty.
void print_collection_list(platform::Printout& out, const Year& year, const std::vector<int>& d_rec_nos,
                           const ReportColumns& columns, CollectionOrder order, const QString& page_title,
                           const QString& criteria = {});

/// The workbook of the receipts in the order given: party, area, mode, number, date and amount, with the sum.
platform::Workbook collection_workbook(const Year& year, const std::vector<int>& d_rec_nos,
                                       const YearSettings& firm);

} // namespace drafts

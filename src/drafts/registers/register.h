#pragma once

#include "core/decimal.h"
#include "session/codes.h"
#include "session/report_columns.h"

#include <QDate>
#include <QString>

#include <vector>

namespace platform {
class Printout;
struct Workbook;
} // namespace platform
struct Year;
struct YearSettings;

/// The registers of drafts and cheques received from parties and paid to suppliers.
namespace drafts::registers {

/// One draft of the register: a receipt of the incoming register or a payment of the outgoing one.
struct RegisterRow {
    int d_rec_no = 0;
    QDate dd_date;
    QString dd_no;  ///< a draft's number
    QString cheque; ///< a cheque's number
    Decimal amount;
    Decimal commission;
    QString paid_thru; ///< the name of the account credited: the party who paid, or the account paid from
    QString paid_to;   ///< the name of the account debited: the account received into, or the supplier
    QString remark;
    int party = 0;    ///< the code of the party: the payer of a receipt, the supplier of a payment
    int ser_code = 0; ///< the bill series of a receipt
    char dd_status = ' ';

    /// The key that opens its entry.
    QString sorc_rec() const { return "D" + QString::number(d_rec_no); }
};

/// The drafts of the nature dated within the year, by date, cancelled ones and blank cheques among them. The
/// names and the remark come in the one query; a missing one is empty, names cut to 35 and remarks to 100.
std::vector<RegisterRow> read_register(const Year& year, DraftNature nature);

/// What the register shows: 0 and null dates for no limit.
struct RegisterFilter {
    int party = 0;
    QDate from;
    QDate to;
    int ser_code = 0;

    bool passes(const RegisterRow& row) const;
};

/// The rows in date order and then by the party's name, or by the party's name and then date.
void put_in_order(std::vector<RegisterRow>& rows, DraftNature nature, bool by_party);

struct RegisterTotals {
    int count = 0;
    Decimal amount;
    Decimal commission;
};
RegisterTotals totals_of(const std::vector<RegisterRow>& rows);

/// The line under the list: " 3 " Drafts, "D.D.Amount :", " 1,200.00 ", Commission, " 25.00 ".
QString totals_text(const RegisterTotals& totals);

/// One line of the party summary.
struct SummaryRow {
    QString name;
    int count = 0;
    Decimal amount;
    Decimal commission;
};

/// The rows summed by the name that they are grouped by: the debited account's (`by_paid_to`) or the
/// credited one's, in the order of the names; two accounts of one name make one line.
std::vector<SummaryRow> party_summary(const std::vector<RegisterRow>& rows, bool by_paid_to);

/// The columns that a register prints, as seeded at first use; the choices made in a window are kept only
/// by that window.
ReportColumns register_columns(db::Connection& db, DraftNature nature);

/// The register's title: "Incoming Draft Register" or "Outgoing Draft Register".
QString register_title(DraftNature nature);

/// The period that a print names: "from - to", the from date alone, "Before " the to date, or nothing.
QString period_text(QDate from, QDate to);

/// What a print of the register says above its columns.
struct RegisterHeading {
    DraftNature nature = DraftNature::Receipt;
    QString period;
    QString party; ///< the one party shown; empty for all
};

/// The length of the register's column heading: each printed column's width and one blank.
int heading_width(const ReportColumns& columns, const RegisterHeading& heading);

/// The columns that the six "With ..." boxes of the register's print tick, in the order of the boxes.
inline const QStringList& optional_columns() {
    static const QStringList keys{"DD_NO", "COMMISSION", "CHEQUE", "PAID_THRU", "PAID_TO", "REMARK"};
    return keys;
}

/// The register's print: the ticked columns in their order (the date and the amount always, the party's own
/// column not for one party), the rule, the total under the amount column and the count of drafts.
void print_register(platform::Printout& out, const std::vector<RegisterRow>& rows,
                    const ReportColumns& columns, const RegisterHeading& heading);

/// The party summary's print: name, count, amount and commission, then the count and the total.
void print_summary(platform::Printout& out, const std::vector<SummaryRow>& rows,
                   const RegisterHeading& heading);

/// The workbook of the rows shown, with the period from the dates given, or the year's first day and the
/// latest draft of the nature when they are empty (the year's last day when there is none).
platform::Workbook register_workbook(const Year& year, DraftNature nature,
                                     const std::vector<RegisterRow>& rows, QDate from, QDate to);

/// The workbook's file name: "INCM-DRAFT 01-04 to 31-03" or "OUTGOING-DRAFT ...".
QString workbook_name(DraftNature nature, QDate from, QDate to);

/// The period of the workbook, as `register_workbook` finds it.
std::pair<QDate, QDate> workbook_period(const Year& year, DraftNature nature, QDate from, QDate to);

} // namespace drafts::registers

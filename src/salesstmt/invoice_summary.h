#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "salesstmt/printable_view.h"
#include "salesstmt/statement.h"
#include "session/document_key.h"

namespace db {
class Connection;
}

namespace salesstmt {

/// A row of the invoice-wise or salesman-wise summary (`TINVSMR`).
struct InvoiceRow {
    QString order_no; ///< the document's whole number; empty on a salesman's row
    QDate date;
    QString invno;    ///< the reference
    QString ledname;  ///< the party, or the salesman
    Decimal invval;   ///< the bill total, or a purchase's invoice value
    QDate invdt;      ///< a purchase's invoice date
    Decimal amount;   ///< the lines' product amounts, or a salesman's statement values
    char ttype = ' '; ///< 'S' sale or order, 'P' purchase, 'R' return; blank on a salesman's row
    int no_of_item = 0;
    Decimal vat_amt, cst_amt, igst_amt, disc_amt, net_amt;

    Decimal tax() const { return vat_amt + cst_amt + igst_amt; }
};

/// Which of the two summaries the window shows.
enum class SummaryOf { Invoices, Salesmen };

/// One row per document of the statement, in number order, a sale and a return of one number apart. The
/// sale lines' amounts are read again from the sale lines of side A (whose numbers the billed side shares),
/// in one query; a return line counts its goods, discount and taxes as its row in the statement values it,
/// so that each return nets to its rows. A purchase sums its lines' values; an order counts its lines and
/// sums their values.
std::vector<InvoiceRow> invoice_summary(db::Connection& db, const Statement& statement);

/// One row per salesman of the sale lines, in salesman order, with their count and value; return lines
/// count under the row without salesman. Empty outside the sale and agent statements.
std::vector<InvoiceRow> salesman_summary(db::Connection& db, const Statement& statement);

/// The document behind an invoice row, by its whole number; none for an order statement and a salesman.
DocumentKey document_of(const InvoiceRow& row, Mode mode);

/// "Sale Statement", "Damage Rcvd Stmt" or "Purchase Statement".
QString invoice_title(Mode mode);

/// The printable record of view "25", the rows as the screen orders them.
PrintableView printable_invoices(const Statement& statement, SummaryOf kind,
                                 const std::vector<InvoiceRow>& rows, const QString& title);

} // namespace salesstmt

#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/workbook.h"
#include "salesstmt/invoice_summary.h"
#include "salesstmt/levels.h"
#include "salesstmt/product_summaries.h"

namespace db {
class Connection;
}

namespace salesstmt {

/// The period a sheet names: the criteria's dates, the year's start for an empty first date, and for an
/// empty last date the latest sale (purchase receipt outside the sale modes) or return, null when none.
struct SheetPeriod {
    QDate from, to;

    /// "01/04/25 to 31/03/26"; an unknown end shows its slashes only.
    QString text() const;
    /// "01-04 to 31-03", the part of a file name.
    QString file_part() const;
};

/// Reads the open end of the period in one query.
SheetPeriod sheet_period(db::Connection& db, const Statement& statement);

/// A workbook and the name it is saved under, without its extension.
struct Sheet {
    platform::Workbook book;
    QString stem;
};

/// The products of the statement, by name or by code as the products are searched.
Sheet product_summary_sheet(const Statement& statement, const YearSettings& settings,
                            const SheetPeriod& period);
/// The parties of the product drilled into, without the "All Parties" row, by name and area.
Sheet product_detail_sheet(const Statement& statement, const YearSettings& settings,
                           const SheetPeriod& period, const ProductRow& product,
                           const std::vector<PartyRow>& parties);
/// The lines of the bill level as the screen shows them, with a total under the quantity and value.
Sheet bill_sheet(const Statement& statement, const YearSettings& settings, const SheetPeriod& period,
                 const ProductRow& product, const PartyRow& party, const std::vector<ProductBillRow>& rows);
/// The invoice-wise or salesman-wise summary, in the order it was built.
Sheet invoice_sheet(const Statement& statement, const YearSettings& settings, const SheetPeriod& period,
                    SummaryOf kind, const std::vector<InvoiceRow>& rows);
/// A product summary in record order. `salesman` is the criteria's salesman box, named under the period.
Sheet summary_sheet(const Statement& statement, const YearSettings& settings, const SheetPeriod& period,
                    const std::vector<SummaryRow>& rows, const QString& salesman);

} // namespace salesstmt

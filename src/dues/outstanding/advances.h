#pragma once

#include "core/decimal.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <QDate>

namespace outstanding {

/// One unadjusted advance (TAD): the party, the document that left it and what it left.
struct AdvanceRow {
    bool show_name = false; ///< the first row of its party name
    char vrec_type = ' ';
    int v_rec_no = 0;
    int ledcode = 0;
    QString ledname;
    QDate date;
    QString doc_no;
    QString doc_type;
    Decimal doc_amt;
    Decimal amount;

    /// The key that opens the document; empty for an opening item.
    QString document_key() const;
};

/// The advances of suppliers, customers and loan parties, by party name and date. Those of cancelled
/// documents, of documents that are gone and of other accounts are left out.
std::vector<AdvanceRow> unadjusted_advances(db::Connection& db);

/// The list as a workbook, the party named on every row.
platform::Workbook advances_workbook(const std::vector<AdvanceRow>& rows, const YearSettings& settings);

} // namespace outstanding

#pragma once

#include "core/decimal.h"
#include "db/connection.h"

#include <QString>

/// One purchase invoice of the tagged company brought into the open company as a purchase of both sides.
namespace transfer {

/// What a bought line puts into its batch: packs and loose units, as the stock rebuild counts them.
struct LineStock {
    Decimal stock;
    Decimal stock1;
};
LineStock bought_stock(Decimal quantity, const QString& free, const QString& deal, int boxsize,
                       const QString& short_qnt, Decimal l_qnt);

/// The party or the first item of an invoice that has no code in the open company, as the message names it;
/// empty when all are tagged. A party that the tagged company does not have counts as untagged.
QString untagged_in_invoice(db::Connection& tagged, int pno);

/// How an import ended.
struct Imported {
    QString untagged;   ///< not empty when the import was refused, and nothing was written
    int pno = 0;        ///< the new purchase of the open company
    bool marked = true; ///< false when the mark in the tagged company could not be written
    QString mark_error; ///< the server's message then
};

/// What an import or an export is refused with when its documents lie outside the year of the company that
/// would receive them.
inline const char* const outside_the_year = "Date is outside Financial Year";

/// Writes the invoice as a purchase of the open company, its header, lines and both side B copies in one
/// transaction, and after the commit marks the invoice in the tagged company (or names the newest copy in
/// its mark). A failure before the commit throws and leaves both companies as they were; an invoice received
/// outside the open company's year is refused so (`outside_the_year`).
Imported import_invoice(db::Connection& company, db::Connection& tagged, int pno);

} // namespace transfer

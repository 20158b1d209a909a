#pragma once

#include "platform/workbook.h"
#include "stock/statement/rows.h"

#include <QDate>

#include <vector>

struct Year;
struct YearSettings;

namespace db {
class Connection;
}

/// Stock that does not move: batches that have lain unsold too long, and items held beyond their sales.
namespace stockreports {

enum class IdleKind { Immovable = 1, OverStock = 2 };

/// An entry of the list to tick: a company, under its name or its alias, or an item without one.
struct IdleChoice {
    int code = 0;
    QString name;
    QString packsize; ///< a company's short code, an item's pack
    bool is_company = true;
};

/// The companies without a parent, each also under its alias, and the items without a company, by name.
/// Hidden items and the types 'A' and 'B' are left out.
std::vector<IdleChoice> idle_choices(db::Connection& db);

struct IdleRequest {
    IdleKind kind = IdleKind::Immovable;
    QDate as_on; ///< null: the latest date of a purchase, sale or return
    int days = 0;
    bool with_expired = false;
    /// The ticked entries; a company brings its divisions.
    std::vector<IdleChoice> chosen;
};

struct IdleReport {
    QDate to; ///< the day that the build went up to
    /// By company and item.
    std::vector<stock::ImmovableRow> immovable;
    /// The items with over stock, by company, product code where codes are used, name and pack.
    std::vector<stock::StatementRow> over_stock;
};

/// The latest day on which goods came in, were sold or were returned; null when there is none.
QDate latest_document_date(db::Connection& db);

/// Builds the report through the stock statement. Throws a Failure with the server's text.
IdleReport build_idle_report(const Year& year, const IdleRequest& request);

/// The rows shown, as a workbook dated `day`: for the immovable stock its batches by item, for the over stock
/// its items by company. Pack sizes and product codes come in where the company uses them.
platform::Workbook immovable_workbook(const std::vector<stock::ImmovableRow>& rows, QDate day,
                                      const YearSettings& settings);
platform::Workbook over_stock_workbook(const std::vector<stock::StatementRow>& rows, QDate day,
                                       const YearSettings& settings);
/// The name under which a workbook of that day is saved: "IMMOVABLE 05-03".
QString idle_workbook_name(IdleKind kind, QDate day);

} // namespace stockreports

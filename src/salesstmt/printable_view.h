#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <variant>
#include <vector>

#include "core/decimal.h"
#include "salesstmt/criteria.h"

namespace salesstmt {

/// The views whose print lines share separators, masks and totals.
enum class ViewFamily {
    ProductStatement, ///< the products, the parties of one and their bills
    MonthWise,        ///< the month-wise summaries and their levels
    ProductSummary,   ///< the product summaries by company, party, city and MRP
    InvoiceSummary,   ///< the invoice-wise and salesman-wise summary
};

/// How a field's value is kept, which decides its alignment.
enum class FieldKind { Text, Date, Number };

/// A column of a view's table that a print may show.
struct ViewField {
    QString name; ///< as the column catalogue names it: "ITEM_NAME", "_VALUE", "ZAPR_AMT23"
    FieldKind kind = FieldKind::Text;
    QString month_label =
        {}; ///< a month column's text in the print dialog, such as "APR Amt"; empty otherwise

    bool is_month() const { return !month_label.isEmpty(); }
    /// A month's quantity column, offered only where the view says so.
    bool is_month_quantity() const { return is_month() && name.contains("_QNT"); }
};

/// A cell of a row: a text, a date (null when empty) or a number, as its field's kind says.
using ViewCell = std::variant<QString, QDate, Decimal>;

/// A row of a view in the order on screen, a cell for each field.
struct ViewRow {
    std::vector<ViewCell> cells;
    bool totals = false; ///< the row of totals that the view keeps at its top
};

/// What a view on screen hands the print dialog and the print run. It knows no widget.
struct PrintableView {
    QString view_code; ///< "11" to "64", by window and level
    QString prog_name; ///< the report title, which keys its column catalogue
    Mode mode = Mode::Sale;
    QString title;                        ///< the caption of the view's heading band
    std::array<QString, 5> headings = {}; ///< heading lines 1 to 5; an empty one is not printed
    ViewFamily family = ViewFamily::ProductStatement;
    std::vector<ViewField> fields; ///< month fields among them, in the table's column order
    bool month_quantities = false; ///< whether the month quantity columns are offered
    std::vector<ViewRow> rows;
    Period period; ///< of the statement, for the period line

    /// The salesmen chosen when some but not all are; the print lists them before the statement.
    std::vector<QString> salesmen = {};
    /// Mode L at the product level: the statement's sale numbers, whose bill detail follows the total.
    std::vector<int> bill_detail = {};

    /// The index of the field of that name, -1 when the view has none.
    int field_index(const QString& name) const;
};

} // namespace salesstmt

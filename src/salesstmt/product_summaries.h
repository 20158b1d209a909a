#pragma once

#include <QString>
#include <vector>

#include "salesstmt/printable_view.h"
#include "salesstmt/statement.h"

namespace db {
class Connection;
}

namespace salesstmt {

/// The five regroupings of a statement's lines by company, party or city and product.
enum class SummaryKind : char {
    CompanyProductParty = 'A', ///< the parties of each product under each company
    PartyProductBill = 'B',    ///< the bill lines of each product under each party
    PartyProduct = 'C',        ///< the products under each party
    PartyProductMrp = 'D',     ///< the products by MRP under each party
    CityProduct = 'F',         ///< the products under each city
};

/// The kind of a letter; any other letter gives the bill lines under each party.
SummaryKind summary_kind_of(QChar letter);

/// A row of a product summary (`TYSUM`), in the order of display, print and export.
struct SummaryRow {
    QString item_name; ///< the heading, the indented product or party, or the total caption; see `text`
    Decimal qnt;
    Decimal tot_value;
    Decimal mrp;
    char data_type = 'B'; ///< 'A' heading, 'B' product row or bill line, 'C' party under a product, 'D' total
    int ledcode = 0;      ///< of a party under a product
    int comp_code = 0;    ///< of a company heading; the party's code on a party heading
    int item_code = 0;    ///< the product's number, on product rows
    QString city_name;
    QString packsize;
    QString mr_name; ///< the salesman of a party heading of the MRP-wise kind
    QString prod_code;

    /// A bill line of the bill-line kind: the statement's line, and whether it opens its product. Its text
    /// is written when it is read, as a summary of bill lines has one for every line of the year.
    const DetailRow* bill_line = nullptr;
    bool opens_product = false;

    /// The row's text: `item_name`, or for a bill line 5 blanks and the product's name in 30 places when it
    /// opens the product (35 blanks otherwise), the bill number in 10, "| " and the bill's date.
    QString text() const;

    bool is_heading() const { return data_type == 'A'; }
    bool is_total() const { return data_type == 'D'; }
};

/// Builds the summary of a kind from the statement's lines. Every line counts its quantity less returns and
/// its value less returns (the returns themselves in the return mode), converted by its own case size on the
/// secondary unit before it is added. The MRP-wise kind reads each party's salesman in one query.
std::vector<SummaryRow> product_summary(db::Connection& db, const Statement& statement, SummaryKind kind);

/// The grand total: the values of the parties under products, or of the product rows.
Decimal summary_total(SummaryKind kind, const std::vector<SummaryRow>& rows);

/// The title of the summary window.
QString summary_title(SummaryKind kind, Mode mode, const YearSettings& settings);

/// The view code of a kind: "31", "24", "33" or "32".
QString summary_view_code(SummaryKind kind);

/// The printable record of a summary, in record order.
PrintableView printable_summary(const Statement& statement, SummaryKind kind,
                                const std::vector<SummaryRow>& rows, const QString& title);

} // namespace salesstmt

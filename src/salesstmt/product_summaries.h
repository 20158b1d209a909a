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
    QString item_name; ///< the heading, the indented product or party, the bill line, or the total caption
    Decimal qnt;
    Decimal tot_value;
    Decimal mrp;
    char data_type = 'B'; ///< 'A' heading, 'B' product row or bill line, 'C' party under a product, 'D' total
    int ledcode = 0;      ///< of a party under a product
    int comp_code = 0;    ///< of a company heading; the party's code on a party heading
    QString item_code;    ///< the product's number as text, on product rows
    QString city_name;
    QString packsize;
    QString mr_name; ///< the salesman of a party heading of the MRP-wise kind
    Decimal vat_amt, cst_amt, igst_amt;
    QString prod_code;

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

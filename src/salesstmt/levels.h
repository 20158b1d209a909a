#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "salesstmt/printable_view.h"
#include "salesstmt/statement.h"
#include "session/document_key.h"

namespace salesstmt {

/// The level of the statement view, as the registry keeps it.
enum class Level { Product, Party, Bill };

/// "PROD", "PPROD" or "BILL".
QString level_code(Level level);

/// Whether the statement's figures are its returns: the customer breakage statement.
bool counts_returns(Mode mode);

/// A party that took the product drilled into (`TPRDTL`); on the secondary unit one for each case size. The
/// "All Parties" row sums the others.
struct PartyRow {
    char data_type = 'B'; ///< 'B' a party, 'A' the "All Parties" row
    int ledcode = 0;
    QString ledname;   ///< "Cash Party" for the code -2
    QString city_name; ///< empty for the code -2
    int city_code = 0;
    int item_code = 0;
    QString casesize; ///< on the secondary unit only
    Decimal qnt, value, ret_qnt, ret_val;

    bool all_parties() const { return data_type == 'A'; }
};

/// A line of the product drilled into, for one party or all (`TR4`).
struct ProductBillRow {
    int order_no = 0;
    char tran_type = 'S';
    QDate date;
    QString ledname;
    int ledcode = 0;
    Decimal qnt;    ///< a return line's returned quantity
    Decimal amount; ///< a return line's returned value
    QString sorc_rec;
    Decimal vat_amt, cst_amt, igst_amt;

    /// "Sale  ", "Pur." or "Return", as the first column shows the line's kind.
    QString kind_text() const;
};

/// The parties of a product, in name order, with the "All Parties" row first when there are two or more and
/// the statement is not of one party. Quantities are converted line by line on the secondary unit.
std::vector<PartyRow> party_rows(const Statement& statement, int item_code);

/// The lines of a product, of the party row's party or of all for the "All Parties" row, in date order.
std::vector<ProductBillRow> bill_rows(const Statement& statement, int item_code, const PartyRow& party);

/// The document behind a bill line: a sale, purchase or return by its whole number. None for an order
/// statement, whose lines open nothing, and for a line without a number.
DocumentKey document_of(const ProductBillRow& row, Mode mode);

/// The total caption of the product level: the value, or the value less returns and the net, or in the
/// return mode the returned value.
QString product_total(const Statement& statement);
/// The party level's: the value of the party rows, or in the return mode their returned value.
QString party_total(Mode mode, const std::vector<PartyRow>& rows);
/// The bill level's: sale and return amounts added together.
QString bill_total(const std::vector<ProductBillRow>& rows);

/// The company's own word for a company, trimmed; "Company" where it has none.
QString company_caption(const YearSettings& settings);

/// The title of the view's heading band at a level.
QString level_title(Level level, Mode mode, const YearSettings& settings);

/// "From Beginning" or the first date, then " To Last" or " - " and the last date, of the criteria's dates.
QString view_period_text(const Criteria& criteria);

/// A caption and its value in a heading line.
struct HeadingPair {
    QString caption;
    QString value;
};

/// What a level is drilled into, for its headings.
struct Drilled {
    const ProductRow* product = nullptr; ///< the parties and bill levels
    const PartyRow* party = nullptr;     ///< the bill level
};

/// The heading lines under the title: the period, the product and party drilled into, and the single area,
/// company and (at the product level) party of the statement.
std::vector<HeadingPair> level_headings(Level level, const Statement& statement, const YearSettings& settings,
                                        const Drilled& drilled);

/// What the product name line names: the code when products are searched by code and it has one.
QString product_label(const ProductRow& product, const YearSettings& settings);

/// A product of the chart: the first 35 letters of its name and its value.
struct ProductBar {
    QString label;
    int item_code = 0;
    Decimal value;
};

/// The fifteen products of the highest value, with those tied with the fifteenth, highest first.
std::vector<ProductBar> top_products(const Statement& statement);

/// The view code of a level: "11", "12" or "13".
QString view_code(Level level);

/// A printable record of one of the statement's views, by its code, family and title, over the period; its
/// fields and rows are the view's own.
PrintableView printable_of(const Statement& statement, const QString& view_code, ViewFamily family,
                           const QString& title);

/// The printable record of the product level, its rows as the screen orders them.
PrintableView printable_products(const Statement& statement, const YearSettings& settings,
                                 const std::vector<ProductRow>& rows, const QString& title);
/// Of the party level; the "All Parties" row is the totals row.
PrintableView printable_parties(const Statement& statement, const YearSettings& settings,
                                const ProductRow& product, const std::vector<PartyRow>& rows,
                                const QString& title);
/// Of the bill level.
PrintableView printable_bills(const Statement& statement, const YearSettings& settings,
                              const ProductRow& product, const std::vector<ProductBillRow>& rows,
                              const QString& title);

} // namespace salesstmt

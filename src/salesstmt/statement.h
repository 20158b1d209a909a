#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "core/decimal.h"
#include "salesstmt/criteria.h"

namespace salesstmt {

/// A line of the statement's detail (`TSLDTL`): a sale, return, purchase or order line with its product,
/// party and place. Which members a kind of line fills is as the build states; the others stay empty or 0.
struct DetailRow {
    Decimal qnt3;     ///< mode S: whole packs (strips)
    Decimal qnt4;     ///< mode S: loose units beyond them
    int order_no = 0; ///< the sale, return, order or purchase
    Decimal qnt;      ///< packs sold, bought or ordered; 0 on a return line
    int item_code = 0;
    int ledcode = 0; ///< the party; 0, -1 and -2 are cash sales
    QDate date;      ///< the document's date; for a purchase the receipt or the invoice date, as chosen
    QString item_name, prod_code, packsize;
    int comp_code = 0;
    QString comp_name, com_nm_cd;
    int under = 0;      ///< the company's parent company
    QString ledname;    ///< "Cash Sale" for the cash codes
    QString party_code; ///< the party's own short code
    QString city_name;  ///< empty when the party has no place
    int city_code = 0;  ///< 0 when the party has no place
    QString address;    ///< the two address lines joined by ","
    Decimal value;      ///< `_VALUE`: the line's net value; 0 on a return line
    Decimal ret_qnt, ret_val;
    Decimal ret_goods; ///< a return line's goods, `PRD_AMT`
    Decimal
        ret_disc; ///< what comes off a return line's goods: its discounts and scheme, as the books take them
    char qnt_unit = ' ';
    QString casesize; ///< a number, or two joined by "/"; on the secondary unit of modes S and P rewritten
    QString written_casesize; ///< a rewritten "a/b" as the line wrote it, by which its quantities convert
    Decimal mrp;
    Decimal srate; ///< the rate of a sale or order line
    Decimal free_qnt;
    Decimal flat_rate;    ///< a purchase line's landing cost
    char tran_type = 'S'; ///< 'S' sale or order, 'R' return, 'P' purchase
    QString sorc_rec; ///< the reference shown: bill number, "S.No." and serial, invoice or reference number
    Decimal total;    ///< the bill's total, or a return's amount
    Decimal amount;   ///< an order's amount
    Decimal invval;   ///< a purchase's invoice value
    QDate invdt;      ///< a purchase's invoice date; null on other lines
    int mr_code = 0;  ///< the salesman of a sale, 0 when none
    Decimal vat_amt, cst_amt, igst_amt;
    int rec_no = 0;  ///< the line's number among the lines of its kind; `s_rec_no` gives it with its letter
    int boxsize = 0; ///< a sale line's units in a pack
    char sale_type = ' '; ///< a sale's type, 'R' retail; blank on a return line
    Decimal qnt2;         ///< a sale line's `TOT_QNT`; in mode S the loose units
    int s1_rec_no = 0;    ///< an order line's sale line, 0 while pending
    QString required;     ///< an order line's link mark

    /// The line's key, "S123": its letter and its number.
    QString s_rec_no() const { return QChar(tran_type) + QString::number(rec_no); }
    int month() const { return date.month(); }
    bool is_cash_sale() const { return ledcode <= 0 && ledcode >= -2; }
};

/// A row of the product summary (`TPRSMR`): one product of the statement; in mode L one for each case size
/// and MRP, and on the secondary unit one for each case size.
struct ProductRow {
    QString str_los; ///< mode S with retail lines on the primary unit: strips, and "." and the loose units
    int item_code = 0;
    QString item_name, packsize, com_nm_cd, prod_code;
    QString casesize; ///< mode L, and the secondary unit
    char qnt_unit = ' ';
    Decimal qnt;     ///< converted on the secondary unit; mode O the ordered quantity
    Decimal value;   ///< `_VALUE`
    Decimal ret_qnt; ///< mode O: the quantity still pending
    Decimal ret_val;
    Decimal case_qnt, l_qnt; ///< mode L: whole cases, and the units beyond them
    Decimal free_qnt;
    Decimal mrp, srate;       ///< mode L
    Decimal qnt_min_free;     ///< `QNTminFree`
    Decimal qnt2, qnt3, qnt4; ///< mode S: loose units, strips, loose units beyond the strips
    Decimal stock;            ///< the item's present stock, a whole number
};

/// The single area, company, product or party that the criteria chose, for headings.
struct Named {
    QString name;
    int code = 0;
};

/// What Continue builds: the detail, the product summary and what the views and prints read beside them.
struct Statement {
    Criteria criteria;   ///< as Continue read them, with the salesmen settled
    Period period;       ///< the dates, or the bounds of the year where they are empty
    bool retail = false; ///< mode S holds a retail sale line
    bool all_salesmen = true;
    std::vector<DetailRow> tsldtl;
    std::vector<ProductRow> tprsmr;
    std::vector<int> tordlst; ///< mode L: the sale numbers of the detail, for the bill detail of the print
    std::optional<Named> city, company, product, party;

    Mode mode() const { return criteria.mode; }
    QuantityOn unit() const { return criteria.unit; }
    /// Whether the summary shows strips and loose units.
    bool strips() const { return mode() == Mode::Sale && unit() == QuantityOn::Primary && retail; }
};

/// The names of the salesmen chosen when some but not all are, in the list's order, as the print lists them
/// before a statement; none otherwise.
std::vector<QString> chosen_salesmen(const Statement& statement);

/// The number that a case size stands for: its leading number, 1 when that is 0 or missing.
Decimal case_size_number(const QString& casesize);
/// A case size "a/b" as the secondary unit rewrites it: b ÷ a with two decimals and "/"; "1/2" gives "2.00/".
/// Another text stays as it is, and so does one whose parts are not numbers or whose first part is 0.
QString rewritten_case_size(const QString& casesize);
/// A quantity on the secondary unit: multiplied by the number before "/" of a rewritten case size, otherwise
/// divided by the case size number. A case size whose parts do not convert gives 0.
Decimal in_secondary_unit(Decimal quantity, const QString& casesize);
/// A line's quantity on the secondary unit: by the exact b ÷ a of the "a/b" that its rewritten case size
/// shows to two places, else as above.
Decimal in_secondary_unit(Decimal quantity, const DetailRow& line);
/// Rewrites a line's case size for the secondary unit, keeping an "a/b" as it was written.
void rewrite_case_size(DetailRow& line);

} // namespace salesstmt

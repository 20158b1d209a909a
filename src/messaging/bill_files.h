#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <variant>
#include <vector>

/// A bill as a file that another program, or another user of this one, can import.
namespace messaging {

/// One field of a bill's line.
struct XmlField {
    QString name;
    std::variant<QString, Decimal, bool> value;
};
using XmlRecord = std::vector<XmlField>;

/// Writes an element for each record, with a child for each field. Throws when the file cannot be written.
void gen_xml(const std::vector<XmlRecord>& records, const QString& file);

/// One item line of a bill; the bill's own values repeat on every line.
struct BillLine {
    QString bill_no;
    int s_no = 0; ///< the bill's serial, which stands in for an empty number
    QDate date;
    QString ledname;
    int item_code = 0;
    QString item_name;
    QString comp_name;
    QString batch;
    QString exp_dt;     ///< "MMYYYY"; empty when the item has no expiry
    QString vat_on;     ///< "M": the tax is on the MRP
    QString tax_o_free; ///< "Y": free goods are taxed
    Decimal gst;        ///< per cent
    Decimal sale_price; ///< quantity times rate
    Decimal quantity;
    Decimal mrp;
    QString incl_tax; ///< "Y": the rate includes the tax
    QString free;
    QString deal;
    Decimal discount; ///< per cent
    Decimal disc_amt;
    Decimal taxable;
    Decimal tot_gst;
    QString hsncode;
    Decimal total;   ///< of the bill
    Decimal vat_amt; ///< the bill's tax
};

/// Writes a header line, a line for each item and a footer line. Throws when there is no item, or the file
/// cannot be written.
void gen_csv(const std::vector<BillLine>& lines, const QString& file);

} // namespace messaging

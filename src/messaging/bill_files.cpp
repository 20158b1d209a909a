/*
 * Exports bill data as XML or CSV. gen_xml() turns records of names and values into elements, and
 * gen_csv() turns the lines of one bill into a header, item lines and a footer. Both build the
 * complete text first and hand it to write_lines(), so a failure while building leaves the target
 * file untouched.
 */
#include "messaging/bill_files.h"

#include "core/deal.h"
#include "core/failure.h"
#include "core/text.h"
#include "messaging/markup.h"
#include "platform/files.h"

#include <QRegularExpression>

#include <map>

namespace messaging {
namespace {

// The last line gets its line end too. The bytes are UTF-8, as the XML declaration in gen_xml()
// promises.
void write_lines(const QStringList& lines, const QString& file) {
    platform::replace_file(file, QString(lines.join("\r\n") + "\r\n").toUtf8());
}

// std::visit picks the overload by the type a value holds. Text is the one kind that needs
// escaping; numbers get four decimals and flags become Y or N.
struct XmlValue {
    QString operator()(const QString& text) const { return escape_markup(text.trimmed()); }
    QString operator()(Decimal number) const { return number.text(4); }
    QString operator()(bool flag) const { return flag ? "Y" : "N"; }
};

/// A line of `count` fields, of which the given ones, numbered from 1, are filled. Readers know no quoting,
/// so whatever would split a field becomes a blank.
QString csv_line(int count, const std::map<int, QString>& filled) {
    static const QRegularExpression separators("[,\r\n]");
    // Fields not filled stay empty but keep their commas, so 25 fields always give 24 commas. A
    // number must lie between 1 and the count, as number 3 is written to index 2.
    QStringList fields(count);
    for (const auto& [number, text] : filled)
        fields[number - 1] = QString(text).replace(separators, " ");
    return fields.join(',');
}

QString header_line(const BillLine& bill) {
    // A bill without a number of its own is identified by its s_no.
    const QString number = is_blank(bill.bill_no) ? QString::number(bill.s_no) : bill.bill_no.trimmed();
    const QString date = bill.date.toString("ddMMyyyy");
    return csv_line(25, {{1, "H"}, {3, number}, {4, date}, {6, date}});
}

/// The free quantity, or a scheme such as "10+1".
QString free_goods(const BillLine& line) {
    // A free quantity of "10" with a deal of "1" is written as a scheme. Otherwise one number is
    // worked out, and zero leaves the field empty instead of "0.00".
    if (writes_free_and_deal(line.free, line.deal))
        return line.free.trimmed() + '+' + line.deal.trimmed();
    const Decimal free = free_on_top(line.free, line.deal);
    return free.is_zero() ? QString() : free.text(2);
}

QString item_line(const BillLine& line) {
    // The result is inverted: a flag that holds the given value yields "0", and anything else, a
    // blank included, yields "1". So incl_tax "Y" is written as "0".
    const auto zero_if = [](const QString& flag, const char* value) {
        return flag.trimmed() == value ? "0" : "1";
    };
    const QString party = line.ledname.trimmed();
    const QString code = QString::number(line.item_code);
    // The sale price covers the whole quantity, so 100 for 4 gives a rate of 25. A zero quantity
    // gives a zero rate and avoids the division.
    const Decimal rate = line.quantity.is_zero() ? Decimal() : line.sale_price / line.quantity;
    return csv_line(29, {
                            {1, "T"},
                            {2, cut(party, 6)},
                            {3, party},
                            {4, code},
                            {5, cut(party, 3) + "XXXXXXXXXXX00"},
                            {6, line.item_name.trimmed()},
                            {8, line.comp_name.trimmed()},
                            {9, line.batch.trimmed()},
                            {10, is_blank(line.exp_dt) ? QString() : QString("28" + line.exp_dt.trimmed())},
                            {11, zero_if(line.vat_on, "M")},
                            {12, zero_if(line.tax_o_free, "Y")},
                            {13, line.gst.text(2)},
                            {14, rate.text(2)},
                            {15, rate.text(2)},
                            {17, line.mrp.text(2)},
                            {18, zero_if(line.incl_tax, "Y")},
                            {21, line.quantity.text(3)},
                            {22, free_goods(line)},
                            {23, line.discount.text(2)},
                            {24, line.disc_amt.text(2)},
                            {25, "0"},
                            {26, line.taxable.text(2)},
                            {27, line.tot_gst.text(2)},
                            {28, code},
                            {29, line.hsncode.trimmed()},
                        });
}

QString footer_line(const BillLine& bill) {
    return csv_line(24,
                    {{1, "F"}, {2, bill.total.text(2)}, {8, bill.vat_amt.text(2)}, {24, bill.total.text(2)}});
}

} // namespace

void gen_xml(const std::vector<XmlRecord>& records, const QString& file) {
    QStringList lines{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<brax>"};
    for (const XmlRecord& record : records) {
        lines << "<bill_prod>";
        // Names are written without escaping, so they must be valid element names. Both strings go
        // into one arg() call, which substitutes in a single pass; with chained calls a "%1"
        // inside a value would be replaced as well.
        for (const auto& [name, value] : record)
            lines << QString("<%1>%2</%1>").arg(name.toUpper(), std::visit(XmlValue{}, value));
        lines << "</bill_prod>";
    }
    write_lines(lines << "</brax>", file);
}

void gen_csv(const std::vector<BillLine>& lines, const QString& file) {
    // Checked first, because front() and back() below need at least one line.
    if (lines.empty())
        throw Failure("A bill without items cannot be exported.");
    // Every line carries the fields of the bill as well: the header takes them from the first and
    // the footer from the last, so all lines must belong to the same bill.
    QStringList text{header_line(lines.front())};
    for (const BillLine& line : lines)
        text << item_line(line);
    write_lines(text << footer_line(lines.back()), file);
}

} // namespace messaging

#include "drafts/receipts/receipt_list.h"

#include "core/dates.h"
#include "core/picture.h"
#include "db/row.h"
#include "db/where.h"
#include "drafts/draft.h"
#include "platform/listing.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace drafts {

DB_ROW(ListedReceipt, d_rec_no, date, paid_by, paid_to, ledname, address1, city_name, cash_bank, dd_no,
       cheque, amount, dd_status, br_code, mr_no, series)

namespace {

using namespace platform;

constexpr Picture column_picture("999,99,99,999.99");
constexpr Picture count_picture("9999");
constexpr Picture total_picture("99,99,99,999.99");
constexpr int page_width = 79;

/// The receipts of the year, newest first.
const std::string listed_receipts =
    "SELECT d.d_rec_no, d.date, d.paid_by, d.paid_to, l.ledname, l.address1, "
    "CASE WHEN l.city_code = 0 THEN '' ELSE COALESCE(c.city_name, '') END AS city_name, d.cash_bank, d.dd_no, "
    "d.cheque, d.amount, d.dd_status, d.br_code, d.mr_no, COALESCE(b.series, '') AS series FROM draft d "
    "JOIN led_dbf l ON l.ledcode = d.paid_by LEFT JOIN city c ON c.city_code = l.city_code "
    "LEFT JOIN mr_rcpt_book b ON b.book_id = d.mr_book_id AND d.mr_book_id <> 0 "
    "WHERE d.dd_nature <> 'O' AND ";

/// What a printed line shows of a receipt beside its listed row.
struct Printed {
    QString in_ac;
    QString ser_name;
    QString bank;
    QDate clear_date;
    QDate dd_date;
};

struct Line {
    ListedReceipt listed;
    Printed printed;
};

/// A receipt with all that a printed line may show, in one row.
struct PrintedRow {
    int d_rec_no = 0;
    QDate date;
    int paid_by = 0;
    int paid_to = 0;
    QString ledname;
    QString address1;
    QString city_name;
    char cash_bank = ' ';
    QString dd_no;
    QString cheque;
    Decimal amount;
    char dd_status = ' ';
    int br_code = 0;
    QString mr_no;
    QString series;
    QString in_ac;
    QString ser_name;
    QString bank;
    QDate clear_date;
    QDate dd_date;
};
DB_ROW(PrintedRow, d_rec_no, date, paid_by, paid_to, ledname, address1, city_name, cash_bank, dd_no, cheque,
       amount, dd_status, br_code, mr_no, series, in_ac, ser_name, bank, clear_date, dd_date)

/// The receipts given, in their order, read in one query.
std::vector<Line> read_lines(const Year& year, const std::vector<int>& d_rec_nos) {
    if (d_rec_nos.empty())
        return {};
    std::unordered_map<int, Line> found;
    found.reserve(d_rec_nos.size());
    year.db.each<PrintedRow>(
        "SELECT d.d_rec_no, d.date, d.paid_by, d.paid_to, l.ledname, l.address1, "
        "CASE WHEN l.city_code = 0 THEN '' ELSE COALESCE(c.city_name, '') END AS city_name, d.cash_bank, d.dd_no, "
        "d.cheque, d.amount, d.dd_status, d.br_code, d.mr_no, COALESCE(b.series, '') AS series, "
        "COALESCE(a.ledname, '') AS in_ac, COALESCE(s.ser_name, '') AS ser_name, d.bank, d.clear_date, d.dd_date "
        "FROM draft d JOIN led_dbf l ON l.ledcode = d.paid_by LEFT JOIN city c ON c.city_code = l.city_code "
        "LEFT JOIN mr_rcpt_book b ON b.book_id = d.mr_book_id AND d.mr_book_id <> 0 "
        "LEFT JOIN led_dbf a ON a.ledcode = d.paid_to "
        "LEFT JOIN sl_type s ON s.ser_code = d.ser_code AND d.ser_code <> 0 WHERE d.d_rec_no IN (?)",
        {db::list(d_rec_nos)}, [&](const PrintedRow& row) {
            found[row.d_rec_no] = {{row.d_rec_no, row.date, row.paid_by, row.paid_to, row.ledname,
                                    row.address1, row.city_name, row.cash_bank, row.dd_no, row.cheque,
                                    row.amount, row.dd_status, row.br_code, row.mr_no, row.series},
                                   {row.in_ac, row.ser_name, row.bank, row.clear_date, row.dd_date}};
        });
    std::vector<Line> lines;
    lines.reserve(d_rec_nos.size());
    for (const int d_rec_no : d_rec_nos)
        if (const auto line = found.find(d_rec_no); line != found.end())
            lines.push_back(std::move(line->second));
    return lines;
}

QString value_of(const Line& line, const QString& key) {
    const ListedReceipt& row = line.listed;
    if (key == "DATE")
        return dmy_short(row.date);
    if (key == "LEDNAME")
        return row.ledname.trimmed();
    if (key == "IN_AC")
        return line.printed.in_ac.trimmed();
    if (key == "CITY_NAME")
        return ' ' + row.city_name.trimmed();
    if (key == "CLEAR_DATE")
        return dmy_short(line.printed.clear_date);
    if (key == "DD_DATE")
        return dmy_short(line.printed.dd_date);
    if (key == "DD_NO")
        return row.dd_no.trimmed();
    if (key == "BANK")
        return line.printed.bank.trimmed();
    if (key == "SER_CODE")
        return line.printed.ser_name.trimmed();
    if (key == "MODE")
        return row.mode();
    if (key == "AMOUNT")
        return row.amount.is_zero() ? QString() : column_picture.format(row.amount).trimmed();
    return {};
}

bool is_known(const QString& key) {
    static const QStringList known{"DATE",     "LEDNAME", "IN_AC", "CITY_NAME", "CLEAR_DATE", "DD_NO",
                                   "SER_CODE", "BANK",    "MODE",  "DD_DATE",   "AMOUNT"};
    return known.contains(key);
}

void put_in_order(std::vector<Line>& lines, CollectionOrder order) {
    // Each key is made once, not at every comparison.
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(lines.size());
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const ListedReceipt& row = lines[at].listed;
        const QString bank = lines[at].printed.bank.trimmed().toUpper();
        const QString party = QString::number(row.paid_by).rightJustified(6, u'0');
        const QString date = row.date.toString("yyyyMMdd");
        switch (order) {
        case CollectionOrder::Party: keys.emplace_back(party + date, at); break;
        case CollectionOrder::Bank: keys.emplace_back(bank + '\x01' + date + party, at); break;
        case CollectionOrder::Date: keys.emplace_back(date + party + bank, at); break;
        }
    }
    std::ranges::stable_sort(keys, {}, &std::pair<QString, std::size_t>::first);
    std::vector<Line> ordered;
    ordered.reserve(lines.size());
    for (const auto& [key, at] : keys)
        ordered.push_back(std::move(lines[at]));
    lines = std::move(ordered);
}

} // namespace

QString ListedReceipt::mode() const {
    static const std::map<char, QString> words{{'C', "Cash"},     {'D', "Draft"}, {'Q', "Cheque"},
                                               {'T', "Transfer"}, {'N', "NEFT"},  {'R', "RTGS"}};
    const auto found = words.find(cash_bank);
    return found == words.end() ? QString() : found->second;
}

QString ListedReceipt::rcpt_no() const {
    const QString number = mr_no.trimmed();
    return (series.trimmed().isEmpty() ? number : series.trimmed() + '/' + number).left(10);
}

QString ListedReceipt::fuladd() const {
    const QString street = address1.trimmed().left(25).trimmed(), place = city_name.trimmed();
    return street + (!street.isEmpty() && !place.isEmpty() ? ", " : "") + place;
}

QString ListedReceipt::reference() const {
    QStringList parts{mode(), dd_no.trimmed().isEmpty() ? cheque.trimmed() : dd_no.trimmed()};
    if (dd_status == 'X')
        parts.prepend("CANCELLED");
    if (!mr_no.trimmed().isEmpty())
        parts << "Rcpt " + rcpt_no();
    parts.removeAll(QString());
    return parts.join(' ');
}

std::vector<ListedReceipt> read_receipts(const Year& year, QDate from, QDate to) {
    db::Where where;
    if (from.isValid())
        where.add("d.date >= ?", {from});
    if (to.isValid())
        where.add("d.date <= ?", {to});
    return year.db.all<ListedReceipt>(listed_receipts + where.sql + " ORDER BY d.date DESC, d.d_rec_no DESC",
                                      where.values);
}

QString receipt_list_total(int count, Decimal total) {
    const QString records = count_picture.format(count).trimmed() + " Records";
    return total > 0 ? records + "    Total : " + total_picture.in_full(total).trimmed() : records;
}

ReportColumns collection_list_columns(db::Connection& db) {
    const auto column = [](const char* name, const char* caption, const char* printed, int width,
                           bool ticked) {
        return ReportColumn{.fldname = name,
                            .caption = caption,
                            .prn_caption = printed,
                            .prn_width = width,
                            .print_this = ticked};
    };
    return load_report_columns(
        db, "COLLECTION LIST",
        {column("DATE", "Date", "Date", 8, true), column("LEDNAME", "Party Name", "Party Name", 30, true),
         column("CITY_NAME", "Area", "Area", 15, true), column("MODE", "Mode", "Mode", 8, true),
         column("DD_NO", "Inst. No.", "Inst.No.", 12, true), column("AMOUNT", "Amount", "Amount", 13, true),
         column("IN_AC", "Received In", "Cash/Bank", 20, false),
         column("BANK", "Bank", "Bank Name", 20, false),
         column("DD_DATE", "Inst. Date", "Inst.Dt.", 8, false),
         column("CLEAR_DATE", "Clearing Date", "Clr.Date", 8, false),
         column("SER_CODE", "Bill Series", "Series", 10, false)});
}

CollectionOrder proposed_order(const ReportColumns& columns) {
    const bool bank = std::ranges::any_of(columns, [](const ReportColumn& column) {
        return column.print_this && column.fldname.trimmed().toUpper() == "BANK";
    });
    return bank ? CollectionOrder::Bank : CollectionOrder::Date;
}

QString collection_criteria(QDate from, QDate to, const QString& bank) {
    QString criteria;
    if (from.isValid() || to.isValid()) {
        criteria = "Date : " + (from.isValid() ? dmy_short(from) : QString("Starting"));
        if (!to.isValid())
            criteria += " - End";
        else if (to != from)
            criteria += " - " + dmy_short(to);
    }
    if (!bank.trimmed().isEmpty())
        criteria += " Bank : " + bank.trimmed();
    return criteria;
}

void print_collection_list(Printout& out, const Year& year, const std::vector<int>& d_rec_nos,
                           const ReportColumns& columns, CollectionOrder order, const QString& page_title,
                           const QString& criteria) {
    PrintColumns printed;
    bool first_chosen = false;
    for (const ReportColumn& column : columns) {
        const QString key = column.fldname.trimmed().toUpper();
        if (!column.print_this || !is_known(key))
            continue;
        first_chosen = first_chosen || &column == &columns.front();
        const bool figure = key == "AMOUNT";
        printed.push_back({key, column.prn_caption.trimmed(), column.prn_width,
                           figure ? Align::Right : Align::Left, figure});
    }
    std::vector<Line> lines = read_lines(year, d_rec_nos);
    put_in_order(lines, order);

    Listing listing{.heading = heading_line(printed)};
    int page = 0;
    const QString title = page_title.trimmed();
    const auto page_heading = [&](Printout& page_out) {
        const QString number = "Page No.:" + QString::number(++page).rightJustified(3);
        page_out.line(PrintLine(
            title + QString(std::max<qsizetype>(1, page_width - title.size() - number.size()), u' ') +
            number));
        if (!criteria.isEmpty())
            page_out.line(page_out.is_text() ? PrintLine(criteria) : bold(criteria));
    };
    listing.first_heading = [&](Printout& page_out) {
        firm_heading(page_out);
        page_heading(page_out);
    };
    listing.later_heading = page_heading;
    const bool line_between = out.setup().heading.line_between;
    Decimal total;
    for (const Line& line : lines) {
        // The bar stands before every column but the first of the list, also when that one is not printed.
        listing.lines.push_back(row_line(
            printed, [&](const PrintColumn& column) { return value_of(line, column.key); }, line_between,
            first_chosen));
        total += line.listed.amount;
    }
    print_listing(out, listing);

    // The total ends under the amounts, or at the 79th place when they are not printed.
    int amount_end = page_width;
    for (int end = 0; const PrintColumn& column : printed) {
        end += 1 + column.width;
        if (column.key == "AMOUNT")
            amount_end = end;
    }
    const QString records = count_picture.format(static_cast<int>(lines.size())) + " Records";
    const QString sum = total_picture.format(total);
    out.rule(static_cast<int>(listing.heading.size()));
    out.line(records + QString(std::max(0, amount_end - 27), u' ') + sum);
}

Workbook collection_workbook(const Year& year, const std::vector<int>& d_rec_nos, const YearSettings& firm) {
    Workbook book{.sheet_name = "LIST",
                  .firm_name = firm.inf.prn_cname.trimmed(),
                  .title = firm.inf.cadd1.trimmed(),
                  .headings = {{"TIN(VAT) : " + firm.inf.tin_vat.trimmed(), true},
                               {"List of Incoming Draft/Cheque/Transfers", true}},
                  .merge_width = 5,
                  .title_row_height = 33,
                  .font = firm.ac.excel_font.trimmed().isEmpty() ? QString("Courier New")
                                                                 : firm.ac.excel_font.trimmed(),
                  .points = firm.ac.excel_font.trimmed().isEmpty() ? 8 : firm.ac.excel_size,
                  .columns = {{"Name of The Party"},
                              {"Area"},
                              {"Mode"},
                              {"D.D.No."},
                              {"Date"},
                              {"Amount", amount_format, Total::Sum}}};
    for (const Line& line : read_lines(year, d_rec_nos)) {
        const ListedReceipt& row = line.listed;
        book.rows.push_back({{row.ledname.trimmed(), row.city_name.trimmed(), row.mode(), row.dd_no.trimmed(),
                              dmy_short(row.date), row.amount}});
    }
    return book;
}

} // namespace drafts

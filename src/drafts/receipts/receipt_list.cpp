/*
 * Reads receipts with the names of their parties, places and books, and shows them as a list on
 * screen, a printed collection list or a workbook. read_receipts fetches a range of days for the
 * screen; the printout and the workbook start from chosen receipt numbers and go through
 * read_lines, which adds the bank, dates, bill series and receiving account. Both ways resolve
 * codes through Named, which drops a receipt whose party no longer exists, so counts and totals
 * leave it out too. The printout then sorts its lines, while the workbook keeps the order given.
 */
#include "drafts/receipts/receipt_list.h"

#include "core/dates.h"
#include "core/picture.h"
#include "db/by_code.h"
#include "db/row.h"
#include "db/where.h"
#include "drafts/draft.h"
#include "platform/listing.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <unordered_map>

namespace drafts {

namespace {

using namespace platform;

/// A receipt's amount in the printed list; one too wide for its column keeps its right-hand part.
constexpr Picture column_picture("999,99,999.99");
constexpr Picture count_picture("9999");
constexpr Picture total_picture("99,99,99,999.99");
constexpr int page_width = 79;

/// A receipt's own row: the list reads the first columns, a printed line all of them.
struct StoredReceipt {
    int d_rec_no = 0;
    QDate date;
    int paid_by = 0;
    int paid_to = 0;
    char cash_bank = ' ';
    QString dd_no;
    QString cheque;
    Decimal amount;
    char dd_status = ' ';
    int br_code = 0;
    QString mr_no;
    int mr_book_id = 0;
    // From here on the columns are selected by read_lines alone. After read_receipts they hold
    // their defaults, so nothing on that path may use them.
    int ser_code = 0;
    QString bank;
    QDate clear_date;
    QDate dd_date;
};
DB_ROW(StoredReceipt, d_rec_no, date, paid_by, paid_to, cash_bank, dd_no, cheque, amount, dd_status, br_code,
       mr_no, mr_book_id, ser_code, bank, clear_date, dd_date)

const std::string listed_columns = "SELECT d.d_rec_no, d.date, d.paid_by, d.paid_to, d.cash_bank, d.dd_no, "
                                   "d.cheque, d.amount, d.dd_status, d.br_code, d.mr_no, d.mr_book_id";

/// An account as the lists name it: a party with its address and place, or the account received into.
struct Account {
    int ledcode = 0;
    QString ledname;
    QString address1;
    int city_code = 0;
};
DB_ROW(Account, ledcode, ledname, address1, city_code)

/// What the receipts' rows name: the accounts, places, receipt books and bill series are each read once,
/// whole, which costs less than finding them again for every receipt.
struct Named {
    std::unordered_map<int, Account> accounts;
    std::unordered_map<int, QString> places;
    std::unordered_map<int, QString> series;    ///< of each receipt book
    std::unordered_map<int, QString> ser_names; ///< of each bill series

    // The bill series are read only for printed lines; without the flag ser_names stays empty and
    // would give an empty name for any code.
    Named(const Year& year, bool with_bill_series) {
        year.db.each<Account>(
            "SELECT ledcode, ledname, address1, city_code FROM led_dbf", {},
            [&](Account& account) { accounts.emplace(account.ledcode, std::move(account)); });
        places = db::by_code<QString>(year.db, "SELECT city_code AS code, city_name AS value FROM city");
        // Book 0 means no book, so leaving it out keeps the series of such a receipt empty.
        series = db::by_code<QString>(
            year.db, "SELECT book_id AS code, series AS value FROM mr_rcpt_book WHERE book_id <> 0");
        if (with_bill_series)
            ser_names = db::by_code<QString>(
                year.db, "SELECT ser_code AS code, ser_name AS value FROM sl_type WHERE ser_code <> 0");
    }

    static QString text_of(const std::unordered_map<int, QString>& texts, int code) {
        // A code without a row gives an empty text, so a deleted city or book blanks one value and
        // does not lose the receipt.
        const auto found = texts.find(code);
        return found == texts.end() ? QString() : found->second;
    }

    /// The listed receipt; none when its party is gone.
    std::optional<ListedReceipt> listed(const StoredReceipt& receipt) const {
        const auto party = accounts.find(receipt.paid_by);
        if (party == accounts.end())
            return std::nullopt;
        // City 0 is tested here because the query for places, unlike that for books, does not
        // leave code 0 out.
        return ListedReceipt{
            .d_rec_no = receipt.d_rec_no,
            .date = receipt.date,
            .paid_by = receipt.paid_by,
            .paid_to = receipt.paid_to,
            .ledname = party->second.ledname,
            .address1 = party->second.address1,
            .city_name = party->second.city_code == 0 ? QString() : text_of(places, party->second.city_code),
            .cash_bank = receipt.cash_bank,
            .dd_no = receipt.dd_no,
            .cheque = receipt.cheque,
            .amount = receipt.amount,
            .dd_status = receipt.dd_status,
            .br_code = receipt.br_code,
            .mr_no = receipt.mr_no,
            .series = text_of(series, receipt.mr_book_id)};
    }
};

/// What a printed line shows of a receipt beside its listed row.
struct Printed {
    // The name of the account in paid_to. It is empty when that account is gone, which does not
    // drop the line as a missing party does.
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

/// The receipts given, in their order, read in one query.
std::vector<Line> read_lines(const Year& year, const std::vector<int>& d_rec_nos) {
    // The minmax below needs at least one number; on an empty range its behaviour is undefined.
    if (d_rec_nos.empty())
        return {};
    // Numbers that fill at least half of their span are read as that span, the others in it passed over:
    // the server finds thousands of numbers one by one at several times the cost of reading past a few.
    const auto [lowest, highest] = std::ranges::minmax(d_rec_nos);
    // Held in 64 bits so that the length of the span cannot overflow an int.
    const std::int64_t least = lowest, most = highest;
    // For 10, 12, 13 and 15 the span is 6 and twice the count is 8, so BETWEEN is used; for 1 and
    // 100 it is 4 against 100, so IN is used.
    const bool as_span = 2 * static_cast<std::int64_t>(d_rec_nos.size()) >= most - least + 1;
    const auto receipts = year.db.all<StoredReceipt>(
        listed_columns + ", d.ser_code, d.bank, d.clear_date, d.dd_date FROM draft d WHERE " +
            (as_span ? "d.d_rec_no BETWEEN ? AND ?" : "d.d_rec_no IN (?)"),
        as_span ? db::Values{least, most} : db::Values{db::list(d_rec_nos)});
    const Named named(year, true);
    // The query has no ORDER BY and may return receipts that were not asked for. Looking lines up
    // by number restores the caller's order and leaves the extra ones behind.
    std::unordered_map<int, Line> found;
    found.reserve(receipts.size());
    for (const StoredReceipt& receipt : receipts)
        if (std::optional<ListedReceipt> listed = named.listed(receipt)) {
            const auto in_ac = named.accounts.find(receipt.paid_to);
            found.emplace(receipt.d_rec_no,
                          Line{std::move(*listed),
                               {in_ac == named.accounts.end() ? QString() : in_ac->second.ledname,
                                Named::text_of(named.ser_names, receipt.ser_code), receipt.bank,
                                receipt.clear_date, receipt.dd_date}});
        }
    std::vector<Line> lines;
    lines.reserve(d_rec_nos.size());
    // Lines are moved out of the map, so the numbers given must be distinct: a second request for
    // one would get an emptied line. Numbers without a line are passed over.
    for (const int d_rec_no : d_rec_nos)
        if (const auto line = found.find(d_rec_no); line != found.end())
            lines.push_back(std::move(line->second));
    return lines;
}

/// What a printed column shows, named by its `FLDNAME`.
enum class Field { Date, LedName, InAc, CityName, ClearDate, DdDate, DdNo, Bank, SerCode, Mode, Amount };

// The key must come trimmed and in capitals, as print_collection_list makes it. An unknown name
// gives none, and the caller then leaves the column out.
std::optional<Field> field_of(const QString& key) {
    static const std::map<QString, Field> fields{{"DATE", Field::Date},
                                                 {"LEDNAME", Field::LedName},
                                                 {"IN_AC", Field::InAc},
                                                 {"CITY_NAME", Field::CityName},
                                                 {"CLEAR_DATE", Field::ClearDate},
                                                 {"DD_DATE", Field::DdDate},
                                                 {"DD_NO", Field::DdNo},
                                                 {"BANK", Field::Bank},
                                                 {"SER_CODE", Field::SerCode},
                                                 {"MODE", Field::Mode},
                                                 {"AMOUNT", Field::Amount}};
    const auto found = fields.find(key);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

// Gives the text of one cell, not yet cut to the column's width.
QString value_of(const Line& line, Field field) {
    const ListedReceipt& row = line.listed;
    switch (field) {
    case Field::Date: return dmy_short(row.date);
    case Field::LedName: return row.ledname.trimmed();
    case Field::InAc: return line.printed.in_ac.trimmed();
    // The blank in front is part of the value and uses one of the column's places.
    case Field::CityName: return ' ' + row.city_name.trimmed();
    case Field::ClearDate: return dmy_short(line.printed.clear_date);
    case Field::DdDate: return dmy_short(line.printed.dd_date);
    // Only dd_no is shown, without the cheque number that reference() falls back on.
    case Field::DdNo: return row.dd_no.trimmed();
    case Field::Bank: return line.printed.bank.trimmed();
    case Field::SerCode: return line.printed.ser_name.trimmed();
    case Field::Mode: return row.mode();
    // A zero amount prints as blank, though its line still counts among the records.
    case Field::Amount: return row.amount.is_zero() ? QString() : column_picture.format(row.amount).trimmed();
    }
    return {};
}

/// Appends `number` as `QString::number` writes it, with noughts before it up to `width` places.
void append_padded(QString& key, int number, int width) {
    // An int takes at most 11 characters with its sign, so 16 places always suffice and the error
    // code of to_chars needs no test.
    std::array<char, 16> digits{};
    const char* const end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    // The width is a minimum: 42 in 6 places becomes 000042, but 1234567 stays whole and as text
    // sorts before 200000. Keys therefore follow the order of the numbers only while these fit the
    // width.
    for (auto size = end - digits.begin(); size < width; ++size)
        key += u'0';
    key += QLatin1StringView(digits.begin(), end);
}

/// Appends the day as "yyyyMMdd", or nothing for none.
void append_day(QString& key, QDate day) {
    // With nothing added, a party's undated receipts have the shorter key and come before its
    // dated ones in party order.
    if (!day.isValid())
        return;
    // Four-digit years are worked out as one number, 1 April 2024 giving 20240401. Other years go
    // through toString, since they would not fill exactly 8 places.
    if (day.year() < 1000 || day.year() > 9999)
        key += day.toString("yyyyMMdd");
    else
        append_padded(key, day.year() * 10000 + day.month() * 100 + day.day(), 8);
}

// Sorts pairs of a text key and a line's index, then moves the lines into place, so that the sort
// itself never moves whole lines.
void put_in_order(std::vector<Line>& lines, CollectionOrder order) {
    // Each key is made once, not at every comparison.
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(lines.size());
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const ListedReceipt& row = lines[at].listed;
        QString key;
        key.reserve(32);
        switch (order) {
        case CollectionOrder::Party:
            append_padded(key, row.paid_by, 6);
            append_day(key, row.date);
            break;
        case CollectionOrder::Bank:
            // The character 1 ends the name and sorts below a blank, which keeps the receipts of
            // one bank together: SBI stays ahead of SBI MAIN. Without it the digits of the date
            // would follow SBI directly and sort after the blank in SBI MAIN. Capitals make the
            // letter case of the bank irrelevant.
            key += lines[at].printed.bank.trimmed().toUpper() + '\x01';
            append_day(key, row.date);
            append_padded(key, row.paid_by, 6);
            break;
        // No separator is needed here, because the day and the party code fill fixed widths of 8
        // and 6 and the bank comes last.
        case CollectionOrder::Date:
            append_day(key, row.date);
            append_padded(key, row.paid_by, 6);
            key += lines[at].printed.bank.trimmed().toUpper();
            break;
        }
        keys.emplace_back(std::move(key), at);
    }
    // Stability matters: receipts with equal keys keep the order in which the caller gave them.
    std::ranges::stable_sort(keys, {}, &std::pair<QString, std::size_t>::first);
    std::vector<Line> ordered;
    ordered.reserve(lines.size());
    // Each index occurs once among the keys, so no line is moved from twice.
    for (const auto& [key, at] : keys)
        ordered.push_back(std::move(lines[at]));
    lines = std::move(ordered);
}

} // namespace

QString ListedReceipt::mode() const {
    static const std::map<char, QString> words{{'C', "Cash"},     {'D', "Draft"}, {'Q', "Cheque"},
                                               {'T', "Transfer"}, {'N', "NEFT"},  {'R', "RTGS"}};
    // A letter outside these six gives an empty text, which reference() leaves out.
    const auto found = words.find(cash_bank);
    return found == words.end() ? QString() : found->second;
}

QString ListedReceipt::rcpt_no() const {
    const QString number = mr_no.trimmed();
    // The cut to 10 places falls on the joined text, so a long series costs digits at the end: AB
    // with 1234567890 gives AB/1234567.
    return (series.trimmed().isEmpty() ? number : series.trimmed() + '/' + number).left(10);
}

QString ListedReceipt::fuladd() const {
    // The second trim removes a blank that the cut at 25 may leave at the end, which would
    // otherwise stand before the comma.
    const QString street = address1.trimmed().left(25).trimmed(), place = city_name.trimmed();
    return street + (!street.isEmpty() && !place.isEmpty() ? ", " : "") + place;
}

QString ListedReceipt::reference() const {
    // The draft number goes before the cheque number, which serves only when dd_no is blank.
    QStringList parts{mode(), dd_no.trimmed().isEmpty() ? cheque.trimmed() : dd_no.trimmed()};
    if (dd_status == 'X')
        parts.prepend("CANCELLED");
    if (!mr_no.trimmed().isEmpty())
        parts << "Rcpt " + rcpt_no();
    // Empty parts must go before the join, or they would leave double blanks. A cancelled cheque
    // reads like CANCELLED Cheque 004512 Rcpt A/17.
    parts.removeAll(QString());
    return parts.join(' ');
}

std::vector<ListedReceipt> read_receipts(const Year& year, QDate from, QDate to) {
    db::Where where;
    // An invalid date leaves its side of the range open.
    if (from.isValid())
        where.add("d.date >= ?", {from});
    // A receipt dated after the year's last day stands on that day, as the books count it.
    if (to.isValid())
        where.add("d.date <= ?", {year.settings.counts_up_to(to)});
    // Read newest key first, which needs no sort on the server, and then put newest day first.
    auto receipts =
        year.db.all<StoredReceipt>(listed_columns + " FROM draft d WHERE d.dd_nature <> 'O' AND " +
                                       where.sql + " ORDER BY d.d_rec_no DESC",
                                   where.values);
    // Being stable, this sort keeps the higher key first within a day: keys 7 and 5 of 2 April and
    // 6 of 3 April come out as 6, 7, 5. Receipts without a date go last, as an invalid QDate is
    // less than a valid one.
    std::ranges::stable_sort(receipts, std::ranges::greater{}, &StoredReceipt::date);
    const Named named(year, false);
    std::vector<ListedReceipt> listed;
    listed.reserve(receipts.size());
    // The result can be shorter than what was read, since receipts without a party are skipped.
    for (const StoredReceipt& receipt : receipts)
        if (std::optional<ListedReceipt> row = named.listed(receipt))
            listed.push_back(std::move(*row));
    return listed;
}

QString receipt_list_total(int count, Decimal total) {
    const QString records = count_picture.format(count).trimmed() + " Records";
    // A total of zero or less is left out, so only the number of records shows. in_full keeps a
    // total that is wider than the picture.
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
    // Each name must be one that field_of knows, or the column can be ticked but will not print.
    // The six columns ticked here take 86 places, or 92 with the one place before each.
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
    // The name is compared trimmed and in capitals, as print_collection_list does, so both agree
    // on which column is the bank.
    const bool bank = std::ranges::any_of(columns, [](const ReportColumn& column) {
        return column.print_this && column.fldname.trimmed().toUpper() == "BANK";
    });
    return bank ? CollectionOrder::Bank : CollectionOrder::Date;
}

QString collection_criteria(QDate from, QDate to, const QString& bank) {
    QString criteria;
    if (from.isValid() || to.isValid()) {
        // An open start reads Starting and an open end reads End. When both dates are the same,
        // the day is written once.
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
    // Runs parallel to printed: both are filled in the same pass, and the cells below find their
    // field by the column's index, so neither may be changed alone.
    std::vector<Field> fields; // of each printed column
    bool first_chosen = false;
    for (const ReportColumn& column : columns) {
        const QString key = column.fldname.trimmed().toUpper();
        const std::optional<Field> field = field_of(key);
        if (!column.print_this || !field)
            continue;
        fields.push_back(*field);
        // Compares addresses, so the loop must go over the columns by reference; a copy would
        // never equal the front one.
        first_chosen = first_chosen || &column == &columns.front();
        const bool figure = key == "AMOUNT";
        printed.push_back({key, column.prn_caption.trimmed(), column.prn_width,
                           figure ? Align::Right : Align::Left, figure});
    }
    // Sorting has to come before the rows are built, because the listing takes them in the order
    // of lines.
    std::vector<Line> lines = read_lines(year, d_rec_nos);
    put_in_order(lines, order);

    Listing listing{.heading = heading_line(printed)};
    // Both headings share this counter. The first heading calls page_heading too, so the first
    // page is 1 and the next 2. The headings refer to local variables and are valid only until
    // this function returns.
    int page = 0;
    const QString title = page_title.trimmed();
    const auto page_heading = [&](Printout& page_out) {
        // The page number takes 12 places, so a title of 15 letters is followed by 52 blanks to
        // fill the 79. A title that is too long still keeps one blank and runs past the width.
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
    // Later pages repeat the title, page number and criteria, but not the firm's heading.
    listing.later_heading = page_heading;
    const bool line_between = out.setup().heading.line_between;
    Decimal total;
    for (const Line& line : lines) {
        // The bar stands before every column but the first of the list, also when that one is not printed.
        listing.lines.push_back(row_line(
            printed,
            [&](const PrintColumn& column) {
                // The index comes from the column's address, so the reference must be to an
                // element of printed itself and not to a copy.
                const QString value = value_of(line, fields[&column - printed.data()]);
                // Only figures are cut here, from the left, so that the paise and the last digits
                // stay in the column.
                return column.figure ? value.right(column.width) : value;
            },
            line_between, first_chosen));
        // Adds the stored amount and not the printed text, so a figure cut to its column still
        // counts in full.
        total += line.listed.amount;
    }
    print_listing(out, listing);

    // The total ends under the amounts, or at the 79th place when they are not printed.
    int amount_end = page_width;
    for (int end = 0; const PrintColumn& column : printed) {
        // Each column takes one place more than its width, for the bar or blank before it.
        end += 1 + column.width;
        if (column.key == "AMOUNT")
            amount_end = end;
    }
    // Not trimmed, unlike in receipt_list_total, because the padding below relies on a fixed
    // width.
    const QString records = count_picture.format(static_cast<int>(lines.size())) + " Records";
    const QString sum = total_picture.format(total);
    out.rule(static_cast<int>(listing.heading.size()));
    // The 27 is what the texts take themselves: 4 for the count, 8 for the word with its blank and
    // 15 for the total. With the amounts ending at 92, 65 blanks follow the records and the total
    // ends at 92 too. When the amounts end before place 27, no blanks are added.
    out.line(records + QString(std::max(0, amount_end - 27), u' ') + sum);
}

Workbook collection_workbook(const Year& year, const std::vector<int>& d_rec_nos, const YearSettings& firm) {
    // Without a font name the sheet is set in Courier New at 8 points, and the stored size is then
    // ignored.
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
        // The cells must follow the order of the six columns above. The amount goes in as a
        // number, not as text, because its column is summed.
        book.rows.push_back({{row.ledname.trimmed(), row.city_name.trimmed(), row.mode(), row.dd_no.trimmed(),
                              dmy_short(row.date), row.amount}});
    }
    return book;
}

} // namespace drafts

/*
 * Turns a set of payment numbers into a printed list or a workbook. Both take the numbers in the
 * caller's order, fetch all rows with one query into a map, and then walk the numbers again to
 * look each row up; a number without a row is skipped. The printed list also depends on the user's
 * choice of columns, which decides the heading, the cells of each row and the place of the total.
 * The workbook has fixed columns and leaves its sums to the column definitions.
 */
#include "drafts/list_print.h"

#include "core/dates.h"
#include "core/picture.h"
#include "db/row.h"
#include "drafts/draft.h"
#include "platform/listing.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <map>

namespace drafts {

namespace {

using namespace platform;

constexpr Picture column_picture("999,99,99,999.99");
constexpr Picture total_picture("99,99,99,999.99");

struct Printed {
    int d_rec_no = 0;
    QDate date;
    QString ledname;
    QString by_ac;
    QString city_name;
    QDate clear_date;
    char cash_bank = ' ';
    QString dd_no;
    QString cheque;
    Decimal amount;
    Decimal commission;
};
// The same names in the same order as the SELECT in `read_printed`.
DB_ROW(Printed, d_rec_no, date, ledname, by_ac, city_name, clear_date, cash_bank, dd_no, cheque, amount,
       commission)

QString mode_word(char letter) {
    // An unknown letter gives an empty word, not an error.
    const Mode* mode = mode_of(letter);
    return mode ? mode->list_word : QString();
}

// Gives the text of one cell by its column key, which must be trimmed and in capitals. A zero
// amount or commission comes out blank instead of as 0.00, and both CASH_BANK and MODE give the
// mode's word.
QString value_of(const Printed& row, const QString& key) {
    const auto figure = [](Decimal amount) {
        return amount.is_zero() ? QString() : column_picture.format(amount).trimmed();
    };
    if (key == "DATE")
        return dmy_short(row.date);
    if (key == "LEDNAME")
        return row.ledname.trimmed();
    if (key == "BY_AC")
        return row.by_ac.trimmed();
    if (key == "CITY_NAME")
        return row.city_name.trimmed();
    if (key == "CLEAR_DATE")
        return dmy_short(row.clear_date);
    if (key == "CASH_BANK" || key == "MODE")
        return mode_word(row.cash_bank);
    if (key == "DD_NO")
        return row.dd_no.trimmed();
    if (key == "CHEQUE")
        return row.cheque.trimmed();
    if (key == "AMOUNT")
        return figure(row.amount);
    if (key == "COMMISSION")
        return figure(row.commission);
    return {};
}

// Holds the same keys as `value_of`. A key missing here is never printed, even when ticked; a key
// listed here without a branch there would print an empty column.
bool is_known(const QString& key) {
    static const QStringList known{"DATE",  "LEDNAME", "BY_AC", "CITY_NAME", "CLEAR_DATE", "CASH_BANK",
                                   "DD_NO", "CHEQUE",  "MODE",  "AMOUNT",    "COMMISSION"};
    return known.contains(key);
}

} // namespace

// The columns offered and their widths in characters. Date, party, mode, cheque number and amount
// are ticked here, the other six are not. Each name has to be a key that `is_known` accepts,
// otherwise the list drops the column.
ReportColumns payment_list_columns(db::Connection& db) {
    const auto column = [](const char* name, const char* caption, int width, bool ticked) {
        return ReportColumn{.fldname = name,
                            .caption = caption,
                            .prn_caption = caption,
                            .prn_width = width,
                            .print_this = ticked};
    };
    return load_report_columns(
        db, "PAYMENT TO SUPPLIER LIST",
        {column("DATE", "Date", 8, true), column("LEDNAME", "Party Name", 30, true),
         column("MODE", "Mode", 8, true), column("CHEQUE", "Cheque No.", 12, true),
         column("AMOUNT", "Amount", 13, true), column("DD_NO", "Draft/UTR No.", 12, false),
         column("BY_AC", "Paid Thru", 25, false), column("CITY_NAME", "City", 15, false),
         column("CLEAR_DATE", "Clr.Date", 8, false), column("CASH_BANK", "Instrument", 10, false),
         column("COMMISSION", "Commission", 13, false)});
}

namespace {

// The rows are keyed by number because the IN query promises no order; the callers restore theirs
// by lookup. An empty list skips the query and gives an empty map. The outer joins keep a payment
// whose party, paying account or city is missing, with a blank name.
std::map<int, Printed> read_printed(const Year& year, const std::vector<int>& d_rec_nos) {
    std::map<int, Printed> rows;
    if (!d_rec_nos.empty())
        year.db.each<Printed>(
            "SELECT d.d_rec_no, d.date, COALESCE(l.ledname, '') AS ledname, COALESCE(b.ledname, '') AS by_ac, "
            "CASE WHEN COALESCE(l.city_code, 0) = 0 THEN '' ELSE COALESCE(c.city_name, '') END AS city_name, "
            "d.clear_date, d.cash_bank, d.dd_no, d.cheque, d.amount, d.commission FROM draft d "
            "LEFT JOIN led_dbf l ON l.ledcode = d.paid_to LEFT JOIN led_dbf b ON b.ledcode = d.paid_by "
            "LEFT JOIN city c ON c.city_code = l.city_code WHERE d.d_rec_no IN (?)",
            {db::list(d_rec_nos)}, [&](const Printed& row) { rows[row.d_rec_no] = row; });
    return rows;
}

} // namespace

Workbook list_to_excel(const Year& year, const std::vector<int>& d_rec_nos, const YearSettings& firm) {
    Workbook book{.sheet_name = "LIST",
                  .firm_name = firm.inf.prn_cname.trimmed(),
                  .title = firm.inf.cadd1.trimmed(),
                  .headings = {{"TIN(VAT) : " + firm.inf.tin_vat.trimmed(), true},
                               {"List of Draft/Cheque/Transfers To Suppliers", true}},
                  .merge_width = 5,
                  .title_row_height = 33,
                  .font = "Courier New",
                  .points = 8,
                  .columns = {{"NAME OF The Party"},
                              {"Mode"},
                              {"D.D.No."},
                              {"Date"},
                              {"Cheque"},
                              {"Amount", amount_format, Total::Sum},
                              {"Commission", amount_format, Total::Sum}}};
    // The cells below are matched to the columns above by position, so the two lists must keep the
    // same order and the same length.
    const std::map<int, Printed> rows = read_printed(year, d_rec_nos);
    for (const int d_rec_no : d_rec_nos)
        if (const auto found = rows.find(d_rec_no); found != rows.end()) {
            // Amount and commission go in as numbers, not as formatted text, since their columns
            // are summed.
            const Printed& row = found->second;
            book.rows.push_back(
                {{row.ledname.trimmed(), mode_word(row.cash_bank), row.dd_no.trimmed(),
                  ' ' + dmy_short(row.date), row.cheque.trimmed(), row.amount, row.commission}});
        }
    return book;
}

void list_prn(Printout& out, const Year& year, const std::vector<int>& d_rec_nos,
              const ReportColumns& columns) {
    // Holds only the ticked and known columns, in the chooser's order; the heading, the rows and
    // the place of the total are all worked out from it.
    PrintColumns printed;
    bool chooser_first_printed = false;
    for (const ReportColumn& column : columns) {
        // The stored name is brought to the form of the keys, since they are compared exactly.
        const QString key = column.fldname.trimmed().toUpper();
        if (!column.print_this || !is_known(key))
            continue;
        // Compares addresses, so the loop has to run by reference; a copied column would never
        // equal the first one. It stays false when the first column is skipped above.
        chooser_first_printed = chooser_first_printed || &column == &columns.front();
        const bool figure = key == "AMOUNT" || key == "COMMISSION";
        printed.push_back({key, column.prn_caption.trimmed(), column.prn_width,
                           figure ? Align::Right : Align::Left, figure});
    }
    const std::map<int, Printed> rows = read_printed(year, d_rec_nos);

    const bool line_between = out.setup().heading.line_between;
    Listing listing{.heading = heading_line(printed), .text_break = TextBreak::Ruled};
    // The count lives outside the lambdas and is raised by each page heading, so the first and the
    // later headings share one numbering. They refer to it by reference, which is why the printing
    // has to end before this function does.
    int page = 0;
    const auto page_heading = [&page](Printout& page_out) {
        const PrintLine title("Payment to Supplier List" + QString(52, u' ') +
                              "Page No.:" + QString::number(++page).rightJustified(3));
        // Drawn pages have the title in bold.
        page_out.line(page_out.is_text() ? title : bold(title));
    };
    // Only the first page carries the firm's heading; the page title follows on it as on the
    // others.
    listing.first_heading = [&](Printout& page_out) {
        firm_heading(page_out);
        page_heading(page_out);
    };
    listing.later_heading = page_heading;
    Decimal total;
    int count = 0;
    for (const int d_rec_no : d_rec_nos) {
        const auto found = rows.find(d_rec_no);
        if (found == rows.end())
            continue;
        // The bar stands before every column but the chooser's first, also when that one is not printed.
        listing.lines.push_back(row_line(
            printed, [&](const PrintColumn& column) { return value_of(found->second, column.key); },
            line_between, chooser_first_printed));
        // Added after the lookup, so that numbers without a row enter neither the total nor the
        // count. A number given twice is printed and counted twice.
        total += found->second.amount;
        ++count;
    }
    print_listing(out, listing);

    // The total ends under the amounts, or at the 79th place when they are not printed.
    int amount_end = 79;
    // Each column takes its width and one place before it. With widths of 8, 30, 8, 12 and 13 and
    // the amount last, the ends are 9, 40, 49, 62 and 76, so the total ends at 76.
    for (int end = 0; const PrintColumn& column : printed) {
        end += 1 + column.width;
        if (column.key == "AMOUNT")
            amount_end = end;
    }
    const QString records = QString::number(count).rightJustified(4) + " Records";
    // The total keeps the blanks of its picture, so that with the amounts further left it ends at the 27th.
    const QString sum = total_picture.in_full(total).rightJustified(total_picture.width());
    out.rule(static_cast<int>(listing.heading.size()), style_codes(out));
    // The count takes 12 places up to 9999 records and the total 15. An end of 76 therefore leaves
    // 49 blanks between them, while an end below 27 leaves none.
    out.line(records + QString(std::max<qsizetype>(0, amount_end - records.size() - sum.size()), u' ') + sum);
    // A text print is filled up with blank lines to the end of its page.
    if (out.is_text())
        out.blank(std::max(0, out.lines_left()));
}

} // namespace drafts

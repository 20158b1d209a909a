/*
 * Lays a statement view out as fixed-width lines on a text or drawn printout, and gathers the bill
 * list that closes an agent-mode product statement. `compose_statement` hands the view, the ticked
 * columns and the bills to a `Composer`, which settles columns and heading at construction and
 * then writes from top to bottom. Cells are formatted and summed in the same pass, so the totals
 * are right only after the detail has been written. The width functions use the same column layout
 * as the composer, so a measured width matches the lines it writes. `read_bill_detail` stands
 * apart: it queries the database for a set of sale numbers and joins the results in memory.
 */
#include "salesstmt/statement_print.h"

#include "core/picture.h"
#include "db/row.h"
#include "platform/listing.h"
#include "salesstmt/print_columns.h"
#include "salesstmt/printable_view.h"
#include "session/side_tables.h"

#include <set>

namespace salesstmt {

struct SaleHead {
    int order_no = 0;
    int ledcode = 0;
    QString bill_no;
    char cs_cr = ' ';
    Decimal total;
};
DB_ROW(SaleHead, order_no, ledcode, bill_no, cs_cr, total)

struct PartyName {
    // What the code means depends on the query that fills it: the party's ledger code, or the sale
    // number for retail buyers and narrations. The queries alias their columns to these member
    // names.
    int code = 0;
    QString name, address1;
};
DB_ROW(PartyName, code, name, address1)

struct Charge {
    int order_no = 0;
    QString ent_type;
    Decimal amount;
};
DB_ROW(Charge, order_no, ent_type, amount)

namespace {

using platform::Align;
using platform::Code;
using platform::PrintLine;
using platform::Printout;

// The heading is the widest line: 14 + 31 + 31 characters for bill, name and address with their
// bars, 13 for the cash caption and its bar, and 13 for "Credit Amount". A bill's line is one
// shorter, as its amounts take 12.
constexpr int bill_detail_width = 102;
const QString bill_heading = "Bill No      |Name of the Party             |Address                       "
                             "|Cash Amount |Credit Amount";
constexpr char bill_amount_mask[] = "99,99,999.99";

// Code 0 is not included here, though `DetailRow::is_cash_sale` counts it; a bill with code 0 is
// looked up among the ledger parties.
bool is_cash_party(int ledcode) { return ledcode == -1 || ledcode == -2; }

/// A column as a print composes it.
struct PrintedColumn {
    QString field;   ///< in capitals
    QString caption; ///< as the view's family prints it
    int width = 0;
    int dec_width = 0;
    bool right = false; ///< numbers, and names that are no field of the view such as the serial number
    int index = -1;     ///< of the view's field; -1 for none
};

/// The right-aligned text of a value: the blanks that pad it may go, and what still does not fit fills the
/// column with "*", for a cut figure would read as a smaller one.
QString fit_value(const QString& text, int width) {
    if (text.size() <= width)
        return text.rightJustified(width);
    // With a width of 5, "   12.50" still prints as "12.50", while "1234.50" gives "*****".
    const QString digits = text.trimmed();
    return digits.size() <= width ? digits.rightJustified(width) : QString(width, u'*');
}

// Text and captions are cut at the right when too long, since a shortened word still reads; only
// right-aligned values go through the starring of `fit_value`.
QString fit(const QString& text, int width, bool right, bool caption) {
    if (!right)
        return text.left(width).leftJustified(width);
    if (caption)
        return text.size() > width ? text.left(width) : text.rightJustified(width);
    return fit_value(text, width);
}

// An invalid date gives an empty text, and a number is written with two decimals.
QString text_of(const ViewCell& cell) {
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* date = std::get_if<QDate>(&cell))
        return date->isValid() ? date->toString("dd/MM/yyyy") : QString();
    return std::get<Decimal>(cell).text(2);
}

// A text or date cell counts as 0, so it can be added to a total without a check by the caller.
Decimal number_of(const ViewCell& cell) {
    if (const auto* number = std::get_if<Decimal>(&cell))
        return *number;
    return {};
}

// Zero prints as blank; the caller still has to pad the empty text to the column's width.
QString blank_or(Decimal number, std::string_view mask) {
    return number.is_zero() ? QString() : Picture(mask).format(number);
}

/// The names of the fields that the product statement prints; a column of another field prints blank.
const QStringList product_fields{"ITEM_NAME", "PROD_CODE", "COM_NM_CD", "PACKSIZE", "QNT",     "_VALUE",
                                 "RET_QNT",   "RET_VAL",   "CASE_QNT",  "L_QNT",    "MRP",     "FREE_QNT",
                                 "SNO",       "CASE_PC",   "SRATE",     "STOCK",    "LEDNAME", "CITY_NAME",
                                 "TRAN_TYPE", "DATE",      "SORC_REC",  "AMOUNT"};
/// Those of them that a total line gives one blank before.
const QStringList narrow_total_fields{"ITEM_NAME", "PROD_CODE", "COM_NM_CD", "PACKSIZE", "LEDNAME",
                                      "CITY_NAME", "TRAN_TYPE", "DATE",      "SORC_REC"};

// Parties are told apart by code where the view has one, otherwise by name. With neither field, or
// with no rows, the set holds at most one entry and the answer is true.
bool single_party(const PrintableView& view) {
    const int code = view.field_index("LEDCODE");
    const int name = view.field_index("LEDNAME");
    std::set<QString> parties;
    for (const ViewRow& row : view.rows)
        if (!row.totals)
            parties.insert(code >= 0 ? text_of(row.cells[code]) : name >= 0 ? text_of(row.cells[name]) : "");
    return parties.size() <= 1;
}

/// The ticked columns as the view's family prints them: their captions, widths and alignment.
std::vector<PrintedColumn> printed_layout(const PrintableView& view, const ReportColumns& columns) {
    // In view 13 the party column is left out when all rows belong to one party, which also
    // narrows the record.
    const bool drop_party = view.view_code == "13" && single_party(view);
    std::vector<PrintedColumn> printed;
    for (const ReportColumn& column : columns) {
        if (!column.print_this)
            continue;
        PrintedColumn laid{.field = column.fldname.trimmed().toUpper(),
                           .caption =
                               view.family == ViewFamily::MonthWise ? column.caption : column.prn_caption,
                           .width = column.prn_width,
                           .dec_width = column.dec_width};
        if (drop_party && laid.field == "LEDNAME")
            continue;
        // The index is looked up once here and serves every row; -1 marks a column the view has no
        // field for, and code that reads a cell must rule it out first.
        laid.index = view.field_index(laid.field);
        laid.right = laid.index < 0 || view.fields[laid.index].kind == FieldKind::Number;
        // Outside view 31 the name column is set to 60 whatever its configured width, because a
        // row's text can hold more than a name: a bill line uses 5 + 30 + 10 + 2 = 47 characters
        // before its date.
        if (view.family == ViewFamily::ProductSummary && laid.field == "ITEM_NAME" && view.view_code != "31")
            laid.width = 60;
        printed.push_back(laid);
    }
    return printed;
}

/// Whether every cell of the family's lines has two characters before it.
bool wide_separators(ViewFamily family) {
    return family == ViewFamily::ProductSummary || family == ViewFamily::InvoiceSummary;
}

// Counts the separator in front of each cell and must agree with `Composer::separator`. A text
// column of 30 and a number column of 10 take 31 + 12 = 43 in a month-wise print, and 32 + 12 = 44
// in a product summary.
int record_width_of(const PrintableView& view, const std::vector<PrintedColumn>& columns) {
    int width = 0;
    for (const PrintedColumn& column : columns)
        width += column.width + (column.right || wide_separators(view.family) ? 2 : 1);
    return width;
}

/// The sums of a print: by column for the summaries, by kind for the product statement.
struct Totals {
    // Runs parallel to the composer's columns, one sum for each position, including text columns
    // whose sum stays 0.
    std::vector<Decimal> columns;
    Decimal qnt, value, ret_qnt, ret_val;
};

// Writes one print. The serial number and the sums grow as rows are composed and are not reset, so
// an object serves for a single `compose`. The frame's callback holds `this`, so the object must
// not be copied or moved.
class Composer {
public:
    Composer(Printout& out, const PrintableView& view, const StatementPrint& print,
             const YearSettings& settings)
        : out_(out), view_(view), print_(print), settings_(settings), frame_(out, frame_spec()) {
        lay_columns();
    }

    void compose() {
        frame_.firm_block();
        if (view_.family == ViewFamily::ProductStatement)
            salesman_lines();
        frame_.page_heading();
        detail();
        // Without ruled rows, a line of underscores as wide as the heading closes the detail on
        // text output.
        if (!out_.setup().heading.row_line)
            out_.text_only(QString(heading_.size(), u'_'));
        total_block();
        if (has_bill_detail(view_))
            bill_detail();
    }

private:
    // Runs while the frame is being initialised, and sets the family and the block count on the
    // way. Both members are therefore declared before the frame; declared after it, their default
    // initialisers would overwrite what is set here.
    platform::NumberedFrame::Spec frame_spec() {
        family_ = view_.family;
        // Only view 11 can put several records side by side, and a count below 1 is taken as 1.
        blocks_ = view_.view_code == "11" ? std::max(1, print_.blocks) : 1;
        platform::NumberedFrame::Spec spec{
            .title = view_.title,
            .heading_lines = QStringList(view_.headings.begin(), view_.headings.end()),
            .on_each_page = out_.setup().heading.on_each_page,
            .top_margin = settings_.inf.top_margin,
            .page_length = settings_.inf.page_len > 0 ? out_.setup().page_length : 0};
        if (out_.setup().heading.firm_name)
            spec.firm_block = [this](Printout& out) { firm_block(out); };
        return spec;
    }

    /// The top margin, the firm's name at double width, its address and the period.
    void firm_block(Printout& out) {
        // Uses the frame itself, so this may run only once the frame is constructed; the spec
        // merely stores the callback.
        frame_.top_margin();
        const platform::Firm& firm = out.setup().firm;
        // Text that does not go to a printer gets the plain name, without the double-width
        // printing and its pitch.
        if (out.is_text() && !out.setup().to_printer)
            out.centred(firm.name, platform::times(14));
        else
            out.centred(platform::double_width(firm.name), platform::times(14), platform::double_width_pitch);
        const platform::Font small{.family = "Arial", .points = 9};
        for (const QString& line : firm.address)
            if (!line.trimmed().isEmpty())
                out.centred(line.trimmed(), small);
        out.centred(period_line(view_.period), small);
    }

    void salesman_lines() {
        if (view_.salesmen.empty())
            return;
        const QString word = settings_.inf.mr_name.trimmed();
        out_.line(word.isEmpty() ? QString("Rep.") : word);
        for (const QString& name : view_.salesmen)
            out_.line(name.trimmed());
    }

    // The order matters: the heading record needs the columns and the first-column flag, and the
    // frame needs the finished heading before any page heading is written.
    void lay_columns() {
        columns_ = printed_layout(view_, print_.columns);
        record_len_ = record_width_of(view_, columns_);
        first_is_listed_ = !print_.columns.empty() && print_.columns.front().print_this;
        totals_.columns.assign(columns_.size(), Decimal{});
        QString record = heading_record();
        for (int block = 1; block <= blocks_; ++block)
            heading_ += (block > 1 ? "  " : "") + record;
        frame_.set_heading(heading_);
    }

    // Decides only whether a bar is left out. Outside the product statement, when the first column
    // of the list is not ticked, the leftmost printed column does get a bar.
    bool is_first(std::size_t position) const {
        return position == 0 && (family_ == ViewFamily::ProductStatement || first_is_listed_);
    }

    // The bar takes the place of a blank, so switching bars on or off leaves the width unchanged.
    QString separator(std::size_t position, bool right) const {
        const bool bar = out_.setup().heading.line_between && !is_first(position);
        const bool wide = right || wide_separators(family_);
        if (!wide)
            return bar ? "|" : " ";
        return bar ? " |" : "  ";
    }

    QString heading_record() const {
        QString record;
        for (std::size_t position = 0; position < columns_.size(); ++position) {
            const PrintedColumn& column = columns_[position];
            record +=
                separator(position, column.right) + fit(column.caption, column.width, column.right, true);
        }
        return record;
    }

    bool prints(const ViewRow& row) const {
        // The totals row of a view is the print's own total block; the product summaries print theirs.
        return !row.totals || family_ == ViewFamily::ProductSummary;
    }

    void detail() {
        QString line;
        int in_line = 0;
        for (const ViewRow& row : view_.rows) {
            if (prints(row)) {
                const QString record = record_of(row);
                if (in_line == 0) {
                    line = record;
                } else {
                    // Where the next record starts: with records of 43 characters, the second has
                    // 43 before it and the third 2 x 43 + 2 = 88, to which the two-blank gap is
                    // then added. Cutting and padding to this point keeps the blocks aligned.
                    const int start = in_line * record_len_ + 2 * (in_line - 1);
                    line = line.left(start).leftJustified(start) + "  " + record;
                }
                if (++in_line == blocks_) {
                    finish_line(line);
                    in_line = 0;
                }
            } else if (blocks_ == 1) {
                // A skipped totals row still prompts a page check when records stand one to a
                // line. With several blocks a line may be half filled at this point, and `last_`
                // would not yet be that line.
                check_page();
            }
        }
        // Writes a last line that the rows did not fill, such as the single record left from five
        // rows in two blocks.
        if (in_line > 0)
            finish_line(line);
    }

    void finish_line(const QString& line) {
        // The line is kept because the page checks, here and before the bill detail, are made with
        // the last line written.
        last_ = PrintLine(line);
        out_.line(last_);
        check_page();
    }

    void check_page() {
        frame_.check(last_, [this] { frame_.page_heading(); });
    }

    QString record_of(const ViewRow& row) {
        // Counted before the cells are composed, so the first row prints 1, and after the detail
        // this is the number of products for the total line.
        ++serial_;
        QString record;
        for (std::size_t position = 0; position < columns_.size(); ++position) {
            const PrintedColumn& column = columns_[position];
            record += separator(position, column.right) + cell_of(position, row);
        }
        return record;
    }

    // A field that the view lacks gives 0 instead of an out-of-range access.
    Decimal value_at(const ViewRow& row, const QString& field) const {
        const int index = view_.field_index(field);
        return index >= 0 ? number_of(row.cells[index]) : Decimal{};
    }

    // Besides formatting, this adds the cell to the running sums, so each row may be composed only
    // once.
    QString cell_of(std::size_t position, const ViewRow& row) {
        const PrintedColumn& column = columns_[position];
        if (family_ == ViewFamily::ProductStatement)
            return fit(product_text(column, row), column.width, column.right, false);
        if (column.index < 0)
            return fit({}, column.width, column.right, false);
        const ViewCell& cell = row.cells[column.index];
        if (!column.right) {
            // Month-wise text loses its surrounding blanks; in the other summaries leading blanks
            // stay, as they indent products and parties under their headings.
            const QString text = text_of(cell);
            return fit(family_ == ViewFamily::MonthWise ? text.trimmed() : text, column.width, false, false);
        }
        const Decimal number = number_of(cell);
        totals_.columns[position] += number;
        const auto mask = family_ == ViewFamily::MonthWise ? "99,99,999.99" : "99,99,99,999.99";
        return fit(blank_or(number, mask), column.width, true, false);
    }

    QString product_text(const PrintedColumn& column, const ViewRow& row) {
        const QString& field = column.field;
        // A column without a view field goes on only if it is the serial number or the cases and
        // pieces. Both return below before `column.index` is used, so the later cell accesses
        // never see -1.
        if (!product_fields.contains(field) || (column.index < 0 && field != "SNO" && field != "CASE_PC"))
            return {};
        if (field == "SNO")
            return Picture(std::string(column.width, '9')).format(serial_);
        if (field == "CASE_PC")
            return cases_and_pieces(row);
        if (!column.right)
            return text_of(row.cells[column.index]).trimmed();
        const Decimal number = number_of(row.cells[column.index]);
        if (field == "QNT" || field == "RET_QNT" || field == "STOCK") {
            if (field == "QNT")
                totals_.qnt += number;
            else if (field == "RET_QNT")
                totals_.ret_qnt += number;
            return blank_or(number, quantity_mask(column));
        }
        // The column keeps its place and width but stays blank unless the mode is agent and the
        // secondary unit setting is 'Y'.
        if (field == "CASE_QNT" || field == "L_QNT")
            return view_.mode == Mode::Agent && settings_.ask.ask_sec_unit == 'Y'
                       ? blank_or(number, "9999999")
                       : QString();
        if (field == "SRATE" || field == "MRP" || field == "FREE_QNT")
            return blank_or(number, "99999.99");
        (field == "RET_VAL" ? totals_.ret_val : totals_.value) += number;
        return blank_or(number, "9999,99,999.99");
    }

    // The mask fills the column exactly: width 10 with 2 decimals gives seven nines, a point and
    // two nines. When no digit would be left before the point, as with width 3 and 2 decimals, the
    // mask is whole nines.
    std::string quantity_mask(const PrintedColumn& column) const {
        const int w = column.width;
        const int d = column.dec_width;
        if (d > 0 && w - d > 1)
            return std::string(w - d - 1, '9') + "." + std::string(d, '9');
        return std::string(std::max(1, w), '9');
    }

    // Joins two counts with a point; it is not a decimal fraction. With the default of 3 digits, 5
    // pieces are written as "005" after the point. A longer count is not cut, so 1234 pieces keep
    // all four digits.
    QString cases_and_pieces(const ViewRow& row) const {
        const int digits = settings_.inf.pc_decimal == 0 ? 3 : settings_.inf.pc_decimal;
        const Decimal pieces = value_at(row, "L_QNT").round(0);
        return (Picture("999").format(value_at(row, "CASE_QNT")) + "." +
                pieces.text(0).rightJustified(digits, u'0'))
            .trimmed();
    }

    void total_block() {
        // The rows of a product summary already include their own total rows, which `prints` lets
        // through, so a block here would show them twice.
        if (family_ == ViewFamily::ProductSummary)
            return;
        const QString line = total_line();
        if (out_.is_text())
            out_.line(QString(line.size(), u'_'));
        else
            out_.rule(static_cast<int>(line.size()));
        out_.line(line);
    }

    QString total_line() const {
        QString line;
        for (std::size_t position = 0; position < columns_.size(); ++position) {
            const PrintedColumn& column = columns_[position];
            if (family_ == ViewFamily::ProductStatement) {
                // Separators here have no bars but must be as wide as those of the detail, one
                // blank before text and two before numbers, or the totals would shift away from
                // their columns.
                line += narrow_total_fields.contains(column.field) ? " " : "  ";
                const QString total = product_total(column);
                // The count of products is words, of which a narrow column keeps the end; a figure that
                // does not fit is starred.
                line += column.field == "ITEM_NAME" && total.size() > column.width
                            ? total.right(column.width)
                            : fit(total, column.width, true, false);
                continue;
            }
            // Product summaries never get this far, so the invoice summary is the only family left
            // whose text columns also take two characters.
            const bool wide = column.right || family_ == ViewFamily::InvoiceSummary;
            line += wide ? "  " : " ";
            line += fit(summary_total(position), column.width, true, false);
        }
        return line;
    }

    QString product_total(const PrintedColumn& column) const {
        // View 11 prints no quantity totals, only the count of products and the values.
        const bool lower_level = view_.view_code != "11";
        if (column.field == "ITEM_NAME")
            return "Total :" + Picture("99999").format(serial_) + " Products";
        if (column.field == "QNT")
            return lower_level ? Picture("999999999").format(totals_.qnt) : QString();
        if (column.field == "_VALUE" || column.field == "AMOUNT")
            return Picture("999999999.99").format(totals_.value);
        if (column.field == "RET_QNT")
            return lower_level ? Picture("99,99,999.99").format(totals_.ret_qnt) : QString();
        if (column.field == "RET_VAL")
            return Picture("99,99,999.99").format(totals_.ret_val);
        return {};
    }

    QString summary_total(std::size_t position) const {
        const PrintedColumn& column = columns_[position];
        if (!column.right)
            return {};
        const bool product_rows =
            view_.view_code == "42" || view_.view_code == "51" || view_.view_code == "62";
        // These month-wise views leave the quantity columns without a total while their other
        // number columns keep one.
        if (family_ == ViewFamily::MonthWise && product_rows && column.field.contains("QNT"))
            return {};
        return blank_or(totals_.columns[position], "99,99,99,999.99");
    }

    void bill_heading_lines() {
        bill_line(bill_heading);
        bill_line(QString(bill_detail_width, u'.'));
    }

    /// A line of the bill detail, which drawn pages set small enough for its width.
    void bill_line(const PrintLine& line) { out_.line(line, bill_font_); }

    // Drawn pages start from the print's own font and lose a point at a time until 102 letters "M"
    // fit the page, stopping at 5 points even if the line is still too wide. Text output keeps the
    // font. This must run before the first `bill_line`.
    void fit_bill_font() {
        bill_font_ = out_.setup().font;
        if (out_.is_text())
            return;
        const bool landscape = out_.setup().orientation == platform::Orientation::Landscape;
        const double room = landscape ? platform::landscape_width : platform::portrait_width;
        constexpr int smallest_points = 5;
        while (bill_font_.points > smallest_points &&
               bill_font_.width_of(QString(bill_detail_width, u'M')) > room)
            --bill_font_.points;
    }

    void bill_detail() {
        fit_bill_font();
        // An empty callback is passed, so the statement's column heading is not offered for
        // repetition once the bill detail begins.
        frame_.check(last_, {});
        bill_line(Code::Pica + Code::CondenseEnd + PrintLine("BILL DETAIL"));
        bill_line(Code::Pica + Code::Condense + PrintLine(QString(bill_detail_width, u'_')));
        bill_heading_lines();
        Decimal cash, credit, billed, other;
        const QString blank(12, u' ');
        // The width of the closing dotted line: that of the last bill, or the full heading width
        // when there are no bills.
        int last_width = bill_detail_width;
        for (std::size_t index = 0; index < print_.bills.size(); ++index) {
            const BillDetailLine& bill = print_.bills[index];
            const QString amount = Picture(bill_amount_mask).format(bill.total);
            const QString line = bill.bill_no.left(13).leftJustified(13) + "|" +
                                 bill.name.left(30).leftJustified(30) + "|" +
                                 bill.address.left(30).leftJustified(30) + "|" +
                                 (bill.cash ? amount + "|" + blank : blank + "|" + amount);
            last_ = PrintLine(line);
            last_width = static_cast<int>(line.size());
            // Each bill goes into one of the two columns and also into the overall sum, so the
            // total bill value equals cash plus credit. Other additions are summed apart and not
            // added to it.
            bill_line(last_);
            (bill.cash ? cash : credit) += bill.total;
            billed += bill.total;
            other += bill.other_add_less;
            // No check follows the last bill, which avoids a repeated heading with no bill beneath
            // it.
            if (index + 1 < print_.bills.size())
                frame_.check(last_, [this] { bill_heading_lines(); });
        }
        const Picture mask(bill_amount_mask);
        bill_line(QString(last_width, u'.'));
        bill_line(QString(75, u' ') + mask.format(cash) + " " + mask.format(credit));
        bill_line(QString(56, u' ') + "Total Bill Value : " + " " + mask.format(billed));
        if (!other.is_zero())
            bill_line(QString(58, u' ') + "Other Add/Less : " + mask.format(other));
    }

    Printout& out_;
    const PrintableView& view_;
    const StatementPrint& print_;
    const YearSettings& settings_;
    ViewFamily family_ = ViewFamily::ProductStatement;
    int blocks_ = 1;
    platform::NumberedFrame frame_;
    std::vector<PrintedColumn> columns_;
    // Taken from the full column list, not from the printed columns, so it can be false although a
    // column prints in first place.
    bool first_is_listed_ = false;
    int record_len_ = 0; ///< of one record's cells
    QString heading_;
    PrintLine last_;
    platform::Font bill_font_;
    int serial_ = 0;
    Totals totals_;
};

} // namespace

// Goes through `printed_layout`, so unticked columns, a dropped party column and the widened name
// column are counted as the composer prints them.
int record_width(const PrintableView& view, const ReportColumns& columns) {
    return record_width_of(view, printed_layout(view, columns));
}

// Two records of 43 give 2 x 43 + 2 = 88, the length that `detail` builds. The composer uses the
// block count only for view 11, so any other view needs 1 here to match.
int print_width(const PrintableView& view, const ReportColumns& columns, int blocks) {
    const int records = std::max(1, blocks);
    return records * record_width(view, columns) + 2 * (records - 1);
}

bool has_bill_detail(const PrintableView& view) {
    return view.mode == Mode::Agent && view.family == ViewFamily::ProductStatement;
}

// Two null dates are equal as well and give "Date :" with nothing after it.
QString period_line(const Period& period) {
    const auto shown = [](QDate day) { return day.toString("dd/MM/yyyy"); };
    if (period.from == period.to)
        return "Date :" + shown(period.from);
    return "From :" + shown(period.from) + " To " + shown(period.to);
}

void compose_statement(Printout& out, const PrintableView& view, const StatementPrint& print,
                       const YearSettings& settings) {
    Composer(out, view, print, settings).compose();
}

// The bills come back in the order of the numbers given. A number without a sale is left out, and
// a repeated number gives a repeated bill.
std::vector<BillDetailLine> read_bill_detail(db::Connection& db, Side side,
                                             const std::vector<int>& order_nos) {
    // Returns before any query, since the `IN` lists below need at least one number.
    if (order_nos.empty())
        return {};
    const auto numbers = db::list(order_nos);
    const auto heads = db.all<SaleHead>("SELECT order_no, ledcode, bill_no, cs_cr, total FROM " +
                                            sale_table(side) + " WHERE order_no IN (?)",
                                        {numbers});
    // Keyed differently: parties by ledger code, buyers and remarks by sale number. The lookup
    // further down has to choose the key that goes with the map.
    std::map<int, PartyName> parties, buyers, remarks;
    for (const PartyName& party : db.all<PartyName>(
             "SELECT l.ledcode AS code, l.ledname AS name, l.address1 FROM led_dbf l WHERE l.ledcode IN "
             "(SELECT ledcode FROM " +
                 sale_table(side) + " WHERE order_no IN (?))",
             {numbers}))
        parties[party.code] = party;
    for (const PartyName& buyer : db.all<PartyName>(
             "SELECT r.order_no AS code, c.name, c.address1 FROM rtl_sale r JOIN consumer c ON c.ledcode = "
             "r.ledcode WHERE r.order_no IN (?)",
             {numbers}))
        buyers[buyer.code] = buyer;
    // A narration can stand in for a missing name: its first 50 characters become the name and the
    // next 50 the address, each cut to 30 when printed.
    for (
        const PartyName& remark : db.all<PartyName>(
            "SELECT s_no AS code, SUBSTRING(narration, 1, 50) AS name, SUBSTRING(narration, 51, 50) AS address1 "
            "FROM narration WHERE ent_type = 'SP' AND s_no IN (?)",
            {numbers}))
        remarks[remark.code] = remark;
    std::map<int, Decimal> charges;
    // A sale may have several entries, which are netted: "+" 50 and "-" 20 leave 30. The query
    // admits only these two types, so whatever is not "-" is added.
    for (const Charge& charge :
         db.all<Charge>("SELECT src_rec_no AS order_no, ent_type, amount FROM oth_info "
                        "WHERE src_type = 'S' AND ent_type IN ('+', '-') AND "
                        "src_rec_no IN (?)",
                        {numbers}))
        charges[charge.order_no] += charge.ent_type.trimmed() == "-" ? -charge.amount : charge.amount;

    // Points into `heads`, which must stay alive and unchanged until the bills are built.
    std::map<int, const SaleHead*> by_number;
    for (const SaleHead& head : heads)
        by_number[head.order_no] = &head;
    std::vector<BillDetailLine> bills;
    for (const int order_no : order_nos) {
        const auto found = by_number.find(order_no);
        if (found == by_number.end())
            continue;
        const SaleHead& head = *found->second;
        // The cash column follows the sale's `cs_cr`, not its party code, so a sale to a ledger
        // party can also appear as cash.
        BillDetailLine bill{
            .bill_no = head.bill_no.trimmed(), .cash = head.cs_cr == 'S', .total = head.total};
        // Cash codes are shared by many sales, so the buyer is found by sale number; other sales
        // find their party by ledger code. If that yields nothing, the narration is used, and
        // failing that the name and address stay empty.
        const auto& named = is_cash_party(head.ledcode) ? buyers : parties;
        const auto name = named.find(is_cash_party(head.ledcode) ? order_no : head.ledcode);
        const auto remark = remarks.find(order_no);
        const PartyName* party = name != named.end()       ? &name->second
                                 : remark != remarks.end() ? &remark->second
                                                           : nullptr;
        if (party) {
            bill.name = party->name.trimmed();
            bill.address = party->address1.trimmed();
        }
        if (const auto it = charges.find(order_no); it != charges.end())
            bill.other_add_less = it->second;
        bills.push_back(bill);
    }
    return bills;
}

} // namespace salesstmt

/*
 * Lays an outstanding report out line by line on a Printout, in one of two styles, and builds the
 * party summary as plain text lines. print_outstanding makes an OutstandingPrint for the one call;
 * it fixes the column headings first, then starts the page, writes the body and ends with the
 * totals. The heading text decides pitch and rule length, so column widths have to be settled
 * before anything is written. Totals gather in members while the body runs and are read by the
 * closing lines. summary_print stands apart and returns its lines without touching a Printout.
 */
#include "dues/outstanding/print.h"

#include "core/picture.h"
#include "core/text.h"
#include "dues/outstanding/rows.h"
#include "platform/listing.h"

#include <numeric>

namespace outstanding {

namespace {

using platform::Align;
using platform::Code;
using platform::Font;
using platform::PrintLine;
using platform::Printout;

constexpr Picture dues_picture{"99,99,99,999.99"};
/// Whole rupees, grouped on to the crore.
constexpr Picture wide_period_picture{"99,99,99,999"};
// Just its width of 14 is used, by carried_total; the digits themselves are written with
// dues_picture, and a longer figure is not cut.
constexpr Picture carried_picture{"9,99,99,999.99"};
constexpr int several_lead = 50;
constexpr int name_width = 35;
constexpr int style2_width = 95;
constexpr int style2_page = 72;
/// Lines that a page keeps free below the last row, for its foot.
constexpr int page_foot = 4;

/// An amount grouped on to the crore, right-aligned in `width`, which the column has widened for it.
QString wide_figure(Decimal value, int width, const Picture& picture = dues_picture) {
    // Zero gives blanks of the full width, so that the columns after it stay in place.
    return value.is_zero() ? QString(width, ' ') : pad_left(picture.trimmed(value), width);
}

/// The grand total of Style2, as its carried and closing lines print it: in the width of its picture, and
/// grouped on to the crore where the picture's eight digits do not hold it.
QString carried_total(Decimal total) {
    return dues_picture.trimmed(total).rightJustified(carried_picture.width());
}

/// `width` or more: as wide as the widest of `values` in `picture`, without its blanks.
int room_for(int width, std::initializer_list<Decimal> values, const Picture& picture = dues_picture) {
    // The width never shrinks: 12,34,567.00 fits in 12, while 1,00,00,000.00 raises it to 14.
    for (const Decimal& value : values)
        width = std::max(width, static_cast<int>(picture.trimmed(value).size()));
    return width;
}

QString title_of(const PrintRequest& request) {
    return request.suppliers ? "Company Outstanding" : "Party Outstanding";
}

// These are the lengths that lead_of builds: 15 for the number, then a separator and a
// five-character date, once for customers (21) and twice for suppliers (27). total_column counts
// from here, so the two must change together.
int lead_width(const PrintRequest& request) {
    if (request.several)
        return several_lead;
    return request.suppliers ? 27 : 21;
}

/// The text printer's pitch for a heading of that many characters.
Code pitch_for(int width) {
    // Style2's heading is padded to 95 characters, so it falls in the second band, 80 to 95.
    if (width < 80)
        return Code::Normal;
    if (width < 96)
        return Code::CondensedOn;
    if (width < 133)
        return Code::MoreCondensedOn;
    return Code::MostCondensedOn;
}

/// The font of the drawn headings and Style1 lines: the panel's Bold only reaches Style2's lines.
Font report_font(const Printout& out) {
    Font font = out.setup().font;
    font.bold = false;
    return font;
}

// Serves a single print: the totals start at zero and are not reset. It holds references to the
// printout and the request, which have to outlive it.
class OutstandingPrint {
public:
    OutstandingPrint(Printout& out, const PrintRequest& request)
        : out_(out), request_(request), separator_(out.setup().heading.line_between ? "|" : " ") {}

    void print(const std::vector<OutstandingRow>& rows) {
        if (request_.style == PrintStyle::Style2) {
            style2_headings();
        } else {
            // The widths have to be known before the headings are built from them, and the
            // headings before start_page writes them.
            make_room(rows);
            style1_headings();
        }
        start_page();
        if (request_.style == PrintStyle::Style2)
            style2_body(rows);
        else
            style1_body(rows);
        closing_lines();
    }

private:
    // Headings

    void company_heading() {
        const platform::HeadingOptions& ticked = out_.setup().heading;
        if (!ticked.firm_name)
            return;
        const int margin = request_.top_margin;
        // A margin of 0 still leaves two lines above the firm's name: text writes one in the loop
        // and one after it, pages ask for two blanks.
        if (out_.is_text()) {
            for (int line = 0; line < std::max(margin, 1); ++line)
                out_.text_only(Code::Normal);
            if (margin == 0)
                out_.text_only();
        } else {
            out_.blank(margin > 0 ? margin : 2);
        }
        const platform::Firm& firm = out_.setup().firm;
        out_.centred(platform::double_width(firm.name), platform::times(14), platform::double_width_pitch);
        if (ticked.with_address)
            for (const QString& line : firm.address)
                out_.centred(PrintLine{line}, Font{"Arial", 9});
    }

    void page_heading() {
        std::vector<PrintLine> titles{Code::Normal + PrintLine{title_of(request_)}};
        if (!request_.subtitle.isEmpty())
            titles.push_back(PrintLine{request_.subtitle});
        if (!request_.city_choice.isEmpty())
            titles.push_back(PrintLine{"For, " + request_.city_choice});
        // Stops before the last title, which is written below together with the page number. With
        // a subtitle and a city choice, two titles are centred here and the city line carries the
        // number.
        for (std::size_t title = 0; title + 1 < titles.size(); ++title)
            out_.centred(titles[title], platform::times(14));
        // The page number ends the last title line, in column 78 of a text page.
        const QString page_no = QString("Page No. %1").arg(out_.page_no(), 4);
        if (out_.is_text()) {
            out_.line(out_.centre(titles.back()).trimmed_right().at(66, PrintLine{page_no}));
        } else {
            out_.centred(titles.back(), platform::times(14));
            out_.beside(PrintLine{page_no}, report_font(out_), Align::Right);
        }
        out_.centred(PrintLine{"As on :" + request_.as_on}, report_font(out_));
        if (!request_.several && !request_.party_name.isEmpty())
            out_.centred(PrintLine{"For, " + request_.party_name}, report_font(out_));
        // Both heading lines get the same pitch, chosen from mh_ alone; mh1_ has lost its trailing
        // blanks and would measure too short.
        const Code pitch = pitch_for(static_cast<int>(mh_.size()));
        out_.line(pitch + PrintLine{mh_}, report_font(out_));
        if (!mh1_.isEmpty())
            out_.line(pitch + PrintLine{mh1_}, report_font(out_));
        underscores(static_cast<int>(mh_.size()));
    }

    /// Text: a line of underscores; pages: a rule as long.
    void underscores(int width) {
        if (out_.is_text())
            out_.text_only(PrintLine{QString(width, '_')});
        else
            out_.rule(width, {}, false);
    }

    void start_page() {
        company_heading();
        page_heading();
    }

    // The column headings come back on each new page, the firm's heading just when that option is
    // ticked; start_page asks for both.
    void next_page() {
        out_.new_page();
        if (out_.setup().heading.on_each_page)
            company_heading();
        page_heading();
    }

    // Style1

    void style1_headings() {
        if (!request_.several && request_.suppliers) {
            mh_ = "Invoice Number  Doc.  Rcv. ";
            mh1_ = QString(15, ' ') + " Date  Date ";
        } else if (!request_.several) {
            mh_ = "Bill Number     Bill ";
            mh1_ = QString(15, ' ') + " Date ";
        } else if (request_.suppliers) {
            mh_ = "Name of The Party" + QString(33, ' ');
            mh1_ =
                pad_right("Invoice Number " + QString(3, ' ') + "Inv.Date" + " " + "Rcv.Date", several_lead);
        } else {
            mh_ = "Name of The Party" + QString(33, ' ');
            mh1_ = QString(10, ' ') + "Bill Number " + " " + "Bill Dt." + QString(19, ' ');
        }
        // Adds one column to both lines, behind a blank where the rows have their separator. Top
        // and bottom must be equally long and as wide as the field that columns_of writes, in the
        // same order, or the figures drift from their headings.
        const auto column = [&](const QString& top, const QString& bottom) {
            mh_ += " " + top;
            mh1_ += " " + bottom;
        };
        column(pad_left("    Bill    ", bill_width_), pad_left("   Amount   ", bill_width_));
        if (request_.due_dates)
            column(" Due ", " Date");
        column("Over", "Days");
        column(pad_left("    Paid    ", paid_width_), pad_left("  Amount    ", paid_width_));
        column("      Total    ", "     Dues      ");
        if (request_.with_cheque)
            column(QString(10, ' '), "CHQ.NO" + QString(4, ' '));
        if (request_.period_detail) {
            const auto& limits = request_.limits;
            const auto number = [](int days) { return QString::number(days); };
            // The bounds are those of ageing_period: limits of 30, 60, 90 and 120 give 0 - 30, 31
            // - 60, 61 - 90, 91 - 120 and > 120.
            const QString headings[] = {
                "0 - " + number(limits[0]), number(limits[0] + 1) + " - " + number(limits[1]),
                number(limits[1] + 1) + " - " + number(limits[2]),
                number(limits[2] + 1) + " - " + number(limits[3]), " > " + number(limits[3])};
            for (const QString& heading : headings)
                column(pad_left(heading, period_width_), QString(period_width_, ' '));
        }
        // mh_ is left at its full length, because the rules and the pitch are measured from it.
        mh1_ = trim_right(mh1_);
    }

    QString lead_of(const OutstandingRow& row) const {
        // With several parties the lead is ledname for rows of all kinds; bill_no1 and the dates
        // are used just for one party. Cutting before padding holds the lead to its exact width.
        if (request_.several)
            return pad_right(cut(row.ledname, several_lead), several_lead);
        const QString number = pad_right(cut(row.bill_no1, 15), 15);
        if (request_.suppliers)
            return number + separator_ + dd_mm(row.inv_date) + separator_ + dd_mm(row.date);
        return number + separator_ + dd_mm(row.date);
    }

    /// The columns after the lead, each behind the separator.
    QString columns_of(const OutstandingRow& row) const {
        QString line = separator_ + wide_figure(row.bill_amt, bill_width_);
        if (request_.due_dates)
            line += separator_ + dd_mm(row.due_on);
        // Zero days print as blanks, like a zero amount.
        line += separator_ + (row.due_per == 0 ? QString(4, ' ') : pad_left(QString::number(row.due_per), 4));
        line += separator_ + wide_figure(row.paid_amt, paid_width_);
        // For a row that is not a total this is the sum of its periods, so an item that age() put
        // in no period shows blank dues here.
        line += separator_ + wide_figure(row.outstanding(), dues_picture.width());
        if (request_.with_cheque)
            line += separator_ + pad_right(cut(row.chq_no, 10), 10);
        if (request_.period_detail)
            for (const Decimal& period : row.periods)
                line += separator_ + wide_figure(period.round(), period_width_, wide_period_picture);
        return line;
    }

    // Going through columns_of keeps the separators and widths of the bill lines, with blanks
    // where the figures would stand.
    QString empty_columns() const { return columns_of(OutstandingRow{}); }

    void style1_line(const QString& text) {
        out_.line(PrintLine{text}, report_font(out_));
        // The check follows the write, so the next line finds room or a new page. A line that
        // turned the page gets no rule, which would otherwise stand at the top of the new one.
        if (out_.lines_left() <= page_foot)
            turn_page();
        else if (out_.setup().heading.row_line)
            out_.rule(static_cast<int>(mh_.size()), {}, false);
    }

    /// A new page, on which the bills of a party that go on over it stand under its name again.
    void turn_page() {
        next_page();
        if (!party_line_.isEmpty())
            out_.line(PrintLine{party_line_}, report_font(out_));
    }

    /// Turns the page first unless the next `count` lines all stand above this page's foot.
    void keep_together(int count) {
        // With Row Line a rule follows each line, so a line costs two. Only the lines before the
        // last count, as that one may use the last free place: for two lines and 5 left, 5 - 1 = 4
        // turns the page, while 6 left stays.
        const int each = out_.setup().heading.row_line ? 2 : 1;
        if (out_.lines_left() - (count - 1) * each <= page_foot)
            turn_page();
    }

    void style1_body(const std::vector<OutstandingRow>& rows) {
        // A party's name stays with its address and first bill, and its last bill with its total.
        const auto is = [&](std::size_t at, RowKind kind) {
            // False past the end, so looking one or two rows ahead needs no check of its own.
            return at < rows.size() && rows[at].kind == kind;
        };
        const auto with_total = [&](std::size_t at) {
            return is(at, RowKind::Item) && is(at + 1, RowKind::Total);
        };
        for (std::size_t at = 0; at < rows.size(); ++at) {
            const OutstandingRow& row = rows[at];
            // Cleared before a heading or total is written, so that a page turned there does not
            // repeat the name of the party before.
            if (row.kind != RowKind::Item)
                party_line_.clear();
            // Two lines for name and address, then two more for a single bill and its total, or
            // one for the first of several bills: 4, 3, or 2 when the heading is the last row.
            if (request_.several && row.kind == RowKind::Heading)
                keep_together(2 + (with_total(at + 1) ? 2 : at + 1 < rows.size() ? 1 : 0));
            else if (with_total(at))
                keep_together(2);
            QString lead = lead_of(row);
            if (request_.several && row.kind == RowKind::Heading) {
                style1_line(lead + empty_columns());
                // Set once the name line is out; from here on a page turn repeats it above the
                // party's bills.
                party_line_ = lead + empty_columns();
                QString address = row.address1.trimmed();
                // The comma is added just when there is both an address and a city to part.
                if (!address.isEmpty() && !row.city_name.trimmed().isEmpty())
                    address += ",";
                lead = pad_right(cut(address + row.city_name.trimmed(), several_lead), several_lead);
            }
            // A total row repeats what its items already brought, so counting it would double the
            // closing line.
            if (row.kind != RowKind::Total)
                for (std::size_t period = 0; period < 5; ++period)
                    period_totals_[period] += row.periods[period];
            style1_line(lead + columns_of(row));
        }
    }

    /// Where the total-dues column's separator stands.
    int total_column() const {
        // Each column counts with its separator: 6 for the due date, 5 for the days. One customer
        // with due dates gives 21 + 1 + 12 + 6 + 5 + 1 + 12 = 58.
        return lead_width(request_) + 1 + bill_width_ + (request_.due_dates ? 6 : 0) + 5 + 1 + paid_width_;
    }

    /// A bill, a payment or a period of a crore widens its column, "99,99,999.99" or "99,99,999" otherwise.
    void make_room(const std::vector<OutstandingRow>& rows) {
        std::array<Decimal, 5> totals{};
        for (const OutstandingRow& row : rows) {
            bill_width_ = room_for(bill_width_, {row.bill_amt});
            paid_width_ = room_for(paid_width_, {row.paid_amt});
            for (std::size_t period = 0; period < 5; ++period) {
                // Measured after rounding, as columns_of prints it; rounding can add a digit.
                period_width_ = room_for(period_width_, {row.periods[period].round()}, wide_period_picture);
                if (row.kind != RowKind::Total)
                    totals[period] += row.periods[period];
            }
        }
        // The closing line prints these sums in the same columns, and they can be wider than any
        // row: two periods of 60,00,000 take 9 characters each, their sum 1,20,00,000 takes 11.
        for (const Decimal& total : totals)
            period_width_ = room_for(period_width_, {total.round()}, wide_period_picture);
    }

    // Style2

    void style2_headings() {
        // The items start where "Amount Detail" stands, at indent(). mh1_ stays empty, so
        // page_heading writes one heading line for this style.
        mh_ = pad_right(QString(request_.with_blank_column ? 8 : 0, ' ') +
                            pad_right(" Name of the Party", name_width) + "Amount Detail",
                        style2_width);
        if (out_.is_text())
            out_.set_page_length(style2_page);
    }

    int indent() const { return name_width + (request_.with_blank_column ? 8 : 0); }

    // The rule needs both the caller's wish and Row Line. style2_party withholds it where the
    // party's total may still follow on a line of its own.
    void style2_write(const QString& text, bool ruled) {
        out_.line(PrintLine{text});
        if (ruled && out_.setup().heading.row_line)
            underscores(style2_width);
    }

    QString item_of(const OutstandingRow& row, bool first) const {
        QString item = first ? "" : ", ";
        if (request_.with_bill_no)
            item += row.bill_no.trimmed() + "-";
        if (request_.with_date)
            item += row.date.toString("dd/MM/yy") + "-";
        // The sign is written apart from the figure: bill 118 with dues of -250.40 becomes ",
        // 118-(-)250" when bill numbers are shown.
        if (row.dues_amt < 0)
            item += "(-)";
        return item + row.dues_amt.abs().round().text(0);
    }

    void style2_page_check() {
        // Checked after each item, while the line being filled may still be unwritten; that line
        // then goes on to the new page. The running total closes the old page and the flag tells
        // style2_party that its party was split.
        if (out_.lines_left() > 5)
            return;
        underscores(style2_width);
        out_.line(PrintLine{QString(name_width, ' ') + "Total : " + carried_total(grand_total_)});
        out_.new_page();
        if (out_.is_text())
            out_.blank(3);
        if (out_.setup().heading.on_each_page)
            company_heading();
        page_heading();
        broke_within_party_ = true;
    }

    /// A party's name before its items, which keeps a blank before the first of them however long it is.
    static QString name_field(const QString& name) { return platform::column_text(name, name_width); }

    void style2_party(const QString& name, const std::vector<const OutstandingRow*>& items) {
        QString line = QString(request_.with_blank_column ? 8 : 0, ' ') + name_field(name);
        Decimal party_total;
        broke_within_party_ = false;
        bool first = true;
        for (const OutstandingRow* row : items) {
            // The totals add the exact dues, whereas the items show whole rupees: 100.40 and
            // 200.40 print as 100 and 200 with a total of 300.80.
            party_total += row->dues_amt;
            grand_total_ += row->dues_amt;
            const QString item = item_of(*row, first);
            first = false;
            // Exactly 95 characters still fit: once the line holds items, 88 and an item of 7 stay
            // together, 89 and 7 do not.
            if (trim_right(line).size() + item.size() <= style2_width) {
                line += item;
            } else {
                // Taking the flag resets it, so the name is put back on one line per page break,
                // in the blanks at the start of a continued line.
                if (std::exchange(broke_within_party_, false) && out_.is_text())
                    line = name_field(name) + line.mid(name_width);
                style2_write(line, true);
                // A line that goes on begins with its item, not with the comma that parted it from the last.
                line = QString(indent(), ' ') + item_of(*row, true);
            }
            style2_page_check();
        }
        const QString total = request_.with_total ? ", Total : " + party_total.text(2) : QString();
        // The total joins the last line if the whole stays under 95 characters; otherwise it gets
        // its own line below. An empty total takes either way to a single unruled line.
        if (trim_right(line).size() + total.size() < style2_width) {
            style2_write(trim_right(line) + total, !total.isEmpty());
            return;
        }
        style2_write(line, false);
        if (total.isEmpty())
            return;
        // The total keeps the blank that followed its comma.
        out_.line(PrintLine{QString(name_width, ' ') + total.mid(2)}); // under the items, without its comma
        // Ruled as every other line is, on drawn pages too: only with Row Line.
        if (out_.setup().heading.row_line)
            underscores(style2_width);
    }

    // A party is written when the next heading arrives, and the last one after the loop. A
    // one-party print counts as begun from the start, under the request's name, so it needs no
    // heading row. The pointers refer into `rows`, which must not change meanwhile.
    void style2_body(const std::vector<OutstandingRow>& rows) {
        std::vector<const OutstandingRow*> items;
        QString name = request_.several ? QString() : request_.party_name;
        bool in_party = !request_.several;
        for (const OutstandingRow& row : rows) {
            // style2_party adds up its own totals from the items.
            if (row.kind == RowKind::Total)
                continue;
            if (row.kind == RowKind::Heading) {
                if (in_party)
                    style2_party(name, items);
                items.clear();
                name = row.ledname;
                in_party = true;
                continue;
            }
            items.push_back(&row);
        }
        if (in_party)
            style2_party(name, items);
    }

    // The foot

    void closing_lines() {
        const bool style2 = request_.style == PrintStyle::Style2;
        // With Row Line the last row already has a rule beneath it, so the dashes are left out.
        if (!out_.setup().heading.row_line && out_.is_text()) {
            int width = style2_width;
            // The last part of the period sum follows the widening: each of the five columns adds
            // what it has beyond its starting 9.
            if (!style2)
                width = total_column() + (request_.period_detail ? 82 + 5 * (period_width_ - 9) : 17) +
                        (request_.with_cheque ? 10 : 0);
            out_.text_only(PrintLine{QString(width, '-')});
        }
        if (style2) {
            if (!out_.is_text())
                out_.rule(style2_width, {}, false);
            out_.line(PrintLine{QString(name_width, ' ') + "Total : " + carried_total(grand_total_)});
        } else {
            QString line =
                QString(total_column(), ' ') + " " +
                dues_picture.format(std::accumulate(period_totals_.begin(), period_totals_.end(), Decimal()));
            if (request_.period_detail) {
                // Skips the cheque column, its separator and ten characters, so that the period
                // totals stand under their own headings.
                if (request_.with_cheque)
                    line += QString(11, ' ');
                for (const Decimal& total : period_totals_)
                    line += " " + wide_figure(total.round(), period_width_, wide_period_picture);
            }
            out_.line(PrintLine{line}, report_font(out_));
        }
        // Blank lines run the text page down to its end; drawn pages are left as they are.
        if (request_.full_page && out_.is_text())
            while (out_.lines_left() > 0)
                out_.blank();
    }

    Printout& out_;
    const PrintRequest& request_;
    QString separator_;
    // The upper and lower column headings, built once and written again on each page.
    QString mh_, mh1_;
    // Style1's sums by period, over heading and item rows; closing_lines adds them up for the
    // total dues.
    std::array<Decimal, 5> period_totals_{};
    // Style2's running total, carried at page ends and printed at the close.
    Decimal grand_total_;
    // Set by a page turn in style2_page_check and cleared as each party begins.
    bool broke_within_party_ = false;
    QString party_line_;   ///< Style1: the name line of the party whose bills are being written
    int bill_width_ = 12;  ///< Style1's bill amounts
    int paid_width_ = 12;  ///< and what was paid of them
    int period_width_ = 9; ///< and the periods' whole rupees
};

} // namespace

// Works from the request alone, before any rows are known, so it leaves out the widening that
// make_room may add. Several parties without further columns give 50 + 13 + 5 + 32 = 100.
int print_width(const PrintRequest& request) {
    if (request.style == PrintStyle::Style2)
        return style2_width;
    const int lead = request.several ? several_lead : request.suppliers ? 27 : 22;
    return lead + 13 + (request.due_dates ? 6 : 0) + 5 + 32 + (request.period_detail ? 50 : 0) +
           (request.with_cheque ? 6 : 0);
}

void print_outstanding(Printout& out, const PrintRequest& request, const std::vector<OutstandingRow>& rows) {
    OutstandingPrint(out, request).print(rows);
}

SummaryPrint summary_print(const PrintRequest& request, const std::vector<SummaryRow>& summary) {
    // A party that owes a crore widens the amounts, and the line with them.
    int amount_width = 12;
    for (const SummaryRow& row : summary)
        amount_width = room_for(amount_width, {row.amount});
    const int summary_width = 67 + amount_width - 12;
    SummaryPrint print{.heading = title_of(request),
                       .qualifier = "Summary",
                       .as_on = "As on :" + request.as_on,
                       // The name's column is as wide as the names below it, so that the count and the
                       // amount stand under their headings.
                       .columns = "  " + pad_right("Party Name", name_width) + QString(5, ' ') + " " +
                                  "   No." + QString(5, ' ') + " " +
                                  pad_left("      Amount ", amount_width + 1),
                       .width = summary_width};
    for (const SummaryRow& row : summary)
        print.lines << "  " + pad_right(cut(row.ledname, name_width), name_width) + QString(5, ' ') +
                           QChar(0xA6) + pad_left(QString::number(row.inv_cnt), 6) + QString(5, ' ') + "|" +
                           pad_left(dues_picture.trimmed(row.amount), amount_width);
    // The rule and the totals are ordinary lines at the end of the list; an empty summary still
    // gets both, with a count of 0.
    print.lines << QString(summary_width, '_')
                << QString(5, ' ') + "Party : " + QString::number(summary.size()) +
                       " Rs.:" + dues_picture.format(summary_total(summary));
    return print;
}

} // namespace outstanding

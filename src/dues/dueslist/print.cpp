#include "dues/dueslist/print.h"

#include "core/dates.h"
#include "core/picture.h"
#include "core/text.h"
#include "platform/listing.h"

#include <algorithm>
#include <map>

namespace dues {

using platform::Align;
using platform::Code;
using platform::Font;
using platform::PrintLine;
using platform::Printout;

namespace {

constexpr int page_lines = 72;
constexpr int line_limit = 95;
constexpr int name_width = 35;
/// The amounts, grouped on to the crore and beyond; printed trimmed, in columns as wide as they need.
constexpr Picture amount_picture{"99,99,99,999.99"};
constexpr Picture whole_amount{"99,99,99,999"};

/// The blanks that put a text in the middle of 80 columns; a half blank is dropped.
QString centred_on(const QString& text, int width = 80) {
    return QString(std::max<qsizetype>((width - text.size()) / 2, 0), ' ') + text;
}

QString date_text(QDate date, const char* format) {
    return date.isValid() ? date.toString(format) : QString();
}

class DuesPrint {
public:
    DuesPrint(Printout& out, const Dues& dues, const DuesPrintOptions& options, const DuesPrintTitles& titles)
        : out_(out), dues_(dues), options_(options), titles_(titles), several_cities_(dues.cities.size() > 1),
          heading_options_(out.setup().heading) {
        if (out.is_text())
            out.set_page_length(page_lines);
    }

    void run() {
        if (options_.summary)
            summary();
        else if (options_.style == PrintStyle::Style1)
            style1();
        else
            style2();
        closing_lines();
    }

private:
    QString title() const {
        return QString(titles_.suppliers ? "Company Outstanding" : "Dues List") +
               (options_.summary ? " Summary" : " Detail");
    }

    void heading_line(const QString& text, const Font& font) {
        out_.aligned(PrintLine(centred_on(text.trimmed())), font, Align::Centre);
    }

    /// The firm, title, date, city, column headings and rule of a page.
    void page_heading() {
        const platform::Firm& firm = out_.setup().firm;
        const bool firm_block = heading_options_.firm_name &&
                                (out_.is_text() || out_.page_no() == 1 || heading_options_.on_each_page);
        if (firm_block) {
            if (out_.is_text()) {
                out_.text_only(PrintLine(Code::Normal));
                out_.text_only(Code::Normal +
                               PrintLine(QString(std::max<qsizetype>(40 - firm.name.size(), 0), ' ')) +
                               platform::bold(firm.name));
            } else {
                out_.aligned(PrintLine(firm.name), platform::times(14, true), Align::Centre);
            }
            if (heading_options_.with_address)
                for (const QString& line : firm.address)
                    heading_line(line, platform::times(10, true));
        }
        const QString heading = title();
        if (out_.is_text())
            out_.text_only(PrintLine(QString(std::max<qsizetype>((80 - heading.size()) / 2, 0), ' ')) +
                           Code::Normal + PrintLine(heading));
        else
            out_.aligned(PrintLine(heading), platform::times(14), Align::Centre);
        const Font arial{"Arial", 11};
        heading_line("As on :" + dmy(titles_.as_on), arial);
        if (!several_cities_)
            heading_line("For City :" + dues_.cities.value(0).trimmed(), arial);
        for (const QString& line : column_headings_)
            out_.line(pitch_ + PrintLine(line), out_.setup().font);
        // Drawn pages rule the heading off as far as the text of the rule would reach.
        if (out_.is_text())
            out_.text_only(PrintLine(QString(rule_width_, '_')));
        else
            out_.rule(rule_width_, {}, false);
    }

    /// Text: a rule, the page filled to its length, three blank lines and the heading. Pages: a new page.
    void page_break() {
        if (out_.is_text()) {
            out_.text_only(PrintLine(QString(rule_width_, '_')));
            out_.new_page();
            out_.blank(3);
        } else {
            out_.new_page();
        }
        page_heading();
    }

    /// Whether fewer than `lines` are left: on text pages counted as the heading counts them.
    bool page_is_full(int lines) const { return out_.lines_left() <= lines; }

    void write(const QString& line) { out_.line(PrintLine(out_.is_text() ? line : trim_right(line))); }

    /// A line of Style2's body, which drawn pages set in the report font without the Bold tick.
    void write_regular(const QString& line) {
        platform::Font regular = out_.setup().font;
        regular.bold = false;
        out_.line(PrintLine(out_.is_text() ? line : trim_right(line)), regular);
    }

    void style1() {
        pitch_ = PrintLine(Code::CondensedOn);
        rule_width_ = line_limit;
        column_headings_ = {pad_right(" Name of the Party", name_width) + "Amount Detail"};
        page_heading();
        const std::vector<DuesRow>& rows = dues_.rows;
        for (std::size_t at = 0; at < rows.size();) {
            const DuesRow& row = rows[at];
            if (row.kind == RowKind::City) {
                if (several_cities_) {
                    if (page_is_full(5))
                        page_break();
                    const QString city = row.city_name.trimmed();
                    write(QString((line_limit - city.size()) / 2, ' ') + city);
                }
                ++at;
                continue;
            }
            if (row.kind == RowKind::CityTotal) {
                ++at;
                continue;
            }
            at = party_block(at);
        }
    }

    /// An item of a party's line; one that starts a continuation line has no comma. Its bill and date are
    /// joined as on every other line.
    QString item(const DuesRow& row, bool first_of_party, bool continues = false) const {
        QString text = first_of_party || continues ? QString() : QString(", ");
        text += whole_amount.trimmed(row.amount) + "(";
        if (options_.with_bill_no)
            text += row.bill_no.trimmed() + "-";
        text += date_text(row.date, "dd/MM/yyyy") + ")";
        if (options_.with_over_days)
            text += "(" + Picture("9999").trimmed(row.xdays) + " D)";
        return text;
    }

    /// A party's rows on wrapped lines, with its total; gives the row after them.
    std::size_t party_block(std::size_t at) {
        const std::vector<DuesRow>& rows = dues_.rows;
        const int ledcode = rows[at].ledcode;
        // A name keeps a blank before the first item, however long; drawn pages set it one blank in, under
        // its heading, and so in one place less.
        const QString name_field = out_.is_text()
                                       ? platform::column_text(rows[at].show_name, name_width)
                                       : " " + platform::column_text(rows[at].show_name, name_width - 1);
        QString current = name_field;
        bool first = true;
        bool broke_page = false;
        Decimal sum{};
        for (; at < rows.size() && rows[at].kind == RowKind::Party && rows[at].ledcode == ledcode; ++at) {
            const DuesRow& row = rows[at];
            sum += row.amount;
            const QString next = item(row, first);
            if (trim_right(current).size() + next.size() <= line_limit) {
                current += next;
            } else {
                write(current);
                current = (broke_page ? name_field : QString(name_width, ' ')) + item(row, false, true);
                broke_page = false;
            }
            first = false;
            if (page_is_full(4)) {
                page_break();
                // Only a text page carries the name over to its first continuation line.
                broke_page = out_.is_text();
            }
        }
        const QString total = options_.with_total ? ", Total : " + amount_picture.trimmed(sum) : QString();
        if (current.size() + total.size() < line_limit) {
            write(current + total);
        } else {
            write(current);
            if (options_.with_total)
                write(QString(name_width, ' ') + total.mid(2)); // under the items, without its comma
        }
        return at;
    }

    QString separator(const char* with_line, const char* without) const {
        return heading_options_.line_between ? with_line : without;
    }

    void style2() {
        pitch_ = PrintLine(Code::CondensedOn);
        rule_width_ = line_limit;
        // A bill or a balance of a crore widens its column, whose heading follows it.
        for (const DuesRow& row : dues_.rows)
            if (row.kind == RowKind::Party) {
                bill_width_ =
                    std::max(bill_width_, static_cast<int>(amount_picture.trimmed(row.bill_amt).size()));
                balance_width_ =
                    std::max(balance_width_, static_cast<int>(amount_picture.trimmed(row.tot_amt).size()));
            }
        QString first = pad_right("Name of The Party", 30 + bill_width_);
        QString second = QString(3, ' ') + "Bill Number" + QString(4, ' ') + " " + " Bill Date" + " " +
                         pad_left("Bill Amount", bill_width_);
        // Each heading takes the width of its column on the bill lines, so that the columns after a due
        // date stand over their figures, and the balance heading ends where its figures end.
        if (options_.with_due_date) {
            first += QString(" ") + "  Due  ";
            second += QString(" ") + "  Date ";
        }
        first += QString(" ") + "       Bill     ";
        second += QString(" ") + "      Dues      ";
        // A party's total stands under the last figure of its bill lines: its balance, or else its dues.
        total_end_ = first.size();
        if (options_.with_over_days) {
            first += QString(" ") + "  Over";
            second += QString(" ") + "   Day";
        }
        if (options_.with_balance) {
            first += QString(" ") + pad_left("Balance", balance_width_ + 1);
            second += QString(" ") + pad_left("Amount", balance_width_ + 1);
            total_end_ = first.size();
        }
        column_headings_ = {first, second};
        page_heading();

        // The bills as the engine found them: by city and party, each party's together.
        std::vector<const DuesRow*> rows;
        for (const DuesRow& row : dues_.rows)
            if (row.kind == RowKind::Party)
                rows.push_back(&row);
        std::ranges::stable_sort(rows, [](const DuesRow* one, const DuesRow* other) {
            return std::tuple(one->city_name.toUpper(), one->ledname.toUpper(), one->ledcode) <
                   std::tuple(other->city_name.toUpper(), other->ledname.toUpper(), other->ledcode);
        });
        const QString dashes(first.size(), '-');
        int parties = 0;
        Decimal grand_total{};
        Decimal party_total{};
        int party_rows = 0;
        QString party_name;
        for (std::size_t at = 0; at < rows.size(); ++at) {
            const DuesRow& row = *rows[at];
            if (at == 0 || rows[at - 1]->ledcode != row.ledcode) {
                ++parties;
                party_total = 0;
                party_rows = 0;
                party_name = row.show_name;
                write_regular(row.show_name);
                if (heading_options_.row_line)
                    dash_line(dashes);
            }
            party_total += row.amount;
            grand_total += row.amount;
            ++party_rows;
            write_regular(style2_line(row));
            // Drawn pages turn when the position comes within 150 units of the page's foot.
            if (out_.is_text() ? page_is_full(4) : out_.position() + 150 >= out_.page_height()) {
                if (out_.is_text()) {
                    out_.blank(4);
                    out_.set_lines_used(0);
                } else {
                    out_.new_page();
                }
                page_heading();
                // The party's bills that go on over the page go under its name again.
                if (at + 1 < rows.size() && rows[at + 1]->ledcode == row.ledcode)
                    write_regular(party_name);
            } else if (heading_options_.row_line) {
                dash_line(dashes);
            }
            const bool last_of_party = at + 1 == rows.size() || rows[at + 1]->ledcode != row.ledcode;
            if (last_of_party && party_rows > 1)
                write_regular(
                    pad_left("Total :" + QString(3, ' ') + Picture("99,99,99,999.99").format(party_total),
                             total_end_));
        }
        if (parties > 1)
            write_regular("Total " + Picture("999").format(parties) + " Parties and dues " +
                          Picture("9999,99,99,999.99").format(grand_total));
    }

    void dash_line(const QString& dashes) {
        if (out_.is_text())
            write(dashes);
        else
            out_.rule(rule_width_);
    }

    /// An amount right-aligned in `width`, blank when nothing.
    static QString figure(Decimal amount, int width) {
        return amount == 0 ? QString(width, ' ') : pad_left(amount_picture.trimmed(amount), width);
    }

    QString style2_line(const DuesRow& row) const {
        const QString bar = separator("|", " ");
        QString line = QString(3, ' ') + pad_right(cut(row.bill_no, 15), 15) + bar + " " +
                       (row.bill_date.isValid() ? row.bill_date.toString("dd/MM/yy") : QString("  /  /  ")) +
                       " " + bar + figure(row.bill_amt, bill_width_);
        if (options_.with_due_date)
            line += separator(" | ", "   ") +
                    (row.due_date.isValid() ? row.due_date.toString("dd/MM") : QString(5, ' '));
        line += separator(" |", "  ") +
                (row.amount == 0 ? QString(15, ' ') : Picture("99,99,99,999.99").format(row.amount));
        if (options_.with_over_days)
            line += separator(" |", "  ") +
                    (row.xdays == 0 ? QString(5, ' ') : pad_left(QString::number(row.xdays), 5));
        if (options_.with_balance)
            line += separator(" |", "  ") + figure(row.tot_amt, balance_width_);
        return line;
    }

    void summary() {
        pitch_ = PrintLine(Code::Normal);
        // A party that owes a crore widens the amounts, and the rules and the total with them.
        for (const PartyDues& party : dues_.summary)
            summary_width_ =
                std::max(summary_width_, static_cast<int>(amount_picture.trimmed(party.amount).size()));
        rule_width_ = (several_cities_ ? 101 : 48) + summary_width_ - 12;
        QString heading = " " + pad_right(" Party", name_width);
        if (several_cities_)
            heading += " " + pad_right(" Address  ", 30) + " " + pad_right(" City", 20);
        heading += " " + pad_left("Amount", summary_width_);
        column_headings_ = {heading};
        page_heading();
        const QString bar = separator("|", " ");
        for (const PartyDues& party : dues_.summary) {
            QString line = " " + pad_right(cut(party.ledname, name_width), name_width);
            if (several_cities_)
                line += bar + pad_right(cut(party.address1, 30), 30) + bar +
                        pad_right(cut(party.city_name, 20), 20);
            line += bar + pad_left(amount_picture.trimmed(party.amount), summary_width_);
            out_.line(PrintLine(line), out_.setup().font);
            summary_total_ += party.amount;
            if (page_is_full(4))
                page_break();
        }
    }

    void closing_lines() {
        const int width = options_.summary ? (several_cities_ ? 101 : 49) + summary_width_ - 12 : 96;
        if (!heading_options_.row_line) {
            if (!options_.summary && options_.style == PrintStyle::Style2)
                write({});
            else
                write(QString(width, '_'));
        }
        if (options_.summary)
            write(
                pad_left("Total Dues = " + amount_picture.trimmed(summary_total_).rightJustified(14), width));
        out_.text_only(PrintLine(Code::Normal));
    }

    Printout& out_;
    const Dues& dues_;
    const DuesPrintOptions& options_;
    const DuesPrintTitles& titles_;
    const bool several_cities_;
    const platform::HeadingOptions heading_options_;
    PrintLine pitch_;
    int rule_width_ = line_limit;
    int total_end_ = 0;
    int bill_width_ = 12;    ///< of Style2's bill amounts, "99,99,999.99" unless a bill needs more
    int balance_width_ = 12; ///< of Style2's balances, likewise
    int summary_width_ = 12; ///< of the summary's amounts, likewise
    QStringList column_headings_;
    Decimal summary_total_{};
};

} // namespace

int print_width(const Dues& dues, const DuesPrintOptions& options) {
    if (!options.summary)
        return 96;
    return dues.cities.size() > 1 ? 101 : 49;
}

void print_dues(Printout& out, const Dues& dues, const DuesPrintOptions& options,
                const DuesPrintTitles& titles) {
    DuesPrint(out, dues, options, titles).run();
}

} // namespace dues

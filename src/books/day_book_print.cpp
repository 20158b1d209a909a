/*
 * Prints the shown lines of a day book and turns a day book into a one-column workbook. The print
 * is one pass over the lines: where the day or the section changes, the cash sum, the width of the
 * cash column and the remembered title and heading start afresh. Each line then goes through
 * write, which has built append the cash, puts the line out and turns the page when little room is
 * left. A text page repeats the remembered title and heading, so they have to be stored before the
 * line is written. The workbook takes the laid out text alone, without the added cash.
 */
#include "books/day_book_print.h"

#include "core/picture.h"
#include "platform/listing.h"

#include <algorithm>

namespace books {
namespace {

using platform::Code;
using platform::PrintLine;

constexpr int page_lines = 72;
// A page is turned once this many lines or fewer are left. After the last line at least five
// therefore remain, enough for the closing rule and the four lines of the cash balance.
constexpr int foot_room = 4;
constexpr int rule_width = 79;
constexpr Picture cash_mask{"9999999.99"};
constexpr Picture summary_mask{"999999999.99"};

// A line without a section, such as a date line, compares unequal to each of these and so counts
// as no breakage.
bool is_breakage(std::optional<Section> section) {
    return section == Section::DamageToCompany || section == Section::Breakage ||
           section == Section::SelfBreakage;
}

bool has_cash_column(std::optional<Section> section) {
    return section == Section::Sales || section == Section::Purchases;
}

QString short_dates(Period period) {
    return period.from.toString("dd/MM/yy") + " to " + period.to.toString("dd/MM/yy");
}

// State of a single print. It keeps references to the printout, the company and the options, so
// all three must outlive it.
class DayPages {
public:
    DayPages(platform::Printout& out, const YearSettings& company, const DayPrintOptions& options)
        : out_(out), company_(company), options_(options) {
        if (out.is_text())
            out.set_page_length(page_lines);
    }

    void print(const std::vector<DayLine>& shown) {
        firm_heading();
        title_block();
        std::optional<Section> section;
        QDate day;
        for (const DayLine& line : shown) {
            // Skipped before the section is compared, so a hidden breakage line neither resets the
            // sum nor becomes the remembered title or heading.
            if (line.kind != LineKind::Date && is_breakage(line.section) && !options_.with_breakage)
                continue;
            // The day is compared as well as the section, so sales on two successive days get a
            // sum each. A date line has no section and thus also closes the section before it.
            if (line.tdate != day || line.section != section) {
                day = line.tdate;
                section = line.section;
                cash_sum_ = 0;
                cash_width_ = cash_width(shown, static_cast<std::size_t>(&line - shown.data()));
                title_.reset();
                heading_.reset();
            }
            // Stored before write, which may turn the page straight after this very line and then
            // needs it for the top of the next one.
            if (line.kind == LineKind::Title && !title_)
                title_ = line;
            if (line.kind == LineKind::Heading && !heading_)
                heading_ = line;
            write(line);
        }
        out_.line(PrintLine(Code::MoreCondensedOff) + QString(rule_width, '-'));
        // Closing cash is worked out here: 1000 opening, 500 inward and 200 outward give 1300. A
        // zero amount leaves its place blank.
        if (options_.with_cash_balance)
            for (const auto& [caption, amount] :
                 {std::pair("Opening Cash :", options_.opening), std::pair(" Cash Inward :", options_.inward),
                  std::pair("Cash Outward :", options_.outward),
                  std::pair("Closing Cash :", options_.opening + options_.inward - options_.outward)})
                out_.line(caption +
                          (amount == 0 ? QString(summary_mask.width(), ' ') : summary_mask.format(amount)));
        out_.text_only();
    }

private:
    /// The width of the cash column of the section that starts at `first`: that of its mask, or more where a
    /// bill's cash or the running sum needs more, so that a figure of a crore and above prints whole.
    static int cash_width(const std::vector<DayLine>& shown, std::size_t first) {
        // The width must be known before the heading is printed, so the section is read ahead. Two
        // bills of 6000000.00 fit the mask's seven whole digits, but their sum of 12000000.00
        // needs one more, and the column widens for it.
        int width = cash_mask.width();
        Decimal sum;
        for (std::size_t at = first; at < shown.size() && shown[at].tdate == shown[first].tdate &&
                                     shown[at].section == shown[first].section;
             ++at)
            if (shown[at].kind == LineKind::Item) {
                sum += shown[at].cash;
                for (const Decimal figure : {shown[at].cash, sum})
                    width = std::max(width, static_cast<int>(cash_mask.in_full(figure).size()));
            }
        return width;
    }

    QString cash_figure(Decimal cash) const { return cash_mask.in_full(cash).rightJustified(cash_width_); }

    /// A line as printed: behind the code of its pitch, the cash of a bill and the sum of a section added.
    PrintLine built(const DayLine& line, bool adds) {
        // Trailing blanks go first, so that the cash stands directly behind the last visible
        // character.
        QString text = line.fld1;
        while (text.endsWith(' '))
            text.chop(1);
        if (has_cash_column(line.section)) {
            if (line.kind == LineKind::Heading)
                text += " " + QString("     Cash").rightJustified(cash_width_ - 1);
            else if (line.kind == LineKind::Item) {
                text += '|' + cash_figure(line.cash);
                // The sum grows as the items are printed and is complete when the total line
                // comes. The total shows this sum, not the line's own cash.
                if (adds)
                    cash_sum_ += line.cash;
            } else if (line.kind == LineKind::Total)
                // in place of the bar that parts a bill's amount from its cash
                text += ' ' + cash_figure(cash_sum_);
        }
        return out_.is_text() ? PrintLine(Code::MoreCondensedOn) + text : PrintLine(text);
    }

    void write(const DayLine& line, bool again = false) {
        const PrintLine printed = built(line, !again);
        // The total is built before its rule is put out, because the rule is placed by the total's
        // printed width. With the first figure column one place wider and the cash column one
        // place wider, the rule is 23 + 1 + 1 = 25 dashes.
        if (line.kind == LineKind::Total && has_cash_column(line.section)) {
            // under the bill's amount and its cash, however wide either has grown
            const int rule = 23 + line.widened + cash_width_ - cash_mask.width();
            out_.line(PrintLine(QString(std::max(0, printed.width() - rule), ' ') + QString(rule, '-')));
        }
        const platform::Font font =
            line.kind == LineKind::Title ? out_.setup().font.resized(1) : out_.setup().font;
        out_.line(printed, font);
        if (line.kind == LineKind::Heading && out_.is_text())
            out_.line(QString(printed.width(), '-'));
        // Checked after the line, so a total stays on the page of its rule and a heading on that
        // of its underline. Repeated lines skip the check, or next_page and write could call each
        // other without end.
        if (!again && out_.lines_left() <= foot_room)
            next_page();
    }

    void next_page() {
        if (out_.is_text())
            out_.line(PrintLine(Code::MoreCondensedOff) + QString(rule_width, '-'));
        out_.new_page();
        if (out_.is_text())
            out_.blank(3);
        title_block();
        if (!out_.is_text())
            return;
        // Both are empty after a date line, so a page turned there does not carry the headings of
        // the section before.
        for (const std::optional<DayLine>& repeated : {title_, heading_})
            if (repeated)
                write(*repeated, true);
    }

    void firm_heading() {
        const platform::HeadingOptions& heading = out_.setup().heading;
        const platform::Firm& firm = out_.setup().firm;
        const bool to_printer = out_.is_text() && out_.setup().to_printer;
        if (heading.firm_name)
            out_.centred(PrintLine(Code::Normal) + platform::bold(firm.name), platform::times(16, true),
                         to_printer ? 2 : 1);
        if (heading.with_address)
            for (const QString& line : firm.address)
                out_.centred(line, platform::times(10, true));
        if (!options_.with_tin)
            return;
        // Blank numbers are left out, and with both blank no line is printed at all.
        QString tin;
        if (!company_.inf.tin_cst.trimmed().isEmpty())
            tin += "TIN(CST) : " + company_.inf.tin_cst.trimmed();
        if (!company_.inf.tin_vat.trimmed().isEmpty())
            tin += "TIN(VAT) : " + company_.inf.tin_vat.trimmed();
        if (!tin.isEmpty())
            out_.centred(tin, platform::times(10, true));
    }

    void title_block() {
        platform::title_line(out_, "DAILY TRANSACTION REPORT");
        const QString dates = short_dates(options_.period);
        if (out_.is_text())
            out_.line(QString(options_.period.from != options_.period.to ? 30 : 0, ' ') + dates);
        else
            out_.centred(dates, platform::times(14, true));
        if (!options_.transaction.isEmpty())
            platform::title_line(out_, "TRANSACTION : " + options_.transaction.trimmed());
    }

    platform::Printout& out_;
    const YearSettings& company_;
    const DayPrintOptions& options_;
    // Cash of the current section's items printed so far; print sets it to zero at each new
    // section.
    Decimal cash_sum_;
    int cash_width_ = cash_mask.width();
    std::optional<DayLine> title_;
    std::optional<DayLine> heading_;
};

} // namespace

void print_day_book(platform::Printout& out, const std::vector<DayLine>& shown, const YearSettings& company,
                    const DayPrintOptions& options) {
    DayPages(out, company, options).print(shown);
}

platform::Workbook day_book_workbook(const YearSettings& company, const std::vector<DayLine>& lines,
                                     Period period) {
    platform::Workbook sheet{.sheet_name = "Transaction_Report",
                             .firm_name = company.inf.prn_cname.trimmed(),
                             .title = short_dates(period),
                             .headings = {{"Daily Transaction Report", false}},
                             .merge_width = 4,
                             .page_header = "Daily Transaction Report " + short_dates(period),
                             .title_row_height = 32,
                             // The lines are laid out in columns of characters, which need a font whose
                             // letters are all of one width, whatever font the company gives its sheets.
                             .font = "Courier New",
                             .points = 8,
                             .company_font = false,
                             .columns = {{"Description", platform::text_format, platform::Total::None, 111}}};
    // No line is filtered here: breakage sections go into the sheet whatever the print options
    // say.
    for (const DayLine& line : lines)
        sheet.rows.push_back({{line.fld1}});
    return sheet;
}

// Hyphens part day and month because a slash cannot stand in a file name. The year is left out, so
// the same days of two years give the same name.
QString day_book_workbook_name(Period period) {
    return "TRANSACTION REPORT " + period.from.toString("dd-MM") + " to " + period.to.toString("dd-MM");
}

} // namespace books

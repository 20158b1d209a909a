/*
 * Prints accounts page by page, either with their postings or as a summary by month. prn_ledger
 * settles the headings and page number, then hands the rows from prepare_print to a Body, which
 * prints them day by day and sums both sides as it goes. Where a page runs out, Body carries these
 * sums over to the next one. One LedgerPrint serves a whole run: it remembers whether an account
 * came before, and the page numbers run on in the Printout. prn_summary shares only the first
 * headings and does no page breaks of its own.
 */
#include "ledger/output/ledger_print.h"

#include "ledger/output/figures.h"
#include "ledger/output/headings.h"
#include "ledger/output/print_copy.h"
#include "session/year.h"

namespace ledger {
namespace {

using namespace platform;

constexpr AmountColumns amount_columns{.debit_end = 62, .credit_end = 78};
/// The totals carried over a page stand under the amounts that they sum.
constexpr AmountColumns carried_columns = amount_columns;
constexpr int balance_position = 81;
// The balance fills columns 81 to 95: its side or sign on the left, its amount on the right, up to
// the end of the wider heading rule.
constexpr int balance_end = 95;
constexpr int narration_position = 13;
/// The totals that close a page, with their two rules.
constexpr int carried_lines = 3;

// The lines that must be left on a page, besides those of the posting at hand.
constexpr int room_before_day = 4;
constexpr int room_before_row = 6;
constexpr int room_after_day = 8;
constexpr int room_for_closing = 5;
constexpr int room_for_closing_with_balance = 8;
constexpr int room_under_headings = 3;

/// A long narration in two lines, parted at a blank near the end of the first where it has one.
QStringList narration_lines(const QString& text) {
    constexpr int width = 55;
    constexpr int shortest_line = 45;
    if (text.size() <= width)
        return {text};
    // Searching from index 54 keeps the first line within 55 characters, its blank included. With
    // 60 characters and the last such blank at index 50, the lines have 51 and 9. A blank at 40
    // would leave only 41, below 45, so the text is cut into 55 with a hyphen and 5. No blank
    // gives 0 and takes the same way.
    const qsizetype to_blank = text.lastIndexOf(' ', width - 1) + 1;
    if (to_blank >= shortest_line)
        return {text.left(to_blank), text.mid(to_blank)};
    return {text.left(width) + '-', text.mid(width)};
}

/// All that stands under an account's first headings.
class Body {
public:
    Body(Printout& out, const Headings& headings, bool holds_money, int last_page)
        : out_(out), headings_(headings), options_(headings.options), holds_money_(holds_money),
          last_page_(last_page) {}

    void print(const PrintCopy& copy) {
        // prepare_print gives the opening here only when the range has no first day. Otherwise it
        // comes as a row that main_line adds, so it is counted once either way.
        totals_ = Totals::of_balance(copy.opening);
        if (copy.opening != 0)
            bold_line(amount_columns.with(captioned(bold("Opening Balance")), totals_));
        for (const std::span<const PrintRow> day : copy.days())
            if (!print_day(day))
                break;
        // Also reached when print_day has stopped early; the totals then cover the rows printed up
        // to that point.
        closing_block();
    }

private:
    /// False when the last page is full.
    bool print_day(std::span<const PrintRow> day) {
        // front needs a day with at least one row, which PrintCopy::days ensures. This break
        // prints no C/F and B/F lines, unlike page_1_bal.
        if (!has_room_for_day(day.front())) {
            next_page();
            headings_.each1pageprn(out_);
        }
        fir_date_ = true;
        for (const PrintRow& row : day) {
            // On a drawn page the first row stays under its headings however little room is left;
            // has_room_for_day has already reserved the lines for the totals below it.
            const bool may_break = out_.is_text() || yes_one_printed_;
            if (may_break && out_.lines_left() < room_before_row + row.lines_kept_together())
                page_1_bal();
            // Asked after the possible break, since that break may have turned to a page past the
            // last one.
            if (out_.page_no() > last_page_)
                return false;
            if (!row.is_continuation())
                main_line(row);
            else if (options_.with_narration || row.in_register)
                narration(row.remark);
        }
        // Carrying over between days saves the next day from starting at the very foot. Equal
        // totals have nothing to carry.
        if (out_.lines_left() < room_after_day && totals_.differ())
            page_1_bal();
        return true;
    }

    bool has_room_for_day(const PrintRow& first) const {
        // The comparison is strict: a first posting of 2 lines needs 7 lines left, not 6.
        if (out_.is_text())
            return out_.lines_left() > room_before_day + first.lines_kept_together();
        // An account's first drawn row is never carried over, so the totals must still fit under it.
        return out_.lines_left() >= first.lines_kept_together() + (yes_one_printed_ ? 0 : carried_lines);
    }

    void main_line(const PrintRow& row) {
        // show_date is tested first, so a row without a date leaves fir_date_ set for the next one
        // that has it.
        PrintLine line = row.show_date && std::exchange(fir_date_, false) ? dmy_short(row.date) : QString();
        line = amount_columns.with(line.at(particular_position, row.particular), {row.db_amt, row.cr_amt});
        if (options_.with_balance && row.balance)
            line.at(balance_position, sign_of(*row.balance))
                .ending_at(balance_end, row.balance->abs().text(2));
        out_.line(line);
        // Added after the row is printed, so a C/F line always sums exactly the rows above it.
        totals_.add(row.db_amt, row.cr_amt);
        yes_one_printed_ = true;
    }

    const char* sign_of(Decimal balance) const {
        // A balance of 0 takes the positive sign here, and "Dr." below.
        if (holds_money_)
            return balance < 0 ? "(-)" : "(+)";
        return balance < 0 ? "Cr." : "Dr.";
    }

    void narration(const QString& text) {
        // Each piece ends with the code of the rows, so that the narrower narration does not set
        // the pitch of what follows.
        for (const QString& piece : narration_lines(text))
            out_.line(PrintLine{}.at(narration_position, more_condensed(piece) + headings_.xprn_code(out_)),
                      out_.setup().font.resized(-1));
        yes_one_printed_ = true;
    }

    /// Carries the totals over to a new page.
    void page_1_bal() {
        // The order matters: C/F closes the old page before next_page, and B/F needs the new
        // captions above it. The totals are not reset, so the closing block still sums the whole
        // account. Setting fir_date_ again repeats the date for a day that goes on over the break.
        bold_line(carried_columns.rule('-'));
        bold_line(carried_columns.with(captioned(bold("C/F")), totals_, Zero::Shown));
        bold_line(carried_columns.rule('='));
        next_page();
        headings_.each1pageprn(out_);
        bold_line(carried_columns.with(captioned(bold("B/F")), totals_, Zero::Shown));
        fir_date_ = true;
    }

    void closing_block() {
        const int room = options_.with_balance ? room_for_closing_with_balance : room_for_closing;
        // A text page needs 6 lines left, or 9 with balances. A drawn page breaks only if the
        // totals differ, because only then does print_closing_balance add its lines. The new page
        // gets headings but no column captions, as no rows follow.
        if (out_.is_text() ? out_.lines_left() <= room : totals_.differ() && out_.lines_left() < room) {
            next_page();
            out_.text_only();
        }
        constexpr int both_columns = 32;
        // One unbroken stroke over columns 47 to 78, where the rule at the end leaves a gap
        // between the two columns.
        out_.line(PrintLine{}.ending_at(amount_columns.credit_end, QString(both_columns, '-')));
        // A side of nothing is left blank beside one of something; an account of nothing posted totals 0.00
        // on both sides, not an empty line between its rules.
        const bool nothing = totals_.tot_dr == 0 && totals_.tot_cr == 0;
        out_.line(
            amount_columns.with({}, totals_, options_.with_balance || nothing ? Zero::Shown : Zero::Blank));
        print_closing_balance(out_, amount_columns, totals_);
        out_.line(amount_columns.rule('-'));
    }

    void next_page() {
        out_.new_page();
        headings_.prn1a_head(out_);
    }

    void bold_line(const PrintLine& line) { out_.line(line, out_.setup().font.bolded()); }

    Printout& out_;
    const Headings& headings_;
    const PrintOptions& options_;
    bool holds_money_;
    int last_page_;
    Totals totals_;
    bool fir_date_ = false;        ///< the day's date is still to be printed
    bool yes_one_printed_ = false; ///< a row or a narration has been printed
};

void make_room_for(Printout& out, const Headings& headings) {
    // The headings are run on a trial to learn their height, as it varies with the firm, title and
    // options. If they take 9 lines, 12 must be left, or the account starts on a new page.
    const int needed = out.measure([&](Printout& trial) {
        headings.prn1head(trial);
        headings.each1pageprn(trial);
    });
    if (out.lines_left() < needed + room_under_headings)
        out.new_page();
}

void end_account(Printout& out, bool continuous) {
    if (out.lines_left() > 0)
        out.text_only(Code::Normal);
    if (!continuous)
        out.new_page();
}

PrintLine summary_line(const QString& caption, const Totals& amounts, const QString& nature,
                       Decimal balance) {
    constexpr AmountColumns columns{.debit_end = 46, .credit_end = 62};
    PrintLine line = columns.with(caption, amounts, Zero::Shown);
    // An empty nature leaves out the balance as well as its side.
    if (!nature.isEmpty())
        line.at(64, nature).ending_at(82, figure(balance));
    return line;
}

} // namespace

LedgerPrint::LedgerPrint(Printout& out, const YearSettings& company, const PrintOptions& options)
    : out_(out), options_(options), top_margin_(company.inf.top_margin) {
    // Drawn pages are put out from the first.
    out.set_page_range({options.page_no_from, out.is_text() ? options.act_prn_from : 1, options.act_prn_end});
    // Asked for only after set_page_range, so that the chosen range is taken into account.
    last_page_ = out.last_page();
}

void LedgerPrint::prn_ledger(const Ledger& ledger, const PrintedAccount& account) {
    // The exchange stands first so that the flag is cleared whatever continuous says. The first
    // account therefore never follows on, and gets the firm's heading.
    const bool follows_on = !std::exchange(is_first_account_, false) && options_.continuous;
    Headings headings{options_,    account,     ledger.year,           printed_period(ledger, options_.range),
                      top_margin_, !follows_on, options_.reset_page_no};
    if (follows_on)
        make_room_for(out_, headings);
    // Must come after make_room_for, which may have turned the page. On a page still empty no
    // earlier account has shown the number, so this one does.
    headings.numbered = headings.numbered || out_.lines_used() == 0;
    if (options_.reset_page_no)
        out_.set_page_no(options_.page_no_from);
    // Tested after the number may have been reset, since a restarted count can bring the account
    // back within the range.
    if (out_.page_no() > last_page_)
        return;

    headings.prn1head(out_);
    headings.each1pageprn(out_);
    Body(out_, headings, ledger.holds_money(), last_page_)
        .print(prepare_print(ledger, options_.range, options_.with_items));
    end_account(out_, options_.continuous);
}

void LedgerPrint::prn_summary(const Ledger& ledger, DispType months, const PrintedAccount& account) {
    const PrintLine captions =
        PrintLine{"Month"}.ending_at(46, "Dr.Amount").ending_at(62, "Cr.Amount").ending_at(82, "Balance");
    const QString rule(captions.width(), '=');
    Headings{options_, account, ledger.year, printed_period(ledger, {}), top_margin_}.prn1head(out_);
    out_.line(code_of(style_for(captions.width(), out_.setup().page_width)) + captions);
    out_.line(rule);

    Totals totals;
    for (const MonthRow& month : ledger.months) {
        // Opening rows pass with either kind. Leaving out the kind not asked for keeps a ledger
        // that holds both months and half months from being added twice.
        if (month.disp_type != months && month.disp_type != DispType::Opening)
            continue;
        out_.line(summary_line(month.mon_name.trimmed() + month.ad_mon_nm.trimmed(),
                               {month.db_amt, month.cr_amt}, month.bal_amt == 0 ? "" : month.bal_nat,
                               month.bal_amt));
        totals.add(month.db_amt, month.cr_amt);
    }
    // Worked out from the sums, the opening included, and not taken from the last month's balance.
    const Decimal balance = totals.tot_dr - totals.tot_cr;
    out_.line(rule);
    out_.line(summary_line("Total", totals, balance > 0 ? "Dr." : "Cr.", balance.abs()) + Code::Normal);
}

} // namespace ledger

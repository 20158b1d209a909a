#include "ledger/output/confirmation.h"

#include "core/text.h"
#include "ledger/output/figures.h"
#include "ledger/output/print_copy.h"
#include "session/year.h"

namespace ledger {
namespace {

using namespace platform;

constexpr AmountColumns amount_columns{.debit_end = 94, .credit_end = 77};
constexpr int rule_width = 96;
constexpr int party_position = 43;
/// The party's side of the addresses, to the end of a line of 80.
constexpr int party_width = 38;
constexpr int signature_end = 80;

// The lines that must be left on a page, besides those of the posting at hand.
constexpr int room_before_row = 6;
constexpr int room_for_closing = 8;
constexpr int drawn_room_before_row = 3;

/// The report's font, smaller where the letter would run off the sheet.
Font letter_font(const Printout& out) {
    Font font = out.setup().font.bolded();
    if (!out.is_text() && out.setup().orientation == Orientation::Portrait)
        font.points = getwidth(rule_width, font).points;
    return font;
}

class Letter {
public:
    Letter(Printout& out, const YearSettings& company, const PrintedAccount& party)
        : out_(out), company_(company), party_(party) {}

    /// The two addresses, the subject and the introduction. `period` may be empty.
    void prn2head(Printout& out, const QString& period) const {
        print_top_margin(out, company_.inf.top_margin);
        out.text_only(Code::Normal);
        addresses(out);
        const PrintLine subject = "Subject :- Confirmation of Account for Assessment Year ";
        out.aligned(bold(PrintLine{}.at(8, subject)), times(11, true), Align::Left);
        if (!period.isEmpty())
            out.aligned(PrintLine{}.at(29, period), times(11, true), Align::Left);
        for (const char* line :
             {"Dear Sir/Madam,",
              "Given below is the details of your statement of Accounts as recorded in Our "
              "Books of Accounts",
              "for the above mentioned period."})
            out.aligned(line, Font{.family = "Arial", .points = 11}, Align::Left);
        each2pageprn(out);
    }

    void statement(const PrintCopy& copy) {
        totals_ = Totals::of_balance(copy.opening);
        if (copy.opening != 0)
            out_.line(amount_columns.with(captioned("Opening Balance"), totals_));
        for (const std::span<const PrintRow> day : copy.days())
            print_day(day);
        // A signature that ran over would head the next party's page, and push every later page down.
        const int needed = out_.measure([this](Printout& trial) { ending(trial); });
        if (out_.lines_left() < std::max(room_for_closing, needed)) {
            prn2a_head();
            out_.text_only();
        }
        ending(out_);
    }

private:
    void addresses(Printout& out) const {
        const Font larger = out.setup().font.resized(1);
        const auto side_by_side = [](const PrintLine& firm, const PrintLine& party) {
            return PrintLine{}.at(3, firm + " ").at(party_position, party);
        };
        Font plain = larger;
        plain.bold = false;
        out.line(PrintLine{"From : "}.at(party_position - 1, "To"), plain);
        // A name too long for its side of the page goes on over the lines below it, between words, and
        // the party's address follows it; the firm's side keeps its own lines.
        const std::vector<PrintLine> firm{bold(firm_name()), company_.inf.cadd1.trimmed(),
                                          company_.inf.cadd2.trimmed()};
        std::vector<PrintLine> party;
        for (const QString& piece : wrapped(party_.ledname.trimmed(), party_width))
            party.push_back(bold(piece));
        if (party.empty())
            party.emplace_back();
        party.insert(party.end(), {cut(party_.address1, party_width), party_.city_name});
        for (std::size_t row = 0; row < std::max(firm.size(), party.size()); ++row) {
            const PrintLine line = side_by_side(row < firm.size() ? firm[row] : PrintLine{},
                                                row < party.size() ? party[row] : PrintLine{});
            if (row < 2 || !is_blank(line.text()))
                out.line(line, larger);
        }
    }

    /// The captions of the columns. From here on a text printer prints condensed.
    static void each2pageprn(Printout& out) {
        out.rule(rule_width, Code::CondensedOn);
        out.line(PrintLine{"  Date"}.at(13, "Particulars").at(71, "Credit").at(89, "Debit"));
        out.rule(rule_width);
        out.text_only();
    }

    /// Starts a following page under its heading.
    void prn2a_head() {
        out_.new_page();
        print_top_margin(out_, company_.inf.top_margin);
        out_.text_only(Code::Normal);
        const QString heading = "Confirmation of Account to " + party_.ledname;
        const int blanks = (default_page_width - static_cast<int>(heading.size())) / 2;
        out_.aligned(PrintLine{}.at(blanks + 1, bold(heading)), times(10, true), Align::Left);
    }

    void print_day(std::span<const PrintRow> day) {
        if (out_.is_text() && out_.lines_left() <= room_before_row + day.front().lines_kept_together()) {
            prn2a_head();
            each2pageprn(out_);
        }
        fir_date_ = true;
        for (const PrintRow& row : day) {
            const int room = out_.is_text() ? room_before_row : drawn_room_before_row;
            if (out_.lines_left() < room + row.lines_kept_together())
                page_2_bal();
            print_row(row);
        }
        if (out_.lines_left() < room_for_closing)
            page_2_bal();
    }

    void print_row(const PrintRow& row) {
        PrintLine line = std::exchange(fir_date_, false) || row.show_date ? dmy_short(row.date) : QString();
        line.at(particular_position, row.is_continuation() ? cut(row.remark, 50) : cut(row.particular, 35));
        out_.line(amount_columns.with(line, {row.db_amt, row.cr_amt}));
        totals_.add(row.db_amt, row.cr_amt);
    }

    /// Carries the totals over to a new page.
    void page_2_bal() {
        out_.line(amount_columns.rule('-'));
        out_.line(amount_columns.with(captioned(bold("C/F")), totals_));
        out_.line(amount_columns.rule('='));
        prn2a_head();
        each2pageprn(out_);
        out_.line(amount_columns.with(captioned(bold("B/F")), totals_));
        fir_date_ = true;
    }

    /// The totals, the balance, the company's message and the signature.
    void ending(Printout& out) const {
        out.line(Code::CondensedOn + amount_columns.rule('-'));
        out.line(amount_columns.with({}, totals_));
        print_closing_balance(out, amount_columns, totals_);
        out.line(amount_columns.rule('='));
        out.text_only();
        for (const QString& line : wrapped(company_.ask.ac_cnf_bmes.trimmed(), rule_width))
            out.line(bold(line));
        out.text_only(Code::Normal);
        out.line(PrintLine{}.ending_at(signature_end, "For, " + bold(firm_name())));
        out.text_only();
    }

    QString firm_name() const { return company_.inf.prn_cname.trimmed(); }

    Printout& out_;
    const YearSettings& company_;
    const PrintedAccount& party_;
    Totals totals_;
    bool fir_date_ = false; ///< the day's date is still to be printed
};

QString period_text(const PrintOptions& options, const Ledger& ledger) {
    if (options.range.from.isNull() && options.range.to.isNull())
        return {};
    const Period period = printed_period(ledger, options.range);
    return dmy(period.from) + " to " + dmy(period.to);
}

} // namespace

void prn_confirmation(Printout& out, const YearSettings& company, const PrintOptions& options,
                      const Ledger& ledger, const PrintedAccount& party) {
    out.set_page_length(company.inf.page_len > 0 ? company.inf.page_len : default_page_length);
    out.set_font(letter_font(out));
    Letter letter(out, company, party);
    const auto heading = [&](Printout& page) { letter.prn2head(page, period_text(options, ledger)); };
    if (out.lines_used() > 0 && out.lines_left() < out.measure(heading) + room_for_closing)
        out.new_page();
    heading(out);
    letter.statement(prepare_print(ledger, options.range, options.with_items));
    if (out.is_text() || !options.continuous)
        out.new_page();
}

} // namespace ledger

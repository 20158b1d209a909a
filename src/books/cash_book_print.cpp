#include "books/cash_book_print.h"

#include "core/picture.h"

#include <initializer_list>
#include <map>

namespace books {
namespace {

using platform::bold;
using platform::Code;
using platform::double_width;
using platform::Font;
using platform::more_condensed;
using platform::PrintLine;
using posting::CashRow;

constexpr Picture entry_mask{"9,99,99,999.99"};
constexpr Picture total_mask{"99,99,99,999.99"};
constexpr int text_width = 79;
constexpr int debit_end = 63;
constexpr int credit_end = 79;
constexpr int narration_width = 55;
constexpr int narration_break_from = 45;
constexpr int longest_remark = 100;
constexpr int particular_width = 35;
/// Drawn pages keep this many lines for a day's closing block, five more than text pages: a drawn day has no
/// test of room at its start, so that a break at its first entry must still find room for the carried totals.
constexpr int drawn_closing_room = 13;
/// Double-width letters in more condensed pitch take this many columns each.
constexpr double title_pitch = 1.1765;

Font arial(int points) { return {.family = "Arial", .points = points}; }

/// A line of the body: the book's own row of print, or a narration under it.
struct PrintRow {
    bool entry = false;
    int sno = 0;
    QDate date;
    QString particular;
    Decimal db_amt;
    Decimal cr_amt;
    QString remark;
    int malong = 0; ///< lines that must stay with the row
    bool day_last = false;
};

/// The print rows of the book's rows from `first` on, day by day, until a day after `last`. A narration
/// counts with the first entry of its serial.
std::vector<PrintRow> print_rows(const std::vector<const CashRow*>& rows, size_t first, QDate last,
                                 bool counts_day_end) {
    std::vector<PrintRow> printed;
    std::map<int, size_t> entries;
    for (size_t at = first; at < rows.size();) {
        const QDate day = rows[at]->date;
        if (at != first && day > last)
            break;
        std::optional<size_t> current;
        for (; at < rows.size() && rows[at]->date == day; ++at) {
            const CashRow& row = *rows[at];
            if (row.show_date) {
                printed.push_back({.entry = true,
                                   .sno = row.sno,
                                   .date = row.date,
                                   .particular = row.particular,
                                   .db_amt = row.db_amt,
                                   .cr_amt = row.cr_amt});
                entries.try_emplace(row.sno, printed.size() - 1);
                current = printed.size() - 1;
            } else if (!row.particular.trimmed().isEmpty()) {
                printed.push_back(
                    {.sno = row.sno, .date = row.date, .remark = row.particular.left(longest_remark)});
                current = printed.size() - 1;
                if (const auto entry = entries.find(row.sno); entry != entries.end())
                    current = entry->second, ++printed[entry->second].malong;
            }
        }
        if (counts_day_end && current) {
            printed[*current].day_last = true;
            printed[*current].malong += 6;
        }
    }
    return printed;
}

/// The lines that a journal row keeps on its page: those of its voucher that follow it, so that the lines of
/// a voucher and its narration, which follows its last line, are not parted by a page foot.
int kept_with(const std::vector<PrintRow>& printed, size_t at) {
    if (!printed[at].entry)
        return 0;
    int following = 0;
    for (size_t next = at + 1; next < printed.size() && printed[next].sno == printed[at].sno &&
                               printed[next].date == printed[at].date;
         ++next)
        ++following;
    return following;
}

/// The place in the shown rows where a print of the range begins: the first row of the first day of the
/// range that has one, or without a from date the first row (after the opening row). None past the end.
size_t first_printed(const std::vector<const CashRow*>& rows, Period range, bool skip_opening) {
    if (range.from.isNull())
        return skip_opening && !rows.empty() && rows.front()->opening ? 1 : 0;
    for (size_t at = 0; at < rows.size(); ++at)
        if (rows[at]->date >= range.from)
            return rows[at]->date <= range.to ? at : rows.size();
    return rows.size();
}

/// The first of the days that is set.
QDate first_valid(std::initializer_list<QDate> days) {
    for (const QDate day : days)
        if (day.isValid())
            return day;
    return {};
}

/// The headings and page breaks that the cash book and the journal share.
class BookPages {
public:
    BookPages(platform::Printout& out, const YearSettings& company, const BookPrintOptions& options,
              bool journal)
        : out_(out), company_(company), options_(options),
          journal_(journal), range_{first_valid({options.range.from, options.shown.from, company.inf.finyr}),
                                    first_valid({options.range.to, options.shown.to, company.inf.finyr1})} {
        out.set_page_range(options.pages);
    }

    Period range() const { return range_; }
    bool stopped() const { return stopped_; }
    int last_page() const { return out_.last_page(); }

    void first_heading() { heading(true); }

    /// Ends the page; false when that was the last one to lay out.
    bool next_page() {
        out_.new_page();
        stopped_ = out_.page_no() > out_.last_page();
        if (stopped_)
            return false;
        heading(false);
        column_heading();
        return true;
    }

    /// The column headings under every page heading. A drawn page takes the heads of the printed page, whose
    /// "Debit" and "Credit" end with the figures under them; its preview shows the page that prints.
    void column_heading() {
        out_.rule(text_width);
        if (out_.is_text() && out_.setup().to_printer)
            out_.line(double_width(more_condensed(
                PrintLine{}.at(2, "Date").at(12, "Particulars").at(50, "Debit").at(62, "Credit"))));
        else if (out_.is_text())
            out_.line(PrintLine{}.at(2, "Date").at(10, "Particulars").at(56, "Debit").at(71, "Credit"));
        else
            out_.line(PrintLine{}.at(2, "Date").at(13, "Particulars").at(59, "Debit").at(74, "Credit"));
        out_.rule(text_width);
        out_.blank();
    }

    /// Text: fills the last page, or adds a few lines when it is full.
    void fill_last_page(int when_full) {
        if (!out_.is_text())
            return;
        out_.blank(out_.lines_left() > 0 ? out_.lines_left() : when_full);
    }

private:
    void heading(bool first) {
        top_margin(first);
        if (first && out_.setup().heading.firm_name)
            firm();
        const bool to_printer = out_.is_text() && out_.setup().to_printer;
        const auto titled = [&](const QString& text, const Font& font) {
            if (text.trimmed().isEmpty())
                return;
            const PrintLine line = journal_ ? bold(more_condensed(text.trimmed()))
                                            : double_width(more_condensed(text.trimmed()));
            out_.centred(to_printer ? line : PrintLine(text.trimmed()), font, title_pitch);
        };
        titled(options_.title, arial(12));
        titled(options_.sub_title, arial(first ? 9 : 12));
        if (first)
            titled("F.Y. " + QString::number(company_.inf.finyr.year()) + " - " +
                       QString::number(company_.inf.finyr1.year()),
                   arial(9));
        date_and_page();
    }

    void top_margin(bool first) {
        const int margin = company_.inf.top_margin;
        for (int line = 0; line < std::max(margin, 2); ++line) {
            const bool with_code = first && (margin > 0 || line == 0);
            out_.text_only(with_code ? PrintLine(Code::Normal) : PrintLine());
        }
        if (!out_.is_text())
            out_.blank(margin > 0 ? margin : 2);
    }

    void firm() {
        const platform::Firm& firm = out_.setup().firm;
        const bool to_printer = out_.is_text() && out_.setup().to_printer;
        const PrintLine name = journal_ ? bold(more_condensed(firm.name)) : double_width(firm.name);
        if (!out_.is_text())
            out_.blank();
        out_.centred(to_printer ? name : PrintLine(firm.name), platform::times(14), to_printer ? 2 : 1);
        if (!out_.is_text())
            out_.blank();
        for (const QString& line : firm.address)
            out_.centred(line, arial(9));
    }

    void date_and_page() {
        const QString dates = dmy(range_.from) + " to " + dmy(range_.to);
        const QString page = "Page No. " + QString::number(out_.page_no()).rightJustified(4);
        if (!out_.is_text()) {
            if (options_.date_range)
                out_.centred(dates, arial(10));
            if (options_.page_no)
                out_.aligned(page, {.family = "Courier New", .points = 10}, platform::Align::Right);
            return;
        }
        if (!options_.date_range && !options_.page_no)
            return;
        PrintLine line = options_.date_range ? out_.centre(dates) : PrintLine();
        if (options_.page_no)
            line = line.trimmed_right().at(66, page);
        out_.line(line);
    }

    platform::Printout& out_;
    const YearSettings& company_;
    const BookPrintOptions& options_;
    bool journal_;
    Period range_;
    bool stopped_ = false;
};

QString blank_or(const Picture& mask, Decimal amount) {
    return amount == 0 ? QString() : mask.format(amount);
}

/// Two amounts ending under the debit and the credit columns.
PrintLine amounts(PrintLine line, const QString& debit, const QString& credit) {
    return line.ending_at(debit_end, debit).ending_at(credit_end, credit);
}

PrintLine rule_line(char mark) {
    const QString rule(15, mark);
    return amounts({}, rule, rule);
}

void narration_lines(platform::Printout& out, const QString& remark) {
    Font smaller = out.setup().font.resized(-1);
    smaller.bold = false;
    for (const QString& text : wrap_narration(remark.trimmed()))
        out.line(PrintLine(QString(12, ' ')) + more_condensed(text), smaller);
}

/// The cash book's days, each between the balance brought in and its closing balance.
class CashPages {
public:
    CashPages(platform::Printout& out, const YearSettings& company, const BookPrintOptions& options)
        : out_(out), options_(options), pages_(out, company, options, false) {}

    void print(const posting::CashBook& book) {
        std::vector<const CashRow*> shown;
        for (const CashRow& row : book.rows)
            if (row.show_it)
                shown.push_back(&row);
        const Period range = pages_.range();
        const size_t first = first_printed(shown, options_.range, book.r_op_bal != 0);
        std::vector<PrintRow> rows;
        if (first < shown.size()) {
            const CashRow& start = *shown[first];
            balance_ = start.balance + start.cr_amt - start.db_amt;
            rows = print_rows(shown, first, range.to, true);
        }

        pages_.first_heading();
        pages_.column_heading();
        for (size_t at = 0; at < rows.size();) {
            size_t end = at;
            while (end < rows.size() && rows[end].date == rows[at].date)
                ++end;
            if (!print_day(rows, at, end))
                return;
            at = end;
            if (at < rows.size())
                out_.blank();
        }
        pages_.fill_last_page(5);
    }

private:
    bool print_day(const std::vector<PrintRow>& rows, size_t from, size_t end) {
        const PrintRow& opening = rows[from];
        const int room = opening.day_last ? opening.malong : std::min(opening.malong, 3);
        if (out_.is_text() && out_.lines_left() <= room + 4 && !pages_.next_page())
            return false;
        first_date_ = true;
        if (balance_ != 0) {
            out_.line(amounts(date_part(rows[from].date).at(11, "Opening Balance"),
                              balance_ > 0 ? entry_mask.format(balance_) : QString(),
                              balance_ < 0 ? entry_mask.format(-balance_) : QString()));
        }
        day_dr_ = balance_ > 0 ? balance_ : Decimal();
        day_cr_ = balance_ < 0 ? -balance_ : Decimal();
        for (size_t at = from; at < end; ++at) {
            const PrintRow& row = rows[at];
            if (out_.lines_left() <= std::min(row.malong, 3) + 6 && !page_bal())
                return false;
            if (row.entry) {
                out_.line(amounts(date_part(row.date).at(11, row.particular.left(particular_width)),
                                  blank_or(entry_mask, row.db_amt), blank_or(entry_mask, row.cr_amt)));
                day_dr_ += row.db_amt;
                day_cr_ += row.cr_amt;
                balance_ += row.db_amt - row.cr_amt;
            }
            if (options_.with_narration && !row.remark.trimmed().isEmpty())
                narration_lines(out_, row.remark);
        }
        const int next = end < rows.size() ? std::min(rows[end].malong, 3) : 0;
        if (out_.lines_left() < next + (out_.is_text() ? 6 + 2 : drawn_closing_room) && !page_bal())
            return false;
        closing_block();
        return true;
    }

    /// The date on the first line of a day and of a page.
    PrintLine date_part(QDate date) {
        return std::exchange(first_date_, false) ? PrintLine(date.toString("dd/MM/yy")) : PrintLine();
    }

    void closing_block() {
        const int before = out_.lines_used();
        out_.line(rule_line('-'));
        out_.line(amounts({}, total_mask.format(day_dr_), total_mask.format(day_cr_)));
        if (day_dr_ != day_cr_) {
            const bool debit = day_dr_ > day_cr_;
            const QString difference = total_mask.format((day_dr_ - day_cr_).abs());
            PrintLine caption = PrintLine{}.at(11, debit ? "Dr.  Closing Balance" : "Cr.  Closing Balance");
            out_.line(caption.ending_at(debit ? credit_end : debit_end, bold(difference)),
                      out_.setup().font.bolded());
            out_.line(rule_line('-'));
            const QString larger = total_mask.format(std::max(day_dr_, day_cr_));
            out_.line(amounts({}, larger, larger));
        }
        out_.line(rule_line('='));
        // The block takes the room of its longest form, so that every day breaks alike.
        if (out_.is_text())
            out_.set_lines_used(before + 6);
    }

    /// Carries the day's running totals over a page break. False when that page was the last to lay out.
    bool page_bal() {
        out_.line(rule_line('-'));
        out_.line(carried("C/F"));
        out_.line(rule_line('='));
        if (!pages_.next_page())
            return false;
        first_date_ = true;
        out_.line(carried("B/F"));
        return true;
    }

    PrintLine carried(const char* caption) const {
        return amounts(PrintLine{}.at(11, bold(caption)), total_mask.format(day_dr_),
                       total_mask.format(day_cr_));
    }

    platform::Printout& out_;
    const BookPrintOptions& options_;
    BookPages pages_;
    Decimal balance_; ///< before the day, then after each entry
    Decimal day_dr_;
    Decimal day_cr_;
    bool first_date_ = true;
};

} // namespace

QStringList wrap_narration(const QString& narration) {
    const QString text = narration.left(longest_remark);
    if (text.size() <= narration_width)
        return {text};
    const qsizetype blank = text.lastIndexOf(' ', narration_width - 1);
    if (blank + 1 >= narration_break_from)
        return {text.left(blank + 1), text.mid(blank + 1)};
    return {text.left(narration_width) + '-', text.mid(narration_width)};
}

void print_cash_book(platform::Printout& out, const posting::CashBook& book, const YearSettings& company,
                     const BookPrintOptions& options) {
    CashPages(out, company, options).print(book);
}

void print_journal_book(platform::Printout& out, const std::vector<CashRow>& rows,
                        const YearSettings& company, const BookPrintOptions& options) {
    BookPages pages(out, company, options, true);
    std::vector<const CashRow*> shown;
    for (const CashRow& row : rows)
        shown.push_back(&row);
    const size_t first = first_printed(shown, options.range, false);
    const Period range = pages.range();
    std::vector<PrintRow> printed;
    if (first < shown.size())
        printed = print_rows(shown, first, range.to, false);

    pages.first_heading();
    pages.column_heading();
    const bool bold_entries = out.setup().font.bold;
    bool first_date = true;
    for (size_t at = 0; at < printed.size() && !pages.stopped(); ++at) {
        const PrintRow& row = printed[at];
        first_date = first_date || at == 0 || printed[at - 1].date != row.date;
        if (out.lines_left() <= std::min(kept_with(printed, at), 3) + 5) {
            if (out.page_no() + 1 > pages.last_page())
                break;
            out.line(Code::Normal + PrintLine(QString(74, ' ') + "Contd."), out.setup().font.bolded());
            if (!pages.next_page())
                break;
            first_date = true;
        }
        if (row.entry) {
            PrintLine line =
                std::exchange(first_date, false) ? PrintLine(row.date.toString("dd/MM/yy")) : PrintLine();
            line = amounts(line.at(11, row.particular.left(particular_width)),
                           blank_or(entry_mask, row.db_amt), blank_or(entry_mask, row.cr_amt));
            out.line(bold_entries && out.is_text() ? bold(line) : line);
        }
        if (options.with_narration && !row.remark.trimmed().isEmpty())
            narration_lines(out, row.remark);
        if (at + 1 < printed.size() && printed[at + 1].date != row.date)
            out.blank();
    }
    out.line(PrintLine(QString(48, ' ') + QString(15, '-') + ' ' + QString(15, '-')));
    pages.fill_last_page(1);
}

void save_book_print_choices(db::Connection& db, bool firm_name, bool with_narration) {
    db.exec("UPDATE ac_dbf SET comp_printed = ?, jrnl_reg_prn_narr = ?", {firm_name, with_narration});
}

} // namespace books

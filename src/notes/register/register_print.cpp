/*
 * Lays the register's rows out on paper and builds a workbook from the same rows. Both take their
 * columns from `shown_of`, so the type and the chosen party decide them in one place. The paper
 * layout writes a full heading on the first page and a shorter one on later pages, checks the room
 * left before each row, and ends with the count and the total. Text output carries printer codes
 * for its letter sizes, while other output is given fonts. The widths in `joined`, `printed_width`
 * and the total line depend on one another and must change together.
 */
#include "notes/register/register_print.h"

#include "core/dates.h"
#include "core/picture.h"
#include "platform/canvas.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "session/year.h"

#include <cmath>

namespace notes::returns_register {

namespace {

using namespace platform;

// The length of the ruled lines, whatever columns are printed; the rows may be shorter or longer.
constexpr int width = 79;
constexpr Picture amount_picture("99,99,999.99");

/// The columns that a type and a chosen party print.
struct Shown {
    bool party = true;
    bool status = false;
    bool documents = true;
};

// Goes by the party's name, not by `criteria.ledcode`: a blank name means every party and brings
// in the party column, while a given name is printed once in the first heading instead.
Shown shown_of(const PrintChoices& choices) {
    const Type type = choices.criteria.type;
    return {.party = choices.party.trimmed().isEmpty(),
            .status = type == Type::All,
            .documents = type != Type::Pending};
}

// A count of 34.5 gives 34 blanks; a negative count, from a text too long to centre, gives none.
QString spaces(double count) { return QString(std::max(0, static_cast<int>(std::floor(count))), u' '); }

/// An 80-column line centred: 40 less half its length, the fraction dropped.
QString centred_text(const QString& text) { return spaces(40 - text.size() / 2.0) + text; }

/// The columns of a row or of the heading, two blanks apart.
QString joined(const Shown& shown, const QString& date, const QString& party, const QString& ref,
               const QString& amount, const QString& status, const QString& doc_date, const QString& doc_no,
               const QString& nature) {
    // Leaving a part out also leaves out its two blanks, so the columns after it move left in the
    // heading and the rows alike.
    QStringList parts{cell(date, 8)};
    if (shown.party)
        parts << cell(party, 35);
    parts << cell(ref, 7) << cell(amount, 12, Align::Right);
    if (shown.status)
        parts << cell(status, 8);
    if (shown.documents)
        parts << cell(doc_date, 8) << cell(doc_no, 10);
    parts << cell(nature, 10);
    return parts.join("  ");
}

// Serves one print run. It keeps references to the printout, the choices and the firm, which must
// outlive it.
class RegisterLayout {
public:
    RegisterLayout(Printout& out, const PrintChoices& choices, const YearSettings& firm)
        : out_(out), choices_(choices), firm_(firm), shown_(shown_of(choices)),
          // Every party's lines are too wide for normal letters.
          condensed_(out.is_text() && shown_.party) {}

    void print(const std::vector<Listed>& rows) {
        first_heading();
        Decimal total;
        for (const Listed& row : rows) {
            // With three lines left a row still fits and leaves two, for the closing rule and the
            // total.
            if (out_.lines_left() <= 2) {
                out_.new_page();
                next_heading();
            }
            out_.line(wrapped(PrintLine(joined(
                shown_, dmy_short(row.date), row.ledname.left(35), row.ref_no.left(7),
                amount_picture.format(row.amount), row.status,
                row.doc_date.isValid() ? dmy_short(row.doc_date) : QString(), row.doc_no, row.prg_from))));
            total += row.amount;
        }
        // The closing rule and the total are not counted.
        const int used = out_.lines_used();
        out_.rule(width);
        // The padding ends where the reference column ends, so that the total stands under the
        // amounts: 8 + 2 + 35 + 2 + 7 = 54 with the party, 8 + 2 + 7 = 17 without it.
        const QString count =
            (QString::number(rows.size()) + " Records").leftJustified(shown_.party ? 54 : 17);
        PrintLine total_line = PrintLine(count + "  " + amount_picture.in_full(total).rightJustified(12));
        out_.line(condensed_ ? Code::CondensedOn + total_line : total_line);
        // Puts the count back to its value before the rule and the total, so the blank lines below
        // are reckoned without them.
        out_.set_lines_used(used);
        if (out_.is_text())
            out_.blank(out_.lines_left() > 0 ? out_.lines_left() : 5);
    }

private:
    // Condensed letters are switched on and off around a single line, which leaves the rules
    // between in normal letters.
    PrintLine wrapped(const PrintLine& line) const {
        return condensed_ ? Code::CondensedOn + line + Code::CondensedOff : line;
    }

    // A margin of 3 gives three lines; zero or less falls back to two. Only the first page sends
    // the code for normal letters here.
    void top_margin(bool with_codes) {
        const int margin = firm_.inf.top_margin;
        if (margin > 0) {
            for (int line = 0; line < margin; ++line)
                with_codes ? out_.text_only(Code::Normal) : out_.text_only();
            if (!out_.is_text())
                out_.blank(margin);
            return;
        }
        with_codes ? out_.text_only(Code::Normal) : out_.text_only();
        out_.text_only();
        if (!out_.is_text())
            out_.blank(2);
    }

    void title() {
        const QString title = choices_.title.trimmed();
        if (title.isEmpty())
            return;
        // The blanks precede the codes and so keep their normal width. A title of 19 letters gives
        // 19 * 1.1765 = 22.35, raised to 23; 40 - 11.5 leaves 28 blanks.
        if (out_.setup().to_printer)
            out_.aligned(spaces(40 - std::ceil(title.size() * 1.1765) / 2) + Code::DoubleOn +
                             Code::MoreCondensedOn + title + Code::DoubleOff + Code::MoreCondensedOff,
                         Font{.family = "Arial", .points = 12}, Align::Centre);
        else
            out_.aligned(centred_text(title), Font{.family = "Arial", .points = 12}, Align::Centre);
    }

    void period() {
        const Period year = firm_.period();
        const QDate from = choices_.criteria.from.isValid() ? choices_.criteria.from : year.from;
        const QDate to = choices_.criteria.to.isValid() ? choices_.criteria.to : year.to;
        const QString dates = dmy(from) + " to " + dmy(to);
        const QString page = "Page No. " + Picture("9999").format(out_.page_no());
        if (out_.is_text()) {
            // The page number starts after column 65: 65 + 9 for its label + 4 digits = 78, inside
            // the rule of 79.
            out_.line(PrintLine(centred_text(dates).leftJustified(65) + page));
            return;
        }
        out_.aligned(dates, Font{.family = "Arial", .points = 10}, Align::Centre);
        out_.beside(page, Font{.family = "Courier New", .points = 10}, Align::Right);
    }

    void column_heading() {
        out_.rule(width);
        // The captions pass through `joined` and `wrapped` like the rows, which keeps them over
        // their columns for any choice of type and party.
        out_.line(wrapped(PrintLine(joined(shown_, " Date   ", "Party     " + QString(25, u' '), "Ref.No.",
                                           "      Amount", " Status ", "Doc.Date", "Doc.No.   ", "Nature"))));
        out_.rule(width);
        // The block counts a line more than it writes.
        if (out_.is_text())
            out_.set_lines_used(out_.lines_used() + 1);
    }

    void first_heading() {
        top_margin(true);
        if (!choices_.company_printed) {
            const QString name = firm_.inf.prn_cname.trimmed();
            // Double-width letters take two columns, so half the printed width is the number of
            // letters: 16 letters fill 32 columns and get 24 blanks.
            if (out_.setup().to_printer)
                out_.aligned(spaces(40 - name.size()) + double_width(PrintLine(name)), times(14),
                             Align::Centre);
            else
                out_.aligned(centred_text(name), times(14), Align::Centre);
            for (const QString& line : {firm_.inf.cadd1, firm_.inf.cadd2, firm_.inf.cadd3, firm_.inf.ccity})
                if (!line.trimmed().isEmpty())
                    out_.aligned(centred_text(line.trimmed()), Font{.family = "Arial", .points = 9},
                                 Align::Centre);
        }
        title();
        period();
        // All adds no line at all, whereas Partial, Received and NotSettled add an empty one, so
        // the first heading differs in height by type.
        switch (choices_.criteria.type) {
        case Type::All: break;
        case Type::Settled: out_.line("Settled Returns"); break;
        case Type::Pending: out_.line("Pending Returns"); break;
        default: out_.line({}); break;
        }
        if (!shown_.party)
            out_.line("For Party:" + choices_.party.trimmed());
        column_heading();
    }

    // Later pages leave out the firm, the type and the party, which stand on the first page only.
    void next_heading() {
        top_margin(false);
        title();
        period();
        column_heading();
    }

    Printout& out_;
    const PrintChoices& choices_;
    const YearSettings& firm_;
    Shown shown_;
    // Must stay declared after `shown_`: members are initialised in the order of declaration, and
    // this one reads `shown_.party`.
    bool condensed_;
};

} // namespace

// Adds up the widths that `joined` writes. All types and parties give 41 + 37 + 10 + 22 = 110;
// pending returns of one party give 41.
int printed_width(const PrintChoices& choices) {
    const Shown shown = shown_of(choices);
    // Date, reference, amount and the nature's eight letters.
    int width = 8 + 2 + 7 + 2 + 12 + 2 + 8;
    if (shown.party)
        width += 35 + 2;
    if (shown.status)
        width += 8 + 2;
    if (shown.documents)
        width += 8 + 2 + 10 + 2;
    return width;
}

void register_print(Printout& out, const std::vector<Listed>& rows, const PrintChoices& choices,
                    const YearSettings& firm) {
    RegisterLayout(out, choices, firm).print(rows);
}

Workbook register_workbook(const std::vector<Listed>& rows, const PrintChoices& choices,
                           const YearSettings& firm) {
    const Shown shown = shown_of(choices);
    // Sorts a copy, so the caller's order stays as it was; returns of the same date keep the order
    // they came in.
    std::vector<Listed> by_date = rows;
    std::ranges::stable_sort(by_date, {}, &Listed::date);
    std::vector<SheetField<Listed>> fields{{"Date", [](const Listed& row) { return ' ' + dmy(row.date); }}};
    if (shown.party) {
        fields.push_back({"Party", [](const Listed& row) { return row.ledname.trimmed(); }});
        fields.push_back({"Address", [](const Listed& row) { return row.address.trimmed(); }});
    }
    fields.push_back({"Amount", &Listed::amount, amount_format});
    if (shown.status)
        fields.push_back({"Status", [](const Listed& row) { return row.status; }});
    if (shown.documents) {
        fields.push_back({"Doc.Date", [](const Listed& row) { return dmy(row.doc_date); }});
        fields.push_back({"Doc.No.", [](const Listed& row) { return row.doc_no.trimmed(); }});
    }
    const QString font = firm.ac.excel_font.trimmed();
    Workbook book{.sheet_name = "RETURN STATUS",
                  .firm_name = firm.inf.prn_cname.trimmed(),
                  .title = firm.inf.cadd1.trimmed(),
                  .headings = {{"TIN(VAT) : " + firm.inf.tin_vat, true}, {"Return to Company Status", true}},
                  .merge_width = 4,
                  .title_row_height = 25.5,
                  .font = font.isEmpty() ? "Courier New" : font,
                  .points = 11};
    book.fill<Listed>(by_date, fields);
    return book;
}

} // namespace notes::returns_register

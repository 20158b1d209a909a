/*
 * Lays out tax declarations for chosen parties as lines of fixed-length pages and, when asked, as
 * rows of a workbook. compose_declarations() hands the input to a Composer, which walks the
 * statement's parties in order, passes over those unticked or without amounts, and gives each of
 * the rest a number, its forms, its sale statement and its supplier list, as the options ask.
 * Printed lines go through put(), whose count decides where pages turn; workbook rows are gathered
 * apart and don't follow that count. A printer code for the type's width holds from line to line
 * until another code ends it. The two readers at the end fetch the party details and the suppliers
 * that the input carries.
 */
#include "reports/declarations/forms.h"

#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"

#include <algorithm>
#include <unordered_set>

namespace reports {

namespace {

using platform::bold;
using platform::CellLook;
using platform::CellValue;
using platform::Code;
using platform::FreeCell;
using platform::FreeRow;
using platform::PrintLine;

// Three panes and the two bars between them make 3 * 31 + 2 = 95 characters, the length of the
// dashed lines above and below the form.
constexpr int pane_width = 31;
// The lengths of these pictures are part of the layout: the amount's 10 characters, the tax's 9
// and the total's 11 match the column widths in rule(), so a changed picture needs changed
// columns.
constexpr Picture serial_picture{"9999"};
constexpr Picture book_picture{"999"};
constexpr Picture sale_picture{"99,99,999.99"};
constexpr Picture amount_picture{"9999999.99"};
constexpr Picture tax_picture{"999999.99"};
constexpr Picture total_picture{"99999999.99"};
constexpr char excel_font[] = "Courier New";

// A negative count gives an empty text, so a caller may pass a difference of widths as it comes.
QString blanks(int count) { return QString(std::max(count, 0), u' '); }
QString dashes(int count) { return QString(std::max(count, 0), u'-'); }

/// A text at exactly `width` characters: cut or padded.
QString fit(const QString& text, int width) { return pad_right(cut(text, width), width); }

/// A line cut or padded to `width` characters; its codes stay.
PrintLine fit(const PrintLine& line, int width) {
    return line.width() >= width ? line.cut(width) : line + PrintLine(blanks(width - line.width()));
}

/// A text too long for its room, on two lines: up to its last blank, then the word after it; when that
/// first part is still too long, the first `room` characters and the rest.
std::pair<QString, QString> split(const QString& text, int room) {
    // For a room of 31, "ABC MEDICAL AGENCIES PRIVATE LIMITED" gives "ABC MEDICAL AGENCIES
    // PRIVATE" (28 characters) and "LIMITED". A text without a blank stays whole in the first part
    // and leaves the second empty, unless it is longer than the room.
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.lastIndexOf(u' ');
    QString first = blank < 0 ? trimmed : trimmed.left(blank).trimmed();
    QString second = blank < 0 ? QString() : trimmed.mid(blank + 1).trimmed();
    // The cut starts again from the whole text, so it may fall inside a word. The second part
    // isn't limited here; panes() cuts it to the pane when it is printed.
    if (first.size() > room) {
        first = trimmed.left(room);
        second = trimmed.mid(room).trimmed();
    }
    return {first, second};
}

// Trimming comes before the cut, so blanks around the text neither use up the width nor push it
// off centre.
QString centred(const QString& text, int width) { return pad_centre(cut(text.trimmed(), width), width); }

// An invalid date becomes eight blanks, the width of the date column, so what follows on the line
// keeps its place.
QString day_text(QDate day) { return day.isValid() ? dmy_short(day) : blanks(8); }

/// Joins the firm's address parts into at most two lines of 79 characters. A later part goes back to the
/// first line where it still fits there, and is left out where it fits neither.
std::vector<QString> firm_address(const DeclaringFirm& firm) {
    // The address parts are taken in order, and each goes to the first line if it fits.
    // full_width_form() prints the result, and address_lines() counts it to foresee the form's
    // length, so both must come from this one method.
    constexpr int room = 79;
    std::vector<QString> lines;
    const QString first = firm.cadd1.trimmed();
    QString line1 = first, line2;
    const auto join = [](const QString& line, const QString& part) {
        return line.isEmpty() ? part : line + ", " + part;
    };
    const QString second = firm.cadd2.trimmed();
    if (!second.isEmpty()) {
        // The 1 is the blank that full_width_form() prints before the line, and the 2 is the comma
        // and blank that join() adds: parts of 40 and 36 characters come to 79 and still share a
        // line. With no first part the second takes its place, whatever its length.
        if (line1.isEmpty() || 1 + line1.size() + 2 + second.size() <= room)
            line1 = join(line1, second);
        else
            line2 = second;
    }
    for (const QString& part : {firm.cadd3.trimmed(), firm.ccity.trimmed()}) {
        if (part.isEmpty())
            continue;
        // With 70 characters on the first line and an empty second, a city of 12 would make 70 + 2
        // + 12 = 84, so it opens the second line, where join() adds no comma. A shorter part after
        // it may still go to the first.
        if (join(line1, part).size() <= room)
            line1 = join(line1, part);
        else if (join(line2, part).size() <= room)
            line2 = join(line2, part);
    }
    // Empty lines are left out, so a firm without an address gives an empty list and the form has
    // no gap there.
    for (const QString& line : {line1, line2})
        if (!line.isEmpty())
            lines.push_back(line);
    return lines;
}

// The default of 11 columns spans the whole sheet: two groups of five bill columns, from 0 and
// from 6, with an empty column between them.
FreeRow text_row(const QString& text, int across = 11, CellLook look = {.points = 11}, bool centre = false) {
    return {{{.column = 0,
              .value = text,
              .across = across,
              .look = look,
              .font = excel_font,
              .centred = centre}}};
}

/// A bill's values in the statement.
struct BillValues {
    // When the tax isn't shown, `tax` stays zero and `amount` includes it; see values_of().
    Decimal amount, tax, final_amt;
};

// Serves for one run: run() moves the result out at its end. The members hold the page's position
// and the current party, so the layout methods must be called in the order in which their lines
// are to stand.
class Composer {
public:
    // The members are set in the order of their declaration, and per_line_ reads three_pane_, so
    // that order must stay. Three panes force one bill a line because groups() repeats it three
    // times. The lower limit of 1 keeps `count % per_line_` from dividing by zero. Tax figures
    // need forms as well as the tax option.
    explicit Composer(const DeclarationInput& input)
        : in_(input), options_(input.options), firm_(input.firm),
          tax_shown_(options_.with_forms && options_.with_tax),
          three_pane_(options_.style == FormStyle::ThreePane),
          per_line_(three_pane_ ? 1 : std::max(options_.bills_a_line, 1)) {}

    // The serials start one below the wanted number because handle() raises them before use: a
    // first serial of 101 is stored as 100 and printed as 101.
    DeclarationRun run() {
        serial_ = options_.serial - 1;
        book_ = options_.book;
        book_serial_ = options_.book_serial - 1;
        last_document_ = last_document();
        // The set serves only to test membership. Parties come in the statement's order, not in
        // the order they were ticked, and a code ticked twice doesn't print a party twice.
        const std::unordered_set<int> ticked(in_.ticked.begin(), in_.ticked.end());
        for (const DeclaredParty& party : in_.statement.parties)
            if (ticked.contains(party.ledcode))
                handle(party);
        // The paper stops at the top of a page, where the next print begins.
        drop_opening();
        complete_page();
        // After the move the Composer's result is spent, so run() can't be called a second time.
        return std::move(run_);
    }

private:
    void handle(const DeclaredParty& party) {
        // A party without details still gets its form, with its code recorded and its name,
        // address and tax number empty.
        const auto found = in_.details.find(party.ledcode);
        party_ = found != in_.details.end() ? found->second : DeclaredPartyDetails{.ledcode = party.ledcode};
        sales_ = party.sale_total;
        credits_ = party.cn_total;
        // The credit total counts by its size, so sales of 500 with credits of -500 come to 1000
        // and the party is kept, where a plain sum would drop it. The return stands before the
        // counters, so a party without amounts uses up no serial number.
        if ((sales_ + credits_.abs()).is_zero())
            return;
        // Each party's form begins a page, also where the last party's form left it open for a statement.
        drop_opening();
        complete_page();
        ++serial_;
        // One number serves all copies of a party's form. If the last form was number forms_a_book
        // of book 7, this one becomes number 1 of book 8; serial_ runs on through the books.
        if (++book_serial_ > forms_a_book) {
            book_serial_ = 1;
            ++book_;
        }
        // The three-pane form holds its three copies side by side and is printed once, while the
        // full-width form is printed once for each copy, with the statement after each.
        if (three_pane_) {
            if (options_.with_forms)
                three_pane_form();
            if (options_.with_sale_statement)
                sale_statement(party.ledcode);
        } else {
            full_width_copies(party.ledcode);
            complete_page();
        }
        // Cleared only after a party has been printed, since full_width_form() reads it to leave
        // out the page break before the workbook's first form. Parties passed over above don't
        // clear it.
        first_party_ = false;
        if (options_.with_forms && options_.with_suppliers)
            supplier_list();
        // The record is kept only when forms are printed, and carries the same numbers and totals
        // as the paper, so the two can be matched later.
        if (options_.with_forms)
            run_.declarations.push_back({.msno = serial_,
                                         .book_no = book_,
                                         .serial = book_serial_,
                                         .ledcode = party.ledcode,
                                         .datefrom = in_.statement.period.from,
                                         .dateto = in_.statement.period.to,
                                         .bill_amt = sales_,
                                         .cn_amt = credits_});
    }

    // The page.

    void put(const PrintLine& line) {
        // Lines must be added here and not straight to run_.lines, because every page decision
        // rests on count_ agreeing with them. No page is turned here: callers test the room left.
        run_.lines.push_back(line);
        ++count_;
    }

    void complete_page() {
        // put() may have carried the count past one page, so only the part on the last page
        // matters: five lines over a full page leave 5, and the rest of that page is filled. A
        // page that is exactly full gives 0 and gains no lines.
        count_ %= declaration_page_lines;
        while (count_ > 0 && count_ < declaration_page_lines)
            put({});
        count_ = 0;
        opening_ = 0;
    }

    /// Ends the page and begins the next with empty lines.
    void next_page(int empty_lines) {
        complete_page();
        for (int line = 0; line < empty_lines; ++line)
            put({});
        // Must be set after the empty lines are put, as complete_page() clears it. While it equals
        // count_, nothing has been printed on the new page.
        opening_ = count_;
    }

    /// Takes back the empty lines that opened a page on which nothing followed them.
    void drop_opening() {
        // After next_page(3) both counts are 3, so the three lines are removed and the paper is
        // again at the top of a page. One printed line makes it 4 against 3, and the page stays.
        // Calling this before complete_page() matters: otherwise the empty opening would be filled
        // up to a whole blank page.
        if (count_ == 0 || count_ != opening_)
            return;
        run_.lines.resize(run_.lines.size() - static_cast<std::size_t>(count_));
        count_ = 0;
        opening_ = 0;
    }

    /// The same pane three times, joined by bars.
    void panes(const PrintLine& pane) { panes(pane, pane, pane); }
    // Each pane is cut or padded to 31 characters before it is joined, so a text that is too long
    // loses its end but can't push the bars aside.
    void panes(const PrintLine& first, const PrintLine& second, const PrintLine& third) {
        put(fit(first, pane_width) + "|" + fit(second, pane_width) + "|" + fit(third, pane_width));
    }

    // The three-pane form.

    void three_pane_form() {
        // Elite sets twelve characters to the inch, so the 95 characters take just under eight
        // inches; Pica's ten would need nine and a half. This form goes to paper only and adds no
        // workbook rows. It doesn't test for the page's end, so it relies on handle() having begun
        // a new page.
        put(Code::CondenseEnd + Code::Elite + PrintLine(dashes(3 * pane_width + 2)));
        panes(blanks(11) + "Form D XI" + blanks(11));
        panes("Sl No.-" + bold(serial_picture.format(serial_)) + blanks(20));
        panes("   Form of declaration under   ");
        panes("   section 15(5) of the Bihar  ");
        panes("   Value Added Tax Act, 2005.  ");
        panes("       (See rule 19(3A))       ");
        // The panes take different texts here and in the two lines below, which tell apart the
        // seller's copy, the one for the return and the buyer's.
        panes(blanks(10) + "COUNTERFOIL" + blanks(10), blanks(12) + "ORIGINAL" + blanks(11),
              blanks(11) + "DUPLICATE" + blanks(11));
        panes("(To be retained by the selling ", "(To be appended to the return  ",
              "    (To be retained by the     ");
        panes("            dealer)            ", "   by the purchasing dealer)   ",
              "      purchasing dealer)       ");
        panes("Book No." + book_picture.format(book_) + blanks(3) + "Serial No." +
              serial_picture.format(book_serial_) + blanks(3));
        panes(blanks(pane_width));
        const QString name = firm_.prn_cname.trimmed();
        // "I/We " takes 5 of the pane's 31 characters, which leaves 26 for the name on the same
        // line.
        if (name.size() <= 26) {
            panes("I/We " + bold(fit(firm_.prn_cname, 35).left(26)));
        } else {
            panes("I/We" + blanks(27));
            // A longer name gets a line of its own in condensed type, where 35 characters fit. The
            // line goes straight to put(), since panes() would cut each part at 31 characters.
            // Every part returns to Elite before its bar, so the bars keep their usual width; the
            // last part needs no blanks, as nothing stands after it.
            const PrintLine condensed =
                " " + (Code::Pica + Code::Condense) + PrintLine(fit(firm_.prn_cname, 35));
            const PrintLine wide = condensed + blanks(9) + (Code::Elite + Code::CondenseEnd);
            // Condensed letters take less room, so the line is longer than its panes look.
            put(wide + "|" + wide + "|" + condensed + (Code::Elite + Code::CondenseEnd));
        }
        // Empty parts take no line, so the form's length changes with the firm's details.
        for (const QString& part : {firm_.cadd1, firm_.cadd2, firm_.cadd3})
            if (!part.trimmed().isEmpty())
                panes(" " + fit(part, 30));
        if (!firm_.ccity.trimmed().isEmpty())
            panes(" " + fit(firm_.ccity, 30));
        if (!firm_.bus_style.trimmed().isEmpty())
            panes(" " + fit(firm_.bus_style, 20) + blanks(10));
        panes(" (Name and style of Business), ");
        panes("Taxpayer identification No.    ");
        panes(fit(firm_.tin_vat, 11) + " hereby declare that");
        panes("I/We have sold medicine        ");
        panes("(goods) the details whereof    ");
        panes("are given below to M/s.        ");
        party_lines();
        panes("(full address)bearing Tax payer");
        panes("identification No. " + fit(party_.tin_vat, 11) + " ");
        panes("Period (Quarter):              ");
        // Two dates of 8 and " to " make 20 characters, which leaves 11 of the pane for the label;
        // an empty label is replaced by blanks.
        const QString label = quarter_label(in_.statement.period);
        panes(day_text(in_.statement.period.from) + " to " + day_text(in_.statement.period.to) +
              (label.isEmpty() ? blanks(11) : fit(label, 11)));
        panes("Gross value of goods sold      ");
        panes(bold("Rs." + sale_picture.format(sales_)) + blanks(16));
        panes("Debit Notes issued: Rs.        ");
        panes("Credit Notes: Rs." + amount_picture.format(credits_) + blanks(4));
        for (const char* text : {"(Attach herewith a detailed and", "signed statement mentioning the",
                                 "serial number of the document  ", "issued,date of its issue,amount",
                                 "for which issued and amount of ", "tax involved separately in     ",
                                 "respect of the applicable      ", "applicable invoices or debit   ",
                                 "notes or credit notes, as the  ", "case may be)                   "})
            panes(text);
        put({});
        for (const char* text : {"2.I/We further declare that the", "goods were subjected to tax on ",
                                 "their maximum retail price at  ", "the point of sale in Bihar by  ",
                                 "me/us/ by M/s (as per encl.)   ", "(Name and style) bearing       ",
                                 "Taxpayer Identification No.    "})
            panes(text);
        panes(blanks(pane_width));
        panes(blanks(pane_width));
        panes("   Signature and status of the ");
        panes("person signing the declaration.");
        panes("       Place : " + fit(firm_.place, 15) + " ");
        panes("       Date  :                 ", "        Date  :                ",
              "        Date  :                ");
        put(dashes(3 * pane_width + 2));
        // Leaves a page open for the sale statement. If none is printed, the next drop_opening()
        // finds nothing after the two empty lines and takes them back.
        next_page(2);
    }

    /// Rows 21 to 24 of the three-pane form: the party's name, address and city.
    void party_lines() {
        // Takes from two lines, for a short name and a city, up to seven, when the name and both
        // address lines are each split in two.
        const QString name = party_.ledname.trimmed();
        const bool name_on_one = name.size() <= pane_width;
        if (name_on_one) {
            panes(bold(fit(party_.ledname, 35).left(pane_width)));
        } else {
            const auto [first, second] = split(name, pane_width);
            panes(first);
            panes(second);
        }
        const QString address1 = party_.address1.trimmed();
        if (!address1.isEmpty()) {
            // "of " takes 3 of the pane's 31 characters, which leaves 28. The second half of a
            // split address has no such prefix.
            constexpr int room = 28;
            if (address1.size() <= room) {
                panes("of " + fit(address1, room));
            } else {
                const auto [first, second] = split(address1, room);
                panes("of " + fit(first, room));
                panes(second);
            }
        }
        const QString address2 = party_.address2.trimmed();
        if (!address2.isEmpty()) {
            if (address2.size() <= pane_width) {
                panes(address2);
            } else {
                const auto [first, second] = split(address2, pane_width);
                panes(first);
                panes(second);
            }
        }
        const QString city = party_.city_name.trimmed();
        // "of " stands before the city only when there is no first address line to carry it and
        // the name took one line. The city's line is printed even when it is empty.
        panes(name_on_one && address1.isEmpty() ? "of " + city : city);
    }

    // The full-width copies.

    int address_lines() const { return static_cast<int>(firm_address(firm_).size()); }

    // A number of copies below 1 counts as 1. With forms switched off the loop still runs, and
    // prints the statement once for each copy.
    void full_width_copies(int ledcode) {
        for (int copy = 1; copy <= std::max(options_.copies, 1); ++copy) {
            if (options_.with_forms) {
                // full_width_form() puts 32 lines for a copy with a caption, besides the firm's
                // address, so two address lines make 34. A line added to the form must be added
                // here too, or a copy may run over the page's end.
                const int needed = 32 + address_lines();
                // The first copy needs no new page in the first case because handle() has already
                // begun one. In the second case a copy follows on the same page as long as it fits
                // there whole.
                const bool new_page =
                    options_.each_copy_on_new_page ? copy > 1 : count_ + needed > declaration_page_lines;
                if (new_page)
                    next_page(1);
                full_width_form(copy);
                // The statement opens with six lines: a code line, two for the party and three for
                // the column heads. Near the page's end it starts on a new page, so that its heads
                // aren't parted from the first bills.
                if (count_ + 7 >= declaration_page_lines)
                    next_page(3);
            }
            if (options_.with_sale_statement)
                sale_statement(ledcode);
        }
    }

    // Each text is given twice, to put() for the paper and to excel() for the workbook. Printer
    // codes and the empty lines go to the paper alone, so the two must be changed together but
    // needn't match row for row.
    void full_width_form(int copy) {
        const Period period = in_.statement.period;
        put({});
        put(blanks(31) + (Code::BoldOn + Code::Widen) + "Form D XI" + (Code::WidenEnd + Code::BoldOff));
        // Each form starts a new sheet page except the first copy of the first party printed,
        // where a break would leave an empty page in front.
        excel({.cells = {{.column = 0,
                          .value = QString("Form DXI"),
                          .across = 11,
                          .look = {.points = 16, .bold = true},
                          .font = excel_font,
                          .centred = true}},
               .page_break_before = !(first_party_ && copy == 1)});
        put("Sl No.-" + bold(serial_picture.format(serial_)));
        excel(text_row("Sl No.-" + serial_picture.format(serial_), 1));
        put("Form of declaration under section 15(5) of the Bihar Value Added Tax Act, 2005.");
        excel(text_row("Form of declaration under section 15(5) of the Bihar Value Added Tax Act, 2005.", 11,
                       {.points = 11}, true));
        put(blanks(31) + "(See rule 19(3A))");
        excel(text_row("(See rule 19(3A))", 11, {.points = 11}, true));
        static const std::pair<int, const char*> captions[] = {
            {8, "ORIGINAL - To be appended to the return by the purchasing dealer"},
            {14, "DUPLICATE - To be retained by the purchasing dealer"},
            {15, "COUNTERFOIL - To be retained by the selling dealer"}};
        // Copies are counted from 1 and the table from 0. The limit keeps a fourth copy from
        // reading past the table; such a copy has no caption and is one line shorter.
        if (copy <= 3) {
            const auto& [indent, caption] = captions[copy - 1];
            put(blanks(indent) + bold(caption));
            excel(text_row(caption));
        }
        put({});
        put(" Book No." + bold(book_picture.format(book_)) + blanks(50) + "Serial No." +
            bold(serial_picture.format(book_serial_)) + " ");
        excel({.cells = {{.column = 0,
                          .value = " Book No." + book_picture.format(book_),
                          .across = 2,
                          .look = {.points = 11},
                          .font = excel_font},
                         {.column = 9,
                          .value = "Serial No." + QString::number(book_serial_),
                          .across = 2,
                          .look = {.points = 11},
                          .font = excel_font}}});
        put({});
        const QString name = firm_.prn_cname.trimmed();
        const QString style = firm_.bus_style.trimmed();
        // Without a business style the name alone is bold; with one, name and style are printed
        // together in plain type.
        const PrintLine declarer =
            style.isEmpty() ? "I/We " + bold(name) : PrintLine("I/We " + name + ", " + style);
        // The words in brackets are set in the narrower Elite to save room on the line, and Pica
        // must come back at once, as the lines below rely on it.
        put(declarer + Code::Elite + " (Name and style of Business)" + Code::Pica);
        excel(text_row(style.isEmpty() ? " I/We " + name + " (Name and style of Business)"
                                       : "I/We " + name + ", " + style + " (Name and style of Business)"));
        for (const QString& line : firm_address(firm_)) {
            put(" " + line);
            excel(text_row(line));
        }
        const QString tin =
            " Taxpayer identification No. " + firm_.tin_vat.trimmed() + " hereby declare that ";
        put(tin);
        excel(text_row(tin));
        const QString sold = " I/We have sold medicine (goods) the details whereof are given below to ";
        put(sold);
        excel(text_row(sold));
        const QString party = party_.ledname.trimmed();
        const QString address = party_.address1.trimmed();
        // Without a first address line the city moves up into its place, and the next line then
        // leaves it out, so it is printed once either way. The second address line isn't used in
        // this form.
        const QString where = address.isEmpty() ? party_.city_name.trimmed() : address;
        put("M/s " + bold(party) + " of " + where);
        excel(text_row(" M/s " + party + " of " + where));
        const QString bearing =
            " (full address) bearing Tax payer identification No." + party_.tin_vat.trimmed();
        put(address.isEmpty() ? PrintLine(bearing) : PrintLine(party_.city_name.trimmed() + bearing));
        excel(text_row(address.isEmpty() ? bearing : " " + party_.city_name.trimmed() + bearing));
        put({});
        const QString label = quarter_label(period);
        const QString dates = day_text(period.from) + " to " + day_text(period.to);
        put("Period (Quarter): " + dates + (label.isEmpty() ? PrintLine() : bold(label)));
        excel(text_row(" Period (Quarter): " + dates + label));
        put(" * Gross value of goods sold : " + bold("Rs." + sale_picture.format(sales_)));
        excel(text_row(" * Gross value of goods sold : Rs." + sale_picture.format(sales_)));
        // Totals are kept for sales and credit notes only, so this caption is printed without a
        // figure.
        put(" * Debit Notes issued        : " + bold("Rs."));
        excel(text_row(" * Debit Notes issued        : Rs."));
        put(" * Credit Notes              : " + bold("Rs." + amount_picture.format(credits_)));
        excel(text_row(" * Credit Notes              : Rs." + amount_picture.format(credits_)));
        for (const char* text :
             {" (Attach herewith a detailed and signed statement mentioning the serial number",
              " of the document issued,date of its issue,amount for which issued and amount ",
              " of tax involved separately in respect of the applicable invoices or debit ",
              " notes or credit notes, as the case may be) "}) {
            put(text);
            excel(text_row(text));
        }
        put({});
        for (const char* text :
             {"2.I/We further declare that the goods were subjected to tax on their maximum ",
              " retail price at the point of sale in Bihar by me/us/ by M/s (as per encl.)   ",
              " (Name and style) bearing Taxpayer Identification No."}) {
            put(text);
            excel(text_row(text));
        }
        put({});
        put({});
        const QString place =
            " Place : " + fit(firm_.place, 15) + blanks(20) + " Signature and status of the ";
        put(place);
        excel(text_row(place));
        const QString date = " Date  :  " + blanks(35) + "person signing the declaration";
        put(date);
        excel(text_row(date));
        put({});
    }

    // The sale statement.

    bool shows_column(int column) const {
        // Column 2 is the amount and 3 the tax; number, date and final amount are always shown.
        // rule() and column_titles() ask here, while bill_group(), totals_line() and the workbook
        // test the same two options themselves and must stay in step.
        return column == 2 ? options_.with_basic : column == 3 ? options_.with_tax : true;
    }

    /// The groups of a statement line: the same three times with 3 blanks between them, or side by side
    /// with 5 blanks after each.
    QString groups(const QString& group, int count) const {
        // The three-pane style ignores `count`. The 5 blanks used otherwise must equal those that
        // statement_kind() adds after each bill, or bills drift away from their heads.
        if (three_pane_)
            return group + blanks(3) + group + blanks(3) + group;
        QString line;
        for (int i = 0; i < count; ++i)
            line += group + blanks(5);
        return line;
    }

    QString rule(QChar joint) const {
        // The widths of number, date, amount, tax and final amount as bill_group() prints them;
        // the amount's 11 are its picture's 10 and a blank. With both optional columns, a group is
        // 48 characters and four joints, 52 in all.
        static constexpr int widths[] = {10, 8, 11, 9, 10};
        QStringList parts;
        for (int column = 0; column < 5; ++column)
            if (shows_column(column))
                parts << dashes(widths[column]);
        return parts.join(joint);
    }

    QString column_titles() const {
        static const char* titles[] = {"Bill No.  ", "  Date  ", "    Amount ", "    Tax  ", "Final Amt."};
        QStringList parts;
        for (int column = 0; column < 5; ++column)
            if (shows_column(column))
                parts << titles[column];
        return parts.join(u'|');
    }

    void column_heading(bool with_excel) {
        const QString top = groups(rule(u'-'), per_line_);
        // Two full groups with their blanks make 2 * 57 = 114 characters, too many for an
        // eight-inch line in Pica. The code isn't ended here, so the bills below are condensed
        // too, until sale_statement() ends it.
        put(per_line_ > 1 ? Code::Condense + PrintLine(top) : PrintLine(top));
        put(groups(column_titles(), per_line_));
        put(groups(rule(u'+'), per_line_));
        // The heading repeated on a new paper page passes false. A workbook row added there could
        // come between two bills that share a row, and excel_bill() would then put the second into
        // the heading's row.
        if (!with_excel || !options_.to_workbook)
            return;
        constexpr CellLook ruled{.points = 11, .rule_above = true, .rule_below = true};
        FreeRow row;
        const auto add_group = [&](int from) {
            int column = from;
            row.cells.push_back(
                {.column = column++, .value = QString("Bill No.  "), .look = ruled, .font = excel_font});
            row.cells.push_back(
                {.column = column++, .value = QString("Date"), .look = ruled, .font = excel_font});
            if (options_.with_basic)
                row.cells.push_back(
                    {.column = column++, .value = QString("Amount"), .look = ruled, .font = excel_font});
            if (options_.with_tax)
                row.cells.push_back(
                    {.column = column++, .value = QString("Tax"), .look = ruled, .font = excel_font});
            row.cells.push_back(
                {.column = column, .value = QString("Final Amt"), .look = ruled, .font = excel_font});
        };
        // Column 6 is where excel_bill() puts every second bill, so the two numbers must agree.
        add_group(0);
        if (!three_pane_ && per_line_ > 1)
            add_group(6);
        excel(std::move(row));
    }

    void statement_heading() {
        const QString name = party_.ledname;
        if (!three_pane_) {
            put("To, " + fit(name, 35));
            excel(text_row("To, " + fit(name, 35), 1));
            put("    TIN (VAT) : " + party_.tin_vat.trimmed());
            excel(text_row("    TIN (VAT) : " + party_.tin_vat.trimmed(), 1));
            return;
        }
        const auto thrice = [](const QString& text) { return text + text + text; };
        put({});
        if (options_.with_forms) {
            // A third of the line is 32 characters in Elite, about 2.67 inches, or 26 in Pica, 2.6
            // inches, so the centred texts stay under each other although the type changes between
            // lines.
            put(Code::Elite + PrintLine(thrice(centred(firm_.prn_cname, 32))) + Code::Pica);
            put(thrice(centred("TIN (VAT) : " + firm_.tin_vat.trimmed(), 26)));
        }
        put(thrice(centred(options_.heading, 26)));
        put(thrice(
            centred(day_text(in_.statement.period.from) + " - " + day_text(in_.statement.period.to), 26)));
        put(Code::Elite + PrintLine(thrice(centred("To, " + name.left(28).trimmed(), 32))) + Code::Pica);
        if (!party_.address1.trimmed().isEmpty())
            put(thrice(centred(party_.address1.left(26), 26)));
        put(thrice(centred(party_.city_name, 26)));
        // Elite is left on here for the columns that follow; sale_statement() goes back to Pica
        // after the last of them.
        put(PrintLine(thrice(centred("TIN (VAT) : " + party_.tin_vat.trimmed(), 26)).trimmed()) +
            Code::Elite);
    }

    BillValues values_of(const DeclaredDocument& document) const {
        Decimal amount, tax;
        for (const Decimal& basic : document.basic)
            amount += basic;
        for (const Decimal& part : document.tax)
            tax += part;
        // A document with a basic value of 1000 and tax of 125 gives an amount of 1000 and tax of
        // 125 when the tax is shown, otherwise 1125 and zero. The final amount is taken from the
        // document as it is and not worked out again.
        if (!tax_shown_)
            return {amount + tax, Decimal{}, document.final_amt};
        return {amount, tax, document.final_amt};
    }

    QString bill_group(const DeclaredDocument& document, const BillValues& values) const {
        QStringList parts{fit(document.ref_no, 10), day_text(document.date)};
        if (options_.with_basic)
            parts << amount_picture.format(values.amount) + " ";
        // A zero tax, or one that isn't shown, leaves nine blanks rather than nothing, so the
        // final amount stays in its column.
        if (options_.with_tax)
            parts << (tax_shown_ && !values.tax.is_zero() ? tax_picture.format(values.tax) : blanks(9));
        parts << amount_picture.format(values.final_amt);
        return parts.join(u'|');
    }

    QString totals_line(const BillValues& totals) const {
        // The 20 blanks stand for the number, the date and their two joints: 10 + 1 + 8 + 1. The
        // total's picture fills all 11 characters of the amount column, one digit more than a bill
        // has, so it adds no blank after it.
        QString line = blanks(20);
        if (options_.with_basic)
            line += total_picture.format(totals.amount);
        if (options_.with_tax)
            line += " " + (tax_shown_ ? tax_picture.format(totals.tax) : blanks(9));
        line += " " + amount_picture.format(totals.final_amt);
        if (three_pane_)
            return line + blanks(3) + line + blanks(3) + line;
        return line;
    }

    // Sales come first and credit notes after them, each with its own totals. The codes at both
    // ends bring back plain Pica, whatever the form before or the columns here have set.
    void sale_statement(int ledcode) {
        put(Code::Pica + Code::CondenseEnd);
        statement_heading();
        column_heading(true);
        const auto documents = in_.statement.of(ledcode);
        for (const DeclaredKind kind : {DeclaredKind::Sale, DeclaredKind::CreditNote})
            statement_kind(kind, documents);
        put(Code::Pica + Code::CondenseEnd);
    }

    void statement_kind(DeclaredKind kind, const std::vector<const DeclaredDocument*>& documents) {
        if (kind == DeclaredKind::CreditNote && !credits_.is_zero()) {
            const PrintLine title = bold("Cr.Note Detail") + blanks(36);
            put(three_pane_ ? title + blanks(3) + title + blanks(3) + title : title);
            excel(text_row("Cr.Note Detail", 1));
        }
        BillValues totals;
        int count = 0;
        QString pending;
        int first_row = 0, last_row = 0;
        // The list holds both kinds, so the other kind is passed over in each pass. A document
        // with a final amount of zero is neither printed nor counted, so it leaves no gap among
        // bills that share a line.
        for (const DeclaredDocument* document : documents) {
            if (document->kind != kind)
                continue;
            if (!document->final_amt.is_zero()) {
                const BillValues values = values_of(*document);
                ++count;
                totals.amount += values.amount;
                totals.tax += values.tax;
                totals.final_amt += values.final_amt;
                const QString group = bill_group(*document, values);
                // With two bills a line and three bills, the first two complete a line at count 2,
                // and the third waits in `pending` until the loop is over.
                if (per_line_ > 1) {
                    pending += group + blanks(5);
                    if (count % per_line_ == 0) {
                        put(pending);
                        pending.clear();
                    }
                } else {
                    put(groups(group, 1));
                }
                excel_bill(*document, values, count, first_row, last_row);
            }
            // The last document is known by its address, so of() must return pointers to the same
            // stored documents each time; after it no page is turned, as no further bill would
            // come under the new heading. Elsewhere the columns are closed with a rule and go on
            // overleaf, while the totals run on. A half-filled line goes along to the new page.
            if (document != last_document_ && count_ + 5 >= declaration_page_lines) {
                put(groups(rule(u'-'), per_line_));
                next_page(2);
                column_heading(false);
            }
        }
        if (!pending.isEmpty())
            put(pending);
        // A kind without bills prints neither rule nor totals, but still takes the empty line
        // below.
        if (!totals.final_amt.is_zero()) {
            put(groups(rule(u'-'), per_line_));
            put(totals_line(totals));
            excel_totals(first_row, last_row);
        }
        put({});
    }

    void excel_bill(const DeclaredDocument& document, const BillValues& values, int count, int& first_row,
                    int& last_row) {
        if (!options_.to_workbook)
            return;
        // `count` starts at 1: an odd bill opens a row and an even one joins it from column 6.
        // With 40 rows already there, bill 1 makes row 41, bill 2 shares it and bill 3 makes row
        // 42. The size after adding is the row's number as formulas count it, from 1. No other row
        // may be added between the two bills.
        if (count % 2 == 1) {
            run_.book.free_rows.emplace_back();
            last_row = static_cast<int>(run_.book.free_rows.size());
            if (count == 1)
                first_row = last_row;
        }
        FreeRow& row = run_.book.free_rows.back();
        int column = count % 2 == 1 ? 0 : 6;
        const CellLook plain{.points = 11};
        // The column moves on with each value added, so a column that is switched off leaves no
        // gap and the later ones move left.
        const auto add = [&](CellValue value, const QString& format = {}) {
            row.cells.push_back({.column = column++,
                                 .value = std::move(value),
                                 .look = plain,
                                 .format = format,
                                 .font = excel_font});
        };
        add(document.ref_no);
        add(" " + day_text(document.date));
        if (options_.with_basic)
            add(values.amount, platform::amount_format);
        if (options_.with_tax)
            add(tax_shown_ && !values.tax.is_zero() ? values.tax : Decimal{}, platform::amount_format);
        add(values.final_amt, platform::amount_format);
    }

    void excel_totals(int first_row, int last_row) {
        // A first row of 0 means that no bill was written, so there is no range to add up.
        if (!options_.to_workbook || first_row == 0)
            return;
        FreeRow row{{{.column = 0,
                      .value = QString("Total"),
                      .look = {.points = 11, .bold = true},
                      .font = excel_font}}};
        for (const char* column : {"C", "D", "E"}) {
            // Six letters on is the same column of the second group: C goes with I, D with J and E
            // with K. For rows 41 to 42 the first formula is "=SUM(C41:C42)+SUM(I41:I42)". The
            // result is worked out here too and stored with the formula.
            const QString own = QString(column), other = QChar(own[0].unicode() + 6);
            const QString text = QString("=SUM(%1%2:%1%3)+SUM(%4%2:%4%3)")
                                     .arg(own, QString::number(first_row), QString::number(last_row), other);
            row.cells.push_back(
                {.column = own[0].unicode() - 'A',
                 .value = platform::Formula{text, sum_of(own[0].unicode() - 'A', first_row, last_row)},
                 .look = {.points = 11, .bold = true, .rule_above = true, .rule_below = true},
                 .format = platform::amount_format,
                 .font = excel_font});
        }
        excel(std::move(row));
    }

    /// What the formula of a total row comes to: a column and the one six to its right, over the rows.
    Decimal sum_of(int column, int first_row, int last_row) const {
        // Rows are numbered from 1 and stored from 0. Cells are looked up by their column and not
        // by position, because a row with a single bill has no second group; cells that hold text
        // are passed over.
        Decimal sum;
        for (int number = first_row; number <= last_row; ++number)
            for (const FreeCell& cell : run_.book.free_rows[static_cast<std::size_t>(number - 1)].cells)
                if (cell.column == column || cell.column == column + 6)
                    if (const auto* figure = std::get_if<Decimal>(&cell.value))
                        sum += *figure;
        return sum;
    }

    // Searches from the back, since the last parties may have no documents. Gives null when there
    // are none at all, and then statement_kind() finds no match.
    const DeclaredDocument* last_document() const {
        for (auto party = in_.statement.parties.rbegin(); party != in_.statement.parties.rend(); ++party) {
            const auto documents = in_.statement.of(party->ledcode);
            if (!documents.empty())
                return documents.back();
        }
        return nullptr;
    }

    // The supplier list.

    void supplier_list() {
        // The list begins a page of its own. After a three-pane form without a statement this
        // first takes back the lines that form left open.
        drop_opening();
        complete_page();
        put(centred(firm_.prn_cname, 79));
        const QString tin = "TIN (VAT) : " + firm_.tin_vat.trimmed();
        put(centred(tin, 79));
        const QString title = "List of Parties from whom purchases have been made";
        put(title);
        if (options_.to_workbook) {
            excel({});
            excel({});
            excel({.cells = {{.column = 0,
                              .value = firm_.prn_cname.trimmed(),
                              .across = 11,
                              .look = {.points = 14, .bold = true},
                              .font = excel_font,
                              .centred = true}},
                   .page_break_before = true});
            excel(text_row(tin, 11, {.points = 11}, true));
            excel(text_row(title, 11, {.points = 11}, true));
            constexpr CellLook ruled{.points = 11, .bold = true, .rule_above = true, .rule_below = true};
            excel({{{.column = 0,
                     .value = QString("Name of The Party"),
                     .across = 4,
                     .look = ruled,
                     .font = excel_font},
                    {.column = 4,
                     .value = QString("Address of The Party"),
                     .across = 5,
                     .look = ruled,
                     .font = excel_font},
                    {.column = 9,
                     .value = QString("TIN (VAT)"),
                     .across = 2,
                     .look = ruled,
                     .font = excel_font}}});
        }
        // The widths follow from the rows below: 3 digits, ". " and 35 of the name make 40; a
        // blank and 50 of the address make 51; a blank and 11 of the tax number make 12.
        const QString top = dashes(40) + "-" + dashes(51) + "-" + dashes(12);
        put((Code::Pica + Code::Condense) + PrintLine(top));
        put("Name of The Party" + blanks(23) + "|" + " Address of The Party" + blanks(30) + "|" +
            " TIN (VAT)  ");
        put(dashes(40) + "+" + dashes(51) + "+" + dashes(12));
        int number = 0;
        for (const MrpSupplier& supplier : in_.suppliers) {
            QString address = supplier.address1.trimmed();
            // has_city says whether the ledger's city was found. Without it the address stands
            // alone, with no comma after it.
            if (supplier.has_city)
                address += (address.isEmpty() ? "" : ", ") + supplier.city_name.trimmed();
            // Cut or padded to exactly 50, so the bar after it stays under the one in the heading.
            address = address.size() > 50 ? address.left(50) : pad_right(address, 50);
            ++number;
            put(book_picture.format(number) + ". " + fit(supplier.ledname, 35) + "|" + " " + address + "|" +
                " " + supplier.tin_vat);
            if (options_.to_workbook) {
                const CellLook small{.points = 10};
                const CellLook ruled_left{.points = 10, .rule_left = true};
                excel({{{.column = 0,
                         .value = book_picture.format(number) + ". " + supplier.ledname.trimmed(),
                         .across = 4,
                         .look = small,
                         .font = excel_font},
                        {.column = 4,
                         .value = " " + address,
                         .across = 5,
                         .look = ruled_left,
                         .font = excel_font},
                        {.column = 9,
                         .value = supplier.tin_vat,
                         .across = 2,
                         .look = ruled_left,
                         .font = excel_font}}});
            }
            // Near the page's end the table is closed with a rule and goes on under a short title,
            // without its column heads; the numbering runs on. The workbook rows aren't affected.
            if (count_ + 4 >= declaration_page_lines) {
                put(top);
                next_page(3);
                put(blanks(33) + "Party List");
            }
        }
        put(top);
        put(Code::Pica + Code::CondenseEnd);
        complete_page();
    }

    // Tests the option here so that the layout methods can pass their rows freely. excel_bill()
    // adds its rows directly and makes the same test itself.
    void excel(FreeRow row) {
        if (options_.to_workbook)
            run_.book.free_rows.push_back(std::move(row));
    }

    // References into the caller's input, which must outlive the Composer.
    const DeclarationInput& in_;
    const DeclarationOptions& options_;
    const DeclaringFirm& firm_;
    const bool tax_shown_;
    const bool three_pane_;
    const int per_line_;
    DeclarationRun run_;
    // The party in hand, with its totals: set at the start of handle() and read by the layout
    // methods, so none of them may run before it.
    DeclaredPartyDetails party_;
    Decimal sales_, credits_;
    // The numbers of the current form; between parties, those last used.
    int serial_ = 0, book_ = 0, book_serial_ = 0;
    int count_ = 0;   ///< lines on the current page
    int opening_ = 0; ///< of them, the empty lines that began it
    bool first_party_ = true;
    const DeclaredDocument* last_document_ = nullptr;
};

struct PartyRow {
    int ledcode = 0;
    QString ledname, address1, address2, city_name, tin_vat;
};
// Names and order here match the columns of the query in read_party_details(), including the alias
// city_name; a change to one needs the other.
DB_ROW(PartyRow, ledcode, ledname, address1, address2, city_name, tin_vat)

struct SupplierRow {
    QString ledname, address1, city_name, tin_vat;
    // Takes the result of an SQL comparison, 0 or 1, which read_mrp_suppliers() turns into a bool.
    int has_city = 0;
};
DB_ROW(SupplierRow, ledname, address1, city_name, tin_vat, has_city)

} // namespace

// The Composer is a temporary that lasts to the end of its statement, so its references to `input`
// hold. The sheet's name and direction are set even when no workbook was asked for and the book
// has no rows.
DeclarationRun compose_declarations(const DeclarationInput& input) {
    DeclarationRun run = Composer(input).run();
    run.book.sheet_name = "STATEMENT";
    run.book.landscape = false;
    return run;
}

std::unordered_map<int, DeclaredPartyDetails> read_party_details(db::Connection& db,
                                                                 const std::vector<int>& codes) {
    std::unordered_map<int, DeclaredPartyDetails> details;
    // The left join keeps a party whose city isn't on file, and COALESCE turns the missing name
    // into an empty text. A code without a ledger is simply absent from the result, which handle()
    // allows for.
    db.each<PartyRow>(
        "SELECT l.ledcode, l.ledname, l.address1, l.address2, COALESCE(c.city_name, '') AS city_name, "
        "l.tin_vat FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code WHERE l.ledcode IN (?)",
        {db::list(codes)}, [&](const PartyRow& row) {
            details.emplace(row.ledcode, DeclaredPartyDetails{row.ledcode, row.ledname, row.address1,
                                                              row.address2, row.city_name, row.tin_vat});
        });
    return details;
}

std::vector<MrpSupplier> read_mrp_suppliers(db::Connection& db) {
    std::vector<MrpSupplier> suppliers;
    // EXISTS lists a supplier once however many of its purchases match, where a join would repeat
    // it for each. The order by code fixes the numbers that supplier_list() gives. has_city is
    // read from the joined row, as an empty name alone couldn't tell a missing city from one
    // without a name.
    db.each<SupplierRow>(
        "SELECT l.ledname, l.address1, COALESCE(c.city_name, '') AS city_name, l.tin_vat, "
        "c.city_code IS NOT NULL AS has_city FROM led_dbf l "
        "LEFT JOIN city c ON c.city_code = l.city_code WHERE l.org_group IN ('31', '32') AND EXISTS "
        "(SELECT 1 FROM bpurchase p WHERE p.ledcode = l.ledcode AND p.inv_type <> 'G' AND "
        "p.vat_on = 'M') ORDER BY l.ledcode",
        {}, [&](const SupplierRow& row) {
            suppliers.push_back({row.ledname, row.address1, row.city_name, row.tin_vat, row.has_city != 0});
        });
    return suppliers;
}

} // namespace reports

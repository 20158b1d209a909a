/*
 * Prints one note on a Printout, which is either a text page or a drawn one; out.is_text() picks
 * between the two where they differ. note_print reads the header, lines and tax links before it
 * prints anything, then calls the block functions in the order in which the page reads. The sum
 * that amount_block gathers while printing is the one then spelled out in words. The layout counts
 * columns: captions, rules and figure widths are matched to one another, so a change of one width
 * calls for a look at the others.
 */
#include "notes/print.h"

#include "core/amount_in_words.h"
#include "core/dates.h"
#include "core/failure.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"
#include "notes/note.h"
#include "platform/canvas.h"
#include "platform/printout.h"
#include "session/year.h"

#include <cmath>

namespace notes {

namespace {

using namespace platform;

constexpr int width = 79;
constexpr int line_limit = 100;
constexpr Picture amount_picture("99,99,999.99");

struct PrintedNote {
    int credit_nt = 0;
    QString ref_no;
    QDate date;
    bool is_gst = false;
    Decimal amount;
    QString remark;
    QString ledname;
    QString address1;
    QString city_name;
    QString pin;
    QString gstin;
    QString tin_vat;
    QString against;
};
DB_ROW(PrintedNote, credit_nt, ref_no, date, is_gst, amount, remark, ledname, address1, city_name, pin, gstin,
       tin_vat, against)

struct PrintedLine {
    // Despite the name this is the line's amount as text, which amount_block prints and sums. The
    // percentages are gst and ic.
    QString rate;
    Decimal gst;
    Decimal ic;
    Decimal vat_amt;
    QString cst_amt;
    Decimal igst_amt;
};
DB_ROW(PrintedLine, rate, gst, ic, vat_amt, cst_amt, igst_amt)

struct TaxLink {
    int entfrom = 0;
    // 0 stands for TCS, and other values are printed as TDS; 1 adds that it is on a purchase.
    int enttype = 0;
    Decimal pymt_amt;
    Decimal tcs_amt;
    QString for_period;
};
DB_ROW(TaxLink, entfrom, enttype, pymt_amt, tcs_amt, for_period)

struct TdsPurchase {
    QString invno;
    QString invsedt;
    QString invrcvdt;
    Decimal invval;
    Decimal pymt_amt;
    Decimal tcs_amt;
};
DB_ROW(TdsPurchase, invno, invsedt, invrcvdt, invval, pymt_amt, tcs_amt)

/// So many blanks, the fraction dropped; none below one.
QString spaces(double count) { return QString(std::max(0, static_cast<int>(std::floor(count))), u' '); }

const Font courier11{.family = "Courier New", .points = 11};
const Font courier12{.family = "Courier New", .points = 12};
const Font arial12{.family = "Arial", .points = 12};

void heading(Printout& out, const YearSettings& firm, const QString& nature) {
    out.blank();
    if (const QString top = firm.inf.topline.trimmed(); !top.isEmpty()) {
        // Centred lines carry leading blanks, counted from the middle of an 80-column line, as
        // well as Align::Centre. A top line of 20 characters gets 30 blanks, and one of 21 gets
        // 29, as spaces() drops the fraction.
        out.aligned(spaces(40 - top.size() / 2.0) + top, times(12), Align::Centre);
        out.blank();
    }
    const QString name = firm.inf.prn_cname.trimmed();
    // The full length is taken off, not half of it, because widened letters fill two columns each.
    // A name of 20 letters gets 20 blanks, and one of 40 or more gets none.
    out.aligned(spaces(40 - name.size()) + Code::LetterQuality + Code::Widen + bold(name) +
                    Code::DraftQuality,
                times(18), Align::Centre);
    // The first address line is printed even when it is empty.
    const auto address_line = [&](const QString& address) {
        out.aligned(spaces(40 - address.size() / 2.0) + Code::LetterQuality + address + Code::DraftQuality,
                    times(12), Align::Centre);
    };
    address_line(firm.inf.cadd1.trimmed());
    if (const QString more = firm.inf.cadd2.trimmed(); !more.isEmpty())
        address_line(more);
    QString tax;
    if (const QString gstn = firm.inf.gstn.trimmed(); !gstn.isEmpty())
        tax = "GSTIN  : " + gstn + " ";
    if (const QString dlno = firm.inf.dlno.trimmed(); !dlno.isEmpty())
        tax += "D.L.No.: " + dlno;
    // Elite type sets more characters to the line, so the middle lies at 47.5 instead of 40. The
    // line is printed even when both numbers are blank.
    out.aligned(Code::Elite + spaces(47.5 - tax.size() / 2.0) + tax + Code::Pica, times(12), Align::Centre);
    // A fixed indent serves both kinds, since note_print pads "Debit  Note" to the eleven
    // characters of "Credit Note".
    out.aligned(spaces(33) + Code::Widen + Code::Condense + nature + Code::CondenseEnd + Code::WidenEnd,
                times(14), Align::Centre);
}

void reference_line(Printout& out, const PrintedNote& note) {
    const QString reference = "Ref.No.: " + note.ref_no.trimmed(), dated = "Date : " + dmy(note.date);
    if (out.is_text()) {
        out.line(PrintLine(reference).at(63, dated));
        return;
    }
    out.line(reference, courier11);
    out.beside(dated, courier11, Align::Right);
}

void party_lines(Printout& out, const PrintedNote& note) {
    out.line("To,", times(12));
    out.line("  M/S " + note.ledname.trimmed(), times(12));
    out.line("  " + note.address1, times(12));
    const QString pin = note.pin.trimmed();
    out.line("  " + note.city_name.trimmed() + (pin.isEmpty() ? QString() : " - " + pin), times(12));
    // The number printed follows the kind of the note, not what the party has: a GST note to a
    // party without a GSTIN shows no number, even if a VAT number is stored.
    if (note.is_gst && !note.gstin.trimmed().isEmpty())
        out.line(" GSTIN :" + note.gstin, times(12));
    else if (!note.is_gst && !note.tin_vat.trimmed().isEmpty())
        out.line(" TIN (VAT) :" + note.tin_vat, times(12));
}

QString tax_link_text(const TaxLink& link) {
    QString text = link.enttype == 0 ? QString("TCS") + (link.entfrom == 0 ? " on Payment" : "") : "TDS ";
    if (!link.pymt_amt.is_zero())
        text += " on Rs." + link.pymt_amt.round(2).text(2);
    if (link.enttype == 1)
        text += " on Purchase";
    // A period of "042024" prints as " for Period Apr,2024".
    if (!link.for_period.trimmed().isEmpty())
        text += " for Period " + conv_month(link.for_period.left(2)) + "," + link.for_period.mid(2, 4);
    return text;
}

/// An amount of the block, after its caption of 18 characters.
PrintLine amount_line(const QString& caption, const QString& amount) {
    return PrintLine(caption) + bold(PrintLine(amount));
}

/// The amounts and taxes of the lines, or the lump amount; gives the printed total.
Decimal amount_block(Printout& out, const PrintedNote& note, const std::vector<PrintedLine>& lines,
                     const QString& nature) {
    // A note without lines has no taxes to show, so it is printed as one figure without rules or
    // total line.
    if (lines.empty()) {
        out.line(amount_line(nature + " Amount  : ", amount_picture.format(note.amount)), arial12);
        return note.amount;
    }
    Decimal total;
    // The lines are walked twice, so that the amounts stand together above the taxes; both walks
    // add to one total.
    for (const PrintedLine& line : lines) {
        const Decimal amount = leading_number(line.rate);
        total += amount;
        out.line(amount_line(spaces(9) + "Amount : ", amount_picture.format(amount)), courier12);
    }
    for (const PrintedLine& line : lines) {
        if (!note.is_gst) {
            total += line.vat_amt;
            // This caption has 17 characters, one fewer than the IGST and SGST captions, so the
            // figure is set at a column instead of following directly.
            out.line(PrintLine(spaces(5) + "VAT " + printed_rate(line.ic) + " : ")
                         .at(19, bold(PrintLine(amount_picture.format(line.vat_amt)))),
                     courier12);
        } else if (!line.igst_amt.is_zero()) {
            // The stored amount decides here, not an out-of-state flag; a line with no IGST falls
            // through to the two halves even when they are zero.
            total += line.igst_amt;
            out.line(amount_line(spaces(5) + "IGST " + printed_rate(line.gst) + " : ",
                                 amount_picture.format(line.igst_amt)),
                     courier12);
        } else {
            const Decimal cgst = leading_number(line.cst_amt);
            total += line.vat_amt + cgst;
            const QString half = printed_rate(line.gst / 2);
            out.line(amount_line(spaces(5) + "SGST " + half + " : ", amount_picture.format(line.vat_amt)),
                     courier12);
            out.line(amount_line(spaces(5) + "CGST " + half + " : ", amount_picture.format(cgst)), courier12);
        }
    }
    out.line(spaces(18) + QString(12, u'-'), courier12);
    // A total of a crore or more is printed in full, a little wider.
    out.line(amount_line(spaces(10) + "Total : ", amount_picture.in_full(total).rightJustified(12)),
             courier12);
    // Drawn pages close the total with a second short rule.
    if (!out.is_text())
        out.line(spaces(18) + QString(12, u'-'), courier12);
    return total;
}

QString short_date(const QString& ymd) { return dmy_short(date_from_ymd(ymd.trimmed().toStdString())); }

void tds_table(Printout& out, const std::vector<TdsPurchase>& purchases) {
    if (purchases.empty())
        return;
    // 78 is the width of a table row: 37 characters up to the value, then figures of 13, 14 and 12
    // with a blank between them.
    const QString rule(78, u'_');
    const auto table_heading = [&] {
        out.line(spaces(3) + "Invoice No." + spaces(5) + "Inv.Date" + " " + "Rcv.Date" + " " +
                     "Invoice Value" + spaces(9) + "TDS On" + spaces(3) + "TDS Amount",
                 courier11);
        out.line(rule, courier11);
    };
    table_heading();
    constexpr Picture value_picture("999,99,999.99"), on_picture("9,99,99,999.99");
    Decimal on, tds;
    int number = 0;
    for (const TdsPurchase& purchase : purchases) {
        out.line(cell(QString::number(++number), 2, Align::Right) + "." + cell(purchase.invno, 15) + " " +
                     cell(short_date(purchase.invsedt), 8) + " " + cell(short_date(purchase.invrcvdt), 8) +
                     " " + value_picture.format(purchase.invval) + " " +
                     on_picture.format(purchase.pymt_amt) + " " + amount_picture.format(purchase.tcs_amt),
                 courier11);
        on += purchase.pymt_amt;
        tds += purchase.tcs_amt;
        // On drawn pages the heading is repeated on a new page, but not after the last purchase,
        // which would leave a heading with no rows under it. `number` has already been raised
        // here, so the 30th of 30 purchases starts no page.
        if (!out.is_text() && out.lines_left() < 1 && number < static_cast<int>(purchases.size())) {
            out.new_page();
            table_heading();
        }
    }
    out.line(rule, courier11);
    // The 51 blanks end where the TDS On figures start: 37 characters, 13 for the value, and a
    // blank.
    out.line(spaces(51) + on_picture.format(on) + " " + amount_picture.format(tds), courier11);
}

void signature(Printout& out, const YearSettings& firm) {
    const QString name = firm.inf.prn_cname.trimmed();
    // A widened, condensed letter is taken as 1.2 columns and "For, " as 5, so that the name ends
    // near column 80: 25 letters leave 45 blanks.
    out.aligned(spaces(80 - 5 - 1.2 * name.size()) + "For, " + Code::Widen + Code::Condense + name +
                    Code::CondenseEnd + Code::WidenEnd,
                times(12), Align::Right);
    out.blank(2);
    out.aligned(spaces(80 - 4 - 0.6 * name.size() - 6) + Code::Condense + Code::ItalicOn +
                    "AUTHORISED SIGNATORY" + Code::CondenseEnd + Code::ItalicOff,
                times(12), Align::Right);
    out.blank();
}

} // namespace

QString conv_month(const QString& month) {
    static const QStringList names = {"Jan",  "Feb", "Mar", "Apr", "May", "June",
                                      "July", "Aug", "Sep", "Oct", "Nov", "Dec"};
    bool is_number = false;
    const int number = month.trimmed().toInt(&is_number);
    // The range is tested before `names` is indexed; blank text, letters or 13 give an empty
    // string, while "4" and "04" both give Apr.
    return is_number && number >= 1 && number <= 12 ? names[number - 1] : QString();
}

QString printed_rate(Decimal rate) {
    const Decimal rounded = rate.round(1);
    // A whole rate loses its decimal: 18 gives "  18%" and 2.5 gives " 2.5%". The steady five
    // characters keep the captions of amount_block aligned.
    const QString figure = rounded == rounded.round(0) ? rounded.text(0) : rounded.text(1);
    return cell(figure, 4, Align::Right) + "%";
}

void note_print(Printout& out, const Year& year, int return_no) {
    db::Connection& db = year.db;
    // The left joins let a note print with blanks when its party, city or account is missing.
    const std::optional<PrintedNote> found = db.first<PrintedNote>(
        "SELECT r.credit_nt, r.ref_no, r.date, r.is_gst = 'Y' AS is_gst, r.amount, COALESCE((SELECT narration "
        "FROM narration WHERE s_no = r.return_no AND ent_type = 'CN' LIMIT 1), '') AS remark, "
        "COALESCE(p.ledname, '') AS ledname, COALESCE(p.address1, '') AS address1, "
        "COALESCE(c.city_name, '') AS city_name, COALESCE(p.pin, '') AS pin, COALESCE(p.gstin, '') AS gstin, "
        "COALESCE(p.tin_vat, '') AS tin_vat, COALESCE(a.ledname, '') AS against FROM return1 r "
        "LEFT JOIN led_dbf p ON p.ledcode = r.ledcode LEFT JOIN city c ON c.city_code = p.city_code "
        "LEFT JOIN led_dbf a ON a.ledcode = r.against WHERE r.return_no = ? AND r.salepur IN ('L', 'X')",
        {return_no});
    if (!found)
        throw Failure(deleted_meanwhile);
    const PrintedNote& note = *found;
    // The stored lines print one by one here; lines of the same rate are not added together as in
    // load_note.
    const std::vector<PrintedLine> lines = db.all<PrintedLine>(
        "SELECT rate, gst, ic, vat_amt, cst_amt, igst_amt FROM return2 WHERE return_no = ? ORDER BY rt_rec_no",
        {return_no});
    const std::vector<TaxLink> links = db.all<TaxLink>(
        "SELECT entfrom, enttype, pymt_amt, tcs_amt, for_period FROM tcs_dn WHERE return_no = ? ORDER BY auto_id",
        {return_no});
    const QString nature = note.credit_nt == 1 ? "Credit Note" : "Debit  Note";

    heading(out, year.settings, nature);
    out.rule(width);
    reference_line(out, note);
    out.rule(width);
    party_lines(out, note);
    out.rule(width);
    // The first link by auto_id speaks for the note: it replaces the "Against" line and decides
    // whether the purchase table follows.
    if (!links.empty())
        out.line(tax_link_text(links.front()), arial12);
    else
        out.line("Against : " + note.against.trimmed(), times(12));
    // A printed line holds at most 100 characters; only a long remark, stored by another window, reaches it.
    if (const QString remark = note.remark.trimmed(); !remark.isEmpty())
        out.line(PrintLine("Remark :  " + remark).cut(line_limit), arial12);
    const Decimal total = amount_block(out, note, lines, nature);
    const QString words = "Rs." + digtochr(total).trimmed();
    if (out.is_text())
        out.line(Code::Elite + PrintLine("(" + words + ")") + Code::Pica);
    else
        out.line(words, arial12);
    // The ledcode of such a tcs_dn row is matched with the pno of a purchase, not with an account.
    // A TCS link skips the query altogether.
    if (!links.empty() && links.front().enttype != 0)
        tds_table(out,
                  db.all<TdsPurchase>(
                      "SELECT p.invno, p.invsedt, p.invrcvdt, p.invval, t.pymt_amt, t.tcs_amt FROM tcs_dn t "
                      "JOIN purchase p ON p.pno = t.ledcode WHERE t.return_no = ? AND t.entfrom = 1 AND "
                      "t.enttype = 1 ORDER BY t.auto_id",
                      {return_no}));
    signature(out, year.settings);
}

} // namespace notes

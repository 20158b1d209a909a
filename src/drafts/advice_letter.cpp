/*
 * Prints the advice of one payment as a slip, from top to bottom in a single pass. One query
 * fetches the payment with its party, city and remark, and only when it finds the row does
 * printing begin. The heading comes from the firm's settings, the body from the fetched row, and
 * the table of bills from the payment's splits, which are read separately. The order of the calls
 * is the order on the paper, and optional parts leave out their lines when they are empty.
 */
#include "drafts/advice_letter.h"

#include "core/amount_in_words.h"
#include "core/failure.h"
#include "core/picture.h"
#include "db/row.h"
#include "drafts/slip_parts.h"
#include "platform/canvas.h"
#include "platform/printout.h"
#include "posting/adjustment/adjustment.h"
#include "session/year.h"

namespace drafts {

namespace {

using namespace platform;

constexpr int width = slip_width;
constexpr int bills_width = slip_bills_width;
constexpr const Picture& sum_picture = slip_sum_picture;

/// What the letter shows of a payment and its party.
struct Advised {
    QString sno;
    QDate date;
    Decimal amount;
    char cash_bank = ' ';
    QString dd_no;
    QDate dd_date;
    QString bank;
    QString cheque;
    int paid_to = 0;
    QString ledname;
    QString address1;
    QString address2;
    QString city_name;
    QString remark;
};
// The names and their order match the SELECT in `dd_print`; a new field has to be added in both
// places.
DB_ROW(Advised, sno, date, amount, cash_bank, dd_no, dd_date, bank, cheque, paid_to, ledname, address1,
       address2, city_name, remark)

/// The firm's heading under the letter's title.
void prnhead(Printout& out, const YearSettings& firm) {
    // A margin of 3 sends three of these lines; a margin of 0 or less takes the fixed start below
    // instead.
    if (firm.inf.top_margin > 0)
        for (int line = 0; line < firm.inf.top_margin; ++line)
            out.text_only(Code::Normal);
    else {
        out.text_only(Code::Normal);
        out.blank();
    }
    out.centred(double_width(PrintLine("PAYMENT TO SUPPLIER")), times(14), 2);
    out.rule(width);
    out.centred(double_width(PrintLine(firm.inf.prn_cname.trimmed())), times(14), 2);
    for (const QString& line : {firm.inf.cadd1, firm.inf.cadd2, firm.inf.cadd3, firm.inf.ccity})
        if (!line.trimmed().isEmpty())
            out.centred(PrintLine(line.trimmed()), Font{.family = "Arial", .points = 9});
}

// Words the way of payment from the stored letter. A blank value drops its caption too, so a
// cheque numbered 000123 gives "By Cheque No.000123" and one without a number just "By Cheque ".
// Any letter other than C, D or Q is worded as a transfer.
QString instrument(const Advised& paid) {
    const auto part = [](const QString& caption, const QString& value) {
        return value.trimmed().isEmpty() ? QString() : caption + value.trimmed();
    };
    switch (paid.cash_bank) {
    case 'C': return "By Cash";
    case 'D':
        return "By Draft " + part("No.", paid.dd_no) + part(" Dated :", dmy_short(paid.dd_date)) +
               part(" of :", paid.bank);
    case 'Q': return "By Cheque " + part("No.", paid.cheque);
    default: return "By Transfer " + part("Doc No.", paid.dd_no);
    }
}

// Lists the splits of this payment for the party; without splits not even the table's heading is
// printed.
void bills(Printout& out, const Year& year, int d_rec_no, int party) {
    posting::AdjustmentTable tadj = draft_splits(year, d_rec_no, party);
    if (tadj.empty())
        return;
    bills_heading(out, bills_width);
    for (const posting::AdjustmentRow& row : tadj) {
        QString line;
        if (row.is_advance()) {
            // An advance has no bill behind it, so 26 blanks take the place of the date, the bill
            // amount and the gaps around them. The date and gaps account for 14 (2 + 8 + 2 + 2). A
            // change to the columns of the other branch needs the same change here, or the split
            // amounts no longer line up.
            line = cell("Advance", 15) + QString(26, u' ');
        } else {
            QString reference = row.dues_natur.trimmed();
            // The prefix is four characters long and matches in either letter case: "o.b. 123" is
            // shown as "123".
            if (reference.toUpper().startsWith("O.B."))
                reference = reference.mid(4).trimmed();
            line = cell(reference, 15) + "  " + cell(dmy_short(row.date), 8) + "  " +
                   sum_picture.format(row.bill_amt) + "  ";
        }
        out.line(line + sum_picture.format(row.amount));
    }
    out.rule(bills_width, {}, false);
}

} // namespace

// The outer joins and COALESCE keep the payment printable when its account or city row is missing.
// A city code of 0 means no city, and of several narrations the one with the lowest `auto_id` is
// the remark.
void dd_print(Printout& out, const Year& year, int d_rec_no, const YearSettings& firm) {
    const auto paid = year.db.first<Advised>(
        "SELECT d.sno, d.date, d.amount, d.cash_bank, d.dd_no, d.dd_date, d.bank, d.cheque, d.paid_to, "
        "COALESCE(l.ledname, '') AS ledname, COALESCE(l.address1, '') AS address1, "
        "COALESCE(l.address2, '') AS address2, CASE WHEN COALESCE(l.city_code, 0) = 0 THEN '' "
        "ELSE COALESCE(c.city_name, '') END AS city_name, "
        "COALESCE((SELECT narration FROM narration WHERE ent_type = 'DR' AND s_no = d.d_rec_no ORDER BY auto_id "
        "LIMIT 1), '') AS remark "
        "FROM draft d LEFT JOIN led_dbf l ON l.ledcode = d.paid_to LEFT JOIN city c ON c.city_code = l.city_code "
        "WHERE d.d_rec_no = ?",
        {d_rec_no});
    // Tested before the heading, so that a deleted entry leaves nothing on the printout.
    if (!paid)
        throw Failure("This Entry No Longer Exists");
    prnhead(out, firm);

    const QString city = paid->city_name.trimmed(), street = paid->address1.trimmed(),
                  more = paid->address2.trimmed();
    const QString serial = "S/No :" + paid->sno.trimmed(), dated = "Date :" + dmy_short(paid->date);
    // Drawn pages print the serial, the remark and the signature in sizes of their own.
    const auto sized = [&out](int points) {
        Font font = out.setup().font;
        font.points = points;
        return font;
    };
    out.rule(width);
    // The filler pushes the date to the right edge; when both texts together reach the width, one
    // blank still parts them.
    out.line(serial + QString(std::max<qsizetype>(1, width - serial.size() - dated.size()), u' ') + dated,
             sized(11));
    out.blank();
    // Each address line ends in a comma only if a further part follows, so the commas here and
    // below depend on the parts still to come. With a street and a city but no second line, the
    // name and the street get one and the city none.
    out.line("   To: " + paid->ledname.trimmed() + (!street.isEmpty() || !city.isEmpty() ? "," : ""));
    // The second address line is printed only together with a street.
    if (!street.isEmpty()) {
        out.line("       " + street + (!more.isEmpty() || !city.isEmpty() ? "," : ""));
        if (!more.isEmpty())
            out.line("       " + more + (!city.isEmpty() ? "," : ""));
    }
    // Printed even when there is no city, so this line is always taken up.
    out.line("       " + city);
    // A text print goes on at the next line where the drawn letter leaves a line free.
    const auto page_gap = [&out] {
        if (!out.is_text())
            out.blank();
    };
    page_gap();
    out.line("Dear Sir,");
    page_gap();
    out.line("Please find enclose :");
    out.blank();
    out.line("A sum of Rs." + sum_picture.in_full(paid->amount).trimmed());
    out.line("         (" + digtochar(paid->amount).trimmed() + ")");
    out.blank();
    out.line(instrument(*paid));
    out.blank(3);
    // Without a remark, both its line and the gap after it fall away.
    if (const QString remark = paid->remark.trimmed(); !remark.isEmpty()) {
        out.line(remark, sized(9));
        page_gap();
    }
    bills(out, year, d_rec_no, paid->paid_to);
    out.line(QString(65, u' ') + "Stamp" + QString(9, u' '), sized(11));
    out.blank(3);
    const QString signed_for = "For, " + firm.inf.prn_cname.trimmed();
    out.aligned(cell(signed_for, width, Align::Right), sized(11), Align::Right);
    out.blank(3);
    out.aligned(cell("Authorised Signatory", width, Align::Right), sized(11), Align::Right);
    close_slip(out, width);
}

} // namespace drafts

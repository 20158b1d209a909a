#include "drafts/receipts/money_receipt.h"

#include "core/amount_in_words.h"
#include "core/dates.h"
#include "core/failure.h"
#include "core/picture.h"
#include "db/row.h"
#include "drafts/draft.h"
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
/// Where the narrow form's text lines break the amount in words.
constexpr int narrow_words = 40;
/// The drawn narrow form: its width in page units and the size of its body.
constexpr double narrow_report_width = 192;
constexpr int narrow_points = 8;
constexpr const Picture& sum_picture = slip_sum_picture;

/// What the receipt shows of a receipt and its party.
struct Received {
    QString sno;
    QDate date;
    Decimal amount;
    char cash_bank = ' ';
    QString dd_no;
    QDate dd_date;
    QString bank;
    int paid_by = 0;
    QString ledname;
    QString remark;
};
DB_ROW(Received, sno, date, amount, cash_bank, dd_no, dd_date, bank, paid_by, ledname, remark)

void prnhead(Printout& out, const YearSettings& firm, bool narrow) {
    if (firm.inf.top_margin > 0)
        for (int line = 0; line < firm.inf.top_margin; ++line)
            out.text_only(Code::Normal);
    else {
        out.text_only(Code::Normal);
        out.blank();
    }
    // A text receipt counts the title with its rule as three lines and the first address line as two, so
    // that its page is filled to that count.
    const auto count_one_more = [&out] {
        if (out.is_text())
            out.set_lines_used(out.lines_used() + 1);
    };
    out.centred(double_width(PrintLine("MONEY RECEIPT")), times(14), 2);
    out.rule(width);
    count_one_more();
    out.centred(double_width(PrintLine(firm.inf.prn_cname.trimmed())), times(narrow ? 8 : 14), 2);
    const int address_points = narrow ? 7 : 9;
    int address = 0;
    for (const QString& line : {firm.inf.cadd1, firm.inf.cadd2, firm.inf.cadd3, firm.inf.ccity}) {
        ++address;
        if (line.trimmed().isEmpty())
            continue;
        out.centred(PrintLine(line.trimmed()),
                    Font{.family = "Arial", .points = address <= 2 ? address_points : 9});
        if (address == 1)
            count_one_more();
    }
}

/// The mode line: how the sum came, with the instrument's number, date and bank.
QString instrument(const Received& received) {
    const auto part = [](const QString& caption, const QString& value) {
        return value.trimmed().isEmpty() ? QString() : caption + value.trimmed();
    };
    const QString parts = part("No.", received.dd_no) + part(" Dated :", dmy_short(received.dd_date)) +
                          part(" of :", received.bank);
    switch (received.cash_bank) {
    case 'C': return "By Cash";
    case 'D': return "By Draft " + parts;
    case 'Q': return "By Cheque " + parts;
    default: return "By Transfer";
    }
}

/// Cuts a text at the last blank that keeps each line within `limit`.
QStringList wrapped(const QString& text, int limit) {
    QStringList lines;
    QString rest = text;
    while (rest.size() > limit) {
        qsizetype cut = rest.lastIndexOf(u' ', limit);
        if (cut <= 0)
            cut = limit;
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    lines << rest;
    return lines;
}

/// Cuts a text once, at the last blank that keeps its first part within `limit` page units in `font`; the
/// rest goes on a second line as it stands.
QStringList fitted(const QString& text, const Font& font, double limit) {
    if (font.width_of(text) <= limit)
        return {text};
    for (qsizetype cut = text.lastIndexOf(u' '); cut > 0; cut = text.lastIndexOf(u' ', cut - 1))
        if (const QString first = text.left(cut).trimmed(); font.width_of(first) <= limit)
            return {first, text.mid(cut).trimmed()};
    return {text};
}

/// The mode line of the drawn narrow form: a draft or a cheque breaks before its date, so that the line
/// stays within the slip.
QStringList mode_lines(const Received& received) {
    const QString line = instrument(received);
    const qsizetype dated = line.indexOf(" Dated :");
    if ((received.cash_bank != 'D' && received.cash_bank != 'Q') || dated < 0)
        return {line};
    return {line.left(dated), line.mid(dated + 1)};
}

/// An amount of the bills' table, in its 12 places; a wider one in full.
QString figure(Decimal amount) { return cell(sum_picture.in_full(amount), 12, Align::Right); }

void bills(Printout& out, const Year& year, int d_rec_no, int party) {
    const posting::AdjustmentTable tadj = draft_splits(year, d_rec_no, party);
    if (tadj.empty())
        return;
    bills_heading(out, bills_width);
    for (const posting::AdjustmentRow& row : tadj) {
        const QString head = row.is_advance()
                                 ? cell("Advance", 15) + QString(2 + 8 + 2 + 12 + 2, u' ')
                                 : cell(row.dues_natur.trimmed(), 15) + "  " + cell(dmy_short(row.date), 8) +
                                       "  " + figure(row.bill_amt) + "  ";
        out.line(head + figure(row.amount));
    }
    out.rule(bills_width, {}, false);
}

/// The report's font in a size of its own, for the lines that drawn pages print so.
Font sized(const Printout& out, int points) {
    Font font = out.setup().font;
    font.points = points;
    return font;
}

void right_or_left(Printout& out, const QString& text, bool narrow) {
    if (narrow)
        // Kept to the left; on a slip a long name is set smaller rather than run past its edge.
        out.aligned(text, sized(out, narrow_points), Align::Left);
    else
        out.aligned(cell(text, width, Align::Right), sized(out, 11), Align::Right);
}

} // namespace

bool narrow_receipts(const YearSettings& settings) {
    return settings.oth.rcptpos_askmr_chq_prn.startsWith(u'Y');
}

QString proper_case(const QString& words) {
    QString result = words.toLower();
    bool starts = true;
    for (QChar& letter : result) {
        if (starts && letter.isLetter())
            letter = letter.toUpper();
        starts = letter == u' ' || letter == u'(';
    }
    return result;
}

void money_receipt(Printout& out, const Year& year, int d_rec_no, const YearSettings& firm, bool narrow) {
    const auto received = year.db.first<Received>(
        "SELECT d.sno, d.date, d.amount, d.cash_bank, d.dd_no, d.dd_date, d.bank, d.paid_by, "
        "COALESCE(l.ledname, '') AS ledname, "
        "COALESCE((SELECT narration FROM narration WHERE ent_type = 'DR' AND s_no = d.d_rec_no ORDER BY auto_id "
        "LIMIT 1), '') AS remark "
        "FROM draft d LEFT JOIN led_dbf l ON l.ledcode = d.paid_by WHERE d.d_rec_no = ?",
        {d_rec_no});
    if (!received)
        throw Failure(entry_gone_text(DraftNature::Receipt));
    // A receipt printer's slip is drawn narrow and small.
    const bool drawn_narrow = narrow && !out.is_text();
    if (drawn_narrow) {
        out.set_report_width(narrow_report_width);
        out.set_font(sized(out, narrow_points));
    }
    prnhead(out, firm, narrow);
    out.rule(width);

    const QString serial = "S/No :" + received->sno.trimmed(), dated = "Date :" + dmy_short(received->date);
    out.line(narrow ? serial + "   " + dated
                    : serial + QString(std::max<qsizetype>(1, width - serial.size() - dated.size()), u' ') +
                          dated,
             sized(out, narrow ? 8 : 11));
    out.blank();
    const QString from = "Received With Thanks from :";
    if (drawn_narrow) {
        out.line(from);
        out.line(received->ledname.trimmed(), sized(out, narrow_points));
    } else
        out.line(from + received->ledname.trimmed());
    out.blank();
    out.line("A sum of Rs.:" + sum_picture.in_full(received->amount).trimmed());
    const QString words = digtochar(received->amount);
    if (drawn_narrow) {
        const Font small{.family = "Arial", .points = 7};
        for (const QString& part :
             fitted("(" + proper_case(words) + ")", sized(out, narrow_points), out.report_width()))
            out.line(part, small);
    } else if (narrow)
        for (const QString& part : wrapped("(" + proper_case(words) + ")", narrow_words))
            out.line(part);
    else
        out.line(QString(13, u' ') + "(" + words + ")");
    out.blank();
    for (const QString& line : drawn_narrow ? mode_lines(*received) : QStringList{instrument(*received)})
        out.line(line);
    out.blank();
    if (const QString remark = received->remark.trimmed(); !remark.isEmpty())
        out.line(remark, sized(out, 9));
    out.blank(2);
    if (!narrow)
        bills(out, year, d_rec_no, received->paid_by);
    right_or_left(out, "Stamp" + QString(9, u' '), narrow);
    out.blank(3);
    right_or_left(out, "For, " + firm.inf.prn_cname.trimmed(), narrow);
    out.blank(narrow ? 1 : 3);
    right_or_left(out, "Authorised Signatory", narrow);
    close_slip(out, width);
}

} // namespace drafts

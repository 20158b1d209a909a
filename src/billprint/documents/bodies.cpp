#include "billprint/documents/bodies.h"

#include "billprint/engine/column_step.h"
#include "billprint/engine/context.h"
#include "billprint/engine/page_overflow.h"
#include "billprint/engine/pen.h"
#include "billprint/engine/upper_portion.h"
#include "billprint/engine/width_codes.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/row.h"
#include "platform/word_document.h"
#include "posting/adjustment/adjustment.h"
#include "session/sale_due.h"
#include "session/year.h"

#include <functional>
#include <map>

namespace billprint {

namespace {

using format::is_yes;
using platform::Code;
using platform::Codes;
using platform::PrintLine;

/// Back to normal pitch (ESC P DC2).
const Codes pica_reset{Code::Pica, Code::CondenseEnd};

using format::has;

/// Lines go to a text printer or a text file, not to drawn pages or Word.
bool text_output(const PrintContext& context) {
    return context.run.mdos_wind != OutputKind::Pages && !context.run.word;
}

/// A number in a stored picture; a zero the column does not print gives blanks of the picture's width.
QString in_picture(const format::Row& row, QString picture, Decimal value) {
    if (picture.isEmpty())
        return {};
    if (value.is_zero() && !is_yes(row.print_zero))
        return QString(picture.size(), ' ');
    const std::string pattern = picture.toStdString();
    return Picture(pattern).format(value);
}

QString stored_picture(const format::Row& row, const char* fallback = "") {
    const QString picture = row.format_fld.trimmed();
    return picture.isEmpty() ? QString(fallback) : picture;
}

/// Padded with blanks or cut to `width`.
QString to_width(const QString& text, int width) { return text.leftJustified(width, ' ', true); }

/// A text right-aligned in `width`, or its first `width` characters when it is not shorter.
QString right_in(const QString& text, int width) {
    return text.size() < width ? text.rightJustified(width) : text.left(width);
}

/// What a column shows on a line: its value, whether that counts as data, and the rest of a particular.
struct Cell {
    QString value;
    bool data = false;
    QString continuation;
};

/// Which body a line is built for: they differ in the parts of a column and in how drawn columns advance.
enum class Body { Receipt, Quotation, Acknowledgement };

/// One line of a body, as it was built.
struct BuiltLine {
    PrintLine line;
    bool data = false;
    QString continuation;
    int continuation_at = 0; ///< the character of the text line where the particular began
    double continuation_x = 0;
    platform::Font continuation_font;
};

/// How the captions come again at the top of the next text page.
enum class Captions {
    UnderTheirRule,   ///< the captions and the rule under them, as the other-receipt and quotation bodies put
                      ///< them
    AsOnTheFirstPage, ///< between the rules that the format sets around them, as the item table puts them
};

/// The page break of text output after a body's line, when the page has four lines or fewer left: the rule,
/// the page's totals and "Continued on Page", and on the next page the continuation line, the page header and
/// the captions as `captions` puts them.
void break_text_page(PrintContext& context, Prompter& prompter, const Year& year, Captions captions) {
    auto& frame = context.frame;
    auto& copy = context.copy;
    if (!text_output(context) || frame.mpage_len == 999 || copy.mline_printed + 4 < frame.mpage_len)
        return;
    turn_text_page(context, year, prompter, {.closing = " Continued"});
    if (context.columns.mstr.text().isEmpty())
        return;
    if (captions == Captions::AsOnTheFirstPage && context.setting(u"LINE_BEF_HD").whole() == 1)
        context.put_line(context.columns.mhor1_line, 'D');
    context.put_line(context.columns.mstr, 'D');
    if (context.setting(u"LINE_AFT_HD").whole() == 1)
        context.put_line(context.columns.mhor2_line, 'D');
}

/// Builds the lines of the bodies without an item table from the item columns of the format.
class LineBuilder {
public:
    LineBuilder(PrintContext& context, Prompter& prompter, Body body)
        : context_(context), prompter_(prompter), body_(body) {
        for (const auto& column : context.columns.dfld_array)
            if (column.on_second_line() && body != Body::Acknowledgement)
                sub_lines_ = 2;
        gap_ = context.setting(u"MLINE_GAP").number().to_double();
    }

    int sub_lines() const { return sub_lines_; }

    /// Builds and emits the sub-lines of one row; `first` records the places of the column rules.
    void row(bool first, const std::function<Cell(const ItemColumn&)>& value_of) {
        for (int sub_line = 1; sub_line <= sub_lines_; ++sub_line)
            put_out(build(sub_line, first, value_of));
    }

    /// The page break of text output after a row, when the page has four lines or fewer left.
    void check_page(const Year& year) {
        break_text_page(context_, prompter_, year,
                        body_ == Body::Acknowledgement ? Captions::AsOnTheFirstPage
                                                       : Captions::UnderTheirRule);
    }
    /// How many lines follow the next, when the body knows: in Word the last but one keeps room for the last
    /// with what follows the table, and the last turns no page.
    void lines_after(int count) { lines_after_ = count; }

private:
    BuiltLine build(int sub_line, bool first, const std::function<Cell(const ItemColumn&)>& value_of) {
        auto& copy = context_.copy;
        BuiltLine built;
        double x = context_.frame.mleft_margin.to_double();
        const bool text = text_output(context_);
        for (const auto& column : context_.columns.dfld_array) {
            const auto& row = column.row;
            // The acknowledgement sets the pitch after a column's fixed text, the other bodies before it.
            const auto pitch = [&] {
                take_pitch(context_, row.text_wid);
                built.line += PrintLine(copy.mprn1_cd);
            };
            if (text && body_ != Body::Acknowledgement)
                pitch();
            const int own_line = body_ != Body::Acknowledgement && column.on_second_line() ? 2 : 1;
            if (own_line == sub_line) {
                if (sub_line == 2) {
                    if (text)
                        built.line += PrintLine(column.separators);
                    x = context_.frame.mleft_margin.to_double() + column.start;
                }
                const Cell cell = value_of(column);
                built.data = built.data || cell.data;
                QString opening;
                QString closing;
                if (body_ != Body::Acknowledgement) {
                    if (has(row.char_bef))
                        opening += QChar(row.char_bef);
                    opening += QString(std::max(0, row.lead_spc), ' ');
                    closing = QString(std::max(0, row.trail_spc), ' ');
                    if (has(row.char_aft))
                        closing += QChar(row.char_aft);
                }
                opening += row.text_2_prn.trimmed();
                built.line += PrintLine(opening);
                if (text && body_ == Body::Acknowledgement)
                    pitch();
                if (!cell.continuation.isEmpty()) {
                    built.continuation = cell.continuation;
                    built.continuation_at = built.line.width();
                    built.continuation_x = x;
                }
                built.line += PrintLine(cell.value + closing);
                if (context_.draws() && context_.ors)
                    x = draw(column, first && sub_line == 1, x, opening, cell.value, closing, built);
            }
            if (body_ == Body::Quotation && context_.codes_wanted())
                built.line += PrintLine(pica_reset);
            if (body_ == Body::Receipt && context_.codes_wanted())
                context_.columns.mstr += PrintLine(pica_reset);
        }
        if (body_ == Body::Acknowledgement)
            built.data = true;
        return built;
    }

    /// Draws a column at `x` and gives where the next one starts.
    double draw(const ItemColumn& column, bool record, double x, const QString& opening, const QString& value,
                const QString& closing, BuiltLine& built) {
        auto& copy = context_.copy;
        auto& pen = *context_.ors;
        const auto& row = column.row;
        const double right = context_.frame.mrspg_wid.to_double();
        const QColor fore = colour_of(row.fcolor);
        const QColor back = row.bcolor ? colour_of(row.bcolor) : QColor(Qt::white);
        QString name = copy.mfont_name;
        int size = copy.mfont_size;
        if (body_ == Body::Quotation) {
            if (!row.font_name.trimmed().isEmpty())
                name = row.font_name.trimmed();
            if (row.font_size > 0)
                size = row.font_size;
        }
        const auto face = font_of(name, size, is_yes(row.bold) ? 1 : 0);
        const auto width_of = [&](const QString& text) { return face.width_of(QString(text.size(), 'A')); };
        if (!built.continuation.isEmpty() && built.continuation_x == x)
            built.continuation_font = face;
        const bool on_first = !column.on_second_line();
        if (is_yes(row.line_bef) && on_first) {
            if (record)
                copy.mvline_bef.push_back(x);
            if (body_ == Body::Quotation)
                x += 2;
        }
        const QString shown = opening + value;
        if (!shown.isEmpty())
            pen.text_in_box(x, right - x, shown, face, platform::Align::Left, fore, back, row.rotate);
        x += body_ == Body::Quotation ? row.gwid : width_of(shown);
        if (!closing.isEmpty()) {
            pen.text_in_box(x, right - x, closing, face, platform::Align::Left, fore, {}, row.rotate);
            x += width_of(closing);
        }
        if (body_ != Body::Acknowledgement && is_yes(row.line_after) && on_first) {
            if (record)
                copy.mvline_aft.push_back(x);
            if (body_ == Body::Quotation)
                x += 2;
        }
        return x;
    }

    void put_out(const BuiltLine& built) {
        auto& copy = context_.copy;
        if (context_.word)
            context_.word->paragraph({{.text = built.line.text(),
                                       .font = copy.mfont_name,
                                       .points = static_cast<double>(copy.mfont_size)}});
        if (!built.data)
            return;
        if (lines_after_ != 0)
            turn_word_page(context_, prompter_, lines_after_ == 1 ? 1 + word_lines_after_table(context_) : 3);
        context_.put_line(built.line, body_ == Body::Acknowledgement ? ' ' : 'I');
        // A long particular goes on under its column, on drawn pages and in text alike.
        if (!built.continuation.isEmpty() && text_output(context_))
            context_.put_line(QString(built.continuation_at, ' ') + built.continuation, 'I');
        if (!context_.draws() || !context_.ors)
            return;
        auto& pen = *context_.ors;
        const auto face = font_of(copy.mfont_name, copy.mfont_size, 0);
        const double height = face.line_height();
        pen.cur_top += height + 3;
        double handed = height + gap_;
        if (!built.continuation.isEmpty()) {
            pen.text_at(built.continuation_x, built.continuation, built.continuation_font);
            pen.cur_top += height + 3;
            handed += height + gap_;
        }
        copy.mlf = handed;
        chk_eject(context_, prompter_, true);
    }

    PrintContext& context_;
    Prompter& prompter_;
    Body body_;
    int lines_after_ = -1; ///< not known
    int sub_lines_ = 1;
    double gap_ = 0;
};

/// The serial number of the running line in a column with a picture.
Cell serial(const PrintContext& context, const format::Row& row) {
    const int number = context.copy.msno;
    return {in_picture(row, row.format_fld.trimmed(), number), number != 0, {}};
}

/// An amount with the column's picture, 99999.99 by default; a non-zero amount is data.
Cell amount_cell(const format::Row& row, Decimal amount) {
    return {in_picture(row, stored_picture(row, "99999.99"), amount), !amount.is_zero(), {}};
}

Cell particular_cell(const PrintContext& context, const format::Row& row, const QString& name) {
    if (row.spc_to_use <= 0)
        return {};
    const auto fitted =
        fit_particular(name.trimmed(), row.spc_to_use, context.setting(u"ITEM_IN_2ND_LN").whole() == 1);
    return {fitted.text, !name.trimmed().isEmpty(), fitted.continuation};
}

struct CaseCount {
    int order_no = 0;
    QString no_of_case;
};
DB_ROW(CaseCount, order_no, no_of_case)

struct Settled {
    int sorc_rec = 0;
    Decimal amount;
};
DB_ROW(Settled, sorc_rec, amount)

struct CreditDays {
    int ledcode = 0;
    int cr_days = 0;
};
DB_ROW(CreditDays, ledcode, cr_days)

struct LedgerName {
    int ledcode = 0;
    QString ledname;
};
DB_ROW(LedgerName, ledcode, ledname)

std::vector<int> order_keys(const PartyBillsDocument& bills) {
    std::vector<int> keys;
    for (const auto& bill : bills.bills)
        keys.push_back(bill.order_no);
    return keys;
}

/// The number of cases on each bill's dispatch row, by the bill's key.
std::map<int, QString> cases_of(db::Connection& db, const PartyBillsDocument& bills) {
    std::map<int, QString> cases;
    const auto keys = order_keys(bills);
    if (keys.empty())
        return cases;
    db.each<CaseCount>("SELECT order_no, no_of_case FROM c_order2 WHERE order_no IN (?) ORDER BY order_no",
                       {db::list(keys)}, [&](const CaseCount& row) {
                           // A dispatch row that names no cases has none to print.
                           if (!row.no_of_case.trimmed().isEmpty())
                               cases.try_emplace(row.order_no, row.no_of_case);
                       });
    return cases;
}

/// A bill's cases as a column shows them: the number and " Case", right-aligned, or blanks without a row.
QString cases_text(const std::map<int, QString>& cases, int order_no, int width) {
    const auto found = cases.find(order_no);
    return right_in(found == cases.end() ? QString() : found->second.trimmed() + " Case", width);
}

} // namespace

Particular fit_particular(const QString& name, int width, bool in_two_lines) {
    if (name.size() < width)
        return {name.leftJustified(width), {}};
    if (!in_two_lines || name.size() == width)
        return {name.left(width), {}};
    const QString rest = name.mid(width - 1);
    return {name.left(width - 1) + "-", rest.size() <= width ? rest.rightJustified(width) : rest.left(width)};
}

void DocumentBodies::other_receipt(PrintContext& context, const ReceiptDocument& receipt) {
    std::vector<int> codes;
    for (const auto& line : receipt.lines)
        if (line.cr_dr == 'C')
            codes.push_back(line.ledcode);
    std::map<int, QString> names;
    if (!codes.empty())
        year_.db.each<LedgerName>("SELECT ledcode, ledname FROM led_dbf WHERE ledcode IN (?)",
                                  {db::list(codes)},
                                  [&](const LedgerName& row) { names[row.ledcode] = row.ledname; });
    LineBuilder builder(context, prompter_, Body::Receipt);
    bool first = true;
    for (const auto& line : receipt.lines) {
        if (line.cr_dr != 'C')
            continue;
        context.amounts.gfinal_amt += line.amount;
        ++context.copy.msno;
        builder.row(first, [&](const ItemColumn& column) -> Cell {
            const auto& row = column.row;
            if (format::same_name(row.fld_name, u"PARTICULAR"))
                return particular_cell(context, row, names[line.ledcode]);
            if (format::same_name(row.fld_name, u"SNO"))
                return serial(context, row);
            if (format::same_name(row.fld_name, u"AMOUNT"))
                return amount_cell(row, line.amount);
            return {};
        });
        first = false;
        builder.check_page(year_);
    }
}

void DocumentBodies::quotation(PrintContext& context, const QuotationDocument& quotation) {
    const auto& header = quotation.header;
    struct Slot {
        const QString& description;
        Decimal quantity;
        Decimal rate;
    };
    const Slot offered[] = {{header.cmnt1, header.qnt1, header.price1},
                            {header.cmnt2, header.qnt2, header.price2},
                            {header.cmnt3, header.qnt3, header.price3},
                            {header.cmnt4, header.qnt4, header.price4},
                            {header.cmnt5, header.qnt5, header.price5}};
    const int decimals_mode = context.setting(u"QNT_W_DEC_ZERO").whole();
    LineBuilder builder(context, prompter_, Body::Quotation);
    for (std::size_t index = 0; index < std::size(offered); ++index) {
        const Slot& slot = offered[index];
        if (slot.description.trimmed().isEmpty())
            continue;
        const Decimal amount = quotation_line_amount(slot.quantity, slot.rate);
        context.amounts.gfinal_amt += amount;
        ++context.copy.msno;
        builder.row(index == 0, [&](const ItemColumn& column) -> Cell {
            const auto& row = column.row;
            if (format::same_name(row.fld_name, u"PARTICULAR"))
                return particular_cell(context, row, slot.description);
            if (format::same_name(row.fld_name, u"SNO"))
                return serial(context, row);
            if (format::same_name(row.fld_name, u"AMOUNT"))
                return amount_cell(row, amount);
            if (format::same_name(row.fld_name, u"RATE"))
                return amount_cell(row, slot.rate);
            if (format::same_name(row.fld_name, u"QUANTITY")) {
                const QString picture = row.format_fld.trimmed();
                if (picture.isEmpty())
                    return {};
                const QString shown = numeric_arrange(picture, slot.quantity, row.text_align, decimals_mode);
                const bool zero = slot.quantity.is_zero();
                return {zero && !is_yes(row.print_zero) ? QString(shown.size(), ' ') : shown, !zero, {}};
            }
            return {};
        });
        builder.check_page(year_);
    }
}

void DocumentBodies::acknowledgement(PrintContext& context, const PartyBillsDocument& bills) {
    const auto cases = cases_of(year_.db, bills);
    LineBuilder builder(context, prompter_, Body::Acknowledgement);
    bool first = true;
    auto still = std::ranges::count_if(bills.bills, [](const PartyBill& bill) { return bill.ticked; });
    for (const auto& bill : bills.bills) {
        if (!bill.ticked)
            continue;
        ++context.copy.msno;
        builder.lines_after(static_cast<int>(--still));
        context.amounts.gnet_amt += bill.total;
        builder.row(first, [&](const ItemColumn& column) -> Cell {
            const auto& row = column.row;
            const int width = row.spc_to_use;
            if (format::same_name(row.fld_name, u"SNO"))
                return serial(context, row);
            if (format::same_name(row.fld_name, u"NO_OF_CASE") && width != 0)
                return {cases_text(cases, bill.order_no, width), true, {}};
            if (format::same_name(row.fld_name, u"BILL_NO") && width != 0)
                return {to_width(bill.bill_no, width), true, {}};
            if (format::same_name(row.fld_name, u"BILL_DATE") && width != 0)
                return {to_width(bill.date.toString("dd/MM/yyyy"), width), true, {}};
            if (format::same_name(row.fld_name, u"FIN_AMT"))
                return {in_picture(row, row.format_fld.trimmed(), bill.total), true, {}};
            return {};
        });
        first = false;
        builder.check_page(year_);
    }
}

void DocumentBodies::dues_slip(PrintContext& context, const PartyBillsDocument& bills) {
    auto& db = year_.db;
    const auto cases = cases_of(db, bills);
    const auto keys = order_keys(bills);
    std::map<int, Decimal> settled;
    std::map<int, int> credit_days;
    if (!keys.empty()) {
        // A cancelled note's splits take nothing off the bill, as in the party's ledger.
        db.each<Settled>("SELECT s.sorc_rec, s.amount FROM rct_det s WHERE s.sorc_type = 'S' AND "
                         "s.vrec_type = 'R' AND s.sorc_rec IN (?) AND " +
                             posting::takes_from_item("s"),
                         {db::list(keys)}, [&](const Settled& row) { settled[row.sorc_rec] += row.amount; });
        std::vector<int> parties;
        for (const auto& bill : bills.bills)
            parties.push_back(bill.ledcode);
        db.each<CreditDays>("SELECT ledcode, cr_days FROM led_dbf WHERE ledcode IN (?)", {db::list(parties)},
                            [&](const CreditDays& row) { credit_days[row.ledcode] = row.cr_days; });
    }
    auto& copy = context.copy;
    const bool text = text_output(context);
    for (const auto& bill : bills.bills) {
        ++copy.msno;
        const Decimal open = bill.total - settled[bill.order_no];
        PrintLine line;
        double x = context.frame.mleft_margin.to_double();
        for (const auto& column : context.columns.dfld_array) {
            const auto& row = column.row;
            const int width = row.spc_to_use;
            const auto named = [&](QStringView name) { return format::same_name(row.fld_name, name); };
            QString value;
            if (named(u"SNO")) {
                value = in_picture(row, row.format_fld.trimmed(), copy.msno);
            } else if (named(u"NO_OF_CASE") && width != 0) {
                value = cases_text(cases, bill.order_no, width);
            } else if (named(u"BILL_NO") && width != 0) {
                value = to_width(bill.bill_no, width);
            } else if (named(u"BILL_DATE") && width != 0) {
                value = to_width(bill.date.toString("dd/MM/yy"), width);
            } else if (named(u"DUE_DATE") && width != 0) {
                // A due date of the bill's own day is none of its own, as the dues lists read it: the bill
                // falls due after its party's credit days, or on that day when the party has none.
                const QDate due = printed_due_date(bill.date, bill.due_on, credit_days[bill.ledcode]);
                // A bill without a due date keeps its column, so that the columns after it stay in place.
                value = to_width(due.isValid() ? due.toString("dd/MM/yyyy") : QString(), width);
            } else if ((named(u"FIN_AMT") || named(u"PRD_AMT")) && !row.format_fld.trimmed().isEmpty()) {
                const QString picture = row.format_fld.trimmed();
                value = bill.total.is_zero() && !is_yes(row.print_zero)
                            ? QString(picture.size(), ' ')
                            : Picture(picture.toStdString()).format(open);
            }
            const QString leading(std::max(0, row.lead_spc), ' ');
            const QString trailing(std::max(0, row.trail_spc), ' ');
            if (text)
                take_pitch(context, row.text_wid);
            line += PrintLine(leading + row.text_2_prn.trimmed());
            if (text)
                line += PrintLine(copy.mprn1_cd);
            line += PrintLine(value + trailing);
            if (context.draws() && context.ors) {
                const auto face = font_of(copy.mfont_name, copy.mfont_size, is_yes(row.bold) ? 1 : 0);
                const double right = context.frame.mrspg_wid.to_double();
                context.ors->text_in_box(x, right - x, value, face, platform::Align::Left);
                x += (row.gwid > 0 ? row.gwid : face.width_of(QString(value.size(), 'A'))) +
                     face.width_of(QString(trailing.size() + (has(row.char_aft) ? 1 : 0), 'A'));
            }
        }
        context.amounts.gnet_amt += open;
        context.amounts.gprd_amt += open;
        context.put_line(line, 'I');
        if (context.word) {
            context.word->paragraph({{.text = line.text(),
                                      .font = copy.mfont_name,
                                      .points = static_cast<double>(copy.mfont_size)}});
            const auto after = static_cast<std::size_t>(copy.msno);
            if (after < bills.bills.size())
                turn_word_page(context, prompter_,
                               after + 1 < bills.bills.size() ? 3 : 1 + word_lines_after_table(context));
        }
        if (context.draws() && context.ors) {
            const auto face = font_of(copy.mfont_name, copy.mfont_size, 0);
            context.ors->cur_top += face.line_height();
            copy.mlf = face.line_height();
            chk_eject(context, prompter_, true);
        }
        // A long slip goes on to the next text page as an acknowledgement does, not over the perforation.
        break_text_page(context, prompter_, year_, Captions::AsOnTheFirstPage);
    }
}

void DocumentBodies::form22(PrintContext& context, const SaleDocument& sale) {
    QString item_name;
    QString engine(25, ' ');
    QString chassis(25, ' ');
    if (!sale.lines.empty()) {
        const auto& line = sale.lines.front().row;
        auto& db = year_.db;
        // The name is trimmed in text too: its stored width would carry the line past the paper.
        item_name = db.value<QString>("SELECT item_name FROM product1 WHERE item_code = ?", {line.item_code})
                        .trimmed();
        const auto unit = db.first<int>(
            "SELECT p_rec_no FROM c_order3 WHERE s_rec_no = ? AND rec_type = 'S' ORDER BY auto_id LIMIT 1",
            {line.s_rec_no});
        if (unit) {
            const auto numbers = db.first<QString>(
                "SELECT narration FROM narration WHERE ent_type = 'P3' AND s_no = ? LIMIT 1", {*unit});
            if (numbers) {
                engine = numbers->mid(0, 25).leftJustified(25);
                chassis = numbers->mid(25, 25).leftJustified(25);
            }
        }
    }
    struct Certificate {
        const char* label;
        QString value;
        int blanks;
    };
    const Certificate lines[] = {
        {"Brand name of the vehicle", ":-" + item_name, 20},
        {"Chasis number", ":-" + chassis, 32},
        {"Engine number/motor number", ":-" + engine, 19},
        {"(in case of battery operated vehicles)", {}, 0},
        // A label of its own, so that the value stands in column 46 with the others and the line keeps
        // within an 80-column carriage, as a second copy of the line above would not.
        {"Complying with standards", ":-Sub-rule (14)(F)(iii)", 21},
        {"Emission norms", ":- Bharat Stage IV", 31},
        {"[Bharat Stage-I/II/III/IV Bharat (Term) Stage-IV etc.]", {}, 0},
    };
    // Drawn, the certificate takes the font that the format names for its body, so that it reads in the
    // family of the heading above it; a format that names none draws it in Arial.
    const bool named_font = !context.setting(u"FONTNAME").text().isEmpty();
    const QString face = named_font ? context.copy.mfont_name : QStringLiteral("Arial");
    const int size = named_font ? context.copy.mfont_size : 10;
    bool first = true;
    for (const auto& certificate : lines) {
        const QString label = certificate.label;
        const QString& value = certificate.value;
        PrintLine text(label);
        if (!value.isEmpty())
            text += PrintLine(QString(certificate.blanks, ' ')) + platform::bold(PrintLine(value));
        context.tprn1.append(text);
        if (context.word) {
            std::vector<platform::WordRun> runs{{.text = label + QString(certificate.blanks, ' '),
                                                 .font = context.copy.mfont_name,
                                                 .points = static_cast<double>(context.copy.mfont_size)}};
            if (!value.isEmpty())
                runs.push_back({.text = value,
                                .font = context.copy.mfont_name,
                                .points = static_cast<double>(context.copy.mfont_size),
                                .bold = true});
            context.word->paragraph(runs);
        }
        if (context.draws() && context.ors) {
            auto& pen = *context.ors;
            pen.cur_top += first ? 30 : 20;
            const double width = context.frame.mrspg_wid.to_double() - 50;
            pen.text_in_box(50, width, label, font_of(face, size, 0), platform::Align::Left);
            if (!value.isEmpty())
                pen.text_in_box(300, width, value.trimmed(), font_of(face, size, 1), platform::Align::Left);
        }
        first = false;
    }
    // What follows starts below the last line, not on it.
    if (context.draws() && context.ors)
        context.ors->cur_top += 20;
}

} // namespace billprint

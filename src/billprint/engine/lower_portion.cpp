/*
 * Lays out the lower portion of a form as text lines, as drawing on a page or as Word table rows,
 * or just measures the room it takes. Rows are grouped twice: a run with the same `prn_order`
 * makes a line, and within it a run with the same `txt_al_cd` makes a part. `lower_text` gives
 * each row's text, `build_part` joins the texts, and `print_line` hands the part to the branch for
 * the output in use. Both passes take this same path and part ways at the points where something
 * is written, so a change to the layout must keep the two in step. Positions and pitch live in the
 * shared context, which makes the order of the steps matter.
 */
#include "billprint/engine/lower_portion.h"

#include "billprint/engine/bill_values.h"
#include "billprint/engine/context.h"
#include "billprint/engine/names.h"
#include "billprint/engine/portion_walk.h"
#include "billprint/engine/upper_portion.h"
#include "billprint/engine/width_codes.h"
#include "core/amount_in_words.h"
#include "core/picture.h"
#include "platform/word_document.h"
#include "session/prompter.h"

#include <QFile>

#include <cmath>

namespace billprint {

namespace {

using format::is_yes;
using format::Portion;
using format::Row;
using format::same_name;
using platform::Code;
using platform::PrintLine;

// Tests the start of the name, so a field such as SIGN_PATH counts as a signature row too.
bool is_sign(const Row& row) { return row.fld_name.trimmed().startsWith("SIGN", Qt::CaseInsensitive); }

/// A part of a lower line as it is built.
struct Part {
    // Taken from the first row of the run, even when that row itself does not print.
    char align = ' ';
    PrintLine text;
    // Columns taken once the pitch factor is applied, counted from the texts alone without the
    // printer codes around them.
    Decimal width;
    const Row* last = nullptr; ///< its last row with a text, which gives its look
    bool rule_after = false;
};

/// A piece of a text line, and where it stands.
struct Cell {
    PrintLine text;
    // Blanks to put before the text, counted from the end of the cell before it. It may hold a
    // fraction until the line is written.
    Decimal gap;
    Decimal width;
    int blank_lines = 0;
};

// A negative count gives an empty string.
QString blanks(int count) { return QString(std::max(0, count), ' '); }

// The headings are padded to the widths that `hsn_line` gives its columns: 8, 9, 4, 10, 9, 9 and
// 9. With six blanks between them a line is 64 characters, so a change to a picture there needs
// the same change here.
QString hsn_header() {
    return QStringList{" HSN    ", "   Qnty. ", " Tax", "  Taxable ", "    SGST ", "    CGST ", "    IGST "}
        .join(' ');
}

// A code longer than eight characters is cut and a shorter one is padded, which keeps the columns
// after it in place.
QString hsn_line(const HsnRow& row) {
    return QStringList{row.hsncode.left(8).leftJustified(8),   Picture("999999.99").format(row.quantity),
                       (Picture("999").format(row.gst) + "%"), Picture("9999999.99").format(row.basic),
                       Picture("999999.99").format(row.sgst),  Picture("999999.99").format(row.cgst),
                       Picture("999999.99").format(row.igst)}
        .join(' ');
}

// Holds the state of one pass over the portion. `print_line` resets the fields of a line, while
// the vertical position, the pending line height and the pitch are kept in the context and carry
// over from line to line.
class LowerPrinter {
public:
    // Text output is whatever is neither pages nor Word. Drawing and Word each also need their
    // target in the context, so `pages_` and `word_` tell that `ors` or `word` may be used.
    LowerPrinter(PrintContext& context, Pass pass, BillValues& values, Prompter& prompter)
        : context_(context), printing_(pass == Pass::Print), values_(values), prompter_(prompter),
          text_output_(context.run.mdos_wind != OutputKind::Pages && !context.run.word),
          pages_(context.draws() && context.ors), word_(context.run.word && context.word) {}

    void run() {
        // With this setting at 1 the portion starts level with the recorded top of the final
        // amount instead of below what was printed last.
        if (printing_ && pages_ && context_.setting(u"LWR_SIDE_WISE").whole() == 1)
            context_.ors->cur_top = context_.copy.mfinal_amt_top;
        if (context_.frame.mprog == Kind::Quotation)
            take_comments();
        take_signature();
        // These steps come before the loop because the rows read their results by name while the
        // lines are built, and because `text_cell` needs the width of the widest right-hand block
        // before the first line.
        if (printing_)
            finish_two_documents();
        measure_right_blocks();
        // `mlf` is the height still to be moved down before the next text, not a height already
        // used. It starts at 12, so the first drawn line stands 12 units below the starting point.
        context_.copy.mlf = 12;
        // Rows with a `prn_order` of 0 never make a line, though `take_signature` and
        // `finish_two_documents` still look at them.
        for (const auto line : runs(rows(), [](const Row& row) { return row.prn_order; }))
            if (line.front().prn_order != 0)
                print_line(line);
        if (printing_ && pages_) {
            // The frame lines of every page and of the last.
            draw_frame_lines(context_, u"AL");
            tear_gap();
        }
    }

private:
    std::span<const Row> rows() const { return context_.form.portion(Portion::Lower); }

    // Both passes and the count of Word cells ask this one test, so that what is measured matches
    // what is printed. The combined total of two documents is held back while another document is
    // still to follow.
    bool eligible(const Row& row) const {
        if (!is_yes(row.print_it) || row.fld_type == '2' || is_yes(row.sideprint) ||
            !format::prints_in(row, context_.situation()))
            return false;
        return !(context_.frame.next_document && same_name(row.fld_name, u"TWO_DOC_TOT"));
    }

    void take_comments() {
        // The comments come from the quotation that the header values were read from.
        auto& lower = context_.lower;
        // Stays null when there is no document or when it is of another kind, and the comments are
        // then left as they were.
        const auto* quotation =
            context_.document ? std::get_if<QuotationDocument>(&context_.document->rows) : nullptr;
        if (!quotation)
            return;
        const auto& q = quotation->header;
        std::tie(lower.mcomment1, lower.mcomment2, lower.mcomment3, lower.mcomment4, lower.mcomment5,
                 lower.mcomment6, lower.mcomment7, lower.mcomment8) =
            std::tie(q.qcmnt1, q.qcmnt2, q.qcmnt3, q.qcmnt4, q.qcmnt5, q.qcmnt6, q.qcmnt7, q.qcmnt8);
    }

    // The SIGN_PATH row is used as a setting: its text is the picture's path, `prn_order` its
    // height and `sub_order` its width. Path and size are reset first, so nothing is left from an
    // earlier copy, and without a path the size stays 20 by 20.
    void take_signature() {
        auto& lower = context_.lower;
        const Row* row = context_.form.first_named(u"SIGN_PATH");
        lower.msignpath.clear();
        lower.msignheight = lower.msignwidth = 20;
        if (row && !row->text_2_prn.trimmed().isEmpty()) {
            lower.msignpath = row->text_2_prn.trimmed();
            lower.msignheight = row->prn_order;
            lower.msignwidth = row->sub_order;
        }
    }

    void finish_two_documents() {
        const auto lower = rows();
        const bool shown = std::any_of(lower.begin(), lower.end(), [](const Row& r) {
            return same_name(r.fld_name, u"TWO_DOC_TOT") && is_yes(r.print_it);
        });
        auto& together = context_.together;
        // Acts once both documents are done, and only when a printable row shows the total.
        if (!shown || context_.frame.next_document || together.two_doc_amt.is_zero())
            return;
        together.two_doc_tot +=
            " = " + Picture("9999999.99").trimmed(together.two_doc_amt) + " <- Final Amount";
        context_.settlement.two_doc_amt_wrd = "Rs." + digtochr(together.two_doc_amt).trimmed();
        // Setting the amount to zero keeps a later copy from adding " = ... <- Final Amount" to
        // the total a second time. The words must therefore be made before this line.
        together.two_doc_amt = 0;
    }

    // The pitch has to be taken before `xfactor` is read, as the factor belongs to this row's
    // `text_wid`. Word sets its own widths, so there a character counts as one column.
    Decimal factor_of(const Row& row) {
        auto& copy = context_.copy;
        take_pitch(context_, row.text_wid);
        return context_.run.word ? Decimal(1) : copy.xfactor;
    }

    // Finds the widest right-aligned block of any line. In mixed lines `text_cell` starts
    // right-hand parts at a column worked out from this width, so that labels of different lengths
    // begin under each other. If lines have right-hand rows adding up to 12 and 20 columns,
    // `max_width` becomes 20.
    void measure_right_blocks() {
        auto& max_width = context_.copy.max_width;
        max_width = 0;
        for (const auto line : runs(rows(), [](const Row& row) { return row.prn_order; })) {
            Decimal sum;
            bool any = false;
            for (const Row& row : line) {
                if (!eligible(row) || row.text_align != 'R')
                    continue;
                const QString text = lower_text(context_, row, Pass::Measure);
                sum += Decimal(columns_taken(static_cast<int>(text.size()), factor_of(row)));
                any = true;
            }
            if (any && sum > max_width)
                max_width = sum;
        }
    }

    platform::Font font_of_row(const Row& row) const {
        QString name = row.font_name.trimmed();
        if (name.isEmpty() || same_name(name, u"COURIER NEW"))
            name = "COURIER NEW";
        // The style is a sum of flags, 1 for bold and 4 for underline, so a row with both gives 5.
        // A size of zero or less becomes 9.
        return font_of(name, row.font_size > 0 ? row.font_size : 9,
                       (is_yes(row.bold) ? 1 : 0) + (is_yes(row.underline) ? 4 : 0));
    }

    // Joins the texts of one run of rows. Rows that do not print or have no text add nothing, and
    // if that holds for all of them `last` stays null and the text empty. `print_line` drops such
    // a part, which is why the code after it may use `last` without a test.
    Part build_part(std::span<const Row> rows) {
        Part part{.align = rows.front().text_align};
        for (const Row& row : rows) {
            if (!eligible(row))
                continue;
            // Asks for the printing text even while measuring, because `print_line` knows the
            // signature and the HSN summary by the marks that this pass writes.
            const QString text = lower_text(context_, row, Pass::Print);
            if (text.isEmpty())
                continue;
            // Each row with a text replaces the one before, so the last one decides the font, the
            // colours, the blank lines and the rule after.
            part.last = &row;
            part.rule_after = is_yes(row.line_after);
            const bool special = is_sign(row) || same_name(row.fld_name, u"MHSN_SUMMARY");
            const Decimal factor = factor_of(row);
            part.width += Decimal(columns_taken(static_cast<int>(text.size()), factor));
            // Pages and Word take their look from the font, so printer codes are added in text
            // output alone. The marked rows go without codes there too, as their text is a mark
            // and is not itself printed.
            if (!text_output_ || special) {
                part.text += PrintLine(text);
                continue;
            }
            platform::Codes before = context_.copy.mprn1_cd, after = context_.copy.mprn2_cd;
            if (context_.codes_wanted())
                add_emphasis(before, after, is_yes(row.bold), is_yes(row.underline));
            part.text += PrintLine(before) + PrintLine(text) + PrintLine(after);
        }
        return part;
    }

    void print_line(std::span<const Row> line) {
        if (std::none_of(line.begin(), line.end(), [&](const Row& row) { return eligible(row); }))
            return;
        const char first_align = line.front().text_align;
        // A line is mixed when a printing row is aligned differently from the line's first row.
        // Mixed lines place each part on its own, and others are placed as a whole.
        mixed_ = std::any_of(line.begin(), line.end(),
                             [&](const Row& row) { return eligible(row) && row.text_align != first_align; });
        rule_before_ = is_yes(line.front().line_bef);
        rule_after_ = false;
        cells_.clear();
        used_ = 0;
        drawn_ = 0;
        word_row_open_ = false;
        // Must come before the parts are laid out, since `type_part` sizes the Word row when the
        // first part arrives.
        count_word_cells(line);
        char last_align = ' ';
        for (const auto rows : runs(line, [](const Row& row) { return row.txt_al_cd; })) {
            Part part = build_part(rows);
            if (part.text.text().isEmpty())
                continue;
            last_align = part.align;
            rule_after_ = part.rule_after;
            if (part.text.text().trimmed().startsWith("HSN SUMMARY"))
                hsn_summary(part);
            else if (part.text.text().startsWith("SIGNATURE"))
                signature(part);
            else if (text_output_)
                text_cell(part);
            else
                lay_out(part);
        }
        // Text cells were only collected so far, as the gap of an unmixed line depends on the
        // width of all of them. In such a line the parts share one alignment, so that of the last
        // part serves for the line.
        if (text_output_)
            write_text_line(last_align);
        else if (word_ && printing_ && word_row_open_)
            flush_word_row();
    }

    // Text output.

    void text_cell(const Part& part) {
        Decimal gap;
        // Gaps count from the end of what is already placed. On a page 80 wide with 20 columns
        // used, a centred part of 10 gets 40 - 5 - 20 = 15 blanks. With a `max_width` of 20, a
        // right-hand part gets 80 - 1 - 20 - 20 = 39 and starts after column 59, whatever its own
        // width. A left part follows directly.
        if (mixed_) {
            const int width = context_.frame.mpage_wid;
            if (part.align == 'C')
                gap = (Decimal(width) / 2 - part.width / 2) - used_;
            else if (part.align == 'R')
                gap = (Decimal(width - 1) - used_ - context_.copy.max_width).ceil();
            // Below zero the text already placed reaches past the part's starting column. The user
            // is told, and the part follows without a gap.
            if (gap < 0) {
                report((part.align == 'C' ? "6.Error Printing " : "7.Error Printing ") + part.text.text());
                gap = 0;
            }
        }
        used_ += part.width + gap;
        cells_.push_back({part.text, gap, part.width, part.last ? part.last->blank_line : 0});
    }

    void write_text_line(char align) {
        if (cells_.empty())
            return;
        // The first cell carries the whole indent and the others follow it. On a page 80 wide,
        // cells of 30 columns in all get a gap of 25 when centred and 49 when set right, which
        // leaves the last column free.
        if (!mixed_) {
            Decimal total;
            for (const auto& cell : cells_)
                total += cell.width;
            const int width = context_.frame.mpage_wid;
            cells_.front().gap = align == 'C'   ? (Decimal(width) - total) / 2
                                 : align == 'R' ? Decimal(width - 1) - total
                                                : Decimal(0);
        }
        std::vector<PrintLine> lines;
        if (rule_before_)
            lines.push_back(dash_rule(context_));
        for (std::size_t index = 0; index < cells_.size(); ++index) {
            const Cell& cell = cells_[index];
            // Drops the fraction that halving or the pitch factor leaves, since text can only move
            // by whole blanks.
            int gap = cell.gap.trunc().to_int();
            if (gap < 0) {
                if (printing_)
                    report((index == 0 ? "8.Error Printing " : "9.Error Printing ") + cell.text.text());
                gap = 0;
            }
            if (index == 0)
                lines.push_back(PrintLine(blanks(gap)) + cell.text);
            else
                lines.back() = lines.back().trimmed_right() + PrintLine(blanks(gap)) + cell.text;
            for (int blank = 0; blank < cell.blank_lines; ++blank)
                lines.emplace_back();
        }
        if (rule_after_)
            lines.push_back(dash_rule(context_));
        for (auto& line : lines)
            put(std::move(line));
    }

    // Measuring counts a line where printing writes it, so text lines that go through here raise
    // `mto_prn` by the same number that will be printed.
    void put(PrintLine line) {
        if (printing_)
            context_.put_line(std::move(line), 'L');
        else
            ++context_.copy.mto_prn;
    }

    void report(const QString& text) {
        prompter_.show({.text = text, .icon = Icon::stop, .title = "Printing"});
    }

    // Pages and Word.

    /// Moves down the page by `units`, or counts them when measuring.
    void advance(double units) {
        // When Word is being written neither branch applies, as the position on a page is left to
        // Word.
        if (!printing_)
            context_.copy.xtheight += units;
        else if (pages_)
            context_.ors->cur_top += units;
    }

    void draw_rule() {
        auto& mlf = context_.copy.mlf;
        advance(mlf + 2);
        if (printing_ && pages_) {
            const double left = context_.frame.mleft_margin.to_double();
            context_.ors->hor_line(left, left + context_.columns.mpixel_used);
        }
        // The rule lies below the pending text height, which is now used up. The small rest brings
        // the next text close under the rule.
        mlf = 4;
    }

    // In a mixed line the parts stand side by side: the first one moves down, and later ones can
    // only raise `mlf`, so the next line clears the tallest. With heights 12 and 18 the next move
    // is 18. In an unmixed line each part moves down and gets a line to itself.
    void lay_out(const Part& part) {
        auto& mlf = context_.copy.mlf;
        const platform::Font font = font_of_row(*part.last);
        const double height = font.line_height();
        if (word_ && printing_) {
            type_part(part, font);
        } else if (!word_ || !printing_) {
            // `drawn_` counts the parts laid out in this line, so the rule before it is drawn
            // once, above the first.
            if (rule_before_ && drawn_ == 0)
                draw_rule();
            if (!mixed_ || drawn_ == 0) {
                advance(mlf);
                mlf = height;
            } else {
                mlf = std::max(mlf, height);
            }
            if (printing_ && pages_)
                draw_text(part, font, height);
        }
        ++drawn_;
        if (part.rule_after && !(word_ && printing_)) {
            draw_rule();
            if (printing_ && pages_)
                context_.ors->cur_top += 4;
        }
        for (int blank = 0; blank < part.last->blank_line; ++blank) {
            // The row of the table is still open here, so its blank lines are counted and written
            // by `flush_word_row` after it.
            if (word_ && printing_) {
                ++word_blank_lines_;
            } else {
                advance(mlf + 12);
                mlf = 14;
            }
        }
    }

    void draw_text(const Part& part, const platform::Font& font, double height) {
        auto& pen = *context_.ors;
        const Row& row = *part.last;
        const double left = context_.frame.mleft_margin.to_double(),
                     right = context_.frame.mrspg_wid.to_double();
        const QString text = part.text.text();
        if (part.align == 'C' || part.align == 'R') {
            // A background colour above zero fills a band from the left margin to the right edge.
            // It is painted before the text, which it would otherwise cover.
            const bool painted = row.bcolor > 0;
            if (painted)
                pen.paint_box(pen.cur_top, left, pen.cur_top + height, right, colour_of(row.bcolor));
            pen.text_in_box(left, right - left, text, font,
                            part.align == 'C' ? platform::Align::Centre : platform::Align::Right,
                            colour_of(row.fcolor), painted ? colour_of(row.bcolor) : QColor(), row.rotate);
        } else {
            pen.text_at(left, text, font, colour_of(row.fcolor), row.rotate);
        }
    }

    // Counts the groups of printing rows to choose the cells of the Word row. Left and right make
    // two cells; left and centre make three, so that the centred text has a middle cell. A single
    // group gets one cell, whatever its alignment.
    void count_word_cells(std::span<const Row> line) {
        int groups = 0;
        char last = 0;
        bool centred_later = false;
        for (const Row& row : line) {
            if (!eligible(row))
                continue;
            if (groups == 0 || row.txt_al_cd != last) {
                if (groups > 0 && row.text_align == 'C')
                    centred_later = true;
                ++groups;
                last = row.txt_al_cd;
            }
        }
        word_cell_count_ = groups > 2 || centred_later ? 3 : groups == 2 ? 2 : 1;
    }

    void type_part(const Part& part, const platform::Font& font) {
        if (!word_row_open_) {
            word_cells_.assign(static_cast<std::size_t>(word_cell_count_), {});
            word_row_open_ = true;
        }
        std::size_t cell = current_cell_;
        // Parts only move to the right through the row. A centred part goes to the second cell or
        // stays further on, a right one goes to the last, and a left one joins the current cell.
        // Parts in the same cell become separate runs, and the last of them sets the cell's
        // alignment.
        if (part.align == 'C' && word_cells_.size() > 1)
            cell = std::max<std::size_t>(cell, 1);
        else if (part.align == 'R' && word_cells_.size() > 1)
            cell = word_cells_.size() - 1;
        current_cell_ = cell;
        auto& target = word_cells_[cell];
        target.align = part.align == 'C'   ? platform::Align::Centre
                       : part.align == 'R' ? platform::Align::Right
                                           : platform::Align::Left;
        target.runs.push_back({.text = part.text.text(),
                               .font = font.family,
                               .points = static_cast<double>(font.points),
                               .bold = font.bold,
                               .underline = font.underline});
    }

    void flush_word_row() {
        context_.word->table_row(std::move(word_cells_), rule_before_, rule_after_);
        // The cells have been moved out, so the vector is cleared and the cell index set back
        // before the next line opens its row.
        word_cells_.clear();
        current_cell_ = 0;
        for (; word_blank_lines_ > 0; --word_blank_lines_)
            context_.word->paragraph({});
    }

    void hsn_summary(const Part& part) {
        const auto summary = values_.hsn_summary(context_, context_.frame.msorc_val);
        // An empty summary prints no heading either. Past this point there are at least two lines,
        // so `lines.back()` is a row of figures and the box below gets a bottom lower than its
        // top.
        if (summary.empty())
            return;
        std::vector<QString> lines{hsn_header()};
        for (const auto& row : summary)
            lines.push_back(hsn_line(row));
        auto& mlf = context_.copy.mlf;
        const Row& look = *part.last;
        const platform::Font font =
            font_of(look.font_name, look.font_size > 0 ? look.font_size : 10, is_yes(look.bold) ? 1 : 0);
        if (!text_output_) {
            const double left = context_.frame.mleft_margin.to_double(),
                         right = context_.frame.mrspg_wid.to_double();
            const auto align = part.align == 'R' ? platform::Align::Right : platform::Align::Left;
            advance(mlf);
            double top = printing_ && pages_ ? context_.ors->cur_top : 0, bottom = top;
            for (std::size_t index = 0; index < lines.size(); ++index) {
                if (index > 0)
                    advance(mlf);
                if (printing_ && pages_) {
                    if (index == 0)
                        context_.ors->cur_top += 2;
                    context_.ors->text_in_box(left + 2, right - left - 2, lines[index], font, align,
                                              colour_of(look.fcolor), {}, look.rotate);
                    if (index > 0) {
                        context_.ors->cur_top += 2;
                        bottom = context_.ors->cur_top + mlf;
                    }
                }
                // The move before the heading used the height left by the text above. From here on
                // the lines are spaced by the summary's own font.
                if (index == 0)
                    mlf = font.line_height();
            }
            if (printing_ && pages_)
                context_.ors->draw_box(top, left, bottom, left + font.width_of(lines.back()) + 30, 1);
        }
        for (const auto& line : lines)
            put(PrintLine(line));
    }

    void signature(const Part& part) {
        auto& lower = context_.lower;
        // Printing a picture moves down by the same amount in two steps. With `mlf` at 12 and a
        // height of 40 it goes down 12, draws, and then moves 40 - 12 - 3 = 25, which makes 37 or
        // 40 - 3. `mlf` itself stays pending for the next line.
        if (!printing_) {
            context_.copy.xtheight += lower.msignheight - 3;
            return;
        }
        if (!pages_ || lower.msignpath.isEmpty())
            return;
        auto& pen = *context_.ors;
        const double mlf = context_.copy.mlf;
        pen.cur_top += mlf;
        const double right = context_.frame.mrspg_wid.to_double();
        const double left = part.align == 'R'   ? right - lower.msignwidth - 20
                            : part.align == 'C' ? (right - lower.msignwidth) / 2
                                                : 20;
        pen.draw_picture(pen.cur_top, left, pen.cur_top + lower.msignheight, left + lower.msignwidth,
                         lower.msignpath);
        pen.cur_top += lower.msignheight - mlf - 3;
    }

    void tear_gap() {
        const auto& frame = context_.frame;
        // Numbers the copies through all bills, so the gap follows every other copy and not every
        // other copy of one bill. With three copies to a bill, the first copy of the second bill
        // is (2 - 1) * 3 + 1 = 4, which is even and gets no gap.
        const int copy = (context_.run.mbill_prn_cnt - 1) * frame.mnoof_copy + frame.mno_of_loop;
        if ((frame.mfull_pg_style == 1 || frame.mfull_pg_style == 3) && copy % 2 == 1)
            context_.ors->cur_top += 16 + frame.mbot_margin_height.to_double();
    }

    PrintContext& context_;
    bool printing_;
    BillValues& values_;
    Prompter& prompter_;
    bool text_output_, pages_, word_;
    bool mixed_ = false, rule_before_ = false, rule_after_ = false;
    std::vector<Cell> cells_;
    Decimal used_;
    int drawn_ = 0;
    bool word_row_open_ = false;
    int word_cell_count_ = 1;
    std::size_t current_cell_ = 0;
    int word_blank_lines_ = 0;
    std::vector<platform::WordCell> word_cells_;
};

} // namespace

QString lower_text(const PrintContext& context, const Row& row, Pass pass) {
    const bool printing = pass == Pass::Print;
    // The trailing blanks go in before the value is added, so they separate a row's label from its
    // value.
    QString text = row.text_2_prn.trimmed() + blanks(row.trail_spc);
    const QString name = row.fld_name.trimmed();
    if (!name.isEmpty()) {
        if (is_sign(row)) {
            if (printing)
                text = "SIGNATURE";
        } else if (same_name(name, u"MHSN_SUMMARY")) {
            if (printing)
                text = "HSN SUMMARY";
        } else if (same_name(row.tbl_name.trimmed(), u"INF")) {
            // A field of the company row, such as the firm's name above the signature.
            const QString value = context.firm ? firm_value(*context.firm, name) : QString();
            // While printing, a row marked `prn_w_blnk` keeps its label although the value is
            // empty. Measuring drops it, so it does not widen the right-hand block. The same rule
            // holds for the named fields below.
            if (value.isEmpty() && (!printing || !is_yes(row.prn_w_blnk)))
                return {};
            text += value;
        } else if (!same_name(name, u"GR_PRN_LINE")) {
            // A name that is not in the table leaves the value empty, and the row is then treated
            // like one with a blank value.
            const Field field = print_names().find(context, name);
            QString value;
            if (const auto* string = std::get_if<QString*>(&field))
                value = (*string)->trimmed();
            else if (!std::holds_alternative<std::monostate>(field))
                value = printing ? Picture("999999.99").format(number_of(field)) : number_of(field).text(2);
            if (value.isEmpty() && (!printing || !is_yes(row.prn_w_blnk)))
                return {};
            text += value;
        }
    }
    // The leading blanks are added after this test, so an indent alone never makes a row count as
    // having text.
    if (text.trimmed().isEmpty())
        return {};
    return blanks(row.lead_spc) + text;
}

// Each call works with a new printer, so what passes from the measuring to the printing pass goes
// through the context.
void lower_print(PrintContext& context, Pass pass, BillValues& values, Prompter& prompter) {
    LowerPrinter(context, pass, values, prompter).run();
}

} // namespace billprint

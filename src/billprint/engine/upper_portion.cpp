/*
 * Prints one heading block, the upper portion or the page header, from the rows of the format.
 * Rows of one print order make a line, and within it rows of one `txt_al_cd` make a part, whose
 * text comes from `heading_text`. On text output the parts become cells that are written once the
 * line is complete; on pages each part is drawn at once, and in Word it is typed into a table row.
 * The widest right-hand block is measured before the first line, because the alignment of such
 * lines depends on it.
 */
#include "billprint/engine/upper_portion.h"

#include "billprint/engine/context.h"
#include "billprint/engine/names.h"
#include "billprint/engine/portion_walk.h"
#include "billprint/engine/width_codes.h"
#include "core/picture.h"
#include "core/text.h"
#include "platform/word_document.h"
#include "session/prompter.h"

#include <QFile>
#include <algorithm>

#include <array>
#include <cmath>

namespace billprint {

namespace {

using format::is_yes;
using format::Row;
using platform::Code;
using platform::PrintLine;

/// A piece of a heading line on text output (a row of `darray`).
struct Cell {
    PrintLine text;
    // Counted from the end of the cell before, not from the left edge, so a change to one cell's
    // width moves those after it.
    Decimal gap;   ///< blank columns after the cell before it; may be negative
    Decimal width; ///< normal-pitch columns
    int blank_lines = 0;
    // Cleared for a right-hand cell that does not fit; a line with no other text is then not
    // printed.
    bool counts = true; ///< whether its text gives the line content
    bool fixed = false; ///< it stands at a column of its own, which the line's alignment leaves alone
};

/// An alignment part of a line as it is built.
struct Part {
    char align = ' ';
    char sub_align = ' ';
    bool print_when_blank = false;
    int blank_lines = 0;
    PrintLine text;
    Decimal width;
    // The look of its last row that could print, for pages and Word.
    QString font_name;
    int font_size = 0;
    bool bold = false, underline = false;
    int colour = 0, rotation = 0;
    int space_after = 0; ///< extra units below it on pages
};

/// A box around a run of heading lines, by the print orders of its first and last line.
struct Box {
    int first = 0, last = 0;
    double top = 0, bottom = 0;
    // The orders come from the format, while top and bottom are filled in as lines print; a box
    // whose lines never printed keeps a zero and is not drawn.
    bool set() const { return first != 0 || last != 0; }
    bool drawn() const { return set() && top > 0 && bottom > 0; }
};

/// A picture of the heading: its file, size and fixed place.
struct Logo {
    QString path;
    bool own_line = false;
    double height = 20, width = 20;
    std::optional<QPointF> place; ///< left and top
    bool every_page = false;
};

std::span<const Row> rows_of(const PrintContext& context, Block block) {
    return context.form.portion(block == Block::Upper ? format::Portion::Upper : format::Portion::PageHeader);
}

// A row must be switched on and also suit the document at hand. Measuring, alignment and printing
// all ask this same question, so that their results agree.
bool visible(const PrintContext& context, const Row& row) {
    return is_yes(row.print_it) && format::prints_in(row, context.situation());
}

bool blank(const PrintLine& text) { return text.text().trimmed().isEmpty(); }

// Works through one block and is then done with: boxes, pending line height and the cells of the
// current line are its own, while pitch, `max_width` and `mlf` are shared with the rest of the
// copy.
class HeadingPrinter {
public:
    HeadingPrinter(PrintContext& context, Block block, Prompter& prompter)
        : context_(context), block_(block), prompter_(prompter), text_output_(text_output(context)) {}

    void print() {
        const auto rows = rows_of(context_, block_);
        const bool draws = context_.draws() && context_.ors;
        if (draws || context_.word)
            set_up();
        // Must precede the lines, which place their right-hand parts by `max_width`.
        measure_right_blocks(rows);
        for (const auto line : runs(rows, [](const Row& row) { return row.prn_order; }))
            print_line(line);
        // Boxes can be drawn only now, when the lines they enclose have given them a top and a
        // bottom.
        if (draws)
            finish_drawing();
        // Pitch codes and factor mean something only to text output; the row measuring goes
        // through `take_pitch` on every output, so they are cleared here for what prints next.
        if (!text_output_) {
            context_.copy.mprn1_cd.clear();
            context_.copy.mprn2_cd.clear();
            context_.copy.xfactor = 1;
        }
    }

private:
    static bool text_output(const PrintContext& context) {
        return context.run.mdos_wind != OutputKind::Pages && !context.run.word;
    }

    // Has to run before `codes_of` for the same row, since that reads the pitch codes held in the
    // copy. Drawn output gets a factor of 1, as its fonts carry the size.
    Decimal factor_of(const Row& row) {
        auto& copy = context_.copy;
        take_pitch(context_, row.text_wid);
        return text_output_ ? copy.xfactor : Decimal(1);
    }

    // The unit depends on the output: character columns on text, whole drawing units elsewhere.
    // `max_width` is therefore comparable only within one output.
    Decimal width_of(const Row& row, const QString& text) {
        if (text_output_)
            return Decimal(columns_taken(static_cast<int>(text.size()), factor_of(row)));
        const auto font = measuring_font(row.font_name, row.font_size, is_yes(row.bold));
        return Decimal(static_cast<int>(font.width_of(text)));
    }

    // Adds the widths of the right-aligned rows in a line and keeps the largest sum: lines of 12
    // and 18 give 18. A larger value already in the copy stands, so the width never shrinks here.
    void measure_right_blocks(std::span<const Row> rows) {
        for (const auto line : runs(rows, [](const Row& row) { return row.prn_order; })) {
            Decimal sum;
            bool measured = false;
            for (const Row& row : line) {
                if (row.text_align != 'R' || !visible(context_, row))
                    continue;
                // Looks the field up even where the row does not ask for it, so the width is that
                // of the text with its value.
                sum += width_of(row, heading_text(context_, row, true));
                measured = true;
            }
            if (measured && sum > context_.copy.max_width)
                context_.copy.max_width = sum;
        }
    }

    /// The codes around a row's text on a text printer outside preview: its pitch, bold, underline and face.
    std::pair<platform::Codes, platform::Codes> codes_of(const Row& row) {
        auto& copy = context_.copy;
        platform::Codes before = copy.mprn1_cd, after = copy.mprn2_cd;
        // Empty codes leave the text as it is, so the caller can wrap each row without a test of
        // its own.
        if (!context_.codes_wanted())
            return {};
        add_emphasis(before, after, is_yes(row.bold), is_yes(row.underline));
        if (row.dos_font == 'R' || row.dos_font == 'S') {
            before.insert(before.end(),
                          {Code::LetterQuality, row.dos_font == 'R' ? Code::RomanFace : Code::SansSerifFace});
            // The closing codes return the printer to draft quality and the roman face, or the
            // rest of the page would keep this row's face.
            after.insert(after.end(), {Code::DraftQuality, Code::RomanFace});
        }
        return {before, after};
    }

    // Called for each visible row before its text is known, so the last such row sets the look of
    // the whole part even if its own text turns out empty.
    void take_look(const Row& row, Part& part) {
        auto& copy = context_.copy;
        copy.mfont_name = row.font_name;
        copy.mfont_size = row.font_size;
        copy.mbold = is_yes(row.bold);
        copy.munderline = is_yes(row.underline);
        copy.mtext_wid = row.text_wid;
        part.blank_lines = row.blank_line;
        part.font_name = row.font_name;
        part.font_size = row.font_size;
        part.bold = is_yes(row.bold);
        part.underline = is_yes(row.underline);
        part.colour = row.fcolor;
        part.rotation = row.rotate;
        constexpr int most_space = 9'999; // units, some ten pages
        // Negative space counts as none and a huge entry is cut to the limit, which also keeps the
        // conversion to a whole number in range.
        part.space_after = std::clamp<Decimal>(leading_number(row.below_fld), 0, most_space).to_int();
    }

    // Builds the parts of one line. Text output holds them back as cells, because alignment and
    // rules depend on the whole line; pages and Word take each part as soon as it is complete.
    void print_line(std::span<const Row> line) {
        cells_.clear();
        plen_ = 0;
        const char first_align = line.front().text_align;
        // Tells whether parts of different alignment share this line. If not, text output aligns
        // the line as one piece, and pages set each part below the one before.
        different_ = std::any_of(line.begin(), line.end(), [&](const Row& row) {
            return visible(context_, row) && row.text_align != first_align;
        });
        const bool rule_before = is_yes(line.front().line_bef);
        bool rule_after = false;
        Part last;
        printed_parts = 0;
        drawn_in_line_ = 0;
        count_alignments(line);
        for (const auto rows : runs(line, [](const Row& row) { return row.txt_al_cd; })) {
            Part part{.align = rows.front().text_align,
                      .sub_align = rows.front().sub_align,
                      .print_when_blank = is_yes(rows.front().prn_w_blnk)};
            // A later row lends its flag only if it is switched on itself; the first row's flag
            // counts in either case.
            for (const Row& row : rows.subspan(1))
                if (is_yes(row.print_it) && is_yes(row.prn_w_blnk))
                    part.print_when_blank = true;
            for (const Row& row : rows) {
                if (!visible(context_, row))
                    continue;
                const bool fixed = text_output_ && !row.xcord.trimmed().isEmpty();
                // Text gathered so far is closed with no gap, so that the row with its own column
                // starts a fresh cell.
                if (fixed && (!blank(part.text) || part.print_when_blank))
                    close_fixed(part, plen_);
                take_look(row, part);
                QString text = heading_text(context_, row);
                if (text.trimmed().isEmpty())
                    continue;
                // The blanks before a row part them from the rows before it; where those printed nothing, the
                // row opens its part without them, as " Dist. Pune" after an empty post office did not.
                if (&row != &rows.front() && blank(part.text)) {
                    // Removes no more than the row's own leading blanks: with `lead_spc` 1, "
                    // Dist. Pune" becomes "Dist. Pune", and blanks that belong to the text stay.
                    qsizetype lead = 0;
                    while (lead < std::min<qsizetype>(row.lead_spc, text.size()) && text[lead] == ' ')
                        ++lead;
                    text.remove(0, lead);
                }
                const Decimal factor = factor_of(row);
                const auto [before, after] = codes_of(row);
                part.width += Decimal(columns_taken(static_cast<int>(text.size()), factor));
                part.text += PrintLine(before) + PrintLine(text) + PrintLine(after);
                // The last row that printed text decides on the rule below the line.
                rule_after = is_yes(row.line_after);
                if (fixed)
                    close_fixed(part, leading_number(row.xcord));
            }
            last.align = part.align;
            last.sub_align = part.sub_align;
            // Such a text is a marker for a picture and is not printed itself.
            if (part.text.text().startsWith("LOGO")) {
                draw_logo_line(part);
            } else if (part.print_when_blank || !blank(part.text)) {
                if (text_output_)
                    close_flowing(part);
                else
                    place_part(part, line.front().prn_order, rule_before, rule_after, printed_parts++ == 0);
            }
            // Runs after each part, so a box's bottom ends up below the last part of its closing
            // line.
            close_boxes(line.front().prn_order);
        }
        if (text_output_)
            write_line(last, rule_before, rule_after);
        else
            finish_word_row();
    }

    // Pages and Word.

    const Row* named(QStringView name) const { return context_.form.first_named(name); }

    Logo logo_of(QStringView name) const {
        Logo logo;
        const Row* row = named(name);
        if (!row || row->text_2_prn.trimmed().isEmpty())
            return logo;
        logo.path = row->text_2_prn.trimmed();
        logo.own_line = row->blank_line != 0;
        // The row's ordering fields hold the picture's size here: print order is the height and
        // sub-order the width.
        logo.height = row->prn_order;
        logo.width = row->sub_order;
        // Four digits each: "00400025" puts the left edge at 40 and the top at 25. A zero in
        // either leaves the picture without a fixed place.
        const double left = number_at(row->below_fld, 1, 4), top = number_at(row->below_fld, 5, 4);
        if (left != 0 && top != 0)
            logo.place = QPointF(left, top);
        logo.every_page = row->prn_alws == 'A';
        return logo;
    }

    // Reads the named rows that are not heading lines. Word needs no more than the boxes, logos
    // and cleared heights; the pictures with a fixed place are drawn only with a pen, before the
    // first line.
    void set_up() {
        for (int k = 0; k < 3; ++k)
            if (const Row* row = named(QString("BOX%1").arg(k + 1)))
                boxes_[k] = {row->prn_order, row->sub_order};
        context_.copy.mlf = 0;
        mlf_ = 0;
        printed_order_ = 0;
        logos_[0] = logo_of(u"LOGO_PATH");
        logos_[1] = logo_of(u"LOGO_PATH1");
        if (!context_.draws() || !context_.ors)
            return;
        auto& pen = *context_.ors;
        if (const Row* mark = named(u"WM_PATH"); mark && !mark->text_2_prn.trimmed().isEmpty()) {
            // The field holds top, left, height and width: "100,150,300,400" reaches from 100, 150
            // down to 400 and across to 550. Missing numbers stay zero, and a zero in any of the
            // four drops the picture.
            const QStringList place = mark->text_wid.split(',');
            std::array<double, 4> numbers{};
            for (int index = 0; index < 4 && index < place.size(); ++index)
                numbers[static_cast<std::size_t>(index)] = leading_number(place[index].trimmed()).to_double();
            const auto [top, left, height, width] = numbers;
            if (QFile::exists(mark->text_2_prn.trimmed()) && top && left && height && width)
                pen.draw_picture(top, left, top + height, left + width, mark->text_2_prn.trimmed());
        }
        // On pages after the first only a logo marked for every page is drawn again.
        for (const Logo& logo : logos_)
            if (!logo.path.isEmpty() && logo.place && (context_.frame.mpage_no == 1 || logo.every_page))
                pen.draw_picture(logo.place->y(), logo.place->x(), logo.place->y() + logo.height,
                                 logo.place->x() + logo.width, logo.path);
    }

    double left_margin() const { return context_.frame.mleft_margin.to_double(); }
    double right_edge() const { return context_.frame.mrspg_wid.to_double(); }

    void draw_logo_line(const Part& part) {
        if (!context_.draws() || !context_.ors)
            return;
        const Logo& logo = logos_[part.text.text().startsWith("LOGO1") ? 1 : 0];
        if (logo.path.isEmpty() || !logo.place)
            return;
        auto& pen = *context_.ors;
        const double left = part.align == 'R'   ? right_edge() - logo.width
                            : part.align == 'C' ? (right_edge() - logo.width) / 2
                                                : 20;
        pen.draw_picture(pen.cur_top, left, pen.cur_top + logo.height, left + logo.width, logo.path);
        if (logo.own_line)
            pen.cur_top += logo.height;
        if (part.space_after > 0)
            pen.cur_top += part.space_after;
    }

    // Moves past what was drawn last, by the height still pending in `mlf_`, before it draws, and
    // leaves 4 units pending for the next text.
    void draw_rule() {
        auto& pen = *context_.ors;
        pen.cur_top += mlf_ + 2;
        pen.hor_line(left_margin(), left_margin() + context_.columns.mpixel_used);
        mlf_ = 4;
    }

    // Puts one part on the page or in the Word row. `cur_top` is the top of what was drawn last
    // and `mlf_` the height still to be passed, so `cur_top + mlf_` is where the next line begins;
    // each step here has to keep that true.
    void place_part(const Part& part, int order, bool rule_before, bool rule_after, bool first_of_line) {
        const bool pages = context_.draws() && context_.ors;
        // Comes before anything moves the pen. The test for a zero top lets only the first part of
        // the opening line set it.
        if (pages)
            for (auto& box : boxes_)
                if (box.set() && box.first == order && box.top == 0)
                    box.top = context_.ors->cur_top + mlf_ - 2;
        mlf_ = std::trunc(mlf_);
        if (pages && rule_before && first_of_line)
            draw_rule();
        // Parts of the same print order go into one table row; a new order opens the next.
        if (context_.word && printed_order_ != order) {
            printed_order_ = order;
            open_word_row(rule_before, rule_after);
        }
        if (!blank(part.text)) {
            if (pages)
                draw_text(part);
            else if (context_.word)
                type_text(part);
            if (pages && part.space_after > 0)
                context_.ors->cur_top += part.space_after;
        }
        if (!blank(part.text) && rule_after && pages)
            draw_rule();
        for (int line = 0; !blank(part.text) && line < part.blank_lines; ++line) {
            if (pages) {
                // After a text 16 high, the first blank line moves down 28 and leaves 14 pending,
                // so a second one moves down 26.
                context_.ors->cur_top += mlf_ + 12;
                mlf_ = 14;
            } else if (context_.word) {
                // The table row is still open, so the blank lines are only counted and follow when
                // it is flushed.
                word_blank_lines_ += 1;
            }
        }
        // Hands the pending height on to the code that draws after the heading.
        context_.copy.mlf = mlf_;
    }

    platform::Font part_font(const Part& part) const {
        // The style is a sum: 1 for bold, 4 for underline, 5 for both.
        return font_of(part.font_name, part.font_size, (part.bold ? 1 : 0) + (part.underline ? 4 : 0));
    }

    void draw_text(const Part& part) {
        auto& pen = *context_.ors;
        const auto font = part_font(part);
        const QString text = part.text.text();
        const double width = font.width_of(text);
        const double height = font.line_height();
        const double slen = right_edge() - 7;
        // With a usable edge of 800, a text 100 wide and a block of 150, a right-hand part starts
        // at 700 if its own right edge is to meet the margin, and at 650 if it shares the left
        // edge of the block.
        double left = left_margin();
        if (part.align == 'C')
            left = (slen - width) / 2;
        else if (part.align == 'R')
            left = part.sub_align == 'R' ? slen - width : slen - context_.copy.max_width.to_double();
        if (!different_) {
            pen.cur_top += mlf_;
            mlf_ = height;
        } else {
            // Parts of different alignment stand side by side: only the first moves the pen down,
            // and the tallest decides how far the next line goes.
            if (drawn_in_line_++ == 0)
                pen.cur_top += mlf_, mlf_ = 0;
            mlf_ = std::max(mlf_, height);
        }
        pen.text_at(left, text, font, colour_of(part.colour), part.rotation);
    }

    /// A line's table row takes its rules as the line stands when its first part prints.
    void open_word_row(bool rule_before, bool rule_after) {
        if (!word_cells_.empty())
            flush_word_row();
        word_cells_.assign(static_cast<std::size_t>(alignment_cells_), {});
        word_rules_ = {rule_before, rule_after};
    }

    void type_text(const Part& part) {
        if (word_cells_.empty())
            return;
        // In three cells the parts go left, centre and right as 0, 1 and 2; in two, right takes
        // cell 1; in one, all share cell 0.
        std::size_t cell = 0;
        if (part.align == 'C' && word_cells_.size() == 3)
            cell = 1;
        else if (part.align == 'R')
            cell = word_cells_.size() - 1;
        auto& target = word_cells_[cell];
        target.align = part.align == 'C'   ? platform::Align::Centre
                       : part.align == 'R' ? platform::Align::Right
                                           : platform::Align::Left;
        const QString name =
            part.font_name.trimmed().isEmpty() ? QStringLiteral("COURIER NEW") : part.font_name.trimmed();
        // A block of right-hand rows whose texts align on their left, as "No." over "Date", takes the width
        // of its widest line, as on drawn pages, and its texts start together.
        const double block = context_.copy.max_width.to_double();
        if (part.align == 'R' && part.sub_align != 'R' && block > 0) {
            target.align = platform::Align::Left;
            // Drawing units become points: a block of 200 at 100 units an inch would be 144, plus
            // 2 to spare.
            target.width = std::round(block * 72 / platform::units_per_inch) + 2;
        }
        target.runs.push_back({.text = part.text.text(),
                               .font = name,
                               .points = static_cast<double>(part.font_size > 0 ? part.font_size : 10),
                               .bold = part.bold,
                               .underline = part.underline});
    }

    void flush_word_row() {
        context_.word->table_row(std::move(word_cells_), word_rules_.first, word_rules_.second);
        // Emptiness is the sign that no row is open, so the vector is cleared after the move to
        // leave it in a known state.
        word_cells_.clear();
        for (; word_blank_lines_ > 0; --word_blank_lines_)
            context_.word->paragraph({});
    }

    void finish_word_row() {
        if (context_.word && !word_cells_.empty())
            flush_word_row();
    }

    void close_boxes(int order) {
        if (!context_.draws() || !context_.ors)
            return;
        for (auto& box : boxes_)
            if (box.set() && box.last == order)
                box.bottom = context_.ors->cur_top + mlf_;
    }

    void finish_drawing() {
        auto& pen = *context_.ors;
        const double left = left_margin(), right = right_edge();
        const double half = (right - left) / 2;
        // Skips a box that was never opened or closed. Boxes not in the format have equal zero
        // edges and would otherwise pass as a pair over the same lines.
        const auto draw = [&](const Box& box, double from, double to) {
            if (box.drawn())
                pen.draw_box(box.top, from, box.bottom, to, 1);
        };
        const auto same = [](const Box& a, const Box& b) { return a.top == b.top && a.bottom == b.bottom; };
        auto& [one, two, three] = boxes_;
        // Two boxes over the same lines share the width, meeting half way; each box is drawn once.
        if (same(one, two)) {
            draw(one, left, half);
            draw(two, half, right);
        } else {
            draw(one, left, right);
            if (!same(two, three))
                draw(two, left, right);
        }
        if (same(two, three)) {
            draw(two, left, half);
            draw(three, half, right);
        } else {
            draw(three, left, right);
        }
        const int page = context_.frame.mpage_no;
        // 'A' prints on every page, 'F' on the first only and 'X' on those after it.
        const auto fits = [page](QChar rule) {
            return rule == 'A' || (rule == 'F' && page == 1) || (rule == 'X' && page > 1);
        };
        for (int n = 1; n <= 10; ++n) {
            if (const auto vertical = frame_line(named(QString("U_VER_LINE%1").arg(n)));
                vertical.set() && fits(vertical.pages))
                pen.draw_line(vertical.top, vertical.left, vertical.end, vertical.left, 1);
            if (const auto horizontal = frame_line(named(QString("U_HOR_LINE%1").arg(n)));
                horizontal.set() && fits(horizontal.pages))
                pen.draw_line(horizontal.top, horizontal.left, horizontal.top, horizontal.end, 1);
        }
    }

    void close_fixed(Part& part, Decimal column) {
        Decimal gap = column - plen_;
        if (gap < 0) {
            if (!cells_.empty()) {
                auto& previous = cells_.back().text;
                previous = previous.cut(std::max(0, previous.width() - 3));
            }
            gap = 0;
        }
        add_cell(part, gap, true);
        cells_.back().fixed = true;
    }

    // Blanks before a right-hand part, on a page 80 wide with 30 columns used: a block of 18 that
    // aligns on its left gets 79 - 30 - 18 = 31, and a text of 10 that aligns on its right gets
    // 39.
    Decimal right_gap(const Part& part) const {
        const Decimal edge = Decimal(context_.frame.mpage_wid - 1) - plen_;
        return (part.sub_align == ' ' || part.sub_align == 'L' ? edge - context_.copy.max_width
                                                               : edge - part.width)
            .ceil();
    }

    // Ends a part that has no column of its own. On a line of one alignment, `write_line` replaces
    // the gap of the first cell unless that is fixed.
    void close_flowing(Part& part) {
        Decimal gap;
        bool counts = true;
        if (!different_) {
            gap = right_gap(part);
        } else if (part.align == 'C') {
            // A text of 20 on a page 80 wide starts at 40 - 10 = 30, so after 12 used columns the
            // gap is 18. A negative gap means the texts overlap, which is reported.
            gap = (Decimal(context_.frame.mpage_wid) / 2 - part.width / 2) - plen_;
            if (gap < 0)
                report("1.Error Printing " + part.text.text());
        } else if (part.align == 'R') {
            gap = right_gap(part);
            if (gap < 0) {
                report("2.Error Printing " + part.text.text());
                counts = false;
            }
        }
        add_cell(part, gap, counts);
    }

    // Moves the part into the line and empties it, so that further rows of the same alignment can
    // start another cell. `plen_` must grow by gap and width together, since the next gap is
    // counted from it.
    void add_cell(Part& part, Decimal gap, bool counts) {
        cells_.push_back({part.text, gap, part.width, part.blank_lines, counts});
        plen_ += part.width + gap;
        part.text = {};
        part.width = 0;
        part.print_when_blank = false;
    }

    void report(const QString& text) {
        prompter_.show({.text = text, .icon = Icon::stop, .title = "Printing"});
    }

    void write_line(const Part& last, bool rule_before, bool rule_after) {
        // Rules and blank lines depend on this too: a line without text leaves no trace on the
        // paper.
        const bool content = std::any_of(cells_.begin(), cells_.end(),
                                         [](const Cell& cell) { return cell.counts && !blank(cell.text); });
        if (!content)
            return;
        std::vector<PrintLine> lines;
        if (rule_before)
            lines.push_back(dash_rule(context_));
        // One alignment moves the line as a whole through its first gap: 30 columns on a page 80
        // wide get 25 blanks when centred and 49 on the right. A first cell at a fixed column
        // keeps its place.
        if (!different_ && !cells_.front().fixed) {
            Decimal total;
            for (const auto& cell : cells_)
                total += cell.width;
            const int width = context_.frame.mpage_wid;
            if (last.align == 'C')
                cells_.front().gap = (Decimal(width) - total) / 2;
            else if (last.align == 'R')
                cells_.front().gap = last.sub_align == 'L' ? Decimal(width - 1) - context_.copy.max_width
                                                           : Decimal(width - 1) - total;
            else
                cells_.front().gap = 0;
        }
        for (std::size_t index = 0; index < cells_.size(); ++index) {
            const Cell& cell = cells_[index];
            const int blanks = cell.gap < 0 ? 0 : cell.gap.trunc().to_int();
            if (index == 0) {
                lines.push_back(PrintLine(QString(blanks, ' ')) + cell.text);
            } else {
                if (cell.gap < 0 && context_.page_in_range())
                    report("4.Error Printing ");
                // Blanks at the end of the text before are dropped first, so that they do not add
                // to the gap.
                lines.back() = lines.back().trimmed_right() + PrintLine(QString(blanks, ' ')) + cell.text;
            }
            // They follow their cell at once, so a later cell of the same line goes on from the
            // last of them.
            for (int blank_line = 0; blank_line < cell.blank_lines; ++blank_line)
                lines.emplace_back();
        }
        if (rule_after)
            lines.push_back(dash_rule(context_));
        for (auto& line : lines) {
            // The start code goes out before the first line printed and is emptied in the same
            // step, so it is sent once.
            if (!context_.copy.kstart_code.empty())
                line = PrintLine(std::exchange(context_.copy.kstart_code, {})) + line;
            context_.put_line(std::move(line), static_cast<char>(block_));
        }
    }

    /// The cells of a line's Word table, by the alignments of its rows that could print.
    void count_alignments(std::span<const Row> line) {
        int count = 0;
        char last = 0;
        bool centred = false;
        for (const Row& row : line) {
            if (!visible(context_, row))
                continue;
            if (count == 0 || row.txt_al_cd != last) {
                ++count;
                last = row.txt_al_cd;
                centred = centred || row.text_align == 'C';
            }
        }
        // A centred part asks for three cells even when alone, so that it has a middle one; a left
        // and a right part need two.
        alignment_cells_ = count > 2 || centred ? 3 : count == 2 ? 2 : 1;
    }

    PrintContext& context_;
    Block block_;
    Prompter& prompter_;
    bool text_output_;
    std::vector<Cell> cells_;
    // Columns the line has taken so far, gaps included.
    Decimal plen_;
    bool different_ = false;

    // Pages and Word.
    std::array<Box, 3> boxes_{};
    std::array<Logo, 2> logos_{};
    // Height drawn but not yet added to the pen's `cur_top`.
    double mlf_ = 0;
    int printed_order_ = 0;
    int printed_parts = 0;
    int drawn_in_line_ = 0;
    int alignment_cells_ = 1;
    int word_blank_lines_ = 0;
    std::vector<platform::WordCell> word_cells_;
    std::pair<bool, bool> word_rules_; ///< the rules above and below the row being typed
};

} // namespace

// Finds a column of the firm's record by name. Integers come back as digits and other values as
// trimmed text; an unknown column gives an empty string, which drops the heading row that asked
// for it.
QString firm_value(const rows::Compinfo& firm, const QString& column) {
    for (const auto& field : rows::Compinfo::layout().fields) {
        if (!format::same_name(
                QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size())), column))
            continue;
        const db::Value value = field.value(field.in(&firm));
        return value.kind() == db::Value::Kind::Integer ? QString::number(value.integer())
                                                        : QString::fromStdString(value.bytes()).trimmed();
    }
    return {};
}

// Joins the row's own text, its trailing blanks and the field's value, then sets the outer blanks
// around them. A missing record, an unknown name and an empty value all end the same way: the row
// yields nothing.
QString heading_text(const PrintContext& context, const Row& row, bool always_look_up) {
    QString text = row.text_2_prn.trimmed();
    if (row.trail_spc > 0)
        text += QString(row.trail_spc, ' ');
    if (!row.fld_name.trimmed().isEmpty() && (always_look_up || is_yes(row.chk_fld))) {
        const bool of_firm = format::same_name(row.tbl_name.trimmed(), u"INF");
        const Field field = of_firm ? Field{} : print_names().find(context, row.fld_name);
        QString value;
        if (of_firm)
            value = context.firm ? firm_value(*context.firm, row.fld_name.trimmed()) : QString();
        else if (const auto* string = std::get_if<QString*>(&field))
            value = (*string)->trimmed();
        else if (std::holds_alternative<Decimal*>(field) || std::holds_alternative<int*>(field))
            value = fixed_width(number_of(field).round(), 5).trimmed();
        // The label goes with its value: "Phone" before an empty number is not printed alone.
        if (value.isEmpty())
            return {};
        text += value;
    }
    if (text.trimmed().isEmpty())
        return {};
    return QString(std::max(0, row.lead_spc), ' ') + text + QString(std::max(0, row.last_spc), ' ');
}

void upper_print(PrintContext& context, Block block, Prompter& prompter) {
    // A new printer for each block, so that no box, pending height or open Word row is carried
    // over from the last one.
    HeadingPrinter(context, block, prompter).print();
}

} // namespace billprint

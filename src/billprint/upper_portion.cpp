/*
 * Builds the heading lines of a print from the format's rows: neighbouring rows with one prn_order
 * make a line, and within it those with one txt_al_cd make a part. A first pass measures the
 * right-aligned blocks into the copy's max_width; a second turns the rows of a line into cells
 * with gaps and sends the result to put_line. For pages and Word no cells are made, so no line is
 * written and just the measures and the look of the last row stay in the copy. Cells and column
 * count last for one line, while max_width and the start codes live in the shared context.
 */
#include "billprint/upper_portion.h"

#include "billprint/context.h"
#include "billprint/names.h"
#include "billprint/width_codes.h"
#include "core/picture.h"
#include "core/text.h"
#include "session/prompter.h"

namespace billprint {

namespace {

using format::is_yes;
using format::Row;
using platform::Code;
using platform::PrintLine;

/// A piece of a heading line on text output (a row of `darray`).
struct Cell {
    PrintLine text;
    Decimal gap;   ///< blank columns after the cell before it; may be negative
    Decimal width; ///< normal-pitch columns
    int blank_lines = 0;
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
};

std::span<const Row> rows_of(const PrintContext& context, Block block) {
    return context.form.portion(block == Block::Upper ? format::Portion::Upper : format::Portion::PageHeader);
}

/// Rows that share a key part, one after the other.
template <class Key>
std::vector<std::span<const Row>> runs(std::span<const Row> rows, Key key) {
    // Only neighbours are compared, so the rows must already stand in key order: keys 1, 1, 2, 1
    // give three runs, not two. The spans point into the caller's rows, which must outlive them.
    std::vector<std::span<const Row>> result;
    for (std::size_t start = 0; start < rows.size();) {
        std::size_t end = start + 1;
        while (end < rows.size() && key(rows[end]) == key(rows[start]))
            ++end;
        result.push_back(rows.subspan(start, end - start));
        start = end;
    }
    return result;
}

bool visible(const PrintContext& context, const Row& row) {
    return is_yes(row.print_it) && format::prints_in(row, context.situation());
}

bool blank(const PrintLine& text) { return text.text().trimmed().isEmpty(); }

class HeadingPrinter {
public:
    HeadingPrinter(PrintContext& context, Block block, Prompter& prompter)
        : context_(context), block_(block), prompter_(prompter), text_output_(text_output(context)) {}

    void print() {
        const auto rows = rows_of(context_, block_);
        // The widest right block of the heading has to be known before the first line is placed,
        // because right_gap and write_line position narrower blocks by it.
        measure_right_blocks(rows);
        for (const auto line : runs(rows, [](const Row& row) { return row.prn_order; }))
            print_line(line);
        if (!text_output_) {
            // factor_of leaves the pitch codes and factor of the last row in the copy; they are
            // cleared here so that they do not carry over into what prints next.
            context_.copy.mprn1_cd.clear();
            context_.copy.mprn2_cd.clear();
            context_.copy.xfactor = 1;
        }
    }

private:
    static bool text_output(const PrintContext& context) {
        return context.run.mdos_wind != OutputKind::Pages && !context.run.word;
    }

    // Clears what the previous row left, then lets txt_wid_calc set the copy for this row's
    // text_wid. codes_of reads the codes left here, so this has to run first for the same row.
    Decimal factor_of(const Row& row) {
        auto& copy = context_.copy;
        copy.mprn1_cd.clear();
        copy.mprn2_cd.clear();
        copy.xfactor = 1;
        txt_wid_calc(context_, row.text_wid);
        return text_output_ ? copy.xfactor : Decimal(1);
    }

    // Off text output the width is an estimate, as many letters A as the text has characters, with
    // the fraction cut off: if an A is 7.5 wide, 5 characters give 37.
    Decimal width_of(const Row& row, const QString& text) {
        if (text_output_)
            return Decimal(columns_taken(static_cast<int>(text.size()), factor_of(row)));
        const auto font = measuring_font(row.font_name, row.font_size, is_yes(row.bold));
        return Decimal(static_cast<int>(font.width_of("A") * static_cast<double>(text.size())));
    }

    // Adds up the visible right-aligned rows line by line and raises max_width to the largest sum.
    // It is not lowered here, so a wider block measured earlier for the copy still counts: sums of
    // 18 and 25 after a max_width of 20 leave 25.
    void measure_right_blocks(std::span<const Row> rows) {
        for (const auto line : runs(rows, [](const Row& row) { return row.prn_order; })) {
            Decimal sum;
            bool measured = false;
            for (const Row& row : line) {
                if (row.text_align != 'R' || !visible(context_, row))
                    continue;
                // The lookup is forced, so a row whose chk_fld is off is measured with its field's
                // value too.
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
        // Works on duplicates of the pitch codes that factor_of has just left, so that bold,
        // underline and face do not pile up in the copy from row to row.
        platform::Codes before = copy.mprn1_cd, after = copy.mprn2_cd;
        if (!context_.codes_wanted())
            return {};
        if (is_yes(row.bold)) {
            before.push_back(Code::BoldOn);
            after.push_back(Code::BoldOff);
        }
        if (is_yes(row.underline)) {
            before.push_back(Code::UnderlineOn);
            after.push_back(Code::UnderlineOff);
        }
        if (row.dos_font == 'R' || row.dos_font == 'S') {
            before.insert(before.end(),
                          {Code::LetterQuality, row.dos_font == 'R' ? Code::RomanFace : Code::SansSerifFace});
            after.insert(after.end(), {Code::DraftQuality, Code::RomanFace});
        }
        return {before, after};
    }

    // Runs for a visible row even when its text turns out empty, so the last visible row decides
    // the look left in the copy and the blank lines after the part's next cell.
    void take_look(const Row& row, Part& part) {
        auto& copy = context_.copy;
        copy.mfont_name = row.font_name;
        copy.mfont_size = row.font_size;
        copy.mbold = is_yes(row.bold);
        copy.munderline = is_yes(row.underline);
        copy.mtext_wid = row.text_wid;
        part.blank_lines = row.blank_line;
    }

    void print_line(std::span<const Row> line) {
        cells_.clear();
        plen_ = 0;
        const char first_align = line.front().text_align;
        // The first row gives the alignment to compare with, whether it prints or not. With one
        // alignment throughout, write_line places the line as a whole; otherwise close_flowing
        // places its parts one by one.
        different_ = std::any_of(line.begin(), line.end(), [&](const Row& row) {
            return visible(context_, row) && row.text_align != first_align;
        });
        const bool rule_before = is_yes(line.front().line_bef);
        bool rule_after = false;
        Part last;
        for (const auto rows : runs(line, [](const Row& row) { return row.txt_al_cd; })) {
            Part part{.align = rows.front().text_align,
                      .sub_align = rows.front().sub_align,
                      .print_when_blank = is_yes(rows.front().prn_w_blnk)};
            for (const Row& row : rows.subspan(1))
                if (is_yes(row.print_it) && is_yes(row.prn_w_blnk))
                    part.print_when_blank = true;
            for (const Row& row : rows) {
                if (!visible(context_, row))
                    continue;
                const bool fixed = text_output_ && !row.xcord.trimmed().isEmpty();
                // Text gathered before a fixed row becomes a cell of its own without a gap. This
                // comes before take_look, or that cell would get the new row's blank lines.
                if (fixed && (!blank(part.text) || part.print_when_blank))
                    close_fixed(part, plen_);
                take_look(row, part);
                const QString text = heading_text(context_, row);
                if (text.trimmed().isEmpty())
                    continue;
                const Decimal factor = factor_of(row);
                const auto [before, after] = codes_of(row);
                part.width += Decimal(columns_taken(static_cast<int>(text.size()), factor));
                part.text += PrintLine(before) + PrintLine(text) + PrintLine(after);
                // The last row with text decides: a later one without line_after takes the rule
                // away again.
                rule_after = is_yes(row.line_after);
                if (fixed)
                    close_fixed(part, leading_number(row.xcord));
            }
            // Kept even when the part ends up without a cell, since write_line aligns the whole
            // line by its last part.
            last.align = part.align;
            last.sub_align = part.sub_align;
            if (part.text.text().startsWith("LOGO"))
                continue;
            if ((part.print_when_blank || !blank(part.text)) && text_output_)
                close_flowing(part);
        }
        if (text_output_)
            write_line(last, rule_before, rule_after);
    }

    // Turns an absolute column into a gap from plen_. If the line has already passed the column,
    // the cell before loses its last three columns and the gap becomes 0: with plen_ at 42 and
    // column 40, the gap of -2 is dropped.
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

    // Blank or 'L' lines up the left edges of right blocks by the widest one, other values put the
    // part's own end at the edge. On a page of 80 with plen_ 30, a max_width of 25 gives a gap of
    // 79 - 30 - 25 = 24; a part 18 wide set by its own width gets 31.
    Decimal right_gap(const Part& part) const {
        const Decimal edge = Decimal(context_.frame.mpage_wid - 1) - plen_;
        return (part.sub_align == ' ' || part.sub_align == 'L' ? edge - context_.copy.max_width
                                                               : edge - part.width)
            .ceil();
    }

    void close_flowing(Part& part) {
        Decimal gap;
        bool counts = true;
        if (!different_) {
            // For the first cell of the line this is provisional: write_line replaces it once the
            // total width is known.
            gap = right_gap(part);
        } else if (part.align == 'C') {
            // Centres on the page, not on the space left: page 80, width 20 and plen_ 10 give 40 -
            // 10 - 10 = 20. A negative gap means that earlier cells already reach into the place.
            gap = (Decimal(context_.frame.mpage_wid) / 2 - part.width / 2) - plen_;
            if (gap < 0)
                report("1.Error Printing " + part.text.text());
        } else if (part.align == 'R') {
            gap = right_gap(part);
            if (gap < 0) {
                report("2.Error Printing " + part.text.text());
                // The cell is still added, but a line with nothing else to show is then not
                // written.
                counts = false;
            }
        }
        add_cell(part, gap, counts);
    }

    // Moves the text into a cell and empties the part for the next one; its blank_lines stay until
    // take_look sets them again. A negative gap moves plen_ back by as much.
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

    PrintLine rule() const {
        // Elite sets 12 characters to the inch and pica 10, so a page of 80 gets 95 dashes, about
        // 7.9 of its 8 inches. The division is whole: a page of 40 gets 47.
        const QString dashes(context_.frame.mpage_wid * 95 / 80, '-');
        if (!context_.codes_wanted())
            return dashes;
        return PrintLine(platform::Codes{Code::Elite, Code::CondenseEnd}) + dashes +
               PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd});
    }

    void write_line(const Part& last, bool rule_before, bool rule_after) {
        const bool content = std::any_of(cells_.begin(), cells_.end(),
                                         [](const Cell& cell) { return cell.counts && !blank(cell.text); });
        // Without counted text nothing goes out, neither rules nor blank lines, even for a part
        // marked to print when blank.
        if (!content)
            return;
        std::vector<PrintLine> lines;
        if (rule_before)
            lines.push_back(rule());
        // Places the whole line by its first cell, unless that one stands at a fixed column. On a
        // page of 80 with cells 30 wide in total, centring gives a gap of 25 and right alignment
        // by own width 49.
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
                // Continues the last line pushed. After a cell with blank lines that is the last
                // of those: if the first cell has two, the second cell's text lands on the second
                // blank line.
                lines.back() = lines.back().trimmed_right() + PrintLine(QString(blanks, ' ')) + cell.text;
            }
            for (int blank_line = 0; blank_line < cell.blank_lines; ++blank_line)
                lines.emplace_back();
        }
        if (rule_after)
            lines.push_back(rule());
        for (auto& line : lines) {
            // The exchange empties the start codes as it takes them, so they go out once, ahead of
            // the first line written.
            if (!context_.copy.kstart_code.empty())
                line = PrintLine(std::exchange(context_.copy.kstart_code, {})) + line;
            context_.put_line(std::move(line), static_cast<char>(block_));
        }
    }

    PrintContext& context_;
    Block block_;
    Prompter& prompter_;
    bool text_output_;
    std::vector<Cell> cells_;
    // Columns taken so far on the line, gaps included; later gaps are measured from it.
    Decimal plen_;
    bool different_ = false;
};

} // namespace

// Finds the column by name in the row's layout and gives its value as text. An unknown column
// gives an empty string, which makes heading_text drop the row.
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

QString heading_text(const PrintContext& context, const Row& row, bool always_look_up) {
    QString text = row.text_2_prn.trimmed();
    // These blanks stand between the fixed text and the field's value; last_spc is what follows
    // the value.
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
        // A field without a value takes its label away too: "Phone:" with an empty number prints
        // nothing, not a bare label. A name that is not found ends here as well.
        if (value.isEmpty())
            return {};
        text += value;
    }
    if (text.trimmed().isEmpty())
        return {};
    return QString(std::max(0, row.lead_spc), ' ') + text + QString(std::max(0, row.last_spc), ' ');
}

void upper_print(PrintContext& context, Block block, Prompter& prompter) {
    HeadingPrinter(context, block, prompter).print();
}

} // namespace billprint

/*
 * Turns a Workbook into the bytes of an .xlsx package with libxlsxwriter and puts them at the
 * wanted path, encrypted when there is a password. One SheetWriter builds the sheet in a temporary
 * folder, going down the rows with row_ as its cursor; constant-memory mode lets go of a row once
 * a later one is begun, so cells cannot be added further up. Widths and sums gather while cells
 * are written and are used afterwards, for the column widths and the total formulas. The first
 * library error is kept and thrown after the file is closed. A page header needs a second pass
 * over the finished package.
 */
#include "platform/workbook.h"

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/workbook_encryption.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <xlsxwriter.h>

namespace platform {

namespace {

constexpr lxw_color_t title_blue = 0x3C3CFF;
// Column widths are reckoned for type of this size, and a line or free cell in larger type gets a
// taller row.
constexpr double usual_points = 11;
constexpr double widest_column = 100;
// In a page header, &R starts the right-hand part, &P stands for the page's number and &N for the
// number of pages.
constexpr char page_numbers[] = "&RPage &P of &N";

/// The look of a cell.
struct Style {
    // The first four fields are also filled by position, in write_line, so their order matters.
    QString font = {};
    int points = 0;
    bool bold = false;
    bool centred = false;
    bool column_title = false;
    QString format = {};
    bool rule_above = false;
    bool rule_below = false;
    bool rule_right = false;
    bool right = false;
    unsigned rule_colour = 0;
    bool rule_left = false;

    // The map of formats compares styles by these, so a new field must be added here too; left
    // out, two styles that differ in it alone would share one format.
    auto fields() const {
        return std::tie(font, points, bold, centred, column_title, format, rule_above, rule_below, rule_right,
                        right, rule_colour, rule_left);
    }
    bool operator<(const Style& other) const { return fields() < other.fields(); }
};

// Sets only what the style asks for; an empty font or a size of 0 leaves the library's default.
void set_style(lxw_format* format, const Style& style) {
    if (!style.font.isEmpty())
        format_set_font_name(format, style.font.toUtf8());
    if (style.points > 0)
        format_set_font_size(format, style.points);
    if (style.bold)
        format_set_bold(format);
    if (style.centred)
        format_set_align(format, LXW_ALIGN_CENTER);
    if (!style.format.isEmpty())
        format_set_num_format(format, style.format.toUtf8());
    // Comes after the centring and so wins when both are set, as a format has one horizontal
    // alignment.
    if (style.right)
        format_set_align(format, LXW_ALIGN_RIGHT);
    if (style.rule_above) {
        format_set_top(format, LXW_BORDER_THIN);
        if (style.rule_colour != 0)
            format_set_top_color(format, style.rule_colour);
    }
    if (style.rule_below) {
        format_set_bottom(format, style.column_title ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN);
        if (style.rule_colour != 0)
            format_set_bottom_color(format, style.rule_colour);
    }
    if (style.rule_right)
        format_set_right(format, LXW_BORDER_THIN);
    if (style.rule_left)
        format_set_left(format, LXW_BORDER_THIN);
    if (style.column_title) {
        format_set_text_wrap(format);
        format_set_font_color(format, title_blue);
        // The library keeps vertical alignment apart from horizontal, so a title can be centred in
        // height and still be set to the right over a column of numbers.
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        if (style.format != text_format)
            format_set_align(format, LXW_ALIGN_RIGHT);
    }
}

// An int becomes a Decimal, so that both kinds of number are summed and measured alike; any other
// content gives nothing.
std::optional<Decimal> number_in(const CellValue& value) {
    if (const auto* amount = std::get_if<Decimal>(&value))
        return *amount;
    if (const auto* count = std::get_if<int>(&value))
        return *count;
    return std::nullopt;
}

// Column 0 gives A and column 26 gives AA; the last argument of 0 asks for letters without a $
// sign.
QString column_letters(lxw_col_t column) {
    char letters[LXW_MAX_COL_NAME_LENGTH];
    lxw_col_to_name(letters, column, 0);
    return letters;
}

/// A sheet's name has at most 31 characters, and some are barred.
QByteArray fit_sheet_name(QString name) {
    // Barred characters turn into spaces, so "A/C" becomes "A C". The trim comes last because the
    // cut may end on a space. A name of nothing but barred characters ends up empty.
    static const QRegularExpression barred(R"([\[\]:*?/\\'])");
    return name.replace(barred, " ").left(31).trimmed().toUtf8();
}

/// Writes the one sheet from top to bottom, so that no row stays in memory.
class SheetWriter {
public:
    // An empty name is passed as null, for which the library picks a default one. The temporary
    // bytes behind constData() last until the call returns.
    SheetWriter(const Workbook& book, lxw_workbook* file)
        : book_(book), file_(file),
          sheet_(workbook_add_worksheet(file, fit_sheet_name(book.sheet_name).isEmpty()
                                                  ? nullptr
                                                  : fit_sheet_name(book.sheet_name).constData())),
          columns_(static_cast<lxw_col_t>(book.columns.size())), widths_(columns_), sums_(columns_) {}

    /// The first thing that went wrong, if any.
    lxw_error write() {
        if (!sheet_)
            return LXW_ERROR_CREATING_TMPFILE;
        if (columns_ == 0)
            return write_free_sheet();
        excel_header();
        write_rows();
        write_total_row();
        for (const SheetLine& note : book_.notes)
            write_line(note, false);
        // Has to follow the rows and the total row, since each cell written there may still raise
        // its column's width. Heading lines and notes do not count towards the widths.
        fit_columns();
        excel_setting();
        return error_;
    }

private:
    lxw_error write_free_sheet() {
        // Holds the index of each row that begins a page, closed by a 0 that ends the list for the
        // library. With a break before the third row it is {2, 0}. A break before the first row is
        // left out, as its 0 would end the list at once.
        std::vector<lxw_row_t> breaks;
        for (const FreeRow& row : book_.free_rows) {
            if (row.page_break_before && row_ > 0)
                breaks.push_back(row_);
            for (const FreeCell& cell : row.cells)
                write_free_cell(cell);
            ++row_;
        }
        breaks.push_back(0);
        if (breaks.size() > 1)
            check(worksheet_set_h_pagebreaks(sheet_, breaks.data()));
        // Eight characters, the least a column here can have, give a width of 8 * 1.25 + 1 = 11;
        // from 80 characters on the limit of 100 holds.
        for (lxw_col_t column = 0; column < free_widths_.size(); ++column)
            check(worksheet_set_column(sheet_, column, column,
                                       std::min(free_widths_[column] * 1.25 + 1, widest_column), nullptr));
        page_setup();
        return error_;
    }

    void write_free_cell(const FreeCell& cell) {
        Style style = with_look({.font = cell.font.isEmpty() ? book_.font : cell.font,
                                 .points = book_.points,
                                 .centred = cell.centred,
                                 .format = cell.format},
                                cell.look);
        // with_look leaves the left rule alone, so it is taken over here.
        style.rule_left = cell.look.rule_left;
        lxw_format* format = format_of(style);
        const auto column = static_cast<lxw_col_t>(cell.column);
        // Type of 20 points gets a row 28 points high.
        if (cell.look.points > usual_points)
            check(worksheet_set_row(sheet_, row_, cell.look.points * 1.4, nullptr));
        if (cell.across > 1) {
            const auto last = static_cast<lxw_col_t>(cell.column + cell.across - 1);
            const auto* text = std::get_if<QString>(&cell.value);
            // The merge can write only a text into its first cell. A number or a formula is
            // therefore merged with an empty text and then written over that cell, which still
            // works because the row is the current one.
            check(
                worksheet_merge_range(sheet_, row_, column, row_, last, text ? text->toUtf8() : "", format));
            if (!text)
                write_free_value(column, cell.value, format);
            // A merged cell returns before the measuring, so a long text across several columns
            // does not stretch the first of them.
            return;
        }
        write_free_value(column, cell.value, format);
        if (const auto* text = std::get_if<QString>(&cell.value))
            widen_free(column, static_cast<double>(text->size()));
        else if (const auto number = number_in(cell.value))
            widen_free(column, static_cast<double>(number->text(2).size()));
    }

    // A cell without content is written as a blank with its format, so that its rules still show.
    void write_free_value(lxw_col_t column, const CellValue& value, lxw_format* format) {
        if (const auto* formula = std::get_if<Formula>(&value))
            check(worksheet_write_formula_num(sheet_, row_, column, formula->text.toUtf8(), format,
                                              formula->result.to_double()));
        else if (const auto* text = std::get_if<QString>(&value))
            check(worksheet_write_string(sheet_, row_, column, text->toUtf8(), format));
        else if (const auto number = number_in(value))
            check(worksheet_write_number(sheet_, row_, column, number->to_double(), format));
        else
            check(worksheet_write_blank(sheet_, row_, column, format));
    }

    void widen_free(lxw_col_t column, double characters) {
        // Columns that were skipped on the way to this one also start at 8 characters.
        if (free_widths_.size() <= column)
            free_widths_.resize(column + 1, 8);
        free_widths_[column] = std::max(free_widths_[column], characters);
    }

    // The firm's name and the title take rows 0 and 1 even when empty, while blank headings take
    // none. With two headings that have text, the column titles stand in row 4, counted from 0,
    // and the data begins in row 5.
    void excel_header() {
        write_line({book_.firm_name.trimmed(), true, "Georgia", 16}, true);
        write_line({book_.title, true}, true);
        for (const SheetLine& line : book_.headings) {
            if (!line.text.trimmed().isEmpty())
                write_line(line, true);
        }
        title_row_ = row_++;
        if (book_.title_row_height > 0)
            check(worksheet_set_row(sheet_, title_row_, book_.title_row_height, nullptr));
        for (lxw_col_t column = 0; column < columns_; ++column) {
            const SheetColumn& declared = book_.columns[column];
            const Style style{.font = "MS Sans Serif",
                              .points = 10,
                              .bold = true,
                              .column_title = true,
                              .format = declared.format,
                              .rule_above = true,
                              .rule_below = true,
                              .rule_right = !is_last(column)};
            check(worksheet_write_string(sheet_, title_row_, column, declared.title.toUtf8(),
                                         format_of(style)));
            // The title's length is the starting width; the cells below can only raise it.
            widths_[column] = static_cast<double>(declared.title.size());
        }
    }

    void write_line(const SheetLine& line, bool centred) {
        lxw_format* format = format_of({line.font, line.points, line.bold, centred});
        // The line's own span comes first, then the book's, then the whole table.
        const int across = line.across > 0         ? line.across
                           : book_.merge_width > 0 ? book_.merge_width
                                                   : columns_;
        if (line.points > usual_points)
            check(worksheet_set_row(sheet_, row_, line.points * 1.4, nullptr));
        // The library refuses to merge a single cell, so a span of one is written as a plain text.
        if (across > 1)
            check(worksheet_merge_range(sheet_, row_, 0, row_, static_cast<lxw_col_t>(across - 1),
                                        line.text.toUtf8(), format));
        else
            check(worksheet_write_string(sheet_, row_, 0, line.text.toUtf8(), format));
        ++row_;
    }

    void write_rows() {
        // Cells without a look of their own take one of two formats prepared for their column;
        // only the others need a lookup by style.
        std::vector<lxw_format*> plain, bold;
        for (lxw_col_t column = 0; column < columns_; ++column) {
            Style style = data_style(column);
            style.rule_right = !is_last(column);
            plain.push_back(format_of(style));
            style.bold = true;
            bold.push_back(format_of(style));
        }
        for (const SheetRow& row : book_.rows) {
            // Goes through the table's columns, not the row's cells, so that a short row is filled
            // up with blanks and the rules between columns run on.
            for (lxw_col_t column = 0; column < columns_; ++column) {
                const CellValue& value = value_at(row.cells, column);
                lxw_format* format = (row.bold ? bold : plain)[column];
                if (column < row.looks.size()) {
                    Style style = with_look(data_style(column), row.looks[column]);
                    style.rule_right = style.rule_right || !is_last(column);
                    style.bold = style.bold || row.bold;
                    format = format_of(style);
                }
                write_cell(column, value, format);
                // Adds up what the SUM formula will show; a text or an empty cell adds 0.
                if (book_.columns[column].total == Total::Sum)
                    sums_[column] += number_in(value).value_or(0);
            }
            ++row_;
        }
    }

    void write_total_row() {
        for (lxw_col_t column = 0; column < columns_; ++column) {
            Style style = data_style(column);
            style.bold = book_.bold_totals;
            const bool sum = book_.columns[column].total == Total::Sum;
            // Without total looks, each cell gets a rule above and each sum one below. With them,
            // a cell past the end of the list has no rules at all.
            if (book_.total_looks.empty()) {
                style.rule_above = true;
                style.rule_below = sum;
            } else if (column < book_.total_looks.size()) {
                style = with_look(style, book_.total_looks[column]);
            }
            // Without rows the range would run backwards: with titles in row 4 the formula would
            // be =SUM(C6:C5), and C6 is the total's own cell. The value from total_row is written
            // instead.
            if (sum && !book_.rows.empty())
                write_sum(column, format_of(style));
            else
                write_cell(column, value_at(book_.total_row, column), format_of(style));
        }
        ++row_;
    }

    /// The formula carries its result, for readers that do not calculate.
    void write_sum(lxw_col_t column, lxw_format* format) {
        // Formulas count rows from 1, row_ and title_row_ from 0. With titles in row 4 and three
        // rows of data, the first is 4 + 2 = 6 and the last is row_ = 8, so column C gets
        // =SUM(C6:C8).
        const QString formula =
            QString("=SUM(%1%2:%1%3)").arg(column_letters(column)).arg(title_row_ + 2).arg(row_);
        check(worksheet_write_formula_num(sheet_, row_, column, formula.toUtf8(), format,
                                          sums_[column].to_double()));
        make_room(column, sums_[column]);
    }

    void write_cell(lxw_col_t column, const CellValue& value, lxw_format* format) {
        if (const auto* formula = std::get_if<Formula>(&value)) {
            check(worksheet_write_formula_num(sheet_, row_, column, formula->text.toUtf8(), format,
                                              formula->result.to_double()));
            make_room(column, formula->result);
        } else if (const auto* text = std::get_if<QString>(&value)) {
            check(worksheet_write_string(sheet_, row_, column, text->toUtf8(), format));
            make_room(column, text->size());
        } else if (const auto number = number_in(value)) {
            check(worksheet_write_number(sheet_, row_, column, number->to_double(), format));
            make_room(column, *number);
        } else {
            check(worksheet_write_blank(sheet_, row_, column, format));
        }
    }

    // Larger type needs more room: at 22 points, 10 characters count as 20. A book without a size
    // of its own counts them as they are.
    void make_room(lxw_col_t column, qsizetype characters) {
        const double scale = book_.points > 0 ? book_.points / usual_points : 1;
        widths_[column] = std::max(widths_[column], static_cast<double>(characters) * scale);
    }

    // Each comma in the number format adds one character, for a separator that the number's own
    // text lacks.
    void make_room(lxw_col_t column, Decimal number) {
        const QString& format = book_.columns[column].format;
        make_room(column,
                  format == count_format ? number.text(0).size() : number.text(3).size() + format.count(','));
    }

    void fit_columns() {
        // The unit is the width of a digit; capitals and fixed-pitch letters are wider.
        constexpr double letter_width = 1.25;
        for (lxw_col_t column = 0; column < columns_; ++column) {
            const double fixed = book_.columns[column].width;
            // A declared width is taken as it is, even above the limit; otherwise 20 characters
            // give 20 * 1.25 + 1 = 26.
            const double width =
                fixed > 0 ? fixed : std::min(widths_[column] * letter_width + 1, widest_column);
            check(worksheet_set_column(sheet_, column, column, width, nullptr));
        }
    }

    void excel_setting() {
        // Freezes everything down to the column titles, heading lines included, but no column; in
        // print only the title row repeats.
        worksheet_freeze_panes(sheet_, title_row_ + 1, 0);
        check(worksheet_repeat_rows(sheet_, title_row_, title_row_));
        page_setup();
    }

    // Serves both kinds of sheet. The header text is cut to 110 characters before its ampersands
    // are doubled, so even at worst it takes 220, and with the 2 of "&L" and the 15 of the page
    // numbers stays at 237.
    void page_setup() {
        worksheet_hide_zero(sheet_);
        if (book_.landscape)
            worksheet_set_landscape(sheet_);
        // One page wide; the 0 leaves the number of pages downwards open.
        if (book_.fit_width)
            worksheet_fit_to_pages(sheet_, 1, 0);
        worksheet_set_margins(sheet_, 0.15, 0.15, 0.40, 0.30);
        // "&" begins a code in a page header, and the whole may have 255 characters.
        const QString header = "&L" + book_.page_header.left(110).replace('&', "&&") + page_numbers;
        // The header's distance from the paper's edge, in inches, is less than the top margin of
        // 0.40, which leaves it room above the rows.
        lxw_header_footer_options options{};
        options.margin = 0.20;
        check(worksheet_set_header_opt(sheet_, header.toUtf8(), &options));
    }

    // Size and bold add to the style, but alignment to the right and the upper and lower rules are
    // replaced, so a look without rules clears those already set. The left and right rules are up
    // to the caller.
    static Style with_look(Style style, const CellLook& look) {
        if (look.points > 0)
            style.points = look.points;
        style.bold = style.bold || look.bold;
        style.right = look.right;
        style.rule_above = look.rule_above;
        style.rule_below = look.rule_below;
        style.rule_colour = look.rule_colour;
        return style;
    }

    Style data_style(lxw_col_t column) const {
        return {.font = book_.font, .points = book_.points, .format = book_.columns[column].format};
    }

    lxw_format* format_of(const Style& style) {
        // A new key starts as a null pointer, and the reference lets the format made for it be
        // stored in the map. The workbook owns the formats and frees them when it is closed.
        lxw_format*& format = formats_[style];
        if (!format)
            set_style(format = workbook_add_format(file_), style);
        return format;
    }

    static const CellValue& value_at(const std::vector<CellValue>& cells, lxw_col_t column) {
        // Static because a reference to it is returned and must outlive the call.
        static const CellValue nothing;
        return column < cells.size() ? cells[column] : nothing;
    }

    bool is_last(lxw_col_t column) const { return column + 1 == columns_; }

    void check(lxw_error result) {
        // Later errors are often consequences of the first, so that one is kept; writing goes on
        // regardless.
        if (error_ == LXW_NO_ERROR)
            error_ = result;
    }

    const Workbook& book_;
    lxw_workbook* file_;
    lxw_worksheet* sheet_;
    // Declared before widths_ and sums_, which take their size from it when the members are
    // initialised in this order.
    lxw_col_t columns_;
    std::vector<double> widths_; ///< of each column's longest content, in characters
    std::vector<Decimal> sums_;
    std::map<Style, lxw_format*> formats_;
    std::vector<double> free_widths_; ///< of a free sheet's columns, in characters
    // The row that is written next, counted from 0.
    lxw_row_t row_ = 0;
    lxw_row_t title_row_ = 0;
    lxw_error error_ = LXW_NO_ERROR;
};

/// Leaves the first page, which has the heading lines, only its number. The writer knows one header for all
/// pages, so this is put into the finished package.
void give_first_page_its_header(const QString& package, const QDir& unpacked) {
    extract_archive(package, unpacked.path());
    const QString sheet = unpacked.filePath("xl/worksheets/sheet1.xml");
    // The codes begin with an ampersand, which must be escaped inside XML.
    const QByteArray first =
        "<firstHeader>" + QByteArray(page_numbers).replace('&', "&amp;") + "</firstHeader>";
    // The new element goes in just before the closing tag because the format wants the first
    // page's header after the ordinary one. Without differentFirst a reader would ignore it.
    replace_file(sheet, read_file(sheet)
                            .replace("<headerFooter>", R"(<headerFooter differentFirst="1">)")
                            .replace("</headerFooter>", first + "</headerFooter>"));
    std::vector<ArchiveEntry> entries;
    // Hidden files are included because the package has a part named _rels/.rels, which counts as
    // hidden on Unix; without it the workbook would not open.
    for (QDirIterator files(unpacked.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString file = files.next();
        entries.push_back({unpacked.relativeFilePath(file), file});
    }
    // A folder is listed in no fixed order; sorting gives the same order each time and puts
    // [Content_Types].xml first.
    std::ranges::sort(entries, {}, &ArchiveEntry::name);
    write_archive(package, entries);
}

/// The .xlsx package. It is put together in a folder that only its owner can enter, as it may be secret.
QByteArray package_of(const Workbook& book, const QString& path) {
    // Removed with all that it holds on leaving the function, also when an exception is thrown.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw FileError("write", path, scratch.errorString());
    const QString package = scratch.filePath("package");
    // Named because tmpdir is a bare pointer into these bytes, which must still exist when the
    // workbook is created.
    QByteArray scratch_path = QFile::encodeName(scratch.path());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // Without this, the rows that constant-memory mode puts on disk would go to the system's
    // shared temporary folder.
    options.tmpdir = scratch_path.data();

    lxw_workbook* file = workbook_new_opt(QFile::encodeName(package), &options);
    if (!file)
        throw std::bad_alloc();
    const lxw_error written = SheetWriter(book, file).write();
    // Closing assembles the package and frees the workbook with its sheet and formats, so it is
    // done even when writing failed, and file must not be used after it.
    const lxw_error closed = workbook_close(file);
    if (written != LXW_NO_ERROR || closed != LXW_NO_ERROR)
        throw FileError("write", path, lxw_strerror(written != LXW_NO_ERROR ? written : closed));
    // Without a header text, the first page needs no change: it shows just the page number like
    // the others.
    if (!book.page_header.isEmpty())
        give_first_page_its_header(package, scratch.filePath("unpacked"));
    return read_file(package);
}

} // namespace

void write_workbook(const Workbook& book, const QString& path, const QString& password) {
    // The package is complete in memory before the target is touched, so a failure in building or
    // encrypting it leaves an existing file as it was.
    const QByteArray package = package_of(book, path);
    replace_file(path, password.isEmpty() ? package : encrypt_package(package, password));
}

} // namespace platform

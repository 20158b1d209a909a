#pragma once

#include "billprint/format/format.h"

#include <QString>
#include <QStringList>

#include <span>

/// The setting rows of a format: the one table of their keys, how each is stored and read back, and the line
/// and box rows beside them. The designer loads and writes through it; the engine reads by the same keys.
namespace billprint::format {

/// The page of the designer that shows a setting.
enum class SettingPage { Others, Other2, LineBox };

/// How a setting's value is kept in its row.
enum class Encoding {
    Flag,        ///< a check box: "1" or "0" in `DESCR`; it reads ticked only as the number 1
    YesNo,       ///< a check box kept as "Y" or "N"
    Position,    ///< the 1-based place of a list's item, "0" for none
    Choice,      ///< the text of a list's item, empty for none
    Text,        ///< a text, in the column of its row form
    Number,      ///< a whole number as decimal text
    DmpStyle,    ///< the text-printer pitch of the item table, one of four words
    DosWindow,   ///< "D" text printing, "W" page printing
    FlagAndText, ///< a flag in `DESCR` and a text in `TEXT_2_PRN`
    FinalLine,   ///< a lower row's key in `DESCR`, its caption in `TEXT_2_PRN`
    Logo,    ///< a picture path, its size, a line of its own, its left and top, and for the first every page
    Picture, ///< a picture path and its size
    Watermark, ///< a picture path and its place, "T,L,H,W"
    Box,       ///< the first and last upper line of a box
};

/// Which columns a write sends (an insert also sends `FOR_NAME` and `FLD_NAME`).
enum class RowForm {
    A,     ///< `DESCR`
    B,     ///< `DESCR` and `PORTION` 'M'; `PROG_TYPE` on insert
    BPlus, ///< B and `TEXT_2_PRN`
    C,     ///< `DESCR`; `PORTION` 'L' and `PROG_TYPE` on insert
    D,     ///< `TEXT_2_PRN`
    E,     ///< `TEXT_2_PRN`; `PROG_TYPE` on insert
    F,     ///< `TEXT_2_PRN` and `PORTION` 'H'; `PROG_TYPE` on insert
    G,     ///< `DESCR`; `PROG_TYPE` on insert
    J,     ///< `DESCR` and `TEXT_2_PRN`
    Own,   ///< the columns of its encoding (pictures, the watermark, boxes)
};

/// When the save writes a setting, among the portions and the lines.
enum class SaveStage {
    AfterUpperPortions, ///< after the portions U, M, H and V
    Boxes,              ///< then the boxes, followed by the lines
    AfterLines,         ///< then the watermark, before the lower portion
    AfterLower,         ///< after the lower portion, before the alignment codes
    AfterAlignment,     ///< last
};

/// One setting key.
struct SettingKey {
    const char* key; ///< as stored, a trailing blank included where it is written with one
    SettingPage page;
    Encoding encoding;
    RowForm form;
    SaveStage stage;
    const char* caption;    ///< the label of its control
    int length = 0;         ///< the characters a text takes, or the largest number; 0 for no limit
    QStringList items = {}; ///< a list's items, in order
};

/// The 67 setting keys, in the order in which a save writes them.
std::span<const SettingKey> setting_keys();

/// The key of that name, compared whole, blind to case and trailing blanks; null for none.
const SettingKey* find_setting_key(QStringView name);

/// What a setting holds, as the designer's controls show it.
struct SettingValue {
    QString text;   ///< flags "1"/"0" (or "Y"/"N"), positions, numbers, texts, the final line's key
    QString text2;  ///< `TEXT_2_PRN`: a path, a text, the final line's caption, `VAT_DETAIL`'s text
    int height = 0; ///< a picture's height; a box's first line
    int width = 0;  ///< a picture's width; a box's last line
    bool separate_line = false; ///< a logo on a line of its own
    int left = 0;
    int top = 0;
    bool each_page = false; ///< the first logo on every page
    QString place;          ///< the watermark's place

    bool operator==(const SettingValue&) const = default;
};

/// Reads a stored row of the key (null when the format has none) as its control shows it: a flag that is not
/// the number 1 reads "0", a position outside the list "0", and so on, so that a save writes it back clean.
SettingValue read_setting(const SettingKey& key, const Row* row);

/// Writes a value into the columns of the key's row form. `inserting` also writes what only an insert sends.
void write_setting(const SettingKey& key, const SettingValue& value, Row& row, bool inserting, char type);

/// Whether a flag value is ticked.
inline bool ticked(const SettingValue& value) { return value.text == "1" || value.text == "Y"; }

/// The dot-matrix style that a stored `DMPSTYLE` text selects.
QString dmp_style_of(const QString& stored);

/// The pitch code that each dot-matrix style gives the item and heading rows, or empty for another text.
QString pitch_of_dmp_style(const QString& style);

/// The dot-matrix style in which an item line of `characters` fits a page of `page_width` characters at
/// normal pitch: each style is bounded by the page width stretched by how much more it puts on a line.
/// "Error" when none holds it.
QString fitting_dmp_style(int characters, int page_width);

/// A ruled line of the "Line&Box" page.
struct RuledLine {
    int top = 0;
    int left = 0;
    int end = 0;     ///< where a vertical line ends going down, or a horizontal one going right
    char page = ' '; ///< 'A', 'F', 'X' (upper) or 'A', 'L', 'X' (lower); blank is never drawn

    bool empty() const { return top + left + end == 0; }
    bool operator==(const RuledLine&) const = default;
};

/// The four lists of lines, each of ten.
enum class LineList { UpperVertical, UpperHorizontal, LowerVertical, LowerHorizontal };
inline constexpr int lines_per_list = 10;

/// "U_VER_LINE", "U_HOR_LINE", "L_VER_LINE" or "L_HOR_LINE".
QString line_prefix(LineList list);
/// The portion of a list's rows.
char line_portion(LineList list);
/// The key of line `n` (1 to 10) of a list.
inline QString line_key(LineList list, int n) { return line_prefix(list) + QString::number(n); }
/// Whether a key names a line row.
bool is_line_key(QStringView key);

/// The 13-character line code: top, left and end in four places each, right-aligned, then the page code.
QString line_code(const RuledLine& line);
/// The line that a code holds; blanks and missing places read as 0.
RuledLine read_line_code(const QString& code);

/// The whole number that a text begins with, 0 for none, kept within eight digits.
int whole_number(const QString& text);

/// A logo's left and top, four places each, right-aligned: left 20, top 5 is "  20   5".
QString logo_position(int left, int top);

/// A format name as setting, line and box rows carry it: blank-padded to 25 characters.
QString padded_name(const QString& name);
/// The 25 characters that a format name holds.
inline constexpr int format_name_length = 25;

} // namespace billprint::format

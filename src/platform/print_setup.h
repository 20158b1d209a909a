#pragma once

#include "platform/canvas.h"

#include <QStringList>

namespace platform {

/// Lines for a dot-matrix printer ("Dos Printing"), or drawn pages ("Window Printing").
enum class PrintType { Text = 1, Pages = 2 };

/// The pitch of a text print.
enum class PrintStyle { Normal = 1, Condense, MoreCondense, MostCondense };

/// The ticks of "Report Heading Setting".
struct HeadingOptions {
    bool firm_name = false;
    bool with_address = false;
    bool on_each_page = false;
    bool row_line = false;     ///< a rule under every row
    bool line_between = false; ///< a bar between columns
    bool with_tin = false;
    bool with_dl_no = false;
};

/// The firm as report headings show it; every text trimmed.
struct Firm {
    QString name = {};
    QStringList address = {}; ///< the filled ones of the three address lines and the city
    QString gstin = {};
    QString tin_cst = {};
    QString tin_vat = {};
    QString dl_no = {}; ///< drug licence
};

inline constexpr int default_page_length = 72;
inline constexpr int default_page_width = 80;
/// The width of a drawn report, in page units.
inline constexpr int portrait_width = 730;
inline constexpr int landscape_width = 1100;

/// All that the output dialog settles for one print.
struct PrintSetup {
    PrintType type = PrintType::Text;
    bool to_printer = false; ///< text that goes straight to the printer, the only kind whose codes act
    int page_length = default_page_length; ///< lines on a text page
    int page_width = default_page_width;   ///< characters on a text line at normal pitch
    PrintStyle style = PrintStyle::Normal;
    Font font = {}; ///< of a drawn body; its `bold` is the "Bold" tick, for text too
    Orientation orientation = Orientation::Portrait;
    int left_margin = 5; ///< of a drawn page
    HeadingOptions heading = {};
    Firm firm = {};
};

/// How many characters a line holds in `style`, when it holds `page_width` at normal pitch.
double characters_per_line(PrintStyle style, int page_width);

/// The widest style in which a line of `text_width` characters leaves room to spare, else the narrowest.
PrintStyle style_for(int text_width, int page_width);

/// The code that selects a style.
Code code_of(PrintStyle style);

/// The size and the orientation at which a drawn report fits the paper.
struct PageFit {
    int points;
    Orientation orientation;
    bool fits; ///< false when even the smallest size is too wide for landscape
    bool operator==(const PageFit&) const = default;
};

/// Tries `font` as it is, then smaller sizes, then landscape, for lines of `text_width` characters.
PageFit getwidth(int text_width, const Font& font);

} // namespace platform

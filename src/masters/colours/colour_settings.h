#pragma once

#include "session/colours.h"
#include "session/year.h"

#include <QString>
#include <map>
#include <string>
#include <vector>

namespace masters {

/// The four colour tables of a company: the screens' backgrounds and their text and line colours, and the
/// same for the statement screens.
enum class Palette { none, back, fore, rpt_back, rpt_fore };

/// One stored colour: a column of one of the tables.
struct ColourSlot {
    Palette palette = Palette::none;
    const char* column = nullptr;

    bool exists() const { return palette != Palette::none; }
    auto operator<=>(const ColourSlot& other) const {
        return std::pair(palette, std::string_view(column ? column : "")) <=>
               std::pair(other.palette, std::string_view(other.column ? other.column : ""));
    }
    bool operator==(const ColourSlot& other) const { return (*this <=> other) == 0; }
};

/// What a swatch of a line colours: the element's background, with the heading and the selected row of a
/// grid or list beside it; a second background (a report's alternate rows); its text, with heading and
/// selection; or its lines.
enum class Kind { back, back_header, back_selection, back_second, fore, fore_header, fore_selection, line };

/// One swatch of a line. A swatch that is shown only repaints nothing and offers no picker.
struct SwatchCell {
    Kind kind;
    ColourSlot slot;
    bool shown_only = false;
};

/// A line of a page: the element that it colours, under a group caption where the page groups its lines,
/// and its swatches.
struct SwatchLine {
    const char* group; ///< empty, or the caption of the group that the line begins or belongs to
    const char* caption;
    std::vector<SwatchCell> cells;
};

/// The swatch columns of a page: every kind of a screen's grids, the lists' pairs of plain and selected
/// colours, or the plain back and fore colours of the statements and of the Tool Tip page.
enum class PageLayout { grids, pairs, plain };

/// A page of the colour settings: the screens of one kind.
struct ColourPage {
    const char* caption; ///< "Vouchar/Contra" lies on the sub-page "Contra" of the page "Vouchar"
    PageLayout layout;
    std::vector<SwatchLine> lines;
    bool statement = false;    ///< a statement page, on which black cannot be picked
    int lines_per_column = 14; ///< lines of swatches in one column of the page before the next begins
};

/// The kinds of a layout, in the order of their columns.
std::vector<Kind> kinds_of(PageLayout layout);

/// The pages in their order, "Tool Tip" among them.
const std::vector<ColourPage>& colour_pages();

/// What the colour settings window edits: every colour that a page offers, and the look of the buttons and
/// the hot-key tiles.
struct ColourSettings {
    std::map<ColourSlot, int> colours;
    int hotkey_font_size = 0;
    int cmd_grad_mode = 0;
    int cmd_whiteness = 0;
    int cmd_height = 0;
    int button_style = 0; ///< 0 three-dimensional, 1 plain, 2 hot tracking; another stored value is kept
    QString cur_hotkey;   ///< the mouse pointer over hot-key tiles, as chosen
    QString cur_cmdbtn;   ///< and over command buttons
    bool font_bold = false;
    bool hotkey_border = false;
    bool hotkey_background = false;
};

/// A stored colour as the company was opened with it.
int stored_colour(const Colours& colours, ColourSlot slot);

/// The settings of the open company, for every slot that a page offers.
ColourSettings read_colour_settings(const Colours& colours, const YearSettings& settings);

/// Writes the settings in one transaction. A pointer that is not given keeps the stored one.
void save_colour_settings(db::Connection& db, int ccode, const ColourSettings& settings);

} // namespace masters

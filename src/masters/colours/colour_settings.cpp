/*
 * Gathers a company's colours and button settings into one ColourSettings value and writes such a
 * value back. Reading walks the slots of colour_pages() and looks each column up by name in the
 * row of its palette. Saving regroups the colours by palette, so that a table gets a single
 * update, and runs these updates together with those of ac_dbf and ask_field in one transaction.
 */
#include "masters/colours/colour_settings.h"

#include "db/transaction.h"

#include <algorithm>

namespace masters {

namespace {

// Searches the row's layout by field name; a name that the layout lacks reads as 0. The address
// from in() is read as an int, so the column must be an int field.
template <class Row>
int column_of(const Row& row, std::string_view column) {
    const auto fields = Row::layout().fields;
    const auto found = std::ranges::find(fields, column, &db::Field::name);
    return found == fields.end() ? 0 : *static_cast<const int*>(found->in(&row));
}

const char* table_of(Palette palette) {
    switch (palette) {
    case Palette::back: return "back_color";
    case Palette::fore: return "fore_color";
    case Palette::rpt_back: return "rpt_back_color";
    case Palette::rpt_fore: return "rpt_fore_color";
    case Palette::none: break;
    }
    return nullptr;
}

// Counterpart of the == 'Y' tests in read_colour_settings: any other stored character is read
// there as off, and is then saved as "N".
QString flag(bool on) { return on ? "Y" : "N"; }

} // namespace

int stored_colour(const Colours& colours, ColourSlot slot) {
    switch (slot.palette) {
    case Palette::back: return column_of(colours.back, slot.column);
    case Palette::fore: return column_of(colours.fore, slot.column);
    case Palette::rpt_back: return column_of(colours.rpt_back, slot.column);
    case Palette::rpt_fore: return column_of(colours.rpt_fore, slot.column);
    case Palette::none: break;
    }
    return 0;
}

ColourSettings read_colour_settings(const Colours& colours, const YearSettings& settings) {
    ColourSettings read{
        .hotkey_font_size = colours.fore.hotkey_font_size,
        .cmd_grad_mode = settings.ask.cmd_grad_mode,
        .cmd_whiteness = settings.ask.cmd_whiteness,
        .cmd_height = settings.ask.cmd_height,
        .button_style = settings.ask.button_style,
        .cur_hotkey = settings.ac.cur_hotkey,
        .cur_cmdbtn = settings.ac.cur_cmdbtn,
        .font_bold = settings.ac.pur_ent_font_bold == 'Y',
        .hotkey_border = settings.ac.hotkey_border == 'Y',
        .hotkey_background = settings.ac.hotkey_background == 'Y',
    };
    // Cells that share a slot share one map entry, so its column is assigned once on saving.
    for (const ColourPage& page : colour_pages())
        for (const SwatchLine& line : page.lines)
            for (const SwatchCell& cell : line.cells)
                read.colours[cell.slot] = stored_colour(colours, cell.slot);
    return read;
}

void save_colour_settings(db::Connection& db, int ccode, const ColourSettings& settings) {
    std::map<Palette, db::Assignments> columns;
    for (const auto& [slot, colour] : settings.colours)
        columns[slot.palette].push_back({slot.column, colour});
    // Indexing creates the entry if no fore colour is in the map, so the font size is written
    // either way.
    columns[Palette::fore].push_back({"hotkey_font_size", settings.hotkey_font_size});

    db::Assignments pointers{{"pur_ent_font_bold", flag(settings.font_bold)},
                             {"hotkey_background", flag(settings.hotkey_background)},
                             {"hotkey_border", flag(settings.hotkey_border)}};
    if (!settings.cur_hotkey.isEmpty())
        pointers.push_back({"cur_hotkey", settings.cur_hotkey});
    if (!settings.cur_cmdbtn.isEmpty())
        pointers.push_back({"cur_cmdbtn", settings.cur_cmdbtn});

    db::Transaction transaction(db);
    // The condition "TRUE" updates every row of the table, whereas ask_field below is limited to
    // the rows of ccode.
    db.update("ac_dbf", pointers, "TRUE");
    db.update("ask_field",
              {{"cmd_grad_mode", settings.cmd_grad_mode},
               {"cmd_whiteness", settings.cmd_whiteness},
               {"cmd_height", settings.cmd_height},
               {"button_style", settings.button_style}},
              "ccode = ?", {ccode});
    for (const auto& [palette, assignments] : columns)
        db.update(table_of(palette), assignments, "TRUE");
    transaction.commit();
}

} // namespace masters

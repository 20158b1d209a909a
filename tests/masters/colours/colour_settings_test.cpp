/*
 * Checks that the swatches on the colour pages match real columns, and that colour settings
 * survive the way to the database and back. The first test walks pages, lines and cells and looks
 * up each slot in the row type of its palette. The second reads the settings, changes some of
 * them, saves them under injected failures and compares the tables and a second read with what was
 * set.
 */
#include "db/rows/back_color.h"
#include "db/rows/fore_color.h"
#include "db/rows/rpt_back_color.h"
#include "db/rows/rpt_fore_color.h"
#include "masters/colours/colour_settings.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace masters {
namespace {

// Looks in the layout of the row type itself, so a misspelt column gives false, and so does one
// that the layout lists twice.
template <class Row>
bool has_column(const char* column) {
    return std::ranges::count(Row::layout().fields, std::string_view(column), &db::Field::name) == 1;
}

// Turns the palette, known only at run time, into the row type that has_column needs at compile
// time. Palette::none falls through to false, so a swatch without a table fails the page test.
bool is_stored(ColourSlot slot) {
    switch (slot.palette) {
    case Palette::back: return has_column<rows::BackColor>(slot.column);
    case Palette::fore: return has_column<rows::ForeColor>(slot.column);
    case Palette::rpt_back: return has_column<rows::RptBackColor>(slot.column);
    case Palette::rpt_fore: return has_column<rows::RptForeColor>(slot.column);
    case Palette::none: break;
    }
    return false;
}

TEST(ColourPages, OfferEveryColumnOfTheFourTablesThatTheyList) {
    std::map<Palette, std::set<std::string>> offered;
    std::map<std::string, int> by_tab;
    int swatches = 0;
    for (const ColourPage& page : colour_pages())
        for (const SwatchLine& line : page.lines) {
            const QString tab = page.caption;
            // The voucher kinds have captions of their own that begin with "Vouchar/"; they are
            // added up under one key, which makes 87 their common total.
            by_tab[(tab.startsWith("Vouchar/") ? QString("Vouchar") : tab).toStdString()] +=
                static_cast<int>(line.cells.size());
            for (const SwatchCell& cell : line.cells) {
                const ColourSlot slot = cell.slot;
                EXPECT_TRUE(is_stored(slot)) << page.caption << " " << slot.column;
                // A page layout admits certain kinds of cell, and a cell of another kind on that
                // page is an error.
                const auto kinds = kinds_of(page.layout);
                EXPECT_NE(std::ranges::find(kinds, cell.kind), kinds.end()) << slot.column;
                offered[slot.palette].insert(slot.column);
                ++swatches;
            }
        }
    EXPECT_EQ(by_tab, (std::map<std::string, int>{{"Sale", 45},
                                                  {"Purchase", 33},
                                                  {"A/c Head", 8},
                                                  {"Vouchar", 87},
                                                  {"Tool Tip", 25},
                                                  {"Others", 20},
                                                  {"Stock Statement", 20},
                                                  {"Purchase Statement", 22},
                                                  {"Sale Statement", 17},
                                                  {"Cash Book", 13},
                                                  {"Final A/c", 13}}));
    // The offered columns of each table, the hot-key font size apart.
    EXPECT_EQ(offered[Palette::back].size(), 109U);
    EXPECT_EQ(offered[Palette::fore].size(), 107U);
    EXPECT_EQ(offered[Palette::rpt_back].size(), 43U);
    EXPECT_EQ(offered[Palette::rpt_fore].size(), 44U);
    // The sets count a column once and swatches counts every cell. As 109 + 107 + 43 + 44 is also
    // 303, no column is offered by two cells.
    EXPECT_EQ(swatches, 303);
}

struct ColourSettingsStore : testing::Test {
    TestCompany company;
    db::Connection& db = company.db();
    const int ccode = company.year().settings.ask.ccode;
    Colours stored() {
        return {db.value<rows::BackColor>("SELECT * FROM back_color"),
                db.value<rows::ForeColor>("SELECT * FROM fore_color"),
                db.value<rows::RptBackColor>("SELECT * FROM rpt_back_color"),
                db.value<rows::RptForeColor>("SELECT * FROM rpt_fore_color")};
    }
};

TEST_F(ColourSettingsStore, SaveWritesTheOfferedColoursAndOptionsAndLeavesTheRest) {
    // The test does not touch this column again, so a save that filled the row with anything but
    // the stored values would lose the 4242.
    db.exec("UPDATE back_color SET frm_attention = 4242");
    // The backslashes are escaped twice, for C++ and for SQL: four here are two in the statement
    // and one in the stored path.
    db.exec("UPDATE ac_dbf SET cur_hotkey = 'C:\\\\Cursors\\\\hand.cur', cur_cmdbtn = ''");
    ColourSettings settings = read_colour_settings(stored(), YearSettings::read(db));
    EXPECT_EQ(settings.cur_hotkey, "C:\\Cursors\\hand.cur");
    settings.colours[{Palette::back, "lst_sale"}] = 255;
    // This is 16711680, with only the third byte set, while the 255 above sets only the lowest;
    // swapped bytes or columns would show.
    settings.colours[{Palette::rpt_fore, "trd_sec"}] = 65536 * 255;
    settings.hotkey_font_size = 12;
    settings.cmd_grad_mode = -1;
    settings.button_style = 7;
    settings.hotkey_border = true;
    settings.cur_hotkey.clear();
    settings.cur_cmdbtn = "/home/shop/arrow.cur";

    // Nothing else in this test saves, so the checks below depend on the helper ending with a run
    // that succeeds.
    fail_each_statement(db, [&] { save_colour_settings(db, ccode, settings); });
    const Colours saved = stored();
    EXPECT_EQ(saved.back.lst_sale, 255);
    EXPECT_EQ(saved.rpt_fore.trd_sec, 65536 * 255);
    EXPECT_EQ(saved.back.frm_attention, 4242);
    EXPECT_EQ(saved.fore.hotkey_font_size, 12);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', cmd_grad_mode, button_style) FROM ask_field"), "-1|7");
    // An empty pointer keeps the stored one, and a chosen one is stored as it was chosen.
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', cur_hotkey, cur_cmdbtn, hotkey_border) FROM ac_dbf"),
              "C:\\Cursors\\hand.cur|/home/shop/arrow.cur|Y");
    const ColourSettings again = read_colour_settings(saved, YearSettings::read(db));
    // Compares the whole map, so the colours that were not changed are checked as well.
    EXPECT_EQ(again.colours, settings.colours);
}

} // namespace
} // namespace masters

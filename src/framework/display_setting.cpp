/*
 * Asks for the frozen columns, row height, font size and lines of a grid and applies them when Ok
 * is chosen. Leaving the dialog in any other way returns false with the grid untouched.
 */
#include <algorithm>

#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid_view.h"

namespace ui {

bool frmdispsetting(GridView& grid) {
    const GridDisplay now = grid.display();
    Dialog dialog(form_of(&grid)->session(), {"frmDispSetting", "Display Setting", Look::StockStatement},
                  &grid);
    auto* rows = dialog.add(new FieldRows);
    const auto add_number = [&](const QString& caption, const QString& name, int digits, int value) {
        auto* field = rows->add(caption, new NumberField(name, {.digits = digits, .places = 0}));
        field->set_width(4);
        field->set_value(value);
        return field;
    };
    const NumberField* frozen = add_number("Frozen Columns", "txtFrozen", 1, now.frozen_columns);
    const NumberField* height = add_number("Row Height", "txtRowHeight", 2, now.row_height);
    const NumberField* font = add_number("Font Size", "txtFontSize", 2, now.font_size);
    auto* lines = rows->add("Grid Lines",
                            new ChoiceField("cboLines", {{"None"}, {"Horizontal"}, {"Vertical"}, {"Both"}}));
    // The choices must stand in the order of `GridLines`, since index and value are cast into each
    // other.
    lines->setCurrentIndex(static_cast<int>(now.lines));
    dialog.add_button({"cmdOk", "&Ok", "tick"}, [&] { dialog.accept(); });
    dialog.add_button(cmdback, [&] { dialog.dismiss(); });
    if (!dialog.exec())
        return false;

    constexpr int smallest_font = 8;
    constexpr int largest_font = 32;
    // At least one column stays unfrozen: 9 typed for a grid of six gives 5. A font size of 0 is
    // passed on as it is, while 5 becomes 8 and 40 becomes 32.
    grid.set_display(
        {.frozen_columns = std::min(frozen->whole(), grid.column_count() - 1),
         .row_height = height->whole(),
         .font_size = font->whole() == 0 ? 0 : std::clamp(font->whole(), smallest_font, largest_font),
         .lines = static_cast<GridLines>(lines->currentIndex())});
    return true;
}

} // namespace ui

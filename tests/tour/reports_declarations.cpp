/*
 * Takes the declaration statement from period to parties to preview, then previews it again in
 * another style; the register gets a single picture.
 */
#include "framework/fields.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, DeclarationStatement) {
    open("DXI");
    shot("reports-declarations-period");
    press("Alt+O");
    press("F12 Down F12");
    shot("reports-declarations-parties");
    press("Alt+V");
    shot("reports-declarations-preview");
    press("PgDown PgDown PgDown");
    shot("reports-declarations-preview-statement");
    press("Esc");
    // Changed once the first preview is closed, so both previews cover the same parties and differ
    // only in these two settings.
    find<ui::ChoiceField>("cboStyle").set_value(2);
    find<ui::NumberField>("txtBills").set_value(2);
    press("Alt+V");
    shot("reports-declarations-full-width");
    press("PgDown PgDown");
    shot("reports-declarations-full-width-statement");
    press("Esc");
    press("Esc");
    press("Esc");
}

TEST_F(Tour, DeclarationRegister) {
    open("DXI_RPT");
    shot("reports-declarations-register");
    press("Esc");
}

} // namespace

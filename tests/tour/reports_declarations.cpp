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

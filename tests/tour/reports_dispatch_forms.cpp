#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, FormD8) {
    open("D8");
    shot("reports-dispatch-forms-year");
    press("Esc");
}

} // namespace

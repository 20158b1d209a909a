#pragma once

#include "db/rows/back_color.h"
#include "db/rows/fore_color.h"
#include "db/rows/rpt_back_color.h"
#include "db/rows/rpt_fore_color.h"

/// A company's colour of each screen element, stored as red + 256 green + 65536 blue.
struct Colours {
    rows::BackColor back;
    rows::ForeColor fore;
    rows::RptBackColor rpt_back; ///< report screens
    rows::RptForeColor rpt_fore;
};

#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Opens the master of bill series; with an argument, series list second item groups in place of companies.
void open_bill_series_master(const dispatch::Opening& opening);

/// Adds the bill series master.
void add_bill_series_screens(dispatch::Screens& screens);

} // namespace masters

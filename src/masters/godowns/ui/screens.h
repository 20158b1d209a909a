#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Opens the master of godowns.
void open_godown_master(const dispatch::Opening& opening);

/// Adds the godown master.
void add_godown_screens(dispatch::Screens& screens);

} // namespace masters

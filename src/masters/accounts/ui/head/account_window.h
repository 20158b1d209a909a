#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Opens the account head window. With a caller it serves one task and closes: the account whose code is the
/// second argument, or else one new party.
void frmachead(const dispatch::Opening& opening);

} // namespace masters

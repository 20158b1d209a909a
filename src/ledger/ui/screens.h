#pragma once

namespace dispatch {
class Screens;
}

namespace ledger {

/// Adds the window of the account ledger, the combined GST ledger and the bank reconciliation.
void add_screens(dispatch::Screens& screens);

} // namespace ledger

#pragma once

namespace dispatch {
class Screens;
}

namespace goods_ledger {

/// Adds the window of the goods ledgers and registers.
void add_screens(dispatch::Screens& screens);

} // namespace goods_ledger

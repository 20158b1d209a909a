#pragma once

namespace dispatch {
struct Opening;
}

namespace stock {

/// The administrator's full stock rebuild.
void open_cor_stk(const dispatch::Opening& opening);

/// The administrator's balance correction, which ends with the list of parties to check.
void open_cor_bal(const dispatch::Opening& opening);

} // namespace stock

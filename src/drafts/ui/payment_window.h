#pragma once

namespace dispatch {
struct Opening;
}

namespace drafts {

/// Payments to suppliers, one at a time, or a range of blank cheques.
void frmdraft(const dispatch::Opening& opening);

} // namespace drafts

#pragma once

namespace platform {
class Printout;
}

namespace stock {

/// The firm heading of a report: the name in double width and the address, as far as the heading options tick
/// them, and an empty line. On a text page, what is too long to be centred is left out.
void prnhead(platform::Printout& out);

} // namespace stock

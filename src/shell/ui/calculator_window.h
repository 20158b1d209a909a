#pragma once

class Session;

namespace shell {

/// Opens a further calculator beside whatever is open.
void frmcalc(Session& session);

} // namespace shell

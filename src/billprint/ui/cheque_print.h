#pragma once

#include "billprint/cheque.h"

class QWidget;
class Session;

namespace billprint {

/// Shows a cheque in the format of its bank in preview, from which the user prints it. False, after saying
/// so, when the format has no rows.
bool chq_print(Session& session, const QString& format_name, const Cheque& cheque, QWidget* over);

} // namespace billprint

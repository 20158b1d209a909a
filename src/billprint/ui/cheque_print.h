#pragma once

#include "billprint/documents/cheque.h"

class QWidget;
class Session;

namespace billprint {

/// Shows a cheque in the format of its bank in preview, from which the user prints it. False, after saying
/// so, when the format has no rows.
bool chq_print(Session& session, const QString& format_name, const Cheque& cheque, QWidget* over);

/// The same in a format's rows as given, such as those of a format being mapped.
void chq_print(Session& session, const std::vector<rows::Chqformat>& format, const Cheque& cheque,
               QWidget* over);

} // namespace billprint

#pragma once

#include "dues/outstanding/sms_list.h"

class QWidget;
class Session;

namespace outstanding {

/// "Send SMS": the reminders with what has been sent of them; Send sends the others, and the dialog stays.
void frmsms(Session& session, std::vector<SmsLine> lines, QWidget* over);

} // namespace outstanding

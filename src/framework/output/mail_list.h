#pragma once

#include "lookups/addressees.h"

#include <optional>

class QWidget;
class Session;

namespace ui {

/// Lets the user choose among the company's accounts and contacts; nothing after Back or Esc.
std::optional<lookups::Addressee> frmmaillist(Session& session, QWidget* over = nullptr);

} // namespace ui

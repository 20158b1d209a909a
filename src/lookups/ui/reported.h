#pragma once

#include <functional>

class Session;

namespace lookups {

/// Runs the filling of a pick list. A server's error is shown with the lists' mark, and the entry goes on.
void reported(const Session& session, const std::function<void()>& fill);

} // namespace lookups

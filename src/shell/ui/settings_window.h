#pragma once

class Session;

namespace shell {

/// The editor of the local settings. True when it was left by "Save&Exit", after which the program must end.
bool frmdatasetting(Session& session);

} // namespace shell

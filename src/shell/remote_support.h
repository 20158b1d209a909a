#pragma once

class Session;

namespace shell {

/// Starts the remote-support program, first offering to download it when it is missing.
void start_teamviewer(Session& session);

} // namespace shell

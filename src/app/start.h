#pragma once

class Prompter;

namespace app {

/// Starts the program in its folder, runs it to its end and gives its exit status.
int run(Prompter& prompter);

} // namespace app

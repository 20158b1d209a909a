#pragma once

/// From now on this process can start no program, open no network socket and find no printer, whatever is
/// typed into it. Start the test server first.
void confine_process();

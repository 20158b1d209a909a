#pragma once

#include "db/error.h"

namespace masters {

/// Runs some work on the server and gives its result. A statement that fails becomes the masters' message,
/// with the server's reason on a line of its own, which the guard around the action shows.
template <class Work>
auto trapped(Work&& work) {
    try {
        return work();
    } catch (const db::Error& error) {
        throw Failure("Data Server Not Responding\n" + error.message());
    }
}

} // namespace masters

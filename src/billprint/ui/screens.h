#pragma once

#include <functional>
#include <memory>

class Session;

namespace dispatch {
class Screens;
}

namespace billprint {

class BillValues;
class CopyComposer;

/// The pieces of the engine that print a document's values and compose its copies, made for a session.
struct EngineParts {
    std::function<std::unique_ptr<BillValues>(Session&)> values;
    std::function<std::unique_ptr<CopyComposer>(Session&)> composer;
};

/// Adds the window that prints saved documents, `frmdocprint`, printing through those parts.
void add_screens(dispatch::Screens& screens, EngineParts parts);

} // namespace billprint

#pragma once

#include <functional>
#include <memory>

class Session;
struct Year;

namespace dispatch {
class Screens;
}

namespace billprint {

class BillValues;
class CopyComposer;

/// The pieces of the engine that print a document's values and compose its copies, made for a session and
/// the year that a print reads, which outlives them.
struct EngineParts {
    std::function<std::unique_ptr<BillValues>(Session&, const Year&)> values;
    std::function<std::unique_ptr<CopyComposer>(Session&, const Year&, BillValues&)> composer;
};

/// The parts that print from the session's books: their values and the composition with the item table.
EngineParts books_engine_parts();

/// Adds the window that prints saved documents, `frmdocprint`, printing through those parts.
void add_screens(dispatch::Screens& screens, EngineParts parts);

} // namespace billprint

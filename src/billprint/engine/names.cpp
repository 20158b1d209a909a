/*
 * Keeps a table from names to functions that reach a value in a print context, so that a form's
 * rows can ask for values by name. The table is built once and holds no values: `find` runs the
 * stored function on the context it is given and returns a pointer to the value, or nothing for an
 * unknown name. `text_of` and `number_of` then read that result as text or as a number.
 */
#include "billprint/engine/names.h"

#include "billprint/engine/context.h"
#include "core/text.h"

namespace billprint {

namespace {

// `Part` is named at each call, which lets the lambdas turn into plain function pointers. They
// capture nothing and get the context when a name is looked up.
template <class Part>
void add(Names& names, Part& (*part)(PrintContext&)) {
    names.add_members(part);
}

/// The names that the engine's own steps fill.
void add_engine_names(Names& names) {
    add<Frame>(names, [](PrintContext& c) -> Frame& { return c.frame; });
    add<Copy>(names, [](PrintContext& c) -> Copy& { return c.copy; });
    add<Amounts>(names, [](PrintContext& c) -> Amounts& { return c.amounts; });
    add<Settlement>(names, [](PrintContext& c) -> Settlement& { return c.settlement; });
    add<Together>(names, [](PrintContext& c) -> Together& { return c.together; });
    add<LineValues>(names, [](PrintContext& c) -> LineValues& { return c.line; });
    add<ItemValues>(names, [](PrintContext& c) -> ItemValues& { return c.item; });
    add<LowerValues>(names, [](PrintContext& c) -> LowerValues& { return c.lower; });
    add<ClosingCounts>(names, [](PrintContext& c) -> ClosingCounts& { return c.counts; });
    add<GroupTotals>(names, [](PrintContext& c) -> GroupTotals& { return c.group; });
    add<TotalsValues>(names, [](PrintContext& c) -> TotalsValues& { return c.totals; });
    add<DocumentValues>(names, [](PrintContext& c) -> DocumentValues& { return c.header.document; });
    add<PartyValues>(names, [](PrintContext& c) -> PartyValues& { return c.header.party; });
    add<OtherValues>(names, [](PrintContext& c) -> OtherValues& { return c.header.other; });
}

Names make_names() {
    Names names;
    add_engine_names(names);
    return names;
}

} // namespace

// Names pass through `key` here and in `find`, so both must go on using it for a lookup to match.
void Names::add(const QString& name, Reach reach) { reaches_.insert(key(name), std::move(reach)); }

// An unknown name is no error. It gives an empty field, which reads as an empty text or as zero.
Field Names::find(PrintContext& context, QStringView name) const {
    const auto found = reaches_.constFind(key(name));
    return found == reaches_.cend() ? Field{} : (*found)(context);
}

const Names& print_names() {
    // Built at the first call and shared by all later ones, whatever context they look into.
    static const Names names = make_names();
    return names;
}

QString text_of(const Field& field) {
    // `std::visit` needs an overload for each type a field can hold, so a new type must be added
    // here and in `number_of`. The pointers are read without a test and must not be null.
    struct {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(const QString* text) const { return *text; }
        QString operator()(const Decimal* number) const { return number->text(); }
        QString operator()(const int* number) const { return QString::number(*number); }
    } const as_text;
    return std::visit(as_text, field);
}

Decimal number_of(const Field& field) {
    struct {
        Decimal operator()(std::monostate) const { return {}; }
        // Text can stand where a number is wanted, and its number is then taken from the start of
        // the text.
        Decimal operator()(const QString* text) const { return leading_number(*text); }
        Decimal operator()(const Decimal* number) const { return *number; }
        Decimal operator()(const int* number) const { return *number; }
    } const as_number;
    return std::visit(as_number, field);
}

} // namespace billprint

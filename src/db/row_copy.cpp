/*
 * Copies table rows into the same table of another database, guided by a layout's list of fields.
 * taken_fields picks the columns, stored_value turns each member into a value, and the overrides
 * follow behind the taken columns. copy_row and copy_twin write one row at a time and give back
 * its key, while BulkCopy settles its columns once in the constructor and afterwards only lines up
 * values. In bulk, names and values match by position alone, so both must keep that order.
 */
#include "db/row_copy.h"

#include <algorithm>

namespace db {

namespace {

// Each letter passes through unsigned char because std::tolower is undefined for a negative char.
// `Tag_ID` and `tag_id` count as one name here.
bool same_name(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool is_among(std::string_view name, const std::vector<std::string>& names) {
    return std::ranges::any_of(names, [&](const std::string& other) { return same_name(name, other); });
}

/// Refuses a name that is not one of the table's columns, which would otherwise be passed over in silence.
void check_columns(const Layout& layout, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::ranges::none_of(layout.fields,
                                 [&](const Field& field) { return same_name(field.name, name); }))
            throw std::logic_error("The table " + std::string(layout.table) + " has no column " + name);
}

std::vector<std::string> names_of(const Assignments& overrides) {
    std::vector<std::string> names;
    for (const Assignment& assignment : overrides)
        names.push_back(assignment.column);
    return names;
}

/// The columns whose values the copy takes from the original, in the table's order.
std::vector<const Field*> taken_fields(const Layout& layout, const CopyColumns& columns,
                                       const std::vector<std::string>& overridden) {
    // All three lists are checked before a column is chosen, so a misspelt name throws before
    // copy_row has written anything.
    check_columns(layout, columns.only);
    check_columns(layout, columns.leave_out);
    check_columns(layout, overridden);
    // The pointers lead into the storage behind layout.fields, not into the Layout object. They
    // outlast a temporary Layout, such as the one BulkCopyOf passes, but not the fields that it
    // views.
    std::vector<const Field*> taken;
    for (const Field& field : layout.fields) {
        const bool wanted = columns.only.empty() || is_among(field.name, columns.only);
        // Each test only takes columns away: with `only` = {a, b} and `leave_out` = {b}, just a is
        // left. An overridden column is passed over because its value is appended later, and the
        // insert would otherwise name it twice.
        if (wanted && !is_among(field.name, columns.leave_out) && !(field.is_auto && columns.new_key) &&
            !(columns.without_tag && same_name(field.name, "tag_id")) && !is_among(field.name, overridden))
            taken.push_back(&field);
    }
    return taken;
}

std::vector<std::string> column_names(const std::vector<const Field*>& fields,
                                      const std::vector<std::string>& overridden) {
    std::vector<std::string> names;
    for (const Field* field : fields)
        names.emplace_back(field->name);
    names.insert(names.end(), overridden.begin(), overridden.end());
    return names;
}

} // namespace

const Field* server_numbered(const Layout& layout) {
    const auto found = std::ranges::find_if(layout.fields, &Field::is_auto);
    return found == layout.fields.end() ? nullptr : &*found;
}

Assignments copied_values(const Layout& layout, const void* row, const CopyColumns& columns,
                          const Assignments& overrides) {
    // For a table of id, name and tag_id with an override of name, the result is id, tag_id, name:
    // what the row gives comes first, in the table's order.
    Assignments written;
    for (const Field* field : taken_fields(layout, columns, names_of(overrides))) {
        Value value = stored_value(*field, row);
        // A key of 0 is no key: the server numbers the copy.
        if (!(field->is_auto && value.integer() == 0))
            written.push_back({std::string(field->name), std::move(value)});
    }
    // The overrides go in as given, even a key of 0, since the test above looks only at the row's
    // own values.
    written.insert(written.end(), overrides.begin(), overrides.end());
    return written;
}

int copy_row(Connection& to, const Layout& layout, const void* row, const CopyColumns& columns,
             const Assignments& overrides) {
    const Assignments written = copied_values(layout, row, columns, overrides);
    const int numbered = to.insert(layout.table, written);

    const Field* key = server_numbered(layout);
    if (!key)
        return 0;
    // The key is sought in what was written, so a kept key and an overriding one are treated
    // alike. A row that keeps key 57 gives 57; with `new_key`, or with an override of 0, the
    // number that the insert gave back is the answer.
    const auto given = std::ranges::find_if(
        written, [&](const Assignment& assignment) { return same_name(assignment.column, key->name); });
    return given != written.end() && given->value.integer() != 0 ? static_cast<int>(given->value.integer())
                                                                 : numbered;
}

int copy_twin(Connection& to, const Layout& layout, const void* row, int side_a_key,
              const CopyColumns& columns, Assignments overrides) {
    const Field* key = server_numbered(layout);
    if (!key || side_a_key == 0)
        throw std::logic_error("A twin in " + std::string(layout.table) +
                               " needs the key of its side A copy");
    // Any key among the overrides goes first, so that the column is named once. As an override,
    // `side_a_key` also makes taken_fields pass over the row's own key, whatever `new_key` says.
    // The list is a copy, so the caller's stays as it was.
    std::erase_if(overrides,
                  [&](const Assignment& assignment) { return same_name(assignment.column, key->name); });
    overrides.push_back({std::string(key->name), side_a_key});
    return copy_row(to, layout, row, columns, overrides);
}

// insert_ gets its column names from taken_, so taken_ must stay declared before it in the class:
// members are initialized in the order of their declaration.
BulkCopy::BulkCopy(Connection& to, const Layout& layout, const CopyColumns& columns,
                   const std::vector<std::string>& overridden, WritingThread* writing)
    : taken_(taken_fields(layout, columns, overridden)), overridden_(overridden.size()),
      insert_(to, layout.table, column_names(taken_, overridden), {}, writing) {}

// `row` must point to the type that the layout describes, as its members are reached by their
// offsets.
void BulkCopy::add(const void* row, Values overrides) {
    // Only the number of overrides can be checked; their order has to be that of the constructor's
    // `overridden`.
    if (overrides.size() != overridden_)
        throw std::logic_error("A copied row lacks a value of the columns that it overrides");
    Values values;
    values.reserve(taken_.size() + overrides.size());
    for (const Field* field : taken_)
        values.push_back(stored_value(*field, row));
    std::ranges::move(overrides, std::back_inserter(values));
    insert_.add(std::move(values));
}

} // namespace db

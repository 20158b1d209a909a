#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/fields.h"

namespace ui {

/// The entries of a drop-down list: those of `first`, such as `{{"All", 0}}`, and then one for each row.
template <class Row, class Key>
std::vector<Choice> choices_of(const std::vector<Row>& rows, QString Row::*text, Key Row::*key,
                               std::vector<Choice> first = {}) {
    for (const Row& row : rows)
        first.push_back({row.*text, row.*key});
    return first;
}

/// The entries of a picker (`PickRow`) or a tick list (`TickRow`), one for each row.
template <class Entry, class Row, class... Detail>
std::vector<Entry> entries_of(const std::vector<Row>& rows, int Row::*code, QString Row::*name,
                              Detail... details) {
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows)
        entries.push_back({row.*code, row.*name, {std::invoke(details, row)...}});
    return entries;
}

/// A drop-down list of the values of an enum.
template <class Enum>
class EnumField : public ChoiceField {
public:
    EnumField(const QString& name, std::initializer_list<std::pair<const char*, Enum>> entries)
        : ChoiceField(name) {
        for (const auto& [text, value] : entries)
            addItem(text, static_cast<int>(value));
    }

    Enum chosen() const { return static_cast<Enum>(code()); }
    /// Chooses that value, or the first when the list lacks it.
    void choose(Enum value) { set_value(static_cast<int>(value)); }
};

} // namespace ui

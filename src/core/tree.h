#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// The code of a node and those above it, upwards, as far as a root, a missing parent or a loop.
/// `nodes` is a map by code, and `parent_of` gives the parent's code from what it holds.
template <class Nodes, class Parent = std::identity>
auto ancestry(const Nodes& nodes, typename Nodes::key_type code, Parent parent_of = {}) {
    std::vector<typename Nodes::key_type> line;
    while (nodes.contains(code) && std::ranges::count(line, code) == 0) {
        line.push_back(code);
        code = std::invoke(parent_of, nodes.at(code));
    }
    return line;
}

#pragma once

#include <QString>
#include <QVariant>

#include <vector>

/// An entry of a list to choose from: the text that is shown, and the key that is stored for it. The key is a
/// code, a letter (as its number), a flag or a text; an entry that stands for nothing may have none.
struct Choice {
    QString text;
    QVariant key = {};

    /// The key as a code; 0 when it is none.
    int code() const { return key.toInt(); }

    bool operator==(const Choice&) const = default;
};

/// The entries of `first`, such as a blank or "ALL", and then those of `rest`.
inline std::vector<Choice> preceded(const std::vector<Choice>& rest, std::vector<Choice> first) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

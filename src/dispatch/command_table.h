#pragma once

#include "session/command.h"

#include <array>
#include <optional>
#include <span>

class Session;

namespace dispatch {

/// In place of an account's code, asks the ledger screen for all GST accounts together.
constexpr int combined_gst_ledger = -777;

/// A value of the command that is handed on to the screen.
enum class Passed { argument, argument_as_number, called_by, param1, param2, param3 };

/// What a screen gets at one place of its arguments: a value of the command, or a constant.
using Slot = std::variant<std::monostate, Passed, bool, int, const char*>;

/// How a screen stands to the window registry.
enum class Listing {
    entry,
    report,
    /// Not registered, and opened whatever else is open.
    dialog,
    /// Not registered, and refused while any window is.
    utility,
};

/// Keeps a screen single.
struct OneInstance {
    /// The text of the box. Null gives the standard text, and an empty one no box.
    const char* notice = nullptr;
    /// What the running window's display name begins with; null for the row's own display name.
    const char* searched = nullptr;
    Qt::CaseSensitivity letter_case = Qt::CaseInsensitive;
    /// Whether the running window is brought forward.
    bool activates = true;
};

/// One command code and the screen that it opens.
struct Branch {
    const char* code;
    Listing listing;
    /// The display name; for a utility, the notice that refuses it.
    const char* name;
    const char* screen;
    std::array<Slot, 6> arguments = {};

    std::optional<OneInstance> one_instance = {};
    /// Where a code has several rows, tells whether this one is meant.
    bool (*applies)(const Command&) = nullptr;
    /// Asked first; false ends the command.
    bool (*permitted)(Session&) = nullptr;
    /// What the window is named after, where that is not its screen.
    const char* window_name = nullptr;
    bool is_numbered = true;
    /// Whether the window's bar in the window list reads as a report's, though it is an entry window.
    bool has_report_bar = false;
};

/// Every command, in the order in which codes are tested.
std::span<const Branch> command_table();

/// The first branch whose code `command`'s begins with, in any letter case; null when there is none.
const Branch* find_branch(const Command& command);

/// What a slot stands for in a command.
Argument value_of(const Slot& slot, const Command& command);

} // namespace dispatch

#pragma once

#include "session/command.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class RegistryRow;
class Session;

namespace dispatch {

/// What the dispatcher hands to a screen that it opens.
struct Opening {
    Session& session;
    /// The window's registry row, which lives as long as the window keeps it. Null for an unregistered
    /// screen.
    std::shared_ptr<RegistryRow> row = {};
    /// The screen's name in the command table, such as "frmAcc_Ledger".
    QString screen = {};
    /// The command code as the table spells it.
    QString code = {};
    /// The window to show again when this one closes; may be empty.
    QString called_by = {};
    /// The screen's arguments, in the order of its row of the command table.
    std::vector<Argument> arguments = {};

    /// The argument at `index`, counted from 0; empty when the row passes fewer.
    Argument argument(std::size_t index) const {
        return index < arguments.size() ? arguments[index] : Argument();
    }
};

/// The screens that the program has. Each folder adds its own; the dispatcher opens them by name.
class Screens {
public:
    /// Makes and shows a window. When it throws, the dispatcher shows the error and frees the registry row.
    using Open = std::function<void(const Opening&)>;

    /// Screen names compare without regard to letter case.
    void add(const QString& screen, Open open) { screens_[screen.toUpper()] = std::move(open); }
    /// Sets what opens in place of a screen that nobody added.
    void set_stand_in(Open open) { stand_in_ = std::move(open); }

    bool has(const QString& screen) const { return screens_.contains(screen.toUpper()); }
    /// The names of the screens that were added, in capitals.
    std::vector<QString> names() const {
        std::vector<QString> names;
        for (const auto& [name, open] : screens_)
            names.push_back(name);
        return names;
    }
    void open(const Opening& opening) const {
        (has(opening.screen) ? screens_.at(opening.screen.toUpper()) : stand_in_)(opening);
    }

private:
    std::map<QString, Open> screens_;
    Open stand_in_;
};

} // namespace dispatch

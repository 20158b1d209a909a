#pragma once

#include "framework/picker.h"

#include <optional>

class Session;

namespace masters {

/// A way of searching the merge list, which is then in the order of that column.
struct MergeSearch {
    QString caption;
    int column = 0;
};

/// What the merge dialog offers. A row's first detail, unless empty, follows its name in the dialog's text.
struct MergeOffer {
    ui::PickRow source;
    std::vector<ui::PickRow> targets;
    ui::Columns<ui::PickRow> columns;
    QString box_name;
    QString grid_name;
    MergeSearch search;
    /// The searches that Tab goes round; without any, Tab does nothing.
    std::vector<MergeSearch> searches_on_tab = {};
    ui::SearchRules rules = {.length = 30};
};

/// Lets the user choose what the source is merged into, and confirm it. Gives the target's code.
std::optional<int> frmmerge(Session& session, MergeOffer offer);

} // namespace masters

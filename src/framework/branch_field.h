#pragma once

#include "framework/fields.h"

class Session;

namespace ui {

/// A report's choice of one branch or all, "cboBranch". Its `code()` is 0 for all. It is hidden in a company
/// that keeps no branches.
class BranchField : public ChoiceField {
public:
    /// `all` is the text of the first entry; `offered_by` the letters of `ASK_BRANCH` under which it shows.
    explicit BranchField(Session& session, const QString& all = "All", const QString& offered_by = "Y");
};

} // namespace ui

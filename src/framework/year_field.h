#pragma once

#include "framework/fields.h"

class Session;

namespace ui {

/// A report's choice of the financial year, "cmbYear": the open year and up to four before it. Its `code()`
/// is the year's company code.
class YearField : public ChoiceField {
public:
    explicit YearField(Session& session);

    /// The chosen year, as in "22-23"; empty for the open one.
    QString earlier_year() const;
    /// Connects the chosen year. When its data are missing it says so, goes back to the year that it reached
    /// before (the open one when none was, or when that is the year gone) and answers false.
    bool reach();

private:
    Session& session_;
    int reached_ = 0; ///< the entry last connected
};

} // namespace ui

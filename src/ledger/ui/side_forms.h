#pragma once

// The small forms of the ledger window. Each `add_` function returns the action that opens its form.

#include "framework/grid.h"
#include "framework/window.h"
#include "ledger/shown.h"
#include "ledger/uncleared.h"

namespace ledger {

/// Adds `FrmGroup`. However it is closed, `take` gets the codes of the groups that were ticked.
ui::Action add_group_pick(ui::Window& window, std::function<void(const QStringList&)> take);

/// Adds `frmStatistics`. While the detail view is shown, `show_only` gets the type that is chosen in it.
ui::Action add_statistics(ui::Window& window, const Shown& shown,
                          std::function<void(const QString&)> show_only);

/// Adds the panel that leads to the chart of the listed months.
ui::Action add_chart_panel(ui::Window& window, const Shown& shown);

/// The cheques that are not yet in the bank.
class UnclearedForm : public ui::Form {
public:
    /// `open_document` gets the document key of a cheque that is chosen.
    UnclearedForm(ui::Window& window, std::function<void(const QString&)> open_document);

    /// Lists those of the bank account that is shown; false when there are none.
    bool load(const Shown& shown);

private:
    ui::Grid<UnclearedCheque>* list_;
};

} // namespace ledger

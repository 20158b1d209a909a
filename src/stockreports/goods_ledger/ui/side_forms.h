#pragma once

#include "framework/form.h"
#include "framework/grid.h"
#include "stockreports/goods_ledger/run.h"

namespace ui {
class ChoiceField;
class DateBox;
class DateRange;
class OptionField;
class TextField;
} // namespace ui

namespace goods_ledger {

/// `FrmFilter`: the conditions of the ledger filter. It opens on the conditions in force.
class FilterForm : public ui::Form {
public:
    FilterForm(Session& session, std::function<void(const Filter&)> apply);

    /// Fills the lists from the run and shows the conditions of `filter`.
    void start(const Run& run);

private:
    void confirm();

    std::function<void(const Filter&)> apply_;
    ui::DateRange* dates_;
    ui::ChoiceField* party_;
    ui::ChoiceField* nature_;
    ui::ChoiceField* mrp_;
    ui::ChoiceField* batch_;
    ui::TextField* batch_part_;
    Filter held_;
};

/// `FRMFIND`: moves the ledger to the next row whose document, party, batch or date matches.
class FindForm : public ui::Form {
public:
    FindForm(Session& session, ui::Grid<Movement>& grid);
    void start();

private:
    void choose();
    void find_next();
    bool matches(const Movement& row) const;

    ui::Grid<Movement>& grid_;
    ui::OptionField* option_;
    ui::TextField* text_;
    ui::DateBox* date_;
    bool searching_ = false;
};

} // namespace goods_ledger

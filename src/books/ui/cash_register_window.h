#pragma once

#include "books/cash_paid_register.h"
#include "books/register_output.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/grid_footer.h"
#include "framework/window.h"

#include <QLabel>

namespace books {

/// What the cash registers have in common: the rows of dates and party, the search form of an amount and a
/// test, the date-wise view's totals, the first gathering when the window opens, and the print. Each
/// register lays out its own views and keys around these.
class CashRegisterWindow : public ui::Window {
protected:
    using Window::Window;

    /// Adds the register's form with its rows of dates and party, and returns the rows for any that follow.
    ui::FieldRows* add_criteria(const ui::FormSpec& spec);
    /// Colours the days' totals of the date-wise grid, and puts the period's total below its cash column.
    void show_totals(ui::Grid<RegisterRow>* by_date);
    /// Moves the period's total below the cash column of the view shown, the last column of each.
    void total_under(const ui::GridView* grid);
    /// F7, which opens the search form on its amount.
    ui::HotKey* add_search_key(const QString& tip);
    /// Adds the search form; OK, or Enter on the amount, closes it and then applies the search.
    void add_filter_form(std::function<void()> apply);
    /// Gathers again on confirming either date and on choosing another party type.
    void gather_on_criteria(std::function<void()> gather);
    /// Gathers when the register's form is first shown.
    void gather_once(std::function<void()> gather);
    /// Shows the register's lines in a preview, from which they are printed.
    void print_register(const QString& heading, const RegisterPrint& lines);

    Period period() const { return {dates_->from(), dates_->to()}; }
    PartyType party() const { return static_cast<PartyType>(party_->code()); }
    Decimal amount() const { return amount_->value(); }
    AmountTest amount_test() const { return static_cast<AmountTest>(test_->code()); }

    ui::Form* register_form_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    ui::ChoiceField* party_ = nullptr;
    QLabel* total_ = ui::value_label("LBLDRBAL");

private:
    ui::GridFooter* footer_ = nullptr;
    ui::Form* filter_form_ = nullptr;
    ui::NumberField* amount_ = nullptr;
    ui::ChoiceField* test_ = nullptr;
    bool gathered_ = false;
};

} // namespace books

#pragma once

#include <functional>
#include <memory>

#include "framework/form.h"
#include "salesstmt/criteria.h"

namespace ui {
class CheckField;
class ChoiceField;
class DateRange;
class TickList;
template <class Enum>
class EnumField;
} // namespace ui

namespace salesstmt {

/// `frmCriteria`: the period, the five lists and the options of a statement of one mode. Continue hands the
/// criteria on; when the criteria window is shown again after the statement, its ticks start afresh.
class CriteriaForm : public ui::Form {
public:
    using Continue = std::function<void(const Criteria&, bool products_restricted)>;

    /// `leave` ends the window.
    CriteriaForm(Session& session, Mode mode, Continue go_on, std::function<void()> leave);
    ~CriteriaForm() override;

    /// Reads the criteria on screen and, unless it only moves on to the salesman list, hands them on.
    void go_on();
    /// Whether the salesman list stands alone, as in the second step of Continue.
    bool salesman_step() const;
    const Criteria& criteria() const { return criteria_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Lists;

    void add_period_row();
    void add_lists();
    void add_options();
    void add_tiles();
    /// The salesman list alone, or the others: all four, or those of the mode.
    void show_lists(bool salesmen_alone, bool all_four);
    void read_options();
    void area_left();
    void company_left();
    void rebuild_parties();
    void rebuild_products();
    void reset_ticks();

    Mode mode_;
    Continue continue_;
    std::function<void()> leave_;
    Criteria criteria_;
    bool products_restricted_ = false;
    bool statement_shown_ = false; ///< Continue has shown a statement since the lists were last reset
    std::unique_ptr<Lists> lists_;
    ui::DateRange* dates_ = nullptr;
    ui::EnumField<PurchaseDate>* purchase_date_ = nullptr;
    ui::ChoiceField* series_ = nullptr;
    ui::ChoiceField* branch_ = nullptr;
    ui::EnumField<QuantityOn>* unit_ = nullptr;
    ui::CheckField* with_return_ = nullptr;
    ui::CheckField* without_tax_ = nullptr;
    ui::CheckField* with_nil_ = nullptr;
    ui::CheckField* with_self_break_ = nullptr;
    ui::CheckField* with_cust_brk_return_ = nullptr;
    ui::CheckField* with_free_col_ = nullptr;
    QWidget* unit_row_ = nullptr;
};

} // namespace salesstmt

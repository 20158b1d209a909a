#pragma once

#include "framework/choices.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "stockreports/goods_ledger/criteria_list.h"

namespace ui {
class BranchField;
class CheckField;
class FieldRows;
class NumberField;
class SearchBox;
} // namespace ui

namespace goods_ledger {

/// The lists that the criteria screen shows.
enum class ListKind { Products, Companies, CompanyProducts, Categories, Parties };

/// `frmCriteria`: the list of products, companies, categories or parties, and the options of a run.
class CriteriaForm : public ui::Form {
public:
    using Continue = std::function<void(const Request&, const ListRow&, int stock_decimals)>;

    CriteriaForm(Session& session, ReportType type, Continue run);

    /// Puts the list on the row of that code; false when it has none.
    bool select_code(int code);
    /// Runs the report on the highlighted row.
    void go_on();
    ListKind list_kind() const { return kind_; }
    const ui::Grid<ListRow>& list() const { return *grid_; }
    /// The order of the list, by company when true.
    bool by_company() const { return by_company_; }

private:
    ui::FieldRows* add_options();
    void add_tiles();
    void form_1_arrangement();
    void switch_list();
    void switch_order();
    void open_company();
    ui::Columns<ListRow> columns() const;
    Request request_for(const ListRow& row) const;
    void export_list();
    void print_list();

    ReportType type_;
    Continue run_;
    ListKind kind_ = ListKind::Products;
    bool by_company_ = false;
    ui::Grid<ListRow>* grid_;
    ui::SearchBox* box_;
    QLabel* heading_;
    QLabel* count_;
    ui::EnumField<QuantityOn>* unit_;
    ui::NumberField* decimals_;
    ui::ChoiceField* date_type_;
    ui::EnumField<SalePurchase>* sale_purchase_;
    ui::CheckField* with_breakage_;
    ui::BranchField* branch_;
    ui::HotKey* list_tile_ = nullptr;
    ui::HotKey* order_tile_ = nullptr;
    ui::HotKey* print_tile_ = nullptr;
    ui::Button* ok_ = nullptr;
    ui::Button* back_ = nullptr;
    ui::Button* excel_ = nullptr;
};

} // namespace goods_ledger

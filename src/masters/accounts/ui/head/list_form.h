#pragma once

#include "framework/bound_fields.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "framework/search_box.h"
#include "masters/accounts/head/account_list.h"
#include "masters/accounts/head/order_logins.h"

namespace masters {

class OrderPanel;

/// The list of all accounts, from which one is chosen for editing, merged, or set up for the order service.
class AccountListForm : public ui::Form {
public:
    explicit AccountListForm(Session& session);

    /// Reads the accounts anew, and forgets the search and the group.
    void fill(bool with_select);
    /// Runs with the code of the account that the user chooses.
    void on_select(std::function<void(int)> action) { selected_ = std::move(action); }

private:
    void add_order_panel();
    void filter();
    void select();
    void merge();
    void ask_order_rights();

    ui::Grid<ListedAccount>* grid_;
    ui::SearchBox* search_;
    ui::ChoiceField* group_ = new ui::ChoiceField("cboGroup");
    QLabel* count_ = ui::value_label("TxtAcCnt");
    ui::Button* select_;
    OrderPanel* order_panel_;
    ui::BoundFields<rows::LedDbf> rights_;
    std::function<void(int)> selected_;
};

} // namespace masters

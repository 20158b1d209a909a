#pragma once

#include "framework/form.h"
#include "framework/grid.h"
#include "framework/search_box.h"
#include "masters/items/item_list.h"

namespace masters {

class OrderPanel;

/// The list from which an item is opened, deleted or merged. It can be narrowed to one company, which is
/// chosen from a list in the same grid, and to the items without GST.
class ItemListForm : public ui::Form {
public:
    /// What the window does with the highlighted item; the code is 0 in an empty list.
    struct Actions {
        std::function<void(int item_code)> open;
        std::function<void(const ListedItem&)> remove;
    };

    ItemListForm(Session& session, Actions actions);

    /// Lists the items afresh, with the highlight on that one. Only a list for editing offers Open.
    void prepare(bool for_editing, int item_code);
    bool is_for_editing() const { return !buttons_->open->isHidden(); }

private:
    void add_keys();
    void add_order_setting();
    /// Goes back to the way of searching that the company has set.
    void list_items_afresh(bool zero_gst);
    void list_items(const QString& caption, bool zero_gst = false);
    void list_companies();
    void show_rows(std::vector<ListedItem> rows, const QString& caption);
    void choose();
    void switch_search();
    void switch_zero_gst();
    void merge();
    /// The highlighted item; null while there is none, or companies are listed.
    const ListedItem* item() const { return companies_listed_ ? nullptr : grid_->current(); }

    Actions actions_;
    bool companies_listed_ = false;
    bool zero_gst_ = false;
    bool by_code_ = false;
    int compcode_ = 0;
    ui::FieldRows* search_line_ = new ui::FieldRows;
    ui::Grid<ListedItem>* grid_ = new ui::Grid<ListedItem>("grdProdList", {});
    ui::SearchBox* box_;
    QLabel* count_ = ui::value_label("lblCount");
    ui::Button* zero_or_all_ = nullptr;
    ui::CmdGroup3* buttons_ = nullptr;
    ui::HotKey *switch_key_ = nullptr, *delete_key_ = nullptr, *merge_key_ = nullptr;
    OrderPanel* order_panel_ = nullptr;
};

} // namespace masters

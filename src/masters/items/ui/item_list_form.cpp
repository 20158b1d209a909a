/*
 * Fills one grid with either items or companies and lets the user search it, open or delete an
 * item, merge it into another or set its order options. list_items and list_companies build rows
 * and columns, set `companies_listed_` and hand over to show_rows, which brings title, count, keys
 * and search box into line with that flag. choose() takes the highlighted row: a company narrows
 * the next item list through `compcode_`, an item goes to the window's open action. The window
 * calls prepare() before it shows the form; the chosen company outlasts that call.
 */
#include "masters/items/ui/item_list_form.h"

#include "framework/choices.h"
#include "lookups/master_lists.h"
#include "lookups/refresh.h"
#include "masters/common/ui/merge_dialog.h"
#include "masters/common/ui/order_panel.h"
#include "masters/items/item.h"
#include "masters/items/item_corrections.h"
#include "masters/items/item_order_setting.h"
#include "session/session.h"
#include "session/year.h"

#include <algorithm>

namespace masters {
namespace {

using ui::Chars;

constexpr ui::SearchRules search_rules{.length = 30, .page = 24, .restart_at_end = true};

bool searches_by_code(const YearSettings& settings) { return settings.ask.prod_srch_on == 'C'; }

QString search_caption(bool by_code) { return by_code ? "Item Code :" : "Item Name :"; }

// Switching needs both the search by code and the code column; in a company that searches by name,
// Tab changes nothing.
bool can_switch_search(const YearSettings& settings) {
    return searches_by_code(settings) && settings.ask.ask_prd_cd == 'Y';
}

/// The columns of the item and merge lists, from the texts of a row. The first is the one searched.
template <class Row, class Text>
ui::Columns<Row> item_columns(const YearSettings& settings, bool by_code, Text name, Text code, Text pack,
                              Text company) {
    const ItemWidths widths(settings);
    ui::Columns<Row> columns{{" Product Name", name, Chars{widths.name}},
                             {" Product Code", code, Chars{widths.code}},
                             {" Packing", pack, Chars{10}},
                             {" Company", company, Chars{25}}};
    // The flags go on before the swap, while 1 is still the code and 2 the packing.
    if (settings.ask.ask_prd_cd != 'Y')
        columns[1].flags |= ui::Hidden;
    if (settings.ask.ask_prod_pack != 'Y')
        columns[2].flags |= ui::Hidden;
    // The search box works on column 0, so a search by code brings the code there and moves the
    // name to 1.
    if (by_code)
        std::swap(columns[0], columns[1]);
    return columns;
}

// Blanks around a barcode do not count: lengths of 8 and 13 give 13, and a list without any
// barcode gives 5.
int barcode_width(const std::vector<ListedItem>& items) {
    qsizetype longest = 0;
    for (const ListedItem& item : items)
        longest = std::max(longest, item.barcode.trimmed().size());
    return longest > 0 ? static_cast<int>(longest) : 5;
}

// The width stays at five: 42 comes out with three blanks before it, and 100000 as stars.
QString five_places(std::size_t count) {
    return count > 99999 ? "*****" : QString::number(count).rightJustified(5);
}

// The order of the details matters: merge_columns reads packing at 0, code at 1 and company at 2.
ui::PickRow merge_row(const ListedItem& item) {
    return {item.item_code, item.item_name, {item.packsize, item.prod_code, item.comp_name}, item.is_alias};
}

// std::function gives the member pointer and the lambdas one common type, which item_columns needs
// for its `Text`.
ui::Columns<ui::PickRow> merge_columns(const YearSettings& settings, bool by_code) {
    using Text = std::function<QString(const ui::PickRow&)>;
    const auto detail = [](int at) { return [at](const ui::PickRow& row) { return row.details[at]; }; };
    return item_columns<ui::PickRow, Text>(settings, by_code, &ui::PickRow::name, detail(1), detail(0),
                                           detail(2));
}

} // namespace

ItemListForm::ItemListForm(Session& session, Actions actions)
    : Form(session, {"FRMITEMLIST", " LIST OF :PRODUCT", ui::Look::Other, ui::Extent::Tall}),
      actions_(std::move(actions)), box_(new ui::SearchBox("txtitem", grid_, 0, search_rules)) {
    add(search_line_)->add("Item Name :", box_);
    add(grid_, 1)->on_activate([this](const ListedItem&) { choose(); });
    box_->on_accept([this] { choose(); });
    add_keys();

    zero_or_all_ = add_button({"CmdZero_or_All", "&0% Item", "filter"}, [this] { switch_zero_gst(); });
    add_order_setting();
    buttons_ = add_buttons<ui::CmdGroup3>();
    buttons_->open->on_click([this] { choose(); });
    buttons_->back->on_click([this] { back(); });
}

void ItemListForm::add_keys() {
    hot_keys().add(count_);
    switch_key_ = add_hot_key(Qt::Key_F6, "Company List",
                              [this] { companies_listed_ ? list_items("Item :") : list_companies(); });
    // The row is copied, because a deletion lists the items again and so replaces the row that
    // item() points to.
    delete_key_ = add_hot_key(Qt::CTRL | Qt::Key_T, "Del Item", [this] {
        if (item())
            actions_.remove(ListedItem(*item()));
    });
    merge_key_ = add_hot_key(Qt::CTRL | Qt::Key_M, "Merge", [this] { merge(); });
    chain().on_key(box_, Qt::Key_Tab, [this] { switch_search(); });
    chain().on_key(box_, Qt::SHIFT | Qt::Key_Tab, {});
}

void ItemListForm::add_order_setting() {
    order_panel_ = new OrderPanel(*this, *grid_);
    ui::FieldRows& rows = order_panel_->fields();
    auto* allow = rows.add("", new ui::CheckField("chkAllowOrder", "Allow Order"));
    auto* without_stock = rows.add("", new ui::CheckField("chkOrderIfNoStock", "Allow Order if Nil Stock"));
    auto* shown_as = rows.add(
        "Show Stock As :", new ui::EnumField<ShownStock>("cboShowStock", {{"Actual", ShownStock::actual},
                                                                          {"Heigher", ShownStock::higher},
                                                                          {"Managed", ShownStock::managed}}));
    auto* quantity = rows.add("Quantity :", new ui::NumberField("txtShowStock"));
    const auto ask_quantity = [=] { quantity->setVisible(shown_as->chosen() != ShownStock::actual); };
    shown_as->on_change(ask_quantity);

    add_button(cmd_order_setting, [=, this] {
        if (!item())
            return;
        // Kept for the save action, so the setting goes to this item even if the highlight has
        // moved since.
        const int code = item()->item_code;
        const ItemOrderSetting stored = item_order_setting(session().db(), code);
        allow->setChecked(stored.allow_order);
        without_stock->setChecked(stored.order_if_nostock);
        shown_as->choose(stored.show_stock_type);
        quantity->set_value(stored.show_stock);
        // Called outright, so that the quantity fits the stored type even when choose() leaves the
        // box as it was.
        ask_quantity();
        order_panel_->open([=, this] {
            save_item_order_setting(
                session().db(), code,
                {allow->isChecked(), without_stock->isChecked(), shown_as->chosen(), quantity->value()});
        });
    });
}

void ItemListForm::prepare(bool for_editing, int item_code) {
    buttons_->open->setVisible(for_editing);
    list_items_afresh(zero_gst_);
    // Only now, since listing replaces the rows and restarts the search.
    grid_->select([&](const ListedItem& item) { return item.item_code == item_code; });
    box_->show_current();
}

void ItemListForm::list_items_afresh(bool zero_gst) {
    by_code_ = searches_by_code(session().context());
    list_items(search_caption(by_code_), zero_gst);
}

void ItemListForm::list_items(const QString& caption, bool zero_gst) {
    const YearSettings& settings = session().context();
    auto items = create_item_list(lookups::mslprdsl(session()), {zero_gst, compcode_, by_code_});
    auto columns =
        item_columns<ListedItem>(settings, by_code_, &ListedItem::item_name, &ListedItem::prod_code,
                                 &ListedItem::packsize, &ListedItem::comp_name);
    if (settings.ac.barcode == 'Y')
        columns.emplace_back(" Barcode", &ListedItem::barcode, Chars{barcode_width(items)});
    companies_listed_ = false;
    grid_->set_columns(std::move(columns));
    show_rows(std::move(items), caption);
}

void ItemListForm::list_companies() {
    std::vector<ListedItem> companies;
    for (const lookups::CompanyRow& company : lookups::create_company_item(session().db())) {
        // Only the last company taken is compared, so a repeat is dropped when it follows
        // directly. Code 3 twice under one name gives one row; under two names it gives two.
        const bool repeats = !companies.empty() && companies.back().item_code == company.comp_code &&
                             companies.back().item_name == company.comp_name;
        if (company.comp_code != 0 && !repeats)
            companies.push_back({.item_code = company.comp_code,
                                 .item_name = company.comp_name,
                                 .packsize = company.comp_nm_cd});
    }
    companies_listed_ = true;
    // Forgets an earlier choice, so that F6 from here lists the items without narrowing them to a
    // company.
    compcode_ = 0;
    grid_->set_columns(
        {{" Company Name", &ListedItem::item_name, Chars{25}}, {" Code", &ListedItem::packsize, Chars{8}}});
    show_rows(std::move(companies), "Company :");
}

// The caller sets `companies_listed_` first, as title, count and keys depend on it.
void ItemListForm::show_rows(std::vector<ListedItem> rows, const QString& caption) {
    band().set_title(QString(" LIST OF :") + (companies_listed_ ? "Company" : "PRODUCT"));
    count_->setText(five_places(rows.size()) + (companies_listed_ ? " Companies" : " Items"));
    switch_key_->set_description(companies_listed_ ? "Item List" : "Company List");
    delete_key_->setVisible(!companies_listed_);
    merge_key_->setVisible(!companies_listed_);
    search_line_->caption_of(box_)->setText(caption);
    // While the form is still hidden, the window sets the focus itself after showing it.
    if (isVisible())
        box_->setFocus();
    // An open order panel belongs to an item of the old list.
    order_panel_->hide();
    grid_->set_rows(std::move(rows));
    box_->restart();
}

void ItemListForm::choose() {
    // An empty list gives 0: among items the window then opens an empty form, among companies the
    // narrowing stays off.
    const int code = grid_->current() ? grid_->current()->item_code : 0;
    if (!companies_listed_)
        return actions_.open(code);
    compcode_ = code;
    list_items("Item :");
}

void ItemListForm::switch_search() {
    if (!can_switch_search(session().context()))
        return;
    by_code_ = !by_code_;
    list_items(by_code_ ? "Code :" : "Name :");
}

void ItemListForm::switch_zero_gst() {
    list_items_afresh(!zero_gst_);
    // Flipped after listing, so an exception there leaves flag and caption as they were. The
    // caption names what the next click brings.
    zero_gst_ = !zero_gst_;
    zero_or_all_->setText(zero_gst_ ? "&All Item" : "&0% Item");
}

void ItemListForm::merge() {
    if (!item())
        return;
    const YearSettings& settings = session().context();
    // Taken from the setting and not from `by_code_`, so a switch made with Tab does not carry
    // over to the merge dialog.
    const bool by_code = searches_by_code(settings);
    const int source = item()->item_code;
    MergeOffer offer{.source = merge_row(*item()),
                     .targets = {},
                     .columns = merge_columns(settings, by_code),
                     .box_name = "txtitem",
                     .grid_name = "grdProdList",
                     .search = {search_caption(by_code), 0},
                     .rules = search_rules};
    // Listed without the filter that list_items passes, so a target may come from another company
    // than the chosen one.
    for (const ListedItem& target : create_item_list(lookups::mslprdsl(session())))
        offer.targets.push_back(merge_row(target));
    // The numbers are columns: this runs only in a search by code, where the swap has put the code
    // at 0 and the name at 1.
    if (can_switch_search(settings))
        offer.searches_on_tab = {{"Name :", 1}, {"Code :", 0}};
    if (const std::optional<int> target = frmmerge(session(), std::move(offer)))
        merge_items(session().db(), source, *target);
}

} // namespace masters

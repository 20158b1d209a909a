#include "masters/accounts/ui/head/list_form.h"

#include "masters/accounts/head/save.h"
#include "masters/common/statement_trap.h"
#include "masters/common/ui/merge_dialog.h"
#include "masters/common/ui/order_panel.h"
#include "session/session.h"

namespace masters {
namespace {

constexpr ui::Chars name_width{40}, place_width{45};

ui::PickRow pick_row(const ListedAccount& account) {
    return {account.ledcode, account.ledname, {account.city_name}};
}

/// Past its end, the merge list starts again from the top.
constexpr ui::SearchRules merge_rules{.length = 30, .page = 24, .page_up = 25, .restart_at_end = true};

} // namespace

AccountListForm::AccountListForm(Session& session)
    : Form(session, {"frmacheadlist", "List of A/c Heads", ui::Look::AccountHead, ui::Extent::Tall}),
      grid_(new ui::Grid<ListedAccount>("lstachead", {{"Name", &ListedAccount::ledname, name_width},
                                                      {"Address", &ListedAccount::city_name, place_width}})),
      search_(new ui::SearchBox("TXTACHEAD", grid_, 0, {.page = 6, .pages_from_top = true})) {
    auto* criteria = add(new ui::FieldRows);
    criteria->add("A/C Head :", search_)->set_width(30);
    criteria->beside("Group :", group_)->on_change([this] { filter(); });
    add(grid_, 1)->look_like_list();
    grid_->setToolTip(" Enter -Select, Mouse Click - Select, Esc - Exit");
    add(ui::side_by_side({count_, new QLabel("A/c Heads"), nullptr, new QLabel("Esc :  Exit")}));

    add_hot_key(Qt::CTRL | Qt::Key_M, "Merge", [this] { merge(); })->set_key_label("Ctr+M");
    add_button({"cmdSync", "S&ync", "export", "Update App Data"}, [&session] { sync_parties(session); });
    add_button(cmd_order_setting, [this] { ask_order_rights(); });
    select_ = add_button({"CmdSelect", "&Select", "edit"}, [this] { select(); });
    add_button(ui::cmdback, [this] { back(); });
    add_order_panel();

    for (QWidget* chooser : std::initializer_list<QWidget*>{search_, grid_})
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab})
            chain().on_key(chooser, key, [this] { select(); });
    grid_->on_activate([this](const ListedAccount&) {
        if (select_->isVisible())
            select();
    });
    // Tab chooses an account, so the group lies behind the search, for Shift+Tab.
    chain().set_order({group_, search_});
}

void AccountListForm::add_order_panel() {
    order_panel_ = new OrderPanel(*this, *grid_);
    for (const OrderRight& right : order_rights)
        order_panel_->fields().add({}, rights_.flag(right.column, right.flag, right.caption));
}

void AccountListForm::fill(bool with_select) {
    trapped([&] {
        group_->set_choices(preceded(built_in_groups(session().db()), {{"", 0}}));
        grid_->set_rows(account_list(session().db()));
    });
    select_->setVisible(with_select);
    filter();
    search_->setFocus();
}

void AccountListForm::filter() {
    grid_->set_filter([root = group_->code()](const ListedAccount& account) {
        return root == 0 || account.org_group.toInt() == root;
    });
    grid_->set_current_line(0);
    search_->restart();
    count_->setText(grid_->line_count() > 0 ? QString::number(grid_->line_count()) : QString());
}

void AccountListForm::select() {
    if (const ListedAccount* account = grid_->current())
        selected_(account->ledcode);
}

void AccountListForm::merge() {
    if (!grid_->current())
        return;
    MergeOffer offer{
        .source = pick_row(*grid_->current()),
        .targets = {},
        .columns = {{"Name", &ui::PickRow::name, name_width},
                    {"Address", [](const ui::PickRow& row) { return row.details.front(); }, place_width}},
        .box_name = "TxtParty",
        .grid_name = "grdParty",
        .search = {"Party Name :"},
        .rules = merge_rules};
    std::ranges::transform(grid_->shown_rows(), std::back_inserter(offer.targets), pick_row);
    const int source = offer.source.code;
    if (const auto target = frmmerge(session(), std::move(offer)))
        merge_accounts(session().db(), source, *target);
}

void AccountListForm::ask_order_rights() {
    if (!grid_->current())
        return;
    order_panel_->hide();
    const rows::LedDbf account =
        trapped([this] { return stored_account(session().db(), grid_->current()->ledcode); });
    rights_.show(account);
    order_panel_->open([this, account] { save_order_rights(session().db(), rights_.read(account)); });
}

} // namespace masters

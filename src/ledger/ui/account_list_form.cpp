/*
 * Lets the user pick accounts, a year, a branch and a bill series, and turns the choice into a
 * `Request`. The constructor builds the fields, grid and tiles and then loads the rows; go_on()
 * gathers the choice and passes it to the callback that shows a ledger, or to the output for
 * printing. One grid serves two modes, and `multi_print_` decides which of an account's two ticks
 * counts: `print_me` in multiple printing, `ticked` for a joint ledger. The work on ticks goes by
 * the listed lines, so it leaves alone the accounts that the filter hides.
 */
#include "ledger/ui/account_list_form.h"

#include "framework/branch_field.h"
#include "framework/search_box.h"
#include "framework/window.h"
#include "framework/year_field.h"
#include "ledger/ui/output/ledger_output.h"
#include "ledger/ui/side_forms.h"
#include "lookups/master_lists.h"
#include "session/session.h"

#include <QBoxLayout>

#include <algorithm>

namespace ledger {
namespace {

// The places of the columns in `list_columns`. Both must keep the same order, as the search box,
// the cell styles and show_column() address the columns by these numbers.
enum ListColumn { print_column, name_column, address_column, group_column };

// The tick column starts hidden; arrange_for_mode() shows it for multiple printing.
const ui::Columns<ListedAccount> list_columns{
    {"", &ListedAccount::print_me, ui::Chars{2}, ui::Hidden},
    {"", &ListedAccount::ledname, ui::Chars{35}},
    {"", &ListedAccount::fuladr, ui::Chars{30}},
    {"", &ListedAccount::group_name, ui::Chars{22}},
};

constexpr ui::SearchRules search_rules{
    .page = 20, .wrap = true, .sideways = true, .type_on_after_move = true};

// The combined GST list does not come through here: the constructor takes its rows from
// combined_gst_list() and gives it no export button.
ListOf list_of(ListKind kind) { return kind == ListKind::Reconciliation ? ListOf::Banks : ListOf::Accounts; }

} // namespace

// `grid_` is declared before `party_` in the class, so it exists by the time the search box takes
// it.
AccountListForm::AccountListForm(ui::Window& window, ListKind kind, LedgerOutput& output,
                                 std::function<void(Request)> show_ledger)
    : Form(window.session(),
           {"frmCriteria", "Accounts Ledger", ui::Look::StockStatement,
            kind == ListKind::CombinedGst ? ui::Extent::Card : ui::Extent::Tall},
           &window),
      window_(window), kind_(kind), output_(output), show_ledger_(std::move(show_ledger)),
      grid_(new ui::Grid<ListedAccount>("grdParty", list_columns)),
      party_(new ui::SearchBox("txtParty", grid_, name_column, search_rules)),
      year_(new ui::YearField(session())), branch_(new ui::BranchField(session())),
      series_(new ui::ChoiceField("cboBill_Ser")), count_(ui::value_label("lblCount")) {
    add_criteria();
    add_grid();
    // Without tiles the combined GST list has no way into multiple printing, so `multi_print_`
    // stays false and `mode_tile_` and `filter_tile_` stay null for it.
    if (kind != ListKind::CombinedGst) {
        add_tiles();
        add_button(ui::cmdexcel, [this] { output_.export_list(grid_->shown_rows(), list_of(kind_)); });
    }
    add_button(ui::cmdok, [this] { go_on(); })->setObjectName("cmdContinue");
    add_button(ui::cmdexit, [this] { dismiss(); });

    bind(Qt::CTRL | Qt::Key_Return, [this] { go_on(); });
    bind(Qt::ALT | Qt::Key_F12, [this] { ch_show_report_of(); });
    on_back([this] { escape(); });
    on_activate([this] { party_->setFocus(); });

    grid_->set_rows(kind == ListKind::CombinedGst ? combined_gst_list()
                                                  : account_list(session().db(), list_of(kind)));
    // Counts the grid's lines, so it has to follow set_rows().
    show_count();
}

void AccountListForm::add_criteria() {
    auto* criteria = add(new ui::FieldRows);
    criteria->add("Search :", party_)->on_accept([this] { go_on(); });
    criteria->beside("Year :", year_);
    criteria->beside("Branch :", branch_);
    criteria->beside("Series :", series_);

    // Code 0 stands for all series and goes in front of the real ones.
    if (session().context().ask.maintain_bill_series == 'Y')
        series_->set_choices(preceded(lookups::bill_series(session().db()), {{"ALL", 0}}));
    // With one series the field holds "ALL" and that series, two choices, and stays. With "ALL"
    // alone, or nothing filled in, there is nothing to choose.
    if (series_->count() < 2)
        series_->hide();
}

void AccountListForm::add_grid() {
    auto* list = new QVBoxLayout;
    list->setSpacing(0);
    list->addWidget(new ui::HeaderLabel("List of Accounts"));
    list->addWidget(grid_, 1);
    body().addLayout(list, 1);

    QLabel* address = ui::value_label("lblAddress", {}, false);
    // The label's own width is ignored in the layout, so a long address cannot widen the form.
    address->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* below = new QHBoxLayout;
    below->addWidget(address, 1);
    below->addWidget(count_);
    body().addLayout(below);

    grid_->look_like_list();
    grid_->set_display({.lines = ui::GridLines::Vertical});
    for (const int column : {address_column, group_column})
        grid_->show_column(column, kind_ != ListKind::CombinedGst);
    grid_->style_cells([](const ListedAccount& account, int column) {
        return ui::RowStyle{.bold = account.ticked && column == name_column};
    });
    // There is no account when the list has no current line; the address is then cleared.
    grid_->on_current(
        [address](const ListedAccount* account) { address->setText(account ? account->address1 : ""); });
    grid_->on_tick([](ListedAccount& account, int) { account.print_me = !account.print_me; });
    // Activating a line goes on outside multiple printing only, whereas the Return and Tab
    // handlers below go on in both modes.
    grid_->on_activate([this](const ListedAccount&) {
        if (!multi_print_)
            go_on();
    });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab})
        chain().on_key(grid_, key, [this] { go_on(); });
}

// Tiles put in `plain_tiles_` or `multi_print_tiles_` are shown in that mode alone. The mode and
// filter tiles are in neither list and stay in both.
void AccountListForm::add_tiles() {
    const auto tick_all = [this] { tick_listed(&ListedAccount::print_me, [](const auto&) { return true; }); };
    multi_print_tiles_ = {add_hot_key(Qt::Key_F8, "List of Groups", group_pick()),
                          add_hot_key(Qt::CTRL | Qt::Key_A, "All", tick_all)};
    multi_print_tiles_.back()->set_key_label("^+A");
    plain_tiles_ = {add_hot_key(Qt::Key_F11, "Joint Ledger", [this] { sel_desel(); })};
    mode_tile_ = add_hot_key(Qt::Key_F12, "Multiple Ledger Print", [this] { change_display(); });
    plain_tiles_.push_back(add_print_key([this] { output_.print_list(grid_->shown_rows()); }));
    filter_tile_ = add_hot_key(Qt::Key_F5, "Filter", [this] { filter_list(); });

    bind(Qt::Key_F11, [this] { sel_desel(); });
    // The condition confines this use of F5 to multiple printing, where it clears the print ticks.
    bind(
        Qt::Key_F5, [this] { desel_all(); }, [this] { return multi_print_; });
    // Comes last because it uses `mode_tile_` and both lists of tiles.
    arrange_for_mode();
}

ui::Action AccountListForm::group_pick() {
    return add_group_pick(window_, [this](const QStringList& groups) {
        // An account that is already ticked stays so, which lets several picks of groups add up.
        tick_listed(&ListedAccount::print_me, [&](const ListedAccount& account) {
            return account.print_me || groups.contains(account.group_code);
        });
    });
}

// Leaves multiple printing first; only in the plain mode does it close the form.
void AccountListForm::escape() {
    if (!multi_print_)
        return dismiss();
    if (branch_->hasFocus())
        year_->setFocus();
    change_display();
}

void AccountListForm::change_display() {
    multi_print_ = !multi_print_;
    arrange_for_mode();
}

void AccountListForm::arrange_for_mode() {
    band().set_title(multi_print_ ? "Accounts Ledger(Multiple Printing)" : "Accounts Ledger");
    grid_->show_column(print_column, multi_print_);
    mode_tile_->set_description(multi_print_ ? "Back" : "Multiple Ledger Print");
    for (ui::HotKey* tile : plain_tiles_)
        tile->setVisible(!multi_print_);
    for (ui::HotKey* tile : multi_print_tiles_)
        tile->setVisible(multi_print_);
}

void AccountListForm::filter_list() {
    filtered_ = !filtered_;
    // The condition reads `filtered_` each time it runs. The first press narrows the list to
    // accounts with transactions, the second brings back the rest.
    grid_->set_filter(
        [this](const ListedAccount& account) { return !filtered_ || account.has_transactions; });
    party_->restart();
    show_count();
}

void AccountListForm::show_count() {
    count_->setText(QString::number(grid_->line_count()) + " A/c Heads");
    // The tip tells what the next press will list, not what is listed now.
    if (filter_tile_)
        filter_tile_->setToolTip(filtered_ ? "List of All A/c Heads"
                                           : "List of A/c Heads having transactions");
}

void AccountListForm::ch_show_report_of() {
    struct Step {
        View from;
        View to;
        const char* notice;
    };
    static constexpr Step cycle[] = {{View::All, View::Unbilled, "Kc"},
                                     {View::Unbilled, View::Billed, "Pk"},
                                     {View::Billed, View::All, "All"}};
    // The found step is used without a test for the end, so a value added to `View` needs a step
    // of its own here. From View::All the first press leads to View::Unbilled, and a third one is
    // back at View::All.
    const Step& step = *std::ranges::find(cycle, show_ledger_of_, &Step::from);
    show_ledger_of_ = step.to;
    session().prompter().notice(step.notice);
}

// Marks the current account for a joint ledger. The mark shows as a bold name, hence the refresh.
void AccountListForm::sel_desel() {
    if (ListedAccount* account = grid_->current())
        account->ticked = !account->ticked;
    grid_->refresh();
}

void AccountListForm::desel_all() {
    tick_listed(multi_print_ ? &ListedAccount::print_me : &ListedAccount::ticked,
                [](const ListedAccount&) { return false; });
}

void AccountListForm::tick_listed(bool ListedAccount::*tick,
                                  const std::function<bool(const ListedAccount&)>& ticked) {
    // The condition sees each account before its tick is overwritten; group_pick() relies on that
    // to keep earlier ticks.
    for (int line = 0; line < grid_->line_count(); ++line)
        grid_->at(line).*tick = ticked(grid_->at(line));
    grid_->refresh();
}

std::vector<ListedAccount> AccountListForm::listed_with(bool ListedAccount::*tick) const {
    // A copy, so that dropping the accounts without the tick leaves the grid's rows as they are.
    std::vector<ListedAccount> accounts = grid_->shown_rows();
    std::erase_if(accounts, [tick](const ListedAccount& account) { return !(account.*tick); });
    return accounts;
}

std::vector<ListedAccount> AccountListForm::chosen_accounts() const {
    if (multi_print_)
        return listed_with(&ListedAccount::print_me);
    // A joint ledger takes two ticks or more. With only one account ticked the current line
    // decides, even if it is another account.
    if (std::vector<ListedAccount> joint = listed_with(&ListedAccount::ticked); joint.size() > 1)
        return joint;
    const ListedAccount* current = grid_->current();
    if (!current)
        return {};
    // Both lines of an account that has an alias give the ledger the same heading.
    return {*std::ranges::find_if(grid_->rows(), [current](const ListedAccount& account) {
        // Accounts with code 0 cannot be told apart by it, so the line itself is matched by its
        // address. For other codes the first row of the account wins, whether the filter lists it
        // or not.
        return current->ledcode == 0 ? &account == current : account.ledcode == current->ledcode;
    })};
}

// Stops when the year field cannot be reached; nothing is printed or shown then.
void AccountListForm::go_on() {
    if (!year_->reach())
        return;
    Request request{.accounts = chosen_accounts(),
                    .ccode = year_->code(),
                    .earlier_year = year_->earlier_year(),
                    .options = {.branch = branch_->code(),
                                .series = series_->code(),
                                .show_ledger_of = show_ledger_of_,
                                .is_brs = kind_ == ListKind::Reconciliation}};
    // The line number serves as the enum value, so the rows of combined_gst_list() must keep the
    // order of `GstLedger`.
    if (kind_ == ListKind::CombinedGst)
        request.gst = static_cast<GstLedger>(grid_->current_line());
    if (multi_print_)
        output_.print_ledgers(request);
    else
        show_ledger_(std::move(request));
}

} // namespace ledger

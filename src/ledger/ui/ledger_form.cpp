/*
 * Shows one built ledger as months, as detailed rows or as daily balances. The state of the view
 * lives in `shown_`: the switching methods change its flags, refresh the lists concerned and let
 * arrange_pos() show the matching grid, footer and tiles. The rows grid holds pointers into
 * `shown_.ledger.rows`, so it is emptied before that ledger is replaced and refilled by
 * load_rows(). A changed document marks the ledger as stale, to be rebuilt at once if the form is
 * visible and otherwise when it is next activated; a changed opening balance is worked into the
 * ledger in place.
 */
#include "ledger/ui/ledger_form.h"

#include "dispatch/drill_down.h"
#include "framework/window.h"
#include "ledger/totals.h"
#include "ledger/ui/columns.h"
#include "ledger/ui/output/ledger_output.h"
#include "ledger/ui/search_form.h"
#include "ledger/ui/side_forms.h"
#include "ledger/ui/totals_footer.h"
#include "session/session.h"

#include <QBoxLayout>
#include <QMenu>

#include <algorithm>

namespace ledger {
namespace {

constexpr ui::ButtonKind cmdwhatsapp{"cmdWhatsApp", "", "chat", "WhatsApp"};
constexpr ui::ButtonKind cmdsend{"cmdSend", "&Mail", "mail", "Send Report Via Mail"};
constexpr ui::ButtonKind cmdstatistics{"cmdStatistics", "S&tatistics", "", "Show Statistics of Ledger"};

/// The heights of the month grid's rows, in per cent of its font size.
constexpr int month_height = 260;
constexpr int half_month_height = 140;

} // namespace

// `shown_` is declared before the grids, since the detail columns take a reference to it. The list
// of uncleared entries is adopted by the window, but opens its documents through this form.
LedgerForm::LedgerForm(ui::Window& window, LedgerOutput& output)
    : Form(window.session(), {"frmLedger", "A/c Ledger", ui::Look::StockStatement, ui::Extent::Full},
           &window),
      window_(window), output_(output), months_(new ui::Grid<MonthRow>("grdMonLedger", month_columns())),
      rows_(new ui::Grid<const Row*>("grdLedger", detail_columns(shown_))),
      days_(new ui::Grid<DayBalance>("grdDailyBal", day_columns())), month_footer_(new MonthFooter(months_)),
      detail_footer_(new DetailFooter(rows_)),
      uncleared_(
          window.adopt(new UnclearedForm(window, [this](const QString& key) { open_document(key); }))) {
    add_grids();
    add_keys();
    add_foot_buttons();
    follow_changes();
    on_back([this] { escape(); });
}

void LedgerForm::add_grids() {
    body().setSpacing(6);
    body().setContentsMargins(body().contentsMargins() - QMargins(0, 4, 0, 6));

    add(months_, 1)->jump_by_letter(month_name);
    add(month_footer_);
    // Both filters ask `shown_` anew when they run, so after a change to it a refresh of the grid
    // is enough.
    months_->set_filter([this](const MonthRow& month) { return shown_.lists(month); });
    months_->on_activate([this](const MonthRow& month) { open_period(shown_.period_of(month)); });

    add(rows_, 1)->jump_by_letter(detail_particular);
    add(detail_footer_);
    rows_->set_filter([this](const Row* row) { return shown_.lists(*row); });
    rows_->style_rows([](const Row* row) {
        return ui::RowStyle{row->yes_rem ? ui::RowStyle::Remark : ui::RowStyle::Plain};
    });
    rows_->on_activate([this](const Row* row) { drill_down(*row); });
    rows_->on_menu([this](const Row* row, QPoint place) { offer_item_lines(*row, place); });

    add(days_, 1)->on_activate([](const DayBalance&) {});
    // The colours are looked up once, when the form is built. Only a balance above zero takes the
    // cash book's colour.
    days_->style_rows([in_credit = QColor(Qt::red),
                       in_hand = ui::scheme(session(), ui::Look::CashBook).grid.fore](const DayBalance& day) {
        return ui::RowStyle{.fore = day.balance > 0 ? in_hand : in_credit};
    });
}

void LedgerForm::add_keys() {
    add_print_key([this] { output_.print(shown_); });
    view_tile_ = add_hot_key(Qt::Key_F5, "Detail", [this] { switch_view(); });
    halves_tile_ = add_hot_key(Qt::Key_F3, "Expanded", [this] { switch_halves(); });
    search_tile_ = add_hot_key(Qt::Key_F7, "Search", add_search(window_, *rows_, shown_));
    uncleared_tile_ = add_hot_key(Qt::Key_F8, "Not in BRS", [this] { list_uncleared(); });
    days_tile_ = add_hot_key(Qt::Key_F9, "Daily Bal", [this] { switch_days(); });

    // These work in the detail view too, where they have no tile.
    const Request& request = shown_.request;
    // `request` refers to the member that set_ledger() assigns to, so the conditions judge the
    // ledger on show at the time, long after this method has returned.
    bind(
        Qt::Key_F8, [this] { list_uncleared(); }, [&] { return request.yes_bank(); });
    bind(
        Qt::Key_F9, [this] { switch_days(); }, [&] { return request.yes_bank() || request.yes_cash(); });
    bind(Qt::Key_F6, [this] { show_sum_so_far(); });
}

void LedgerForm::add_foot_buttons() {
    add_button(cmdwhatsapp, [this] { output_.whatsapp(shown_); });
    add_button(cmdsend, [this] { output_.mail(shown_); });
    add_button(ui::cmdgraph, add_chart_panel(window_, shown_));
    add_button(cmdstatistics,
               add_statistics(window_, shown_, [this](const QString& tran_type) { show_only(tran_type); }));
    add_button(ui::cmdsetting, [this] { display_setting(); });
    add_button(ui::cmdexcel, [this] { output_.export_ledger(shown_); });
    add_button(ui::cmdback, [this] { shown_.detail ? switch_view() : dismiss(); });
    // The keyboard stays in the grid when a button is clicked.
    for (ui::Button* button : findChildren<ui::Button*>())
        button->setFocusPolicy(Qt::TabFocus);
}

// Takes both arguments over and starts again in the month view with the first month current.
void LedgerForm::set_ledger(Request request, Ledger ledger) {
    // The grid still points into the old ledger, which the next line destroys.
    rows_->set_rows({});
    // Members not named here go back to their defaults, so no view, type or period is carried over
    // from the previous ledger.
    shown_ = {.request = std::move(request), .ledger = std::move(ledger)};
    shown_.period = shown_.whole_period();
    stale_ = false;
    band().set_title(shown_.request.options.is_brs ? "Bank Reconcillation Statement" : "Accounts Ledger");
    std::vector<std::vector<ui::Caption>> heading{{{"A/c Name : ", shown_.name()}}};
    if (!shown_.group().isEmpty())
        heading.push_back({{"Group : ", shown_.group()}});
    band().set_captions(heading);
    load_rows();
    list_months();
    months_->set_current_line(0);
    arrange_pos();
}

/// Gives the grids the ledger's rows and figures as they are now.
void LedgerForm::load_rows() {
    // The pointers hold only as long as the vector of rows is neither replaced nor reallocated.
    std::vector<const Row*> rows;
    rows.reserve(shown_.ledger.rows.size());
    for (const Row& row : shown_.ledger.rows)
        rows.push_back(&row);
    // This replaces the whole list, so callers that update a ledger in place note the current line
    // beforehand and restore it afterwards.
    rows_->set_rows(std::move(rows));
    detail_footer_->show_totals(rows_->shown_rows(), shown_.brought_forward());

    months_->update_rows(shown_.ledger.months, &MonthRow::l_date);
    month_footer_->show_totals(shown_.ledger.months, shown_.disp_type);
    days_->update_rows(daily_bal(shown_.ledger), &DayBalance::date);
}

/// Shows the grid, totals and tiles of the view.
void LedgerForm::arrange_pos() {
    // The day view takes precedence: it can be opened from the detail view, and `detail` then
    // stays set beneath it.
    const bool months = shown_.shows_months();
    const bool rows = shown_.detail && !shown_.day_wise;
    const Request& request = shown_.request;
    const std::pair<QWidget*, bool> parts[] = {
        {months_, months},
        {month_footer_, months},
        {halves_tile_, months},
        {rows_, rows},
        {detail_footer_, rows},
        {search_tile_, rows},
        {days_, shown_.day_wise},
        {uncleared_tile_, !shown_.detail && request.yes_bank()},
        {days_tile_, !shown_.detail && (request.yes_bank() || request.yes_cash())}};
    for (const auto& [part, in_view] : parts)
        part->setVisible(in_view);
    view_tile_->set_description(shown_.detail ? "Summary" : "Detail");
    grid_in_view().setFocus();
}

ui::GridView& LedgerForm::grid_in_view() const {
    if (shown_.day_wise)
        return *days_;
    // The two grids are of different types, so one is cast to the common base to give the
    // expression a single type.
    return shown_.detail ? static_cast<ui::GridView&>(*rows_) : *months_;
}

void LedgerForm::list_months() {
    const bool halves = shown_.disp_type == DispType::HalfMonth;
    halves_tile_->set_description(halves ? "Collapsed" : "Expanded");
    ui::GridDisplay display = months_->display();
    // The heights are per cent: a font size of 10 gives rows of 26 for months and 14 for
    // half-months.
    display.row_height = display.font_size * (halves ? half_month_height : month_height) / 100;
    months_->set_display(display);
    months_->refresh();
}

// The refresh has to come first, as the totals are taken from the rows that pass the filter. The
// grid keeps its pointers, so this suits a changed filter or changed row flags, not a new set of
// rows.
void LedgerForm::list_rows() {
    rows_->refresh();
    detail_footer_->show_totals(rows_->shown_rows(), shown_.brought_forward());
}

void LedgerForm::switch_view() {
    if (!shown_.detail)
        return open_period(shown_.whole_period());
    // Both flags go, so a day view that was opened from the detail also ends in the months.
    shown_.detail = shown_.day_wise = false;
    arrange_pos();
}

void LedgerForm::switch_halves() {
    shown_.disp_type = shown_.disp_type == DispType::Month ? DispType::HalfMonth : DispType::Month;
    list_months();
}

void LedgerForm::switch_days() {
    // From the months the key turns the day view on and off. With `detail` set the result is
    // always on, and switch_view() is the way out.
    shown_.day_wise = shown_.detail || !shown_.day_wise;
    days_->set_current_line(0);
    arrange_pos();
}

// Clears the choice of one type that show_only() may have left, so that the period alone decides
// what is listed.
void LedgerForm::open_period(Period period) {
    shown_.detail = true;
    shown_.day_wise = shown_.any_date = false;
    shown_.tran_type.clear();
    shown_.period = period;
    list_rows();
    arrange_pos();
    // Starts at the latest line. With no rows this gives -1, which the other methods read as no
    // current line.
    rows_->set_current_line(rows_->line_count() - 1);
}

/// Lists the rows of one type, or with an empty one of all types, whatever their date.
void LedgerForm::show_only(const QString& tran_type) {
    shown_.tran_type = tran_type;
    // The period is kept but has no effect until open_period() clears this flag.
    shown_.any_date = true;
    list_rows();
}

// Undoes one step at a time: in the detail view a choice of one type is lifted first, and only the
// next press leaves the view.
void LedgerForm::escape() {
    if (shown_.shows_months())
        dismiss();
    else if (!shown_.day_wise && !shown_.tran_type.isEmpty())
        show_only({});
    else
        switch_view();
}

void LedgerForm::display_setting() {
    ui::GridView& grid = grid_in_view();
    // There are no set widths for the day grid, so it keeps those it has.
    if (ui::frmdispsetting(grid) && !shown_.day_wise)
        grid.set_column_widths(shown_.detail ? set_detail_widths : set_month_widths);
}

void LedgerForm::show_sum_so_far() {
    const std::vector<const Row*> rows = rows_->shown_rows();
    session().prompter().notice(
        show_sum(std::span(rows).first(static_cast<size_t>(rows_->current_line() + 1))));
}

void LedgerForm::offer_item_lines(const Row& bill, QPoint place) {
    if (!bill.can_grow)
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto offer = [&](const QString& text, bool expanded, std::optional<int> sno) {
        // The action runs after this method has ended, hence the copies of `expanded` and `sno`;
        // `bill` itself is not kept. No `sno` means all bills.
        menu->addAction(text, this, guard([=, this] {
                            expand_bills(shown_.ledger, expanded, sno);
                            list_rows();
                        }));
    };
    offer(bill.expanded ? "Hide Products of this Bill" : "Show Products of this Bill", !bill.expanded,
          bill.sno);
    if (has_item_lines(shown_.ledger, false))
        offer("Show Products of All Bill", true, std::nullopt);
    if (has_item_lines(shown_.ledger, true))
        offer("Hide Products of All Bill", false, std::nullopt);
    menu->popup(place);
}

void LedgerForm::drill_down(const Row& row) {
    // Item lines and rows without a source document have nothing to open.
    if (row.src_rec.isEmpty() || row.data_type == DataType::Detail)
        return;
    // A copy, because `row` lies in the ledger and would not survive a rebuild.
    const QString key = row.src_rec;
    rows_->select([&](const Row* other) { return other->src_rec == key; });
    open_document(key);
}

// Passes on the database of the year that the ledger was asked for, which need not be the open
// year.
void LedgerForm::open_document(const QString& key) {
    dispatch::switch_prog(session(), key, window_.name() + '.' + objectName(),
                          &year_of(session(), shown_.request).db);
}

void LedgerForm::list_uncleared() {
    // The form opens only if it found entries; otherwise a notice stands for a second.
    if (uncleared_->load(shown_))
        return window_.open_over(uncleared_);
    session().prompter().show(
        {.text = "No Entry Found", .icon = Icon::warning, .timeout = std::chrono::seconds(1)});
}

// A ledger that is out of sight waits with its rebuild, so that it does not slow down the saving of
// documents.
void LedgerForm::follow_changes() {
    connect(&session(), &Session::account_changed, &window_,
            [this](const AccountChange& change) { take_opening(change); });
    connect(&session(), &Session::document_changed, &window_, guard([this] {
        // Only a ledger that follows changes can become stale; for the others this stays false and
        // no rebuild is started.
        stale_ = follows_changes();
        if (isVisible())
            rebuild_if_stale();
    }));
    on_activate([this] { rebuild_if_stale(); });
    // The uncleared entries come from this ledger and lie over this form, so returning to them has
    // to bring it up to date as well.
    uncleared_->on_activate([this] { rebuild_if_stale(); });
}

// Documents are saved in the open year, so a ledger of another year stays as built, as does a
// reconciliation statement.
bool LedgerForm::follows_changes() const {
    return shown_.request.ccode == session().ccode() && !shown_.request.options.is_brs;
}

void LedgerForm::take_opening(const AccountChange& change) {
    const int line = rows_->current_line();
    // change_opening() alters the ledger itself and tells whether it did, so it must not be called
    // for a ledger that does not follow changes.
    if (!follows_changes() || !change_opening(shown_.ledger, change))
        return;
    load_rows();
    rows_->set_current_line(line);
}

void LedgerForm::rebuild_if_stale() {
    if (!stale_)
        return;
    // Built aside first: should this fail with an exception, the old ledger is still on show and
    // still stale, so the next activation tries again.
    Ledger ledger = build_ledger(session(), shown_.request);
    // Bills that were opened to show their products stay open in the new ledger.
    keep_expanded(shown_.ledger, ledger);
    stale_ = false;

    const int line = rows_->current_line();
    // The key is copied out while the old rows still exist. A remark, or no current line, gives an
    // empty key.
    const QString key = line < 0 || rows_->at(line)->yes_rem ? QString() : rows_->at(line)->src_rec;
    // From here until load_rows() the grid must not point to any row, as the ledger beneath it is
    // exchanged.
    rows_->set_rows({});
    shown_.ledger = std::move(ledger);
    load_rows();
    // Finds the row again by its document, since rows may have been added or removed above it. If
    // that fails, the old line number has to do.
    if (key.isEmpty() || !rows_->select([&](const Row* row) { return row->src_rec == key; }))
        rows_->set_current_line(line);
    // If the uncleared entries are in front, they are loaded again from the new ledger.
    if (window_.top_form() == uncleared_)
        uncleared_->load(shown_);
}

} // namespace ledger

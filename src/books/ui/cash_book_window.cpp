/*
 * Shows the cash book or the journal book of a range of days, as rows or, for cash, also as one
 * line per day. Confirming the range builds the book into book_; the row grid then holds pointers
 * into its rows, so the grid must be emptied before book_ is replaced. Footers, search, summary
 * and output all work from that one book. Changes to documents mark a cash book stale, and it is
 * read again at once if visible, or else when its form is next activated. A change to the cash
 * account's opening balance is worked into the book in place.
 */
#include "books/book_view.h"
#include "books/ui/book_output.h"
#include "books/ui/screens.h"
#include "books/ui/side_forms.h"
#include "dispatch/drill_down.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/grid_footer.h"
#include "framework/window.h"
#include "posting/journal_book.h"
#include "session/colours.h"
#include "session/session.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>

#include <array>

namespace books {
namespace {

using posting::CashRow;
using posting::DayBalance;

constexpr ui::ButtonKind cmdexit{"cmdExit", "E&xit", "exit", "Exit From Cash Book"};
constexpr ui::ButtonKind cmdsend{"CMDSEND", "&Mail", "mail", "Send Report Via Mail"};
constexpr auto find_message_time = std::chrono::seconds(2);

// These positions must follow the order of the column lists below, since the footers, the tool tip
// and the jump by letter find columns by them. The journal has the same first four columns, so
// both kinds share this list; balance_column exists for the cash book only.
enum DetailColumn { date_column, particular_column, debit_column, credit_column, balance_column };
enum DayColumn { day_date, day_balance_column, day_change_column, day_debit_column, day_credit_column };

ui::Columns<const CashRow*> detail_columns() {
    return {
        {" Date", [](const CashRow* row) { return detail_date(*row); }, ui::Chars{6}, ui::AlignLeft},
        {" Particular", &CashRow::particular, ui::Chars{44}},
        {" Dr.Amount ", [](const CashRow* row) { return detail_debit(*row); }, ui::Chars{12}, ui::AlignRight},
        {" Cr.Amount ", [](const CashRow* row) { return detail_credit(*row); }, ui::Chars{12},
         ui::AlignRight},
        {" Balance ", [](const CashRow* row) { return detail_balance(*row); }, ui::Chars{17},
         ui::AlignRight}};
}

ui::Columns<const CashRow*> journal_columns() {
    return {{" Date", [](const CashRow* row) { return journal_date(*row); }, ui::Chars{8}, ui::AlignLeft},
            {" Particular", &CashRow::particular, ui::Chars{42}},
            {" Dr.Amount ", [](const CashRow* row) { return journal_debit(*row); }, ui::Chars{14},
             ui::AlignRight},
            {" Cr.Amount ", [](const CashRow* row) { return journal_credit(*row); }, ui::Chars{14},
             ui::AlignRight}};
}

ui::Columns<DayBalance> day_columns() {
    return {{" Date", [](const DayBalance& day) { return day.date.toString("dd/MM"); }, ui::Chars{6},
             ui::AlignLeft},
            {" Balance", day_balance, ui::Chars{17}, ui::AlignRight},
            {" Cash Change", day_change, ui::Chars{17}, ui::AlignRight},
            {" Dr.Amount", day_debit, ui::Chars{12}, ui::AlignRight},
            {" Cr.Amount", day_credit, ui::Chars{12}, ui::AlignRight},
            {"Cum.Dr.Amt.", day_cum_debit, ui::Chars{14}, ui::AlignRight},
            {"Cum.Cr.Amt.", day_cum_credit, ui::Chars{14}, ui::AlignRight}};
}

/// The cash book or the journal book of a range of the open year. The cash book follows changes to the
/// documents and to the cash account's opening balance; the journal book is built once.
class FrmCashBook : public ui::Window {
public:
    explicit FrmCashBook(const dispatch::Opening& opening);

private:
    void add_book_form();
    void add_range_form();
    void add_keys();
    void follow_changes();

    const std::vector<CashRow>& book_rows() const { return book_.rows; }
    BookInView in_view() const;
    void build();
    void load_rows();
    void show_totals();
    void switch_view();
    void arrange_view();
    void escape();
    void activate_row(const CashRow& row);
    void offer_find(const CashRow& row, QPoint place);
    void find_same(bool continuing);
    std::vector<SearchLine> searched_lines() const;
    SearchedList searched_list() const;
    ui::GridView& grid_in_view() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void take_opening(const AccountChange& change);
    posting::CashBook read_cash_book(Period range);
    void rebuild_if_stale();

    BookKind kind_;
    BookView view_;
    posting::CashBook book_; ///< of the journal book, only its rows
    // Its initializer reads kind_, so it has to stay declared after it; members are initialized in
    // the order of declaration.
    BookOutput output_{session(), this, kind_};
    Period range_; ///< as confirmed; a null date stands for the end of the year
    // False until a range is first confirmed; until then changes to documents and to the opening
    // balance are ignored.
    bool built_ = false;
    bool stale_ = false; ///< a document has changed since the build
    QString find_text_;  ///< the particulars that the right-click find looks for
    // True while the last find hit a row, so that F8 may go on from there.
    bool find_pending_ = false;

    ui::Form* book_form_ = nullptr;
    ui::Form* range_form_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    ui::Grid<const CashRow*>* rows_;
    ui::Grid<DayBalance>* days_;
    /// The totals and the balance under a grid.
    struct Footer {
        // Not set until add_footer runs, while the labels below are made together with the struct.
        ui::GridFooter* line;
        QLabel* debit = ui::value_label("LBLDRBAL");
        QLabel* credit = ui::value_label("LBLCRBAL");
        /// It stands out, bold and larger, under the pointer.
        ui::Figure* balance = new ui::Figure({}, "LBLBal");
    };
    Footer rows_footer_;
    Footer days_footer_;
    ui::HotKey* view_tile_ = nullptr;
    ui::HotKey* continue_tile_ = nullptr;
    ui::Button* exit_ = nullptr;
};

// The flag in the third argument chooses the journal book. The window opens with the range form
// over an empty book, and nothing is read until the range is confirmed. The keys are added before
// arrange_view and the range form, so that the tiles exist by the time a build can switch the
// view.
FrmCashBook::FrmCashBook(const dispatch::Opening& opening)
    : Window(opening), kind_(opening.argument(2).flag() ? BookKind::Journal : BookKind::Cash),
      view_(kind_ == BookKind::Cash ? BookView::Detail : BookView::Journal),
      rows_(new ui::Grid<const CashRow*>("grdCashBook",
                                         kind_ == BookKind::Cash ? detail_columns() : journal_columns())),
      days_(new ui::Grid<DayBalance>("grdCashBook", day_columns())) {
    add_book_form();
    add_range_form();
    add_keys();
    follow_changes();
    arrange_view();
    show_form(book_form_);
    open_over(range_form_);
}

void FrmCashBook::add_book_form() {
    const QString title = kind_ == BookKind::Cash ? "Cash Book" : "Journal Book";
    book_form_ = add_form({"frmCashBook", title, ui::Look::CashBook, ui::Extent::Tall});
    book_form_->add(rows_, 1)->jump_by_letter(particular_column);
    // Rows whose show_it is off stay in book_.rows but get no line in the grid, so a line number
    // is not an index into book_.rows.
    rows_->set_filter([](const CashRow* row) { return row->show_it; });
    const QColor child = ui::from_stored(session().colours().rpt_fore.grd_child_cbook);
    rows_->style_rows([child](const CashRow* row) {
        // The opening row and rows that show their date keep the normal look; the others take the
        // child colour, and remarks among them the remark style too.
        if (row->opening || row->show_date)
            return ui::RowStyle{};
        return ui::RowStyle{.kind = row->yes_rem ? ui::RowStyle::Remark : ui::RowStyle::Plain, .fore = child};
    });
    rows_->on_activate([this](const CashRow* row) { activate_row(*row); });
    rows_->on_menu([this](const CashRow* row, QPoint place) { offer_find(*row, place); });
    rows_->viewport()->installEventFilter(this);

    book_form_->add(days_, 1)->on_activate([](const DayBalance&) {});
    days_->style_rows([](const DayBalance& day) {
        // Only a balance above zero keeps the normal colour, so a day that ends at exactly zero is
        // red as well.
        return day.balance > 0 ? ui::RowStyle{} : ui::RowStyle{.fore = QColor(Qt::red)};
    });

    const auto add_footer = [this](Footer& footer, const ui::GridView* grid, std::array<int, 3> columns) {
        footer.line = book_form_->add(new ui::GridFooter(grid));
        footer.line->place(footer.debit, 0, columns[0]);
        footer.line->place(footer.credit, 0, columns[1]);
        footer.line->place(footer.balance, 0, columns[2]);
        // The labels stay hidden until show_totals fills them after the first build.
        for (QWidget* label : std::initializer_list<QWidget*>{footer.debit, footer.credit, footer.balance})
            label->hide();
    };
    // The journal has no balance column; its balance stays hidden.
    add_footer(rows_footer_, rows_,
               {debit_column, credit_column, kind_ == BookKind::Cash ? balance_column : credit_column});
    // The balance goes under the last column: day_credit_column is 4, and 4 + 2 = 6 is the place
    // of "Cum.Cr.Amt.", which has no name in DayColumn.
    add_footer(days_footer_, days_, {day_debit_column, day_credit_column, day_credit_column + 2});
    exit_ = book_form_->add_button(cmdexit, [this] { escape(); });
    book_form_->add_button(ui::cmdexcel, [this] { output_.export_book(in_view()); });
    book_form_->add_button(cmdsend, [this] { output_.mail(in_view()); });
    // The keyboard stays in the grid when a button is clicked; Tab still reaches them.
    for (ui::Button* button : book_form_->findChildren<ui::Button*>())
        button->setFocusPolicy(Qt::TabFocus);
    book_form_->on_back([this] { escape(); });
}

void FrmCashBook::add_range_form() {
    range_form_ = add_form({"frmDateRange", "Date Range", ui::Look::CashBook});
    ui::DateRules rules = ui::year_rules(session(), ui::TypedYear::MovedIn);
    rules.outside = ui::Outside::Notice;
    rules.outside_text = "OutSide Financial Year ! ";
    dates_ =
        range_form_->add(new ui::FieldRows)->add("From", new ui::DateRange(rules, ui::RangeFill::Nothing));
    dates_->from_box()->setObjectName("txtDtFrom");
    dates_->to_box()->setObjectName("txtDtTo");
    range_form_->add_button(ui::cmdok, [this] { build(); });
    range_form_->add_button(ui::cmdback, [this] { range_form_->dismiss(); });
    // Enter in the second date confirms the range just as the OK button does; leaving the box in
    // another way builds nothing.
    range_form_->chain().on_leave(dates_->to_box(), [this](ui::Leave leave) {
        if (leave.by == ui::Leave::Enter)
            range_form_->guard([this] { build(); })();
    });
}

// The journal book gets only print, search and summary. Its view_tile_ and continue_tile_ stay
// null, so code that both kinds can reach must test them or return first.
void FrmCashBook::add_keys() {
    const bool cash = kind_ == BookKind::Cash;
    book_form_->add_print_key([this] { output_.print(in_view()); })->setToolTip("Print");
    if (cash) {
        view_tile_ = book_form_->add_hot_key(Qt::Key_F6, "Daily Bal.", [this] { switch_view(); });
        view_tile_->setToolTip("Daily/ Bill Wise Balance");
    }
    ui::HotKey* search_tile = book_form_->add_hot_key(
        Qt::Key_F7, "Search",
        add_search(*this, {.list = [this] { return searched_list(); },
                           .lines = [this] { return searched_lines(); },
                           .current = [this] { return grid_in_view().current_line(); },
                           .select =
                               [this](std::optional<int> line) {
                                   ui::GridView& grid = grid_in_view();
                                   line ? grid.set_current_line(*line) : grid.clear_current();
                               }}));
    search_tile->setToolTip("Search");
    // The lambda's written return type matters: without it the lambda would return a copy of all
    // the rows instead of a reference to them.
    book_form_
        ->add_hot_key(
            Qt::Key_F9, "Summ.",
            add_summary(*this, kind_, [this]() -> const std::vector<CashRow>& { return book_rows(); }))
        ->setToolTip("Summary");
    if (!cash)
        return;
    continue_tile_ = book_form_->add_hot_key(Qt::Key_F8, "Conti..", [this] { find_same(true); });
    continue_tile_->setToolTip("Search");
    continue_tile_->hide();
    book_form_
        ->add_hot_key(Qt::Key_F2, "Date Range",
                      [this] {
                          open_over(range_form_);
                          dates_->from_box()->setFocus();
                      })
        ->setToolTip("Date Range");
}

// A book that is out of sight waits with its rebuild, so that it does not slow down the saving of documents.
void FrmCashBook::follow_changes() {
    if (kind_ != BookKind::Cash)
        return;
    connect(&session(), &Session::account_changed, this,
            [this](const AccountChange& change) { book_form_->guard([&] { take_opening(change); })(); });
    connect(&session(), &Session::document_changed, this, book_form_->guard([this] {
        // Before the first build there is no confirmed range to read again, so the change is
        // dropped; that build will read the documents as they then are.
        stale_ = built_;
        if (book_form_->isVisible())
            rebuild_if_stale();
    }));
    // Catches up on changes that came while the form was not visible.
    book_form_->on_activate([this] { rebuild_if_stale(); });
}

// Reads the new book completely before touching the old one, then swaps them. The order after that
// matters: the grid is emptied, book_ is replaced, and only then does load_rows hand out pointers
// to the new rows.
void FrmCashBook::build() {
    const Period range{dates_->from(), dates_->to()};
    range_form_->dismiss();
    // A book that cannot be read leaves the one shown, and its range, as they were. The grid lets go of the
    // rows it shows before they go, so that nothing it paints meanwhile reads them.
    posting::CashBook book = kind_ == BookKind::Journal
                                 ? posting::CashBook{.rows = posting::journal_book(session().year(), range)}
                                 : read_cash_book(range);
    rows_->set_rows({});
    book_ = std::move(book);
    range_ = range;
    built_ = true;
    // A newly confirmed range is shown in the detail view, even if the daily balances were open.
    if (view_ == BookView::DayBalance)
        switch_view();
    load_rows();
    rows_->set_current_line(0);
    days_->set_current_line(0);
    grid_in_view().setFocus();
}

/// Gives the grids the book's rows and totals as they are now.
void FrmCashBook::load_rows() {
    // The pointers hold only as long as book_.rows is neither replaced nor resized, so whatever
    // does that must call load_rows again.
    std::vector<const CashRow*> rows;
    rows.reserve(book_rows().size());
    for (const CashRow& row : book_rows())
        rows.push_back(&row);
    rows_->set_rows(std::move(rows));
    days_->set_rows(book_.days);
    show_totals();
}

void FrmCashBook::show_totals() {
    // The totals come from the rows of the book and not from the lines in the grid.
    const BookTotals totals = book_totals(book_rows(), kind_);
    // The cash book's mask has places for nine digits before the point (2 + 2 + 2 + 3), the
    // journal's for ten.
    const Picture mask{kind_ == BookKind::Cash ? "99,99,99,999.99" : "999,99,99,999.99"};
    for (Footer* footer : {&rows_footer_, &days_footer_}) {
        footer->debit->setText(mask.in_full(totals.debit));
        footer->credit->setText(mask.in_full(totals.credit));
        // Both footers show the same debit and credit, but each balance is worded for the view
        // that its grid belongs to.
        footer->balance->set(
            {}, balance_text(totals, footer == &days_footer_ ? BookView::DayBalance : BookView::Detail));
        footer->debit->show();
        footer->credit->show();
        footer->balance->setVisible(kind_ == BookKind::Cash);
    }
}

void FrmCashBook::switch_view() {
    // The journal has one view only, and no view_tile_ to rename below.
    if (kind_ != BookKind::Cash)
        return;
    const bool to_days = view_ == BookView::Detail;
    view_ = to_days ? BookView::DayBalance : BookView::Detail;
    view_tile_->set_description(to_days ? "Back" : "Daily Bal");
    exit_->setText(to_days ? "BACK" : "E&XIT");
    arrange_view();
    (to_days ? static_cast<ui::GridView*>(days_) : rows_)->set_current_line(0);
    grid_in_view().setFocus();
}

void FrmCashBook::arrange_view() {
    const bool days = view_ == BookView::DayBalance;
    rows_->setVisible(!days);
    rows_footer_.line->setVisible(!days);
    days_->setVisible(days);
    days_footer_.line->setVisible(days);
}

// Shared by Esc and the exit button: from the daily balances it goes back to the detail view, and
// only from there, or from the journal, does it leave the window.
void FrmCashBook::escape() {
    if (view_ == BookView::DayBalance)
        return switch_view();
    exit();
}

ui::GridView& FrmCashBook::grid_in_view() const {
    // The two grids are of different types, so one side is cast to their common base for the
    // conditional to compile.
    return view_ == BookView::DayBalance ? static_cast<ui::GridView&>(*days_) : *rows_;
}

void FrmCashBook::activate_row(const CashRow& row) {
    // A cash row without a source record, other than the opening, stands for a group, which is
    // opened or closed here. The row must be an element of book_.rows, because its index is worked
    // out from its address: the third row is 2 past the start, so toggle_group gets 2.
    if (kind_ == BookKind::Cash && row.src_rec.isEmpty() && !row.opening) {
        if (!toggle_group(book_.rows, static_cast<size_t>(&row - book_.rows.data())))
            return;
        rows_->refresh();
        // Toggling can move rows to other lines, so the row is found again by its address and not
        // by its old line number.
        rows_->select([&](const CashRow* shown) { return shown == &row; });
        return;
    }
    if (opens_document(row))
        dispatch::switch_prog(session(), row.src_rec, name() + ".frmCashBook");
}

void FrmCashBook::offer_find(const CashRow& row, QPoint place) {
    // popup returns at once, so the menu cannot be a local object; it lives on the heap and
    // deletes itself when it closes.
    auto* menu = new QMenu(book_form_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Copied because the book may be rebuilt while the menu is open, which would leave the row's
    // reference dangling. The menu shows the text trimmed, but the find compares it untrimmed, as
    // the rows hold it.
    const QString particular = row.particular;
    menu->addAction("Find Next :" + particular.trimmed(), this, book_form_->guard([this, particular] {
        find_text_ = particular;
        find_same(false);
    }));
    menu->popup(place);
}

/// Moves to the next shown row below the current one with the same particulars.
void FrmCashBook::find_same(bool continuing) {
    if (continuing && !find_pending_)
        return;
    const bool found = rows_->select([this](const CashRow* row) { return row->particular == find_text_; },
                                     rows_->current_line() + 1);
    // A miss also ends the series: the F8 tile disappears, and the key does nothing until a find
    // from the menu succeeds.
    find_pending_ = found;
    if (continue_tile_)
        continue_tile_->setVisible(found);
    if (found)
        return;
    rows_->clear_current();
    session().prompter().show({.text = continuing ? "Search Complete" : "Not Found",
                               .icon = Icon::information,
                               .timeout = find_message_time});
}

// The result refers to book_ and points into its rows, so it must be used before the next build
// and not kept. Its rows are taken line by line from the grid, which leaves out those that are
// filtered away.
BookInView FrmCashBook::in_view() const {
    BookInView shown{.book = book_, .view = view_, .period = range_};
    for (int line = 0; line < rows_->line_count(); ++line)
        shown.shown.push_back(rows_->at(line));
    return shown;
}

/// Over the particulars of the detail view, the tip gives the current row's particulars whole.
bool FrmCashBook::eventFilter(QObject* watched, QEvent* event) {
    if (watched != rows_->viewport() || event->type() != QEvent::ToolTip)
        return Window::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // Only the left and right edges of the column are used, so the height of the pointer does not
    // matter: the tip is about the current row, not the one under the pointer.
    const QRect column = rows_->cell_rect(-1, particular_column);
    const CashRow* const* current = rows_->current();
    if (view_ == BookView::Detail && current && help->pos().x() >= column.left() &&
        help->pos().x() <= column.right())
        QToolTip::showText(help->globalPos(), (*current)->particular, rows_->viewport());
    else
        QToolTip::hideText();
    // The tip has been dealt with here, so the event goes no further.
    return true;
}

SearchedList FrmCashBook::searched_list() const {
    if (kind_ == BookKind::Journal)
        return SearchedList::Journal;
    return view_ == BookView::DayBalance ? SearchedList::DayBalances : SearchedList::CashBook;
}

// The lines must come in the order of the grid in view, since the search hands back a position in
// this list that is then used as a line number there. A day gives only its date and balance.
std::vector<SearchLine> FrmCashBook::searched_lines() const {
    std::vector<SearchLine> lines;
    if (view_ == BookView::DayBalance) {
        for (const DayBalance& day : days_->rows())
            lines.push_back({.date = day.date, .balance = day.balance});
        return lines;
    }
    for (int line = 0; line < rows_->line_count(); ++line) {
        const CashRow& row = *rows_->at(line);
        lines.push_back({row.date, row.db_amt, row.cr_amt, row.balance, row.particular, row.yes_rem});
    }
    return lines;
}

void FrmCashBook::take_opening(const AccountChange& change) {
    // Only the cash account's opening balance appears in this book, and before the first build
    // there is nothing to correct.
    if (!built_ || change.ledcode != session().context().ac.cash_ac)
        return;
    const int line = rows_->current_line();
    // The book is corrected from the old and new signed amounts, without reading the year again.
    // The grids are then loaded afresh and the current line is put back.
    change_opening(book_, change.old_opening.signed_amount(), change.new_opening.signed_amount());
    load_rows();
    rows_->set_current_line(line);
}

/// The cash book of the confirmed range, with the reading shown in the wait window.
posting::CashBook FrmCashBook::read_cash_book(Period range) {
    posting::CashBook book = posting::cashbook(session().year(), range, session().progress());
    session().prompter().clear_notice();
    // Reached only when the reading succeeded; after a failure the book stays stale and the next
    // activation tries again.
    stale_ = false;
    return book;
}

void FrmCashBook::rebuild_if_stale() {
    if (!stale_)
        return;
    posting::CashBook book = read_cash_book(range_);
    const int line = rows_->current_line();
    // This points into the book that is about to be replaced, so the key is copied out of it
    // before the grid is emptied and book_ is overwritten.
    const CashRow* current = rows_->current() ? *rows_->current() : nullptr;
    // Only a row that shows its date is looked up again by its source record. For another row, or
    // when the record is gone from the new book, the old line number is used instead.
    const QString key = current && current->show_date ? current->src_rec : QString();
    rows_->set_rows({});
    book_ = std::move(book);
    load_rows();
    if (key.isEmpty() ||
        !rows_->select([&](const CashRow* row) { return row->show_date && row->src_rec == key; }))
        rows_->set_current_line(line);
}

} // namespace

// The window classes are local to their own files, so the screens can be opened only by the names
// registered here.
void add_screens(dispatch::Screens& screens) {
    screens.add("FRMCASHBOOK", ui::open<FrmCashBook>);
    add_blank_cheque_screen(screens);
    add_cash_paid_screen(screens);
    add_cash_received_screen(screens);
    add_day_book_screen(screens);
}

} // namespace books

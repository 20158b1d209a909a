/*
 * Runs the life of a document on two forms, the entry and the list of saved documents. New, List,
 * Exit and the opening of a document go through `leave_document`, which settles unsaved changes
 * before it runs the next step. `number_`, `mode_` and `idle_` say what is on screen; `number_`
 * has to be set before `set_mode`, whose caption reads it. For the list, `show_listed` reads the
 * documents between two dates and `refilter` narrows the rows without reading again.
 * `serves_caller_` marks a window opened on one document, which exits once that is stored.
 */
#include "framework/document_window.h"

#include <QBoxLayout>

#include "core/failure.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/picker.h"
#include "framework/year_field.h"
#include "session/document_save.h"
#include "session/session.h"
#include "session/year.h"

namespace ui {
namespace {

constexpr ButtonKind cmd_new{"cmdNew", "&New", "new", "Start a New Entry"};
constexpr ButtonKind cmd_save{"cmdSave", "&Save", "save", "Save This Entry"};
constexpr ButtonKind cmd_list{"cmdList", "&List", "open", "List of the Saved Entries"};
constexpr ButtonKind cmd_delete{"cmdDelete", "&Delete", "delete", "Delete This Entry"};
constexpr ButtonKind cmd_back{"CMDBACK", "&Back", "back", "Back to the Heading"};
constexpr ButtonKind cmd_back_out{"CMDBACK", "&Back", "back", "Go Back To The Previous Position"};
constexpr ButtonKind cmd_exit{"cmdExit", "E&xit", "exit", "Exit"};
constexpr ButtonKind cmd_open{"cmdOpen", "&Open", "next", "Open the Chosen Entry", true};
constexpr ButtonKind cmd_list_back{"cmdListBack", "&Back", "back"};

constexpr Picture money{"99,99,99,999.99"};

Columns<ListedDocument> list_columns(const DocumentSpec& spec) {
    // The empty flag adds nothing when a column takes it, so one list of options serves sortable
    // and plain headings.
    const ColumnFlag sorts = spec.heading_sorts ? Sortable : ColumnFlag{};
    const ListHeadingTips& tips = spec.heading_tips;
    // A column that the spec does not want is hidden, not left out, so each column keeps its
    // index.
    return {
        {"Date", &ListedDocument::date, DateFormat{"dd/MM/yyyy"}, Chars{11}, AlignLeft, sorts,
         HeadingTip{tips.date}},
        {"Doc.Date", &ListedDocument::doc_date, Chars{9}, spec.doc_date_column ? AlignLeft : Hidden, sorts,
         HeadingTip{tips.doc_date}},
        {"Type", &ListedDocument::type_name, Chars{14}, spec.types.empty() ? Hidden : AlignLeft, sorts,
         HeadingTip{tips.type}},
        {spec.number_caption, &ListedDocument::number, Chars{8}, sorts, HeadingTip{tips.number}},
        {"Ref.No.", &ListedDocument::reference, Chars{14}, sorts, HeadingTip{tips.reference}},
        {spec.account_caption, &ListedDocument::account, Chars{35}, sorts, HeadingTip{tips.account}},
        {"Amount", &ListedDocument::amount, Chars{16}, money, Summed, sorts, HeadingTip{tips.amount}},
    };
}

} // namespace

// A spec's `starts_idle` counts only together with `back_idles`; alone it is ignored.
DocumentWindow::DocumentWindow(const dispatch::Opening& opening, DocumentSpec spec)
    : Window(opening), entry_(add_form(spec.entry)), list_(add_form({.name = spec.entry.name + "List",
                                                                     .title = spec.list_title,
                                                                     .look = spec.entry.look,
                                                                     .extent = Extent::Full,
                                                                     .escape = spec.list_escape})),
      mode_label_(value_label("lblMode")), opens_saved_(spec.opens_saved), delete_button_(spec.delete_button),
      fresh_order_(spec.fresh_order), keeps_opened_order_(spec.keeps_opened_order),
      back_leaves_(spec.back_leaves), back_idles_(spec.back_idles),
      starts_idle_(spec.back_idles && spec.starts_idle), delete_lines_(spec.delete_lines),
      delete_lists_(spec.delete_lists) {
    add_buttons();
    build_list(spec);
    show_form(entry_);
}

void DocumentWindow::add_buttons() {
    entry_->hot_keys().add(mode_label_);
    new_ = entry_->add_button(cmd_new, [this] { new_document(); });
    save_ = entry_->add_button(cmd_save, [this] { save(); });
    list_button_ = entry_->add_button(cmd_list, [this] { show_list(); });
    delete_ = entry_->add_button(cmd_delete, [this] { remove(); });
    back_ = entry_->add_button(back_leaves_ ? cmd_back_out : cmd_back, [this] { back(); });
    exit_ = entry_->add_button(cmd_exit, [this] { leave_document([this] { exit(); }); });
    entry_->on_back([this] { leave_document([this] { exit(); }); });
    // A document opened before the window is in view takes the focus once it is.
    entry_->on_activate([this] {
        // The flag is spent on the first activation, so coming back to the window later leaves the
        // focus where it was.
        if (std::exchange(focus_pending_, false))
            mode_ == DocumentMode::ViewOnly || idle_ ? exit_->setFocus() : focus_body();
    });
}

void DocumentWindow::build_list(const DocumentSpec& spec) {
    DateRules rules = year_rules(session());
    // Unchecked dates may lie outside the year and in either order, but the year still bounds
    // stepping with the keys and the wheel.
    if (spec.dates_unchecked) {
        rules.outside = Outside::Accepted;
        rules.range_checked = false;
        rules.calendar_in_year = false;
    }
    dates_ = new DateRange(rules, spec.dates_fill, spec.dates_between);
    dates_start_empty_ = spec.dates_start_empty;
    if (!dates_start_empty_)
        dates_->set_dates(rules.first, rules.last);
    auto* criteria = criteria_ = new FieldRows;
    criteria->add(spec.dates_caption, dates_);
    if (spec.chooses_year) {
        year_ = new YearField(session());
        year_keeps_dates_ = spec.year_keeps_dates;
        // Without a caption the choice stands with the dates, before the room that follows them.
        if (auto* row = qobject_cast<QBoxLayout*>(dates_->layout()); row && spec.year_caption.isEmpty())
            row->insertWidget(row->count() - 1, year_);
        else
            criteria->beside(spec.year_caption, year_);
        year_->on_change([this] { choose_year(); });
    }
    // Code 0 stands for all types, which is how `refilter` reads it; without this choice on the
    // form the type is 0 as well.
    if (!spec.types.empty() && spec.type_filter)
        type_ =
            criteria->add(spec.type_caption, new ChoiceField("cmbType", preceded(spec.types, {{"ALL", 0}})));
    // `account_rows` goes before `accounts`. When both are empty there is no picker, and
    // `listed_account` gives 0.
    if (!spec.account_rows.empty()) {
        account_ = criteria->add(spec.account_caption,
                                 new Picker("txtAccount", spec.account_rules, spec.account_layout));
        account_->set_rows(spec.account_rows);
    } else if (!spec.accounts.empty()) {
        account_ = criteria->add(spec.account_caption, new Picker("txtAccount"));
        account_->set_rows(spec.accounts);
    }
    if (spec.reference_filter) {
        reference_ = criteria->add("Ref. No.", new TextField("txtRefNo", 10));
        connect(reference_, &QLineEdit::textChanged, this, [this] { refilter(); });
    }
    for (const ListTextFilter& filter : spec.text_filters) {
        auto* box = new TextField(filter.name, filter.length, Typing::Upper);
        filter.beside ? criteria->beside(filter.caption, box) : criteria->add(filter.caption, box);
        connect(box, &QLineEdit::textChanged, this, [this] { refilter(); });
        // Each box is kept with its filter, so that `refilter` can pair what is typed with the
        // test it belongs to.
        text_filters_.emplace_back(box, filter);
    }
    list_->add(criteria);
    grid_ = list_->add(
        new Grid<ListedDocument>("grdList", spec.list_columns ? *spec.list_columns : list_columns(spec)), 1);
    grid_->setToolTip(spec.list_tip);
    grid_->set_heading_sort(spec.heading_sort);
    first_order_ = spec.list_order;
    if (first_order_)
        grid_->sort_by(first_order_);
    grid_->on_activate([this](const ListedDocument& row) { open_listed(row.number); });
    if (spec.list_summary) {
        summarise_ = spec.list_summary;
        list_summary_ = list_->add(value_label("lblListSummary"));
    }
    list_->add_button(cmd_open, [this] {
        if (const ListedDocument* row = grid_->current())
            open_listed(row->number);
    });
    list_->add_button(cmd_list_back, [this] { list_->dismiss(); });
    // Where Back leaves a document, leaving the list leaves the document that it was shown over too.
    connect(list_, &Form::dismissed, this, [this] {
        // Leaving the list also clears the document beneath it, unless the window serves a caller;
        // then the document stays as it is.
        if (back_idles_ && !serves_caller_)
            return go_idle(list_button_);
        if (!back_leaves_ || number_ == 0 || serves_caller_)
            return;
        number_ = 0;
        clear_document();
        set_mode(DocumentMode::New);
        focus_header();
    });
    if (spec.grid_escape_to_dates)
        list_->chain().on_key(grid_, QKeySequence(Qt::Key_Escape),
                              [this] { dates_->from_box()->setFocus(); });
    // Dates, type and account read the documents again, while the reference and text boxes only
    // filter the rows already read.
    list_->chain().on_leave(dates_->to_box(), [this](Leave) { show_listed(); });
    list_->chain().on_leave(dates_->from_box(), [this](Leave) { show_listed(); });
    if (type_)
        type_->on_change([this] { show_listed(); });
    if (account_)
        list_->chain().on_leave(account_, [this](Leave) { show_listed(); });
}

void DocumentWindow::open_listed(int number) {
    // Noted before the list goes, for `show_list` to bring back.
    if (keeps_opened_order_)
        opened_order_ = grid_->sort_order();
    list_->dismiss();
    if (guarded(session(), [&] { open_document(number); })) {
        // Set only once the opening has gone through, as `go_idle` and `new_document` clear it;
        // `after_save` reads it to return to the list.
        opened_from_list_ = true;
        return;
    }
    // A document that cannot be shown, as one removed meanwhile, leaves the list read again.
    number_ = 0;
    clear_document();
    set_mode(DocumentMode::New);
    show_listed();
    open_over(list_);
    grid_->setFocus();
}

void DocumentWindow::start(int number) {
    // A window opened on a number serves its caller: after a save, or on New, it exits in place of
    // starting another document.
    serves_caller_ = number != 0;
    if (number != 0) {
        open_document(number);
    } else if (starts_idle_) {
        go_idle(exit_);
        focus_pending_ = !isVisible();
    } else {
        new_document();
    }
}

// An idle entry is a `New` one without a caption and with Save and Back hidden. `mode_changed`
// runs last, when the state and the buttons already agree.
void DocumentWindow::set_mode(DocumentMode mode, const QString& reason, bool idle) {
    mode_ = mode;
    reason_ = reason;
    idle_ = idle;
    const bool saved = mode == DocumentMode::Saved;
    mode_label_->setText(idle                          ? QString()
                         : mode == DocumentMode::New   ? QString("New Entry")
                         : mode == DocumentMode::Saved ? QString("Saved Entry No. %1").arg(number_)
                                                       : "View Only: " + reason);
    save_->setVisible(mode != DocumentMode::ViewOnly && !idle);
    delete_->setVisible(saved && delete_button_);
    list_button_->setVisible(opens_saved_);
    // Where Back leads to the idle entry, it is the way back from a view-only document too.
    back_->setVisible((mode != DocumentMode::ViewOnly || back_idles_) && !idle);
    mode_changed();
}

void DocumentWindow::go_idle(QWidget* focus) {
    // The focus leaves the fields first, so that locking them passes it through none on its way.
    focus->setFocus();
    number_ = 0;
    opened_from_list_ = false;
    clear_document();
    set_mode(DocumentMode::New, {}, true);
    // Taken again in case clearing the form or hiding a button has moved it.
    focus->setFocus();
}

void DocumentWindow::new_document() {
    leave_document([this] {
        if (serves_caller_)
            return exit();
        number_ = 0;
        opened_from_list_ = false;
        clear_document();
        set_mode(DocumentMode::New);
        focus_header();
    });
}

void DocumentWindow::open_document(int number) {
    leave_document([this, number] {
        clear_document();
        number_ = number;
        // Declared outside the `try`, so that the handler covers the loading alone and not the
        // changes to the form after it.
        std::pair<DocumentMode, QString> shown;
        try {
            shown = load_document(number);
        } catch (const Failure&) {
            // Nothing of it stays on screen: the form is empty for a new document.
            number_ = 0;
            clear_document();
            set_mode(DocumentMode::New);
            // Passed on, so that `open_listed` learns of it through `guarded` and shows the list
            // again.
            throw;
        }
        const auto& [mode, reason] = shown;
        set_mode(mode, reason);
        focus_pending_ = !isVisible();
        mode == DocumentMode::ViewOnly ? exit_->setFocus() : focus_body();
    });
}

void DocumentWindow::show_list() {
    if (!opens_saved_)
        return;
    // The list stands on the document on screen, which leaving it may store and clear.
    leave_document([this, shown = number_] {
        // A fresh order starts from the first one each time. A kept order is that of the last
        // opening from the list, or the first one if there was none. With neither set, the sorting
        // stays as it was.
        if (fresh_order_)
            grid_->sort_by(first_order_);
        else if (keeps_opened_order_)
            grid_->sort_by(opened_order_ ? opened_order_ : first_order_);
        // Called before the documents are read, so that criteria changed there count in this
        // reading.
        list_opened();
        show_listed();
        select_listed(shown);
        open_over(list_);
        grid_->setFocus();
    });
}

void DocumentWindow::show_listed() {
    // A missing date leaves the rows as they are, unless the list may start without dates; then
    // null dates reach `list_documents`, which must be able to take them.
    if (!dates_start_empty_ && (!dates_->from().isValid() || !dates_->to().isValid()))
        return;
    grid_->set_rows(list_documents(dates_->from(), dates_->to()));
    refilter();
}

void DocumentWindow::refilter() {
    const int type = type_ ? type_->code() : 0;
    const int account = account_ ? account_->code() : 0;
    const QString reference = reference_ ? reference_->text().trimmed() : QString();
    // Boxes left empty drop out here and so bar no row.
    std::vector<std::pair<ListTextFilter, QString>> typed;
    for (const auto& [box, filter] : text_filters_)
        if (!box->value().isEmpty())
            typed.emplace_back(filter, box->value());
    // The filter holds copies of the criteria, so it stays valid after this call returns. A
    // criterion of 0 or an empty text passes each row, and "inv" finds the reference "INV/12".
    // `lists` is asked only about rows that pass all the rest.
    grid_->set_filter([this, type, account, reference, typed](const ListedDocument& row) {
        return (type == 0 || row.type == type) &&
               (account == 0 || std::ranges::find(row.accounts, account) != row.accounts.end()) &&
               (reference.isEmpty() || row.reference.trimmed().startsWith(reference, Qt::CaseInsensitive)) &&
               std::ranges::all_of(
                   typed, [&](const auto& entry) { return entry.first.passes(row, entry.second); }) &&
               lists(row);
    });
    // Worked out after the filter is set, since it is drawn from the rows then shown.
    if (list_summary_)
        list_summary_->setText(summarise_(grid_->shown_rows()));
}

void DocumentWindow::choose_year() {
    // A year whose books cannot be reached gives way to the one chosen before, whose list then stays.
    year_->reach();
    db::Connection* chosen = session().make_public_conn(year_->code());
    // Null stands for the session's own books, so `show_year` can tell by comparing pointers
    // whether the year changes at all.
    show_year(!chosen || chosen == &session().db() ? nullptr : chosen);
}

// Fixes the list on one set of books and takes the choice of year away. The dates move to that
// year even where `year_keeps_dates_` is set, and the list is not read here, unlike in
// `show_year`.
void DocumentWindow::keep_to_year(db::Connection* books) {
    if (year_)
        year_->setVisible(false);
    year_connection_ = books == &session().db() ? nullptr : books;
    const Period period = bound_dates();
    if (!dates_start_empty_)
        dates_->set_dates(period.from, period.to);
    year_chosen();
}

void DocumentWindow::show_year(db::Connection* books) {
    // Choosing the same books again changes nothing, so dates typed meanwhile are kept.
    if (books == year_connection_)
        return;
    year_connection_ = books;
    const Period period = bound_dates();
    if (!year_keeps_dates_ && !dates_start_empty_)
        dates_->set_dates(period.from, period.to);
    // A list that comes back in the order it was opened in starts another year's in its first order.
    if (keeps_opened_order_) {
        opened_order_.reset();
        grid_->sort_by(first_order_);
    }
    // Called before the reading, when the connection and the date bounds are already those of the
    // new year.
    year_chosen();
    show_listed();
}

// Each box has rules of its own, so both are changed. The dates shown stay even if they now lie
// outside; the period is returned for callers that move them too.
Period DocumentWindow::bound_dates() {
    const Period period = shown_year().settings.period();
    for (DateBox* box : {dates_->from_box(), dates_->to_box()}) {
        box->rules().first = period.from;
        box->rules().last = period.to;
    }
    return period;
}

Year DocumentWindow::shown_year() const { return session().year(year_connection_); }

bool DocumentWindow::shows_earlier_year() const { return year_connection_ != nullptr; }

void DocumentWindow::focus_list() { grid_->setFocus(); }

// 0 means that no saved document was on screen, and the selection is left alone.
void DocumentWindow::select_listed(int number) {
    if (number != 0)
        grid_->select([number](const ListedDocument& row) { return row.number == number; });
}

// These are the rows that pass the filter; `read_documents` gives all those read, filtered out or
// not.
std::vector<ListedDocument> DocumentWindow::listed_documents() const { return grid_->shown_rows(); }

const std::vector<ListedDocument>& DocumentWindow::read_documents() const { return grid_->rows(); }

int DocumentWindow::listed_account() const { return account_ ? account_->code() : 0; }

const ListedDocument* DocumentWindow::current_listed() const { return grid_->current(); }

// Runs `then` at once when nothing has changed or the document is view-only. Otherwise it asks:
// Yes stores and goes on, No drops the changes and goes on, and a save that fails ends here
// without running `then`. A caller that needs `number_` in `then` must copy it beforehand, as
// `show_list` does, because it may be 0 by that time.
void DocumentWindow::leave_document(const Action& then) {
    if (mode_ != DocumentMode::ViewOnly && is_changed()) {
        const Answer answer = session().prompter().show({.text = "Save the Changes",
                                                         .icon = Icon::question,
                                                         .buttons = Buttons::yes_no,
                                                         .default_answer = Answer::no});
        if (answer == Answer::yes && !save_document())
            return;
        // Stored, or its changes let go, the document is no change any more: the form starts afresh, so that
        // nothing asks about it again or stores it a second time.
        number_ = 0;
        clear_document();
        set_mode(DocumentMode::New);
    }
    then();
}

void DocumentWindow::save() {
    if (idle_ || mode_ == DocumentMode::ViewOnly || !save_document())
        return;
    // Runs while the number and the fields still hold the stored document; `after_save` clears
    // them.
    saved();
    after_save();
}

void DocumentWindow::after_save() {
    if (serves_caller_)
        return exit();
    // Both values are taken before the reset: one decides where to go, the other finds the
    // document in the list.
    const bool back_to_list = opened_from_list_;
    const int was = std::exchange(number_, 0);
    opened_from_list_ = false;
    // The document is stored or deleted by now, so the form is emptied without `leave_document`,
    // which could ask about changes.
    clear_document();
    set_mode(DocumentMode::New);
    if (back_to_list) {
        if (fresh_order_)
            grid_->sort_by(first_order_);
        list_opened();
        show_listed();
        select_listed(was);
        open_over(list_);
        grid_->setFocus();
        return;
    }
    focus_header();
}

void DocumentWindow::remove() {
    if (mode_ != DocumentMode::Saved)
        return;
    Prompter& prompter = session().prompter();
    // A spec with lines of its own has them shown in place of the plain question; either way a
    // refusal ends here, before anything is deleted.
    if (delete_lines_.isEmpty() ? !prompter.confirm("Delete This Entry ?", "Attention", Answer::no)
                                : !prompter.frmmsgbox3(delete_lines_))
        return;
    if (!delete_document())
        return;
    if (delete_lists_ && opens_saved_) {
        // Makes `after_save` go back to the list even for a document that a caller opened, where
        // it would otherwise exit.
        serves_caller_ = false;
        opened_from_list_ = true;
    }
    after_save();
}

// The first case that fits decides. With `back_idles_` the entry goes idle, or exits for a caller.
// Without `back_leaves_` only the focus moves, to the heading, and the document stays. After that
// a caller's window exits, a saved document gives way to the list, and otherwise a new entry
// starts.
void DocumentWindow::back() {
    if (back_idles_)
        return leave_document([this] { serves_caller_ ? exit() : go_idle(exit_); });
    if (!back_leaves_)
        return focus_header();
    if (serves_caller_)
        return leave_document([this] { exit(); });
    if (number_ != 0 && opens_saved_)
        return show_list();
    new_document();
}

// Shows the message itself, so on false a caller only has to give up the save.
bool DocumentWindow::may_save_on(QDate date) {
    if (!is_locked(session().context(), date))
        return true;
    session().prompter().stop(transaction_locked);
    return false;
}

} // namespace ui

#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/choice.h"
#include "core/dates.h"
#include "core/decimal.h"
#include "framework/columns.h"
#include "framework/date_box.h"
#include "framework/grid_view.h"
#include "framework/picker.h"
#include "framework/window.h"

struct Year;
namespace db {
class Connection;
}

namespace ui {

class ChoiceField;
class FieldRows;
class TextField;
class YearField;
template <class Row>
class Grid;

/// How far the document on screen may be changed.
enum class DocumentMode {
    New,
    Saved,
    ViewOnly, ///< of another year, locked, or made by another document: the reason is shown
};

/// A saved document as the list of the year's documents shows it.
struct ListedDocument {
    int number = 0;
    QDate date;
    QDate doc_date; ///< the date of the document that it answers, where the list shows one
    int type = 0;   ///< the key of its entry in `DocumentSpec::types`
    QString type_name;
    QString reference;
    QString account;           ///< the account that names it best, such as its first debit
    std::vector<int> accounts; ///< every account that it names, for the filter
    Decimal amount;
    int branch = 0;
    /// Texts of the kind's own, which its own columns show and its own criteria test.
    QStringList details = {};
};

/// A box above the list that narrows it, on every key, to the documents that pass with what is typed.
struct ListTextFilter {
    QString caption;
    QString name;
    int length = 10;
    std::function<bool(const ListedDocument&, const QString& typed)> passes;
    /// The box stands on the row of the criterion before it rather than on a row of its own.
    bool beside = false;
};

/// The tool tips of the headings of the usual list's columns; a column whose tip is empty has none.
struct ListHeadingTips {
    QString date, doc_date, type, number, reference, account, amount;
};

/// What differs between the kinds of document.
struct DocumentSpec {
    FormSpec entry; ///< the entry form
    QString list_title;
    /// The caption of the list's dates, and the word between them.
    QString dates_caption = "Dates";
    QString dates_between = "To";
    /// What leaving the first date does to the second.
    RangeFill dates_fill = RangeFill::MonthEnd;
    /// The list's dates start empty, and an empty one bounds nothing, so that documents dated outside the
    /// year, such as those brought from the one before, are listed too.
    bool dates_start_empty = false;
    /// What Esc does in the list's criteria; with `Escape::PreviousField` the first of them leaves the list.
    Escape list_escape = Escape::Back;
    /// The list's dates take any day, also outside the year, and any range, without a message.
    bool dates_unchecked = false;
    /// The types that the list shows and can be narrowed to; empty for none.
    std::vector<Choice> types = {};
    /// False where the list shows the types but offers no box to narrow it to one.
    bool type_filter = true;
    /// The accounts that the list can be narrowed to; empty for none.
    std::vector<Choice> accounts = {};
    QString account_caption = "Account";
    /// The accounts with details of their own, such as their city, in place of `accounts`, and how their
    /// list shows them.
    std::vector<PickRow> account_rows = {};
    PickerLayout account_layout = {};
    SearchRules account_rules = {}; ///< how the keys move along those accounts
    /// A box that narrows the list to the references that begin with its text, in either case.
    bool reference_filter = false;
    /// The list shows the date of the document that each answers.
    bool doc_date_column = false;
    /// The caption of the number column of the list.
    QString number_caption = "No.";
    /// False for a window that only enters new documents: it has no list and no delete.
    bool opens_saved = true;
    /// A click on a heading of the list orders it by that column.
    bool heading_sorts = false;
    ListHeadingTips heading_tips = {};
    /// The tool tip of the list's grid as a whole, such as how to open a document; empty for none.
    QString list_tip = {};
    /// Each showing of the list starts in its first order (`list_order`, else the order in which its
    /// documents came), whatever heading was clicked.
    bool fresh_order = false;
    /// Each showing of the list starts in the order that it had when a document was last opened from it, else
    /// in its first order; an order chosen otherwise lasts only while the list is shown.
    bool keeps_opened_order = false;
    /// Esc in the list's grid goes back to its first date rather than out of the list.
    bool grid_escape_to_dates = false;
    /// False where a hot key of the kind's own deletes a saved document, in place of the Delete button.
    bool delete_button = true;
    /// Back leaves the document, rather than going back to the header: a saved one for the list, a new one
    /// for a fresh form, and a window opened for one document for its caller. Leaving the list then leaves
    /// for a fresh form too.
    bool back_leaves = false;
    /// Back, from a new document or a shown one, and Back from the list leave the entry idle: no document on
    /// screen, its fields locked by the kind, Save and Back hidden, and the focus on Exit (on List after the
    /// list). A window opened for one document closes instead.
    bool back_idles = false;
    /// With `back_idles`, a window opened for no one document starts idle, the focus on Exit, rather than on
    /// a new document.
    bool starts_idle = false;
    /// The lines of the confirmation box that a delete asks with, in place of the one-line question.
    QStringList delete_lines = {};
    /// A delete goes on to the list, also in a window opened for one document, which then serves no caller.
    bool delete_lists = false;
    /// Lines under the list about the documents it shows, such as counts and sums by kind; none when empty.
    std::function<QString(const std::vector<ListedDocument>&)> list_summary = {};
    /// The list's columns in place of the usual ones.
    std::optional<Columns<ListedDocument>> list_columns = {};
    /// The list's order when it is first shown; it keeps the user's order after that.
    std::optional<SortOrder> list_order = {};
    /// How a click on a heading of the list chooses the direction of its order.
    HeadingSort heading_sort = HeadingSort::ByKind;
    /// Further boxes that narrow the list by what is typed in them.
    std::vector<ListTextFilter> text_filters = {};
    /// The caption of the list's choice of types.
    QString type_caption = "Type";
    /// The list offers the open year and up to four before it; the documents of another year are read there.
    bool chooses_year = false;
    /// The caption of that choice; empty to set it among the dates that it bounds, without one.
    QString year_caption = "Year :";
    /// Choosing a year bounds the dates by it but leaves them as given, rather than setting them to its days.
    bool year_keeps_dates = false;
};

/// The pattern of every document entry: a header form, a body of lines and a foot of New, Save, List,
/// Delete, Back (from the body to the header) and Exit, in the modes new, saved and view-only. It asks
/// "Save the Changes" before a changed document is left, and after a save clears the form, returns to the
/// list, or returns to the caller when the window was opened for one document.
///
/// The kind of document lays its header and body into `entry()` and says how to clear, show, save, delete and
/// list its documents.
class DocumentWindow : public Window {
    Q_OBJECT
public:
    DocumentWindow(const dispatch::Opening& opening, DocumentSpec spec);

    Form* entry() const { return entry_; }
    Form* list() const { return list_; }
    DocumentMode mode() const { return mode_; }
    /// The reason why the document is view-only; empty otherwise.
    const QString& reason() const { return reason_; }
    /// The number of the saved document on screen; 0 for a new one.
    int number() const { return number_; }
    /// The window was opened by another one for a single document, and goes back to it after a save.
    bool serves_caller() const { return serves_caller_; }
    /// No document is on screen: only New, List and Exit are offered.
    bool idle() const { return idle_; }

    /// The documents that the list shows now, in its order and under its filters.
    std::vector<ListedDocument> listed_documents() const;
    /// The documents read for the list, in the order read, before the filters.
    const std::vector<ListedDocument>& read_documents() const;
    /// The account that the list is narrowed to; 0 for none.
    int listed_account() const;
    /// The list's current document; null when none is.
    const ListedDocument* current_listed() const;
    /// The books of the year that the list shows: the open year unless another was chosen.
    Year shown_year() const;
    /// Whether the list shows a year other than the open one.
    bool shows_earlier_year() const;

    /// Asks about a changed document, then starts a new one.
    void new_document();
    /// Asks about a changed document, then shows a saved one.
    void open_document(int number);
    /// Opens the list of the year's saved documents, after asking about a changed document.
    void show_list();
    /// Saves the document on screen, and goes on as after a save.
    void save();
    /// Deletes the saved document on screen after a confirmation.
    void remove();
    /// What Back does: to the header, or where the kind's Back leaves a document to.
    void back();
    /// Does `then` once a changed document was saved, or the user let its changes go. Nothing happens when
    /// the save fails.
    void leave_document(const Action& then);

protected:
    // What the kind of document does.

    /// Empties the form for a new document.
    virtual void clear_document() = 0;
    /// Shows a saved document, and answers in which mode, with the reason when it is view-only.
    virtual std::pair<DocumentMode, QString> load_document(int number) = 0;
    /// Whether the user changed the document since it was cleared or shown.
    virtual bool is_changed() const = 0;
    /// Checks the document again and saves it in one transaction; then emits the change signals. False when
    /// a check refused, having said why.
    virtual bool save_document() = 0;
    /// Deletes the saved document in one transaction; false when it may not be, having said why.
    virtual bool delete_document() = 0;
    /// The year's saved documents between those dates; a date that is not valid bounds nothing.
    virtual std::vector<ListedDocument> list_documents(QDate from, QDate to) = 0;
    /// Gives the focus to the first field of the header, or of the body.
    virtual void focus_header() = 0;
    virtual void focus_body() = 0;
    /// Runs after the mode changed, to enable or disable fields.
    virtual void mode_changed() {}
    /// Runs after the Save command stored the document, before the window goes on as after a save; not after
    /// a save that the kind runs itself, nor one that leaving a changed document asks for.
    virtual void saved() {}

    /// Asks whether a new document may be saved with that date, and says why not.
    bool may_save_on(QDate date);
    /// Opens the document that the window was called for, which it then serves alone, or a new one. Call
    /// it at the end of the constructor of the kind of document.
    void start(int number);

    // The list, for a kind with criteria of its own.

    /// The rows of the list's criteria, to add fields to.
    FieldRows& list_criteria() const { return *criteria_; }
    DateRange& list_dates() const { return *dates_; }
    /// Runs each time the list is shown, before it is read.
    virtual void list_opened() {}
    /// Runs after the list turned to another year.
    virtual void year_chosen() {}
    /// Keeps the list to the books of that year, which it offers no choice of.
    void keep_to_year(db::Connection* books);
    /// Whether a document passes the kind's own criteria, beside the dates, type and account.
    virtual bool lists(const ListedDocument&) const { return true; }
    /// Reads the documents again and applies the criteria.
    void relist() { show_listed(); }
    /// Applies the criteria again to the documents read.
    void refilter();
    /// Gives the focus to the list's grid.
    void focus_list();

private:
    void set_mode(DocumentMode mode, const QString& reason = {}, bool idle = false);
    /// Clears the entry for no document and gives the focus to that button.
    void go_idle(QWidget* focus);
    void show_listed();
    void choose_year();
    void show_year(db::Connection* books);
    /// Bounds the dates by the shown year, and answers its days.
    Period bound_dates();
    /// Highlights the document of that number when the list shows it.
    void select_listed(int number);
    void open_listed(int number);
    void add_buttons();
    void build_list(const DocumentSpec& spec);
    void after_save();

    Form* entry_;
    Form* list_;
    QLabel* mode_label_;
    Button *new_, *save_, *list_button_, *delete_, *back_, *exit_;
    DateRange* dates_;
    FieldRows* criteria_ = nullptr;
    ChoiceField* type_ = nullptr;
    Picker* account_ = nullptr;
    TextField* reference_ = nullptr;
    std::vector<std::pair<TextField*, ListTextFilter>> text_filters_;
    YearField* year_ = nullptr;
    db::Connection* year_connection_ = nullptr; ///< of the year chosen; null for the open one
    bool year_keeps_dates_ = false;
    bool dates_start_empty_ = false;
    Grid<ListedDocument>* grid_;
    QLabel* list_summary_ = nullptr;
    std::function<QString(const std::vector<ListedDocument>&)> summarise_;
    DocumentMode mode_ = DocumentMode::New;
    QString reason_;
    int number_ = 0;
    bool serves_caller_ = false;
    bool opened_from_list_ = false;
    bool focus_pending_ = false;
    bool opens_saved_ = true;
    bool delete_button_ = true;
    bool fresh_order_ = false;
    bool keeps_opened_order_ = false;
    bool back_leaves_ = false;
    bool back_idles_ = false;
    bool starts_idle_ = false;
    bool idle_ = false;
    std::optional<SortOrder> opened_order_; ///< the list's order when a document was last opened from it
    std::optional<SortOrder> first_order_;
    QStringList delete_lines_;
    bool delete_lists_ = false;
};

} // namespace ui

/*
 * Builds two forms that a book window opens over itself: one steps through the book's lines to
 * find a date, an amount or a text, the other sums the cash rows by account over a range of dates.
 * Each form is made once, adopted by the window and used again at every opening, when the action
 * that was handed back opens it and then calls its start(). Both fetch the book's lines or rows
 * through callbacks at the moment of use, so a changed book counts from the next find or recount.
 */
#include "books/ui/side_forms.h"

#include "books/book_summary.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/window.h"
#include "session/session.h"

namespace books {
namespace {

constexpr int longest_search = 25;
constexpr Picture summary_mask{"99,99,99,999.99"};
constexpr ui::ButtonKind cmdcancel{"CMDEXIT", "&Cancel", "cancel"};

// These are positions in `option_`, and find() casts the same positions to FindOption, so the
// three orders have to stay in step.
enum Option { by_date, by_amount, by_particular, by_remark };

class SearchForm : public ui::Form {
public:
    SearchForm(Session& session, SearchedGrid grid)
        : Form(session, {"frmSearch", "Search", ui::Look::CashBook}), grid_(std::move(grid)) {
        auto* rows = add(new ui::FieldRows);
        rows->add("Find  :", option_);
        rows->add("Find What", box_);
        rows->add("Criteria  :", criteria_);
        rows->add("", match_);
        add_button(ui::cmdfindnext, [this] { find(); });
        add_button(cmdcancel, [this] { dismiss(); });

        // A click on an option leads into the box; arrow keys stay on the options, so that they can go on.
        option_->on_change([this] {
            set_up();
            if (option_->option(option_->index())->underMouse())
                box_->setFocus();
        });
        chain().on_enter(box_, [this] { search_.restart(); });
        // Qt sends textEdited for the user's own typing but not for changes made by code, which is
        // why set_up() restarts the search itself.
        connect(box_, &QLineEdit::textEdited, this, [this] { search_.restart(); });
        chain().on_key(box_, Qt::Key_Return, [this] { find(); });
    }

    void start() {
        // The day balances are searched by date or amount alone. Going back to by_date below also
        // makes sure that an option hidden now is not still chosen from the last opening.
        const bool texts = grid_.list() != SearchedList::DayBalances;
        option_->option(by_particular)->setVisible(texts);
        option_->option(by_remark)->setVisible(texts);
        criteria_->set_value(0);
        option_->set_index(by_date);
        set_up();
        box_->setFocus();
    }

private:
    void set_up() {
        const int option = option_->index();
        criteria_->setVisible(option == by_amount);
        match_->setVisible(option == by_particular || option == by_remark);
        box_->setInputMask(option == by_date ? "99/99/9999;_" : "");
        // While a mask is set, Qt takes the length from the mask, so the limit can be put back
        // only after the mask has been cleared.
        if (option != by_date)
            box_->setMaxLength(longest_search);
        box_->clear();
        search_.restart();
    }

    void find() {
        const FindRequest request{.option = static_cast<FindOption>(option_->index()),
                                  .text = option_->index() == by_date ? box_->text() : box_->text().toUpper(),
                                  .criterion = static_cast<Criterion>(criteria_->code()),
                                  .match = static_cast<TextMatch>(match_->index())};
        // `search_` lives as long as the form and carries the search on from one find to the next;
        // the lines and the current line are read afresh each time.
        const Found found = search_.find_next(grid_.lines(), grid_.current(), request, grid_.list(),
                                              session().context().period());
        if (!found.notice.isEmpty())
            session().prompter().notice(found.notice);
        // The notice is recognised by its exact wording, which must stay the same as the text that
        // BookSearch gives. The book's selection is left as it was.
        if (found.notice == "Invalid Date") {
            box_->setFocus();
            return;
        }
        // A result with neither line nor notice is passed on too, as an empty choice; a notice
        // without a line leaves the selection alone.
        if (found.line || found.notice.isEmpty())
            grid_.select(found.line);
    }

    SearchedGrid grid_;
    BookSearch search_;
    ui::OptionField* option_ =
        new ui::OptionField("OptFindOption", {{"Date"}, {"Amount"}, {"Particular"}, {"Remark"}});
    ui::TextField* box_ = new ui::TextField("TxtFindStr", longest_search, ui::Typing::Upper);
    // The codes are cast to Criterion, and the positions in `match_` to TextMatch, so entries
    // cannot be reordered on their own.
    ui::ChoiceField* criteria_ =
        new ui::ChoiceField("cboCriteria", {{"Equal to", 0}, {"Greater Than", 1}, {"Less Than", 2}});
    ui::OptionField* match_ = new ui::OptionField("Optiongroup1", {{"Exact"}, {"Part of"}});
};

class SummaryForm : public ui::Form {
public:
    SummaryForm(Session& session, BookKind kind, std::function<const std::vector<posting::CashRow>&()> rows)
        : Form(session, {"frmSummary", "Summary", ui::Look::CashBook}), kind_(kind), rows_(std::move(rows)) {
        ui::DateRules rules = ui::year_rules(session, ui::TypedYear::MovedIn);
        rules.outside = ui::Outside::Notice;
        rules.outside_text = "OutSide Financial Year ! ";
        dates_ = new ui::DateRange(rules, ui::RangeFill::MonthEnd);
        dates_->from_box()->setObjectName("txtDtFrom");
        dates_->to_box()->setObjectName("txtDtTo");
        add(new ui::FieldRows)->add("From", dates_);
        add(grid_, 1)->jump_by_letter(0);
        grid_->on_activate([](const SummaryLine&) {});
        add_button(ui::cmdok, [this] { dismiss(); });
        // Leaving the "To" box recounts; a new "From" date takes effect at that point, or when the
        // form is next opened.
        chain().on_leave(dates_->to_box(), [this](ui::Leave) { get_summary(); });
    }

    void start() {
        get_summary();
        grid_->setFocus();
    }

private:
    void get_summary() {
        const Period year = session().context().period();
        // Each end falls back on its own: with "From" empty and "To" 30/06/2025 in the year from
        // 01/04/2025, the period is 01/04/2025 to 30/06/2025.
        const Period period{dates_->from().isValid() ? dates_->from() : year.from,
                            dates_->to().isValid() ? dates_->to() : year.to};
        grid_->set_rows(summary_of(rows_(), kind_, period));
    }

    BookKind kind_;
    // Hands out a reference, not a copy, so the callable must return a vector that outlives the
    // call; one that returns by value would leave the reference dangling.
    std::function<const std::vector<posting::CashRow>&()> rows_;
    ui::DateRange* dates_;
    ui::Grid<SummaryLine>* grid_ = new ui::Grid<SummaryLine>(
        "grdSummary", {{" Particular", &SummaryLine::particular, ui::Chars{50}},
                       {" Count", &SummaryLine::rcount, ui::Chars{5}},
                       {" Dr.Amount", &SummaryLine::db_amt, ui::Chars{15}, summary_mask, ui::BlankWhenZero},
                       {" Cr.Amount", &SummaryLine::cr_amt, ui::Chars{15}, summary_mask, ui::BlankWhenZero}});
};

} // namespace

ui::Action add_search(ui::Window& window, SearchedGrid grid) {
    auto* form = window.adopt(new SearchForm(window.session(), std::move(grid)));
    // The action holds a reference to the window and a bare pointer to the form, so it must not be
    // run after the window is gone.
    return [&window, form] {
        window.open_over(form);
        form->start();
    };
}

ui::Action add_summary(ui::Window& window, BookKind kind,
                       std::function<const std::vector<posting::CashRow>&()> rows) {
    auto* form = window.adopt(new SummaryForm(window.session(), kind, std::move(rows)));
    return [&window, form] {
        window.open_over(form);
        form->start();
    };
}

} // namespace books

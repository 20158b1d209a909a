/*
 * Puts up the window that lists the documents of one kind between two dates and prints the ticked
 * ones, or the current one if none is ticked. list() fills the grid, and print() gathers the
 * chosen rows, asks for the print choices, loads the documents and hands them together to
 * print_through(). The grid's rows carry the ticks from one step to the next, and last_ carries
 * the choices from one print to the next. add_screens() registers the window with the engine parts
 * it prints with.
 */
#include "billprint/engine/bill_values.h"
#include "billprint/engine/document_list.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/print_run.h"
#include "billprint/ui/document_prints.h"
#include "billprint/ui/screens.h"
#include "dispatch/screens.h"
#include "framework/buttons.h"
#include "framework/choices.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/window.h"
#include "session/session.h"

namespace billprint {

namespace {

constexpr ui::ButtonKind cmdprint{"cmdPrint", "&Print", "print",
                                  "Print the ticked documents, or the current one"};
constexpr ui::ButtonKind cmdlist{"cmdOk", "&Ok", "next", "List the documents", true};

const ui::Columns<Listed> listed_columns{
    {"", &Listed::ticked, ui::Chars{3}},
    {"Date", &Listed::date, ui::Chars{10}},
    {"Number", &Listed::number, ui::Chars{14}},
    {"Party", &Listed::party, ui::Chars{32}},
    {"Amount", &Listed::amount, ui::Chars{14}, Picture{"99,99,99,999.99"}},
};

// The member initialisers make the fields before the constructor's body places them. They can call
// session() because the Window base is complete by then.
class PrintWindow : public ui::Window {
public:
    PrintWindow(const dispatch::Opening& opening, EngineParts parts)
        : Window(opening), parts_(std::move(parts)) {
        ui::Form* form =
            add_form({"frmdocprint", "PRINT DOCUMENTS", ui::Look::StockStatement, ui::Extent::Full});
        auto* rows = form->add(new ui::FieldRows);
        std::vector<Choice> kinds;
        // Each choice's code is its index in printables(), and printable() uses it as such, so the
        // codes must stay indices into that list.
        for (std::size_t index = 0; index < printables().size(); ++index)
            kinds.push_back({printables()[index].caption, static_cast<int>(index)});
        rows->add("Document :", kind_)->set_choices(kinds);
        rows->add("Date From", dates_);
        form->add(grid_, 1);
        // The handler flips the flag in the row itself, where print() reads it, and refreshes the
        // grid to show it.
        grid_->on_tick([this](Listed& row, int) {
            row.ticked = !row.ticked;
            grid_->refresh();
        });
        form->add_button(cmdlist, [this] { list(); });
        form->add_button(cmdprint, [this] { print(); });
        form->add_button(ui::cmdexit, [this] { exit(); });
        const Period year = session().context().period();
        // The range ends today while the year is running, and on the year's last day once it is
        // over.
        dates_->set_dates(year.from, std::min(year.to, QDate::currentDate()));
        show_form(form);
    }

private:
    const Printable& printable() const { return printables()[static_cast<std::size_t>(kind_->code())]; }

    void list() {
        // The whole list is replaced, so ticks made earlier are not carried over.
        grid_->set_rows(documents_of(session().year(), printable(), {dates_->from(), dates_->to()}));
        // An empty list looks the same before and after, so the user is told that it was read.
        if (grid_->rows().empty())
            session().prompter().notice("No " + printable().caption + " in these dates");
        grid_->setFocus();
    }

    void print() {
        // These point into the grid's own rows, so the list must not be filled again before the
        // documents are loaded.
        std::vector<const Listed*> chosen;
        int last = -1; ///< the list's line of the last document chosen
        for (std::size_t line = 0; line < grid_->rows().size(); ++line)
            if (grid_->rows()[line].ticked) {
                chosen.push_back(&grid_->rows()[line]);
                last = static_cast<int>(line);
            }
        const int ticked = static_cast<int>(chosen.size());
        if (chosen.empty() && grid_->current())
            chosen.push_back(grid_->current());
        if (chosen.empty())
            return;
        const bool is_sale = printable().kind == Kind::Sale;
        auto choices = ask_print_choices(
            session(), this,
            {.adjustment = is_sale, .several = ticked > 1, .last = last_ ? &*last_ : nullptr});
        // Without choices nothing is printed, and last_ keeps those of the print before.
        if (!choices)
            return;
        // The next print of the window starts from these choices, as a clerk printing a day's bills expects.
        last_ = choices;
        // Set after the copy into last_, so the count and the name belong to this run alone.
        choices->ticked = ticked;
        choices->session_number = name();
        const Year year = session().year();
        std::vector<Document> documents;
        for (const Listed* row : chosen) {
            // Returns and breakages are loaded by their key with an empty number; the other kinds
            // pass the number too.
            const bool note = printable().kind == Kind::Return || printable().kind == Kind::Breakage;
            Document document =
                load_document(year, printable().kind, row->doc_key, note ? QString() : row->number);
            // A return's own header decides its kind, which replaces the one picked in the list.
            if (const auto* loaded = std::get_if<ReturnDocument>(&document.rows))
                document.kind = return_kind(loaded->header);
            documents.push_back(std::move(document));
        }
        // All documents are read by now, before any is printed. The composer is built on values,
        // so values is declared first and destroyed last.
        const auto values = parts_.values(session(), year);
        const auto composer = parts_.composer(session(), year, *values);
        print_through(session(), this, year, *values, *composer, documents, *choices);
        // The list stands on the last document printed, for the next of its kind.
        if (last >= 0)
            grid_->set_current_line(last);
    }

    EngineParts parts_;
    ui::ChoiceField* kind_ = new ui::ChoiceField("cmbDocument");
    std::optional<RunRequest> last_; ///< the choices of the window's last print
    ui::DateRange* dates_ = new ui::DateRange(ui::year_rules(session()));
    ui::Grid<Listed>* grid_ = new ui::Grid<Listed>("grdDocuments", listed_columns);
};

} // namespace

// The lambda keeps one set of parts and copies it into each window, so the screen can be opened
// again.
void add_screens(dispatch::Screens& screens, EngineParts parts) {
    screens.add("frmdocprint", [parts = std::move(parts)](const dispatch::Opening& opening) {
        ui::show_window(std::make_unique<PrintWindow>(opening, parts));
    });
}

} // namespace billprint

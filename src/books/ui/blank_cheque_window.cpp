#include "books/blank_cheques.h"
#include "books/ui/screens.h"
#include "framework/grid.h"
#include "framework/window.h"
#include "session/session.h"

namespace books {
namespace {

/// The cheques of the year that were issued without an amount. Esc does not close it: the exit button is
/// the only way out, and Esc, like Tab, leads there.
class FrmBlankChq : public ui::Window {
public:
    explicit FrmBlankChq(const dispatch::Opening& opening) : Window(opening) {
        ui::Form* form = add_form({"frmblankchq", "Blank Cheque List", ui::Look::CashBook, ui::Extent::Tall});
        auto* grid = form->add(
            new ui::Grid<BlankCheque>("grdDraft", {{" Party Name", &BlankCheque::ledname, ui::Chars{32}},
                                                   {" Paid By", &BlankCheque::paidby, ui::Chars{30}},
                                                   {" Date ", &BlankCheque::date, ui::Chars{8}},
                                                   {" Cheque No.", &BlankCheque::cheque, ui::Chars{10}}}),
            1);
        const bool bold = session().context().ac.pur_ent_font_bold == 'Y';
        grid->style_rows([bold](const BlankCheque&) { return ui::RowStyle{.bold = bold}; });
        grid->set_rows(blank_cheques(session().year()));
        grid->set_current_line(0);
        ui::Button* exit_button = form->add_button(ui::cmdexit, [this] { exit(); });
        form->on_back([exit_button] { exit_button->setFocus(); });
    }
};

} // namespace

void add_blank_cheque_screen(dispatch::Screens& screens) {
    screens.add("frmblankchq", ui::open<FrmBlankChq>);
}

} // namespace books

/*
 * Shows the recorded declarations in a grid, from which one can be deleted or the list sent to a
 * workbook. The constructor builds the form, then reads the register once into lines_ and hands it
 * to the grid. A deletion goes to the database first, then to lines_, then to the grid, so the
 * three stay in step without a second read.
 */
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/window.h"
#include "reports/declarations/register.h"
#include "reports/declarations/ui/windows.h"
#include "session/session.h"

namespace reports {

using namespace ui;

namespace {

// The picture is as wide as its column: 11 characters for Chars{11}, and note_picture has 10 for
// Chars{10}.
constexpr Picture bill_picture{"99999999.99"};
constexpr Picture note_picture{"9999999.99"};

Columns<RegisterLine> register_columns() {
    using Row = RegisterLine;
    return {{"Serial", &Row::msno, Chars{5}},
            {"Book No.", &Row::book_no, Chars{3}},
            {"Book Serial", &Row::serial, Chars{5}},
            {"Name of The Party", &Row::ledname, Chars{35}},
            {"Address", &Row::city_name, Chars{20}},
            {"TIN(VAT)", &Row::tin_vat, Chars{12}},
            {"Bill Amount", &Row::bill_amt, Chars{11}, bill_picture},
            {"C.N.Amount", &Row::cn_amt, Chars{10}, note_picture},
            {"Date From", &Row::stored_from, Chars{10}},
            {"Date To", &Row::stored_to, Chars{10}}};
}

class RegisterWindow : public Window {
public:
    explicit RegisterWindow(const dispatch::Opening& opening) : Window(opening) {
        form_ = add_form({"frmDxiRpt", "DXI REPORT", Look::StockStatement, Extent::Full, Escape::Back});
        grid_ = form_->add(new Grid<RegisterLine>("grdDxi", register_columns()), 1);
        form_->add_hot_key(QKeySequence("Ctrl+T"), "Delete", [this] { remove_current(); });
        form_->add_button(cmdexcel, [this] { export_register(); });
        lines_ = read_dxi_register(session().db());
        grid_->set_rows(lines_);
    }

private:
    /// Takes the highlighted declaration out of the register, and off the grid once the server has done so.
    void remove_current() {
        const RegisterLine* line = grid_->current();
        if (!line)
            return;
        // The key is copied before anything changes, so the steps below do not depend on the
        // pointer into the grid.
        const int key = line->d_rec_no;
        // If this throws, the erase is not reached and the line stays in lines_ and on the grid.
        delete_declaration(session().db(), key);
        std::erase_if(lines_, [key](const RegisterLine& kept) { return kept.d_rec_no == key; });
        grid_->update_rows(lines_, &RegisterLine::d_rec_no);
    }

    void export_register() {
        // The rows come from the grid here, not from lines_.
        export_workbook(session(), register_workbook(grid_->shown_rows()), "DXI REGISTER");
    }

    Form* form_;
    Grid<RegisterLine>* grid_;
    std::vector<RegisterLine> lines_;
};

} // namespace

void open_declaration_register(const dispatch::Opening& opening) { open<RegisterWindow>(opening); }

} // namespace reports

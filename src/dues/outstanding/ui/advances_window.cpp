/*
 * Shows the unadjusted advances in a single grid with a record count, an Excel export and an exit
 * button. The constructor does the loading: it queries the session's database once, fills the grid
 * and derives the count from it, and nothing refreshes the list afterwards. Activating a row hands
 * its document key to the dispatcher, and the export works on the rows the grid already holds.
 */
#include "dispatch/drill_down.h"
#include "dues/outstanding/advances.h"
#include "dues/outstanding/ui/windows.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/window.h"
#include "session/session.h"

#include <QLabel>

namespace outstanding {

namespace {

using ui::Chars;

// The party name stays blank unless the row has show_name set, so a group of rows can carry the
// name once.
const ui::Columns<AdvanceRow> advance_columns{
    {" Party", [](const AdvanceRow& row) { return row.show_name ? row.ledname : QString(); }, Chars{35}},
    {" Date", &AdvanceRow::date, Chars{10}},
    {" Doc.Type", &AdvanceRow::doc_type, Chars{20}},
    {" Doc.No.", &AdvanceRow::doc_no, Chars{12}},
    {"Doc.Amount", &AdvanceRow::doc_amt, Chars{12}, Picture{"9999999.99"}},
    {"Unadj.Amount", &AdvanceRow::amount, Chars{12}, Picture{"9999999.99"}},
};

/// The list of unadjusted advances, read once as the window opens. It has no printed layout.
class AdvancesWindow : public ui::Window {
public:
    explicit AdvancesWindow(const dispatch::Opening& opening) : Window(opening) {
        form_ = add_form({"frmAdv_rpt", "Advance Report", ui::Look::SaleRegister, ui::Extent::Full});
        grid_ = form_->add(new ui::Grid<AdvanceRow>("grdAdvance", advance_columns), 1);
        use_even_pitch(*grid_);
        grid_->on_activate([this](const AdvanceRow& row) { open_document(row); });
        grid_->set_rows(unadjusted_advances(session().db()));
        // The count comes from the grid's own rows, so this has to follow set_rows; placed
        // earlier, the label would read "Total :0 Records".
        auto* count =
            ui::value_label("lblCount", "Total :" + QString::number(grid_->rows().size()) + " Records");
        form_->hot_keys().layout()->addWidget(count);
        form_->add_button(ui::cmdexcel, [this] { export_list(); })->setObjectName("Cmdexcel1");
        form_->add_button(ui::cmdexit, [this] { exit(); });
    }

private:
    void open_document(const AdvanceRow& row) {
        const QString key = row.document_key();
        // A row without a document key has nothing to open, so activating it does nothing.
        if (!key.isEmpty())
            dispatch::switch_prog(session(), key, name() + ".frmAdv_rpt");
    }

    void export_list() {
        ui::export_workbook(session(), advances_workbook(grid_->rows(), session().context()),
                            "ADVANCE REPORT");
    }

    ui::Form* form_;
    ui::Grid<AdvanceRow>* grid_;
};

} // namespace

void open_advances(const dispatch::Opening& opening) { ui::open<AdvancesWindow>(opening); }

} // namespace outstanding

/*
 * Shows the dispatch forms of a date range in a grid and exports them as a workbook, PDF, TIF or
 * text. The constructor builds the controls and then calls build, so the grid is filled from the
 * start. Later, leaving a date box rebuilds it if the range has changed. forms_ and built_for_ are
 * set together in build, and the exports use them, so a title names the period its rows were read
 * for.
 */
#include "framework/date_box.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/grid_print.h"
#include "framework/window.h"
#include "reports/dispatch_forms/form_d8.h"
#include "reports/dispatch_forms/ui/screens.h"
#include "session/session.h"
#include "session/year.h"

namespace reports {

using namespace ui;

namespace {

constexpr Picture qty_picture{"99999.99"};
// Ten characters in a column of eleven, which leaves one to spare.
constexpr Picture amount_picture{"9999999.99"};

class FormD8Window : public Window {
public:
    explicit FormD8Window(const dispatch::Opening& opening) : Window(opening) {
        form_ = add_form({"frmD8", "D VIII Statement", Look::StockStatement, Extent::Full});
        dates_ = new DateRange(year_rules(session(), TypedYear::MovedIn), RangeFill::Nothing, "-to-");
        form_->add(new FieldRows)->add("Date From :", dates_);
        for (DateBox* box : {dates_->from_box(), dates_->to_box()})
            form_->chain().on_leave(box, [this](Leave) {
                // Compares resolved ranges, not the text of the boxes: typing the first day of the
                // financial year into an empty first box changes nothing and reads nothing.
                if (range() != built_for_)
                    build();
            });
        grid_ = form_->add(new Grid<DispatchForm>(
                               "grdD8", {{" Date", &DispatchForm::idate, Chars{10}, DateFormat{"dd/MM/yyyy"}},
                                         {" BNo", &DispatchForm::bookno, Chars{5}},
                                         {" Sno", &DispatchForm::sno, Chars{5}},
                                         {" Qty", &DispatchForm::qty, Chars{8}, qty_picture},
                                         {" Amount", &DispatchForm::amount, Chars{11}, amount_picture},
                                         {" Bill No", &DispatchForm::bill_no, Chars{40}},
                                         {" Destination", &DispatchForm::dest, Chars{20}}}),
                           1);
        form_->add_button(cmdexcel, [this] { export_statement(); });
        form_->add_button({"cmdExit", "&Exit", "exit"}, [this] { exit(); });
        form_->on_back([this] { exit(); });
        dialog_ = std::make_unique<OutputDialog>(session(), OutputSpec{}, this);
        // Comes last because it needs both the date boxes and the grid.
        build();
    }

private:
    /// The range of the boxes; an empty box stands for that end of the financial year.
    Period range() const {
        const Period year = session().context().period();
        return {dates_->from().isValid() ? dates_->from() : year.from,
                dates_->to().isValid() ? dates_->to() : year.to};
    }

    void build() {
        // Noted before the reading, so the query, the next comparison and the export titles share
        // one range.
        built_for_ = range();
        forms_ = form_d8_statement(session().db(), built_for_);
        grid_->set_rows(forms_);
    }

    void export_statement() {
        const GridTitle title{"DVIII Statement", built_for_.from, built_for_.to};
        // The workbook is made from forms_, while the other three formats are printed from the
        // grid and so follow its columns. Choosing no format does nothing.
        switch (frmexport(session(), this)) {
        case ExportFormat::None: return;
        case ExportFormat::Excel:
            export_workbook(session(), form_d8_workbook(forms_, built_for_), "DVIII");
            return;
        case ExportFormat::Pdf: print_grid(*dialog_, Purpose::ExportPdf, *grid_, title); return;
        case ExportFormat::Tif: print_grid(*dialog_, Purpose::ExportTif, *grid_, title); return;
        case ExportFormat::Text: print_grid(*dialog_, Purpose::ExportText, *grid_, title); return;
        }
    }

    Form* form_;
    DateRange* dates_;
    Grid<DispatchForm>* grid_;
    std::unique_ptr<OutputDialog> dialog_;
    std::vector<DispatchForm> forms_;
    Period built_for_;
};

} // namespace

void add_dispatch_form_screens(dispatch::Screens& screens) { screens.add("frmd8", open<FormD8Window>); }

} // namespace reports

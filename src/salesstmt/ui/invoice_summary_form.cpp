/*
 * Shows a finished statement as a summary grid, with one row for each document or each salesman,
 * and lets the user print, mail or export it. The opening function finds or creates the form in
 * the window, loads the statement into it and then brings it to the front. The statement and the
 * kind of summary are shared state: loading sets them first, and the columns, the sort order, the
 * double click and the output all read them.
 */
#include "salesstmt/ui/invoice_summary_form.h"

#include "dispatch/drill_down.h"
#include "framework/grid.h"
#include "framework/output/export_chooser.h"
#include "framework/window.h"
#include "salesstmt/ui/statement_print.h"
#include "salesstmt/ui/view_parts.h"

namespace salesstmt {
namespace {

constexpr Picture amount_picture{"9999999.99"};

/// `FRMINVSUM`: a row for each document of the statement, or for each salesman.
class InvoiceSummaryForm : public ui::Form {
public:
    explicit InvoiceSummaryForm(ui::Window& window)
        : Form(window.session(),
               {"FRMINVSUM", "Invoice Summary", ui::Look::StockStatement, ui::Extent::Full}),
          window_(window) {
        add(grid_, 1);
        // Enter opens nothing here; only a double click opens the document.
        connect(grid_, &ui::GridView::double_clicked, this, guard([this] {
                    // An empty grid has no current row, so a double click there does nothing.
                    if (const InvoiceRow* row = grid_->current())
                        open_document(*row);
                }));
        add_print_key([this] { print(ui::Purpose::Print); });
        // Both keys are bound to empty actions, so they do nothing while this form handles them.
        bind(Qt::Key_F12, [] {});
        bind(Qt::CTRL | Qt::Key_A, [] {});
        add_button(ui::cmdsend, [this] { print(ui::Purpose::Mail); });
        add_button(ui::cmdexcel, [this] { export_summary(); });
        add_button(ui::cmdback, [this] { dismiss(); });
    }

    // The statement and the kind must be stored first, because columns() and name_column() read
    // both or one of them. The columns are set before the rows, and sorting comes once both are in
    // place. The form can be loaded again and again with different statements.
    void show_summary(std::shared_ptr<const Statement> statement, SummaryOf kind) {
        statement_ = std::move(statement);
        kind_ = kind;
        db::Connection& db = session().year().db;
        std::vector<InvoiceRow> rows = kind == SummaryOf::Salesmen ? salesman_summary(db, *statement_)
                                                                   : invoice_summary(db, *statement_);
        // The discount, tax and net columns have no order of their own: their headings do not sort.
        grid_->set_columns(columns());
        grid_->set_rows(std::move(rows));
        // Salesmen are sorted by name, since their date column is hidden; documents are sorted by
        // the date in column 0.
        grid_->sort_by(ui::SortOrder{kind == SummaryOf::Salesmen ? name_column() : 0});
        show_headings(band(), invoice_title(statement_->mode()),
                      {{"Period : ", view_period_text(statement_->criteria)}});
        grid_->setFocus();
    }

private:
    // Must match the positions in columns(): a purchase has two dates and a reference before the
    // name, giving 3, while the other modes have one date and a reference, giving 2. Hidden
    // columns count too.
    int name_column() const { return statement_->mode() == Mode::Purchase ? 3 : 2; }

    // The ThenBy numbers are column positions, used to order rows that are equal in the sorted
    // column. Dates fall back on the reference number, at 2 for a purchase and at 1 otherwise, so
    // inserting a column means renumbering them.
    ui::Columns<InvoiceRow> columns() const {
        const Picture amount{"99,99,999.99"};
        if (statement_->mode() == Mode::Purchase)
            return {{" Rcv.Date", &InvoiceRow::date, ui::Chars{10}, ui::DateFormat{"dd/MM/yyyy"},
                     ui::Sortable, ui::ThenBy{2}},
                    {" Inv.Date", &InvoiceRow::invdt, ui::Chars{10}, ui::DateFormat{"dd/MM/yyyy"},
                     ui::Sortable, ui::ThenBy{2}},
                    {" Ref.No.", &InvoiceRow::invno, ui::Chars{15}, ui::Sortable},
                    {" Name of The Party", &InvoiceRow::ledname, ui::Chars{35}, ui::Sortable, ui::ThenBy{0}},
                    {"Items", &InvoiceRow::no_of_item, ui::Chars{5}, ui::Sortable, ui::ThenBy{0}},
                    {" Prod.Amount", &InvoiceRow::amount, ui::Chars{12}, amount, ui::Sortable, ui::ThenBy{0}},
                    {" Inv.Value", &InvoiceRow::invval, ui::Chars{12}, amount, ui::Sortable, ui::ThenBy{0}}};
        const bool salesmen = kind_ == SummaryOf::Salesmen;
        // For salesmen the document columns are hidden and not left out, so the positions used by
        // ThenBy and name_column stay the same for both kinds.
        const int hidden = salesmen ? ui::Hidden : 0;
        ui::Columns<InvoiceRow> columns{
            {" Date", &InvoiceRow::date, ui::Chars{9}, ui::DateFormat{"dd/MM/yyyy"}, ui::Sortable,
             ui::ThenBy{1}, ui::ColumnFlag(hidden)},
            {" Ref.No.", &InvoiceRow::invno, ui::Chars{12}, ui::Sortable, ui::ColumnFlag(hidden)},
            {salesmen ? " M.R Name" : " Name of The Party", &InvoiceRow::ledname, ui::Chars{32}, ui::Sortable,
             ui::ThenBy{0}},
            {"Items", &InvoiceRow::no_of_item, ui::Chars{5}, ui::Sortable, ui::ThenBy{0}},
            {" Prod.Amount", &InvoiceRow::amount, ui::Chars{12}, amount, ui::Sortable, ui::ThenBy{0}},
            {" Disc.Amt.", &InvoiceRow::disc_amt, ui::Chars{10}, amount, ui::ColumnFlag(hidden)},
            {" Tax.Amt.", &InvoiceRow::tax, ui::Chars{10}, amount, ui::ColumnFlag(hidden)},
            {" Net.Amount", &InvoiceRow::net_amt, ui::Chars{12}, amount, ui::ColumnFlag(hidden)}};
        return columns;
    }

    // A salesman's row sums up several documents and has none to open. A row whose key comes out
    // blank is ignored as well.
    void open_document(const InvoiceRow& row) {
        if (kind_ == SummaryOf::Salesmen)
            return;
        const DocumentKey key = document_of(row, statement_->mode());
        if (!key.is_blank())
            dispatch::switch_prog(session(), key, window_.name());
    }

    // Takes the rows from shown_rows() and the title from the heading band, so a printout follows
    // what is on screen at that moment. Mail uses the same path with another purpose.
    void print(ui::Purpose purpose) {
        print_statement(*this, printable_invoices(*statement_, kind_, grid_->shown_rows(), band().title()),
                        purpose);
    }

    void export_summary() {
        export_view(
            *this, *statement_,
            [this](const SheetPeriod& period) {
                // Runs only when the export asks for a sheet, and reads the statement, the kind
                // and the grid's rows at that time.
                return invoice_sheet(*statement_, session().context(), period, kind_, grid_->rows());
            },
            [this](ui::Purpose purpose) { print(purpose); });
    }

    ui::Window& window_;
    // Shared ownership keeps the statement alive for as long as the form shows it, even if the
    // caller lets go of it.
    std::shared_ptr<const Statement> statement_;
    SummaryOf kind_ = SummaryOf::Invoices;
    ui::Grid<InvoiceRow>* grid_ = new ui::Grid<InvoiceRow>("grdinv", {});
};

} // namespace

// A window holds one such form, found by its name and used again on later calls. The summary is
// loaded before the form is shown, so it does not appear with the rows of an earlier statement.
void open_invoice_summary(ui::Window& window, std::shared_ptr<const Statement> statement, SummaryOf kind) {
    auto* form = window.findChild<InvoiceSummaryForm*>("FRMINVSUM");
    if (!form)
        form = window.adopt(new InvoiceSummaryForm(window));
    form->show_summary(std::move(statement), kind);
    window.show_form(form);
}

} // namespace salesstmt

/*
 * Takes the user from a period to a list of customers and on to printed, previewed or exported
 * declarations. The window has two forms: OK on the first runs read_parties, which loads the
 * statement, fills the tick list and the proposed numbers, and shows the second. Preview and Print
 * there both run deliver, which gathers the ticks and options, composes the whole run in memory,
 * records it and then puts it out. The statement read for the period is kept in statement_, so
 * deliver depends on read_parties having run and works on the period read then, not on what the
 * date boxes hold later.
 */
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/output/delivery.h"
#include "framework/output/preview.h"
#include "framework/tick_list.h"
#include "framework/window.h"
#include "reports/declarations/forms.h"
#include "reports/declarations/ui/windows.h"
#include "session/session.h"
#include "session/year.h"

#include <QHBoxLayout>

namespace reports {

using namespace ui;

namespace {

// Twelve characters, the same as each of the two detail columns of the tick list.
constexpr Picture total_picture{"99,99,999.99"};
constexpr ButtonKind cmdpreview{"cmdPreview", "Pre&view", "search", "Show the forms on the screen"};
constexpr ButtonKind cmdprint{"cmdPrint", "&Print", "print", "Print the forms"};

DeclaringFirm firm_of(const YearSettings& settings) {
    const auto& inf = settings.inf;
    // The values are matched to the members of DeclaringFirm by position, so a change of order
    // there must be made here too.
    return {inf.prn_cname, inf.cadd1, inf.cadd2, inf.cadd3, inf.ccity, inf.bus_style, inf.tin_vat, inf.place};
}

class StatementWindow : public Window {
public:
    explicit StatementWindow(const dispatch::Opening& opening) : Window(opening) {
        make_period();
        make_parties();
        // The proposed period is the part of the current quarter that lies in the financial year.
        // With a quarter of 1 April to 30 June and a year that starts on 15 May, the boxes show 15
        // May to 30 June. The boxes must exist by now, so make_period comes first.
        const Period quarter = quarter_of(session().context().inf.currdate);
        const Period year = session().context().period();
        dates_->set_dates(std::max(quarter.from, year.from), std::min(quarter.to, year.to));
    }

private:
    void make_period() {
        period_ = add_form({"frmDxiPeriod", "Form D XI Declarations", Look::StockStatement});
        dates_ = new DateRange(year_rules(session(), TypedYear::MovedIn), RangeFill::Nothing);
        period_->add(new FieldRows)->add("Period :", dates_);
        period_->add_button(cmdok, [this] { read_parties(); });
        period_->add_button(cmdexit, [this] { exit(); });
    }

    void make_parties() {
        parties_ = add_form({"frmDxiParties", "Form D XI Declarations", Look::StockStatement, Extent::Full});
        auto* body = new QHBoxLayout;
        customers_ = new TickList("Party", {.heading = "Customers, with their Sales and Credit Notes",
                                            .name_chars = 35,
                                            .detail_chars = {12, 12}});
        body->addWidget(customers_, 1);
        auto* options = new FieldRows("Options");
        serial_ =
            options->add("First Serial No. :", new NumberField("txtSerial", {.digits = 5, .places = 0}));
        book_ = options->add("Book No. :", new NumberField("txtBook", {.digits = 3, .places = 0}));
        book_serial_ =
            options->add("Book Serial :", new NumberField("txtBookSerial", {.digits = 2, .places = 0}));
        style_ = options->add(
            "Style :", new ChoiceField("cboStyle", {{"Three Forms to a Page", 1}, {"One Form a Copy", 2}}));
        with_forms_ = options->add("", new CheckField("chkForms", "With Forms"));
        with_statement_ = options->add("", new CheckField("chkSaleStmt", "With Sale Statements"));
        with_basic_ = options->add("", new CheckField("chkAmount", "With Amount Column"));
        with_tax_ = options->add("", new CheckField("chkTax", "With Tax Column"));
        with_suppliers_ = options->add("", new CheckField("chkSuppliers", "With Supplier List"));
        bills_a_line_ =
            options->add("Bills a Line :", new NumberField("txtBills", {.digits = 1, .places = 0}));
        copies_ = options->add("Copies :", new NumberField("txtCopies", {.digits = 1, .places = 0}));
        new_page_ = options->add("", new CheckField("chkNewPage", "Each Copy on a New Page"));
        to_workbook_ = options->add("", new CheckField("chkExcel", "Excel Workbook"));
        body->addWidget(options, 0, Qt::AlignTop);
        parties_->body().addLayout(body, 1);
        customers_->add_hot_keys(*parties_);
        parties_->add_button(cmdpreview, [this] { deliver(false); });
        parties_->add_button(cmdprint, [this] { deliver(true); });
        parties_->add_button(cmdback, [this] { parties_->dismiss(); });
        // The starting values are set before the signals are connected, so they do not run
        // show_style; the call at the end of this method brings the enabled states into line with
        // them.
        for (CheckField* check : {with_forms_, with_statement_, with_basic_, with_tax_})
            check->setChecked(true);
        bills_a_line_->set_value(1);
        copies_->set_value(3);
        connect(style_, &QComboBox::currentIndexChanged, this, [this] { show_style(); });
        connect(with_forms_, &QCheckBox::toggled, this, [this] { show_style(); });
        // This needs every option it touches to have been created, so it stays after the last of
        // them.
        show_style();
    }

    /// Copies and bills side by side belong to the full-width style, the supplier list to the forms.
    void show_style() {
        // The codes are those given to cboStyle: 1 for three forms to a page, 2 for one form a
        // copy. Disabling an option leaves its value alone, so a ticked box stays ticked while it
        // is greyed out and options() still reports it.
        const bool full_width = style_->code() == 2;
        for (QWidget* option : std::initializer_list<QWidget*>{bills_a_line_, copies_, new_page_})
            option->setEnabled(full_width);
        with_suppliers_->setEnabled(with_forms_->isChecked());
    }

    void read_parties() {
        // An empty box stands for that end of the financial year, each end being decided on its
        // own.
        const QDate from = dates_->from().isValid() ? dates_->from() : session().context().period().from;
        const QDate to = dates_->to().isValid() ? dates_->to() : session().context().period().to;
        statement_ = read_declaration_statement(session().year(), {from, to});
        std::vector<TickRow> rows;
        for (const DeclaredParty& party : statement_.parties)
            rows.push_back({party.ledcode,
                            party.ledname,
                            {total_picture.format(party.sale_total), total_picture.format(party.cn_total)}});
        customers_->set_rows(std::move(rows));
        // Each reading of the parties proposes the numbers afresh and overwrites what was typed in
        // the three boxes.
        const NextNumbers next = proposed_numbers(session().db());
        serial_->set_value(next.serial);
        book_->set_value(next.book);
        book_serial_->set_value(next.book_serial);
        show_form(parties_);
        customers_->setFocus();
    }

    DeclarationOptions options() const {
        // The numbers, the bills a line and the copies are raised to at least 1, so a 0 in a box
        // counts as 1. Values of disabled options are passed on as they stand.
        return {.serial = std::max(serial_->value().to_int(), 1),
                .book = std::max(book_->value().to_int(), 1),
                .book_serial = std::max(book_serial_->value().to_int(), 1),
                .style = style_->code() == 2 ? FormStyle::FullWidth : FormStyle::ThreePane,
                .with_forms = with_forms_->isChecked(),
                .with_sale_statement = with_statement_->isChecked(),
                .with_basic = with_basic_->isChecked(),
                .with_tax = with_tax_->isChecked(),
                .with_suppliers = with_suppliers_->isChecked(),
                .bills_a_line = std::max(bills_a_line_->value().to_int(), 1),
                .copies = std::max(copies_->value().to_int(), 1),
                .each_copy_on_new_page = new_page_->isChecked(),
                .to_workbook = to_workbook_->isChecked()};
    }

    /// Records the declarations and prints them in one transaction, so that a form whose row could not be
    /// written is never printed, and a form that could not be printed is never recorded.
    void deliver(bool to_printer) {
        const std::vector<int> ticked = customers_->ticked();
        // Checked before any reading or composing, so an empty selection leaves the database and
        // the numbers untouched.
        if (ticked.empty()) {
            session().prompter().stop("No Party Selected");
            return;
        }
        const DeclarationOptions chosen = options();
        DeclarationInput input{.firm = firm_of(session().context()),
                               .statement = statement_,
                               .ticked = ticked,
                               .details = read_party_details(session().db(), ticked),
                               .suppliers = chosen.with_forms && chosen.with_suppliers
                                                ? read_mrp_suppliers(session().db())
                                                : std::vector<MrpSupplier>{},
                               .options = chosen};
        DeclarationRun run = compose_declarations(input);
        // A run without lines stops here, before anything is recorded.
        if (run.lines.empty()) {
            session().prompter().stop("Nothing to Print");
            return;
        }
        if (to_printer) {
            // Printing is passed in as a callback so that its result can decide whether the
            // records are kept. When the call reports failure, the workbook and the new numbers
            // are skipped as well, and the boxes keep the numbers for another attempt.
            if (!record_declarations(session().db(), run.declarations,
                                     [&] { return print_text(session(), run.lines, "dxi"); }))
                return;
        } else {
            // A preview records its declarations too, and does so before the text is shown;
            // closing the preview does not take them back.
            record_declarations(session().db(), run.declarations);
            preview_text(session(), run.lines, this);
        }
        // The workbook comes in addition to the print or preview, not in place of it. Only
        // run.book is moved from, so run.declarations can still be read below.
        if (chosen.to_workbook)
            export_workbook(session(), std::move(run.book), "DXI");
        // The recorded declarations have used up their numbers, so the next free ones are proposed
        // for a further run from the same form. A run that made no declarations leaves the boxes
        // alone.
        if (!run.declarations.empty()) {
            const NextNumbers next = proposed_numbers(session().db());
            serial_->set_value(next.serial);
            book_->set_value(next.book);
            book_serial_->set_value(next.book_serial);
        }
    }

    Form* period_;
    Form* parties_;
    DateRange* dates_;
    TickList* customers_;
    NumberField *serial_, *book_, *book_serial_, *bills_a_line_, *copies_;
    ChoiceField* style_;
    CheckField *with_forms_, *with_statement_, *with_basic_, *with_tax_, *with_suppliers_, *new_page_,
        *to_workbook_;
    DeclarationStatement statement_;
};

} // namespace

void open_declaration_statement(const dispatch::Opening& opening) { open<StatementWindow>(opening); }

} // namespace reports

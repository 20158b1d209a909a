/*
 * Runs the register's screen as two forms: the criteria, and over them the report. Proceeding
 * reads the register into `shown_`, which then feeds both grids, the total, the print, the mail
 * and the exports without another read. The report shows either the returns or the item summary,
 * one at a time. Going back leads from the summary to the returns, and from there to the criteria.
 */
#include "notes/register/ui/register_window.h"

#include "core/picture.h"
#include "dispatch/drill_down.h"
#include "dispatch/screens.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/output_dialog.h"
#include "framework/picker.h"
#include "framework/window.h"
#include "lookups/account_lists.h"
#include "notes/register/register.h"
#include "notes/register/register_print.h"
#include "session/session.h"
#include "session/year.h"

#include <QLabel>

namespace notes::returns_register {

namespace {

constexpr Picture amount_mask{"99,99,999.99"};
constexpr ui::ButtonKind cmdcontinue{"cmdContinue", "&Proceed", "next", "Show the Register", true};

// The positions of the columns in `register_columns`, used to hide columns and to tell which
// heading was chosen. A column added or moved there must be added or moved here.
enum Column {
    from_column,
    date_column,
    ref_column,
    party_column,
    address_column,
    amount_column,
    status_column,
    doc_no_column,
    doc_date_column
};

ui::Columns<Listed> register_columns() {
    return {{" From", &Listed::prg_from, ui::Chars{8}},
            {" Date", [](const Listed& row) { return row.date.toString("dd/MM/yy"); }, ui::Chars{9}},
            {" Ref.No", &Listed::ref_no, ui::Chars{8}},
            {" Party", &Listed::ledname, ui::Chars{35}},
            {" Address", &Listed::address, ui::Chars{30}},
            {" Amount", &Listed::amount, ui::Chars{12}, amount_mask},
            {" Status", &Listed::status, ui::Chars{8}},
            {" Doc. No.", &Listed::doc_no, ui::Chars{10}},
            {" Doc. Date",
             [](const Listed& row) {
                 return row.doc_date.isValid() ? row.doc_date.toString("dd/MM/yy") : QString();
             },
             ui::Chars{10}}};
}

ui::Columns<ItemTotal> item_columns() {
    return {{"Name of The Party", &ItemTotal::ledname, ui::Chars{35}},
            {"Name of The Product", &ItemTotal::item_name, ui::Chars{25}},
            {"Packsize", &ItemTotal::packsize, ui::Chars{10}},
            {"Quantity", &ItemTotal::quantity, ui::Chars{10}, Picture("999999.99")}};
}

// The fields are created by the member initialisers, before the constructor's body runs;
// `add_criteria` and `add_report` then place them on their forms. Both forms are built before the
// criteria are shown, so `proceed` can count on the report being there.
class FrmCnReg : public ui::Window {
public:
    explicit FrmCnReg(const dispatch::Opening& opening) : Window(opening) {
        add_criteria();
        add_report();
        show_form(criteria_);
    }

private:
    void add_criteria() {
        // Esc steps back a field, and closes the register from its type.
        criteria_ = add_form(
            {"frmcnreg", "Criteria", ui::Look::SaleRegister, ui::Extent::Card, ui::Escape::PreviousField});
        auto* fields = criteria_->add(new ui::FieldRows);
        fields->add("Type :", type_);
        // The codes must equal the values of `Type`, since `criteria_of` and `proceed` cast them
        // without a check.
        type_->set_choices({{"All", 1},
                            {"Settled", 2},
                            {"Pending", 3},
                            {"Partial", 4},
                            {"Received", 5},
                            {"Not Settled", 6}});
        ui::DateRules rules = ui::year_rules(session(), ui::TypedYear::MovedIn);
        rules.outside = ui::Outside::Notice;
        rules.outside_text = "OutSide Financial Year ! ";
        dates_ = fields->add("Date From :", new ui::DateRange(rules, ui::RangeFill::MonthEndOnward));
        dates_->from_box()->setObjectName("txtDtFrom");
        dates_->to_box()->setObjectName("txtDtTo");
        // Both dates start empty. Left so, `read_register` takes them as the first of April 2000
        // and the end of the year.
        dates_->from_box()->set_date({});
        dates_->to_box()->set_date({});
        fields->add("Party :", party_);
        // The parties are read once, while the window is built; one added later appears when the
        // register is opened anew.
        std::vector<ui::PickRow> rows;
        for (const lookups::VoucherAccount& account : register_parties(session().year()))
            rows.push_back({account.ledcode, account.ledname, {account.city_name}});
        party_->set_rows(std::move(rows));
        criteria_->add_button(cmdcontinue, [this] { proceed(); });
        criteria_->add_button(ui::cmdexit, [this] { exit(); });
        criteria_->on_back([this] { exit(); });
    }

    void add_report() {
        report_ =
            add_form({"frmReport", "Return to company Status", ui::Look::SaleRegister, ui::Extent::Tall});
        report_->add(grid_, 1);
        report_->add(items_, 1);
        grid_->on_activate([this](const Listed& row) {
            // A row numbered 0 has no return to open.
            if (row.return_no != 0)
                dispatch::switch_prog(session(), DocumentKey{DocumentKind::Return, row.return_no},
                                      name() + ".frmReport");
        });
        // " From" orders by date and then party, " Date" by party and then date; the other headings do
        // nothing.
        grid_->on_heading([this](int column) {
            if (column == from_column || column == date_column)
                order_rows(column == date_column);
            return true;
        });
        // The item summary takes neither a new order nor a way into a document: it keeps the order
        // by party and item that `read_register` gave it.
        items_->on_heading([](int) { return true; });
        items_->on_activate([](const ItemTotal&) {});
        report_->add_print_key([this] { output(ui::Purpose::Print); });
        // One key serves both ways, by asking which grid is in view. It is kept in a member
        // because `proceed` shows it for some types only.
        summary_key_ =
            report_->add_hot_key(Qt::Key_F8, "Product Detail", [this] { show_items(!items_->isVisible()); });
        // The count and total stand right of the last tile shown.
        report_->hot_keys().add(total_);
        report_->add_button({"CMDSEND", "&Mail", "mail", "Send Report Via Mail"},
                            [this] { output(ui::Purpose::Mail); });
        report_->add_button({"Cmdexcel", "E&xport", "export", "Export to Excel /PDF/Image/Text Formats"},
                            [this] { export_register(); });
        report_->add_button(ui::cmdback, [this] { back(); });
        report_->on_back([this] { back(); });
        dialog_ = std::make_unique<ui::OutputDialog>(
            session(),
            ui::OutputSpec{.name = "FRMPRnCriteria",
                           .title = "Print Criteria",
                           .files = {"RETURNSTATUS", "RETURNSTATUS", "RETURNSTATUS"},
                           .with_heading = false},
            this);
        // These two fields live in the print dialog, but `choices` reads them directly, so what is
        // entered there reaches the layout.
        auto* rows = dialog_->add_criteria(new ui::FieldRows);
        rows->add("Title", title_);
        rows->add("", company_printed_);
    }

    /// The rows by date and then party, or by party and then date.
    void order_rows(bool by_party) {
        // Sorts `shown_.rows` itself and not just the grid's view, so print, mail and exports
        // start from the order last chosen. The grid is then given the rows again and returns to
        // its first line.
        std::ranges::stable_sort(shown_.rows, [by_party](const Listed& one, const Listed& other) {
            const auto date_key = [](const Listed& row) { return std::pair(row.date, row.ledname); };
            const auto party_key = [](const Listed& row) { return std::pair(row.ledname, row.date); };
            return by_party ? party_key(one) < party_key(other) : date_key(one) < date_key(other);
        });
        grid_->set_rows(shown_.rows);
        grid_->set_current_line(0);
    }

    PrintChoices choices() const {
        // The party's text goes along only when a party is really chosen; text without a code
        // gives an empty name, which prints as every party.
        return {.criteria = criteria_of(),
                .party = party_->code() != 0 ? party_->text() : QString(),
                .title = title_->text(),
                .company_printed = company_printed_->isChecked()};
    }

    /// Print, mail and every export take the register's rows in their order, also from the item summary.
    void output(ui::Purpose purpose) {
        // The title is set afresh for each output, so a title typed for the last one does not
        // carry over.
        title_->setText("GOODS RETURN STATUS");
        // The width must be known before the dialog runs. It depends on the type and the party
        // alone, so a title changed in the dialog does not alter it.
        dialog_->set_text_width(printed_width(choices()));
        dialog_->run(purpose, [this](platform::Printout& out) {
            // The choices are gathered again here, because the title and the preprinted-paper mark
            // may have been changed in the dialog since the width was set.
            register_print(out, shown_.rows, choices(), session().context());
            return true;
        });
    }

    void export_register() {
        // Excel bypasses the print dialog and is built as a workbook, ordered by date; the other
        // formats go through `output`. A format without a purpose does nothing.
        const ui::ExportFormat format = ui::frmexport(session(), this);
        if (format == ui::ExportFormat::Excel)
            ui::export_workbook(session(), register_workbook(shown_.rows, choices(), session().context()),
                                "RETSTAT");
        else if (const std::optional<ui::Purpose> purpose = ui::purpose_of(format))
            output(*purpose);
    }

    Criteria criteria_of() const {
        return {.type = static_cast<Type>(type_->code()),
                .from = dates_->from_box()->date(),
                .to = dates_->to_box()->date(),
                .ledcode = party_->code()};
    }

    void proceed() {
        const Type type = static_cast<Type>(type_->code());
        // `shown_` is assigned only after the read has succeeded, so a failed read leaves the
        // former register whole and the report unopened.
        if (!guarded(session(), [&] { shown_ = read_register(session().year(), criteria_of()); }))
            return;
        // The register arrives by return number; the report opens by date and then party, the same
        // order as the " From" heading gives.
        order_rows(false);
        grid_->set_rows(shown_.rows);
        items_->set_rows(shown_.items);
        total_->setText(shown_.total_label());
        // Goes by the returns listed, not by the party chosen: a chosen party without any listed
        // return keeps the address column and the general title.
        grid_->show_column(address_column, !shown_.single_party);
        // The grid shows the status for more types than the print, where `shown_of` keeps it for
        // All alone.
        grid_->show_column(status_column, type == Type::All || type == Type::Partial ||
                                              type == Type::Received || type == Type::NotSettled);
        grid_->show_column(doc_no_column, type != Type::Pending);
        grid_->show_column(doc_date_column, type != Type::Pending);
        // The item summary is offered for the types that still have goods open.
        summary_key_->setVisible(type == Type::Pending || type == Type::Partial || type == Type::NotSettled);
        report_->band().set_title(shown_.single_party
                                      ? "Return To Company Status For :" + party_->text().trimmed()
                                      : "Return to company Status");
        // Both grids stand on the same form, so one must be hidden before it opens.
        show_items(false);
        open_over(report_);
    }

    // Keeps exactly one grid in view and moves the focus to it, so that keys reach the visible
    // one.
    void show_items(bool shown) {
        items_->setVisible(shown);
        grid_->setVisible(!shown);
        (shown ? static_cast<QWidget*>(items_) : grid_)->setFocus();
    }

    void back() {
        // Leaving the summary this way puts the returns back in date order on the first line,
        // whereas F8 leaves their order and line alone.
        if (items_->isVisible()) {
            order_rows(false);
            show_items(false);
            return;
        }
        report_->dismiss();
        type_->setFocus();
    }

    ui::Form* criteria_ = nullptr;
    ui::Form* report_ = nullptr;
    ui::ChoiceField* type_ = new ui::ChoiceField("cboType");
    ui::DateRange* dates_ = nullptr;
    /// PgDn and PgUp go 22 parties from the top one in view.
    ui::Picker* party_ = new ui::Picker("txtparty", {.length = 35, .page = 22, .pages_from_top = true},
                                        {.detail_chars = {20}});
    ui::Grid<Listed>* grid_ = new ui::Grid<Listed>("grdReport", register_columns());
    ui::Grid<ItemTotal>* items_ = new ui::Grid<ItemTotal>("GrdItemSumm", item_columns());
    QLabel* total_ = ui::value_label("LBLTOTAL");
    ui::HotKey* summary_key_ = nullptr;
    std::unique_ptr<ui::OutputDialog> dialog_;
    ui::TextField* title_ = new ui::TextField("TxtTitle", 40);
    ui::CheckField* company_printed_ = new ui::CheckField("ChkCompPrinted", "Company Name Printed on paper");
    // The last register read, empty until the first successful `proceed`; `order_rows` changes the
    // order of its rows in place.
    Register shown_;
};

} // namespace

// Registers the opener under the screen's name; the window and its party list are built when that
// opener runs.
void add_screens(dispatch::Screens& screens) { screens.add("FRMCNREG", ui::open<FrmCnReg>); }

} // namespace notes::returns_register

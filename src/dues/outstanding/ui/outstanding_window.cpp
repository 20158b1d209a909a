/*
 * Takes the user through the outstanding report in steps: a city or salesman list for customers,
 * then the party list, then the report with its summary. Each step feeds the next: the first list
 * decides which parties are loaded, the ticked parties become request_, and the result in
 * outstanding_ supplies the grid, summary, messages, prints and workbooks. Suppliers have no first
 * step, so the constructor loads their parties directly. The file also holds the even-pitch font
 * helper shared with the advances list, and registers the three screens of this group.
 */
#include "core/text.h"
#include "dispatch/drill_down.h"
#include "dues/outstanding/outstanding.h"
#include "dues/outstanding/party_lists.h"
#include "dues/outstanding/summary.h"
#include "dues/outstanding/ui/print_dialog.h"
#include "dues/outstanding/ui/report_columns.h"
#include "dues/outstanding/ui/screens.h"
#include "dues/outstanding/ui/sms_dialog.h"
#include "dues/outstanding/ui/windows.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/tick_list.h"
#include "framework/window.h"
#include "lookups/master_lists.h"
#include "session/session.h"

#include <QBoxLayout>
#include <QLabel>

#include <map>

namespace outstanding {

namespace {

using ui::Form;
using ui::Look;

// Fixed when the window is constructed. Customers and Salesman share everything after the first
// form, which is why later code mostly asks only suppliers().
enum class Mode { Suppliers, Customers, Salesman };

/// The first argument is 1 for suppliers and 2 for customers; the second asks for one salesman's customers.
Mode mode_of(const dispatch::Opening& opening) {
    // Any first argument other than 1 leads to the customer side, and for suppliers the second
    // argument is not looked at.
    if (opening.argument(0).number() == 1)
        return Mode::Suppliers;
    return opening.argument(1).flag() ? Mode::Salesman : Mode::Customers;
}

// This grid column shows details[1] of a TickRow, the print order. It has to move along with any
// change to the details that tick_row() fills in.
constexpr int order_column = 3;
constexpr Picture total_picture{"99,99,99,999.99"};

ui::TickRow tick_row(const ListedParty& party) {
    // The details are read back by position elsewhere: 0 is the city and 1 the print order, held
    // as text. What does not fit here, such as the address, is looked up in listed_ by ledcode.
    return {party.ledcode, party.name, {party.city_name, QString::number(party.prn_order)}};
}

/// Both lists wrap from end to end; the party list warns of letters that begin no name.
ui::SearchRules list_search(ui::Unmatched unmatched) {
    return {.length = 30, .wrap = true, .unmatched = unmatched};
}

class OutstandingWindow : public ui::Window {
public:
    explicit OutstandingWindow(const dispatch::Opening& opening) : Window(opening), mode_(mode_of(opening)) {
        // For suppliers city_form_ and cities_ stay null, so code using them may run only in the
        // other two modes.
        if (mode_ != Mode::Suppliers)
            make_city_form();
        make_party_form();
        make_report_form();
        make_summary_form();
        // Needs the party form, because load_parties() fills its list and sets its captions.
        if (mode_ == Mode::Suppliers)
            load_parties(supplier_list(session().db()));
    }

private:
    bool suppliers() const { return mode_ == Mode::Suppliers; }

    void make_city_form() {
        const bool by_salesman = mode_ == Mode::Salesman;
        city_form_ = add_form(
            {"frmCity", by_salesman ? "Salesman List" : "City List", Look::StockStatement, ui::Extent::Tall});
        cities_ = city_form_->add(
            new ui::TickList("City", {.heading = by_salesman ? "List of Salesman" : "List of City",
                                      .name_chars = 30,
                                      .detail_chars = by_salesman ? std::vector<int>{} : std::vector<int>{12},
                                      .search = list_search(ui::Unmatched::Dropped)}),
            1);
        // Salesmen come ready as tick rows without a detail column, while cities are turned into
        // rows with their type as the one detail.
        if (by_salesman) {
            cities_->set_rows(outstanding_salesmen(session().db()));
        } else {
            std::vector<ui::TickRow> rows;
            for (const ListedPlace& city : outstanding_cities(session().db()))
                rows.push_back({city.city_code, city.city_name, {city.city_type}});
            cities_->set_rows(std::move(rows));
        }
        cities_->add_hot_keys(*city_form_);
        connect(&cities_->grid(), &ui::GridView::double_clicked, city_form_,
                city_form_->guard([this] { city_continue(); }));
        // Enter continues from the search box as well as from the grid, the same as the button and
        // a double click.
        for (QWidget* field :
             {static_cast<QWidget*>(cities_->box()), static_cast<QWidget*>(&cities_->grid())})
            city_form_->chain().on_key(field, Qt::Key_Return, [this] { city_continue(); });
        city_form_->add_button(ui::cmdok, [this] { city_continue(); })->setObjectName("cmdContinue");
        city_form_->add_button(ui::cmdexit, [this] { exit(); });
        city_form_->on_back([this] { exit(); });
    }

    void make_party_form() {
        party_form_ = add_form({"frmCompList", "List of Party", Look::StockStatement, ui::Extent::Tall});
        auto* criteria = party_form_->add(new ui::FieldRows);
        as_on_ = criteria->add(
            "As On :", new ui::DateBox("txtSDate", ui::year_rules(session(), ui::TypedYear::MovedIn)));
        as_on_->set_date(session().context().inf.currdate);
        report_on_ = new ui::ChoiceField("cboDateType", {{"Bill Date", 0}, {"Due Date", 1}});
        due_after_ = new ui::NumberField("TxtDueAfter", {.digits = 2, .places = 0, .blank_when_zero = true});
        series_ = new ui::ChoiceField("cboBill_Ser");
        unadjusted_ = new ui::CheckField("chkunadjusted", "With Unadjusted Entries");
        if (!suppliers()) {
            criteria->beside("Report On :", report_on_);
            criteria->add("Due After", due_after_);
            criteria->beside("Days", new QWidget);
            criteria->beside("Series :", series_);
            // The choices are read only when bill series are kept, with "ALL" as value 0 in front.
            // With one series there are two choices and the box appears; with none loaded or only
            // "ALL" the box and its caption stay hidden.
            if (session().context().ask.maintain_bill_series == 'Y')
                series_->set_choices(preceded(lookups::bill_series(session().db()), {{"ALL", 0}}));
            series_->setVisible(series_->count() > 1);
            criteria->caption_of(series_)->setVisible(series_->count() > 1);
            // Going backwards from the day count leads straight to the as-on date, passing over
            // the choice between them.
            for (const QKeySequence& key :
                 {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::SHIFT | Qt::Key_Backtab)})
                party_form_->chain().on_key(due_after_, key, [this] { as_on_->setFocus(); });
        } else {
            // Not laid out, but kept by the window, which reads them.
            for (QWidget* field : std::initializer_list<QWidget*>{report_on_, due_after_, series_}) {
                // The parent owns these unplaced widgets and deletes them with the form; hiding
                // them keeps them from appearing on it, as child widgets otherwise would.
                field->setParent(party_form_);
                field->hide();
            }
        }
        criteria->add("", unadjusted_);

        parties_ = party_form_->add(new ui::TickList("Party", {.heading = "Party List",
                                                               .name_chars = 35,
                                                               .detail_chars = {15, 5},
                                                               .search = list_search(ui::Unmatched::Warned),
                                                               .tick_on_leave = true,
                                                               .tick_on_tab_only = true}),
                                    1);
        auto& grid = parties_->grid();
        grid.show_column(order_column, false);
        auto* order = new ui::NumberField("txtPrnOrder", {.digits = 4, .places = 0});
        // The first function loads the editor from the row and the second writes the number back
        // as text. Nothing reaches the database here; that happens in save_changed_print_orders().
        grid.edit_column(
            order_column, order,
            [order](const ui::TickRow& row) {
                order->set_value(row.details.at(1).toInt());
                return true;
            },
            [order](ui::TickRow& row) {
                row.details[1] = QString::number(order->whole());
                return true;
            });
        parties_->add_hot_keys(*party_form_);
        // Suppliers get no such key, and party_continue() stores print orders only on the customer
        // side.
        if (!suppliers())
            party_form_->add_hot_key(Qt::Key_F4, "Print Order", [this] {
                order_shown_ = !order_shown_;
                auto& list = parties_->grid();
                list.show_column(order_column, order_shown_);
                // The order is typed at once into the party under the pointer.
                if (order_shown_ && list.current())
                    list.edit_cell(list.current_line(), order_column);
            });
        connect(&grid, &ui::GridView::double_clicked, party_form_,
                party_form_->guard([this] { party_continue(); }));
        party_form_->chain().on_key(parties_->box(), Qt::Key_Return, [this] { party_continue(); });
        // Esc steps back: from the list to its search box, from the box to the criteria above it.
        party_form_->chain().on_key(parties_->box(), Qt::Key_Escape,
                                    [this] { party_form_->chain().move({ui::Leave::Esc}); });
        party_form_->chain().on_key(&grid, Qt::Key_Escape, [this] { parties_->box()->setFocus(); });
        // While print orders are typed, Enter keeps the one typed and goes to the next party.
        party_form_->chain().on_key(&grid, Qt::Key_Return, [this] {
            auto& list = parties_->grid();
            if (!order_shown_)
                return party_continue();
            // Moves on only if the edit could be finished and another line follows. On the last of
            // 10 lines, 9 + 1 < 10 fails, so the pointer stays there.
            if (list.finish_edit() && list.current_line() + 1 < list.line_count())
                list.edit_cell(list.current_line() + 1, order_column);
        });
        party_form_->add_button(ui::cmdok, [this] { party_continue(); })->setObjectName("cmdContinue");
        party_form_->add_button(ui::cmdexit, [this] { party_exit(); });
        party_form_->on_back([this] { party_exit(); });
        party_form_->on_activate([this] { parties_->setFocus(); });
    }

    void make_report_form() {
        report_ = add_form({"frmCom_oust", "", Look::StockStatement, ui::Extent::Full});
        // Starts without columns: they depend on the request and are set by show_detail() each
        // time a report is shown.
        grid_ = report_->add(new ui::Grid<OutstandingRow>("grdOutStand", {}), 1);
        // The names stay in view while the periods scroll sideways.
        grid_->set_frozen_columns(1);
        grid_->style_rows([](const OutstandingRow& row) {
            switch (row.kind) {
            case RowKind::Heading: return ui::RowStyle{.kind = ui::RowStyle::GroupHeading};
            case RowKind::Total: return ui::RowStyle{.kind = ui::RowStyle::GroupTotal};
            default: return ui::RowStyle{};
            }
        });
        // The bill texts line up their numbers and dates with blanks, which only an even pitch keeps.
        use_even_pitch(*grid_);
        grid_->on_activate([this](const OutstandingRow& row) { open_document(row); });
        report_->add_hot_key(Qt::Key_F5, "Summary", [this] { show_summary(); });
        filter_tile_ = report_->add_hot_key(Qt::Key_F4, "Filter", [this] { toggle_filter(); });
        report_->add_print_key([this] { print(ui::Purpose::Print); });
        total_ = ui::value_label("Label5");
        report_->hot_keys().layout()->addWidget(total_);
        report_->add_button(ui::cmdmail, [this] { print(ui::Purpose::Mail); });
        report_->add_button(ui::cmdsms, [this] { send_sms(); })->setObjectName("Cmdsms1");
        report_->add_button(ui::cmdsetting, [this] { display_setting(); });
        report_->add_button(ui::cmdexcel, [this] { export_report(); });
        report_->add_button(ui::cmdexit, [this] { report_exit(); });
        report_->on_back([this] { report_exit(); });
    }

    void make_summary_form() {
        summary_form_ = add_form({"frmSummary", "Summary", Look::StockStatement, ui::Extent::Tall});
        summary_ = summary_form_->add(new ui::Grid<SummaryRow>("GRDSumm", summary_columns()), 1);
        summary_->jump_by_letter(0);
        summary_total_ = ui::value_label("lblSummary");
        summary_form_->hot_keys().layout()->addWidget(summary_total_);
        summary_form_->add_print_key(
            [this] { print_summary(session(), print_request(), summary_->rows(), this); });
        // Shares export_report() with the report form, which checks whether this form is visible
        // to choose the workbook.
        summary_form_->add_button(ui::cmdexcel, [this] { export_report(); });
        summary_form_->add_button(ui::cmdback, [this] { summary_form_->dismiss(); });
    }

    // The city or salesman list

    void city_continue() {
        auto& grid = cities_->grid();
        if (mode_ == Mode::Salesman) {
            if (grid.line_count() == 0)
                return;
            // With no current line the last one is taken; the empty list was ruled out above, so
            // the index is valid.
            const ui::TickRow* salesman = grid.current() ? grid.current() : &grid.at(grid.line_count() - 1);
            salesman_ = salesman->code;
            // One salesman's parties are not chosen by city, so the "City : " caption stays empty.
            city_choice_.clear();
            load_parties(salesman_party_list(session().db(), salesman_));
        } else {
            std::vector<int> chosen = cities_->ticked();
            city_choice_ = "All City";
            // Every city ticked, or none to tick, takes every customer, those of no city or of a place that
            // the list leaves out as well.
            if (chosen.size() == static_cast<std::size_t>(grid.line_count())) {
                // A null list of places means no restriction by place, unlike the pointer passed
                // below.
                load_parties(customer_list(session().db(), nullptr));
                show_form(party_form_);
                return;
            }
            // With nothing ticked, the current city, or the first if there is none, is ticked for
            // the user and its name goes into the headings. An empty list never gets here, since 0
            // ticked equals 0 lines above.
            if (chosen.empty()) {
                if (!grid.current())
                    grid.set_current_line(0);
                grid.current()->ticked = true;
                grid.refresh();
                chosen = {grid.current()->code};
                city_choice_ = grid.current()->name;
            }
            // The chosen codes are widened to the places under them before customers are looked
            // up.
            const std::vector<int> places = places_under(session().db(), chosen);
            load_parties(customer_list(session().db(), &places));
        }
        show_form(party_form_);
    }

    void load_parties(const std::vector<ListedParty>& parties) {
        // listed_ and the grid rows are always filled together, so each row's code can be found in
        // listed_ with at(). Previous parties must go first.
        listed_.clear();
        std::vector<ui::TickRow> rows;
        for (const ListedParty& party : parties) {
            rows.push_back(tick_row(party));
            // Customers start ticked and suppliers do not: continuing at once reports on all
            // listed customers, but only on the current supplier.
            rows.back().ticked = !suppliers();
            listed_[party.ledcode] = party;
        }
        parties_->set_rows(std::move(rows));
        // A new list starts with the print order column hidden, and the flag must agree with it
        // because it decides what Enter does in the grid.
        order_shown_ = false;
        parties_->grid().show_column(order_column, false);
        party_form_->band().set_captions(
            suppliers() ? std::vector<std::vector<ui::Caption>>{}
                        : std::vector<std::vector<ui::Caption>>{{{"City : ", city_choice_}}});
    }

    // The party list

    void party_exit() {
        // Suppliers have no earlier form to return to. Otherwise the city or salesman ticks are
        // cleared so that the next choice starts fresh.
        if (suppliers())
            return exit();
        cities_->tick_all(false);
        party_form_->dismiss();
    }

    /// The entries ticked, or the current one alone, which then heads the report; none when the list is
    /// empty.
    std::vector<ChosenParty> selection() {
        auto& grid = parties_->grid();
        // Cleared on each call, so that a name from an earlier single choice does not head the
        // next report.
        party_heading_.clear();
        std::vector<ChosenParty> chosen;
        for (ui::TickRow& row : grid.rows())
            if (row.ticked)
                chosen.push_back(chosen_of(row));
        if (chosen.empty() && grid.line_count() > 0) {
            const ui::TickRow& row = grid.current() ? *grid.current() : grid.at(grid.line_count() - 1);
            chosen.push_back(chosen_of(row));
            party_heading_ = row.name;
        }
        return chosen;
    }

    ChosenParty chosen_of(const ui::TickRow& row) const {
        // at() throws for a code that load_parties() did not put there. The order comes from the
        // row instead, so a value just typed takes effect before it is stored.
        const ListedParty& party = listed_.at(row.code);
        return {row.code, row.name, row.details.at(0), party.address1, row.details.at(1).toInt()};
    }

    void party_continue() {
        // The request is built anew each time, so fields not set here or below fall back to their
        // defaults. selection() has to read the ticks before they are cleared further down.
        request_ = {
            .as_on = as_on_->date(), .parties = selection(), .with_unadjusted = unadjusted_->isChecked()};
        if (request_.parties.empty())
            return;
        if (suppliers()) {
            outstanding_ = supplier_outstanding(session().year(), request_);
        } else {
            request_.report_on = report_on_->currentIndex() == 1 ? ReportOn::DueDate : ReportOn::BillDate;
            request_.due_after = due_after_->whole();
            // A hidden series box counts as 0, the value of "ALL". isVisible() is also false while
            // the form itself is hidden, so this has to be read before the report form takes over.
            request_.series = series_->isVisible() ? series_->value().toInt() : 0;
            if (mode_ == Mode::Salesman)
                request_.salesman = salesman_;
            // Stored before the report is computed, so the ledgers already hold the orders that
            // the request carries.
            save_changed_print_orders();
            outstanding_ = customer_outstanding(session().year(), request_);
        }
        for (ui::TickRow& row : parties_->grid().rows())
            row.ticked = false;
        parties_->grid().refresh();
        show_report();
        // The warning comes after the report is up, so the user sees it over the finished rows.
        if (!outstanding_.warning.isEmpty())
            session().prompter().show({outstanding_.warning, Icon::warning});
    }

    /// The print orders typed in the list that differ from the ledgers'.
    std::vector<std::pair<int, int>> changed_print_orders() const {
        std::map<int, int> changed;
        for (const ui::TickRow& row : parties_->grid().rows()) {
            const int order = row.details.at(1).toInt();
            // Compares with the order as loaded, for every party, ticked or not. Loaded as 5 and
            // typed as 7 gives a pair with 7; typed back to 5 it gives none.
            if (order != listed_.at(row.code).prn_order)
                changed[row.code] = order;
        }
        return {changed.begin(), changed.end()};
    }

    /// Stores them; the list then counts them as loaded.
    void save_changed_print_orders() {
        const auto changed = changed_print_orders();
        save_print_orders(session().db(), changed);
        // Without this the same orders would count as changed and be written again on the next
        // run.
        for (const auto& [ledcode, order] : changed)
            listed_.at(ledcode).prn_order = order;
    }

    // The report

    GridLayout layout() const {
        const auto& context = session().context();
        // Depends on request_, so it describes the last report asked for and has meaning only
        // after party_continue(). The due date option comes from a different setting for suppliers
        // than for customers, and cheques apply to suppliers alone.
        return {.suppliers = suppliers(),
                .several = request_.parties.size() > 1,
                .due_dates = suppliers() ? context.ask.due_dt_in_pur == 'Y' : context.ask.ask_pym_dt == 'Y',
                .cheques = suppliers() && context.ask.ask_pur_ddno == 'Y',
                .limits = {context.inf.out_prd1, context.inf.out_prd2, context.inf.out_prd3,
                           context.inf.out_prd4}};
    }

    QString as_on_text() const { return as_on_->text(); }

    void show_report() {
        report_->band().set_title(
            QString(suppliers() ? "Company Outstanding Report" : "Party Outstanding Report") +
            " As on :" + as_on_text());
        report_->band().set_captions(
            {{{"City : ", city_choice_},
              {"Company : ", party_heading_.isEmpty() ? "All Company" : party_heading_}}});
        // outstanding_ keeps its full set of rows beside the grid's, because the summary, messages
        // and workbooks start from them.
        grid_->set_rows(outstanding_.rows);
        show_detail();
        show_form(report_);
    }

    void show_detail() {
        // Resets everything show_filter() changes: the flag, the filter, the columns, the tile and
        // the total, which here covers the whole report again.
        filtered_ = false;
        grid_->set_filter({});
        set_columns(detail_columns(layout()));
        grid_->refresh();
        filter_tile_->set_description("Filter");
        total_->setText("Total Dues :" + total_picture.format(total_dues(outstanding_)));
    }

    void set_columns(ui::Columns<OutstandingRow> columns) {
        // Letters typed in the grid search the last column, so 9 columns give index 8. The size
        // has to be taken before the columns are moved away.
        const int search = static_cast<int>(columns.size()) - 1;
        grid_->set_columns(std::move(columns));
        grid_->jump_by_letter(search);
    }

    void show_filter(int days) {
        filtered_ = true;
        set_columns(filter_columns());
        // The limit itself is excluded: 30 days keeps a row at 31 and drops one at 30. Headings
        // stay whatever their days, so the remaining bills can still be told apart by party.
        grid_->set_filter(
            [days](const OutstandingRow& row) { return row.due_per > days || row.kind == RowKind::Heading; });
        Decimal total;
        // Adds up the rows that pass the filter, so it has to follow set_filter().
        for (const OutstandingRow& row : grid_->shown_rows())
            total += row.dues_amt;
        total_->setText("Rs. " + total_picture.trimmed(total));
        filter_tile_->set_description("Detail");
    }

    void toggle_filter() {
        // The same key leads back to the detail without asking for days again.
        if (filtered_)
            return show_detail();
        const std::optional<QString> days =
            session().prompter().input({.prompt = "Days...", .title = "Days Filter", .proposal = "0"});
        // A cancelled or blank answer leaves the report as it is, while "0" is a real limit that
        // keeps rows with more than 0 days.
        if (!days || days->trimmed().isEmpty())
            return;
        // A count beyond the largest is taken as the largest, which no bill reaches.
        constexpr int most_days = 999'999;
        // Clamping comes before to_int() so that the value fits an int: 1,500,000 becomes 999,999
        // and -2,000,000 becomes -999,999.
        show_filter(std::clamp<Decimal>(leading_number(*days), -most_days, most_days).to_int());
    }

    void open_document(const OutstandingRow& row) {
        if (row.sorc_id.isEmpty())
            return;
        // The key is copied so that finding the line again afterwards does not depend on row still
        // referring to the same data.
        const QString key = row.sorc_id;
        dispatch::switch_prog(session(), key, name() + ".frmCom_oust");
        grid_->select([&](const OutstandingRow& shown) { return shown.sorc_id == key; });
    }

    /// The reminders of what the grid shows; the SMS window opens only when there is someone to remind.
    void send_sms() {
        std::vector<SmsLine> lines =
            sms_list(session().db(), outstanding_.rows, grid_->shown_rows(), session().context().inf.out_msg);
        if (!lines.empty())
            frmsms(session(), std::move(lines), this);
    }

    void display_setting() {
        // These widths belong to the detail columns, so the filtered view, which has columns of
        // its own, is left alone.
        if (ui::frmdispsetting(*grid_) && !filtered_)
            grid_->set_column_widths({315, 108, 72, 135, 94, 94, 94, 94, 94});
    }

    void show_summary() {
        // Worked out afresh from the whole report at each opening, so a days filter on the grid
        // does not reduce it.
        summary_->set_rows(summary_of(outstanding_.rows));
        const auto& rows = summary_->rows();
        summary_total_->setText("Party : " + QString::number(rows.size()) +
                                " Rs.:" + total_picture.format(summary_total(rows)));
        open_over(summary_form_);
    }

    void report_exit() {
        // Returning to the party list starts a new choice: no ticks, the pointer on the first line
        // and the cursor in the search box.
        for (ui::TickRow& row : parties_->grid().rows())
            row.ticked = false;
        parties_->grid().refresh();
        parties_->grid().set_current_line(0);
        report_->dismiss();
        if (parties_->box())
            parties_->box()->setFocus();
    }

    SheetHeading sheet_heading() const {
        QString basis;
        // Only customers with a day count get this line; with 10 days on bill dates it reads "For
        // Bill Date After 10 Days". Otherwise it stays empty.
        if (!suppliers() && request_.due_after != 0)
            basis = "For " + report_on_->currentText() + " After " + QString::number(request_.due_after) +
                    " Days";
        return {suppliers(), as_on_text(), basis};
    }

    void export_report() {
        const ui::ExportFormat format = ui::frmexport(session(), this);
        if (format == ui::ExportFormat::None)
            return;
        // None and Excel are excluded by now, and purpose_of() is dereferenced unchecked, so any
        // format added later needs a purpose of its own.
        if (format != ui::ExportFormat::Excel)
            return print(*ui::purpose_of(format));
        // The visible form decides which workbook is written. The detail one takes all rows of the
        // report, including those a days filter hides.
        if (summary_form_->isVisible())
            ui::export_workbook(session(), summary_workbook(summary_->rows(), sheet_heading()), summary_stem,
                                ui::Protection::Password);
        else
            ui::export_workbook(session(), detail_workbook(outstanding_.rows, sheet_heading()),
                                detail_stem(suppliers()), ui::Protection::Password);
    }

    PrintRequest print_request() const {
        const GridLayout shown = layout();
        const auto& inf = session().context().inf;
        return {.suppliers = suppliers(),
                .several = shown.several,
                .due_dates = shown.due_dates,
                .limits = shown.limits,
                .as_on = as_on_text(),
                .subtitle = sheet_heading().basis,
                .city_choice = city_choice_,
                .party_name = shown.several ? QString() : request_.parties.front().ledname,
                .top_margin = inf.top_margin,
                .full_page = session().context().ac.full_page == 'Y'};
    }

    void print(ui::Purpose purpose) {
        // Built at the first print and then kept, so later prints and mails reuse the same dialog
        // object instead of a new one.
        if (!print_criteria_)
            print_criteria_ = std::make_unique<PrintCriteria>(session(), this, suppliers(), layout().cheques);
        // Both row sets are passed on: what the grid shows under its filter, and the complete
        // report.
        print_criteria_->deliver(purpose, print_request(), grid_->shown_rows(), outstanding_.rows);
    }

    Mode mode_;
    Form* city_form_ = nullptr;
    ui::TickList* cities_ = nullptr;
    Form* party_form_ = nullptr;
    ui::DateBox* as_on_ = nullptr;
    ui::ChoiceField* report_on_ = nullptr;
    ui::NumberField* due_after_ = nullptr;
    ui::ChoiceField* series_ = nullptr;
    ui::CheckField* unadjusted_ = nullptr;
    ui::TickList* parties_ = nullptr;
    Form* report_ = nullptr;
    ui::Grid<OutstandingRow>* grid_ = nullptr;
    ui::HotKey* filter_tile_ = nullptr;
    QLabel* total_ = nullptr;
    Form* summary_form_ = nullptr;
    ui::Grid<SummaryRow>* summary_ = nullptr;
    QLabel* summary_total_ = nullptr;
    std::unique_ptr<PrintCriteria> print_criteria_;

    // The parties as loaded, by ledcode; their prn_order mirrors the stored value and serves to
    // detect changes.
    std::map<int, ListedParty> listed_;
    int salesman_ = 0;
    QString city_choice_;
    // Empty unless the report was made for the current line without ticks; the heading then reads
    // "All Company".
    QString party_heading_;
    OutstandingRequest request_;
    // The result for request_; the two are read together when printing, so they should change
    // together.
    Outstanding outstanding_;
    bool filtered_ = false;
    bool order_shown_ = false;
};

} // namespace

void use_even_pitch(QWidget& grid) {
    QFont even = grid.font();
    even.setFamily("Courier New");
    // If the named font is not installed, the hint makes Qt look for another fixed-pitch one. Size
    // and weight stay, as only a copy of the grid's font is altered.
    even.setStyleHint(QFont::Monospace);
    grid.setFont(even);
}

void add_screens(dispatch::Screens& screens) {
    // One name serves suppliers, customers and salesmen alike; the arguments of the opening tell
    // them apart in mode_of().
    screens.add("frmCOM_OUST", ui::open<OutstandingWindow>);
    screens.add("FRMADV_RPT", open_advances);
    screens.add("FRMDUESDATE", open_due_dates);
}

} // namespace outstanding

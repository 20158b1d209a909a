/*
 * Runs the transporter report on screen: a criteria form with dates and two tick lists, and a
 * report form that switches between a detail list and a day-wise summary. The opening's first
 * argument fixes for the window's lifetime whether it shows purchases or sales. show_report turns
 * the criteria into rows_, from which the detail list, the summary, the totals and the Excel
 * sheets are filled. The F3 filter narrows the detail list, its totals and the printed rows, while
 * the summary and the Excel sheets take rows_ whole. Printing and mailing go through one output
 * dialog that is set up again for each run.
 */
#include "reports/transport/ui/transport_window.h"

#include "core/picture.h"
#include "dispatch/drill_down.h"
#include "dispatch/screens.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/hot_keys.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/output_dialog.h"
#include "framework/tick_list.h"
#include "framework/window.h"
#include "platform/workbook.h"
#include "reports/transport/transport_print.h"
#include "reports/transport/transport_report.h"
#include "session/session.h"
#include "session/year.h"

#include <QHBoxLayout>
#include <QLabel>

namespace reports::transport {

namespace {

constexpr ui::ButtonKind cmd_continue{"cmdContinue", "&Ok", "next", "Show Report", true};
constexpr ui::ButtonKind cmd_mail{"cmdMail", "&Mail", "mail", "Send Report Via Mail"};
constexpr ui::ButtonKind cmd_export{"cmdExport", "E&xport", "export", "Send This List To Excel"};

// The totals have room for more digits than the columns they add up: one more for freight and two
// more for the invoice value.
constexpr Picture freight_total_picture("9,99,999.99");
constexpr Picture value_total_picture("99,99,99,999.99");
constexpr Picture cases_total_picture("99,999.99");

/// The detail list's columns, by their place.
enum DetailColumn {
    // The order must be that of detail_columns(), because columns are shown, hidden and sorted by
    // these numbers. A column inserted in one place has to be inserted in the other.
    inv_date_column,
    rcv_date_column,
    invno_column,
    party_column,
    carrier_column,
    lr_no_column,
    lr_date_column,
    rd_per_no_column,
    vehicle_column,
    cases_column,
    freight_column,
    value_column,
    item_column,
    quantity_column,
};

/// The number of cases as a text that orders as the figure does, by which "No.of c/s" sorts.
QString cases_key(const TransportRow& row) {
    // Plain text would put "12" before "9". Here 9 and 12 cases become 900 and 1200, both raised
    // by the offset and padded to the same length, so comparing them as text compares the figures.
    // The offset also keeps a negative count above zero, where a minus sign would upset the order.
    // Multiplying by 100 loses nothing, as noofcase is rounded to two places.
    constexpr std::int64_t offset = 1'000'000'000'000'000;
    return QString::number((row.noofcase * 100).to_int64() + offset).rightJustified(20, u'0');
}

// Builds the columns in the order of DetailColumn. Each one reads a TransportRow member directly,
// so what it shows is what build_report left there. Freight, which stays 0, appears blank through
// BlankWhenZero.
ui::Columns<TransportRow> detail_columns() {
    using ui::Chars, ui::Sortable, ui::DateFormat, ui::HeadingTip, ui::BlankWhenZero;
    return {{"Inv.\nDate", &TransportRow::invsedt, Chars{6}, DateFormat{"dd/MM"}, Sortable},
            {"Rcv.\nDate", &TransportRow::invrcvdt, Chars{6}, DateFormat{"dd/MM"}, Sortable},
            {" Invoice No.", &TransportRow::invno, Chars{12}, Sortable},
            {" Party Name ", &TransportRow::ledname, Chars{28}, Sortable},
            {" Transporter Name", &TransportRow::carrier_nm, Chars{24}, Sortable},
            {" T.R.No.", &TransportRow::lr_no, Chars{10}, Sortable, HeadingTip{"Transport Number"}},
            {" T.R. Date", &TransportRow::lr_date, Chars{8}, DateFormat{"dd/MM"}, Sortable,
             HeadingTip{"Transportation Date "}},
            {" R.P.No.", &TransportRow::rd_per_no, Chars{10}, Sortable, HeadingTip{"Road Permit Number"}},
            {" Veh.No.", &TransportRow::vehicle_no, Chars{10}},
            // The cases sort as the number that the text begins with, a number's heading first ascending.
            {"No.of c/s", &TransportRow::no_of_case, Chars{9}, ui::AlignRight, Sortable,
             ui::SortKey<TransportRow>{cases_key}},
            {"Freight", &TransportRow::freight, Chars{9}, Picture("99,999.99"), BlankWhenZero, Sortable},
            {"Inv.Value", &TransportRow::invval, Chars{12}, Picture("99,99,999.99"), BlankWhenZero, Sortable},
            {"Product", &TransportRow::item_name, Chars{20}},
            {"Quantity", &TransportRow::quantity, Chars{9}, Picture("99,999.99"), BlankWhenZero}};
}

ui::Columns<DayRow> summary_columns() {
    using ui::Chars, ui::BlankWhenZero;
    // The date comes from shown_date() and not from the member, so that the documents without a
    // receipt date appear under "//".
    return {{"Date", &DayRow::shown_date, Chars{10}},
            {"No.of Inv.", &DayRow::no_of_inv, Chars{10}},
            {"Freight", &DayRow::freight, Chars{12}, Picture("9,99,999.99"), BlankWhenZero},
            {"Case Qnt.", &DayRow::case_qnt, Chars{12}, Picture("99,99,999.99"), BlankWhenZero}};
}

/// The caption of the F3 tile for each filter: it names what the next press lets through.
QString filter_caption(TrFilter filter) {
    // Must keep step with next_filter: the text given for a filter describes the filter that
    // follows it there.
    switch (filter) {
    case TrFilter::All: return "With Tr.No.";
    case TrFilter::WithTrNo: return "Without Tr.No.";
    case TrFilter::WithoutTrNo: return "All";
    }
    return {};
}

// Three presses lead back to the start: All, WithTrNo, WithoutTrNo, All.
TrFilter next_filter(TrFilter filter) {
    switch (filter) {
    case TrFilter::All: return TrFilter::WithTrNo;
    case TrFilter::WithTrNo: return TrFilter::WithoutTrNo;
    case TrFilter::WithoutTrNo: return TrFilter::All;
    }
    return TrFilter::All;
}

// The window with its two forms and the state they share. rows_ holds the last report built and
// filter_ the F3 choice; the list, totals and captions must be refreshed whenever one of them
// changes.
class TransportWindow : public ui::Window {
public:
    // kind_ is set before the body runs, because the layouts ask sales() to decide what to show.
    // The grids and total labels already exist by then through their member initializers. The
    // criteria form must be laid out before it can be shown.
    explicit TransportWindow(const dispatch::Opening& opening)
        : Window(opening), kind_(kind_of(opening.argument(0).text())) {
        lay_out_criteria();
        lay_out_report();
        lay_out_output();
        show_form(criteria_);
    }

private:
    bool sales() const { return kind_ == Kind::Sales; }

    // Builds the first form, fills its lists and wires the keys. The list keys work on
    // current_list_, which the enter handlers keep up to date.
    void lay_out_criteria() {
        criteria_ = add_form({"frmCriteria", "TRANSPORT REPORT", ui::Look::PurchaseRegister, ui::Extent::Card,
                              ui::Escape::PreviousField});
        auto* rows = criteria_->add(new ui::FieldRows);
        dates_ = rows->add("Date From", new ui::DateRange(ui::year_rules(session(), ui::TypedYear::MovedIn),
                                                          ui::RangeFill::Nothing));
        const Period year = session().context().period();
        // The boxes start with the whole year, so accepting the form unchanged reports on all of
        // it.
        dates_->set_dates(year.from, year.to);
        // criteria() tests for code 2, so these codes must not be renumbered alone. A sale bill
        // has one date, which serves as both, so the choice and its caption are hidden for sales.
        on_ = rows->beside("On", new ui::ChoiceField("cboOn", {{"Receiving Date", 1}, {"Invoice Date", 2}}));
        on_->setVisible(!sales());
        rows->caption_of(on_)->setVisible(!sales());

        const ui::SearchRules search{.length = 30, .wrap = true};
        parties_ = new ui::TickList(
            "Party", {.heading = "List of Party", .name_chars = 35, .detail_chars = {20}, .search = search});
        transporters_ = new ui::TickList(
            "Transport",
            {.heading = "List of Transporter", .name_chars = 30, .detail_chars = {10}, .search = search});
        auto* sides = new QHBoxLayout;
        sides->addWidget(parties_, 3);
        sides->addWidget(transporters_, 2);
        criteria_->body().addLayout(sides, 1);
        // Both lists get the same look: ticked rows in bold and room wanted for 16 lines.
        for (ui::TickList* list : {parties_, transporters_}) {
            list->grid().style_rows([](const ui::TickRow& row) { return ui::RowStyle{.bold = row.ticked}; });
            list->grid().set_lines_wanted(16);
        }
        fill_lists();

        ui::FieldChain& chain = criteria_->chain();
        // A to-date that is empty when the cursor leaves the from-date is filled by month_end from
        // the from-date. A to-date already entered is kept.
        chain.on_leave(dates_->from_box(), [this](ui::Leave) {
            if (dates_->from().isValid() && !dates_->to().isValid())
                dates_->to_box()->set_date(month_end(dates_->from()));
        });
        // Escape steps back a field on this form. The from-date is the first field, so there the
        // key leaves the window instead.
        chain.on_key(dates_->from_box(), QKeySequence(Qt::Key_Escape), [this] { exit(); });
        // With no current list, F12, Ctrl+A and F5 do nothing while the cursor is in a date box.
        for (ui::DateBox* box : {dates_->from_box(), dates_->to_box()})
            chain.on_enter(box, [this] { current_list_ = nullptr; });
        for (ui::TickList* list : {parties_, transporters_}) {
            // The list is captured by value, since the loop variable is gone when the handler
            // runs.
            chain.on_enter(list, [this, list] { current_list_ = list; });
            chain.on_key(list, QKeySequence("Ctrl+Return"), [this] { show_report(); });
            // Paging leaves the highlighted row where it is.
            for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown})
                chain.on_key(list, QKeySequence(key), [] {});
        }
        // The transporters are the last field of the form, so accepting there starts the report.
        transporters_->box()->on_accept([this] { show_report(); });
        // A double click ticks the row in either list (the list's own rule); on a party it also shows the
        // report. Enter in a list moves on.
        connect(&parties_->grid(), &ui::GridView::double_clicked, this,
                criteria_->guard([this] { show_report(); }));

        criteria_->add_hot_key(Qt::Key_F12, "(de)Select", [this] {
            if (!current_list_)
                return;
            current_list_->toggle_current();
            current_list_->box()->restart();
        });
        criteria_->add_hot_key(Qt::CTRL | Qt::Key_A, "Select All", [this] {
            if (current_list_)
                current_list_->tick_all(true);
        });
        // F5 clears ticks on this form and switches the view on the report form; the two actions
        // belong to separate forms.
        criteria_->add_hot_key(Qt::Key_F5, "Clear All", [this] {
            if (current_list_)
                current_list_->tick_all(false);
        });
        criteria_->add_button(cmd_continue, [this] { show_report(); });
        criteria_->add_button(ui::cmdexit, [this] { exit(); });
        criteria_->on_back([this] { exit(); });
    }

    // Loads both lists when the window is laid out. The code of each row is what ticked() later
    // hands to the criteria. A party and its alias carry the same code, so either row selects the
    // same ledger, and a code given twice makes no difference to an SQL IN.
    void fill_lists() {
        const Year year = session().year();
        std::vector<ui::TickRow> parties;
        for (const PartyEntry& entry : party_entries(year, kind_))
            parties.push_back({entry.ledcode, entry.name, {entry.city}});
        parties_->set_rows(std::move(parties));
        std::vector<ui::TickRow> transporters;
        // The count is padded so that the figures line up: 7 purchases give four blanks and "7
        // Inv". A transporter without purchases shows nothing.
        for (const TransporterEntry& entry : transporter_entries(year))
            transporters.push_back(
                {entry.carrier_cd,
                 entry.name,
                 {entry.invoices == 0 ? QString()
                                      : QString::number(entry.invoices).rightJustified(5) + " Inv"}});
        transporters_->set_rows(std::move(transporters));
    }

    // Builds the second form, on which the detail list and the summary share one place and take
    // turns being visible. It starts with the detail list; show_report fills it before opening it.
    void lay_out_report() {
        report_ = add_form({"frmReport", "Transporter Report", ui::Look::PurchaseRegister, ui::Extent::Full});
        report_->add(detail_, 1);
        // The four columns of the summary need no more than half the width.
        summary_box_ = report_->add(ui::side_by_side({summary_, nullptr}), 1);
        summary_box_->hide();
        // Sales rows repeat the bill date as the receipt date and carry no product or quantity, so
        // these three columns would tell nothing new.
        detail_->show_column(rcv_date_column, !sales());
        detail_->show_column(item_column, !sales());
        detail_->show_column(quantity_column, !sales());
        // A company that records vehicles sees them.
        detail_->show_column(vehicle_column, session().context().ask.ask_vehicle_in_pur == 'Y');
        detail_->on_activate([this](const TransportRow& row) { open_document(row); });
        summary_->on_activate([this](const DayRow&) {
            if (const TransportRow* row = detail_->current())
                open_document(*row);
        });

        auto* totals = report_->add(new ui::FieldRows);
        totals->add("Purchase :", count_);
        totals->beside("Freight :", freight_);
        totals->beside("Invoice Value :", value_);
        totals->beside("No of Case :", cases_);

        // The caption is built from the same filter that filter_ starts with. Whoever changes
        // filter_ must also set the caption again, as show_report and next_filter_shown do.
        filter_key_ =
            report_->add_hot_key(Qt::Key_F3, filter_caption(TrFilter::All), [this] { next_filter_shown(); });
        view_key_ = report_->add_hot_key(Qt::Key_F5, "Summary", [this] { switch_view(); });
        report_->add_print_key([this] { print(ui::Purpose::Print); });
        report_->add_button(cmd_mail, [this] { print(ui::Purpose::Mail); });
        report_->add_button(cmd_export, [this] { export_report(); });
        report_->add_button(ui::cmdback, [this] { report_->dismiss(); });
    }

    // Creates the dialog once, with the heading field that print() fills before each run and reads
    // back while printing.
    void lay_out_output() {
        output_ =
            std::make_unique<ui::OutputDialog>(session(),
                                               ui::OutputSpec{.name = "FRMPRINTCriteria",
                                                              .title = "Printing Criteria",
                                                              .look = ui::Look::PurchaseRegister,
                                                              .files = {"TRAN_RPT", "TRAN_RPT", "TRAN_RPT"},
                                                              .arrow_keys = true,
                                                              .heading_in_session = true,
                                                              .click_picks_column_first = true},
                                               this);
        auto* rows = output_->add_criteria(new ui::FieldRows);
        heading_ = rows->add("Heading :", new ui::TextField("txtHeading", 25));
    }

    // Collects the form's entries for build_report. An empty date box gives an invalid date, for
    // which build_report takes that end of the financial year. The date choice is ignored for
    // sales, where its field is hidden.
    Criteria criteria() const {
        return {.kind = kind_,
                .from = dates_->from(),
                .to = dates_->to(),
                .by_invoice_date = !sales() && on_->code() == 2,
                .parties = parties_->ticked(),
                .transporters = transporters_->ticked()};
    }

    /// Builds the report afresh; a failed read is told and the criteria stay.
    void show_report() {
        // The read fills a local vector, so that after a failure rows_ and the lists still hold
        // the previous report.
        std::vector<TransportRow> rows;
        if (!guarded(session(), [&] { rows = build_report(session().year(), criteria()); }))
            return;
        rows_ = std::move(rows);
        // A new report starts unfiltered. The member, the F3 caption and the grid's filter are
        // reset together, or the totals would describe other rows than the list shows.
        filter_ = TrFilter::All;
        filter_key_->set_description(filter_caption(filter_));
        detail_->set_filter({});
        detail_->set_rows(rows_);
        // Undoes any column sorting left from the previous report.
        detail_->sort_by(ui::SortOrder{inv_date_column});
        summary_->set_rows(day_summary(rows_));
        show_detail();
        show_totals();
        open_over(report_);
        detail_->setFocus();
    }

    // Adds up rows_ through filter_ and does not ask the grid, so filter_ has to be set before the
    // call.
    void show_totals() {
        const Totals totals = totals_of(rows_, filter_);
        // Neither the count nor the cases are held to the widths of their pictures.
        count_->setText(QString::number(totals.count));
        freight_->setText(freight_total_picture.trimmed(totals.freight));
        value_->setText(value_total_picture.trimmed(totals.invval));
        cases_->setText(cases_total_picture.in_full(totals.cases).trimmed());
    }

    // Moves to the next filter and brings caption, list and totals along. With 10 documents, 7 of
    // them with a T.R. number, the count goes from 10 to 7, then 3, then 10 again.
    void next_filter_shown() {
        filter_ = next_filter(filter_);
        filter_key_->set_description(filter_caption(filter_));
        // The filter is copied into the lambda, so the grid's test does not depend on later
        // changes of the member.
        detail_->set_filter([filter = filter_](const TransportRow& row) { return passes(filter, row); });
        // The row that was current may have been filtered out, so the list starts again at its
        // top.
        detail_->set_current_line(0);
        show_totals();
    }

    // Leaves the focus to the callers. The F5 caption names the view that the next press brings
    // up.
    void show_detail() {
        summary_box_->hide();
        detail_->show();
        view_key_->set_description("Summary");
    }

    void switch_view() {
        // Visibility of the detail list is the only record of the current view, so no separate
        // flag has to be kept in step.
        if (detail_->isVisible()) {
            detail_->hide();
            summary_box_->show();
            summary_->setFocus();
            view_key_->set_description("Detail");
            return;
        }
        // Coming back from the summary restores the order by invoice date but keeps the F3 filter.
        detail_->sort_by(ui::SortOrder{inv_date_column});
        show_detail();
        detail_->setFocus();
    }

    void open_document(const TransportRow& row) {
        // A pno of 0 is no document key, so such a row opens nothing.
        if (row.pno != 0)
            dispatch::switch_prog(session(), row.document_key(kind_), name() + ".frmReport");
    }

    // Uses the text of the boxes, so the printed period reads just as it does on the form.
    QString period_text() const {
        return "From :" + dates_->from_box()->text() + "  To :" + dates_->to_box()->text();
    }

    // Serves print, mail and the export formats other than Excel. It takes its rows from the
    // detail list, with filter and sorting applied, even when the summary is on view.
    void print(ui::Purpose purpose) {
        // Each run starts from the session's heading, replacing what was left in the field by the
        // run before.
        heading_->setText(session().context().ac.jrnl_reg_head.trimmed());
        // The columns are read again for each run and narrowed to those the company's settings
        // allow. line_width is handed over as a function, so that the width can be worked out for
        // whatever columns are ticked.
        output_->set_columns(offered_columns(report_columns(session().db()), session().context()),
                             line_width);
        const std::vector<TransportRow> shown = detail_->shown_rows();
        // The lambda refers to the local `shown`, so it must not be called after print() has
        // returned. Heading and columns are read inside it, which picks up what was changed in the
        // dialog.
        output_->run(purpose, [&](platform::Printout& out) {
            session().set_report_heading(heading_->text().trimmed());
            print_report(out, shown, output_->columns(),
                         {.kind = kind_, .heading = heading_->text(), .period = period_text()});
            return true;
        });
    }

    // Excel gets a sheet of the view on screen, built from rows_ and so without the F3 filter.
    // Another format that stands for an output purpose goes through print(); without a purpose
    // nothing happens.
    void export_report() {
        const ui::ExportFormat format = ui::frmexport(session(), this);
        if (format == ui::ExportFormat::Excel) {
            const QString period = dates_->from_box()->text() + " to " + dates_->to_box()->text();
            ui::export_workbook(session(),
                                summary_box_->isVisible() ? summary_workbook(day_summary(rows_), period)
                                                          : detail_workbook(rows_, period),
                                "TRANSPORT REPORT");
        } else if (const auto purpose = ui::purpose_of(format))
            print(*purpose);
    }

    // Constant, because the column layout, the party list and the document keys all depend on it.
    const Kind kind_;
    ui::Form* criteria_ = nullptr;
    ui::Form* report_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    ui::ChoiceField* on_ = nullptr;
    ui::TickList* parties_ = nullptr;
    ui::TickList* transporters_ = nullptr;
    // The tick list entered last, or null after a date box was entered; the hot keys test it
    // before use.
    ui::TickList* current_list_ = nullptr;
    // Created here so that lay_out_report can place the grids and labels at once.
    ui::Grid<TransportRow>* detail_ = new ui::Grid<TransportRow>("grdReport", detail_columns());
    ui::Grid<DayRow>* summary_ = new ui::Grid<DayRow>("GrdSummary", summary_columns());
    QWidget* summary_box_ = nullptr;
    QLabel* count_ = ui::value_label("lblCount");
    QLabel* freight_ = ui::value_label("lblFreight");
    QLabel* value_ = ui::value_label("lblTotVal");
    QLabel* cases_ = ui::value_label("lblNoofcase");
    ui::HotKey* filter_key_ = nullptr;
    ui::HotKey* view_key_ = nullptr;
    ui::TextField* heading_ = nullptr;
    std::unique_ptr<ui::OutputDialog> output_;
    // The last report as built, before any F3 filter.
    std::vector<TransportRow> rows_;
    TrFilter filter_ = TrFilter::All;
};

} // namespace

// One screen name serves both reports; the argument it is opened with decides between purchases
// and sales.
void add_screens(dispatch::Screens& screens) { screens.add("frmcarrier_rpt", ui::open<TransportWindow>); }

} // namespace reports::transport

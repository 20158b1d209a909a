/*
 * Shows the result of a run in one of six grids that share the form, with a band of totals above
 * the commands. show_run takes over the Run, resets the view and draws it; show_data picks the
 * grid from the report type, day_view_ and the caption of the summary button, and follow_filter
 * then decides which movement columns stay. A new condition arrives through take_filter, which
 * changes run_ and draws again. Find, drill-down and the day summary work on the movement grid,
 * while printing and export start from run_.
 */
#include "stockreports/goods_ledger/ui/ledger_form.h"

#include "core/text.h"
#include "dispatch/drill_down.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/output_dialog.h"
#include "framework/window.h"
#include "session/colours.h"
#include "session/report_columns.h"
#include "session/session.h"
#include "stockreports/goods_ledger/ui/side_forms.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace goods_ledger {

using namespace ui;

namespace {

constexpr Picture amount_picture{"9999999.99"};
constexpr Picture mrp_picture{"99999.99"};
constexpr Picture percent_picture{"9999.99"};
constexpr Picture amount3_picture{"9999999.999"};
/// The display-setting widths of the first twelve columns, in characters.
constexpr std::array<double, 12> setting_widths = {8, 9, 15, 12, 9, 9, 11, 10, 35, 10, 10, 8};
constexpr double pixels_per_character = 8.5;

// These are the reports whose movements can be summed by day. On the others F5 changes no view.
bool has_day_summary(ReportType type) {
    return type == ReportType::GoodsLedger || type == ReportType::FreeLedger ||
           type == ReportType::BreakageLedger;
}

/// The width of a stock quantity column.
Chars quantity_width(int decimals) { return Chars{7 + (decimals > 0 ? decimals + 1 : 0)}; }

// A quantity takes 7 characters and, with decimals, room for the point and the digits: 0 decimals
// give 7, 3 decimals give 11.
template <class Row>
Column<Row> quantity_column(const char* heading, Decimal Row::*member, int decimals) {
    return {heading, member, quantity_width(decimals), quantity_picture(decimals), BlankWhenZero};
}

QString percent_text(Decimal value) { return value == 0 ? QString() : percent_picture.format(value) + "%"; }

// A whole discount is shown without decimals and any other with two, so 5 ends in "5%" and 12.5 in
// "12.50%". Zero leaves the cell empty.
QString discount_text(Decimal value) {
    if (value == 0)
        return {};
    return (value == value.round(0) ? Picture("99999").format(value) : Picture("99999.99").format(value)) +
           "%";
}

QString address_text(const Movement& row) {
    // The comma stands only between two parts that are both there: "Hill Road" and "Pune" give
    // "Hill Road,Pune", and a city alone stands without one.
    const QString address = row.address.trimmed(), city = row.city_name.trimmed();
    return address + (!address.isEmpty() && !city.isEmpty() ? "," : "") + city;
}

/// How wide a column of numbers is, a vehicle's engine or chassis number or a party's drug licences: as its
/// longest number in view, and never narrower than `least`.
Chars number_width(const std::vector<Movement>& rows, QString Movement::*number, qsizetype least = 9) {
    // Numbers of 11 and 17 characters give a width of 17. With no rows, or only blank numbers, the
    // width stays at `least`.
    qsizetype longest = least;
    for (const Movement& row : rows)
        longest = std::max(longest, (row.*number).trimmed().size());
    return Chars{static_cast<int>(longest)};
}

Columns<Movement> movement_columns(int decimals, ReportType type, const std::vector<Movement>& in_view = {}) {
    using M = Movement;
    // Here ledname is shown as the product, where the item ledger below shows it as the party.
    // This is the only one of the three layouts with sortable columns. follow_filter counts on the
    // batch being column 4.
    if (type == ReportType::PartySalePurchase)
        return {{" Date", &M::tdate, Chars{8}, Sortable},
                {"Nature", &M::tran_nat, Chars{9}, Sortable},
                {" Document\n Number", &M::doc_no, Chars{15}, AlignLeft, Sortable},
                {" Name of The Product", &M::ledname, Chars{30}, Sortable, ui::Squeezed},
                {" Batch", &M::batch, Chars{12}, Sortable},
                quantity_column("Received\nQuantity", &M::pur_qty, decimals),
                quantity_column("Issued\nQuantity", &M::iss_qty, decimals),
                {" Amount", &M::amount, Chars{10}, amount_picture},
                {" Rate", &M::pur_price, Chars{10}, amount_picture},
                {" Deal", &M::deal, Chars{10}},
                {" Disc.", [](const M& row) { return discount_text(row.discount); }, Chars{8}, AlignRight}};
    // follow_filter addresses this layout by position: type 0, doctor 3, party 4, address 5,
    // licence 6, batch 9 and expiry 10. A column added or moved here must be followed there.
    if (type == ReportType::PrescriptionRegister || type == ReportType::CategoryReport)
        return {{"Type", &M::tran_nat, Chars{4}},
                {" Date", &M::tdate, Chars{8}},
                {"Doc.No.", &M::doc_no, Chars{9}},
                {"Name of The Doctor", &M::doc_name, Chars{20}},
                {"Name of The Party", &M::ledname, Chars{28}, ui::Squeezed},
                {"Address of The Party", address_text, Chars{20}, ui::Squeezed},
                {"D.L.No.", &M::dlno, number_width(in_view, &M::dlno, 10), ui::Squeezed},
                {"Name of The Product", &M::item_name, Chars{25}, ui::Squeezed},
                quantity_column(" Quantity", &M::quantity, decimals),
                {" Batch", &M::batch, Chars{12}},
                {"Exp.Dt", &M::exp_dt, Chars{7}},
                {" Manufacturer", &M::mfg_name, Chars{25}}};
    // The positions matter here as well: nature 1, batch 3, M.R.P. 4, engine 5, chassis 6,
    // received 7, issued 8, balance 9, party 11 and godown 15 are shown or hidden by number in
    // follow_filter. The columns are always built in full, so that those numbers hold.
    return {{" Date", &M::tdate, Chars{8}},
            {"Nature", &M::tran_nat, Chars{9}},
            {" Document\n Number", &M::doc_no, Chars{15}, AlignLeft},
            {" Batch", &M::batch, Chars{12}},
            {" M.R.P.", &M::mrp, Chars{8}, mrp_picture},
            {" Engine No", &M::engine_no, number_width(in_view, &M::engine_no)},
            {" Chasis No", &M::chasis_no, number_width(in_view, &M::chasis_no)},
            quantity_column("Received\nQuantity", &M::pur_qty, decimals),
            quantity_column("Issued\nQuantity", &M::iss_qty, decimals),
            quantity_column(" Balance", &M::balance, decimals),
            {" Amount", &M::amount, Chars{10}, amount_picture},
            {" Name of The Party", &M::ledname, Chars{30}, AlignLeft, ui::Squeezed},
            {" Rate", &M::pur_price, Chars{10}, amount_picture},
            {" Deal", &M::deal, Chars{10}, AlignRight},
            {" Disc.", &M::disc_scm, Chars{12}, AlignRight},
            {"Godown", &M::godown_nm, Chars{6}}};
}

Columns<RegisterRow> register_columns(int decimals, bool mines) {
    using R = RegisterRow;
    // A row without show_date is a total, and the words take the place of its date.
    const auto date = [](const R& row) { return row.show_date ? dmy_short(row.date) : QString("Total:-"); };
    if (mines)
        return {{" Date", date, Chars{8}},
                quantity_column(" Opening", &R::opening, decimals),
                quantity_column(" Received", &R::received, decimals),
                quantity_column(" Total", &R::total, decimals),
                {" Party Name", &R::ledname, Chars{25}},
                {"Challan",
                 [](const R& row) { return row.chal_cnt == 0 ? QString() : QString::number(row.chal_cnt); },
                 Chars{7}, AlignRight},
                quantity_column(" Sale", &R::sale, decimals),
                quantity_column(" Closing", &R::closing, decimals),
                {" Amount", &R::amount, quantity_width(decimals), amount3_picture, BlankWhenZero}};
    return {{" Date", date, Chars{8}},
            quantity_column(" Opening", &R::opening, decimals),
            quantity_column(" Received", &R::received, decimals),
            quantity_column(" Total", &R::total, decimals),
            quantity_column(" Sale", &R::sale, decimals),
            quantity_column(" Stk.In", &R::stk_in, decimals),
            quantity_column(" Stk.Out", &R::stk_out, decimals),
            quantity_column(" Closing", &R::closing, decimals)};
}

Columns<TrackingRow> tracking_columns() {
    using T = TrackingRow;
    // The returned function holds its own copy of the member pointer, so it goes on working inside
    // the column after this function has ended.
    const auto compared = [](Decimal T::*member) {
        return [member](const T& row) { return percent_text(row.*member); };
    };
    // Each term is followed by its change, which puts the changes in the even columns 2 to 12.
    // add_grids colours them by that rule, so a new term must come as a pair.
    return {{" Date", &T::tdate, Chars{8}},
            {" Deal", &T::deal, Chars{9}},
            {" Comp.", compared(&T::deal_cmp), Chars{8}, AlignRight},
            {"Discount", &T::dis, Chars{7}, Picture("9999.99"), BlankWhenZero},
            {" Comp.", compared(&T::dis_cmp), Chars{8}, AlignRight},
            {" Rate", &T::rate, Chars{8}, Picture("99999.99"), BlankWhenZero},
            {" Comp.", compared(&T::rate_cmp), Chars{8}, AlignRight},
            {" L.Cost", &T::lcost, Chars{8}, Picture("99999.99"), BlankWhenZero},
            {" Comp.", compared(&T::lcost_cmp), Chars{8}, AlignRight},
            {"MRP", &T::mrp, Chars{8}, Picture("99999.99"), BlankWhenZero},
            {" Comp.", compared(&T::mrp_cmp), Chars{8}, AlignRight},
            {"Oth.Char.", &T::oth, Chars{9}, Picture("999999.99"), BlankWhenZero},
            {" Comp.", compared(&T::oth_cmp), Chars{8}, AlignRight},
            {" Party", &T::ledname, Chars{35}}};
}

Columns<PartySummary> summary_columns(int decimals) {
    using P = PartySummary;
    const Chars width{10 + (decimals > 0 ? decimals + 1 : 0)};
    static constexpr std::array<const char*, 7> patterns = {
        "9999999999",      "9999999999.9",     "9999999999.99",    "9999999999.999",
        "9999999999.9999", "9999999999.99999", "9999999999.999999"};
    // The clamp keeps the index inside the seven patterns: 2 picks the one with two decimals, and
    // 8 picks the last, with six, where at() would otherwise throw.
    const Picture picture(patterns.at(static_cast<std::size_t>(std::clamp(decimals, 0, 6))));
    return {{"Nature", &P::tran_nat, Chars{10}, Sortable},
            {" Name of The Product", &P::ledname, Chars{30}, Sortable},
            {" No.of Records",
             [](const P& row) { return pad_left(QString::number(row.no_of_rec), 5) + " Records"; }, Chars{13},
             Sortable},
            {"Received\nQuantity", &P::pur_qty, width, picture, BlankWhenZero, Sortable},
            {"Issued\nQuantity", &P::iss_qty, width, picture, BlankWhenZero, Sortable}};
}

// The quantities are shown with three decimals whatever the run's stock decimals are. show_data
// hides column 1, the packing, by its number.
Columns<FreeLedgerRow> free_ledger_columns() {
    using F = FreeLedgerRow;
    const Picture picture("99999999.999");
    return {{" Product", &F::item_name, Chars{30}},
            {" Packing", &F::packing, Chars{15}},
            {" Pur.Qty.", &F::pur_qty, Chars{12}, picture, BlankWhenZero},
            {" Iss.Qty.", &F::iss_qty, Chars{12}, picture, BlankWhenZero},
            {" Balance", &F::balance, Chars{12}, picture, BlankWhenZero}};
}

Columns<DaySummaryRow> day_columns(int decimals) {
    using D = DaySummaryRow;
    const Picture quantity = quantity_picture(decimals);
    return {{" Date", &D::tdate, Chars{8}},
            {"Nature", &D::tran_nat, Chars{9}},
            {" Rec.Qty", &D::pur_qty, Chars{15}, quantity, BlankWhenZero},
            {" Iss.Qty", &D::iss_qty, Chars{15}, quantity, BlankWhenZero},
            {" Balance", &D::balance, Chars{15}, quantity, BlankWhenZero},
            {" Amount", &D::amount, Chars{15}, amount_picture}};
}

} // namespace

// The order counts: the find form takes a reference to the movement grid, so add_grids must have
// run, and the statistics form must exist before its Back button is added. leave_ is called only
// if it has been set, so Back does nothing until then.
LedgerForm::LedgerForm(Window& window)
    : Form(window.session(), {"frmLedger", "Goods Ledger", Look::StockStatement, Extent::Full}),
      window_(window) {
    add_grids();
    add_band();
    description_ = add(new QLabel);
    description_->setObjectName("Label2");
    add_commands();
    filter_ = window.adopt(new FilterForm(session(), [this](const Filter& filter) { take_filter(filter); }));
    find_ = window.adopt(new FindForm(session(), *movements_));
    add_statistics();
    statistics_->add_button({"cmdExit", "&Back", "back"}, [this] { statistics_->dismiss(); });
    on_back([this] {
        if (leave_)
            leave_();
    });
}

// output_ holds an OutputDialog made with make_unique, and deleting it needs the complete type,
// which is included above.
LedgerForm::~LedgerForm() = default;

// The six grids stand in the same place, and show_data leaves one of them unhidden. The tracking
// and free ledger grids get their columns here for good; the others get theirs with the rows,
// because their layout depends on the run's decimals or type.
void LedgerForm::add_grids() {
    movements_ = add(new Grid<Movement>("grdLedger", {}), 1);
    day_grid_ = add(new Grid<DaySummaryRow>("grdDaySummary", {}), 1);
    registers_ = add(new Grid<RegisterRow>("grdRegister", {}), 1);
    tracking_ = add(new Grid<TrackingRow>("grdTracking", tracking_columns()), 1);
    summary_ = add(new Grid<PartySummary>("grdPartySummary", {}), 1);
    free_ledger_ = add(new Grid<FreeLedgerRow>("grdFreeLedger", free_ledger_columns()), 1);
    movements_->on_activate([this](const Movement& row) { drill_down(row); });
    // Receipts take the grid's first colour and every other row the second, as the colour settings give them.
    const QColor first = scheme().grid.back;
    const QColor second = from_stored(session().colours().rpt_back.grd_2_stk_stmt);
    // The two colours are captured by value because the styling functions outlive this method. A
    // later change of the colour settings therefore does not reach these grids.
    const auto by_nature = [first, second](char nature) {
        return RowStyle{.back = nature == nature::receipt ? first : second};
    };
    movements_->style_rows([by_nature](const Movement& row) { return by_nature(row.nature); });
    day_grid_->style_rows([by_nature](const DaySummaryRow& row) { return by_nature(row.nature); });
    // Registers have no nature to go by, so 'A' and 'B' merely pick between the two colours: dated
    // rows pass 'A' and total rows 'B'.
    registers_->style_rows(
        [by_nature](const RegisterRow& row) { return by_nature(row.show_date ? 'A' : 'B'); });
    // The even columns from 2 to 12 are the changes in per cent, which are set off from the terms
    // they belong to.
    tracking_->style_cells([by_nature](const TrackingRow&, int column) {
        return by_nature(column >= 2 && column <= 12 && column % 2 == 0 ? 'B' : 'A');
    });
}

void LedgerForm::add_band() {
    band_ = add(new QWidget);
    band_->setObjectName("Container1");
    auto* grid = new QGridLayout(band_);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(1);
    // Each entry is a column of the band: the caption, then the name of the label for the
    // quantity, then the name of the label for the value.
    const std::array<std::array<const char*, 3>, 5> cells = {{{"O.B.", "lblOpening", "lblOpeningValue"},
                                                              {"Receipt", "lblReceipt", "lblReceiptValue"},
                                                              {"Sold", "lblSold", "lblSaleValue"},
                                                              {"Issued", "lblIssued", ""},
                                                              {"Balance", "lblBalance", ""}}};
    for (int at = 0; at < static_cast<int>(cells.size()); ++at) {
        for (int line = 0; line < 3; ++line) {
            const char* text = cells[static_cast<std::size_t>(at)][static_cast<std::size_t>(line)];
            auto* label = new QLabel(line == 0 ? text : "");
            // A caption's name is made from its text without the dots, so "O.B." becomes
            // lblHeadOB. write_band looks the labels up by these names, so a caption or name
            // changed here must be changed there too.
            label->setObjectName(line == 0 ? QString("lblHead") + QString(text).remove('.') : QString(text));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (line == 0) {
                QFont font = label->font();
                font.setBold(true);
                label->setFont(font);
            }
            grid->addWidget(label, line, at);
            band_labels_[label->objectName()] = label;
        }
    }
    // The empty column after the last one takes up the spare width, which keeps the five cells
    // together at the left.
    grid->setColumnStretch(static_cast<int>(cells.size()), 1);
}

void LedgerForm::add_commands() {
    find_tile_ = add_hot_key(QKeySequence("Ctrl+F"), "Find", [this] { open_find(); });
    summary_tile_ = add_hot_key(Qt::Key_F5, "Summary", [this] { day_summary(); });
    print_tile_ = add_print_key([this] { print(Purpose::Print); });
    add_button({"CMDSEND", "&Mail", "mail", "Send Report Via Mail"}, [this] { print(Purpose::Mail); });
    filter_button_ = add_button({"CmdFilter", "Fi&lter", "filter", "Filter on Date, Batch, Party"},
                                [this] { open_filter(); });
    summary_button_ =
        add_button({"CmdSummary", "Summ.", "", "Show  Summary (i.e. No.of Pur.Inv./Sale Bill etc)"},
                   [this] { statistics(); });
    add_button(cmdsetting, [this] { display_setting(); });
    add_button({"CmdExcel", "E&xport", "export", "Export to Excel /PDF/Image/Text Formats"},
               [this] { export_report(); });
    add_button({"CMDEXIT", "&Back", "back"}, [this] { back(); });
}

Period LedgerForm::year() const { return session().context().period(); }

// The rows come from the movement grid, with its filter and order, even while the day summary is
// the grid on screen. Printing a day summary relies on this.
std::vector<Movement> LedgerForm::rows_in_view() const { return movements_->shown_rows(); }

void LedgerForm::show_run(Run run) {
    // run_ is replaced first, since the methods called below read it. The view flag and both
    // captions go back as well, because they are state: show_data, statistics and day_summary
    // decide by them, and a "Detail" left from the last run would open the new one in the wrong
    // view.
    run_ = std::move(run);
    day_view_ = false;
    summary_tile_->set_description("Summary");
    summary_button_->setText("Summ.");
    const ReportType type = run_.request.type;
    band_->setHidden(type == ReportType::PurchaseTracking || type == ReportType::PartySalePurchase ||
                     type == ReportType::CompanyFreeLedger || type == ReportType::PrescriptionRegister ||
                     type == ReportType::CategoryReport);
    summary_button_->setHidden(type == ReportType::CompanyFreeLedger);
    filter_button_->setHidden(type == ReportType::CompanyFreeLedger);
    // The party's report is not printed on paper. The tile is disabled here, and print() turns the
    // same purpose away itself.
    print_tile_->setEnabled(type != ReportType::PartySalePurchase);
    description_->clear();
    set_headings();
    show_data();
    write_band();
}

void LedgerForm::set_headings() {
    const YearSettings& settings = session().context();
    const ListRow& row = run_.chosen;
    band().set_title(window_title(run_.request.type));
    std::vector<std::vector<Caption>> lines;
    switch (run_.request.type) {
    case ReportType::PartySalePurchase:
        lines.push_back({{"Name of The Party : ", row.item_name.trimmed()}});
        if (!row.city_name.trimmed().isEmpty())
            lines.push_back({{"Address : ", row.city_name.trimmed()}});
        break;
    case ReportType::CompanyFreeLedger:
        lines.push_back({{"Company Name : ", row.item_name.trimmed()}});
        break;
    case ReportType::PrescriptionRegister:
    case ReportType::CategoryReport: lines.push_back({{"Category : ", row.item_name.trimmed()}}); break;
    default: {
        // The code goes before the name only where products are searched by code and this one has
        // a code, as in "A12, Soap"; otherwise the name stands alone.
        const bool by_code = searches_by_code(settings) && !row.prod_code.trimmed().isEmpty();
        lines.push_back(
            {{"Name of The Product : ",
              by_code ? row.prod_code.trimmed() + ", " + row.item_name.trimmed() : row.item_name.trimmed()}});
        // A row that stands for a whole company has no single pack size or manufacturer to
        // caption, so both lines are left out for it.
        if (!row.packsize.trimmed().isEmpty() && !row.is_company())
            lines.push_back({{"PackSize : ", row.packsize.trimmed()}});
        if (!row.comp_name.trimmed().isEmpty() && !row.is_company()) {
            const QString label = settings.ac.company_label.trimmed();
            lines.push_back(
                {{(label.isEmpty() ? QString("Company") : label) + " : ", row.comp_name.trimmed()}});
        }
    }
    }
    band().set_captions(lines);
}

// isHidden gives the right answer even before the form is on screen, as on the first show_run,
// when isVisible would be false for each grid.
GridView& LedgerForm::grid_in_view() const {
    for (GridView* grid : std::initializer_list<GridView*>{movements_, day_grid_, registers_, tracking_,
                                                           summary_, free_ledger_})
        if (!grid->isHidden())
            return *grid;
    return *movements_;
}

void LedgerForm::show_data() {
    const ReportType type = run_.request.type;
    const int decimals = run_.stock_decimals;
    GridView* shown = movements_;
    // The report type is tested before day_view_, so a report with a grid of its own shows that
    // grid whatever the flag says.
    if (type == ReportType::StockRegister || type == ReportType::MinesRegister) {
        registers_->set_columns(register_columns(decimals, type == ReportType::MinesRegister));
        registers_->set_rows(run_.registers);
        shown = registers_;
    } else if (type == ReportType::PurchaseTracking) {
        tracking_->set_rows(run_.tracking);
        shown = tracking_;
    } else if (type == ReportType::CompanyFreeLedger) {
        free_ledger_->set_rows(run_.free_ledger);
        free_ledger_->show_column(1, session().context().ask.ask_prod_pack == 'Y');
        shown = free_ledger_;
    } else if (type == ReportType::PartySalePurchase && summary_button_->text().startsWith("Detail")) {
        summary_->set_columns(summary_columns(decimals));
        // The nature, the product and the number of records stay in place while the quantities
        // scroll.
        summary_->set_frozen_columns(3);
        summary_->set_rows(run_.summary);
        shown = summary_;
    } else if (day_view_) {
        // days_ was filled by day_summary when the view was switched; it is not worked out again
        // here.
        day_grid_->set_columns(day_columns(decimals));
        day_grid_->set_rows(days_);
        shown = day_grid_;
    } else {
        const Period whole = year();
        // The widths of the licence, engine and chassis columns are measured on the rows in view
        // only, so a long number that the condition leaves out does not widen them.
        movements_->set_columns(movement_columns(decimals, type, run_.rows_in_view(whole)));
        // The date, nature and number stay in view while the rest scrolls sideways; the prescription and
        // category views keep none.
        const bool by_patient =
            type == ReportType::PrescriptionRegister || type == ReportType::CategoryReport;
        movements_->set_frozen_columns(by_patient ? 0 : 3);
        // The grid receives all the rows of the run and its filter hides those outside the
        // condition. The filter reads run_ through `this`, so it goes by the condition that run_
        // holds when it is asked. follow_filter comes after set_columns because it addresses the
        // new columns by number.
        movements_->set_rows(run_.rows);
        movements_->set_filter([this, whole](const Movement& row) { return run_.in_view(row, whole); });
        follow_filter();
    }
    // This leaves exactly one grid unhidden, which grid_in_view and open_find depend on.
    for (GridView* grid : std::initializer_list<GridView*>{movements_, day_grid_, registers_, tracking_,
                                                           summary_, free_ledger_})
        grid->setVisible(grid == shown);
    shown->setFocus();
}

/// The columns that the conditions in force, and the company's options, leave in view.
void LedgerForm::follow_filter() {
    const ReportType type = run_.request.type;
    const YearSettings& settings = session().context();
    const int ask_batch = settings.ask.ask_batch;
    // An ask_batch of 1, or a batch_nat that is not blank, hides the batch in each report. An
    // ask_batch of 2 shows it only for an item whose own batch flag is 'Y', or in the three
    // reports tested here, which are not tied to one item. Other values show it.
    const bool batches =
        ask_batch != 1 && settings.ac.batch_nat.trimmed().isEmpty() &&
        (ask_batch != 2 || run_.chosen.batch == 'Y' || type == ReportType::PartySalePurchase ||
         type == ReportType::PrescriptionRegister || type == ReportType::CategoryReport);
    if (type == ReportType::PartySalePurchase) {
        movements_->show_column(4, batches);
        return;
    }
    if (type == ReportType::PrescriptionRegister || type == ReportType::CategoryReport) {
        const SalePurchase choice = run_.request.sale_purchase;
        const bool prescription = type == ReportType::PrescriptionRegister;
        // The type column tells sales from purchases, so it is needed only when both are listed.
        movements_->show_column(0, choice == SalePurchase::Both);
        movements_->show_column(3, prescription && choice != SalePurchase::PurchaseOnly);
        movements_->show_column(6, !prescription);
        movements_->show_column(9, batches);
        movements_->show_column(10, settings.ask.ask_expiry != 1);
        // On a prescription register the name is "Patient" for sales alone and "Patient/Party" for
        // both sides. Purchases alone, and the category report throughout, say "Party".
        const QString who = !prescription || choice == SalePurchase::PurchaseOnly ? "Party"
                            : choice == SalePurchase::Both                        ? "Patient/Party"
                                                                                  : "Patient";
        movements_->set_heading(4, "Name of The " + who);
        movements_->set_heading(5, "Address of The " + who);
        return;
    }
    const Filter& filter = run_.filter;
    const QString nature = filter.nature.toUpper();
    movements_->show_column(3, batches);
    movements_->show_column(4, settings.ask.ask_mrp == 'Y');
    movements_->show_column(5, run_.vehicle);
    movements_->show_column(6, run_.vehicle);
    movements_->show_column(15, settings.ask.ask_godown == 'Y');
    // Under a condition on one nature the column would repeat itself, so it stays only without
    // such a condition or for "SALE&PURCHASE".
    movements_->show_column(1, !filter.has_nature() || nature == "SALE&PURCHASE");
    // A condition on sales leaves nothing received to show, and one on purchases nothing issued.
    // "SALE&PURCHASE" contains both words and would hide both columns, which is why it is excepted
    // in each test.
    movements_->show_column(7,
                            !(filter.has_nature() && nature.contains("SALE") && nature != "SALE&PURCHASE"));
    movements_->show_column(
        8, !(filter.has_nature() && nature.contains("PURCHASE") && nature != "SALE&PURCHASE"));
    // A balance means something only over the item's whole movement, so it goes as soon as a party
    // or a nature narrows the rows.
    movements_->show_column(9, !filter.has_party() && !filter.has_nature());
    movements_->show_column(11, !filter.has_party());
}

void LedgerForm::write_band() {
    const BandTexts texts = band_texts(run_.totals);
    band_labels_["lblOpening"]->setText(texts.opening);
    band_labels_["lblOpeningValue"]->setText(texts.opening_value);
    band_labels_["lblReceipt"]->setText(texts.receipt);
    band_labels_["lblReceiptValue"]->setText(texts.receipt_value);
    // An estimate is written behind the sold quantity rather than added to it: 10 sold and 2 on
    // estimate read "10 + 2".
    band_labels_["lblSold"]->setText(texts.sold + (texts.estimate.isEmpty() ? "" : " + " + texts.estimate));
    band_labels_["lblSaleValue"]->setText(texts.sale_value);
    band_labels_["lblIssued"]->setText(texts.issued);
    band_labels_["lblBalance"]->setText(texts.balance);
    // Under a party's condition the rows are that party's alone, so no stock stands before or after them;
    // the opening's value goes with its caption.
    const bool party = run_.filter.has_party();
    for (const char* name : {"lblHeadOB", "lblOpening", "lblOpeningValue", "lblHeadBalance", "lblBalance"})
        band_labels_.at(name)->setHidden(party);
}

void LedgerForm::drill_down(const Movement& row) {
    // The first letter of the key must be P, S or R for the row to open anything. The test for an
    // empty key has to come first, since front() may not be called on an empty string.
    const QString key = row.src_rec.trimmed();
    if (key.isEmpty() || !QString("PSR").contains(key.front()))
        return;
    dispatch::switch_prog(session(), key, window_.name());
}

void LedgerForm::display_setting() {
    GridView& grid = grid_in_view();
    if (!frmdispsetting(grid))
        return;
    std::vector<int> widths;
    // The fixed widths go by position, whichever grid is in view, and stop at the shorter of the
    // two lists: the free ledger's five columns take the first five. Adding 0.5 rounds to whole
    // pixels, so 9 characters make 76.5 and become 77.
    for (int column = 0; column < std::min<int>(grid.column_count(), setting_widths.size()); ++column)
        widths.push_back(
            static_cast<int>(setting_widths[static_cast<std::size_t>(column)] * pixels_per_character + 0.5));
    grid.set_column_widths(widths);
}

void LedgerForm::add_statistics() {
    statistics_ = window_.add_form({"frmStatistics", "Summary", Look::StockStatement});
    // One fixed line of headings over a list without its own, both in one fixed-pitch font, so that each
    // heading stands over its column.
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    const QFont screen = theme().text_font();
    // Qt gives a pixel size of -1 for a font that was set in points, and then the point size is
    // copied instead.
    if (screen.pixelSize() > 0)
        fixed.setPixelSize(screen.pixelSize());
    else
        fixed.setPointSizeF(screen.pointSizeF());
    auto* heading = statistics_->add(new QLabel("Nature     No.of Doc.   Quantity        Amount   "));
    heading->setObjectName("lblStatHeading");
    heading->setFont(fixed);
    statistics_grid_ = statistics_->add(
        new Grid<StatisticsRow>("lstStat",
                                {{"", &StatisticsRow::nature, Chars{10}},
                                 {"", &StatisticsRow::documents, Chars{10}},
                                 {"", &StatisticsRow::quantity, Chars{12}, Picture("999999999.99")},
                                 {"", &StatisticsRow::amount, Chars{16}, Picture("999,99,99,999.99")}}),
        1);
    statistics_grid_->look_like_list();
    statistics_grid_->setFont(fixed);
    // The hint is taken after the font is set, so the heading is never squeezed below its width in
    // that font and keeps its columns.
    heading->setMinimumWidth(heading->sizeHint().width());
}

// The button has two uses. For a party's report it switches between movements and summary, and its
// caption is the only record of which one is shown. For the other reports that have it, it opens
// the statistics form over this one.
void LedgerForm::statistics() {
    if (run_.request.type == ReportType::PurchaseTracking)
        return;
    if (run_.request.type == ReportType::PartySalePurchase) {
        const bool to_summary = summary_button_->text().toUpper().startsWith("SUMM");
        // show_data looks for "Detail" at the start of this text, so the caption must be set
        // before the call. Both "Summ." and "Summ" count as the way to the summary.
        summary_button_->setText(to_summary ? "Detail" : "Summ");
        show_data();
        return;
    }
    // The figures are made from run_.rows, not from the rows that the grid shows. The namespace is
    // spelled out because this method hides the function of the same name.
    statistics_grid_->set_rows(goods_ledger::statistics(run_.rows));
    // The last line is highlighted, and the test keeps an empty list from being given line -1.
    if (statistics_grid_->line_count() > 0)
        statistics_grid_->set_current_line(statistics_grid_->line_count() - 1);
    window_.open_over(statistics_);
}

void LedgerForm::day_summary() {
    if (run_.request.type == ReportType::PurchaseTracking)
        return;
    // The caption names the view that the key leads to, so "Summary" means that the movements are
    // on screen now. It flips even for a report without a day summary, which then returns before
    // its view changes.
    const bool to_summary = summary_tile_->description().compare("Summary", Qt::CaseInsensitive) == 0;
    summary_tile_->set_description(to_summary ? "Detail" : "Summary");
    if (!has_day_summary(run_.request.type))
        return;
    day_view_ = to_summary;
    // The days are summed from the movements in view at this moment, condition included, and must
    // be ready before show_data puts them in the grid. take_filter leaves the day view, so days
    // summed under an earlier condition are not shown under a new one.
    if (to_summary)
        days_ = goods_ledger::day_summary(rows_in_view());
    show_data();
}

void LedgerForm::open_filter() {
    const ReportType type = run_.request.type;
    if (type == ReportType::PurchaseTracking || type == ReportType::PartySalePurchase ||
        type == ReportType::CompanyFreeLedger)
        return;
    // The form is filled from the current run before it opens.
    filter_->start(run_);
    window_.open_over(filter_);
}

void LedgerForm::take_filter(const Filter& filter) {
    // run_ is changed first because the description, the grid and the band below are all drawn for
    // the new condition. The view returns to the movements at the same time.
    apply_filter(session().year(), run_, filter);
    if (run_.request.type == ReportType::CompanyFreeLedger)
        run_.free_ledger = company_free_ledger(session().db(), run_.rows);
    description_->setText(filter.description(year()));
    day_view_ = false;
    summary_tile_->set_description("Summary");
    show_data();
    write_band();
}

void LedgerForm::open_find() {
    const ReportType type = run_.request.type;
    // Find searches the movement grid, so it opens only while that grid is the one shown. The
    // registers and the free ledger are caught by the last test.
    if (type == ReportType::PurchaseTracking || type == ReportType::PartySalePurchase || day_view_ ||
        movements_->isHidden())
        return;
    window_.open_over(find_);
    find_->start();
}

namespace {

/// The width of the day summary's lines, which leave out the columns that a day does not have.
int day_summary_width(const ReportColumns& columns) {
    // The columns are thinned out in a copy, as the dialog's own list must stay whole for the
    // detailed print.
    ReportColumns printed = columns;
    std::erase_if(printed, [](const ReportColumn& column) { return !in_day_summary(column.fldname); });
    return printed_line_width(printed);
}

} // namespace

void LedgerForm::print(Purpose purpose) {
    const YearSettings& settings = session().context();
    const ReportType type = run_.request.type;
    // Only paper is refused for a party's report; mail and the other purposes go on.
    if (purpose == Purpose::Print && type == ReportType::PartySalePurchase)
        return;
    // The dialog is made at the first use and kept for the later ones, while its columns are
    // loaded afresh on each call.
    if (!output_)
        output_ = std::make_unique<OutputDialog>(session(),
                                                 OutputSpec{.name = "frmReportCriteria",
                                                            .title = "Report Criteria",
                                                            .files = {"GOOD_LED", "GOOD_LED", "GOOD_LED"},
                                                            .arrow_keys = true},
                                                 this);
    ReportColumns columns = load_report_columns(session().db(), prog_name(type), default_columns(type));
    // Columns that the settings or the run leave without content are dropped before the dialog
    // offers them: the batch or expiry when its setting is 1, and the engine and chassis numbers
    // unless the run is for a vehicle.
    std::erase_if(columns, [&](const ReportColumn& column) {
        return (column.fldname == "BATCH" && settings.ask.ask_batch == 1) ||
               (column.fldname == "EXP_DT" && settings.ask.ask_expiry == 1) ||
               ((column.fldname == "ENGINE_NO" || column.fldname == "CHASIS_NO") && !run_.vehicle);
    });
    // The style, size and orientation are proposed for the lines as printed, each column behind a blank or
    // a bar, so that the last column stays within the page.
    output_->set_columns(columns, day_view_ ? day_summary_width : printed_line_width);
    // The company free ledger shows its sums by item and prints the movements that it sums, which no grid
    // of the window holds.
    const std::vector<Movement> rows =
        type == ReportType::CompanyFreeLedger ? run_.rows_in_view(year()) : rows_in_view();
    output_->run(purpose, [&](platform::Printout& out) {
        // The pointer to the days is what makes this a day summary; null means the movements
        // themselves. The callback refers to local variables, so it may be used only during this
        // call of run.
        ShownReport shown = shown_report(run_, settings, rows, day_view_ ? &days_ : nullptr);
        // The columns are read from the dialog inside the callback, so they carry the choices made
        // in it. The test for an empty list must come before front().
        shown.bar_before_first = !output_->columns().empty() && !output_->columns().front().print_this;
        print_ledger(out, shown, printed_columns(output_->columns(), figure_columns()));
        return true;
    });
}

void LedgerForm::export_report() {
    // None comes back when no format was chosen, and nothing is written then.
    const ExportFormat format = frmexport(session(), this);
    if (format == ExportFormat::None)
        return;
    // A format that has a purpose is produced by the same path as a print. The remaining formats
    // become a workbook, which is built from run_ and not from the grid; purchase tracking has
    // none and stops at the test below.
    if (const std::optional<Purpose> purpose = purpose_of(format))
        return print(*purpose);
    const ReportType type = run_.request.type;
    if (type == ReportType::PurchaseTracking)
        return;
    const Sheet sheet = workbook_of(run_, session().context());
    export_workbook(session(), sheet.book, sheet.file);
}

} // namespace goods_ledger

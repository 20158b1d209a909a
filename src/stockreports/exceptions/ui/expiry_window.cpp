/*
 * Shows batches near or past their expiry, grouped, and lets the user print, export, write off or
 * send them to the scroll list. A first form collects day limits, and show_list() opens the second
 * form for those limits or for expired products. From there rebuild() turns the fields into
 * criteria, reads the batches into list_data_ and hands copies to the detail and summary grids.
 * Ticks and sorting live in the detail grid's rows, while printing and export work from
 * list_data_. A write-off ends in another rebuild(), so the list shows the stock that is left.
 */
#include "stockreports/exceptions/ui/expiry_window.h"

#include "core/picture.h"
#include "db/error.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/output_dialog.h"
#include "framework/picker.h"
#include "framework/window.h"
#include "lookups/refresh.h"
#include "session/reminders.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"
#include "stockreports/exceptions/expiry_output.h"
#include "stockreports/exceptions/self_breakage.h"

#include <QHBoxLayout>
#include <QLabel>

namespace stockreports {

using namespace ui;

namespace {

/// A line of the limits.
struct LimitLine {
    // Counts from 1 and is given by add_limit().
    int sno = 0;
    // 0 marks a line that has not been filled in.
    int ndays = 0;
};

constexpr Picture row_amount{"99,99,999.99"};
constexpr Picture total_amount{"99,99,99,999.99"};
constexpr ButtonKind show_button{"cmdOk", "&Ok", "next", "Show Report"};
constexpr ButtonKind expired_button{"cmdExpired", "Show &Expired Products", "next"};
constexpr ButtonKind clear_button{"cmdRefresh", "", "refresh", "Clear the limits"};
constexpr ButtonKind write_off_button{"cmdSelfDamage", "&Self Damange >>", ""};
constexpr ButtonKind scroll_button{"cmdScroll", "Scroll List>>", "", "Send to Scroll List"};
constexpr ButtonKind export_button{"cmdExport", "E&xport", "export"};
// The position, from 0, of the last column in detail_columns(); adding a column before it moves
// this number and the cases of key_of().
constexpr int tick_column = 12;

// The second and last columns are fixed words around the number, so each line reads as a sentence.
// The days stand in column 2, the one make_criteria() makes editable.
Columns<LimitLine> limit_columns() {
    return {{"", &LimitLine::sno, Chars{3}},
            {"", [](const LimitLine&) { return QString("Expiry Day Limit : "); }, Chars{20}},
            {"", &LimitLine::ndays, Chars{5}},
            {"", [](const LimitLine&) { return QString("Days"); }, Chars{5}}};
}

/// A company of the pick list, under its name or its alias.

/// What a sortable heading orders the batches of each group by.
using SortKey = std::function<QString(const ExpiryRow&)>;

QString padded(Decimal number, int width) { return number.text(2).rightJustified(width); }

Columns<ExpiryRow> detail_columns() {
    using Row = ExpiryRow;
    // Wraps a field so that its cell is empty on heading and total rows, where a stock, date or
    // day count would otherwise show a meaningless default. std::invoke accepts a member pointer
    // as well as a function.
    const auto on_batch = [](auto source) {
        return [source](const Row& row) -> Cell {
            return row.is_batch() ? to_cell(std::invoke(source, row)) : Cell{};
        };
    };
    return {{" Product Name ", &Row::particular, Chars{25}},
            {" Packing ", &Row::packsize, Chars{10}},
            {" Company", &Row::mfg, Chars{10}},
            {" Stock", on_batch(&Row::stock), Chars{6}, AlignRight},
            {"Total", on_batch(&Row::tot_stock), Chars{8}, AlignRight},
            {" Batch", [](const Row& row) { return row.batch.left(10); }, Chars{12}},
            {" Expiry ", on_batch(&Row::exp_mn_dt), Chars{7}},
            {"DaysLeft", on_batch(&Row::day_remain), Chars{7}, AlignRight},
            {" Invoice No", [](const Row& row) { return row.invno.left(12); }, Chars{15}},
            {" Inv.Dt.", on_batch(&Row::invsedt), Chars{8}},
            {" Purchase From", &Row::ledname, Chars{30}},
            {" Amount", &Row::amount, Chars{12}, row_amount, BlankWhenZero},
            {" ", &Row::ticked, Chars{3}}};
}

Columns<ExpiryRow> summary_columns() {
    return {{" Particular ", &ExpiryRow::particular, Chars{25}},
            {" Amount", &ExpiryRow::amount, Chars{15}, total_amount}};
}

/// The key that each heading orders by within a group; none for a heading that does not sort.
SortKey key_of(int column) {
    using Row = ExpiryRow;
    // The separator \x01 sorts below the blank and the printable characters, so a name comes
    // before longer names that begin with it: ABC before ABC D, whatever the pack sizes are.
    const auto then = [](const Row& row) { return row.particular + '\x01' + row.packsize; };
    switch (column) {
    case 0:
        return [=](const Row& row) { return then(row) + QString::number(row.day_remain).rightJustified(6); };
    case 2: return [=](const Row& row) { return row.mfg + '\x01' + then(row); };
    // Rounded and set to a fixed width, so that a stock of 12 comes before 100; as plain text 100
    // would come first.
    case 3: return [=](const Row& row) { return row.stock.round().text().rightJustified(5) + then(row); };
    case 4: return [=](const Row& row) { return row.tot_stock.text().rightJustified(6) + then(row); };
    case 5: return [=](const Row& row) { return row.batch + '\x01' + row.particular; };
    case 6: return [=](const Row& row) { return row.exp_mn_dt + '\x01' + row.particular; };
    case 7:
        return [=](const Row& row) {
            return QString::number(row.day_remain).rightJustified(6) + row.particular;
        };
    case 8: return [=](const Row& row) { return row.invno + '\x01' + row.particular; };
    // Year first makes text order the same as date order: 3 December 2023 becomes 20231203 and
    // precedes 20240102.
    case 9: return [=](const Row& row) { return row.invsedt.toString("yyyyMMdd") + row.particular; };
    case 10: return [=](const Row& row) { return row.ledname + '\x01' + row.particular; };
    case 11: return [=](const Row& row) { return padded(row.amount, 10) + row.particular; };
    // An empty function tells click_heading() that the column does not sort, as with the packing
    // in column 1.
    default: return {};
    }
}

class ExpiryWindow : public Window {
public:
    // Both forms are built first, because read_companies() fills the picker from make_list() and
    // clear_limits() fills the grid from make_criteria().
    explicit ExpiryWindow(const dispatch::Opening& opening) : Window(opening) {
        make_criteria();
        make_list();
        read_companies();
        clear_limits();
    }

private:
    void make_criteria() {
        criteria_ = add_form({"FrmExpiry_rpt", "Expiry Report", Look::PurchaseRegister});
        limits_ = criteria_->add(new Grid<LimitLine>("grdLimits", limit_columns()), 1);
        limits_->set_lines_wanted(6);
        auto* field = new NumberField("txtLimit", {.digits = 4, .places = 0});
        // The first function loads the line's days into the field when editing starts; the second
        // stores them when it ends.
        limits_->edit_column(
            2, field,
            [field](const LimitLine& line) {
                field->set_value(line.ndays);
                return true;
            },
            [this, field](LimitLine& line) {
                line.ndays = field->value().to_int();
                // Filling in the last line adds an empty one below, so there is a free line to go
                // on with. add_limit() may move the rows in memory, so line must not be used after
                // it.
                if (line.ndays != 0 && &line == &limits_->rows().back())
                    add_limit();
                return true;
            });
        limits_->on_activate([this](const LimitLine& line) { enter_on_limit(line); });
        criteria_->add_button(show_button, [this] { show_by_limits(); });
        criteria_->add_button(expired_button, [this] { show_list(true); });
        criteria_->add_button(clear_button, [this] { clear_limits(); });
        criteria_->add_button(cmdexit, [this] { exit(); });
        // Going back climbs one limit at a time and leaves the window only from the first line.
        criteria_->on_back([this] {
            if (limits_->current_line() > 0)
                return limits_->move_current(-1);
            exit();
        });
    }

    void make_list() {
        list_ = add_form({"frmExpiryReport", "Expiry Report", Look::PurchaseRegister, Extent::Full});
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel("As On :"));
        // Starts from the year's usual date rules and changes a few for this field alone.
        DateRules rules = year_rules(session());
        rules.outside_text = "Date is Out of Financial Year";
        rules.down_confirms = true;
        rules.on_entry = session().context().inf.lastdate;
        rules.four_digit_year = true;
        as_on_ = new DateBox("txtEDate", rules);
        top->addWidget(as_on_);
        weekday_ = value_label("lblDay");
        top->addWidget(weekday_);
        top->addSpacing(30);
        top->addWidget(new QLabel("Company Name :"));
        company_ = new Picker("txtItem", {.length = 30, .page = 26}, {.name_chars = 30, .detail_chars = {8}});
        company_->take_when_empty();
        top->addWidget(company_);
        top->addStretch();
        list_->body().addLayout(top);
        // Leaving the date or the company reads the list again. The comma expression then yields
        // true, so the check itself does not hold the user in the field.
        list_->chain().check(as_on_, [this](Leave) { return rebuild(), true; });
        list_->chain().check(company_, [this](Leave) { return rebuild(), true; });
        // Follows the text as it is typed; the weekday is blank while the text is no valid date,
        // and English whatever the system's language.
        connect(as_on_, &QLineEdit::textChanged, list_, [this] {
            weekday_->setText(as_on_->date().isValid()
                                  ? QLocale(QLocale::English).dayName(as_on_->date().dayOfWeek())
                                  : QString());
        });

        detail_ = list_->add(new Grid<ExpiryRow>("grdExpiry", detail_columns()), 1);
        detail_->set_display({.frozen_columns = 2});
        detail_->jump_by_letter(0);
        detail_->style_rows([this](const ExpiryRow& row) { return style_of(row); });
        detail_->on_tick([this](ExpiryRow& row, int) {
            row.ticked = !row.ticked;
            detail_->refresh();
        });
        detail_->on_heading([this](int column) { return click_heading(column); });
        summary_ = list_->add(new Grid<ExpiryRow>("grdSummary", summary_columns()), 1);
        // Detail and summary share one place in the form and only one is visible at a time,
        // beginning with the detail.
        summary_->hide();
        footer_ = list_->add(value_label("lblTotal"));

        view_tile_ = list_->add_hot_key(Qt::Key_F3, "Summary", [this] { switch_view(); });
        list_->add_print_key([this] { output(Purpose::Print); });
        list_->add_button(write_off_button, [this] { write_off_ticked(); });
        list_->add_button(scroll_button, [this] { send_to_ticker(); });
        list_->add_button(cmdmail, [this] { output(Purpose::Mail); });
        list_->add_button(export_button, [this] { export_list(); });
        list_->add_button(cmdback, [this] { back(); });
        list_->on_back([this] { back(); });
    }

    RowStyle style_of(const ExpiryRow& row) const {
        if (row.is_batch())
            return {};
        return {.kind =
                    row.priority == ExpiryRowKind::Heading ? RowStyle::GroupHeading : RowStyle::GroupTotal};
    }

    void read_companies() {
        std::vector<PickRow> companies;
        for (const CompanyName& company : company_names(session().db()))
            companies.push_back({company.item_code, company.name, {company.packsize}});
        company_->set_rows(std::move(companies));
    }

    void add_limit() {
        // The new line is numbered one past the present count, 3 after two lines, and its days
        // stay at 0.
        limits_->rows().push_back({static_cast<int>(limits_->rows().size()) + 1});
        limits_->refresh();
    }

    void clear_limits() {
        // The grid is emptied and given one blank line at once, since the limits are entered into
        // existing lines and the edit above takes the last row without testing for an empty list.
        limits_->set_rows({});
        add_limit();
        limits_->setFocus();
    }

    bool has_limits() const {
        return std::ranges::any_of(limits_->rows(), [](const LimitLine& line) { return line.ndays != 0; });
    }

    // Enter on an empty line means the limits are complete: after 30 and 60, Enter on the blank
    // third line shows the report. With no limit entered at all it does nothing.
    void enter_on_limit(const LimitLine& line) {
        if (line.ndays == 0) {
            if (has_limits())
                show_by_limits();
            return;
        }
        // The line to move to has to exist first, so one is added when the last line is current.
        if (limits_->current_line() + 1 == limits_->line_count())
            add_limit();
        limits_->move_current(1);
    }

    void show_by_limits() {
        // Takes over a number still being typed, which has_limits() would otherwise not see.
        limits_->finish_edit();
        if (!has_limits()) {
            session().prompter().stop("Must Specify at least one Limit");
            limits_->setFocus();
            return;
        }
        show_list(false);
    }

    void show_list(bool expired) {
        // Set before rebuild(), because criteria() reads it to choose between expired products and
        // the day limits.
        expired_ = expired;
        as_on_->set_date(session().context().inf.currdate);
        show_form(list_);
        rebuild();
        detail_->setFocus();
    }

    ExpiryCriteria criteria() const {
        ExpiryCriteria criteria{.expired = expired_,
                                .as_on = as_on_->date(),
                                .company = company_->code(),
                                .side = session().side()};
        // Each line is passed on, blank ones as 0, in the order of the grid.
        for (const LimitLine& line : limits_->rows())
            criteria.limits.push_back(line.ndays);
        // Without a picked row the company is set to 0, whatever code the picker holds.
        if (!company_->row())
            criteria.company = 0;
        return criteria;
    }

    // Counts the filled limits for the printout and the workbook, leaving out the blank line at
    // the end.
    int limits_above_zero() const {
        return static_cast<int>(
            std::ranges::count_if(limits_->rows(), [](const LimitLine& line) { return line.ndays > 0; }));
    }

    /// A failed read leaves the list empty, and says why.
    void rebuild() {
        // Emptied first, so that neither an invalid date nor a failed read leaves the batches of
        // an earlier date on view.
        list_data_ = {};
        try {
            if (as_on_->date().isValid())
                list_data_ = expiring_batches(session().db(), criteria());
        } catch (const db::Error&) {
            show_rows();
            // Passed on after the empty list is shown, so whoever called learns of the failure;
            // code after rebuild() in the caller does not run then.
            throw;
        }
        show_rows();
    }

    void show_rows() {
        // The grids get copies. Sorting or ticking changes the grid's rows and leaves list_data_
        // in the order it was read, and each call here drops the ticks and the chosen order.
        detail_->set_rows(list_data_.rows);
        summary_->set_rows(list_data_.groups);
        footer_->setText("TOTAL :" + QString::number(list_data_.count) +
                         " PRODUCTS OF RS. :" + total_amount.format(list_data_.total));
    }

    void switch_view() {
        // Read before either grid changes, since the visible grid is the only record of which view
        // is on.
        const bool to_summary = detail_->isVisible();
        detail_->setVisible(!to_summary);
        summary_->setVisible(to_summary);
        // The key is labelled with the view it leads to, not the one on show.
        view_tile_->set_description(to_summary ? "Detail" : "Summary");
        (to_summary ? static_cast<GridView*>(summary_) : detail_)->setFocus();
    }

    bool click_heading(int column) {
        if (column == tick_column) {
            // One ticked batch is enough for the click to clear all ticks; only with none ticked
            // does it tick every batch. With 1 of 40 ticked, the first click clears it and the
            // second ticks all 40. Heading and total rows end up without a tick either way.
            const bool any = std::ranges::any_of(
                detail_->rows(), [](const ExpiryRow& row) { return row.is_batch() && row.ticked; });
            for (ExpiryRow& row : detail_->rows())
                row.ticked = !any && row.is_batch();
            detail_->refresh();
            return true;
        }
        const SortKey key = key_of(column);
        if (!key)
            return true;
        // A second click on the same heading reverses the order, and another heading starts
        // ascending. This has to be worked out before sorted_by_ takes the new column.
        descending_ = column == sorted_by_ && !descending_;
        sorted_by_ = column;
        std::vector<ExpiryRow>& rows = detail_->rows();
        // A total row carries a position one higher than its group, so 1 is taken off: a total at
        // 3 belongs with the rows at 2. Without this it would sort into the next group.
        const auto group = [](const ExpiryRow& row) {
            return row.priority == ExpiryRowKind::Total ? row.pos_in_dim - 1 : row.pos_in_dim;
        };
        // The group and the kind of row are compared first and are not reversed, so headings and
        // totals keep their places and only rows of one kind within a group change order.
        std::ranges::stable_sort(rows, [&](const ExpiryRow& a, const ExpiryRow& b) {
            const auto place_a = std::tuple(group(a), static_cast<int>(a.priority));
            const auto place_b = std::tuple(group(b), static_cast<int>(b.priority));
            if (place_a != place_b)
                return place_a < place_b;
            // Descending swaps the two sides instead of negating the result, so equal keys still
            // compare as equal, which the sort requires.
            return descending_ ? key(b) < key(a) : key(a) < key(b);
        });
        detail_->refresh();
        return true;
    }

    void back() {
        // No column matches -1, so the first heading clicked on the next visit sorts ascending.
        sorted_by_ = -1;
        list_->dismiss();
        limits_->setFocus();
    }

    ShownExpiry shown() const {
        // Uses the data as last read, with the company's name left empty when none is picked.
        return {list_data_, as_on_->date(), company_->row() ? company_->row()->name : QString(),
                limits_above_zero()};
    }

    void write_off_ticked() {
        std::optional<WriteOff> done;
        try {
            // Takes the grid's rows, not list_data_, because only they carry the user's ticks.
            done = write_off(session().year(), detail_->rows());
        } catch (const std::exception& error) {
            session().prompter().stop(QString::fromUtf8(error.what()) + "\nNothing has been written off.");
            return;
        }
        // No result means that no batch row was ticked, which is told apart from a failure,
        // reported above.
        if (!done)
            return session().prompter().stop("Nothing To Transfer");
        session().create_master();
        // The stored stock is lowered already, so the item lists are read anew rather than told of the
        // change.
        lookups::stock_corrected(session());
        // A write-off can make a note for each branch, so each one is announced: batches of two
        // branches give two signals.
        for (const WrittenNote& note : done->notes)
            emit session().document_changed({.kind = 'R', .number = note.return_no});
        // Comes after the write-off is stored, so the batches appear with their lowered stock and
        // without ticks.
        rebuild();
        session().prompter().notice("DONE");
    }

    void send_to_ticker() {
        const QString folder = session().settings().prog_path();
        const int ccode = session().context().inf.ccode;
        std::vector<Reminder> reminders = read_reminders(folder);
        // This company's earlier expiry reminders are taken out first, so sending twice does not
        // double them. Other kinds and other companies' entries stay.
        std::erase_if(reminders, [&](const Reminder& reminder) {
            return reminder.ent_type == "EXP" && reminder.ccode == ccode;
        });
        // Every batch in the detail grid is sent, ticked or not, in the order shown; headings and
        // totals are passed over. With no batches, the earlier entries are simply removed.
        for (const ExpiryRow& row : detail_->rows())
            if (row.is_batch())
                reminders.push_back({.fld1 = row.particular.trimmed() + "--Batch no:" + row.batch.trimmed() +
                                             "--Expiry:" + row.exp_mn_dt.trimmed() +
                                             "--Stock:" + row.stock.round().text(),
                                     .ent_type = "EXP",
                                     .ccode = ccode});
        // Writes the complete list back, which is why the entries that were kept above have to be
        // in it.
        write_reminders(folder, reminders);
        emit session().reminders_changed();
    }

    void output(Purpose purpose) {
        // Built at the first use and kept, so later prints and mails share one dialog and its
        // columns.
        if (!dialog_) {
            dialog_ = std::make_unique<OutputDialog>(session(),
                                                     OutputSpec{.name = "frmReportCriteria",
                                                                .title = "Report Criteria",
                                                                .files = {"EXP_RPT", "EXP_RPT", "EXP_RPT"}},
                                                     this);
            // Each printed column stands behind a blank; the company's column is left out for one company.
            dialog_->set_columns(load_report_columns(session().db(), expiry_report_name, expiry_columns()),
                                 [this](const ReportColumns& columns) {
                                     // Adds one character to each printed column: widths 25 and 10
                                     // take 26 + 11 = 37. The picked company is looked up at each
                                     // call, so the width follows a later change of company
                                     // although the dialog is kept.
                                     int width = 0;
                                     for (const ReportColumn& column : columns)
                                         if (column.print_this &&
                                             !(column.fldname == "MFG" && company_->row()))
                                             width += column.prn_width + 1;
                                     return width;
                                 });
        }
        dialog_->run(purpose, [this](platform::Printout& out) {
            // A width of 0 means no column is chosen, so printing stops with a message and returns
            // false.
            if (printed_width(dialog_->columns()) == 0) {
                session().prompter().message("No Column To Print");
                return false;
            }
            print_expiry(out, shown(), dialog_->columns(), dialog_->heading());
            return true;
        });
    }

    // Excel gets its own workbook, built straight from the shown data. Other formats go through
    // output() when they match a purpose, and one that matches none does nothing.
    void export_list() {
        const ExportFormat format = frmexport(session(), this);
        if (format == ExportFormat::Excel) {
            try {
                export_workbook(session(), expiry_workbook(shown()), "ExpiryReport", Protection::Password);
            } catch (const std::exception& error) {
                session().prompter().stop("Could Not Export to Excel\n" + QString::fromUtf8(error.what()));
            }
        } else if (const std::optional<Purpose> purpose = purpose_of(format)) {
            output(*purpose);
        }
    }

    Form* criteria_;
    Form* list_;
    Grid<LimitLine>* limits_;
    DateBox* as_on_;
    QLabel* weekday_;
    Picker* company_;
    Grid<ExpiryRow>*detail_, *summary_;
    QLabel* footer_;
    HotKey* view_tile_;
    std::unique_ptr<OutputDialog> dialog_;
    // The result of the last read, and the source for print, mail and export.
    ExpiryList list_data_;
    bool expired_ = false;
    // The column last sorted by, or -1 for none; together with descending_ it decides the
    // direction of the next click.
    int sorted_by_ = -1;
    bool descending_ = false;
};

} // namespace

void open_expiry(const dispatch::Opening& opening) { open<ExpiryWindow>(opening); }

} // namespace stockreports

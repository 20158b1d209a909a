/*
 * Lists the bills due between two dates, in detail or summed up by party, and prints the detail.
 * Leaving either date box runs refresh(), which joins the bills of the current books with those of
 * an earlier year's database when there is one, then feeds both grids and the totals from that one
 * list. The two grids take turns on the same form, and the pending filter acts on the detail grid
 * alone. The earlier connection is kept between calls because opening one of its bills needs it
 * again.
 */
#include "core/dates.h"
#include "core/picture.h"
#include "dispatch/drill_down.h"
#include "dues/outstanding/due_dates.h"
#include "dues/outstanding/ui/windows.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/preview.h"
#include "framework/window.h"
#include "posting/scope.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"

#include <QBoxLayout>
#include <QLabel>

namespace outstanding {

namespace {

using ui::Chars;
using ui::Sortable;
using ui::ThenBy;

constexpr Picture amount_picture{"99,99,999.99"};
// Holds one digit more than amount_picture: a total can reach 9,99,99,999.99 where a single amount
// ends at 99,99,999.99.
constexpr Picture total_picture{"9,99,99,999.99"};

// ThenBy takes a column position counted from zero: the party name falls back on column 2, the
// invoice date, and the date columns fall back on column 0, the party. Inserting or moving a
// column means adjusting these numbers.
const ui::Columns<DueBill> bill_columns{
    {" Party Name", &DueBill::ledname, Chars{30}, Sortable, ThenBy{2}},
    {" Inv.No.", &DueBill::invno, Chars{15}},
    {" Inv.Date", &DueBill::invsedt, Chars{9}, Sortable, ThenBy{0}},
    {" Rcv.Date", &DueBill::invrcvdt, Chars{9}, Sortable, ThenBy{0}},
    {" Amount", &DueBill::amount, Chars{12}, amount_picture, Sortable},
    {" Due Date", &DueBill::due_date, Chars{10}, ui::DateFormat{"dd/MM/yyyy"}, Sortable, ThenBy{0}},
    {" Chq/DD No.", &DueBill::chq_dd_no, Chars{12}},
    {" Paid Amount", &DueBill::paid_amt, Chars{12}, Picture{"9999999.99"}},
    {" Rest Amount", &DueBill::rest_amt, Chars{12}, Picture{"9999999.99"}, Sortable},
};

const ui::Columns<DueSummary> summary_columns{
    {" Party Name", &DueSummary::ledname, Chars{30}},
    {" No.of\nInv.", &DueSummary::inv_cnt, Chars{6}},
    {" Amount", &DueSummary::amount, Chars{12}, amount_picture},
    {" Paid Amount", &DueSummary::paid_amt, Chars{12}, Picture{"9999999.99"}},
    {" Rest Amount", &DueSummary::rest_amt, Chars{12}, Picture{"9999999.99"}},
};

/// The print criteria of the list: its title, the paper, and text or drawn pages.
class PrintCriteria : public ui::Dialog {
public:
    PrintCriteria(Session& session, QWidget* over)
        : Dialog(session, {"frmPrnCriteria", "Print Criteria", ui::Look::StockStatement}, over) {
        auto* rows = add(new ui::FieldRows);
        title = rows->add("Title", new ui::TextField("txtTitle", 40));
        address = rows->add("", new ui::CheckField("chkAddress", "  Print Address at the top ?"));
        preprinted = rows->add("", new ui::CheckField("chkCompName", "Company Name Printed on paper"));
        destination = rows->add("", new ui::OptionField("optDestination", {{"Printer", 1}, {"File", 2}}));
        type =
            rows->add("", new ui::OptionField("OptPrintType", {{"Dos Printing", 1}, {"Window Printing", 2}}));
        bold = rows->add("", new ui::CheckField("chkBold", "Print In Bold"));
        margin = rows->add("Left Margin", new ui::NumberField("spnLeftMargin", {.digits = 2, .places = 0}));
        file_ = ui::value_label("lblFile", {}, false);
        add(file_);
        destination->on_change([this, &session] { show_file(session); });
        add_button(ui::cmdok, [this] { accept(); })->setObjectName("cmdContinue");
        add_button(ui::cmdback, [this] { dismiss(); });
        // Sets the label for the starting destination; after this, only a change of destination
        // updates it.
        show_file(session);
    }

    ui::TextField* title;
    ui::CheckField* address;
    ui::CheckField* preprinted;
    ui::OptionField* destination;
    ui::OptionField* type;
    ui::CheckField* bold;
    ui::NumberField* margin;

private:
    void show_file(Session& session) {
        // index() is the position in the option list, not the option's value: File has value 2 but
        // index 1. Any other choice blanks the label.
        file_->setText(destination->index() == 1 ? session.settings().rep_path() + "/dueslist.TXT" : "");
    }

    QLabel* file_;
};

class DueDatesWindow : public ui::Window {
public:
    explicit DueDatesWindow(const dispatch::Opening& opening) : Window(opening) {
        form_ = add_form({"frmDuesDate", "Dues Report", ui::Look::StockStatement, ui::Extent::Full});
        dates_ = new ui::DateRange(ui::year_rules(session(), ui::TypedYear::MovedIn), ui::RangeFill::Nothing,
                                   "-To-");
        auto* criteria = form_->add(new ui::FieldRows);
        criteria->add("Date From :", dates_);
        hint_ = new QLabel("Click on header to change display order");
        criteria->beside("", hint_);
        const QDate today = session().context().inf.currdate;
        // Both ends start at the session's current date, so the first range covers a single day.
        // No bills are read here; that waits until a date box is left.
        dates_->set_dates(today, today);
        // Qt emits textEdited for typing only, not for text set by code, so dates filled in by the
        // program do not reach follow_typed_month().
        connect(dates_->from_box(), &QLineEdit::textEdited, form_, [this] { follow_typed_month(); });
        // The month end has to be filled in before refresh(), which reads the to-date for its
        // query.
        connect(dates_->from_box(), &ui::DateBox::left, form_, form_->guard([this] {
            fill_month_end();
            refresh();
        }));
        connect(dates_->to_box(), &ui::DateBox::left, form_, form_->guard([this] { refresh(); }));

        bills_ = form_->add(new ui::Grid<DueBill>("grdExpn_Rpt", bill_columns), 1);
        summary_ = form_->add(new ui::Grid<DueSummary>("GrdSummary", summary_columns), 1);
        summary_->hide();
        bills_->set_display({.frozen_columns = 2});
        bills_->on_activate([this](const DueBill& bill) { open_bill(bill); });

        view_tile_ = form_->add_hot_key(Qt::Key_F5, "Summary", [this] { switch_view(); });
        form_->add_print_key([this] { print(); });
        filter_tile_ = form_->add_hot_key(Qt::Key_F8, "Show All", [this] { switch_filter(); });
        // refresh() addresses these labels by position, so their order must stay amount, paid,
        // rest.
        for (const char* name : {"lblAmount", "lblPaid", "lblRest"})
            totals_.push_back(ui::value_label(name));
        for (QLabel* label : totals_)
            form_->hot_keys().layout()->addWidget(label);
        form_->add_button(ui::cmdexit, [this] { exit(); });
        // Back first leaves the summary for the detail list; only from the detail list does it
        // close the window.
        form_->on_back([this] {
            if (summary_->isVisible())
                return switch_view();
            exit();
        });
        // Comes last because it needs both the bill grid and the filter tile to exist. With all_
        // still false, the window starts on pending bills.
        apply_filter();
    }

private:
    void refresh() {
        // Without a valid from-date the search starts at the session's finyr date.
        const QDate from = dates_->from().isValid() ? dates_->from() : session().context().inf.finyr;
        const Side side = posting::book_side(session().year());
        std::vector<DueBill> bills = bills_due(session().db(), from, dates_->to(), nullptr, side);
        const int backcode = session().context().inf.backcode;
        // A backcode of 0 means no earlier year. The pointer is reset on each refresh, so
        // open_bill() uses the connection that belongs to the bills now listed.
        earlier_ = backcode == 0 ? nullptr : session().connections().connect_to_backyr(backcode);
        // Bills of the earlier year are queried on their own connection, with the current database
        // passed alongside, and are appended after the current ones.
        if (earlier_)
            for (DueBill& bill : bills_due(*earlier_, from, dates_->to(), &session().db(), side))
                bills.push_back(std::move(bill));
        // Only pending bills are added up, whatever the filter shows, so switching to all bills
        // leaves the three totals unchanged.
        Decimal amount, paid, rest;
        for (const DueBill& bill : bills)
            if (bill.is_pending()) {
                amount += bill.amount;
                paid += bill.paid_amt;
                rest += bill.rest_amt;
            }
        totals_[0]->setText("Amount : " + total_picture.trimmed(amount));
        totals_[1]->setText("Paid Amount : " + total_picture.trimmed(paid));
        totals_[2]->setText("Rest Amount : " + total_picture.trimmed(rest));
        // The summary has to be built before the next line moves the bills into the detail grid
        // and leaves this vector without them.
        summary_->set_rows(due_summary(bills));
        bills_->set_rows(std::move(bills));
        bills_->sort_by(std::nullopt);
        // Newly loaded bills are shown in detail first, so a visible summary is switched away.
        if (summary_->isVisible())
            switch_view();
    }

    /// A new month typed into the from-date leaves the to-date to be chosen again.
    void follow_typed_month() {
        const QString typed = dates_->from_box()->text();
        // Characters 3-4 are read as the month and 6-7 as the year. Half-typed text converts to 0,
        // and a month of 0 changes nothing.
        const int month = typed.mid(3, 2).trimmed().toInt();
        const int year = typed.mid(6, 2).trimmed().toInt();
        const QDate to = dates_->to();
        // The to-date is cleared if the month differs from the one last left, or if the typed year
        // is past the to-date's last two digits. With left_month_ 7, typing "15/08/24" clears it;
        // typing "15/07/24" against a to-date in 2024 keeps it.
        if (month > 0 && to.isValid() && (month != left_month_ || year > to.year() % 100))
            dates_->to_box()->set_date({});
    }

    /// A to-date that is there already moves to the end of the from-date's month.
    void fill_month_end() {
        const QDate from = dates_->from();
        if (!from.isValid())
            return;
        // Recorded even when the to-date is blank, since follow_typed_month() measures the next
        // typing against it.
        left_month_ = from.month();
        // A blank to-date stays blank. With one present, a from-date of 10/02/2024 moves it to
        // 29/02/2024.
        if (dates_->to().isValid())
            dates_->to_box()->set_date(month_end(from));
    }

    void switch_view() {
        // The visibility of the detail grid decides the direction, so the same call serves F5,
        // Back and refresh(). The tile is then labelled with the view that the next press brings.
        const bool to_summary = bills_->isVisible();
        bills_->setVisible(!to_summary);
        summary_->setVisible(to_summary);
        hint_->setVisible(!to_summary);
        view_tile_->set_description(to_summary ? "Detail" : "Summary");
        (to_summary ? static_cast<QWidget*>(summary_) : bills_)->setFocus();
    }

    void apply_filter() {
        // An empty Test lets every bill through. The tile names what the next press will do, not
        // the present state: "Show All" while only pending bills are listed.
        bills_->set_filter(all_ ? ui::Grid<DueBill>::Test{}
                                : [](const DueBill& bill) { return bill.is_pending(); });
        filter_tile_->set_description(all_ ? "Pending" : "Show All");
    }

    void switch_filter() {
        all_ = !all_;
        apply_filter();
        // The filter has changed which lines exist, so the pointer goes back to the first one,
        // provided there is one.
        if (bills_->line_count() > 0)
            bills_->set_current_line(0);
        if (bills_->isVisible())
            bills_->setFocus();
    }

    void open_bill(const DueBill& bill) {
        const QString key = bill.sorc_rec;
        // A bill from the earlier year is opened through earlier_; for a current bill the null
        // pointer leaves the choice of connection to the dispatcher.
        dispatch::switch_prog(session(), key, name() + ".frmDuesDate",
                              bill.earlier_year ? earlier_ : nullptr);
        // The bill is found again by key and year together, because both databases feed this list
        // and a key alone might match a bill of the other year.
        bills_->select([&](const DueBill& shown) {
            return shown.sorc_rec == key && shown.earlier_year == bill.earlier_year;
        });
    }

    void print() {
        PrintCriteria criteria(session(), this);
        criteria.title->set_value("Dues List");
        if (!criteria.exec())
            return;
        const auto& inf = session().context().inf;
        const bool text = criteria.type->index() == 0;
        const bool to_printer = criteria.destination->index() == 0;
        // Drawn pages are previewed whatever the destination, so the setup counts as going to the
        // printer only for text. A page length of zero or less falls back to the default, and a
        // margin of 4 becomes 4 * 5 + 20 = 40.
        platform::PrintSetup setup{.type = text ? platform::PrintType::Text : platform::PrintType::Pages,
                                   .to_printer = text && to_printer,
                                   .page_length =
                                       inf.page_len > 0 ? inf.page_len : platform::default_page_length,
                                   .left_margin = criteria.margin->whole() * 5 + 20,
                                   .firm = ui::firm_of(session().context())};
        setup.font = platform::Font{"Courier New", 8, criteria.bold->isChecked()};
        platform::Printout out(setup);
        print_due_bills(out,
                        {.title = criteria.title->text(),
                         .address_on_top = criteria.address->isChecked(),
                         .preprinted = criteria.preprinted->isChecked(),
                         .to_printer = to_printer,
                         .from = dates_->from().toString("dd/MM/yyyy"),
                         .to = dates_->to().toString("dd/MM/yyyy"),
                         .top_margin = inf.top_margin},
                        bills_->shown_rows());
        if (!text)
            return ui::preview_pages(session(), out.canvas(), this);
        if (to_printer)
            ui::print_text(session(), out.lines(), "dueslist");
        else if (ui::save_text(session(), out.lines(), "dueslist", ui::Placement::Fixed))
            ui::preview_text(session(), out.lines(), this);
    }

    ui::Form* form_;
    ui::DateRange* dates_;
    QLabel* hint_;
    ui::Grid<DueBill>* bills_;
    ui::Grid<DueSummary>* summary_;
    ui::HotKey* view_tile_;
    ui::HotKey* filter_tile_;
    std::vector<QLabel*> totals_;
    // Null when there is no earlier year; set by refresh().
    db::Connection* earlier_ = nullptr;
    bool all_ = false;
    int left_month_ = 0; ///< of the from-date when it was last left
};

} // namespace

void open_due_dates(const dispatch::Opening& opening) { ui::open<DueDatesWindow>(opening); }

} // namespace outstanding

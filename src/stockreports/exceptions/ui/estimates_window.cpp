/*
 * Lists sale lines that wait for a batch and walks the user through giving each ticked line one. A
 * conversion starts in convert_ticked(), which hands the first ticked line to offer(); that fills
 * the stock grid and opens it over the list. assign() or skip() then ends the offer and goes
 * through chk_next() to the next ticked line, until none is left. The offered line is held as a
 * copy in offered_, because the list is sorted and trimmed while the walk goes on.
 */
#include "stockreports/exceptions/ui/estimates_window.h"

#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/window.h"
#include "lookups/ui/batch_pick.h"
#include "session/changes.h"
#include "session/session.h"
#include "session/year.h"
#include "stockreports/exceptions/estimates.h"

#include <QLabel>

namespace stockreports {

using namespace ui;

namespace {

constexpr ButtonKind continue_button{"cmdContinue", "&Continue", "next"};
constexpr ButtonKind cancel_button{"CMDCANCEL", "C&ancel", "cancel"};

// The item column is as wide as the company's own setting, or 25 characters where that is zero or
// less. The MFG column has a heading but leaves its cells blank.
Columns<Estimate> estimate_columns(const Session& session) {
    const int name_width = session.context().inf.prod_len > 0 ? session.context().inf.prod_len : 25;
    return {{"", &Estimate::ticked, Chars{3}},
            {" Date", &Estimate::date, Chars{10}, DateFormat{"dd/MM/yyyy"}},
            {" S.no", &Estimate::s_no, Chars{5}},
            {" Item Name", &Estimate::item_name, Chars{name_width}},
            {" Packing", &Estimate::packsize, Chars{10}},
            {" MFG", [](const Estimate&) { return QString(); }, Chars{8}},
            {" Quantity", &Estimate::quantity, Chars{10}},
            {" Name of the Party", &Estimate::ledname, Chars{35}}};
}

// These positions count from 0 in estimate_columns() and must move with its order, or the heading
// clicks sort by the wrong column.
constexpr int date_column = 1;
constexpr int name_column = 3;

/// The two orders of the list: by date then item, or by item then date.
void put_in_order(std::vector<Estimate>& lines, bool by_item) {
    // A stable sort keeps lines with the same date and item in the order they already had, so
    // sorting again does not shuffle them.
    std::ranges::stable_sort(lines, [by_item](const Estimate& a, const Estimate& b) {
        return by_item ? std::tie(a.item_name, a.date) < std::tie(b.item_name, b.date)
                       : std::tie(a.date, a.item_name) < std::tie(b.date, b.item_name);
    });
}

class EstimatesWindow : public Window {
public:
    explicit EstimatesWindow(const dispatch::Opening& opening) : Window(opening) {
        make_list();
        make_batches();
        // The lines go in after make_list(), which creates grid_, and are sorted by date to agree
        // with by_item_ starting out false.
        std::vector<Estimate> lines = unbatched_lines(session().db());
        put_in_order(lines, false);
        grid_->set_rows(std::move(lines));
        const QDate today = session().context().inf.currdate;
        dates_->set_dates(today, today);
    }

private:
    void make_list() {
        list_ = add_form({"frmEst_rpt", "Estimate Report", Look::StockStatement, Extent::Full});
        auto* rows = list_->add(new FieldRows);
        rows->add("Date :", dates_);
        dates_->switch_on_r(rows->caption_of(dates_));
        dates_->from_box()->setToolTip("Right click to Take Date");
        connect(dates_, &DateRange::changed, list_, [this] { filter(); });

        grid_ = list_->add(new Grid<Estimate>("grdEstimates", estimate_columns(session())), 1);
        grid_->on_tick([this](Estimate& line, int) { toggle(line); });
        grid_->on_heading([this](int column) {
            if (column == date_column || column == name_column) {
                by_item_ = column == name_column;
                put_in_order(grid_->rows(), by_item_);
                grid_->refresh();
            }
            return true;
        });
        list_->add_hot_key(Qt::Key_F12, "DeSelect", [this] {
            if (Estimate* line = grid_->current())
                toggle(*line);
        });
        list_->add_hot_key(Qt::CTRL | Qt::Key_C, "Convert", [this] { convert_ticked(); })
            ->set_key_label("^C");
        list_->add_button(cmdexit, [this] { exit(); })->setToolTip("Go Back");
    }

    void make_batches() {
        batches_ = add_form({"frmStockDetail", "Stock Detail", Look::StockStatement});
        stock_ = batches_->add(new lookups::StockGrid(session(), lookups::StockColumns::StockDetail), 1);
        stock_->on_activate([this](const lookups::StockRow&) { assign(); });
        // The count stands in the foot, beside Continue and Cancel.
        count_ = value_label("lblCount");
        batches_->hot_keys().add(count_);
        batches_->add_button(continue_button, [this] { assign(); });
        batches_->add_button(cancel_button, [this] { skip(); });
        batches_->on_back([this] { skip(); });
    }

    // The tick alone marks a line for conversion; nothing is stored until assign().
    void toggle(Estimate& line) {
        line.ticked = !line.ticked;
        grid_->refresh();
    }

    void filter() {
        const QDate from = dates_->from(), to = dates_->to();
        // Both ends are included, and an end without a valid date does not limit the list. With
        // only a first date of 1 April, lines of 1 April and later pass. The dates are captured by
        // value, so the filter can outlive this call.
        grid_->set_filter([from, to](const Estimate& line) {
            return (!from.isValid() || line.date >= from) && (!to.isValid() || line.date <= to);
        });
    }

    // Finds a line again by its record number, since its position changes with each sort or
    // removal; -1 when it is not in the list.
    int line_of(int s_rec_no) const {
        for (int line = 0; line < grid_->line_count(); ++line)
            if (grid_->at(line).s_rec_no == s_rec_no)
                return line;
        return -1;
    }
    int first_ticked() const {
        for (int line = 0; line < grid_->line_count(); ++line)
            if (grid_->at(line).ticked)
                return line;
        return -1;
    }

    /// Offers the ticked lines one after another, or the current one when none is ticked.
    void convert_ticked() {
        const Estimate* current = grid_->current();
        if (!current)
            return;
        // The record number is kept rather than the position, so chk_next() can find the starting
        // line after the list has been sorted anew.
        started_at_ = current->s_rec_no;
        // With nothing ticked the current line is ticked here, so one line and many take the same
        // path through offer().
        if (first_ticked() < 0)
            grid_->at(line_of(started_at_)).ticked = true;
        offer(first_ticked());
    }

    void offer(int line) {
        grid_->set_current_line(line);
        Estimate& estimate = grid_->at(line);
        // The tick is cleared before anything else happens to the line. chk_next() looks for the
        // first tick, so a line left ticked would be offered again without end, even when it has
        // no stock.
        estimate.ticked = false;
        grid_->refresh();
        // A copy, since assign() erases the line from the grid and still needs its order number
        // afterwards.
        offered_ = estimate;
        stock_->prepare_stock({.item_code = estimate.item_code, .date = dates_->from()});
        if (stock_->rows().empty()) {
            session().prompter().notice("No Stock Found ");
            return chk_next();
        }
        constexpr int most_lines = 10;
        // The grid asks for as many lines as there are batches, up to ten: 3 batches give 3 lines,
        // 25 give 10.
        stock_->set_lines_wanted(std::min(static_cast<int>(stock_->rows().size()), most_lines));
        Decimal units;
        for (const lookups::StockRow& row : stock_->rows())
            units += row.stock;
        // Only the sum is rounded, not each batch. Two rows with stocks of 10 and 5 read as 15
        // units in 2 invoices.
        count_->setText("TOTAL : " + units.round().text() + " Units in " +
                        QString::number(stock_->rows().size()) + " Invoice");
        open_over(batches_);
        stock_->setFocus();
    }

    /// The next ticked line, or back to where the conversions began.
    void chk_next() {
        if (const int next = first_ticked(); next >= 0)
            return offer(next);
        // The starting line may have been converted and removed, in which case the current line is
        // left where it is.
        if (const int line = line_of(started_at_); line >= 0)
            grid_->set_current_line(line);
        grid_->setFocus();
    }

    // Leaves the offered line unconverted. Its tick is already gone, so this run does not come
    // back to it.
    void skip() {
        close_batches();
        chk_next();
    }

    void close_batches() {
        if (batches_->isVisible())
            batches_->dismiss();
    }

    void assign() {
        const lookups::StockRow* batch = stock_->current();
        if (!batch)
            return;
        // A line that wants more than the batch holds needs a yes, and No is the preset answer. On
        // No the batches stay open with offered_ unchanged, so another batch can be picked.
        if (offered_.wants_more_than(batch->stock, batch->stock1) &&
            !session().prompter().confirm(" Required Stock Is Not Available ! \nWant to Proceed ?",
                                          "Attention", Answer::no))
            return;
        // The batch is named by p_rec_no, or by p1_rec_no where the first is 0: with 0 and 812,
        // record 812 is passed.
        const ConversionResult result =
            convert(session().db(), offered_, batch->p_rec_no != 0 ? batch->p_rec_no : batch->p1_rec_no);
        // Returns before the list is touched, so the line stays in it and the batches stay open
        // for another choice.
        if (result.outcome == Conversion::NoStock)
            return session().prompter().notice("No Stock Found ");
        // The line goes both when it was converted and when it had already been taken, as in
        // neither case does it still wait for a batch.
        std::erase_if(grid_->rows(), [&](const Estimate& line) { return line.auto_id == offered_.auto_id; });
        if (result.rest)
            grid_->rows().push_back(*result.rest);
        // A rest is appended at the end, so the list is sorted again in the order the user last
        // chose.
        put_in_order(grid_->rows(), by_item_);
        grid_->refresh();
        close_batches();
        if (result.outcome == Conversion::AlreadyTaken) {
            session().prompter().stop("This line has been given a batch meanwhile, and is left as it is.");
        } else {
            // Announced only for a line converted here; one that was already taken is reported
            // without a change signal.
            emit session().document_changed({.kind = 'S', .number = offered_.order_no});
            session().prompter().notice(" Converted ! ");
        }
        chk_next();
    }

    Form* list_;
    Form* batches_;
    // Created before the constructor's body runs, so make_list() can place it in the form;
    // session() is usable here because the base Window is built first.
    DateRange* dates_ = new DateRange(year_rules(session(), TypedYear::MovedIn), RangeFill::MonthEnd, "To :");
    Grid<Estimate>* grid_;
    lookups::StockGrid* stock_;
    QLabel* count_;
    Estimate offered_;
    int started_at_ = 0;
    bool by_item_ = false;
};

} // namespace

void open_estimates(const dispatch::Opening& opening) { open<EstimatesWindow>(opening); }

} // namespace stockreports

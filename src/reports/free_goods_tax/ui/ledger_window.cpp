/*
 * Shows the free goods tax ledger of a date range in two grids that share one place, of which one
 * is visible at a time. Leaving either date box rebuilds the ledger, fills both grids and returns
 * to the detail view. The flag summary_shown_ decides what the F6 key turns to, which grid is
 * printed and which rows are exported. Printing takes its closing lines from the labels under the
 * grids, while the export reads the kept ledger itself.
 */
#include "framework/date_box.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/grid_print.h"
#include "framework/window.h"
#include "reports/free_goods_tax/ledger.h"
#include "reports/free_goods_tax/ui/screens.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QLabel>

namespace reports {

using namespace ui;

namespace {

// The picture is twelve characters wide, the same as the amount columns that use it.
constexpr Picture amount_picture{"99,99,999.99"};
constexpr ButtonKind excel_button{"cmdExcel", "&Excel", "export", "Send to MS Excel"};

class FreeTaxWindow : public Window {
public:
    explicit FreeTaxWindow(const dispatch::Opening& opening) : Window(opening) {
        form_ = add_form({"frmFreeVatLedger", "Transaction Report", Look::StockStatement, Extent::Full});
        dates_ = new DateRange(year_rules(session(), TypedYear::MovedIn), RangeFill::MonthEnd, "-To-");
        form_->add(new FieldRows)->add("Date From :", dates_);
        // Both boxes lead to the same rebuild, so a change at either end of the range reads the
        // whole ledger again.
        for (DateBox* box : {dates_->from_box(), dates_->to_box()})
            form_->chain().on_leave(box, [this](Leave) { rebuild(); });
        detail_ = form_->add(
            new Grid<FreeTaxRow>(
                "grdDetail", {{" Date", &FreeTaxRow::tdate, Chars{10}, DateFormat{"dd/MM/yyyy"}},
                              {" Particular", &FreeTaxRow::descr, Chars{30}},
                              {" Dr.Amount", &FreeTaxRow::dr_amt, Chars{12}, amount_picture, BlankWhenZero},
                              {" Cr.Amount", &FreeTaxRow::cr_amt, Chars{12}, amount_picture, BlankWhenZero}}),
            1);
        summary_ =
            form_->add(new Grid<FreeTaxItem>(
                           "grdSummary",
                           {{" Particular", &FreeTaxItem::item_name, Chars{50}},
                            {" Dr.Amount", &FreeTaxItem::dr_amt, Chars{12}, amount_picture, BlankWhenZero},
                            {" Cr.Amount", &FreeTaxItem::cr_amt, Chars{12}, amount_picture, BlankWhenZero}}),
                       1);
        auto* foot = new QHBoxLayout;
        totals_ = new QLabel("Total :");
        totals_->setObjectName("lblTotal");
        balance_ = new QLabel("Balance :");
        balance_->setObjectName("lblBalance");
        foot->addWidget(totals_);
        foot->addStretch();
        foot->addWidget(balance_);
        form_->body().addLayout(foot);
        form_->add_print_key([this] { print(); });
        // The key must exist before show_view runs, since show_view writes its description; that
        // is why the first call stands at the end of the constructor.
        view_key_ = form_->add_hot_key(Qt::Key_F6, "Detail", [this] { show_view(!summary_shown_); });
        form_->add_button(excel_button, [this] { export_view(); });
        form_->add_button({"cmdExit", "E&xit", "exit"}, [this] { exit(); });
        dialog_ = std::make_unique<OutputDialog>(session(), OutputSpec{}, this);
        const QDate today = session().context().inf.currdate;
        // The range starts as the company's current date at both ends. The constructor does not
        // call rebuild itself, so the labels keep their bare captions until a rebuild fills them.
        dates_->set_dates(today, today);
        show_view(false);
    }

private:
    // The ledger is replaced first, because the grids and labels below are filled from it. A null
    // end date gives an empty ledger, which clears both grids and brings the totals to zero.
    void rebuild() {
        ledger_ = free_tax_ledger(session().year(), dates_->from(), dates_->to());
        detail_->set_rows(ledger_.rows);
        summary_->set_rows(ledger_.items);
        totals_->setText(ledger_.totals_line());
        balance_->setText(ledger_.balance_line());
        // A new range falls back to the detail view even when the summary was open.
        show_view(false);
    }

    void show_view(bool summary) {
        summary_shown_ = summary;
        detail_->setVisible(!summary);
        summary_->setVisible(summary);
        // The key is described by the view now on show, not by the one it would turn to.
        view_key_->set_description(summary ? "Summary" : "Detail");
    }

    GridView& shown_grid() const {
        // The two grids are different instantiations of Grid, so the casts give both branches of
        // the conditional their common type.
        return summary_shown_ ? static_cast<GridView&>(*summary_) : static_cast<GridView&>(*detail_);
    }

    void print() {
        // The totals and the balance close the list as they stand under the grid.
        print_grid(*dialog_, Purpose::Print, shown_grid(),
                   {"VAT ON FREE DETAIL", dates_->from(), dates_->to(), {totals_->text(), balance_->text()}});
    }

    void export_view() {
        const YearSettings& settings = session().context();
        platform::Workbook book{
            .sheet_name = "FREE ON VAT DETAIL",
            .title = settings.inf.cadd1.trimmed(),
            .headings = {{"TIN(VAT) : " + settings.inf.tin_vat, true}, {"VAT ON FREE DETAIL", true}},
            .merge_width = 4,
            .title_row_height = 25.5};
        using platform::amount_format;
        // The rows come from ledger_ and not from the grid, so the sheet has its own captions and
        // widths. Dates go in as text in the form that dmy gives them.
        if (summary_shown_)
            book.fill<FreeTaxItem>(ledger_.items,
                                   {{"Particular", &FreeTaxItem::item_name, {}, {}, 30},
                                    {"Dr.Amount", &FreeTaxItem::dr_amt, amount_format, {}, 12},
                                    {"Cr.Amount", &FreeTaxItem::cr_amt, amount_format, {}, 12}});
        else
            book.fill<FreeTaxRow>(
                ledger_.rows, {{"Date",
                                [](const FreeTaxRow& row) -> platform::CellValue { return dmy(row.tdate); },
                                platform::text_format,
                                {},
                                10},
                               {"Particular", &FreeTaxRow::descr, {}, {}, 15},
                               {"Dr.Amount", &FreeTaxRow::dr_amt, amount_format, {}, 12},
                               {"Cr.Amount", &FreeTaxRow::cr_amt, amount_format, {}, 12}});
        // The company's Excel font, when it names one, at the size of the ledger's own.
        const QString font = settings.ac.excel_font.trimmed();
        book.font = font.isEmpty() ? QString("Courier New") : font;
        book.points = 11;
        book.company_font = false;
        export_workbook(session(), std::move(book), "FVAT");
    }

    Form* form_;
    DateRange* dates_;
    Grid<FreeTaxRow>* detail_;
    Grid<FreeTaxItem>* summary_;
    QLabel *totals_, *balance_;
    HotKey* view_key_;
    // The dialog is held here and is also given this window. Members are destroyed before the base
    // class, so it is gone before the Window part is taken down.
    std::unique_ptr<OutputDialog> dialog_;
    // Kept between rebuilds because export_view reads its rows long after the grids were filled.
    FreeTaxLedger ledger_;
    bool summary_shown_ = false;
};

} // namespace

void add_free_goods_tax_screens(dispatch::Screens& screens) {
    // The screen is registered under the form's name in lower case.
    screens.add("frmfreevatledger", open<FreeTaxWindow>);
}

} // namespace reports

#include "books/cash_received_register.h"
#include "books/ui/cash_register_window.h"
#include "books/ui/screens.h"
#include "framework/output/delivery.h"
#include "session/session.h"

namespace books {
namespace {

constexpr Picture cash_mask{"99,99,999.99"};
constexpr Picture day_mask{"9999999999,99,999.99"};
constexpr Picture total_mask{"9999,99,999.99"};
constexpr ui::ButtonKind cmdback{"cmdBack", "&Back", "back", "Go Back"};
/// The register goes to a workbook only, without the choice of formats.
constexpr ui::ButtonKind cmdexcel{"cmdExcel", "Excel", "export", "Send to MS Excel"};
constexpr ui::ButtonKind cmdexit{"cmdExit", "E&xit", "exit", "Exit"};

/// The date-wise column that a typed letter jumps by.
constexpr int name_column = 1;

ui::Columns<RegisterRow> by_date_columns() {
    return {{" Date",
             [](const RegisterRow& row) { return row.is_total ? QString() : row.date.toString("dd/MM"); },
             ui::Chars{6}, ui::AlignLeft},
            {" Name of The Party",
             [](const RegisterRow& row) { return row.is_total ? QString() : row.ledname; }, ui::Chars{35}},
            {" Address",
             [](const RegisterRow& row) { return row.is_total ? QString("Total :") : row.address1; },
             ui::Chars{32}},
            {" TIN (VAT)", &RegisterRow::tin_vat, ui::Chars{11}, ui::Hidden},
            {" Cash Rcvd.", &RegisterRow::cash, ui::Chars{12}, cash_mask}};
}

ui::Columns<RegisterRow> by_party_columns() {
    return {{" Name of The Party", &RegisterRow::ledname, ui::Chars{32}},
            {" Address", &RegisterRow::address1, ui::Chars{29}},
            {" TIN (VAT)", &RegisterRow::tin_vat, ui::Chars{11}},
            {" Cash Rcvd.", &RegisterRow::cash, ui::Chars{12}, cash_mask}};
}

ui::Columns<RegisterRow> by_day_columns() {
    return {{" Date", &RegisterRow::date, ui::Chars{15}},
            {" Cash Rcvd.", &RegisterRow::cash, ui::Chars{20}, day_mask}};
}

/// The cash that customers paid in a period, day by day, by party or by day, with an amount filter.
class FrmCashRecReg : public CashRegisterWindow {
public:
    explicit FrmCashRecReg(const dispatch::Opening& opening) : CashRegisterWindow(opening) {
        add_register_form();
        add_filter_form([this] {
            get_data(view_ == ReceivedView::ByParty ? ReceivedView::ByParty : ReceivedView::ByDate);
        });
        gather_once([this] { get_data(ReceivedView::ByDate); });
        show_form(register_form_);
    }

private:
    void add_register_form() {
        add_criteria({"frmCashRec_reg", "Cash Received Register", ui::Look::CashBook, ui::Extent::Tall});
        register_form_->add(by_date_, 1)->jump_by_letter(name_column);
        register_form_->add(by_party_, 1);
        register_form_->add(by_day_, 1);
        by_day_->set_filter(&RegisterRow::is_total);
        for (ui::Grid<RegisterRow>* grid : {by_date_, by_party_, by_day_})
            grid->on_activate([](const RegisterRow&) {});
        show_totals(by_date_);

        add_search_key("Search value");
        register_form_->add_hot_key(Qt::Key_F3, "Party Summ.", [this] { show_view(ReceivedView::ByParty); })
            ->setToolTip("Party Summary");
        register_form_->add_hot_key(Qt::Key_F5, "Date Summ.", [this] { show_view(ReceivedView::ByDay); })
            ->setToolTip("Date Summary");
        register_form_->add_print_key([this] { print(); })->setToolTip("Print This Report");
        back_ = register_form_->add_button(cmdback, [this] { show_view(ReceivedView::ByDate); });
        excel_ = register_form_->add_button(cmdexcel, [this] { export_view(); });
        register_form_->add_button(cmdexit, [this] { exit(); });
        register_form_->bind(Qt::Key_F2, [this] { dates_->from_box()->setFocus(); });
        register_form_->on_back([this] {
            if (view_ == ReceivedView::ByDate)
                exit();
            else
                show_view(ReceivedView::ByDate);
        });

        // A rebuild on leaving a criterion leaves the focus where the clerk moved it, so the To date is typed
        // after the From date.
        gather_on_criteria([this] { get_data(view_, false); });
        register_form_->chain().on_key(dates_->to_box(), Qt::Key_Escape,
                                       [this] { dates_->from_box()->setFocus(); });
    }

    void get_data(ReceivedView view, bool focuses_grid = true) {
        register_ = cash_received_register(session().year(), {.period = period(), .party = party()});
        amount_taken_ = amount();
        by_date_->set_rows(register_.by_date);
        by_party_->set_rows(register_.by_party);
        by_day_->set_rows(register_.by_date);
        total_->setText(total_mask.in_full(register_.total));
        show_view(view, focuses_grid);
    }

    void show_view(ReceivedView view, bool focuses_grid = true) {
        view_ = view;
        const Decimal amount = amount_taken_;
        const AmountTest test = amount_test();
        for (ui::Grid<RegisterRow>* grid : {by_date_, by_party_})
            grid->set_filter(
                [amount, test](const RegisterRow& row) { return passes_received(row, amount, test); });
        const std::pair<ui::Grid<RegisterRow>*, ReceivedView> grids[] = {{by_date_, ReceivedView::ByDate},
                                                                         {by_party_, ReceivedView::ByParty},
                                                                         {by_day_, ReceivedView::ByDay}};
        for (const auto& [grid, shows] : grids) {
            grid->setVisible(shows == view);
            grid->set_current_line(0);
        }
        total_under(shown_grid());
        back_->setVisible(view != ReceivedView::ByDate);
        excel_->setVisible(view != ReceivedView::ByDay);
        if (focuses_grid)
            shown_grid()->setFocus();
    }

    ui::Grid<RegisterRow>* shown_grid() const {
        return view_ == ReceivedView::ByDate    ? by_date_
               : view_ == ReceivedView::ByParty ? by_party_
                                                : by_day_;
    }

    void print() {
        print_register("Cash Received Register",
                       cash_received_print(shown_grid()->shown_rows(), view_, register_.total));
    }

    void export_view() {
        const bool by_date = view_ == ReceivedView::ByDate;
        ui::export_workbook(
            session(),
            cash_received_workbook(session().context(), by_date ? register_.by_date : by_party_->shown_rows(),
                                   by_date ? ReceivedView::ByDate : ReceivedView::ByParty, period()),
            "CASHRCVDSTMT");
    }

    ui::Grid<RegisterRow>* by_date_ = new ui::Grid<RegisterRow>("grdCashRec", by_date_columns());
    ui::Grid<RegisterRow>* by_party_ = new ui::Grid<RegisterRow>("grdCashRec", by_party_columns());
    ui::Grid<RegisterRow>* by_day_ = new ui::Grid<RegisterRow>("grdCashRec", by_day_columns());
    ui::Button* back_ = nullptr;
    ui::Button* excel_ = nullptr;
    ReceivedRegister register_;
    Decimal amount_taken_; ///< at the last gathering
    ReceivedView view_ = ReceivedView::ByDate;
};

} // namespace

void add_cash_received_screen(dispatch::Screens& screens) {
    screens.add("FRMCASHrec_reg", ui::open<FrmCashRecReg>);
}

} // namespace books

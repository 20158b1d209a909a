#include "books/cash_received_register.h"
#include "books/register_output.h"
#include "books/ui/screens.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/grid_footer.h"
#include "framework/output/delivery.h"
#include "framework/output/report_layout.h"
#include "framework/window.h"
#include "session/colours.h"
#include "session/session.h"

#include <QLabel>

namespace books {
namespace {

constexpr Picture cash_mask{"99,99,999.99"};
constexpr Picture day_mask{"9999999999,99,999.99"};
constexpr Picture total_mask{"9999,99,999.99"};
constexpr ui::ButtonKind cmdback{"cmdBack", "&Back", "back", "Go Back"};
/// The register goes to a workbook only, without the choice of formats.
constexpr ui::ButtonKind cmdexcel{"cmdExcel", "Excel", "export", "Send to MS Excel"};
constexpr ui::ButtonKind cmdexit{"cmdExit", "E&xit", "exit", "Exit"};

enum ByDateColumn { date_column, name_column, address_column, tin_column, cash_column };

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
class FrmCashRecReg : public ui::Window {
public:
    explicit FrmCashRecReg(const dispatch::Opening& opening) : Window(opening) {
        add_register_form();
        add_filter_form();
        register_form_->on_activate(register_form_->guard([this] {
            if (!gathered_) {
                gathered_ = true;
                get_data(ReceivedView::ByDate);
            }
        }));
        show_form(register_form_);
    }

private:
    void add_register_form() {
        register_form_ =
            add_form({"frmCashRec_reg", "Cash Received Register", ui::Look::CashBook, ui::Extent::Tall});
        auto* criteria = register_form_->add(new ui::FieldRows);
        dates_ = criteria->add("Date From :",
                               new ui::DateRange(ui::year_rules(session()), ui::RangeFill::MonthEnd));
        dates_->from_box()->setObjectName("txtDtFrom");
        dates_->to_box()->setObjectName("txtDtTo");
        party_ = criteria->add(
            "Party :", new ui::ChoiceField("cboParty", {{"All", 0}, {"With TIN", 1}, {"Without TIN", 2}}));

        const QColor total = ui::from_stored(session().colours().rpt_fore.grd_child_cbook);
        register_form_->add(by_date_, 1)->jump_by_letter(name_column);
        by_date_->style_rows([total](const RegisterRow& row) {
            return row.is_total ? ui::RowStyle{.fore = total} : ui::RowStyle{};
        });
        register_form_->add(by_party_, 1);
        register_form_->add(by_day_, 1);
        by_day_->set_filter(&RegisterRow::is_total);
        for (ui::Grid<RegisterRow>* grid : {by_date_, by_party_, by_day_})
            grid->on_activate([](const RegisterRow&) {});
        auto* footer = register_form_->add(new ui::GridFooter(by_date_));
        footer->place(total_, 0, cash_column);

        register_form_
            ->add_hot_key(Qt::Key_F7, "Search",
                          [this] {
                              open_over(filter_form_);
                              amount_->setFocus();
                          })
            ->setToolTip("Search value");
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

        for (ui::DateBox* box : {dates_->from_box(), dates_->to_box()})
            register_form_->chain().on_leave(box, [this](ui::Leave leave) {
                if (leave.confirmed())
                    get_data(view_);
            });
        register_form_->chain().on_key(dates_->to_box(), Qt::Key_Escape,
                                       [this] { dates_->from_box()->setFocus(); });
        party_->on_change(register_form_->guard([this] { get_data(view_); }));
    }

    void add_filter_form() {
        filter_form_ = add_form({"frmFilter", "Search", ui::Look::CashBook});
        auto* fields = filter_form_->add(new ui::FieldRows);
        amount_ =
            fields->add("Amount  :", new ui::NumberField("TxtAmt", {.digits = 7, .blank_when_zero = true}));
        test_ = fields->add("Criteria  :",
                            new ui::ChoiceField("cboCriteria", {{"Greater Than", 0}, {"Less Than", 1}}));
        filter_form_->add_button(ui::cmdok, [this] { apply_filter(); });
        filter_form_->chain().on_key(amount_, Qt::Key_Return, [this] { apply_filter(); });
    }

    void apply_filter() {
        filter_form_->dismiss();
        get_data(view_ == ReceivedView::ByParty ? ReceivedView::ByParty : ReceivedView::ByDate);
    }

    void get_data(ReceivedView view) {
        register_ =
            cash_received_register(session().year(), {.period = {dates_->from(), dates_->to()},
                                                      .party = static_cast<PartyType>(party_->code())});
        amount_taken_ = amount_->value();
        by_date_->set_rows(register_.by_date);
        by_party_->set_rows(register_.by_party);
        by_day_->set_rows(register_.by_date);
        total_->setText(total_mask.in_full(register_.total));
        show_view(view);
    }

    void show_view(ReceivedView view) {
        view_ = view;
        const Decimal amount = amount_taken_;
        const AmountTest test = static_cast<AmountTest>(test_->code());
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
        back_->setVisible(view != ReceivedView::ByDate);
        excel_->setVisible(view != ReceivedView::ByDay);
        shown_grid()->setFocus();
    }

    ui::Grid<RegisterRow>* shown_grid() const {
        return view_ == ReceivedView::ByDate    ? by_date_
               : view_ == ReceivedView::ByParty ? by_party_
                                                : by_day_;
    }

    void print() {
        const RegisterPrint lines = cash_received_print(shown_grid()->shown_rows(), view_, register_.total);
        ui::ReportLayout report{.heading = "Cash Received Register",
                                .qualifier = lines.qualifier,
                                .columns = lines.columns,
                                .width = lines.width};
        for (const RegisterPrint::Line& line : lines.lines)
            report.lines.push_back({line.text, line.is_total});
        ui::show_report_layout(session(), report, this);
    }

    void export_view() {
        const bool by_date = view_ == ReceivedView::ByDate;
        ui::export_workbook(session(),
                            cash_received_workbook(session().context(),
                                                   by_date ? register_.by_date : by_party_->shown_rows(),
                                                   by_date ? ReceivedView::ByDate : ReceivedView::ByParty,
                                                   {dates_->from(), dates_->to()}),
                            "CASHRCVDSTMT");
    }

    ui::Form* register_form_ = nullptr;
    ui::Form* filter_form_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    ui::ChoiceField* party_ = nullptr;
    ui::Grid<RegisterRow>* by_date_ = new ui::Grid<RegisterRow>("grdCashRec", by_date_columns());
    ui::Grid<RegisterRow>* by_party_ = new ui::Grid<RegisterRow>("grdCashRec", by_party_columns());
    ui::Grid<RegisterRow>* by_day_ = new ui::Grid<RegisterRow>("grdCashRec", by_day_columns());
    QLabel* total_ = ui::value_label("LBLDRBAL");
    ui::Button* back_ = nullptr;
    ui::Button* excel_ = nullptr;
    ui::NumberField* amount_ = nullptr;
    ui::ChoiceField* test_ = nullptr;
    ReceivedRegister register_;
    Decimal amount_taken_; ///< at the last gathering
    ReceivedView view_ = ReceivedView::ByDate;
    bool gathered_ = false;
};

} // namespace

void add_cash_received_screen(dispatch::Screens& screens) {
    screens.add("FRMCASHrec_reg", ui::open<FrmCashRecReg>);
}

} // namespace books

#include "books/cash_paid_register.h"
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

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace books {
namespace {

constexpr Picture cash_mask{"99,99,999.99"};
constexpr Picture total_mask{"9999,99,999.99"};
constexpr int narration_length = 50;
/// The register goes to a workbook only, without the choice of formats.
constexpr ui::ButtonKind cmdexcel{"cmdExcel", "Excel", "export"};
constexpr ui::ButtonKind cmdexit{"cmdExit", "E&xit", "exit"};

enum class PaidView { ByDate, ByParty };
enum ByDateColumn { date_column, name_column, address_column, tin_column, cash_column };

/// A narration to leave out.
struct Exclusion {
    QString narr;
};

ui::Columns<RegisterRow> by_date_columns() {
    return {{" Date",
             [](const RegisterRow& row) { return row.show_date ? row.date.toString("dd/MM") : QString(); },
             ui::Chars{5}, ui::AlignLeft},
            {" Name of The Party",
             [](const RegisterRow& row) { return row.is_total ? QString() : row.ledname; }, ui::Chars{30}},
            {" Address",
             [](const RegisterRow& row) { return row.is_total ? QString("Total :") : row.address1; },
             ui::Chars{27}},
            {" TIN (VAT)", &RegisterRow::tin_vat, ui::Chars{11}},
            {" Cash Paid", &RegisterRow::cash, ui::Chars{12}, cash_mask}};
}

ui::Columns<RegisterRow> by_party_columns() {
    return {{" Name of The Party", &RegisterRow::ledname, ui::Chars{32}},
            {" Address", &RegisterRow::address1, ui::Chars{30}},
            {" TIN (VAT)", &RegisterRow::tin_vat, ui::Chars{11}},
            {" Cash Paid", &RegisterRow::cash, ui::Chars{12}, cash_mask}};
}

/// The cash paid to suppliers in a period, day by day or by party, with narrations to leave out and an
/// amount filter.
class FrmCashPReg : public ui::Window {
public:
    explicit FrmCashPReg(const dispatch::Opening& opening) : Window(opening) {
        add_register_form();
        add_filter_form();
        register_form_->on_activate(register_form_->guard([this] {
            if (!gathered_) {
                gathered_ = true;
                get_data(PaidView::ByDate);
            }
        }));
        show_form(register_form_);
    }

private:
    void add_register_form() {
        register_form_ =
            add_form({"frmCashP_reg", "Cash Paid Register", ui::Look::CashBook, ui::Extent::Tall});
        auto* criteria = register_form_->add(new ui::FieldRows);
        dates_ = criteria->add("Date From :",
                               new ui::DateRange(ui::year_rules(session()), ui::RangeFill::MonthEnd));
        dates_->from_box()->setObjectName("txtDtFrom");
        dates_->to_box()->setObjectName("txtDtTo");
        party_ = criteria->add(
            "Party :", new ui::ChoiceField("cboParty", {{"All", 0}, {"With TIN", 1}, {"Without TIN", 2}}));
        narrations_ = criteria->add("Narration to Exclude :", narrations_);
        narrations_->set_lines_wanted(3);
        narrations_->set_rows({{}});
        add_narration_editor();

        register_form_->add(by_date_, 1)->jump_by_letter(name_column);
        register_form_->add(by_party_, 1);
        const QColor total = ui::from_stored(session().colours().rpt_fore.grd_child_cbook);
        by_date_->style_rows([total](const RegisterRow& row) {
            return row.is_total ? ui::RowStyle{.fore = total} : ui::RowStyle{};
        });
        for (ui::Grid<RegisterRow>* grid : {by_date_, by_party_})
            grid->on_activate([](const RegisterRow&) {});
        auto* footer = register_form_->add(new ui::GridFooter(by_date_));
        footer->place(total_, 0, cash_column);

        ui::HotKey* search_tile = register_form_->add_hot_key(Qt::Key_F7, "Search", [this] {
            open_over(filter_form_);
            amount_->setFocus();
        });
        search_tile->setToolTip("Search");
        view_tile_ = register_form_->add_hot_key(Qt::Key_F3, "Party Summ.", [this] { switch_view(); });
        view_tile_->setToolTip("Party Summary");
        register_form_->add_print_key([this] { print(); })->setToolTip("Print This Report");
        excel_ = register_form_->add_button(cmdexcel, [this] {
            ui::export_workbook(session(), cash_paid_workbook(session().context(), by_party_->shown_rows()),
                                "CASHPAIDSTMT");
        });
        register_form_->add_button(cmdexit, [this] { exit(); });
        register_form_->bind(Qt::Key_F2, [this] { dates_->from_box()->setFocus(); });
        // Esc in a date closes the window, so elsewhere in the date-wise view it leads there.
        register_form_->on_back([this] {
            if (view_ == PaidView::ByParty)
                switch_view();
            else
                dates_->from_box()->setFocus();
        });

        const auto gather_on_confirm = [this](ui::Leave leave) {
            if (leave.confirmed())
                get_data(view_);
        };
        for (ui::DateBox* box : {dates_->from_box(), dates_->to_box()}) {
            register_form_->chain().on_leave(box, gather_on_confirm);
            register_form_->chain().on_key(box, Qt::Key_Escape, [this] { exit(); });
        }
        party_->on_change(register_form_->guard([this] { get_data(view_); }));
        register_form_->chain().on_key(party_, Qt::Key_Escape, [this] { dates_->to_box()->setFocus(); });
    }

    /// Typing into the list of narrations: Enter on a filled last row opens another; Tab, or Enter on a blank
    /// row, gathers the register again without them.
    void add_narration_editor() {
        auto* field = new ui::TextField("txtNarr", narration_length);
        narration_field_ = field;
        field->installEventFilter(this);
        narrations_->edit_column(
            0, field,
            [field](const Exclusion& row) {
                field->set_value(row.narr);
                return true;
            },
            [field](Exclusion& row) {
                row.narr = field->value();
                return true;
            });
        const auto in_list = [this] {
            return narrations_->hasFocus() || narrations_->isAncestorOf(QApplication::focusWidget());
        };
        register_form_->bind(
            Qt::Key_Return,
            [this] {
                if (!narrations_->finish_edit())
                    return;
                const Exclusion* row = narrations_->current();
                const bool last = narrations_->current_line() + 1 == narrations_->line_count();
                if (row && !row->narr.trimmed().isEmpty() && last) {
                    narrations_->rows().push_back({});
                    narrations_->refresh();
                    narrations_->set_current_line(narrations_->line_count() - 1);
                } else if (!row || row->narr.trimmed().isEmpty()) {
                    leave_narrations();
                } else {
                    narrations_->move_current(1);
                }
            },
            in_list);
        register_form_->bind(
            Qt::Key_Tab,
            [this] {
                if (narrations_->finish_edit())
                    leave_narrations();
            },
            in_list);
    }

    /// A letter typed into a narration goes into it, and jumps the date-wise register as well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == narration_field_ && event->type() == QEvent::KeyPress && view_ == PaidView::ByDate) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z &&
                !(key->modifiers() & ~Qt::ShiftModifier))
                by_date_->jump_to(QChar(key->key()));
        }
        return Window::eventFilter(watched, event);
    }

    void leave_narrations() {
        get_data(PaidView::ByDate);
        by_date_->setFocus();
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
        arrange_data(view_);
    }

    PaidCriteria criteria() const {
        PaidCriteria criteria{.period = {dates_->from(), dates_->to()},
                              .party = static_cast<PartyType>(party_->code())};
        for (const Exclusion& row : narrations_->rows())
            if (!row.narr.trimmed().isEmpty())
                criteria.excluded << row.narr;
        return criteria;
    }

    void get_data(PaidView view) {
        register_ = cash_paid_register(session().year(), criteria());
        by_date_->set_rows(register_.by_date);
        by_party_->set_rows(register_.by_party);
        total_->setText(total_mask.in_full(register_.total));
        arrange_data(view);
    }

    void arrange_data(PaidView view) {
        view_ = view;
        const Decimal amount = amount_->value();
        const AmountTest test = static_cast<AmountTest>(test_->code());
        for (ui::Grid<RegisterRow>* grid : {by_date_, by_party_}) {
            grid->set_filter([amount, test](const RegisterRow& row) { return passes(row, amount, test); });
            grid->set_current_line(0);
        }
        const bool by_date = view == PaidView::ByDate;
        by_date_->setVisible(by_date);
        by_party_->setVisible(!by_date);
        view_tile_->set_description(by_date ? "Party Summ." : "Date Wise");
        excel_->setVisible(!by_date);
    }

    /// The register as it is shown, in a preview from which it is printed.
    void print() {
        const bool by_party = view_ == PaidView::ByParty;
        const RegisterPrint lines =
            cash_paid_print((by_party ? by_party_ : by_date_)->shown_rows(), by_party, register_.total);
        ui::ReportLayout report{.heading = "Cash Paid Register",
                                .qualifier = lines.qualifier,
                                .columns = lines.columns,
                                .width = lines.width};
        for (const RegisterPrint::Line& line : lines.lines)
            report.lines.push_back({line.text, line.is_total});
        ui::show_report_layout(session(), report, this);
    }

    void switch_view() {
        arrange_data(view_ == PaidView::ByDate ? PaidView::ByParty : PaidView::ByDate);
        (view_ == PaidView::ByDate ? by_date_ : by_party_)->setFocus();
    }

    ui::Form* register_form_ = nullptr;
    ui::Form* filter_form_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    ui::ChoiceField* party_ = nullptr;
    ui::Grid<Exclusion>* narrations_ =
        new ui::Grid<Exclusion>("grdNarr", {{"", &Exclusion::narr, ui::Chars{50}}});
    ui::Grid<RegisterRow>* by_date_ = new ui::Grid<RegisterRow>("grdCashRec", by_date_columns());
    ui::Grid<RegisterRow>* by_party_ = new ui::Grid<RegisterRow>("grdCashRec", by_party_columns());
    QLabel* total_ = ui::value_label("LBLDRBAL");
    ui::TextField* narration_field_ = nullptr;
    ui::HotKey* view_tile_ = nullptr;
    ui::Button* excel_ = nullptr;
    ui::NumberField* amount_ = nullptr;
    ui::ChoiceField* test_ = nullptr;
    PaidRegister register_;
    PaidView view_ = PaidView::ByDate;
    bool gathered_ = false;
};

} // namespace

void add_cash_paid_screen(dispatch::Screens& screens) { screens.add("FRMCASHP_REG", ui::open<FrmCashPReg>); }

} // namespace books

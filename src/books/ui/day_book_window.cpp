#include "books/day_book_lines.h"
#include "books/day_book_print.h"
#include "books/ui/screens.h"
#include "dispatch/drill_down.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/output/delivery.h"
#include "framework/output/output_dialog.h"
#include "framework/window.h"
#include "session/session.h"

#include <QApplication>
#include <QFont>

namespace books {
namespace {

constexpr Picture cash_mask{"99999999.99"};
constexpr ui::ButtonKind cmdrefresh{"cmdRefresh", "&Refresh", "next", "Show Report", true};
constexpr ui::ButtonKind cmdsend{"CMDSEND", "&Mail", "mail", "Send Report Via Mail"};
constexpr ui::ButtonKind cmdexit{"CMDEXIT", "", "exit", "Go Back"};
constexpr int report_width = 110;
constexpr ui::ButtonKind cmdplus{"CMDPLUS", "+", "", "Larger"};
constexpr ui::ButtonKind cmdminus{"CMDMINUS", "-", "", "Smaller"};
constexpr int largest_font = 16;
constexpr int smallest_font = 5;

enum DayColumn { particular_column, cash_column };

/// "Daily Transaction Report": every document of every day of a period in sections, with the cash of the
/// period, the cash part of a bill corrected in place and the list narrowed to one kind of transaction.
class FrmDailyTran : public ui::Window {
public:
    explicit FrmDailyTran(const dispatch::Opening& opening) : Window(opening) {
        form_ =
            add_form({"frmDailyTran", "Daily Transaction Report", ui::Look::SaleRegister, ui::Extent::Full});
        add_criteria();
        add_cash_boxes();
        add_list();
        add_output();
        form_->add_button(cmdplus, [this] { zoom(1); });
        form_->add_button(cmdminus, [this] { zoom(-1); });
        form_->add_button(cmdsend, [this] { deliver(ui::Purpose::Mail); });
        form_->add_button(ui::cmdexcel, [this] { export_book(); });
        form_->add_button(cmdexit, [this] { exit(); });
        form_->on_back([this] { dates_->from_box()->setFocus(); });
        for (ui::Button* button : form_->findChildren<ui::Button*>())
            button->setFocusPolicy(Qt::TabFocus);
        const QDate today = session().context().inf.currdate;
        dates_->set_dates(today, today);
        show_form(form_);
    }

private:
    void add_criteria() {
        auto* criteria = form_->add(new ui::FieldRows);
        ui::DateRules rules = ui::year_rules(session(), ui::TypedYear::MovedIn);
        dates_ = criteria->add("Date From :", new ui::DateRange(rules, ui::RangeFill::MonthEndOnConfirm));
        refresh_ = criteria->beside("", new ui::Button(cmdrefresh, form_->guard([this] { refresh(); })));
        transactions_ = criteria->beside("Transactions :", new ui::ChoiceField("cboTran", {{"All", -1}}));
        // Wide enough at once for the longest section, "CN/DN From Company", so that a refresh moves nothing.
        transactions_->setMinimumContentsLength(18);
        transactions_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        transactions_->on_change(form_->guard([this] { narrow(); }));
        form_->chain().on_key(dates_->from_box(), Qt::Key_Escape, [this] { exit(); });
        form_->chain().on_key(dates_->to_box(), Qt::Key_Escape, [this] { dates_->from_box()->setFocus(); });
    }

    void add_cash_boxes() {
        auto* boxes = form_->add(new ui::FieldRows);
        const auto box = [](const char* name) {
            auto* field = new ui::NumberField(name, {.digits = 9, .negative = true, .blank_when_zero = true});
            field->setReadOnly(true);
            field->setFocusPolicy(Qt::NoFocus);
            return field;
        };
        opening_ = boxes->add("Opening of Cash", box("TxtOpeningCash"));
        inward_ = boxes->add("Cash Inward", box("TxtCashInward"));
        outward_ = boxes->beside("Cash Outward", box("TxtCashOutward"));
        closing_ = boxes->add("Closing of Cash", box("TxtClosingCash"));
    }

    void add_list() {
        form_->add(list_, 1);
        // The lines are columns of text, which only a fixed pitch keeps in line.
        QFont fixed("Liberation Mono");
        fixed.setPixelSize(list_->display().font_size);
        list_->setFont(fixed);
        list_->set_filter([this](const DayLine& line) {
            const auto at = static_cast<size_t>(&line - list_->rows().data());
            return at >= shown_.size() || shown_[at];
        });
        const ui::Scheme colours = ui::scheme(session(), ui::Look::SaleRegister);
        list_->style_rows([colours](const DayLine& line) {
            switch (line.kind) {
            case LineKind::Title:
            case LineKind::Heading:
                return ui::RowStyle{.fore = colours.group_heading.fore, .back = colours.group_heading.back};
            case LineKind::Item:
                return ui::RowStyle{.fore = colours.group_total.fore, .back = colours.group_total.back};
            case LineKind::Date:
            case LineKind::Total: break;
            }
            return ui::RowStyle{.bold = line.kind == LineKind::Date};
        });
        list_->on_activate([this](const DayLine& line) {
            if (!line.src_rec.isEmpty())
                dispatch::switch_prog(session(), line.src_rec, name() + ".frmDailyTran");
        });
        auto* field = new ui::NumberField("txtCash", {.digits = 8, .negative = true});
        list_->edit_column(
            cash_column, field,
            [field](const DayLine& line) {
                if (!takes_cash(line))
                    return false;
                field->set_value(line.cash);
                return true;
            },
            [this, field](DayLine& line) { return store_cash(line, field->value()); });
    }

    void add_output() {
        dialog_ = std::make_unique<ui::OutputDialog>(session(),
                                                     ui::OutputSpec{.name = "frmPrint",
                                                                    .title = "Print",
                                                                    .look = ui::Look::SaleRegister,
                                                                    .files = {"tran", "tran", "tran"}},
                                                     this);
        with_cash_ = dialog_->add_criteria(new ui::CheckField("ChkWithCashBalance", "With Cash Balance"));
        with_breakage_ = dialog_->add_criteria(new ui::CheckField("ChkWithBrkExp", "With Breakage/Expiry "));
        dialog_->set_text_width(report_width);
        // The print tile, and Ctrl+P with it, is there only while the list has the keyboard.
        ui::HotKey* print_tile = form_->add_print_key([this] { deliver(ui::Purpose::Print); });
        print_tile->setToolTip("Print This List");
        print_tile->hide();
        connect(qApp, &QApplication::focusChanged, print_tile, [this, print_tile](QWidget*, QWidget* now) {
            if (now && form_->isAncestorOf(now))
                print_tile->setVisible(now == list_ || list_->isAncestorOf(now));
        });
    }

    /// The lines that the list of transactions leaves, as printed, mailed or saved.
    void deliver(ui::Purpose purpose) {
        const std::vector<DayLine> shown = list_->shown_rows();
        dialog_->propose_mail({}, {}, "Daily Transaction Report");
        dialog_->run(purpose, [&](platform::Printout& out) {
            print_day_book(
                out, shown, session().context(),
                {.period = {dates_->from(), dates_->to()},
                 .transaction = transactions_->currentIndex() > 0 ? transactions_->currentText() : QString(),
                 .with_tin = dialog_->heading().with_tin,
                 .with_breakage = with_breakage_->isChecked(),
                 .with_cash_balance = with_cash_->isChecked(),
                 .opening = opening_->value(),
                 .inward = inward_->value(),
                 .outward = outward_->value()});
            return true;
        });
    }

    void export_book() {
        const ui::ExportFormat format = ui::frmexport(session(), this);
        const Period period{dates_->from(), dates_->to()};
        if (format == ui::ExportFormat::Excel)
            ui::export_workbook(session(), day_book_workbook(session().context(), list_->rows(), period),
                                day_book_workbook_name(period));
        else if (const auto purpose = ui::purpose_of(format))
            deliver(*purpose);
    }

    void refresh() {
        const DayBook book = day_book(session().year(), {dates_->from(), dates_->to()}, session().progress());
        session().prompter().clear_notice();
        DayLines lines = fill_data(book, session().context().ask.brk_exp_name);
        std::vector<Choice> choices;
        for (const Transaction& entry : lines.transactions)
            choices.push_back({entry.caption, entry.section ? static_cast<int>(*entry.section) : -1});
        shown_.clear();
        list_->set_rows(std::move(lines.lines));
        transactions_->set_choices(choices);
        transactions_->set_value(-1);
        opening_->set_value(book.opening);
        inward_->set_value(book.inward);
        outward_->set_value(book.outward);
        closing_->set_value(book.closing());
        list_->set_current_line(0);
        list_->setFocus();
    }

    void narrow() {
        const int code = transactions_->code();
        shown_ =
            shown_lines(list_->rows(), code < 0 ? std::nullopt : std::optional(static_cast<Section>(code)));
        list_->refresh();
        list_->set_current_line(0);
    }

    /// A sale takes no more cash than its bill. A stored correction moves the section's total and the
    /// period's cash; one that fails takes the stored cash back and changes nothing else.
    bool store_cash(DayLine& line, Decimal cash) {
        if (line.section == Section::Sales && cash > line.amount) {
            session().prompter().notice("Cash More Than Bill Amount!");
            return false;
        }
        if (cash == line.cash1)
            return true;
        if (!guarded(session(), [&] { correct_cash(session().db(), line.src_rec, cash); })) {
            line.cash = line.cash1;
            // The list moves on once the cell is left; the bill stays current, to be tried again.
            const int at = list_->current_line();
            QMetaObject::invokeMethod(
                this, [this, at] { list_->set_current_line(at); }, Qt::QueuedConnection);
            return true;
        }
        const Decimal change = cash - line.cash1;
        line.cash = line.cash1 = cash;
        for (DayLine& total : list_->rows())
            if (total.kind == LineKind::Total && total.tdate == line.tdate && total.section == line.section)
                total.cash = total.cash1 = total.cash + change;
        if (line.section == Section::Sales)
            inward_->set_value(inward_->value() + change);
        else
            outward_->set_value(outward_->value() + change);
        closing_->set_value(opening_->value() + inward_->value() - outward_->value());
        list_->refresh();
        emit session().document_changed(
            {.kind = line.src_rec.front().toLatin1(), .number = line.src_rec.mid(1).toInt()});
        return true;
    }

    void zoom(int step) {
        ui::GridDisplay display = list_->display();
        const int size = display.font_size + step;
        if (size < smallest_font || size > largest_font)
            return;
        display.font_size = size;
        list_->set_display(display);
    }

    ui::Form* form_ = nullptr;
    ui::DateRange* dates_ = nullptr;
    ui::Button* refresh_ = nullptr;
    ui::ChoiceField* transactions_ = nullptr;
    ui::NumberField* opening_ = nullptr;
    ui::NumberField* inward_ = nullptr;
    ui::NumberField* outward_ = nullptr;
    ui::NumberField* closing_ = nullptr;
    ui::Grid<DayLine>* list_ = new ui::Grid<DayLine>(
        "grdDailyTran", {{"Particular", &DayLine::fld1, ui::Chars{92}, ui::AlignLeft},
                         {"Cash ", &DayLine::cash, ui::Chars{11}, cash_mask, ui::BlankWhenZero}});
    std::vector<bool> shown_; ///< by the list of transactions; empty for all
    std::unique_ptr<ui::OutputDialog> dialog_;
    ui::CheckField* with_cash_ = nullptr;
    ui::CheckField* with_breakage_ = nullptr;
};

} // namespace

void add_day_book_screen(dispatch::Screens& screens) { screens.add("frmDailyTran", ui::open<FrmDailyTran>); }

} // namespace books

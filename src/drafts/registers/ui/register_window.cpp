#include "drafts/registers/ui/register_window.h"

#include "core/picture.h"
#include "dispatch/drill_down.h"
#include "dispatch/screens.h"
#include "drafts/registers/register.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid.h"
#include "framework/hot_keys.h"
#include "framework/output/delivery.h"
#include "framework/output/export_chooser.h"
#include "framework/output/output_dialog.h"
#include "framework/picker.h"
#include "framework/window.h"
#include "lookups/account_lists.h"
#include "lookups/master_lists.h"
#include "platform/workbook.h"
#include "session/session.h"
#include "session/year.h"

#include <QLabel>
#include <QSignalBlocker>

namespace drafts::registers {

namespace {

constexpr ui::ButtonKind cmd_summary{"cmdSummary", "S&ummary", "open", "Party-wise Summary"};
constexpr ui::ButtonKind cmd_continue{"cmdContinue", "&Continue", "next", "Show The Report", true};

enum Column {
    date_column,
    dd_no_column,
    amount_column,
    commission_column,
    cheque_column,
    party_column,
    account_column,
    remark_column
};

ui::Columns<RegisterRow> register_columns_of(DraftNature nature) {
    const bool incoming = nature == DraftNature::Receipt;
    // The party comes first, then the account; the party is the payer of a receipt and the payee of a
    // payment.
    const auto party = incoming ? &RegisterRow::paid_thru : &RegisterRow::paid_to;
    const auto account = incoming ? &RegisterRow::paid_to : &RegisterRow::paid_thru;
    return {{"Date", [](const RegisterRow& row) { return row.dd_date.toString("dd/MM"); }, ui::Chars{6}},
            {"Draft No.", &RegisterRow::dd_no, ui::Chars{10}},
            {" Amount ", &RegisterRow::amount, ui::Chars{12}, Picture("99,99,999.99"), ui::BlankWhenZero},
            {" Comm. ", &RegisterRow::commission, ui::Chars{9}, Picture("99,999.99"), ui::BlankWhenZero},
            {"Cheque No.", &RegisterRow::cheque, ui::Chars{10}},
            {incoming ? " Paid By" : " Paid To", party, ui::Chars{30}},
            {incoming ? " Paid To" : " Paid By", account, ui::Chars{30}},
            {" Remark", &RegisterRow::remark, ui::Chars{40}}};
}

ui::Columns<SummaryRow> summary_columns() {
    return {
        {" Party ", &SummaryRow::name, ui::Chars{35}},
        {"No.of\nDD", &SummaryRow::count, ui::Chars{6}},
        {" Amount ", &SummaryRow::amount, ui::Chars{15}, Picture("99,99,99,999.99"), ui::BlankWhenZero},
        {" Commission ", &SummaryRow::commission, ui::Chars{12}, Picture("99,99,999.99"), ui::BlankWhenZero}};
}

class RegisterWindow : public ui::Window {
public:
    RegisterWindow(const dispatch::Opening& opening)
        : Window(opening),
          nature_(opening.argument(0).text().trimmed().toUpper() == "O" ? DraftNature::Payment
                                                                        : DraftNature::Receipt) {
        lay_out();
        lay_out_summary();
        guarded(session(), [this] { rows_ = read_register(session().year(), nature_); });
        show_rows();
        // The list takes the focus once the window is in view.
        main_->on_activate([this] {
            if (std::exchange(first_showing_, false))
                grid_->setFocus();
        });
        show_form(main_);
    }

private:
    bool incoming() const { return nature_ == DraftNature::Receipt; }

    void lay_out() {
        // Esc steps back from a date to the party, and leaves the window from the party.
        main_ = add_form({"frmDraft_iReg", register_title(nature_), ui::Look::PurchaseRegister,
                          ui::Extent::Full, ui::Escape::PreviousField});
        auto* criteria = main_->add(new ui::FieldRows);
        criteria->add("Party :", party_);
        ui::DateRules rules = ui::year_rules(session(), ui::TypedYear::MovedIn);
        rules.outside = ui::Outside::Notice;
        rules.outside_text = "OutSide Financial Year ! ";
        dates_ = criteria->beside("Date :", new ui::DateRange(rules, ui::RangeFill::MonthEnd, "-"));
        dates_->from_box()->setObjectName("txtDtFrom");
        dates_->to_box()->setObjectName("txtDtTo");
        dates_->from_box()->set_date({});
        dates_->to_box()->set_date({});
        criteria->beside("Series :", series_);
        std::vector<Choice> series;
        if (incoming() && session().context().ask.maintain_bill_series == 'Y')
            series = lookups::bill_series(session().db());
        series_->set_choices(preceded(series, {{"ALL", 0}}));
        series_->setVisible(!series.empty());
        criteria->caption_of(series_)->setVisible(!series.empty());

        std::vector<ui::PickRow> parties;
        const std::string groups =
            incoming() ? "TRIM(org_group) IN ('31', '32', '11')" : "TRIM(org_group) = '31'";
        for (const lookups::VoucherAccount& account : lookups::create_party_vch(session().db(), {groups}))
            parties.push_back({account.ledcode, account.ledname, {account.city_name}});
        party_->set_rows(std::move(parties));

        main_->add(grid_, 1);
        // A letter finds the next draft whose credited account, the payer of a receipt, begins with it.
        grid_->jump_by_letter(incoming() ? party_column : account_column);
        main_->add(totals_);
        grid_->on_activate([this](const RegisterRow& row) {
            dispatch::switch_prog(session(), row.sorc_rec(), name() + ".frmDraft_iReg");
        });
        order_key_ = main_->add_hot_key(Qt::Key_F3, "By Party", [this] { toggle_order(); });
        order_key_->setToolTip("Order By Date/Party");
        main_->add_print_key([this] { print(ui::Purpose::Print); });
        main_->add_button(ui::cmdmail, [this] { print(ui::Purpose::Mail); });
        main_->add_button(cmd_summary, [this] {
            grouping_->set_index(1);
            open_over(criteria_);
        });
        main_->add_button(ui::cmdexcel, [this] { export_register(); });
        main_->add_button(ui::cmdexit, [this] { exit(); });
        main_->on_back([this] { exit(); });

        ui::FieldChain& chain = main_->chain();
        // A party taken by Enter, Tab, Down or a click narrows the list to it; leaving the box any other way
        // shows all parties again.
        chain.on_leave(party_, [this](ui::Leave leave) {
            const bool chosen = leave.forward() && party_->code() != 0;
            if (!chosen)
                party_->set_code(0);
            show_rows();
            if (chosen)
                grid_->setFocus();
        });
        chain.on_leave(dates_->from_box(), [this](ui::Leave) { show_rows(); });
        chain.on_leave(dates_->to_box(), [this](ui::Leave) { show_rows(); });
        chain.on_key(party_, QKeySequence("Ctrl+A"), [this] {
            party_->set_code(0);
            show_rows();
        });
        series_->on_change([this] { show_rows(); });
        // Esc in the list goes back to the party; in the party it closes the window.
        chain.on_key(grid_, QKeySequence(Qt::Key_Escape), [this] { party_->setFocus(); });

        output_ = std::make_unique<ui::OutputDialog>(session(),
                                                     ui::OutputSpec{.name = "frmReportCriteria",
                                                                    .title = "Report Criteria",
                                                                    .look = ui::Look::PurchaseRegister,
                                                                    .files = {"DD_REG", "DD_REG", "DD_REG"},
                                                                    .arrow_keys = true,
                                                                    .heading_in_session = true,
                                                                    .tin_in_session = true,
                                                                    .preview = {.points = 9}},
                                                     this);
        for (const auto& [name, caption] :
             {std::pair{"chkDDNo", "With Draft Number"}, std::pair{"chkCommission", "With Commission"},
              std::pair{"chkChqNo", "With Cheque No."}, std::pair{"chkPaidBy", "With Paid By"},
              std::pair{"chkPaidTo", "With Paid to"}, std::pair{"chkRemark", "With Remark"}}) {
            auto* box = output_->add_criteria(new ui::CheckField(name, caption));
            box->on_change([this] { take_boxes(); });
            with_boxes_.push_back(box);
        }
        output_->set_columns(register_columns(session().db(), nature_), width_of());
    }

    /// The width of the heading that the columns make; the "With ..." boxes follow their ticks as they go.
    std::function<int(const ReportColumns&)> width_of() {
        return [this](const ReportColumns& columns) {
            show_boxes(columns);
            return heading_width(columns, heading());
        };
    }

    /// Each "With ..." box shows the tick of its column; a column that is missing leaves it unticked.
    void show_boxes(const ReportColumns& columns) {
        std::vector<bool> ticked(with_boxes_.size(), false);
        for (const ReportColumn& column : columns)
            if (const qsizetype at = optional_columns().indexOf(column.fldname.trimmed().toUpper()); at >= 0)
                ticked[static_cast<std::size_t>(at)] = column.print_this;
        for (std::size_t at = 0; at < with_boxes_.size(); ++at) {
            const QSignalBlocker quiet(with_boxes_[at]);
            with_boxes_[at]->setChecked(ticked[at]);
        }
    }

    /// A "With ..." box ticks or unticks its column, and the count of characters follows at once.
    void take_boxes() {
        ReportColumns columns = output_->columns();
        for (ReportColumn& column : columns)
            if (const qsizetype at = optional_columns().indexOf(column.fldname.trimmed().toUpper()); at >= 0)
                column.print_this = with_boxes_[static_cast<std::size_t>(at)]->isChecked();
        output_->set_columns(std::move(columns), width_of());
    }

    void lay_out_summary() {
        criteria_ = add_form({"frmCriteria", "Criteria", ui::Look::PurchaseRegister});
        criteria_->add(grouping_);
        criteria_->add_button(cmd_continue, [this] { show_summary(); });
        criteria_->add_button(ui::cmdback, [this] { criteria_->dismiss(); });

        summary_ = add_form({"frmSumm", "Summary", ui::Look::PurchaseRegister, ui::Extent::Tall});
        summary_->add(summary_grid_, 1);
        summary_->add(summary_count_);
        summary_grid_->on_activate([](const SummaryRow&) {});
        summary_->add_print_key([this] { print_party_summary(); });
        // Back, by its button or Esc, shows the criteria again with the party-wise grouping.
        const auto back_to_criteria = [this] {
            summary_->dismiss();
            grouping_->set_index(1);
        };
        summary_->add_button(ui::cmdback, back_to_criteria);
        summary_->on_back(back_to_criteria);
        summary_output_ = std::make_unique<ui::OutputDialog>(
            session(),
            ui::OutputSpec{.name = "frmSummCriteria",
                           .title = "Summary Criteria",
                           .look = ui::Look::PurchaseRegister,
                           .files = {"DD_REG_SUMM", "DD_REG_SUMM", "DD_REG_SUMM"},
                           .arrow_keys = true,
                           .heading_in_session = true,
                           .tin_in_session = true,
                           .preview = {.points = 9}},
            this);
        summary_output_->set_text_width(72);
    }

    RegisterFilter filter() const {
        return {.party = party_->code(),
                .from = dates_->from(),
                .to = dates_->to(),
                .ser_code = series_->isVisible() ? series_->code() : 0};
    }

    /// The rows that pass the criteria, in date order; the order tile offers the party order again.
    void show_rows() {
        shown_.clear();
        const RegisterFilter criteria = filter();
        for (const RegisterRow& row : rows_)
            if (criteria.passes(row))
                shown_.push_back(row);
        by_party_ = false;
        order_key_->set_description("By Party");
        put_in_order(shown_, nature_, false);
        grid_->set_rows(shown_);
        grid_->show_column(party_column, criteria.party == 0);
        // For one party the account column stands first, under a heading of its own.
        grid_->set_heading(account_column, criteria.party == 0 ? (incoming() ? " Paid To" : " Paid By")
                                                               : (incoming() ? " Paid TO" : " Paid By"));
        if (criteria.party == 0)
            party_->clear();
        totals_->setText(totals_text(totals_of(shown_)));
    }

    void toggle_order() {
        by_party_ = !by_party_;
        put_in_order(shown_, nature_, by_party_);
        grid_->set_rows(shown_);
        order_key_->set_description(by_party_ ? "By Date" : "By Party");
        grid_->setFocus();
    }

    RegisterHeading heading() const {
        return {.nature = nature_,
                .period = period_text(dates_->from(), dates_->to()),
                .party = party_->code() != 0 ? party_->text().trimmed() : QString()};
    }

    void print(ui::Purpose purpose) {
        output_->run(purpose, [this](platform::Printout& out) {
            print_register(out, shown_, output_->columns(), heading());
            return true;
        });
    }

    void export_register() {
        const ui::ExportFormat format = ui::frmexport(session(), this);
        if (format == ui::ExportFormat::Excel) {
            const Year year = session().year();
            const auto [start, end] = workbook_period(year, nature_, dates_->from(), dates_->to());
            std::vector<RegisterRow> dated = shown_;
            put_in_order(dated, nature_, false);
            ui::export_workbook(session(),
                                register_workbook(year, nature_, dated, dates_->from(), dates_->to()),
                                workbook_name(nature_, start, end));
        } else if (const auto purpose = ui::purpose_of(format))
            print(*purpose);
    }

    void show_summary() {
        summarised_ = party_summary(shown_, grouping_->index() == 0);
        summary_grid_->set_rows(summarised_);
        summary_count_->setText(QString::number(summarised_.size()).rightJustified(5) + " Party");
        open_over(summary_);
        summary_grid_->setFocus();
    }

    void print_party_summary() {
        summary_output_->run(ui::Purpose::Print, [this](platform::Printout& out) {
            print_summary(out, summarised_, heading());
            return true;
        });
    }

    const DraftNature nature_;
    ui::Form* main_ = nullptr;
    ui::Form* criteria_ = nullptr;
    ui::Form* summary_ = nullptr;
    ui::Picker* party_ = new ui::Picker("txtParty", {.length = 35, .page = 23, .pages_from_top = true},
                                        {.detail_chars = {25}});
    ui::DateRange* dates_ = nullptr;
    ui::ChoiceField* series_ = new ui::ChoiceField("cboBill_Ser");
    ui::Grid<RegisterRow>* grid_ = new ui::Grid<RegisterRow>("grdDraft", register_columns_of(nature_));
    QLabel* totals_ = ui::value_label("lblTotals");
    ui::HotKey* order_key_ = nullptr;
    ui::OptionField* grouping_ =
        new ui::OptionField("Optiongroup1", {{"Group By Paid to", 1}, {"Group By Paid By", 2}}, Qt::Vertical);
    ui::Grid<SummaryRow>* summary_grid_ = new ui::Grid<SummaryRow>("grdSumm", summary_columns());
    QLabel* summary_count_ = ui::value_label("LBLCOUNT");
    std::unique_ptr<ui::OutputDialog> output_;
    std::vector<ui::CheckField*> with_boxes_; ///< "With Draft Number" to "With Remark", as `optional_columns`
    std::unique_ptr<ui::OutputDialog> summary_output_;
    std::vector<RegisterRow> rows_;
    std::vector<RegisterRow> shown_;
    std::vector<SummaryRow> summarised_;
    bool by_party_ = false;
    bool first_showing_ = true;
};

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("frmDraft_IREG", ui::open<RegisterWindow>); }

} // namespace drafts::registers

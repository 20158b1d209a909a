#include <QBoxLayout>
#include <QLabel>

#include "framework/choices.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/tick_list.h"
#include "framework/window.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "salesstmt/ui/screens.h"
#include "salesstmt/ui/statement_view.h"
#include "session/report_columns.h"
#include "session/session.h"

namespace salesstmt {
namespace {

template <class Entry>
std::vector<ui::TickRow> tick_rows(const std::vector<Entry>& entries) {
    std::vector<ui::TickRow> rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries)
        rows.push_back({entry.code(), entry.name(), {}, 0, entry.marks.ticked});
    return rows;
}

/// Copies the ticks of the list on screen into the criteria's list, which holds the same rows.
template <class Entry>
void take_ticks(const ui::TickList& list, PickList<Entry>& into) {
    const auto& rows = list.grid().rows();
    for (std::size_t index = 0; index < rows.size() && index < into.rows.size(); ++index)
        into.rows[index].marks.ticked = rows[index].ticked;
}

/// `frmAreaSLStmt`: the criteria of a statement of one mode, and the statement they build.
class StatementWindow : public ui::Window {
public:
    explicit StatementWindow(const dispatch::Opening& opening);

private:
    void go_on();

    Mode mode_;
    Criteria criteria_;
    ui::Form* form_;
    ui::DateRange* dates_;
    ui::TickList* areas_;
    ui::TickList* parties_;
    ui::TickList* companies_;
    ui::TickList* products_;
    ui::TickList* salesmen_;
    ui::EnumField<QuantityOn>* unit_;
    ui::EnumField<PurchaseDate>* purchase_date_;
    ui::CheckField* with_return_;
    ui::CheckField* without_tax_;
    ui::CheckField* with_nil_;
    ui::CheckField* with_self_break_;
    ui::CheckField* with_free_col_;
};

StatementWindow::StatementWindow(const dispatch::Opening& opening)
    : Window(opening), mode_(mode_of(opening.argument(0).text())) {
    Session& session = this->session();
    const YearSettings& settings = session.context();
    db::Connection& db = session.db();
    criteria_.mode = mode_;
    criteria_.options = Options::from_text(settings.oth.prdslstmt_sr_tax_nilstk);

    form_ = add_form({"frmCriteria", criteria_heading(mode_), ui::Look::StockStatement, ui::Extent::Full});
    dates_ = new ui::DateRange(ui::year_rules(session), ui::RangeFill::MonthEndWhenEmpty);
    dates_->set_dates(settings.inf.currdate, {});
    form_->add(dates_);

    auto* lists = new QHBoxLayout;
    form_->body().addLayout(lists, 1);
    areas_ = new ui::TickList("Area", {.heading = "Area", .name_chars = 25, .with_children = true});
    parties_ = new ui::TickList("Party", {.heading = "Party", .name_chars = 30, .detail_chars = {30}});
    companies_ = new ui::TickList("Comp", {.heading = "Company", .name_chars = 25, .with_children = true});
    products_ = new ui::TickList("Product", {.heading = "Product", .name_chars = 30});
    salesmen_ = new ui::TickList("Rep", {.heading = "Rep :", .name_chars = 25});
    for (ui::TickList* list : {areas_, parties_, companies_, products_, salesmen_})
        lists->addWidget(list, 1);

    criteria_.areas.rows = area_list(db);
    criteria_.parties.rows = party_list(db, mode_, settings);
    criteria_.companies.rows = company_list(db);
    criteria_.products.rows = product_list(db, settings);
    criteria_.salesmen.rows = mr_list(db);
    areas_->set_rows(tick_rows(criteria_.areas.rows));
    parties_->set_rows(tick_rows(criteria_.parties.rows));
    companies_->set_rows(tick_rows(criteria_.companies.rows));
    products_->set_rows(tick_rows(criteria_.products.rows));
    salesmen_->set_rows(tick_rows(criteria_.salesmen.rows));
    const bool agent = mode_ == Mode::Agent;
    areas_->setVisible(mode_ == Mode::Sale || mode_ == Mode::CustomerBreakage);
    for (ui::TickList* list : {parties_, companies_, products_})
        list->setVisible(!agent);
    salesmen_->setVisible(agent);

    auto* options = new QHBoxLayout;
    form_->body().addLayout(options);
    unit_ = new ui::EnumField<QuantityOn>(
        "cboQntOn", {{"Primary Unit", QuantityOn::Primary}, {"Secondary Unit", QuantityOn::Secondary}});
    purchase_date_ =
        new ui::EnumField<PurchaseDate>("CboReportOn", {{"Receiving Date", PurchaseDate::Receiving},
                                                        {"Invoice Date", PurchaseDate::Invoice}});
    with_return_ = new ui::CheckField("ChkWithReturn", "With Goods Return ", criteria_.options.with_return);
    without_tax_ = new ui::CheckField("chkWithoutTAx", "Without Tax :", criteria_.options.without_tax);
    with_nil_ = new ui::CheckField("ChkWithNilQty", "With Nil Sale", criteria_.options.with_nil);
    with_self_break_ =
        new ui::CheckField("chkwithselfbreak", "With Self Breakage", criteria_.options.with_self_break);
    with_free_col_ = new ui::CheckField("ChkWithFreeCol", "With Free Col");
    for (QWidget* widget : std::initializer_list<QWidget*>{unit_, purchase_date_, with_return_, without_tax_,
                                                           with_nil_, with_self_break_, with_free_col_})
        options->addWidget(widget);
    options->addStretch();
    if (const QString saved = load_report_option(db, prog_name(mode_).toUpper(), "CBOQNTON");
        saved.toInt() != 0)
        unit_->choose(static_cast<QuantityOn>(saved.toInt()));
    unit_->setVisible(settings.ask.ask_sec_unit == 'Y');
    purchase_date_->setVisible(mode_ == Mode::Purchase);

    form_->add_button(ui::cmdok, [this] { go_on(); });
    form_->add_button(ui::cmdexit, [this] { exit(); });
}

void StatementWindow::go_on() {
    criteria_.from = dates_->from();
    criteria_.to = dates_->to();
    criteria_.unit = unit_->chosen();
    criteria_.purchase_date = purchase_date_->chosen();
    criteria_.options.with_return = with_return_->isChecked();
    criteria_.options.without_tax = without_tax_->isChecked();
    criteria_.options.with_nil = with_nil_->isChecked();
    criteria_.options.with_self_break = with_self_break_->isChecked();
    criteria_.options.with_free_col = with_free_col_->isChecked();
    take_ticks(*areas_, criteria_.areas);
    take_ticks(*parties_, criteria_.parties);
    take_ticks(*companies_, criteria_.companies);
    take_ticks(*products_, criteria_.products);
    take_ticks(*salesmen_, criteria_.salesmen);
    save_options(session().db(), criteria_);
    session().create_master();
    auto statement = std::make_shared<Statement>(build_statement(session().year(), criteria_, {}));
    open_statement_view(*this, std::move(statement));
}

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("FRMAREASLSTMT", ui::open<StatementWindow>); }

} // namespace salesstmt

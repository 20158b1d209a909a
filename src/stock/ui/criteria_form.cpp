/*
 * Collects the period, the companies or groups and the settings of a stock report, and turns them
 * into StatementOptions. The constructor reads the choices from the database once and builds the
 * period, the list and two blocks of settings from them. The ReportKind decides which list is
 * offered and which fields are hidden. A hidden field still exists, so options() can read it or
 * put a neutral value in its place. Checking is left to options(), which throws a Failure when the
 * period or the choice of entries cannot be used.
 */
#include "stock/ui/criteria_form.h"

#include "core/text.h"
#include "framework/branch_field.h"
#include "framework/date_box.h"
#include "framework/tick_list.h"
#include "session/session.h"
#include "session/working_date.h"
#include "session/year.h"

#include <QBoxLayout>

#include <set>

namespace stock {

using namespace ui;

namespace {

// Each rate is its own value in text form, so that chosen_rate() can parse it back; the percent
// sign belongs to the caption alone.
ChoiceField* all_or_one(const QString& name, const std::vector<Decimal>& rates) {
    std::vector<Choice> choices{{"ALL", ""}};
    for (const Decimal rate : rates)
        choices.push_back({QString(rate.text() + " %"), rate.text()});
    return new ChoiceField(name, choices);
}

// Without a rate the result is empty and tax_per or gst_per stays unset. That matters beyond
// filtering: build_items() adds the sales billed without a batch only when neither rate is set.
std::optional<Decimal> chosen_rate(const ChoiceField* field) {
    return Decimal::parse(field->value().toStdString());
}

// Leaves a needed field as it is. hide() marks the field itself, so it stays hidden when the form
// is shown, and options() can ask isHidden() whether the field applies.
void hide_unless(QWidget* field, bool is_needed) {
    if (!is_needed)
        field->hide();
}

} // namespace

// The subject outranks rpt_type: a negative stock or breakage report gets its title whatever its
// type says. OLD STOCK has a case of its own because the last line would put "Stock" in front of
// it a second time.
QString ReportKind::title() const {
    if (subject != Subject::AllStock)
        return subject == Subject::NegativeStock ? "Negative Stock" : "Breakage Stock";
    if (rpt_type == "OLD STOCK")
        return "Old Stock";
    return "Stock " + proper_case(rpt_type);
}

// The base class is built before the members, so the title is taken from `kind` before it is moved
// into kind_. The body relies on kind_ and choices_ both being filled.
CriteriaForm::CriteriaForm(Session& session, ReportKind kind, Action confirmed)
    : Form(session, {.name = "FrmCompList",
                     .title = kind.title(),
                     .look = Look::StockStatement,
                     .extent = Extent::Tall}),
      kind_(std::move(kind)), choices_(Choices::read(session.db())) {
    const auto& inf = session.context().inf;
    period_ = add(new FieldRows)->add("Period :", new DateRange(year_rules(session), RangeFill::Nothing));
    // The range ends on the working date only if that lies in the period of the session. With a
    // period from April to March and a working date in the following May, it ends on finyr1
    // instead.
    const QDate today = working_date(session);
    period_->set_dates(inf.finyr, session.context().period().contains(today) ? today : inf.finyr1);

    auto* sides = new QHBoxLayout;
    body().addLayout(sides, 1);
    sides->addWidget(list_ = make_list(), 1);
    auto* settings = new QVBoxLayout;
    sides->addLayout(settings);
    FieldRows* scope = make_scope();
    FieldRows* valuation = make_valuation();
    align_captions({scope, valuation});
    settings->addWidget(scope);
    settings->addWidget(valuation);
    settings->addStretch();

    list_->add_hot_keys(*this);
    add_hot_key(QKeySequence("Ctrl+Return"), "Show Report", confirmed)->set_key_label("^Enter");
    add_button(cmdok, confirmed);
    add_button(cmdexit, [this] { dismiss(); });
}

// The list on the screen and chosen_entries() both take their rows from here, so a ticked code is
// looked up among the entries it was offered from. Any group type but SecondGroup gets the
// companies. The reference points into choices_ and lasts as long as the form.
const std::vector<ListEntry>& CriteriaForm::entries() const {
    return kind_.group_type == GroupType::SecondGroup ? choices_.second_groups : choices_.companies;
}

TickList* CriteriaForm::make_list() {
    const QString label = proper_case(session().context().ac.company_label.trimmed());
    // A company label that is blank after trimming falls back to "Companies"; the second group
    // ignores the label.
    const QString listed = kind_.group_type == GroupType::SecondGroup ? "Groups"
                           : label.isEmpty()                          ? "Companies"
                                                                      : label;
    // With nothing ticked the current row counts as the choice, so an empty choice in options()
    // means that the list itself is empty.
    auto* list = new TickList(
        "Comp", {.heading = "List of " + listed, .name_chars = 36, .nothing_ticked = NothingTicked::Current});
    list->set_rows(entries_of<TickRow>(entries(), &ListEntry::compcode, &ListEntry::compname));
    return list;
}

FieldRows* CriteriaForm::make_scope() {
    auto* rows = new FieldRows("Stock To Include");
    branch_ = rows->add("Branch :", new BranchField(session(), "ALL"));
    // ALL carries the code 0, which gather_batches() reads as every godown. A chosen godown drops
    // the batches of the others only after their stock has been worked out.
    godown_ =
        rows->add("Godown :", new ChoiceField("cmbGodown", choices_of(choices_.godowns, &ListEntry::compname,
                                                                      &ListEntry::compcode, {{"ALL", 0}})));
    gst_ = rows->add("GST Rate :", all_or_one("cmbGst", choices_.gst_rates));
    vat_ = rows->add("VAT Rate :", all_or_one("cmbVat", choices_.vat_rates));
    invoices_ = rows->add("Invoices :",
                          new EnumField<InvoiceType>("cmbInvType", {{"ALL", InvoiceType::All},
                                                                    {"Tax On Rate", InvoiceType::OnRate},
                                                                    {"Tax On MRP", InvoiceType::OnMrp}}));
    date_type_ = rows->add("Purchases By :",
                           new EnumField<DateType>("cmbDateType", {{"Received Date", DateType::Received},
                                                                   {"Invoice Date", DateType::Invoiced}}));
    // Trial::No is not offered here; options() supplies it when the field is hidden.
    trial_ = rows->add("Products :", new EnumField<Trial>("cmbTrial", {{"With Any Movement", Trial::Moved},
                                                                       {"Sold Only", Trial::Sold}}));
    received_before_ = rows->add("Received Before :", new DateBox("txtDateBefo"));
    // Copies the last day as it stands now, so the period must have its dates before this runs.
    received_before_->set_date(period_->to());
    with_expired_ = rows->add("", new CheckField("chkExpired", "With Expired Stock", true));

    // Without godowns or VAT rates these fields would offer ALL and nothing else.
    hide_unless(godown_, !choices_.godowns.empty());
    hide_unless(vat_, !choices_.vat_rates.empty());
    // These two belong to one report type each. For the other types options() passes Trial::No and
    // a null date, whatever the hidden fields hold.
    hide_unless(trial_, kind_.rpt_type == "TRIAL");
    hide_unless(received_before_, kind_.rpt_type == "OLD STOCK");
    return rows;
}

FieldRows* CriteriaForm::make_valuation() {
    auto* rows = new FieldRows("Quantities And Values");
    unit_ = rows->add("Quantity In :",
                      new EnumField<QuantityUnit>("cmbUnit", {{"Primary Unit", QuantityUnit::Primary},
                                                              {"Cases", QuantityUnit::Case},
                                                              {"Third Unit", QuantityUnit::Third}}));
    valuation_ = rows->add(
        "Value Stock At :",
        new EnumField<ValuationBasis>("cmbValuation", {{"Purchase Cost", ValuationBasis::Cost},
                                                       {"Wholesale Rate", ValuationBasis::Wholesale},
                                                       {"MRP", ValuationBasis::Mrp}}));
    change_ = rows->add("Change Cost By % :", new NumberField("txtChange", {.digits = 3, .negative = true}));
    // The percentage changes the purchase cost, so its box is open only while the stock is valued
    // at cost.
    valuation_->on_change([this] { change_->setEnabled(valuation_->chosen() == ValuationBasis::Cost); });
    sales_ =
        rows->add("Value Sales At :",
                  new EnumField<SaleValueBasis>("cmbSaleValue", {{"Billed Amount", SaleValueBasis::Billed},
                                                                 {"Purchase Cost", SaleValueBasis::Cost},
                                                                 {"MRP", SaleValueBasis::Mrp}}));
    immovable_days_ =
        rows->add("Immovable After Days :", new NumberField("txtImmPerd", {.digits = 4, .places = 0}));
    // Starts from the company's own number of days. The field has no decimal places, which is why
    // options() can read it with whole().
    immovable_days_->set_value(session().context().inf.stk_sale);
    with_tax_ = rows->add("", new CheckField("chkWithTax", "Values With Tax"));
    return rows;
}

// Filters a copy of the entries by code, so the result keeps the order of the list and not that of
// the ticks: entries 4, 7 and 9 with 9 and 4 chosen give 4, 9.
std::vector<ListEntry> CriteriaForm::chosen_entries() const {
    const std::vector<int> chosen_codes = list_->chosen();
    const std::set<int> codes(chosen_codes.begin(), chosen_codes.end());
    std::vector<ListEntry> ticked = entries();
    std::erase_if(ticked, [&](const ListEntry& entry) { return !codes.contains(entry.compcode); });
    return ticked;
}

StatementOptions CriteriaForm::options() const {
    // Without a last day the statement is of the first day alone.
    const Period period{period_->from(), period_->to().isValid() ? period_->to() : period_->from()};
    // Both tests are needed: a null QDate sorts before every valid one, so a missing first day
    // with a valid last day would pass the comparison. A period of a single day is accepted.
    if (!period.from.isValid() || period.to < period.from)
        throw Failure("Invalid Range");
    const std::vector<ListEntry> ticked = chosen_entries();
    if (ticked.empty())
        throw Failure("There is nothing in the list to report on.");

    // Designated initialisers must follow the order in which StatementOptions declares its
    // members, so a new one has to go in at its declared place. The expiry tick is turned round
    // here, since the form asks what to include and the option says what to exclude.
    StatementOptions options{.period = period,
                             .group_type = kind_.group_type,
                             .prd_type = kind_.prd_type,
                             .br_code = branch_->code(),
                             .godown_no = godown_->code(),
                             .tax_per = chosen_rate(vat_),
                             .gst_per = chosen_rate(gst_),
                             .inv_type = invoices_->chosen(),
                             .date_type = date_type_->chosen(),
                             .unit = unit_->chosen(),
                             .with_tax = with_tax_->isChecked(),
                             .sl_val_on = sales_->chosen(),
                             .valuation = valuation_->chosen(),
                             .change_percent = change_->value(),
                             .exclude_expired = !with_expired_->isChecked(),
                             .imm_perd = immovable_days_->whole(),
                             .received_before =
                                 received_before_->isHidden() ? QDate() : received_before_->date(),
                             .trial = trial_->isHidden() ? Trial::No : trial_->chosen(),
                             .subject = kind_.subject};
    // Comes after both checks, so a rejected form never gets as far as this use of the database.
    choose_entries(session().db(), ticked, options);
    return options;
}

} // namespace stock

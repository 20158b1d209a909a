/*
 * Asks which accounts to list, and in what order, then prints or exports them. ask() loads the
 * columns, starts the group at customers and runs the dialog; its callback turns the fields into a
 * ListChoice and picks the accounts from the names it was given. The city filter and the order by
 * city depend on the group, and follow_group() keeps them in step with it.
 */
#include "ledger/ui/output/list_criteria.h"

#include "db/groups.h"
#include "framework/choices.h"
#include "lookups/master_lists.h"
#include "session/session.h"

namespace ledger {
namespace {

using namespace ui;

std::vector<Choice> city_choices(db::Connection& db) {
    // "All" must stay first, because follow_group() goes back to it by index 0.
    std::vector<Choice> choices{{"All", 0}};
    // Types are compared trimmed and in capitals, so " Product " is left out as well.
    for (const lookups::CityRow& city : lookups::create_city_party(db))
        if (city.city_type.trimmed().toUpper() != "PRODUCT")
            choices.push_back({city.city_name, city.city_code});
    return choices;
}

ReportColumns default_columns() {
    ReportColumns columns;
    for (const ListField& field : list_fields())
        columns.push_back({field.key, field.caption, field.caption, field.width, field.ticked});
    return columns;
}

} // namespace

std::vector<Choice> group_choices(db::Connection& db) {
    using lookups::GroupRow;
    return choices_of(lookups::create_grp_party(db), &GroupRow::group_name, &GroupRow::group_code,
                      {{"All", QString()}});
}

ListCriteria::ListCriteria(Session& session, QWidget* report)
    : OutputDialog(session, {.name = "frmRptCriteria", .files = {"AC_BOOK", "AC_LIST", "AC_LIST"}}, report) {
    auto* fields = add_criteria(new FieldRows);
    registration_ =
        fields->add("", new OptionField("OptGrp1", {{"All"}, {"Party With TIN"}, {"Party Without TIN"}}));
    group_ = fields->add("Group :", new ChoiceField("Combo1", group_choices(session.db())));
    order_ = fields->add(
        "", new OptionField("OptGrp2", {{"Order By A/C Name"}, {"Order By Group Name"}, {"Order By City"}}));
    city_ = fields->add("City :", new ChoiceField("cboCity", city_choices(session.db())));
    // Connected last, since follow_group() also uses the order and city fields.
    group_->on_change([this] { follow_group(); });
}

void ListCriteria::ask(Purpose purpose, const std::vector<ListedAccount>& names) {
    set_columns(load_report_columns(session().db(), "AC LEDGER LIST", default_columns()));
    group_->set_value(QString(db::group::customers));
    // Called outright, so that the order and city fields fit the group whether or not setting it
    // raised a change.
    follow_group();
    run(purpose, [&](platform::Printout& out) {
        const std::vector<AccountDetails> accounts = chosen_accounts(session().db(), names, choice());
        if (accounts.empty())
            session().prompter().stop("Nothing Printed");
        else
            print_ac_list(out, accounts, printed_columns(columns()));
        return !accounts.empty();
    });
}

/// Only customers are listed by their city.
void ListCriteria::follow_group() {
    const bool customers = group_->value() == db::group::customers;
    order_->option(static_cast<int>(ListOrder::City))->setVisible(customers);
    city_->setVisible(customers);
    if (customers)
        return;
    // choice() reads hidden fields too. Without this, a city picked for customers would go on
    // filtering another group.
    order_->set_index(static_cast<int>(ListOrder::Name));
    city_->setCurrentIndex(0);
}

// The option indexes are cast straight to the enums, so the captions in the constructor must keep
// the order of Registration and ListOrder.
ListChoice ListCriteria::choice() const {
    return {.group_code = group_->value(),
            .city_code = city_->code(),
            .registration = static_cast<Registration>(registration_->index()),
            .order = static_cast<ListOrder>(order_->index())};
}

} // namespace ledger

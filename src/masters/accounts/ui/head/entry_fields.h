#pragma once

#include "framework/bound_fields.h"
#include "masters/accounts/head/account.h"
#include "masters/accounts/head/account_kind.h"
#include "session/codes.h"

struct YearSettings;

namespace masters {

/// The fields of the account entry, in their sections. Only those that a rule refers to are named.
class AccountFields {
public:
    /// Lays the sections out on a new `page`, with `status` beside the first.
    AccountFields(const YearSettings& settings, QWidget* status);

    /// Shows the fields of that kind of account, and hides the others without emptying them.
    void lay_out(const AccountKind& kind);
    /// Enables, shows and captions the fields that depend on what another one holds.
    void follow_contents();
    /// Lets the user into the fields, or greys them out.
    void set_enabled(bool enabled);

    ui::BoundFields<AccountEntry> bound;
    QWidget* page;

    ui::TextField *name, *alias, *address1, *address2, *email1, *email2, *mobile1, *mobile2, *food_licence,
        *gstin, *tin_vat;
    ui::NumberField *opening, *closing_stock, *gst_rate;
    ui::Picker *group, *city, *area, *carrier, *salesman;
    ui::ChoiceField *side, *licence_type, *holder, *gstin_type, *hsn;
    ui::CheckField *tax_invoice, *input_claim;
    ui::OptionField* balancing;

private:
    ui::FieldRows* account_section();
    ui::FieldRows* address_section();
    ui::FieldRows* contact_section();
    ui::FieldRows* licence_section();
    ui::FieldRows* tax_section();
    ui::FieldRows* credit_section();
    ui::FieldRows* despatch_section();
    ui::FieldRows* gst_head_section();

    const YearSettings& settings_;
    AccountKind kind_;
    QLabel *category_, *licence_caption_, *gstin_caption_;
    ui::TextField *pan_, *tin_cst_;
    ui::FieldRows *tax_, *gst_head_;
    std::vector<QWidget*> party_sections_;
};

} // namespace masters

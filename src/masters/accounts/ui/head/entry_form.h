#pragma once

#include "framework/form.h"
#include "masters/accounts/ui/head/entry_fields.h"
#include "masters/accounts/ui/head/status_panel.h"

namespace masters {

/// The form in which one account is typed: it shows an `AccountEntry`, checks each field as it is left, and
/// gives the entry back. It stores nothing.
class AccountForm : public ui::Form {
public:
    explicit AccountForm(Session& session);

    void show_entry(const AccountEntry& entry);
    /// Empties the form but for the choices that carry over.
    void clear();
    /// What the form holds now.
    AccountEntry entry() const;
    int ledcode() const { return entry_.ledcode; }
    const AccountKind& kind() const { return kind_; }
    StatusPanel& status() const { return *status_; }

    /// Lets the user type, from the name on, or greys the fields out.
    void set_open(bool open);
    /// Chooses a group that the user cannot change.
    void fix_group(const QString& group_code);
    /// Runs whenever the form has been laid out for another group.
    void on_kind_changed(ui::Action action) { kind_changed_ = std::move(action); }

    /// Asks for a party's further details.
    void ask_details();
    /// Asks whether the account is to be hidden.
    void ask_hidden();
    /// The checks before a save. A refusal is shown and leads to its field.
    bool passes_checks();

private:
    void refresh_lists();
    void fill_lists();
    void fill_groups();
    void choose_group(const QString& group_code);
    QString group_code() const;
    void chk_group();

    void chain_names();
    void chain_opening();
    void chain_address();
    void chain_contacts();
    void chain_tax();
    bool passes_clash(const ui::TextField& field);
    bool passes_gstin();
    void ask_bills();

    StatusPanel* status_ = new StatusPanel;
    AccountFields fields_;
    AccountEntry entry_; ///< as last shown, with what the sub-forms have changed
    std::vector<lookups::GroupRow> groups_;
    AccountKind kind_;
    OpeningTotals totals_;
    ui::Action kind_changed_ = [] {};
};

} // namespace masters

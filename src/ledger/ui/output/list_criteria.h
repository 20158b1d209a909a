#pragma once

#include "framework/fields.h"
#include "framework/output/output_dialog.h"
#include "ledger/output/list_print.h"

namespace ledger {

/// "All", then the account groups by name, each with its code.
std::vector<Choice> group_choices(db::Connection& db);

/// The options of the printed list of accounts.
class ListCriteria : public ui::OutputDialog {
public:
    ListCriteria(Session& session, QWidget* report);

    /// Shows the dialog, and prints or exports the chosen ones of `names`.
    void ask(ui::Purpose purpose, const std::vector<ListedAccount>& names);

private:
    void follow_group();
    ListChoice choice() const;

    ui::OptionField* registration_;
    ui::ChoiceField* group_;
    ui::OptionField* order_;
    ui::ChoiceField* city_;
};

} // namespace ledger

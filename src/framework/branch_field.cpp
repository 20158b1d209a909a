#include "framework/branch_field.h"

#include "framework/choices.h"
#include "lookups/branches.h"
#include "session/session.h"
#include "session/year.h"

namespace ui {

BranchField::BranchField(Session& session, const QString& all, const QString& offered_by)
    : ChoiceField("cboBranch") {
    using lookups::Branch;
    const char asks = session.context().ac.ask_branch;
    if (asks != ' ' && offered_by.contains(QChar(asks)))
        set_choices(
            choices_of(lookups::branches(session.db()), &Branch::br_name, &Branch::br_code, {{all, 0}}));
    else
        hide();
}

} // namespace ui

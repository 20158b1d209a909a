#include "framework/window.h"
#include "salesstmt/build.h"
#include "salesstmt/ui/criteria_form.h"
#include "salesstmt/ui/screens.h"
#include "salesstmt/ui/statement_view.h"
#include "session/session.h"

namespace salesstmt {
namespace {

/// `frmAreaSLStmt`: the criteria of a statement of one mode, and the statement that they build. Any number
/// may be open at once; each keeps its lists and its statement to itself.
class StatementWindow : public ui::Window {
public:
    explicit StatementWindow(const dispatch::Opening& opening)
        : Window(opening), mode_(mode_of(opening.argument(0).text())) {
        criteria_ = adopt(new CriteriaForm(
            session(), mode_,
            [this](const Criteria& criteria, bool restricted) { build(criteria, restricted); },
            [this] { exit(); }));
        show_form(criteria_);
    }

private:
    /// A refused statement leaves the criteria as they were, and no statement.
    void build(const Criteria& criteria, bool products_restricted) {
        auto statement = std::make_shared<Statement>(
            build_statement(session().year(), criteria, {products_restricted}, session().progress()));
        open_statement_view(*this, std::move(statement));
    }

    Mode mode_;
    CriteriaForm* criteria_;
};

} // namespace

void add_screens(dispatch::Screens& screens) { screens.add("FRMAREASLSTMT", ui::open<StatementWindow>); }

} // namespace salesstmt

/*
 * Leads the user from the start of the program to an open company. The list of companies is read
 * first, with a dialog to create one when there is none; then an administrator must exist, a
 * company is chosen, and the login opens it. Each step needs what the one before has set up, and
 * backing out of one ends the whole way without going on to the next. Both dialogs here share a
 * settings key that closes them when the settings have changed.
 */
#include "shell/ui/company_windows.h"

#include "core/failure.h"
#include "framework/date_box.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
#include "shell/ui/login_window.h"
#include "shell/ui/user_window.h"

namespace shell {
namespace {

/// F4 works in the windows that stand between a newcomer and the program, since a wrong setting leads there.
void offer_settings(ui::Dialog& dialog) {
    dialog.add_hot_key(Qt::Key_F4, "Settings", [&dialog] {
        // Taken as a copy, to be compared with the settings as they stand after menu_prog().
        const Setting before = dialog.session().settings().running();
        dialog.session().menu_prog({"DATA_PATH", ""});
        // What the window shows may be that of another server now.
        if (dialog.session().settings().running() != before)
            dialog.dismiss();
    });
}

// Accepts only after the company has been created, so a true result of exec() means that there is
// one.
class FirstCompany : public ui::Dialog {
public:
    explicit FirstCompany(Session& session) : Dialog(session, {"frmFirstCompany", "Welcome to Dunmarrow"}) {
        add(new QLabel(
            "There is no company yet. Name the first one,\nor press Esc and restore a backup from the Company menu."));
        auto* rows = add(new ui::FieldRows);
        rows->add("Company Name :", name_);
        rows->add("Financial Year :", year_);
        const Period year = financial_year_of(QDate::currentDate());
        year_->set_dates(year.from, year.to);
        // Leaving the first day sets the last day to one year later less a day, over whatever
        // stood there: 1 April 2024 gives 31 March 2025.
        chain().on_leave(year_->from_box(), [this](ui::Leave) {
            year_->to_box()->set_date(year_->from().addYears(1).addDays(-1));
        });
        offer_settings(*this);
        add_button({"cmdCreate", "C&reate", "save"}, [this] { create_company(); });
    }

private:
    // On a faulty entry it tells the user, puts the cursor in the field concerned and keeps the
    // dialog open.
    void create_company() {
        if (name_->value().isEmpty()) {
            session().prompter().stop("The company needs a name");
            // An empty last day is caught here too, as an invalid QDate compares as earlier than
            // any valid one. Equal days are refused as well.
            name_->setFocus();
        } else if (!year_->from().isValid() || year_->to() <= year_->from()) {
            session().prompter().stop("The financial year needs a first day and a later last day");
            year_->from_box()->setFocus();
        } else {
            session().prompter().progress("Creating the company...", 0, 0);
            create_first_company(session(), name_->value(), {year_->from(), year_->to()});
            session().prompter().clear_notice();
            accept();
        }
    }

    ui::TextField* name_ = new ui::TextField("txtName", 30);
    ui::DateRange* year_ = new ui::DateRange({.complete_year = false}, ui::RangeFill::Nothing);
};

/// The companies to choose from; none after a message, or when the user makes no first one.
std::vector<CompanyYear> companies_on_offer(Session& session) {
    session.prompter().progress("Please Wait..", 0, 0);
    // Asked while the notice stands, and the notice is cleared before any dialog opens.
    const bool first_start = is_first_start(session);
    session.prompter().clear_notice();
    // On a first start the company is created before the master connection is tried.
    if (first_start && !FirstCompany(session).exec())
        return {};
    if (!connect_master(session))
        return {};
    try {
        // The master data can be reachable and yet hold no company, which calls for the same
        // dialog.
        if (list_companies(session).empty() && !FirstCompany(session).exec())
            return {};
        // Read again, since the dialog may just have added a company.
        return list_companies(session);
    } catch (const Failure&) {
        session.prompter().stop("Master Company File is Missing");
        return {};
    }
}

// Gives the code of the chosen company year, or nothing when the dialog is dismissed or no row is
// selected.
std::optional<int> choose_company(Session& session, std::vector<CompanyYear> companies) {
    constexpr ui::DateFormat full_date{"dd/MM/yyyy"};
    ui::Dialog dialog(session, {"FRMSELECTCOMP", "Select Company"});
    auto* grid = dialog.add(
        new ui::Grid<CompanyYear>("grdCompany", {{"Company", &CompanyYear::cname, ui::Chars{36}},
                                                 {"From", &CompanyYear::finyr, ui::Chars{11}, full_date},
                                                 {"To", &CompanyYear::finyr1, ui::Chars{11}, full_date},
                                                 {"Code", &CompanyYear::ccode, ui::Chars{5}}}));
    grid->set_lines_wanted(8);
    grid->jump_by_letter(0);
    grid->set_rows(std::move(companies));
    // Starts on the company year the session already has, and failing that on one marked as
    // current.
    if (!grid->select([&](const CompanyYear& year) { return year.ccode == session.ccode(); }))
        grid->select(&CompanyYear::current);
    grid->on_activate([&](const CompanyYear&) { dialog.accept(); });
    offer_settings(dialog);
    dialog.add_button({"cmdOpen", "&Open", "open"}, [&] { dialog.accept(); });
    dialog.add_button(ui::cmdback, [&] { dialog.dismiss(); });
    return dialog.exec() && grid->current() ? std::optional(grid->current()->ccode) : std::nullopt;
}

} // namespace

void frmselectcomp(Session& session, const std::vector<MenuEntry>& menu_template) {
    std::vector<CompanyYear> companies = companies_on_offer(session);
    if (companies.empty())
        return;
    // Uses the master connection that companies_on_offer() has made, so it cannot come earlier.
    update_menu_template(session.master(), menu_template);
    if (!has_administrator(session.master()))
        setpass(session, UserMode::new_user);
    // Asked a second time because the user can leave setpass() without having made an
    // administrator. The choice of a company is not offered then.
    if (!has_administrator(session.master()))
        return;
    if (const auto ccode = choose_company(session, std::move(companies)))
        chkpass(session, *ccode);
}

// A cancelled login closes the company, even one that was open before. The check for lost bills
// runs only after sele2com() has succeeded.
void chkpass(Session& session, int ccode) {
    if (!ask_for_login(session))
        session.close_company();
    else if (sele2com(session, ccode))
        chk_lost_bill(session);
}

} // namespace shell

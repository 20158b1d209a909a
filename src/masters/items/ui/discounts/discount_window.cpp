/*
 * Lets the user choose a party and then type its discounts, or its rates when the opening argument
 * is "R". DiscountWindow owns the flow: a PartyChooser hands the chosen party to show_settings,
 * which loads the PartySettingsForm and shows it. For discounts there is also a button for the
 * settings of all parties, and a second chooser that picks the target of a copy. The parties are
 * read once, in the constructor, and the second chooser takes its rows from the first.
 */
#include "masters/items/ui/discounts/discount_window.h"

#include "framework/search_box.h"
#include "framework/window.h"
#include "masters/items/ui/discounts/settings_form.h"
#include "session/registry.h"
#include "session/session.h"

#include <QBoxLayout>

namespace masters {
namespace {

constexpr ui::ButtonKind cmdcopy{"cmdCopy", "&Copy Disc"};
constexpr ui::ButtonKind cmdallparty{"cmdAllParty", "&All Party"};
constexpr ui::ButtonKind cmdcontinue{"cmdContinue", "Continue", "next", "Continue", true};

/// A search box over the parties.
class PartyChooser : public ui::Form {
public:
    // The form is built around the search box, which drives the grid; the address below follows
    // the highlighted party.
    PartyChooser(Session& session, const QString& name, const QString& title, const QString& list_heading)
        : Form(session, {name, title, ui::Look::StockStatement, ui::Extent::Tall}) {
        add(new ui::FieldRows)->add("Search :", search_);
        auto* list = new QVBoxLayout;
        list->setSpacing(0);
        list->addWidget(new ui::HeaderLabel(list_heading));
        list->addWidget(parties_, 1);
        body().addLayout(list, 1);
        // The grid never takes the focus, so the keys keep going to the search box.
        parties_->setFocusPolicy(Qt::NoFocus);
        add(address_);
        on_activate([this] { search_->setFocus(); });
        // The pointer is null when no party is current, and the address is then blanked.
        parties_->on_current(
            [this](const SettingParty* party) { address_->setText(party ? party->address1 : QString()); });
    }

    ui::Grid<SettingParty>& parties() const { return *parties_; }

    /// Ends the foot with Continue, which runs the action on the current party, and Exit.
    void on_continue(std::function<void(const SettingParty&)> action) {
        // Enter in the search box, activating a row and the Continue button share this one path.
        // The action gets its own copy of the party, so its reference stays good even if the
        // grid's rows change meanwhile. Without a current party nothing is run, but the search
        // still starts afresh.
        const auto go_on = [this, action = std::move(action)] {
            if (parties_->current())
                action(SettingParty(*parties_->current()));
            search_->restart();
        };
        search_->on_accept(go_on);
        parties_->on_activate([go_on](const SettingParty&) { go_on(); });
        add_button(cmdcontinue, go_on);
        add_button(ui::cmdexit, [this] { back(); });
    }

private:
    ui::Grid<SettingParty>* parties_ =
        new ui::Grid<SettingParty>("grdParty", {{"", &SettingParty::ledname, ui::Chars{35}},
                                                {"", &SettingParty::fuladr, ui::Chars{40}}});
    // Must stay declared after parties_: members are initialised in order of declaration, and the
    // search box is given that grid.
    ui::SearchBox* search_ = new ui::SearchBox(
        "txtParty", parties_, 0, {.page = 20, .wrap = true, .sideways = true, .type_on_after_move = true});
    QLabel* address_ = ui::value_label("lblAddress", {}, false);
};

class DiscountWindow : public ui::Window {
public:
    explicit DiscountWindow(const dispatch::Opening& opening) : Window(opening) {
        // An argument other than "R" opens the discounts.
        const SettingKind kind =
            opening.argument(0).text() == "R" ? SettingKind::rate : SettingKind::discount;
        criteria_ =
            adopt(new PartyChooser(session(), "frmCriteria", registry_row()->prog_name(), "List of Party"));
        settings_ = adopt(new PartySettingsForm(session(), kind));
        criteria_->parties().set_rows(list_setting_parties(session().db()));
        // These buttons are added before on_continue, which puts Continue and Exit after them.
        // add_copying also needs the first chooser's rows, so it has to follow set_rows.
        if (kind == SettingKind::discount) {
            add_copying();
            criteria_->add_button(cmdallparty, [this] { show_settings(all_parties, "All Party"); });
        }
        // The caption joins the trimmed name and address: "Sample " and "Main Road " give
        // "Sample(Main Road)".
        criteria_->on_continue([this](const SettingParty& party) {
            show_settings(party.ledcode, party.ledname.trimmed() + '(' + party.fuladr.trimmed() + ')');
        });
    }

private:
    void add_copying() {
        auto* targets = adopt(
            new PartyChooser(session(), "frmSecParty", "Select Copy To", "List of Party to Copy Discount"));
        targets->parties().set_rows(criteria_->parties().rows());
        // The chooser closes after one target, whether or not copy_to reported a copy.
        targets->on_continue([this, targets](const SettingParty& target) {
            copy_to(target);
            targets->dismiss();
        });
        criteria_->add_button(cmdcopy, [this, targets] { show_form(targets); });
    }

    void show_settings(int ledcode, const QString& caption) {
        // Loaded before it is shown, because the same form serves one party after another and
        // still holds the last one's values.
        settings_->load(ledcode, caption);
        show_form(settings_);
    }

    // The source is the party highlighted in the first chooser at this moment. The message appears
    // only when copy_discounts returns true.
    void copy_to(const SettingParty& target) {
        const SettingParty& source = *criteria_->parties().current();
        if (copy_discounts(session().db(), source.ledcode, target.ledcode))
            session().prompter().inform("Discount Copied \n From " + source.ledname.trimmed() + "\n To " +
                                        target.ledname.trimmed());
    }

    PartyChooser* criteria_;
    PartySettingsForm* settings_;
};

} // namespace

void open_discount_setting(const dispatch::Opening& opening) { ui::open<DiscountWindow>(opening); }

} // namespace masters

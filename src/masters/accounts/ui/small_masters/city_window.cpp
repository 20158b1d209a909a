/*
 * Builds the entry window for cities on top of SmallMaster, which supplies the form, the record
 * being edited and the chain of fields. The constructor adds the fields in their order on the
 * form, fills the choice lists, attaches the key and leave rules, and calls start() last. The
 * overrides move one record between the fields and the database. load keeps the stored type aside,
 * so that save can write it back when the list has no such entry.
 */
#include "masters/accounts/small_masters/cities.h"
#include "masters/accounts/ui/small_masters/windows.h"
#include "masters/common/ui/small_master.h"
#include "session/session.h"
#include "session/year.h"

namespace masters {
namespace {

class CityWindow : public SmallMaster {
public:
    explicit CityWindow(const dispatch::Opening& opening)
        : SmallMaster(opening, city_master,
                      {.noun = "City",
                       .count_word = " Cities",
                       .input_name = "Input City name",
                       .name_is_empty = "Area name is Empty...",
                       .detail_chars = 20}) {
        add_field("Type :", type_)->open_on_entry();
        name_ = add_name("Name :", 20);
        under_ = add_parent("Under :", 20, 8);
        add_field("State :", state_)->open_on_entry();

        type_->addItems({"Area", "HQ", "Station", "Zone", "City", "Beat", "Route"});
        type_->setCurrentIndex(-1);
        for (const ListedRecord& state : list_city_states(db()))
            state_->addItem(state.name, state.code);

        chain().on_key(type_, Qt::Key_Backspace, [this] { leave_entry(); });
        chain().on_key(state_, Qt::Key_Backspace, [this] { chain().move({ui::Leave::Esc}); });
        // Holds Enter when the chosen parent is the very city being edited: with city 12 open,
        // parent 12 is refused and parent 7 passes. Leaving in another way is not checked, nor is
        // an entry for which edited() is 0.
        chain().check(under_, [this](ui::Leave leave) {
            return leave.by != ui::Leave::Enter || edited() == 0 || under_->code() != edited();
        });
        check_states();
        start();
    }

private:
    int own_state() const { return session().context().inf.idstate; }

    void check_states() {
        // Both are needed: states to choose from, and a company state for clear_all to preset.
        if (state_->count() > 0 && own_state() != 0)
            return;
        prompter().message(state_->count() == 0 ? "Please ceate State first"
                                                : "Please First Assign State in Company Setting.");
        new_button().setEnabled(false);
    }

    void clear_all() override {
        name_->clear();
        under_->restart();
        state_->set_value(own_state());
        // Otherwise a type kept from the last loaded city could be saved with a new one.
        stored_type_.clear();
    }

    void load(int code) override {
        const CityRecord city = read_city(db(), code);
        show_parent(city.under);
        stored_type_ = city.city_type;
        // The match ignores case, so a stored "hq" selects "HQ" and is saved in that spelling. A
        // type outside the list gives index -1, and save then falls back on stored_type_.
        type_->setCurrentIndex(type_->findText(city.city_type, Qt::MatchFixedString));
        name_->set_value(city.city_name);
        state_->set_value(city.idstate, state_->currentIndex());
    }

    void save(int code) override {
        save_city(session().year(), transfer(),
                  {.city_code = code,
                   .city_name = name_->value(),
                   .city_type = type_->currentIndex() < 0 ? stored_type_ : type_->currentText(),
                   .under = under_->code(),
                   .idstate = state_->code()});
    }

    /// Two places may bear one name.
    bool accepts_name(bool saving) override {
        // A taken name only brings a notice, and only before saving; the answer is true in either
        // case.
        if (!saving && name_is_taken())
            prompter().show(
                {.text = "DUPLICATE CITY", .icon = Icon::stop, .title = "Warning", .timeout = brief_notice});
        return true;
    }

    ui::ChoiceField* type_ = new ui::ChoiceField("cboCType");
    ui::TextField* name_;
    ui::Picker* under_;
    ui::ChoiceField* state_ = new ui::ChoiceField("cboState");
    QString stored_type_; ///< stays while the list has no choice
};

} // namespace

void open_city_master(const dispatch::Opening& opening) { ui::open<CityWindow>(opening); }

} // namespace masters

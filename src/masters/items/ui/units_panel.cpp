/*
 * Edits an item's units, the relations between them and its default unit, together with its
 * location, strip size and product type. fill_units() loads the unit lists at the start and again
 * when the unit master changes, and follow_units() then brings captions and enabled fields into
 * line, as it does after each change of a unit. The rules for units and relations are applied when
 * a field is left and once more in is_complete(). The default unit is not tied to a Row member, so
 * show_item() and read_into() convert it themselves.
 */
#include "masters/items/ui/units_panel.h"

#include "lookups/refresh.h"
#include "session/session.h"
#include "session/year.h"

namespace masters {

using ui::Leave;

namespace {

constexpr const char* second_same = "Both Unit can't be same";
constexpr const char* third_same = "Unit can't be same";

} // namespace

UnitsPanel::UnitsPanel(const Context& context) : ItemPanel(context, "Units") {
    lay_out();
    fill_units();
    lookups::follow(session_, this, {MasterList::unit}, [this] { fill_units(); });
    for (ui::ChoiceField* unit : {first_, second_.unit, third_.unit})
        unit->on_change([this] { follow_units(); });
    check(second_, 2, second_same);
    check(third_, 3, third_same);
}

void UnitsPanel::lay_out() {
    const rows::AskField& ask = settings_.ask;
    const bool second = ask.ask_sec_unit == 'Y' && stocked_;
    // The third unit builds on the second: if that one is not asked for, its own setting has no
    // effect.
    const bool third = second && settings_.ac.ask_third_unit == 'Y';
    ui::ChoiceField* rack = listed("cboRack", &Row::loc_code);
    // The rack list has to be filled before the rows are laid out, because its count decides
    // whether the location is asked. With a single entry there is nothing to choose.
    refill(rack, rack_choices(session_.db()));
    ui::ChoiceField* category = listed("CboProductType", &Row::type_code);
    refill(category, mfg_choices(session_.db(), MfgKind::category));
    default_unit_->setMinimumContentsLength(7);
    default_unit_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    line({{"Unit. :", first_}, {"2nd Unit .:", second_.unit, second}});
    line({{"3rd Unit .:", third_.unit, third}});
    line({{"Where :", second_.one, second},
          {"", second_.relation, second},
          {"", second_.base, second},
          {"Default Unit :", default_unit_, second}});
    line({{"Where :", third_.one, third}, {"", third_.relation, third}, {"", third_.base, third}});
    line({{"Location :", rack, ask.ask_prd_loc == 'Y' && rack->count() > 1 && stocked_},
          {"Order No.:", bound_.count("TxtOrder_no", &Row::order_no, 3),
           ask.ask_prod_order == 'Y' && stocked_}});
    line({{"Strip Size :", strip_size_, ask.ask_strip_size == 'Y'},
          {"Product Type :", category, ask.ask_prd_type == 'Y'}});
}

void UnitsPanel::fill_units() {
    // This must be replaced first: the choices, the captions and the overlap test all draw on it.
    units_ = ItemUnits(lookups::create_unit_item(session_.db()));
    for (ui::ChoiceField* unit : {first_, second_.unit, third_.unit})
        refill(unit, units_.choices());
    follow_units();
}

// The position, 2 or 3, is also the number of units offered as default once that field is left.
// The handlers capture by value, so they hold their own copies of the further unit's pointers and
// of the message.
void UnitsPanel::check(const FurtherUnit& further, int position, const QString& when_same) {
    chain_.check(further.unit, [=, this](Leave leave) {
        if (leave.by != Leave::Esc) {
            offer_default_units(position);
            // A new item starts on its first unit. For an opened item nothing is selected, which
            // read_into() stores as a blank.
            default_unit_->setCurrentIndex(shown_.is_new() ? 0 : -1);
        }
        // Only a confirmed leave is tested, so a bad unit can remain in the field; is_complete()
        // catches it later.
        return !leave.confirmed() || passes_unit(further, when_same);
    });
    chain_.check(further.relation, [=, this](Leave) { return passes_relation(further); });
}

bool UnitsPanel::passes_unit(const FurtherUnit& further, const QString& when_same) const {
    const int unit = further.unit->code();
    const bool same = unit == first_->code();
    // A code of 0 is a blank unit and passes. Equality is tested first, so overlap() is consulted
    // just for two different units, and the message below depends on which of the two it was.
    if (unit == 0 || !(same || units_.overlap(first_->code(), unit)))
        return true;
    session_.prompter().message(same ? when_same : QString(second_same), Icon::none, "Dunmarrow");
    return false;
}

bool UnitsPanel::passes_relation(const FurtherUnit& further) const {
    const QString stray = stray_in_relation(further.relation->value());
    if (!stray.isEmpty())
        session_.prompter().notice("Remove [" + stray + ']');
    return stray.isEmpty();
}

// A field that refused to be left can still be left by Esc, twice, or by the mouse.
bool UnitsPanel::is_complete() {
    const std::pair<const FurtherUnit*, QString> further_units[] = {{&second_, second_same},
                                                                    {&third_, third_same}};
    for (const auto& [further, when_same] : further_units) {
        // isHidden() is used because isVisible() is also false while a parent, such as the page,
        // is not on screen. That would skip units that are in use.
        if (further->unit->isHidden())
            continue;
        if (!passes_unit(*further, when_same)) {
            further->unit->setFocus();
            return false;
        }
        // The relation is tested even while it is disabled. A disabled field cannot take the
        // focus, so the unit gets it instead.
        if (!passes_relation(*further)) {
            (further->relation->isEnabled() ? static_cast<QWidget*>(further->relation) : further->unit)
                ->setFocus();
            return false;
        }
    }
    return true;
}

/// Names the units in the relations, and skips the fields that a blank unit leaves without meaning.
void UnitsPanel::follow_units() {
    for (const FurtherUnit& further : {second_, third_}) {
        // A blank first unit disables the other two, since their relations are expressed in it.
        further.unit->setEnabled(first_->code() != 0);
        further.relation->setEnabled(further.unit->code() != 0);
        further.one->setText("1 " + units_.base_name(further.unit->code()) + " :");
        further.base->setText(units_.base_name(first_->code()));
    }
    default_unit_->setEnabled(second_.unit->code() != 0);
}

// The count must not exceed 3, the size of the array below. Each choice is keyed by a digit's
// character code: index 0 gives '1', which is 49, and index 2 gives '3', which is 51.
void UnitsPanel::offer_default_units(int count) {
    const ui::ChoiceField* units[] = {first_, second_.unit, third_.unit};
    std::vector<Choice> choices;
    for (int index = 0; index < count; ++index)
        choices.push_back({units_.base_name(units[index]->code()), '1' + index});
    default_unit_->set_choices(choices);
}

void UnitsPanel::show_item(const ItemEntry& entry) {
    ItemPanel::show_item(entry);
    follow_units();
    if (entry.is_new())
        return;
    // All three are offered, as any of them may be the stored default, and they must be in the
    // list before a value is set. A stored '2' becomes 50, the code of the second choice.
    offer_default_units(3);
    constexpr int second = 1;
    default_unit_->set_value(int{entry.row.defa_unit}, second);
}

void UnitsPanel::read_into(ItemEntry& entry) const {
    ItemPanel::read_into(entry);
    // The code goes back to its digit, 50 to '2'.
    entry.row.defa_unit = default_unit_->currentIndex() < 0 ? ' ' : static_cast<char>(default_unit_->code());
}

} // namespace masters

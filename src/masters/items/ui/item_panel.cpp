/*
 * Builds the lines of a panel and ties its fields to columns of the item row. listed() and rate()
 * register a field in `bound_`, through which show_item and read_into move the values, and line()
 * places it. The binding does not depend on whether line() shows the field.
 */
#include "masters/items/ui/item_panel.h"

#include "session/session.h"

#include <algorithm>
#include <iterator>

namespace masters {

// `settings_` and `stocked_` are derived from members declared before them, so the order of
// declaration has to stay.
ItemPanel::ItemPanel(const Context& context, const QString& heading)
    : FieldRows(heading), session_(context.form.session()), settings_(session_.context()),
      chain_(context.form.chain()), shown_(context.shown), ent_type_(context.ent_type),
      stocked_(ent_type_ != EntType::non_inventory) {}

void ItemPanel::line(std::initializer_list<Place> places) {
    // So that the fields of all blocks stand in one column.
    const int caption_width = QFontMetrics(ui::theme().label_font()).horizontalAdvance("Purch. V.A.T.:");
    bool begun = false;
    for (const Place& place : places) {
        if (!place.asked) {
            // Owned by the panel, as an unasked field joins no layout.
            place.field->setParent(this);
            place.field->hide();
        } else if (std::exchange(begun, true)) {
            beside(place.caption, place.field);
        } else {
            caption_of(add(place.caption, place.field))->setMinimumWidth(caption_width);
        }
    }
}

ui::ChoiceField* ItemPanel::listed(const QString& name, int Row::*column) {
    auto* field = new ui::ChoiceField(name);
    field->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    field->setMinimumContentsLength(10);
    bound_.tie([=](const Row& row) { field->set_value(row.*column); },
               [=](Row& row) { row.*column = field->code(); });
    return field;
}

ui::NumberField* ItemPanel::rate(const QString& name, Decimal Row::*column, int digits, int places) {
    constexpr int usual_digits = 4;
    auto* field = bound_.number(name, column, {.digits = digits, .places = places, .blank_when_zero = true});
    // Six digits and two places give a width of 7, as no more than four digits are counted.
    field->set_width(std::min(digits, usual_digits) + 1 + places);
    return field;
}

void ItemPanel::refill(ui::ChoiceField* field, const std::vector<Choice>& choices) {
    const int chosen = field->code();
    std::vector<Choice> entries{{"", 0}};
    // Entries with code 0 are left out, since the blank one already stands for 0.
    std::ranges::copy_if(choices, std::back_inserter(entries),
                         [](const Choice& choice) { return choice.code() != 0; });
    field->set_choices(entries);
    field->set_value(chosen);
}

void ItemPanel::offer(ui::ChoiceField* field, std::vector<Choice> usual, const Choice& stored) {
    // With usual keys 1 and 2, a stored 7 goes to the front.
    if (std::ranges::count(usual, stored.key, &Choice::key) == 0)
        usual.insert(usual.begin(), stored);
    field->set_choices(usual);
    field->set_value(stored.key);
}

void ItemPanel::jump_on_enter(QWidget* field, QWidget* target) {
    chain_.on_leave(field, [target](ui::Leave leave) {
        // Other ways out, such as Tab, keep the usual order.
        if (leave.by == ui::Leave::Enter)
            target->setFocus(Qt::TabFocusReason);
    });
}

} // namespace masters

#pragma once

#include "masters/items/item_choices.h"
#include "masters/items/ui/item_panel.h"

namespace masters {

/// An item's three units with their relations, its strip size, and where it is kept.
class UnitsPanel : public ItemPanel {
public:
    explicit UnitsPanel(const Context& context);

    void show_item(const ItemEntry& entry) override;
    void read_into(ItemEntry& entry) const override;

    ui::NumberField& strip_size() const { return *strip_size_; }
    /// Whether the units and their relations may be saved; otherwise says why and goes to the one to mend.
    bool is_complete();

private:
    /// The second or third unit, with its line "1 BOX : [10] STRIP".
    struct FurtherUnit {
        ui::ChoiceField* unit;
        QLabel* one;
        ui::TextField* relation;
        QLabel* base;
    };

    void lay_out();
    void fill_units();
    void check(const FurtherUnit& further, int position, const QString& when_same);
    /// False, with the message, when the further unit is the first or shares a unit with it.
    bool passes_unit(const FurtherUnit& further, const QString& when_same) const;
    /// False, with the notice, when the relation holds anything but digits, '.' and '/'.
    bool passes_relation(const FurtherUnit& further) const;
    void follow_units();
    void offer_default_units(int count);

    ItemUnits units_;
    ui::ChoiceField* first_ = listed("cboUnit", &Row::unit_code1);
    FurtherUnit second_{listed("cboUnit1", &Row::unit_code2), ui::value_label("lblWhere"),
                        bound_.text("txtUnitRel", &Row::casesize, 7), ui::value_label("lblRel")};
    FurtherUnit third_{listed("cboUnit3", &Row::unit_code3), ui::value_label("lblwhere3"),
                       bound_.text("txt3rdUnitRel", &Row::casesize3, 7), ui::value_label("lblRel3")};
    ui::ChoiceField* default_unit_ = new ui::ChoiceField("cbodefaunit");
    ui::NumberField* strip_size_ = bound_.count("txtBoxsize", &Row::boxsize, 4);
};

} // namespace masters

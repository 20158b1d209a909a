#pragma once

#include "masters/items/ui/item_panel.h"

namespace masters {

/// What entries ask about an item, its stock limits, its serial numbers and its charges.
class OptionsPanel : public ItemPanel {
public:
    /// Enter in a charge goes straight to `save`.
    OptionsPanel(const Context& context, QWidget* save);

    void show_item(const ItemEntry& entry) override;
    void read_into(ItemEntry& entry) const override;

private:
    void add_ticks();
    void add_terms();
    void add_stock_limits();
    void add_serials();
    void add_charges(QWidget* save);

    ui::CheckField* zero_discount_ = new ui::CheckField("ChkZeroDisc", "Zero Discount");
    ui::ChoiceField* schedule_ = new ui::ChoiceField("txtschedule");
    ui::OptionField* serial_style_ = new ui::OptionField("OptSerialStyle", {{"Auto", 1}, {"Manual", 2}});
    /// An opened item's style that is neither of the two stays unless the user picks one.
    bool keeps_serial_style_ = false;
};

} // namespace masters

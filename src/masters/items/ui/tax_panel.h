#pragma once

#include "masters/items/ui/item_panel.h"

namespace masters {

/// An item's HSN code and GST rate, or its VAT rates.
class TaxPanel : public ItemPanel {
public:
    /// Most entries are complete here: Enter goes on to `after_gst`, or from the VAT rates to `save`.
    TaxPanel(const Context& context, QWidget* after_gst, QWidget* save);

    void show_item(const ItemEntry& entry) override;
    void read_into(ItemEntry& entry) const override;

private:
    void lead_through_gst(QWidget* after_gst);
    void show_tax_type(bool shown);
    Decimal gst() const;

    const bool gst_mode_;
    std::vector<Choice> rates_;
    ui::ChoiceField* hsn_ = listed("CboHsn", &Row::idhsn);
    ui::ChoiceField* gst_ = new ui::ChoiceField("CboGst");
    ui::ChoiceField* tax_type_ =
        bound_.choice("CboTaxType", &Row::tax_type, {{"Nil Rated", 1}, {"Zero Rated", 2}, {"Non-Gst", 3}});
};

} // namespace masters

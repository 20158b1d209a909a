#pragma once

#include "masters/items/item_checks.h"
#include "masters/items/ui/item_panel.h"

namespace masters {

/// An item's names and codes, and what it is filed under.
class IdentityPanel : public ItemPanel {
public:
    explicit IdentityPanel(const Context& context);

    void show_item(const ItemEntry& entry) override;
    void read_into(ItemEntry& entry) const override;

    ui::TextField& item_name() const { return *name_; }
    ui::TextField& barcode() const { return *barcode_; }
    /// Whether a barcode is asked for, and neither typed nor automatic.
    bool lacks_barcode() const;

private:
    ui::Picker* picker(const QString& name, int Row::*column, const ui::SearchRules& rules,
                       const ui::PickerLayout& layout);
    void lay_out();
    void fill_pickers();
    void check_names();
    void check_prod_code();
    void check_barcode();
    /// Asks about another item that bears the field's text; false when the user goes back to change it.
    bool passes_clash(KeyField field, const ui::TextField& text, ui::Leave leave) const;

    // A letter that leads to no name is refused with the spelling warning, so that nobody takes a company
    // that is not yet among the masters for one that was typed.
    static constexpr ui::SearchRules group_rules{
        .length = 30, .page = 20, .unmatched = ui::Unmatched::Warned, .pages_from_top = true};

    ItemWidths widths_{settings_};
    ui::TextField* name_ = bound_.text("txtitem", &Row::item_name, widths_.name, ui::Typing::Any);
    ui::TextField* alias_ = bound_.text("txtalias", &Row::alias_name, 30);
    ui::TextField* prod_code_ = bound_.text("txtProdCode", &Row::prod_code, widths_.code);
    ui::TextField* barcode_ = bound_.text("txtBarcode", &Row::barcode, 30);
    ui::CheckField* auto_barcode_ = new ui::CheckField("chkAutoBarcode", "Auto Barcode", true);
    ui::Picker* tag_item_ =
        picker("txtTagItem", &Row::tag_item,
               {.length = 30, .page = 24, .unmatched = ui::Unmatched::Warned, .restart_at_end = true},
               {widths_.name, {10}});
    ui::Picker* company_ = picker("txtgrp", &Row::under, group_rules, {25});
    ui::Picker* second_group_ = picker("TxtGrp2", &Row::under2, group_rules, {25});
};

} // namespace masters

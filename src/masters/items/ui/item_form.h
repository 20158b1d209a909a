#pragma once

#include "framework/tick_list.h"
#include "masters/items/ui/item_panel.h"

namespace masters {

class IdentityPanel;
class UnitsPanel;

/// The entry form of the item window. It shows and reads an `ItemEntry`; the window works its buttons.
class ItemForm : public ui::Form {
public:
    ItemForm(Session& session, EntType ent_type);

    void show_item(const ItemEntry& entry);
    /// The item as it stands on the screen.
    ItemEntry entry() const;
    /// The code of the item that is open; 0 for a new one, or none.
    int item_code() const { return shown_.row.item_code; }
    /// Replaces the drugs that are listed, which a new item is saved with.
    void set_drugs(std::vector<Drug> drugs);

    /// Opens the fields and offers Save and Back; or locks them and offers New, Edit and Exit.
    void enable_disable_entry(bool entering);
    /// Whether the entry can be saved. If not, says why and leads to the field.
    bool is_complete();
    /// What "Strip Size" holds; nothing where the company does not ask for it.
    std::optional<int> strip_size() const;

    ui::CmdGroup1* const browsing = add_buttons<ui::CmdGroup1>();
    ui::CmdGroup2* const entering = add_buttons<ui::CmdGroup2>();
    ui::Button* const composition = new ui::Button({"cmdComposition", ". . ."});

    /// Adds the tile for the description lines, which shows while an item with a name is being entered.
    void add_more_key();

private:
    void lay_out();
    QWidget* composition_block();
    void fill_tick_lists();
    void offer_more();

    EntType ent_type_;
    ItemEntry shown_;
    QWidget* fields_ = new QWidget;
    IdentityPanel* identity_ = nullptr;
    UnitsPanel* units_ = nullptr;
    std::vector<ItemPanel*> panels_;
    ui::Grid<Drug>* drugs_ = new ui::Grid<Drug>("lstComposition", {{"", &Drug::mfg_name, ui::Chars{30}}});
    ui::TickList* companies_;
    ui::TickList* strengths_;
    ui::TickList* packs_;
    ui::HotKey* more_ = nullptr;
};

} // namespace masters

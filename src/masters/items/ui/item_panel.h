#pragma once

#include "db/rows/product1.h"
#include "framework/bound_fields.h"
#include "framework/form.h"
#include "lookups/master_lists.h"
#include "masters/items/item.h"

namespace masters {

/// A block of the item entry form under its heading. A field that the company does not ask for is hidden,
/// but still carries the item's value from Open to Save.
class ItemPanel : public ui::FieldRows {
public:
    /// What the blocks of one form share.
    struct Context {
        ui::Form& form;
        EntType ent_type;
        /// The item last put into the form.
        const ItemEntry& shown;
    };

    /// Puts the item into the fields.
    virtual void show_item(const ItemEntry& entry) { bound_.show(entry.row); }
    /// Puts what the fields hold into the entry.
    virtual void read_into(ItemEntry& entry) const { entry.row = bound_.read(std::move(entry.row)); }

protected:
    using Row = rows::Product1;

    /// A field of a line.
    struct Place {
        QString caption;
        QWidget* field;
        bool asked = true;
    };

    ItemPanel(const Context& context, const QString& heading);

    /// Adds a line, which begins with the first of its fields that is asked for.
    void line(std::initializer_list<Place> places);
    /// A drop-down list of another master. A code that it lacks shows, and is saved, as its blank entry.
    ui::ChoiceField* listed(const QString& name, int Row::*column);
    /// A rate or a charge, blank when zero.
    ui::NumberField* rate(const QString& name, Decimal Row::*column, int digits = 6, int places = 2);
    /// Replaces the entries of such a list, keeping the chosen one. The first is always blank.
    static void refill(ui::ChoiceField* field, const std::vector<Choice>& choices);
    /// Offers the usual entries and chooses `stored`, which joins them if it is not among them.
    static void offer(ui::ChoiceField* field, std::vector<Choice> usual, const Choice& stored);
    /// Makes Enter in a field go straight to another.
    void jump_on_enter(QWidget* field, QWidget* target);

    Session& session_;
    const YearSettings& settings_;
    ui::FieldChain& chain_;
    const ItemEntry& shown_;
    const EntType ent_type_;
    /// False for non-inventory items, of which far less is asked.
    const bool stocked_;
    ui::BoundFields<Row> bound_;
};

} // namespace masters

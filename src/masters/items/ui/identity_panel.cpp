/*
 * Handles the part of an item's entry that names, codes and files it. Fields are tied to columns
 * of the row through bound_, so showing and reading an item is mostly left to ItemPanel, and only
 * the automatic barcode is handled by hand. The settings decide in lay_out which fields appear.
 * Pickers are filled at the start and again whenever the company, second-group or item list
 * changes. On leaving a name or code field, passes_clash looks for another item that bears the
 * same text.
 */
#include "masters/items/ui/identity_panel.h"

#include "core/text.h"
#include "lookups/master_lists.h"
#include "lookups/refresh.h"
#include "masters/items/item_list.h"
#include "session/session.h"
#include "session/year.h"

namespace masters {
namespace {

using ui::Leave;

// Uses the firm's own word if it has one: "Strip" gives "Strip :", while a blank word gives the
// fallback, such as "Pack Size :".
QString caption(const QString& own_word, const QString& otherwise) {
    return (is_blank(own_word) ? otherwise : own_word.trimmed()) + " :";
}

} // namespace

IdentityPanel::IdentityPanel(const Context& context) : ItemPanel(context, "Item") {
    // Has to come before fill_pickers, which reads the items only if the layout has left the tag
    // field visible.
    lay_out();
    for (ui::Picker* group : {company_, second_group_}) {
        group->take_only_on_enter();
        group->take_when_empty();
    }
    tag_item_->list().set_heading(0, "Item Name");
    tag_item_->list().set_heading(1, "Packing");
    fill_pickers();
    lookups::follow(session_, this, {MasterList::company, MasterList::second_group, MasterList::item},
                    [this] { fill_pickers(); });
    check_names();
    check_prod_code();
    check_barcode();
}

// Creates a picker and ties it to a column of the row in both directions. The header's member
// initialisers call it, so bound_ must already be constructed by then.
ui::Picker* IdentityPanel::picker(const QString& name, int Row::*column, const ui::SearchRules& rules,
                                  const ui::PickerLayout& layout) {
    auto* field = new ui::Picker(name, rules, layout);
    field->set_width(layout.name_chars);
    const auto show = [=](const Row& row) {
        // Remembered before the reset below, to be put back for a new item that has no code in
        // this column.
        const int line = field->list().current_line();
        // A code that the list has lost must not leave another item's entry highlighted for Enter to take.
        field->list().set_current_line(0);
        field->set_code(row.*column);
        // The next new item is likely to be filed where the last one was.
        if (row.item_code == 0 && row.*column == 0)
            field->list().set_current_line(line);
    };
    bound_.tie(show, [=](Row& row) { row.*column = field->held_code(); });
    return field;
}

void IdentityPanel::lay_out() {
    const auto& [inf, ask, ac, oth] = settings_;
    // Nothing else in the panel asks for these two fields, so they stay local; bound_ carries
    // their values.
    auto* pack = bound_.text("txtpacksize", &Row::packsize, widths_.pack, ui::Typing::Any);
    auto* print_name = bound_.text("TxtPrintName", &Row::print_name, 30, ui::Typing::Any);
    alias_->set_width(widths_.name);
    barcode_->set_width(18);
    const bool barcodes = ac.barcode == 'Y' && stocked_;
    // Homeopathy ticks its companies in a list.
    const bool one_company = (ask.ask_prod_company == 'Y' || !stocked_) && ent_type_ != EntType::homeopathy;

    line({{"Item Name :", name_}});
    line({{"Tag Item :", tag_item_, ac.tag_item == 'Y'}});
    line({{caption(proper_case(ac.pack_name), "Pack Size"), pack,
           ask.ask_prod_pack == 'Y' && ent_type_ == EntType::general},
          {"Print Name :", print_name, ask.ask_prod_print_name == 'Y' && stocked_}});
    line({{"Alias :", alias_, ask.ask_prd_alias == 'Y' && stocked_}});
    line({{caption(ask.prd_cd_name, "Prod Code"), prod_code_, ask.ask_prd_cd == 'Y' && stocked_}});
    line({{"Barcode :", barcode_, barcodes}, {"", auto_barcode_, barcodes}});
    line({{caption(proper_case(ac.company_label), "Company"), company_, one_company}});
    line({{caption(inf.it_2gr_nm, "2nd Group"), second_group_, ask.ask_2nd_itemgrp == 'Y' && stocked_}});
}

void IdentityPanel::fill_pickers() {
    std::vector<ui::PickRow> companies, items;
    for (const lookups::CompanyRow& company : lookups::create_company_item(session_.db()))
        companies.push_back({company.comp_code, company.comp_name, {}, company.is_alias});
    // A hidden tag field is spared the building of the item list and simply gets no rows.
    if (!tag_item_->isHidden()) {
        for (const ListedItem& item : create_item_list(lookups::mslprdsl(session_)))
            items.push_back({item.item_code, item.item_name, {item.packsize}, item.is_alias});
    }
    company_->set_rows(std::move(companies));
    second_group_->set_rows(lookups::create_2ndgroup(session_.db()));
    tag_item_->set_rows(std::move(items));
}

void IdentityPanel::show_item(const ItemEntry& entry) {
    ItemPanel::show_item(entry);
    // An automatic barcode chosen for the previous item may have left the field disabled.
    barcode_->setEnabled(true);
}

void IdentityPanel::read_into(ItemEntry& entry) const {
    ItemPanel::read_into(entry);
    // The tick belongs to the entry and not to its row, so bound_ does not carry it.
    entry.auto_barcode = auto_barcode_->isChecked();
}

bool IdentityPanel::lacks_barcode() const {
    return !barcode_->isHidden() && barcode_->value().isEmpty() && !auto_barcode_->isChecked();
}

// Asks only on a forward move, and only if the clash has a question. The user is held in the field
// only when he declines and the clash says that this holds; in the other cases the notice, if
// there is one, is shown and the move goes through.
bool IdentityPanel::passes_clash(KeyField field, const ui::TextField& text, Leave leave) const {
    const auto clash = key_clash(session_.db(), settings_, field, text.value(), shown_.row.item_code);
    if (!clash)
        return true;
    if (leave.forward() && !clash->question.isEmpty()) {
        // Declining is No for a question about proceeding and Cancel otherwise, and it is also the
        // default answer.
        const Answer declined = clash->asks_to_proceed ? Answer::no : Answer::cancel;
        const bool declines =
            declined == session_.prompter().show({
                            .text = clash->question,
                            .icon = Icon::stop,
                            .buttons = clash->asks_to_proceed ? Buttons::yes_no : Buttons::ok_cancel,
                            .default_answer = declined,
                            .attention = true,
                        });
        if (declines && clash->holds_when_declined)
            return false;
    }
    if (!clash->notice.isEmpty())
        session_.prompter().notice(clash->notice);
    return true;
}

void IdentityPanel::check_names() {
    chain_.check(name_, [this](Leave leave) {
        // Up is refused here, while the other moves that are not forward go through even with an
        // empty name.
        if (!leave.forward())
            return leave.by != Leave::Up;
        if (name_->value().isEmpty()) {
            session_.prompter().message("Empty not allowed..");
            return false;
        }
        return passes_clash(KeyField::name, *name_, leave);
    });
    chain_.check(alias_, [this](Leave leave) {
        return !leave.forward() || passes_clash(KeyField::alias, *alias_, leave);
    });
}

void IdentityPanel::check_prod_code() {
    // Proposes a code only for a new item whose field is still empty, so an existing code is not
    // overwritten. The proposal is selected, so that typing replaces it.
    chain_.on_enter(prod_code_, [this] {
        if (!shown_.is_new() || !prod_code_->value().isEmpty())
            return;
        prod_code_->set_value(next_prod_code(session_.db()));
        prod_code_->selectAll();
    });
    // Up is refused before the text is looked at. Other moves that are not forward are still
    // checked, but passes_clash then shows at most a notice.
    chain_.check(prod_code_, [this](Leave leave) {
        return leave.by != Leave::Up && passes_clash(KeyField::prod_code, *prod_code_, leave);
    });
}

void IdentityPanel::check_barcode() {
    chain_.check(barcode_, [this](Leave leave) {
        return !leave.forward() || passes_clash(KeyField::barcode, *barcode_, leave);
    });
    // Ticking empties and locks the field, so that a typed barcode and an automatic one do not
    // stand together. On unticking, the field is enabled first, because a disabled widget cannot
    // take the focus.
    auto_barcode_->on_change([this] {
        barcode_->setEnabled(!auto_barcode_->isChecked());
        if (auto_barcode_->isChecked())
            barcode_->clear();
        else
            barcode_->setFocus();
    });
}

} // namespace masters

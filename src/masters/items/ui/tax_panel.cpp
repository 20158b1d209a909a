/*
 * Edits either two VAT rates or an HSN code with a GST rate and tax type, as the GST mode read at
 * construction decides. The fields of both modes exist in either case. The GST rate is not tied to
 * a Row member: show_item() offers it as a choice, and read_into() parses the chosen text through
 * gst().
 */
#include "masters/items/ui/tax_panel.h"

#include "core/text.h"
#include "lookups/refresh.h"
#include "masters/items/item_choices.h"
#include "session/session.h"
#include "session/year.h"

namespace masters {
namespace {

using ui::Leave;

// The caption is padded so that the decimals line up, " 5.00%" above "18.00%", while the value is
// the plain number that gst() parses.
Choice rate_choice(Decimal rate) { return {rate.text(2).rightJustified(5) + '%', rate.text()}; }

} // namespace

TaxPanel::TaxPanel(const Context& context, QWidget* after_gst, QWidget* save)
    : ItemPanel(context, "Tax"), gst_mode_(settings_.oth.gst_mode == 'Y') {
    ui::NumberField* sale_vat = rate("txtSlVat", &Row::sl_ic2, 2);
    line({{"Purch. V.A.T.:", rate("txtPurVat", &Row::pur_ic, 2), !gst_mode_},
          {"Sale V.A.T.:", sale_vat, !gst_mode_}});
    jump_on_enter(sale_vat, save);

    hsn_->setMinimumContentsLength(7);
    line({{"HSN : ", hsn_, gst_mode_ && settings_.oth.ask_hsn == 'Y'},
          {"G.S.T. :", gst_, gst_mode_},
          {"Type :", tax_type_, gst_mode_}});
    show_tax_type(false);
    // The rates are read once and offered again for each item shown, whereas the HSN list is
    // refilled when its master changes.
    for (const Decimal rate : gst_rates(session_.db()))
        rates_.push_back(rate_choice(rate));
    const auto fill_hsn = [this] { refill(hsn_, lookups::hsn_choices(session_.db())); };
    fill_hsn();
    lookups::follow(session_, this, {MasterList::hsn}, fill_hsn);
    lead_through_gst(after_gst);
}

void TaxPanel::lead_through_gst(QWidget* after_gst) {
    hsn_->open_on_entry();
    for (ui::ChoiceField* list : {gst_, tax_type_}) {
        list->open_on_entry();
        list->setMaxVisibleItems(5);
        chain_.on_key(list, Qt::Key_Escape, {});
    }
    chain_.on_leave(gst_, [=, this](Leave leave) {
        if (leave.by != Leave::Enter)
            return;
        // The list must be visible before it is given the focus. A rate of 0 shows it and goes
        // there; a rate of 18 hides it and goes on to after_gst.
        show_tax_type(gst().is_zero());
        (gst().is_zero() ? tax_type_ : after_gst)->setFocus(Qt::TabFocusReason);
    });
    chain_.on_leave(tax_type_, [=](Leave leave) {
        if (leave.confirmed())
            after_gst->setFocus(Qt::TabFocusReason);
    });
}

void TaxPanel::show_tax_type(bool shown) {
    // Without this, show_item() would reveal the list in VAT mode for an opened item whose GST
    // rate is zero.
    if (!gst_mode_)
        return;
    // The form must not change its size under the user's hands.
    for (QWidget* widget : std::initializer_list<QWidget*>{tax_type_, caption_of(tax_type_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    tax_type_->setVisible(shown);
}

Decimal TaxPanel::gst() const { return leading_number(gst_->value()); }

void TaxPanel::show_item(const ItemEntry& entry) {
    ItemPanel::show_item(entry);
    offer(gst_, rates_, rate_choice(entry.row.gst));
    // An opened item shows its tax type at once if the rate is zero. For a new item the list stays
    // as it is until Enter in the GST list.
    if (!entry.is_new())
        show_tax_type(entry.row.gst.is_zero());
}

void TaxPanel::read_into(ItemEntry& entry) const {
    ItemPanel::read_into(entry);
    entry.row.gst = gst();
}

} // namespace masters

/*
 * Builds the options page and carries its values to and from an ItemEntry. The constructor adds
 * the rows group by group, and the settings and stocked_ decide there which of them are asked.
 * Most fields are tied to a Row member when they are made. The zero discount, the schedule and the
 * serial style are not, so show_item() fills them and read_into() collects them by hand.
 */
#include "masters/items/ui/options_panel.h"

#include "core/text.h"
#include "framework/buttons.h"
#include "session/session.h"
#include "session/year.h"

#include <QGridLayout>

namespace masters {
namespace {

/// A percentage of six characters, "999.99".
constexpr int percent_digits = 3;

struct Tick {
    QWidget* box;
    bool asked = true;
};

/// Tick boxes, `across` to a line.
QWidget* tick_block(int across, std::initializer_list<Tick> ticks) {
    auto* block = new QWidget;
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 2, 0, 2);
    grid->setHorizontalSpacing(18);
    for (const Tick& tick : ticks) {
        // The parent is set before the test, so a box that is not asked for still belongs to the
        // block and is deleted with it.
        tick.box->setParent(block);
        // The place follows from the boxes already laid out, so a skipped box leaves no gap. With
        // three to a line, the fifth box finds a count of 4 and goes to row 1, column 1.
        if (tick.asked)
            grid->addWidget(tick.box, grid->count() / across, grid->count() % across);
        else
            tick.box->hide();
    }
    return block;
}

// The focus proxy passes focus on, so a click on the measure, or setFocus() on the returned pair,
// ends up in the field itself.
QWidget* followed_by(QWidget* field, const QString& measure) {
    QWidget* pair = ui::side_by_side({field, new QLabel(measure)});
    pair->layout()->setSpacing(6);
    pair->setFocusProxy(field);
    pair->setFocusPolicy(Qt::ClickFocus);
    return pair;
}

} // namespace

OptionsPanel::OptionsPanel(const Context& context, QWidget* save) : ItemPanel(context, "Options") {
    add_ticks();
    add_terms();
    add_stock_limits();
    add_serials();
    add_charges(save);
}

// The box for tax on free goods is made and bound to its member although it is never laid out. The
// zero discount has no Row member, which is why its box comes from a field of the panel.
void OptionsPanel::add_ticks() {
    line({{"", tick_block(3, {
                                 {bound_.flag("ChkHide", &Row::hidden, "Hide It")},
                                 {bound_.flag("ChkSpecial", &Row::special, "Special")},
                                 {bound_.flag("chkItemDetail", &Row::ask_detail, "Ask Detail")},
                                 {bound_.flag("ChkTaxInRt", &Row::tax_in_rt, "Tax In Rate"), stocked_},
                                 {bound_.flag("ChkAskStock", &Row::stock, "Ask Stock"), stocked_},
                                 {bound_.flag("ChkAskBatch", &Row::batch, "Maintain Batch"), stocked_},
                                 {bound_.flag("ChkAskExpiry", &Row::expiry, "Ask Expiry"), stocked_},
                                 {bound_.flag("ChkAskFree", &Row::ask_free, "Ask Free"), stocked_},
                                 {bound_.flag("ChkTaxOnFree", &Row::tax_o_free, "Tax On Free"), false},
                                 {zero_discount_},
                             })}});
}

void OptionsPanel::add_terms() {
    // The unary plus turns a letter into an int, so the choice is keyed by the character code: 'K'
    // becomes 75 and the blank 32.
    line({{"Margin :", rate("txtMargin", &Row::margin_per, percent_digits), stocked_},
          {"", bound_.flag("chkinclTax", &Row::incl_tax, "Incl.Tax"), stocked_},
          {"Type :", bound_.choice("CboType", &Row::prd_type,
                                   {{"General", +' '}, {"Cloth", +'K'}, {"Fabric", +'B'}})}});
    line({{"Exp. Format :", bound_.choice("cboExpFormat", &Row::exp_type, {{"Month", +'M'}, {"Date", +'D'}}),
           stocked_},
          {"Schedule :", schedule_, settings_.ask.ask_schedule == 'Y'}});
    schedule_->cycle_on_space();
}

void OptionsPanel::add_stock_limits() {
    // One call makes a pair of fields for the same limit, told apart by the last letter of their
    // names: "txtmaxstock" gives "txtmaxstocku" for units and "txtmaxstockd" for days.
    const auto limit = [this](const QString& caption, const QString& name, int Row::*units, int Row::*days) {
        line({{caption, followed_by(bound_.count(name + 'u', units, 5), "Unit"), stocked_},
              {caption, followed_by(bound_.count(name + 'd', days, 3), "Days"), stocked_}});
    };
    limit("Max Stock :", "txtmaxstock", &Row::max_st_u, &Row::st_max_day);
    limit("Min Stock :", "txtminstock", &Row::min_st_u, &Row::st_min_day);
}

void OptionsPanel::add_serials() {
    // Both conditions must hold, and the one result governs every row of this group.
    const bool asked = settings_.ask.ask_serial == 'Y' && stocked_;
    line({{"", bound_.flag("ChkAskSerial", &Row::ask_serial, "Maintain Serial No."), asked},
          {"Serial Style", serial_style_, asked}});
    QWidget* second = bound_.flag("ChkAsk2ndSerial", &Row::ask_2_srl, "Maintain  2nd Serial ");
    QWidget* third = bound_.flag("chkBatterySerial", &Row::ask_battery_serial, "Maintain  3rd Serial ");
    QWidget* fourth = bound_.flag("chkChargerSerial", &Row::ask_charger_serial, "Maintain  4th Serial ");
    QWidget* separate = bound_.flag("chkSeperateSerial", &Row::seperate_serial, "Seperate Serial");
    third->setToolTip("Battery Serial");
    fourth->setToolTip("Charger Serial");
    separate->setToolTip(
        "Allow to select Seperate Serial Number in Same product if Multiple Serial Number is on");
    line({{"", tick_block(2, {{second}, {third}, {fourth}, {separate}}), asked}});
    // This informs and does not ask: the clicked style stays selected whatever the user does with
    // the message. New items and items without a sale pass silently.
    const auto warn = [this] {
        if (!shown_.is_new() && was_sold(session_.db(), shown_.row.item_code))
            session_.prompter().message("Sale Found! Changing Serial Method Will Cause Stock Problem");
    };
    // The clicked signal comes from the user's action and not from setChecked(), so it tells a
    // choice made by hand from a style that is merely being displayed.
    for (const int style : {0, 1})
        connect(serial_style_->option(style), &QAbstractButton::clicked, this, [=, this] {
            // Cleared before the message appears, so that read_into() already takes the picked
            // style while the message is open.
            keeps_serial_style_ = false;
            // Its message runs a loop, under which the item window must last.
            ui::guarded(this, warn);
        });
}

void OptionsPanel::add_charges(QWidget* save) {
    const bool cst = settings_.oth.gst_mode != 'Y';
    line(
        {{"Pur. CST", rate("txtCst", &Row::pur_cst), cst}, {"Sale CST", rate("txtSLIC", &Row::sl_ic1), cst}});

    QWidget* other = rate("TxtOth_Charge", &Row::oth_chr_in_per, percent_digits);
    QWidget* additional = rate("TxtAdd_Chr_per_unit", &Row::ad_chr_per_u, 4, 4);
    QWidget* weight = rate("TxtWeightFactor", &Row::weight_factor, 6, 3);
    const QString own_name = settings_.ac.oth_chr_per_nm;
    // A name from the settings replaces the standard caption, and a blank one falls back to it.
    line({{is_blank(own_name) ? "Oth.Chr%" : own_name, other},
          {"Additional Charge/Unit", additional},
          {"Wt Factor", weight}});
    // Enter in these three passes over the UPC and commission fields, which stand in the row
    // below.
    for (QWidget* charge : {other, additional, weight})
        jump_on_enter(charge, save);

    ui::TextField* upc = bound_.text("TxtUpc", &Row::upc, 20);
    ui::TextField* commission = bound_.text("TxtComm", &Row::com_per, 20, ui::Typing::Any);
    upc->set_width(16);
    commission->set_width(8);
    line({{"UPC", upc}, {"Comm", commission}});
    chain_.on_enter(commission, [commission] { commission->end(false); });
}

void OptionsPanel::show_item(const ItemEntry& entry) {
    ItemPanel::show_item(entry);
    zero_discount_->setChecked(entry.zero_discount);
    serial_style_->set_value(entry.row.serial_mth);
    // Reading the style back shows whether one of the two options could represent it. A stored 2
    // reads back as 2 and the flag stays false. A stored 3 fits neither option, so the flag is set
    // and read_into() leaves the 3 alone.
    keeps_serial_style_ = !entry.is_new() && serial_style_->value().toInt() != entry.row.serial_mth;
    // The stored schedule is handed over as a choice of its own, caption and value alike, beside
    // the blank and 1 to 4.
    offer(schedule_, {{"", ""}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}},
          {entry.row.schedule, entry.row.schedule});
}

// Pass an entry that already holds the item's stored row: when the serial style is being kept,
// serial_mth is not written here and retains whatever the caller put in.
void OptionsPanel::read_into(ItemEntry& entry) const {
    ItemPanel::read_into(entry);
    entry.zero_discount = zero_discount_->isChecked();
    if (!keeps_serial_style_)
        entry.row.serial_mth = serial_style_->value().toInt();
    entry.row.schedule = schedule_->value();
}

} // namespace masters

/*
 * Shows an `ItemEntry` on the screen and reads it back. The entry goes in through show_item, which
 * keeps a copy in `shown_`, passes it to the four panels and fills the pack ticks and the drugs
 * grid. entry() goes the other way: it starts from `shown_` and lays the panels' fields and the
 * ticked codes over it, so what has no field of its own survives the round trip.
 * enable_disable_entry switches between browsing and entering. add_more_key has to run before the
 * first such switch, which uses the key it creates.
 */
#include "masters/items/ui/item_form.h"

#include "lookups/refresh.h"
#include "masters/items/ui/identity_panel.h"
#include "masters/items/ui/more_detail.h"
#include "masters/items/ui/options_panel.h"
#include "masters/items/ui/tax_panel.h"
#include "masters/items/ui/units_panel.h"
#include "session/session.h"
#include "session/year.h"

#include <QBoxLayout>

#include <algorithm>

namespace masters {
namespace {

constexpr int most_drugs_in_view = 5;

QVBoxLayout* column_of(std::initializer_list<QWidget*> blocks) {
    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    for (QWidget* block : blocks)
        column->addWidget(block);
    return column;
}

// Sets the tick of each row anew, so earlier ticks are lost and a code without a row is passed
// over.
void tick(ui::TickList& list, const std::vector<int>& codes) {
    for (ui::TickRow& row : list.grid().rows())
        row.ticked = std::ranges::count(codes, row.code) > 0;
    list.grid().refresh();
}

void fill(ui::TickList& list, const std::vector<Choice>& choices) {
    // Read before set_rows replaces the rows. With 3 and 7 ticked and a new list that lacks 7,
    // only 3 is ticked afterwards.
    const std::vector<int> ticked = list.ticked();
    list.set_rows(choices);
    tick(list, ticked);
}

} // namespace

ItemForm::ItemForm(Session& session, EntType ent_type)
    : Form(session,
           {"frmitem", "PRODUCT ENTRY", ui::Look::Other, ui::Extent::Card, ui::Escape::PreviousField}),
      ent_type_(ent_type), companies_(new ui::TickList("lstgrp", {.heading = "Company", .name_chars = 18})),
      strengths_(
          new ui::TickList("lstStrength", {.heading = "Strength", .name_chars = 10, .search_box = false})),
      packs_(new ui::TickList("lstpack", {.heading = "Packing", .name_chars = 15, .search_box = false})) {
    lay_out();
    fill_tick_lists();
    lookups::follow(session, this, {MasterList::company}, [this] { fill_tick_lists(); });
    chain().on_key(companies_, Qt::Key_F12, [this] { companies_->toggle_current(); });
    // Coming in by keyboard starts at the first line; under the mouse the highlight is left alone,
    // so that a click keeps its own line.
    chain().on_enter(packs_, [this] {
        if (!packs_->underMouse())
            packs_->grid().set_current_line(0);
    });
    // Esc in the item name does not give the entry up at once.
    on_back([this] { entering->back->setFocus(); });
}

void ItemForm::lay_out() {
    const bool asks_drugs = session().context().ac.ask_composition == 'Y';
    const ItemPanel::Context context{*this, ent_type_, shown_};
    identity_ = new IdentityPanel(context);
    units_ = new UnitsPanel(context);
    // With the composition block hidden, its button cannot take the focus, so Save stands in for
    // it.
    auto* tax = new TaxPanel(context, asks_drugs ? composition : entering->save, entering->save);
    auto* options = new OptionsPanel(context, entering->save);
    panels_ = {identity_, units_, tax, options};
    QWidget* drugs = composition_block();

    auto* columns = new QHBoxLayout(add(fields_));
    columns->setContentsMargins({});
    columns->setSpacing(20);
    for (QVBoxLayout* column : {column_of({identity_, units_, tax}), column_of({drugs, options})}) {
        column->addStretch();
        columns->addLayout(column);
    }
    columns->addLayout(column_of({companies_, strengths_, packs_}));
    // The keyboard order differs from the layout: companies follow the identity panel, although
    // they stand in the third column.
    chain().set_order({identity_, companies_, units_, strengths_, packs_, tax, drugs, options});

    const bool homeopathy = ent_type_ == EntType::homeopathy;
    drugs->setVisible(asks_drugs);
    companies_->setVisible(homeopathy);
    strengths_->setVisible(homeopathy);
    // Homeopathy shows the three lists, garments only the packing that is_complete demands of
    // them, other types none.
    packs_->setVisible(homeopathy || ent_type_ == EntType::garment);
    for (ui::TickList* list : {companies_, strengths_, packs_})
        list->grid().set_lines_wanted(4);
}

QWidget* ItemForm::composition_block() {
    drugs_->look_like_list();
    drugs_->setFocusPolicy(Qt::NoFocus);
    QFont dots = composition->font();
    dots.setBold(true);
    composition->setFont(dots);
    auto* block = new ui::FieldRows;
    block->add("Composition : ", drugs_);
    block->beside("", composition);
    return block;
}

void ItemForm::fill_tick_lists() {
    db::Connection& db = session().db();
    std::vector<Choice> companies;
    for (const lookups::CompanyRow& company : lookups::create_company_item(db)) {
        if (company.comp_code != 0)
            companies.push_back({company.comp_name, company.comp_code});
    }
    fill(*companies_, companies);
    fill(*strengths_, mfg_choices(db, MfgKind::strength));
    fill(*packs_, mfg_choices(db, MfgKind::pack));
}

void ItemForm::add_more_key() {
    more_ = add_hot_key(Qt::CTRL | Qt::Key_M, "More", [this] {
        // The text goes straight into `shown_`, from which entry() starts.
        shown_.description =
            frmmoredetail(session(), shown_.description, ItemWidths(session().context()).name);
    });
    more_->set_key_label("Ctrl+M");
    more_->setToolTip("Enter More Details of The Product");
    more_->setToolTipDuration(5000);
    connect(&identity_->item_name(), &QLineEdit::textChanged, this, [this] { offer_more(); });
}

void ItemForm::offer_more() {
    // isHidden tells whether the group itself was switched off; isVisible would also be false
    // while the whole form is off the screen.
    more_->setVisible(!entering->isHidden() && !identity_->item_name().value().isEmpty());
}

void ItemForm::show_item(const ItemEntry& entry) {
    // Stored first, because the panels hold a reference to `shown_` and may look at it while they
    // are filled.
    shown_ = entry;
    for (ItemPanel* panel : panels_)
        panel->show_item(entry);
    tick(*packs_, entry.packs);
    set_drugs(entry.drugs);
}

ItemEntry ItemForm::entry() const {
    ItemEntry entry = shown_;
    for (const ItemPanel* panel : panels_)
        panel->read_into(entry);
    entry.companies = companies_->ticked();
    entry.strengths = strengths_->ticked();
    entry.packs = packs_->ticked();
    return entry;
}

void ItemForm::set_drugs(std::vector<Drug> drugs) {
    // A copy, since the drugs are moved into the grid below; entry() returns them from here.
    shown_.drugs = drugs;
    // No drugs still give one line, 3 give three and 8 give five.
    drugs_->set_lines_wanted(std::clamp(static_cast<int>(drugs.size()), 1, most_drugs_in_view));
    drugs_->set_rows(std::move(drugs));
    drugs_->setFixedHeight(drugs_->sizeHint().height());
}

void ItemForm::enable_disable_entry(bool open) {
    // The focus leaves first, or it would wander through the fields as they are locked.
    setFocus();
    fields_->setEnabled(open);
    browsing->setVisible(!open);
    entering->setVisible(open);
    // Needs the new state of the entering buttons, so it comes after them.
    offer_more();
    if (!open)
        return browsing->create->setFocus();
    identity_->item_name().setFocus();
    identity_->item_name().selectAll();
}

// The checks stop at the first failure, so one message appears at a time and the focus goes to the
// field it is about.
bool ItemForm::is_complete() {
    const auto refuse = [this](const Message& why, QWidget& field) {
        session().prompter().show(why);
        field.setFocus();
        return false;
    };
    if (identity_->item_name().value().isEmpty())
        return refuse(
            {.text = "Must input item name", .icon = Icon::stop, .timeout = std::chrono::seconds(1)},
            identity_->item_name());
    if (ent_type_ == EntType::garment && packs_->ticked().empty())
        return refuse({"Please select at Least One Packing"}, *packs_);
    if (identity_->lacks_barcode())
        return refuse({"Empty Barcode not Allowed"}, identity_->barcode());
    return units_->is_complete();
}

std::optional<int> ItemForm::strip_size() const {
    const ui::NumberField& field = units_->strip_size();
    // A hidden field counts as no answer, which keeps correct_strip_size from writing a size that
    // was not asked for.
    return field.isHidden() ? std::nullopt : std::optional(field.whole());
}

} // namespace masters

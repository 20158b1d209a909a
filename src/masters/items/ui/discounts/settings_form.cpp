/*
 * Lets the user type a party's discounts or rates beside its companies and their items. load reads
 * everything into settings_, and the grids are views on it: the company grid decides which items
 * are listed, and both value columns read and write settings_.values by code. Typed values stay in
 * memory until save writes the whole of settings_ and closes the form. Leaving with Back or Esc
 * does not write them.
 */
#include "masters/items/ui/discounts/settings_form.h"

#include "core/text.h"
#include "lookups/refresh.h"
#include "masters/items/companies/companies.h"
#include "masters/items/item.h"
#include "session/session.h"
#include "session/year.h"

#include <QBoxLayout>

namespace masters {
namespace {

using lookups::ProductGroup;

constexpr ui::ButtonKind cmdclear{"cmdClear", "&Clear All Discout", "delete"};
constexpr ui::ButtonKind save_settings{"cmdSave", "&Save", "save"};

/// The column in which a kind of setting is typed.
struct ValueColumn {
    const char* heading;
    // The picture formats the shown value and digits limits the typing; they have to agree. A
    // discount has 2 digits before the point in 99.99, a rate has 5 in 99999.99.
    const char* picture;
    int digits;
    int chars;
};
constexpr ValueColumn discount_column{"Dis%", "99.99", 2, 7};
constexpr ValueColumn rate_column{"Rate", "99999.99", 5, 10};

} // namespace

PartySettingsForm::PartySettingsForm(Session& session, SettingKind kind)
    : Form(session, {"frmComp_Prod", {}, ui::Look::StockStatement, ui::Extent::Tall}), settings_{kind} {
    add(flat_)->add("Fix to :", fix_to_);
    add_grids();
    // Only discounts can be cleared company by company; for rates the button is not created.
    if (kind == SettingKind::discount)
        hot_keys().add(new ui::Button(cmdclear, [this] { clear_discounts(); }));
    add_button(save_settings, [this] { save(); });
    add_button(ui::cmdback, [this] { back(); });

    // Esc leaves the form from an open cell too.
    bind(Qt::Key_Escape, [this] {
        // A cell that refuses its value keeps the form open. The item grid is asked only after the
        // company grid has let go.
        if (companies_->finish_edit() && items_->finish_edit())
            back();
    });
    chain().on_key(companies_, Qt::Key_Tab, [this] {
        if (companies_->finish_edit())
            items_->setFocus();
    });
    // The fixed value can be reached only when the party has one, since its row is hidden
    // otherwise.
    chain().on_key(companies_, Qt::SHIFT | Qt::Key_Tab, [this] {
        if (companies_->finish_edit() && settings_.fix_to)
            fix_to_->setFocus();
    });
}

// Gives either grid its value column. The rows do not hold the value: it is looked up in settings_
// by the row's code each time, so the column follows when load replaces settings_.
template <class Row>
void PartySettingsForm::add_value_column(ui::Grid<Row>* grid, ui::Columns<Row> columns, int Row::*code,
                                         bool shown) {
    const ValueColumn& format = settings_.kind == SettingKind::rate ? rate_column : discount_column;
    const auto value = [this, code](const Row& row) { return settings_.value(row.*code); };
    // Taken before the column is appended, so the count is the new column's index: with name and
    // packing already there, it is 2. The columns must then be handed to the grid before that
    // index is used on it.
    const int column = static_cast<int>(columns.size());
    columns.emplace_back(format.heading, value, ui::Chars{format.chars}, Picture{format.picture});
    grid->set_columns(std::move(columns));
    grid->show_column(column, shown);
    grid->jump_by_letter(0);

    auto* field = new ui::NumberField(grid->objectName() + "Value", {.digits = format.digits});
    grid->edit_column(
        column, field,
        [field, value](const Row& row) {
            field->set_value(value(row));
            return true;
        },
        [this, field, code](Row& row) {
            settings_.values[row.*code] = field->value();
            return true;
        });
    // Enter closes the cell and goes one line down; while the value is refused, the line stays.
    chain().on_key(grid, Qt::Key_Return, [grid] {
        if (grid->finish_edit())
            grid->set_current_line(grid->current_line() + 1);
    });
}

void PartySettingsForm::add_grids() {
    const YearSettings& context = session().context();
    // For rates the company's value column is hidden, so a rate can be typed only against an item.
    add_value_column(companies_,
                     {{proper_case(word_for_company(context)), &ProductGroup::comp_name, ui::Chars{30}}},
                     &ProductGroup::compcode, settings_.kind == SettingKind::discount);

    const ItemWidths widths(context);
    ui::Columns<SettingItem> columns{{"Product Name", &SettingItem::item_name, ui::Chars{widths.name}}};
    if (context.ask.ask_prod_pack == 'Y')
        columns.emplace_back("Packing", &SettingItem::packsize, ui::Chars{widths.pack});
    add_value_column(items_, std::move(columns), &SettingItem::item_code, true);

    auto* grids = new QHBoxLayout;
    grids->addWidget(companies_);
    grids->addWidget(items_);
    body().addLayout(grids, 1);
    companies_->on_current([this](const ProductGroup*) { get_prod(); });
}

void PartySettingsForm::load(int ledcode, const QString& caption) {
    // The kind is passed on from the old settings_, so one form keeps to discounts or rates for
    // its whole life.
    settings_ = read_party_settings(session().db(), settings_.kind, ledcode, lookups::mslprdsl(session()));
    band().set_title(caption);
    flat_->setVisible(settings_.fix_to.has_value());
    fix_to_->set_value(settings_.fix_to.value_or(Decimal()));
    companies_->set_rows(settings_.companies);
    // Called directly, so that the items come from the new settings even if set_rows reports no
    // change of company.
    get_prod();
    companies_->setFocus();
}

void PartySettingsForm::get_prod() {
    std::vector<SettingItem> shown;
    // Without a current company the list stays empty, and the items shown before are removed.
    if (const ProductGroup* company = companies_->current())
        std::ranges::copy_if(settings_.items, std::back_inserter(shown),
                             [&](const SettingItem& item) { return item.compcode == company->compcode; });
    items_->set_rows(std::move(shown));
}

void PartySettingsForm::clear_discounts() {
    if (!companies_->current())
        return;
    settings_.clear_discounts(companies_->current()->compcode);
    // The values changed behind the grids' backs, as no row was touched, so both have to be told
    // to repaint.
    companies_->viewport()->update();
    items_->viewport()->update();
}

void PartySettingsForm::save() {
    // Unlike the cells, this field reaches settings_ only here. A party without a fixed value
    // keeps none, whatever the hidden field contains.
    if (settings_.fix_to)
        settings_.fix_to = fix_to_->value();
    save_party_settings(session().db(), settings_);
    // Reached only if the save did not throw; otherwise the form stays open with what was typed.
    dismiss();
}

} // namespace masters

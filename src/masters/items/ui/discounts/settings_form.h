#pragma once

#include "framework/fields.h"
#include "framework/form.h"
#include "framework/grid.h"
#include "masters/items/discounts/party_settings.h"

namespace masters {

/// The companies and, beside them, the items of the current one, with a party's discounts or rates to type.
class PartySettingsForm : public ui::Form {
public:
    PartySettingsForm(Session& session, SettingKind kind);

    /// Reads the settings of a party, or of `all_parties`, in place of whatever was typed before.
    void load(int ledcode, const QString& caption);

private:
    template <class Row>
    void add_value_column(ui::Grid<Row>* grid, ui::Columns<Row> columns, int Row::*code, bool shown);
    void add_grids();
    void get_prod();
    void clear_discounts();
    void save();

    PartySettings settings_;
    ui::FieldRows* flat_ = new ui::FieldRows;
    ui::NumberField* fix_to_ = new ui::NumberField("txtFixTo", {.digits = 2});
    ui::Grid<lookups::ProductGroup>* companies_ = new ui::Grid<lookups::ProductGroup>("grdComp", {});
    ui::Grid<SettingItem>* items_ = new ui::Grid<SettingItem>("grdProd", {});
};

} // namespace masters

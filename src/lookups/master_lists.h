#pragma once

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

#include "core/choice.h"
#include "db/value.h"

namespace db {
class Connection;
}

namespace lookups {

/// A company (a maker or one of its divisions) that an item can stand under.
struct CompanyRow {
    QString comp_name; ///< its name or its alias
    int comp_code = 0;
    int org_code = 0;
    QString comp_nm_cd; ///< its short code
    int under = 0;
    char grp_prod = ' ';
    bool is_alias = false;
};

/// A blank row, then the companies by name, each once more under its alias.
std::vector<CompanyRow> create_company_item(db::Connection& db);

/// A unit of measure.
struct UnitRow {
    QString u_name; ///< of a compound unit as in "BOX OF 10 STRIP"
    int u_code = 0;
    QString prn_name;
    int qty = 0;        ///< the inner units in a compound unit; 0 for a simple one
    int outer_code = 0; ///< of a compound unit: the BOX
    int inner_code = 0; ///< and the STRIP
};

/// The units in the order of their stored names.
std::vector<UnitRow> create_unit_item(db::Connection& db);

/// An account group.
struct GroupRow {
    QString group_name;
    QString group_code;
    QString org_group; ///< the built-in group that it falls under
    QString under;
};

/// Every account group, by name.
std::vector<GroupRow> create_grp_party(db::Connection& db);

/// A city, area or other place.
struct CityRow {
    QString city_name;
    QString city_type;
    int city_code = 0;
};

/// The places by name, without the racks and service categories that share their table.
std::vector<CityRow> create_city_party(db::Connection& db);

/// The manufacturer of a batch.
struct ManufacturerRow {
    QString user_code;
    QString mfg_name;
    int mfg_code = 0;
};

/// The manufacturers, by short code.
std::vector<ManufacturerRow> create_manuf_pur(db::Connection& db);

/// A blank entry, then the second item groups by name, each cut to 15 characters.
std::vector<Choice> create_2ndgroup(db::Connection& db);

/// A row of a list of product groups.
struct ProductGroup {
    QString comp_name;
    QString comp_nm_cd; ///< its short code
    int compcode = 0;

    bool operator==(const ProductGroup&) const = default;
};

/// The product groups by name, once more under any alias; with a `compcode` only those under that company.
/// `by_second_group` lists the second groups instead.
std::vector<ProductGroup> create_company_sale(db::Connection& db, int compcode = 0,
                                              bool by_second_group = false);

/// The reasons for a return, by name.
QStringList create_reason_sales_ret(db::Connection& db);

/// The entries of a query whose columns are `name` and `code`, in the query's order, each name without its
/// outer blanks.
std::vector<Choice> choices(db::Connection& db, std::string_view sql, const db::Values& values = {});

/// The salesmen that are not hidden, by name.
std::vector<Choice> salesmen(db::Connection& db);

/// The bill series, by code.
std::vector<Choice> bill_series(db::Connection& db);

/// What a unit choice offers: a blank, then the units by the names shown.
std::vector<Choice> unit_choices(const std::vector<UnitRow>& units);

/// What a reason choice offers: a blank, then the first 15 characters of each reason.
QStringList reason_choices(const QStringList& reasons);

/// The HSN codes in order, each with its `idhsn`; `with_all` puts "--ALL--" before them.
std::vector<Choice> hsn_choices(db::Connection& db, bool with_all = false);

} // namespace lookups

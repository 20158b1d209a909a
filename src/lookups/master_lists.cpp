/*
 * Reads the master tables into the lists that entry windows choose from. Some functions return
 * full rows in the order of the query; others reduce rows to a Choice, a text with its code,
 * mostly through the shared helper choices. The mfg table serves several lists at once, told apart
 * by ent_type. Units need a second step: create_unit_item spells out the compound ones, and
 * unit_choices then sorts the result by the names shown.
 */
#include "lookups/master_lists.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/groups.h"

#include <algorithm>
#include <map>

namespace lookups {

DB_ROW(CompanyRow, comp_name, comp_code, org_code, comp_nm_cd, under, grp_prod, is_alias)
DB_ROW(UnitRow, u_name, u_code, prn_name, qty)
DB_ROW(GroupRow, group_name, group_code, org_group, under)
DB_ROW(CityRow, city_name, city_type, city_code)
DB_ROW(ManufacturerRow, user_code, mfg_name, mfg_code)
DB_ROW(ProductGroup, comp_name, comp_nm_cd, compcode)

namespace {

// The row shape behind the Choice lists. Columns are matched by name, so a query read through it
// has to call its columns `name` and `code`.
struct Named {
    QString name;
    int code = 0;
};
DB_ROW(Named, name, code)

constexpr int unit_name_width = 40;
// A compound unit's code is the number within the first three characters of the stored text.
constexpr int unit_code_width = 3;
constexpr int reason_width = 15;

/// A compound unit keeps the codes of its outer and inner units where a simple one has its two names.
int unit_code_in(const QString& name) { return leading_number(name.left(unit_code_width)).to_int(); }

// With outer unit "BOX", inner unit "PCS" and qty 10 this gives "BOX OF 10 PCS". If the outer code
// is unknown the inner name stands alone; if the inner one is unknown, trim_right removes the
// blank left at the end.
QString compound_name(const UnitRow& unit, const std::map<int, QString>& names) {
    const auto name_of = [&](int code) {
        const auto found = names.find(code);
        return found == names.end() ? QString() : found->second.trimmed();
    };
    const QString outer = name_of(unit.outer_code);
    const QString inner = name_of(unit.inner_code);
    if (outer.isEmpty())
        return inner;
    return trim_right(cut(outer + " OF " + QString::number(unit.qty) + ' ' + inner, unit_name_width));
}

} // namespace

std::vector<CompanyRow> create_company_item(db::Connection& db) {
    auto companies = db.all<CompanyRow>(
        "SELECT item_name AS comp_name, item_code AS comp_code, org_code, packsize AS comp_nm_cd, under, "
        "grp_prod, 0 AS is_alias FROM product1 WHERE grp_prod = 'G' "
        "UNION ALL SELECT alias_name, item_code, org_code, packsize, under, grp_prod, 1 "
        "FROM product1 WHERE grp_prod = 'G' AND alias_name <> '' ORDER BY 1, 2");
    // Inserted after the query so that the blank row stays on top whatever the sort order.
    companies.insert(companies.begin(), CompanyRow{});
    return companies;
}

std::vector<UnitRow> create_unit_item(db::Connection& db) {
    auto units = db.all<UnitRow>("SELECT u_name, u_code, prn_name, qty FROM munit ORDER BY u_name, u_code");
    std::map<int, QString> names;
    // The names are gathered in a pass of their own because a compound unit may refer to a unit
    // that sorts after it.
    for (const UnitRow& unit : units)
        names[unit.u_code] = unit.u_name;
    for (UnitRow& unit : units) {
        // A quantity of 0 marks a simple unit, whose two names are real names and must not be read
        // as codes.
        if (unit.qty == 0)
            continue;
        unit.outer_code = unit_code_in(unit.u_name);
        unit.inner_code = unit_code_in(unit.prn_name);
        unit.u_name = compound_name(unit, names);
    }
    // The units keep the order of their stored names, so a compound one stands where its code text
    // sorted and not where its new name would.
    return units;
}

std::vector<GroupRow> create_grp_party(db::Connection& db) {
    return db.all<GroupRow>("SELECT group_name, group_code, org_group, under FROM t_group ORDER BY 1, 2");
}

std::vector<CityRow> create_city_party(db::Connection& db) {
    return db.all<CityRow>("SELECT city_name, city_type, city_code FROM city "
                           "WHERE city_name <> '' AND city_type NOT IN ('SERVICE', 'RACK') ORDER BY 1, 3");
}

std::vector<ManufacturerRow> create_manuf_pur(db::Connection& db) {
    return db.all<ManufacturerRow>(
        "SELECT user_code, mfg_name, mfg_code FROM mfg WHERE ent_type IN ('', 'M') ORDER BY 1, 3");
}

std::vector<Choice> create_2ndgroup(db::Connection& db) {
    std::vector<Choice> groups{{"", 0}};
    for (const Named& group : db.all<Named>("SELECT LEFT(mfg_name, 15) AS name, mfg_code AS code FROM mfg "
                                            "WHERE ent_type = 'G' ORDER BY 1, 2"))
        groups.push_back({group.name, group.code});
    return groups;
}

std::vector<ProductGroup> create_company_sale(db::Connection& db, int compcode, bool by_second_group) {
    // The second groups are not narrowed: compcode has no effect on this branch.
    if (by_second_group) {
        return db.all<ProductGroup>(
            "SELECT mfg_name AS comp_name, user_code AS comp_nm_cd, mfg_code AS compcode "
            "FROM mfg WHERE ent_type = 'G' ORDER BY 1, 3");
    }
    // A compcode of 0 meets the condition for each group, while 7 leaves only the groups whose
    // `under` is 7. UNION, unlike UNION ALL, lists a group once if its alias equals its name. The
    // code is bound twice because each half has its own placeholder.
    return db.all<ProductGroup>(
        "SELECT item_name AS comp_name, packsize AS comp_nm_cd, item_code AS compcode "
        "FROM product1 WHERE grp_prod = 'G' AND ? IN (0, under) "
        "UNION SELECT alias_name, packsize, item_code "
        "FROM product1 WHERE grp_prod = 'G' AND ? IN (0, under) AND alias_name <> '' "
        "ORDER BY 1, 3",
        {compcode, compcode});
}

QStringList create_reason_sales_ret(db::Connection& db) {
    const auto reasons = db.all<QString>("SELECT mfg_name FROM mfg WHERE ent_type = 'R' ORDER BY 1");
    return {reasons.begin(), reasons.end()};
}

std::vector<Choice> unit_choices(const std::vector<UnitRow>& units) {
    std::vector<Choice> choices{{" ", 0}};
    for (const UnitRow& unit : units)
        choices.push_back({unit.u_name.trimmed(), unit.u_code});
    // The sort starts behind the blank choice to keep it first. It is needed because compound
    // units were renamed after the query had ordered them.
    std::stable_sort(choices.begin() + 1, choices.end(), [](const Choice& a, const Choice& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return choices;
}

QStringList reason_choices(const QStringList& reasons) {
    QStringList choices{QString(reason_width, u' ')};
    for (const QString& reason : reasons)
        choices << cut(reason, reason_width);
    return choices;
}

// The SQL must yield `name` and `code`; the order of the rows is kept, and names lose their
// surrounding blanks.
std::vector<Choice> choices(db::Connection& db, std::string_view sql, const db::Values& values) {
    std::vector<Choice> found;
    db.each<Named>(sql, values, [&](const Named& row) { found.push_back({row.name.trimmed(), row.code}); });
    return found;
}

std::vector<Choice> salesmen(db::Connection& db) {
    return choices(db,
                   "SELECT ledname AS name, ledcode AS code FROM led_dbf WHERE TRIM(org_group) = ? "
                   "AND hidden <> 'Y' ORDER BY ledname",
                   {QString(db::group::salesmen)});
}

std::vector<Choice> bill_series(db::Connection& db) {
    return choices(db, "SELECT ser_name AS name, ser_code AS code FROM sl_type ORDER BY ser_code");
}

std::vector<Choice> hsn_choices(db::Connection& db, bool with_all) {
    const auto found =
        choices(db, "SELECT TRIM(hsncode) AS name, idhsn AS code FROM hsn WHERE hsncode <> '' ORDER BY 1, 2");
    // The added entry has code 0, so a caller can tell it from a single HSN code by the code
    // alone.
    return with_all ? preceded(found, {{"--ALL--", 0}}) : found;
}

} // namespace lookups

#include "stockreports/exceptions/idle_stock.h"

#include "db/connection.h"
#include "session/year.h"
#include "stock/statement/choices.h"
#include "stock/statement/statement.h"

#include <algorithm>

namespace stockreports {
namespace {

struct ChoiceRow {
    int code = 0;
    QString name, packsize;
    bool is_company = true;
};
DB_ROW(ChoiceRow, code, name, packsize, is_company)

bool uses_product_codes(const YearSettings& settings) {
    return settings.ask.ask_prd_cd == 'Y' && settings.ask.prod_srch_on == 'C';
}

} // namespace

std::vector<IdleChoice> idle_choices(db::Connection& db) {
    constexpr const char* companies =
        " FROM product1 WHERE grp_prod = 'G' AND under = 0 AND prd_type NOT IN ('A', 'B')";
    std::vector<IdleChoice> choices;
    db.each<ChoiceRow>(
        std::string("SELECT DISTINCT item_code AS code, item_name AS name, packsize, 1 AS is_company") +
            companies + " UNION SELECT item_code, alias_name, packsize, 1" + companies +
            " AND alias_name <> '' UNION SELECT item_code, item_name, packsize, 0 FROM product1 "
            "WHERE grp_prod = 'P' AND under = 0 AND hidden <> 'Y' AND prd_type NOT IN ('A', 'B') "
            "ORDER BY name",
        {}, [&](const ChoiceRow& row) {
            choices.push_back({row.code, row.name, row.packsize, row.is_company});
        });
    return choices;
}

QDate latest_document_date(db::Connection& db) {
    return db.value<QDate>("SELECT NULLIF(GREATEST(COALESCE((SELECT MAX(invrcvdt) FROM purchase), ''), "
                           "COALESCE((SELECT MAX(date) FROM c_order), ''), COALESCE((SELECT MAX(date) FROM "
                           "return1), '')), '')");
}

IdleReport build_idle_report(const Year& year, const IdleRequest& request) {
    IdleReport report;
    report.to = request.as_on.isValid() ? request.as_on : latest_document_date(year.db);
    if (!report.to.isValid())
        report.to = year.settings.inf.finyr;
    const bool immovable = request.kind == IdleKind::Immovable;
    const QDate from =
        immovable ? report.to : std::max(report.to.addDays(-request.days), year.settings.inf.finyr);

    stock::StatementOptions options{.period = {from, report.to}};
    options.imm_perd = request.days;
    options.exclude_expired = !immovable && !request.with_expired;
    std::vector<stock::ListEntry> ticked;
    for (const IdleChoice& choice : request.chosen)
        ticked.push_back({choice.code, choice.name, choice.is_company});
    stock::choose_entries(year.db, ticked, options);
    stock::Statement statement = stock::item_statement(year, options);

    if (immovable) {
        report.immovable = std::move(statement.immovable);
        std::ranges::stable_sort(
            report.immovable, [](const stock::ImmovableRow& a, const stock::ImmovableRow& b) {
                return std::tie(a.compname, a.item_name) < std::tie(b.compname, b.item_name);
            });
        return report;
    }
    const bool by_code = uses_product_codes(year.settings);
    for (stock::StatementRow& item : statement.items)
        if (item.data_type == stock::DataType::Goods && !item.over_stock.is_zero())
            report.over_stock.push_back(std::move(item));
    const auto key = [by_code](const stock::StatementRow& row) {
        return std::tuple(row.compname, by_code ? row.prod_code : QString(), row.item_name.left(25).toUpper(),
                          row.packsize);
    };
    std::ranges::stable_sort(report.over_stock,
                             [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return report;
}

} // namespace stockreports

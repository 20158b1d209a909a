/*
 * Offers the companies and items to tick, builds the immovable or the over stock list from the
 * stock statement, and turns such rows into a workbook. A request settles the last day and the
 * period first, passes the ticked entries into the statement's options, then runs the statement
 * and keeps the one result its kind asks for. The workbook functions read no database: they take
 * rows from their caller, sort a copy, and share their first columns and their frame. One test of
 * the settings decides both whether product codes order the over stock and whether they get a
 * column, so the two agree.
 */
#include "stockreports/exceptions/idle_stock.h"

#include "db/connection.h"
#include "session/year.h"
#include "stock/statement/choices.h"
#include "stock/statement/statement.h"

#include <algorithm>

namespace stockreports {
namespace {

// One row of the union in idle_choices; the 1 or 0 that each SELECT gives as its last column
// becomes is_company.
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
    // Shared by the name and the alias SELECT, so that both list the same companies.
    constexpr const char* companies =
        " FROM product1 WHERE grp_prod = 'G' AND under = 0 AND prd_type NOT IN ('A', 'B')";
    std::vector<IdleChoice> choices;
    // UNION drops equal rows, so a company whose alias equals its name appears once. The column
    // names come from the first SELECT, which is why ORDER BY name also sorts aliases and items.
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
    // GREATEST gives NULL as soon as one argument is NULL, so without the COALESCE one table
    // without rows would hide the dates of the other two. NULLIF brings the null back when none of
    // them has a date.
    return db.value<QDate>("SELECT NULLIF(GREATEST(COALESCE((SELECT MAX(invrcvdt) FROM purchase), ''), "
                           "COALESCE((SELECT MAX(date) FROM c_order), ''), COALESCE((SELECT MAX(date) FROM "
                           "return1), '')), '')");
}

IdleReport build_idle_report(const Year& year, const IdleRequest& request) {
    IdleReport report;
    // The day asked for wins, then the latest document, then finyr, so the statement gets a day
    // even when there are no documents.
    report.to = request.as_on.isValid() ? request.as_on : latest_document_date(year.db);
    if (!report.to.isValid())
        report.to = year.settings.inf.finyr;
    const bool immovable = request.kind == IdleKind::Immovable;
    // Over stock looks back `days` days but not before finyr. With finyr on 1 April and the last
    // day 30 June, 30 days start on 31 May, while 120 would reach 2 March and so start on 1 April.
    // Immovable stock takes the last day alone, and its days count through imm_perd.
    const QDate from =
        immovable ? report.to : std::max(report.to.addDays(-request.days), year.settings.inf.finyr);

    stock::StatementOptions options{.period = {from, report.to}};
    options.imm_perd = request.days;
    // with_expired has a say for over stock only; the immovable list never asks for expired stock
    // to be left out.
    options.exclude_expired = !immovable && !request.with_expired;
    std::vector<stock::ListEntry> ticked;
    for (const IdleChoice& choice : request.chosen)
        ticked.push_back({choice.code, choice.name, choice.is_company});
    // Must come before item_statement, which sees the ticked entries only through these options.
    stock::choose_entries(year.db, ticked, options);
    stock::Statement statement = stock::item_statement(year, options);

    if (immovable) {
        report.immovable = std::move(statement.immovable);
        // Stable, so the batches of one item keep the order in which the statement gave them.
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
    // Returns values, not references, because the shortened name is a temporary. Where codes are
    // not used, the empty string makes that place equal for every row and the name decides. Names
    // count by their first 25 letters, whatever their case, so two that differ only from the 26th
    // on are ordered by pack.
    const auto key = [by_code](const stock::StatementRow& row) {
        return std::tuple(row.compname, by_code ? row.prod_code : QString(), row.item_name.left(25).toUpper(),
                          row.packsize);
    };
    std::ranges::stable_sort(report.over_stock,
                             [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return report;
}

namespace {

using platform::CellValue;

template <class Row>
using Fields = std::vector<platform::SheetField<Row>>;

/// The columns that every workbook starts with.
template <class Row>
Fields<Row> leading_fields(const YearSettings& settings) {
    Fields<Row> fields{{"Name of The Product", [](const Row& row) -> CellValue { return row.item_name; }}};
    if (settings.ask.ask_prod_pack == 'Y')
        fields.push_back({"Packsize", [](const Row& row) -> CellValue { return row.packsize; }});
    if (uses_product_codes(settings))
        fields.push_back({"Prod.Code", [](const Row& row) -> CellValue { return row.prod_code; }});
    fields.push_back({"Company", [](const Row& row) -> CellValue { return row.compname; }});
    fields.push_back(
        {"Cl.Qnty.", [](const Row& row) -> CellValue { return row.cl_qnt; }, platform::amount_format});
    return fields;
}

template <class Row>
platform::Workbook idle_book(const QString& title, const std::vector<Row>& rows, const Fields<Row>& fields,
                             QDate day) {
    platform::Workbook book{.title = title,
                            .headings = {{day.toString("dd/MM/yyyy"), false}},
                            .merge_width = 8,
                            .fit_width = true,
                            .title_row_height = 25.5,
                            .font = "Courier New",
                            .points = 8,
                            .bold_totals = true};
    book.fill<Row>(rows, fields);
    // Counts rows, not items: an item with three immovable batches adds three.
    book.total_row = {"Total : " + QString::number(rows.size()) + " Records"};
    return book;
}

/// A date stands a blank off the rule at its left, as the batch and the expiry do, so that it does not run
/// into the figure before it.
CellValue date_cell(QDate day) {
    // Without the test an invalid date, whose text is empty, would leave a lone blank in the cell.
    return day.isValid() ? CellValue(" " + day.toString("dd/MM/yyyy")) : CellValue();
}

} // namespace

platform::Workbook immovable_workbook(const std::vector<stock::ImmovableRow>& rows, QDate day,
                                      const YearSettings& settings) {
    using Row = stock::ImmovableRow;
    Fields<Row> fields = leading_fields<Row>(settings);
    const Fields<Row> rest{
        {"Cl.Value", [](const Row& row) -> CellValue { return row.cl_value; }, platform::amount_format,
         platform::Total::Sum},
        {"Last Sale", [](const Row& row) { return date_cell(row.last_sale); }},
        {"Locked", [](const Row& row) -> CellValue { return row.lock_days; }, platform::count_format},
        {"Date of Purchase", [](const Row& row) { return date_cell(row.pur_date); }},
        {"Name of The Party", [](const Row&) -> CellValue { return QString(); }},
        {"Batch", [](const Row& row) -> CellValue { return " " + row.batch; }},
        {"Expiry", [](const Row& row) -> CellValue { return " " + row.exp_dt; }},
        {"M.R.P.", [](const Row& row) -> CellValue { return row.mrp; }, platform::amount_format}};
    fields.insert(fields.end(), rest.begin(), rest.end());
    // The caller's rows stay as they are. Items of the same name keep the order they came in.
    std::vector<Row> sorted = rows;
    std::ranges::stable_sort(sorted, {}, &Row::item_name);
    return idle_book<Row>("Immovable Stock Report", sorted, fields, day);
}

platform::Workbook over_stock_workbook(const std::vector<stock::StatementRow>& rows, QDate day,
                                       const YearSettings& settings) {
    using Row = stock::StatementRow;
    Fields<Row> fields = leading_fields<Row>(settings);
    const Fields<Row> rest{
        {"Sale Qnt.", [](const Row& row) -> CellValue { return row.sl_qnt; }, platform::amount_format},
        {"Sl.Ret.Qnt.", [](const Row& row) -> CellValue { return row.s_ret_qnt; }, platform::amount_format},
        {"OverStock", [](const Row& row) -> CellValue { return row.over_stock; }, platform::amount_format},
        {"Ov.Stk.Value", [](const Row& row) -> CellValue { return row.ov_st_val; }, platform::amount_format,
         platform::Total::Sum}};
    fields.insert(fields.end(), rest.begin(), rest.end());
    std::vector<Row> sorted = rows;
    // Compares whole names with their case, unlike the report's own order, which shows here only
    // among rows equal in company and name.
    std::ranges::stable_sort(sorted, [](const Row& a, const Row& b) {
        return std::tie(a.compname, a.item_name) < std::tie(b.compname, b.item_name);
    });
    return idle_book<Row>("Over Stock Products", sorted, fields, day);
}

QString idle_workbook_name(IdleKind kind, QDate day) {
    // Hyphens, because the slashes of the printed dates cannot stand in a file name: 5 March gives
    // "OVERSTOCK 05-03".
    return (kind == IdleKind::Immovable ? "IMMOVABLE " : "OVERSTOCK ") + day.toString("dd-MM");
}

} // namespace stockreports

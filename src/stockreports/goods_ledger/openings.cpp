#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "db/transaction.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/filter.h"
#include "stockreports/goods_ledger/sources.h"

#include <map>
#include <unordered_map>

namespace goods_ledger {
namespace {

/// The terms of a purchase line that its opening row shows.
struct LineTerms {
    int p_rec_no = 0;
    Decimal quantity, pur_price, discount;
    QString free, deal, casesize, casesize3;
};
DB_ROW(LineTerms, p_rec_no, quantity, pur_price, discount, free, deal, casesize, casesize3)

/// What the opening rows of one batch group share.
using GroupKey = std::tuple<int, QString, QString, Decimal, Decimal, Decimal, QString, bool, int>;

stock::StatementOptions options_of(const Year& year, const Request& request, const Filter& filter) {
    stock::StatementOptions options{.period = filter.period(year.settings.period())};
    options.group_type = stock::GroupType::ItemList;
    options.item_list = request.group ? request.items : std::vector<int>{request.code};
    for (int item : options.item_list)
        options.companies.push_back({item, {}, false});
    options.br_code = request.br_code;
    return options;
}

bool meets(const stock::BatchRow& batch, const Filter& filter) {
    if (!filter.batch.isEmpty())
        return batch.batch.left(12).trimmed() == filter.batch.left(12).trimmed();
    if (!filter.batch_part.isEmpty() && !batch.batch.contains(filter.batch_part.left(12).trimmed()))
        return false;
    return filter.mrp == 0 || batch.mrp == filter.mrp;
}

std::unordered_map<int, LineTerms> terms_of(const Year& year, const std::vector<stock::BatchRow>& batches) {
    std::vector<int> keys;
    for (const stock::BatchRow& batch : batches)
        keys.push_back(batch.p_rec_no);
    std::unordered_map<int, LineTerms> terms;
    if (keys.empty())
        return terms;
    for (LineTerms& line : year.db.all<LineTerms>(
             "SELECT p_rec_no, quantity, pur_price, discount, free, deal, casesize, casesize3 FROM " +
                 std::string(year.side == Side::A ? "purch1" : "bpurch1") + " WHERE p_rec_no IN (?)",
             {db::list(keys)}))
        terms.emplace(line.p_rec_no, std::move(line));
    return terms;
}

} // namespace

std::vector<Movement> get_batchwise_os(const Year& year, const Request& request, bool vehicle,
                                       const Filter& filter) {
    db::Snapshot snapshot(year.db);
    std::vector<stock::BatchRow> batches = stock::batch_stock(year, options_of(year, request, filter));
    std::erase_if(batches, [&](const stock::BatchRow& batch) {
        return !meets(batch, filter) || (batch.op_qnt <= 0 && batch.cl_qnt <= 0 && batch.sl_qnt <= 0);
    });
    const auto terms = terms_of(year, batches);
    const Units units = Units::of(request);
    const bool free_ledger = request.type == ReportType::FreeLedger;

    std::map<GroupKey, Movement> groups;
    std::vector<GroupKey> order;
    for (const stock::BatchRow& batch : batches) {
        const auto found = terms.find(batch.p_rec_no);
        const LineTerms line = found == terms.end() ? LineTerms{} : found->second;
        const Decimal rate = divided_or_zero(line.pur_price, line.quantity).round(4);
        const QString deal = deal_calc(line.free, line.deal);
        const GroupKey key{batch.item_code,
                           batch.batch,
                           batch.exp_dt,
                           batch.mrp,
                           rate,
                           line.discount,
                           deal,
                           batch.incl_tax,
                           vehicle ? batch.p_rec_no : 0};
        Decimal opening = units.convert_unfixed(batch.op_qnt, line.casesize, line.casesize3);
        Decimal value = batch.flat_rate * batch.op_qnt;
        if (free_ledger) {
            const Decimal whole = line.quantity + free_on_top(line.free, line.deal);
            const Decimal free = free_part(line.free, line.deal, line.quantity);
            opening = divided_or_zero(opening * free, whole);
            value = divided_or_zero(value * free, whole);
        }
        auto [group, is_new] = groups.try_emplace(key);
        Movement& row = group->second;
        if (is_new) {
            order.push_back(key);
            row.filter_opening = true;
            row.tran_nat = "OS";
            row.batch = batch.batch;
            row.exp_dt = batch.exp_dt;
            row.mrp = batch.mrp;
            row.pur_price = rate;
            row.deal = deal;
            row.discount = line.discount;
            row.eff_stock = true;
            row.p_rec_no = vehicle ? batch.p_rec_no : 0;
        }
        row.pur_qty += opening;
        row.amount += value;
    }
    std::vector<Movement> rows;
    for (const GroupKey& key : order) {
        Movement& row = groups[key];
        row.pur_qty = row.pur_qty.round(3);
        if (row.pur_qty > 0)
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace goods_ledger

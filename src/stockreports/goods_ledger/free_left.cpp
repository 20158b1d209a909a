#include "stockreports/goods_ledger/build.h"

#include "db/transaction.h"
#include "stockreports/goods_ledger/sources.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace goods_ledger {
namespace {

struct HeldLine {
    int p_rec_no = 0, item_code = 0;
    QString batch, exp_dt;
    Decimal mrp;
};
DB_ROW(HeldLine, p_rec_no, item_code, batch, exp_dt, mrp)

/// A batch as the free goods ledger sees it: its item, batch number, expiry and printed price.
using BatchKey = std::tuple<int, QString, QString, Decimal>;

} // namespace

std::map<int, Decimal> free_goods_left(const Year& year, const std::map<int, Decimal>& held) {
    std::vector<int> keys;
    for (const auto& [line, packs] : held)
        if (packs > 0)
            keys.push_back(line);
    if (keys.empty())
        return {};
    db::Snapshot snapshot(year.db);
    const std::vector<HeldLine> lines =
        year.db.all<HeldLine>("SELECT p_rec_no, item_code, batch, exp_dt, mrp FROM " +
                                  std::string(year.side == Side::A ? "purch1" : "bpurch1") +
                                  " WHERE p_rec_no IN (?) ORDER BY p_rec_no",
                              {db::list(keys)});
    Request request{.type = ReportType::FreeLedger, .group = true};
    for (const HeldLine& line : lines)
        request.items.push_back(line.item_code);
    std::ranges::sort(request.items);
    request.items.erase(std::ranges::unique(request.items).begin(), request.items.end());
    // The run counts in packs, as one item's free goods ledger does, whatever a company's run would.
    const Build in_packs{year, request, Units{QuantityOn::Primary, false}};

    std::vector<Movement> rows, shortages;
    chk_receipts(in_packs, rows, shortages);
    chk_issues(in_packs, rows);
    get_return(in_packs, rows);
    get_breakage(in_packs, rows);
    std::map<BatchKey, Decimal> balance;
    for (const Movement& row : rows)
        if (row.counts())
            balance[{row.item_code, row.batch, row.exp_dt, row.mrp}] += row.pur_qty - row.iss_qty;

    // The lines of a batch take its free goods in turn, each up to what it holds; free goods below nothing
    // leave none to carry.
    std::map<int, Decimal> left;
    for (const HeldLine& line : lines) {
        const auto found =
            balance.find({line.item_code, line.batch.trimmed(), expiry_of(line.exp_dt), line.mrp});
        if (found == balance.end() || found->second <= 0)
            continue;
        const Decimal taken = std::min(found->second, held.at(line.p_rec_no));
        found->second -= taken;
        left.emplace(line.p_rec_no, taken);
    }
    return left;
}

} // namespace goods_ledger

#include "stockreports/goods_ledger/build.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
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

/// A line received short, with what it brought in.
struct ShortLine {
    int p_rec_no = 0, boxsize = 0;
    QString short_qnt, free, deal;
    Decimal quantity, l_qnt;
};
DB_ROW(ShortLine, p_rec_no, boxsize, short_qnt, free, deal, quantity, l_qnt)

/// A batch as the free goods ledger sees it: its item, batch number (as the server compares it, in whatever
/// letters its lines wrote it), expiry and printed price.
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
    // The run counts in packs, as one item's free goods ledger does, whatever a company's run would, and
    // reads only the lines that can move free goods, of every item at once.
    const Request request{.type = ReportType::FreeLedger, .group = true};
    const Build in_packs{year, request, Units{QuantityOn::Primary, false}, true, true};

    std::vector<Movement> rows, shortages;
    chk_receipts(in_packs, rows, shortages);
    chk_issues(in_packs, rows);
    get_return(in_packs, rows);
    get_breakage(in_packs, rows);
    std::map<BatchKey, Decimal> balance;
    for (const Movement& row : rows)
        if (row.counts())
            balance[{row.item_code, stored_key(row.batch), row.exp_dt, row.mrp}] += row.pur_qty - row.iss_qty;
    // An item's free goods ledger takes the goods that a line received short off its free goods, on a row
    // of its own: a bill's line, or a carried line typed in short. They were short of that line's batch, and
    // so the batch keeps none of them.
    std::map<int, ShortLine> short_lines;
    year.db.each<ShortLine>("SELECT p_rec_no, boxsize, short_qnt, free, deal, quantity, l_qnt FROM " +
                                std::string(year.side == Side::A ? "purch1" : "bpurch1") +
                                " WHERE short_qnt NOT IN ('', '0')",
                            {}, [&](const ShortLine& line) { short_lines.emplace(line.p_rec_no, line); });
    for (const Movement& row : rows) {
        const auto line = short_lines.find(row.p_rec_no);
        if (line == short_lines.end() || !row.counts() || row.nature != nature::receipt ||
            !(row.src_rec.startsWith('P') || row.tran_nat == "OS"))
            continue;
        const ShortLine& bought = line->second;
        const Decimal packs = bought.quantity + free_on_top(bought.free, bought.deal) +
                              bought.l_qnt / or_one(Decimal(bought.boxsize));
        if (packs != 0)
            balance[{row.item_code, stored_key(row.batch), row.exp_dt, row.mrp}] -=
                leading_number(bought.short_qnt).round(3);
    }

    // The lines of a batch take its free goods in turn, each up to what it holds; free goods below nothing
    // leave none to carry.
    std::map<int, Decimal> left;
    for (const HeldLine& line : lines) {
        const auto found =
            balance.find({line.item_code, stored_key(line.batch), expiry_of(line.exp_dt), line.mrp});
        if (found == balance.end() || found->second <= 0)
            continue;
        const Decimal taken = std::min(found->second, held.at(line.p_rec_no));
        found->second -= taken;
        left.emplace(line.p_rec_no, taken);
    }
    return left;
}

} // namespace goods_ledger

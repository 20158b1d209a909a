#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "db/transaction.h"
#include "session/codes.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/build.h"
#include "stockreports/goods_ledger/filter.h"
#include "stockreports/goods_ledger/sources.h"

#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace goods_ledger {
namespace {

/// The terms of a purchase line that its opening row shows, and what dates it.
struct LineTerms {
    int p_rec_no = 0, pno = 0;
    char rec_type = ' ', inv_type = ' ';
    bool has_header = false;
    QDate invrcvdt, invsedt;
    Decimal quantity, l_qnt, case_qnt, pur_price, discount;
    int boxsize = 0;
    QString free, deal, casesize, casesize3, short_qnt;

    /// What the line brought in, in packs.
    Decimal received() const { return quantity + free_on_top(free, deal) + l_qnt / or_one(Decimal(boxsize)); }
    /// A line without a bill that its ledger shows as an opening row: its shortage stands undated.
    bool carried() const { return pno == 0 && !is_any_of(rec_type, "JT"); }
    /// Whether a single item's ledger shows the line's shortage as a row of its own: a bill's line that gives
    /// a purchase or receipt row with a quantity, or a carried line with one.
    bool shows_shortage(const Units& units) const {
        const bool billed = pno != 0 && has_header && !is_any_of(rec_type, "GCT") && inv_type != 'I';
        return (billed || carried()) && !is_blank(short_qnt) && short_qnt.trimmed() != "0" &&
               (units.reads_case_qnt() ? case_qnt : received()) != 0;
    }
};
DB_ROW(LineTerms, p_rec_no, pno, rec_type, inv_type, has_header, invrcvdt, invsedt, quantity, l_qnt, case_qnt,
       pur_price, discount, boxsize, free, deal, casesize, casesize3, short_qnt)

/// What the opening rows of one batch group share. Lines below nothing stand apart from those above it: each
/// line is worth its own stock at cost, and one below nothing is worth nothing, so a group that netted the
/// two would lose the value of the lines above nothing, or all of them where it nets to nothing.
using GroupKey = std::tuple<int, QString, QString, Decimal, Decimal, Decimal, QString, bool, int, bool>;

stock::StatementOptions options_of(const Year& year, const Request& request, const Filter& filter) {
    stock::StatementOptions options{.period = filter.period(year.settings.period())};
    options.group_type = stock::GroupType::ItemList;
    options.item_list = request.group ? request.items : std::vector<int>{request.code};
    for (int item : options.item_list)
        options.companies.push_back({item, {}, false});
    options.br_code = request.br_code;
    // The opening is what the ledger's own rows leave: the sales of the year's side, the returns of both, and
    // a branch's documents whichever branch received the batch they drew on.
    options.as_goods_ledger = true;
    // The opening takes a purchase by the date on which its row stands.
    options.date_type = request.by_invoice_date ? stock::DateType::Invoiced : stock::DateType::Received;
    return options;
}

std::unordered_map<int, LineTerms> terms_of(const Year& year, std::vector<int> keys) {
    std::unordered_map<int, LineTerms> terms;
    // A batch that side B counts without a billed copy, such as goods taken back, has its terms on side A.
    for (const char* lines : {year.side == Side::A ? "purch1" : "bpurch1", "purch1"}) {
        if (keys.empty())
            break;
        const std::string sql =
            "SELECT p1.p_rec_no, p1.pno, p1.rec_type, p.inv_type, p.pno IS NOT NULL AS has_header, p.invrcvdt, "
            "p.invsedt, p1.quantity, p1.l_qnt, p1.case_qnt, p1.pur_price, p1.discount, p1.boxsize, p1.free, "
            "p1.deal, p1.casesize, p1.casesize3, p1.short_qnt FROM " +
            std::string(lines) +
            " p1 LEFT JOIN purchase p ON p1.pno <> 0 AND p.pno = p1.pno WHERE p1.p_rec_no IN (?)";
        for (LineTerms& line : year.db.all<LineTerms>(sql, {db::list(keys)}))
            terms.emplace(line.p_rec_no, std::move(line));
        std::erase_if(keys, [&](int key) { return terms.contains(key); });
    }
    return terms;
}

/// The stock statement takes a line's shortage off where it counts the line. The ledger takes it off by a row
/// of its own, on the day of its bill's row by the date type, and an undated one for a carried line, in an
/// item's run and a company's alike. The opening moves each shortage to where the rows count it,
/// so that it is the balance of the rows at that date.
void count_shortages_as_the_rows(const Request& request, Period period, std::vector<stock::BatchRow>& batches,
                                 const std::unordered_map<int, LineTerms>& terms) {
    const Units units = Units::of(request);
    for (stock::BatchRow& batch : batches) {
        const auto found = terms.find(batch.p_rec_no);
        if (batch.received_elsewhere || found == terms.end() || (batch.shortage == 0 && batch.shortage2 == 0))
            continue;
        const LineTerms& line = found->second;
        // A bill without a date on the run's date type stands before every day, as its rows do.
        const QDate counted_on = request.by_invoice_date ? line.invsedt : line.invrcvdt;
        const bool before = line.carried() || !counted_on.isValid() || counted_on < period.from;
        if (before) {
            batch.op_qnt += batch.shortage;
            batch.op_qnt2 += batch.shortage2;
        }
        if (!lists_shortages(request) || !line.shows_shortage(units))
            continue;
        if (before) {
            const Decimal shortage = leading_number(line.short_qnt);
            batch.op_qnt -= shortage;
            batch.op_qnt2 -= units.convert_unfixed(shortage, line.casesize, line.casesize3).round(3);
        }
    }
}

/// What a conversion out of an item drew on one of its batches.
struct ConversionDraw {
    int p_rec_no = 0;
    Decimal quantity;
    QString casesize, casesize3;
};
DB_ROW(ConversionDraw, p_rec_no, quantity, casesize, casesize3)

/// On "Fixed on Secondary Unit" a conversion out of the item counts what it drew by the secondary factor, as
/// its row does, where the stock statement has no fixed quantity to count for it. It stands on the day that
/// the statement gives it: its sale's, when it was made for one.
void take_off_conversions_in_cases(const Year& year, const Request& request, QDate start,
                                   std::vector<stock::BatchRow>& batches) {
    const Units units = Units::of(request);
    if (!units.reads_case_qnt() || batches.empty())
        return;
    std::unordered_map<int, std::size_t> at;
    std::vector<int> keys;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        at.emplace(batches[i].p_rec_no, i);
        keys.push_back(batches[i].p_rec_no);
    }
    // One of goods that came back on a return (kind 'R') names no sale line and stands on its own day.
    db::Where where{"cv.nature = 'O' AND (cv.s_rec_no = 0 OR cv.etype = 'R' OR c.order_no IS NOT NULL) AND "
                    "c3.p_rec_no IN (?) AND NOT " +
                        takes_apart_goods_kept_on_a_cancelled_document("cv"),
                    {db::list(keys)}};
    where.add("IF(c.order_no IS NULL, cv.date, c.date) < ?", {start}).only("cv.br_code", request.br_code);
    for (const ConversionDraw& draw : year.db.all<ConversionDraw>(
             "SELECT c3.p_rec_no, c3.quantity, b.casesize, b.casesize3 FROM conv_stk cv "
             "JOIN c_order3 c3 ON c3.rec_type = 'J' AND c3.s_rec_no = cv.c_rec_no "
             "JOIN purch1 b ON b.p_rec_no = c3.p_rec_no LEFT JOIN c_order1 c1 ON cv.s_rec_no <> 0 AND "
             "cv.etype <> 'R' AND c1.s_rec_no = cv.s_rec_no LEFT JOIN c_order c ON c.order_no = c1.order_no "
             "WHERE " +
                 where.sql,
             where.values))
        batches[at.at(draw.p_rec_no)].op_qnt2 -=
            units.convert_unfixed(draw.quantity, draw.casesize, draw.casesize3).round(3);
}

/// On "Fixed on Secondary Unit" goods taken back open at what their return's row counted, where the batch
/// that they came back as keeps fixed cases of its own. Those taken back in loose units keep none, and the
/// statement counts them as their row does.
void count_taken_back_in_cases(const Year& year, const Request& request, QDate start,
                               std::vector<stock::BatchRow>& batches,
                               const std::unordered_map<int, LineTerms>& terms) {
    const Build build{year, request};
    if (!build.units.reads_case_qnt())
        return;
    std::unordered_map<int, std::size_t> at;
    std::vector<int> keys;
    for (std::size_t i = 0; i < batches.size(); ++i)
        if (const auto found = terms.find(batches[i].p_rec_no);
            found != terms.end() && found->second.rec_type == taken_back_batch) {
            at.emplace(batches[i].p_rec_no, i);
            keys.push_back(batches[i].p_rec_no);
        }
    for (const TakenBack& goods : taken_back_as_rows(build, keys))
        if (goods.date < start && !goods.in_loose_units) {
            stock::BatchRow& batch = batches[at.at(goods.p_rec_no)];
            batch.op_qnt2 += goods.counted - terms.at(goods.p_rec_no).case_qnt;
        }
}

/// A draw of a sale line that goods taken back came from.
struct SourceDraw {
    int taken_back = 0, p_rec_no = 0;
    Decimal quantity;
};
DB_ROW(SourceDraw, taken_back, p_rec_no, quantity)

/// The goods that a sale return takes back are kept as a batch of their own, with no number of its own. The
/// opening counts them where they were sold from: each batch that the returned sale line drew on takes its
/// share by what it gave. Goods whose sale names no batch of the statement stay as they were kept. Their row
/// counts them in the cases of the return line, which the batch they came back as keeps, where the batch
/// they were sold from may be packed otherwise; `added`, what the rows of each batch add to its opening in
/// the run's unit, gains what counting each share so adds, and what the rows of goods taken back add goes
/// with their goods. The goods keep the worth of the batch they came back as, at the rate the customer was
/// credited, as the statement values that batch and the carry brings it over: `worth` holds the opening
/// value of each batch that such goods left or joined.
void return_taken_back(const Year& year, const Request& request, std::vector<stock::BatchRow>& batches,
                       const std::unordered_map<int, LineTerms>& terms,
                       std::unordered_map<int, Decimal>& added, std::unordered_map<int, Decimal>& worth) {
    const Units units = Units::of(request);
    std::vector<int> taken_back;
    for (const stock::BatchRow& batch : batches)
        if (const auto found = terms.find(batch.p_rec_no);
            found != terms.end() && found->second.rec_type == taken_back_batch)
            taken_back.push_back(batch.p_rec_no);
    if (taken_back.empty())
        return;
    std::unordered_map<int, std::size_t> at;
    for (std::size_t i = 0; i < batches.size(); ++i)
        at.emplace(batches[i].p_rec_no, i);
    const std::string sale_lines = year.side == Side::A ? "c_order1" : "bsales1";
    std::map<int, std::vector<SourceDraw>> sources;
    for (const SourceDraw& draw : year.db.all<SourceDraw>(
             "SELECT r2.p_rec_no AS taken_back, c3.p_rec_no, c3.quantity FROM return2 r2 JOIN " + sale_lines +
                 " s1 ON r2.sp_rec_no <> 0 AND s1.s_rec_no = r2.sp_rec_no AND s1.item_code = r2.item_code "
                 "JOIN c_order3 c3 ON c3.rec_type = 'S' AND c3.s_rec_no = s1.s_rec_no AND c3.p_rec_no <> 0 "
                 "WHERE r2.p_rec_no IN (?) AND " +
                 names_this_years_sale("r2") + " ORDER BY r2.rt_rec_no, c3.auto_id",
             {db::list(taken_back), year.settings.inf.ccode}))
        if (at.contains(draw.p_rec_no) && draw.p_rec_no != draw.taken_back)
            sources[draw.taken_back].push_back(draw);
    std::unordered_map<int, Decimal> all_drawn;
    for (const auto& [key, draws] : sources)
        for (const SourceDraw& draw : draws)
            all_drawn[key] += draw.quantity;
    std::erase_if(all_drawn, [](const auto& drawn) { return drawn.second <= 0; });
    // Goods taken back may be sold again and brought back once more: they then go on to where those came
    // from, so that every share ends in a batch that stays. A sale may even have drawn on the goods that
    // came back from it later: a batch met again on the way is where such a share ends, and it stays.
    const std::function<void(int, Decimal, std::vector<int>&, std::map<int, Decimal>&)> ends =
        [&](int key, Decimal share, std::vector<int>& path, std::map<int, Decimal>& found) {
            path.push_back(key);
            for (const SourceDraw& draw : sources.at(key)) {
                const Decimal part = share * draw.quantity / all_drawn.at(key);
                const bool met_again = std::ranges::find(path, draw.p_rec_no) != path.end();
                if (all_drawn.contains(draw.p_rec_no) && !met_again && path.size() < 20)
                    ends(draw.p_rec_no, part, path, found);
                else
                    found[draw.p_rec_no] += part;
            }
            path.pop_back();
        };
    // Each batch is worth its own stock at its own rate, and nothing below nothing, before goods move.
    const auto worth_of = [&](int key) -> Decimal& {
        const auto [found, is_new] = worth.try_emplace(key);
        if (is_new) {
            const stock::BatchRow& batch = batches[at.at(key)];
            found->second = std::max(batch.flat_rate * batch.op_qnt, Decimal{});
        }
        return found->second;
    };
    std::unordered_set<int> moved;
    for (const auto& [key, draws] : sources) {
        if (!all_drawn.contains(key))
            continue;
        stock::BatchRow& kept = batches[at.at(key)];
        const LineTerms& returned = terms.at(key);
        std::map<int, Decimal> found;
        std::vector<int> path;
        ends(key, Decimal{1}, path, found);
        const auto own = added.find(key);
        const Decimal added_by_rows = own == added.end() ? Decimal{} : own->second;
        const auto stays = found.find(key);
        const Decimal stayed = stays == found.end() ? Decimal{} : stays->second;
        const Decimal kept_worth = worth_of(key);
        for (const auto& [to, share] : found) {
            if (to == key)
                continue;
            added[to] += added_by_rows * share;
            worth_of(to) += kept_worth * share;
            stock::BatchRow& source = batches[at.at(to)];
            const Decimal packs = kept.op_qnt * share;
            source.op_qnt += packs;
            source.op_qnt2 += kept.op_qnt2 * share;
            source.cl_qnt += kept.cl_qnt * share;
            source.sl_qnt += kept.sl_qnt * share;
            if (const auto sold = terms.find(to); sold != terms.end() && !units.reads_case_qnt())
                added[to] += units.convert_unfixed(packs, returned.casesize, returned.casesize3) -
                             units.convert_unfixed(packs, sold->second.casesize, sold->second.casesize3);
        }
        if (stayed == 0) {
            moved.insert(key);
            continue;
        }
        for (const stock::Figure figure : {&stock::Figures::op_qnt, &stock::Figures::op_qnt2,
                                           &stock::Figures::cl_qnt, &stock::Figures::sl_qnt})
            kept.*figure *= stayed;
        worth_of(key) = kept_worth * stayed;
        if (const auto kept_added = added.find(key); kept_added != added.end())
            kept_added->second *= stayed;
    }
    std::erase_if(batches, [&](const stock::BatchRow& batch) { return moved.contains(batch.p_rec_no); });
}

/// What a sale return brought back into a batch that its sale drew on, with the sizes of the return line
/// and of the batch.
struct ReturnedDraw {
    int p_rec_no = 0;
    Decimal drawn, all_drawn, quantity, case_qnt;
    int boxsize = 0;
    bool retail = false;
    char qnt_unit = ' ';
    QString free, deal, casesize, casesize3, batch_casesize, batch_casesize3;

    /// The batch's share of what the line brought back, in packs: a retail line its whole boxes beside its
    /// loose units, a line in cases its cases by their size.
    Decimal packs() const {
        const Decimal units = quantity * (retail ? Decimal{1} : units_per_returned(qnt_unit, casesize)) +
                              free_on_top(free, deal) +
                              (retail ? case_qnt * or_one(Decimal(boxsize)) : Decimal{});
        return divided_or_zero(units * drawn, all_drawn) / (retail ? or_one(Decimal(boxsize)) : Decimal{1});
    }
};
DB_ROW(ReturnedDraw, p_rec_no, drawn, all_drawn, quantity, case_qnt, boxsize, retail, qnt_unit, free, deal,
       casesize, casesize3, batch_casesize, batch_casesize3)

/// What a godown move drew on a batch, with the sizes of that batch and of the one it made.
struct MovedDraw {
    int p_rec_no = 0, arrival = 0, br_code = 0;
    Decimal quantity;
    QString casesize, casesize3, made_casesize, made_casesize3;
};
DB_ROW(MovedDraw, p_rec_no, arrival, br_code, quantity, casesize, casesize3, made_casesize, made_casesize3)

/// What a sale line drew on a batch packed in other cases than the line.
struct CasedDraw {
    int p_rec_no = 0;
    Decimal quantity;
    int boxsize = 0;
    bool loose = false;
    QString casesize, casesize3, batch_casesize, batch_casesize3;
};
DB_ROW(CasedDraw, p_rec_no, quantity, boxsize, loose, casesize, casesize3, batch_casesize, batch_casesize3)

/// A sale's row counts what it drew by its own line's unit relations, which need not be its batch's: an item
/// packed anew, or merged into another, sells from batches bought in other cases. The opening counts each
/// such draw before the first day as the row does; gives what that adds to each batch's opening, in the run's
/// unit.
std::unordered_map<int, Decimal> sales_in_their_own_cases(const Year& year, const Request& request,
                                                          QDate start,
                                                          const std::vector<stock::BatchRow>& batches) {
    std::unordered_map<int, Decimal> added;
    const Units units = Units::of(request);
    if (units.reads_case_qnt() || batches.empty())
        return added;
    std::vector<int> keys;
    for (const stock::BatchRow& batch : batches)
        if (batch.p_rec_no != 0)
            keys.push_back(batch.p_rec_no);
    if (keys.empty())
        return added;
    // The batch opens at its packs by its own relations; the row counts the draw by its line's.
    const auto count = [&](const CasedDraw& draw) {
        const Decimal packs = draw.loose ? draw.quantity / or_one(Decimal(draw.boxsize)) : draw.quantity;
        added[draw.p_rec_no] += units.convert_unfixed(packs, draw.batch_casesize, draw.batch_casesize3) -
                                units.convert_unfixed(packs, draw.casesize, draw.casesize3);
    };
    const bool side_a = year.side == Side::A;
    const std::string sales = side_a ? "c_order" : "bsales";
    const std::string lines = side_a ? "c_order1" : "bsales1";
    // A bill's copy on side B stands on the day and branch of its header on side A.
    const auto of_header = [&](const std::string& column) {
        return sale_header_column(year.side, "s", "sa", column);
    };
    db::Where where{
        "c3.rec_type = 'S' AND c3.p_rec_no IN (?) AND " + of_header("date") +
            " < ? AND s.bil_status <> 'X' AND l.not_ef_stk <> 'Y' AND (l.casesize <> b.casesize OR l.casesize3 <> "
            "b.casesize3)",
        {db::list(keys), start}};
    where.only(of_header("br_code"), request.br_code);
    for (
        const CasedDraw& draw : year.db.all<CasedDraw>(
            "SELECT c3.p_rec_no, c3.quantity, l.boxsize, s.sale_type IN ('R', 'J') AS loose, l.casesize, "
            "l.casesize3, b.casesize AS batch_casesize, b.casesize3 AS batch_casesize3 FROM c_order3 c3 JOIN " +
                lines + " l ON l.s_rec_no = c3.s_rec_no JOIN " + sales + " s ON s.order_no = l.order_no" +
                side_a_sale_header(year.side, "s", "sa") +
                " JOIN purch1 b ON b.p_rec_no = c3.p_rec_no WHERE " + where.sql,
            where.values))
        count(draw);
    // A stock correction's line of no bill stands before every day, in the branch of each batch it drew on;
    // it is no sale of either side, and side B reads side A's line.
    db::Where corrected{"c3.rec_type = 'S' AND c3.p_rec_no IN (?) AND l.not_ef_stk <> 'Y' AND (l.casesize <> "
                        "b.casesize OR l.casesize3 <> b.casesize3) AND NOT EXISTS (SELECT 1 FROM c_order s "
                        "WHERE s.order_no = l.order_no) AND " +
                            is_among_the_lines_that_correct_stock("l"),
                        {db::list(keys)}};
    corrected.only(branch_of_batch("c3.p_rec_no"), request.br_code);
    for (
        const CasedDraw& draw : year.db.all<CasedDraw>(
            "SELECT c3.p_rec_no, c3.quantity, l.boxsize, FALSE AS loose, l.casesize, l.casesize3, b.casesize "
            "AS batch_casesize, b.casesize3 AS batch_casesize3 FROM c_order3 c3 JOIN c_order1 l ON "
            "l.s_rec_no = c3.s_rec_no JOIN purch1 b ON b.p_rec_no = c3.p_rec_no WHERE " +
                corrected.sql,
            corrected.values))
        count(draw);
    // Goods sent back to a supplier, on a return of their own or inside a purchase bill, and self breakage
    // leave their batches as the sales do, each row counting its own line.
    db::Where sent{"c3.rec_type = 'R' AND c3.p_rec_no IN (?) AND r.date < ? AND r.status <> 'X' "
                   "AND (r.salepur IN ('P', 'G') OR r.salepur = 'K' AND l.salepur = 'R' AND NOT " +
                       is_kept_on_a_cancelled_document("r") +
                       ") "
                       "AND (l.casesize <> b.casesize OR l.casesize3 <> b.casesize3)",
                   {db::list(keys), start}};
    sent.only("r.br_code", request.br_code);
    for (
        const CasedDraw& draw : year.db.all<CasedDraw>(
            "SELECT c3.p_rec_no, c3.quantity, l.boxsize, r.retail = 'Y' AS loose, l.casesize, l.casesize3, "
            "b.casesize AS batch_casesize, b.casesize3 AS batch_casesize3 FROM c_order3 c3 JOIN return2 l ON "
            "l.rt_rec_no = c3.s_rec_no JOIN return1 r ON r.return_no = l.return_no JOIN purch1 b ON "
            "b.p_rec_no = c3.p_rec_no WHERE " +
                sent.sql,
            sent.values))
        count(draw);
    // Goods that a customer brings back without a batch of their own go back into the batches that their
    // sale drew on, each row counting its own return line.
    db::Where back{
        "r1.salepur = 'S' AND r2.p_rec_no = 0 AND r2.salepur <> 'B' AND " + names_this_years_sale("r2") +
            " AND " + names_a_sale_of_its_item("r2") +
            " AND r1.status <> 'X' AND r1.date >= ? AND r1.date < ? AND NOT " + moves_no_stock("r1", "r2") +
            " AND c3.p_rec_no IN (?) AND (r2.casesize <> b.casesize OR r2.casesize3 <> b.casesize3)",
        {year.settings.inf.ccode, year.settings.inf.finyr, start, db::list(keys)}};
    back.only("r1.br_code", request.br_code);
    // Each row counts what came back by its return line's relations, the batch by its own.
    const auto count_back = [&](const std::string& sql, const db::Where& where) {
        for (const ReturnedDraw& draw : year.db.all<ReturnedDraw>(sql + where.sql, where.values))
            added[draw.p_rec_no] +=
                units.convert_unfixed(draw.packs(), draw.casesize, draw.casesize3) -
                units.convert_unfixed(draw.packs(), draw.batch_casesize, draw.batch_casesize3);
    };
    count_back(
        "SELECT c3.p_rec_no, c3.quantity AS drawn, (SELECT SUM(o.quantity) FROM c_order3 o WHERE "
        "o.rec_type = 'S' AND o.s_rec_no = c3.s_rec_no) AS all_drawn, r2.quantity, r2.case_qnt, "
        "r2.boxsize, r1.retail = 'Y' AS retail, r2.qnt_unit, r2.free, r2.deal, r2.casesize, "
        "r2.casesize3, b.casesize AS batch_casesize, b.casesize3 AS batch_casesize3 FROM return1 r1 JOIN "
        "return2 r2 ON r2.return_no = r1.return_no JOIN c_order3 c3 ON c3.rec_type = 'S' AND "
        "c3.s_rec_no = r2.sp_rec_no JOIN purch1 b ON b.p_rec_no = c3.p_rec_no WHERE ",
        back);
    // So do goods that a customer brings back into a batch of their own, on a return of its own or on a bill
    // that stands, which opens by its own relations where another program gave it others than its return
    // line's.
    db::Where own{"(r1.salepur = 'S' OR r1.salepur = 'J' AND NOT " + is_kept_on_a_cancelled_document("r1") +
                      ") AND r2.p_rec_no IN (?) AND r2.salepur <> 'B' AND r1.status <> 'X' AND "
                      "r1.date >= ? AND r1.date < ? AND NOT " +
                      moves_no_stock("r1", "r2") +
                      " AND (r2.casesize <> b.casesize OR r2.casesize3 <> b.casesize3)",
                  {db::list(keys), year.settings.inf.finyr, start}};
    own.only("r1.br_code", request.br_code);
    count_back(
        "SELECT r2.p_rec_no, 1 AS drawn, 1 AS all_drawn, r2.quantity, r2.case_qnt, r2.boxsize, "
        "r1.retail = 'Y' AS retail, r2.qnt_unit, r2.free, r2.deal, r2.casesize, r2.casesize3, "
        "b.casesize AS batch_casesize, b.casesize3 AS batch_casesize3 FROM return1 r1 JOIN return2 r2 ON "
        "r2.return_no = r1.return_no JOIN purch1 b ON b.p_rec_no = r2.p_rec_no WHERE ",
        own);
    // The rows count no godown move, while the opening counts what a move drew in the cases of the batch it
    // left, and what it brought in the cases of the batch it made: a move between batches of other case
    // sizes counts in the cases of the batch it made on both ends, so that it nets out as in the rows.
    std::unordered_map<int, const stock::BatchRow*> held;
    for (const stock::BatchRow& batch : batches)
        held.emplace(batch.p_rec_no, &batch);
    const stock::StatementOptions statement{.br_code = request.br_code};
    for (
        const MovedDraw& draw : year.db.all<MovedDraw>(
            "SELECT c3.p_rec_no, gt.n_p_rec_no AS arrival, gt.br_code, c3.quantity, b.casesize, b.casesize3, "
            "a.casesize AS made_casesize, a.casesize3 AS made_casesize3 FROM gud_tran gt JOIN c_order3 c3 ON "
            "c3.rec_type = 'T' AND c3.s_rec_no = gt.t_rec_no JOIN purch1 b ON b.p_rec_no = c3.p_rec_no "
            "JOIN purch1 a ON a.p_rec_no = gt.n_p_rec_no WHERE c3.p_rec_no IN (?) AND gt.tran_date < ? "
            "AND (a.casesize <> b.casesize OR a.casesize3 <> b.casesize3)",
            {db::list(keys), start})) {
        const auto batch = held.find(draw.p_rec_no);
        const auto arrival = held.find(draw.arrival);
        if (batch == held.end() || arrival == held.end() ||
            !stock::counts_move(statement, batch->second, arrival->second, draw.br_code))
            continue;
        added[draw.p_rec_no] += units.convert_unfixed(draw.quantity, draw.casesize, draw.casesize3) -
                                units.convert_unfixed(draw.quantity, draw.made_casesize, draw.made_casesize3);
    }
    return added;
}

/// What the free goods of one batch left before the first day, and what its receipts were worth.
struct FreeOpening {
    Movement row;
    Decimal received, received_value;
    int line = 0; ///< a purchase line of the batch, whose terms the opening shows
};

/// The free goods ledger counts the free goods of each line, which no stock figure keeps: each batch opens at
/// the balance that its own rows reach before the first day, the carried rows and sales without a batch
/// among them, and is valued at what its free goods were received at. It shows the terms of the batch's
/// line, as every opening does.
std::vector<Movement> free_openings(const Year& year, const Request& request, bool vehicle,
                                    const Filter& filter, const std::vector<Movement>* built) {
    const std::vector<Movement> gathered = built ? std::vector<Movement>{} : get_data(year, request);
    const QDate start = filter.period(year.settings.period()).from;
    std::map<std::tuple<int, QString, QString, Decimal, int>, FreeOpening> groups;
    std::vector<std::tuple<int, QString, QString, Decimal, int>> order;
    for (const Movement& row : built ? *built : gathered) {
        if (!row.counts() || (row.tdate.isValid() && row.tdate >= start))
            continue;
        if (!meets_batch(row.batch_sought(), row.mrp, filter))
            continue;
        const auto key = std::make_tuple(row.item_code, stored_key(row.batch), row.exp_dt, row.mrp,
                                         vehicle ? row.p_rec_no : 0);
        auto [group, is_new] = groups.try_emplace(key);
        FreeOpening& opening = group->second;
        if (is_new) {
            order.push_back(key);
            opening.row.filter_opening = true;
            opening.row.tran_nat = "OS";
            opening.row.batch = row.batch;
            opening.row.exp_dt = row.exp_dt;
            opening.row.mrp = row.mrp;
            opening.row.eff_stock = true;
            opening.row.p_rec_no = vehicle ? row.p_rec_no : 0;
        }
        opening.row.pur_qty += row.pur_qty - row.iss_qty;
        // Goods too few to show stand at nothing, and would lift the rate of the rest by their worth.
        if (row.nature == nature::receipt && row.tran_type == 1 && !row.too_few_to_show) {
            opening.received += row.pur_qty;
            opening.received_value += row.amount;
        }
        if (opening.line == 0 && row.p_rec_no != 0 && (row.tran_type == 1 || row.tran_type == 2))
            opening.line = row.p_rec_no;
    }
    std::vector<int> lines;
    for (const auto& [key, opening] : groups)
        if (opening.line != 0)
            lines.push_back(opening.line);
    const auto terms = terms_of(year, std::move(lines));
    std::vector<Movement> rows;
    for (const auto& key : order) {
        FreeOpening& opening = groups[key];
        Movement& row = opening.row;
        if (const auto found = terms.find(opening.line); found != terms.end()) {
            const LineTerms& line = found->second;
            row.pur_price = divided_or_zero(line.pur_price, line.quantity).round(4);
            row.deal = deal_calc(line.free, line.deal);
            row.discount = line.discount;
        }
        // Free goods below nothing have no value, as stock below nothing has none.
        if (row.pur_qty > 0)
            row.amount = divided_or_zero(opening.received_value * row.pur_qty, opening.received);
        row.pur_qty = to_places(row, row.pur_qty);
        if (is_listed(row, row.pur_qty))
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<Movement> get_batchwise_os(const Year& year, const Request& request, bool vehicle,
                                       const Filter& filter, const std::vector<Movement>* built,
                                       MovesAsked* moves) {
    db::Snapshot snapshot(year.db);
    if (counts_free_goods(request.type))
        return free_openings(year, request, vehicle, filter, built);
    const stock::StatementOptions options = options_of(year, request, filter);
    std::vector<stock::BatchRow> batches = stock::batch_stock(year, options);
    if (moves && !moves->asked.empty()) {
        std::unordered_map<int, const stock::BatchRow*> held;
        for (const stock::BatchRow& batch : batches)
            held.emplace(batch.p_rec_no, &batch);
        const auto find = [&](int key) {
            const auto found = held.find(key);
            return found == held.end() ? nullptr : found->second;
        };
        for (const GodownMove& move : moves->asked)
            if (!stock::counts_move(options, find(move.drawn), find(move.made), move.br_code))
                moves->uncounted.insert(move);
    }
    std::vector<int> keys;
    for (const stock::BatchRow& batch : batches)
        keys.push_back(batch.p_rec_no);
    const auto terms = terms_of(year, std::move(keys));
    count_shortages_as_the_rows(request, options.period, batches, terms);
    take_off_conversions_in_cases(year, request, options.period.from, batches);
    count_taken_back_in_cases(year, request, options.period.from, batches, terms);
    // Drawn on the batches as they were kept, goods taken back among them, whose rows then go with them.
    auto in_own_cases = sales_in_their_own_cases(year, request, options.period.from, batches);
    std::unordered_map<int, Decimal> worth;
    return_taken_back(year, request, batches, terms, in_own_cases, worth);
    std::erase_if(batches,
                  [&](const stock::BatchRow& batch) { return !meets_batch(batch.batch, batch.mrp, filter); });
    const Units units = Units::of(request);

    std::map<GroupKey, Movement> groups;
    std::vector<GroupKey> order;
    for (const stock::BatchRow& batch : batches) {
        const auto found = terms.find(batch.p_rec_no);
        const LineTerms line = found == terms.end() ? LineTerms{} : found->second;
        const Decimal rate = divided_or_zero(line.pur_price, line.quantity).round(4);
        const QString deal = deal_calc(line.free, line.deal);
        // A batch number is one in whatever letters its lines wrote it, as the server compares it; the row
        // shows the letters of the first.
        const GroupKey key{batch.item_code,
                           stored_key(batch.batch),
                           batch.exp_dt,
                           batch.mrp,
                           rate,
                           line.discount,
                           deal,
                           batch.incl_tax,
                           vehicle ? batch.p_rec_no : 0,
                           batch.op_qnt < 0};
        // On "Fixed on Secondary Unit" the rows count each line's fixed quantity, and so does the opening.
        Decimal opening = units.reads_case_qnt()
                              ? batch.op_qnt2
                              : units.convert_unfixed(batch.op_qnt, line.casesize, line.casesize3);
        if (const auto found_added = in_own_cases.find(batch.p_rec_no); found_added != in_own_cases.end())
            opening += found_added->second;
        // A batch that its rows took below nothing opens below nothing, so that the balance runs on from
        // where they left it; a shortage has no value, as in the stock statement.
        const auto worth_found = worth.find(batch.p_rec_no);
        const Decimal value = worth_found != worth.end()
                                  ? worth_found->second
                                  : std::max(batch.flat_rate * batch.op_qnt, Decimal{});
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
        // A remnant of loose units too small for three places still carries its worth, as the statement
        // values it, and so do goods brought back into a batch that stands below nothing by as much, whose
        // worth the statement counts in the batch they came back as; a row that would show neither quantity
        // nor a paisa of worth is left out.
        row.pur_qty = to_places(row, row.pur_qty);
        if (is_listed(row, row.pur_qty) || row.amount.round(2) != 0)
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace goods_ledger

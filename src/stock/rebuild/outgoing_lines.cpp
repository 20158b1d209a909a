#include "stock/rebuild/outgoing_lines.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "session/codes.h"
#include "session/year.h"
#include "stock/valuation/line_terms.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <tuple>

namespace stock {
namespace {

struct LineColumns {
    int rec_no = 0, item_code = 0, godown_no = 0, boxsize = 1, own_batch = 0, only_batch = 0, bill = 0;
    int place = 0;                    ///< Of a sale line on its bill.
    int written_off = 0, br_code = 0; ///< Of a line that writes a batch off, and its note's branch.
    bool kept_by_item = false;
    QDate date;
    QString batch, casesize;
    Decimal quantity, free, case_qnt, mrp, rate, value;
    SaleType sale_type = SaleType::Ordinary;
    char qnt_unit = ' ', not_ef_stk = ' ';
    bool case_eff = false;
};
DB_ROW(LineColumns, rec_no, item_code, godown_no, boxsize, own_batch, only_batch, bill, place, written_off,
       br_code, kept_by_item, date, batch, casesize, quantity, free, case_qnt, mrp, rate, value, sale_type,
       qnt_unit, not_ef_stk, case_eff)

const std::string goods_columns = "l.item_code, l.godown_no, l.boxsize, h.date, l.batch, l.quantity, "
                                  "IF(l.deal = '', l.free, '') AS free, l.mrp, l.not_ef_stk, ";

/// The sale lines that draw, from their table on: a query's end, which a condition ends.
const std::string drawing_sale_lines =
    "FROM c_order1 l LEFT JOIN c_order h ON h.order_no = l.order_no "
    "WHERE l.not_ef_stk <> 'Y' AND COALESCE(h.sale_type NOT IN ('C', 'V') AND h.bil_status <> 'X', TRUE) AND " +
    is_on_a_bill_or_corrects_stock("h", "l") + " AND ";

const std::string sale_line_columns = "l.s_rec_no AS rec_no, l.order_no AS bill, l.porder AS place, " +
                                      goods_columns +
                                      "l.sale_price AS value, l.casesize, l.case_qnt, l.qnt_unit, "
                                      "COALESCE(h.sale_type, ' ') AS sale_type, "
                                      "COALESCE(h.case_eff, '') AS case_eff ";

const std::string sale_lines = "SELECT " + sale_line_columns + drawing_sale_lines;

/// The same, read from the lines: for those of a stretch of keys.
const std::string sale_lines_by_key = "SELECT STRAIGHT_JOIN " + sale_line_columns + drawing_sale_lines;

/// A retail return counts its quantities in loose units and its whole boxes apart, as a retail sale does; a
/// line sent back to a supplier that counts its quantity in cases sends back its cases by their size, as its
/// goods ledger row and its value count them, where a self breakage counts its quantity as typed. A
/// return whose header is marked as moving no stock draws on no batch, whatever its lines' marks. A line of
/// self breakage that names the batch of its item that it writes off (`sp_rec_no`) is drawn as the write-off
/// drew it: on that batch first, or, for an item kept by item, by the rules on the batches of its note's
/// branch. Goods sent back inside a cancelled purchase never left, as the purchase moves no stock.
const std::string return_lines = "SELECT l.rt_rec_no AS rec_no, " + goods_columns +
                                 "l.rate, l.case_qnt, IF(h.retail = 'Y', 'R', ' ') AS sale_type, l.casesize, "
                                 "IF(h.salepur = 'G', ' ', l.qnt_unit) AS qnt_unit, "
                                 "COALESCE(w.p_rec_no, 0) AS written_off, h.br_code, "
                                 "COALESCE(i.cum_stk = 'Y' AND i.prd_type <> 'V', FALSE) AS kept_by_item "
                                 "FROM return2 l JOIN return1 h ON h.return_no = l.return_no "
                                 "LEFT JOIN purch1 w ON h.salepur = 'G' AND l.sp_rec_no > 0 "
                                 "AND w.p_rec_no = l.sp_rec_no AND w.item_code = l.item_code "
                                 "LEFT JOIN product1 i ON i.item_code = l.item_code "
                                 "WHERE NOT " +
                                 moves_no_stock("h", "l") + " AND NOT " +
                                 is_kept_on_a_cancelled_document("h") +
                                 " AND h.status <> 'X' AND h.date BETWEEN ? AND ? "
                                 "AND (h.salepur = 'G' OR h.salepur = 'P' AND l.salepur <> 'B' "
                                 "OR h.salepur = 'K' AND l.salepur = 'R') AND ";

/// A returned line taken apart into the items of its formula takes apart the goods that it took back; goods
/// kept on a cancelled document never came back, and their conversion takes nothing.
const std::string conversions =
    "SELECT l.c_rec_no AS rec_no, l.item_code, l.date, l.quantity, l.amount AS value, "
    "COALESCE(r.p_rec_no, 0) AS only_batch FROM conv_stk l "
    "LEFT JOIN return2 r ON l.etype = 'R' AND r.rt_rec_no = l.s_rec_no AND r.p_rec_no > 0 "
    "WHERE l.nature = 'O' AND NOT " +
    takes_apart_goods_kept_on_a_cancelled_document("l") + " AND ";

const std::string transfers =
    "SELECT t_rec_no AS rec_no, item_code, tran_date AS date, quantity, batch, mrp, "
    "from_cd AS godown_no, n_p_rec_no AS own_batch FROM gud_tran l WHERE ";

/// Adds what a sale line has in boxes or cases.
void count_larger_units(ReplayedLine& line, const LineColumns& row) {
    line.retail = counts_loose(row.sale_type);
    if (line.retail) {
        line.s_qnt += row.case_qnt * line.box();
    } else if (is_blank(row.casesize)) {
        line.unsized_cases = row.case_eff ? row.case_qnt : 0;
    } else {
        const CaseSize size = CaseSize::from_text(row.casesize);
        if (row.qnt_unit != ' ' && row.qnt_unit != 'P')
            line.s_qnt = row.quantity * size.fir_part + row.free;
        if (row.case_eff)
            line.s_qnt += divided_or_zero(row.case_qnt * size.fir_part, size.sec_part);
    }
}

/// The values by which a line's batches are chosen.
ReplayedLine get_vars(DrawKind kind, const LineColumns& row, const YearSettings& settings) {
    const bool sales_ignore_batch = settings.ac.bat_to_qnt == 'Y';
    const QString batch = trim_right(row.batch);
    ReplayedLine line{{.rec_type = kind,
                       .rec_no = row.rec_no,
                       .item_code = row.item_code,
                       .date = row.date,
                       .s_qnt = row.quantity + row.free,
                       .batch = kind == DrawKind::Sale && sales_ignore_batch ? QString() : batch,
                       .mrp = row.mrp,
                       .rate = kind == DrawKind::Return ? row.rate : divided_or_zero(row.value, row.quantity),
                       .godown_no = row.godown_no,
                       .boxsize = row.boxsize,
                       .sale_type = row.sale_type,
                       .own_batch = row.own_batch,
                       .only_batch = row.only_batch},
                      batch,
                      row.quantity};
    line.never_has_batch = row.not_ef_stk == 'A';
    line.written_off = row.written_off;
    if (row.written_off != 0 && !row.kept_by_item)
        line.first_batch = row.written_off;
    else if (row.written_off != 0 && settings.ac.ask_branch == 'Y')
        line.br_code = row.br_code;
    if (kind == DrawKind::Sale)
        count_larger_units(line, row);
    else if (kind == DrawKind::Return) {
        // What a retail breakage puts among the broken goods in whole boxes leaves the saleable stock too.
        line.retail = counts_loose(row.sale_type);
        if (line.retail)
            line.s_qnt += row.case_qnt * line.box();
        else
            line.s_qnt = row.quantity * units_per_returned(row.qnt_unit, row.casesize) + row.free;
    }
    // Goods sold by the gram keep their third place, and so do loose units, which a batch may hold to three
    // places (strips of another size, packs of another box): drawn as the saving of a line and the
    // strip-size correction draw them, so that a regenerate writes what they wrote.
    line.draw_places = line.retail || row.quantity != row.quantity.round(2) ? 3 : 2;
    line.s_qnt = line.s_qnt.round(line.draw_places);
    return line;
}

bool goes_before(const ReplayedLine& a, const ReplayedLine& b) {
    if (a.date != b.date)
        return a.date < b.date;
    if (a.item_code != b.item_code)
        return a.item_code < b.item_code;
    // Goods moved to another godown are there for the lines of their day.
    if ((a.rec_type == DrawKind::Transfer) != (b.rec_type == DrawKind::Transfer))
        return a.rec_type == DrawKind::Transfer;
    // Goods taken back and taken apart at once into the items of their formula were never there for the other
    // lines of their day: their conversion takes them first.
    if ((a.only_batch != 0) != (b.only_batch != 0))
        return a.only_batch != 0;
    if (const int order = compare_as_stored(a.stored_batch, b.stored_batch); order != 0)
        return order < 0;
    return std::tie(b.quantity, a.rec_type, a.rec_no) < std::tie(a.quantity, b.rec_type, b.rec_no);
}

/// Whether a later line of a bill's item follows the bill's earlier lines of that item: a line that takes any
/// batch, or the batch of one of them, or that stands at the place on the bill of one of them. So a line that
/// the estimate list divided, keeping on a batch what it holds, keeps it there, and its rest, which keeps the
/// line's place and names the batch that the line named before (any other, or none), takes only what is left,
/// whichever is the larger and whichever batch comes first; and so does the rest of a rest divided again. A
/// bill that another program wrote without places (0 on every line, the rest's too) gives no line a place of
/// its own, as one place written on every line gives none: its lines of an item follow in the order in which
/// the bill saved them.
bool follows(const ReplayedLine& line, std::span<const ReplayedLine* const> earlier) {
    const QString& batch = line.stored_batch;
    return is_blank(batch) || same_as_stored(batch, u"ESTIMATE") ||
           std::ranges::any_of(earlier, [&](const ReplayedLine* before) {
               return same_as_stored(batch, before->stored_batch) || before->place == line.place;
           });
}

/// Lines in the replay's order, and whether each is attached to the one before it: a bill's later line of an
/// item that follows its earlier ones, placed right after the last of them to be drawn.
struct OrderedLines {
    std::vector<ReplayedLine> lines;
    std::vector<bool> attached;
};

/// The lines in the replay's order (`goes_before`), with each bill's later line of an item that follows its
/// earlier lines of that item (`follows`) right after the last of them to be drawn, in the order of their
/// keys.
OrderedLines in_replay_order(std::vector<ReplayedLine> lines) {
    OrderedLines ordered;
    // The sale lines by bill, item and key: each bill's lines of an item stand together, in key order.
    std::vector<std::size_t> sales;
    for (std::size_t at = 0; at < lines.size(); ++at)
        if (lines[at].rec_type == DrawKind::Sale && lines[at].bill != 0)
            sales.push_back(at);
    const auto bill_item_key = [&](std::size_t at) {
        return std::tuple(lines[at].bill, lines[at].item_code, lines[at].rec_no);
    };
    std::ranges::sort(sales, {}, bill_item_key);
    const auto same_group = [&](std::size_t a, std::size_t b) {
        return lines[a].bill == lines[b].bill && lines[a].item_code == lines[b].item_code;
    };
    std::vector<bool> following(lines.size());
    bool any_follows = false;
    std::vector<const ReplayedLine*> earlier;
    for (std::size_t i = 0; i < sales.size(); ++i) {
        if (i == 0 || !same_group(sales[i - 1], sales[i]))
            earlier.clear();
        else if (follows(lines[sales[i]], earlier))
            following[sales[i]] = any_follows = true;
        earlier.push_back(&lines[sales[i]]);
    }
    if (!any_follows) {
        std::ranges::sort(lines, goes_before);
        ordered.attached.assign(lines.size(), false);
        ordered.lines = std::move(lines);
        return ordered;
    }
    // The lines that keep the replay's own order, and the place among them of each.
    std::vector<std::size_t> leading;
    for (std::size_t at = 0; at < lines.size(); ++at)
        if (!following[at])
            leading.push_back(at);
    std::ranges::sort(leading, [&](std::size_t a, std::size_t b) { return goes_before(lines[a], lines[b]); });
    std::vector<std::size_t> place(lines.size()); // of each leading line
    for (std::size_t i = 0; i < leading.size(); ++i)
        place[leading[i]] = i;
    // A following line comes after the last to be drawn of the bill's earlier lines of its item: after the
    // leading line at the latest place among them, and after the following lines put there before it.
    std::vector<std::vector<std::size_t>> after(leading.size());
    std::size_t latest = 0;
    for (std::size_t i = 0; i < sales.size(); ++i) {
        const std::size_t at = sales[i];
        if (i == 0 || !same_group(sales[i - 1], at))
            latest = place[at]; // the first line of a bill's item leads
        else if (following[at])
            after[latest].push_back(at);
        else
            latest = std::max(latest, place[at]);
    }
    ordered.lines.reserve(lines.size());
    ordered.attached.reserve(lines.size());
    for (std::size_t i = 0; i < leading.size(); ++i) {
        ordered.lines.push_back(std::move(lines[leading[i]]));
        ordered.attached.push_back(false);
        for (const std::size_t at : after[i]) {
            ordered.lines.push_back(std::move(lines[at]));
            ordered.attached.push_back(true);
        }
    }
    return ordered;
}

/// Two sets of lines in the replay's order as one, where no bill's item has lines in both: each leading line
/// keeps the lines that follow it, and the leading lines of both come in the replay's order.
std::vector<ReplayedLine> merged(OrderedLines first, OrderedLines second) {
    std::vector<ReplayedLine> lines;
    lines.reserve(first.lines.size() + second.lines.size());
    std::size_t a = 0, b = 0;
    // Moves a leading line and those that follow it.
    const auto take = [&](OrderedLines& from, std::size_t& at) {
        do
            lines.push_back(std::move(from.lines[at++]));
        while (at < from.lines.size() && from.attached[at]);
    };
    while (a < first.lines.size() && b < second.lines.size())
        if (goes_before(second.lines[b], first.lines[a]))
            take(second, b);
        else
            take(first, a);
    while (a < first.lines.size())
        take(first, a);
    while (b < second.lines.size())
        take(second, b);
    return lines;
}

/// A condition on the lines, with its values.
struct Condition {
    std::string where;
    db::Values values;
};

/// Adds the lines of a kind that meet the condition, as the replay reads them.
void read_kind(const Year& year, DrawKind kind, const std::string& query, const Condition& condition,
               std::vector<ReplayedLine>& lines, const Progress& progress = {}, db::Values values = {}) {
    constexpr std::size_t lines_per_report = 10'000;
    values.insert(values.end(), condition.values.begin(), condition.values.end());
    year.db.each<LineColumns>(query + condition.where, values, [&](const LineColumns& row) {
        if (lines.size() % lines_per_report == 0)
            progress("Taking Transactions-");
        lines.push_back(get_vars(kind, row, year.settings));
        lines.back().bill = row.bill;
        lines.back().place = row.place;
    });
}

/// Where a line without a batch leaves the stock alone, an estimate that found none when it was saved waits
/// for the clerk to give it one; the goods received after its date are not taken for it.
void wait_for_batches(const Year& year, std::span<ReplayedLine> sales) {
    if (year.settings.ac.adj_est_sl_pur != 'Y' && year.settings.ac.stk_ded_mth != batch_wise_stock)
        for (ReplayedLine& line : sales)
            line.takes_later_receipts = !same_as_stored(line.stored_batch, u"ESTIMATE");
}

/// Reads the lines of each kind that meet its condition, in no order, after the sale lines `read` already.
std::vector<ReplayedLine> read_unordered(const Year& year, const Condition& sales, const Condition& returns,
                                         const Condition& conversions_of, const Condition& transfers_of,
                                         const Progress& progress, std::vector<ReplayedLine> read = {}) {
    std::vector<ReplayedLine> lines = std::move(read);
    const auto read_of = [&](DrawKind kind, const std::string& query, const Condition& condition,
                             db::Values values = {}) {
        read_kind(year, kind, query, condition, lines, progress, std::move(values));
    };
    read_of(DrawKind::Sale, sale_lines, sales);
    wait_for_batches(year, lines);
    read_of(DrawKind::Return, return_lines, returns, {year.settings.inf.finyr, year.settings.inf.finyr1});
    read_of(DrawKind::Conversion, conversions, conversions_of);
    read_of(DrawKind::Transfer, transfers, transfers_of);
    return lines;
}

/// The same in the replay's order.
std::vector<ReplayedLine> read_lines(const Year& year, const Condition& sales, const Condition& returns,
                                     const Condition& conversions_of, const Condition& transfers_of,
                                     const Progress& progress, std::vector<ReplayedLine> ahead = {}) {
    return in_replay_order(
               read_unordered(year, sales, returns, conversions_of, transfers_of, progress, std::move(ahead)))
        .lines;
}

} // namespace

std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items,
                                              const Progress& progress, const QDate& from) {
    if (!from.isValid()) {
        const Condition listed{items.has("l.item_code") + items.lock(), {items.value()}};
        return read_lines(year, listed, listed, listed, listed, progress);
    }
    const auto dated = [&](const std::string& date) {
        return Condition{date + " >= ? AND " + items.has("l.item_code") + items.lock(),
                         {from, items.value()}};
    };
    return read_lines(year, dated("h.date"), dated("h.date"), dated("l.date"), dated("l.tran_date"),
                      progress);
}

AheadLines read_sale_lines(const Year& year, const ListedItems& items, const QDate& from) {
    std::vector<ReplayedLine> lines;
    read_kind(year, DrawKind::Sale, sale_lines,
              {"h.date >= ? AND " + items.has("l.item_code") + items.lock(), {from, items.value()}}, lines);
    OrderedLines ordered = in_replay_order(std::move(lines));
    return {.sales = std::move(ordered.lines), .attached = std::move(ordered.attached)};
}

int hold_sale_lines(db::Connection& db) {
    // The last line first: another user saving a line waits here before this transaction holds any draw.
    const int last = db.value<int>("SELECT COALESCE(MAX(s_rec_no), 0) FROM c_order1 FOR UPDATE");
    // Shared locks keep every other writer out as exclusive ones would, and cost the server a third of them.
    for (const char* table : {"c_order", "c_order1"})
        db.value<int>(std::string("SELECT COUNT(*) FROM ") + table +
                      " FORCE INDEX (PRIMARY) LOCK IN SHARE MODE");
    return last;
}

std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items, const QDate& from,
                                              AheadLines ahead) {
    const auto dated = [&](const std::string& date) {
        return Condition{date + " >= ? AND " + items.has("l.item_code") + items.lock(),
                         {from, items.value()}};
    };
    std::vector<int> listed = items.codes;
    std::ranges::sort(listed);
    std::vector<int> others;
    std::ranges::set_difference(listed, ahead.items, std::back_inserter(others));
    std::vector<ReplayedLine> added;
    if (!others.empty())
        read_kind(year, DrawKind::Sale, sale_lines,
                  {"h.date >= ? AND l.item_code IN (?)" + items.lock(), {from, db::list(others)}}, added);
    const std::size_t keyed_above = added.size();
    read_kind(year, DrawKind::Sale, sale_lines_by_key,
              {"l.s_rec_no > ? AND h.date >= ? AND l.item_code IN (?)" + items.lock(),
               {ahead.last_sale_line, from, db::list(ahead.items)}},
              added);
    // The lines read ahead stand in the replay's order already, and so do the others once ordered apart,
    // where no bill's item has lines among both: those of other items, and the lines added on bills of the
    // writer's own, keyed above every bill read ahead. Otherwise all are ordered as one.
    int last_bill = 0;
    for (const ReplayedLine& line : ahead.sales)
        last_bill = std::max(last_bill, line.bill);
    if (!std::all_of(added.begin() + static_cast<std::ptrdiff_t>(keyed_above), added.end(),
                     [&](const ReplayedLine& line) { return line.bill == 0 || line.bill > last_bill; })) {
        std::ranges::move(added, std::back_inserter(ahead.sales));
        return read_lines(year, {"FALSE"}, dated("h.date"), dated("l.date"), dated("l.tran_date"), {},
                          std::move(ahead.sales));
    }
    wait_for_batches(year, ahead.sales);
    return merged({std::move(ahead.sales), std::move(ahead.attached)},
                  in_replay_order(read_unordered(year, {"FALSE"}, dated("h.date"), dated("l.date"),
                                                 dated("l.tran_date"), {}, std::move(added))));
}

std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items,
                                              std::span<const std::pair<DrawKind, int>> keys) {
    const auto of_kind = [&](DrawKind kind, const std::string& key) {
        std::vector<int> listed;
        for (const auto& [key_kind, rec_no] : keys)
            if (key_kind == kind)
                listed.push_back(rec_no);
        if (listed.empty())
            return Condition{"FALSE"};
        return Condition{key + " IN (?) AND " + items.has("l.item_code") + items.lock(),
                         {db::list(listed), items.value()}};
    };
    return read_lines(year, of_kind(DrawKind::Sale, "l.s_rec_no"), of_kind(DrawKind::Return, "l.rt_rec_no"),
                      of_kind(DrawKind::Conversion, "l.c_rec_no"), of_kind(DrawKind::Transfer, "l.t_rec_no"),
                      {});
}

} // namespace stock

#include "salesstmt/build.h"

#include <QSet>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "db/row.h"
#include "db/transaction.h"
#include "db/where.h"
#include "platform/large_pages.h"
#include "posting/return_value.h"
#include "session/codes.h"
#include "session/report_columns.h"
#include "session/side_tables.h"
#include "stock/valuation/purchase_cost.h"

namespace salesstmt {
namespace {

/// A party as every line shows it.
struct PartyInfo {
    int ledcode = 0;
    QString ledname, party_code, city_name;
    int city_code = 0;
    QString address1, address2;
    QString address = {}; ///< both lines joined, made once for all the party's lines
};

struct Salesman {
    int src_rec_no = 0;
    int data_code = 0;
};

/// A sale that the statement takes, with what each of its lines shows of it.
struct SaleHead {
    int order_no = 0, ledcode = 0;
    QDate date;
    QString bill_no;
    int s_no = 0;
    char sale_type = ' ';
    Decimal total;
    QString reference = {}; ///< the bill number, or the serial when there is none
    int mr_code = 0;        ///< the salesman, 0 when none
};

struct SaleLine {
    int order_no = 0;
    int s_rec_no = 0, item_code = 0;
    Decimal quantity;
    Decimal free, deal; ///< texts, read by their leading number
    bool deal_written = false;
    Decimal tot_qnt, case_qnt;
    char qnt_unit = ' ';
    int boxsize = 0;
    QString casesize;
    Decimal sale_price;
    char rate_of = ' ';
    Decimal prd_amt, disc_per_amt; ///< amounts kept as text, read by their leading number
    Decimal disc_amt;
    Decimal scm_amt;
    Decimal vat_amt;
    Decimal cst_amt;
    Decimal igst_amt;
    Decimal ad_chr_per_u;
    Decimal mrp;
};

struct ReturnLine {
    int return_no = 0, ledcode = 0;
    QDate date;
    QString ref_no;
    Decimal amount;
    int rt_rec_no = 0, item_code = 0;
    Decimal quantity;
    QString free, deal;
    Decimal prd_amt, disc_per_amt;
    Decimal disc_amt;
    Decimal scm_amt;
    Decimal vat_amt;
    Decimal cst_amt;
    Decimal igst_amt;
    char calcode = ' ';
    Decimal mrp;
    char salepur = ' ', retail = ' ', qnt_unit = ' ';
    char with_bill = ' '; ///< "Y": goods returned on their bill, which takes them off its total
    char bill_type = ' '; ///< the sale type of the bill that a return inside a bill stands in
    char line_kind = ' '; ///< 'B': broken goods
    Decimal case_qnt;     ///< a retail return's whole boxes, beside its loose units
    int boxsize = 0;
    QString casesize;
};

struct PurchaseLine {
    int pno = 0, ledcode = 0;
    QDate date, invsedt;
    QString invno;
    Decimal invval;
    int p_rec_no = 0, item_code = 0;
    Decimal quantity;
    QString free, deal;
    Decimal l_qnt; ///< loose units received beside the packs
    int boxsize = 0;
    QString casesize;
    Decimal flat_rate;
    Decimal vat_amt, cst_amt, igst_amt, mrp;
    bool vat_on_mrp = false;
    Decimal cst; ///< CST, %.
};

struct OrderLine {
    int order_no = 0, ledcode = 0;
    QDate date;
    QString ref_no;
    Decimal amount;
    int o_rec_no = 0, item_code = 0;
    Decimal quantity;
    QString casesize;
    char qnt_unit = ' ', rate_of = ' ';
    Decimal pur_price, vat_amt, cst_amt, igst_amt, mrp;
    int s_rec_no = 0;
    QString required;
};

struct ItemStock {
    int item_code = 0;
    Decimal stock;
};

DB_ROW(SaleHead, order_no, ledcode, date, bill_no, s_no, sale_type, total)
DB_ROW(SaleLine, order_no, s_rec_no, item_code, quantity, free, deal, deal_written, tot_qnt, case_qnt,
       qnt_unit, boxsize, casesize, sale_price, rate_of, prd_amt, disc_per_amt, disc_amt, scm_amt, vat_amt,
       cst_amt, igst_amt, ad_chr_per_u, mrp)
DB_ROW(ReturnLine, return_no, ledcode, date, ref_no, amount, rt_rec_no, item_code, quantity, free, deal,
       prd_amt, disc_per_amt, disc_amt, scm_amt, vat_amt, cst_amt, igst_amt, calcode, mrp, salepur, retail,
       qnt_unit, with_bill, bill_type, case_qnt, boxsize, casesize, line_kind)
DB_ROW(PurchaseLine, pno, ledcode, date, invsedt, invno, invval, p_rec_no, item_code, quantity, free, deal,
       l_qnt, boxsize, casesize, flat_rate, vat_amt, cst_amt, igst_amt, mrp, vat_on_mrp, cst)
DB_ROW(OrderLine, order_no, ledcode, date, ref_no, amount, o_rec_no, item_code, quantity, casesize, qnt_unit,
       rate_of, pur_price, vat_amt, cst_amt, igst_amt, mrp, s_rec_no, required)
DB_ROW(ItemStock, item_code, stock)
DB_ROW(PartyInfo, ledcode, ledname, party_code, city_name, city_code, address1, address2)
DB_ROW(Salesman, src_rec_no, data_code)

/// The rules of one build: what the criteria ask, as each source's query and formulas read it.
struct Build {
    const Year& year;
    const Criteria& criteria;
    Period period;
    ChosenCodes codes;
    /// The items of the product list, each by its own entry, whose names the lines show.
    std::unordered_map<int, const ProductEntry*> items = {};
    std::unordered_map<int, PartyInfo> parties = {};
    Progress progress = {};
    /// The case sizes met so far, so that lines of one size share one text.
    mutable QSet<QString> case_sizes = {};

    const QString& shared(const QString& casesize) const { return *case_sizes.insert(casesize); }

    /// Tells the progress now and then, by the lines read so far.
    void count(const std::vector<DetailRow>& rows) const {
        if (rows.size() % 20000 == 0)
            progress("Building the statement", static_cast<qint64>(rows.size()));
    }

    /// Gives a line its product, party and place; false for an item that the product list lacks.
    bool fill(DetailRow& row, int item_code, int ledcode) const;

    /// Adds the row of a line of `document`, with its product, party, date and item; none (a null) for an
    /// item that the product list lacks.
    template <class Line>
    DetailRow* start_row(std::vector<DetailRow>& rows, const Line& line, int document) const {
        return start_row(rows, document, line.item_code, line.ledcode, line.date);
    }
    DetailRow* start_row(std::vector<DetailRow>& rows, int document, int item_code, int ledcode,
                         QDate date) const {
        count(rows);
        platform::make_room_in_large_pages(rows);
        DetailRow& row = rows.emplace_back();
        if (!fill(row, item_code, ledcode)) {
            rows.pop_back();
            return nullptr;
        }
        row.order_no = document;
        row.ledcode = ledcode;
        row.date = date;
        row.item_code = item_code;
        return &row;
    }

    const YearSettings& settings() const { return year.settings; }
    bool without_tax() const { return criteria.options.without_tax; }

    /// The taxes of a line, unless the statement is without them.
    Decimal taxes(Decimal vat, Decimal cst, Decimal igst) const {
        return without_tax() ? Decimal() : vat + cst + igst;
    }

    /// The conditions that every source shares: the period, the products and the parties.
    void common(db::Where& where, const std::string& date, const std::string& item_code,
                const std::string& ledcode) const {
        where.add(date + " BETWEEN ? AND ?", {period.from, period.to});
        products(where, item_code);
        if (codes.parties)
            where.add(ledcode + " IN (?)", {db::list(*codes.parties)});
    }
    void products(db::Where& where, const std::string& item_code) const {
        if (codes.products)
            where.add(item_code + " IN (?)", {db::list(*codes.products)});
    }

    /// The bill series and, in mode S, the branch of sales.
    void sale_heads(db::Where& where, const std::string& br_code) const {
        if (criteria.series) {
            const QString name = criteria.series->name.trimmed().toUpper();
            where.add("LEFT(o.bill_no, CHAR_LENGTH(?) + 1) = CONCAT(?, '/')", {name, name});
        }
        if (branch())
            where.add(br_code + " = ?", {branch()});
    }

    /// The branch that restricts sales and returns: mode S only, where the company keeps branches.
    int branch() const {
        const char asks = settings().ac.ask_branch;
        return criteria.mode == Mode::Sale && (asks == 'S' || asks == 'Y') ? criteria.branch : 0;
    }

    std::vector<DetailRow> sale_lines() const;
    /// The returns of the mode; `salesmen` narrows the kinds that a salesman's choice narrows.
    std::vector<DetailRow> return_lines(const std::optional<std::vector<int>>& salesmen) const;
    std::vector<DetailRow> purchase_lines() const;
    std::vector<DetailRow> purchase_returns() const;
    std::vector<DetailRow> order_lines() const;
};

bool Build::fill(DetailRow& row, int item_code, int ledcode) const {
    const auto item = items.find(item_code);
    if (item == items.end())
        return false;
    const ProductEntry& product = *item->second;
    row.item_name = product.item_name;
    row.prod_code = product.prod_code;
    row.packsize = product.packsize;
    row.comp_code = product.comp_code;
    row.comp_name = product.comp_name;
    row.com_nm_cd = product.com_nm_cd;
    row.under = product.under;
    if (const auto party = parties.find(ledcode); party != parties.end()) {
        const PartyInfo& info = party->second;
        row.ledname = info.ledname;
        row.party_code = info.party_code;
        row.city_name = info.city_name;
        row.city_code = info.city_code;
        row.address = info.address;
    }
    return true;
}

/// Formula 3: the price of one unit.
Decimal rate_of_line(Decimal price, char rate_of, const QString& casesize, Decimal quantity) {
    if (quantity.is_zero())
        return price;
    if (rate_of == 'C' && !is_blank(casesize)) {
        const Decimal size = leading_number(casesize).round(3);
        if (!size.is_zero())
            price = price / size;
    }
    return price / quantity;
}

/// Formula 4: the free part of a quantity. A deal is written when its text is; its two numbers that add up
/// to 0 are no deal.
Decimal free_of(Decimal quantity, Decimal free, Decimal deal, bool deal_written) {
    const Decimal free_part = free.round(3), deal_part = deal.round(3);
    if (!deal_written || (free_part + deal_part).is_zero())
        return free_part;
    return quantity * deal_part / (free_part + deal_part);
}

Decimal free_of(Decimal quantity, const QString& free, const QString& deal) {
    return free_of(quantity, leading_number(free), leading_number(deal), !is_blank(deal));
}

/// The lines in the order of their sales and, within a sale, of their numbers, as finding each sale's lines
/// gives them. The line table as stored gives them so already, unless a line was added to an earlier bill
/// after later bills were written.
void in_bill_order(std::vector<DetailRow>& rows) {
    const auto before = [](const DetailRow& a, const DetailRow& b) {
        return std::pair(a.order_no, a.rec_no) < std::pair(b.order_no, b.rec_no);
    };
    if (std::is_sorted(rows.begin(), rows.end(), before))
        return;
    std::vector<std::uint32_t> order(rows.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        order[index] = static_cast<std::uint32_t>(index);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return before(rows[a], rows[b]); });
    std::vector<DetailRow> sorted;
    platform::reserve_in_large_pages(sorted, rows.size());
    for (const std::uint32_t index : order)
        sorted.push_back(std::move(rows[index]));
    rows.swap(sorted);
}

std::vector<DetailRow> Build::sale_lines() const {
    const std::string head = sale_table(year.side);
    // A bill stands on its day and branch by its header on side A on either side, as the rebuild drew its
    // lines and the goods ledger lists them, where another program redated or moved that header alone and
    // left its copy on side B as it stood.
    const auto of_header = [&](const std::string& column) {
        return sale_header_column(year.side, "o", "oa", column);
    };
    db::Where heads;
    heads.add("o.bil_status = ''");
    // A bill lending cash carries no goods, and a stock issue is no sale.
    heads.add("o.sale_type NOT IN ('I', 'C')");
    heads.add(of_header("date") + " BETWEEN ? AND ?", {period.from, period.to});
    if (codes.parties)
        heads.add("o.ledcode IN (?)", {db::list(*codes.parties)});
    sale_heads(heads, of_header("br_code"));
    if (codes.salesmen)
        heads.add("EXISTS (SELECT 1 FROM oth_info s WHERE s.ent_type = 'SLMR' AND s.src_rec_no = o.order_no "
                  "AND s.data_code IN (?))",
                  {db::list(*codes.salesmen)});
    // The salesman of each sale, the last one written when a sale names several.
    std::unordered_map<int, int> salesman_of;
    year.db.each<Salesman>("SELECT src_rec_no, data_code FROM oth_info WHERE ent_type = 'SLMR'", {},
                           [&](const Salesman& link) {
                               int& code = salesman_of[link.src_rec_no];
                               code = std::max(code, link.data_code);
                           });
    // The sales come first, each once, with what their lines show of them: where products are chosen, the
    // sales with lines of them.
    db::Where taken = heads;
    if (codes.products)
        taken.add("o.order_no IN (SELECT l.order_no FROM " + head + "1 l WHERE l.item_code IN (?))",
                  {db::list(*codes.products)});
    std::unordered_map<int, SaleHead> sales;
    year.db.each<SaleHead>(
        "SELECT o.order_no, o.ledcode, " + of_header("date") + " AS date, o.bill_no, o.s_no, o.sale_type, " +
            "o.total FROM " + head + " o" + side_a_sale_header(year.side, "o", "oa") + " WHERE " + taken.sql,
        taken.values, [&](SaleHead& sale) {
            sale.reference = !sale.bill_no.trimmed().isEmpty() ? sale.bill_no
                             : year.side == Side::A            ? "S.No." + QString::number(sale.s_no)
                                                               : QString("S.No.");
            if (const auto found = salesman_of.find(sale.order_no); found != salesman_of.end())
                sale.mr_code = found->second;
            sales.emplace(sale.order_no, std::move(sale));
        });
    if (sales.empty())
        return {};
    db::Where lines;
    lines.add("o1.not_ef_stk <> 'Y'");
    products(lines, "o1.item_code");
    std::string sql =
        "SELECT o1.order_no, o1.s_rec_no, o1.item_code, o1.quantity, o1.free, o1.deal, TRIM(o1.deal) <> '' AS "
        "deal_written, o1.tot_qnt, o1.case_qnt, o1.qnt_unit, o1.boxsize, o1.casesize, o1.sale_price, "
        "o1.rate_of, o1.prd_amt, o1.disc_per_amt, o1.disc_amt, o1.scm_amt, o1.vat_amt, o1.cst_amt, o1.igst_amt, "
        "o1.ad_chr_per_u, o1.mrp ";
    db::Values values;
    // Where the sales are most of the table, the line table is read as it is stored, which the server does
    // several times as fast as it finds each sale's lines; the lines of other sales are passed over.
    // Otherwise, and where products are chosen, the server finds the lines of the sales taken.
    const auto most_sales = [&] {
        return static_cast<std::int64_t>(sales.size()) * 2 >
               year.db.value<std::int64_t>("SELECT COUNT(*) FROM " + head);
    };
    if (!codes.products && most_sales()) {
        sql += "FROM " + head + "1 o1 WHERE " + lines.sql;
        values = lines.values;
    } else {
        sql += "FROM " + head + " o" + side_a_sale_header(year.side, "o", "oa") + " JOIN " + head +
               "1 o1 ON o1.order_no = o.order_no WHERE " + heads.sql + " AND " + lines.sql;
        values = heads.values;
        values.insert(values.end(), lines.values.begin(), lines.values.end());
    }
    const bool keeps_scheme = settings().ac.prod_sl_stmt_wo_scm == 'Y';
    std::vector<DetailRow> rows;
    year.db.each<SaleLine>(sql, values, [&](const SaleLine& line) {
        const auto found = sales.find(line.order_no);
        if (found == sales.end())
            return;
        const SaleHead& sale = found->second;
        DetailRow* started = start_row(rows, sale.order_no, line.item_code, sale.ledcode, sale.date);
        if (!started)
            return;
        DetailRow& row = *started;
        // The line's goods as its draws take them out, a retail line's whole boxes of a box size of 0 at one
        // unit each.
        const Decimal whole = sold_units(counts_loose(static_cast<SaleType>(sale.sale_type)), line.tot_qnt,
                                         Decimal(line.boxsize), line.case_qnt, line.quantity,
                                         line.deal_written ? Decimal{} : line.free);
        row.qnt = sale.sale_type == 'R' && line.boxsize != 0 ? whole / line.boxsize : whole;
        const Decimal scheme = keeps_scheme ? Decimal() : line.scm_amt.round(3);
        const Decimal charge = (line.tot_qnt * line.ad_chr_per_u.round(3)).round(3);
        row.value = line.prd_amt.round(3) + taxes(line.vat_amt, line.cst_amt, line.igst_amt) -
                    line.disc_per_amt.round(3) - scheme - line.disc_amt + charge;
        row.qnt_unit = line.qnt_unit;
        row.casesize = shared(line.casesize);
        row.mrp = line.mrp;
        row.srate = rate_of_line(line.sale_price, line.rate_of, line.casesize, line.quantity);
        row.free_qnt = free_of(whole, line.free, line.deal, line.deal_written);
        row.tran_type = 'S';
        row.sorc_rec = sale.reference;
        row.total = sale.total;
        row.mr_code = sale.mr_code;
        row.vat_amt = line.vat_amt;
        row.cst_amt = line.cst_amt;
        row.igst_amt = line.igst_amt;
        row.rec_no = line.s_rec_no;
        row.boxsize = line.boxsize;
        row.sale_type = sale.sale_type;
        row.qnt2 = whole;
    });
    in_bill_order(rows);
    return rows;
}

/// The packs that a return line took back, counted as a sale's are (formula 1): a line kept in cases counts
/// their packs, and a retail return, whose line holds its loose units apart from its whole boxes, counts both
/// in packs by the line's box size; its loose units take no case size, as the stock counts them. Goods taken
/// back beside a retail bill are loose units as the bill's are, while broken goods beside it follow their
/// return's own mark, as the broken stock counts them.
Decimal returned_packs(const ReturnLine& line) {
    const bool with_customer = line.salepur == 'S' || line.salepur == 'J';
    const bool beside_retail_bill =
        line.salepur == 'J' && line.line_kind != 'B' && line.bill_type == static_cast<char>(SaleType::Retail);
    const bool retail = with_customer && (line.retail == 'Y' || beside_retail_bill);
    const Decimal per_returned = retail ? Decimal{1} : units_per_returned(line.qnt_unit, line.casesize);
    const Decimal taken = line.quantity * per_returned + free_on_top(line.free, line.deal);
    if (!retail)
        return taken;
    return line.case_qnt + taken / or_one(Decimal(line.boxsize));
}

/// Whether a line comes back from a customer: the books value its return by the rate, quantity and
/// percents of its lines (`posting::chk_sr_val`).
bool from_customer(const ReturnLine& line) { return is_any_of(line.salepur, "SCJ"); }

/// What comes off a return line's goods (formula 5). A customer's line gives what the books take off it: its
/// discounts with its amount off (`DISC_AMT`) under every code but A, and under A that too where the goods
/// were returned on their bill, which take it off after tax as the bill's own lines do; a return of its own
/// under A is valued without it. Such a line's stored discount (`DISC_PER_AMT`) holds the amount off where
/// it was saved as the books value it, and not where it holds the percent alone: `holds_amount_off` tells
/// which, so that the amount off comes off once. Any other line takes its amount off under code B alone.
Decimal taken_off(const ReturnLine& line, bool holds_amount_off) {
    const Decimal stored = line.disc_per_amt.round(3) + line.scm_amt.round(3);
    if (!from_customer(line))
        return stored + (line.calcode == 'B' ? line.disc_amt : Decimal());
    return stored + posting::amount_off_beside_stored_discount(line.salepur, line.with_bill, line.calcode,
                                                               line.disc_amt, holds_amount_off);
}

/// The customers' return lines of `lines` whose stored discount holds their amount off
/// (`posting::discount_holds_amount_off`); only the returns of lines with an amount off are read again.
std::unordered_set<int> discounts_holding_amount_off(const Year& year, const std::vector<ReturnLine>& lines) {
    std::vector<int> returns;
    for (const ReturnLine& line : lines)
        if (from_customer(line) && !line.disc_amt.is_zero())
            returns.push_back(line.return_no);
    if (returns.empty())
        return {};
    return posting::discounts_holding_amount_off(year,
                                                 db::Where().add("r.return_no IN (?)", {db::list(returns)}));
}

/// A return line as the statement keeps it (formula 5), appended unless the product list lacks its item.
void add_return_row(const ReturnLine& line, bool holds_amount_off, const Build& build,
                    std::vector<DetailRow>& rows) {
    DetailRow* started = build.start_row(rows, line, line.return_no);
    if (!started)
        return;
    DetailRow& row = *started;
    row.ret_qnt = returned_packs(line);
    const Decimal cst = line.cst_amt;
    row.ret_goods = line.prd_amt.round(3);
    row.ret_disc = taken_off(line, holds_amount_off);
    row.ret_val = row.ret_goods + build.taxes(line.vat_amt, cst, line.igst_amt) - row.ret_disc;
    // The line's own case size, so that on the secondary unit its packs turn into cases as a sale's do and
    // sales less returns stand in one unit; a line without one counts in packs.
    row.casesize = is_blank(line.casesize) ? build.shared("1") : build.shared(line.casesize);
    row.mrp = line.mrp;
    row.tran_type = 'R';
    row.sorc_rec = line.ref_no;
    row.total = line.amount;
    row.vat_amt = line.vat_amt;
    row.cst_amt = cst;
    row.igst_amt = line.igst_amt;
    row.rec_no = line.rt_rec_no;
}

/// Adds the rows of return lines read.
void add_return_rows(const std::vector<ReturnLine>& lines, const Build& build, std::vector<DetailRow>& rows) {
    const std::unordered_set<int> holding = discounts_holding_amount_off(build.year, lines);
    for (const ReturnLine& line : lines)
        add_return_row(line, holding.contains(line.rt_rec_no), build, rows);
}

constexpr char return_columns[] =
    "SELECT r.return_no, r.ledcode, r.date, r.ref_no, r.amount, r2.rt_rec_no, r2.item_code, r2.quantity, r2.free, "
    "r2.deal, r2.prd_amt, r2.disc_per_amt, r2.disc_amt, r2.scm_amt, r2.vat_amt, r2.cst_amt, r2.igst_amt, "
    "r2.calcode, r2.mrp, r.salepur, r.retail, r2.qnt_unit, r.with_bill, "
    "(SELECT s.sale_type FROM c_order s WHERE r.salepur = 'J' AND s.order_no = r.order_no) AS bill_type, "
    "r2.case_qnt, r2.boxsize, r2.casesize, r2.salepur AS line_kind";

std::vector<DetailRow> Build::return_lines(const std::optional<std::vector<int>>& salesmen) const {
    // The kinds of return that count, each with whether the salesman choice narrows it.
    struct Kind {
        std::vector<QString> salepur;
        bool by_salesman;
    };
    std::vector<Kind> kinds;
    kinds.push_back({{criteria.mode == Mode::Sale ? "S" : "C"}, true});
    kinds.push_back({{"J", "B"}, true});
    if (criteria.mode == Mode::Sale && criteria.options.with_cust_brk_return)
        kinds.push_back({{"C"}, true});
    if (criteria.options.with_self_break)
        kinds.push_back({{"G"}, false});

    std::vector<DetailRow> rows;
    for (const Kind& kind : kinds) {
        db::Where where;
        where.add("r.salepur IN (?)", {db::list(kind.salepur)});
        // A cancelled return takes nothing back, as in every other report, nor does one kept on a cancelled
        // bill, which is part of it.
        where.add("r.status <> 'X' AND NOT " + is_kept_on_a_cancelled_document("r"));
        common(where, "r.date", "r2.item_code", "r.ledcode");
        if (criteria.series)
            where.add("r.ser_code = ?", {criteria.series->code});
        if (branch())
            where.add("r.br_code = ?", {branch()});
        if (kind.by_salesman && salesmen)
            where.add("r.mr_code IN (?)", {db::list(*salesmen)});
        const std::string sql = return_columns +
                                std::string(" FROM return1 r JOIN return2 r2 ON r2.return_no = "
                                            "r.return_no WHERE ") +
                                where.sql;
        add_return_rows(year.db.all<ReturnLine>(sql, where.values), *this, rows);
    }
    return rows;
}

std::vector<DetailRow> Build::purchase_lines() const {
    const std::string head = purchase_table(year.side);
    const std::string lines = year.side == Side::A ? "purch1" : "bpurch1";
    // A purchase stands on its day and is cancelled or not by its header on side A on either side, as the
    // stock statement and the goods ledger take it, where another program redated or cancelled that header
    // alone and left its copy on side B as it stood.
    const auto of_header = [&](const std::string& column) {
        return purchase_header_column(year.side, "p", "pa", column);
    };
    const std::string date =
        of_header(criteria.purchase_date == PurchaseDate::Invoice ? "invsedt" : "invrcvdt");
    db::Where where;
    where.add("p1.rec_type NOT IN ('G', 'T')");
    where.add(of_header("inv_stat") + " <> 'X'");
    common(where, date, "p1.item_code", "p.ledcode");
    const std::string sql =
        "SELECT p.pno, p.ledcode, " + date + " AS date, " + of_header("invsedt") +
        " AS invsedt, p.invno, p.invval, p1.p_rec_no, p1.item_code, "
        "p1.quantity, p1.free, p1.deal, p1.l_qnt, p1.boxsize, p1.casesize, p1.flat_rate, p1.vat_amt, p1.cst_amt, "
        "p1.igst_amt, p1.mrp, IF(p1.vat_on = '', p.vat_on, p1.vat_on) = 'M' AS vat_on_mrp, p1.cst FROM " +
        head + " p JOIN " + lines + " p1 ON p1.pno = p.pno" + side_a_purchase_header(year.side, "p", "pa") +
        " WHERE " + where.sql;
    std::vector<DetailRow> rows;
    year.db.each<PurchaseLine>(sql, where.values, [&](const PurchaseLine& line) {
        DetailRow* started = start_row(rows, line, line.pno);
        if (!started)
            return;
        DetailRow& row = *started;
        // Loose units received beside the packs are packs by the line's box size, as the goods ledger counts
        // them.
        row.qnt =
            line.quantity + free_on_top(line.free, line.deal) + line.l_qnt / or_one(Decimal(line.boxsize));
        row.flat_rate = line.flat_rate;
        // The taxes that the cost per unit holds already are not added again.
        const Decimal line_taxes = without_tax() ? Decimal()
                                                 : stock::taxes_beside_cost({.vat_amt = line.vat_amt,
                                                                             .cst_amt = line.cst_amt,
                                                                             .igst_amt = line.igst_amt,
                                                                             .vat_on_mrp = line.vat_on_mrp,
                                                                             .cst = line.cst});
        row.value = (row.qnt * row.flat_rate + line_taxes).round(2);
        row.casesize = shared(line.casesize);
        row.mrp = line.mrp;
        row.free_qnt = free_of(line.quantity, line.free, line.deal);
        row.tran_type = 'P';
        row.sorc_rec = line.invno;
        row.invval = line.invval;
        row.invdt = line.invsedt;
        row.vat_amt = line.vat_amt;
        row.cst_amt = line.cst_amt;
        row.igst_amt = line.igst_amt;
        row.rec_no = line.p_rec_no;
    });
    return rows;
}

std::vector<DetailRow> Build::purchase_returns() const {
    db::Where where;
    where.add("r.salepur = 'P'");
    where.add("r.status <> 'X'");
    common(where, "r.date", "r2.item_code", "r.ledcode");
    const std::string sql =
        return_columns + std::string(" FROM return1 r JOIN return2 r2 ON r2.return_no = r.return_no WHERE ") +
        where.sql;
    std::vector<DetailRow> rows;
    add_return_rows(year.db.all<ReturnLine>(sql, where.values), *this, rows);
    return rows;
}

std::vector<DetailRow> Build::order_lines() const {
    db::Where where;
    where.add("o.ent_type = 'O'");
    common(where, "o.date", "o2.item_code", "o.ledcode");
    const std::string sql =
        "SELECT o.order_no, o.ledcode, o.date, o.ref_no, o.amount, o2.o_rec_no, o2.item_code, o2.quantity, "
        "o2.casesize, o2.qnt_unit, o2.rate_of, o2.pur_price, o2.vat_amt, o2.cst_amt, o2.igst_amt, o2.mrp, "
        "o2.s_rec_no, o2.required FROM order1 o JOIN order2 o2 ON o2.order_no = o.order_no WHERE " +
        where.sql;
    std::vector<DetailRow> rows;
    year.db.each<OrderLine>(sql, where.values, [&](const OrderLine& line) {
        DetailRow* started = start_row(rows, line, line.order_no);
        if (!started)
            return;
        DetailRow& row = *started;
        row.qnt = line.quantity;
        row.value = line.pur_price;
        row.qnt_unit = line.qnt_unit;
        row.casesize = shared(line.casesize);
        row.mrp = line.mrp;
        row.srate = rate_of_line(line.pur_price, line.rate_of, line.casesize, line.quantity);
        row.tran_type = 'S';
        row.sorc_rec = line.ref_no;
        row.amount = line.amount;
        row.vat_amt = line.vat_amt;
        row.cst_amt = line.cst_amt;
        row.igst_amt = line.igst_amt;
        row.rec_no = line.o_rec_no;
        row.s1_rec_no = line.s_rec_no;
        row.required = line.required;
    });
    return rows;
}

/// Step 17: the strips and loose units of mode S.
void split_strips(std::vector<DetailRow>& rows) {
    for (DetailRow& row : rows) {
        if (row.tran_type != 'S') // a merged return has no sale type
            continue;
        if (row.sale_type == 'R') {
            const int box = row.boxsize == 0 ? 1 : row.boxsize;
            row.qnt3 = (row.qnt2 / box).trunc();
            if (row.boxsize != 0 && row.boxsize != 1)
                row.qnt4 = row.qnt2 - row.qnt3 * row.boxsize;
        } else {
            row.qnt3 = row.qnt2.round();
            row.qnt2 = row.qnt2 * (row.boxsize == 0 ? 1 : row.boxsize);
        }
    }
}

template <class Entry>
std::optional<Named> single(const PickList<Entry>& list) {
    if (const Entry* entry = list.single_counted())
        return Named{entry->name(), entry->code()};
    return std::nullopt;
}

} // namespace

bool opens_salesman_step(const YearSettings& settings, Mode mode, bool salesman_list_shown) {
    return settings.ask.ask_mr_name == 'Y' && mode != Mode::Agent && !salesman_list_shown;
}

void save_options(db::Connection& db, const Criteria& criteria) {
    db::Transaction transaction(db);
    save_report_option(db, prog_name(criteria.mode).toUpper(), "CBOQNTON",
                       QString::number(static_cast<int>(criteria.unit)));
    db.exec("UPDATE oth_setting SET prdslstmt_sr_tax_nilstk = ?", {criteria.options.text()});
    transaction.commit();
}

Statement build_statement(const Year& year, Criteria criteria, ListState lists, Progress progress) {
    Statement statement;
    statement.period = criteria.period(year.settings);
    statement.all_salesmen = settle_salesmen(criteria.salesmen, criteria.mode, year.settings);
    Build build{year, criteria, statement.period, chosen_codes(criteria, lists.products_restricted)};
    build.progress = std::move(progress);
    for (const ProductEntry& entry : criteria.products.rows)
        if (!entry.alias || !build.items.contains(entry.item_code))
            build.items[entry.item_code] = &entry;
    if (statement.all_salesmen) {
        build.codes.salesmen.reset();
        // The agent statement takes the sales of every salesman, and of salesmen only.
        if (criteria.mode == Mode::Agent) {
            std::vector<int> every;
            for (const SalesmanEntry& row : criteria.salesmen.rows)
                every.push_back(row.ledcode);
            build.codes.salesmen = every;
        }
    }

    {
        db::Snapshot snapshot(year.db);
        year.db.each<PartyInfo>(
            "SELECT l.ledcode, l.ledname, l.user_code AS party_code, COALESCE(c.city_name, '') AS city_name, "
            "COALESCE(c.city_code, 0) AS city_code, l.address1, l.address2 "
            "FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code",
            {}, [&](PartyInfo& party) {
                party.address =
                    party.address1 + (party.address2.trimmed().isEmpty() ? QString() : "," + party.address2);
                build.parties.emplace(party.ledcode, std::move(party));
            });
        auto& detail = statement.tsldtl;
        switch (criteria.mode) {
        case Mode::Order: detail = build.order_lines(); break;
        case Mode::Purchase:
            detail = build.purchase_lines();
            if (criteria.options.with_return) {
                auto returns = build.purchase_returns();
                detail.insert(detail.end(), returns.begin(), returns.end());
            }
            break;
        case Mode::CustomerBreakage:
            detail = build.return_lines(statement.all_salesmen ? std::nullopt : build.codes.salesmen);
            break;
        case Mode::Sale:
        case Mode::Agent: {
            // Returns are filtered by salesman only where the user chose some.
            detail = build.sale_lines();
            if (criteria.options.with_return) {
                auto returns =
                    build.return_lines(statement.all_salesmen ? std::nullopt : build.codes.salesmen);
                detail.insert(detail.end(), returns.begin(), returns.end());
            }
            break;
        }
        }
    }

    for (DetailRow& row : statement.tsldtl)
        if (row.is_cash_sale())
            row.ledname = "Cash Sale";
    if (criteria.mode == Mode::Sale) {
        split_strips(statement.tsldtl);
        statement.retail = std::any_of(statement.tsldtl.begin(), statement.tsldtl.end(),
                                       [](const DetailRow& row) { return row.sale_type == 'R'; });
    }

    statement.company = single(criteria.companies);
    if (const ProductEntry* product = criteria.products.single_counted()) {
        statement.product = Named{product->item_name, product->item_code};
        statement.company = Named{product->comp_name, product->comp_code};
    }
    statement.party = single(criteria.parties);
    statement.city = single(criteria.areas);
    statement.criteria = std::move(criteria);

    summarise(statement);
    fill_stock(year.db, statement.tprsmr, year.side);
    return statement;
}

void fill_stock(db::Connection& db, std::vector<ProductRow>& rows, Side side) {
    if (rows.empty())
        return;
    // The item's stock on the side, as its item lists show it: the sum of its batches, less what the company
    // takes off the item for sales that found no batch.
    const std::string total = side == Side::A ? "stock_qnt" : "bstock_qnt";
    std::vector<int> items;
    for (const ProductRow& row : rows)
        items.push_back(row.item_code);
    std::unordered_map<int, Decimal> stock;
    const auto add = [&](const ItemStock& item) { stock.emplace(item.item_code, item.stock); };
    // A long list costs the server more than the stock of the items left out.
    constexpr std::size_t most_listed = 1000;
    if (items.size() <= most_listed)
        db.each<ItemStock>("SELECT item_code, " + total + " AS stock FROM product1 WHERE item_code IN (?)",
                           {db::list(items)}, add);
    else
        db.each<ItemStock>("SELECT item_code, " + total + " AS stock FROM product1", {}, add);
    for (ProductRow& row : rows)
        if (const auto found = stock.find(row.item_code); found != stock.end())
            row.stock = found->second.round();
        else
            row.stock = Decimal();
}

} // namespace salesstmt

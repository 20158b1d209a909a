#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "platform/large_pages.h"
#include "session/codes.h"
#include "stockreports/goods_ledger/sources.h"

#include <algorithm>
#include <future>
#include <unordered_map>

namespace goods_ledger {
namespace {

/// A party as a row shows it.
struct PartyName {
    int ledcode = 0;
    QString ledname, address1, city_name, dlno;
    QString name_addr; ///< made once for all its rows
};
DB_ROW(PartyName, ledcode, ledname, address1, city_name, dlno)

/// An item of the category with its company's name.
struct ItemName {
    int item_code = 0;
    QString item_name, company;
};
DB_ROW(ItemName, item_code, item_name, company)

/// A maker of batches.
struct Maker {
    int mfg_code = 0;
    QString mfg_name;
};
DB_ROW(Maker, mfg_code, mfg_name)

/// A counter customer's remark, which holds the name and the address.
struct Remark {
    int s_no = 0;
    QString narration;
};
DB_ROW(Remark, s_no, narration)

/// Rows of the masters and bills that many lines share, each read once, and found by their key: in a table by
/// key when the keys are about as dense as they are numbered, else by a search.
template <class Row>
class Keyed {
public:
    Keyed() = default;
    Keyed(const Keyed&) = delete; // its table points into its own rows
    Keyed& operator=(const Keyed&) = delete;
    Keyed(Keyed&&) = default;
    Keyed& operator=(Keyed&&) = default;
    template <class Key>
    Keyed(db::Connection& db, const std::string& sql, const db::Values& values, Key key) {
        db.each<Row>(sql, values, [&](Row& row) { add(row.*key, std::move(row)); });
        index();
    }
    /// Keeps the first row of each key; `index` then makes the table by key.
    void add(int code, Row row) { rows_.try_emplace(code, std::move(row)); }
    void index() {
        int largest = 0;
        for (const auto& [code, row] : rows_)
            largest = std::max(largest, code);
        constexpr int spare = 1'000;
        if (largest > 4 * std::ssize(rows_) + spare)
            return;
        direct_.assign(static_cast<std::size_t>(largest) + 1, nullptr);
        for (auto& [code, row] : rows_)
            if (code >= 0)
                direct_[static_cast<std::size_t>(code)] = &row;
    }
    /// Null when there is none.
    Row* find(int code) {
        if (!direct_.empty() && code >= 0)
            return static_cast<std::size_t>(code) < direct_.size() ? direct_[code] : nullptr;
        const auto found = rows_.find(code);
        return found == rows_.end() ? nullptr : &found->second;
    }
    const Row* find(int code) const { return const_cast<Keyed*>(this)->find(code); }
    std::unordered_map<int, Row>& rows() { return rows_; }

private:
    std::unordered_map<int, Row> rows_;
    std::vector<Row*> direct_;
};

/// Texts that many rows share, made once and then shared.
class SharedTexts {
public:
    /// "MM/YYYY" of a stored expiry.
    QString expiry(const QString& stored) {
        const std::optional<quint64> key = packed(stored);
        if (!key)
            return expiry_of(stored);
        const auto found = expiries_.find(*key);
        return found != expiries_.end() ? found->second
                                        : expiries_.emplace(*key, expiry_of(stored)).first->second;
    }

    /// A unit relation, read.
    const stock::CaseSize& case_size(const QString& stored) {
        const std::optional<quint64> key = packed(stored);
        if (!key)
            return read_size_ = stock::CaseSize::from_text(stored);
        const auto found = sizes_.find(*key);
        return found != sizes_.end() ? found->second
                                     : sizes_.emplace(*key, stock::CaseSize::from_text(stored)).first->second;
    }

private:
    /// A short text of plain letters as one number.
    static std::optional<quint64> packed(const QString& text) {
        if (text.size() > 7)
            return std::nullopt;
        quint64 key = static_cast<quint64>(text.size());
        for (const QChar letter : text) {
            if (letter.unicode() >= 0x80)
                return std::nullopt;
            key = key << 8 | letter.unicode();
        }
        return key;
    }
    std::unordered_map<quint64, QString> expiries_;
    std::unordered_map<quint64, stock::CaseSize> sizes_;
    stock::CaseSize read_size_;
};

/// A text without its surrounding blanks, shared when it has none.
QString trimmed(const QString& text) {
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()) ? text : text.trimmed();
}

/// The trimmed name, then a comma and the trimmed address when there is one.
QString name_and_address(const QString& name, const QString& address) {
    const QString trimmed = address.trimmed();
    return cut(name.trimmed() + (trimmed.isEmpty() ? "" : "," + trimmed), 40);
}

/// What a batch tells a row of its line, and of the purchase that brought it when that is wanted.
struct BatchLine {
    int key = 0, number = 0, item_code = 0, mfg_code = 0, boxsize = 0;
    char rec_type = ' ', not_ef_stk = ' ';
    QString batch, exp_dt, free, deal, casesize;
    Decimal quantity, l_qnt, flat_rate, price, discount, mrp;
};
DB_ROW(BatchLine, key, number, item_code, mfg_code, boxsize, rec_type, not_ef_stk, batch, exp_dt, free, deal,
       casesize, quantity, l_qnt, flat_rate, price, discount, mrp)

/// What a purchase row takes from its bill.
struct PurchaseBill {
    int number = 0, ledcode = 0;
    QString doc_no;
    QDate date;
    char status = ' ', inv_type = ' ';
    int br_code = 0;
};
DB_ROW(PurchaseBill, number, ledcode, doc_no, date, status, inv_type, br_code)

/// What a sale row takes from the batch that its line drew on first.
struct DrawnBatch {
    QString batch, exp_dt, mfg_name;
};

/// What the rows of both kinds read of the masters, each table once.
struct Masters {
    Keyed<ItemName> items;
    Keyed<PartyName> parties;
    std::unordered_map<int, QString> makers;
    SharedTexts texts;

    /// Null for an item of another category.
    const ItemName* item(int item_code) const { return items.find(item_code); }
    PartyName* party(int ledcode) { return parties.find(ledcode); }
    QString maker(int mfg_code) const {
        const auto found = makers.find(mfg_code);
        return found == makers.end() ? QString() : found->second;
    }
};

Masters read_masters(const Build& build) {
    db::Connection& db = build.year.db;
    Masters masters;
    masters.items =
        Keyed<ItemName>(db,
                        "SELECT pr.item_code, pr.item_name, cp.item_name AS company FROM product1 pr "
                        "LEFT JOIN product1 cp ON cp.item_code = pr.under WHERE pr.type_code = ?",
                        {build.request.code}, &ItemName::item_code);
    masters.parties = Keyed<PartyName>(db,
                                       "SELECT l.ledcode, l.ledname, l.address1, c.city_name, l.dlno FROM "
                                       "led_dbf l LEFT JOIN city c ON c.city_code = l.city_code",
                                       {}, &PartyName::ledcode);
    for (auto& [code, party] : masters.parties.rows())
        party.name_addr = name_and_address(party.ledname, party.address1);
    for (Maker& maker : db.all<Maker>("SELECT mfg_code, mfg_name FROM mfg"))
        masters.makers.try_emplace(maker.mfg_code, std::move(maker.mfg_name));
    return masters;
}

/// Whether the category holds at least half of the items. The lines of all items are then read whole and
/// the category's own kept here: looking up the item of every line would cost the server more than the few
/// lines of other items that are read.
bool holds_most_items(const Build& build) {
    return build.year.db.value<int>(
               "SELECT COUNT(*) <= 2 * IFNULL(SUM(type_code = ?), 0) FROM product1 WHERE grp_prod = 'P'",
               {build.request.code}) != 0;
}

/// Keeps the lines of the category's items on the server, when it holds few of the items.
void only_category(const Build& build, bool most_items, db::Where& where, const std::string& item_column) {
    if (!most_items)
        where.add(item_column + " IN (SELECT item_code FROM product1 WHERE type_code = ?)",
                  {build.request.code});
}

/// Rows handed on in the order of the running balance, each made where it stands; rows of one place there
/// stand by their part (purchases, then sales) and their line key. The purchases, read first, are few and
/// wait in order; each sale row is made at the end of the ledger after the purchases that go before it. The
/// sales mostly come in the order of their bills, so that nothing is moved afterwards; when one does not, the
/// rows are put in order once at the end. The build's own sort then has nothing to do.
class InBalanceOrder {
public:
    explicit InBalanceOrder(std::vector<Movement>& rows) : rows_(rows), first_(rows.size()) {}

    void add_purchase(Movement row, int key) {
        row.bill_val = bill_value_of(row);
        waiting_places_.push_back(place(row.tdate, row.nature, row.bill_val, 0, key, waiting_.size()));
        waiting_.push_back(std::move(row));
    }
    /// Room for at most `purchases` and `sales` rows, made before any is read, and the pages of the first of
    /// them given while the masters, the batches and the draws are read.
    void expect(std::size_t purchases, std::size_t sales) {
        constexpr std::size_t most_reserved = 1'500'000;
        rows_.reserve(rows_.size() + purchases + std::min(sales, most_reserved));
        give_pages();
    }
    /// The sales are about to come, the purchases all read.
    void expect_sales() {
        std::sort(waiting_places_.begin(), waiting_places_.end());
        if (rows_.capacity() - rows_.size() < waiting_.size()) {
            finish_pages();
            rows_.reserve(rows_.size() + waiting_.size());
            give_pages();
        }
    }
    /// A sale row at its place, which `make` gives where it stands in the ledger: a large category has many,
    /// which are then neither moved nor copied.
    template <class Make>
    void add_sale(QDate date, char side, int bill_val, int key, Make make) {
        const Place at = place(date, side, bill_val, 1, key, 0);
        flush_before(&at);
        append(at);
        before_one_more();
        rows_.emplace_back(MadeWhereItStands<Make>{std::move(make)});
        if (pages_)
            pages_->written((rows_.size() - pages_from_) * sizeof(Movement));
    }
    void finish() {
        flush_before(nullptr);
        finish_pages();
        if (in_order_)
            return;
        std::vector<std::uint32_t> order(places_.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            places_[i].at = static_cast<std::uint32_t>(i);
        std::sort(places_.begin(), places_.end());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = places_[i].at;
        // Each row moves once: along each cycle of the order, into the place that it takes.
        std::vector<bool> done(order.size());
        for (std::size_t start = 0; start < order.size(); ++start) {
            if (done[start] || order[start] == start)
                continue;
            Movement held = std::move(rows_[first_ + start]);
            std::size_t at = start;
            while (order[at] != start) {
                rows_[first_ + at] = std::move(rows_[first_ + order[at]]);
                done[at] = true;
                at = order[at];
            }
            rows_[first_ + at] = std::move(held);
            done[at] = true;
        }
    }

private:
    /// What a row is made from where it is put.
    template <class Make>
    struct MadeWhereItStands {
        Make make;
        operator Movement() { return make(); }
    };
    struct Place {
        quint64 first, second;
        std::uint32_t at;
        bool operator<(const Place& other) const {
            return first != other.first ? first < other.first : second < other.second;
        }
    };
    /// Undated rows first, then by day, side, bill number, part and key, in two words that sort as one.
    static Place place(QDate date, char side, int bill_val, int part, int key, std::size_t at) {
        const auto day = static_cast<quint64>(date.isValid() ? date.toJulianDay() + 1 : 0);
        return {(day << 40) | (static_cast<quint64>(static_cast<unsigned char>(side)) << 32) |
                    static_cast<quint32>(bill_val),
                (static_cast<quint64>(part) << 32) | static_cast<quint32>(key),
                static_cast<std::uint32_t>(at)};
    }
    void append(const Place& at) {
        if (!places_.empty() && at < places_.back())
            in_order_ = false;
        places_.push_back(at);
    }
    /// Hands on the waiting purchases that go before `at`, or all of them.
    void flush_before(const Place* at) {
        for (; next_waiting_ < waiting_places_.size() && (!at || waiting_places_[next_waiting_] < *at);
             ++next_waiting_) {
            const Place& waiting = waiting_places_[next_waiting_];
            append(waiting);
            before_one_more();
            rows_.push_back(std::move(waiting_[waiting.at]));
        }
    }

    std::vector<Movement>& rows_;
    std::size_t first_;
    std::vector<Movement> waiting_;
    std::vector<Place> waiting_places_;
    std::size_t next_waiting_ = 0;
    std::vector<Place> places_;
    bool in_order_ = true;
    /// Asks for large pages for the room not yet written, and has the pages given ahead of the rows.
    void give_pages() {
        const std::size_t room = (rows_.capacity() - rows_.size()) * sizeof(Movement);
        platform::prefer_large_pages(rows_.data() + rows_.size(), room);
        // About what the first sale rows and the purchases need: the writer takes the rest as it goes.
        constexpr std::size_t lead = std::size_t{256} << 20;
        pages_.emplace(rows_.data() + rows_.size(), room, std::min(room, lead));
        pages_from_ = rows_.size();
    }
    /// No more pages are given, and those given past the rows go back.
    void finish_pages() {
        if (pages_)
            pages_->finish((rows_.size() - pages_from_) * sizeof(Movement));
        pages_.reset();
    }
    /// The room would move with one more row: the pages are given no longer.
    void before_one_more() {
        if (pages_ && rows_.size() == rows_.capacity())
            finish_pages();
    }

    /// The pages of the rows to come, given ahead of them.
    std::optional<platform::PagesAhead> pages_;
    std::size_t pages_from_ = 0;
};

Movement item_row(const ItemName& item, Masters& masters, int item_code, const QString& batch,
                  const QString& exp_dt) {
    Movement row;
    row.item_code = item_code;
    row.item_name = item.item_name;
    row.mfg_name = item.company;
    row.batch = trimmed(batch);
    row.exp_dt = masters.texts.expiry(exp_dt);
    return row;
}

void take_party(Movement& row, const PartyName& party) {
    row.ledname = party.ledname;
    row.address = party.address1;
    row.city_name = party.city_name;
    row.dlno = party.dlno;
    row.name_addr = party.name_addr;
}

/// The purchase row of a batch line, when the line is a billed purchase of the category's items. The line
/// stands on its bill's branch, whatever branch the line names, on its bill's day and cancelled or not with
/// it, as the stock statement reads them: by the bill's header on side A, where another program moved,
/// redated or cancelled that header alone.
void add_purchase(const Build& build, Masters& masters, const Keyed<PurchaseBill>& bills,
                  const BatchLine& line, InBalanceOrder& read) {
    const ItemName* item = masters.item(line.item_code);
    const PurchaseBill* bill = line.number != 0 ? bills.find(line.number) : nullptr;
    if (!item || !bill || is_any_of(line.rec_type, "GCT") || is_any_of(bill->inv_type, "RI") ||
        (build.request.br_code != 0 && bill->br_code != build.request.br_code))
        return;
    const Decimal packs =
        line.quantity + free_on_top(line.free, line.deal) + line.l_qnt / or_one(Decimal(line.boxsize));
    Movement row = item_row(*item, masters, line.item_code, line.batch, line.exp_dt);
    // Loose units are packs by the box size, as on the goods ledger's purchase rows.
    row.pur_qty = row.quantity = build.units.convert(packs, line.casesize, line.casesize).round(3);
    if (row.pur_qty == 0)
        return;
    row.ledcode = bill->ledcode;
    if (const PartyName* party = masters.party(bill->ledcode))
        take_party(row, *party);
    row.tdate = bill->date;
    row.cancelled = bill->status == 'X';
    row.discount = line.discount;
    row.disc_scm = percent_text(line.discount);
    row.mrp = line.mrp;
    row.deal = deal_calc(line.free, line.deal);
    if (const QString maker = masters.maker(line.mfg_code); !is_blank(maker))
        row.mfg_name = maker;
    row.src_rec = purchase_key(line.number);
    row.doc_no = bill->doc_no;
    static const QString purchase = "Pur.";
    row.tran_nat = purchase;
    row.nature = nature::receipt;
    row.tran_type = 1;
    row.p_rec_no = line.key;
    // Worth all it brings in at the cost of each pack, as on the goods ledger's purchase rows.
    row.amount = line.flat_rate.round(7) * packs;
    row.pur_price = divided_or_zero(line.price, line.quantity).round(7);
    row.eff_stock = line.not_ef_stk != 'Y';
    read.add_purchase(std::move(row), line.key);
}

/// One pass over the category's batch lines: the purchase rows, when they are wanted, and what each batch
/// tells the sale rows that drew on it. The purchase bills are read apart, each once: the server finding the
/// bill of every line would cost more than reading them all. A bill's branch and day are those of its header
/// on side A, as the ledger and the statement read them, where another program moved or redated that header
/// alone.
Keyed<DrawnBatch> chk_category_batches(const Build& build, Masters& masters, bool most_items,
                                       InBalanceOrder& read) {
    const bool with_purchases = build.request.sale_purchase != SalePurchase::SaleOnly;
    const std::string casesize = build.units.choice == QuantityOn::Third ? "p1.casesize3" : "p1.casesize";
    std::string sql = "SELECT p1.p_rec_no AS `key`, p1.item_code, p1.mfg_code, p1.batch, p1.exp_dt";
    if (with_purchases)
        sql +=
            ", p1.pno AS number, p1.boxsize, p1.rec_type, p1.not_ef_stk, p1.free, p1.deal, " + casesize +
            " AS casesize, p1.quantity, p1.l_qnt, p1.flat_rate, p1.pur_price AS price, p1.discount, p1.mrp";
    sql += " FROM bpurch1 p1";
    const Keyed<PurchaseBill> bills =
        with_purchases ? Keyed<PurchaseBill>(
                             build.year.db,
                             "SELECT b.pno AS number, b.ledcode, b.invno AS doc_no, " +
                                 build.of_purchase_header("b", "a", "invrcvdt") + " AS date, " +
                                 build.of_purchase_header("b", "a", "inv_stat") + " AS status, b.inv_type, " +
                                 build.of_purchase_header("b", "a", "br_code") + " AS br_code FROM " +
                                 build.purchases() + " b" + build.side_a_header("b", "a"),
                             {}, &PurchaseBill::number)
                       : Keyed<PurchaseBill>();
    db::Where where;
    only_category(build, most_items, where, "p1.item_code");
    Keyed<DrawnBatch> batches;
    build.year.db.each<BatchLine>(
        sql + (where.sql.empty() ? "" : " WHERE " + where.sql), where.values,
        [&](const BatchLine& line) {
            if (!masters.item(line.item_code))
                return;
            batches.add(line.key, DrawnBatch{line.batch, line.exp_dt, masters.maker(line.mfg_code)});
            if (with_purchases)
                add_purchase(build, masters, bills, line, read);
        },
        db::Transfer::Text);
    batches.index();
    return batches;
}

/// A sale line's draws summed, with the batch of the first that has one.
struct DrawnSum {
    Decimal drawn;
    int first_batch = 0;
};

/// One draw of a sale line.
struct DrawKey {
    int s_rec_no = 0, p_rec_no = 0;
    Decimal quantity;
};
DB_ROW(DrawKey, s_rec_no, p_rec_no, quantity)

/// The sums of the sale lines' draws, by line key: in a table by key when the keys are as dense as they are
/// numbered, else in a map.
class DrawnSums {
public:
    explicit DrawnSums(int largest_key) {
        constexpr int most_direct = 20'000'000;
        if (largest_key >= 0 && largest_key <= most_direct)
            direct_.resize(static_cast<std::size_t>(largest_key) + 1);
    }
    DrawnSum* at(int key) {
        if (!direct_.empty())
            return key >= 0 && static_cast<std::size_t>(key) < direct_.size() ? &direct_[key] : nullptr;
        return &mapped_[key];
    }
    const DrawnSum& of(int key) const {
        static const DrawnSum undrawn;
        if (!direct_.empty())
            return key >= 0 && static_cast<std::size_t>(key) < direct_.size() ? direct_[key] : undrawn;
        const auto found = mapped_.find(key);
        return found == mapped_.end() ? undrawn : found->second;
    }

private:
    std::vector<DrawnSum> direct_;
    std::unordered_map<int, DrawnSum> mapped_;
};

/// Each sale line's draws summed, with the batch of its earliest draw that has one. The draws come in the
/// order in which they were made, which is the order in which they are stored, so that they are read in one
/// pass without a search; the server adding them by line would look each up. Draws of lines outside the
/// category may be among them. Read on a connection of its own, `db`, while the masters, the batches and the
/// bills are read on the report's.
DrawnSums category_draws(const Build& build, db::Connection& db, bool most_items, int largest_key) {
    db::Where where{"c3.rec_type = 'S'"};
    std::string lines = " FROM c_order3 c3";
    if (!most_items) {
        lines += " JOIN bsales1 s1 ON s1.s_rec_no = c3.s_rec_no";
        only_category(build, most_items, where, "s1.item_code");
    }
    DrawnSums draws(largest_key);
    db.each<DrawKey>(
        "SELECT c3.s_rec_no, c3.p_rec_no, c3.quantity" + lines + " WHERE " + where.sql +
            " ORDER BY c3.auto_id",
        where.values,
        [&](const DrawKey& draw) {
            DrawnSum* line = draws.at(draw.s_rec_no);
            if (!line)
                return;
            line->drawn += draw.quantity;
            if (line->first_batch == 0)
                line->first_batch = draw.p_rec_no;
        },
        db::Transfer::Text);
    return draws;
}

/// What a sale line takes from its bill.
struct SaleBill {
    int number = 0, header_ledcode = 0;
    QString doc_name, doc_no;
    QDate date;
    char status = ' ', sale_type = ' ';
    QString key;                      ///< the bill's document key, which its lines share
    const PartyName* party = nullptr; ///< its account, if it has one
    bool counter = false;             ///< a counter customer, named by the bill's remark
    QString name, address, name_addr; ///< a counter customer's
    bool numbered = false;            ///< it has a bill number
    int bill_val = 0;                 ///< by which its rows stand within a day
};
DB_ROW(SaleBill, number, header_ledcode, doc_name, doc_no, date, status, sale_type)

/// A billed sale line. Its amounts kept as texts are read as their leading numbers.
struct SaleLine {
    int number = 0, key = 0, item_code = 0, boxsize = 0;
    QString batch, exp_dt, casesize;
    char not_ef_stk = ' ';
    Decimal quantity, mrp, prd_amt, disc_per_amt, scm_amt, cst_amt, taxes_less_discount;
};
DB_ROW(SaleLine, number, key, item_code, boxsize, batch, exp_dt, casesize, not_ef_stk, quantity, mrp, prd_amt,
       disc_per_amt, scm_amt, cst_amt, taxes_less_discount)

Keyed<SaleBill> sale_bills(const Build& build, Masters& masters) {
    db::Connection& db = build.year.db;
    const bool with_doctor = build.type() == ReportType::PrescriptionRegister;
    // A bill stands on the day and branch of its header on side A, as the rebuild drew its lines and the
    // ledger lists them, where another program redated or moved that header alone.
    const auto of_header = [&](const std::string& column) { return build.of_sale_header("h", "a", column); };
    db::Where where{"h.sale_type <> 'C'"};
    build.only_branch(where, of_header("br_code"));
    Keyed<SaleBill> bills(
        db,
        "SELECT h.order_no AS number, h.ledcode AS header_ledcode, " +
            std::string(with_doctor
                            ? "(SELECT d.ledname FROM oth_info o JOIN led_dbf d ON d.ledcode = o.data_code "
                              "WHERE o.ent_type = 'SLRF' AND o.src_rec_no = h.order_no LIMIT 1)"
                            : "''") +
            " AS doc_name, h.bill_no AS doc_no, " + of_header("date") +
            " AS date, h.bil_status AS status, h.sale_type FROM bsales h" + build.side_a_sale("h", "a") +
            " WHERE " + where.sql,
        where.values, &SaleBill::number);
    const Keyed<Remark> remarks(
        db, "SELECT s_no, narration FROM narration WHERE ent_type = 'SP' ORDER BY auto_id", {},
        &Remark::s_no);
    Movement sale;
    sale.tran_nat = "Sale";
    for (auto& [number, bill] : bills.rows()) {
        bill.key = sale_key(number);
        bill.party = masters.party(bill.header_ledcode);
        bill.counter = !bill.party || bill.party->ledcode < 0;
        if (bill.counter) {
            const Remark* remark = remarks.find(number);
            const QString narration = remark ? remark->narration : QString();
            bill.name = narration.left(50).trimmed();
            bill.address = narration.mid(50, 50).trimmed();
            bill.name_addr = name_and_address(bill.name, bill.address);
        }
        bill.numbered = !is_blank(bill.doc_no);
        sale.doc_no = bill.numbered ? bill.doc_no : "S.No.";
        bill.bill_val = bill_value_of(sale);
    }
    return bills;
}

/// The sale lines that the category may have: the largest key of them all, and at most how many.
struct SaleKeys {
    int largest = 0, count = 0;
};

SaleKeys sale_keys(const Build& build, bool most_items) {
    const int largest_key = build.year.db.value<int>("SELECT IFNULL(MAX(s_rec_no), 0) FROM bsales1");
    // No sale line has a key above the largest, and pages reserved but not used cost nothing; the lines of a
    // category of few items are counted, which their index makes cheap.
    db::Where counted;
    only_category(build, most_items, counted, "s1.item_code");
    const int sales = most_items
                          ? largest_key
                          : build.year.db.value<int>("SELECT COUNT(*) FROM bsales1 s1 WHERE " + counted.sql,
                                                     counted.values);
    return {largest_key, std::max(sales, 0)};
}

/// At most how many purchase rows the category may have: no batch line has a key above the largest, and the
/// lines of a category of few items are counted.
std::size_t purchases_at_most(const Build& build, bool most_items) {
    if (build.request.sale_purchase == SalePurchase::SaleOnly)
        return 0;
    db::Where counted;
    only_category(build, most_items, counted, "p1.item_code");
    return static_cast<std::size_t>(
        std::max(most_items ? build.year.db.value<int>("SELECT IFNULL(MAX(p_rec_no), 0) FROM bpurch1")
                            : build.year.db.value<int>("SELECT COUNT(*) FROM bpurch1 p1 WHERE " + counted.sql,
                                                       counted.values),
                 0));
}

/// The statement of the sale lines that the category may have, with its values.
std::pair<std::string, db::Values> category_sale_lines_query(const Build& build, bool most_items) {
    // No view, print or sheet of these reports shows a sale's rate, discount or deal, so they are not read.
    const std::string casesize = build.units.choice == QuantityOn::Third ? "s1.casesize3" : "s1.casesize";
    db::Where where;
    only_category(build, most_items, where, "s1.item_code");
    return {
        "SELECT s1.order_no AS number, s1.s_rec_no AS `key`, s1.item_code, s1.boxsize, s1.batch, s1.exp_dt, " +
            casesize +
            " AS casesize, s1.not_ef_stk, s1.quantity, s1.mrp, s1.prd_amt, s1.disc_per_amt, s1.scm_amt, "
            "s1.cst_amt, " +
            taxes_less_discount("s1") + " AS taxes_less_discount FROM bsales1 s1" +
            (where.sql.empty() ? "" : " WHERE " + where.sql),
        where.values};
}

/// The sale lines that the category may have, read whole on a connection of their own, `db`, while the rest
/// is read on the report's, as the draws are.
std::vector<SaleLine> category_sale_lines(const Build& build, db::Connection& db, bool most_items,
                                          std::size_t at_most) {
    constexpr std::size_t most_reserved = 1'500'000;
    std::vector<SaleLine> lines;
    lines.reserve(std::min(at_most, most_reserved));
    const auto [sql, values] = category_sale_lines_query(build, most_items);
    db.each<SaleLine>(
        sql, values, [&](SaleLine& line) { lines.push_back(std::move(line)); }, db::Transfer::Text);
    return lines;
}

/// The sale rows, from the lines read apart beforehand where there are such, else as the lines are read.
void chk_category_sales(const Build& build, Masters& masters, bool most_items, std::future<DrawnSums>& drawn,
                        std::future<std::vector<SaleLine>>* read_apart, const Keyed<DrawnBatch>& batches,
                        const Keyed<SaleBill>& bills, InBalanceOrder& read) {
    const DrawnSums draws = drawn.get();
    read.expect_sales();
    const auto take = [&](const SaleLine& line) {
        const ItemName* item = masters.item(line.item_code);
        if (!item)
            return; // an item of another category
        const SaleBill* found = bills.find(line.number);
        if (!found)
            return; // a counter bill, or a bill of another branch
        const SaleBill& bill = *found;
        const DrawnSum& drawn = draws.of(line.key);
        const bool loose = counts_loose(static_cast<SaleType>(bill.sale_type));
        const Decimal in_unit = build.units.convert(drawn.drawn, masters.texts.case_size(line.casesize));
        const Decimal quantity = (loose ? in_unit / or_one(Decimal(line.boxsize)) : in_unit).round(3);
        if (quantity == 0)
            return;

        static const QString sale = "Sale", sale_number = "S.No.", estimate_number = "S.No.(E)";
        const QString* batch_text = &line.batch;
        const QString* expiry = &line.exp_dt;
        const QString* maker = &item->company;
        if (const DrawnBatch* batch = drawn.first_batch != 0 ? batches.find(drawn.first_batch) : nullptr) {
            if (is_blank(line.batch)) {
                batch_text = &batch->batch;
                expiry = &batch->exp_dt;
            }
            if (!is_blank(batch->mfg_name))
                maker = &batch->mfg_name;
        }
        static const QString none;
        const PartyName* party = bill.party;
        const bool no_batch = drawn.first_batch == 0;
        const Decimal net =
            net_value(line.prd_amt, line.disc_per_amt, line.scm_amt, line.cst_amt, line.taxes_less_discount);
        // Made whole at once, as its fields stand, rather than filled in one by one: a large category has
        // many.
        read.add_sale(bill.date, nature::issue, bill.bill_val, line.key, [&] {
            return Movement{
                .item_code = line.item_code,
                .ledname = bill.counter ? bill.name : party->ledname,
                .ledcode = bill.header_ledcode,
                .address = bill.counter ? bill.address : party->address1,
                .city_name = party ? party->city_name : none,
                .dlno = party ? party->dlno : none,
                .tdate = bill.date,
                .cancelled = bill.status == 'X',
                .src_rec = bill.key,
                .doc_no = bill.numbered                        ? bill.doc_no
                          : no_batch || line.not_ef_stk == 'Y' ? estimate_number
                                                               : sale_number,
                .tran_nat = sale,
                .nature = nature::issue,
                .tran_type = 2,
                .batch = trimmed(*batch_text),
                .exp_dt = masters.texts.expiry(*expiry),
                .iss_qty = quantity,
                // A line drawn whole carries its whole value.
                .amount =
                    drawn.drawn == line.quantity ? net : divided_or_zero(net * drawn.drawn, line.quantity),
                .p_rec_no = drawn.first_batch,
                .eff_stock = line.not_ef_stk != 'Y' && (!no_batch || build.estimates_count()),
                .mrp = line.mrp,
                .item_name = item->item_name,
                .mfg_name = *maker,
                .doc_name = bill.doc_name,
                .quantity = quantity,
                .name_addr = bill.counter ? bill.name_addr : party->name_addr,
                .bill_val = bill.bill_val,
            };
        });
    };
    if (read_apart) {
        for (const SaleLine& line : read_apart->get())
            take(line);
        return;
    }
    const auto [sql, values] = category_sale_lines_query(build, most_items);
    build.year.db.each<SaleLine>(sql, values, take, db::Transfer::Text);
}

} // namespace

// The batch lines, the draws and the sale lines of a large category are many rows of numbers and short texts,
// which travel as text (`db::Transfer::Text`): the client then reads each where it arrives.
void get_category_rows(const Build& build, std::vector<Movement>& rows) {
    const bool with_sales = build.request.sale_purchase != SalePurchase::PurchaseOnly;
    const bool most_items = holds_most_items(build);
    const SaleKeys sales = with_sales ? sale_keys(build, most_items) : SaleKeys{};
    // The draws are read on a connection of their own, which sees only what is committed; where the report's
    // connection may hold work of an open transaction, they are read on it, after the rest. A snapshot holds
    // none: the reader, begun just after it, sees what the report sees but for work committed in between.
    db::Connection& db = build.year.db;
    const bool apart = !db.may_hold_work();
    std::future<DrawnSums> draws;
    if (with_sales)
        draws = std::async(apart ? std::launch::async : std::launch::deferred, [&] {
            if (!apart)
                return category_draws(build, db, most_items, sales.largest);
            db::Connection reader(db.endpoint(), db.database());
            return category_draws(build, reader, most_items, sales.largest);
        });
    // So are the sale lines, which the rows are then made of.
    std::future<std::vector<SaleLine>> lines;
    if (with_sales && apart)
        lines = std::async(std::launch::async, [&] {
            db::Connection reader(db.endpoint(), db.database());
            return category_sale_lines(build, reader, most_items, static_cast<std::size_t>(sales.count));
        });
    InBalanceOrder read(rows);
    read.expect(purchases_at_most(build, most_items), static_cast<std::size_t>(sales.count));
    Masters masters = read_masters(build);
    const Keyed<DrawnBatch> batches = chk_category_batches(build, masters, most_items, read);
    if (with_sales)
        chk_category_sales(build, masters, most_items, draws, apart ? &lines : nullptr, batches,
                           sale_bills(build, masters), read);
    else
        read.expect_sales();
    read.finish();
}

} // namespace goods_ledger

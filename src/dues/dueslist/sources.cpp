#include "core/text.h"
#include "db/row.h"
#include "dues/dueslist/dues.h"
#include "dues/dueslist/run_dates.h"
#include "posting/adjustment/adjustment.h"
#include "posting/adjustment/settlements.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/return_value.h"
#include "posting/returns.h"
#include "posting/sales.h"
#include "posting/scope.h"
#include "session/sale_due.h"
#include "session/side_tables.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <unordered_set>

// Each source is read once for all the parties of a run, in date order, and its entries are appended to
// their party's lists in the order in which a day's entries stand: openings, sales with their settlements,
// purchases, vouchers, card payments, receipts, payments, returns and notes, notes against the party.

namespace dues {
namespace {

struct OpeningBill {
    int o_rec_no = 0;
    int ledcode = 0;
    QString bill_no{};
    QDate inv_date{};
    QDate due_date{};
    Decimal amount{};
    char nature = ' ';
};
DB_ROW(OpeningBill, o_rec_no, ledcode, bill_no, inv_date, due_date, amount, nature)

struct SaleBill {
    int order_no = 0;
    int ledcode = 0;
    QDate date{};
    QDate due_on{};
    QString bill_no{};
    QString challan_no{};
    int s_no = 0;
    Decimal cash{};
    char rounded = ' ';
    char is_gst = ' ';
    Decimal tcs_amt{};
};
DB_ROW(SaleBill, order_no, ledcode, date, due_on, bill_no, challan_no, s_no, cash, rounded, is_gst, tcs_amt)

/// The figures of a sale line. Those kept as text are read as the numbers that they begin with; the server
/// adds up those kept as numbers.
struct SaleLine {
    int order_no = 0;
    Decimal prd_amt{};
    Decimal disc_per_amt{};
    Decimal scm_amt{};
    Decimal ad_chr_per_u{};
    Decimal tot_qnt{};
    Decimal oth_chr_am{};
    Decimal cst_amt{};
    Decimal numbers{}; ///< the tax, less the discount amount, with the IGST of a GST sale
};
DB_ROW(SaleLine, order_no, prd_amt, disc_per_amt, scm_amt, ad_chr_per_u, tot_qnt, oth_chr_am, cst_amt,
       numbers)

/// A line of a return kept inside a sale, or of a note; a return without lines gives one empty line.
struct ReturnLine {
    int order_no = 0;
    int return_no = 0;
    int rt_rec_no = 0;
    char with_bill = ' ';
    char is_gst = ' ';
    QString prd_amt{};
    Decimal vat_amt{};
    QString disc_per_amt{};
    Decimal disc_amt{};
    QString scm_amt{};
    QString cst_amt{};
    Decimal igst_amt{};
};
DB_ROW(ReturnLine, order_no, return_no, rt_rec_no, with_bill, is_gst, prd_amt, vat_amt, disc_per_amt,
       disc_amt, scm_amt, cst_amt, igst_amt)

struct Charge {
    int src_rec_no = 0;
    QString ent_type{};
    Decimal owed{}; ///< what it adds to what the party owes, before its sign
};
DB_ROW(Charge, src_rec_no, ent_type, owed)

struct SaleSum {
    int order_no = 0;
    Decimal amount{};
};
DB_ROW(SaleSum, order_no, amount)

struct PartySum {
    int ledcode = 0;
    Decimal amount{};
};
DB_ROW(PartySum, ledcode, amount)

/// A purchase, or a line of the voucher that books it.
struct Purchase {
    int vno = 0;
    int ledcode = 0;
    QString invno{};
    QDate invrcvdt{}; ///< of a line, its own date
    QDate due_date{};
    Decimal amount{};
    char cr_dr = 'C';
};
DB_ROW(Purchase, vno, ledcode, invno, invrcvdt, due_date, amount, cr_dr)

struct VoucherLine {
    int ledcode = 0;
    QDate date{};
    QDate sec_date{};
    char dt_type = ' ';
    char cr_dr = ' ';
    Decimal amount{};
    QString ref{};
};
DB_ROW(VoucherLine, ledcode, date, sec_date, dt_type, cr_dr, amount, ref)

struct Card {
    int order_no = 0;
    int ledcode = 0;
    QDate date{};
    Decimal amount{};
};
DB_ROW(Card, order_no, ledcode, date, amount)

/// A payment or receipt of a party.
struct Draft {
    int ledcode = 0;
    QDate date{};
    Decimal amount{};
    bool carried = false; ///< a copy that the carry brought over from the year before
};
DB_ROW(Draft, ledcode, date, amount, carried)

struct Note {
    int return_no = 0;
    int ledcode = 0;
    char salepur = ' ';
    int credit_nt = 0;
    QDate date{};
    Decimal amount{};
    Decimal add_less{};
    Decimal rnd_amt{};
    Decimal tcs_amt{};
    QString ref_no{};
    QDate cn_date{};
    /// A sale or purchase return credited, or a note written, before the year that the carry did not copy:
    /// it counts like a bill of those days, whatever the party's opening.
    bool of_another_writer = false;
};
DB_ROW(Note, return_no, ledcode, salepur, credit_nt, date, amount, add_less, rnd_amt, tcs_amt, ref_no,
       cn_date, of_another_writer)

/// Whether a return of `r` is a sale or purchase return credited, or a note written, before the year (whose
/// first day is the value that goes with it) that the carry did not copy: it links each copy that it makes
/// to its original.
const std::string of_another_writer =
    "((r.salepur IN ('S', 'C', 'P', 'M') AND r.credit_nt = 1 AND r.cn_date <> '' OR r.salepur IN ('L', 'X') "
    "AND r.date <> '') AND IF(r.salepur IN ('L', 'X'), r.date, r.cn_date) < ? AND NOT EXISTS (SELECT 1 FROM "
    "l_y_file f WHERE f.ent_type = 'R1' AND f.curr_rec = r.return_no))";

/// A sale that its party owes for: neither cancelled nor a stock issue or replacement, which the books leave
/// out whole, with what was paid on them.
constexpr const char* owing_sale = "s.sale_type NOT IN ('I', 'P') AND s.bil_status <> 'X'";

/// Reads the sources of one run into the lists of its parties.
class Reader {
public:
    Reader(const Year& year, const DuesCriteria& criteria, const std::vector<DuesParty>& parties)
        : year_{year.db, year.settings, posting::book_side(year)}, criteria_(criteria),
          dates_(run_dates(year.settings, criteria)), parties_(parties), lists_(parties.size()),
          opening_(parties.size()) {
        for (std::size_t i = 0; i < parties.size(); ++i)
            place_[parties[i].ledcode] = i;
        codes_ = db::list(std::views::keys(place_));
    }

    std::vector<PartyLists> read() {
        if (parties_.empty())
            return {};
        if (dates_.period)
            add_period_openings();
        add_openings();
        add_sales();
        add_earlier_sales();
        add_purchases();
        add_vouchers();
        add_cards();
        add_job_cards();
        add_drafts();
        add_returns();
        add_notes_against();
        if (dates_.period)
            set_period_openings();
        for (PartyLists& lists : lists_) {
            std::ranges::stable_sort(lists.debits, {}, &DuesEntry::date);
            std::ranges::stable_sort(lists.credits, {}, &DuesEntry::date);
        }
        return std::move(lists_);
    }

private:
    /// Whether a party is settled bill by bill in this run: only a salesman's own bills are.
    bool bill_wise(std::size_t i) const {
        return criteria_.salesman_bills && parties_[i].balmthd == balancing::bill_by_bill;
    }

    /// The condition that a date column lies on or before the first date, or within the period.
    std::string in_run(const std::string& column, db::Values& values) const {
        if (dates_.period) {
            values.insert(values.end(), {dates_.from, dates_.last});
            return column + " BETWEEN ? AND ?";
        }
        values.push_back(dates_.last);
        return column + " <= ?";
    }

    /// The condition that a document of date column `dated` counts in a run by due date: it is in the books
    /// by the run's last day, as by bill date, and is due. A due date of its own (`due`, which may be empty)
    /// must fall on or before the day that a sale must be due by, or within the period; one that is empty
    /// or the document's own day makes it due as that day counts, one after the year on the year's last day.
    std::string due_in_run(const std::string& due, const std::string& dated, db::Values& values) const {
        const std::string on_its_day = "(" + due + " = '' OR " + due + " = " + dated + ")";
        values.push_back(dates_.last);
        if (!dates_.period) {
            values.push_back(dates_.reference);
            return "(" + dated + " <= ? AND (" + on_its_day + " OR " + due + " <= ?))";
        }
        // A period lists what falls due within it, and what is dated within it or after though due before.
        values.insert(values.end(), {dates_.from, dates_.reference, dates_.from});
        return "(" + dated + " <= ? AND IF(" + on_its_day + ", " + dated + " >= ?, " + due +
               " <= ? AND GREATEST(" + due + ", " + dated + ") >= ?))";
    }

    /// The condition that a date column is empty or not before the year, whose first day is the value that
    /// goes with it.
    static std::string of_the_year(const std::string& column) {
        return "(" + column + " = '' OR " + column + " >= ?)";
    }

    /// Whether a document of a party posted on `day` is one of the party's items. One of the year before,
    /// such as a payment, note or return that the year's carry brings over to be settled here, is in the
    /// party's opening balance already; it stands as an item of its own only where that balance comes as the
    /// bills that it leaves open, which leave it out.
    bool counts_on(int ledcode, QDate day) const {
        return !day.isValid() || day >= year_.settings.inf.finyr || opened_by_bills_.contains(ledcode);
    }

    std::string before_run(const std::string& column, db::Values& values) const {
        values.push_back(dates_.from);
        return column + " < ?";
    }

    void debit(int ledcode, DuesEntry entry) {
        lists_[place_.at(ledcode)].debits.push_back(std::move(entry));
    }
    void credit(int ledcode, DuesEntry entry) {
        lists_[place_.at(ledcode)].credits.push_back(std::move(entry));
    }

    static DuesEntry entry(QDate date, Decimal amount, QString bill_no = {}, QDate due_date = {}) {
        return {.date = date,
                .amount = amount,
                .due_date = due_date,
                .bill_date = date,
                .bill_amt = amount,
                .bill_no = std::move(bill_no)};
    }

    static DuesEntry opening_entry(DuesEntry entry) {
        entry.opening = true;
        return entry;
    }

    void add_period_openings() {
        const QDate day_before = year_.settings.inf.finyr.addDays(-1);
        for (PartyLists& lists : lists_) {
            lists.debits.push_back(
                {.date = day_before, .due_date = day_before, .bill_date = day_before, .bill_no = "Opening"});
            lists.credits.push_back({.date = day_before});
        }
    }

    void add_openings() {
        std::vector<int> with_balance;
        for (std::size_t i = 0; i < parties_.size(); ++i) {
            // An opening of no side counts in no book; a salesman's own bills still take what was set against
            // his opening bills of it, as the outstanding of his bills does.
            if (parties_[i].opbal == 0 ||
                (!opening_side(parties_[i].opbalnat) && (!bill_wise(i) || dates_.period)))
                continue;
            if (dates_.period)
                opening_[i] += opening_as_debit(parties_[i].opbal, parties_[i].opbalnat);
            else
                with_balance.push_back(parties_[i].ledcode);
        }
        if (with_balance.empty())
            return;
        std::string sql =
            "SELECT o_rec_no, ledcode, bill_no, inv_date, due_date, amount, nature FROM op_date "
            "WHERE ledcode IN (?)";
        db::Values values{db::list(with_balance)};
        if (criteria_.salesman_bills) {
            sql += " AND rep_code = ?";
            values.push_back(*criteria_.salesman_bills);
        }
        std::map<int, std::vector<OpeningBill>> bills;
        for (OpeningBill& bill : year_.db.all<OpeningBill>(sql + " ORDER BY o_rec_no", values))
            bills[bill.ledcode].push_back(std::move(bill));
        const std::map<int, Decimal> settled = settlements('O', bills);
        // A salesman's own bills leave out the party's other items: each of his bills in her debit is
        // followed by what it set against her items on the other side itself by the run's last day, and one
        // in her credit stands by what it has not used by then, as the outstanding of his bills takes them,
        // where the whole list has those items whole beside it.
        std::map<int, Decimal> used;
        std::map<int, Decimal> used_in_credit;
        if (criteria_.salesman_bills) {
            std::vector<int> billed;
            for (const auto& [ledcode, kept] : bills)
                if (bill_wise(place_.at(ledcode)))
                    billed.push_back(ledcode);
            if (!billed.empty()) {
                used = posting::settled_by_openings(year_.db, billed, dates_.last, false, /*advances=*/false);
                // What one in her credit set against a bill dated after the day stands on account until then.
                used_in_credit =
                    posting::settled_by_openings(year_.db, billed, dates_.last, true, /*advances=*/false);
            }
        }
        // A salesman's own bills leave out the opening bills of others; the whole balance stands in only for
        // a party that keeps no opening bills at all.
        std::set<int> with_bills;
        if (criteria_.salesman_bills)
            for (const int ledcode : year_.db.all<int>(
                     "SELECT DISTINCT ledcode FROM op_date WHERE ledcode IN (?)", {db::list(with_balance)}))
                with_bills.insert(ledcode);
        std::vector<int> balances;
        for (const int ledcode : with_balance)
            if (bill_wise(place_.at(ledcode)) && !with_bills.contains(ledcode) && !bills.contains(ledcode))
                balances.push_back(ledcode);
        const std::map<int, Decimal> balances_settled = settled_items('L', balances);
        std::vector<int> billed_parties;
        for (const auto& [ledcode, kept] : bills)
            billed_parties.push_back(ledcode);
        // The year's carry makes a party's opening of its bills and the documents that it brought over
        // beside them, which stand in the list by what they leave open.
        const std::map<int, Decimal> carried = posting::carried_beside_openings(year_, billed_parties);
        for (int ledcode : with_balance) {
            const std::size_t i = place_.at(ledcode);
            const DuesParty& party = parties_[i];
            if (with_bills.contains(ledcode) && !bills.contains(ledcode))
                continue;
            const bool counts = opening_side(party.opbalnat).has_value();
            if (!bills.contains(ledcode)) {
                const QDate day_before = year_.settings.inf.finyr.addDays(-1);
                if (party.opbalnat == credit_side) {
                    credit(ledcode, entry(day_before, party.opbal, {}, day_before));
                    if (bill_wise(i))
                        add_settlement(ledcode, balances_settled, ledcode, true);
                } else {
                    if (counts)
                        debit(ledcode, entry(day_before, party.opbal, "Opening", day_before));
                    // Settled bill by bill, a balance owed is followed by what was set against it, as a bill
                    // is.
                    if (bill_wise(i))
                        add_settlement(ledcode, balances_settled, ledcode);
                }
                continue;
            }
            if (counts)
                opened_by_bills_.insert(ledcode);
            for (const OpeningBill& bill : bills[ledcode]) {
                const char nature = bill.nature == ' ' ? party.opbalnat : bill.nature;
                const QDate due = bill.due_date.isValid() ? bill.due_date : bill.inv_date;
                if (counts && nature == credit_side) {
                    // One in her credit stands by what it has not used: what it set against her bills comes
                    // off them as their settlements do.
                    const auto spent = used_in_credit.find(bill.o_rec_no);
                    const Decimal left =
                        bill.amount - (spent == used_in_credit.end() ? Decimal() : spent->second);
                    credit(ledcode, opening_entry(entry(bill.inv_date, left, {}, due)));
                } else if (counts) {
                    debit(ledcode,
                          opening_entry(entry(bill.inv_date, bill.amount,
                                              is_blank(bill.bill_no) ? "Opening" : bill.bill_no, due)));
                } else if (nature == credit_side) {
                    // Of an opening of no side, one in her credit counts nothing, but what it set against her
                    // bills still comes off them: it stands against her by that much, as her ledger holds
                    // those bills whole.
                    add_settlement(ledcode, used_in_credit, bill.o_rec_no, /*in_credit=*/true);
                }
                if (bill_wise(i))
                    add_settlement(ledcode, settled, bill.o_rec_no, nature == credit_side);
                if (nature != credit_side)
                    add_settlement(ledcode, used, bill.o_rec_no);
            }
            // What the bills leave of the opening stands beside them: the bill detail lets the clerk go on
            // with bills short of the balance, and the ledger holds it whole. A salesman's own bills take
            // the bills alone.
            if (!counts || criteria_.salesman_bills || carried.contains(ledcode))
                continue;
            Decimal billed;
            for (const OpeningBill& bill : bills[ledcode]) {
                const char nature = bill.nature == ' ' ? party.opbalnat : bill.nature;
                billed += nature == credit_side ? -bill.amount : bill.amount;
            }
            const Decimal rest = opening_as_debit(party.opbal, party.opbalnat) - billed;
            const QDate day_before = year_.settings.inf.finyr.addDays(-1);
            if (rest > 0)
                debit(ledcode, entry(day_before, rest, "Opening", day_before));
            else if (rest < 0)
                credit(ledcode, entry(day_before, -rest, {}, day_before));
        }
    }

    /// What the live splits set against each of the given items of a kind, for a salesman's own bills.
    template <class Items>
    std::map<int, Decimal> settlements(char kind, const Items& by_party) {
        std::vector<int> numbers;
        for (const auto& [ledcode, items] : by_party)
            if (bill_wise(place_.at(ledcode)))
                for (const auto& item : items) {
                    if constexpr (requires { item.o_rec_no; })
                        numbers.push_back(item.o_rec_no);
                    else
                        numbers.push_back(item.order_no);
                }
        return settled_items(kind, numbers);
    }

    /// What the live splits made by the run's last day set against each of the given items of a kind: a split
    /// counts from the day of the document that made it, as the outstanding as on a day takes it.
    std::map<int, Decimal> settled_items(char kind, const std::vector<int>& numbers) {
        std::map<int, Decimal> sums;
        if (numbers.empty())
            return sums;
        if (!splits_read_) {
            std::vector<int> codes;
            for (std::size_t i = 0; i < parties_.size(); ++i)
                if (bill_wise(i))
                    codes.push_back(parties_[i].ledcode);
            using posting::ItemKind;
            // Given no party, the splits would be read for all of them.
            if (!codes.empty()) {
                std::vector<posting::SettlingSplit> splits = posting::settling_splits(
                    year_.db, {ItemKind::sale, ItemKind::opening_bill, ItemKind::opening_balance}, codes);
                posting::drop_splits_of_purchases_off_side(year_.db, year_.side, splits);
                settled_ = posting::settled_on(splits, dates_.last);
            }
            splits_read_ = true;
        }
        for (const int number : numbers)
            if (const auto found = settled_.find({static_cast<posting::ItemKind>(kind), number});
                found != settled_.end())
                sums[number] = found->second;
        return sums;
    }

    /// What was set against an item follows it on the other side: a credit after a bill owed, a debit after
    /// an advance bill or balance in the party's credit (`in_credit`), which money paid to the party takes.
    void add_settlement(int ledcode, const std::map<int, Decimal>& settled, int number,
                        bool in_credit = false) {
        const auto found = settled.find(number);
        if (found == settled.end())
            return;
        const QDate year_end = year_.settings.inf.finyr1;
        DuesEntry set{.date = year_end,
                      .amount = found->second,
                      .due_date = year_end,
                      .bill_date = year_end,
                      .bill_amt = found->second};
        if (in_credit)
            debit(ledcode, std::move(set));
        else
            credit(ledcode, std::move(set));
    }

    /// Whether the run is of a period by due date, whose opening takes a sale before the period only where it
    /// fell due before it, and which lists one that falls due within it.
    bool period_by_due() const { return dates_.period && criteria_.report_on == ReportOn::DueDate; }

    /// The sale bills of the run, and the values that go with the query: in a period by due date, those
    /// before it too; without `within_grace`, those of the grace's days as well.
    std::string sales_where(db::Values& values, bool within_grace = true) const {
        std::string where = "s.ledcode IN (?) AND " + std::string(owing_sale) + " AND ";
        values.push_back(codes_);
        if (period_by_due()) {
            where += "s.date <= ?";
            values.push_back(dates_.last);
        } else if (dates_.period)
            where += in_run("s.date", values);
        else {
            where += "s.date <= ?";
            values.push_back(criteria_.grace == 0 || !within_grace ? dates_.last
                                                                   : dates_.from.addDays(-criteria_.grace));
        }
        if (criteria_.salesman_bills) {
            where += " AND EXISTS (SELECT 1 FROM oth_info o WHERE o.ent_type = 'SLMR' AND o.data_code = ? "
                     "AND o.src_rec_no = s.order_no)";
            values.push_back(*criteria_.salesman_bills);
        }
        return where;
    }

    /// What the lines of the run's sales come to, by sale. `bills` is how many sales the run lists.
    std::map<int, Decimal> sale_amounts(std::size_t bills) const {
        const std::string table = sale_table(year_.side);
        // Found through the sale number's index, each line costs a second look-up by its key. When the run
        // lists most of the side's sales, one pass over all the lines, each joined to its sale, is cheaper;
        // the server does not see that for itself, so the join is then ordered for it. The span of the sale
        // numbers, read from the key at once, stands in for the count of sales, which it never falls below.
        const std::int64_t span = year_.db.value<std::int64_t>(
            "SELECT COALESCE(MAX(order_no) - MIN(order_no) + 1, 0) FROM " + table);
        const bool most = static_cast<std::int64_t>(bills) * 2 > span;
        const std::string lines = most ? table + "1 l STRAIGHT_JOIN " : table + "1 l JOIN ";
        std::map<int, Decimal> base;
        db::Values values;
        const std::string where = sales_where(values);
        auto last = base.end();
        year_.db.each<SaleLine>(
            "SELECT l.order_no, l.prd_amt, l.disc_per_amt, l.scm_amt, l.ad_chr_per_u, l.tot_qnt, l.oth_chr_am, "
            "IF(s.is_gst = 'Y', l.cst_amt, '') AS cst_amt, "
            "l.vat_amt - l.disc_amt + IF(s.is_gst = 'Y', l.igst_amt, 0) AS numbers FROM " +
                lines + table + " s ON s.order_no = l.order_no WHERE " + where,
            values, [&](const SaleLine& line) {
                // A sale's lines mostly come one after another.
                if (last == base.end() || last->first != line.order_no)
                    last = base.try_emplace(line.order_no).first;
                last->second += line.prd_amt - line.disc_per_amt - line.scm_amt +
                                line.ad_chr_per_u * line.tot_qnt + line.oth_chr_am + line.cst_amt +
                                line.numbers;
            });
        return base;
    }

    /// The returns inside a sale: those deducted on the bill by their lines, and those credited apart as
    /// the books credit them, each rounded by its own flag, up to the last day of the run.
    struct KeptReturns {
        Decimal value{};
        Decimal apart{};
        std::vector<posting::ReturnApart> apart_ones{}; ///< those credited apart, each with its day
    };

    std::map<int, KeptReturns> kept_returns() const {
        db::Values values;
        const std::string where = sales_where(values);
        std::map<int, KeptReturns> kept;
        // A line whose stored discount already holds its amount off gives it back, so that it comes off once.
        db::Values held_values;
        const std::string held_where = sales_where(held_values);
        const std::unordered_set<int> holding = posting::discounts_holding_amount_off(
            year_,
            db::Where().add("r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no IN (SELECT s.order_no "
                            "FROM " +
                                sale_table(year_.side) + " s WHERE " + held_where + ")",
                            held_values));
        year_.db.each<ReturnLine>(
            "SELECT r.order_no, r.return_no, l.rt_rec_no, r.with_bill, r.is_gst, l.prd_amt, l.vat_amt, "
            "l.disc_per_amt, l.disc_amt, l.scm_amt, l.cst_amt, l.igst_amt FROM return1 r JOIN " +
                sale_table(year_.side) +
                " s ON s.order_no = r.order_no LEFT JOIN return2 l ON l.return_no = r.return_no "
                "WHERE r.salepur = 'J' AND r.with_bill = 'Y' AND r.status <> 'X' AND " +
                where + " ORDER BY r.order_no, r.return_no",
            values, [&](const ReturnLine& line) {
                KeptReturns& sale = kept[line.order_no];
                // The goods come back at what the bill's lines charge for them: less their scheme, as the
                // party's ledger and the trial balance take them back.
                sale.value += leading_number(line.prd_amt) + line.vat_amt -
                              leading_number(line.disc_per_amt) - line.disc_amt -
                              leading_number(line.scm_amt);
                if (holding.contains(line.rt_rec_no))
                    sale.value += line.disc_amt;
                if (line.is_gst == 'Y')
                    sale.value += leading_number(line.cst_amt) + line.igst_amt;
            });
        db::Values apart_values;
        const std::string apart_where = sales_where(apart_values);
        db::Where apart;
        apart.add("r.with_bill <> 'Y' AND r.order_no IN (SELECT s.order_no FROM " + sale_table(year_.side) +
                      " s WHERE s.ledcode = r.ledcode AND " + apart_where + ")",
                  apart_values);
        // Credited on its own day, it comes off the bill only in a run that reaches that day.
        apart.add("r.date <= ?", {dates_.last});
        for (posting::ReturnApart& back : posting::returns_apart_from_bills(year_, apart)) {
            KeptReturns& sale = kept[back.order_no];
            sale.apart += back.credited;
            sale.apart_ones.push_back(std::move(back));
        }
        return kept;
    }

    std::map<int, Decimal> other_charges() const {
        db::Values values;
        const std::string where = sales_where(values);
        std::map<int, Decimal> charges;
        year_.db.each<Charge>(
            "SELECT o.src_rec_no, o.ent_type, " +
                posting::owed_for_sale_charge("o", year_.settings.oth.oth_charge_in_sl_aceff == '1') +
                " AS owed FROM oth_info o JOIN " + sale_table(year_.side) +
                " s ON s.order_no = o.src_rec_no WHERE o.src_type = 'S' AND o.ent_type IN ('+', '-') AND " +
                where,
            values, [&](const Charge& charge) {
                charges[charge.src_rec_no] += charge.ent_type == "+" ? charge.owed : -charge.owed;
            });
        return charges;
    }

    /// What the party owes for a bill: its lines, charges and TCS, less the returns kept inside it. A return
    /// printed under the bill but credited apart comes off at what the books credit, rounded (or not) by its
    /// own flag rather than the bill's, as the bill's print takes it off.
    Decimal sale_amount(const SaleBill& sale, Decimal base, Decimal charges, const KeptReturns& kept) const {
        const Decimal amount = base + sale.tcs_amt + charges - kept.value;
        return (sale.rounded == 'Y' ? posting::rounded_bill(year_, amount) : amount) - kept.apart;
    }

    void add_sales() {
        db::Values values;
        const std::string where = sales_where(values);
        std::map<int, std::vector<SaleBill>> sales;
        year_.db.each<SaleBill>(
            "SELECT s.order_no, s.ledcode, s.date, s.due_on, s.bill_no, s.challan_no, s.s_no, "
            "s.cash, s.rounded, s.is_gst, s.tcs_amt FROM " +
                sale_table(year_.side) + " s WHERE " + where + " ORDER BY s.date, s.order_no",
            values, [&](SaleBill& sale) { sales[sale.ledcode].push_back(std::move(sale)); });
        if (sales.empty())
            return;
        std::size_t bills = 0;
        for (const auto& [ledcode, party_bills] : sales)
            bills += party_bills.size();
        const std::map<int, Decimal> base = sale_amounts(bills);
        const std::map<int, KeptReturns> kept = kept_returns();
        const std::map<int, Decimal> charges = other_charges();
        const std::map<int, Decimal> settled = settlements('S', sales);
        const std::map<int, Decimal> by_card = cards_on_own_bills();
        const auto of = [](const auto& map, int key) {
            const auto found = map.find(key);
            return found == map.end() ? typename std::decay_t<decltype(map)>::mapped_type{} : found->second;
        };
        for (const auto& [ledcode, bills] : sales) {
            const std::size_t i = place_.at(ledcode);
            const DuesParty& party = parties_[i];
            for (const SaleBill& sale : bills) {
                // A due date that is the bill's own day is none of its own, as the outstanding reads it: the
                // bill falls due after the party's credit days.
                const QDate due = sale_falls_due(sale.date, sale.due_on, party.cr_days);
                const bool by_due = criteria_.report_on == ReportOn::DueDate;
                // Due on its own day, a sale is due as that day counts: one dated after the year on its
                // last day.
                const bool due_apart = due != sale.date;
                if (period_by_due() &&
                    (bill_wise(i) ? sale.date < dates_.from
                                  : (due_apart ? std::max(due, sale.date) : sale.date) < dates_.from)) {
                    // It was in the books and fell due before the period, which carries it in with its cash
                    // and cards, as the list on the period's eve holds it; settled bill by bill, a party
                    // carries nothing in.
                    if (!bill_wise(i)) {
                        // Goods taken back beside it within the period credit it there on their own day.
                        const KeptReturns back = of(kept, sale.order_no);
                        Decimal within;
                        for (const posting::ReturnApart& one : back.apart_ones)
                            if (one.date >= dates_.from) {
                                within += one.credited;
                                credit(ledcode, entry(one.date, one.credited));
                            }
                        opening_[i] +=
                            sale_amount(sale, of(base, sale.order_no), of(charges, sale.order_no), back) +
                            within - sale.cash - of(by_card, sale.order_no);
                    }
                    continue;
                }
                if (by_due && due_apart ? due <= dates_.reference : sale.date <= dates_.last) {
                    taken_sales_.insert(sale.order_no);
                    const Decimal amount = sale_amount(sale, of(base, sale.order_no),
                                                       of(charges, sale.order_no), of(kept, sale.order_no));
                    // Cash below nothing was paid back, as the trial balance posts it. Settled bill by bill,
                    // a bill is also paid by the cards taken on it, which no other list of this run holds.
                    const Decimal paid = sale.cash + (bill_wise(i) ? of(by_card, sale.order_no) : Decimal());
                    debit(ledcode, {.date = by_due ? due : sale.date,
                                    .amount = amount - paid,
                                    .due_date = due,
                                    .bill_date = sale.date,
                                    .bill_amt = amount,
                                    .bill_no = posting::sale_number(sale.bill_no, sale.challan_no, sale.s_no,
                                                                    year_.side),
                                    .order_no = sale.order_no});
                }
                // What was set against a bill counts only with the bill: one not yet due takes nothing off
                // the others.
                if (bill_wise(i) && taken_sales_.contains(sale.order_no))
                    add_settlement(ledcode, settled, sale.order_no);
            }
        }
    }

    /// What the cards paid on each bill of the run, where they follow their bill: a salesman's own bills of
    /// the parties settled bill by bill, and the bills that a period by due date carries in.
    std::map<int, Decimal> cards_on_own_bills() const {
        std::map<int, Decimal> paid;
        if (!criteria_.salesman_bills && !period_by_due())
            return paid;
        db::Values values;
        const std::string where = sales_where(values);
        year_.db.each<SaleSum>("SELECT p.order_no, SUM(p.amount) AS amount FROM pymt_mode p JOIN " +
                                   sale_table(year_.side) + " s ON s.order_no = p.order_no WHERE " + where +
                                   " GROUP BY p.order_no",
                               values, [&](const SaleSum& card) { paid[card.order_no] = card.amount; });
        return paid;
    }

    /// Adds each party's sum of a query to its period opening, with a sign.
    void add_to_opening(const std::string& sql, const db::Values& values, int sign = 1) {
        year_.db.each<PartySum>(sql, values, [&](const PartySum& sum) {
            opening_[place_.at(sum.ledcode)] += sign > 0 ? sum.amount : -sum.amount;
        });
    }

    /// The sales before a period, carried into it whole by bill date; by due date `add_sales` carries them.
    void add_earlier_sales() {
        if (!dates_.period || period_by_due())
            return;
        add_to_opening("SELECT s.ledcode, SUM(s.total - s.cash) AS amount FROM " + sale_table(year_.side) +
                           " s WHERE s.ledcode IN (?) AND s.date < ? AND " + owing_sale +
                           " GROUP BY s.ledcode",
                       {codes_, dates_.from});
        add_to_opening("SELECT s.ledcode, SUM(p.amount) AS amount FROM pymt_mode p JOIN " +
                           sale_table(year_.side) +
                           " s ON s.order_no = p.order_no WHERE s.ledcode IN (?) AND s.date < ? AND " +
                           std::string(owing_sale) + " GROUP BY s.ledcode",
                       {codes_, dates_.from}, -1);
    }

    /// The parties whose other documents count: all but those settled bill by bill.
    db::Value open_item_parties() const {
        std::vector<int> codes;
        for (std::size_t i = 0; i < parties_.size(); ++i)
            if (!bill_wise(i))
                codes.push_back(parties_[i].ledcode);
        return db::list(codes);
    }

    void add_purchases() {
        // Goods taken back, a stock receipt and a purchase of type A owe nothing, as the books have them; on
        // side B neither does a purchase not billed, nor the voucher that books one.
        const std::string kinds =
            "p.ledcode IN (?) AND p.inv_type NOT IN ('G', 'R') AND p.pur_type <> 'A' AND "
            "p.inv_stat <> 'X' AND " +
            posting::held_on(posting::book_side(year_), "p");
        // By due date a purchase is carried into a period only when it fell due before it, as it is listed
        // only when it falls due within it.
        const bool by_due = criteria_.report_on == ReportOn::DueDate;
        const std::string dated = by_due ? "COALESCE(NULLIF(p.due_date, ''), p.invrcvdt)" : "p.invrcvdt";
        const std::string by_itself = kinds + " AND NOT " + posting::booked_through_voucher("p");
        db::Values values{open_item_parties()};
        const std::string chosen =
            by_due ? due_in_run("p.due_date", "p.invrcvdt", values) : in_run(dated, values);
        year_.db.each<Purchase>(
            "SELECT p.ledcode, p.invno, p.invrcvdt, p.due_date, p.invval - p.cash AS amount, "
            "'C' AS cr_dr FROM purchase p WHERE " +
                by_itself + " AND " + chosen + " ORDER BY p.invrcvdt, p.pno",
            values, [&](const Purchase& bill) { add_purchase(bill, bill.invrcvdt); });
        // What a period carries in was in the books before it, and due.
        if (dates_.period)
            add_to_opening("SELECT p.ledcode, SUM(p.invval - p.cash) AS amount FROM purchase p WHERE " +
                               by_itself + " AND " + dated + " < ? AND p.invrcvdt < ? GROUP BY p.ledcode",
                           {open_item_parties(), dates_.from, dates_.from}, -1);

        // A purchase booked through its voucher is owed by the lines that stand in its place, each on its own
        // day, under its number; by due date not before its due date.
        std::map<std::pair<int, int>, Purchase> booked; // by voucher number and supplier
        year_.db.each<Purchase>(
            "SELECT p.vno, p.ledcode, p.invno, p.invrcvdt, p.due_date FROM purchase p WHERE " + kinds +
                " AND " + posting::booked_through_voucher("p") + " ORDER BY p.pno",
            {open_item_parties()}, [&](const Purchase& bill) {
                booked.try_emplace({bill.vno, bill.ledcode}, bill);
            });
        if (booked.empty())
            return;
        year_.db.each<Purchase>(
            "SELECT vno, ledcode, date AS invrcvdt, amount, cr_dr FROM vouchar WHERE ledcode IN (?) AND "
            "from_other = 'P' AND transact NOT IN ('I', 'E') AND cr_dr IN ('C', 'D') ORDER BY date, v_rec_no",
            {open_item_parties()}, [&](const Purchase& line) {
                const auto found = booked.find({line.vno, line.ledcode});
                if (found == booked.end())
                    return;
                const Purchase& bill = found->second;
                if (line.invrcvdt > dates_.last)
                    return;
                const QDate on =
                    by_due ? std::max(bill.due_date.isValid() ? bill.due_date : bill.invrcvdt, line.invrcvdt)
                           : line.invrcvdt;
                if (dates_.period && on < dates_.from) {
                    opening_[place_.at(line.ledcode)] +=
                        line.cr_dr == credit_side ? -line.amount : line.amount;
                    return;
                }
                // Due on a day of its own, the line waits for that day; otherwise it is due as its day
                // counts, one after the year on its last day.
                const bool due_apart = by_due && bill.due_date.isValid() && bill.due_date != bill.invrcvdt;
                if (due_apart ? bill.due_date > dates_.reference : on > dates_.last)
                    return;
                add_purchase({.ledcode = line.ledcode,
                              .invno = bill.invno,
                              .due_date = bill.due_date,
                              .amount = line.amount,
                              .cr_dr = line.cr_dr},
                             line.invrcvdt);
            });
    }

    /// A purchase, or a line of the voucher that books it, on the side that it takes.
    void add_purchase(const Purchase& bill, QDate on) {
        DuesEntry item = entry(on, bill.amount, bill.invno);
        item.due_date = bill.due_date;
        if (bill.cr_dr == credit_side)
            credit(bill.ledcode, item);
        else
            debit(bill.ledcode, item);
    }

    /// The voucher lines that reach a party's ledger by themselves: all but item lines, which hold an item's
    /// code, the lines counted in a purchase that they book, and those of a purchase that the side does not
    /// hold.
    void add_vouchers() {
        const std::string kinds = "v.ledcode IN (?) AND v.transact NOT IN ('I', 'E') AND NOT " +
                                  posting::stands_for_purchase("v") + " AND NOT " +
                                  posting::of_purchase_off_side(posting::book_side(year_), "v");
        db::Values values{open_item_parties()};
        const bool by_due = criteria_.report_on == ReportOn::DueDate;
        // By due date a line waits for its second date only where that is its due date (`line_due_date`),
        // as the list shows it; one of another type, a cheque's day of clearing, is due on the line's day.
        const std::string due = line_due_date("v");
        const std::string dated = by_due ? "COALESCE(NULLIF(" + due + ", ''), v.date)" : "v.date";
        const std::string chosen = by_due ? due_in_run(due, "v.date", values) : in_run(dated, values);
        year_.db.each<VoucherLine>(
            "SELECT v.ledcode, v.date, v.sec_date, v.dt_type, v.cr_dr, v.amount, v.ref FROM vouchar v WHERE " +
                kinds + " AND " + chosen + " ORDER BY v.date, v.v_rec_no",
            values, [&](const VoucherLine& line) {
                DuesEntry item = entry(line.date, line.amount, line.ref);
                item.due_date = line_due_date(line.sec_date, line.dt_type);
                if (line.cr_dr == credit_side)
                    credit(line.ledcode, item);
                else if (line.cr_dr == debit_side)
                    debit(line.ledcode, item);
            });
        if (dates_.period)
            add_to_opening(
                "SELECT v.ledcode, SUM(IF(v.cr_dr = 'D', v.amount, -v.amount)) AS amount FROM vouchar v WHERE " +
                    kinds + " AND v.cr_dr IN ('C', 'D') AND " + dated +
                    " < ? AND v.date < ? GROUP BY v.ledcode",
                {open_item_parties(), dates_.from, dates_.from});
    }

    /// The cards paid on the bills that the run takes: a bill that it leaves out (not yet due, or within the
    /// grace) leaves out its cards, as it does its cash.
    void add_cards() {
        db::Values values{open_item_parties()};
        // In a period by due date a bill before it may be listed, its cards with it.
        if (period_by_due())
            values.push_back(dates_.last);
        const std::string chosen = period_by_due() ? "s.date <= ?" : in_run("s.date", values);
        year_.db.each<Card>(
            "SELECT s.order_no, s.ledcode, s.date, p.amount FROM pymt_mode p JOIN " + sale_table(year_.side) +
                " s ON s.order_no = p.order_no WHERE s.ledcode IN (?) AND " + std::string(owing_sale) +
                " AND " + chosen + " ORDER BY s.date, s.order_no, p.pid",
            values, [&](const Card& card) {
                if (taken_sales_.contains(card.order_no))
                    credit(card.ledcode, entry(card.date, card.amount));
            });
    }

    /// A job card billed to a party's account is owed from its day of delivery, at what the books post.
    void add_job_cards() {
        std::set<int> taken;
        for (std::size_t i = 0; i < parties_.size(); ++i)
            if (!bill_wise(i))
                taken.insert(parties_[i].ledcode);
        for (const posting::JobCard& card : posting::read_job_cards(year_)) {
            if (card.is_cash() || !taken.contains(card.party()) || !card.del_date.isValid() ||
                card.del_date > dates_.last)
                continue;
            const Decimal amount = posting::jcard_amt(card).mtotamt;
            if (dates_.period && card.del_date < dates_.from)
                opening_[place_.at(card.party())] += amount;
            else
                debit(card.party(), entry(card.del_date, amount, card.lab_blno));
        }
    }

    /// A payment or receipt that the carry brought over from the year before counts as a note that it
    /// brought does; one that another program dated before the year counts like a bill of those days.
    void add_drafts() {
        const std::string carried = posting::carried_draft();
        for (const bool receipts : {true, false}) {
            const std::string party = receipts ? "d.paid_by" : "d.paid_to";
            db::Values values{open_item_parties()};
            const std::string chosen = in_run("d.date", values);
            year_.db.each<Draft>("SELECT " + party + " AS ledcode, d.date, d.amount, " + carried +
                                     " AS carried FROM draft d WHERE " + party +
                                     " IN (?) AND d.dd_status <> 'X' AND " + chosen +
                                     " ORDER BY d.date, d.d_rec_no",
                                 values, [&](const Draft& draft) {
                                     if (draft.carried && !counts_on(draft.ledcode, draft.date))
                                         return;
                                     if (receipts)
                                         credit(draft.ledcode, entry(draft.date, draft.amount));
                                     else
                                         debit(draft.ledcode, entry(draft.date, draft.amount));
                                 });
            if (dates_.period)
                add_to_opening("SELECT " + party +
                                   " AS ledcode, SUM(d.amount) AS amount FROM draft d WHERE " + party +
                                   " IN (?) AND d.dd_status <> 'X' AND d.date < ? AND NOT " + carried +
                                   " GROUP BY " + party,
                               {open_item_parties(), dates_.from}, receipts ? -1 : 1);
        }
    }

    /// The value of each note of kind "X" or "L" by its lines, for the notes chosen by `where`.
    std::map<int, Decimal> note_values(const std::string& where, const db::Values& values) const {
        return posting::note_line_totals(year_.db, db::Where{"r.salepur IN ('X', 'L') AND " + where, values});
    }

    /// What the books credit a customer for each of his returns chosen by `where`: their lines as the
    /// trial balance values them, with the TCS and the rounding, which the stored amount may miss by a paisa.
    std::map<int, Decimal> customer_returns(const std::string& where, const db::Values& values) const {
        std::map<int, Decimal> credited;
        for (const posting::ReturnDocument& document : posting::read_returns(
                 year_, db::Where{"r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND " + where, values}))
            credited[document.return_no] = posting::party_amount(document, year_);
        return credited;
    }

    void add_returns() {
        db::Values values{open_item_parties()};
        // A customer's return that does not reach the accounts (`EFF_AC` not 'Y') is no credit of the party.
        std::string where =
            "r.ledcode IN (?) AND r.status <> 'X' AND (r.salepur NOT IN ('S', 'C') OR r.eff_ac = "
            "'Y') AND IF(r.salepur IN ('L', 'X'), r.date, r.cn_date) ";
        if (dates_.period) {
            where += "BETWEEN ? AND ?";
            values.insert(values.end(), {dates_.from, dates_.last});
        } else {
            where += "<= ? AND IF(r.salepur IN ('L', 'X'), r.date, r.cn_date) <> ''";
            values.push_back(dates_.last);
        }
        const std::map<int, Decimal> lines = note_values(where, values);
        const std::map<int, Decimal> returned = customer_returns(where, values);
        db::Values with_year{year_.settings.inf.finyr};
        with_year.insert(with_year.end(), values.begin(), values.end());
        year_.db.each<Note>(
            "SELECT r.return_no, r.ledcode, r.salepur, r.credit_nt, r.date, r.amount, r.add_less, r.rnd_amt, r.tcs_amt, "
            "r.ref_no, r.cn_date, " +
                of_another_writer + " AS of_another_writer FROM return1 r WHERE " + where +
                " ORDER BY r.date, r.return_no",
            with_year, [&](const Note& note) {
                if (!note.of_another_writer &&
                    !counts_on(note.ledcode,
                               note.salepur == 'L' || note.salepur == 'X' ? note.date : note.cn_date))
                    return;
                // The tax collected on a note is owed with it.
                const Decimal value = posting::note_value_by_lines(lines, note.return_no, note.amount,
                                                                   note.add_less, note.rnd_amt) +
                                      note.tcs_amt;
                const bool credit_note = note.credit_nt == 1;
                switch (note.salepur) {
                case 'S':
                case 'C':
                    if (credit_note)
                        credit(note.ledcode, entry(note.date, returned.at(note.return_no)));
                    break;
                case 'P':
                case 'M':
                    if (credit_note)
                        debit(note.ledcode, entry(note.date, note.amount));
                    break;
                case 'X':
                    if (credit_note)
                        credit(note.ledcode, entry(note.date, value, note.ref_no));
                    else
                        debit(note.ledcode, entry(note.date, value, "DN/" + note.ref_no));
                    break;
                case 'L':
                    if (credit_note)
                        debit(note.ledcode, entry(note.date, value, note.ref_no));
                    else
                        credit(note.ledcode, entry(note.date, value, note.ref_no));
                    break;
                default: break;
                }
            });
        add_returns_beside_others();
        if (dates_.period)
            add_earlier_returns();
    }

    /// Carries the returns and notes before the period into its opening at what the list would take them
    /// for, chosen by the same date: a note of kind "X" or "L" by its lines with its addition and round-off,
    /// a return by the date of its credit note.
    void add_earlier_returns() {
        const std::string where = "r.ledcode IN (?) AND r.status <> 'X' AND (r.salepur NOT IN ('S', 'C') OR "
                                  "r.eff_ac = 'Y') AND " +
                                  posting::dated_if_credited("r") +
                                  " AND IF(r.salepur IN ('L', 'X'), r.date, r.cn_date) < ? AND (" +
                                  of_the_year("IF(r.salepur IN ('L', 'X'), r.date, r.cn_date)") + " OR " +
                                  of_another_writer + ")";
        const db::Values values{open_item_parties(), dates_.from, year_.settings.inf.finyr,
                                year_.settings.inf.finyr};
        const std::map<int, Decimal> lines = note_values(where, values);
        const std::map<int, Decimal> returned = customer_returns(where, values);
        year_.db.each<Note>(
            "SELECT r.return_no, r.ledcode, r.salepur, r.credit_nt, r.date, r.amount, r.add_less, r.rnd_amt, r.tcs_amt, "
            "r.ref_no, r.cn_date FROM return1 r WHERE r.salepur IN ('S', 'C', 'P', 'M', 'X', 'L') AND " +
                where,
            values, [&](const Note& note) {
                const bool credit_note = note.credit_nt == 1;
                const bool noted = note.salepur == 'X' || note.salepur == 'L';
                const Decimal value = noted ? posting::note_value_by_lines(lines, note.return_no, note.amount,
                                                                           note.add_less, note.rnd_amt) +
                                                  note.tcs_amt
                                            : note.amount;
                Decimal& opening = opening_[place_.at(note.ledcode)];
                switch (note.salepur) {
                case 'S':
                case 'C':
                    if (credit_note)
                        opening -= returned.at(note.return_no);
                    break;
                case 'P':
                case 'M':
                    if (credit_note)
                        opening += value;
                    break;
                case 'X': opening += credit_note ? -value : value; break;
                default: opening += credit_note ? value : -value; break;
                }
            });
    }

    /// A return beside a bill that the run does not list as its party's (a bill of another party, or one
    /// cancelled) credits its own party on its own day, as the books do; the carry never brings one, so one
    /// dated before the year counts too, as a bill of those days does. One beside a bill of its party that
    /// the grace leaves out is within that bill's amount, and is left out with it.
    void add_returns_beside_others() {
        db::Values listed_values;
        const std::string listed = sales_where(listed_values, /*within_grace=*/false);
        db::Where where;
        where.add("r.ledcode IN (?)", {open_item_parties()});
        where.add("r.order_no NOT IN (SELECT s.order_no FROM " + sale_table(year_.side) +
                      " s WHERE s.ledcode = r.ledcode AND " + listed + ")",
                  listed_values);
        where.add("r.date <> '' AND r.date <= ?", {dates_.last});
        for (const posting::ReturnApart& back : posting::returns_apart_from_bills(year_, where)) {
            if (dates_.period && back.date < dates_.from)
                opening_[place_.at(back.ledcode)] -= back.credited;
            else
                credit(back.ledcode, entry(back.date, back.credited));
        }
    }

    /// A note raised against the party, of a supplier ("L") or of another party ("X"), stands on the other
    /// side from its own party's, at what the books post to the party: its lines' value, or its amount when
    /// it has none. A copy that the year's carry brought over is in the party's opening balance already, and
    /// a note whose own party has no account counts nowhere.
    void add_notes_against() {
        db::Where where;
        where.add("r.salepur IN ('L', 'X')");
        where.add("r.against IN (?)", {open_item_parties()});
        where.add("r.date <= ?", {dates_.last});
        // A note whose own party has no account is read by no ledger.
        where.add("r.ledcode IN (SELECT ledcode FROM led_dbf)");
        for (const posting::ReturnDocument& note : posting::read_returns(year_, where)) {
            const Decimal amount = posting::note_value(note);
            if (note.carried)
                continue;
            const bool credited = opposite(note.party_side()) == DrCr::Cr;
            if (dates_.period && note.date < dates_.from)
                opening_[place_.at(note.against)] += credited ? -amount : amount;
            else if (credited)
                credit(note.against, entry(note.date, amount));
            else
                debit(note.against, entry(note.date, amount));
        }
    }

    void set_period_openings() {
        for (std::size_t i = 0; i < parties_.size(); ++i) {
            if (bill_wise(i))
                continue;
            if (opening_[i] > 0) {
                lists_[i].debits.front().amount = opening_[i];
                lists_[i].debits.front().bill_amt = opening_[i];
            } else {
                lists_[i].credits.front().amount = -opening_[i];
                lists_[i].credits.front().bill_amt = -opening_[i];
            }
        }
    }

    /// The books on the side that they are kept on, which the company may fix whatever the user works on.
    const Year year_;
    const DuesCriteria& criteria_;
    const RunDates dates_;
    const std::vector<DuesParty>& parties_;
    std::vector<PartyLists> lists_;
    std::vector<Decimal> opening_;  ///< the balance carried into a period
    std::set<int> opened_by_bills_; ///< the parties that open as on a day with the bills that they carried
    std::map<posting::ItemKey, Decimal> settled_{}; ///< what was set against the bill-wise parties' items
    std::set<int> taken_sales_{};                   ///< the sale bills that the run lists
    bool splits_read_ = false;
    std::map<int, std::size_t> place_;
    db::Value codes_;
};

} // namespace

std::vector<PartyLists> read_lists(const Year& year, const DuesCriteria& criteria,
                                   const std::vector<DuesParty>& parties) {
    return Reader(year, criteria, parties).read();
}

} // namespace dues

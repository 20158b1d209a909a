#include "admin/carry.h"
#include "db/bulk_update.h"
#include "db/rows/led_dbf.h"
#include "db/transaction.h"
#include "posting/adjustment/adjustment.h"
#include "posting/adjustment/settlements.h"
#include "posting/engine.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/returns.h"
#include "session/sale_due.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>

namespace admin {

void carry_masters_of_accounts(Carry& carry);

namespace {

/// The groups whose accounts open with their closing balance: assets, liabilities and the parties.
bool carries_balance(const QString& org_group) {
    static const std::set<QString> groups{"11", "12", "13", "14", "15", "16", "17", "18",
                                          "21", "23", "24", "25", "31", "32", "33"};
    return groups.contains(org_group);
}

struct Settled {
    char sorc_type = ' ';
    int sorc_rec = 0;
    Decimal amount;
};
DB_ROW(Settled, sorc_type, sorc_rec, amount)

/// What the year before settled of each item, by its letter and key.
class Settlements {
public:
    explicit Settlements(db::Connection& db) {
        db.each<Settled>("SELECT s.sorc_type, s.sorc_rec, SUM(s.amount) AS amount FROM rct_det s"
                         " WHERE s.sorc_type IN ('S', 'P', 'V', 'R', 'O', 'L') AND " +
                             posting::takes_from_item("s") + " GROUP BY s.sorc_type, s.sorc_rec",
                         {}, [&](const Settled& row) {
                             sums_[{row.sorc_type, row.sorc_rec}] = row.amount;
                         });
    }

    Decimal of(char letter, int key) const {
        const auto found = sums_.find({letter, key});
        return found == sums_.end() ? Decimal() : found->second;
    }

private:
    std::map<std::pair<char, int>, Decimal> sums_;
};

struct UsedSum {
    int v_rec_no = 0;
    Decimal amount;
};
DB_ROW(UsedSum, v_rec_no, amount)

/// What each return or note, each voucher line and each opening bill of the year before set against items as
/// a document that settles them: the rest of it is still the party's to use.
class Used {
public:
    explicit Used(db::Connection& db) {
        // A debit note has used nothing of what it set against an item that reaches no account, and stays
        // open by it (`posting::used_by_debit_note`); a credit note keeps that as its advance.
        read(db,
             "s.vrec_type IN ('R', 'B', 'C') AND NOT (" + posting::against_an_item_off_the_books("s") +
                 " AND EXISTS (SELECT 1 FROM return1 own_note WHERE own_note.return_no = s.v_rec_no"
                 " AND own_note.credit_nt <> 1))",
             returns_);
        read(db, "s.vrec_type NOT IN ('R', 'B', 'C', 'P', 'S', 'D', 'O')", lines_);
        // An opening bill has used nothing of what it set against an item that reaches no account, as the
        // outstanding counts it (`posting::opening_bill_split_uses`, whose other half `read` weighs), nor of
        // what went on account as its item stopped owing: a salesman's bills hold it whole, and so the bill
        // comes over whole, still his, where its advance would come over on account of no salesman.
        read(db,
             "s.vrec_type = 'O' AND s.sorc_type <> 'A' AND NOT " +
                 posting::against_an_item_off_the_books("s"),
             openings_);
    }

    Decimal of_return(int return_no) const { return of(returns_, return_no); }
    Decimal of_line(int v_rec_no) const { return of(lines_, v_rec_no); }
    Decimal of_opening(int o_rec_no) const { return of(openings_, o_rec_no); }

private:
    static void read(db::Connection& db, const std::string& condition, std::map<int, Decimal>& sums) {
        db.each<UsedSum>("SELECT s.v_rec_no, SUM(s.amount) AS amount FROM rct_det s WHERE " + condition +
                             " AND " + posting::takes_from_item("s") + " GROUP BY s.v_rec_no",
                         {}, [&](const UsedSum& row) { sums[row.v_rec_no] = row.amount; });
    }

    static Decimal of(const std::map<int, Decimal>& sums, int key) {
        const auto found = sums.find(key);
        return found == sums.end() ? Decimal() : found->second;
    }

    std::map<int, Decimal> returns_, lines_, openings_;
};

/// A bill still open at the end of the year before, as it opens the receiving year.
struct OpenBill {
    int ledcode = 0; ///< in the year before
    QString bill_no;
    QDate inv_date, due_date;
    Decimal amount;
    QString link; ///< the letter of its kind and its key in the year before
    int ser_code = 0;
    QDate lr_date;
    char nature = 'D'; ///< the side of the party's account that it stands on
    int rep_code = 0;  ///< the salesman whose bill it is, by his code in the year before
};

struct SaleItem {
    int order_no = 0;
    int ledcode = 0;
    QString bill_no;
    int s_no = 0;
    QDate date, due_on;
    Decimal total, cash;
    Decimal cards; ///< paid on it by card, which the books credit the party with as cash
    int ser_code = 0;
    int salesman = 0; ///< the first salesman the bill names, or none
    int cr_days = 0;  ///< the party's credit days
};
DB_ROW(SaleItem, order_no, ledcode, bill_no, s_no, date, due_on, total, cash, cards, ser_code, salesman,
       cr_days)

struct PurchaseItem {
    int pno = 0;
    int ledcode = 0;
    QString invno;
    QDate invrcvdt, due_date, lr_date;
    Decimal invval;
    Decimal cash; ///< what counts as paid on it beside its settlements
};
DB_ROW(PurchaseItem, pno, ledcode, invno, invrcvdt, due_date, lr_date, invval, cash)

struct VoucherItem {
    int v_rec_no = 0;
    int ledcode = 0;
    QDate date;
    Decimal amount;
    int ser_code = 0;
    int rep_code = 0;
    QDate sec_date;
    char dt_type = ' '; ///< '1' where `sec_date` is the line's due date
};
DB_ROW(VoucherItem, v_rec_no, ledcode, date, amount, ser_code, rep_code, sec_date, dt_type)

struct NoteItem {
    int return_no = 0;
    int ledcode = 0;
    QString ref_no;
    QDate date;
    Decimal amount, add_less;
};
DB_ROW(NoteItem, return_no, ledcode, ref_no, date, amount, add_less)

struct OpeningItem {
    int o_rec_no = 0;
    int ledcode = 0;
    QString bill_no;
    QDate inv_date, due_date;
    Decimal amount;
    int ser_code = 0;
    char nature = ' '; ///< its own, or else its account's opening side
    int rep_code = 0;
};
DB_ROW(OpeningItem, o_rec_no, ledcode, bill_no, inv_date, due_date, amount, ser_code, nature, rep_code)

struct PartyOpening {
    int ledcode = 0;
    Decimal opbal;
};
DB_ROW(PartyOpening, ledcode, opbal)

QString sale_bill_no(const SaleItem& sale) {
    return sale.bill_no.isEmpty() ? "S.No." + QString::number(sale.s_no).rightJustified(6) + "    "
                                  : sale.bill_no;
}

/// The open bills of the bill-wise parties of the year before, by their code there, in the order of their
/// kinds.
class OpenBills {
public:
    /// `as_documents`: returns that come into the receiving year as themselves, and so are no bills there.
    OpenBills(Carry& carry, const std::vector<int>& customers, const std::vector<int>& suppliers,
              const std::set<int>& as_documents)
        : settled_(carry.from), used_(carry.from), set_by_bills_(posting::settled_by_purchases(carry.from)),
          as_documents_(as_documents), last_day_(carry.from_settings.period().to) {
        db::Connection& db = carry.from;
        const db::Value debtors = db::list(customers);
        const db::Value creditors = db::list(suppliers);
        own_lines_ = posting::stands_for_purchase("vouchar");
        // A return made on a bill but credited by itself settles the bill, every one of them at what the
        // books credit; one deducted on the bill is already out of its total. A sale billed to a supplier
        // is settled so too.
        std::vector<int> parties = customers;
        parties.insert(parties.end(), suppliers.begin(), suppliers.end());
        for (
            const posting::ReturnApart& back : posting::returns_apart_from_bills(
                carry.from_year(),
                {"r.order_no IN (SELECT o.order_no FROM c_order o WHERE o.ledcode = r.ledcode AND o.ledcode IN (?))",
                 {db::list(parties)}}))
            returned_[back.order_no] += back.credited;
        sales(db, debtors, true);
        // A customer's debit voucher lines that stand for a purchase bought from her are left to it.
        vouchers(db, "cr_dr = 'D' AND transact NOT IN ('I', 'E') AND NOT " + own_lines_, debtors, true, 'D');
        opening_bills(db, debtors, true);
        opening_balances(db, debtors, 'D');
        // Beyond these, each document that stands open in the customer's account: a debit note to it, and on
        // the credit side what its credit voucher lines, credit notes and returns credited apart from their
        // bills have not yet been set against, and a credit opening balance. Voucher lines that stand in a
        // purchase's place are left to it, and lines that post nowhere are none; any other line, of a sale
        // voucher or of a purchase's, is the party's as its ledger posts it.
        vouchers(db, "cr_dr = 'C' AND transact NOT IN ('I', 'E') AND NOT " + own_lines_, debtors, true, 'C');
        opening_balances(db, debtors, 'C');
        returns(carry.from_year(),
                {"r.ledcode IN (?) AND (r.salepur IN ('X', 'L') OR " + std::string(goods_taken_back) + ")",
                 {debtors}},
                true);
        // Where the purchase window lists customers, what one sold us is owed to her as a supplier's bill is.
        purchases(db, debtors);

        purchases(db, creditors);
        vouchers(db, "cr_dr = 'C' AND transact NOT IN ('I', 'E') AND NOT " + own_lines_, creditors, false,
                 'C');
        // A supplier's debit note is open by its lines, or its amount when it has none, and its add/less,
        // less what was set against it and what it set itself against his credit notes; its round-off does
        // not carry, and a cancelled one, which the books leave out, is not open.
        const db::Where notes{"r.ledcode IN (?) AND r.salepur = 'L' AND r.credit_nt <> 1 AND r.status <> 'X'",
                              {creditors}};
        const std::map<int, Decimal> note_lines = posting::note_line_totals(db, notes);
        db.each<NoteItem>(
            "SELECT r.return_no, r.ledcode, r.ref_no, r.date, r.amount, r.add_less FROM return1 r WHERE " +
                notes.sql + " ORDER BY r.return_no",
            notes.values, [&](const NoteItem& note) {
                const Decimal value =
                    posting::note_value_by_lines(note_lines, note.return_no, note.amount, note.add_less, {});
                const Decimal open =
                    value - settled_.of('R', note.return_no) - used_.of_return(note.return_no);
                if (open > Decimal())
                    add({note.ledcode,
                         "DN/" + note.ref_no.trimmed(),
                         note.date,
                         note.date,
                         open,
                         link('R', note.return_no),
                         0,
                         {},
                         'C'});
            });
        opening_bills(db, creditors, false);
        opening_balances(db, creditors, 'C');
        // And on the debit side what its debit voucher lines (but those standing for a purchase, as above)
        // and its credit notes and returns have not yet been set against, and a debit opening balance.
        vouchers(db, "cr_dr = 'D' AND transact NOT IN ('I', 'E') AND NOT " + own_lines_, creditors, false,
                 'D');
        opening_balances(db, creditors, 'D');
        // Our notes to a supplier stand where the customers' do: a credit note beside his bills, by what it
        // has not set against his debit items, and a debit note on the other side, by what it has neither set
        // against his bills nor had set against it. Where the sale window lists suppliers, what we sold him
        // he owes as a customer's bill, and the goods he returned of it credit him.
        returns(carry.from_year(),
                {"r.ledcode IN (?) AND (r.credit_nt = 1 AND (r.salepur = 'L' OR r.salepur IN ('P', 'M') AND"
                 " r.cn_date <> '') OR r.salepur = 'X' OR " +
                     std::string(goods_taken_back) + ")",
                 {creditors}},
                false);
        sales(db, creditors, false);
    }

    /// The bills of one party, in the order of their kinds and keys.
    const std::vector<OpenBill>& of(int ledcode) const {
        static const std::vector<OpenBill> none;
        const auto found = bills_.find(ledcode);
        return found == bills_.end() ? none : found->second;
    }

private:
    /// Goods a party returned of a sale, credited by themselves: a return by its credit note, and one made in
    /// a bill but credited apart from it and not beside a live bill of the party's, which it settles.
    static constexpr char goods_taken_back[] =
        "r.salepur IN ('S', 'C') AND r.credit_nt = 1 AND r.eff_ac = 'Y' AND r.cn_date <> '' OR r.salepur = 'J'"
        " AND r.with_bill <> 'Y' AND r.order_no NOT IN (SELECT o.order_no FROM c_order o WHERE o.ledcode ="
        " r.ledcode AND o.bil_status <> 'X')";

    static QString link(char letter, int key) { return letter + QString::number(key); }

    /// The sales billed to the parties, each a bill that they owe by what its cash, cards, the returns
    /// credited apart from it and what was set against it leave. A stock issue or a replacement owes
    /// nothing, and so is no bill. Only a customer's sale keeps its series.
    void sales(db::Connection& db, const db::Value& ledgers, bool serial) {
        db.each<SaleItem>(
            "SELECT o.order_no, o.ledcode, o.bill_no, o.s_no, o.date, o.due_on, o.total, o.cash,"
            " COALESCE((SELECT SUM(m.amount) FROM pymt_mode m WHERE m.order_no = o.order_no), 0) AS cards,"
            " o.ser_code, COALESCE((SELECT m.data_code FROM oth_info m WHERE m.ent_type = 'SLMR' AND"
            " m.src_rec_no = o.order_no ORDER BY m.auto_id LIMIT 1), 0) AS salesman,"
            " COALESCE((SELECT d.cr_days FROM led_dbf d WHERE d.ledcode = o.ledcode), 0) AS cr_days"
            " FROM c_order o WHERE o.ledcode IN (?) AND o.bil_status <> 'X'"
            " AND o.sale_type NOT IN ('I', 'P') ORDER BY o.order_no",
            {ledgers}, [&](const SaleItem& sale) {
                const auto back = returned_.find(sale.order_no);
                const Decimal open = sale.total - sale.cash - sale.cards - settled_.of('S', sale.order_no) -
                                     (back == returned_.end() ? Decimal() : back->second);
                // An opening bill keeps no credit days of its party: it is due on the day that the bill
                // falls due by in the year before, so that a bill due on its own day, or given none, is due
                // after its party's credit days in the new year's dues lists too.
                if (open > Decimal())
                    add({sale.ledcode,
                         sale_bill_no(sale),
                         sale.date,
                         printed_due_date(sale.date, sale.due_on, sale.cr_days),
                         open,
                         link('S', sale.order_no),
                         serial ? sale.ser_code : 0,
                         {},
                         'D',
                         sale.salesman});
            });
    }

    /// The purchases bought from the parties, each a bill owed to them by what its cash or its voucher's
    /// lines, what it set against their items itself and what was set against it leave.
    void purchases(db::Connection& db, const db::Value& ledgers) {
        db.each<PurchaseItem>(
            "SELECT pno, ledcode, invno, invrcvdt, due_date, lr_date, invval, " +
                posting::paid_beside_settlements("purchase") +
                " AS cash FROM purchase"
                " WHERE ledcode IN (?) AND inv_type NOT IN ('G', 'R') AND pur_type <> 'A' AND inv_stat <> 'X' ORDER BY pno",
            {ledgers}, [&](const PurchaseItem& purchase) {
                const auto set = set_by_bills_.find(purchase.pno);
                const Decimal open = purchase.invval - purchase.cash - settled_.of('P', purchase.pno) -
                                     (set == set_by_bills_.end() ? Decimal() : set->second);
                if (open > Decimal())
                    add({purchase.ledcode, purchase.invno, purchase.invrcvdt,
                         purchase.due_date.isValid() ? purchase.due_date : purchase.invrcvdt, open,
                         link('P', purchase.pno), 0, purchase.lr_date, 'C'});
            });
    }

    void add(OpenBill bill) { bills_[bill.ledcode].push_back(std::move(bill)); }

    /// A line is open by what it has neither set against items nor had set against it. A line on the side of
    /// the party's bills is settled by others, one on the other side settles them; a supplier's receipt
    /// handed over to his items is a line of his bills' side that settles, and his debit line may be settled
    /// by it. A line that bears a due date of its own is due on it, a customer's or a supplier's, as the
    /// dues lists and the outstanding read it (`line_due_date`); any other on its own day.
    void vouchers(db::Connection& db, const std::string& condition, const db::Value& ledgers, bool serial,
                  char nature) {
        db.each<VoucherItem>(
            "SELECT v_rec_no, ledcode, date, amount, ser_code, rep_code, sec_date, dt_type FROM vouchar WHERE "
            "ledcode IN (?) AND " +
                condition + " ORDER BY v_rec_no",
            {ledgers}, [&](const VoucherItem& line) {
                const Decimal open =
                    line.amount - settled_.of('V', line.v_rec_no) - used_.of_line(line.v_rec_no);
                const QDate due = line_due_date(line.sec_date, line.dt_type);
                if (open > Decimal())
                    add({line.ledcode,
                         "Vouchar",
                         line.date,
                         due.isValid() ? due : line.date,
                         open,
                         link('V', line.v_rec_no),
                         serial ? line.ser_code : 0,
                         {},
                         nature,
                         line.rep_code});
            });
    }

    void opening_bills(db::Connection& db, const db::Value& ledgers, bool serial) {
        db.each<OpeningItem>(
            "SELECT o.o_rec_no, o.ledcode, o.bill_no, o.inv_date, o.due_date, o.amount, o.ser_code,"
            " IF(o.nature = '', l.opbalnat, o.nature) AS nature, o.rep_code"
            " FROM op_date o JOIN led_dbf l USING (ledcode)"
            " WHERE o.ledcode IN (?) AND o.bill_no NOT LIKE 'ADVANCE%' ORDER BY o.o_rec_no",
            {ledgers}, [&](const OpeningItem& bill) {
                // What others settled of the bill, and what it set against other items itself, is no longer
                // open.
                const Decimal open =
                    bill.amount - settled_.of('O', bill.o_rec_no) - used_.of_opening(bill.o_rec_no);
                if (!open.is_zero())
                    add({bill.ledcode,
                         bill.bill_no,
                         bill.inv_date.isValid() ? bill.inv_date : last_day_,
                         bill.due_date.isValid() ? bill.due_date : last_day_,
                         open,
                         link('O', bill.o_rec_no),
                         serial ? bill.ser_code : 0,
                         {},
                         bill.nature,
                         bill.rep_code});
            });
    }

    /// The returns and notes of the parties that `where` chooses, each open by what it has neither set
    /// against items nor had set against it: one on the side of the party's bills is settled by others (a
    /// credit note to a supplier also settles his debit items), one on the other side settles them (a debit
    /// note to a supplier may also be settled).
    void returns(const Year& year, const db::Where& where, bool customers) {
        const char bills_side = customers ? 'D' : 'C';
        for (const posting::ReturnDocument& note : posting::read_returns(year, where)) {
            if (as_documents_.contains(note.return_no))
                continue;
            // Goods taken back credit the party (a supplier too, of a sale billed to him) and goods sent
            // back debit it; a note stands on its own side. A return is dated by its credit note.
            const bool note_kind = is_note(note.salepur);
            const bool sent_back = note.salepur == ReturnKind::Purchase || note.salepur == ReturnKind::Damage;
            const char nature =
                note_kind ? (note.party_side() == DrCr::Dr ? 'D' : 'C') : (sent_back ? 'D' : 'C');
            const bool item = nature == bills_side;
            const Decimal open = posting::party_amount(note, year) - settled_.of('R', note.return_no) -
                                 used_.of_return(note.return_no);
            if (open <= Decimal())
                continue;
            const bool credits = !note_kind || note.is_credit_note();
            const QDate dated = (note_kind && item) || !note.cn_date.isValid() ? note.date : note.cn_date;
            add({note.ledcode,
                 (credits ? "CN/" : "DN/") + note.ref_no.trimmed(),
                 dated,
                 dated,
                 open,
                 link('R', note.return_no),
                 customers ? note.ser_code : 0,
                 {},
                 nature});
        }
    }

    // An opening balance taken as one bill, for a party that had no opening bills.
    void opening_balances(db::Connection& db, const db::Value& ledgers, char nature) {
        for (const PartyOpening& party : db.all<PartyOpening>(
                 "SELECT ledcode, opbal FROM led_dbf l WHERE ledcode IN (?) AND opbalnat = ? AND opbal > 0"
                 " AND NOT EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = l.ledcode)",
                 {ledgers, nature})) {
            const Decimal open = party.opbal - settled_.of('L', party.ledcode);
            if (!open.is_zero())
                add({party.ledcode,
                     QString(),
                     last_day_,
                     last_day_,
                     open,
                     link('L', party.ledcode),
                     0,
                     {},
                     nature});
        }
    }

    Settlements settled_;
    Used used_;
    std::map<int, Decimal> set_by_bills_;
    std::map<int, Decimal> returned_; ///< what the returns credited apart from each sale came to
    std::string own_lines_;           ///< the voucher lines that stand for a purchase, as SQL
    const std::set<int>& as_documents_;
    QDate last_day_;
    std::map<int, std::vector<OpenBill>> bills_;
};

/// The bill number of what a party's carried balance holds beyond its open documents.
constexpr char on_account[] = "ON ACCOUNT";

struct Opening {
    int ledcode = 0;
    QString org_group;
    char balmthd = ' ';
    int l_y_code = 0;
};
DB_ROW(Opening, ledcode, org_group, balmthd, l_y_code)

struct FormerBill {
    int o_rec_no = 0;
    int ledcode = 0;
    QString l_y_code;
    Decimal paid;      ///< what the receiving year's splits take from it
    char nature = ' '; ///< the side of the party's account that it stood on
};
DB_ROW(FormerBill, o_rec_no, ledcode, l_y_code, paid, nature)

// The closing balance of every account of the balance-carrying groups becomes its opening in the receiving
// year, and a bill-wise party gets the bills that were open at the end as its opening bills again. A bill
// carried before keeps its number, so that what the receiving year set against it stays with it.
void carry_openings(Carry& carry, const CarryOptions& options) {
    const Year year = carry.from_year();
    if (carry.warn_of_false_accounts)
        carry.warn_of_false_accounts(year);
    const posting::TrialBalance trial = take_trial_balance(carry);

    std::map<int, std::vector<Opening>> receiving; // by the code before
    for (
        const Opening& account : carry.to.all<Opening>(
            "SELECT ledcode, org_group, balmthd, l_y_code FROM led_dbf WHERE l_y_code <> 0 ORDER BY ledcode"))
        receiving[account.l_y_code].push_back(account);

    struct Balance {
        Decimal amount;
        char nature = ' ';
    };
    std::vector<std::pair<const Opening*, Balance>> written;
    std::vector<int> customers, suppliers;
    const CarriedDocuments as_documents = carried_as_documents(carry, options);
    for (const rows::LedDbf& account :
         carry.from.all<rows::LedDbf>("SELECT * FROM led_dbf ORDER BY ledcode")) {
        if (!carries_balance(account.org_group) || !receiving.contains(account.ledcode))
            continue;
        const posting::TrialRow* row = trial.account(account.ledcode);
        if (!row)
            continue;
        Balance balance;
        if (row->final_dr > row->final_cr)
            balance = {row->final_dr - row->final_cr, 'D'};
        else if (row->final_cr > row->final_dr)
            balance = {row->final_cr - row->final_dr, 'C'};
        // A party whose balance holds documents that come over as themselves opens by its open bills beside
        // them, under their own numbers, whatever its closing: at nothing, or a customer in credit, too.
        const auto apart = as_documents.by_party.find(account.ledcode);
        const bool beside_documents = apart != as_documents.by_party.end() && !apart->second.is_zero();
        for (const Opening& copy : receiving.at(account.ledcode)) {
            written.emplace_back(&copy, balance);
            if (copy.org_group != "31" && copy.org_group != "32")
                continue;
            const bool bill_wise = (!balance.amount.is_zero() || beside_documents) && copy.balmthd == 'B';
            if (bill_wise && account.org_group == "32" && (balance.nature == 'D' || beside_documents))
                customers.push_back(account.ledcode);
            else if (bill_wise && account.org_group == "31")
                suppliers.push_back(account.ledcode);
        }
    }

    // The bills that the parties had before this run, whose numbers come back to the same bills, each on the
    // side it stood on, read while the openings still stand as the receiving year's money found them.
    std::vector<int> parties;
    for (const auto& [copy, balance] : written)
        if (copy->org_group == "31" || copy->org_group == "32")
            parties.push_back(copy->ledcode);
    std::map<std::pair<int, QString>, std::deque<int>> former;
    std::map<int, const FormerBill*> former_by_number;
    const std::vector<FormerBill> former_bills = carry.to.all<FormerBill>(
        "SELECT o.o_rec_no, o.ledcode, o.l_y_code, splits_taken_from('O', o.o_rec_no) AS paid,"
        " UPPER(COALESCE(NULLIF(TRIM(o.nature), ''), l.opbalnat)) AS nature"
        " FROM op_date o JOIN led_dbf l USING (ledcode) WHERE o.ledcode IN (?) ORDER BY o.o_rec_no",
        {db::list(parties)});
    for (const FormerBill& bill : former_bills) {
        former[{bill.ledcode, bill.l_y_code}].push_back(bill.o_rec_no);
        former_by_number[bill.o_rec_no] = &bill;
    }

    db::BulkUpdate openings(carry.to, "led_dbf", {"ledcode", "opbal", "opbalnat"});
    for (const auto& [copy, balance] : written)
        openings.add({copy->ledcode, balance.amount, balance.nature});
    openings.finish();

    int counter = carry.to.value<int>("SELECT COALESCE(MAX(o_rec_no), 10000) FROM op_date");
    {
        // The bills come back under the numbers that the receiving year's money names: the delete marks
        // nothing.
        const db::SessionFlag carried(carry.to, "bills_carried");
        carry.to.exec("DELETE FROM op_date WHERE ledcode IN (?)", {db::list(parties)});
    }

    const OpenBills bills(carry, customers, suppliers, as_documents.returns);
    db::BulkInsert insert(carry.to, "op_date",
                          {"o_rec_no", "ledcode", "bill_no", "inv_date", "due_date", "amount", "l_y_code",
                           "ser_code", "lr_date", "nature", "rep_code"});
    // A carried bill stays its salesman's, by his code in the receiving year.
    const CodeMap accounts = carry.accounts();
    const std::set<int> bill_wise = [&] {
        std::set<int> all(customers.begin(), customers.end());
        all.insert(suppliers.begin(), suppliers.end());
        return all;
    }();
    const QDate last_day = carry.from_settings.period().to;
    for (const auto& [copy, balance] : written) {
        if ((copy->org_group != "31" && copy->org_group != "32") || copy->balmthd != 'B')
            continue;
        // A party whose balance holds an advance that comes over as a document of its own opens by its bills
        // and that document alone, whatever its balance: a customer who closed in credit, or a party with no
        // open bill, would otherwise open at its whole balance beside the document.
        const auto carried = as_documents.by_party.find(copy->l_y_code);
        const Decimal carried_apart = carried == as_documents.by_party.end() ? Decimal() : carried->second;
        if (!bill_wise.contains(copy->l_y_code) && carried_apart.is_zero())
            continue;
        std::vector<OpenBill> open = bills.of(copy->l_y_code);
        if (open.empty() && carried_apart.is_zero())
            continue;
        // What the documents leave of the balance, such as the advances of receipts and payments, stands on
        // account, so that the bills add up to the opening; an advance that comes over as a document of its
        // own stands there instead.
        Decimal left = (balance.nature == 'C' ? -balance.amount : balance.amount) - carried_apart;
        for (const OpenBill& bill : open)
            left -= bill.nature == 'C' ? -bill.amount : bill.amount;
        // Where those documents hold the whole balance and no bill is open, a bill of nothing on the side of
        // the party's bills says that the party opens by its bills: every reader then takes the documents in
        // place of the opening balance, not beside it.
        const char side = left < Decimal() || (left.is_zero() && copy->org_group == "31") ? 'C' : 'D';
        if (!left.is_zero() || open.empty())
            open.push_back({copy->l_y_code,
                            on_account,
                            last_day,
                            last_day,
                            left.abs(),
                            "A" + QString::number(copy->l_y_code),
                            0,
                            {},
                            side});
        // A balance of nothing has no side, and the bills of an opening of no side count nothing; one that
        // the documents and its bills make up opens on the side of the party's bills, or of its bill on
        // account, at nothing.
        if (balance.amount.is_zero())
            carry.to.exec("UPDATE led_dbf SET opbalnat = ? WHERE ledcode = ?", {side, copy->ledcode});
        for (const OpenBill& bill : open) {
            // A bill that comes back on the other side of the account (a note turned from a credit into a
            // debit, a balance on account that changed sides) is a bill of its own: the receiving year's
            // money set against the former one could never have been set against it, so the former is gone.
            std::deque<int>& numbers = former[{copy->ledcode, bill.link}];
            const auto same_side = std::ranges::find_if(numbers, [&](int kept) {
                return former_by_number.at(kept)->nature == std::toupper(bill.nature);
            });
            int number = 0;
            if (same_side == numbers.end()) {
                number = ++counter;
            } else {
                number = *same_side;
                numbers.erase(same_side);
            }
            insert.add({number, copy->ledcode, bill.bill_no, bill.inv_date, bill.due_date, bill.amount,
                        bill.link, bill.ser_code, bill.lr_date, bill.nature,
                        bill.rep_code == 0 ? 0 : translated(accounts, bill.rep_code)});
        }
    }
    insert.finish();
    // A bill carried before that is no longer open is gone: what the receiving year set against it is its
    // settling document's on account, as when any bill is deleted.
    // Its row is gone already, so what those splits paid on the party's opening comes off here, as they were
    // taken before the bills went.
    std::vector<int> gone;
    std::map<int, Decimal> paid_no_more;
    for (const auto& [bill, numbers] : former)
        for (const int number : numbers) {
            gone.push_back(number);
            const FormerBill& was = *former_by_number.at(number);
            if (!was.paid.is_zero())
                paid_no_more[was.ledcode] += was.paid;
        }
    if (!gone.empty())
        posting::release_splits_against(carry.to, posting::ItemKind::opening_bill, gone);
    for (const auto& [ledcode, paid] : paid_no_more)
        carry.to.exec("UPDATE led_dbf SET ob_paid = ob_paid - ? WHERE ledcode = ?", {paid, ledcode});
    // A balance that the receiving year set money against may now open at nothing, or on bills: such a
    // balance is no item any more, and that money stands on account, as in the account window.
    std::vector<int> accounts_written;
    for (const auto& [copy, balance] : written)
        accounts_written.push_back(copy->ledcode);
    posting::release_openings_that_are_no_items(carry.to, accounts_written);
}

} // namespace

void cary_balance(Carry& carry, const CarryOptions& options) {
    // A trial balance started ahead holds the connection of the year before until it is done.
    await_trial_balance(carry);
    carry_masters_of_accounts(carry);
    if (options.balances)
        carry_openings(carry, options);
}

} // namespace admin

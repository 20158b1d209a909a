#include "books/day_book.h"

#include "core/text.h"
#include "db/by_code.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "posting/cash_movements.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/job_cards.h"
#include "posting/purchases.h"
#include "posting/return_postings.h"
#include "posting/returns.h"
#include "posting/sales.h"
#include "posting/scope.h"
#include "posting/tax_slabs.h"
#include "session/codes.h"
#include "session/document_key.h"
#include "session/side_tables.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace books {
namespace {

constexpr char cash_group[] = "14";
constexpr int name_width = 35;

struct Account {
    int ledcode = 0;
    QString ledname;
    QString address1;
    QString org_group;
    QString city_name;
    Decimal opbal;
    char opbalnat = ' ';
};
DB_ROW(Account, ledcode, ledname, address1, org_group, city_name, opbal, opbalnat)

struct Sale {
    int order_no = 0;
    QDate date;
    int ledcode = 0;
    Decimal total;
    Decimal cash;
    Decimal tcs_amt;
    QString bill_no;
    int s_no = 0;
    char sale_type = ' ';
};
DB_ROW(Sale, order_no, date, ledcode, total, cash, tcs_amt, bill_no, s_no, sale_type)

struct CardLine {
    int order_no = 0;
    QDate date;
    int ledcode = 0;
    Decimal amount;
    QString card_no;
};
DB_ROW(CardLine, order_no, date, ledcode, amount, card_no)

struct Purchase {
    int pno = 0;
    QDate invrcvdt;
    QDate invsedt;
    QString invno;
    Decimal invval;
    int ledcode = 0;
    Decimal cash;
    bool booked = false; ///< it reaches the accounts, as the trial balance takes it
};
DB_ROW(Purchase, pno, invrcvdt, invsedt, invno, invval, ledcode, cash, booked)

struct DraftRow {
    int d_rec_no = 0;
    QDate date;
    int paid_by = 0;
    int paid_to = 0;
    Decimal amount;
    Decimal commission;
    char dd_nature = ' ';
    char cash_bank = ' ';
    QString dd_no;
    QString cheque;
    bool cancelled = false;
};
DB_ROW(DraftRow, d_rec_no, date, paid_by, paid_to, amount, commission, dd_nature, cash_bank, dd_no, cheque,
       cancelled)

struct VoucherRow {
    int v_rec_no = 0;
    QDate date;
    int ledcode = 0;
    char cr_dr = ' ';
    Decimal amount;
    QString ref;
    int s_no = 0;
    char transact = ' ';
};
DB_ROW(VoucherRow, v_rec_no, date, ledcode, cr_dr, amount, ref, s_no, transact)

/// The number that ends a bill number, after its last '/'.
qint64 number_after_slash(const QString& text) {
    return leading_number(text.mid(text.lastIndexOf('/') + 1).trimmed()).to_int64();
}

class Gathering {
public:
    /// A book that ends on the year's last day takes the documents dated after it too, on that day.
    Gathering(const Year& year, Period period) : year_(year), period_(year.settings.counted(period)) {}

    DayBook gather(const Progress& progress) {
        const db::Snapshot snapshot(year_.db);
        const std::pair<const char*, void (Gathering::*)()> steps[] = {
            {"Accounts", &Gathering::read_accounts},
            {"Charges", &Gathering::charges},
            {"Sales", &Gathering::sales},
            {"Labour Bills", &Gathering::labour_bills},
            {"Purchases", &Gathering::purchases},
            {"Returns", &Gathering::returns},
            {"Drafts", &Gathering::drafts},
            {"Vouchers", &Gathering::vouchers}};
        // By name, not by index: the undefined-behaviour sanitizer miscounts an index into an array of
        // member pointers.
        qint64 done = 0;
        for (const auto& [name, step] : steps) {
            progress(name, done++, std::ssize(steps));
            (this->*step)();
        }
        for (DayItem& item : book_.items)
            item.date = year_.settings.counted_on(item.date);
        std::ranges::stable_sort(book_.items, [](const DayItem& a, const DayItem& b) {
            return std::tie(a.date, a.section, a.ref_val) < std::tie(b.date, b.section, b.ref_val);
        });
        return std::move(book_);
    }

private:
    void read_accounts() {
        year_.db.each<Account>(
            "SELECT l.ledcode, l.ledname, l.address1, l.org_group, COALESCE(c.city_name, '') AS city_name, "
            "l.opbal, l.opbalnat FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code",
            {}, [&](const Account& account) {
                accounts_[account.ledcode] = account;
                if (account.org_group == cash_group)
                    book_.opening += opening_as_debit(account.opbal, account.opbalnat);
            });
    }

    const Account* account(int ledcode) const {
        const auto found = accounts_.find(ledcode);
        return found == accounts_.end() ? nullptr : &found->second;
    }
    bool is_cash(int ledcode) const {
        const Account* found = account(ledcode);
        return found && found->org_group == cash_group;
    }
    QString name_of(int ledcode) const {
        const Account* found = account(ledcode);
        return found ? found->ledname : QString();
    }
    QString address_of(int ledcode) const {
        const Account* found = account(ledcode);
        if (!found)
            return {};
        const QString address = found->address1.trimmed();
        const QString city = found->city_name.trimmed();
        return address.isEmpty() || city.isEmpty() ? address + city : address + ',' + city;
    }

    /// Adds a document's cash to the opening before the period, else to the period's cash. A return or note
    /// of the year before (`carried_kind`), such as one that the year's carry brings over to be settled, is
    /// in the cash account's opening balance already; any other document dated before the year counts in the
    /// opening, as the trial balance has it. A document without a date moves none.
    void move_cash(QDate date, Decimal in, Decimal out, bool carried_kind = false) {
        if (!date.isValid() || (carried_kind && date < year_.settings.inf.finyr))
            return;
        if (date < period_.from) {
            book_.opening += in - out;
        } else {
            book_.inward += in;
            book_.outward += out;
        }
    }
    bool listed(QDate date) const { return period_.contains(date); }

    /// Untaxed charges paid in cash beside bills, such as cartage beside a purchase, pass through the till
    /// as the trial balance has them; the bill's cash shows them with its own.
    void charges() {
        for (const posting::CashMovement& charge : posting::cash_for_charges(year_, period_.to)) {
            const Decimal in = charge.side == DrCr::Dr ? charge.amount : Decimal();
            const Decimal out = charge.side == DrCr::Cr ? charge.amount : Decimal();
            move_cash(charge.date, in, out);
            charged_[charge.src_rec] += in - out;
        }
    }

    Decimal charged(const QString& src_rec) const {
        const auto found = charged_.find(src_rec);
        return found == charged_.end() ? Decimal() : found->second;
    }

    void sales() {
        const bool side_a = posting::book_side(year_) == Side::A;
        // Every card line of a bill pays its part, as the books debit its account, whether it is listed or
        // not.
        std::unordered_map<int, Decimal> carded;
        std::unordered_map<int, Decimal> into_till;
        const auto lines = card_lines(carded, into_till);
        // The day's summary of card takings counts what the card accounts took, as their ledgers do: nothing
        // of a cancelled bill, a stock issue, a replacement or cash lent to no party.
        std::map<std::pair<QDate, int>, Decimal> taken;

        const auto narrations = db::by_code<QString>(
            year_.db,
            "SELECT s_no AS code, narration AS value FROM narration WHERE ent_type = 'SP' ORDER BY auto_id");
        const auto consumers = db::by_code<QString>(
            year_.db,
            "SELECT r.order_no AS code, c.name AS value FROM rtl_sale r JOIN consumer c ON c.ledcode = r.ledcode");
        const QString cash_name =
            account(year_.settings.ac.cash_ac) ? name_of(year_.settings.ac.cash_ac) : QString("Cash A/c");
        std::unordered_map<int, std::vector<const CardLine*>> lines_of;
        for (const CardLine& line : lines)
            lines_of[line.order_no].push_back(&line);

        year_.db.each<Sale>(
            "SELECT order_no, date, " + posting::customer_or_none("o") +
                " AS ledcode, total, cash, tcs_amt, bill_no, s_no, sale_type FROM " +
                posting::sale_table(year_) +
                " o WHERE date <= ? AND bil_status <> 'X' AND sale_type NOT IN ('I', 'P') ORDER BY date, order_no",
            {period_.to}, [&](const Sale& sale) {
                const bool counter = is_walk_in(sale.ledcode);
                auto [in, out] = cash_of(sale, carded[sale.order_no]);
                // What its cards paid into codes that no account has came into the till; cash lent to no
                // party is paid back by no one.
                if (sale.sale_type != static_cast<char>(SaleType::CashOnCredit) || sale.ledcode > 0)
                    in += into_till[sale.order_no];
                move_cash(sale.date, in, out);
                const Decimal cash = in - out;
                if (!listed(sale.date))
                    return;
                QString name = name_of(sale.ledcode);
                if (sale.ledcode == 0)
                    name = "CASH SALE";
                else if (counter)
                    name = first_of({narrations, sale.order_no}, {consumers, sale.order_no}, cash_name);
                DayItem item{.date = sale.date,
                             .section = Section::Sales,
                             .ref = side_a ? QString::number(sale.s_no) : QString(),
                             .bill_no = sale.bill_no,
                             .amount = sale.total,
                             .cash = cash + charged(sale_key(sale.order_no)),
                             .src_rec = sale_key(sale.order_no),
                             .ref_val = !sale.bill_no.trimmed().isEmpty() ? number_after_slash(sale.bill_no)
                                        : side_a                          ? sale.s_no
                                                                          : 0};
                if (sale.sale_type == 'R') {
                    item.ledname = name;
                } else if (sale.ledcode < 0) {
                    item.ledname = name.left(name_width);
                    item.city = name.mid(name_width);
                } else {
                    item.ledname = name;
                    item.city = sale.ledcode == 0 ? QString() : address_of(sale.ledcode);
                }
                book_.items.push_back(item);
                for (const CardLine* line : lines_of[sale.order_no]) {
                    if (sale.sale_type != static_cast<char>(SaleType::CashOnCredit) || sale.ledcode > 0)
                        taken[{sale.date, line->ledcode}] += line->amount;
                    book_.items.push_back({.date = sale.date,
                                           .section = Section::CardReceipts,
                                           .bill_no = !side_a || !sale.bill_no.trimmed().isEmpty()
                                                          ? sale.bill_no
                                                          : "S.No." + QString::number(sale.s_no),
                                           .ledname = name_of(line->ledcode),
                                           .city = line->card_no,
                                           .amount = line->amount,
                                           .src_rec = sale_key(sale.order_no)});
                }
            });
        card_summary(taken);
    }

    struct Till {
        Decimal in;
        Decimal out;
    };

    /// What a sale brought into the till and took out of it, as the books post it. A bill to no account or
    /// to a cash account brings in its whole total less its cards, which take change out when they paid
    /// beyond it; a party's bill brings in the cash paid on it. A bill lending cash to a party pays out its
    /// value, without the TCS charged on it, and takes in what was paid back at once; lent to a cash account,
    /// the till keeps the TCS and gives out what the cards paid; lent to no one, it moves nothing.
    Till cash_of(const Sale& sale, Decimal cards) const {
        const bool cash_party = is_cash(sale.ledcode);
        if (sale.sale_type == static_cast<char>(SaleType::CashOnCredit)) {
            if (sale.ledcode <= 0)
                return {};
            if (cash_party)
                return {sale.tcs_amt, cards};
            return {sale.cash, sale.total - sale.tcs_amt};
        }
        const Decimal cash = cash_party || sale.ledcode <= 0 ? sale.total - cards : sale.cash;
        return cash < 0 ? Till{{}, -cash} : Till{cash, {}};
    }

    using Texts = std::pair<const std::unordered_map<int, QString>&, int>;
    static QString first_of(Texts narration, Texts consumer, const QString& otherwise) {
        for (const auto& [texts, key] : {narration, consumer})
            if (const auto found = texts.find(key);
                found != texts.end() && !found->second.trimmed().isEmpty())
                return found->second.trimmed();
        return otherwise;
    }

    /// The card lines of the side's sales up to the period's end, of card accounts whose first address line
    /// is empty or names their bank; `paid` takes the sum of every line of each bill, and `into_till` that of
    /// its lines paid into codes that no account has, which the till took and which are not listed. A card
    /// payment hangs on its bill, so the billed side lists the cards of its own bills alone, as its ledgers
    /// take them.
    std::vector<CardLine> card_lines(std::unordered_map<int, Decimal>& paid,
                                     std::unordered_map<int, Decimal>& into_till) const {
        std::vector<CardLine> lines;
        year_.db.each<CardLine>(
            "SELECT p.order_no, o.date, p.ledcode, p.amount, p.card_no FROM pymt_mode p JOIN " +
                posting::sale_table(year_) +
                " o ON o.order_no = p.order_no WHERE o.date <= ? ORDER BY p.order_no, p.pid",
            {period_.to}, [&](const CardLine& line) {
                paid[line.order_no] += line.amount;
                const Account* card = account(line.ledcode);
                if (!card) {
                    into_till[line.order_no] += line.amount;
                    return;
                }
                const QString bank = card->address1.trimmed();
                if (bank.isEmpty() || account(leading_number(bank).to_int()))
                    lines.push_back(line);
            });
        return lines;
    }

    void card_summary(const std::map<std::pair<QDate, int>, Decimal>& sums) {
        for (const auto& [key, amount] : sums)
            book_.items.push_back({.date = key.first,
                                   .section = Section::CardSummary,
                                   .ledname = name_of(key.second),
                                   .amount = amount});
    }

    /// A card billed to a party is listed under the party's name and brings in cash only when the party is a
    /// cash account.
    void labour_bills() {
        for (const posting::JobCard& card : posting::read_job_cards(year_)) {
            if (card.del_date > period_.to)
                continue;
            const Decimal total = posting::jcard_amt(card, posting::DiscountOn::amount_less_tax_amt).mtotamt;
            const bool to_party = !card.is_cash();
            // The till takes the bill as the books value it, its discount on the whole amount.
            const Decimal cash =
                !to_party || is_cash(card.party()) ? posting::jcard_amt(card).mtotamt : Decimal();
            move_cash(card.del_date, cash, 0);
            if (!listed(card.del_date))
                continue;
            book_.items.push_back({.date = card.del_date,
                                   .section = Section::LabourBills,
                                   .ref = QString::number(card.jcno),
                                   .bill_no = card.lab_blno,
                                   .ledname = to_party ? name_of(card.party()) : card.cname,
                                   .amount = total,
                                   .cash = cash,
                                   .src_rec = job_card_key(card.jcid),
                                   .ref_val = number_after_slash(card.lab_blno)});
        }
    }

    void purchases() {
        // Only a purchase that the books take pays out cash: not a stock receipt, nor one booked through a
        // voucher, whose lines move the cash themselves, nor one of no account. One bought from a cash
        // account pays out its value. On the billed side a purchase is read by its header, as the trial
        // balance reads it, its copy telling only that it is billed.
        year_.db.each<Purchase>(
            "SELECT p.pno, p.invrcvdt, p.invsedt, p.invno, p.invval, p.ledcode, p.cash, p.inv_type <> 'R' AND "
            "p.pur_type <> 'A' AND p.vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P') AND " +
                posting::bought_from_an_account("p") + " AS booked FROM purchase p WHERE " +
                posting::held_on(posting::book_side(year_), "p") +
                " AND p.invrcvdt <> '' AND p.invrcvdt <= ? AND p.inv_type <> 'G' AND p.inv_stat <> 'X' "
                "ORDER BY p.invrcvdt, p.pno",
            {period_.to}, [&](const Purchase& purchase) {
                const Decimal paid = !purchase.booked            ? Decimal()
                                     : is_cash(purchase.ledcode) ? purchase.invval
                                                                 : purchase.cash;
                move_cash(purchase.invrcvdt, 0, paid);
                if (!listed(purchase.invrcvdt))
                    return;
                book_.items.push_back({.date = purchase.invrcvdt,
                                       .section = Section::Purchases,
                                       .date1 = purchase.invsedt.toString("dd/MM/yy"),
                                       .ref = purchase.invno,
                                       .ledname = name_of(purchase.ledcode),
                                       .amount = purchase.invval,
                                       .cash = paid - charged(purchase_key(purchase.pno)),
                                       .src_rec = purchase_key(purchase.pno)});
            });
    }

    /// A return or note of a cash account or a counter customer, or one raised or claimed against a cash
    /// account, moves the cash as the trial balance posts it to the till or the cash accounts: out when one
    /// is credited, in when debited, on the day that posts it (a return's credit note's), and not at all when
    /// it reaches no account.
    void returns() {
        const auto narrations = db::by_code<QString>(
            year_.db,
            "SELECT s_no AS code, narration AS value FROM narration WHERE ent_type = 'RT' ORDER BY auto_id");
        const auto products = db::by_code<int>(
            year_.db, "SELECT return_no AS code, COUNT(item_code) AS value FROM return2 GROUP BY return_no");
        const posting::TaxSlabs slabs(year_.db);
        const QDate year_start = year_.settings.inf.finyr;
        const posting::Scope books{{year_start, period_.to}, year_start};
        for (const posting::ReturnDocument& document : posting::read_returns(year_, db::Where())) {
            const bool counter = is_walk_in(document.ledcode);
            const auto day = posting::posting_date(document, books);
            if ((has_no_account(document.ledcode) || is_cash(document.ledcode) || is_cash(document.against) ||
                 is_cash(document.claim_ac)) &&
                day && !no_ones(document))
                for (const posting::Posting& cash : posting::return_postings(document, year_, slabs))
                    if (is_cash(cash.ledcode))
                        move_cash(*day, cash.side == DrCr::Dr ? cash.amount : Decimal(),
                                  cash.side == DrCr::Cr ? cash.amount : Decimal(),
                                  !posting::counts_before_the_year(document, year_start));
            if (listed(document.date))
                list_return(document, counter, narrations, products);
        }
    }

    /// Whether a return or note is no one's and posts nothing: goods sent back, and a note, of no account.
    bool no_ones(const posting::ReturnDocument& document) const {
        using enum ReturnKind;
        const ReturnKind kind = document.salepur;
        return (kind == Purchase || kind == Damage || kind == CompanyNote || kind == PartyNote) &&
               !account(document.ledcode);
    }

    void list_return(const posting::ReturnDocument& document, bool counter,
                     const std::unordered_map<int, QString>& narrations,
                     const std::unordered_map<int, int>& products) {
        static const std::map<ReturnKind, std::pair<Section, QString>> kinds{
            {ReturnKind::Sale, {Section::SaleReturns, "SR/"}},
            {ReturnKind::Purchase, {Section::PurchaseReturns, "PR/"}},
            {ReturnKind::CustomerBreakage, {Section::Breakage, "BR/"}},
            {ReturnKind::CompanyNote, {Section::CompanyNotes, ""}},
            {ReturnKind::Damage, {Section::DamageToCompany, ""}},
            {ReturnKind::SelfBreakage, {Section::SelfBreakage, "SB/"}}};
        const auto kind = kinds.find(document.salepur);
        if (kind == kinds.end())
            return;
        const auto narration = narrations.find(document.return_no);
        DayItem item{
            .date = document.date,
            .section = kind->second.first,
            .ref = kind->second.second + document.ref_no,
            .ledname = counter
                           ? (narration == narrations.end() ? QString() : narration->second.left(name_width))
                           : name_of(document.ledcode),
            .city = counter || !account(document.ledcode) ? QString() : account(document.ledcode)->city_name,
            .amount = document.amount + document.rnd_amt,
            .src_rec = return_key(document.return_no)};
        const bool noted = document.salepur == ReturnKind::CustomerBreakage ||
                           document.salepur == ReturnKind::CompanyNote ||
                           document.salepur == ReturnKind::Damage;
        if (noted && document.is_credit_note())
            item.cr_dr = 'C';
        if (document.salepur == ReturnKind::SelfBreakage) {
            const auto count = products.find(document.return_no);
            item.ledname = QString::number(count == products.end() ? 0 : count->second) + " Products";
        }
        book_.items.push_back(item);
    }

    /// The copies of payments that the carry brought over are not read; one that another program dated
    /// before the year moves the opening cash.
    void drafts() {
        db::Where where;
        posting::drafts_posted_by(where, period_.to);
        // A side that names no account is the till's, as the trial balance posts it.
        year_.db.each<DraftRow>(
            "SELECT d.d_rec_no, d.date, d.paid_by, d.paid_to, d.amount, d.commission, d.dd_nature, d.cash_bank, "
            "d.dd_no, d.cheque, d.cancelled FROM (SELECT d.d_rec_no, d.date, " +
                posting::account_or_till("d.paid_by") + " AS paid_by, " +
                posting::account_or_till("d.paid_to") +
                " AS paid_to, d.amount, d.commission, d.dd_nature, d.cash_bank, d.dd_no, d.cheque, d.dd_status = "
                "'X' AS cancelled FROM draft d WHERE " +
                where.sql +
                ") d JOIN led_dbf b ON b.ledcode = d.paid_by JOIN led_dbf t ON t.ledcode = d.paid_to ORDER BY "
                "d.date, d.d_rec_no",
            where.values, [&](const DraftRow& draft) {
                // The till takes what the books post: a receipt's amount alone, its charge staying on the
                // document, and a payment's commission from its payer, who bears it even when the payment
                // is cancelled.
                const bool payment = draft.dd_nature == static_cast<char>(DraftNature::Payment);
                const Decimal amount = draft.cancelled ? Decimal() : draft.amount;
                move_cash(draft.date, is_cash(draft.paid_to) ? amount : Decimal(),
                          is_cash(draft.paid_by) ? amount + (payment ? draft.commission : Decimal())
                                                 : Decimal());
                if (draft.cancelled || !listed(draft.date))
                    return;
                // Every nature but a payment's is a receipt's, as the books post it.
                const bool receipt = !payment;
                book_.items.push_back({.date = draft.date,
                                       .section = receipt ? Section::DraftsIn : Section::DraftsOut,
                                       .ref = receipt
                                                  ? (draft.cash_bank == 'C' ? QString("Cash") : draft.dd_no)
                                                  : payment_mode(draft),
                                       .bill_no = receipt ? QString() : draft.cheque,
                                       .ledname = name_of(receipt ? draft.paid_by : draft.paid_to),
                                       .amount = draft.amount,
                                       .comiss = draft.commission,
                                       .src_rec = draft_key(draft.d_rec_no)});
            });
    }

    QString payment_mode(const DraftRow& draft) const {
        const QString dd_no = draft.dd_no.trimmed();
        QString text;
        switch (draft.cash_bank) {
        case 'D':
        case ' ': text = dd_no.isEmpty() ? QString() : "DD-" + dd_no; break;
        case 'C': text = dd_no.isEmpty() ? QString("Cash") : "DD-" + dd_no + "(By Cash)"; break;
        case 'N':
        case 'R':
        case 'T': {
            text = draft.cash_bank == 'N' ? "NEFT" : draft.cash_bank == 'R' ? "RTGS" : "TRANSFER";
            if (!dd_no.isEmpty())
                text += '-' + dd_no;
            if (!draft.cheque.trimmed().isEmpty())
                text += " Vide Cheque " + draft.cheque.trimmed();
            break;
        }
        default: break;
        }
        if (draft.cash_bank != 'C')
            text += (text.isEmpty() ? "" : ",") + name_of(draft.paid_by).trimmed();
        return text.left(30);
    }

    /// Item lines of a voucher carry an item's code, so they are no account's; the lines of a purchase that
    /// the side does not hold reach none of its accounts.
    void vouchers() {
        static const std::map<char, Section> sections{
            {'N', Section::Contra},  {'P', Section::PaymentVouchers}, {'R', Section::ReceiptVouchers},
            {'J', Section::Journal}, {'C', Section::CreditNotes},     {'D', Section::DebitNotes}};
        // A line of no account is the till's, as the trial balance posts it.
        year_.db.each<VoucherRow>(
            "SELECT v.v_rec_no, v.date, v.ledcode, v.cr_dr, v.amount, v.ref, v.s_no, v.transact FROM (SELECT "
            "v.v_rec_no, v.vno, v.date, " +
                posting::voucher_line_account() +
                " AS ledcode, v.cr_dr, v.amount, v.ref, v.s_no, v.transact FROM vouchar v WHERE v.date <= ? AND "
                "v.cr_dr IN ('D', 'C') AND v.transact NOT IN ('I', 'E') AND NOT " +
                posting::of_purchase_off_side(posting::book_side(year_), "v") +
                ") v JOIN led_dbf l ON l.ledcode = v.ledcode ORDER BY v.date, v.transact, v.vno, v.v_rec_no",
            {period_.to}, [&](const VoucherRow& line) {
                if (is_cash(line.ledcode))
                    move_cash(line.date, line.cr_dr == credit_side ? Decimal() : line.amount,
                              line.cr_dr == credit_side ? line.amount : Decimal());
                const auto section = sections.find(line.transact);
                if (!listed(line.date) || section == sections.end())
                    return;
                book_.items.push_back({.date = line.date,
                                       .section = section->second,
                                       .cr_dr = line.cr_dr,
                                       .ref = !line.ref.trimmed().isEmpty() ? line.ref
                                              : line.s_no != 0              ? QString::number(line.s_no)
                                                                            : QString(),
                                       .ledname = name_of(line.ledcode),
                                       .city = address_of(line.ledcode),
                                       .amount = line.amount,
                                       .src_rec = voucher_key(line.v_rec_no)});
            });
    }

    const Year& year_;
    Period period_;
    std::unordered_map<int, Account> accounts_;
    std::unordered_map<QString, Decimal> charged_; ///< by bill, what its charges brought into the till
    DayBook book_;
};

} // namespace

QString code_of(Section section) {
    static const char* const codes[] = {"A0", "A1", "A2", "B", "C", "D", "E", "F", "H", "I",
                                        "J",  "K",  "L",  "M", "N", "O", "P", "Q", "R"};
    return codes[static_cast<int>(section)];
}

DayBook day_book(const Year& year, Period period, const Progress& progress) {
    return Gathering(year, period).gather(progress);
}

void correct_cash(db::Connection& db, const QString& src_rec, Decimal cash) {
    const int number = src_rec.mid(1).toInt();
    db::Transaction transaction(db);
    if (src_rec.startsWith(static_cast<char>(DocumentKind::Sale))) {
        db.exec("UPDATE c_order SET cash = ? WHERE order_no = ?", {cash, number});
        if (const auto total = db.first<Decimal>("SELECT total FROM bsales WHERE order_no = ?", {number}))
            db.exec("UPDATE bsales SET cash = ? WHERE order_no = ?", {std::min(cash, *total), number});
    } else if (src_rec.startsWith(static_cast<char>(DocumentKind::Purchase))) {
        db.exec("UPDATE purchase SET cash = ? WHERE pno = ?", {cash, number});
        db.exec("UPDATE bpurchase SET cash = ? WHERE pno = ?", {cash, number});
    }
    transaction.commit();
}

} // namespace books

/*
 * Answers the questions that the payment list and the entry of a payment put to the database. A
 * payment is a draft of nature 'O', and one with an amount of zero is a blank cheque; the list and
 * the serial preview split on that. The list is built in two passes: the query fills it by date,
 * then a walk over it adds each party's running count and total. The other functions are lookups
 * that share no state and read the tables anew at each call.
 */
#include "drafts/payment_list.h"

#include "billprint/values/party_dues.h"
#include "db/row.h"
#include "drafts/draft.h"
#include "session/year.h"

#include <algorithm>
#include <map>

namespace drafts {

namespace {

struct ListRow {
    int d_rec_no = 0;
    QDate date;
    int paid_to = 0;
    int paid_by = 0;
    QString ledname;
    char cash_bank = ' ';
    QString cheque;
    QString dd_no;
    Decimal amount;
    int br_code = 0;
    char dd_status = ' ';
};
// The names and their order match the SELECT in `create_dd_list`.
DB_ROW(ListRow, d_rec_no, date, paid_to, paid_by, ledname, cash_bank, cheque, dd_no, amount, br_code,
       dd_status)

struct Charged {
    Decimal amount;
    Decimal commission;
};
// Shared by the queries of `cheque_uses` and `suggested_commission`, so both select the two
// columns.
DB_ROW(Charged, amount, commission)

} // namespace

DB_ROW(PurchaseOnCheque, ledcode, ledname, invsedt, invno, invval)

std::vector<ListedPayment> create_dd_list(const Year& year, bool blank_cheques, const Period& open_period) {
    // Payments are those of the listed year, with any that another program dated after its last day, on which
    // the year's books count them; blank cheques keep to the open year's dates.
    const Period period = blank_cheques ? open_period : year.settings.counted(year.settings.period());
    std::vector<ListedPayment> listed;
    // The inner join leaves out drafts whose party has no ledger row. Both end days of the period
    // are included, and drafts of one day follow in the order of their numbers.
    year.db.each<ListRow>(
        std::string(
            "SELECT d.d_rec_no, d.date, d.paid_to, d.paid_by, l.ledname, d.cash_bank, d.cheque, d.dd_no, "
            "d.amount, d.br_code, d.dd_status FROM draft d JOIN led_dbf l ON l.ledcode = d.paid_to "
            "WHERE d.dd_nature = 'O' AND d.amount ") +
            (blank_cheques ? "= 0" : "<> 0") + " AND d.date BETWEEN ? AND ? ORDER BY d.date, d.d_rec_no",
        {period.from, period.to}, [&](const ListRow& row) {
            const Mode* mode = mode_of(row.cash_bank);
            listed.push_back({.d_rec_no = row.d_rec_no,
                              .date = row.date,
                              .paid_to = row.paid_to,
                              .paid_by = row.paid_by,
                              .ledname = row.ledname.trimmed(),
                              .cash_bank = row.cash_bank,
                              .mode = mode ? mode->list_word : QString(),
                              .cheque = row.cheque.trimmed(),
                              .dd_no = row.dd_no.trimmed(),
                              .amount = row.amount,
                              .br_code = row.br_code,
                              .dd_status = row.dd_status});
        });
    // Blank cheques have no amounts to add up, so they go back without counts and totals.
    if (blank_cheques)
        return listed;
    // The rows come by date, so each party's count and total grow in its own date order.
    std::map<int, std::pair<int, Decimal>> received;
    for (ListedPayment& payment : listed) {
        // A cancelled payment stays in the list but neither gets a count or total nor adds to
        // those of later ones.
        if (payment.is_cancelled())
            continue;
        // The entry starts at zero when a party first appears. Payments of 500, 200 (cancelled)
        // and 300 to one party get the counts 1, none and 2 and the totals 500, none and 800.
        auto& [count, total] = received[payment.paid_to];
        payment.tot_entry = ++count;
        payment.total_paid = total += payment.amount;
    }
    return listed;
}

// One more than the number of stored payments of this kind, of whatever date and cancelled ones
// included: 41 rows give 42, an empty table gives 1.
int serial_preview(db::Connection& db, bool blank_cheques) {
    return db.value<int>(std::string("SELECT COUNT(*) FROM draft WHERE dd_nature = 'O' AND amount ") +
                         (blank_cheques ? "= 0" : "<> 0")) +
           1;
}

// The code 0 stands for no account and is answered without a query.
bool is_bill_wise(db::Connection& db, int ledcode) {
    return ledcode != 0 &&
           db.value<QString>("SELECT balmthd FROM led_dbf WHERE ledcode = ?", {ledcode}) == "B";
}

// The latest by date, and within a day by entry number, which need not be the highest cheque
// number. Blank cheques count too, as the amount is not looked at.
QString last_cheque(db::Connection& db, int paid_by) {
    return db
        .value<QString>("SELECT cheque FROM draft WHERE paid_by = ? AND TRIM(cheque) <> '' "
                        "ORDER BY date DESC, d_rec_no DESC LIMIT 1",
                        {paid_by})
        .trimmed();
}

// Both sides are compared without outer blanks. `except` keeps the entry being edited from
// counting as a use of its own cheque. Cancelled drafts and blank cheques are counted as well, the
// latter adding nothing to the amount.
ChequeUses cheque_uses(db::Connection& db, const QString& cheque, int paid_by, int except) {
    ChequeUses uses;
    db.each<Charged>(
        "SELECT amount, commission FROM draft WHERE TRIM(cheque) = ? AND paid_by = ? AND d_rec_no <> ?",
        {cheque.trimmed(), paid_by, except}, [&](const Charged& row) {
            ++uses.count;
            uses.amount += row.amount;
        });
    return uses;
}

// Proposes a commission from earlier payments of the same account that carry a draft number. The
// earliest one of exactly this amount gives its commission unchanged. Failing that, the earliest
// of all gives the rate: 20 on 1000 makes 24.6 on 1230, rounded to 25. There is no proposal for a
// zero amount or without such a payment.
std::optional<Decimal> suggested_commission(db::Connection& db, int paid_by, Decimal amount) {
    if (amount.is_zero())
        return std::nullopt;
    // The test for a non-zero amount also keeps the division below from dividing by zero.
    const std::string earlier = "SELECT amount, commission FROM draft WHERE paid_by = ? AND dd_nature = 'O' "
                                "AND TRIM(dd_no) <> '' AND amount <> 0 ";
    const std::string first = " ORDER BY date, d_rec_no LIMIT 1";
    if (const auto same = db.first<Charged>(earlier + "AND amount = ?" + first, {paid_by, amount}))
        return same->commission;
    if (const auto other = db.first<Charged>(earlier + first, {paid_by}))
        return (other->commission * amount / other->amount).round(0);
    return std::nullopt;
}

QString cheque_format(db::Connection& db, int bank) {
    return db.value<QString>("SELECT COALESCE(f_name, '') FROM chq_bank WHERE bank_code = ? LIMIT 1", {bank})
        .trimmed();
}

// The number is compared without outer blanks and in capitals on both sides, so "ab12 " finds
// "AB12". A blank argument selects the purchases whose own number is blank.
std::vector<PurchaseOnCheque> purchases_on_cheque(db::Connection& db, const QString& cheque) {
    return db.all<PurchaseOnCheque>(
        "SELECT p.ledcode, TRIM(l.ledname) AS ledname, p.invsedt, TRIM(p.invno) AS invno, p.invval "
        "FROM purchase p JOIN led_dbf l ON l.ledcode = p.ledcode WHERE UPPER(TRIM(p.chq_dd_no)) = ? "
        "ORDER BY p.invno",
        {cheque.trimmed().toUpper()});
}

// Reckoned to the last day of the year's period, whatever today's date is.
Decimal dues_at_year_end(const Year& year, int party) {
    return billprint::party_dues(year, party, year.settings.period().to);
}

} // namespace drafts

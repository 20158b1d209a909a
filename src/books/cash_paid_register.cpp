#include "books/cash_paid_register.h"
#include "books/cash_register.h"

#include "core/text.h"
#include "db/by_code.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/purchases.h"

#include <algorithm>
#include <unordered_map>

namespace books {
namespace {

constexpr int tin_length = 11;

struct Payment {
    int ledcode = 0;
    QDate date;
    Decimal cash;
    QString remark; ///< of a voucher line
    int vno = 0;    ///< 0 for a purchase
};
DB_ROW(Payment, ledcode, date, cash, remark, vno)

/// The payments of the period, each party's purchases before its vouchers and its payments. A purchase pays
/// out what the cash account takes for it: a stock receipt, goods taken back and a purchase of type A
/// nothing, and one booked through the voucher that it made only through that voucher's lines. On side B only
/// the billed purchases pay out, and the lines of a voucher that books one not billed pay nothing, as that
/// side's ledgers have it.
std::unordered_map<int, std::vector<Payment>> payments_of(const Year& year, Period period) {
    const Side side = posting::book_side(year);
    std::unordered_map<int, std::vector<Payment>> payments;
    const auto keep = [&](const Payment& payment) { payments[payment.ledcode].push_back(payment); };
    year.db.each<Payment>(
        "SELECT p.ledcode, p.invrcvdt AS date, p.cash, '' AS remark, 0 AS vno FROM purchase p "
        "JOIN led_dbf l ON l.ledcode = p.ledcode AND l.group_code = ? "
        "WHERE p.cash > 0 AND p.inv_stat <> 'X' AND p.inv_type NOT IN ('G', 'R') AND p.pur_type <> 'A' "
        "AND p.vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P') AND p.invrcvdt BETWEEN ? AND ? AND " +
            posting::held_on(side, "p") + " ORDER BY p.invrcvdt, p.pno",
        {supplier_group, period.from, period.to}, keep);
    // A supplier's voucher line pays out what its ledger posts of it against the cash account, beside
    // whatever bank or other lines the voucher holds; a line of no account is the till's, as the books post
    // it.
    for (const VoucherCash& line : voucher_cash(
             year,
             "FROM vouchar x JOIN led_dbf l ON l.ledcode = x.ledcode AND l.group_code = ? "
             "WHERE x.cr_dr = 'D' AND x.date BETWEEN ? AND ? AND x.transact NOT IN ('I', 'E') AND EXISTS "
             "(SELECT 1 FROM vouchar o WHERE o.vno = x.vno AND o.v_rec_no <> x.v_rec_no AND " +
                 posting::voucher_line_account("o") +
                 " = ? "
                 "AND o.transact NOT IN ('I', 'E')) AND NOT " +
                 posting::of_purchase_off_side(side, "x"),
             {supplier_group, period.from, period.to, year.settings.ac.cash_ac}, {year.settings.ac.cash_ac}))
        keep({line.ledcode, line.date, line.cash, line.remark, line.vno});
    // A payment made in the payment window is cash paid as much as a voucher's: the cash account pays the
    // supplier its amount, and so does a payer that names no account, whose side the till takes.
    year.db.each<Payment>(
        "SELECT d.paid_to AS ledcode, d.date, d.amount AS cash, '' AS remark, 0 AS vno FROM draft d "
        "JOIN led_dbf l ON l.ledcode = d.paid_to AND l.group_code = ? "
        "WHERE d.dd_nature = 'O' AND d.dd_status <> 'X' AND " +
            posting::account_or_till("d.paid_by") +
            " = ? AND d.amount > 0 "
            "AND d.date BETWEEN ? AND ? ORDER BY d.date, d.d_rec_no",
        {supplier_group, year.settings.ac.cash_ac, period.from, period.to}, keep);
    return payments;
}

void add_day_totals(std::vector<RegisterRow>& rows) {
    std::ranges::stable_sort(rows, {}, &RegisterRow::date);
    std::vector<RegisterRow> with_totals;
    for (size_t at = 0; at < rows.size();) {
        const size_t first = at;
        rows[first].show_date = true;
        while (at < rows.size() && rows[at].date == rows[first].date)
            ++at;
        append_day(with_totals, std::span(rows).subspan(first, at - first));
    }
    rows = std::move(with_totals);
}

} // namespace

bool has_tin(const QString& tin_vat) {
    const QString tin = tin_vat.trimmed();
    return tin.size() == tin_length && leading_number(tin) != 0;
}

bool is_excluded(const QString& narration, const QStringList& excluded) {
    const QString text = narration.trimmed();
    if (text.isEmpty())
        return false;
    return std::ranges::any_of(excluded, [&](const QString& start) {
        return !start.trimmed().isEmpty() && text.startsWith(start.trimmed(), Qt::CaseInsensitive);
    });
}

PaidRegister cash_paid_register(const Year& year, const PaidCriteria& criteria) {
    const Period period = register_period(year, criteria.period);
    const db::Snapshot snapshot(year.db);
    auto parties = register_parties(year, RegisterGroup::Suppliers, criteria.party);
    const auto narrations = db::by_code<QString>(
        year.db,
        "SELECT s_no AS code, narration AS value FROM narration WHERE ent_type = 'VO' ORDER BY auto_id DESC");
    // A register that ends on the year's last day lists the payments dated after it on that day.
    auto payments = payments_of(year, year.settings.counted(period));

    PaidRegister book;
    for (auto& [ledcode, party] : parties) {
        for (const Payment& payment : payments[ledcode]) {
            if (payment.vno != 0) {
                const auto narration = narrations.find(payment.vno);
                const QString text = !payment.remark.trimmed().isEmpty() ? payment.remark
                                     : narration != narrations.end()     ? narration->second
                                                                         : QString();
                if (is_excluded(text, criteria.excluded))
                    continue;
            }
            RegisterRow paid = party;
            paid.date = year.settings.counted_on(payment.date);
            paid.cash = payment.cash;
            book.by_date.push_back(paid);
            book.total += paid.cash;
            party.cash += paid.cash;
        }
    }
    book.by_party = parties_with_cash(parties);
    add_day_totals(book.by_date);
    return book;
}

bool passes(const RegisterRow& row, Decimal amount, AmountTest test) {
    if (test == AmountTest::GreaterThan)
        return row.cash > amount;
    return row.is_total || row.cash < amount;
}

} // namespace books

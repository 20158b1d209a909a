#include "books/cash_paid_register.h"

#include "core/text.h"
#include "db/by_code.h"
#include "db/connection.h"
#include "db/transaction.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace books {
namespace {

constexpr int tin_length = 11;
constexpr int address_width = 45;
constexpr char suppliers[] = "31";

struct Party {
    int ledcode = 0;
    QString ledname;
    QString address1;
    QString city_name;
    QString tin_vat;
};
DB_ROW(Party, ledcode, ledname, address1, city_name, tin_vat)

struct Payment {
    int ledcode = 0;
    QDate date;
    Decimal cash;
    QString remark; ///< of a voucher line
    int vno = 0;    ///< 0 for a purchase
};
DB_ROW(Payment, ledcode, date, cash, remark, vno)

bool takes(const Party& party, PartyType type) {
    switch (type) {
    case PartyType::All: return true;
    case PartyType::WithTin: return has_tin(party.tin_vat);
    case PartyType::WithoutTin: return !has_tin(party.tin_vat);
    }
    return true;
}

QString address_of(const Party& party) {
    const QString address = party.address1.trimmed();
    const QString city = party.city_name.trimmed();
    return (address.isEmpty() || city.isEmpty() ? address + city : address + ", " + city).left(address_width);
}

/// The payments of the period, each party's purchases before its vouchers.
std::unordered_map<int, std::vector<Payment>> payments_of(const Year& year, Period period) {
    std::unordered_map<int, std::vector<Payment>> payments;
    const auto keep = [&](const Payment& payment) { payments[payment.ledcode].push_back(payment); };
    year.db.each<Payment>(
        "SELECT p.ledcode, p.invrcvdt AS date, p.cash, '' AS remark, 0 AS vno FROM purchase p "
        "JOIN led_dbf l ON l.ledcode = p.ledcode AND l.group_code = ? "
        "WHERE p.cash > 0 AND p.inv_stat <> 'X' AND p.invrcvdt BETWEEN ? AND ? ORDER BY p.invrcvdt, p.pno",
        {suppliers, period.from, period.to}, keep);
    year.db.each<Payment>(
        "SELECT v.ledcode, v.date, v.amount AS cash, v.remark, v.vno FROM vouchar v "
        "JOIN led_dbf l ON l.ledcode = v.ledcode AND l.group_code = ? "
        "WHERE v.cr_dr = 'D' AND v.date BETWEEN ? AND ? AND EXISTS (SELECT 1 FROM vouchar o "
        "WHERE o.vno = v.vno AND o.v_rec_no <> v.v_rec_no AND o.ledcode = ?) ORDER BY v.date, v.v_rec_no",
        {suppliers, period.from, period.to, year.settings.ac.cash_ac}, keep);
    return payments;
}

void add_day_totals(std::vector<RegisterRow>& rows) {
    std::ranges::stable_sort(rows, {}, &RegisterRow::date);
    std::vector<RegisterRow> with_totals;
    for (size_t at = 0; at < rows.size();) {
        RegisterRow total{.date = rows[at].date, .ledname = QString(25, ' ') + "Total :", .is_total = true};
        rows[at].show_date = true;
        for (; at < rows.size() && rows[at].date == total.date; ++at) {
            total.cash += rows[at].cash;
            with_totals.push_back(rows[at]);
        }
        with_totals.push_back(total);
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
    const Period whole = year.settings.period();
    const Period period{criteria.period.from.isValid() ? criteria.period.from : whole.from,
                        criteria.period.to.isValid() ? criteria.period.to : whole.to};
    const db::Snapshot snapshot(year.db);
    const auto parties = year.db.all<Party>(
        "SELECT l.ledcode, l.ledname, l.address1, COALESCE(c.city_name, '') AS city_name, l.tin_vat "
        "FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code WHERE l.group_code = ? ORDER BY l.ledcode",
        {suppliers});
    const auto narrations = db::by_code<QString>(
        year.db,
        "SELECT s_no AS code, narration AS value FROM narration WHERE ent_type = 'VO' ORDER BY auto_id DESC");
    auto payments = payments_of(year, period);

    PaidRegister book;
    std::map<int, RegisterRow> by_party;
    for (const Party& party : parties) {
        if (!takes(party, criteria.party))
            continue;
        const RegisterRow row{.ledcode = party.ledcode,
                              .tin_vat = party.tin_vat,
                              .ledname = party.ledname,
                              .address1 = address_of(party)};
        for (const Payment& payment : payments[party.ledcode]) {
            if (payment.vno != 0) {
                const auto narration = narrations.find(payment.vno);
                const QString text = !payment.remark.trimmed().isEmpty() ? payment.remark
                                     : narration != narrations.end()     ? narration->second
                                                                         : QString();
                if (is_excluded(text, criteria.excluded))
                    continue;
            }
            RegisterRow paid = row;
            paid.date = payment.date;
            paid.cash = payment.cash;
            book.by_date.push_back(paid);
            book.total += paid.cash;
            by_party.try_emplace(party.ledcode, row).first->second.cash += paid.cash;
        }
    }
    for (const auto& [ledcode, party] : by_party)
        if (party.cash > 0)
            book.by_party.push_back(party);
    std::ranges::stable_sort(book.by_party, {}, &RegisterRow::ledname);
    add_day_totals(book.by_date);
    return book;
}

bool passes(const RegisterRow& row, Decimal amount, AmountTest test) {
    if (test == AmountTest::GreaterThan)
        return row.cash > amount;
    return row.is_total || row.cash < amount;
}

} // namespace books

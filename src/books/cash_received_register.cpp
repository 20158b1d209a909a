#include "books/cash_received_register.h"

#include "db/connection.h"
#include "db/transaction.h"

#include <algorithm>
#include <map>

namespace books {
namespace {

constexpr int address_width = 45;
constexpr char customers[] = "32";

struct Customer {
    int ledcode = 0;
    QString ledname;
    QString address1;
    QString city_name;
    QString tin_vat;
};
DB_ROW(Customer, ledcode, ledname, address1, city_name, tin_vat)

struct Receipt {
    int ledcode = 0;
    QDate date;
    Decimal cash;
};
DB_ROW(Receipt, ledcode, date, cash)

QString address_of(const Customer& customer) {
    const QString address = customer.address1.trimmed();
    const QString city = customer.city_name.trimmed();
    return (address.isEmpty() || city.isEmpty() ? address + city : address + ", " + city).left(address_width);
}

/// Each customer's cash of each day.
std::map<std::pair<int, QDate>, Decimal> receipts_of(const Year& year, Period period) {
    std::map<std::pair<int, QDate>, Decimal> received;
    const auto add = [&](const Receipt& receipt) {
        received[{receipt.ledcode, receipt.date}] += receipt.cash;
    };
    const db::Values values{customers, period.from, period.to};
    const std::string customer = "JOIN led_dbf l ON l.ledcode = x.ledcode AND l.org_group = ? ";
    year.db.each<Receipt>("SELECT x.ledcode, x.date, x.cash FROM bsales x " + customer +
                              "WHERE x.sale_type <> 'P' AND x.cash > 0 AND x.bil_status <> 'X' "
                              "AND x.date BETWEEN ? AND ?",
                          values, add);
    year.db.each<Receipt>(
        "SELECT x.ledcode, x.date, x.amount AS cash FROM vouchar x " + customer +
            "WHERE x.cr_dr = 'C' AND x.date BETWEEN ? AND ? AND (SELECT g.org_group FROM vouchar d "
            "JOIN led_dbf g ON g.ledcode = d.ledcode WHERE d.vno = x.vno AND d.cr_dr = 'D' "
            "ORDER BY d.v_rec_no LIMIT 1) = '14'",
        values, add);
    year.db.each<Receipt>("SELECT x.paid_by AS ledcode, x.date, x.amount AS cash FROM draft x "
                          "JOIN led_dbf l ON l.ledcode = x.paid_by AND l.org_group = ? "
                          "WHERE x.dd_nature = 'I' AND x.cash_bank = 'C' AND x.dd_status <> 'X' "
                          "AND x.date BETWEEN ? AND ?",
                          values, add);
    return received;
}

} // namespace

ReceivedRegister cash_received_register(const Year& year, const ReceivedCriteria& criteria) {
    const Period whole = year.settings.period();
    const Period period{criteria.period.from.isValid() ? criteria.period.from : whole.from,
                        criteria.period.to.isValid() ? criteria.period.to : whole.to};
    const db::Snapshot snapshot(year.db);
    const auto listed = year.db.all<Customer>(
        "SELECT l.ledcode, l.ledname, l.address1, COALESCE(c.city_name, '') AS city_name, l.tin_vat "
        "FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code WHERE l.org_group = ? ORDER BY l.ledcode",
        {customers});
    std::map<int, RegisterRow> parties;
    for (const Customer& customer : listed) {
        const bool with_tin = has_tin(customer.tin_vat);
        if ((criteria.party == PartyType::WithTin && !with_tin) ||
            (criteria.party == PartyType::WithoutTin && with_tin))
            continue;
        parties.try_emplace(customer.ledcode, RegisterRow{.ledcode = customer.ledcode,
                                                          .tin_vat = customer.tin_vat,
                                                          .ledname = customer.ledname,
                                                          .address1 = address_of(customer)});
    }

    ReceivedRegister book;
    std::map<QDate, std::vector<RegisterRow>> days;
    for (const auto& [key, cash] : receipts_of(year, period)) {
        const auto party = parties.find(key.first);
        if (party == parties.end())
            continue;
        RegisterRow row = party->second;
        row.date = key.second;
        row.cash = cash;
        row.show_date = true;
        days[row.date].push_back(row);
        party->second.cash += cash;
        book.total += cash;
    }
    for (auto& [date, rows] : days) {
        RegisterRow total{.date = date, .ledname = QString(25, ' ') + "Total :", .is_total = true};
        for (const RegisterRow& row : rows)
            total.cash += row.cash;
        book.by_date.insert(book.by_date.end(), rows.begin(), rows.end());
        book.by_date.push_back(total);
    }
    for (const auto& [ledcode, party] : parties)
        if (party.cash > 0)
            book.by_party.push_back(party);
    std::ranges::stable_sort(book.by_party, {}, &RegisterRow::ledname);
    return book;
}

bool passes_received(const RegisterRow& row, Decimal amount, AmountTest test) {
    return test == AmountTest::GreaterThan ? row.cash > amount : row.cash < amount;
}

} // namespace books

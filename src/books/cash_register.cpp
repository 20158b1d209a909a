#include "books/cash_register.h"

#include "db/connection.h"
#include "posting/drafts_and_vouchers.h"

#include <algorithm>

namespace books {
namespace {

constexpr int address_width = 45;

struct Party {
    int ledcode = 0;
    QString ledname;
    QString address1;
    QString city_name;
    QString tin_vat;
};
DB_ROW(Party, ledcode, ledname, address1, city_name, tin_vat)

struct OwnLine {
    int v_rec_no = 0;
    int vno = 0;
    int ledcode = 0;
    QDate date;
    QString remark;
    bool of_purchase = false;  ///< of the voucher that a purchase made, which its ledger posts whole
    bool of_its_party = false; ///< of that voucher, a line of the purchase's own party
};
DB_ROW(OwnLine, v_rec_no, vno, ledcode, date, remark, of_purchase, of_its_party)

struct VoucherLine {
    int v_rec_no = 0;
    int vno = 0;
    int ledcode = 0; ///< an item's code on an item line
    bool is_item = false;
    QString cr_dr;
    Decimal amount;

    bool posts() const { return cr_dr == "D" || cr_dr == "C"; }
    bool counters(const VoucherLine& own) const {
        return cr_dr != own.cr_dr && (is_item || ledcode != own.ledcode);
    }
};
DB_ROW(VoucherLine, v_rec_no, vno, ledcode, is_item, cr_dr, amount)

QString address_of(const Party& party) {
    const QString address = party.address1.trimmed();
    const QString city = party.city_name.trimmed();
    return (address.isEmpty() || city.isEmpty() ? address + city : address + ", " + city).left(address_width);
}

bool takes(const Party& party, PartyType type) {
    switch (type) {
    case PartyType::All: return true;
    case PartyType::WithTin: return has_tin(party.tin_vat);
    case PartyType::WithoutTin: return !has_tin(party.tin_vat);
    }
    return true;
}

} // namespace

Period register_period(const Year& year, const Period& asked) {
    const Period whole = year.settings.period();
    return {asked.from.isValid() ? asked.from : whole.from, asked.to.isValid() ? asked.to : whole.to};
}

std::map<int, RegisterRow> register_parties(const Year& year, RegisterGroup group, PartyType type) {
    const std::string select =
        "SELECT l.ledcode, l.ledname, l.address1, COALESCE(c.city_name, '') AS city_name, l.tin_vat "
        "FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code ";
    const auto listed =
        group == RegisterGroup::Suppliers
            ? year.db.all<Party>(select + "WHERE l.group_code = ? ORDER BY l.ledcode", {supplier_group})
            : year.db.all<Party>(select + "WHERE l.org_group = ? ORDER BY l.ledcode", {customer_group});
    std::map<int, RegisterRow> parties;
    for (const Party& party : listed)
        if (takes(party, type))
            parties.try_emplace(party.ledcode, RegisterRow{.ledcode = party.ledcode,
                                                           .tin_vat = party.tin_vat,
                                                           .ledname = party.ledname,
                                                           .address1 = address_of(party)});
    return parties;
}

void append_day(std::vector<RegisterRow>& register_rows, std::span<const RegisterRow> day) {
    if (day.empty())
        return;
    RegisterRow total{.date = day.front().date, .ledname = QString(25, ' ') + "Total :", .is_total = true};
    for (const RegisterRow& row : day)
        total.cash += row.cash;
    register_rows.insert(register_rows.end(), day.begin(), day.end());
    register_rows.push_back(total);
}

std::vector<VoucherCash> voucher_cash(const Year& year, const std::string& lines, const db::Values& values,
                                      const std::set<int>& cash) {
    const std::vector<OwnLine> own_lines = year.db.all<OwnLine>(
        "SELECT x.v_rec_no, x.vno, x.ledcode, x.date, x.remark, x.from_other = 'P' AND EXISTS (SELECT 1 FROM "
        "purchase p WHERE p.vno = x.vno) AS of_purchase, x.from_other = 'P' AND EXISTS (SELECT 1 FROM purchase p "
        "WHERE p.vno = x.vno AND p.ledcode = x.ledcode) AS of_its_party " +
            lines + " ORDER BY x.date, x.v_rec_no",
        values);
    std::map<int, std::vector<VoucherLine>> of_voucher;
    std::map<int, const VoucherLine*> by_key;
    if (own_lines.empty())
        return {};
    year.db.each<VoucherLine>("SELECT v_rec_no, vno, " + posting::voucher_line_account("vouchar") +
                                  " AS ledcode, transact IN ('I', 'E') AS is_item, cr_dr, amount "
                                  "FROM vouchar WHERE vno IN (SELECT x.vno " +
                                  lines + ") ORDER BY v_rec_no",
                              values, [&](const VoucherLine& line) { of_voucher[line.vno].push_back(line); });
    for (const auto& [vno, voucher] : of_voucher)
        for (const VoucherLine& line : voucher)
            by_key[line.v_rec_no] = &line;
    // What `own` takes of the cash line `till`, as the cash account's ledger shows that line: against the
    // lines of the voucher on the other side, in their order, each giving as much as it holds of what the
    // cash line still lacks, then against lines of neither side. Each cash line so gives its money once, to
    // the lines that its own ledger names, however many party lines the voucher holds. A cash line of
    // neither side posts nothing, and that ledger leaves it out.
    const auto taken_of = [](const std::vector<VoucherLine>& voucher, const VoucherLine& till,
                             const VoucherLine& own) {
        Decimal rest = till.amount;
        for (const bool sided : {true, false})
            for (const VoucherLine& other : voucher) {
                const Decimal taken = std::min(other.amount, rest);
                if (other.posts() != sided || !other.counters(till) || taken.is_zero())
                    continue;
                if (other.v_rec_no == own.v_rec_no)
                    return taken;
                rest -= taken;
            }
        return Decimal();
    };
    // What `own`, a line of the party of the purchase that made the voucher, takes of its cash lines: the
    // cash account's ledger names that party on each of them whole, and the party's lines on the other side
    // take them in their order, each as much as it holds.
    const auto taken_by_party = [&cash](const std::vector<VoucherLine>& voucher, const VoucherLine& own) {
        Decimal rest;
        for (const VoucherLine& till : voucher)
            if (!till.is_item && till.posts() && cash.contains(till.ledcode) && till.counters(own))
                rest += till.amount;
        for (const VoucherLine& other : voucher) {
            if (other.is_item || other.ledcode != own.ledcode || other.cr_dr != own.cr_dr)
                continue;
            const Decimal taken = std::min(other.amount, rest);
            if (other.v_rec_no == own.v_rec_no)
                return taken;
            rest -= taken;
        }
        return Decimal();
    };
    std::vector<VoucherCash> taken_in_cash;
    for (const OwnLine& line : own_lines) {
        const auto own = by_key.find(line.v_rec_no);
        if (own == by_key.end())
            continue;
        const std::vector<VoucherLine>& voucher = of_voucher[line.vno];
        // Of the voucher that a purchase made, another account's line is posted against the purchase's party,
        // and no cash line of the voucher pays it.
        Decimal in_cash = line.of_its_party ? taken_by_party(voucher, *own->second) : Decimal();
        if (!line.of_purchase)
            for (const VoucherLine& till : voucher)
                if (!till.is_item && till.posts() && cash.contains(till.ledcode) &&
                    till.counters(*own->second))
                    in_cash += taken_of(voucher, till, *own->second);
        if (!in_cash.is_zero())
            taken_in_cash.push_back({line.ledcode, line.date, in_cash, line.remark, line.vno});
    }
    return taken_in_cash;
}

std::vector<RegisterRow> parties_with_cash(const std::map<int, RegisterRow>& parties) {
    std::vector<RegisterRow> rows;
    for (const auto& [ledcode, party] : parties)
        if (party.cash > 0)
            rows.push_back(party);
    std::ranges::stable_sort(rows, {}, &RegisterRow::ledname);
    return rows;
}

} // namespace books

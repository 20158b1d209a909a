#include "dues/interest/interest.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/row.h"
#include "posting/job_cards.h"
#include "posting/return_postings.h"
#include "posting/return_value.h"
#include "posting/returns.h"
#include "posting/sales.h"
#include "session/codes.h"
#include "stock/valuation/sale_value.h"
#include "stock/valuation/stored_lines.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace interest {

DB_ROW(InterestParty, code, name, city_name, tin_vat, alias)

namespace {

struct Sale {
    int order_no = 0;
    QDate date{};
    char rounded = ' ';
    char is_gst = ' ';
    QString calcode{};
    char sale_type = ' ';
    char case_eff = ' ';
    char vat_on_fr = ' ';
    Decimal tcs_amt;
    Decimal paid; ///< in cash and by card on the bill
};
DB_ROW(Sale, order_no, date, rounded, is_gst, calcode, sale_type, case_eff, vat_on_fr, tcs_amt, paid)

struct StoredLine {
    int order_no = 0;
    int s_rec_no = 0;
    Decimal quantity{};
    QString qnt_unit{};
    Decimal case_qnt{};
    QString casesize{};
    Decimal boxsize{};
    Decimal sale_price{};
    QString rate_of{};
    QString free{};
    QString deal{};
    QString freedeal{};
    Decimal discount{};
    Decimal disc_amt{};
    Decimal ic{};
    Decimal gst{};
    Decimal mrp{};
    char incl_tax = ' ';
    Decimal exc_rate{};
    Decimal cst{};
    char vat_on = ' ';
    char tax_in_rt = ' ';
    char tax_o_free = ' ';
    Decimal vat_amt{};
    QString cst_amt{};
    Decimal igst_amt{};
    QString prd_amt{};
    QString disc_per_amt{};
    QString vat_eff{};
};
DB_ROW(StoredLine, order_no, s_rec_no, quantity, qnt_unit, case_qnt, casesize, boxsize, sale_price, rate_of,
       free, deal, freedeal, discount, disc_amt, ic, gst, mrp, incl_tax, exc_rate, cst, vat_on, tax_in_rt,
       tax_o_free, vat_amt, cst_amt, igst_amt, prd_amt, disc_per_amt, vat_eff)

struct Charge {
    int src_rec_no = 0;
    QString ent_type{};
    Decimal owed{}; ///< what it adds to what the party owes, before its sign
};
DB_ROW(Charge, src_rec_no, ent_type, owed)

struct Line {
    int vno = 0;
    QDate date{};
    char transact = ' ';
    char cr_dr = ' ';
    Decimal amount{};
    int on_sales = 0; ///< other lines of the voucher on a sales account
};
DB_ROW(Line, vno, date, transact, cr_dr, amount, on_sales)

struct Receipt {
    QDate date{};
    Decimal amount{};
};
DB_ROW(Receipt, date, amount)

struct Account {
    Decimal opbal{};
    char opbalnat = ' ';
};
DB_ROW(Account, opbal, opbalnat)

constexpr const char* sale_where = "s.ledcode = ? AND s.bil_status <> 'X' AND s.sale_type NOT IN ('I', 'P') "
                                   "AND (s.cs_cr <> 'S' OR ? = 'Y')";

stock::SaleLine line_terms(const StoredLine& stored, const Sale& sale, db::Connection& db) {
    return {.quantity = stored.quantity,
            .qnt_unit = stored.qnt_unit,
            .case_qnt = stored.case_qnt,
            .casesize = stored.casesize,
            .boxsize = stored.boxsize,
            .sale_price = stored.sale_price,
            .rate_of = stored.rate_of,
            .free = stored.free,
            .deal = stored.deal,
            .freedeal = stored.freedeal,
            .discount = stored.discount,
            .disc_amt = stored.disc_amt,
            .ic = stored.ic,
            .gst = stored.gst,
            .mrp = stored.mrp,
            .incl_tax = stored.incl_tax == 'Y',
            .exc_rate = stored.exc_rate,
            .cst = stored.cst,
            .vat_on_mrp = stored.vat_on == on_mrp,
            .tax_in_rt = stored.tax_in_rt == 'Y',
            .tax_o_free = stored.tax_o_free == 'Y',
            .vat_amt = stored.vat_amt,
            .cst_amt = leading_number(stored.cst_amt),
            .igst_amt = stored.igst_amt,
            .prd_amt = leading_number(stored.prd_amt),
            .disc_per_amt = leading_number(stored.disc_per_amt),
            .vat_eff = leading_number(stored.vat_eff),
            .scm_amt = stock::sale_scheme(db, stored.s_rec_no),
            .calcode = sale.calcode,
            .sale_type = static_cast<SaleType>(sale.sale_type),
            .case_eff = sale.case_eff == 'Y',
            .vat_on_fr = sale.vat_on_fr == 'Y'};
}

void add_sales(const Year& year, int account, std::vector<InterestEntry>& entries) {
    db::Connection& db = year.db;
    const char cash_sales = year.settings.ask.cash_sale_in_ledger;
    const std::vector<Sale> sales = db.all<Sale>(
        std::string(
            "SELECT s.order_no, s.date, s.rounded, s.is_gst, s.calcode, s.sale_type, s.case_eff, s.vat_on_fr, "
            "s.tcs_amt, s.cash + COALESCE((SELECT SUM(m.amount) FROM pymt_mode m WHERE m.order_no = s.order_no), 0) AS paid "
            "FROM c_order s WHERE ") +
            sale_where + " ORDER BY s.date, s.order_no",
        {account, cash_sales});
    if (sales.empty())
        return;
    std::map<int, Decimal> values;
    std::map<int, const Sale*> by_number;
    for (const Sale& sale : sales)
        by_number[sale.order_no] = &sale;
    const bool maintain_stock = year.settings.ask.maintain_stock != 'N';
    const std::vector<StoredLine> lines = db.all<StoredLine>(
        "SELECT l.order_no, l.s_rec_no, l.quantity, l.qnt_unit, l.case_qnt, l.casesize, l.boxsize, "
        "l.sale_price, l.rate_of, l.free, l.deal, l.freedeal, l.discount, l.disc_amt, l.ic, l.gst, "
        "l.mrp, l.incl_tax, l.exc_rate, l.cst, l.vat_on, l.tax_in_rt, l.tax_o_free, l.vat_amt, "
        "l.cst_amt, l.igst_amt, l.prd_amt, l.disc_per_amt, l.vat_eff FROM c_order1 l "
        "JOIN c_order s ON s.order_no = l.order_no WHERE " +
            std::string(sale_where) + " ORDER BY l.s_rec_no",
        {account, cash_sales});
    for (const StoredLine& stored : lines) {
        stock::BillAmounts bill;
        const Sale& sale = *by_number.at(stored.order_no);
        const stock::SaleLine line = line_terms(stored, sale, db);
        stock::sale_value_for_ledger(line, maintain_stock, bill);
        values[stored.order_no] += bill.goods_value();
        // The ledger value carries the first half of GST alone; the bill is owed with all of it.
        if (sale.is_gst == 'Y')
            values[stored.order_no] += line.cst_amt + line.igst_amt;
    }
    // A charge is owed as the sale postings value it, with its GST.
    db.each<Charge>("SELECT o.src_rec_no, o.ent_type, " +
                        posting::owed_for_sale_charge("o", year.settings.oth.oth_charge_in_sl_aceff == '1') +
                        " AS owed FROM oth_info o JOIN c_order s ON s.order_no = o.src_rec_no WHERE "
                        "o.src_type = 'S' AND o.ent_type IN ('+', '-') AND " +
                        std::string(sale_where),
                    {account, cash_sales}, [&](const Charge& charge) {
                        values[charge.src_rec_no] += charge.ent_type == "+" ? charge.owed : -charge.owed;
                    });
    // Every return deducted on a bill comes off its value.
    const Year side_a{year.db, year.settings, Side::A};
    for (const posting::ReturnDocument& document : posting::read_returns(
             side_a, db::Where()
                         .add("r.salepur = 'J' AND r.with_bill = 'Y'")
                         .add("r.order_no IN (?)", {db::list(std::views::keys(by_number))})))
        values[document.order_no] -= posting::chk_sl_retu(document, posting::rate_meaning(side_a)).totamt;
    for (const Sale& sale : sales) {
        Decimal value = values[sale.order_no] + sale.tcs_amt;
        if (sale.rounded == 'Y')
            value = posting::rounded_bill(year, value);
        // What was paid on the bill, in cash or by card, is the party's credit on its day, as in its ledger.
        // It stands before the sale, so that the sale is the day's last entry and its days lose the grace.
        if (!sale.paid.is_zero())
            entries.push_back({.nature = Nature::Credit, .edate = sale.date, .cr_amt = sale.paid});
        entries.push_back({.nature = Nature::Sale, .edate = sale.date, .dr_amt = value});
    }
}

/// A return made on a bill but credited apart from it is a credit of its own party, on its day and at what
/// the books credit, as in the party's ledger: whichever bill it stands beside, this party's or another's,
/// and also for a party that has no sales of its own.
void add_returns_apart(const Year& year, int account, std::vector<InterestEntry>& entries) {
    const Year side_a{year.db, year.settings, Side::A};
    for (const posting::ReturnDocument& document : posting::read_returns(
             side_a,
             db::Where().add("r.salepur = 'J' AND r.with_bill <> 'Y'").add("r.ledcode = ?", {account})))
        entries.push_back({.nature = Nature::Credit,
                           .edate = document.date,
                           .cr_amt = paise(posting::party_amount(document, side_a))});
}

void add_vouchers(const Year& year, int account, std::vector<InterestEntry>& entries) {
    year.db.each<Line>(
        "SELECT v.vno, v.date, v.transact, v.cr_dr, v.amount, (SELECT COUNT(*) FROM vouchar o JOIN led_dbf l "
        "ON l.ledcode = o.ledcode WHERE o.vno = v.vno AND o.v_rec_no <> v.v_rec_no AND l.org_group = '29' "
        "AND o.transact NOT IN ('I', 'E')) "
        "AS on_sales FROM vouchar v WHERE v.ledcode = ? AND v.amount <> 0 AND v.transact NOT IN ('I', 'E') "
        "ORDER BY v.v_rec_no",
        {account}, [&](const Line& line) {
            Nature nature = Nature::Debit;
            if (line.transact == 'S')
                nature = line.cr_dr == debit_side ? Nature::Sale : Nature::Credit;
            else if (line.cr_dr == credit_side)
                nature = Nature::Credit;
            else if (line.on_sales > 0)
                nature = Nature::Sale;
            InterestEntry entry{.nature = nature, .edate = line.date};
            (nature == Nature::Credit ? entry.cr_amt : entry.dr_amt) = line.amount;
            entries.push_back(entry);
        });
}

} // namespace

std::vector<InterestParty> interest_parties(const Year& year) {
    const QString columns =
        "SELECT l.ledcode AS code, %1 AS name, COALESCE(c.city_name, '') AS city_name, "
        "l.tin_vat, %2 AS alias FROM led_dbf l JOIN t_group g ON g.group_code = l.group_code "
        "LEFT JOIN city c ON c.city_code = l.city_code "
        "WHERE l.org_group IN ('31', '32', '33', '11')";
    const QString sql = columns.arg("l.ledname", "0") + " UNION ALL " + columns.arg("l.ledalias", "1") +
                        " AND l.ledalias <> '' ORDER BY name, code";
    return year.db.all<InterestParty>(sql.toStdString());
}

QString nature_text(Nature nature) {
    switch (nature) {
    case Nature::Credit: return "Credit";
    case Nature::Sale: return "Sale";
    case Nature::Debit: break;
    }
    return "Debit";
}

std::vector<InterestEntry> copy_ledger(const Year& year, int account) {
    std::vector<InterestEntry> entries;
    if (const auto found =
            year.db.first<Account>("SELECT opbal, opbalnat FROM led_dbf WHERE ledcode = ?", {account});
        found && found->opbal > 0) {
        const bool credit = found->opbalnat == credit_side;
        entries.push_back({.nature = credit ? Nature::Credit : Nature::Debit,
                           .edate = year.settings.inf.finyr,
                           .dr_amt = credit ? Decimal() : found->opbal,
                           .cr_amt = credit ? found->opbal : Decimal()});
    }
    add_sales(year, account, entries);
    // A job card billed to the account is owed as a bill from its day of delivery.
    for (const posting::JobCard& card : posting::read_job_cards(year))
        if (!card.is_cash() && card.party() == account && card.del_date.isValid())
            entries.push_back(
                {.nature = Nature::Sale, .edate = card.del_date, .dr_amt = posting::jcard_amt(card).mtotamt});
    add_returns_apart(year, account, entries);
    add_vouchers(year, account, entries);
    year.db.each<Receipt>(
        "SELECT date, amount FROM draft WHERE paid_by = ? AND amount <> 0 AND dd_status <> 'X' "
        "ORDER BY date, d_rec_no",
        {account}, [&](const Receipt& receipt) {
            entries.push_back({.nature = Nature::Credit, .edate = receipt.date, .cr_amt = receipt.amount});
        });
    std::ranges::stable_sort(entries, {}, &InterestEntry::edate);
    if (entries.empty())
        entries.push_back({});
    return entries;
}

Decimal round_interest(std::vector<InterestEntry>& entries, bool rounded) {
    Decimal total{};
    for (InterestEntry& entry : entries) {
        entry.interest = rounded ? entry.org_int.round() : entry.org_int;
        total += entry.interest;
    }
    return total;
}

Decimal calculate(std::vector<InterestEntry>& entries, const InterestTerms& terms,
                  const YearSettings& settings) {
    std::ranges::stable_sort(entries, {}, &InterestEntry::edate);
    const int year_days = static_cast<int>(settings.inf.finyr.daysTo(settings.inf.finyr1)) + 1;
    Decimal credits{}, debits{};
    for (std::size_t at = 0; at < entries.size(); ++at) {
        InterestEntry& entry = entries[at];
        credits += entry.cr_amt;
        debits += entry.dr_amt;
        entry.balance = credits - debits;
        entry.days = 0;
        if (entry.edate.isValid()) {
            // Days run to the next dated entry, and the last one's to the chosen day, both days counted.
            const auto next =
                std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(at) + 1, entries.end(),
                             [](const InterestEntry& later) { return later.edate.isValid(); });
            entry.days = static_cast<int>(next == entries.end() ? entry.edate.daysTo(terms.to) + 1
                                                                : entry.edate.daysTo(next->edate));
            if (entry.nature == Nature::Sale)
                entry.days = std::max(entry.days - terms.grace, 0);
        }
        entry.org_int = (entry.balance * entry.days * terms.rate / (Decimal(year_days) * 100)).round(2);
    }
    return round_interest(entries, terms.rounded);
}

} // namespace interest

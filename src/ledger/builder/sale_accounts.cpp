// The accounts of what is sold: sales, services, returns, discounts and schemes.

#include "core/phrases.h"
#include "core/text.h"
#include "db/by_code.h"
#include "db/where.h"
#include "ledger/builder/rates.h"
#include "ledger/builder/sources.h"
#include "posting/return_postings.h"
#include "session/codes.h"
#include "session/document_key.h"
#include "session/side_tables.h"

#include <map>
#include <set>

namespace ledger {
namespace {

using posting::ReturnDocument;
using posting::ReturnLine;
using posting::SaleBill;
using posting::SaleRow;

/// The `SALE_AC_STYLE` that lists every bill.
constexpr int bill_by_bill = 1;

struct BillAmount {
    int order_no = 0;
    QDate date;
    QString bill_no;
    int s_no = 0;
    Decimal amount;
};
DB_ROW(BillAmount, order_no, date, bill_no, s_no, amount)

/// A bill that goods were returned on: its day, and whether it keeps its schemes apart.
struct KeptOn {
    int order_no = 0;
    QDate date;
    bool apart = false;
};
DB_ROW(KeptOn, order_no, date, apart)

bool counts(const BillSum& sum) { return sum.basic_amt + sum.ic_amt != 0; }

/// What the trial balance credits the sale account with: the value has its schemes off already where they go
/// to no account, on an MRP bill as on any other.
Decimal sale_amount(const BillSum& sum) { return sum.basic_amt + sum.ic_amt; }

void write_bill(const Build& build, Sheet& sheet, const BillSum& sum, const ByNumber<QString>& customers) {
    constexpr int typed_name_width = 35;
    const SaleBill& bill = *sum.bill;
    const bool at_counter = bill.sale_type == SaleType::Retail || is_walk_in(bill.ledcode);
    const QString party =
        at_counter ? cut(customers.of(bill.order_no), typed_name_width) : build.name(bill.ledcode);
    sheet.credit({bill.date, party, sale_key(bill.order_no), TranType::Sale}, sale_amount(sum));
    sheet.remark({bill.date, build.ask.maintain_stock == 'Y' ? sale_title(bill.bill_no, bill.s_no)
                                                             : QString("Sale ") + "Sale As Per Cash Memo"});
}

/// The day's first bill opens the list even when it has no value.
void write_series(const Build& build, Sheet& sheet, QDate date, const std::vector<BillSum>& bills) {
    std::vector<BillRange> ranges{BillRange(BillNumber::of(bills.front().bill->bill_no))};
    Decimal total;
    for (const BillSum& sum : bills | std::views::filter(counts)) {
        add_to_series(ranges, BillNumber::of(sum.bill->bill_no), sale_amount(sum));
        total += sale_amount(sum) + sum.oth_chr_am;
    }
    if (total.is_zero())
        return;
    for (const BillRange& range : ranges)
        sheet.credit({.date = date,
                      .text = build.ask.maintain_stock == 'Y' ? range.text() : "Sale as per cash memo",
                      .type = TranType::Sale,
                      .data_type = DataType::Entry},
                     range.amount);
}

/// By the number in the bill number, which is worked out only once for each.
std::vector<BillSum> by_bill_number(const std::vector<BillSum>& bills) {
    std::multimap<int, const BillSum*> order;
    for (const BillSum& sum : bills)
        order.emplace(sum.bill->bill_val(), &sum);
    std::vector<BillSum> sorted;
    for (const auto& [number, sum] : order)
        sorted.push_back(*sum);
    return sorted;
}

void debit_sale_schemes(const Build& build, Sheet& sheet) {
    const bool always_apart = build.oth.show_sep_schm == 'Y';
    const std::string table = sale_table(build.side());
    // The amount off goes with the scheme wherever the trial balance takes the scheme to this account: on a
    // bill whose deductions come after tax, and on one that keeps its schemes apart.
    const std::string discount_is_scheme =
        always_apart ? "TRUE" : "o.calcode NOT IN ('B', 'D') OR o.sep_scm = 1 OR o.inv_type = 'M'";
    // Stock issues, replacements and cash lent on a bill sell nothing, and have no scheme to give.
    db::Where where =
        build.in_branch("o.br_code").add("o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P', 'C')");
    if (!always_apart)
        where.add("o.calcode NOT IN ('B', 'D') OR o.sep_scm = 1 OR o.inv_type = 'M' AND ? = 'Y'",
                  {build.ac.mrp_sale_scm_eff});
    build.db.each<BillAmount>(
        "SELECT o.order_no, o.date, o.bill_no, o.s_no, SUM(IFNULL(s.on_amt, 0) + IF(" + discount_is_scheme +
            ", l.disc_amt, 0)) AS amount FROM " + table + " o JOIN " + table +
            "1 l ON l.order_no = o.order_no "
            "LEFT JOIN (SELECT src_rec_no, MIN(auto_id) AS auto_id FROM oth_info "
            "WHERE ent_type = 'SLSC' AND src_type = 'S' GROUP BY src_rec_no) f ON f.src_rec_no = l.s_rec_no "
            "LEFT JOIN oth_info s ON s.auto_id = f.auto_id WHERE " +
            where.sql +
            " GROUP BY o.order_no, o.date, o.bill_no, o.s_no HAVING amount <> 0 ORDER BY o.order_no",
        where.values, [&](const BillAmount& bill) {
            sheet.debit({bill.date, sale_title(bill.bill_no, bill.s_no, build.side_a()),
                         sale_key(bill.order_no), TranType::Payment, DataType::Entry},
                        bill.amount);
        });
}

void credit_returned_schemes(const Build& build, Sheet& sheet) {
    // The scheme account takes back the schemes that the trial balance credits it with: of the lines that
    // deduct them after tax, of each return of goods from a customer, breakage and goods taken back beside a
    // bill too, on the day that it posts the return; and of the goods returned on a bill that counts, which
    // the bill nets, with the amount off that goes with their schemes.
    const std::string table = sale_table(build.side());
    const std::string kept_on_a_bill_that_counts =
        "r.salepur = 'J' AND r.with_bill = 'Y' AND r.order_no IN (SELECT order_no FROM " + table +
        " WHERE bil_status <> 'X' AND sale_type NOT IN ('I', 'P', 'C'))";
    // Goods returned on a bill give back their schemes with the bill, on its day, as the trial balance posts
    // them (so that those of a bill before the year count in the opening, as the bill does); a bill that
    // keeps its schemes apart gives them back whatever its goods' calcodes.
    std::map<int, KeptOn> bills;
    build.db.each<KeptOn>(
        "SELECT order_no, date, ? = 'Y' OR sep_scm = 1 OR inv_type = 'M' AND ? = 'Y' AS apart "
        "FROM " +
            table +
            " WHERE order_no IN (SELECT order_no FROM return1 WHERE salepur = 'J' AND "
            "with_bill = 'Y')",
        {build.oth.show_sep_schm, build.ac.mrp_sale_scm_eff},
        [&](const KeptOn& bill) { bills.emplace(bill.order_no, bill); });
    for (const ReturnDocument& document : build.returns(
             "r.credit_nt = 1 AND r.salepur IN ('S', 'C') AND r.eff_ac = 'Y' AND r.cn_date <> '' OR "
             "r.salepur = 'J' AND r.with_bill <> 'Y' OR " +
             kept_on_a_bill_that_counts)) {
        Decimal scheme;
        Line line{credited_on(document), "Sale Return CN/" + QString::number(document.cn_no),
                  return_key(document.return_no), TranType::Payment, DataType::Entry};
        if (document.with_bill == 'Y') {
            const KeptOn& bill = bills.at(document.order_no);
            for (const posting::ReturnLine& returned : document.lines)
                if (bill.apart || !is_any_of(returned.calcode, "BD"))
                    scheme += returned.scheme + returned.disc_amt;
            line.date = bill.date;
        } else {
            scheme = posting::chk_sl_retu(document, posting::rate_meaning(build.year)).gscm_amt_in_ac;
        }
        sheet.post_any(line, DrCr::Cr, scheme);
    }
}

} // namespace

void chk_sl(Build& build, Sheet& sheet, const SaleTest& test) {
    const bool lists_bills = build.ask.sale_ac_style == bill_by_bill;
    const ByNumber<QString> customers =
        lists_bills ? build.narrations("SP", {sale_table(build.side()), "order_no"}) : ByNumber<QString>();
    for (const auto& [date, unsorted] : sales_by_day(build, test)) {
        const std::vector<BillSum> bills = by_bill_number(unsorted);
        if (lists_bills)
            for (const BillSum& sum : bills | std::views::filter(counts))
                write_bill(build, sheet, sum, customers);
        else
            write_series(build, sheet, date, bills);
    }
}

void chk_sl_transfers(Build& build, Sheet& sheet) {
    chk_sl(build, sheet,
           [](const SaleBill& bill, const SaleRow&) { return bill.sale_type == SaleType::Transfer; });
}

void chk_gst_out(Build& build) {
    // The income account of a service item takes its lines of each service bill as the trial balance credits
    // them: of every bill that it posts, a walk-in customer's too, of the ledger's branch and days, with the
    // goods returned on the bill, each item at one rate on one row.
    const auto income = db::by_code<int>(
        build.db,
        "SELECT item_code AS code, under AS value FROM product1 WHERE grp_prod = 'N' AND under IN (?)",
        {build.accounts()});
    if (income.empty())
        return;
    const ByNumber<QString> customers = build.narrations("SP", {sale_table(build.side()), "order_no"});
    // Of the books kept on all documents, the billed view takes the bills that have a billed copy, and the
    // unbilled view the others.
    std::set<int> billed;
    if (build.side_a() && build.options.show_ledger_of != View::All)
        for (const int order_no : build.db.all<int>("SELECT order_no FROM bsales"))
            billed.insert(order_no);
    for (const SaleBill& bill : build.sales()) {
        if (bill.sale_type != SaleType::Service ||
            (build.side_a() && build.options.show_ledger_of != View::All &&
             billed.contains(bill.order_no) != (build.options.show_ledger_of == View::Billed)))
            continue;
        for (const SaleRow& row : bill.rows) {
            const auto account = income.find(row.item_code);
            if (account == income.end())
                continue;
            // A walk-in customer by the name typed on the bill, or else the till that took the money.
            QString party =
                build.exists(bill.ledcode) ? build.name(bill.ledcode) : customers.of(bill.order_no);
            if (party.isEmpty())
                party = build.name(build.ac.cash_ac);
            Line line{bill.date, party, sale_key(bill.order_no), TranType::Service, DataType::Entry};
            Sheet& sheet = *build.sheet(account->second);
            sheet.credit(line, row.basic_amt);
            line.serial = Serial::Same;
            sheet.remark(line.saying(labelled("Bill No.", bill.bill_no)));
        }
    }
}

void chk_sl_ret(Build& build, Sheet& sheet) {
    for (const ReturnDocument& document :
         build.returns("r.salepur = 'S' AND r.eff_ac = 'Y' AND r.credit_nt = 1 AND r.cn_date <> '' OR "
                       "r.salepur = 'J' AND r.with_bill <> 'Y'")) {
        const QDate date = returned_on(document);
        sheet.debit(
            {date, build.name(document.ledcode), return_key(document.return_no), TranType::CreditNote},
            posting::returned_goods(document, build.year));
        sheet.remark(
            {date, "Sale Return " + (document.cn_no != 0 ? "Cr.Note No.CN/" + digits(document.cn_no)
                                                         : "Ref.No. SR/" + document.ref_no.trimmed())});
    }
}

void chk_disc(Build& build, Sheet& sheet) {
    for (const auto& [date, bills] : sales_by_day(
             build,
             without_loans([](const SaleBill&, const SaleRow& row) { return !row.eff_disc.is_zero(); })))
        for (const BillSum& sum : bills)
            sheet.post_any({date, sale_title(sum.bill->bill_no, sum.bill->s_no), sale_key(sum.bill->order_no),
                            TranType::Payment, DataType::Entry},
                           DrCr::Dr, sum.eff_disc);
    for (const ReturnDocument& document :
         build.returns("r.credit_nt = 1 AND r.salepur IN ('S', 'C') AND r.eff_ac = 'Y' OR "
                       "r.salepur = 'J' AND r.with_bill <> 'Y'")) {
        const Decimal discount =
            posting::chk_sl_retu(document, posting::rate_meaning(build.year)).gdisc_in_ac;
        if (discount.is_zero())
            continue;
        const QDate date = credited_on(document);
        sheet.credit(
            {date, build.name(document.ledcode), return_key(document.return_no), TranType::CreditNote},
            discount);
        sheet.remark({date, note_or_reference(
                                document, document.salepur == ReturnKind::CustomerBreakage ? "BC/" : "SR/")});
    }
}

void chk_sl_scheme(Build& build, Sheet& sheet) {
    debit_sale_schemes(build, sheet);
    credit_returned_schemes(build, sheet);
}

} // namespace ledger

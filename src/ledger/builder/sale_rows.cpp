// The sale bills of a party.

#include "core/phrases.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/where.h"
#include "ledger/builder/bill_totals.h"
#include "ledger/builder/item_lines.h"
#include "ledger/builder/sources.h"
#include "posting/return_value.h"
#include "posting/sales.h"
#include "session/codes.h"
#include "session/document_key.h"
#include "session/side_tables.h"

namespace ledger {
namespace {

struct Bill {
    int order_no = 0;
    int ledcode = 0;
    QDate date;
    SaleType sale_type = SaleType::Ordinary;
    posting::SaleTerms cs_cr = posting::SaleTerms::Credit;
    bool rounded = false;
    int bank = 0;
    Decimal total, cash, tcs_amt;
    QString bill_no, challan_no;
    int s_no = 0;
    QString cons_name, cn_mob; ///< the consumer at the counter
    bool billed = false;       ///< it has a copy on side B
};
DB_ROW(Bill, order_no, ledcode, date, sale_type, cs_cr, rounded, bank, total, cash, tcs_amt, bill_no,
       challan_no, s_no, cons_name, cn_mob, billed)

struct CardPayment {
    int order_no = 0;
    int ledcode = 0;
    Decimal amount;
    QString card_no, bank_name;
};
DB_ROW(CardPayment, order_no, ledcode, amount, card_no, bank_name)

Selection taken_bills(const Build& build) {
    db::Where where = build.own("o.ledcode");
    where.add("o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P')")
        .only("o.br_code", build.options.branch)
        .only("o.ser_code", build.options.series);
    return {sale_table(build.viewed_side()) + " o", "o.order_no", where};
}

std::string viewed_lines(const Build& build) {
    const std::string join = "JOIN " + sale_table(build.viewed_side()) + "1 l ON l.order_no = o.order_no";
    if (build.options.show_ledger_of != View::Unbilled)
        return join;
    return join + " AND NOT EXISTS (SELECT 1 FROM bsales1 b WHERE b.s_rec_no = l.s_rec_no)";
}

QString tax_text(const BillTotal& total, Decimal tcs) {
    if (total.sgst + total.cgst + total.igst + tcs == 0)
        return {};
    QStringList parts;
    for (const auto& [label, amount] :
         {std::pair("SGST ", total.sgst), {"CGST ", total.cgst}, {"IGST ", total.igst}, {"TCS ", tcs}})
        if (!amount.is_zero())
            parts << label + amount.text(2);
    return parts.join(',');
}

/// Reads all that hangs on the bills, and writes each with it.
class BillWriter {
public:
    BillWriter(const Build& build, const Selection& bills)
        : build_(build), totals_(read_bill_totals(build, bills, viewed_lines(build))),
          items_(read_item_lines(build, bills, viewed_lines(build), "l.sale_price", "l.s_rec_no")),
          customers_(build.narrations("SP", bills)), narrations_(build.narrations("SL", bills)) {
        deduct_kept_returns(build, bills, totals_);
        build.db.each<CardPayment>(
            "SELECT m.order_no, m.ledcode, m.amount, m.card_no, m.bank_name" +
                bills.from("JOIN pymt_mode m ON m.order_no = o.order_no") + " ORDER BY m.pid",
            bills.where.values, [&](const CardPayment& card) { cards_[card.order_no].push_back(card); });
    }

    void write(Sheet& sheet, const Bill& bill) const {
        const bool is_cash_account = build_.is_cash(bill.ledcode);
        // Cash lent on a bill is owed whatever its terms say, as the trial balance has it.
        const bool lends_cash = bill.sale_type == SaleType::CashOnCredit;
        const Line receipt{bill.date, "Cash Rcpt", sale_key(bill.order_no), TranType::Receipt,
                           DataType::Money};
        // A bill paid all in cash stays out of its party's account unless cash-paid bills are shown to their
        // parties, and its cash goes to the company's cash account; what its cards paid beyond it is still
        // the party's, as the trial balance credits it. Whether it was paid all in cash is read from its
        // amounts, as the trial balance reads it, whatever its terms say. A bill to the company's cash
        // account is that account's anyway.
        if (!lends_cash && bill.ledcode != build_.ac.cash_ac && build_.ask.cash_sale_in_ledger != 'Y' &&
            bill.total == bill.cash && !bill.cash.is_zero()) {
            write_cards(sheet, bill, receipt);
            return;
        }
        const BillTotal& total = totals_.of(bill.order_no);
        const Decimal exact = total.value + bill.tcs_amt;
        const Decimal value = bill.rounded ? posting::rounded_bill(build_.year, exact) : exact;
        // A bill worth nothing in a view stands there only when the view holds its header, with the cash and
        // cards that the header took: the billed view reads the bill's copy, the unbilled view a bill that
        // has none. So a bill's cash counts once among the views, as it does among all the documents.
        if (value.is_zero() && build_.options.show_ledger_of == View::Unbilled && bill.billed)
            return;

        const Line line{bill.date, title(bill), receipt.key, TranType::Sale, DataType::Entry};
        sheet.debit(line, value);
        if (build_.year.settings.inf.led_w_item == 'Y')
            write_details(sheet, bill);

        // Cash paid back on a bill that lent it goes into the company's cash, so it is credited to any other
        // party, a cash account too, as the trial balance credits it.
        if (!is_cash_account || (lends_cash && bill.ledcode != build_.ac.cash_ac))
            sheet.post_any(receipt, DrCr::Cr, bill.cash);
        sheet.remark(line.below(customer(bill)));
        sheet.narration(line.below(narrations_.of(bill.order_no)));
        write_cards(sheet, bill, receipt);
        if (build_.oth.tax_detail_in_ledger == 'Y')
            sheet.remark(line.below(tax_text(total, bill.tcs_amt)));
    }

private:
    void write_cards(Sheet& sheet, const Bill& bill, const Line& receipt) const {
        for (const CardPayment& card : cards_.of(bill.order_no))
            sheet.credit(receipt.saying(build_.name(card.ledcode) + labelled("Card No.", card.card_no) +
                                        labelled(" Bank-", card.bank_name)),
                         card.amount);
    }

    QString title(const Bill& bill) const {
        if (bill.sale_type == SaleType::CashOnCredit)
            return "Credit Sale ";
        if (is_blank(bill.bill_no) && !is_blank(bill.challan_no) && build_.views_side_a())
            return "Sale " + labelled("Chl.No.", bill.challan_no);
        return sale_title(bill.bill_no, bill.s_no, build_.views_side_a());
    }

    QString customer(const Bill& bill) const {
        if (const QString& typed = customers_.of(bill.order_no); !typed.isEmpty() || is_blank(bill.cons_name))
            return typed;
        return bill.cons_name.trimmed() + labelled(",", bill.cn_mob);
    }

    void write_details(Sheet& sheet, const Bill& bill) const {
        sheet.rows.back().can_grow = true;
        for (const QString& item : items_.of(bill.order_no))
            sheet.detail(bill.date, item);
        for (const BillCharge& charge : totals_.of(bill.order_no).charges)
            sheet.detail(bill.date, (charge.is_added ? "Add " : "Less ") + build_.name(charge.data_code) +
                                        fixed_width(charge.amount, 9, 2));
    }

    const Build& build_;
    ByNumber<BillTotal> totals_;
    const ByNumber<QStringList> items_;
    const ByNumber<QString> customers_; ///< the names typed on counter bills
    const ByNumber<QString> narrations_;
    ByNumber<std::vector<CardPayment>> cards_;
};

} // namespace

void sale_data(Build& build) {
    const Selection selection = taken_bills(build);
    const auto bills = build.db.all<Bill>(
        "SELECT o.order_no, o.ledcode, o.date, o.sale_type, o.cs_cr, o.rounded, o.bank, o.total, o.cash, "
        "o.tcs_amt, "
        "o.bill_no, o.challan_no, o.s_no, c.name AS cons_name, c.mobile1 AS cn_mob, "
        "EXISTS (SELECT 1 FROM bsales b WHERE b.order_no = o.order_no) AS billed" +
            selection.from("LEFT JOIN rtl_sale t ON t.order_no = o.order_no "
                           "LEFT JOIN consumer c ON c.ledcode = t.ledcode") +
            " ORDER BY o.order_no",
        selection.where.values);
    if (bills.empty())
        return;
    const BillWriter writer(build, selection);
    for (const Bill& bill : bills)
        writer.write(*build.sheet(bill.ledcode), bill);
}

} // namespace ledger

// Money that moves with bills and has no voucher of its own: into the cash, bank and card accounts.

#include "core/amounts.h"
#include "core/phrases.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/groups.h"
#include "ledger/builder/bill_totals.h"
#include "ledger/builder/sources.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/purchases.h"
#include "posting/sales.h"
#include "session/document_key.h"
#include "session/side_tables.h"

#include <map>

namespace ledger {
namespace {

struct Bill {
    int order_no = 0;
    int ledcode = 0;
    QDate date;
    QString bill_no;
    int s_no = 0;
    bool rounded = false;
    int account = 0; ///< the bank or card account that receives
    Decimal amount;
    QString card_no, consumer;
};
DB_ROW(Bill, order_no, ledcode, date, bill_no, s_no, rounded, account, amount, card_no, consumer)

struct CardAccount {
    int ledcode = 0;
    int bank = 0; ///< where it settles; 0 when it keeps the money
};
DB_ROW(CardAccount, ledcode, bank)

struct CashPurchase {
    int pno = 0;
    int ledcode = 0;
    QDate invrcvdt;
    QString invno;
    Decimal cash;
};
DB_ROW(CashPurchase, pno, ledcode, invrcvdt, invno, cash)

/// A bill's customer as the books take it: one of a code that no account has is of no party.
const std::string customer = posting::customer_or_none("o");
const std::string bill_columns =
    "SELECT o.order_no, " + customer + " AS ledcode, o.date, o.bill_no, o.s_no, o.rounded";

Selection side_bills(const Build& build, std::string_view condition, const db::Values& values = {}) {
    return {sale_table(build.side()) + " o", "o.order_no",
            build.in_branch("o.br_code").add("o.bil_status <> 'X'").add(condition, values)};
}

std::string side_order(const Build& build) {
    return build.side_a() ? " ORDER BY o.s_no, o.order_no" : " ORDER BY o.order_no";
}

QString bill_text(const Bill& bill) {
    return is_blank(bill.bill_no) ? "S.No. " + fixed_width(bill.s_no, 5)
                                  : labelled("Bill No. ", bill.bill_no);
}

Line receipt_line(const Bill& bill, const QString& text) {
    return {bill.date, text, sale_key(bill.order_no), TranType::Receipt, DataType::Entry};
}

void remark_bill(Sheet& sheet, QDate date, const QString& text) {
    sheet.remark({.date = date, .text = text, .data_type = DataType::Money});
}

/// The payer's name with the bill under it, or the bill alone where there is no name.
void write_receipt(Sheet& sheet, const Bill& bill, const QString& payer, const QString& text) {
    sheet.debit(receipt_line(bill, is_blank(payer) ? text : payer), bill.amount);
    if (!is_blank(payer))
        remark_bill(sheet, bill.date, text);
}

void write_card_receipts(const Build& build, Sheet& sheet, const std::vector<Bill>& payments) {
    for (const Bill& bill : payments) {
        const QString number = is_blank(bill.bill_no) ? "S.No." + QString::number(bill.s_no)
                                                      : labelled("Bill No.", bill.bill_no);
        write_receipt(sheet, bill, bill.ledcode > 0 ? build.name(bill.ledcode) : bill.consumer.trimmed(),
                      number + labelled(" Card No.", bill.card_no));
    }
}

/// A bill without a party paid its whole total in cash less what its cards paid, whatever `cash` says and
/// whichever account its counter record names; cards that paid beyond it took the change out of the till.
/// A party's bill, a transfer among them, brings in the cash paid on it, and a party to which a bill lends
/// cash may pay some of it back at once, in cash.
void cash_from_sales(Build& build, Sheet& sheet) {
    Selection bills =
        side_bills(build, "(" + customer + " <= 0 OR o.cash <> 0) AND o.ledcode <> ?", {build.ac.cash_ac});
    bills.where.add("o.sale_type NOT IN ('I', 'P') AND (o.sale_type <> 'C' OR " + customer + " > 0)");
    // A bill to another cash account that its ledger shows goes whole into that account, cash column and all.
    const std::string shown = build.ask.cash_sale_in_ledger == 'Y' ? "TRUE" : "o.total <> o.cash";
    bills.where.add("(o.sale_type = 'C' OR NOT (" + shown +
                        " AND o.ledcode IN (SELECT a.ledcode FROM led_dbf a WHERE a.org_group = ?)))",
                    {db::group::cash});
    build.db.each<Bill>(bill_columns + ", IF(" + customer +
                            " <= 0, o.total - IFNULL((SELECT SUM(m.amount) FROM pymt_mode m "
                            "WHERE m.order_no = o.order_no), 0), o.cash) AS amount" +
                            bills.from() + side_order(build),
                        bills.where.values, [&](const Bill& bill) {
                            if (bill.amount >= 0) {
                                write_receipt(sheet, bill, build.name(bill.ledcode), bill_text(bill));
                                return;
                            }
                            const QString payer = build.name(bill.ledcode);
                            sheet.credit(receipt_line(bill, is_blank(payer) ? bill_text(bill) : payer),
                                         -bill.amount);
                            if (!is_blank(payer))
                                remark_bill(sheet, bill.date, bill_text(bill));
                        });
}

/// Cash lent to a party on a bill: the party owes the bill with the returns kept on it, rounded with the TCS
/// charged on it, and the till pays out all of that but the TCS. A bill without a party lends to no one.
void cash_lent_on_bills(Build& build, Sheet& sheet) {
    const Selection bills = side_bills(build, "o.sale_type = 'C' AND " + customer + " > 0");
    ByNumber<BillTotal> totals =
        read_bill_totals(build, bills, "JOIN " + sale_table(build.side()) + "1 l ON l.order_no = o.order_no");
    deduct_kept_returns(build, bills, totals);
    build.db.each<Bill>(bill_columns + ", o.tcs_amt AS amount" + bills.from() + side_order(build),
                        bills.where.values, [&](const Bill& bill) {
                            const Decimal owed = totals.of(bill.order_no).value + bill.amount;
                            const Decimal rounded =
                                bill.rounded ? posting::rounded_bill(build.year, owed) : owed;
                            sheet.credit(receipt_line(bill, build.name(bill.ledcode)), rounded - bill.amount);
                            remark_bill(sheet, bill.date, bill_text(bill));
                        });
}

/// The cash paid on purchases. On the billed side a purchase is read by its header, as the trial balance and
/// the cash book read it, its copy there telling only that it is billed: a header that another program gave
/// alone to another party or another cash figure pays as it says.
void cash_for_purchases(Build& build, Sheet& sheet) {
    const Selection purchases{"purchase", "pno",
                              build.up_to_end(build.in_branch("br_code"), "invrcvdt")
                                  .add("cash <> 0 AND inv_stat <> 'X' AND ledcode <> ?", {build.ac.cash_ac})
                                  // A bill that its charges leave below nothing brings its cash in.
                                  // Only the purchases that the books post pay cash: not a stock receipt,
                                  // goods taken back, a purchase of type A or one booked through the voucher
                                  // that it made, whose lines hold what it paid.
                                  .add("inv_type NOT IN ('G', 'R') AND pur_type <> 'A'")
                                  .add("vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P')")
                                  // nor one of no account, which the books post nothing of.
                                  .add(posting::bought_from_an_account("purchase"))
                                  .add(posting::held_on(build.side(), "purchase"))};
    build.db.each<CashPurchase>(
        "SELECT pno, ledcode, invrcvdt, invno, cash" + purchases.from() + " ORDER BY pno",
        purchases.where.values, [&](const CashPurchase& purchase) {
            sheet.credit({purchase.invrcvdt, build.name(purchase.ledcode), purchase_key(purchase.pno),
                          TranType::Payment, DataType::Entry},
                         purchase.cash);
            remark_bill(sheet, purchase.invrcvdt, purchase.invno);
        });
}

/// A charge paid in cash beside a purchase (or a sale, whose number and date stand in the same places).
struct CashCharge {
    int pno = 0;
    int data_code = 0; ///< the charge's account
    char ent_type = '+';
    QDate invrcvdt;
    QString invno;
    Decimal amount;
};
DB_ROW(CashCharge, pno, data_code, ent_type, invrcvdt, invno, amount)

/// The bills of one side whose untaxed charges may be paid in cash beside them, and how the till takes them.
struct ChargedBills {
    const char* branch;     // the bill's branch column
    std::string conditions; // the charges and bills that reach the till
    const char* date;       // the bill's date column
    const char* on_side_b;  // the bills that side B holds
    std::string
        select; // the charges with their bills, in the columns of `CashCharge`, up to the bills' table
    const char* table_a; // the table whose rows are the bills on side A
    const char* table_b; // and on side B: a purchase is read by its header there, a bill by its copy
    const char* joined;  // the bills' name and join, up to the conditions
    const char* order;
    QString (*key)(int); // the document's key in the ledger
    TranType type;
    DrCr added;         // the till's side of a charge added to the bill
    const char* number; // the caption of the bill's number
};

/// Charges of purchases, such as cartage: what was added is paid out, what was taken off comes back.
const ChargedBills purchases_charged{
    "p.br_code",
    "c.src_type = 'P' AND p.inv_stat <> 'X' AND NOT EXISTS (SELECT 1 FROM vouchar own WHERE own.from_other = "
    "'P' AND own.vno = p.vno) AND " +
        posting::charge_sign_in_till(false) + " IS NOT NULL",
    "p.invrcvdt",
    "p.pno IN (SELECT pno FROM bpurchase)",
    "SELECT p.pno, c.data_code, " + posting::charge_sign_in_till(false) +
        " AS ent_type, p.invrcvdt, p.invno, c.amount FROM oth_info c JOIN ",
    "purchase",
    "purchase",
    " p ON p.pno = c.src_rec_no WHERE ",
    " ORDER BY p.pno, c.auto_id",
    purchase_key,
    TranType::Payment,
    DrCr::Cr,
    "Inv.No."};

/// Untaxed charges of sales: what was added comes in, what was taken off goes out.
const ChargedBills sales_charged{
    "o.br_code",
    "c.src_type = 'S' AND o.bil_status <> 'X' AND o.sale_type NOT IN ('I', 'P') AND " +
        posting::charge_sign_in_till(true) + " IS NOT NULL",
    "o.date",
    "o.order_no IN (SELECT order_no FROM bsales)",
    "SELECT o.order_no AS pno, c.data_code, " + posting::charge_sign_in_till(true) +
        " AS ent_type, o.date AS invrcvdt, o.bill_no AS invno, c.amount FROM oth_info c JOIN ",
    "c_order",
    "bsales",
    " o ON o.order_no = c.src_rec_no WHERE ",
    " ORDER BY o.order_no, c.auto_id",
    sale_key,
    TranType::Receipt,
    DrCr::Dr,
    "Bill No. "};

/// Charges paid in cash beside a bill, such as cartage, pass through the till as the trial balance has them,
/// and so do those whose account is gone, on the account's side.
void cash_for_charges(Build& build, Sheet& sheet, const ChargedBills& bills) {
    db::Where where = build.in_branch(bills.branch);
    build.up_to_end(where.add(bills.conditions), bills.date);
    if (!build.side_a())
        where.add(bills.on_side_b);
    build.db.each<CashCharge>(bills.select + (build.side_a() ? bills.table_a : bills.table_b) + bills.joined +
                                  where.sql + bills.order,
                              where.values, [&](const CashCharge& charge) {
                                  const Line line{charge.invrcvdt, build.name(charge.data_code),
                                                  bills.key(charge.pno), bills.type, DataType::Entry};
                                  sheet.post(line,
                                             charge.ent_type == '+' ? bills.added : opposite(bills.added),
                                             paise(charge.amount));
                                  sheet.remark(line.below(labelled(bills.number, charge.invno)));
                              });
}

/// The till refunds the return or breakage of a customer without an account (a walk-in one's or a cash
/// bill's), and goods that one brings back beside a bill. One that the till itself took back stands in its
/// ledger once, as its own document.
void cash_for_returns(Build& build, Sheet& sheet) {
    auto documents = build.returns(posting::customer_or_none("r") +
                                   " IN (0, -1, -2) AND (r.credit_nt = 1 AND r.eff_ac = 'Y' AND "
                                   "r.salepur IN ('S', 'C') OR r.salepur = 'J' AND r.with_bill <> 'Y')");
    std::ranges::stable_sort(documents, {}, &posting::ReturnHeader::date);
    for (const posting::ReturnHeader& document : documents) {
        const QString text = document.cn_no != 0 ? "Sales Return C.N.No. " + QString::number(document.cn_no)
                                                 : "Sales Return Ref.No. " + document.ref_no.trimmed();
        sheet.credit(
            {credited_on(document), text, return_key(document.return_no), TranType::Receipt, DataType::Entry},
            document.amount);
    }
}

} // namespace

void chk_cash(Build& build, Sheet& sheet) {
    cash_from_sales(build, sheet);
    cash_lent_on_bills(build, sheet);
    cash_for_purchases(build, sheet);
    cash_for_charges(build, sheet, purchases_charged);
    cash_for_charges(build, sheet, sales_charged);
    job_card_cash(build, sheet);
    cash_for_returns(build, sheet);
}

void swipe_mac_sale(Build& build) {
    std::map<int, int> banks; // by card account
    std::vector<int> settled_here;
    build.db.each<CardAccount>(
        "SELECT c.ledcode, IF(EXISTS (SELECT 1 FROM led_dbf b WHERE b.ledcode = CAST(c.address1 AS SIGNED)), "
        "c.address1, '') AS bank FROM led_dbf c "
        "WHERE c.balmthd = 'S' AND c.org_group IN (?, ?)",
        {db::group::bank, db::group::bank_overdraft}, [&](const CardAccount& card) {
            if (card.bank != 0)
                banks[card.ledcode] = card.bank;
            if (build.sheet(card.bank))
                settled_here.push_back(card.ledcode);
        });

    // Card payments hang on the bill, whichever side holds it: the billed side takes those of its own bills,
    // as its trial balance posts them. What a party pays back by card on cash lent to it reaches the card's
    // receiver too, and so do the cards paid on a transfer. A card paid into a code that no account has paid
    // into the till.
    const std::string receiver = posting::account_or_till("m.ledcode");
    Selection bills = side_bills(build, "(" + receiver + " IN (?) OR m.ledcode IN (?))",
                                 {build.accounts(), db::list(settled_here)});
    bills.where.add("o.sale_type NOT IN ('I', 'P') AND (o.sale_type <> 'C' OR " + customer + " > 0)");
    ByNumber<std::vector<Bill>> payments;
    build.db.each<Bill>(
        bill_columns + ", " + receiver + " AS account, m.amount, m.card_no, c.name AS consumer" +
            bills.from("JOIN pymt_mode m ON m.order_no = o.order_no "
                       "LEFT JOIN rtl_sale t ON t.order_no = o.order_no "
                       "LEFT JOIN consumer c ON c.ledcode = t.ledcode") +
            " ORDER BY o.s_no, m.pid",
        bills.where.values, [&](const Bill& bill) { payments[bill.account].push_back(bill); });

    for (Sheet& sheet : build.sheets)
        if (!banks.contains(sheet.account.ledcode))
            write_card_receipts(build, sheet, payments.of(sheet.account.ledcode));
    for (const auto& [card, bank] : banks)
        if (Sheet* sheet = build.sheet(bank))
            write_card_receipts(build, *sheet, payments.of(card));
}

} // namespace ledger

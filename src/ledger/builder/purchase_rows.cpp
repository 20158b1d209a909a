// The purchases of a supplier, or of the seller that they name.

#include "core/phrases.h"
#include "db/where.h"
#include "ledger/builder/item_lines.h"
#include "ledger/builder/settlements.h"
#include "ledger/builder/sources.h"
#include "ledger/builder/texts.h"
#include "posting/purchases.h"
#include "posting/tax_slabs.h"
#include "session/codes.h"
#include "session/document_key.h"

namespace ledger {
namespace {

/// What an account is to a purchase.
enum class Role { Supplier, Seller };

struct Bill {
    int pno = 0;
    int account = 0; ///< whose ledger shows it
    int ledcode = 0; ///< the supplier
    QString invno, chq_dd_no;
    QDate invsedt, invrcvdt;
    Decimal invval, cash;
    bool cancelled = false;
    bool billed = false;
    bool is_listed = false; ///< else it shows nothing but what it was adjusted against
};
DB_ROW(Bill, pno, account, ledcode, invno, chq_dd_no, invsedt, invrcvdt, invval, cash, cancelled, billed,
       is_listed)

/// What each purchase posts, if the company shows that in its ledgers.
ByNumber<posting::Postings> read_postings(Build& build) {
    ByNumber<posting::Postings> postings;
    if (build.oth.invdtl_in_ledger != 'Y')
        return postings;
    const int only_supplier = build.sheets.size() == 1 ? build.sheets.front().account.ledcode : 0;
    for (const posting::PurchaseBill& bill : posting::chk_purch(
             build.year, posting::Scope::read_whole(build.year, build.options.branch), only_supplier))
        postings[bill.pno] = posting::purchase_postings(bill, build.year.settings, build.slabs());
    return postings;
}

/// Reads all that hangs on the purchases, and writes each with it.
class PurchaseWriter {
public:
    PurchaseWriter(Build& build, const Selection& bills, Role role)
        : build_(build), role_(role), adjustments_(build, DocumentKind::Purchase, bills),
          items_(read_item_lines(build, bills, "JOIN purch1 l ON l.pno = p.pno AND l.rec_type <> 'T'",
                                 "l.pur_price", "l.p_rec_no")),
          postings_(read_postings(build)), narrations_(build.narrations("PU", bills)) {}

    void write(Sheet& sheet, const Bill& bill) const {
        if (bill.is_listed)
            write_bill(sheet, bill);
        adjustments_.chk_adjustment(sheet, bill.pno, bill.invrcvdt);
    }

private:
    void write_bill(Sheet& sheet, const Bill& bill) const {
        const bool as_supplier = role_ == Role::Supplier;
        const Line line{bill.invrcvdt, "Pur." + invoice_number(bill.invno) + "dt." + dmy_short(bill.invsedt),
                        purchase_key(bill.pno), bill.cancelled ? TranType::None : TranType::Purchase,
                        DataType::Entry};
        if (!as_supplier) {
            write_for_seller(sheet, bill, line);
            return;
        }
        Row& row = sheet.post(line, DrCr::Cr, bill.cancelled ? 0 : bill.invval);
        row.can_grow = build_.year.settings.inf.led_w_item == 'Y';
        if (bill.account == bill.ledcode)
            write_contents(sheet, bill, line);
        // A cancelled purchase took no cash, as the books and the cash book hold. The till itself pays
        // nothing to itself; another account of the cash group is paid from the till as any supplier.
        if (!bill.cancelled && bill.account != build_.ac.cash_ac)
            sheet.post_any({line.date, "Cash Pymt ", line.key, TranType::Payment, DataType::Money}, DrCr::Dr,
                           bill.cash);
        sheet.remark(line.below(labelled("Cheque ", bill.chq_dd_no)));
        sheet.narration(line.below(narrations_.of(bill.pno)));
    }

    // No document posts a purchase to the seller that it names: the books owe its value to the supplier
    // alone. So the seller's ledger lists it as a memorandum under its day, its value in its text, and it
    // counts in no balance, as the trial balance has it.
    void write_for_seller(Sheet& sheet, const Bill& bill, const Line& line) const {
        if (bill.cancelled)
            return;
        const QString text =
            "Memorandum: Pur." + invoice_number(bill.invno) + "of " + build_.name(bill.ledcode);
        sheet.memorandum({line.date, text.simplified(), line.key}, bill.invval);
        sheet.remark(line.below(labelled("Cheque ", bill.chq_dd_no)));
        sheet.narration(line.below(narrations_.of(bill.pno)));
    }

    void write_contents(Sheet& sheet, const Bill& bill, const Line& line) const {
        for (const QString& item : items_.of(bill.pno))
            sheet.detail(line.date, item);
        for (const auto& [account, side, amount] : postings_.of(bill.pno))
            if (account != bill.account && build_.exists(account))
                sheet.remark(
                    line.below(build_.name(account) + " " + (side == DrCr::Dr ? amount : -amount).text(2)));
    }

    const Build& build_;
    const Role role_;
    const Adjustments adjustments_;
    const ByNumber<QStringList> items_;
    const ByNumber<posting::Postings> postings_;
    const ByNumber<QString> narrations_;
};

/// A purchase that made a voucher reaches the ledger through that.
void write_purchases(Build& build, Role role) {
    const std::string column = role == Role::Supplier ? "p.ledcode" : "p.seller_code";
    db::Where where = build.own(column);
    build.up_to_end(where, "p.invrcvdt")
        .only("p.br_code", build.options.branch)
        .add("p.inv_type <> 'R' AND p.vno NOT IN (SELECT vno FROM vouchar WHERE from_other = 'P')");
    const Selection selection{"purchase p", "p.pno", where};
    const auto bills = build.db.all<Bill>(
        "SELECT " + column +
            " AS account, pno, ledcode, invno, chq_dd_no, invsedt, invrcvdt, invval, cash, "
            "inv_stat = 'X' AS cancelled, pur_type <> 'A' AND inv_type <> 'G' AS is_listed, "
            "EXISTS (SELECT 1 FROM bpurchase b WHERE b.pno = p.pno) AS billed" +
            selection.from() + " ORDER BY pno",
        where.values);
    if (bills.empty())
        return;
    const PurchaseWriter writer(build, selection, role);
    for (const Bill& bill : bills)
        if (build.takes_purchase(bill.billed))
            writer.write(*build.sheet(bill.account), bill);
}

} // namespace

void chk_party_purch(Build& build) {
    write_purchases(build, Role::Supplier);
    if (build.ac.ask_seller_in_purch == 'Y')
        write_purchases(build, Role::Seller);
}

} // namespace ledger

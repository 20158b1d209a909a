/*
 * Reads what one year's database closed with and writes it through Books as the opening of the
 * next. Stock and open bills go first, because the trial balance loop needs their results: the
 * stock's value replaces the balance of the stock account, and the sum of a party's bills is
 * compared with its balance. Accounts that end with the year are left out, and capital takes
 * whatever makes the opening balances add up to zero. Item, godown and account codes are used
 * unchanged, so the new year's masters must exist already.
 */
#include "samples/company/carry.h"

#include "db/groups.h"
#include "posting/engine.h"
#include "samples/catalogue.h"
#include "stockreports/goods_ledger/build.h"

namespace samples {
namespace {

// A batch with stock left, together with the terms of its purchase. The fields bear the column
// names of the query in carry_stock.
struct LeftBatch {
    int p_rec_no = 0, item_code = 0, godown_no = 0, ledcode = 0;
    QString batch, exp_dt, invno, invsedt, invrcvdt, free, deal;
    Decimal stock, flat_rate, mrp, wh_sl_rate, gst, quantity, pur_price, discount, vat_amt, cst_amt, igst_amt;
};
DB_ROW(LeftBatch, p_rec_no, item_code, godown_no, ledcode, batch, exp_dt, invno, invsedt, invrcvdt, free,
       deal, stock, flat_rate, mrp, wh_sl_rate, gst, quantity, pur_price, discount, vat_amt, cst_amt,
       igst_amt)

struct OpenBill {
    int ledcode = 0;
    // `l_y_code` is a letter and the old record's number: S57 for order_no 57, P57 for pno 57. The
    // letter keeps the two series apart.
    QString bill_no, l_y_code;
    QDate date;
    Decimal rest; ///< negative when we owe it
};
DB_ROW(OpenBill, ledcode, bill_no, l_y_code, date, rest)

/// The root groups whose accounts end with the year, in its profit.
constexpr std::array profit_groups{db::group::direct_expenses, db::group::indirect_expenses,
                                   db::group::income, db::group::purchases, db::group::sales};

/// Ties a carried batch to the purchase that it came from.
void link_batch(Books& books, const LeftBatch& old, int carried) {
    books.insert("l_y_file", {{"ent_type", "P1"}, {"l_y_code", old.p_rec_no}, {"curr_rec", carried}});
    // Quantity, free goods and prices are those of the old batch, not the stock that was carried.
    books.insert("l_y_stk", {{"f_p_rec_no", old.p_rec_no},
                             {"t_p_rec_no", carried},
                             {"item_code", old.item_code},
                             {"ledcode", old.ledcode},
                             {"invno", old.invno},
                             {"invsedt", old.invsedt},
                             {"invrcvdt", old.invrcvdt},
                             {"quantity", old.quantity},
                             {"free", old.free},
                             {"deal", old.deal},
                             {"pur_price", old.pur_price},
                             {"discount", old.discount},
                             {"gst", old.gst},
                             {"vat_amt", old.vat_amt},
                             {"cst_amt", old.cst_amt},
                             {"igst_amt", old.igst_amt},
                             {"calcode", 'B'},
                             {"is_gst", 'Y'}});
}

/// Gives the value of the stock.
Decimal carry_stock(db::Connection& old_year, Books& books) {
    // The LEFT JOIN keeps batches that have no purchase row. Batches with nothing left, or with
    // negative stock, stay behind.
    const auto batches = old_year.all<LeftBatch>(
        "SELECT p_rec_no, item_code, godown_no, IF(rec_type = 'G', 0, ledcode) AS ledcode, batch, exp_dt, invno, "
        "invsedt, invrcvdt, free, deal, stock, "
        "flat_rate, mrp, wh_sl_rate, gst, quantity, pur_price, discount, vat_amt, cst_amt, igst_amt "
        "FROM purch1 LEFT JOIN purchase USING (pno) WHERE stock > 0 ORDER BY p_rec_no");
    // A batch keeps its free goods, written as the paid and free packs of its quantity, as the year's carry
    // writes them.
    std::map<int, Decimal> held;
    for (const LeftBatch& old : batches)
        held.emplace(old.p_rec_no, old.stock);
    const std::map<int, Decimal> free =
        goods_ledger::free_goods_left({old_year, YearSettings::read(old_year), Side::A}, held);
    Entry entry = books.opening_stock();
    for (const LeftBatch& old : batches) {
        entry.line(old.item_code, old.stock, old.flat_rate).batch(old.batch, old.exp_dt, old.mrp);
        entry.set_line("godown_no", old.godown_no)
            .set_line("wh_sl_rate", old.wh_sl_rate)
            .set_line("gst", old.gst);
        // `free` takes the paid packs and `deal` the free ones: a stock of 110 with 10 free goods
        // left gives 100 and 10. Using the same rounded figure in both keeps their sum equal to
        // the stock.
        if (const auto kept = free.find(old.p_rec_no); kept != free.end())
            entry.set_line("free", (old.stock - kept->second.round(3)).text())
                .set_line("deal", kept->second.round(3).text());
    }
    const Saved stock = entry.save();
    // The entry got one line for each batch in this order, so equal positions pair an old batch
    // with its new record.
    for (std::size_t n = 0; n < batches.size(); ++n)
        link_batch(books, batches[n], stock.batches[n]);
    return stock.total;
}

/// Gives their sum for each party.
std::map<int, Decimal> carry_open_bills(db::Connection& old_year, Books& books) {
    std::map<int, Decimal> sums;
    // What a party owes us is positive and what we owe is negative: a sale of 1,000 with 200 in
    // cash and 300 paid leaves 500, a purchase of 1,000 with 400 paid leaves -600. Settled bills
    // are dropped, overpaid ones are kept.
    for (
        const OpenBill& bill : old_year.all<OpenBill>(
            "SELECT * FROM (SELECT ledcode, IF(bill_no = '', CONCAT('S.No.', s_no), bill_no) AS bill_no, date, "
            "CONCAT('S', order_no) AS l_y_code, total - cash - paid_amt AS rest FROM c_order "
            "WHERE ledcode > 0 AND bil_status <> 'X' "
            "UNION ALL SELECT ledcode, invno, invrcvdt, CONCAT('P', pno), cash + paid_amt - invval FROM purchase "
            "WHERE inv_stat <> 'X') bills WHERE rest <> 0 ORDER BY date, l_y_code")) {
        books.opening_bill(bill.ledcode, bill.bill_no, bill.date, bill.rest, {{"l_y_code", bill.l_y_code}});
        sums[bill.ledcode] += bill.rest;
    }
    return sums;
}

/// Gives advances and notes that no bill took up one opening bill, so that a party's bills add up to its
/// balance. The balance itself is set afterwards.
void carry_unsettled(Books& books, const std::map<int, Decimal>& open_bills, int party, Decimal balance,
                     QDate day) {
    // With bills of 5,000 and a balance of 4,200, the extra bill is -800. Accounts without an open
    // bill, such as the bank, get none.
    if (const auto bills = open_bills.find(party); bills != open_bills.end() && bills->second != balance)
        books.opening_bill(party, unsettled_bill_no, day, balance - bills->second);
}

} // namespace

void carry_forward(db::Connection& old_year, Books& books, int capital) {
    const Decimal closing_stock = carry_stock(old_year, books);
    const std::map<int, Decimal> open_bills = carry_open_bills(old_year, books);

    const YearSettings settings = YearSettings::read(old_year);
    const Year year{old_year, settings};
    const posting::TrialBalance closing = posting::compute_trial_balance(year, posting::Scope::whole(year));
    Decimal net_assets;
    for (const posting::TrialRow& row : closing.rows()) {
        const QString& root = row.org_group;
        // Group rows would count their ledgers twice. Capital is set last, from the sum of the
        // others.
        if (row.gr_ledger != posting::RowKind::Ledger || row.ledcode == capital ||
            std::ranges::count(profit_groups, root))
            continue;
        // A debit balance is positive, the same sign as in the open bills.
        const Decimal balance = root == db::group::stock ? closing_stock : row.bal_dr - row.bal_cr;
        carry_unsettled(books, open_bills, row.ledcode, balance, settings.period().to);
        books.opening_balance(row.ledcode, balance);
        net_assets += balance;
    }
    // Net assets of 300,000 open capital at -300,000, a credit. The old year's profit is included,
    // since the accounts that made it were skipped.
    books.opening_balance(capital, -net_assets);
}

} // namespace samples

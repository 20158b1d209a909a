#include "stock/rebuild/balance_rebuild.h"

#include "posting/adjustment/adjustment.h"
#include "session/year.h"
#include "stock/rebuild/account_totals.h"
#include "stock/rebuild/sole_correction.h"

namespace stock {
namespace {

struct StraySettlement {
    int rct_rec_no = 0;
    std::optional<QString> party;
    std::optional<QString> other_party;
};
DB_ROW(StraySettlement, rct_rec_no, party, other_party)

constexpr const char* stray_settlements[] = {
    // A return set against another party's opening bill.
    "SELECT s.rct_rec_no, a.ledname AS party, b.ledname AS other_party FROM rct_det s "
    "JOIN return1 r ON r.return_no = s.v_rec_no JOIN op_date o ON o.o_rec_no = s.sorc_rec "
    "LEFT JOIN led_dbf a ON a.ledcode = r.ledcode LEFT JOIN led_dbf b ON b.ledcode = o.ledcode "
    "WHERE s.vrec_type = 'R' AND s.sorc_type = 'O' AND r.ledcode <> o.ledcode ORDER BY 1",
    // The opening bill that was settled is gone.
    "SELECT s.rct_rec_no, a.ledname AS party FROM rct_det s "
    "LEFT JOIN vouchar v ON s.vrec_type = 'V' AND v.v_rec_no = s.v_rec_no "
    "LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no "
    "LEFT JOIN led_dbf a ON a.ledcode = COALESCE(v.ledcode, d.paid_by) "
    "WHERE s.sorc_type = 'O' AND s.sorc_rec NOT IN (SELECT o_rec_no FROM op_date) ORDER BY 1",
    // The opening bill that did the settling is gone.
    "SELECT s.rct_rec_no, a.ledname AS party FROM rct_det s "
    "LEFT JOIN vouchar v ON s.sorc_type = 'V' AND v.v_rec_no = s.sorc_rec "
    "LEFT JOIN led_dbf a ON a.ledcode = v.ledcode "
    "WHERE s.vrec_type = 'O' AND s.v_rec_no NOT IN (SELECT o_rec_no FROM op_date) ORDER BY 1",
};

/// The payment, note, voucher line or purchase that did the settling is gone (an earlier version's delete
/// left its splits): its money is in no ledger, so the split settles nothing. The party is the item's.
std::string settlements_by_documents_gone() {
    return "SELECT s.rct_rec_no, a.ledname AS party FROM rct_det s "
           "LEFT JOIN c_order sale ON s.sorc_type = 'S' AND sale.order_no = s.sorc_rec "
           "LEFT JOIN purchase bought ON s.sorc_type = 'P' AND bought.pno = s.sorc_rec "
           "LEFT JOIN return1 note ON s.sorc_type = 'R' AND note.return_no = s.sorc_rec "
           "LEFT JOIN op_date bill ON s.sorc_type = 'O' AND bill.o_rec_no = s.sorc_rec "
           "LEFT JOIN vouchar line ON s.sorc_type = 'V' AND line.v_rec_no = s.sorc_rec "
           "LEFT JOIN led_dbf a ON a.ledcode = COALESCE(sale.ledcode, bought.ledcode, note.ledcode, "
           "bill.ledcode, line.ledcode, IF(s.sorc_type = 'L', s.sorc_rec, NULL)) "
           "WHERE s.vrec_type <> 'O' AND NOT " +
           posting::settler_stands("s") + " ORDER BY 1";
}

QStringList remove_stray_settlements(db::Connection& db) {
    QStringList parties;
    std::vector<std::string> queries(std::begin(stray_settlements), std::end(stray_settlements));
    queries.push_back(settlements_by_documents_gone());
    for (const std::string& query : queries) {
        std::vector<int> keys;
        db.each<StraySettlement>(query, {}, [&](const StraySettlement& stray) {
            keys.push_back(stray.rct_rec_no);
            for (const auto& name : {stray.party, stray.other_party})
                if (name)
                    parties << *name;
        });
        if (!keys.empty())
            db.exec("DELETE FROM rct_det WHERE rct_rec_no IN (?)", {db::list(keys)});
    }
    return parties;
}

/// The settlements of items of one type that take from them, and those made by documents of some types.
std::string settling(char sorc_type) {
    return std::string("SELECT sorc_rec AS owner, amount FROM rct_det WHERE sorc_type = '") + sorc_type +
           "' AND " + posting::takes_from_item("rct_det");
}
std::string settled_by(const std::string& vrec_types) {
    return "SELECT v_rec_no AS owner, amount FROM rct_det WHERE vrec_type IN (" + vrec_types + ")";
}

/// Sets `column` of every row to the sum of the `settlements` that it owns.
void set_settled(db::Connection& db, const std::string& table, const std::string& key,
                 const std::string& column, const std::string& settlements) {
    db.exec("UPDATE " + table + " t LEFT JOIN (SELECT owner, SUM(amount) AS settled FROM (" + settlements +
            ") parts GROUP BY owner) s ON s.owner = t." + key + " SET t." + column +
            " = COALESCE(s.settled, 0) WHERE t." + column + " <> COALESCE(s.settled, 0)");
}

void correct_settled_amounts(db::Connection& db, const Progress& progress) {
    const std::string by_credit_note = "v_rec_no IN (SELECT return_no FROM return1 WHERE credit_nt = 1)";
    // What is paid on the opening: on the balance itself and on each of its opening bills.
    set_settled(db, "led_dbf", "ledcode", "ob_paid",
                settling('L') +
                    " UNION ALL SELECT o.ledcode, s.amount FROM rct_det s "
                    "JOIN op_date o ON o.o_rec_no = s.sorc_rec WHERE s.sorc_type = 'O' AND " +
                    posting::takes_from_item("s"));

    progress("Correcting Adj.amount in Draft");
    // A cancelled payment or receipt uses nothing of itself, whatever splits another program gave it.
    set_settled(db, "draft", "d_rec_no", "adj_amt",
                settled_by("'D'") +
                    " AND v_rec_no NOT IN (SELECT d_rec_no FROM draft WHERE dd_status = 'X')");
    // A live credit note has used all that it set, on items or beside them on its own side of the party's
    // account, as it keeps an advance; a cancelled one nothing. What is set against a cancelled note or
    // return, or a return that reaches no account, takes nothing from it until it is live again or reaches
    // the account, as its resume or its credit counts it then.
    const std::string cancelled_notes = "(SELECT return_no FROM return1 WHERE status = 'X')";
    set_settled(db, "return1", "return_no", "adj_amt",
                settling('R') + " AND sorc_rec NOT IN " + cancelled_notes +
                    " AND sorc_rec NOT IN (SELECT off_books.return_no FROM return1 off_books WHERE " +
                    posting::returns_off_the_books("off_books") + ") UNION ALL " + settled_by("'R', 'C'") +
                    " AND " + by_credit_note + " AND v_rec_no NOT IN " + cancelled_notes);

    // The cash paid on a bill is no settlement: whoever asks what is due adds it. A purchase is paid by what
    // it set against items that takes from them: a cancelled one by nothing, whatever splits another program
    // gave it, and none by what it set against an item in its party's credit. What is set against a
    // cancelled purchase or bill takes nothing from it until it is live again, as its resume counts it then.
    progress("Correcting Paid amount in Purchase");
    for (const char* purchases : {"purchase", "bpurchase"})
        set_settled(db, purchases, "pno", "paid_amt",
                    settling('P') + " AND sorc_rec NOT IN (SELECT pno FROM purchase WHERE inv_stat = 'X')" +
                        " UNION ALL " + settled_by("'P'") + " AND " + posting::takes_from_item("rct_det"));

    // A note from the party pays his bill as a receipt does, a debit note among them: what the settling
    // raised, every split that takes from the bill.
    progress("Correcting Paid amount in Sale");
    for (const char* sales : {"c_order", "bsales"})
        set_settled(db, sales, "order_no", "paid_amt",
                    settling('S') +
                        " AND sorc_rec NOT IN (SELECT order_no FROM c_order WHERE bil_status = 'X')");
}

/// What no split of a live payment or receipt of a party kept bill by bill sets becomes its advance, by the
/// server's rule (`rest_on_account`) in one statement over all of them; the figures of what each uses of
/// itself are worked out afresh after it.
void put_unsplit_money_on_account(db::Connection& db) {
    db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) "
            "SELECT 'D', d_rec_no, 'A', 0, amount - settled FROM (SELECT d.d_rec_no, d.amount, d.date, "
            "(SELECT COALESCE(SUM(s.amount), 0) FROM rct_det s WHERE s.v_rec_no = d.d_rec_no AND "
            "s.vrec_type = 'D') AS settled FROM draft d "
            "JOIN led_dbf l ON l.ledcode = IF(d.dd_nature <=> 'O', d.paid_to, d.paid_by) "
            "WHERE UPPER(l.balmthd) = 'B' AND NOT d.dd_status <=> 'X' AND d.amount > 0) money "
            "WHERE amount > settled AND NOT carried_draft(d_rec_no, date)");
}

} // namespace

const QStringList& ledger_trigger_tables() {
    static const QStringList tables{"PURCHASE", "LED_DBF", "RCT_DET", "DRAFT",  "RETURN1",
                                    "C_ORDER",  "BSALES",  "VOUCHAR", "OP_DATE"};
    return tables;
}

QStringList cor_bal(const Year& year, const Progress& progress) {
    QStringList party_bal;
    progress("Correcting Balance");
    run_alone(year.db, {ledger_trigger_tables(), {}, "The balances are unchanged."}, [&] {
        party_bal = remove_stray_settlements(year.db);
        // What is set against an opening balance of nothing, which is no item, stands on account, as the
        // account window leaves it when it saves such an opening and as another program may leave it unsaid;
        // and a party kept bill by bill keeps on account what no split of its payments and receipts sets, as
        // of money taken while it was kept by its balance alone and marked bill by bill by another program.
        posting::release_splits_against(
            year.db, posting::ItemKind::opening_balance,
            year.db.all<int>("SELECT l.ledcode FROM led_dbf l WHERE l.opbal = 0 AND EXISTS (SELECT 1 FROM "
                             "rct_det s WHERE s.sorc_type = 'L' AND s.sorc_rec = l.ledcode)"));
        put_unsplit_money_on_account(year.db);
        correct_settled_amounts(year.db, progress);
        correct_account_totals(year);
    });
    return party_bal;
}

} // namespace stock

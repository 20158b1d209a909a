#include "masters/accounts/head/save.h"

#include "core/text.h"
#include "db/groups.h"
#include "db/row.h"
#include "db/transaction.h"
#include "db/twin.h"
#include "lookups/refresh.h"
#include "masters/accounts/head/stored_row.h"
#include "masters/common/mirrored_save.h"
#include "masters/common/references.h"
#include "masters/common/statement_trap.h"
#include "posting/adjustment/adjustment.h"
#include "session/codes.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"

#include <algorithm>

namespace masters {
namespace {

using Row = rows::LedDbf;

/// The `nature` of a supplier that was added in passing.
constexpr int passing_nature = -1;

/// Money taken by card names the account that took it, and would be lost from its bank with the account.
constexpr Reference uses[] = {{"purchase", "ledcode"}, {"c_order", "ledcode"},    {"vouchar", "ledcode"},
                              {"return1", "ledcode"},  {"oth_info", "data_code"}, {"draft", "paid_to"},
                              {"draft", "paid_by"},    {"return1", "against"},    {"return1", "claim_ac"},
                              {"pymt_mode", "ledcode"}};

constexpr Reference merged[] = {{"c_order", "ledcode"},   {"bsales", "ledcode"},  {"purchase", "ledcode"},
                                {"bpurchase", "ledcode"}, {"vouchar", "ledcode"}, {"draft", "paid_to"},
                                {"draft", "paid_by"},     {"return1", "ledcode"}, {"return1", "against"},
                                {"return1", "claim_ac"},  {"return2", "ledcode"}, {"l_y_stk", "ledcode"}};

/// A document that sets something against an item, by the letter its splits are stored under.
struct Settler {
    QString vrec_type;
    int v_rec_no = 0;
    bool operator==(const Settler&) const = default;
};
DB_ROW(Settler, vrec_type, v_rec_no)

void write(db::Connection& db, int ledcode, const Row& row) {
    db.update("led_dbf", entered_columns(row), "ledcode = ?", {ledcode});
}

/// Writes the account's twin, which keeps its own opening balance, and gives the twin's code.
int mirror(db::Connection& db, db::Connection& transfer, Row row, bool is_new) {

    const int code = row.tag_id != 0 ? row.tag_id : transfer.insert("led_dbf", {{"tag_id", row.ledcode}});
    const Row twin = transfer.value<Row>("SELECT * FROM led_dbf WHERE ledcode = ?", {code});
    row.city_code = db::tag_of(db, "city", "city_code", row.city_code);
    row.carrier_cd = db::tag_of(db, "carrier", "carrier_cd", row.carrier_cd);
    row.mr_code = db::tag_of(db, "led_dbf", "ledcode", row.mr_code);
    row.under = db::tag_of(db, "led_dbf", "ledcode", row.under);
    if (row.balmthd == balancing::card && db::group::is_bank(row.org_group))
        if (const int bank = leading_number(row.address1).to_int(); bank != 0)
            row.address1 = QString::number(db::tag_of(db, "led_dbf", "ledcode", bank));
    row.tag_id = twin.tag_id;
    row.opbal = twin.opbal;
    if (!is_new)
        row.opbalnat = twin.opbalnat;
    // The twin's card takings follow its row to whichever account now receives them, as the company's do.
    transfer.exec("CALL post_card_takings(-1, ?)", {code});
    write(transfer, code, row);
    transfer.exec("CALL post_card_takings(1, ?)", {code});
    return code;
}

/// The party's place decides whether its purchases came from outside the state.
void mark_purchase_lines(db::Connection& db, const Row& party) {
    const QString mark =
        party.city_code == 0
            ? "N"
            : db.value<QString>("SELECT out_state FROM city WHERE city_code = ?", {party.city_code});
    for (const std::string lines : {"purch1", "bpurch1"})
        db.exec("UPDATE " + lines + " l JOIN purchase p USING (pno) SET l.out_state = ? WHERE p.ledcode = ?",
                {mark, party.ledcode});
}

AccountChange store(db::Connection& db, db::Connection* transfer, const AccountEntry& entry) {
    const auto kind = AccountKind::of(entry.group_code, lookups::create_grp_party(db));
    const int ledcode = entry.is_new() ? db.insert("led_dbf", {{"ledname", entry.ledname}}) : entry.ledcode;
    const Row stored = stored_account(db, ledcode);
    Row row = filled_row(stored, entry, kind);
    if (transfer)
        row.tag_id = mirror(db, *transfer, row, entry.is_new());
    // The save moves what the account took by card to its new receiver, and puts on account the money of a
    // party kept bill by bill that no split sets and what is set against an opening that is no item any
    // more, so the books wait for no correction of them (`update_led_dbf`).
    const db::SessionFlag saved(db, "account_saved");
    // A new group or kind can change which account receives what the account took by card.
    db.exec("CALL post_card_takings(-1, ?)", {ledcode});
    // A new opening nature or group turns the side of its opening bills of no nature of their own, and with
    // it what they set against other items takes.
    const std::vector<int> settling =
        entry.is_new() ? std::vector<int>{} : settling_opening_bills(db, ledcode);
    move_opening_bills_splits(db, settling, -1);
    write(db, ledcode, row);
    move_opening_bills_splits(db, settling, 1);
    db.exec("CALL post_card_takings(1, ?)", {ledcode});

    if (entry.balmthd == balancing::bill_by_bill)
        store_opening_bills(db, ledcode, row.mr_code, entry.bills);
    else
        delete_opening_bills(db, ledcode);
    if (kind.is_party())
        mark_purchase_lines(db, row);
    return {ledcode, opening_of(stored), opening_of(row)};
}

/// Once the company has committed, the save stands whatever happens to the twin.
void commit(Session& session, MirroredSave& save) {
    try {
        save.commit();
    } catch (const TwinNotSaved& failure) {
        session.prompter().stop(failure.message());
    }
}

void announce(Session& session, const AccountChange& change) {
    lookups::upd_tbl(session, MasterList::party);
    emit session.account_changed(change);
}

} // namespace

int save_account(Session& session, const AccountEntry& entry, bool only_entry) {
    AccountEntry ready = entry;
    if (!entry.password.isEmpty())
        ready.userpass = session.settings().conceal(entry.password);
    db::Connection* transfer = session.connections().transfer();
    if (only_entry && entry.is_new() && entry.group_code == db::group::suppliers) {
        ready.nature = passing_nature;
        transfer = nullptr;
    }

    const AccountChange change = trapped([&] {
        MirroredSave save(session.db(), transfer);
        const AccountChange stored = store(session.db(), transfer, ready);
        commit(session, save);
        return stored;
    });
    announce(session, change);
    return change.ledcode;
}

bool delete_account(Session& session, int ledcode) {
    const std::optional<Row> deleted = trapped([&]() -> std::optional<Row> {
        db::Connection& db = session.db();
        db::Transaction transaction(db);
        if (is_referred_to(db, uses, ledcode))
            return std::nullopt;
        Row row = stored_account(db, ledcode);
        db.exec("DELETE FROM led_dbf WHERE ledcode = ?", {ledcode});
        delete_opening_bills(db, ledcode);
        transaction.commit();
        return row;
    });
    if (deleted)
        announce(session, {.ledcode = ledcode, .old_opening = opening_of(*deleted), .deleted = true});
    return deleted.has_value();
}

void merge_accounts(db::Connection& db, int source, int target) {
    trapped([&] {
        // The list from which the target was chosen may be old.
        stored_account(db, target);
        if (source == target)
            return;
        db::Transaction merging(db);
        // The source keeps its opening balance and its opening bills, which no document of its own will
        // stand beside: what was set against them comes off them and stands on account, with the documents
        // that set it, as against openings that go.
        posting::release_splits_against(
            db, posting::ItemKind::opening_bill,
            db.all<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {source}));
        posting::release_splits_against(db, posting::ItemKind::opening_balance, {source});
        // The documents of both go to the one account together, and so what one set against another's
        // item (a bill, purchase, opening, note or voucher line) stays set against it. Such a split, as
        // another program may write it, took nothing from the item while the two were apart, and takes from
        // it once they are one: the documents that hold one take their splits off their items as they stand
        // apart and put them on again as they stand merged.
        std::vector<Settler> settlers = db.all<Settler>(
            "SELECT DISTINCT s.vrec_type, s.v_rec_no FROM (SELECT 'S' AS kind, order_no AS item FROM c_order"
            " WHERE ledcode IN (?, ?) UNION ALL SELECT 'P', pno FROM purchase WHERE ledcode IN (?, ?)"
            " UNION ALL SELECT 'O', o_rec_no FROM op_date WHERE ledcode IN (?, ?)"
            " UNION ALL SELECT 'L', ledcode FROM led_dbf WHERE ledcode IN (?, ?)"
            " UNION ALL SELECT 'R', return_no FROM return1 WHERE ledcode IN (?, ?)"
            " UNION ALL SELECT 'V', v_rec_no FROM vouchar WHERE ledcode IN (?, ?)) items"
            " JOIN rct_det s ON s.sorc_type = items.kind AND s.sorc_rec = items.item"
            " WHERE NOT split_joins_own_party(s.vrec_type, s.v_rec_no, s.sorc_type, s.sorc_rec)",
            {source, target, source, target, source, target, source, target, source, target, source, target});
        // The source's opening bills stay its own while its items go to the target: what such a bill set
        // against them took while they were one party's, and takes nothing once they are another's.
        for (const int bill : settling_opening_bills(db, source))
            if (std::ranges::find(settlers, Settler{"O", bill}) == settlers.end())
                settlers.push_back({"O", bill});
        const auto move_splits = [&](int direction) {
            for (const Settler& settler : settlers)
                db.exec("CALL move_splits_on_items(?, ?, ?)",
                        {settler.vrec_type, settler.v_rec_no, direction});
        };
        move_splits(-1);
        {
            const db::SessionFlag paid_with_them(db, "splits_follow");
            merge_references(db, merged, source, target);
        }
        move_splits(1);
        // A purchase is paid by its own split only against its own party's item, which the merge may make
        // of one that was another's.
        std::vector<int> purchases;
        for (const Settler& settler : settlers)
            if (settler.vrec_type == "P")
                purchases.push_back(settler.v_rec_no);
        settle_purchases(db, purchases);
        merging.commit();
    });
}

void save_whatsapp_number(db::Connection& db, int ledcode, const QString& number) {
    trapped([&] { db.update("led_dbf", {{"whatsapp", number}}, "ledcode = ?", {ledcode}); });
}

} // namespace masters

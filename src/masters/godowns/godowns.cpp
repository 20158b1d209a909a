#include "masters/godowns/godowns.h"

#include "db/transaction.h"
#include "masters/common/mirrored_save.h"

namespace masters {

namespace {

struct StoredGodown {
    int godown_no = 0;
    QString godown_nm;
    QString user_code;
    QString alow_sale;
    QString is_godown;
};
DB_ROW(StoredGodown, godown_no, godown_nm, user_code, alow_sale, is_godown)

QString flag(bool yes) { return yes ? "Y" : "N"; }

/// Moves every batch and line to the godown, the batches that transfers brought in too: left behind, they
/// would keep stock in a godown that no line is in any more, and the sales that drew on them would draw on
/// other batches at the next stock rebuild. The lines' update triggers post nothing for such a move, but
/// each would still be run for every row, so they are told to stay out of it; the move marks the rows for the
/// online copy as their mark triggers would have.
void move_every_line(db::Connection& db, int godown_no) {
    const db::SessionFlag moving(db, "godown_move");
    const std::string marked = "online_status = IF(online_status = 'I', 'E', online_status)";
    for (const char* lines : {"purch1", "bpurch1", "c_order1", "bsales1", "return2"})
        db.exec(std::string("UPDATE ") + lines + " SET godown_no = ?, " + marked + " WHERE godown_no <> ?",
                {godown_no, godown_no});
}

} // namespace

const MasterTable godown_master{
    .list = MasterList::godown,
    .table = "godown",
    .key = "godown_no",
    .name = "godown_nm",
    .listed = "SELECT godown_no AS code, godown_nm AS name, user_code AS detail FROM godown",
    .uses = {"SELECT 1 FROM purch1 WHERE godown_no = ?"},
};

GodownRecord read_godown(db::Connection& db, int godown_no) {
    const auto stored = read_record<StoredGodown>(
        db, godown_master,
        "godown_no, TRIM(godown_nm) AS godown_nm, TRIM(user_code) AS user_code, alow_sale, is_godown",
        godown_no);
    return {stored.godown_no, stored.godown_nm, stored.user_code, stored.alow_sale == "Y",
            stored.is_godown == "Y"};
}

int count_godowns(db::Connection& db) { return count_records(db, godown_master); }

int save_godown(db::Connection& db, db::Connection* transfer, const GodownRecord& godown, bool move_lines) {
    MirroredSave save(db, transfer);
    const int number = save.write(godown_master, godown.godown_no,
                                  {{"godown_nm", godown.godown_nm.trimmed()},
                                   {"user_code", godown.user_code.trimmed()},
                                   {"alow_sale", flag(godown.alow_sale)},
                                   {"is_godown", flag(godown.is_godown)}},
                                  0, godown.godown_no == 0 ? MissingTwin::create : MissingTwin::leave);
    if (move_lines)
        move_every_line(db, number);
    save.commit();
    return number;
}

void delete_godown(db::Connection& db, int godown_no) {
    db::Transaction transaction(db);
    db.exec("DELETE FROM godown WHERE godown_no = ?", {godown_no});
    if (db.exists("SELECT 1 FROM purch1 WHERE godown_no = ? LIMIT 1", {godown_no}))
        for (const char* lines : {"purch1", "bpurch1", "c_order1"})
            db.update(lines, {{"godown_no", 0}}, "godown_no = ?", {godown_no});
    transaction.commit();
}

} // namespace masters

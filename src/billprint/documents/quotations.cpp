/*
 * Reads, stores and deletes quotations, and lists the financiers that one may name. Each write
 * runs in a transaction of its own, and `save_quotation` chooses between insert and update by
 * whether the caller passes the row as it was read.
 */
#include "billprint/documents/quotations.h"

#include "db/row.h"
#include "db/transaction.h"

namespace billprint {

namespace {

struct Financier {
    QString mfg_name;
    int mfg_code = 0;
};
DB_ROW(Financier, mfg_name, mfg_code)

} // namespace

std::vector<Choice> quotation_financiers(db::Connection& db) {
    // The blank entry with code 0 stands first, so the list has an entry even when no financier is
    // stored.
    std::vector<Choice> financiers{{"", 0}};
    db.each<Financier>("SELECT mfg_name, mfg_code FROM mfg WHERE ent_type = 'H' ORDER BY mfg_name", {},
                       [&](const Financier& row) {
                           financiers.push_back({row.mfg_name.trimmed(), row.mfg_code});
                       });
    return financiers;
}

std::optional<rows::Quotation> read_quotation(db::Connection& db, int qid) {
    return db.first<rows::Quotation>("SELECT * FROM quotation WHERE qid = ?", {qid});
}

int save_quotation(db::Connection& db, const std::optional<rows::Quotation>& stored,
                   const rows::Quotation& row) {
    db::Transaction saving(db);
    int number = 0;
    if (!stored) {
        number = db.insert(row);
    } else {
        // The number given back is that of `stored`, whatever `row` holds in its own `qid`.
        db.update(*stored, row);
        number = stored->qid;
    }
    saving.commit();
    return number;
}

void delete_quotation(db::Connection& db, int qid) {
    db::Transaction deleting(db);
    db.exec("DELETE FROM quotation WHERE qid = ?", {qid});
    deleting.commit();
}

std::vector<rows::Quotation> quotations_between(db::Connection& db, QDate from, QDate to) {
    // Both end dates are included, and `qid` settles the order within a day.
    return db.all<rows::Quotation>("SELECT * FROM quotation WHERE date BETWEEN ? AND ? ORDER BY date, qid",
                                   {from, to});
}

} // namespace billprint

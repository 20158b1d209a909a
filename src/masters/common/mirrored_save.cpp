/*
 * Writes a record to the company's table and then its columns to the transfer company's, inside
 * transactions that the constructor opens. The twin is found through the tag that the company's
 * row keeps. Nothing lasts until `commit`.
 */
#include "masters/common/mirrored_save.h"

#include "db/twin.h"

namespace masters {

MirroredSave::MirroredSave(db::Connection& db, db::Connection* transfer)
    : db_(db), transfer_(transfer), own_(db) {
    if (transfer)
        twin_.emplace(*transfer);
}

int MirroredSave::write(const MasterTable& master, int code, db::Assignments columns, int parent,
                        MissingTwin missing, const db::Assignments& twin_only) {
    const bool needs_twin = code == 0 || missing == MissingTwin::create;
    const bool nests = !master.parents.empty();
    if (nests)
        columns.push_back({"under", parent});
    code = write_record(db_, master, code, columns);

    if (!transfer_)
        return code;
    const int twin = db::tag_of(db_, master.table, master.key, code);
    // Relies on `under` still being the last column, so nothing may be pushed after it before this
    // line.
    if (nests)
        columns.back().value = db::tag_of(db_, master.table, master.key, parent);
    for (const db::Assignment& own : twin_only)
        for (db::Assignment& column : columns)
            if (column.column == own.column)
                column.value = own.value;
    // A new record has no twin row to update, so one is inserted with the company's code as its
    // tag, and its own key goes back into the company's row.
    if (transfer_->update(master.table, columns, master.key + " = ?", {twin}) == 0 && needs_twin) {
        columns.push_back({"tag_id", code});
        write_record(db_, master, code, {{"tag_id", transfer_->insert(master.table, columns)}});
    }
    return code;
}

void MirroredSave::commit() {
    // A failure here goes up as it is, before the twin is committed.
    own_.commit();
    try {
        if (twin_)
            twin_->commit();
    } catch (const db::Error& error) {
        throw TwinNotSaved("Saved here, but not in the transfer company.\n" +
                           QString::fromUtf8(error.what()));
    }
}

} // namespace masters

#pragma once

#include "masters/common/master_table.h"

namespace masters {

/// The company's store locations, whose numbers stock, sale and return lines carry.
extern const MasterTable godown_master;

/// A godown as its master edits one.
struct GodownRecord {
    int godown_no = 0;
    QString godown_nm;
    QString user_code = {}; ///< the short code that bills print
    bool alow_sale = true;  ///< its batches may be sold
    bool is_godown = true;  ///< bills print its code
};

GodownRecord read_godown(db::Connection& db, int godown_no);

/// How many godowns there are.
int count_godowns(db::Connection& db);

/// Saves a godown, and its twin while there is a transfer company; gives the number. With `move_lines`
/// every stock, sale and return line of the company is put in it, but for the batches that a transfer
/// received, in the same transaction.
int save_godown(db::Connection& db, db::Connection* transfer, const GodownRecord& godown, bool move_lines);

/// Deletes a godown. Lines that still carry it are set to no godown.
void delete_godown(db::Connection& db, int godown_no);

} // namespace masters

#pragma once

#include "db/transaction.h"
#include "masters/common/master_table.h"

namespace masters {

/// The company has the record, but the transfer company's commit failed.
class TwinNotSaved : public Failure {
public:
    using Failure::Failure;
};

/// What a save does about an older record that has no twin.
enum class MissingTwin { create, leave };

/// One save in the company and, while there is one, in the transfer company. Both are undone unless it is
/// committed. A record and its twin name each other in `tag_id`.
class [[nodiscard]] MirroredSave {
public:
    MirroredSave(db::Connection& db, db::Connection* transfer);

    /// Writes a record and its twin, each under its own company's copy of the parent (for a master whose
    /// records nest); gives the code. `twin_only` holds columns whose twin takes other values.
    int write(const MasterTable& master, int code, db::Assignments columns, int parent, MissingTwin missing,
              const db::Assignments& twin_only = {});
    /// Commits the company first.
    void commit();

private:
    db::Connection& db_;
    db::Connection* transfer_;
    db::Transaction own_;
    std::optional<db::Transaction> twin_;
};

} // namespace masters

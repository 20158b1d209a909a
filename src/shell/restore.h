#pragma once

#include <QString>

class Session;

namespace shell {

/// An unpacked backup.
struct Backup {
    /// Holds MASTER.SQL and TRAN.SQL, in any letter case.
    QString folder;
    /// The company to open afterwards.
    int ccode = 0;
    QString base_name;
};

/// Finds the two dumps below a folder and reads from them whose they are. Throws when it holds no backup.
Backup find_backup(const QString& folder);

/// Loads both dumps, makes their base name ours, opens the company and gives it its routines and triggers.
/// When a dump is refused it throws, after putting both databases back as they were.
void gd_restore(Session& session, const Backup& backup);

} // namespace shell

#pragma once

#include <QString>

#include <functional>

class Session;
namespace db {
class Connection;
}

namespace shell {

/// An unpacked backup.
struct Backup {
    /// Holds MASTER.SQL and TRAN.SQL, in any letter case.
    QString folder;
    /// The company to open afterwards.
    int ccode = 0;
    QString base_name;
};

/// How many bytes the files of a backup's archive may take once unpacked: ten times what the books of the
/// base name take on the server now, or fifty times the archive, if more, but never more than the work
/// folder's disk has free. An archive that unpacks to more is no backup of ours, and would fill the disk.
qint64 unpacking_room(Session& session, const QString& archive);

/// Finds the two dumps below a folder and reads from them whose they are. Throws when it holds no backup.
Backup find_backup(const QString& folder);

/// Loads both dumps, makes their base name ours, opens the company and gives it its routines and triggers.
/// The dumps are loaded beside the books and take their place at once, so that a failure, or a program or
/// server cut off, leaves the books as they were or wholly restored. A refused dump throws. `watch` is given
/// each connection that the restore works on, the server's first and then the company's.
void gd_restore(Session& session, const Backup& backup,
                const std::function<void(db::Connection&)>& watch = {});

/// Ends the restores into databases of the base name that were cut off after the books had taken their place:
/// gives the company its routines and triggers and drops the tables that the backup replaced.
void finish_cut_restores(Session& session, const QString& base_name);

} // namespace shell

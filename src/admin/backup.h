#pragma once

#include "core/dates.h"

#include <QStringList>

#include <optional>
#include <vector>

class Session;

namespace db {
class Connection;
}

namespace rows {
struct Compinfo;
}

namespace admin {

/// A row of the catalogue of company tables from which a backup is chosen. Rows of one group (`fid`) are
/// ticked together; a group's first row in record order decides for it.
struct CatalogueRow {
    int fid = 0;
    QString fname;        ///< a table of the company's database
    QString fdesc;        ///< what the list shows
    char data_type = 'T'; ///< 'M' master data, 'T' transactions
    bool show_it = true;  ///< the row is listed
    bool ticked = true;
    bool sale_file = false; ///< it belongs to the sale data
    bool pur_file = false;  ///< it belongs to the purchase data
    int record = 0;         ///< its place in record order
};

/// The whole catalogue in record order, every row ticked.
std::vector<CatalogueRow> backup_catalogue();

/// What a backup takes of the company's tables.
enum class BackupChoice { all, only_purchase, only_sale, selected };

/// Ticks the listed rows as a choice asks; rows that are not listed keep their ticks.
void choose(std::vector<CatalogueRow>& rows, BackupChoice choice);

/// Gives every row of a group, listed or not, this tick.
void tick_group(std::vector<CatalogueRow>& rows, int fid, bool ticked);

/// The heading's click: unticks every row while the items are ticked, else ticks every row.
void tick_everything(std::vector<CatalogueRow>& rows);

/// Where a backup may go: the folder BACKUP below the program folder, or a removable drive of the user's.
struct BackupPlace {
    QString label; ///< "Computer", or the drive's label
    QString root;

    bool operator==(const BackupPlace&) const = default;
};

/// The places on offer, "Computer" first, then each removable drive mounted below /media/<user> or
/// /run/media/<user>, by its label.
std::vector<BackupPlace> backup_places(const QString& prog_path);

enum class PlaceState { usable, gone, unsuitable };

/// Whether a place can take a backup now: a drive that has gone is not there, and one that is read-only or
/// reached over the network does not suit.
PlaceState place_state(const BackupPlace& place, const QString& prog_path);

/// The day folder, as "5Jan23", and the month folder, as "Jan23", "June23" or "July23".
QString day_folder(QDate day);
QString month_folder(QDate day);

/// The folder text that the backup window proposes for the open company's settings, or for none.
QString proposed_folder(const rows::Compinfo* company, QDate today);

/// The folder below the place that a folder text names, whose folders a backslash or a slash separates;
/// nothing when the text names a drive of its own or climbs out of the place.
std::optional<QString> backup_folder(const QString& root, const QString& folder_text);

/// The codes of the companies that the server has under the base name, as texts in their order as texts.
QStringList offered_codes(db::Connection& server, const QString& base_name);

/// The company's own mail address; empty when either half of it is.
QString mail_address(const rows::Compinfo& company);

/// One company's backup.
struct BackupJob {
    int ccode = 0;
    QString base_name;
    QString folder; ///< where the archive goes, made if missing
    BackupChoice choice = BackupChoice::all;
    std::vector<CatalogueRow> catalogue = backup_catalogue();
};

/// The archive of a backup, and the one that it replaced.
QString archive_of(const BackupJob& job);
QString previous_archive_of(const BackupJob& job);

/// The tables of the company's database and of the master that the two dumps leave out.
struct LeftOut {
    QStringList company;
    QStringList master;
};
LeftOut left_out(db::Connection& server, const BackupJob& job);

/// Dumps the company and the master, each of one moment, checks both dumps, packs them into an archive under
/// a passing name, checks it, and only then makes it the backup, the one before becoming the previous one.
/// Gives the archive's path. On a failure it throws, and the archives stay as they were.
QString take_backup(Session& session, const BackupJob& job);

/// A company of the master list that the backup of all could not take, and why.
struct Missed {
    int ccode = 0;
    QString reason;
};

/// What the backup of all tells as it goes: the company that it begins, and the one whose archive it has
/// made.
struct BackupAllProgress {
    std::function<void(int ccode)> starting;
    std::function<void(int ccode)> taken;
};

/// Backs up every company of the master list in turn into one folder, and tells which it could not.
std::vector<Missed> backup_all(Session& session, BackupJob job, const BackupAllProgress& progress = {});

/// Hands the archive to the companion program, which uploads it for the installation's account at the web
/// service, and waits for it; the password goes on its input alone. A failure throws.
void upload_backup(Session& session, const QString& archive);

} // namespace admin

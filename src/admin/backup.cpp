/*
 * Takes zip backups of a company's database together with the master database, and works out what
 * goes in, where it lands and what it is called. The ticks on the catalogue rows steer the
 * contents: `left_out` turns them into tables that the dumps skip. `take_backup` dumps both
 * databases to scratch files, checks each dump, packs them under a passing name and gives the
 * archive its real name only once its contents have been compared with the dumps. `backup_all`
 * runs the same steps for each listed company and collects the failures instead of stopping at the
 * first.
 */
#include "admin/backup.h"

#include "admin/company_codes.h"

#include "db/connection.h"
#include "db/rows/compinfo.h"
#include "db/schema.h"
#include "dbupkeep/client.h"
#include "dbupkeep/housekeeping.h"
#include "messaging/whatsapp.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>

#include <unistd.h>

namespace admin {
namespace {

// These name both the scratch files and the entries in the archive, so `take_backup` can compare
// the two by name.
constexpr auto master_dump = "master.sql";
constexpr auto company_dump = "tran.sql";

/// Tables that no backup holds besides the work tables: the unsaved lines of open sale windows.
const QStringList never_dumped{"TSL", "XTSL"};

/// File systems that are reached over the network.
const QStringList network_systems{"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p", "afs"};

// Always in English, whatever the user's locale, so that a day gives the same folder name on every
// computer.
QString month_name(QDate day) { return QLocale(QLocale::English).monthName(day.month()); }

// The first row with this fid speaks for its whole group; the ticks of later rows in the group are
// not looked at. A fid that no row has counts as unticked.
bool is_ticked_group(const std::vector<CatalogueRow>& rows, int fid) {
    const auto first = std::ranges::find(rows, fid, &CatalogueRow::fid);
    return first != rows.end() && first->ticked;
}

/// The catalogue's tables, in capitals, whose groups are unticked.
QStringList unticked_tables(const std::vector<CatalogueRow>& rows) {
    QStringList tables;
    for (const CatalogueRow& row : rows) {
        if (!is_ticked_group(rows, row.fid))
            tables << row.fname.toUpper();
    }
    return tables;
}

struct ListedTable {
    QString name;
    bool is_view = false;
};
DB_ROW(ListedTable, name, is_view)

std::vector<ListedTable> tables_of(db::Connection& server, const QString& database) {
    return server.all<ListedTable>("SELECT table_name AS name, table_type = 'VIEW' AS is_view FROM "
                                   "information_schema.tables WHERE table_schema = ? ORDER BY table_name",
                                   {database});
}

// mysqldump takes `--ignore-table` only with the database in front of the table, and once for each
// table.
QStringList ignored(const QString& database, const QStringList& tables) {
    QStringList options;
    for (const QString& table : tables)
        options << "--ignore-table=" + database + "." + table;
    return options;
}

/// A dump that the program ended well and that holds its whole database.
void check_dump(const platform::RunResult& run, const QString& path, const QString& database) {
    // The exit status alone does not show a file cut short, so the end of the dump is read too:
    // mysqldump writes its "Dump completed" line last. A missing file has size 0 and fails here as
    // well.
    QFile dump(path);
    const qint64 size = dump.size();
    constexpr qint64 tail_size = 512;
    QByteArray tail;
    if (dump.open(QIODevice::ReadOnly) && dump.seek(std::max<qint64>(0, size - tail_size)))
        tail = dump.readAll();
    if (!run.succeeded || size == 0 || !tail.contains("-- Dump completed"))
        throw Failure("The database " + database + " could not be dumped." +
                      (run.errors.isEmpty() ? QString() : "\n" + run.errors.right(400)));
}

void dump(const dbupkeep::Client& client, const QString& database, const QStringList& left_out,
          const QStringList& options, const QString& path) {
    // One transaction gives the dump a consistent view of InnoDB tables without locking out other
    // users. `--databases` makes the dump create and select its database itself, and the lone `--`
    // keeps a name that starts with a dash from being read as an option.
    QStringList arguments{"--single-transaction"};
    arguments << options << ignored(database, left_out) << "--databases"
              << "--" << database;
    check_dump(client.dump(arguments, path), path, database);
}

/// Moves a file to another name in its folder, replacing any file there.
void move_over(const QString& from, const QString& to) {
    // `QFile::rename` refuses a target that exists, so the old file has to go first.
    if (QFile::exists(to) && !QFile::remove(to))
        throw platform::FileError("replace", to, "it cannot be removed");
    if (!QFile::rename(from, to))
        throw platform::FileError("rename", from, "it cannot be renamed");
}

} // namespace

// Rows that are not shown keep the tick they came with, whatever the choice.
void choose(std::vector<CatalogueRow>& rows, BackupChoice choice) {
    for (CatalogueRow& row : rows) {
        if (!row.show_it)
            continue;
        switch (choice) {
        case BackupChoice::all: row.ticked = true; break;
        case BackupChoice::only_purchase: row.ticked = row.pur_file; break;
        case BackupChoice::only_sale: row.ticked = row.sale_file; break;
        case BackupChoice::selected:
            row.ticked = !QStringList{"TESSALYLOG", "BATCH_FILE", "L_Y_STK"}.contains(row.fname.toUpper());
            break;
        }
    }
}

void tick_group(std::vector<CatalogueRow>& rows, int fid, bool ticked) {
    for (CatalogueRow& row : rows) {
        if (row.fid == fid)
            row.ticked = ticked;
    }
}

// Works as a switch, and the Product1 row tells which way: if it is ticked, everything is
// unticked, otherwise everything is ticked. Without that row everything is ticked. Hidden rows
// change too, unlike in `choose`.
void tick_everything(std::vector<CatalogueRow>& rows) {
    const auto items = std::ranges::find(rows, QString("Product1"), &CatalogueRow::fname);
    const bool tick = items == rows.end() || !items->ticked;
    for (CatalogueRow& row : rows)
        row.ticked = tick;
}

// The program's own BACKUP folder comes first and is there even when nothing is plugged in. After
// it come the volumes mounted below the user's media folders; with no USER set, none are offered.
std::vector<BackupPlace> backup_places(const QString& prog_path) {
    std::vector<BackupPlace> places{{"Computer", prog_path + "/BACKUP"}};
    const QString user = QString::fromLocal8Bit(qgetenv("USER"));
    const QStringList roots{"/media/" + user + "/", "/run/media/" + user + "/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (user.isEmpty() ||
            std::ranges::none_of(roots, [&](const QString& at) { return root.startsWith(at); }))
            continue;
        const QString label = volume.name().isEmpty() ? QFileInfo(root).fileName() : volume.name();
        places.push_back({label, root});
    }
    return places;
}

PlaceState place_state(const BackupPlace& place, const QString& prog_path) {
    if (place.root == prog_path + "/BACKUP")
        return PlaceState::usable;
    const QStorageInfo volume(place.root);
    // For a folder whose volume has been unmounted, `QStorageInfo` reports the volume that holds
    // the folder, so a differing root path means that the place is gone.
    if (!volume.isValid() || !volume.isReady() || volume.rootPath() != place.root)
        return PlaceState::gone;
    if (volume.isReadOnly() || network_systems.contains(QString::fromUtf8(volume.fileSystemType())))
        return PlaceState::unsuitable;
    return PlaceState::usable;
}

// 5 March 2024 gives "5Mar24"; the day has no leading zero.
QString day_folder(QDate day) {
    return QString::number(day.day()) + month_name(day).left(3) + day.toString("yy");
}

// June and July keep their full names: "June24" and "July24", but "Mar24".
QString month_folder(QDate day) {
    const int month = day.month();
    return (month == 6 || month == 7 ? month_name(day) : month_name(day).left(3)) + day.toString("yy");
}

// On 5 March 2024, with "Acc" stored and both flags 'Y', this gives "Acc\Mar24\5Mar24". With
// `date_bkup` not 'Y' the day is dropped: "Acc\Mar24", where `chopped` takes off the month's
// trailing backslash. If no path is stored the day folder is used whatever the flag says, so the
// result is never empty.
QString proposed_folder(const rows::Compinfo* company, QDate today) {
    if (!company)
        return day_folder(today);
    const QString month = company->bkp_in_mon == 'Y' ? month_folder(today) + "\\" : QString();
    const QString stored = company->bkup_path.trimmed();
    if (company->date_bkup != 'Y' && !stored.isEmpty())
        return stored + (month.isEmpty() ? QString() : "\\" + month.chopped(1));
    return (stored.isEmpty() ? QString() : stored + "\\") + month + day_folder(today);
}

// Keeps the result at or below `root`: a drive letter or a "." or ".." step yields nothing, and
// leading or doubled separators vanish. "\Acc\Mar24" becomes root/Acc/Mar24, and an empty text
// gives the root itself.
std::optional<QString> backup_folder(const QString& root, const QString& folder_text) {
    static const QRegularExpression drive("^[A-Za-z]:");
    const QString text = folder_text.trimmed();
    if (text.contains(drive))
        return std::nullopt;
    QString folder = root;
    for (const QString& step : QString(text).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        if (step == "." || step == "..")
            return std::nullopt;
        folder += '/' + step;
    }
    return folder;
}

// Picks the databases named by the base name followed by digits alone, in any case. The codes stay
// text and are sorted as text, so "10" comes before "2".
QStringList offered_codes(db::Connection& server, const QString& base_name) {
    const QRegularExpression company('^' + QRegularExpression::escape(base_name) + "([0-9]+)$",
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList codes;
    for (const QString& name : server.all<QString>("SELECT schema_name FROM information_schema.schemata")) {
        if (const auto match = company.match(name); match.hasMatch())
            codes << match.captured(1);
    }
    codes.sort();
    return codes;
}

// Empty unless both halves are filled in.
QString mail_address(const rows::Compinfo& company) {
    const QString user = company.username.trimmed();
    const QString domain = company.mailon.trimmed();
    return user.isEmpty() || domain.isEmpty() ? QString() : user + "@" + domain;
}

QString archive_of(const BackupJob& job) {
    return job.folder + "/" + job.base_name + "_" + QString::number(job.ccode) + ".zip";
}

// The archive before the current one: `take_backup` moves the standing file here and replaces what
// was there, so two generations are kept.
QString previous_archive_of(const BackupJob& job) {
    return job.folder + "/" + job.base_name + "_" + QString::number(job.ccode) + "_A.zip";
}

// Names are compared in capitals but listed as the server spells them. In the master database only
// the three optional tables can be unticked; its other tables are dumped whatever the catalogue
// says. Choosing everything ignores the ticks, yet views, scratch tables and the never dumped ones
// still stay out of the company's dump.
LeftOut left_out(db::Connection& server, const BackupJob& job) {
    const QStringList unticked =
        job.choice == BackupChoice::all ? QStringList() : unticked_tables(job.catalogue);
    LeftOut out;
    for (const ListedTable& table : tables_of(server, db::company_database(job.base_name, job.ccode))) {
        const QString name = table.name.toUpper();
        if (table.is_view || dbupkeep::is_scratch_table(table.name) || never_dumped.contains(name) ||
            unticked.contains(name))
            out.company << table.name;
    }
    for (const ListedTable& table : tables_of(server, job.base_name)) {
        const QString name = table.name.toUpper();
        const bool optional = QStringList{"COMPINFO", "TESSALYLOG", "USER"}.contains(name);
        if (table.is_view || (optional && unticked.contains(name)))
            out.master << table.name;
    }
    return out;
}

QString take_backup(Session& session, const BackupJob& job) {
    if (session.is_company_open() && session.ccode() == job.ccode)
        dbupkeep::del_sql(session.db());
    const std::unique_ptr<db::Connection> server = session.connections().connect_mysql();
    const LeftOut out = left_out(*server, job);

    platform::make_folder(session.settings().scratch_path(), platform::Access::OwnerOnly);
    const dbupkeep::Client client(server->endpoint(), session.settings().scratch_path());
    const QString company = client.scratch_file(company_dump);
    const QString master = client.scratch_file(master_dump);
    // The company's triggers stay out of its dump; the master dump goes without this option.
    dump(client, db::company_database(job.base_name, job.ccode), out.company, {"--skip-triggers"}, company);
    dump(client, job.base_name, out.master, {}, master);

    platform::make_folder(job.folder);
    const QString archive = archive_of(job);
    const QString passing = archive + ".new";
    // What a backup of the company that was killed while it wrote its archive left behind.
    const QFileInfo passing_file(passing);
    for (const QFileInfo& left :
         passing_file.dir().entryInfoList({passing_file.fileName() + "*"}, QDir::Files))
        QFile::remove(left.filePath());
    try {
        // Dumps are large and pack well enough without the slowest compression.
        platform::write_archive(passing, {{master_dump, master}, {company_dump, company}},
                                platform::Packing::fast);
        const std::vector<platform::PackedFile> packed{{master_dump, QFileInfo(master).size()},
                                                       {company_dump, QFileInfo(company).size()}};
        // Names, sizes and order must all agree. This comes before any move, so a bad archive
        // never displaces the standing one.
        if (platform::archive_contents(passing) != packed)
            throw Failure("The archive " + passing + " does not hold both dumps whole");
        if (QFile::exists(archive))
            move_over(archive, previous_archive_of(job));
        move_over(passing, archive);
    } catch (const platform::ArchiveError& error) {
        // Becomes a `Failure`, which `backup_all` catches to go on with the next company.
        QFile::remove(passing);
        throw Failure(QString::fromUtf8(error.what()));
    } catch (...) {
        QFile::remove(passing);
        throw;
    }
    return archive;
}

// `job` is a copy, because its code changes with each company; the folder is shared, and the code
// in the archive name keeps the files apart. `taken` is called only for companies that succeed.
// Exceptions other than `Failure` end the whole run.
std::vector<Missed> backup_all(Session& session, BackupJob job, const BackupAllProgress& progress) {
    std::vector<Missed> missed;
    for (const int ccode : listed_company_codes(session.master())) {
        job.ccode = ccode;
        if (progress.starting)
            progress.starting(ccode);
        try {
            db::Connection company(session.connections().server(),
                                   db::company_database(job.base_name, ccode));
            // Shows that the company's database can be opened and read before any dump starts. An
            // empty table passes, a missing one does not.
            company.exec("SELECT 1 FROM t_group LIMIT 1");
            take_backup(session, job);
        } catch (const Failure& failure) {
            missed.push_back({ccode, failure.message()});
            continue;
        }
        if (progress.taken)
            progress.taken(ccode);
    }
    return missed;
}

void upload_backup(Session& session, const QString& archive) {
    const Settings& settings = session.settings();
    // The password goes through standard input, since the arguments of a running program can show
    // up in process listings.
    const platform::RunResult run =
        platform::run_program({.program = messaging::companion_program(settings),
                               .arguments = {"PROGRAM_OBACKUP", "false", settings.prog_path(),
                                             settings.row().brax_id.trimmed(), archive},
                               .input = settings.reveal(settings.row().brax_pw).toUtf8()});
    if (!run.succeeded)
        throw Failure("The backup was not sent.\n" + run.errors.right(400));
}

} // namespace admin

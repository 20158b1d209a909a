#include "shell/restore.h"

#include "db/schema.h"
#include "db/value.h"
#include "dbupkeep/triggers.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/secrets.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
#include "shell/dump_reader.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace shell {
namespace {

constexpr auto master_dump = "MASTER.SQL";
constexpr auto company_dump = "TRAN.SQL";
constexpr auto not_restored = "The backup was not restored.\n";

/// What a table that a restore has replaced is called until the restore has ended. Its initial makes it a
/// work table, which no backup holds.
const QString replaced_initial = "_old_";
/// The mark of a database that the restore made for its books, once the books have taken their place.
constexpr auto finished_target_mark = "unfinished_target";
/// The table that records the version of a database's structure.
const QString version_table = "schema_version";

/// The readable file of that name in the folder, whatever its letter case.
QString dump_in(const QString& folder, const QString& name) {
    const QFileInfoList found = QDir(folder).entryInfoList({name}, QDir::Files | QDir::Readable);
    if (found.isEmpty() || found.front().size() == 0)
        throw Failure("The backup holds no readable " + name);
    return found.front().filePath();
}

/// The database that a dump makes current before it writes anything.
QString database_of_dump(const QString& path) {
    constexpr qint64 head_size = 65536;
    static const QRegularExpression use("^USE `([^`]+)`;", QRegularExpression::MultilineOption);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? use.match(QString::fromUtf8(file.read(head_size))).captured(1)
                                          : QString();
}

std::vector<QString> base_tables(db::Connection& server, const QString& database) {
    return server.all<QString>("SELECT table_name FROM information_schema.tables WHERE table_schema = ? AND "
                               "table_type = 'BASE TABLE' ORDER BY table_name",
                               {database});
}

bool holds_table(db::Connection& server, const QString& database, const QString& table) {
    return server.exists("SELECT 1 FROM information_schema.tables WHERE table_schema = ? AND table_name = ?",
                         {database, table});
}

std::string table_in(const QString& database, const QString& table) {
    return db::quoted_name(database) + "." + db::quoted_name(table);
}

/// A text made safe to stand quoted in a statement that takes no bound values.
std::string text_literal(const QString& text) {
    std::string result = "'";
    for (const char letter : text.toStdString())
        result.append(letter == '\\' || letter == '\'' ? 1 : 0, '\\').append(1, letter);
    return result + "'";
}

/// The name of the login that loads the backups of a base name.
QString loading_login_of(const QString& staging_base) {
    constexpr int longest_base = 60;
    return staging_base.left(longest_base) + "_restorer";
}

/// The login of that name from the computer of this connection, as the server sees it.
std::string login_in(db::Connection& server, const QString& user) {
    const QString host = server.value<QString>("SELECT SUBSTRING_INDEX(USER(), '@', -1)");
    return text_literal(user) + "@" + text_literal(host);
}

/// Drops the tables of the list, all in one statement.
void drop_tables(db::Connection& server, const std::vector<std::string>& tables) {
    std::string list;
    for (const std::string& table : tables)
        list += (list.empty() ? "" : ", ") + table;
    if (!list.empty())
        server.exec("DROP TABLE IF EXISTS " + list);
}

/// A database that the restore replaces the tables of, and the one that its dump is loaded into first.
struct Swap {
    QString target;
    QString staging;
    /// Whether the restore made the target, which bears the unfinished mark until the books are in it.
    bool made = false;
    /// The tables that tell the other kind of database of the books, which its dump may not make: a later
    /// restore would take the target for another company's books and refuse it.
    QStringList marks;
};

/// The bytes that a backup's tables and rows may take on the server: ten times what the books of the base
/// name take now, or twenty times the dumps, if more, and never less than enough for new books. A row of a
/// few bytes in a dump may take many thousands on the server, as one of wide fixed columns left to their
/// defaults does, and a dump of such rows would fill the disk of the server's data.
qint64 loading_room(db::Connection& server, const QString& base_name, qint64 dumps) {
    constexpr qint64 books_share = 10;
    constexpr qint64 dumps_share = 20;
    constexpr qint64 least = qint64(64) << 20;
    const auto books = server.value<std::int64_t>(
        "SELECT COALESCE(SUM(data_length + index_length), 0) FROM information_schema.tables WHERE table_schema "
        "LIKE ?",
        {db::like_literal(base_name) + '%'});
    return std::max({books * books_share, dumps * dumps_share, least});
}

/// A login of the restore's own, with rights on the loading databases alone, under which the dumps are
/// loaded where the server lets the program make one, as the private server always does; it is dropped
/// when the loading is over, or with the object. Elsewhere the dumps
/// are loaded under the program's login, and the reading of each statement is the guard.
class LoadingLogin {
public:
    LoadingLogin(db::Connection& server, const QString& staging_base, const std::vector<QString>& databases)
        : server_(server), endpoint_(server.endpoint()) {
        const QString user = loading_login_of(staging_base);
        try {
            const std::string login = login_in(server, user);
            server.exec("DROP USER IF EXISTS " + login);
            const QString password = platform::new_pass_phrase();
            server.exec("CREATE USER " + login + " IDENTIFIED BY " + text_literal(password));
            login_ = login;
            for (const QString& database : databases)
                server.exec("GRANT ALL PRIVILEGES ON " + db::quoted_name(db::like_literal(database)) +
                            ".* TO " + login);
            endpoint_.user = user;
            endpoint_.password = password;
        } catch (const db::Error& error) {
            drop();
            if (!is_refusal(error))
                throw;
            endpoint_ = server.endpoint();
            qWarning("The restore loads under the program's login: %s", error.what());
        }
    }
    /// Drops the login once the loading is over; throws when it cannot.
    void finish() {
        if (!login_.empty())
            server_.exec("DROP USER IF EXISTS " + login_);
        login_.clear();
    }
    ~LoadingLogin() { drop(); }
    LoadingLogin(const LoadingLogin&) = delete;
    LoadingLogin& operator=(const LoadingLogin&) = delete;

    const db::Endpoint& endpoint() const { return endpoint_; }

private:
    /// Whether the server refused the program's login the right to make logins or to grant.
    static bool is_refusal(const db::Error& error) {
        constexpr unsigned database_denied = 1044;
        constexpr unsigned table_denied = 1142;
        constexpr unsigned right_denied = 1227;
        constexpr unsigned grant_denied = 1410;
        return error.code() == database_denied || error.code() == table_denied ||
               error.code() == right_denied || error.code() == grant_denied;
    }

    void drop() noexcept {
        if (login_.empty())
            return;
        try {
            server_.exec("DROP USER IF EXISTS " + login_);
        } catch (const db::Error& error) {
            qWarning("%s", error.what());
        }
        login_.clear();
    }

    db::Connection& server_;
    db::Endpoint endpoint_;
    std::string login_;
};

/// How far the reading of a backup's dumps has come, which the wait window shows while it keeps the windows
/// painted. Each dump is read twice: through, to be judged, and then to be loaded.
class Reading {
public:
    Reading(Prompter& prompter, qint64 total) : prompter_(prompter), total_(total) {}

    void show(qint64 read_now) const {
        prompter_.progress("Please Wait While Restoring...", done_ + read_now, total_);
    }
    /// A dump has been read through.
    void add(qint64 size) { done_ += size; }

private:
    Prompter& prompter_;
    qint64 total_;
    qint64 done_ = 0;
};

/// Connections that load a dump side by side: the tables are made on the first, in the order of the dump, and
/// their rows go to the others. The rows of a table whose order makes no difference, one with a primary key,
/// go to whichever connection has least to do; those of another table all go to one of them, in their order.
class Loader {
public:
    Loader(const db::Endpoint& loading, const QString& database, const QString& dump_name,
           const std::function<void(db::Connection&)>& watch)
        : dump_name_(dump_name), first_(connected(loading, database, watch)) {
        for (int lane = 0; lane < lane_count; ++lane)
            lanes_.push_back(std::make_unique<Lane>(connected(loading, database, watch)));
        for (const auto& lane : lanes_)
            lane->worker = std::thread([this, lane = lane.get()] { work(*lane); });
    }
    ~Loader() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (const auto& lane : lanes_)
            if (lane->worker.joinable())
                lane->worker.join();
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    /// Runs a statement of the dump, or hands it to a connection beside; waits, showing `reading`, while the
    /// connections have much to do.
    void load(LoadStatement&& statement, const std::function<void()>& show) {
        if (statement.kind == LoadStatement::Kind::create) {
            wait_until(show, [&] { return true; });
            try {
                first_->exec(statement.sql);
            } catch (const db::Error& error) {
                refuse(statement.line, error.message());
            }
            if (!statement.any_order)
                pinned_[statement.table] = nullptr;
            return;
        }
        wait_until(show, [&] { return queued_ < most_queued; });
        const std::scoped_lock lock(mutex_);
        Lane* lane = least_busy();
        if (const auto pin = pinned_.find(statement.table); pin != pinned_.end())
            lane = pin->second ? pin->second : (pin->second = lane);
        queued_ += statement.sql.size();
        lane->queued += statement.sql.size();
        lane->statements.push_back(std::move(statement));
        changed_.notify_all();
    }

    /// Waits until every row is in, showing `reading` meanwhile.
    void finish(const std::function<void()>& show) {
        wait_until(show, [&] { return queued_ == 0 && busy_ == 0; });
    }

private:
    static constexpr int lane_count = 3;
    /// The bytes of statements that may wait for a connection.
    static constexpr std::size_t most_queued = std::size_t(64) << 20;

    struct Lane {
        explicit Lane(std::unique_ptr<db::Connection> connection) : connection(std::move(connection)) {}
        std::unique_ptr<db::Connection> connection;
        std::deque<LoadStatement> statements;
        std::size_t queued = 0;
        std::thread worker;
    };

    static std::unique_ptr<db::Connection> connected(const db::Endpoint& loading, const QString& database,
                                                     const std::function<void(db::Connection&)>& watch) {
        auto connection = std::make_unique<db::Connection>(loading, database);
        // A connection made again has lost the loading settings, and would load the rest otherwise.
        connection->after_reconnect = [] {
            throw db::Error(0, "The connection to the data server was lost.");
        };
        if (watch)
            watch(*connection);
        for (const std::string& setting : loading_settings())
            connection->exec(setting);
        return connection;
    }

    [[noreturn]] void refuse(int line, const QString& message) const {
        throw Failure(not_restored + dump_name_ + ", line " + QString::number(line) + ": " + message);
    }

    Lane* least_busy() const {
        return std::ranges::min_element(lanes_, {}, [](const auto& lane) { return lane->queued; })->get();
    }

    /// Waits for the condition, keeping the windows painted; throws the failure of a connection beside.
    void wait_until(const std::function<void()>& show, const std::function<bool()>& ready) {
        constexpr auto paint_every = std::chrono::milliseconds(50);
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait_for(lock, paint_every, [&] { return failure_ || ready(); });
                if (failure_) {
                    const auto [line, failure] = *failure_;
                    lock.unlock();
                    try {
                        std::rethrow_exception(failure);
                    } catch (const db::Error& error) {
                        refuse(line, error.message());
                    }
                }
                if (ready())
                    return;
            }
            show();
        }
    }

    void work(Lane& lane) {
        for (;;) {
            LoadStatement statement;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_ || failure_ || !lane.statements.empty(); });
                if (stopping_ || failure_)
                    return;
                statement = std::move(lane.statements.front());
                lane.statements.pop_front();
                ++busy_;
            }
            std::exception_ptr failed;
            try {
                lane.connection->exec(statement.sql);
            } catch (...) {
                failed = std::current_exception();
            }
            const std::scoped_lock lock(mutex_);
            --busy_;
            queued_ -= statement.sql.size();
            lane.queued -= statement.sql.size();
            if (failed && !failure_)
                failure_ = std::pair(statement.line, failed);
            changed_.notify_all();
        }
    }

    QString dump_name_;
    std::unique_ptr<db::Connection> first_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    /// The tables whose rows load in their order on one connection, once it is chosen.
    std::map<QString, Lane*> pinned_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t queued_ = 0;
    int busy_ = 0;
    bool stopping_ = false;
    std::optional<std::pair<int, std::exception_ptr>> failure_;
};

/// Loads a dump into its staging database, which is marked unfinished, so that the next start drops what a
/// cut-off load leaves. Each statement is read, and printed anew, and then run by the loading login.
void stage(const db::Endpoint& loading, const QString& dump, const Swap& swap, Reading& reading,
           const std::function<void(db::Connection&)>& watch) {
    Loader loader(loading, swap.staging, QFileInfo(dump).fileName(), watch);
    DumpReader reader(dump, swap.target, swap.marks);
    const auto show = [&] { reading.show(reader.read_bytes()); };
    while (std::optional<LoadStatement> statement = reader.next()) {
        loader.load(std::move(*statement), show);
        show();
    }
    loader.finish(show);
    reading.add(reader.size());
}

/// Puts every staged table in the place of its namesake, all in one statement, so that the books are either
/// wholly the old ones or wholly the backup's. The old tables stay beside them under the replaced initial
/// until the restore has ended: they are what tells the next start that a restore is to be finished.
void swap_in(db::Connection& server, const std::vector<Swap>& swaps) {
    std::vector<std::string> left_over;
    std::string moves;
    const auto move = [&](const std::string& from, const std::string& to) {
        moves += (moves.empty() ? "" : ", ") + from + " TO " + to;
    };
    for (const Swap& swap : swaps) {
        std::set<QString> present;
        for (const QString& table : base_tables(server, swap.target)) {
            present.insert(table);
            if (table.startsWith(replaced_initial))
                left_over.push_back(table_in(swap.target, table));
        }
        const std::vector<QString> staged = base_tables(server, swap.staging);
        for (const QString& table : staged) {
            if (table == "unfinished")
                continue;
            if (present.contains(table))
                move(table_in(swap.target, table), table_in(swap.target, replaced_initial + table));
            move(table_in(swap.staging, table), table_in(swap.target, table));
        }
        // Our backups always hold the structure's version; one made before it was recorded holds books of
        // the first version, which the opening brings up to date only if the replaced books' record goes.
        if (present.contains(version_table) && std::ranges::find(staged, version_table) == staged.end())
            move(table_in(swap.target, version_table),
                 table_in(swap.target, replaced_initial + version_table));
        if (swap.made)
            move(table_in(swap.target, "unfinished"), table_in(swap.staging, finished_target_mark));
    }
    // What an earlier restore that was cut off left, and is replaced once more.
    drop_tables(server, left_over);
    if (!moves.empty())
        server.exec("RENAME TABLE " + moves);
}

void drop_databases(db::Connection& server, const std::vector<Swap>& swaps, bool targets_too) {
    for (const Swap& swap : swaps) {
        try {
            server.exec("DROP DATABASE IF EXISTS " + db::quoted_name(swap.staging));
            if (targets_too && swap.made)
                server.exec("DROP DATABASE IF EXISTS " + db::quoted_name(swap.target));
        } catch (const db::Error& error) {
            qWarning("%s", error.what());
        }
    }
}

/// Refuses a backup whose databases would take the place of those of another company: its base name may be
/// another base's company, as `base1` is company 1 of `base`, and its company then another one's, as
/// `base15`.
void refuse_other_books(db::Connection& server, const Backup& backup) {
    const QString company = db::company_database(backup.base_name, backup.ccode);
    const auto refuse = [&](const QString& database) {
        throw Failure(QString(not_restored) + "Its books would take the place of those of another company, " +
                      database + ".");
    };
    // A master database holds the logins, and a company's database its purchases.
    if (holds_table(server, backup.base_name, "purch1"))
        refuse(backup.base_name);
    if (holds_table(server, company, "open_prg"))
        refuse(company);
    // A database that holds tables, but not those of books, is another program's, whose tables of the same
    // names the restore would replace.
    for (const auto& [target, mark] : {std::pair(backup.base_name, "open_prg"), std::pair(company, "purch1")})
        if (!base_tables(server, target).empty() && !holds_table(server, target, mark) &&
            !db::is_unfinished(server.endpoint(), target))
            throw Failure(QString(not_restored) + "Its books would take the place of a database that holds " +
                          "no books, " + target + ".");
    for (const QString& master : server.all<QString>(
             "SELECT DISTINCT table_schema FROM information_schema.tables WHERE table_name = 'open_prg' AND "
             "table_schema NOT IN (SELECT table_schema FROM information_schema.tables WHERE table_name = "
             "'purch1')")) {
        if (master == backup.base_name)
            continue;
        for (const QString& target : {backup.base_name, company}) {
            const QString code = target.mid(master.size());
            bool is_number = false;
            const int ccode = code.toInt(&is_number);
            if (!target.startsWith(master) || !is_number || ccode <= 0 || QString::number(ccode) != code)
                continue;
            // A base that the program may not read is taken as having that company.
            bool listed = true;
            try {
                listed = server.exists("SELECT 1 FROM " + table_in(master, "compinfo") + " WHERE ccode = ?",
                                       {ccode});
            } catch (const db::Error& error) {
                qWarning("%s", error.what());
            }
            if (listed)
                refuse(target);
        }
    }
}

/// Loads both dumps beside the databases that they replace and swaps them in; gives those databases. Both
/// dumps are read whole first, so that a refused one changes nothing. A failure leaves the books as they
/// were.
std::vector<Swap> load_dumps(Session& session, db::Connection& server, const Backup& backup,
                             const std::function<void(db::Connection&)>& watch) {
    const QString dumps[] = {dump_in(backup.folder, master_dump), dump_in(backup.folder, company_dump)};
    // The staging databases bear the base name that the next start looks under.
    QString staging_base = session.settings().sql_main_dataname().trimmed();
    if (staging_base.isEmpty())
        staging_base = backup.base_name;
    // A master database holds the logins, and a company's database its purchases.
    std::vector<Swap> swaps{{backup.base_name, staging_base + "_restoring_master", false, {"purch1"}},
                            {db::company_database(backup.base_name, backup.ccode),
                             staging_base + "_restoring_company",
                             false,
                             {"open_prg"}}};
    // A backup named after the loading databases would be loaded into its own books and dropped with them.
    for (const Swap& swap : swaps)
        if (std::ranges::any_of(swaps, [&](const Swap& other) { return other.staging == swap.target; }))
            throw Failure(not_restored +
                          QString("Its books bear the name of a database of the restore's own."));
    const qint64 dumps_size = QFileInfo(dumps[0]).size() + QFileInfo(dumps[1]).size();
    Reading reading(session.prompter(), 2 * dumps_size);
    const qint64 room = loading_room(server, backup.base_name, dumps_size);
    qint64 stored = 0;
    for (std::size_t step = 0; step < swaps.size(); ++step) {
        DumpReader reader(dumps[step], swaps[step].target, swaps[step].marks);
        while (const std::optional<LoadStatement> statement = reader.next()) {
            if (stored + reader.stored_bytes() > room)
                throw Failure(not_restored + QFileInfo(dumps[step]).fileName() + ", line " +
                              QString::number(statement->line) +
                              ": its tables and rows would take more than the " +
                              QString::number(room >> 20) +
                              " MB that there is room for on the server, far more than the books take.");
            reading.show(reader.read_bytes());
        }
        stored += reader.stored_bytes();
        reading.add(reader.size());
    }
    refuse_other_books(server, backup);
    try {
        for (const Swap& swap : swaps)
            db::make_marked_database(server.endpoint(), swap.staging);
        LoadingLogin login(server, staging_base, {swaps[0].staging, swaps[1].staging});
        for (std::size_t step = 0; step < swaps.size(); ++step)
            stage(login.endpoint(), dumps[step], swaps[step], reading, watch);
        login.finish();
        for (Swap& swap : swaps) {
            swap.made = !db::database_exists(server.endpoint(), swap.target) ||
                        db::is_unfinished(server.endpoint(), swap.target);
            if (swap.made)
                db::make_marked_database(server.endpoint(), swap.target);
        }
        swap_in(server, swaps);
    } catch (const db::Error& error) {
        drop_databases(server, swaps, true);
        throw Failure(not_restored + QString::fromUtf8(error.what()));
    } catch (...) {
        drop_databases(server, swaps, true);
        throw;
    }
    drop_databases(server, swaps, false);
    return swaps;
}

/// Drops the triggers that went with the tables that a restore replaced, so that the restored tables can
/// take their names.
void drop_replaced_triggers(db::Connection& server, const QString& database) {
    for (const QString& trigger :
         server.all<QString>("SELECT trigger_name FROM information_schema.triggers WHERE trigger_schema = ? "
                             "AND event_object_table LIKE ?",
                             {database, db::like_literal(replaced_initial) + '%'}))
        server.exec("DROP TRIGGER IF EXISTS " + table_in(database, trigger));
}

/// Drops the tables that a restore of the database replaced.
void drop_replaced(db::Connection& server, const QString& database) {
    std::vector<std::string> replaced;
    for (const QString& table : base_tables(server, database))
        if (table.startsWith(replaced_initial))
            replaced.push_back(table_in(database, table));
    drop_tables(server, replaced);
}

} // namespace

qint64 unpacking_room(Session& session, const QString& archive) {
    constexpr qint64 books_share = 10;
    constexpr qint64 archive_share = 50;
    std::int64_t books = 0;
    try {
        const QString base = session.settings().sql_main_dataname().trimmed();
        if (!base.isEmpty())
            books = session.connections().connect_mysql()->value<std::int64_t>(
                "SELECT COALESCE(SUM(data_length + index_length), 0) FROM information_schema.tables WHERE "
                "table_schema LIKE ?",
                {db::like_literal(base) + '%'});
    } catch (const db::Error& error) {
        qWarning("%s", error.what());
    }
    const qint64 room = std::max<qint64>(books * books_share, QFileInfo(archive).size() * archive_share);
    const QStorageInfo disk(session.settings().scratch_path());
    return disk.isValid() ? std::min(room, disk.bytesAvailable()) : room;
}

Backup find_backup(const QString& folder) {
    QDirIterator search(folder, {master_dump}, QDir::Files, QDirIterator::Subdirectories);
    Backup backup{search.hasNext() ? QFileInfo(search.next()).path() : folder};
    backup.base_name = database_of_dump(dump_in(backup.folder, master_dump));
    const QString company = database_of_dump(dump_in(backup.folder, company_dump));
    backup.ccode = company.mid(backup.base_name.size()).toInt();
    if (backup.base_name.isEmpty() || backup.ccode <= 0 ||
        company != db::company_database(backup.base_name, backup.ccode))
        throw Failure("The two files of the backup are not those of one company");
    // The server's own databases hold its logins and settings, which no restore may replace.
    for (const char* system : {"mysql", "information_schema", "performance_schema", "sys"})
        if (backup.base_name.compare(QLatin1String(system), Qt::CaseInsensitive) == 0)
            throw Failure("The backup is not of a company's books");
    return backup;
}

void gd_restore(Session& session, const Backup& backup, const std::function<void(db::Connection&)>& watch) {
    Prompter& prompter = session.prompter();
    prompter.notice("Please Wait..");
    std::unique_ptr<db::Connection> server;
    try {
        server = session.connections().connect_mysql();
    } catch (const db::Error&) {
        prompter.wait_for_key("Connection Error...");
        return;
    }
    if (watch)
        watch(*server);
    prompter.progress("Please Wait While Restoring...", 0, 0);
    const std::vector<Swap> swaps = load_dumps(session, *server, backup, watch);

    session.settings().set_sql_main_dataname(backup.base_name);
    if (!sel_data(session, backup.ccode))
        return;
    if (watch)
        watch(session.db());
    for (const Swap& swap : swaps)
        drop_replaced_triggers(*server, swap.target);
    dbupkeep::sql_routine(session.db());
    dbupkeep::sql_triger(session.db(), prompter);
    for (const Swap& swap : swaps)
        drop_replaced(*server, swap.target);
    prompter.wait_for_key("Finished!");
}

void finish_cut_restores(Session& session, const QString& base_name) {
    db::Connection server(session.connections().server());
    for (const QString& database : server.all<QString>(
             "SELECT DISTINCT table_schema FROM information_schema.tables WHERE table_schema LIKE ? AND "
             "table_name LIKE ?",
             {db::like_literal(base_name) + '%', db::like_literal(replaced_initial) + '%'})) {
        drop_replaced_triggers(server, database);
        if (holds_table(server, database, "purch1")) {
            // The books came in whole, but without the routines and triggers that the restore gives them
            // last.
            db::Connection company(session.connections().server(), database);
            dbupkeep::sql_routine(company);
            dbupkeep::restore_missing_triggers(company);
        }
        drop_replaced(server, database);
    }
    // The login of a load that was cut off.
    try {
        server.exec("DROP USER IF EXISTS " + login_in(server, loading_login_of(base_name)));
    } catch (const db::Error&) {
        // A user that may not make logins has never made one.
    }
}

} // namespace shell

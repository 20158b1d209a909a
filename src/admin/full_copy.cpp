#include "admin/full_copy.h"

#include "admin/company_codes.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace admin {
namespace {

/// The master tables that the side master holds.
constexpr const char* side_master_tables[] = {"compinfo", "field_list", "user", "tessalylog"};

std::string table_in(const QString& database, const QString& table) {
    return db::quoted_name(database) + "." + db::quoted_name(table);
}

std::vector<QString> base_tables(db::Connection& server, const QString& database) {
    return server.all<QString>("SELECT table_name FROM information_schema.tables WHERE table_schema = ? AND "
                               "table_type = 'BASE TABLE' ORDER BY table_name",
                               {database});
}

/// A table of the source and how much it holds.
struct SourceTable {
    QString name;
    std::int64_t size = 0;
};
DB_ROW(SourceTable, name, size)

/// Shares the tables among the connections that copy them, the largest first, each to the one with least.
std::vector<std::vector<QString>> shared_out(std::vector<SourceTable> tables, std::size_t shares) {
    std::ranges::sort(tables, std::greater{}, &SourceTable::size);
    std::vector<std::vector<QString>> shared(shares);
    std::vector<std::int64_t> load(shares);
    for (const SourceTable& table : tables) {
        const auto least = static_cast<std::size_t>(std::ranges::min_element(load) - load.begin());
        shared[least].push_back(table.name);
        load[least] += table.size;
    }
    return shared;
}

/// Makes the target's tables, in the order in which the copiers come to them, and lets each copier wait for
/// the next of its own.
class TableMaker {
public:
    TableMaker(const QString& source, const QString& target, const std::vector<std::vector<QString>>& shares)
        : source_(source), target_(target) {
        const std::size_t rounds = std::ranges::max(shares, {}, &std::vector<QString>::size).size();
        for (std::size_t round = 0; round < rounds; ++round) {
            for (const std::vector<QString>& share : shares) {
                if (round < share.size()) {
                    place_[share[round]] = order_.size();
                    order_.push_back(share[round]);
                }
            }
        }
    }

    /// Makes them all, each like its source; throws after telling the copiers that waited that it has.
    void make_all(db::Connection& server) {
        for (const QString& table : order_) {
            try {
                server.exec("CREATE TABLE " + table_in(target_, table) + " LIKE " + table_in(source_, table));
            } catch (...) {
                const std::scoped_lock lock(mutex_);
                failed_ = true;
                made_changed_.notify_all();
                throw;
            }
            const std::scoped_lock lock(mutex_);
            made_ += 1;
            made_changed_.notify_all();
        }
    }

    /// Returns once the table is made; throws when it never will be.
    void wait_for(const QString& table) {
        std::unique_lock lock(mutex_);
        made_changed_.wait(lock, [&] { return made_ > place_.at(table) || failed_; });
        if (made_ <= place_.at(table))
            throw db::Error(0, "The table " + table + " of the copy could not be made.");
    }

private:
    QString source_;
    QString target_;
    std::vector<QString> order_;
    std::map<QString, std::size_t> place_;
    std::mutex mutex_;
    std::condition_variable made_changed_;
    std::size_t made_ = 0;
    bool failed_ = false;
};

/// Gives the target a table of each of the source's, with its keys and indexes, and all their rows as of
/// one moment, several tables at a time. Each copying connection reads the source as of that moment, the
/// same for all: they begin while the source's tables are locked against writing. The tables are made
/// meanwhile, by `server`, so that the largest, which takes the longest, is begun at once.
void copy_rows(db::Connection& server, const QString& source, const QString& target,
               const std::vector<SourceTable>& tables) {
    constexpr std::size_t copiers = 4;
    std::vector<std::unique_ptr<db::Connection>> connections;
    std::vector<std::unique_ptr<db::Transaction>> transactions;
    for (std::size_t at = 0; at < copiers; ++at) {
        auto& copier = *connections.emplace_back(std::make_unique<db::Connection>(server.endpoint()));
        // Into empty tables without these checks the server loads in bulk and builds the indexes afterwards;
        // the rows come from tables that hold the same keys, so nothing goes unchecked. Row logging keeps
        // the reads consistent reads, without locks.
        copier.exec("SET SESSION unique_checks = 0, foreign_key_checks = 0, binlog_format = 'ROW'");
    }
    {
        db::Connection lock(server.endpoint());
        QStringList locked;
        for (const SourceTable& table : tables)
            locked << QString::fromStdString(table_in(source, table.name)) + " READ";
        lock.exec("LOCK TABLES " + locked.join(", ").toStdString());
        for (const auto& copier : connections)
            transactions.push_back(std::make_unique<db::Transaction>(*copier, db::Reads::from_now));
        lock.exec("UNLOCK TABLES");
    }

    const std::vector<std::vector<QString>> shares = shared_out(tables, copiers);
    TableMaker maker(source, target, shares);
    std::exception_ptr making_failure;
    std::vector<std::exception_ptr> failures(copiers);
    {
        std::vector<std::jthread> threads;
        for (std::size_t at = 0; at < copiers; ++at) {
            threads.emplace_back([&, at] {
                try {
                    for (const QString& table : shares[at]) {
                        maker.wait_for(table);
                        connections[at]->exec("INSERT INTO " + table_in(target, table) + " SELECT * FROM " +
                                              table_in(source, table));
                    }
                } catch (...) {
                    failures[at] = std::current_exception();
                }
            });
        }
        try {
            maker.make_all(server);
        } catch (...) {
            making_failure = std::current_exception();
        }
    }
    if (making_failure)
        std::rethrow_exception(making_failure);
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    for (const auto& transaction : transactions)
        transaction->commit();
}

/// Gives the target a table of each of the source's, with its keys and indexes, and then all their rows as
/// of one moment.
void copy_tables(db::Connection& server, const QString& source, const QString& target, int ccode) {
    const std::vector<SourceTable> tables = server.all<SourceTable>(
        "SELECT table_name AS name, data_length + index_length AS size FROM information_schema.tables "
        "WHERE table_schema = ? AND table_type = 'BASE TABLE' ORDER BY table_name",
        {source});
    copy_rows(server, source, target, tables);
    for (const char* table : {"compinfo", "ask_field", "ac_dbf"})
        server.exec("UPDATE " + table_in(target, table) + " SET ccode = ?", {ccode});
}

/// A table that the side master has already stays as it is.
void keep_side_master(db::Connection& server, const QString& master, int ccode, int new_code) {
    const QString side = master + "a";
    server.exec("CREATE DATABASE IF NOT EXISTS " + db::quoted_name(side) +
                " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    const std::vector<QString> present = base_tables(server, side);
    for (const char* table : side_master_tables) {
        if (std::ranges::any_of(
                present, [&](const QString& name) { return name.compare(table, Qt::CaseInsensitive) == 0; }))
            continue;
        server.exec("CREATE TABLE " + table_in(side, table) + " LIKE " + table_in(master, table));
        server.exec("INSERT INTO " + table_in(side, table) + " SELECT * FROM " + table_in(master, table));
    }
    db::Transaction renumbering(server);
    for (const char* column : {"ccode", "nextcode", "backcode"})
        server.exec("UPDATE " + table_in(side, "compinfo") + " SET " + column + " = ? WHERE " + column +
                        " = ?",
                    {new_code, ccode});
    renumbering.commit();
}

} // namespace

int copy_data(Session& session) {
    const db::Endpoint server = session.connections().server();
    const QString base_name = session.settings().sql_main_dataname();
    const int code = next_free_code(session.master(), server, base_name, session.ccode() + 1);
    const QString target = db::company_database(base_name, code);

    db::make_marked_database(server, target);
    try {
        // A connection in the copy for the whole run tells another copy's start that it is being made.
        db::Connection copy(server, target);
        const std::unique_ptr<db::Connection> admin = session.connections().connect_mysql();
        copy_tables(*admin, session.db().database(), target, code);
        keep_side_master(*admin, base_name, session.ccode(), code);
        db::finish_database(copy);
    } catch (...) {
        try {
            db::drop_database(server, target);
        } catch (const db::Error&) {
            // The failure that led here is the one to tell; the copy stays marked unfinished.
        }
        throw;
    }
    return code;
}

} // namespace admin

/*
 * Gives the test program a private database server and a folder for whatever it writes, both made
 * at first use. The server asks for its scratch folder while it is being made, so the program
 * folder is complete first and, as statics are destroyed in reverse order, outlives the server.
 * Loading an earlier dump recreates a database on that server and feeds the SQL, unpacked first if
 * need be, to the `mariadb` client.
 */
#include "support/test_server.h"

#include "db/connection.h"
#include "db/private_server.h"
#include "platform/programs.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <archive.h>

#include <array>
#include <memory>

namespace {

constexpr qint64 room_needed = qint64{2} << 30;

/// Memory is much quicker than a disk at making a hundred tables for each test.
QString quickest_place() {
    const QString memory = "/dev/shm";
    return QFileInfo(memory).isWritable() && QStorageInfo(memory).bytesAvailable() > room_needed
               ? memory
               : QDir::tempPath();
}

/// The folder that holds all that this test program writes. Its lock tells that the program still runs.
class ProgramFolder {
public:
    ProgramFolder()
        : folder_(quickest_place() + "/dunmarrow-test-XXXXXX"), lock_(folder_.filePath("running")) {
        // The sweep's pattern matches this program's own folder too, so its lock must be held
        // before the sweep starts.
        lock_.lock();
        remove_leftovers();
    }

    QString new_folder() {
        const QString path = folder_.filePath(QString::number(++count_));
        QDir().mkpath(path);
        return path;
    }

private:
    void remove_leftovers() const {
        const QDir place = QFileInfo(folder_.path()).dir();
        for (const QFileInfo& other : place.entryInfoList({"dunmarrow-test-*"}, QDir::Dirs)) {
            QLockFile running(other.filePath() + "/running");
            // With a stale time of 0 a lock does not expire by age, so a long test run keeps its
            // folder. A lock whose process has gone can still be taken.
            running.setStaleLockTime(0);
            // A folder without a lock file is passed over, since another program may have made it
            // and not yet locked it.
            if (QFileInfo::exists(running.fileName()) && running.tryLock(0))
                QDir(other.filePath()).removeRecursively();
        }
    }

    // Must stand before `lock_`, whose file lies inside it: the folder is made first and removed
    // last.
    QTemporaryDir folder_;
    QLockFile lock_;
    int count_ = 0;
};

/// The dump as plain SQL: a dump packed by xz is unpacked into a scratch file first.
QString plain_dump(const QString& dump) {
    const QString path = earlier_file(dump);
    if (!dump.endsWith(".xz"))
        return path;
    const std::unique_ptr<archive, decltype(&archive_read_free)> packed(archive_read_new(),
                                                                        archive_read_free);
    archive_read_support_filter_xz(packed.get());
    // The raw format treats the unpacked stream as a single entry, so one header is read and all
    // the data after it is the SQL.
    archive_read_support_format_raw(packed.get());
    archive_entry* entry = nullptr;
    if (archive_read_open_filename(packed.get(), QFile::encodeName(path).constData(), 1 << 16) !=
            ARCHIVE_OK ||
        archive_read_next_header(packed.get(), &entry) != ARCHIVE_OK)
        throw std::runtime_error("The dump " + dump.toStdString() +
                                 " cannot be unpacked: " + archive_error_string(packed.get()));
    QFile plain(scratch_folder() + "/dump.sql");
    if (!plain.open(QIODevice::WriteOnly))
        throw std::runtime_error(plain.fileName().toStdString() + ": " + plain.errorString().toStdString());
    std::array<char, 1 << 16> block;
    la_ssize_t count = 0;
    while ((count = archive_read_data(packed.get(), block.data(), block.size())) > 0)
        plain.write(block.data(), count);
    // The count is 0 at the end of the data and negative on an error, so a damaged dump throws
    // here instead of being loaded in part.
    if (count < 0)
        throw std::runtime_error("The dump " + dump.toStdString() + " is damaged");
    return plain.fileName();
}

} // namespace

QString scratch_folder() {
    static ProgramFolder folder;
    return folder.new_folder();
}

const db::Endpoint& test_server() {
    static const db::PrivateServer server(
        scratch_folder(),
        {.buffer_pool_mb = 64, .durability = db::PrivateServer::Durability::None, .one_of_many = true});
    return server.endpoint();
}

QString earlier_file(const QString& name) { return QString(EARLIER_DUMPS) + '/' + name; }

void load_earlier(const QString& name, const QString& dump) {
    db::Connection server(test_server());
    server.exec("DROP DATABASE IF EXISTS " + db::quoted_name(name));
    server.exec("CREATE DATABASE " + db::quoted_name(name) +
                " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    // `--no-defaults` has to come first, and keeps the user's own client settings out. The `--`
    // ends the options, so that what follows is read as the database's name.
    const platform::RunResult run =
        platform::run_program({.program = "mariadb",
                               .arguments = {"--no-defaults", "--socket=" + test_server().socket,
                                             "--user=" + test_server().user, "--binary-mode", "--", name},
                               .input_file = plain_dump(dump)});
    if (!run.succeeded)
        throw std::runtime_error("The dump " + dump.toStdString() +
                                 " was not loaded: " + run.errors.toStdString());
}

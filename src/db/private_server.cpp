#include "db/private_server.h"

#include "db/connection.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>

namespace db {

namespace {

using namespace std::chrono_literals;

constexpr int poll_interval_ms = 10;
/// Recovery after a power cut, and writing out a large cache, can both take a while.
constexpr auto patience = 5min;
constexpr auto last_server_patience = 1min;
/// A server that keeps failing is left alone.
constexpr int most_restarts = 5;
/// The redo log of a server whose saves must last, on the disk as one file of this size.
constexpr int full_durability_log_mb = 512;

[[noreturn]] void fail(const QString& reason) {
    throw Error(0, "The data server could not be started.\n" + reason);
}

QString program(const QString& name) {
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin"});
    if (found.isEmpty())
        fail(name + " is not installed.");
    return found;
}

void make_private_folder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).path());
    mkdir(name, S_IRWXU);
    struct stat status {};
    if (lstat(name, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        chmod(name, S_IRWXU) != 0)
        fail("The folder " + folder + " cannot be made, or belongs to someone else.");
}

/// The socket lies with the data, unless that path is too long for a socket's name.
QString socket_for(const QString& folder) {
    if (const QString beside_data = folder + "/socket";
        beside_data.toUtf8().size() < qsizetype{sizeof(sockaddr_un::sun_path)})
        return beside_data;
    const QByteArray mark = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString short_folder = "/tmp/dunmarrow-" + QString::fromLatin1(mark.left(16));
    make_private_folder(short_folder);
    return short_folder + "/socket";
}

QStringList server_arguments(const PrivateServer::Options& options) {
    QStringList arguments{"--character-set-server=utf8mb4", "--collation-server=utf8mb4_general_ci",
                          "--max-allowed-packet=64M", "--innodb-use-native-aio=0",
                          QString("--innodb-buffer-pool-size=%1M").arg(options.buffer_pool_mb)};
    if (options.durability == PrivateServer::Durability::None)
        arguments << "--debug-no-sync"
                  << "--innodb-flush-log-at-trx-commit=0"
                  << "--innodb-doublewrite=0"
                  << "--innodb-flush-method=nosync"
                  << "--innodb-log-file-size=16M";
    else
        // A save that rewrites a year's lines, such as a godown move, writes about 160 MB of redo; in the
        // server's own 96 MB the statement stops again and again until pages are written out to make room.
        // The server sizes an existing folder's log anew at its start.
        arguments << QString("--innodb-log-file-size=%1M").arg(full_durability_log_mb);
    return arguments;
}

/// Runs `process` so that it holds the folder's lock for as long as it lives, and ends when we do.
void start_as_ward(QProcess& process, const QFile& lock, int parting_signal) {
    process.setChildProcessModifier([lock_handle = lock.handle(), parting_signal] {
        fcntl(lock_handle, F_SETFD, 0);
        prctl(PR_SET_PDEATHSIG, parting_signal);
    });
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted())
        fail(process.errorString());
}

QString stopped_for_good(const QString& log_path) {
    return "The data server has stopped after crashing " + QString::number(most_restarts + 1) +
           " times, and is not started again.\nIts log is " + log_path +
           ".\nEnd Dunmarrow and start it again; every completed save is kept.";
}

/// Connections find the new server at their next statement.
void restart_after_a_crash(QProcess& server, const QString& log_path,
                           const std::function<void(const QString&)>& given_up) {
    server.setStandardOutputFile(log_path, QIODevice::Append);
    const auto restart = [&server, log_path, given_up, restarts = 0](int code,
                                                                     QProcess::ExitStatus status) mutable {
        if (status != QProcess::CrashExit && code == 0)
            return;
        if (++restarts <= most_restarts)
            server.start();
        else if (restarts == most_restarts + 1 && given_up)
            given_up(stopped_for_good(log_path));
    };
    QObject::connect(&server, &QProcess::finished, &server, restart, Qt::QueuedConnection);
}

QString last_lines(const QString& log_path) {
    QFile log(log_path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(log.readAll()).trimmed().split('\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - 5)).join('\n');
}

} // namespace

PrivateServer::PrivateServer(const QString& folder) : PrivateServer(folder, {}) {}

PrivateServer::PrivateServer(const QString& folder, Options options)
    : folder_(QDir(folder).absolutePath()), options_(options) {
    make_private_folder(folder_);
    make_private_folder(path("tmp"));
    make_private_folder(path("files"));
    endpoint_.socket = socket_for(folder_);
    wait_for_last_server();
    if (!QFileInfo::exists(path("data")))
        install();
    start();
    wait_until_ready();
    if (options_.durability == Durability::Full)
        restart_after_a_crash(*process_, path("server.log"), options_.given_up);
}

PrivateServer::~PrivateServer() {
    if (options_.durability == Durability::Full)
        process_->terminate();
    else
        process_->kill();
    process_->waitForFinished(std::chrono::milliseconds(patience).count());
}

qint64 PrivateServer::process_id() const { return process_->processId(); }

QString PrivateServer::path(const QString& name) const { return folder_ + '/' + name; }

void PrivateServer::wait_for_last_server() {
    lock_ = std::make_unique<QFile>(path("lock"));
    if (!lock_->open(QIODevice::WriteOnly))
        fail(lock_->errorString());
    for (const QDeadlineTimer deadline(last_server_patience);
         flock(lock_->handle(), LOCK_EX | LOCK_NB) != 0;) {
        if (deadline.hasExpired())
            fail("Another program is using " + folder_ + '.');
        QThread::msleep(poll_interval_ms);
    }
}

void PrivateServer::install() {
    // Made under another name, so that an interrupted first start leaves nothing that looks complete.
    QDir(path("new-data")).removeRecursively();
    QProcess installer;
    installer.setProgram(program("mariadb-install-db"));
    // The installer is a shell script that stumbles over blanks in a path, so it gets relative ones.
    installer.setWorkingDirectory(folder_);
    installer.setArguments(QStringList{"--no-defaults", "--datadir=./new-data", "--tmpdir=../tmp",
                                       "--skip-test-db", "--skip-name-resolve",
                                       "--auth-root-authentication-method=normal"} +
                           server_arguments(options_));
    installer.setStandardOutputFile(path("server.log"));
    start_as_ward(installer, *lock_, SIGKILL);
    if (!installer.waitForFinished(-1) || installer.exitStatus() != QProcess::NormalExit ||
        installer.exitCode() != 0 || !QDir().rename(path("new-data"), path("data")))
        fail(last_lines(path("server.log")));
}

void PrivateServer::start() {
    QStringList arguments{"--no-defaults", "--datadir=" + path("data"), "--tmpdir=" + path("tmp"),
                          "--socket=" + endpoint_.socket, "--pid-file=" + path("server.pid"),
                          // No statement reads or writes a file outside a folder of the server's own.
                          "--secure-file-priv=" + path("files")};
    if (geteuid() == 0)
        arguments << "--user=root";
    if (options_.port == 0)
        arguments << "--skip-networking";
    else
        arguments << "--bind-address=127.0.0.1" << QString("--port=%1").arg(options_.port);
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program("mariadbd"));
    process_->setArguments(arguments + server_arguments(options_));
    process_->setStandardOutputFile(path("server.log"));
    if (options_.one_of_many) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MALLOC_ARENA_MAX", "2");
        process_->setProcessEnvironment(environment);
    }
    start_as_ward(*process_, *lock_, options_.durability == Durability::Full ? SIGTERM : SIGKILL);
}

void PrivateServer::wait_until_ready() {
    for (const QDeadlineTimer deadline(patience);;) {
        try {
            const Connection probe(endpoint_);
            return;
        } catch (const Error& error) {
            if (process_->waitForFinished(poll_interval_ms))
                fail(last_lines(path("server.log")));
            if (deadline.hasExpired())
                fail(error.message());
        }
    }
}

} // namespace db

#include "shell/work_folder.h"

#include "platform/dbf.h"
#include "platform/files.h"
#include "session/registry.h"
#include "session/settings.h"

#include <QDir>

namespace shell {
namespace {

constexpr auto lock_file = "/RUNNING.LCK";
/// A second copy writes to this file, which the first one watches.
constexpr auto zoom_file = "/ZOOM";

bool make_folders(const QStringList& folders) {
    try {
        for (const QString& folder : folders)
            platform::make_folder(folder, platform::Access::OwnerOnly);
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

bool make_work_folders(const Settings& settings) {
    return make_folders({settings.temp_path(), settings.variables_path(), settings.scratch_path()});
}

/// A drive that is not mounted shows as a missing folder above the work folder.
bool is_on_missing_drive(const QString& folder) {
    return !QFileInfo::exists(QFileInfo(QDir::cleanPath(folder)).path());
}

void move_into_program_folder(Settings& settings) {
    Setting row = settings.row();
    row.temp_path = settings.prog_path() + "/" + QDir(settings.temp_path()).dirName();
    settings.save(row);
    make_work_folders(settings);
}

std::optional<platform::DbfTable> read_if_possible(const QString& path) {
    try {
        return platform::read_dbf(path);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

void salvage_sale_lines(const Settings& settings) {
    constexpr int last_session_salvaged = 20;
    int copies = 0;
    for (int ses_no = 1; ses_no <= last_session_salvaged; ++ses_no) {
        const auto lines = read_if_possible(settings.scratch_path() + QString("/TSL%1.DBF").arg(ses_no));
        if (lines && !(lines->rows.empty() && lines->deleted_rows.empty()))
            platform::write_dbf(recovery_copy(settings, ++copies), {lines->fields, lines->rows});
    }
}

void touch(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("\n");
}

} // namespace

WorkFolder::WorkFolder(Settings& settings) : settings_(settings) {
    const bool has_work_folder = make_work_folders(settings);
    init_error_ = !make_folders({settings.rep_path()}) || !has_work_folder;
    if (!has_work_folder && is_on_missing_drive(settings.temp_path()))
        move_into_program_folder(settings);

    const QFileInfo folder(settings.temp_path());
    const bool usable = folder.isDir() && folder.isWritable();
    init_error_ = init_error_ || !usable;
    lock_folder_ = usable ? settings.temp_path() : settings.prog_path();
}

bool WorkFolder::my_instance() {
    lock_ = std::make_unique<QLockFile>(lock_folder_ + lock_file);
    lock_->setStaleLockTime(0);
    const bool held_by_another = !lock_->tryLock() && lock_->error() == QLockFile::LockFailedError;
    touch(lock_folder_ + zoom_file);
    return !held_by_another;
}

void WorkFolder::on_ddezoom(std::function<void()> come_forward) {
    zoom_requests_.addPath(lock_folder_ + zoom_file);
    QObject::connect(&zoom_requests_, &QFileSystemWatcher::fileChanged, std::move(come_forward));
}

void WorkFolder::start_afresh(Registry& registry) {
    try {
        clear_last_run();
        registry.mirror_in(settings_.variables_path());
    } catch (const platform::FileError& error) {
        qWarning("%s", error.what());
        init_error_ = true;
    }
}

void WorkFolder::clear_last_run() const {
    salvage_sale_lines(settings_);
    if (const auto registry = read_if_possible(settings_.variables_path() + "/PUR_ENT_VR.DBF"))
        platform::write_dbf(settings_.variables_path() + "/APUR_ENT_VR.DBF",
                            {registry->fields, registry->rows});

    for (const QFileInfo& entry : QDir(settings_.scratch_path()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(entry.filePath());
        if (!entry.fileName().startsWith("DUP_SL") && !file.remove())
            throw platform::FileError("delete", entry.filePath(), file.errorString());
    }
    // The folders of the server's programs, with their login and dumps, and of an unpacked backup, which a
    // run that was killed in a backup or a restore leaves behind. The copies that a restore made of the books
    // that it was about to overwrite are the only ones left of them, so they stay, but not the login.
    for (const QFileInfo& entry :
         QDir(settings_.scratch_path())
             .entryInfoList({"client*", "backup*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir folder(entry.filePath());
        const bool removed = folder.entryList({"before*.sql"}, QDir::Files).isEmpty()
                                 ? folder.removeRecursively()
                                 : !folder.exists("client.cnf") || folder.remove("client.cnf");
        if (!removed)
            throw platform::FileError("delete", entry.filePath(), "it cannot be removed");
    }
}

QString recovery_copy(const Settings& settings, int number) {
    return settings.scratch_path() + QString("/DUP_SL%1.DBF").arg(number);
}

} // namespace shell

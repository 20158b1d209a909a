#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>

#include <functional>
#include <memory>

class Registry;
class Settings;

namespace shell {

/// This running copy's hold on the work folder, which no two copies may share.
class WorkFolder {
public:
    /// Creates the work and report folders where they are missing. A work folder on a drive that is gone
    /// moves into the program folder, and the settings are corrected.
    explicit WorkFolder(Settings& settings);

    /// A folder of the settings could not be created or written.
    bool init_error() const { return init_error_; }

    /// Takes the lock. When another copy holds it, that copy is asked to come forward and the result is
    /// false. A lock left by a crash does not count.
    bool my_instance();
    /// Sets what happens when a second copy is started.
    void on_ddezoom(std::function<void()> come_forward);

    /// Turns the lines of unsaved sale bills into recovery copies, keeps the last run's registry, deletes
    /// every other file of TEMP and starts the new registry's files. A failure counts as an `init_error`.
    void start_afresh(Registry& registry);

private:
    void clear_last_run() const;

    const Settings& settings_;
    bool init_error_ = false;
    QString lock_folder_;
    std::unique_ptr<QLockFile> lock_;
    QFileSystemWatcher zoom_requests_;
};

/// The recovery copy of that number, counted from 1.
QString recovery_copy(const Settings& settings, int number);

} // namespace shell

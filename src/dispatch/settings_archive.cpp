/*
 * Unpacks an archive into a numbered scratch folder and copies the settings tables found there
 * back into the data folder. The path that the unpacking gives has the form that the restoring
 * expects as `extracted`, and the restoring removes that folder at its end. Each unpacking first
 * clears the scratch folders of its work folder, so a path from an earlier call does not outlive
 * the next one.
 */
#include "dispatch/settings_archive.h"

#include "platform/archive.h"
#include "platform/files.h"

#include <QDir>

namespace dispatch {

namespace {

constexpr int extraction_folders = 10;

// A plain file or a link under one of the names is not removed; `mkdir` then fails on it and the
// next number is tried.
std::optional<QString> fresh_folder(const QDir& work) {
    const auto name = [](int number) { return "temp" + QString::number(number); };
    for (int number = 1; number <= extraction_folders; ++number)
        if (const QFileInfo old(work.filePath(name(number))); old.isDir() && !old.isSymLink())
            QDir(old.filePath()).removeRecursively();
    for (int number = 1; number <= extraction_folders; ++number)
        if (work.mkdir(name(number)))
            return work.filePath(name(number));
    return std::nullopt;
}

} // namespace

std::optional<QString> extract_files(const QString& archive, const QString& work_folder) {
    const auto folder = fresh_folder(QDir(work_folder));
    try {
        return folder && platform::extract_archive(archive, *folder) > 0 ? folder : std::nullopt;
    } catch (const platform::ArchiveError&) {
        return std::nullopt;
    }
}

void restore_setting(const QString& extracted, const QString& data_folder) {
    const QDir target(data_folder.trimmed());
    // The absolute path brings its own leading slash: `/work/temp1` and `/srv/data` join to
    // `/work/temp1/srv/data`.
    const QDir source(extracted + target.absolutePath());
    const QDir tables(source.filePath("SETTING"));
    for (const QDir& folder : {target, tables})
        if (!folder.exists())
            throw platform::FileError("open", folder.path(), "there is no such folder");

    QStringList names{"SETTING.DBC", "SETTING.DCT", "SETTING.DCX"};
    for (const QString& table : tables.entryList(QDir::Files | QDir::Hidden))
        names << "SETTING/" + table;
    std::map<QString, QByteArray> contents;
    for (const QString& name : names)
        contents[name] = platform::read_file(source.filePath(name));

    platform::make_folder(target.filePath("SETTING"));
    for (const auto& [name, content] : contents)
        platform::replace_file(target.filePath(name), content, platform::Access::OwnerOnly);
    // Reached only after the last file is replaced; when an exception leaves earlier, the unpacked
    // copy stays.
    QDir(extracted).removeRecursively();
}

} // namespace dispatch

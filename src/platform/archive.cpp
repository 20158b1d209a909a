#include "platform/archive.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <memory>
#include <optional>

namespace platform {
namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_free)>;
using Block = std::array<char, 1 << 16>;

/// Archives hold the books and the settings, so their files are for the owner alone.
constexpr mode_t owner_only_mode = 0600;
constexpr auto owner_only = QFile::ReadOwner | QFile::WriteOwner;

[[noreturn]] void fail(const QString& subject, const QString& reason) {
    throw ArchiveError(QString(subject + ": " + reason).toStdString());
}

/// Passes on a libarchive result that is not a failure.
la_ssize_t checked(archive* handle, la_ssize_t result) {
    if (result < ARCHIVE_OK) {
        const char* reason = archive_error_string(handle);
        throw ArchiveError(reason ? reason : "The archive is damaged");
    }
    return result;
}

void write_header(archive* zip, const QString& name, qint64 size, qint64 modified) {
    const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> header(archive_entry_new(),
                                                                               archive_entry_free);
    archive_entry_set_pathname(header.get(), QFile::encodeName(name).constData());
    archive_entry_set_mode(header.get(), AE_IFREG | owner_only_mode);
    archive_entry_set_size(header.get(), size);
    archive_entry_set_mtime(header.get(), modified, 0);
    checked(zip, archive_write_header(zip, header.get()));
}

void pack(archive* zip, const ArchiveEntry& entry) {
    if (entry.file.isEmpty()) {
        write_header(zip, entry.name, entry.bytes.size(), QDateTime::currentSecsSinceEpoch());
        if (!entry.bytes.isEmpty())
            checked(zip, archive_write_data(zip, entry.bytes.constData(),
                                            static_cast<size_t>(entry.bytes.size())));
        return;
    }
    QFile source(entry.file);
    if (!source.open(QIODevice::ReadOnly))
        fail(entry.file, source.errorString());
    write_header(zip, entry.name, source.size(), QFileInfo(source).lastModified().toSecsSinceEpoch());

    Block block;
    while (const qint64 count = source.read(block.data(), block.size())) {
        if (count < 0)
            fail(entry.file, source.errorString());
        checked(zip, archive_write_data(zip, block.data(), static_cast<size_t>(count)));
    }
}

/// Where the entry belongs below the folder.
QString target_of(archive_entry* entry, const QString& folder) {
    static const QRegularExpression drive("^[A-Za-z]:");
    const QString name = QFile::decodeName(archive_entry_pathname(entry));
    const auto type = archive_entry_filetype(entry);
    if ((type != AE_IFREG && type != AE_IFDIR) || archive_entry_hardlink(entry))
        fail(name, "not a plain file or folder");

    QString target = folder;
    for (const QString& step :
         QString(name).remove(drive).replace('\\', '/').split('/', Qt::SkipEmptyParts)) {
        target += '/' + step;
        if (step == ".." || QFileInfo(target).isSymLink())
            fail(name, "the path leads out of the folder");
    }
    return target;
}

void make_folder(const QString& folder) {
    if (!QDir().mkpath(folder))
        fail(folder, "the folder cannot be made");
}

/// An archive that is being read, with its name for what is said of it.
struct Reading {
    Archive source;
    QString path;

    /// Passes on a result of reading that is not a failure.
    la_ssize_t checked(la_ssize_t result) const {
        if (result < ARCHIVE_OK) {
            const char* reason = archive_error_string(source.get());
            throw ArchiveError(QString("The file \"%1\" is damaged (%2).")
                                   .arg(path, reason ? reason : "it ends too soon")
                                   .toStdString());
        }
        return result;
    }

    bool next_header(archive_entry** entry) const {
        return checked(archive_read_next_header(source.get(), entry)) != ARCHIVE_EOF;
    }

    la_ssize_t read(Block& block) const {
        return checked(archive_read_data(source.get(), block.data(), block.size()));
    }
};

/// Unpacks an entry; `room` is what the files may still take, if they are bounded, and `done` what they
/// have taken so far.
void unpack(const Reading& reading, const QString& target, std::optional<qint64>& room, qint64& done,
            const std::function<void(qint64)>& unpacked) {
    make_folder(QFileInfo(target).path());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(owner_only))
        fail(target, file.errorString());
    Block block;
    while (const la_ssize_t count = reading.read(block)) {
        if (room && (*room -= count) < 0)
            throw ArchiveError(QString("The archive \"%1\" unpacks to more than the space there is for it.")
                                   .arg(reading.path)
                                   .toStdString());
        file.write(block.data(), count);
        done += count;
        if (unpacked)
            unpacked(done);
    }
    if (!file.commit())
        fail(target, file.errorString());
}

/// Says in plain words what keeps the file from being read as an archive at all.
void check_file(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir())
        throw ArchiveError(QString("\"%1\" is a folder, not a file.").arg(path).toStdString());
    if (!file.exists())
        throw ArchiveError(QString("There is no file \"%1\".").arg(path).toStdString());
    QFile readable(path);
    if (!readable.open(QIODevice::ReadOnly))
        throw ArchiveError(
            QString("The file \"%1\" cannot be read: %2.").arg(path, readable.errorString()).toStdString());
    if (file.size() == 0)
        throw ArchiveError(QString("The file \"%1\" is empty.").arg(path).toStdString());
}

Reading opened(const QString& path) {
    check_file(path);
    Reading reading{Archive(archive_read_new(), archive_free), path};
    archive* source = reading.source.get();
    archive_read_support_format_zip(source);
    archive_read_support_format_rar(source);
    archive_read_support_format_rar5(source);
    // The file can be read and holds something, so only its kind can be wrong.
    if (archive_read_open_filename(source, QFile::encodeName(path).constData(), sizeof(Block)) < ARCHIVE_OK)
        throw ArchiveError(QString("The file \"%1\" is not a ZIP or RAR archive.").arg(path).toStdString());
    return reading;
}

} // namespace

void write_archive(const QString& archive, const std::vector<ArchiveEntry>& entries, Packing packing) {
    QSaveFile file(archive);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(owner_only))
        fail(archive, file.errorString());

    const Archive zip(archive_write_new(), archive_free);
    checked(zip.get(), archive_write_set_format_zip(zip.get()));
    if (packing == Packing::fast)
        checked(zip.get(), archive_write_set_options(zip.get(), "zip:compression-level=1"));
    checked(zip.get(), archive_write_open_fd(zip.get(), file.handle()));
    for (const ArchiveEntry& entry : entries)
        pack(zip.get(), entry);
    checked(zip.get(), archive_write_close(zip.get()));
    if (!file.commit())
        fail(archive, file.errorString());
}

std::vector<PackedFile> archive_contents(const QString& archive) {
    const Reading reading = opened(archive);
    std::vector<PackedFile> files;
    archive_entry* entry = nullptr;
    Block block;
    while (reading.next_header(&entry)) {
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        PackedFile file{QFile::decodeName(archive_entry_pathname(entry))};
        while (const la_ssize_t count = reading.read(block))
            file.size += count;
        files.push_back(file);
    }
    return files;
}

int extract_archive(const QString& archive, const QString& folder, qint64 largest,
                    const std::function<void(qint64)>& unpacked) {
    const Reading reading = opened(archive);
    std::optional<qint64> room;
    if (largest >= 0)
        room = largest;
    qint64 done = 0;

    int files = 0;
    archive_entry* entry = nullptr;
    while (reading.next_header(&entry)) {
        const QString target = target_of(entry, folder);
        if (archive_entry_filetype(entry) == AE_IFDIR) {
            make_folder(target);
        } else {
            unpack(reading, target, room, done, unpacked);
            ++files;
        }
    }
    return files;
}

} // namespace platform

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int numbered_names = 100;

/// An empty hidden file beside `target`, which has its final permissions before it holds a byte.
QString create_draft(const QString& target, Access access) {
    const QString draft = QFileInfo(target).dir().filePath(
        QString(".draft-%1").arg(QRandomGenerator::system()->generate64(), 0, 36));
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int file = ::open(QFile::encodeName(draft), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        throw FileError("write", target, qt_error_string(errno));
    ::close(file);
    return draft;
}

/// False, with `errno` set, when the content did not reach the disk.
bool flush_to_disk(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

} // namespace

FileError::FileError(const QString& action, const QString& path, const QString& reason)
    : Failure(QString("Could not %1 %2: %3").arg(action, path, reason)) {}

QByteArray read_file(const QString& path) {
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray content = opened ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw FileError("read", path, file.errorString());
    return content;
}

void replace_file(const QString& path, const QByteArray& content, Access access) {
    const auto write = [&](const QString& draft) {
        QFile file(draft);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
            throw FileError("write", path, file.errorString());
    };
    replace_file_with(path, write, access);
}

void replace_file_with(const QString& path, const std::function<void(const QString&)>& write, Access access) {
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        throw FileError("write", path, "it is not a plain file");
    // A link stays a link: the file behind it is the one replaced.
    const QString target = existing.exists() ? existing.canonicalFilePath() : path;
    const QString draft = create_draft(target, access);
    auto discard = qScopeGuard([&] { QFile::remove(draft); });
    write(draft);
    if (!flush_to_disk(draft) || std::rename(QFile::encodeName(draft), QFile::encodeName(target)) != 0)
        throw FileError("write", path, qt_error_string(errno));
    discard.dismiss();
}

void make_folder(const QString& path, Access access) {
    if (!QDir().mkpath(path))
        throw FileError("make the folder", path, qt_error_string(errno));
    if (access == Access::OwnerOnly &&
        !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw FileError("protect the folder", path, qt_error_string(errno));
}

QString first_free_name(const QString& folder, const QString& stem, const QString& extension) {
    const auto numbered = [&](int number) {
        return QDir(folder).filePath(stem + QString::number(number) + extension);
    };
    int number = 1;
    while (number <= numbered_names && QFileInfo::exists(numbered(number)))
        ++number;
    return numbered(number);
}

QString with_extension(const QString& path, const QString& extension) {
    QString target = path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
    // A point typed at the end, or twice, is one point: "sales." and "sales..PDF" give "sales.PDF".
    const qsizetype name = target.lastIndexOf('/') + 1;
    for (qsizetype doubled; (doubled = target.indexOf("..", name)) >= 0;)
        target.remove(doubled, 1);
    return target;
}

QString safe_file_name(const QString& name) {
    static const QRegularExpression unfit(R"([/\\\x00-\x1f\x7f]|^\.+$)");
    return name.trimmed().replace(unfit, "_");
}

} // namespace platform

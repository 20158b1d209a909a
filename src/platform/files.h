#pragma once

#include "core/failure.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

/// A file, a folder or a printer could not be read or written.
class FileError : public Failure {
public:
    /// Reads "Could not `action` `path`: `reason`".
    FileError(const QString& action, const QString& path, const QString& reason);
};

/// Who may read a file.
enum class Access { Shared, OwnerOnly };

/// The whole content of a file. Throws FileError.
QByteArray read_file(const QString& path);

/// Gives `path` this content in one step: a reader sees the old file or the new one, never a part. On a
/// failure it throws FileError and leaves the old file, and nothing else, behind.
void replace_file(const QString& path, const QByteArray& content, Access access = Access::Shared);

/// The same for writers that want a file name: `write` fills the draft whose path it is given, or throws.
void replace_file_with(const QString& path, const std::function<void(const QString& draft)>& write,
                       Access access = Access::Shared);

/// Makes a folder and its parents where they are missing. Throws FileError.
void make_folder(const QString& path, Access access = Access::Shared);

/// `folder/stem<n>extension` with the first n from 1 to 100 that names no file, else with 101.
QString first_free_name(const QString& folder, const QString& stem, const QString& extension);

/// `path` ending in `extension` (".PDF"; any letter case will do): "sales." and "sales..pdf" become
/// "sales.PDF" and "sales.pdf".
QString with_extension(const QString& path, const QString& extension);

/// `name` made fit to be one file's name: separators and control characters become "_".
QString safe_file_name(const QString& name);

} // namespace platform

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace platform {

/// An archive could not be read or written, or holds an entry that is not safe to unpack.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file to pack, and its path inside the archive.
struct ArchiveEntry {
    QString name;
    QString file;
    QByteArray bytes = {}; ///< packed in place of a file when `file` is empty
};

/// How hard an archive is packed.
enum class Packing { small, fast };

/// Packs the files into a ZIP archive, which replaces `archive` only when it is complete.
void write_archive(const QString& archive, const std::vector<ArchiveEntry>& entries,
                   Packing packing = Packing::small);

/// A file inside an archive.
struct PackedFile {
    QString name;
    qint64 size = 0;

    bool operator==(const PackedFile&) const = default;
};

/// Reads a ZIP or RAR archive through, so that damage shows, and lists its files. A file that cannot be read
/// as an archive (missing, a folder, empty, of another kind or damaged) throws ArchiveError, which says so.
std::vector<PackedFile> archive_contents(const QString& archive);

/// Unpacks a ZIP or RAR archive below `folder`, which should be fresh, and gives the number of files.
/// A path loses its drive and its leading slash. An entry that climbs out of the folder, or is anything but a
/// plain file or a folder, throws ArchiveError, as damage does; what was unpacked before it stays. So do
/// files that together pass `largest` bytes, when it is given: the file that passes it is not kept.
/// `unpacked`, if given, is told the bytes unpacked so far as they grow.
int extract_archive(const QString& archive, const QString& folder, qint64 largest = -1,
                    const std::function<void(qint64)>& unpacked = {});

} // namespace platform

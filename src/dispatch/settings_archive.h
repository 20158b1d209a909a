#pragma once

#include <QString>

#include <optional>

namespace dispatch {

/// Unpacks an archive into a fresh folder, temp1 to temp10, of the work folder, and gives that folder.
/// Gives nothing when no fresh folder can be made, or when the archive is empty, damaged or unsafe.
std::optional<QString> extract_files(const QString& archive, const QString& work_folder);

/// Copies the settings database of an unpacked archive, which holds `data_folder` under its full path, into
/// that folder, and deletes `extracted`. When any of it is missing it throws before anything is replaced.
void restore_setting(const QString& extracted, const QString& data_folder);

} // namespace dispatch

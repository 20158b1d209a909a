#pragma once

#include "platform/dbf.h"
#include "session/setting.h"

/// How a `Setting` lies in SETTING.DBF and in its copy SETTING.XLS.
namespace setting_table {

/// The fields of a complete table, in their order.
std::vector<platform::DbfField> fields();

/// The settings that a row holds; a field that it lacks keeps its default.
Setting from_row(const platform::DbfRow& row);
/// Writes the settings into a row, leaving its other fields alone. Throws when a text is too long.
void into_row(const Setting& setting, platform::DbfRow& row);

/// Writes the table as a one-sheet XML spreadsheet with the field names as its heading row.
void write_spreadsheet(const QString& path, const platform::DbfTable& table);
/// The rows of such a spreadsheet below its heading; none when it is missing or damaged.
std::vector<platform::DbfRow> read_spreadsheet(const QString& path);

} // namespace setting_table

#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace platform {

/// One column of a local `.DBF` table.
struct DbfField {
    enum class Type : char { text = 'C', number = 'N', logical = 'L', date = 'D' };

    QString name;
    Type type = Type::text;
    int width = 1;
    int decimals = 0;
};

/// The widest that a text column can be, in bytes.
inline constexpr int dbf_widest_text = 254;

/// A row's values by upper-case field name, trimmed: "T" or "F" for a logical, 'YYYYMMDD' for a date.
using DbfRow = QMap<QString, QString>;

/// A local table, whole. They are all small.
struct DbfTable {
    std::vector<DbfField> fields;
    /// The rows that are not marked deleted.
    std::vector<DbfRow> rows = {};
    std::vector<DbfRow> deleted_rows = {};
};

/// Reads a table. Throws when the file is missing or damaged.
DbfTable read_dbf(const QString& path);
/// Replaces the file atomically, for its owner only. A text that is too long for its field is cut.
void write_dbf(const QString& path, const DbfTable& table);

} // namespace platform

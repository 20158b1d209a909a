#include "platform/dbf.h"

#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>

#include <shapefil.h>

#include <array>
#include <memory>

namespace platform {
namespace {

using Handle = std::unique_ptr<DBFInfo, decltype(&DBFClose)>;

std::vector<DbfField> read_fields(DBFHandle file) {
    std::vector<DbfField> fields;
    for (int index = 0; index < DBFGetFieldCount(file); ++index) {
        std::array<char, XBASE_FLDNAME_LEN_READ + 1> name{};
        DbfField field;
        DBFGetFieldInfo(file, index, name.data(), &field.width, &field.decimals);
        field.name = QString::fromLatin1(name.data()).toUpper();
        field.type = static_cast<DbfField::Type>(DBFGetNativeFieldType(file, index));
        fields.push_back(field);
    }
    return fields;
}

/// The bytes of a value in its field. A text is cut between characters, never inside one.
QByteArray fitted(QString value, const DbfField& field) {
    value.truncate(field.width);
    while (value.toUtf8().size() > field.width)
        value.chop(1);
    return field.type == DbfField::Type::number ? value.toUtf8().rightJustified(field.width) : value.toUtf8();
}

bool append_row(DBFHandle file, const std::vector<DbfField>& fields, const DbfRow& row, bool deleted) {
    const int record = DBFGetRecordCount(file);
    int index = 0;
    for (const DbfField& field : fields) {
        if (!DBFWriteAttributeDirectly(file, record, index++, fitted(row.value(field.name), field).data())) {
            return false;
        }
    }
    return DBFMarkRecordDeleted(file, record, deleted);
}

bool create(const QString& path, const DbfTable& table) {
    const Handle file(DBFCreateEx(QFile::encodeName(path).constData(), nullptr), DBFClose);
    bool ok = file != nullptr;
    for (const DbfField& field : table.fields) {
        ok = ok && DBFAddNativeFieldType(file.get(), field.name.toLatin1().constData(),
                                         static_cast<char>(field.type), field.width, field.decimals) >= 0;
    }
    for (const DbfRow& row : table.deleted_rows)
        ok = ok && append_row(file.get(), table.fields, row, true);
    for (const DbfRow& row : table.rows)
        ok = ok && append_row(file.get(), table.fields, row, false);
    return ok;
}

} // namespace

DbfTable read_dbf(const QString& path) {
    const Handle file(DBFOpen(QFile::encodeName(path).constData(), "rb"), DBFClose);
    if (!file || DBFGetFieldCount(file.get()) == 0)
        throw FileError("read", path, "it is missing or damaged");

    DbfTable table{read_fields(file.get())};
    for (int record = 0; record < DBFGetRecordCount(file.get()); ++record) {
        if (!DBFReadTuple(file.get(), record))
            throw FileError("read", path, "it is cut short");
        DbfRow row;
        int index = 0;
        for (const DbfField& field : table.fields) {
            row[field.name] =
                QString::fromUtf8(DBFReadStringAttribute(file.get(), record, index++)).trimmed();
        }
        (DBFIsRecordDeleted(file.get(), record) ? table.deleted_rows : table.rows).push_back(row);
    }
    return table;
}

void write_dbf(const QString& path, const DbfTable& table) {
    // The library chooses its file's extension itself and hides a failure at closing, so the table is made
    // aside and read back before it takes the old one's place.
    const QTemporaryDir aside;
    const QString draft = aside.filePath("table.dbf");
    if (!aside.isValid() || !create(draft, table) || read_dbf(draft).rows.size() != table.rows.size()) {
        throw FileError("write", path, "the table could not be made");
    }
    replace_file(path, read_file(draft), Access::OwnerOnly);
}

} // namespace platform

/*
 * Converts settings between three forms: the `Setting` struct, a row of texts keyed by field name,
 * and an XML spreadsheet. `all_fields` drives the struct side: `from_row` and `into_row` walk its
 * member pointers, and `fields` derives the table's layout from it. The spreadsheet side knows
 * nothing of the struct; it takes its columns from the table's fields when writing and from the
 * heading line when reading. Reading a sheet reports trouble by returning no rows, while
 * `into_row` throws.
 */
#include "session/setting_table.h"

#include "platform/files.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <variant>

namespace setting_table {
namespace {

using platform::DbfField;
using platform::DbfRow;
using Type = DbfField::Type;

/// A field and the member that holds it. One that nothing reads has only its type, and is carried along.
struct Field {
    const char* name;
    std::variant<QString Setting::*, int Setting::*, bool Setting::*, Type> member;
    // Counted in bytes of UTF-8, as `into_row` checks it. The default of 1 is enough for T or F
    // and for a one-digit number.
    int width = 1;
};

constexpr int wide = platform::dbf_widest_text;

// The order here is the column order that `fields` returns, and the names are the keys of a row.
// An entry with a bare type has no member, so `from_row` takes nothing from it and `into_row`
// keeps the text that the row already has.
const Field all_fields[] = {
    {"DATA_PATH", &Setting::data_path, wide},
    {"TEMP_PATH", &Setting::temp_path, wide},
    {"REP_PATH", &Setting::rep_path, wide},
    {"LAN", &Setting::lan},
    {"PRN_PATH", &Setting::prn_path, wide},
    {"SERVER", &Setting::server},
    {"H_KEY", &Setting::h_key, 10},
    {"H_KEY_VAL", Type::number, 3},
    {"ENT_TYPE", &Setting::ent_type},
    {"FONT_NAME", &Setting::font_name, 60},
    {"FONT_SIZE", &Setting::font_size, 2},
    {"FONT_STYLE", Type::text},
    {"AIOCD", Type::text, 20},
    {"S_INTERVAL", Type::number, 3},
    {"S_FONT", Type::text, 25},
    {"S_TYPE", Type::number},
    {"S_IMAGE", Type::text, 25},
    {"S_FONT_SZ", Type::number, 2},
    {"S_BK_CLR", Type::number, 10},
    {"S_FR_CLR", Type::number, 10},
    {"CONNECTED", Type::logical},
    {"PROG_PATH", &Setting::prog_path, wide},
    {"TXT_800", &Setting::txt_800, 2},
    {"LBL_800", &Setting::lbl_800, 2},
    {"TXT_1280", &Setting::txt_1280, 2},
    {"LBL_1280", &Setting::lbl_1280, 2},
    {"TXT_1440", &Setting::txt_1440, 2},
    {"LBL_1440", &Setting::lbl_1440, 2},
    {"TXT_1680", &Setting::txt_1680, 2},
    {"LBL_1680", &Setting::lbl_1680, 2},
    {"IMG_CHG_DT", Type::date, 8},
    {"TXT_1900", &Setting::txt_1900, 2},
    {"LBL_1900", &Setting::lbl_1900, 2},
    {"SQL_DBNAME", &Setting::sql_dbname, 64},
    {"SQL_HOST", &Setting::sql_host, wide},
    {"SQL_PORT", &Setting::sql_port, 5},
    {"SQL_USER", &Setting::sql_user, 80},
    {"SQL_PASS", &Setting::sql_pass, wide},
    {"SQL_NAME", Type::text, 50},
    {"TRNF_DIR", &Setting::trnf_dir, 64},
    {"SYSTEM_ID", &Setting::system_id, 30},
    {"EXCEL_PW", &Setting::excel_pw, wide},
    {"RPTTYPE", &Setting::rpttype, 2},
    {"SHOWPREV", &Setting::showprev},
    {"MALE_FL_T", &Setting::male_fl_t},
    {"RPT_FNT_NM", &Setting::rpt_fnt_nm, 60},
    {"RPT_FNT_SZ", &Setting::rpt_fnt_sz, 2},
    {"PRG_UPD", &Setting::prg_upd},
    {"QUILLUP", &Setting::quillup, 20},
    {"BRAX_ID", &Setting::brax_id, 100},
    {"BRAX_PW", &Setting::brax_pw, wide},
    {"SMSID", &Setting::smsid, 100},
    {"SMSPASS", &Setting::smspass, wide},
    {"SENDERID", &Setting::senderid, 20},
    {"BK_ML_SERV", &Setting::bk_ml_serv, wide},
    {"BK_ML_PORT", &Setting::bk_ml_port, 5},
    {"BK_ML_PASS", &Setting::bk_ml_pass, wide},
    {"FTP_HOST", &Setting::ftp_host, wide},
    {"FTP_TYPE", &Setting::ftp_type},
    {"BK_FTP_US", &Setting::bk_ftp_us, 100},
    {"BK_FTP_PW", &Setting::bk_ftp_pw, wide},
    {"BL_FTP_US", &Setting::bl_ftp_us, 100},
    {"BL_FTP_PW", &Setting::bl_ftp_pw, wide},
    {"BILL_PATH", &Setting::bill_path, wide},
    {"BROWSER_PT", &Setting::browser_pt, wide},
    {"ORGIMSCD", &Setting::orgimscd, 50},
};

constexpr auto spreadsheet_namespace = "urn:schemas-microsoft-com:office:spreadsheet";

Type type_of(const Field& field) {
    if (const auto* type = std::get_if<Type>(&field.member))
        return *type;
    if (std::holds_alternative<int Setting::*>(field.member))
        return Type::number;
    return std::holds_alternative<bool Setting::*>(field.member) ? Type::logical : Type::text;
}

void write_cells(QXmlStreamWriter& xml, const QStringList& cells) {
    xml.writeStartElement("Row");
    for (const QString& cell : cells) {
        xml.writeStartElement("Cell");
        xml.writeStartElement("Data");
        xml.writeAttribute("ss:Type", "String");
        xml.writeCharacters(cell);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

/// The sheet's cells, line by line. A spreadsheet program leaves empty cells out and numbers the next one.
std::vector<QStringList> read_cells(QXmlStreamReader& xml) {
    // Bounds the padding below, which would otherwise append as many blanks as the file's Index
    // asks for.
    constexpr int most_columns = 256;
    std::vector<QStringList> lines;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"Row") {
            lines.emplace_back();
        } else if (xml.name() == u"Cell" && !lines.empty()) {
            // Index counts from 1; a cell without one gives 0 and no padding. With two cells read
            // and an Index of 5, two blanks are added and the cell becomes the fifth.
            const int place =
                qMin(xml.attributes().value(spreadsheet_namespace, "Index").toInt(), most_columns);
            while (lines.back().size() < place - 1)
                lines.back().append(QString());
            lines.back().append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        }
    }
    return lines;
}

} // namespace

std::vector<DbfField> fields() {
    std::vector<DbfField> result;
    for (const Field& field : all_fields)
        result.push_back({field.name, type_of(field), field.width});
    return result;
}

Setting from_row(const DbfRow& row) {
    Setting setting;
    for (const Field& field : all_fields) {
        if (!row.contains(field.name))
            continue;
        const QString value = row[field.name];
        // `get_if` yields a pointer to the member pointer, so the first star belongs to the `.*`
        // operator and the second dereferences.
        if (const auto* text = std::get_if<QString Setting::*>(&field.member))
            setting.** text = value;
        // Text that is no number, an empty one included, becomes 0 and not the default.
        if (const auto* number = std::get_if<int Setting::*>(&field.member))
            setting.** number = value.toInt();
        if (const auto* flag = std::get_if<bool Setting::*>(&field.member))
            setting.** flag = value == "T";
    }
    return setting;
}

void into_row(const Setting& setting, DbfRow& row) {
    for (const Field& field : all_fields) {
        // A reference into the row: a missing field is added here, and one with a bare type keeps
        // its text.
        QString& value = row[field.name];
        if (const auto* text = std::get_if<QString Setting::*>(&field.member))
            value = (setting.**text).trimmed();
        if (const auto* number = std::get_if<int Setting::*>(&field.member))
            value.setNum(setting.**number);
        if (const auto* flag = std::get_if<bool Setting::*>(&field.member))
            value = setting.**flag ? "T" : "F";
        // The check covers numbers too: 100 in TXT_800, two bytes wide, throws, and a letter such
        // as é counts as two bytes. Fields before the failing one have been changed by then, so a
        // caller that must keep its row intact passes a copy, as `Settings::store` does.
        if (value.toUtf8().size() > field.width) {
            throw std::runtime_error("The setting " + std::string(field.name) + " is too long");
        }
    }
}

void write_spreadsheet(const QString& path, const platform::DbfTable& table) {
    QStringList names;
    for (const DbfField& field : table.fields)
        names << field.name;

    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.writeStartDocument();
    xml.writeStartElement("Workbook");
    // The same namespace is bound twice: unprefixed elements fall under the default, while
    // attributes need the `ss` prefix to belong to it. `read_cells` looks for Index by this
    // namespace.
    xml.writeAttribute("xmlns", spreadsheet_namespace);
    xml.writeAttribute("xmlns:ss", spreadsheet_namespace);
    xml.writeStartElement("Worksheet");
    xml.writeAttribute("ss:Name", "SETTING");
    xml.writeStartElement("Table");
    write_cells(xml, names);
    for (const DbfRow& row : table.rows) {
        QStringList cells;
        for (const QString& name : names)
            cells << row.value(name);
        write_cells(xml, cells);
    }
    xml.writeEndDocument();
    platform::replace_file(path, content, platform::Access::OwnerOnly);
}

std::vector<DbfRow> read_spreadsheet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    const std::vector<QStringList> lines = read_cells(xml);
    // Lines read before the error are dropped too, so a file cut short gives no rows instead of
    // some of them.
    if (xml.hasError())
        return {};

    std::vector<DbfRow> rows;
    for (size_t line = 1; line < lines.size(); ++line) {
        DbfRow& row = rows.emplace_back();
        // The heading sets the columns: a shorter line is filled with empty texts, and cells
        // beyond the heading are ignored. Upper case makes a heading such as data_path match the
        // names in `all_fields`.
        for (qsizetype column = 0; column < lines.front().size(); ++column) {
            row[lines.front()[column].toUpper()] = lines[line].value(column);
        }
    }
    return rows;
}

} // namespace setting_table

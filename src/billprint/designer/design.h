#pragma once

#include "billprint/catalog/catalog.h"
#include "billprint/format/settings.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace db {
class Connection;
}

/// The format that the designer holds: its five portions, its settings, lines and boxes, as they are loaded
/// from the store and written back. No widget.
namespace billprint::designer {

using catalog::FormatType;
using format::Row;

/// Where a format is loaded from: the saved formats, or the ready-made ones that a new format starts from.
enum class Source { Saved, Predefined };

/// A caption of a stored row and the name behind it.
struct Named {
    QString caption;
    QString name;
};

/// The format being designed.
struct Design {
    FormatType type = FormatType::Bill;
    QString name;       ///< the current format name, which Save writes under
    QString saved_name; ///< the name that the rows were loaded from the store under or last saved to
    std::vector<Row> upper, items, lower, headings, page_header;
    /// The value of every setting key, by the key as the table writes it.
    std::map<QString, format::SettingValue> settings;
    std::array<std::array<format::RuledLine, format::lines_per_list>, 4> lines{};

    /// The captions of the format's stored item columns, which a lower row may stand below.
    std::vector<Named> below_columns;
    /// The caption of each stored item column's name, of any format, for the links already made.
    std::map<QString, QString> below_captions;
    /// The stored totals-block rows, by caption, for the final amount line.
    std::vector<Named> final_lines;
    /// The format's settings that no page shows but the print reads, such as its font, as they were loaded: a
    /// save under another name takes them along.
    std::vector<Row> unshown;

    /// The rows of one portion ('U', 'M', 'L', 'H', 'V').
    std::vector<Row>& portion(char letter);
    const std::vector<Row>& portion(char letter) const;
    format::SettingValue& setting(const char* key) { return settings[key]; }
    const format::SettingValue& setting(const char* key) const;
    format::RuledLine& line(format::LineList list, int n) { return lines[static_cast<size_t>(list)][n - 1]; }
};

/// Whether the portion's page shows a row (and so whether a save writes it): ordinary formats hide the job
/// card rows, and job cards show only theirs and the serial number in the item table.
bool shown(const Design& design, char portion, const Row& row);

/// The display order of the upper, lower and page header portions: print order, sub-order, alignment rank.
QString upper_order(const Row& row);

/// The names of the saved or the ready-made formats of a type, in name order; a name takes the type of its
/// first row.
std::vector<QString> format_names(db::Connection& db, Source source, FormatType type);

/// The last format name of the store in name order, which the window shows before a format is picked.
QString last_format_name(db::Connection& db);

/// Loads a format, completes its portions from the catalog and reads its settings, lines and boxes from the
/// saved formats under its name, whatever the source of its portions.
Design load_design(db::Connection& db, const QString& name, Source source, FormatType type,
                   const QString& company_gstin);

/// Writes the design under `name` in one transaction: its shown field rows, settings, boxes and lines, and
/// the alignment codes. Refuses a name that another saved format bears. On success the design takes the name
/// and the keys of the rows inserted; on a failure nothing is written and the design is as it was.
void save_design(db::Connection& db, Design& design, const QString& name);

/// Deletes every row of a format that no assignment names; refused with the message of the Part otherwise.
void delete_format(db::Connection& db, const QString& name);

/// Whether an assignment names the format.
bool is_assigned(db::Connection& db, const QString& name);

/// What the GST copy answers.
enum class CopyResult { Nothing, CantCreate, AlreadyExists, Created };

/// Makes the GST copy of the design: written as "G_" and its name, rearranged for GST bills, and made the
/// format of `GST_SALE_ST` wherever the source is assigned, all in one transaction. On success the design
/// takes the copy's name and keys; on a failure nothing is written and the design is as it was.
CopyResult gst_copy(db::Connection& db, Design& design);

/// The name of the GST copy of a format.
QString gst_copy_name(const QString& name);

/// The statements that add the saved rows of a format to another company's table, one insert to a row with
/// every column but the key. Refused with "Save the Format First" for a name without saved rows.
QString format_script(db::Connection& db, const QString& name);

} // namespace billprint::designer

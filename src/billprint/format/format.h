#pragma once

#include "core/decimal.h"
#include "db/rows/bil_form.h"

#include <QString>

#include <initializer_list>
#include <span>
#include <vector>

namespace db {
class Connection;
}

/// A bill format: the stored rows of one name, in the order in which the print engine walks them.
namespace billprint::format {

/// One stored row: a field, a setting, a line, a box or a document's assignment.
using Row = rows::BilForm;

/// The part of a document that a row belongs to (`PORTION`).
enum class Portion : char {
    Captions = 'H',    ///< the captions over the item columns
    Upper = 'U',       ///< the heading block, the party and the numbers
    PageHeader = 'V',  ///< the top of every continuation page
    Items = 'M',       ///< the item columns, and several settings
    Lower = 'L',       ///< the totals block and the footer
    GroupTotals = 'G', ///< the line that closes a group of items
};

/// The walking order of a row: the portion, the print order in three places, the alignment group and the
/// sub-order in two places, joined as text. Rows of equal keys keep the order in which they were read.
QString order_key(const Row& row);

/// Whether two stored names are one: letter case and trailing blanks do not count.
bool same_name(QStringView stored, QStringView name);

/// Whether a stored name is one of `names`, as `same_name` compares them.
bool named_any(QStringView stored, std::initializer_list<QStringView> names);

/// A setting row, or the empty reading of a setting that the format lacks.
class Setting {
public:
    Setting() = default;
    explicit Setting(const Row* row) : row_(row) {}

    bool exists() const { return row_ != nullptr; }
    /// `DESCR` without surrounding blanks.
    QString text() const;
    /// `DESCR` as a number: its leading number, 0 when it has none.
    Decimal number() const;
    /// The number's whole part.
    int whole() const { return number().trunc().to_int(); }
    /// `TEXT_2_PRN` without surrounding blanks, where a text setting keeps its value.
    QString fixed_text() const;
    /// The row itself; only for a setting that exists.
    const Row& row() const { return *row_; }

private:
    const Row* row_ = nullptr;
};

/// The rows of one format in walking order.
class Format {
public:
    Format() = default;
    /// Orders `rows` by their keys.
    Format(QString name, std::vector<Row> rows);

    const QString& name() const { return name_; }
    /// Whether the name has no row at all, which prints nothing.
    bool empty() const { return rows_.empty(); }
    std::span<const Row> rows() const { return rows_; }

    /// The rows of one portion, in order.
    std::span<const Row> portion(Portion portion) const;

    /// The first row whose `FLD_NAME` is `key`, compared whole and blind to case and trailing blanks, so that
    /// `L_VER_LINE1` is not `L_VER_LINE10`.
    Setting setting(QStringView key) const;

    /// The first row of any portion that bears `name`, or null.
    const Row* first_named(QStringView name) const;

private:
    QString name_;
    std::vector<Row> rows_;
};

/// Reads every row of the format called `name` in one query. A background colour that is not set reads as
/// white, as a format's designer shows it; 0 is no colour.
Format read_format(db::Connection& db, const QString& name);

/// The formats that a document code names, in the order of their assignment rows (`PRN_ORDER`), each name
/// once. Names are cut to the 25 characters that a format name holds.
std::vector<QString> assigned_formats(db::Connection& db, const QString& document_code);

/// Every name that a stored format bears, each once, in name order; names are cut to the 25 characters that a
/// format name holds.
std::vector<QString> stored_format_names(db::Connection& db);

/// Whether an item row is a printed item column for the document kind: on job cards only the job-card rows
/// and the serial number count.
bool is_item_column(const Row& row, char kind);

/// How a document stands among the ones printed together on one output.
struct Together {
    bool from_other = false;    ///< printed with the one before it (`MFROM_OTH`)
    bool next_document = false; ///< another follows on the same output (`NEXT_DOCUMENT`)
};

/// Whether a field row, which its portion has let through, prints in that situation.
bool prints_in(const Row& row, Together together);

/// The shorter rule of the group sub-total line.
bool group_line_prints_in(const Row& row, Together together);

/// What a stored `Y` or `N` flag says.
inline bool is_yes(char flag) { return flag == 'Y' || flag == 'y'; }

/// Whether a stored one-character column, such as a separator before or after a column, holds a character.
inline bool has(char stored) { return stored != ' ' && stored != '\0'; }

} // namespace billprint::format

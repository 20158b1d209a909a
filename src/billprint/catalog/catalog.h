#pragma once

#include "billprint/format/format.h"

#include <QString>

#include <span>
#include <vector>

/// The catalog of printable fields: for each portion of a format, every row that the designer offers, and the
/// completion that adds to a portion the rows it lacks. No widget, no database.
namespace billprint::catalog {

using format::Row;

/// The format types: ordinary bill formats, quotations and job cards.
enum class FormatType : char { Bill = ' ', Quotation = 'Q', JobCard = 'J' };

/// The type that a stored `PROG_TYPE` or a dispatcher argument names.
FormatType format_type_of(char letter);

/// Which field of a row an entry's key is compared with.
enum class KeyColumn { Name, Caption };

/// One entry: when it applies, how it is looked up, and the row that it adds when nothing is found.
struct Entry {
    QString key; ///< in capitals; a trailing blank makes it exact
    KeyColumn column = KeyColumn::Name;
    bool job_cards_only = false;
    bool requires_job_card_row = false; ///< the lookup also asks `REC_TYPE` 'J'
    Row values;                         ///< `FLD_NAME`, `DESCR` and the entry's other columns
};

/// What a completion works with.
struct Completion {
    QString format_name; ///< the name of the format being loaded; empty passes every row
    FormatType type = FormatType::Bill;
    QString company_gstin; ///< for the upper set's "GSTN" line
};

/// The entries of each portion's catalog for a format type, in catalog order.
std::vector<Entry> upper_entries(FormatType type, const QString& company_gstin);
std::vector<Entry> item_entries(FormatType type);
std::vector<Entry> lower_entries(FormatType type);
std::vector<Entry> page_header_entries();

/// Whether a stored value passes a key: the value, blank-padded to `width` and in capitals, begins with it.
bool matches_key(const QString& stored, const QString& key, int width);

/// Appends to `rows` a row for every entry that none of them (nor a row appended before it) satisfies.
void complete(std::vector<Row>& rows, std::span<const Entry> entries, char portion,
              const Completion& completion);

/// Gives every row without a font "COURIER NEW" and every row of size 0 the size 9.
void fill_fonts(std::vector<Row>& rows);

/// The upper portion: its set, or the quotation set, with the font fill for the ordinary set.
void complete_upper(std::vector<Row>& rows, const Completion& completion);
/// The item table.
void complete_items(std::vector<Row>& rows, const Completion& completion);
/// The lower portion.
void complete_lower(std::vector<Row>& rows, const Completion& completion);
/// The heading: empty slots up to 32 rows, then the font fill.
void complete_headings(std::vector<Row>& rows, const Completion& completion);
/// The page header: the upper rows it lacks by caption, from the first printed upper row on (`upper` in its
/// display order, only the rows that the upper page shows), then its own list, then the font fill.
void complete_page_header(std::vector<Row>& rows, std::span<const Row> upper, const Completion& completion);

/// The number of heading slots that a format's heading portion is filled up to.
inline constexpr int heading_slots = 32;

} // namespace billprint::catalog

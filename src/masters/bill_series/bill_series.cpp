/*
 * Reads and writes bill series, whose chosen companies or second groups are stored as one text of
 * fixed-width codes. code_list and listed_codes convert between that text and a vector.
 * save_series writes the record through MirroredSave and, when there is a transfer connection,
 * builds a second list holding the codes of the twins. SeriesList decides which column holds the
 * list and which table its codes come from.
 */
#include "masters/bill_series/bill_series.h"

#include "db/twin.h"
#include "masters/common/mirrored_save.h"

namespace masters {

// The names here must agree with the column names that read_series selects.
DB_ROW(SeriesRecord, ser_code, ser_name, bill_no1, bill_no2, bill_no4, tax_format, rtl_format, tf_format,
       mrp_format, item_code, sec_grp)

const MasterTable bill_series_master{
    .list = MasterList::bill_series,
    .table = "sl_type",
    .key = "ser_code",
    .name = "ser_name",
    .listed = "SELECT ser_code AS code, ser_name AS name, '' AS detail FROM sl_type",
    .uses = {"SELECT 1 FROM c_order WHERE ser_code = ?", "SELECT 1 FROM bsales WHERE ser_code = ?",
             "SELECT 1 FROM return1 WHERE ser_code = ?", "SELECT 1 FROM draft WHERE ser_code = ?",
             "SELECT 1 FROM vouchar WHERE ser_code = ?", "SELECT 1 FROM op_date WHERE ser_code = ?"},
};

namespace {

// Lists already stored use this width, so a change would make them unreadable.
constexpr int block = 5;

/// Where a list's codes are, and where their twins' codes are.
struct ListColumns {
    std::string column; ///< of the series
    std::string table;
    std::string key;
};

// Gives the list column of sl_type, then the table and key by which save_series looks up the
// twins.
ListColumns columns_of(SeriesList list) {
    if (list == SeriesList::companies)
        return {"item_code", "product1", "item_code"};
    return {"sec_grp", "mfg", "mfg_code"};
}

} // namespace

// Codes 12 and 345 become "   12  345". A code may have five digits at most: a longer one is not
// cut, and would push the following blocks out of place.
QString code_list(const std::vector<int>& codes) {
    QString list;
    for (const int code : codes)
        list += QString::number(code).rightJustified(block, ' ');
    return list;
}

std::vector<int> listed_codes(const QString& list) {
    std::vector<int> codes;
    qsizetype leading = 0;
    while (leading < list.size() && list[leading] == ' ')
        ++leading;
    // Rounds up to whole blocks after discounting the leading blanks: "   12  345" has 10
    // characters and 3 blanks, so (10 - 3 + 4) / 5 gives 2. An empty or blank list gives 0.
    const qsizetype blocks = (list.size() - leading + block - 1) / block;
    for (qsizetype i = 0; i < blocks; ++i)
        if (const int code = list.mid(i * block, block).trimmed().toInt(); code != 0)
            codes.push_back(code);
    return codes;
}

std::vector<ListedRecord> series_choices(db::Connection& db, SeriesList list) {
    if (list == SeriesList::second_groups) {
        // Starts with one default entry, so the empty choice stands before the groups.
        std::vector<ListedRecord> groups{{}};
        for (ListedRecord& group :
             read_list(db, "SELECT mfg_code AS code, LEFT(mfg_name, 15) AS name, '' AS detail "
                           "FROM mfg WHERE ent_type = 'G'"))
            groups.push_back(std::move(group));
        return groups;
    }
    // UNION ALL yields a second row with the same code for a company with an alias, so it can be
    // found under either name.
    return read_list(
        db, "SELECT item_code AS code, item_name AS name, '' AS detail FROM product1 "
            "WHERE grp_prod = 'G' UNION ALL "
            "SELECT item_code, alias_name, '' FROM product1 WHERE grp_prod = 'G' AND alias_name <> ''");
}

SeriesRecord read_series(db::Connection& db, int ser_code) {
    return read_record<SeriesRecord>(db, bill_series_master,
                                     "ser_code, TRIM(ser_name) AS ser_name, bill_no1, bill_no2, bill_no4, "
                                     "tax_format, rtl_format, tf_format, mrp_format, item_code, sec_grp",
                                     ser_code);
}

int save_series(db::Connection& db, db::Connection* transfer, const SeriesEntry& entry, SeriesList list) {
    const ListColumns codes = columns_of(list);
    MirroredSave save(db, transfer);
    // The line of text belongs to the series but not to this window; the twin gets it as it stands here.
    const QString topline =
        entry.ser_code == 0
            ? QString()
            : db.value<QString>("SELECT topline FROM sl_type WHERE ser_code = ?", {entry.ser_code});
    // The edited series gets its own topline back unchanged; a new one starts with an empty text.
    db::Assignments columns{{"ser_name", entry.ser_name.trimmed()},
                            {"bill_no1", entry.bill_no1},
                            {"bill_no2", entry.bill_no2},
                            {"bill_no4", entry.bill_no4},
                            {"topline", topline},
                            {"tax_format", entry.tax_format},
                            {"rtl_format", entry.rtl_format},
                            {"tf_format", entry.tf_format},
                            {"mrp_format", entry.mrp_format},
                            {codes.column, code_list(entry.chosen)}};
    db::Assignments twin_list;
    if (transfer) {
        std::vector<int> twins;
        twins.reserve(entry.chosen.size());
        // Translates code by code, keeping order and repeats, so the same position in both lists
        // stands for the same company or group.
        for (const int code : entry.chosen)
            twins.push_back(db::tag_of(db, codes.table, codes.key, code));
        twin_list.push_back({codes.column, code_list(twins)});
    }
    // A new series asks for its twin to be created; an edited one without a twin is left without.
    const int code = save.write(bill_series_master, entry.ser_code, std::move(columns), 0,
                                entry.ser_code == 0 ? MissingTwin::create : MissingTwin::leave, twin_list);
    // An exception in an earlier step leaves the function before this point.
    save.commit();
    return code;
}

} // namespace masters

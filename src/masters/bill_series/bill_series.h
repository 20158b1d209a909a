#pragma once

#include "masters/common/master_table.h"

namespace masters {

/// The series of sale bills, which documents carry in their `ser_code`.
extern const MasterTable bill_series_master;

/// What a series' list holds: the companies whose goods it sells, or second item groups.
enum class SeriesList { companies, second_groups };

/// A series as its master shows one.
struct SeriesRecord {
    int ser_code = 0;
    QString ser_name;
    int bill_no1 = 0; ///< counter of tax bills
    int bill_no2 = 0; ///< counter of retail bills
    int bill_no4 = 0; ///< counter of tax-free bills
    QString tax_format = {};
    QString rtl_format = {};
    QString tf_format = {};
    QString mrp_format = {};
    QString item_code = {}; ///< a code list of companies
    QString sec_grp = {};   ///< a code list of second groups
};

/// A series as the user leaves it to be saved.
struct SeriesEntry {
    int ser_code = 0; ///< 0 for a new one
    QString ser_name;
    int bill_no1 = 0;
    int bill_no2 = 0;
    int bill_no4 = 0;
    QString tax_format = {};
    QString rtl_format = {};
    QString tf_format = {};
    QString mrp_format = {};
    /// The chosen codes of the list, in the order of the window's list; a code may come twice.
    std::vector<int> chosen = {};
};

/// A list of codes as stored: each a block of 5 characters, right-aligned.
QString code_list(const std::vector<int>& codes);
/// The codes of a stored list, in its order; blocks of value 0 are skipped.
std::vector<int> listed_codes(const QString& list);

/// The names and codes that a series may list, in name order. A company with an alias is there twice;
/// second groups are cut to 15 characters, after an empty entry of code 0.
std::vector<ListedRecord> series_choices(db::Connection& db, SeriesList list);

/// Throws when another user has deleted it.
SeriesRecord read_series(db::Connection& db, int ser_code);

/// Writes a series, and its twin while there is a transfer company; gives the code. Only the list column of
/// `list` is written; the twin's list holds the transfer company's codes of the same companies or groups.
int save_series(db::Connection& db, db::Connection* transfer, const SeriesEntry& entry, SeriesList list);

} // namespace masters

#pragma once

#include "masters/common/master_table.h"

struct YearSettings;

namespace masters {

/// The companies that items are filed under: makers and their divisions. They share the table, the codes and
/// the names of the items.
extern const MasterTable company_master;

/// A company as the company master edits it.
struct CompanyRecord {
    int item_code = 0;
    QString item_name;
    int under = 0;
    int under2 = 0;        ///< its second group
    QString packsize = {}; ///< its print code
    Decimal margin_per = {};
    bool last_rate = false;
    bool tax_in_rt = false;  ///< its sale rates include tax
    bool tax_o_free = false; ///< tax is charged on its free goods
    QString com_per = {};    ///< the commission, as typed
};

/// The trader's word for a company.
QString word_for_company(const YearSettings& settings);
/// Whether a company carries a second group, which it hands down to what lies beneath it.
bool companies_have_second_group(const YearSettings& settings);

CompanyRecord read_company(db::Connection& db, int code);
/// Whether another company, or an item as its packing, bears the print code.
bool print_code_is_taken(db::Connection& db, const QString& print_code, int own_code);

/// Saves a company and its twin; gives its code. Longer loops of parents are the user's affair.
int save_company(db::Connection& db, db::Connection* transfer, const CompanyRecord& company,
                 bool with_second_group);

/// Whether items or divisions stand directly under the company.
bool has_rows_beneath(db::Connection& db, int code);
/// Deletes a company with what stands directly under it, and gives the codes of the items among that.
std::vector<int> delete_company(db::Connection& db, int code);

} // namespace masters

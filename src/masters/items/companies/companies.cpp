/*
 * Stores the companies that items are filed under, as rows of `product1` marked 'G' whose `under`
 * names the parent. A save goes through `MirroredSave`, so the record and its twin are handled
 * together, and may then pass the second group down to the rows beneath. A deletion takes the rows
 * directly beneath along and tells the caller which of them were items. Items live in the same
 * table, so queries that mean only one sort have to test `grp_prod`.
 */
#include "masters/items/companies/companies.h"

#include "masters/common/mirrored_save.h"
#include "session/year.h"

namespace masters {

DB_ROW(CompanyRecord, item_code, item_name, under, under2, packsize, margin_per, last_rate, tax_in_rt,
       tax_o_free, com_per)

const MasterTable company_master{
    .list = MasterList::company,
    .table = "product1",
    .key = "item_code",
    .name = "item_name",
    .counted = "grp_prod = 'G'",
    .listed =
        "SELECT item_code AS code, item_name AS name, packsize AS detail FROM product1 WHERE grp_prod = 'G' "
        "UNION SELECT item_code, alias_name, packsize FROM product1 WHERE grp_prod = 'G' AND alias_name <> ''",
    .parents = "SELECT item_code AS code, item_name AS name, '' AS detail FROM product1 WHERE grp_prod = 'G'",
    .uses = {"SELECT 1 FROM product1 p JOIN c_order1 USING (item_code) WHERE p.under = ?",
             "SELECT 1 FROM product1 p JOIN purch1 USING (item_code) WHERE p.under = ?",
             "SELECT 1 FROM product1 p JOIN return2 USING (item_code) WHERE p.under = ?"},
};

namespace {

// `company_master` spells the same letter inside its SQL, so the two have to change together.
constexpr char company_row = 'G';

/// Reaches the company, what stands under it, and what stands under its own divisions.
void hand_down_second_group(db::Connection& db, int code, int under2) {
    // With division 20 under company 10 and item 30 under 20, the heads are 20 and 10, and the
    // update reaches 10, 20 and 30. A division 40 under 20 is reached too, but not the items under
    // 40.
    auto heads =
        db.all<int>("SELECT item_code FROM product1 WHERE under = ? AND grp_prod = ?", {code, company_row});
    heads.push_back(code);
    db.update("product1", {{"under2", under2}}, "item_code = ? OR under IN (?)", {code, db::list(heads)});
}

} // namespace

QString word_for_company(const YearSettings& settings) {
    const QString label = settings.ac.company_label.trimmed();
    return label.isEmpty() ? "Company" : label;
}

bool companies_have_second_group(const YearSettings& settings) {
    return settings.ask.ask_2nd_itemgrp == 'Y' && settings.ac.ask_2nd_grp_in_comp_ent == 'Y';
}

CompanyRecord read_company(db::Connection& db, int code) {
    return read_record<CompanyRecord>(db, company_master,
                                      "item_code, item_name, under, under2, packsize, margin_per, last_rate, "
                                      "tax_in_rt, tax_o_free, com_per",
                                      code);
}

bool print_code_is_taken(db::Connection& db, const QString& print_code, int own_code) {
    return is_taken(db, company_master, "packsize", print_code, own_code);
}

int save_company(db::Connection& db, db::Connection* transfer, const CompanyRecord& company,
                 bool with_second_group) {
    // A company named as its own parent is stored with none: code 7 under 7 becomes parent 0. A
    // new company without a parent has 0 in both and also gives 0.
    const int parent = company.under == company.item_code ? 0 : company.under;
    // A parent that is no longer stored is refused here, before the save begins and anything is
    // written.
    if (parent != 0 && !db.exists("SELECT 1 FROM product1 WHERE item_code = ?", {parent}))
        throw RefusedRecord("Can't Save");

    MirroredSave save(db, transfer);
    const int code = save.write(company_master, company.item_code,
                                {{"grp_prod", company_row},
                                 {"item_name", company.item_name},
                                 {"packsize", company.packsize},
                                 {"margin_per", company.margin_per},
                                 {"last_rate", company.last_rate},
                                 {"tax_in_rt", company.tax_in_rt},
                                 {"tax_o_free", company.tax_o_free},
                                 {"com_per", company.com_per}},
                                parent, MissingTwin::leave);
    // The second group is missing from the fields above, so without this step the stored one stays
    // as it was. It has to follow the write, which gives a new company its code, and precede the
    // commit.
    if (with_second_group)
        hand_down_second_group(db, code, company.under2);
    save.commit();
    return code;
}

bool has_rows_beneath(db::Connection& db, int code) {
    // This is the same condition by which `delete_company` removes rows, so false means that only
    // the company itself would go.
    return db.exists("SELECT 1 FROM product1 WHERE under = ? LIMIT 1", {code});
}

std::vector<int> delete_company(db::Connection& db, int code) {
    db::Transaction transaction(db);
    delete_record(db, company_master, code);
    // The codes are read before the rows are deleted, since nothing would be left to find
    // afterwards. Divisions are deleted too but not reported, and rows beneath those divisions are
    // not touched.
    auto items =
        db.all<int>("SELECT item_code FROM product1 WHERE under = ? AND grp_prod <> ?", {code, company_row});
    db.exec("DELETE FROM product1 WHERE under = ?", {code});
    transaction.commit();
    return items;
}

} // namespace masters

#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

/// A row of the list of second item groups.
struct SecondGroup {
    QString mfg_name;
    int mfg_code = 0;

    bool operator==(const SecondGroup&) const = default;
};

/// A row of a list of product groups.
struct ProductGroup {
    QString comp_name;
    QString comp_nm_cd; ///< its short code
    int compcode = 0;

    bool operator==(const ProductGroup&) const = default;
};

/// A blank row, then the second groups by name, each cut to 15 characters.
std::vector<SecondGroup> create_2ndgroup(db::Connection& db);

/// The product groups by name, once more under any alias; with a `compcode` only those under that company.
/// `by_second_group` lists the second groups instead.
std::vector<ProductGroup> create_company_sale(db::Connection& db, int compcode = 0,
                                              bool by_second_group = false);

#pragma once

#include "samples/books.h"
#include "samples/scale.h"

namespace samples {

/// An item with the terms on which it is bought and sold.
struct Product {
    int code = 0;
    int boxsize = 1;
    Decimal gst;
    Decimal cost;
    Decimal rate;
    Decimal mrp;
    /// It is bought and sold under a deal of 10+1.
    bool has_deal = false;
    /// Its supplier's position in the catalogue.
    int supplier = 0;
};

/// A customer or supplier.
struct Party {
    int code = 0;
    int credit_days = 0;
    Decimal discount{};
    /// A supplier's items, as positions in the catalogue.
    std::vector<int> products{};
};

/// The masters of a generated medicine distributor. All names are invented.
struct Catalogue {
    std::vector<Party> customers;
    std::vector<Party> suppliers;
    std::vector<Product> products;
    std::vector<int> expenses;
    int bank = 0;
    int card = 0;
    int capital = 0;
    int freight_in = 0;
    int freight_out = 0;
    int rate_difference = 0;
    int interest = 0;
    int branch_godown = 0;
};

/// The GST code of the distributor's own state.
inline constexpr int home_state = 27;

/// The number of the opening bill that holds a party's advances and unsettled notes.
inline constexpr char unsettled_bill_no[] = "ON ACCOUNT";

/// Writes the masters. A scale always gives the same ones under the same codes, so years can be chained.
Catalogue make_catalogue(Books& books, const Scale& scale);

/// A well-formed GSTIN of that state, different for each `serial`.
QString invented_gstin(int state, int serial);

} // namespace samples

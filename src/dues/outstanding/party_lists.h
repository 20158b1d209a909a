#pragma once

#include "core/choice.h"
#include "dues/outstanding/outstanding.h"

namespace outstanding {

/// An entry of the outstanding's party list: a party under its name, or again under its alias.
struct ListedParty {
    int ledcode = 0;
    QString name;
    QString city_name; ///< empty when the party has no place, or it is not found
    int city_code = 0;
    QString address1;
    int prn_order = 0;
};

/// A place that the customers' list offers, with its kind.
struct ListedPlace {
    int city_code = 0;
    QString city_name;
    QString city_type;
};

/// The places that a customers' list offers: not the service, product or rack kinds; in name order.
std::vector<ListedPlace> outstanding_cities(db::Connection& db);

/// The salesmen, in name order.
std::vector<Choice> outstanding_salesmen(db::Connection& db);

/// The chosen places and every place under them, at any depth.
std::vector<int> places_under(db::Connection& db, const std::vector<int>& cities);

/// Every supplier, once with each of its place and area that is a place, and again under its alias.
std::vector<ListedParty> supplier_list(db::Connection& db);

/// The customers whose place or area is one of `places`, or without them every customer, those of no place
/// too; under their name and their alias.
std::vector<ListedParty> customer_list(db::Connection& db, const std::vector<int>* places);

/// The parties with a live sale bill or an opening bill of the salesman, each once.
std::vector<ListedParty> salesman_party_list(db::Connection& db, int salesman);

} // namespace outstanding

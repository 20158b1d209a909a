#pragma once

#include "session/year.h"

#include <QString>

#include <set>
#include <vector>

namespace dues {

/// Which dues list the window shows, as its command sets it.
struct DuesMode {
    bool suppliers = false;    ///< "COMPANY OUTSTANDING"
    bool salesmanwise = false; ///< the left list holds salesmen in place of areas
    bool billwise = false;     ///< with `salesmanwise`: the bills booked to one salesman

    /// The registry's name of the window, which is also its heading.
    QString prog_name() const { return suppliers ? "COMPANY OUTSTANDING" : "DUES LIST"; }
};

/// A party that the window offers; a party with an alias is offered a second time under it.
struct OfferedParty {
    int ledcode = 0;
    QString name{};
    QString city_name{};
    int city_code = 0;
    int group_code = 0;
    int mr_code = 0; ///< the party's salesman
};

/// An area, or in the salesman modes a salesman.
struct Area {
    int code = 0;
    QString name{};
    int under = 0; ///< the area that it lies in
};

/// A node of the group tree, after its parent.
struct GroupNode {
    int code = 0;
    QString name{};
    int parent = 0; ///< 0 for a root
    bool ticked = true;
};

/// What the criteria offer, read once when the window opens.
struct CriteriaLists {
    std::vector<Area> areas{};
    std::vector<OfferedParty> parties{};
    std::vector<GroupNode> groups{};
};

/// Reads the areas or salesmen, the parties and the group tree of a mode. Throws `db::Error`.
CriteriaLists read_criteria_lists(const Year& year, const DuesMode& mode);

/// The areas chosen, with every area that lies in one of them at any depth.
std::set<int> with_sub_areas(const std::vector<Area>& areas, const std::set<int>& chosen);

/// The parties of the ticked groups; with chosen areas (or salesmen) only theirs.
std::vector<OfferedParty> party_list(const CriteriaLists& lists, const DuesMode& mode,
                                     const std::set<int>& groups, const std::set<int>* areas);

} // namespace dues

#pragma once

#include "billprint/engine/item_descriptions.h"
#include "billprint/format/format.h"

#include <map>

namespace billprint {

/// The stored remarks of a sold or returned vehicle: those of its purchase line and of its sale line.
struct VehicleRemarks {
    QString purchase_first;  ///< engine, chassis, battery, colour and coil
    QString purchase_second; ///< key, tyres and date of manufacture
    QString sale;            ///< battery, colour, handbook and coupon recorded with the sale
};

/// What the vehicle details of a document's lines are printed from, read once for all of them.
struct VehicleDetails {
    std::map<int, VehicleRemarks> remarks; ///< by the key of the sale or return line
    std::vector<format::Row> other_rows;   ///< the detail rows of every format, for a format that has none
};

/// Reads the remarks of the vehicles of the lines (sale lines, or the lines of a return to a supplier).
VehicleDetails read_vehicle_details(db::Connection& db, const std::vector<int>& line_keys, bool is_return);

/// Prints the details of the vehicle of an item line under it, a detail a line in the item-name column, as
/// the format's detail rows choose, caption and order them (`veh_prn`). Word gets none.
void veh_prn(PrintContext& context, const VehicleDetails& details, int line_key, bool is_return,
             const DescribedLine& line);

} // namespace billprint

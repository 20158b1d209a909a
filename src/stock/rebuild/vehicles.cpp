#include "stock/rebuild/vehicles.h"

#include "stock/rebuild/line_draws.h"

namespace stock {
namespace {

struct Vehicle {
    int p_rec_no = 0;
    int item_code = 0;
    int boxsize = 1;
    Decimal quantity;
    Decimal stock;
    Decimal stock1;
    QString casesize;
    bool is_drawn_on = false;
};
DB_ROW(Vehicle, p_rec_no, item_code, boxsize, quantity, stock, stock1, casesize, is_drawn_on)

/// A vehicle sale's draw, in the packs of its line.
struct VehicleDraw {
    int p_rec_no = 0;
    int boxsize = 1;
    Decimal quantity;
};
DB_ROW(VehicleDraw, p_rec_no, boxsize, quantity)

struct VehicleLine {
    int s_rec_no = 0;
    int item_code = 0;
    Decimal quantity;
};
DB_ROW(VehicleLine, s_rec_no, item_code, quantity)

/// Gives a vehicle batch packs and the loose units that they make, and does what the lifted triggers would
/// do.
void restock(db::Connection& db, Vehicle& vehicle, Decimal stock) {
    const Decimal stock1 = stock * vehicle.boxsize;
    const auto post = [&](char side) {
        db.exec("CALL post_remainder('+', ?, ?, ?, ?, ?)",
                {side, vehicle.item_code, stock - vehicle.stock, stock1 - vehicle.stock1, vehicle.casesize});
    };
    db.exec("UPDATE purch1 SET stock = ?, stock1 = ? WHERE p_rec_no = ?", {stock, stock1, vehicle.p_rec_no});
    post('A');
    if (db.exec("UPDATE bpurch1 SET stock = ?, stock1 = ? WHERE p_rec_no = ?",
                {stock, stock1, vehicle.p_rec_no}) > 0)
        post('B');
    vehicle.stock = stock;
    vehicle.stock1 = stock1;
}

} // namespace

void cor_veh_data(db::Connection& db, WorkingSet& batches) {
    // A vehicle sold takes its loose units with it, as the draw's trigger takes them, so that a sold vehicle
    // leaves nothing in the item's loose stock.
    db.each<VehicleDraw>(
        "SELECT STRAIGHT_JOIN d.p_rec_no, IF(l.boxsize = 0, 1, l.boxsize) AS boxsize, d.quantity FROM c_order o "
        "JOIN c_order1 l ON l.order_no = o.order_no "
        "JOIN c_order3 d ON d.s_rec_no = l.s_rec_no AND d.rec_type = 'S' WHERE o.sale_type = 'V'",
        {}, [&](const VehicleDraw& sold) {
            if (OpenBatch* batch = batches.find_for_serial(sold.p_rec_no)) {
                batch->stock -= sold.quantity;
                batch->stock1 -= sold.quantity * sold.boxsize;
            }
        });
}

void cor_veh_stk(const Year& year, const ListedItems& items, const WorkingSet& batches) {
    std::vector<Vehicle> vehicles = year.db.all<Vehicle>(
        "SELECT STRAIGHT_JOIN p.p_rec_no, p.item_code, IF(p.boxsize = 0, 1, p.boxsize) AS boxsize, p.quantity, "
        "p.stock, p.stock1, p.casesize, "
        "(SELECT 1 FROM c_order3 d WHERE d.p_rec_no = p.p_rec_no LIMIT 1) AS is_drawn_on FROM product1 i "
        "JOIN purch1 p ON p.item_code = i.item_code LEFT JOIN purchase h ON h.pno = p.pno "
        "WHERE i.prd_type = 'V' AND p.not_ef_stk <> 'Y' AND p.in_transit <> 'Y' AND NOT h.inv_stat <=> 'X' "
        "ORDER BY h.invrcvdt, p.p_rec_no");
    const auto is_rebuilt = [&](const Vehicle& vehicle) {
        return items.are_all() || std::ranges::find(items.codes, vehicle.item_code) != items.codes.end();
    };
    std::erase_if(vehicles, [&](const Vehicle& vehicle) {
        return is_rebuilt(vehicle) && !batches.find(vehicle.p_rec_no);
    });
    // A batch that the rebuild counted holds what its documents bring, which no sale took: a vehicle received
    // short, or taken back by a return of the year before, brings nothing, and is not put back in stock.
    for (Vehicle& vehicle : vehicles)
        if (vehicle.stock <= 0 && !vehicle.is_drawn_on && !is_rebuilt(vehicle))
            restock(year.db, vehicle, vehicle.quantity);

    for (
        const VehicleLine& line : year.db.all<VehicleLine>(
            "SELECT STRAIGHT_JOIN l.s_rec_no, l.item_code, l.quantity FROM product1 i "
            "JOIN c_order1 l ON l.item_code = i.item_code WHERE i.prd_type = 'V' AND l.not_ef_stk <> 'Y' "
            "AND (SELECT 1 FROM c_order3 d WHERE d.s_rec_no = l.s_rec_no AND d.rec_type = 'S' LIMIT 1) IS NULL "
            "ORDER BY l.s_rec_no")) {
        const auto vehicle = std::ranges::find_if(
            vehicles, [&](const Vehicle& one) { return one.item_code == line.item_code && one.stock > 0; });
        const bool is_found = vehicle != vehicles.end();
        write_draw(year, DrawKind::Sale, line.s_rec_no, is_found ? vehicle->p_rec_no : 0, line.quantity);
        if (is_found)
            restock(year.db, *vehicle, 0);
    }
}

} // namespace stock

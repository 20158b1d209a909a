#include "stock/rebuild/vehicles.h"

#include "stock/rebuild/line_draws.h"

namespace stock {
namespace {

struct Vehicle {
    int p_rec_no = 0;
    int item_code = 0;
    Decimal quantity;
    Decimal stock;
    QString casesize;
    bool is_drawn_on = false;
};
DB_ROW(Vehicle, p_rec_no, item_code, quantity, stock, casesize, is_drawn_on)

struct VehicleLine {
    int s_rec_no = 0;
    int item_code = 0;
    Decimal quantity;
};
DB_ROW(VehicleLine, s_rec_no, item_code, quantity)

/// Does what the lifted triggers would do for a batch whose packs change.
void restock(db::Connection& db, Vehicle& vehicle, Decimal stock) {
    const auto post = [&](char side) {
        db.exec("CALL post_remainder('+', ?, ?, ?, 0, ?)",
                {side, vehicle.item_code, stock - vehicle.stock, vehicle.casesize});
    };
    db.exec("UPDATE purch1 SET stock = ? WHERE p_rec_no = ?", {stock, vehicle.p_rec_no});
    post('A');
    if (db.exec("UPDATE bpurch1 SET stock = ? WHERE p_rec_no = ?", {stock, vehicle.p_rec_no}) > 0)
        post('B');
    vehicle.stock = stock;
}

} // namespace

void cor_veh_data(db::Connection& db, WorkingSet& batches) {
    db.each<Vehicle>(
        "SELECT STRAIGHT_JOIN d.p_rec_no, d.quantity FROM c_order o "
        "JOIN c_order1 l ON l.order_no = o.order_no "
        "JOIN c_order3 d ON d.s_rec_no = l.s_rec_no AND d.rec_type = 'S' WHERE o.sale_type = 'V'",
        {}, [&](const Vehicle& sold) {
            if (OpenBatch* batch = batches.find(sold.p_rec_no))
                batch->stock -= sold.quantity;
        });
}

void cor_veh_stk(const Year& year) {
    std::vector<Vehicle> vehicles = year.db.all<Vehicle>(
        "SELECT STRAIGHT_JOIN p.p_rec_no, p.item_code, p.quantity, p.stock, p.casesize, "
        "(SELECT 1 FROM c_order3 d WHERE d.p_rec_no = p.p_rec_no LIMIT 1) AS is_drawn_on FROM product1 i "
        "JOIN purch1 p ON p.item_code = i.item_code LEFT JOIN purchase h ON h.pno = p.pno "
        "WHERE i.prd_type = 'V' AND p.not_ef_stk <> 'Y' ORDER BY h.invrcvdt, p.p_rec_no");
    for (Vehicle& vehicle : vehicles)
        if (vehicle.stock <= 0 && !vehicle.is_drawn_on)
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

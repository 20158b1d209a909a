/*
 * Works out from the year's settings which side's books count and so which table holds the sale
 * bills, and looks up the item-wise charge heads with a new query at each call, as nothing is kept
 * here.
 */
#include "posting/scope.h"

#include "db/marking_errors.h"
#include "session/side_tables.h"

namespace posting {
namespace {

// Where several heads qualify, the lowest `oth_id` wins: of 7 and 9, 7.
std::optional<ItemWiseHead> item_wise_head(const Year& year, const char* ent_type) {
    return year.db.first<ItemWiseHead>(
        "SELECT ledcode, eff_vat FROM oth_charge WHERE ent_type = ? AND itemwise = 'Y' ORDER BY oth_id LIMIT 1",
        {ent_type});
}

} // namespace

Side book_side(const Year& year) {
    const char fixed = year.settings.ask.ledger_bill_chal;
    if (fixed == ' ')
        return year.side;
    // Any fixed code other than A's gives side B.
    return fixed == static_cast<char>(Side::A) ? Side::A : Side::B;
}

std::string sale_table(const Year& year) { return ::sale_table(book_side(year)); }

// `sale` is pasted in as a row alias, so it can't be `copy`, which the subquery uses itself.
std::string not_its_partys_bill_on_side_b(std::string_view sale) {
    const std::string s(sale);
    return "NOT EXISTS (SELECT 1 FROM bsales copy WHERE copy.order_no = " + s +
           ".order_no AND copy.ledcode = " + s +
           ".ledcode AND copy.bil_status <> 'X' AND copy.sale_type NOT IN ('I', 'P'))";
}

std::optional<ItemWiseHead> sale_item_wise_head(const Year& year) { return item_wise_head(year, "SLE"); }

std::optional<ItemWiseHead> purchase_item_wise_head(const Year& year) { return item_wise_head(year, "PUE"); }

void step(const char* code, const std::function<void()>& read) { db::marking_errors(code, read); }

} // namespace posting

#pragma once

namespace lookups {

/// The kind of document that a sale window enters. Letters without a name here are ordinary sales in packs.
enum class SaleType : char {
    none = ' ',
    retail = 'R',
    job_card = 'J',
    vehicle = 'V',
    jewellery = 'W',
    to_salesman = 'T',
    without_cash = 'C',  ///< the cash account is not offered as its party
    without_stock = 'B', ///< of the items of type 'D', whose stock is not tested
};

/// Whether quantities are loose units and not packs.
constexpr bool counts_loose(SaleType type) { return type == SaleType::retail || type == SaleType::job_card; }

/// The letters of `prd_type` that the lists tell apart.
namespace product_type {
inline constexpr char profile = 'F';
inline constexpr char vehicle = 'V';
inline constexpr char vehicle_part = 'J';
inline constexpr char unstocked = 'D';
} // namespace product_type

} // namespace lookups

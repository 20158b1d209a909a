#pragma once

namespace lookups {

/// The letters of `prd_type` that the lists tell apart.
namespace product_type {
inline constexpr char profile = 'F';
inline constexpr char vehicle = 'V';
inline constexpr char vehicle_part = 'J';
inline constexpr char unstocked = 'D';
} // namespace product_type

} // namespace lookups

#pragma once

#include <QString>

/// The codes of the built-in account groups, as `t_group.group_code` and `led_dbf.org_group` hold them.
namespace db::group {

inline constexpr char bank[] = "11";
inline constexpr char bank_overdraft[] = "12";
inline constexpr char capital[] = "13";
inline constexpr char cash[] = "14";
inline constexpr char current_assets[] = "15";
inline constexpr char current_liabilities[] = "16";
inline constexpr char deposits[] = "17";
inline constexpr char taxes[] = "18";
inline constexpr char direct_expenses[] = "19";
inline constexpr char indirect_expenses[] = "20";
inline constexpr char fixed_assets[] = "21";
inline constexpr char income[] = "22";
inline constexpr char investments[] = "23";
inline constexpr char deferred_expenses[] = "24";
inline constexpr char reserves[] = "25";
inline constexpr char manufacturing_expenses[] = "26";
inline constexpr char profit_and_loss[] = "27";
inline constexpr char purchases[] = "28";
inline constexpr char sales[] = "29";
inline constexpr char stock[] = "30";
inline constexpr char suppliers[] = "31";
inline constexpr char customers[] = "32";
inline constexpr char loans[] = "33";

/// Doctors and salesmen share the table of accounts but stand outside the tree, and so outside the books.
inline constexpr char doctors[] = "DR";
inline constexpr char salesmen[] = "SR";

/// Whether a root group is one of the two that hold bank accounts.
inline bool is_bank(const QString& root) { return root == bank || root == bank_overdraft; }

/// Whether a root group holds money: in a bank or in cash.
inline bool holds_money(const QString& root) { return is_bank(root) || root == cash; }

} // namespace db::group

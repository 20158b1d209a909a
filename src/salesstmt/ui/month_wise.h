#pragma once

#include <functional>
#include <memory>

#include "salesstmt/month_wise.h"

namespace ui {
class Window;
}

namespace salesstmt {

/// The product summaries that the month-wise window's tiles open: F8 'A' product-wise party, F7 'B' bill
/// detail, F9 'C' party-wise product, F10 'F' area-wise product.
enum class ProductSummaryKind : char {
    ProductParty = 'A',
    BillDetail = 'B',
    PartyProduct = 'C',
    AreaProduct = 'F'
};

/// What the month-wise window opens that another window owns.
struct MonthWiseLinks {
    /// Shows the product summary of that kind over the month-wise window (`ui::Window::show_form`); leaving
    /// it brings the month-wise window back, which then rebuilds its first level. Unset, the tiles are not
    /// offered.
    std::function<void(ProductSummaryKind)> product_summary = {};
};

/// Shows the month-wise summary of a statement at its first level, in place of the statement view, which
/// Back at that level brings again with its own level and row. The window's form is made at the first call
/// and kept for the window's life; every call starts it afresh, with no saved positions.
void open_month_wise(ui::Window& window, std::shared_ptr<const Statement> statement, MonthWiseKind kind,
                     MonthWiseLinks links = {});

} // namespace salesstmt

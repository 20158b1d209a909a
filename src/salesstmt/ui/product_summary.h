#pragma once

#include <memory>

#include "salesstmt/product_summaries.h"

namespace ui {
class Window;
}

namespace salesstmt {

/// Shows a product summary of the statement in place of the form on screen (the month-wise summary), which
/// Back brings again. The window's F7 tile starts at "MRP Wise" at every opening.
void open_product_summary(ui::Window& window, std::shared_ptr<const Statement> statement, SummaryKind kind);

} // namespace salesstmt

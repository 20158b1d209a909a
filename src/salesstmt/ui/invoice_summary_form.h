#pragma once

#include <memory>

#include "salesstmt/invoice_summary.h"

namespace ui {
class Window;
}

namespace salesstmt {

/// Shows the invoice-wise or salesman-wise summary of the statement, built afresh, over the statement view,
/// which Back brings again as it was.
void open_invoice_summary(ui::Window& window, std::shared_ptr<const Statement> statement, SummaryOf kind);

} // namespace salesstmt

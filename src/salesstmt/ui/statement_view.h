#pragma once

#include <memory>

namespace ui {
class Window;
}

namespace salesstmt {

struct Statement;

/// Shows a newly built statement at its product level, in place of the criteria, which Back at that level
/// brings again. The view's forms are made at the first call and kept for the window's life; every call
/// starts them afresh on the statement, which they keep while they show it.
void open_statement_view(ui::Window& window, std::shared_ptr<const Statement> statement);

} // namespace salesstmt

#pragma once

#include <memory>

namespace ui {
class Window;
}

namespace salesstmt {

struct Statement;

/// Which month-wise summary the statement view asks for: F5, F6 or F7.
enum class MonthWiseOf { Party = 1, Company = 2, City = 3 };

/// Shows the month-wise summary of the statement over the statement view, which comes back when the
/// summary walks back past its first level.
void open_month_wise(ui::Window& window, std::shared_ptr<const Statement> statement, MonthWiseOf of);

} // namespace salesstmt

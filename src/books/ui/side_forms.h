#pragma once

#include "books/book_search.h"
#include "books/book_view.h"
#include "framework/form.h"

#include <functional>

namespace ui {
class Window;
}

namespace books {

/// What the search form needs of the book window: the list in view, its current line, and a way to choose
/// one.
struct SearchedGrid {
    std::function<SearchedList()> list;
    std::function<std::vector<SearchLine>()> lines;
    std::function<int()> current;
    std::function<void(std::optional<int>)> select;
};

/// Adds the search form to the window; the action opens it over the book.
ui::Action add_search(ui::Window& window, SearchedGrid grid);

/// Adds the summary by account to the window; the action opens it over the book.
ui::Action add_summary(ui::Window& window, BookKind kind,
                       std::function<const std::vector<posting::CashRow>&()> rows);

} // namespace books

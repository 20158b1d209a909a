#pragma once

#include "books/book_view.h"

#include <memory>

class QWidget;
class Session;

namespace books {

/// The book in the window, as the ways out read it.
struct BookInView {
    const posting::CashBook& book; ///< the cash book; its rows are the journal's for the journal book
    std::vector<const posting::CashRow*> shown;
    BookView view;
    Period period; ///< the days that the window shows; a null date stands for the first or last of the year
};

/// Prints, mails and exports the book of a window, through one print dialog whose choices last while the
/// window is open.
class BookOutput {
public:
    BookOutput(Session& session, QWidget* window, BookKind kind);
    ~BookOutput();

    void print(const BookInView& book);
    void mail(const BookInView& book);
    void export_book(const BookInView& book);

private:
    class Dialog;

    Session& session_;
    QWidget* window_;
    BookKind kind_;
    std::unique_ptr<Dialog> dialog_;
};

} // namespace books

#include "framework/fields.h"
#include "tour/fixture/tour.h"

namespace {

struct BooksOutputTour : Tour {
    /// Opens the print options of the book in view, and shows them and what they give.
    void print(const QString& name, int print_type) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(print_type);
            shot(name + "-criteria");
            press("Alt+O");
        });
        shot(name);
        save_previewed(name);
        press("Esc");
    }
};

TEST_F(BooksOutputTour, CashBook) {
    open("CASHBOOK");
    type("\n\n");
    print("books-cash-print-pages", 1);
    print("books-cash-print-text", 0);
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(1);
        press("Alt+O");
    });
    press("Ctrl+PgDown");
    shot("books-cash-print-second-page");
    press("Esc");
    press("Alt+M", [&] { shot("books-cash-mail"); });
}

TEST_F(BooksOutputTour, JournalBook) {
    open("JRNLBOOK");
    type("\n\n");
    print("books-journal-print-pages", 1);
    print("books-journal-print-text", 0);
}

TEST_F(BooksOutputTour, DayBook) {
    open("TRANS_RPT");
    type("01/04\n");
    press("Alt+R");
    print("books-day-book-print-pages", 1);
    print("books-day-book-print-text", 0);
}

TEST_F(BooksOutputTour, EmptyPeriod) {
    // The sample year has no documents after December.
    open("CASHBOOK");
    type("01/01/27\n31/01/27\n");
    shot("books-cash-empty");
    print("books-cash-empty-print", 1);
    press("Esc");
    open("JRNLBOOK");
    type("01/01/27\n31/01/27\n");
    shot("books-journal-empty");
    print("books-journal-empty-print", 1);
    press("Esc");
    open("TRANS_RPT");
    type("01/01/27\n31/01/27\n");
    press("Alt+R");
    shot("books-day-book-empty");
    print("books-day-book-empty-print", 1);
}

} // namespace

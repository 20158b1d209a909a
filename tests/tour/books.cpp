#include "tour/fixture/tour.h"

namespace {

struct BooksTour : Tour {};

TEST_F(BooksTour, CashBook) {
    open("CASHBOOK");
    shot("books-cash-range");
    type("\n\n");
    shot("books-cash-detail");
    press("F6");
    shot("books-cash-days");
    press("Esc F7");
    shot("books-cash-search");
    press("Esc F9");
    shot("books-cash-summary");
}

TEST_F(BooksTour, JournalBook) {
    open("JRNLBOOK");
    type("\n\n");
    shot("books-journal");
}

TEST_F(BooksTour, CashPaidRegister) {
    open("CASH_PAID_REG");
    shot("books-cash-paid");
    press("F3");
    shot("books-cash-paid-parties");
    press("Ctrl+P");
    shot("books-cash-paid-print");
    press("Esc F7");
    shot("books-cash-paid-filter");
}

TEST_F(BooksTour, CashReceivedRegister) {
    open("CASH_RCVD_REG");
    shot("books-cash-received");
    press("F3");
    shot("books-cash-received-parties");
    press("F5");
    shot("books-cash-received-days");
    press("Ctrl+P");
    shot("books-cash-received-print");
}

TEST_F(BooksTour, DayBook) {
    open("TRANS_RPT");
    type("01/04\n");
    press("Alt+R");
    shot("books-day-book");
    press("End");
    shot("books-day-book-end");
}

TEST_F(BooksTour, BlankCheques) {
    open("BLANK_CHQ_REPORT");
    shot("books-blank-cheques");
}

} // namespace

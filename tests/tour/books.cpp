#include "db/connection.h"
#include "db/transaction.h"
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
    save_previewed("books-cash-paid-print");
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
    save_previewed("books-cash-received-print");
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

namespace {

TEST_F(BooksTour, DayBookWithLabourBills) {
    const db::Transaction undone(session.db());
    const int party = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '32' AND hidden <> 'Y' ORDER BY ledname LIMIT 1");
    session.db().exec(
        "INSERT INTO jcard (jcid, cname, del_date, jdate, jcno, lab_blno, is_gst, gst, rounded) VALUES "
        "(901, 'MOHAN', '2026-12-15', '20261214', 1, 'L/1', 'Y', 18, 'N'), "
        "(902, ?, '2026-12-15', '20261214', 2, 'L/2', 'Y', 18, 'Y')",
        {" " + QString::number(party).rightJustified(6, '0')});
    session.db().exec("INSERT INTO jcard_det (jcid, amt, tax_amt, cgst_amt, discount, ttype) VALUES "
                      "(901, 118, 9, 9, 10, 'B'), (902, 236, 18, 18, 10, 'B')");
    open("TRANS_RPT");
    type("151226\n151226\n");
    press("Alt+R");
    press("End");
    shot("books-day-book-labour-bills");
}

} // namespace

/*
 * Walks the book, register and cheque report screens by keystrokes and takes a named shot at the
 * states worth seeing. The keys are a script: each press acts on the view the one before it left,
 * so reordering steps changes what later shots show. The tests hold no expectations of their own.
 * Those that add documents open a transaction first and never commit it.
 */
#include "samples/books.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

namespace {

// Adds nothing to Tour; it gives these tests a suite name of their own, since TEST_F names the
// suite after the fixture.
struct BooksTour : Tour {};

TEST_F(BooksTour, CashBook) {
    open("CASHBOOK");
    shot("books-cash-range");
    // Two bare returns pass the from and to dates as the screen offers them.
    type("\n\n");
    shot("books-cash-detail");
    press("F6");
    shot("books-cash-days");
    // Esc leaves the view opened by the key before, so that F7 reaches the book itself.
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
    // Must run while the preview is still open, hence before the Esc below.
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
    // Only the first date is typed, as day and month; the second stays as offered.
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
    // The order by name keeps the choice the same from run to run; a row whose hidden is NULL is
    // passed over too.
    const int party = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '32' AND hidden <> 'Y' ORDER BY ledname LIMIT 1");
    // cname takes two forms: a plain name, or a space and the ledger code padded to six digits, so
    // code 42 becomes " 000042".
    session.db().exec(
        "INSERT INTO jcard (jcid, cname, del_date, jdate, jcno, lab_blno, is_gst, gst, rounded) VALUES "
        "(901, 'MOHAN', '2026-12-15', '20261214', 1, 'L/1', 'Y', 18, 'N'), "
        "(902, ?, '2026-12-15', '20261214', 2, 'L/2', 'Y', 18, 'Y')",
        {" " + QString::number(party).rightJustified(6, '0')});
    // amt includes both taxes: 118 is 100 + 9 + 9, and 236 is 200 + 18 + 18.
    session.db().exec("INSERT INTO jcard_det (jcid, amt, tax_amt, cgst_amt, discount, ttype) VALUES "
                      "(901, 118, 9, 9, 10, 'B'), (902, 236, 18, 18, 10, 'B')");
    open("TRANS_RPT");
    // The period is the delivery day alone, a day after the cards' jdate.
    type("151226\n151226\n");
    press("Alt+R");
    press("End");
    shot("books-day-book-labour-bills");
}

} // namespace

namespace {

/// A Sunday that the sample's till has nothing on: vouchers of several party lines and of cash and bank
/// lines, each register listing only what the till took or paid, detail, by party and printed.
TEST_F(BooksTour, RegistersOfVouchersOfCashAndBankLines) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int cash = books.control_account("cash_ac");
    const int bank = books.bank("CITY CO-OPERATIVE BANK LTD");
    const int asha = books.customer("ASHA MEDICAL AND GENERAL STORES");
    const int bela = books.customer("BELA CHEMISTS AND DRUGGISTS");
    const int veda = books.supplier("VEDA PHARMACEUTICAL DISTRIBUTORS");
    const int zeta = books.supplier("ZETA SURGICALS");
    // With finyr1 in 2027 this is 12 April 2026, a Sunday; another year may lose the weekday.
    const QDate day(session.year().settings.inf.finyr1.year() - 1, 4, 12);
    // Each voucher balances. The receipts total 2,100, of which the till takes 300 + 100 + 600 =
    // 1,000; the payments total 1,800, of which it pays 300 + 1,000 = 1,300.
    books.voucher(day, samples::Nature::Receipt).debit(cash, 300).debit(bank, 700).credit(asha, 1000).save();
    books.voucher(day, samples::Nature::Receipt).debit(bank, 400).debit(cash, 100).credit(bela, 500).save();
    books.voucher(day, samples::Nature::Receipt).debit(cash, 600).credit(asha, 200).credit(bela, 400).save();
    books.voucher(day, samples::Nature::Payment).debit(veda, 800).credit(bank, 500).credit(cash, 300).save();
    books.voucher(day, samples::Nature::Payment).debit(veda, 300).debit(zeta, 700).credit(cash, 1000).save();
    for (const auto& [screen, stem, name] :
         {std::tuple{"CASH_RCVD_REG", QString("CASHRCVDSTMT"), QString("books-cash-received-vouchers")},
          {"CASH_PAID_REG", QString("CASHPAIDSTMT"), QString("books-cash-paid-vouchers")}}) {
        open(screen);
        press("F2");
        type(day.toString("ddMMyy") + "\n" + day.toString("ddMMyy") + "\n");
        shot(name);
        press("Ctrl+P");
        save_previewed(name + "-print");
        press("Esc");
        // The paid register sends its party summary alone to a workbook.
        if (stem == "CASHRCVDSTMT")
            keep_written_workbook(stem, name, "cmdExcel");
        press("F3");
        shot(name + "-parties");
        press("Ctrl+P");
        save_previewed(name + "-parties-print");
        press("Esc");
        // Same stem as the detail workbook of the received register, so the kept name must differ.
        keep_written_workbook(stem, name + "-parties", "cmdExcel");
        press("Alt+X");
    }
}

} // namespace

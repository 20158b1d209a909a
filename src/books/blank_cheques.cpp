/*
 * Lists the year's payments whose amount is zero, with the names of payee and paying account from
 * two joins on the same ledger table.
 */
#include "books/blank_cheques.h"

#include "db/connection.h"

namespace books {

DB_ROW(BlankCheque, ledname, paidby, dd_no, date, cheque, amount, commission, paid_to, d_rec_no)

std::vector<BlankCheque> blank_cheques(const Year& year) {
    // BETWEEN includes both ends, so payments on the period's first and last days are listed.
    const Period whole = year.settings.period();
    return year.db.all<BlankCheque>(
        "SELECT t.ledname, b.ledname AS paidby, d.dd_no, d.date, d.cheque, d.amount, d.commission, d.paid_to, "
        "d.d_rec_no FROM draft d JOIN led_dbf t ON t.ledcode = d.paid_to JOIN led_dbf b ON b.ledcode = d.paid_by "
        "WHERE d.dd_nature = 'O' AND d.amount = 0 AND d.date BETWEEN ? AND ? ORDER BY d.paid_to, d.date, d.d_rec_no",
        {whole.from, whole.to});
}

} // namespace books

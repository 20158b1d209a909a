#include "posting/journal_book.h"
#include "posting/posted_books.h"

namespace posting {
namespace {

class JournalBooks : public PostedBooks {
protected:
    /// Each row as "serial date text debit credit", a remark row as "serial (text) key".
    QStringList lines(Period period = {}) {
        QStringList lines;
        for (const CashRow& row : journal_book(company.year(), period)) {
            QString line = QString::number(row.sno) + ' ' + row.date.toString("dd/MM") + ' ' + row.particular;
            if (row.yes_rem)
                line += " @" + row.src_rec;
            else
                line += ' ' + row.db_amt.text() + ' ' + row.cr_amt.text();
            lines << line;
        }
        return lines;
    }
};

TEST_F(JournalBooks, EachVoucherIsAnEntryWithItsRemarksAndNarration) {
    const int rent = books.expense("Rent");
    const int tea = books.expense("Tea");
    const auto rent_voucher = books.voucher("2025-05-02")
                                  .debit(rent, 300)
                                  .set_line("remark", "  May   rent ")
                                  .credit(asha, 300)
                                  .narration("Rent set off\nagainst dues")
                                  .save();
    const auto first = books.voucher("2025-04-20").debit(tea, 40).credit(veda, 40).save();
    books.voucher("2025-04-21", samples::Nature::Payment).debit(tea, 9).credit(cash, 9).save();

    const QString rent_line = "V" + QString::number(rent_voucher.lines[0]);
    const QString dues_line = "V" + QString::number(rent_voucher.lines[1]);
    EXPECT_EQ(lines(), (QStringList{"1 20/04 Tea 40 0", "1 20/04 Veda 0 40", "2 02/05 Rent 300 0",
                                    "2 02/05 (May rent) @" + rent_line, "2 02/05 Asha 0 300",
                                    "2 02/05 (Rent set off against dues) @" + dues_line}));
    const auto rows = journal_book(company.year());
    EXPECT_TRUE(rows[0].show_date);
    EXPECT_EQ(rows[0].src_rec, "V" + QString::number(first.lines[0]));
    EXPECT_FALSE(rows[3].show_date);
    EXPECT_EQ(rows[3].date, day("2025-05-02"));

    EXPECT_EQ(lines(may),
              (QStringList{"1 02/05 Rent 300 0", "1 02/05 (May rent) @" + rent_line, "1 02/05 Asha 0 300",
                           "1 02/05 (Rent set off against dues) @" + dues_line}));
}

TEST_F(JournalBooks, ALineOfNoSideIsNoEntry) {
    // A line whose side is neither debit nor credit (another program may write one) reaches no account, so
    // the book shows the voucher's two lines of 300 alone (before: Veda's 50 stood as a credit).
    const int rent = books.expense("Rent");
    books.voucher("2025-05-02")
        .debit(rent, 300)
        .credit(asha, 300)
        .credit(veda, 50)
        .set_line("cr_dr", " ")
        .save();
    EXPECT_EQ(lines(), (QStringList{"1 02/05 Rent 300 0", "1 02/05 Asha 0 300"}));
}

TEST_F(JournalBooks, ALineOfAnAccountThatIsGoneStandsAsTheTills) {
    // A line that names no account is the till's, as the trial balance and the till's ledger post it, so the
    // book names the till (before: an empty name).
    const int gone = books.expense("Gone");
    books.voucher("2025-04-20").debit(gone, 5).credit(veda, 5).save();
    run("DELETE FROM led_dbf WHERE ledcode = ?", {gone});
    EXPECT_EQ(lines(), (QStringList{"1 20/04 CASH A/C 5 0", "1 20/04 Veda 0 5"}));
}

} // namespace
} // namespace posting

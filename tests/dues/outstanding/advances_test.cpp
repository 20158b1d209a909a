/*
 * Checks the list of money not yet set against bills, in three forms: the rows that
 * unadjusted_advances reads from the database, the workbook made for them, and the window that
 * shows them. Each test writes its own documents through the sample books, then changes some by
 * plain SQL to reach states such as cancelled or undated. The rows are compared as joined strings,
 * so one comparison covers their values, their order and their grouping by party.
 */
#include "dues/outstanding/advances.h"
#include "dues/outstanding/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace outstanding {
namespace {

struct Advances : WindowTest {
    Advances() { add_screens(screens); }

    /// Each row as "party|date|type|number|document|advance|key".
    QStringList shown() {
        QStringList lines;
        // An empty first field means show_name is false, as on a party's second and later rows, so
        // the strings also check where a party's group starts. An invalid date gives an empty
        // field too.
        for (const AdvanceRow& row : unadjusted_advances(company.db()))
            lines << QStringList{row.show_name ? row.ledname : "",
                                 row.date.isValid() ? row.date.toString("dd/MM/yy") : "",
                                 row.doc_type,
                                 row.doc_no,
                                 row.doc_amt.text(2),
                                 row.amount.text(2),
                                 row.document_key()}
                         .join('|');
        return lines;
    }

    // Must stay above the three accounts: members are initialised in the order of declaration, and
    // their initialisers call books.
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const int veda = books.supplier("Veda Labs");
    const int bank = books.bank("State Bank");
};

TEST_F(Advances, ListEachPartysUnadjustedAmountsWithTheirDocuments) {
    const auto bill = books.sale(asha, "2025-04-10").line("Zinc 20", 1, 100).save();
    // Of the 500, 100 settles the bill and 400 is left as the advance. The row shows the cheque's
    // own date, 18/04, not the receipt's, 20/04.
    const auto cheque = books.receipt(asha, "2025-04-20", 500)
                            .cheque(bank, "ABCDEFGHIJKL")
                            .set("dd_date", "20250418")
                            .settles(bill, 100)
                            .save();
    const auto cash = books.receipt(asha, "2025-04-05", 50).save();
    const auto cancelled = books.receipt(asha, "2025-04-06", 70).save();
    company.db().exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {cancelled.key});
    const auto payment = books.payment(veda, "2025-05-01", 300).cheque(bank, "4411").save();
    // An opening advance is dated by its due date, 15/03, not its bill date, 01/03, which puts it
    // before the payment of 01/05. It has no document to open, so its key is empty.
    const int opening = books.opening_bill(veda, "ADVANCE", "2025-03-01", 80, {{"due_date", "20250315"}}).key;
    books.insert("rct_det", {{"vrec_type", "O"}, {"v_rec_no", opening}, {"sorc_type", "A"}, {"amount", 80}});
    // A second split on account for the same cheque gets a row of its own: 5.00 beside 400.00,
    // both with the document's 500.00. Splits are neither added together nor taken off one
    // another.
    books.insert("rct_det",
                 {{"vrec_type", "D"}, {"v_rec_no", cheque.key}, {"sorc_type", "A"}, {"amount", 5}});

    // A cash receipt has no instrument date, and comes first; the cheque number is cut to ten.
    EXPECT_THAT(shown(),
                testing::ElementsAre(
                    "Asha Medicals||Cash Rcvd.||50.00|50.00|D" + QString::number(cash.key),
                    "|18/04/25|Cheque Rcvd.|ABCDEFGHIJ|500.00|400.00|D" + QString::number(cheque.key),
                    "|18/04/25|Cheque Rcvd.|ABCDEFGHIJ|500.00|5.00|D" + QString::number(cheque.key),
                    "Veda Labs|15/03/25|Op.Bal.||80.00|80.00|",
                    "|01/05/25|Cheque Issued|4411|300.00|300.00|D" + QString::number(payment.key)));
}

TEST_F(Advances, TheWorkbookNamesTheYearAndKeepsCourierWithoutAFontOfTheCompanys) {
    // No rows are passed: the title, heading, font and columns do not depend on there being any
    // advances.
    const platform::Workbook book = advances_workbook({}, session.context());
    EXPECT_EQ(book.title, "ADVANCE REPORT");
    ASSERT_EQ(book.headings.size(), 1U);
    const Period year = session.context().period();
    EXPECT_EQ(book.headings[0].text, QString("For %1 - %2").arg(year.from.year()).arg(year.to.year()));
    EXPECT_EQ(book.font, "Courier New");
    EXPECT_EQ(book.points, 10);
    QStringList titles;
    for (const platform::SheetColumn& column : book.columns)
        titles << column.title;
    EXPECT_EQ(titles,
              QStringList({"Name of The Party", "Date", "Doc.Type", "Doc.No.", "Doc.Amount", "Amount"}));
}

TEST_F(Advances, TheWindowCountsTheRowsAndOpensADocument) {
    const auto receipt = books.receipt(asha, "2025-04-05", 50).save();
    open("ADV_RPT");
    EXPECT_EQ(text_of("lblCount"), "Total :1 Records");
    press("Return");
    ASSERT_EQ(unbuilt.size(), 1U);
    // Return passes on the stored key of the row's document, not its printed number or its place
    // in the list.
    EXPECT_EQ(unbuilt[0].argument(0).number(), receipt.key);
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

/// Among many parties, a receipt paid into a party's account stands whole on that account, as the ledger
/// posts it, found among the drafts that the list has read for its splits; a cancelled one and one of no date
/// do not.
TEST_F(Advances, AmongManyPartiesAReceiptPaidIntoAPartysAccountStandsOnIt) {
    for (int party = 1; party <= 101; ++party)
        books.customer("Party " + QString::number(party));
    const auto bill = books.sale(asha, "2025-04-10").line("Zinc 20", 1, 100).save();
    // Settled in full, 100 - 100 = 0, so this receipt must add no row to Asha's.
    books.receipt(asha, "2025-04-12", 100).settles(bill, 100).save();
    const auto into = books.receipt(veda, "2025-04-20", 250).save();
    const auto cancelled = books.receipt(veda, "2025-04-21", 70).save();
    const auto undated = books.receipt(veda, "2025-04-22", 30).save();
    // All three receipts were taken from Veda and now name Asha in paid_to. The cancel mark and
    // the empty date set below are then what should keep two of them off her account.
    company.db().exec("UPDATE draft SET paid_to = ? WHERE d_rec_no IN (?)",
                      {asha, db::list(std::vector<int>{into.key, cancelled.key, undated.key})});
    company.db().exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {cancelled.key});
    company.db().exec("UPDATE draft SET date = '' WHERE d_rec_no = ?", {undated.key});

    QStringList ashas;
    for (const AdvanceRow& row : unadjusted_advances(company.db()))
        if (row.ledcode == asha)
            ashas << row.doc_type + "|" + row.amount.text(2) + "|" + row.document_key();
    // An exact match: the 250 stands whole under Asha although the receipt was saved for Veda, and
    // neither the 70 nor the 30 appears.
    EXPECT_THAT(ashas, testing::ElementsAre("Cash Rcvd.|250.00|D" + QString::number(into.key)));
}

} // namespace
} // namespace outstanding

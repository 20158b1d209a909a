/*
 * Checks the list of blank cheques, first for which payments it shows and in what order, then for
 * how the keyboard reaches its exit button. The fixture registers the screens and creates two
 * suppliers and a bank, and each test opens the list by its code and reads it through the window
 * helpers.
 */
#include "books/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace {

using testing::ElementsAre;

struct BlankChequeList : WindowTest {
    BlankChequeList() { books::add_screens(screens); }

    // Must stay above the codes below, because members are initialised in order of declaration and
    // their initialisers call it.
    samples::Books books{company.db()};
    const int zeta = books.supplier("Zeta");
    const int veda = books.supplier("Veda"); // a later code than Zeta's
    const int bank = books.bank("Zenith Bank");
};

TEST_F(BlankChequeList, ListsTheYearsPaymentsWithoutAmountByPayeeCodeAndDate) {
    // Saved with the later date first, so that the expected order cannot come from the order of
    // entry.
    books.payment(veda, "2025-06-01", 0).cheque(bank, "103").save();
    books.payment(veda, "2025-05-01", 0).cheque(bank, "102").save();
    // A cancelled payment still belongs in the list. The next three do not: one has an amount, one
    // is a receipt, one is dated after the year's end.
    books.cancel(books.payment(zeta, "2025-07-01", 0).cheque(bank, "104").save());
    books.payment(zeta, "2025-07-02", 10).cheque(bank, "105").save();
    books.receipt(zeta, "2025-07-03", 0).cheque(bank, "106").save();
    books.payment(zeta, "2026-04-01", 0).cheque(bank, "107").save();
    const int gone = books.supplier("Gone");
    books.payment(gone, "2025-07-04", 0).cheque(bank, "108").save();
    // With the payee's ledger row gone, cheque 108 must drop out of the list.
    company.db().exec("DELETE FROM led_dbf WHERE ledcode = ?", {gone});

    open("BLANK_CHQ_REPORT");
    // Zeta comes first by code, although Veda would by name and has the earlier date.
    EXPECT_THAT(lines_of("grdDraft"),
                ElementsAre("Zeta|Zenith Bank|01/07/25|104", "Veda|Zenith Bank|01/05/25|102",
                            "Veda|Zenith Bank|01/06/25|103"));
    EXPECT_EQ(find<ui::GridView>("grdDraft").current_line(), 0);
}

TEST_F(BlankChequeList, EscAndTabLeadToTheExitWithoutClosing) {
    open("BLANK_CHQ_REPORT");
    // Opened twice, so that closing one list can be told from closing both.
    open("BLANK_CHQ_REPORT");
    press("Esc");
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(focused(), "cmdExit");
    press("Shift+Tab Tab");
    EXPECT_EQ(focused(), "cmdExit");
    press("Enter");
    ASSERT_NE(window(), nullptr); // the first list is still open
    press("Tab Enter");
    EXPECT_EQ(window(), nullptr);
}

} // namespace

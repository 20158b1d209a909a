#include "books/ui/screens.h"
#include "framework/grid_measures.h"
#include "framework/grid_view.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace {

/// Asha pays 1,250 in cash on a bill of 10 April, and Veda is paid 640 in cash on a purchase of that day.
struct RegisterTotal : WindowTest {
    RegisterTotal() {
        books::add_screens(screens);
        books.sale(books.customer("Asha"), "2025-04-10").line("Zinc", 1, 1250).cash(1250).save();
        books.purchase(books.supplier("Veda"), "2025-04-10").line("Zinc", 1, 1000).cash(640).save();
    }

    /// Where the period's total ends across the screen, and where the figures of the cash column, the last
    /// of the grid in view, end.
    std::pair<int, int> total_and_cash_column() {
        settle();
        const auto& grid = find<ui::GridView>("grdCashRec");
        const QRect box = grid.cell_rect(0, grid.column_count() - 1);
        const QWidget& total = find<QWidget>("LBLDRBAL");
        return {total.mapToGlobal(QPoint(0, 0)).x() + total.width(),
                grid.viewport()->mapToGlobal(box.topLeft()).x() + box.width() - ui::cell_padding};
    }

    samples::Books books{company.db()};
};

/// The period's total stands under the cash column of every view of the received register: the date-wise
/// lines, the party summary and the date summary, whose columns stand elsewhere.
TEST_F(RegisterTotal, TheReceivedTotalStandsUnderTheCashColumnOfTheViewShown) {
    open("CASH_RCVD_REG");
    EXPECT_EQ(text_of("LBLDRBAL"), "1,250.00");
    const auto [total, column] = total_and_cash_column();
    EXPECT_EQ(total, column);
    press("F3");
    EXPECT_THAT(lines_of("grdCashRec"), testing::ElementsAre("Asha|||1,250.00"));
    const auto [party_total, party_column] = total_and_cash_column();
    EXPECT_EQ(party_total, party_column);
    press("F5");
    EXPECT_EQ(lines_of("grdCashRec").size(), 1);
    const auto [day_total, day_column] = total_and_cash_column();
    EXPECT_EQ(day_total, day_column);
    press("Esc");
    const auto [back_total, back_column] = total_and_cash_column();
    EXPECT_EQ(back_total, back_column);
}

/// So too the paid register's, in its date-wise lines and its party summary.
TEST_F(RegisterTotal, ThePaidTotalStandsUnderTheCashColumnOfTheViewShown) {
    open("CASH_PAID_REG");
    EXPECT_EQ(text_of("LBLDRBAL"), "640.00");
    const auto [total, column] = total_and_cash_column();
    EXPECT_EQ(total, column);
    press("F3");
    EXPECT_THAT(lines_of("grdCashRec"), testing::ElementsAre("Veda|||640.00"));
    const auto [party_total, party_column] = total_and_cash_column();
    EXPECT_EQ(party_total, party_column);
}

} // namespace

#include "session/year.h"
#include "stock/rebuild/allocation.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace stock {
namespace {

/// "1:10 2:5 +3": the keys and quantities drawn, and what found no stock.
QString allocated(int method, const OutgoingLine& line, std::vector<OpenBatch>& batches, int godowns = 2) {
    YearSettings settings;
    settings.ac.stk_ded_mth = method;
    settings.ask.ask_mrp = 'Y';
    std::vector<OpenBatch*> open;
    for (OpenBatch& batch : batches)
        open.push_back(&batch);
    const Allocation allocation = Allocator(settings, godowns).allocate(line, open);
    QStringList parts;
    for (const Share& share : allocation.shares)
        parts << QString("%1:%2").arg(share.batch->p_rec_no).arg(share.quantity.text());
    if (allocation.unmet != 0)
        parts << "+" + allocation.unmet.text();
    return parts.join(' ');
}

TEST(Allocation, EachMethodLoosensItsMatchInItsOwnOrder) {
    const QDate april = day("2025-04-01");
    const std::vector<OpenBatch> shelf{
        {1, april, "B5", 40, 20, 2, 1, 1, 1},             // another godown
        {2, april, "B5", 40, 20, 1, 1, 1, 1},             // only the godown
        {3, april, "B5", 50, 20, 1, 1, 1, 1},             // the MRP
        {4, april, "B7", 40, 20, 1, 1, 1, 1},             // the batch number
        {5, april, "B5", 50, 30, 1, 1, 1, 1},             // MRP and rate
        {6, april, "B7", 50.001_d, 20, 1, 1, 1, 1},       // batch number and the rounded MRP
        {7, april, "B7", 50, 30, 1, 1, 1, 1},             // everything
        {8, day("2025-06-01"), "B7", 50, 30, 1, 1, 1, 1}, // everything, but received later
    };
    const OutgoingLine line{
        .date = day("2025-05-10"), .s_qnt = 9, .batch = "B7", .mrp = 50, .rate = 30, .godown_no = 1};
    const std::pair<int, const char*> cases[] = {
        {-1, "7 6 8 +6"},          {0, "7 5 8 2 3 4 6 1 +1"}, {1, "7 6 5 4 3 8 2 1 +1"},
        {2, "7 6 3 5 4 8 2 1 +1"}, {3, "4 6 7 3 5 8 2 1 +1"}, {4, "3 5 7 8 2 4 6 1 +1"},
        {5, "2 3 4 5 6 7 8 1 +1"}, {6, "1 2 3 4 5 6 7 8 +1"}, {9, "2 3 4 5 6 7 8 1 +1"},
    };
    for (const auto& [method, order] : cases) {
        auto batches = shelf;
        EXPECT_EQ(allocated(method, line, batches).remove(":1"), order) << method;
    }

    auto batches = shelf;
    EXPECT_EQ(allocated(5, line, batches, 1).remove(":1"), "1 2 3 4 5 6 7 8 +1") << "one godown in use";
    OutgoingLine broken_up = line;
    broken_up.sale_type = SaleType::BreakUp;
    broken_up.own_batch = 3;
    EXPECT_EQ(allocated(-1, broken_up, batches = shelf).remove(":1"), "1 2 4 5 6 7 8 +2");
}

TEST(Allocation, DifferentBoxesCompareInPacks) {
    const struct {
        bool retail;
        int batch_box, quantity;
        const char *drawn, *left;
    } cases[] = {
        {true, 10, 15, "1:15", "0.5 5"},  {true, 10, 25, "1:20 +5", "0 0"}, {false, 10, 1, "1:1", "1 10"},
        {false, 4, 15, "1:2 +13", "0 0"}, {true, 4, 15, "1:15", "0.5 2"},   {true, 4, 25, "1:20 +5", "0 0"},
    };
    // A batch loses what is drawn on it as the draw's trigger takes it. Its loose units are of its own box:
    // 2 packs of a line of box 10 take 8 units of a batch of box 4, so that it is left at nothing either way.
    for (const auto& test : cases) {
        std::vector<OpenBatch> batches{
            {.p_rec_no = 1, .boxsize = test.batch_box, .stock = 2, .stock1 = 2 * test.batch_box}};
        EXPECT_EQ(allocated(6, {.s_qnt = test.quantity, .retail = test.retail, .boxsize = 10}, batches),
                  test.drawn);
        EXPECT_EQ(batches[0].stock.text() + ' ' + batches[0].stock1.text(), test.left) << test.drawn;
    }

    // Between different boxes only the packs count, whatever the loose units say.
    for (const auto& [stock, stock1, drawn] : {std::tuple(2, 0, "1:5"), {0, 8, "+5"}}) {
        std::vector<OpenBatch> batches{{.p_rec_no = 1, .boxsize = 4, .stock = stock, .stock1 = stock1}};
        EXPECT_EQ(allocated(6, {.s_qnt = 5, .retail = true, .boxsize = 10}, batches), drawn) << stock;
    }
}

// 1, 1 and 4 loose units of 6 take 0.167, 0.167 and 0.667 packs from a batch of 3, which is left with 1.999
// packs and 12 units. A line of 2 packs gets the 2 that the units make, and leaves the packs a thousandth
// below nothing; packs a tenth below their units are not a rounding, and only the packs count.
TEST(Allocation, PacksGetWhatTheLooseUnitsShowWhereOnlyRoundingPartsThem) {
    const struct {
        Decimal stock;
        const char *drawn, *left;
    } cases[] = {{1.999_d, "1:2", "-0.001 0"}, {1.9_d, "1:1.9 +0.1", "0 0.6"}};
    for (const auto& test : cases) {
        std::vector<OpenBatch> batches{{.p_rec_no = 1, .boxsize = 6, .stock = test.stock, .stock1 = 12}};
        EXPECT_EQ(allocated(6, {.s_qnt = 2, .boxsize = 6}, batches), test.drawn);
        EXPECT_EQ(batches[0].stock.text() + ' ' + batches[0].stock1.text(), test.left) << test.drawn;
    }
}

// 6 packs and 2 loose units of 12 are 6.1667 packs, which a draw written with two places, or three for goods
// sold by the gram, cannot hold: it takes 6.16 or 6.166 and leaves the rest in the batch, where no later
// line of packs finds a draw's worth.
TEST(Allocation, ADrawIsNeverLargerThanWhatItsBatchHolds) {
    const struct {
        int places;
        const char *drawn, *left;
    } cases[] = {{2, "1:6.16 +3.84", "0.0067 0.08"}, {3, "1:6.166 +3.834", "0.0007 0.008"}};
    for (const auto& test : cases) {
        std::vector<OpenBatch> batches{{.p_rec_no = 1, .boxsize = 12, .stock = 6.1667_d, .stock1 = 74}};
        const OutgoingLine line{.s_qnt = 10, .boxsize = 12, .draw_places = test.places};
        EXPECT_EQ(allocated(6, line, batches), test.drawn);
        EXPECT_EQ(batches[0].stock.text() + ' ' + batches[0].stock1.text(), test.left) << test.places;
        EXPECT_EQ(allocated(6, line, batches), "+10") << test.places;
    }
}

// A batch of box 12 left with 0.0017 packs and 0.016 units can give 0.0102 units of box 6 by its packs, but
// 0.01 of them take 0.00167 packs, 0.002 at three places: more than it holds. With two places it gives
// nothing; with three it gives 0.008 units (0.00133 packs, 0.001), which leaves 0.0007 packs and no units.
TEST(Allocation, LooseUnitsOfAnotherBoxTakeNoMorePacksThanTheBatchHolds) {
    const struct {
        int places;
        const char *drawn, *left;
    } cases[] = {{2, "+0.01", "0.0017 0.016"}, {3, "1:0.008 +0.002", "0.0007 0"}};
    for (const auto& test : cases) {
        std::vector<OpenBatch> batches{{.p_rec_no = 1, .boxsize = 12, .stock = 0.0017_d, .stock1 = 0.016_d}};
        const OutgoingLine line{.s_qnt = 0.01_d, .retail = true, .boxsize = 6, .draw_places = test.places};
        EXPECT_EQ(allocated(6, line, batches), test.drawn) << test.places;
        EXPECT_EQ(batches[0].stock.text() + ' ' + batches[0].stock1.text(), test.left) << test.places;
    }
}

} // namespace
} // namespace stock

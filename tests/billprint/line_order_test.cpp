/*
 * Checks how sale and note lines are put in printing order. The tests build lines whose keys
 * clash, ask for an order and compare the answer, a list of indexes into the input vector. Where
 * the chosen keys tie, the number held in the row decides.
 */
#include "billprint/engine/line_order.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using ::testing::ElementsAre;

Placed<rows::COrder1> sale_line(int porder, const char* item, const char* group, const char* main_group,
                                int second) {
    Placed<rows::COrder1> line;
    line.row.porder = porder;
    line.place = {item, group, main_group, second};
    return line;
}

TEST(LineOrder, SaleLinesFollowTheFormatsOrder) {
    const std::vector lines{
        sale_line(3, "zinc", "Syrups", "Liquids", 2), sale_line(1, "Zinc", "Tablets", "Solids", 1),
        sale_line(2, "Iron", "Syrups", "Liquids", 2), sale_line(10, "Iron  ", "Tablets", "Solids", 1)};
    // porder compares as a number: 10 comes last here, whereas as text it would stand before 2.
    EXPECT_THAT(sale_line_order(lines, item_order_of(0)), ElementsAre(1, 2, 0, 3));
    EXPECT_EQ(item_order_of(9), ItemOrder::Entered);
    // Capitals come before small letters, and trailing blanks do not count, so equal names keep their order.
    EXPECT_THAT(sale_line_order(lines, ItemOrder::Item), ElementsAre(2, 3, 1, 0));
    EXPECT_THAT(sale_line_order(lines, ItemOrder::GroupItem), ElementsAre(2, 0, 3, 1));
    EXPECT_THAT(sale_line_order(lines, ItemOrder::MainGroupItem), ElementsAre(2, 0, 3, 1));
    EXPECT_THAT(sale_line_order(lines, ItemOrder::SecondGroup), ElementsAre(1, 3, 2, 0));
}

TEST(LineOrder, NoteLinesKeepTheirKeysBeyondTheNamedOrders) {
    std::vector<Placed<rows::Return2>> lines(3);
    lines[0].row.rt_rec_no = 30;
    lines[0].place.item_name = "Alpha";
    lines[1].row.rt_rec_no = 10;
    lines[1].place.item_name = "Beta";
    lines[2].row.rt_rec_no = 20;
    lines[2].place.item_name = "Alpha";
    EXPECT_THAT(note_line_order(lines, ItemOrder::SecondGroup), ElementsAre(1, 2, 0));
    // The two Alphas go by rt_rec_no, 20 before 30, not by their places in the vector.
    EXPECT_THAT(note_line_order(lines, ItemOrder::Item), ElementsAre(2, 0, 1));
}

} // namespace
} // namespace billprint

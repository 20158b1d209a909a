#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/vehicle_details.h"
#include "billprint/format_rows.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using ::testing::ElementsAre;

// With print_zero at 'Y' a detail can print its caption even when it has no value.
format::Row detail_row(const QString& name, int order, const QString& caption = {}, char zero = ' ') {
    auto row = RowBuilder('U', name, order).printed().text(caption);
    row.row.print_zero = zero;
    return row;
}

std::vector<QString> print(PrintContext& context, std::vector<format::Row> rows,
                           const VehicleRemarks& remarks, bool is_return = false) {
    context.frame.is_preview = true;
    rows.push_back(RowBuilder('M', "SNO", 1).column(3).separators('|', '|'));
    rows.push_back(RowBuilder('M', "ITEM_NAME", 2).column(30).separators(' ', '|'));
    rows.push_back(RowBuilder('M', "QUANTITY", 3).column(5).picture("99999"));
    context.form = format::Format("F", std::move(rows));
    build_item_columns(context);
    VehicleDetails store;
    store.remarks[11] = remarks;
    veh_prn(context, store, 11, is_return, {.quantity = 1});
    std::vector<QString> texts;
    for (const auto& line : context.tprn1.lines())
        texts.push_back(line.line.text().trimmed());
    return texts;
}

// Positions count from 1, hence the - 1. Each value overwrites as many blanks as it has letters,
// so the text keeps its length and later fields stay in place.
QString stored(std::initializer_list<std::pair<int, QString>> fields, int length) {
    QString text(length, ' ');
    for (const auto& [from, value] : fields)
        text.replace(from - 1, value.size(), value);
    return text;
}

// An empty caption gives way to a built-in one, as in "Chasis No.:", while "Engine :" is used as
// given. The coupon has no value and prints because of its 'Y'; the coil, equally empty, does not.
TEST(VehicleDetails, DetailsPrintInTheOrderOfTheirRowsAndTheSaleWinsForColour) {
    PrintContext context;
    const VehicleRemarks remarks{.purchase_first = stored({{1, "ENG123"}, {26, "CH456"}, {71, "RED"}}, 110),
                                 .purchase_second = stored({{1, "K9"}}, 55),
                                 .sale = stored({{21, "BLUE"}}, 75)};
    const auto lines =
        print(context,
              {detail_row("CHASIS_NO", 1), detail_row("ENGINE_NO", 2, "Engine :"), detail_row("COLOUR", 3),
               detail_row("KEY_NO", 4, "", 'Y'), detail_row("COUPON", 5, "", 'Y'), detail_row("COIL", 6)},
              remarks);
    EXPECT_THAT(lines, ElementsAre("|    Chasis No.: CH456", "|    Engine : ENG123", "|    Colour: BLUE",
                                   "|    Key No.: K9", "|    Free Coupon:"));

    // A fresh context keeps the first lines out. For a return the purchase's RED is used, and the
    // empty coupon is left out despite its 'Y'.
    PrintContext returned;
    EXPECT_THAT(print(returned, {detail_row("COLOUR", 1), detail_row("COUPON", 2, "", 'Y')}, remarks, true),
                ElementsAre("|    Colour: RED"));
}

// The item still takes up one line with its column rule, and that line is counted.
TEST(VehicleDetails, AVehicleWithNothingToShowGetsOneEmptyLine) {
    PrintContext context;
    EXPECT_THAT(print(context, {}, {}), ElementsAre("|"));
    EXPECT_EQ(context.copy.mline_printed, 1);
}

TEST(VehicleDetails, RemarksAreReadOnceThroughTheBatchesOfTheLines) {
    TestCompany company;
    auto& db = company.db();
    // The table is emptied first so that the one row added below is the only one other_rows can
    // hold.
    db.exec("DELETE FROM bil_form");
    // These rows link a sale or return line to its purchase batch: 11 leads to 501 and 12 to 502.
    // The purchase remarks are stored under the batch's number, the sale's own under the line's.
    db.exec(
        "INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', 11, 501, 1), ('R', 12, 502, 1)");
    db.exec(
        "INSERT INTO narration (ent_type, s_no, narration) VALUES ('P3', 501, 'ENGINE'), ('P4', 501, 'KEY'), "
        "('SV', 11, 'BATTERY'), ('P3', 502, 'OTHER')");
    db.exec("INSERT INTO bil_form (for_name, fld_name, print_it) VALUES ('Other', 'ENGINE_NO', 'Y')");
    const auto store = read_vehicle_details(db, {11}, false);
    EXPECT_EQ(store.remarks.at(11).purchase_first, "ENGINE");
    EXPECT_EQ(store.remarks.at(11).purchase_second, "KEY");
    EXPECT_EQ(store.remarks.at(11).sale, "BATTERY");
    ASSERT_EQ(store.other_rows.size(), 1u);
    EXPECT_EQ(read_vehicle_details(db, {12}, true).remarks.at(12).purchase_first, "OTHER");
}

} // namespace
} // namespace billprint

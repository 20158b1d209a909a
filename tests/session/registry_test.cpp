/*
 * Checks how open windows are numbered, captioned, found and mirrored into files. A window counts
 * as open while the handle that add returned is held, so the tests close one by resetting its
 * handle.
 */
#include "session/registry.h"

#include "platform/dbf.h"
#include "support/test_server.h"

#include <gtest/gtest.h>

namespace {

TEST(Registry, NumbersGoOnFromTheHighestOpenWindowOfEitherKind) {
    Registry registry;
    auto party = registry.add(WindowKind::entry, "PARTY", "FRMACHEAD");
    auto ledger = registry.add(WindowKind::report, "A/C LEDGER", "frmAcc_Ledger");
    auto item = registry.add(WindowKind::entry, "Item Entry ", "FRMitem");

    // The handle is reset before the new add, as a plain assignment would register the new window
    // while the old one was still open. With 1 and 2 left open, the item gets 3 again, not 4.
    item.reset();
    item = registry.add(WindowKind::entry, "Item Entry ", "FRMitem");
    EXPECT_EQ(item->form_name(), "FRMitem3");

    // Windows 1 and 3 stay open, so the gap at 2 is not filled and the new ledger becomes 4.
    ledger.reset();
    ledger = registry.add(WindowKind::report, "A/C LEDGER", "frmAcc_Ledger");
    EXPECT_EQ(ledger->bar_caption(), "R-A/C LEDGER- 4");
    item->set_editing(true);
    EXPECT_EQ(item->bar_caption(), "E-Item Entry EDIT - 3");
    EXPECT_EQ(registry.find_window("FRMACC_LEDGER4"), ledger.get());
}

TEST(Registry, TrailingBlanksOfASearchedNameCount) {
    Registry registry;
    const auto sale_return = registry.add(WindowKind::entry, "Sales Return", "frmSales_ret");
    // "SALE" alone matches the start of "Sales Return" in any case, but with its blanks it does
    // not.
    EXPECT_EQ(registry.find(WindowKind::entry, "SALE   "), nullptr);
    EXPECT_EQ(registry.find(WindowKind::entry, "SALE"), sale_return.get());
    EXPECT_EQ(registry.find(WindowKind::report, "SALE"), nullptr);

    const auto sale = registry.add(WindowKind::entry, "Sale", "FRMSALES");
    // The title "Sale" has no blanks of its own and is still found by the padded name.
    EXPECT_EQ(registry.find(WindowKind::entry, "SALE   "), sale.get());
}

TEST(Registry, TheFilesMirrorTheOpenWindows) {
    const QString folder = scratch_folder();
    Registry registry;
    registry.mirror_in(folder);

    auto book = registry.add(WindowKind::report, "CASHBOOK", "FRMCASHBOOK");
    const platform::DbfRow row{
        {"SES_NO", "1"}, {"XBAR", "1"}, {"PROG_NAME", "CASHBOOK"}, {"FORM_NAME", "FRMCASHBOOK1"}};
    EXPECT_EQ(platform::read_dbf(folder + "/REPORT1_VR.DBF").rows, std::vector{row});
    EXPECT_TRUE(platform::read_dbf(folder + "/PUR_ENT_VR.DBF").rows.empty());

    book.reset();
    EXPECT_TRUE(platform::read_dbf(folder + "/REPORT1_VR.DBF").rows.empty());
}

} // namespace

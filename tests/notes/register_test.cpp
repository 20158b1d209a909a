#include "notes/register/register.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using notes::returns_register::Criteria;
using notes::returns_register::Type;
using testing::ElementsAre;

class ReturnsRegister : public testing::Test {
protected:
    ReturnsRegister() {
        books.purchase_return(veda, "2025-05-10")
            .line("ZINC", 10, 50)
            .set("status", "1")
            .set("amount", 500)
            .save();
        books.purchase_return(veda, "2025-05-12")
            .line("ZINC", 4, 25)
            .set_line("prd_amt", "100.00")
            .line("BALM", 2, 100)
            .set_line("settled", "Y")
            .set("status", "2")
            .set("amount", 300)
            .set("ref_no", "PR/2")
            .save();
        books.damage_return(zeta, "2025-06-01").line("ZINC", 3, 30).free(1).set("amount", 90).save();
        books.damage_return(veda, "2025-06-02")
            .line("BALM", 1, 40)
            .set("status", "X")
            .set("amount", 40)
            .save();
        books.purchase_return(zeta, "2025-06-03")
            .line("ZINC", 1, 125000)
            .set("status", "3")
            .set("amount", 125000)
            .save();
        // A note and a sale return are no returns to a company.
        books.credit_note_from(veda, "2025-06-04", books.expense("RATE DIFFERENCE")).amount(70).save();
    }

    notes::returns_register::Register read(Type type, int ledcode = 0) {
        return notes::returns_register::read_register(company.year(),
                                                      Criteria{.type = type, .ledcode = ledcode});
    }

    /// Each row as "kind status amount".
    std::vector<QString> rows(Type type, int ledcode = 0) {
        std::vector<QString> shown;
        for (const auto& row : read(type, ledcode).rows)
            shown.push_back(row.prg_from + ' ' + row.status + ' ' + row.amount.text(2));
        return shown;
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int veda = books.supplier("VEDA LABS");
    const int zeta = books.supplier("ZETA PHARMA");
};

TEST_F(ReturnsRegister, EachTypeListsItsReturnsWithTheirTotals) {
    EXPECT_EQ(read(Type::All).total_label(), "Total : Records 5 Amount 1,25,930.00");
    EXPECT_THAT(rows(Type::Settled), ElementsAre("Pur.Ret. Settled 500.00"));
    EXPECT_THAT(rows(Type::Pending), ElementsAre("Breakage Pending 90.00", "Breakage Pending 40.00"))
        << "a cancelled return counts as pending";
    EXPECT_THAT(rows(Type::Partial), ElementsAre("Pur.Ret. Partial 100.00")) << "its unsettled line alone";
    EXPECT_EQ(read(Type::Partial).total_label(), "Total : Records 1 Amount 100.00");
    EXPECT_THAT(rows(Type::Received), ElementsAre("Pur.Ret. Received 125000.00"));
    EXPECT_EQ(read(Type::NotSettled).total_label(), "Total : Records 4 Amount 1,25,430.00");
}

TEST_F(ReturnsRegister, SumsTheItemsOfEachPartyAndNarrowsToOne) {
    const auto items = [&](Type type, int ledcode = 0) {
        std::vector<QString> shown;
        for (const auto& item : read(type, ledcode).items)
            shown.push_back(item.ledname + ' ' + item.item_name + ' ' + item.quantity.text());
        return shown;
    };
    EXPECT_THAT(items(Type::All), ElementsAre("VEDA LABS BALM 3", "VEDA LABS ZINC 14", "ZETA PHARMA ZINC 5"))
        << "a free pack counts where the line has no deal";
    EXPECT_THAT(items(Type::Partial), ElementsAre("VEDA LABS ZINC 4"));
    const auto one = read(Type::All, veda);
    EXPECT_TRUE(one.single_party);
    EXPECT_EQ(one.rows.size(), 3u);
    EXPECT_EQ(one.rows[1].ref_no, "PR/2");
    EXPECT_FALSE(read(Type::Received, veda).single_party);
}

} // namespace

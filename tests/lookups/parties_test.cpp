/*
 * Checks which accounts each kind of voucher may choose from, and what address, tax number, sales
 * figure and balance stand beside them. The fixture replaces the ledger with a few accounts of
 * different groups, one of them hidden and two with aliases. Tests change settings by SQL and read
 * the lists again, so a difference between two results comes from the setting or the arguments. An
 * alias is a row of its own, which is why Veda, whose alias equals her name, often appears twice.
 */
#include "lookup_books.h"
#include "lookups/parties.h"

namespace {

using namespace lookups;

struct Parties : LookupBooks {
    Parties() {
        db.exec("DELETE FROM led_dbf");
        // Asha has two different tax numbers and a leading blank in her address, so a test can
        // tell which number is shown and whether the text is trimmed.
        asha = books.customer("Asha", {{"ledalias", "Zed"},
                                       {"city_code", pune},
                                       {"address1", " 4 Mill Rd"},
                                       {"address2", "Camp"},
                                       {"gstin", "27GST"},
                                       {"tin_vat", "27TIN"},
                                       {"dl_type1", 'T'}});
        books.customer("Hidden", {{"hidden", 'Y'}, {"city_code", pune}});
        books.supplier("Veda", {{"ledalias", "Veda"}, {"address1", "Fort"}});
        books.account("Cash", "14");
        books.bank("Bank");
        books.salesman("Ravi", {{"address1", "Camp"}});
    }

    QString for_sale(SaleType type) {
        return listed(party_list(company.year(), type, day("2025-08-17")), &SaleParty::ledname);
    }
    void bill(const char* table, const char* date, int total) {
        // The total doubles as the order number, so two bills in one table need different totals.
        // Totals of 1, 20, 300 and 4000 also let a sum tell which bills were counted.
        books.insert(table, {{"ledcode", asha}, {"date", day(date)}, {"total", total}, {"order_no", total}});
    }

    // Members are set before the constructor's body runs, so the accounts made there can already
    // use this code; the books it comes from belong to the base and are built earlier still.
    const int pune = books.city("Pune");
    int asha = 0;
};

TEST_F(Parties, SaleTypeAndSettingChooseTheGroups) {
    db.exec("UPDATE ask_field SET sl_party_list = 0");
    EXPECT_EQ(for_sale(SaleType::Ordinary), "Asha|Cash|Zed");
    EXPECT_EQ(for_sale(SaleType::Retail), "  --Blank--|Asha|Cash|Zed");
    EXPECT_EQ(for_sale(SaleType::CashOnCredit), "Asha|Zed");
    db.exec("UPDATE ask_field SET sl_party_list = 1");
    // Setting 1 adds the suppliers, while this sale type still leaves Cash out.
    EXPECT_EQ(for_sale(SaleType::CashOnCredit), "Asha|Veda|Veda|Zed");
    EXPECT_EQ(for_sale(SaleType::ToSalesman), "Ravi");
}

TEST_F(Parties, AnAliasShowsItsPartysAddressAndSalesOnTheSideOfTheSetting) {
    bill("c_order", "2025-07-31", 1);
    bill("c_order", "2025-08-01", 20);
    bill("c_order", "2025-08-17", 300);
    bill("c_order", "2025-08-18", 4000);
    bill("bsales", "2025-08-01", 20);
    db.exec("UPDATE oth_setting SET gst_mode = 'Y'");
    db.exec("UPDATE ac_dbf SET show_sale = 'M1'");

    const auto parties =
        party_list(company.year(Side::B), SaleType::Ordinary, day("2025-08-17"), {.city_code = pune});
    ASSERT_EQ(listed(parties, &SaleParty::ledname), "Asha|Zed");
    // M1 counts from the first of the bill's month to the bill date: 20 + 300, without the bill of
    // 31 July and the one of the day after.
    EXPECT_EQ(parties[1].slval, 320);
    EXPECT_EQ(parties[1].fuladd, "4 Mill Rd,Camp, Pune");
    EXPECT_EQ(parties[1].tin_vat, "27GST");
    EXPECT_EQ(parties[1].dl_type1, "Patient");

    db.exec("UPDATE ac_dbf SET show_sale = 'M1B'");
    // With M1B the sum comes from bsales, which holds just the bill of 20.
    EXPECT_EQ(party_list(company.year(), SaleType::Ordinary, day("2025-08-17"), {"32"}).at(0).slval, 20);
    EXPECT_EQ(party_list(company.year(), SaleType::Ordinary, day("2025-08-17"), {"14"}).at(0).ledname,
              "Cash");
    EXPECT_EQ(party_list(company.year(), SaleType::ToSalesman, day("2025-08-17")).at(0).fuladd, "");
}

TEST(SaleValuePeriod, CountsBackInDaysMonthsOrQuarters) {
    // The current month or quarter counts as the first one, so M3 in February starts on 1
    // December. No period reaches back past 1 April, the start of the financial year: M3 on 10 May
    // would give 1 March and is held at 1 April. An empty setting gives the whole year so far.
    const std::array<const char*, 3> cases[]{
        {"D0", "2025-03-10", "2025-03-10"}, {"D7", "2025-03-10", "2025-03-03"},
        {"M1", "2024-08-17", "2024-08-01"}, {"M3B", "2025-02-10", "2024-12-01"},
        {"M3", "2024-05-10", "2024-04-01"}, {"Q1", "2025-02-20", "2025-01-01"},
        {"Q2", "2024-11-15", "2024-07-01"}, {"Q3", "2024-09-30", "2024-04-01"},
        {"Q3", "2025-03-31", "2024-07-01"}, {"", "2025-02-20", "2024-04-01"}};
    for (const auto& [setting, bill_date, from] : cases)
        EXPECT_EQ(sale_value_period(setting, day(bill_date)).from, day(from)) << setting << ' ' << bill_date;
}

TEST_F(Parties, PurchasesOfferSuppliersAndCashAndOnRequestBanksAndCustomers) {
    db.exec("UPDATE ask_field SET pur_party_list = 0");
    // The last argument brings in the banks; customers stay out until the setting is 1.
    EXPECT_EQ(listed(create_party_purch(company.year(), true, true), &PurchaseParty::ledname),
              "Bank|Cash|Veda|Veda");
    db.exec("UPDATE ask_field SET pur_party_list = 1");
    const auto parties = create_party_purch(company.year(), false);
    EXPECT_EQ(listed(parties, &PurchaseParty::ledname), "Asha|Cash|Veda|Veda|Zed")
        << "a hidden one is not offered";
    EXPECT_EQ(listed(parties, &PurchaseParty::fuladd), "4 Mill Rd, Pune||Fort|Fort|4 Mill Rd, Pune");
    EXPECT_EQ(parties[0].tax_no, "27TIN");
    EXPECT_EQ(parties[0].city_name, " Pune");
}

TEST_F(Parties, NewVouchersSeeVisibleAccountsAndSavedOnesAllOfTheBooks) {
    const auto offered = create_party_vch(db, {"org_group = ? OR org_group = ?", {"31", "32"}});
    EXPECT_EQ(listed(offered, &VoucherAccount::ledname), "Asha|Veda|Veda|Zed");
    EXPECT_EQ(offered[0].address, "4 Mill Rd,Pune");
    // Without a city, blanks follow the address in place of a comma and the city's name.
    EXPECT_EQ(offered[1].address, "Fort               ");
    // An empty condition is not the same as none: this one leaves out the hidden account and
    // repeats Veda for her alias, while the call without a condition shows Hidden, lists Veda once
    // and omits the salesman.
    EXPECT_EQ(listed(create_party_vch(db, {}), &VoucherAccount::ledname),
              "Asha|Bank|Cash|Ravi|Veda|Veda|Zed");
    EXPECT_EQ(listed(create_party_vch(db), &VoucherAccount::ledname), "Asha|Bank|Cash|Hidden|Veda|Zed");
}

TEST_F(Parties, ACardOrStockAccountHasNoAddressBesideItsCity) {
    const int bank = db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Bank'");
    // A card account keeps its bank's code in address1, and the stock account below keeps an
    // amount there. Neither may be shown as an address, so only their city appears.
    db.update("led_dbf", {{"city_code", pune}}, "ledcode = ?", {books.card("Card", bank)});
    books.account("Stock", "30", {{"address1", "       12.50"}, {"city_code", pune}});
    books.bank("Own Bank", {{"address1", "Camp Rd"}});
    db.exec("UPDATE ask_field SET pur_party_list = 0, odraft_prt_list = 0");

    const auto accounts = create_party_vch(db, {"org_group IN ('11', '30')"});
    EXPECT_EQ(listed(accounts, &VoucherAccount::ledname), "Bank|Card|Own Bank|Stock");
    EXPECT_EQ(listed(accounts, &VoucherAccount::address), "               |Pune|Camp Rd               |Pune");
    EXPECT_EQ(listed(accounts, &VoucherAccount::address1), "||Camp Rd|");

    const auto paid_thru = create_party_draft(company.year(), DraftList::PaidThru);
    EXPECT_EQ(listed(paid_thru, &DraftAccount::ledname), "Bank|Card|Cash|Own Bank");
    EXPECT_EQ(listed(paid_thru, &DraftAccount::address1), "|||Camp Rd");
    EXPECT_EQ(listed(create_party_purch(company.year(), false, true), &PurchaseParty::fuladd),
              "|Pune||Camp Rd|Fort|Fort");
}

TEST_F(Parties, TheBalanceNamesItsSide) {
    const struct {
        char side;
        // The balance is the opening, positive for D and negative for C, plus cldr less clcr: 50 -
        // 200 gives Cr.150.00. A zero balance reads Net Balance, unless a side is stored with an
        // opening of nothing, when that side is shown with 0.00.
        int opbal, cldr, clcr, backdues;
        const char* caption;
    } cases[]{{' ', 9, 500, 375, 125, "Db.125.00"},
              {'C', 200, 50, 0, -150, "Cr.150.00"},
              {'D', 100, 0, 300, -200, "Cr.200.00"},
              {' ', 0, 70, 70, 0, "Net Balance"},
              {'C', 80, 80, 0, 0, "Net Balance"},
              {'C', 0, 5, 5, 0, "Cr.0.00"},
              {'D', 0, 5, 5, 0, "Db.0.00"},
              {'D', 15000000, 0, 0, 15000000, "Db.1,50,00,000.00"},
              // A side in small letters is the side, as the server compares it; an opening of no side counts
              // nothing, and the rest of the balance still shows.
              {'d', 100, 0, 30, 70, "Db.70.00"},
              {'c', 100, 0, 30, -130, "Cr.130.00"},
              {'X', 500, 300, 100, 200, "Db.200.00"},
              {'X', 500, 0, 0, 0, "Net Balance"}};
    for (const auto& given : cases) {
        // All four figures are written anew, so nothing carries over from the case before.
        db.update(
            "led_dbf",
            {{"opbalnat", given.side}, {"opbal", given.opbal}, {"cldr", given.cldr}, {"clcr", given.clcr}},
            "ledcode = ?", {asha});
        EXPECT_EQ(current_balance(db, asha).caption, given.caption);
        EXPECT_EQ(current_balance(db, asha).backdues, given.backdues);
    }
    EXPECT_EQ(current_balance(db, 0).caption, "Net Balance");
}

} // namespace

/*
 * Checks the values a bill's header gets before printing: party, address, document number, dates,
 * titles, dues and makers. Each fixture test stores a document in a test company's books, loads it
 * again by its key and lets fill_header_values write into the engine's context, from which the
 * expectations read. The format rows passed along matter as well, since settings and printed
 * fields among them change what is filled. Two small helpers, for the clock and for joining a city
 * to an address line, are tested directly without books.
 */
#include "billprint/engine/header_fill.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;

// Holds one city and one customer that most tests bill to. The customer's city, composite type and
// 30 credit days come back as the city on the address line, the GSTIN title and the due date.
struct HeaderValues : fixtures::EngineTest {
    int pune = books.city("Pune");
    int asha = books.customer("Asha Medicals", {{"address1", "MG Road"},
                                                {"address2", "Near Temple"},
                                                {"city_code", pune},
                                                {"gstin", "27AAAPA1234A1Z5"},
                                                {"gstn_type", "C"},
                                                {"cr_days", 30}});

    // Shortcut for documents of the fixture's own year; a test that changes the company's row has
    // to use fill_in with a Year read afterwards.
    PrintContext& fill(Kind kind, int key, std::vector<format::Row> rows = {}) {
        return fill_in(year, kind, key, rows);
    }
    // Hands back the engine's context by reference, not a copy, so check its values before filling
    // it again for another document.
    PrintContext& fill_in(const Year& books_year, Kind kind, int key, std::vector<format::Row> rows = {}) {
        auto& context = engine.context();
        // The format is set before the values are filled because the filling looks at its rows,
        // for example for CITYWITHADDRESS or a printed MBACKDUES.
        context.form = format::Format("F", std::move(rows));
        // "DOC-9" is a number that no stored document has, so a test can tell when the printed
        // number comes from this argument rather than from the books.
        fill_header_values(context, load_document(books_year, kind, key, "DOC-9"),
                           {books_year, company.master(), values});
        return context;
    }
};

TEST(HeaderTimes, TwelveHourClock) {
    // Only hours past twelve are changed: 13 becomes 1, while 09 keeps its leading zero and 00
    // stays 00 with AM. Seconds are dropped.
    const std::pair<const char*, const char*> cases[] = {{"13:05:44", "1:05 PM"},
                                                         {"09:30", "09:30 AM"},
                                                         {"12:00", "12:00 PM"},
                                                         {"00:15", "00:15 AM"},
                                                         {"", ""}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(twelve_hour(stored), shown) << stored;
}

TEST(HeaderCities, ACityJoinsALineOnlyWhenBothFit) {
    // With a city of 20 letters the limit lies between 32 and 33: 32 + 2 for the comma and blank +
    // 20 gives 54, which fits, and 55 does not.
    QString fits(32, 'a'), too_long(33, 'a');
    const QString city(20, 'c');
    EXPECT_TRUE(join_city(fits, city));
    EXPECT_EQ(fits, QString(32, 'a') + ", " + city);
    EXPECT_FALSE(join_city(too_long, city));
    // A refused join must leave the line as it was, so the caller can go on using it.
    EXPECT_EQ(too_long, QString(33, 'a'));
}

// A card of an account party holds a blank and the party's code in its customer text; its bill names the
// party.
TEST_F(HeaderValues, AJobCardNamesItsPartyOrItsWalkInCustomer) {
    // The code is found with or without leading zeros. The last case has the leading blank of a
    // party's code but no such party, and prints no name rather than the raw code.
    const std::pair<QString, QString> cases[] = {
        {" " + QString::number(asha).rightJustified(6, '0'), "Asha Medicals"},
        {" " + QString::number(asha), "Asha Medicals"},
        {"Ravi Kumar", "Ravi Kumar"},
        {" 999999", ""}};
    for (const auto& [customer, printed] : cases) {
        const int card = books.insert("jcard", {{"cname", customer}, {"lab_blno", "L/4"}});
        EXPECT_EQ(fill(Kind::JobBill, card).header.party.party_name, printed) << customer.toStdString();
    }
}

TEST_F(HeaderValues, ASaleToALedgerParty) {
    const auto sale = books.sale(asha, "2025-04-10")
                          .line("Zinc", 2, 10)
                          .set("bill_no", " 12 ")
                          .set("bill_suffix", "A")
                          .set("time", "13:05:00")
                          .save();
    const auto& context = fill(Kind::Sale, sale.key, {setting("CITYWITHADDRESS", "1")});
    const auto& document = context.header.document;
    const auto& party = context.header.party;
    // The stored number is trimmed before its suffix is joined with a slash, so " 12 " and "A"
    // give 12/A.
    EXPECT_EQ(document.mbill_no, "12/A");
    EXPECT_EQ(document.mdate, "10/04/2025");
    EXPECT_EQ(document.mday, "Thursday");
    EXPECT_EQ(document.mtime, "1:05 PM");
    EXPECT_EQ(document.minv_name, "TAX INVOICE");
    EXPECT_EQ(party.party_name, "Asha Medicals");
    EXPECT_EQ(party.maddress1, "MG Road");
    // The city joins the second address line because of the CITYWITHADDRESS setting and because
    // the line is short enough for join_city.
    EXPECT_EQ(party.maddress2, "Near Temple, Pune");
    EXPECT_EQ(party.mdestination, "Pune");
    EXPECT_EQ(party.mgstn_type, "COMPOSITE GSTIN");
    EXPECT_EQ(party.mcr_days, "30 Days");
    EXPECT_EQ(party.mchal_party, "Asha Medicals");
    // Dues are asked for only when the format prints them; no row here does.
    EXPECT_TRUE(values.dues_asked.empty());
}

// A bill's "Due Date" reads its stored due date as its dues slip does: the sale window stores the bill's own
// day there when it is given none, and such a bill falls due after its party's credit days. Asha has 30
// credit days and Bina none; each bill is of 10/04/2025.
TEST_F(HeaderValues, ABillDueOnItsOwnDayPrintsItsDueDateAfterItsPartysCreditDays) {
    const int bina = books.customer("Bina Stores");
    struct Case {
        int party;
        const char* due_on;
        const char* printed;
    };
    // Thirty days from 10/04 is 10/05. A stored day that differs from the bill's, such as 20/04,
    // is printed as it is, and without credit days the bill's own day stands.
    for (const Case& c :
         {Case{asha, "20250410", "10/05/2025"}, Case{asha, "20250420", "20/04/2025"},
          Case{asha, "", "10/05/2025"}, Case{bina, "20250410", "10/04/2025"}, Case{bina, "", ""}}) {
        const auto sale = books.sale(c.party, "2025-04-10").line("Zinc", 2, 10).save();
        // Written straight into the table after saving, so that each case decides the stored value
        // itself.
        company.db().exec("UPDATE c_order SET due_on = ? WHERE order_no = ?", {c.due_on, sale.key});
        EXPECT_EQ(fill(Kind::Sale, sale.key).header.document.mdue_on, QString(c.printed))
            << c.party << " " << c.due_on;
    }
}

TEST_F(HeaderValues, TitlesOfTheFormatAndTheDuesThatItPrints) {
    // With no cash taken the sale counts as credit, which the memo title below shows.
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).cash(0).save();
    values.dues = Decimal("1500");
    auto memo = RowBuilder('U', "MCS_CR_MEMO", 3).printed();
    const auto& context = fill(
        Kind::Sale, sale.key,
        {RowBuilder('U', "MINV_NAME", 1).text(" BILL "), memo, RowBuilder('L', "MBACKDUES", 1).printed()});
    // The format's own title wins, trimmed, while minv_nm_wo_cscr keeps the title worked out from
    // the sale.
    EXPECT_EQ(context.header.document.minv_name, "BILL");
    EXPECT_EQ(context.header.document.minv_nm_wo_cscr, "TAX INVOICE");
    EXPECT_EQ(context.header.document.mcs_cr_memo, "Credit Memo");
    EXPECT_EQ(context.header.document.mbackdues, 1500);
    // The figure is requested once, and for the billed party's code.
    EXPECT_EQ(values.dues_asked, std::vector<int>{asha});
}

TEST_F(HeaderValues, AWalkInCustomerWithoutANameShipsToNobody) {
    // A party code of -1 stands for a customer without a ledger account.
    const auto sale = books.sale(-1, "2025-04-10").line("Zinc", 1, 10).save();
    const auto& plain = fill(Kind::Sale, sale.key, {setting("SAMESHIPPINGADR", "Y")});
    EXPECT_EQ(plain.header.party.party_name, "");
    EXPECT_EQ(plain.header.party.mgstin, "UNID");
    EXPECT_EQ(plain.header.other.mship_gstin, "UNID");

    // The name takes the first 50 places of the narration and the address follows, so the padding
    // is needed for the two to be split at the right place.
    books.insert("narration", {{"ent_type", "SP"},
                               {"s_no", sale.key},
                               {"narration", QString("Ravi Kumar").leftJustified(50) + "  Station Road  "}});
    const auto& named = fill(Kind::Sale, sale.key, {RowBuilder('U', "GSTINFORUNREG", 1).text("")});
    EXPECT_EQ(named.header.party.party_name, "Ravi Kumar");
    EXPECT_EQ(named.header.party.maddress1, "Station Road");
    EXPECT_EQ(named.header.party.mgstin, "");
    EXPECT_EQ(named.header.party.mchal_prt_ad1, "Station Road");
}

TEST_F(HeaderValues, ADuesSlipShowsItsNumberAndDateButNoBillNumber) {
    auto& context = engine.context();
    // Built by hand instead of loaded, since a dues slip covers a party's bills and its key is the
    // party's code.
    const Document slip{Kind::DuesSlip, asha, "12", Source::Saved,
                        PartyBillsDocument{.ledcode = asha, .date = QDate(2025, 4, 15), .dsno = 12}};
    fill_header_values(context, slip, {year, company.master(), values});
    EXPECT_EQ(context.header.document.mbill_no, "");
    EXPECT_EQ(context.header.document.mdsno, "12");
    EXPECT_EQ(context.header.document.mdate, "15/04/2025");
    EXPECT_EQ(context.header.party.party_name, "Asha Medicals");
}

TEST_F(HeaderValues, CreditNotesNameTheirSeries) {
    books.insert("sl_type", {{"ser_code", 4}, {"ser_name", " DEL "}});
    const auto in_series =
        books.sale_return(asha, "2025-04-12").line("Zinc", 1, 10).set("cn_no", 5).set("ser_code", 4).save();
    const auto plain =
        books.sale_return(asha, "2025-04-12").line("Zinc", 1, 10).set("cn_no", 6).set("ref_no", "77").save();
    // The series name is trimmed and put in front; the second note has no series and begins with
    // CN.
    EXPECT_EQ(fill(Kind::Return, in_series.key).header.document.mcnno, "DEL/CN/5");
    const auto& context = fill(Kind::Return, plain.key);
    EXPECT_EQ(context.header.document.mcnno, "CN/6");
    EXPECT_EQ(context.header.document.mret_ref, "SR/77");
    EXPECT_EQ(context.header.document.mbill_no, "DOC-9");
    EXPECT_EQ(context.header.document.mdate, "12/04/2025");
}

TEST_F(HeaderValues, AReverseChargePurchaseShowsTheCompanysCodeAndTheChallan) {
    company.db().exec("UPDATE compinfo SET rev_ch_cd = ' RC '");
    // The code is changed after the fixture's year was made, so a new Year is read and passed on.
    const Year reread = company.year();
    const int veda = books.supplier("Veda Labs");
    const auto purchase = books.purchase(veda, "2025-04-02")
                              .line("Zinc", 10, 8)
                              .batch("B1")
                              .set("inv_type", "M")
                              .set("chalno", " 45 ")
                              .save();
    EXPECT_EQ(fill_in(reread, Kind::Purchase, purchase.key).header.document.mbill_no, "RC/45");
}

TEST_F(HeaderValues, EachMakerOfTheSoldBatchesOnce) {
    // Both purchase lines carry maker 12 and the sale draws on both batches, yet the list below
    // holds the maker once, as a star and the code right-aligned in five places.
    const int veda = books.supplier("Veda Labs");
    const auto purchase = books.purchase(veda, "2025-04-02")
                              .line("Zinc", 10, 8)
                              .batch("Z1")
                              .set_line("mfg_code", 12)
                              .line("Iron", 10, 8)
                              .batch("I1")
                              .set_line("mfg_code", 12)
                              .save();
    const auto sale = books.sale(asha, "2025-04-10")
                          .line("Zinc", 1, 10)
                          .from(purchase.batches[0])
                          .line("Iron", 1, 10)
                          .from(purchase.batches[1])
                          .save();
    EXPECT_EQ(fill(Kind::Sale, sale.key).header.dmfg, std::vector<QString>{"*   12"});
}

} // namespace
} // namespace billprint

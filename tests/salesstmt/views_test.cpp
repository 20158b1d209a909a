/*
 * Checks the functions that turn a statement into what is shown, printed or written to a workbook,
 * without opening a window. HandStatement adds detail lines one at a time; the party, bill and
 * summary builders read them, and their rows go on to the totals, the printable views and the
 * sheets. Adding a line leaves the product rows in tprsmr alone, so tests of product totals, the
 * chart and the product sheet fill that list themselves. The Summaries fixture adds a company
 * database, which the summary builder is given and where one test stores salesmen.
 */
#include "salesstmt/levels.h"
#include "salesstmt/product_summaries.h"
#include "salesstmt/view_sheets.h"

#include "support/test_company.h"

#include <gmock/gmock.h>

namespace salesstmt {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A statement built by hand, line by line.
struct HandStatement {
    // Item 1 is ZINC and any other number IRON. Party 10 is ASHA in city 3, 11 is BINDU in city
    // 1200, and a code of zero or below is a cash sale without a city. The place of the line in
    // the list also gives its order number and its day in May 2025, so the third line is bill 3 of
    // 03/05/2025 and dates stay valid up to 31 lines. Returning the object lets calls be chained.
    HandStatement& line(int item, int party, const char* qnt, const char* value, const char* casesize = "1") {
        DetailRow& row = statement.tsldtl.emplace_back();
        row.item_code = item;
        row.item_name = item == 1 ? "ZINC" : "IRON";
        row.comp_code = 7;
        row.comp_name = "VEDA";
        row.ledcode = party;
        row.ledname = party <= 0 ? "Cash Sale" : party == 10 ? "ASHA" : "BINDU";
        row.city_name = party == 10 ? "KOLLAM" : party == 11 ? "ADOOR" : "";
        row.city_code = party == 10 ? 3 : party == 11 ? 1200 : 0;
        // The parsed result is dereferenced unchecked, so the text passed in must be a valid
        // number.
        row.qnt = *Decimal::parse(qnt);
        row.value = *Decimal::parse(value);
        row.casesize = casesize;
        row.order_no = static_cast<int>(statement.tsldtl.size());
        row.date = QDate(2025, 5, static_cast<int>(statement.tsldtl.size()));
        return *this;
    }
    // Goes through line() for the names, number and date with zero sale figures, then marks that
    // same line 'R' and puts the amounts in the return fields.
    HandStatement& returned(int item, int party, const char* qnt, const char* value) {
        line(item, party, "0", "0");
        DetailRow& row = statement.tsldtl.back();
        row.tran_type = 'R';
        row.ret_qnt = *Decimal::parse(qnt);
        row.ret_val = *Decimal::parse(value);
        return *this;
    }

    Statement statement;
};

// Values are compared as text with two decimals, so the order of the rows and the printed figure
// are checked together.
std::vector<std::pair<QString, QString>> names_and_values(const std::vector<PartyRow>& rows) {
    std::vector<std::pair<QString, QString>> shown;
    for (const PartyRow& row : rows)
        shown.emplace_back(row.ledname, row.value.text(2));
    return shown;
}

TEST(PartyLevel, SumsEachPartyUnderAnAllPartiesRowAndNamesTheThirdCashCode) {
    HandStatement hand;
    // The lines are entered out of name order, and party 10 twice, so its row must add 30.00 +
    // 10.00 = 40.00 and still come ahead of BINDU. All four make 69.50, for a quantity of 2 + 3 +
    // 1 + 1 = 7.
    hand.line(1, 11, "2", "20.00")
        .line(1, 10, "3", "30.00")
        .line(1, -2, "1", "9.50")
        .line(1, 10, "1", "10.00");
    // A line of another item, which must stay out of the rows of item 1.
    hand.line(2, 10, "5", "99.00");
    const auto rows = party_rows(hand.statement, 1);
    EXPECT_THAT(names_and_values(rows), ElementsAre(Pair("All Parties", "69.50"), Pair("ASHA", "40.00"),
                                                    Pair("BINDU", "20.00"), Pair("Cash Party", "9.50")));
    EXPECT_TRUE(rows.front().all_parties());
    EXPECT_EQ(rows.front().qnt, Decimal(7));
    EXPECT_EQ(rows.back().city_name, "") << "the cash party has no place";

    EXPECT_THAT(names_and_values(party_rows(hand.statement, 2)), ElementsAre(Pair("ASHA", "99.00")))
        << "one party gets no summary row";
    hand.statement.party = Named{"ASHA", 10};
    // This line has case size 10 where the earlier ones have 1, which on the secondary unit gives
    // party 10 two rows. line() returns the object itself, so the unit is set on the same
    // statement.
    hand.line(1, 10, "1", "1.00", "10").statement.criteria.unit = QuantityOn::Secondary;
    EXPECT_EQ(party_rows(hand.statement, 1).front().ledname, "ASHA")
        << "a statement of one party has no summary row, even over two case sizes";
}

TEST(PartyLevel, TheSecondaryUnitConvertsEachLineByItsOwnCaseSize) {
    HandStatement hand;
    hand.statement.criteria.unit = QuantityOn::Secondary;
    // A plain case size divides, 20 / 10 = 2, and one ending in a slash multiplies, 3 x 10 = 30. A
    // size of 0 or an empty one leaves the quantity as it is, so nothing is divided by zero.
    hand.line(1, 10, "20", "1", "10").line(1, 10, "3", "1", "10.00/").line(1, 10, "7", "1", "0");
    hand.line(1, 10, "4", "1", "");
    const auto rows = party_rows(hand.statement, 1);
    std::vector<QString> quantities;
    // One party gives four rows, because the text of the case size keeps them apart: 10 and 10.00/
    // are not merged. The matcher leaves the order of these rows open.
    for (const PartyRow& row : rows)
        if (!row.all_parties())
            quantities.push_back(row.casesize + "=" + row.qnt.text(2));
    EXPECT_THAT(quantities, testing::UnorderedElementsAre("10=2.00", "10.00/=30.00", "0=7.00", "=4.00"));
}

TEST(BillLevel, ListsTheLinesOfOnePartyOrAllAndOpensTheirWholeNumber) {
    HandStatement hand;
    hand.line(1, 10, "3", "30.00").line(1, 11, "2", "20.00").returned(1, 10, "1", "8.00");
    const auto all = party_rows(hand.statement, 1).front();
    ASSERT_TRUE(all.all_parties());
    const auto lines = bill_rows(hand.statement, 1, all);
    ASSERT_EQ(lines.size(), 3u);
    // 30.00 + 20.00 + 8.00, where the summaries of a sale statement would take the return off.
    EXPECT_EQ(bill_total(lines), "58.00") << "sales and returns are added together";
    // The quantity comes from ret_qnt, since returned() leaves the sale quantity of the line at
    // zero.
    EXPECT_EQ(lines[2].qnt, Decimal(1)) << "a return line shows its returned quantity";
    EXPECT_EQ(lines[2].kind_text(), "Return");

    PartyRow asha;
    // The code alone is enough to pick the party. The two lines found are its sale and its return.
    asha.ledcode = 10;
    EXPECT_EQ(bill_rows(hand.statement, 1, asha).size(), 2u);

    ProductBillRow big;
    big.order_no = 123456;
    EXPECT_EQ(document_of(big, Mode::Sale).text(), "S123456") << "the number is not cut to five digits";
    big.tran_type = 'R';
    EXPECT_EQ(document_of(big, Mode::CustomerBreakage).text(), "R123456");
    // The number is still 123456 here, so the blank comes from the mode; in the last check it
    // comes from order_no 0.
    EXPECT_TRUE(document_of(big, Mode::Order).is_blank()) << "an order line opens nothing";
    big.order_no = 0;
    EXPECT_TRUE(document_of(big, Mode::Sale).is_blank());
}

TEST(LevelTotals, ReadValueLessReturnsOnlyWhereThereAreReturns) {
    Statement statement;
    statement.tprsmr.resize(2);
    // The digits are grouped in the Indian way, in twos above the thousands, so 100000 + 250.50
    // reads 1,00,250.50.
    statement.tprsmr[0].value = Decimal(100000);
    statement.tprsmr[1].value = *Decimal::parse("250.50");
    EXPECT_EQ(product_total(statement), "1,00,250.50");
    // One row with a return is enough to switch the text to the long form, with the sum written
    // out.
    statement.tprsmr[1].ret_val = Decimal(75);
    EXPECT_EQ(product_total(statement), "1,00,250.50 - 75.00 = 1,00,175.50");
    // A breakage statement counts returns alone, so the sale values drop out of the text.
    statement.criteria.mode = Mode::CustomerBreakage;
    EXPECT_EQ(product_total(statement), "75.00");

    std::vector<PartyRow> parties(2);
    // 'A' marks the row that already sums up the other; adding both would read 100.00.
    parties[0].data_type = 'A';
    parties[0].value = Decimal(50);
    parties[1].value = Decimal(50);
    parties[1].ret_val = Decimal(5);
    // The 5.00 returned does not show in this total, unlike in product_total, which writes the
    // subtraction out.
    EXPECT_EQ(party_total(Mode::Sale, parties), "50.00") << "the summary row is not counted twice";
    EXPECT_EQ(party_total(Mode::CustomerBreakage, parties), "5.00");
}

TEST(LevelHeadings, NameThePeriodTheDrilledProductAndPartyAndTheStatementsLimits) {
    struct Case {
        QDate from, to;
        const char* period;
    };
    // An unset date stands for an open end. With only the first date set the word From falls away,
    // and with only the last one a dash replaces To.
    for (const Case& test :
         {Case{{}, {}, "From Beginning To Last"}, Case{QDate(2025, 4, 1), {}, "01/04/2025 To Last"},
          Case{{}, QDate(2025, 6, 30), "From Beginning - 30/06/2025"}}) {
        Criteria criteria;
        criteria.from = test.from;
        criteria.to = test.to;
        EXPECT_EQ(view_period_text(criteria), test.period);
    }

    YearSettings settings;
    // The blank at the end of the label has to be cut before the colon follows, as the expected
    // Company:VEDA shows.
    settings.ac.company_label = "Company ";
    Statement statement;
    statement.city = Named{"KOLLAM", 3};
    statement.company = Named{"VEDA", 7};
    statement.party = Named{"ASHA", 10};
    // Caption and value are joined with nothing between them, so the blanks in the expected texts
    // belong to the headings themselves.
    const auto captions = [&](Level level, const Drilled& drilled) {
        std::vector<QString> texts;
        for (const HeadingPair& pair : level_headings(level, statement, settings, drilled))
            texts.push_back(pair.caption + pair.value);
        return texts;
    };
    // An empty Drilled names no product or party, which leaves the period and the limits of the
    // statement.
    EXPECT_THAT(captions(Level::Product, {}), ElementsAre("Period : From Beginning To Last", "City : KOLLAM",
                                                          "Company:VEDA", "Party :ASHA"));
    ProductRow product;
    product.item_name = "ZINC";
    PartyRow all;
    all.data_type = 'A';
    all.ledname = "All Parties";
    // Drilled takes pointers to the two rows, so both must outlive the call. The party drilled
    // into is named where the limit ASHA would otherwise stand.
    EXPECT_THAT(captions(Level::Bill, {&product, &all}),
                ElementsAre("Period : From Beginning To Last", "Product : ZINC", "Party : All Parties",
                            "City : KOLLAM", "Company:VEDA"))
        << "below the product level the statement's party is not repeated";

    // With both settings on, the label depends on prod_code alone: the name while it is empty,
    // then Z10.
    settings.ask.prod_srch_on = 'C';
    settings.ask.ask_prd_cd = 'Y';
    EXPECT_EQ(product_label(product, settings), "ZINC") << "a product without a code is named";
    product.prod_code = "Z10";
    EXPECT_EQ(product_label(product, settings), "Z10");
}

TEST(LevelTitles, FollowTheModeAndTheBreakageWord) {
    YearSettings settings;
    EXPECT_EQ(level_title(Level::Product, Mode::Sale, settings), "Sale Statement(Product Summary)");
    EXPECT_EQ(level_title(Level::Party, Mode::Purchase, settings), "Purchase Statement (of a Product)");
    // Agent mode shares the wording of a product sale statement at the bill level.
    EXPECT_EQ(level_title(Level::Bill, Mode::Agent, settings), "Product Sale Statement (Bill Wise Detail)");
    EXPECT_EQ(level_title(Level::Product, Mode::Order, settings), "Order Statement(Customer Order)");
    EXPECT_EQ(level_title(Level::Party, Mode::CustomerBreakage, settings), "Damage Received Statement");
    // The blank after the word is cut, or the title would have two before Received. With the
    // setting left at its default the title says Damage.
    settings.ask.brk_exp_name = "Expiry ";
    EXPECT_EQ(level_title(Level::Bill, Mode::CustomerBreakage, settings),
              "Expiry Received Statement (Bill Wise Detail)");
}

TEST(PrintableLevels, HandTheRowsInScreenOrderWithTheSummaryRowMarked) {
    HandStatement hand;
    hand.line(1, 10, "3", "30.00").line(1, 11, "2", "20.00");
    hand.statement.city = Named{"KOLLAM", 3};
    ProductRow zinc;
    zinc.item_name = "ZINC";
    // The rows are All Parties, ASHA and BINDU in that order, and the calls below pick them by
    // place.
    const auto rows = party_rows(hand.statement, 1);
    const PrintableView parties =
        printable_parties(hand.statement, {}, zinc, rows, "Sale Statement (of a Product)");
    EXPECT_EQ(parties.view_code, "12");
    EXPECT_EQ(parties.headings[0], "Product : ZINC");
    EXPECT_EQ(parties.headings[2], "City : KOLLAM");
    ASSERT_EQ(parties.rows.size(), 3u);
    EXPECT_TRUE(parties.rows[0].totals);
    EXPECT_FALSE(parties.rows[1].totals);
    // The cell is looked up by field name. std::get throws if it holds anything but a Decimal, so
    // the type is checked along with 30 + 20.
    EXPECT_EQ(std::get<Decimal>(parties.rows[0].cells[parties.field_index("_VALUE")]), Decimal(50));

    const PrintableView one =
        printable_bills(hand.statement, {}, zinc, bill_rows(hand.statement, 1, rows[1]), "");
    EXPECT_EQ(one.headings[1], "Party : ASHA");
    EXPECT_EQ(one.field_index("LEDNAME"), -1) << "the bills of one party print without the party";
    const PrintableView both =
        printable_bills(hand.statement, {}, zinc, bill_rows(hand.statement, 1, rows[0]), "");
    EXPECT_EQ(both.headings[1], "All Party");
    // Cells belong to fields by position, so a field that is added or left out must take its cell
    // with it.
    EXPECT_EQ(both.fields.size(), both.rows[0].cells.size());
}

TEST(ProductChart, TakesTheFifteenOfHighestValueAndThoseTiedWithTheFifteenth) {
    Statement statement;
    for (int item = 1; item <= 18; ++item) {
        ProductRow& row = statement.tprsmr.emplace_back();
        row.item_code = item;
        row.item_name =
            QString("PRODUCT %1 WITH A NAME LONGER THAN THIRTY FIVE").arg(item, 2, 10, QChar('0'));
        // Products 18 down to 6 fill thirteen places, and the next three share the value 3. The
        // fifteenth place thus falls inside the tie and all three are taken, while products 2 and
        // 1 stay out.
        row.value = Decimal(item >= 3 && item <= 5 ? 3 : item);
    }
    // The standard lets push_back take a reference to an element of the same vector, even when the
    // storage has to grow. The copy makes product 18 worth 18 + 18 = 36.
    statement.tprsmr.push_back(statement.tprsmr.back()); // the same product under a second case size
    const auto bars = top_products(statement);
    ASSERT_EQ(bars.size(), 16u) << "products 18 to 6, then 3, 4 and 5 tied at 3";
    EXPECT_EQ(bars.front().item_code, 18);
    EXPECT_EQ(bars.front().value, Decimal(36)) << "one bar for the product's two rows";
    EXPECT_EQ(bars.front().label.size(), 35);
    EXPECT_EQ(bars.back().value, Decimal(3));
}

/// The text, quantity and value of every row, as "text|qnt|value".
std::vector<QString> shown(const std::vector<SummaryRow>& rows) {
    // Each text also starts with the data_type of the row and a colon, such as A for an outer
    // heading or D for a total, so the nesting is compared along with the figures.
    std::vector<QString> texts;
    for (const SummaryRow& row : rows)
        texts.push_back(QString(QChar(row.data_type)) + ":" + row.text() + "|" + row.qnt.text(2) + "|" +
                        row.tot_value.text(2));
    return texts;
}

struct Summaries : testing::Test {
    // Builds the rows afresh on each call, so a test may change the statement or its mode between
    // two calls.
    std::vector<SummaryRow> summary(SummaryKind kind) {
        return product_summary(company.db(), hand.statement, kind);
    }
    TestCompany company;
    HandStatement hand;
};

TEST_F(Summaries, AnEmptyStatementGivesEmptyViewsAndZeroTotals) {
    const Statement& empty = hand.statement;
    EXPECT_EQ(product_total(empty), "0.00");
    EXPECT_TRUE(party_rows(empty, 1).empty());
    EXPECT_EQ(party_total(Mode::Sale, {}), "0.00");
    EXPECT_EQ(bill_total({}), "0.00");
    EXPECT_TRUE(top_products(empty).empty());
    // No rows at all means that neither a heading nor a zero total is left standing on its own.
    for (const SummaryKind kind :
         {SummaryKind::CompanyProductParty, SummaryKind::PartyProductBill, SummaryKind::PartyProduct,
          SummaryKind::PartyProductMrp, SummaryKind::CityProduct})
        EXPECT_TRUE(summary(kind).empty()) << static_cast<char>(kind);
}

TEST_F(Summaries, TheCompanyKindNestsPartiesUnderProductsWithTheirTotals) {
    // IRON is entered first but listed after ZINC, which has the lower item code. ASHA nets 3 - 1
    // = 2 and 30.00 - 8.00 = 22.00; BINDU brings the product to 42.00, and the 40.00 of IRON
    // brings the company to 82.00.
    hand.line(2, 10, "4", "40.00")
        .line(1, 11, "2", "20.00")
        .line(1, 10, "3", "30.00")
        .returned(1, 10, "1", "8.00");
    EXPECT_THAT(shown(summary(SummaryKind::CompanyProductParty)),
                ElementsAre("A:VEDA|0.00|0.00", "B:     ZINC|0.00|0.00", "C:          ASHA|2.00|22.00",
                            "C:          BINDU|2.00|20.00", "D:     Product Total :|4.00|42.00",
                            "B:     IRON|0.00|0.00", "C:          ASHA|4.00|40.00",
                            "D:     Product Total :|4.00|40.00", "D:Company Total :|8.00|82.00"));
    EXPECT_EQ(summary_total(SummaryKind::CompanyProductParty, summary(SummaryKind::CompanyProductParty)),
              Decimal(82));
}

TEST_F(Summaries, EveryKindConvertsEachLineByItsOwnCaseSizeSoTheyAgree) {
    hand.statement.criteria.unit = QuantityOn::Secondary;
    // Both lines are of one product and one party but convert in opposite ways. Adding first and
    // converting the 23 afterwards would give 2.3 or 230, never 32.
    hand.line(1, 10, "20", "100.00", "10").line(1, 10, "3", "30.00", "10.00/");
    for (const SummaryKind kind : {SummaryKind::CompanyProductParty, SummaryKind::PartyProductBill,
                                   SummaryKind::PartyProduct, SummaryKind::CityProduct}) {
        Decimal packs;
        // Totals repeat the quantities, so only the rows that carry the figures are added: parties
        // under the product in the company kind, products or bills in the others.
        for (const SummaryRow& row : summary(kind))
            if (row.data_type == (kind == SummaryKind::CompanyProductParty ? 'C' : 'B'))
                packs += row.qnt;
        EXPECT_EQ(packs, Decimal(32)) << "kind " << static_cast<char>(kind) << ": 20 / 10 + 3 x 10";
        // Only quantities are converted; the values stay at 100.00 + 30.00.
        EXPECT_EQ(summary_total(kind, summary(kind)), Decimal(130));
    }
}

TEST_F(Summaries, PartyKindsGroupRunsOfOneCodeSoInterleavedCashSalesStandApart) {
    // The codes 0, -1 and 0 share one name, but a group ends as soon as the code changes. The
    // second 0 does not rejoin the first, so three headings read Cash Sale, each with its own
    // total.
    hand.line(1, 0, "1", "10.00").line(1, -1, "1", "5.00").line(1, 0, "2", "7.00");
    const auto rows = summary(SummaryKind::PartyProduct);
    const QString zinc = "B:     ZINC                          ";
    EXPECT_THAT(shown(rows), ElementsAre("A:Cash Sale|0.00|0.00", zinc + "|1.00|10.00",
                                         "D:               Party Total :|1.00|10.00", "A:Cash Sale|0.00|0.00",
                                         zinc + "|1.00|5.00", "D:               Party Total :|1.00|5.00",
                                         "A:Cash Sale|0.00|0.00", zinc + "|2.00|7.00",
                                         "D:               Party Total :|2.00|7.00"));
}

TEST_F(Summaries, TheBillKindListsEachLineUnderItsProductAndTotalsThePartyWithoutQuantity) {
    hand.line(1, 10, "3", "30.00").line(1, 10, "2", "20.00");
    hand.statement.tsldtl[0].sorc_rec = "A/1";
    hand.statement.tsldtl[1].sorc_rec = "A/2";
    const auto rows = summary(SummaryKind::PartyProductBill);
    // A heading, two bill lines, a product total and a party total. The size is asserted because
    // the checks below read up to rows[4].
    ASSERT_EQ(rows.size(), 5u);
    // The name appears on the first line of the product only. The next line has 35 blanks in its
    // place, which keeps the bill numbers in one column. The dates follow from the places of the
    // lines, 1 and 2 May.
    EXPECT_EQ(rows[1].text(), "     ZINC                          A/1       | 01/05/2025");
    EXPECT_EQ(rows[2].text(), QString(35, ' ') + "A/2       | 02/05/2025");
    EXPECT_THAT(shown({rows[3], rows[4]}), ElementsAre("D:                    Product Total :|5.00|50.00",
                                                       "D:               Party Total :|0.00|50.00"));
}

TEST_F(Summaries, TheMrpKindGroupsRunsOfOneExactMrpAndNamesTheSalesmanOfThePartysFirstBill) {
    hand.line(1, 10, "2", "20.00").line(1, 10, "1", "10.00").line(2, 10, "4", "40.00");
    hand.line(1, 10, "3", "30.00").line(1, 11, "5", "50.00");
    // One MRP for each line, in the order added. 12.341 and 12.344 are alike at two decimals,
    // which is how the rows are sorted, but they differ exactly, which is how they are grouped.
    const char* mrps[] = {"12.341", "12.344", "5", "12.341", "12.341"};
    for (std::size_t index = 0; index < hand.statement.tsldtl.size(); ++index) {
        DetailRow& line = hand.statement.tsldtl[index];
        line.mrp = *Decimal::parse(mrps[index]);
        // The blanks after the street must be cut before the city is joined on with a comma, and
        // an empty address must leave no comma in front of ADOOR.
        line.address = line.ledcode == 10 ? "MAIN ROAD  " : "";
    }
    company.db().exec("INSERT INTO led_dbf (ledcode, ledname) VALUES (30, 'RAVI'), (31, 'MOHAN')");
    // src_rec_no matches the order number that line() gave. Bill 1 belongs to MOHAN and bill 3,
    // the IRON line, to RAVI. Bill 5, the only one of party 11, has no record, so its salesman
    // stays blank.
    company.db().exec("INSERT INTO oth_info (src_type, ent_type, src_rec_no, data_code) VALUES "
                      "('S', 'SLMR', 1, 31), ('S', 'SLMR', 3, 30)");

    const auto rows = summary(SummaryKind::PartyProductMrp);

    const QString iron = "B:     IRON                          ",
                  zinc = "B:     ZINC                          ";
    // The party totals of this kind leave the quantity at zero, as in the bill kind, so only their
    // values can be checked against the lines.
    EXPECT_THAT(shown(rows), ElementsAre("A:ASHA|0.00|0.00", iron + "|4.00|40.00", zinc + "|2.00|20.00",
                                         zinc + "|1.00|10.00", zinc + "|3.00|30.00",
                                         "D:               Party Total :|0.00|100.00", "A:BINDU|0.00|0.00",
                                         zinc + "|5.00|50.00", "D:               Party Total :|0.00|50.00"))
        << "the three lines of ZINC sort alike at 12.34 and keep their order; each MRP run is a group";
    std::vector<QString> mrps_shown;
    for (const SummaryRow& row : rows)
        if (row.data_type == 'B')
            mrps_shown.push_back(row.mrp.text());
    EXPECT_THAT(mrps_shown, ElementsAre("5", "12.341", "12.344", "12.341", "12.341"));
    // rows[0] and rows[6] are the two party headings; four product rows and a total stand between
    // them.
    EXPECT_EQ(rows[0].city_name, "MAIN ROAD,KOLLAM");
    EXPECT_EQ(rows[0].mr_name, "RAVI") << "the bill of IRON comes first under ASHA";
    EXPECT_EQ(rows[6].city_name, "ADOOR");
    EXPECT_EQ(rows[6].mr_name, "");
    EXPECT_EQ(summary_total(SummaryKind::PartyProductMrp, rows), Decimal(150));
}

TEST_F(Summaries, TheCityKindOrdersCitiesByTheirCodesValue) {
    // Compared as text, 1200 would come before 3, and by name ADOOR would come before KOLLAM. Only
    // the numeric order of the codes gives the expected list.
    hand.line(1, 11, "1", "1.00").line(1, 10, "1", "2.00").line(1, 0, "1", "3.00");
    std::vector<QString> headings;
    for (const SummaryRow& row : summary(SummaryKind::CityProduct))
        if (row.is_heading())
            headings.push_back(row.text());
    EXPECT_THAT(headings, ElementsAre("", "KOLLAM", "ADOOR")) << "codes 0, 3 and 1200";
}

TEST_F(Summaries, PrintNamesTheSalesmanOfTheCriteriaAndKeepsTheIndents) {
    hand.line(1, 10, "3", "30.00");
    const auto rows = summary(SummaryKind::PartyProduct);
    PrintableView view = printable_summary(hand.statement, SummaryKind::PartyProduct, rows, "Summary");
    EXPECT_EQ(view.view_code, "32");
    EXPECT_EQ(view.headings[0], "");
    // Nine characters take in the indent of five blanks and the four letters of the name.
    EXPECT_EQ(std::get<QString>(view.rows[1].cells[view.field_index("ITEM_NAME")]).left(9), "     ZINC");

    // The blanks around the name are cut for the heading. With the box empty, as in the view
    // above, the heading is empty too and shows no MR caption.
    hand.statement.criteria.salesmen.box_text = " RAVI  ";
    view = printable_summary(hand.statement, SummaryKind::PartyProduct, rows, "Summary");
    EXPECT_EQ(view.headings[0], "MR : RAVI");
}

TEST_F(Summaries, AReturnStatementShowsItsReturnsAsPositiveAndASaleNetsThem) {
    hand.returned(1, 10, "2", "16.00");
    // Row 1 is the product row under the party heading. There is no sale to set the return
    // against, so the value is 0 - 16.00.
    EXPECT_EQ(summary(SummaryKind::PartyProduct)[1].tot_value, Decimal(-16))
        << "a sale statement nets returns";
    hand.statement.criteria.mode = Mode::CustomerBreakage;
    EXPECT_EQ(summary(SummaryKind::PartyProduct)[1].qnt, Decimal(2));
    EXPECT_EQ(summary(SummaryKind::PartyProduct)[1].tot_value, Decimal(16));
    EXPECT_EQ(summary_title(SummaryKind::PartyProduct, Mode::CustomerBreakage, {}),
              "Damage Received Statement (All Product, Party Wise)");
    EXPECT_EQ(summary_title(SummaryKind::CityProduct, Mode::Sale, {}),
              "Product Sale Statement (All Product, City Wise)");
    // A letter that stands for no kind falls back to the bill kind.
    EXPECT_EQ(summary_kind_of('x'), SummaryKind::PartyProductBill);
}

} // namespace
} // namespace salesstmt

namespace salesstmt {
namespace {

// A plus after a title marks a column that is summed, so one comparison covers the names, their
// order and the totals.
std::vector<QString> titles(const platform::Workbook& book) {
    std::vector<QString> shown;
    for (const platform::SheetColumn& column : book.columns)
        shown.push_back(column.title + (column.total == platform::Total::Sum ? "+" : ""));
    return shown;
}

TEST(ViewSheets, TheProductSheetSumsItsValuesAndTheDetailSheetItsQuantitiesToo) {
    YearSettings settings;
    // These three settings bring in the Pack Size, Code and Company columns.
    settings.ask.ask_prod_pack = settings.ask.ask_prd_cd = settings.ask.ask_prod_company = 'Y';
    HandStatement hand;
    hand.line(1, 10, "3", "30.00").line(1, 11, "2", "20.00");
    // line() fills only the detail list, so the product sheet is given a row here. A blank one
    // will do, as the checks look at columns and titles.
    hand.statement.tprsmr.resize(1);
    const SheetPeriod period{QDate(2025, 4, 1), QDate(2026, 3, 31)};
    EXPECT_EQ(period.text(), "01/04/25 to 31/03/26");

    const Sheet products = product_summary_sheet(hand.statement, settings, period);
    EXPECT_THAT(titles(products.book),
                ElementsAre("Name of The Product", "Pack Size", "Code", "Company  ", "Qnt.", "Value+"));
    // The stem writes the dates with dashes and without the year, since a slash cannot stand in a
    // file name.
    EXPECT_EQ(products.stem, "ProductSummary01-04 to 31-03");
    EXPECT_EQ(products.book.title, "Product Wise Sale Summary");
    // Returns add two columns to the six above.
    hand.statement.criteria.options.with_return = true;
    EXPECT_EQ(product_summary_sheet(hand.statement, settings, period).book.columns.size(), 8u);

    ProductRow zinc;
    zinc.item_name = "ZINC";
    const Sheet parties =
        product_detail_sheet(hand.statement, settings, period, zinc, party_rows(hand.statement, 1));
    // The rows here are all of one product, so adding up their quantities makes sense; the product
    // sheet above sums its values alone.
    EXPECT_THAT(titles(parties.book),
                ElementsAre("Name of The Party", "Area", "Qnt.+", "Value+", "Ret.Qnt.+", "Ret.Value+"));
    EXPECT_EQ(parties.book.rows.size(), 2u) << "the All Parties row is left out";
    ASSERT_EQ(parties.book.headings.size(), 2u);
    EXPECT_EQ(parties.book.headings[1].text, "(Party Wise Summary)");
    EXPECT_FALSE(parties.book.headings[1].bold);

    // No rows are passed, and the columns are there all the same. The period has no last date, so
    // a dash takes its place in the stem.
    const Sheet summary =
        summary_sheet(hand.statement, YearSettings{}, SheetPeriod{QDate(2025, 4, 1), {}}, {}, "");
    EXPECT_THAT(titles(summary.book),
                ElementsAre("Party / Product", " MRP", " Address", " Quantity", " Value"));
    EXPECT_EQ(summary.stem, "PartyProdSummary01-04 to -") << "an unknown end names no day";
}

} // namespace
} // namespace salesstmt

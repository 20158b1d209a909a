/*
 * Checks the transport report from stored documents to its outputs. build_report turns purchases
 * or sales into rows, and totals_of, day_summary, print_report and detail_workbook take these
 * rows, not a connection. The fixture writes documents through Books and adds carrier, dispatch
 * and transporter rows by hand; single fields are then changed with SQL where a test needs an odd
 * state. Other tests read the party and transporter lists that offer the choices for the criteria.
 */
#include "reports/transport/transport_print.h"
#include "reports/transport/transport_report.h"

#include "db/transaction.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using namespace reports::transport;
using testing::ElementsAre;
using testing::IsEmpty;

/// Purchases and sales with and without transport particulars.
class Transport : public testing::Test {
protected:
    int carrier(const char* name) { return db.insert("carrier", {{"carrier_nm", name}}); }

    // The received date also serves as the document's own date, while the invoice date is set
    // apart, so the two orders can differ. An empty lr_no leaves its date empty too. The value is
    // stored as given and need not agree with the two lines, of which the report shows the first,
    // Zinc 20.
    int purchase(int supplier, const char* received, const char* invoiced, int carrier_cd, const char* lr_no,
                 const char* cases, const char* value) {
        return books.purchase(supplier, received)
            .line("Zinc 20", 10, "50.00")
            .line("Iron 10", 4, "20.00")
            .set("invsedt", day(invoiced))
            .set("invrcvdt", day(received))
            .set("carrier_cd", carrier_cd)
            .set("lr_no", lr_no)
            .set("lr_date", lr_no[0] ? db::Value(day(received)) : db::Value(""))
            .set("no_of_case", cases)
            .set("rd_per_no", "RP-1")
            .set("invval", Decimal(value))
            .save()
            .key;
    }

    /// A sale; a transporter code 0 gives it no transporter row, and no T.R. number no dispatch row.
    int sale(int party, const char* date, int carrier_cd, const char* tr_no, const char* cases) {
        // The order is saved first because both rows below refer to it by its key.
        const int order_no = books.sale(party, date).line("Zinc 20", 1, "100.00").save().key;
        if (tr_no)
            db.insert(
                "c_order2",
                {{"order_no", order_no}, {"tr_no", tr_no}, {"tr_date", day(date)}, {"no_of_case", cases}});
        if (carrier_cd != 0)
            db.insert("oth_info", {{"ent_type", "SLTR"},
                                   {"src_type", 'S'},
                                   {"src_rec_no", order_no},
                                   {"data_code", carrier_cd}});
        return order_no;
    }

    // Flattens each row into one text, so that a failed comparison shows whole rows. Cases and
    // quantity have two decimals; an empty date or name leaves nothing between its bars.
    std::vector<std::string> shown(const std::vector<TransportRow>& rows) {
        std::vector<std::string> lines;
        for (const TransportRow& row : rows)
            lines.push_back(QStringList{row.invsedt.toString("dd/MM"), row.invrcvdt.toString("dd/MM"),
                                        row.invno, row.ledname, row.carrier_nm, row.lr_no,
                                        row.noofcase.text(2), row.item_name, row.quantity.text(2)}
                                .join('|')
                                .toStdString());
        return lines;
    }

    // Members are built in this order: db comes from company, books needs db, and the parties and
    // carriers are inserted through those two.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int veda = books.supplier("VEDA LABS");
    const int zeta = books.supplier("ZETA PHARMA");
    const int asha = books.customer("ASHA MEDICALS");
    const int swift = carrier("SWIFT CARRIERS");
    const int blue = carrier("BLUE ROADWAYS");
};

TEST_F(Transport, PurchasesOfThePeriodComeByInvoiceDateWithTheirFirstLine) {
    // The third purchase names a carrier 999 that has no row, so its transporter stays empty, and
    // its text "boxes 12" does not begin with a number, so its cases are 0.00. The fourth was
    // received in June and falls outside the period.
    purchase(veda, "2025-05-10", "2025-05-08", swift, "LR9", "12 boxes", "590");
    purchase(zeta, "2025-05-06", "2025-05-06", 0, "", "2.5", "80");
    purchase(veda, "2025-05-12", "2025-05-02", 999, "", "boxes 12", "100");
    purchase(veda, "2025-06-01", "2025-06-01", blue, "LR10", "", "70");
    db.exec("UPDATE purchase SET invno = CONCAT('INV', pno)");

    Criteria criteria{.from = day("2025-05-01"), .to = day("2025-05-31")};
    EXPECT_THAT(shown(build_report(company.year(), criteria)),
                ElementsAre("02/05|12/05|INV3|VEDA LABS|||0.00|Zinc 20|10.00",
                            "06/05|06/05|INV2|ZETA PHARMA|||2.50|Zinc 20|10.00",
                            "08/05|10/05|INV1|VEDA LABS|SWIFT CARRIERS|LR9|12.00|Zinc 20|10.00"))
        << "by receipt date, a missing transporter empty, cases the number that the text begins with";

    // Ticking transporters drops the purchases with the codes 0 and 999; BLUE ROADWAYS adds
    // nothing, since its purchase is from June.
    criteria.transporters = {swift, blue};
    EXPECT_THAT(shown(build_report(company.year(), criteria)),
                ElementsAre(testing::StartsWith("08/05|10/05|INV1")));

    // The assignment replaces the whole criteria, so the transporters ticked above no longer
    // apply.
    criteria = {
        .from = day("2025-05-01"), .to = day("2025-05-31"), .by_invoice_date = true, .parties = {veda}};
    EXPECT_THAT(
        shown(build_report(company.year(), criteria)),
        ElementsAre(testing::StartsWith("02/05|12/05|INV3"), testing::StartsWith("08/05|10/05|INV1")));

    // Two purchases carry a T.R. number, LR9 and LR10: 590 + 70 = 660, and 12 cases plus an empty
    // text make 12.
    const Totals totals = totals_of(build_report(company.year(), {}), TrFilter::WithTrNo);
    EXPECT_EQ(totals.count, 2) << "empty dates stand for the whole year";
    EXPECT_EQ(totals.invval, Decimal(660));
    EXPECT_EQ(totals.cases, Decimal(12));
}

TEST_F(Transport, SalesNeedATickedPartyADispatchRowAndATransporterThatExists) {
    const int bina = books.customer("BINA STORES");
    // Of the five sales two survive: the second has no transporter, the third no dispatch row and
    // the fourth a carrier that does not exist.
    sale(asha, "2025-05-03", swift, "T1", "3");
    sale(asha, "2025-05-04", 0, "T2", "1");
    sale(asha, "2025-05-05", blue, nullptr, "");
    sale(asha, "2025-05-06", 777, "T3", "1");
    sale(bina, "2025-05-07", blue, "T4", "2 c/s");
    db.exec("UPDATE c_order SET bill_no = '' WHERE date = '20250507'");
    db.exec("UPDATE c_order SET s_no = 41 WHERE date = '20250507'");

    // No ticked party means an empty sales report, whereas for purchases an empty list sets no
    // limit.
    EXPECT_THAT(build_report(company.year(), {.kind = Kind::Sales}), IsEmpty());
    const std::vector<TransportRow> rows =
        build_report(company.year(), {.kind = Kind::Sales, .parties = {asha, bina}});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].carrier_nm, "SWIFT CARRIERS");
    EXPECT_EQ(rows[1].invno, "41") << "a bill without a number shows its serial";
    EXPECT_EQ(rows[1].noofcase, Decimal(2));
    EXPECT_EQ(rows[1].document_key(Kind::Sales), "S" + QString::number(rows[1].pno));
}

TEST_F(Transport, TheSummaryHasADayForEachReceiptDateWithTheUndatedFirst) {
    purchase(veda, "2025-05-10", "2025-05-08", swift, "LR9", "12", "590");
    purchase(zeta, "2025-05-10", "2025-05-01", 0, "", "3", "80");
    purchase(zeta, "2025-05-06", "2025-05-06", 0, "", "1", "80");
    db.exec("UPDATE purchase SET invrcvdt = '' WHERE invrcvdt = '20250506'");
    // Taken by invoice date, which the purchase without a receipt date still has. The two received
    // on 10/05 join into one day of 12 + 3 = 15 cases, and the empty date is shown as its bare
    // slashes.
    const std::vector<DayRow> days = day_summary(build_report(company.year(), {.by_invoice_date = true}));

    std::vector<QString> lines;
    for (const DayRow& row : days)
        lines.push_back(row.shown_date() + ' ' + QString::number(row.no_of_inv) + ' ' + row.case_qnt.text(2));
    EXPECT_THAT(lines, ElementsAre("// 1 1.00", "10/05/2025 2 15.00"));
}

TEST_F(Transport, PartyListsFollowTheGroupsOfEachKindWithAliasesTwice) {
    db.exec("UPDATE led_dbf SET ledalias = 'VL', hidden = 'Y' WHERE ledcode = ?", {veda});
    db.exec("UPDATE led_dbf SET hidden = 'Y' WHERE ledcode = ?", {asha});
    const int place = books.city("PUNE");
    const int bina = books.customer("BINA STORES", {{"city_code", place}});
    // The lists may hold other ledgers of the company, so just the four under test are compared.
    const auto names = [&](Kind kind) {
        std::vector<QString> shown;
        for (const PartyEntry& entry : party_entries(company.year(), kind))
            if (entry.ledcode == veda || entry.ledcode == zeta || entry.ledcode == asha ||
                entry.ledcode == bina)
                shown.push_back(entry.name + '|' + entry.city);
        return shown;
    };

    EXPECT_THAT(names(Kind::Purchases), ElementsAre("VEDA LABS| ", "VL| ", "ZETA PHARMA| "))
        << "hidden suppliers too, but no customers";
    EXPECT_THAT(names(Kind::Sales), ElementsAre("BINA STORES| PUNE")) << "no hidden customer, no supplier";
    // This setting lets suppliers into the sales list. VEDA LABS still stays out because it is
    // hidden.
    db.exec("UPDATE ask_field SET sl_party_list = 1");
    EXPECT_THAT(names(Kind::Sales), ElementsAre("BINA STORES| PUNE", "ZETA PHARMA| "));
}

TEST_F(Transport, TransportersCountThePurchasesThatNameThem) {
    purchase(veda, "2025-05-10", "2025-05-08", swift, "LR9", "", "1");
    purchase(veda, "2025-05-11", "2025-05-08", swift, "LR8", "", "1");
    std::vector<QString> lines;
    for (const TransporterEntry& entry : transporter_entries(company.year()))
        lines.push_back(entry.name + ' ' + QString::number(entry.invoices));
    // A transporter without purchases is listed with a count of 0, and the order is by name, not
    // by insertion.
    EXPECT_THAT(lines, ElementsAre("BLUE ROADWAYS 0", "SWIFT CARRIERS 2"));
}

} // namespace

namespace {

// Cuts trailing blanks, so expected lines need no padding on the right.
std::vector<QString> text_of(const platform::Printout& out) {
    std::vector<QString> lines;
    for (const platform::PrintLine& line : out.lines())
        lines.push_back(line.trimmed_right().text());
    return lines;
}

TEST_F(Transport, TheTextPrintHasTheTickedColumnsAPageBreakAndTheTotalsOfPrintedColumns) {
    purchase(veda, "2025-05-10", "2025-05-08", swift, "LR9", "12 boxes", "590");
    purchase(zeta, "2025-05-11", "2025-05-09", 0, "", "", "1000000");
    db.exec("UPDATE purchase SET invno = CONCAT('INV', pno)");
    const std::vector<TransportRow> rows = build_report(company.year(), {});
    ReportColumns columns = report_columns(db);
    const PrintHeading heading{.period = "From :01/05/25  To :31/05/25"};

    // Twelve lines hold the heading and one row, so the second purchase has to open a new page.
    // That page repeats the title and the column heads, but neither the period nor the rule above
    // the heads.
    platform::Printout out(platform::PrintSetup{.page_length = 12});
    print_report(out, rows, columns, heading);

    const QString mh = " Inv.Date Rcv.Date Invoice No.  Party Name" + QString(16, u' ') + "Transporter" +
                       QString(10, u' ') + "T.R.No.    T.R.Date No.of c/s   Inv.Value";
    const QString rule(mh.size(), u'-');
    const QString first = " 08/05/25 10/05/25 INV1         VEDA LABS" + QString(17, u' ') + "SWIFT CARRIERS" +
                          QString(7, u' ') + "LR9        10/05/25 12 boxes       590.00";
    // The stars fill the 11 places of the value column; the footer has more room and prints the
    // sum of 590 and 10,00,000 in full.
    const QString second = " 09/05/25 11/05/25 INV2         ZETA PHARMA" + QString(66, u' ') + "***********";
    EXPECT_EQ(mh.size(), 120);
    EXPECT_THAT(text_of(out),
                ElementsAre("", "", QString(45, u' ') + "Transporter Report",
                            QString(37, u' ') + "From :01/05/25  To :31/05/25", rule, mh, rule, first,
                            // 8 lines and 4 to spare reach the 12 of the page: the rest is filled.
                            rule, "", "", "", QString(45, u' ') + "Transporter Report", mh, rule, second,
                            QString(mh.size(), u'_'),
                            "Total     2 Purchase    Freight :        0.00     Value :  10,00,590.00", ""))
        << "a later page counts three lines before its heading; ten lakh does not fit the row's picture";

    // Both columns are switched off although the rows still hold their values: the count and the
    // value in the footer drop to zero.
    for (ReportColumn& column : columns)
        column.print_this = column.fldname != "TR_NO" && column.fldname != "INVVAL";
    platform::Printout narrow(platform::PrintSetup{});
    print_report(narrow, rows, columns, heading);
    EXPECT_EQ(text_of(narrow).at(text_of(narrow).size() - 2),
              "Total     0 Purchase    Freight :        0.00     Value :          0.00");
}

} // namespace

namespace {

TEST_F(Transport, TheSheetsKeepTheStoredOrderAndSumFreightValueAndCases) {
    purchase(veda, "2025-05-10", "2025-05-08", swift, "LR9", "12", "590");
    purchase(zeta, "2025-05-06", "2025-05-06", 0, "", "3", "80");
    purchase(zeta, "2025-05-12", "2025-05-02", 0, "", "", "10");
    const std::vector<TransportRow> rows = build_report(company.year(), {});
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].invsedt, day("2025-05-02")) << "the list comes by invoice date";

    // build_report sorted the rows by invoice date, yet the sheet comes by receipt date: 06/05,
    // 10/05, 12/05. The first cell shows the invoice date, hence the last row reads 02/05/25.
    const platform::Workbook detail = detail_workbook(rows, "01/04/25 to 31/03/26");
    ASSERT_EQ(detail.columns.size(), 12U);
    EXPECT_EQ(detail.columns[5].title, "Name of The Transporter");
    EXPECT_EQ(detail.columns[10].total, platform::Total::Sum);
    EXPECT_EQ(detail.columns[11].total, platform::Total::Sum);
    ASSERT_EQ(detail.rows.size(), 3U);
    // std::get throws when a cell holds another type, so these lines also check that dates are
    // texts and amounts decimals.
    EXPECT_EQ(std::get<QString>(detail.rows[0].cells[0]), " 06/05/25") << "dates are texts behind a blank";
    EXPECT_EQ(std::get<Decimal>(detail.rows[1].cells[11]), Decimal(590));
    EXPECT_EQ(std::get<QString>(detail.rows[2].cells[0]), " 02/05/25")
        << "the sheet keeps the order read, by receipt date";

    const platform::Workbook summary = summary_workbook(day_summary(rows), "01/04/25 to 31/03/26");
    ASSERT_EQ(summary.rows.size(), 3U);
    EXPECT_EQ(std::get<QString>(summary.rows[1].cells[0]), " 10/05/2025");
    EXPECT_EQ(std::get<Decimal>(summary.rows[1].cells[3]), Decimal(12));
    EXPECT_EQ(summary.columns[3].total, platform::Total::Sum);

    for (const platform::Workbook* book : {&detail, &summary}) {
        ASSERT_EQ(book->total_looks.size(), book->columns.size());
        for (const platform::CellLook& look : book->total_looks)
            EXPECT_TRUE(look.rule_above && look.rule_colour == 0xA80000) << "a dark red rule over each total";
    }
}

} // namespace

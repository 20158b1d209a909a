#include "billprint/columns.h"
#include "billprint/context.h"
#include "billprint/engine_fixture.h"
#include "billprint/header_fill.h"
#include "billprint/loaders.h"
#include "billprint/upper_portion.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

TEST(SeedFormats, EverySaleAndReturnCodeHasItsReadyMadeFormat) {
    TestCompany company;
    auto& db = company.db();
    for (const char* code : {"GST_SALE_ST", "GST_SALE_OUT", "GST_CONS_INV", "TAXINV", "TFINV", "MRPINV",
                             "CONS_INV", "CHALLAN", "CONS_CHAL", "SER_BILL", "REPLACEMENT"})
        EXPECT_THAT(format::assigned_formats(db, code), ElementsAre("GST Invoice")) << code;
    for (const char* code : {"SRETCN", "SRETMEMO", "CBREKCN", "CBREKMEMO", "PRETCN", "PBREKCN"})
        EXPECT_THAT(format::assigned_formats(db, code), ElementsAre("GST Credit Note")) << code;

    PrintContext context;
    context.form = format::read_format(db, "GST Invoice");
    EXPECT_EQ(context.setting(u"PAPER_SIZE").text(), "A4");
    EXPECT_EQ(context.setting(u"MPAGE_WIDTH").whole(), 76);
    context.copy.mprn1_cd.clear();
    build_item_columns(context);
    ASSERT_EQ(context.columns.dfld_array.size(), 14u);
    // Fourteen columns of 116 characters, with a blank between each two, fit a line of 132 in condensed
    // pitch.
    EXPECT_EQ(context.columns.dfld_array.back().right_edge, 116 + 13);
    EXPECT_EQ(context.columns.dos_spc_befo, 129);
}

struct SeedHeading : fixtures::EngineTest {
    SeedHeading() {
        company.db().exec("DELETE FROM bil_form");
        company.db().exec_script(seed_script());
    }
    static std::string seed_script() {
        QFile file(":/schema/company_seed/70_bill_formats.sql");
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
};

TEST_F(SeedHeading, TheFirmAndThePartyHeadTheInvoice) {
    company.db().exec(
        "UPDATE compinfo SET prn_cname = 'Dunmarrow Pharma', cadd1 = 'Station Road', ccity = 'Pune', "
        "gstn = '27AAACD1234F1Z5', dlno = 'MH-PZ-1'");
    const Year reread = company.year();
    const int asha = books.customer("Asha Medicals", {{"address1", "MG Road"}, {"gstin", "27ASHA"}});
    const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).set("bill_no", "12").save();
    auto& context = engine.context();
    context.firm = &reread.settings.inf;
    context.form = format::read_format(company.db(), "GST Invoice");
    context.frame.mpage_wid = 76;
    context.frame.is_preview = true;
    fill_header_values(context, load_document(reread, Kind::Sale, sale.key),
                       {reread, company.master(), values});
    upper_print(context, Block::Upper, prompter);
    std::vector<QString> lines;
    for (const auto& line : context.tprn1.lines())
        lines.push_back(line.line.text().trimmed());
    EXPECT_THAT(lines, ::testing::IsSupersetOf({QString("Dunmarrow Pharma"), QString("Station Road, Pune"),
                                                QString("GSTIN : 27AAACD1234F1Z5   D.L. No. : MH-PZ-1")}));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith("M/s. Asha Medicals") && line.endsWith("No.   : 12");
    })) << lines.size();
    EXPECT_THAT(context.tprn1.lines(), Each(::testing::Field(&PrintedLine::portion, 'U')));
}

} // namespace
} // namespace billprint

#include "messaging/bill_files.h"

#include "platform/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace messaging;

namespace {

struct BillFiles : testing::Test {
    QString written() const { return platform::read_file(file); }

    QTemporaryDir folder;
    QString file = folder.filePath("bill");
};

} // namespace

TEST_F(BillFiles, XmlHasAnElementForEachField) {
    gen_xml({{{"name", QString(" A & <B> \"₹\" ")}, {"qty", 12.5_d}, {"taxed", true}}}, file);
    EXPECT_EQ(written(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<brax>\r\n<bill_prod>\r\n"
                         "<NAME>A &amp; &lt;B&gt; \"₹\"</NAME>\r\n<QTY>12.5000</QTY>\r\n<TAXED>Y</TAXED>\r\n"
                         "</bill_prod>\r\n</brax>\r\n");
}

TEST_F(BillFiles, CsvFieldsKeepTheirPlacesWhateverTheLineHolds) {
    const BillLine usual{.s_no = 45,
                         .date = {2025, 4, 9},
                         .ledname = "SHREE MEDICALS",
                         .item_code = 7,
                         .item_name = "Zinc",
                         .comp_name = "Acme",
                         .batch = "B1",
                         .exp_dt = "032027",
                         .vat_on = "M",
                         .gst = 12,
                         .sale_price = 100,
                         .quantity = 3,
                         .mrp = 50,
                         .incl_tax = "Y",
                         .free = "2",
                         .deal = "10",
                         .discount = 5,
                         .disc_amt = 5,
                         .taxable = 95,
                         .tot_gst = 11.4_d,
                         .hsncode = "3004"};
    const BillLine odd{.ledname = "A,B",
                       .item_code = 8,
                       .item_name = "Iron,\nsyrup",
                       .tax_o_free = "Y",
                       .sale_price = 9,
                       .free = "2",
                       .disc_amt = 12345.675_d,
                       .total = 106.4_d,
                       .vat_amt = 11.4_d};
    gen_csv({usual, odd}, file);

    EXPECT_EQ(written().split("\r\n"),
              (QStringList{
                  "H,,45,09042025,,09042025" + QString(19, ','),
                  "T,SHREE ,SHREE MEDICALS,7,SHRXXXXXXXXXXX00,Zinc,,Acme,B1,28032027,0,1,12.00,33.33,33.33,,"
                  "50.00,0,,,3.000,2+10,5.00,5.00,0,95.00,11.40,7,3004",
                  "T,A B,A B,8,A BXXXXXXXXXXX00,Iron  syrup,,,,,1,0,0.00,0.00,0.00,,"
                  "0.00,1,,,0.000,2.00,0.00,12345.68,0,0.00,0.00,8,",
                  "F,106.40,,,,,,11.40" + QString(16, ',') + "106.40", ""}));
}

TEST_F(BillFiles, FreeGoodsAreAQuantityOrTheDealAsWritten) {
    const struct {
        const char *free, *deal, *field;
    } cases[] = {
        {"2", "10", "2+10"}, {"2", "", "2.00"},         {"0", "5", ""},      {"", "", ""},
        {"5", "0", "5+0"},   {" 1.5 ", " 1 ", "1.5+1"}, {"-1", "1", "-1+1"}, {"3", " ", "3.00"},
    };
    for (const auto& [free, deal, field] : cases) {
        SCOPED_TRACE(std::string(free) + "|" + deal);
        gen_csv({{.free = free, .deal = deal}}, file);
        EXPECT_EQ(written().split("\r\n").at(1).split(',').at(21), field);
    }
}

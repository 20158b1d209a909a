#include "drafts/list_print.h"

#include "platform/printout.h"
#include "platform/workbook.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(PaymentListPrint, PrintsTheTickedColumnsCountsCancelledPaymentsAndStarsAnAmountTooWide) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("VEDA LABS");
    std::vector<int> keys;
    for (const auto& [amount, status] :
         {std::pair{"1500", ""}, std::pair{"250.5", "X"}, std::pair{"123456", ""}}) {
        keys.push_back(db.insert("draft", {{"dd_nature", 'O'}}));
        db.update("draft",
                  {{"date", "20250601"},
                   {"paid_to", supplier},
                   {"paid_by", 1},
                   {"amount", Decimal(amount)},
                   {"cash_bank", 'Q'},
                   {"cheque", "501"},
                   {"dd_status", status}},
                  "d_rec_no = ?", {keys.back()});
    }
    ReportColumns columns = drafts::payment_list_columns(db);
    for (ReportColumn& column : columns)
        if (column.fldname == "AMOUNT")
            column.prn_width = 8;
        else if (column.fldname == "LEDNAME")
            column.prn_width = 10;
    platform::Printout out({.page_length = 40});
    drafts::list_prn(out, company.year(), {keys[2], keys[0], keys[1]}, columns);
    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        if (!line.text().trimmed().isEmpty())
            lines << line.text().section(QRegularExpression("\\s+$"), 0, 0);
    const QString heading = " Date     Party Name Mode     Cheque No.     Amount";
    ASSERT_GE(lines.size(), 7);
    EXPECT_THAT(lines.mid(lines.size() - 7),
                ElementsAre(heading, QString(heading.size(), '-'),
                            " 01/06/25 VEDA LABS  Cheque   501          ********",
                            " 01/06/25 VEDA LABS  Cheque   501          1,500.00",
                            " 01/06/25 VEDA LABS  Cheque   501            250.50",
                            QString(heading.size(), '-'), "   3 Records" + QString(28, ' ') + "1,25,206.50"));
}

} // namespace

#include "drafts/draft.h"

#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

/// Another program may store a receipt of a nature of its own ('Z', blank): every nature but a payment's
/// ('O') is a receipt, as the receipt list and the books read it. The serial of a new receipt, the one shown
/// before it is saved, and the back dates that the latest receipt freezes all count such receipts too.
class ReceiptsOfOtherNatures : public testing::Test {
protected:
    void stored(char nature, const char* sno, const char* date, char cash_bank1) {
        db.update("draft", {{"sno", sno}, {"date", date}, {"cash_bank1", cash_bank1}}, "d_rec_no = ?",
                  {db.insert("draft", {{"dd_nature", nature}})});
    }

    TestCompany company;
    db::Connection& db = company.db();
};

TEST_F(ReceiptsOfOtherNatures, CountForTheNextSerialAndTheFreezeDate) {
    // Receipts 'I' 5 by cheque on 10/06, 'Z' 7 by cheque on 20/06, blank 3 in cash on 25/06; a payment 'O'
    // 12 on 30/06.
    stored('I', "5", "20250610", '1');
    stored('Z', "7", "20250620", '1');
    stored(' ', "3", "20250625", '2');
    stored('O', "12", "20250630", '1');
    // The next receipt is 8, not 6 (the largest of all receipts 7, plus one); the preview of a cheque
    // receipt also 8, of a cash receipt 4, not 1.
    EXPECT_EQ(drafts::next_serial(company.year(), DraftNature::Receipt), 8);
    EXPECT_EQ(drafts::receipt_serial_preview(company.year(), false), 8);
    EXPECT_EQ(drafts::receipt_serial_preview(company.year(), true), 4);
    // With 3 days back allowed the latest receipt, 25/06, freezes 22/06 (not 07/06 of the 'I' alone); the
    // payment of 30/06 counts not.
    db.exec("UPDATE oth_setting SET rec_back_date = 3");
    EXPECT_EQ(drafts::freeze_date(db, DraftNature::Receipt), day("2025-06-22"));
}

TEST_F(ReceiptsOfOtherNatures, ASerialRepeatedOrTypedWithTextCountsByItsLeadingNumber) {
    // Two receipts numbered 7, one " 10.5 A" by another program, one "-20" and one "abc": the largest
    // leading number is 10 (10.5 taken down), so the next receipt is 11; a payment 40 counts not.
    stored('I', "7", "20250610", '1');
    stored('I', "7", "20250611", '1');
    stored('Z', " 10.5 A", "20250612", '1');
    stored('I', "-20", "20250613", '1');
    stored(' ', "abc", "20250614", '2');
    stored('O', "40", "20250615", '1');
    EXPECT_EQ(drafts::next_serial(company.year(), DraftNature::Receipt), 11);
    // A cash receipt's preview sees only "abc": 1.
    EXPECT_EQ(drafts::receipt_serial_preview(company.year(), true), 1);
}

} // namespace

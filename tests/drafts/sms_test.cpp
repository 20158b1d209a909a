/*
 * Checks the SMS text and the mobiles that payment_sms gives for a saved payment. Each payment is
 * a draft row written straight to the database, and its key goes to payment_sms together with the
 * template that sms_template read, the dues and the company name. Three payments vary the mode,
 * the dues and the supplier.
 */
#include "drafts/sms.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PaymentSms, NamesTheInstrumentAndReachesBothMobilesOnlyWithTheFirst) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int both = books.supplier("VEDA LABS", {{"mobile1", "98220"}, {"mobile2", "98221"}});
    const int second_only = books.supplier("ALPHA", {{"mobile2", "98223"}});
    const auto paid = [&](int party, const char* amount, char mode, const char* dd_no, const char* cheque) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", "20250601"},
                   {"paid_to", party},
                   {"paid_by", 1},
                   {"amount", Decimal(amount)},
                   {"cash_bank", mode},
                   {"dd_no", dd_no},
                   {"cheque", cheque}},
                  "d_rec_no = ?", {key});
        return key;
    };
    // The inactive row comes first, so a lookup that ignored is_active could pick it up.
    db.insert("smslist", {{"smstype", "C"}, {"is_active", "N"}, {"smstext", "Unused"}});
    db.insert("smslist", {{"smstype", "C"},
                          {"is_active", "Y"},
                          {"smstext", " Dear <XXXLEDNAME,4>, Rs.<XXXAMOUNT,6> paid on <XXXDATE,8> by "
                                      "<XXXMODE,20>. Dues <XXXDUES,4> <XXXCNAME,5> "}});
    const QString stored = drafts::sms_template(db, 'C');
    EXPECT_EQ(stored.left(9), "Dear <XXX");

    const drafts::PaymentSms cheque =
        drafts::payment_sms(db, stored, paid(both, "1234.50", 'Q', "", "501"), 99999, "SAHYADRI MEDICO");
    // The number in a tag is its width. Names are cut to it, but dues of 99999 do not fit 4 places
    // and turn into stars. 1234.50 is rounded to 1235, and a full stop closes the text.
    EXPECT_EQ(cheque.text, "Dear VEDA, Rs.1235 paid on 01/06/25 by Cheque No.501. Dues **** SAHYA.");
    EXPECT_THAT(cheque.mobiles, ElementsAre("98220", "98221"));

    // Mode N takes its number from dd_no, although a cheque number is there too.
    const drafts::PaymentSms neft =
        drafts::payment_sms(db, stored, paid(both, "10", 'N', "UTR9", "501"), -50, "S");
    EXPECT_EQ(neft.text, "Dear VEDA, Rs.10 paid on 01/06/25 by NEFT No.UTR9. Dues 0 S.")
        << "a party in credit owes nothing";

    const drafts::PaymentSms cash =
        drafts::payment_sms(db, stored, paid(second_only, "10", 'C', "", ""), 0, "S");
    EXPECT_EQ(cash.text, "Dear ALPH, Rs.10 paid on 01/06/25 by Cash. Dues 0 S.");
    EXPECT_THAT(cash.mobiles, IsEmpty());
}

} // namespace

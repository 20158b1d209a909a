/*
 * Builds the text and finds the number for a receipt's message, but leaves the sending to the
 * caller. The caller reads the template first and passes it in, so it may come from other books
 * than the receipt.
 */
#include "drafts/receipts/receipt_sms.h"

#include "billprint/values/party_dues.h"
#include "core/dates.h"
#include "core/failure.h"
#include "db/row.h"
#include "drafts/draft.h"
#include "messaging/sms_template.h"
#include "session/year.h"

namespace drafts {

namespace {

struct Received {
    QDate date;
    Decimal amount;
    char cash_bank = ' ';
    int paid_by = 0;
    QString ledname;
    QString mobile1;
};
DB_ROW(Received, date, amount, cash_bank, paid_by, ledname, mobile1)

} // namespace

QString receipt_template(db::Connection& db) {
    // The lowest smsid wins among several rows of this type, and a template of blanks alone comes
    // back empty, as if none were stored.
    return db.value<QString>("SELECT smstext FROM smslist WHERE smstype = 'P' ORDER BY smsid LIMIT 1")
        .trimmed();
}

QString receipt_mode_text(char cash_bank) {
    switch (cash_bank) {
    case 'C': return "By Cash";
    case 'D': return "By Draft";
    case 'Q': return "By Cheque";
    case 'T': return "By Transfer";
    case 'R': return "By RTGS";
    case 'N': return "By NEFT";
    default: return {};
    }
}

ReceiptSms receipt_sms(const Year& year, const QString& stored, int d_rec_no, const QString& firm) {
    // The inner join finds no row when the party's account is gone, so such a receipt fails below
    // just like a deleted one.
    const auto received = year.db.first<Received>(
        "SELECT d.date, d.amount, d.cash_bank, d.paid_by, l.ledname, TRIM(l.mobile1) AS mobile1 FROM draft d "
        "JOIN led_dbf l ON l.ledcode = d.paid_by WHERE d.d_rec_no = ?",
        {d_rec_no});
    if (!received)
        throw Failure(entry_gone_text(DraftNature::Receipt));
    using Fit = messaging::TemplateValue::Fit;
    // Amounts go out in whole units: 1250.75 becomes "1251".
    const auto whole = [](Decimal amount) { return QString::number(amount.round(0).to_int64()); };
    // The dues run to the year's last day, not to the receipt's date.
    const Decimal dues = billprint::party_dues(year, received->paid_by, year.settings.period().to);
    return {messaging::fill_template(stored, {{"LEDNAME", received->ledname, Fit::Cut},
                                              {"AMOUNT", whole(received->amount), Fit::Digits},
                                              {"MODE", receipt_mode_text(received->cash_bank), Fit::Cut},
                                              {"DATE", dmy_short(received->date), Fit::Whole},
                                              {"DUES", whole(dues), Fit::Digits},
                                              {"CNAME", firm, Fit::Cut}}),
            received->mobile1};
}

} // namespace drafts

/*
 * Composes the message that tells a party of a payment. The caller hands payment_sms a stored
 * template, such as sms_template finds, and it reads the draft with its party's ledger row, fills
 * in the values and gathers the mobile numbers. Nothing is sent or written here.
 */
#include "drafts/sms.h"

#include "core/failure.h"
#include "db/connection.h"
#include "db/row.h"
#include "drafts/draft.h"
#include "messaging/sms_template.h"

namespace drafts {

namespace {

struct Paid {
    QDate date;
    Decimal amount;
    char cash_bank = ' ';
    QString dd_no;
    QString cheque;
    QString ledname;
    QString mobile1;
    QString mobile2;
};
DB_ROW(Paid, date, amount, cash_bank, dd_no, cheque, ledname, mobile1, mobile2)

} // namespace

QString sms_template(db::Connection& db, char kind) {
    return db
        .value<QString>(
            "SELECT smstext FROM smslist WHERE smstype = ? AND is_active = 'Y' ORDER BY smsid LIMIT 1",
            {QString(kind)})
        .trimmed();
}

QString mode_text(char cash_bank, const QString& dd_no, const QString& cheque) {
    const Mode* mode = mode_of(cash_bank);
    const QString word = mode ? mode->list_word : QString();
    // A draft number wins over a cheque number, and one made of spaces counts as missing: a blank
    // dd_no with cheque 001234 ends the text in " No.001234".
    const QString number = dd_no.trimmed().isEmpty() ? cheque.trimmed() : dd_no.trimmed();
    return number.isEmpty() ? word : word + " No." + number;
}

PaymentSms payment_sms(db::Connection& db, const QString& stored, int d_rec_no, Decimal dues,
                       const QString& firm) {
    // The inner join also finds nothing when the draft is there but its paid_to has no ledger row,
    // and the same failure follows.
    const auto paid = db.first<Paid>(
        "SELECT d.date, d.amount, d.cash_bank, d.dd_no, d.cheque, l.ledname, TRIM(l.mobile1) AS mobile1, "
        "TRIM(l.mobile2) AS mobile2 FROM draft d JOIN led_dbf l ON l.ledcode = d.paid_to WHERE d.d_rec_no = ?",
        {d_rec_no});
    if (!paid)
        throw Failure("This Entry No Longer Exists");
    using Fit = messaging::TemplateValue::Fit;
    // Sums go out without decimals: 1250.40 becomes "1250".
    const auto whole = [](Decimal amount) { return QString::number(amount.round(0).to_int64()); };
    // A party in credit owes nothing.
    const Decimal owed = dues < 0 ? Decimal() : dues;
    PaymentSms sms{messaging::fill_template(
                       stored, {{"LEDNAME", paid->ledname, Fit::Cut},
                                {"AMOUNT", whole(paid->amount), Fit::Digits},
                                {"DATE", paid->date.toString("dd/MM/yy"), Fit::Whole},
                                {"MODE", mode_text(paid->cash_bank, paid->dd_no, paid->cheque), Fit::Cut},
                                {"DUES", whole(owed), Fit::Digits},
                                {"CNAME", firm, Fit::Cut}}) +
                   '.'};
    // The query has trimmed both numbers, so one of spaces alone counts as empty.
    if (!paid->mobile1.isEmpty()) {
        sms.mobiles << paid->mobile1;
        if (!paid->mobile2.isEmpty())
            sms.mobiles << paid->mobile2;
    }
    return sms;
}

} // namespace drafts
